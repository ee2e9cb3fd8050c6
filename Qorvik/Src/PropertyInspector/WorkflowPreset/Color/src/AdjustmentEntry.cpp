/*
 * Turns typed adjustment text into a slider position by parsing it leniently, clamping it and
 * tidying the field.
 */
#include "AdjustmentEntry.h"

#include <wx/slider.h>
#include <wx/textctrl.h>

namespace color_entry {

// Parsing stops at the first character that is no digit, so "12a" gives 12 and "-" gives 0.
int LeadingInteger(const wxString& text) {
  size_t at = 0;
  bool negative = false;
  if (at < text.length() && (text[at] == '-' || text[at] == '+')) negative = text[at++] == '-';
  long value = 0;
  for (; at < text.length() && text[at] >= '0' && text[at] <= '9'; ++at) {
    value = value * 10 + (text[at] - '0');
    // Far beyond any range the callers clamp to; stops the sum from overflowing.
    if (value > 1000000) value = 1000000;
  }
  return static_cast<int>(negative ? -value : value);
}

void ApplyEntryRule(wxTextCtrl* field, wxSlider* slider) {
  const wxString typed = field->GetValue();
  int value = LeadingInteger(typed);
  if (value > 100) {
    value = 100;
    field->SetValue("100");
  } else if (value < -100) {
    value = -100;
    field->SetValue("-100");
  }
  // Typed "0-50" parses as 0, but without its first character it is "-50", so field and slider
  // both move to -50.
  if (typed.length() >= 4 && typed.StartsWith("0")) {
    const wxString rest = typed.Mid(1);
    const int shortened = LeadingInteger(rest);
    if (shortened >= -99 && shortened <= 100) {
      field->SetValue(rest);
      value = shortened;
    }
  }
  slider->SetValue(value);
}

// ChangeValue raises no text event, so the owner's text handler does not run.
void ZeroEmptyField(wxTextCtrl* field) {
  const wxString text = field->GetValue();
  if (text.empty() || text == "-") field->ChangeValue("0");
}

}  // namespace color_entry
