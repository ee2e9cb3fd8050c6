// The barcode settings of a seeded workflow: which controls the cutter model and the print
// state enable, the writes of each change and Cancel taking them back.
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>

#include "BarcodeDlg/BarCodeDlgView.h"
#include "BarcodeDlg/QorvikBarCodeDialog.h"
#include "DeliveredEnglish.h"
#include "Event/ViewEvents.h"
#include "MgmtDialogFixture.h"

namespace mgmt_test {
namespace {

const char kPrintState[] = "Edit/Barcode/PrintState";
const char kPosition[] = "Edit/Barcode/Position";
const char kType[] = "Workflow/BarcodeType";
constexpr int kTwoTypes = 1501;  // reads Code 39 and QR
constexpr int kOneType = 3202;   // reads Code 39 alone

// The workflow's barcode keys as the model announces them, in order.
class KeyLog : public CSubscriber {
 public:
  // Subscribes on construction, so a test creates the log after Open to leave out the writes made
  // while seeding and opening.
  KeyLog() { SubscribeToKeys(kKeys); }
  ~KeyLog() override { UnsubscribeFromKeys(kKeys); }
  void OnUpdateEvt(const UpdateViewEvent* event) override {
    // Keeps only events of the seeded workflow. An entry joins key and value, as in
    // "Edit/Barcode/Position=1".
    if (IsNotificationForTicket(event, TT_WORKFLOW, kWorkflow))
      writes.push_back(event->GetKey().utf8_string() + "=" + std::to_string(event->GetIntValue()));
  }
  void OnServerNotificationEvt(const ServerNotificationEvent*) override {}
  std::vector<std::string> writes;

 private:
  // Ends with a null pointer, because the subscribe calls receive no length.
  static inline const char* kKeys[] = {kPrintState, kPosition, kType, nullptr};
};

class BarcodeDialog : public MgmtDialogFixture {
 protected:
  void SetUp() override {
    MgmtDialogFixture::SetUp();
    // Each key is translated to itself, so tests can compare with and pick plain words such as
    // "Top".
    for (const char* key : {"Barcode", "Type", "Position", "Top", "Bottom", "Top And Bottom"}) Translate(key, key);
  }
  void TearDown() override {
    // Goes before the base class tears down, since the dialog holds a raw pointer to the model.
    m_dialog.reset();
    MgmtDialogFixture::TearDown();
  }
  // Seeds the four keys before the model starts, then opens the dialog without a modal loop. The
  // defaults are position 2, shown as "Bottom", and type 0, shown as "Code 39".
  void Open(int cutterModel, int printState, int position = 2, int type = 0) {
    SetInt(TT_WORKFLOW, kWorkflow, "ContourCutting/CutterModelID", cutterModel);
    SetInt(TT_WORKFLOW, kWorkflow, kPrintState, printState);
    SetInt(TT_WORKFLOW, kWorkflow, kPosition, position);
    SetInt(TT_WORKFLOW, kWorkflow, kType, type);
    StartModel();
    m_frame = std::make_unique<uitest::TestFrame>();
    m_dialog = std::make_unique<CQorvikBarCodeDialog>(m_frame->Frame(), m_Model.get(), wxID_ANY, kWorkflow, "BARCODE");
    m_dialog->InitDialog();
    uitest::Pump();
  }
  CBarCodeDlgView* View() const { return m_dialog->GetView(); }
  bool TypeOn() const { return View()->GetTypeChoice()->IsThisEnabled(); }
  bool PositionOn() const { return View()->GetPositionChoice()->IsThisEnabled(); }
  void Cancel() {
    uitest::SendButtonClick(m_dialog->FindWindow(16532));
    uitest::Pump();
  }

  std::unique_ptr<CQorvikBarCodeDialog> m_dialog;
};

// Printing is on, so the position can be chosen, but a single type leaves nothing to choose and
// its list stays disabled.
TEST_F(BarcodeDialog, OneTypeKeepsTheTypeChoiceDisabledEvenWhenPrinted) {
  Open(kOneType, 1);
  EXPECT_EQ(View()->GetTypeChoice()->GetCount(), 1u);
  EXPECT_FALSE(TypeOn());
  EXPECT_TRUE(PositionOn());
  EXPECT_TRUE(View()->GetPrintState());
  EXPECT_EQ(View()->GetSelectedPositionText(), "Bottom");
  EXPECT_EQ(View()->GetSelectedTypeText(), "Code 39");
}

TEST_F(BarcodeDialog, TheCheckBoxEnablesPositionAndWithTwoTypesType) {
  struct Case {
    bool tick;
    bool position;
    bool type;
  };
  Open(kTwoTypes, 0);
  EXPECT_FALSE(TypeOn());
  EXPECT_FALSE(PositionOn());
  // Starts unticked, then ticks, unticks and ticks again, so that enabling is also proved after
  // the controls were disabled by the box itself.
  for (const Case c : {Case{true, true, true}, Case{false, false, false}, Case{true, true, true}}) {
    Check(View()->GetPrintStateCheckBox(), c.tick);
    EXPECT_EQ(PositionOn(), c.position) << c.tick;
    EXPECT_EQ(TypeOn(), c.type) << c.tick;
    EXPECT_EQ(PendingInt(TT_WORKFLOW, kWorkflow, kPrintState), c.tick ? 1 : 0);
  }
}

TEST_F(BarcodeDialog, TickingWithOneTypeEnablesOnlyThePosition) {
  Open(kOneType, 0);
  Check(View()->GetPrintStateCheckBox(), true);
  EXPECT_TRUE(PositionOn());
  EXPECT_FALSE(TypeOn());
}

TEST_F(BarcodeDialog, CancelWithoutAChangeWritesNothing) {
  // Opens with position 3 and type 1 rather than the defaults, so a write of default values would
  // differ from the seeds.
  Open(kTwoTypes, 1, 3, 1);
  KeyLog log;
  Cancel();
  uitest::Pump();
  EXPECT_TRUE(log.writes.empty());
  for (const char* key : {kPrintState, kPosition, kType}) EXPECT_FALSE(IsPending(TT_WORKFLOW, kWorkflow, key)) << key;
}

TEST_F(BarcodeDialog, ChoicesWriteTheirCodesAndCancelTakesThemBackWritingNothing) {
  Open(kTwoTypes, 1, 3, 1);
  KeyLog log;
  ASSERT_TRUE(Pick(View()->GetPositionChoice(), "Top"));
  ASSERT_TRUE(Pick(View()->GetTypeChoice(), "Code 39"));
  EXPECT_EQ(PendingInt(TT_WORKFLOW, kWorkflow, kPosition), 1);
  EXPECT_EQ(PendingInt(TT_WORKFLOW, kWorkflow, kType), 0);
  EXPECT_EQ(View()->GetPositionChoice()->GetToolTipText(), "Top");
  // Drops the entries of the two picks, so whatever the log holds after Cancel was written by
  // Cancel.
  log.writes.clear();
  Cancel();
  uitest::Pump();
  EXPECT_TRUE(log.writes.empty());
  // Cancel discards the pending changes and writes no old values over them. The reads below
  // therefore fall back to the stored 3 and 1.
  EXPECT_FALSE(Pending(TT_WORKFLOW, kWorkflow));
  EXPECT_EQ(PendingInt(TT_WORKFLOW, kWorkflow, kPosition), 3);
  EXPECT_EQ(PendingInt(TT_WORKFLOW, kWorkflow, kType), 1);
}

TEST_F(BarcodeDialog, EscapeAndTheCloseBoxTakeTheChangesBackAsCancelDoes) {
  Open(kTwoTypes, 1, 3, 1);
  for (const WayOut& way : EscapeAndCloseBox()) {
    SCOPED_TRACE(way.how);
    // No init event is sent here, as Open has already done that. The same dialog serves both ways
    // out, so the second round also shows that it can be run again after a cancel.
    const int result = uitest::ShowModalAndThen(*m_dialog, [&](wxDialog& shown) {
      EXPECT_TRUE(Pick(View()->GetPositionChoice(), "Top"));
      EXPECT_EQ(PendingInt(TT_WORKFLOW, kWorkflow, kPosition), 1);
      way.leave(shown);
    });
    EXPECT_EQ(result, 5101);
    EXPECT_EQ(PendingInt(TT_WORKFLOW, kWorkflow, kPosition), 3);
  }
}

TEST_F(BarcodeDialog, UnequalCodesAndTextsLeaveAChoiceEmpty) {
  Open(kTwoTypes, 1);
  // Two codes against one text, and then one code against two texts: either way the list ends
  // empty, and the entries from opening are gone as well. The last fill, with two of each, proves
  // that matching lists are still taken.
  View()->FillTypeChoices({0, 1}, {"Code 39"});
  EXPECT_EQ(View()->GetTypeChoice()->GetCount(), 0u);
  View()->FillPositionChoices({1}, {"Top", "Bottom"});
  EXPECT_EQ(View()->GetPositionChoice()->GetCount(), 0u);
  View()->FillPositionChoices({1, 2}, {"Top", "Bottom"});
  EXPECT_EQ(View()->GetPositionChoice()->GetCount(), 2u);
}

TEST_F(BarcodeDialog, Screenshot) {
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  Open(kTwoTypes, 1, 3, 1);
  // Shown without a modal loop, so events are pumped before the size is read and the window
  // captured.
  m_dialog->Show();
  uitest::Pump();
  EXPECT_EQ(m_dialog->GetSize(), wxSize(320, 270));
  Capture(m_dialog.get(), "BarcodeDialogScreenshot");
  m_dialog->Hide();
}

}  // namespace
}  // namespace mgmt_test
