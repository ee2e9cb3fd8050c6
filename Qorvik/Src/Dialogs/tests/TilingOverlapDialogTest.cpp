// The overlap and glue-area dialog of a seeded workflow: what it records while open, what OK
// hands to the model, what Cancel restores, the line-thickness limits and the enable rules.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/textctrl.h>

#include "Adapter/SaveAdapter.h"
#include "CustomControl/ColorPicker.h"
#include "DeliveredEnglish.h"
#include "HelperClass/UnitConverter.h"
#include "MgmtDialogFixture.h"
#include "RealTyping.h"
#include "ShippedTextsOnly.h"
#include "SpinControl/SpinCtrlDbl.h"
#include "TilingOverlapDlg/QorvikTilingOverlapDlg.h"
#include "TilingOverlapDlg/TilingOverlapDialogOpener.h"
#include "TilingOverlapDlg/TilingOverlapView.h"
#include "WindowManager.h"
#include "custom_control/ModalSeam.h"
#include "custom_control/ToggleButton.h"

namespace mgmt_test {
namespace {

// Ends with nullptr, which the loops over it need. The order matters too: the last test skips the
// first two entries, the top and left overlap, with kTilingKeys + 2, so new keys belong after
// them.
const char* const kTilingKeys[] = {"Edit/Tiling/OverlapTopMM",
                                   "Edit/Tiling/OverlapLeftMM",
                                   "Edit/Tiling/OverlapRightMM",
                                   "Edit/Tiling/OverlapBottomMM",
                                   "Edit/Tiling/Overlaplink",
                                   "Edit/Tiling/GlueLink",
                                   "Edit/Tiling/GlueTopMM",
                                   "Edit/Tiling/GlueLeftMM",
                                   "Edit/Tiling/GlueBottomMM",
                                   "Edit/Tiling/GlueRightMM",
                                   "Edit/Tiling/GluePrintMode",
                                   "Edit/Tiling/OverlappingMarks/Type",
                                   "Edit/Tiling/OverlappingMarks/Color/Red",
                                   "Edit/Tiling/OverlappingMarks/Color/Green",
                                   "Edit/Tiling/OverlappingMarks/Color/Blue",
                                   "Edit/Tiling/OverlappingMarks/WidthUnit",
                                   "Edit/Tiling/OverlappingMarks/Width",
                                   "Edit/Tiling/OverlappingMarks/Length",
                                   "Edit/Tiling/OverlappingMarks/Offset",
                                   nullptr};

// "key=value" without the common prefix; doubles as printed by %g.
std::string TilingEntry(const UpdateViewEvent* event) {
  std::string key = event->GetKey().utf8_string();
  // rfind with position 0 tests for the prefix, and 12 is its length. A double 3 under
  // "Edit/Tiling/OverlapLeftMM" becomes "OverlapLeftMM=3".
  if (key.rfind("Edit/Tiling/", 0) == 0) key = key.substr(12);
  char value[64];
  // %g keeps six significant digits, which is why expected values read like 0.500834 or 11.9989. A
  // value of another type is read as an integer.
  if (event->GetValueType() == STICKET_TYPE_DOUBLE)
    std::snprintf(value, sizeof value, "%g", event->GetDoubleValue());
  else
    std::snprintf(value, sizeof value, "%d", event->GetIntValue());
  return key + "=" + value;
}

// The tiling keys as announced: the dialog's own records (no ticket) and the model's writes
// to the workflow, each in order.
class TilingKeyLog : public CSubscriber {
 public:
  // Listens from construction to destruction. Created after Open() it misses what opening
  // announces; created before, it can prove that opening writes nothing.
  TilingKeyLog() { SubscribeToKeys(kTilingKeys); }
  ~TilingKeyLog() override { UnsubscribeFromKeys(kTilingKeys); }
  void OnUpdateEvt(const UpdateViewEvent* event) override {
    // The dialog's own records come with ticket type and id -1, the model's writes with the
    // workflow's. Keeping them apart lets a test show that a change was recorded but has not
    // reached the model.
    if (IsNotificationForTicket(event, -1, -1)) recorded.push_back(TilingEntry(event));
    if (IsNotificationForTicket(event, TT_WORKFLOW, kWorkflow)) written.push_back(TilingEntry(event));
  }
  void OnServerNotificationEvt(const ServerNotificationEvent*) override {}
  void Clear() {
    // Delivers notifications still in the queue before emptying the lists, so that an earlier step
    // does not show up in the next one's result.
    uitest::Pump();
    recorded.clear();
    written.clear();
  }
  std::vector<std::string> recorded;
  std::vector<std::string> written;
};

using Strings = std::vector<std::string>;

// Fixture for the dialog on workflow kWorkflow. Values are seeded first, then Open() starts the
// model and initialises the dialog without showing it. Tests change controls by id and compare
// what TilingKeyLog heard with the workflow's pending changes.
class TilingOverlapDialog : public MgmtDialogFixture {
 protected:
  void SetUp() override {
    MgmtDialogFixture::SetUp();
    for (const auto& [key, text] : std::vector<std::pair<std::string, std::string>>{
             {"kmm", "mm"}, {"kcm", "cm"}, {"kInch", "inch"}, {"kPoint", "pt"}, {"Standard", "Standard"},
             {"k_CLient_Dashed_line", "Dashed line"}, {"Overlapping", "OVERLAPPING"}, {"Glue Area", "GLUE AREA"},
             {"k_Client_Apply_glue_area_to_overlapping_only", "Apply glue area to overlapping only"},
             {"k_Client_Overlapping_Marks", "OVERLAPPING MARKS"}, {"kLineLength", "Length"},
             {"Distance", "Distance"}, {"kLineThickness", "Line thickness"}})
      Translate(key, text);
    // The unit converter is shared beyond this fixture, so its unit is saved here and put back in
    // TearDown. Millimetres keep the numbers in the fields equal to the stored ones.
    m_unit = GetUnitConverter().GetUnit();
    GetUnitConverter().SetUnit(UNIT_MM);
  }
  void TearDown() override {
    // The dialog goes first, while the frame, the model and the unit it was opened with are still
    // there.
    m_dialog.reset();
    GetUnitConverter().SetUnit(m_unit);
    MgmtDialogFixture::TearDown();
  }
  void Seed(const char* key, double value) { SetDouble(TT_WORKFLOW, kWorkflow, key, value); }
  void SeedInt(const char* key, int value) { SetInt(TT_WORKFLOW, kWorkflow, key, value); }
  // Pass false to open another dialog on a model that is already running, which keeps its session
  // and pending changes.
  void Open(bool startModel = true) {
    if (startModel) StartModel();
    // Replaces the frame of an earlier call. Reset m_dialog before that: the old frame is its
    // parent and would delete it along with itself.
    m_frame = std::make_unique<uitest::TestFrame>();
    m_dialog = std::make_unique<CQorvikTilingOverlapDlg>(m_frame->Frame(), m_Model.get(), wxID_ANY, kWorkflow,
                                                         "OVERLAP / GLUE AREA");
    // Runs the initialisation that showing would trigger, so the controls are filled though no
    // window appears.
    m_dialog->InitDialog();
    uitest::Pump();
  }
  CTilingOverlapView* View() const { return m_dialog->GetView(); }
  // Ids as the tests use them: 16241 top and 16242 left overlap, 16248 top glue, 16262 and 16263
  // the chains of overlap and glue, 1002 the mark type, 1004 the thickness unit, 16256 the
  // thickness, 16258 the length. An id that is not found gives null.
  wxWindow* Control(int id) const { return View()->FindWindow(id); }
  wxSpinCtrlDbl* Spin(int id) const { return dynamic_cast<wxSpinCtrlDbl*>(Control(id)); }
  wxTextCtrl* Thickness() const { return dynamic_cast<wxTextCtrl*>(Control(16256)); }
  wxChoice* Choice(int id) const { return dynamic_cast<wxChoice*>(Control(id)); }
  // Typing into a field: its text part sends the text event.
  static void TypeInto(wxSpinCtrlDbl* spin, const wxString& text) {
    spin->GetTextCtrl()->SetValue(text);
    uitest::Pump();
  }
  void TypeThickness(const wxString& text) {
    // SetValue puts in the whole text at once and sends one text event for it, so the range check
    // sees "0.4" and not first "0".
    Thickness()->SetValue(text);
    uitest::Pump();
  }
  // A mouse click on a chain button: it toggles, then tells the view.
  void ClickChain(int id) {
    auto* const chain = dynamic_cast<CToggleButton*>(Control(id));
    ASSERT_NE(chain, nullptr);
    // The value is compared before and after, so a click that misses the button fails here and not
    // in a later check. ASSERT leaves just this helper; the calling test goes on.
    const bool before = chain->GetValue();
    uitest::Click(chain);
    uitest::Pump();
    ASSERT_NE(chain->GetValue(), before);
  }
  void Press(int id) {
    // Searched from the dialog and not from the view, as OK (16264) and Cancel (5101) are pressed
    // through here.
    uitest::SendButtonClick(m_dialog->FindWindow(id));
    uitest::Pump();
  }
  // IsThisEnabled asks for the control's own state and leaves out whether a parent is disabled.
  bool Enabled(int id) const { return Control(id)->IsThisEnabled(); }
  // Logs off and forgets the session, so that the next case can seed the server anew.
  void Reopen() {
    // The dialog goes before the model it points to. After this call the test seeds again and must
    // start the model anew, as Open() does by default.
    m_dialog.reset();
    m_Model.reset();
    SeededServerFixture::TearDown();
    m_App = nullptr;
  }

  std::unique_ptr<CQorvikTilingOverlapDlg> m_dialog;
  // The converter's unit from before the test, restored in TearDown.
  int32_t m_unit = UNIT_INCH;
};

TEST_F(TilingOverlapDialog, OkWithoutAChangeWritesNothingAndAfterChangesHandsEveryChangeInOrder) {
  Seed("Edit/Tiling/OverlapTopMM", 10);
  Open();
  TilingKeyLog log;
  // OK with nothing changed: the seeded top overlap of 10 is not written back, and the workflow
  // gets no pending change.
  Press(16264);
  uitest::Pump();
  EXPECT_TRUE(log.written.empty());
  EXPECT_FALSE(Pending(TT_WORKFLOW, kWorkflow));
  EXPECT_EQ(m_dialog->GetReturnCode(), 5100);

  m_dialog.reset();
  // Second dialog on the same model. The log from above stays subscribed, so it is cleared after
  // opening.
  Open(false);
  log.Clear();
  TypeInto(Spin(16242), "3");
  Check(dynamic_cast<wxCheckBox*>(Control(1000)), false);
  ASSERT_TRUE(Pick(Choice(1002), "Dashed line"));
  // The left overlap is changed a second time on purpose. Both 3 and 4.5 must arrive, in their
  // places around the other two changes: the records are replayed one by one and not merged per
  // key.
  TypeInto(Spin(16242), "4.5");
  EXPECT_TRUE(log.written.empty()) << "nothing reaches the model before OK";
  Press(16264);
  uitest::Pump();
  EXPECT_EQ(log.written, (Strings{"OverlapLeftMM=3", "GluePrintMode=1", "OverlappingMarks/Type=1", "OverlapLeftMM=4.5"}));
  EXPECT_EQ(log.written, log.recorded);
  // Clearing the checkbox 1000 is stored as print mode 1.
  EXPECT_EQ(PendingInt(TT_WORKFLOW, kWorkflow, "Edit/Tiling/GluePrintMode"), 1);
}

TEST_F(TilingOverlapDialog, CancelDiscardsThePendingChangesWhenTheWorkflowHadNone) {
  Open();
  ASSERT_FALSE(Pending(TT_WORKFLOW, kWorkflow));
  TilingKeyLog log;
  // Cancel without a change leaves what others wrote meanwhile.
  m_Model->SetWorkflowTilingGlueTop(9, kWorkflow);
  log.Clear();
  Press(5101);
  uitest::Pump();
  EXPECT_TRUE(log.written.empty());
  EXPECT_TRUE(IsPending(TT_WORKFLOW, kWorkflow, "Edit/Tiling/GlueTopMM"));

  m_dialog.reset();
  // Removes the value left by the first half, so that the second dialog opens on a workflow
  // without pending changes.
  m_Model->DiscardChanges(TT_WORKFLOW, kWorkflow);
  Open(false);
  // This change in the dialog makes the difference: Cancel now puts back the state at opening,
  // which was empty, and so also drops the 9 written below.
  TypeInto(Spin(16248), "4");
  m_Model->SetWorkflowTilingGlueTop(9, kWorkflow);  // the preview's write while the dialog is open
  ASSERT_TRUE(Pending(TT_WORKFLOW, kWorkflow));
  // Drops the notice of the write just made, so that the list afterwards holds nothing but what
  // Cancel itself would write.
  log.Clear();
  Press(5101);
  uitest::Pump();
  EXPECT_TRUE(log.written.empty());
  EXPECT_FALSE(Pending(TT_WORKFLOW, kWorkflow));
}

TEST_F(TilingOverlapDialog, TheLineThicknessIsKeptBetweenHalfAMillimetreAndTwelveInItsUnit) {
  // One entry typed into the thickness field: the text the field ends with, the millimetres
  // recorded on the way, and the part of the log line expected.
  struct Case {
    const char* unit;
    const char* typed;
    const char* shown;
    Strings recorded;
    const char* logged;  // empty when nothing is logged
  };
  // An entry in range is recorded once and its text left alone. One out of range is recorded
  // twice: for the corrected text, then for the limit itself. In points, 0.500834 / 1.42 gives
  // 0.3527 mm per point; the limit of 0.5 mm is 1.417635 pt, shown as 1.42, which converts back to
  // 0.500834. Text that is no number ends at the lower limit.
  const std::vector<Case> cases = {
      {"mm", "0.5", "0.5", {"OverlappingMarks/Width=0.5"}, ""},
      {"mm", "12", "12", {"OverlappingMarks/Width=12"}, ""},
      {"mm", "0.4", "0.50", {"OverlappingMarks/Width=0.5", "OverlappingMarks/Width=0.5"},
       "Line Thickness 0.500000 is less than to range"},
      {"cm", "0.01", "0.05", {"OverlappingMarks/Width=0.5", "OverlappingMarks/Width=0.5"},
       "Line Thickness 0.050000 is less than to range"},
      {"cm", "2", "1.20", {"OverlappingMarks/Width=12", "OverlappingMarks/Width=12"},
       "Line Thickness 1.200000 is more than to range"},
      // The shown text has the display unit's two decimals: 0.47 inch is 11.938 mm, and the
      // outer pass records the exact limit last.
      {"inch", "1", "0.47", {"OverlappingMarks/Width=11.938", "OverlappingMarks/Width=12"},
       "Line Thickness 0.472441 is more than to range"},
      {"inch", "0.0196", "0.02", {"OverlappingMarks/Width=0.508", "OverlappingMarks/Width=0.5"},
       "Line Thickness 0.019685 is less than to range"},
      {"pt", "1", "1.42", {"OverlappingMarks/Width=0.500834", "OverlappingMarks/Width=0.5"},
       "Line Thickness 1.417635 is less than to range"},
      {"pt", "40", "34.02", {"OverlappingMarks/Width=11.9989", "OverlappingMarks/Width=12"},
       "Line Thickness 34.023249 is more than to range"},
      {"pt", "none", "1.42", {"OverlappingMarks/Width=0.500834", "OverlappingMarks/Width=0.5"},
       "Line Thickness 1.417635 is less than to range"},
  };
  Open();
  TilingKeyLog log;
  for (const Case& c : cases) {
    // The unit is picked before the logs are cleared, because a change of unit makes records of
    // its own.
    ASSERT_TRUE(Pick(Choice(1004), c.unit));
    m_Log.Clear();
    log.Clear();
    TypeThickness(c.typed);
    uitest::Pump();
    EXPECT_EQ(Thickness()->GetValue(), c.shown) << c.unit << " " << c.typed;
    EXPECT_EQ(log.recorded, c.recorded) << c.unit << " " << c.typed;
    const auto lines = m_Log.Find("CQorvikTilingOverlapPresenter::IsLineThicknessInRange()", 4);
    // An empty string starts with the terminating zero, so this is false for entries in range,
    // which must log nothing.
    if (*c.logged) {
      ASSERT_EQ(lines.size(), 1u) << c.unit << " " << c.typed;
      EXPECT_NE(lines[0].text.find(c.logged), std::string::npos) << lines[0].text;
    } else {
      EXPECT_TRUE(lines.empty()) << c.unit << " " << c.typed;
    }
  }
}

TEST_F(TilingOverlapDialog, AUnitChangeShowsTheStoredThicknessInTheNewUnit) {
  Seed("Edit/Tiling/OverlappingMarks/Width", 0.5);
  SeedInt("Edit/Tiling/OverlappingMarks/WidthUnit", 0);
  Open();
  TilingKeyLog log;
  EXPECT_EQ(Thickness()->GetValue(), "0.50");
  // Recorded by the dialog but not yet in the model, which still holds 0.5.
  TypeThickness("3");
  log.Clear();
  ASSERT_TRUE(Pick(Choice(1004), "inch"));
  // Comes from the model's 0.5 mm and not from the typed 3: 0.5 / 25.4 is 0.0197, shown as 0.02.
  // That text is then recorded as 0.02 x 25.4 = 0.508 mm, ahead of the new unit.
  EXPECT_EQ(Thickness()->GetValue(), "0.02");
  EXPECT_EQ(Choice(1004)->GetToolTipText(), "inch");
  EXPECT_EQ(log.recorded, (Strings{"OverlappingMarks/Width=0.508", "OverlappingMarks/WidthUnit=2"}));
}

TEST_F(TilingOverlapDialog, AStoredThicknessOfMinusOneOrLessShowsHalfAMillimetre) {
  struct Case {
    double stored;
    int unit;
    const char* shown;
  };
  // Units 0, 1 and 2 are mm, cm and inch. At -1 and below, 0.5 mm is shown in the unit: 0.50, 0.05
  // or 0.02. The value -0.5 lies above that bound and is shown as stored.
  for (const Case c : {Case{-1, 0, "0.50"}, Case{-3, 1, "0.05"}, Case{-1, 2, "0.02"}, Case{2, 0, "2.00"},
                       Case{-0.5, 0, "-0.50"}}) {
    Seed("Edit/Tiling/OverlappingMarks/Width", c.stored);
    SeedInt("Edit/Tiling/OverlappingMarks/WidthUnit", c.unit);
    Open();
    EXPECT_EQ(Thickness()->GetValue(), c.shown) << c.stored << " " << c.unit;
    // Values are seeded before the model starts, so each case needs a new session.
    Reopen();
  }
}

TEST_F(TilingOverlapDialog, AWorkflowWithoutAThicknessUnitShowsPoints) {
  SeedInt("Edit/Tiling/OverlappingMarks/WidthUnit", -1);
  Seed("Edit/Tiling/OverlappingMarks/Width", 0.5);
  StartModel();
  // Subscribed between the start of the model and the opening, so that a write made by the opening
  // itself would be heard.
  TilingKeyLog log;
  Open(false);
  EXPECT_EQ(Choice(1004)->GetStringSelection(), "pt");
  EXPECT_EQ(Choice(1004)->GetCount(), 4u);
  // 0.5 mm at 0.3527 mm per point is 1.4176, shown with two decimals.
  EXPECT_EQ(Thickness()->GetValue(), "1.42");
  uitest::Pump();
  EXPECT_TRUE(log.written.empty()) << "opening writes nothing";
  EXPECT_FALSE(Pending(TT_WORKFLOW, kWorkflow));
}

TEST_F(TilingOverlapDialog, ZeroOverlapsDisableTheMarksAndADashedLineHasNoDistance) {
  Open();
  // Nothing is seeded here, and the overlaps start at 0, so the controls for the marks are
  // disabled from the opening on.
  for (int id : {1002, 16255, 16256, 1004, 16258, 16260, 16254}) EXPECT_FALSE(Enabled(id)) << id;
  // One overlap above 0 is enough to enable the marks.
  TypeInto(Spin(16245), "2");
  for (int id : {1002, 16255, 16256, 1004, 16258, 16260, 16254, 16259}) EXPECT_TRUE(Enabled(id)) << id;
  ASSERT_TRUE(Pick(Choice(1002), "Dashed line"));
  // The dashed line takes away the distance, field 16260 and control 16259, while the length 16258
  // stays usable.
  EXPECT_FALSE(Enabled(16260));
  EXPECT_FALSE(Enabled(16259));
  EXPECT_TRUE(Enabled(16258));
  EXPECT_EQ(Choice(1002)->GetToolTipText(), "Dashed line");
  TypeInto(Spin(16245), "0");
  EXPECT_FALSE(Enabled(1002));
  // Back to the standard type, which would allow a distance, but the overlap rule still holds it
  // disabled: both conditions must be met.
  ASSERT_TRUE(Pick(Choice(1002), "Standard"));
  EXPECT_FALSE(Enabled(16260)) << "no distance while every overlap is 0";

  Reopen();
  // The same rules must hold at opening, from stored values and without an event from the user.
  Seed("Edit/Tiling/OverlapBottomMM", 5);
  SeedInt("Edit/Tiling/OverlappingMarks/Type", 1);
  Open();
  EXPECT_TRUE(Enabled(1002));
  EXPECT_FALSE(Enabled(16260));
  EXPECT_EQ(Choice(1002)->GetSelection(), 1);
}

TEST_F(TilingOverlapDialog, ChainsCopyTheTopValueAndRecordTheirState) {
  // Four different values, so that a side showing 4 after the click can only have it from the top.
  Seed("Edit/Tiling/OverlapTopMM", 4);
  Seed("Edit/Tiling/OverlapLeftMM", 1);
  Seed("Edit/Tiling/OverlapRightMM", 2);
  Seed("Edit/Tiling/OverlapBottomMM", 3);
  Open();
  TilingKeyLog log;
  // Linking records the state of the chain first, then left, right and bottom with the top's 4.
  // The three sides are disabled, and the top remains the field to edit.
  ClickChain(16262);
  for (int id : {16242, 16245, 16244}) {
    EXPECT_DOUBLE_EQ(Spin(id)->GetValue(), 4) << id;
    EXPECT_FALSE(Enabled(id)) << id;
  }
  EXPECT_TRUE(Enabled(16241));
  EXPECT_EQ(log.recorded, (Strings{"Overlaplink=1", "OverlapLeftMM=4", "OverlapRightMM=4", "OverlapBottomMM=4"}));
  log.Clear();
  // Unlinking enables the sides again but does not bring back 1, 2 and 3; the state of the chain
  // is the single record.
  ClickChain(16262);
  for (int id : {16242, 16245, 16244}) {
    EXPECT_DOUBLE_EQ(Spin(id)->GetValue(), 4) << id;
    EXPECT_TRUE(Enabled(id)) << id;
  }
  EXPECT_EQ(log.recorded, Strings{"Overlaplink=0"});

  // The glue sides take at most 100 mm: a larger top is recorded for them all the same.
  ClickChain(16263);
  log.Clear();
  TypeInto(Spin(16248), "150");
  for (int id : {16249, 16252, 16251}) EXPECT_DOUBLE_EQ(Spin(id)->GetValue(), 0) << id;
  EXPECT_EQ(log.recorded, (Strings{"GlueTopMM=150", "GlueLeftMM=150", "GlueRightMM=150", "GlueBottomMM=150"}));
  // Within the limit the side fields follow again, from 0 to 20.
  TypeInto(Spin(16248), "20");
  for (int id : {16249, 16252, 16251}) EXPECT_DOUBLE_EQ(Spin(id)->GetValue(), 20) << id;
  log.Clear();
  Press(16264);
  uitest::Pump();
  EXPECT_EQ(PendingInt(TT_WORKFLOW, kWorkflow, "Edit/Tiling/GlueLink"), 1);
  EXPECT_EQ(PendingInt(TT_WORKFLOW, kWorkflow, "Edit/Tiling/Overlaplink"), 0);
  // The glue on the right was recorded as 150 and later as 20. The records are replayed in order,
  // so the last one stands.
  EXPECT_DOUBLE_EQ(BasePropertyAdapter().GetDoubleValue(TT_WORKFLOW, kWorkflow, "Edit/Tiling/GlueRightMM", -1), 20);
}

TEST_F(TilingOverlapDialog, AStoredMarkTypeOutsideTheListKeepsTheSelectionAndChangesRecordZeroOrOne) {
  // One value above and one below the two entries of the list, 0 and 1.
  for (int stored : {2, -1}) {
    Seed("Edit/Tiling/OverlapTopMM", 5);
    SeedInt("Edit/Tiling/OverlappingMarks/Type", stored);
    StartModel();
    m_frame = std::make_unique<uitest::TestFrame>();
    // Built by hand instead of through Open(), because the selection has to be read between
    // construction and InitDialog().
    m_dialog = std::make_unique<CQorvikTilingOverlapDlg>(m_frame->Frame(), m_Model.get(), wxID_ANY, kWorkflow, "T");
    const int before = Choice(1002)->GetSelection();
    TilingKeyLog log;
    m_dialog->InitDialog();
    uitest::Pump();
    EXPECT_EQ(Choice(1002)->GetSelection(), before) << stored;
    // Leaves out whatever the initialisation announced, so that just the two picks are compared.
    log.Clear();
    ASSERT_TRUE(Pick(Choice(1002), "Dashed line"));
    ASSERT_TRUE(Pick(Choice(1002), "Standard"));
    EXPECT_EQ(log.recorded, (Strings{"OverlappingMarks/Type=1", "OverlappingMarks/Type=0"})) << stored;
    Reopen();
  }
}

TEST_F(TilingOverlapDialog, TheInstalledOpenerShowsTheDialogForTheWorkflow) {
  StartModel();
  m_frame = std::make_unique<uitest::TestFrame>();
  const TilingOverlapDialogOpener& open = GetTilingOverlapDialogOpener();
  // Calling an empty opener would throw or crash, so the test stops here if none is installed.
  ASSERT_TRUE(open);
  wxString name, title;
  // Stands in for the modal loop. The lambda refers to local variables of this test, so the
  // previous handler must be back before they go out of scope.
  const ModalHandler previous = SetModalHandler([&](wxDialog& dialog) {
    name = dialog.GetName();
    title = dialog.GetTitle();
    // The handler runs instead of the real modal showing, so it has to initialise the dialog
    // itself before touching the fields.
    dialog.InitDialog();
    auto* const view = static_cast<CQorvikTilingOverlapDlg&>(dialog).GetView();
    auto* const top = dynamic_cast<wxSpinCtrlDbl*>(view->FindWindow(16241));
    top->GetTextCtrl()->SetValue("8");
    uitest::SendButtonClick(dialog.FindWindow(16264));
    return dialog.GetReturnCode();
  });
  const int result = open(m_frame->Frame(), m_Model.get(), kWorkflow, "OVERLAP / GLUE AREA");
  SetModalHandler(previous);
  EXPECT_EQ(result, 5100);
  EXPECT_EQ(name, "CTilingOverlapDlg");
  EXPECT_EQ(title, "OVERLAP / GLUE AREA");
  // The 8 typed in the handler is in the model once the opener returns: OK hands it over, and the
  // caller has nothing left to write.
  EXPECT_DOUBLE_EQ(BasePropertyAdapter().GetDoubleValue(TT_WORKFLOW, kWorkflow, "Edit/Tiling/OverlapTopMM", -1), 8);
}

TEST_F(TilingOverlapDialog, Screenshot) {
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  Seed("Edit/Tiling/OverlapTopMM", 10);
  Seed("Edit/Tiling/OverlapBottomMM", 10);
  Seed("Edit/Tiling/GlueTopMM", 5);
  SeedInt("Edit/Tiling/OverlappingMarks/WidthUnit", 2);
  SeedInt("Edit/Tiling/OverlappingMarks/Color/Red", 200);
  SeedInt("Edit/Tiling/OverlappingMarks/Type", 1);
  Open();
  m_dialog->Show();
  uitest::Pump();
  EXPECT_EQ(m_dialog->GetSize().y, 466);
  EXPECT_GE(m_dialog->GetSize().x, 330);
  // The dialog is wide enough for every control of the view.
  for (const wxWindow* child : View()->GetChildren())
    EXPECT_GE(child->GetSize().x, child->GetEffectiveMinSize().x) << child->GetId();
  Capture(m_dialog.get(), "TilingOverlapDialogScreenshot");
  // Showing initialised the dialog once more: each change is still heard once.
  TilingKeyLog log;
  // A handler bound again by the second initialisation would make this list hold the entry twice.
  TypeInto(Spin(16258), "6");
  EXPECT_EQ(log.recorded, Strings{"OverlappingMarks/Length=6"});
  m_dialog->Hide();
}

// With nothing but the shipped texts: "Line thickness" stands on the row of its field, left of
// it, and every control of the view shows inside the dialog.
TEST_F(TilingOverlapDialog, TheLineThicknessLabelStandsBesideItsField) {
  const ShippedTextsOnly shipped;
  ASSERT_TRUE(shipped.Loaded());
  Seed("Edit/Tiling/OverlapTopMM", 10);
  Open();
  m_dialog->Show();
  uitest::PumpPaints(m_dialog.get(), 2);
  Capture(m_dialog.get(), "TilingOverlapDialogShippedTexts");
  // Goes through screen coordinates to the dialog's client area, so rectangles of controls with
  // different parents can be compared.
  const auto shown = [&](const wxWindow* window) {
    return wxRect(m_dialog->ScreenToClient(window->GetScreenPosition()), window->GetSize());
  };
  const wxRect label = shown(Control(1001));
  const wxRect field = shown(Control(16256));
  EXPECT_EQ(Control(1001)->GetLabel(), TranslateKey("kLineThickness"));
  // The label may be lower than the field, so its vertical middle is tested against the field's
  // top and bottom and not its edges.
  const int middle = label.y + label.height / 2;
  EXPECT_GE(middle, field.GetTop());
  EXPECT_LE(middle, field.GetBottom());
  EXPECT_LE(label.GetRight(), field.GetLeft());
  for (const int id : {1001, 16256, 1004, 16259, 16260, 1005}) {
    EXPECT_LE(shown(Control(id)).GetRight(), m_dialog->GetClientSize().x) << id;
    // A control narrower than its effective minimum would cut off its text even if it lies inside
    // the dialog.
    EXPECT_GE(Control(id)->GetSize().x, Control(id)->GetEffectiveMinSize().x) << id;
  }
  m_dialog->Hide();
}

// A person at the dialog, through the X server under a window manager.
class TilingOverlapTyping : public vtwm::UnderWindowManager<TilingOverlapDialog> {
 protected:
  // Sends real key presses and clicks, in contrast to the base fixture's helpers, which mostly set
  // values or send events directly.
  vtwm::RealInput m_input;
};

// Cancel, or Escape, after the user typed into the dialog puts the workflow's pending changes
// back as they were at opening: the inspector's edit from before stays, and the next Save stores
// it and none of the tiling values the dialog showed.
TEST_F(TilingOverlapTyping, LeavingAfterTypingKeepsTheInspectorsEditAndStoresNothingOfTheDialogs) {
  ASSERT_TRUE(s_windowManager->Running());
  ASSERT_TRUE(m_input.Available());
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  Seed("Edit/Tiling/OverlapLeftMM", 1);
  // The two ways to leave. The lambdas capture nothing, so that they convert to plain function
  // pointers.
  const struct {
    const char* how;
    void (*leave)(vtwm::RealInput&, wxDialog&);
  } ways[] = {
      {"Cancel clicked",
       [](vtwm::RealInput& input, wxDialog& dialog) {
         // The click goes to the middle of the button in screen coordinates, as the input works on
         // the screen and not on a window.
         const wxRect cancel = dialog.FindWindow(5101)->GetScreenRect();
         input.Click(cancel.x + cancel.width / 2, cancel.y + cancel.height / 2);
       }},
      {"Escape", [](vtwm::RealInput& input, wxDialog&) { input.Press(vtwm::Key::Escape); }},
  };
  StartModel();
  for (const auto& way : ways) {
    SCOPED_TRACE(way.how);
    // Pending before the dialog opens, so it belongs to the state that leaving must bring back. In
    // the second round the server already holds 7 from the first Save, and setting it again still
    // has to count as pending.
    m_Model->SetWorkflowTilingOverlapTop(7, kWorkflow);  // the inspector's edit before the dialog
    m_frame = std::make_unique<uitest::TestFrame>();
    m_dialog = std::make_unique<CQorvikTilingOverlapDlg>(m_frame->Frame(), m_Model.get(), wxID_ANY, kWorkflow,
                                                         "OVERLAP / GLUE AREA");
    const int result = uitest::ShowModalAndThen(*m_dialog, [&](wxDialog& dialog) {
      // The steps sit in a lambda of their own because ASSERT returns from the enclosing function:
      // a failure leaves just this lambda, and the check after it can still end the modal loop.
      [&] {
        dialog.Raise();
        uitest::PumpPaints(&dialog, 2);
        ASSERT_TRUE(vtwm::Retype(m_input, Spin(16242), "3"));
        ASSERT_TRUE(vtwm::Retype(m_input, Spin(16248), "4"));
        uitest::PumpPaints(&dialog, 2);
        Capture(&dialog, "tiling_overlap_typed_before_cancel");
        way.leave(m_input, dialog);
        // Real input passes through the X server and arrives later, so the test waits until the
        // dialog has closed.
        uitest::PumpUntil([&] { return !dialog.IsModal(); });
      }();
      if (dialog.IsModal()) dialog.EndModal(wxID_ABORT);  // a failed step must not leave the loop running
    });
    EXPECT_EQ(result, 5101);
    // Of the tiling keys, the top overlap alone may be pending. The typed left overlap of 3 and
    // top glue of 4 must leave no trace.
    for (const char* const* key = kTilingKeys; *key; ++key)
      EXPECT_EQ(IsPending(TT_WORKFLOW, kWorkflow, *key), std::string(*key) == "Edit/Tiling/OverlapTopMM") << *key;
    ASSERT_EQ(CSaveAdapter(TT_WORKFLOW, kWorkflow).AcceptChanges(), 0);  // the inspector's Save
    EXPECT_EQ(ServerValue(TT_WORKFLOW, kWorkflow, "Edit/Tiling/OverlapTopMM"), "7");
    EXPECT_EQ(ServerValue(TT_WORKFLOW, kWorkflow, "Edit/Tiling/OverlapLeftMM"), "1");
    // Starts after the top and left overlap, checked above. The remaining keys were not seeded, so
    // a value here would have come from the dialog.
    for (const char* const* key = kTilingKeys + 2; *key; ++key)
      EXPECT_EQ(ServerValue(TT_WORKFLOW, kWorkflow, *key), "<none>") << *key << " was never the server's";
    // Before the next round, which replaces the frame that is this dialog's parent.
    m_dialog.reset();
  }
}

}  // namespace
}  // namespace mgmt_test
