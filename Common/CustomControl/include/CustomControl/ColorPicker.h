#pragma once
// A colour swatch that opens the colour dialog and tells its parent when the colour changed.
#include <wx/panel.h>

class wxColourDialog;

wxDECLARE_EVENT(EVT_VARNOCK_COLOR_CHANGED, wxCommandEvent);

class CVarnockColorPicker : public wxPanel {
 public:
  CVarnockColorPicker(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                      const wxSize& size = wxDefaultSize, const wxString& name = wxASCII_STR(wxPanelNameStr));

  wxColour GetColour() const { return m_colour; }
  // Stores and repaints; no event.
  void SetColour(const wxColour& colour);
  bool IsPressed() const { return m_pressed; }

  void PaintSwatch(wxDC& dc);
  // Lets the user choose; posts EVT_VARNOCK_COLOR_CHANGED to the parent when the colour changed.
  void OpenDialog();
  // The colour dialog's answer, the current colour when cancelled.
  wxColour ChooseColour(const wxColour& current);

 private:
  // Repaints at once (a client DC draws nothing on this toolkit).
  void PaintNow();
  void SetPressed(bool pressed);
  void OnPaint(wxPaintEvent& event);
  void OnLeftDown(wxMouseEvent& event);
  void OnSetFocus(wxFocusEvent& event);
  void OnLeftUp(wxMouseEvent& event);
  void OnKeyUp(wxKeyEvent& event);
  void OnLeaveWindow(wxMouseEvent& event);
  void OnKillFocus(wxFocusEvent& event);

  wxColour m_colour{*wxBLACK};
  bool m_pressed = false;
  wxColourDialog* m_dialog = nullptr;  // a child window, made on first use

  wxDECLARE_EVENT_TABLE();
};
