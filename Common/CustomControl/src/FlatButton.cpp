/*
 * Provides two buttons that take their width from their label: one keeps the native look, the
 * other paints itself in its own colours. For the painted one, the mouse, focus, key and size
 * handlers record state in flags, and OnIdle turns a pending flag into a single Refresh, however
 * many changes came before it. DrawButton then picks the colours from the enabled, highlighted and
 * pressed states.
 */
#include "CustomControl/FlatButton.h"

#include <algorithm>

#include <wx/dc.h>
#include <wx/dcmemory.h>
#include <wx/utils.h>

namespace {

// A memory DC is enough to measure text, so the width is known before the window has ever been
// shown.
int LabelWidth(const wxWindow* window, const wxString& label) {
  wxMemoryDC dc;
  dc.SetFont(window->GetFont());
  return dc.GetTextExtent(label).x;
}

}  // namespace

wxFlatButton::wxFlatButton(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& position,
                           const wxSize& size)
    : AUTLButtonT<wxFlatButton, wxButton>(parent, id, label, position, size, 0, wxDefaultValidator, wxASCII_STR(wxButtonNameStr)) {
  // Run again although the base already has the text, because this SetLabel also sizes the button;
  // the width passed in size gives way to the label's.
  SetLabel(label);
}

void wxFlatButton::SetLabel(const wxString& label) {
  wxButton::SetLabel(label);
  const wxSize best = GetBestLabelSize();
  SetMinSize(best);
  // Only the width follows the label; the current height is kept, as the best size leaves it open
  // with -1.
  SetClientSize(best.x, GetClientSize().y);
}

// Adds 30 pixels of room around the text and never goes below 88: a 40 pixel label gives 88, a 100
// pixel label gives 130.
wxSize wxFlatButton::GetBestLabelSize() { return wxSize(std::max(LabelWidth(this, GetLabel()) + 30, 88), -1); }

wxBEGIN_EVENT_TABLE(wxColoredFlatButton, CDrawnButton)
  EVT_MOTION(wxColoredFlatButton::OnMotion)
  EVT_LEFT_DOWN(wxColoredFlatButton::OnLeftDown)
  EVT_LEFT_UP(wxColoredFlatButton::OnLeftUp)
  EVT_ERASE_BACKGROUND(wxColoredFlatButton::OnEraseBackground)
  EVT_SIZE(wxColoredFlatButton::OnSize)
  EVT_SET_FOCUS(wxColoredFlatButton::OnSetFocus)
  EVT_KILL_FOCUS(wxColoredFlatButton::OnKillFocus)
  EVT_KEY_UP(wxColoredFlatButton::OnKeyUp)
  EVT_IDLE(wxColoredFlatButton::OnIdle)
wxEND_EVENT_TABLE()

wxColoredFlatButton::wxColoredFlatButton(wxWindow* parent, wxWindowID id, const wxString& label,
                                         const wxPoint& position, const wxSize& size)
    : AUTLButtonT<wxColoredFlatButton, CDrawnButton>(parent, id, label, position, size, wxBORDER_NONE) {
  // Keeps idle events coming even when the application limits them to windows with this style;
  // without them OnIdle could neither repaint nor end the hover state.
  SetExtraStyle(GetExtraStyle() | wxWS_EX_PROCESS_IDLE);
  SetLabel(label);
}

void wxColoredFlatButton::SetLabel(const wxString& label) {
  CDrawnButton::SetLabel(label);
  // DrawButton and the measuring below read this copy, so it must be set before the size is worked
  // out.
  m_label = label;
  SetClientSize(GetBestLabelSize());
}

// Besides measuring, this sets the minimum size, so a sizer cannot squeeze the button below its
// label.
wxSize wxColoredFlatButton::GetBestLabelSize() {
  const wxSize best(std::max(LabelWidth(this, m_label) + 30, 65), 30);
  SetMinSize(best);
  return best;
}

bool wxColoredFlatButton::Enable(bool enable) {
  if (enable == IsEnabled()) return true;
  const bool changed = CDrawnButton::Enable(enable);
  if (changed) m_enabledCopy = enable;
  m_repaintPending = true;
  return changed;
}

void wxColoredFlatButton::DrawButton(wxDC& dc, const wxRect& item) {
  if (IsEnabled()) {
    // Later tests override earlier ones: pressed wins over highlighted, and highlighted over
    // normal.
    wxColour fill = m_normalBackground;
    if (m_highlighted) fill = m_hoverBackground;
    if (m_pressed) fill = m_pressedBackground;
    dc.SetBrush(wxBrush(fill));
    dc.SetPen(wxPen(m_border, 1));
  } else {
    dc.SetBrush(wxBrush(m_disabledBackground));
    dc.SetPen(wxPen(m_disabledBorder, 1));
  }
  dc.DrawRectangle(item);
  dc.SetFont(GetFont());
  const wxSize text = dc.GetTextExtent(m_label);
  dc.SetTextForeground(m_text);
  // Centres the label: an item 100 wide with a text of 40 starts the text at 30. The offsets leave
  // out item.x and item.y, so the item has to begin at the origin.
  dc.DrawText(m_label, (item.width - text.x) / 2, (item.height - text.y) / 2);
}

void wxColoredFlatButton::OnMotion(wxMouseEvent& event) {
  if (IsEnabled()) {
    m_highlighted = true;
    CallHover(m_highlighted);
  }
  m_repaintPending = true;
  event.Skip();
}

void wxColoredFlatButton::OnLeftDown(wxMouseEvent& event) {
  m_repaintPending = true;
  if (IsEnabled()) m_pressed = true;
  event.Skip();
}

void wxColoredFlatButton::OnLeftUp(wxMouseEvent& event) {
  if (IsEnabled() && m_pressed) {
    m_pressed = false;
    m_repaintPending = true;
  }
  event.Skip();
}

void wxColoredFlatButton::OnSize(wxSizeEvent& event) {
  m_repaintPending = true;
  event.Skip();
}

void wxColoredFlatButton::OnSetFocus(wxFocusEvent& event) {
  m_repaintPending = true;
  if (IsEnabled()) m_highlighted = true;
  event.Skip();
}

void wxColoredFlatButton::OnKillFocus(wxFocusEvent& event) {
  m_highlighted = false;
  m_repaintPending = true;
  event.Skip();
}

void wxColoredFlatButton::OnKeyUp(wxKeyEvent& event) {
  const int key = event.GetKeyCode();
  if (IsEnabled() && (key == WXK_SPACE || key == WXK_RETURN || key == WXK_NUMPAD_ENTER)) m_repaintPending = true;
  event.Skip();
}

void wxColoredFlatButton::OnIdle(wxIdleEvent& event) {
  // The pointer's leaving is found here by comparing its screen position with the client area. A
  // highlight that came from the focus ends the same way when the pointer is elsewhere.
  if (m_highlighted && !wxRect(GetClientSize()).Contains(ScreenToClient(wxGetMousePosition()))) {
    m_highlighted = false;
    CallHover(false);
    m_repaintPending = true;
  }
  if (m_repaintPending) {
    // Cleared before Refresh, so a change that arrives later asks for a new repaint.
    m_repaintPending = false;
    Refresh();
  }
  event.Skip();
}
