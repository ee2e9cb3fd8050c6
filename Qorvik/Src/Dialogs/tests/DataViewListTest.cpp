// The data-view list of printer-defined option lists under Xvfb: row height from the font,
// columns sharing the width, blocked selection, the bar cells and the packed option bits.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>

#include <gtk/gtk.h>

#include "PrinterSpecial/DataViewListCtrlTarvo.h"
#include "PrinterSpecial/PackedFlags.h"
#include "UiTestSupport.h"

namespace {

constexpr int kFill = 1 << 9;
constexpr int kBlocked = 1 << 1;

wxVector<wxVariant> Row(std::initializer_list<wxVariant> values) {
  wxVector<wxVariant> row;
  for (const wxVariant& value : values) row.push_back(value);
  return row;
}

class DataViewList : public ::testing::Test {
 protected:
  void SetUp() override {
    m_frame = std::make_unique<uitest::TestFrame>(wxSize(700, 300));
    m_frame->Show();
  }
  void TearDown() override {
    m_frame.reset();
    uitest::Pump();
  }
  wxDataViewListCtrlTarvo* Make(int flags, int rows, int width, wxWindow* parent = nullptr) {
    auto* list = new wxDataViewListCtrlTarvo(parent ? parent : m_frame->Panel(), wxID_ANY, flags, 0, rows, width);
    return list;
  }
  // Three text columns whose minimum widths are those the description gives.
  static void AddColumns(wxDataViewListCtrlTarvo* list, const std::vector<int>& widths) {
    for (size_t i = 0; i < widths.size(); ++i) {
      auto* column = list->AppendTextColumn(wxString::Format("C%zu", i), wxDATAVIEW_CELL_INERT, widths[i]);
      column->SetMinWidth(widths[i]);
      list->ColumnRecords().push_back({11, 0});
    }
  }
  // What the list's frame (and a shown scroll bar) takes from its width, once it is placed.
  static int Chrome(wxDataViewListCtrlTarvo* list) {
    EXPECT_TRUE(uitest::PumpUntil([&] {
      return list->RowsWidth() > 1 && gtk_widget_get_allocated_width(list->GetHandle()) == list->GetSize().x;
    }));
    return list->GetSize().x - list->RowsWidth();
  }
  static std::vector<int> Widths(wxDataViewListCtrlTarvo* list) {
    std::vector<int> widths;
    for (unsigned i = 0; i < list->GetColumnCount(); ++i) widths.push_back(list->GetColumn(i)->GetWidth());
    return widths;
  }

  std::unique_ptr<uitest::TestFrame> m_frame;
};

TEST_F(DataViewList, RowHeightFollowsTheFont) {
  struct Case {
    int charHeight;
    int rowHeight;
  };
  for (const Case c : {Case{12, 19}, Case{20, 23}}) {
    // A font of the character height asked for, found by its pixel size.
    auto* host = new wxPanel(m_frame->Panel());
    bool found = false;
    for (double points = 4; points < 40 && !found; points += 0.25) {
      host->SetFont(wxFont(wxFontInfo(points)));
      found = host->GetCharHeight() == c.charHeight;
    }
    ASSERT_TRUE(found) << c.charHeight;
    wxDataViewListCtrlTarvo* list = Make(0, 3, 200, host);
    ASSERT_EQ(list->GetCharHeight(), c.charHeight);
    EXPECT_EQ(list->GetListRowHeight(), c.rowHeight);
    EXPECT_EQ(list->GetListHeight(), 3 * c.rowHeight);
    host->Destroy();
  }
}

// The width shared is the one the rows have, inside the list's frame.
TEST_F(DataViewList, ColumnsShareTheWidthOnlyWhenTheListFills) {
  struct Case {
    int flags;
    int width;
    std::vector<int> widths;
  };
  for (const Case& c : {Case{kFill, 600, {150, 150, 300}}, Case{kFill, 601, {150, 150, 301}},
                        Case{0, 600, {100, 100, 200}}}) {
    wxDataViewListCtrlTarvo* list = Make(c.flags, 2, 300);
    AddColumns(list, {100, 100, 200});
    list->SetSize(wxSize(c.width + Chrome(list), 80));
    uitest::PumpUntil([&] { return list->RowsWidth() == c.width; });
    uitest::PumpFor(100);
    std::vector<int> widths = Widths(list);
    // The toolkit stretches the last column of a list that does not share over the rest.
    if (!c.flags) widths.back() = std::min(widths.back(), c.widths.back());
    EXPECT_EQ(widths, c.widths) << c.width << " flags " << c.flags;
    list->Destroy();
  }
}

TEST_F(DataViewList, TheMaximumWidthLimitsTheShare) {
  wxDataViewListCtrlTarvo* list = Make(kFill, 2, 300);
  AddColumns(list, {100, 100, 200});
  list->SetMaxClientWidth(200);  // below the width given at construction: that one holds
  EXPECT_EQ(list->GetMaxClientSize().x, 300);
  list->SetMaxClientWidth(500);
  EXPECT_EQ(list->GetMaxClientSize().x, 500);
  // Once on the screen, the list's frame comes on top: the rows keep the 500 pixels.
  const int chrome = Chrome(list);
  EXPECT_TRUE(uitest::PumpUntil([&] { return list->GetMaxClientSize().x == 500 + chrome; }));
  list->SetSize(wxSize(900, 80));
  EXPECT_TRUE(uitest::PumpUntil([&] { return list->GetSize().x == 500 + chrome && list->RowsWidth() == 500; }));
  uitest::PumpFor(100);
  EXPECT_EQ(Widths(list), (std::vector<int>{125, 125, 250}));
}

// More rows than the list shows: the scroll bar takes its share of the width, and the columns
// end left of it with nothing to scroll sideways.
TEST_F(DataViewList, ColumnsEndLeftOfTheScrollBar) {
  wxDataViewListCtrlTarvo* list = Make(kFill, 3, 400);
  AddColumns(list, {100, 100, 200});
  for (int row = 0; row < 12; ++row)
    list->AppendItem(Row({wxVariant(wxString::Format("row %d", row)), wxVariant("middle"), wxVariant("last")}));
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(list, 0, wxALL, 10);
  m_frame->Panel()->SetSizer(sizer);
  m_frame->Panel()->Layout();
  uitest::PumpPaints(list, 2);
  uitest::PumpFor(200);
  uitest::SaveCapture(m_frame->Frame(), "DataViewListScrolledScreenshot");

  const int rows = list->RowsWidth();
  ASSERT_GT(rows, 0);
  EXPECT_LT(rows, list->GetSize().x - 8) << "a vertical scroll bar beside the rows";
  const std::vector<int> widths = Widths(list);
  EXPECT_LE(widths[0] + widths[1] + widths[2], rows);
  const wxRect last = list->GetItemRect(list->RowToItem(0), list->GetColumn(2));
  EXPECT_LE(last.GetRight(), rows);
  GtkAdjustment* const sideways = gtk_scrollable_get_hadjustment(GTK_SCROLLABLE(list->GtkGetTreeView()));
  EXPECT_LE(gtk_adjustment_get_upper(sideways), gtk_adjustment_get_page_size(sideways)) << "no horizontal bar";
}

TEST_F(DataViewList, BlockedRowsDoNotStaySelected) {
  for (const int flags : {kBlocked, 0}) {
    wxDataViewListCtrlTarvo* list = Make(flags, 2, 300);
    list->AppendTextColumn("Name");
    list->AppendItem(Row({wxVariant("first")}));
    list->AppendItem(Row({wxVariant("second")}));
    list->SelectRow(1);
    wxDataViewEvent event(wxEVT_DATAVIEW_SELECTION_CHANGED, list, list->RowToItem(1));
    list->GetEventHandler()->ProcessEvent(event);
    EXPECT_EQ(list->GetSelectedItemsCount(), flags ? 0 : 1) << flags;
    list->Destroy();
  }
}

TEST(PackedFlagsWords, ListAndColumnBits) {
  const PackedFlags list(0x20A);
  EXPECT_EQ(list.GetListStyle(), 1);
  EXPECT_TRUE(list.IsSelectionBlocked());
  EXPECT_TRUE(list.FillsWidth());
  EXPECT_EQ(list.GetSizerExpandFlag(), 8192);
  EXPECT_EQ(PackedFlags(0).GetSizerExpandFlag(), 0);

  const PackedFlags column(0x3A54);
  EXPECT_EQ(column.GetCellMode(), 1);
  EXPECT_EQ(column.GetColumnFlags(), 5);
  EXPECT_TRUE(column.IsReorderable());
  EXPECT_EQ(column.GetAlignment(), 3840);
  EXPECT_FALSE(column.UsesCustomRenderer());

  const PackedFlags own(1 << 14);
  EXPECT_EQ(own.GetCellMode(), 0);
  EXPECT_TRUE(own.UsesCustomRenderer());
  EXPECT_EQ(PackedFlags(1 << 3 | 1 << 8).GetListStyle(), 33);
  EXPECT_EQ(PackedFlags(1 << 3 | 1 << 2).GetCellMode(), 3);
}

TEST(CellColours, MadeFromTheirBytes) {
  const CellColour none = MakeCellColour(-1);
  EXPECT_EQ(none.set, 0);
  EXPECT_EQ(none.red + none.green + none.blue + none.alpha, 4 * 255);
  const CellColour red = MakeCellColour(static_cast<int>(0x80FF2010u));
  EXPECT_EQ(red.set, 1);
  EXPECT_EQ(red.red, 0x10);
  EXPECT_EQ(red.green, 0x20);
  EXPECT_EQ(red.blue, 0xFF);
  EXPECT_EQ(red.alpha, 0x80);
}

// Bar cells: the rows hold "45 %", "150", "-3", "" (all red) and "60" without a colour.
TEST_F(DataViewList, BarCellsScreenshot) {
  const int red = 0xFF0000FF;  // opaque red: red byte 0xFF, alpha 0xFF
  const std::vector<std::pair<std::string, int>> rows = {
      {"45 %", red}, {"150", red}, {"-3", red}, {"", red}, {"60", -1}};
  wxDataViewListCtrlTarvo* list = Make(0, static_cast<int>(rows.size()), 420);
  auto* text = new wxDataViewRendererTarvo(0, 11, 0);
  ASSERT_NE(list->AppendRendererColumn("Name", 0, text, 120, wxALIGN_LEFT, wxDATAVIEW_COL_RESIZABLE), nullptr);
  auto* bar = new wxDataViewRendererTarvo(0, 13, 1);
  ASSERT_NE(list->AppendRendererColumn("Level", 1, bar, 300, wxALIGN_LEFT, wxDATAVIEW_COL_RESIZABLE), nullptr);
  list->ColumnRecords() = {{11, 1 << 14}, {13, 1 << 14}};
  for (const auto& [value, colour] : rows) {
    list->CellColours().push_back({MakeCellColour(colour == -1 ? -1 : 0xFF0000FF), MakeCellColour(colour)});
    list->AppendItem(Row({wxVariant("row " + value), wxVariant(wxString(value))}));
  }
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  // Room for the header above the rows the list was made for.
  list->SetMinSize(wxSize(420, list->GetListHeight() + 40));
  sizer->Add(list, 0, wxALL, 10);
  m_frame->Panel()->SetSizer(sizer);
  m_frame->Panel()->Layout();
  uitest::PumpPaints(list, 2);
  uitest::PumpFor(300);
  uitest::SaveCapture(m_frame->Frame(), "DataViewListBarScreenshot");
  const wxImage image = uitest::Capture(list);

  // The bar column starts where the first column ends; per row: a red fill, a frame or nothing.
  const wxRect first = list->GetItemRect(list->RowToItem(0), list->GetColumn(1));
  ASSERT_GT(first.height, 0);
  auto countRed = [&](int row) {
    const wxRect cell = list->GetItemRect(list->RowToItem(row), list->GetColumn(1));
    int n = 0;
    for (int y = cell.y + 2; y < cell.GetBottom() - 1; ++y)
      for (int x = cell.x + 2; x < cell.x + 60; ++x)
        if (image.GetRed(x, y) > 200 && image.GetGreen(x, y) < 60 && image.GetBlue(x, y) < 60) ++n;
    return n;
  };
  auto countDark = [&](int row) {
    const wxRect cell = list->GetItemRect(list->RowToItem(row), list->GetColumn(1));
    int n = 0;
    for (int y = cell.y; y <= cell.GetBottom(); ++y)
      for (int x = cell.x; x < cell.x + 100; ++x)
        if (image.GetRed(x, y) < 160 && image.GetGreen(x, y) < 160 && image.GetBlue(x, y) < 160) ++n;
    return n;
  };
  EXPECT_GT(countRed(0), 50);   // 45: a red fill
  EXPECT_EQ(countRed(1), 0);    // 150: no bar
  EXPECT_EQ(countRed(2), 0);    // -3: no bar
  EXPECT_EQ(countRed(3), 0);    // empty: nothing
  EXPECT_EQ(countDark(3), 0);
  EXPECT_EQ(countRed(4), 0);    // no colour: a white fill
  EXPECT_GT(countDark(4), 40);  // inside a black frame
}

}  // namespace
