#pragma once
// A radio button whose label is shortened at its end to fit its width; the full label then
// becomes its tool tip.
#include <wx/radiobut.h>

class CEllipsizedRadioButton : public wxRadioButton {
 public:
  CEllipsizedRadioButton(wxWindow* parent, wxWindowID id, const wxString& label,
                         const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                         long style = 0, const wxValidator& validator = wxDefaultValidator,
                         const wxString& name = wxASCII_STR(wxRadioButtonNameStr));

  void SetLabel(const wxString& label) override;
  // The label as it fits the control's width.
  wxString Ellipsize(const wxString& label) const;
};
