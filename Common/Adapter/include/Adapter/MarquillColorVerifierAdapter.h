#pragma once
// Colour verification of a job or workflow: two verification strips, each a control-strip chart
// in the ticket footer or the nesting area or a dynamic wedge for a measuring device, and the
// tolerance presets (TT_VERIFIERPRESET) the measured values are compared with.
//
// Attach the adapter with SetTicket first. A strip number selects strip 1 with 1 and strip 2
// with any other value, except for the chart-file and colour-management operations, where only
// 2 selects strip 2.
#include <map>
#include <string>
#include <vector>

#include <wx/arrstr.h>
#include <wx/string.h>
#include <wx/vector.h>

#include "Adapter/PropertyAdapter.h"

class wxChoice;

// The verification page's rows (0 to 26), one criterion each, and the text it shows.
using VerifierResultTable = std::map<int, wxString>;
// A PSD criterion level's slot (0 to 29) and the index of its values in the strip's lists;
// -1 when the strip does not hold that level.
using PsdIndexMap = std::map<int, int>;

class MarquillColorVerifierAdapter : public BasePropertyAdapter {
 public:
  MarquillColorVerifierAdapter();
  ~MarquillColorVerifierAdapter() override;

  // Verification of each strip.
  bool IsVerifyActive(int strip);
  void SetVerifyActive(bool on, int strip);
  bool IsStopPrintingOnVerifyFail(int strip);
  void SetStopPrintingOnVerifyFail(bool on, int strip);
  bool IsPrintLabel(int strip);
  void SetPrintLabel(int value, int strip);
  bool IsPrintLabelPassed(int strip);
  void SetPrintLabelPassed(int value, int strip);
  int GetComparisonMethod(int strip);  // the strip's tolerance preset
  void SetComparisonMethod(int presetId, int strip);
  wxString GetCharacterizationData(int strip);
  void SetCharacterizationData(const wxString& text, int strip);
  void SetMeasurementWorkflow(int value, int strip);
  int GetDeltaEMode(bool secondStrip);
  void SetDeltaEMode(int value, bool secondStrip);
  int GetIlluminationMode(bool firstStrip);
  void SetIlluminationMode(int value, bool firstStrip);
  bool HasPSDPreset(int strip);
  void SetPSDPreset(int value, int strip);
  int IsStepRepeatActive();
  int IsTilingActive();

  // The dynamic wedge.
  int IsDynstripUsed();
  void SetDynstripUsed(int value);  // also on the children of a parent job
  int GetDynstripColorspace();
  void SetDynstripColorspace(int value);
  int GetDynstripMethod();
  // Resets the recent patch count and puts the control strip into the footer.
  void SetDynstripMethod(int value);
  int GetDynstripDeviceId();
  // Stores the device's wedge picture as strip 1's footer chart.
  void SetDynstripDeviceId(int id);
  // The device's name; an id in no device table becomes the first stand-alone device.
  wxString GetDynstripDeviceName();
  // The wedge picture of a device (-1: the stored one) and patch count (empty: the stored one).
  wxString GetDynstripImageName(int deviceId, const wxString& patchCount);
  bool IsEmbeddedDynstripDevice();
  // The chart name is made for a device built into the printer.
  static bool IsSpectroProoferDevice(const wxString& name);
  wxString GetMaxNoOfPatchesText(bool writeBack);
  void SetMaxNoOfPatches(const wxString& text);  // 0 to 256; updates the wedge picture
  static void GetPatchCountChoices(wxArrayString& choices);
  // Fills the page's method choice and selects the stored method; a null choice is left alone.
  void FillDynstripMethodChoice(wxChoice* choice);

  // Control-strip charts (strip: only 2 selects strip 2). A missing chart reads as the
  // translated "kNone", which, stored, removes the chart.
  wxString GetControlStripFile(bool fileNameOnly, bool footer, int strip);
  // The same from the server's ticket, without pending changes.
  wxString GetStoredControlStripFile(bool fileNameOnly, bool footer, int strip);
  void SetControlStripFile(const wxString& file, bool footer, int strip);
  int GetControlStripCMM(bool footer, int strip);
  void SetControlStripCMM(int value, bool footer, int strip);
  // Footer and nesting modes from the charts set; `footer` 1 places the given strip in the footer.
  void UpdateControlStripModes(int footer, int strip);
  void RemoveControlStrip(int strip, bool nesting);  // strip 1 or 2
  void GetRemoteControlStripFiles(bool fileNameOnly, wxArrayString& files);
  // The server's chart names, sorted; false when it has none.
  bool GetControlStripNames(wxArrayString& names);
  // The width of the control-strip job printing the chart plus the media margins; 0 without one.
  double GetControlStripWidth(const wxString& chartFile);

  // Capabilities of the device behind the ticket.
  void GetPrinterOptionIds(wxVector<int>& ids);
  bool HasFirstMeasurementOption();
  bool HasSecondMeasurementOption();
  bool SupportsFirstMeasurementOption();  // a workflow asks its media preset's device
  bool HasVerifyMode();
  int GetJobInputKind();  // JobInputKind

  // Tolerance presets.
  void GetVerifierPresetList(ItemListArray& presets);  // those shown in the client
  // Adds "PresetID" to the list; a preset whose id could not be written is deleted again.
  bool CreatePreset(SETMULTIPAR_LIST& list);
  bool DeletePresets(std::vector<int> presetIds);  // true when the server deleted every one
  // No workflow compares a strip with one of the presets.
  bool ArePresetsNotInUse(std::vector<int> presetIds);
  wxString GetPresetName(int presetId);
  int GetShowInClient(int presetId);
  int IsEditable(int presetId);
  bool IsUserCreated(int presetId);
  int IsUsedForDynamicWedge(int presetId);
  int GetDeltaEMethod(int presetId);
  int GetFograPSDPreset(int presetId);
  void GetDecimalPlaces(int presetId, wxVector<int>& decimals);
  // Names, flags and values of the preset's own kind (PSD or not).
  void GetPresetCriteriaNames(int presetId, wxArrayString& names);
  void GetPresetUsedForResult(int presetId, wxVector<int>& flags);
  void GetPresetValuesArray(int presetId, wxVector<double>& values);
  // Names and values of the kind the strip compares against.
  void GetCriteriaNamesForStrip(int presetId, wxArrayString& names, int strip);
  void GetPresetValuesForStrip(int presetId, wxVector<double>& values, int strip);

  // The strip's comparison values on the attached ticket.
  int GetDecimalPlacesOfValue(int index, int strip);  // -1 when not stored
  void SetDecimalPlacesForStrip(const wxVector<int>& decimals, int strip);
  void SetPresetValuesForStrip(const wxVector<double>& values, int strip);
  void SetComparisonCriteriaNames(const wxArrayString& names, int strip);
  // The preset's result flags as the workflow's flags for a strip without a preset (pending).
  void CopyUsedForResultToWorkflow(int presetId, int workflowId, int strip);

  // The verification page's tables; criteria the result ignores show "--".
  void GetComparisonPresetValues(VerifierResultTable& table, int strip, bool informativeShown = true);
  void BuildPSDIndexMap(int strip, PsdIndexMap& map);
  void GetComparisonPSDValues(VerifierResultTable& table, int strip, PsdIndexMap map, bool informativeShown = true);
  // Each criterion's flag as text: 1 decides the result, 2 informs, 0 or less unused.
  void GetUsedForResultFlags(VerifierResultTable& table, int presetId, int strip, PsdIndexMap map);
  void MaskIgnoredValues(VerifierResultTable& table, int strip, bool informativeShown);
  void MaskIgnoredPSDValues(VerifierResultTable& table, int strip, bool informativeShown, const PsdIndexMap& map);
  // The three levels of a PSD criterion side by side, or "--".
  wxString FormatValueTriple(int firstSlot, const char* key, const PsdIndexMap& map, double defaultValue, int strip);

  // "--" for -1; 1 and 3 decimals as asked, 0 the shortest form, any other count 2.
  static wxString FormatValue(double value, int decimals);
  // 0, 1 or 2: the stored count, else 1 for an editable preset, else the value's own.
  static int GetDisplayDecimals(double value, int editable, int storedDecimals);

 private:
  struct FlagSource {
    int type;
    int id;
    std::string key;
  };
  FlagSource ResultFlagSource(int presetId, int strip, bool psd);
  int FlagAt(const FlagSource& source, const PsdIndexMap& map, int slot);
  void FillValuesTable(VerifierResultTable& table, int presetId, int strip);
  void FormatValueCell(VerifierResultTable& table, double value, int presetId, int strip, int row);
  void GetPSDValuesTable(VerifierResultTable& table, int strip, const PsdIndexMap& map);
  bool IsPsdStrip(int strip);
  int DefaultDynstripDevice();
  void SetBit(const char* key, bool on, int strip);
  bool ReadsFromParent();
  // Writes that go to the children of a parent job too.
  void SetIntWithChildren(const char* key, int value);
  void SetDoubleWithChildren(const char* key, double value);
  void SetStringWithChildren(const char* key, const wxString& value);
  void RemoveWithChildren(const char* key);

  std::map<int, int> m_psdRowMap;  // first slot of a PSD criterion -> its row
};
