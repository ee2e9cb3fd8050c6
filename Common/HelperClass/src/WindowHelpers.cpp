#include "HelperClass/WindowHelpers.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dc.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/window.h>

namespace {

// The control libraries' drawn push buttons and number fields are found by class name, since
// those libraries build on this one.
bool IsKindOfNamed(wxWindow* child, const wxChar* className) {
  const wxClassInfo* const info = wxClassInfo::FindClass(className);
  return info && child->IsKindOf(info);
}

// Controls that draw their own background keep it.
bool KeepsItsBackground(wxWindow* child) {
  return wxDynamicCast(child, wxComboBox) || wxDynamicCast(child, wxTextCtrl) || wxDynamicCast(child, wxChoice) ||
         wxDynamicCast(child, wxButton) || IsKindOfNamed(child, wxT("CDrawnButton")) ||
         IsKindOfNamed(child, wxT("wxSpinCtrlDbl"));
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
