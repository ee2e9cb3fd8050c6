/*
 * Binds the size, paint and left-button-up events of the tree list's window variants to their
 * handlers; other events fall to the base class each table names. A resized fit control passes
 * itself and the slack to FillMainColumn.
 */
#include "TreeListView/SpareWindows.h"

#include "TreeListView/ListSizeHandlers.h"

namespace ADVCTRLSNEW {

namespace {

constexpr int kMainColumnSlack = 15;

}  // namespace

wxBEGIN_EVENT_TABLE(CTreeListPlainCtrl, wxNewTreeListCtrl2)
wxEND_EVENT_TABLE()

wxBEGIN_EVENT_TABLE(CTreeListFitCtrl, wxNewTreeListCtrl2)
  EVT_SIZE(CTreeListFitCtrl::OnSize)
wxEND_EVENT_TABLE()

wxBEGIN_EVENT_TABLE(CTreeListTitleHeaderWindow, CTreeListHeaderWindow)
  EVT_PAINT(CTreeListTitleHeaderWindow::OnPaint)
  EVT_LEFT_UP(CTreeListTitleHeaderWindow::OnLeftUp)
wxEND_EVENT_TABLE()

wxBEGIN_EVENT_TABLE(CTreeListCheckMainWindow, wxNewTreeListMainWindow2)
  EVT_LEFT_UP(CTreeListCheckMainWindow::OnLeftUp)
wxEND_EVENT_TABLE()

void CTreeListFitCtrl::OnSize(wxSizeEvent&) { FillMainColumn(*this, kMainColumnSlack); }

}  // namespace ADVCTRLSNEW
