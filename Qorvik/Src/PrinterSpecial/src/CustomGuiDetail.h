#pragma once
// Small pieces the custom-GUI tab's source files share.
class wxSpinCtrlDbl;

namespace CustomGuiDetail {
// The current display unit's number format, and the step (in millimetres) in that unit.
void ApplyLengthSpinUnit(wxSpinCtrlDbl* spin, double stepMm);
}  // namespace CustomGuiDetail
