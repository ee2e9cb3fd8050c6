#include "CustomControl/NToggleButton.h"

#include <algorithm>

#include <wx/dcclient.h>

wxBEGIN_EVENT_TABLE(CNToggleButton, wxWindow)
  EVT_PAINT(CNToggleButton::OnPaint)
  EVT_SIZE(CNToggleButton::OnSize)
wxEND_EVENT_TABLE()

CNToggleButton::CNToggleButton(wxWindow* parent, wxWindowID id, const wxBitmap& bitmap1, const wxBitmap& bitmap2,
                               const wxBitmap& bitmap3, const wxBitmap& bitmap4, const wxBitmap& bitmap5,
                               const wxColour& background)
    : wxPanel(parent, id, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE | wxTAB_TRAVERSAL,
              wxASCII_STR(wxPanelNameStr)),
      m_bitmaps{bitmap1, bitmap2, bitmap3, bitmap4, bitmap5},
      m_shown(bitmap1) {
  SetOwnBackgroundColour(background);
}

void CNToggleButton::OnPaint(wxPaintEvent& event) {
  wxPaintDC dc(this);
  PrepareDC(dc);
  if (m_shown.IsOk()) dc.DrawBitmap(m_shown, 0, 0, true);
  event.Skip();
}

void CNToggleButton::OnSize(wxSizeEvent& event) {
  const wxSize client = GetClientSize();
  const int side = std::min(client.x, client.y);
  if (side > 0) {
    for (wxBitmap& bitmap : m_bitmaps) {
      if (bitmap.IsOk()) bitmap = wxBitmap(bitmap.ConvertToImage().Rescale(side, side, wxIMAGE_QUALITY_NORMAL));
    }
  }
  m_shown = m_bitmaps[m_toggleState != 0 ? 0 : 1];
  event.Skip();
}
