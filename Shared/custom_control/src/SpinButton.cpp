/*
 * Builds a spin button from two child arrow windows and steps a stored value. The child ids tie
 * the parts together: SpinArrow picks its triangle's direction from the id, and ArrowStep turns
 * the same id into a step of plus or minus one. Step then applies the limits or wrapping, sends
 * the spin events and takes the value back if a handler vetoes it.
 */
#include "custom_control/SpinButton.h"

#include <algorithm>

#include <wx/dc.h>
#include <wx/settings.h>

#include "custom_control/DrawnButton.h"

namespace {

constexpr int kUpArrowId = 2001;
constexpr int kDownArrowId = 2002;

// One arrow half of the spin button: a triangle pointing up or down, or right or left in a
// horizontal button.
class SpinArrow : public CDrawnButton {
 public:
  SpinArrow(wxWindow* parent, wxWindowID id) : CDrawnButton(parent, id, wxEmptyString, wxDefaultPosition,
                                                           wxDefaultSize, wxBORDER_NONE) {}
  // Keeps the arrows out of keyboard navigation.
  bool AcceptsFocus() const override { return false; }

 protected:
  void DrawItem(wxDC& dc, const wxRect& item) override {
    dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
    dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW)));
    dc.DrawRectangle(item);
    const wxColour arrow = IsEnabled() ? *wxBLACK : wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT);
    dc.SetBrush(wxBrush(arrow));
    dc.SetPen(wxPen(arrow));
    const int cx = item.width / 2;
    const int cy = item.height / 2;
    // The lower limit of 1 keeps a triangle visible in tiny arrows. For a 16 by 12 item, half is
    // 3, so the up arrow has its base at y = 7 from x = 5 to 11 and its tip at y = 4.
    const int half = std::max(1, std::min(item.width, item.height) / 4);
    const bool up = GetId() == kUpArrowId;
    // The orientation is read from the parent's style; here the up arrow points right.
    if (GetParent() && GetParent()->HasFlag(wxSP_HORIZONTAL)) {
      const wxPoint points[3] = {{up ? cx - half / 2 : cx + half / 2, cy - half},
                                 {up ? cx - half / 2 : cx + half / 2, cy + half},
                                 {up ? cx + half / 2 + 1 : cx - half / 2 - 1, cy}};
      dc.DrawPolygon(3, points);
      return;
    }
    const wxPoint points[3] = {{cx - half, up ? cy + half / 2 : cy - half / 2},
                               {cx + half, up ? cy + half / 2 : cy - half / 2},
                               {cx, up ? cy - half / 2 - 1 : cy + half / 2 + 1}};
    dc.DrawPolygon(3, points);
  }
};

}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(CSpinButton, wxControl);

wxBEGIN_EVENT_TABLE(CSpinButton, wxSpinButtonBase)
  EVT_BUTTON(kUpArrowId, CSpinButton::OnArrow)
  EVT_BUTTON(kDownArrowId, CSpinButton::OnArrow)
  EVT_SIZE(CSpinButton::OnSize)
wxEND_EVENT_TABLE()

CSpinButton::CSpinButton(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style,
                         const wxString& name) {
  Create(parent, id, position, size, style, name);
}

bool CSpinButton::Create(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style,
                         const wxString& name) {
  if (!wxControl::Create(parent, id, position, size, style | wxBORDER_NONE, wxDefaultValidator, name)) return false;
  m_up = new SpinArrow(this, kUpArrowId);
  m_down = new SpinArrow(this, kDownArrowId);
  SetInitialSize(size);
  return true;
}

// SetRange leaves m_value as it is, so the limits are applied on reading. std::clamp needs ordered
// bounds: for a minimum of 5 and a maximum of 3, the inner max makes the result 5.
int CSpinButton::GetValue() const { return std::clamp(m_value, m_min, std::max(m_min, m_max)); }

void CSpinButton::SetRange(int minimum, int maximum) {
  m_min = minimum;
  m_max = maximum;
}

bool CSpinButton::Enable(bool enable) {
  const bool changed = wxControl::Enable(enable);
  Refresh();
  return changed;
}

void CSpinButton::ArrowStep(int id) {
  if (id == kUpArrowId)
    Step(1);
  else if (id == kDownArrowId)
    Step(-1);
}

void CSpinButton::Step(int delta) {
  const int old = m_value;
  const bool wrap = HasFlag(wxSP_WRAP);
  int value = m_value + delta;
  if (value < m_min)
    value = wrap ? m_max : m_min;
  else if (value > m_max)
    value = wrap ? m_min : m_max;
  // The type follows the change in value, not delta. In a wrapping range of 0 to 10, stepping up
  // from 10 gives 0, which is no neighbour, so only THUMBTRACK is sent; so does a step stopped at
  // a limit. In a wrapping range of 0 to 1, stepping up from 1 counts as LINEDOWN.
  const wxEventType type = value == old - 1   ? wxEVT_SCROLL_LINEDOWN
                           : value == old + 1 ? wxEVT_SCROLL_LINEUP
                                              : wxEVT_SCROLL_THUMBTRACK;
  // Stored before sending, because SendSpinEvent reports m_value as the position.
  m_value = value;
  if (!SendSpinEvent(type)) m_value = old;
  // Sent after a possible rollback, so it carries the value that was finally kept; its own veto is
  // ignored.
  if (type != wxEVT_SCROLL_THUMBTRACK) SendSpinEvent(wxEVT_SCROLL_THUMBTRACK);
  Refresh();
}

// False when a handler vetoed the event.
bool CSpinButton::SendSpinEvent(wxEventType type) {
  wxSpinEvent event(type, GetId());
  event.SetPosition(m_value);
  event.SetEventObject(this);
  const bool processed = GetEventHandler()->ProcessEvent(event);
  // An event that nobody handled counts as allowed.
  return !processed || event.IsAllowed();
}

void CSpinButton::OnSize(wxSizeEvent& event) {
  const wxSize size = GetClientSize();
  // A size event may arrive before Create has made both arrows.
  if (m_up && m_down && HasFlag(wxSP_HORIZONTAL)) {
    // Left steps down, right steps up.
    m_down->SetSize(0, 0, size.x / 2, size.y);
    // Subtracting gives the odd pixel to this arrow: a width of 21 splits into 10 and 11 with no
    // gap.
    m_up->SetSize(size.x / 2, 0, size.x - size.x / 2, size.y);
  } else if (m_up && m_down) {
    m_up->SetSize(0, 0, size.x, size.y / 2);
    m_down->SetSize(0, size.y / 2, size.x, size.y - size.y / 2);
  }
  event.Skip();
}
