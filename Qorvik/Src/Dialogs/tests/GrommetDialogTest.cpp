// The grommet adjustment of a seeded workflow: each change written at once, Cancel taking the
// changes back, the distribution's writes and enable rule, and the fields in the display unit.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <wx/radiobut.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

#include "GrommetDlg/QorvikAdjustGrommetDlg.h"
#include "GrommetDlg/QorvikAdjustGrommetView.h"
#include "HelperClass/UnitConverter.h"
#include "MgmtDialogFixture.h"
#include "ShippedTextsOnly.h"
#include "SpinControl/SpinCtrlDbl.h"

namespace mgmt_test {
namespace {

// The list ends with a nullptr because it is handed to SubscribeToKeys and UnsubscribeFromKeys
// without a length, so the terminator has to stay last. A grommet key missing here would not reach
// the log, and a test that expects no writes could then not notice one to it. The order has no
// bearing on the tests: the log keeps the order of arrival.
const char* const kGrommetKeys[] = {"Edit/GrommetMark/Corner/Distance/LeftTop",
                                    "Edit/GrommetMark/Corner/Distance/LeftBottom",
                                    "Edit/GrommetMark/Corner/Distance/RightTop",
                                    "Edit/GrommetMark/Corner/Distance/RightBottom",
                                    "Edit/GrommetMark/Corner/Distance/TopLeft",
                                    "Edit/GrommetMark/Corner/Distance/BottomLeft",
                                    "Edit/GrommetMark/Corner/Distance/TopRight",
                                    "Edit/GrommetMark/Corner/Distance/BottomRight",
                                    "Edit/GrommetMark/Distribution/Type",
                                    "Edit/GrommetMark/Distribution/Perside/Top",
                                    "Edit/GrommetMark/Distribution/Perside/Bottom",
                                    "Edit/GrommetMark/Distribution/Perside/Left",
                                    "Edit/GrommetMark/Distribution/Perside/Right",
                                    "Edit/GrommetMark/Distribution/FixedDistance/Top",
                                    "Edit/GrommetMark/Distribution/FixedDistance/Bottom",
                                    "Edit/GrommetMark/Distribution/FixedDistance/Left",
                                    "Edit/GrommetMark/Distribution/FixedDistance/Right",
                                    nullptr};

// Window ids of the fields, grouped so that a rule can be checked on a whole group. The tests tie
// some ids to keys: 16111 is LeftTop, 16113 RightTop, 16123 to 16125 the Top, Bottom and Left
// counts, and 16130 the Right minimal distance.
constexpr int kCorners[] = {16111, 16112, 16113, 16114, 16115, 16116, 16117, 16118};
constexpr int kCounts[] = {16123, 16124, 16125, 16126};
constexpr int kFixed[] = {16127, 16128, 16129, 16130};

// "key=value" without the common prefix; doubles as printed by %g.
std::string GrommetEntry(const UpdateViewEvent* event) {
  // rfind with position 0 matches only at the start, so it works as a prefix test. The prefix has
  // 17 characters: "Edit/GrommetMark/Distribution/Type" becomes "Distribution/Type", and a key
  // without the prefix stays whole.
  std::string key = event->GetKey().utf8_string();
  if (key.rfind("Edit/GrommetMark/", 0) == 0) key = key.substr(17);
  char value[64];
  // The event's value type decides which getter is read. %g drops trailing zeros, so 12.0 prints
  // as "12" and 7.5 as "7.5"; the expected strings therefore don't tell a double from an integer.
  if (event->GetValueType() == STICKET_TYPE_DOUBLE)
    std::snprintf(value, sizeof value, "%g", event->GetDoubleValue());
  else
    std::snprintf(value, sizeof value, "%d", event->GetIntValue());
  return key + "=" + value;
}

// The grommet keys as announced: the dialog's records of the values shown (no ticket) and the
// model's writes to the workflow, each in order.
class GrommetKeyLog : public CSubscriber {
 public:
  // The log hears only what is announced during its lifetime. A test that wants the records made
  // while the fields are filled creates it before InitDialog; one that cares only about later
  // writes creates it after Open.
  GrommetKeyLog() { SubscribeToKeys(kGrommetKeys); }
  ~GrommetKeyLog() override { UnsubscribeFromKeys(kGrommetKeys); }
  void OnUpdateEvt(const UpdateViewEvent* event) override {
    if (IsNotificationForTicket(event, -1, -1)) recorded.push_back(GrommetEntry(event));
    if (IsNotificationForTicket(event, TT_WORKFLOW, kWorkflow)) written.push_back(GrommetEntry(event));
  }
  void OnServerNotificationEvt(const ServerNotificationEvent*) override {}
  // Pumping comes first so that events still queued land in the lists before these are emptied.
  // Otherwise they would turn up among the entries of the test's next step.
  void Clear() {
    uitest::Pump();
    recorded.clear();
    written.clear();
  }
  std::vector<std::string> recorded;
  std::vector<std::string> written;
};

using Strings = std::vector<std::string>;

// Fixture for one grommet dialog on a seeded workflow. A test seeds the server first, then starts
// the session through Open or StartModel, then acts on the fields by window id and reads the
// result from the log or from the pending changes.
class GrommetDialog : public MgmtDialogFixture {
 protected:
  void SetUp() override {
    MgmtDialogFixture::SetUp();
    for (const auto& [key, text] : std::vector<std::pair<std::string, std::string>>{
             {"Adjust Grommets", "ADJUST GROMMETS"},
             {"k_Client_Grommet_Distance_Corner", "Distance from job corner to first grommet mark (offset)"},
             {"Top And Bottom", "Top and bottom"},
             {"NoofGrommetMarks", "Relative: number of grommets"},
             {"MinimalDistance", "Absolute: minimal distance"}, {"kmm", "mm"}, {"kInch", "inch"}})
      Translate(key, text);
    // The converter outlives a single test, so its unit is remembered here and put back in
    // TearDown. Expected texts such as "12.00" hold only in millimetres; a test for inches sets
    // its unit after this and before Open.
    m_unit = GetUnitConverter().GetUnit();
    GetUnitConverter().SetUnit(UNIT_MM);
  }
  void TearDown() override {
    // The dialog goes first: it was given a raw pointer to the model and has the frame as its
    // parent, and both belong to the session that the base class takes down.
    m_dialog.reset();
    GetUnitConverter().SetUnit(m_unit);
    MgmtDialogFixture::TearDown();
  }
  // The key is given without the common prefix. Counts and the type are stored as doubles too, as
  // this is the one way the tests here seed a value. It is called before the session starts.
  void Seed(const char* key, double value) {
    SetDouble(TT_WORKFLOW, kWorkflow, std::string("Edit/GrommetMark/") + key, value);
  }
  void Open() {
    StartModel();
    m_frame = std::make_unique<uitest::TestFrame>();
    m_dialog = std::make_unique<CQorvikAdjustGrommetDlg>(m_frame->Frame(), m_Model.get(), wxID_ANY, kWorkflow,
                                                         "ADJUST GROMMETS");
    // Called by hand because the dialog is not run modally here; a modal loop would do it. The
    // pump then lets the announcements caused by filling the fields arrive before the test goes
    // on.
    m_dialog->InitDialog();
    uitest::Pump();
  }
  // Logs off and forgets the session, so that the next case can seed the server anew.
  void Reopen() {
    m_dialog.reset();
    m_Model.reset();
    // Calling this base directly skips the TearDown of GrommetDialog, so the saved unit is not
    // restored between two cases of one test. The dialog and the model are already gone by then,
    // in that order.
    SeededServerFixture::TearDown();
    m_App = nullptr;
  }
  CQorvikAdjustGrommetView* View() const { return m_dialog->GetView(); }
  // Gives null when the id is missing in the view or belongs to another kind of control.
  wxSpinCtrlDbl* Field(int id) const { return dynamic_cast<wxSpinCtrlDbl*>(View()->FindWindow(id)); }
  wxRadioButton* Radio(int id) const { return dynamic_cast<wxRadioButton*>(View()->FindWindow(id)); }
  // Typing into a field: its text part sends the text event.
  void TypeInto(int id, const wxString& text) {
    // SetValue sends a text event, as typing does. ChangeValue would change the text silently, and
    // the dialog would write nothing.
    Field(id)->GetTextCtrl()->SetValue(text);
    uitest::Pump();
  }
  void Press(int id) {
    uitest::SendButtonClick(m_dialog->FindWindow(id));
    uitest::Pump();
  }
  // Reads the pending change if there is one, else the server's value. The default -12345 lies
  // outside the fields' range, which starts at 0, so getting it back means that neither holds the
  // key.
  static double PendingDouble(const char* key) {
    return BasePropertyAdapter().GetDoubleValue(TT_WORKFLOW, kWorkflow,
                                                (std::string("Edit/GrommetMark/") + key).c_str(), -12345);
  }

  std::unique_ptr<CQorvikAdjustGrommetDlg> m_dialog;
  int32_t m_unit = UNIT_INCH;
};

TEST_F(GrommetDialog, OkWithoutAChangeWritesNothing) {
  Seed("Corner/Distance/LeftTop", 12);
  StartModel();
  m_frame = std::make_unique<uitest::TestFrame>();
  // Built without Open, which would call InitDialog itself and so hide whether the modal loop does
  // it.
  CQorvikAdjustGrommetDlg dialog(m_frame->Frame(), m_Model.get(), wxID_ANY, kWorkflow, "ADJUST GROMMETS");
  GrommetKeyLog log;
  wxString shown;
  // The callback runs while the dialog is modal. It reads the first field before leaving, as the
  // text proves that the stored 12 was loaded, and then presses the button whose id 5100 is also
  // the expected result.
  const int result = uitest::ShowModalAndThen(dialog, [&](wxDialog& open) {
    shown = dynamic_cast<wxSpinCtrlDbl*>(open.FindWindow(16111))->GetTextCtrl()->GetValue();
    uitest::SendButtonClick(open.FindWindow(5100));
  });
  uitest::Pump();
  EXPECT_EQ(result, 5100);
  EXPECT_EQ(shown, "12.00") << "the modal loop initialised the dialog";
  EXPECT_TRUE(log.written.empty());
  EXPECT_FALSE(Pending(TT_WORKFLOW, kWorkflow));
}

TEST_F(GrommetDialog, EachChangeIsWrittenAtOnceAndCancelLeavesNothingPending) {
  Seed("Corner/Distance/LeftTop", 12);
  Seed("Corner/Distance/BottomRight", 4);
  Seed("Distribution/Perside/Left", 5);
  Seed("Distribution/FixedDistance/Right", 300);
  StartModel();
  // Created before the dialog so that it catches the records made while InitDialog fills the
  // fields.
  GrommetKeyLog log;
  m_frame = std::make_unique<uitest::TestFrame>();
  m_dialog = std::make_unique<CQorvikAdjustGrommetDlg>(m_frame->Frame(), m_Model.get(), wxID_ANY, kWorkflow, "A");
  m_dialog->InitDialog();
  uitest::Pump();
  // The order is the one in which the dialog records its values, which differs from kGrommetKeys:
  // RightTop comes before LeftBottom here. Only four keys are seeded; the others show what is
  // taken without a stored value, 0 for the distances and the type and 2 for the counts.
  const Strings shown = {"Corner/Distance/LeftTop=12",
                         "Corner/Distance/RightTop=0",
                         "Corner/Distance/LeftBottom=0",
                         "Corner/Distance/RightBottom=0",
                         "Corner/Distance/TopLeft=0",
                         "Corner/Distance/TopRight=0",
                         "Corner/Distance/BottomLeft=0",
                         "Corner/Distance/BottomRight=4",
                         "Distribution/Type=0",
                         "Distribution/Perside/Top=2",
                         "Distribution/Perside/Bottom=2",
                         "Distribution/Perside/Left=5",
                         "Distribution/Perside/Right=2",
                         "Distribution/FixedDistance/Top=0",
                         "Distribution/FixedDistance/Bottom=0",
                         "Distribution/FixedDistance/Left=0",
                         "Distribution/FixedDistance/Right=300"};
  EXPECT_EQ(log.recorded, shown);
  EXPECT_TRUE(log.written.empty()) << "filling the fields writes nothing";
  EXPECT_EQ(Field(16111)->GetTextCtrl()->GetValue(), "12.00");

  log.Clear();
  // Two edits must give exactly two entries, so a change of one field writes its own key and not
  // the whole form.
  TypeInto(16113, "7.5");
  TypeInto(16124, "9");
  EXPECT_EQ(log.written, (Strings{"Corner/Distance/RightTop=7.5", "Distribution/Perside/Bottom=9"}));
  EXPECT_DOUBLE_EQ(PendingDouble("Corner/Distance/RightTop"), 7.5);

  // Cancel writes nothing: the workflow reads what the server holds (RightTop none, Bottom
  // the count's default).
  log.Clear();
  Press(16293);
  uitest::Pump();
  EXPECT_EQ(m_dialog->GetReturnCode(), 5101);
  EXPECT_TRUE(log.written.empty());
  EXPECT_FALSE(Pending(TT_WORKFLOW, kWorkflow));
  // RightTop was not seeded, so after Cancel the default comes back rather than 0. LeftTop below
  // still reads the seeded 12, which shows that Cancel drops the changes and leaves the stored
  // values alone.
  EXPECT_DOUBLE_EQ(PendingDouble("Corner/Distance/RightTop"), -12345);
  EXPECT_EQ(m_Model->GetWorkflowGrommetCountBottom(kWorkflow), 2);
  EXPECT_DOUBLE_EQ(PendingDouble("Corner/Distance/LeftTop"), 12);
}

TEST_F(GrommetDialog, EscapeAndTheCloseBoxTakeTheChangesBackAsCancelDoes) {
  Seed("Corner/Distance/RightTop", 3);
  StartModel();
  m_frame = std::make_unique<uitest::TestFrame>();
  // Each way out gets a new dialog on the same session. The second round starts from the stored 3
  // only because the first one took its 7.5 back.
  for (const WayOut& way : EscapeAndCloseBox()) {
    SCOPED_TRACE(way.how);
    m_dialog = std::make_unique<CQorvikAdjustGrommetDlg>(m_frame->Frame(), m_Model.get(), wxID_ANY, kWorkflow, "A");
    const int result = uitest::ShowModalAndThen(*m_dialog, [&](wxDialog& d) {
      d.InitDialog();
      TypeInto(16113, "7.5");
      // Checked before leaving, so that the 3 read afterwards proves a change was taken back and
      // not that none was ever written.
      EXPECT_DOUBLE_EQ(PendingDouble("Corner/Distance/RightTop"), 7.5);
      way.leave(d);
    });
    EXPECT_EQ(result, 5101);
    EXPECT_DOUBLE_EQ(PendingDouble("Corner/Distance/RightTop"), 3);
  }
}

TEST_F(GrommetDialog, CancelWithoutAChangeWritesNothing) {
  Open();
  GrommetKeyLog log;
  Press(16293);
  uitest::Pump();
  EXPECT_TRUE(log.written.empty());
  EXPECT_FALSE(Pending(TT_WORKFLOW, kWorkflow));
}

TEST_F(GrommetDialog, RelativeWritesTheTypeAndTheFourCountsAbsoluteOnlyTheType) {
  // Type 1 starts the dialog on the absolute choice, so that choosing the relative one is a real
  // change. The four counts differ from each other, which lets the expected list show which value
  // goes to which key.
  Seed("Distribution/Type", 1);
  Seed("Distribution/Perside/Top", 3);
  Seed("Distribution/Perside/Bottom", 4);
  Seed("Distribution/Perside/Left", 5);
  Seed("Distribution/Perside/Right", 6);
  Open();
  GrommetKeyLog log;
  Choose(Radio(10011));
  // The counts are written although nobody edited them, in the order Top, Left, Bottom, Right and
  // after the type. Going back to the absolute choice writes the type and no distances.
  EXPECT_EQ(log.written, (Strings{"Distribution/Type=0", "Distribution/Perside/Top=3", "Distribution/Perside/Left=5",
                                  "Distribution/Perside/Bottom=4", "Distribution/Perside/Right=6"}));
  log.Clear();
  Choose(Radio(10012));
  EXPECT_EQ(log.written, Strings{"Distribution/Type=1"});
}

TEST_F(GrommetDialog, TheDistributionEnablesEitherTheCountsOrTheMinimalDistances) {
  struct Case {
    int stored;
    bool relative;
  };
  // A radio group always has a member on: an unknown type shows the relative one.
  for (const Case c : {Case{0, true}, Case{1, false}, Case{5, true}}) {
    // Seeding has to precede Open, which starts the session. That is why each round ends with
    // Reopen: without it the next stored type could not be seeded.
    Seed("Distribution/Type", c.stored);
    Open();
    GrommetKeyLog log;
    EXPECT_EQ(Radio(10011)->GetValue(), c.relative) << c.stored;
    EXPECT_EQ(Radio(10012)->GetValue(), !c.relative) << c.stored;
    // IsThisEnabled asks for the field's own state and ignores that of its parents, so the check
    // tells what the rule did to this field.
    for (int id : kCounts) EXPECT_EQ(Field(id)->IsThisEnabled(), c.relative) << c.stored << " " << id;
    for (int id : kFixed) EXPECT_EQ(Field(id)->IsThisEnabled(), !c.relative) << c.stored << " " << id;
    for (int id : kCorners) EXPECT_TRUE(Field(id)->IsThisEnabled()) << c.stored << " " << id;
    uitest::Pump();
    EXPECT_TRUE(log.written.empty()) << c.stored;
    // Choosing the other button must swap the two groups, while the corner distances stay enabled
    // under both. For the unknown type 5 this goes from relative to absolute, as for type 0.
    Choose(Radio(c.relative ? 10012 : 10011));
    for (int id : kCounts) EXPECT_EQ(Field(id)->IsThisEnabled(), !c.relative) << c.stored << " " << id;
    for (int id : kFixed) EXPECT_EQ(Field(id)->IsThisEnabled(), c.relative) << c.stored << " " << id;
    for (int id : kCorners) EXPECT_TRUE(Field(id)->IsThisEnabled()) << c.stored << " " << id;
    Reopen();
  }
}

TEST_F(GrommetDialog, InInchesTheFieldsShowStepAndReachTheirLimitInTheUnit) {
  GetUnitConverter().SetUnit(UNIT_INCH);
  // Stored values are in millimetres whatever the display unit: 25.4 is shown as 1.000, with three
  // decimals in inches against two in millimetres.
  Seed("Corner/Distance/LeftTop", 25.4);
  Open();
  wxSpinCtrlDbl* const field = Field(16111);
  EXPECT_EQ(field->GetTextCtrl()->GetValue(), "1.000");
  EXPECT_DOUBLE_EQ(field->GetIncrement(), 0.001);
  // The limit is 5000 mm, and 5000 / 25.4 is 196.8504. The tolerance of 0.0005 accepts it both
  // exact and rounded to the three decimals shown.
  EXPECT_NEAR(field->GetMax(), 196.850, 0.0005);
  EXPECT_DOUBLE_EQ(field->GetMin(), 0);
  for (int id : kCorners) EXPECT_DOUBLE_EQ(Field(id)->GetIncrement(), 0.001) << id;
  for (int id : kFixed) EXPECT_NEAR(Field(id)->GetMax(), 196.850, 0.0005) << id;
  EXPECT_EQ(dynamic_cast<wxWindow*>(View()->FindWindow(16119))->GetLabel(), GetUnitConverter().GetUnitName());
  TypeInto(16111, "2");
  // The typed 2 inches are converted on the way to the workflow: 2 * 25.4 = 50.8 mm.
  EXPECT_DOUBLE_EQ(PendingDouble("Corner/Distance/LeftTop"), 50.8);
  // The highest value as shown stands for the limit itself.
  TypeInto(16130, "196.850");
  // Plain conversion would give 196.850 * 25.4 = 4999.99. The tight tolerance therefore passes
  // only if the shown maximum is taken as exactly 5000.
  EXPECT_NEAR(PendingDouble("Distribution/FixedDistance/Right"), 5000, 1e-9);
}

TEST_F(GrommetDialog, InMillimetresTheFieldsStepByAHundredth) {
  Open();
  for (int id : kCorners) {
    EXPECT_DOUBLE_EQ(Field(id)->GetIncrement(), 0.01) << id;
    EXPECT_DOUBLE_EQ(Field(id)->GetMax(), 5000) << id;
  }
}

TEST_F(GrommetDialog, AStoredCountTheFieldRefusesKeepsTheFieldButIsRecorded) {
  // One more than a count field accepts, as its maximum is 999.
  Seed("Distribution/Perside/Top", 1000);
  StartModel();
  GrommetKeyLog log;
  m_frame = std::make_unique<uitest::TestFrame>();
  m_dialog = std::make_unique<CQorvikAdjustGrommetDlg>(m_frame->Frame(), m_Model.get(), wxID_ANY, kWorkflow, "A");
  // Read before InitDialog, so this is what the field holds from its construction. Afterwards it
  // must be unchanged, while the record still carries the stored 1000.
  const double before = Field(16123)->GetValue();
  m_dialog->InitDialog();
  uitest::Pump();
  EXPECT_DOUBLE_EQ(Field(16123)->GetValue(), before);
  EXPECT_NE(std::find(log.recorded.begin(), log.recorded.end(), "Distribution/Perside/Top=1000"),
            log.recorded.end());
  // A neighbouring count and the refused field itself are both edited, so that Cancel has real
  // changes to drop. If it wrote back what the field had shown, the stored 1000 would be lost.
  TypeInto(16124, "3");
  TypeInto(16123, "4");
  Press(16293);
  uitest::Pump();
  EXPECT_EQ(PendingInt(TT_WORKFLOW, kWorkflow, "Edit/GrommetMark/Distribution/Perside/Top"), 1000)
      << "the stored count, not the one the field showed";
  EXPECT_FALSE(Pending(TT_WORKFLOW, kWorkflow));
}

TEST_F(GrommetDialog, ACountTakesDigitsOnlyUpTo999) {
  Open();
  for (int id : kCounts) {
    wxSpinCtrlDbl* const field = Field(id);
    EXPECT_DOUBLE_EQ(field->GetMax(), 999) << id;
    EXPECT_DOUBLE_EQ(field->GetMin(), 0) << id;
    EXPECT_DOUBLE_EQ(field->GetIncrement(), 1) << id;
    // IsValid returns an error text, and an empty one means the input is accepted. The refused
    // samples cover a sign, a decimal point, a letter and a decimal comma.
    auto* const validator = dynamic_cast<wxTextValidator*>(field->GetTextCtrl()->GetValidator());
    ASSERT_NE(validator, nullptr) << id;
    EXPECT_TRUE(validator->IsValid("120").empty()) << id;
    for (const char* refused : {"-1", "1.5", "1a", "1,5"}) EXPECT_FALSE(validator->IsValid(refused).empty()) << refused;
  }
  TypeInto(16125, "998");
  // Stepping up stops at 999.
  for (int step = 0; step < 3; ++step) uitest::SendKey(Field(16125)->GetTextCtrl(), wxEVT_CHAR, WXK_UP);
  uitest::Pump();
  EXPECT_DOUBLE_EQ(Field(16125)->GetValue(), 999);
  EXPECT_EQ(PendingInt(TT_WORKFLOW, kWorkflow, "Edit/GrommetMark/Distribution/Perside/Left"), 999);
}

// The parameter is the display unit, so the same layout checks run once in millimetres and once in
// inches.
class GrommetDialogScreenshot : public GrommetDialog, public ::testing::WithParamInterface<int> {};

TEST_P(GrommetDialogScreenshot, Screenshot) {
  GetUnitConverter().SetUnit(GetParam());
  Seed("Corner/Distance/LeftTop", 25.4);
  Seed("Corner/Distance/RightBottom", 12.5);
  Seed("Distribution/Perside/Top", 4);
  Seed("Distribution/FixedDistance/Left", 300);
  Open();
  m_dialog->Show();
  uitest::Pump();
  // The size is the same for both units although the shown numbers differ in length.
  EXPECT_EQ(m_dialog->GetSize(), wxSize(359, 529));
  // The long corner heading shortens itself; everything else gets the room it needs.
  for (const wxWindow* child : View()->GetChildren()) {
    if (child->GetId() == 16139) continue;
    EXPECT_GE(child->GetSize().x, child->GetEffectiveMinSize().x) << child->GetId();
  }
  // If the rows needed more height than the view has, the lowest ones would be cut off.
  EXPECT_LE(View()->GetSizer()->GetMinSize().y, View()->GetSize().y);
  // Each unit has its own image name, as the second run would otherwise replace the picture of the
  // first.
  Capture(m_dialog.get(), GetParam() == UNIT_INCH ? "GrommetDialogInchScreenshot" : "GrommetDialogScreenshot");
  m_dialog->Hide();
}

INSTANTIATE_TEST_SUITE_P(Units, GrommetDialogScreenshot, ::testing::Values(UNIT_MM, UNIT_INCH));

// With nothing but the shipped texts: both distribution texts end inside the form and the dialog.
TEST_F(GrommetDialog, TheShippedRadioTextsShowWhole) {
  // Has to exist before Open, because the dialog takes its labels while it is built, and stays
  // alive until the end of the test. Without loaded texts the width checks would prove nothing,
  // hence the ASSERT.
  const ShippedTextsOnly shipped;
  ASSERT_TRUE(shipped.Loaded());
  Open();
  m_dialog->Show();
  uitest::PumpPaints(m_dialog.get(), 2);
  Capture(m_dialog.get(), "GrommetDialogShippedTexts");
  // A lower bound here, where the screenshot test asks for the exact size: with the shipped texts
  // the dialog may be larger.
  EXPECT_GE(m_dialog->GetSize().x, 359);
  EXPECT_GE(m_dialog->GetSize().y, 529);
  const int dialogRight = m_dialog->GetClientSize().x;
  // A window's own position is relative to its parent, so view and radio buttons are both
  // converted through screen coordinates into the dialog's client area. Only then can their right
  // edges be compared.
  const wxRect view(m_dialog->ScreenToClient(View()->GetScreenPosition()), View()->GetSize());
  for (const int id : {10011, 10012}) {
    wxRadioButton* const radio = Radio(id);
    ASSERT_NE(radio, nullptr);
    EXPECT_EQ(radio->GetLabel(), TranslateKey(id == 10011 ? "NoofGrommetMarks" : "MinimalDistance"));
    const wxRect shown(m_dialog->ScreenToClient(radio->GetScreenPosition()), radio->GetSize());
    // The best size is what the whole label needs; a narrower button would cut its text.
    EXPECT_GE(shown.width, radio->GetBestSize().x) << id;
    EXPECT_LE(shown.GetRight(), view.GetRight()) << id;
    EXPECT_LE(shown.GetRight(), dialogRight) << id;
  }
  m_dialog->Hide();
}

}  // namespace
}  // namespace mgmt_test
