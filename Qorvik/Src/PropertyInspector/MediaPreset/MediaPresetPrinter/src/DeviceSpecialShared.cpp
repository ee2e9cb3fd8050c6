// Small operations that the refresh and the change handlers of the special settings page share.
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
#include "MediaPresetPrinter/SpecialPageForm.h"
#include "SpinControl/SpinCtrlDbl.h"

namespace {

void EnableAll(std::initializer_list<wxWindow*> windows, bool enable) {
  for (wxWindow* window : windows) window->Enable(enable);
}

void ShowAll(std::initializer_list<wxWindow*> windows, bool show) {
  for (wxWindow* window : windows) window->Show(show);
}

}  // namespace

void DeviceSpecialProperties::FillPrinterOptionChoice(int count, int start, wxChoice* choice, int selectedValue) {
  if (count <= 0) return;
  QorvikMediaSpecialSettingsAdapter adapter(GetTicketId());
  int selection = 0;
  for (int i = 0; i < count; ++i) {
    const wxString name = adapter.GetOptionSupName(start + i);
    const int value = adapter.GetOptionSupValue1(start + i);
    const wxString text = name.IsSameAs("Inked image inverse", false) ? TranslateKey("Inked image inverse")
                                                                        : TranslateKey(name);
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
  choice->SetSelection(stored == 1 ? 0 : stored == 0 ? 1 : stored == 2 ? 2 : 3);
}

void DeviceSpecialProperties::UpdateInkOrderDependencies() {
  CQorvik_SpecialPage_5_0* const f = m_form;
  const int order = GetOptionValue(f->m_inkUsageInkOrderChoice);
  const auto in = [order](std::initializer_list<int> values) {
    for (const int v : values)
      if (v == order) return true;
    return false;
  };
  const bool all = !m_hasInkOrderRow || order < 0;
  const bool cmyk = all || in({0, 1, 2, 3, 6, 7, 8});
  const bool white = all || in({1, 2, 3, 4, 8});
  const bool clear = all || in({5, 6, 7, 8});
  EnableAll({f->m_cmykPassesTitleLabel, f->m_cmykPassesPassesLabel, f->m_cmykPassesPassesSpin}, cmyk);
  EnableAll({f->m_whiteTitleLabel, f->m_whitePrintModeLabel, f->m_whitePrintModeChoice, f->m_whiteSpreadChokeLabel,
             f->m_whiteSpreadChokeSpin, f->m_whiteSpreadChokeUnitLabel, f->m_whiteControlStrip1Check,
             f->m_whiteControlStrip2Check},
            white);
  EnableAll({f->m_whitePassesLabel, f->m_whitePassesSpin, f->m_whiteCoverageLabel, f->m_whiteCoverageSpin,
             f->m_whiteCoverageUnitLabel},
            white && GetOptionValue(f->m_whitePrintModeChoice) != 3);
  EnableAll({f->m_whiteEdgeShapeLabel, f->m_whiteEdgeShapeChoice}, white && f->m_whiteSpreadChokeSpin->GetValue() != 0);
  EnableAll({f->m_clearTitleLabel, f->m_clearMatteModeLabel, f->m_clearMatteModeChoice}, clear);
  EnableAll({f->m_clearMattePassesLabel, f->m_clearMattePassesSpin, f->m_clearMatteCoverageLabel,
             f->m_clearMatteCoverageSpin, f->m_clearMatteCoverageUnitLabel},
            clear && GetOptionValue(f->m_clearMatteModeChoice) != 3);
}

void DeviceSpecialProperties::UpdateCuttingByMediaSource() {
  const int source = QorvikMediaSpecialSettingsAdapter(GetTicketId()).GetMediaSource();
  bool enable = false;
  for (const int allowed : {-1, 0, 9, 10, 11, 18, 21}) enable = enable || source == allowed;
  for (wxWindow* window : {static_cast<wxWindow*>(m_form->m_cuttingModeChoice),
                           static_cast<wxWindow*>(m_form->m_cuttingMethodChoice),
                           static_cast<wxWindow*>(m_form->m_cuttingVerticalLineCheck)})
    if (window->IsShown()) window->Enable(enable);
}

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
    const bool on = show && adapter.FindOptionIndex(row.option) >= 0;
    for (wxWindow* window : row.windows) window->Show(on);
  }
  ShowAll({f->m_l25500DryingWarmUpLabel, f->m_l25500DryingCoolDownLabel, f->m_l25500CuringWarmUpLabel,
           f->m_l25500CuringCoolDownLabel},
          show);
}
