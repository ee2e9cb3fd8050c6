#pragma once
// The printer-specific settings of one media preset (TT_MEDIAPRESET) and the capabilities of
// the printer it is connected to (its special-settings ticket, TT_PRINTEROPTIONS). Built per
// call. It never attaches itself to a ticket: every read or write names the preset or a ticket
// found from it, and every lookup is made again on each call.
#include <vector>

#include <utility>

#include <wx/arrstr.h>
#include <wx/string.h>
#include <wx/vector.h>

#include "Adapter/PropertyAdapter.h"

class QorvikMediaSpecialSettingsAdapter : public BasePropertyAdapter {
 public:
  explicit QorvikMediaSpecialSettingsAdapter(int mediaPresetId);
  ~QorvikMediaSpecialSettingsAdapter() override = default;

  // Tickets reached from the preset.
  int GetConnectedPrinterID();
  int GetSpecialSettingsTicketID();
  static int GetSpecialSettingsTicketType();
  // "Port/StatusTicketID" of the device, else the device id plus 100.
  int GetPortStatusTicketID();
  // -1 when the preset has no linearisation.
  int GetEPLID();
  wxString GetConnectedPrinterName();
  int GetConnectedPortType();

  // The preset by key; reads see pending changes first, writes stay pending.
  bool GetBoolByKey(const wxString& key, bool defaultValue);
  int GetIntByKey(const wxString& key, int defaultValue);
  double GetDoubleByKey(const wxString& key, double defaultValue);
  wxString GetStringByKey(const wxString& key, const wxString& defaultValue);
  void SetBoolByKey(const wxString& key, bool value);
  void SetIntByKey(const wxString& key, int value);
  void SetDoubleByKey(const wxString& key, double value);
  void SetStringByKey(const wxString& key, const wxString& value);
  // Replace the whole key; an empty vector leaves it removed. One change notification.
  void SetDoubleArrayByKey(const wxString& key, const std::vector<double>& values);
  void SetStringArrayByKey(const wxString& key, const std::vector<wxString>& values);
  // The server's own value, pending changes ignored; 0 when it cannot be read.
  int GetServerIntValue(const wxString& key);
  // The type the server container holds the preset's key in (2 int, 3 double, 4 text); 0 when
  // the key is absent or cannot be read.
  int GetValueType(const wxString& key);

  // The special-settings ticket by key.
  int GetSpecialSettingsInt(const wxString& key, int defaultValue);
  wxString GetSpecialSettingsString(const wxString& key, const wxString& defaultValue);
  // True when at least one element was read.
  bool GetSpecialSettingsIntArray(const wxString& key, std::vector<int>& out);
  bool GetSpecialSettingsStringArray(const wxString& key, std::vector<wxString>& out);
  void SetSpecialSettingsInt(const wxString& key, int value);
  void SetSpecialSettingsString(const wxString& key, const wxString& value);
  // Immediate.
  void DeleteSpecialSettingsKey(const wxString& key, int index);

  // Immediate writes. Without a session they write nothing and log. A key with a pending
  // change of the same ticket takes the new value there too, so that accepting the pending
  // list later cannot bring an older value back.
  void SaveMediaPresetKey(const wxString& key, const wxString& value);
  void SaveMediaPresetIntKey(const wxString& key, int value);
  void SaveMediaPresetDoubleKey(const wxString& key, double value);
  void SaveSpecialSettingsKey(int specialSettingsId, const wxString& key, int value);
  void SaveSpecialSettingsIntKey(const wxString& key, int value);
  void SaveSpecialSettingsStringKey(const wxString& key, const wxString& value);
  // An empty vector deletes the key.
  void SaveSpecialSettingsStringArray(const wxString& key, const std::vector<wxString>& values);

  // A linearisation's values by key.
  double GetEPLDoubleByKey(const wxString& key, int eplId);
  wxString GetEPLStringByKey(const wxString& key, int eplId);
  bool GetEPLDoubleArrayByKey(const wxString& key, int eplId, std::vector<double>& out);
  bool GetEPLStringArrayByKey(const wxString& key, int eplId, std::vector<wxString>& out);
  // Selector 1 colour mode, 2 print quality, 3 halftone mode; others -1.
  int GetEPLIntValue(int eplId, int selector);
  // Selector 1 to 3 the display names of those, 4 screening file, 5 quality mode; others empty.
  wxString GetEPLStringValue(int eplId, int selector);

  // Port and server.
  bool IsPortRequestSucceeded();
  void GetPortStatusStrings(const wxString& key, std::vector<wxString>& out);
  // False, with nothing written, when a device of the server already has exactly this
  // address; else "Port/Name" of the connected device becomes the name (pending).
  bool SetPortNameIfAvailable(const wxString& name);
  void GetVisualCorrectionFiles(wxArrayString& files);


  // Option lookups. Positions are flat positions of the supported-value arrays.
  int FindOptionIndex(int optionId);
  int GetOptionDefault(int optionId, int fallback);
  // The first option of that name, ignoring case; nothing found leaves start and count 0 and
  // the default as it was.
  void FindOptionByName(int& start, int& count, int& defaultValue, const wxString& name);
  void FindOptionByName(int& start, int& count, double& defaultValue, const wxString& name);
  int GetOptionDefaultByName(const wxString& name);
  int GetPrintDirectionOptionDefault();
  bool HasTwoPrintDirections();
  int GetOptionSupValue1(int position);
  double GetOptionSupValue1Scaled(int position);
  double GetOptionSupValue2(int position);
  double GetOptionSupStep(int position);
  wxString GetOptionSupName(int position);
  // Option ranges by id: start must be 0 on entry (it is added to); true when listed.
  bool IsMetallicInkMixingSupported(int& start, int& count);
  bool IsMetallicInkModeSupported(int& start, int& count);
  bool IsPrimerInkModeSupported(int& start, int& count);
  bool FindOption61Range(int& start, int& count);
  bool FindOption101Range(int& start, int& count);
  // Presence tests.
  bool IsOption15Supported();
  bool IsOption15DefaultZero();
  bool IsOption86Supported();
  bool IsOption87Supported();
  bool IsOption90Supported();
  bool FindOption91(int& index);
  bool IsOption92Supported();
  bool IsOption93Supported();
  bool FindOption95(int& index);
  bool IsOption96Supported();
  bool IsOption117Supported();
  bool IsOption138Supported();
  bool IsOption143Missing();
  bool IsOption144Supported();
  bool IsOption692Supported();
  bool IsPrinterMediaTypeSupported();
  bool IsPrinterResolutionSupported();
  // Printer model and manufacturer.
  int GetPrinterModelID();
  int GetManufacturerID();
  bool IsHP25500Model();
  void GetFeatureRectanglePluginIDs(std::vector<wxString>& ids);
  // Verdicts.
  bool IsPrinterModeSupported();
  bool IsPrinterConfiguredToPrintAndCut();
  bool IsPrinterContourCuttingCheckBoxSupported();

  // Plain readers of the printer's print modes, resolutions and media types.
  void GetQualityValues(std::vector<int>& out);
  void GetQualityNames(std::vector<wxString>& out);
  void GetSmoothingLevelNames(std::vector<wxString>& out);
  void GetColorNames(std::vector<wxString>& out);
  void GetSupportedResolutionsX(std::vector<double>& out);
  void GetSupportedResolutionsY(std::vector<double>& out);
  double GetDefaultResolutionX();
  double GetDefaultResolutionY();
  void GetSupportedMediaTypeIDs(std::vector<int>& out);
  void GetSupportedMediaTypeNames(std::vector<wxString>& out);
  int GetSupportedMediaTypeIDAt(int index);

  // Print modes of the preset.
  int GetPrintQuality();
  void SetPrintQuality(int quality);
  wxString GetPrintQualityName();
  void SetPrintQualityName(const wxString& name);
  int GetResolvedPrintQuality();
  int GetDefaultPrintMode();
  wxString GetDefaultPrintQualityName();
  // The availability table; with colour blocks only the current colour mode's block, cut to
  // the elements present.
  void GetQualityIndexTable(std::vector<int>& out);
  void GetQualitiesForResolution(std::vector<int>& out, int resolution);
  void FilterQualitiesForResolution(std::vector<int>& out, const std::vector<int>& candidates, int resolution);
  void GetMediaQualitiesForResolution(std::vector<int>& out, int mediaTypeId, int resolution);
  void GetQualitiesForResolutionXY(std::vector<int>& out, double x, double y);
  void GetSupportedPrintModes(int resolution, std::vector<int>& values, std::vector<wxString>& names);
  bool HasMediaTypeQualityLists();
  bool IsColorModeSupported();

  // The lists the print-layer check reads: the printer's print modes and names, the preset's
  // layer text of each (all empty when absent), and the modes offered at exactly (x, y).
  std::vector<int> GetPrintModeValues();
  std::vector<wxString> GetPrintModeNames();
  std::vector<wxString> GetPrintModeLayerNames();
  std::vector<int> GetPrintModesForResolution(double x, double y);
  // "Output/Prn/Specific/PrintDirection" is 0 (default 1).
  bool IsPrintBidirectional();

  // Smoothing.
  int GetSmoothingLevelCount();
  int GetEPLSmoothingLevel();
  wxString GetEPLSmoothingLevelName();
  void SetSmoothingLevel(int level);
  wxString GetSmoothingLevelName();
  void SetSmoothingLevelName(const wxString& name);

  // Resolutions.
  void GetPrintResolution(double& x, double& y);
  void GetPrinterResolution(double& x, double& y, bool useDefaults);
  void SetPrinterResolution(double x, double y);
  void GetRipResolution(double& x, double& y);
  int FindResolutionIndex(double x, double y);
  // The offered resolutions; returns the index matching the preset's, else the first offered.
  int GetAvailableResolutions(std::vector<std::pair<double, double>>& list);

  // Media types.
  int GetMediaTypeID();
  int GetMediaTypeIDOrEPL();
  int GetCurrentMediaTypeID();
  void GetDefaultMediaType(int& io);
  void GetDefaultMediaTypeName(wxString& io);
  void GetCurrentMediaType(wxString& name, int& id);
  wxString GetMediaTypeNameByID(int id);
  wxString GetMediaTypeUniqueIDByID(int id);
  void SetMediaTypeByIndex(int index);
  void GetEPLMediaType(wxString& name, int& id);

  // Linearisation summaries.
  bool GetEPLValues(double& resX, double& resY, double unused, int& printQuality, int& mediaTypeId, int& dotSize);
  void GetEPLResolutionValues(double (&values)[2]);
  double GetEPLResolutionAxis(int eplId, int axis);
  // Writes the preset's resolution, print mode and media type as the printer-info ticket's
  // defaults and commits that ticket.
  void CopyDefaultsToPrinterInfo(int printerInfoId);
  // The same defaults, then they and the changes of the given tickets (the inspector's) are
  // committed: the calibration program started next reads the server's tickets. 0 when the
  // server took them all.
  int StorePrinterCalibrationDefaults(int printerId, TICKET_UPDATE_LIST::Tickets tickets);
  // The calibration's resolution; both 0 without calibration.
  void GetEPLResolutionXY(double& x, double& y);
  // One axis of a calibration's resolution, unrounded.
  double GetEPLResolution(int eplId, bool x);
  // The printer's media type id at that position; -1 when absent.
  int GetMediaTypeIdAt(int index) { return GetSupportedMediaTypeIDAt(index); }
  // A list of the printer's special-settings ticket by key; empty when absent.
  void GetPrinterIntArray(const wxString& key, std::vector<int>& out);
  void GetPrinterStringArray(const wxString& key, std::vector<wxString>& out);

  // The custom-GUI description.
  wxVector<int> GetCustomGuiTypes();
  void GetCustomGuiEntries(wxVector<int>* numOfSup, wxArrayString* ids, wxArrayString* labels,
                           wxArrayString* defaults, wxArrayString* ticketKeys);
  void GetCustomGuiSupportedItems(wxArrayString* ids, wxArrayString* labels, wxArrayString* values);
  void GetCustomGuiConstraintRules(wxArrayString* guids, wxArrayString* ruleIds, bool* changed);
  void GetCustomGuiConstraintFilter(const wxString& guid, wxArrayString* values);
  void GetCustomGuiConstraintRule(const wxString& rule, wxArrayString* keys, wxVector<int>* values,
                                  wxVector<int>* nums);
  // The sub-item values of the first entry editing exactly this key.
  std::vector<wxString> GetCustomGuiSupportedValues(const wxString& ticketKey);
  // Choice kinds: the sub-items' labels (none unless all are present); others: the first value.
  std::vector<wxString> GetCustomGuiSupportedLabels(const wxString& ticketKey);
  std::vector<wxString> GetCustomGuiConstraint(const wxString& name, const wxString& group);
  std::vector<wxString> GetCustomGuiQualityLayerNames();

  // Ink layers of the preset. Getters taking a default read it when the key is missing; the
  // separate-layer flags default to the printer's option defaults (687 to 690).
  int GetCMYKMode();
  void SetCMYKMode(int value);
  int GetCMYKCoverage(int defaultValue);
  void SetCMYKCoverage(int value);
  int GetCMYKPasses();
  void SetCMYKPasses(int value);
  int GetCMYKPrintDirection();
  void SetCMYKPrintDirection(int value);
  int GetCMYKInksInSameLayer();
  void SetCMYKInksInSameLayer(int value);
  int GetCMYKPostCureLayer();
  void SetCMYKPostCureLayer(int value);
  int GetInkUsageOrder(int defaultValue);
  void SetInkUsageOrder(int value);

  int GetWhiteMode();
  // Also resets the white control strip (option 96) and the opacity simulation (option 95).
  void SetWhiteMode(int mode);
  int GetWhiteCoverage(int defaultValue);
  void SetWhiteCoverage(int value);
  int GetWhiteLevel();
  void SetWhiteLevel(int value);
  int GetWhitePasses();
  void SetWhitePasses(int value);
  int GetWhitePrintDirection();
  void SetWhitePrintDirection(int value);
  int GetWhiteOrder();
  void SetWhiteOrder(int value);
  int GetWhiteDoubleHeads();
  void SetWhiteDoubleHeads(int value);
  int GetWhiteOpacityMode();
  void SetWhiteOpacityMode(int value);
  int GetWhiteOpacityCoverage(int defaultValue);
  void SetWhiteOpacityCoverage(int value);
  int GetWhiteOpacityPasses();
  void SetWhiteOpacityPasses(int value);
  double GetWhiteSpreadAndChokeRadius();  // millimetres
  void SetWhiteSpreadAndChokeRadius(double value);
  int GetWhiteSpreadAndChokeBrushShape();
  void SetWhiteSpreadAndChokeBrushShape(int value);
  int GetWhiteSeparateLayer();
  void SetWhiteSeparateLayer(int value);
  double GetWhiteOpacitySim();
  void SetWhiteOpacitySim(double value);
  double GetWhiteColorC();
  double GetWhiteColorM();
  double GetWhiteColorY();
  double GetWhiteColorK();
  void SetWhiteColorC(double value);
  void SetWhiteColorM(double value);
  void SetWhiteColorY(double value);
  void SetWhiteColorK(double value);
  // Both 0 unless the strip holds two elements.
  void GetControlStripWhite(int& first, int& second);
  void SetControlStripWhite(int first, int second);

  int GetClearMode();
  void SetClearMode(int value);
  int GetClearSurface();
  void SetClearSurface(int value);
  int GetClearLevel();
  void SetClearLevel(int value);
  int GetClearDoubleHeads();
  void SetClearDoubleHeads(int value);
  int GetClearPrintDirection();
  void SetClearPrintDirection(int value);
  int GetClearGlossMode();
  void SetClearGlossMode(int value);
  int GetClearGlossCoverage(int defaultValue);
  void SetClearGlossCoverage(int value);
  int GetClearGlossPasses();
  void SetClearGlossPasses(int value);
  int GetClearMatteMode();
  void SetClearMatteMode(int value);
  int GetClearMatteCoverage(int defaultValue);
  void SetClearMatteCoverage(int value);
  int GetClearMattePasses();
  void SetClearMattePasses(int value);
  int GetClearEmbossMode();
  void SetClearEmbossMode(int value);
  int GetClearEmbossGlossCoverage(int defaultValue);
  void SetClearEmbossGlossCoverage(int value);
  int GetClearEmbossGlossPasses();
  void SetClearEmbossGlossPasses(int value);
  int GetClearEmbossMatteCoverage(int defaultValue);
  void SetClearEmbossMatteCoverage(int value);
  int GetClearEmbossMattePasses();
  void SetClearEmbossMattePasses(int value);
  int GetClearEmbossOnColor();
  void SetClearEmbossOnColor(int value);
  int GetClearEmbossOnWhite();
  void SetClearEmbossOnWhite(int value);
  int GetClearSeparateLayer();
  void SetClearSeparateLayer(int value);

  int GetMetallicMode();
  void SetMetallicMode(int value);
  int GetMetallicCoverage(int defaultValue);
  void SetMetallicCoverage(int value);
  int GetMetallicLevel();
  void SetMetallicLevel(int value);
  int GetMetallicMixing();
  void SetMetallicMixing(int value);
  int GetMetallicPasses();
  void SetMetallicPasses(int value);
  int GetMetallicPrintDirection();
  void SetMetallicPrintDirection(int value);
  int GetMetallicOrder();
  void SetMetallicOrder(int value);
  int GetMetallicSeparateLayer();
  void SetMetallicSeparateLayer(int value);

  int GetPrimerMode();
  void SetPrimerMode(int value);
  int GetPrimerLevel(int defaultValue);
  int GetPrimerLevelOrZero();
  void SetPrimerLevel(int value);
  int GetPrimerPasses();
  void SetPrimerPasses(int value);
  int GetPrimerPrintDirection();
  void SetPrimerPrintDirection(int value);
  int GetPrimerOrder();
  void SetPrimerOrder(int value);
  int GetPrimerSeparateLayer();
  void SetPrimerSeparateLayer(int value);
  static int GetPrimerReserved() { return -1; }
  // The primer's mixing is not stored.
  void SetPrimerMixing(bool) {}
  void SetProcessingLayers(const wxString& layers);

  // Hardware and output settings of the preset. "Is" getters test the stored int; bool
  // setters store 0 or 1.
  void SetHeaterTemperatures(const std::vector<double>& temperatures);
  // -1 without values, 1 when any heater is used, else 0.
  int GetHeatersUseValue();
  // One value per heater of the printer.
  void SetHeatersUseValue(int value);
  // Heater use from the heater types, temperatures from the linearisation, else the printer's.
  void ApplyHeaterDefaults();
  void ResetHeaterTemperatures() { ApplyHeaterDefaults(); }
  int GetDryerEndOfPlot();
  void SetDryerEndOfPlot(int value);
  double GetDryerTime();
  void SetDryerTime(double seconds);  // stored as whole seconds
  int GetDryerControl();
  void SetDryerControl(int value);
  int GetCutterForce();
  void SetCutterForce(double value);
  double GetCutterOffset();
  void SetCutterOffset(double value);
  int GetCutterRepetitions();
  void SetCutterRepetitions(double value);
  int GetCutterVelocity();
  void SetCutterVelocity(double value);
  bool IsCutterUsingPrinterDefaults();
  void SetCutterUsePrinterDefaults(bool value);
  int GetPrintheadSpeed();
  void SetPrintheadSpeed(double value);
  bool IsPrintheadSpeedUsingPrinterDefaults();
  void SetPrintheadSpeedUsePrinterDefaults(bool value);
  int GetPageSpace();
  void SetPageSpace(double value);
  bool IsPageSpaceUsingPrinterDefaults();
  void SetPageSpaceUsePrinterDefaults(bool value);
  bool IsPrintHeadCtrlBarUsed();
  void SetPrintHeadCtrlBarUseValue(int value);
  double GetPrintHeadCtrlBarJobDistance();
  void SetPrintHeadCtrlBarJobDistance(double value);
  double GetPrintHeadCtrlBarGap();
  void SetPrintHeadCtrlBarGap(double value);
  int GetPrintHeadCtrlBarPlacement();
  void SetPrintHeadCtrlBarPlacement(int value);
  double GetPrintHeadCtrlBarSize();
  void SetPrintHeadCtrlBarSize(double value);
  int GetDuplexMode();
  void SetDuplexMode(int value);
  // Axis 1 is X, any other Y.
  double GetDuplexAlign(int axis);
  void SetDuplexAlign(double value, int axis);
  // "AlignX" when horizontal, else "AlignY", in millimetres.
  void SetDuplexAlignment(double millimetres, bool horizontal) { SetDuplexAlign(millimetres, horizontal ? 1 : 2); }
  int GetCuttingMethod();
  void SetCuttingMethod(int value);
  int GetCuttingMode();
  void SetCuttingMode(int value);
  bool IsPrintContourCutting();
  void SetPrintContourCutting(int value);
  int GetPrintAndCutDeviceHandlesCutMarks();
  void SetPrintAndCutDeviceHandlesCutMarks(int value);
  int GetPrintTagOperation();
  void SetPrintTagOperation(int value);
  int GetReturnToOriginAfterCut();
  void SetReturnToOriginAfterCut(int value);
  int GetReturnToOriginAfterPrint();
  void SetReturnToOriginAfterPrint(int value);
  bool IsRollAndTapeActive();
  void SetRollAndTapeActive(bool value);
  int GetRollAndTapeMediaType();
  void SetRollAndTapeMediaType(int value);
  wxString GetRollAndTapeText();
  void SetRollAndTapeText(const wxString& value);
  void SetRollAndTapeCopies(int value);
  int GetOutputMethodMode();
  void SetOutputMethodMode(int value);
  bool IsOutputMethodSaveData();
  void SetOutputMethodSaveData(bool value);
  int GetAntialiasing();
  void SetAntialiasing(int value);
  int GetAutoCorrection();
  void SetAutoCorrection(int value);
  // Only on a printer that lists option 15.
  bool IsNoMarginActive();
  void SetNoMargin(bool value);
  bool IsVerticalLine();
  void SetVerticalLine(bool value);
  bool IsRTLPreviewCreation();
  void SetRTLPreviewCreation(int value);
  bool GetExtraPasses();
  void SetExtraPasses(bool value);
  int GetPrintOptimizedPassmask();
  void SetPrintOptimizedPassmask(int value);
  // 1 to 10; a stored 0 reads 10.
  int GetPrintSpeed();
  void SetPrintSpeed(double speed);
  int GetGlossyEnhancer();
  int GetMediaSource();
  int GetOutputUnit();
  void SetOutputUnit(int value);
  int GetCalibrationValue();
  void SetCalibrationValue(int value);
  // Each also drops "Output/Prn/Calibration/Latest".
  void SetCalibrationDay(int value);
  void SetCalibrationType(int value);
  void SetCalibrationTime(int value);
  int GetVacuumPower();
  void SetVacuumPower(int value);
  int GetPresetManufacturerID();
  wxString GetConstraintErrorDescription();

  // The printer's limits for those settings.
  int GetCutterForceDefault();
  int GetCutterForceMax();
  int GetCutterForceMin();
  double GetCutterOffsetDefault();
  double GetCutterOffsetMax();
  double GetCutterOffsetMin();
  int GetCutterRepetitionsDefault();
  int GetCutterRepetitionsMax();
  int GetCutterRepetitionsMin();
  int GetCutterVelocityDefault();
  int GetCutterVelocityMax();
  int GetCutterVelocityMin();
  int GetPrintheadSpeedDefault();
  int GetPrintheadSpeedMax();
  int GetPrintheadSpeedMin();
  int GetPageSpaceDefault();
  int GetPageSpaceMin();
  int GetPageSpaceMax();
  // The printer's heaters.
  void GetHeaterTypes(std::vector<int>& out);
  void GetHeaterNames(std::vector<wxString>& out);
  void GetHeaterCelsiusDefaults(std::vector<double>& out);
  void GetHeaterCelsiusSteps(std::vector<double>& out);
  void GetHeaterCelsiusMax(std::vector<double>& out);
  void GetHeaterCelsiusMin(std::vector<double>& out);
  bool HasHeaters();

 private:
  int PresetInt(const char* key, int defaultValue);
  void SetPresetInt(const char* key, int value);
  double PresetDouble(const char* key, double defaultValue);
  void SetPresetDouble(const char* key, double value);
  int OptionsInt(const char* key, int defaultValue);
  double OptionsDouble(const char* key, double defaultValue);
  // The connected device as the preset names it, read directly.
  int DeviceId();
  // Writes one value straight into the server ticket; see the immediate writes above.
  void SaveNow(const char* caller, int type, int id, const wxString& key, int valueType, const void* value);

  // Special-settings arrays; empty when absent.
  std::vector<int> Ints(const char* key);
  std::vector<double> Doubles(const char* key);
  std::vector<wxString> Texts(const char* key);
  // The flat range of the first option with this id; false when it is not listed.
  bool OptionRange(int optionId, int& start, int& count);
  bool IsOptionListed(int optionId) { return FindOptionIndex(optionId) != -1; }
  int OptionInt(const char* key, int position);
  double Factor(int position);
  bool LogRange(const char* name, const char* what, int optionId, int& start, int& count);
  // The media type's print-mode list at a resolution, in either key form.
  std::vector<int> MediaQualityList(int mediaTypeId, int resolution);
  void QualitiesOfChunk(std::vector<int>& out, int resolution, const std::vector<int>* candidates);
  int ResolvedQuality();

  const int m_Type;
  const int m_MediaPresetId;
};
