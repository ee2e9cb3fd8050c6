// The helpers the panels and dialogs share: double spin fields in the display unit and the
// standard font given to a window's descendants.
#include <gtest/gtest.h>
#include <wx/stattext.h>

#include "Dialogs/DefaultFont.h"
#include "HelperClass/SpinCtrlUnits.h"
#include "HelperClass/UnitConverter.h"
#include "SpinControl/SpinCtrlDbl.h"
#include "UiTestSupport.h"

namespace {

class FormHelpers : public ::testing::Test {
 protected:
  // The unit converter outlives the test, so the unit goes back to inches and the next test does
  // not inherit another one.
  void TearDown() override {
    GetUnitConverter().SetUnit(UNIT_INCH);
    GetUnitConverter().SetUnit(UNIT_INCH);
  }
  uitest::TestFrame m_frame;
};

TEST_F(FormHelpers, ASpinFieldFollowsAUnitChange) {
  GetUnitConverter().SetUnit(UNIT_MM);
  auto* const field = new wxSpinCtrlDbl();
  // The field starts with 50.8 in millimetres, which is exactly 2 inches.
  field->Create(m_frame.Panel(), wxID_ANY, "", wxDefaultPosition, wxDefaultSize, 0, 0, 1000, 50.8, 1, 2, "width");
  GetUnitConverter().SetUnit(UNIT_INCH);
  // The limits are in millimetres although inches are current: 254 / 25.4 gives the maximum of 10.
  // Clamping the old 50.8 to that range first would have left 10 instead of 2.
  SetupSpinCtrlForCurrentUnit(field, 0, 254, true);
  EXPECT_DOUBLE_EQ(field->GetValue(), 2.0) << "converted, not clamped by the new range";
  EXPECT_DOUBLE_EQ(field->GetMin(), 0);
  EXPECT_DOUBLE_EQ(field->GetMax(), 10);
  EXPECT_EQ(field->GetFormat(), "%.3f");
  EXPECT_DOUBLE_EQ(field->GetIncrement(), 0.1);

  SetSpinCtrlFormatForUnit(field, UNIT_M);
  EXPECT_EQ(field->GetFormat(), "%.4f");
  SetSpinCtrlFormatForUnit(field, UNIT_POINT);
  EXPECT_EQ(field->GetFormat(), "%.3f");
  // Both helpers must accept a missing field; returning without a crash is the whole check.
  SetSpinCtrlFormatForUnit(nullptr, UNIT_M);
  SetupSpinCtrlForCurrentUnit(nullptr, 0, 1, true);
}

TEST_F(FormHelpers, TheDefaultFontGoesToTheDescendantsOnly) {
  auto* const outer = new wxPanel(m_frame.Panel());
  outer->SetForegroundColour(*wxRED);
  auto* const inner = new wxPanel(outer);
  auto* const label = new wxStaticText(inner, wxID_ANY, "Width:");
  label->SetForegroundColour(*wxBLUE);
  // Colour, size and weight differ from the standard, so the checks below can see that they were
  // replaced.
  label->SetFont(wxFontInfo(20).Bold());
  // The outer panel is both the window to freeze and the root of the walk. The label sits two
  // levels down, which proves the recursion.
  SetDefaultFontRecursive(outer, outer);
  EXPECT_EQ(outer->GetForegroundColour(), *wxRED) << "the window itself keeps its style";
  EXPECT_EQ(inner->GetForegroundColour(), *wxBLACK);
  EXPECT_EQ(label->GetForegroundColour(), *wxBLACK);
  EXPECT_EQ(label->GetFont().GetWeight(), wxFONTWEIGHT_NORMAL);
  EXPECT_EQ(label->GetFont().GetFaceName(), "Segoe UI");
  // The freezing during the walk must be fully undone.
  EXPECT_FALSE(outer->IsFrozen());

  // A root without children has nothing to style and keeps its own colour.
  auto* const bare = new wxPanel(m_frame.Panel());
  bare->SetForegroundColour(*wxRED);
  SetDefaultFontRecursive(m_frame.Panel(), bare);
  EXPECT_EQ(bare->GetForegroundColour(), *wxRED);
}

}  // namespace
