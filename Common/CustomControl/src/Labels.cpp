#include "CustomControl/Labels.h"

wxBEGIN_EVENT_TABLE(CLabel, wxWindow)
wxEND_EVENT_TABLE()

CLabel::CLabel(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& position, const wxSize& size,
               long style, const wxString& name)
    : wxStaticText(parent, id, label, position, size, style, name) {}

CLabelWithEllipsis::CLabelWithEllipsis(wxWindow* parent, wxWindowID id, const wxString& label,
                                       const wxPoint& position, const wxSize& size, long style, const wxString& name)
    : CLabel(parent, id, label, position, size, style | wxST_ELLIPSIZE_END, name) {
  SetToolTip(label);
}

// The toolkit's label takes the size of a new text; placed by hand, the label keeps its own
// and shortens the text, as a sizer would keep it.
void CLabelWithEllipsis::SetLabel(const wxString& label) {
  const wxSize kept = GetSize();
  const bool placed = GetContainingSizer() == nullptr;
  CLabel::SetLabel(label);
  if (placed) SetSize(kept);
  SetToolTip(label);
}

// The transparent-window bit needs compositing, which the toolkit may not have: the label
// draws over its parent's background anyway.
CTransparentLabel::CTransparentLabel(wxWindow* parent, wxWindowID id, const wxString& label,
                                     const wxPoint& position, const wxSize& size, long style, const wxString& name)
    : CLabel(parent, id, label, position, size, style, name) {}

CTransparentStaticText::CTransparentStaticText(wxWindow* parent, wxWindowID id, const wxString& label,
                                               const wxPoint& position, const wxSize& size, long style,
                                               const wxString& name)
    : CTransparentLabel(parent, id, label, position, size, style, name) {}
