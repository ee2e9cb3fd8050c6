/*
 * Reads the properties of one linearisation ticket, chosen by the id given to the constructor, and
 * shapes them for display or comparison. The helpers Int, Double, Text and Dashed bind that ticket
 * to each read, so most getters merely supply a key and a fallback. Getters that go through Dashed
 * or DashedText show "--" for an empty value, while the plain text ones leave it empty. The list
 * code for media groups compares its filters with these getters' results, so changing a returned
 * text also changes what those filters match.
 */
#include "Adapter/EPLPropsReader.h"

#include <cmath>
#include <cstdint>
#include <ctime>

#include <HelperClass/CutMarks.h>
#include <HelperClass/TextHelpers.h>
#include <Localization/TranslationDictionary.h>
#include <settara/ISettara.h>

#include "FileTimeText.h"
#include "ScreenColour.h"

namespace {

constexpr const char* kBplPath = "Output/Prn/Linearization/BPLPath";
constexpr const char* kWhitePoint = "CMM/ChromaticAdaptation/OutputMediaWhitePoint";
constexpr const char* kResolutionX = "Output/Prn/Printer/ResolutionX";
constexpr const char* kResolutionY = "Output/Prn/Printer/ResolutionY";

wxString DashedText(const wxString& text) { return text.empty() ? wxString("--") : text; }

// The low 8 bits of the value truncated towards zero.
unsigned char LowByte(double value) {
  // Infinity, NaN and magnitudes near the limit of int64_t are turned away first, because casting
  // a value that does not fit is undefined behaviour.
  if (!std::isfinite(value) || std::fabs(value) >= 9.2e18) return 0;
  // 300.7 becomes 300 and then 44; -1.5 becomes -1 and then 255.
  return static_cast<unsigned char>(static_cast<int64_t>(value) & 0xFF);
}

}  // namespace

CEPLPropsReader::CEPLPropsReader(int linearisationId) : m_ticketId(linearisationId) {}

int CEPLPropsReader::Int(const char* key, int defaultValue) {
  return GetIntValue(m_ticketType, m_ticketId, key, defaultValue);
}
// A missing value reads as 0.0, which GetResolutionText treats as no resolution.
double CEPLPropsReader::Double(const char* key) { return GetDoubleValue(m_ticketType, m_ticketId, key, 0.0); }
wxString CEPLPropsReader::Text(const char* key, const wxString& defaultValue) {
  return GetStringValue(m_ticketType, m_ticketId, key, defaultValue);
}
wxString CEPLPropsReader::Dashed(const char* key) { return DashedText(Text(key)); }

wxString CEPLPropsReader::GetOutputColorModeName() { return Dashed("Output/Prn/Printer/OutputColorModeName"); }
int CEPLPropsReader::GetOutputColorMode() { return Int("Output/Prn/Printer/OutputColorMode", 0); }
wxString CEPLPropsReader::GetDeviceLinkProfile() { return Dashed("CMM/DeviceLinkProfile"); }
wxString CEPLPropsReader::GetDeviceLinkProfileName() {
  // Dashes are applied after the file name is taken, so a path that yields no name also shows
  // "--".
  return DashedText(GetFileNameFromPath(Text("CMM/DeviceLinkProfile")));
}
int CEPLPropsReader::GetDotSize() { return Int("Output/Prn/Specific/DotSize", 0); }
wxString CEPLPropsReader::GetDotSizeName() { return Dashed("Output/Prn/Specific/DotSizeName"); }

wxString CEPLPropsReader::GetCreationTime() {
  std::vector<int> parts;
  GetIntArray(m_ticketType, m_ticketId, "Output/Prn/BPL/Creationtime", parts);
  // Dashes replace an empty text, so a creation time that FileTimeText renders as nothing still
  // shows a placeholder.
  return DashedText(FileTimeText(parts));
}

wxString CEPLPropsReader::GetBPLFolder() {
  const wxString path = GetBPLPath();
  if (path.empty()) return "--";
  const size_t slash = path.rfind('/');
  // "/a/b/c.bpl" gives "/a/b". A path without a slash gives an empty string, which is distinct
  // from the "--" for no path at all.
  return slash == wxString::npos ? wxString() : path.substr(0, slash);
}
wxString CEPLPropsReader::GetBPLFileName() { return GetFileNameFromPath(GetBPLPath()); }
// Returned without dashes, because GetBPLFolder tests it for emptiness and the search by path
// compares it as it stands.
wxString CEPLPropsReader::GetBPLPath() { return Text(kBplPath); }

wxString CEPLPropsReader::GetHalftoneName() {
  wxString name = Text("Output/Prn/BPL/HalftoneName");
  // Two stored names are replaced by display names, ignoring case. Filters and lists both see the
  // replaced name, so a filter on the stored one finds nothing.
  if (name.IsSameAs("Super Enhanced 1", false)) name = "Error Diffusion";
  if (name.IsSameAs("Super Enhanced 2", false)) name = "Stochastic Screening";
  return DashedText(name);
}
int CEPLPropsReader::GetHalftoneMode() { return Int("Output/Prn/BPL/HalftoneMode", 0); }
int CEPLPropsReader::GetInkType() { return Int("Output/Prn/Specific/InkType", 0); }
wxString CEPLPropsReader::GetInkTypeName() { return Text("Output/Prn/Specific/InkTypeName"); }
wxString CEPLPropsReader::GetMediaName() { return Dashed("Output/Prn/Media/Name"); }
wxString CEPLPropsReader::GetMediaTypeName() { return Dashed("Output/Prn/Media/Spec/TypeName"); }
int CEPLPropsReader::GetMediaTypeId() { return Int("Output/Prn/Media/Spec/TypeID", 0); }
wxString CEPLPropsReader::GetMediaTypeUniqueId() { return Text("Output/Prn/Media/Spec/TypeUniqueID"); }
// The default of -1 keeps a missing direction apart from a stored 0.
int CEPLPropsReader::GetPrintDirection() { return Int("Output/Prn/Specific/PrintDirection", -1); }
wxString CEPLPropsReader::GetPrintDirectionText() {
  // Only 1 reads as unidirectional; any other value, including the -1 for a missing one, is shown
  // as bidirectional.
  return TranslateKey(GetPrintDirection() == 1 ? "Unidirectional" : "Bidirectional");
}
wxString CEPLPropsReader::GetPrintQualityName() { return Dashed("Output/Prn/Specific/PrintQualityName"); }
int CEPLPropsReader::GetPrintQuality() { return Int("Output/Prn/Specific/PrintQuality", 0); }

bool CEPLPropsReader::GetHeaters(std::vector<double>& celsius) {
  // Clearing first keeps values of an earlier call out of the result when the read fails.
  celsius.clear();
  return GetDoubleArray(m_ticketType, m_ticketId, "Output/Prn/Specific/Heaters/Celsius", celsius);
}

wxString CEPLPropsReader::GetPaperProfile(const wxString& defaultValue) { return Text("CMM/PaperProfile", defaultValue); }
wxString CEPLPropsReader::GetPaperProfileName() { return DashedText(GetFileNameFromPath(Text("CMM/PaperProfile"))); }
int CEPLPropsReader::HasEmbeddedInkSavingDVLs() { return Int("CMM/HasEmbeddedInkSavingDVLs", 0); }
wxString CEPLPropsReader::GetQualityMode() { return Text("Output/Quality/Mode"); }
int CEPLPropsReader::IsRelinearisationSupported() { return Int("Output/Prn/Linearization/SupportRelin", 0); }

wxString CEPLPropsReader::GetResolutionText() {
  const double x = GetResolutionXValue();
  const double y = GetResolutionYValue();
  // The negated form also catches NaN, for which a test with <= would be false. One missing axis
  // is enough for "--": 0 and 600 give no text, 720 and 1440 give "720 x 1440".
  if (!(x > 0 && y > 0)) return "--";
  return wxString::Format("%d x %d", RoundToInt(x), RoundToInt(y));
}
// The rounded numbers are the ones that resolution filters compare, while the Value getters keep
// the fraction.
int CEPLPropsReader::GetResolutionX() { return RoundToInt(GetResolutionXValue()); }
double CEPLPropsReader::GetResolutionXValue() { return Double(kResolutionX); }
int CEPLPropsReader::GetResolutionY() { return RoundToInt(GetResolutionYValue()); }
double CEPLPropsReader::GetResolutionYValue() { return Double(kResolutionY); }
wxString CEPLPropsReader::GetScreeningFile() { return Text("Output/Prn/BPL/ScreeningFile"); }
int CEPLPropsReader::GetSmoothingLevel(int defaultValue) {
  return Int("Output/Prn/Specific/SmoothingLevel", defaultValue);
}
wxString CEPLPropsReader::GetSmoothingLevelName(const wxString& defaultValue) {
  return Text("Output/Prn/Specific/SmoothingLevelName", defaultValue);
}

bool CEPLPropsReader::GetPrinterIds(std::vector<int>& ids) {
  ids.clear();
  return GetIntArray(m_ticketType, m_ticketId, "Output/Prn/Info/Manufacturer/PrnID", ids);
}

bool CEPLPropsReader::GetOutputMediaWhitePoint(double& l, double& a, double& b) {
  std::vector<double> values;
  GetDoubleArray(m_ticketType, m_ticketId, kWhitePoint, values);
  // All three components are needed; a shorter array zeroes the outputs and reports failure.
  if (values.size() < 3) {
    l = a = b = 0;
    return false;
  }
  // The stored numbers are Lab scaled to bytes. 242.25 gives an L of 95, 255 gives 100, and 128 in
  // the other two channels gives a neutral 0.
  l = values[0] / 2.55;
  a = values[1] - 128;
  b = values[2] - 128;
  return true;
}

bool CEPLPropsReader::GetOutputMediaWhitePointRgb(unsigned char& red, unsigned char& green, unsigned char& blue) {
  std::vector<double> values;
  GetDoubleArray(m_ticketType, m_ticketId, kWhitePoint, values);
  // Unlike GetOutputMediaWhitePoint, this leaves the colour outputs as they were when the data is
  // too short.
  if (values.size() < 3) return false;
  // Both conversions below start from whole bytes, so fractions are lost: 242.9 is used as 242.
  const unsigned char lab[3] = {LowByte(values[0]), LowByte(values[1]), LowByte(values[2])};
  ISettara* settings = GetSettara();
  // No settings object and an empty profile setting are handled alike, by the conversion without a
  // profile.
  const std::string screenProfile = settings ? settings->GetScreenproof() : std::string();
  if (screenProfile.empty()) {
    LabToScreenRgb(lab[0] / 2.55, lab[1] - 128.0, lab[2] - 128.0, red, green, blue);
    // The colours have been set by now although the result is false. A false result therefore does
    // not tell the caller that no colour is available.
    return false;
  }
  unsigned char rgb[3];
  const bool converted = ConvertLabToScreen(screenProfile, lab, rgb);
  red = rgb[0];
  green = rgb[1];
  blue = rgb[2];
  return converted;
}

// The temporary UTF-8 string lives until the end of the full expression, so the pointer stays
// valid for the whole read. Storing it in a variable first would leave it dangling.
double CEPLPropsReader::GetDoubleByKey(const wxString& key) { return Double(key.utf8_string().c_str()); }
bool CEPLPropsReader::GetDoubleArrayByKey(const wxString& key, std::vector<double>& out) {
  return GetDoubleArray(m_ticketType, m_ticketId, key.utf8_string().c_str(), out);
}
bool CEPLPropsReader::GetStringArrayByKey(const wxString& key, std::vector<wxString>& out) {
  return GetStringArray(m_ticketType, m_ticketId, key.utf8_string().c_str(), out);
}
wxString CEPLPropsReader::GetStringByKey(const wxString& key) { return Text(key.utf8_string().c_str()); }
