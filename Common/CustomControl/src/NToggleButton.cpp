/*
 * Shows one of five bitmaps at the panel's top left corner. OnSize fits copies of the bitmaps to
 * the client area and picks the one to show, and OnPaint draws that pick. The untouched originals
 * feed both the scaling and the best size.
 */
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
      m_originals(m_bitmaps),
      m_shown(bitmap1) {
  SetOwnBackgroundColour(background);
}

void CNToggleButton::OnPaint(wxPaintEvent& event) {
  wxPaintDC dc(this);
  PrepareDC(dc);
  if (m_shown.IsOk()) dc.DrawBitmap(m_shown, 0, 0, true);
  event.Skip();
}

wxSize CNToggleButton::DoGetBestSize() const {
  wxSize best(0, 0);
  for (const wxBitmap& bitmap : m_originals)
    if (bitmap.IsOk()) best.IncTo(bitmap.GetSize());
  // With no valid bitmap the width stays 0 and the panel's own best size is used.
  return best.x > 0 ? best : wxPanel::DoGetBestSize();
}

void CNToggleButton::OnSize(wxSizeEvent& event) {
  const wxSize client = GetClientSize();
  const int side = std::min(client.x, client.y);
  if (side > 0) {
    // Each copy is scaled from its original, so repeated resizing adds up no losses; a 40 x 24
    // client area gives 24 x 24 copies.
    for (size_t i = 0; i < m_bitmaps.size(); ++i) {
      const wxBitmap& original = m_originals[i];
      if (original.IsOk())
        m_bitmaps[i] = wxBitmap(original.ConvertToImage().Rescale(side, side, wxIMAGE_QUALITY_NORMAL));
    }
  }
  m_shown = m_bitmaps[m_toggleState != 0 ? 0 : 1];
  event.Skip();
}
