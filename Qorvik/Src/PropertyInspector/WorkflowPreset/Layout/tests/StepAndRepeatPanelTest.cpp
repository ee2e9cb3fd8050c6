// The step-and-repeat panel on a page, loaded from the simulated server: what it shows, what
// it writes as pending changes, and the apply that reaches the server.
#include <cmath>

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include "CustomControl/Labels.h"
#include "DeliveredEnglish.h"
#include "Dialogs/InfoPopup.h"
#include "Event/Broadcaster.h"
#include "HelperClass/UnitConverter.h"
#include "Preset/Preset_UI.h"
#include "PropertiesBase/PropertyEvents.h"
#include "SpinControl/SpinCtrlDbl.h"
#include "StepAndRepeatFixture.h"

namespace step_repeat_test {
namespace {

// The same key is used for workflows and jobs. It holds the user's switch in the caption, whereas
// StepRepeat/Active is the key that the apply test finds set on the server's job.
constexpr const char* kActive = "Workflow/StepRepeat/Active";
constexpr const char* kCommand = "remote.stepandrepeat.create";

using PanelTest = StepRepeatFixture;

// The list is passed to Open as the panel's ticket ids, and shown is the row spacing expected in
// the field.
struct TicketCase {
  int type;
  int id;
  std::vector<int> list;
  double shown;
};
class EffectiveTicketTest : public StepRepeatFixture, public testing::WithParamInterface<TicketCase> {};

// A workflow shows itself; a step-and-repeat job the first job of its list, and with an empty
// list ticket -1, whose spacing is the default 5 mm.
TEST_P(EffectiveTicketTest, ShowsTheEffectiveTicket) {
  // Three different values make the source of the shown number plain. The repeat job's own 22 is
  // not expected in any case, so seeing it would mean that the panel had read the job itself
  // instead of its list.
  SetStepRepeat(TT_WORKFLOW, kSheetWorkflow, "Spacing/Rows", 11);
  SetStepRepeat(TT_JOB, kRepeatJob, "Spacing/Rows", 22);
  SetStepRepeat(TT_JOB, kListedJob, "Spacing/Rows", 33);
  Open(GetParam().type, GetParam().id, GetParam().list);
  EXPECT_EQ(Form().m_rowSpacing->GetValue(), GetParam().shown);
  EXPECT_TRUE(Panel()->IsReady());
}
// Job 5 with the list {4} shows 33 from job 4. The same job without a list shows the default 5.
INSTANTIATE_TEST_SUITE_P(Tickets, EffectiveTicketTest,
                         testing::Values(TicketCase{TT_WORKFLOW, kSheetWorkflow, {}, 11},
                                         TicketCase{TT_JOB, kRepeatJob, {kListedJob}, 33},
                                         TicketCase{TT_JOB, kRepeatJob, {}, 5}));

// Cancel has to undo the tick in the caption and leave the ticket without any pending change, not
// even the active key.
TEST_F(PanelTest, SwitchingOnWithTilingWarnsAndCancelWritesNothing) {
  SetInt(TT_WORKFLOW, kSheetWorkflow, "Workflow/Tiling/Active", 1);
  Open(TT_WORKFLOW, kSheetWorkflow);
  wxString title, message;
  // The callback runs while the dialog is open, so title and message are copied out there and
  // compared after the click. The answer object must exist before the click that opens the dialog.
  uitest::ModalAnswer answer([&](wxDialog& dialog) {
    title = dialog.GetTitle();
    if (auto* const popup = dynamic_cast<CInfoPopup*>(&dialog)) message = popup->GetMessage()->GetLabel();
    return kPopupCancel;
  });
  ClickCaption(true);
  ASSERT_EQ(answer.Count(), 1);
  // The fixture translates kWarning as "Warning"; the dialog shows it in capitals.
  EXPECT_EQ(title, "WARNING");
  EXPECT_EQ(message, "Enabling Step and Repeat would disable Tiling and Nesting");
  EXPECT_FALSE(CaptionChecked());
  EXPECT_FALSE(Pending(TT_WORKFLOW, kSheetWorkflow));
}

TEST_F(PanelTest, SwitchingOnWithTilingAndNestingOkWritesAllThree) {
  SetInt(TT_WORKFLOW, kSheetWorkflow, "Workflow/Tiling/Active", 1);
  SetInt(TT_WORKFLOW, kSheetWorkflow, "Workflow/AutomaticNesting", 1);
  // Method 1 is the pattern method. Without it the horizontal choice would stay disabled after
  // switching on, and the last enabled check would fail.
  SetStepRepeat(TT_WORKFLOW, kSheetWorkflow, "Method", 1);
  Open(TT_WORKFLOW, kSheetWorkflow);
  // The active key is not stored, so the section loads switched off and its fields are disabled
  // until the caption is ticked.
  EXPECT_FALSE(Form().m_rowSpacing->IsEnabled());
  uitest::ModalAnswer answer(kPopupOk);
  ClickCaption(true);
  // Tiling and nesting are both on, yet the user is asked once, and one OK switches both off.
  EXPECT_EQ(answer.Count(), 1);
  EXPECT_TRUE(CaptionChecked());
  EXPECT_EQ(IntOf(TT_WORKFLOW, kSheetWorkflow, kActive), 1);
  EXPECT_EQ(IntOf(TT_WORKFLOW, kSheetWorkflow, "Workflow/Tiling/Active"), 0);
  EXPECT_EQ(IntOf(TT_WORKFLOW, kSheetWorkflow, "Workflow/AutomaticNesting"), 0);
  EXPECT_TRUE(Form().m_rowSpacing->IsEnabled());
  EXPECT_TRUE(Form().m_horizontalChoice->IsEnabled());
  // Still pending: the server keeps its values until a save.
  EXPECT_EQ(ServerValue(TT_WORKFLOW, kSheetWorkflow, "Workflow/Tiling/Active"), "1");
}

TEST_F(PanelTest, SwitchingWithoutConflictsAsksNothingAndOffDisablesEverything) {
  Open(TT_WORKFLOW, kSheetWorkflow);
  // Cancel is prepared on purpose: if a dialog did appear, the switch would be taken back and the
  // checks below would fail.
  uitest::ModalAnswer answer(kPopupCancel);
  ClickCaption(true);
  EXPECT_EQ(answer.Count(), 0);
  EXPECT_EQ(IntOf(TT_WORKFLOW, kSheetWorkflow, kActive), 1);
  // The missing value shows that the tiling key was not touched. Without a conflict the panel
  // writes no 0 for it.
  EXPECT_EQ(IntOf(TT_WORKFLOW, kSheetWorkflow, "Workflow/Tiling/Active"), -12345);

  ClickCaption(false);
  EXPECT_EQ(IntOf(TT_WORKFLOW, kSheetWorkflow, kActive), 0);
  CQorvikStepAndRepeatTab_7_0& f = Form();
  // The list covers the preset box and all three methods, along with gaps, offset, flipping and
  // spacing. A new control that has to follow the switch belongs here too.
  for (wxWindow* control : std::initializer_list<wxWindow*>{
           f.m_presetUI, f.m_copiesRadio, f.m_totalCopies, f.m_fillLastRow, f.m_fillMediaRadio, f.m_patternRadio,
           f.m_horizontalChoice, f.m_horizontalValue, f.m_horizontalUnit, f.m_verticalChoice, f.m_verticalValue,
           f.m_gapTop, f.m_gapLeft, f.m_gapBottom, f.m_gapRight, f.m_gapTopLeftUnit, f.m_offsetKindChoice,
           f.m_offsetPercent, f.m_dropSizeChoice, f.m_customDrop, f.m_offsetHorizontalRadio, f.m_offsetVerticalRadio,
           f.m_flipRotateChoice, f.m_mirrorRows, f.m_mirrorColumns, f.m_rowSpacing, f.m_columnSpacing,
           f.m_spacingUnit})
    EXPECT_FALSE(control->IsEnabled()) << control->GetId();
}

// The three flags stand for groups of controls: pattern for the horizontal and vertical fields,
// offset for the offset kind and its direction, copies for the count and the fill-last-row box.
struct MethodCase {
  int method;
  bool pattern;
  bool offset;
  bool copies;
};
class MethodTest : public StepRepeatFixture, public testing::WithParamInterface<MethodCase> {};

// Fill media keeps only flipping, mirroring, spacing and the space around.
TEST_P(MethodTest, EnablesItsOwnControls) {
  const MethodCase& e = GetParam();
  SetInt(TT_WORKFLOW, kSheetWorkflow, kActive, 1);
  SetStepRepeat(TT_WORKFLOW, kSheetWorkflow, "Method", e.method);
  // The capture has to start before Open, because the lines checked below are logged while the
  // ticket is loading.
  uitest::LogCapture log;
  Open(TT_WORKFLOW, kSheetWorkflow);
  CQorvikStepAndRepeatTab_7_0& f = Form();
  // Only the pattern method loads the pattern; the others put it back to its first entries.
  const char* const line = "QorvikStepAndRepeatProperties::UpdateStepAndRepeatPatternControls(): ";
  EXPECT_EQ(log.Contains(std::string(line) + "Updating Step and Repeat"), e.method == 1);
  EXPECT_EQ(log.Contains(std::string(line) + "Reset values to default"), e.method != 1);
  EXPECT_TRUE(log.Contains("DisableEnableSRControls"));
  EXPECT_TRUE(CaptionChecked());
  EXPECT_TRUE(Panel()->IsActiveInTicket());
  // For method 0 both radios must be off, because fill media has a button of its own.
  EXPECT_EQ(f.m_patternRadio->GetValue(), e.method == 1);
  EXPECT_EQ(f.m_copiesRadio->GetValue(), e.method == 2);
  EXPECT_EQ(f.m_horizontalChoice->IsEnabled(), e.pattern);
  EXPECT_EQ(f.m_verticalValue->IsEnabled(), e.pattern);
  EXPECT_EQ(f.m_offsetKindChoice->IsEnabled(), e.offset);
  EXPECT_EQ(f.m_offsetHorizontalRadio->IsEnabled(), e.offset);
  EXPECT_EQ(f.m_totalCopies->IsEnabled(), e.copies);
  EXPECT_EQ(f.m_fillLastRow->IsEnabled(), e.copies);
  for (wxWindow* kept : std::initializer_list<wxWindow*>{f.m_flipRotateChoice, f.m_mirrorRows, f.m_mirrorColumns,
                                                         f.m_rowSpacing, f.m_columnSpacing, f.m_gapTop, f.m_gapRight})
    EXPECT_TRUE(kept->IsEnabled()) << kept->GetId();
}
// Method 0 fills the media and enables none of the three groups, method 1 enables pattern and
// offset together, and method 2 enables the copies alone.
INSTANTIATE_TEST_SUITE_P(Methods, MethodTest,
                         testing::Values(MethodCase{0, false, false, false}, MethodCase{1, true, true, false},
                                         MethodCase{2, false, false, true}));

// Goes through all three methods in one session, so each step also has to switch off what the step
// before had enabled.
TEST_F(PanelTest, ChoosingAMethodWritesItAndSwitchesTheControls) {
  SetInt(TT_WORKFLOW, kSheetWorkflow, kActive, 1);
  Open(TT_WORKFLOW, kSheetWorkflow);
  CQorvikStepAndRepeatTab_7_0& f = Form();
  // No count is stored in the ticket, so choosing the method also writes a 0, which stands for a
  // single copy.
  ClickRadio(f.m_copiesRadio);
  EXPECT_EQ(IntOf(TT_WORKFLOW, kSheetWorkflow, "Edit/StepAndRepeat/Method"), 2);
  // The field shows the count, the ticket holds it less one.
  EXPECT_EQ(IntOf(TT_WORKFLOW, kSheetWorkflow, "Edit/StepAndRepeat/Fill/TotalNumberOfCopies"), 0);
  EXPECT_TRUE(f.m_totalCopies->IsEnabled());
  EXPECT_FALSE(f.m_horizontalChoice->IsEnabled());

  ClickRadio(f.m_patternRadio);
  EXPECT_EQ(IntOf(TT_WORKFLOW, kSheetWorkflow, "Edit/StepAndRepeat/Method"), 1);
  // Choosing the pattern method writes its two modes as well. The 0 in each stands for the first
  // entry, "Copies", and is not a number of rows or columns.
  EXPECT_EQ(IntOf(TT_WORKFLOW, kSheetWorkflow, "Edit/StepAndRepeat/Pattern/Rows"), 0);
  EXPECT_EQ(IntOf(TT_WORKFLOW, kSheetWorkflow, "Edit/StepAndRepeat/Pattern/Columns"), 0);
  EXPECT_TRUE(f.m_horizontalChoice->IsEnabled());
  EXPECT_TRUE(f.m_offsetKindChoice->IsEnabled());
  EXPECT_FALSE(f.m_totalCopies->IsEnabled());

  ClickRadio(f.m_fillMediaRadio);
  // 0 is a real stored value here. An unwritten method would come back as -12345.
  EXPECT_EQ(IntOf(TT_WORKFLOW, kSheetWorkflow, "Edit/StepAndRepeat/Method"), 0);
  EXPECT_FALSE(f.m_horizontalChoice->IsEnabled());
  EXPECT_FALSE(f.m_offsetKindChoice->IsEnabled());
}

// The second member is the job that the panel acts on for ripping and applying: the job itself, or
// its parent if it has one. CopiesTest and ApplyTest both use these cases.
struct JobCase {
  int job;
  int parentOrSelf;
};
class CopiesTest : public StepRepeatFixture, public testing::WithParamInterface<JobCase> {};

// The job itself, or the parent of a child job, is marked for ripping again.
TEST_P(CopiesTest, ShowOneMoreAndMarkTheJobForRipping) {
  const JobCase& c = GetParam();
  SetInt(TT_JOB, c.job, kActive, 1);
  SetStepRepeat(TT_JOB, c.job, "Method", 2);
  SetStepRepeat(TT_JOB, c.job, "Fill/TotalNumberOfCopies", 4);
  // Ripped starts at 1 on the server, so the 0 read below can only come from the panel's edit.
  SetInt(TT_JOB, c.parentOrSelf, "Job/Identification/Ripped", 1);
  Open(TT_JOB, c.job);
  // The stored count is one less than the shown one: 4 is shown as 5, and typing 7 stores 6.
  EXPECT_EQ(Form().m_totalCopies->GetValue(), 5);
  EXPECT_TRUE(Form().m_totalCopies->IsEnabled());
  Type(Form().m_totalCopies, "7");
  EXPECT_EQ(IntOf(TT_JOB, c.job, "Edit/StepAndRepeat/Fill/TotalNumberOfCopies"), 6);
  EXPECT_EQ(IntOf(TT_JOB, c.parentOrSelf, "Job/Identification/Ripped"), 0);
  // The 0 is still a pending change, so the server keeps its 1 until a save.
  EXPECT_EQ(ServerValue(TT_JOB, c.parentOrSelf, "Job/Identification/Ripped"), "1");
}
// Job 1 has no parent and is marked itself. For job 3 the count goes to job 3, but the ripping
// mark goes to its parent, job 2.
INSTANTIATE_TEST_SUITE_P(Jobs, CopiesTest, testing::Values(JobCase{kJob, kJob}, JobCase{kChildJob, kParentJob}));

TEST_F(PanelTest, FullMediaWidthPinsTheFieldToTheMediumOverItsShrinkage) {
  SetInt(TT_WORKFLOW, kSheetWorkflow, kActive, 1);
  SetStepRepeat(TT_WORKFLOW, kSheetWorkflow, "Method", 1);
  Open(TT_WORKFLOW, kSheetWorkflow);
  CQorvikStepAndRepeatTab_7_0& f = Form();
  ASSERT_EQ(f.m_horizontalChoice->GetCount(), 3u);
  // The entries are copies at 0, full media width at 1 and custom width at 2, and the index is
  // what goes into Pattern/Rows.
  Choose(f.m_horizontalChoice, 1);
  EXPECT_FALSE(f.m_horizontalValue->IsEnabled());
  // Minimum, maximum and value are all 1000 / 0.8 = 1250 mm, so the disabled field cannot hold
  // another width.
  EXPECT_DOUBLE_EQ(f.m_horizontalValue->GetMin(), kSheetFullWidth);
  EXPECT_DOUBLE_EQ(f.m_horizontalValue->GetMax(), kSheetFullWidth);
  EXPECT_DOUBLE_EQ(f.m_horizontalValue->GetValue(), kSheetFullWidth);
  EXPECT_EQ(IntOf(TT_WORKFLOW, kSheetWorkflow, "Edit/StepAndRepeat/Pattern/Rows"), 1);
  EXPECT_TRUE(f.m_horizontalUnit->IsShown());
  EXPECT_EQ(f.m_horizontalUnit->GetLabel(), GetUnitConverter().GetUnitName());
}

// A stored correction of 0 would make the width 1000 / 0. The panel treats it as no correction and
// shows the plain 1000 mm.
TEST_F(PanelTest, ACorrectionOfZeroCountsAsNone) {
  SetDouble(TT_MEDIAPRESET, kSheetPreset, "Output/Prn/Media/Spec/ShrinkageCorrectionX", 0);
  SetInt(TT_WORKFLOW, kSheetWorkflow, kActive, 1);
  SetStepRepeat(TT_WORKFLOW, kSheetWorkflow, "Method", 1);
  // The full width mode comes from the ticket this time, so the limits must be set during loading
  // and not only after a user's choice.
  SetStepRepeat(TT_WORKFLOW, kSheetWorkflow, "Pattern/Rows", 1);
  Open(TT_WORKFLOW, kSheetWorkflow);
  EXPECT_DOUBLE_EQ(Form().m_horizontalValue->GetMax(), 1000);
  EXPECT_DOUBLE_EQ(Form().m_horizontalValue->GetValue(), 1000);
}

// The vertical counterpart of the full width test. It also covers the way back, since the pinned
// limits have to be lifted when copies are chosen again.
TEST_F(PanelTest, FullMediaHeightPinsTheVerticalField) {
  SetInt(TT_WORKFLOW, kSheetWorkflow, kActive, 1);
  SetStepRepeat(TT_WORKFLOW, kSheetWorkflow, "Method", 1);
  Open(TT_WORKFLOW, kSheetWorkflow);
  CQorvikStepAndRepeatTab_7_0& f = Form();
  ASSERT_EQ(f.m_verticalChoice->GetCount(), 3u);
  Choose(f.m_verticalChoice, 1);
  // No shrinkage correction in Y: the medium's own height.
  EXPECT_FALSE(f.m_verticalValue->IsEnabled());
  EXPECT_DOUBLE_EQ(f.m_verticalValue->GetMin(), 700);
  EXPECT_DOUBLE_EQ(f.m_verticalValue->GetValue(), 700);
  EXPECT_EQ(IntOf(TT_WORKFLOW, kSheetWorkflow, "Edit/StepAndRepeat/Pattern/Columns"), 1);
  // The two directions are stored apart: a vertical choice leaves Pattern/Rows unwritten.
  EXPECT_EQ(IntOf(TT_WORKFLOW, kSheetWorkflow, "Edit/StepAndRepeat/Pattern/Rows"), -12345);
  // Back to copies: the field takes counts again.
  Choose(f.m_verticalChoice, 0);
  EXPECT_TRUE(f.m_verticalValue->IsEnabled());
  // 32767 is the limit for counts. Had the 700 from the full height stayed as minimum and maximum,
  // no count could be entered.
  EXPECT_EQ(f.m_verticalValue->GetMax(), 32767);
  EXPECT_EQ(IntOf(TT_WORKFLOW, kSheetWorkflow, "Edit/StepAndRepeat/Pattern/Columns"), 0);
}

// The custom limit is the printable width, 1000 - 10 - 10 = 980 mm. Unlike the full width it is
// not divided by the shrinkage correction.
TEST_F(PanelTest, CustomWidthAboveThePrintableWidthIsStoredClamped) {
  SetInt(TT_WORKFLOW, kSheetWorkflow, kActive, 1);
  SetStepRepeat(TT_WORKFLOW, kSheetWorkflow, "Method", 1);
  SetStepRepeat(TT_WORKFLOW, kSheetWorkflow, "Pattern/RowsCustom", 5000);
  Open(TT_WORKFLOW, kSheetWorkflow);
  // Choosing custom width loads the stored 5000, cuts it to 980 and writes that back, so the
  // ticket and the field agree without any typing.
  Choose(Form().m_horizontalChoice, 2);
  EXPECT_TRUE(Form().m_horizontalValue->IsEnabled());
  EXPECT_DOUBLE_EQ(Form().m_horizontalValue->GetMax(), kSheetPrintableWidth);
  EXPECT_DOUBLE_EQ(Form().m_horizontalValue->GetValue(), kSheetPrintableWidth);
  EXPECT_DOUBLE_EQ(DoubleOf(TT_WORKFLOW, kSheetWorkflow, "Edit/StepAndRepeat/Pattern/RowsCustom"),
                   kSheetPrintableWidth);
  EXPECT_EQ(IntOf(TT_WORKFLOW, kSheetWorkflow, "Edit/StepAndRepeat/Pattern/Rows"), 2);
  // A custom width typed in the field is stored, and marks the ticket for ripping.
  Type(Form().m_horizontalValue, "300");
  EXPECT_DOUBLE_EQ(DoubleOf(TT_WORKFLOW, kSheetWorkflow, "Edit/StepAndRepeat/Pattern/RowsCustom"), 300);
}

// A stored mode of 1 means full height, which this medium does not offer. The panel falls back to
// copies and shows the stored count of 3.
TEST_F(PanelTest, RollMediaOfferNoFullHeight) {
  SetInt(TT_WORKFLOW, kRollWorkflow, kActive, 1);
  SetStepRepeat(TT_WORKFLOW, kRollWorkflow, "Method", 1);
  SetStepRepeat(TT_WORKFLOW, kRollWorkflow, "Pattern/Columns", 1);
  SetStepRepeat(TT_WORKFLOW, kRollWorkflow, "Pattern/ColumnsCount", 3);
  Open(TT_WORKFLOW, kRollWorkflow);
  CQorvikStepAndRepeatTab_7_0& f = Form();
  // With the full height entry gone, custom height moves up to index 1. An index in this list
  // therefore does not match the one in the sheet's list of three.
  ASSERT_EQ(f.m_verticalChoice->GetCount(), 2u);
  EXPECT_EQ(f.m_verticalChoice->GetString(0), "Copies");
  EXPECT_EQ(f.m_verticalChoice->GetString(1), "Custom height");
  EXPECT_EQ(f.m_verticalChoice->GetStringSelection(), "Copies");
  EXPECT_TRUE(f.m_verticalValue->IsEnabled());
  // Counts are shown with four decimals and without a unit.
  EXPECT_EQ(f.m_verticalValue->GetTextCtrl()->GetValue(), "3.0000");
  EXPECT_FALSE(f.m_verticalUnit->IsShown());
  // No row count is stored, and the field then shows 1.
  EXPECT_EQ(f.m_horizontalValue->GetTextCtrl()->GetValue(), "1.0000");
  EXPECT_FALSE(f.m_horizontalUnit->IsShown());
}

// The kind is the stored option, and the three flags say which of the form's sub-rows should be
// visible.
struct OffsetKindCase {
  int kind;
  bool percent;
  bool drop;
  bool custom;
};
class OffsetKindTest : public StepRepeatFixture, public testing::WithParamInterface<OffsetKindCase> {};

TEST_P(OffsetKindTest, ShowsTheRowOfItsKind) {
  const OffsetKindCase& c = GetParam();
  SetInt(TT_WORKFLOW, kSheetWorkflow, kActive, 1);
  SetStepRepeat(TT_WORKFLOW, kSheetWorkflow, "Method", 1);
  SetStepRepeat(TT_WORKFLOW, kSheetWorkflow, "OffsetDrop/Option", c.kind);
  Open(TT_WORKFLOW, kSheetWorkflow);
  CQorvikStepAndRepeatTab_7_0& f = Form();
  // The stored option is the index of the choice itself, with no shift.
  EXPECT_EQ(f.m_offsetKindChoice->GetSelection(), c.kind);
  EXPECT_EQ(f.m_offsetPercent->IsShown(), c.percent);
  EXPECT_EQ(f.m_dropSizeChoice->IsShown(), c.drop);
  EXPECT_EQ(f.m_customDrop->IsShown(), c.custom);
  // The unit label has to appear and vanish together with the custom value, since both sit in the
  // same row.
  EXPECT_EQ(f.m_customDropUnit->IsShown(), c.custom);
}
// Kind 0 shows the percentage, kind 1 the drop size list and kind 2 a free length with its unit.
// Exactly one row is visible in each case.
INSTANTIATE_TEST_SUITE_P(Kinds, OffsetKindTest,
                         testing::Values(OffsetKindCase{0, true, false, false}, OffsetKindCase{1, false, true, false},
                                         OffsetKindCase{2, false, false, true}));

// No option is stored, so the panel starts with the percentage row, which has to give way to the
// drop size list.
TEST_F(PanelTest, ChoosingAnOffsetKindWritesItAndSwitchesTheRow) {
  SetInt(TT_WORKFLOW, kSheetWorkflow, kActive, 1);
  SetStepRepeat(TT_WORKFLOW, kSheetWorkflow, "Method", 1);
  Open(TT_WORKFLOW, kSheetWorkflow);
  Choose(Form().m_offsetKindChoice, 1);
  EXPECT_EQ(IntOf(TT_WORKFLOW, kSheetWorkflow, "Edit/StepAndRepeat/OffsetDrop/Option"), 1);
  EXPECT_TRUE(Form().m_dropSizeChoice->IsShown());
  EXPECT_FALSE(Form().m_offsetPercent->IsShown());
  // The drop size is stored by its index, so the fourth entry gives 3.
  Choose(Form().m_dropSizeChoice, 3);
  EXPECT_EQ(IntOf(TT_WORKFLOW, kSheetWorkflow, "Edit/StepAndRepeat/OffsetDrop/DropIndex"), 3);
}

// The first two members are the stored drop index and the entry it should select; the last two are
// the stored offset type and whether that means vertical.
struct StoredOffsetCase {
  int dropIndex;
  int selected;
  int type;
  bool vertical;
};
class StoredOffsetTest : public StepRepeatFixture, public testing::WithParamInterface<StoredOffsetCase> {};

// A drop index outside 1 to 3 selects "1/1"; offset type 1 is vertical, anything else
// horizontal; gaps of 0 or less show 0.
TEST_P(StoredOffsetTest, IsShownWithinItsLimits) {
  const StoredOffsetCase& c = GetParam();
  SetInt(TT_WORKFLOW, kSheetWorkflow, kActive, 1);
  // The four gaps cover a negative value, zero, a fraction and a value above the form's own limit.
  // They are the same for all cases.
  SetStepRepeat(TT_WORKFLOW, kSheetWorkflow, "GapTop", -3);
  SetStepRepeat(TT_WORKFLOW, kSheetWorkflow, "GapLeft", 0);
  SetStepRepeat(TT_WORKFLOW, kSheetWorkflow, "GapBottom", 7.5);
  SetStepRepeat(TT_WORKFLOW, kSheetWorkflow, "GapRight", 250);
  SetStepRepeat(TT_WORKFLOW, kSheetWorkflow, "OffsetDrop/DropIndex", c.dropIndex);
  SetStepRepeat(TT_WORKFLOW, kSheetWorkflow, "Offset/Type", c.type);
  Open(TT_WORKFLOW, kSheetWorkflow);
  CQorvikStepAndRepeatTab_7_0& f = Form();
  EXPECT_EQ(f.m_dropSizeChoice->GetSelection(), c.selected);
  // The check knows two labels only, "1/1" for entry 0 and "1/3" for entry 2. A new case that
  // selects another entry needs its label added here.
  EXPECT_EQ(f.m_dropSizeChoice->GetStringSelection(), c.selected == 0 ? "1/1" : "1/3");
  EXPECT_EQ(f.m_offsetVerticalRadio->GetValue(), c.vertical);
  EXPECT_EQ(f.m_offsetHorizontalRadio->GetValue(), !c.vertical);
  EXPECT_EQ(f.m_gapTop->GetValue(), 0);
  EXPECT_EQ(f.m_gapLeft->GetValue(), 0);
  EXPECT_EQ(f.m_gapBottom->GetValue(), 7.5);
  // Above the form's 100: the field holds the panel's own range.
  EXPECT_EQ(f.m_gapRight->GetValue(), 250);
}
// Index 5 lies above the range and -1 below it, so both fall back to entry 0, while 2 is kept.
// Type 3 is no known direction and counts as horizontal.
INSTANTIATE_TEST_SUITE_P(Stored, StoredOffsetTest,
                         testing::Values(StoredOffsetCase{5, 0, 1, true}, StoredOffsetCase{2, 2, 0, false},
                                         StoredOffsetCase{-1, 0, 3, false}));

TEST_F(PanelTest, TopAndLeftGapsWriteOnTheFieldsChangeBottomAndRightOnEveryText) {
  SetInt(TT_WORKFLOW, kSheetWorkflow, kActive, 1);
  Open(TT_WORKFLOW, kSheetWorkflow);
  CQorvikStepAndRepeatTab_7_0& f = Form();
  // A hand edit of a preset key drops the preset reference, which reloads the controls: each
  // field is checked before the next one is edited.
  Type(f.m_gapTop, "12");
  // Typing alone must not reach the ticket for this field, hence the missing value. The field's
  // own change event, sent next, does the write.
  EXPECT_EQ(DoubleOf(TT_WORKFLOW, kSheetWorkflow, "Edit/StepAndRepeat/GapTop"), -12345);
  f.m_gapTop->DoSendEvent();
  uitest::Pump();
  EXPECT_EQ(DoubleOf(TT_WORKFLOW, kSheetWorkflow, "Edit/StepAndRepeat/GapTop"), 12);
  // Setting the value from code does not write either. CommitText stands for the user finishing
  // the entry, and only then does the 9 arrive.
  f.m_gapLeft->SetValue(9);
  EXPECT_EQ(DoubleOf(TT_WORKFLOW, kSheetWorkflow, "Edit/StepAndRepeat/GapLeft"), -12345);
  f.m_gapLeft->CommitText();
  uitest::Pump();
  EXPECT_EQ(DoubleOf(TT_WORKFLOW, kSheetWorkflow, "Edit/StepAndRepeat/GapLeft"), 9);
  // This field needs no commit: the text event from Type is enough to write the value.
  Type(f.m_gapBottom, "14");
  EXPECT_EQ(DoubleOf(TT_WORKFLOW, kSheetWorkflow, "Edit/StepAndRepeat/GapBottom"), 14);
  Type(f.m_gapRight, "15");
  EXPECT_EQ(DoubleOf(TT_WORKFLOW, kSheetWorkflow, "Edit/StepAndRepeat/GapRight"), 15);
  // Spacing, mirroring and flipping write as they change.
  Type(f.m_rowSpacing, "8");
  f.m_mirrorColumns->SetValue(true);
  // wxCheckBox::SetValue sends no event, so the click is built by hand. 1045 has to stay the id of
  // the mirror columns box for the event to look like its own.
  wxCommandEvent check(wxEVT_CHECKBOX, 1045);
  check.SetInt(1);
  check.SetEventObject(f.m_mirrorColumns);
  f.m_mirrorColumns->GetEventHandler()->ProcessEvent(check);
  Choose(f.m_flipRotateChoice, 1);
  // The three results are read after the last edit, so this also shows that later edits and the
  // reload leave the earlier pending values in place.
  EXPECT_EQ(DoubleOf(TT_WORKFLOW, kSheetWorkflow, "Edit/StepAndRepeat/Spacing/Rows"), 8);
  EXPECT_EQ(IntOf(TT_WORKFLOW, kSheetWorkflow, "Edit/StepAndRepeat/Mirror/Columns"), 1);
  EXPECT_EQ(IntOf(TT_WORKFLOW, kSheetWorkflow, "Edit/StepAndRepeat/FlipRotate/Option"), 1);
}

TEST_F(PanelTest, KeyChangesOfItsOwnTicketOnly) {
  SetInt(TT_WORKFLOW, kSheetWorkflow, kActive, 1);
  Open(TT_WORKFLOW, kSheetWorkflow);
  ASSERT_TRUE(CaptionChecked());
  // Another ticket's automatic nesting changes nothing.
  NotifyKey(TT_WORKFLOW, kRollWorkflow, "Workflow/AutomaticNesting", 1);
  EXPECT_TRUE(CaptionChecked());
  EXPECT_FALSE(Pending(TT_WORKFLOW, kSheetWorkflow));
  // Its own switches step and repeat off.
  NotifyKey(TT_WORKFLOW, kSheetWorkflow, "Workflow/AutomaticNesting", 1);
  // Nesting and step and repeat exclude each other. The panel takes its tick back without a
  // dialog, writes the 0 itself and disables its controls.
  EXPECT_FALSE(CaptionChecked());
  EXPECT_EQ(IntOf(TT_WORKFLOW, kSheetWorkflow, kActive), 0);
  EXPECT_FALSE(Form().m_rowSpacing->IsEnabled());
  // The notice that the active key is now 1 ticks the caption again but writes nothing, so the
  // pending 0 from the step before is still there at the end of the test.
  NotifyKey(TT_WORKFLOW, kSheetWorkflow, kActive, 1);
  EXPECT_TRUE(CaptionChecked());
  // A destroyed panel no longer listens.
  m_frame.reset();
  // The pump lets the destruction finish before the two notices go out. A panel still registered
  // with the broadcaster would be called here after its windows are gone.
  uitest::Pump();
  NotifyKey(TT_WORKFLOW, kSheetWorkflow, "Workflow/AutomaticNesting", 1);
  NotifyKey(TT_WORKFLOW, kSheetWorkflow, kActive, 1);
  EXPECT_EQ(IntOf(TT_WORKFLOW, kSheetWorkflow, kActive), 0);
}

TEST_F(PanelTest, APresetIdChangeReloadsTheControls) {
  SetInt(TT_WORKFLOW, kSheetWorkflow, kActive, 1);
  Open(TT_WORKFLOW, kSheetWorkflow);
  // No spacing is stored, so the field shows the default of 5 mm.
  EXPECT_EQ(Form().m_rowSpacing->GetValue(), 5);
  // A value changed behind the panel's back shows once the preset id changes.
  BasePropertyAdapter().SetDoubleValue(TT_WORKFLOW, kSheetWorkflow, "Edit/StepAndRepeat/Spacing/Columns", 33, -1);
  NotifyKey(TT_WORKFLOW, kSheetWorkflow, "Edit/StepAndRepeat/PresetID", 4);
  EXPECT_EQ(Form().m_columnSpacing->GetValue(), 33);
  // A change of another ticket's preset id does not reload.
  BasePropertyAdapter().SetDoubleValue(TT_WORKFLOW, kSheetWorkflow, "Edit/StepAndRepeat/Spacing/Columns", 44, -1);
  NotifyKey(TT_WORKFLOW, kRollWorkflow, "Edit/StepAndRepeat/PresetID", 4);
  // The field keeps 33 although the ticket already holds 44, because the notice belonged to the
  // other workflow.
  EXPECT_EQ(Form().m_columnSpacing->GetValue(), 33);
}

TEST_F(PanelTest, AUnitChangeConvertsTheLengthsAndTheirLimits) {
  SetInt(TT_WORKFLOW, kSheetWorkflow, kActive, 1);
  SetStepRepeat(TT_WORKFLOW, kSheetWorkflow, "Spacing/Rows", 25.4);
  SetStepRepeat(TT_WORKFLOW, kSheetWorkflow, "GapTop", 50.8);
  SetStepRepeat(TT_WORKFLOW, kSheetWorkflow, "OffsetDrop/CustomValue", 254);
  Open(TT_WORKFLOW, kSheetWorkflow);
  // The converter has to change before the event goes out, because the panel asks it for the unit
  // when it converts its fields.
  GetUnitConverter().SetUnit(UNIT_INCH);
  wxCommandEvent unit(wxEVT_UNIT_CHANGED, UNIT_INCH);
  Broadcaster::GetInstance()->BroadcastEventToViews(unit);
  uitest::Pump();
  CQorvikStepAndRepeatTab_7_0& f = Form();
  EXPECT_NEAR(f.m_rowSpacing->GetValue(), 1, 1e-9);
  // The limits are fixed in millimetres and converted along with the values: 1000 mm of spacing is
  // about 39.37 inches and 10000 mm of gap about 393.7.
  EXPECT_NEAR(f.m_rowSpacing->GetMax(), 1000 / 25.4, 1e-9);
  EXPECT_NEAR(f.m_gapTop->GetValue(), 2, 1e-9);
  EXPECT_NEAR(f.m_gapTop->GetMax(), 10000 / 25.4, 1e-9);
  EXPECT_NEAR(f.m_customDrop->GetValue(), 10, 1e-9);
  // The limit is about 39370 inches, so a wider tolerance is used than for the small values.
  EXPECT_NEAR(f.m_customDrop->GetMax(), 1000000 / 25.4, 1e-6);
  const wxString inches = GetUnitConverter().GetUnitName();
  for (wxStaticText* label : {static_cast<wxStaticText*>(f.m_spacingUnit), static_cast<wxStaticText*>(f.m_gapTopLeftUnit),
                              static_cast<wxStaticText*>(f.m_customDropUnit)})
    EXPECT_EQ(label->GetLabel(), inches);
  EXPECT_TRUE(Panel()->IsReady());
  // An edit now is taken in inches.
  Type(f.m_rowSpacing, "2");
  // The ticket keeps millimetres whatever unit is shown: 2 inches are stored as 2 * 25.4 = 50.8.
  EXPECT_NEAR(DoubleOf(TT_WORKFLOW, kSheetWorkflow, "Edit/StepAndRepeat/Spacing/Rows"), 50.8, 1e-9);
}

class ApplyTest : public StepRepeatFixture, public testing::WithParamInterface<JobCase> {};

// The record names the job, or its parent; the server builds the copies and every pending
// change is committed.
TEST_P(ApplyTest, SendsTheCommandAndCommitsEverything) {
  const JobCase& c = GetParam();
  SetInt(TT_JOB, c.job, kActive, 1);
  // The workflow id is stored on the job itself, also for the child job, and is expected again in
  // the command's request below.
  SetInt(TT_JOB, c.job, "Job/Identification/WorkflowID", kSheetWorkflow);
  Open(TT_JOB, c.job);
  // An unsaved edit has to exist before the apply, otherwise the later checks could not show that
  // pending changes are committed.
  Type(Form().m_columnSpacing, "9");
  ASSERT_TRUE(Pending(TT_JOB, c.job));
  wxCommandEvent apply(kStepAndRepeatApplyEvent, kStepAndRepeatApplyId);
  // The event is broadcast to all views instead of being sent to the panel, so this also covers
  // the panel being registered as a listener.
  Broadcaster::GetInstance()->BroadcastEventToViews(apply);
  uitest::Pump();
  const auto records = Commands(kCommand);
  ASSERT_EQ(records.size(), 1u);
  const auto& block = records.back().request;
  EXPECT_EQ(WordAt(block, 1), 540);
  // Word 2 carries the job to repeat, word 3 its ticket type and word 5 the workflow.
  EXPECT_EQ(WordAt(block, 2), c.parentOrSelf);
  EXPECT_EQ(WordAt(block, 3), TT_JOB);
  EXPECT_EQ(WordAt(block, 5), kSheetWorkflow);
  EXPECT_EQ(ServerValue(TT_JOB, c.parentOrSelf, "StepRepeat/Active"), "1");
  // Committed changes land on the server.
  EXPECT_EQ(ServerValue(TT_JOB, c.parentOrSelf, "Nesting/Process/ReArrange"), "2");
  // The spacing belongs to the edited job. For the child job it lands on job 3, while the command
  // and the active flag concern its parent, job 2.
  EXPECT_EQ(ServerValue(TT_JOB, c.job, "Edit/StepAndRepeat/Spacing/Columns"), "9");
  // This asks about all tickets, not just the edited job, so the values written to the parent must
  // be committed too.
  EXPECT_FALSE(BasePropertyAdapter().HasAnyChanges());
}
INSTANTIATE_TEST_SUITE_P(Jobs, ApplyTest, testing::Values(JobCase{kJob, kJob}, JobCase{kChildJob, kParentJob}));

// The active key is not stored, so the section is off. The apply must then neither send the
// command nor commit, and the typed spacing stays pending.
TEST_F(PanelTest, ApplyWithStepAndRepeatOffSendsNothing) {
  Open(TT_JOB, kJob);
  Type(Form().m_columnSpacing, "9");
  wxCommandEvent apply(kStepAndRepeatApplyEvent, kStepAndRepeatApplyId);
  // Sent straight to the panel, so that an empty command list means that the panel declined and
  // not that the event never reached it.
  Panel()->GetEventHandler()->ProcessEvent(apply);
  uitest::Pump();
  EXPECT_TRUE(Commands(kCommand).empty());
  EXPECT_TRUE(Pending(TT_JOB, kJob));
}

// An Apply whose commit the server refuses, or that it does not answer, builds no copies on the
// values it holds: the user is told why, and the changes stay pending for the next Save.
TEST_F(PanelTest, ApplyOnARefusedOrUnansweredCommitSendsNothingAndTellsWhy) {
  // Loads the delivered English texts, because the test compares whole messages, which the
  // fixture's short list does not contain.
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  SetInt(TT_JOB, kJob, kActive, 1);
  SetInt(TT_JOB, kJob, "Job/Identification/WorkflowID", kSheetWorkflow);
  Open(TT_JOB, kJob);
  Type(Form().m_columnSpacing, "9");
  std::vector<std::string> told;
  // One answer serves both halves of the test. It collects the messages in told, so a second
  // dialog in either half would show up as an extra entry.
  const uitest::ModalAnswer answer([&](wxDialog& dialog) {
    if (auto* const popup = dynamic_cast<CInfoPopup*>(&dialog))
      told.push_back(popup->GetMessage()->GetLabel().utf8_string());
    return static_cast<int>(kPopupOk);
  });
  // The fault is set after loading and hits writes to jobs alone, so the page opens normally and
  // the commit is what fails.
  Server().failCommand("write:" + std::to_string(TT_JOB), COMERR_ACCESS_DENIED);
  wxCommandEvent apply(kStepAndRepeatApplyEvent, kStepAndRepeatApplyId);
  Broadcaster::GetInstance()->BroadcastEventToViews(apply);
  uitest::Pump();
  // The fault is removed before the second half, which tests a server that gives no answer at all.
  Server().clearFaults();
  EXPECT_TRUE(Commands(kCommand).empty()) << "no copies on the values the server holds";
  EXPECT_EQ(told, std::vector<std::string>{"The server refused the changes: access denied. They were not saved."});
  EXPECT_NE(ServerValue(TT_JOB, kJob, "Edit/StepAndRepeat/Spacing/Columns"), "9");
  EXPECT_TRUE(Pending(TT_JOB, kJob));

  told.clear();
  // The spacing from the first half is still pending, so the same apply event tries to commit it
  // again, now against a stopped server and with another message.
  Server().stop();
  Broadcaster::GetInstance()->BroadcastEventToViews(apply);
  uitest::Pump();
  EXPECT_EQ(told, std::vector<std::string>{"The changes could not be saved on the server. They are kept: save them "
                                           "again when the server answers."});
  EXPECT_TRUE(Commands(kCommand).empty());
  // After two failed attempts the edit is still there for a later save.
  EXPECT_TRUE(Pending(TT_JOB, kJob));
}

}  // namespace
}  // namespace step_repeat_test

namespace step_repeat_test {
namespace {

// The section as the user sees it: pattern method on a sheet medium, a custom width across and
// copies down. Every shown control lies inside the form and none overlaps another.
TEST_F(PanelTest, StepRepeatPanelScreenshot) {
  SetInt(TT_WORKFLOW, kSheetWorkflow, kActive, 1);
  SetStepRepeat(TT_WORKFLOW, kSheetWorkflow, "Method", 1);
  // Mode 2 is the custom width, so the horizontal field shows its unit. The vertical mode is not
  // stored and stays at copies, which have no unit.
  SetStepRepeat(TT_WORKFLOW, kSheetWorkflow, "Pattern/Rows", 2);
  SetStepRepeat(TT_WORKFLOW, kSheetWorkflow, "Pattern/RowsCustom", 420);
  SetStepRepeat(TT_WORKFLOW, kSheetWorkflow, "Pattern/ColumnsCount", 3);
  Open(TT_WORKFLOW, kSheetWorkflow);
  // Sizes and positions are read below, so layout and painting have to be finished first.
  uitest::PumpPaints(m_frame->Frame(), 2);
  CQorvikStepAndRepeatTab_7_0& f = Form();

  // An image that could not be loaded gives an invalid bitmap and would otherwise just leave an
  // empty spot in the picture.
  for (wxStaticBitmap* icon : {f.m_infoIcon, f.m_horizontalIcon, f.m_verticalIcon, f.m_gapTopIcon, f.m_gapLeftIcon,
                               f.m_gapBottomIcon, f.m_gapRightIcon, f.m_offsetHorizontalIcon, f.m_offsetVerticalIcon,
                               f.m_rowSpacingIcon, f.m_columnSpacingIcon})
    EXPECT_TRUE(icon->GetBitmap().IsOk()) << icon->GetId();
  EXPECT_TRUE(f.m_horizontalUnit->IsShown());
  EXPECT_EQ(f.m_horizontalUnit->GetLabel(), GetUnitConverter().GetUnitName());
  EXPECT_FALSE(f.m_verticalUnit->IsShown());
  EXPECT_EQ(f.m_spacingUnit->GetLabel(), GetUnitConverter().GetUnitName());
  EXPECT_EQ(f.m_gapTopLeftUnit->GetLabel(), GetUnitConverter().GetUnitName());
  EXPECT_TRUE(f.m_offsetPercent->IsShown());
  EXPECT_FALSE(f.m_dropSizeChoice->IsShown());
  EXPECT_FALSE(f.m_customDrop->IsShown());

  std::vector<wxWindow*> shown;
  // Hidden controls keep their old rectangles and would report false overlaps, so they are left
  // out, as are the separator lines.
  for (wxWindow* child : f.GetChildren())
    if (child->IsShown() && !dynamic_cast<wxStaticLine*>(child)) shown.push_back(child);
  const wxRect inside(wxPoint(0, 0), f.GetClientSize());
  for (size_t i = 0; i < shown.size(); ++i) {
    // The rectangle is relative to the form, which is why the client area it is compared with
    // starts at 0, 0.
    const wxRect r = shown[i]->GetRect();
    EXPECT_TRUE(inside.Contains(r)) << shown[i]->GetId() << " " << r.x << "," << r.y << " " << r.width << "x"
                                    << r.height;
    // A control narrower than its best size would cut off its text, for example after a
    // translation has become longer.
    EXPECT_GE(r.width, shown[i]->GetBestSize().x) << shown[i]->GetId();
    // Starting at i + 1 compares each pair once and keeps a control from being compared with
    // itself.
    for (size_t j = i + 1; j < shown.size(); ++j)
      EXPECT_FALSE(r.Intersects(shown[j]->GetRect())) << shown[i]->GetId() << " overlaps " << shown[j]->GetId();
  }
  // The panel gets the height the form asks for, so nothing below is cut off.
  EXPECT_GE(Panel()->GetSize().y, f.GetBestSize().y);
  // The picture is taken last, once the loop has checked the same layout by its numbers.
  uitest::SaveCapture(m_frame->Frame(), "StepRepeatPanelScreenshot");
}

}  // namespace
}  // namespace step_repeat_test
