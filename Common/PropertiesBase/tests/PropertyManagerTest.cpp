// The manager: the bar's buttons, the save and revert sequences against the server, Ctrl+S,
// a panel's save request, tab changes, and how the whole inspector looks.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/accel.h>
#include <wx/image.h>

#include "Adapter/SaveAdapter.h"
#include "CustomControl/CaptionBar.h"
#include "CustomControl/ListBook.h"
#include "PropertiesBase/PropertyEvents.h"
#include "PropertyFrameworkFixture.h"

namespace framework_test {
namespace {

using Manager = FrameworkFixture;

// Searches the manager's descendants by window id and gives null when there is none.
wxWindow* Button(CPropertyManager* manager, int id) { return manager->FindWindow(id); }

// Pumps after the click so that events queued by the handlers are done before the test looks at
// the results.
void Click(CPropertyManager* manager, int id) {
  uitest::SendButtonClick(Button(manager, id));
  uitest::Pump();
}

// Needs the full entry, such as "manager:Save", and ignores position; tests that care about order
// compare the whole vector.
bool Has(const std::vector<std::string>& calls, const std::string& call) {
  return std::find(calls.begin(), calls.end(), call) != calls.end();
}

TEST_F(Manager, SaveAndCancelFollowIsModified) {
  SetDefaultLayout();
  Open();
  Load();
  // Runs the update handlers at once and down through the children, instead of waiting for idle
  // time. It is repeated after the edit because the enabled state changes only when those handlers
  // run.
  m_manager->UpdateWindowUI(wxUPDATE_UI_RECURSE);
  EXPECT_FALSE(Button(m_manager, kPropertyManagerSaveId)->IsEnabled());
  EXPECT_FALSE(Button(m_manager, kPropertyManagerCancelId)->IsEnabled());
  m_manager->Panel("layout")->Edit("Poster proof");
  m_manager->UpdateWindowUI(wxUPDATE_UI_RECURSE);
  EXPECT_TRUE(Button(m_manager, kPropertyManagerSaveId)->IsEnabled());
  EXPECT_TRUE(Button(m_manager, kPropertyManagerCancelId)->IsEnabled());

  // The base answers true: both stay enabled.
  BasePropertyAdapter().DiscardAllChanges();
  // A plain manager without the TestManager override. The pending edit was discarded just before,
  // so it cannot be the reason the buttons are enabled.
  auto* const base = new CPropertyManager(m_frame->Panel());
  base->UpdateWindowUI(wxUPDATE_UI_RECURSE);
  EXPECT_TRUE(Button(base, kPropertyManagerSaveId)->IsEnabled());
  EXPECT_TRUE(Button(base, kPropertyManagerCancelId)->IsEnabled());
}

TEST_F(Manager, SaveCommitsThePendingChange) {
  SetDefaultLayout();
  Open();
  Load();
  m_manager->Panel("layout")->Edit("Poster proof");
  // Throws away the calls made by opening and loading, so the comparison below holds the click's
  // calls alone.
  Take();
  Click(m_manager, kPropertyManagerSaveId);
  // Two full rounds: each panel on both pages is asked CanApply before the first ValidateInput,
  // and Save follows when all have agreed. On page 1 tiling comes before layout, although layout
  // was added first.
  EXPECT_EQ(Take(), (std::vector<std::string>{"tiling:CanApply", "layout:CanApply", "colour:CanApply",
                                              "tiling:ValidateInput", "layout:ValidateInput",
                                              "colour:ValidateInput", "manager:Save"}));
  // Committed to the server, which the adapters read.
  EXPECT_FALSE(m_manager->IsModified());
  EXPECT_EQ(ServerValue(TT_WORKFLOW, kWorkflow, kEditedKey), "'Poster proof'");
  // Loading again makes the field show what the adapter now reads, rather than the text Edit put
  // there.
  Load();
  EXPECT_EQ(m_manager->Panel("layout")->Field()->GetValue(), "Poster proof");
}

TEST_F(Manager, ARefusalOrAFailedValidationSavesNothing) {
  SetDefaultLayout();
  Open();
  Load();
  m_manager->Panel("layout")->Edit("Poster proof");

  m_manager->Panel("tiling")->answers.canApply = false;
  Take();
  Click(m_manager, kPropertyManagerSaveId);
  // The first refusal ends the round: layout and colour are not asked, nothing is validated and
  // Save is not reached.
  EXPECT_EQ(Take(), std::vector<std::string>{"tiling:CanApply"});
  // The request starts at a panel on page 2, yet tiling on page 1 is still asked first: it covers
  // the whole manager and not just the sender's page.
  EXPECT_FALSE(RequestApplySave(m_manager->Panel("colour")));
  EXPECT_EQ(Take(), std::vector<std::string>{"tiling:CanApply"}) << "a refusing panel stops the request as well";

  m_manager->Panel("tiling")->answers.canApply = true;
  // Now all panels agree to apply and one fails validation. Page 1 is the selected page, so this
  // also shows that validation reaches a page that is not in front.
  m_manager->Panel("colour")->answers.valid = false;
  Click(m_manager, kPropertyManagerSaveId);
  const std::vector<std::string> calls = Take();
  EXPECT_TRUE(Has(calls, "colour:ValidateInput"));
  EXPECT_FALSE(Has(calls, "manager:Save")) << "page 2 failed its validation";
  EXPECT_FALSE(RequestApplySave(m_manager->Panel("layout")));
  // A failed save keeps the edit pending, so the user can correct the input and try again.
  EXPECT_TRUE(m_manager->IsModified());
  EXPECT_NE(ServerValue(TT_WORKFLOW, kWorkflow, kEditedKey), "'Poster proof'");

  m_manager->Panel("colour")->answers.valid = true;
  EXPECT_TRUE(RequestApplySave(m_manager->Panel("layout"))) << "the manager's answer";
  EXPECT_TRUE(Has(Take(), "manager:Save"));
  // With no panel to start from there is no manager to ask, and the answer is false.
  EXPECT_FALSE(RequestApplySave(nullptr));
}

// A save that leaves changes unsaved (the server does not answer) is no save: the manager
// answers false and stays modified until a save gets through.
TEST_F(Manager, ASaveThatLeavesChangesUnsavedAnswersFalse) {
  SetDefaultLayout();
  Open();
  Load();
  m_manager->Panel("layout")->Edit("Poster proof");
  // Stopped after the edit, so the change is already pending on the client when the save tries to
  // send it.
  Server().stop();
  EXPECT_FALSE(RequestApplySave(m_manager->Panel("layout")));
  // The save was attempted; the false answer comes from the changes left over and not from a
  // refusing panel.
  EXPECT_TRUE(Has(Take(), "manager:Save"));
  EXPECT_TRUE(m_manager->IsModified());
  StartServerAgain();
  // Checked before the second request, to show that restarting the server does not by itself
  // deliver the change.
  EXPECT_NE(ServerValue(TT_WORKFLOW, kWorkflow, kEditedKey), "'Poster proof'");
  // No new Edit is needed: the pending change outlived the failed attempt and this request commits
  // it.
  EXPECT_TRUE(RequestApplySave(m_manager->Panel("layout")));
  EXPECT_EQ(ServerValue(TT_WORKFLOW, kWorkflow, kEditedKey), "'Poster proof'");
  EXPECT_FALSE(m_manager->IsModified());
}

TEST_F(Manager, CancelDropsTheChangeAndReloadsEveryPage) {
  SetDefaultLayout();
  // Stored before Open, so the later reload has a known server value to return to.
  SetText(TT_WORKFLOW, kWorkflow, kEditedKey, "Proof");
  Open();
  Load();
  RecordingPanel* const layout = m_manager->Panel("layout");
  layout->Edit("Poster proof");
  Take();
  // This is the trace log, separate from the panel calls that Take empties; both are cleared so
  // that they cover the click alone.
  m_Log.Clear();
  Click(m_manager, kPropertyManagerCancelId);
  const std::vector<std::string> calls = Take();
  for (const char* scope : {"CPropertyManager::OnCancelClicked", "CPropertyManager::Discard",
                            "CPropertyManager::InitializePages"})
    EXPECT_TRUE(m_Log.Has(scope, 5)) << "the scope trace of " << scope;
  ASSERT_FALSE(calls.empty());
  // Revert has to come before the tickets are set again, or the panels would reload the text that
  // is about to be dropped.
  EXPECT_EQ(calls.front(), "manager:Revert");
  // In "2/1" the 2 is the workflow ticket type and the 1 the workflow's id. The colour entry shows
  // that the page not in front gets its ticket again too.
  for (const char* call : {"layout:SetTicket 2/1", "tiling:SetTicket 2/1", "colour:SetTicket 2/1",
                           "layout:UpdateProperties"})
    EXPECT_TRUE(Has(calls, call)) << call;
  EXPECT_EQ(layout->Field()->GetValue(), "Proof") << "the server's value again";
  EXPECT_FALSE(m_manager->IsModified());
  EXPECT_NE(ServerValue(TT_WORKFLOW, kWorkflow, kEditedKey), "'Poster proof'") << "nothing was committed";
}

TEST_F(Manager, CtrlSIsTheSaveButtonsClick) {
  SetDefaultLayout();
  Open();
  Load();
  m_manager->Panel("layout")->Edit("Poster proof");
  wxKeyEvent key(wxEVT_KEY_DOWN);
  key.m_keyCode = 'S';
  key.SetControlDown(true);
  // Asks the table directly which command Ctrl+S stands for, so the test depends on neither
  // keyboard focus nor native key handling.
  const int command = m_manager->GetAcceleratorTable()->GetCommand(key);
  ASSERT_EQ(command, kPropertyManagerSaveId);
  int clicks = 0;
  // Handlers bound later run earlier, so this counter sees the click before the manager does.
  // Without Skip the event would end here and nothing would be saved.
  Button(m_manager, kPropertyManagerSaveId)->Bind(wxEVT_BUTTON, [&](wxCommandEvent& e) {
    ++clicks;
    e.Skip();
  });
  Take();
  wxCommandEvent menu(wxEVT_MENU, command);  // what the toolkit makes of the accelerator
  m_manager->GetEventHandler()->ProcessEvent(menu);
  // Exactly one click: the menu command is turned into the button's own event, and neither lost
  // nor sent twice.
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(Has(Take(), "manager:Save"));
  EXPECT_FALSE(m_manager->IsModified());
}

TEST_F(Manager, APageChangeRefreshesThatPageAndAnIndexAtTheCountDoesNothing) {
  SetDefaultLayout();
  Open();
  Load();
  CListBook* const book = m_manager->GetListBook();
  Take();
  // With two pages the valid indexes are 0 and 1, so 2 is the first past the end and -1 lies
  // before the start. Both must leave the log empty.
  for (int index : {2, -1}) {
    CListBookEvent beyond(wxEVT_CLISTBOOK_PAGE_CHANGED, book->GetId(), index, 0);
    beyond.SetEventObject(book);
    book->GetEventHandler()->ProcessEvent(beyond);
    EXPECT_TRUE(Take().empty()) << index;
  }
  CListBookEvent second(wxEVT_CLISTBOOK_PAGE_CHANGED, book->GetId(), 1, 0);
  second.SetEventObject(book);
  book->GetEventHandler()->ProcessEvent(second);
  // The layout page's panels are absent: only the page named by the event is refreshed. The panel
  // is unlocked before its properties are updated.
  EXPECT_EQ(Take(), (std::vector<std::string>{"colour:UnlockPanel", "colour:RefreshFoldPanelState",
                                              "colour:UpdateProperties", "colour:IsApplicable"}));
}

TEST_F(Manager, TheWorkspaceSettingsEventShowsTheTabsWhoseSectionsApply) {
  SetDefaultLayout();
  Open();
  Load();
  CListView* const tabs = m_manager->GetListBook()->GetListView();
  const auto post = [this] {
    wxPropertyManagerApplyWorkspaceSettingsEvent again(wxEVT_PROPERTY_MANAGER_APPLY_WORKSPACE_SETTINGS);
    // Queues a copy of the event, so the local one may go out of scope; the handler runs in the
    // Pump that follows.
    m_manager->GetEventHandler()->AddPendingEvent(again);
    uitest::Pump();
  };
  // Colour is the sole panel on page 2, so its answer alone decides whether that tab has a section
  // to show. Tab 0 must stay, and the second post shows that hiding is reversible.
  m_manager->Panel("colour")->answers.applicable = false;
  post();
  EXPECT_FALSE(tabs->IsItemVisible(1));
  EXPECT_TRUE(tabs->IsItemVisible(0));
  m_manager->Panel("colour")->answers.applicable = true;
  post();
  EXPECT_TRUE(tabs->IsItemVisible(1));
}

TEST_F(Manager, ThePanelsHearUnitChangesUnderTheCommonServicesName) {
  // The panels' name for the unit event is the common services' own type, not a second one.
  EXPECT_EQ(static_cast<wxEventType>(wxEVT_UNIT_CHANGED), static_cast<wxEventType>(EVT_MEASUREMENT_UNIT_CHANGED));
  for (wxEventType type : {static_cast<wxEventType>(wxEVT_REFRESH_LISTS),
                           static_cast<wxEventType>(wxEVT_CLOSE_DIALOG_REQUEST),
                           static_cast<wxEventType>(wxEVT_PROPERTIES_PANEL_CHANGE_DONE)})
    EXPECT_NE(type, static_cast<wxEventType>(EVT_MEASUREMENT_UNIT_CHANGED));
}

TEST_F(Manager, PropertyManagerScreenshot) {
  SetDefaultLayout();
  Translate("kLayoutOptions", "LAYOUT OPTIONS");
  Open();
  Load();
  m_manager->Panel("layout")->Edit("Poster proof");
  // Brings the buttons up to date with the pending edit, so the picture shows them enabled.
  m_manager->UpdateWindowUI(wxUPDATE_UI_RECURSE);
  TestPage* const page = m_manager->LayoutPage();
  ASSERT_TRUE(uitest::PumpPaints(m_manager, 2));
  const std::string path = uitest::SaveCapture(m_manager, "PropertyManagerScreenshot");
  const wxImage image = uitest::Capture(m_manager);

  // The caption's flat colour left of its text, the selected tab's highlight, the separator.
  FBCaptionBar* const caption = page->Section(3).GetParent()->GetCaptionBar();
  // The capture covers the manager, so screen positions are converted to its client coordinates
  // before pixels are picked.
  const wxPoint captionAt = m_manager->ScreenToClient(caption->GetScreenPosition());
  // A strip 3 pixels wide that keeps off the border and the text: for a caption 24 high it covers
  // rows 2 to 19.
  const wxRect captionLeft(captionAt.x + 2, captionAt.y + 2, 3, caption->GetSize().y - 6);
  EXPECT_EQ(uitest::CountPixelsUnlike(image, captionLeft, wxColour(243, 243, 244)), 0) << path;
  wxRect tab;
  m_manager->GetListBook()->GetItemRect(0, tab);
  const wxPoint tabsAt = m_manager->ScreenToClient(m_manager->GetListBook()->GetListView()->GetScreenPosition());
  // The tab's rectangle is relative to the list view, hence the added offset. A 4 by 4 patch just
  // inside the corner avoids both the edge and the tab's image.
  EXPECT_EQ(uitest::CountPixelsUnlike(image, wxRect(tabsAt.x + tab.x + 2, tabsAt.y + tab.y + 2, 4, 4),
                                      wxColour(108, 173, 239)),
            0)
      << path;
  // Nothing is cut: every control lies inside the manager, the buttons inside their bar.
  for (wxWindow* window : {static_cast<wxWindow*>(caption), Button(m_manager, kPropertyManagerSaveId),
                           Button(m_manager, kPropertyManagerCancelId),
                           static_cast<wxWindow*>(m_manager->Panel("layout")->Field())}) {
    const wxRect r(m_manager->ScreenToClient(window->GetScreenPosition()), window->GetSize());
    EXPECT_TRUE(wxRect(m_manager->GetClientSize()).Contains(r)) << window->GetLabel().utf8_string();
    // Lying inside the manager is not enough: a control narrower than its best size could still
    // cut off its own label.
    EXPECT_GE(r.width, window->GetBestSize().x) << window->GetLabel().utf8_string();
  }
}

}  // namespace
}  // namespace framework_test
