/*
 * Builds the composite control from a rows window and a header and forwards settings to whichever
 * of them they concern. Create makes the rows before the header, because the header takes them as
 * its owner. Sorting runs through both: a request reaches the header, which stores column and
 * direction and has the rows sorted, and the comparison then reads them back from the header. The
 * colour and switch setters keep no copy here, so they have an effect only after Create.
 */
#include "TreeListView/CTreelistctrl.h"

#include "TreeListView/CTreeListHeaderWindow.h"
#include "TreeListView/CTreeListMainWindow.h"
#include "TypedComparison.h"

namespace ADVCTRLSNEW {

CTreelistctrl::CTreelistctrl(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style,
                             const wxValidator& validator, const wxString& name) {
  // A call from a constructor resolves to this class, so factory methods overridden further down
  // are not used; a class that has its own must call Create from its own code.
  Create(parent, id, position, size, style, validator, name);
}

bool CTreelistctrl::Create(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style,
                           const wxValidator& validator, const wxString& name) {
  // A failure returns before either child window is made.
  if (!CreateControl(parent, id, position, size, style, validator, name)) return false;
  treelist::MainWindow* const rows =
      CreateMainWindow(this, -1, wxPoint(0, 0), size, MainWindowStyle(style), validator, "wxNewTreeListMainWindow2");
  // Lets the rows receive idle events even when the application sends them only to windows that
  // ask for them.
  rows->SetExtraStyle(rows->GetExtraStyle() | wxWS_EX_PROCESS_IDLE);
  AttachWindows(rows, CreateHeaderWindow(this, -1, rows, wxPoint(0, 0), wxDefaultSize, wxTAB_TRAVERSAL));
  UpdateHeaderHeight();
  return true;
}

treelist::MainWindow* CTreelistctrl::CreateMainWindow(wxWindow*, wxWindowID id, const wxPoint& position,
                                                      const wxSize& size, long style, const wxValidator& validator,
                                                      const wxString& name) {
  return new CTreeListMainWindow(this, id, position, size, style, validator, name);
}

treelist::HeaderWindow* CTreelistctrl::CreateHeaderWindow(wxWindow* parent, wxWindowID id, treelist::MainWindow* owner,
                                                          const wxPoint& position, const wxSize& size, long style) {
  return new CTreeListHeaderWindow(parent, id, owner, position, size, style, "CTreeListHeaderWindow");
}

void CTreelistctrl::SetDropTarget(wxDropTarget* dropTarget) {
  if (GetMainWindow()) GetMainWindow()->SetDropTarget(dropTarget);
}

int CTreelistctrl::OnCompareItems(const wxTreeItemId& first, const wxTreeItemId& second) {
  const CTreeListHeaderWindow* const header = LayerHeader();
  if (!header) return wxNewTreeListCtrl2::OnCompareItems(first, second);
  const int column = header->GetSortColumn();
  // Without a sort column all rows compare as equal.
  if (column == -1) return 0;
  // Column 0's text goes along as a second key; the last argument below is false when column 0 is
  // itself the sort column and both keys are the same.
  const SortKeys a{GetItemText(first, column), GetItemText(first, 0)};
  const SortKeys b{GetItemText(second, column), GetItemText(second, 0)};
  // Looked up by menu index, as a moved column may no longer stand at that position. Without a
  // match the values compare as text.
  const treelist::ColumnInfo* const sorted = header->ColumnWithMenuIndex(column);
  return CompareTyped(sorted ? sorted->GetSortType() : kSortText, header->GetSortDirection() == 1, a, b, column != 0);
}

void CTreelistctrl::SortByColumn(int column, int direction, const wxTreeItemId& item) {
  if (CTreeListHeaderWindow* const header = LayerHeader()) header->SortByColumn(column, direction, item);
}

// Null before Create or when the rows are of another type; the callers test for it and then do
// nothing.
CTreeListMainWindow* CTreelistctrl::LayerRows() const { return dynamic_cast<CTreeListMainWindow*>(GetMainWindow()); }

CTreeListHeaderWindow* CTreelistctrl::LayerHeader() const {
  return dynamic_cast<CTreeListHeaderWindow*>(GetHeaderWindow());
}

void CTreelistctrl::SetLineHeight(int pixels) {
  if (CTreeListMainWindow* const rows = LayerRows()) rows->SetLineHeight(pixels);
}

void CTreelistctrl::SetHighlightColour(const wxColour& colour) {
  if (CTreeListMainWindow* const rows = LayerRows()) rows->SetHighlightColour(colour);
}

void CTreelistctrl::SetHighlightUnfocusedColour(const wxColour& colour) {
  if (CTreeListMainWindow* const rows = LayerRows()) rows->SetHighlightUnfocusedColour(colour);
}

void CTreelistctrl::SetHighlightTextColour(const wxColour& colour) {
  if (CTreeListMainWindow* const rows = LayerRows()) rows->SetHighlightTextColour(colour);
}

void CTreelistctrl::SetAlternateRowColours(const wxColour& even, const wxColour& odd) {
  if (CTreeListMainWindow* const rows = LayerRows()) rows->SetAlternateRowColours(even, odd);
}

void CTreelistctrl::SetHeaderBackgroundColour(const wxColour& colour) {
  if (CTreeListHeaderWindow* const header = LayerHeader()) header->SetBackgroundColour(colour);
}

void CTreelistctrl::SetHeaderSeparatorColour(const wxColour& colour) {
  if (CTreeListHeaderWindow* const header = LayerHeader()) header->SetSeparatorColour(colour);
}

void CTreelistctrl::EnableHeaderSort(bool enable) {
  if (CTreeListHeaderWindow* const header = LayerHeader()) header->EnableSort(enable);
}

void CTreelistctrl::EnableColumnCustomisation(bool enable) {
  if (CTreeListHeaderWindow* const header = LayerHeader()) header->EnableCustomisation(enable);
}

void CTreelistctrl::EnableColumnMove(bool enable) {
  if (CTreeListHeaderWindow* const header = LayerHeader()) header->EnableColumnMove(enable);
}

// Hiding keeps the height it had; showing before any hide keeps the current one.
void CTreelistctrl::ShowHeader(bool show) {
  treelist::HeaderWindow* const header = GetHeaderWindow();
  if (!header) return;
  if (!show) {
    // The test for 0 keeps a second hide from losing the height: 24 is saved at the first, the
    // second leaves it, and a show restores 24.
    if (GetHeaderHeight() != 0) m_savedHeaderHeight = GetHeaderHeight();
    SetHeaderHeight(0);
  } else if (m_savedHeaderHeight != -1) {
    SetHeaderHeight(m_savedHeaderHeight);
  }
  header->Show(show);
  LayoutHeaderAndRows();
}

bool CTreelistctrl::SelectItem(const wxTreeItemId& item, const wxTreeItemId& lastItem, bool unselectOthers) {
  CTreeListMainWindow* const rows = LayerRows();
  return rows && rows->SelectItemEx(true, item, lastItem, unselectOthers);
}

}  // namespace ADVCTRLSNEW
