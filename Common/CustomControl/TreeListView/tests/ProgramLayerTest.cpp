// The program layer's rows and control: row colours, selection with and without events, the
// typed comparison, the header toggle, the setters' class check, class records and the size
// and selection handlers list views attach.
#include <wx/datetime.h>

#include "LayerTestSupport.h"
#include "TreeListView/ListSizeHandlers.h"

using namespace layertest;
using namespace tltest;

namespace {

TEST(LayerRows, RowsAlternateWhiteAndGreyAndCollapsingRenumbers) {
  LayerList list(wxSize(320, 300), wxPoint(440, 20));
  list.MediaDialogSetup();
  const wxTreeItemId parent = list.Add("Parent");
  list.control->AppendItem(parent, "Child");
  list.Add("Second");
  list.Add("Third");
  list.Rows()->Expand(parent);
  list.Show();
  const int header = list.control->GetHeaderHeight();
  const wxColour grey(222, 222, 222);
  auto rowColours = [&](int rows) {
    const wxImage image(wxString::FromUTF8(uitest::SaveCapture(list.control, "treelist_layer_rows")));
    std::vector<wxColour> colours;
    // Rows are 30 px high, so this is the middle of the row: row 2 is read at header + 75. x = 250
    // keeps clear of the short labels.
    for (int row = 0; row < rows; ++row) colours.push_back(PixelAt(image, 250, header + row * 30 + 15));
    return colours;
  };
  EXPECT_EQ(rowColours(4), (std::vector<wxColour>{*wxWHITE, grey, *wxWHITE, grey}));
  // Hiding Child moves Second from row 2 to row 1, so it turns from white to grey: the colour
  // follows the visible position, not the item.
  list.Rows()->Collapse(parent);
  list.Settle();
  EXPECT_EQ(rowColours(3), (std::vector<wxColour>{*wxWHITE, grey, *wxWHITE})) << "the rows below renumber";
}

TEST(LayerRows, AVetoHoldsTheSelectionUnlessEventsAreOff) {
  LayerList list;
  list.MediaDialogSetup();
  const wxTreeItemId first = list.Add("first");
  list.Show();
  EventLog log(list.control);
  log.veto = wxEVT_TREE_SEL_CHANGING;
  // The veto of the changing event makes SelectItem give up and return false.
  EXPECT_FALSE(list.control->SelectItem(first));
  EXPECT_FALSE(I(first)->IsSelected());
  // With events off, the changing event's veto is ignored and no changed event follows, so the row
  // is selected all the same.
  EXPECT_TRUE(list.Rows()->SelectItemEx(false, first, wxTreeItemId(), true));
  EXPECT_TRUE(I(first)->IsSelected());
  EXPECT_EQ(log.Of(wxEVT_TREE_SEL_CHANGING).size(), 2u) << "the changing event still goes out";
  EXPECT_TRUE(log.Of(wxEVT_TREE_SEL_CHANGED).empty());
  // No event has the type wxEVT_NULL, so nothing is vetoed from here on.
  log.veto = wxEVT_NULL;
  // The row is selected already, yet selecting it again still sends one changed event.
  list.control->SelectItem(first);
  ASSERT_EQ(log.Of(wxEVT_TREE_SEL_CHANGED).size(), 1u);
  EXPECT_EQ(log.Of(wxEVT_TREE_SEL_CHANGED)[0].item, nullptr) << "sent without the item";
}

// Rows with a name and a typed value, sorted ascending by the value.
std::vector<std::string> SortedAscending(int type, const std::vector<std::pair<wxString, wxString>>& rows) {
  LayerList list;
  list.control->AddColumn(Column("Name", 100, 0));
  // The column's type picks the comparison. The names in column 0 identify the rows in the
  // returned order.
  list.control->AddColumn(Column("Value", 150, 1, type));
  for (const auto& [name, value] : rows) list.Add(name, {value});
  list.control->SortByColumn(1, 1, list.Root());
  return list.Order();
}

TEST(LayerSort, TypedComparisonsAscending) {
  // The default format depends on the locale, so the date texts are made at run time instead of
  // being written out.
  const wxString later = wxDateTime(7, wxDateTime::Jan, 2020).Format(wxDefaultDateTimeFormat);
  const wxString earlier = wxDateTime(2, wxDateTime::Jan, 2019).Format(wxDefaultDateTimeFormat);
  struct Case {
    int type;
    std::vector<std::pair<wxString, wxString>> rows;
    std::vector<std::string> order;
  };
  // Type 1 compares numbers, giving 2, 9, 10 where text order would put 10 first; "junk" sorts
  // below 5, and equal values fall back to the name without regard to case, so ant precedes Bee.
  // Type 2 compares dates as times. Type 3 compares the products of the two sides: 150 x 100 =
  // 15000 comes before 100 x 200 = 20000. Type 7 has no comparison of its own, and its rows keep
  // the order in which they were added.
  const Case cases[] = {
      {0, {{"a", "pear"}, {"b", "Apple"}, {"c", "apple"}}, {"b", "c", "a"}},
      {1, {{"ten", "10"}, {"nine", "9"}, {"two", "2"}}, {"two", "nine", "ten"}},
      {1, {{"Bee", "5"}, {"ant", "5"}, {"x", "junk"}}, {"x", "ant", "Bee"}},
      {2, {{"later", later}, {"earlier", earlier}}, {"earlier", "later"}},
      {2, {{"b", "zzz not a date"}, {"a", later}}, {"a", "b"}},
      {3, {{"big", "100 x 200"}, {"mid", "150 x 100"}, {"thin", "0 x 50"}}, {"thin", "mid", "big"}},
      {7, {{"c", "1"}, {"a", "3"}, {"b", "2"}}, {"c", "a", "b"}},
  };
  for (const Case& c : cases) EXPECT_EQ(SortedAscending(c.type, c.rows), c.order) << "type " << c.type;
}

TEST(LayerSort, DescendingReversesAndDimensionsCountTheSetNumber) {
  LayerList list;
  list.control->AddColumn(Column("Name", 100, 0));
  list.control->AddColumn(Column("Size", 150, 1, 3));
  list.Add("fifty", {"0 x 50"});
  list.Add("forty", {"40 x 1"});
  list.Add("sixty", {"60 x 0"});
  list.control->SortByColumn(1, 0, list.Root());
  // A side of 0 is left out of the product, so the sizes count as 60, 50 and 40. Plain products
  // would be 0, 0 and 40 and put forty first.
  EXPECT_EQ(list.Order(), (std::vector<std::string>{"sixty", "fifty", "forty"}));
}

TEST(LayerHeaderToggle, ShowHeaderRestoresTheHeightHiddenFirst) {
  LayerList list;
  list.MediaDialogSetup();
  list.Show();
  const int height = list.control->GetHeaderHeight();
  ASSERT_GT(height, 0);
  list.control->ShowHeader(true);
  EXPECT_EQ(list.control->GetHeaderHeight(), height) << "shown before any hide keeps its height";
  list.control->ShowHeader(false);
  // The second hide must not store the height 0 as the one to restore, or the header would stay
  // invisible after the next show.
  list.control->ShowHeader(false);
  EXPECT_EQ(list.control->GetHeaderHeight(), 0);
  // Without the header the rows' window moves up to the top of the control.
  EXPECT_EQ(list.Rows()->GetPosition().y, 0);
  list.control->ShowHeader(true);
  EXPECT_EQ(list.control->GetHeaderHeight(), height);
  EXPECT_TRUE(list.Header()->IsShown());
  EXPECT_EQ(list.Rows()->GetPosition().y, height);
}

// A layer control whose factories make the base family's windows.
class BaseWindowsList : public CTreelistctrl {
 public:
  // Create runs in this constructor's body, where virtual calls already reach the overrides below.
  // Called from a base constructor, it would make the base class's windows.
  explicit BaseWindowsList(wxWindow* parent) { Create(parent, wxID_ANY); }
  treelist::MainWindow* CreateMainWindow(wxWindow*, wxWindowID id, const wxPoint& position, const wxSize& size,
                                         long style, const wxValidator& validator, const wxString& name) override {
    return new ADVCTRLSNEW::wxNewTreeListMainWindow2(this, id, position, size, style, validator, name);
  }
  treelist::HeaderWindow* CreateHeaderWindow(wxWindow* parent, wxWindowID id, treelist::MainWindow* owner,
                                             const wxPoint& position, const wxSize& size, long style) override {
    return new ADVCTRLSNEW::wxNewTreeListHeaderWindow2(parent, id, owner, position, size, style);
  }
};

TEST(LayerSetters, SettersLeaveOtherWindowClassesAlone) {
  uitest::TestFrame frame;
  auto* const list = new BaseWindowsList(frame.Panel());
  const int before = list->GetMainWindow()->GetLineHeight();
  // The added 17 makes sure that a setter which did act would show up as a changed height.
  list->SetLineHeight(before + 17);
  list->EnableHeaderSort(true);
  EXPECT_EQ(list->GetMainWindow()->GetLineHeight(), before);
  EXPECT_EQ(dynamic_cast<CTreeListHeaderWindow*>(list->GetHeaderWindow()), nullptr);

  LayerList layer;
  // The same call on a layer list does take effect, so the check above is not passing because the
  // setter does nothing at all.
  layer.control->SetLineHeight(before + 17);
  EXPECT_EQ(layer.Rows()->GetLineHeight(), before + 17);
}

TEST(LayerClasses, RecordsNameTheRegisteredClasses) {
  LayerList list;
  EXPECT_STREQ(list.Header()->GetClassInfo()->GetClassName(), L"CTreeListHeaderWindow");
  EXPECT_TRUE(list.Header()->IsKindOf(wxCLASSINFO(ADVCTRLSNEW::wxNewTreeListHeaderWindow2)));
  // The control and the rows report the base family's class names, while the header has a record
  // under its own name.
  EXPECT_STREQ(list.control->GetClassInfo()->GetClassName(), L"wxNewTreeListCtrl2");
  EXPECT_STREQ(list.Rows()->GetClassInfo()->GetClassName(), L"wxNewTreeListMainWindow2");
  EXPECT_EQ(list.Header()->GetName(), "CTreeListHeaderWindow");
  // Creation by name uses the default constructor, which makes no native window, hence the null
  // handle below. With no parent to delete it, the object belongs to the unique_ptr.
  std::unique_ptr<wxObject> made(wxCreateDynamicObject("CTreeListHeaderWindow"));
  ASSERT_NE(dynamic_cast<CTreeListHeaderWindow*>(made.get()), nullptr);
  EXPECT_EQ(static_cast<wxWindow*>(static_cast<CTreeListHeaderWindow*>(made.get()))->GetHandle(), nullptr);
}

// A list that stretches a column as the option or media lists do and keeps its selection.
class StretchingList : public CTreelistctrl {
 public:
  StretchingList(wxWindow* parent, bool second) {
    Create(parent, wxID_ANY, wxPoint(0, 0), wxSize(300, 200), 0x2A25);
    // The handler runs on every later resize, so second is captured by value; the constructor's
    // parameter is gone by then.
    Bind(wxEVT_SIZE, [this, second](wxSizeEvent&) {
      if (second)
        ADVCTRLSNEW::FillSecondColumn(*this);
      else
        ADVCTRLSNEW::FillMainColumn(*this);
    });
    Bind(wxEVT_TREE_SEL_CHANGING, &ADVCTRLSNEW::KeepSelection);
  }
};

TEST(ListSizeHandlers, TwoColumnsStretchTheSecondThreeStayAsTheyAre) {
  uitest::TestFrame frame(wxSize(600, 400));
  auto* const two = new StretchingList(frame.Panel(), true);
  two->AddColumn(Column("Check", 120, -1));
  two->AddColumn(Column("Option", 200, -1));
  auto* const three = new StretchingList(frame.Panel(), true);
  for (int i = 0; i < 3; ++i) three->AddColumn(Column("C", 50 + i, -1));
  frame.Show();
  for (StretchingList* list : {two, three}) {
    // The chrome is what the control's borders take from its width. Adding it to 400 gives the
    // rows a client width of exactly 400.
    const int chrome = list->GetSize().x - list->GetMainWindow()->GetClientSize().x;
    list->SetSize(400 + chrome, 200);
  }
  ASSERT_EQ(two->GetMainWindow()->GetClientSize().x, 400);
  // 400 px less the 120 of column 0 leaves 280, and the second column takes all but 15 of them.
  EXPECT_EQ(two->GetColumn(1).GetWidth(), 265);
  EXPECT_EQ(two->GetColumn(0).GetWidth(), 120);
  // With three columns the handler does nothing, so the widths stay 50, 51 and 52.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(three->GetColumn(i).GetWidth(), 50 + i);
}

TEST(ListSizeHandlers, MainColumnFillsAndAClickBelowTheRowsKeepsTheSelection) {
  uitest::TestFrame frame(wxSize(600, 400));
  auto* const list = new StretchingList(frame.Panel(), false);
  list->AddColumn(Column("Media", 80, -1));
  const wxTreeItemId root = list->AddRoot("Root");
  const wxTreeItemId row = list->AppendItem(root, "Glossy");
  frame.Show();
  // The resize is what sets off the stretch; the column was added with 80 px.
  list->SetSize(350, 220);
  EXPECT_EQ(list->GetColumn(0).GetWidth(), list->GetMainWindow()->GetClientSize().x);
  list->SelectItem(row);
  // The click needs settled row positions to be tested against.
  uitest::PumpUntil([list] { return !list->GetMainWindow()->IsDirty(); });
  // y = 180 is far below the single row. Without KeepSelection such a click could clear the
  // selection.
  uitest::Click(list->GetMainWindow(), wxPoint(40, 180));
  EXPECT_TRUE(I(row)->IsSelected());
}

}  // namespace
