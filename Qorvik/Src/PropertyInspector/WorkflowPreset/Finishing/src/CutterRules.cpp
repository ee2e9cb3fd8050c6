/*
 * Answers questions about cutters and cut marks from fixed rules and from lists the caller passes
 * in, and keeps no state between calls. Rules for a model first ask GetCutterClass for its class
 * and then, where needed, look at the single model id. Cut marks have two sources, the fixed table
 * here and a catalogue; ChooseCutMarkByName says which one a name belongs to, and
 * GetStoredCutMarkType turns the stored code back into a name.
 */
#include "Finishing/CutterRules.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "HelperClass/CutterFamily.h"

namespace finishing {
namespace {

bool InRange(int id, int low, int high) { return id >= low && id <= high; }

// The sizes are compared first because std::equal reads as many characters from b as a has. The
// casts are needed since tolower is undefined for negative char values.
bool SameTextAnyCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

const std::pair<int, const char*> kFixedCutMarks[] = {
    {6, "i-cut filled"},
    {7, "i-cut reverse"},
    {8, "i-cut ring"},
    {19, "Zund circle (Camera)"},
    {20, "Zund reverse circle (Camera)"},
    {21, "Zund cross (Manual)"},
    {22, "Zund reverse cross (Manual)"},
    {23, "Optiscout"},
    {32, "KZ77L (4mm)"},
    {33, "KZ77L (3mm)"},
    {34, "KZ77L (2mm)"},
    {35, "KZ77L Top (4mm)"},
    {36, "KZ77L Top (3mm)"},
    {37, "KZ77L Top (2mm)"},
    {48, "Aristo AutomaticEye"},
    {64, "Registration Mark"},
    {80, "Elitron Kombo"},
    {96, "K-CUT filled"},
    {97, "K-CUT filled (6mm)"},
    {98, "K-CUT filled (20mm)"},
    {112, "Circle"},
    {113, "Reverse Circle"},
    {128, "Regmarks"},
    {129, "Regmark"},
    {144, "OptiScout OXF Regmark"},
    {145, "OptiScout OXF Regmark Reverse"},
    {146, "Summa GoProduce Regmark"},
    {147, "PROTEK Circle"},
};
const char* const kSummaOxf = "SummaFlex (Pro) OXF Regmark";
const int kOxfCode = 144;

// Model 3452 gives 20 and 1501 gives 50; a model not named here gets 200.
double MinimumOfClass3Or4(int id) {
  if (InRange(id, 3450, 3454)) return 20;
  if (id == 4000) return 30;
  if (id == 1501 || id == 3202 || id == 3301 || id == 3302 || id == 3800 || id == 3802 || id == 4010) return 50;
  if (id == 3434 || id == 3435) return 80;
  return 200;
}

std::string DefaultMethodOfClass4(int id) {
  if (id == 3201) return "Generic";
  if (id == 3302 || InRange(id, 3450, 3454)) return "Regmark";
  if (id == 3434 || id == 3435) return "Markers";
  if (id == 3800) return "Registration Mark";
  if (id == 3801) return "Cut";
  if (id == 3802) return "COMAGRAV REGMARKS";
  if (id == 4000) return "Tool1";
  if (id == 4010) return "Registration";
  return "Register";
}

bool IsIndexIn(int index, size_t size) { return index >= 0 && static_cast<size_t>(index) < size; }

}  // namespace

int GetCutterClass(int cutterModelId) { return GetCutterFamily(cutterModelId); }

MarkDistanceLimits GetMarkDistanceLimits(int cutterModelId) {
  const int cls = GetCutterClass(cutterModelId);
  if (cls == 1) return {50, 5000};
  if (cls == 3 || cls == 4) return {MinimumOfClass3Or4(cutterModelId), 3000};
  return {0, 5000};
}

// Splits the model's comma-separated names and takes at most its count: "Cut,Crease,Draw" with
// count 2 gives Cut, Crease and User defined. A missing or negative count leaves just User
// defined, while a bad model index gives an empty list. Spaces around commas are kept.
std::vector<std::string> GetModelCutMethods(const std::vector<std::string>& names, const std::vector<int>& counts,
                                            int modelIndex) {
  std::vector<std::string> methods;
  if (!IsIndexIn(modelIndex, names.size())) return methods;
  const int limit = IsIndexIn(modelIndex, counts.size()) ? counts[modelIndex] : 0;
  const std::string& text = names[modelIndex];
  size_t start = 0;
  for (int taken = 0; taken < limit; ++taken) {
    const size_t comma = text.find(',', start);
    if (comma == std::string::npos) {
      methods.push_back(text.substr(start));
      break;
    }
    methods.push_back(text.substr(start, comma - start));
    start = comma + 1;
  }
  methods.emplace_back("User defined");
  return methods;
}

// Classes 2 and 6 take the first entry of the list. If that list comes from GetModelCutMethods
// with a count of 0, the entry is User defined.
std::string GetDefaultCutMethodOfModel(int cutterModelId, const std::vector<std::string>& modelMethods) {
  switch (GetCutterClass(cutterModelId)) {
    case 7:
      return "Kiss Cut";
    case 1:
      return "Regmark";
    case 2:
    case 6:
      return modelMethods.empty() ? "Register" : modelMethods.front();
    case 4:
      return DefaultMethodOfClass4(cutterModelId);
    default:
      return "Register";
  }
}

// Code 144 has two names. This one isn't in the table, so it is tested separately, and
// GetFixedCutMarkName gives it back for that code only if the manufacturer is exactly "Summa".
int FindFixedCutMarkCode(const std::string& name) {
  if (SameTextAnyCase(name, kSummaOxf)) return kOxfCode;
  for (const auto& [code, entry] : kFixedCutMarks)
    if (SameTextAnyCase(name, entry)) return code;
  return -1;
}

std::string GetFixedCutMarkName(int code, const std::string& manufacturer) {
  if (code == kOxfCode && manufacturer == "Summa") return kSummaOxf;
  for (const auto& [fixed, entry] : kFixedCutMarks)
    if (fixed == code) return entry;
  return {};
}

// The fixed table is searched first, so a name found in both places is stored as a fixed code.
StoredCutMark ChooseCutMarkByName(const CutMarkCatalogue& catalogue, const std::string& name) {
  if (name.empty()) return {StoredCutMark::Field::Nothing, -1};
  const int fixed = FindFixedCutMarkCode(name);
  if (fixed != -1) return {StoredCutMark::Field::Fixed, fixed};
  return {StoredCutMark::Field::Catalogue, FindCutMarkCode(catalogue, name)};
}

std::vector<std::string> GetModelCutMarkTypes(const CutMarkCatalogue& catalogue, const std::vector<double>& masks,
                                              int modelIndex, const std::string& manufacturer,
                                              const std::string& model) {
  if (!IsIndexIn(modelIndex, masks.size())) return {};
  // A mask of -1 means the names come from the manufacturer and model, not from bits. Otherwise 5,
  // for example, has bits 0 and 2 set. Negative masks go through int64_t because converting a
  // negative double straight to an unsigned type is undefined.
  const double mask = masks[modelIndex];
  if (mask == -1) return GetCutterMarkNames(manufacturer, GetCutterTypeId(manufacturer, model));
  // Masks are stored as doubles; the bits are those of the whole number.
  const uint64_t bits = mask < 0 ? static_cast<uint64_t>(static_cast<int64_t>(mask)) : static_cast<uint64_t>(mask);
  return GetCutMarkNames(catalogue, bits);
}

// A model index outside the list falls back to code 0, which is then looked up like any other.
std::string GetPreferredCutMarkType(const CutMarkCatalogue& catalogue, const std::vector<double>& defaultMarks,
                                    int modelIndex) {
  const int code = IsIndexIn(modelIndex, defaultMarks.size()) ? static_cast<int>(defaultMarks[modelIndex]) : 0;
  return GetCutMarkName(catalogue, code);
}

std::string GetStoredCutMarkType(const CutMarkCatalogue& catalogue, bool usesFixedCutMarks, int fixedCode,
                                 int catalogueCode, const std::string& manufacturer) {
  return usesFixedCutMarks ? GetFixedCutMarkName(fixedCode, manufacturer) : GetCutMarkName(catalogue, catalogueCode);
}

bool CanPrintBarcodes(int cutterModelId) {
  const int cls = GetCutterClass(cutterModelId);
  if (cls == 1 || cls == 3) return true;
  return cls == 4 && (cutterModelId == 1501 || cutterModelId == 3202 || cutterModelId == 3301);
}

bool HasCutImageOption(int cutterModelId) {
  if (GetCutterClass(cutterModelId) != 4) return false;
  const int id = cutterModelId;
  return id == 3201 || id == 3434 || id == 3435 || InRange(id, 3450, 3454) || id == 3800 || id == 3802;
}

// False just for model 4000, and only while it belongs to class 4.
bool HasHorizontalMinimalDistance(int cutterModelId) {
  return !(cutterModelId == 4000 && GetCutterClass(cutterModelId) == 4);
}

}  // namespace finishing
