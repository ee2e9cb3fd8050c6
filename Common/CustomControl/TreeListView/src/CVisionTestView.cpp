// The vision-test view: check boxes in check columns, a box and a ball per test in the state
// columns 6 and 11, underlined link cells; a click on a box toggles it, one on a link reports
// the cell.
#include <wx/dc.h>
#include <wx/imaglist.h>
#include <wx/treectrl.h>

#include "TreeListView/CTreeListPrintHeadView.h"
#include "TreeListView/HeaderWindow.h"
#include "TreeListView/PrintHeadViewData.h"
#include "ViewImages.h"
#include "ViewPainting.h"

namespace ADVCTRLSNEW {

namespace {

// A check box in column 0 sits this much left of the text start.
constexpr int kMainColumnBoxShift = 10;
// From the left edge of the box to that of the ball's space at the column's right end; drawing and
// hit testing share it.
constexpr int kStateBoxGap = 22;

// An unchecked box passes the undetermined flag, not 0.
int BoxFlags(bool checked) { return checked ? static_cast<int>(wxCONTROL_CHECKED) : static_cast<int>(wxCONTROL_UNDETERMINED); }

bool IsStateColumn(int data) { return data == 6 || data == 11; }

}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(CTreeListVisionTestView, CTreeListPrintHeadView);
wxIMPLEMENT_DYNAMIC_CLASS(CVisionTestViewMainWindow, CPrintHeadViewMainWindow);

wxBEGIN_EVENT_TABLE(CTreeListVisionTestView, CTreeListPrintHeadView)
wxEND_EVENT_TABLE()

wxBEGIN_EVENT_TABLE(CVisionTestViewMainWindow, CPrintHeadViewMainWindow)
  EVT_LEFT_UP(CVisionTestViewMainWindow::OnLeftUp)
  EVT_MOTION(CVisionTestViewMainWindow::OnMotion)
wxEND_EVENT_TABLE()

treelist::MainWindow* CTreeListVisionTestView::CreateMainWindow(wxWindow*, wxWindowID id, const wxPoint& position,
                                                                const wxSize& size, long style,
                                                                const wxValidator& validator, const wxString& name) {
  // The control itself becomes the parent; the window passed in is ignored.
  return new CVisionTestViewMainWindow(this, id, position, size, style, validator, name);
}

// Both constructors make the ball images, since the dynamic class macro creates objects through
// this one.
CVisionTestViewMainWindow::CVisionTestViewMainWindow() { m_ballImages = treelist::MakeBallImages(); }

CVisionTestViewMainWindow::CVisionTestViewMainWindow(treelist::TreeListCtrl* parent, wxWindowID id,
                                                     const wxPoint& position, const wxSize& size, long style,
                                                     const wxValidator& validator, const wxString& name)
    : CPrintHeadViewMainWindow(parent, id, position, size, style, validator, name) {
  m_ballImages = treelist::MakeBallImages();
}

CVisionTestViewMainWindow::~CVisionTestViewMainWindow() = default;

// Without images the width is 0, and the state boxes move right by the same amount in drawing and
// in hit testing.
int CVisionTestViewMainWindow::BallWidth() const { return m_ballImages ? m_ballImages->GetSize().x : 0; }

// No state backgrounds, warnings or summary line here: only the cells.
void CVisionTestViewMainWindow::DrawRow(treelist::Item* item, wxDC& dc) { CTreeListMainWindow::DrawRow(item, dc); }

// A check box takes the place of its text, so that it stands where a click finds it.
int CVisionTestViewMainWindow::CellContentWidth(const treelist::Item* item, int data, wxDC& dc,
                                                const wxString& text) const {
  if (m_checkColumns.count(data)) return treelist::kCellBox;
  const int width = CTreeListMainWindow::CellContentWidth(item, data, dc, text);
  return m_stateCheckColumns.count(data) ? width + BallWidth() : width;
}

// Group rows show swatches and the other rows show check boxes; a check cell of a group or a
// swatch cell of a plain row stays blank. A column in both sets shows a swatch on groups and a box
// elsewhere. The state box and ball come on top of that, for rows that carry test data.
void CVisionTestViewMainWindow::DrawCell(treelist::Item* item, wxDC& dc, const Cell& cell) {
  const bool swatch = InSet(m_swatchColumns, cell);
  const bool check = InSet(m_checkColumns, cell);
  const bool group = item->HasPlus();
  if (!swatch && !check) {
    if (InSet(m_linkColumns, cell)) {
      dc.SetFont(GetFont().Underlined());
      CTreeListMainWindow::DrawCell(item, dc, cell);
      // Puts the window's font back, so that the next cells are not underlined.
      dc.SetFont(GetFont());
    } else {
      FillEditableBackground(item, dc, cell);
      CTreeListMainWindow::DrawCell(item, dc, cell);
    }
  } else if (check && !group) {
    const int left = cell.textX - (cell.data == 0 ? kMainColumnBoxShift : 0);
    // The top the click handling finds the box at.
    const int boxTop = cell.rowHeight >= treelist::kCellBox + 1 ? cell.rowY + (cell.rowHeight - treelist::kCellBox) / 2
                                                                : cell.rowY;
    // Any text other than "0" counts as checked, an empty one too.
    treelist::DrawCellCheckBox(this, dc, left, boxTop, BoxFlags(cell.text != "0"));
  } else if (swatch && group) {
    DrawSwatch(item, dc, cell);
  }
  const auto* const tests = treelist::RowData<CVisionTestViewItemData>(item);
  if (tests && InSet(m_stateCheckColumns, cell) && IsStateColumn(cell.data)) {
    const bool six = cell.data == 6;
    const int ballWidth = BallWidth();
    // Measured from the column's right edge: a column at 100, 80 wide, with a ball of 16 puts the
    // box at 142 and the ball at 163. StateBox repeats this sum for clicks, so the two must change
    // together.
    treelist::DrawCellCheckBox(this, dc, cell.columnX + cell.width - ballWidth - kStateBoxGap,
                               static_cast<int>((cell.rowHeight - treelist::kCellBox) * 0.5 + cell.rowY),
                               BoxFlags(six ? tests->m_column6Checked : tests->m_column11Checked));
    if (m_ballImages) {
      m_ballImages->Draw(six ? tests->m_column6Image : tests->m_column11Image, dc,
                         cell.columnX + cell.width - ballWidth - 1,
                         static_cast<int>((cell.rowHeight - m_ballImages->GetSize().y) * 0.5 + cell.rowY),
                         wxIMAGELIST_DRAW_TRANSPARENT);
    }
  }
  DrawSeparator(item, dc, cell, 1);
}

// The clickable area of the box that DrawCell paints in a state column, from the same offsets.
wxRect CVisionTestViewMainWindow::StateBox(const CellBox& box, int rowY, int rowHeight) const {
  return wxRect(box.columnX + box.width - BallWidth() - kStateBoxGap,
                rowY + static_cast<int>((rowHeight - treelist::kCellBox) * 0.5), treelist::kCellBox,
                treelist::kCellBox);
}

// Looks for a box under the point by geometry and stops at the first hit. The answer tells
// OnLeftUp whether the click is used up. The given column, not the box found, decides what Toggle
// flips.
bool CVisionTestViewMainWindow::ToggleBoxAt(treelist::Item* item, const wxPoint& at, int column) {
  const bool tests = treelist::RowData<CVisionTestViewItemData>(item) != nullptr;
  for (CellBox box : CellBoxes(item)) {
    bool hit = false;
    // Groups have no check box drawn, so a click there must not find one.
    if (m_checkColumns.count(box.data) && !item->HasPlus()) {
      // The same shift as in DrawCell; box is a copy, so the change stays in this pass.
      if (box.data == 0) box.left -= kMainColumnBoxShift;
      hit = OnBox(box, at);
    } else if (IsStateColumn(box.data) && m_stateCheckColumns.count(box.data) && tests) {
      hit = StateBox(box, item->GetY(), GetLineHeight(item)).Contains(at);
    }
    if (hit) {
      Toggle(item, column);
      return true;
    }
  }
  return false;
}

// Columns 6 and 11 under the pointer flip the row's tests; any other flips the cell's text.
void CVisionTestViewMainWindow::Toggle(treelist::Item* item, int column) {
  if (IsStateColumn(column)) {
    wxTreeEvent toggled(wxEVT_TREELIST_ITEM_TOGGLED, 0);
    auto* const tests = treelist::RowData<CVisionTestViewItemData>(item);
    if (!tests) return;
    // A reference into the row's data, so the flip is stored before the event goes out and
    // handlers already see the new state. The event's integer carries it as 1 or 0.
    bool& checked = column == 6 ? tests->m_column6Checked : tests->m_column11Checked;
    checked = !checked;
    toggled.SetInt(checked ? 1 : 0);
    SendEvent(wxEVT_TREELIST_ITEM_TOGGLED, item, &toggled);
    return;
  }
  treelist::FlipCheckCell(*this, item, DataColumnOf(column), wxEVT_TREELIST_ITEM_TOGGLED);
}

// Accepts a null item, which lets both mouse handlers pass their hit on unchecked. Group rows
// never answer as links.
bool CVisionTestViewMainWindow::OnLink(treelist::Item* item, const wxPoint& at) const {
  if (!item || item->HasPlus()) return false;
  for (const CellBox& box : CellBoxes(item))
    if (m_linkColumns.count(box.data) && OnBox(box, at)) return true;
  return false;
}

// Boxes come before links. A click that either one uses is not skipped, so no further handler sees
// it; any other click is passed on.
void CVisionTestViewMainWindow::OnLeftUp(wxMouseEvent& event) {
  const treelist::PointerHit hit = treelist::HitUnder(*this, event);
  if (hit.item && ToggleBoxAt(hit.item, hit.at, hit.column)) {
    Refresh();
    return;
  }
  if (OnLink(hit.item, hit.at)) {
    wxTreeEvent clicked(wxEVT_TREELIST_CELL_CLICKED, 0);
    // Reports the data column rather than the position under the pointer.
    clicked.SetInt(DataColumnOf(hit.column));
    SendEvent(wxEVT_TREELIST_CELL_CLICKED, hit.item, &clicked);
    return;
  }
  event.Skip();
}

void CVisionTestViewMainWindow::OnMotion(wxMouseEvent& event) {
  const treelist::PointerHit hit = treelist::HitUnder(*this, event);
  // Runs on each move, also away from the rows, so the link pointer is taken back once the link is
  // left.
  treelist::ShowLinkPointer(*this, OnLink(hit.item, hit.at));
  event.Skip();
}

}  // namespace ADVCTRLSNEW
