// The older family's records, its label editor and the control's operations.
#include "TreeListView/ADVCTRLS/wxTreelistctrl2.h"

#include <wx/treectrl.h>

#include "TreeListView/TreeListFamily.h"

namespace ADVCTRLS {

namespace {

// Walks the tree with parents before children, adding the selected items. Without recursion the
// walk stops below depth 1: for root, row and grandchild it looks at the root (0) and the row (1)
// but not the grandchild (2). The starting item is added too if it is selected.
void CollectSelected(treelist::Item* item, wxArrayTreeItemIds& selections, bool recursively, int depth) {
  if (item->IsSelected()) selections.Add(treelist::IdOf(item));
  if (!recursively && depth > 0) return;
  for (treelist::Item* child : item->GetChildren()) CollectSelected(child, selections, recursively, depth + 1);
}

}  // namespace

// These are separate from the events of the same names in ADVCTRLSNEW, so a handler must bind to
// the type of the namespace its control comes from.
wxDEFINE_EVENT(wxEVT_TREELIST_ITEM_TOGGLED, wxTreeEvent);
wxDEFINE_EVENT(wxEVT_TREELIST_CHOICE_EDITED, wxTreeEvent);

// Hidden and disabled items and the check column; none of the current family's later additions.
treelist::Family& Family() {
  // The lambda completes the record before the static is initialised, so no caller sees it half
  // set. It runs once, at the first call.
  static treelist::Family family = [] {
    // Fields neither listed here nor assigned below keep the defaults of treelist::Family. A
    // setting added there thus applies to this family as well, unless it is switched off here.
    treelist::Family older{"wxTreeListMainWindow2", nullptr, treelist::ColumnInfo()};
    older.toggledEvent = wxEVT_TREELIST_ITEM_TOGGLED;
    older.selectAll = false;
    older.cellNavigation = false;
    older.keepsTallerLine = false;
    older.skipsMovesWhileEditing = false;
    older.deletesOpenEditor = false;
    older.rowMargin = 2;
    older.hiddenItems = true;
    older.disabledItems = true;
    return older;
  }();
  return family;
}

wxIMPLEMENT_DYNAMIC_CLASS(wxTreeListCtrl2, wxControl);
wxIMPLEMENT_DYNAMIC_CLASS(wxTreeListHeaderWindow2, wxWindow);
wxIMPLEMENT_DYNAMIC_CLASS(wxTreeListMainWindow2, wxScrolledWindow);

// What the class record makes: no owner, no cursor, painted background.
wxTreeListHeaderWindow2::wxTreeListHeaderWindow2() : treelist::HeaderWindow(Family()) {
  // With this style wxWidgets leaves the background alone, so the paint handler has to fill the
  // whole area itself.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
}

wxTreeListHeaderWindow2::wxTreeListHeaderWindow2(wxWindow* parent, wxWindowID id, treelist::MainWindow* owner,
                                                 const wxPoint& position, const wxSize& size, long style,
                                                 const wxString& name)
    : treelist::HeaderWindow(Family(), parent, id, owner, position, size, style, name) {}

// The table chains to the base editor's table: events without an entry here, and key-ups that
// OnKeyUp skips, are looked up there next.
wxBEGIN_EVENT_TABLE(wxEditTextCtrl, treelist::EditTextCtrl)
  EVT_KEY_UP(wxEditTextCtrl::OnKeyUp)
wxEND_EVENT_TABLE()

wxEditTextCtrl::wxEditTextCtrl(treelist::MainWindow* owner, wxWindowID id, bool* accept, wxString* result,
                               const wxString& value, const wxPoint& position, const wxSize& size, long style)
    : treelist::EditTextCtrl(owner, id, accept, result, value, position, size, style, 0) {}

// Ends the edit when Return is released. IsFinished keeps an edit that has already ended from
// ending twice. A Return handled here is not skipped, so the base does not see it; other keys are
// passed on, which the base needs for its own key-up work.
void wxEditTextCtrl::OnKeyUp(wxKeyEvent& event) {
  if (!IsFinished() && event.GetKeyCode() == WXK_RETURN) {
    Finish(false, kStay);
    return;
  }
  event.Skip();
}

wxTreeListCtrl2::wxTreeListCtrl2(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                                 long style, const wxValidator& validator, const wxString& name) {
  // The result is not kept, so a failed creation goes unnoticed on this path; two-step creation
  // through Create reports it.
  Create(parent, id, position, size, style, validator, name);
}

// The rows go while this control is whole, so that its handlers see every delete event.
wxTreeListCtrl2::~wxTreeListCtrl2() { DeleteAllItems(); }

// Returns false, with no windows made, if the native control cannot be created. Otherwise the rows
// come first, because the header takes them as owner, and both are attached before the header
// height is set.
bool wxTreeListCtrl2::Create(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style,
                             const wxValidator& validator, const wxString& name) {
  if (!CreateControl(parent, id, position, size, style, validator, name)) return false;
  // Has to be a wxTreeListMainWindow2, since Rows() casts to that class without a check.
  auto* const rows = new wxTreeListMainWindow2(this, -1, wxPoint(0, 0), size, MainWindowStyle(style), validator,
                                               "wxTreeListMainWindow2");
  auto* const header = new wxTreeListHeaderWindow2(this, -1, rows, wxPoint(0, 0), wxDefaultSize, wxTAB_TRAVERSAL,
                                                   "wxTreeListCtrl2columntitles");
  AttachWindows(rows, header);
  UpdateHeaderHeight();
  return true;
}

void wxTreeListCtrl2::AddColumn(const wxString& text, int width, int alignment, int image, bool shown,
                                bool editable) {
  // The qualified call reaches the base's overload that takes a whole column record; the column's
  // settings travel in that one object.
  treelist::TreeListCtrl::AddColumn(wxTreeListColumnInfo2(text, width, alignment, image, shown, editable));
}

// Does nothing before the header exists. The column goes straight into the header window, so the
// header's repaint is asked for here.
void wxTreeListCtrl2::InsertColumn(int before, const wxString& text, int width, int alignment, int image, bool shown,
                                   bool editable) {
  if (!GetHeaderWindow()) return;
  GetHeaderWindow()->InsertColumn(before, wxTreeListColumnInfo2(text, width, alignment, image, shown, editable));
  GetHeaderWindow()->Refresh();
}

// The header gets the font first and its height is set again, as its text may now be taller. The
// result is that of the rows alone: without a row window it is false, even if the header took the
// font.
bool wxTreeListCtrl2::SetFont(const wxFont& font) {
  if (treelist::HeaderWindow* const header = GetHeaderWindow()) {
    header->SetFont(font);
    UpdateHeaderHeight();
    header->Refresh();
  }
  return GetMainWindow() ? GetMainWindow()->SetFont(font) : false;
}

// The cast is unchecked and relies on Create having attached a wxTreeListMainWindow2. Before
// Create the pointer is null, so the forwarding methods below test it and fall back to an empty
// id, zero, false or no action.
wxTreeListMainWindow2* wxTreeListCtrl2::Rows() const { return static_cast<wxTreeListMainWindow2*>(GetMainWindow()); }

// Without rows the id returned is invalid and data is not passed on, so it stays with the caller.
wxTreeItemId wxTreeListCtrl2::InsertItem(const wxTreeItemId& parent, std::size_t index, const wxString& text,
                                         int image, int selectedImage, wxTreeItemData* data) {
  return Rows() ? Rows()->DoInsertItem(parent, index, text, image, selectedImage, data) : wxTreeItemId();
}

void wxTreeListCtrl2::Delete(const wxTreeItemId& item) {
  if (Rows()) Rows()->Delete(item);
}

wxTreeItemId wxTreeListCtrl2::GetNextSibling(const wxTreeItemId& item) const {
  return Rows() ? Rows()->GetNextSibling(item) : wxTreeItemId();
}

// The second argument is fixed at true here, whereas GetPrev lets its caller choose it.
wxTreeItemId wxTreeListCtrl2::GetNext(const wxTreeItemId& item) const {
  return Rows() ? Rows()->GetNext(item, true) : wxTreeItemId();
}

wxTreeItemId wxTreeListCtrl2::GetFirstVisible(bool fullRow) const {
  return Rows() ? Rows()->GetFirstVisible(fullRow, true) : wxTreeItemId();
}

wxTreeItemId wxTreeListCtrl2::GetPrev(const wxTreeItemId& item, bool fullTree) const {
  return Rows() ? Rows()->GetPrev(item, fullTree) : wxTreeItemId();
}

wxTreeItemId wxTreeListCtrl2::GetPrevVisible(const wxTreeItemId& item, bool fullRow, bool within) const {
  return Rows() ? Rows()->GetPrevVisible(item, fullRow, within) : wxTreeItemId();
}

bool wxTreeListCtrl2::HasChildren(const wxTreeItemId& item) const { return Rows() && Rows()->HasChildren(item); }

std::size_t wxTreeListCtrl2::GetChildrenCount(const wxTreeItemId& item, bool recursively) const {
  return Rows() ? Rows()->GetChildrenCount(item, recursively) : 0;
}

// Counts the root's direct children: neither the root nor deeper rows are included. Two top rows,
// one of them with a child, give 2. With no root the id check in GetChildrenCount fails and the
// result is 0.
std::size_t wxTreeListCtrl2::GetCount() const {
  return Rows() ? Rows()->GetChildrenCount(Rows()->GetRootItem(), false) : 0;
}

void wxTreeListCtrl2::SetItemImage(const wxTreeItemId& item, int column, int image, int which) {
  if (Rows()) Rows()->SetItemImage(item, column, image, which);
}

// The caller keeps ownership and must keep the list alive while the rows use it.
void wxTreeListCtrl2::SetImageList(wxImageList* images) {
  if (Rows()) Rows()->SetImageList(images);
}

wxFont wxTreeListCtrl2::GetItemFont(const wxTreeItemId& item) const {
  return Rows() ? Rows()->GetItemFont(item) : wxNullFont;
}

void wxTreeListCtrl2::SetItemFont(const wxTreeItemId& item, const wxFont& font) {
  if (Rows()) Rows()->SetItemFont(item, font);
}

void wxTreeListCtrl2::SetDisabled(const wxTreeItemId& item, bool disabled) {
  if (Rows()) Rows()->SetDisabled(item, disabled);
}

void wxTreeListCtrl2::SetHidden(const wxTreeItemId& item, bool hidden) {
  if (Rows()) Rows()->SetHidden(item, hidden);
}

// Reads the item itself and not the row window, so the id is tested first; an invalid one counts
// as not hidden.
bool wxTreeListCtrl2::IsHidden(const wxTreeItemId& item) const { return item.IsOk() && treelist::ItemOf(item)->IsHidden(); }

void wxTreeListCtrl2::Expand(const wxTreeItemId& item) {
  if (Rows()) Rows()->Expand(item);
}

void wxTreeListCtrl2::Collapse(const wxTreeItemId& item) {
  if (Rows()) Rows()->Collapse(item);
}

void wxTreeListCtrl2::ExpandAll(const wxTreeItemId& item) {
  if (Rows()) Rows()->ExpandAll(item);
}

void wxTreeListCtrl2::EditLabel(const wxTreeItemId& item, int column) {
  if (Rows()) Rows()->EditLabel(item, column);
}

void wxTreeListCtrl2::ScrollTo(const wxTreeItemId& item) {
  if (Rows()) Rows()->ScrollTo(item);
}

// The array is emptied before anything else, so old entries do not survive even when there is no
// root. The root is included if it is selected.
std::size_t wxTreeListCtrl2::GetSelections(wxArrayTreeItemIds& selections, bool recursively) const {
  selections.Empty();
  const wxTreeItemId root = GetRootItem();
  if (!root.IsOk()) return 0;
  CollectSelected(treelist::ItemOf(root), selections, recursively, 0);
  return selections.GetCount();
}

// Uses the walk without recursion, so the root and its direct children are looked at. A selected
// grandchild does not count.
std::size_t wxTreeListCtrl2::GetSelectedCount() const {
  wxArrayTreeItemIds selections;
  return GetSelections(selections, false);
}

}  // namespace ADVCTRLS
