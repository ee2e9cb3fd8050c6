/*
 * Painting arrives at DrawItem, which CButton forwards to its virtual Draw, so CButton_Toggle
 * changes its look by overriding Draw alone. Code that holds a CButton can ask for or set the
 * toggle state without knowing the kind, because the plain button answers false and ignores the
 * change. CImageButton is no CButton: it overrides DrawItem directly and has neither border flags
 * nor hover callback.
 */
#pragma once
// Image buttons with per-state colours: CButton draws optional border lines, CButton_Toggle
// keeps an on/off state, CImageButton paints in the window's background colour.
#include <functional>

#include "CustomControl/ImageStateButton.h"
#include "custom_control/Automation.h"

// Border lines of a CButton.
enum ButtonBorderSides : int {
  // Each side has its own hex digit, so sides combine with |: left and top give 0x0101, all four
  // 0x1111.
  kBorderLeft = 0x0001,
  kBorderRight = 0x0010,
  kBorderTop = 0x0100,
  kBorderBottom = 0x1000,
  kBorderAll = 0x1111,
};

class CButton : public AUTLButtonT<CButton, CImageStateButton> {
 public:
  CButton(wxWindow* parent, wxWindowID id, const wxBitmap& normal, const wxBitmap& highlight,
          const wxBitmap& disabled, const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
          const wxString& label = wxEmptyString, int borderFlags = 0);

  bool Enable(bool enable = true) override;

  virtual void Draw(wxDC& dc);
  virtual void SetToggled(bool) {}
  virtual bool IsToggled() const { return false; }

  // Gets true on entering and false on leaving. Whatever it captures must stay valid while it is
  // set.
  std::function<void(bool)> HoverCallback;

 protected:
  void DrawItem(wxDC& dc, const wxRect&) override { Draw(dc); }
  void OnHover(bool entered) override {
    // Calling an empty std::function throws, so this test is what makes the callback optional.
    if (HoverCallback) HoverCallback(entered);
  }

 private:
  int m_borderFlags;
};

class CButton_Toggle : public CButton {
 public:
  CButton_Toggle(wxWindow* parent, wxWindowID id, const wxBitmap& normal, const wxBitmap& highlight,
                 const wxBitmap& disabled, const wxPoint& position = wxDefaultPosition,
                 const wxSize& size = wxDefaultSize, const wxString& label = wxEmptyString);

  void Draw(wxDC& dc) override;
  void SetToggled(bool toggled) override;
  bool IsToggled() const override { return m_toggled; }

 private:
  void OnClick(wxCommandEvent& event);

  bool m_toggled = false;

  wxDECLARE_EVENT_TABLE();
};

class CImageButton : public AUTLButtonT<CImageButton, CImageStateButton> {
 public:
  CImageButton(wxWindow* parent, wxWindowID id, const wxBitmap& normal, const wxBitmap& highlight,
               const wxBitmap& disabled, const wxPoint& position = wxDefaultPosition,
               const wxSize& size = wxDefaultSize, const wxString& label = wxEmptyString);

  bool Enable(bool enable = true) override;

 protected:
  void DrawItem(wxDC& dc, const wxRect& item) override;
};
