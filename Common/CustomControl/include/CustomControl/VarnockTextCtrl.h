#pragma once
// Text fields of the panels: one that tells its parent when focus leaves with a changed text,
// and a search field with a hint while it is empty and unfocused.
#include <wx/textctrl.h>

// Posted to the parent (id of the control) when focus leaves with a text other than at focus gain.
wxDECLARE_EVENT(wxEVT_VARNOCKTEXT_CHANGED, wxCommandEvent);

class VarnockTextCtrl : public wxTextCtrl {
 public:
  VarnockTextCtrl() = default;
  VarnockTextCtrl(wxWindow* parent, wxWindowID id, const wxString& value = wxEmptyString,
                  const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0,
                  const wxValidator& validator = wxDefaultValidator,
                  const wxString& name = wxASCII_STR(wxTextCtrlNameStr))
      : wxTextCtrl(parent, id, value, position, size, style, validator, name) {}

 private:
  void OnSetFocus(wxFocusEvent& event);
  void OnKillFocus(wxFocusEvent& event);

  wxString m_textAtFocus;

  wxDECLARE_EVENT_TABLE();
};

class VarnockSearchTextCtrl : public wxTextCtrl {
 public:
  VarnockSearchTextCtrl(wxWindow* parent, wxWindowID id, const wxString& value = wxEmptyString,
                        const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                        long style = 0, const wxValidator& validator = wxDefaultValidator,
                        const wxString& name = wxASCII_STR(wxTextCtrlNameStr));

  const wxString& GetSearchHint() const { return m_hint; }
  // The hint shows while the field is empty and does not have the focus.
  bool ShowsHint() const { return IsEmpty() && !m_focused; }

 private:
  void OnSetFocus(wxFocusEvent& event);
  void OnKillFocus(wxFocusEvent& event);

  wxString m_hint;
  bool m_focused = false;

  wxDECLARE_EVENT_TABLE();
};
