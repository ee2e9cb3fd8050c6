// The page layout panel on the driver's layout page: every edit becomes a pending change of
// the workflow, and the server keeps its values until the inspector saves.
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/stattext.h>

#include "Adapter/TicketUpdateList.h"
#include "CustomControl/Button.h"
#include "HelperClass/UnitConverter.h"
#include "Layout/LayoutPropertiesPresenter.h"
#include "Layout/PageLayoutTab_5_0.h"
#include "Localization/TranslationDictionary.h"
#include "PageLayoutColourFixture.h"
#include "SpinControl/SpinCtrlDbl.h"

namespace layout_test {
namespace {

using V = CQorvikLayoutPropertiesView;

// Drives the page layout panel by clicks, typed text and picked choice entries, then compares the
// controls, the workflow's pending changes and the simulated server. Tests seed the server first,
// because Open logs in and loads the workflow from it, and a refresh must not pass for an edit.
// The pending readers fall back to the server's value when nothing is pending, so a test pairs
// them with IsPending where the expected value equals the seeded one. Edits made outside the panel
// go through the property adapter, and the event loop is pumped before their effect is checked.
class PageLayoutPanel : public PageLayoutColourFixture {
 protected:
  void SetUp() override {
    PageLayoutColourFixture::SetUp();
    // Pick finds a scale mode by its shown text, so both entries get known, distinct texts here.
    Translate("kFIT_PERCENTAGE", "Percentage");
    Translate("Scale job numerically", "Numerically");
  }
  wxChoice* ScaleChoice() const { return View()->ChoiceCtrl(V::kScaleMode); }
  std::string ScaleUnit() const { return View()->ScaleUnit()->GetLabel().utf8_string(); }
  // Nothing the panel writes reached the server.
  void ExpectServerUnchanged(const std::vector<std::pair<const char*, std::string>>& keys) {
    for (const auto& [key, value] : keys) EXPECT_EQ(ServerValue(TT_WORKFLOW, kWorkflow, key), value) << key;
  }
};

TEST_F(PageLayoutPanel, SitsInTheLayoutOptionsSectionAndReadsTheWorkflow) {
  // Edit/Mirror works as a bit mask: 1 is horizontal, 2 is vertical, and 3 is both. Seeding 2 must
  // therefore light the vertical button alone.
  SetInt(TT_WORKFLOW, kWorkflow, "Edit/Mirror", 2);
  SetDouble(TT_WORKFLOW, kWorkflow, "Edit/JobTopMargin", 4);
  Open(UNIT_MM);
  EXPECT_EQ(Panel()->GetLabel(), "QorvikLayoutProperties");
  EXPECT_EQ(Panel()->GetPanelId(), 2101);
  EXPECT_EQ(Panel()->GetTicketType(), TT_WORKFLOW);
  EXPECT_EQ(Panel()->GetTicketId(), kWorkflow);
  // An ASSERT, because the next line dereferences the presenter.
  ASSERT_NE(Panel()->GetPresenter(), nullptr);
  EXPECT_TRUE(Panel()->GetPresenter()->IsChangeHandling());
  EXPECT_FALSE(Toggled(V::kFlipHorizontal));
  EXPECT_TRUE(Toggled(V::kFlipVertical));
  EXPECT_EQ(Shown(V::kMarginTop), "4.00");
  // No stored offset: the device's media margins.
  EXPECT_EQ(Shown(V::kPositionX), "12.50");
  EXPECT_EQ(Shown(V::kPositionY), "7.50");
  // Covers the whole ticket, not one key, so a write of any kind during loading fails here.
  EXPECT_FALSE(Pending(TT_WORKFLOW, kWorkflow));  // the refresh wrote nothing
}

TEST_F(PageLayoutPanel, FollowsTheLoadedTicketAndANewModel) {
  // Only the other workflow gets this margin, so "6.00" can only appear once the panel has moved
  // to that ticket.
  SetDouble(TT_WORKFLOW, kOtherWorkflow, "Edit/JobTopMargin", 6);
  Open(UNIT_MM);
  m_inspector->LoadTicket(TT_WORKFLOW, kOtherWorkflow);
  uitest::Pump();
  EXPECT_EQ(Shown(V::kMarginTop), "6.00");
  Click(V::kFlipHorizontal);
  // The edit must land on the ticket loaded last; the next line checks that the first workflow did
  // not get it as well.
  EXPECT_EQ(PendingInt("Edit/Mirror", kOtherWorkflow), 1);
  EXPECT_FALSE(IsPending("Edit/Mirror", kWorkflow));

  // A new model brings a new presenter; the old one no longer listens to key changes.
  const CQorvikLayoutPropertiesPresenter* const before = Panel()->GetPresenter();
  // The same model object is handed in again, so the new presenter results from the call itself
  // and not from a different model.
  m_inspector->SetModel(m_Model.get());
  EXPECT_NE(Panel()->GetPresenter(), before);
  m_inspector->LoadTicket(TT_WORKFLOW, kWorkflow);
  uitest::Pump();
  // The adapter makes this a client-side key change, which the presenter hears; SetInt would only
  // seed the server. With automatic nesting on, the alignment goes to the nesting key and
  // Edit/Alignment stays untouched.
  BasePropertyAdapter().SetIntValue(TT_WORKFLOW, kWorkflow, "Workflow/AutomaticNesting", 1, -1);
  uitest::Pump();
  EXPECT_TRUE(IsPending("Input/Nesting/Alignment"));
  EXPECT_FALSE(IsPending("Edit/Alignment"));
}

TEST_F(PageLayoutPanel, PercentageModeResetsFactorsAndSizes) {
  // 40 and 250 differ from the reset values 100 and 0, so a reset that did not happen would show.
  SetDouble(TT_WORKFLOW, kWorkflow, "Edit/ScaleFactorX", 40);
  SetDouble(TT_WORKFLOW, kWorkflow, "Edit/ScaleWidth", 250);
  Open(UNIT_MM);
  EXPECT_FALSE(Enabled(V::kWidth));
  ASSERT_TRUE(Pick(ScaleChoice(), TranslateKey("kFIT_PERCENTAGE")));
  // Scale mode 4 is percentage and 5 is numeric. Percentage mode works with the factors, which is
  // why the sizes go back to 0.
  EXPECT_EQ(PendingInt("Edit/ScaleMode"), 4);
  EXPECT_EQ(PendingNumber("Edit/ScaleFactorX"), 100);
  EXPECT_EQ(PendingNumber("Edit/ScaleFactorY"), 100);
  EXPECT_EQ(PendingNumber("Edit/ScaleWidth"), 0);
  EXPECT_EQ(PendingNumber("Edit/ScaleHeight"), 0);
  // In this mode the width and height fields show the factors, not lengths: 100.00 is percent
  // although the display unit is millimetres.
  EXPECT_EQ(Shown(V::kWidth), "100.00");
  EXPECT_EQ(Shown(V::kHeight), "100.00");
  EXPECT_EQ(ScaleUnit(), "%");
  EXPECT_TRUE(Enabled(V::kWidth));
  EXPECT_TRUE(Enabled(V::kHeight));
  EXPECT_TRUE(Enabled(V::kProportional));
  ExpectServerUnchanged({{"Edit/ScaleFactorX", "40"}, {"Edit/ScaleWidth", "250"}, {"Edit/ScaleMode", "<none>"}});
}

TEST_F(PageLayoutPanel, NumericModeWithoutSizesWrites100Millimetres) {
  // Inches are used to show that the stored sizes stay in millimetres: 100 / 25.4 gives the 3.937
  // shown.
  Open(UNIT_INCH);
  ASSERT_TRUE(Pick(ScaleChoice(), TranslateKey("Scale job numerically")));
  EXPECT_EQ(Shown(V::kWidth), "3.937");
  EXPECT_EQ(Shown(V::kHeight), "3.937");
  EXPECT_EQ(ScaleUnit(), "inch");
  // The tolerance is tighter than the display rounding. Reading the field back would give 3.937 *
  // 25.4 = 99.9998, which is off by 0.0002 and would fail.
  EXPECT_NEAR(PendingNumber("Edit/ScaleWidth"), 100, 1e-6);
  EXPECT_NEAR(PendingNumber("Edit/ScaleHeight"), 100, 1e-6);
  // The factors written as 0 are stored as 100.
  EXPECT_EQ(PendingNumber("Edit/ScaleFactorX"), 100);
  EXPECT_EQ(PendingNumber("Edit/ScaleFactorY"), 100);
  ExpectServerUnchanged({{"Edit/ScaleWidth", "<none>"}, {"Edit/ScaleMode", "<none>"}});
}

// One width typed into the panel under a given scale mode, proportion link and rotation, with the
// outcome expected for each key.
struct ScaleCase {
  const char* name;
  int mode, keep, rotation;
  const char* typed;
  // Keys that must be pending with these values. The server must still hold 100 for each, so only
  // keys seeded with 100 belong here.
  std::vector<std::pair<const char*, double>> written;
  // Keys that must not become pending, which catches a value stored under the wrong axis or the
  // wrong kind of scale.
  std::vector<const char*> untouched;
  const char* heightShown;
  // Lets GoogleTest print the case by name rather than as raw bytes.
  friend void PrintTo(const ScaleCase& c, std::ostream* out) { *out << c.name; }
};

class TypedScale : public PageLayoutPanel, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(TypedScale, FollowsTheProportionalChain) {
  const ScaleCase& c = GetParam();
  SetInt(TT_WORKFLOW, kWorkflow, "Edit/ScaleMode", c.mode);
  SetInt(TT_WORKFLOW, kWorkflow, "Edit/ScaleKeepingProportion", c.keep);
  SetInt(TT_WORKFLOW, kWorkflow, "Edit/RotationMode", c.rotation);
  // Factors and sizes all start at 100, so any other number can only come from the typed width,
  // and one text serves for the server check below.
  SetDouble(TT_WORKFLOW, kWorkflow, "Edit/ScaleFactorX", 100);
  SetDouble(TT_WORKFLOW, kWorkflow, "Edit/ScaleFactorY", 100);
  SetDouble(TT_WORKFLOW, kWorkflow, "Edit/ScaleWidth", 100);
  SetDouble(TT_WORKFLOW, kWorkflow, "Edit/ScaleHeight", 100);
  Open(UNIT_MM);
  EXPECT_EQ(Toggled(V::kProportional), c.keep == 1);
  // Only the width is typed; a change of the height has to come from the proportional link.
  Type(V::kWidth, c.typed);
  for (const auto& [key, value] : c.written) {
    EXPECT_TRUE(IsPending(key)) << key;
    EXPECT_EQ(PendingNumber(key), value) << key;
    EXPECT_EQ(ServerValue(TT_WORKFLOW, kWorkflow, key), "100") << key;
  }
  for (const char* key : c.untouched) EXPECT_FALSE(IsPending(key)) << key;
  EXPECT_EQ(Shown(V::kHeight), c.heightShown);
}

// With the link on, 150 goes to both factors and the height follows to 150.00. With the link off
// and a quarter turn, 120 is stored under Y while X and the shown height stay at 100. In numeric
// mode 200 goes to both sizes and leaves the X factor alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, TypedScale,
    ::testing::Values(
        ScaleCase{"PercentageLinked", 4, 1, 0, "150", {{"Edit/ScaleFactorX", 150}, {"Edit/ScaleFactorY", 150}}, {},
                  "150.00"},
        // A quarter turn stores the width factor under Y.
        ScaleCase{"PercentageQuarterTurn", 4, 0, 1, "120", {{"Edit/ScaleFactorY", 120}}, {"Edit/ScaleFactorX"},
                  "100.00"},
        ScaleCase{"NumericLinked", 5, 1, 0, "200", {{"Edit/ScaleWidth", 200}, {"Edit/ScaleHeight", 200}},
                  {"Edit/ScaleFactorX"}, "200.00"}),
    [](const ::testing::TestParamInfo<ScaleCase>& info) { return std::string(info.param.name); });

TEST_F(PageLayoutPanel, AlignmentButtonsPlaceTheJob) {
  // The stored number combines both axes. The model's getters split it: per axis, 1 is right, 2 is
  // centre and 3 is free horizontally, and 0 is top vertically.
  SetInt(TT_WORKFLOW, kWorkflow, "Edit/Alignment", 0);  // left and top
  SetDouble(TT_WORKFLOW, kWorkflow, "Edit/HorizontalOffset", 30);
  SetDouble(TT_WORKFLOW, kWorkflow, "Edit/VerticalOffset", 40);
  Open(UNIT_MM);
  EXPECT_TRUE(Toggled(V::kAlignLeft));
  // An aligned axis takes its position from the alignment, so its field is locked until the axis
  // is free.
  EXPECT_FALSE(Enabled(V::kPositionX));

  Click(V::kAlignHCenter);
  EXPECT_FALSE(Toggled(V::kAlignLeft));
  EXPECT_TRUE(Toggled(V::kAlignHCenter));
  // Centring drops the seeded 30 and shows the device's left media margin instead.
  EXPECT_EQ(Shown(V::kPositionX), "12.50");
  EXPECT_FALSE(Enabled(V::kPositionX));
  EXPECT_EQ(m_Model->GetAlignmentHorizontal(TT_WORKFLOW, kWorkflow), 2);
  EXPECT_EQ(m_Model->GetAlignmentVertical(TT_WORKFLOW, kWorkflow), 0);
  EXPECT_DOUBLE_EQ(PendingNumber("Edit/HorizontalOffset"), kMediaLeftMm);
  // The untouched axis is written along with the changed one. This check is needed because the 40
  // below would also be read from the server if nothing were pending.
  EXPECT_TRUE(IsPending("Edit/VerticalOffset"));
  EXPECT_DOUBLE_EQ(PendingNumber("Edit/VerticalOffset"), 40);

  // Pressed again: the job is placed freely.
  Click(V::kAlignHCenter);
  EXPECT_FALSE(Toggled(V::kAlignHCenter));
  EXPECT_TRUE(Enabled(V::kPositionX));
  // Releasing the button does not return to left: the horizontal axis becomes free (3) and its
  // position can be typed.
  EXPECT_EQ(m_Model->GetAlignmentHorizontal(TT_WORKFLOW, kWorkflow), 3);
  EXPECT_EQ(ServerValue(TT_WORKFLOW, kWorkflow, "Edit/Alignment"), "0");
  EXPECT_EQ(ServerValue(TT_WORKFLOW, kWorkflow, "Edit/HorizontalOffset"), "30");
}

// Names the switch that is turned on and tells which of the two alignment keys a click must write.
// A null switchKey leaves both nesting and step and repeat off.
struct AlignCase {
  const char* name;
  const char* switchKey;
  bool nesting, plain;
  friend void PrintTo(const AlignCase& c, std::ostream* out) { *out << c.name; }
};

class AlignmentKey : public PageLayoutPanel, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(AlignmentKey, FollowsNestingAndStepAndRepeat) {
  const AlignCase& c = GetParam();
  if (c.switchKey) SetInt(TT_WORKFLOW, kWorkflow, c.switchKey, 1);
  // Both keys start at 0, so a click on right changes whichever key the panel writes to.
  SetInt(TT_WORKFLOW, kWorkflow, "Edit/Alignment", 0);
  SetInt(TT_WORKFLOW, kWorkflow, "Input/Nesting/Alignment", 0);
  Open(UNIT_MM);
  Click(V::kAlignRight);
  // Comparing with the flag checks both directions: the key is written when expected and left
  // alone when not.
  EXPECT_EQ(IsPending("Input/Nesting/Alignment"), c.nesting);
  EXPECT_EQ(IsPending("Edit/Alignment"), c.plain);
  if (c.nesting) {
    EXPECT_EQ(m_Model->GetNestingAlignmentHorizontal(TT_WORKFLOW, kWorkflow), 1);
  }
  if (c.plain) {
    EXPECT_EQ(m_Model->GetAlignmentHorizontal(TT_WORKFLOW, kWorkflow), 1);
  }
}

// Automatic nesting replaces the plain alignment, while step and repeat writes both keys; with
// neither, only the plain key is written.
INSTANTIATE_TEST_SUITE_P(Cases, AlignmentKey,
                         ::testing::Values(AlignCase{"AutomaticNesting", "Workflow/AutomaticNesting", true, false},
                                           AlignCase{"StepAndRepeat", "Workflow/StepRepeat/Active", true, true},
                                           AlignCase{"Neither", nullptr, false, true}),
                         [](const ::testing::TestParamInfo<AlignCase>& info) { return std::string(info.param.name); });

TEST_F(PageLayoutPanel, StepAndRepeatSwitchedOnCopiesTheShownAlignmentOfItsOwnWorkflowOnly) {
  SetInt(TT_WORKFLOW, kWorkflow, "Edit/Alignment", 3);  // centre and centre
  Open(UNIT_MM);
  // Without these two toggles on, the panel would have no centred alignment to copy, so the test
  // stops here.
  ASSERT_TRUE(Toggled(V::kAlignHCenter));
  ASSERT_TRUE(Toggled(V::kAlignVCenter));

  // The presenter hears changes of other tickets too and has to compare the id; otherwise this
  // switch would write alignments into the shown workflow.
  BasePropertyAdapter().SetIntValue(TT_WORKFLOW, kOtherWorkflow, "Workflow/StepRepeat/Active", 1, -1);
  uitest::Pump();
  EXPECT_FALSE(IsPending("Edit/Alignment"));
  EXPECT_FALSE(IsPending("Input/Nesting/Alignment"));

  BasePropertyAdapter().SetIntValue(TT_WORKFLOW, kWorkflow, "Workflow/StepRepeat/Active", 1, -1);
  uitest::Pump();
  // The plain alignment is written again although its value does not change, so only the pending
  // state can show the write.
  EXPECT_TRUE(IsPending("Edit/Alignment"));
  EXPECT_EQ(m_Model->GetNestingAlignmentHorizontal(TT_WORKFLOW, kWorkflow), 2);
  EXPECT_EQ(m_Model->GetNestingAlignmentVertical(TT_WORKFLOW, kWorkflow), 2);
  EXPECT_EQ(m_Model->GetAlignmentHorizontal(TT_WORKFLOW, kWorkflow), 2);
  EXPECT_EQ(m_Model->GetAlignmentVertical(TT_WORKFLOW, kWorkflow), 2);
}

TEST_F(PageLayoutPanel, MarginsAreCutAt300Millimetres) {
  Open(UNIT_INCH);
  // The field's limit of 300 counts inches here and lets 20 through. The cut therefore has to work
  // on millimetres: 20 inch is 508 mm, cut to 300 mm, shown as 11.811.
  EXPECT_EQ(Field(V::kMarginRight)->GetMax(), 300);  // the field's own range, in inch
  Type(V::kMarginRight, "20");
  EXPECT_EQ(Shown(V::kMarginRight), "11.811");
  // The limit itself is stored, not the rounded display, which would give 11.811 * 25.4 =
  // 299.9994.
  EXPECT_DOUBLE_EQ(PendingNumber("Edit/JobRightMargin"), 300);
  EXPECT_EQ(ServerValue(TT_WORKFLOW, kWorkflow, "Edit/JobRightMargin"), "<none>");
  // Change handling must be on after the field has been corrected, so that later edits are still
  // taken.
  EXPECT_TRUE(Panel()->GetPresenter()->IsChangeHandling());
}

TEST_F(PageLayoutPanel, RefreshCutsAStoredMarginAndWritesNothingElse) {
  // Only the left margin is over the limit; the others are valid and show whether the refresh
  // leaves good values alone.
  SetDouble(TT_WORKFLOW, kWorkflow, "Edit/JobLeftMargin", 400);
  SetDouble(TT_WORKFLOW, kWorkflow, "Edit/JobRightMargin", 10);
  SetDouble(TT_WORKFLOW, kWorkflow, "Edit/JobTopMargin", 20);
  Open(UNIT_INCH);
  EXPECT_EQ(Shown(V::kMarginLeft), "11.811");
  EXPECT_TRUE(IsPending("Edit/JobLeftMargin"));
  EXPECT_DOUBLE_EQ(PendingNumber("Edit/JobLeftMargin"), 300);
  // Inches make a needless write harmful: 10 mm shows as 0.394 inch, which would come back as
  // 10.0076 mm.
  for (const char* key : {"Edit/JobRightMargin", "Edit/JobTopMargin", "Edit/JobBottomMargin", "Edit/HorizontalOffset",
                          "Edit/VerticalOffset", "Edit/ScaleWidth", "Edit/ScaleFactorX"})
    EXPECT_FALSE(IsPending(key)) << key;
  EXPECT_EQ(ServerValue(TT_WORKFLOW, kWorkflow, "Edit/JobLeftMargin"), "400");
}

TEST_F(PageLayoutPanel, LinkedMarginsFollowTheTopMargin) {
  Open(UNIT_MM);
  Click(V::kMarginLink);
  EXPECT_TRUE(IsPending("Edit/LinkEnabled"));
  EXPECT_EQ(PendingInt("Edit/LinkEnabled"), 1);
  // While linked, the top margin is the only one to edit, since the other three follow it.
  for (V::Field field : {V::kMarginLeft, V::kMarginRight, V::kMarginBottom}) EXPECT_FALSE(Enabled(field));
  Type(V::kMarginTop, "25");
  for (const char* key : {"Edit/JobTopMargin", "Edit/JobBottomMargin", "Edit/JobLeftMargin", "Edit/JobRightMargin"}) {
    // Each key is checked for being pending, so a margin that only changed on screen does not
    // count.
    EXPECT_TRUE(IsPending(key)) << key;
    EXPECT_DOUBLE_EQ(PendingNumber(key), 25) << key;
  }
  EXPECT_EQ(Shown(V::kMarginRight), "25.00");
  Click(V::kMarginLink);
  EXPECT_EQ(PendingInt("Edit/LinkEnabled"), 0);
  EXPECT_TRUE(Enabled(V::kMarginLeft));
}

TEST_F(PageLayoutPanel, BothMirrorButtonsWriteBoth) {
  Open(UNIT_MM);
  Click(V::kFlipHorizontal);
  EXPECT_EQ(PendingInt("Edit/Mirror"), 1);
  Click(V::kFlipVertical);
  // The second click adds its bit to the first: 1 + 2 = 3.
  EXPECT_EQ(PendingInt("Edit/Mirror"), 3);
  EXPECT_EQ(ServerValue(TT_WORKFLOW, kWorkflow, "Edit/Mirror"), "<none>");
}

TEST_F(PageLayoutPanel, TilingDisablesPlacementAndMargins) {
  SetInt(TT_WORKFLOW, kWorkflow, "Workflow/Tiling/Active", 1);
  // Percentage mode and a free position would normally enable the size and position fields, so
  // tiling is what disables the position below.
  SetInt(TT_WORKFLOW, kWorkflow, "Edit/ScaleMode", 4);
  SetInt(TT_WORKFLOW, kWorkflow, "Edit/Alignment", 9);  // free position on both axes
  Open(UNIT_MM);
  for (V::Field field : {V::kPositionX, V::kPositionY, V::kMarginTop, V::kMarginBottom, V::kMarginLeft, V::kMarginRight})
    EXPECT_FALSE(Enabled(field)) << field;
  for (V::Toggle toggle : {V::kAlignLeft, V::kAlignHCenter, V::kAlignRight, V::kAlignTop, V::kAlignVCenter,
                           V::kAlignBottom, V::kMarginLink})
    EXPECT_FALSE(Enabled(toggle)) << toggle;
  EXPECT_TRUE(Enabled(V::kWidth));  // scaling stays possible
}

TEST_F(PageLayoutPanel, PageLayoutPanelScreenshot) {
  SetInt(TT_WORKFLOW, kWorkflow, "Edit/ScaleMode", 4);
  SetInt(TT_WORKFLOW, kWorkflow, "Edit/Alignment", 0);
  SetInt(TT_WORKFLOW, kWorkflow, "Edit/LinkEnabled", 1);
  SetDouble(TT_WORKFLOW, kWorkflow, "Edit/ScaleFactorX", 120);
  SetDouble(TT_WORKFLOW, kWorkflow, "Edit/ScaleFactorY", 80);
  SetDouble(TT_WORKFLOW, kWorkflow, "Edit/JobTopMargin", 10);
  Open(UNIT_INCH);
  // Pending paints have to be done before the capture, or the picture could miss controls.
  uitest::PumpPaints(m_frame->Frame(), 2);
  const std::string path = uitest::SaveCapture(m_frame->Frame(), "PageLayoutPanel");
  EXPECT_FALSE(path.empty());

  // The toggled buttons show the toggled background, the others white.
  const wxImage shot = uitest::Capture(View()->Button(V::kAlignLeft));
  // The pixel lies near the button's corner, where the background shows.
  EXPECT_EQ(wxColour(shot.GetRed(3, 3), shot.GetGreen(3, 3), shot.GetBlue(3, 3)), wxColour(192, 227, 247));
  const wxImage plain = uitest::Capture(View()->Button(V::kAlignRight));
  EXPECT_EQ(wxColour(plain.GetRed(3, 3), plain.GetGreen(3, 3), plain.GetBlue(3, 3)), *wxWHITE);
  EXPECT_EQ(View()->Button(V::kAlignLeft)->GetSize(), wxSize(25, 25));
  // Percentage mode keeps its own unit even though positions and margins are in inches.
  EXPECT_EQ(ScaleUnit(), "%");
  EXPECT_EQ(View()->Form()->m_positionUnit->GetLabel(), "inch");
  EXPECT_EQ(View()->Form()->m_marginUnitLeft->GetLabel(), "inch");
  // The whole form fits the section.
  EXPECT_LE(View()->Form()->GetSize().x, Panel()->GetClientSize().x);
  EXPECT_LE(View()->Form()->GetSize().y, Panel()->GetClientSize().y);
}

}  // namespace
}  // namespace layout_test
