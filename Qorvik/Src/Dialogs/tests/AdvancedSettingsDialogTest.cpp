// The advanced print settings of a seeded workflow: the value texts clamp what is typed, every
// control event writes the model once, Cancel writes back what was shown at opening, and the
// dynamic smoothing section follows the printer type.
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/slider.h>
#include <wx/textctrl.h>

#include "AdvancedSettingsDlg/OutputMediaConfigAdvSettingsDlg.h"
#include "AdvancedSettingsDlg/OutputMediaConfigAdvSettingsPresenter.h"
#include "AdvancedSettingsDlg/OutputMediaConfigAdvSettingsView.h"
#include "DeliveredEnglish.h"
#include "MgmtDialogFixture.h"

namespace mgmt_test {
namespace {

// The keys that Cancel must leave without a pending change; the Cancel test seeds all six and
// checks them one by one.
const char* const kRecordedKeys[] = {"Process/MissingDots",       "Process/FirstPrintableDot", "Process/Noise",
                                     "Process/DynamicSmoothing",  "Workflow/PrintSeparations",
                                     "Workflow/SeparationsBlack"};

class AdvancedSettingsDialog : public MgmtDialogFixture {
 protected:
  void TearDown() override {
    // The dialog was given a raw pointer to the model and the frame as its parent, so it is
    // destroyed before the base class tears down.
    m_dialog.reset();
    MgmtDialogFixture::TearDown();
  }
  // The type is reached in two steps: the output device names its printer by ID, and the printer's
  // own ticket holds the type. Both links have to be set for a workflow on this device to see the
  // type.
  void SetPrinterType(int type) {
    SetInt(TT_OUTPUTDEVICE, kDevice, "Output/Prn/Info/Parent/ID", kPrinter);
    SetInt(TT_PRINTER, kPrinter, "Output/Prn/Info/Manufacturer/PrnType", type);
  }
  // Creates the dialog without its init event, for tests that send the event inside a modal run.
  // Tests seed their values before calling it.
  void Build() {
    StartModel();
    m_frame = std::make_unique<uitest::TestFrame>();
    m_dialog = std::make_unique<CQorvikOutputMediaConfigAdvSettingsDlg>(m_frame->Frame(), m_Model.get(), wxID_ANY,
                                                                        kWorkflow, TT_WORKFLOW, "ADVANCED SETTINGS");
  }
  // Sends the init event by hand, since no modal loop runs here to send it.
  void Init() {
    Build();
    m_dialog->InitDialog();
    uitest::Pump();
  }
  template <class T>
  T* Control(int id) const {
    // Gives null when no window has the ID or when it is not a T, so T must be the control's class
    // or a base of it; wxWindow is enough where only visibility is checked.
    return dynamic_cast<T*>(m_dialog->FindWindow(id));
  }
  // Returns the code the dialog ended with. It sends the init event itself, so it follows Build
  // and not Init.
  int RunAndPress(int buttonId) {
    return uitest::ShowModalAndThen(*m_dialog, [&](wxDialog& d) {
      d.InitDialog();
      uitest::SendButtonClick(d.FindWindow(buttonId));
    });
  }

  std::unique_ptr<CQorvikOutputMediaConfigAdvSettingsDlg> m_dialog;
};

// Each text has the ID one above its slider. After typing, the text, the slider and the model must
// all hold the same clamped value.
TEST_F(AdvancedSettingsDialog, TypedValuesAreClampedIntoTheTextTheSliderAndTheModel) {
  struct Case {
    const char* typed;
    int value;
  };
  Init();
  const struct {
    int text;
    int slider;
    const char* key;
  } fields[] = {{20432, 20431, "Process/MissingDots"}, {20436, 20435, "Process/FirstPrintableDot"},
                {20440, 20439, "Process/Noise"}};
  for (const auto& field : fields) {
    // "150" is cut to 100 and "-3" is raised to 0, while "0050" is rewritten as "50". Text without
    // a number counts as 0. Because "77" comes just before the empty text, the final 0 is a real
    // change and not a leftover from "abc".
    for (const Case c : {Case{"150", 100}, Case{"-3", 0}, Case{"0050", 50}, Case{"abc", 0}, Case{"77", 77},
                         Case{"", 0}}) {
      Type(Control<wxTextCtrl>(field.text), c.typed);
      EXPECT_EQ(Control<wxTextCtrl>(field.text)->GetValue(), wxString::Format("%d", c.value)) << c.typed;
      EXPECT_EQ(Control<wxSlider>(field.slider)->GetValue(), c.value) << c.typed;
      EXPECT_EQ(PendingInt(TT_WORKFLOW, kWorkflow, field.key), c.value) << field.key << " " << c.typed;
    }
  }
}

TEST(ClampPercentText, ReadsTheLeadingInteger) {
  // Leading blanks and trailing letters are skipped, giving 42. The twenty-digit numbers below do
  // not fit a 64-bit integer, yet they must still end at the limit their sign points to: 100 or 0.
  EXPECT_EQ(ClampPercentText("  42abc"), 42);
  EXPECT_EQ(ClampPercentText("+7"), 7);
  EXPECT_EQ(ClampPercentText("99999999999999999999"), 100);
  EXPECT_EQ(ClampPercentText("-99999999999999999999"), 0);
}

TEST_F(AdvancedSettingsDialog, OneScrollEventWritesTheModelOnce) {
  Init();
  // Created after Init, so writes made while opening are not counted. The count runs on across
  // both scrolls: 1 after the first, 2 after the second.
  WriteCounter writes({"Process/Noise", "Process/MissingDots"}, TT_WORKFLOW, kWorkflow);
  Scroll(Control<wxSlider>(20439), 37);
  // The scroll also changes the text beside the slider; a second write here could come from that
  // text's own change event.
  EXPECT_EQ(writes.Count(), 1);
  EXPECT_EQ(Control<wxTextCtrl>(20440)->GetValue(), "37");
  EXPECT_EQ(PendingInt(TT_WORKFLOW, kWorkflow, "Process/Noise"), 37);
  Scroll(Control<wxSlider>(20431), 12);
  EXPECT_EQ(writes.Count(), 2);
  EXPECT_EQ(PendingInt(TT_WORKFLOW, kWorkflow, "Process/MissingDots"), 12);
}

TEST_F(AdvancedSettingsDialog, CancelWithoutChangesWritesNothing) {
  Build();
  EXPECT_EQ(RunAndPress(16160), 5101);
  // Asks about the workflow as a whole, so a write to a key outside this dialog would be noticed
  // too.
  EXPECT_FALSE(Pending(TT_WORKFLOW, kWorkflow));
}

// Cancel after a change puts the workflow's pending changes back as they were at opening: the
// values shown come back, and no key the dialog showed stays pending.
TEST_F(AdvancedSettingsDialog, CancelAfterOneChangeLeavesNothingOfTheDialogPending) {
  SetInt(TT_WORKFLOW, kWorkflow, "Process/MissingDots", 20);
  SetInt(TT_WORKFLOW, kWorkflow, "Process/FirstPrintableDot", 30);
  SetInt(TT_WORKFLOW, kWorkflow, "Process/Noise", 40);
  SetInt(TT_WORKFLOW, kWorkflow, "Process/DynamicSmoothing", 1);
  SetInt(TT_WORKFLOW, kWorkflow, "Workflow/PrintSeparations", 1);
  SetInt(TT_WORKFLOW, kWorkflow, "Workflow/SeparationsBlack", 0);
  Build();
  const int result = uitest::ShowModalAndThen(*m_dialog, [&](wxDialog& d) {
    d.InitDialog();
    Scroll(Control<wxSlider>(20431), 90);
    // Checked while the dialog is still open, to prove that the change reached the model at once.
    // Without this, the 20 found after Cancel could also mean that 90 was never written.
    EXPECT_EQ(PendingInt(TT_WORKFLOW, kWorkflow, "Process/MissingDots"), 90);
    uitest::SendButtonClick(d.FindWindow(16160));
  });
  EXPECT_EQ(result, 5101);
  for (const char* key : kRecordedKeys) EXPECT_FALSE(IsPending(TT_WORKFLOW, kWorkflow, key)) << key;
  // Nothing is pending by now, so these reads give the stored values: the changed key is back from
  // 90 to 20 and the other five still hold their seeds.
  EXPECT_EQ(PendingInt(TT_WORKFLOW, kWorkflow, "Process/MissingDots"), 20);
  EXPECT_EQ(PendingInt(TT_WORKFLOW, kWorkflow, "Process/FirstPrintableDot"), 30);
  EXPECT_EQ(PendingInt(TT_WORKFLOW, kWorkflow, "Process/Noise"), 40);
  EXPECT_EQ(PendingInt(TT_WORKFLOW, kWorkflow, "Process/DynamicSmoothing"), 1);
  EXPECT_EQ(PendingInt(TT_WORKFLOW, kWorkflow, "Workflow/PrintSeparations"), 1);
  EXPECT_EQ(PendingInt(TT_WORKFLOW, kWorkflow, "Workflow/SeparationsBlack"), 0);
}

// Escape and the close box do what Cancel does: the value shown at opening comes back.
TEST_F(AdvancedSettingsDialog, EscapeAndTheCloseBoxCancelAndOkKeeps) {
  SetInt(TT_WORKFLOW, kWorkflow, "Process/DynamicSmoothing", 0);
  Build();
  for (const WayOut& way : EscapeAndCloseBox()) {
    SCOPED_TRACE(way.how);
    // Each way out gets a fresh dialog, which takes its own opening values. The new one is built
    // before the assignment destroys the old one, so for a moment both exist under the same frame.
    m_dialog = std::make_unique<CQorvikOutputMediaConfigAdvSettingsDlg>(m_frame->Frame(), m_Model.get(), wxID_ANY,
                                                                        kWorkflow, TT_WORKFLOW, "ADVANCED SETTINGS");
    const int result = uitest::ShowModalAndThen(*m_dialog, [&](wxDialog& d) {
      d.InitDialog();
      // The seed is 0, so ticking makes it 1 and leaving must bring back 0. Both ways out
      // therefore start from the same value.
      Check(Control<wxCheckBox>(20444), true);
      EXPECT_EQ(PendingInt(TT_WORKFLOW, kWorkflow, "Process/DynamicSmoothing"), 1);
      way.leave(d);
    });
    EXPECT_EQ(result, 5101);
    EXPECT_EQ(PendingInt(TT_WORKFLOW, kWorkflow, "Process/DynamicSmoothing"), 0) << "as it was";
  }
  m_dialog = std::make_unique<CQorvikOutputMediaConfigAdvSettingsDlg>(m_frame->Frame(), m_Model.get(), wxID_ANY,
                                                                      kWorkflow, TT_WORKFLOW, "ADVANCED SETTINGS");
  const int result = uitest::ShowModalAndThen(*m_dialog, [&](wxDialog& d) {
    d.InitDialog();
    // This run ends with OK, so the 5 must still be there after the dialog has closed.
    Scroll(Control<wxSlider>(20435), 5);
    uitest::SendButtonClick(d.FindWindow(5100));
  });
  EXPECT_EQ(result, 5100);
  EXPECT_EQ(PendingInt(TT_WORKFLOW, kWorkflow, "Process/FirstPrintableDot"), 5);
}

// One row of the table between a choice text and the two workflow keys behind it. Both keys are
// needed: "Coloured separation" and "Grey separation" share PrintSeparations 1 and differ only in
// SeparationsBlack.
struct SeparationCase {
  const char* text;
  int separations;
  int black;
  // GoogleTest finds this by argument lookup and names the case by its text in its output.
  friend void PrintTo(const SeparationCase& c, std::ostream* out) { *out << c.text; }
};
const SeparationCase kSeparationCases[] = {
    {"Merged separation", 0, 0}, {"Coloured separation", 1, 0}, {"Grey separation", 1, 1}};

class Separations : public AdvancedSettingsDialog, public ::testing::WithParamInterface<SeparationCase> {};

TEST_P(Separations, ReadAndWrittenByTheTable) {
  const SeparationCase& c = GetParam();
  SetInt(TT_WORKFLOW, kWorkflow, "Workflow/PrintSeparations", c.separations);
  SetInt(TT_WORKFLOW, kWorkflow, "Workflow/SeparationsBlack", c.black);
  Init();
  EXPECT_EQ(Control<wxChoice>(20447)->GetCount(), 3u);
  // The reading half: the seeded pair of keys must select the matching text when the dialog opens.
  EXPECT_EQ(Control<wxChoice>(20447)->GetStringSelection(), c.text);
  // Writing: every other text, then this one again.
  for (const SeparationCase& other : kSeparationCases) {
    ASSERT_TRUE(Pick(Control<wxChoice>(20447), other.text));
    // Both keys are checked after each pick, because one pick may have to change both. In the run
    // seeded with "Grey separation" the first pick goes from 1, 1 to 0, 0.
    EXPECT_EQ(PendingInt(TT_WORKFLOW, kWorkflow, "Workflow/PrintSeparations"), other.separations) << other.text;
    EXPECT_EQ(PendingInt(TT_WORKFLOW, kWorkflow, "Workflow/SeparationsBlack"), other.black) << other.text;
  }
}

INSTANTIATE_TEST_SUITE_P(Texts, Separations, ::testing::ValuesIn(kSeparationCases));

class PrinterTypes : public AdvancedSettingsDialog, public ::testing::WithParamInterface<int> {};

TEST_P(PrinterTypes, WithoutSeparationChoiceHideTheSmoothingSection) {
  const int type = GetParam();
  // Types 5, 8 and 15 hide the section; of the values run below, only 3 shows it.
  const bool shown = type != 5 && type != 8 && type != 15;
  SetPrinterType(type);
  SetInt(TT_WORKFLOW, kWorkflow, "Process/DynamicSmoothing", 1);
  Init();
  EXPECT_EQ(m_dialog->GetView()->IsDynamicSmoothingSectionShown(), shown);
  EXPECT_EQ(Control<wxWindow>(20444)->IsShown(), shown);
  EXPECT_EQ(Control<wxWindow>(20445)->IsShown(), shown);
  EXPECT_TRUE(m_dialog->GetView()->GetDynamicSmoothing());  // still read and recorded
  const int height = m_dialog->GetSize().y;
  // Flips the section and fits the dialog again, to prove that a hidden section gives up its
  // space. With type 3 the section goes and the dialog must get shorter; with type 5 it appears
  // and the dialog must get taller.
  m_dialog->GetView()->ShowDynamicSmoothingSection(!shown);
  m_dialog->Fit();
  if (shown) EXPECT_GT(height, m_dialog->GetSize().y);
  else EXPECT_LT(height, m_dialog->GetSize().y);
}

INSTANTIATE_TEST_SUITE_P(Types, PrinterTypes, ::testing::Values(3, 5, 8, 15));

TEST_F(AdvancedSettingsDialog, Screenshot) {
  // Loaded before the dialog is built, so that the captured window carries the shipped texts.
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  SetInt(TT_WORKFLOW, kWorkflow, "Process/MissingDots", 25);
  SetInt(TT_WORKFLOW, kWorkflow, "Process/Noise", 60);
  Init();
  m_dialog->Show();
  Capture(m_dialog.get(), "AdvancedSettingsDialogScreenshot");
  EXPECT_EQ(Control<wxTextCtrl>(20432)->GetValue(), "25");
  EXPECT_EQ(Control<wxSlider>(20439)->GetValue(), 60);
  m_dialog->Hide();
}

}  // namespace
}  // namespace mgmt_test
