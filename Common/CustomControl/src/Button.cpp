/*
 * Draws image buttons whose fill, border and picture follow their state. Being disabled wins over
 * being highlighted, and the picture goes on last, over the fill. CButton draws only the border
 * sides its flags select, CButton_Toggle adds a state that flips on each click and is sent along
 * with the event, and CImageButton has a plain background without a border. The Enable overrides
 * also keep m_enabledCopy in step with the window's state.
 */
#include "CustomControl/Button.h"

#include <wx/dc.h>

namespace {

// Stored in the click event's int, so handlers further up learn the new state without asking the
// button.
constexpr int kToggledOn = 5003;
constexpr int kToggledOff = 5004;

}  // namespace

CButton::CButton(wxWindow* parent, wxWindowID id, const wxBitmap& normal, const wxBitmap& highlight,
                 const wxBitmap& disabled, const wxPoint& position, const wxSize& size, const wxString& label,
                 int borderFlags)
    : AUTLButtonT<CButton, CImageStateButton>(parent, id, normal, highlight, disabled, position, size, label, *wxWHITE),
      m_borderFlags(borderFlags) {}

bool CButton::Enable(bool enable) {
  // A call that changes nothing counts as success and causes no repaint. CImageButton differs: it
  // repaints each time and returns the toolkit's false.
  if (enable == IsEnabled()) return true;
  const bool changed = wxControl::Enable(enable);
  if (changed) {
    m_enabledCopy = enable;
    Refresh();
  }
  return changed;
}

void CButton::Draw(wxDC& dc) {
  const wxSize size = GetClientSize();
  dc.SetBackground(*wxTRANSPARENT_BRUSH);
  const wxColour background = GetBackgroundColour();
  dc.SetBrush(wxBrush(background));
  dc.SetPen(wxPen(background, 1));
  dc.SetFont(GetFont());
  const int index = StateImageIndex();
  if (!IsEnabled()) {
    dc.SetBrush(wxBrush(m_disabledBackground));
    // The fill gets no outline, so a visible border comes only from the flagged lines drawn later.
    dc.SetPen(*wxTRANSPARENT_PEN);
  } else if (m_highlighted) {
    dc.SetBrush(wxBrush(m_hoverBackground));
    dc.SetPen(*wxTRANSPARENT_PEN);
  }
  dc.DrawRectangle(0, 0, size.x, size.y);
  if (!IsEnabled())
    dc.SetPen(wxPen(m_disabledBorder, 1));
  else if (m_highlighted)
    dc.SetPen(wxPen(m_hoverBorder, 1));
  else
    dc.SetPen(wxPen(background, 1));
  // Last column and row inside the window: a width of 40 gives 39.
  const int right = size.x - 1;
  const int bottom = size.y - 1;
  if (m_borderFlags & kBorderLeft) dc.DrawLine(0, 0, 0, bottom);
  if (m_borderFlags & kBorderRight) dc.DrawLine(right, 0, right, bottom);
  if (m_borderFlags & kBorderTop) dc.DrawLine(0, 0, right, 0);
  if (m_borderFlags & kBorderBottom) dc.DrawLine(0, bottom, right, bottom);
  DrawStateImage(dc, index, size);
}

wxBEGIN_EVENT_TABLE(CButton_Toggle, CButton)
  EVT_BUTTON(wxID_ANY, CButton_Toggle::OnClick)
wxEND_EVENT_TABLE()

CButton_Toggle::CButton_Toggle(wxWindow* parent, wxWindowID id, const wxBitmap& normal, const wxBitmap& highlight,
                               const wxBitmap& disabled, const wxPoint& position, const wxSize& size,
                               const wxString& label)
    : CButton(parent, id, normal, highlight, disabled, position, size, label, kBorderAll) {}

void CButton_Toggle::SetToggled(bool toggled) {
  // Sends no event, so setting the state from code does not look like a click.
  m_toggled = toggled;
  Refresh();
}

void CButton_Toggle::OnClick(wxCommandEvent& event) {
  // Command events travel up from child windows, so a click from another object must not flip this
  // button.
  if (event.GetEventObject() == this) {
    SetToggled(!m_toggled);
    // Set before Skip, so that later handlers read the new state: a click that turns the button on
    // sends 5003, the next one 5004.
    event.SetInt(m_toggled ? kToggledOn : kToggledOff);
  }
  event.Skip();
}

void CButton_Toggle::Draw(wxDC& dc) {
  const wxSize size = GetClientSize();
  dc.SetBackground(*wxTRANSPARENT_BRUSH);
  dc.SetFont(GetFont());
  dc.SetBrush(wxBrush(m_normalBackground));
  dc.SetPen(wxPen(m_normalBorder, 1));
  int index = 0;
  if (!IsEnabled()) {
    dc.SetBrush(wxBrush(m_disabledBackground));
    dc.SetPen(wxPen(m_disabledBorder, 1));
    index = 2;
  } else if (m_highlighted || m_toggled) {
    dc.SetBrush(wxBrush(m_hoverBackground));
    dc.SetPen(wxPen(m_hoverBorder, 1));
    index = 1;
  }
  dc.DrawRectangle(0, 0, size.x, size.y);
  DrawStateImage(dc, index, size);
}

CImageButton::CImageButton(wxWindow* parent, wxWindowID id, const wxBitmap& normal, const wxBitmap& highlight,
                           const wxBitmap& disabled, const wxPoint& position, const wxSize& size,
                           const wxString& label)
    : AUTLButtonT<CImageButton, CImageStateButton>(parent, id, normal, highlight, disabled, position, size, label, wxColour(192, 192, 192)) {}

bool CImageButton::Enable(bool enable) {
  const bool changed = wxControl::Enable(enable);
  if (changed) m_enabledCopy = enable;
  Refresh();
  return changed;
}

void CImageButton::DrawItem(wxDC& dc, const wxRect& item) {
  const wxColour background = GetBackgroundColour();
  dc.SetBrush(wxBrush(background));
  dc.SetPen(wxPen(background, 1));
  // Only the item's size is used; painting starts at the window's origin.
  dc.DrawRectangle(0, 0, item.width, item.height);
  DrawStateImage(dc, StateImageIndex(), item.GetSize());
}
