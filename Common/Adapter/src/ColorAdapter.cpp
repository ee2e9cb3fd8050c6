/*
 * Gives typed access to the colour settings of one attached ticket, from adjustments and colour
 * management to spot colours. Attach has to come first, since it selects the ticket and loads the
 * black-point field that the rendering intent setters later change and write back. The adjustment
 * accessors choose by flag between the attached ticket and m_Preset, while the other accessors
 * here work on the attached ticket. Profile getters return a display name and hand out the stored
 * path beside it. Switching colour management also reaches into the verifier settings of the same
 * ticket.
 */
#include "Adapter/ColorAdapter.h"

#include <Localization/MessageKeys.h>
#include <Localization/TranslationDictionary.h>

#include "Adapter/MarquillColorVerifierAdapter.h"
#include "Adapter/ReferenceProfiles.h"

void ColorAdapter::Attach(int ticketType, int ticketId) {
  ParentBasePropertyAdapter::SetTicket(ticketType, ticketId);
  // Must follow SetTicket, so that the value comes from the new ticket. The copy is kept because
  // one field holds the black-point bits of several colour spaces, and changing one space must
  // preserve the others.
  m_BlackPoint = GetIntValue(kBlackPointKey, kAbsentBlackPoint);
}

// ---- colour adjustment

int ColorAdapter::GetAdjustment(const char* key, bool preset) {
  // On the attached ticket this uses the read with a leading 0, not the plain single-value read
  // that the control strip needs. A missing value counts as 0 in both branches, meaning no
  // adjustment.
  return preset ? m_Preset.GetIntValue(key, 0) : GetIntValue(0, key, 0);
}
void ColorAdapter::SetAdjustment(const char* key, int value, bool preset) {
  // The flag must match the one used for reading: a value written with preset set goes to m_Preset
  // and does not change what the attached ticket returns.
  if (preset)
    m_Preset.SetIntValue(key, value);
  else
    SetIntValue(key, value);
}

int ColorAdapter::GetBrightness(bool preset) { return GetAdjustment("ColorAdjustment/Brightness", preset); }
void ColorAdapter::SetBrightness(int value, bool preset) {
  SetAdjustment("ColorAdjustment/Brightness", value, preset);
}
int ColorAdapter::GetContrast(bool preset) { return GetAdjustment("ColorAdjustment/Contrast", preset); }
void ColorAdapter::SetContrast(int value, bool preset) { SetAdjustment("ColorAdjustment/Contrast", value, preset); }
int ColorAdapter::GetSaturation(bool preset) { return GetAdjustment("ColorAdjustment/Saturation", preset); }
void ColorAdapter::SetSaturation(int value, bool preset) {
  SetAdjustment("ColorAdjustment/Saturation", value, preset);
}
int ColorAdapter::GetSharpenBlur(bool preset) { return GetAdjustment("ColorAdjustment/SharpenBlur", preset); }
void ColorAdapter::SetSharpenBlur(int value, bool preset) {
  SetAdjustment("ColorAdjustment/SharpenBlur", value, preset);
}
// Unlike the other adjustments, the strip reads the single value on the attached ticket too.
int ColorAdapter::GetControlStrip(bool preset) {
  return preset ? m_Preset.GetIntValue("ColorAdjustment/ControlStrip", 0)
                : GetIntValue("ColorAdjustment/ControlStrip", 0);
}
void ColorAdapter::SetControlStrip(int value, bool preset) {
  SetAdjustment("ColorAdjustment/ControlStrip", value, preset);
}
int ColorAdapter::GetCyanCorrection(bool preset) {
  return GetAdjustment("ColorAdjustment/Correction/Cyan", preset);
}
void ColorAdapter::SetCyanCorrection(int value, bool preset) {
  SetAdjustment("ColorAdjustment/Correction/Cyan", value, preset);
}
int ColorAdapter::GetMagentaCorrection(bool preset) {
  return GetAdjustment("ColorAdjustment/Correction/Magenta", preset);
}
void ColorAdapter::SetMagentaCorrection(int value, bool preset) {
  SetAdjustment("ColorAdjustment/Correction/Magenta", value, preset);
}
int ColorAdapter::GetYellowCorrection(bool preset) {
  return GetAdjustment("ColorAdjustment/Correction/Yellow", preset);
}
void ColorAdapter::SetYellowCorrection(int value, bool preset) {
  SetAdjustment("ColorAdjustment/Correction/Yellow", value, preset);
}
int ColorAdapter::GetBlackCorrection(bool preset) {
  return GetAdjustment("ColorAdjustment/Correction/Black", preset);
}
void ColorAdapter::SetBlackCorrection(int value, bool preset) {
  SetAdjustment("ColorAdjustment/Correction/Black", value, preset);
}
int ColorAdapter::GetRedCorrection(bool preset) { return GetAdjustment("ColorAdjustment/Correction/Red", preset); }
void ColorAdapter::SetRedCorrection(int value, bool preset) {
  SetAdjustment("ColorAdjustment/Correction/Red", value, preset);
}
int ColorAdapter::GetGreenCorrection(bool preset) {
  return GetAdjustment("ColorAdjustment/Correction/Green", preset);
}
void ColorAdapter::SetGreenCorrection(int value, bool preset) {
  SetAdjustment("ColorAdjustment/Correction/Green", value, preset);
}
int ColorAdapter::GetBlueCorrection(bool preset) {
  return GetAdjustment("ColorAdjustment/Correction/Blue", preset);
}
void ColorAdapter::SetBlueCorrection(int value, bool preset) {
  SetAdjustment("ColorAdjustment/Correction/Blue", value, preset);
}

// Returns the raw number, with -1 for an absent key, so a caller can tell a setting that was never
// stored from one stored as 0.
int ColorAdapter::IsColorAdjustmentActive() { return GetIntValue(0, "ColorAdjustment/Active", -1); }
void ColorAdapter::SetColorAdjustmentActive(int value) { SetIntValue("ColorAdjustment/Active", value); }
void ColorAdapter::SetColorAdjustmentChanged(int value) { SetIntValue("ColorAdjustment/Changed", value); }
// Both outputs are overwritten. Without a stored preset the id becomes -1 and the name empty.
void ColorAdapter::GetColorAdjustmentPreset(wxString& name, int& id) {
  id = GetIntValue("ColorAdjustment/PresetID", -1);
  name = GetStringValue("ColorAdjustment/PresetName", wxString());
}
void ColorAdapter::GetColorManagementPreset(wxString& name, int& id) {
  id = GetIntValue("CMM/PresetID", -1);
  name = GetStringValue("CMM/PresetName", wxString());
}

// ---- colour management

bool ColorAdapter::IsColorManagementActive() { return GetIntValue("CMM/Active", -1) > 0; }
// Switching colour management invalidates verification data a strip would generate from the
// reference profile: such a strip is set back to no data. The absent key reads the translated
// default, so both spellings mean "generate".
void ColorAdapter::SetColorManagementActive(int value) {
  // The checks below run on each call, whether the value switches colour management on or off, and
  // even if it equals the stored one.
  SetIntValue("CMM/Active", value);
  MarquillColorVerifierAdapter verifier;
  // The verifier is a separate adapter and needs the same ticket, or the strips of another ticket
  // would be read and reset.
  verifier.SetTicket(GetTicketType(), GetTicketId());
  const wxString generate = "Generate from reference profile";
  // Each strip is judged alone: if strip 1 generates its data and strip 2 uses another source,
  // strip 1 is reset and strip 2 keeps its settings.
  for (const int strip : {1, 2}) {
    const wxString data = verifier.GetCharacterizationData(strip);
    if (data != generate && data != TranslateKey(generate)) continue;
    // The data goes back to the untranslated word, and the measurement workflow is set to 0 with
    // it so that the two settings stay in step.
    verifier.SetCharacterizationData("None", strip);
    verifier.SetMeasurementWorkflow(0, strip);
  }
}
int ColorAdapter::GetGrayVariation() { return GetIntValue("CMM/GrayVariation", 0); }
void ColorAdapter::SetGrayVariation(int value) { SetIntValue("CMM/GrayVariation", value); }
// Only a stored 1 counts as on, whereas the tests written as "> 0" accept any positive number.
bool ColorAdapter::IsUseGrayVariation() { return GetIntValue("CMM/UseGrayVariation", 0) == 1; }
void ColorAdapter::SetUseGrayVariation(bool value) { SetIntValue("CMM/UseGrayVariation", value ? 1 : 0); }
int ColorAdapter::IsUseFullGamut() { return GetIntValue("CMM/UseFullGamut", 0); }
void ColorAdapter::SetUseFullGamut(int value) { SetIntValue("CMM/UseFullGamut", value); }
int ColorAdapter::IsUseEmbeddedProfileSource() { return GetIntValue("CMM/UseEmbeddedProfileSource", 0); }
void ColorAdapter::SetUseEmbeddedProfileSource(int value) { SetIntValue("CMM/UseEmbeddedProfileSource", value); }
// The -1 default makes an absent key read as false, the same as a stored 0.
bool ColorAdapter::IsUseEmbeddedProfileDestination() {
  return GetIntValue("CMM/UseEmbeddedProfileDestination", -1) > 0;
}
void ColorAdapter::SetUseEmbeddedProfileDestination(int value) {
  SetIntValue("CMM/UseEmbeddedProfileDestination", value);
}
int ColorAdapter::GetSolidBlack() { return GetIntValue("CMM/SolidBlack", -1); }
void ColorAdapter::SetSolidBlack(int value) { SetIntValue("CMM/SolidBlack", value); }
// An absent limit reads as 100, not 0, so a ticket without this key does not report a limit of
// zero.
int ColorAdapter::GetSolidBlackLimit() { return GetIntValue("CMM/SolidBlackLimit", 100); }
void ColorAdapter::SetSolidBlackLimit(int value) { SetIntValue("CMM/SolidBlackLimit", value); }
int ColorAdapter::GetSpotColorSpeedMode() { return GetIntValue("CMM/SpotColorSpeedMode", 0); }
void ColorAdapter::SetSpotColorSpeedMode(int value) { SetIntValue("CMM/SpotColorSpeedMode", value); }
int ColorAdapter::GetLightingCondition() { return GetIntValue("CMM/ChromaticAdaptation/LightingCondition", 0); }
// Values are appended, not replaced. With a failed read or an empty list the caller's vector is
// left untouched and the result is false.
bool ColorAdapter::GetWhitePointValues(std::vector<double>& values) {
  wxVector<double> read;
  if (!GetDoubleVector("CMM/ChromaticAdaptation/WhitePointValues", read) || read.empty()) return false;
  values.insert(values.end(), read.begin(), read.end());
  return true;
}

// The path output receives the stored text in full, and the return value is only its display form.
// Code that needs the file itself must use the path. An absent key leaves the path empty.
wxString ColorAdapter::GetFileName(const char* key, wxString& path) {
  path = GetStringValue(key, wxString());
  return ProfileDisplayName(path);
}
wxString ColorAdapter::GetLabCorrectionProfile(wxString& path) {
  return GetFileName("CMM/LabCorrectionProfile", path);
}
wxString ColorAdapter::GetPlateCompensation(wxString& path) { return GetFileName("CMM/PlateCompensation", path); }
wxString ColorAdapter::GetSpotColorLabCorrection(wxString& path) {
  return GetFileName("CMM/Spotcolor_LabCorrection", path);
}
wxString ColorAdapter::GetDestinationProfile(wxString& path) { return GetFileName("CMM/DestinationProfile", path); }
// Takes either one of two translated menu texts or a profile. The menu texts are turned into fixed
// values before storing, so the ticket does not depend on the language in use; other text is
// stored unchanged.
void ColorAdapter::SetDestinationProfile(const wxString& text) {
  static const wxString kUseMediaProfile = "Use media profile";
  // "None" is stored as an empty string, which is also what the getter reports as the path when
  // the key is absent.
  if (text == TranslateKey(kNone))
    SetStringValue("CMM/DestinationProfile", wxString());
  else if (text == TranslateKey(kUseMediaProfile))
    SetStringValue("CMM/DestinationProfile", kUseMediaProfile);
  else
    SetStringValue("CMM/DestinationProfile", text);
}

// ---- spot colours

int ColorAdapter::GetPhotometric() { return GetIntValue("Input/Photometric", -1); }
// The number is passed through unchanged, with 0 for an absent key; the replace flag below is
// reduced to true or false instead.
int ColorAdapter::GetOGasSpotColor() { return GetIntValue("Workflow/OGasSpotcolor", 0); }
void ColorAdapter::SetOGasSpotColor(int value) { SetIntValue("Workflow/OGasSpotcolor", value); }
bool ColorAdapter::IsReplaceSpotAction() { return GetIntValue("Workflow/ReplaceSpotAction", -1) > 0; }
void ColorAdapter::SetReplaceSpotAction(int value) { SetIntValue("Workflow/ReplaceSpotAction", value); }

// Fills the order codes and one text per code. An explicit priority list takes precedence, and the
// older-style sort mode number is used only when that list yields nothing.
void ColorAdapter::GetSpotColorSearchOrder(wxVector<int>& order, wxArrayString& texts) {
  // Row 0 is the fallback and holds the same order as row 6. Each row ends in 0, so the source
  // file comes last.
  static const int kBySortMode[7][4] = {
      {3, 2, 1, 0}, {1, 2, 3, 0}, {1, 3, 2, 0}, {2, 1, 3, 0}, {2, 3, 1, 0}, {3, 1, 2, 0}, {3, 2, 1, 0},
  };
  GetIntVector("Workflow/SearchPriority", order);
  if (order.empty()) {
    const int mode = GetIntValue("Workflow/SpotColorSortMode", -1);
    // Modes outside 1 to 6, including the -1 of an absent key, use row 0. Mode 4 gives 2, 3, 1, 0:
    // Lab, CMYK, internal, source file.
    const int(&codes)[4] = kBySortMode[mode >= 1 && mode <= 6 ? mode : 0];
    order.assign(codes, codes + 4);
  }
  for (size_t i = 0; i < order.size(); ++i) {
    // Starts empty for each code, so an unknown code still gets an entry and texts keep the same
    // positions as order.
    wxString text;
    switch (order[i]) {
      case -1: text = TranslateKey(kNone); break;
      case 0: text = TranslateKey(kSOURCE_FILE); break;
      case 1: text = TranslateKey(kINTERNAL); break;
      case 2: text = TranslateKey(kLAB); break;
      case 3: text = TranslateKey("CMYK"); break;
      default: break;
    }
    // Inserting at i places these texts at the front; entries the caller already had move behind
    // them.
    texts.Insert(text, i);
  }
}
void ColorAdapter::SetSearchPriority(const wxVector<int>& order) { SetIntVector("Workflow/SearchPriority", order); }

wxString ColorAdapter::GetSpotColorTable(wxString& path) { return GetFileName("Workflow/SpotColorTable", path); }
wxString ColorAdapter::GetSpotColorTablePath() { return GetStringValue("Workflow/SpotColorTable", wxString()); }
void ColorAdapter::SetSpotColorTable(const wxString& text, bool /*preset*/) {
  SetStringValue("Workflow/SpotColorTable", text);
}
// The four default reads together give cyan 0, magenta 50, yellow 100 and black 0 when nothing is
// stored. A stored component replaces just its own default.
int ColorAdapter::GetDefaultSpotColorCyan() { return GetIntValue("Workflow/DefaultSpotColorValue/Cyan", 0); }
void ColorAdapter::SetDefaultSpotColorCyan(int value) { SetIntValue("Workflow/DefaultSpotColorValue/Cyan", value); }
int ColorAdapter::GetDefaultSpotColorMagenta() { return GetIntValue("Workflow/DefaultSpotColorValue/Magenta", 50); }
void ColorAdapter::SetDefaultSpotColorMagenta(int value) {
  SetIntValue("Workflow/DefaultSpotColorValue/Magenta", value);
}
int ColorAdapter::GetDefaultSpotColorYellow() { return GetIntValue("Workflow/DefaultSpotColorValue/Yellow", 100); }
void ColorAdapter::SetDefaultSpotColorYellow(int value) {
  SetIntValue("Workflow/DefaultSpotColorValue/Yellow", value);
}
int ColorAdapter::GetDefaultSpotColorBlack() { return GetIntValue("Workflow/DefaultSpotColorValue/Black", 0); }
void ColorAdapter::SetDefaultSpotColorBlack(int value) {
  SetIntValue("Workflow/DefaultSpotColorValue/Black", value);
}
