// The status message list: link cells by message kind, the hand over them and the click that
// reports them, as wide as the row's first text.
#include <gtest/gtest.h>

#include <wx/dcclient.h>

#include "CursorSupport.h"
#include "ListTestSupport.h"
#include "TreeListView/CStatusMessageCtrl.h"

namespace {

using namespace ADVCTRLSNEW;

// The fixture hands this height to the list and the tests reckon pointer and pixel positions from
// it, so both sides must use the same constant.
constexpr int kRowHeight = 22;

// The menu index given here equals the column's position, so 1 in m_linkColumns and 1 in a
// reported click both mean the "Source" column.
CFilterTreeListColumnInfo Column(const wxString& title, int width, int menuIndex) {
  CFilterTreeListColumnInfo column(title, width, wxALIGN_CENTER_VERTICAL, -1, true, false, kFilterText);
  column.SetMenuIndex(menuIndex);
  return column;
}

// Holds a three-column list in a test frame. A test sets m_linkColumns if it wants links, adds its
// rows, then calls Show, and may ask for row positions or pixels after that, since Y reads the
// position stored in the laid-out item.
struct Messages {
  Messages() : frame(wxSize(480, 260), wxPoint(740, 20)) {
    list = new CStatusMessageCtrl();
    list->Create(frame.Panel(), 1800, wxDefaultPosition, wxDefaultSize, wxTR_HIDE_ROOT | wxTR_NO_LINES,
                 wxDefaultValidator, "CTreelistctrl");
    list->SetSize(wxSize(460, 240));
    list->AddColumn(Column("Message", 90, 0));
    list->AddColumn(Column("Source", 220, 1));
    list->AddColumn(Column("Time", 100, 2));
    list->SetLineHeight(kRowHeight);
    root = list->AddRoot("Root");
  }
  // An invalid parent, the default, puts the row under the hidden root. A null data pointer makes
  // a row without a message record.
  wxTreeItemId Add(const wxString& first, const wxString& source, wxTreeItemData* data,
                   const wxTreeItemId& parent = wxTreeItemId()) {
    const wxTreeItemId row = list->AppendItem(parent.IsOk() ? parent : root, first, -1, -1, data);
    list->SetItemText(row, 1, source);
    return row;
  }
  void Show() {
    // Expanding comes before the wait so that child rows are part of the layout being waited for.
    // Once the rows are no longer dirty, a fresh repaint is forced, so a later capture shows the
    // final state.
    Rows()->ExpandAll(root);
    frame.Show();
    uitest::PumpUntil([this] { return !Rows()->IsDirty(); });
    list->Refresh();
    uitest::PumpPaints(list);
  }
  CStatusMessageMainWindow* Rows() const { return dynamic_cast<CStatusMessageMainWindow*>(list->GetMainWindow()); }
  int Y(const wxTreeItemId& row) const { return treelist::ItemOf(row)->GetY(); }
  // Inside column 1's text, this far from its start.
  wxPoint InSource(const wxTreeItemId& row, int x) const { return wxPoint(90 + 2 + x, Y(row) + kRowHeight / 2); }
  int TextWidth(const wxString& text) const {
    // Measures with the row window's own font, because the expected link width and underline
    // length must match the text as it is painted there.
    wxClientDC dc(Rows());
    dc.SetFont(Rows()->GetFont());
    return dc.GetTextExtent(text).x;
  }
  // Whether a dark line runs under the whole text of the cell: the underline.
  bool Underlined(const wxImage& image, const wxTreeItemId& row, const wxString& text) const {
    const int width = TextWidth(text);
    // Looks at each pixel line of the row for one that is dark across the text. Glyphs leave gaps
    // between letters, so they don't fill a line as an underline does. One light pixel is
    // tolerated: for a text 70 wide, 69 dark pixels are enough. The text must start at x 92, which
    // is column 1's left edge at 90 plus 2.
    for (int y = Y(row); y < Y(row) + kRowHeight; ++y) {
      int dark = 0;
      for (int x = 92; x < 92 + width; ++x)
        if (image.GetRed(x, y) < 128) ++dark;
      if (dark >= width - 1) return true;
    }
    return false;
  }

  uitest::TestFrame frame;
  CStatusMessageCtrl* list;
  wxTreeItemId root;
};

// Column 1 is a link column for all five rows, so the message kind alone decides the underline.
// Kinds 0 and 3 and a row without a record stay plain.
TEST(StatusMessages, KindsOneAndTwoMakeLinkCellsUnderlined) {
  Messages m;
  m.Rows()->m_linkColumns = {1};
  const struct {
    int kind;  // -1: no message record
    bool link;
  } cases[] = {{-1, false}, {0, false}, {1, true}, {2, true}, {3, false}};
  std::vector<wxTreeItemId> rows;
  for (const auto& c : cases)
    rows.push_back(m.Add("Job", "Server queue", c.kind < 0 ? nullptr : new CStatusMessageData(c.kind)));
  m.Show();
  uitest::SaveCapture(m.frame.Frame(), "status_messages");
  const wxImage image = uitest::Capture(m.Rows());
  for (std::size_t i = 0; i < rows.size(); ++i)
    EXPECT_EQ(m.Underlined(image, rows[i], "Server queue"), cases[i].link) << "kind " << cases[i].kind;
}

// The record has kind 1, which would make a link, but m_linkColumns is left untouched. The click
// then acts as an ordinary one and selects the row.
TEST(StatusMessages, WithoutLinkColumnsThePointerStaysAnArrowAndNothingIsReported) {
  Messages m;
  const wxTreeItemId row = m.Add("Job", "Server queue", new CStatusMessageData(1));
  m.Show();
  listtest::ListEvents events(m.list);
  uitest::SendMouse(m.Rows(), wxEVT_MOTION, m.InSource(row, 3));
  EXPECT_FALSE(viewtest::ShowsHand(m.Rows()));
  uitest::Click(m.Rows(), m.InSource(row, 3));
  EXPECT_TRUE(events.Of(wxEVT_TREELIST_CELL_CLICKED).empty());
  EXPECT_EQ(m.list->GetSelection(), row);
}

// The link's reach is measured from the text in column 0, although the link stands in column 1.
// With "Job 12" 40 pixels wide, offsets 1 and 39 show the hand while 46 does not, even though the
// longer source text still runs there.
TEST(StatusMessages, TheClickableWidthIsTheFirstColumnsText) {
  Messages m;
  m.Rows()->m_linkColumns = {1};
  const wxTreeItemId row = m.Add("Job 12", "A much longer source text", new CStatusMessageData(2));
  m.Show();
  listtest::ListEvents events(m.list);
  const int reach = m.TextWidth("Job 12");
  const struct {
    int x;
    bool link;
  } cases[] = {{1, true}, {reach - 1, true}, {reach + 6, false}, {150, false}};
  for (const auto& c : cases) {
    uitest::SendMouse(m.Rows(), wxEVT_MOTION, m.InSource(row, c.x));
    EXPECT_EQ(viewtest::ShowsHand(m.Rows()), c.link) << c.x;
  }
  // The click beyond the reach goes first, so the single event counted afterwards can come from
  // nothing but the click at offset 2.
  uitest::Click(m.Rows(), m.InSource(row, reach + 6));
  EXPECT_TRUE(events.Of(wxEVT_TREELIST_CELL_CLICKED).empty());
  uitest::Click(m.Rows(), m.InSource(row, 2));
  const auto clicked = events.Of(wxEVT_TREELIST_CELL_CLICKED);
  ASSERT_EQ(clicked.size(), 1u);
  EXPECT_EQ(clicked[0].integer, 1);
  EXPECT_EQ(clicked[0].item, row);
}

// Underline and link are decided separately: the kind 1 record still underlines the parent's cell,
// but having a child takes away the hand and the click report.
TEST(StatusMessages, ARowWithChildrenIsUnderlinedButNoLink) {
  Messages m;
  m.Rows()->m_linkColumns = {1};
  const wxTreeItemId parent = m.Add("Job", "Server queue", new CStatusMessageData(1));
  m.Add("Page", "Detail", nullptr, parent);
  m.Show();
  listtest::ListEvents events(m.list);
  EXPECT_TRUE(m.Underlined(uitest::Capture(m.Rows()), parent, "Server queue"));
  uitest::SendMouse(m.Rows(), wxEVT_MOTION, m.InSource(parent, 3));
  EXPECT_FALSE(viewtest::ShowsHand(m.Rows()));
  uitest::Click(m.Rows(), m.InSource(parent, 3));
  EXPECT_TRUE(events.Of(wxEVT_TREELIST_CELL_CLICKED).empty());
}

}  // namespace
