// The filter row under the column header and the two-level header.
#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dcmemory.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>

#include "CustomControl/TextCtrl2.h"
#include "LayerTestSupport.h"
#include "ListTestSupport.h"
#include "TreeListView/CTreeListDblHdrCtrl.h"
#include "TreeListView/CTreeListFilterCtrl.h"

namespace {

using namespace ADVCTRLSNEW;

// The menu index given here is the key by which the strip finds a column's control and which the
// change event reports. It is separate from the column's position, so a test can leave gaps
// between keys to tell the two apart.
CFilterTreeListColumnInfo Filter(const wxString& title, int width, int menuIndex, int type) {
  CFilterTreeListColumnInfo column(title, width, wxALIGN_CENTER_VERTICAL, -1, true, false, type);
  column.SetMenuIndex(menuIndex);
  return column;
}

// Owns the frame; the list is created as a child of its panel, so the window tree destroys it and
// nothing here deletes it. The frame is a member initialised before the constructor body runs,
// because Create needs its panel.
struct FilterList {
  explicit FilterList(const std::vector<CFilterTreeListColumnInfo>& columns) : frame(wxSize(420, 260)) {
    list = new CTreeListFilterCtrl();
    list->Create(frame.Panel(), 1700, wxDefaultPosition, wxDefaultSize, 0x2804, wxDefaultValidator, "CTreelistctrl");
    list->SetSize(wxSize(400, 240));
    for (const auto& column : columns) list->AddColumn(column);
    list->AddRoot("Root");
    frame.Show();
    // Some tests read control positions straight after construction, so the first paints have to
    // be over by then.
    uitest::PumpPaints(list);
  }
  CFilterTreeListHeaderWindow* Header() const {
    return dynamic_cast<CFilterTreeListHeaderWindow*>(list->GetHeaderWindow());
  }
  CTreeListFilterWindow* Strip() const { return list->GetFilterWindow(); }
  // Null when no filter control has this key. Most callers use the result unchecked, so they may
  // pass only keys that the test has set up.
  wxWindow* Control(int key) const {
    CFilterWindowCtrl* const filter = Strip()->GetFilterCtrl(key);
    return filter ? filter->GetWindow() : nullptr;
  }
  // A missing control gives an empty rectangle, so a position check then fails as an ordinary
  // expectation instead of dereferencing null.
  wxRect Placed(int key) const { return Control(key) ? Control(key)->GetRect() : wxRect(); }

  uitest::TestFrame frame;
  CTreeListFilterCtrl* list;
};

TEST(FilterRow, ControlsSitTwoPixelsInsideTheirColumns) {
  FilterList filters({Filter("A", 100, 0, kFilterText), Filter("B", 3, 1, kFilterText), Filter("C", 80, 2, kFilterText)});
  ASSERT_TRUE(filters.Strip()->LayoutFilterControls());
  EXPECT_EQ(filters.Strip()->GetXOrigin(), 0);
  // Two pixels stay free above and two below each control, hence the strip's height less 4.
  const int inner = filters.Strip()->GetSize().y - 4;
  // A control is its column's width less 4: 100 gives 96 and 80 gives 76. Column B would get 3 - 4
  // = -1 and is held at 1. Each control starts 4 pixels after the right edge of the one before: 98
  // + 4 = 102, then 103 + 4 = 107, so C stands two pixels further right than its column start of
  // 103 plus 2.
  EXPECT_EQ(filters.Placed(0), wxRect(2, 2, 96, inner));
  EXPECT_EQ(filters.Placed(1), wxRect(102, 2, 1, inner));
  EXPECT_EQ(filters.Placed(2), wxRect(107, 2, 76, inner));
}

TEST(FilterRow, HidingAColumnHidesItsControlAndMovesTheNext) {
  FilterList filters({Filter("A", 100, 0, kFilterText), Filter("B", 50, 1, kFilterChoice), Filter("C", 80, 2, kFilterCombo)});
  // Columns A and B take 100 + 50 pixels, and the control sits 2 further in. With B hidden, the
  // same sum is 100 + 2 = 102.
  EXPECT_EQ(filters.Placed(2).x, 152);
  treelist::ColumnInfo hidden = filters.Header()->GetColumn(1);
  hidden.SetShown(false);
  filters.Header()->SetColumn(1, hidden);
  // No paints are pumped before the next checks, so the new layout has to be in place when these
  // calls return.
  filters.Header()->Refresh();
  EXPECT_EQ(filters.Placed(2).x, 102);
  EXPECT_FALSE(filters.Control(1)->IsShown());
  // A finished column resize lays the strip out again.
  filters.Header()->SetColumnWidth(0, 60);
  // Setting the width in code involves no mouse drag, so the event that ends one is sent by hand.
  // C then moves to 60 + 2 = 62, as B is still hidden.
  wxListEvent endDrag(wxEVT_LIST_COL_END_DRAG, filters.list->GetId());
  endDrag.SetEventObject(filters.list);
  filters.list->GetEventHandler()->ProcessEvent(endDrag);
  EXPECT_EQ(filters.Placed(2).x, 62);
}

TEST(FilterRow, TypingReportsTheColumnKeyAndText) {
  // The keys 0, 2, 5 and 6 differ from the positions 0 to 3 in all but the first column, so an
  // event carrying the position instead of the key would fail.
  FilterList filters({Filter("A", 100, 0, kFilterChoice), Filter("B", 100, 2, kFilterText),
                      Filter("C", 100, 5, kFilterText2), Filter("D", 80, 6, kFilterCombo)});
  listtest::ListEvents events(filters.list);
  dynamic_cast<wxTextCtrl*>(filters.Control(2))->SetValue("abc");
  // This filter type wraps its text field in another window, so the change is made in the inner
  // control and still has to be reported under key 5.
  dynamic_cast<CTextCtrl2*>(filters.Control(5))->GetTextCtrl()->SetValue("inner");
  dynamic_cast<wxComboBox*>(filters.Control(6))->SetValue("combo");
  auto* const choice = dynamic_cast<wxChoice*>(filters.Control(0));
  choice->Append("one");
  choice->SetSelection(0);
  // SetSelection sends no event in wxWidgets, so the user's choice is imitated with an explicit
  // one.
  wxCommandEvent chosen(wxEVT_CHOICE, choice->GetId());
  chosen.SetEventObject(choice);
  choice->ProcessWindowEvent(chosen);
  const auto changed = events.Of(wxEVT_TREELIST_FILTER_CHANGED);
  // Four controls were changed but only three events are expected: the selection in the choice
  // under key 0 sends no filter change. The size is asserted first because the next lines index
  // the result.
  ASSERT_EQ(changed.size(), 3u);
  EXPECT_EQ(changed[0].integer, 2);
  EXPECT_EQ(changed[0].text, "abc");
  EXPECT_EQ(changed[1].integer, 5);
  EXPECT_EQ(changed[1].text, "inner");
  EXPECT_EQ(changed[2].integer, 6);
  EXPECT_EQ(changed[2].text, "combo");
}

TEST(FilterRow, ComboSelectionsStopAtTheStrip) {
  FilterList filters({Filter("A", 100, 0, kFilterCombo)});
  int reached = 0;
  // Command events climb from a control to its parents until one handles them. A handler on the
  // list therefore counts each selection that the strip lets through.
  filters.list->Bind(wxEVT_COMBOBOX, [&reached](wxCommandEvent&) { ++reached; });
  wxCommandEvent selected(wxEVT_COMBOBOX, 0);
  selected.SetEventObject(filters.Control(0));
  filters.Control(0)->ProcessWindowEvent(selected);
  EXPECT_EQ(reached, 0);
}

TEST(FilterRow, OnlyFilterDescriptionsBecomeColumns) {
  FilterList filters({Filter("A", 100, 0, kFilterText), Filter("Same key", 60, 0, kFilterText)});
  filters.list->EnableColumnCustomisation(false);
  // Both columns have their own menu entry although they share key 0. The count is kept to show
  // that the plain column below adds none.
  const int menuEntries = static_cast<int>(filters.Header()->GetColumnMenu().GetMenuItemCount());
  EXPECT_EQ(menuEntries, 2);
  EXPECT_FALSE(filters.Header()->IsCustomised());
  // A plain description has no filter part, so the list drops it: the count stays at 2 and the
  // width at 100 + 60 = 160.
  filters.list->AddColumn(layertest::Column("Plain", 70, 3));
  EXPECT_EQ(filters.Header()->GetColumnCount(), 2);
  EXPECT_EQ(filters.Header()->GetWidth(), 160);
  EXPECT_EQ(static_cast<int>(filters.Header()->GetColumnMenu().GetMenuItemCount()), menuEntries);
  // A second column with the same key gets no control of its own; the one control stays under
  // the first, and the strip stops repainting.
  EXPECT_EQ(filters.Strip()->GetChildren().GetCount(), 1u);
  // If the layout moved the shared control between its two columns at each paint, the painting
  // would never come to rest and this would fail.
  EXPECT_TRUE(uitest::PumpPaints(filters.list)) << "the strip settles";
  EXPECT_LT(filters.Control(0)->GetPosition().x, 100);

  // Created just before the bad calls so that it catches their assertions.
  tltest::AssertRecorder asserts;
  EXPECT_EQ(filters.Header()->GetColumnFilterCtrlType(-1), -1);
  EXPECT_TRUE(asserts.Saw("(column >= 0) && (column < GetColumnCount())", "Invalid column"));
  EXPECT_EQ(filters.Header()->GetColumn(7).GetWidth(), 100);  // the invalid description
}

TEST(FilterRow, SetColumnKeepsTheFilterAndRemovingDestroysIt) {
  FilterList filters({Filter("A", 100, 0, kFilterText), Filter("B", 100, 1, kFilterChoice)});
  // Kept to compare identity: the control must survive the column change, not be replaced by an
  // equal one, or the text typed into it would be lost.
  wxWindow* const control = filters.Control(0);
  // This description carries no filter type. The header takes over its title and width, but the
  // type already stored for the column has to stay.
  filters.Header()->SetColumn(0, treelist::ColumnInfo("Renamed", 120));
  EXPECT_EQ(filters.Header()->GetColumn(0).GetText(), "Renamed");
  EXPECT_EQ(filters.Header()->GetColumnFilterCtrlType(0), kFilterText);
  EXPECT_EQ(filters.Control(0), control);
  filters.Header()->RemoveColumn(1);
  // The control has to be gone from the strip as soon as the column is removed; no events are
  // pumped in between.
  EXPECT_EQ(filters.Strip()->GetFilterCtrl(1), nullptr);
  EXPECT_EQ(filters.Strip()->GetChildren().GetCount(), 1u);
}

TEST(FilterRow, ThreeBandsWithARowOfTextHeightPlusTen) {
  FilterList filters({Filter("A", 100, 0, kFilterText)});
  int height = 0;
  int descent = 0;
  filters.Strip()->GetTextExtent("Hg", nullptr, &height, &descent);
  // With a text height of 16 and a descent of 3, the row is 29 pixels high. It starts one pixel
  // below the header, so the rows begin at header + 1 + 29, which is the 11 added further down.
  EXPECT_EQ(filters.list->GetFilterRowHeight(), height + descent + 10);
  const int header = filters.list->GetHeaderHeight();
  const wxSize client = filters.list->GetClientSize();
  EXPECT_EQ(filters.list->GetHeaderWindow()->GetRect(), wxRect(0, 0, client.x, header));
  EXPECT_EQ(filters.Strip()->GetRect(), wxRect(0, header + 1, client.x, height + descent + 10));
  EXPECT_EQ(filters.list->GetMainWindow()->GetRect().y, header + height + descent + 11);
  uitest::SaveCapture(filters.frame.Frame(), "filter_row");
}

// Three lower columns of 100, 50 and 80 pixels, with borders at 100, 150 and 230. Separators are
// black so that the pixel tests can find them.
struct TwoLevelList {
  TwoLevelList() : frame(wxSize(420, 240), wxPoint(460, 20)) {
    list = new CTreeListDblHdrCtrl();
    list->Create(frame.Panel(), 1800, wxDefaultPosition, wxDefaultSize, 0x2804, wxDefaultValidator, "CTreelistctrl");
    list->SetSize(wxSize(400, 220));
    list->AddColumn(layertest::Column("Cyan", 100, 0));
    list->AddColumn(layertest::Column("Magenta", 50, 1));
    list->AddColumn(layertest::Column("Yellow", 80, 2));
    list->SetHeaderSeparatorColour(*wxBLACK);
    list->AddRoot("Root");
    frame.Show();
    uitest::PumpPaints(list);
  }
  CTreeListUpperHdrWindow* Upper() const { return list->GetUpperHeader(); }
  // Changes a copy and hands it back through SetColumn, so the list learns of the change.
  void Hide(int column) {
    treelist::ColumnInfo info = list->GetColumn(column);
    info.SetShown(false);
    list->SetColumn(column, info);
  }

  uitest::TestFrame frame;
  CTreeListDblHdrCtrl* list;
};

wxArrayInt Columns(std::initializer_list<int> columns) {
  wxArrayInt array;
  for (const int column : columns) array.Add(column);
  return array;
}

TEST(TwoLevelHeader, AGroupIsAsWideAsItsShownColumns) {
  TwoLevelList twoLevel;
  // The group covers columns 0 and 2, which need not be neighbours: 100 + 80 = 180. Hiding column
  // 2 leaves 100.
  twoLevel.Upper()->AddColumn("Group", Columns({0, 2}), 0, 0);
  EXPECT_EQ(twoLevel.Upper()->GetColumnWidth(0), 180);
  twoLevel.Hide(2);
  EXPECT_EQ(twoLevel.Upper()->GetColumnWidth(0), 100);
  tltest::AssertRecorder asserts;
  twoLevel.Upper()->AddColumn("Missing", Columns({0, 7}), 0, 0);
  // Column 7 does not exist. It asserts, yet counts with the 100 pixels of the invalid
  // description, so the sum is 100 + 100.
  EXPECT_EQ(twoLevel.Upper()->GetColumnWidth(1), 200);
  EXPECT_TRUE(asserts.Saw("(column >= 0) && (column < GetColumnCount())", "Invalid column"));
  EXPECT_TRUE(twoLevel.Upper()->GetColumn(5).m_lowerColumns.IsEmpty());
}

// Groups side by side in list order: separators right of 130 and of 230.
TEST(TwoLevelHeader, GroupsStandInListOrder) {
  TwoLevelList twoLevel;
  // Added first, so it stands at the left with 50 + 80 = 130 pixels; the group over column 0
  // follows and ends at 230.
  twoLevel.Upper()->AddColumn("Second and third", Columns({1, 2}), wxALIGN_CENTRE_HORIZONTAL, 0);
  twoLevel.Upper()->AddColumn("First", Columns({0}), 0, 0);
  auto* const lower = dynamic_cast<CTreeListLowerHdrWindow*>(twoLevel.list->GetHeaderWindow());
  lower->SetGroupBoundaries({0});
  twoLevel.list->Refresh();
  uitest::PumpPaints(twoLevel.list);
  uitest::SaveCapture(twoLevel.frame.Frame(), "two_level_header");
  const wxImage upper = uitest::Capture(twoLevel.Upper());
  const int height = upper.GetHeight();
  // One pixel of the height may be another colour and the line still counts as a separator.
  const auto darkColumn = [&](const wxImage& image, int x) {
    return listtest::CountColour(image, wxRect(x, 0, 1, height), *wxBLACK) >= height - 1;
  };
  EXPECT_TRUE(darkColumn(upper, 130) || darkColumn(upper, 129));
  EXPECT_TRUE(darkColumn(upper, 230) || darkColumn(upper, 229));
  // An edge at 100 would mean that the groups had been sorted by their lower columns, with "First"
  // at the left.
  EXPECT_FALSE(darkColumn(upper, 100));
  // Below, the separator right of the boundary column 0 is 2 pixels wide, the others 1.
  const wxImage titles = uitest::Capture(lower);
  // Counts the black pixel columns among the five around a border, leaving out two pixels at the
  // top and bottom where the button edges may differ.
  const auto darkWidth = [&](int around) {
    int dark = 0;
    for (int x = around - 2; x <= around + 2; ++x)
      if (listtest::CountColour(titles, wxRect(x, 2, 1, titles.GetHeight() - 4), *wxBLACK) >= titles.GetHeight() - 4)
        ++dark;
    return dark;
  };
  EXPECT_EQ(darkWidth(100), 2);
  EXPECT_EQ(darkWidth(150), 1);
}

TEST(TwoLevelHeader, TitlesShortenStepByStep) {
  wxBitmap bitmap(200, 20);
  wxMemoryDC dc(bitmap);
  dc.SetFont(*wxNORMAL_FONT);
  const wxString title = "ABCDEFGHIJ";
  EXPECT_EQ(FitGroupTitle(dc, title, dc.GetTextExtent(title).x + 6), title);
  // Seven letters plus the dots are as many characters as the whole title, so this is the longest
  // short form tried. Room for its extent plus 5 is enough to select it, and each pass then drops
  // one more letter.
  for (int kept = 7; kept >= 1; --kept) {
    const wxString expected = title.Left(kept) + "...";
    EXPECT_EQ(FitGroupTitle(dc, title, dc.GetTextExtent(expected).x + 5), expected) << kept;
  }
  // With no room at all, one letter and the dots remain, while a title of three letters is
  // returned whole.
  EXPECT_EQ(FitGroupTitle(dc, title, 0), "A...");
  EXPECT_EQ(FitGroupTitle(dc, "ABC", 0), "ABC");
}

TEST(TwoLevelHeader, ThreeBandsAndBothRowsRepaint) {
  TwoLevelList twoLevel;
  int height = 0;
  int descent = 0;
  twoLevel.Upper()->GetTextExtent("Hg", nullptr, &height, &descent);
  const int upper = height + descent + 6;
  EXPECT_EQ(twoLevel.list->GetUpperHeaderHeight(), upper);
  const int header = twoLevel.list->GetHeaderHeight();
  const wxSize client = twoLevel.list->GetClientSize();
  EXPECT_EQ(twoLevel.Upper()->GetRect(), wxRect(0, 0, client.x, upper));
  EXPECT_EQ(twoLevel.list->GetHeaderWindow()->GetRect(), wxRect(0, upper + 1, client.x, header));
  // The one-pixel gap lies between the two header rows; the list rows follow the lower header
  // directly and fill what is left of the client height.
  EXPECT_EQ(twoLevel.list->GetMainWindow()->GetRect(), wxRect(0, upper + header + 1, client.x, client.y - header - upper - 1));
  // The filter row is 4 pixels higher for the same font.
  FilterList filters({Filter("A", 100, 0, kFilterText)});
  EXPECT_EQ(filters.list->GetFilterRowHeight(), upper + 4);

  int paints = 0;
  // This handler runs before the window's own, so it must skip the event or the header would not
  // be painted.
  twoLevel.Upper()->Bind(wxEVT_PAINT, [&paints](wxPaintEvent& event) {
    ++paints;
    event.Skip();
  });
  uitest::PumpPaints(twoLevel.list);
  // Reset once earlier paints are done, so that what is counted afterwards comes from refreshing
  // the lower header alone.
  paints = 0;
  twoLevel.list->GetHeaderWindow()->Refresh();
  uitest::PumpPaints(twoLevel.list);
  EXPECT_GT(paints, 0);
}

}  // namespace
