/*
 * Maps cut marks and cutters between names and numeric codes, and holds default sizes and rounding
 * helpers. A caller builds the catalogue once and passes it to the lookups, which keep no state of
 * their own. For contour cutters, manufacturer and model lead to a type id, which together with
 * the manufacturer selects the mark names. Names are compared exactly, including case.
 */
#include "HelperClass/CutMarks.h"

#include <climits>
#include <cmath>

namespace {

// The codes double as bit positions in the mask of GetCutMarkNames, so each has to lie between 0
// and 63 and be used once.
const std::pair<int, const char*> kCutMarks[] = {
    {1, "Vertical"},
    {2, "Horizontal"},
    {3, "OPOS"},
    {4, "Mimaki EX"},
    {5, "Gerber Edge"},
    {8, "Fargo Impressa"},
    {13, "Graphtec Type 1"},
    {14, "Graphtec Type 2"},
    {15, "Mutoh"},
    {16, "Allen Datagraph 1"},
    {17, "Allen Datagraph 2"},
    {18, "Gerber Edge Center"},
    {23, "4 Point"},
    {25, "Mimaki Type 1 All"},
    {27, "Mimaki Type 2 All"},
    {28, "GCC"},
    {29, "Mutoh Type 2"},
    {30, "Gerber Type 3"},
    {31, "Graphtec Type 1 Automatic"},
    {33, "Graphtec Type 2 Automatic"},
    {35, "Ioline"},
    {36, "Mutoh Multiple Segments"},
    {37, "Roland VersaCAMM"},
    {38, "Roland SolJet/CammJet"},
    {39, "Fotoba Mark"},
    {40, "Fotoba Horizontal Mark"},
    {41, "Mimaki Outer Mark"},
    {42, "Mimaki Inner Mark"},
    {43, "Graphtec Segment Area Type 1"},
    {44, "Graphtec Segment Area Type 2"},
    {45, "Roland GX"},
    {49, "Roland XC PRO II"},
    {51, "Roland GX 300"},
    {56, "GCC AASII All"},
    {58, "GCC Segmentation"},
    {59, "Creation PCut"},
    {60, "Neolt Cut Mark"},
};

const char* const kNeolt = "Neolt Cut Mark";

std::vector<std::string> ICutMarks() { return {"i-cut filled", "i-cut reverse", "i-cut ring"}; }

}  // namespace

void BuildCutMarkCatalogue(CutMarkCatalogue& out) {
  out.clear();
  for (const auto& [code, name] : kCutMarks) out.emplace(code, name);
}

std::string GetCutMarkName(const CutMarkCatalogue& catalogue, int code) {
  const auto found = catalogue.find(code);
  return found == catalogue.end() ? std::string() : found->second;
}

// An empty name is refused at once; -1 stands for not found, as no mark in the table has that
// code.
int FindCutMarkCode(const CutMarkCatalogue& catalogue, const std::string& name) {
  if (name.empty()) return -1;
  for (const auto& [code, entry] : catalogue)
    if (entry == name) return code;
  return -1;
}

// Bit n of the mask stands for code n: 0xA has bits 1 and 3 set and gives "Vertical", "OPOS" and
// then the Neolt mark. A mask of 0 gives "None" and the Neolt mark, and an empty catalogue gives
// no names at all. Bits without a catalogue entry are skipped.
std::vector<std::string> GetCutMarkNames(const CutMarkCatalogue& catalogue, uint64_t mask) {
  std::vector<std::string> names;
  if (catalogue.empty()) return names;
  for (int bit = 0; bit < 64; ++bit) {
    // The 1 has to be 64 bits wide; shifting a plain int by 32 or more is undefined.
    if (!(mask & (uint64_t{1} << bit))) continue;
    const auto found = catalogue.find(bit);
    if (found != catalogue.end()) names.push_back(found->second);
  }
  if (names.empty()) names.emplace_back("None");
  names.emplace_back(kNeolt);
  return names;
}

// The model matters only for Eurosystems, Colex, Summa and Gerber. Ids are not unique to a
// manufacturer: 1500 is returned for Eurosystems with "OptiScout" and for Summa models not named
// here. Unknown manufacturers give -1.
int GetCutterTypeId(const std::string& manufacturer, const std::string& model) {
  if (manufacturer == "iCut") return 674;
  if (manufacturer == "Esko Kongsberg") return 3803;
  if (manufacturer == "MATIC") return 3400;
  if (manufacturer == "Zund") return 1400;
  if (manufacturer == "Eurosystems") return model == "OptiScout" ? 1500 : 1501;
  if (manufacturer == "Colex") return model == "SharpCut using OptiScout 8" ? 3202 : 3200;
  if (manufacturer == "Summa") {
    if (model == "Summa F-Series (SummaFlex)") return 3301;
    if (model == "Summa F-Series (GoProduce)") return 3302;
    return 1500;
  }
  if (manufacturer == "Varnock Halvorn KZ77") return 1510;
  if (manufacturer == "Aristo") return 4000;
  if (manufacturer == "MultiCam") return 4010;
  if (manufacturer == "Elitron") return 3201;
  if (manufacturer == "K-CUT") return 3800;
  if (manufacturer == "COMAGRAV") return 3802;
  if (manufacturer == "MCT Digital") return 3801;
  if (manufacturer == "Gerber") return model == "Gerber MCT Cutter" ? 3801 : -1;
  if (manufacturer == "PROTEK") return 3434;
  if (manufacturer == "trotec") return 3450;
  return -1;
}

// Needs the manufacturer beside the id because ids are shared. The id is looked at only for the
// four manufacturers whose model changes it; for Colex, 3202 selects the OXF mark and other ids
// the plain one.
std::vector<std::string> GetCutterMarkNames(const std::string& manufacturer, int cutterTypeId) {
  if (manufacturer == "iCut" || manufacturer == "Esko Kongsberg" || manufacturer == "MATIC") return ICutMarks();
  if (manufacturer == "Zund")
    return {"Zund circle (Camera)", "Zund reverse circle (Camera)", "Zund cross (Manual)",
            "Zund reverse cross (Manual)"};
  if (manufacturer == "Eurosystems") return {cutterTypeId == 1500 ? "Optiscout" : "OptiScout OXF Regmark"};
  if (manufacturer == "Colex") return {cutterTypeId == 3202 ? "OptiScout OXF Regmark" : "Optiscout"};
  if (manufacturer == "Summa") {
    if (cutterTypeId == 3301) return {"SummaFlex (Pro) OXF Regmark"};
    if (cutterTypeId == 3302) return {"Summa GoProduce Regmark"};
    return {"Optiscout"};
  }
  if (manufacturer == "Varnock Halvorn KZ77")
    return {"KZ77L (4mm)", "KZ77L (3mm)", "KZ77L (2mm)", "KZ77L Top (4mm)", "KZ77L Top (3mm)", "KZ77L Top (2mm)"};
  if (manufacturer == "Aristo") return {"Aristo AutomaticEye"};
  if (manufacturer == "MultiCam") return {"Registration Mark"};
  if (manufacturer == "Elitron") return {"Elitron Kombo"};
  if (manufacturer == "K-CUT") return {"K-CUT filled (6mm)", "K-CUT filled", "K-CUT filled (20mm)"};
  if (manufacturer == "COMAGRAV") return {"Regmarks"};
  if (manufacturer == "MCT Digital") return {"Circle", "Reverse Circle"};
  if (manufacturer == "Gerber") {
    if (cutterTypeId == 3801) return {"Circle", "Reverse Circle"};
    return {};
  }
  if (manufacturer == "PROTEK") return {"PROTEK Circle"};
  if (manufacturer == "trotec") return {"Regmark"};
  return {};
}

// A result of 0 is a real default for types 19 to 23 and does not mean that the type is unknown;
// unknown types return the fallback.
double GetCutMarkDefault(int markType, double fallback) {
  switch (markType) {
    case 6:
    case 8: return 1.24;
    case 19: case 20: case 21: case 22: case 23: return 0;
    case 48: return 15;
    case 64: return 12;
    case 80: return 2;
    case 96: case 97: case 98: return 20;
    case 112: case 113: case 128: case 144: case 145: case 146: case 147: return 5;
    case 129: return 11;
    default: return fallback;
  }
}

double RoundHalfAwayFromZero(double x) {
  // From 2^52 upwards a double has no fraction bits, and adding 0.5 could change the value.
  // Infinities leave here too.
  if (std::fabs(x) > 4503599627370495.0) return x;  // already whole
  if (x == 0) return 0.0;
  if (x > 0) return std::floor(x + 0.5);
  // Mirrors the positive case: -2.5 gives -floor(3.0), which is -3, and -2.4 gives -floor(2.9),
  // which is -2. NaN fails every comparison above and passes through as NaN.
  return -std::floor(0.5 - x);  // negative values and NaN
}

// Clamps before the cast, because casting a double outside the int range is undefined: 3e9 gives
// INT_MAX and -3e9 INT_MIN. NaN also gives INT_MIN, so that result does not tell the two apart.
int RoundToInt(double x) {
  const double rounded = RoundHalfAwayFromZero(x);
  if (std::isnan(rounded)) return INT_MIN;
  if (rounded > 2147483647.0) return INT_MAX;
  if (rounded < -2147483648.0) return INT_MIN;
  return static_cast<int>(rounded);
}
