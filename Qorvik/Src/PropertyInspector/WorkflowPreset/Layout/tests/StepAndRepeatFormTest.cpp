// The hand-kept form on its own: its controls, their order and first state, and the sub-rows
// the panel switches.
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>

#include "CustomControl/AnalyticsManager.h"
#include "CustomControl/Labels.h"
#include "NelbyAnalytics/NelbyAnalyticsRecord.h"
#include "Preset/Preset_UI.h"
#include "SpinControl/SpinCtrlDbl.h"
#include "StepAndRepeatFixture.h"

namespace step_repeat_test {
namespace {

using FormTest = StepRepeatFixture;

// The form is built straight on a test frame, without Open, so no panel has filled or switched its
// controls yet.
TEST_F(FormTest, ControlsComeInTheirOrderWithTheLastRadioOfEachGroupSelected) {
  uitest::TestFrame frame(wxSize(720, 900));
  auto* const form = new CQorvikStepAndRepeatTab_7_0(frame.Panel());
  frame.Show();

  // wxWidgets gives automatic ids negative values that differ from run to run, so they are folded
  // to -1 before comparing. The list has 9 leading entries and the 45 ids 1007 to 1051, 54
  // children in all, in the order they were created.
  std::vector<int> expected = {1000, 1001, -1, 1002, 1003, 1004, 1005, 1006, -1};
  for (int id = 1007; id <= 1051; ++id) expected.push_back(id);
  std::vector<int> ids;
  for (wxWindow* child : form->GetChildren()) ids.push_back(child->GetId() < 0 ? -1 : child->GetId());
  EXPECT_EQ(ids, expected);
  ASSERT_NE(dynamic_cast<CPreset_UI*>(form->FindWindow(1000)), nullptr);

  // Radios 1003, 1006, 1007 and 1035, 1038 form two groups; each ends on its last button.
  const std::vector<std::pair<int, bool>> radios = {
      {1003, false}, {1006, false}, {1007, true}, {1035, false}, {1038, true}};
  // Reading all five buttons also shows where the groups divide: if 1035 did not start a new
  // group, 1007 and 1038 could not both be selected.
  for (const auto& [id, selected] : radios) {
    auto* const radio = dynamic_cast<wxRadioButton*>(form->FindWindow(id));
    ASSERT_NE(radio, nullptr) << id;
    EXPECT_EQ(radio->GetValue(), selected) << id;
  }
  // These are the form's own limits of 0 to 100. The panel sets wider ones when it loads, which is
  // why a stored gap of 250 can be shown in the panel tests.
  for (int id : {1004, 1010, 1014, 1019, 1021, 1024, 1026, 1031, 1033, 1048, 1050}) {
    auto* const spin = dynamic_cast<wxSpinCtrlDbl*>(form->FindWindow(id));
    ASSERT_NE(spin, nullptr) << id;
    EXPECT_EQ(spin->GetValue(), 0) << id;
    EXPECT_EQ(spin->GetMax(), 100) << id;
    EXPECT_EQ(spin->GetIncrement(), 0.1) << id;
  }
  // The choices start empty because their entries depend on the ticket's medium and on the
  // translations, which the form does not know. The panel fills them.
  for (int id : {1009, 1013, 1030, 1032, 1043}) {
    auto* const choice = dynamic_cast<wxChoice*>(form->FindWindow(id));
    ASSERT_NE(choice, nullptr) << id;
    EXPECT_EQ(choice->GetCount(), 0u) << id;
  }
  // The units are fixed texts here: the fixture has set millimetres, yet two labels say inch. The
  // panel tests check that a loaded panel shows the converter's unit name instead.
  EXPECT_EQ(form->FindWindow(1011)->GetLabel(), "inch");
  EXPECT_EQ(form->FindWindow(1051)->GetLabel(), "Inch");
  EXPECT_EQ(form->FindWindow(1034)->GetLabel(), "mm");
  EXPECT_EQ(form->FindWindow(1005)->GetLabel(), "K_Client_Fill_Last_Row");
}

TEST_F(FormTest, EachOffsetValueSitsInASubRowOfItsOwn) {
  uitest::TestFrame frame(wxSize(720, 900));
  auto* const form = new CQorvikStepAndRepeatTab_7_0(frame.Panel());
  // wxSizer::GetItem looks only at the sizer's direct items unless told to recurse, so a null
  // result means that the window is not placed directly in that row. The panel shows one of these
  // rows at a time, depending on the offset kind.
  EXPECT_NE(form->m_offsetPercentRow->GetItem(form->m_offsetPercent), nullptr);
  EXPECT_NE(form->m_dropSizeRow->GetItem(form->m_dropSizeChoice), nullptr);
  EXPECT_NE(form->m_customDropRow->GetItem(form->m_customDrop), nullptr);
  EXPECT_NE(form->m_customDropRow->GetItem(form->m_customDropUnit), nullptr);
  // The three rows are not one another's.
  EXPECT_EQ(form->m_offsetPercentRow->GetItem(form->m_dropSizeChoice), nullptr);
  EXPECT_EQ(form->m_dropSizeRow->GetItem(form->m_customDrop), nullptr);
  // The offset group and the inner sizer are the form's, so that the panel can lay them out.
  EXPECT_NE(form->m_offsetGroupSizer->GetItem(form->m_offsetText), nullptr);
  EXPECT_NE(form->m_innerSizer->GetItem(form->m_settingsSizer), nullptr);
  EXPECT_EQ(form->GetSizer(), form->m_outerSizer);
}

// The eight reporting controls use their own action names, all on the step-and-repeat pane.
TEST_F(FormTest, ItsAnalyticsControlsReportUnderTheirNames) {
  namespace rec = NelbyAnalytics::record;
  // The manager is stopped before the records are cleared, so that reports from an earlier test do
  // not count towards the eight awaited below.
  AnalyticsManager::Shutdown();
  rec::Clear();
  uitest::TestFrame frame(wxSize(720, 900));
  auto* const form = new CQorvikStepAndRepeatTab_7_0(frame.Panel());
  const std::vector<std::pair<int, std::string>> controls = {
      {1005, "Fill last Row"},
      {1009, "Step and Repeat Horizontal Pattern"},
      {1013, "Step and Repeat Vertical Pattern"},
      {1030, "Step and Repeat Offset"},
      {1032, "Drop size"},
      {1043, "Step and Repeat Flip or Rotate"},
      {1044, "Step and Repeat Flip/Rotate Row"},
      {1045, "Step and Repeat Flip/Rotate Column"}};
  for (const auto& [id, name] : controls) {
    wxWindow* const control = form->FindWindow(id);
    ASSERT_NE(control, nullptr) << id;
    // The event type has to fit the control's class, since a check box does not react to a choice
    // event. The string is set for both, though it means something for a choice only.
    const bool box = dynamic_cast<wxCheckBox*>(control) != nullptr;
    wxCommandEvent used(box ? wxEVT_CHECKBOX : wxEVT_CHOICE, id);
    used.SetEventObject(control);
    used.SetInt(1);
    used.SetString("entry");
    control->ProcessWindowEvent(used);
  }
  // Reports may arrive after the events have been handled, so the test waits for as many as there
  // are controls before it reads them.
  ASSERT_TRUE(rec::WaitForEvents(static_cast<int>(controls.size()), 5000));
  std::map<wxString, std::map<wxString, wxString>> byName;
  for (const rec::Call& event : rec::Events()) byName[event.eventName] = event.properties;
  for (const auto& [id, name] : controls) {
    // The count is checked before the map is indexed, because operator[] would add an empty entry
    // for a missing name and hide what went wrong.
    ASSERT_EQ(byName.count(name), 1u) << name;
    EXPECT_EQ(byName[name]["Tab"], "Layout") << name;
    EXPECT_EQ(byName[name]["Pane"], "Step and Repeat") << name;
  }
  AnalyticsManager::Shutdown();
  rec::Clear();
}

}  // namespace
}  // namespace step_repeat_test
