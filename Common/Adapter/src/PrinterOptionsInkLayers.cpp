// The ink layers of a media preset: colour, white, clear coat, metallic ink and primer.
#include "Adapter/MediaSettingsAdapter.h"
#include "Adapter/QorvikMediaPrinterOptionsAdapter.h"

using Adapter = QorvikMediaSpecialSettingsAdapter;

// The preset keys are plain ints with a fixed default, a default of the caller's, or the
// default of a printer option; each pair is a getter and its pending setter.
#define VT_LAYER_INT(Name, key, defaultValue)                      \
  int Adapter::Get##Name() { return PresetInt(key, defaultValue); } \
  void Adapter::Set##Name(int value) { SetPresetInt(key, value); }
// For settings whose fallback depends on the caller. The default only travels with the read, and
// the getter stores nothing, so two callers with different defaults can see different values until
// the setter has run.
#define VT_LAYER_CALLER_INT(Name, key)                                                \
  int Adapter::Get##Name(int defaultValue) { return PresetInt(key, defaultValue); } \
  void Adapter::Set##Name(int value) { SetPresetInt(key, value); }
// The option default is worked out before the preset is read, so each call of such a getter also
// searches the printer's option ids. An option the printer doesn't list gives 0.
#define VT_LAYER_OPTION_INT(Name, key, optionId)                                    \
  int Adapter::Get##Name() { return PresetInt(key, GetOptionDefault(optionId, 0)); } \
  void Adapter::Set##Name(int value) { SetPresetInt(key, value); }
// Doubles take no default argument: 0.0 is handed to each read as the fallback.
#define VT_LAYER_DOUBLE(Name, key)                                 \
  double Adapter::Get##Name() { return PresetDouble(key, 0.0); }   \
  void Adapter::Set##Name(double value) { SetPresetDouble(key, value); }

// The prefixes are macros, not constants, because the keys are built by joining adjacent string
// literals: VT_CMYK "Mode" becomes "Output/Prn/Specific/CMYK/Mode". The slash at the end of each
// prefix is part of the key and must stay.
#define VT_CMYK "Output/Prn/Specific/CMYK/"
// Each line from here on defines two members, here GetCMYKMode and SetCMYKMode, so a name added or
// changed needs the matching pair of declarations in the class.
VT_LAYER_INT(CMYKMode, VT_CMYK "Mode", 0)
VT_LAYER_CALLER_INT(CMYKCoverage, VT_CMYK "Coverage")
VT_LAYER_INT(CMYKPasses, VT_CMYK "Passes", 1)
VT_LAYER_INT(CMYKPrintDirection, VT_CMYK "PrintDirection", 2)
VT_LAYER_INT(CMYKInksInSameLayer, VT_CMYK "InksInSameLayer", 1)
VT_LAYER_INT(CMYKPostCureLayer, VT_CMYK "PostCureLayer", 0)
VT_LAYER_CALLER_INT(InkUsageOrder, "Output/Prn/Specific/InkUsage/Order")

#define VT_WHITE "Output/Prn/Specific/White/"
VT_LAYER_CALLER_INT(WhiteCoverage, VT_WHITE "Coverage")
VT_LAYER_INT(WhiteLevel, VT_WHITE "Level", -1)
VT_LAYER_INT(WhitePasses, VT_WHITE "Passes", 1)
VT_LAYER_INT(WhitePrintDirection, VT_WHITE "PrintDirection", 2)
VT_LAYER_INT(WhiteOrder, VT_WHITE "Order", 0)
VT_LAYER_INT(WhiteDoubleHeads, VT_WHITE "DoubleHeads", 0)
VT_LAYER_INT(WhiteOpacityMode, VT_WHITE "OpacityMode", 3)
VT_LAYER_CALLER_INT(WhiteOpacityCoverage, VT_WHITE "OpacityCoverage")
VT_LAYER_INT(WhiteOpacityPasses, VT_WHITE "OpacityPasses", 1)
VT_LAYER_DOUBLE(WhiteSpreadAndChokeRadius, VT_WHITE "SpreadAndChokeRadiusMM")
VT_LAYER_OPTION_INT(WhiteSeparateLayer, VT_WHITE "SeparateLayer", 687)
VT_LAYER_DOUBLE(WhiteOpacitySim, "Output/WhiteOpacitySim")
VT_LAYER_DOUBLE(WhiteColorC, "Output/WhiteColor/C")
VT_LAYER_DOUBLE(WhiteColorM, "Output/WhiteColor/M")
VT_LAYER_DOUBLE(WhiteColorY, "Output/WhiteColor/Y")
VT_LAYER_DOUBLE(WhiteColorK, "Output/WhiteColor/K")

#define VT_CLEAR "Output/Prn/Specific/Clear/"
VT_LAYER_INT(ClearMode, VT_CLEAR "Mode", -1)
VT_LAYER_INT(ClearSurface, VT_CLEAR "Surface", 0)
VT_LAYER_INT(ClearLevel, VT_CLEAR "Level", 0)
VT_LAYER_INT(ClearDoubleHeads, VT_CLEAR "DoubleHeads", 0)
VT_LAYER_INT(ClearPrintDirection, VT_CLEAR "PrintDirection", 2)
VT_LAYER_INT(ClearGlossMode, VT_CLEAR "Gloss/Mode", 4)
VT_LAYER_CALLER_INT(ClearGlossCoverage, VT_CLEAR "Gloss/Coverage")
VT_LAYER_INT(ClearGlossPasses, VT_CLEAR "Gloss/Passes", 1)
VT_LAYER_INT(ClearMatteMode, VT_CLEAR "Matte/Mode", 0)
VT_LAYER_CALLER_INT(ClearMatteCoverage, VT_CLEAR "Matte/Coverage")
VT_LAYER_INT(ClearMattePasses, VT_CLEAR "Matte/Passes", 1)
VT_LAYER_INT(ClearEmbossMode, VT_CLEAR "Emboss/Mode", 3)
VT_LAYER_CALLER_INT(ClearEmbossGlossCoverage, VT_CLEAR "Emboss/GlossCoverage")
VT_LAYER_INT(ClearEmbossGlossPasses, VT_CLEAR "Emboss/GlossPasses", 1)
VT_LAYER_CALLER_INT(ClearEmbossMatteCoverage, VT_CLEAR "Emboss/MatteCoverage")
VT_LAYER_INT(ClearEmbossMattePasses, VT_CLEAR "Emboss/MattePasses", 4)
VT_LAYER_INT(ClearEmbossOnColor, VT_CLEAR "Emboss/OnColor", 0)
VT_LAYER_INT(ClearEmbossOnWhite, VT_CLEAR "Emboss/OnWhite", 0)
VT_LAYER_OPTION_INT(ClearSeparateLayer, VT_CLEAR "SeparateLayer", 688)

#define VT_METALLIC "Output/Prn/Specific/Metallic/"
VT_LAYER_INT(MetallicMode, VT_METALLIC "Mode", 0)
VT_LAYER_CALLER_INT(MetallicCoverage, VT_METALLIC "Coverage")
VT_LAYER_INT(MetallicLevel, VT_METALLIC "Level", 0)
VT_LAYER_INT(MetallicMixing, VT_METALLIC "Mixing", 0)
VT_LAYER_INT(MetallicPasses, VT_METALLIC "Passes", 1)
VT_LAYER_INT(MetallicPrintDirection, VT_METALLIC "PrintDirection", 2)
VT_LAYER_INT(MetallicOrder, VT_METALLIC "Order", 0)
VT_LAYER_OPTION_INT(MetallicSeparateLayer, VT_METALLIC "SeparateLayer", 689)

#define VT_PRIMER "Output/Prn/Specific/Primer/"
VT_LAYER_INT(PrimerMode, VT_PRIMER "Mode", 0)
VT_LAYER_CALLER_INT(PrimerLevel, VT_PRIMER "Level")
VT_LAYER_INT(PrimerPasses, VT_PRIMER "Passes", 1)
VT_LAYER_INT(PrimerPrintDirection, VT_PRIMER "PrintDirection", 2)
VT_LAYER_INT(PrimerOrder, VT_PRIMER "Order", 0)
VT_LAYER_OPTION_INT(PrimerSeparateLayer, VT_PRIMER "SeparateLayer", 690)

namespace {
// The white mode has no macro line because its setter also has to update the control strip and the
// opacity simulation.
constexpr const char* kWhiteMode = VT_WHITE "Mode";
// Shared by a getter that reads a double and a setter that writes an int, a mix none of the macros
// above covers.
constexpr const char* kBrushShape = VT_WHITE "SpreadAndChokeBrushShape";
constexpr const char* kControlStripWhite = "Output/ControlStripWhite";
// Choosing this mode stores the strip as 0, 0 instead of the printer's default.
constexpr int kWhiteModeWithoutStrip = 3;
// Choosing this mode resets the white opacity simulation to 0.0, provided the printer lists option
// 95.
constexpr int kWhiteModeWithoutSimulation = 2;
}  // namespace

// The int getters made by the macros all end here, so the ticket type and the preset id are
// supplied in one place.
int Adapter::PresetInt(const char* key, int defaultValue) {
  return GetIntValue(m_Type, m_MediaPresetId, key, defaultValue);
}
void Adapter::SetPresetInt(const char* key, int value) { SetIntValue(m_Type, m_MediaPresetId, key, value, -1); }
double Adapter::PresetDouble(const char* key, double defaultValue) {
  return GetDoubleValue(m_Type, m_MediaPresetId, key, defaultValue);
}
// The double counterpart of SetPresetInt, with the same ticket type and preset id.
void Adapter::SetPresetDouble(const char* key, double value) {
  SetDoubleValue(m_Type, m_MediaPresetId, key, value, -1);
}

// Binds the caller's default of GetPrimerLevel to 0, for callers that have no default of their
// own.
int Adapter::GetPrimerLevelOrZero() { return GetPrimerLevel(0); }

// The text is stored as given; its format is not checked here.
void Adapter::SetProcessingLayers(const wxString& layers) {
  SetStringValue(m_Type, m_MediaPresetId, "Output/Prn/Specific/Layers/ProcessingLayers", layers, -1);
}

// Read as a double and written as an int: the ticket store converts between the two.
int Adapter::GetWhiteSpreadAndChokeBrushShape() { return static_cast<int>(PresetDouble(kBrushShape, 1.0)); }
// Must use the same key as the getter, which casts the double it reads back to int and so drops
// any fraction.
void Adapter::SetWhiteSpreadAndChokeBrushShape(int value) { SetPresetInt(kBrushShape, value); }

// With 0 as the fallback, a preset without a stored mode is taken as neither of the two special
// modes, 2 and 3.
int Adapter::GetWhiteMode() { return PresetInt(kWhiteMode, 0); }

// Stores the mode and then brings the dependent settings in line. Code that wrote the key directly
// would leave the strip and the simulation at the values of the previous mode.
void Adapter::SetWhiteMode(int mode) {
  SetPresetInt(kWhiteMode, mode);
  if (IsOption96Supported()) {
    // Mode 3 gives strip 0. Another mode takes the default of the option named "Opacity
    // Simulation", or 0 if there is no such name. With a default of 5, mode 1 stores 5, 5.
    const int strip = mode == kWhiteModeWithoutStrip ? 0 : GetOptionDefaultByName("Opacity Simulation");
    SetControlStripWhite(strip, strip);
  }
  // FindOption95 needs somewhere to put the position, but only its verdict counts here.
  int index = 0;
  if (FindOption95(index) && mode == kWhiteModeWithoutSimulation) SetWhiteOpacitySim(0.0);
}

void Adapter::GetControlStripWhite(int& first, int& second) {
  std::vector<int> strip;
  GetIntArray(m_Type, m_MediaPresetId, kControlStripWhite, strip);
  // The strip is taken as a pair or not at all: a stored array of one element, such as {7}, gives
  // 0, 0 and not 7, 0. Further elements are ignored.
  const bool both = strip.size() >= 2;
  first = both ? strip[0] : 0;
  second = both ? strip[1] : 0;
}

void Adapter::SetControlStripWhite(int first, int second) {
  // The array is written through a temporary settings adapter made for the same preset. The
  // element order must match GetControlStripWhite, which reads first from position 0 and second
  // from position 1.
  CMediaSettingsAdapter(m_MediaPresetId).SetIntArray(m_Type, m_MediaPresetId, kControlStripWhite, {first, second});
}
