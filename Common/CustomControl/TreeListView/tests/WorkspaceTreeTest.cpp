// The workspace tree: a header that only paints, the typed comparison, the label editor sized
// to the column and taking Enter, and grey disabled rows.
#include <wx/datetime.h>
#include <wx/listbase.h>

#include "OlderTestSupport.h"
#include "TreeListView/ADVCTRLS/CWorkspaceTreelistctrl.h"

using tltest::EventLog;
using tltest::I;

namespace {

using ADVCTRLS::CWorkspaceTreelistctrl;

// The cut-method dialog's tree: one editable column of names under a hidden root.
struct Workspace {
  // The width sets the single column, so a test can make it narrower than a name. The header gets
  // height 0; a test that needs header clicks must raise it first.
  explicit Workspace(wxPoint position = wxPoint(20, 20), int width = 330) : frame(wxSize(370, 120), position) {
    control = new CWorkspaceTreelistctrl(frame.Panel(), 1000, wxDefaultPosition, wxSize(300, 120),
                                         wxBORDER_SIMPLE | wxTR_FULL_ROW_HIGHLIGHT | wxTR_HIDE_ROOT |
                                             wxTR_EDIT_LABELS | wxTR_MULTIPLE | wxTR_NO_LINES,
                                         wxDefaultValidator, "CWorkspaceTreelistctrl");
    control->SetSize(370, 120);
    control->SetHeaderHeight(0);
    control->SetLineHeight(20);
    ADVCTRLS::wxTreeListColumnInfo2 column("MethodName", width, wxALIGN_CENTRE_VERTICAL, -1, true, true);
    column.SetMenuIndex(0);
    control->AddColumn(column);
    control->EnableColumnMenu(false);
    root = control->AddRoot("Root");
  }
  wxTreeItemId Add(const wxString& name, const wxString& second = wxString()) {
    const wxTreeItemId item = control->AppendItem(root, name);
    control->SetItemToolTip(item, name);
    // Column 1 exists in the sorting test alone, so its text is set just when one is given.
    if (!second.empty()) control->SetItemText(item, 1, second);
    return item;
  }
  // The casts here and in Rows give null if the control made some other kind of window; the first
  // test checks the row window for that.
  ADVCTRLS::CTreeListHeaderWindow* Header() const {
    return dynamic_cast<ADVCTRLS::CTreeListHeaderWindow*>(control->GetHeaderWindow());
  }
  ADVCTRLS::NelbyTreeListMainWindow* Rows() const {
    return dynamic_cast<ADVCTRLS::NelbyTreeListMainWindow*>(control->GetMainWindow());
  }
  // Reads the first column of the root's direct children in their present order, which is how the
  // tests see the result of a sort.
  std::vector<std::string> Order() const {
    std::vector<std::string> texts;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId item = control->GetFirstChild(root, cookie); item.IsOk();
         item = control->GetNextChild(root, cookie))
      texts.push_back(control->GetItemText(item, 0).utf8_string());
    return texts;
  }
  void Show() {
    frame.Show();
    uitest::PumpUntil([this] { return !Rows()->IsDirty(); });
    uitest::PumpPaints(Rows());
  }

  // Must stay declared before the control, whose creation in the constructor needs the frame's
  // panel as parent.
  uitest::TestFrame frame;
  CWorkspaceTreelistctrl* control;
  wxTreeItemId root;
};

TEST(Workspace, CreatedWithItsOwnWindows) {
  Workspace tree;
  ASSERT_NE(tree.Rows(), nullptr);
  EXPECT_EQ(tree.Rows()->GetName(), "NelbyTreeListMainWindow");
  EXPECT_NE(dynamic_cast<ADVCTRLS::NelbyTreeListHeaderWindow*>(tree.control->GetHeaderWindow()), nullptr);
  EXPECT_EQ(tree.control->GetHeaderWindow()->GetName(), "NelbyTreeListHeaderWindow");
  EXPECT_TRUE(tree.Rows()->GetExtraStyle() & wxWS_EX_PROCESS_IDLE);
  EXPECT_TRUE(tree.Rows()->HasFlag(wxWANTS_CHARS));
  // The fixture asks for a simple border on the control; the row window inside must not take it
  // over as well.
  EXPECT_FALSE(tree.Rows()->HasFlag(wxBORDER_SIMPLE));
  EXPECT_EQ(tree.control->GetCheckColumn(), -1);
}

// Sorting on click is switched on and the names are added as "b", "a", so a header that reacted
// would show in the order, the sort column or the event count.
TEST(Workspace, HeaderClicksDoNothing) {
  Workspace tree;
  tree.control->SetHeaderHeight(24);
  tree.Header()->EnableSortOnClick(true);
  for (const char* name : {"b", "a"}) tree.Add(name);
  tree.Show();
  int events = 0;
  tree.control->Bind(wxEVT_LIST_COL_CLICK, [&](wxListEvent&) { ++events; });
  tree.control->Bind(wxEVT_LIST_COL_BEGIN_DRAG, [&](wxListEvent&) { ++events; });
  for (const wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_RIGHT_UP, wxEVT_LEFT_DCLICK})
    for (const int x : {20, 330}) uitest::SendMouse(tree.Header(), type, wxPoint(x, 5));
  EXPECT_EQ(events, 0);
  EXPECT_EQ(tree.Header()->GetSortColumn(), -1);
  EXPECT_EQ(tree.Header()->GetColumnWidth(0), 330);
  EXPECT_EQ(tree.Order(), (std::vector<std::string>{"b", "a"}));
}

// Each case fills column 1, sets the sort column and direction on the header and sorts the root's
// children. Rows are named r0, r1, r2 in the order added, so the expected names show directly how
// they moved.
TEST(Workspace, SortsByTheTypedSortColumn) {
  struct Case {
    int sortColumn;
    int type;
    int direction;
    std::vector<wxString> texts;  // the sorted column's texts, in order added
    std::vector<std::string> names;  // the first column after sorting
  };
  // Both dates are written in the default date format, so the column's texts follow the locale the
  // test runs in.
  const wxString early = wxDateTime(2, wxDateTime::Jan, 2020, 10).Format(wxDefaultDateTimeFormat);
  const wxString late = wxDateTime(3, wxDateTime::Jan, 2020, 10).Format(wxDefaultDateTimeFormat);
  // Direction 1 is ascending and 0 descending. Type 1 compares as numbers: 10 comes before 9 when
  // descending, and "abc" ranks below both. Type 2 compares dates: equal ones keep their order
  // when ascending but come out reversed when descending, so early, early, late gives r2, r1, r0.
  // Type 0 ignores case, putting "a" before "B". Type 3, like sort column -1, leaves the rows as
  // they were added.
  const std::vector<Case> cases = {
      {-1, 0, 0, {"b", "a", "c"}, {"r0", "r1", "r2"}},
      {1, 1, 0, {"9", "abc", "10"}, {"r2", "r0", "r1"}},
      {1, 1, 1, {"9", "abc", "10"}, {"r1", "r0", "r2"}},
      {1, 2, 0, {early, early, late}, {"r2", "r1", "r0"}},
      {1, 2, 1, {early, late, early}, {"r0", "r2", "r1"}},
      {1, 0, 1, {"B", "a", "c"}, {"r1", "r0", "r2"}},
      {1, 3, 1, {"2", "1", "3"}, {"r0", "r1", "r2"}},
  };
  for (const Case& one : cases) {
    // A new tree for each case, so no order or sort setting carries over from the case before.
    Workspace tree;
    ADVCTRLS::wxTreeListColumnInfo2 second("Value", 40);
    second.SetMenuIndex(1);
    second.SetSortType(one.type);
    tree.control->AddColumn(second);
    for (std::size_t i = 0; i < one.texts.size(); ++i) tree.Add(wxString::Format("r%zu", i), one.texts[i]);
    // The sorting must be set before SortChildren, which is given the parent item but no column or
    // direction.
    tree.Header()->SetSorting(one.sortColumn, one.direction);
    tree.Rows()->SortChildren(tree.root);
    EXPECT_EQ(tree.Order(), one.names) << "column " << one.sortColumn << " type " << one.type << " direction "
                                       << one.direction;
  }
}

// The second name is far wider than the 120-pixel column, so an editor sized to its text would
// fail the width check, which allows 8 pixels beyond the column.
TEST(Workspace, EditorStaysWithinTheColumnAndTakesEnter) {
  Workspace tree(wxPoint(20, 20), 120);
  tree.Add("short");
  const wxTreeItemId item = tree.Add("a name much wider than the column it stands in");
  tree.Show();
  tree.control->SelectItem(item);
  tree.control->SetCurrentItem(item);
  EXPECT_EQ(tree.Rows()->GetCurrentItem(), I(item));
  // The log starts after the selection calls and before the edit, so the end-edit event it counts
  // belongs to this edit.
  EventLog log(tree.control);
  tree.control->EditLabel(item, 0);
  treelist::EditTextCtrl* const editor = tree.Rows()->GetEditControl();
  ASSERT_NE(editor, nullptr);
  EXPECT_LE(editor->GetSize().x, 120 + 8);
  EXPECT_TRUE(editor->HasFlag(wxTE_PROCESS_ENTER));
  EXPECT_EQ(editor->GetPosition().y, I(item)->GetY() - 1);
  editor->ChangeValue("renamed");
  // Enter must reach the editor as a character, hence the wxTE_PROCESS_ENTER check above. It
  // accepts the new text and ends the edit with one event that is not cancelled.
  uitest::SendKey(editor, wxEVT_CHAR, WXK_RETURN);
  EXPECT_EQ(tree.control->GetItemText(item, 0), "renamed");
  ASSERT_EQ(log.Of(wxEVT_TREE_END_LABEL_EDIT).size(), 1u);
  EXPECT_FALSE(log.Of(wxEVT_TREE_END_LABEL_EDIT)[0].cancelled);
  // Lets events left over from closing the editor run while the tree still exists.
  uitest::Pump();
}

}  // namespace
