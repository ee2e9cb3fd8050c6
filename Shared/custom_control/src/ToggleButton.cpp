/*
 * Keeps a two-state button's on/off value and matches its picture to mouse, enabling and painting.
 * m_state is 0 at rest, 1 while pressed, 2 under the mouse and 3 when resting toggled, and Show
 * pairs it with a bitmap. Press and release together flip m_toggled, then the parent gets a button
 * event. The two derived classes change just how the background is painted.
 */
#include "custom_control/ToggleButton.h"

#include <wx/dcclient.h>

namespace {

constexpr int kToggledOn = 5003;
constexpr int kToggledOff = 5004;

}  // namespace

wxBEGIN_EVENT_TABLE(CToggleButton, CButtonBase)
  EVT_PAINT(CToggleButton::OnPaint)
  EVT_ERASE_BACKGROUND(CToggleButton::OnEraseBackground)
wxEND_EVENT_TABLE()

wxBEGIN_EVENT_TABLE(CTransparentToggleButtonWhiteBackGround, CToggleButton)
  EVT_PAINT(CTransparentToggleButtonWhiteBackGround::OnPaint)
  EVT_ERASE_BACKGROUND(CTransparentToggleButtonWhiteBackGround::OnEraseBackground)
wxEND_EVENT_TABLE()

wxBEGIN_EVENT_TABLE(CParentBackgroundToggleButton, CToggleButton)
  EVT_PAINT(CParentBackgroundToggleButton::OnPaint)
  EVT_ERASE_BACKGROUND(CParentBackgroundToggleButton::OnEraseBackground)
wxEND_EVENT_TABLE()

CToggleButton::CToggleButton(wxWindow* parent, wxWindowID id, const wxString& label, const wxBitmap& normal,
                             const wxBitmap& toggled, const wxBitmap& hover, const wxBitmap& disabled,
                             const wxColour& background, bool tight, long style)
    : CButtonBase(parent, id, label, normal, toggled, hover, disabled, background, tight, style) {
  UpdateLayout();
}

// Sends no event, so a handler may call it without causing another click. A disabled button
// ignores the new value.
void CToggleButton::SetValue(bool value) {
  if (!CanInteract() || value == m_toggled) return;
  m_toggled = value;
  ShowRestingState();
  MarkForRepaint();
}

bool CToggleButton::Enable(bool enable) {
  if (!enable) {
    // Dropping state 1 here means a release that follows cannot count as a click. m_toggled stays,
    // so enabling again brings back state 3.
    m_state = 0;
    if (m_fourth.IsOk()) m_current = m_fourth;
  } else if (m_toggled) {
    Show(m_second, 3);
  } else {
    m_current = m_normal;
  }
  MarkForRepaint();
  return CButtonBase::Enable(enable);
}

void CToggleButton::ShowRestingState() {
  if (m_toggled)
    Show(m_second, 3);
  else
    Show(m_normal, 0);
}

void CToggleButton::OnEnter(wxMouseEvent&) {
  if (!CanInteract()) return;
  // Without a hover bitmap the resting picture stays, but state 2 still gives it the highlight.
  Show(m_third.IsOk() ? m_third : (m_toggled ? m_second : m_normal), 2);
  MarkForRepaint();
}

void CToggleButton::OnLeave(wxMouseEvent&) {
  if (!CanInteract()) return;
  ShowRestingState();
  MarkForRepaint();
}

void CToggleButton::OnPress(wxMouseEvent&) {
  if (!CanInteract()) return;
  Show(m_second, 1);
  MarkForRepaint();
}

void CToggleButton::OnRelease(wxMouseEvent&) {
  if (!CanInteract()) return;
  // Read before ShowRestingState overwrites the state. Leaving the button has already replaced 1
  // with 0 or 3, so a release after that neither toggles nor sends.
  const bool pressedHere = m_state == 1;
  if (pressedHere) m_toggled = !m_toggled;
  ShowRestingState();
  MarkForRepaint();
  if (!pressedHere) return;
  wxCommandEvent click(wxEVT_BUTTON, m_id);
  click.SetEventObject(this);
  click.SetInt(m_toggled ? kToggledOn : kToggledOff);
  // Sent last, so a handler that asks for the value sees the new one, matching the 5003 or 5004 in
  // the event.
  GetParent()->GetEventHandler()->ProcessEvent(click);
}

void CToggleButton::FillHighlightWithoutBitmap(wxDC& dc) const {
  if (m_state != 0 && !m_current.IsOk()) FillButtonRect(dc, wxColour(192, 227, 247), wxColour(75, 110, 181));
}

void CToggleButton::OnPaint(wxPaintEvent& event) {
  wxPaintDC dc(this);
  if (m_current.IsOk()) {
    // Filled before the bitmap is drawn, since the fill would otherwise cover it.
    if (m_state >= 1 && m_state <= 3) FillButtonRect(dc, wxColour(227, 242, 253), wxColour(171, 213, 255));
    DrawBitmapAndLabel(dc);
  }
  event.Skip();
}

void CTransparentToggleButtonWhiteBackGround::OnPaint(wxPaintEvent& event) {
  wxPaintDC dc(this);
  if (m_state == 0) {
    dc.SetBackground(*wxWHITE_BRUSH);
    FillButtonRect(dc, *wxWHITE, *wxWHITE);
  }
  // Acts just in a nonzero state with no valid bitmap, so it never overlaps the white fill for
  // state 0.
  FillHighlightWithoutBitmap(dc);
  DrawBitmapAndLabel(dc);
  event.Skip();
}

void CParentBackgroundToggleButton::OnPaint(wxPaintEvent& event) {
  wxPaintDC dc(this);
  if (m_state == 0) {
    dc.SetBackground(*wxTRANSPARENT_BRUSH);
    // Asked for at each paint, so a changed parent colour shows at the next repaint.
    const wxColour parent = GetParent()->GetBackgroundColour();
    FillButtonRect(dc, parent, parent);
  }
  FillHighlightWithoutBitmap(dc);
  DrawBitmapAndLabel(dc);
  event.Skip();
}
