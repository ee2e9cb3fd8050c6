// The nesting section: corrected levels, the exclusion with tiling and step and repeat, the
// writes of switching it off, the choices' mapping, unit changes, and how it looks.
#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/filename.h>
#include <wx/textctrl.h>

#include "CustomControl/Labels.h"
#include "Event/ViewEvents.h"
#include "Layout/NestingPassepartoutForm.h"
#include "Layout/QorvikNestingProperties.h"
#include "SpinControl/SpinCtrlDbl.h"
#include "TilingNestingFixture.h"

namespace tiling_nesting_test {
namespace {

using Nesting = LayoutFixture;

// ChangeValue sends no event and clears the modified flag, so the field is marked dirty and a
// single text event is sent by hand. The panel then sees one edit holding the whole value, not one
// per character.
void Type(wxTextCtrl* text, const wxString& value) {
  text->ChangeValue(value);
  text->MarkDirty();
  wxCommandEvent event(wxEVT_TEXT, text->GetId());
  event.SetEventObject(text);
  event.SetString(value);
  text->GetEventHandler()->ProcessEvent(event);
  uitest::Pump();
}

// SetSelection sends no event either. Because the event is sent regardless, choosing the entry
// that is already selected still reaches the handler.
void Choose(wxChoice* choice, int entry) {
  choice->SetSelection(entry);
  wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
  event.SetEventObject(choice);
  event.SetInt(entry);
  choice->GetEventHandler()->ProcessEvent(event);
  uitest::Pump();
}

TEST_F(Nesting, TypedLevelsAreCorrectedInPlace) {
  SetInt(TT_WORKFLOW, kWorkflow, "Workflow/AutomaticNesting", 1);
  SetInt(TT_WORKFLOW, kWorkflow, "Nesting/FillMode", 4);
  SetInt(TT_WORKFLOW, kWorkflow, "Nesting/TimerMode", 1);
  SetInt(TT_WORKFLOW, kWorkflow, "Nesting/Timeout", 600);
  Open();
  CQorvikNestingPassepartout_5_0* const form = m_manager->page->nesting->GetForm();
  struct Case {
    wxTextCtrl* field;
    const char* typed;
    const char* shown;
    const char* key;
    double written;
  };
  // The cases run in order on one form, each starting from what the last one left. Levels are held
  // to at most 100, and a typed 0 becomes 1. Minutes are capped at 120 and stored in seconds: 121
  // shows 120 and writes 120 * 60 = 7200, while an empty field shows 1 and writes 60. The last
  // case sets up the reload check below.
  for (const Case& c : {Case{form->m_sheetLevel, "0", "1", "Nesting/AreaLevel", 1},
                        Case{form->m_sheetLevel, "150", "100", "Nesting/AreaLevel", 100},
                        Case{form->m_sheetLevel, "55", "55", "Nesting/AreaLevel", 55},
                        Case{form->m_lineLevel, "101", "100", "Nesting/LineLevel", 100},
                        Case{form->m_minutes, "121", "120", "Nesting/Timeout", 7200},
                        Case{form->m_minutes, "", "1", "Nesting/Timeout", 60}}) {
    Type(c.field, c.typed);
    EXPECT_EQ(c.field->GetValue(), c.shown) << c.typed;
    EXPECT_EQ(Pending(c.key), c.written) << c.typed;
  }
  // The panel's own fills are no user changes: a reload writes nothing.
  m_writes->Take();
  Reload();
  // The pending 60 seconds win over the server's 600, which would show as 10 minutes.
  EXPECT_EQ(form->m_minutes->GetValue(), "1");
  EXPECT_TRUE(m_writes->Take().empty());
  // Nothing was saved, so the server still holds the seeded value.
  EXPECT_EQ(ServerNumbers(TT_WORKFLOW, kWorkflow, "Nesting/Timeout"), std::vector<double>{600});
}

TEST_F(Nesting, SwitchingOnWhileTilingIsOnAsksFirst) {
  SetInt(TT_WORKFLOW, kWorkflow, "Workflow/Tiling/Active", 1);
  Open();
  {
    std::vector<wxString> shown;
    // The answer lives only in this block, so it is gone before the second one is set up. The
    // callback notes each dialog it meets, and comparing the whole list also proves that exactly
    // one appeared.
    uitest::ModalAnswer cancel([&](wxDialog& dialog) {
      shown.push_back(dialog.GetTitle() + "|" + dialog.GetName());
      return 5101;
    });
    ClickCaption(kNestingSection, true);
    EXPECT_EQ(shown, std::vector<wxString>{"WARNING|CInfoPopup"});
  }
  // ClickCaption had already ticked the box before the handler ran, so cancelling has to untick it
  // again as well as write nothing.
  EXPECT_FALSE(CaptionChecked(kNestingSection));
  EXPECT_FALSE(HasPendingChanges());

  uitest::ModalAnswer ok(5100);
  ClickCaption(kNestingSection, true);
  EXPECT_EQ(ok.Count(), 1);
  EXPECT_TRUE(CaptionChecked(kNestingSection));
  EXPECT_EQ(Pending("Workflow/AutomaticNesting"), 1);
  EXPECT_EQ(Pending("Workflow/Tiling/Active"), 0);
  // Confirming turns tiling off only as a pending change; the server keeps 1 until a save.
  EXPECT_EQ(ServerNumbers(TT_WORKFLOW, kWorkflow, "Workflow/Tiling/Active"), std::vector<double>{1});
}

TEST_F(Nesting, SwitchingOffRecordsTheRulesWritesInOrder) {
  SetInt(TT_WORKFLOW, kWorkflow, "Workflow/AutomaticNesting", 1);
  SetInt(TT_WORKFLOW, kWorkflow, "Nesting/FillMode", 2);
  SetInt(TT_WORKFLOW, kWorkflow, "Nesting/LineLevel", 70);
  SetInt(TT_WORKFLOW, kWorkflow, "Nesting/TimerMode", 1);
  SetInt(TT_WORKFLOW, kWorkflow, "Nesting/Timeout", 900);
  Open();
  ASSERT_TRUE(CaptionChecked(kNestingSection));
  m_writes->Take();
  // Seven writes are expected for five keys, with Nesting/FillMode and Nesting/TimerMode written
  // twice. Both the order and the repeats are part of the check, so merging or reordering writes
  // in the panel fails here.
  ClickCaption(kNestingSection, false);
  EXPECT_EQ(m_writes->Take(),
            (std::vector<std::string>{"Workflow/AutomaticNesting", "Nesting/FillMode", "Nesting/TimerMode",
                                      "Nesting/TimerMode", "Nesting/Timeout", "Nesting/FillMode", "Nesting/LineLevel"}));
  // The last write of each key is what the ticket keeps.
  for (const auto& [key, value] : std::vector<std::pair<const char*, double>>{{"Workflow/AutomaticNesting", 0},
                                                                              {"Nesting/FillMode", 2},
                                                                              {"Nesting/TimerMode", 1},
                                                                              {"Nesting/Timeout", 900},
                                                                              {"Nesting/LineLevel", 70}})
    EXPECT_EQ(Pending(key), value) << key;
  // The settings stay in the ticket, but their controls can no longer be edited.
  EXPECT_FALSE(m_manager->page->nesting->GetForm()->m_optimizeChoice->IsEnabled());
}

TEST_F(Nesting, StepAndRepeatSwitchedOnElsewhereSwitchesTheSectionOff) {
  SetInt(TT_WORKFLOW, kWorkflow, "Workflow/AutomaticNesting", 1);
  Open();
  CQorvikNestingPassepartout_5_0* const form = m_manager->page->nesting->GetForm();
  ASSERT_TRUE(form->m_spacingHorizontal->IsEnabled());
  // The write bypasses the panel's controls, so the section can learn of it only through the
  // update announcement, which the pump lets through.
  BasePropertyAdapter().SetIntValue(TT_WORKFLOW, kWorkflow, "Workflow/StepRepeat/Active", 1, -1);
  uitest::Pump();
  EXPECT_FALSE(CaptionChecked(kNestingSection));
  EXPECT_FALSE(form->m_spacingHorizontal->IsEnabled());
  EXPECT_FALSE(form->m_orientationChoice->IsEnabled());
  EXPECT_EQ(Pending("Workflow/AutomaticNesting"), 0);
  // Another workflow's change is not this section's.
  BasePropertyAdapter().SetIntValue(TT_WORKFLOW, 2, "Workflow/AutomaticNesting", 1, -1);
  uitest::Pump();
  // Workflow 2 now has nesting on under the same key; a section that compared keys but not ticket
  // ids would tick its box here.
  EXPECT_FALSE(CaptionChecked(kNestingSection));
}

TEST_F(Nesting, ChoicesMapStoredValues) {
  SetInt(TT_WORKFLOW, kWorkflow, "Workflow/AutomaticNesting", 1);
  SetInt(TT_WORKFLOW, kWorkflow, "Nesting/Transform/Rotation1/Mode", 4);
  SetInt(TT_WORKFLOW, kWorkflow, "Nesting/PositioningMethod", 3);  // the number of entries
  Open();
  CQorvikNestingPassepartout_5_0* const form = m_manager->page->nesting->GetForm();
  // Stored value and list position differ here: mode 4 is shown as entry 3. The stored positioning
  // method 3 lies one past the last entry, 2, so the first entry is shown instead. Showing that
  // fallback must not write it back, hence no pending changes.
  EXPECT_EQ(form->m_orientationChoice->GetSelection(), 3);
  EXPECT_EQ(form->m_optimizeChoice->GetSelection(), 0);
  EXPECT_FALSE(HasPendingChanges());

  // Entry 3 is already selected, but choosing it still writes both keys: mode 4 with rotation not
  // allowed. Entry 0 writes mode 0 and allows rotation.
  Choose(form->m_orientationChoice, 3);
  EXPECT_EQ(Pending("Nesting/Transform/Rotation1/Mode"), 4);
  EXPECT_EQ(Pending("Nesting/AllowRotation"), 0);
  Choose(form->m_orientationChoice, 0);
  EXPECT_EQ(Pending("Nesting/Transform/Rotation1/Mode"), 0);
  EXPECT_EQ(Pending("Nesting/AllowRotation"), 1);
  // This choice stores the entry's position unchanged.
  Choose(form->m_optimizeChoice, 2);
  EXPECT_EQ(Pending("Nesting/PositioningMethod"), 2);
}

TEST_F(Nesting, SpacingUnitFollowsAtOncePassepartoutAtTheNextRefresh) {
  SetInt(TT_WORKFLOW, kWorkflow, "Workflow/AutomaticNesting", 1);
  SetDouble(TT_WORKFLOW, kWorkflow, "Nesting/GapHorizontal", 25.4);
  Open(UNIT_MM);
  CQorvikNestingPassepartout_5_0* const form = m_manager->page->nesting->GetForm();
  const wxString mm = GetUnitConverter().GetUnitName();
  EXPECT_DOUBLE_EQ(form->m_spacingHorizontal->GetValue(), 25.4);
  m_writes->Take();

  GetUnitConverter().SetUnit(UNIT_INCH);
  const wxString inch = GetUnitConverter().GetUnitName();
  // If both units had the same name, the label checks below could not tell an updated label from
  // an old one.
  ASSERT_NE(mm, inch);
  // The test sends the change event to the panel itself, with the new unit as the event's id. The
  // converter must already be switched, since the panel's values are expected in inches straight
  // afterwards.
  wxCommandEvent changed(EVT_MEASUREMENT_UNIT_CHANGED, UNIT_INCH);
  m_manager->page->nesting->GetEventHandler()->ProcessEvent(changed);
  uitest::Pump();
  EXPECT_EQ(form->m_spacingUnit->GetLabel(), inch);
  EXPECT_EQ(form->m_scaleUnit->GetLabel(), inch);
  EXPECT_EQ(form->m_gapUnit->GetLabel(), mm);
  EXPECT_EQ(form->m_gapUnit2->GetLabel(), mm);
  // The same length is now shown in inches: 25.4 mm / 25.4 = 1.0. The upper limit is converted
  // too, 1000 mm / 25.4 being about 39.370.
  EXPECT_NEAR(form->m_spacingHorizontal->GetValue(), 1.0, 1e-9);
  EXPECT_NEAR(form->m_spacingHorizontal->GetMax(), 39.370, 0.001);
  // Converting the shown numbers is not an edit, so it must not write to the ticket.
  EXPECT_TRUE(m_writes->Take().empty());

  // Loading the ticket again is what brings the two gap labels to the new unit.
  Reload();
  EXPECT_EQ(form->m_gapUnit->GetLabel(), inch);
  EXPECT_EQ(form->m_gapUnit2->GetLabel(), inch);
}

TEST_F(Nesting, NestingPanelScreenshot) {
  SetInt(TT_WORKFLOW, kWorkflow, "Workflow/AutomaticNesting", 1);
  SetInt(TT_WORKFLOW, kWorkflow, "Nesting/TimerMode", 1);
  SetInt(TT_WORKFLOW, kWorkflow, "Nesting/Timeout", 300);
  Open(UNIT_MM);
  QorvikNestingProperties* const panel = m_manager->page->nesting;
  // The capture is worthless unless the panel has painted, so the test stops here if it has not.
  ASSERT_TRUE(uitest::PumpPaints(panel));
  const std::string path = uitest::SaveCapture(m_frame->Frame(), "NestingPanelScreenshot");
  EXPECT_TRUE(wxFileName::FileExists(path));
  // Child rectangles are relative to the form's client area, so the bounds start at (0, 0).
  // Contains requires the whole child to fit, so a control cut off at an edge fails and its id is
  // printed.
  const wxRect inside(wxPoint(0, 0), panel->GetForm()->GetClientSize());
  for (wxWindow* child : panel->GetForm()->GetChildren())
    EXPECT_TRUE(inside.Contains(child->GetRect())) << child->GetId();
}

}  // namespace
}  // namespace tiling_nesting_test
