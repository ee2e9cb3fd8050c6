/*
 * Runs a button that follows pointer, press and focus in flags and holds one image for each of its
 * normal, highlighted and disabled states. The handlers change the flags and ask for a repaint;
 * the request is only noted, and the next idle event carries it out, so several changes in a row
 * cost one repaint.
 */
#include "CustomControl/ImageStateButton.h"

#include <wx/dc.h>

wxBEGIN_EVENT_TABLE(CImageStateButton, CDrawnButton)
  EVT_IDLE(CImageStateButton::OnIdle)
  EVT_ENTER_WINDOW(CImageStateButton::OnEnter)
  EVT_LEAVE_WINDOW(CImageStateButton::OnLeave)
  EVT_LEFT_DOWN(CImageStateButton::OnLeftDown)
  EVT_LEFT_UP(CImageStateButton::OnLeftUp)
  EVT_SET_FOCUS(CImageStateButton::OnSetFocus)
  EVT_KILL_FOCUS(CImageStateButton::OnKillFocus)
wxEND_EVENT_TABLE()

CImageStateButton::CImageStateButton(wxWindow* parent, wxWindowID id, const wxBitmap& normal,
                                     const wxBitmap& highlight, const wxBitmap& disabled, const wxPoint& position,
                                     const wxSize& size, const wxString& label, const wxColour& hoverBorder)
    : CDrawnButton(parent, id, label, position, size, wxBORDER_NONE | wxTRANSPARENT_WINDOW),
      m_normalBackground(*wxWHITE),
      m_normalBorder(*wxWHITE),
      m_hoverBackground(175, 175, 175),
      m_hoverBorder(hoverBorder),
      m_disabledBackground(192, 192, 192),
      m_disabledBorder(192, 192, 192),
      m_pressedColour(72, 72, 72) {
  // Keeps idle events coming even if the application limits them to windows that ask; without them
  // the button would not repaint after a state change.
  SetExtraStyle(GetExtraStyle() | wxWS_EX_PROCESS_IDLE);
  SetToolTip(label);
  if (normal.IsOk()) {
    m_images = std::make_unique<wxImageList>(normal.GetWidth(), normal.GetHeight(), true, 1);
    m_images->Add(normal);
    // A missing image is replaced by the normal one, so that indexes 0, 1 and 2 all exist.
    m_images->Add(highlight.IsOk() ? highlight : normal);
    m_images->Add(disabled.IsOk() ? disabled : normal);
  }
  if (size == wxDefaultSize) {
    // Leaves 5 pixels on each side: a 24 by 24 image gives a 34 by 34 button.
    const wxSize best = m_images ? m_images->GetSize() + wxSize(10, 10) : wxSize(5, 5);
    SetMinSize(best);
    SetClientSize(best);
  }
  Refresh();
  Update();
}

// Ignores the rectangle: the whole button is repainted later.
void CImageStateButton::Refresh(bool, const wxRect*) { m_repaintPending = true; }

void CImageStateButton::DrawStateImage(wxDC& dc, int index, const wxSize& area) {
  // Without images, or with an index past the last, nothing is drawn.
  if (!m_images || index >= m_images->GetImageCount()) return;
  const wxSize image = m_images->GetSize();
  m_images->Draw(index, dc, (area.x - image.x) / 2, (area.y - image.y) / 2, wxIMAGELIST_DRAW_TRANSPARENT, true);
}

void CImageStateButton::OnIdle(wxIdleEvent& event) {
  if (m_repaintPending) {
    m_repaintPending = false;
    // Must name the base class, as the override would only set the flag again.
    wxWindow::Refresh(true);
  }
  event.Skip();
}

void CImageStateButton::OnEnter(wxMouseEvent& event) {
  m_highlighted = true;
  OnHover(true);
  Refresh();
  event.Skip();
}

void CImageStateButton::OnLeave(wxMouseEvent& event) {
  m_highlighted = false;
  // Leaving with the button held down cancels the press.
  m_pressed = false;
  OnHover(false);
  Refresh();
  event.Skip();
}

void CImageStateButton::OnLeftDown(wxMouseEvent& event) {
  m_pressed = true;
  Refresh();
  event.Skip();
}

void CImageStateButton::OnLeftUp(wxMouseEvent& event) {
  if (m_pressed && IsEnabled()) {
    m_pressed = false;
    Refresh();
  }
  event.Skip();
}

void CImageStateButton::OnSetFocus(wxFocusEvent&) {
  // Keyboard focus gives the same highlight as the pointer.
  m_highlighted = true;
  Refresh();
}

void CImageStateButton::OnKillFocus(wxFocusEvent&) {
  m_highlighted = false;
  Refresh();
}
