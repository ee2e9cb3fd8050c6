/*
 * Shows one bitmap at the top left corner of a panel, with its mask applied; an invalid bitmap is
 * not drawn and leaves the background as it is.
 */
#include "CustomControl/BitmapPanel.h"

#include <wx/dcclient.h>

wxBEGIN_EVENT_TABLE(CBitmapPanel, wxWindow)
  EVT_PAINT(CBitmapPanel::OnPaint)
wxEND_EVENT_TABLE()

CBitmapPanel::CBitmapPanel(wxWindow* parent, wxWindowID id, const wxBitmap& bitmap, const wxPoint& position,
                           const wxSize& size)
    : wxPanel(parent, id, position, size), m_bitmap(bitmap) {}

void CBitmapPanel::OnPaint(wxPaintEvent& event) {
  wxPaintDC dc(this);
  PrepareDC(dc);
  if (m_bitmap.IsOk()) dc.DrawBitmap(m_bitmap, 0, 0, true);
  event.Skip();
}
