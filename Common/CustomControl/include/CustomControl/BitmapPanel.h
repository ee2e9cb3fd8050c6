#pragma once
// A panel that draws its bitmap at its origin.
#include <wx/bitmap.h>
#include <wx/panel.h>

class CBitmapPanel : public wxPanel {
 public:
  CBitmapPanel(wxWindow* parent, wxWindowID id, const wxBitmap& bitmap, const wxPoint& position = wxDefaultPosition,
               const wxSize& size = wxDefaultSize);

  void SetBitmap(const wxBitmap& bitmap) { m_bitmap = bitmap; }

 private:
  void OnPaint(wxPaintEvent& event);

  wxBitmap m_bitmap;

  wxDECLARE_EVENT_TABLE();
};
