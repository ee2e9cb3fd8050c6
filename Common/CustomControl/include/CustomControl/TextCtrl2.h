#pragma once
// The text cell of a filter row: a borderless field with a toggle button at its right.
#include <wx/panel.h>

class CNToggleButton;
class wxTextCtrl;

class CTextCtrl2 : public wxPanel {
 public:
  CTextCtrl2() = default;
  bool Create(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
              const wxSize& size = wxDefaultSize);

  wxTextCtrl* GetTextCtrl() const { return m_text; }
  CNToggleButton* GetToggleButton() const { return m_toggle; }

 private:
  void OnSize(wxSizeEvent& event);

  wxTextCtrl* m_text = nullptr;
  CNToggleButton* m_toggle = nullptr;

  wxDECLARE_DYNAMIC_CLASS(CTextCtrl2);
  wxDECLARE_EVENT_TABLE();
};
