#pragma once
// A radio button that can be cleared. GTK keeps one radio of a group checked and ignores
// clearing it; the description's radio groups are kept exclusive by the tab itself, which
// needs every button of a group to start unselected when the key names none of them.
#include <wx/control.h>

class CClearableRadioButton : public wxControl {
 public:
  CClearableRadioButton(wxWindow* parent, wxWindowID id, const wxString& label,
                        const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                        long style = 0, const wxValidator& validator = wxDefaultValidator,
                        const wxString& name = "radioButton");

  bool GetValue() const { return m_value; }
  // No event, as with the toolkit's radio buttons.
  void SetValue(bool value);

 protected:
  wxSize DoGetBestSize() const override;

 private:
  wxSize IndicatorSize() const;
  void OnPaint(wxPaintEvent& event);
  void OnLeftDown(wxMouseEvent& event);
  void OnKeyDown(wxKeyEvent& event);
  void OnFocus(wxFocusEvent& event);
  // Selects the button, as a click does, and reports it once when it was not selected.
  void Choose();

  bool m_value = false;

  wxDECLARE_EVENT_TABLE();
};
