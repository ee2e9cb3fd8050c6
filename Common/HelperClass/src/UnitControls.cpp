/*
 * Converts a table of controls from the previous unit to the current one after a unit change. Each
 * entry is handled by its control type: text fields, the two kinds of spin control and labels. The
 * numbers shown are themselves the input, so the function should run once per unit change; a
 * second run would convert them again.
 */
#include "HelperClass/UnitControls.h"

#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "HelperClass/SpinCtrlUnits.h"
#include "HelperClass/UnitConverter.h"
#include "SpinControl/SpinCtrlDbl.h"

namespace {

wxString TextFormatForCurrentUnit(int32_t unit) {
  if (unit == UNIT_MM) return "%.1f";
  if (unit == UNIT_CM) return "%.2f";
  return "%.3f";
}

}  // namespace

void ConvertTextControlsToCurrentUnit(const UnitControlEntry* entries, size_t count) {
  if (!entries) return;
  const UnitConverter& converter = GetUnitConverter();
  const wxString textFormat = TextFormatForCurrentUnit(converter.GetUnit());
  // The index is unsigned, so the test comes before the decrement, and a count of 0 ends the loop
  // at once.
  for (size_t i = count; i-- > 0;) {
    wxWindow* control = entries[i].control;
    if (!control) continue;
    if (auto* text = wxDynamicCast(control, wxTextCtrl)) {
      double value = 0;
      // Text that is not a number, such as an empty field, is left alone. Going from mm to cm,
      // "25" becomes "2.50".
      if (text->GetValue().ToDouble(&value))
        text->SetValue(wxString::Format(textFormat, converter.ConvertFromPrevious(value)));
    } else if (auto* spin = wxDynamicCast(control, wxSpinCtrlDbl)) {
      // The value is read before the new range could clamp it.
      const double value = converter.ConvertFromPrevious(spin->GetValue());
      SetSpinCtrlFormatForUnit(spin, converter.GetUnit());
      spin->SetRange(converter.ConvertFromPrevious(spin->GetMin()), converter.ConvertFromPrevious(spin->GetMax()));
      spin->SetValue(value);
      if (entries[i].step != 0) spin->SetIncrement(entries[i].step);
    } else if (auto* spin = wxDynamicCast(control, wxSpinCtrl)) {
      // The value is read before the new range could clamp it.
      const double value = converter.ConvertFromPrevious(spin->GetValue());
      // Integer limits lose their fraction: 297 mm is about 11.69 inches, so the maximum becomes
      // 11.
      const int minimum = static_cast<int>(converter.ConvertFromPrevious(spin->GetMin()));
      const int maximum = static_cast<int>(converter.ConvertFromPrevious(spin->GetMax()));
      spin->SetRange(minimum, maximum);
      spin->SetValue(wxString::Format("%f", value));
    } else if (auto* label = wxDynamicCast(control, wxStaticText)) {
      // A label holding a number is converted like a text field; another label is taken to be a
      // unit caption and gets the current unit's name.
      double value = 0;
      if (label->GetLabel().ToDouble(&value))
        label->SetLabel(wxString::Format(textFormat, converter.ConvertFromPrevious(value)));
      else
        label->SetLabel(converter.GetUnitName());
    }
  }
}
