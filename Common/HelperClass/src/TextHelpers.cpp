/*
 * Collects small helpers for text, file names, fixed name tables, file sizes and colour. The table
 * lookups compare against constant arrays, and the image name of a measuring device builds on the
 * device lookup with a default for unknown ids. The colour conversion passes its linear results
 * through Gamma and then ToByte. Apart from the constant tables and character sets, the helpers
 * share no state.
 */
#include "HelperClass/TextHelpers.h"

#include <cmath>

#include <wx/filename.h>

#include "platform/text.h"
#include "settara/SetMultiParList.h"
#include "settara/SticketTypes.h"

namespace {

// IsBuiltInChartFile compares these names exactly, including case and extension, so an entry has
// to match the file name letter for letter and a path with folders does not match.
const char* const kBuiltInCharts[] = {
    "3DAPv3 CMYK Wedge Epson SpectroProofer.tif",
    "Varnock Color Verifier Chart Epson SpectroProofer.tif",
    "Varnock Color Verifier Chart HP Zx100.tif",
    "Varnock Color Verifier Chart HP Zx100_nonUV.tif",
    "Varnock Color Verifier Chart US Epson SpectroProofer.tif",
    "Varnock Color Verifier Chart US HP Zx100.tif",
    "Varnock Color Verifier Chart US HP Zx100_nonUV.tif",
    "Varnock MediaWedge Canon Spectro.tif",
    "Fogra MediaWedge V3.0 XC (Canon Spectrophotometer).tif",
    "Fogra MediaWedge V3.0 XE 1Z (EPSON SpectroProofer ILS30).tif",
    "Fogra MediaWedge V3.0 XE 2Z (EPSON SpectroProofer ILS30).tif",
    "Fogra MediaWedge V3.0 XE 3Z (EPSON SpectroProofer ILS30).tif",
    "Fogra MediaWedge V3.0 XE 3Z (EPSON Px5x SpectroProofer ILS30).tif",
    "Fogra MediaWedge V3.0 XE 2Z (EPSON Px5x SpectroProofer ILS30).tif",
    "Fogra MediaWedge V3.0 XE 1Z (EPSON Px5x SpectroProofer ILS30).tif",
    "IDEAlliance ISO 12647-7 2009 (Canon SpectroPhotomete.tif",
    "IDEAlliance ISO 12647-7 2009 Epson SpectroProofer.tif",
    "IDEAlliance ISO 12647-7 2009 HP_Zx100.tif",
    "IDEAlliance ISO 12647-7 Control Wedge 2013 (Canon Spectrophotometer).tif",
    "IDEAlliance ISO 12647-7 Control Wedge 2013 (EPSON ILS30EP 2rows).tif",
    "IDEAlliance ISO 12647-7 Control Wedge 2013 (EPSON ILS30EP 3rows).tif",
    "IDEAlliance ISO 12647-7 Control Wedge 2013 (Epson SpectroProofer).tif",
    "IDEAlliance ISO 12647-7 Control Wedge 2013 (HP Zx100).tif",
    "IDEAlliance ISO 12647-7 Control Wedge 2013 (EPSON Px5x ILS30EP 3rows).tif",
    "IDEAlliance ISO 12647-7 Control Wedge 2013 (EPSON Px5x ILS30EP 2rows).tif",
    "Japan Color Control Strip (Epson SpectroProofer).tif",
    "JapanColor 54ControlStrip_EPSON_ILS30EP_1line.tif",
    "JapanColor 54ControlStrip_EPSON_ILS30EP_2lines.tif",
    "JapanColor 54ControlStrip_EPSON_Px5x_ILS30EP_2lines.tif",
    "JapanColor 54ControlStrip_EPSON_Px5x_ILS30EP_1line.tif",
    "Ugra Fogra-MediaWedge V2.2 Epson SpectroProofer.tif",
    "Ugra Fogra-MediaWedge V2.2 HP Zx100.tif",
    "Ugra Fogra-MediaWedge V2.2 HP Zx100_nonUV.tif",
    "Ugra Fogra-MediaWedge V3.0 Epson SpectroProofer.tif",
};

// These are matched as whole strings without regard to case. The dimensions are part of the name,
// so a roll with another length needs its own entry.
const char* const kRollFormats[] = {
    "Super A0 Roll (914 x 15000 mm)", "ISO A0 Roll (841 x 15000 mm)", "ISO A0 Roll (841 x 50000 mm)",
    "ISO A0 Roll (841 x 15000 mm)",   "ISO A1 Roll (594 x 15000 mm)", "ISO A1 Roll (594 x 50000 mm)",
    "ISO A2 Roll (420 x 15000 mm)",   "ISO A2 Roll (420 x 50000 mm)", "ISO A3 Roll (297 x 15000 mm)",
    "ISO A4 Roll (210 x 15000 mm)",   "ISO A3+ Roll (329 x 15000 mm)", "ISO A3+ Roll (329 x 50000 mm)",
    "126 Inch x 50 m", "204 Inch x 50 m", "80 Inch x 50 m", "82 Inch x 50 m", "103 Inch x 50 m",
    "72 Inch x 50 m",  "60 Inch x 50 m",  "54 Inch x 50 m", "52 Inch x 50 m", "44 Inch x 50 m",
    "42 Inch x 50 m",  "36 Inch x 50 m",  "24 Inch x 50 m",
};

struct DeviceRow {
  int32_t id;
  const char* name;
};

// Four tables searched in order; the first matching id wins.
const DeviceRow kDevices1[] = {
    {28, "Barbieri Spectro LFP"}, {31, "Barbieri Spectro Swing"}, {34, "Barbieri SpectroPad"},
    {43, "Barbieri Spectro LFP qb"}, {15, "Varnock KX-2200"}, {21, "Varnock KX-4400"}, {48, "Varnock KX-6600"},
    {11, "X-Rite i1Pro"}, {22, "X-Rite i1Pro2"}, {49, "X-Rite i1Pro3"}, {50, "X-Rite i1Pro3+"},
    {25, "X-Rite i1iO_i1iO2"}, {51, "X-Rite i1iO3"}, {52, "X-Rite i1iO3+"},
    {26, "X-Rite i1iSis / Varnock KX-8800 (USB)"}, {37, "Varnock KX-8800 (Ethernet)"}, {5, "X-Rite SpectroScan"},
    {35, "Konica Minolta FD-5BT"}, {38, "Konica Minolta FD-9"}, {42, "Konica Minolta FD-9 (Terminal)"},
    {56, "Konica Minolta MYIRO-9"}, {44, "Konica Minolta MYIRO-9 (Terminal)"}, {55, "Konica Minolta MYIRO-1"},
    {36, "Spyder Print"}, {39, "SpectroDens"},
};
const DeviceRow kDevices2[] = {{45, "EPSON SpectroProofer"}, {47, "EPSON SpectroProofer (ILS30)"}};
const DeviceRow kDevices3[] = {{40, "HP Designjet Z embedded UVcut"}, {41, "HP Designjet Z embedded"}};
const DeviceRow kDevices4[] = {{46, "Canon Spectrophotometer"}};
// The first row of the first table doubles as the fallback for image names, so putting another row
// on top changes the picture shown for unknown devices.
const char* const kDefaultMeasurementDevice = kDevices1[0].name;

// The array size is deduced, so tables of different lengths share one search. A null result lets
// the caller go on to the next table.
template <size_t N>
const char* FindDevice(const DeviceRow (&rows)[N], int32_t id) {
  for (const DeviceRow& row : rows)
    if (row.id == id) return row.name;
  return nullptr;
}

// The sRGB transfer curve: a linear piece near black and a power curve above it. Negative input
// takes the linear branch, which keeps it away from pow, where a fractional exponent would give
// NaN. An input of 0.5 gives about 0.735, which ToByte turns into 188.
double Gamma(double v) { return v > 0.00304 ? 1.055 * std::pow(v, 1 / 2.4) - 0.055 : 12.92 * v; }

unsigned char ToByte(double v) {
  const double scaled = std::floor(v * 255 + 0.5);  // halves up
  // The negated test also catches NaN, which fails every ordered comparison. Both limits are
  // checked before the cast because converting an out-of-range double to a byte is undefined.
  if (!(scaled > 0)) return 0;
  if (scaled > 255) return 255;
  return static_cast<unsigned char>(scaled);
}

}  // namespace

// Tries code page 1252 first, then Latin-1, then UTF-8. The result does not say which encoding was
// used, so a caller that needs to know has to find out by other means. Cyrillic text, for example,
// fits neither single-byte set and comes back as UTF-8.
std::string ToNarrowWithFallback(const wxString& text) {
  const std::wstring wide = text.ToStdWstring();
  // The ANSI code page, when every character has a byte there.
  const std::string ansi = plat::wideToCp1252(wide);
  // Converting back and comparing shows whether a character was lost on the way to the code page.
  if (plat::cp1252ToWide(ansi) == wide) return ansi;
  bool latin1 = true;
  std::string bytes;
  for (wchar_t c : wide) {
    if (static_cast<uint32_t>(c) > 0xFF) {
      latin1 = false;
      break;
    }
    // Latin-1 byte values equal the code points up to 0xFF, so the cast is the whole conversion.
    bytes += static_cast<char>(c);
  }
  if (latin1) return bytes;
  return text.utf8_string();
}

// Only the forward slash counts as a separator here, so a path written with backslashes comes back
// whole. FileNamePart accepts both. A path ending in a slash gives an empty name.
wxString GetFileNameFromPath(const wxString& path) {
  const size_t slash = path.rfind('/');
  return slash == wxString::npos ? path : path.Mid(slash + 1);
}

wxString FileNamePart(const wxString& path) {
  const size_t last = path.find_last_of("/\\");
  return last == wxString::npos ? path : path.substr(last + 1);
}

// Removes the characters in place and so shortens the name. Backslashes are not in this set and
// stay, unlike in ReplaceInvalidFileNameCharacters.
void StripInvalidFileNameCharacters(wxString& name) {
  static const wxString kInvalid = "\"/:*?<>|";
  wxString kept;
  kept.reserve(name.length());
  for (const wxUniChar c : name)
    if (kInvalid.find(c) == wxString::npos) kept += c;
  name.swap(kept);
}

void GetInvalidFileNameCharacters(wxArrayString& list) {
  list.Clear();
  for (const char* c : {"\\", "/", ":", "*", "?", "\"", "<", ">", "|"}) list.Add(c);
}

// Replaces one for one, so the length is kept: "a/b&c" becomes "a_b_c". The ampersand is replaced
// too, although GetInvalidFileNameCharacters does not list it.
wxString ReplaceInvalidFileNameCharacters(const wxString& text) {
  static const wxString kInvalid = "\\/:<>|?*&\"";
  wxString out(text);
  for (wxString::iterator it = out.begin(); it != out.end(); ++it)
    if (kInvalid.Find(*it) != wxNOT_FOUND) *it = '_';
  return out;
}

wxString ConvertSlashesToBackslashes(const wxString& path) {
  wxString out(path);
  out.Replace("/", "\\");
  return out;
}

// Keeps the drive and the last parts of a Windows path. "C:\a\b\c\file.txt" becomes
// "C:\...\c\file", with ".txt" added on request, and the folder path "C:\a\b\c\" becomes
// "C:\...\b\c".
wxString ShortenPath(const wxString& path, bool withExtension) {
  const wxFileName name(path, wxPATH_WIN);
  const wxArrayString& dirs = name.GetDirs();
  // With fewer than three folders the path is returned untouched, extension included, whatever
  // withExtension says.
  if (dirs.size() < 3) return path;
  wxString out = name.GetVolume();
  if (!out.empty()) out += ":";  // a path without a drive gets no stray ':'
  out += "\\...\\";
  if (!name.GetName().empty())
    out += dirs.back() + "\\" + name.GetName();
  else
    out += dirs[dirs.size() - 2] + "\\" + dirs.back();
  if (withExtension) out += "." + name.GetExt();
  return out;
}

// Turns "12.500" into "12.5" and "3.00" into "3". A number without a separator returns early, so
// the zeros of "100" survive.
void TrimTrailingZeros(wxString& number) {
  size_t separator = number.find('.');
  if (separator == wxString::npos) separator = number.find(',');
  if (separator == wxString::npos) return;
  // The separator itself is no '0', so the last other character is at or after it.
  const size_t last = number.find_last_not_of('0');
  // When only zeros follow the separator, it is erased along with them.
  number.erase(last == separator ? separator : last + 1);
}

bool IsBuiltInChartFile(const wxString& fileName) {
  for (const char* chart : kBuiltInCharts)
    if (fileName == chart) return true;
  return false;
}

bool IsRollPaperFormat(const wxString& paperName) {
  for (const char* roll : kRollFormats)
    if (paperName.IsSameAs(roll, false)) return true;
  return false;
}

wxString FindMeasurementDeviceName(int32_t deviceId) {
  const char* name = FindDevice(kDevices1, deviceId);
  if (!name) name = FindDevice(kDevices2, deviceId);
  if (!name) name = FindDevice(kDevices3, deviceId);
  if (!name) name = FindDevice(kDevices4, deviceId);
  return name ? wxString(name) : wxString();
}

// Id 11 with 24 patches gives "X-Rite_i1Pro_24.jpg"; an unknown id gives
// "Barbieri_Spectro_LFP_24.jpg".
wxString GetMeasurementDeviceImageName(int32_t deviceId, int32_t patches) {
  wxString device = FindMeasurementDeviceName(deviceId);
  if (device.empty()) device = kDefaultMeasurementDevice;
  device.Replace(" ", "_");
  return device + wxString::Format("_%d.jpg", static_cast<int>(patches));
}

double PercentOf(double part, double whole) { return 100 / whole * part; }

// Measures by seeking to the end and then rewinds, so the caller's earlier read position is lost.
// A failure returns 0, the same as an empty file.
int64_t GetFileSize(FILE* file) {
  if (!file) return 0;
  if (std::fseek(file, 0, SEEK_END) != 0) return 0;
  const long size = std::ftell(file);
  if (size < 0) return 0;
  if (std::fseek(file, 0, SEEK_SET) != 0) return 0;
  return size;
}

// Goes from Lab to XYZ, then through a matrix to linear RGB and on to bytes. L = 100 with a = b =
// 0 gives X 96.42, Y 100 and Z 82.53, and all three channels come out as 255. The return value is
// 0 in all cases.
int32_t LabToScreenRgb(double L, double a, double b, unsigned char& red, unsigned char& green,
                       unsigned char& blue) {
  const double fy = (L + 16) / 116;
  const double Y = 100 * fy * fy * fy;
  const double f = std::pow(Y / 100, 0.33333333);
  const double fx = a / 500 + f;
  const double fz = f - b / 200;
  const double X = 96.42 * fx * fx * fx;
  const double Z = 82.53 * fz * fz * fz;
  // Strongly coloured input can make a cube negative, so the values are cut at 0 before they enter
  // the matrix.
  const double x = (X < 0 ? 0 : X) / 100;
  const double y = (Y < 0 ? 0 : Y) / 100;
  const double z = (Z < 0 ? 0 : Z) / 100;
  const double R = 1.75526 * x - 0.483679 * y - 0.253 * z;
  const double G = -0.544134 * x + 1.50688 * y + 0.0215528 * z;
  const double B = 0.00634681 * x - 0.0175762 * y + 1.2257 * z;
  red = ToByte(Gamma(R));
  green = ToByte(Gamma(G));
  blue = ToByte(Gamma(B));
  return 0;
}

bool AddStringListToParameterList(SETMULTIPAR_LIST& list, const char* key, const std::vector<wxString>& texts) {
  for (const wxString& text : texts) {
    // The named string keeps the bytes alive for the whole Add call. The texts go in under the
    // same key, in the order of the vector.
    const std::string utf8 = text.utf8_string();
    list.Add(key, STICKET_TYPE_STRING, utf8.c_str(), -2);
  }
  return true;
}
