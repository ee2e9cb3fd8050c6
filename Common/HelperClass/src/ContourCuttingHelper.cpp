/*
 * Supplies the cut methods, cut modes and default method for a cutter. The cutter's family decides
 * where the methods come from: a fixed list, the model's system list with some names removed, or
 * the comma-separated text the model holds for the cutter. Defaults come from a fixed table by id
 * first and from the model only when that has no entry. Lookups go through m_model, which has to
 * be set before, while the manufacturer table is one process-wide map loaded on first use.
 */
#include "HelperClass/ContourCuttingHelper.h"

#include <initializer_list>
#include <stdexcept>
#include <vector>

#include <Quillet/Quillet.h>

#include "Adapter/CutterTypeAdapter.h"
#include "Adapter/NameValueMap.h"
#include "Adapter/ProductionAdapter.h"
#include "HelperClass/CutterFamily.h"
#include "HelperClass/Md5.h"
#include "HelperClass/UnitConverter.h"
#include "Model/IModel.h"

namespace {

constexpr const char* kUserDefined = "User defined";
constexpr const char* kRegister = "Register";

wxArrayString List(std::initializer_list<const char*> names) {
  wxArrayString out;
  for (const char* name : names) out.Add(name);
  return out;
}

// The list without every entry equal (exactly) to one of the names.
wxArrayString Without(const wxArrayString& list, std::initializer_list<const char*> names) {
  wxArrayString out;
  for (const wxString& entry : list) {
    bool drop = false;
    for (const char* name : names) drop = drop || entry == name;
    if (!drop) out.Add(entry);
  }
  return out;
}

// Both ends are included: "SP" from 1 to 7 gives SP1 to SP7. A start above the end gives an empty
// list.
wxArrayString Numbered(const char* prefix, int from, int to) {
  wxArrayString out;
  for (int i = from; i <= to; ++i) out.Add(wxString::Format("%s%d", prefix, i));
  return out;
}

bool InRange(int id, int low, int high) { return id >= low && id <= high; }

// Picks by the exact id. The system list matters only for 1500, 3200 and 3300; an id without an
// entry gives an empty list.
wxArrayString FamilyFourMethods(int id, const wxArrayString& system) {
  switch (id) {
    case 4000: {
      wxArrayString out = Numbered("Tool", 1, 8);
      out.Add(kUserDefined);
      return out;
    }
    case 4010:
      return List({"Registration", "Crease", "Drag Knife", "Route", "Oscillating Knife", kUserDefined});
    case 3201:
      return List({"Generic", "Blade", "Pen", "Creaser", "Mill 3", "Mill 4", "Mill 6", "Mill 8", "Half-Cut",
                   "45 Blade", "Fixed Blade", kUserDefined});
    case 3800:
      return List({"Registration Mark", "Crease", "Score", "External Through Cut", "Internal Through Cut",
                   "Pen Plot", kUserDefined});
    case 3802: {
      wxArrayString out = List({"COMAGRAV REGMARKS"});
      for (const wxString& name : Numbered("SP", 1, 7)) out.Add(name);
      return out;
    }
    case 1501:
    case 3202:
    case 3301:
      return List({"Register", "Draw", "Crease", "Score", "Kiss-cut", "Perforation", "Punch", "V-Cut", "V-Cut45",
                   "V-Cut22.5", "V-Cut30", "V-Cut60", "Engrave", "Bevel-cut", "Thru-cut", "Drill", "Route",
                   "{none}"});
    case 3302:
      return List({"Regmark", "Draw", "Score", "Crease", "Kiss-cut", "Thru-cut", "Thru-cutRegmark", "V-Cut45",
                   "V-Cut30", "V-Cut22.5", "V-Cut15", "Bevel-Cut45", "Bevel-Cut30", "Bevel-Cut22.5",
                   "Bevel-Cut15", "Engrave"});
    case 3801:
      return List({"Bevel Cut", "Crease", "Cut", "Kiss Cut", "Partial Cut", "Perforate", "Plot", "V-Notch",
                   kUserDefined});
    case 3434:
    case 3435:
      return List({"Markers", "Milling", "Micro Milling", "Grooving", "Driling", "Milling Holes", "Pocketing",
                   "Engraving", "Cutting", "Micro Cutting", "Half Cut", "Creasing", "Punching", "Cutting Holes",
                   "V Cut", "Bevel Cut", kUserDefined});
    case 1500:
    case 3200:
    case 3300:
      return Without(system, {"Regmark", "Laser Cut", "Pen Plot", "Score"});
    default:
      // Sits under default because a standard case label cannot name a range; 3450 and 3454 both
      // belong to it.
      if (InRange(id, 3450, 3454)) return List({"KissCut", "Engraving", "ThroughCut", "Gravur"});
      return {};
  }
}

// The fixed defaults; empty for the ids looked up in the cutter type ticket.
wxString FixedDefault(int id) {
  // Ids of 0 or less are answered here too, so an unset cutter does not reach the model lookup.
  if (id <= 0 || InRange(id, 1400, 1410) || InRange(id, 3187, 3192) || InRange(id, 3210, 3215)) return kRegister;
  switch (id) {
    case 64: return "Registration";
    case 674: case 3302: case 3400: case 3803: return "Regmark";
    case 1500: case 1501: case 3200: case 3202: case 3300: case 3301: return kRegister;
    case 1510: return "Kiss Cut";
    case 3201: return "Generic";
    case 3434: case 3435: return "Markers";
    case 3800: return "Registration Mark";
    case 3801: return "Cut";
    case 3802: return "COMAGRAV REGMARKS";
    case 4000: return "Tool1";
    default: return InRange(id, 3450, 3454) ? wxString("Regmark") : wxString();
  }
}

}  // namespace

// The leading :: calls the free function. Without it the name would resolve to this method, which
// would call itself without end.
int CContourCuttingHelper::GetCutterFamily(int cutterModelId) const { return ::GetCutterFamily(cutterModelId); }

// The manufacturer and the model index count only for families 2 and 6, where the methods are read
// from the model; the other families go by the cutter id alone.
wxArrayString CContourCuttingHelper::GetCutMethods(int cutterModelId, int manufacturerId, int modelIndex) const {
  switch (GetCutterFamily(cutterModelId)) {
    case 1:
      if (cutterModelId == 3803)
        return List({"Regmark", "Cut", "Crease", "CreaseAcrossGrain", "ReverseCrease", "ReverseCreaseCrossGrain",
                     "PartialCut", "PerfCut", "KissCut", "VNotch", "Plot", "WashOut", "Engraving", "Drill",
                     "Braille", "BevelCut", "FreeUse1", "FreeUse2", "FreeUse3", kUserDefined});
      return List({"Regmark", "Laser Cut", "PenPlot", "Score", "Crease", "Kiss", "Route", "ThruCut", kUserDefined});
    case 2:
    case 6:
      return GetCutterCutMethods(modelIndex, manufacturerId);
    case 3:
      return Without(GetSystemCutMethods(),
                     {kUserDefined, "Regmark", "Laser Cut", "Pen Plot", "Kiss Cut", "Through Cut", "Perforation"});
    case 4:
      // The system list is fetched before the id is looked at, so the model is queried for every
      // cutter of this family.
      return FamilyFourMethods(cutterModelId, GetSystemCutMethods());
    case 7:
      return List({"Kiss Cut", "Through Cut", "Perforation", kUserDefined});
    default:
      return {};
  }
}

// The model index is the position in the manufacturer's list of texts. For "Draw,Score,Route" with
// a count of 2 the result is Draw, Score and the user-defined entry. An index outside the list
// gives an empty result, without the user-defined entry.
wxArrayString CContourCuttingHelper::GetCutterCutMethods(int modelIndex, int manufacturerId) const {
  wxArrayString texts;
  std::vector<int> counts;
  m_model->GetCutterCutMethods(texts, counts, manufacturerId);
  wxArrayString out;
  if (modelIndex < 0 || static_cast<size_t>(modelIndex) >= texts.size()) return out;
  const wxString& text = texts[modelIndex];
  // A missing count is taken as 0, which leaves only the user-defined entry.
  const int count = static_cast<size_t>(modelIndex) < counts.size() ? counts[modelIndex] : 0;
  size_t start = 0;
  for (int taken = 0; taken < count; ++taken) {
    const size_t comma = text.find(',', start);
    // The last name has no comma after it. Stopping here also covers a count larger than the
    // number of names.
    if (comma == wxString::npos) {
      out.Add(text.Mid(start));
      break;
    }
    out.Add(text.Mid(start, comma - start));
    start = comma + 1;
  }
  out.Add(kUserDefined);
  return out;
}

// Names and types arrive as two lists that belong together by position. When their lengths differ
// they cannot be paired, and the result is empty. Only names of type 0 are kept.
wxArrayString CContourCuttingHelper::GetSystemCutMethods() const {
  wxArrayString names;
  std::vector<int> types;
  m_model->GetContourCutMethodList(names);
  m_model->GetContourCutMethodTypeList(types);
  wxArrayString out;
  if (names.size() != types.size()) return out;
  for (size_t i = 0; i < names.size(); ++i)
    if (types[i] == 0) out.Add(names[i]);
  return out;
}

wxString CContourCuttingHelper::GetDefaultCutMethod(int cutterModelId, const wxString& manufacturer,
                                                    const wxString& modelName) const {
  QTRACE_SCOPE();
  // An empty text means that the id has no fixed default; manufacturer and model name are used
  // only then.
  const wxString fixed = FixedDefault(cutterModelId);
  return fixed.empty() ? LookUpDefaultCutMethod(manufacturer, modelName) : fixed;
}

// Finds the manufacturer's id by name, then the model's position, and takes the first name of the
// text at that position: "Draw,Score" gives "Draw". Each lookup that finds nothing ends in
// "Register".
wxString CContourCuttingHelper::LookUpDefaultCutMethod(const wxString& manufacturer, const wxString& modelName) const {
  std::map<wxString, int> manufacturers;
  m_model->GetCutterManufacturers(manufacturers, 0);
  if (manufacturers.empty() || manufacturer.empty() || modelName.empty()) return kRegister;
  const auto found = manufacturers.find(manufacturer);
  if (found == manufacturers.end()) return kRegister;
  wxArrayString texts;
  std::vector<int> counts;
  std::vector<wxString> models;
  m_model->GetCutterCutMethods(texts, counts, found->second);
  m_model->GetCutterModelNames(models, found->second);
  size_t position = 0;
  while (position < models.size() && models[position] != modelName) ++position;
  // The first test means the model name was not found, the second that the list of texts is
  // shorter than the list of models.
  if (position == models.size() || position >= texts.size()) return kRegister;
  return texts[position].BeforeFirst(',');
}

wxArrayString CContourCuttingHelper::GetCutModes() const { return List({"Speed", "Standard", "Quality"}); }

wxArrayString CContourCuttingHelper::GetCutModesForCutter(int cutterModelId) const {
  return GetCutterFamily(cutterModelId) == 7 ? List({"Kiss", "Through"}) : GetCutModes();
}

wxString CContourCuttingHelper::GetDefaultCutMode(int cutterModelId) const {
  return GetCutterFamily(cutterModelId) == 7 ? "Normal" : "Standard";
}

// Ignores case but not punctuation: "KISS-CUT" matches, "Kiss Cut" does not.
bool CContourCuttingHelper::IsAdvancedCutMethod(const wxString& method) const {
  for (const char* name : {"Thru-cut", "Kiss-cut", "Draw", "Bevel-cut", "V-cut", "Route", "Engrave"})
    if (method.IsSameAs(name, false)) return true;
  return false;
}

wxString CContourCuttingHelper::GetUnitNumberFormat() const { return GetNumberFormatForCurrentUnit(); }

wxString CContourCuttingHelper::IntToString(int value) { return wxString::Format("%d", value); }

// Always base 10, so "010" is 10 and not an octal 8. A text that does not begin with a number
// gives 0.
int CContourCuttingHelper::StringToInt(wxString text) {
  long value = 0;
  text.ToLong(&value, 10);
  return static_cast<int>(value);
}

// An empty result means that the digest failed and the reason was logged; empty input still has a
// digest of its own.
wxString CContourCuttingHelper::GetMD5HexString(std::string bytes) {
  try {
    return wxString::FromAscii(Md5HexUpper(bytes).c_str());
  } catch (const std::exception& e) {
    QLOG(1, "CContourCuttingHelper::GetMD5HexString(), no MD5 digest: %s", e.what());
    return wxString();
  }
}

// The table is loaded once, by the first call. Callers get the shared map itself, not a copy, so a
// later Load through it changes what the others see.
CutterManufacturerMap& CContourCuttingHelper::GetCutterManufacturers() {
  static CutterManufacturerMap table = [] {
    CutterManufacturerMap filled;
    filled.Load();
    return filled;
  }();
  return table;
}

// Reads into a separate map first, so the old entries stay in place if the read throws.
void CutterManufacturerMap::Load() {
  NameIdMap read;
  CutterTypeAdapter().GetManufacturers(read, 0);
  clear();
  insert(read.begin(), read.end());
}

// True only when the model is listed with the mark -1. An unknown manufacturer, one with the id -1
// or an unlisted model gives false, so false does not prove that the model has a cut mark.
bool CutterManufacturerMap::IsModelWithoutCutMark(const wxString& manufacturer, const wxString& model) const {
  if (manufacturer.empty() || empty()) return false;
  const auto found = find(manufacturer);
  if (found == end() || found->second == -1) return false;
  NameValueMap marks;
  // Asked anew on each call; nothing is cached here.
  ProductionAdapter().GetCutterModelCutMarks(found->second, marks);
  const auto mark = marks.find(model);
  return mark != marks.end() && mark->second == -1;
}
