// Where the list views' boxes stand in a row: the same walk the row painting makes, with the
// box's 16 pixels in place of the cell's text.
#include "TreeListView/HeaderWindow.h"
#include "TreeListView/MainWindow.h"

namespace treelist {

namespace {

constexpr int kBox = 16;

}  // namespace

// Hidden columns add neither a box nor any width, so a box's place in the result can differ from
// its column index. A null item or a missing header gives an empty list.
std::vector<MainWindow::CellBox> MainWindow::CellBoxes(const Item* item, int contentWidth) const {
  std::vector<CellBox> boxes;
  const HeaderWindow* const header = GetHeader();
  if (!item || !header) return boxes;
  const int rowHeight = GetLineHeight(item);
  // A row 20 pixels high puts the box 2 below its top; below 17 the box starts at the row's top.
  const int top = rowHeight >= kBox + 1 ? item->GetY() + (rowHeight - kBox) / 2 : item->GetY();
  const int columnLines = HasFlag(kColumnLines) ? 1 : 0;
  int columnX = 0;
  for (int i = 0; i < header->GetColumnCount(); ++i) {
    const ColumnInfo& info = header->GetColumn(i);
    if (!info.IsShown()) continue;
    const int width = info.GetWidth();
    const int data = DataColumnOf(i);
    int start = 0;
    int imageSpace = 0;
    if (data == m_mainColumn) {
      start = item->GetX() + (HasButtons() ? m_buttonWidth - m_buttonHalfWidth + 7 : 2 - m_indent / 2);
    } else {
      start = columnX + 2;
      if (item->GetImage(data) != -1) imageSpace = m_imageWidth + 2;
    }
    // With a width of 100, one column line, no image and 16 pixels of content, 81 remain: right
    // alignment moves the box by 81, centring by 40.
    const int slack = width - imageSpace - columnLines - (contentWidth + 2);
    if (info.GetAlignment() == wxALIGN_RIGHT && slack > 0)
      start += slack;
    else if (info.GetAlignment() == wxALIGN_CENTRE && slack / 2 >= 1)
      start += slack / 2;
    boxes.push_back(CellBox{i, data, columnX, width, start + imageSpace, top});
    columnX += width;
  }
  return boxes;
}

// Both edges count, and the point must be unscrolled like the boxes.
bool MainWindow::OnBox(const CellBox& box, const wxPoint& at) {
  return at.x >= box.left && at.x <= box.left + kBox && at.y >= box.top && at.y <= box.top + kBox;
}

}  // namespace treelist
