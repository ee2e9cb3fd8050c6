#pragma once
// A person retyping a number field with the keyboard, through the X server: the click into the
// field's text gives it the focus, the keys reach it as keys. Window tests that link the
// toolkit's test support use it; the field must lie on the screen.
#include <algorithm>
#include <string>

#include <wx/scrolwin.h>
#include <wx/textctrl.h>

#include "RealInput.h"
#include "SpinControl/SpinCtrlDbl.h"
#include "UiTestSupport.h"

namespace vtwm {

// Scrolls the nearest scrolled window around the window until the window lies inside it, as a
// person scrolls to a field before clicking it.
inline void ScrollIntoView(wxWindow* window) {
  for (wxWindow* outer = window->GetParent(); outer != nullptr; outer = outer->GetParent()) {
    auto* const scrolled = dynamic_cast<wxScrollHelper*>(outer);
    int unitX = 0, unitY = 0;
    if (scrolled == nullptr) continue;
    scrolled->GetScrollPixelsPerUnit(&unitX, &unitY);
    if (unitY <= 0) continue;
    const wxPoint at = outer->ScreenToClient(window->GetScreenPosition());
    const int visible = outer->GetClientSize().y;
    if (at.y >= 0 && at.y + window->GetSize().y <= visible) return;
    const wxPoint content = scrolled->CalcUnscrolledPosition(at);
    scrolled->Scroll(-1, std::max(0, (content.y - visible / 3) / unitY));
    uitest::PumpPaints(window, 2);
    return;
  }
}

// Scrolls the field into view, clicks into it, clears it from its end and types the text; false when the click did
// not give the field the focus.
inline bool Retype(RealInput& input, wxSpinCtrlDbl* field, const std::string& typed) {
  ScrollIntoView(field);
  wxTextCtrl* const text = field->GetTextCtrl();
  const wxRect shown = text->GetScreenRect();
  input.Click(shown.x + shown.width / 2, shown.y + shown.height / 2);
  if (!uitest::PumpUntil([&] { return text->HasFocus(); })) return false;
  input.Press(Key::End);
  for (size_t n = text->GetValue().length(); n > 0; --n) input.Press(Key::BackSpace);
  input.Type(typed);
  uitest::Pump();
  return true;
}

// The field's text as shown.
inline std::string Shown(wxSpinCtrlDbl* field) { return field->GetTextCtrl()->GetValue().utf8_string(); }

}  // namespace vtwm
