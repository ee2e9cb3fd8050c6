// The tree-view queries automation tools send to a tree list: walk, expand, locate and read rows.
#include <cstring>

#include "TreeListView/HeaderWindow.h"
#include "TreeListView/MainWindow.h"
#include "TreeListView/TreeListCtrl.h"
#include "TreeListView/TreeListFamily.h"
#include "custom_control/AutomationDispatcher.h"
#include "platform/control_queries.h"
#include "platform/memory_probe.h"
#include "platform/text.h"

namespace treelist {

namespace {

constexpr std::uint32_t kHeaderHandle = 0x1053;
// From here on, the message values are the native Windows tree-view ones, so tools that drive a
// standard tree control can send them as they are.
constexpr std::uint32_t kExpand = 0x1102;
constexpr std::uint32_t kGetTreeItemRect = 0x1104;
constexpr std::uint32_t kGetCount = 0x1105;
constexpr std::uint32_t kGetNextItem = 0x110A;
constexpr std::uint32_t kEnsureVisible = 0x1114;
constexpr std::uint32_t kGetItem = 0x113E;
constexpr std::uint32_t kSetItem = 0x113F;
constexpr std::uint32_t kTreeItemText = 0x0001;
constexpr std::uintptr_t kSetItemAccepted = 0xF000;

// The values are the relation codes that arrive in wParam, numbered from 0 by position: kChild is
// 4 and kLastVisible is 10. Inserting or reordering names would change what Related answers.
enum Relation : std::uintptr_t {
  kRoot, kNext, kPrevious, kParent, kChild, kFirstVisible, kNextVisible, kPreviousVisible, kDropHilite, kCaret,
  kLastVisible
};

constexpr AutomationReply Answer(std::intptr_t result) { return {result, true}; }
std::intptr_t HandleOf(const Item* item) { return reinterpret_cast<std::intptr_t>(item); }

// Only an address of one of this tree's rows counts as an item.
Item* FindAmong(Item* item, std::uintptr_t handle) {
  if (!item) return nullptr;
  // The handle is compared as a number and not dereferenced, so a value that matches no row simply
  // ends as nullptr. The depth-first search looks into collapsed branches too.
  if (reinterpret_cast<std::uintptr_t>(item) == handle) return item;
  for (Item* child : item->GetChildren()) {
    if (Item* const found = FindAmong(child, handle)) return found;
  }
  return nullptr;
}

// Lookups for a single message. MSWWindowProc builds a new one per call, so the cached root does
// not go stale when the tree is rebuilt between messages. An empty tree has a null root, and
// lookups by handle then find nothing.
class TreeQueries {
 public:
  explicit TreeQueries(MainWindow& rows) : m_rows(rows), m_root(ItemOf(rows.GetRootItem())) {}

  Item* Find(std::uintptr_t handle) const { return handle ? FindAmong(m_root, handle) : nullptr; }
  bool Visible(const Item* item) const { return m_rows.IsVisible(IdOf(const_cast<Item*>(item)), false, true); }

  Item* FirstVisible() const {
    for (wxTreeItemId id = m_rows.GetRootItem(); id.IsOk(); id = m_rows.GetNextExpanded(id)) {
      if (Visible(ItemOf(id))) return ItemOf(id);
    }
    return nullptr;
  }
  Item* LastVisible() const {
    // Unlike FirstVisible, this cannot stop at the first hit: it walks to the end and keeps the
    // latest visible row.
    Item* last = nullptr;
    for (wxTreeItemId id = m_rows.GetRootItem(); id.IsOk(); id = m_rows.GetNextExpanded(id)) {
      if (Visible(ItemOf(id))) last = ItemOf(id);
    }
    return last;
  }
  // The nearest visible sibling after (step 1) or before (step -1) the item.
  Item* VisibleSibling(const Item* item, int step) const {
    const Item* const parent = item->GetItemParent();
    if (!parent) return nullptr;
    const auto& siblings = parent->GetChildren();
    // From index 2 of 5, step -1 tests 1 and then 0, while step 1 tests 3 and then 4. Hidden
    // siblings are passed over, and the search does not go down into their children.
    for (int i = item->IndexInParent() + step; i >= 0 && i < static_cast<int>(siblings.size()); i += step) {
      if (Visible(siblings[i])) return siblings[i];
    }
    return nullptr;
  }

  // Root, first visible and last visible ignore the handle, so they work with 0. The others need a
  // handle that Find recognises and answer 0 without one. The child answer is the first child even
  // when the item is collapsed.
  std::intptr_t Related(std::uintptr_t relation, std::uintptr_t handle) const {
    Item* const item = Find(handle);
    switch (relation) {
      case kRoot: return HandleOf(m_root);
      case kNext: return item ? HandleOf(ItemOf(m_rows.GetNextSibling(IdOf(item)))) : 0;
      case kPrevious: return item ? HandleOf(ItemOf(m_rows.GetPrevSibling(IdOf(item)))) : 0;
      case kChild: return item && !item->GetChildren().empty() ? HandleOf(item->GetChildren().front()) : 0;
      case kFirstVisible: return HandleOf(FirstVisible());
      case kNextVisible: return item ? HandleOf(VisibleSibling(item, 1)) : 0;
      case kPreviousVisible: return item ? HandleOf(VisibleSibling(item, -1)) : 0;
      case kLastVisible: return HandleOf(LastVisible());
      default: return 0;  // parent, drop highlight, caret and unknown codes
    }
  }

 private:
  MainWindow& m_rows;
  Item* m_root;
};

// The check-state answer: the new state, -1 for a cell below 0, 0 without a check column.
std::intptr_t ToggleByAutomation(MainWindow& rows, Item* item) {
  const int column = rows.GetCheckColumn();
  if (!item || column == -1) return 0;
  long state = 0;
  // Empty or non-numeric text counts as unchecked; the explicit reset keeps a partly parsed number
  // from being used.
  if (!rows.GetItemText(IdOf(item), column).ToLong(&state)) state = 0;
  if (state < 0) return -1;
  return rows.ToggleCheck(item, static_cast<int>(state));
}

}  // namespace

// A return of Answer settles the message here, while a break leaves the switch and passes the
// message on to the base class. AUTL_MESSAGE, and anything that arrives before the row window is
// attached, goes to the base class at once.
AutomationReply TreeListCtrl::MSWWindowProc(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) {
  if (message == AUTL_MESSAGE || !m_mainWindow) return AUTLTreeListCtrlT<TreeListCtrl, wxControl>::MSWWindowProc(message, wParam, lParam);
  MainWindow& rows = *m_mainWindow;
  const TreeQueries tree(rows);
  void* const record = reinterpret_cast<void*>(lParam);
  switch (message) {
    case kHeaderHandle:
      return Answer(m_headerWindow ? static_cast<std::intptr_t>(AutomationHandles::HandleOf(m_headerWindow)) : 0);
    case kExpand: {
      Item* const item = tree.Find(static_cast<std::uintptr_t>(lParam));
      if (!item || wParam < 1 || wParam > 3) return Answer(0);
      // Action 1 collapses, 2 expands and 3 toggles according to the current state; other values
      // were refused above.
      if (wParam == 1 || (wParam == 3 && item->IsExpanded()))
        rows.Collapse(IdOf(item));
      else
        rows.Expand(IdOf(item));
      return Answer(1);
    }
    case kGetTreeItemRect: {
      constexpr std::size_t size = sizeof(plat::QueryRect);
      // The record is input and output at once: the item handle is read from its first bytes and
      // the rectangle is later written over it. Both accesses are probed first because the address
      // comes from the sender.
      if (!plat::isRangeReadable(record, size) || !plat::isRangeWritable(record, size)) break;
      std::uintptr_t handle = 0;
      std::memcpy(&handle, record, sizeof handle);
      plat::QueryRect answer{0, 0, 0, 0};
      if (handle) {
        Item* const item = tree.Find(handle);
        if (!item) return Answer(0);
        wxRect rect;
        rows.GetBoundingRect(IdOf(item), rect);
        const auto column = static_cast<std::intptr_t>(wParam);
        // Moves the rectangle to the column given in wParam by adding the widths before it: for
        // column 2 after widths of 100 and 50, x grows by 150. A column at or past the count
        // leaves x as it is.
        for (std::intptr_t i = 0; m_headerWindow && column < m_headerWindow->GetColumnCount() && i < column; ++i)
          rect.x += m_headerWindow->GetColumnWidth(static_cast<int>(i));
        // Row coordinates start below the header, so its height is added to make them relative to
        // the whole control.
        rect.y += m_headerHeight;
        answer = {rect.x, rect.y, rect.x + rect.width, rect.y + rect.height};
      }
      std::memcpy(record, &answer, size);
      return Answer(1);
    }
    case kGetCount: {
      Item* const item = tree.Find(static_cast<std::uintptr_t>(lParam));
      if (wParam == 6 || !item) return Answer(0);
      return Answer(static_cast<std::intptr_t>(item->GetChildren().size()));
    }
    case kGetNextItem:
      return Answer(tree.Related(wParam, static_cast<std::uintptr_t>(lParam)));
    case kEnsureVisible: {
      Item* const item = tree.Find(static_cast<std::uintptr_t>(lParam));
      if (!item) return Answer(0);
      rows.EnsureVisible(IdOf(item));
      return Answer(static_cast<std::int32_t>(lParam));
    }
    case kGetItem: {
      constexpr std::size_t size = sizeof(plat::TreeItemQuery);
      if (!plat::isRangeReadable(record, size)) break;
      plat::TreeItemQuery query;
      std::memcpy(&query, record, size);
      if (!(query.mask & kTreeItemText)) break;
      Item* const item = tree.Find(query.item);
      if (query.item && !item) return Answer(0);
      // The children field carries the wanted column on the way in; zero or a negative value reads
      // column 0.
      const int column = query.children > 0 ? query.children : 0;
      const wxString text = item ? rows.GetItemText(IdOf(item), column) : wxString();
      const std::u16string units = plat::utf8ToUtf16(text.utf8_string()).value_or(std::u16string());
      // The text needs room for its terminator as well: a capacity of 5 takes at most 4 UTF-16
      // units. This test is what keeps the size() + 1 copy below inside the buffer.
      if (query.textCapacity <= 0 || units.size() >= static_cast<std::size_t>(query.textCapacity)) return Answer(1);
      if (!plat::isRangeWritable(query.text, static_cast<std::size_t>(query.textCapacity) * sizeof(char16_t)))
        break;
      std::memcpy(query.text, units.c_str(), (units.size() + 1) * sizeof(char16_t));
      return Answer(1);
    }
    case kSetItem:
      // A family without a toggled event changes nothing here and only acknowledges a non-zero
      // handle. With such an event, the handle must belong to a row, which is then toggled.
      if (rows.GetFamily().toggledEvent == wxEVT_NULL) return Answer(wParam == kSetItemAccepted && lParam != 0 ? 1 : 0);
      return Answer(wParam == kSetItemAccepted ? ToggleByAutomation(rows, tree.Find(static_cast<std::uintptr_t>(lParam))) : 0);
    default:
      break;
  }
  return AUTLTreeListCtrlT<TreeListCtrl, wxControl>::MSWWindowProc(message, wParam, lParam);
}

}  // namespace treelist
