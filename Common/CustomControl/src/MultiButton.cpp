/*
 * Implements a button whose style flags choose plain, toggle, drop-down or split behaviour, along
 * with a variant that opens a menu, a notebook that shows page tooltips and a percent bar. OnMouse
 * takes the button's mouse events; its press and release helpers change the state flags and note
 * in a Notices what to report. Only then does Send repaint and send the command events, so
 * handlers see the finished state. Painting reads the same flags to pick the image, the arrow
 * position and the pushed look.
 */
#include "CustomControl/MultiButton.h"

#include <algorithm>

#include <wx/dcclient.h>
#include <wx/menu.h>
#include <wx/tooltip.h>

// Filled during one mouse event and read by Send. The completed click is not here but in
// m_clicked, which is why OnMouse tests both.
struct VarnockMultiButton::Notices {
  bool enterLeave = false;
  bool toggle = false;
  bool dropDown = false;
  bool arrow = false;
  bool leftClick = false;
  bool Any() const { return enterLeave || toggle || dropDown || arrow || leftClick; }
};

wxIMPLEMENT_DYNAMIC_CLASS(VarnockMultiButton, wxWindow);

wxBEGIN_EVENT_TABLE(VarnockMultiButton, wxWindow)
  EVT_PAINT(VarnockMultiButton::OnPaint)
  EVT_MOUSE_EVENTS(VarnockMultiButton::OnMouse)
  EVT_MOUSE_AUX1_DOWN(VarnockMultiButton::OnMouse)
  EVT_MOUSE_AUX1_UP(VarnockMultiButton::OnMouse)
  EVT_MOUSE_AUX1_DCLICK(VarnockMultiButton::OnMouse)
  EVT_MOUSE_AUX2_DOWN(VarnockMultiButton::OnMouse)
  EVT_MOUSE_AUX2_UP(VarnockMultiButton::OnMouse)
  EVT_MOUSE_AUX2_DCLICK(VarnockMultiButton::OnMouse)
  EVT_MAGNIFY(VarnockMultiButton::OnMouse)
  EVT_ERASE_BACKGROUND(VarnockMultiButton::OnEraseBackground)
wxEND_EVENT_TABLE()

VarnockMultiButton::VarnockMultiButton(wxWindow* parent, wxWindowID id, const wxString& label, int buttonStyle,
                                       const MultiButtonImages& images, const wxBitmap& arrow,
                                       const wxBitmap& disabledArrow, const wxPoint& position, const wxSize& size,
                                       int margin, int labelBottomMargin)
    : wxWindow(parent, id, position, size, wxBORDER_NONE),
      m_buttonStyle(buttonStyle),
      m_label(label),
      m_margin(margin),
      m_labelBottomMargin(labelBottomMargin),
      m_images(images),
      m_arrow(arrow),
      m_disabledArrow(disabledArrow.IsOk() ? disabledArrow : arrow) {}

void VarnockMultiButton::SetLabel(const wxString& label) {
  m_label = label;
  RefreshInParent();
}

bool VarnockMultiButton::Enable(bool enable) {
  const bool changed = wxWindow::Enable(enable);
  RefreshInParent();
  return changed;
}

void VarnockMultiButton::SetDropped(bool dropped) {
  m_dropped = dropped;
  RefreshInParent();
}

void VarnockMultiButton::SetArrowPressed(bool pressed) {
  m_arrowPressed = pressed;
  RefreshInParent();
}

// OnPaint fills no background, so the parent's area behind the button is invalidated as well;
// otherwise the old image or label could show through the new one.
void VarnockMultiButton::RefreshInParent() {
  wxWindow* const parent = GetParent();
  if (!parent) return;
  const wxRect rect(parent->ScreenToClient(GetScreenPosition()), GetSize());
  parent->RefreshRect(rect, true);
  Refresh(true);
}

const wxBitmap& VarnockMultiButton::CurrentImage() const {
  const wxBitmap* image = IsEnabled() ? m_images.normal : m_images.disabled;
  // Later tests override earlier ones: toggled wins over pressed, pressed over hover, hover over
  // normal or disabled. A chosen state with a null image gives wxNullBitmap, which DrawImage
  // skips.
  if ((m_buttonStyle & kMultiHover) && m_hovering) image = m_images.hover;
  if ((m_buttonStyle & kMultiPressedImage) && m_pressed) image = m_images.pressed;
  if ((m_buttonStyle & kMultiToggle) && m_toggled) image = m_images.toggled;
  return image ? *image : wxNullBitmap;
}

void VarnockMultiButton::DrawImage(wxDC& dc) {
  const wxBitmap& image = CurrentImage();
  int textWidth = 0;
  int textHeight = 0;
  if (!m_label.empty()) {
    int descent = 0;
    dc.GetTextExtent(m_label, &textWidth, &textHeight, &descent);
    textHeight += descent;
  }
  const bool hasArrow = m_buttonStyle & (kMultiSplit | kMultiDropDown);
  int widthToCentre = hasArrow ? ArrowWidth() : 0;
  int totalHeight = textHeight;
  if (image.IsOk()) {
    widthToCentre += image.GetWidth();
    totalHeight += image.GetHeight();
  }
  const wxSize client = GetClientSize();
  // The first value wins when the label is wider than the client area, and keeps the image centred
  // over the label. With a client 100 wide, an image of 32 and no arrow, a label of 60 puts the
  // image at x = 34, one of 120 at x = 44.
  if (image.IsOk())
    dc.DrawBitmap(image, std::max((textWidth - widthToCentre) / 2, (client.x - widthToCentre) / 2),
                  (client.y - totalHeight) / 2, true);
  if (hasArrow && m_arrow.IsOk()) {
    const int shift = m_arrowPressed ? 1 : 0;
    dc.DrawBitmap(IsEnabled() ? m_arrow : m_disabledArrow, client.x - ArrowWidth() - 2 + shift,
                  (client.y - m_arrow.GetHeight()) / 2 + shift, true);
  }
}

void VarnockMultiButton::DrawLabel(wxDC& dc) {
  const bool pushed = (m_buttonStyle & kMultiPushedLook) &&
                      ((m_hovering && m_pressed) || m_toggled || m_dropped) && !m_arrowPressed;
  int textWidth = 0;
  int textHeight = 0;
  int descent = 0;
  dc.GetTextExtent(m_label, &textWidth, &textHeight, &descent);
  textHeight += descent;
  const int arrow = (m_buttonStyle & kMultiSplit) ? ArrowWidth() : 0;
  const wxSize client = GetClientSize();
  // With a client 100 wide, a split arrow of 10 and text of 40, x is 25; the text is drawn at 24
  // and moves to 25, and one pixel down, when pushed.
  const int x = std::max((client.x - arrow - textWidth) / 2, -arrow / 2);
  const int bottom = client.y - textHeight - m_labelBottomMargin;
  const int y = bottom > 0 ? bottom + (pushed ? 1 : 0) : (pushed ? 1 : 0);
  const wxPoint enabledAt = pushed ? wxPoint(x, y) : wxPoint(x - 1, y);
  if (IsEnabled()) {
    dc.SetTextForeground(GetForegroundColour());
    dc.DrawText(m_label, enabledAt);
    return;
  }
  // The white copy lies one pixel right and down and must come first, so that the grey text covers
  // it and leaves an etched edge.
  dc.SetTextForeground(*wxWHITE);
  dc.DrawText(m_label, pushed ? wxPoint(x + 1, y + 1) : wxPoint(x, y + 1));
  dc.SetTextForeground(wxColour(100, 100, 100));
  dc.DrawText(m_label, enabledAt);
  dc.SetTextForeground(*wxBLACK);
}

void VarnockMultiButton::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  dc.SetBackground(*wxTRANSPARENT_BRUSH);
  dc.SetFont(GetFont());
  DrawImage(dc);
  DrawLabel(dc);
}

bool VarnockMultiButton::IsPointerInside(wxPoint at) const {
  const wxSize client = GetClientSize();
  return at.x >= 0 && at.y >= 0 && at.x <= client.x && at.y <= client.y;
}

bool VarnockMultiButton::IsInArrowArea(wxPoint at) const {
  const wxSize client = GetClientSize();
  // With a client of 100 by 40, an arrow of 10 and a margin of 3, x from 88 to 99 and y from 4 to
  // 36 count as the arrow.
  return client.x - ArrowWidth() - m_margin < at.x && at.x < client.x && m_margin < at.y &&
         at.y < client.y - m_margin;
}

void VarnockMultiButton::Capture() {
  // wxWidgets asserts when a window captures twice or releases without a capture; these guards let
  // the state code call both helpers freely.
  if (!HasCapture()) CaptureMouse();
}

void VarnockMultiButton::Release() {
  if (HasCapture()) ReleaseMouse();
}

void VarnockMultiButton::OnMouse(wxMouseEvent& event) {
  m_clicked = false;
  if ((m_buttonStyle & kMultiInert) || !IsEnabled()) {
    // An inert or disabled button drops its state, so it does not come back half pressed, and
    // without Skip the event goes no further.
    m_hovering = m_toggled = m_dropped = m_arrowPressed = m_pressed = false;
    return;
  }
  if (!(m_buttonStyle & kMultiToggle)) m_toggled = false;
  if (!(m_buttonStyle & kMultiDropDown)) m_dropped = false;
  if (!(m_buttonStyle & kMultiSplit)) m_arrowPressed = false;
  const bool notifiesHover = m_buttonStyle & (kMultiHover | kMultiPushedLook);
  const wxPoint at = event.GetPosition();
  const wxEventType type = event.GetEventType();
  Notices notices;
  if (type == wxEVT_ENTER_WINDOW) {
    notices.enterLeave = notifiesHover && !m_hovering;
    m_hovering = true;
  } else if (type == wxEVT_LEAVE_WINDOW) {
    m_pressed = false;
    // While the drop-down or arrow is down, hover and capture stay, so that a press outside still
    // arrives here and closes it.
    if (!m_arrowPressed && !m_dropped) {
      notices.enterLeave = notifiesHover && m_hovering;
      m_hovering = false;
      Release();
    }
  } else if (type == wxEVT_LEFT_DOWN || type == wxEVT_LEFT_DCLICK) {
    OnLeftPress(at, notices);
    if (!IsPointerInside(at)) {
      notices.enterLeave = notices.enterLeave || m_hovering;
      m_hovering = false;
    }
  } else if (type == wxEVT_LEFT_UP) {
    OnLeftRelease(at, notices);
  }
  if (notices.Any() || m_clicked) Send(notices);
  // Hover and captures last between events: they end where the steps above end them.
  event.Skip();
}

// Here and in OnLeftRelease, leftClick is set exactly when m_pressed changes. Toggle waits for the
// release to change m_toggled, while drop-down flips m_dropped on a press inside and split flips
// m_arrowPressed on a press on the arrow. A press elsewhere clears those two again.
void VarnockMultiButton::OnLeftPress(wxPoint at, Notices& notices) {
  if (m_buttonStyle & kMultiToggle) {
    notices.leftClick = m_pressed;
    m_pressed = false;
    Capture();
  } else if (m_buttonStyle & kMultiDropDown) {
    if (IsPointerInside(at)) {
      notices.leftClick = !m_pressed;
      m_pressed = true;
      m_dropped = !m_dropped;
      notices.dropDown = true;
      if (m_dropped)
        Capture();
      else
        Release();
    } else {
      notices.leftClick = m_pressed;
      notices.dropDown = m_dropped;
      m_pressed = m_dropped = false;
      Release();
    }
  } else if (m_buttonStyle & kMultiSplit) {
    if (IsInArrowArea(at)) {
      notices.leftClick = m_pressed;
      m_pressed = false;
      m_arrowPressed = !m_arrowPressed;
      notices.arrow = true;
      if (m_arrowPressed)
        Capture();
      else
        Release();
    } else {
      notices.arrow = m_arrowPressed;
      m_arrowPressed = false;
      const bool inside = IsPointerInside(at);
      notices.leftClick = inside ? !m_pressed : m_pressed;
      m_pressed = inside;
      if (inside)
        Capture();
      else
        Release();
    }
  } else {
    notices.leftClick = !m_pressed;
    m_pressed = true;
    Capture();
  }
}

void VarnockMultiButton::OnLeftRelease(wxPoint at, Notices& notices) {
  notices.leftClick = m_pressed;
  m_pressed = false;
  if (m_buttonStyle & kMultiToggle) {
    m_toggled = !m_toggled;
    notices.toggle = true;
    Release();
    return;
  }
  if (m_buttonStyle & kMultiDropDown) {
    // A dropped button keeps the capture past the release, as it needs the next outside press.
    // m_clicked stays false, so this style sends no wxEVT_BUTTON.
    if (!m_dropped) Release();
    return;
  }
  if (m_buttonStyle & kMultiSplit) {
    // A release on the body closes an open arrow or, if none is open, completes the click. On the
    // arrow it does not click, and an arrow still down keeps the capture.
    if (!IsInArrowArea(at)) {
      if (!IsPointerInside(at)) return;
      if (m_arrowPressed) {
        m_arrowPressed = false;
        notices.arrow = true;
      } else {
        m_clicked = true;
      }
    } else if (m_arrowPressed) {
      return;
    }
  } else {
    m_clicked = true;
  }
  Release();
}

// ProcessEvent runs each handler before the next event goes out. On the first press of a drop-down
// with a menu, the left-click event therefore follows only after the menu has closed.
void VarnockMultiButton::Send(const Notices& notices) {
  RefreshInParent();
  const auto send = [this](wxEventType type) {
    wxCommandEvent event(type, GetId());
    event.SetEventObject(this);
    GetEventHandler()->ProcessEvent(event);
  };
  if (notices.enterLeave) send(m_hovering ? wxEVT_ENTER_WINDOW : wxEVT_LEAVE_WINDOW);
  if (notices.toggle) send(EVT_MULTIBUTTON_TOGGLE);
  if (notices.dropDown) send(EVT_MULTIBUTTON_DROPDOWN);
  if (notices.arrow) send(EVT_MULTIBUTTON_ARROW);
  if (notices.leftClick) send(wxEVT_COMMAND_LEFT_CLICK);
  if (m_clicked) send(wxEVT_BUTTON);
}

wxBEGIN_EVENT_TABLE(VarnockMenuMultiButton, VarnockMultiButton)
  wx__DECLARE_EVT1(EVT_MULTIBUTTON_DROPDOWN, wxID_ANY, wxCommandEventHandler(VarnockMenuMultiButton::OnDropDown))
  wx__DECLARE_EVT1(EVT_MULTIBUTTON_ARROW, wxID_ANY, wxCommandEventHandler(VarnockMenuMultiButton::OnDropDown))
wxEND_EVENT_TABLE()

void VarnockMenuMultiButton::OnDropDown(wxCommandEvent&) {
  // The same events also report closing, when both flags are already false.
  if (!IsArrowPressed() && !IsDropped()) return;
  if (HasCapture()) ReleaseMouse();
  if (m_menu) {
    PopupMenu(m_menu, 0, GetClientSize().y);
    // PopupMenu returns once the menu is closed. Without these resets the next press would count
    // as closing and open nothing.
    SetDropped(false);
    SetArrowPressed(false);
  }
}

wxBEGIN_EVENT_TABLE(VarnockToolTipNotebook, wxNotebook)
  EVT_MOTION(VarnockToolTipNotebook::OnMotion)
wxEND_EVENT_TABLE()

void VarnockToolTipNotebook::OnMotion(wxMouseEvent& event) {
  long flags = 0;
  const int page = HitTest(ScreenToClient(wxGetMousePosition()), &flags);
  if (page != wxNOT_FOUND && (flags & wxBK_HITTEST_ONLABEL)) {
    const wxToolTip* const tip = GetPage(static_cast<size_t>(page))->GetToolTip();
    // Passing the text makes the notebook create its own tooltip; the page remains owner of the
    // one it has.
    if (tip) SetToolTip(tip->GetTip());
  }
  event.Skip();
}

wxBEGIN_EVENT_TABLE(VarnockPercentBar, wxWindow)
  EVT_PAINT(VarnockPercentBar::OnPaint)
wxEND_EVENT_TABLE()

VarnockPercentBar::VarnockPercentBar(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size)
    : wxWindow(parent, id, position, size) {}

void VarnockPercentBar::SetValue(int value) {
  m_value = value;
  Refresh();
}

void VarnockPercentBar::SetMaximum(int maximum) {
  m_maximum = maximum;
  Refresh();
}

void VarnockPercentBar::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  dc.Clear();
  if (GetParent()) dc.SetFont(GetParent()->GetFont());
  const wxSize client = GetClientSize();
  dc.SetBrush(*wxTRANSPARENT_BRUSH);
  dc.SetPen(wxPen(*wxBLACK, 1));
  dc.DrawRectangle(wxRect(client));
  // A negative maximum stands for 100, and zero draws no fill, which also avoids dividing by zero.
  const int maximum = m_maximum < 0 ? 100 : m_maximum;
  if (maximum > 0) {
    const wxColour fill(0, 140, 255);
    dc.SetBrush(wxBrush(fill));
    dc.SetPen(wxPen(fill));
    // Multiplied before dividing, as 25 / 100 would be 0 in integers: 25 of 100 in a width of 200
    // fills 50 pixels.
    dc.DrawRectangle(0, 0, client.x * m_value / maximum, client.y);
  }
  const wxString text = wxString::Format("%d%%", m_value);
  const wxSize extent = dc.GetTextExtent(text);
  dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
  dc.SetTextForeground(*wxBLACK);
  dc.DrawText(text, (client.x - extent.x) / 2, (client.y - extent.y) / 2);
}
