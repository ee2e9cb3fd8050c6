/*
 * Exercises the grid, its cell editors and two related controls by driving them in a real frame
 * and reading back their state. Events are either built by hand and processed directly or posted
 * by a control and collected after uitest::Pump, so checks on posted events must follow the pump.
 * Tests that create a grid hold a TemporaryConfig declared before the frame, because a destroyed
 * grid writes its column widths to the configuration. The drawing test compares captured pixels
 * with the same text rendered alone.
 */
#include <algorithm>
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/dcmemory.h>
#include <wx/panel.h>
#include <wx/textctrl.h>

#include "CustomControl/ChoiceEx.h"
#include "CustomControl/Grid.h"
#include "CustomControl/GridCells.h"
#include "CustomControl/ListCtrlEx.h"
#include "PanelTestHelpers.h"
#include "UiTestSupport.h"

using paneltest::Filled;
using paneltest::TemporaryConfig;

namespace {

// The parent window owns the grid, so callers keep a plain pointer and do not delete it.
EzGrid* MakeGrid(wxWindow* parent, int rows, int columns) {
  auto* const grid = new EzGrid(parent, wxID_ANY, wxPoint(0, 0), wxSize(380, 260));
  grid->CreateGrid(rows, columns);
  return grid;
}

TEST(EzGrid, ConstructorSizesLabelsAndRowsFromTheLabelFont) {
  TemporaryConfig config;
  uitest::TestFrame frame;
  EzGrid* const grid = MakeGrid(frame.Panel(), 2, 2);
  const wxFont font = grid->GetLabelFont();
  int textHeight = 0;
  // The expected sizes are derived from the measured height of the label font, so the test holds
  // for whatever font the platform supplies. A height of 13 would give labels of 19 and rows of
  // 17.
  grid->GetTextExtent("W", nullptr, &textHeight, nullptr, nullptr, &font);
  EXPECT_GT(textHeight, 0);
  EXPECT_EQ(grid->GetColLabelSize(), textHeight + 6);
  EXPECT_EQ(grid->GetDefaultRowSize(), textHeight + 4);
  // A size given at creation is also the minimum, which the best size never undercuts.
  auto* const unsized = new EzGrid(frame.Panel(), wxID_ANY);
  EXPECT_EQ(unsized->GetBestSize(), wxSize(100, 80));
}

TEST(EzGrid, DestroyedGridWritesItsColumnWidthsToTheConfiguration) {
  TemporaryConfig config;
  // A path other than the root lets the last check tell a relative write from one made at the
  // root.
  config.Config().SetPath("/Contour");
  {
    // The frame lives in an inner scope, so it is gone before the configuration is read.
    uitest::TestFrame frame;
    EzGrid* const grid = MakeGrid(frame.Panel(), 1, 4);
    const int widths[] = {125, 105, 85, 25};
    for (int column = 0; column < 4; ++column) grid->SetColSize(column, widths[column]);
    grid->Destroy();
  }
  const struct {
    const char* key;
    long width;
  } expected[] = {{"column0", 125}, {"column1", 105}, {"column2", 85}, {"column3", 25}};
  // The default of -1 stands for a missing key, which no expected width can be mistaken for.
  for (const auto& entry : expected) EXPECT_EQ(config.Config().ReadLong(entry.key, -1), entry.width) << entry.key;
  EXPECT_FALSE(config.Config().HasEntry("column4"));
  EXPECT_EQ(config.Config().ReadLong("/column0", -1), -1) << "written relative to the current path";
}

// Row-click mode handles a click itself when it changes the selected row. It skips the event,
// letting it go on, when the clicked row is already the sole selection or when several rows are
// selected; in the latter case the selection stays as it was, even for a click on an unselected
// row.
TEST(EzGrid, RowClickModeSelectsRowsAndLetsTheSelectedRowThrough) {
  TemporaryConfig config;
  struct Case {
    const char* name;
    std::vector<int> selectedBefore;
    int clickedRow;
    std::vector<int> selectedAfter;
    bool skipped;
  };
  const Case cases[] = {
      {"no selection", {}, 2, {2}, false},
      {"another row", {1}, 3, {3}, false},
      {"the only selected row", {1}, 1, {1}, true},
      {"two rows selected", {0, 1}, 3, {0, 1}, true},
  };
  uitest::TestFrame frame;
  EzGrid* const grid = MakeGrid(frame.Panel(), 5, 3);
  grid->EnableRowClickSelection();
  frame.Show();
  wxPoint clickedAt(-1, -1);
  for (const Case& c : cases) {
    grid->ClearSelection();
    // None of the cases clicks cell (4, 0), so finding the cursor on the clicked cell later proves
    // that the click moved it.
    grid->SetGridCursor(4, 0);
    // Passing true adds the row to the selection, which the case with two rows depends on.
    for (const int row : c.selectedBefore) grid->SelectRow(row, true);
    wxGridCellEditor* const editor = grid->GetCellEditor(c.clickedRow, 2);
    // The editor's client data points at a wxPoint that receives the click position in screen
    // coordinates. The position is checked for the clicks that are let through.
    editor->SetClientData(&clickedAt);
    // Drops the reference taken by GetCellEditor; the grid keeps its own, so the client data stays
    // in place for the click.
    editor->DecRef();
    wxGridEvent click(grid->GetId(), wxEVT_GRID_CELL_LEFT_CLICK, grid, c.clickedRow, 2, 7, 5);
    grid->ProcessWindowEvent(click);
    const wxArrayInt selected = grid->GetSelectedRows();
    EXPECT_EQ(std::vector<int>(selected.begin(), selected.end()), c.selectedAfter) << c.name;
    EXPECT_EQ(click.GetSkipped(), c.skipped) << c.name;
    if (c.skipped) {
      EXPECT_EQ(grid->GetGridCursorCoords(), wxGridCellCoords(c.clickedRow, 2)) << c.name;
      EXPECT_EQ(clickedAt, grid->GetGridWindow()->ClientToScreen(wxPoint(7, 5))) << c.name;
    }
    // Without the reset, a position left by one case could satisfy the next.
    clickedAt = wxPoint(-1, -1);
  }
  EzGrid* const plain = MakeGrid(frame.Panel(), 3, 3);
  wxGridEvent click(plain->GetId(), wxEVT_GRID_CELL_LEFT_CLICK, plain, 1, 1, 0, 0);
  // A grid without row-click mode still moves its cursor to the clicked cell, but selects no row.
  plain->ProcessWindowEvent(click);
  EXPECT_TRUE(click.GetSkipped()) << "without row-click mode every click goes on";
  EXPECT_EQ(plain->GetGridCursorCoords(), wxGridCellCoords(1, 1));
  EXPECT_TRUE(plain->GetSelectedRows().empty());
}

TEST(GridChoiceEditor, SetChoicesAppendsToTheControlAndClearEmptiesIt) {
  TemporaryConfig config;
  uitest::TestFrame frame;
  EzGrid* const grid = MakeGrid(frame.Panel(), 2, 2);
  auto* const editor = new VarnockGridCellChoiceEditor(wxArrayString(2, std::vector<wxString>{"a", "b"}.data()));
  // The grid takes over the editor's reference here, so the pointer stays usable for as long as
  // the grid holds the editor and must not be released by the test.
  grid->SetCellEditor(0, 0, editor);
  editor->SetChoices(wxArrayString(1, std::vector<wxString>{"x"}.data()));
  EXPECT_EQ(editor->GetChoices().size(), 1u) << "stored list replaced before any control exists";
  // Puts the original list back, because the control created below takes its entries from the
  // stored list.
  editor->SetChoices(wxArrayString(2, std::vector<wxString>{"a", "b"}.data()));
  frame.Show();
  grid->SetGridCursor(0, 0);
  grid->EnableCellEditControl();
  auto* const choice = dynamic_cast<wxChoiceEx*>(editor->GetControl());
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->GetName(), "comboBox");
  EXPECT_EQ(choice->GetCount(), 2u);

  // Once a control exists the two lists part ways: the control gains the new entries and shows a,
  // b, c, d, while the stored list is replaced and holds c and d.
  editor->SetChoices(wxArrayString(2, std::vector<wxString>{"c", "d"}.data()));
  EXPECT_EQ(choice->GetStrings(), wxArrayString(4, std::vector<wxString>{"a", "b", "c", "d"}.data()));
  EXPECT_EQ(editor->GetChoices(), wxArrayString(2, std::vector<wxString>{"c", "d"}.data()));

  // "d" can be selected only because the previous call appended it. Closing the editor then writes
  // it to the cell.
  choice->SetStringSelection("d");
  grid->DisableCellEditControl();
  EXPECT_EQ(grid->GetCellValue(0, 0), "d");

  // The control outlives the end of the edit, so clearing has to empty it along with the stored
  // list.
  editor->ClearChoices();
  EXPECT_TRUE(editor->GetChoices().empty());
  EXPECT_EQ(choice->GetCount(), 0u);
}

// Dark pixels, as text is drawn: the control's frame and the grid lines stay lighter.
bool Dark(const wxImage& image, int x, int y) {
  return image.GetRed(x, y) < 110 && image.GetGreen(x, y) < 110 && image.GetBlue(x, y) < 110;
}

// The rows from the first to the last one with a dark pixel inside the area; 0 for none.
int DarkRows(const wxImage& image, const wxRect& area) {
  // Here -1 means that no dark pixel has been seen yet, since 0 is a valid row.
  int top = -1;
  int bottom = -1;
  // The area is clamped to the image, because pixels outside it cannot be read and a control may
  // reach past the edge.
  for (int y = std::max(0, area.y); y <= std::min(area.GetBottom(), image.GetHeight() - 1); ++y)
    for (int x = std::max(0, area.x); x <= std::min(area.GetRight(), image.GetWidth() - 1); ++x)
      if (Dark(image, x, y)) {
        // Rows are visited from top to bottom, so the first hit fixes the top and each later hit
        // moves the bottom down.
        if (top < 0) top = y;
        bottom = y;
      }
  // Both ends count, and light rows between them are included: dark pixels in rows 12 and 20 give
  // 9.
  return top < 0 ? 0 : bottom - top + 1;
}

// How tall the text's dark pixels are when drawn alone in the font.
int ReferenceDarkRows(const wxString& text, const wxFont& font) {
  wxBitmap bitmap(200, 60, 24);
  {
    // The DC has the bitmap selected while it lives, so the inner scope ends it before the bitmap
    // is converted to an image.
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    // A new bitmap has undefined contents, and leftover dark pixels would be counted as text.
    dc.Clear();
    dc.SetFont(font);
    dc.SetTextForeground(*wxBLACK);
    dc.DrawText(text, 5, 5);
  }
  return DarkRows(bitmap.ConvertToImage(), wxRect(0, 0, 200, 60));
}

// The open choice editor as the screen shows it: the whole control inside its own row, its
// value readable in full, and the row below it still whole.
TEST(GridChoiceEditor, OpenEditorShowsItsWholeValueInsideItsRow) {
  TemporaryConfig config;
  uitest::TestFrame frame(wxSize(400, 300), wxPoint(860, 560));
  EzGrid* const grid = MakeGrid(frame.Panel(), 3, 2);
  grid->SetColSize(0, 150);
  for (int row = 0; row < 3; ++row) grid->SetCellValue(row, 0, "Hg cut");
  auto* const editor =
      new VarnockGridCellChoiceEditor(wxArrayString(2, std::vector<wxString>{"Hg cut", "Kiss"}.data()));
  grid->SetCellEditor(1, 0, editor);
  frame.Show();
  // Taken before the edit starts, so the final check can tell whether closing the editor restores
  // the row.
  const int rowHeight = grid->GetRowSize(1);
  grid->SetGridCursor(1, 0);
  grid->EnableCellEditControl();
  uitest::PumpPaints(frame.Frame(), 2);
  uitest::SaveCapture(grid, "grid_choice_editor");
  // The capture covers the cell window, which is also what the control's rectangle is relative to,
  // so the two share coordinates.
  const wxImage image = uitest::Capture(grid->GetGridWindow());

  wxWindow* const control = editor->GetControl();
  ASSERT_TRUE(control && control->IsShown());
  const wxRect shown = control->GetRect();
  wxRect row = grid->CellToRect(1, 0);
  // CellToRect ignores scrolling, whereas the control's rectangle is in window coordinates. The
  // conversion makes the two comparable.
  grid->CalcScrolledPosition(row.x, row.y, &row.x, &row.y);
  EXPECT_GE(shown.height, control->GetBestSize().y) << "the control keeps its own height";
  EXPECT_GE(shown.y, row.y - 1) << "inside its row";
  EXPECT_LE(shown.GetBottom(), row.GetBottom() + 1) << "inside its row";
  // The value, left of the drop-down arrow.
  const int value = DarkRows(image, wxRect(shown.x, shown.y, shown.width - 40, shown.height));
  // One pixel row of difference is tolerated between the captured text and the text drawn alone.
  EXPECT_GE(value, ReferenceDarkRows("Hg cut", control->GetFont()) - 1) << "the value is not cut";
  wxRect below = grid->CellToRect(2, 0);
  grid->CalcScrolledPosition(below.x, below.y, &below.x, &below.y);
  EXPECT_GE(below.y, shown.GetBottom()) << "the row below is not covered";
  // The cell below is measured with the grid's default cell font, as it has no editor control
  // open.
  EXPECT_GE(DarkRows(image, below), ReferenceDarkRows("Hg cut", grid->GetDefaultCellFont()) - 1);

  grid->DisableCellEditControl();
  EXPECT_EQ(grid->GetRowSize(1), rowHeight) << "the row takes its height back";
}

TEST(GridTextEditor, FinishedEditReachesTheParentTrimmedOnTheRight) {
  TemporaryConfig config;
  uitest::TestFrame frame;
  std::vector<GridCellEditRecord> records;
  frame.Panel()->Bind(EVT_GRID_CELL_TEXT_EDITED, [&records](wxCommandEvent& event) {
    // The event carries the record as a raw pointer and the receiver owns it, so the handler wraps
    // it at once and stores a copy.
    std::unique_ptr<GridCellEditRecord> record(static_cast<GridCellEditRecord*>(event.GetClientData()));
    EXPECT_EQ(event.GetId(), 0);
    records.push_back(*record);
  });
  EzGrid* const grid = MakeGrid(frame.Panel(), 3, 2);
  grid->SetCellValue(1, 1, "old");
  grid->SetCellEditor(1, 1, new VarnockGridCellTextEditor3);
  frame.Show();
  grid->SetGridCursor(1, 1);
  grid->EnableCellEditControl();
  wxGridCellEditor* const editor = grid->GetCellEditor(1, 1);
  auto* const text = dynamic_cast<wxTextCtrl*>(editor->GetControl());
  editor->DecRef();
  ASSERT_TRUE(text);
  // Spaces on both sides show which end is trimmed: the record receives " a" with the leading
  // space kept, while the cell holds the text exactly as typed.
  text->SetValue(" a  ");
  grid->DisableCellEditControl();
  EXPECT_TRUE(records.empty()) << "posted, not sent";
  // The notification waits in the event queue until pending events are processed.
  uitest::Pump();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].row, 1);
  EXPECT_EQ(records[0].column, 1);
  EXPECT_EQ(records[0].oldValue, "old");
  EXPECT_EQ(records[0].newValue, " a");
  EXPECT_EQ(grid->GetCellValue(1, 1), " a  ") << "the grid applies the edit";
}

// Counts calls to the overridden handler and then passes the event to the base class, so the base
// behaviour that the test also checks still takes place.
class CountingChoice : public wxChoiceEx {
 public:
  using wxChoiceEx::wxChoiceEx;
  void OnChoiceSelected(wxCommandEvent& event) override {
    ++calls;
    wxChoiceEx::OnChoiceSelected(event);
  }
  int calls = 0;
};

TEST(ChoiceEx, DerivedOverrideReceivesChoiceEventsAndTheParentAClick) {
  uitest::TestFrame frame;
  int presses = 0;
  frame.Panel()->Bind(wxEVT_RIGHT_DOWN, [&presses](wxMouseEvent&) { ++presses; });
  auto* const choice = new CountingChoice(frame.Panel(), wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                          wxArrayString(2, std::vector<wxString>{"a", "b"}.data()));
  wxCommandEvent selected(wxEVT_CHOICE, choice->GetId());
  selected.SetEventObject(choice);
  // The override runs during this call, so its count can be checked straight away. The
  // right-button press that the parent receives is checked after pending events have been
  // processed.
  choice->ProcessWindowEvent(selected);
  EXPECT_EQ(choice->calls, 1);
  uitest::Pump();
  EXPECT_EQ(presses, 1);
}

TEST(ListCtrlEx, SecondClickOnTheSameItemIsReported) {
  uitest::TestFrame frame;
  std::vector<int> reclicked;
  frame.Panel()->Bind(EVT_LIST_ITEM_RECLICKED, [&reclicked](wxCommandEvent& e) { reclicked.push_back(e.GetInt()); });
  auto* const list = new wxListCtrlEx(frame.Panel(), wxID_ANY, wxPoint(0, 0), wxSize(300, 200),
                                      wxLC_REPORT | wxLC_NO_HEADER);
  list->InsertColumn(0, "name", wxLIST_FORMAT_LEFT, 200);
  list->InsertItem(0, "first");
  list->InsertItem(1, "second");
  frame.Show();
  wxRect first, second;
  list->GetItemRect(0, first);
  list->GetItemRect(1, second);
  // A small offset from the corner puts the point inside the item's rectangle.
  const wxPoint onFirst = first.GetPosition() + wxPoint(5, 3);
  const wxPoint onSecond = second.GetPosition() + wxPoint(5, 3);

  // The first two presses hit different items and report nothing. The third repeats item 1 and
  // gives 1. The double click on item 0 gives 0 although the press before it was on item 1, and
  // the last press repeats item 0 and gives 0 again.
  uitest::SendMouse(list, wxEVT_LEFT_DOWN, onFirst);
  uitest::SendMouse(list, wxEVT_LEFT_DOWN, onSecond);
  uitest::SendMouse(list, wxEVT_LEFT_DOWN, onSecond);
  uitest::SendMouse(list, wxEVT_LEFT_DCLICK, onFirst);
  uitest::SendMouse(list, wxEVT_LEFT_DOWN, onFirst);
  uitest::Pump();
  EXPECT_EQ(reclicked, (std::vector<int>{1, 0, 0}));
}

}  // namespace
