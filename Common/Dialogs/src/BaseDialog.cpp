#include "Dialogs/BaseDialog.h"

CBaseDialog::CBaseDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position,
                         const wxSize& size, long style, const wxString& name)
    : wxDialog(parent, id, title, position, size, style, name) {
  SetBackgroundColour(*wxWHITE);
  Centre(wxBOTH);
}

CBaseView::CBaseView(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style,
                     const wxString& name)
    : AUTLLabelledT<CBaseView, wxScrolledWindow>(parent, id, position, size, style, name) {
  SetLabel(name);
}
