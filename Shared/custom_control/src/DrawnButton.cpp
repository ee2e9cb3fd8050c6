/*
 * Provides a button whose face is drawn by DrawItem and whose clicks come from the mouse or the
 * keyboard. A left press arms the button, and a release inside it while it is armed and enabled
 * sends an ordinary button event; Space and Enter send the same event when the key is released.
 * OnPaint draws the item first and the focus ring over it.
 */
#include "custom_control/DrawnButton.h"

#include <gtk/gtk.h>
#include <wx/dcbuffer.h>
#include <wx/settings.h>

wxIMPLEMENT_ABSTRACT_CLASS(CDrawnButton, wxControl);

namespace {

// As the toolkit's own buttons: the ring shows once the window has been used with the keyboard,
// not on a focus a click or the window's opening gave, where it would cover the drawn item.
bool ShowsFocusRing(const wxWindow& button) {
  if (!button.HasFocus()) return false;
  GtkWidget* const top = button.GetHandle() != nullptr ? gtk_widget_get_toplevel(button.GetHandle()) : nullptr;
  // With no GTK window to ask, having the focus is enough to show the ring.
  return top == nullptr || !GTK_IS_WINDOW(top) || gtk_window_get_focus_visible(GTK_WINDOW(top));
}

}  // namespace

wxBEGIN_EVENT_TABLE(CDrawnButton, wxControl)
  EVT_PAINT(CDrawnButton::OnPaint)
  EVT_LEFT_DOWN(CDrawnButton::OnLeftDown)
  EVT_LEFT_UP(CDrawnButton::OnLeftUp)
  EVT_KEY_UP(CDrawnButton::OnKeyUp)
  EVT_SET_FOCUS(CDrawnButton::OnFocus)
  EVT_KILL_FOCUS(CDrawnButton::OnFocus)
wxEND_EVENT_TABLE()

CDrawnButton::CDrawnButton(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& position,
                           const wxSize& size, long style, const wxValidator& validator, const wxString& name) {
  Create(parent, id, label, position, size, style, validator, name);
}

bool CDrawnButton::Create(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& position,
                          const wxSize& size, long style, const wxValidator& validator, const wxString& name) {
  const bool transparent = (style & wxTRANSPARENT_WINDOW) != 0;
  // wxAutoBufferedPaintDC in OnPaint requires this background style.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  // The transparent style is not handed to the base class; taking the parent's background colour
  // below imitates it.
  if (!wxControl::Create(parent, id, position, size, style & ~wxTRANSPARENT_WINDOW, validator, name)) return false;
  SetLabel(label);
  if (transparent) SetBackgroundColour(parent->GetBackgroundColour());
  return true;
}

void CDrawnButton::SendClick() {
  wxCommandEvent click(wxEVT_BUTTON, GetId());
  click.SetEventObject(this);
  ProcessWindowEvent(click);
}

void CDrawnButton::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  const wxRect item(GetClientSize());
  DrawItem(dc, item);
  // The keyboard's focus shows as a ring in the selection colour, inside the button's edge.
  if (ShowsFocusRing(*this) && item.width > 2 && item.height > 2) {
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT), 1, wxPENSTYLE_SOLID));
    dc.DrawRectangle(item);
  }
}

void CDrawnButton::OnFocus(wxFocusEvent& event) {
  Refresh();
  event.Skip();
}

void CDrawnButton::OnLeftDown(wxMouseEvent& event) {
  // A press on a disabled button does not arm it, so enabling it before the release still gives no
  // click.
  m_armed = IsEnabled();
  event.Skip();
}

void CDrawnButton::OnLeftUp(wxMouseEvent& event) {
  const bool click = m_armed && IsEnabled() && wxRect(GetClientSize()).Contains(event.GetPosition());
  // Disarming and skipping come before SendClick, so this handler touches nothing of the button
  // after the click's handler has run, which may have closed its window.
  m_armed = false;
  event.Skip();
  if (click) SendClick();
}

void CDrawnButton::OnKeyUp(wxKeyEvent& event) {
  const int key = event.GetKeyCode();
  event.Skip();
  if (IsEnabled() && (key == WXK_SPACE || key == WXK_RETURN || key == WXK_NUMPAD_ENTER)) SendClick();
}
