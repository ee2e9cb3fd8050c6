// The print-mode rows, the ink sections and the printing-layer summary of the special settings
// page, on printers of the test's own over the seeded simulated server.
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>

#include "Adapter/QorvikMediaPrinterOptionsAdapter.h"
#include "CustomControl/ChoiceEllipsis.h"
#include "CustomControl/Labels.h"
#include "DeliveredEnglish.h"
#include "Localization/TranslationDictionary.h"
#include "MediaPresetPrinter/LayeringCtrl.h"
#include "MediaPresetPrinter/SpecialPageForm.h"
#include "ServerControl.h"
#include "SpecialLayerPrinters.h"
#include "SpinControl/SpinCtrlDbl.h"

namespace special_test {
namespace {

void Raise(wxWindow* control, wxEventType type) {
  wxCommandEvent event(type, control->GetId());
  event.SetEventObject(control);
  control->GetEventHandler()->ProcessEvent(event);
}

struct Key {
  const char* name;
  int value;
};

class SpecialLayers : public SpecialLayerPrinters {
 protected:
  void Store(int preset, std::initializer_list<Key> keys) {
    for (const Key& key : keys) SetInt(TT_MEDIAPRESET, preset, std::string("Output/Prn/Specific/") + key.name, key.value);
  }
  static std::string Stored(int preset) {
    return QorvikMediaSpecialSettingsAdapter(preset)
        .GetStringByKey("Output/Prn/Specific/Layers/ProcessingLayers", "(none)")
        .utf8_string();
  }
  static std::string Summary(const CQorvik_SpecialPage_5_0& f) { return f.m_layersSummaryLabel->GetLabel().utf8_string(); }
};

// The summary examples: the refresh shows the label, a change of the ink rows stores it.
TEST_F(SpecialLayers, TheSummaryShowsAndStoresTheLayersOfTheInkRows) {
  struct Case {
    const char* what;
    std::vector<Key> keys;
    const char* label;
    const char* stored;
  } const cases[] = {
      {"CMYK alone",
       {{"White/Mode", 3}, {"Clear/Matte/Mode", 3}, {"Clear/Gloss/Mode", 3}, {"Metallic/Mode", 3}, {"Primer/Mode", 3}},
       "No. 1: CMYK    ", "1: CMYK"},
      {"white joins CMYK",
       {{"Clear/Matte/Mode", 3}, {"Clear/Gloss/Mode", 0}, {"Metallic/Mode", 3}, {"Primer/Mode", 3}},
       "No. 1: White + CMYK,   No. 2: Gloss    ", "1: White+CMYK, 2: Gloss"},
      {"white order 1",
       {{"White/Order", 1},
        {"CMYK/InksInSameLayer", 0},
        {"Clear/Matte/Mode", 3},
        {"Clear/Gloss/Mode", 0},
        {"Metallic/Mode", 3},
        {"Primer/Mode", 3}},
       "No. 1: Gloss,   No. 2: CMYK,   No. 3: White,   mirrored", "1: Gloss, 2: CMYK, 3: White, mirrored"},
      {"primer merges CMYK",
       {{"White/Mode", 3}, {"Clear/Matte/Mode", 3}, {"Clear/Gloss/Mode", 0}, {"Metallic/Mode", 3}},
       "No. 1: Primer + CMYK,   No. 2: Gloss    ", "1: Primer+CMYK, 2: Gloss"},
  };
  // One preset per case, each on the ink-layer printer's device.
  int preset = 300;
  for (const Case& c : cases) {
    SetInt(TT_MEDIAPRESET, preset, "MediaPreset/ConnectedPrinter/ID", kInkLayerPrinter);
    for (const Key& key : c.keys) Store(preset, {key});
    ++preset;
  }
  LogIn();
  preset = 300;
  for (const Case& c : cases) {
    DeviceSpecialProperties* const page = ShowPage(preset, wxSize(760, 900));
    CQorvik_SpecialPage_5_0& f = *page->GetForm();
    EXPECT_TRUE(f.m_layersSummaryLabel->IsShown()) << c.what;
    EXPECT_EQ(Summary(f), c.label) << c.what;
    EXPECT_EQ(Stored(preset), "(none)") << c.what << ": the refresh stores nothing";
    Raise(f.m_cmykPrintModeChoice, wxEVT_CHOICE);
    EXPECT_EQ(Stored(preset), c.stored) << c.what;
    ++preset;
  }
}

TEST_F(SpecialLayers, InkSectionsFollowTheirModesAndThePrintersOptions) {
  Store(kInkLayerPrinter, {{"White/Mode", 3}, {"White/Order", 1}, {"Clear/Matte/Passes", 5}});
  SetDouble(TT_MEDIAPRESET, kInkLayerPrinter, "Output/Prn/Specific/White/SpreadAndChokeRadiusMM", 0);
  LogIn();
  DeviceSpecialProperties* const page = ShowPage(kInkLayerPrinter, wxSize(760, 900));
  CQorvik_SpecialPage_5_0& f = *page->GetForm();
  for (wxWindow* section : std::vector<wxWindow*>{f.m_cmykTitleLabel, f.m_whiteTitleLabel, f.m_clearTitleLabel,
                                                  f.m_metallicTitleLabel, f.m_primerTitleLabel, f.m_layersTitleLabel})
    EXPECT_TRUE(section->IsShown()) << section->GetId();
  // White mode 3: the rows following the mode are off.
  for (wxWindow* w : std::vector<wxWindow*>{f.m_whitePassesSpin, f.m_whiteOrderChoice, f.m_whiteDoubleHeadsChoice,
                                            f.m_whiteLayerOrder1ColorOnWhiteRadio, f.m_whiteEdgeShapeChoice})
    EXPECT_FALSE(w->IsEnabled()) << w->GetId();
  // The order entry of value 1 says it mirrors; the stored order stays selected.
  EXPECT_EQ(f.m_whiteOrderChoice->GetCount(), 3u);
  EXPECT_EQ(f.m_whiteOrderChoice->GetStringSelection(), "White last (mirrored)");
  // Three layer-order entries: the first row and the first radio of the second.
  EXPECT_TRUE(f.m_whiteLayerOrder1WhiteOnColorRadio->IsShown());
  EXPECT_TRUE(f.m_whiteLayerOrder2ColorOnWhiteRadio->IsShown());
  EXPECT_FALSE(f.m_whiteLayerOrder2WhiteOnColorRadio->IsShown());
  EXPECT_FALSE(f.m_whiteLayerOrder3ColorOnWhiteRadio->IsShown());
  EXPECT_EQ(f.m_whiteLayerOrder2ColorOnWhiteRadio->GetLabel(), "Color on white twice");
  // Passes ranges from option 673; the matte warning above four passes.
  EXPECT_EQ(f.m_whitePassesSpin->GetMax(), 4);
  EXPECT_TRUE(f.m_clearMattePassesBitmap->IsShown());
  EXPECT_DOUBLE_EQ(f.m_clearMatteCoverageSpin->GetValue(), 40) << "maximum coverage 100: unset coverage reads 40";
  // Without option 670 the gloss passes row shows beside the coverage.
  EXPECT_TRUE(f.m_clearGlossPassesSpin->IsShown());
  EXPECT_EQ(f.m_clearGlossPassesGrid->GetCols(), 2);
  // White is off but its order still mirrors; metallic shares the CMYK layer, so the primer
  // does not merge. The label is wrapped at 450 pixels.
  wxString summary = f.m_layersSummaryLabel->GetLabel();
  summary.Replace("\n", " ");
  EXPECT_EQ(summary.utf8_string(), "No. 1: Primer,   No. 2: Gloss,   No. 3: [Matte],   No. 4: Metallic + CMYK,   mirrored");
  m_frame->Frame()->SetSize(wxSize(760, 900));
  uitest::PumpPaints(m_frame->Frame(), 2);
}

TEST_F(SpecialLayers, WhiteSpotModeVarnishAndAGlossCoverageOfItsOwn) {
  constexpr int kVariant = 216;
  AddPrinter(kVariant, 500, 1,
             {{602, "Print mode", 0, {{"White on", 0}, {"White spot", 2}, {"White off", 3}}},
              {95, "Opacity Simulation", 0, {{"Opacity", 0, 80}}},
              {96, "Control strips", 0, {}},
              {656, "White passes", 0, {}},
              {607, "White print direction", 1, Directions()},
              {608, "Clear matte mode", 0, {{"Matte on", 0}, {"Matte off", 3}}},
              {609, "Clear gloss mode", 4, {{"Gloss on", 0}, {"Gloss off", 3}}},
              {670, "Gloss coverage only", 0, {}},
              {675, "Maximum coverage", 200, {}}});
  Store(kVariant, {{"White/Mode", 2}, {"White/PrintDirection", 2}, {"Clear/Gloss/Mode", 0}});
  SetInt(TT_MEDIAPRESET, kVariant, "Output/Prn/Printer/ManufacturerID", 10);
  LogIn();
  DeviceSpecialProperties* const page = ShowPage(kVariant, wxSize(760, 900));
  CQorvik_SpecialPage_5_0& f = *page->GetForm();
  // White mode 2: only the opacity spin and the control strips are off; radius 0 turns off
  // the edge shape.
  EXPECT_TRUE(f.m_whitePassesSpin->IsEnabled());
  EXPECT_TRUE(f.m_whiteSpreadChokeSpin->IsEnabled());
  EXPECT_FALSE(f.m_whiteEdgeShapeChoice->IsEnabled());
  EXPECT_FALSE(f.m_whiteOpacitySpin->IsEnabled());
  EXPECT_DOUBLE_EQ(f.m_whiteOpacitySpin->GetMax(), 80);
  EXPECT_FALSE(f.m_whiteControlStrip1Check->IsEnabled());
  EXPECT_FALSE(f.m_whiteControlStrip2Check->IsEnabled());
  EXPECT_EQ(f.m_whiteDirectionChoice->GetStringSelection(), "Unidirectional") << "a stored 2: the printer's default";
  // Option 670: the gloss coverage alone; a maximum coverage other than 100.
  EXPECT_EQ(f.m_clearGlossPassesGrid->GetCols(), 1);
  EXPECT_FALSE(f.m_clearGlossPassesSpin->IsShown());
  EXPECT_TRUE(f.m_clearGlossCoverageSpin->IsShown());
  EXPECT_DOUBLE_EQ(f.m_clearMatteCoverageSpin->GetValue(), 100);
  EXPECT_EQ(f.m_clearTitleLabel->GetLabel(), TranslateKey("Varnish ink printing"));
  EXPECT_EQ(f.m_clearMatteModeLabel->GetLabel(), TranslateKey("Varnish ink mode") + ":");
}

TEST_F(SpecialLayers, InkLayerPageScreenshot) {
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  Store(kInkLayerPrinter, {{"White/Order", 0}, {"Clear/Gloss/Mode", 0}, {"Metallic/Mode", 3}});
  LogIn();
  DeviceSpecialProperties* const page = ShowPage(kInkLayerPrinter, wxSize(760, 1000));
  CQorvik_SpecialPage_5_0& f = *page->GetForm();
  EXPECT_FALSE(Summary(f).empty());
  // The layers section at the top of the view.
  m_scrolled->Scroll(0, f.m_layersTitleLabel->GetPosition().y / 10 - 60);
  uitest::PumpPaints(m_frame->Frame(), 2);
  EXPECT_FALSE(uitest::SaveCapture(m_frame->Frame(), "SpecialInkLayerPageScreenshot").empty());
}

TEST_F(SpecialLayers, PrintModeRowsSelectTheStoredModeAndWriteItOnlyWithASave) {
  namespace K = PrinterOptionsKey;
  // Stored under a name the printer lists with other blanks and case.
  SetText(TT_MEDIAPRESET, kPrintModeLayerPrinter, "Output/Prn/Specific/PrintQualityName", "whiteand  COLOR");
  LogIn();
  DeviceSpecialProperties* const page = ShowPage(kPrintModeLayerPrinter, wxSize(760, 700));
  CQorvik_SpecialPage_5_0& f = *page->GetForm();
  EXPECT_TRUE(f.m_printModePrintModeChoice->IsShown());
  EXPECT_TRUE(f.m_printModePrintModeChoice->IsEnabled());
  EXPECT_EQ(f.m_printModeResolutionChoice->GetStringSelection(), "720 x 720");
  ASSERT_EQ(f.m_printModePrintModeChoice->GetCount(), 3u);
  EXPECT_EQ(f.m_printModePrintModeChoice->GetStringSelection(), "White and color");
  EXPECT_FALSE(f.m_printModeSmoothingLevelChoice->IsShown()) << "no option 144";
  EXPECT_FALSE(f.m_printModeMediaTypeChoice->IsShown()) << "no option 693";
  // Showing the page changes nothing; the next save takes the shown mode into the preset.
  QorvikMediaSpecialSettingsAdapter preset(kPrintModeLayerPrinter);
  EXPECT_EQ(preset.GetServerIntValue("Output/Prn/Specific/PrintQuality"), 1001);
  EXPECT_FALSE(Pending(TT_MEDIAPRESET, kPrintModeLayerPrinter));
  EXPECT_TRUE(page->CanApply());
  EXPECT_EQ(preset.GetIntByKey("Output/Prn/Specific/PrintQuality", -1), 1003);
  EXPECT_EQ(preset.GetStringByKey("Output/Prn/Specific/PrintQualityName", ""), "White and color");
  EXPECT_EQ(preset.GetServerIntValue("Output/Prn/Specific/PrintQuality"), 1001) << "a change of the working copy";
  // The layer rows shown with the page are written with the same save, into the working copy.
  std::vector<int> ids, modes;
  preset.GetIntArray(TT_MEDIAPRESET, kPrintModeLayerPrinter, "Output/Prn/Specific/Layer/IDs", ids);
  preset.GetIntArray(TT_MEDIAPRESET, kPrintModeLayerPrinter, "Output/Prn/Specific/Layer/PrintModeIDs", modes);
  EXPECT_EQ(ids, (std::vector<int>{2, 1}));
  EXPECT_EQ(modes, (std::vector<int>{1002, 1001}));
  EXPECT_EQ(preset.GetStringByKey("Output/Prn/Specific/Layer/MasterID", ""), "_X_7.2e+02_Y_7.2e+02_P_1001_L_2_L_1_V_2_V_1");
  for (const char* key : {"Output/Prn/Specific/Layer/IDs", "Output/Prn/Specific/Layer/PrintModeIDs",
                          "Output/Prn/Specific/Layer/MasterID"})
    EXPECT_EQ(ServerKey(Server(), TT_MEDIAPRESET, kPrintModeLayerPrinter, key), "ERR no such key") << key;
}

TEST_F(SpecialLayers, UnequalResolutionListsDisableThePrintModeChoice) {
  namespace K = PrinterOptionsKey;
  SetNumbers<double>(TT_PRINTEROPTIONS, kPrintModeLayerPrinter, K::kResolutionY, {720, 1440});
  LogIn();
  DeviceSpecialProperties* const page = ShowPage(kPrintModeLayerPrinter);
  CQorvik_SpecialPage_5_0& f = *page->GetForm();
  EXPECT_TRUE(f.m_printModePrintModeChoice->IsShown());
  EXPECT_FALSE(f.m_printModePrintModeChoice->IsEnabled());
  EXPECT_FALSE(f.m_printModePrintModeLabel->IsEnabled());
  EXPECT_EQ(f.m_printModePrintModeChoice->GetCount(), 0u);
  EXPECT_EQ(QorvikMediaSpecialSettingsAdapter(kPrintModeLayerPrinter).GetServerIntValue("Output/Prn/Specific/PrintQuality"),
            1001)
      << "nothing written";
}

TEST_F(SpecialLayers, PrintModeLayerPageScreenshot) {
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  LogIn();
  DeviceSpecialProperties* const page = ShowPage(kPrintModeLayerPrinter, wxSize(760, 900));
  CQorvik_SpecialPage_5_0& f = *page->GetForm();
  // The layering control holds one row per layer: white, then colour.
  const LayeringCtrl* control = nullptr;
  for (wxWindow* child : f.GetChildren())
    if (const auto* layering = dynamic_cast<const LayeringCtrl*>(child)) control = layering;
  ASSERT_NE(control, nullptr);
  EXPECT_TRUE(control->IsShown());
  // White under CMYK: the white print mode for the first, the colour one for the second.
  EXPECT_EQ(control->GetChildren().size(), 4u) << "a label and a choice per layer";
  EXPECT_EQ(f.m_layersSummaryLabel->GetLabel(), "") << "the rows stand for the text";
  m_scrolled->Scroll(0, f.m_layersTitleLabel->GetPosition().y / 10 - 30);
  uitest::PumpPaints(m_frame->Frame(), 2);
  EXPECT_FALSE(uitest::SaveCapture(m_frame->Frame(), "SpecialPrintModeLayerPageScreenshot").empty());
}

}  // namespace
}  // namespace special_test
