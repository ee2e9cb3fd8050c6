// The heater rows of the special settings page on a printer with four heaters.
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>

#include "CustomControl/Labels.h"
#include "MediaPresetPrinter/SpecialPageForm.h"
#include "SpecialLayerPrinters.h"
#include "SpinControl/SpinCtrlDbl.h"

namespace special_test {
namespace {

// Each test starts with the three printers of the inherited SetUp in place. A test that needs
// other data overwrites single keys before LogIn and ShowPage, so that the page is built from the
// changed values.
class SpecialHeaters : public SpecialLayerPrinters {};

TEST_F(SpecialHeaters, RowsShowThePrintersHeatersWithTheStoredTemperatures) {
  LogIn();
  DeviceSpecialProperties* const page = ShowPage(kHeaterPrinter, wxSize(760, 700));
  CQorvik_SpecialPage_5_0& f = *page->GetForm();
  EXPECT_TRUE(f.m_heaterByRipRadio->GetValue());
  // Row i expects what AddHeaterPrinter stores at index i of its arrays. The fan is index 3: type
  // 0x53, limits 35 and 80, step 5, stored 60. A change to those arrays must be repeated here.
  const struct {
    const char* what;
    wxWindow* label;
    wxSpinCtrlDbl* spin;
    wxCheckBox* off;
    const char* name;
    double minimum, maximum, step, value;
    bool on, offEnabled;
  } rows[] = {
      {"pre-heater", f.m_heaterPreHeaterTempLabel, f.m_heaterPreHeaterTempSpin, f.m_heaterPreHeaterOffCheck,
       "Front heater", 20, 60, 0.5, 35.5, true, true},
      {"ink heater off: a stored 0", f.m_heaterInkTempLabel, f.m_heaterInkTempSpin, f.m_heaterInkHeaterOffCheck,
       "Ink warmer", 25, 45, 1, -1, false, false},
      {"plate", f.m_heaterPlaneTempLabel, f.m_heaterPlaneTempSpin, f.m_heaterDryingHeaterOffCheck, "Plate heater", 30,
       70, 1, 50, true, false},
      {"fan", f.m_heaterBlowerTempLabel, f.m_heaterBlowerTempSpin, f.m_heaterBlowerOffCheck, "Fan heater", 35, 80, 5,
       60, true, true},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    EXPECT_TRUE(r.spin->IsShown());
    EXPECT_EQ(r.label->GetLabel(), r.name);
    EXPECT_DOUBLE_EQ(r.spin->GetMin(), r.minimum);
    EXPECT_DOUBLE_EQ(r.spin->GetMax(), r.maximum);
    EXPECT_DOUBLE_EQ(r.spin->GetIncrement(), r.step);
    EXPECT_EQ(r.spin->IsEnabled(), r.on);
    // A heater that is off has no value to compare, so the -1 in the ink row is only a filler that
    // lies outside its range of 25 to 45.
    if (r.on) {
      EXPECT_DOUBLE_EQ(r.spin->GetValue(), r.value);
    }
    // The box mirrors the state even where the user cannot change it: ink, type 0x22, has bit 0
    // clear, so its box is ticked and disabled.
    EXPECT_EQ(r.off->GetValue(), !r.on);
    EXPECT_EQ(r.off->IsEnabled(), r.offEnabled) << "bit 0 of the type lets the heater be switched off";
  }
  // Code 48 is 0x30, and none of 0x13, 0x22, 0x42 and 0x53 has 3 as its high digit, so this row
  // stays hidden.
  EXPECT_FALSE(f.m_heaterPrintHeaterTempSpin->IsShown()) << "no heater of code 48";
  m_frame->Frame()->SetSize(wxSize(760, 700));
  uitest::PumpPaints(m_frame->Frame(), 2);
  EXPECT_FALSE(uitest::SaveCapture(m_frame->Frame(), "SpecialHeaterRowsScreenshot").empty());
}

TEST_F(SpecialHeaters, TheResetShowsThePrintersDefaults) {
  LogIn();
  DeviceSpecialProperties* const page = ShowPage(kHeaterPrinter);
  CQorvik_SpecialPage_5_0& f = *page->GetForm();
  ASSERT_TRUE(page->AreControlsReady());
  // The click is built by hand and handled inside ProcessEvent, so the checks can follow at once
  // without running an event loop.
  wxCommandEvent click(wxEVT_BUTTON, f.m_heaterResetDefaultButton->GetId());
  click.SetEventObject(f.m_heaterResetDefaultButton);
  f.m_heaterResetDefaultButton->GetEventHandler()->ProcessEvent(click);
  EXPECT_TRUE(f.m_heaterByRipRadio->GetValue());
  EXPECT_DOUBLE_EQ(f.m_heaterPreHeaterTempSpin->GetValue(), 40);
  // The preset stores 0 for ink, so an enabled field at 30 proves that the reset replaced the
  // stored temperature and also cleared the off state.
  EXPECT_TRUE(f.m_heaterInkTempSpin->IsEnabled());
  EXPECT_DOUBLE_EQ(f.m_heaterInkTempSpin->GetValue(), 30);
  EXPECT_FALSE(f.m_heaterPlaneTempSpin->IsEnabled()) << "a default of 0 shows as off";
  EXPECT_TRUE(f.m_heaterDryingHeaterOffCheck->GetValue());
  EXPECT_DOUBLE_EQ(f.m_heaterBlowerTempSpin->GetValue(), 50);
}

TEST_F(SpecialHeaters, SharedCodesAndPrinterPanelControl) {
  namespace K = PrinterOptionsKey;
  // Two pre-heater codes: the later heater takes the row.
  SetNumbers<int>(TT_PRINTEROPTIONS, kHeaterPrinter, K::kHeaterType, {0x10, 0x12, 0x40, 0x51});
  constexpr int kPanelPreset = 214;
  // The preset has an id of its own and reaches the heaters through this link to printer 213. Its
  // four zeros in UseValue select printer panel control, where the ones of preset 213 select the
  // RIP.
  SetInt(TT_MEDIAPRESET, kPanelPreset, "MediaPreset/ConnectedPrinter/ID", kHeaterPrinter);
  SetNumbers<int>(TT_MEDIAPRESET, kPanelPreset, "Output/Prn/Specific/Heaters/UseValue", {0, 0, 0, 0});
  LogIn();
  {
    DeviceSpecialProperties* const page = ShowPage(kHeaterPrinter);
    CQorvik_SpecialPage_5_0& f = *page->GetForm();
    EXPECT_EQ(f.m_heaterPreHeaterTempLabel->GetLabel(), "Ink warmer");
    EXPECT_FALSE(f.m_heaterPreHeaterTempSpin->IsEnabled()) << "the second heater's stored 0";
    // No type has the high digit 2 any more, so the heater named "Ink warmer" appears in the
    // pre-heater row and the ink row is hidden.
    EXPECT_FALSE(f.m_heaterInkTempSpin->IsShown());
  }
  DeviceSpecialProperties* const page = ShowPage(kPanelPreset);
  CQorvik_SpecialPage_5_0& f = *page->GetForm();
  EXPECT_TRUE(f.m_heaterByPrinterPanelRadio->GetValue());
  EXPECT_TRUE(f.m_heaterByPrinterPanelRadio->IsShown());
  // These are the rows whose codes the printer still has, 0x10, 0x40 and 0x50, so it is panel
  // control that hides them and not a lacking heater.
  for (wxWindow* spin : std::vector<wxWindow*>{f.m_heaterPreHeaterTempSpin, f.m_heaterPlaneTempSpin,
                                               f.m_heaterBlowerTempSpin})
    EXPECT_FALSE(spin->IsShown()) << spin->GetId();
}

}  // namespace
}  // namespace special_test
