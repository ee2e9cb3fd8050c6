// The grid read as a list view: rows are items, columns are sub-items.
#include <algorithm>
#include <cstring>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

#include "CustomControl/Grid.h"
#include "custom_control/AutomationDispatcher.h"
#include "platform/control_queries.h"
#include "platform/memory_probe.h"
#include "platform/text.h"

namespace {

// The messages that GridAnswers::Answer understands; any other number gets an empty reply.
enum ListQuery : std::uint32_t {
  kItemCount = 0x1004,
  kItemRect = 0x100E,
  kHeaderHandle = 0x101F,
  kTopIndex = 0x1027,
  kItemStateQuery = 0x102C,
  kSelectedCount = 0x1032,
  kSubItemRect = 0x1038,
  kGetItem = 0x104B,
  kRowColumnCount = 0x1050,
  kCellControlKind = 0x1051,
  kReserved = 0x1052,
  kGetColumn = 0x105F,
  kHeaderItemCount = 0x1200,
};

// Item record parts.
constexpr std::uint32_t kItemText = 0x1;
constexpr std::uint32_t kItemParam = 0x4;
constexpr std::uint32_t kItemState = 0x8;
// The request for an editor's handle and the confirmation that one was given use different bits,
// so a caller must test the second one in the returned mask.
constexpr std::uint32_t kItemEditorHandle = 0x80000000u;
constexpr std::uint32_t kItemEditorHandleGiven = 0x8000;
constexpr std::uint32_t kStateSelected = 0x2;
// Item-state query: the bit that asks for the selection.
constexpr std::intptr_t kStateQuerySelected = 0x4;
// Column record parts.
constexpr std::uint32_t kColumnFormat = 0x1;
constexpr std::uint32_t kColumnWidth = 0x2;
constexpr std::uint32_t kColumnText = 0x4;

// ControlKind returns these values, and 0 for a cell without a control or with one of another
// type.
constexpr std::intptr_t kCheckBoxKind = 0x80000003;
constexpr std::intptr_t kComboBoxKind = 0x8000000B;
constexpr std::intptr_t kSpinKind = 0x80000007;
constexpr std::intptr_t kTextKind = 0x80000009;

// Turns the address in a message into a record, or null when the whole record cannot be both read
// and written. Both are needed, because the records carry the question in and the answer out.
template <class Record>
Record* UsableRecord(std::intptr_t lParam) {
  void* const address = reinterpret_cast<void*>(lParam);
  if (!plat::isRangeReadable(address, sizeof(Record)) || !plat::isRangeWritable(address, sizeof(Record)))
    return nullptr;
  return static_cast<Record*>(address);
}

// Copies as much of the text as the caller's buffer holds, with its terminator.
bool CopyText(const wxString& text, char16_t* buffer, std::int32_t capacity) {
  if (!buffer || capacity <= 0) return false;
  // Tests the full capacity the caller states, not just the part this text would fill.
  if (!plat::isRangeWritable(buffer, static_cast<std::size_t>(capacity) * sizeof(char16_t))) return false;
  // Text that cannot be converted counts as empty, so the caller still receives a terminated
  // string.
  const std::u16string utf16 = plat::utf8ToUtf16(text.utf8_string()).value_or(std::u16string());
  // One unit is set aside for the terminator: with a capacity of 5, a text of 8 units is cut to 4.
  const std::size_t count = std::min(utf16.size(), static_cast<std::size_t>(capacity - 1));
  std::memcpy(buffer, utf16.data(), count * sizeof(char16_t));
  buffer[count] = 0;
  return true;
}

// The true marks the message as answered, so a result of 0 differs from an empty reply. Inside
// GridAnswers it is called as ::Answer, because the member of that name hides it.
AutomationReply Answer(std::intptr_t result) { return {result, true}; }

// The control of the cell's editor, when the editor has made one.
wxControl* EditorControl(const wxGrid& grid, int row, int column) {
  wxGridCellEditor* const editor = grid.GetCellEditor(row, column);
  if (!editor) return nullptr;
  wxControl* const control = editor->GetControl();
  // Gives back the reference that GetCellEditor added. The control stays the editor's, so callers
  // use it at once and do not keep it.
  editor->DecRef();
  return control;
}

std::intptr_t ControlKind(const wxControl* control) {
  if (!control) return 0;
  if (wxDynamicCast(control, wxCheckBox)) return kCheckBoxKind;
  if (wxDynamicCast(control, wxComboBox) || wxDynamicCast(control, wxChoice)) return kComboBoxKind;
  if (wxDynamicCast(control, wxSpinCtrl)) return kSpinKind;
  if (wxDynamicCast(control, wxTextCtrl)) return kTextKind;
  return 0;
}

// Answers a single message and is then dropped. The row and column counts are read once on
// construction, and the range checks rest on them, so an object must not outlive a change in the
// grid's size.
class GridAnswers {
 public:
  explicit GridAnswers(wxGrid& grid) : m_grid(grid), m_rows(grid.GetNumberRows()), m_columns(grid.GetNumberCols()) {}

  AutomationReply Answer(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) {
    switch (message) {
      case kItemCount:
        return ::Answer(m_rows);
      case kItemRect:
        return ItemRect(wParam, lParam);
      case kHeaderHandle:
        return ::Answer(static_cast<std::intptr_t>(AutomationHandles::HandleOf(m_grid.GetGridColLabelWindow())));
      case kTopIndex: {
        int x = 0;
        int y = 0;
        // Translates the window's upper left corner into grid coordinates, so the row found there
        // is the first one in view. YToRow gives -1 when no row lies at that height.
        m_grid.CalcUnscrolledPosition(0, 0, &x, &y);
        return ::Answer(m_grid.YToRow(y));
      }
      case kItemStateQuery:
        if (!RowInRange(wParam)) return {};
        // The selection is reported only if the query asks for it; otherwise the answer is 0 even
        // for a selected row.
        return ::Answer((lParam & kStateQuerySelected) && RowSelected(static_cast<int>(wParam)) ? 2 : 0);
      case kSelectedCount:
        // Counts rows selected as a whole; single selected cells do not add to it.
        return ::Answer(static_cast<std::intptr_t>(m_grid.GetSelectedRows().size()));
      case kSubItemRect:
        return SubItemRect(wParam, lParam);
      case kGetItem:
        return GetItem(lParam);
      case kRowColumnCount:
        if (!RowInRange(wParam)) return {};
        return ::Answer(m_columns);
      case kCellControlKind:
        // Both numbers are checked before they are narrowed to int, so an oversized value cannot
        // wrap round to a valid cell.
        if (!RowInRange(wParam) || !ColumnInRange(static_cast<std::uintptr_t>(lParam))) return {};
        return ::Answer(ControlKind(EditorControl(m_grid, static_cast<int>(wParam), static_cast<int>(lParam))));
      case kReserved:
        return ::Answer(0);
      case kGetColumn:
        return GetColumn(wParam, lParam);
      case kHeaderItemCount:
        return ::Answer(m_columns);
      default:
        return {};
    }
  }

 private:
  // A negative number turned unsigned becomes very large and fails this test, so one comparison
  // covers both ends. An empty grid accepts no row.
  bool RowInRange(std::uintptr_t row) const { return row < static_cast<std::uintptr_t>(m_rows); }
  bool ColumnInRange(std::uintptr_t column) const { return column < static_cast<std::uintptr_t>(m_columns); }
  bool RowSelected(int row) const {
    const wxArrayInt selected = m_grid.GetSelectedRows();
    return std::find(selected.begin(), selected.end(), row) != selected.end();
  }

  // The top of a row as list items report it: below the column labels when they show.
  int RowTop(int row) const {
    // Without columns there is no cell to measure, and the top counts as 0. Otherwise the label
    // height is added: row 2 with rows of 20 and labels of 24 gives 40 + 24 = 64.
    const int top = m_columns > 0 ? m_grid.CellToRect(row, 0).GetTop() : 0;
    const wxWindow* const labels = m_grid.GetGridColLabelWindow();
    return labels && labels->IsShown() ? top + m_grid.GetColLabelSize() : top;
  }

  // Describes a row by its first column alone, so the width is that of column 0 and not of the
  // whole row. The right and bottom edges are the start plus the size.
  AutomationReply ItemRect(std::uintptr_t wParam, std::intptr_t lParam) {
    auto* const rect = UsableRecord<plat::QueryRect>(lParam);
    if (!rect || !RowInRange(wParam)) return {};
    const int row = static_cast<int>(wParam);
    const wxRect cell = m_columns > 0 ? m_grid.CellToRect(row, 0) : wxRect();
    rect->left = cell.x;
    rect->top = RowTop(row);
    rect->right = rect->left + cell.width;
    rect->bottom = rect->top + cell.height;
    return ::Answer(1);
  }

  AutomationReply SubItemRect(std::uintptr_t wParam, std::intptr_t lParam) {
    auto* const rect = UsableRecord<plat::QueryRect>(lParam);
    if (!rect || !RowInRange(wParam)) return {};
    // On entry the record's top field carries the column, counted from 1: a 3 means index 2. It
    // has to be read before the answer overwrites the field, and 0 is refused.
    const int column = rect->top - 1;
    if (column < 0 || !ColumnInRange(static_cast<std::uintptr_t>(column))) return {};
    const int row = static_cast<int>(wParam);
    int left = 0;
    // Adds up the widths of the columns with a lower index: with widths of 80 and 60, column 2
    // starts at 140.
    for (int before = 0; before < column; ++before) left += m_grid.GetColSize(before);
    rect->left = left;
    rect->top = RowTop(row);
    rect->right = left + m_grid.GetColSize(column);
    rect->bottom = rect->top + m_grid.GetRowSize(row);
    return ::Answer(1);
  }

  AutomationReply GetItem(std::intptr_t lParam) {
    auto* const item = UsableRecord<plat::ListItemQuery>(lParam);
    if (!item || item->item < 0 || item->subItem < 0 || !RowInRange(static_cast<std::uintptr_t>(item->item)) ||
        !ColumnInRange(static_cast<std::uintptr_t>(item->subItem)))
      return {};
    // The mask is used both ways: it arrives naming the parts wanted and leaves naming those
    // filled in. A part that could not be supplied, such as text without a usable buffer, is
    // missing from it, while the reply is still 1.
    const std::uint32_t asked = item->mask;
    std::uint32_t filled = 0;
    if ((asked & kItemText) && CopyText(m_grid.GetCellValue(item->item, item->subItem), item->text, item->textCapacity))
      filled |= kItemText;
    if (asked & kItemState) {
      item->state = RowSelected(item->item) ? kStateSelected : 0;
      filled |= kItemState;
    }
    // This part and the editor handle share the param field, so only one can be answered; when
    // both are asked for, this one wins with 0.
    if (asked & kItemParam) {
      item->param = 0;
      filled |= kItemParam;
    } else if (asked & kItemEditorHandle) {
      // The bit is set only if the cell's editor has already made its control; asking does not
      // create one.
      if (wxControl* const control = EditorControl(m_grid, item->item, item->subItem)) {
        item->param = static_cast<std::intptr_t>(AutomationHandles::HandleOf(control));
        filled |= kItemEditorHandleGiven;
      }
    }
    item->mask = filled;
    return ::Answer(1);
  }

  // Works like GetItem for a column's label, alignment and width, with the mask again telling the
  // caller which parts were filled.
  AutomationReply GetColumn(std::uintptr_t wParam, std::intptr_t lParam) {
    auto* const column = UsableRecord<plat::ListColumnQuery>(lParam);
    if (!column || !ColumnInRange(wParam)) return {};
    const int index = static_cast<int>(wParam);
    const std::uint32_t asked = column->mask;
    std::uint32_t filled = 0;
    if ((asked & kColumnText) && CopyText(m_grid.GetColLabelValue(index), column->text, column->textCapacity))
      filled |= kColumnText;
    if (asked & kColumnFormat) {
      int horizontal = 0;
      int vertical = 0;
      // The grid has one alignment for all column labels, so the format is the same whichever
      // column is asked for: 1 for right, 2 for centred and 0 for anything else.
      m_grid.GetColLabelAlignment(&horizontal, &vertical);
      column->format = horizontal == wxALIGN_RIGHT ? 1 : (horizontal == wxALIGN_CENTRE ? 2 : 0);
      filled |= kColumnFormat;
    }
    if (asked & kColumnWidth) {
      column->width = m_grid.GetColSize(index);
      filled |= kColumnWidth;
    }
    column->mask = filled;
    return ::Answer(1);
  }

  wxGrid& m_grid;
  const int m_rows;
  const int m_columns;
};

}  // namespace

AutomationReply AUTLGridCtrl::MSWWindowProc(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) {
  // This one message belongs to the automation base class; all others are answered from the grid's
  // present state by a fresh GridAnswers.
  if (message == AUTL_MESSAGE) return AUTLListCtrlT<AUTLGridCtrl, wxGrid>::MSWWindowProc(message, wParam, lParam);
  return GridAnswers(*this).Answer(message, wParam, lParam);
}
