#pragma once
// The layout of a printer model's special-settings ticket (TT_PRINTEROPTIONS): its keys, the
// kinds of custom-GUI description entries and the flattening of sub-item arrays.
#include <vector>

namespace PrinterOptionsKey {
// Identity and defaults.
inline constexpr const char* kModelId = "Output/Prn/Info/Manufacturer/PrnID";
inline constexpr const char* kManufacturerId = "Output/Prn/Info/Manufacturer/ManufacturerID";
inline constexpr const char* kDefaultPrintMode = "Output/Prn/Info/PrintMode/Default";
inline constexpr const char* kDefaultPrintModeName = "Output/Prn/Specific/PrintQualityName";
inline constexpr const char* kDefaultMediaType = "Output/Prn/Info/MediaType/Default";
inline constexpr const char* kAssumedMediaType = "Output/Prn/Info/MediaType/MediaTypeID";
inline constexpr const char* kDefaultResolutionX = "Output/Prn/Info/Resolution/Default_X";
inline constexpr const char* kDefaultResolutionY = "Output/Prn/Info/Resolution/Default_Y";

// Options: four parallel arrays, five flattened ones.
inline constexpr const char* kOptionId = "Output/Prn/Info/Option/ID";
inline constexpr const char* kOptionName = "Output/Prn/Info/Option/Name";
inline constexpr const char* kOptionCount = "Output/Prn/Info/Option/NumOfSup";
inline constexpr const char* kOptionDefault = "Output/Prn/Info/Option/Default";
inline constexpr const char* kOptionValue1 = "Output/Prn/Info/Option/Sup/Value1";
inline constexpr const char* kOptionValue2 = "Output/Prn/Info/Option/Sup/Value2";
inline constexpr const char* kOptionFactor = "Output/Prn/Info/Option/Sup/Factor";
inline constexpr const char* kOptionStep = "Output/Prn/Info/Option/Sup/Step";
inline constexpr const char* kOptionSupName = "Output/Prn/Info/Option/Sup/Name";

// Print modes, colour modes, resolutions.
inline constexpr const char* kQualityValue = "Output/Prn/Info/Quality/Value";
inline constexpr const char* kQualityName = "Output/Prn/Info/Quality/Name";
inline constexpr const char* kQualitySmoothingLevels = "Output/Prn/Info/Quality/SMLevels";
inline constexpr const char* kQualitySmoothingNames = "Output/Prn/Info/Quality/SMNameDict";
inline constexpr const char* kQualityIndex = "Output/Prn/Info/Quality/Index";
inline constexpr const char* kQualityUseColor = "Output/Prn/Info/Quality/UseColor";
inline constexpr const char* kColorValue = "Output/Prn/Info/Color/Value";
inline constexpr const char* kColorName = "Output/Prn/Info/Color/Name";
inline constexpr const char* kResolutionX = "Output/Prn/Info/Resolution/X";
inline constexpr const char* kResolutionY = "Output/Prn/Info/Resolution/Y";

// Media types; the per-type print-mode lists are made with "%s%d/%d" and "%s%d/Mediatype%d".
inline constexpr const char* kMediaTypeId = "Output/Prn/Info/Media/Spec/TypeID";
inline constexpr const char* kMediaTypeName = "Output/Prn/Info/Media/Spec/TypeName";
inline constexpr const char* kMediaTypeUniqueId = "Output/Prn/Info/Media/Spec/TypeUniqueID";

// Heaters (parallel).
inline constexpr const char* kHeaterType = "Output/Prn/Info/Heater/Type";
inline constexpr const char* kHeaterName = "Output/Prn/Info/Heater/Name";
inline constexpr const char* kHeaterDefault = "Output/Prn/Info/Heater/CelsiusDefault";
inline constexpr const char* kHeaterStep = "Output/Prn/Info/Heater/CelsiusStep";
inline constexpr const char* kHeaterMax = "Output/Prn/Info/Heater/CelsiusMax";
inline constexpr const char* kHeaterMin = "Output/Prn/Info/Heater/CelsiusMin";

// Limits: ints default -1, the cutter offsets doubles default -1.0.
inline constexpr const char* kCutterForceDefault = "Output/Prn/Info/CutterParameters/ForceDefault";
inline constexpr const char* kCutterForceMax = "Output/Prn/Info/CutterParameters/ForceMax";
inline constexpr const char* kCutterForceMin = "Output/Prn/Info/CutterParameters/ForceMin";
inline constexpr const char* kCutterRepetitionsDefault = "Output/Prn/Info/CutterParameters/RepetitionsDefault";
inline constexpr const char* kCutterRepetitionsMax = "Output/Prn/Info/CutterParameters/RepetitionsMax";
inline constexpr const char* kCutterRepetitionsMin = "Output/Prn/Info/CutterParameters/RepetitionsMin";
inline constexpr const char* kCutterVelocityDefault = "Output/Prn/Info/CutterParameters/VelocityDefault";
inline constexpr const char* kCutterVelocityMax = "Output/Prn/Info/CutterParameters/VelocityMax";
inline constexpr const char* kCutterVelocityMin = "Output/Prn/Info/CutterParameters/VelocityMin";
inline constexpr const char* kCutterOffsetDefault = "Output/Prn/Info/CutterParameters/OffsetDefault";
inline constexpr const char* kCutterOffsetMax = "Output/Prn/Info/CutterParameters/OffsetMax";
inline constexpr const char* kCutterOffsetMin = "Output/Prn/Info/CutterParameters/OffsetMin";
inline constexpr const char* kHeadSpeedDefault = "Output/Prn/Info/Printheadspeed/PrintheadspeedDefault";
inline constexpr const char* kHeadSpeedMax = "Output/Prn/Info/Printheadspeed/PrintheadspeedMax";
inline constexpr const char* kHeadSpeedMin = "Output/Prn/Info/Printheadspeed/PrintheadspeedMin";
inline constexpr const char* kPageSpace = "Output/Prn/Info/Pagespacing/Pagespace";
inline constexpr const char* kPageSpaceMin = "Output/Prn/Info/Pagespacing/PagespaceMin";
inline constexpr const char* kPageSpaceMax = "Output/Prn/Info/Pagespacing/PagespaceMax";

// Values a linearisation adds to a media preset (parallel); kinds below.
inline constexpr const char* kAdditionalKey = "Output/Prn/BPL/AdditionalValues/Key";
inline constexpr const char* kAdditionalValueType = "Output/Prn/BPL/AdditionalValues/ValueType";
enum AdditionalValueKind { kAddDouble = 1, kAddString = 2, kAddDoubleArray = 3, kAddStringArray = 4 };

// Read from the type-40 ticket whose id is the model id.
inline constexpr const char* kFeatureRectanglePlugins = "Output/Prn/GUIPlugins/FeatureRectanglePluginID";

// Custom-GUI description: six parallel arrays, three flattened ones.
inline constexpr const char* kGuiType = "Output/Prn/Info/CustomGui/GuiType";
inline constexpr const char* kGuiCount = "Output/Prn/Info/CustomGui/NumOfSup";
inline constexpr const char* kGuiId = "Output/Prn/Info/CustomGui/ID";
inline constexpr const char* kGuiLabel = "Output/Prn/Info/CustomGui/Label";
inline constexpr const char* kGuiDefault = "Output/Prn/Info/CustomGui/Default";
inline constexpr const char* kGuiTicketKey = "Output/Prn/Info/CustomGui/TicketKey";
inline constexpr const char* kGuiSupId = "Output/Prn/Info/CustomGui/Sup/ID";
inline constexpr const char* kGuiSupLabel = "Output/Prn/Info/CustomGui/Sup/Label";
inline constexpr const char* kGuiSupValue = "Output/Prn/Info/CustomGui/Sup/Value";

// Meta entries: no control, data in their Sup/Value items.
inline constexpr const char* kMetaPrefix = "Output/Prn/Specific/CustomGui/Meta/";
inline constexpr const char* kMetaQualityId = "Output/Prn/Specific/CustomGui/Meta/Quality/ID";
inline constexpr const char* kMetaResolution = "Output/Prn/Specific/CustomGui/Meta/Quality/Resolution";
inline constexpr const char* kMetaLayerNames = "Output/Prn/Specific/CustomGui/Meta/Quality/LayerNames";
inline constexpr const char* kMetaConstraints = "Output/Prn/Specific/CustomGui/Meta/Constraints/";

// Constraints of the custom GUI; the per-GUID and per-rule keys append the GUID or rule.
inline constexpr const char* kConstraintGuid = "Output/Prn/Info/CustomGuiConstraints/GUID";
inline constexpr const char* kConstraintRuleId = "Output/Prn/Info/CustomGuiConstraints/Rule/ID";
inline constexpr const char* kConstraintFilter = "Output/Prn/Info/CustomGuiConstraints/Filter/";
inline constexpr const char* kConstraintRuleKey = "Output/Prn/Info/CustomGuiConstraints/Rule/Key/";
inline constexpr const char* kConstraintRuleNum = "Output/Prn/Info/CustomGuiConstraints/Rule/Num/";
inline constexpr const char* kConstraintRuleValue = "Output/Prn/Info/CustomGuiConstraints/Rule/Value/";
}  // namespace PrinterOptionsKey

// Kinds of custom-GUI description entries ("Output/Prn/Info/CustomGui/GuiType").
enum CustomGuiType {
  CG_GUI_LABEL = 1,
  CG_GUI_CHECKBOX = 2,
  CG_GUI_RADIO = 3,
  CG_GUI_CHOICE = 4,
  CG_GUI_SLIDER = 5,
  CG_GUI_SPIN = 6,
  CG_GUI_SPIN_DECIMAL = 7,
  CG_GUI_CHECKBOX_TEXT = 8,
  CG_GUI_RADIO_TEXT = 9,
  CG_GUI_CHOICE_TEXT = 10,
  CG_GUI_SLIDER_TEXT = 11,
  CG_GUI_SPIN_TEXT = 12,
  CG_GUI_SPIN_DECIMAL_TEXT = 13,
  CG_GUI_TEXT = 14,
  CG_GUI_MESSAGE = 19,
  CG_GUI_BUTTON = 20,
  CG_GUI_SECTION_HEADER = 24,
  CG_GUI_LINE = 28,
  CG_GUI_LINE_VERTICAL = 29,
  CG_GUI_SPACER = 30,
  CG_GUI_BEGIN_GROUP = 31,
  CG_GUI_END_GROUP = 32,
  CG_GUI_BEGIN_ROW = 33,
  CG_GUI_END_ROW = 34,
  CG_GUI_BEGIN_COLUMN = 35,
  CG_GUI_END_COLUMN = 36,
  CG_GUI_LABELS_ABOVE_ON = 37,
  CG_GUI_LABELS_ABOVE_OFF = 38,
  CG_GUI_SAME_LABEL_WIDTHS_ON = 39,
  CG_GUI_SAME_LABEL_WIDTHS_OFF = 40,
  CG_GUI_FULL_WIDTH_ON = 41,
  CG_GUI_FULL_WIDTH_OFF = 42,
  CG_GUI_GROUP_BY_VALUE = 43,
  CG_GUI_GROUP_BY_VALUE_ALT = 45,
  CG_GUI_CONTROL_LINK = 46,
  CG_GUI_CONTROL_PAIR = 47,
  CG_GUI_STYLE = 50,
  CG_GUI_SPIN_LENGTH = 52,
  CG_GUI_UNIT_LABEL = 53,
  CG_GUI_ACTION = 54,
  CG_GUI_DATAVIEW_LIST = 55,
};

// The flat positions of entry `entry`'s sub-items: [start, start + count). An entry past the
// count array owns nothing. `zeroCountsOne` counts a count of 0 as 1, in the sum and as the
// entry's own count (the name lookup of models 261 and 262). A negative count owns nothing;
// start + count stays within the int range.
struct FlatRange {
  int start = 0;
  int count = 0;
};
FlatRange FlatRangeOf(const std::vector<int>& counts, std::size_t entry, bool zeroCountsOne = false);
