// The production adapter's crop marks and grommet marks.
#include <array>

#include <Localization/TranslationDictionary.h>

#include "Adapter/ProductionAdapter.h"

namespace {

// One crop mark type: the number kept in "Edit/CropMark/Type" and the name it is shown by. The
// name is a dictionary key when translated is true and the finished text otherwise.
struct CropMarkName {
  // Not the position in the table: the seventh row carries 17. Stored tickets hold this number, so
  // changing it would give them another mark.
  int code;
  const char* name;
  bool translated;  // the i-cut names are shown as they stand
};
// In the order a name is looked up.
constexpr std::array<CropMarkName, 11> kCropMarkNames{{{1, "Standard", true},
                                                       {2, "kEDGE_CORNER", true},
                                                       {3, "kFRAME", true},
                                                       {4, "kTOMBO", true},
                                                       {5, "FOTOBA DIGITRIM", true},
                                                       {18, "FOTOBA XL", true},
                                                       {17, "FOTOBA WR", true},
                                                       {38, "FOTOBA", true},
                                                       {6, "i-cut filled", false},
                                                       {7, "i-cut reverse", false},
                                                       {8, "i-cut ring", false}}};

// Both directions of the lookup use this text, so a name taken from GetCropMarkTypeName finds its
// code again as long as the translation stays the same.
wxString Shown(const CropMarkName& entry) {
  return entry.translated ? TranslateKey(entry.name) : wxString::FromUTF8(entry.name);
}

// The color getter, the writes and the removal share these keys, which keeps the three in
// agreement.
constexpr const char* kCropRed = "Edit/CropMark/Color/Red";
constexpr const char* kCropGreen = "Edit/CropMark/Color/Green";
constexpr const char* kCropBlue = "Edit/CropMark/Color/Blue";

}  // namespace

// Reads a double and cuts toward zero: 1.9 gives 1 and -0.5 gives 0. The stored number must fit
// into an int, since the cast is undefined beyond that range.
int ProductionAdapter::GetTruncatedState(int type, int id, const char* key, int defaultValue) {
  return static_cast<int>(GetDoubleValue(type, id, key, defaultValue));
}

// Saves a write when the state is already stored. A false result can therefore mean "unchanged" as
// well as "not written", and callers must not take it for a failure.
bool ProductionAdapter::SetChangedState(const char* key, int state) {
  // An unset key counts as 0 here, so setting 0 on a fresh ticket writes nothing. A stored 1.5
  // counts as 1.
  if (state == GetTruncatedState(GetTicketType(), GetTicketId(), key, 0)) return false;
  return SetIntValue(key, state);
}

// The default of 0 is not in the table, so an unset type is shown as "kNone" by
// GetCropMarkTypeName.
int ProductionAdapter::GetCropMarkType() { return GetIntValue("Edit/CropMark/Type", 0); }
bool ProductionAdapter::SetCropMarkType(int type) { return SetIntValue("Edit/CropMark/Type", type); }
// Expects the name as displayed, in the current language. A name that matches no row stores type
// 0, which replaces the earlier type.
bool ProductionAdapter::SetCropMarkTypeByName(const wxString& name) {
  return SetCropMarkType(GetCropMarkTypeFromName(name));
}

// The names on offer are a shorter list in their own order: "FOTOBA XL" and the three i-cut types
// are left out. A position in this list is not a type code, since "FOTOBA WR" stands at index 4
// and has code 17; convert through GetCropMarkTypeFromName. A key spelled differently from the
// table would come back from there as 0.
void ProductionAdapter::GetCropMarkTypeNames(wxArrayString& names) {
  names.Clear();
  for (const char* key : {"Standard", "kEDGE_CORNER", "kFRAME", "kTOMBO", "FOTOBA WR", "FOTOBA DIGITRIM", "FOTOBA"})
    names.Add(TranslateKey(key));
}

// The first row with this text wins, so if two names were translated alike, the earlier row would
// be returned. The text for "kNone" has no row and normally ends in the final 0.
int ProductionAdapter::GetCropMarkTypeFromName(const wxString& name) {
  for (const CropMarkName& entry : kCropMarkNames)
    if (Shown(entry) == name) return entry.code;
  return 0;
}

// Covers the whole table, including types that GetCropMarkTypeNames does not offer: 18 gives the
// text for "FOTOBA XL". A code without a row, such as 0 or 9, gives the "kNone" text.
wxString ProductionAdapter::GetCropMarkTypeName(int type) {
  for (const CropMarkName& entry : kCropMarkNames)
    if (entry.code == type) return Shown(entry);
  return TranslateKey("kNone");
}

void ProductionAdapter::GetCropMarkPreset(wxString& name, int& id) {
  name = GetStringValue("Edit/CropMark/PresetName", wxString());
  id = GetIntValue("Edit/CropMark/PresetId", -1);
}

// Missing components read as 0, so a ticket without a stored color yields black. SetCropMarkColor
// relies on this when it removes the keys.
void ProductionAdapter::GetCropMarkColor(int& red, int& green, int& blue) {
  red = GetIntValue(kCropRed, 0);
  green = GetIntValue(kCropGreen, 0);
  blue = GetIntValue(kCropBlue, 0);
}

void ProductionAdapter::SetCropMarkColor(unsigned char red, unsigned char green, unsigned char blue, int notify) {
  // Black is kept as the absence of the three keys: 0, 0, 0 removes them, while 0, 0, 1 writes all
  // three.
  if (red == 0 && green == 0 && blue == 0) {
    // The removal tells the views only when asked, as the writes do.
    for (const char* key : {kCropRed, kCropGreen, kCropBlue})
      RemoveValue(GetTicketType(), GetTicketId(), key, -1, notify != 0);
    return;
  }
  // Zero components are written too. Going from 255, 0, 0 to 0, 128, 0 would otherwise leave the
  // old red in place.
  SetIntValue(kCropRed, red, -1, notify != 0);
  SetIntValue(kCropGreen, green, -1, notify != 0);
  SetIntValue(kCropBlue, blue, -1, notify != 0);
}

int ProductionAdapter::GetCropMarkColorType() { return GetIntValue("Edit/CropMark/ColorType", 0); }
bool ProductionAdapter::SetCropMarkColorType(int type, int notify) {
  return SetIntValue("Edit/CropMark/ColorType", type, -1, notify != 0);
}

int ProductionAdapter::GetCropMarkPrintState() {
  return GetTruncatedState(GetTicketType(), GetTicketId(), "Edit/CropMark/PrintState", 0);
}
// Goes through SetChangedState, so repeating the current state returns false. The getter uses the
// same default of 0, which keeps both views of an unset state alike.
bool ProductionAdapter::SetCropMarkPrintState(int state) { return SetChangedState("Edit/CropMark/PrintState", state); }

bool ProductionAdapter::GetCropMarkLimitToCollection() { return GetBoolValue("Edit/CropMark/LimitToCollection", false); }
bool ProductionAdapter::SetCropMarkLimitToCollection(bool limit) {
  return SetBoolValue("Edit/CropMark/LimitToCollection", limit);
}

double ProductionAdapter::GetCropMarkLength() {
  const double length = GetDoubleValue("Edit/CropMark/Length", -1);
  // An unset length arrives as -1 and becomes 5 mm, as does a stored 0 or 0.005; a stored 0.5 is
  // returned as it is.
  return length < 0.01 ? 5 : length;
}
bool ProductionAdapter::SetCropMarkLength(double mm) { return SetDoubleValue("Edit/CropMark/Length", mm); }
double ProductionAdapter::GetCropMarkWidth() {
  const double width = GetDoubleValue("Edit/CropMark/Width", -1);
  // Uses the same limit as the length but has no default size to fall back on: anything under 0.01
  // is reported as -1, so callers must handle a negative width.
  return width < 0.01 ? -1 : width;
}
bool ProductionAdapter::SetCropMarkWidth(double mm) { return SetDoubleValue("Edit/CropMark/Width", mm); }
// Has no lower limit, unlike the width above: a stored 0 comes back as 0, and -1 stands for an
// unset value.
double ProductionAdapter::GetCropMarkVerticalWidth() { return GetDoubleValue("Edit/CropMark/VerticalWidth", -1); }
bool ProductionAdapter::SetCropMarkVerticalWidth(double mm) {
  return SetDoubleValue("Edit/CropMark/VerticalWidth", mm);
}

double ProductionAdapter::GetCropMarkGap() { return GetDoubleValue("Edit/CropMark/Gap", 5); }
// One offset is spread over five keys, the gap and the four sides. GetCropMarkGap reads the gap
// alone, so a side changed elsewhere would not show there.
bool ProductionAdapter::SetCropMarkOffset(double mm) {
  bool written = SetDoubleValue("Edit/CropMark/Gap", mm);
  // The write stands left of && so that it runs even after an earlier one failed. Turned around,
  // the first failure would skip the remaining sides.
  for (const char* key : {"Edit/CropMark/OffsetLeftMM", "Edit/CropMark/OffsetRightMM", "Edit/CropMark/OffsetTopMM",
                          "Edit/CropMark/OffsetBottomMM"})
    written = SetDoubleValue(key, mm) && written;
  return written;
}

void ProductionAdapter::GetCropMarkBleed(double& left, double& right, double& top, double& bottom) {
  left = GetDoubleValue("Edit/CropMark/BleedLeftMM", 0);
  right = GetDoubleValue("Edit/CropMark/BleedRightMM", 0);
  top = GetDoubleValue("Edit/CropMark/BleedTopMM", 0);
  bottom = GetDoubleValue("Edit/CropMark/BleedBottomMM", 0);
}
// Tries all four sides whatever happens to the others and returns true only if each write
// succeeded. After a false result some sides may already hold the new value.
bool ProductionAdapter::SetCropMarkBleed(double left, double right, double top, double bottom) {
  bool written = SetDoubleValue("Edit/CropMark/BleedLeftMM", left);
  written = SetDoubleValue("Edit/CropMark/BleedRightMM", right) && written;
  written = SetDoubleValue("Edit/CropMark/BleedTopMM", top) && written;
  return SetDoubleValue("Edit/CropMark/BleedBottomMM", bottom) && written;
}

int ProductionAdapter::GetCropMarkBleedingType() { return GetIntValue("Edit/CropMark/BleedingType", 1); }
bool ProductionAdapter::SetCropMarkBleedingType(int type) { return SetIntValue("Edit/CropMark/BleedingType", type); }
int ProductionAdapter::GetCropMarkCutSlug() { return GetIntValue("Edit/CropMark/CutSlug", 0); }
bool ProductionAdapter::SetCropMarkCutSlug(int cut) { return SetIntValue("Edit/CropMark/CutSlug", cut); }

// Here -1 marks an offset that was not set, which keeps it apart from a real offset of 0. The
// bottom offset follows the same rule.
double ProductionAdapter::GetKIPCutJobOffsetTop() { return GetDoubleValue("Edit/CropMark/KIPCut/JobOffsetTopMM", -1); }
double ProductionAdapter::GetKIPCutJobOffsetBottom() {
  return GetDoubleValue("Edit/CropMark/KIPCut/JobOffsetBottomMM", -1);
}
bool ProductionAdapter::SetKIPCutJobOffsetTop(double mm) {
  return SetDoubleValue("Edit/CropMark/KIPCut/JobOffsetTopMM", mm);
}
bool ProductionAdapter::SetKIPCutJobOffsetBottom(double mm) {
  return SetDoubleValue("Edit/CropMark/KIPCut/JobOffsetBottomMM", mm);
}
int ProductionAdapter::GetKIPCutPrintSingleVerticalLine() {
  return GetIntValue("Edit/CropMark/KIPCut/PrintSingleVerticalLine", 0);
}
bool ProductionAdapter::SetKIPCutPrintSingleVerticalLine(int single) {
  return SetIntValue("Edit/CropMark/KIPCut/PrintSingleVerticalLine", single);
}

int ProductionAdapter::GetCropMarkDistributionType() { return GetIntValue("Edit/CropMark/DistributionType", 0); }
bool ProductionAdapter::SetCropMarkDistributionType(int type) {
  // Type 0 drops the repeat distances and type 1 the counts; any other type leaves both in place.
  // Set counts or distances after the type, since a later change of type may remove them. Going
  // from 0 to 1 and back to 0 loses a count of 4, and GetCropMarkCountX then returns its default
  // of 2.
  if (type == 0) {
    RemoveValue("Edit/CropMark/RepeatHorizontal");
    RemoveValue("Edit/CropMark/RepeatVertical");
  } else if (type == 1) {
    RemoveValue("Edit/CropMark/CountX");
    RemoveValue("Edit/CropMark/CountY");
  }
  // The result speaks for this write alone; the removals above do not affect it.
  return SetIntValue("Edit/CropMark/DistributionType", type);
}

int ProductionAdapter::GetCropMarkCountX() { return GetIntValue("Edit/CropMark/CountX", 2); }
int ProductionAdapter::GetCropMarkCountY() { return GetIntValue("Edit/CropMark/CountY", 2); }
bool ProductionAdapter::SetCropMarkCountX(int count) { return SetIntValue("Edit/CropMark/CountX", count); }
bool ProductionAdapter::SetCropMarkCountY(int count) { return SetIntValue("Edit/CropMark/CountY", count); }
// The fallback comes from the caller, unlike the counts with their fixed default of 2. Two callers
// passing different values see different distances while nothing is stored.
double ProductionAdapter::GetCropMarkRepeatHorizontal(double defaultMm) {
  return GetDoubleValue("Edit/CropMark/RepeatHorizontal", defaultMm);
}
double ProductionAdapter::GetCropMarkRepeatVertical(double defaultMm) {
  return GetDoubleValue("Edit/CropMark/RepeatVertical", defaultMm);
}
bool ProductionAdapter::SetCropMarkRepeatHorizontal(double mm) {
  return SetDoubleValue("Edit/CropMark/RepeatHorizontal", mm);
}
bool ProductionAdapter::SetCropMarkRepeatVertical(double mm) {
  return SetDoubleValue("Edit/CropMark/RepeatVertical", mm);
}

int ProductionAdapter::GetGrommetMarkType() { return GetIntValue("Edit/GrommetMark/Type", 1); }
bool ProductionAdapter::SetGrommetMarkType(int type) { return SetIntValue("Edit/GrommetMark/Type", type); }

// Replaces whatever the array held with the three translated names, so their text changes with the
// language.
void ProductionAdapter::GetGrommetMarkTypeNames(wxArrayString& names) {
  names.Clear();
  for (const char* key : {"CIRCLE", "RING", "CROSSHAIR"}) names.Add(TranslateKey(key));
}

// No minimum is applied, unlike the crop mark length: a stored 0 is returned as 0, and 5 is used
// when nothing is stored.
double ProductionAdapter::GetGrommetMarkDiameter() { return GetDoubleValue("Edit/GrommetMark/Diameter", 5); }
bool ProductionAdapter::SetGrommetMarkDiameter(double mm) { return SetDoubleValue("Edit/GrommetMark/Diameter", mm); }
double ProductionAdapter::GetGrommetMarkLineThickness() {
  return GetDoubleValue("Edit/GrommetMark/LineThickness", 1);
}
bool ProductionAdapter::SetGrommetMarkLineThickness(double thickness) {
  return SetDoubleValue("Edit/GrommetMark/LineThickness", thickness);
}
double ProductionAdapter::GetGrommetMarkOffset() { return GetDoubleValue("Edit/GrommetMark/Offset", 0); }
bool ProductionAdapter::SetGrommetMarkOffset(double mm) { return SetDoubleValue("Edit/GrommetMark/Offset", mm); }
int ProductionAdapter::GetGrommetMarkOffsetType() { return GetIntValue("Edit/GrommetMark/OffsetType", 1); }
bool ProductionAdapter::SetGrommetMarkOffsetType(int type) {
  return SetIntValue("Edit/GrommetMark/OffsetType", type);
}

// The cast keeps the low eight bits, so stored components should lie between 0 and 255; a stored
// 300 would be read as 44.
void ProductionAdapter::GetGrommetMarkColor(unsigned char& red, unsigned char& green, unsigned char& blue) {
  red = static_cast<unsigned char>(GetIntValue("Edit/GrommetMark/Color/Red", 0));
  green = static_cast<unsigned char>(GetIntValue("Edit/GrommetMark/Color/Green", 0));
  blue = static_cast<unsigned char>(GetIntValue("Edit/GrommetMark/Color/Blue", 0));
}
// Black is written as three zeros here, not removed as for the crop marks. The getter returns the
// same color either way.
void ProductionAdapter::SetGrommetMarkColor(unsigned char red, unsigned char green, unsigned char blue) {
  SetIntValue("Edit/GrommetMark/Color/Red", red);
  SetIntValue("Edit/GrommetMark/Color/Green", green);
  SetIntValue("Edit/GrommetMark/Color/Blue", blue);
}

int ProductionAdapter::GetGrommetMarkPrintState() {
  return GetTruncatedState(GetTicketType(), GetTicketId(), "Edit/GrommetMark/PrintState", 0);
}
// Shares the rule of SetChangedState: false also when the state was already stored.
bool ProductionAdapter::SetGrommetMarkPrintState(int state) {
  return SetChangedState("Edit/GrommetMark/PrintState", state);
}

bool ProductionAdapter::GetGrommetMarkApplyToSheet() { return GetBoolValue("Edit/GrommetMark/ApplyToSheet", false); }
bool ProductionAdapter::SetGrommetMarkApplyToSheet(bool apply) {
  return SetBoolValue("Edit/GrommetMark/ApplyToSheet", apply);
}

// These keys start at "GrommetMark", without the "Edit/" used by the other grommet values and by
// the crop mark preset. An empty name and an id of -1 mean that no preset is stored.
void ProductionAdapter::GetGrommetMarkPreset(wxString& name, int& id) {
  name = GetStringValue("GrommetMark/PresetName", wxString());
  id = GetIntValue("GrommetMark/PresetId", -1);
}
