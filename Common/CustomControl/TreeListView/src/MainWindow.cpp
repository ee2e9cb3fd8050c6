/*
 * Keeps the tree of rows and carries out changes, walks, selection, sorting, searching and the
 * results of label edits on it. Changes of structure or expansion just set m_dirty; the next idle
 * event then computes the positions, repaints and updates the scrollbars. Events go out through
 * the owning control, and the asking ones can be vetoed before anything changes. Several members
 * point at single rows and must be cleared before such a row is freed. The header needs its
 * columns before the root is added, since rows take their number of texts from it.
 */
#include "TreeListView/MainWindow.h"

#include <algorithm>
#include <cstdint>

#include <wx/dcclient.h>
#include <wx/imaglist.h>
#include <wx/settings.h>
#include <wx/treectrl.h>

#include "Check.h"
#include "TreeListView/EditTextCtrl.h"
#include "TreeListView/HeaderWindow.h"
#include "TreeListView/TreeListCtrl.h"
#include "TreeListView/TreeListFamily.h"

namespace treelist {

namespace {

// A mark that equals neither a real row nor null, used to make the next tooltip check see a
// change. It is for comparing and must not be dereferenced.
const Item* const kNoToolTipItem = reinterpret_cast<const Item*>(static_cast<std::intptr_t>(-1));

constexpr const char* kInvalidItem = "invalid tree item";

// Null for the root and for a last child. The place is looked up in the parent's list, so the item
// must still be in it.
Item* NextSiblingOf(const Item* item) {
  const Item* const parent = item->GetItemParent();
  if (!parent) return nullptr;
  const int index = item->IndexInParent();
  if (!TL_CHECK(index != -1, "index != (size_t)(-1)", wxString())) return nullptr;
  const auto& siblings = parent->GetChildren();
  return static_cast<std::size_t>(index + 1) < siblings.size() ? siblings[index + 1] : nullptr;
}

Item* PrevSiblingOf(const Item* item) {
  const Item* const parent = item->GetItemParent();
  if (!parent) return nullptr;
  const int index = item->IndexInParent();
  if (!TL_CHECK(index != -1, "index != (size_t)(-1)", wxString())) return nullptr;
  return index > 0 ? parent->GetChildren()[index - 1] : nullptr;
}

// Resets the family's sort guard however the comparison ends.
class SortGuard {
 public:
  SortGuard(Family& family, MainWindow* window) : m_family(family) { m_family.sorting = window; }
  ~SortGuard() { m_family.sorting = nullptr; }
  SortGuard(const SortGuard&) = delete;
  SortGuard& operator=(const SortGuard&) = delete;

 private:
  Family& m_family;
};

// Runs inside the sort and needs family.sorting, which SortGuard sets. Going through that window's
// OnCompareItems lets a derived class supply its own order.
int CompareDuringSort(Family& family, Item* first, Item* second) {
  if (!TL_CHECK(family.sorting != nullptr, "s_treeBeingSorted",
                wxString::Format("bug in %s::SortChildren()", family.mainWindowClass)))
    return 0;
  return family.sorting->OnCompareItems(IdOf(first), IdOf(second));
}

}  // namespace

wxBEGIN_EVENT_TABLE(MainWindow, wxScrolledWindow)
  EVT_PAINT(MainWindow::OnPaint)
  EVT_ERASE_BACKGROUND(MainWindow::OnEraseBackground)
  EVT_MOUSE_EVENTS(MainWindow::OnMouse)
  EVT_CHAR(MainWindow::OnChar)
  EVT_SET_FOCUS(MainWindow::OnSetFocus)
  EVT_KILL_FOCUS(MainWindow::OnKillFocus)
  EVT_IDLE(MainWindow::OnIdle)
  EVT_SCROLLWIN(MainWindow::OnScroll)
  EVT_MOUSE_CAPTURE_LOST(MainWindow::OnCaptureLost)
wxEND_EVENT_TABLE()

MainWindow::MainWindow(Family& family) : m_family(family) { Init(); }

MainWindow::MainWindow(Family& family, TreeListCtrl* parent, wxWindowID id, const wxPoint& position,
                       const wxSize& size, long style, const wxValidator& validator, const wxString& name)
    : m_family(family) {
  Init();
  Create(parent, id, position, size, style, validator, name);
}

void MainWindow::Init() {
  m_highlightBrush = std::make_unique<wxBrush>(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT));
  m_unfocusedHighlightBrush = std::make_unique<wxBrush>(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW));
  m_renameTimer = std::make_unique<RenameTimer>(this);
  m_findTimer = std::make_unique<wxTimer>(this, -1);
  m_normalFont = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
  // MakeBold changes the font it is called on, so a copy is made bold and m_normalFont stays as it
  // is.
  m_boldFont = wxFont(m_normalFont).MakeBold();
  m_toolTipItem = kNoToolTipItem;
  BuildDottedPen();
}

// A grey dotted pen: stipple pens draw nothing through the toolkit's cairo drawing.
void MainWindow::BuildDottedPen() { m_dottedPen = wxPen(wxColour(128, 128, 128), 1, wxPENSTYLE_DOT); }

// The scroll styles are added whatever the caller passes. m_owner is set here, and until then
// GetHeader gives null and SendEvent sends nothing.
bool MainWindow::Create(TreeListCtrl* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                        long style, const wxValidator& validator, const wxString& name) {
  if (!wxScrolledWindow::Create(parent, id, position, size, style | wxHSCROLL | wxVSCROLL, name)) return false;
  SetValidator(validator);
  // Names the base class to bypass this class's override and its extra Refresh.
  wxScrolledWindow::SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_LISTBOX));
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  m_owner = parent;
  m_mainColumn = 0;
  // Bound, not in the event table: the table's entries are the class's record.
  Bind(wxEVT_DPI_CHANGED, &MainWindow::OnDpiChanged, this);
  return true;
}

// The timers stop first so that neither fires into a half-destroyed window. Image lists are
// deleted only where the matching flag says this window owns them.
MainWindow::~MainWindow() {
  m_renameTimer->Stop();
  m_findTimer->Stop();
  if (m_ownsImageListNormal) delete m_imageListNormal;
  if (m_ownsImageListState) delete m_imageListState;
  if (m_ownsImageListButtons) delete m_imageListButtons;
  if (m_editControl) {
    EditTextCtrl* const editor = m_editControl;
    // Cleared before DeleteRoot runs: DoDeleteItem would otherwise call Finish on an editor that
    // is already detached or deleted.
    m_editControl = nullptr;
    editor->DetachOwner();
    // Otherwise a child window: destroyed with this one.
    if (m_family.deletesOpenEditor) delete editor;
  }
  DeleteRoot();
}

// Null without an owner, so callers check the result before asking for columns.
HeaderWindow* MainWindow::GetHeader() const { return m_owner ? m_owner->GetHeaderWindow() : nullptr; }

bool MainWindow::HasButtons() const {
  return m_imageListButtons || HasFlag(wxTR_HAS_BUTTONS) || HasFlag(wxTR_TWIST_BUTTONS);
}

// Switches back from tooltips per row to one text for the window. Resetting m_toolTipItem makes
// the new text count even while the pointer stays on the same row.
void MainWindow::SetDefaultToolTip(const wxString& text) {
  m_itemToolTips = false;
  m_toolTipText = text;
  m_toolTipItem = kNoToolTipItem;
}

// Makes one empty text for each present column and fills the main one. Columns added later are not
// covered; SetItemText and ToggleCheck lengthen the array when they need to. The item is not yet
// in its parent's list: DoInsertItem puts it there.
Item* MainWindow::NewItem(Item* parent, const wxString& text, int image, int selectedImage, wxTreeItemData* data) {
  const HeaderWindow* const header = GetHeader();
  wxArrayString texts;
  const int columns = header ? header->GetColumnCount() : 0;
  for (int i = 0; i < columns; ++i) texts.Add(wxString());
  if (m_mainColumn < columns) texts[m_mainColumn] = text;
  Item* const item = new Item(this, parent, texts, image, selectedImage, data);
  // Lets the caller's data find its way back to the row.
  if (data) data->SetId(IdOf(item));
  return item;
}

// Fails with an invalid id if a root exists or the header has no columns yet.
wxTreeItemId MainWindow::AddRoot(const wxString& text, int image, int selectedImage, wxTreeItemData* data) {
  if (!TL_CHECK(!m_rootItem, "!m_rootItem", "tree can have only one root")) return wxTreeItemId();
  const HeaderWindow* const header = GetHeader();
  if (!TL_CHECK(header && header->GetColumnCount() > 0, "GetColumnCount()",
                "Add column(s) before adding the root item"))
    return wxTreeItemId();
  m_dirty = true;
  m_rootItem = NewItem(nullptr, text, image, selectedImage, data);
  // A hidden root cannot be opened by the user, so it is marked as open from the start. Otherwise
  // GetNext would not step down to its children.
  if (HasFlag(wxTR_HIDE_ROOT)) {
    m_rootItem->SetHasPlus();
    m_rootItem->SetExpanded(true);
    m_currentItem = nullptr;  // the root's first child, of which there is none yet
  }
  return IdOf(m_rootItem);
}

wxTreeItemId MainWindow::DoInsertItem(const wxTreeItemId& parentId, std::size_t index, const wxString& text,
                                      int image, int selectedImage, wxTreeItemData* data) {
  Item* const parent = ItemOf(parentId);
  if (!TL_CHECK(parent != nullptr, "parent", "item must have a parent, at least root!")) return wxTreeItemId();
  m_dirty = true;
  Item* const item = NewItem(parent, text, image, selectedImage, data);
  auto& children = parent->GetChildren();
  // An index past the end appends: 10 with three children becomes 3.
  children.insert(children.begin() + static_cast<std::ptrdiff_t>(std::min(index, children.size())), item);
  return IdOf(item);
}

// Deletes the row and everything below it, but leaves the pointer in the parent's list; the caller
// has to remove it straight afterwards, as the pop_back calls do. Children go first, from the
// back, so delete events arrive from the deepest rows upwards.
void MainWindow::DoDeleteItem(Item* item) {
  if (!TL_CHECK(item != nullptr, "item", "invalid item for delete!")) return;
  m_dirty = true;
  // The editor is closed while its row still exists, since it may be open on the very row being
  // deleted.
  if (m_editControl) m_editControl->Finish(true, EditTextCtrl::kStay);
  if (item == m_dragItem) {
    m_dragStarted = m_dragging = false;
    if (HasCapture()) ReleaseMouse();
  }
  // The next sibling takes over as current row, or none if this was the last. It is found now,
  // while the row still has its place in the list.
  if (item == m_currentItem) {
    Item* const parent = item->GetItemParent();
    m_currentItem = parent;
    if (parent) {
      const int index = item->IndexInParent();
      if (TL_CHECK(index != -1, "index != (size_t)(-1)", wxString())) {
        const auto& siblings = parent->GetChildren();
        m_currentItem = static_cast<std::size_t>(index + 1) < siblings.size() ? siblings[index + 1] : nullptr;
      }
    }
  }
  if (item == m_shiftItem) m_shiftItem = nullptr;
  // The selection passes to the new current row, with the usual events. Without a current row,
  // SelectItem gets an empty id and clears the selection.
  if (item == m_selectedItem) {
    m_selectedItem = m_currentItem;
    SelectItem(IdOf(m_currentItem), wxTreeItemId(), true);
  }
  auto& children = item->GetChildren();
  while (!children.empty()) {
    DoDeleteItem(children.back());
    children.pop_back();
  }
  // Sent while the row is still intact, so handlers can read its text and data.
  SendEvent(wxEVT_TREE_DELETE_ITEM, item);
  DestroyItem(item);
}

void MainWindow::DestroyItem(Item* item) {
  // A refilled list reuses addresses: nothing may keep naming a deleted row.
  if (m_currentItem == item) m_currentItem = nullptr;
  if (m_shiftItem == item) m_shiftItem = nullptr;
  if (m_selectedItem == item) m_selectedItem = nullptr;
  if (m_dragItem == item) m_dragItem = nullptr;
  if (m_editItem == item) m_editItem = nullptr;
  if (m_toolTipItem == item) m_toolTipItem = kNoToolTipItem;
  delete item;
}

void MainWindow::DeleteChildren(const wxTreeItemId& id) {
  Item* const item = ItemOf(id);
  if (!item) return;
  auto& children = item->GetChildren();
  while (!children.empty()) {
    DoDeleteItem(children.back());
    children.pop_back();
  }
}

// The pointers to current, selected and shift rows are dropped first. Otherwise DoDeleteItem would
// choose a successor and send selection events again and again while the tree is being emptied.
void MainWindow::DeleteRoot() {
  if (!m_rootItem) return;
  if (m_currentItem) {
    RefreshRow(m_currentItem);
    m_currentItem = nullptr;
  }
  m_selectedItem = nullptr;
  m_shiftItem = nullptr;
  m_dirty = true;
  DeleteChildren(IdOf(m_rootItem));
  SendEvent(wxEVT_TREE_DELETE_ITEM, m_rootItem);
  Item* const root = m_rootItem;
  // Cleared before the root is freed, so that no walk can start from it any more.
  m_rootItem = nullptr;
  DestroyItem(root);
}

wxString MainWindow::GetItemText(const wxTreeItemId& id, int column) const {
  if (!TL_CHECK(id.IsOk(), "itemId.IsOk()", kInvalidItem)) return wxString();
  return CellText(ItemOf(id), column);
}

// In virtual mode the owner supplies the text from the row's data, and the stored texts are not
// used. Painting or searching code should read cells through here so that both modes work.
wxString MainWindow::CellText(const Item* item, int column) const {
  if (HasFlag(kVirtual)) return m_owner ? m_owner->OnGetItemText(item->GetData(), column) : wxString();
  return item->GetText(column);
}

// Stores the text where the column exists and repaints the row in any case. With 2 stored texts
// and 4 header columns, setting column 3 first lengthens the array to 4. Negative columns, and
// those beyond both the array and the header, are not stored.
void MainWindow::SetItemText(const wxTreeItemId& id, int column, const wxString& text) {
  if (!TL_CHECK(id.IsOk(), "itemId.IsOk()", kInvalidItem)) return;
  Item* const item = ItemOf(id);
  wxArrayString& texts = item->GetTexts();
  const HeaderWindow* const header = GetHeader();
  const int columns = header ? header->GetColumnCount() : 0;
  bool store = column >= 0;
  if (store && static_cast<std::size_t>(column) >= texts.GetCount()) {
    if (column >= columns)
      store = false;
    else
      while (texts.GetCount() < static_cast<std::size_t>(columns)) texts.Add(wxString());
  }
  if (store) {
    texts[column] = text;
    // A row out of sight is measured when it is next needed (drawn, hit, edited or laid out):
    // a stream of changes to a long list would otherwise spend its time measuring texts.
    if (InSight(item))
      MeasureStale(item);
    else
      item->MarkSizeStale();
  }
  RefreshRow(item);
}

// Whether the row is in the client area; not while the rows' places are out of date. Rows of
// their own heights count as in sight: they place the rows after them.
bool MainWindow::InSight(const Item* item) const {
  if (HasFlag(wxTR_HAS_VARIABLE_ROW_HEIGHT)) return true;
  if (m_dirty) return false;
  int deviceY = 0;
  CalcScrolledPosition(0, item->GetY(), nullptr, &deviceY);
  // One visible pixel is enough. A row 20 high is in sight at -19 and out at -20; in a client area
  // of 300 it is in at 299 and out at 300.
  return deviceY + GetLineHeight(item) > 0 && deviceY < GetClientSize().y;
}

wxTreeItemData* MainWindow::GetItemData(const wxTreeItemId& id) const {
  if (!TL_CHECK(id.IsOk(), "item.IsOk()", kInvalidItem)) return nullptr;
  return ItemOf(id)->GetData();
}

// One such call turns on tooltips per row for the whole window, until SetDefaultToolTip turns them
// off again.
void MainWindow::SetItemToolTip(const wxTreeItemId& id, const wxString& text) {
  if (!TL_CHECK(id.IsOk(), "item.IsOk()", kInvalidItem)) return;
  m_itemToolTips = true;
  ItemOf(id)->SetToolTip(text);
  m_toolTipItem = kNoToolTipItem;
}

// Answers from the plus mark, so a row marked with SetHasPlus counts as a parent before its
// children are inserted.
bool MainWindow::HasChildren(const wxTreeItemId& id) const {
  if (!TL_CHECK(id.IsOk(), "item.IsOk()", kInvalidItem)) return false;
  return ItemOf(id)->HasPlus();
}

wxTreeItemId MainWindow::GetFirstChild(const wxTreeItemId& id, wxTreeItemIdValue& cookie) const {
  if (!TL_CHECK(id.IsOk(), "item.IsOk()", kInvalidItem)) return wxTreeItemId();
  cookie = nullptr;
  const auto& children = ItemOf(id)->GetChildren();
  return children.empty() ? wxTreeItemId() : IdOf(children.front());
}

// The cookie is the index of the child returned last, starting at 0 from GetFirstChild. With three
// children it goes to 1 and 2, then the next call finds 3 out of range and returns an invalid id.
// Inserting or deleting children during the loop shifts what the index means.
wxTreeItemId MainWindow::GetNextChild(const wxTreeItemId& id, wxTreeItemIdValue& cookie) const {
  if (!TL_CHECK(id.IsOk(), "item.IsOk()", kInvalidItem)) return wxTreeItemId();
  const auto& children = ItemOf(id)->GetChildren();
  const auto next = reinterpret_cast<std::uintptr_t>(cookie) + 1;
  if (next >= children.size()) return wxTreeItemId();
  cookie = reinterpret_cast<wxTreeItemIdValue>(next);
  return IdOf(children[next]);
}

wxTreeItemId MainWindow::GetNextSibling(const wxTreeItemId& id) const {
  if (!TL_CHECK(id.IsOk(), "item.IsOk()", kInvalidItem)) return wxTreeItemId();
  return IdOf(NextSiblingOf(ItemOf(id)));
}

wxTreeItemId MainWindow::GetPrevSibling(const wxTreeItemId& id) const {
  if (!TL_CHECK(id.IsOk(), "item.IsOk()", kInvalidItem)) return wxTreeItemId();
  return IdOf(PrevSiblingOf(ItemOf(id)));
}

// Steps through the tree with parents before children: first down to the first child, else to the
// next sibling, else to the next sibling of the nearest ancestor that has one. Without fullTree it
// does not enter collapsed rows.
wxTreeItemId MainWindow::GetNext(const wxTreeItemId& id, bool fullTree) const {
  if (!TL_CHECK(id.IsOk(), "item.IsOk()", kInvalidItem)) return wxTreeItemId();
  const Item* item = ItemOf(id);
  if ((fullTree || item->IsExpanded()) && !item->GetChildren().empty()) return IdOf(item->GetChildren().front());
  for (; item; item = item->GetItemParent()) {
    if (Item* const next = NextSiblingOf(item)) return IdOf(next);
  }
  return wxTreeItemId();
}

wxTreeItemId MainWindow::GetNextExpanded(const wxTreeItemId& id) const { return GetNext(id, false); }

bool MainWindow::LeavesOutHidden() const { return m_family.hiddenItems && HasFlag(kHiddenItems); }

// Without within, this asks whether the ancestors are open and, where hidden rows are left out,
// whether none on the path is hidden. With within, the row must also lie wholly inside the client
// area. A hidden root is exempt from the tests on the path.
bool MainWindow::IsVisible(const wxTreeItemId& id, bool fullRow, bool within) const {
  if (!TL_CHECK(id.IsOk(), "item.IsOk()", kInvalidItem)) return false;
  if (LeavesOutHidden()) {
    for (const Item* up = ItemOf(id); up; up = up->GetItemParent()) {
      if (up == m_rootItem && HasFlag(wxTR_HIDE_ROOT)) break;
      if (up->IsHidden()) return false;
    }
  }
  for (const Item* parent = ItemOf(id)->GetItemParent(); parent; parent = parent->GetItemParent()) {
    if (parent == m_rootItem && HasFlag(wxTR_HIDE_ROOT)) break;
    if (!parent->IsExpanded()) return false;
  }
  if (!within) return true;
  wxRect rect;
  GetBoundingRect(id, rect);
  const wxSize client = GetClientSize();
  // With a client height of 300, a row 20 high at 280 ends at pixel 299 and passes; at 281 it
  // fails.
  if (rect.height == 0 || rect.y < 0 || rect.y + rect.height - 1 >= client.y) return false;
  // With fullRow the horizontal extent does not matter, which suits rows selected across their
  // full width.
  if (!fullRow && (rect.width == 0 || rect.x < 0 || rect.x + rect.width - 1 >= client.x)) return false;
  return true;
}

// Starts after id, so id itself is not a candidate. With within set, the walk goes on past rows
// outside the window until one fits or the tree ends.
wxTreeItemId MainWindow::GetNextVisible(const wxTreeItemId& id, bool fullRow, bool within) const {
  for (wxTreeItemId next = GetNext(id, false); next.IsOk(); next = GetNext(next, false)) {
    if (IsVisible(next, fullRow, within)) return next;
  }
  return wxTreeItemId();
}

// The reverse of GetNext: the last, deepest descendant of the previous sibling, or the parent when
// there is no previous sibling.
wxTreeItemId MainWindow::GetPrev(const wxTreeItemId& id, bool fullTree) const {
  if (!TL_CHECK(id.IsOk(), "item.IsOk()", kInvalidItem)) return wxTreeItemId();
  const Item* const item = ItemOf(id);
  Item* previous = PrevSiblingOf(item);
  if (!previous) return IdOf(item->GetItemParent());
  while ((fullTree || previous->IsExpanded()) && !previous->GetChildren().empty())
    previous = previous->GetChildren().back();
  return IdOf(previous);
}

wxTreeItemId MainWindow::GetPrevVisible(const wxTreeItemId& id, bool fullRow, bool within) const {
  if (!TL_CHECK(id.IsOk(), "item.IsOk()", kInvalidItem)) return wxTreeItemId();
  // Walks the full tree, collapsed branches included, and leaves it to IsVisible to drop the rows
  // inside them.
  for (wxTreeItemId candidate = GetPrev(id, true); candidate.IsOk(); candidate = GetPrev(candidate, true)) {
    if (IsVisible(candidate, fullRow, within)) return candidate;
  }
  return wxTreeItemId();
}

wxTreeItemId MainWindow::GetFirstVisible(bool fullRow, bool within) const {
  if (!m_rootItem) return wxTreeItemId();
  const wxTreeItemId root = IdOf(m_rootItem);
  if (!HasFlag(wxTR_HIDE_ROOT) && IsVisible(root, fullRow, within)) return root;
  return GetNextVisible(root, fullRow, within);
}

// Walks on to the end of the expanded rows and keeps the last match. The root is the starting
// answer and remains it when no row qualifies.
wxTreeItemId MainWindow::GetLastVisible(bool fullRow, bool within) const {
  if (!TL_CHECK(m_rootItem != nullptr, "GetRootItem().IsOk()", kInvalidItem)) return wxTreeItemId();
  wxTreeItemId last = IdOf(m_rootItem);
  for (wxTreeItemId id = last; id.IsOk(); id = GetNext(id, false)) {
    if (IsVisible(id, fullRow, within)) last = id;
  }
  return last;
}

void MainWindow::Expand(const wxTreeItemId& id) {
  if (!TL_CHECK(id.IsOk(), "item", wxString::Format("invalid item in %s::Expand", m_family.mainWindowClass))) return;
  ChangeExpansion(ItemOf(id), true);
}

void MainWindow::Collapse(const wxTreeItemId& id) {
  if (!TL_CHECK(id.IsOk(), "item", wxString::Format("invalid item in %s::Collapse", m_family.mainWindowClass)))
    return;
  ChangeExpansion(ItemOf(id), false);
}

// Nothing happens, and no event is sent, for a row without a plus or one already in the wanted
// state. One event object serves for asking and for reporting, so values a handler puts in the
// first are still there in the second.
void MainWindow::ChangeExpansion(Item* item, bool expand) {
  if (!item->HasPlus() || item->IsExpanded() == expand) return;
  const wxEventType asking = expand ? wxEVT_TREE_ITEM_EXPANDING : wxEVT_TREE_ITEM_COLLAPSING;
  wxTreeEvent event(asking, 0);
  event.SetInt(m_currentColumn);
  // A veto counts only when a handler processed the event; with no handler the change goes ahead.
  if (SendEvent(asking, item, &event) && !event.IsAllowed()) return;
  item->SetExpanded(expand);
  m_dirty = true;
  SendEvent(expand ? wxEVT_TREE_ITEM_EXPANDED : wxEVT_TREE_ITEM_COLLAPSED, item, &event);
}

void MainWindow::Toggle(const wxTreeItemId& id) {
  if (!TL_CHECK(id.IsOk(), "itemId.IsOk()", kInvalidItem)) return;
  if (ItemOf(id)->IsExpanded())
    Collapse(id);
  else
    Expand(id);
}

void MainWindow::ExpandAll(const wxTreeItemId& id) {
  if (!TL_CHECK(id.IsOk(), "itemId.IsOk()", kInvalidItem)) return;
  Expand(id);
  // Still closed after Expand means a leaf or a veto, and either way its branch is left alone.
  if (!ItemOf(id)->IsExpanded()) return;
  // Copied after Expand, so children that an expanding handler has just added are included.
  // Working on a copy keeps the loop valid when a handler inserts more rows and the parent's
  // vector moves.
  const std::vector<Item*> children = ItemOf(id)->GetChildren();
  for (Item* child : children) ExpandAll(IdOf(child));
}

// The ancestors are opened before scrolling, since a row in a closed branch has no place to scroll
// to. A handler can still veto one of these expansions.
void MainWindow::EnsureVisible(const wxTreeItemId& id) {
  Item* const item = ItemOf(id);
  if (!item) return;
  for (Item* parent = item->GetItemParent(); parent; parent = parent->GetItemParent()) Expand(IdOf(parent));
  ScrollTo(id);
  RefreshRow(item);
}

bool MainWindow::SelectItem(const wxTreeItemId& id, const wxTreeItemId& lastId, bool unselectOthers) {
  return SelectWithEvents(ItemOf(id), ItemOf(lastId), unselectOthers, true, true, true);
}

// Does the selecting for all callers. With a second, different item it selects the range between
// the two; with one item it selects or toggles that; with none it clears the selection. The result
// is false only after an honoured veto, and then nothing has changed.
bool MainWindow::SelectWithEvents(Item* item, Item* last, bool unselectOthers, bool honourVeto, bool sendChanged,
                                  bool changedCarriesItem) {
  wxTreeEvent event(wxEVT_TREE_SEL_CHANGING, 0);
  event.SetInt(m_currentColumn);
  event.SetOldItem(IdOf(m_currentItem));
  if (SendEvent(wxEVT_TREE_SEL_CHANGING, item, &event) && !event.IsAllowed() && honourVeto) return false;
  bool unselectedAll = false;
  // Runs at most once per call: a range selection with unselectOthers asks for it twice, and each
  // run walks the whole tree.
  auto unselectAll = [this, &unselectedAll] {
    if (!unselectedAll && m_rootItem) UnselectAllChildren(m_rootItem);
    unselectedAll = true;
  };
  if (unselectOthers) {
    // Without multiple selection m_selectedItem is the one row to clear, so the walk over the tree
    // is spared.
    if (HasFlag(wxTR_MULTIPLE))
      unselectAll();
    else
      Unselect();
  }
  if (item && last && item != last) {
    unselectAll();
    // Which item is upper is decided by their y positions, which are out of date while m_dirty is
    // set.
    if (m_dirty) ComputeItemPositions();
    Item* const upper = item->GetY() <= last->GetY() ? item : last;
    Item* const lower = upper == item ? last : item;
    // The end is looked for below the upper row first, and only then among the rows that follow
    // it.
    if (!SelectSubtreeUntil(upper, lower)) TagNextChildren(upper, lower);
  } else if (item) {
    item->SetSelected(TogglesSelection() ? !item->IsSelected() : true);
    RefreshRow(item);
    // Follows the row's state after a toggle: null if the click has just unselected it.
    if (unselectOthers) m_selectedItem = item->IsSelected() ? item : nullptr;
  } else {
    unselectAll();
  }
  AfterSelection();
  if (!sendChanged) return true;
  // The event still names the item from the changing event, and passing null to SendEvent leaves
  // that in place. It has to be cleared here.
  if (!changedCarriesItem) event.SetItem(wxTreeItemId());
  SendEvent(wxEVT_TREE_SEL_CHANGED, changedCarriesItem ? item : nullptr, &event);
  return true;
}

void MainWindow::Unselect() {
  if (!m_selectedItem) return;
  m_selectedItem->SetSelected(false);
  RefreshRow(m_selectedItem);
  m_selectedItem = nullptr;
}

// Clears the given row as well as everything below it, collapsed branches included, so a selected
// row that is out of view does not stay selected.
void MainWindow::UnselectAllChildren(Item* item) {
  if (!TL_CHECK(item != nullptr, "item", kInvalidItem)) return;
  if (item->IsSelected()) {
    item->SetSelected(false);
    RefreshRow(item);
    if (m_selectedItem == item) m_selectedItem = nullptr;
    if (item != m_currentItem) m_lastOnSame = false;
  }
  for (Item* child : item->GetChildren()) UnselectAllChildren(child);
}

// Needs the multiple selection style and a root. The changing event names the root and can stop
// the whole action.
void MainWindow::SelectAll() {
  if (!TL_CHECK(HasFlag(wxTR_MULTIPLE), "HasFlag(0x0020)", "invalid tree style")) return;
  if (!TL_CHECK(m_rootItem != nullptr, "root.IsOk()", "no tree")) return;
  wxTreeEvent event(wxEVT_TREE_SEL_CHANGING, 0);
  event.SetInt(-1);
  event.SetOldItem(IdOf(m_currentItem));
  if (SendEvent(wxEVT_TREE_SEL_CHANGING, m_rootItem, &event) && !event.IsAllowed()) return;
  const auto& children = m_rootItem->GetChildren();
  if (!children.empty()) {
    Item* const first = children.front();
    Item* const last = children.back();
    if (!SelectSubtreeUntil(first, last)) TagNextChildren(first, last);
  }
  SendEvent(wxEVT_TREE_SEL_CHANGED, m_rootItem, &event);
}

// Selects rows downwards from first and returns true on reaching last, which makes every caller up
// the recursion stop. A closed row is selected itself, but its children are not.
bool MainWindow::SelectSubtreeUntil(Item* first, Item* last) {
  if (!first || !last) return false;
  first->SetSelected(true);
  RefreshRow(first);
  if (first == last) return true;
  if (first->GetChildren().empty() || !first->IsExpanded()) return false;
  for (Item* child : first->GetChildren()) {
    if (SelectSubtreeUntil(child, last)) return true;
  }
  return false;
}

// Carries a range on after first, which the caller has already selected. With A holding a1 and a2
// and followed by B, a range from a1 to B selects a2, climbs to A, selects its sibling B and
// stops. Ancestors climbed through are not selected.
bool MainWindow::TagNextChildren(Item* first, Item* last) {
  if (!first || !last) return false;
  Item* const parent = first->GetItemParent();
  if (!parent) return SelectSubtreeUntil(first, last);
  const int index = first->IndexInParent();
  if (!TL_CHECK(index != -1, "index != (-1)", wxString())) return false;
  const auto& siblings = parent->GetChildren();
  // A hidden root counts as open whatever its own flag says.
  const bool open = parent->IsExpanded() || (parent == m_rootItem && HasFlag(wxTR_HIDE_ROOT));
  if (!siblings.empty() && open) {
    for (std::size_t i = static_cast<std::size_t>(index) + 1; i < siblings.size(); ++i) {
      Item* const sibling = siblings[i];
      sibling->SetSelected(true);
      RefreshRow(sibling);
      if (sibling == last) return true;
      if (SelectSubtreeUntil(sibling, last)) return true;
    }
  }
  return TagNextChildren(parent, last);
}

// Sorts one level. The guard pointer sits in the family and is shared by its windows, so a
// comparison must not start another sort, not even in a second window of the same family.
void MainWindow::SortChildren(const wxTreeItemId& id) {
  if (!TL_CHECK(id.IsOk(), "itemId.IsOk()", kInvalidItem)) return;
  if (!TL_CHECK(m_family.sorting == nullptr, "!s_treeBeingSorted",
                wxString::Format("%s::SortChildren is not reentrant", m_family.mainWindowClass)))
    return;
  auto& children = ItemOf(id)->GetChildren();
  if (children.size() < 2) return;
  m_dirty = true;
  const SortGuard guard(m_family, this);
  Family& family = m_family;
  // Stable: a comparison that mixes kinds (dates and texts) may not order consistently.
  std::stable_sort(children.begin(), children.end(),
                   [&family](Item* a, Item* b) { return CompareDuringSort(family, a, b) < 0; });
}

// Without an owner every pair counts as equal, and the stable sort then keeps the existing order.
int MainWindow::OnCompareItems(const wxTreeItemId& first, const wxTreeItemId& second) {
  return m_owner ? m_owner->OnCompareItems(first, second) : 0;
}

// When several bits are set the first test wins: siblings before visible before expanded. With
// none of them the walk covers the whole tree, closed branches included.
wxTreeItemId MainWindow::WalkNext(const wxTreeItemId& id, int mode) const {
  if (mode & kFindSiblings) return GetNextSibling(id);
  if (mode & kFindVisible) return GetNextVisible(id, false, true);
  if (mode & kFindExpanded) return GetNextExpanded(id);
  return GetNext(id, true);
}

wxTreeItemId MainWindow::FirstOfTree() const {
  if (!m_rootItem) return wxTreeItemId();
  if (!HasFlag(wxTR_HIDE_ROOT)) return IdOf(m_rootItem);
  const auto& children = m_rootItem->GetChildren();
  return children.empty() ? wxTreeItemId() : IdOf(children.front());
}

// Looks at the main column. A partial match compares the beginning: "Report" cut to three letters
// matches "rep" if case is ignored. An empty text with the partial bit matches every row.
bool MainWindow::Matches(const Item* item, const wxString& text, int mode) const {
  wxString itemText = CellText(item, m_mainColumn);
  if (mode & kFindPartial) itemText = itemText.Left(text.length());
  return (mode & kFindNoCase) ? itemText.CmpNoCase(text) == 0 : itemText == text;
}

// Starts after start, wraps round once and ends before testing start itself. With rows A, B, C and
// a start at B, the order is C, then A.
wxTreeItemId MainWindow::FindItem(const wxTreeItemId& start, const wxString& text, int mode) {
  wxTreeItemId candidate;
  if (start.IsOk()) candidate = WalkNext(start, mode);
  if (!candidate.IsOk()) candidate = FirstOfTree();
  if (!candidate.IsOk()) return wxTreeItemId();
  const wxTreeItemId first = candidate;
  bool wrapped = false;
  while (candidate.IsOk() && candidate != start) {
    if (Matches(ItemOf(candidate), text, mode)) return candidate;
    candidate = WalkNext(candidate, mode);
    // Without a valid start the walk began at the first row, so there is nothing left to wrap
    // round to.
    if (!candidate.IsOk() && start.IsOk() && !wrapped) {
      candidate = FirstOfTree();
      wrapped = true;
    }
    // A start the walk cannot reach (a collapsed branch, another level): one round is enough.
    if (wrapped && candidate == first) break;
  }
  return wxTreeItemId();
}

// Returns whether a handler processed the event, not whether it was allowed; callers test
// IsAllowed themselves. A given event is reused with its type replaced, and a null item leaves the
// item already in it. Without an owner nothing is sent and the result is false.
bool MainWindow::SendEvent(wxEventType type, Item* item, wxTreeEvent* given) {
  wxTreeEvent made(type, 0);
  wxTreeEvent& event = given ? *given : made;
  if (!given) event.SetInt(m_currentColumn);
  event.SetEventType(type);
  if (!m_owner) return false;
  event.SetEventObject(m_owner);
  event.SetId(m_owner->GetId());
  if (item) event.SetItem(IdOf(item));
  return m_owner->GetEventHandler()->ProcessEvent(event);
}

int MainWindow::ToggleCheck(Item* item, int state) {
  // State 1 becomes 0, -1 stays -1, and any other value becomes 1.
  const int next = state == -1 ? -1 : (state == 1 ? 0 : 1);
  const int column = GetCheckColumn();
  wxArrayString& texts = item->GetTexts();
  const HeaderWindow* const header = GetHeader();
  const int columns = header ? header->GetColumnCount() : 0;
  if (column >= 0 && column < columns) {
    while (texts.GetCount() < static_cast<std::size_t>(columns)) texts.Add(wxString());
    // The state is kept as the cell's text, "1" for example, so it shares storage with ordinary
    // column texts.
    texts[column] = wxString::Format("%d", next);
  }
  RefreshRow(item);
  if (m_family.toggledEvent != wxEVT_NULL && m_owner) {
    wxTreeEvent event(m_family.toggledEvent, m_owner->GetId());
    event.SetInt(next);
    event.SetString(CellText(item, 1));
    event.SetItem(IdOf(item));
    event.SetEventObject(m_owner);
    m_owner->GetEventHandler()->ProcessEvent(event);
  }
  return next;
}

// The end event is sent for an unchanged edit too, marked as cancelled, so handlers can pair it
// with the begin event.
void MainWindow::ApplyEditResult(bool unchanged) {
  wxTreeEvent event(wxEVT_TREE_END_LABEL_EDIT, 0);
  event.SetLabel(m_renameResult);
  event.SetEditCanceled(unchanged);
  event.SetInt(m_editColumn);
  SendEvent(wxEVT_TREE_END_LABEL_EDIT, m_editItem, &event);
  // The label is taken from the event, so a handler may replace it. m_editItem is tested again
  // because a handler may have deleted the row, and DestroyItem then sets it to null.
  if (!unchanged && event.IsAllowed() && m_editItem) SetItemText(IdOf(m_editItem), m_editColumn, event.GetLabel());
}

// Asks whether an edit may start; true means the caller can go ahead. An edit still open is
// finished first, as there is one m_editItem for the window.
bool MainWindow::BeginEdit(Item* item, int column) {
  if (m_editControl) m_editControl->Finish(true, EditTextCtrl::kStay);
  // Set before the event goes out, so that deleting the row in a handler clears it and the last
  // line can notice.
  m_editItem = item;
  wxTreeEvent event(wxEVT_TREE_BEGIN_LABEL_EDIT, 0);
  event.SetInt(column);
  if (SendEvent(wxEVT_TREE_BEGIN_LABEL_EDIT, m_editItem, &event) && !event.IsAllowed()) return false;
  return m_editItem == item;  // a handler may have deleted the row
}

// The bold font is rebuilt from the new one so that both keep the same size and face, and the line
// height is computed again from them.
bool MainWindow::SetFont(const wxFont& font) {
  wxScrolledWindow::SetFont(font);
  m_normalFont = font;
  m_boldFont = wxFont(font.GetPointSize(), font.GetFamily(), font.GetStyle(), wxFONTWEIGHT_BOLD,
                      font.GetUnderlined(), font.GetFaceName());
  ComputeLineHeight();
  return true;
}

bool MainWindow::SetBackgroundColour(const wxColour& colour) {
  if (!wxScrolledWindow::SetBackgroundColour(colour)) return false;
  Refresh();
  return true;
}

bool MainWindow::SetForegroundColour(const wxColour& colour) {
  if (!wxScrolledWindow::SetForegroundColour(colour)) return false;
  Refresh();
  return true;
}

// Selected rows use a different brush with and without the focus, so they need repainting at each
// change, and so does the current row. Skip passes the event on to the toolkit's own focus
// handling.
void MainWindow::OnSetFocus(wxFocusEvent& event) {
  m_hasFocus = true;
  if (m_rootItem) RefreshSelectedRows(m_rootItem);
  if (m_currentItem) RefreshRow(m_currentItem);
  event.Skip();
}

void MainWindow::OnKillFocus(wxFocusEvent& event) {
  m_hasFocus = false;
  if (m_rootItem) RefreshSelectedRows(m_rootItem);
  if (m_currentItem) RefreshRow(m_currentItem);
  event.Skip();
}

// Text sizes change with the resolution, so the measuring generation moves on, and m_dirty makes
// the next idle event lay out the rows again.
void MainWindow::OnDpiChanged(wxDPIChangedEvent& event) {
  ++m_measureGeneration;
  m_dirty = true;
  event.Skip();
}

// However many changes came before, they cost one layout: a thousand inserted rows are placed
// once. The scrollbars come after the positions, as they depend on the extent of the rows.
void MainWindow::OnIdle(wxIdleEvent& event) {
  event.Skip();
  if (!m_dirty) return;
  // Cleared before the work, so that a change made during it sets the flag again and is handled at
  // the next idle event.
  m_dirty = false;
  ComputeItemPositions();
  Refresh();
  UpdateScrollbars();
}

}  // namespace treelist
