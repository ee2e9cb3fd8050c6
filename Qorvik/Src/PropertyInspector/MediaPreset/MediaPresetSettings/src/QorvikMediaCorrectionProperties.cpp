/*
 * Lets the user correct the printed size of a media preset by entering a target length and the
 * length actually measured, both for the media feed and for width and length. Spin control
 * handlers turn such a pair into a factor or percentage and store it through
 * QorvikMediaCorrectionAdapter; the actual length is not stored but worked out again on refresh.
 * UpdateProperties and OnKeyChanged carry values the other way, from the preset into the fields.
 * Both directions share m_handling: handlers and refreshes clear it before they write fields, so
 * that change events raised meanwhile are ignored.
 */
#include "MediaPresetSettings/QorvikMediaCorrectionProperties.h"

#include <cmath>
#include <iterator>

#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

#include "Adapter/MediaSettingsAdapter.h"
#include "Adapter/PrinterAdapter.h"
#include "Adapter/QorvikMediaCorrectionAdapter.h"
#include "Adapter/TicketTypes.h"
#include "Event/ViewEvents.h"
#include "HelperClass/SpinCtrlUnits.h"
#include "HelperClass/WindowLabels.h"
#include "Localization/TranslationDictionary.h"
#include "MediaPresetSettings/MediaCorrectionForm.h"
#include "Preset/Preset_UI.h"
#include "Quillet/Quillet.h"
#include "SpinControl/SpinCtrlDbl.h"

namespace {

constexpr int kCorrectionPresetType = 39;
// Goes to the preset bar in SetupControls and into RegisteredEvents, so both places have to use
// the same number.
constexpr int kPresetEventId = 1000345;
// These limits serve both as the range of the two correction fields and as the clamp in
// CorrectionFromActual, so a computed correction always fits its field.
constexpr double kMinimumPercent = 50;
constexpr double kMaximumPercent = 150;

// No count is passed along with this list, so the closing nullptr marks its end and has to stay
// last.
const char* const kPresetKeys[] = {"Output/Prn/Media/Spec/FeedAdjust",
                                   "Output/Prn/Media/PaperLengthTarget",
                                   "Output/Prn/Media/Spec/ShrinkageCorrectionY",
                                   "Output/Prn/Media/Spec/ShrinkageCorrectionX",
                                   "Output/Prn/Media/ShrinkageTargetYMM",
                                   "Output/Prn/Media/ShrinkageTargetXMM",
                                   "Preset/LastModifiedTime",
                                   nullptr};

// Shared by SetupControls, which registers the keys, and the destructor, which removes them again.
// A further key needs an entry before the nullptr and a branch in OnKeyChanged.
const char* const kMediaCorrectionListenedKeys[] = {"Edit/MediaCorrection/PresetId", "Output/Prn/Printer/Model",
                                                    "Output/Prn/Linearization/BPLPath", nullptr};

// The local static outlives the call, so the returned pointer stays valid for registration and for
// removal in the destructor. -1 ends the list.
const int* RegisteredEvents() {
  static const int events[] = {VT_EVT_SERVER_NOTIFICATION, kPresetEventId, -1};
  return events;
}

// Pairs window ids with translation keys. The table is passed with its size and therefore has no
// end marker.
const WINDOW_LABEL_ENTRY kLabels[] = {
    {1001, "kQorvikPMediaPaperLengthSetting"}, {1002, "Width"}, {1003, "kLineLength"},
    {1004, "kPcTarget"}, {1008, "kPcCurrent"}, {1012, "k_Client_Correction"},
    {1007, "kmm"}, {1011, "kmm"}, {1016, "k_Client_MediaFeedAdjustment"},
    {1018, "kLineLength"}, {1019, "kPcTarget"}, {1022, "kPcCurrent"},
    {1021, "kmm"}, {1024, "kmm"},
};

// The range goes first, so that the value is set against the new limits and not against the
// control's previous ones.
void SetRangeAndValue(wxSpinCtrlDbl* spin, double minimum, double maximum, double value) {
  spin->SetRange(minimum, maximum);
  spin->SetValue(value);
}

// The correction that a measured actual length gives, kept within 50 to 150 %; the actual
// field moves to the length that gives the limit. A target and actual of 0 give no correction.
double CorrectionFromActual(wxSpinCtrlDbl* target, wxSpinCtrlDbl* actual) {
  // A target of 1000 and an actual of 800 give 125 %. An actual of 0 with a positive target gives
  // infinity in floating point, which the upper limit below catches.
  double percent = target->GetValue() / actual->GetValue() * 100;
  if (std::isnan(percent)) percent = 100;
  if (percent > kMaximumPercent) {
    // Keeps the fields consistent with the clamped result: 1000 against 500 would be 200 %, so the
    // actual moves to about 666.67, which gives 150 %.
    actual->SetValue(target->GetValue() / kMaximumPercent * 100);
    percent = kMaximumPercent;
  } else if (percent < kMinimumPercent) {
    // The same at the lower end: 1000 against 2500 would be 40 %, so the actual moves to 2000,
    // which gives 50 %.
    actual->SetValue(target->GetValue() / kMinimumPercent * 100);
    percent = kMinimumPercent;
  }
  return percent;
}

}  // namespace

// The two feed fields share one handler because a change of either leads to the same calculation.
// The six size fields have a handler each, since target, actual and correction each make a
// different field follow.
wxBEGIN_EVENT_TABLE(CQorvikMediaCorrectionProperties, SubPropertiesPanelBase)
  EVT_COMMAND(wxID_ANY, VT_EVT_UPDATE_VIEW, CQorvikMediaCorrectionProperties::OnKeyChanged)
  EVT_TEXT(1020, CQorvikMediaCorrectionProperties::OnFeedLengthChanged)
  EVT_TEXT(1023, CQorvikMediaCorrectionProperties::OnFeedLengthChanged)
  EVT_SPINCTRL(1006, CQorvikMediaCorrectionProperties::OnTargetLengthChanged)
  EVT_SPINCTRL(1010, CQorvikMediaCorrectionProperties::OnActualLengthChanged)
  EVT_SPINCTRL(1014, CQorvikMediaCorrectionProperties::OnLengthCorrectionChanged)
  EVT_SPINCTRL(1005, CQorvikMediaCorrectionProperties::OnTargetWidthChanged)
  EVT_SPINCTRL(1009, CQorvikMediaCorrectionProperties::OnActualWidthChanged)
  EVT_SPINCTRL(1013, CQorvikMediaCorrectionProperties::OnWidthCorrectionChanged)
wxEND_EVENT_TABLE()

CQorvikMediaCorrectionProperties::CQorvikMediaCorrectionProperties(wxWindow* parent, wxWindowID id,
                                                                   const wxPoint& pos, const wxSize& size)
    : SubPropertiesPanelBase(parent, id, pos, size) {
  SetLabel("QorvikMediaCorrectionProperties");
  auto* const sizer = new wxBoxSizer(wxVERTICAL);
  // The form is a child window of the panel, so wxWidgets destroys it with the panel and the
  // destructor does not delete it.
  m_form = new CQorvikOutputMediaCorrection_fbp(this, wxID_ANY, wxDefaultPosition, wxSize(-1, -1), wxTAB_TRAVERSAL);
  m_form->SetBackgroundColour(GetBackgroundColour());
  sizer->Add(m_form, 1, wxEXPAND);
  SetSizer(sizer);
  SetupControls();
  // Translation comes before FitLabels, so that the labels are fitted with their final texts.
  TranslateWindowLabels(this, kLabels, static_cast<int>(std::size(kLabels)));
  m_form->FitLabels();
  // Set last: from here on the change handlers act on input, once the starting values are in
  // place.
  m_handling = true;
}

// Removes what SetupControls registered, with the same two lists, so that no notification is sent
// to a destroyed panel.
CQorvikMediaCorrectionProperties::~CQorvikMediaCorrectionProperties() {
  UnregisterKeyListeners(kMediaCorrectionListenedKeys, this);
  UnregisterFromEvents(RegisteredEvents(), this);
}

// Gives the fields ranges and matching starting values, target equal to actual and a correction of
// 100 %, which stand until UpdateProperties loads the preset.
void CQorvikMediaCorrectionProperties::SetupControls() {
  CQorvikOutputMediaCorrection_fbp& f = *m_form;
  SetRangeAndValue(f.m_feedTarget, 0, 9999, 500);
  SetRangeAndValue(f.m_feedActual, 0, 9999, 500);
  SetSpinCtrlFormatForUnit(f.m_feedTarget, 0);
  SetSpinCtrlFormatForUnit(f.m_feedActual, 0);
  SetRangeAndValue(f.m_targetWidth, 0, 9999, 1000);
  SetRangeAndValue(f.m_actualWidth, 0, 9999, 1000);
  SetRangeAndValue(f.m_widthCorrection, kMinimumPercent, kMaximumPercent, 100);
  SetRangeAndValue(f.m_targetLength, 0, 9999, 1000);
  SetRangeAndValue(f.m_actualLength, 0, 9999, 1000);
  SetRangeAndValue(f.m_lengthCorrection, kMinimumPercent, kMaximumPercent, 100);
  // The two correction fields are left out because they hold percentages, not lengths.
  for (wxSpinCtrlDbl* spin : {f.m_targetLength, f.m_actualLength, f.m_targetWidth, f.m_actualWidth})
    SetSpinCtrlFormatForUnit(spin, 0);
  f.m_presetBar->Init(kCorrectionPresetType, kPresetKeys, "Edit/MediaCorrection/PresetName",
                      "Edit/MediaCorrection/PresetId", "Edit/MediaCorrection/LastModifiedTime",
                      "Edit/MediaCorrection/CreatedTime", kPresetEventId, nullptr);
  RegisterForEvents(RegisteredEvents(), this);
  RegisterKeyListeners(kMediaCorrectionListenedKeys, this);
}

// Looks up the printer through the group id in the preset and rejects three printer types. The
// print configuration panel makes the same test, so a change here probably concerns both.
bool CQorvikMediaCorrectionProperties::IsApplicable() {
  CMediaSettingsAdapter media(GetTicketId());
  const int printerId = media.GetIntValue(TT_MEDIAPRESET, GetTicketId(), "MediaPreset/Model/GroupID", 0);
  const int printerType = CPrinterAdapter(printerId).GetPrinterType();
  return printerType != 5 && printerType != 8 && printerType != 15;
}

// Loads the whole panel from the current ticket. The preset bar is pointed at the ticket first,
// then the two refresh methods fill the fields.
void CQorvikMediaCorrectionProperties::UpdateProperties() {
  m_handling = false;
  QorvikMediaCorrectionAdapter adapter(GetTicketId());
  m_form->m_presetBar->SelectPresetById(adapter.GetMediaCorrectionPresetID());
  m_form->m_presetBar->SetTicket(GetTicketType(), GetTicketId());
  // Done before the refreshes, because they pass the panel's IsEnabled() on to the spin controls.
  if (!IsEnabled()) EnablePanelTree(this, this, true);
  RefreshFeedAdjustment();
  RefreshSizeCorrection();
  m_form->m_presetBar->Enable(IsEnabled());
  m_form->FitLabels();
  m_handling = true;
}

// Reverses OnFeedLengthChanged: the preset holds the factor target / actual, so the actual is
// target / factor. A target of 500 with a factor of 1.25 shows an actual of 400.
void CQorvikMediaCorrectionProperties::RefreshFeedAdjustment() {
  QorvikMediaCorrectionAdapter adapter(GetTicketId());
  const double factor = adapter.GetFeedAdjust();
  const double target = adapter.GetPaperLengthTarget();
  CQorvikOutputMediaCorrection_fbp& f = *m_form;
  // Cleared here too, because OnKeyChanged calls this method directly and not through
  // UpdateProperties.
  m_handling = false;
  f.m_feedTarget->SetValue(target);
  f.m_feedActual->SetValue(target / factor);
  f.m_feedTargetUnit->SetLabel(TranslateKey("kmm"));
  f.m_feedActualUnit->SetLabel(TranslateKey("kmm"));
  // A control that is already disabled stays so; this line can switch a field off but not back on.
  for (wxSpinCtrlDbl* spin : {f.m_feedTarget, f.m_feedActual}) spin->Enable(spin->IsEnabled() && IsEnabled());
  m_handling = true;
}

// X stands for width and Y for length throughout. Without shrinkage support the whole group is
// hidden and its fields keep their old values.
void CQorvikMediaCorrectionProperties::RefreshSizeCorrection() {
  QorvikMediaCorrectionAdapter adapter(GetTicketId());
  CQorvikOutputMediaCorrection_fbp& f = *m_form;
  const bool supported = adapter.IsShrinkageSupported();
  f.m_sizeCorrectionSizer->ShowItems(supported);
  f.Layout();
  if (!supported) return;
  const double correctionY = adapter.GetShrinkageCorrectionY();
  const double correctionX = adapter.GetShrinkageCorrectionX();
  const double targetY = adapter.GetShrinkageTargetY();
  const double targetX = adapter.GetShrinkageTargetX();
  m_handling = false;
  const bool enabled = IsEnabled();
  f.m_targetWidth->SetValue(targetX);
  // The inverse of CorrectionFromActual: a target of 1000 at 125 % shows an actual of 800.
  f.m_actualWidth->SetValue(targetX / correctionX * 100);
  f.m_widthCorrection->SetValue(correctionX);
  f.m_targetLength->SetValue(targetY);
  f.m_actualLength->SetValue(targetY / correctionY * 100);
  f.m_lengthCorrection->SetValue(correctionY);
  for (wxSpinCtrlDbl* spin : {f.m_targetWidth, f.m_actualWidth, f.m_widthCorrection, f.m_targetLength,
                              f.m_actualLength, f.m_lengthCorrection})
    spin->Enable(enabled);
  f.m_actualUnit->SetLabel(TranslateKey("kmm"));
  f.m_targetUnit->SetLabel(TranslateKey("kmm"));
  m_handling = true;
}

// A new target makes the old measurement meaningless, so the actual follows the target and the
// correction returns to 100 %. Both the target and the correction are stored.
void CQorvikMediaCorrectionProperties::OnTargetWidthChanged(wxSpinEvent&) {
  if (!m_handling) return;
  m_handling = false;
  CQorvikOutputMediaCorrection_fbp& f = *m_form;
  f.m_widthCorrection->SetValue(100);
  f.m_actualWidth->SetValue(f.m_targetWidth->GetValue());
  QorvikMediaCorrectionAdapter adapter(GetTicketId());
  adapter.SetShrinkageTargetX(f.m_targetWidth->GetValue());
  adapter.SetShrinkageCorrectionX(100);
  m_handling = true;
}

// Length counterpart of OnTargetWidthChanged, stored under Y.
void CQorvikMediaCorrectionProperties::OnTargetLengthChanged(wxSpinEvent&) {
  if (!m_handling) return;
  m_handling = false;
  CQorvikOutputMediaCorrection_fbp& f = *m_form;
  f.m_lengthCorrection->SetValue(100);
  f.m_actualLength->SetValue(f.m_targetLength->GetValue());
  QorvikMediaCorrectionAdapter adapter(GetTicketId());
  adapter.SetShrinkageTargetY(f.m_targetLength->GetValue());
  adapter.SetShrinkageCorrectionY(100);
  m_handling = true;
}

void CQorvikMediaCorrectionProperties::OnActualWidthChanged(wxSpinEvent&) {
  if (!m_handling) return;
  m_handling = false;
  CQorvikOutputMediaCorrection_fbp& f = *m_form;
  // This call may also move the actual field to a limit, which is why m_handling is cleared before
  // it.
  const double percent = CorrectionFromActual(f.m_targetWidth, f.m_actualWidth);
  f.m_widthCorrection->SetValue(percent);
  QorvikMediaCorrectionAdapter adapter(GetTicketId());
  adapter.SetShrinkageTargetX(f.m_targetWidth->GetValue());
  adapter.SetShrinkageCorrectionX(percent);
  m_handling = true;
}

// Works as OnActualWidthChanged does, with the length fields and the Y values.
void CQorvikMediaCorrectionProperties::OnActualLengthChanged(wxSpinEvent&) {
  if (!m_handling) return;
  m_handling = false;
  CQorvikOutputMediaCorrection_fbp& f = *m_form;
  const double percent = CorrectionFromActual(f.m_targetLength, f.m_actualLength);
  f.m_lengthCorrection->SetValue(percent);
  QorvikMediaCorrectionAdapter adapter(GetTicketId());
  adapter.SetShrinkageTargetY(f.m_targetLength->GetValue());
  adapter.SetShrinkageCorrectionY(percent);
  m_handling = true;
}

// Here the actual width follows the typed percentage. The target does not change, so the
// correction alone is stored. The field's minimum of 50 keeps the divisor above 0.
void CQorvikMediaCorrectionProperties::OnWidthCorrectionChanged(wxSpinEvent&) {
  if (!m_handling) return;
  m_handling = false;
  CQorvikOutputMediaCorrection_fbp& f = *m_form;
  f.m_actualWidth->SetValue(f.m_targetWidth->GetValue() / f.m_widthCorrection->GetValue() * 100);
  QorvikMediaCorrectionAdapter(GetTicketId()).SetShrinkageCorrectionX(f.m_widthCorrection->GetValue());
  m_handling = true;
}

// The same for length: a target of 1000 and a correction of 80 put 1250 into the actual field.
void CQorvikMediaCorrectionProperties::OnLengthCorrectionChanged(wxSpinEvent&) {
  if (!m_handling) return;
  m_handling = false;
  CQorvikOutputMediaCorrection_fbp& f = *m_form;
  f.m_actualLength->SetValue(f.m_targetLength->GetValue() / f.m_lengthCorrection->GetValue() * 100);
  QorvikMediaCorrectionAdapter(GetTicketId()).SetShrinkageCorrectionY(f.m_lengthCorrection->GetValue());
  m_handling = true;
}

void CQorvikMediaCorrectionProperties::OnFeedLengthChanged(wxCommandEvent&) {
  if (!m_handling) return;
  m_handling = false;
  CQorvikOutputMediaCorrection_fbp& f = *m_form;
  const double actual = f.m_feedActual->GetValue();
  // An actual of 0, for instance while the field is being retyped, gives the neutral factor 1
  // instead of a division by zero.
  const double factor = actual == 0 ? 1 : f.m_feedTarget->GetValue() / actual;
  QorvikMediaCorrectionAdapter adapter(GetTicketId());
  adapter.SetFeedAdjust(factor);
  adapter.SetPaperLengthTarget(f.m_feedTarget->GetValue());
  m_handling = true;
}

// The three keys are tested independently. Commands of another event class are ignored, since they
// carry neither key nor ticket.
void CQorvikMediaCorrectionProperties::OnKeyChanged(wxCommandEvent& command) {
  const auto* const event = dynamic_cast<const UpdateViewEvent*>(&command);
  if (event == nullptr) return;
  const wxString key = event->GetKey();
  const bool ownTicket = event->GetTicketType() == GetTicketType() && event->GetTicketId() == GetTicketId();
  if (key == "Edit/MediaCorrection/PresetId" && ownTicket) UpdateProperties();
  // A new printer model starts the size correction afresh; only this preset's own change
  // does, so that another preset's edit never writes into this one.
  if (key == "Output/Prn/Printer/Model" && ownTicket) {
    m_handling = false;
    CQorvikOutputMediaCorrection_fbp& f = *m_form;
    QorvikMediaCorrectionAdapter adapter(GetTicketId());
    for (wxSpinCtrlDbl* spin : {f.m_targetLength, f.m_actualLength, f.m_targetWidth, f.m_actualWidth})
      spin->SetValue(1000);
    f.m_lengthCorrection->SetValue(100);
    f.m_widthCorrection->SetValue(100);
    // The handlers are off at this point, so the values put into the fields have to be written to
    // the preset explicitly.
    adapter.SetShrinkageTargetX(1000);
    adapter.SetShrinkageCorrectionX(100);
    adapter.SetShrinkageTargetY(1000);
    adapter.SetShrinkageCorrectionY(100);
    m_handling = true;
  }
  // Reacts to this key whatever ticket it comes from; the refresh reads this panel's own preset
  // into the fields and calls no setter of the adapter.
  if (key == "Output/Prn/Linearization/BPLPath") RefreshFeedAdjustment();
}
