/*
 * Draws a bitmap with its mask on a borderless button and on a borderless static bitmap, and
 * passes button clicks from a panel up to its parent. Both controls draw at their top left corner
 * and leave the picture out when the bitmap isn't valid.
 */
#include "CustomControl/TransparentBitmaps.h"

#include <wx/dc.h>
#include <wx/dcclient.h>

CTransparentBitmapButton::CTransparentBitmapButton(wxWindow* parent, wxWindowID id, const wxBitmap& bitmap,
                                                   const wxPoint& position, const wxSize& size, long style,
                                                   const wxValidator& validator, const wxString& name)
    : CDrawnButton(parent, id, wxEmptyString, position, size, style | wxBORDER_NONE | wxTRANSPARENT_WINDOW,
                   validator, name),
      m_bitmap(bitmap) {
  // Default (-1) parts of the size are filled in from the best size.
  SetInitialSize(size);
}

void CTransparentBitmapButton::DrawItem(wxDC& dc, const wxRect&) {
  dc.SetBackground(wxBrush(GetBackgroundColour()));
  // Clearing first gives the masked-out pixels the background colour instead of remains of an
  // earlier drawing.
  dc.Clear();
  if (m_bitmap.IsOk()) dc.DrawBitmap(m_bitmap, 0, 0, true);
}

CTransparentStaticBitmap::CTransparentStaticBitmap(wxWindow* parent, wxWindowID id, const wxBitmap& bitmap,
                                                   const wxPoint& position, const wxSize& size, long style,
                                                   const wxString& name)
    : wxGenericStaticBitmap(parent, id, bitmap, position, size, style | wxBORDER_NONE, name), m_bitmap(bitmap) {
  // Bound after the generic control's own painter, so this one runs instead of it.
  Bind(wxEVT_PAINT, &CTransparentStaticBitmap::OnPaint, this);
  Bind(wxEVT_ERASE_BACKGROUND, &CTransparentStaticBitmap::OnEraseBackground, this);
}

void CTransparentStaticBitmap::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  dc.SetBackground(*wxTRANSPARENT_BRUSH);
  if (m_bitmap.IsOk()) dc.DrawBitmap(m_bitmap, 0, 0, true);
}

wxBEGIN_EVENT_TABLE(CButtonForwardingPanel, wxPanel)
  EVT_BUTTON(wxID_ANY, CButtonForwardingPanel::OnButton)
wxEND_EVENT_TABLE()

void CButtonForwardingPanel::OnButton(wxCommandEvent& event) {
  // The event isn't skipped, so it doesn't climb to the parent by itself as well; the parent gets
  // each click once.
  if (GetParent()) GetParent()->GetEventHandler()->ProcessEvent(event);
}
