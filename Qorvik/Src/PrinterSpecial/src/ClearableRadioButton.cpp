/*
 * Draws and drives a radio button whose state code can switch on or off freely. SetValue changes
 * the state silently, while a click or the space key goes through Choose, which turns the button
 * on and sends wxEVT_RADIOBUTTON. Nothing here turns another button off, so grouping is left to
 * whoever receives that event. Painting and best size share IndicatorSize and kGap, which keeps
 * the measured and the drawn layout in step.
 */
#include "PrinterSpecial/ClearableRadioButton.h"

#include <algorithm>

#include <wx/dcclient.h>
#include <wx/renderer.h>
#include <wx/settings.h>

namespace {
constexpr int kGap = 5;
}

wxBEGIN_EVENT_TABLE(CClearableRadioButton, wxControl)
  EVT_PAINT(CClearableRadioButton::OnPaint)
  EVT_LEFT_DOWN(CClearableRadioButton::OnLeftDown)
  EVT_KEY_DOWN(CClearableRadioButton::OnKeyDown)
  EVT_SET_FOCUS(CClearableRadioButton::OnFocus)
  EVT_KILL_FOCUS(CClearableRadioButton::OnFocus)
wxEND_EVENT_TABLE()

CClearableRadioButton::CClearableRadioButton(wxWindow* parent, wxWindowID id, const wxString& label,
                                             const wxPoint& position, const wxSize& size, long style,
                                             const wxValidator& validator, const wxString& name) {
  Create(parent, id, position, size, style | wxBORDER_NONE, validator, name);
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  SetLabel(label);
  // Has to follow SetLabel, because the best size is measured from the label text.
  SetInitialSize(size);
}

void CClearableRadioButton::SetValue(bool value) {
  if (m_value == value) return;
  m_value = value;
  Refresh();
}

wxSize CClearableRadioButton::IndicatorSize() const {
  return wxRendererNative::Get().GetCheckBoxSize(const_cast<CClearableRadioButton*>(this));
}

wxSize CClearableRadioButton::DoGetBestSize() const {
  const wxSize indicator = IndicatorSize();
  // An empty label is measured as "M", so the control keeps the height of one text line.
  const wxSize text = GetTextExtent(GetLabelText().empty() ? wxString("M") : GetLabelText());
  return wxSize(indicator.x + kGap + text.x + 2, std::max(indicator.y, text.y) + 2);
}

void CClearableRadioButton::OnPaint(wxPaintEvent& /*event*/) {
  // No background of its own: the parent's painting shows through, as with the labels.
  wxPaintDC dc(this);
  const wxSize client = GetClientSize();
  const wxSize indicator = IndicatorSize();
  int flags = m_value ? static_cast<int>(wxCONTROL_CHECKED) : 0;
  if (!IsEnabled()) flags |= wxCONTROL_DISABLED;
  if (HasFocus()) flags |= wxCONTROL_FOCUSED;
  // Centred vertically: a client height of 20 and an indicator of 14 put the top at 3.
  const wxRect box(0, (client.y - indicator.y) / 2, indicator.x, indicator.y);
  wxRendererNative::Get().DrawRadioBitmap(this, dc, box, flags);
  dc.SetFont(GetFont());
  dc.SetTextForeground(IsEnabled() ? GetForegroundColour() : wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT));
  const wxString text = GetLabelText();
  const int textHeight = dc.GetTextExtent(text.empty() ? wxString("M") : text).y;
  dc.DrawText(text, indicator.x + kGap, (client.y - textHeight) / 2);
}

void CClearableRadioButton::Choose() {
  // A button that is already on sends no second event.
  if (m_value) return;
  SetValue(true);
  wxCommandEvent event(wxEVT_RADIOBUTTON, GetId());
  event.SetEventObject(this);
  event.SetInt(1);
  ProcessWindowEvent(event);
}

void CClearableRadioButton::OnLeftDown(wxMouseEvent& event) {
  if (IsEnabled()) {
    SetFocus();
    Choose();
  }
  event.Skip(false);
}

void CClearableRadioButton::OnKeyDown(wxKeyEvent& event) {
  if (event.GetKeyCode() == WXK_SPACE && IsEnabled()) {
    Choose();
    return;
  }
  // Other keys are passed on, so that Tab navigation and shortcuts keep working.
  event.Skip();
}

void CClearableRadioButton::OnFocus(wxFocusEvent& event) {
  // The focus mark is part of the painting, so gaining or losing focus needs a repaint.
  Refresh();
  event.Skip();
}
