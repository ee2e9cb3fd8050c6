#include "HelperClass/WindowHelpers.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dc.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/window.h>

namespace {

// The control library's drawn push buttons stand in for native buttons; found by class name,
// since that library builds on this one.
bool IsDrawnButton(wxWindow* child) {
  const wxClassInfo* const drawnButton = wxClassInfo::FindClass("CDrawnButton");
  return drawnButton && child->IsKindOf(drawnButton);
}

// Controls that draw their own background keep it.
bool KeepsItsBackground(wxWindow* child) {
  return wxDynamicCast(child, wxComboBox) || wxDynamicCast(child, wxTextCtrl) || wxDynamicCast(child, wxChoice) ||
         wxDynamicCast(child, wxButton) || IsDrawnButton(child);
}

}  // namespace

void SetChildrenBackgroundFromDC(wxDC& dc, wxWindow* window, int verticalOffset) {
  if (!window) return;
  wxSizer* sizer = window->GetSizer();
  if (!sizer) return;
  for (wxWindow* child : window->GetChildren()) {
    if (KeepsItsBackground(child)) continue;
    wxSizerItem* item = sizer->GetItem(child, true);
    if (!item) continue;
    const wxPoint at = item->GetPosition();
    wxColour colour;
    if (dc.GetPixel(at.x, at.y + verticalOffset, &colour)) child->SetBackgroundColour(colour);
  }
}
