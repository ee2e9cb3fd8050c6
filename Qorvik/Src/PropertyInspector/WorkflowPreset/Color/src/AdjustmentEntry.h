#pragma once
// How a typed adjustment value reaches its slider, shared by the colour-adjustment section and
// its correction tabs. The caller keeps its own handlers quiet meanwhile: the rule rewrites the
// field with text events.
#include <wx/string.h>

class wxSlider;
class wxTextCtrl;

namespace color_entry {

// The integer at the start of the text: an optional sign, then decimal digits; 0 without digits.
int LeadingInteger(const wxString& text);
// Clamps the field's number to -100..100 (rewriting the field), drops a leading "0" of a text of
// four or more characters when what remains is a number from -99 to 100, and moves the slider
// to the number the field then stands for.
void ApplyEntryRule(wxTextCtrl* field, wxSlider* slider);
// A field left empty or holding only "-" shows "0"; slider and ticket keep their values.
void ZeroEmptyField(wxTextCtrl* field);

}  // namespace color_entry
