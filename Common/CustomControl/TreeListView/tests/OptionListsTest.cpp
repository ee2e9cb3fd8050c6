// The option lists with a box or a radio button per row, and the media and preset lists.
#include <gtest/gtest.h>

#include "MediaListsSupport.h"
#include "TreeListView/MediaPresetLists.h"
#include "TreeListView/OptionLists.h"

namespace {

using namespace medialists;

// Used for the focused and the unfocused highlight alike, so a selected row looks the same whether
// or not the test window has the focus.
const wxColour kOptionHighlight(251, 243, 230);
using Rows = std::vector<std::pair<const char*, const char*>>;

// An option list as the management views set one up: state and name columns, no header.
template <class List>
struct OptionList {
  // Builds, fills and shows the list in one go, so a test starts with rows that are laid out and
  // painted. items keeps the order of rows, and the other helpers index into it.
  explicit OptionList(const Rows& rows, wxPoint at = wxPoint(20, 20))
      : frame(wxSize(300, 220), at) {
    list = new List();
    list->Create(frame.Panel(), 1500, wxDefaultPosition, wxDefaultSize, 0x202804, wxDefaultValidator,
                 "CTreelistctrl");
    list->SetSize(wxSize(280, 200));
    // The first column holds the state as text, which the list draws as a box or button; the
    // second holds the readable name.
    list->AddColumn(treelist::ColumnInfo("Option_Check", 20, wxALIGN_CENTER_VERTICAL));
    list->AddColumn(treelist::ColumnInfo("Option_Name", 200, wxALIGN_CENTER_VERTICAL));
    list->SetHeaderBackgroundColour(wxColour(229, 229, 229));
    list->SetHighlightColour(kOptionHighlight);
    list->SetHighlightUnfocusedColour(kOptionHighlight);
    list->SetHighlightTextColour(*wxBLACK);
    // PaintedBox counts on this height of 30, so the two have to change together.
    list->SetLineHeight(30);
    list->ShowHeader(false);
    const wxTreeItemId root = list->AddRoot("Root");
    for (const auto& [state, name] : rows) {
      const wxTreeItemId item = list->AppendItem(root, state);
      list->SetItemText(item, 1, name);
      items.push_back(item);
    }
    frame.Show();
    Settle();
  }
  // Row positions are valid once the layout is no longer dirty. The refresh and the pumped paints
  // then bring the screen up to date before anything is captured or clicked.
  void Settle() {
    uitest::PumpUntil([this] { return !list->GetMainWindow()->IsDirty(); });
    list->Refresh();
    uitest::PumpPaints(list);
  }
  treelist::MainWindow* Rows() const { return list->GetMainWindow(); }
  // Gives the first cell box of the row, which belongs to the state column.
  treelist::MainWindow::CellBox Box(int row) const { return Rows()->CellBoxes(treelist::ItemOf(items[row]))[0]; }
  // The state cell's box as the painting puts it: at the row's text position.
  wxRect PaintedBox(int row) const {
    wxClientDC measure(Rows());
    measure.SetFont(Rows()->GetFont());
    // Text is centred in the 30 px row and the box starts at the same height. With text 16 px tall
    // in a row at y 30, that is 30 + 7 = 37.
    const int textY = treelist::ItemOf(items[row])->GetY() + (30 - measure.GetTextExtent("0").y) / 2;
    return wxRect(Box(row).left, textY, 16, 16);
  }
  void ClickBox(int row) {
    const auto box = Box(row);
    // Cell boxes are in unscrolled coordinates, so the point is converted to window coordinates
    // first. Adding 8 aims at the middle of a 16 px box.
    uitest::Click(Rows(), Rows()->CalcScrolledPosition(wxPoint(box.left + 8, box.top + 8)));
  }

  uitest::TestFrame frame;
  List* list;
  std::vector<wxTreeItemId> items;
};

TEST(CheckBoxOptionList, ABoxClickFlipsFreeStatesOnly) {
  // "0" and "1" swap, "x" counts as ticked and goes to "0", while "2" and "3" are fixed and send
  // nothing. The event's integer is the state after the click.
  const struct {
    const char* state;
    const char* after;
    int toggled;  // -1: nothing sent
  } cases[] = {{"0", "1", 1}, {"1", "0", 0}, {"x", "0", 0}, {"2", "2", -1}, {"3", "3", -1}};
  for (const auto& c : cases) {
    OptionList<CCheckBoxOptionslistctrl> options(Rows{{c.state, "Option"}});
    ListEvents events(options.list);
    options.ClickBox(0);
    EXPECT_EQ(options.list->GetItemText(options.items[0], 0), c.after) << c.state;
    const auto toggled = events.Of(wxEVT_TREELIST_ITEM_TOGGLED);
    ASSERT_EQ(toggled.size(), c.toggled == -1 ? 0u : 1u) << c.state;
    if (c.toggled != -1) {
      EXPECT_EQ(toggled[0].integer, c.toggled);
      EXPECT_EQ(toggled[0].item, options.items[0]);
    }
  }
}

TEST(CheckBoxOptionList, AClickOnTheBoxKeepsTheSelection) {
  OptionList<CCheckBoxOptionslistctrl> options(Rows{{"0", "First"}, {"1", "Second"}});
  // Selected before the recorder is attached, so the event log holds just what the click causes.
  options.list->SelectItem(options.items[1]);
  ListEvents events(options.list);
  options.ClickBox(0);
  EXPECT_EQ(options.list->GetItemText(options.items[0], 0), "1");
  EXPECT_EQ(options.list->GetSelection(), options.items[1]);
  EXPECT_TRUE(events.Of(wxEVT_TREE_SEL_CHANGED).empty());
}

TEST(CheckBoxOptionList, AClickBesideTheBoxSelects) {
  OptionList<CCheckBoxOptionslistctrl> options(Rows{{"0", "First"}, {"1", "Second"}});
  ListEvents events(options.list);
  const auto box = options.Box(1);
  // x 120 lies in the name column, which runs from 20 to 220, at the height of the second row's
  // box.
  uitest::Click(options.Rows(), wxPoint(120, box.top + 8));
  EXPECT_EQ(options.list->GetSelection(), options.items[1]);
  EXPECT_EQ(options.list->GetItemText(options.items[1], 0), "1");
  EXPECT_TRUE(events.Of(wxEVT_TREELIST_ITEM_TOGGLED).empty());
}

TEST(CheckBoxOptionList, BoxesAreTheRenderersAndADisabledListGreysAll) {
  OptionList<CCheckBoxOptionslistctrl> options(Rows{{"0", "Empty"}, {"1", "Ticked"}, {"2", "Fixed"}, {"3", "Fixed on"}},
                                               wxPoint(340, 20));
  uitest::SaveCapture(options.frame.Frame(), "check_box_options");
  // Indexed by row, so it must follow the states above: "2" is drawn as a disabled empty box and
  // "3" as a disabled ticked one.
  const int flags[] = {0, wxCONTROL_CHECKED, wxCONTROL_DISABLED, wxCONTROL_CHECKED | wxCONTROL_DISABLED};
  wxImage image = uitest::Capture(options.Rows());
  for (int row = 0; row < 4; ++row)
    EXPECT_EQ(PixelsUnlike(image, options.PaintedBox(row), RendererBox(options.Rows(), flags[row], *wxWHITE)), 0)
        << "row " << row;

  // Disabling the list adds the disabled look to each box but keeps the ticks, so ticked and empty
  // rows can still be told apart.
  options.list->Enable(false);
  options.Settle();
  uitest::SaveCapture(options.frame.Frame(), "check_box_options_disabled");
  image = uitest::Capture(options.Rows());
  const wxColour grey = wxSystemSettings::GetColour(wxSYS_COLOUR_INACTIVECAPTIONTEXT);
  for (int row = 0; row < 4; ++row) {
    EXPECT_EQ(PixelsUnlike(image, options.PaintedBox(row),
                           RendererBox(options.Rows(), flags[row] | wxCONTROL_DISABLED, *wxWHITE)),
              0)
        << "row " << row;
    // Starts 4 px into the name column and leaves out 2 px at the top and bottom of the row, which
    // keeps the box and the row edges out of the colour counts.
    const wxRect name(24, treelist::ItemOf(options.items[row])->GetY() + 2, 150, 26);
    EXPECT_EQ(CountColour(image, name, *wxBLACK), 0) << "row " << row;
    EXPECT_GT(CountColour(image, name, grey), 0) << "row " << row;
  }
}

TEST(RadioOptionList, ChoosingARowMovesTheOne) {
  OptionList<CRadioOptionslistctrl> options(Rows{{"1", "First"}, {"0", "Second"}});
  options.list->SelectItem(options.items[0]);
  // The click lands on the name, not on the button: selecting the row is what moves the choice,
  // and the texts of both rows change with it.
  uitest::Click(options.Rows(), wxPoint(120, treelist::ItemOf(options.items[1])->GetY() + 15));
  EXPECT_EQ(options.list->GetSelection(), options.items[1]);
  EXPECT_EQ(options.list->GetItemText(options.items[0], 0), "0");
  EXPECT_EQ(options.list->GetItemText(options.items[1], 0), "1");
  // A click below the rows keeps the choice.
  uitest::Click(options.Rows(), wxPoint(120, 150));
  // The two rows end at y 60, so the click at 150 hits no item, and the choice must survive it.
  EXPECT_EQ(options.list->GetSelection(), options.items[1]);
}

TEST(RadioOptionList, AnyStateButZeroIsOn) {
  OptionList<CRadioOptionslistctrl> options(Rows{{"x", "Other"}, {"0", "Off"}}, wxPoint(340, 280));
  uitest::SaveCapture(options.frame.Frame(), "radio_options");
  const wxImage image = uitest::Capture(options.Rows());
  for (int row = 0; row < 2; ++row) {
    // Compares the whole 20 by 30 cell, so the button's position in the cell is checked along with
    // its look.
    const wxRect cell(0, treelist::ItemOf(options.items[row])->GetY(), 20, 30);
    const wxImage reference =
        RendererBox(options.Rows(), row == 0 ? static_cast<int>(wxCONTROL_CHECKED) : 0, *wxWHITE, true, cell.GetSize());
    EXPECT_EQ(PixelsUnlike(image, cell, reference), 0) << "row " << row;
  }
}

// A media list with a row per name, as a program that creates it by name would set it up.
template <class List>
struct NameList {
  // The frame is 20 px larger each way than the list, leaving room for the window's own borders.
  NameList(int rows, wxSize size) : frame(size + wxSize(20, 20)) {
    list = new List();
    list->Create(frame.Panel(), -1, wxDefaultPosition, wxDefaultSize, 0x2804, wxDefaultValidator, "CTreelistctrl");
    list->SetSize(size);
    list->AddColumn(treelist::ColumnInfo("Name", 100, wxALIGN_CENTER_VERTICAL));
    list->SetLineHeight(30);
    const wxTreeItemId root = list->AddRoot("Root");
    for (int i = 0; i < rows; ++i)
      items.push_back(list->AppendItem(root, wxString::Format("Medium %d with a rather long name", i + 1)));
    frame.Show();
    // The size has to differ from the earlier one, since setting an equal size raises no size
    // event; one pixel in height is enough.
    list->SetSize(size + wxSize(0, 1));  // the size handler stretches the column added after creation
    uitest::PumpUntil([this] { return !list->GetMainWindow()->IsDirty(); });
    uitest::PumpPaints(list);
  }
  uitest::TestFrame frame;
  List* list;
  std::vector<wxTreeItemId> items;
};

TEST(MediaList, AVerticalScrollBarOnlyAboveFourRows) {
  // Four rows of 30 px already need 120 px in a control 100 px high, yet no bar may show. What
  // counts is the number of rows, not whether they fit.
  for (const int rows : {4, 5}) {
    NameList<CMediaCtrl> media(rows, wxSize(200, 100));
    treelist::MainWindow* const window = media.list->GetMainWindow();
    // A bar shows when its range exceeds its page.
    const auto scrolls = [window](int orientation) {
      return window->GetScrollRange(orientation) > window->GetScrollThumb(orientation);
    };
    EXPECT_EQ(scrolls(wxVERTICAL), rows == 5) << rows;
    EXPECT_FALSE(scrolls(wxHORIZONTAL)) << rows;
    int unitX = -1;
    window->GetScrollPixelsPerUnit(&unitX, nullptr);
    // A scroll unit of 0 means that horizontal scrolling is switched off, not merely that there is
    // nothing to scroll.
    EXPECT_EQ(unitX, 0) << rows;
    // The one column spans the rows' width.
    if (rows == 4) {
      EXPECT_EQ(media.list->GetColumn(0).GetWidth(), window->GetClientSize().x);
    }
  }
}

TEST(MediaList, DeletingTheCurrentLastRowSelectsTheFirst) {
  NameList<CPresetCtrl> presets(3, wxSize(200, 150));
  presets.list->SelectItem(presets.items[2]);
  // The row is made current as well as selected, because the test covers deleting a row that is
  // both.
  presets.list->GetMainWindow()->SetCurrentItem(treelist::ItemOf(presets.items[2]));
  DeleteRow(*presets.list->GetMainWindow(), presets.items[2]);
  // The selection goes to the first row and not to the neighbour of the deleted one, and the
  // current item moves with it.
  EXPECT_EQ(presets.list->GetSelection(), presets.items[0]);
  EXPECT_EQ(presets.list->GetMainWindow()->GetCurrentItem(), treelist::ItemOf(presets.items[0]));
}

TEST(MediaList, SelectingNothingIsVetoed) {
  NameList<CMediaCtrl> media(3, wxSize(200, 150));
  media.list->SelectItem(media.items[1]);
  // An invalid item would clear the selection; the call reports false and the old row stays
  // selected.
  EXPECT_FALSE(media.list->SelectItem(wxTreeItemId()));
  // Three rows of 30 px end at y 90, so this click falls on empty space below them.
  uitest::Click(media.list->GetMainWindow(), wxPoint(50, 130));
  EXPECT_EQ(media.list->GetSelection(), media.items[1]);
}

// Names cut at the right edge; white on the selected row, black elsewhere.
TEST(MediaList, LongNamesEndInAnEllipsis) {
  NameList<CMediaCtrl> media(2, wxSize(120, 100));
  media.list->SelectItem(media.items[0]);
  uitest::PumpPaints(media.list);
  uitest::SaveCapture(media.frame.Frame(), "media_list");
  const wxImage image = uitest::Capture(media.list->GetMainWindow());
  treelist::MainWindow* const window = media.list->GetMainWindow();
  const int width = window->GetClientSize().x;
  wxClientDC dc(window);
  dc.SetFont(window->GetFont());
  const wxString text = media.list->GetItemText(media.items[1], 0);
  // Repeats the shortening with the window's font and 2 px less than its width, to make sure the
  // name really is too long for this list.
  const wxString shown = wxControl::Ellipsize(text, dc, wxELLIPSIZE_END, width - 2);
  // Either the single ellipsis character or three dots is accepted as the ending.
  EXPECT_TRUE(shown.EndsWith(wxString::FromUTF8("\u2026")) || shown.EndsWith("...")) << shown;
  const int rowY = treelist::ItemOf(media.items[1])->GetY();
  EXPECT_GT(CountColour(image, wxRect(2, rowY, width - 4, 30), *wxBLACK), 0);
  const int selectedY = treelist::ItemOf(media.items[0])->GetY();
  // The selected row must contain white and no black at all, which shows that its text changes
  // colour and isn't drawn twice.
  EXPECT_GT(CountColour(image, wxRect(2, selectedY, width - 4, 30), *wxWHITE), 0);
  EXPECT_EQ(CountColour(image, wxRect(2, selectedY, width - 4, 30), *wxBLACK), 0);
}

}  // namespace
