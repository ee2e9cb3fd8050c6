#include "CustomControl/EllipsizedRadioButton.h"

#include <wx/dcclient.h>
#include <wx/dcscreen.h>

#include "HelperClass/UiResources.h"

namespace {

// The end-ellipsis style bit every such radio button carries.
constexpr long kEndEllipsis = 0x10;

}  // namespace

CEllipsizedRadioButton::CEllipsizedRadioButton(wxWindow* parent, wxWindowID id, const wxString& label,
                                               const wxPoint& position, const wxSize& size, long style,
                                               const wxValidator& validator, const wxString& name)
    : wxRadioButton(parent, id, label, position, size, style | kEndEllipsis, validator, name) {}

wxString CEllipsizedRadioButton::Ellipsize(const wxString& label) const {
  const int width = GetSize().x;
  if (width <= 1) return label;
  wxScreenDC screen;
  screen.SetFont(GetDefaultGuiFont());
  const int indicator = screen.GetCharHeight();
  wxClientDC dc(const_cast<CEllipsizedRadioButton*>(this));
  dc.SetFont(GetFont());
  // The group and single bits share their values with the start and middle modes of labels;
  // a radio button is always shortened at its end.
  return wxControl::Ellipsize(label, dc, wxELLIPSIZE_END, width - indicator, wxELLIPSIZE_FLAGS_DEFAULT);
}

void CEllipsizedRadioButton::SetLabel(const wxString& label) {
  wxRadioButton::SetLabel(label);
  const wxString shown = Ellipsize(label);
  if (shown == label) return;
  SetToolTip(label);
  wxRadioButton::SetLabel(shown);
}
