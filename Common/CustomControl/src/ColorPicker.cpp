/*
 * Shows a colour as a small button that opens a colour dialog on a click or the space key. Mouse
 * and focus events set m_pressed, which decides both how the swatch is painted and whether
 * releasing the button opens the dialog. A changed colour is stored, repainted and announced by an
 * event queued to the parent.
 */
#include "CustomControl/ColorPicker.h"

#include <wx/colordlg.h>
#include <wx/dcclient.h>
#include <wx/settings.h>

#include "custom_control/ModalSeam.h"

wxDEFINE_EVENT(EVT_VARNOCK_COLOR_CHANGED, wxCommandEvent);

wxBEGIN_EVENT_TABLE(CVarnockColorPicker, wxPanel)
  EVT_PAINT(CVarnockColorPicker::OnPaint)
  EVT_LEFT_DOWN(CVarnockColorPicker::OnLeftDown)
  EVT_SET_FOCUS(CVarnockColorPicker::OnSetFocus)
  EVT_LEFT_UP(CVarnockColorPicker::OnLeftUp)
  EVT_KEY_UP(CVarnockColorPicker::OnKeyUp)
  EVT_LEAVE_WINDOW(CVarnockColorPicker::OnLeaveWindow)
  EVT_KILL_FOCUS(CVarnockColorPicker::OnKillFocus)
wxEND_EVENT_TABLE()

CVarnockColorPicker::CVarnockColorPicker(wxWindow* parent, wxWindowID id, const wxPoint& position,
                                         const wxSize& size, const wxString& name)
    : wxPanel(parent, id, position, size, wxBORDER_RAISED, name) {
  SetSize(20, 20);
}

void CVarnockColorPicker::SetColour(const wxColour& colour) {
  m_colour = colour;
  PaintNow();
}

// Update paints at once, so the pressed look shows without waiting for the event loop.
void CVarnockColorPicker::PaintNow() {
  Refresh(false);
  Update();
}

void CVarnockColorPicker::PaintSwatch(wxDC& dc) {
  const wxSize size = GetSize();
  wxRect swatch(size);
  if (m_pressed) {
    const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    dc.SetBrush(wxBrush(face));
    dc.SetPen(wxPen(face));
    dc.DrawRectangle(swatch);
    // A pressed swatch of 20 by 20 shrinks to 12 by 12 at 1, 1 on the button face. Sides below 8
    // are left alone, as they would become negative.
    if (size.x >= 8) swatch = wxRect(1, swatch.y, size.x - 8, swatch.height);
    if (size.y >= 8) swatch = wxRect(swatch.x, 1, swatch.width, size.y - 8);
  }
  dc.SetBrush(wxBrush(m_colour));
  dc.SetPen(wxPen(m_colour));
  dc.DrawRectangle(swatch);
}

void CVarnockColorPicker::OpenDialog() {
  if (!IsEnabled()) return;
  SetPressed(false);
  const wxColour old = m_colour;
  // Disabled while the dialog is open, so the check at the top keeps a second one from opening.
  Disable();
  const wxColour chosen = ChooseColour(old);
  Enable();
  // Cancelling hands back the old colour, so it ends here too and sends no event.
  if (chosen == old) return;
  m_colour = chosen;
  SetBackgroundColour(chosen);
  Refresh();
  // The event carries the picker's id, by which the parent can tell several pickers apart.
  auto* const changed = new wxCommandEvent(EVT_VARNOCK_COLOR_CHANGED, GetId());
  GetParent()->GetEventHandler()->QueueEvent(changed);
}

wxColour CVarnockColorPicker::ChooseColour(const wxColour& current) {
  // The dialog is created on first use and kept, so later calls only hand it the current colour.
  if (!m_dialog) {
    wxColourData data;
    data.SetColour(current);
    m_dialog = new wxColourDialog(this, &data);
  } else {
    m_dialog->GetColourData().SetColour(current);
  }
  const wxPoint origin = ClientToScreen(wxPoint(0, 0));
  const wxSize size = GetSize();
  const wxSize dialog = m_dialog->GetSize();
  // A dialog larger than the swatch moves left and up by its own size: with the swatch at x 500
  // and a dialog 400 wide, it opens at 100.
  m_dialog->Move(dialog.x > size.x ? origin.x - dialog.x : origin.x, dialog.y > size.y ? origin.y - dialog.y : origin.y);
  if (ShowModalDialog(*m_dialog) == wxID_OK) return m_dialog->GetColourData().GetColour();
  return current;
}

void CVarnockColorPicker::SetPressed(bool pressed) {
  m_pressed = pressed;
  PaintNow();
}

void CVarnockColorPicker::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  PaintSwatch(dc);
}

void CVarnockColorPicker::OnLeftDown(wxMouseEvent&) { SetPressed(true); }
void CVarnockColorPicker::OnSetFocus(wxFocusEvent&) { SetPressed(true); }

void CVarnockColorPicker::OnLeftUp(wxMouseEvent&) {
  // Leaving the control clears m_pressed, so dragging off before the release calls the click off.
  if (m_pressed) OpenDialog();
}

void CVarnockColorPicker::OnKeyUp(wxKeyEvent& event) {
  if (event.GetKeyCode() == WXK_SPACE) OpenDialog();
}

void CVarnockColorPicker::OnLeaveWindow(wxMouseEvent&) {
  if (m_pressed) SetPressed(false);
}

void CVarnockColorPicker::OnKillFocus(wxFocusEvent&) { SetPressed(false); }
