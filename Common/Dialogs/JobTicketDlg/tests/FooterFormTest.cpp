// The footer form and the footer items: loading, the two key forms, the special verification
// lock, OK's batch, the text limit, the preset fallback, pushed changes, sections and Reset.
#include <set>

#include <wx/statline.h>
#include <wx/panel.h>

#include "Dialogs/InfoPopup.h"
#include "FooterDialogFixture.h"
#include "Login/LoginApp.h"
#include "PropertiesBase/PropertyEvents.h"

namespace footer_test {
namespace {

// Drives the footer dialog through its controls, then compares what they show, and what OK leaves
// pending on the ticket, with the expected values. A test stores ticket values first, because Open
// loads them into the controls, then edits by window id and ends with PressOk, after which the
// pending changes can be read. The edited ticket is either a job or a workflow, and Open's last
// argument chooses between the normal and the nesting keys. The first test differs: it builds the
// bare form in its own frame, so no ticket values are loaded.
class FooterForm : public FooterDialogFixture {};

// GetChildren returns direct children only, so the function calls itself to reach boxes inside
// nested panels. Both results accumulate across the recursion, so the caller starts with an empty
// set and a zero count.
void CollectCheckBoxes(wxWindow* window, std::set<int>& checked, int& count) {
  for (wxWindow* child : window->GetChildren()) {
    if (auto* box = dynamic_cast<wxCheckBox*>(child)) {
      ++count;
      if (box->GetValue()) checked.insert(box->GetId());
    }
    CollectCheckBoxes(child, checked, count);
  }
}

TEST_F(FooterForm, BeforeLoadingOnlyTheImageSwitchAndThreeItemsAreChecked) {
  uitest::TestFrame frame;
  auto* form = new JobTicketContentDialog_fbp(frame.Frame(), wxID_ANY, "FORM");
  std::set<int> checked;
  int count = 0;
  CollectCheckBoxes(form, checked, count);
  EXPECT_EQ(count, 29 + 7);
  // Comparing the whole set fails on an extra checked box as well as on a missing one. 1016 is the
  // image-line switch, the other three are items.
  EXPECT_EQ(checked, (std::set<int>{1016, 1029, 1037, 1062}));
  form->Destroy();
  // Destroying a top-level window is deferred to event processing, so the pump lets the form go
  // before its parent frame leaves scope.
  uitest::Pump();
}

TEST_F(FooterForm, OkRecordsNothingUntouchedAndAChangeWithTheRippedFlag) {
  SetInt(TT_JOB, kJob, "Footer/Show/Scaling", 1);
  SetText(TT_JOB, kJob, "Footer/UserDefComment", "Hello");
  Open(TT_JOB, kJob);
  EXPECT_TRUE(Box(1060)->GetValue());
  EXPECT_FALSE(Box(1030)->GetValue());
  EXPECT_EQ(Text(1081)->GetValue(), "Hello");
  EXPECT_FALSE(Button(1084)->IsEnabled());
  EXPECT_FALSE(Button(1012)->IsShown());  // a job ticket deletes no presets
  EXPECT_EQ(PressOk(), 5100);
  // Without a change not even the Ripped flag is written; it accompanies a changed item, as the
  // second round shows.
  EXPECT_FALSE(IsPending(TT_JOB, kJob, "Job/Identification/Ripped"));

  Open(TT_JOB, kJob);
  Check(1030, true);
  EXPECT_TRUE(Button(1084)->IsEnabled());
  EXPECT_EQ(PressOk(), 5100);
  EXPECT_EQ(PendingInt(TT_JOB, kJob, "Footer/Show/JobID"), 1);
  EXPECT_EQ(PendingInt(TT_JOB, kJob, "Job/Identification/Ripped"), 0);
  // Scaling was loaded as 1 and left alone, so its absence shows that OK records the changed items
  // and not every box.
  EXPECT_FALSE(IsPending(TT_JOB, kJob, "Footer/Show/Scaling"));
}

TEST_F(FooterForm, CancelAndACloseRequestDropTheChanges) {
  Open(TT_JOB, kJob);
  Check(1030, true);
  Press(5101);
  EXPECT_EQ(m_dialog->GetReturnCode(), 5101);
  Open(TT_JOB, kJob);
  Check(1030, true);
  wxCommandEvent close(wxEVT_CLOSE_DIALOG_REQUEST);
  m_dialog->ProcessWindowEvent(close);
  // A close request ends with 0, so the caller can tell it from Cancel's 5101. The pending check
  // below covers both rounds, since they edit the same key of the same ticket.
  EXPECT_EQ(m_dialog->GetReturnCode(), 0);
  EXPECT_FALSE(IsPending(TT_JOB, kJob, "Footer/Show/JobID"));
}

TEST_F(FooterForm, TheNestingFormReadsAndRecordsOnlyNestingKeys) {
  SetInt(TT_JOB, kJob, "Footer/Nesting/Show/Scaling", 1);
  // The two key forms hold opposite values, so a checked box 1060 can only come from the nesting
  // key.
  SetInt(TT_JOB, kJob, "Footer/Show/Scaling", 0);
  SetText(TT_JOB, kJob, "Logo/Nesting/LogoFile", "$(LOGO)/Seal.tif");
  Open(TT_JOB, kJob, false);
  EXPECT_TRUE(Box(1060)->GetValue());
  EXPECT_EQ(Choice(1018)->GetStringSelection(), "Seal.tif");
  Check(1030, true);
  Check(1016, false);  // the hidden image-line switch
  {
    uitest::ModalAnswer yes(5100);
    Press(1020);  // the logo delete
  }
  EXPECT_EQ(PressOk(), 5100);
  EXPECT_EQ(PendingInt(TT_JOB, kJob, "Footer/Nesting/Show/JobID"), 1);
  EXPECT_EQ(PendingInt(TT_JOB, kJob, "Footer/Nesting/ImageLine"), 0);
  EXPECT_EQ(PendingText(TT_JOB, kJob, "Logo/Nesting/LogoFile"), "");
  // The normal counterparts of the edited keys, and the preset reference, must stay out of the
  // batch.
  for (const char* normal : {"Footer/Show/JobID", "Footer/ImageLine", "Logo/LogoFile", "Edit/JobTicket/PresetName"})
    EXPECT_FALSE(IsPending(TT_JOB, kJob, normal)) << normal;
}

TEST_F(FooterForm, ASpecialVerificationMethodLocksTheTenItemsChecked) {
  SetInt(TT_JOB, kJob, "Workflow/Verify/ComparisonMethod", 8);
  for (const char* item : {"Filename", "DateAndTime", "Profiles", "PrinterName", "Scaling", "FinalRun", "Colorant",
                           "Substrate", "System", "SpotColorNames"})
    SetInt(TT_JOB, kJob, std::string("Footer/Show/") + item, 0);
  Open(TT_JOB, kJob);
  for (const int id : {1028, 1031, 1037, 1059, 1060, 1062, 1069, 1070, 1071, 1078}) {
    EXPECT_TRUE(Box(id)->GetValue()) << id;
    EXPECT_FALSE(Box(id)->IsEnabled()) << id;
  }
  // The lock applies item by item: these seven boxes can still be edited.
  for (const int id : {1029, 1030, 1038, 1058, 1061, 1077, 1079})
    EXPECT_TRUE(Box(id)->IsEnabled()) << id;
}

TEST_F(FooterForm, TextsTakeTwoHundredFiftyFiveCharactersAndRefuseMore) {
  Open(TT_WORKFLOW, kWorkflow);
  const wxString limit(255, 'a');
  std::vector<wxString> shown;
  uitest::ModalAnswer ok([&shown](wxDialog& d) {
    shown.push_back(d.GetName());
    return 5100;
  });
  Text(1081)->SetValue(limit);
  EXPECT_TRUE(shown.empty());
  // With 256 characters the popup appears and the field returns to the last accepted text, here
  // the 255 characters.
  Text(1081)->SetValue(limit + "b");
  EXPECT_EQ(shown, std::vector<wxString>{"CMessagePopup"});
  EXPECT_EQ(Text(1081)->GetValue(), limit);
  Text(1083)->SetValue(wxString(256, 'c'));
  EXPECT_EQ(shown.size(), 2u);
  // This field had no accepted text before, so the refusal leaves it empty instead of cutting the
  // input to 255 characters. That equals the loaded state, so OK records nothing for it.
  EXPECT_EQ(Text(1083)->GetValue(), "");
  EXPECT_EQ(PressOk(), 5100);
  EXPECT_EQ(PendingText(TT_WORKFLOW, kWorkflow, "Footer/UserDefComment"), limit.ToStdString());
  EXPECT_FALSE(IsPending(TT_WORKFLOW, kWorkflow, "Footer/PSDAssessment"));
}

TEST_F(FooterForm, AnItemUnderAChosenPresetFallsBackToThePlaceholder) {
  // The stored name differs in case from the list's "Small label", and the entry must be selected
  // all the same.
  SetText(TT_WORKFLOW, kWorkflow, "Edit/JobTicket/PresetName", "small LABEL");
  SetInt(TT_WORKFLOW, kWorkflow, "Edit/JobTicket/PresetId", kSmallPreset);
  Open(TT_WORKFLOW, kWorkflow);
  EXPECT_EQ(Choice(1010)->GetStringSelection(), "Small label");
  EXPECT_FALSE(Button(1011)->IsEnabled());
  EXPECT_TRUE(Button(1012)->IsEnabled());
  Check(1030, true);
  // Once an item is edited the values no longer match the preset, so the choice returns to index
  // 0, saving becomes possible and there is no chosen preset to delete.
  EXPECT_EQ(Choice(1010)->GetSelection(), 0);
  EXPECT_TRUE(Button(1011)->IsEnabled());
  EXPECT_FALSE(Button(1012)->IsEnabled());
  EXPECT_EQ(PressOk(), 5100);
  EXPECT_EQ(PendingText(TT_WORKFLOW, kWorkflow, "Edit/JobTicket/PresetName"), "No preset selected");
  // Name and id change together; otherwise the ticket would still refer to preset 1 by its id.
  EXPECT_EQ(PendingInt(TT_WORKFLOW, kWorkflow, "Edit/JobTicket/PresetId"), FooterJobTicket::kNoPreset);
}

TEST_F(FooterForm, ChoosingAPresetLoadsItAndSwallowsItsExpectedKeysOnce) {
  Open(TT_JOB, kJob);
  // The key list ends with nullptr, which marks its end for the call.
  const char* const keys[] = {"Footer/Show/Title", "Footer/Show/PrintingLayers", nullptr};
  ASSERT_TRUE(CLoginApp::GetInstance()->EnableDisableNotification(TT_JOB, kJob, keys));
  Check(1029, false);  // dropped by the choice
  Choose(1010, "Small label");
  EXPECT_TRUE(Box(1030)->GetValue());
  EXPECT_EQ(Text(1081)->GetValue(), "Small label comment");
  EXPECT_EQ(Choice(1018)->GetStringSelection(), "Brand.jpg");

  const auto pushed = [&](const char* key, int value) {
    SetInt(TT_JOB, kJob, key, value);
    // Some of these pushes must change nothing, so there is no condition to wait for; a fixed time
    // gives the event its chance to arrive.
    uitest::PumpFor(300);
  };
  pushed("Footer/Show/PrintingLayers", 1);  // not a footer key of the table
  EXPECT_EQ(Choice(1010)->GetStringSelection(), "Small label");
  pushed("Footer/Show/Title", 1);  // expected once after the choice
  EXPECT_EQ(Choice(1010)->GetStringSelection(), "Small label");
  pushed("Footer/Show/Title", 0);  // now a change from elsewhere
  EXPECT_TRUE(Until([&] { return Choice(1010)->GetSelection() == 0; }));

  EXPECT_EQ(PressOk(), 5100);
  // The pushed change moved only the choice to the placeholder. The values loaded from the preset
  // stay in the controls and are recorded by OK.
  EXPECT_EQ(PendingInt(TT_JOB, kJob, "Footer/Show/JobID"), 1);
  EXPECT_EQ(PendingInt(TT_JOB, kJob, "Footer/Show/Filetype"), 0);  // the preset's, not the dropped edit
  EXPECT_EQ(PendingText(TT_JOB, kJob, "Footer/UserDefComment"), "Small label comment");
  EXPECT_EQ(PendingText(TT_JOB, kJob, "Logo/LogoFile"), "$(LOGO)/Brand.jpg");
}

TEST_F(FooterForm, LabelArrowAndPanelToggleTheirSection) {
  Open(TT_WORKFLOW, kWorkflow);
  const struct {
    int window;
    wxEventType type;
    int section;
  } clicks[] = {{1013, wxEVT_LEFT_UP, 0}, {1025, wxEVT_LEFT_DOWN, 1}, {1033, wxEVT_LEFT_DOWN, 2},
                {1072, wxEVT_LEFT_UP, 6}};
  // The line is found by its position, as the sibling just before the Reset button, so the layout
  // order matters here.
  wxWindow* const bottomLine = dynamic_cast<wxStaticLine*>(Button(1084)->GetPrevSibling());
  ASSERT_TRUE(bottomLine);
  // Each window is clicked twice: the first click collapses the section, the second expands it
  // again. The bottom line must follow section 6 both times.
  for (const auto& c : clicks) {
    uitest::SendMouse(m_dialog->FindWindow(c.window), c.type);
    EXPECT_EQ(m_dialog->GetSectionState(c.section), FooterJobTicket::kCollapsed) << c.window;
    if (c.section == 6) {
      EXPECT_FALSE(bottomLine->IsShown());
    }
    uitest::SendMouse(m_dialog->FindWindow(c.window), c.type);
    EXPECT_EQ(m_dialog->GetSectionState(c.section), FooterJobTicket::kExpanded) << c.window;
    if (c.section == 6) {
      EXPECT_TRUE(bottomLine->IsShown());
    }
  }
  // Makes sure the window is visible beforehand, so that finding it hidden after the click proves
  // something.
  EXPECT_TRUE(m_dialog->FindWindow(1045)->IsShown());
  uitest::SendMouse(m_dialog->FindWindow(1041), wxEVT_LEFT_UP);
  EXPECT_FALSE(m_dialog->FindWindow(1045)->IsShown());
}

TEST_F(FooterForm, ResetRestoresTheTicketAndEndsDisabled) {
  SetText(TT_WORKFLOW, kWorkflow, "Footer/UserDefComment", "Stored");
  Open(TT_WORKFLOW, kWorkflow);
  Check(1030, true);
  Check(1080, true);
  Text(1081)->SetValue("Edited");
  ASSERT_TRUE(Button(1084)->IsEnabled());
  Press(1084);
  EXPECT_FALSE(Box(1030)->GetValue());
  EXPECT_EQ(Text(1081)->GetValue(), "Stored");
  // Restoring changes the same controls whose edits enable the button, so it has to be disabled
  // once they are all restored.
  EXPECT_FALSE(Button(1084)->IsEnabled());
  EXPECT_EQ(PressOk(), 5100);
  // After a Reset the restored values are recorded as pending, 0 and "Stored", unlike in a dialog
  // that was never edited.
  EXPECT_EQ(PendingInt(TT_WORKFLOW, kWorkflow, "Footer/Show/JobID"), 0);
  EXPECT_EQ(PendingText(TT_WORKFLOW, kWorkflow, "Footer/UserDefComment"), "Stored");
}

}  // namespace
}  // namespace footer_test
