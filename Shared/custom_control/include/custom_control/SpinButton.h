#pragma once
// A spin button of our own: two drawn arrows (ids 2001 up, 2002 down; with wxSP_HORIZONTAL
// right and left) that step a value in a range, with wrap-around and vetoable scroll events.
#include <wx/spinbutt.h>

class CSpinButton : public wxSpinButtonBase {
 public:
  CSpinButton() = default;
  CSpinButton(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& position = wxDefaultPosition,
              const wxSize& size = wxDefaultSize, long style = wxSP_VERTICAL, const wxString& name = "CSpinButton");
  bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& position = wxDefaultPosition,
              const wxSize& size = wxDefaultSize, long style = wxSP_VERTICAL, const wxString& name = "CSpinButton");

  int GetValue() const override;
  void SetValue(int value) override { m_value = value; }
  void SetRange(int minimum, int maximum) override;
  bool AcceptsFocus() const override { return false; }
  bool Enable(bool enable = true) override;

  // +1 for the up arrow (2001), -1 for the down arrow (2002), else nothing.
  virtual void ArrowStep(int id);
  virtual void Step(int delta);

 protected:
  wxSize DoGetBestSize() const override { return HasFlag(wxSP_HORIZONTAL) ? wxSize(24, 16) : wxSize(16, 24); }

 private:
  void OnArrow(wxCommandEvent& event) { ArrowStep(event.GetId()); }
  void OnSize(wxSizeEvent& event);
  bool SendSpinEvent(wxEventType type);

  int m_value = 0;
  wxWindow* m_up = nullptr;
  wxWindow* m_down = nullptr;

  wxDECLARE_DYNAMIC_CLASS(CSpinButton);
  wxDECLARE_EVENT_TABLE();
};
