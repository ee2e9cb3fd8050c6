// The print-mode rows against the preset's calibration: media types taken over or not, the
// colour-mode lock and the smoothing levels.
#include <mutex>
#include <string>
#include <vector>

#include <wx/choice.h>

#include "Adapter/QorvikMediaPrinterOptionsAdapter.h"
#include "CustomControl/ChoiceEllipsis.h"
#include "CustomControl/Labels.h"
#include "Event/Broadcaster.h"
#include "MediaPresetPrinter/SpecialPageForm.h"
#include "Quillet/Quillet.h"
#include "SpecialLayerPrinters.h"

namespace special_test {
namespace {

namespace K = PrinterOptionsKey;
// Id of the printer that SetUp adds to those of the base class. AddPreset connects presets 301 to
// 306 to it, so they all see the same two media types, single colour mode and two print modes.
constexpr int kCalibratedPrinter = 215;

// Every log line written while it lives.
class LogLines {
 public:
  // Installs its callbacks in the logger singleton, with each level mapped to itself and reported
  // as enabled, so that no level is held back here. Create it after LogIn and before the step
  // under test, or lines of the login are counted too.
  LogLines() {
    Quillet::InitParams params;
    params.log = [](int, const char* text) {
      std::lock_guard<std::mutex> lock(Mutex());
      Lines().push_back(text);
    };
    params.isEnabled = [](int) { return true; };
    for (int i = 0; i < Quillet::kLevelCount; ++i) params.levelMap[i] = i;
    // The list is static and outlives the object, so lines of an earlier instance have to go
    // before the callback starts adding new ones.
    Lines().clear();
    Quillet::ILogger::getInstance()->init(params);
  }
  // Pairs with the init in the constructor, so the singleton does not stay bound to this collector
  // after the test.
  ~LogLines() { Quillet::ILogger::getInstance()->unbind(); }
  // Counts lines, not occurrences: a line that holds the text twice still adds one. It takes the
  // same lock as the callback, because a line may be logged from another thread while the list is
  // read.
  int Count(const std::string& part) {
    std::lock_guard<std::mutex> lock(Mutex());
    int n = 0;
    for (const auto& line : Lines()) n += line.find(part) != std::string::npos ? 1 : 0;
    return n;
  }

 private:
  // A function-local static, because the log callback captures no object and can reach the lock
  // only through a static function.
  static std::mutex& Mutex() {
    static std::mutex m;
    return m;
  }
  static std::vector<std::string>& Lines() {
    static std::vector<std::string> lines;
    return lines;
  }
};

class SpecialPrintModes : public SpecialLayerPrinters {
 protected:
  void SetUp() override {
    SpecialLayerPrinters::SetUp();
    // Media types, colour modes and smoothing levels besides the three print modes.
    AddPrinter(kCalibratedPrinter, 500, 1,
               {{57, "Resolution", 0, {}}, {693, "Media type", 0, {}}, {144, "Smoothing", 0, {}}});
    const int id = kCalibratedPrinter;
    SetNumbers<int>(TT_PRINTEROPTIONS, id, K::kQualityValue, {1001, 1002});
    SetTexts(TT_PRINTEROPTIONS, id, K::kQualityName, {"Fast", "Fine"});
    // One count for each print mode, in the order of the names: Fast has 0 levels and Fine
    // declares 5. Only two level names follow, and the last test needs exactly that mismatch of 5
    // against 2.
    SetNumbers<int>(TT_PRINTEROPTIONS, id, K::kQualitySmoothingLevels, {0, 5});
    SetTexts(TT_PRINTEROPTIONS, id, K::kQualitySmoothingNames, {"1", "2"});
    SetNumbers<double>(TT_PRINTEROPTIONS, id, K::kResolutionX, {720});
    SetNumbers<double>(TT_PRINTEROPTIONS, id, K::kResolutionY, {720});
    SetNumbers<int>(TT_PRINTEROPTIONS, id, K::kQualityIndex, {0, 1});
    // Type 12 is Matt and is listed; type 99, which the calibration of preset 302 carries, must
    // stay out of this list.
    SetNumbers<int>(TT_PRINTEROPTIONS, id, K::kMediaTypeId, {11, 12});
    SetTexts(TT_PRINTEROPTIONS, id, K::kMediaTypeName, {"Gloss", "Matt"});
    SetInt(TT_PRINTEROPTIONS, id, K::kQualityUseColor, 1);
    // The only colour mode is 3, so a calibration with mode 5 counts as one the printer lacks.
    SetNumbers<int>(TT_PRINTEROPTIONS, id, K::kColorValue, {3});
  }

  // A preset on the calibrated printer, with a calibration of its own when `calibration` is set.
  void AddPreset(int preset, int calibration, int mediaTypeId, const std::string& mediaTypeName, int colorMode) {
    SetInt(TT_MEDIAPRESET, preset, "MediaPreset/ConnectedPrinter/ID", kCalibratedPrinter);
    // Zero means a preset that only has its printer, as 304 and 305 do; no group, path or
    // calibration ticket is written.
    if (calibration <= 0) return;
    // Gives each preset a media group of its own, for example 1201 for preset 301, so that the
    // group's profile list names just this calibration.
    const int group = 900 + preset;
    const std::string path = "lin/" + std::to_string(calibration) + ".bpl";
    SetInt(TT_MEDIAPRESET, preset, "MediaPreset/Model/GroupID", group);
    SetNumbers<int>(TT_PAPERPROFILES, group, "Paper/Profiles/Id", {calibration});
    SetText(TT_LINEARIZATION, calibration, "Output/Prn/Linearization/BPLPath", path);
    // The same path on preset and calibration is what ties them together: calibration 81 gives
    // lin/81.bpl on both. If one side changes, the calibration is no longer found.
    SetText(TT_MEDIAPRESET, preset, "Output/Prn/Linearization/BPLPath", path);
    SetInt(TT_LINEARIZATION, calibration, "Output/Prn/Media/Spec/TypeID", mediaTypeId);
    SetText(TT_LINEARIZATION, calibration, "Output/Prn/Media/Spec/TypeName", mediaTypeName);
    SetInt(TT_LINEARIZATION, calibration, "Output/Prn/Printer/OutputColorMode", colorMode);
    // Equal to the printer's single resolution, so that a test's outcome depends on the media type
    // or colour mode and not on the resolution.
    SetDouble(TT_LINEARIZATION, calibration, "Output/Prn/Printer/ResolutionX", 720);
    SetDouble(TT_LINEARIZATION, calibration, "Output/Prn/Printer/ResolutionY", 720);
  }

  // Announces the path key as changed without storing a new value, then pumps the event loop so
  // the page has reacted before the test reads. The page must already be shown.
  static void CalibrationChanged(int preset) {
    Broadcaster::GetInstance()->NotifyKeyChanged("Output/Prn/Linearization/BPLPath", TT_MEDIAPRESET, preset, 0, nullptr,
                                                 0);
    uitest::Pump();
  }
};

// Both presets take the same route, page first and then the notification; only the calibration's
// media type differs. Type 12 is in the printer's list and is stored with its name, while 99 is
// not and leaves both keys unset.
TEST_F(SpecialPrintModes, ACalibrationsMediaTypeIsTakenOnlyWhenThePrinterListsIt) {
  AddPreset(301, 81, 12, "Matt", 3);
  AddPreset(302, 82, 99, "Canvas", 3);
  LogIn();
  {
    DeviceSpecialProperties* const page = ShowPage(301);
    CalibrationChanged(301);
    QorvikMediaSpecialSettingsAdapter preset(301);
    EXPECT_EQ(preset.GetServerIntValue("Output/Prn/Media/Spec/TypeID"), 12) << "an unset media type goes to the server";
    EXPECT_EQ(preset.GetStringByKey("Output/Prn/Media/Spec/TypeName", ""), "Matt");
    EXPECT_EQ(page->GetForm()->m_printModeMediaTypeChoice->GetStringSelection(), "Matt");
  }
  DeviceSpecialProperties* const page = ShowPage(302);
  CalibrationChanged(302);
  QorvikMediaSpecialSettingsAdapter preset(302);
  // The default of -1 comes back only if nothing was stored, so it tells an unset key from a real
  // type id.
  EXPECT_EQ(preset.GetIntByKey("Output/Prn/Media/Spec/TypeID", -1), -1) << "a media type the printer lacks";
  EXPECT_EQ(preset.GetStringByKey("Output/Prn/Media/Spec/TypeName", "(none)"), "(none)");
  // The choice still falls back to the first listed type, so what it shows is not proof of a
  // stored value.
  EXPECT_EQ(page->GetForm()->m_printModeMediaTypeChoice->GetStringSelection(), "Gloss");
}

// A preset with a print mode that has smoothing levels but without a smoothing level of its
// own: the page shows one and writes nothing; a save writes it, unless the user chose another.
TEST_F(SpecialPrintModes, AShownSmoothingLevelIsWrittenOnlyWithASave) {
  AddPreset(306, 86, 11, "Gloss", 3);
  // Fine has to be stored, because the first mode, Fast, has no smoothing levels and would leave
  // nothing to show.
  SetText(TT_MEDIAPRESET, 306, "Output/Prn/Specific/PrintQualityName", "Fine");
  SetText(TT_LINEARIZATION, 86, "Output/Prn/Specific/SmoothingLevelName", "2");
  SetInt(TT_LINEARIZATION, 86, "Output/Prn/Specific/SmoothingLevel", 2);
  LogIn();
  for (const bool userPicks : {false, true}) {
    SCOPED_TRACE(userPicks ? "the user picks a level first" : "the shown level");
    DeviceSpecialProperties* const page = ShowPage(306);
    CQorvik_SpecialPage_5_0& f = *page->GetForm();
    EXPECT_EQ(f.m_printModePrintModeChoice->GetStringSelection(), "Fine");
    ASSERT_TRUE(f.m_printModeSmoothingLevelChoice->IsShown());
    EXPECT_FALSE(Pending(TT_MEDIAPRESET, 306)) << "showing the page changed the preset";
    QorvikMediaSpecialSettingsAdapter preset(306);
    const wxString shown = f.m_printModeSmoothingLevelChoice->GetStringSelection();
    EXPECT_EQ(shown, "2") << "the calibration's level";
    if (userPicks) {
      // Writes through the adapter and leaves the choice alone, so the choice still shows 2 while
      // the preset holds 1.
      preset.SetSmoothingLevel(1);
      preset.SetSmoothingLevelName("1");
    }
    // The check before a save also stores the shown level if the preset has none: the first round
    // ends with 2, the second keeps the user's 1.
    EXPECT_TRUE(page->CanApply());
    EXPECT_EQ(preset.GetStringByKey("Output/Prn/Specific/SmoothingLevelName", "(none)"), userPicks ? "1" : shown);
    // Returns the preset to no level of its own; otherwise the second round would start with a
    // pending change and fail its first check.
    BasePropertyAdapter().DiscardAllChanges();
  }
}

TEST_F(SpecialPrintModes, AColourModeThePrinterLacksLocksTheFourChoices) {
  // Media type 11 is listed, so colour mode 5 is the only thing here that the printer lacks.
  AddPreset(303, 83, 11, "Gloss", 5);
  AddPreset(304, 0, 0, "", 0);
  LogIn();
  struct Case {
    int preset;
    bool locked;
  } const cases[] = {{303, true}, {304, false}};
  for (const Case& c : cases) {
    DeviceSpecialProperties* const page = ShowPage(c.preset);
    CQorvik_SpecialPage_5_0& f = *page->GetForm();
    for (wxWindow* choice : std::vector<wxWindow*>{f.m_printModeMediaTypeChoice, f.m_printModeResolutionChoice,
                                                   f.m_printModePrintModeChoice})
      EXPECT_EQ(choice->IsEnabled(), !c.locked) << c.preset << " " << choice->GetId();
    // Checked apart from the loop because it is disabled in both cases: without a stored mode the
    // page selects Fast, which has 0 levels.
    EXPECT_FALSE(f.m_printModeSmoothingLevelChoice->IsEnabled()) << "the first print mode has no smoothing levels";
    EXPECT_GT(f.m_printModePrintModeChoice->GetCount(), 0u) << "filled before the lock";
  }
}

TEST_F(SpecialPrintModes, MoreSmoothingLevelsThanNamesLogOnceAndShowTheNames) {
  AddPreset(305, 0, 0, "", 0);
  SetText(TT_MEDIAPRESET, 305, "Output/Prn/Specific/PrintQualityName", "Fine");
  LogIn();
  // Placed between login and page, so the count of 1 covers just what showing the page logs.
  LogLines log;
  DeviceSpecialProperties* const page = ShowPage(305);
  CQorvik_SpecialPage_5_0& f = *page->GetForm();
  EXPECT_EQ(log.Count("Smoothing Level count(5) is greater that the Smoothing Level Dictionary size(2)"), 1);
  // The shorter list wins: 5 declared levels with 2 names give 2 entries, and the row stays
  // usable.
  ASSERT_EQ(f.m_printModeSmoothingLevelChoice->GetCount(), 2u);
  EXPECT_EQ(f.m_printModeSmoothingLevelChoice->GetString(1), "2");
  EXPECT_TRUE(f.m_printModeSmoothingLevelChoice->IsEnabled());
  EXPECT_EQ(f.m_printModePrintModeChoice->GetStringSelection(), "Fine");
}

}  // namespace
}  // namespace special_test
