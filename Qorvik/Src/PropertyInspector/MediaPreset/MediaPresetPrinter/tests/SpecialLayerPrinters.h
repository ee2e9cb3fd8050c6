/*
 * Seeds three test printers, ids 211 to 213, through a fixture that test classes derive from.
 * SetUp runs before each test body: first the base set-up, then one Add method per printer. Each
 * Add method calls AddPrinter, and two of them go on to write further keys into the
 * printer-options ticket and the media preset under the same id. Several of those keys hold
 * parallel arrays, so entry i of one belongs to the same heater or print mode as entry i of the
 * next.
 */
#pragma once
// Printers of the layer tests on the seeded server, each with a device, a printer-options
// ticket and a media preset of the same id: one with every ink section and the printing-layer
// summary, and one whose print modes name the layers they print.
#include "Adapter/PrinterOptionsKeys.h"
#include "SpecialPrinters.h"

namespace special_test {

// These ids must stay distinct from each other and from presets that a test adds itself, such as
// 214 in the heater tests.
constexpr int kInkLayerPrinter = 211;
constexpr int kPrintModeLayerPrinter = 212;
constexpr int kHeaterPrinter = 213;

class SpecialLayerPrinters : public SpecialPrinters {
 protected:
  // A derived fixture with its own SetUp must call this one, or its tests find none of the three
  // printers.
  void SetUp() override {
    SpecialPrinters::SetUp();
    AddInkLayerPrinter();
    AddPrintModeLayerPrinter();
    AddHeaterPrinter();
  }

  // Shared by the five print direction options, which all carry the number 2, the entry "Printer
  // default".
  static std::vector<OptionEntry> Directions() {
    return {{"Bidirectional", 0}, {"Unidirectional", 1}, {"Printer default", 2}};
  }

  // The number beside a choice is its value and not its position: "CMYK off" is the second entry
  // but has the value 2, and "White off" is the third with 3. Options with an empty list, such as
  // the passes, carry a bare number.
  void AddInkLayerPrinter() {
    AddPrinter(kInkLayerPrinter, 500, 1,
               {{600, "CMYK mode", 0, {{"CMYK on", 0}, {"CMYK off", 2}}},
                {601, "CMYK print direction", 2, Directions()},
                {676, "Same layer", 1, {}},
                {681, "Post cure", 0, {}},
                {602, "Print mode", 0, {{"White on", 0}, {"White spot", 1}, {"White off", 3}}},
                {603, "Printing Order", 0, {{"Color on white", 0}, {"White on color", 1}, {"Color on white twice", 2}}},
                {656, "White passes", 0, {}},
                {604, "White double heads", 0, {{"One head", 0}, {"Two heads", 1}}},
                {605, "White printing order", 0, {{"White first", 0}, {"White last", 1}, {"White mixed", 2}}},
                {606, "Print white opacity", 3, {{"Opacity on", 0}, {"Opacity off", 3}}},
                {607, "White print direction", 2, Directions()},
                {687, "White separate", 0, {}},
                {608, "Clear matte mode", 0, {{"Matte on", 0}, {"Matte off", 3}}},
                {609, "Clear gloss mode", 4, {{"Gloss on", 0}, {"Gloss off", 3}}},
                {610, "Clear emboss mode", 3, {{"Emboss on", 0}, {"Emboss off", 3}}},
                {611, "Clear double heads", 0, {{"One head", 0}, {"Two heads", 1}}},
                {614, "Clear print direction", 2, Directions()},
                {688, "Clear separate", 0, {}},
                {102, "Metallic mode", 0, {{"Metallic on", 0}, {"Metallic off", 3}}},
                {658, "Metallic passes", 0, {}},
                {612, "Printing order metallic", 0, {{"Metallic first", 0}, {"Metallic last", 1}, {"Metallic mixed", 2}}},
                {615, "Metallic print direction", 2, Directions()},
                {137, "Primer mode", 0, {{"Primer on", 0}, {"Primer off", 3}}},
                {660, "Primer passes", 0, {}},
                {613, "Primer order", 0, {{"Primer under CMYK", 0}, {"Primer under white", 1}}},
                {616, "Primer print direction", 2, Directions()},
                {669, "Printing layers", 0, {}},
                {673, "Maximum passes", 4, {}},
                {675, "Maximum coverage", 100, {}}});
  }

  // Three print modes at 720 x 720: CMYK, white, and white under CMYK.
  void AddPrintModeLayerPrinter() {
    namespace K = PrinterOptionsKey;
    const int id = kPrintModeLayerPrinter;
    AddPrinter(id, 500, 1,
               {{57, "Resolution", 0, {}},
                {600, "CMYK mode", 0, {{"CMYK on", 0}, {"CMYK off", 2}}},
                {602, "Print mode", 0, {{"White on", 0}, {"White off", 3}}},
                {656, "White passes", 0, {}},
                {605, "White printing order", 0, {{"White first", 0}, {"White last", 1}}},
                {606, "Print white opacity", 3, {{"Opacity on", 0}, {"Opacity off", 3}}},
                {669, "Printing layers", 0, {}},
                {691, "Print-mode layers", 0, {}},
                {699, "Layering control", 0, {}}});
    // The values, the names and the layer names below go together by position: 1002 is "White"
    // with the layers "W", and 1003 is "White and color" with "WCMYK". Adding a print mode means
    // extending each of these arrays and the index list.
    SetNumbers<int>(TT_PRINTEROPTIONS, id, K::kQualityValue, {1001, 1002, 1003});
    SetTexts(TT_PRINTEROPTIONS, id, K::kQualityName, {"Color", "White", "White and color"});
    SetNumbers<double>(TT_PRINTEROPTIONS, id, K::kResolutionX, {720});
    SetNumbers<double>(TT_PRINTEROPTIONS, id, K::kResolutionY, {720});
    SetNumbers<int>(TT_PRINTEROPTIONS, id, K::kQualityIndex, {0, 1, 2});
    SetTexts(TT_PRINTEROPTIONS, id, K::kColorName, {"CMYK"});
    // The preset asks for 720 x 720, the one resolution the printer lists, and for quality 1001,
    // so it starts on the mode "Color" with the layers "CMYK".
    SetDouble(TT_MEDIAPRESET, id, "Output/Prn/Printer/ResolutionX", 720);
    SetDouble(TT_MEDIAPRESET, id, "Output/Prn/Printer/ResolutionY", 720);
    SetInt(TT_MEDIAPRESET, id, "Output/Prn/Specific/PrintQuality", 1001);
    SetTexts(TT_MEDIAPRESET, id, K::kMetaLayerNames, {"CMYK", "W", "WCMYK"});
  }

  // Four heaters: one pre-heater that can be switched off, an ink heater, and the two of the
  // drying group; the preset keeps the ink heater off.
  void AddHeaterPrinter() {
    namespace K = PrinterOptionsKey;
    const int id = kHeaterPrinter;
    // The option list is empty because the heaters are described by the arrays below, each with
    // four entries in the same heater order.
    AddPrinter(id, 500, 1, {});
    // The high hex digit picks the row on the page and the low bits are flags: 0x53 is the fan row
    // with bits 0 and 1 set, while 0x42 is the plate row with bit 0 clear, so it cannot be
    // switched off by the user.
    SetNumbers<int>(TT_PRINTEROPTIONS, id, K::kHeaterType, {0x13, 0x22, 0x42, 0x53});  // bit 1: on by default
    SetTexts(TT_PRINTEROPTIONS, id, K::kHeaterName, {"Front heater", "Ink warmer", "Plate heater", "Fan heater"});
    SetNumbers<double>(TT_PRINTEROPTIONS, id, K::kHeaterMin, {20, 25, 30, 35});
    SetNumbers<double>(TT_PRINTEROPTIONS, id, K::kHeaterMax, {60, 45, 70, 80});
    SetNumbers<double>(TT_PRINTEROPTIONS, id, K::kHeaterStep, {0.5, 1, 1, 5});
    // The plate's 0 lies below its minimum of 30, so it is no temperature but the mark for off,
    // and the reset test relies on it.
    SetNumbers<double>(TT_PRINTEROPTIONS, id, K::kHeaterDefault, {40, 30, 0, 50});
    // The ink heater's 0 means off in the same way. Front heater 35.5 fits its step of 0.5 and
    // differs from its default of 40, so a test can tell stored values from defaults.
    SetNumbers<double>(TT_MEDIAPRESET, id, "Output/Prn/Specific/Heaters/Celsius", {35.5, 0, 50, 60});
    // UseValue stays 1 for the ink heater too: being off comes from the temperature of 0, while
    // zeros here would hand control to the printer panel.
    SetNumbers<int>(TT_MEDIAPRESET, id, "Output/Prn/Specific/Heaters/UseValue", {1, 1, 1, 1});
  }
};

}  // namespace special_test
