/*
 * Fits one column to the width of the rows' client area and supplies a handler that turns down
 * events without an item. Both fitting functions lay out the control first, so the client width
 * they read is current, and then store the result through one shared helper.
 */
#include "TreeListView/ListSizeHandlers.h"

#include <wx/treebase.h>

#include "TreeListView/HeaderWindow.h"
#include "TreeListView/MainWindow.h"
#include "TreeListView/TreeListCtrl.h"

namespace ADVCTRLSNEW {

namespace {

constexpr int kSecondColumnSlack = 15;

// The description is changed as a copy, so it has to be written back with SetColumn.
void StoreWidth(treelist::TreeListCtrl& control, int column, int width) {
  treelist::HeaderWindow* const header = control.GetHeaderWindow();
  treelist::ColumnInfo info = header->GetColumn(column);
  info.SetWidth(width);
  header->SetColumn(column, info);
  header->Refresh();
  control.GetMainWindow()->UpdateScrollbars();
}

}  // namespace

// Does nothing unless there are exactly two columns. A client width of 400 and a main column of
// 150 leave 400 - 150 - 15 = 235.
void FillSecondColumn(treelist::TreeListCtrl& control) {
  control.LayoutHeaderAndRows();
  treelist::MainWindow* const rows = control.GetMainWindow();
  const treelist::HeaderWindow* const header = control.GetHeaderWindow();
  if (!rows || !header || header->GetColumnCount() != 2) return;
  const int mainWidth = header->GetColumnWidth(rows->GetMainColumn());
  StoreWidth(control, 1, rows->GetClientSize().x - mainWidth - kSecondColumnSlack);
}

void FillMainColumn(treelist::TreeListCtrl& control, int slack) {
  control.LayoutHeaderAndRows();
  treelist::MainWindow* const rows = control.GetMainWindow();
  const treelist::HeaderWindow* const header = control.GetHeaderWindow();
  if (!rows || !header || rows->GetMainColumn() >= header->GetColumnCount()) return;
  StoreWidth(control, rows->GetMainColumn(), rows->GetClientSize().x - slack);
}

void KeepSelection(wxTreeEvent& event) {
  if (event.GetItem().IsOk())
    event.Skip();
  else
    event.Veto();
}

}  // namespace ADVCTRLSNEW
