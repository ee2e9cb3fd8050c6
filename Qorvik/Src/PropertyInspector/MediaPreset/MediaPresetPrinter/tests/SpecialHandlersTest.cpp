// The special settings page's change handlers: each control change leaves its key as a pending
// change of the media preset.
#include <functional>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/textctrl.h>

#include "Adapter/QorvikMediaPrinterOptionsAdapter.h"
#include "CustomControl/ChoiceEllipsis.h"
#include "CustomControl/Labels.h"
#include "MediaPresetPrinter/SpecialPageForm.h"
#include "SpecialPrinters.h"
#include "SpinControl/SpinCtrlDbl.h"

namespace special_test {
namespace {

// Raises the event a user's change raises, from the control itself.
void Raise(wxWindow* control, wxEventType type) {
  wxCommandEvent event(type, control->GetId());
  event.SetEventObject(control);
  control->GetEventHandler()->ProcessEvent(event);
}

class SpecialHandlers : public SpecialPrinters {
 protected:
  DeviceSpecialProperties* Page() {
    LogIn();
    return ShowPage(kRollPrinter);
  }
  static int IntOf(const char* key) { return QorvikMediaSpecialSettingsAdapter(kRollPrinter).GetIntByKey(key, -999); }
  static double DoubleOf(const char* key) {
    return QorvikMediaSpecialSettingsAdapter(kRollPrinter).GetDoubleByKey(key, -999);
  }
};

TEST_F(SpecialHandlers, EachControlWritesItsKey) {
  DeviceSpecialProperties* const page = Page();
  CQorvik_SpecialPage_5_0& f = *page->GetForm();
  const auto check = [](wxCheckBox* box, bool on) { return [box, on] { box->SetValue(on); }; };
  const auto select = [](wxChoice* choice, int index) { return [choice, index] { choice->SetSelection(index); }; };
  const auto spin = [](wxSpinCtrlDbl* s, double v) { return [s, v] { s->SetValue(v); }; };
  const struct {
    wxWindow* control;
    wxEventType type;
    std::function<void()> change;
    const char* key;
    double value;
  } cases[] = {
      {f.m_cuttingModeChoice, wxEVT_CHOICE, select(f.m_cuttingModeChoice, 0), "Output/Prn/Cutting/Mode", 1},
      {f.m_paperSuctionChoice, wxEVT_CHOICE, select(f.m_paperSuctionChoice, 0), "Output/Prn/Media/Spec/VacuumPower", 3},
      {f.m_outputTrayChoice, wxEVT_CHOICE, select(f.m_outputTrayChoice, 0), "Output/Prn/Specific/OutputUnit", 1},
      {f.m_duplexModeChoice, wxEVT_CHOICE, select(f.m_duplexModeChoice, 1), "Output/Prn/Duplex/Mode", 2},
      {f.m_dryerModeChoice, wxEVT_CHOICE, select(f.m_dryerModeChoice, 1), "Output/Prn/Specific/Dryer/Control", 2},
      {f.m_patchPlacementChoice, wxEVT_CHOICE, select(f.m_patchPlacementChoice, 1),
       "Output/Prn/Specific/PrintHeadCtrlBar/Placement", 1},
      {f.m_rtlPreviewCreateGifPreviewsCheck, wxEVT_CHECKBOX, check(f.m_rtlPreviewCreateGifPreviewsCheck, true),
       "Output/Prn/Specific/RTLPreviewCreation", 1},
      {f.m_printPositionReturnAfterPrintCheck, wxEVT_CHECKBOX, check(f.m_printPositionReturnAfterPrintCheck, true),
       "Output/Prn/Specific/ReturnToOriginAfterPrint", 1},
      {f.m_contourCutCutMarksCheck, wxEVT_CHECKBOX, check(f.m_contourCutCutMarksCheck, true),
       "ContourCutting/PrintAndCutDeviceHandlesCutMarks", 1},
      {f.m_contourCutModeChoice, wxEVT_CHOICE, select(f.m_contourCutModeChoice, 2), "Output/PrintTagOperation", 1},
      {f.m_outputOptimizationModeChoice, wxEVT_CHOICE, select(f.m_outputOptimizationModeChoice, 2),
       "Output/Prn/Specific/Antialiasing", 2},
      {f.m_rollTapeMediaTypeChoice, wxEVT_CHOICE, select(f.m_rollTapeMediaTypeChoice, 0),
       "Output/Prn/Specific/RollAndTape/MediaType", 5},
      {f.m_printSpeedSpin, wxEVT_TEXT, spin(f.m_printSpeedSpin, 7), "Output/Prn/Specific/PrintSpeed", 7},
      {f.m_dryerTimeSpin, wxEVT_TEXT, spin(f.m_dryerTimeSpin, 4.6), "Output/Prn/Specific/Dryer/Time", 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    c.change();
    Raise(c.control, c.type);
    EXPECT_EQ(DoubleOf(c.key), c.value);
  }
}

TEST_F(SpecialHandlers, LengthsAreStoredInMillimetres) {
  GetUnitConverter().SetUnit(UNIT_INCH);
  DeviceSpecialProperties* const page = Page();
  CQorvik_SpecialPage_5_0& f = *page->GetForm();
  f.m_duplexHorizontalAdjustSpin->SetValue(0.1);
  Raise(f.m_duplexHorizontalAdjustSpin, wxEVT_TEXT);
  EXPECT_NEAR(DoubleOf("Output/Prn/Duplex/AlignX"), 2.54, 1e-9);
  f.m_patchSize1Spin->SetValue(1.0);
  Raise(f.m_patchSize1Spin, wxEVT_TEXT);
  EXPECT_NEAR(DoubleOf("Output/Prn/Specific/PrintHeadCtrlBar/BarSize"), 25.4, 1e-9);
}

TEST_F(SpecialHandlers, ThePrintHeadBarWritesOneKeyWhenUntickedAndAllWhenTicked) {
  DeviceSpecialProperties* const page = Page();
  CQorvik_SpecialPage_5_0& f = *page->GetForm();
  f.m_patchHeadControlBarCheck->SetValue(false);
  Raise(f.m_patchHeadControlBarCheck, wxEVT_CHECKBOX);
  EXPECT_EQ(IntOf("Output/Prn/Specific/PrintHeadCtrlBar/UseValue"), 0);
  EXPECT_EQ(IntOf("Output/Prn/Specific/PrintHeadCtrlBar/Placement"), -999);
  for (wxWindow* w : std::vector<wxWindow*>{f.m_patchSize1Spin, f.m_patchSize2Spin, f.m_patchDistanceSpin,
                                            f.m_patchPlacementChoice, f.m_patchSize1UnitLabel,
                                            f.m_patchSize2UnitLabel, f.m_patchDistanceUnitLabel})
    EXPECT_FALSE(w->IsEnabled()) << w->GetId();
  f.m_patchHeadControlBarCheck->SetValue(true);
  Raise(f.m_patchHeadControlBarCheck, wxEVT_CHECKBOX);
  EXPECT_EQ(IntOf("Output/Prn/Specific/PrintHeadCtrlBar/UseValue"), 1);
  EXPECT_EQ(IntOf("Output/Prn/Specific/PrintHeadCtrlBar/Placement"), 2);
  EXPECT_DOUBLE_EQ(DoubleOf("Output/Prn/Specific/PrintHeadCtrlBar/BarSize"), 5.0);
  EXPECT_TRUE(f.m_patchSize1Spin->IsEnabled());
}

TEST_F(SpecialHandlers, RollAndTapeEnablesItsRowsAndStoresItsText) {
  DeviceSpecialProperties* const page = Page();
  CQorvik_SpecialPage_5_0& f = *page->GetForm();
  f.m_rollTapeEnableCheck->SetValue(true);
  Raise(f.m_rollTapeEnableCheck, wxEVT_CHECKBOX);
  EXPECT_EQ(IntOf("Output/Prn/Specific/RollAndTape/Active"), 1);
  EXPECT_TRUE(f.m_rollTapeText->IsEnabled());
  EXPECT_TRUE(f.m_rollTapeMediaTypeChoice->IsEnabled());
  f.m_rollTapeText->SetValue("Lot 7");  // raises its own event
  EXPECT_EQ(QorvikMediaSpecialSettingsAdapter(kRollPrinter).GetStringByKey("Output/Prn/Specific/RollAndTape/Text", ""),
            "Lot 7");
}

}  // namespace
}  // namespace special_test
