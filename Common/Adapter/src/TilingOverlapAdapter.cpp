/*
 * Exposes the tiling settings for overlap, glue area and overlap marks as typed getters and
 * setters. The constructor binds the object to one system ticket, and the methods then read or
 * write a fixed key path there, keeping no copy of a value themselves. Getters pass a default
 * along with the key, so the defaults for these settings are set here. A key path must be spelled
 * the same in a getter and its setter, or a stored value won't be found again.
 */
#include "Adapter/TilingOverlapAdapter.h"

#include <Localization/TranslationDictionary.h>

#include "Adapter/TicketTypes.h"

namespace {

// Shared by GetMarkColor and SetMarkColor, so both sides use the same three paths.
constexpr const char* kRed = "Edit/Tiling/OverlappingMarks/Color/Red";
constexpr const char* kGreen = "Edit/Tiling/OverlappingMarks/Color/Green";
constexpr const char* kBlue = "Edit/Tiling/OverlappingMarks/Color/Blue";

}  // namespace

// Has to run before any getter or setter, as those name only a key and rely on the ticket chosen
// here.
TilingOverlapAdapter::TilingOverlapAdapter() { SetTicket(TT_SYSTEM, 0); }

double TilingOverlapAdapter::GetOverlapLeft() { return GetDoubleValue("Edit/Tiling/OverlapLeftMM", 0.0); }
bool TilingOverlapAdapter::SetOverlapLeft(const double& mm) { return SetDoubleValue("Edit/Tiling/OverlapLeftMM", mm); }
double TilingOverlapAdapter::GetOverlapRight() { return GetDoubleValue("Edit/Tiling/OverlapRightMM", 0.0); }
bool TilingOverlapAdapter::SetOverlapRight(const double& mm) {
  return SetDoubleValue("Edit/Tiling/OverlapRightMM", mm);
}
double TilingOverlapAdapter::GetOverlapTop() { return GetDoubleValue("Edit/Tiling/OverlapTopMM", 0.0); }
bool TilingOverlapAdapter::SetOverlapTop(const double& mm) { return SetDoubleValue("Edit/Tiling/OverlapTopMM", mm); }
double TilingOverlapAdapter::GetOverlapBottom() { return GetDoubleValue("Edit/Tiling/OverlapBottomMM", 0.0); }
bool TilingOverlapAdapter::SetOverlapBottom(const double& mm) {
  return SetDoubleValue("Edit/Tiling/OverlapBottomMM", mm);
}
// The server spells this key with a small l.
int TilingOverlapAdapter::GetOverlapLinked() { return GetIntValue("Edit/Tiling/Overlaplink", 0); }
// Stores just the flag; none of the four overlap values is changed by it.
bool TilingOverlapAdapter::SetOverlapLinked(const int& linked) {
  return SetIntValue("Edit/Tiling/Overlaplink", linked);
}

double TilingOverlapAdapter::GetGlueLeft() { return GetDoubleValue("Edit/Tiling/GlueLeftMM", 0.0); }
bool TilingOverlapAdapter::SetGlueLeft(const double& mm) { return SetDoubleValue("Edit/Tiling/GlueLeftMM", mm); }
double TilingOverlapAdapter::GetGlueRight() { return GetDoubleValue("Edit/Tiling/GlueRightMM", 0.0); }
bool TilingOverlapAdapter::SetGlueRight(const double& mm) { return SetDoubleValue("Edit/Tiling/GlueRightMM", mm); }
double TilingOverlapAdapter::GetGlueTop() { return GetDoubleValue("Edit/Tiling/GlueTopMM", 0.0); }
bool TilingOverlapAdapter::SetGlueTop(const double& mm) { return SetDoubleValue("Edit/Tiling/GlueTopMM", mm); }
double TilingOverlapAdapter::GetGlueBottom() { return GetDoubleValue("Edit/Tiling/GlueBottomMM", 0.0); }
bool TilingOverlapAdapter::SetGlueBottom(const double& mm) { return SetDoubleValue("Edit/Tiling/GlueBottomMM", mm); }
int TilingOverlapAdapter::GetGlueLinked() { return GetIntValue("Edit/Tiling/GlueLink", 0); }
// As with the overlap link, the four glue values stay as they are.
bool TilingOverlapAdapter::SetGlueLinked(const int& linked) { return SetIntValue("Edit/Tiling/GlueLink", linked); }
int TilingOverlapAdapter::GetGluePrintMode() { return GetIntValue("Edit/Tiling/GluePrintMode", 0); }
bool TilingOverlapAdapter::SetGluePrintMode(const int& mode) {
  return SetIntValue("Edit/Tiling/GluePrintMode", mode);
}
int TilingOverlapAdapter::GetRotate180() { return GetIntValue("Edit/Tiling/Rotate180", 0); }

int TilingOverlapAdapter::GetMarkType() { return GetIntValue("Edit/Tiling/OverlappingMarks/Type", 0); }
bool TilingOverlapAdapter::SetMarkType(const int& type) {
  return SetIntValue("Edit/Tiling/OverlappingMarks/Type", type);
}
double TilingOverlapAdapter::GetMarkOffset() { return GetDoubleValue("Edit/Tiling/OverlappingMarks/Offset", 5.0); }
bool TilingOverlapAdapter::SetMarkOffset(const int& mm) {
  return SetIntValue("Edit/Tiling/OverlappingMarks/Offset", mm);
}
double TilingOverlapAdapter::GetMarkLength() { return GetDoubleValue("Edit/Tiling/OverlappingMarks/Length", 5.0); }
bool TilingOverlapAdapter::SetMarkLength(const double& mm) {
  return SetDoubleValue("Edit/Tiling/OverlappingMarks/Length", mm);
}
// The number has no fixed unit in its key, unlike the overlap and glue keys ending in MM; the unit
// is a separate setting, so read it together with GetMarkWidthUnit.
double TilingOverlapAdapter::GetMarkWidth() { return GetDoubleValue("Edit/Tiling/OverlappingMarks/Width", 0.5); }
bool TilingOverlapAdapter::SetMarkWidth(const double& width) {
  return SetDoubleValue("Edit/Tiling/OverlappingMarks/Width", width);
}
// The default of -1 lets a caller tell a unit that was never stored from a stored 0.
int TilingOverlapAdapter::GetMarkWidthUnit() { return GetIntValue("Edit/Tiling/OverlappingMarks/WidthUnit", -1); }
bool TilingOverlapAdapter::SetMarkWidthUnit(const int& unit) {
  return SetIntValue("Edit/Tiling/OverlappingMarks/WidthUnit", unit);
}

// Returns three elements in the order red, green, blue. A component without a stored value becomes
// 0, so a colour that was never set reads as 0, 0, 0.
std::vector<int> TilingOverlapAdapter::GetMarkColor() {
  return {GetIntValue(kRed, 0), GetIntValue(kGreen, 0), GetIntValue(kBlue, 0)};
}
// Stores the colour as three separate integers. The unsigned char parameters keep each one within
// 0 to 255; orange, for example, is written as 255, 128 and 0.
void TilingOverlapAdapter::SetMarkColor(const unsigned char& red, const unsigned char& green,
                                        const unsigned char& blue) {
  SetIntValue(kRed, red);
  SetIntValue(kGreen, green);
  SetIntValue(kBlue, blue);
}

// The order is fixed: index 0 is the translation of kmm and index 3 that of kPoint. Reordering the
// keys changes which name a caller finds at an index. The names are looked up on each call and not
// cached.
wxArrayString TilingOverlapAdapter::GetUnitNames() {
  wxArrayString names;
  for (const char* key : {"kmm", "kcm", "kInch", "kPoint"}) names.Add(TranslateKey(key));
  return names;
}
