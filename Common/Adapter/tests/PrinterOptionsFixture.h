/*
 * Seeds the simulated server's tickets before a session exists, so a test first adds its own
 * seeds, then calls LogIn, and only then builds an adapter. Lookups follow a chain of ids: the
 * media preset names a device, the device names a special-settings ticket, and that ticket holds
 * lists whose entries belong together by index. Four presets give four outcomes of that chain: a
 * full ticket, no ticket, a full ticket plus a linearisation, and a sparse ticket. The log capture
 * stands apart from the tickets and keeps its state in statics, so one capture at a time can be in
 * use.
 */
#pragma once
// The special-settings tests' server: a media preset on a device whose printer has a hand-built
// special-settings ticket (options, print modes, resolutions, media types, a custom GUI), a
// second printer with a sparse ticket, a linearisation and a port-status ticket.
#include <Quillet/Quillet.h>

#include <mutex>
#include <string>
#include <vector>

#include "Adapter/QorvikMediaPrinterOptionsAdapter.h"
#include "Adapter/PrinterOptionsKeys.h"
#include "Adapter/TicketTypes.h"
#include "MediaFixture.h"

namespace special_settings_test {

using Strings = std::vector<std::string>;
namespace K = PrinterOptionsKey;

// The chains are 4 to 7 to 40, 6 to 7 to 40, 8 to 11 to 41, and 5 to 9, where it ends. Presets 4
// and 6 share a device, so a change to ticket 40 shows through both.
constexpr int kPreset = 4;
constexpr int kBarePreset = 5;  // its device names no special-settings ticket
constexpr int kDevice = 7;
constexpr int kBareDevice = 9;
constexpr int kSpecial = 40;
constexpr int kLinPreset = 6;    // same device, with a linearisation
constexpr int kSparsePreset = 8;  // on a printer with a sparse ticket
constexpr int kSparseDevice = 11;
constexpr int kSparse = 41;
// The group is the id of the paper-profile ticket that lists linearisation 21, which is how preset
// 6 and the linearisation are tied together.
constexpr int kGroup = 3;
constexpr int kLinearisation = 21;
constexpr const char* kModeKey = "Output/Prn/Specific/Mode";

// Log lines at error level, gathered while a test runs.
class LogCapture {
 public:
  // The callback captures nothing and reaches its storage through static functions. The lines
  // outlive the object, so they are emptied before init installs the callback; otherwise a text
  // logged in an earlier capture could satisfy Has.
  LogCapture() {
    Quillet::InitParams params;
    params.log = [](int, const char* text) {
      std::lock_guard<std::mutex> lock(Mutex());
      Lines().push_back(text);
    };
    params.isEnabled = [](int) { return true; };
    // Maps each level to its own number, so the logger's levels arrive unchanged.
    for (int i = 0; i < Quillet::kLevelCount; ++i) params.levelMap[i] = i;
    Lines().clear();
    Quillet::ILogger::getInstance()->init(params);
  }
  // Detaches the callback at the end of the scope, so later log output no longer lands in the
  // shared list.
  ~LogCapture() { Quillet::ILogger::getInstance()->unbind(); }
  // Matches a part of a line, so callers needn't know any prefix the logger adds. It takes the
  // same lock as the callback, because a line may be logged from another thread during the search.
  bool Has(const std::string& part) {
    std::lock_guard<std::mutex> lock(Mutex());
    for (const auto& line : Lines())
      if (line.find(part) != std::string::npos) return true;
    return false;
  }

 private:
  // A function-local static is built on first use and its construction is thread-safe, so the
  // callback can lock it at any time.
  static std::mutex& Mutex() {
    static std::mutex m;
    return m;
  }
  static Strings& Lines() {
    static Strings lines;
    return lines;
  }
};

class PrinterOptions : public MediaFixture {
 protected:
  void SetUp() override {
    SetInt(TT_MEDIAPRESET, kPreset, "MediaPreset/ConnectedPrinter/ID", kDevice);
    // This 3 is the server's value that a pending edit must not hide from GetServerIntValue.
    SetInt(TT_MEDIAPRESET, kPreset, "Output/Prn/Specific/PrintQuality", 3);
    SetInt(TT_MEDIAPRESET, kBarePreset, "MediaPreset/ConnectedPrinter/ID", kBareDevice);
    SetInt(TT_OUTPUTDEVICE, kDevice, "Output/Prn/SpecialSettings/ID", kSpecial);
    SetText(TT_OUTPUTDEVICE, kDevice, "Output/Prn/Info/Manufacturer/PrnName", "Hall printer");
    SetInt(TT_OUTPUTDEVICE, kDevice, "Port/Type", 1);
    SetText(TT_OUTPUTDEVICE, kDevice, "Port/Name", "PRN-A");
    SetText(TT_OUTPUTDEVICE, kBareDevice, "Output/Prn/Info/Manufacturer/PrnName", "Bare");
    // The device has no Port/StatusTicketID, so its port status is looked up at device id + 100,
    // here 107. Seeding another id would leave the status unread.
    SetInt(TT_PORT, kDevice + 100, "Port/Status/RequestResult", 1);
    SetTexts(TT_PORT, kDevice + 100, "Port/Status/Lines", {"ready", "ink low"});
    SeedSpecialTicket();
    SeedCustomGui();
    SeedSparse();
    SeedLinearisation();
  }
  // Builds a fresh adapter on each call, so call it after LogIn.
  QorvikMediaSpecialSettingsAdapter Preset() { return QorvikMediaSpecialSettingsAdapter(kPreset); }

  // Options, print modes, resolutions and media types are each a group of parallel lists: entry i
  // of one list belongs to entry i of its neighbours. Adding an entry means extending the whole
  // group, except where a short list is wanted.
  void SeedSpecialTicket() {
    SetInt(TT_PRINTEROPTIONS, kSpecial, K::kModelId, 3602);
    SetInt(TT_PRINTEROPTIONS, kSpecial, K::kManufacturerId, 19);
    SetNumbers<int>(TT_PRINTEROPTIONS, kSpecial, K::kOptionId, {15, 86, 91, 674});
    SetTexts(TT_PRINTEROPTIONS, kSpecial, K::kOptionName, {"Dry time", "Cutting", "Print direction", "Passmask"});
    // The counts cut the flat lists below into slices: option 15 owns entries 0 to 2, 86 none, 91
    // entries 3 and 4, and 674 none. Their sum, 5, is the length of those lists.
    SetNumbers<int>(TT_PRINTEROPTIONS, kSpecial, K::kOptionCount, {3, 0, 2, 0});
    SetNumbers<int>(TT_PRINTEROPTIONS, kSpecial, K::kOptionDefault, {0, 1, 4});  // short: none for 674
    SetNumbers<int>(TT_PRINTEROPTIONS, kSpecial, K::kOptionValue1, {1, 2, 3, 10, 20});
    SetNumbers<int>(TT_PRINTEROPTIONS, kSpecial, K::kOptionValue2, {25, 25, 0, 0, 0});
    SetNumbers<int>(TT_PRINTEROPTIONS, kSpecial, K::kOptionFactor, {10, 0, 4, 0, 0});
    SetNumbers<int>(TT_PRINTEROPTIONS, kSpecial, K::kOptionStep, {0, 5, 0, 0, 0});
    SetTexts(TT_PRINTEROPTIONS, kSpecial, K::kOptionSupName, {"short", "medium", "long", "uni", "bi"});
    SetNumbers<int>(TT_PRINTEROPTIONS, kSpecial, K::kQualityValue, {10, 20, 30});
    SetTexts(TT_PRINTEROPTIONS, kSpecial, K::kQualityName, {"Draft", "Normal", "Fine"});
    SetNumbers<int>(TT_PRINTEROPTIONS, kSpecial, K::kQualitySmoothingLevels, {0, 2, 3});
    // X and Y pair up by index, giving three resolutions. The default of 1440 x 1440 is the third
    // pair.
    SetNumbers<double>(TT_PRINTEROPTIONS, kSpecial, K::kResolutionX, {360, 720, 1440});
    SetNumbers<double>(TT_PRINTEROPTIONS, kSpecial, K::kResolutionY, {360, 720, 1440});
    SetDouble(TT_PRINTEROPTIONS, kSpecial, K::kDefaultResolutionX, 1440);
    SetDouble(TT_PRINTEROPTIONS, kSpecial, K::kDefaultResolutionY, 1440);
    // Chunks of two: 720 x 720 is not offered.
    SetNumbers<int>(TT_PRINTEROPTIONS, kSpecial, K::kQualityIndex, {0, 1, -1, 0, 1, 2});
    SetNumbers<int>(TT_PRINTEROPTIONS, kSpecial, K::kColorValue, {3, 5});
    SetNumbers<int>(TT_PRINTEROPTIONS, kSpecial, K::kMediaTypeId, {1, 2});
    SetTexts(TT_PRINTEROPTIONS, kSpecial, K::kMediaTypeName, {"Vinyl", "Paper"});
    SetTexts(TT_PRINTEROPTIONS, kSpecial, K::kMediaTypeUniqueId, {"U-V", "U-P"});
    // The two keys end differently, one in Mediatype0 and one in a bare 2, so both spellings of
    // the key are present.
    SetNumbers<int>(TT_PRINTEROPTIONS, kSpecial, "Output/Prn/Info/Media/Spec/TypeID2/Mediatype0", {20});
    SetNumbers<int>(TT_PRINTEROPTIONS, kSpecial, "Output/Prn/Info/Media/Spec/TypeID2/2", {30});
  }

  // Six entries share the parallel lists. The first three have a control type, an id and a label;
  // the last three have type 0 and empty ids, and carry the quality and constraint keys instead.
  void SeedCustomGui() {
    const std::string constraints = K::kMetaConstraints;
    SetNumbers<int>(TT_PRINTEROPTIONS, kSpecial, K::kGuiType, {CG_GUI_CHOICE, CG_GUI_CHECKBOX, CG_GUI_LABEL, 0, 0, 0});
    // The counts add up to 8, the length of the value list, so the checkbox's 0 takes no value.
    // Control g-mode gets 1, 2 and 3, g-dup gets dup, the quality entry gets 20, Heads/Pairs gets
    // x and y, and Solo gets z.
    SetNumbers<int>(TT_PRINTEROPTIONS, kSpecial, K::kGuiCount, {3, 0, 1, 1, 2, 1});
    SetTexts(TT_PRINTEROPTIONS, kSpecial, K::kGuiId, {"g-mode", "g-check", "g-dup", "", "", ""});
    SetTexts(TT_PRINTEROPTIONS, kSpecial, K::kGuiLabel, {"Mode", "Dry", "Again", "", "", ""});
    SetTexts(TT_PRINTEROPTIONS, kSpecial, K::kGuiDefault, {"1", "0", "", "", "", ""});
    // Entries 0 and 2 name the same ticket key, which gives a duplicate control for one setting.
    SetTexts(TT_PRINTEROPTIONS, kSpecial, K::kGuiTicketKey,
             {kModeKey, "Output/Prn/Specific/Check", kModeKey, K::kMetaQualityId, constraints + "Heads/Pairs",
              constraints + "Solo"});
    SetTexts(TT_PRINTEROPTIONS, kSpecial, K::kGuiSupId, {"a", "b", "c", "d", "e", "f", "g", "h"});
    // Two labels for eight values: entries from index 2 on have none.
    SetTexts(TT_PRINTEROPTIONS, kSpecial, K::kGuiSupLabel, {"One", "Two"});
    SetTexts(TT_PRINTEROPTIONS, kSpecial, K::kGuiSupValue, {"1", "2", "3", "dup", "20", "x", "y", "z"});
    SetTexts(TT_PRINTEROPTIONS, kSpecial, K::kConstraintGuid, {"g-mode"});
    SetTexts(TT_PRINTEROPTIONS, kSpecial, K::kConstraintRuleId, {"R1"});
    // Filter and rule keys are built by appending the control id or the rule id, so these suffixes
    // must match the ids in the two lists above.
    SetTexts(TT_PRINTEROPTIONS, kSpecial, std::string(K::kConstraintFilter) + "g-mode", {"1", "3"});
    SetTexts(TT_PRINTEROPTIONS, kSpecial, std::string(K::kConstraintRuleKey) + "R1", {kModeKey});
    SetNumbers<int>(TT_PRINTEROPTIONS, kSpecial, std::string(K::kConstraintRuleNum) + "R1", {2});
    SetNumbers<int>(TT_PRINTEROPTIONS, kSpecial, std::string(K::kConstraintRuleValue) + "R1", {1, 3});
  }

  // Leaves lists out or short on purpose: the options have counts but no values, defaults or names
  // for their choices, and no default resolution is given.
  void SeedSparse() {
    SetInt(TT_MEDIAPRESET, kSparsePreset, "MediaPreset/ConnectedPrinter/ID", kSparseDevice);
    SetInt(TT_OUTPUTDEVICE, kSparseDevice, "Output/Prn/SpecialSettings/ID", kSparse);
    SetInt(TT_PRINTEROPTIONS, kSparse, K::kModelId, 261);
    SetNumbers<int>(TT_PRINTEROPTIONS, kSparse, K::kOptionId, {15, 86, 91});
    SetTexts(TT_PRINTEROPTIONS, kSparse, K::kOptionName, {"Dry time", "Cutting", "Print direction"});
    SetNumbers<int>(TT_PRINTEROPTIONS, kSparse, K::kOptionCount, {3, 0, 2});
    SetNumbers<int>(TT_PRINTEROPTIONS, kSparse, K::kQualityValue, {7, 8});
    SetTexts(TT_PRINTEROPTIONS, kSparse, K::kQualityName, {"Fast", "Slow"});
    // One smoothing entry for two print modes, so mode 8 has none.
    SetNumbers<int>(TT_PRINTEROPTIONS, kSparse, K::kQualitySmoothingLevels, {1});
    SetNumbers<double>(TT_PRINTEROPTIONS, kSparse, K::kResolutionX, {300, 600});
    SetNumbers<double>(TT_PRINTEROPTIONS, kSparse, K::kResolutionY, {300, 600});
  }

  void SeedLinearisation() {
    SetInt(TT_MEDIAPRESET, kLinPreset, "MediaPreset/ConnectedPrinter/ID", kDevice);
    SetInt(TT_MEDIAPRESET, kLinPreset, "MediaPreset/Model/GroupID", kGroup);
    // This path and the linearisation's own differ only in case.
    SetText(TT_MEDIAPRESET, kLinPreset, "Output/Prn/Linearization/BPLPath", "/lin/a.bpl");
    SetNumbers<int>(TT_PAPERPROFILES, kGroup, "Paper/Profiles/Id", {kLinearisation});
    SetText(TT_LINEARIZATION, kLinearisation, "Output/Prn/Linearization/BPLPath", "/LIN/A.bpl");
    // Colour 5, quality 30 and media type 2 all occur in ticket 40's lists, so these values can be
    // matched to entries there.
    SetInt(TT_LINEARIZATION, kLinearisation, "Output/Prn/Printer/OutputColorMode", 5);
    SetInt(TT_LINEARIZATION, kLinearisation, "Output/Prn/Specific/PrintQuality", 30);
    // The fraction keeps this from equalling the ticket's 720 exactly.
    SetDouble(TT_LINEARIZATION, kLinearisation, "Output/Prn/Printer/ResolutionX", 720.4);
    SetDouble(TT_LINEARIZATION, kLinearisation, "Output/Prn/Printer/ResolutionY", 1440);
    SetInt(TT_LINEARIZATION, kLinearisation, "Output/Prn/Media/Spec/TypeID", 2);
    SetText(TT_LINEARIZATION, kLinearisation, "Output/Prn/Media/Spec/TypeName", "Paper");
    // Differs from the U-P that ticket 40 gives for Paper, so a result shows which ticket it came
    // from.
    SetText(TT_LINEARIZATION, kLinearisation, "Output/Prn/Media/Spec/TypeUniqueID", "EPL-P");
    SetText(TT_LINEARIZATION, kLinearisation, "Output/Prn/Specific/SmoothingLevelName", "Soft");
  }
};

}  // namespace special_settings_test
