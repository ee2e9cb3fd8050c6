// The special settings page's change handlers: each control change leaves its key as a pending
// change of the media preset.
#include <functional>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "Adapter/QorvikMediaPrinterOptionsAdapter.h"
#include "CustomControl/ChoiceEllipsis.h"
#include "CustomControl/Labels.h"
#include "MediaPresetPrinter/SpecialPageForm.h"
#include "SpecialPrinters.h"
#include "SpinControl/SpinCtrlDbl.h"

namespace special_test {
namespace {

// Drives the settings page through its controls and reads back what its handlers stored. The usual
// path is to log in, show the page for a printer, set a control, raise its event with Raise, and
// read the key through a newly made adapter. The control has to be set before the event is raised,
// because the handler works from the control's state. Settings that the page should find when it
// fills itself, such as the length unit or an earlier calibration, are put in place before it is
// shown. Several tests also check which rows a handler enables or shows.
class SpecialHandlers : public SpecialPrinters {
 protected:
  // Logs in before showing the page. The L25500 test takes the same two steps itself, because this
  // helper is bound to kRollPrinter.
  DeviceSpecialProperties* Page() {
    LogIn();
    return ShowPage(kRollPrinter);
  }
  // The default -999 stands for a key that isn't there, which lets a test tell "nothing written"
  // from a stored 0. No test here stores that number.
  static int IntOf(const char* key) { return QorvikMediaSpecialSettingsAdapter(kRollPrinter).GetIntByKey(key, -999); }
  // The tables read whole-number keys through this as well, so one column of doubles can hold both
  // 5 and 12.5.
  static double DoubleOf(const char* key) {
    return QorvikMediaSpecialSettingsAdapter(kRollPrinter).GetDoubleByKey(key, -999);
  }
  // A choice of test entries with these option values, the entry of `selected` chosen.
  static void Offer(wxChoice* choice, std::initializer_list<int> values, int selected) {
    // Drops the entries the page's refresh put in, so the test doesn't depend on which options the
    // printer really offers.
    choice->Clear();
    for (const int value : values) {
      const int index = choice->Append(wxString::Format("v%d", value), new ChoiceItemData(value));
      // Selecting an entry in code raises no event, so callers follow up with Raise. When a value
      // is listed twice, the later entry ends up selected; with no match, nothing is selected.
      if (value == selected) choice->SetSelection(index);
    }
  }
};

TEST_F(SpecialHandlers, EachControlWritesItsKey) {
  DeviceSpecialProperties* const page = Page();
  CQorvik_SpecialPage_5_0& f = *page->GetForm();
  // These helpers only build the change; it runs later, when the loop reaches its row. The
  // returned lambdas capture by value because the helper's own parameters are gone by then.
  const auto check = [](wxCheckBox* box, bool on) { return [box, on] { box->SetValue(on); }; };
  const auto select = [](wxChoice* choice, int index) { return [choice, index] { choice->SetSelection(index); }; };
  const auto spin = [](wxSpinCtrlDbl* s, double v) { return [s, v] { s->SetValue(v); }; };
  // For the choices, the column holds the option's stored value, which need not be the index
  // selected: index 0 of the paper suction gives 3, and index 2 of the contour cutting mode gives
  // 1. The dryer time of 4.6 is expected back as 5, so it is stored as a whole number and not cut
  // down to 4.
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
      {f.m_dryerTimeSpin, wxEVT_TEXT, spin(f.m_dryerTimeSpin, 4.6), "Output/Prn/Specific/Dryer/Time", 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    c.change();
    Raise(c.control, c.type);
    // Read straight after the row's own event, before another row can touch the page.
    EXPECT_EQ(DoubleOf(c.key), c.value);
  }
}

TEST_F(SpecialHandlers, LengthsAreStoredInMillimetres) {
  // Set before the page is shown, so that the page fills itself in inches and the numbers typed
  // below are inches too.
  GetUnitConverter().SetUnit(UNIT_INCH);
  DeviceSpecialProperties* const page = Page();
  CQorvik_SpecialPage_5_0& f = *page->GetForm();
  f.m_duplexHorizontalAdjustSpin->SetValue(0.1);
  Raise(f.m_duplexHorizontalAdjustSpin, wxEVT_TEXT);
  // 0.1 inch times 25.4 is 2.54 mm. The tolerance absorbs the rounding of the floating-point
  // conversion.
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
  // Unticking writes the 0 of UseValue and leaves the other keys alone, so the placement still
  // reads as absent.
  EXPECT_EQ(IntOf("Output/Prn/Specific/PrintHeadCtrlBar/Placement"), -999);
  // The vector's type is spelled out because the list mixes spins, a choice and labels, from which
  // no common element type can be deduced.
  for (wxWindow* w : std::vector<wxWindow*>{f.m_patchSize1Spin, f.m_patchSize2Spin, f.m_patchDistanceSpin,
                                            f.m_patchPlacementChoice, f.m_patchSize1UnitLabel,
                                            f.m_patchSize2UnitLabel, f.m_patchDistanceUnitLabel})
    EXPECT_FALSE(w->IsEnabled()) << w->GetId();
  f.m_patchHeadControlBarCheck->SetValue(true);
  Raise(f.m_patchHeadControlBarCheck, wxEVT_CHECKBOX);
  EXPECT_EQ(IntOf("Output/Prn/Specific/PrintHeadCtrlBar/UseValue"), 1);
  // Nothing in the test sets the placement or the bar size; ticking the box is enough to have both
  // written along with UseValue.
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
  // The same handler that stores the tick also enables the text field and the media type.
  EXPECT_TRUE(f.m_rollTapeText->IsEnabled());
  EXPECT_TRUE(f.m_rollTapeMediaTypeChoice->IsEnabled());
  f.m_rollTapeText->SetValue("Lot 7");  // raises its own event
  // No Raise is needed for the text: wxTextCtrl::SetValue sends wxEVT_TEXT itself, unlike SetValue
  // on a check box or SetSelection on a choice.
  EXPECT_EQ(QorvikMediaSpecialSettingsAdapter(kRollPrinter).GetStringByKey("Output/Prn/Specific/RollAndTape/Text", ""),
            "Lot 7");
}

TEST_F(SpecialHandlers, EachInkLayerControlWritesItsKey) {
  DeviceSpecialProperties* const page = Page();
  CQorvik_SpecialPage_5_0& f = *page->GetForm();
  // Has to come after Page(), whose refresh would otherwise set the limit again. The first row
  // needs room for 2.7.
  f.m_cmykPassesPassesSpin->SetRange(1, 5);  // the refresh limits it to the printer's maximum
  const auto check = [](wxCheckBox* box, bool on) { return [box, on] { box->SetValue(on); }; };
  // The wanted value sits at index 1 between other entries. For the CMYK print mode the list is 1,
  // 4, 9, so a handler storing the index would give 1 where 4 is expected.
  const auto option = [](wxChoice* choice, int value) { return [choice, value] { Offer(choice, {1, value, 9}, value); }; };
  const auto spin = [](wxSpinCtrlDbl* s, double v) { return [s, v] { s->SetValue(v); }; };
  // Selecting a radio button in code clears the others of its group but raises no event, so the
  // loop has to raise it.
  const auto radio = [](wxRadioButton* r) { return [r] { r->SetValue(true); }; };
  // The rows share one page and run in order, and some write the same key. Both CMYK pass fields
  // write CMYK/Passes, first 3 and then 4; the primer's coverage field and its ink coverage choice
  // both write Primer/Level, 55 and then 8. Such rows expect different values, so a handler that
  // wrote nothing would leave the earlier number and fail.
  const struct {
    wxWindow* control;
    wxEventType type;
    std::function<void()> change;
    const char* key;
    double value;
  } cases[] = {
      {f.m_cmykPassesPassesSpin, wxEVT_TEXT, spin(f.m_cmykPassesPassesSpin, 2.7), "Output/Prn/Specific/CMYK/Passes", 3},
      {f.m_cmykPassesSpin, wxEVT_TEXT, spin(f.m_cmykPassesSpin, 3.7), "Output/Prn/Specific/CMYK/Passes", 4},
      {f.m_cmykPrintModeChoice, wxEVT_CHOICE, option(f.m_cmykPrintModeChoice, 4), "Output/Prn/Specific/CMYK/Mode", 4},
      {f.m_cmykCoverageSpin, wxEVT_TEXT, spin(f.m_cmykCoverageSpin, 55.9), "Output/Prn/Specific/CMYK/Coverage", 56},
      {f.m_cmykDirectionChoice, wxEVT_CHOICE, option(f.m_cmykDirectionChoice, 2), "Output/Prn/Specific/CMYK/PrintDirection", 2},
      {f.m_cmykSameLayerCheck, wxEVT_CHECKBOX, check(f.m_cmykSameLayerCheck, true), "Output/Prn/Specific/CMYK/InksInSameLayer", 1},
      {f.m_cmykPostCureEmptyLayerCheck, wxEVT_CHECKBOX, check(f.m_cmykPostCureEmptyLayerCheck, true),
       "Output/Prn/Specific/CMYK/PostCureLayer", 1},
      {f.m_whitePrintModeChoice, wxEVT_CHOICE, option(f.m_whitePrintModeChoice, 2), "Output/Prn/Specific/White/Mode", 2},
      {f.m_whitePassesSpin, wxEVT_TEXT, spin(f.m_whitePassesSpin, 2), "Output/Prn/Specific/White/Passes", 2},
      {f.m_whiteDoubleHeadsChoice, wxEVT_CHOICE, option(f.m_whiteDoubleHeadsChoice, 5), "Output/Prn/Specific/White/DoubleHeads", 5},
      {f.m_whiteOrderChoice, wxEVT_CHOICE, option(f.m_whiteOrderChoice, 6), "Output/Prn/Specific/White/Order", 6},
      {f.m_whiteAdditionalChoice, wxEVT_CHOICE, option(f.m_whiteAdditionalChoice, 3), "Output/Prn/Specific/White/OpacityMode", 3},
      {f.m_whiteAdditionalPassesSpin, wxEVT_TEXT, spin(f.m_whiteAdditionalPassesSpin, 4), "Output/Prn/Specific/White/OpacityPasses", 4},
      {f.m_whiteAdditionalCoverageSpin, wxEVT_TEXT, spin(f.m_whiteAdditionalCoverageSpin, 70),
       "Output/Prn/Specific/White/OpacityCoverage", 70},
      {f.m_whiteInkCoverageChoice, wxEVT_CHOICE, option(f.m_whiteInkCoverageChoice, 7), "Output/Prn/Specific/White/Level", 7},
      {f.m_whiteSpreadChokeSpin, wxEVT_TEXT, spin(f.m_whiteSpreadChokeSpin, -1.5),
       "Output/Prn/Specific/White/SpreadAndChokeRadiusMM", -1.5},
      {f.m_whiteEdgeShapeChoice, wxEVT_CHOICE, option(f.m_whiteEdgeShapeChoice, 2),
       "Output/Prn/Specific/White/SpreadAndChokeBrushShape", 2},
      {f.m_whiteTintingMSpin, wxEVT_TEXT, spin(f.m_whiteTintingMSpin, 12.5), "Output/WhiteColor/M", 12.5},
      {f.m_whiteTintingKSpin, wxEVT_TEXT, spin(f.m_whiteTintingKSpin, 3.5), "Output/WhiteColor/K", 3.5},
      {f.m_whiteOpacitySpin, wxEVT_TEXT, spin(f.m_whiteOpacitySpin, 33.3), "Output/WhiteOpacitySim", 33.3},
      {f.m_whiteSeparateLayerCheck, wxEVT_CHECKBOX, check(f.m_whiteSeparateLayerCheck, true),
       "Output/Prn/Specific/White/SeparateLayer", 1},
      {f.m_clearPrintModeChoice, wxEVT_CHOICE, option(f.m_clearPrintModeChoice, 2), "Output/Prn/Specific/Clear/Mode", 2},
      {f.m_clearSurfaceMatteRadio, wxEVT_RADIOBUTTON, radio(f.m_clearSurfaceMatteRadio), "Output/Prn/Specific/Clear/Surface", 1},
      {f.m_clearSurfaceEmbossedRadio, wxEVT_RADIOBUTTON, radio(f.m_clearSurfaceEmbossedRadio),
       "Output/Prn/Specific/Clear/Surface", 2},
      {f.m_clearCoverageChoice, wxEVT_CHOICE, option(f.m_clearCoverageChoice, 4), "Output/Prn/Specific/Clear/Level", 4},
      {f.m_clearMattePassesSpin, wxEVT_TEXT, spin(f.m_clearMattePassesSpin, 2), "Output/Prn/Specific/Clear/Matte/Passes", 2},
      {f.m_clearMatteCoverageSpin, wxEVT_TEXT, spin(f.m_clearMatteCoverageSpin, 80), "Output/Prn/Specific/Clear/Matte/Coverage", 80},
      {f.m_clearGlossModeChoice, wxEVT_CHOICE, option(f.m_clearGlossModeChoice, 1), "Output/Prn/Specific/Clear/Gloss/Mode", 1},
      {f.m_clearGlossPassesSpin, wxEVT_TEXT, spin(f.m_clearGlossPassesSpin, 3), "Output/Prn/Specific/Clear/Gloss/Passes", 3},
      {f.m_clearGlossCoverageSpin, wxEVT_TEXT, spin(f.m_clearGlossCoverageSpin, 60), "Output/Prn/Specific/Clear/Gloss/Coverage", 60},
      {f.m_clearEmbossEmbossOnColorRadio, wxEVT_RADIOBUTTON, radio(f.m_clearEmbossEmbossOnColorRadio),
       "Output/Prn/Specific/Clear/Emboss/OnColor", 1},
      {f.m_clearEmbossColorOnEmbossRadio, wxEVT_RADIOBUTTON, radio(f.m_clearEmbossColorOnEmbossRadio),
       "Output/Prn/Specific/Clear/Emboss/OnColor", 0},
      {f.m_clearEmbossEmbossOnWhiteRadio, wxEVT_RADIOBUTTON, radio(f.m_clearEmbossEmbossOnWhiteRadio),
       "Output/Prn/Specific/Clear/Emboss/OnWhite", 1},
      {f.m_clearEmbossGlossPassesSpin, wxEVT_TEXT, spin(f.m_clearEmbossGlossPassesSpin, 2),
       "Output/Prn/Specific/Clear/Emboss/GlossPasses", 2},
      {f.m_clearEmbossMatteCoverageSpin, wxEVT_TEXT, spin(f.m_clearEmbossMatteCoverageSpin, 40),
       "Output/Prn/Specific/Clear/Emboss/MatteCoverage", 40},
      {f.m_clearEmbossGlossCoverageSpin, wxEVT_TEXT, spin(f.m_clearEmbossGlossCoverageSpin, 45),
       "Output/Prn/Specific/Clear/Emboss/GlossCoverage", 45},
      {f.m_clearDoubleHeadsChoice, wxEVT_CHOICE, option(f.m_clearDoubleHeadsChoice, 2), "Output/Prn/Specific/Clear/DoubleHeads", 2},
      {f.m_clearDirectionChoice, wxEVT_CHOICE, option(f.m_clearDirectionChoice, 1), "Output/Prn/Specific/Clear/PrintDirection", 1},
      {f.m_clearSeparateLayerCheck, wxEVT_CHECKBOX, check(f.m_clearSeparateLayerCheck, true),
       "Output/Prn/Specific/Clear/SeparateLayer", 1},
      {f.m_metallicPrintModeChoice, wxEVT_CHOICE, option(f.m_metallicPrintModeChoice, 2), "Output/Prn/Specific/Metallic/Mode", 2},
      {f.m_metallicPassesSpin, wxEVT_TEXT, spin(f.m_metallicPassesSpin, 4), "Output/Prn/Specific/Metallic/Passes", 4},
      {f.m_metallicCoverageSpin, wxEVT_TEXT, spin(f.m_metallicCoverageSpin, 66), "Output/Prn/Specific/Metallic/Coverage", 66},
      {f.m_metallicMixingWithCmykRadio, wxEVT_RADIOBUTTON, radio(f.m_metallicMixingWithCmykRadio),
       "Output/Prn/Specific/Metallic/Mixing", 1},
      {f.m_metallicMixingSeparateRadio, wxEVT_RADIOBUTTON, radio(f.m_metallicMixingSeparateRadio),
       "Output/Prn/Specific/Metallic/Mixing", 0},
      {f.m_metallicInkCoverageChoice, wxEVT_CHOICE, option(f.m_metallicInkCoverageChoice, 5), "Output/Prn/Specific/Metallic/Level", 5},
      {f.m_metallicOrderChoice, wxEVT_CHOICE, option(f.m_metallicOrderChoice, 2), "Output/Prn/Specific/Metallic/Order", 2},
      {f.m_metallicDirectionChoice, wxEVT_CHOICE, option(f.m_metallicDirectionChoice, 1),
       "Output/Prn/Specific/Metallic/PrintDirection", 1},
      {f.m_metallicSeparateLayerCheck, wxEVT_CHECKBOX, check(f.m_metallicSeparateLayerCheck, true),
       "Output/Prn/Specific/Metallic/SeparateLayer", 1},
      {f.m_primerPrintModeChoice, wxEVT_CHOICE, option(f.m_primerPrintModeChoice, 2), "Output/Prn/Specific/Primer/Mode", 2},
      {f.m_primerPassesSpin, wxEVT_TEXT, spin(f.m_primerPassesSpin, 2), "Output/Prn/Specific/Primer/Passes", 2},
      {f.m_primerCoverageSpin, wxEVT_TEXT, spin(f.m_primerCoverageSpin, 55), "Output/Prn/Specific/Primer/Level", 55},
      {f.m_primerInkCoverageChoice, wxEVT_CHOICE, option(f.m_primerInkCoverageChoice, 8), "Output/Prn/Specific/Primer/Level", 8},
      {f.m_primerOrderChoice, wxEVT_CHOICE, option(f.m_primerOrderChoice, 2), "Output/Prn/Specific/Primer/Order", 2},
      {f.m_primerDirectionChoice, wxEVT_CHOICE, option(f.m_primerDirectionChoice, 1), "Output/Prn/Specific/Primer/PrintDirection", 1},
      {f.m_primerSeparateLayerCheck, wxEVT_CHECKBOX, check(f.m_primerSeparateLayerCheck, true),
       "Output/Prn/Specific/Primer/SeparateLayer", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    c.change();
    Raise(c.control, c.type);
    // Passes and coverages come back as whole numbers, 2.7 as 3 and 55.9 as 56. The spread radius,
    // the tinting and the opacity keep their fraction: -1.5, 12.5 and 33.3 are expected unchanged.
    EXPECT_DOUBLE_EQ(DoubleOf(c.key), c.value);
  }
  // The primer's mixing and the linearisation choices store nothing.
  f.m_primerMixingWithCmykRadio->SetValue(true);
  Raise(f.m_primerMixingWithCmykRadio, wxEVT_RADIOBUTTON);
  // The key was never written in this test, so it must still read as absent after the event.
  EXPECT_EQ(IntOf("Output/Prn/Specific/Primer/Mixing"), -999);
  f.m_whiteControlStrip1Check->SetValue(false);
  f.m_whiteControlStrip2Check->SetValue(true);
  // Only the second box raises its event, yet both states are expected below: the handler stores
  // the two strips together.
  Raise(f.m_whiteControlStrip2Check, wxEVT_CHECKBOX);
  // Starting at -1 makes a read that sets neither variable show up, since 0 and 1 are the expected
  // results.
  int first = -1, second = -1;
  QorvikMediaSpecialSettingsAdapter(kRollPrinter).GetControlStripWhite(first, second);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  // A white printing-order button without an order value writes nothing.
  f.m_whiteLayerOrder2WhiteOnColorRadio->SetValue(true);
  // Puts a known 6 in place before the event. Reading 6 again afterwards shows that the handler
  // neither replaced nor removed the order.
  QorvikMediaSpecialSettingsAdapter(kRollPrinter).SetWhiteOrder(6);
  Raise(f.m_whiteLayerOrder2WhiteOnColorRadio, wxEVT_RADIOBUTTON);
  EXPECT_EQ(IntOf("Output/Prn/Specific/White/Order"), 6);
}

TEST_F(SpecialHandlers, APrintModeSwitchesItsLayersRowsOff) {
  DeviceSpecialProperties* const page = Page();
  CQorvik_SpecialPage_5_0& f = *page->GetForm();
  // The off column is the option value that disables the rows: 2 for CMYK, 3 for the other modes.
  // Labels and unit labels are listed next to the fields because they are switched together with
  // them.
  const struct {
    wxChoice* mode;
    int off;
    std::vector<wxWindow*> rows;
  } cases[] = {
      {f.m_cmykPrintModeChoice, 2, {f.m_cmykPassesLabel, f.m_cmykPassesSpin, f.m_cmykCoverageLabel, f.m_cmykCoverageSpin}},
      {f.m_whitePrintModeChoice, 3,
       {f.m_whitePassesSpin, f.m_whiteCoverageSpin, f.m_whiteDoubleHeadsChoice, f.m_whiteOrderChoice,
        f.m_whiteLayerOrder3WhiteOnColorRadio, f.m_whiteInkCoverageChoice, f.m_whiteSpreadChokeSpin}},
      {f.m_whiteAdditionalChoice, 3, {f.m_whiteAdditionalPassesSpin, f.m_whiteAdditionalCoverageSpin}},
      {f.m_clearMatteModeChoice, 3, {f.m_clearMattePassesSpin, f.m_clearMatteCoverageSpin, f.m_clearMatteCoverageUnitLabel}},
      {f.m_clearGlossModeChoice, 3, {f.m_clearGlossPassesSpin, f.m_clearGlossCoverageSpin}},
      {f.m_clearEmbossModeChoice, 3,
       {f.m_clearEmbossColorOnEmbossRadio, f.m_clearEmbossEmbossOnWhiteRadio, f.m_clearEmbossMattePassesSpin,
        f.m_clearEmbossGlossCoverageSpin}},
      {f.m_metallicPrintModeChoice, 3,
       {f.m_metallicPassesSpin, f.m_metallicCoverageSpin, f.m_metallicOrderChoice, f.m_metallicInkCoverageChoice}},
      {f.m_primerPrintModeChoice, 3,
       {f.m_primerPassesSpin, f.m_primerCoverageSpin, f.m_primerOrderChoice, f.m_primerInkCoverageChoice}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode->GetId());
    // The other layers' off value keeps the rows on.
    for (const int value : {c.off, c.off == 2 ? 3 : 2}) {
      // The off value is tried first and the other one second, so the rows must go grey and then
      // come back. CMYK runs 2 then 3, white runs 3 then 2; one off value shared by all layers
      // would fail. Each mode is also left switched on, which the white rows after the loop rely
      // on.
      Offer(c.mode, {c.off, c.off == 2 ? 3 : 2}, value);
      Raise(c.mode, wxEVT_CHOICE);
      for (wxWindow* row : c.rows) EXPECT_EQ(row->IsEnabled(), value != c.off) << row->GetId() << " at " << value;
    }
  }
  // The edge shape follows the spread-and-choke radius while white is on.
  f.m_whiteSpreadChokeSpin->SetValue(0);
  // White is still on from the loop, so the radius of 0 alone disables the edge shape. This goes
  // through the print mode's event, while the 0.5 below goes through the radius field's own event;
  // both handlers have to update the edge shape.
  Raise(f.m_whitePrintModeChoice, wxEVT_CHOICE);
  EXPECT_FALSE(f.m_whiteEdgeShapeChoice->IsEnabled());
  f.m_whiteSpreadChokeSpin->SetValue(0.5);
  Raise(f.m_whiteSpreadChokeSpin, wxEVT_TEXT);
  EXPECT_TRUE(f.m_whiteEdgeShapeChoice->IsEnabled());
}

TEST_F(SpecialHandlers, ClearDoubleHeadsAndTheWarningPictureFollowMatteAndEmboss) {
  DeviceSpecialProperties* const page = Page();
  CQorvik_SpecialPage_5_0& f = *page->GetForm();
  // The double heads are available when matte is on, or when emboss is on with at least one matte
  // pass; 3 means off and 1 means on. Emboss at 1 with 2 passes enables them, the same with 0
  // passes doesn't, and matte at 1 enables them even with emboss off.
  const struct {
    int matte;
    int emboss;
    double embossMattePasses;
    bool doubleHeads;
  } cases[] = {{3, 3, 2, false}, {3, 1, 2, true}, {3, 1, 0, false}, {1, 3, 0, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.matte << " " << c.emboss << " " << c.embossMattePasses);
    // Set before the two mode events, so that their handlers already see the row's pass count.
    f.m_clearEmbossMattePassesSpin->SetValue(c.embossMattePasses);
    Offer(f.m_clearEmbossModeChoice, {1, 3}, c.emboss);
    Raise(f.m_clearEmbossModeChoice, wxEVT_CHOICE);
    Offer(f.m_clearMatteModeChoice, {1, 3}, c.matte);
    Raise(f.m_clearMatteModeChoice, wxEVT_CHOICE);
    // Checked only after both mode events, because between them the page still holds the previous
    // row's matte mode.
    EXPECT_EQ(f.m_clearDoubleHeadsChoice->IsEnabled(), c.doubleHeads);
  }
  // The picture is tested with matte on. No event is raised for this change; the pass field's
  // event below is what brings the picture up to date.
  Offer(f.m_clearMatteModeChoice, {1, 3}, 1);
  // With matte the picture shows at 5 passes and hides at 4. Showing comes first, so the second
  // step proves that the handler also takes the picture away.
  for (const auto& [passes, shown] : {std::pair{5.0, true}, std::pair{4.0, false}}) {
    f.m_clearMattePassesSpin->SetValue(passes);
    Raise(f.m_clearMattePassesSpin, wxEVT_TEXT);
    EXPECT_EQ(f.m_clearMattePassesBitmap->IsShown(), shown) << passes;
  }
  // The same check for emboss, with its mode switched on first. Here 6 matte passes show the
  // picture and 4 hide it.
  Offer(f.m_clearEmbossModeChoice, {1, 3}, 1);
  for (const auto& [passes, shown] : {std::pair{6.0, true}, std::pair{4.0, false}}) {
    f.m_clearEmbossMattePassesSpin->SetValue(passes);
    Raise(f.m_clearEmbossMattePassesSpin, wxEVT_TEXT);
    EXPECT_EQ(f.m_clearEmbossMattePassesBitmap->IsShown(), shown) << passes;
  }
}

TEST_F(SpecialHandlers, TheCalibrationIntervalWritesMinutesAndDropsTheLastCalibration) {
  // Stored before the page exists, so that there is a last calibration to drop. Without it the
  // -999 expected further down would prove nothing.
  SetInt(TT_MEDIAPRESET, kRollPrinter, "Output/Prn/Calibration/Latest", 12345);
  DeviceSpecialProperties* const page = Page();
  CQorvik_SpecialPage_5_0& f = *page->GetForm();
  f.m_calibIntervalHourChoice->SetSelection(2);
  f.m_calibIntervalMinuteChoice->SetSelection(30);
  // Only the minute choice raises an event, but the handler combines it with the hour: 2 * 60 + 30
  // gives the 150 minutes expected. In both lists the index equals the number shown by that sum.
  Raise(f.m_calibIntervalMinuteChoice, wxEVT_CHOICE);
  EXPECT_EQ(IntOf("Output/Prn/Calibration/Time"), 150);
  // The 12345 from the start of the test is gone: a new time makes the handler remove the key, not
  // set it to 0.
  EXPECT_EQ(IntOf("Output/Prn/Calibration/Latest"), -999);
  f.m_calibIntervalDayChoice->SetSelection(0);
  Raise(f.m_calibIntervalDayChoice, wxEVT_CHOICE);
  // The day is stored counting from 1, so index 0 gives 1.
  EXPECT_EQ(IntOf("Output/Prn/Calibration/Day"), 1);
  // The interval's index is stored as it is and decides which rows can be used: 0 disables day and
  // time, 1 leaves only the time, and 3 enables both.
  const struct {
    int index;
    bool day;
    bool time;
  } cases[] = {{0, false, false}, {1, false, true}, {3, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    f.m_calibIntervalIntervalChoice->SetSelection(c.index);
    Raise(f.m_calibIntervalIntervalChoice, wxEVT_CHOICE);
    EXPECT_EQ(IntOf("Output/Prn/Calibration/Type"), c.index);
    EXPECT_EQ(f.m_calibIntervalDayChoice->IsEnabled(), c.day);
    // The hour and minute unit labels are switched together with their choices.
    for (wxWindow* w : std::vector<wxWindow*>{f.m_calibIntervalHourChoice, f.m_calibIntervalMinuteChoice,
                                              f.m_calibIntervalHourUnitLabel, f.m_calibIntervalMinuteUnitLabel})
      EXPECT_EQ(w->IsEnabled(), c.time) << w->GetId();
  }
}

TEST_F(SpecialHandlers, WhileThePageFillsItselfOnlyTheUnguardedHandlersWrite) {
  DeviceSpecialProperties* const page = Page();
  CQorvik_SpecialPage_5_0& f = *page->GetForm();
  int raisedWhileFilling = 0;
  // The refresh sets the speed field, which raises its text event while the page fills itself.
  page->Bind(
      wxEVT_TEXT,
      [&](wxCommandEvent& event) {
        // Lets the event go on to the page's own handler, which would otherwise not see it.
        event.Skip();
        // Acts only while the page fills itself, and then only once. The counter goes up only when
        // the controls aren't ready; its first value of 0 lets the code below run, and later
        // events return here.
        if (page->AreControlsReady() || raisedWhileFilling++) return;
        f.m_cmykPassesSpin->SetValue(4);
        Raise(f.m_cmykPassesSpin, wxEVT_TEXT);
        f.m_extraPassesEnableCheck->SetValue(true);
        Raise(f.m_extraPassesEnableCheck, wxEVT_CHECKBOX);
      },
      f.m_printSpeedSpin->GetId());
  // Gives the refresh a speed to put into the field, which is what raises the text event the
  // lambda waits for.
  QorvikMediaSpecialSettingsAdapter(kRollPrinter).SetIntByKey("Output/Prn/Specific/PrintSpeed", 5);
  page->UpdateProperties();
  // Has to hold before the two results mean anything: had the lambda never run, the passes key
  // would be absent for that reason alone.
  ASSERT_GT(raisedWhileFilling, 0);
  // The passes handler ignores changes made while the page fills itself, although the field was
  // set to 4 and its event was raised.
  EXPECT_EQ(IntOf("Output/Prn/Specific/CMYK/Passes"), -999);
  // The extra passes handler has no such guard, so the same moment does store its 1.
  EXPECT_EQ(IntOf("Output/Prn/Specific/ExtraPasses"), 1);
}

TEST_F(SpecialHandlers, RightClicksAndDeviceSpecialNotificationsAreTakenAndChangeNothing) {
  DeviceSpecialProperties* const page = Page();
  for (const int kind : {1000033, 1000034}) {
    // wxEventTypeTag turns the bare number into a typed event, so it can be sent without a named
    // event constant.
    wxCommandEvent notification(wxEventTypeTag<wxCommandEvent>(kind), 0);
    // ProcessEvent returns true only when a handler took the event and didn't skip it, so this
    // shows that the page handles the type.
    EXPECT_TRUE(page->GetEventHandler()->ProcessEvent(notification)) << kind;
  }
  wxMouseEvent click(wxEVT_RIGHT_DOWN);
  // The event is handed straight to the page's handler with no real mouse input, so its source has
  // to be set by hand.
  click.SetEventObject(page);
  EXPECT_TRUE(page->GetEventHandler()->ProcessEvent(click));
  // No change to the printer's media preset may be left waiting after the three events.
  EXPECT_FALSE(Pending(TT_MEDIAPRESET, kRollPrinter));
  EXPECT_TRUE(page->AreControlsReady());
}

TEST_F(SpecialHandlers, TheL25500RowsWriteThroughItsSettings) {
  LogIn();
  // A different printer from the one Page() uses, so the page is shown directly.
  DeviceSpecialProperties* const page = ShowPage(kL25500Printer);
  CQorvik_SpecialPage_5_0& f = *page->GetForm();
  // The refresh ranges the spins for the preset's media; this printer names none, so every
  // range is empty. Ranges of a known media stand in.
  for (wxSpinCtrlDbl* spin : {f.m_l25500AdvanceFactorSpin, f.m_l25500VacuumSpin, f.m_l25500DryingTempSpin,
                              f.m_l25500CuringCoolDownSpin, f.m_l25500MinDryingPowerSpin, f.m_l25500HeatAirflowSpin})
    spin->SetRange(-100, 100);
  // The key column holds only the last part of the name; the loop puts the common prefix in front,
  // so "Vacuum" is read as "Output/Prn/Specific/L25500/Vacuum". The advance factor of 7.8 is
  // expected back as 8, while the minimum power keeps its 0.5.
  const struct {
    wxWindow* control;
    std::function<void()> change;
    wxEventType type;
    const char* key;
    double value;
  } cases[] = {
      {f.m_l25500CutterCheck, [&] { f.m_l25500CutterCheck->SetValue(true); }, wxEVT_CHECKBOX, "Cutter", 1},
      {f.m_l25500AutoTrackingCheck, [&] { f.m_l25500AutoTrackingCheck->SetValue(true); }, wxEVT_CHECKBOX, "AutoTracking", 1},
      {f.m_l25500AdvanceFactorSpin, [&] { f.m_l25500AdvanceFactorSpin->SetValue(7.8); }, wxEVT_TEXT, "AdvanceFactor", 8},
      {f.m_l25500VacuumSpin, [&] { f.m_l25500VacuumSpin->SetValue(3); }, wxEVT_TEXT, "Vacuum", 3},
      {f.m_l25500DryingTempSpin, [&] { f.m_l25500DryingTempSpin->SetValue(45); }, wxEVT_TEXT, "DryPrinting", 45},
      {f.m_l25500CuringCoolDownSpin, [&] { f.m_l25500CuringCoolDownSpin->SetValue(2); }, wxEVT_TEXT, "CurCooldown", 2},
      {f.m_l25500MinDryingPowerSpin, [&] { f.m_l25500MinDryingPowerSpin->SetValue(0.5); }, wxEVT_TEXT, "MinPower", 0.5},
      {f.m_l25500HeatAirflowSpin, [&] { f.m_l25500HeatAirflowSpin->SetValue(4); }, wxEVT_TEXT, "HeatAirflow", 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    c.change();
    Raise(c.control, c.type);
    // IntOf and DoubleOf read from kRollPrinter, so this test makes its own adapter. The prefix is
    // wrapped in std::string because two C strings can't be joined with a plus sign.
    EXPECT_DOUBLE_EQ(QorvikMediaSpecialSettingsAdapter(kL25500Printer)
                         .GetDoubleByKey(std::string("Output/Prn/Specific/L25500/") + c.key, -999),
                     c.value);
  }
}

}  // namespace
}  // namespace special_test
