// What the tree-list family registers when the library loads: its class records with their
// bases, what the classes without one report, the event tables with their entries in order,
// the family's event types and the tables of the spare windows; and the same records found in
// the driver library loaded by path from a program that links only the toolkit.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <wx/listctrl.h>
#include <wx/panel.h>
#include <wx/textctrl.h>

#include "ClassProbeSupport.h"
#include "LayerTestSupport.h"
#include "ListTestSupport.h"
#include "TreeListView/BusyWindow.h"
#include "TreeListView/CardLists.h"
#include "TreeListView/CExternalMedialistctrl.h"
#include "TreeListView/CMediaMapperlistctrl.h"
#include "TreeListView/CStatusMessageCtrl.h"
#include "TreeListView/CTreeListDblHdrCtrl.h"
#include "TreeListView/CTreeListFilterCtrl.h"
#include "TreeListView/CTreeListPrintHeadView.h"
#include "TreeListView/JobLists.h"
#include "TreeListView/MediaPresetLists.h"
#include "TreeListView/OptionLists.h"
#include "TreeListView/SpareWindows.h"

namespace {

using namespace ADVCTRLSNEW;

// Both fields are names as the wxWidgets class registry knows them. The base is the one the record
// names, which can differ from the direct C++ base: CJobBrowserPopuplistctrl derives from
// CTreelistctrl, but that class has no record, so wxNewTreeListCtrl2 stands here.
struct Record {
  const char* name;
  const char* base;
};

// Every class record of the family, with the base it names.
const Record kRecords[] = {
    {"wxNewTreeListCtrl2", "wxControl"},
    {"wxNewTreeListHeaderWindow2", "wxWindow"},
    {"wxNewTreeListMainWindow2", "wxScrolledWindow"},
    {"CTreeListHeaderWindow", "wxNewTreeListHeaderWindow2"},
    {"CFilterTreeListHeaderWindow", "CTreeListHeaderWindow"},
    {"CTreeListLowerHdrWindow", "CTreeListHeaderWindow"},
    {"CTreeListUpperHdrWindow", "wxWindow"},
    {"CTreeListFilterWindow", "wxWindow"},
    {"CTreeListFilterCtrl", "wxNewTreeListCtrl2"},
    {"CTreeListDblHdrCtrl", "wxNewTreeListCtrl2"},
    {"CJoblistctrl", "CTreeListFilterCtrl"},
    {"CStatusMessageCtrl", "CTreeListFilterCtrl"},
    {"CTreeListPrintHeadView", "CTreeListDblHdrCtrl"},
    {"CTreeListVisionTestView", "CTreeListPrintHeadView"},
    {"CJobBrowserPopuplistctrl", "wxNewTreeListCtrl2"},
    {"CMediaCtrl", "wxNewTreeListCtrl2"},
    {"CPresetCtrl", "wxNewTreeListCtrl2"},
    {"CPrintQueuelistctrl", "wxNewTreeListCtrl2"},
    {"CChildJobPagesMainWindow", "wxNewTreeListMainWindow2"},
    {"CChildJobsMainWindow", "wxNewTreeListMainWindow2"},
    {"CExternalMedialistMainWindow", "wxNewTreeListMainWindow2"},
    {"CJobBrowserPopupMainWindow", "wxNewTreeListMainWindow2"},
    {"CJobListMainWindow", "wxNewTreeListMainWindow2"},
    {"CMediaCtrlMainWindow", "wxNewTreeListMainWindow2"},
    {"CMediaMapperlistMainWindow", "wxNewTreeListMainWindow2"},
    {"CPresetCtrlMainWindow", "wxNewTreeListMainWindow2"},
    {"CPrintHeadViewMainWindow", "wxNewTreeListMainWindow2"},
    {"CPrintQueueMainWindow", "wxNewTreeListMainWindow2"},
    {"CRadioOptionslistMainWindow", "wxNewTreeListMainWindow2"},
    {"CStatusMessageMainWindow", "wxNewTreeListMainWindow2"},
    {"CVisionTestViewMainWindow", "CPrintHeadViewMainWindow"},
};

// Goes through the global class registry rather than through the headers, so a class passes only
// if its record was linked in and registered at start-up. The ASSERT lines end the whole test at
// the first record that fails them, so later records then go unchecked; the trace names the one
// that stopped it.
TEST(TreeListRegistration, EveryRecordNamesItsBaseAndMakesItsClass) {
  for (const Record& record : kRecords) {
    SCOPED_TRACE(record.name);
    const wxClassInfo* const info = wxClassInfo::FindClass(record.name);
    ASSERT_TRUE(info);
    // The base has to be registered under its own name as well, because IsKindOf below needs its
    // record and not just its name.
    const wxClassInfo* const base = wxClassInfo::FindClass(record.base);
    ASSERT_TRUE(base);
    // The registry hands out wide strings, so the narrow name from the table is widened first;
    // EXPECT_STREQ needs both sides in the same character type.
    EXPECT_STREQ(info->GetBaseClassName1(), wxString(record.base).wc_str());
    EXPECT_EQ(info->GetBaseClassName2(), nullptr);
    // A record is dynamic when it holds a function that makes the object. Without one CreateObject
    // returns null, so the test stops here instead of going on with nothing.
    ASSERT_TRUE(info->IsDynamic());
    // Two-step creation: the object exists, without a window until its Create.
    const std::unique_ptr<wxObject> made(info->CreateObject());
    ASSERT_TRUE(made);
    // GetClassInfo is virtual, so this compares the record the object itself reports with the one
    // found by name. A class that lacked its own override would report its base's record and fail
    // here.
    EXPECT_EQ(made->GetClassInfo(), info);
    EXPECT_TRUE(made->IsKindOf(base));
    const auto* const window = dynamic_cast<wxWindow*>(made.get());
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->GetHandle());
  }
}

// A class without its own record inherits GetClassInfo from the nearest base that has one, and so
// reports that base's name. The test pins this down for each such class, since code that asks for
// the class name at run time sees the base and not the class.
TEST(TreeListRegistration, ClassesWithoutARecordReportTheirBases) {
  uitest::TestFrame frame(wxSize(300, 200), wxPoint(20, 560));
  auto* const list = new CTreelistctrl(frame.Panel(), -1, wxDefaultPosition, wxSize(280, 180), wxTR_EDIT_LABELS);
  list->AddColumn(treelist::ColumnInfo("Name", 200, wxALIGN_LEFT, -1, true, true));
  const wxTreeItemId row = list->AppendItem(list->AddRoot("Root"), "Row");
  frame.Show();
  // The edit control exists only while a label is being edited, so an edit is opened to have one
  // to look at. It stays open until the last line of the test.
  list->GetMainWindow()->EditLabel(row, 0);
  ASSERT_TRUE(list->GetMainWindow()->GetEditControl());
  // A stack object with a parent window: it is declared after the frame and therefore destroyed
  // before it, and leaves its parent's list of children on the way. In the other order the frame
  // would delete an object it does not own.
  treelist::BusyWindow busy(frame.Panel(), -1);

  // The test calls no Create on these objects, because reading the class record needs only the
  // object.
  CTreelistctrl layer;
  CJobBrowserPopuplistctrl popup;
  CTreeListMainWindow layerRows;
  CExternalMedialistctrl external(nullptr);
  CMediaMapperlistctrl mapper(nullptr);
  CRadioOptionslistctrl radio;
  CCheckBoxOptionslistctrl check;
  CCheckBoxOptionslistMainWindow checkRows;
  // The name is the C++ class and must be absent from the registry; reported is the name the
  // object gives in its place.
  const struct {
    const char* name;
    const wxObject* object;
    const char* reported;
  } cases[] = {
      {"CTreelistctrl", &layer, "wxNewTreeListCtrl2"},
      {"CTreeListMainWindow", &layerRows, "wxNewTreeListMainWindow2"},
      {"CExternalMedialistctrl", &external, "wxNewTreeListCtrl2"},
      {"CMediaMapperlistctrl", &mapper, "wxNewTreeListCtrl2"},
      {"CRadioOptionslistctrl", &radio, "wxNewTreeListCtrl2"},
      {"CCheckBoxOptionslistctrl", &check, "wxNewTreeListCtrl2"},
      {"CCheckBoxOptionslistMainWindow", &checkRows, "wxNewTreeListMainWindow2"},
      {"wxTreeListBusyWindow", &busy, "wxPanel"},
      {"wxEditTextCtrl", list->GetMainWindow()->GetEditControl(), "wxTextCtrl"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(wxClassInfo::FindClass(c.name), nullptr) << c.name;
    // The call goes through the wxObject pointer, so the answer comes from the object's own type
    // and not from the type of the pointer.
    EXPECT_STREQ(c.object->GetClassInfo()->GetClassName(), wxString(c.reported).wc_str()) << c.name;
  }
  // The popup list is a program-layer list, yet its record names the plain control as its base.
  EXPECT_TRUE(dynamic_cast<CTreelistctrl*>(&popup));
  EXPECT_STREQ(popup.GetClassInfo()->GetBaseClassName1(), L"wxNewTreeListCtrl2");
  // Ends the open edit while the list and its frame still exist; both go at the closing brace.
  list->GetMainWindow()->GetEditControl()->Finish(true, treelist::EditTextCtrl::kStay);
}

TEST(TreeListRegistration, TheFamilysEventTypesAreDistinctAndTaken) {
  const wxEventType types[] = {wxEVT_TREELIST_ITEM_TOGGLED,    wxEVT_TREELIST_CELL_CLICKED,
                               wxEVT_TREELIST_ITEM_BUTTON_UP,  wxEVT_TREELIST_CHOICE_EDITED,
                               wxEVT_TREELIST_FILTER_CHANGED,  wxEVT_TREELIST_SCROLLED_TO_END,
                               wxEVT_TREELIST_SCROLLED};
  // Seeded with a few toolkit types, so a family type that shared a value with one of them would
  // fail in the same way as a clash inside the family.
  std::set<wxEventType> seen{wxEVT_TREE_SEL_CHANGED, wxEVT_TREE_ITEM_MENU, wxEVT_SIZE};
  for (const wxEventType type : types) {
    EXPECT_NE(type, wxEVT_NULL);
    // insert returns a pair whose second part is false when the value was already in the set,
    // which is how a duplicate shows.
    EXPECT_TRUE(seen.insert(type).second) << "type " << type << " taken twice";
  }
}

// A class's own table and the one it continues with.
template <class C>
struct TablePeek : C {
  // The table is a protected static member, so it can be named only from a derived class; no
  // TablePeek object is ever made. If C declares no table of its own, the name resolves to the one
  // inherited from its nearest base, which the last part of the table test relies on.
  static const wxEventTable* Own() { return &C::sm_eventTable; }
};

// The twenty types that EVT_MOUSE_EVENTS puts into a table, in the order the macro writes them.
// The order matters, because the tables are compared as sequences.
std::vector<wxEventType> Mouse() {
  return {wxEVT_LEFT_DOWN,   wxEVT_LEFT_UP,     wxEVT_LEFT_DCLICK,  wxEVT_MIDDLE_DOWN,  wxEVT_MIDDLE_UP,
          wxEVT_MIDDLE_DCLICK, wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP,    wxEVT_RIGHT_DCLICK, wxEVT_AUX1_DOWN,
          wxEVT_AUX1_UP,     wxEVT_AUX1_DCLICK, wxEVT_AUX2_DOWN,    wxEVT_AUX2_UP,      wxEVT_AUX2_DCLICK,
          wxEVT_MOTION,      wxEVT_LEAVE_WINDOW, wxEVT_ENTER_WINDOW, wxEVT_MOUSEWHEEL,  wxEVT_MAGNIFY};
}

// Concatenates the parts in the order given; an empty part adds nothing. For
// wxNewTreeListHeaderWindow2 the result has 2 + 20 + 1 = 23 types.
std::vector<wxEventType> Join(std::initializer_list<std::vector<wxEventType>> parts) {
  std::vector<wxEventType> joined;
  for (const auto& part : parts) joined.insert(joined.end(), part.begin(), part.end());
  return joined;
}

// What one class's event table should look like. The two pointers are addresses of static tables
// and are compared as addresses; entries leaves out the terminator that closes a table.
struct Table {
  const char* name;
  const wxEventTable* own;
  const wxEventTable* next;
  std::vector<wxEventType> entries;
};

// The expected tables are written out by hand, while the pointers are taken from the classes. An
// empty entry list still says something: that class has a table of its own which only passes on to
// the next one, unlike the classes checked later that share their base's table.
std::vector<Table> Tables() {
  const wxEventTable* const window = TablePeek<wxWindow>::Own();
  const wxEventTable* const control = TablePeek<wxNewTreeListCtrl2>::Own();
  const wxEventTable* const rows = TablePeek<wxNewTreeListMainWindow2>::Own();
  const wxEventTable* const layerHeader = TablePeek<CTreeListHeaderWindow>::Own();
  const wxEventTable* const filterCtrl = TablePeek<CTreeListFilterCtrl>::Own();
  const wxEventTable* const dblHdrCtrl = TablePeek<CTreeListDblHdrCtrl>::Own();
  // The eight types that EVT_SCROLLWIN expands to, in the macro's order.
  const std::vector<wxEventType> scrolling = {
      wxEVT_SCROLLWIN_TOP,      wxEVT_SCROLLWIN_BOTTOM,   wxEVT_SCROLLWIN_LINEUP,     wxEVT_SCROLLWIN_LINEDOWN,
      wxEVT_SCROLLWIN_PAGEUP,   wxEVT_SCROLLWIN_PAGEDOWN, wxEVT_SCROLLWIN_THUMBTRACK, wxEVT_SCROLLWIN_THUMBRELEASE};
  // Order within a table decides which handler is tried first. CTreeListHeaderWindow lists
  // wxEVT_RIGHT_UP on its own and again within the mouse group, so the separate entry has to stay
  // in front to get the event first.
  return {
      {"wxNewTreeListCtrl2", control, TablePeek<wxControl>::Own(), {wxEVT_SIZE}},
      {"wxNewTreeListHeaderWindow2", TablePeek<wxNewTreeListHeaderWindow2>::Own(), window,
       Join({{wxEVT_PAINT, wxEVT_ERASE_BACKGROUND}, Mouse(), {wxEVT_SET_FOCUS}})},
      {"wxNewTreeListMainWindow2", rows, TablePeek<wxScrolledWindow>::Own(),
       Join({{wxEVT_PAINT, wxEVT_ERASE_BACKGROUND},
             Mouse(),
             {wxEVT_CHAR, wxEVT_SET_FOCUS, wxEVT_KILL_FOCUS, wxEVT_IDLE},
             scrolling,
             {wxEVT_MOUSE_CAPTURE_LOST}})},
      {"wxTreeListBusyWindow", TablePeek<treelist::BusyWindow>::Own(), TablePeek<wxPanel>::Own(), {wxEVT_PAINT}},
      {"wxEditTextCtrl", TablePeek<treelist::EditTextCtrl>::Own(), TablePeek<wxTextCtrl>::Own(),
       {wxEVT_CHAR, wxEVT_KEY_UP, wxEVT_KILL_FOCUS}},
      {"CTreeListHeaderWindow", layerHeader, TablePeek<wxNewTreeListHeaderWindow2>::Own(),
       Join({{wxEVT_PAINT, wxEVT_RIGHT_UP, wxEVT_MENU, wxEVT_SIZE}, Mouse()})},
      {"CTreeListLowerHdrWindow", TablePeek<CTreeListLowerHdrWindow>::Own(), layerHeader, {wxEVT_PAINT}},
      {"CTreeListUpperHdrWindow", TablePeek<CTreeListUpperHdrWindow>::Own(), window, {wxEVT_PAINT}},
      {"CTreeListFilterWindow", TablePeek<CTreeListFilterWindow>::Own(), window,
       {wxEVT_PAINT, wxEVT_TEXT, wxEVT_COMBOBOX}},
      {"CTreeListFilterCtrl", filterCtrl, control, {wxEVT_SIZE}},
      {"CTreeListDblHdrCtrl", dblHdrCtrl, control, {wxEVT_SIZE}},
      {"CJoblistctrl", TablePeek<CJoblistctrl>::Own(), filterCtrl, {wxEVT_SIZE}},
      {"CMediaCtrl", TablePeek<CMediaCtrl>::Own(), control, {wxEVT_SIZE, wxEVT_TREE_SEL_CHANGING}},
      {"CPresetCtrl", TablePeek<CPresetCtrl>::Own(), control, {wxEVT_SIZE, wxEVT_TREE_SEL_CHANGING}},
      {"CRadioOptionslistctrl", TablePeek<CRadioOptionslistctrl>::Own(), control,
       {wxEVT_SIZE, wxEVT_TREE_SEL_CHANGING}},
      {"CCheckBoxOptionslistctrl", TablePeek<CCheckBoxOptionslistctrl>::Own(), control, {wxEVT_SIZE}},
      {"CCheckBoxOptionslistMainWindow", TablePeek<CCheckBoxOptionslistMainWindow>::Own(), rows, {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}},
      {"CChildJobPagesMainWindow", TablePeek<CChildJobPagesMainWindow>::Own(), rows, Mouse()},
      {"CExternalMedialistMainWindow", TablePeek<CExternalMedialistMainWindow>::Own(), rows, Mouse()},
      {"CRadioOptionslistMainWindow", TablePeek<CRadioOptionslistMainWindow>::Own(), rows, Mouse()},
      {"CMediaMapperlistMainWindow", TablePeek<CMediaMapperlistMainWindow>::Own(), rows, Mouse()},
      {"CPrintHeadViewMainWindow", TablePeek<CPrintHeadViewMainWindow>::Own(), rows, Mouse()},
      {"CStatusMessageMainWindow", TablePeek<CStatusMessageMainWindow>::Own(), rows, {wxEVT_LEFT_UP, wxEVT_MOTION}},
      {"CVisionTestViewMainWindow", TablePeek<CVisionTestViewMainWindow>::Own(),
       TablePeek<CPrintHeadViewMainWindow>::Own(), {wxEVT_LEFT_UP, wxEVT_MOTION}},
      {"CMediaCtrlMainWindow", TablePeek<CMediaCtrlMainWindow>::Own(), rows, {}},
      {"CPresetCtrlMainWindow", TablePeek<CPresetCtrlMainWindow>::Own(), rows, {}},
      {"CStatusMessageCtrl", TablePeek<CStatusMessageCtrl>::Own(), filterCtrl, {}},
      {"CTreeListPrintHeadView", TablePeek<CTreeListPrintHeadView>::Own(), dblHdrCtrl, {}},
      {"CTreeListVisionTestView", TablePeek<CTreeListVisionTestView>::Own(),
       TablePeek<CTreeListPrintHeadView>::Own(), {}},
      {"CTreeListPlainCtrl", TablePeek<CTreeListPlainCtrl>::Own(), control, {}},
      {"CTreeListFitCtrl", TablePeek<CTreeListFitCtrl>::Own(), control, {wxEVT_SIZE}},
      {"CTreeListTitleHeaderWindow", TablePeek<CTreeListTitleHeaderWindow>::Own(), layerHeader,
       {wxEVT_PAINT, wxEVT_LEFT_UP}},
      {"CTreeListCheckMainWindow", TablePeek<CTreeListCheckMainWindow>::Own(), rows, {wxEVT_LEFT_UP}},
  };
}

TEST(TreeListRegistration, EveryTableHoldsItsEntriesInOrderForAnyIdAndContinuesWithItsBase) {
  for (const Table& table : Tables()) {
    SCOPED_TRACE(table.name);
    // wxWidgets follows baseTable when a table's own entries leave an event unhandled. A wrong
    // link would skip the handlers of a class in between, or run those of the wrong one.
    EXPECT_EQ(table.own->baseTable, table.next);
    std::vector<wxEventType> entries;
    // A table ends with an entry whose function is null, and that entry is not collected.
    for (const wxEventTableEntry* entry = table.own->entries; entry->m_fn; ++entry) {
      entries.push_back(entry->m_eventType);
      // With wxID_ANY a handler runs whatever id the window or menu item has, so changing an id
      // cannot silence it.
      EXPECT_EQ(entry->m_id, wxID_ANY);
    }
    // Comparing whole vectors catches a missing, an extra and a moved entry alike.
    EXPECT_EQ(entries, table.entries);
  }
  // The classes that keep their base's table.
  const wxEventTable* const control = TablePeek<wxNewTreeListCtrl2>::Own();
  // These classes declare no table, so TablePeek finds the inherited one and the addresses are
  // equal. Giving one of them a table, even an empty one, fails here, and the class then belongs
  // in Tables().
  for (const wxEventTable* kept : {TablePeek<CTreelistctrl>::Own(), TablePeek<CPrintQueuelistctrl>::Own(),
                                   TablePeek<CJobBrowserPopuplistctrl>::Own(), TablePeek<CExternalMedialistctrl>::Own(),
                                   TablePeek<CMediaMapperlistctrl>::Own()})
    EXPECT_EQ(kept, control);
  const wxEventTable* const rows = TablePeek<wxNewTreeListMainWindow2>::Own();
  for (const wxEventTable* kept : {TablePeek<CTreeListMainWindow>::Own(), TablePeek<CPrintQueueMainWindow>::Own(),
                                   TablePeek<CJobListMainWindow>::Own(), TablePeek<CJobBrowserPopupMainWindow>::Own(),
                                   TablePeek<CChildJobsMainWindow>::Own()})
    EXPECT_EQ(kept, rows);
  EXPECT_EQ(TablePeek<CFilterTreeListHeaderWindow>::Own(), TablePeek<CTreeListHeaderWindow>::Own());
}

// The spare windows' tables work although nothing in the library makes these windows.
class CheckRowsList : public CTreelistctrl {
 public:
  // Supplies the check window as the list's rows. The parent passed in is ignored and the list
  // itself becomes the parent, which then owns the window.
  treelist::MainWindow* CreateMainWindow(wxWindow*, wxWindowID id, const wxPoint& position, const wxSize& size,
                                         long style, const wxValidator& validator, const wxString& name) override {
    return new CTreeListCheckMainWindow(this, id, position, size, style, validator, name);
  }
};

TEST(TreeListRegistration, TheSpareWindowsHandleWhatTheirTablesName) {
  uitest::TestFrame frame(wxSize(400, 300), wxPoint(340, 560));
  auto* const plain = new CTreeListPlainCtrl(frame.Panel(), -1, wxPoint(0, 0), wxSize(150, 100));
  plain->AddColumn("Only", 40);
  auto* const fit = new CTreeListFitCtrl(frame.Panel(), -1, wxPoint(160, 0), wxSize(200, 100));
  fit->AddColumn("Main", 40);
  // Made in two steps on purpose: a virtual call from a base class constructor would not reach the
  // override above, whereas Create runs on the finished object.
  auto* const checks = new CheckRowsList();
  checks->Create(frame.Panel(), -1, wxPoint(0, 120), wxSize(200, 100), wxTR_HIDE_ROOT | wxTR_NO_LINES);
  checks->AddColumn("State", 30);
  checks->AddColumn("Name", 120);
  // The text of column 0 holds the state, starting at "0"; the click below has to turn it into
  // "1".
  const wxTreeItemId row = checks->AppendItem(checks->AddRoot("Root"), "0");
  frame.Show();
  // The plain control lays out as its base; the fitting one stretches its main column.
  plain->SetSize(wxSize(160, 110));
  EXPECT_EQ(plain->GetMainWindow()->GetSize().x, plain->GetClientSize().x);
  // The column keeps the 40 it was added with, although the control became wider.
  EXPECT_EQ(plain->GetColumn(0).GetWidth(), 40);
  fit->SetSize(wxSize(220, 110));
  // The column takes the width of the rows' client area less 15: were that area 220 wide, the
  // column would be 205.
  EXPECT_EQ(fit->GetColumn(0).GetWidth(), fit->GetMainWindow()->GetClientSize().x - 15);

  listtest::ListEvents events(checks);
  // The cell boxes are read only after the rows have finished their pending layout; before that
  // they could describe an older state.
  uitest::PumpUntil([checks] { return !checks->GetMainWindow()->IsDirty(); });
  const auto box = checks->GetMainWindow()->CellBoxes(treelist::ItemOf(row))[0];
  // Eight pixels in from the top left corner of the first cell, measured from its box so that the
  // click does not depend on row height or indentation.
  uitest::Click(checks->GetMainWindow(), wxPoint(box.left + 8, box.top + 8));
  EXPECT_EQ(checks->GetItemText(row, 0), "1");
  ASSERT_EQ(events.Of(wxEVT_TREELIST_ITEM_TOGGLED).size(), 1u);
  // The event carries the new state, the same 1 that the cell now shows.
  EXPECT_EQ(events.Of(wxEVT_TREELIST_ITEM_TOGGLED)[0].integer, 1);

  // The titled header eats a release that the program layer's header reports as a column click.
  auto* const header = new CTreeListTitleHeaderWindow(frame.Panel(), -1, plain->GetMainWindow(), wxPoint(0, 230),
                                                      wxSize(150, 24));
  auto* const layerHeader = new CTreeListHeaderWindow(frame.Panel(), -1, plain->GetMainWindow(), wxPoint(160, 230),
                                                      wxSize(150, 24));
  int clicks = 0;
  // The column click is a command event, so it travels up from a header to its parent. Both
  // headers are children of the panel, and one handler there counts for the two of them.
  frame.Panel()->Bind(wxEVT_LIST_COL_CLICK, [&clicks](wxListEvent&) { ++clicks; });
  for (auto* const titles : {static_cast<CTreeListHeaderWindow*>(header), layerHeader}) {
    titles->AddColumn(treelist::ColumnInfo("Title", 100, wxALIGN_LEFT));
    // The release is handed straight to the window, with no real mouse involved. At x = 30 it
    // falls inside the single column, which is 100 wide.
    wxMouseEvent release(wxEVT_LEFT_UP);
    release.SetPosition(wxPoint(30, 10));
    // Both headers count the release as handled, so this result cannot tell them apart; only the
    // number of clicks can.
    EXPECT_TRUE(titles->ProcessWindowEvent(release));
  }
  EXPECT_EQ(clicks, 1);
  header->Refresh();
  uitest::PumpPaints(header);
  const wxImage image = uitest::Capture(header);
  // Takes the pixel at (2, 2) as the background and counts those that differ from it. The
  // rectangle lies within the 150 by 24 header, so one differing pixel means something was drawn
  // on it.
  EXPECT_GT(uitest::CountPixelsUnlike(image, wxRect(2, 2, 90, 20), layertest::PixelAt(image, 2, 2)), 0)
      << "the title is painted";
}

// Each record is passed on as "name:base", for example "CMediaCtrl:wxNewTreeListCtrl2". The
// expected output takes its count from the table, "found 31" as it stands, so a new record needs
// no change here.
TEST(TreeListRegistration, TheDriverLibraryLoadedByPathCarriesEveryRecord) {
  std::vector<std::string> records;
  for (const Record& record : kRecords) records.push_back(std::string(record.name) + ":" + record.base);
  const probetest::ProbeRun run = probetest::ProbeDriverLibrary(records);
  // The output is added to each message, since it is the only hint of what went wrong in the probe
  // run.
  ASSERT_TRUE(run.started) << run.output;
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.output, "found " + std::to_string(std::size(kRecords)) + "\n");
}

}  // namespace
