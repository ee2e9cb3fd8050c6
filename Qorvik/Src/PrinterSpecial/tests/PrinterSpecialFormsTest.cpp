// The two printer-special forms: their spins, radio buttons, texts and rows.
#include <gtest/gtest.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "CustomControl/EllipsizedRadioButton.h"
#include "CustomControl/Labels.h"
#include "PrinterSpecial/PrinterSpecialForms.h"
#include "SpinControl/SpinCtrlDbl.h"
#include "UiTestSupport.h"

namespace {

TEST(PrinterSpecialForms, SpinsStartAtZeroInZeroToHundredByTenths) {
  // The frame is shown and laid out for real because the checks at the end compare positions and
  // heights.
  uitest::TestFrame frame(wxSize(420, 420));
  // The panel is the parent of both forms and deletes them with itself, as wxWidgets does for
  // child windows, so the test must not delete them.
  auto* const cutter = new Special_Cutter_Parameters_5_0(frame.Panel());
  auto* const speed = new Special_PrinterHeadSpeed_5_0(frame.Panel());
  auto* const column = new wxBoxSizer(wxVERTICAL);
  column->Add(cutter, 0, wxALL, 5);
  column->Add(speed, 0, wxALL, 5);
  frame.Panel()->SetSizer(column);
  // Without this layout the controls would have no final places to compare.
  frame.Panel()->Layout();
  frame.Show();
  uitest::SaveCapture(frame.Frame(), "PrinterSpecialFormsScreenshot");
  for (const wxSpinCtrlDbl* spin : {cutter->m_force, cutter->m_velocity, cutter->m_offset, cutter->m_repeat,
                                    speed->m_spacing}) {
    EXPECT_EQ(spin->GetValue(), 0.0) << spin->GetId();
    EXPECT_EQ(spin->GetMin(), 0.0);
    EXPECT_EQ(spin->GetMax(), 100.0);
    // 0.1 has no exact binary form, so the increment is compared with a tolerance, while 0 and 100
    // can be compared exactly.
    EXPECT_DOUBLE_EQ(spin->GetIncrement(), 0.1);
  }
  EXPECT_EQ(cutter->m_force->GetId(), 1005);
  EXPECT_EQ(cutter->m_repeat->GetId(), 1014);
  EXPECT_EQ(cutter->m_force->GetName(), "wxSpinCtrlDbl");
  // The comparison is literal, including the two spaces before "at".
  EXPECT_EQ(cutter->m_atPrinter->GetLabelText(), "Control Cutter Parameters  at printer control Panel");
  // The casts give the list one element type. wxRB_GROUP marks the first button of a new group,
  // and none of these four carries it.
  for (const wxRadioButton* radio : {static_cast<wxRadioButton*>(cutter->m_atRip), static_cast<wxRadioButton*>(cutter->m_atPrinter),
                                     static_cast<wxRadioButton*>(speed->m_atRip),
                                     static_cast<wxRadioButton*>(speed->m_atControlPanel)})
    EXPECT_FALSE(radio->HasFlag(wxRB_GROUP)) << radio->GetId();
  EXPECT_EQ(speed->m_unit->GetLabel(), "inch");
  EXPECT_EQ(cutter->m_title->GetLabel(), "Cutters Parameters");
  EXPECT_EQ(cutter->m_title->GetSize().y, cutter->m_forceUnit->GetSize().y) << "one line, not wrapped";
  EXPECT_EQ(speed->m_title->GetId(), 1000);
  // Laid out in rows: label, field, unit.
  EXPECT_LT(cutter->m_forceLabel->GetPosition().x, cutter->m_force->GetPosition().x);
  // Positions are relative to the parent window, so a smaller x means further left and a smaller y
  // means further up in the same form.
  EXPECT_LT(cutter->m_force->GetPosition().x, cutter->m_forceUnit->GetPosition().x);
  EXPECT_LT(cutter->m_force->GetPosition().y, cutter->m_velocity->GetPosition().y);
}

}  // namespace
