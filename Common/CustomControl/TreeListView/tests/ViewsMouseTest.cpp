// The list views' own mouse entries hand every event they do not end to the rows' handling,
// which runs once: a click reports one button release.
#include <gtest/gtest.h>

#include "JobViewsSupport.h"
#include "TreeListView/CExternalMedialistctrl.h"
#include "TreeListView/CMediaMapperlistctrl.h"
#include "TreeListView/CTreeListPrintHeadView.h"
#include "TreeListView/JobLists.h"
#include "TreeListView/OptionLists.h"

namespace {

using namespace ADVCTRLSNEW;

// Builds a list with a single row on top of the given rows class, clicks that row and returns how
// many button releases the control reported. It also checks that the click selected the row.
template <class Rows>
int ReleasesReportedByAClick() {
  uitest::TestFrame frame(wxSize(260, 160), wxPoint(700, 600));
  auto* const list = new viewtest::RowsCtrl<Rows>();
  list->Create(frame.Panel(), 1900, wxDefaultPosition, wxSize(240, 140), wxTR_HIDE_ROOT | wxTR_NO_LINES);
  list->AddColumn(treelist::ColumnInfo("Name", 200, wxALIGN_LEFT));
  const wxTreeItemId row = list->AppendItem(list->AddRoot("Root"), "Row");
  frame.Show();
  // The row's position is read for the click below, so the pending layout has to be finished
  // first.
  uitest::PumpUntil([list] { return !list->GetMainWindow()->IsDirty(); });
  int releases = 0;
  list->Bind(wxEVT_TREELIST_ITEM_BUTTON_UP, [&releases](wxTreeEvent&) { ++releases; });
  uitest::Click(list->GetMainWindow(), wxPoint(150, treelist::ItemOf(row)->GetY() + 5));
  EXPECT_EQ(list->GetSelection(), row);
  return releases;
}

// A count of 0 would mean that a view kept the release to itself, and 2 that it was passed on and
// handled again. A new view with mouse handling of its own needs a line here.
TEST(ListViewMouse, AClickReachesTheRowsHandlingOnce) {
  EXPECT_EQ(ReleasesReportedByAClick<CPrintHeadViewMainWindow>(), 1);
  EXPECT_EQ(ReleasesReportedByAClick<CVisionTestViewMainWindow>(), 1);
  EXPECT_EQ(ReleasesReportedByAClick<CChildJobPagesMainWindow>(), 1);
  EXPECT_EQ(ReleasesReportedByAClick<CExternalMedialistMainWindow>(), 1);
  EXPECT_EQ(ReleasesReportedByAClick<CRadioOptionslistMainWindow>(), 1);
  EXPECT_EQ(ReleasesReportedByAClick<CMediaMapperlistMainWindow>(), 1);
}

}  // namespace
