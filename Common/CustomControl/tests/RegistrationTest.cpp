// What the control library registers when it loads: class records with their parents and
// creation functions, distinct event types and the chains of the event tables; and the same
// records found in the driver library loaded by path from a program that links only the toolkit.
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <wx/dialog.h>
#include <wx/listctrl.h>

#include "ClassProbeSupport.h"
#include "CustomControl/BitmapPanel.h"
#include "CustomControl/CaptionBar.h"
#include "CustomControl/CaptionBarEvent.h"
#include "CustomControl/ChoiceEx.h"
#include "CustomControl/ColorPicker.h"
#include "CustomControl/DualRangeSlider.h"
#include "CustomControl/FoldPanelBar.h"
#include "CustomControl/FoldPanelItem.h"
#include "CustomControl/Grid.h"
#include "CustomControl/GridCells.h"
#include "CustomControl/IPCtrl.h"
#include "CustomControl/Labels.h"
#include "CustomControl/ListBook.h"
#include "CustomControl/ListCtrlEx.h"
#include "CustomControl/MultiButton.h"
#include "CustomControl/NToggleButton.h"
#include "CustomControl/SubPropertiesBrowserNotebook.h"
#include "CustomControl/TextCtrl2.h"
#include "CustomControl/TextCtrlWithNavigation.h"
#include "CustomControl/TransparentControls.h"
#include "CustomControl/VarnockTextCtrl.h"
#include "CustomControl/WaitDialog.h"
#include "SpinControl/SpinCtrlDbl.h"
#include "SpinControl/SpinCtrlDblFocus.h"

namespace {

struct Record {
  const char* name;
  const char* parent;
  // Tells whether the record carries a creation function. It is false only for CFoldPanelItem,
  // which can be looked up by name but not created by name.
  bool creatable;
};

// The class records of the control library, with the parent each names.
const Record kRecords[] = {
    {"CSpinButton", "wxControl", true},
    {"VarnockMultiButton", "wxWindow", true},
    {"VarnockTextValidator", "wxValidator", true},
    {"CListBook", "wxPanel", true},
    {"CListBookEvent", "wxNotifyEvent", true},
    {"CListView", "wxPanel", true},
    {"CListViewEvent", "wxNotifyEvent", true},
    {"wxSpinCtrlDbl", "wxControl", true},
    {"wxSpinCtrlDblFocus", "wxSpinCtrlDbl", true},
    {"CTransparentHyperlinkCtrl", "wxGenericStaticText", true},
    {"CTextCtrl2", "wxPanel", true},
    {"FBCaptionBarEvent", "wxCommandEvent", true},
    {"CFoldPanelBar", "wxScrolledWindow", true},
    {"CFoldPanelItem", "wxPanel", false},
    {"FPEvent", "wxNotifyEvent", true},
};

TEST(Registration, EveryRecordNamesItsParentAndCreator) {
  for (const Record& record : kRecords) {
    SCOPED_TRACE(record.name);
    const wxClassInfo* const info = wxClassInfo::FindClass(record.name);
    // A missing record ends the whole test here, because the checks below dereference the pointer;
    // the trace gives the name of the row that failed.
    ASSERT_TRUE(info);
    const wxClassInfo* const parent = wxClassInfo::FindClass(record.parent);
    ASSERT_TRUE(parent);
    EXPECT_STREQ(info->GetBaseClassName1(), wxString(record.parent).wc_str());
    // The name check above covers the direct parent only as text, while this one follows the
    // linked records, so it also needs the parent pointers to be resolved.
    EXPECT_TRUE(info->IsKindOf(parent));
    EXPECT_EQ(info->IsDynamic(), record.creatable);
    if (!record.creatable) {
      // Without a creation function the toolkit returns null instead of an object, and the
      // remaining checks have nothing to work on.
      EXPECT_EQ(info->CreateObject(), nullptr);
      continue;
    }
    const std::unique_ptr<wxObject> made(info->CreateObject());
    ASSERT_TRUE(made);
    // Compares record addresses. A class that had a record but did not override GetClassInfo would
    // report its parent's record and fail here.
    EXPECT_EQ(made->GetClassInfo(), info);
    EXPECT_TRUE(made->IsKindOf(parent));
  }
}

TEST(Registration, EventsMadeFromRecordsStartEmpty) {
  for (const char* name : {"CListBookEvent", "CListViewEvent"}) {
    SCOPED_TRACE(name);
    const std::unique_ptr<wxObject> made(wxCreateDynamicObject(name));
    // The records of both classes name wxNotifyEvent as parent, yet the selection getters come
    // from CListSelectionEvent. A dynamic_cast goes by the C++ type, not by the records, so it
    // reaches them. If creation fails, the null pointer passes through the cast and stops at the
    // assertion.
    const auto* const event = dynamic_cast<const CListSelectionEvent*>(made.get());
    ASSERT_TRUE(event);
    EXPECT_EQ(event->GetEventType(), wxEVT_NULL);
    EXPECT_EQ(event->GetId(), -1);
    EXPECT_EQ(event->GetSelection(), -1);
    EXPECT_EQ(event->GetOldSelection(), -1);
  }
  // These two are viewed only as wxEvent, so just the type and the id are checked.
  for (const char* name : {"FBCaptionBarEvent", "FPEvent"}) {
    SCOPED_TRACE(name);
    const std::unique_ptr<wxObject> made(wxCreateDynamicObject(name));
    const auto* const event = dynamic_cast<const wxEvent*>(made.get());
    ASSERT_TRUE(event);
    EXPECT_EQ(event->GetEventType(), wxEVT_NULL);
    EXPECT_EQ(event->GetId(), -1);
  }
}

TEST(Registration, EventTypesAreDistinctAndTaken) {
  const wxEventType types[] = {
      EVT_VARNOCK_COLOR_CHANGED,
      EVT_MULTIBUTTON_TOGGLE,
      EVT_MULTIBUTTON_DROPDOWN,
      EVT_MULTIBUTTON_ARROW,
      EVT_MULTIBUTTON_RESERVED,
      wxEVT_CLISTVIEW_SEL_CHANGING,
      wxEVT_CLISTVIEW_SEL_CHANGED,
      wxEVT_CLISTBOOK_PAGE_CHANGING,
      wxEVT_CLISTBOOK_PAGE_CHANGED,
      wxEVT_DUALRANGE_SLIDER_VALUE,
      wxEVT_SPINCTRLDBL_COMMIT,
      wxEVT_VARNOCKTEXT_CHANGED,
      wxEVT_TEXTNAV_VALUE_CHANGED,
      wxEVT_TEXTNAV_EDIT_DONE,
      EVT_GRID_CELL_TEXT_EDITED,
      EVT_LIST_ITEM_RECLICKED,
      EVT_CAPTIONBAR_FOLD,
      EVT_CAPTIONBAR_CHECKBOX,
      EVT_CAPTIONBAR_CONTEXT_MENU,
      EVT_CAPTIONBAR_SELECTION_CHANGING,
      EVT_CAPTIONBAR_SCROLL,
      EVT_CAPTIONBAR_SELECTION_CHANGED,
      EVT_FOLDPANELBAR_ALL_COLLAPSED,
      EVT_FOLDPANELBAR_ALL_EXPANDED,
      EVT_IPADDRESS_CHANGED,
      EVT_IPFIELD_CHANGED,
      EVT_IPCTRL_CHANGED,
      wxEVT_TAB_CHECKBOX_CLICKED,
  };
  // Seeded with four toolkit types, so a clash with one of those is caught as well as a clash
  // inside the list.
  std::set<wxEventType> seen{wxEVT_BUTTON, wxEVT_PAINT, wxEVT_NOTEBOOK_PAGE_CHANGED, wxEVT_CHECKBOX};
  for (const wxEventType type : types) {
    EXPECT_NE(type, wxEVT_NULL);
    // Inserting a value already in the set gives false in second. If two entries of the list
    // shared a value, the later one would fail here and its number would be printed.
    EXPECT_TRUE(seen.insert(type).second) << "type " << type << " taken twice";
  }
  // Every type taken so far, the toolkit's included, lies below the multi-button's fixed values.
  EXPECT_LT(wxNewEventType(), EVT_MULTIBUTTON_TOGGLE);
}

// The table each class's event table continues with.
template <class C>
struct TablePeek : C {
  // The table is a protected static member, so deriving from the class gives access to it; no
  // TablePeek object is ever made. For a class that declares no table of its own, the name
  // resolves to the inherited one.
  static const wxEventTable* Own() { return &C::sm_eventTable; }
  // The base table is where the toolkit goes on searching once the class's own entries give no
  // match.
  static const wxEventTable* Next() { return C::sm_eventTable.baseTable; }
};

TEST(Registration, EventTablesContinueWithTheNamedBase) {
  // The expected successor for the first group of rows. It need not match the parent in the class
  // record: CListBook's record names wxPanel, but its table must continue directly with the one of
  // wxWindow.
  const wxEventTable* const window = TablePeek<wxWindow>::Own();
  struct Chain {
    const char* name;
    const wxEventTable* next;
    const wxEventTable* expected;
  };
  // The later rows expect the table of a nearer base instead. For wxSpinCtrlDblFocus the search
  // goes to wxSpinCtrlDbl's table and, by that class's own row, from there to wxWindow's.
  const Chain chains[] = {
      {"CListBook", TablePeek<CListBook>::Next(), window},
      {"CListView", TablePeek<CListView>::Next(), window},
      {"wxSpinCtrlDbl", TablePeek<wxSpinCtrlDbl>::Next(), window},
      {"CTransparentHyperlinkCtrl", TablePeek<CTransparentHyperlinkCtrl>::Next(), window},
      {"CTransparentImageButton", TablePeek<CTransparentImageButton>::Next(), window},
      {"CTransparentPanel", TablePeek<CTransparentPanel>::Next(), window},
      {"CNToggleButton", TablePeek<CNToggleButton>::Next(), window},
      {"CTextCtrl2", TablePeek<CTextCtrl2>::Next(), window},
      {"CBitmapPanel", TablePeek<CBitmapPanel>::Next(), window},
      {"CIPCtrl", TablePeek<CIPCtrl>::Next(), window},
      {"CIPAddressCtrl", TablePeek<CIPAddressCtrl>::Next(), window},
      {"CLabel", TablePeek<CLabel>::Next(), window},
      {"FBCaptionBar", TablePeek<FBCaptionBar>::Next(), window},
      {"CFoldPanelBar", TablePeek<CFoldPanelBar>::Next(), window},
      {"CFoldPanelItem", TablePeek<CFoldPanelItem>::Next(), window},
      {"wxChoiceEx", TablePeek<wxChoiceEx>::Next(), window},
      {"EzGrid", TablePeek<EzGrid>::Next(), TablePeek<wxGrid>::Own()},
      {"wxListCtrlEx", TablePeek<wxListCtrlEx>::Next(), TablePeek<wxListCtrl>::Own()},
      {"CIPOctetCtrl", TablePeek<CIPOctetCtrl>::Next(), TablePeek<wxTextCtrl>::Own()},
      {"CIndefiniteMessageDlg", TablePeek<CIndefiniteMessageDlg>::Next(), TablePeek<wxDialogBase>::Own()},
      {"wxSpinCtrlDblFocus", TablePeek<wxSpinCtrlDblFocus>::Next(), TablePeek<wxSpinCtrlDbl>::Own()},
      {"SubPropertiesBrowserNotebook", TablePeek<SubPropertiesBrowserNotebook>::Next(),
       TablePeek<CNOwnerDrawNotebook>::Own()},
      {"VarnockTextCtrl", TablePeek<VarnockTextCtrl>::Next(), TablePeek<wxTextCtrl>::Own()},
      {"wxTextCtrlWithNavigation", TablePeek<wxTextCtrlWithNavigation>::Next(), TablePeek<wxTextCtrl>::Own()},
  };
  // Compares addresses, so a different table with equal contents would not pass; the class name
  // identifies the failing row.
  for (const Chain& chain : chains) EXPECT_EQ(chain.next, chain.expected) << chain.name;
}

TEST(Registration, DriverLibraryLoadedByPathCarriesEveryRecord) {
  std::vector<std::string> records;
  // Each request has the form name:parent, for example CSpinButton:wxControl, built from the same
  // table the in-process test uses.
  for (const Record& record : kRecords) records.push_back(std::string(record.name) + ":" + record.parent);
  const probetest::ProbeRun run = probetest::ProbeDriverLibrary(records);
  // Stops here when the probe did not start, since its status and output would then say nothing
  // about the records.
  ASSERT_TRUE(run.started) << run.output;
  EXPECT_EQ(run.status, 0) << run.output;
  // The whole output must match, so one extra line fails the test. The count follows the table:
  // its 15 rows make the expected text "found 15" and a newline, and a new row is probed without
  // further edits here.
  EXPECT_EQ(run.output, "found " + std::to_string(std::size(kRecords)) + "\n");
}

}  // namespace
