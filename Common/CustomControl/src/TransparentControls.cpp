/*
 * Paints four controls by hand: an image button, two hyperlinks and a panel that draws nothing. In
 * the image button and the first hyperlink the mouse handlers keep the hover state and trigger the
 * drawing. Their clicks leave as ordinary wxWidgets button and hyperlink events, so owners handle
 * them like those of stock controls.
 */
#include "CustomControl/TransparentControls.h"

#include <wx/dcclient.h>
#include <wx/hyperlink.h>

// ---- CTransparentImageButton ----

wxBEGIN_EVENT_TABLE(CTransparentImageButton, wxWindow)
  EVT_PAINT(CTransparentImageButton::OnPaint)
  EVT_ENTER_WINDOW(CTransparentImageButton::OnEnter)
  EVT_LEAVE_WINDOW(CTransparentImageButton::OnLeave)
  EVT_LEFT_UP(CTransparentImageButton::OnLeftUp)
  EVT_LEFT_DOWN(CTransparentImageButton::OnIgnoredMouse)
  EVT_KEY_UP(CTransparentImageButton::OnIgnoredKey)
  EVT_ERASE_BACKGROUND(CTransparentImageButton::OnEraseBackground)
wxEND_EVENT_TABLE()

CTransparentImageButton::CTransparentImageButton(wxWindow* parent, wxWindowID id, const wxPoint& position,
                                                 const wxSize& size, long style, const wxString& name)
    : wxPanel(parent, id, position, size, style | wxTRANSPARENT_WINDOW, name) {}

// An invalid bitmap is ignored, and the earlier picture and minimum size stay. Nothing is
// repainted here, so a new picture shows with the next drawing.
void CTransparentImageButton::SetBitmap(const wxBitmap& bitmap) {
  if (!bitmap.IsOk()) return;
  m_bitmap = bitmap;
  SetMinSize(bitmap.GetSize());
}

void CTransparentImageButton::Draw(wxDC& dc) const {
  dc.SetBackground(*wxTRANSPARENT_BRUSH);
  if (!m_bitmap.IsOk()) return;
  // Centres the bitmap: a 16 x 16 picture in a 40 x 30 area lands at (12, 7). A side without
  // extent counts as the bitmap plus 2, which gives an offset of 1.
  wxSize area = GetSize();
  if (area.x <= 0) area.x = m_bitmap.GetWidth() + 2;
  if (area.y <= 0) area.y = m_bitmap.GetHeight() + 2;
  dc.DrawBitmap(m_bitmap, (area.x - m_bitmap.GetWidth()) / 2, (area.y - m_bitmap.GetHeight()) / 2, true);
}

void CTransparentImageButton::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  Draw(dc);
}

void CTransparentImageButton::OnEnter(wxMouseEvent&) {
  // The flag lets only the first enter event draw, until leaving or a click clears it.
  if (m_hovered) return;
  m_hovered = true;
  wxClientDC dc(this);
  Draw(dc);
}

void CTransparentImageButton::OnLeave(wxMouseEvent&) {
  if (!m_hovered) return;
  m_hovered = false;
  Refresh();
}

void CTransparentImageButton::OnLeftUp(wxMouseEvent&) {
  m_hovered = false;
  Refresh();
  wxCommandEvent click(wxEVT_BUTTON, GetId());
  click.SetEventObject(this);
  // The click is posted and not processed at once, so the parent's handler runs after this method
  // has returned and may even destroy the button.
  wxPostEvent(GetParent(), click);
}

// ---- CTransparentHyperlinkCtrl ----

wxIMPLEMENT_DYNAMIC_CLASS(CTransparentHyperlinkCtrl, wxGenericStaticText);

wxBEGIN_EVENT_TABLE(CTransparentHyperlinkCtrl, wxWindow)
  EVT_PAINT(CTransparentHyperlinkCtrl::OnPaint)
  EVT_MOTION(CTransparentHyperlinkCtrl::OnMotion)
  EVT_LEAVE_WINDOW(CTransparentHyperlinkCtrl::OnLeave)
  EVT_LEFT_DOWN(CTransparentHyperlinkCtrl::OnLeftDown)
  EVT_LEFT_UP(CTransparentHyperlinkCtrl::OnLeftUp)
  EVT_SIZE(CTransparentHyperlinkCtrl::OnSize)
  EVT_ERASE_BACKGROUND(CTransparentHyperlinkCtrl::OnEraseBackground)
  EVT_RIGHT_UP(CTransparentHyperlinkCtrl::OnRightUp)
wxEND_EVENT_TABLE()

CTransparentHyperlinkCtrl::CTransparentHyperlinkCtrl(wxWindow* parent, wxWindowID id, const wxString& label,
                                                     const wxString& url, const wxPoint& position,
                                                     const wxSize& size, long style, const wxString& name)
    : wxGenericStaticText(parent, id, label, position, size, style, name), m_url(url) {
  SetForegroundColour(m_normalColour);
}

void CTransparentHyperlinkCtrl::SetColours(const wxColour& normal, const wxColour& hover, const wxColour& visited) {
  m_normalColour = normal;
  m_hoverColour = hover;
  m_visitedColour = visited;
  // The visited state outlasts a change of colours, so a link already followed takes the new
  // visited colour.
  SetForegroundColour(m_visited ? m_visitedColour : m_normalColour);
}

wxSize CTransparentHyperlinkCtrl::DoGetBestSize() const {
  const wxSize best = GetTextExtent(GetLabel());
  // LabelRect asks for the best size on each paint and click; the cache spares measuring the text
  // again until it is invalidated.
  CacheBestSize(best);
  return best;
}

// Painting and hit testing both use this rectangle, so the clickable area stays on the drawn text.
// The label sits at the left edge, centred in height: 16 high in a 30 high client area starts at y
// 7.
wxRect CTransparentHyperlinkCtrl::LabelRect() const {
  const wxSize best = GetBestSize();
  return {0, (GetClientSize().y - best.y) / 2, best.x, best.y};
}

void CTransparentHyperlinkCtrl::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  dc.SetFont(GetFont().Underlined());
  const wxColour background = GetBackgroundColour();
  dc.SetPen(wxPen(background));
  dc.SetBrush(wxBrush(background));
  // The whole client area is filled first, so a label that has moved leaves no trace of its old
  // place.
  dc.DrawRectangle(wxPoint(0, 0), GetClientSize());
  dc.SetTextForeground(GetForegroundColour());
  dc.SetTextBackground(background);
  dc.DrawText(GetLabel(), 0, LabelRect().y);
}

void CTransparentHyperlinkCtrl::OnMotion(wxMouseEvent&) {
  SetCursor(wxCursor(wxCURSOR_HAND));
  // The hover look covers the whole control, though a click counts only inside the label.
  SetForegroundColour(m_hoverColour);
  m_hovered = true;
  Refresh();
}

void CTransparentHyperlinkCtrl::OnLeave(wxMouseEvent&) {
  SetCursor(wxNullCursor);
  SetForegroundColour(m_visited ? m_visitedColour : m_normalColour);
  m_hovered = false;
  Refresh();
}

void CTransparentHyperlinkCtrl::OnLeftDown(wxMouseEvent& event) {
  m_pressedInside = LabelRect().Contains(event.GetPosition());
}

void CTransparentHyperlinkCtrl::OnLeftUp(wxMouseEvent& event) {
  // A click needs both the press and the release inside the label.
  if (!m_pressedInside || !LabelRect().Contains(event.GetPosition())) return;
  SetForegroundColour(m_visitedColour);
  m_visited = true;
  m_pressedInside = false;
  wxHyperlinkEvent link(this, GetId(), m_url);
  // The event goes out last, when the visited state is set, so a handler sees the final state and
  // no member is touched after it.
  GetEventHandler()->ProcessEvent(link);
}

// The label is centred in height, so a new size can move it and the whole control needs painting.
void CTransparentHyperlinkCtrl::OnSize(wxSizeEvent&) { Refresh(); }

// ---- CUnderlinedHyperlinkCtrl ----

wxBEGIN_EVENT_TABLE(CUnderlinedHyperlinkCtrl, wxGenericHyperlinkCtrl)
  EVT_PAINT(CUnderlinedHyperlinkCtrl::OnPaint)
  EVT_ERASE_BACKGROUND(CUnderlinedHyperlinkCtrl::OnEraseBackground)
wxEND_EVENT_TABLE()

void CUnderlinedHyperlinkCtrl::OnPaint(wxPaintEvent&) {
  // Created before the parent check, because a paint event must be answered with a paint DC even
  // when nothing is drawn.
  wxPaintDC dc(this);
  if (!GetParent()) return;
  const wxColour colour = GetForegroundColour();
  const wxRect label = GetLabelRect();
  dc.SetFont(GetFont());
  dc.SetTextForeground(colour);
  dc.DrawText(GetLabel(), label.GetTopLeft());
  dc.SetPen(wxPen(colour));
  const int bottom = GetClientSize().y - 1;
  // This line is the underline: it runs along the last pixel row, y 19 in a 20 high client area,
  // and is as wide as the label.
  dc.DrawLine(0, bottom, label.width, bottom);
}

// ---- CTransparentPanel ----

wxBEGIN_EVENT_TABLE(CTransparentPanel, wxWindow)
  EVT_PAINT(CTransparentPanel::OnPaint)
  EVT_ERASE_BACKGROUND(CTransparentPanel::OnEraseBackground)
wxEND_EVENT_TABLE()

void CTransparentPanel::OnPaint(wxPaintEvent&) {
  // Creating the DC marks the area as painted; with no drawing after it, what lies beneath stays
  // visible.
  wxPaintDC dc(this);
  dc.SetBackground(*wxTRANSPARENT_BRUSH);
}
