// The change handlers of the special settings page's own rows: each stores one control's value
// in the media preset as a pending change and updates the rows that depend on it.
#include <algorithm>
#include <cmath>
#include <vector>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "Adapter/QorvikMediaPrinterOptionsAdapter.h"
#include "CustomControl/Button.h"
#include "CustomControl/ChoiceEllipsis.h"
#include "CustomControl/Labels.h"
#include "HelperClass/UnitConverter.h"
#include "MediaPresetPrinter/DeviceSpecialProperties.h"
#include "MediaPresetPrinter/SpecialPageForm.h"
#include "SpinControl/SpinCtrlDbl.h"

namespace {

// How a handler reads its control.
enum class Read {
  Option,       // the option value of the selected entry
  Index,        // the selection index
  Integer,      // the spin value truncated toward zero
  Millimetres,  // the spin value converted from the display unit to millimetres
  Check,        // 1 when ticked
  EntryInteger, // the selected entry's untyped client integer; nothing without a selection
};

struct SimpleHandler {
  int id;
  wxEventType type;
  const char* key;
  Read read;
  bool guarded;
};

const SimpleHandler kSimpleHandlers[] = {
    {10004, wxEVT_TEXT, "Output/Prn/Specific/PrintHeadCtrlBar/BarSize", Read::Millimetres, true},
    {10007, wxEVT_TEXT, "Output/Prn/Specific/PrintHeadCtrlBar/Gap", Read::Millimetres, true},
    {10010, wxEVT_TEXT, "Output/Prn/Specific/PrintHeadCtrlBar/JobDistance", Read::Millimetres, true},
    {10013, wxEVT_CHOICE, "Output/Prn/Specific/PrintHeadCtrlBar/Placement", Read::Index, true},
    {10057, wxEVT_CHOICE, "Output/Prn/Cutting/Mode", Read::Option, true},
    {10059, wxEVT_CHOICE, "Output/Prn/Cutting/Method", Read::Option, true},
    {10060, wxEVT_CHECKBOX, "Output/Prn/Specific/VerticalLine", Read::Check, true},
    {10064, wxEVT_CHOICE, "Output/Prn/Media/Spec/VacuumPower", Read::Option, true},
    {10065, wxEVT_CHECKBOX, "Output/Prn/Specific/PrintOptimizedPassmask", Read::Check, true},
    {10068, wxEVT_CHOICE, "Output/Prn/Specific/OutputUnit", Read::Option, true},
    {10072, wxEVT_CHOICE, "Output/Prn/Duplex/Mode", Read::Option, true},
    {10082, wxEVT_CHOICE, "Output/Prn/Specific/AutoCorrection", Read::Option, true},
    {10086, wxEVT_CHOICE, "Output/Prn/Specific/Dryer/EndOfPlot", Read::Option, true},
    {10090, wxEVT_CHOICE, "Output/Prn/Specific/Dryer/Control", Read::Option, true},
    {10092, wxEVT_TEXT, "Output/Prn/Specific/Dryer/Time", Read::Integer, true},
    {10096, wxEVT_CHECKBOX, "Output/Prn/Specific/RTLPreviewCreation", Read::Check, true},
    {10122, wxEVT_CHECKBOX, "Output/Prn/Specific/NoMargin", Read::Check, false},
    {10126, wxEVT_CHOICE, "Output/Prn/Specific/OutputMethod/Mode", Read::Option, true},
    {10127, wxEVT_CHECKBOX, "Output/Prn/Specific/OutputMethod/SaveData", Read::Check, true},
    {10130, wxEVT_CHOICE, "Output/Prn/Specific/GlossyEnhancer", Read::Option, true},
    {10133, wxEVT_CHECKBOX, "Output/Prn/Specific/ExtraPasses", Read::Check, false},
    {10301, wxEVT_CHOICE, "Output/Prn/Specific/Calibration/Value", Read::Option, true},
    {10306, wxEVT_CHOICE, "Output/PrintTagOperation", Read::EntryInteger, false},
    {10307, wxEVT_CHECKBOX, "ContourCutting/PrintAndCutDeviceHandlesCutMarks", Read::Check, false},
    {10310, wxEVT_CHOICE, "Output/Prn/Specific/Antialiasing", Read::EntryInteger, false},
    {10313, wxEVT_CHECKBOX, "Output/Prn/Specific/ReturnToOriginAfterPrint", Read::Check, false},
    {10314, wxEVT_CHECKBOX, "Output/Prn/Specific/ReturnToOriginAfterCut", Read::Check, false},
    {10315, wxEVT_CHECKBOX, "ContourCutting/PrintAndCutDeviceHandlesCutMarks", Read::Check, false},
    {10360, wxEVT_CHOICE, "Output/Prn/Specific/RollAndTape/Copies", Read::Option, true},
    {10362, wxEVT_CHOICE, "Output/Prn/Specific/RollAndTape/MediaType", Read::Option, true},
};

double Millimetres(const wxSpinCtrlDbl* spin) {
  return ConvertToMillimetres(spin->GetValue(), GetUnitConverter().GetUnit());
}

}  // namespace

void DeviceSpecialProperties::BindChangeHandlers() {
  for (const SimpleHandler& handler : kSimpleHandlers)
    Bind(
        wxEventTypeTag<wxCommandEvent>(handler.type),
        [this, id = handler.id](wxCommandEvent&) { OnSimpleControlChanged(id); }, handler.id);
  Bind(wxEVT_CHECKBOX, &DeviceSpecialProperties::OnPrintHeadControlBarChanged, this, 10000);
  Bind(wxEVT_TEXT, &DeviceSpecialProperties::OnDuplexAdjustChanged, this, 10075);
  Bind(wxEVT_TEXT, &DeviceSpecialProperties::OnDuplexAdjustChanged, this, 10077);
  Bind(wxEVT_TEXT, &DeviceSpecialProperties::OnPrintSpeedChanged, this, 10119);
  Bind(wxEVT_CHOICE, &DeviceSpecialProperties::OnInkOrderChanged, this, 10137);
  Bind(wxEVT_CHECKBOX, &DeviceSpecialProperties::OnPrinterContourCuttingChanged, this, 10303);
  Bind(wxEVT_CHECKBOX, &DeviceSpecialProperties::OnRollAndTapeChanged, this, 10356);
  Bind(wxEVT_TEXT, &DeviceSpecialProperties::OnRollAndTapeTextChanged, this, 10358);
}

void DeviceSpecialProperties::OnSimpleControlChanged(int id) {
  const auto it = std::find_if(std::begin(kSimpleHandlers), std::end(kSimpleHandlers),
                               [id](const SimpleHandler& h) { return h.id == id; });
  if (it == std::end(kSimpleHandlers) || (it->guarded && !m_controlsReady.load())) return;
  wxWindow* const window = m_form->FindWindow(id);
  QorvikMediaSpecialSettingsAdapter adapter(GetTicketId());
  switch (it->read) {
    case Read::Option:
      adapter.SetIntByKey(it->key, GetOptionValue(dynamic_cast<wxChoice*>(window)));
      break;
    case Read::Index:
      adapter.SetIntByKey(it->key, dynamic_cast<wxChoice*>(window)->GetSelection());
      break;
    case Read::Integer:
      adapter.SetIntByKey(it->key, static_cast<int>(std::trunc(dynamic_cast<wxSpinCtrlDbl*>(window)->GetValue())));
      break;
    case Read::Millimetres:
      adapter.SetDoubleByKey(it->key, Millimetres(dynamic_cast<wxSpinCtrlDbl*>(window)));
      break;
    case Read::Check:
      adapter.SetIntByKey(it->key, dynamic_cast<wxCheckBox*>(window)->GetValue() ? 1 : 0);
      break;
    case Read::EntryInteger: {
      auto* const choice = dynamic_cast<wxChoice*>(window);
      const int selection = choice->GetSelection();
      if (selection == wxNOT_FOUND || choice->HasClientObjectData()) return;
      adapter.SetIntByKey(it->key,
                          static_cast<int>(reinterpret_cast<wxIntPtr>(choice->GetClientData(selection))));
      break;
    }
  }
}

void DeviceSpecialProperties::OnPrintHeadControlBarChanged(wxCommandEvent&) {
  if (!m_controlsReady.load()) return;
  CQorvik_SpecialPage_5_0* const f = m_form;
  const bool use = f->m_patchHeadControlBarCheck->GetValue();
  for (wxWindow* window : std::vector<wxWindow*>{f->m_patchSize1Spin, f->m_patchSize2Spin, f->m_patchDistanceSpin,
                                                 f->m_patchPlacementChoice, f->m_patchSize1UnitLabel,
                                                 f->m_patchSize2UnitLabel, f->m_patchDistanceUnitLabel})
    window->Enable(use);
  QorvikMediaSpecialSettingsAdapter adapter(GetTicketId());
  adapter.SetIntByKey("Output/Prn/Specific/PrintHeadCtrlBar/UseValue", use ? 1 : 0);
  if (!use) return;
  adapter.SetDoubleByKey("Output/Prn/Specific/PrintHeadCtrlBar/BarSize", Millimetres(f->m_patchSize1Spin));
  adapter.SetDoubleByKey("Output/Prn/Specific/PrintHeadCtrlBar/Gap", Millimetres(f->m_patchSize2Spin));
  adapter.SetIntByKey("Output/Prn/Specific/PrintHeadCtrlBar/Placement", f->m_patchPlacementChoice->GetSelection());
  adapter.SetDoubleByKey("Output/Prn/Specific/PrintHeadCtrlBar/JobDistance", Millimetres(f->m_patchDistanceSpin));
}

void DeviceSpecialProperties::OnDuplexAdjustChanged(wxCommandEvent& event) {
  if (!m_controlsReady.load()) return;
  const bool horizontal = event.GetId() == 10075;
  const wxSpinCtrlDbl* const spin = horizontal ? m_form->m_duplexHorizontalAdjustSpin : m_form->m_duplexVerticalAdjustSpin;
  QorvikMediaSpecialSettingsAdapter(GetTicketId())
      .SetDoubleByKey(horizontal ? "Output/Prn/Duplex/AlignX" : "Output/Prn/Duplex/AlignY", Millimetres(spin));
}

void DeviceSpecialProperties::OnPrintSpeedChanged(wxCommandEvent&) {
  if (!m_controlsReady.load()) return;
  const int speed = std::min(10, static_cast<int>(std::trunc(m_form->m_printSpeedSpin->GetValue())));
  QorvikMediaSpecialSettingsAdapter(GetTicketId()).SetIntByKey("Output/Prn/Specific/PrintSpeed", speed);
}

void DeviceSpecialProperties::OnInkOrderChanged(wxCommandEvent&) {
  if (!m_controlsReady.load()) return;
  QorvikMediaSpecialSettingsAdapter(GetTicketId())
      .SetIntByKey("Output/Prn/Specific/InkUsage/Order", GetOptionValue(m_form->m_inkUsageInkOrderChoice));
  UpdateInkOrderDependencies();
}

void DeviceSpecialProperties::OnPrinterContourCuttingChanged(wxCommandEvent&) {
  CQorvik_SpecialPage_5_0* const f = m_form;
  const bool on = f->m_contourCutPrinterCheck->GetValue();
  for (wxWindow* window : std::vector<wxWindow*>{f->m_contourCutModeLabel, f->m_contourCutModeChoice,
                                                 f->m_contourCutCutMarksCheck})
    window->Enable(on);
  QorvikMediaSpecialSettingsAdapter(GetTicketId()).SetIntByKey("ContourCutting/PrintContourCutting", on ? 1 : 0);
}

void DeviceSpecialProperties::OnRollAndTapeChanged(wxCommandEvent&) {
  if (!m_controlsReady.load()) return;
  CQorvik_SpecialPage_5_0* const f = m_form;
  const bool on = f->m_rollTapeEnableCheck->GetValue();
  for (wxWindow* window : std::vector<wxWindow*>{f->m_rollTapeText, f->m_rollTapeCopiesChoice,
                                                 f->m_rollTapeMediaTypeChoice})
    window->Enable(on);
  QorvikMediaSpecialSettingsAdapter(GetTicketId()).SetIntByKey("Output/Prn/Specific/RollAndTape/Active", on ? 1 : 0);
}

void DeviceSpecialProperties::OnRollAndTapeTextChanged(wxCommandEvent&) {
  if (!m_controlsReady.load()) return;
  QorvikMediaSpecialSettingsAdapter(GetTicketId())
      .SetStringByKey("Output/Prn/Specific/RollAndTape/Text", m_form->m_rollTapeText->GetValue());
}
