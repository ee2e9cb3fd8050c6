#pragma once
// Two printers for the ink-layer, hardware and media-correction tests: a rich one (options 15,
// 95, 96, 134 and 687, heaters of types [1, 3] with default temperatures, cutter limits) and a
// plain one (option 96 only, heaters of types [1, 4], no defaults). Preset 4 and its twin 6 (with
// a linearisation that has heater temperatures) are on the rich printer, preset 5 on the plain.
#include <string>
#include <vector>

#include "Adapter/QorvikMediaPrinterOptionsAdapter.h"
#include "Adapter/PrinterOptionsKeys.h"
#include "Adapter/TicketTypes.h"
#include "MediaFixture.h"

namespace media_hardware_test {

namespace K = PrinterOptionsKey;

constexpr int kPreset = 4;
constexpr int kPlainPreset = 5;
constexpr int kLinPreset = 6;
constexpr int kDevice = 7;
constexpr int kPlainDevice = 9;
constexpr int kSpecial = 40;
constexpr int kPlainSpecial = 41;
constexpr int kGroup = 3;
constexpr int kLinearisation = 21;
constexpr int kOpacityDefault = 35;

class MediaHardware : public MediaFixture {
 protected:
  void SetUp() override {
    SetInt(TT_MEDIAPRESET, kPreset, "MediaPreset/ConnectedPrinter/ID", kDevice);
    SetInt(TT_MEDIAPRESET, kPlainPreset, "MediaPreset/ConnectedPrinter/ID", kPlainDevice);
    SetInt(TT_OUTPUTDEVICE, kDevice, "Output/Prn/SpecialSettings/ID", kSpecial);
    SetInt(TT_OUTPUTDEVICE, kPlainDevice, "Output/Prn/SpecialSettings/ID", kPlainSpecial);

    SetNumbers<int>(TT_PRINTEROPTIONS, kSpecial, K::kOptionId, {15, 95, 96, 134, 687});
    SetTexts(TT_PRINTEROPTIONS, kSpecial, K::kOptionName,
             {"No margin", "White reset", "Opacity Simulation", "Shrinkage", "White layer"});
    SetNumbers<int>(TT_PRINTEROPTIONS, kSpecial, K::kOptionCount, {0, 0, 0, 0, 0});
    SetNumbers<int>(TT_PRINTEROPTIONS, kSpecial, K::kOptionDefault, {0, 0, kOpacityDefault, 0, 1});
    SetNumbers<int>(TT_PRINTEROPTIONS, kSpecial, "Output/Prn/Info/Heater/Type", {1, 3});
    SetTexts(TT_PRINTEROPTIONS, kSpecial, "Output/Prn/Info/Heater/Name", {"Pre", "Post"});
    SetNumbers<double>(TT_PRINTEROPTIONS, kSpecial, "Output/Prn/Info/Heater/CelsiusDefault", {40, 45.5});
    SetNumbers<double>(TT_PRINTEROPTIONS, kSpecial, "Output/Prn/Info/Heater/CelsiusMax", {60, 65});
    SetInt(TT_PRINTEROPTIONS, kSpecial, "Output/Prn/Info/CutterParameters/ForceMax", 400);
    SetDouble(TT_PRINTEROPTIONS, kSpecial, "Output/Prn/Info/CutterParameters/OffsetMin", 0.25);
    SetInt(TT_PRINTEROPTIONS, kSpecial, "Output/Prn/Info/Pagespacing/Pagespace", 12);

    SetNumbers<int>(TT_PRINTEROPTIONS, kPlainSpecial, K::kOptionId, {96});
    SetTexts(TT_PRINTEROPTIONS, kPlainSpecial, K::kOptionName, {"Strip"});
    SetNumbers<int>(TT_PRINTEROPTIONS, kPlainSpecial, K::kOptionDefault, {7});
    SetNumbers<int>(TT_PRINTEROPTIONS, kPlainSpecial, "Output/Prn/Info/Heater/Type", {1, 4});

    SetInt(TT_MEDIAPRESET, kLinPreset, "MediaPreset/ConnectedPrinter/ID", kDevice);
    SetInt(TT_MEDIAPRESET, kLinPreset, "MediaPreset/Model/GroupID", kGroup);
    SetText(TT_MEDIAPRESET, kLinPreset, "Output/Prn/Linearization/BPLPath", "/lin/heat.bpl");
    SetNumbers<int>(TT_PAPERPROFILES, kGroup, "Paper/Profiles/Id", {kLinearisation});
    SetText(TT_LINEARIZATION, kLinearisation, "Output/Prn/Linearization/BPLPath", "/lin/heat.bpl");
    SetNumbers<double>(TT_LINEARIZATION, kLinearisation, "Output/Prn/Specific/Heaters/Celsius", {50, 52.5});
  }

  // The driver's list keeps its local copy of the server's tickets across log-offs.
  void TearDown() override {
    MediaFixture::TearDown();
    GetTicketUpdateList()->Reset();
  }

  static QorvikMediaSpecialSettingsAdapter Preset(int id = kPreset) { return QorvikMediaSpecialSettingsAdapter(id); }
  bool OnServer(int id, const std::string& key) { return Server().key(TT_MEDIAPRESET, id, key).has_value(); }
  std::vector<double> Stored(int id, const std::string& key) { return ServerNumbers(TT_MEDIAPRESET, id, key); }
  // Accepted changes go into the driver's copy of the server's tickets; read from there.
  void Accept() {
    BasePropertyAdapter adapter;
    ASSERT_EQ(adapter.AcceptChanges(), 0);
    ASSERT_FALSE(adapter.HasAnyChanges());
  }
  static std::vector<double> Read(int id, const char* key) {
    std::vector<double> out;
    BasePropertyAdapter().GetDoubleArray(TT_MEDIAPRESET, id, key, out);
    return out;
  }
};

}  // namespace media_hardware_test
