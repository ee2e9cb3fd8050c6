/*
 * Adapts floating-point spin controls to a length unit by setting their number format, step and
 * range. SetupSpinCtrlForCurrentUnit relies on the shared converter already holding the new unit
 * and the one before it.
 */
#include "HelperClass/SpinCtrlUnits.h"

#include "HelperClass/UnitConverter.h"
#include "SpinControl/SpinCtrlDbl.h"

void SetSpinCtrlFormatForUnit(wxSpinCtrlDbl* control, int32_t unit) {
  if (control) control->SetFormat(GetNumberFormatForUnit(unit));
}

// The step is scaled by a round factor, not converted exactly, so it stays a handy number. A step
// of 5 mm becomes 0.5 in centimetres, inches or points and 0.05 in metres or feet. A step of 0
// leaves the control as it is.
void SetSpinCtrlIncrementForUnit(wxSpinCtrlDbl* control, double stepMm, int32_t unit) {
  if (!control || stepMm == 0) return;
  switch (unit) {
    case UNIT_CM:
    case UNIT_INCH:
    case UNIT_POINT:
      control->SetIncrement(stepMm / 10);
      return;
    case UNIT_M:
    case UNIT_FOOT:
      control->SetIncrement(stepMm / 100);
      return;
    default:
      control->SetIncrement(stepMm);
  }
}

void SetupSpinCtrlForCurrentUnit(wxSpinCtrlDbl* control, double minimumMm, double maximumMm, bool smallStep) {
  if (!control) return;
  const UnitConverter& converter = GetUnitConverter();
  // The value has to be read before SetRange, which could clamp it. Going from mm to cm with 50 in
  // a range of 0 to 100, the new range is 0 to 10 and the new value 5; clamping first would lose
  // the 50.
  const double value = converter.ConvertFromPrevious(control->GetValue());
  control->SetRange(converter.ConvertToCurrent(minimumMm, UNIT_MM), converter.ConvertToCurrent(maximumMm, UNIT_MM));
  control->SetValue(value);
  SetSpinCtrlFormatForUnit(control, converter.GetUnit());
  if (smallStep) control->SetIncrement(0.1);
}
