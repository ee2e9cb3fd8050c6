/*
 * Wraps the controls that the base panel ColorMgmAdvancedSettingPanel holds in setters and
 * getters, without deciding what their values mean. The constructor translates the labels and
 * gives the number fields their limits. After that a caller fills a choice, selects an entry by
 * text or index, and reads the result back; filling through Fill has to come before selecting,
 * because it clears the choice. Showing a group, enabling its controls and setting its values are
 * separate steps, and none of them triggers another here.
 */
#include "ColorDlg/ColorMgmAdvancedSettingView.h"

#include <iterator>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/slider.h>

#include "ChoiceSelection.h"
#include "CustomControl/Labels.h"
#include "HelperClass/WindowLabels.h"
#include "Localization/TranslationDictionary.h"
#include "SpinControl/SpinCtrlDbl.h"

namespace {

// Pairs a control id with the text or dictionary key of its label. An id has to match the one the
// base panel gave the control. The constructor takes the row count from std::size, so a new row
// needs no other change.
const WINDOW_LABEL_ENTRY kLabels[] = {
    {16270, "Advanced Settings"},
    {16271, "Grayscale Settings"},
    {1000, "Convert to grayscale"},
    {16272, "Grayscale temperature"},
    {16273, "Cold gray"},
    {16274, "Neutral gray"},
    {16275, "Warm gray"},
    {16276, "L*a*b* optimization"},
    {16277, "kClientSpotcoloroptimization"},
    {16278, "Color Optimization"},
    {16279, "Threshold"},
    {1002, "Automatic cleaning"},
    {1003, "Manual cleaning (%)"},
    {16281, "kPlateCompensation"},
    {16282, "k_Client_LightAdaptation"},
    {16283, "Define custom light conditions"},
    {5100, "kOk"},
    {5101, "Cancel"},
};

// The "%.1f" format shows one decimal for each field set up here, whatever its increment.
// allowMinus has to agree with the range: a field whose minimum is below zero needs true, or a
// negative value within its range could not be typed.
void SetUpNumber(wxSpinCtrlDbl* field, double minimum, double maximum, bool allowMinus, double increment) {
  field->SetRange(minimum, maximum);
  field->SetNumericValidator(allowMinus);
  field->SetIncrement(increment);
  field->SetFormat("%.1f");
}

// Replaces all entries, which also drops the current selection, so the caller selects again
// afterwards. With withNone the translated "kNone" entry takes index 0 and names[i] moves to index
// i + 1; without it names[i] stays at index i.
void Fill(wxChoice* choice, const wxArrayString& names, bool withNone) {
  choice->Clear();
  if (withNone) choice->Append(TranslateKey("kNone"));
  choice->Append(names);
}

}  // namespace

CColorMgmAdvancedSettingView::CColorMgmAdvancedSettingView(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                           const wxSize& size, long style)
    : ColorMgmAdvancedSettingPanel(parent, id, pos, size, style) {
  TranslateWindowLabels(this, kLabels, static_cast<int>(std::size(kLabels)));
  // Limits the percentage to 0 to 100 in steps of 1. SetUpNumber also installs the numeric
  // validator, which is why the integer validator is chosen after this call and not before it.
  SetUpNumber(m_customCleaningValue, 0, 100, false, 1);
  // The cleaning percentage is stored whole: its field takes no decimal separator.
  m_customCleaningValue->SetIntegerValidator(false);
  SetUpNumber(m_lightL, 0, 100, false, 0.1);
  // The a and b axes of L*a*b* run to both sides of zero, so these two fields accept a minus sign,
  // while L above starts at 0.
  SetUpNumber(m_lightA, -100, 100, true, 0.1);
  SetUpNumber(m_lightB, -100, 100, true, 0.1);
  m_grayTemperature->SetLabel("Slider_GrayscaleTemperature");
  // Translated labels can be longer or shorter than the texts the panel was laid out with, so
  // positions are computed again.
  Layout();
}

// Hides or shows the sizer's items together; the Layout call then closes or reopens the space they
// take.
void CColorMgmAdvancedSettingView::ShowGrayscaleGroup(bool show) {
  m_grayscaleGroup->ShowItems(show);
  Layout();
}
void CColorMgmAdvancedSettingView::ShowColorOptimizationGroup(bool show) {
  m_colorOptimizationGroup->ShowItems(show);
  Layout();
}
// One control stands for its whole group, since ShowItems switches them together. Showing or
// hiding the tick box on its own would therefore change this answer.
bool CColorMgmAdvancedSettingView::IsGrayscaleGroupShown() const { return m_convertToGrayscale->IsShown(); }
bool CColorMgmAdvancedSettingView::IsColorOptimizationGroupShown() const { return m_colorOptimization->IsShown(); }

// Changes the tick only. The controls that depend on it are switched by EnableGrayscaleControls,
// which the caller has to call as well.
void CColorMgmAdvancedSettingView::SetConvertToGrayscale(bool on) { m_convertToGrayscale->SetValue(on); }
bool CColorMgmAdvancedSettingView::IsConvertToGrayscaleChecked() const { return m_convertToGrayscale->GetValue(); }
void CColorMgmAdvancedSettingView::SetGrayTemperature(int value) { m_grayTemperature->SetValue(value); }
int CColorMgmAdvancedSettingView::GetGrayTemperature() const { return m_grayTemperature->GetValue(); }

// Grayscale conversion and the three colour corrections exclude each other. With on the
// temperature slider and its labels become usable and the corrections are greyed out; with off it
// is the reverse. Selections in the greyed choices are kept and can still be read.
void CColorMgmAdvancedSettingView::EnableGrayscaleControls(bool on) {
  m_grayTemperatureLabel->Enable(on);
  m_grayTemperature->Enable(on);
  m_coldLabel->Enable(on);
  m_neutralLabel->Enable(on);
  m_warmLabel->Enable(on);
  m_labCorrection->Enable(!on);
  m_spotColorOptimization->Enable(!on);
  m_plateCompensation->Enable(!on);
}

void CColorMgmAdvancedSettingView::SetLabCorrectionItems(const wxArrayString& names, bool withNone) {
  Fill(m_labCorrection, names, withNone);
}
void CColorMgmAdvancedSettingView::SelectLabCorrection(const wxString& text) { Select(m_labCorrection, text); }
// The index counts the optional "kNone" entry: if the list was filled with it, 0 means none and 1
// is the first name. The result is wxNOT_FOUND (-1) while nothing is selected.
int CColorMgmAdvancedSettingView::GetLabCorrectionSelection() const { return m_labCorrection->GetSelection(); }
wxString CColorMgmAdvancedSettingView::GetLabCorrectionText() const { return m_labCorrection->GetStringSelection(); }
void CColorMgmAdvancedSettingView::SetLabCorrectionToolTip(const wxString& text) { m_labCorrection->SetToolTip(text); }

void CColorMgmAdvancedSettingView::SetSpotColorOptimizationItems(const wxArrayString& names, bool withNone) {
  Fill(m_spotColorOptimization, names, withNone);
}
void CColorMgmAdvancedSettingView::SelectSpotColorOptimization(const wxString& text) {
  Select(m_spotColorOptimization, text);
}
// Gives an empty string while nothing is selected, which differs from the translated text of a
// selected "kNone" entry.
wxString CColorMgmAdvancedSettingView::GetSpotColorOptimizationText() const {
  return m_spotColorOptimization->GetStringSelection();
}
void CColorMgmAdvancedSettingView::SetSpotColorOptimizationToolTip(const wxString& text) {
  m_spotColorOptimization->SetToolTip(text);
}

// Stores each id by value inside the entry's untyped client data pointer, so nothing is allocated
// and the control has nothing to free. The item list is not needed after the call. Entries are
// added behind those already present, because this method does not go through Fill.
void CColorMgmAdvancedSettingView::SetColorOptimizationItems(
    const std::vector<std::unique_ptr<ItemListEntry>>& items) {
  for (const auto& item : items)
    m_colorOptimization->Append(item->name, reinterpret_cast<void*>(static_cast<intptr_t>(item->id)));
}
// The comparison is case-sensitive. A text that matches no entry leaves the former selection in
// place, yet the tooltip still takes the requested text.
void CColorMgmAdvancedSettingView::SelectColorOptimization(const wxString& text) {
  const int index = m_colorOptimization->FindString(text, true);
  if (index != wxNOT_FOUND) m_colorOptimization->SetSelection(index);
  m_colorOptimization->SetToolTip(text);
}
// Reverses the cast made in SetColorOptimizationItems: an entry added with id 7 holds the pointer
// value 7 and comes back as the int 7. The number is the item's id, not its position in the list.
int CColorMgmAdvancedSettingView::GetColorOptimizationValue() const {
  const int index = m_colorOptimization->GetSelection();
  // Without a selection there is no entry to read client data from, so -1 is returned; an item id
  // of -1 could not be told apart from this.
  if (index == wxNOT_FOUND) return -1;
  return static_cast<int>(reinterpret_cast<intptr_t>(m_colorOptimization->GetClientData(index)));
}
wxString CColorMgmAdvancedSettingView::GetColorOptimizationText() const {
  return m_colorOptimization->GetStringSelection();
}
void CColorMgmAdvancedSettingView::SetColorOptimizationToolTip(const wxString& text) {
  m_colorOptimization->SetToolTip(text);
}

// Only true has an effect. To leave automatic cleaning, select the other button through
// SetCustomCleaning(true).
void CColorMgmAdvancedSettingView::SetAutomaticCleaning(bool on) {
  if (on) m_automaticCleaning->SetValue(true);
}
void CColorMgmAdvancedSettingView::EnableAutomaticCleaning(bool enable) { m_automaticCleaning->Enable(enable); }
// Acts in both directions, unlike SetAutomaticCleaning: false selects the automatic button, so one
// of the two ends up chosen either way. The percentage field is not touched and has its own enable
// method.
void CColorMgmAdvancedSettingView::SetCustomCleaning(bool on) {
  if (on)
    m_customCleaning->SetValue(true);
  else
    m_automaticCleaning->SetValue(true);
}
bool CColorMgmAdvancedSettingView::IsCustomCleaningSelected() const { return m_customCleaning->GetValue(); }
void CColorMgmAdvancedSettingView::EnableCustomCleaning(bool enable) { m_customCleaning->Enable(enable); }
void CColorMgmAdvancedSettingView::SetCustomCleaningValue(double value) { m_customCleaningValue->SetValue(value); }
double CColorMgmAdvancedSettingView::GetCustomCleaningValue() const { return m_customCleaningValue->GetValue(); }
void CColorMgmAdvancedSettingView::EnableCustomCleaningValue(bool enable) { m_customCleaningValue->Enable(enable); }

void CColorMgmAdvancedSettingView::SetPlateCompensationItems(const wxArrayString& names, bool withNone) {
  Fill(m_plateCompensation, names, withNone);
}
void CColorMgmAdvancedSettingView::SelectPlateCompensation(const wxString& text) { Select(m_plateCompensation, text); }
int CColorMgmAdvancedSettingView::GetPlateCompensationSelection() const { return m_plateCompensation->GetSelection(); }
wxString CColorMgmAdvancedSettingView::GetPlateCompensationText() const {
  return m_plateCompensation->GetStringSelection();
}
void CColorMgmAdvancedSettingView::SetPlateCompensationToolTip(const wxString& text) {
  m_plateCompensation->SetToolTip(text);
}

// No "kNone" entry is added, so an index in this choice is the same as the position in names,
// which SelectLightAdaptation relies on.
void CColorMgmAdvancedSettingView::SetLightAdaptationItems(const wxArrayString& names) {
  Fill(m_lightAdaptation, names, false);
}
void CColorMgmAdvancedSettingView::SelectLightAdaptation(int index) {
  // Ignores an index outside the list, including wxNOT_FOUND. With three entries 0 to 2 are
  // accepted, while -1 and 3 leave both selection and tooltip unchanged.
  if (index < 0 || index >= static_cast<int>(m_lightAdaptation->GetCount())) return;
  m_lightAdaptation->SetSelection(index);
  m_lightAdaptation->SetToolTip(m_lightAdaptation->GetString(index));
}
int CColorMgmAdvancedSettingView::GetLightAdaptationSelection() const { return m_lightAdaptation->GetSelection(); }
wxString CColorMgmAdvancedSettingView::GetLightAdaptationText() const {
  return m_lightAdaptation->GetStringSelection();
}
void CColorMgmAdvancedSettingView::SetLightAdaptationToolTip(const wxString& text) {
  m_lightAdaptation->SetToolTip(text);
}

void CColorMgmAdvancedSettingView::SetLightLabValues(double l, double a, double b) {
  m_lightL->SetValue(l);
  m_lightA->SetValue(a);
  m_lightB->SetValue(b);
}
// The order is L, a, b, the same as the parameters of SetLightLabValues, and the vector has three
// elements whether or not the fields are enabled.
std::vector<double> CColorMgmAdvancedSettingView::GetLightLabValues() const {
  return {m_lightL->GetValue(), m_lightA->GetValue(), m_lightB->GetValue()};
}
void CColorMgmAdvancedSettingView::EnableLightLabFields(bool enable) {
  m_lightL->Enable(enable);
  m_lightA->Enable(enable);
  m_lightB->Enable(enable);
}
