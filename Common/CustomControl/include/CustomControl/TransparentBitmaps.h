/*
 * Declares a button and a static picture that each hold a wxBitmap member to draw from, and a
 * panel that catches button clicks. The button paints through its DrawItem override and takes its
 * best size from the bitmap, so a sizer fits it to the image. The picture has its own paint
 * handler beside an erase handler that does nothing.
 */
#pragma once
// Bitmap controls that paint only the bitmap taken at construction, at their origin, over the
// parent's background.
#include <wx/generic/statbmpg.h>
#include <wx/panel.h>

#include "custom_control/DrawnButton.h"

class CTransparentBitmapButton : public CDrawnButton {
 public:
  CTransparentBitmapButton(wxWindow* parent, wxWindowID id, const wxBitmap& bitmap,
                           const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                           long style = 0, const wxValidator& validator = wxDefaultValidator,
                           const wxString& name = wxASCII_STR(wxButtonNameStr));

 protected:
  void DrawItem(wxDC& dc, const wxRect& item) override;
  // An invalid bitmap has no usable size, so 1 by 1 is reported instead.
  wxSize DoGetBestSize() const override { return m_bitmap.IsOk() ? m_bitmap.GetSize() : wxSize(1, 1); }

 private:
  wxBitmap m_bitmap;
};

class CTransparentStaticBitmap : public wxGenericStaticBitmap {
 public:
  CTransparentStaticBitmap(wxWindow* parent, wxWindowID id, const wxBitmap& bitmap,
                           const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                           long style = 0, const wxString& name = wxASCII_STR(wxStaticBitmapNameStr));

 private:
  void OnPaint(wxPaintEvent& event);
  void OnEraseBackground(wxEraseEvent&) {}

  wxBitmap m_bitmap;
};

// Hands every button click it receives to its parent.
class CButtonForwardingPanel : public wxPanel {
 public:
  using wxPanel::wxPanel;

 private:
  void OnButton(wxCommandEvent& event);

  wxDECLARE_EVENT_TABLE();
};
