/*
 * Sizes a panel-based button from its bitmap, its label and its parent's height, and turns mouse
 * events into hooks that derived buttons override. The drawing helpers work on m_current and
 * measure against the maximum size, which UpdateLayout sets, so layout has to come before
 * painting. Repaint requests are held in a flag and carried out at idle time.
 */
#include "custom_control/ButtonBase.h"

#include <algorithm>

#include <wx/dc.h>
#include <wx/dcclient.h>

#include "custom_control/GuiFont.h"

wxBEGIN_EVENT_TABLE(CButtonBase, wxPanel)
  EVT_IDLE(CButtonBase::OnIdle)
  EVT_ENTER_WINDOW(CButtonBase::OnEnterWindow)
  EVT_LEAVE_WINDOW(CButtonBase::OnLeaveWindow)
  EVT_LEFT_DOWN(CButtonBase::OnLeftDown)
  EVT_LEFT_UP(CButtonBase::OnLeftUp)
wxEND_EVENT_TABLE()

CButtonBase::CButtonBase(wxWindow* parent, wxWindowID id, const wxString& label, const wxBitmap& bitmap1,
                         const wxBitmap& bitmap2, const wxBitmap& bitmap3, const wxBitmap& bitmap4,
                         const wxColour& background, bool tight, long style, const wxPoint&, const wxSize&,
                         bool verticalMargin, bool showLabel)
    : AUTLButtonT<CButtonBase, wxPanel>(parent, id, wxDefaultPosition, wxDefaultSize, style, wxPanelNameStr),
      m_id(id),
      m_label(label),
      m_normal(bitmap1),
      m_second(bitmap2),
      m_third(bitmap3),
      m_fourth(bitmap4),
      m_current(bitmap1),
      m_showLabel(showLabel),
      m_tight(tight),
      m_verticalMargin(verticalMargin) {
  // Asks for idle events even where the application sends them only to windows with this style;
  // OnIdle does the pending repaints.
  SetExtraStyle(GetExtraStyle() | wxWS_EX_PROCESS_IDLE);
  SetToolTip(label);
  SetLabel(label);
  SetOwnBackgroundColour(background);
}

void CButtonBase::UpdateLayout() {
  // The parent must already have its size, because its height decides both the branch taken and
  // the button's height.
  const wxSize parent = GetParent()->GetSize();
  int textWidth = 0;
  int textHeight = 0;
  int gap = 4;
  if (m_showLabel) {
    GetTextExtent(m_label, &textWidth, &textHeight);
    gap = 10;
  }
  const int padding = m_tight ? 0 : gap;
  const wxSize bitmap = m_normal.IsOk() ? m_normal.GetSize() : wxSize(0, 0);
  wxSize size;
  if (bitmap.x <= parent.y && bitmap.y <= parent.y) {
    const int width = bitmap.x + textWidth + padding;
    // With a parent 30 high, a bitmap 16 high, text 14 high and the margin on, this gives 30 - 16
    // - 8 + 16 = 22.
    const int height = parent.y - bitmap.y - (m_verticalMargin ? 8 : 0) + std::max(bitmap.y, textHeight);
    const bool fits = width < parent.x && height < parent.y;
    // Without label and margin the height comes out equal to the parent's, which does not count as
    // fitting, so the button takes the bitmap's bare size.
    size = fits || m_showLabel ? wxSize(width, height) : bitmap;
  } else {
    const double boxWidth = parent.x - 2;
    const double boxHeight = parent.y - 2;
    const double boxRatio = boxWidth / boxHeight;
    const double bitmapRatio = bitmap.y ? static_cast<double>(bitmap.x / bitmap.y) : 0.0;
    wxSize scaled(parent.x - 2, parent.y - 2);
    if (bitmapRatio > boxRatio)
      scaled.y = static_cast<int>(boxWidth / bitmap.x * bitmap.y);
    else if (boxRatio > bitmapRatio)
      scaled.x = static_cast<int>(boxHeight / bitmap.y * bitmap.x);
    RescaleBitmaps(scaled);
    // A labelled button keeps room for its label beside the rescaled bitmap.
    size = m_normal.GetSize();
    if (m_showLabel) size = wxSize(size.x + textWidth + padding, std::max(size.y, textHeight));
  }
  // Equal minimum and maximum sizes keep a sizer from stretching the button, and the drawing
  // helpers read the maximum as the button's extent.
  SetMinSize(size);
  SetMaxSize(size);
  SetSize(size);
}

void CButtonBase::RescaleBitmaps(wxSize size) {
  // All four state bitmaps get the same size, so a change of state does not change the space
  // needed; unset ones are skipped because they cannot be converted to an image.
  for (wxBitmap* bitmap : {&m_normal, &m_second, &m_third, &m_fourth}) {
    if (bitmap->IsOk()) *bitmap = wxBitmap(bitmap->ConvertToImage().Rescale(size.x, size.y, wxIMAGE_QUALITY_NORMAL));
  }
}

bool CButtonBase::HitTest(int x, int y) {
  const wxSize size = GetSize();
  return x >= 0 && x < size.x && y >= 0 && y < size.y;
}

bool CButtonBase::GetValue() { return false; }
bool CButtonBase::CanInteract() { return IsEnabled(); }
void CButtonBase::OnEnter(wxMouseEvent&) {}
void CButtonBase::OnLeave(wxMouseEvent&) {}
void CButtonBase::OnPress(wxMouseEvent&) {}
void CButtonBase::OnRelease(wxMouseEvent&) {}

bool CButtonBase::Enable(bool enable) {
  wxPanel::Enable(enable);
  MarkForRepaint();
  return true;
}

void CButtonBase::DrawLabel(wxDC& dc) {
  dc.SetFont(GetDefaultGuiFont());
  const wxSize text = dc.GetTextExtent(m_label);
  const int x = (m_current.IsOk() ? m_current.GetWidth() : 0) + 4;
  dc.DrawText(m_label, x, (GetMaxSize().y - text.y) / 2);
}

wxPoint CButtonBase::CentredBitmapPosition() const {
  const wxSize size = GetMaxSize();
  return wxPoint((size.x - m_current.GetWidth()) / 2, (size.y - m_current.GetHeight()) / 2);
}

void CButtonBase::FillButtonRect(wxDC& dc, const wxColour& fill, const wxColour& border) const {
  dc.SetBrush(wxBrush(fill));
  dc.SetPen(wxPen(border));
  const wxSize size = GetMaxSize();
  dc.DrawRectangle(0, 0, size.x, size.y);
}

void CButtonBase::DrawBitmapAndLabel(wxDC& dc) {
  if (m_current.IsOk()) dc.DrawBitmap(m_current, CentredBitmapPosition(), true);
  if (m_showLabel) DrawLabel(dc);
}

void CButtonBase::OnIdle(wxIdleEvent& event) {
  // However many requests set the flag since the last idle event, one Refresh serves them.
  if (m_repaintPending) {
    Refresh(true);
    m_repaintPending = false;
  }
  event.Skip();
}

void CButtonBase::OnEnterWindow(wxMouseEvent& event) {
  if (wxPanel::HitTest(event.GetPosition()) == wxHT_WINDOW_INSIDE) OnEnter(event);
}

void CButtonBase::OnLeaveWindow(wxMouseEvent& event) {
  // A leave event whose position still lies inside the window is ignored, so the hover look is not
  // dropped too early.
  if (wxPanel::HitTest(event.GetPosition()) == wxHT_WINDOW_OUTSIDE) {
    MarkForRepaint();
    OnLeave(event);
  }
}
