// The contour-cutting section of a workflow's finishing page: a fresh panel writes nothing, what
// cut marks off disable, choosing no maker, what each cutter class offers (shown, not written),
// choosing a model, the cut values stored, the cut-file folder, an empty model list, barcodes,
// what a chosen cutter cannot do written off, grommet marks giving way, the two dialogs, a unit
// change and its screenshot.
#include <gtest/gtest.h>

#include <string>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dirdlg.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "Adapter/ServerInfoAdapter.h"
#include "CustomControl/Labels.h"
#include "FinishingPageFixture.h"
#include "Finishing/ContourCuttingForm.h"
#include "Finishing/CuttingProperties.h"
#include "Finishing/FinishingMarksProperties.h"
#include "HelperClass/UnitConverter.h"
#include "Preset/Preset_UI.h"
#include "SpinControl/SpinCtrlDbl.h"

namespace finishing_page_test {
namespace {

// Opens the finishing page on seeded workflow values and works its controls. A test first seeds
// the server's values and features, then opens the page, then picks, types or clicks. IntOf,
// DoubleOf and TextOf show a value with the pending changes applied, ServerInt shows what the
// server holds, and AnyPending tells whether the page has written anything. Panel() and Form() go
// through the open page, so they need OpenWide() first, and a reference from Form() must not be
// used after m_frame is reset.
class CuttingPanel : public FinishingPageFixture {
 protected:
  void SetUp() override {
    FinishingPageFixture::SetUp();
    // Both features start off; a test that needs one must set it before it opens the page.
    SetFeatures(false, false);
  }
  // Cut marks on (so the section shows them), with a maker and model when given.
  void SeedCut(const std::string& maker = "", const std::string& model = "", int modelId = 0) {
    SetInt(TT_WORKFLOW, kWorkflow, kCutState, 1);
    // Without a maker the three cutter keys are left as they are, not cleared.
    if (maker.empty()) return;
    // The model's name and id are separate keys and nothing here checks that they match, so the
    // caller must pass a pair that belongs together.
    SetText(TT_WORKFLOW, kWorkflow, "ContourCutting/CutterManufacturer", maker);
    SetText(TT_WORKFLOW, kWorkflow, "ContourCutting/CutterModel", model);
    SetInt(TT_WORKFLOW, kWorkflow, "ContourCutting/CutterModelID", modelId);
  }
  void OpenWide() { Open(kWorkflow, wxSize(560, 1000)); }
  QorvikFinishingCuttingProperties* Panel() const { return Marks()->GetCutPanel(); }
  CQorvikFinishing_AdvancedCutting_Tab& Form() const { return *Panel()->GetForm(); }
};

// With cut marks off the section is still the one shown and its maker list is still filled; the
// controls are just disabled.
TEST_F(CuttingPanel, AFreshPanelWritesNothingAndCutMarksOffDisableTheCutter) {
  SetInt(TT_WORKFLOW, kWorkflow, kCutState, 0);
  OpenWide();
  ASSERT_EQ(Marks()->GetShownPanel(), Panel());
  // Filling controls from stored values can raise the same events as a user's input. This check
  // catches a load that is mistaken for an edit.
  EXPECT_FALSE(AnyPending()) << "neither construction nor loading writes";
  CQorvikFinishing_AdvancedCutting_Tab& f = Form();
  EXPECT_EQ(Panel()->GetPanelId(), 2203);
  EXPECT_EQ(f.m_manufacturer->GetCount(), 4u) << "the lists stay filled";
  EXPECT_EQ(f.m_manufacturer->GetString(0), "None");
  EXPECT_EQ(f.m_manufacturerText->GetLabel(), "Maker");
  for (wxWindow* window : std::initializer_list<wxWindow*>{
           f.m_manufacturer, f.m_model, f.m_type, f.m_sendToCutServer, f.m_distance, f.m_exportPath, f.m_choose,
           f.m_ipNetwork, f.m_address, f.m_port, f.m_test, f.m_contourCutting, f.m_barcode, f.m_presetUI})
    EXPECT_FALSE(window->IsEnabled()) << window->GetId();
  EXPECT_FALSE(f.m_warningText->IsShown());
  EXPECT_FALSE(f.m_tintedBackground->IsShown());
  EXPECT_FALSE(f.m_distance->IsShown()) << "the server lacks feature 20";
}

// Starts from a full Zund setup so that each removal has something to remove, then picks "None".
TEST_F(CuttingPanel, NoCutterRemovesTheCutterKeysAndDisablesWhatNeedsOne) {
  SeedCut("Zund", "Zund 1400", 1400);
  SetText(TT_WORKFLOW, kWorkflow, "Workflow/ContourCutMethod", "Route");
  // This stored mark does not decide what is shown: the type list below still selects the maker's
  // fixed mark.
  SetInt(TT_WORKFLOW, kWorkflow, "ContourCutting/TarvoCutMarkID", 19);
  SetInt(TT_WORKFLOW, kWorkflow, "Edit/Barcode/PrintState", 1);
  OpenWide();
  CQorvikFinishing_AdvancedCutting_Tab& f = Form();
  ASSERT_EQ(f.m_manufacturer->GetStringSelection(), "Zund");
  EXPECT_EQ(f.m_model->GetStringSelection(), "Zund 1400");
  EXPECT_EQ(f.m_type->GetStringSelection(), "Zund circle (Camera)") << "the maker's fixed mark";
  ASSERT_TRUE(Pick(f.m_manufacturer, "None"));
  for (const char* key : {"ContourCutting/CutterManufacturer", "ContourCutting/CutterModel",
                          "ContourCutting/CutMarkID", "ContourCutting/TarvoCutMarkID", "Workflow/ContourCutMethod"})
    EXPECT_EQ(TextOf(key), "<none>") << key;
  EXPECT_EQ(IntOf("ContourCutting/CutterModelID"), -1);
  EXPECT_EQ(IntOf("Edit/Barcode/PrintState"), 0) << "no cutter prints no barcode";
  for (wxWindow* window : std::initializer_list<wxWindow*>{f.m_model, f.m_type, f.m_exportPath, f.m_ipNetwork,
                                                             f.m_address, f.m_test})
    EXPECT_FALSE(window->IsEnabled()) << window->GetId();
}

// Each model is opened with network output stored as 1, but only class 3 may show it. For the
// others the radio button is off while the stored 1 stays, since showing a cutter is not choosing
// it.
TEST_F(CuttingPanel, TheCutterClassDecidesTheNetworkOutputAndThePlacement) {
  const struct {
    const char* model;
    int id;
    bool network;
    bool relativePlacement;
  } cases[] = {
      {"Zund 1400", 1400, true, false},  // class 3
      {"Zund 674", 674, false, true},    // class 1
      {"Zund 1200", 1200, false, false}, // class 2
      {"Zund 3200", 3200, false, false}, // class 4
      {"Zund 1510", 1510, false, false}, // class 7
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.model);
    SeedCut("Zund", c.model, c.id);
    SetInt(TT_WORKFLOW, kWorkflow, "ContourCutting/ZCC/OutputType", 1);
    OpenWide();
    CQorvikFinishing_AdvancedCutting_Tab& f = Form();
    EXPECT_EQ(f.m_ipNetwork->IsEnabled(), c.network);
    EXPECT_EQ(f.m_ipNetwork->GetValue(), c.network) << "without a network output the export path shows";
    EXPECT_EQ(IntOf("ContourCutting/ZCC/OutputType"), 1) << "showing stores nothing";
    EXPECT_FALSE(AnyPending());
    // Placing by number of marks is open only to class 1 among these five classes.
    EXPECT_EQ(f.m_numberOfMarks->IsEnabled(), c.relativePlacement);
    EXPECT_EQ(f.m_test->IsEnabled(), c.network);
    // Pending changes are dropped and the page is closed before the next model is seeded;
    // otherwise values left from this pass could hide the new ones.
    BasePropertyAdapter().DiscardAllChanges();
    m_frame.reset();
    uitest::Pump();
  }
}

// Goes from class 1 to class 4 and back, because the two write different distributions: 1 with
// distances for Zund 3202, 0 with counts for Zund 674.
TEST_F(CuttingPanel, ChoosingAModelSetsItsPlacementAndWritesItsDistribution) {
  SeedCut("Zund", "Zund 674", 674);
  SetInt(TT_WORKFLOW, kWorkflow, "Edit/Barcode/PrintState", 1);
  // Position 3 must still be stored at the second pick. Both models can print barcodes, so the
  // print state stays 1 and the move to position 1 can be seen.
  SetInt(TT_WORKFLOW, kWorkflow, "Edit/Barcode/Position", 3);
  SetInt(TT_WORKFLOW, kWorkflow, "Edit/CropMark/DistributionType", 1);
  OpenWide();
  CQorvikFinishing_AdvancedCutting_Tab& f = Form();
  ASSERT_TRUE(Pick(f.m_model, "Zund 3202"));
  EXPECT_EQ(IntOf("ContourCutting/CutterModelID"), 3202);
  EXPECT_EQ(TextOf("ContourCutting/CutterModel"), "Zund 3202");
  EXPECT_TRUE(f.m_minimalDistance->GetValue());
  EXPECT_TRUE(f.m_addFrame->GetValue());
  // The type was already seeded as 1, so the two distances below, which were not seeded, are the
  // real proof of a write.
  EXPECT_EQ(IntOf("Edit/CropMark/DistributionType"), 1);
  EXPECT_DOUBLE_EQ(DoubleOf("Edit/CropMark/RepeatHorizontal"), 50) << "the model's minimum";
  EXPECT_DOUBLE_EQ(DoubleOf("Edit/CropMark/RepeatVertical"), 50);
  // Bleeding type 0 belongs to the add-frame button, 1 to the cut-image button.
  EXPECT_EQ(IntOf("ContourCutting/BleedingType"), 0);
  EXPECT_EQ(IntOf("Workflow/ContourCut/SendToCutServer"), 0);

  ASSERT_TRUE(Pick(f.m_model, "Zund 674"));
  EXPECT_TRUE(f.m_numberOfMarks->GetValue());
  EXPECT_EQ(IntOf("Edit/CropMark/DistributionType"), 0);
  EXPECT_EQ(IntOf("Edit/CropMark/CountX"), 2);
  EXPECT_EQ(IntOf("Edit/CropMark/CountY"), 2);
  EXPECT_EQ(TextOf("Edit/CropMark/RepeatHorizontal"), "<none>") << "counts replace the distances";
  EXPECT_EQ(IntOf("Edit/Barcode/Position"), 1) << "a printed barcode moves off position 3";
}

// The sign of the stored bleed follows the choice between frame and cut image, while the field
// shows the size without a sign: -2.5 with type 1 appears as 2.5 with cut image selected.
TEST_F(CuttingPanel, DistancesAreCutToFourDecimalsCountsToWholeMarksAndBleedsSigned) {
  SeedCut("Zund", "Zund 1200", 1200);  // class 2: both placements, no limits
  SetDouble(TT_WORKFLOW, kWorkflow, "ContourCutting/Bleed", -2.5);
  SetInt(TT_WORKFLOW, kWorkflow, "ContourCutting/BleedingType", 1);
  OpenWide();
  CQorvikFinishing_AdvancedCutting_Tab& f = Form();
  EXPECT_DOUBLE_EQ(f.m_bleed->GetValue(), 2.5);
  EXPECT_TRUE(f.m_cutImage->GetValue());
  // Class 2 disables the placement fields; a class-1 cutter offers them all.
  ASSERT_TRUE(Pick(f.m_model, "Zund 674"));
  Select(f.m_minimalDistance);
  Type(f.m_repeatHorizontal, "123.45678");
  // The fifth decimal is cut off; rounding 123.45678 would give 123.4568.
  EXPECT_DOUBLE_EQ(DoubleOf("Edit/CropMark/RepeatHorizontal"), 123.4567);
  Select(f.m_numberOfMarks);
  Type(f.m_countX, "7.9");
  // Counts are cut the same way: 7.9 becomes 7, not 8.
  EXPECT_EQ(IntOf("Edit/CropMark/CountX"), 7);
  Select(f.m_addFrame);
  EXPECT_EQ(IntOf("ContourCutting/BleedingType"), 0);
  // Choosing the frame rewrites the bleed as well as the type, so the stored -2.5 turns positive.
  EXPECT_DOUBLE_EQ(DoubleOf("ContourCutting/Bleed"), 2.5);
  Type(f.m_bleed, "4");
  Select(f.m_cutImage);
  // The typed 4 is stored as -4 once cut image is selected, without typing it again.
  EXPECT_DOUBLE_EQ(DoubleOf("ContourCutting/Bleed"), -4);
}

// Without a chosen folder, printer maker 19 takes the system's export folder and maker 7 its print
// folder.
TEST_F(CuttingPanel, TheCutFileFolderComesFromTheSystemUntilTheUserChoosesOne) {
  for (const int printerMaker : {19, 7}) {
    SCOPED_TRACE(printerMaker);
    SeedCut();
    SetDevice(printerMaker, {});
    OpenWide();
    CServerInfoAdapter system;
    const wxString folder = printerMaker == 19 ? system.GetExportFolderPath() : system.GetPrintFolderPath();
    // Guards the comparisons below, which would also pass if both sides were empty.
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(Panel()->GetCutFolder(), folder);
    // The tooltip carries the real path; the label is altered for display and cannot be compared
    // with it.
    EXPECT_EQ(Form().m_folder->GetToolTipText(), folder);
    EXPECT_FALSE(Form().m_folder->GetLabel().Contains("/")) << "shown with backslashes";
    EXPECT_FALSE(AnyPending()) << "nothing is written until the user chooses";
    m_frame.reset();
    uitest::Pump();
  }
  SeedCut("Zund", "Zund 1400", 1400);
  OpenWide();
  wxString message;
  // Must exist before the click, because the folder dialog is modal and would otherwise wait for a
  // user. A dialog of another kind is cancelled, which leaves the message empty and fails the
  // check on it.
  uitest::ModalAnswer choose([&](wxDialog& dialog) {
    auto* const folders = dynamic_cast<wxDirDialog*>(&dialog);
    if (!folders) return wxID_CANCEL;
    message = folders->GetMessage();
    // The qualified call runs the base class's SetPath and not an override of the platform's
    // dialog.
    folders->wxDirDialogBase::SetPath("/srv/cut files");
    return wxID_OK;
  });
  ASSERT_TRUE(Form().m_choose->IsEnabled()) << "the server is this computer";
  uitest::SendButtonClick(Form().m_choose);
  uitest::Pump();
  EXPECT_EQ(message, "Choose the cut-file folder");
  EXPECT_EQ(TextOf("Input/OutputCutFilePath"), "/srv/cut files");
  EXPECT_EQ(Form().m_folder->GetToolTipText(), "/srv/cut files");
}

// Replaces the maker list before the page opens. Names and ids are parallel lists, so "Nomodels"
// has id 55, for which no models are set here.
TEST_F(CuttingPanel, AMakerWithoutModelsKeepsThePreviousModelsWhileCutMarksAreOn) {
  SetTexts(TT_CUTTERTYPE, 0, "Cutter/Info/Manufacturer/Name", {"none", "Zund", "Nomodels"});
  SetNumbers<int>(TT_CUTTERTYPE, 0, "Cutter/Info/Manufacturer/ID", {0, 33, 55});
  SeedCut("Zund", "Zund 1400", 1400);
  OpenWide();
  CQorvikFinishing_AdvancedCutting_Tab& f = Form();
  ASSERT_TRUE(Pick(f.m_manufacturer, "Nomodels"));
  // The six entries are those shown for Zund; the new maker is stored even though the model list
  // did not change.
  EXPECT_EQ(f.m_model->GetCount(), 6u);
  EXPECT_EQ(TextOf("ContourCutting/CutterManufacturer"), "Nomodels");
}

// Opening the page on a cutter that cannot print barcodes disables the button but leaves the
// stored print state at 1. Only a choice made by the user writes it off, as the next test shows.
TEST_F(CuttingPanel, BarcodesOnlyForTheCuttersThatPrintThem) {
  const struct {
    const char* model;
    int id;
    bool barcode;
  } cases[] = {{"Zund 3202", 3202, true}, {"Zund 3200", 3200, false}, {"Zund 1400", 1400, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.model);
    SeedCut("Zund", c.model, c.id);
    SetInt(TT_WORKFLOW, kWorkflow, "Edit/Barcode/PrintState", 1);
    OpenWide();
    EXPECT_EQ(Form().m_barcode->IsEnabled(), c.barcode);
    EXPECT_EQ(IntOf("Edit/Barcode/PrintState"), 1) << "showing stores nothing";
    EXPECT_FALSE(AnyPending());
    BasePropertyAdapter().DiscardAllChanges();
    m_frame.reset();
    uitest::Pump();
  }
}

// The user's choice of a cutter without barcodes, network output and white cut marks writes them
// off, as pending changes of the workflow.
TEST_F(CuttingPanel, ChoosingACutterWritesOffWhatItCannotDo) {
  // The white ink must be set before the page opens, so that the colour list offers white and the
  // stored 2 can be selected.
  SetDevice(7, {"White"});
  SeedCut("Zund", "Zund 1400", 1400);
  SetInt(TT_WORKFLOW, kWorkflow, "Edit/Barcode/PrintState", 1);
  SetInt(TT_WORKFLOW, kWorkflow, "ContourCutting/ZCC/OutputType", 1);
  SetInt(TT_WORKFLOW, kWorkflow, "ContourCutting/CutMarkBackgroundColor", 2);
  OpenWide();
  CQorvikFinishing_AdvancedCutting_Tab& f = Form();
  // These three conditions prove that barcode, network output and white are in use before the
  // pick; without them the checks for zero would mean little.
  ASSERT_TRUE(f.m_barcode->IsEnabled());
  ASSERT_TRUE(f.m_ipNetwork->GetValue());
  ASSERT_EQ(f.m_colour->GetSelection(), 2) << "white offered";
  // One pick changes three settings, since Zund 1200 supports none of them.
  ASSERT_TRUE(Pick(f.m_model, "Zund 1200"));
  EXPECT_FALSE(f.m_barcode->IsEnabled());
  EXPECT_TRUE(f.m_exportPath->GetValue());
  EXPECT_EQ(f.m_colour->GetSelection(), 0);
  EXPECT_EQ(IntOf("Edit/Barcode/PrintState"), 0);
  EXPECT_EQ(IntOf("ContourCutting/ZCC/OutputType"), 0);
  EXPECT_EQ(IntOf("ContourCutting/CutMarkBackgroundColor"), 0);
  // The pending value is 0 while the server still holds 2, so discarding the changes would bring
  // white back.
  EXPECT_EQ(ServerInt("ContourCutting/CutMarkBackgroundColor"), 2) << "not written to the server at once";
}

// The same start is used twice and only feature 7 differs: without it the grommet state falls from
// 1 to 0, with it both marks stay on.
TEST_F(CuttingPanel, SwitchingCutMarksOnSwitchesGrommetMarksOffWithoutFeature7) {
  for (const bool feature7 : {false, true}) {
    SCOPED_TRACE(feature7);
    SetFeatures(feature7);
    SetInt(TT_WORKFLOW, kWorkflow, kCutState, 0);
    SetInt(TT_WORKFLOW, kWorkflow, "Edit/GrommetMark/PrintState", 1);
    SetInt(TT_WORKFLOW, kWorkflow, "Edit/CropMark/PrintState", 0);
    OpenWide();
    // Switches the section on through the panel itself; the new state is then read as a pending
    // change.
    Panel()->SetActive(true);
    uitest::Pump();
    EXPECT_EQ(IntOf(kCutState), 1);
    EXPECT_EQ(IntOf("Edit/GrommetMark/PrintState"), feature7 ? 1 : 0);
    // The switched-on state is still pending and must go before the second pass seeds its own
    // start.
    BasePropertyAdapter().DiscardAllChanges();
    m_frame.reset();
    uitest::Pump();
  }
}

TEST_F(CuttingPanel, TheButtonsOpenTheBarcodeAndContourCuttingDialogs) {
  SeedCut("Zund", "Zund 1400", 1400);
  OpenWide();
  std::vector<std::pair<wxString, wxString>> opened;
  // Cancels each dialog at once, so the first one does not hold up the second click, and records
  // them in the order they open.
  uitest::ModalAnswer answer([&](wxDialog& dialog) {
    opened.emplace_back(dialog.GetName(), dialog.GetTitle());
    return wxID_CANCEL;
  });
  uitest::SendButtonClick(Form().m_barcode);
  uitest::SendButtonClick(Form().m_contourCutting);
  uitest::Pump();
  // Stops the test here if a dialog is missing, as the lines below index both entries.
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0].second, "BARCODE");
  EXPECT_EQ(opened[1].first, "CContourCuttingDlg");
  EXPECT_EQ(opened[1].second, "CONTOUR CUTTING");
}

// The stored lengths are millimetres and the fields divide them by 25.4: 12.7 shows as 0.5, 254 as
// 10, and the bleed of -25.4 as 1 without its sign.
TEST_F(CuttingPanel, AUnitChangeKeepsTheMillimetres) {
  // The distance field is hidden without feature 20, so it is switched on here.
  SetFeatures(false, true);
  SeedCut("Zund", "Zund 1200", 1200);
  SetDouble(TT_WORKFLOW, kWorkflow, "ContourCutting/CutMarkDistanceToJob", 12.7);
  SetDouble(TT_WORKFLOW, kWorkflow, "Edit/CropMark/RepeatHorizontal", 254);
  SetDouble(TT_WORKFLOW, kWorkflow, "ContourCutting/Bleed", -25.4);
  OpenWide();
  CQorvikFinishing_AdvancedCutting_Tab& f = Form();
  EXPECT_TRUE(f.m_distance->IsShown()) << "feature 20";
  ChangeUnit(UNIT_INCH);
  EXPECT_NEAR(f.m_distance->GetValue(), 0.5, 1e-9);
  EXPECT_EQ(f.m_distance->GetFormat(), "%.4f");
  EXPECT_NEAR(f.m_repeatHorizontal->GetValue(), 10, 1e-9);
  EXPECT_NEAR(f.m_bleed->GetValue(), 1, 1e-9);
  // The step of the spin control has to follow the unit too, since a step meant for millimetres
  // would be too coarse in inches.
  EXPECT_DOUBLE_EQ(f.m_bleed->GetIncrement(), 0.001);
  for (wxStaticText* unit : std::initializer_list<wxStaticText*>{f.m_distanceUnit, f.m_bleedUnit, f.m_repeatUnit})
    EXPECT_EQ(unit->GetLabel(), GetUnitConverter().GetUnitName());
  // The conversion is for display only. A write here would store rounded values each time the user
  // changes the unit.
  EXPECT_FALSE(AnyPending());
}

// Seeds a class 3 cutter with network output, address and port, so that the picture shows these
// fields filled and enabled.
TEST_F(CuttingPanel, ContourPanelScreenshot) {
  SetFeatures(false, true);
  SeedCut("Zund", "Zund 1400", 1400);
  SetInt(TT_WORKFLOW, kWorkflow, "ContourCutting/ZCC/OutputType", 1);
  SetText(TT_WORKFLOW, kWorkflow, "ContourCutting/ZCC/IPAdress", "127.0.0.1");
  SetInt(TT_WORKFLOW, kWorkflow, "ContourCutting/ZCC/IPPort", 5100);
  SetInt(TT_WORKFLOW, kWorkflow, "Edit/CropMark/DistributionType", 1);
  OpenWide();
  // The port is stored as a number and must appear as plain digits, without a thousands separator.
  EXPECT_EQ(Form().m_port->GetValue(), "5100");
  Screenshot("ContourPanelScreenshot", kGrommetSection);
}

}  // namespace
}  // namespace finishing_page_test
