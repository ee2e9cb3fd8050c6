// The heater rows of the special settings page, labelled, ranged and stepped as the printer
// describes its heaters, and the rows of the L25500 models' media settings.
#include <vector>

#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>

#include "Adapter/QorvikMediaPrinterOptionsAdapter.h"
#include "Adapter/TicketTypes.h"
#include "CustomControl/Labels.h"
#include "HeaterRows.h"
#include "Localization/TranslationDictionary.h"
#include "MediaPresetPrinter/DeviceSpecialProperties.h"
#include "PrinterSpecial/QorvikHPL25500Data.h"
#include "Quillet/Quillet.h"

namespace {

// The heater lists are fetched by separate calls and may be shorter than the type list, so an
// index past the end yields the fallback instead of reading out of bounds.
template <class T>
T At(const std::vector<T>& values, std::size_t i, T fallback) {
  return i < values.size() ? values[i] : fallback;
}

}  // namespace

// Returns false only when the printer reports no heater types; the rows are then left as they
// were. With reload the control radios are set again first, while without it only the rows are
// refilled.
bool DeviceSpecialProperties::UpdateHeaterControls(bool reload) {
  QTRACE_SCOPE();
  CQorvik_SpecialPage_5_0* const f = m_form;
  QorvikMediaSpecialSettingsAdapter adapter(GetTicketId());
  std::vector<int> types;
  adapter.GetHeaterTypes(types);
  if (types.empty()) return false;
  std::vector<wxString> names;
  std::vector<double> minima, maxima, steps, defaults, stored;
  adapter.GetHeaterNames(names);
  adapter.GetHeaterCelsiusMin(minima);
  adapter.GetHeaterCelsiusMax(maxima);
  adapter.GetHeaterCelsiusSteps(steps);
  adapter.GetHeaterCelsiusDefaults(defaults);
  adapter.GetDoubleArray(TT_MEDIAPRESET, GetTicketId(), "Output/Prn/Specific/Heaters/Celsius", stored);
  // The request for defaults works once: it replaces the stored temperatures in this call and is
  // then cleared. The early return for an empty type list leaves it pending.
  if (m_useHeaterDefaults) stored = defaults;
  m_useHeaterDefaults = false;

  if (reload) {
    ShowHeaterRows(false, true);
    // An empty use list counts as control by the RIP.
    if (adapter.GetHeatersUseValue() != 0) {
      f->m_heaterByRipRadio->Enable();
      f->m_heaterByPrinterPanelRadio->Enable();
      f->m_heaterByRipRadio->SetValue(true);
    } else {
      // With control at the printer panel there is nothing to fill in, so the call ends before the
      // rows are enabled and still counts as handled.
      f->m_heaterByPrinterPanelRadio->SetValue(true);
      return true;
    }
  }

  const std::vector<HeaterRow> rows = HeaterRows(f);
  for (std::size_t i = 0; i < types.size(); ++i) {
    // A type packs two things: the high nibble picks the row and bit 0 says whether the heater can
    // be switched off. A type of 0x21 gives code 0x20 and enables that row's off control; 0x20
    // picks the same row without enabling it.
    const int code = types[i] & 0xF0;
    const HeaterRow* row = nullptr;
    for (const HeaterRow& candidate : rows)
      if (candidate.code == code) row = &candidate;
    // A code without a matching row is skipped, but i still advances, so the parallel lists stay
    // in step with the types.
    if (!row) continue;
    for (wxWindow* window : {row->label, static_cast<wxWindow*>(row->spin), row->unit}) window->Enable();
    if (types[i] & 1) {
      row->off->Enable();
      row->off->SetValue(false);
    }
    row->groupLabel->Enable();
    row->row->ShowItems(true);
    row->label->SetLabel(TranslateKey(At(names, i, wxString())));
    row->spin->SetRange(At(minima, i, 0.0), At(maxima, i, 0.0));
    row->spin->SetIncrement(At(steps, i, 1.0));
    row->spin->SetDigits(4, wxSpinCtrlDbl::kGeneral);
    // A missing entry reads as 0, which is also how a switched-off heater is stored. Spin and
    // label, enabled just above, are then disabled again, so this test has to follow the enabling.
    const double temperature = At(stored, i, 0.0);
    if (temperature == 0) {
      row->spin->Disable();
      row->label->Disable();
      row->off->SetValue(true);
      row->row->ShowItems(true);
    } else {
      row->spin->SetValue(temperature);
      row->off->SetValue(false);
    }
    row->group->ShowItems(true);
  }
  PostRelayout();
  return true;
}

// m_l25500Data is dereferenced unchecked and must exist by now. Refresh comes before the getters
// because the table below copies each setting as it is built.
bool DeviceSpecialProperties::LoadL25500Rows() {
  CQorvik_SpecialPage_5_0* const f = m_form;
  QorvikHPL25500Data& data = *m_l25500Data;
  data.Refresh(false);
  f->m_l25500CutterCheck->SetValue(data.GetCutter().currentValue != 0);
  f->m_l25500AutoTrackingCheck->SetValue(data.GetAutoTracking().currentValue != 0);
  const struct {
    wxSpinCtrlDbl* spin;
    L25500Setting setting;
    bool minus;
  } spins[] = {
      {f->m_l25500AdvanceFactorSpin, data.GetAdvanceFactor(), true},
      {f->m_l25500InputTensionSpin, data.GetInputTension(), false},
      {f->m_l25500VacuumSpin, data.GetVacuum(), false},
      {f->m_l25500DryingTempSpin, data.GetDryPrinting(), false},
      {f->m_l25500DryingWarmUpSpin, data.GetDryWarmup(), false},
      {f->m_l25500DryingCoolDownSpin, data.GetDryCooldown(), true},
      {f->m_l25500CuringTempSpin, data.GetCurPrinting(), false},
      {f->m_l25500CuringWarmUpSpin, data.GetCurWarmup(), true},
      {f->m_l25500CuringCoolDownSpin, data.GetCurCooldown(), true},
  };
  for (const auto& s : spins) {
    s.spin->SetRange(s.setting.minValue, s.setting.maxValue);
    s.spin->SetIncrement(s.setting.stepSize);
    s.spin->SetIntegerValidator(s.minus);
    s.spin->SetValue(s.setting.currentValue);
  }
  // The minimum drying power is a real-valued setting, so it stays out of the integer table and
  // gets no integer validator.
  const L25500RealSetting power = data.GetMinPower();
  f->m_l25500MinDryingPowerSpin->SetRange(power.minValue, power.maxValue);
  f->m_l25500MinDryingPowerSpin->SetIncrement(power.stepSize);
  f->m_l25500MinDryingPowerSpin->SetValue(power.currentValue);
  const L25500Setting airflow = data.GetHeatAirflow();
  f->m_l25500HeatAirflowSpin->SetRange(airflow.minValue, airflow.maxValue);
  f->m_l25500HeatAirflowSpin->SetIncrement(airflow.stepSize);
  f->m_l25500HeatAirflowSpin->SetIntegerValidator(false);
  f->m_l25500HeatAirflowSpin->SetValue(airflow.currentValue);
  return true;
}

// Values are loaded only for an L25500 model, but visibility is set either way, so the rows also
// disappear after a change to another printer.
bool DeviceSpecialProperties::UpdateL25500Rows() {
  const bool l25500 = QorvikMediaSpecialSettingsAdapter(GetTicketId()).IsHP25500Model();
  if (l25500) LoadL25500Rows();
  ShowL25500Rows(l25500);
  return l25500;
}
