#pragma once
// The base of the push buttons that draw themselves: the toolkit never lets a native button
// paint its own look, so these are plain controls that draw their item and send wxEVT_BUTTON
// on a click, Space or Enter, as a native button would. The keyboard's focus shows as a ring
// drawn over the item.
#include <wx/button.h>
#include <wx/control.h>

class CDrawnButton : public wxControl {
 public:
  CDrawnButton() = default;
  // wxTRANSPARENT_WINDOW in the style: the parent's background is used (no compositing here).
  CDrawnButton(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& position,
               const wxSize& size, long style, const wxValidator& validator = wxDefaultValidator,
               const wxString& name = wxASCII_STR(wxButtonNameStr));
  bool Create(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& position, const wxSize& size,
              long style, const wxValidator& validator = wxDefaultValidator,
              const wxString& name = wxASCII_STR(wxButtonNameStr));

  bool AcceptsFocus() const override { return true; }

 protected:
  // Paints the button into the item rectangle (the client area).
  virtual void DrawItem(wxDC& dc, const wxRect& item) = 0;
  // Sends the click, as the native button does.
  void SendClick();

 private:
  void OnPaint(wxPaintEvent& event);
  void OnLeftDown(wxMouseEvent& event);
  void OnLeftUp(wxMouseEvent& event);
  void OnKeyUp(wxKeyEvent& event);
  void OnFocus(wxFocusEvent& event);

  bool m_armed = false;

  wxDECLARE_ABSTRACT_CLASS(CDrawnButton);
  wxDECLARE_EVENT_TABLE();
};
