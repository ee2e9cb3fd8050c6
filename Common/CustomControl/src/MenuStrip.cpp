/*
 * Shows a strip of menu titles and opens a popup window under the pressed one. A press captures
 * the mouse and makes the title hot; while the capture lasts, moving to another title closes the
 * open menu and may open the next. CMenu creates its popup on first use, then hides and shows the
 * same window. A row chosen there goes as wxEVT_MENU to the popup's owner, with the CMenu as event
 * object. Hit tests use the same arithmetic as the painting, so the two must change together.
 */
#include "CustomControl/MenuStrip.h"

#include <algorithm>

#include <wx/dcclient.h>
#include <wx/settings.h>

#include "HelperClass/UiResources.h"

wxBEGIN_EVENT_TABLE(CPlainDialog, wxDialog)
wxEND_EVENT_TABLE()

namespace {

// A title or an item: highlighted while hot, its text at x and vertically centred.
void DrawMenuCell(wxDC& dc, const wxRect& cell, const wxString& label, bool hot, int textX) {
  if (hot) {
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT)));
    dc.DrawRectangle(cell);
  }
  dc.SetTextForeground(wxSystemSettings::GetColour(hot ? wxSYS_COLOUR_HIGHLIGHTTEXT : wxSYS_COLOUR_MENUTEXT));
  dc.DrawText(label, textX, cell.y + (cell.height - dc.GetCharHeight()) / 2);
}

}  // namespace

// ---- CMenuPopupWindow ----

wxBEGIN_EVENT_TABLE(CMenuPopupWindow, CPlainDialog)
  EVT_KEY_DOWN(CMenuPopupWindow::OnKeyDown)
  EVT_LEFT_UP(CMenuPopupWindow::OnButtonUp)
  EVT_LEFT_DOWN(CMenuPopupWindow::OnButtonDown)
  EVT_MIDDLE_DOWN(CMenuPopupWindow::OnButtonDown)
  EVT_RIGHT_DOWN(CMenuPopupWindow::OnButtonDown)
  EVT_MOTION(CMenuPopupWindow::OnMotion)
  EVT_LEAVE_WINDOW(CMenuPopupWindow::OnLeave)
  EVT_PAINT(CMenuPopupWindow::OnPaint)
  EVT_MOUSE_CAPTURE_LOST(CMenuPopupWindow::OnCaptureLost)
wxEND_EVENT_TABLE()

CMenuPopupWindow::CMenuPopupWindow(wxWindow* owner, CMenu& menu)
    : CPlainDialog(owner, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                   wxBORDER_SIMPLE | wxFRAME_NO_TASKBAR | wxSTAY_ON_TOP),
      m_owner(owner),
      m_menu(menu) {
  SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_MENU));
  // At least 80 pixels wide, otherwise the longest label plus 24: 12 on the left, where the paint
  // handler starts the text, and 12 on the right. A label of 100 gives 124.
  int width = 80;
  wxClientDC dc(this);
  dc.SetFont(GetDefaultGuiFont());
  for (const wxMenuItem* item : m_menu.GetMenuItems()) width = std::max(width, dc.GetTextExtent(item->GetItemLabelText()).x + 24);
  SetClientSize(width, RowHeight() * static_cast<int>(m_menu.GetMenuItemCount()));
}

int CMenuPopupWindow::RowHeight() const { return GetCharHeight() + 8; }

// Separators take a full row too, so dividing by the row height gives the item's position. The
// test for y >= 0 is needed because integer division rounds toward zero: with rows of 20, y = -5
// gives row 0.
int CMenuPopupWindow::ItemAt(const wxPoint& point) const {
  const int row = point.y / RowHeight();
  return point.y >= 0 && row < static_cast<int>(m_menu.GetMenuItemCount()) ? row : -1;
}

void CMenuPopupWindow::OnPopupButtonUp(wxMouseEvent& event) {
  const int row = ItemAt(event.GetPosition());
  if (row < 0) return;
  const wxMenuItem* const item = m_menu.FindItemByPosition(static_cast<size_t>(row));
  // Hidden before ProcessEvent, which returns only when the handler is done. A separator closes
  // the popup but sends nothing; a release below the last row leaves it open.
  Hide();
  if (!item || item->IsSeparator() || !m_owner) return;
  wxCommandEvent chosen(wxEVT_MENU, item->GetId());
  chosen.SetEventObject(&m_menu);
  m_owner->GetEventHandler()->ProcessEvent(chosen);
}

void CMenuPopupWindow::OnPopupMotion(wxMouseEvent& event) {
  const int row = ItemAt(event.GetPosition());
  if (row == m_hot) return;
  m_hot = row;
  Refresh();
}

void CMenuPopupWindow::OnPopupLeave(wxMouseEvent&) {
  m_hot = -1;
  Refresh();
}

void CMenuPopupWindow::OnPopupPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  dc.SetFont(GetDefaultGuiFont());
  const int height = RowHeight();
  const int width = GetClientSize().x;
  int row = 0;
  for (const wxMenuItem* item : m_menu.GetMenuItems()) {
    const wxRect cell(0, row * height, width, height);
    if (item->IsSeparator()) {
      dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW)));
      dc.DrawLine(4, cell.y + height / 2, width - 4, cell.y + height / 2);
    } else {
      DrawMenuCell(dc, cell, item->GetItemLabelText(), row == m_hot, 12);
    }
    ++row;
  }
}

// ---- CMenu ----

CMenu::~CMenu() {
  if (m_window) m_window->Destroy();
}

void CMenu::Popup(wxWindow* owner, const wxPoint& at) {
  if (!owner || GetMenuItemCount() == 0) return;
  // The popup keeps the owner it was created with; a later call only moves it and shows it again.
  if (!m_window) m_window = new CMenuPopupWindow(owner, *this);
  m_window->Move(owner->ClientToScreen(at));
  m_window->Show();
}

void CMenu::Dismiss() {
  if (m_window) m_window->Hide();
}

bool CMenu::IsShown() const { return m_window && m_window->IsShown(); }

// ---- CMenuStrip ----

wxBEGIN_EVENT_TABLE(CMenuStrip, wxWindow)
  EVT_LEFT_DOWN(CMenuStrip::OnLeftDown)
  EVT_MOTION(CMenuStrip::OnMotion)
  EVT_LEFT_UP(CMenuStrip::OnLeftUp)
  EVT_KILL_FOCUS(CMenuStrip::OnKillFocus)
  EVT_KEY_DOWN(CMenuStrip::OnKeyDown)
  EVT_PAINT(CMenuStrip::OnPaint)
  EVT_MOUSE_CAPTURE_LOST(CMenuStrip::OnCaptureLost)
wxEND_EVENT_TABLE()

CMenuStrip::CMenuStrip(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                       int leftPadding, int rightPadding)
    : wxWindow(parent, id, position, size, wxBORDER_NONE),
      m_leftPadding(leftPadding),
      m_rightPadding(rightPadding) {}

CMenuStrip::~CMenuStrip() {
  // wxWidgets expects a window to give up the mouse before it is destroyed.
  if (HasCapture()) ReleaseMouse();
}

// Takes ownership of the menu, so the caller must not delete it.
void CMenuStrip::Append(CMenu* menu, const wxString& title) {
  Item item;
  item.title = title;
  item.menu.reset(menu);
  m_items.push_back(std::move(item));
  Refresh();
}

int CMenuStrip::GetItemWidth(int index) {
  if (index < 0 || index >= GetItemCount()) return 0;
  Item& item = m_items[static_cast<size_t>(index)];
  // Zero means not measured yet; a measured width is kept. Text of 40 with paddings of 6 and 6
  // makes the item 52 wide.
  if (item.textWidth == 0) {
    wxClientDC dc(this);
    dc.SetFont(GetDefaultGuiFont());
    item.textWidth = dc.GetTextExtent(item.title).x;
  }
  return item.textWidth + m_leftPadding + m_rightPadding;
}

wxRect CMenuStrip::GetItemRect(int index) {
  int x = 0;
  for (int i = 0; i < index; ++i) x += GetItemWidth(i);
  return {x, 0, GetItemWidth(index), GetClientSize().y};
}

// Walks the right edges: with widths 52 and 60, x = 51 gives item 0, 52 gives item 1 and 112 gives
// -1. A negative x would land in item 0, so OnLeftDown turns it away first.
int CMenuStrip::ItemAtX(int x) {
  int right = 0;
  for (int i = 0; i < GetItemCount(); ++i) {
    right += GetItemWidth(i);
    if (x < right) return i;
  }
  return -1;
}

void CMenuStrip::RefreshItem(int index) {
  if (index < 0) return;
  wxRect area = GetItemRect(index);
  area.Inflate(m_leftPadding, m_rightPadding);
  RefreshRect(area);
}

void CMenuStrip::CloseOpenMenu() {
  if (auto* const menu = dynamic_cast<CMenu*>(m_openMenu)) menu->Dismiss();
  m_openMenu = nullptr;
}

void CMenuStrip::SetHotItem(int index) {
  if (m_hot != -1) {
    CloseOpenMenu();
    RefreshItem(m_hot);
  }
  m_hot = index;
  RefreshItem(m_hot);
}

void CMenuStrip::ReleaseHot() {
  if (HasCapture()) ReleaseMouse();
  if (m_hot == -1) return;
  const int old = m_hot;
  m_hot = -1;
  RefreshItem(old);
}

void CMenuStrip::OpenMenu() {
  // Set before the check, so a title that may not open still leaves menu mode on and OnMotion can
  // open the next one.
  m_menuMode = true;
  // OnMotion can arrive here with m_hot at -1, past the last title; that has to be refused before
  // m_items is indexed.
  if (!MayOpenMenu(m_hot)) return;
  CMenu* const menu = m_items[static_cast<size_t>(m_hot)].menu.get();
  m_openMenu = menu;
  if (menu && menu->GetMenuItemCount() > 0)
    menu->Popup(this, wxPoint(GetItemRect(m_hot).x + m_leftPadding, GetClientSize().y));
}

void CMenuStrip::OnLeftDown(wxMouseEvent& event) {
  if (HasCapture()) {
    ReleaseHot();
    event.Skip();
    return;
  }
  const wxPoint at = event.GetPosition();
  if (at.x < 0 || at.y < 0 || at.y > GetClientSize().y) return;
  const int item = ItemAtX(at.x);
  m_hot = item;
  if (item < 0) return;
  CaptureMouse();
  RefreshItem(item);
  OpenMenu();
}

void CMenuStrip::OnMotion(wxMouseEvent& event) {
  if (!HasCapture()) {
    event.Skip();
    return;
  }
  const int item = ItemAtX(event.GetPosition().x);
  if (item != m_hot) {
    SetHotItem(item);
    // If a title was hot, SetHotItem has just closed its menu, so a null m_openMenu means the new
    // title's menu is still to be opened.
    if (m_menuMode && !m_openMenu) OpenMenu();
  }
  Refresh();
}

void CMenuStrip::OnLeftUp(wxMouseEvent& event) {
  if (!HasCapture()) return;
  ReleaseHot();
  event.Skip();
}

void CMenuStrip::OnKillFocus(wxFocusEvent& event) {
  // Repainted before the reset, since RefreshItem ignores -1.
  RefreshItem(m_hot);
  m_hot = -1;
  event.Skip();
}

void CMenuStrip::PaintStrip(wxDC& dc) {
  dc.SetFont(GetDefaultGuiFont());
  for (int i = 0; i < GetItemCount(); ++i) {
    const wxRect cell = GetItemRect(i);
    DrawMenuCell(dc, cell, m_items[static_cast<size_t>(i)].title, i == m_hot, cell.x + m_leftPadding);
  }
}

void CMenuStrip::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  PaintStrip(dc);
}
