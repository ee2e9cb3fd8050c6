// The older program layer's header (column menu, sorting clicks, column moves), its editor
// validator, and what the older family registers.
#include <array>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include <unistd.h>

#include <wx/listbase.h>
#include <wx/valtext.h>

#include "LayerTestSupport.h"
#include "OlderTestSupport.h"
#include "TreeListView/ADVCTRLS/CVerifierTreelistctrl.h"
#include "TreeListView/ADVCTRLS/CWorkspaceTreelistctrl.h"
#include "TreeListView/ADVCTRLS/VerifierEditors.h"
#include "CustomControl/MenuStrip.h"

using namespace oldtest;
using ADVCTRLS::CTreeListHeaderWindow;
using ADVCTRLS::CVerifierTreelistctrl;
using tltest::I;

namespace {

// A menu index of -1 keeps the column out of the column menu. Sort type 0 is the default.
treelist::ColumnInfo Column(const wxString& title, int width, int menuIndex, int sortType = 0) {
  ADVCTRLS::wxTreeListColumnInfo2 column(title, width);
  column.SetMenuIndex(menuIndex);
  column.SetSortType(sortType);
  return column;
}

// A verifier tree: the older layer's plain header over its rows.
struct LayerTree {
  // The frame is declared before the control and so exists when the control is created on its
  // panel. The panel owns the control, which is why there is no delete for it.
  explicit LayerTree(wxPoint position = wxPoint(20, 20)) : frame(wxSize(420, 200), position) {
    control = new CVerifierTreelistctrl(frame.Panel(), 1012, wxDefaultPosition, wxSize(420, 200),
                                        wxTR_HIDE_ROOT | wxTR_NO_LINES | wxTR_FULL_ROW_HIGHLIGHT | wxTR_EDIT_LABELS);
    control->SetSize(420, 200);
  }
  CTreeListHeaderWindow* Header() const { return dynamic_cast<CTreeListHeaderWindow*>(control->GetHeaderWindow()); }
  void Titles(const std::vector<wxString>& titles) {
    // Each column is 80 pixels wide, so column i covers 80 * i to 80 * i + 79, and the borders lie
    // at 80, 160, 240 and so on. The tests' mouse positions rest on this.
    for (std::size_t i = 0; i < titles.size(); ++i) control->AddColumn(Column(titles[i], 80, static_cast<int>(i)));
  }
  std::vector<std::string> TitleOrder() const {
    std::vector<std::string> order;
    for (int i = 0; i < Header()->GetColumnCount(); ++i) order.push_back(Header()->GetColumn(i).GetText().utf8_string());
    return order;
  }
  void HeaderMouse(wxEventType type, int x) { layertest::SendHeaderMouse(Header(), type, x); }
  // Sends a whole drag: the press, a first move of 10 pixels, a move to the target, and the
  // release at that same place.
  void Drag(int from, int to) {
    HeaderMouse(wxEVT_LEFT_DOWN, from);
    HeaderMouse(wxEVT_MOTION, from + 10);
    HeaderMouse(wxEVT_MOTION, to);
    HeaderMouse(wxEVT_LEFT_UP, to);
  }

  uitest::TestFrame frame;
  CVerifierTreelistctrl* control;
};

TEST(OlderHeader, ColumnMenuTakesEmptyTitlesFromId5000) {
  LayerTree tree;
  EXPECT_FALSE(tree.Header()->IsCustomised());
  tree.control->AddColumn(Column("Name", 100, -1));
  // The menu id is 5000 plus the menu index, so 3 gives 5003. "Name" has index -1 and gets no
  // entry, which leaves one item in the menu although there are two columns.
  tree.control->AddColumn(Column("", 80, 3));
  EXPECT_TRUE(tree.Header()->IsCustomised());
  wxMenu& menu = tree.Header()->GetColumnMenu();
  EXPECT_NE(dynamic_cast<wxVarnockMenu*>(&menu), nullptr);
  ASSERT_EQ(menu.GetMenuItemCount(), 1u);
  EXPECT_EQ(menu.FindItemByPosition(0)->GetId(), 5003);
  EXPECT_TRUE(menu.IsChecked(5003));
  // Stands in for the user: it answers each popup with 5003 and counts the popups, so no real menu
  // has to be operated.
  layertest::MenuAnswer answer(5003);
  wxMouseEvent up(wxEVT_RIGHT_UP);
  up.SetPosition(wxPoint(120, 5));
  tree.Header()->ProcessWindowEvent(up);
  EXPECT_EQ(answer.popups, 1);
  EXPECT_FALSE(tree.Header()->GetColumn(1).IsShown()) << "the menu hides the column";
  tree.control->EnableColumnMenu(false);
  tree.Header()->ProcessWindowEvent(up);
  // The count is still that of the first click, so with the menu off the same event opened
  // nothing.
  EXPECT_EQ(answer.popups, 1) << "menu off: no popup";
}

TEST(OlderHeader, TitleClicksSortOnlyWhenSwitchedOn) {
  LayerTree tree;
  tree.Titles({"Name", "Value"});
  const wxTreeItemId root = tree.control->AddRoot("Root");
  // The rows start in neither sorted order, so each of the two results below proves that a sort
  // took place.
  for (const char* name : {"b", "c", "a"}) tree.control->AppendItem(root, name);
  int clicks = 0;
  tree.control->Bind(wxEVT_LIST_COL_CLICK, [&](wxListEvent&) { ++clicks; });
  tree.HeaderMouse(wxEVT_LEFT_DOWN, 40);
  tree.HeaderMouse(wxEVT_LEFT_UP, 40);
  // The click is reported to the owner even while sorting is off. Only the sorting itself depends
  // on the switch.
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(tree.Header()->GetSortColumn(), -1) << "off unless switched on";
  tree.Header()->EnableSortOnClick(true);
  const auto order = [&] {
    std::string texts;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId item = tree.control->GetFirstChild(root, cookie); item.IsOk();
         item = tree.control->GetNextChild(root, cookie))
      texts += tree.control->GetItemText(item, 0).utf8_string();
    return texts;
  };
  tree.HeaderMouse(wxEVT_LEFT_DOWN, 40);
  tree.HeaderMouse(wxEVT_LEFT_UP, 40);
  EXPECT_EQ(tree.Header()->GetSortColumn(), 0);
  // Direction 0 is descending and 1 is ascending. The first click on a title sorts "cba", and a
  // second click on the same title turns it to "abc".
  EXPECT_EQ(tree.Header()->GetSortDirection(), 0);
  EXPECT_EQ(order(), "cba");
  tree.HeaderMouse(wxEVT_LEFT_DOWN, 40);
  tree.HeaderMouse(wxEVT_LEFT_UP, 40);
  EXPECT_EQ(tree.Header()->GetSortDirection(), 1);
  EXPECT_EQ(order(), "abc");
  // With 80-pixel columns, 120 is in "Value". The direction there starts again at 0 instead of
  // carrying over the 1 from "Name".
  tree.HeaderMouse(wxEVT_LEFT_DOWN, 120);
  tree.HeaderMouse(wxEVT_LEFT_UP, 120);
  EXPECT_EQ(tree.Header()->GetSortColumn(), 1);
  EXPECT_EQ(tree.Header()->GetSortDirection(), 0) << "another column starts descending";
}

// Dragging starts at 280, which is in column D (240 to 319). A drop on the border at 80 or at 160
// gives the same result, since the insert position is never below 2: D lands after A and B both
// times.
TEST(OlderHeader, DropOnTheFirstBordersInsertsAtTwo) {
  struct Case {
    int dropX;
    bool menuOn;
    std::vector<std::string> order;
  };
  const std::vector<Case> cases = {
      {80, true, {"A", "B", "D", "C"}},
      {160, true, {"A", "B", "D", "C"}},
      {320, true, {"A", "B", "C", "D"}},  // its own border: the target is where it was taken
      {120, true, {"A", "B", "C", "D"}},  // no border
      {80, false, {"A", "B", "C", "D"}},
  };
  for (const Case& one : cases) {
    // Each case gets its own tree, as a move changes the order that the next case would start
    // from.
    LayerTree tree;
    tree.Titles({"A", "B", "C", "D"});
    tree.control->EnableColumnMenu(one.menuOn);
    tree.Drag(280, one.dropX);
    EXPECT_EQ(tree.TitleOrder(), one.order) << "drop at " << one.dropX << (one.menuOn ? "" : ", menu off");
  }
}

// Counts the validators that went away.
class CountedValidator : public wxTextValidator {
 public:
  // Keeps a reference to the caller's counter, so the counter must outlive the validator.
  explicit CountedValidator(int& deleted) : wxTextValidator(wxFILTER_DIGITS), m_deleted(deleted) {}
  CountedValidator(const CountedValidator& other) = default;
  ~CountedValidator() override { ++m_deleted; }
  // Clones are plain text validators, so copies made by a control don't raise the count. Only the
  // validators that the test itself creates are counted.
  wxObject* Clone() const override { return new wxTextValidator(*this); }

 private:
  int& m_deleted;
};

TEST(OlderLayer, EditValidatorKeepsTheFirstAndOwnsBoth) {
  // Declared outside the block, because the first validator is destroyed with the tree at the
  // block's end and still raises the count then.
  int deleted = 0;
  {
    LayerTree tree;
    auto* const first = new CountedValidator(deleted);
    EXPECT_EQ(tree.control->SetEditValidator(first), tree.control->GetMainWindow());
    // The second call returns the main window just as the first does, so the return value does not
    // tell whether the validator was taken. The control deletes the refused one at once, and the
    // caller must not use it afterwards.
    EXPECT_EQ(tree.control->SetEditValidator(new CountedValidator(deleted)), tree.control->GetMainWindow());
    EXPECT_EQ(deleted, 1) << "the second is deleted";
    const auto* const rows = dynamic_cast<ADVCTRLS::CTreeListMainWindow*>(tree.control->GetMainWindow());
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->GetEditValidator(), first);
  }
  EXPECT_EQ(deleted, 2) << "the first goes with the rows";
}

TEST(OlderRegistration, ThreeRecordsAndTheirBases) {
  struct Record {
    const char* name;
    const char* base;
  };
  for (const Record& record : {Record{"wxTreeListCtrl2", "wxControl"}, Record{"wxTreeListHeaderWindow2", "wxWindow"},
                               Record{"wxTreeListMainWindow2", "wxScrolledWindow"}}) {
    const wxClassInfo* const info = wxClassInfo::FindClass(record.name);
    ASSERT_NE(info, nullptr) << record.name;
    EXPECT_EQ(wxString(info->GetBaseClassName1()), record.base) << record.name;
  }
  uitest::TestFrame frame;
  // Creates the control by its registered name, with the default constructor. The window does not
  // exist until Create() is called.
  wxObject* const made = wxClassInfo::FindClass("wxTreeListCtrl2")->CreateObject();
  auto* const control = wxDynamicCast(made, ADVCTRLS::wxTreeListCtrl2);
  ASSERT_NE(control, nullptr);
  // Before Create() there are no child windows, so the getters have to answer with null, -1 and 0
  // and must not reach through a missing header or main window.
  EXPECT_EQ(control->GetMainWindow(), nullptr);
  EXPECT_EQ(control->GetCheckColumn(), -1);
  EXPECT_EQ(control->GetTripleValueColumn(), -1);
  EXPECT_EQ(control->GetHeaderHeight(), 0);
  ASSERT_TRUE(control->Create(frame.Panel(), wxID_ANY));
  EXPECT_EQ(control->GetMainWindow()->GetName(), "wxTreeListMainWindow2");
  EXPECT_EQ(control->GetHeaderWindow()->GetName(), "wxTreeListCtrl2columntitles");
  // The header window too must bear being made and destroyed without ever being created as a
  // window.
  delete wxClassInfo::FindClass("wxTreeListHeaderWindow2")->CreateObject();
}

TEST(OlderRegistration, OtherClassesReportTheirBasesRecord) {
  LayerTree tree;
  tree.Titles({"Criteria", "Tolerance", "Status"});
  auto* const workspace = new ADVCTRLS::CWorkspaceTreelistctrl(tree.frame.Panel(), 1000);
  // A class without a record of its own inherits GetClassInfo() and reports its nearest registered
  // base. Code that tells these controls apart by class name therefore can't; dynamic_cast, as
  // used above, still can.
  EXPECT_STREQ(tree.control->GetClassInfo()->GetClassName(), L"wxTreeListCtrl2");
  EXPECT_STREQ(workspace->GetClassInfo()->GetClassName(), L"wxTreeListCtrl2");
  EXPECT_STREQ(tree.Header()->GetClassInfo()->GetClassName(), L"wxTreeListHeaderWindow2");
  EXPECT_STREQ(workspace->GetHeaderWindow()->GetClassInfo()->GetClassName(), L"wxTreeListHeaderWindow2");
  EXPECT_STREQ(tree.control->GetMainWindow()->GetClassInfo()->GetClassName(), L"wxTreeListMainWindow2");
  EXPECT_STREQ(workspace->GetMainWindow()->GetClassInfo()->GetClassName(), L"wxTreeListMainWindow2");
  const wxTreeItemId root = tree.control->AddRoot("Root");
  const wxTreeItemId item = tree.control->AppendItem(root, "Delta E");
  tree.control->SetItemText(item, 1, "1 2 3");
  tree.frame.Show();
  tree.control->EditVerifierCell(item, 1, 0, true);
  auto* const rows = dynamic_cast<ADVCTRLS::wxTreeListMainWindow2*>(tree.control->GetMainWindow());
  ASSERT_NE(rows->GetEditorPanel(), nullptr);
  EXPECT_STREQ(rows->GetEditorPanel()->GetClassInfo()->GetClassName(), L"wxPanel");
  EXPECT_STREQ(rows->GetEditorPanel()->Fields()[0]->GetClassInfo()->GetClassName(), L"wxTextCtrl");
  // The cell editor is closed before the label edit starts, so the two editors are not open at the
  // same time.
  rows->GetEditorPanel()->EndEdit(true);
  tree.control->SetItemText(item, 0, "x");
  tree.control->EditLabel(item, 0);
  ASSERT_NE(rows->GetEditControl(), nullptr);
  EXPECT_STREQ(rows->GetEditControl()->GetClassInfo()->GetClassName(), L"wxTextCtrl");
  uitest::Pump();
}

TEST(OlderRegistration, EventTypesAreTheirOwn) {
  const std::set<wxEventType> types = {
      ADVCTRLS::wxEVT_TREELIST_ITEM_TOGGLED, ADVCTRLS::wxEVT_TREELIST_CHOICE_EDITED,
      ADVCTRLSNEW::wxEVT_TREELIST_ITEM_TOGGLED, ADVCTRLSNEW::wxEVT_TREELIST_CELL_CLICKED,
      ADVCTRLSNEW::wxEVT_TREELIST_ITEM_BUTTON_UP, ADVCTRLSNEW::wxEVT_TREELIST_CHOICE_EDITED,
      ADVCTRLSNEW::wxEVT_TREELIST_FILTER_CHANGED, ADVCTRLSNEW::wxEVT_TREELIST_SCROLLED_TO_END,
      ADVCTRLSNEW::wxEVT_TREELIST_SCROLLED};
  // A set drops duplicates, so nine entries prove that all nine values differ. This includes the
  // event types that have the same name in both namespaces.
  EXPECT_EQ(types.size(), 9u);
}

// The test program's own folder, found through Linux's /proc link. This makes the lookup
// independent of the working directory.
std::filesystem::path ProgramFolder() {
  std::array<char, 4096> path{};
  // readlink adds no closing zero, so the string is built from the returned length. A failure
  // gives -1, which ends in an empty path.
  const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size() - 1);
  return length > 0 ? std::filesystem::path(std::string(path.data(), static_cast<size_t>(length))).parent_path()
                    : std::filesystem::path();
}

TEST(OlderRegistration, DriverLibraryResolvesTheThreeRecords) {
  const std::filesystem::path folder = ProgramFolder();
  const std::filesystem::path library = folder / "libVeltrope.so";
  const std::filesystem::path probe = folder / "veltrope-class-probe";
  ASSERT_TRUE(std::filesystem::exists(library)) << library;
  ASSERT_TRUE(std::filesystem::exists(probe)) << probe;
  // The probe is a separate program, so the records it finds come from the library it is given and
  // not from the classes linked into this test. Each further argument is a class and its expected
  // base, and the quotes keep paths with spaces whole.
  const std::string command = "'" + probe.string() + "' '" + library.string() +
                              "' wxTreeListCtrl2:wxControl wxTreeListHeaderWindow2:wxWindow"
                              " wxTreeListMainWindow2:wxScrolledWindow 2>&1";
  FILE* const pipe = ::popen(command.c_str(), "r");
  // popen gives null only if the shell could not be started. A probe that is missing or fails
  // shows up in the exit status below.
  ASSERT_TRUE(pipe);
  std::string output;
  std::array<char, 512> chunk{};
  while (std::fgets(chunk.data(), static_cast<int>(chunk.size()), pipe)) output += chunk.data();
  // The output is read to its end before the pipe is closed, and pclose returns the command's
  // status. Error messages are merged into the output, so they appear in the failure text and also
  // break the exact comparison that follows.
  EXPECT_EQ(::pclose(pipe), 0) << output;
  EXPECT_EQ(output, "found 3\n");
}

}  // namespace
