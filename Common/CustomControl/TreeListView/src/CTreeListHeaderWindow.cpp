// The program layer's header: its members, the column menu entries and sorting.
#include "TreeListView/CTreeListHeaderWindow.h"

#include <algorithm>

#include <wx/settings.h>

#include "Check.h"
#include "SortArrows.h"

namespace ADVCTRLSNEW {

wxIMPLEMENT_DYNAMIC_CLASS(CTreeListHeaderWindow, wxNewTreeListHeaderWindow2);

CTreeListHeaderWindow::CTreeListHeaderWindow() { Init(); }

CTreeListHeaderWindow::CTreeListHeaderWindow(wxWindow* parent, wxWindowID id, treelist::MainWindow* owner,
                                             const wxPoint& position, const wxSize& size, long style,
                                             const wxString& name)
    : wxNewTreeListHeaderWindow2(parent, id, owner, position, size, style, name) {
  Init();
}

void CTreeListHeaderWindow::Init() {
  const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
  m_facePen = wxPen(face);
  m_faceBrush = wxBrush(face);
}

void CTreeListHeaderWindow::SetSeparatorColour(const wxColour& colour) {
  m_separatorPen.SetColour(colour);
  m_drawSeparators = true;
}

void CTreeListHeaderWindow::AddMenuEntry(const treelist::ColumnInfo& column, int position) {
  if (column.GetMenuIndex() < 0) return;
  m_customiseColumns = true;
  if (column.GetText().empty()) return;
  const int id = column.GetMenuIndex() + m_menuIdBase;
  const int count = static_cast<int>(m_columnMenu.GetMenuItemCount());
  wxMenuItem* const entry = position < 0 ? m_columnMenu.AppendCheckItem(id, column.GetText(), wxEmptyString)
                                         : m_columnMenu.InsertCheckItem(static_cast<std::size_t>(std::min(position, count)),
                                                                        id, column.GetText(), wxEmptyString);
  if (entry) entry->Check(column.IsShown());
}

void CTreeListHeaderWindow::AddColumn(const treelist::ColumnInfo& column) {
  AddMenuEntry(column, -1);
  wxNewTreeListHeaderWindow2::AddColumn(column);
}

void CTreeListHeaderWindow::InsertColumn(int before, const treelist::ColumnInfo& column) {
  AddMenuEntry(column, std::max(before, 0));
  wxNewTreeListHeaderWindow2::InsertColumn(before, column);
}

void CTreeListHeaderWindow::RemoveColumn(int column) {
  if (column >= 0 && column < GetColumnCount()) {
    const int menuIndex = GetColumn(column).GetMenuIndex();
    if (menuIndex >= 0 && m_columnMenu.FindItem(menuIndex + m_menuIdBase)) m_columnMenu.Delete(menuIndex + m_menuIdBase);
  }
  wxNewTreeListHeaderWindow2::RemoveColumn(column);
}

const treelist::ColumnInfo* CTreeListHeaderWindow::ColumnWithMenuIndex(int menuIndex) const {
  for (int i = 0; i < GetColumnCount(); ++i) {
    const treelist::ColumnInfo& column = GetColumn(i);
    if (column.GetMenuIndex() == menuIndex) return &column;
  }
  return nullptr;
}

void CTreeListHeaderWindow::SetBackgroundBitmap(const wxBitmap& bitmap) {
  m_backgroundBitmap = bitmap;
  m_backgroundFitted = false;
}

void CTreeListHeaderWindow::SetHeight(int height) { SetSize(GetSize().x, height); }

void CTreeListHeaderWindow::SortByColumn(int column, int direction, const wxTreeItemId& item) {
  m_sortColumn = column;
  m_sortDirection = direction;
  if (GetOwner()) GetOwner()->SortChildren(item);
}

wxBitmap CTreeListHeaderWindow::GetDescendingArrow() { return DescendingSortArrow(); }
wxBitmap CTreeListHeaderWindow::GetAscendingArrow() { return AscendingSortArrow(); }

}  // namespace ADVCTRLSNEW
