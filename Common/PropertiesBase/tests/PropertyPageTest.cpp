// The page: panel order, registration, loading by visibility and fold state, the caption's
// check box, the workspace layout and the fold bar's context menu.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/checkbox.h>

#include "CustomControl/CaptionBar.h"
#include "CustomControl/ListBook.h"
#include "PropertiesBase/PropertyEvents.h"
#include "PropertyFrameworkFixture.h"

namespace framework_test {
namespace {

using Page = FrameworkFixture;

// The section is a child of the fold panel item, and the caption bar belongs to that item, so the
// way to it goes through the parent.
FBCaptionBar* CaptionOf(const CFoldPanel& section) { return section.GetParent()->GetCaptionBar(); }

// Pumps after the click, so that posted events have had their turn before the caller looks at the
// result.
void DoubleClickCaption(const CFoldPanel& section) {
  uitest::SendMouse(CaptionOf(section), wxEVT_LEFT_DCLICK, wxPoint(60, 10));
  uitest::Pump();
}

// SetValue raises no event in wxWidgets, so the click a user would cause is built by hand and
// handed to the box. The ASSERT leaves this helper only; the calling test goes on.
void ClickCaptionCheckBox(const CFoldPanel& section, bool checked) {
  auto* const box = wxDynamicCast(CaptionOf(section)->FindWindow(kCaptionCheckBoxId), wxCheckBox);
  ASSERT_NE(box, nullptr);
  box->SetValue(checked);
  wxCommandEvent click(wxEVT_CHECKBOX, kCaptionCheckBoxId);
  click.SetInt(checked ? 1 : 0);
  click.SetEventObject(box);
  box->GetEventHandler()->ProcessEvent(click);
  uitest::Pump();
}

// Sends the menu command straight to the fold bar's handler, so no popup menu has to be opened.
void ContextMenuCommand(TestPage* page, int id) {
  wxCommandEvent command(wxEVT_MENU, id);
  page->GetFoldPanelBar()->GetEventHandler()->ProcessEvent(command);
  uitest::Pump();
}

// Take empties the call log as it returns it; the bare Take after the load drops the load's own
// calls, so each later comparison covers just the step before it.
TEST_F(Page, PanelsAreAskedInSectionIdOrderAndTheFirstRefusalStops) {
  SetDefaultLayout();
  Open();
  Load();
  TestPage* const page = m_manager->LayoutPage();
  Take();
  EXPECT_TRUE(page->ValidatePanels());
  EXPECT_EQ(Take(), (std::vector<std::string>{"tiling:ValidateInput", "layout:ValidateInput"}))
      << "section 1 before section 3, though added after it";
  // The refusal comes from the first panel in order, so a "layout:CanApply" in the log would mean
  // that the page went on asking.
  m_manager->Panel("tiling")->answers.canApply = false;
  EXPECT_FALSE(page->CanApplyPanels());
  EXPECT_EQ(Take(), std::vector<std::string>{"tiling:CanApply"});
  EXPECT_EQ(CaptionOf(page->Section(3))->GetCaptionText(), "LAYOUT OPTIONS") << "captions are translated keys";
}

// Builds a page of its own with two rows for section id 5. Both get a fold panel in the bar, but
// page-wide calls reach only the first.
TEST_F(Page, ASecondPanelForASectionIdIsPlacedButNotKept) {
  uitest::TestFrame frame;
  CallLog log;
  TestPage page(frame.Panel(), kLayoutPage, "kLayout",
                {{5, "kFirst", false, 2001, "first"}, {5, "kSecond", false, 2002, "second"}}, log);
  page.CreateCtrls();
  EXPECT_EQ(page.GetFoldPanelBar()->GetCount(), 2u);
  EXPECT_EQ(page.Panel("second")->GetParent(), page.GetFoldPanelBar()->GetFoldPanel(1).GetParent());
  // The two calls would leave four log entries if the second panel were kept; the expected log has
  // one per call, both from "first".
  page.CanApplyPanels();
  page.SetModel(nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"first:CanApply", "first:SetModel null"}));
  EXPECT_FALSE(page.UpdatePanelVisibility()) << "without a model";
}

// For a page behind another tab the load hands over model and ticket and asks whether the section
// applies, but UpdateProperties has to wait. Choosing tab 1 then makes up for it, without a second
// SetTicket.
TEST_F(Page, AHiddenPageLoadsNothingUntilItsTabIsChosen) {
  SetDefaultLayout();
  Open();
  Load();
  EXPECT_EQ(Take("colour"),
            (std::vector<std::string>{"colour:SetModel", "colour:RelayoutPanel", "colour:SetTicket 2/1",
                                      "colour:IsApplicable"}));
  m_manager->SelectPage(1);
  uitest::Pump();
  EXPECT_EQ(Take("colour"), (std::vector<std::string>{"colour:UnlockPanel", "colour:RefreshFoldPanelState",
                                                      "colour:UpdateProperties", "colour:IsApplicable"}));
}

// Each panel row gives the panel, its visibility and its fold state, so the layout panel starts
// visible but collapsed while the other two are open.
TEST_F(Page, FoldingLoadsWithTheCurrentTicketAndStoresTheStateOnTheServer) {
  SetLayout({{kLayoutPage, 1}, {kColourPage, 1}}, {{kLayoutPanel, 1, 0}, {kTilingPanel, 1, 1}, {kColourPanel, 1, 1}});
  SetText(TT_WORKFLOW, kWorkflow, kEditedKey, "Proof");
  Open();
  Load();
  TestPage* const page = m_manager->LayoutPage();
  const std::vector<std::string> load = Take("layout");
  EXPECT_EQ(std::count(load.begin(), load.end(), "layout:UpdateProperties"), 0) << "a collapsed section loads nothing";

  // Opening hands the ticket over again before the panel loads, so a section that was folded
  // during the load still reads the current one. The field then shows "Proof", the text put on the
  // server before the page was opened.
  DoubleClickCaption(page->Section(3));
  EXPECT_TRUE(page->Section(3).GetParent()->IsExpanded());
  EXPECT_EQ(Take("layout"),
            (std::vector<std::string>{"layout:SetTicket 2/1", "layout:UnlockPanel", "layout:UpdateProperties"}));
  EXPECT_EQ(m_manager->Panel("layout")->Field()->GetValue(), "Proof");
  EXPECT_EQ(Expanded(), (std::vector<double>{1, 1, 1})) << "workspace/subgroup/expanded on the server";

  // Folding calls nothing on the panel; only the stored state changes, the first value going from
  // 1 back to 0.
  DoubleClickCaption(page->Section(3));
  EXPECT_TRUE(Take("layout").empty());
  EXPECT_EQ(Expanded(), (std::vector<double>{0, 1, 1}));
}

// Covers both directions: a click on the caption's box drives the panel, and the panel's
// notifications drive the box.
TEST_F(Page, TheCaptionCheckBoxUnlocksActivatesAndLoads) {
  SetDefaultLayout();
  Open();
  Load();
  TestPage* const page = m_manager->LayoutPage();
  RecordingPanel* const tiling = m_manager->Panel("tiling");
  // Locked first, so that the IsPanelLocked check after the click proves the unlocking had an
  // effect.
  tiling->LockPanel();
  Take();
  ClickCaptionCheckBox(page->Section(1), true);
  EXPECT_EQ(Take(), (std::vector<std::string>{"tiling:UnlockPanel", "tiling:SetActive on", "tiling:UpdateProperties"}));
  EXPECT_FALSE(tiling->IsPanelLocked());
  // Clearing the box still unlocks the panel, but it loads no properties.
  ClickCaptionCheckBox(page->Section(1), false);
  EXPECT_EQ(Take(), (std::vector<std::string>{"tiling:UnlockPanel", "tiling:SetActive off"}));

  // The panel sets its caption's box through the page.
  tiling->NotifyFoldPanelChecked(true);
  EXPECT_TRUE(page->Section(1).GetParent()->IsCheckBoxChecked());
  tiling->NotifyFoldPanelEnabled(false);
  auto* const box = CaptionOf(page->Section(1))->FindWindow(kCaptionCheckBoxId);
  EXPECT_FALSE(box->IsThisEnabled());
  page->RefreshPanels();
  EXPECT_TRUE(box->IsThisEnabled()) << "a refresh enables the box again";
  // The relayout is posted, not run at once. Only the panel's own queue is processed here, without
  // a Pump, and the bar is then checked while its layout is still pending.
  tiling->PostRelayout();
  static_cast<wxEvtHandler*>(tiling)->ProcessPendingEvents();
  EXPECT_TRUE(page->GetFoldPanelBar()->IsLayoutPending());
}

// Pages and panels are hidden separately: here the colour page is off although its panel is on,
// and the tiling panel is off although its page is on.
TEST_F(Page, TheLayoutHidesSectionsAndTabs) {
  SetLayout({{kLayoutPage, 1}, {kColourPage, 0}}, {{kLayoutPanel, 1, 1}, {kTilingPanel, 0, 1}, {kColourPanel, 1, 1}});
  Open();
  Load();
  TestPage* const page = m_manager->LayoutPage();
  CListView* const tabs = m_manager->GetListBook()->GetListView();
  EXPECT_TRUE(SectionShown(page, 3));
  EXPECT_FALSE(SectionShown(page, 1)) << "subgroup 2104 is hidden for the user";
  EXPECT_FALSE(SectionShown(page, 9)) << "no such section";
  EXPECT_TRUE(tabs->IsItemVisible(0));
  EXPECT_FALSE(tabs->IsItemVisible(1)) << "group 1554 is hidden for the user";
  const std::vector<std::string> calls = Take("tiling");
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "tiling:IsApplicable"), 0) << "a hidden section is not asked";

  // A visible tab none of whose sections applies is hidden after the load; it stays hidden,
  // whatever its sections say, while its group is.
  m_manager->Panel("layout")->answers.applicable = false;
  // The layout already hides tiling, so the refusal of the layout section leaves the first page
  // with nothing to show. The second tab's panel is visible in its own row, yet the hidden group
  // decides.
  Load();
  EXPECT_FALSE(tabs->IsItemVisible(0));
  EXPECT_FALSE(tabs->IsItemVisible(1));
}

// The third stored value belongs to the colour panel on the other page, so it stays 1 when this
// page is collapsed: 1, 1, 1 becomes 0, 0, 1.
TEST_F(Page, CollapseAllAndExpandAllStoreTheStateOfThePagesPanels) {
  SetDefaultLayout();
  Open();
  Load();
  TestPage* const page = m_manager->LayoutPage();
  ContextMenuCommand(page, kFoldBarCollapseAllId);
  EXPECT_EQ(Expanded(), (std::vector<double>{0, 0, 1}));
  // Drops the calls of the collapse, so the single UpdateProperties counted below belongs to the
  // expansion.
  Take();
  ContextMenuCommand(page, kFoldBarExpandAllId);
  EXPECT_EQ(Expanded(), (std::vector<double>{1, 1, 1}));
  const std::vector<std::string> calls = Take();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "layout:UpdateProperties"), 1) << "and the panels refresh";
}

// Open(false) leaves the page without a model. The server's records are cleared after the load, so
// the count of writes covers the two menu commands alone.
TEST_F(Page, WithoutAModelTheContextMenuStoresNothingButExpandAllStillRefreshes) {
  SetDefaultLayout();
  Open(false);
  Load();
  TestPage* const page = m_manager->LayoutPage();
  m_Sim.Server().clearRecords();
  ContextMenuCommand(page, kFoldBarCollapseAllId);
  Take();
  ContextMenuCommand(page, kFoldBarExpandAllId);
  EXPECT_EQ(WritesTo(TT_USER, kOwnTicket), 0u);
  const std::vector<std::string> calls = Take();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "tiling:UpdateProperties"), 1);
  EXPECT_FALSE(page->UpdatePanelVisibility());
}

}  // namespace
}  // namespace framework_test
