// The complete workflow-preset inspector over a seeded workflow: its six tabs with every section
// in order, one edit on each tab saved to the server or dropped by Cancel, and a capture of each
// tab.
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "Adapter/PropertyAdapter.h"
#include "Adapter/SaveAdapter.h"
#include "Adapter/ToUpperLocaleAware.h"
#include "Color/QorvikColorAdjustmentProperties.h"
#include "Color/QorvikColorManagementProperties.h"
#include "Color/QorvikSpotColorProperties.h"
#include "CustomControl/CaptionBar.h"
#include "CustomControl/FoldPanelItem.h"
#include "CustomControl/ListBook.h"
#include "DeliveredEnglish.h"
#include "Dialogs/InfoPopup.h"
#include "File/QorvikFileJobMergeProperties.h"
#include "File/QorvikInputGeneralProperties.h"
#include "File/QorvikInputPSPDFProperties.h"
#include "File/QorvikRIPResolutionPanel.h"
#include "File/WorkflowBasicInformationProperties.h"
#include "FilePageFixture.h"
#include "HelperClass/UnitConverter.h"
#include "Finishing/FinishingMarksProperties.h"
#include "Finishing/GrommetMarksProperties.h"
#include "Layout/LayoutPropertiesPanel.h"
#include "Layout/LayoutPropertiesView.h"
#include "Layout/PageLayoutTab_5_0.h"
#include "Layout/QorvikLayoutFooterProperty.h"
#include "Layout/QorvikNestingProperties.h"
#include "Layout/QorvikTilingProperties.h"
#include "Layout/StepAndRepeatProperties.h"
#include "Localization/TranslationDictionary.h"
#include "Localization/VarnockXmlDocument.h"
#include "Login/LoginApp.h"
#include "Output/MediaPresetMapperProperties.h"
#include "Output/QorvikOutputPrintSettings5_0.h"
#include "Output/QorvikOutputPrintsettingsProperties.h"
#include "PageControls.h"
#include "PropertiesBase/PropertyManager.h"
#include "PropertiesBase/PropertyPage.h"
#include "PropertiesBase/SubPropertiesPanelBase.h"
#include "PropertyPages/WorkspacePresetsPropertyManager.h"
#include "RealInput.h"
#include "ServerControl.h"
#include "ShippedTextsOnly.h"
#include "SpinControl/SpinCtrlDbl.h"
#include "Verify/QorvikQualityControlStripProperties.h"
#include "Verify/QorvikQualityVerifierProperties.h"
#include "WindowManager.h"

namespace file_page_test {
namespace {

// The values are also positions: ShowTab passes them to SelectPage and uses them as index into the
// manager's pages, so the order here must match the order of the tabs.
enum Tab : int { kFileTab, kLayoutTab, kFinishingTab, kColourTab, kPrinterTab, kVerifyTab };

// One edit on each tab: the section whose caption box is ticked (or, on the Printer tab, the
// print-settings box clicked) and the workflow key it writes.
struct Edit {
  Tab tab;
  // The panel's fold panel id, not its position: job merge has id 5 but stands fourth on its tab.
  // MakeEdit does not read it for the Printer tab.
  int section;
  const char* key;
};
// The save and cancel tests loop over this table, so a new row joins them without further code.
// Its key must start at 0 and become non-zero through the one click, because 0 is what these tests
// take for "not edited".
const Edit kEdits[] = {
    {kFileTab, 5, "Workflow/VDP/Enabled"},          {kLayoutTab, 2, "Workflow/AutomaticNesting"},
    {kFinishingTab, 1, "Edit/GrommetMark/PrintState"}, {kColourTab, 0, "ColorAdjustment/Active"},
    {kPrinterTab, 0, "Workflow/Processing/StopOnCrop"}, {kVerifyTab, 1, "Workflow/Verify/Active"},
};

class WorkflowManager : public FilePageFixture {
 protected:
  void SetUp() override {
    FilePageFixture::SetUp();
    // Every edit switches something on; nothing the edits touch asks first.
    for (const Edit& edit : kEdits) SetInt(TT_WORKFLOW, kWorkflow, edit.key, 0);
    SetInt(TT_WORKFLOW, kWorkflow, "Workflow/Tiling/Active", 0);
    SetInt(TT_WORKFLOW, kWorkflow, "Workflow/StepRepeat/Active", 0);
    SetInt(TT_WORKFLOW, kWorkflow, "ContourCutting/PrintState", 0);
    // Texts that differ from their keys make a raw key on the screen stand out: "File" becomes
    // "Input", and the tab title is then expected as "INPUT".
    for (const auto& [key, text] : std::vector<std::pair<std::string, std::string>>{
             {"File", "Input"},
             {"Layout", "Arrangement"},
             {"Finishing", "Finish"},
             {"Color", "Colour"},
             {"Printer", "Output device"},
             {"Verify", "Checks"},
             {"kLayoutOptions", "Layout options"},
             {"kNestingJob", "Nesting"},
             {"kStepAndRepeatTabTitle", "Step and repeat"},
             {"kMenuTiling", "Tiling"},
             {"kJobTicket_Heading", "Job ticket"},
             {"kMarksTabTitle", "Marks"},
             {"Grommet", "Grommets"},
             {"kColorAdjustment", "Colour adjustment"},
             {"kColorManagement", "Colour management"},
             {"kSpotColors", "Spot colours"},
             {"Print Settings", "Print settings"},
             {"Media Associated", "Media presets"},
             {"k_Client_ControlStrips", "Control strips"},
             {"k_Client_QorvikVerifyControlStrip1", "Verify strip 1"},
             {"k_Client_QorvikVerifyControlStrip2", "Verify strip 2"}})
      Translate(key, text);
  }
  void TearDown() override {
    // Pending changes live outside the adapter objects, which are mere temporaries here, so edits
    // a test leaves unsaved have to be dropped explicitly or they could reach the next test.
    BasePropertyAdapter().DiscardAllChanges();
    // The manager is a child window of the frame's panel and is destroyed with it, so the pointer
    // is cleared and not deleted.
    m_manager = nullptr;
    FilePageFixture::TearDown();
  }

  void OpenManager(wxSize frameSize = wxSize(720, 980)) {
    if (!m_Model) StartModel();
    m_frame = std::make_unique<uitest::TestFrame>(frameSize, wxPoint(0, 0));
    m_manager = new CWorkspacePresetsPropertyManager(m_frame->Panel());
    auto* const sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_manager, 1, wxEXPAND);
    m_frame->Panel()->SetSizer(sizer);
    // Controls first, then the model, then the ticket: the pages and their panels have to exist
    // before the workflow's values are loaded into them.
    m_manager->CreateCtrls();
    m_frame->Show();
    m_manager->SetModel(m_Model.get());
    m_manager->LoadTicket(TT_WORKFLOW, kWorkflow);
    m_frame->Frame()->Layout();
    uitest::Pump();
  }
  // Laying out and pumping after the switch gives the page its final geometry before a caller
  // looks for controls or clicks at screen positions. The page is returned from the same index
  // that was selected.
  CPropertyPage* ShowTab(Tab tab) {
    m_manager->SelectPage(tab);
    m_frame->Frame()->Layout();
    uitest::Pump();
    return m_manager->GetPages().at(tab);
  }

  // Takes the position on the page, not the section's id; IndexOf turns an id into a position.
  static FBCaptionBar* CaptionOf(CPropertyPage* page, size_t index) {
    return page->GetFoldPanelBar()->GetFoldPanel(index).GetParent()->GetCaptionBar();
  }
  // The caption's check box; null where the caption shows none.
  static wxCheckBox* CaptionBox(CPropertyPage* page, size_t index) {
    FBCaptionBar* const caption = CaptionOf(page, index);
    wxCheckBox* const box = caption ? wxDynamicCast(caption->FindWindow(kCaptionCheckBoxId), wxCheckBox) : nullptr;
    // A box that exists but is hidden counts as none, so the section table can compare its flag
    // with what the user sees.
    return box && box->IsShown() ? box : nullptr;
  }
  // The panel a section holds: the first properties panel among its windows.
  static SubPropertiesPanelBase* PanelIn(wxWindow* window) {
    // Depth first, each child being tested before its own children. A panel nested inside another
    // panel is therefore not the one reported; the outer one is. Null when the window holds none.
    for (wxWindow* child : window->GetChildren()) {
      if (auto* const panel = dynamic_cast<SubPropertiesPanelBase*>(child)) return panel;
      if (auto* const inner = PanelIn(child)) return inner;
    }
    return nullptr;
  }
  static SubPropertiesPanelBase* PanelOf(CPropertyPage* page, size_t index) {
    return PanelIn(page->GetFoldPanelBar()->GetFoldPanel(index).GetParent());
  }
  // The position of the section on its page.
  static size_t IndexOf(CPropertyPage* page, int section) {
    // Searches by id because ids are neither contiguous nor sorted: on the Finishing tab the marks
    // (id 3) stand at 0 and the grommets (id 1) at 1. An id that is not found records a failure
    // and yields 0, so the caller carries on with the first section.
    for (size_t i = 0; i < page->GetFoldPanelBar()->GetCount(); ++i)
      if (const auto* panel = PanelOf(page, i); panel && panel->GetFoldPanelId() == section) return i;
    ADD_FAILURE() << "no section " << section;
    return 0;
  }
  // As the user would tick the section's caption box.
  static void TickCaption(CPropertyPage* page, int section) {
    wxCheckBox* const box = CaptionBox(page, IndexOf(page, section));
    // A failed ASSERT leaves this helper and not the test that called it; the test is marked as
    // failed but goes on with its next line.
    ASSERT_NE(box, nullptr);
    // SetValue changes the box without raising an event, so the click event is built by hand. It
    // carries 1 because handlers read the checked state from the event, and the box as its source.
    box->SetValue(true);
    wxCommandEvent click(wxEVT_CHECKBOX, kCaptionCheckBoxId);
    click.SetInt(1);
    click.SetEventObject(box);
    box->GetEventHandler()->ProcessEvent(click);
    uitest::Pump();
  }
  void MakeEdit(const Edit& edit) {
    CPropertyPage* const page = ShowTab(edit.tab);
    // The print settings have no caption box, so that tab's edit is a click on a box inside the
    // panel's form, the one that writes the key in the table's Printer row.
    if (edit.tab != kPrinterTab) return TickCaption(page, edit.section);
    auto* const settings = dynamic_cast<QorvikOutputPrintsettingsProperties*>(PanelOf(page, 0));
    ASSERT_NE(settings, nullptr);
    page_test::Click(settings->GetForm()->m_printBeyondPrintableArea);
  }
  void ClickButton(int id) {
    // Button states follow update events that normally arrive in idle time. Sending them now makes
    // the enabled check below see the state after the latest edit and not the one before it.
    m_manager->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    wxWindow* const button = m_manager->FindWindow(id);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->IsEnabled());
    // A command event travels from the button up through its parents, so a handler bound on a
    // containing window is reached too.
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
    uitest::Pump();
  }
  double ServerValue(const char* key) {
    const std::vector<double> values = ServerNumbers(TT_WORKFLOW, kWorkflow, key);
    // Reads the server's own ticket, past the pending changes. No value, or more than one, gives
    // -12345, so a missing key cannot pass for the 0 of an edit not yet saved.
    return values.size() == 1 ? values.front() : -12345;
  }

  CWorkspacePresetsPropertyManager* m_manager = nullptr;
};

template <class Panel>
std::function<bool(SubPropertiesPanelBase*)> Is() {
  // Accepts the class and those derived from it, and is false for a null panel. The std::function
  // return type lets rows for different panel classes share one table.
  return [](SubPropertiesPanelBase* panel) { return dynamic_cast<Panel*>(panel) != nullptr; };
}

TEST_F(WorkflowManager, SixTabsFromFileToVerifyWithTheFirstSelected) {
  OpenManager();
  const auto& pages = m_manager->GetPages();
  // Asserted rather than expected: the loop below indexes the six rows by page number and would
  // run past them if there were more pages.
  ASSERT_EQ(pages.size(), 6u);
  struct Row {
    const char* name;
    const char* title;
    int id;
  };
  // The titles are the dictionary's texts in upper case, so "Layout" is expected as "ARRANGEMENT".
  // The names and the ids, 1551 to 1556, do not depend on the language.
  const Row rows[] = {{"CWorkSpacePresetFilePage", "INPUT", 1551},
                      {"CWorkSpacePresetLayoutPage", "ARRANGEMENT", 1552},
                      {"CWorkSpacePresetFinishingPage", "FINISH", 1553},
                      {"CWorkSpacePresetColourPage", "COLOUR", 1554},
                      {"CWorkSpacePresetPrinter_MediaPage", "OUTPUT DEVICE", 1555},
                      {"CWorkSpacePresetVerifyPage", "CHECKS", 1556}};
  for (size_t i = 0; i < pages.size(); ++i) {
    SCOPED_TRACE(rows[i].name);
    EXPECT_EQ(pages[i]->GetName(), rows[i].name);
    EXPECT_EQ(pages[i]->GetTitle(), rows[i].title);
    EXPECT_EQ(pages[i]->GetPageId(), rows[i].id);
    EXPECT_EQ(pages[i]->GetParent(), m_manager->GetBook());
  }
  EXPECT_EQ(m_manager->GetListBook()->GetSelection(), 0);
  EXPECT_TRUE(pages[0]->IsShown());
}

TEST_F(WorkflowManager, EveryTabHoldsItsSectionsInOrder) {
  OpenManager();
  struct Section {
    int id;
    const char* caption;
    bool box;
    std::function<bool(SubPropertiesPanelBase*)> is;
  };
  // One inner list per tab, in the order of Tab, with the sections in the order they stand on the
  // page. The ids may jump or fall, as in 2 to 5 on the first tab and 3 to 1 on the third; it is
  // the row's place that checks the order.
  const std::vector<std::vector<Section>> tabs = {
      {{0, "kBasicInformation", false, Is<WorkflowBasicInformationProperties>()},
       {1, "kJobDetection", false, Is<QorvikInputGeneralProperties>()},
       {2, "k_Client_PsEpsPdf", false, Is<QorvikInputPSPDFProperties>()},
       {5, "k_Client_JobMerge", true, Is<QorvikFileJobMergeProperties>()},
       {6, "kfullRipResolution", false, Is<CQorvikRIPResolutionPanel>()}},
      {{1, "kLayoutOptions", false, Is<CQorvikLayoutPropertiesPanel>()},
       {2, "kNestingJob", true, Is<QorvikNestingProperties>()},
       {3, "kStepAndRepeatTabTitle", true, Is<QorvikStepAndRepeatProperties>()},
       {6, "kMenuTiling", true, Is<QorvikTilingProperties>()},
       {7, "kJobTicket_Heading", true, Is<QorvikLayoutFooterProperty>()}},
      {{3, "kMarksTabTitle", true, Is<CQorvikFinishingMarksProperties>()},
       {1, "Grommet", true, Is<QorvikFinishingGrommetMarksProperties>()}},
      {{0, "kColorAdjustment", true, Is<QorvikColorAdjustmentProperties>()},
       {1, "kColorManagement", true, Is<QorvikColorManagementProperties>()},
       {2, "kSpotColors", false, Is<QorvikSpotColorProperties>()}},
      {{0, "Print Settings", false, Is<QorvikOutputPrintsettingsProperties>()},
       {1, "Media Associated", false, Is<CMediaPresetMapperProperties>()}},
      {{0, "k_Client_ControlStrips", false, Is<QorvikQualityControlStripProperties>()},
       {1, "k_Client_QorvikVerifyControlStrip1", true, Is<QorvikQualityVerifierProperties>()},
       {2, "k_Client_QorvikVerifyControlStrip2", true, Is<QorvikQualityVerifierProperties>()}}};
  const auto& pages = m_manager->GetPages();
  ASSERT_EQ(pages.size(), tabs.size());
  for (size_t tab = 0; tab < tabs.size(); ++tab) {
    CPropertyPage* const page = pages[tab];
    SCOPED_TRACE(page->GetName().ToStdString());
    // The counts must agree before the sections are read by index, and an extra section fails here
    // even if the expected ones are all in place.
    ASSERT_EQ(page->GetFoldPanelBar()->GetCount(), tabs[tab].size());
    for (size_t i = 0; i < tabs[tab].size(); ++i) {
      const Section& want = tabs[tab][i];
      SCOPED_TRACE(want.caption);
      SubPropertiesPanelBase* const panel = PanelOf(page, i);
      ASSERT_NE(panel, nullptr);
      EXPECT_TRUE(want.is(panel));
      EXPECT_EQ(panel->GetFoldPanelId(), want.id);
      // The table holds keys, so the expected caption is looked up and upper-cased here:
      // "kNestingJob" gives "Nesting" and then "NESTING".
      EXPECT_EQ(CaptionOf(page, i)->GetCaptionText(), ToUpperLocaleAware(TranslateKey(want.caption)));
      EXPECT_EQ(CaptionBox(page, i) != nullptr, want.box);
    }
  }
  // The two verifications are one class, each on its own strip.
  CPropertyPage* const verify = pages[kVerifyTab];
  EXPECT_NE(PanelOf(verify, 1), PanelOf(verify, 2));
}

TEST_F(WorkflowManager, SaveSendsOneEditOfEveryTabToTheServer) {
  // Would answer a dialog with Cancel, and counts the dialogs it answers. The count of 0 checked
  // further down shows that the edits raised no question.
  uitest::ModalAnswer noQuestion(kPopupCancel);
  OpenManager();
  for (const Edit& edit : kEdits) {
    SCOPED_TRACE(edit.key);
    MakeEdit(edit);
    // The adapter sees the pending change while the server still holds 0; together the two checks
    // show that the edit exists in the client alone.
    ASSERT_NE(BasePropertyAdapter().GetIntValue(TT_WORKFLOW, kWorkflow, edit.key, 0), 0) << "the edit is pending";
    EXPECT_EQ(ServerValue(edit.key), 0) << "not on the server before Save";
  }
  EXPECT_EQ(noQuestion.Count(), 0);

  ClickButton(kPropertyManagerSaveId);
  EXPECT_FALSE(CSaveAdapter(TT_WORKFLOW, kWorkflow).HasChanges());
  for (const Edit& edit : kEdits) {
    SCOPED_TRACE(edit.key);
    // The client's list of changes is already empty at this point, but the values may reach the
    // server a little later, so the test waits for each one.
    EXPECT_TRUE(WaitUntil([&] { return ServerValue(edit.key) != 0; })) << "on the server";
    // What the pages read now is the server's, not an older copy of the ticket.
    EXPECT_EQ(BasePropertyAdapter().GetIntValue(TT_WORKFLOW, kWorkflow, edit.key, -1), ServerValue(edit.key));
  }
  // The loop above accepts any non-zero value; these two lines pin down the exact one for keys
  // where the number matters.
  EXPECT_EQ(ServerValue("Workflow/Verify/Active"), 1) << "strip 1 only";
  EXPECT_EQ(ServerValue("ColorAdjustment/Active"), 1);
}

// Save while the server does not answer: every edit stays, the user is told, Save and Cancel
// stay enabled; once the server answers again the next Save writes them, read back from the
// server's own ticket.
TEST_F(WorkflowManager, SaveWithTheServerStoppedKeepsTheEditsAndSaysSo) {
  // The message is compared word for word further down, so the delivered English has to be loaded
  // before the manager is built.
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  OpenManager();
  for (const Edit& edit : kEdits) MakeEdit(edit);
  std::vector<std::string> messages;
  // Runs for each modal dialog shown while it is in scope. The cast to a reference throws if the
  // dialog is not an info popup, so another kind of dialog cannot slip by as a message.
  const uitest::ModalAnswer answer([&](wxDialog& shown) {
    messages.push_back(dynamic_cast<CInfoPopup&>(shown).GetMessage()->GetLabel().utf8_string());
    return kPopupOk;
  });
  // Stopped after the edits, because opening the manager and loading its tabs need a running
  // server.
  Server().stop();
  ClickButton(kPropertyManagerSaveId);
  // Comparing the whole list checks the number of messages as well as the wording: a second popup
  // would fail here.
  EXPECT_EQ(messages, std::vector<std::string>{"The changes could not be saved on the server. They are kept: save "
                                               "them again when the server answers."});
  m_manager->UpdateWindowUI(wxUPDATE_UI_RECURSE);
  EXPECT_TRUE(m_manager->FindWindow(kPropertyManagerSaveId)->IsEnabled());
  EXPECT_TRUE(m_manager->FindWindow(kPropertyManagerCancelId)->IsEnabled());
  std::vector<std::string> edited;
  for (const Edit& edit : kEdits) {
    const int value = BasePropertyAdapter().GetIntValue(TT_WORKFLOW, kWorkflow, edit.key, 0);
    EXPECT_NE(value, 0) << edit.key << " kept";
    // Kept in the form ServerKey reports, a type name and a value, so a pending 1 becomes "double
    // 1". The values are noted now because the second Save empties the pending changes.
    edited.push_back("double " + std::to_string(value));
  }

  StartServerAgain();
  // Shows that the failed Save left nothing behind: the restarted server still has the zeros from
  // SetUp, so what is read after the next Save was written by that Save.
  for (const Edit& edit : kEdits) EXPECT_EQ(ServerKey(Server(), TT_WORKFLOW, kWorkflow, edit.key), "double 0") << edit.key;
  ClickButton(kPropertyManagerSaveId);
  EXPECT_EQ(messages.size(), 1u) << "no second message";
  for (size_t i = 0; i < std::size(kEdits); ++i)
    EXPECT_EQ(ServerKey(Server(), TT_WORKFLOW, kWorkflow, kEdits[i].key), edited[i]) << kEdits[i].key;
  EXPECT_FALSE(m_manager->IsModified());
}

// The server answers again but no longer takes the login in use: Save says so and offers the
// login dialog; the edits stay and go with the first Save that the server takes.
TEST_F(WorkflowManager, SaveAfterTheServerRefusedTheLoginSaysSoAndOffersTheLogin) {
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  OpenManager();
  const Edit& edit = kEdits[0];
  MakeEdit(edit);
  std::vector<std::string> messages;
  const uitest::ModalAnswer answer([&](wxDialog& shown) {
    messages.push_back(dynamic_cast<CInfoPopup&>(shown).GetMessage()->GetLabel().utf8_string());
    return kPopupOk;
  });
  int offered = 0;
  // The prompt below captures a local variable by reference but is stored in a singleton. The
  // destructor removes it on every way out of the test, including an early return from an ASSERT,
  // and runs before the captured counter is gone because it is declared after it.
  struct PromptGone {
    ~PromptGone() { CLoginApp::GetInstance()->SetLoginPrompt(nullptr); }
  } promptGone;
  CLoginApp::GetInstance()->SetLoginPrompt([&] {
    ++offered;
    return false;
  });
  int loggedIn = -1;  // the user ticket of the login in use
  // Finds the ticket by the user name the client logs in with. The id stays -1 when no user
  // matches, which the assertion below catches before anything is locked.
  for (const int id : Server().ticketIds(TT_USER))
    if (ServerKey(Server(), TT_USER, id, "User/Name") == std::string("string ") + gatekin::test::kUser) loggedIn = id;
  ASSERT_NE(loggedIn, -1);
  // The user is locked while the server is down, so the lock is already in place when the client
  // reaches the server again and the login is refused at that moment.
  Server().stop();
  SetInt(TT_USER, loggedIn, "User/Locked", 1);
  StartServerAgain();
  ClickButton(kPropertyManagerSaveId);
  EXPECT_EQ(messages, std::vector<std::string>{"The server answers again but refused the login in use. The changes "
                                               "are kept: log in again, then save them again."});
  EXPECT_EQ(offered, 1) << "the login dialog offered once the message is read";
  EXPECT_EQ(ServerValue(edit.key), 0);
  EXPECT_TRUE(m_manager->IsModified());

  // Unlocking is all that happens between the two Saves: the test does not log in again, so the
  // second Save has to get through with the same login.
  SetInt(TT_USER, loggedIn, "User/Locked", 0);
  ClickButton(kPropertyManagerSaveId);
  EXPECT_EQ(messages.size(), 1u) << "no second message";
  EXPECT_NE(ServerValue(edit.key), 0) << "written after the login in use is taken again";
  EXPECT_FALSE(m_manager->IsModified());
}

TEST_F(WorkflowManager, CancelDropsTheEditsOfEveryTab) {
  uitest::ModalAnswer noQuestion(kPopupCancel);
  OpenManager();
  for (const Edit& edit : kEdits) MakeEdit(edit);
  ASSERT_TRUE(CSaveAdapter(TT_WORKFLOW, kWorkflow).HasChanges());

  ClickButton(kPropertyManagerCancelId);
  EXPECT_FALSE(CSaveAdapter(TT_WORKFLOW, kWorkflow).HasChanges());
  for (const Edit& edit : kEdits) {
    SCOPED_TRACE(edit.key);
    // The default of -1 keeps a missing key apart from the stored 0, so the check passes when the
    // workflow's own value is read again, not when the key is gone.
    EXPECT_EQ(BasePropertyAdapter().GetIntValue(TT_WORKFLOW, kWorkflow, edit.key, -1), 0);
    EXPECT_EQ(ServerValue(edit.key), 0);
    // The Printer tab's edit is not a caption box, so there is none to look at; its value has been
    // checked just above.
    if (edit.tab == kPrinterTab) continue;
    // The pages show the workflow as stored again.
    CPropertyPage* const page = ShowTab(edit.tab);
    EXPECT_FALSE(CaptionBox(page, IndexOf(page, edit.section))->GetValue());
  }
  EXPECT_EQ(noQuestion.Count(), 0);
}

TEST_F(WorkflowManager, EveryTabScreenshot) {
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  OpenManager();
  // Indexed by Tab, so the names must keep the order of the enum; they become part of the capture
  // files' names.
  const char* const names[] = {"file", "layout", "finishing", "colour", "printer", "verify"};
  for (const Tab tab : {kFileTab, kLayoutTab, kFinishingTab, kColourTab, kPrinterTab, kVerifyTab}) {
    CFoldPanelBar* const bar = ShowTab(tab)->GetFoldPanelBar();
    m_manager->RefreshPanelLayouts();
    m_frame->Frame()->Layout();
    // A capture per screenful, down to the last section's end.
    int unitX = 1, unitY = 1;
    // A direction that does not scroll reports 0 pixels per unit, which is why the division
    // further down is guarded.
    bar->GetScrollPixelsPerUnit(&unitX, &unitY);
    const int screenful = bar->GetClientSize().GetHeight();
    for (size_t i = 0; i < bar->GetCount(); ++i) {
      SubPropertiesPanelBase* const panel = PanelOf(m_manager->GetPages()[tab], i);
      EXPECT_LE(panel->GetBestSize().GetWidth(), bar->GetClientSize().GetWidth())
          << names[tab] << " section " << panel->GetFoldPanelId() << " is wider than the page";
    }
    const int total = bar->GetVirtualSize().GetHeight();
    // Each step is 40 pixels short of a screenful, so neighbouring captures overlap. With 800
    // visible of 1500 pixels the tops are 0 and 760: 800 is short of the end, 1560 is past it, so
    // two captures are made. The bar must be more than 40 pixels high for the loop to move on.
    for (int top = 0, part = 1;; top += screenful - 40, ++part) {
      // Scroll counts in scroll units, not pixels: at 10 pixels per unit a top of 760 is unit 76.
      // A remainder is cut off, so the view may start slightly above the wanted top.
      bar->Scroll(0, unitY > 0 ? top / unitY : 0);
      uitest::PumpPaints(m_frame->Frame(), 2);
      const std::string name = std::string("workflow_manager_") + names[tab] + "_" + std::to_string(part);
      EXPECT_FALSE(uitest::SaveCapture(m_frame->Frame(), name).empty());
      if (top + screenful >= total) break;
    }
  }
}

// With nothing but the shipped texts, in a page of 620 pixels: no section pushes the page wider
// than it is, so the caption switches stand inside it.
TEST_F(WorkflowManager, ColourCaptionSwitchesStandInsideThePage) {
  // Has to be in force before the manager is built, since the width of the captions and labels
  // depends on the texts.
  const ShippedTextsOnly shipped;
  ASSERT_TRUE(shipped.Loaded());
  OpenManager(wxSize(620, 980));
  CPropertyPage* const page = ShowTab(kColourTab);
  m_manager->RefreshPanelLayouts();
  m_frame->Frame()->Layout();
  uitest::PumpPaints(m_frame->Frame(), 2);
  EXPECT_FALSE(uitest::SaveCapture(m_frame->Frame(), "workflow_manager_colour_shipped_texts").empty());
  CFoldPanelBar* const bar = page->GetFoldPanelBar();
  const int visible = bar->GetClientSize().GetWidth();
  // The two sections of this tab that have a caption box; the spot colours, section 2, show none.
  for (const int section : {0, 1}) {
    wxCheckBox* const box = CaptionBox(page, IndexOf(page, section));
    ASSERT_NE(box, nullptr) << section;
    // The box sits deeper in the window tree, so its own position would be relative to its parent.
    // Going through screen coordinates gives its place in the bar's visible area. The right edge
    // is the last pixel covered: left 590 and width 20 give 609.
    const wxRect shown(bar->ScreenToClient(box->GetScreenPosition()), box->GetSize());
    EXPECT_GE(shown.GetLeft(), 0) << section;
    EXPECT_LE(shown.GetRight(), visible) << "section " << section << "'s switch is out of sight";
  }
  for (size_t i = 0; i < bar->GetCount(); ++i)
    EXPECT_LE(PanelOf(page, i)->GetBestSize().GetWidth(), visible) << "section " << i;
  // The spot colours, whose channel row wraps rather than push the page wider.
  int unitX = 1, unitY = 1;
  bar->GetScrollPixelsPerUnit(&unitX, &unitY);
  // The scroll offset that brings the end of the content to the lower edge: 1400 pixels of content
  // in a bar of 900 give 500, which is unit 50 at 10 pixels per unit.
  const int bottom = bar->GetVirtualSize().GetHeight() - bar->GetClientSize().GetHeight();
  bar->Scroll(0, unitY > 0 ? bottom / unitY : 0);
  uitest::PumpPaints(m_frame->Frame(), 2);
  EXPECT_FALSE(uitest::SaveCapture(m_frame->Frame(), "workflow_manager_colour_shipped_texts_spot").empty());
}

// A person typing into the inspector's fields with the keyboard, through the X server under a
// window manager: the click gives the field the focus, the keys reach it as keys.
class WorkflowManagerTyping : public vtwm::UnderWindowManager<WorkflowManager> {
 protected:
  void SetUp() override {
    WorkflowManager::SetUp();
    // A fatal failure in SetUp skips the test body while TearDown still runs, so a display without
    // XTest shows up as a failure and not as a silent pass.
    ASSERT_TRUE(m_input.Available()) << "the display offers no XTest";
    // Twice, so that the previous unit is millimetres as well.
    GetUnitConverter().SetUnit(UNIT_MM);
    GetUnitConverter().SetUnit(UNIT_MM);
  }
  void TearDown() override {
    WorkflowManager::TearDown();
    // The converter is shared by the whole process, so inches are put back for the tests that
    // follow, twice so that the previous unit is reset along with the current one.
    GetUnitConverter().SetUnit(UNIT_INCH);
    GetUnitConverter().SetUnit(UNIT_INCH);
  }
  // Switches to the Layout tab on each call, so a test that has moved to another tab comes back to
  // the margin by calling it. Null when section 1 does not hold the layout panel.
  wxSpinCtrlDbl* LeftMargin() {
    CPropertyPage* const page = ShowTab(kLayoutTab);
    auto* const layout = dynamic_cast<CQorvikLayoutPropertiesPanel*>(PanelOf(page, IndexOf(page, 1)));
    return layout ? layout->GetView()->Form()->m_marginLeft : nullptr;
  }
  // Clicks into the field, clears it from its end and types the text.
  void TypeInto(wxSpinCtrlDbl* field, const std::string& typed) {
    wxTextCtrl* const text = field->GetTextCtrl();
    // The pointer is driven through the X server, which works in screen coordinates. The field
    // must be visible and not covered at its centre, or the click lands elsewhere.
    const wxRect shown = text->GetScreenRect();
    m_input.Click(shown.x + shown.width / 2, shown.y + shown.height / 2);
    // Keys go to whichever window has the focus, so nothing is typed until the field really has
    // it.
    ASSERT_TRUE(uitest::PumpUntil([&] { return text->HasFocus(); })) << "the click gave the field the focus";
    // The click may put the caret anywhere in the text; from the end, one BackSpace per character
    // clears it. The length is read once before the first key, because the presses are handled
    // later and the text need not have shrunk yet. "0.00" takes four.
    m_input.Press(vtwm::Key::End);
    for (size_t n = text->GetValue().length(); n > 0; --n) m_input.Press(vtwm::Key::BackSpace);
    m_input.Type(typed);
    uitest::Pump();
  }
  vtwm::RealInput m_input;
};

// "12,5" typed into a margin: the comma is the decimal separator; the field shows the value it
// holds in its own format once the edit is committed (by its timer or by Tab); Save stores that
// value on the server, and the page shows it still when the tab is shown again.
TEST_F(WorkflowManagerTyping, ADecimalCommaTypedIntoAMarginIsShownAndStoredAsTyped) {
  ASSERT_TRUE(s_windowManager->Running());
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  OpenManager();
  // Brings the frame to the front so that the click hits the margin field and not a window lying
  // over it.
  m_frame->Frame()->Raise();
  wxSpinCtrlDbl* const margin = LeftMargin();
  ASSERT_NE(margin, nullptr);
  uitest::PumpPaints(m_frame->Frame(), 2);
  TypeInto(margin, "12,5");
  wxTextCtrl* const text = margin->GetTextCtrl();
  // Read before the edit is committed: the comma has already been turned into a point, but the
  // text still has the one decimal that was typed.
  EXPECT_EQ(text->GetValue().utf8_string(), "12.5") << "the comma typed as the separator";

  uitest::PumpFor(1600);  // past the commit timer
  // The commit rewrites the text in the field's own format, from "12.5" to "12.50", while the
  // value stays 12.5. Leaving with Tab afterwards must not alter it again.
  EXPECT_EQ(text->GetValue().utf8_string(), "12.50");
  EXPECT_DOUBLE_EQ(margin->GetValue(), 12.5);
  m_input.Press(vtwm::Key::Tab);
  EXPECT_TRUE(uitest::PumpUntil([&] { return !text->HasFocus(); })) << "Tab left the field";
  EXPECT_EQ(text->GetValue().utf8_string(), "12.50");
  EXPECT_FALSE(uitest::SaveCapture(m_frame->Frame(), "workflow_manager_margin_typed").empty());

  ClickButton(kPropertyManagerSaveId);
  // An exact comparison works because 12.5 has an exact binary form and the unit is millimetres,
  // so the number typed is the number stored. In inches the expected value would differ.
  EXPECT_TRUE(WaitUntil([&] { return ServerValue("Edit/JobLeftMargin") == 12.5; }))
      << "the server holds " << ServerValue("Edit/JobLeftMargin");
  // Leaves the Layout tab so that the next call to LeftMargin has to show it again.
  ShowTab(kFileTab);
  EXPECT_EQ(LeftMargin()->GetTextCtrl()->GetValue().utf8_string(), "12.50") << "shown again as stored";
  EXPECT_DOUBLE_EQ(LeftMargin()->GetValue(), 12.5);
}

}  // namespace
}  // namespace file_page_test
