/*
 * Paints three kinds of bitmap button on top of CButtonBase: one with a two-part gradient and a
 * label of several lines, a plain one, and one that puts a coloured rectangle behind its bitmap.
 * Each paint handler draws only while m_current holds a valid bitmap. The look follows m_state at
 * paint time, so nothing about it is cached here. Drawing order matters: backgrounds go down
 * first, then the bitmap and text over them.
 */
#include "custom_control/PaintStyles.h"

#include <algorithm>

#include <wx/dcclient.h>
#include <wx/tokenzr.h>

#include "custom_control/GuiFont.h"

namespace {

// Each From/To pair runs from top to bottom within its own half of the button.
struct GradientLook {
  wxColour border;
  wxColour upperFrom, upperTo;
  wxColour lowerFrom, lowerTo;
};

// Colours are listed in the field order of GradientLook. A state other than 1 or 2 gets the grey
// look.
GradientLook LookOfState(int state) {
  switch (state) {
    case 1:
      return {{44, 98, 139}, {229, 244, 252}, {196, 229, 246}, {152, 209, 239}, {104, 179, 219}};
    case 2:
      return {{60, 127, 177}, {250, 253, 254}, {217, 240, 252}, {190, 230, 253}, {232, 245, 252}};
    default:
      return {{112, 112, 112}, {242, 242, 242}, {235, 235, 235}, {221, 221, 221}, {209, 209, 209}};
  }
}

}  // namespace

wxBEGIN_EVENT_TABLE(CGradientButton, CButtonBase)
  EVT_PAINT(CGradientButton::OnPaint)
wxEND_EVENT_TABLE()

wxBEGIN_EVENT_TABLE(CHighlightButton, CButtonBase)
  EVT_PAINT(CHighlightButton::OnPaint)
wxEND_EVENT_TABLE()

wxBEGIN_EVENT_TABLE(CHighlightButtonWithBackground, CHighlightButton)
  EVT_ERASE_BACKGROUND(CHighlightButtonWithBackground::OnEraseBackground)
  EVT_PAINT(CHighlightButtonWithBackground::OnPaint)
wxEND_EVENT_TABLE()

CGradientButton::CGradientButton(wxWindow* parent, wxWindowID id, const wxString& label,
                                 const wxString& multiLineLabel, const wxBitmap& normal, const wxColour& background,
                                 bool showLabel)
    : CButtonBase(parent, id, label, normal, normal, normal, normal, background, false, 0, wxDefaultPosition,
                  wxDefaultSize, false, showLabel),
      m_multiLineLabel(multiLineLabel) {
  UpdateLayout();
}

void CGradientButton::OnPaint(wxPaintEvent& event) {
  wxPaintDC dc(this);
  if (m_current.IsOk()) {
    const wxSize client = GetClientSize();
    // Inset of the gradients from the edge, so that they don't paint over the border; state 1
    // leaves a thinner gap.
    const int k = m_state == 1 ? 1 : 2;
    const GradientLook look = LookOfState(m_state);
    dc.SetPen(wxPen(look.border));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRoundedRectangle(0, 0, client.x, client.y, 3);
    // Both halves get the same height. With a client height of 40 and k = 2, half is 18: the upper
    // gradient covers rows 2 to 19 and the lower one rows 20 to 37.
    const int half = (client.y - 2 * k) / 2;
    dc.GradientFillLinear(wxRect(k, k, client.x - 2 * k, half), look.upperFrom, look.upperTo, wxSOUTH);
    dc.GradientFillLinear(wxRect(k, client.y / 2, client.x - 2 * k, half), look.lowerFrom, look.lowerTo, wxSOUTH);
    // Vertical centring uses the maximum height, not the client height, and DrawMultiLineLabel
    // does the same, so bitmap and text stay aligned with each other.
    dc.DrawBitmap(m_current, 5, (GetMaxSize().y - m_current.GetHeight()) / 2, true);
    if (m_showLabel) DrawMultiLineLabel(dc);
  }
  event.Skip();
}

void CGradientButton::DrawMultiLineLabel(wxDC& dc) {
  if (!CanInteract()) dc.SetTextForeground(wxColour(117, 117, 117));
  dc.SetFont(GetDefaultGuiFont());
  // One line's height: the label's own extent counts all of its lines.
  const int lineHeight = dc.GetCharHeight() + 2;
  // The '\0' escape character turns escaping off, so a backslash in the label is kept as text.
  const wxArrayString lines = wxSplit(m_multiLineLabel, '\n', '\0');
  const int height = GetMaxSize().y;
  // Lines that don't fit are dropped from the end. With a height of 60 and a lineHeight of 18, at
  // most 56 / 18 = 3 lines are drawn, at y = 3, 21 and 39.
  const int count = std::min(static_cast<int>(lines.size()), (height - 4) / lineHeight);
  // OnPaint draws the bitmap at x = 5, so 10 leaves a gap of 5 pixels after it.
  const int x = (m_current.IsOk() ? m_current.GetWidth() : 0) + 10;
  for (int i = 0; i < count; ++i) dc.DrawText(lines[i], x, (height - count * lineHeight) / 2 + i * lineHeight);
}

CHighlightButton::CHighlightButton(wxWindow* parent, wxWindowID id, const wxString& label, const wxBitmap& normal,
                                   const wxColour& background, bool showLabel)
    : CButtonBase(parent, id, label, normal, normal, normal, normal, background, false, 0, wxDefaultPosition,
                  wxDefaultSize, false, showLabel) {
  UpdateLayout();
}

void CHighlightButton::OnPaint(wxPaintEvent& event) {
  wxPaintDC dc(this);
  if (m_current.IsOk()) DrawBitmapAndLabel(dc);
  event.Skip();
}

CHighlightButtonWithBackground::CHighlightButtonWithBackground(
    wxWindow* parent, wxWindowID id, const wxString& label, const wxBitmap& normal, const wxColour& background,
    bool showLabel, const wxColour& normalText, const wxColour& highlightText, const wxColour& highlightFill,
    const wxColour& highlightBorder)
    : CHighlightButton(parent, id, label, normal, background, showLabel),
      m_normalText(normalText),
      m_highlightText(highlightText),
      m_highlightFill(highlightFill),
      m_highlightBorder(highlightBorder) {}

void CHighlightButtonWithBackground::OnPaint(wxPaintEvent& event) {
  wxPaintDC dc(this);
  if (m_current.IsOk()) {
    const wxPoint at = CentredBitmapPosition();
    const wxSize rect(at.x + m_current.GetWidth(), at.y + m_current.GetHeight());
    if (m_state == 0) {
      dc.SetBackground(*wxTRANSPARENT_BRUSH);
      // In state 0 the rectangle takes the parent's colour, so it blends in with the surroundings.
      // States other than 0, 1 and 2 draw no rectangle and leave the text colour alone.
      const wxColour parent = GetParent()->GetBackgroundColour();
      dc.SetBrush(wxBrush(parent));
      dc.SetPen(wxPen(parent));
      dc.DrawRectangle(at, rect);
      dc.SetTextForeground(m_normalText);
    } else if (m_state == 1 || m_state == 2) {
      dc.SetBrush(wxBrush(m_highlightFill));
      dc.SetPen(wxPen(m_highlightBorder));
      dc.DrawRectangle(at, rect);
      dc.SetTextForeground(m_highlightText);
    }
    DrawBitmapAndLabel(dc);
  }
  event.Skip();
}
