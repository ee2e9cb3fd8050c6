/*
 * Connects the advanced colour settings form to one workflow. InitalizeView reads the stored
 * values, fills the choices and shows the current state; after that the subscriber calls one of
 * the On... methods for a control event, which adjusts dependent controls and queues key and value
 * pairs in m_changes. Nothing reaches the model until ApplyChanges sends the queue. The file lists
 * m_labFiles and m_plateFiles share their order with the choices, one place behind because of the
 * "none" entry, so list and choice must be filled together.
 */
#include "ColorDlg/ColorMgmAdvanceSettingPresenter.h"

#include <algorithm>
#include <cmath>

#include <wx/filename.h>

#include "Adapter/GetOEM_Id.h"
#include "Adapter/SupportedFeatureAdapter.h"
#include "ColorDlg/ColorMgmAdvanceSettingSubscriber.h"
#include "ColorDlg/ColorMgmAdvancedSettingView.h"
#include "Localization/TranslationDictionary.h"
#include "Model/IModel.h"
#include <Quillet/Quillet.h>

namespace {

// With this OEM id the form shows neither the grayscale nor the colour optimization group.
constexpr int kOemWithoutColourGroups = 12;
// The custom light has two numbers: 255 as the workflow's value and 15 as its position in the
// choice. For the other lights both numbers are the same.
constexpr int kCustomLighting = 255;
constexpr int kCustomLightingEntry = 15;
constexpr const char* kNoFile = "No File";

// Colour optimization values of the choice's entries.
enum Optimization { kOff = 0, kCleanColors = 1, kSolidBlack = 2, kCleanAndBlack = 3, kInkjetBlack = 4, kPureColors = 5 };

// The order is part of the data: an entry's position is the lighting condition written to the
// workflow, so a new light can't be put in between. The texts are lookup keys for the translation,
// so their spelling has to stay as it is, too.
const char* const kLightingKeys[] = {
    "Light D50 (Equal Energy Daylight)",
    "Light D65 (Neutral, Average Daylight)",
    "Light C (6774 Kelvin, Sunlight)",
    "Light A (2856 Kelvin, incandescent, domestic lighting)",
    "Light B (4874 Kelvin, noon sunlight)",
    "Light D55 (mid-morning or mid-afternoon daylight)",
    "Light D75 (North Sky Daylight - Blue Shade)",
    "Light E (equal-energy radiator)",
    "Light F2 (CWS - Cool white flourescent)",
    "Light F3 (Broad band white flourescent)",
    "Light F11 (TL84 flourescent, 4000 Kelvin)",
    "Light F12 (TL83 Ultralume 3000 flourescent)",
    "Light GTI Incandescent - Home Light",
    "Light GTI Daylight Flourescent - Day Light",
    "Light GTI Commercial Fluorescent - Store Light",
    "Custom Light definition (Lab)",
};

// Tells whether the automatic and custom radios apply. Solid black is left out although it uses
// the limit field, since it has no automatic form.
bool TakesThreshold(int value) {
  return value == kCleanColors || value == kCleanAndBlack || value == kInkjetBlack || value == kPureColors;
}

// "CMM/SolidBlack" of an entry with a threshold: 2, 4, 6, 8 manual, one more automatic.
int SolidBlackCode(int value, bool manual) {
  // The last branch gives 8 for whatever is not one of the first three, so a value must pass
  // TakesThreshold before it comes here. Example: kCleanAndBlack gives 4 with a manual threshold
  // and 4 + 1 = 5 with the automatic one.
  const int code = value == kCleanColors ? 2 : value == kCleanAndBlack ? 4 : value == kInkjetBlack ? 6 : 8;
  return manual ? code : code + 1;
}

// Keeps the extension, so "profiles/a.icc" becomes "a.icc"; a path that ends in a separator gives
// an empty name.
wxString FileNameOf(const wxString& path) { return wxFileName(path).GetFullName(); }

}  // namespace

CQorvikColorMgmAdvanceSettingPresenter::CQorvikColorMgmAdvanceSettingPresenter(IModel* model,
                                                                               CColorMgmAdvancedSettingView* view,
                                                                               int workflowId)
    : m_model(model),
      m_view(view),
      m_subscriber(std::make_unique<CQorvikColorMgmAdvanceSettingSubscriber>(this)),
      m_workflowId(workflowId) {
  // Pushed handlers see the view's events before the view does. The view keeps only a plain
  // pointer; the subscriber stays owned by m_subscriber.
  m_view->PushEventHandler(m_subscriber.get());
}

// Takes the subscriber off while the view still exists. The argument false keeps the view from
// deleting it, because the unique_ptr does that. The subscriber must be the topmost handler at
// this point, as the pop removes whichever is on top.
CQorvikColorMgmAdvanceSettingPresenter::~CQorvikColorMgmAdvanceSettingPresenter() { m_view->PopEventHandler(false); }

// An empty path and the "No File" marker both become the translated "none" text, so callers
// compare against that one text to find out whether a profile is set.
wxString CQorvikColorMgmAdvanceSettingPresenter::ShownFileName(const wxString& path) {
  const wxString name = FileNameOf(path);
  return name.empty() || name == kNoFile ? TranslateKey("kNone") : name;
}

// Compares file names only, with case, and ignores folders: "x/a.icc" counts as present when the
// list holds "y/a.icc".
bool CQorvikColorMgmAdvanceSettingPresenter::ContainsFileName(const wxArrayString& paths, const wxString& name) {
  return std::any_of(paths.begin(), paths.end(), [&](const wxString& path) { return FileNameOf(path) == name; });
}

// Translates a stored optimization value into a list position. The two can differ from each other,
// and an entry may be absent, which gives -1.
int CQorvikColorMgmAdvanceSettingPresenter::FindColorOptimizationIndex(int value) const {
  for (int i = static_cast<int>(m_colorOptimizations.size()) - 1; i >= 0; --i)
    if (m_colorOptimizations[i]->id == value) return i;
  return -1;
}

// Fills the lists before selecting in them, and reads the model without writing to it. The queue
// is emptied as the last step, so whatever the filling queued is dropped.
void CQorvikColorMgmAdvanceSettingPresenter::InitalizeView() {
  QLOG(6, "CQorvikColorMgmAdvanceSettingPresenter::InitalizeView: Initalizing AdvanceSetting");
  const wxString none = TranslateKey("kNone");
  const bool colourGroups = GetOEM_Id().GetOEMID() != kOemWithoutColourGroups;
  m_view->ShowGrayscaleGroup(colourGroups);
  m_view->ShowColorOptimizationGroup(colourGroups);

  m_view->SetConvertToGrayscale(m_model->GetWorkflowUseGrayVariation(m_workflowId));
  m_view->SetGrayTemperature(m_model->GetWorkflowGrayVariation(m_workflowId));
  // Takes the state back from the check box just set, so the controls follow what is shown.
  m_view->EnableGrayscaleControls(m_view->IsConvertToGrayscaleChecked());

  // A stored profile the server no longer lists stays shown and selectable.
  m_labFiles.Clear();
  wxArrayString names;
  m_model->GetJobLabCorrections(names, m_labFiles, m_workflowId);
  const wxString labPath = m_model->GetWorkflowLabCorrectionProfile(m_workflowId);
  const wxString labName = ShownFileName(labPath);
  // The stored path goes to the end of the list, where its entry goes in the choice as well. With
  // three listed files the entries 1 to 3 map to positions 0 to 2, and the added entry 4 maps to
  // position 3.
  if (!ContainsFileName(m_labFiles, labName) && labName != none) m_labFiles.Add(labPath);
  m_view->SetLabCorrectionItems(names, true);
  m_view->SelectLabCorrection(labName);

  wxArrayString spotNames;
  // Only the names are kept here; OnSpotColorOptimizationChanged rebuilds the full path from the
  // folder, so no path list is needed.
  for (const wxString& entry : m_model->GetJobSpotColorLinearisations(m_workflowId)) spotNames.Add(FileNameOf(entry));
  m_view->SetSpotColorOptimizationItems(spotNames, true);
  m_view->SelectSpotColorOptimization(ShownFileName(m_model->GetWorkflowSpotColorLabCorrection(m_workflowId)));

  // Has to run before ShowSolidBlackMode, which looks up its entry in this list and relies on
  // "Off" being there.
  FillColorOptimizationList();
  m_view->SetColorOptimizationItems(m_colorOptimizations);
  ShowSolidBlackMode(m_model->GetWorkflowSolidBlack(m_workflowId));
  m_view->SetCustomCleaningValue(m_model->GetWorkflowSolidBlackLimit(m_workflowId));

  m_plateFiles.Clear();
  names.Clear();
  m_model->GetJobPlateCompensationProfiles(names, m_plateFiles, m_workflowId);
  const wxString platePath = m_model->GetWorkflowPlateCompensation(m_workflowId);
  const wxString plateName = ShownFileName(platePath);
  // Same rule as for the L*a*b* files: an unlisted stored profile takes the last place, so that
  // the entry index minus one still finds its path.
  if (!ContainsFileName(m_plateFiles, plateName) && plateName != none) m_plateFiles.Add(platePath);
  m_view->SetPlateCompensationItems(names, true);
  m_view->SelectPlateCompensation(plateName);

  FillLightingConditionList();
  // The custom value 255 is moved to entry 15. A value that fits no entry, such as 40 or -1, shows
  // entry 0, and the stored value stays until the user picks another light.
  const int condition = m_model->GetWorkflowLightingCondition(m_workflowId);
  ShowLightingLabValues(condition);
  if (condition == kCustomLighting)
    m_view->SelectLightAdaptation(kCustomLightingEntry);
  else
    m_view->SelectLightAdaptation(condition >= 0 && condition <= kCustomLightingEntry ? condition : 0);

  // Setting the fields raised their change events; an untouched dialog writes nothing.
  m_changes.Clear();
}

// Starts from an empty list, so a second initialization adds no duplicates. "Off" is added
// unconditionally, because ShowSolidBlackMode falls back to it without checking the index.
void CQorvikColorMgmAdvanceSettingPresenter::FillColorOptimizationList() {
  m_colorOptimizations.clear();
  const auto add = [&](int value, const char* key) {
    m_colorOptimizations.push_back(std::make_unique<ItemListEntry>(ItemListEntry{value, TranslateKey(key)}));
  };
  add(kOff, "Off");
  add(kCleanColors, "Clean Colors");
  add(kSolidBlack, "kUseSolidBlack");
  add(kCleanAndBlack, "Clean color and solid black > 99%");
  add(kInkjetBlack, "S_Clean Colors + black text and images as inkjet black");
  // Without this feature the list has no entry for the codes 8 and 9, and a workflow that stores
  // one of them is shown as "Off".
  if (SupportedFeatureAdapter().IsFeature15Supported())
    add(kPureColors, "S_Pure Colors + black text and images as inkjet black");
}

void CQorvikColorMgmAdvanceSettingPresenter::FillLightingConditionList() {
  wxArrayString texts;
  for (const char* key : kLightingKeys) texts.Add(TranslateKey(key));
  m_view->SetLightAdaptationItems(texts);
}

// Shows a stored "CMM/SolidBlack" code as an entry plus a radio, the reverse of SolidBlackCode.
// Code 5 is odd, so it selects kCleanAndBlack with the automatic radio; code 4 selects the same
// entry with the custom one.
void CQorvikColorMgmAdvanceSettingPresenter::ShowSolidBlackMode(int code) {
  // The entry each code selects: 1 solid black, 2-9 pairs of manual and automatic threshold.
  static const int kEntryOfCode[] = {kOff,          kSolidBlack,   kCleanColors,  kCleanColors, kCleanAndBlack,
                                     kCleanAndBlack, kInkjetBlack, kInkjetBlack, kPureColors,  kPureColors};
  // The range check comes first, so the table is never read outside its ten places. Code 0 and
  // codes beyond 9 end in the "Off" branch.
  const int index = code >= 1 && code <= 9 ? FindColorOptimizationIndex(kEntryOfCode[code]) : -1;
  if (index >= 0) {
    m_view->SelectColorOptimization(m_colorOptimizations[index]->name);
    if (code == 1) {
      // Neither threshold applies; the toolkit keeps one radio set, and only the manual one is read.
      m_view->SetCustomCleaning(false);
    } else if (code % 2 == 0) {
      m_view->SetCustomCleaning(true);
    } else {
      m_view->SetCustomCleaning(false);
      m_view->SetAutomaticCleaning(true);
    }
  } else {
    m_view->SelectColorOptimization(m_colorOptimizations[FindColorOptimizationIndex(kOff)]->name);
    m_view->SetCustomCleaning(false);
    m_view->SetAutomaticCleaning(true);
  }
  // Asks the view for the entry now selected, so the enabling below fits both branches above.
  const int value = m_view->GetColorOptimizationValue();
  m_view->EnableAutomaticCleaning(TakesThreshold(value));
  m_view->EnableCustomCleaning(TakesThreshold(value));
  // Solid black uses the limit without a radio, so the field opens for it even when custom
  // cleaning is not selected.
  m_view->EnableCustomCleaningValue(m_view->IsCustomCleaningSelected() || value == kSolidBlack);
}

// For the custom light it loads the stored white point and opens the fields. If the model has
// fewer than three values, the fields keep their numbers but can still be edited.
void CQorvikColorMgmAdvanceSettingPresenter::ShowLightingLabValues(int condition) {
  if (condition == kCustomLighting) {
    std::vector<double> values;
    if (m_model->GetWorkflowWhitePointValues(values, m_workflowId) && values.size() >= 3) {
      // The fields take -100..100 for a* and b*; a value outside would leave a stale number.
      m_view->SetLightLabValues(std::clamp(values[0], 0.0, 100.0), std::clamp(values[1], -100.0, 100.0),
                                std::clamp(values[2], -100.0, 100.0));
    }
    m_view->EnableLightLabFields(true);
  } else {
    // The built-in lights show plain white, L* 100 with a* and b* 0, in locked fields.
    m_view->SetLightLabValues(100, 0, 0);
    m_view->EnableLightLabFields(false);
  }
}

// ---- event operations

void CQorvikColorMgmAdvanceSettingPresenter::OnConvertToGrayScaleCheckBox() {
  const bool on = m_view->IsConvertToGrayscaleChecked();
  m_view->EnableGrayscaleControls(on);
  m_changes.AddInt("CMM/UseGrayVariation", on ? 1 : 0, -1);
  if (on) {
    const wxString none = TranslateKey("kNone");
    m_view->SelectLabCorrection(none);
    m_view->SelectSpotColorOptimization(none);
  } else {
    m_changes.AddInt("CMM/UseLabCorrectionProfile", 0, -1);
    m_changes.AddBool("CMM/LabCorrectionProfile", true, -1);
  }
}

void CQorvikColorMgmAdvanceSettingPresenter::OnDraggingConvertGraySlider() {
  m_changes.AddInt("CMM/GrayVariation", m_view->GetGrayTemperature(), -1);
}

void CQorvikColorMgmAdvanceSettingPresenter::OnLabCorrectionChanged() {
  // Entry 0 is "none" and entry i stands for m_labFiles[i - 1]. An index of -1 or one past the
  // list queues nothing.
  const int i = m_view->GetLabCorrectionSelection();
  m_view->SetLabCorrectionToolTip(m_view->GetLabCorrectionText());
  // The switch and the path are two keys and change together, here to 0 and an empty text.
  if (i == 0) {
    m_changes.AddInt("CMM/UseLabCorrectionProfile", 0, -1);
    m_changes.AddString("CMM/LabCorrectionProfile", wxString(), -1);
  } else if (i >= 1 && i <= static_cast<int>(m_labFiles.size())) {
    m_changes.AddInt("CMM/UseLabCorrectionProfile", 1, -1);
    m_changes.AddString("CMM/LabCorrectionProfile", m_model->GetServerMacroForm(m_labFiles[i - 1]), -1);
  }
}

void CQorvikColorMgmAdvanceSettingPresenter::OnSpotColorOptimizationChanged() {
  // This choice is handled by text and not by index: the chosen name is joined to the model's
  // folder for these files to form the full path.
  const wxString text = m_view->GetSpotColorOptimizationText();
  m_view->SetSpotColorOptimizationToolTip(text);
  if (text != TranslateKey("kNone"))
    m_changes.AddString("CMM/Spotcolor_LabCorrection",
                        m_model->GetServerMacroForm(m_model->GetSpotColorLinearisationPath() +
                                                    wxFileName::GetPathSeparator() + text),
                        -1);
  else
    m_changes.AddBool("CMM/Spotcolor_LabCorrection", true, -1);
}

// Queues the code for the chosen entry and opens only the controls that apply to it: none for
// "Off", the radios for entries with a threshold, the limit field alone for solid black.
void CQorvikColorMgmAdvanceSettingPresenter::OnCleanColorsChanged() {
  const int value = m_view->GetColorOptimizationValue();
  m_view->SetColorOptimizationToolTip(m_view->GetColorOptimizationText());
  if (value == kOff) {
    m_changes.AddInt("CMM/SolidBlack", 0, -1);
    m_view->EnableCustomCleaningValue(false);
    m_view->EnableAutomaticCleaning(false);
    m_view->EnableCustomCleaning(false);
  } else if (TakesThreshold(value)) {
    m_view->EnableAutomaticCleaning(true);
    m_view->EnableCustomCleaning(true);
    // The radio keeps its position when the entry changes, so it decides the new code. Going from
    // kCleanColors to kInkjetBlack with custom selected changes 2 to 6.
    const bool manual = m_view->IsCustomCleaningSelected();
    m_changes.AddInt("CMM/SolidBlack", SolidBlackCode(value, manual), -1);
    m_view->EnableCustomCleaningValue(manual);
  } else {
    // Solid black is the only entry left here, and its code is 1.
    m_changes.AddInt("CMM/SolidBlack", 1, -1);
    m_view->EnableCustomCleaningValue(true);
    m_view->EnableAutomaticCleaning(false);
    m_view->EnableCustomCleaning(false);
  }
}

// The entry stays and only the manual or automatic half of the code changes, such as 6 to 7. The
// radios are enabled only for entries with a threshold, as SolidBlackCode needs.
void CQorvikColorMgmAdvanceSettingPresenter::OnRadiosCleanColorsChanged() {
  const int value = m_view->GetColorOptimizationValue();
  const bool manual = m_view->IsCustomCleaningSelected();
  m_changes.AddInt("CMM/SolidBlack", SolidBlackCode(value, manual), -1);
  m_view->EnableCustomCleaningValue(manual);
}

// The limit is a whole percentage: it is read back as an int.
void CQorvikColorMgmAdvanceSettingPresenter::OnSolidBlackPercentageChanged() {
  // Rounds to the nearest whole number, so 98.6 is queued as 99.
  m_changes.AddInt("CMM/SolidBlackLimit", static_cast<int>(std::lround(m_view->GetCustomCleaningValue())), -1);
}

void CQorvikColorMgmAdvanceSettingPresenter::OnPlateCompensationChanged() {
  // Works like the L*a*b* choice, with m_plateFiles as the list behind the entries.
  const int i = m_view->GetPlateCompensationSelection();
  m_view->SetPlateCompensationToolTip(m_view->GetPlateCompensationText());
  if (i == 0) {
    m_changes.AddInt("CMM/UsePlateCompensation", 0, -1);
    m_changes.AddString("CMM/PlateCompensation", wxString(), -1);
  } else if (i >= 1 && i <= static_cast<int>(m_plateFiles.size())) {
    m_changes.AddInt("CMM/UsePlateCompensation", 1, -1);
    m_changes.AddString("CMM/PlateCompensation", m_model->GetServerMacroForm(m_plateFiles[i - 1]), -1);
  }
}

void CQorvikColorMgmAdvanceSettingPresenter::OnLightAdaptationChanged() {
  const int i = m_view->GetLightAdaptationSelection();
  m_view->SetLightAdaptationToolTip(m_view->GetLightAdaptationText());
  // Position 15 becomes 255, the others go out unchanged: entry 1 is queued as 1.
  const int condition = i == kCustomLightingEntry ? kCustomLighting : i;
  m_changes.AddInt("CMM/ChromaticAdaptation/LightingCondition", condition, -1);
  // Comes after the condition is queued; setting the fields raises their own change events, which
  // queue the white point as well.
  ShowLightingLabValues(condition);
}

void CQorvikColorMgmAdvanceSettingPresenter::OnLightLabChanged() {
  const std::vector<double> lab = m_view->GetLightLabValues();
  // A change in one field queues all three numbers. The last argument is the place within the key,
  // 0 to 2; keys with a single value pass -1 there.
  for (int i = 0; i < 3; ++i) m_changes.AddDouble("CMM/ChromaticAdaptation/WhitePointValues", lab[i], i);
}

// With an empty queue the model isn't called at all. The queue is cleared after sending, so a
// second call does not send the same changes again.
void CQorvikColorMgmAdvanceSettingPresenter::ApplyChanges() {
  if (m_changes.Count() == 0) return;
  m_model->SetWorkflowColorValues(m_changes, true, m_workflowId);
  m_changes.Clear();
}
