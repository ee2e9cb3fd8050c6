// The production adapter's nesting settings.
#include "Adapter/ProductionAdapter.h"
#include "Adapter/TicketTypes.h"

namespace {

// Value written to the ReArrange key by RequestNestingReArrange.
constexpr int kReArrange = 2;

}  // namespace

// Read as a flag but written as a number by the setter; every value other than 0 reads back as
// true.
bool ProductionAdapter::IsAutomaticNesting() { return GetBoolValue("Workflow/AutomaticNesting", false); }
bool ProductionAdapter::SetAutomaticNesting(int automatic) { return SetIntValue("Workflow/AutomaticNesting", automatic); }
bool ProductionAdapter::GetNestingTimerMode() { return GetBoolValue("Nesting/TimerMode", false); }
bool ProductionAdapter::SetNestingTimerMode(bool timer) { return SetBoolValue("Nesting/TimerMode", timer); }

wxString ProductionAdapter::GetNestingTimeoutText() {
  // The value is stored in seconds and shown in whole minutes, the rest being cut off: 600 gives
  // "10" and 150 gives "2".
  return wxString::Format("%d", GetIntValue("Nesting/Timeout", 5) / 60);
}
// Takes minutes and stores seconds, so 10 becomes 600; the factor must match the division in
// GetNestingTimeoutText.
bool ProductionAdapter::SetNestingTimeout(int minutes) { return SetIntValue("Nesting/Timeout", minutes * 60); }

int ProductionAdapter::GetNestingFillMode() { return GetIntValue("Nesting/FillMode", 0); }
bool ProductionAdapter::SetNestingFillMode(int mode) { return SetIntValue("Nesting/FillMode", mode); }
// After the removal GetNestingFillMode returns its default 0, because a pending removal hides the
// value held by the server.
bool ProductionAdapter::RemoveNestingFillMode() { return RemoveValue("Nesting/FillMode"); }

// The level is a whole number and is returned as text for display, without a percent sign; 80
// applies as long as nothing is stored. The line level below works the same way under its own key.
wxString ProductionAdapter::GetNestingAreaLevelText() {
  return wxString::Format("%d", GetIntValue("Nesting/AreaLevel", 80));
}
bool ProductionAdapter::SetNestingAreaLevel(int percent) { return SetIntValue("Nesting/AreaLevel", percent); }
wxString ProductionAdapter::GetNestingLineLevelText() {
  return wxString::Format("%d", GetIntValue("Nesting/LineLevel", 80));
}
bool ProductionAdapter::SetNestingLineLevel(int percent) { return SetIntValue("Nesting/LineLevel", percent); }

// The four outer gaps default to 0, while the horizontal and vertical gaps default to 5. Getter
// and setter must name the same key, and the values are millimetres.
double ProductionAdapter::GetNestingGapLeft() { return GetDoubleValue("Nesting/GapLeft", 0); }
double ProductionAdapter::GetNestingGapRight() { return GetDoubleValue("Nesting/GapRight", 0); }
double ProductionAdapter::GetNestingGapTop() { return GetDoubleValue("Nesting/GapTop", 0); }
double ProductionAdapter::GetNestingGapBottom() { return GetDoubleValue("Nesting/GapBottom", 0); }
double ProductionAdapter::GetNestingGapHorizontal() { return GetDoubleValue("Nesting/GapHorizontal", 5); }
double ProductionAdapter::GetNestingGapVertical() { return GetDoubleValue("Nesting/GapVertical", 5); }
bool ProductionAdapter::SetNestingGapLeft(double mm) { return SetDoubleValue("Nesting/GapLeft", mm); }
bool ProductionAdapter::SetNestingGapRight(double mm) { return SetDoubleValue("Nesting/GapRight", mm); }
bool ProductionAdapter::SetNestingGapTop(double mm) { return SetDoubleValue("Nesting/GapTop", mm); }
bool ProductionAdapter::SetNestingGapBottom(double mm) { return SetDoubleValue("Nesting/GapBottom", mm); }
bool ProductionAdapter::SetNestingGapHorizontal(double mm) { return SetDoubleValue("Nesting/GapHorizontal", mm); }
bool ProductionAdapter::SetNestingGapVertical(double mm) { return SetDoubleValue("Nesting/GapVertical", mm); }

// Mode 1 makes the paper size methods use the nesting sheet's width and height, and makes
// IsRollPaperSelected ignore the tray. Other modes leave the sheet sizes unused there.
int ProductionAdapter::GetNestingSheetMode() { return GetIntValue("Nesting/Sheet/Mode", 0); }
// The defaults 594 and 841 equal the A1 fallback of the paper size methods, so an unset nesting
// sheet and a missing medium give the same size. Change them together.
double ProductionAdapter::GetNestingSheetWidth() { return GetDoubleValue("Nesting/Sheet/WidthMM", 594); }
double ProductionAdapter::GetNestingSheetHeight() { return GetDoubleValue("Nesting/Sheet/HeightMM", 841); }

int ProductionAdapter::GetNestingPositioningMethod() { return GetIntValue("Nesting/PositioningMethod", 0); }
bool ProductionAdapter::SetNestingPositioningMethod(int method) {
  return SetIntValue("Nesting/PositioningMethod", method);
}
// Like automatic nesting, the flag is written as a number and read as not 0.
bool ProductionAdapter::IsNestingRotationAllowed() { return GetBoolValue("Nesting/AllowRotation", false); }
bool ProductionAdapter::SetNestingAllowRotation(int allow) { return SetIntValue("Nesting/AllowRotation", allow); }
int ProductionAdapter::GetNestingRotationMode() { return GetIntValue("Nesting/Transform/Rotation1/Mode", 0); }
bool ProductionAdapter::SetNestingRotationMode(int mode) {
  return SetIntValue("Nesting/Transform/Rotation1/Mode", mode);
}

int ProductionAdapter::IsNestingTransformActive() { return GetIntValue("Nesting/Transform/Active", 0); }
// One switch drives three keys: with active 1, scaling mode and the keep-proportions flag become 1
// as well, and 0 resets all three. Writing only the first key would leave the scale settings out
// of step. The return value is that of the last write.
bool ProductionAdapter::SetNestingTransformActive(int active) {
  SetIntValue("Nesting/Transform/Active", active);
  SetIntValue("Nesting/Transform/Scale1/Mode", active);
  return SetIntValue("Nesting/Transform/Scale1/KeepProp", active);
}

// A scale that was never set comes back as 0 by 0, so callers must be ready for zero.
void ProductionAdapter::GetNestingScale(double& width, double& height) {
  width = GetDoubleValue("Nesting/Transform/Scale1/width", 0);
  height = GetDoubleValue("Nesting/Transform/Scale1/height", 0);
}
bool ProductionAdapter::SetNestingScale(double width, double height) {
  // Width and height are two separate entries; the result reports the height's write.
  SetDoubleValue("Nesting/Transform/Scale1/width", width);
  return SetDoubleValue("Nesting/Transform/Scale1/height", height);
}

// Both directions share one number under a single key, and each getter takes its part out of it. A
// missing entry is passed on as -1.
int ProductionAdapter::GetNestingAlignmentHorizontal() {
  return GetAlignmentHorizontalPart(GetIntValue("Input/Nesting/Alignment", -1));
}
int ProductionAdapter::GetNestingAlignmentVertical() {
  return GetAlignmentVerticalPart(GetIntValue("Input/Nesting/Alignment", -1));
}
bool ProductionAdapter::SetNestingAlignmentHorizontal(int horizontal) {
  // The other direction is read back and packed in again, since writing the horizontal part alone
  // would overwrite the vertical one. Reads see pending writes first, so setting both directions
  // one after the other keeps both.
  return SetIntValue("Input/Nesting/Alignment", PackAlignment(horizontal, GetNestingAlignmentVertical()));
}
bool ProductionAdapter::SetNestingAlignmentVertical(int vertical) {
  return SetIntValue("Input/Nesting/Alignment", PackAlignment(GetNestingAlignmentHorizontal(), vertical));
}

bool ProductionAdapter::RequestNestingReArrange() {
  const int parent = GetParentID();
  // A child job hands the request to its parent, as the parent's nesting is to be arranged again;
  // a ticket without a parent takes the request itself. With parent 12, a request made on child 15
  // is written to job 12.
  if (parent == -1) return SetIntValue("Nesting/Process/ReArrange", kReArrange);
  return SetIntValue(TT_JOB, parent, "Nesting/Process/ReArrange", kReArrange, -1);
}
