#pragma once
// The "Device Settings" panel of a media preset: the output options that only some printer
// models have, on the hand-kept special settings form, and the printer's own option tabs.
// Construction builds and labels every control and listens to the preset's keys; the values
// come with the first refresh.
#include <atomic>
#include <map>
#include <memory>

#include <vector>

#include <wx/arrstr.h>
#include <wx/clntdata.h>
#include <wx/hashmap.h>

#include "PropertiesBase/SubPropertiesPanelBase.h"

class CQorvik_SpecialPage_5_0;
class IQorvikSpecialTabOption;
class LayeringCtrl;
struct PrintLayerResult;
struct PrintLayerSummaryInputs;
class QorvikHPL25500Data;
class UpdateViewEvent;
class wxChoice;
class wxCommandEvent;
class wxMouseEvent;
class wxSizer;

// The item data of a choice entry that stands for a printer option. Resolution entries fill
// the two resolutions; every other entry only the value. The choice owns it.
class ChoiceItemData : public wxClientData {
 public:
  explicit ChoiceItemData(int value, double resolutionX = 0, double resolutionY = 0)
      : resolutionX(resolutionX), resolutionY(resolutionY), value(value) {}

  double resolutionX;
  double resolutionY;
  int value;
};

WX_DECLARE_HASH_MAP(int, int, wxIntegerHash, wxIntegerEqual, WhiteOrderIndexMap);

// A value that a refresh shows but the preset does not hold (its key pair's number and name).
// Opening the page writes nothing; the user's next save writes it, unless the preset's pair
// has changed meanwhile.
struct ShownPresetValue {
  bool unwritten = false;
  int value = 0;
  wxString name;
  int heldValue = 0;
  wxString heldName;
};

class DeviceSpecialProperties : public SubPropertiesPanelBase {
 public:
  DeviceSpecialProperties(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                          const wxSize& size = wxDefaultSize);
  ~DeviceSpecialProperties() override;

  // False for printers of types 5, 8 and 15.
  bool IsApplicable() override;
  void UpdateProperties() override;
  // Before a save: the shown print mode and smoothing level the preset lacks become changes.
  bool CanApply() override;
  int GetPanelId() override { return 2701; }

  // The value of the selected entry's item data; -1 when nothing is selected or the entry
  // carries none.
  static int GetOptionValue(const wxChoice* choice);

  CQorvik_SpecialPage_5_0* GetForm() const { return m_form; }
  const std::map<IQorvikSpecialTabOption*, wxSizer*>& GetOptionTabs() const { return m_optionTabs; }
  bool AreControlsReady() const { return m_controlsReady.load(); }

  // The full refresh of every row from the preset and the printer's capability lists.
  void UpdateAllRows();

  // Appends count entries of the printer's supported values from flat index start and selects
  // the last one whose value is selectedValue, else the first.
  void FillPrinterOptionChoice(int count, int start, wxChoice* choice, int selectedValue);
  void FillOutputOptimizationChoice(wxChoice* choice);
  void UpdateInkOrderDependencies();
  void UpdateCuttingByMediaSource();
  void HandlePrinterContourCuttingCheckBoxSupport();
  void ShowL25500Rows(bool show);
  void UpdateCalibrationMismatchMarks();
  // Bit 1 skips the media type, bit 2 the resolution, bit 4 the print mode.
  bool DiffersFromCalibration(int skipFlags);
  void SelectResolution(double x, double y);
  // The first position whose resolutions round to those of x and y; 0 when there is none.
  static int FindResolutionIndex(double x, double y, const std::vector<double>& xs, const std::vector<double>& ys);
  void SelectCalibrationPrintMode();
  void UpdateCalibrationIntervalRows(int intervalIndex);
  void ShowHeaterRows(bool show, bool showNa);
  // One temperature per heater type of the printer, in the printer's order.
  void CollectHeaterTemperatures(std::vector<double>& temperatures);
  // The first heater of the printer whose type is in the row (0x10 ... 0x50); -1 when none.
  int FindHeaterIndex(int rowCode);
  void RefreshL25500Settings();
  void GetVisualCorrectionFileNames(wxArrayString& names);
  // Takes over the calibration values the printer declares; true when one was written.
  bool CopyCalibrationAdditionalValues();

  // Shows the answer to a printer warm-up request of the port-status ticket.
  void ShowWarmUpResult(int portTicketId);

 private:
  void CreateSpecialTabs();
  void SetupControls();
  void InitCalibrationIntervalChoices();
  // The duplex adjustment spins take their ranges from the printer's adjustment options.
  void UpdateDuplexAdjustmentRanges();

  // Change handlers of the page's own rows; most store one control's value as a pending change.
  void BindChangeHandlers();
  void BindPageHandlers();
  void OnSimpleControlChanged(int id);
  void OnPrintHeadControlBarChanged(wxCommandEvent& event);
  void OnDuplexAdjustChanged(wxCommandEvent& event);
  void OnPrintSpeedChanged(wxCommandEvent& event);
  void OnInkOrderChanged(wxCommandEvent& event);
  void OnPrinterContourCuttingChanged(wxCommandEvent& event);
  void OnRollAndTapeChanged(wxCommandEvent& event);
  void OnRollAndTapeTextChanged(wxCommandEvent& event);
  void OnCalibrationIntervalChanged(wxCommandEvent& event);
  void OnCalibrationDayChanged(wxCommandEvent& event);
  void OnCalibrationTimeChanged(wxCommandEvent& event);
  // The enable rules and the layer summary that follow a simple row's write.
  void ApplyRowRules(int id);
  void ApplyWhiteModeRule(int mode);
  void ApplyClearDoubleHeadsRule();
  void OnWhitePrintModeChanged(wxCommandEvent& event);
  void OnControlStripWhiteChanged(wxCommandEvent& event);
  void OnWhiteLayerOrderSelected(wxCommandEvent& event);
  void OnMetallicMixingSelected(wxCommandEvent& event);
  void OnL25500Changed(int id);
  void OnServerNotification(wxCommandEvent&) {}
  void OnRightDown(wxMouseEvent&) {}

  // Print modes, calibration, warm-up, heaters and the display unit.
  void OnMediaTypeChanged(wxCommandEvent& event);
  void OnResolutionChanged(wxCommandEvent& event);
  void OnPrintModeChanged(wxCommandEvent& event);
  void OnSmoothingLevelChanged(wxCommandEvent& event);
  void OnResetToEplButtonClicked(wxCommandEvent& event);
  void OnLaunchNewCalibration(wxCommandEvent& event);
  void OnPrinterWarmupButtonClicked(wxCommandEvent& event);
  void OnL25500SetDefaultsButtonClicked(wxCommandEvent& event);
  void OnHeaterControlSelected(wxCommandEvent& event);
  void OnHeaterOffChanged(wxCommandEvent& event);
  void OnHeaterTemperatureChanged(wxCommandEvent& event);
  void OnHeaterResetButtonClicked(wxCommandEvent& event);
  void OnUnitChanged(wxCommandEvent& event);

  // Reactions to the keys the page listens to.
  void OnKeyChanged(UpdateViewEvent& event);
  void ShowMessage(const wxString& title, const wxString& message);

  // Row groups of the refresh; each returns whether it shows its rows.
  bool UpdatePrintHeadControlBar();
  void UpdateRtlPreviewRow();
  bool UpdateCuttingRows();
  bool UpdatePaperSuctionRows();
  bool UpdateDuplexRows();
  bool UpdateDryerRows();
  bool UpdateRollAndTapeRows();
  void FillRollAndTapeCopiesChoice();
  bool UpdateContourCuttingMode();
  bool UpdateBorderlessRow();
  bool UpdateCmykPassesRow();
  bool UpdatePrintPositionRows();
  bool UpdateWarmUpRow();
  bool LoadOptionTabs();
  // A choice row backed by a printer option; false (and the choice empty) without the option.
  bool UpdateOptionChoiceRow(const wxString& option, int startDefault, const wxString& key, int keyDefault,
                             int unsetValue, wxChoice* choice);

  // The print-mode rows; with fromCalibration the preset takes over the calibration's media
  // type and smoothing level.
  bool UpdatePrintModeRows(bool fromCalibration);
  bool UpdateMediaTypeRow(bool fromCalibration);
  // The first printer resolution that rounds to the calibration's; -1 when none does.
  int CalibrationResolutionIndex();
  void SelectStoredPrintMode(int resolutionIndex);
  // The index of the preset's resolution in the printer's list; -1 when its X and Y lists differ.
  int FillResolutionChoice();
  void FillPrintModeChoice(int resolutionIndex);
  void AddCalibrationPrintMode(int resolutionIndex);
  void FillSmoothingLevelChoice();
  void SelectCalibrationSmoothingLevel();
  bool UpdatePrintingLayers();
  void OnLayeringChanged(int printQuality, const wxString& printQualityName);
  // The ink rows' values, with the defaults of the sections the printer lacks.
  PrintLayerSummaryInputs ReadLayerSummaryInputs();
  bool UpdatePrintingLayerSummary(bool writeToPreset);
  void CheckPrintModeLayers(bool writeToPreset);
  void ShowPrintModeLayerResult(const std::vector<PrintLayerResult>& results, bool mirrored, const std::vector<int>& mix,
                                double resolutionX, double resolutionY, int printModeId, bool writeToPreset);

  // The ink sections; each sets its layer flag and returns whether it shows a row.
  bool UpdateCmykInkPrinting();
  bool UpdateWhiteInkPrinting();
  bool UpdateWhiteLayerOrderRadios();
  bool UpdateTintedWhite();
  bool UpdateOpacitySimulation();
  bool UpdateControlStripWhite();
  bool UpdateClearInkPrinting();
  void LayOutGlossPasses(bool coverageOnly);
  bool UpdateMetallicInkPrinting();
  bool UpdatePrimerInkPrinting();
  bool UpdateOptionRangeRow(bool listed, int start, int count, const wxString& key, int keyDefault, wxChoice* choice);
  void FillLinearizationChoice(wxChoice* choice);
  // The first entry's second value of the option; 100 without one or for -1.
  int OptionMaximum(const wxString& option);

  // The heater rows as the printer describes its heaters; false when it has none. Without
  // reload only the listed heaters' rows are refilled.
  bool UpdateHeaterControls(bool reload);
  bool LoadL25500Rows();
  bool UpdateL25500Rows();

  std::map<IQorvikSpecialTabOption*, wxSizer*> m_optionTabs;
  bool m_borderlessValue = false;
  WhiteOrderIndexMap m_whiteOrderIndexByValue{100};
  std::atomic<bool> m_controlsReady{false};
  wxString m_calibrationPrintModeName;
  // Set while a refresh only shows the preset's values.
  bool m_showOnly = false;
  ShownPresetValue m_shownPrintMode;
  ShownPresetValue m_shownSmoothingLevel;
  bool m_useHeaterDefaults = false;
  LayeringCtrl* m_layeringCtrl = nullptr;
  bool m_warmUpRequestPending = false;
  CQorvik_SpecialPage_5_0* m_form = nullptr;
  std::unique_ptr<QorvikHPL25500Data> m_l25500Data;
  bool m_hasInkOrderRow = false;
  bool m_hasCmykLayer = false;
  bool m_hasWhiteLayer = false;
  bool m_hasClearLayer = false;
  bool m_hasMetallicLayer = false;
  bool m_hasPrimerLayer = false;
  bool m_hasPrintingLayers = false;
};
