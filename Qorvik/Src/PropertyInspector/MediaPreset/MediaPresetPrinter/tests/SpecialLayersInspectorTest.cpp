// The print-layer rows of a media preset's Device Settings page in the media-preset inspector:
// showing the page leaves the server's ticket as it is, and a rebuild of the rows after a print
// mode change is the inspector's to save or cancel. Judged by the server's ticket.
#include <string>
#include <vector>

#include <wx/choice.h>
#include <wx/sizer.h>

#include "Adapter/PropertyAdapter.h"
#include "DeliveredEnglish.h"
#include "Dialogs/InfoPopup.h"
#include "MediaPresetPrinter/SpecialPageForm.h"
#include "MediaPropertyPages/MediaPresetsPropertyManager.h"
#include "PropertiesBase/PropertyManager.h"
#include "ServerControl.h"
#include "DeviceSettingsInspector.h"

namespace special_test {
namespace {

// Presets on the print-mode layer printer: their layer keys stored under the page's own
// configuration, and under another resolution.
constexpr int kStoredPreset = 222;
constexpr int kOtherResolutionPreset = 223;
const char* const kLayerKeys[] = {"Output/Prn/Specific/Layer/IDs", "Output/Prn/Specific/Layer/PrintModeIDs",
                                  "Output/Prn/Specific/Layer/MasterID"};

class SpecialLayersInTheInspector : public DeviceSettingsInspector {
 protected:
  void SetUp() override {
    DeviceSettingsInspector::SetUp();
    AddLayerPreset(kStoredPreset, "_X_7.2e+02_Y_7.2e+02_P_1001_L_2_L_1_V_2_V_1");
    AddLayerPreset(kOtherResolutionPreset, "_X_6e+02_Y_6e+02_P_1001_L_2_L_1_V_2_V_1");
  }
  // A preset of the print-mode layer printer holding layer modes 13 and 14 under the MasterID.
  void AddLayerPreset(int preset, const std::string& master) {
    namespace K = PrinterOptionsKey;
    SetText(TT_MEDIAPRESET, preset, "MediaPreset/Name", "Layers " + std::to_string(preset));
    SetInt(TT_MEDIAPRESET, preset, "MediaPreset/ConnectedPrinter/ID", kPrintModeLayerPrinter);
    SetDouble(TT_MEDIAPRESET, preset, "Output/Prn/Printer/ResolutionX", 720);
    SetDouble(TT_MEDIAPRESET, preset, "Output/Prn/Printer/ResolutionY", 720);
    SetInt(TT_MEDIAPRESET, preset, "Output/Prn/Specific/PrintQuality", 1001);
    SetTexts(TT_MEDIAPRESET, preset, K::kMetaLayerNames, {"CMYK", "W", "WCMYK"});
    SetNumbers<int>(TT_MEDIAPRESET, preset, kLayerKeys[0], {2, 1});
    SetNumbers<int>(TT_MEDIAPRESET, preset, kLayerKeys[1], {13, 14});
    SetText(TT_MEDIAPRESET, preset, kLayerKeys[2], master);
  }

  // The three layer keys as the server answers `get` for them.
  std::vector<std::string> ServerLayerKeys(int preset) {
    std::vector<std::string> keys;
    for (const char* key : kLayerKeys) keys.push_back(ServerKey(Server(), TT_MEDIAPRESET, preset, key));
    return keys;
  }

};

TEST_F(SpecialLayersInTheInspector, ShowingTheDeviceSettingsLeavesTheServersTicketAsItIs) {
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  const struct {
    const char* what;
    int preset;
  } cases[] = {{"no layer keys", kPrintModeLayerPrinter},
               {"keys of this configuration", kStoredPreset},
               {"keys of another resolution", kOtherResolutionPreset}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (!m_Model) StartModel();
    const auto before = Server().keys(TT_MEDIAPRESET, c.preset);
    DeviceSpecialProperties* const page = OpenDeviceSettings(c.preset);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->GetForm()->m_printModePrintModeChoice->IsShown());
    EXPECT_TRUE(Server().keys(TT_MEDIAPRESET, c.preset) == before);
    EXPECT_FALSE(m_manager->IsModified());
  }
  uitest::PumpPaints(m_frame->Frame(), 2);
  EXPECT_FALSE(uitest::SaveCapture(m_frame->Frame(), "SpecialLayersInTheInspector").empty());
}

// A print mode change rebuilds the rows for the new mode (their MasterID no longer matches the
// stored modes 13 and 14): Cancel leaves the stored keys, Save stores the rebuilt ones.
TEST_F(SpecialLayersInTheInspector, ARebuildAfterAPrintModeChangeIsTheInspectorsToSaveOrCancel) {
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  const struct {
    const char* button;
    int id;
    std::vector<std::string> stored;
  } cases[] = {
      {"Cancel",
       kPropertyManagerCancelId,
       {"array 2 | double 2 | double 1", "array 2 | double 13 | double 14",
        "string _X_7.2e+02_Y_7.2e+02_P_1001_L_2_L_1_V_2_V_1"}},
      // A list of one element is held as that element.
      {"Save",
       kPropertyManagerSaveId,
       {"double 2", "double 1002", "string _X_7.2e+02_Y_7.2e+02_P_1002_L_2_V_2"}},
  };
  std::vector<std::string> asked;
  const uitest::ModalAnswer answer([&](wxDialog& dialog) {
    auto* const popup = dynamic_cast<CInfoPopup*>(&dialog);
    asked.push_back(dialog.GetTitle().utf8_string() + "/" + (popup ? popup->GetMessage()->GetLabel().utf8_string() : ""));
    return static_cast<int>(wxID_CANCEL);
  });
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    DeviceSpecialProperties* const page = OpenDeviceSettings(kStoredPreset);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(uitest::PickChoice(page->GetForm()->m_printModePrintModeChoice, "White"));
    uitest::Pump();
    std::vector<int> modes;
    BasePropertyAdapter().GetIntArray(TT_MEDIAPRESET, kStoredPreset, kLayerKeys[1], modes);
    EXPECT_EQ(modes, std::vector<int>{1002}) << "the rebuilt rows' modes are pending";
    EXPECT_EQ(ServerKey(Server(), TT_MEDIAPRESET, kStoredPreset, kLayerKeys[1]), "array 2 | double 13 | double 14");
    Press(c.id);
    EXPECT_FALSE(m_manager->IsModified());
    EXPECT_EQ(ServerLayerKeys(kStoredPreset), c.stored);
  }
  EXPECT_EQ(asked, std::vector<std::string>{});
}

}  // namespace
}  // namespace special_test
