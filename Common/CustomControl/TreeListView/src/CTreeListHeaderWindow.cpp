/*
 * Gives the header one fixed set of start settings for either way of construction, and sorts on
 * request. The sort column and direction are kept in the header and read back by the row
 * comparison, so they are stored before the rows are sorted.
 */
#include "TreeListView/CTreeListHeaderWindow.h"

#include "TreeListView/MainWindow.h"

namespace ADVCTRLSNEW {

namespace {

const treelist::LayerHeaderSettings kSettings{1000, false, 2, true, true, true, false};

}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(CTreeListHeaderWindow, wxNewTreeListHeaderWindow2);

CTreeListHeaderWindow::CTreeListHeaderWindow() : LayerHeader(kSettings) {}

CTreeListHeaderWindow::CTreeListHeaderWindow(wxWindow* parent, wxWindowID id, treelist::MainWindow* owner,
                                             const wxPoint& position, const wxSize& size, long style,
                                             const wxString& name)
    : LayerHeader(kSettings, parent, id, owner, position, size, style, name) {}

void CTreeListHeaderWindow::SortByColumn(int column, int direction, const wxTreeItemId& item) {
  SetSorting(column, direction);
  if (GetOwner()) GetOwner()->SortChildren(item);
}

}  // namespace ADVCTRLSNEW
