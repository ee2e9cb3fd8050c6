/*
 * Edits the automatic nesting settings of a job: what to optimise for, orientation, uniform
 * scaling, spacing, the gaps around jobs and the rule that says when a nesting is created.
 * RefreshControls reads the ticket into the form, and one small handler per control, or per group
 * of controls, writes changes back, after PointAdapter has aimed m_adapter at the current ticket.
 * Lengths are stored in millimetres and shown in the current unit, and the period is stored in
 * seconds but shown in minutes. While m_ready is false, the text and fill rule handlers write
 * nothing, which keeps values set by the code from being taken for edits. Nesting excludes tiling
 * and step and repeat, so SetActive asks before it switches those off, and OnKeyChanged gives way
 * when step and repeat is switched on elsewhere.
 */
#include "Layout/QorvikNestingProperties.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

#include "Adapter/ToUpperLocaleAware.h"
#include "CustomControl/Labels.h"
#include "Dialogs/InfoPopup.h"
#include "Event/ViewEvents.h"
#include "HelperClass/SpinCtrlUnits.h"
#include "HelperClass/UiResources.h"
#include "HelperClass/UnitConverter.h"
#include "HelperClass/WindowLabels.h"
#include "Layout/NestingPassepartoutForm.h"
#include "Localization/TranslationDictionary.h"
#include "PropertiesBase/PropertyEvents.h"
#include "Quillet/Quillet.h"
#include "SpinControl/SpinCtrlDbl.h"

namespace {

// The null entry closes the list, which is shared by Init and the destructor.
const char* const kListenedKeys[] = {"Workflow/AutomaticNesting", "General/ChildIDs", "Workflow/StepRepeat/Active",
                                     "Edit/Tiling/Rotate180", "Workflow/Tiling/Active",
                                     "System/UniformScaling/Height", nullptr};

// Ends with -1; the static array outlives the call, so the returned pointer stays valid.
int* UnitEvents() {
  static int events[] = {wxEVT_UNIT_CHANGED, -1};
  return events;
}

const WINDOW_LABEL_ENTRY kLabels[] = {
    {1012, "kOptimizeLayoutFor"},
    {1014, "Orientation"},
    {1016, "kUniformPageScaling"},
    {1022, "kSpacingTextC"},
    {1001, "Create nesting, after a minimum of"},
    {1004, "kNestingPercentSheetFilled"},
    {1007, "kNestingPercentLineFilled"},
    {1008, "kNestingPeriod"},
    {1010, "minutes unit"},
    {1017, "W:"},
    {1019, "H:"},
    {1000, "kStepAndRepeatRestrictionInfo"},
};

// The digits of the text as a number; 0 when there are none.
long NumberIn(const wxTextCtrl* text) {
  long value = 0;
  // Other characters are skipped, not treated as an end: "1a2" gives 12, and an empty text gives
  // 0.
  for (const wxUniChar c : text->GetValue())
    if (c >= '0' && c <= '9') value = std::min<long>(value * 10 + (c - '0'), 1000000000L);
  return value;
}

wxString UnitName() { return TranslateKey(GetUnitConverter().GetUnitName()); }
double Shown(double mm) { return GetUnitConverter().ConvertToCurrent(mm, UNIT_MM); }
// The way back from Shown: it takes the number in the field, in the current unit, and gives
// millimetres for the ticket.
double Stored(const wxSpinCtrlDbl* spin) { return ConvertToMillimetres(spin->GetValue(), GetUnitConverter().GetUnit()); }

// Takes controls of different classes in one list through their common base. Each pointer is used
// unchecked, so the form must be complete by then.
void EnableAll(std::initializer_list<wxWindow*> windows, bool enable) {
  for (wxWindow* window : windows) window->Enable(enable);
}

}  // namespace

// Both radio buttons share one handler, and so do the three level fields; these handlers tell
// their controls apart by event id, so the ids here and in the handlers must agree.
wxBEGIN_EVENT_TABLE(QorvikNestingProperties, SubPropertiesPanelBase)
  EVT_CHOICE(1013, QorvikNestingProperties::OnOptimizeChoice)
  EVT_CHOICE(1015, QorvikNestingProperties::OnOrientationChoice)
  EVT_CHECKBOX(1016, QorvikNestingProperties::OnUniformScalingCheck)
  EVT_TEXT(1024, QorvikNestingProperties::OnSpacingHorizontalText)
  EVT_TEXT(1026, QorvikNestingProperties::OnSpacingVerticalText)
  EVT_RADIOBUTTON(1002, QorvikNestingProperties::OnFillRuleRadio)
  EVT_RADIOBUTTON(1005, QorvikNestingProperties::OnFillRuleRadio)
  EVT_TEXT(1003, QorvikNestingProperties::OnLevelText)
  EVT_TEXT(1006, QorvikNestingProperties::OnLevelText)
  EVT_TEXT(1009, QorvikNestingProperties::OnLevelText)
  EVT_CHECKBOX(1008, QorvikNestingProperties::OnNestingPeriodCheck)
  wx__DECLARE_EVT2(EVT_MEASUREMENT_UNIT_CHANGED, 0, 4, wxCommandEventHandler(QorvikNestingProperties::OnUnitChanged))
  EVT_TEXT(1018, QorvikNestingProperties::OnScaleText)
  EVT_TEXT(1020, QorvikNestingProperties::OnScaleText)
  EVT_TEXT(1030, QorvikNestingProperties::OnGapTopText)
  EVT_TEXT(1035, QorvikNestingProperties::OnGapBottomText)
  EVT_TEXT(1032, QorvikNestingProperties::OnGapLeftText)
  EVT_TEXT(1037, QorvikNestingProperties::OnGapRightText)
  EVT_COMMAND(wxID_ANY, VT_EVT_UPDATE_VIEW, QorvikNestingProperties::OnKeyChanged)
  EVT_RIGHT_DOWN(QorvikNestingProperties::OnRightDown)
wxEND_EVENT_TABLE()

QorvikNestingProperties::QorvikNestingProperties(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                 const wxSize& size)
    : SubPropertiesPanelBase(parent, id, pos, size) {
  SetLabel("NestingProperties");
  Init(id);
}

QorvikNestingProperties::~QorvikNestingProperties() {
  // Both calls mirror the ones in Init, with the same lists, so that no notification goes to a
  // panel that no longer exists.
  UnregisterKeyListeners(kListenedKeys, this);
  UnregisterFromEvents(UnitEvents(), this);
}

void QorvikNestingProperties::Init(int /*id*/) {
  auto* const sizer = new wxBoxSizer(wxVERTICAL);
  // Created first, because the whole of the setup below works on its controls.
  m_form = new CQorvikNestingPassepartout_5_0(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
  m_form->SetBackgroundColour(GetBackgroundColour());
  sizer->Add(m_form, 1, wxEXPAND, 0);
  SetSizer(sizer);

  CQorvikNestingPassepartout_5_0& f = *m_form;
  f.m_info->SetLabel(TranslateKey("kStepAndRepeatRestrictionInfo"));
  f.m_fillHeading->SetLabel(TranslateKey("Create nesting, after a minimum of"));
  f.m_sheetText->SetLabel(TranslateKey("kNestingPercentSheetFilled"));
  f.m_lineText->SetLabel(TranslateKey("kNestingPercentLineFilled"));
  f.m_periodCheck->SetLabel(TranslateKey("kNestingPeriod"));
  f.m_minutesText->SetLabel(TranslateKey("minutes unit"));
  f.m_optimizeText->SetLabel(TranslateKey("kOptimizeLayoutFor"));
  f.m_orientationText->SetLabel(TranslateKey("Orientation"));
  f.m_scalingCheck->SetLabel(TranslateKey("kUniformPageScaling"));
  f.m_widthText->SetLabel(TranslateKey("W:"));
  f.m_heightText->SetLabel(TranslateKey("H:"));
  f.m_spacingHeading->SetLabel(TranslateKey("kSpacingTextC"));

  // One validator serves all three fields, as each control keeps its own clone. It restricts
  // typing to digits, so there is no sign or decimal point to deal with.
  wxTextValidator digits(wxFILTER_INCLUDE_CHAR_LIST);
  digits.SetCharIncludes("0123456789");
  for (wxTextCtrl* text : {f.m_minutes, f.m_sheetLevel, f.m_lineLevel}) text->SetValidator(digits);

  f.m_passepartoutHeading->SetLabel(TranslateKey("k_Client_SpaceAroundJobs"));
  f.m_gapTopIcon->SetBitmap(LoadProductionIcon("ProductionBitmapsFunc_29.png", wxBITMAP_TYPE_PNG));
  f.m_gapLeftIcon->SetBitmap(LoadProductionIcon("ProductionBitmapsFunc_27.png", wxBITMAP_TYPE_PNG));
  f.m_gapBottomIcon->SetBitmap(LoadProductionIcon("ProductionBitmapsFunc_26.png", wxBITMAP_TYPE_PNG));
  f.m_gapRightIcon->SetBitmap(LoadProductionIcon("ProductionBitmapsFunc_28.png", wxBITMAP_TYPE_PNG));

  // The client data of each entry equals its position and is the number stored as the positioning
  // method. RefreshControls selects by position while OnOptimizeChoice stores the client data, so
  // the two must stay equal when entries are added.
  f.m_optimizeChoice->Clear();
  f.m_optimizeChoice->Append(TranslateKey("kPaperConsumption"), reinterpret_cast<void*>(0));
  f.m_optimizeChoice->Append(TranslateKey("kCutEdgesH"), reinterpret_cast<void*>(1));
  f.m_optimizeChoice->Append(TranslateKey("kCutEdgesV"), reinterpret_cast<void*>(2));
  f.m_orientationChoice->Clear();
  // This list carries no client data: its order is the meaning. OnOrientationChoice gives the
  // first and the last entry special treatment by index, so a new order would change what is
  // stored.
  for (const char* key : {"Automatic", "Portrait", "Landscape", "kMaintainoriginalorientation"})
    f.m_orientationChoice->Append(TranslateKey(key));

  TranslateWindowLabels(this, kLabels, static_cast<int>(std::size(kLabels)));
  // The handler ignores its argument, so an empty event is enough to give the fields their
  // formats, limits and unit names at the start.
  wxCommandEvent none;
  OnUnitChanged(none);
  // Registration waits until the form is built, since the handlers use m_form without a check.
  RegisterKeyListeners(kListenedKeys, this);
  RegisterForEvents(UnitEvents(), this);
  f.m_spacingHorizontalIcon->SetBitmap(LoadProductionIcon("ProductionBitmapsFunc_34.png", wxBITMAP_TYPE_PNG));
  f.m_spacingVerticalIcon->SetBitmap(LoadProductionIcon("ProductionBitmapsFunc_35.png", wxBITMAP_TYPE_PNG));
  Layout();
}

void QorvikNestingProperties::PointAdapter() { m_adapter.SetTicket(GetTicketType(), GetTicketId()); }

// Prepares number formats and limits for the current unit. It does not read the ticket, and it
// leaves m_ready true whatever the flag was before.
void QorvikNestingProperties::OnUnitChanged(wxCommandEvent& /*event*/) {
  m_ready = false;
  CQorvikNestingPassepartout_5_0& f = *m_form;
  const int32_t unit = GetUnitConverter().GetUnit();
  for (wxSpinCtrlDbl* spin : {f.m_scaleWidth, f.m_scaleHeight, f.m_spacingHorizontal, f.m_spacingVertical})
    SetSpinCtrlFormatForUnit(spin, unit);
  SetupSpinCtrlForCurrentUnit(f.m_spacingHorizontal, 0, 1000, false);
  f.m_spacingUnit->SetLabel(UnitName());
  SetupSpinCtrlForCurrentUnit(f.m_spacingVertical, 0, 1000, false);
  f.m_scaleUnit->SetLabel(UnitName());
  SetupSpinCtrlForCurrentUnit(f.m_scaleWidth, 10, 1000000, false);
  SetupSpinCtrlForCurrentUnit(f.m_scaleHeight, 10, 1000000, false);
  // The four gaps share one upper limit, lower than that of the spacing fields.
  for (wxSpinCtrlDbl* spin : {f.m_gapTop, f.m_gapLeft, f.m_gapBottom, f.m_gapRight}) {
    SetSpinCtrlFormatForUnit(spin, unit);
    SetupSpinCtrlForCurrentUnit(spin, 0, 300, false);
  }
  m_ready = true;
}

void QorvikNestingProperties::UpdateProperties() {
  QTRACE_SCOPE();
  PointAdapter();
  // Comes before RefreshControls, which then disables the single controls that the ticket's
  // settings rule out; the other way round, that finer state would be overwritten.
  if (!IsEnabled()) EnablePanelTree(this, this, true);
  RefreshControls();
}

// Expects m_adapter to be aimed already; UpdateProperties does that.
void QorvikNestingProperties::RefreshControls() {
  CQorvikNestingPassepartout_5_0& f = *m_form;
  const bool a = m_adapter.GetIntValue("Workflow/AutomaticNesting", 0) != 0;
  // Filling the spin controls can raise text events, and their handlers would store converted and
  // rounded numbers without the user having touched anything.
  m_ready = false;
  m_automaticNesting = a;
  EnableAll({f.m_optimizeText, f.m_orientationText, f.m_optimizeChoice, f.m_spacingHeading, f.m_passepartoutHeading}, a);

  // Control and key are kept side by side, so that a gap cannot be shown from the wrong key.
  const std::pair<wxSpinCtrlDbl*, const char*> gaps[] = {{f.m_gapTop, "Nesting/GapTop"},
                                                         {f.m_gapLeft, "Nesting/GapLeft"},
                                                         {f.m_gapBottom, "Nesting/GapBottom"},
                                                         {f.m_gapRight, "Nesting/GapRight"}};
  for (const auto& [spin, key] : gaps) {
    spin->Enable(a);
    spin->SetValue(Shown(m_adapter.GetDoubleValue(key, 0)));
  }
  for (CTransparentStaticText* unit : {f.m_gapUnit, f.m_gapUnit2}) {
    unit->Enable(a);
    unit->SetLabel(UnitName());
  }

  const int method = m_adapter.GetIntValue("Nesting/PositioningMethod", 0);
  // A stored method outside the list falls back to the first entry: 2 selects the third, while 5
  // or -1 selects the first.
  f.m_optimizeChoice->SetSelection(method >= 0 && method < static_cast<int>(f.m_optimizeChoice->GetCount()) ? method
                                                                                                           : 0);

  // Tiling with a set Rotate180 fixes the orientation, so the choice is locked then even though
  // nesting is on.
  bool orientationEnabled = a;
  if (m_adapter.GetIntValue("Workflow/Tiling/Active", 0) == 1)
    orientationEnabled = a && m_adapter.GetIntValue("Edit/Tiling/Rotate180", 0) == 0;
  f.m_orientationChoice->Enable(orientationEnabled);
  int rotation = m_adapter.GetIntValue("Nesting/Transform/Rotation1/Mode", 0);
  // The last entry is stored as 4 but sits at position 3; OnOrientationChoice makes the opposite
  // change.
  if (rotation == 4) rotation = 3;
  // Stored modes without an entry leave the choice as it is.
  if (rotation >= 0 && rotation < static_cast<int>(f.m_orientationChoice->GetCount()))
    f.m_orientationChoice->SetSelection(rotation);

  const bool scaling = m_adapter.GetIntValue("Nesting/Transform/Active", 0) == 1;
  f.m_scalingCheck->Enable(a);
  f.m_scalingCheck->SetValue(scaling);
  // The size fields need both switches: nesting itself and uniform scaling.
  EnableAll({f.m_scaleWidth, f.m_scaleHeight, f.m_widthText, f.m_heightText, f.m_scaleUnit}, scaling && a);
  f.m_scaleWidth->SetValue(Shown(m_adapter.GetDoubleValue("Nesting/Transform/Scale1/width", 0)));
  f.m_scaleHeight->SetValue(Shown(m_adapter.GetDoubleValue("Nesting/Transform/Scale1/height", 0)));

  f.m_spacingHorizontal->Enable(a);
  f.m_spacingVertical->Enable(a);
  // A missing value counts as 5 mm, and a negative one is shown as 0.
  f.m_spacingHorizontal->SetValue(Shown(std::max(0.0, m_adapter.GetDoubleValue("Nesting/GapHorizontal", 5))));
  f.m_spacingVertical->SetValue(Shown(std::max(0.0, m_adapter.GetDoubleValue("Nesting/GapVertical", 5))));
  f.m_spacingUnit->Enable(a);
  f.m_spacingUnit->SetLabel(UnitName());

  const bool b = m_adapter.GetIntValue("Workflow/AutomaticNesting", 0) != 0;
  m_automaticNesting = b;
  NotifyFoldPanelChecked(b);
  const bool e = b && a;
  f.m_fillHeading->Enable(e);
  f.m_periodCheck->Enable(e);

  const bool timer = m_adapter.GetIntValue("Nesting/TimerMode", 0) != 0;
  f.m_periodCheck->SetValue(timer);
  f.m_minutes->Enable(timer);
  f.m_minutesText->Enable(timer);
  if (timer) {
    // The ticket holds seconds and whole minutes are shown, kept between 1 and 120: 5400 gives 90,
    // 45 divides to 0 and is raised to 1, and 9000 gives 150 and is cut to 120.
    const long minutes = std::clamp(m_adapter.GetIntValue("Nesting/Timeout", 0) / 60, 1, 120);
    // ChangeValue, unlike SetValue, raises no text event.
    f.m_minutes->ChangeValue(wxString::Format("%ld", minutes));
  }

  f.m_sheetRadio->Enable(e);
  f.m_lineRadio->Enable(e);
  // Only mode 2 means the line rule. Any other value, including the default 0, is shown as the
  // sheet rule, so one of the two buttons is always set.
  if (m_adapter.GetIntValue("Nesting/FillMode", 0) == 2) {
    EnableAll({f.m_sheetLevel, f.m_sheetText}, false);
    EnableAll({f.m_lineLevel, f.m_lineText}, e);
    // Percentages above 100 are shown as 100; the stored number is left alone.
    f.m_lineLevel->ChangeValue(wxString::Format("%d", std::min(m_adapter.GetIntValue("Nesting/LineLevel", 0), 100)));
    f.m_lineRadio->SetValue(true);
  } else {
    EnableAll({f.m_sheetLevel, f.m_sheetText}, e);
    EnableAll({f.m_lineLevel, f.m_lineText}, false);
    f.m_sheetLevel->ChangeValue(wxString::Format("%d", std::min(m_adapter.GetIntValue("Nesting/AreaLevel", 0), 100)));
    f.m_sheetRadio->SetValue(true);
  }
  // Raised only now, when the last control has its value.
  m_ready = true;
}

// Switches nesting on or off for the user. The question comes up only when nesting is being
// switched on while tiling or step and repeat is active; switching off goes straight through.
void QorvikNestingProperties::SetActive(bool active) {
  ProductionAdapter local;
  local.SetTicket(GetTicketType(), GetTicketId());
  const bool tiling = local.GetIntValue("Workflow/Tiling/Active", 0) == 1;
  const bool stepRepeat = local.GetIntValue("Workflow/StepRepeat/Active", 0) == 1;
  if (active && (tiling || stepRepeat)) {
    CInfoPopup popup(this, wxID_ANY, ToUpperLocaleAware(TranslateKey("kWarning")), wxEmptyString,
                     TranslateKey("Enabling nesting would disable Tiling and Step and Repeat"), TranslateKey("Cancel"),
                     TranslateKey("kOk"), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE, "CInfoPopup");
    if (popup.ShowModal() != kPopupOk) {
      // The section was already ticked by the user, so a refusal has to take the tick back.
      // Nothing has been written to the ticket at this point.
      NotifyFoldPanelChecked(false);
      return;
    }
  }
  ApplyNestingState(active);
  if (!active) return;
  // Only a setting that was found active is cleared. The change to 0 of step and repeat does not
  // switch nesting off again, because OnKeyChanged reacts to that key only when its value is not
  // 0.
  if (tiling) local.SetIntValue("Workflow/Tiling/Active", 0);
  if (stepRepeat) local.SetIntValue("Workflow/StepRepeat/Active", 0);
}

// Brings the form and the ticket into the given state. The controls come first, and the ticket is
// then written from what they contain, not from earlier stored values.
void QorvikNestingProperties::ApplyNestingState(bool on) {
  if (!m_ready) return;
  CQorvikNestingPassepartout_5_0& f = *m_form;
  EnableAll({f.m_optimizeChoice, f.m_optimizeText, f.m_orientationChoice, f.m_orientationText, f.m_scalingCheck}, on);
  // A dependent field opens only when nesting is on and its own check box or radio button is set;
  // the same pattern follows for the period and for both fill levels.
  EnableAll({f.m_scaleWidth, f.m_scaleHeight, f.m_widthText, f.m_heightText, f.m_scaleUnit},
            f.m_scalingCheck->GetValue() && on);
  EnableAll({f.m_spacingHeading, f.m_spacingHorizontal, f.m_spacingVertical, f.m_spacingUnit, f.m_fillHeading,
             f.m_periodCheck},
            on);
  EnableAll({f.m_minutes, f.m_minutesText}, f.m_periodCheck->GetValue() && on);
  f.m_sheetRadio->Enable(on);
  EnableAll({f.m_sheetLevel, f.m_sheetText}, f.m_sheetRadio->GetValue() && on);
  f.m_lineRadio->Enable(on);
  EnableAll({f.m_lineLevel, f.m_lineText}, f.m_lineRadio->GetValue() && on);
  EnableAll({f.m_passepartoutHeading, f.m_gapTop, f.m_gapLeft, f.m_gapBottom, f.m_gapRight, f.m_gapUnit, f.m_gapUnit2},
            on);

  PointAdapter();
  m_adapter.SetIntValue("Workflow/AutomaticNesting", on ? 1 : 0);
  if (!on) {
    m_adapter.SetIntValue("Nesting/FillMode", 0);
    m_adapter.SetIntValue("Nesting/TimerMode", 0);
  }
  if (f.m_periodCheck->GetValue()) {
    m_adapter.SetIntValue("Nesting/TimerMode", 1);
    // Minutes become seconds here: 5 in the field is stored as 300.
    m_adapter.SetIntValue("Nesting/Timeout", static_cast<int>(NumberIn(f.m_minutes) * 60));
  } else {
    m_adapter.SetIntValue("Nesting/TimerMode", 0);
  }
  if (f.m_sheetRadio->GetValue()) {
    // Mode 4 stands for the sheet rule and goes with AreaLevel, mode 2 for the line rule and goes
    // with LineLevel.
    m_adapter.SetIntValue("Nesting/FillMode", 4);
    m_adapter.SetIntValue("Nesting/AreaLevel", static_cast<int>(NumberIn(f.m_sheetLevel)));
  }
  if (f.m_lineRadio->GetValue()) {
    m_adapter.SetIntValue("Nesting/FillMode", 2);
    m_adapter.SetIntValue("Nesting/LineLevel", static_cast<int>(NumberIn(f.m_lineLevel)));
  }
}

// Updates only the tick and the enabled state of the section header. Nesting can always be opened,
// since conflicts are settled in SetActive.
void QorvikNestingProperties::RefreshFoldPanelState() {
  PointAdapter();
  NotifyFoldPanelChecked(m_adapter.GetIntValue("Workflow/AutomaticNesting", 0) == 1);
  NotifyFoldPanelEnabled(true);
}

// Serves the sheet level, the line level and the period, keeping each within its limits while the
// user types.
void QorvikNestingProperties::OnLevelText(wxCommandEvent& event) {
  auto* const text = dynamic_cast<wxTextCtrl*>(event.GetEventObject());
  // IsModified is true only after typing, so text put in by the code is passed over even when an
  // event gets here.
  if (!m_ready || !text || !text->IsModified()) return;
  // The period may reach 120 minutes, the two percentages 100.
  const long upper = event.GetId() == 1009 ? 120 : 100;
  long value = NumberIn(text);
  // The field is corrected together with the stored value: 150 typed as a line level becomes 100
  // in both places, and 200 minutes become 120, stored as 7200 seconds. An emptied field reads as
  // 0 and turns into 1. ChangeValue raises no event, so the handler does not call itself.
  if (value > upper) {
    value = upper;
    text->ChangeValue(wxString::Format("%ld", upper));
  } else if (value < 1) {
    value = 1;
    text->ChangeValue("1");
  }
  PointAdapter();
  if (event.GetId() == 1003) m_adapter.SetIntValue("Nesting/AreaLevel", static_cast<int>(value));
  if (event.GetId() == 1006) m_adapter.SetIntValue("Nesting/LineLevel", static_cast<int>(value));
  if (event.GetId() == 1009) m_adapter.SetIntValue("Nesting/Timeout", static_cast<int>(value * 60));
}

void QorvikNestingProperties::OnFillRuleRadio(wxCommandEvent& event) {
  if (!m_ready) return;
  CQorvikNestingPassepartout_5_0& f = *m_form;
  // Id 1002 is the sheet button; the only other id bound to this handler is the line button.
  const bool sheet = event.GetId() == 1002;
  EnableAll({f.m_sheetLevel, f.m_sheetText}, sheet);
  EnableAll({f.m_lineLevel, f.m_lineText}, !sheet);
  PointAdapter();
  // The level of the rule just chosen is stored along with the mode, so that the ticket agrees
  // with the number in the field that has just become active.
  if (sheet) {
    m_adapter.SetIntValue("Nesting/AreaLevel", static_cast<int>(NumberIn(f.m_sheetLevel)));
    m_adapter.SetIntValue("Nesting/FillMode", 4);
  } else {
    m_adapter.SetIntValue("Nesting/LineLevel", static_cast<int>(NumberIn(f.m_lineLevel)));
    m_adapter.SetIntValue("Nesting/FillMode", 2);
  }
}

void QorvikNestingProperties::OnNestingPeriodCheck(wxCommandEvent& event) {
  if (!m_ready) return;
  const bool checked = event.IsChecked();
  PointAdapter();
  m_adapter.SetIntValue("Nesting/TimerMode", checked ? 1 : 0);
  EnableAll({m_form->m_minutes, m_form->m_minutesText}, checked);
  // Switching the period on also stores the minutes on screen, in seconds. Switching it off leaves
  // the stored timeout alone.
  if (checked) m_adapter.SetIntValue("Nesting/Timeout", static_cast<int>(NumberIn(m_form->m_minutes) * 60));
}

void QorvikNestingProperties::OnOptimizeChoice(wxCommandEvent& /*event*/) {
  wxChoice* const choice = m_form->m_optimizeChoice;
  const int selection = choice->GetSelection();
  // Without a selection there is no client data to ask for.
  if (selection == wxNOT_FOUND) return;
  PointAdapter();
  m_adapter.SetIntValue("Nesting/PositioningMethod",
                        static_cast<int>(reinterpret_cast<intptr_t>(choice->GetClientData(selection))));
}

// Selecting an entry from code raises no choice event, so this runs only for the user and needs no
// m_ready test.
void QorvikNestingProperties::OnOrientationChoice(wxCommandEvent& /*event*/) {
  const int selection = m_form->m_orientationChoice->GetSelection();
  if (selection == wxNOT_FOUND) return;
  PointAdapter();
  // Rotation is allowed only for the first entry. Index 0 stores 1 with mode 0, index 2 stores 0
  // with mode 2, and index 3 stores 0 with mode 4.
  m_adapter.SetIntValue("Nesting/AllowRotation", selection == 0 ? 1 : 0);
  m_adapter.SetIntValue("Nesting/Transform/Rotation1/Mode", selection == 3 ? 4 : selection);
}

void QorvikNestingProperties::OnUniformScalingCheck(wxCommandEvent& event) {
  CQorvikNestingPassepartout_5_0& f = *m_form;
  const bool checked = event.IsChecked();
  EnableAll({f.m_scaleWidth, f.m_scaleHeight, f.m_widthText, f.m_heightText, f.m_scaleUnit}, checked);
  PointAdapter();
  // The three keys change together, so the scale mode and the kept proportions follow the check
  // box.
  for (const char* key : {"Nesting/Transform/Active", "Nesting/Transform/Scale1/Mode", "Nesting/Transform/Scale1/KeepProp"})
    m_adapter.SetIntValue(key, checked ? 1 : 0);
  // Switching off leaves the stored size in place, which is why it can be shown again when scaling
  // comes back.
  if (!checked) return;
  // The earlier state is put back afterwards instead of simply setting true, so a refresh in
  // progress is not cut short.
  const bool ready = m_ready;
  m_ready = false;  // showing the stored size is no edit
  f.m_scaleWidth->SetValue(Shown(m_adapter.GetDoubleValue("Nesting/Transform/Scale1/width", 0)));
  f.m_scaleHeight->SetValue(Shown(m_adapter.GetDoubleValue("Nesting/Transform/Scale1/height", 0)));
  m_ready = ready;
  if (!m_ready) return;
  // Stores what the fields hold after loading, since a field can adjust a number to its limits or
  // its decimal places.
  m_adapter.SetDoubleValue("Nesting/Transform/Scale1/width", Stored(f.m_scaleWidth));
  m_adapter.SetDoubleValue("Nesting/Transform/Scale1/height", Stored(f.m_scaleHeight));
}

// Serves both size fields and writes both numbers whichever one changed, so the stored pair
// matches the screen.
void QorvikNestingProperties::OnScaleText(wxCommandEvent& /*event*/) {
  if (!m_ready) return;
  PointAdapter();
  m_adapter.SetDoubleValue("Nesting/Transform/Scale1/width", Stored(m_form->m_scaleWidth));
  m_adapter.SetDoubleValue("Nesting/Transform/Scale1/height", Stored(m_form->m_scaleHeight));
}

namespace {
// Shared by the two spacing and four gap handlers. A disabled field is skipped as well, so that a
// number appearing in it while nesting is off does not reach the ticket.
void WriteGap(bool ready, ProductionAdapter& adapter, const wxSpinCtrlDbl* spin, const char* key) {
  if (!ready || !spin->IsEnabled()) return;
  adapter.SetDoubleValue(key, Stored(spin));
}
}  // namespace

// This handler and the five after it differ only in field and key. Each aims the adapter first, as
// WriteGap takes it as it is.
void QorvikNestingProperties::OnSpacingHorizontalText(wxCommandEvent&) {
  PointAdapter();
  WriteGap(m_ready, m_adapter, m_form->m_spacingHorizontal, "Nesting/GapHorizontal");
}
void QorvikNestingProperties::OnSpacingVerticalText(wxCommandEvent&) {
  PointAdapter();
  WriteGap(m_ready, m_adapter, m_form->m_spacingVertical, "Nesting/GapVertical");
}
void QorvikNestingProperties::OnGapTopText(wxCommandEvent&) {
  PointAdapter();
  WriteGap(m_ready, m_adapter, m_form->m_gapTop, "Nesting/GapTop");
}
void QorvikNestingProperties::OnGapLeftText(wxCommandEvent&) {
  PointAdapter();
  WriteGap(m_ready, m_adapter, m_form->m_gapLeft, "Nesting/GapLeft");
}
void QorvikNestingProperties::OnGapBottomText(wxCommandEvent&) {
  PointAdapter();
  WriteGap(m_ready, m_adapter, m_form->m_gapBottom, "Nesting/GapBottom");
}
void QorvikNestingProperties::OnGapRightText(wxCommandEvent&) {
  PointAdapter();
  WriteGap(m_ready, m_adapter, m_form->m_gapRight, "Nesting/GapRight");
}

void QorvikNestingProperties::OnKeyChanged(wxCommandEvent& command) {
  const auto* const update = dynamic_cast<const UpdateViewEvent*>(&command);
  // Other tickets send the same keys, so an update counts only when its id is the one shown here.
  // The cast gives null for an event of another class.
  if (!update || update->GetTicketId() != GetTicketId()) return;
  const UpdateViewEvent& event = *update;
  PointAdapter();
  const wxString& key = event.GetKey();
  if (key == "Workflow/AutomaticNesting") {
    // Only the tick follows this key; the controls are not reloaded here.
    NotifyFoldPanelChecked(event.GetIntValue() == 1);
  } else if (key == "Workflow/StepRepeat/Active" && event.GetIntValue() != 0) {
    // Step and repeat has been switched on elsewhere, and as both cannot be active, nesting is
    // switched off without asking. The header has to be told separately, because ApplyNestingState
    // covers only the form and the ticket.
    NotifyFoldPanelChecked(false);
    ApplyNestingState(false);
  } else if (key == "Edit/Tiling/Rotate180" && IsEnabled() && m_adapter.GetIntValue("Workflow/Tiling/Active", 0) != 0) {
    // With tiling active, a set Rotate180 withdraws the permission to rotate.
    if (event.GetIntValue() != 0)
      m_adapter.SetIntValue("Nesting/AllowRotation", 0);
    else
      m_adapter.SetIntValue("Nesting/AllowRotation", m_adapter.GetIntValue("Nesting/AllowRotation", 0));
  }
}
