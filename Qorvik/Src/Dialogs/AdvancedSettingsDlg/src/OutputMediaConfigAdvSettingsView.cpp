/*
 * Wraps the controls of a layout-built panel in plain getters and setters, so that callers work
 * with ints, bools and strings and not with widgets. The base panel runs the layout first; the
 * view's initialisers then look the controls up by id and keep the pointers. A control that was
 * not found stays null: its setters do nothing and its getters return 0, false or an empty string.
 */
#include "AdvancedSettingsDlg/OutputMediaConfigAdvSettingsView.h"

#include <algorithm>
#include <iterator>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/textctrl.h>

#include <Quillet/Quillet.h>

#include "HelperClass/WindowLabels.h"
#include "Resource/GeneratedLayouts.h"

namespace {

// Yields null both when no window has the id and when the window found is of another type, so one
// null check at the point of use covers both cases.
template <class T>
T* Find(wxWindow* parent, int id) {
  return dynamic_cast<T*>(parent->FindWindow(id));
}

// Pairs control ids with the texts given to TranslateWindowLabels; the row count is computed from
// the array, so adding a row needs no other edit.
const WINDOW_LABEL_ENTRY kLabels[] = {
    {20446, "kSeparations"},
    {20429, "Simulate final run characteristics"},
    {20430, "Show missing dots up to:"},
    {20434, "Define first printable dot:"},
    {20438, "Noise smoothing"},
    {20443, "Dynamic smoothing"},
    {20444, "Smooth gradations and compression artefacts"},
};

// ChangeValue, unlike SetValue, raises no text event, so a number written by the program does not
// come back through EVT_TEXT as if the user had typed it.
void ShowNumber(wxTextCtrl* text, int value) {
  if (text) text->ChangeValue(wxString::Format("%d", value));
}

}  // namespace

CQorvikOutputMediaConfigAdvSettingsPanel::CQorvikOutputMediaConfigAdvSettingsPanel(wxWindow* parent, wxWindowID id,
                                                                                   const wxPoint& position,
                                                                                   const wxSize& size, long style)
    : wxPanel(parent, id, position, size, style, wxASCII_STR(wxPanelNameStr)) {
  // Has to run in this base constructor: the derived view searches for the controls in its member
  // initialisers, which run right after it.
  OutputAdvancedSettingsLayout(this, false, true);
  SetLabel("OutputAdvancedPrintOptionsProperties");
}

// Each slider gets a minimum width of 320 and the larger of 20 and its own best height: a best
// height of 31 gives 31, one of 16 gives 20.
CQorvikOutputMediaConfigAdvSettingsView::CQorvikOutputMediaConfigAdvSettingsView(wxWindow* parent, wxWindowID id,
                                                                                 const wxPoint& position,
                                                                                 const wxSize& size, long style)
    : CQorvikOutputMediaConfigAdvSettingsPanel(parent, id, position, size, style),
      m_separations(Find<wxChoice>(this, 20447)),
      m_smoothingLabel(FindWindow(20443)),
      m_smoothing(Find<wxCheckBox>(this, 20444)),
      m_missingDots(Find<wxSlider>(this, 20431)),
      m_firstDot(Find<wxSlider>(this, 20435)),
      m_noise(Find<wxSlider>(this, 20439)),
      m_missingDotsText(Find<wxTextCtrl>(this, 20432)),
      m_firstDotText(Find<wxTextCtrl>(this, 20436)),
      m_noiseText(Find<wxTextCtrl>(this, 20440)) {
  QTRACE_SCOPE();
  // The toolkit's slider needs more than the layout's 20 pixels to draw itself.
  for (wxSlider* slider : {m_missingDots, m_firstDot, m_noise})
    if (slider) slider->SetMinSize(wxSize(320, std::max(20, slider->GetBestSize().y)));
  if (m_missingDots) m_missingDots->SetLabel("Slider_MissingDots");
  if (m_firstDot) m_firstDot->SetLabel("Slider_FirstPrintableDots");
  if (m_noise) m_noise->SetLabel("Slider_AddNoise");
  TranslateWindowLabels(this, kLabels, static_cast<int>(std::size(kLabels)));
}

// Replaces the whole list and preselects the first entry; an empty array leaves the choice empty
// with nothing selected.
void CQorvikOutputMediaConfigAdvSettingsView::SetSeparationChoices(const wxArrayString& texts) {
  if (!m_separations) return;
  m_separations->Clear();
  m_separations->Append(texts);
  if (!texts.empty()) m_separations->SetSelection(0);
}
// A text that is not in the list leaves the current selection as it was.
void CQorvikOutputMediaConfigAdvSettingsView::SelectSeparation(const wxString& text) {
  if (m_separations) m_separations->SetStringSelection(text);
}
wxString CQorvikOutputMediaConfigAdvSettingsView::GetSelectedSeparation() const {
  return m_separations ? m_separations->GetStringSelection() : wxString();
}
void CQorvikOutputMediaConfigAdvSettingsView::SetMissingDotsSlider(int value) {
  if (m_missingDots) m_missingDots->SetValue(value);
}
// A missing slider also reads as 0, so the result cannot tell it from a slider standing at 0.
int CQorvikOutputMediaConfigAdvSettingsView::GetMissingDotsSlider() const {
  return m_missingDots ? m_missingDots->GetValue() : 0;
}
void CQorvikOutputMediaConfigAdvSettingsView::SetMissingDotsText(int value) { ShowNumber(m_missingDotsText, value); }
// Returns the raw field content, which may be empty or not a number while the user is typing;
// converting it is up to the caller.
wxString CQorvikOutputMediaConfigAdvSettingsView::GetMissingDotsText() const {
  return m_missingDotsText ? m_missingDotsText->GetValue() : wxString();
}
void CQorvikOutputMediaConfigAdvSettingsView::SetFirstPrintableDotSlider(int value) {
  if (m_firstDot) m_firstDot->SetValue(value);
}
int CQorvikOutputMediaConfigAdvSettingsView::GetFirstPrintableDotSlider() const {
  return m_firstDot ? m_firstDot->GetValue() : 0;
}
void CQorvikOutputMediaConfigAdvSettingsView::SetFirstPrintableDotText(int value) { ShowNumber(m_firstDotText, value); }
wxString CQorvikOutputMediaConfigAdvSettingsView::GetFirstPrintableDotText() const {
  return m_firstDotText ? m_firstDotText->GetValue() : wxString();
}
void CQorvikOutputMediaConfigAdvSettingsView::SetNoiseSlider(int value) {
  if (m_noise) m_noise->SetValue(value);
}
int CQorvikOutputMediaConfigAdvSettingsView::GetNoiseSlider() const { return m_noise ? m_noise->GetValue() : 0; }
void CQorvikOutputMediaConfigAdvSettingsView::SetNoiseText(int value) { ShowNumber(m_noiseText, value); }
wxString CQorvikOutputMediaConfigAdvSettingsView::GetNoiseText() const {
  return m_noiseText ? m_noiseText->GetValue() : wxString();
}
void CQorvikOutputMediaConfigAdvSettingsView::SetDynamicSmoothing(bool on) {
  if (m_smoothing) m_smoothing->SetValue(on);
}
bool CQorvikOutputMediaConfigAdvSettingsView::GetDynamicSmoothing() const {
  return m_smoothing && m_smoothing->GetValue();
}
// Affects the label only; the check box beside it keeps its own enabled state.
void CQorvikOutputMediaConfigAdvSettingsView::EnableDynamicSmoothingLabel(bool enable) {
  if (m_smoothingLabel) m_smoothingLabel->Enable(enable);
}

// The section's own sizer holds its title: each view finds its own, none is shared.
void CQorvikOutputMediaConfigAdvSettingsView::ShowDynamicSmoothingSection(bool show) {
  // The label is the way into the section: without it, or without a sizer around it, nothing is
  // changed.
  if (!m_smoothingLabel) return;
  wxSizer* const section = m_smoothingLabel->GetContainingSizer();
  if (!section) return;
  section->ShowItems(show);
  // The last argument makes the search go through nested sizers, so the section need not be a
  // direct child of the top sizer. Layout() then closes or reopens the gap.
  if (wxSizer* const top = GetSizer()) top->Show(section, show, true);
  Layout();
}
// The label stands for the whole section. IsShown() reads the label's own flag, so the answer
// holds even while a parent window is hidden.
bool CQorvikOutputMediaConfigAdvSettingsView::IsDynamicSmoothingSectionShown() const {
  return m_smoothingLabel && m_smoothingLabel->IsShown();
}
