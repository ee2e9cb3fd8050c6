#pragma once
// A general drawn button with up to five state images, a label and optional toggle, drop-down
// and split-arrow behaviour; and three small window classes registered beside it.
#include <wx/bitmap.h>
#include <wx/notebook.h>
#include <wx/window.h>

class wxMenu;

// Fixed event numbers, so every source that uses them agrees.
const wxEventType EVT_MULTIBUTTON_TOGGLE = wxEVT_FIRST + 5401;
const wxEventType EVT_MULTIBUTTON_DROPDOWN = wxEVT_FIRST + 5402;
const wxEventType EVT_MULTIBUTTON_ARROW = wxEVT_FIRST + 5403;
const wxEventType EVT_MULTIBUTTON_RESERVED = wxEVT_FIRST + 5404;

// Button style bits (separate from the window style).
enum MultiButtonStyle : int {
  kMultiPushedLook = 0x0010,
  kMultiHover = 0x0400,
  kMultiPressedImage = 0x0800,
  kMultiToggle = 0x1000,
  kMultiSplit = 0x2000,
  kMultiDropDown = 0x4000,
  kMultiInert = 0x8000,
};

struct MultiButtonImages {
  const wxBitmap* normal = nullptr;
  const wxBitmap* disabled = nullptr;
  const wxBitmap* hover = nullptr;
  const wxBitmap* pressed = nullptr;
  const wxBitmap* toggled = nullptr;
};

class VarnockMultiButton : public wxWindow {
 public:
  VarnockMultiButton() = default;
  VarnockMultiButton(wxWindow* parent, wxWindowID id, const wxString& label, int buttonStyle,
                     const MultiButtonImages& images, const wxBitmap& arrow = wxNullBitmap,
                     const wxBitmap& disabledArrow = wxNullBitmap, const wxPoint& position = wxDefaultPosition,
                     const wxSize& size = wxDefaultSize, int margin = 2, int labelBottomMargin = 0);

  wxString GetLabel() const override { return m_label; }
  void SetLabel(const wxString& label) override;
  bool Enable(bool enable = true) override;
  bool HasFocus() const override { return m_hovering; }
  void SetDropped(bool dropped);
  void SetArrowPressed(bool pressed);
  void RefreshInParent();

  bool IsHovering() const { return m_hovering; }
  bool IsToggled() const { return m_toggled; }
  bool IsDropped() const { return m_dropped; }
  bool IsArrowPressed() const { return m_arrowPressed; }
  bool IsPressed() const { return m_pressed; }

  void DrawImage(wxDC& dc);
  void DrawLabel(wxDC& dc);
  void OnMouse(wxMouseEvent& event);

 protected:
  bool IsPointerInside(wxPoint at) const;
  bool IsInArrowArea(wxPoint at) const;

 private:
  struct Notices;
  void OnPaint(wxPaintEvent& event);
  void OnEraseBackground(wxEraseEvent&) {}
  void OnLeftPress(wxPoint at, Notices& notices);
  void OnLeftRelease(wxPoint at, Notices& notices);
  void Send(const Notices& notices);
  void Capture();
  void Release();
  const wxBitmap& CurrentImage() const;
  int ArrowWidth() const { return m_arrow.IsOk() ? m_arrow.GetWidth() : 0; }

  int m_buttonStyle = 0;
  wxString m_label;
  int m_margin = 2;
  int m_labelBottomMargin = 0;
  MultiButtonImages m_images;
  wxBitmap m_arrow;
  wxBitmap m_disabledArrow;
  bool m_hovering = false;
  bool m_clicked = false;
  bool m_toggled = false;
  bool m_dropped = false;
  bool m_arrowPressed = false;
  bool m_pressed = false;

  wxDECLARE_DYNAMIC_CLASS(VarnockMultiButton);
  wxDECLARE_EVENT_TABLE();
};

// A multi-button that drops its menu down below itself.
class VarnockMenuMultiButton : public VarnockMultiButton {
 public:
  using VarnockMultiButton::VarnockMultiButton;
  void SetMenu(wxMenu* menu) { m_menu = menu; }

 private:
  void OnDropDown(wxCommandEvent& event);

  wxMenu* m_menu = nullptr;  // not owned

  wxDECLARE_EVENT_TABLE();
};

// A notebook that shows the tool tip of the page whose tab is under the pointer.
class VarnockToolTipNotebook : public wxNotebook {
 public:
  using wxNotebook::wxNotebook;

 private:
  void OnMotion(wxMouseEvent& event);

  wxDECLARE_EVENT_TABLE();
};

// A bar filled to value / maximum with the percentage written on it.
class VarnockPercentBar : public wxWindow {
 public:
  VarnockPercentBar(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                    const wxSize& size = wxDefaultSize);
  void SetValue(int value);
  void SetMaximum(int maximum);

 private:
  void OnPaint(wxPaintEvent& event);

  int m_value = 0;
  int m_maximum = 100;

  wxDECLARE_EVENT_TABLE();
};
