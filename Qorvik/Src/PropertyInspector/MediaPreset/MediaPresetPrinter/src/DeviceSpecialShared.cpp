// Small operations that the refresh and the change handlers of the special settings page share.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>

#include <Quillet/Quillet.h>

#include <wx/statline.h>
#include <wx/stattext.h>

#include "Adapter/QorvikMediaPrinterOptionsAdapter.h"
#include "CustomControl/Button.h"
#include "CustomControl/ChoiceEllipsis.h"
#include "CustomControl/Labels.h"
#include "Localization/TranslationDictionary.h"
#include "MediaPresetPrinter/DeviceSpecialProperties.h"
#include "DeviceSpecialShared.h"
#include "HeaterRows.h"
#include "MediaPresetPrinter/SpecialPageForm.h"
#include "SpinControl/SpinCtrlDbl.h"

// Fills choices, derives which controls are usable and compares the selected print mode settings
// with the calibration, called EPL here. The methods work on the form's controls and on
// short-lived adapters made from the ticket id, so the ticket carries the state between them. Most
// dependencies run from a selection to the controls beneath it: ink order to the ink sections,
// resolution to print modes and then smoothing levels. Several methods read the visibility or
// content of controls, which must therefore be filled and shown before the call.
void EnableAll(std::initializer_list<wxWindow*> windows, bool enable) {
  for (wxWindow* window : windows) window->Enable(enable);
}

// Rounds to whole numbers before formatting, so 599.6 by 1200 gives "600 x 1200". A plain cast
// would cut it down to 599.
wxString ResolutionText(double x, double y) {
  return wxString::Format("%d x %d", static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
}

// Index 0 is a valid position in the option list; a negative index means the option is absent.
bool HasOption(QorvikMediaSpecialSettingsAdapter& adapter, int optionId) {
  return adapter.FindOptionIndex(optionId) >= 0;
}

namespace {

void ShowAll(std::initializer_list<wxWindow*> windows, bool show) {
  for (wxWindow* window : windows) window->Show(show);
}

}  // namespace

// Appends the entries start to start + count - 1, so start 40 and count 3 read 40, 41 and 42. The
// choice is not cleared here, which is the caller's job. If no entry has the selected value the
// first one is selected, and if several have it the last one wins.
void DeviceSpecialProperties::FillPrinterOptionChoice(int count, int start, wxChoice* choice, int selectedValue) {
  if (count <= 0) return;
  QorvikMediaSpecialSettingsAdapter adapter(GetTicketId());
  int selection = 0;
  for (int i = 0; i < count; ++i) {
    const wxString name = adapter.GetOptionSupName(start + i);
    const int value = adapter.GetOptionSupValue1(start + i);
    // The comparison ignores case, so differently capitalised forms of this name all use the one
    // spelling that serves as the translation key.
    const wxString text = name.IsSameAs("Inked image inverse", false) ? TranslateKey("Inked image inverse")
                                                                        : TranslateKey(name);
    // The choice takes ownership of the item data and deletes it when the entries are cleared.
    const int index = choice->Append(text, new ChoiceItemData(value));
    if (value == selectedValue) selection = index;
  }
  choice->SetSelection(selection);
}

void DeviceSpecialProperties::FillOutputOptimizationChoice(wxChoice* choice) {
  choice->Clear();
  const struct {
    const char* key;
    int value;
  } entries[] = {{"Default", 1}, {"S_Heavy", 0}, {"S_Smooth limits", 2}, {"Enhanced", 3}};
  for (const auto& entry : entries)
    choice->Append(TranslateKey(entry.key), reinterpret_cast<void*>(static_cast<wxIntPtr>(entry.value)));
  const int stored = QorvikMediaSpecialSettingsAdapter(GetTicketId()).GetAntialiasing();
  // Index and value differ because Default, with value 1, stands first: a stored 0 selects index
  // 1. A value other than 0, 1 or 2 selects Enhanced. Changing the order of the table means
  // changing this line too.
  choice->SetSelection(stored == 1 ? 0 : stored == 0 ? 1 : stored == 2 ? 2 : 3);
}

// Turns the ink order into three flags, for CMYK, white and clear, and enables the matching
// controls. Order 4 leaves only white usable, order 5 only clear, and order 8 all three.
// Visibility is not touched.
void DeviceSpecialProperties::UpdateInkOrderDependencies() {
  CQorvik_SpecialPage_5_0* const f = m_form;
  const int order = GetOptionValue(f->m_inkUsageInkOrderChoice);
  const auto in = [order](std::initializer_list<int> values) {
    for (const int v : values)
      if (v == order) return true;
    return false;
  };
  // Without an ink order row, or with a negative value, there is nothing to restrict and all three
  // groups stay enabled.
  const bool all = !m_hasInkOrderRow || order < 0;
  const bool cmyk = all || in({0, 1, 2, 3, 6, 7, 8});
  const bool white = all || in({1, 2, 3, 4, 8});
  const bool clear = all || in({5, 6, 7, 8});
  EnableAll({f->m_cmykPassesTitleLabel, f->m_cmykPassesPassesLabel, f->m_cmykPassesPassesSpin}, cmyk);
  EnableAll({f->m_whiteTitleLabel, f->m_whitePrintModeLabel, f->m_whitePrintModeChoice, f->m_whiteSpreadChokeLabel,
             f->m_whiteSpreadChokeSpin, f->m_whiteSpreadChokeUnitLabel, f->m_whiteControlStrip1Check,
             f->m_whiteControlStrip2Check},
            white);
  // Passes and coverage also depend on the white print mode and are disabled in mode 3. The edge
  // shape below has its own condition, a spread or choke other than 0.
  EnableAll({f->m_whitePassesLabel, f->m_whitePassesSpin, f->m_whiteCoverageLabel, f->m_whiteCoverageSpin,
             f->m_whiteCoverageUnitLabel},
            white && GetOptionValue(f->m_whitePrintModeChoice) != 3);
  EnableAll({f->m_whiteEdgeShapeLabel, f->m_whiteEdgeShapeChoice}, white && f->m_whiteSpreadChokeSpin->GetValue() != 0);
  EnableAll({f->m_clearTitleLabel, f->m_clearMatteModeLabel, f->m_clearMatteModeChoice}, clear);
  EnableAll({f->m_clearMattePassesLabel, f->m_clearMattePassesSpin, f->m_clearMatteCoverageLabel,
             f->m_clearMatteCoverageSpin, f->m_clearMatteCoverageUnitLabel},
            clear && GetOptionValue(f->m_clearMatteModeChoice) != 3);
}

// Allows cutting for the listed media sources only. Hidden controls are skipped, so this must run
// after UpdateCuttingRows has decided what is shown; UpdateAllRows calls it near its end.
void DeviceSpecialProperties::UpdateCuttingByMediaSource() {
  const int source = QorvikMediaSpecialSettingsAdapter(GetTicketId()).GetMediaSource();
  bool enable = false;
  for (const int allowed : {-1, 0, 9, 10, 11, 18, 21}) enable = enable || source == allowed;
  for (wxWindow* window : {static_cast<wxWindow*>(m_form->m_cuttingModeChoice),
                           static_cast<wxWindow*>(m_form->m_cuttingMethodChoice),
                           static_cast<wxWindow*>(m_form->m_cuttingVerticalLineCheck)})
    if (window->IsShown()) window->Enable(enable);
}

// The section is headed either by a check box that turns contour cutting on or by a plain title.
// With the check box, its state decides whether mode and cut marks can be edited; with the title,
// printCutting keeps its initial true and both stay enabled.
void DeviceSpecialProperties::HandlePrinterContourCuttingCheckBoxSupport() {
  CQorvik_SpecialPage_5_0* const f = m_form;
  QorvikMediaSpecialSettingsAdapter adapter(GetTicketId());
  bool printCutting = true;
  if (adapter.IsPrinterContourCuttingCheckBoxSupported()) {
    QLOG(6, "QorvikMediaSpecialSettingsAdapter::HandlePrinterContourCuttingCheckBoxSupport(): Server Supports "
            "Printer Contour cutting check box");
    f->m_contourCutPrinterCheck->Show();
    f->m_contourCutTitleLabel->Hide();
    printCutting = adapter.IsPrintContourCutting();
    f->m_contourCutPrinterCheck->SetValue(printCutting);
    EnableAll({f->m_contourCutModeLabel, f->m_contourCutModeChoice}, printCutting);
  } else {
    QLOG(6, "QorvikMediaSpecialSettingsAdapter::HandlePrinterContourCuttingCheckBoxSupport(): Server Does not "
            "Support Printer Contour cutting check box");
    f->m_contourCutPrinterCheck->Hide();
    f->m_contourCutTitleLabel->Show();
    EnableAll({f->m_contourCutModeLabel, f->m_contourCutModeChoice}, true);
  }
  f->m_contourCutCutMarksCheck->Enable(printCutting);
}

// Sets the visibility of the L25500 section in two passes: first the whole sizer, then the rows by
// option. The second pass has to come later, since ShowItems would otherwise show rows the printer
// lacks.
void DeviceSpecialProperties::ShowL25500Rows(bool show) {
  CQorvik_SpecialPage_5_0* const f = m_form;
  QorvikMediaSpecialSettingsAdapter adapter(GetTicketId());
  f->m_l25500SectionSizer->ShowItems(show);
  ShowAll({f->m_l25500TitleLabel, f->m_l25500Line, f->m_l25500SetDefaultsButton}, show);
  std::vector<int> mediaTypes;
  adapter.GetSupportedMediaTypeIDs(mediaTypes);
  if (mediaTypes.empty()) f->m_l25500SetDefaultsButton->Disable();
  const struct {
    int option;
    std::vector<wxWindow*> windows;
  } rows[] = {
      {103, {f->m_l25500CutterCheck}},
      {104, {f->m_l25500AutoTrackingCheck}},
      {105, {f->m_l25500AdvanceFactorLabel, f->m_l25500AdvanceFactorSpin, f->m_l25500AdvanceFactorUnitLabel}},
      {106, {f->m_l25500InputTensionLabel, f->m_l25500InputTensionSpin, f->m_l25500InputTensionUnitLabel}},
      {107, {f->m_l25500VacuumLabel, f->m_l25500VacuumSpin, f->m_l25500VacuumUnitLabel}},
      {108, {f->m_l25500DryingWarmUpSpin, f->m_l25500DryingWarmUpUnitLabel}},
      {109, {f->m_l25500DryingTempLabel, f->m_l25500DryingTempSpin, f->m_l25500DryingTempUnitLabel}},
      {110, {f->m_l25500DryingCoolDownSpin, f->m_l25500DryingCoolDownUnitLabel}},
      {111, {f->m_l25500CuringWarmUpSpin, f->m_l25500CuringWarmUpUnitLabel}},
      {112, {f->m_l25500CuringTempLabel, f->m_l25500CuringTempSpin, f->m_l25500CuringTempUnitLabel}},
      {113, {f->m_l25500CuringCoolDownSpin, f->m_l25500CuringCoolDownUnitLabel}},
      {114, {f->m_l25500MinDryingPowerLabel, f->m_l25500MinDryingPowerSpin, f->m_l25500MinDryingPowerUnitLabel}},
      {115, {f->m_l25500HeatAirflowLabel, f->m_l25500HeatAirflowSpin, f->m_l25500HeatAirflowUnitLabel}},
  };
  for (const auto& row : rows) {
    // Both conditions are needed: with show false the rows stay hidden even if the printer lists
    // their options. A missing option affects its own windows only, so without 107 the vacuum row
    // disappears and the others stay.
    const bool on = show && adapter.FindOptionIndex(row.option) >= 0;
    for (wxWindow* window : row.windows) window->Show(on);
  }
  ShowAll({f->m_l25500DryingWarmUpLabel, f->m_l25500DryingCoolDownLabel, f->m_l25500CuringWarmUpLabel,
           f->m_l25500CuringCoolDownLabel},
          show);
}

namespace {

wxString CalibrationResolutionText(double x, double y) {
  return wxString::Format("%d x %d", static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
}

// The calibration's media type differs from the selected entry's; a calibration without media
// type differs from nothing.
bool MediaTypeDiffers(QorvikMediaSpecialSettingsAdapter& adapter, const wxChoice* choice) {
  wxString name;
  int id = -1;
  adapter.GetEPLMediaType(name, id);
  // "--" is the name reported for a calibration without media type. The position in the choice is
  // passed straight to the adapter, so the entries must keep the order of the adapter's list.
  return name != "--" && adapter.GetMediaTypeIdAt(choice->GetSelection()) != id;
}

bool ResolutionDiffers(QorvikMediaSpecialSettingsAdapter& adapter, const wxChoice* choice) {
  double x = 0, y = 0;
  adapter.GetEPLResolutionXY(x, y);
  // A resolution that is not positive in both directions counts as unknown and does not differ.
  // The rest is a text comparison, so the entries of the choice must be written in the same "600 x
  // 1200" form.
  return x > 0 && y > 0 && CalibrationResolutionText(x, y) != choice->GetStringSelection();
}

// The flags are separate bits and can be combined: 3 leaves out both media type and resolution.
constexpr int kSkipMediaType = 1;
constexpr int kSkipResolution = 2;

}  // namespace

// Shows a mark beside each print mode setting that departs from the calibration. All marks are
// hidden first, so one whose choice is not shown cannot remain from an earlier call.
void DeviceSpecialProperties::UpdateCalibrationMismatchMarks() {
  CQorvik_SpecialPage_5_0* const f = m_form;
  ShowAll({f->m_printModeResolutionMarkButton, f->m_printModePrintModeMarkButton, f->m_printModeMediaTypeMarkButton,
           f->m_printModeSmoothingLevelMarkButton},
          false);
  QorvikMediaSpecialSettingsAdapter adapter(GetTicketId());
  if (f->m_printModeMediaTypeChoice->IsShown())
    f->m_printModeMediaTypeMarkButton->Show(MediaTypeDiffers(adapter, f->m_printModeMediaTypeChoice));
  if (f->m_printModeResolutionChoice->IsShown())
    f->m_printModeResolutionMarkButton->Show(ResolutionDiffers(adapter, f->m_printModeResolutionChoice));
  const int epl = adapter.GetEPLID();
  if (f->m_printModePrintModeChoice->IsShown() && epl != -1)
    f->m_printModePrintModeMarkButton->Show(adapter.GetEPLStringValue(epl, kEplPrintQuality) !=
                                            f->m_printModePrintModeChoice->GetStringSelection());
  if (f->m_printModeSmoothingLevelChoice->IsShown()) {
    wxString level = adapter.GetEPLSmoothingLevelName();
    // A missing smoothing level is compared as "-", so it matches a selected entry with that text
    // and gets no mark.
    if (level.empty()) level = "-";
    f->m_printModeSmoothingLevelMarkButton->Show(level != f->m_printModeSmoothingLevelChoice->GetStringSelection());
  }
  f->m_printModeSectionSizer->Layout();
}

// Stops at the first difference found. Without a calibration there is nothing to differ from, and
// the result is false. A setting is left out if the caller's flags say so or if the printer does
// not support it.
bool DeviceSpecialProperties::DiffersFromCalibration(int skipFlags) {
  CQorvik_SpecialPage_5_0* const f = m_form;
  QorvikMediaSpecialSettingsAdapter adapter(GetTicketId());
  const int epl = adapter.GetEPLID();
  if (epl == -1) return false;
  if (!(skipFlags & kSkipMediaType) && adapter.IsPrinterMediaTypeSupported() &&
      MediaTypeDiffers(adapter, f->m_printModeMediaTypeChoice))
    return true;
  if (!(skipFlags & kSkipResolution) && adapter.IsPrinterResolutionSupported() &&
      ResolutionDiffers(adapter, f->m_printModeResolutionChoice))
    return true;
  if ((skipFlags & kSkipPrintMode) || !adapter.IsPrinterModeSupported()) return false;
  return adapter.GetEPLStringValue(epl, kEplPrintQuality) != f->m_printModePrintModeChoice->GetStringSelection();
}

// Compares whole numbers, so 719.7 by 1440.2 finds an entry of 720 by 1440. The result 0 can mean
// the first entry or no match at all, even for empty lists, so callers must not use it as proof
// that the resolution exists.
int DeviceSpecialProperties::FindResolutionIndex(double x, double y, const std::vector<double>& xs,
                                                 const std::vector<double>& ys) {
  for (std::size_t i = 0; i < xs.size() && i < ys.size(); ++i)
    if (std::lround(xs[i]) == std::lround(x) && std::lround(ys[i]) == std::lround(y)) return static_cast<int>(i);
  return 0;
}

// Rebuilds what depends on the resolution, in order: the print modes are listed and one is
// selected, which also writes it to the ticket, and then the smoothing levels follow if their
// choice is shown. An unknown resolution uses the first one's print modes.
void DeviceSpecialProperties::SelectResolution(double x, double y) {
  CQorvik_SpecialPage_5_0* const f = m_form;
  std::vector<double> xs, ys;
  {
    QorvikMediaSpecialSettingsAdapter adapter(GetTicketId());
    adapter.GetSupportedResolutionsX(xs);
    adapter.GetSupportedResolutionsY(ys);
  }
  const int index = FindResolutionIndex(x, y, xs, ys);
  f->m_printModePrintModeChoice->Clear();  // frees the entries' item data
  FillPrintModeChoice(index);
  SelectCalibrationPrintMode();
  if (f->m_printModeSmoothingLevelChoice->IsShown()) {
    FillSmoothingLevelChoice();
    SelectCalibrationSmoothingLevel();
  }
}

// The wanted mode comes from the calibration if there is one and otherwise from the ticket; -1
// from either is replaced by the printer's default. An empty choice ends the method before
// anything is written.
void DeviceSpecialProperties::SelectCalibrationPrintMode() {
  wxChoice* const choice = m_form->m_printModePrintModeChoice;
  if (choice->IsEmpty()) return;
  QorvikMediaSpecialSettingsAdapter adapter(GetTicketId());
  const int epl = adapter.GetEPLID();
  int wanted = epl != -1 ? adapter.GetEPLIntValue(epl, kEplPrintQuality) : adapter.GetPrintQuality();
  if (wanted == -1) wanted = adapter.GetDefaultPrintMode();
  const auto itemAt = [choice](unsigned i) {
    // Asking for client objects is valid only if the control holds them, hence the check first.
    // The cast gives null for data of another type, which the callers below treat as no match.
    return choice->HasClientObjectData() ? dynamic_cast<const ChoiceItemData*>(choice->GetClientObject(i)) : nullptr;
  };
  // A wanted print mode the choice does not offer falls back to the first entry.
  unsigned selection = 0;
  if (wanted != -1)
    for (unsigned i = 0; i < choice->GetCount(); ++i)
      if (const ChoiceItemData* data = itemAt(i); data && data->value == wanted) {
        selection = i;
        break;
      }
  choice->SetSelection(static_cast<int>(selection));
  if (const ChoiceItemData* data = itemAt(selection)) {
    // The selected entry is stored, not the wanted one. If 7 is wanted and the entries carry 3 and
    // 5, the first is selected and 3 is written, so ticket and display agree.
    adapter.SetPrintQuality(data->value);
    adapter.SetPrintQualityName(choice->GetString(selection));
  }
}

// Index 0 switches the interval off and disables all fields. Index 1 enables hour and minute but
// not the day, which needs an index beyond 1.
void DeviceSpecialProperties::UpdateCalibrationIntervalRows(int intervalIndex) {
  CQorvik_SpecialPage_5_0* const f = m_form;
  const bool on = intervalIndex != 0;
  EnableAll({f->m_calibIntervalHourChoice, f->m_calibIntervalMinuteChoice, f->m_calibIntervalHourUnitLabel,
             f->m_calibIntervalMinuteUnitLabel},
            on);
  f->m_calibIntervalDayChoice->Enable(on && intervalIndex != 1);
}

// Enables and shows the heater rows, or disables and hides them, and clears their off boxes in
// both cases. With showNa the spin controls display the text "NA" instead of a number, whatever
// the value of show.
void DeviceSpecialProperties::ShowHeaterRows(bool show, bool showNa) {
  CQorvik_SpecialPage_5_0* const f = m_form;
  EnableAll({f->m_heaterPreHeaterLabel, f->m_heaterPrintHeaterLabel, f->m_heaterDryingHeaterLabel}, show);
  for (const HeaterRow& row : HeaterRows(f)) {
    EnableAll({row.label, row.spin, row.unit, row.off}, show);
    row.off->SetValue(false);
    row.row->ShowItems(show);
    row.group->ShowItems(show);
    if (showNa) row.spin->SetValue(wxString("NA"));
  }
  PostRelayout();
}

int DeviceSpecialProperties::FindHeaterIndex(int rowCode) {
  std::vector<int> types;
  QorvikMediaSpecialSettingsAdapter(GetTicketId()).GetHeaterTypes(types);
  // The upper four bits of the type name the row and the lower four are ignored: 0x23 belongs to
  // row code 0x20. The first match is returned.
  for (std::size_t i = 0; i < types.size(); ++i)
    if ((types[i] & 0xF0) == rowCode) return static_cast<int>(i);
  return -1;
}

// The result runs parallel to the printer's heater types, one temperature for each type in the
// same order. Types without a row on the form, and rows whose controls are disabled, keep the
// initial 0.
void DeviceSpecialProperties::CollectHeaterTemperatures(std::vector<double>& temperatures) {
  std::vector<int> types;
  QorvikMediaSpecialSettingsAdapter(GetTicketId()).GetHeaterTypes(types);
  temperatures.assign(types.size(), 0.0);
  for (const HeaterRow& row : HeaterRows(m_form)) {
    const int i = FindHeaterIndex(row.code);
    if (i < 0) continue;
    // An enabled spin contributes at least its minimum: a value of 0 with a minimum of 30 gives
    // 30. A heater that is off is therefore expressed by the disabled spin with its off box
    // ticked, not by a low number.
    if (row.spin->IsEnabled())
      temperatures[static_cast<std::size_t>(i)] = std::max(row.spin->GetValue(), row.spin->GetMin());
    else if (row.off->IsEnabled() && row.off->GetValue())
      temperatures[static_cast<std::size_t>(i)] = 0;
  }
}

void DeviceSpecialProperties::RefreshL25500Settings() {
  // The order of the conditions matters: UpdateL25500Rows runs only for that model, and the layout
  // is repeated only if it returns true.
  if (QorvikMediaSpecialSettingsAdapter(GetTicketId()).IsHP25500Model() && UpdateL25500Rows()) m_form->m_mainSizer->Layout();
}

void DeviceSpecialProperties::GetVisualCorrectionFileNames(wxArrayString& names) {
  wxArrayString files;
  QorvikMediaSpecialSettingsAdapter(GetTicketId()).GetVisualCorrectionFiles(files);
  // Keeps the part after the last slash, so "a/b/c" becomes "c"; a name without a slash stays
  // whole. The names are appended, and whatever the caller's array already holds remains.
  for (const wxString& file : files) names.Add(file.AfterLast('/'));
}

// Copies settings from the calibration into the ticket. Which ones is decided by two parallel
// lists, the keys and their value types. The result is true if at least one value was written.
bool DeviceSpecialProperties::CopyCalibrationAdditionalValues() {
  QorvikMediaSpecialSettingsAdapter adapter(GetTicketId());
  std::vector<wxString> keys;
  std::vector<int> types;
  adapter.GetPrinterStringArray("Output/Prn/BPL/AdditionalValues/Key", keys);
  adapter.GetPrinterIntArray("Output/Prn/BPL/AdditionalValues/ValueType", types);
  const int epl = adapter.GetEPLID();
  // Lists of unequal length cannot be paired, so nothing is copied at all rather than a part with
  // wrong types.
  if (keys.size() != types.size() || keys.empty() || epl == -1) return false;
  bool written = false;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const wxString& key = keys[i];
    // Types 1 and 2 are single values and are written without a check. Types 3 and 4 are arrays
    // and are written only if reading them succeeded, so a failed read leaves the ticket's array
    // in place. Other types are skipped.
    switch (types[i]) {
      case 1:
        adapter.SetDoubleByKey(key, adapter.GetEPLDoubleByKey(key, epl));
        written = true;
        break;
      case 2:
        adapter.SetStringByKey(key, adapter.GetEPLStringByKey(key, epl));
        written = true;
        break;
      case 3: {
        std::vector<double> values;
        if (adapter.GetEPLDoubleArrayByKey(key, epl, values)) {
          adapter.SetDoubleArrayByKey(key, values);
          written = true;
        }
        break;
      }
      case 4: {
        std::vector<wxString> values;
        if (adapter.GetEPLStringArrayByKey(key, epl, values)) {
          adapter.SetStringArrayByKey(key, values);
          written = true;
        }
        break;
      }
      default:
        break;
    }
  }
  return written;
}
