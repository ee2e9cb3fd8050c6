// The print-mode rows of the special settings page (media type, resolution, print mode and
// smoothing level) and the printing-layers section with its layering control.
#include <algorithm>
#include <cmath>
#include <vector>

#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "Adapter/QorvikMediaPrinterOptionsAdapter.h"
#include "CustomControl/Button.h"
#include "CustomControl/ChoiceEllipsis.h"
#include "CustomControl/Labels.h"
#include "DeviceSpecialShared.h"
#include "MediaPresetPrinter/DeviceSpecialProperties.h"
#include "MediaPresetPrinter/LayeringCtrl.h"
#include "MediaPresetPrinter/PrintLayerMatching.h"
#include "MediaPresetPrinter/SpecialPageForm.h"
#include "Quillet/Quillet.h"

namespace {

// Fills the print-mode rows from the printer's lists, selects the entry that fits the preset or
// the calibration, and controls when that selection is written. UpdatePrintModeRows drives a
// refresh: the resolution comes before the print modes because its index decides which modes are
// listed. When a refresh only shows the preset, m_showOnly makes the helpers note differing values
// in the ShownPresetValue members, and CanApply writes them later; after a calibration change they
// are written at once. UpdatePrintingLayers creates the layering control, which takes the
// print-mode choice as its master and reports changes back through OnLayeringChanged.
constexpr int kEplColorMode = 1;

// Takes its argument by value, so the caller's text stays as it is. Removes spaces anywhere in the
// text, not only at the ends: "4 Pass" and "4Pass" become equal.
wxString WithoutBlanks(wxString text) {
  text.Replace(" ", "");
  return text;
}

// Returns null for an index past the end, for a choice whose entries carry no client objects, and
// for an object of another type, so callers must test the result. HasClientObjectData is asked
// first because GetClientObject may only be used on a choice that holds such objects.
const ChoiceItemData* ChoiceItemAt(const wxChoice* choice, unsigned index) {
  if (index >= choice->GetCount() || !choice->HasClientObjectData()) return nullptr;
  return dynamic_cast<const ChoiceItemData*>(choice->GetClientObject(index));
}

// The first entry equal to text ignoring case; wxNOT_FOUND when none is.
int FindNoCase(const wxChoice* choice, const wxString& text) {
  for (unsigned i = 0; i < choice->GetCount(); ++i)
    if (choice->GetString(i).IsSameAs(text, false)) return static_cast<int>(i);
  return wxNOT_FOUND;
}

// Gives the index of the first match, or -1 if there is none: 5 in {3, 5, 7} gives 1. Callers use
// the index on a parallel list and must check that list's length themselves.
template <class T>
int PositionOf(const std::vector<T>& values, const T& value) {
  const auto it = std::find(values.begin(), values.end(), value);
  return it == values.end() ? -1 : static_cast<int>(it - values.begin());
}

// A setting is stored as a number and a name under two keys. NoteShown and TakeShown compare both,
// so a change to either one counts.
constexpr const char* kPrintQualityKey = "Output/Prn/Specific/PrintQuality";
constexpr const char* kPrintQualityNameKey = "Output/Prn/Specific/PrintQualityName";
constexpr const char* kSmoothingLevelKey = "Output/Prn/Specific/SmoothingLevel";
constexpr const char* kSmoothingLevelNameKey = "Output/Prn/Specific/SmoothingLevelName";

// Notes what is shown against what the preset holds under the pair of keys.
void NoteShown(ShownPresetValue& shown, QorvikMediaSpecialSettingsAdapter& adapter, const char* valueKey,
               const char* nameKey, int value, const wxString& name) {
  // A missing number reads as -1 and a missing name as empty. A preset with neither, shown as 3
  // "Fine", is therefore marked unwritten, while one that already holds 3 "Fine" is not.
  shown.heldValue = adapter.GetIntByKey(valueKey, -1);
  shown.heldName = adapter.GetStringByKey(nameKey, wxString());
  shown.value = value;
  shown.name = name;
  shown.unwritten = shown.heldValue != value || shown.heldName != name;
}

// True (and forgotten) when the shown value is still unwritten and the preset holds what it
// held when it was shown: the user has not chosen another since.
bool TakeShown(ShownPresetValue& shown, QorvikMediaSpecialSettingsAdapter& adapter, const char* valueKey,
               const char* nameKey) {
  const bool take = shown.unwritten && adapter.GetIntByKey(valueKey, -1) == shown.heldValue &&
                    adapter.GetStringByKey(nameKey, wxString()) == shown.heldName;
  // Cleared even when the answer is false, so a value is offered for writing once at most until
  // the next NoteShown.
  shown.unwritten = false;
  return take;
}

// Marks a refresh that only shows the preset's values, for its duration.
class ShowOnly {
 public:
  // The old flag value is kept before the new one is set, and the destructor puts it back on every
  // way out, early returns included.
  ShowOnly(bool& flag, bool showOnly) : m_flag(flag), m_before(flag) { m_flag = showOnly; }
  ~ShowOnly() { m_flag = m_before; }
  ShowOnly(const ShowOnly&) = delete;
  ShowOnly& operator=(const ShowOnly&) = delete;

 private:
  // A reference to the caller's flag, which must outlive this object.
  bool& m_flag;
  const bool m_before;
};

}  // namespace

// Writes the values that the last refresh only showed, provided the preset has not changed since.
// It returns true in every case, so nothing here holds back the apply.
bool DeviceSpecialProperties::CanApply() {
  QorvikMediaSpecialSettingsAdapter adapter(GetTicketId());
  if (TakeShown(m_shownPrintMode, adapter, kPrintQualityKey, kPrintQualityNameKey)) {
    adapter.SetPrintQuality(m_shownPrintMode.value);
    adapter.SetPrintQualityName(m_shownPrintMode.name);
  }
  if (TakeShown(m_shownSmoothingLevel, adapter, kSmoothingLevelKey, kSmoothingLevelNameKey)) {
    adapter.SetSmoothingLevel(m_shownSmoothingLevel.value);
    adapter.SetSmoothingLevelName(m_shownSmoothingLevel.name);
  }
  // The control is null until UpdatePrintingLayers has met a printer with option 699.
  if (m_layeringCtrl) m_layeringCtrl->WriteShownLayers();
  return true;
}

// Without fromCalibration the rows only show the preset's values: opening a page must not
// change the preset.
bool DeviceSpecialProperties::UpdatePrintModeRows(bool fromCalibration) {
  CQorvik_SpecialPage_5_0* const f = m_form;
  // Stays in force until the function returns, so SelectStoredPrintMode and
  // SelectCalibrationSmoothingLevel see the flag without being passed it.
  const ShowOnly showOnly(m_showOnly, !fromCalibration);
  // Drops what an earlier refresh noted. Otherwise CanApply could write a value that the rows no
  // longer show.
  m_shownPrintMode.unwritten = false;
  m_shownSmoothingLevel.unwritten = false;
  const bool mediaTypeRow = UpdateMediaTypeRow(fromCalibration);

  bool resolutionRow = false;
  bool printModeRow = false;
  bool colorLocked = false;
  int resolutionIndex = -1;
  {
    QorvikMediaSpecialSettingsAdapter adapter(GetTicketId());
    resolutionRow = adapter.IsPrinterResolutionSupported();
    printModeRow = adapter.IsPrinterModeSupported();
    const int epl = adapter.GetEPLID();
    if (adapter.IsOption143Missing() && epl != -1 &&
        adapter.GetSpecialSettingsInt("Output/Prn/Info/Quality/UseColor", 0) != 0) {
      std::vector<int> colors;
      adapter.GetSpecialSettingsIntArray("Output/Prn/Info/Color/Value", colors);
      const int mode = adapter.GetEPLIntValue(epl, kEplColorMode);
      // Locks the rows when the EPL has a colour mode that the printer's list lacks: with {1, 2}
      // in the list, mode 4 locks and mode 2 does not. A mode of -1 means there is none to
      // compare, and nothing is locked.
      colorLocked = mode != -1 && PositionOf(colors, mode) == -1;
    }
  }
  if (resolutionRow) resolutionIndex = FillResolutionChoice();

  wxChoice* const mode = f->m_printModePrintModeChoice;
  if (printModeRow) {
    // An earlier refresh may have disabled the row, so it is enabled first and the branches below
    // disable it again where needed.
    EnableAll({mode, f->m_printModePrintModeLabel}, true);
    mode->Clear();
    // A resolution row without a usable index gives no list of modes to ask for, so the choice
    // stays empty and disabled.
    if (resolutionIndex == -1 && resolutionRow) {
      EnableAll({mode, f->m_printModePrintModeLabel}, false);
    } else {
      // Without a resolution row the calibration's own resolution stands in. If the printer does
      // not list that one either, the index stays -1 and the row is disabled.
      if (resolutionIndex == -1) resolutionIndex = CalibrationResolutionIndex();
      if (resolutionIndex >= 0)
        SelectStoredPrintMode(resolutionIndex);
      else
        EnableAll({mode, f->m_printModePrintModeLabel}, false);
    }
  } else {
    EnableAll({mode, f->m_printModePrintModeLabel}, false);
  }

  bool smoothingRow = false;
  {
    QorvikMediaSpecialSettingsAdapter adapter(GetTicketId());
    smoothingRow = adapter.IsOption144Supported();
  }
  if (smoothingRow) {
    FillSmoothingLevelChoice();
    // After a calibration change the calibration's level wins. Otherwise the preset's stored name
    // is tried first and the calibration's level serves only when that name is not in the list.
    if (fromCalibration) {
      SelectCalibrationSmoothingLevel();
    } else {
      QorvikMediaSpecialSettingsAdapter adapter(GetTicketId());
      wxString name = adapter.GetStringByKey("Output/Prn/Specific/SmoothingLevelName", wxString());
      // "-" is the entry FillSmoothingLevelChoice adds when there are neither levels nor a
      // calibration name, so an empty stored name can still find it.
      if (name.empty()) name = "-";
      const int at = FindNoCase(f->m_printModeSmoothingLevelChoice, name);
      if (at != wxNOT_FOUND)
        f->m_printModeSmoothingLevelChoice->SetSelection(at);
      else
        SelectCalibrationSmoothingLevel();
    }
    // With no levels the choice holds just a placeholder, so there is nothing for the user to
    // pick.
    f->m_printModeSmoothingLevelChoice->Enable(QorvikMediaSpecialSettingsAdapter(GetTicketId()).GetSmoothingLevelCount() > 0);
  }

  const bool any = mediaTypeRow || resolutionRow || printModeRow || smoothingRow;
  // ShowItems acts on everything inside a sizer. The section therefore comes first and the rows
  // after it, so that unsupported rows are hidden again.
  f->m_printModeSectionSizer->ShowItems(any);
  f->m_eplResetSectionSizer->ShowItems(any);
  f->m_printModeMediaTypeRowSizer->ShowItems(mediaTypeRow);
  f->m_printModeMediaTypeLabel->Show(mediaTypeRow);
  f->m_printModeResolutionRowSizer->ShowItems(resolutionRow);
  f->m_printModeResolutionLabel->Show(resolutionRow);
  f->m_printModePrintModeRowSizer->ShowItems(printModeRow);
  f->m_printModePrintModeLabel->Show(printModeRow);
  f->m_printModeSmoothingLevelRowSizer->ShowItems(smoothingRow);
  f->m_printModeSmoothingLevelLabel->Show(smoothingRow);
  if (any) UpdateCalibrationMismatchMarks();

  // Must come last: the steps above enable the print-mode and smoothing choices and would undo the
  // lock.
  if (colorLocked)
    EnableAll({f->m_printModeMediaTypeChoice, f->m_printModeResolutionChoice, f->m_printModePrintModeChoice,
               f->m_printModeSmoothingLevelChoice},
              false);
  return any;
}

// Returns whether the printer supports the row, not whether it was filled. If the printer gives no
// ids or no names, the entries already in the choice stay.
bool DeviceSpecialProperties::UpdateMediaTypeRow(bool fromCalibration) {
  wxChoice* const choice = m_form->m_printModeMediaTypeChoice;
  QorvikMediaSpecialSettingsAdapter adapter(GetTicketId());
  if (!adapter.IsPrinterMediaTypeSupported()) return false;
  std::vector<int> ids;
  std::vector<wxString> names;
  adapter.GetSupportedMediaTypeIDs(ids);
  adapter.GetSupportedMediaTypeNames(names);

  if (fromCalibration) {
    wxString calibrationName;
    int calibrationId = -1;
    adapter.GetEPLMediaType(calibrationName, calibrationId);
    const int at = PositionOf(ids, calibrationId);
    // The calibration's media type is taken only if the printer lists both its id and its name,
    // and the name is not "--".
    if (calibrationName != "--" && at != -1 && PositionOf(names, calibrationName) != -1) {
      if (adapter.GetMediaTypeID() == -1) {
        // An unset media type takes the calibration's straight into the server's preset.
        adapter.SaveMediaPresetIntKey("Output/Prn/Media/Spec/TypeID", calibrationId);
        adapter.SaveMediaPresetKey("Output/Prn/Media/Spec/TypeName", calibrationName);
      } else if (static_cast<std::size_t>(at) < names.size()) {
        // The position found among the ids also picks the name, hence the length check above. With
        // ids {10, 20} and names {"Film", "Paper"}, calibration id 20 is at position 1 and stores
        // "Paper".
        adapter.SetIntByKey("Output/Prn/Media/Spec/TypeID", ids[at]);
        adapter.SetStringByKey("Output/Prn/Media/Spec/TypeName", names[at]);
      }
    }
  }

  if (!names.empty() && !ids.empty()) {
    choice->Clear();
    for (const wxString& name : names) choice->Append(name);
    // Read after the calibration block, so that a type it has just stored can be the one selected.
    const int current = adapter.GetCurrentMediaTypeID();
    const int at = current == -1 ? -1 : PositionOf(ids, current);
    // An unset or unlisted type, or a position beyond the names, selects the first entry. The test
    // for a negative value comes first because -1 cast to unsigned would be a huge number.
    choice->SetSelection(at < 0 || static_cast<unsigned>(at) >= choice->GetCount() ? 0 : at);
  }
  return true;
}

// Finds the calibration's resolution in the printer's two parallel lists and returns its index, or
// -1. Both sides are rounded to whole numbers, so 719.6 matches 720.
int DeviceSpecialProperties::CalibrationResolutionIndex() {
  QorvikMediaSpecialSettingsAdapter adapter(GetTicketId());
  std::vector<double> xs, ys;
  adapter.GetSupportedResolutionsX(xs);
  adapter.GetSupportedResolutionsY(ys);
  double x = 0, y = 0;
  adapter.GetEPLResolutionXY(x, y);
  for (std::size_t i = 0; i < xs.size() && i < ys.size(); ++i)
    if (std::lround(xs[i]) == std::lround(x) && std::lround(ys[i]) == std::lround(y)) return static_cast<int>(i);
  return -1;
}

// Fills the print modes for the resolution, then selects the one the preset names, or the first if
// none matches. Depending on m_showOnly the selection is noted for CanApply or saved directly.
void DeviceSpecialProperties::SelectStoredPrintMode(int resolutionIndex) {
  wxChoice* const mode = m_form->m_printModePrintModeChoice;
  FillPrintModeChoice(resolutionIndex);
  QorvikMediaSpecialSettingsAdapter adapter(GetTicketId());
  wxString stored = adapter.GetStringByKey("Output/Prn/Specific/PrintQualityName", wxString());
  // A preset without a name may still hold the number; its position among the quality values then
  // supplies the name.
  if (stored.empty()) {
    std::vector<int> values;
    std::vector<wxString> names;
    adapter.GetQualityValues(values);
    adapter.GetQualityNames(names);
    const int at = PositionOf(values, adapter.GetPrintQuality());
    if (at != -1 && static_cast<std::size_t>(at) < names.size()) stored = names[at];
  }
  // Set before the early return, so the name is kept even when the list is empty. It is stored
  // without spaces because the loop below compares it with entries treated the same way, ignoring
  // case.
  m_calibrationPrintModeName = WithoutBlanks(stored);
  if (mode->IsEmpty()) return;
  unsigned selection = 0;
  for (unsigned i = 0; i < mode->GetCount(); ++i)
    if (WithoutBlanks(mode->GetString(i)).IsSameAs(m_calibrationPrintModeName, false)) {
      selection = i;
      break;
    }
  mode->SetSelection(static_cast<int>(selection));
  const ChoiceItemData* const data = ChoiceItemAt(mode, selection);
  // An entry without client data has no number, and one without text no name; neither is noted or
  // saved.
  if (data && !mode->GetString(selection).empty()) {
    if (m_showOnly) {
      NoteShown(m_shownPrintMode, adapter, kPrintQualityKey, kPrintQualityNameKey, data->value,
                mode->GetString(selection));
      return;
    }
    // After a calibration change the shown print mode goes straight into the server's preset.
    adapter.SaveMediaPresetIntKey(kPrintQualityKey, data->value);
    adapter.SaveMediaPresetKey(kPrintQualityNameKey, mode->GetString(selection));
  }
}

// Returns the index that GetAvailableResolutions reports, which the caller uses to ask for print
// modes. It is not the position selected in the choice.
int DeviceSpecialProperties::FillResolutionChoice() {
  wxChoice* const choice = m_form->m_printModeResolutionChoice;
  choice->Clear();
  QorvikMediaSpecialSettingsAdapter adapter(GetTicketId());
  std::vector<std::pair<double, double>> list;
  const int index = adapter.GetAvailableResolutions(list);
  // Each entry carries its x and y, which AddCalibrationPrintMode reads back later. The choice
  // owns these objects and deletes them when it is cleared.
  for (const auto& [x, y] : list) choice->Append(ResolutionText(x, y), new ChoiceItemData(0, x, y));
  double x = 0, y = 0;
  adapter.GetPrinterResolution(x, y, true);
  const int at = FindNoCase(choice, ResolutionText(x, y));
  if (!choice->IsEmpty()) choice->SetSelection(at == wxNOT_FOUND ? 0 : at);
  return index;
}

void DeviceSpecialProperties::FillPrintModeChoice(int resolutionIndex) {
  wxChoice* const mode = m_form->m_printModePrintModeChoice;
  mode->Clear();
  std::vector<int> values;
  std::vector<wxString> names;
  QorvikMediaSpecialSettingsAdapter(GetTicketId()).GetSupportedPrintModes(resolutionIndex, values, names);
  for (std::size_t i = 0; i < values.size() && i < names.size(); ++i) {
    // Trim changes the string in place, and with true it cuts only the blanks at the right end.
    wxString name = names[i];
    mode->Append(name.Trim(true), new ChoiceItemData(values[i]));
  }
  // Runs after the printer's own modes are in, because it searches them for the calibration's mode
  // before adding it.
  AddCalibrationPrintMode(resolutionIndex);
}

// Adds the calibration's print mode when the printer's list lacks it. This happens only if nothing
// but the print mode may differ from the calibration and the selected resolution is the one whose
// modes are being listed.
void DeviceSpecialProperties::AddCalibrationPrintMode(int resolutionIndex) {
  CQorvik_SpecialPage_5_0* const f = m_form;
  wxChoice* const resolution = f->m_printModeResolutionChoice;
  if (DiffersFromCalibration(kSkipPrintMode) || resolution->GetSelection() == wxNOT_FOUND) return;
  const ChoiceItemData* const pair = ChoiceItemAt(resolution, static_cast<unsigned>(resolution->GetSelection()));
  if (!pair) return;
  QorvikMediaSpecialSettingsAdapter adapter(GetTicketId());
  const int epl = adapter.GetEPLID();
  if (adapter.FindResolutionIndex(pair->resolutionX, pair->resolutionY) != resolutionIndex || epl == -1) return;
  const int quality = adapter.GetEPLIntValue(epl, kEplPrintQuality);
  if (quality == -1) return;
  wxChoice* const mode = f->m_printModePrintModeChoice;
  // Duplicates are found by number, not by name: with 2 and 4 listed, a calibration value of 4
  // adds nothing and 8 adds a third entry.
  for (unsigned i = 0; i < mode->GetCount(); ++i)
    if (const ChoiceItemData* data = ChoiceItemAt(mode, i); data && data->value == quality) return;
  mode->Append(adapter.GetEPLStringValue(epl, kEplPrintQuality), new ChoiceItemData(quality));
}

void DeviceSpecialProperties::FillSmoothingLevelChoice() {
  wxChoice* const level = m_form->m_printModeSmoothingLevelChoice;
  QorvikMediaSpecialSettingsAdapter adapter(GetTicketId());
  std::vector<wxString> dictionary;
  adapter.GetSmoothingLevelNames(dictionary);
  int count = adapter.GetSmoothingLevelCount();
  const int size = static_cast<int>(dictionary.size());
  // Keeps the index below within the names: a count of 5 with 3 names is logged and cut to 3.
  if (size < count) {
    QLOG(6, "Smoothing Level count(%d) is greater that the Smoothing Level Dictionary size(%d)", count, size);
    count = size;
  }
  level->Clear();
  for (int i = 0; i < count; ++i)
    level->Append(dictionary[i], new ChoiceItemData(std::atoi(dictionary[i].utf8_str().data())));
  // The placeholder is added without client data, unlike the real levels.
  if (count <= 0) {
    const wxString name = adapter.GetEPLSmoothingLevelName();
    level->Append(name.empty() ? wxString("-") : name);
  }
}

// Selects the calibration's level by name. In a show-only refresh the level is noted for CanApply,
// otherwise it is set in the preset, in both cases even if the choice has no such entry.
void DeviceSpecialProperties::SelectCalibrationSmoothingLevel() {
  wxChoice* const level = m_form->m_printModeSmoothingLevelChoice;
  QorvikMediaSpecialSettingsAdapter adapter(GetTicketId());
  const int value = adapter.GetEPLSmoothingLevel();
  const wxString name = adapter.GetEPLSmoothingLevelName();
  if (m_showOnly) {
    NoteShown(m_shownSmoothingLevel, adapter, kSmoothingLevelKey, kSmoothingLevelNameKey, value, name);
  } else {
    adapter.SetSmoothingLevel(value);
    adapter.SetSmoothingLevelName(name);
  }
  const int at = FindNoCase(level, name.empty() ? wxString("-") : name);
  if (at != wxNOT_FOUND) level->SetSelection(at);
  level->Enable(adapter.GetSmoothingLevelCount() > 0);
}

// Prepares the layers section and returns whether it is shown, which depends on option 669 alone.
// The layering control must exist before the summary is updated, since the summary fills it.
bool DeviceSpecialProperties::UpdatePrintingLayers() {
  CQorvik_SpecialPage_5_0* const f = m_form;
  m_hasPrintingLayers = false;
  bool layering = false;
  {
    QorvikMediaSpecialSettingsAdapter adapter(GetTicketId());
    if (adapter.FindOptionIndex(669) >= 0) {
      m_hasPrintingLayers = true;
      f->m_layersSummaryLabel->SetLabel(wxString());
    }
    layering = adapter.FindOptionIndex(699) >= 0;
  }
  if (layering) {
    // Created once and reused by later calls. Its parent is the form, which destroys it along with
    // its other children.
    if (!m_layeringCtrl) {
      m_layeringCtrl = new LayeringCtrl(f);
      m_layeringCtrl->SetTicket(GetTicketType(), GetTicketId());
      m_layeringCtrl->SetChangeCallback(
          [this](int quality, const wxString& name) { OnLayeringChanged(quality, name); });
      m_layeringCtrl->SetMasterChoice(f->m_printModePrintModeChoice);
      f->m_layersSectionSizer->Add(m_layeringCtrl, 0, wxEXPAND, 0);
    }
    // Removes rows of an earlier refresh, which would otherwise remain if the summary below builds
    // no new ones.
    m_layeringCtrl->ClearRows();
  }
  // Passes false because preparing the section must only show the preset, not write to it.
  if (m_hasPrintingLayers) UpdatePrintingLayerSummary(false);
  f->m_layersSectionSizer->ShowItems(m_hasPrintingLayers);
  return m_hasPrintingLayers;
}

// Callback of the layering control. It stores number and name together, then refreshes the
// mismatch marks, which have to reflect the new print mode, before the section is laid out again.
void DeviceSpecialProperties::OnLayeringChanged(int printQuality, const wxString& printQualityName) {
  QorvikMediaSpecialSettingsAdapter adapter(GetTicketId());
  adapter.SetPrintQuality(printQuality);
  adapter.SetPrintQualityName(printQualityName);
  UpdateCalibrationMismatchMarks();
  m_form->m_printModeSectionSizer->Layout();
}
