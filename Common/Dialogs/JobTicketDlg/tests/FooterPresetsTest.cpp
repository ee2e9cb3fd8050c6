// Job-ticket presets from the footer dialog: the placeholder, the name loop, overwriting and
// saving as new on the server, and deleting.
#include <wx/stattext.h>

#include "Adapter/ServerFailure.h"
#include "DeliveredEnglish.h"
#include "Dialogs/InfoPopup.h"
#include "Dialogs/SaveCancelDlg.h"
#include "Dialogs/SaveConfirmationPopup.h"
#include "FooterDialogFixture.h"

namespace footer_test {
namespace {

// Saves, overwrites and deletes job-ticket presets from the footer dialog and compares the
// server's tickets with the choice and the pending reference. Answers scripts the whole chain of
// modal dialogs behind one press: it supplies names, replies to the overwrite question and
// collects popup texts in m_messages. Server failures are set up before the press that meets them.
// A save acts on the server at once, while the edited ticket's reference to the preset becomes
// pending only with OK, so the tests check the two separately.
class FooterPresets : public FooterDialogFixture {
 protected:
  // Answers the name dialog with each name in turn (then Cancel), every popup with OK, and
  // the overwrite question with `question`; records the messages shown.
  std::function<int(wxDialog&)> Answers(std::vector<wxString> names, int question = kConfirmSave) {
    // The list of names is a copy that shrinks with each name dialog, which is why the lambda is
    // mutable.
    return [this, names, question](wxDialog& d) mutable {
      if (auto* dialog = dynamic_cast<SaveCancelDlg*>(&d)) {
        ++m_nameDialogs;
        // When the names run out the dialog is cancelled, so a loop that asks again after each
        // refused name still comes to an end.
        if (names.empty()) return 5101;
        dynamic_cast<wxTextCtrl*>(dialog->FindWindow(SaveCancelDlg::kNameFieldId))->SetValue(names.front());
        names.erase(names.begin());
        // The script returns the code itself instead of pressing a button, so the field's text has
        // to be transferred to the dialog by hand.
        dialog->TransferDataFromWindow();
        return 5100;
      }
      // The overwrite question is answered before the popup line below, so its text does not enter
      // m_messages.
      if (dynamic_cast<CSaveConfirmationPopup*>(&d)) return question;
      if (auto* popup = dynamic_cast<CInfoPopup*>(&d)) m_messages.push_back(popup->GetMessage()->GetLabel());
      return 5100;
    };
  }
  std::vector<int> PresetIds() { return Server().ticketIds(TT_JOBTICKETPRESET); }

  int m_nameDialogs = 0;
  std::vector<wxString> m_messages;
};

TEST_F(FooterPresets, WithoutPresetsOnlyThePlaceholderShowsAndSaveIsOn) {
  // Both seeded presets are removed before Open, so the list is loaded from a server without any.
  Server().deleteTicket(TT_JOBTICKETPRESET, kSmallPreset);
  Server().deleteTicket(TT_JOBTICKETPRESET, kLargePreset);
  Open(TT_WORKFLOW, kWorkflow);
  ASSERT_EQ(Choice(1010)->GetCount(), 1u);
  EXPECT_EQ(Choice(1010)->GetStringSelection(), "No presets available");
  // With no preset chosen the values can still be saved as a new one, but there is nothing to
  // delete.
  EXPECT_TRUE(Button(1011)->IsEnabled());
  EXPECT_FALSE(Button(1012)->IsEnabled());
}

TEST_F(FooterPresets, RefusedNamesBringTheirMessageAndTheNameDialogAgain) {
  Open(TT_WORKFLOW, kWorkflow);
  // Three refusals: a name that exists in other case, the placeholder's own text, and an empty
  // name. Each brings the name dialog back and the fourth is cancelled, hence 4 name dialogs and 3
  // messages.
  uitest::ModalAnswer answers(Answers({"small LABEL", "No preset selected", ""}));
  Press(1011);
  EXPECT_EQ(m_nameDialogs, 4);
  EXPECT_EQ(m_messages, (std::vector<wxString>{"kTilingDuplicatePresetsNameTitle", "kTilingWrongPresetsNameTitle",
                                               "kTilingEmptyPresetsNameMessage"}));
  EXPECT_EQ(PresetIds().size(), 2u);
}

TEST_F(FooterPresets, OverwritingWritesTheNormalFormForANestingDialogToo) {
  SetText(TT_WORKFLOW, kWorkflow, "Nesting/JobTicket/PresetName", "Small label");
  SetInt(TT_WORKFLOW, kWorkflow, "Nesting/JobTicket/PresetId", kSmallPreset);
  Open(TT_WORKFLOW, kWorkflow, false);
  ASSERT_EQ(Choice(1010)->GetStringSelection(), "Small label");
  Text(1081)->SetValue("Overwritten");  // a text keeps the preset chosen
  {
    // No names are supplied: confirming the question overwrites the chosen preset without asking
    // for a name.
    uitest::ModalAnswer answers(Answers({}, kConfirmSave));
    Press(1011);
  }
  EXPECT_EQ(ServerValue(TT_JOBTICKETPRESET, kSmallPreset, "Footer/UserDefComment"), "'Overwritten'");
  // The controls as they stand: loaded from the edited ticket.
  EXPECT_EQ(ServerValue(TT_JOBTICKETPRESET, kSmallPreset, "Footer/Show/JobID"), Box(1030)->GetValue() ? "1" : "0");
  for (const char* item : {"DateAndTime", "PrintingLayers", "PSDAssessment", "SpotColorNames"})
    EXPECT_NE(ServerValue(TT_JOBTICKETPRESET, kSmallPreset, std::string("Footer/Show/") + item), "<none>") << item;
  // The dialog edits the nesting footer, but a preset holds the normal keys only. A nesting key
  // here would mean the dialog's own key form had reached the preset.
  EXPECT_EQ(ServerValue(TT_JOBTICKETPRESET, kSmallPreset, "Footer/Nesting/UserDefComment"), "<none>");
  EXPECT_EQ(ServerValue(TT_JOBTICKETPRESET, kSmallPreset, "Footer/Nesting/Show/JobID"), "<none>");
  EXPECT_EQ(PresetIds().size(), 2u);
  EXPECT_EQ(PressOk(), 5100);
  // The reference is untouched; the text is the nesting footer's.
  EXPECT_FALSE(IsPending(TT_WORKFLOW, kWorkflow, "Nesting/JobTicket/PresetName"));
  EXPECT_FALSE(IsPending(TT_WORKFLOW, kWorkflow, "Edit/JobTicket/PresetName"));
  EXPECT_EQ(PendingText(TT_WORKFLOW, kWorkflow, "Footer/Nesting/UserDefComment"), "Overwritten");
}

TEST_F(FooterPresets, SavingAsNewMakesASecondPresetAndReferencesIt) {
  SetText(TT_WORKFLOW, kWorkflow, "Edit/JobTicket/PresetName", "Small label");
  SetInt(TT_WORKFLOW, kWorkflow, "Edit/JobTicket/PresetId", kSmallPreset);
  Open(TT_WORKFLOW, kWorkflow);
  Choose(1018, "None");
  {
    // Declining to overwrite leads on to the name dialog, so the chosen preset stays and a new one
    // is made.
    uitest::ModalAnswer answers(Answers({"Gloss label"}, kConfirmDiscard));
    Press(1011);
  }
  const std::vector<int> ids = PresetIds();
  ASSERT_EQ(ids.size(), 3u);
  // The last id is taken as the new ticket, the seeded presets being 1 and 2. The same id must
  // then appear inside the preset and in the workflow's reference.
  const int created = ids.back();
  EXPECT_EQ(ServerValue(TT_JOBTICKETPRESET, created, "Edit/JobTicket/PresetName"), "'Gloss label'");
  EXPECT_EQ(ServerValue(TT_JOBTICKETPRESET, created, "Edit/JobTicket/PresetId"), std::to_string(created));
  // With no logo the preset stores the bare folder, while the workflow ticket records an empty
  // text for the same choice.
  EXPECT_EQ(ServerValue(TT_JOBTICKETPRESET, created, "Logo/LogoFile"), "'$(LOGO)/'");
  EXPECT_FALSE(Pending(TT_JOBTICKETPRESET, created));  // accepted at once
  EXPECT_EQ(Choice(1010)->GetStringSelection(), "Gloss label");
  EXPECT_TRUE(Button(1012)->IsEnabled());
  EXPECT_EQ(PressOk(), 5100);
  EXPECT_EQ(PendingText(TT_WORKFLOW, kWorkflow, "Edit/JobTicket/PresetName"), "Gloss label");
  EXPECT_EQ(PendingInt(TT_WORKFLOW, kWorkflow, "Edit/JobTicket/PresetId"), created);
  EXPECT_EQ(PendingText(TT_WORKFLOW, kWorkflow, "Logo/LogoFile"), "");
}

TEST_F(FooterPresets, WithoutANewPresetTicketTheReferenceStaysAndTheLoopEnds) {
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  // Both creation commands are made to fail, so neither way can produce a ticket.
  Server().failCommand("create:20", 7);
  Server().failCommand("remote.system.createticket", 7);
  Open(TT_WORKFLOW, kWorkflow);
  {
    // The second name would be used if the loop asked again; a count of one name dialog shows that
    // a failed creation ends it.
    uitest::ModalAnswer answers(Answers({"Gloss label", "Other"}));
    Press(1011);
  }
  EXPECT_EQ(m_nameDialogs, 1);
  EXPECT_EQ(m_messages, (std::vector<wxString>{"The server did not create the preset."}));
  EXPECT_EQ(TakeServerFailure(), ServerFailure::kNone) << "the reason was taken with the message";
  EXPECT_EQ(PresetIds().size(), 2u);
  EXPECT_TRUE(m_trace.Contains("the server made no job-ticket preset"));
  EXPECT_EQ(PressOk(), 5100);
  EXPECT_FALSE(IsPending(TT_WORKFLOW, kWorkflow, "Edit/JobTicket/PresetName"));
}

// The server makes the ticket but refuses its values: the ticket is deleted again, the choice
// and the reference stay as they were.
TEST_F(FooterPresets, ANewPresetWhoseValuesTheServerRefusesDoesNotStay) {
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  Open(TT_WORKFLOW, kWorkflow);
  const std::vector<int> before = PresetIds();
  const unsigned entries = Choice(1010)->GetCount();
  // Only writing to preset tickets is refused, not creating them, so a ticket exists for a moment
  // and has to be removed again.
  Server().failCommand("write:" + std::to_string(TT_JOBTICKETPRESET), COMERR_ACCESS_DENIED);
  {
    uitest::ModalAnswer answers(Answers({"Gloss label"}));
    Press(1011);
  }
  EXPECT_EQ(m_messages, (std::vector<wxString>{"The server did not create the preset."}));
  EXPECT_EQ(TakeServerFailure(), ServerFailure::kNone) << "the reason was taken with the message";
  EXPECT_EQ(PresetIds(), before);
  EXPECT_EQ(Choice(1010)->GetCount(), entries);
  EXPECT_EQ(Choice(1010)->FindString("Gloss label"), wxNOT_FOUND);
  // The faults are lifted first, so that the result of OK does not depend on them.
  Server().clearFaults();
  EXPECT_EQ(PressOk(), 5100);
  EXPECT_FALSE(IsPending(TT_WORKFLOW, kWorkflow, "Edit/JobTicket/PresetName"));
}

// Overwriting a preset the server refuses: the user is told why, the preset keeps its values
// and nothing of it waits for a later commit.
TEST_F(FooterPresets, AnOverwriteTheServerRefusesIsToldAndLeavesThePreset) {
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  SetText(TT_WORKFLOW, kWorkflow, "Edit/JobTicket/PresetName", "Small label");
  SetInt(TT_WORKFLOW, kWorkflow, "Edit/JobTicket/PresetId", kSmallPreset);
  Open(TT_WORKFLOW, kWorkflow);
  // Keeps all keys of the preset, so the comparison after the refusal covers every value and not
  // just the edited comment.
  const auto stored = Server().keys(TT_JOBTICKETPRESET, kSmallPreset);
  Text(1081)->SetValue("Overwritten");
  Server().failCommand("write:" + std::to_string(TT_JOBTICKETPRESET), COMERR_ACCESS_DENIED);
  {
    uitest::ModalAnswer answers(Answers({}, kConfirmSave));
    Press(1011);
  }
  EXPECT_EQ(m_messages, (std::vector<wxString>{"The server refused the change: access denied. It was not made."}));
  EXPECT_TRUE(Server().keys(TT_JOBTICKETPRESET, kSmallPreset) == stored);
  EXPECT_FALSE(Pending(TT_JOBTICKETPRESET, kSmallPreset));
}

TEST_F(FooterPresets, DeletingTheLastPresetLeavesThePlaceholderAndTheTicketsValues) {
  SetText(TT_WORKFLOW, kWorkflow, "Footer/UserDefComment", "Workflow comment");
  Open(TT_WORKFLOW, kWorkflow);
  uitest::ModalAnswer ok(5100);
  for (const char* name : {"Small label", "Large label"}) {
    // Choosing a preset loads its values into the controls, so after the last deletion the
    // ticket's own comment must return in place of the preset's.
    Choose(1010, name);
    Press(1012);
  }
  EXPECT_TRUE(PresetIds().empty());
  ASSERT_EQ(Choice(1010)->GetCount(), 1u);
  EXPECT_EQ(Choice(1010)->GetStringSelection(), "No presets available");
  EXPECT_EQ(Text(1081)->GetValue(), "Workflow comment");
}

TEST_F(FooterPresets, ADeletionTheServerRefusesKeepsTheItem) {
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  Server().failCommand("delete:20", 7);
  Open(TT_WORKFLOW, kWorkflow);
  uitest::ModalAnswer ok(Answers({}));
  Choose(1010, "Small label");
  Press(1012);
  // The first message is the question before deleting, which is also a CInfoPopup and so is
  // recorded; the second is the refusal.
  ASSERT_EQ(m_messages.size(), 2u);
  EXPECT_EQ(m_messages[1], "The server did not delete the preset.") << "after the question";
  EXPECT_EQ(PresetIds().size(), 2u);
  EXPECT_NE(Choice(1010)->FindString("Small label", true), wxNOT_FOUND);
  // The refused preset stays listed and also stays selected, so the choice still agrees with the
  // server.
  EXPECT_EQ(Choice(1010)->GetStringSelection(), "Small label");
}

}  // namespace
}  // namespace footer_test
