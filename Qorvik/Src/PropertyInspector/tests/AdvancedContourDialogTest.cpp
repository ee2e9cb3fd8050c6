// The advanced contour settings of one spot colour of a seeded workflow: which values the cut
// method opens, what the dialog shows in the display unit and what it hands back.
#include <gtest/gtest.h>

#include <memory>

#include <wx/button.h>
#include <wx/choice.h>

#include "Adapter/TicketTypes.h"
#include "CounterCuttingDlg/AdvancedContourSettings.h"
#include "DeliveredEnglish.h"
#include "HelperClass/UnitConverter.h"
#include "ModelFixture.h"
#include "SpinControl/SpinCtrlDbl.h"
#include "UiTestSupport.h"

namespace {

constexpr int kSeededWorkflow = 1;

// Seeds three spot colours in parallel arrays matched by position: index 0 is Red, 1 is Blue and 2
// is Green. The model starts once in SetUp because all tests use the same seeds, and Open then
// builds a dialog for one spot and cut method.
class AdvancedContourDialog : public ModelFixture {
 protected:
  void SetUp() override {
    ModelFixture::SetUp();
    SetTexts(TT_WORKFLOW, kSeededWorkflow, "Workflow/ContourCutName", {"Red", "Blue", "Green"});
    // Stored in millimetres. Red's 25.4 and its depth of 2.54 come out as 1 and 0.1 inch, which
    // keeps the unit test easy to check.
    SetNumbers<double>(TT_WORKFLOW, kSeededWorkflow, "Workflow/ZCC/LineLength", {25.4, 0, 3});
    SetNumbers<double>(TT_WORKFLOW, kSeededWorkflow, "Workflow/ZCC/BitDiameter", {6.35, 0, 1});
    SetNumbers<double>(TT_WORKFLOW, kSeededWorkflow, "Workflow/ZCC/GroovingAngle", {20, 22.5});  // none for Green
    SetNumbers<double>(TT_WORKFLOW, kSeededWorkflow, "Workflow/ZCC/ZDepth", {2.54, 0, 0.5});
    for (const auto& [key, text] : std::vector<std::pair<std::string, std::string>>{
             {"LineLength", "Line length:"}, {"BitDiameter", "Bit diameter:"}, {"GroovingAngle", "Grooving angle:"},
             {"ZDepth", "Z-depth"}, {"Default", "Default"}, {"kOk", "OK"}, {"Cancel", "Cancel"},
             {"kmm", "mm"}, {"kInch", "inch"}})
      Translate(key, text);
    StartModel();
  }
  void TearDown() override {
    m_dialog.reset();
    // The unit set by Open outlasts the dialog, so it is put back for the tests that follow.
    GetUnitConverter().SetUnit(UNIT_MM);
    ModelFixture::TearDown();
  }

  // The unit is set first so that the dialog is built in it. Calling this again replaces the
  // previous dialog.
  void Open(const wxString& spot, const wxString& method, int unit = UNIT_MM) {
    GetUnitConverter().SetUnit(unit);
    m_dialog = std::make_unique<CAdvancedContourSettings>(spot, method, TT_WORKFLOW, kSeededWorkflow, nullptr, -1,
                                                          "ADVANCED CONTOUR SETTINGS");
  }
  // Gives null if the id is missing or belongs to another kind of control.
  wxSpinCtrlDbl* Spin(int id) const { return wxDynamicCast(m_dialog->FindWindow(id), wxSpinCtrlDbl); }
  wxChoice* Angle() const { return wxDynamicCast(m_dialog->FindWindow(13644), wxChoice); }
  // Shows the dialog modally and presses the buttons, as the user would.
  int Press(std::initializer_list<int> buttons) {
    return uitest::ShowModalAndThen(*m_dialog, [buttons](wxDialog& dialog) {
      // Pressed in the order given, so 13648 followed by wxID_OK resets the values before
      // confirming.
      for (const int id : buttons) uitest::SendButtonClick(dialog.FindWindow(id));
    });
  }
  // Selecting from code sends no event, so the dialog is told of the new angle by hand.
  void PickAngle(const wxString& text) {
    Angle()->SetStringSelection(text);
    wxCommandEvent event(wxEVT_CHOICE, Angle()->GetId());
    event.SetEventObject(Angle());
    Angle()->GetEventHandler()->ProcessEvent(event);
  }

  std::unique_ptr<CAdvancedContourSettings> m_dialog;
};

TEST_F(AdvancedContourDialog, MethodDecidesTheEditableValues) {
  // Method names must match exactly: "V-Cut45" and "engrave" are not known and leave all four
  // values locked. "Engrave" opens everything but the angle.
  const struct {
    const char* method;
    bool length, diameter, angle, depth;
  } cases[] = {
      {"Thru-cut", true, false, false, false}, {"Draw", true, false, false, false},
      {"V-cut", false, false, true, false},    {"Bevel-cut", false, false, true, false},
      {"Route", true, true, false, false},     {"Engrave", true, true, false, true},
      {"V-Cut45", false, false, false, false}, {"engrave", false, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.method);
    Open("Red", c.method);
    EXPECT_EQ(Spin(13638)->IsEnabled(), c.length);
    EXPECT_EQ(Spin(13640)->IsEnabled(), c.diameter);
    EXPECT_EQ(Angle()->IsEnabled(), c.angle);
    EXPECT_EQ(Spin(13645)->IsEnabled(), c.depth);
  }
  // Read from the last dialog, opened with an unknown method, so the angles are listed even while
  // the choice is locked.
  EXPECT_EQ(Angle()->GetCount(), 5u);
  EXPECT_EQ(Angle()->GetString(2), "22.5");
}

TEST_F(AdvancedContourDialog, ShowsTheDisplayUnitAndReturnsMillimetres) {
  Open("Red", "Engrave", UNIT_INCH);
  EXPECT_NEAR(Spin(13638)->GetValue(), 1, 1e-9);
  EXPECT_NEAR(Spin(13645)->GetValue(), 0.1, 1e-9);
  EXPECT_EQ(m_dialog->FindWindow(13639)->GetLabel(), "inch");
  // The upper limit is converted too: 3937 inches are about 100000 mm.
  EXPECT_NEAR(Spin(13638)->GetMax(), 3937.0, 0.01);
  EXPECT_EQ(Spin(13638)->GetMin(), 0);
  // A stored angle the choice does not offer shows "0" and is kept until the choice changes.
  EXPECT_EQ(Angle()->GetStringSelection(), "0");
  // Moves the length away and back, so it ends at 1 inch and must return as 25.4 mm. The diameter
  // of 0.5 inch returns as 12.7 mm.
  Spin(13638)->SetValue(2.0);
  Spin(13638)->SetValue(1.0);
  Spin(13640)->SetValue(0.5);
  EXPECT_EQ(Press({wxID_OK}), wxID_OK);
  const auto& v = m_dialog->GetValues();
  EXPECT_NEAR(v.lineLength, 25.4, 1e-9);
  EXPECT_NEAR(v.bitDiameter, 12.7, 1e-9);
  EXPECT_NEAR(v.zDepth, 2.54, 1e-9);
  EXPECT_EQ(v.groovingAngle, 20);

  // V-cut is a method that opens the angle, so picking 15 replaces the stored 20.
  Open("Red", "V-cut");
  PickAngle("15");
  EXPECT_EQ(Press({wxID_OK}), wxID_OK);
  EXPECT_EQ(m_dialog->GetValues().groovingAngle, 15);
}

// The caller learns from the result whether there is anything to store: OK gives wxID_OK only
// after a real change.
TEST_F(AdvancedContourDialog, OkReportsCancelUnlessSomethingChanged) {
  Open("Red", "Engrave");
  {
    // Through the modal seam, as the contour-cutting dialog opens it.
    uitest::ModalAnswer answer([](wxDialog& dialog) {
      uitest::SendButtonClick(dialog.FindWindow(wxID_OK));
      // Passes on the dialog's own return code, so the result checked below is the dialog's
      // decision and not the answer's.
      return dialog.GetReturnCode();
    });
    EXPECT_EQ(m_dialog->ShowDialog(), wxID_CANCEL);
    // Shows that the dialog went through the seam, and did so once.
    EXPECT_EQ(answer.Count(), 1);
  }
  Open("Red", "Engrave");
  EXPECT_EQ(Press({wxID_OK}), wxID_CANCEL);
  EXPECT_NEAR(m_dialog->GetValues().lineLength, 25.4, 1e-9);
  Open("Red", "Engrave");
  Spin(13638)->SetValue(9.0);
  // An edit does not matter when the user cancels.
  EXPECT_EQ(Press({wxID_CANCEL}), wxID_CANCEL);
  // An unknown spot and a short array leave values at 0.
  Open("Nobody", "Engrave");
  EXPECT_EQ(Spin(13638)->GetValue(), 0);
  Open("Green", "V-cut");
  EXPECT_EQ(m_dialog->GetValues().groovingAngle, 0);
  // Green has a third length but only two angles were stored, so the length is 3 while the angle
  // stays 0.
  EXPECT_NEAR(m_dialog->GetValues().lineLength, 3, 1e-9);
}

// For both spots the reset has to clear the values handed back as well as the controls on screen,
// including the ones the cut method locks.
TEST_F(AdvancedContourDialog, DefaultResetsEveryValue) {
  // Blue holds only an angle (22.5): the reset changes it, and OK reports it.
  for (const char* spot : {"Red", "Blue"}) {
    SCOPED_TRACE(spot);
    Open(spot, "Engrave");
    EXPECT_EQ(Press({13648, wxID_OK}), wxID_OK);
    const auto& v = m_dialog->GetValues();
    EXPECT_EQ(v.lineLength, 0);
    EXPECT_EQ(v.bitDiameter, 0);
    EXPECT_EQ(v.groovingAngle, 0);
    EXPECT_EQ(v.zDepth, 0);
    EXPECT_EQ(Spin(13638)->GetValue(), 0);
    EXPECT_EQ(Angle()->GetStringSelection(), "0");
  }
  // Nothing to reset: still an unchanged dialog.
  Open("Nobody", "Engrave");
  // An unknown spot starts with zeros, so the reset changes nothing and OK reports wxID_CANCEL.
  EXPECT_EQ(Press({13648, wxID_OK}), wxID_CANCEL);
}

TEST_F(AdvancedContourDialog, AdvancedContourDialogScreenshot) {
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  Open("Red", "Engrave");
  m_dialog->Show();
  uitest::PumpPaints(m_dialog.get(), 2);
  EXPECT_FALSE(uitest::SaveCapture(m_dialog.get(), "AdvancedContourDialog").empty());
  // The width is fixed, while the height has only a lower bound and may grow with the controls.
  EXPECT_EQ(m_dialog->GetSize().x, 450);
  EXPECT_GE(m_dialog->GetSize().y, 225);
  // A control reaching beyond the client area would be cut off, so each child's edges are compared
  // with it.
  for (wxWindow* child : m_dialog->GetChildren()) {
    const wxRect rect = child->GetRect();
    EXPECT_GE(rect.GetLeft(), 0) << child->GetId();
    EXPECT_LE(rect.GetRight(), m_dialog->GetClientSize().x) << child->GetId();
    EXPECT_LE(rect.GetBottom(), m_dialog->GetClientSize().y) << child->GetId();
  }
  m_dialog->Hide();
}

}  // namespace
