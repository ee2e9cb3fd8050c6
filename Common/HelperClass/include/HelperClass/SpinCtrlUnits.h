#pragma once
// Double spin fields that show a length in the current display unit.
#include <cstdint>

class wxSpinCtrlDbl;

// Gives the field the number format of the unit; nothing for a null field.
void SetSpinCtrlFormatForUnit(wxSpinCtrlDbl* control, int32_t unit);
// The increment of a step given in millimetres, in the given unit: a tenth for cm, inch and
// point, a hundredth for metre and foot, the step itself otherwise. Nothing for a null field or a
// zero step.
void SetSpinCtrlIncrementForUnit(wxSpinCtrlDbl* control, double stepMm, int32_t unit);
// After a unit change: converts the field's value from the previous to the current unit, sets
// the range from the millimetre limits, re-applies the value, sets the unit's format and, when
// asked, the increment 0.1. Nothing for a null field.
void SetupSpinCtrlForCurrentUnit(wxSpinCtrlDbl* control, double minimumMm, double maximumMm, bool smallStep);
