// The control-strip section of a workflow's Verify page: the strip choices and what each pick
// stores, the dynamic wedge, step and repeat, tiling, the printer's own measuring bars and the
// measuring devices.
#include <string>
#include <tuple>
#include <vector>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "HelperClass/UnitConverter.h"
#include "Localization/TranslationDictionary.h"
#include "PropertiesBase/PropertyEvents.h"
#include "Event/Broadcaster.h"
#include "Verify/MinimumWidthMessage.h"
#include "Verify/QorvikControlStrips_5_0.h"
#include "Verify/QorvikQualityControlStripProperties.h"
#include "VerifyPageFixture.h"

namespace verify_page_test {
namespace {

// Fixture for the control-strip section. A test seeds the tickets, calls Open so the panel loads
// them, then picks, clicks or sends a change and compares the controls with the values stored.
// ValueOf and StripFile see changes that are still pending, while ServerValue shows what has been
// sent. A case that changes tickets behind an open panel has to call Load, or send a change or
// refresh event, before it looks at the form again.
class ControlStripPanel : public VerifyPageFixture {
 protected:
  void Open(int workflow = kWorkflow) { VerifyPageFixture::Open({MakeStrips}, workflow); }
  QorvikQualityControlStripProperties* Panel() const { return PanelAs<QorvikQualityControlStripProperties>(); }
  // Asks the panel for its form on each call, so a test keeps no form pointer over a reload.
  CQorvikControlStrips_5_0* Form() const { return Panel()->GetForm(); }
  // Whether the group's first window is shown.
  static bool Shown(wxSizer* group) {
    // The first direct window stands for the whole group. Spacers and nested sizers are passed
    // over, and a group with no direct window reads as hidden. IsShown is the window's own flag,
    // so a hidden parent does not change the answer.
    for (wxSizerItem* item : group->GetChildren())
      if (item->IsWindow()) return item->GetWindow()->IsShown();
    return false;
  }
  std::string StripFile(int strip, bool nesting = false) const {
    const char* const keys[2][2] = {{"Footer/ControlstripFile", "Footer/ControlstripFile2"},
                                    {"Footer/Nesting/ControlstripFile", "Footer/Nesting/ControlstripFile2"}};
    return TextOf(keys[nesting ? 1 : 0][strip - 1]);
  }
};

// Loads a ticket with the wedge as strip 1 and a chart as strip 2, so the two differing layouts
// can be compared side by side in one form.
TEST_F(ControlStripPanel, ShowsTheStripsChartsAndDevicesOfTheServer) {
  // The flag alone selects the wedge on load; no file is seeded for strip 1.
  SetInt(TT_WORKFLOW, kWorkflow, "Footer/Dynstrip/UseDynstrip", 1);
  SetText(TT_WORKFLOW, kWorkflow, "Footer/ControlstripFile2", std::string("$(CONTROLSTRIP)/") + kDtp70);
  SetInt(TT_WORKFLOW, kWorkflow, "Footer/Dynstrip/DeviceID", 22);
  SetInt(TT_WORKFLOW, kWorkflow, "Footer/Dynstrip/MaxNoOfPatches", 32);
  SetInt(TT_WORKFLOW, kWorkflow, "Footer/Dynstrip/DynstripMethod", 2);
  // 0x101 is the colour space 1 with bit 0x100 added, and that bit is what ticks the gamut box
  // checked below.
  SetInt(TT_WORKFLOW, kWorkflow, "Footer/Dynstrip/DynstripColorspace", 0x101);
  // This key feeds the wedge's mode because the wedge is strip 1. Strip 2 keeps its mode under
  // "Remote/Measurement2", which is not seeded, so it falls back to entry 1.
  SetInt(TT_WORKFLOW, kWorkflow, "Remote/Measurement/Illumination/Mode", 2);
  Open();
  EXPECT_EQ(Panel()->GetPanelId(), 2501);
  EXPECT_EQ(Panel()->GetLabel(), "Control strips");
  EXPECT_EQ(Form()->GetId(), 1000);

  const std::vector<std::string> charts = {kEpsonInline, kFogra, kDtp70, kHpZ};
  std::vector<std::string> strip1 = {"(none)", "Dynamic wedge"};
  strip1.insert(strip1.end(), charts.begin(), charts.end());
  // Strip 2 never gets the wedge here, so the same chart sits one place higher in its list than in
  // strip 1's: kDtp70 is entry 4 in the first and entry 3 in the second.
  std::vector<std::string> strip2 = {"(none)"};
  strip2.insert(strip2.end(), charts.begin(), charts.end());
  EXPECT_EQ(Entries(Form()->m_strip1Choice), strip1);
  EXPECT_EQ(Entries(Form()->m_strip2Choice), strip2);
  // The wedge is no chart file, so its entry is told apart by the data value -3 and not by its
  // translated text.
  EXPECT_EQ(DataOf(Form()->m_strip1Choice, 1), -3);
  EXPECT_EQ(Form()->m_strip1Choice->GetStringSelection(), "Dynamic wedge");
  EXPECT_EQ(Form()->m_strip2Choice->GetStringSelection(), kDtp70);
  EXPECT_EQ(Form()->m_strip2Choice->GetToolTipText(), kDtp70);

  EXPECT_EQ(Entries(Form()->m_strip1Mode),
            (std::vector<std::string>{"M0 - UV included", "M1 - D50 with UV", "M2 - UV cut"}));
  EXPECT_EQ(DataOf(Form()->m_strip1Mode, 2), 2);
  EXPECT_EQ(Form()->m_wedgeMode->GetSelection(), 2);
  EXPECT_EQ(Form()->m_strip2Mode->GetSelection(), 1) << "the default mode";
  EXPECT_EQ(Entries(Form()->m_patchChoice), (std::vector<std::string>{"16", "32", "64"}));
  EXPECT_EQ(Form()->m_patchChoice->GetStringSelection(), "32");
  EXPECT_EQ(Form()->m_methodChoice->GetStringSelection(), "Process colours only");
  EXPECT_TRUE(Form()->m_inGamut->GetValue());

  // The devices without the printer's own ones, sorted, each with its id.
  const std::vector<std::string> devices = Entries(Form()->m_deviceChoice);
  // 22 is the count without any printer's own device. The test on the inline option adds to this
  // same number, so a new stand-alone device changes both.
  EXPECT_EQ(devices.size(), 22u);
  EXPECT_TRUE(std::is_sorted(devices.begin(), devices.end()));
  for (const char* absent : {"X-Rite SpectroScan", "Spyder Print", "SpectroDens", "EPSON SpectroProofer",
                             "HP Designjet Z embedded", "Canon Spectrophotometer"})
    EXPECT_EQ(Form()->m_deviceChoice->FindString(absent, true), wxNOT_FOUND) << absent;
  EXPECT_EQ(Form()->m_deviceChoice->GetStringSelection(), "X-Rite i1Pro2");
  EXPECT_EQ(DataOf(Form()->m_deviceChoice, Form()->m_deviceChoice->GetSelection()), 22);

  // Translated labels; the wedge shows its options and its own mode row.
  EXPECT_EQ(Form()->m_strip1Heading->GetLabel(), "First control strip");
  EXPECT_EQ(Form()->m_strip2Heading->GetLabel(), "Second control strip");
  EXPECT_EQ(Form()->m_strip1Nesting->GetLabel(), "Place on the nesting sheet");
  EXPECT_EQ(Form()->m_wedgeHeading->GetLabel(), "Dynamic wedge options");
  EXPECT_EQ(Form()->m_strip1ModeLabel->GetLabel(), "Measurement mode:");
  // The label is wrapped to fit, and the break may fall at any space, so the line breaks are
  // turned back into spaces before comparing.
  wxString gamut = Form()->m_inGamutLabel->GetLabel();
  gamut.Replace("\n", " ");
  EXPECT_EQ(gamut, "Only colours inside the gamut");
  EXPECT_TRUE(Shown(Form()->m_wedgeOptions));
  EXPECT_TRUE(Shown(Form()->m_wedgeModeRow));
  EXPECT_FALSE(Shown(Form()->m_strip1DeviceSection));
  EXPECT_TRUE(Shown(Form()->m_strip2DeviceSection));
  // The wedge locks the nesting and CMM boxes of strip 1, while strip 2 with its ordinary chart
  // keeps its CMM box usable.
  EXPECT_FALSE(Form()->m_strip1Nesting->IsEnabled());
  EXPECT_FALSE(Form()->m_strip1Cmm->IsEnabled());
  EXPECT_TRUE(Form()->m_strip2Cmm->IsEnabled());
  EXPECT_FALSE(Form()->m_strip1Warning->IsShown());

  // Filling the controls must not run the handlers that store a pick. Otherwise merely opening the
  // page would leave the workflow with unsaved changes.
  for (const char* key : {"Footer/ControlstripFile", "Footer/ControlstripFile2", "Footer/Dynstrip/UseDynstrip",
                          "Footer/Dynstrip/MaxNoOfPatches", "Footer/ControlstripMode"})
    EXPECT_FALSE(IsPending(key)) << "loading writes nothing: " << key;
  // Outstanding paints have to be done before the capture, or the picture could show a half-drawn
  // form.
  uitest::PumpPaints(m_frame->Frame());
  uitest::SaveCapture(m_frame->Frame(), "ControlStripPanelScreenshot");
}

// One long session in which each step builds on the state the one before it left, so the order of
// the picks matters.
TEST_F(ControlStripPanel, TheWedgeAndAChartAfterItAreStored) {
  // 7 is a marker that differs from the 0 a chart writes. It shows that picking the wedge leaves
  // the method alone, while picking a chart further down resets it.
  SetInt(TT_WORKFLOW, kWorkflow, "Workflow/Verify/ComparisonMethod", 7);
  Open();
  ASSERT_TRUE(Pick(Form()->m_strip1Choice, "Dynamic wedge"));
  EXPECT_EQ(ValueOf("Footer/Dynstrip/UseDynstrip"), 1);
  EXPECT_FALSE(Form()->m_strip1Nesting->GetValue());
  EXPECT_FALSE(Form()->m_strip1Nesting->IsEnabled());
  EXPECT_FALSE(Form()->m_strip1Cmm->IsEnabled());
  EXPECT_TRUE(Shown(Form()->m_wedgeOptions));
  // The mode is 1 as long as some strip is on the job sheet. It drops to 0 once strip 1 moves to
  // the nesting sheet, and returns to 1 when strip 2 gets a chart.
  EXPECT_EQ(ValueOf("Footer/ControlstripMode"), 1);
  EXPECT_EQ(ValueOf("Workflow/Verify/ComparisonMethod"), 7);

  // The device and patch count make the wedge's picture the job-sheet chart.
  ASSERT_TRUE(Pick(Form()->m_deviceChoice, "X-Rite i1Pro3"));
  EXPECT_EQ(ValueOf("Footer/Dynstrip/DeviceID"), 49);
  ASSERT_TRUE(Pick(Form()->m_patchChoice, "64"));
  EXPECT_EQ(ValueOf("Footer/Dynstrip/MaxNoOfPatches"), 64);
  // The file name is made of the device name, with its space turned into an underscore, and the
  // patch count: "X-Rite i1Pro3" and 64 give X-Rite_i1Pro3_64.jpg. It goes into the same key an
  // ordinary chart uses.
  EXPECT_EQ(StripFile(1), "$(CONTROLSTRIP)/X-Rite_i1Pro3_64.jpg");
  ASSERT_TRUE(Pick(Form()->m_methodChoice, "Spot colours only"));
  EXPECT_EQ(ValueOf("Footer/Dynstrip/DynstripMethod"), 1);
  // A new method also sets the recent patch count to 0.
  EXPECT_EQ(ValueOf("Footer/Dynstrip/RecentNoOfPatches"), 0);
  // The box's state at this point is not fixed by the test, so the expected value is derived from
  // it: a ticked box becomes unticked and leaves 1, an unticked one gives 0x101.
  const bool inGamut = Form()->m_inGamut->GetValue();
  Click(Form()->m_inGamut);
  EXPECT_EQ(ValueOf("Footer/Dynstrip/DynstripColorspace"), inGamut ? 1 : 0x101) << "bit 0x100 follows the box";
  ASSERT_TRUE(Pick(Form()->m_wedgeMode, "M2 - UV cut"));
  EXPECT_EQ(ValueOf("Remote/Measurement/Illumination/Mode"), 2);

  // Going from the wedge to a chart has to undo the wedge: the flag is cleared, the generated
  // picture is replaced by the chart's path, and the boxes the wedge had locked are released.
  ASSERT_TRUE(Pick(Form()->m_strip1Choice, kDtp70));
  EXPECT_EQ(ValueOf("Footer/Dynstrip/UseDynstrip"), 0);
  EXPECT_EQ(ValueOf("Workflow/Verify/ComparisonMethod"), 0);
  EXPECT_EQ(StripFile(1), std::string("$(CONTROLSTRIP)/") + kDtp70);
  EXPECT_EQ(NumberOf("Footer/Ticket/Rect/HeightMM"), 75.0);
  EXPECT_FALSE(Shown(Form()->m_wedgeOptions));
  EXPECT_TRUE(Shown(Form()->m_strip1DeviceSection));
  EXPECT_TRUE(Form()->m_strip1Cmm->IsEnabled());
  EXPECT_TRUE(Form()->m_strip1Nesting->IsEnabled());

  // On the nesting sheet the job-sheet keys of the strip go.
  Click(Form()->m_strip1Cmm);
  Click(Form()->m_strip1Nesting);
  // The chart moves rather than being copied. The nesting keys take over the file, the CMM flag
  // unticked just before and the mode, and the job sheet is left without a file and with mode 0.
  EXPECT_EQ(StripFile(1, true), std::string("$(CONTROLSTRIP)/") + kDtp70);
  EXPECT_EQ(StripFile(1), "<none>");
  EXPECT_EQ(ValueOf("Footer/Nesting/ControlstripCMM"), 0);
  EXPECT_EQ(ValueOf("Footer/Nesting/ControlstripMode"), 1);
  EXPECT_EQ(ValueOf("Footer/ControlstripMode"), 0);
  // Strip 2 still goes on the job sheet, since each strip has its own nesting box.
  ASSERT_TRUE(Pick(Form()->m_strip2Choice, kFogra));
  ASSERT_TRUE(Pick(Form()->m_strip2Mode, "M0 - UV included"));
  EXPECT_EQ(ValueOf("Remote/Measurement2/Illumination/Mode"), 0);
  EXPECT_EQ(StripFile(2), std::string("$(CONTROLSTRIP)/") + kFogra);
  EXPECT_EQ(ValueOf("Footer/ControlstripMode"), 1);
  // The picks are held as pending changes. ValueOf and StripFile already see them, but the
  // server's ticket is untouched.
  EXPECT_EQ(ServerValue(TT_WORKFLOW, kWorkflow, "Footer/ControlstripFile2"), "<none>") << "not sent yet";
}

// The nesting box has no key of its own in these tickets; its state on load follows from which of
// the two file keys is filled.
TEST_F(ControlStripPanel, AStripOnlyOnTheNestingSheetLoadsThere) {
  SetText(TT_WORKFLOW, kWorkflow, "Footer/Nesting/ControlstripFile", std::string("$(CONTROLSTRIP)/") + kFogra);
  SetText(TT_WORKFLOW, kWorkflow, "Footer/ControlstripFile2", std::string("$(CONTROLSTRIP)/") + kDtp70);
  SetText(TT_WORKFLOW, kWorkflow, "Footer/Nesting/ControlstripFile2", std::string("$(CONTROLSTRIP)/") + kFogra);
  // A chart the server no longer lists but the ticket names is offered.
  SetTexts(TT_WORKFLOW, kWorkflow, "Remote/ConstrolStrip/File", {"$(CONTROLSTRIP)/Old chart.tif", ""});
  Open();
  EXPECT_TRUE(Form()->m_strip1Nesting->GetValue());
  EXPECT_EQ(Form()->m_strip1Choice->GetStringSelection(), kFogra);
  // Strip 2 has a file under both keys. The job-sheet one is shown, so the box stays unticked and
  // the Fogra chart is not selected.
  EXPECT_FALSE(Form()->m_strip2Nesting->GetValue()) << "the job sheet wins";
  EXPECT_EQ(Form()->m_strip2Choice->GetStringSelection(), kDtp70);
  // The extra chart is appended behind the server's own, without its path prefix. The empty second
  // text adds no entry, or it would be the last one here.
  EXPECT_EQ(Entries(Form()->m_strip1Choice).back(), "Old chart.tif");
  EXPECT_EQ(Entries(Form()->m_strip2Choice).back(), "Old chart.tif");
}

// Covers both directions: step and repeat already active on load, and switched while the panel is
// open.
TEST_F(ControlStripPanel, StepAndRepeatTakesTheWedgeAndTheNestingSheetAway) {
  SetInt(TT_WORKFLOW, kWorkflow, "Workflow/StepRepeat/Active", 1);
  SetText(TT_WORKFLOW, kWorkflow, "Footer/ControlstripFile", std::string("$(CONTROLSTRIP)/") + kDtp70);
  Open();
  // Without the wedge the charts move up one place, so code that works with these entries must go
  // by name or data and not by a fixed index.
  EXPECT_EQ(Form()->m_strip1Choice->FindString("Dynamic wedge", true), wxNOT_FOUND);
  for (wxCheckBox* box : {Form()->m_strip1Nesting, Form()->m_strip2Nesting}) {
    EXPECT_FALSE(box->GetValue());
    EXPECT_FALSE(box->IsEnabled());
  }
  EXPECT_TRUE(Form()->m_strip1Warning->IsShown());
  EXPECT_EQ(Form()->m_strip1Warning->GetToolTipText(), "Step and repeat prints the strip once per sheet.");
  // Strip 2 holds no chart here, so there is nothing to warn about.
  EXPECT_FALSE(Form()->m_strip2Warning->IsShown());

  // The entry is put back at index 1 in the open form. The chart's index moves from 3 to 4, so the
  // selection has to be found again by name.
  Change("Workflow/StepRepeat/Active", 0);
  EXPECT_EQ(Form()->m_strip1Choice->GetString(1), "Dynamic wedge");
  EXPECT_EQ(DataOf(Form()->m_strip1Choice, 1), -3);
  EXPECT_EQ(Form()->m_strip1Choice->GetStringSelection(), kDtp70);
  EXPECT_TRUE(Form()->m_strip1Nesting->IsEnabled());
  EXPECT_FALSE(Form()->m_strip1Warning->IsShown());

  // With the wedge chosen, step and repeat switches it off.
  ASSERT_TRUE(Pick(Form()->m_strip1Choice, "Dynamic wedge"));
  // This time the entry being removed is the selected one. The choice falls back to "(none)", and
  // the ticket must follow, or the wedge would stay stored without being offered.
  Change("Workflow/StepRepeat/Active", 1);
  EXPECT_EQ(Form()->m_strip1Choice->FindString("Dynamic wedge", true), wxNOT_FOUND);
  EXPECT_EQ(Form()->m_strip1Choice->GetSelection(), 0);
  EXPECT_FALSE(Shown(Form()->m_wedgeOptions));
  EXPECT_EQ(ValueOf("Footer/Dynstrip/UseDynstrip"), 0);
  EXPECT_EQ(StripFile(1), "<none>");
}

// The panel gets change events for other workflows too, so its handler has to compare the ticket's
// id before it clears anything.
TEST_F(ControlStripPanel, TilingResetsBothStripsAndOnlyTheOwnWorkflowCounts) {
  SetInt(TT_WORKFLOW, kWorkflow, "Footer/Dynstrip/UseDynstrip", 1);
  SetText(TT_WORKFLOW, kWorkflow, "Footer/ControlstripFile2", std::string("$(CONTROLSTRIP)/") + kDtp70);
  Open();
  // The same key with another workflow's id. Neither that workflow nor the open one may get a
  // write from it.
  Change("Workflow/Tiling/Active", 1, kOtherWorkflow);
  EXPECT_EQ(Form()->m_strip1Choice->GetStringSelection(), "Dynamic wedge") << "another workflow's tiling";
  EXPECT_TRUE(Form()->m_strip1Choice->IsEnabled());
  EXPECT_FALSE(IsPending("Footer/ControlstripFile2", kOtherWorkflow));
  EXPECT_FALSE(IsPending("Footer/ControlstripFile2"));

  // For the panel's own workflow, tiling clears both strips in the form and in the ticket and then
  // locks the choices. Mode 0 follows because no strip is left on the job sheet.
  Change("Workflow/Tiling/Active", 1);
  EXPECT_EQ(Form()->m_strip1Choice->GetSelection(), 0);
  EXPECT_EQ(Form()->m_strip2Choice->GetSelection(), 0);
  EXPECT_FALSE(Form()->m_strip1Choice->IsEnabled());
  EXPECT_FALSE(Form()->m_strip2Choice->IsEnabled());
  EXPECT_EQ(ValueOf("Footer/Dynstrip/UseDynstrip"), 0);
  EXPECT_EQ(StripFile(2), "<none>");
  EXPECT_EQ(ValueOf("Footer/ControlstripMode"), 0);
  Change("Workflow/Tiling/Active", 0);
  EXPECT_TRUE(Form()->m_strip1Choice->IsEnabled());
  EXPECT_TRUE(Form()->m_strip2Choice->IsEnabled());
}

// Both messages only inform: the pick stands whatever the user answers.
TEST_F(ControlStripPanel, UnderTilingAChartTellsItsWidthInTheDisplayUnit) {
  SetInt(TT_WORKFLOW, kWorkflow, "Workflow/Tiling/Active", 1);
  Translate("kInch", "Zoll");
  Open();
  // The unit is switched after the panel is open, so the message has to ask the converter when it
  // is shown and not keep the unit from loading.
  GetUnitConverter().SetUnit(UNIT_INCH);
  // The expected texts are put together from the current decimal separator and unit name, so the
  // test does not depend on the locale. 10.39 inches is about 264 mm. The second translation has
  // %s and %d in front of the number; these have no arguments and must come through as plain text.
  const std::vector<std::tuple<const char*, std::string>> cases = {
      {"The footer chosen requires minimum %.2f mm tile width to print without getting cropped",
       "The footer chosen requires minimum 10" + GetDecimalSeparator().utf8_string() + "39 " +
           GetUnitConverter().GetUnitName().utf8_string() + " tile width to print without getting cropped"},
      {"Width %s %d: %.2f mm!", "Width %s %d: 10" + GetDecimalSeparator().utf8_string() + "39 " +
                                    GetUnitConverter().GetUnitName().utf8_string() + "!"},
  };
  for (const auto& [translation, expected] : cases) {
    // The English sentence is the lookup key in every round, and just its translation changes.
    Translate("The footer chosen requires minimum %.2f mm tile width to print without getting cropped", translation);
    std::string shown;
    std::string title;
    {
      // The answer has to be in place before the pick, because the popup is modal and Pick would
      // not return without it. The inner block ends it before the strip is set back to "(none)".
      uitest::ModalAnswer answer([&](wxDialog& dialog) {
        shown = TextsOf(dialog);
        title = dialog.GetTitle().utf8_string();
        return wxID_OK;
      });
      // The choice is disabled for the user under tiling; a pick still reaches the handler.
      ASSERT_TRUE(Pick(Form()->m_strip2Choice, kDtp70));
      EXPECT_EQ(answer.Count(), 1);
    }
    EXPECT_NE(shown.find(expected), std::string::npos) << shown;
    EXPECT_EQ(title, "INFORMATION");
    EXPECT_EQ(Form()->m_strip2Choice->GetStringSelection(), kDtp70) << "the popup only informs";
    // Clears the strip so that the next translation is tried with a fresh pick of the same chart.
    ASSERT_TRUE(Pick(Form()->m_strip2Choice, "(none)"));
  }
  uitest::ModalAnswer answer([&](wxDialog& dialog) {
    EXPECT_NE(TextsOf(dialog).find("The Dynamic Wedge chosen must have the width less than the tile width"),
              std::string::npos);
    return wxID_OK;
  });
  // The wedge has a message of its own, which is matched by its fixed opening part.
  ASSERT_TRUE(Pick(Form()->m_strip1Choice, "Dynamic wedge"));
  EXPECT_EQ(answer.Count(), 1);
}

// Tests the formatter directly, without a page. Translations come from outside the code, so a
// format that does not match the arguments must still give a usable text.
TEST(MinimumWidthMessage, TheWidthTakesTheFirstFloatingConversionOnly) {
  // The number comes out with two decimals whatever precision the conversion asks for: 12.345
  // gives "12,35" for %f and for %5.1lf. Conversions such as %s, %d and %x stay as written, %% is
  // not taken for one, and a second %f is left alone. "mm" becomes the unit name even where no
  // number is found, and a lone % at the end must not make the scan run past the text.
  const std::vector<std::tuple<const char*, const char*>> cases = {
      {"needs %.2f mm", "needs 12,35 Zoll"},
      {"needs %f mm", "needs 12,35 Zoll"},
      {"%s %d needs %5.1lf mm %x", "%s %d needs 12,35 Zoll %x"},
      {"100%% needs %g mm, not %f", "100%% needs 12,35 Zoll, not %f"},
      {"no number in mm", "no number in Zoll"},
      {"ends with %", "ends with %"},
  };
  for (const auto& [format, expected] : cases)
    EXPECT_EQ(FormatMinimumWidthMessage(format, 12.345, ",", "Zoll"), expected) << format;
}

TEST_F(ControlStripPanel, APrintersOwnMeasuringBarLocksTheOtherStrip) {
  Open();
  ASSERT_TRUE(Pick(Form()->m_strip2Choice, kFogra));
  // An HP Z chart excludes a second strip. The Fogra chart picked before is removed from the
  // ticket as well as from the choice, so nothing hidden stays stored.
  ASSERT_TRUE(Pick(Form()->m_strip1Choice, kHpZ));
  EXPECT_EQ(Form()->m_strip2Choice->GetSelection(), 0);
  EXPECT_FALSE(Form()->m_strip2Choice->IsEnabled());
  EXPECT_EQ(StripFile(2), "<none>");
  EXPECT_EQ(StripFile(1), std::string("$(CONTROLSTRIP)/") + kHpZ);
  // An ordinary chart releases the other choice again.
  ASSERT_TRUE(Pick(Form()->m_strip1Choice, kDtp70));
  EXPECT_TRUE(Form()->m_strip2Choice->IsEnabled());

  // The same rule the other way round: strip 1 now loses the chart it was just given.
  ASSERT_TRUE(Pick(Form()->m_strip2Choice, kHpZ));
  EXPECT_EQ(Form()->m_strip1Choice->GetSelection(), 0);
  EXPECT_FALSE(Form()->m_strip1Choice->IsEnabled());
  EXPECT_EQ(StripFile(1), "<none>");
  ASSERT_TRUE(Pick(Form()->m_strip2Choice, kFogra));
  EXPECT_TRUE(Form()->m_strip1Choice->IsEnabled());
  EXPECT_TRUE(MarquillColorVerifierAdapter::IsSpectroProoferDevice(kEpsonInline));
  // The names differ in case and in how they write the ending: "HP_Z", "HP Z" and "(HP Z)" must
  // all be recognised.
  for (const char* chart : {"IDEAlliance ISO 12647-7 2009 HP_Z.tif", "idealliance iso 12647-7 control wedge 2013 (HP Z)",
                            "Varnock Color Verifier Chart US HP Z.tif", "Ugra Fogra-MediaWedge V2.2 HP Z.tif"})
    EXPECT_TRUE(QorvikQualityControlStripProperties::IsHpZStrip(chart)) << chart;
  EXPECT_FALSE(QorvikQualityControlStripProperties::IsHpZStrip(kDtp70));
}

TEST_F(ControlStripPanel, MeasuringDevicesFollowThePrintersInlineOption) {
  // The options stay as they are for the whole test, so the manufacturer is what changes the
  // device list from case to case.
  SetNumbers<int>(TT_PRINTEROPTIONS, kPrinterOptions, "Output/Prn/Info/Option/ID", {64, 65});
  SetInt(TT_PRINTER, kPrinter, "Output/Prn/Info/Manufacturer/ManufacturerID", 6);
  SetInt(TT_WORKFLOW, kWorkflow, "Footer/Dynstrip/DeviceID", 47);
  SetInt(TT_WORKFLOW, kWorkflow, "Footer/Dynstrip/UseDynstrip", 1);
  Open();
  EXPECT_EQ(Form()->m_deviceChoice->GetStringSelection(), "EPSON SpectroProofer (ILS30)");

  // Manufacturer id and the devices it adds to the 22 others: 6 and 7 give 24 entries, 3 gives 23,
  // and 19 has none of its own and stays at 22.
  const std::vector<std::tuple<int, std::vector<const char*>>> cases = {
      {6, {"EPSON SpectroProofer", "EPSON SpectroProofer (ILS30)"}},
      {7, {"HP Designjet Z embedded", "HP Designjet Z embedded UVcut"}},
      {3, {"Canon Spectrophotometer"}},
      {19, {}},
  };
  for (const auto& [manufacturer, own] : cases) {
    BasePropertyAdapter().SetIntValue(TT_PRINTER, kPrinter, "Output/Prn/Info/Manufacturer/ManufacturerID",
                                      manufacturer, -1);
    // The value was written straight to the printer's ticket, so the page is loaded again to build
    // the device list anew.
    Load(kWorkflow);
    const std::vector<std::string> devices = Entries(Form()->m_deviceChoice);
    EXPECT_EQ(devices.size(), 22u + own.size()) << manufacturer;
    EXPECT_TRUE(std::is_sorted(devices.begin(), devices.end())) << manufacturer;
    for (const char* name : own)
      EXPECT_NE(Form()->m_deviceChoice->FindString(name, true), wxNOT_FOUND) << manufacturer << " " << name;
    // The workflow keeps device 47 in every round. It is one of manufacturer 6's own devices, so
    // the other lists lack it and the choice shows the default instead.
    if (manufacturer != 6) {
      EXPECT_EQ(Form()->m_deviceChoice->GetStringSelection(), "Varnock KX-4400") << "47 is not offered";
    }
  }

  // Devices that are never offered, or unknown, show the stand-alone default after a reload.
  for (const int id : {5, 36, 39, 999, -4}) {
    Change("Footer/Dynstrip/DeviceID", id);
    // The fallback is checked after a reload, when the stored id is looked up in the freshly built
    // list.
    Load(kWorkflow);
    EXPECT_EQ(Form()->m_deviceChoice->GetStringSelection(), "Varnock KX-4400") << id;
  }

  // The printer's own HP devices leave no room for strip 2.
  BasePropertyAdapter().SetIntValue(TT_PRINTER, kPrinter, "Output/Prn/Info/Manufacturer/ManufacturerID", 7, -1);
  for (const char* device : {"HP Designjet Z embedded", "HP Designjet Z embedded UVcut"}) {
    Load(kWorkflow);
    // The device choice is part of the wedge's options, so the wedge has to be picked first.
    ASSERT_TRUE(Pick(Form()->m_strip1Choice, "Dynamic wedge"));
    ASSERT_TRUE(Pick(Form()->m_strip2Choice, kFogra));
    // Plants a nesting file beside the picked chart, so the device pick has to clear both of strip
    // 2's keys and not just the one in use.
    BasePropertyAdapter().SetStringValue(TT_WORKFLOW, kWorkflow, "Footer/Nesting/ControlstripFile2",
                                         "$(CONTROLSTRIP)/Nesting chart.tif", -1);
    ASSERT_TRUE(Pick(Form()->m_deviceChoice, device));
    // The plain name is contained in the longer one, so the test looks for "UVcut" to tell them
    // apart: 40 with it, 41 without.
    EXPECT_EQ(ValueOf("Footer/Dynstrip/DeviceID"), std::string(device).find("UVcut") != std::string::npos ? 40 : 41);
    EXPECT_EQ(StripFile(2), "<none>") << device;
    EXPECT_EQ(StripFile(2, true), "<none>") << device;
  }
}

// Strip 1 has an inline chart and strip 2 an ordinary one, so the rows can be compared while they
// are shown and must disappear together when a condition fails.
TEST_F(ControlStripPanel, MeasurementRowsNeedANewCalibrationProgramAndNoColourVerifier) {
  SetText(TT_WORKFLOW, kWorkflow, "Footer/ControlstripFile", std::string("$(CONTROLSTRIP)/") + kEpsonInline);
  SetText(TT_WORKFLOW, kWorkflow, "Footer/ControlstripFile2", std::string("$(CONTROLSTRIP)/") + kDtp70);
  SetInt(TT_MEDIAPRESET, kMediaPreset, "Output/Prn/Specific/Measurement/VerifyMode", 1);
  Open();
  // An inline chart: its mode is the printer's, the information mark says where to change it.
  EXPECT_TRUE(Shown(Form()->m_strip1DeviceSection));
  EXPECT_FALSE(Form()->m_strip1Mode->IsEnabled());
  EXPECT_TRUE(Form()->m_strip1Info->IsShown());
  EXPECT_TRUE(Form()->m_strip2Mode->IsEnabled());
  EXPECT_FALSE(Form()->m_strip2Info->IsShown());

  // 5.4 shows the rows and 5.3 does not, and an empty version counts as too old. The last case has
  // a new enough program and is hidden by the colour verifier alone.
  const std::vector<std::tuple<const char*, bool, bool>> cases = {
      // calibration program, colour verifier used, rows shown
      {"5.4.0.100", false, true}, {"5.3.0.100", false, false}, {"", false, false}, {"5.4.0.100", true, false}};
  for (const auto& [version, verifierUsed, shown] : cases) {
    SetCalibrationVersion(version);
    m_Model->SetColorVerifierUsed(verifierUsed);
    // Lets the events caused by the two setters run before the page is loaded with the new state.
    uitest::Pump();
    Load(kWorkflow);
    EXPECT_EQ(Shown(Form()->m_strip1DeviceSection), shown) << version << " " << verifierUsed;
    EXPECT_EQ(Shown(Form()->m_strip2DeviceSection), shown) << version << " " << verifierUsed;
    EXPECT_EQ(Form()->m_strip1Info->IsShown(), shown) << version << " " << verifierUsed;
  }
}

TEST_F(ControlStripPanel, ARefreshOfTheListsKeepsTheChoices) {
  SetText(TT_WORKFLOW, kWorkflow, "Footer/ControlstripFile", std::string("$(CONTROLSTRIP)/") + kFogra);
  Open();
  wxArrayString charts;
  charts.Add(std::string("$(CONTROLSTRIP)/") + kFogra);
  charts.Add("$(CONTROLSTRIP)/A new chart.tif");
  BasePropertyAdapter adapter;
  adapter.SetTicket(TT_SYSTEM, 1);
  // The old list is removed first. The new one writes just indexes 0 and 1, so later entries of a
  // longer list would otherwise remain.
  adapter.RemoveValue("System/ControlStrip");
  for (size_t i = 0; i < charts.size(); ++i)
    adapter.SetStringValue(TT_SYSTEM, 1, "System/ControlStrip", charts[i], static_cast<int>(i));
  wxCommandEvent refresh(wxEVT_REFRESH_LISTS, 1000330);
  // The open panel reads the chart list again on this event; the test does not reload the page.
  Broadcaster::GetInstance()->BroadcastEventToViews(refresh);
  uitest::Pump();
  // The new chart is stored second but listed first among the charts, so the list does not simply
  // keep the ticket's order. The selected chart has to be found again by name.
  EXPECT_EQ(Entries(Form()->m_strip1Choice),
            (std::vector<std::string>{"(none)", "Dynamic wedge", "A new chart.tif", kFogra}));
  EXPECT_EQ(Form()->m_strip1Choice->GetStringSelection(), kFogra);
  EXPECT_EQ(Entries(Form()->m_strip2Choice), (std::vector<std::string>{"(none)", "A new chart.tif", kFogra}));
}

}  // namespace
}  // namespace verify_page_test
