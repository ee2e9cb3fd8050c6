// Deleting user-created colour-verifier presets: one confirmation for the selection, refused
// as a whole while a workflow compares with any selected preset; the column follows the width.
#include <string>
#include <tuple>
#include <vector>

#include "CustomControl/FlatButton.h"
#include "DeleteCustomPresetDlg/DeleteCustomPreset.h"
#include "DeliveredEnglish.h"
#include "Dialogs/InfoPopup.h"
#include "MgmtDialogFixture.h"
#include "TreeListView/CTreelistctrl.h"
#include "custom_control/ModalSeam.h"

namespace mgmt_test {
namespace {

// Exercises the deletion of verifier presets from the click on Delete to the tickets left on the
// simulated server. The fixture mixes built-in and user-made presets and clears the references
// workflows hold to them; a test then sets the references it needs, calls Open, selects rows and
// presses Delete. These two keys hold the ID of the preset a workflow compares with, and either
// one is enough to block a deletion. The last test makes the server itself fail and reads the
// messages shown.
const char kFirst[] = "Workflow/Verify/ComparisonMethod";
const char kSecond[] = "Workflow/Verify/ComparisonMethod2";

class DeleteCustomPresetDialog : public MgmtDialogFixture {
 protected:
  void SetUp() override {
    MgmtDialogFixture::SetUp();
    Translate("Preset name", "Preset name");
    Translate("Are you sure you want to delete selected preset?", "Delete the selected presets?");
    Translate("The custom preset you are trying to delete is referenced by workflows.",
              "A workflow uses the preset.");
    // 41 and 44 are the server's own; the others were made by users.
    for (const auto& [id, name, user] : std::vector<std::tuple<int, std::string, int>>{
             {41, "Built in", 0}, {42, "Press check", 1}, {43, "Proof A", 1}, {44, "Built in 2", 0},
             {45, "Proof B", 1}, {46, "Proof C", 1}}) {
      SetText(TT_VERIFIERPRESET, id, "Name", name);
      SetInt(TT_VERIFIERPRESET, id, "UserCreated", user);
    }
    // Gives each workflow a value that refers to no preset, 0 in one key and -1 in the other, so a
    // deletion is blocked only by a reference the test sets itself.
    for (const int workflow : Server().ticketIds(TT_WORKFLOW)) {
      SetInt(TT_WORKFLOW, workflow, kFirst, 0);
      SetInt(TT_WORKFLOW, workflow, kSecond, -1);
    }
  }
  void ExpectBlockedBy(const char* key);
  void TearDown() override {
    // Released before the base fixture cleans up, because the dialog is a child of the frame and
    // must not outlive it.
    m_dialog.reset();
    MgmtDialogFixture::TearDown();
  }
  // Starts the model only if the test has not done so. The list can be read when this returns,
  // without showing the dialog, so seeds belong before the call.
  void Open() {
    if (!m_Model) StartModel();
    m_frame = std::make_unique<uitest::TestFrame>();
    m_frame->Show();
    m_dialog = std::make_unique<CDeleteCustomPreset>(m_frame->Frame(), wxID_ANY, "Delete Preset", wxDefaultPosition,
                                                     wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxMAXIMIZE_BOX |
                                                     wxRESIZE_BORDER, "CDeleteCustomMediaView");
    uitest::Pump();
  }
  ADVCTRLSNEW::CTreelistctrl* List() const { return m_dialog->GetList(); }
  // Returns the first column from top to bottom, so the tests also notice a change in the order of
  // the rows.
  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    wxTreeItemIdValue cookie;
    const wxTreeItemId root = List()->GetRootItem();
    for (wxTreeItemId row = List()->GetFirstChild(root, cookie); row.IsOk(); row = List()->GetNextChild(root, cookie))
      rows.push_back(List()->GetItemText(row, 0).utf8_string());
    return rows;
  }
  // Replaces the selection instead of adding to it, so a test can call it again after a failed
  // deletion and know what is selected.
  void Select(const std::vector<std::string>& names) {
    List()->UnselectAll();
    wxTreeItemIdValue cookie;
    const wxTreeItemId root = List()->GetRootItem();
    for (wxTreeItemId row = List()->GetFirstChild(root, cookie); row.IsOk(); row = List()->GetNextChild(root, cookie))
      for (const auto& name : names)
        if (List()->GetItemText(row, 0).utf8_string() == name) List()->SelectItem(row, wxTreeItemId(), false);
  }
  std::vector<int> ServerPresets() { return Server().ticketIds(TT_VERIFIERPRESET); }
  // Presses Delete, answering the confirmation; returns the popups shown.
  std::vector<std::string> PressDelete(int confirmation) {
    std::vector<std::string> shown;
    uitest::ModalAnswer answer([&](wxDialog& popup) {
      shown.push_back(popup.GetName().utf8_string());
      return popup.GetName() == "CInfoPopup" ? confirmation : 5100;
    });
    uitest::SendButtonClick(m_dialog->GetDeleteButton());
    uitest::Pump();
    return shown;
  }

  std::unique_ptr<CDeleteCustomPreset> m_dialog;
};

TEST_F(DeleteCustomPresetDialog, ListsTheUsersPresetsInServerOrder) {
  Open();
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Press check", "Proof A", "Proof B", "Proof C"}));
  EXPECT_EQ(List()->GetColumn(0).GetText(), "Preset name");
}

// One workflow compares with a selected preset through the key; nothing is deleted.
void DeleteCustomPresetDialog::ExpectBlockedBy(const char* key) {
  // Preset 43 is "Proof A". "Proof B", 45, is selected with it but has no reference, so its
  // staying shows that the deletion is refused as a whole.
  SetInt(TT_WORKFLOW, 2, key, 43);
  const std::vector<int> before = ServerPresets();
  Open();
  Select({"Proof A", "Proof B"});
  EXPECT_EQ(PressDelete(5100), (std::vector<std::string>{"CInfoPopup", "CMessagePopup"}));
  EXPECT_EQ(ServerPresets(), before);
  EXPECT_EQ(Rows().size(), 4u);
}

// Each key gets a test of its own with fresh seeds, so the other key holds no reference that could
// cause the refusal instead.
TEST_F(DeleteCustomPresetDialog, TheFirstComparisonMethodBlocksTheWholeDeletion) { ExpectBlockedBy(kFirst); }
TEST_F(DeleteCustomPresetDialog, TheSecondComparisonMethodBlocksTheWholeDeletion) { ExpectBlockedBy(kSecond); }

TEST_F(DeleteCustomPresetDialog, UnreferencedPresetsLeaveTheServerAndTheRestKeepTheirOrder) {
  // Values of 0 and below refer to no preset.
  SetInt(TT_WORKFLOW, 1, kFirst, 0);
  // The negative of an existing ID must not be taken for a reference to preset 45.
  SetInt(TT_WORKFLOW, 1, kSecond, -45);
  // A reference to 42 does not matter here, since only 43 and 46 are selected.
  SetInt(TT_WORKFLOW, 3, kFirst, 42);  // a preset outside the selection
  Open();
  Select({"Proof C", "Proof A"});
  EXPECT_EQ(PressDelete(5100), (std::vector<std::string>{"CInfoPopup"}));
  // The built-in presets 41 and 44 are still on the server although the list never shows them.
  EXPECT_EQ(ServerPresets(), (std::vector<int>{41, 42, 44, 45}));
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Press check", "Proof B"}));
}

TEST_F(DeleteCustomPresetDialog, NoAnswerOrNoSelectionDeletesNothing) {
  Open();
  const std::vector<int> before = ServerPresets();
  // Without a selection the click opens no popup at all, not even the confirmation.
  EXPECT_TRUE(PressDelete(5100).empty());
  Select({"Proof B"});
  EXPECT_EQ(PressDelete(5101), (std::vector<std::string>{"CInfoPopup"}));
  EXPECT_EQ(ServerPresets(), before);
  EXPECT_EQ(Rows().size(), 4u);
}

TEST_F(DeleteCustomPresetDialog, CancelEndsTheDialog) {
  Open();
  const int result = uitest::ShowModalAndThen(*m_dialog, [&](wxDialog& d) { uitest::SendButtonClick(d.FindWindow(5101)); });
  // The button clicked has the ID 5101, but this dialog reports wxID_CANCEL to its caller.
  EXPECT_EQ(result, wxID_CANCEL);
}

TEST_F(DeleteCustomPresetDialog, TheColumnFollowsTheWidthWithoutShrinking) {
  struct Case {
    int listWidth;
    int columnWidth;
  };
  Open();
  // The expected width is the list's less 20, but not below 480: 600 gives 580 and 500 gives 480,
  // while 320 and 200 would give 300 and 180 and stay at 480.
  for (const Case c : {Case{600, 580}, Case{500, 480}, Case{320, 480}, Case{200, 480}}) {
    List()->SetSize(wxSize(c.listWidth, 200));
    m_dialog->ResizeColumn();
    EXPECT_EQ(List()->GetColumn(0).GetWidth(), c.columnWidth) << c.listWidth;
  }
}

TEST_F(DeleteCustomPresetDialog, Screenshot) {
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  Open();
  m_dialog->Show();
  uitest::Pump();
  Select({"Proof A"});
  EXPECT_GE(m_dialog->GetSize().x, 400);
  Capture(m_dialog.get(), "DeleteCustomPresetDialogScreenshot");
  m_dialog->Hide();
}

// A deletion the server refuses, or one it does not answer, is told after the confirmation, and
// the presets stay on the server and in the list.
TEST_F(DeleteCustomPresetDialog, ARefusedOrUnansweredDeletionIsToldAndTheRowsStay) {
  // The delivered texts take the place of the ones set in SetUp, which is why the confirmation is
  // expected here in its full wording.
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  Open();
  const std::vector<int> before = ServerPresets();
  const std::vector<std::string> rows = Rows();
  // Unlike the fixture's PressDelete, this collects the text of each CInfoPopup instead of the
  // popup names, because the wording is what tells a refusal from a missing answer.
  const auto pressDelete = [&] {
    std::vector<std::string> told;
    uitest::ModalAnswer answer([&](wxDialog& popup) {
      if (auto* const info = dynamic_cast<CInfoPopup*>(&popup)) told.push_back(info->GetMessage()->GetLabel().utf8_string());
      return popup.GetName() == "CInfoPopup" ? 5100 : static_cast<int>(kPopupOk);
    });
    uitest::SendButtonClick(m_dialog->GetDeleteButton());
    uitest::Pump();
    return told;
  };
  Select({"Proof B"});
  // The fault is tied to the delete command for this ticket type and stays until clearFaults, so
  // the server answers but refuses.
  Server().failCommand("delete:" + std::to_string(TT_VERIFIERPRESET), COMERR_ACCESS_DENIED);
  EXPECT_EQ(pressDelete(), (std::vector<std::string>{"Are you sure you want to delete selected preset?",
                                                     "The server refused the change: access denied. It was not made."}));
  Server().clearFaults();
  EXPECT_EQ(ServerPresets(), before);
  EXPECT_EQ(Rows(), rows) << "the row stays";
  m_dialog->Show();
  uitest::PumpPaints(m_dialog.get(), 3);
  Capture(m_dialog.get(), "delete_custom_preset_refused");
  m_dialog->Hide();

  Select({"Proof B"});
  // Stopping the server comes last because the test does not start it again; after this only the
  // list is compared.
  Server().stop();
  EXPECT_EQ(pressDelete(), (std::vector<std::string>{"Are you sure you want to delete selected preset?",
                                                     "The server could not be reached. The change was not made: make "
                                                     "it again when the server answers."}));
  EXPECT_EQ(Rows(), rows);
}

}  // namespace
}  // namespace mgmt_test
