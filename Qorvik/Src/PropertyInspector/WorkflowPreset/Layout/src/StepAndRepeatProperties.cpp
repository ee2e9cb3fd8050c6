/*
 * Shows the step-and-repeat settings of the current ticket and writes the user's edits back to it.
 * Values come from the ticket through m_adapter into the form, mainly in UpdateControls, and
 * return through the control handlers. The adapter's lengths are in millimetres; Shown and Mm
 * convert them at the border to the form. While code fills controls, m_ready is false, so that
 * handlers testing it do not store the program's own changes as user input. AttachAdapter has to
 * pick the ticket before a refresh reads it. OnApply commits the changes and asks the server for
 * the copies, while broadcasts about ticket keys and units refresh parts of the form.
 */
#include "Layout/StepAndRepeatProperties.h"

#include <algorithm>
#include <vector>

#include <Quillet/Quillet.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbmp.h>

#include "Adapter/MediaSettingsAdapter.h"
#include "Adapter/QorvikMediaCorrectionAdapter.h"
#include "Adapter/ServerFailure.h"
#include "Adapter/TicketTypes.h"
#include "Adapter/ToUpperLocaleAware.h"
#include "Adapter/WorkflowPresetAdapter.h"
#include "CustomControl/Labels.h"
#include "Dialogs/InfoPopup.h"
#include "Dialogs/ServerFailurePopup.h"
#include "Event/ServerNotification.h"
#include "Event/ViewEvents.h"
#include "HelperClass/DeviceTickets.h"
#include "HelperClass/SpinCtrlUnits.h"
#include "HelperClass/TextHelpers.h"
#include "HelperClass/UiResources.h"
#include "HelperClass/UnitConverter.h"
#include "HelperClass/WindowLabels.h"
#include "Layout/StepAndRepeatForm.h"
#include "Localization/TranslationDictionary.h"
#include "Preset/Preset_UI.h"
#include "PropertiesBase/PropertyEvents.h"
#include "SpinControl/SpinCtrlDbl.h"

namespace {

constexpr int kStepAndRepeatPresetType = 15;
// Given to the preset bar in Init and also listed in EventIds, so the bar's notification and the
// panel's registration must keep using the same number.
constexpr int kPresetNotificationId = 1000021;
constexpr int kRefreshListsId = 1000330;
// Upper limit for the pattern counts and for the total number of copies.
constexpr double kMaxCount = 32767;
// These limits are in millimetres and are converted before they reach a field: with inches shown,
// 1000 mm becomes a maximum of about 39.37.
constexpr double kMaxSpacingMm = 1000;
constexpr double kMaxGapMm = 10000;
constexpr double kMaxDropMm = 1000000;
constexpr const char* kActiveKey = "Workflow/StepRepeat/Active";
constexpr const char* kTilingKey = "Workflow/Tiling/Active";
constexpr const char* kCommand = "remote.stepandrepeat.create";

// The ticket keys the panel listens to. The list is passed without a length, so the closing
// nullptr marks its end and must stay last.
const char* const kListenedKeys[] = {"Workflow/AutomaticNesting",
                                     "Edit/StepAndRepeat/Pattern/Columns",
                                     "Edit/StepAndRepeat/Pattern/Rows",
                                     "Edit/StepAndRepeat/Pattern/ColumnsCount",
                                     "Edit/StepAndRepeat/Pattern/RowsCount",
                                     "Edit/StepAndRepeat/Pattern/ColumnsCustom",
                                     "Edit/StepAndRepeat/Pattern/RowsCustom",
                                     "Edit/StepAndRepeat/Spacing/Rows",
                                     "Edit/StepAndRepeat/PresetID",
                                     kActiveKey,
                                     "Edit/StepAndRepeat/Fill/ColumnsCount",
                                     "Edit/StepAndRepeat/Fill/RowsCount",
                                     "Input/Nesting/NestedPages",
                                     nullptr};

// The keys handed to the preset bar as the content of a step-and-repeat preset. This list too is
// passed without a count and ends with nullptr.
const char* const kPresetKeys[] = {"Edit/StepAndRepeat/Pattern/Columns",
                                   "Edit/StepAndRepeat/Pattern/Rows",
                                   "Edit/StepAndRepeat/Pattern/ColumnsCount",
                                   "Edit/StepAndRepeat/Pattern/RowsCount",
                                   "Edit/StepAndRepeat/Pattern/ColumnsCustom",
                                   "Edit/StepAndRepeat/Pattern/RowsCustom",
                                   "Edit/StepAndRepeat/Spacing/Rows",
                                   "Edit/StepAndRepeat/Spacing/Columns",
                                   "Edit/StepAndRepeat/Offset/Type",
                                   "Edit/StepAndRepeat/Offset/Value",
                                   "Edit/StepAndRepeat/Mirror/Rows",
                                   "Edit/StepAndRepeat/Mirror/Columns",
                                   "Edit/StepAndRepeat/Fill/Rows",
                                   "Edit/StepAndRepeat/Fill/RowsCount",
                                   "Edit/StepAndRepeat/Fill/ColumnsCount",
                                   "Edit/StepAndRepeat/Fill/TotalNumberOfCopies",
                                   "Edit/StepAndRepeat/Method",
                                   "Edit/StepAndRepeat/GapTop",
                                   "Edit/StepAndRepeat/GapLeft",
                                   "Edit/StepAndRepeat/GapBottom",
                                   "Edit/StepAndRepeat/GapRight",
                                   "Preset/LastModifiedTime",
                                   "Edit/StepAndRepeat/FlipRotate/Option",
                                   "Edit/StepAndRepeat/FillLastRow",
                                   "Edit/StepAndRepeat/OffsetDrop/Option",
                                   "Edit/StepAndRepeat/OffsetDrop/DropIndex",
                                   "Edit/StepAndRepeat/OffsetDrop/CustomValue",
                                   nullptr};

// Pairs a window id of the form with a translation key; Init applies the table in one call. The
// ids are those given in the form's constructor.
const WINDOW_LABEL_ENTRY kLabels[] = {
    {1046, "Space between jobs"},
    {1042, "k_Client_FlipRotate"},
    {1044, "kRow"},
    {1045, "kColumn"},
    {1029, "k_Client_OffsetDrop"},
    {1003, "k_Client_Copies"},
    {1006, "Fill Media"},
    {kStepAndRepeatApplyId, "Apply"},
    {1007, "k_Client_Pattern"},
    {1005, "Fill Last Row"},
    {1037, "(H)"},
    {1040, "(V)"},
    {1017, "k_Client_SpaceAroundJobs"},
    {1002, "kStepAndRepeatRestrictionInfo"},
};

// The event types the panel registers for; built at run time, the types are taken at load.
std::vector<int> EventIds() {
  // The value -1 ends the list, because callers pass only the data pointer. Constructor and
  // destructor both build it here, so the same types are registered and removed.
  return {kStepAndRepeatApplyEvent, kPresetNotificationId, wxEVT_REFRESH_LISTS, wxEVT_UNIT_CHANGED,
          VT_EVT_SERVER_NOTIFICATION, -1};
}

// Shown and Mm are inverse to each other: with inches selected, 25.4 mm is shown as 1 and a typed
// 1 is stored as 25.4. Rounding may leave tiny differences after a round trip.
double Shown(double mm) { return GetUnitConverter().ConvertToCurrent(mm, UNIT_MM); }
double Mm(double value) { return ConvertToMillimetres(value, GetUnitConverter().GetUnit()); }
wxString UnitName() { return GetUnitConverter().GetUnitName(); }
void FormatForCurrentUnit(wxSpinCtrlDbl* field) { SetSpinCtrlFormatForUnit(field, GetUnitConverter().GetUnit()); }

// The field's range holds the value, as a typed value would be held.
void SetClamped(wxSpinCtrlDbl* field, double value) {
  // A field without a range takes the value unchanged. With a range of 0 to 100, a value of 150 is
  // set as 100. Callers therefore have to set the new range before they set the value.
  if (field->HasRange()) value = std::clamp(value, field->GetMin(), field->GetMax());
  field->SetValue(value);
}

}  // namespace

// Binds the form's ids to the handlers. EVT_TEXT also reports changes made by code, which is why
// the text handlers test m_ready. A unit change arrives with the unit as its id, so the range from
// UNIT_MM to UNIT_FOOT has to cover the selectable units.
wxBEGIN_EVENT_TABLE(QorvikStepAndRepeatProperties, SubPropertiesPanelBase)
  EVT_TEXT(1048, QorvikStepAndRepeatProperties::OnRowSpacingChanged)
  EVT_TEXT(1050, QorvikStepAndRepeatProperties::OnColumnSpacingChanged)
  EVT_CHOICE(1043, QorvikStepAndRepeatProperties::OnFlipRotateChoice)
  EVT_CHECKBOX(1044, QorvikStepAndRepeatProperties::OnMirrorChecked)
  EVT_CHECKBOX(1045, QorvikStepAndRepeatProperties::OnMirrorChecked)
  EVT_CHECKBOX(1005, QorvikStepAndRepeatProperties::OnFillLastRowChecked)
  EVT_RADIOBUTTON(1038, QorvikStepAndRepeatProperties::OnOffsetDirectionRadio)
  EVT_RADIOBUTTON(1035, QorvikStepAndRepeatProperties::OnOffsetDirectionRadio)
  EVT_TEXT(1031, QorvikStepAndRepeatProperties::OnOffsetPercentChanged)
  EVT_RADIOBUTTON(1003, QorvikStepAndRepeatProperties::OnMethodRadio)
  EVT_RADIOBUTTON(1007, QorvikStepAndRepeatProperties::OnMethodRadio)
  EVT_RADIOBUTTON(1006, QorvikStepAndRepeatProperties::OnMethodRadio)
  EVT_BUTTON(kStepAndRepeatApplyId, QorvikStepAndRepeatProperties::OnApply)
  EVT_COMMAND(kStepAndRepeatApplyId, kStepAndRepeatApplyEvent, QorvikStepAndRepeatProperties::OnApply)
  EVT_COMMAND_RANGE(UNIT_MM, UNIT_FOOT, wxEVT_UNIT_CHANGED, QorvikStepAndRepeatProperties::OnUnitChanged)
  EVT_COMMAND(kRefreshListsId, wxEVT_REFRESH_LISTS, QorvikStepAndRepeatProperties::OnRefreshLists)
  EVT_COMMAND(wxID_ANY, VT_EVT_UPDATE_VIEW, QorvikStepAndRepeatProperties::OnTicketKeyChanged)
  EVT_CHOICE(1009, QorvikStepAndRepeatProperties::OnHorizontalPatternChoice)
  EVT_CHOICE(1013, QorvikStepAndRepeatProperties::OnVerticalPatternChoice)
  EVT_TEXT(1004, QorvikStepAndRepeatProperties::OnTotalCopiesChanged)
  EVT_TEXT(1010, QorvikStepAndRepeatProperties::OnHorizontalValueChanged)
  EVT_TEXT(1014, QorvikStepAndRepeatProperties::OnVerticalValueChanged)
  // The top and left fields react to the field's change and commit events, the bottom and
  // right ones to every text change.
  EVT_COMMAND(1019, wxEVT_SPINCTRL, QorvikStepAndRepeatProperties::OnGapTopChanged)
  EVT_COMMAND(1019, wxEVT_SPINCTRLDBL_COMMIT, QorvikStepAndRepeatProperties::OnGapTopChanged)
  EVT_COMMAND(1021, wxEVT_SPINCTRL, QorvikStepAndRepeatProperties::OnGapLeftChanged)
  EVT_COMMAND(1021, wxEVT_SPINCTRLDBL_COMMIT, QorvikStepAndRepeatProperties::OnGapLeftChanged)
  EVT_TEXT(1024, QorvikStepAndRepeatProperties::OnGapBottomChanged)
  EVT_TEXT(1026, QorvikStepAndRepeatProperties::OnGapRightChanged)
  EVT_TEXT(1033, QorvikStepAndRepeatProperties::OnCustomDropChanged)
  EVT_CHOICE(1030, QorvikStepAndRepeatProperties::OnOffsetKindChoice)
  EVT_CHOICE(1032, QorvikStepAndRepeatProperties::OnDropSizeChoice)
  EVT_RIGHT_DOWN(QorvikStepAndRepeatProperties::OnRightDown)
wxEND_EVENT_TABLE()

QorvikStepAndRepeatProperties::QorvikStepAndRepeatProperties(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                             const wxSize& size)
    : SubPropertiesPanelBase(parent, id, pos, size) {
  auto* const sizer = new wxBoxSizer(wxVERTICAL);
  // The form is a child window and fills the whole panel; its lifetime follows this panel's, so
  // m_form is never deleted here.
  m_form = new CQorvikStepAndRepeatTab_7_0(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
  m_form->SetBackgroundColour(GetBackgroundColour());
  sizer->Add(m_form, 1, wxEXPAND);
  SetSizer(sizer);
  // Init comes before the registrations, so that a broadcast finds filled lists and ranges.
  Init();
  RegisterKeyListeners(kListenedKeys, this);
  const std::vector<int> events = EventIds();
  RegisterForEvents(events.data(), this);
}

QorvikStepAndRepeatProperties::~QorvikStepAndRepeatProperties() {
  // Mirrors the registrations of the constructor with the same lists, so that no broadcast is
  // delivered to a destroyed panel.
  UnregisterKeyListeners(kListenedKeys, this);
  const std::vector<int> events = EventIds();
  UnregisterFromEvents(events.data(), this);
}

void QorvikStepAndRepeatProperties::Init() {
  CQorvikStepAndRepeatTab_7_0& f = *m_form;
  // A first range for copy counts. It is replaced as soon as the pattern kind is known, by
  // UpdateHorizontalRange and UpdateVerticalRange.
  for (wxSpinCtrlDbl* field : {f.m_horizontalValue, f.m_verticalValue}) {
    field->SetRange(1, kMaxCount);
    field->SetNumericValidator(false);
    field->SetIncrement(0.1);
    FormatForCurrentUnit(field);
  }
  if (f.m_presetUI)
    f.m_presetUI->Init(kStepAndRepeatPresetType, kPresetKeys, "Edit/StepAndRepeat/PresetName",
                       "Edit/StepAndRepeat/PresetID", "Edit/StepAndRepeat/LastModifiedTime",
                       "Edit/StepAndRepeat/CreatedTime", kPresetNotificationId, nullptr);
  // The space-around and spacing fields get the ranges a unit change gives them: without them
  // the form's 0 to 100 would refuse larger stored values.
  for (wxSpinCtrlDbl* field : {f.m_gapTop, f.m_gapLeft, f.m_gapBottom, f.m_gapRight}) {
    // The maximum is converted to the unit on display: 10000 mm gives about 393.7 in inches.
    // OnUnitChanged has to renew it when the unit changes.
    FormatForCurrentUnit(field);
    field->SetRange(0, Shown(kMaxGapMm));
  }
  TranslateWindowLabels(this, kLabels, static_cast<int>(std::size(kLabels)));
  // A percentage has no unit, so this field keeps its range and its two decimals through a unit
  // change.
  f.m_offsetPercent->SetRange(0, 100);
  f.m_offsetPercent->SetNumericValidator(false);
  f.m_offsetPercent->SetFormat("%.2f");
  f.m_offsetPercent->SetIncrement(1);
  f.m_customDrop->SetRange(0, Shown(kMaxDropMm));
  f.m_customDrop->SetNumericValidator(false);
  f.m_customDrop->SetIncrement(0.1);
  FormatForCurrentUnit(f.m_customDrop);
  f.m_customDropUnit->SetLabel(UnitName());
  // Starts at 1 because the field counts the original too; the ticket stores one less.
  f.m_totalCopies->SetRange(1, kMaxCount);
  f.m_totalCopies->SetIntegerValidator(false);
  f.m_totalCopies->SetIncrement(1);
  for (wxSpinCtrlDbl* field : {f.m_rowSpacing, f.m_columnSpacing}) {
    FormatForCurrentUnit(field);
    field->SetRange(0, Shown(kMaxSpacingMm));
  }
  f.m_spacingUnit->SetLabel(UnitName());

  // The order is part of the data: index 0 is copies, 1 full width and 2 custom width, and the
  // ticket's pattern value is used directly as the selection index.
  f.m_horizontalChoice->Clear();
  for (const char* key : {"k_Client_Copies", "k_Client_FullMediaWidth", "k_Client_CustomWidth"})
    f.m_horizontalChoice->Append(TranslateKey(key));
  f.m_horizontalChoice->SetSelection(0);
  // Only a first filling, since the entries depend on the medium; the list is rebuilt when a
  // pattern is shown or chosen.
  FillVerticalPatternChoice();
  f.m_verticalChoice->SetSelection(0);
  // The index is the stored offset kind: 0 percentage, 1 drop size, 2 custom. ShowOffsetControls
  // relies on the same numbers.
  for (const char* key : {"k_Client_OffsetPercentage", "k_Client_DropSize", "Custom"})
    f.m_offsetKindChoice->Append(TranslateKey(key));
  f.m_offsetKindChoice->SetSelection(0);
  // The index, not the text, is stored: 0 stands for "1/1" and 3 for "1/4". New entries also need
  // the checks for 1 to 3 in UpdateOffsetValues and OnDropSizeChoice.
  for (const char* drop : {"1/1", "1/2", "1/3", "1/4"}) f.m_dropSizeChoice->Append(drop);
  f.m_dropSizeChoice->SetSelection(0);
  for (const char* key : {"k_Client_Flip", "kRotate"}) f.m_flipRotateChoice->Append(TranslateKey(key));
  f.m_flipRotateChoice->SetSelection(0);

  const struct {
    wxStaticBitmap* icon;
    const char* file;
  } icons[] = {{f.m_horizontalIcon, "ProductionBitmapsFunc_64.png"},
               {f.m_verticalIcon, "ProductionBitmapsFunc_63.png"},
               {f.m_gapTopIcon, "ProductionBitmapsFunc_29.png"},
               {f.m_gapLeftIcon, "ProductionBitmapsFunc_27.png"},
               {f.m_gapBottomIcon, "ProductionBitmapsFunc_26.png"},
               {f.m_gapRightIcon, "ProductionBitmapsFunc_28.png"},
               {f.m_offsetHorizontalIcon, "ProductionBitmapsFunc_20.png"},
               {f.m_offsetVerticalIcon, "ProductionBitmapsFunc_19.png"},
               {f.m_rowSpacingIcon, "ProductionBitmapsFunc_21.png"},
               {f.m_columnSpacingIcon, "ProductionBitmapsFunc_22.png"}};
  // The bitmaps give the icons their real size, so the Layout call has to follow the loop.
  for (const auto& entry : icons) entry.icon->SetBitmap(LoadProductionIcon(entry.file, wxBITMAP_TYPE_PNG));
  m_form->Layout();
}

// ---- ticket

void QorvikStepAndRepeatProperties::EffectiveTicket(int& type, int& id) const {
  // For job kind 2 the ticket is the first one of the id list instead of the panel's own id, and
  // an empty list yields -1. The type stays as the panel reports it in both cases.
  type = GetTicketType();
  id = GetTicketId();
  if (GetJobKind() != 2) return;
  std::vector<int> ids;
  GetTicketIdList(ids);
  id = ids.empty() ? -1 : ids.front();
}

// Points m_adapter at the effective ticket. Getters and setters used elsewhere in the panel work
// on the ticket chosen here.
void QorvikStepAndRepeatProperties::AttachAdapter() {
  int type = 0, id = 0;
  EffectiveTicket(type, id);
  m_adapter.SetTicket(type, id);
}

// Updates only the fold panel's check mark and enabled state from the ticket; the form's controls
// are left as they are.
void QorvikStepAndRepeatProperties::RefreshFoldPanelState() {
  AttachAdapter();
  NotifyFoldPanelChecked(m_adapter.GetIntValue(kActiveKey, 0) == 1);
  NotifyFoldPanelEnabled(true);
}

bool QorvikStepAndRepeatProperties::IsActiveInTicket() {
  int type = 0, id = 0;
  EffectiveTicket(type, id);
  // A local adapter answers the question, so m_adapter keeps its ticket and the query does not
  // disturb a refresh or an edit.
  ProductionAdapter adapter;
  adapter.SetTicket(type, id);
  return adapter.GetIntValue(kActiveKey, 0) == 1;
}

// Needed after rows were shown or hidden: sizers skip hidden items, so the positions have to be
// worked out again before the repaint.
void QorvikStepAndRepeatProperties::RelayoutPanel() {
  m_form->m_offsetGroupSizer->Layout();
  m_form->m_innerSizer->Layout();
  Refresh(true);
}

// Entry for a full refresh. The adapter is attached first, because the preset bar and
// UpdateControls both read from it.
void QorvikStepAndRepeatProperties::UpdateProperties() {
  AttachAdapter();
  if (CPreset_UI* const bar = m_form->m_presetUI) {
    bar->SelectPresetById(m_adapter.GetStepAndRepeatPresetID());
    bar->SetTicket(m_adapter.GetTicketType(), m_adapter.GetTicketId());
  }
  // Enabling the whole tree must come before UpdateControls, which then disables what the method
  // or the inactive state rules out. In the reverse order those controls would become usable
  // again.
  if (!IsEnabled()) EnablePanelTree(this, this, true);
  UpdateControls();
}

void QorvikStepAndRepeatProperties::UpdateControls() {
  CQorvikStepAndRepeatTab_7_0& f = *m_form;
  // Setting the fields below can raise the same events as typing. With the flag down, the guarded
  // handlers ignore them and the ticket is not overwritten while it is being read.
  m_ready = false;
  UpdateSpacingAndOffset();
  const bool on = m_adapter.GetIntValue(kActiveKey, 0) > 0;
  NotifyFoldPanelChecked(on);
  if (f.m_presetUI) f.m_presetUI->SelectPresetById(m_adapter.GetStepAndRepeatPresetID());
  // Sets the broad enabled state; the later steps narrow it by method and pattern, so they have to
  // stay behind it.
  DisableEnableSRControls(on);
  UpdateGapControls(on);
  // The ticket counts the additional copies and the field the total: a stored 4 is shown as 5, and
  // OnTotalCopiesChanged subtracts the 1 again.
  f.m_totalCopies->SetValue(m_adapter.GetStepAndRepeatTotalNumberOfCopies(false) + 1);
  f.m_fillLastRow->SetValue(m_adapter.GetStepAndRepeatFillLastRow(false));
  // Stored method: 0 fills the media, 1 uses the pattern, 2 a total number of copies. With another
  // value the radio selection stays as it was.
  const int method = m_adapter.GetStepAndRepeatMethod(false);
  if (method == 2) f.m_copiesRadio->SetValue(true);
  if (method == 0) f.m_fillMediaRadio->SetValue(true);
  if (method == 1) f.m_patternRadio->SetValue(true);
  UpdateStepAndRepeatPatternControls();
  // Comes after the pattern lists were set, because EnablePatternControls decides from their
  // selected texts whether the value fields may be edited.
  EnablePatternControls(f.m_patternRadio->GetValue() && on);
  // The copies controls need both the active flag and their own method; either one missing
  // disables them.
  const bool copies = f.m_copiesRadio->GetValue() && on;
  f.m_totalCopies->Enable(copies);
  f.m_fillLastRow->Enable(copies);
  m_ready = true;
}

void QorvikStepAndRepeatProperties::UpdateSpacingAndOffset() {
  CQorvikStepAndRepeatTab_7_0& f = *m_form;
  f.m_rowSpacing->SetValue(Shown(m_adapter.GetStepAndRepeatSpacingRows(false)));
  f.m_columnSpacing->SetValue(Shown(m_adapter.GetStepAndRepeatSpacingColumns(false)));
  // Both direction buttons are cleared first, then one is set. Type 1 means vertical, and any
  // other stored value falls to horizontal.
  f.m_offsetHorizontalRadio->SetValue(false);
  f.m_offsetVerticalRadio->SetValue(false);
  if (m_adapter.GetStepAndRepeatOffsetType(false) == 1)
    f.m_offsetVerticalRadio->SetValue(true);
  else
    f.m_offsetHorizontalRadio->SetValue(true);
  f.m_flipRotateChoice->SetSelection(m_adapter.GetStepAndRepeatFlipRotateOption(false));
  f.m_mirrorRows->SetValue(m_adapter.GetStepAndRepeatMirrorRows(false) == 1);
  f.m_mirrorColumns->SetValue(m_adapter.GetStepAndRepeatMirrorColumns(false) == 1);
  // The kind selects the list entry and decides which of the three value rows is visible; the
  // values of all three are loaded in any case.
  const int kind = m_adapter.GetStepAndRepeatOffsetDropOption(false);
  f.m_offsetKindChoice->SetSelection(kind);
  UpdateOffsetValues();
  ShowOffsetControls(kind);
}

void QorvikStepAndRepeatProperties::UpdateOffsetValues() {
  CQorvikStepAndRepeatTab_7_0& f = *m_form;
  // The percentage is shown as stored, while the custom drop below is a length and is converted to
  // the current unit.
  f.m_offsetPercent->SetValue(m_adapter.GetStepAndRepeatOffsetValue(false));
  const int drop = m_adapter.GetStepAndRepeatOffsetDropIndex(false);
  // Indexes 1 to 3 are taken over; 0 and anything outside the list select the first entry, so a
  // stored 7 shows "1/1".
  f.m_dropSizeChoice->SetSelection(drop >= 1 && drop <= 3 ? drop : 0);
  f.m_customDrop->SetValue(Shown(m_adapter.GetStepAndRepeatOffsetDropCustomValue(false)));
}

void QorvikStepAndRepeatProperties::ShowOffsetControls(int kind) {
  // Exactly one row is visible for kinds 0 to 2. Another value, such as the -1 of an empty
  // selection, hides all three. The relayout is requested afterwards, since the sizers do not
  // close the gap by themselves.
  m_form->m_offsetPercentRow->ShowItems(kind == 0);
  m_form->m_dropSizeRow->ShowItems(kind == 1);
  m_form->m_customDropRow->ShowItems(kind == 2);
  PostRelayout();
}

void QorvikStepAndRepeatProperties::UpdateGapControls(bool enable) {
  CQorvikStepAndRepeatTab_7_0& f = *m_form;
  const struct {
    wxSpinCtrlDbl* field;
    double gap;
  } gaps[] = {{f.m_gapTop, m_adapter.GetStepAndRepeatGapTop()},
              {f.m_gapLeft, m_adapter.GetStepAndRepeatGapLeft()},
              {f.m_gapBottom, m_adapter.GetStepAndRepeatGapBottom()},
              {f.m_gapRight, m_adapter.GetStepAndRepeatGapRight()}};
  for (const auto& entry : gaps) {
    entry.field->Enable(enable);
    // A gap of zero or below is shown as 0 without conversion, so a negative stored value never
    // appears in the field.
    entry.field->SetValue(entry.gap <= 0 ? 0.0 : Shown(entry.gap));
  }
  for (wxStaticText* unit : {f.m_gapTopLeftUnit, f.m_gapBottomRightUnit}) {
    unit->Enable(enable);
    unit->SetLabel(UnitName());
  }
}

// ---- enabling

void QorvikStepAndRepeatProperties::DisableEnableSRControls(bool enable) {
  QTRACE_SCOPE();
  CQorvikStepAndRepeatTab_7_0& f = *m_form;
  // The complete set is switched together, including controls that belong to only one method. The
  // pattern fields and the spacing unit follow in separate calls.
  wxWindow* const controls[] = {f.m_flipRotateChoice, f.m_mirrorRows, f.m_mirrorColumns, f.m_presetUI,
                                f.m_rowSpacing, f.m_columnSpacing, f.m_offsetVerticalRadio,
                                f.m_offsetHorizontalRadio, f.m_offsetPercent, f.m_fillMediaRadio,
                                f.m_copiesRadio, f.m_patternRadio, f.m_totalCopies, f.m_fillLastRow,
                                f.m_spacingText, f.m_flipRotateText, f.m_customDrop, f.m_dropSizeChoice,
                                f.m_offsetHorizontalText, f.m_offsetVerticalText, f.m_offsetKindChoice,
                                f.m_customDropUnit, f.m_offsetText, f.m_gapTop, f.m_gapLeft, f.m_gapBottom,
                                f.m_gapRight, f.m_gapTopLeftUnit, f.m_gapBottomRightUnit};
  // The test is for the preset bar, which the form may lack.
  for (wxWindow* control : controls)
    if (control) control->Enable(enable);
  EnablePatternControls(enable);
  f.m_spacingUnit->Enable(enable);
  // When enabling, the stored method then takes back the controls that do not belong to it. When
  // disabling there is nothing to narrow, and running this step would switch some controls on
  // again.
  if (enable) EnableStepAndRepeatMethodControls(m_adapter.GetStepAndRepeatMethod(false));
}

// Takes the method as an argument instead of reading the ticket, because OnMethodRadio calls it
// before the new method is stored.
void QorvikStepAndRepeatProperties::EnableStepAndRepeatMethodControls(int method) {
  QTRACE_SCOPE();
  CQorvikStepAndRepeatTab_7_0& f = *m_form;
  EnablePatternControls(method == 1);
  wxWindow* const offset[] = {f.m_offsetText, f.m_offsetVerticalRadio, f.m_offsetHorizontalRadio,
                              f.m_offsetHorizontalText, f.m_offsetVerticalText, f.m_offsetKindChoice,
                              f.m_offsetPercent, f.m_customDrop, f.m_customDropUnit, f.m_dropSizeChoice};
  // The step offset works only together with the pattern method, so its controls follow method 1;
  // the copies field and the last-row box follow method 2.
  for (wxWindow* control : offset) control->Enable(method == 1);
  f.m_totalCopies->Enable(method == 2);
  f.m_fillLastRow->Enable(method == 2);
}

void QorvikStepAndRepeatProperties::EnablePatternControls(bool enable) {
  CQorvikStepAndRepeatTab_7_0& f = *m_form;
  f.m_horizontalChoice->Enable(enable);
  f.m_verticalChoice->Enable(enable);
  // Also renews the cached list texts, on which the range, label and value code bases its
  // decisions. After a change to a list selection, the cache must be brought up to date before
  // those methods run.
  m_horizontalText = f.m_horizontalChoice->GetStringSelection();
  m_verticalText = f.m_verticalChoice->GetStringSelection();
  // With full width or full height the value is given by the medium, so the field stays disabled
  // even when the pattern is active.
  f.m_horizontalValue->Enable(enable && !IsFullWidth(m_horizontalText));
  f.m_verticalValue->Enable(enable && !IsFullHeight(m_verticalText));
  f.m_horizontalUnit->Enable(enable);
  f.m_verticalUnit->Enable(enable);
}

// ---- pattern

bool QorvikStepAndRepeatProperties::IsCopies(const wxString& text) { return text == TranslateKey("k_Client_Copies"); }
// The kinds are recognised by their translated text and not by index, because the vertical list is
// shorter for roll media: there custom height is entry 1 instead of 2. The lists must be filled
// with the same translation keys, and the texts within one list have to differ.
bool QorvikStepAndRepeatProperties::IsFullWidth(const wxString& text) {
  return text == TranslateKey("k_Client_FullMediaWidth");
}
bool QorvikStepAndRepeatProperties::IsCustomWidth(const wxString& text) {
  return text == TranslateKey("k_Client_CustomWidth");
}
bool QorvikStepAndRepeatProperties::IsFullHeight(const wxString& text) {
  return text == TranslateKey("k_Client_FullMediaHeight");
}
bool QorvikStepAndRepeatProperties::IsCustomHeight(const wxString& text) {
  return text == TranslateKey("k_Client_CustomHeight");
}

void QorvikStepAndRepeatProperties::UpdateStepAndRepeatPatternControls() {
  CQorvikStepAndRepeatTab_7_0& f = *m_form;
  // Method 1 shows the stored pattern. The other methods show a neutral one copy by one copy;
  // UpdateControls calls this with m_ready down, so the reset reaches the form and not the ticket.
  if (m_adapter.GetStepAndRepeatMethod(false) == 1) {
    QLOG(6, "QorvikStepAndRepeatProperties::UpdateStepAndRepeatPatternControls(): Updating Step and Repeat");
    // The horizontal controls work with the ticket's rows values and the vertical ones with its
    // columns values. This crossing runs through the handlers too, so reading and writing have to
    // keep it together.
    f.m_horizontalChoice->SetSelection(m_adapter.GetStepAndRepeatPatternRows(false));
    FillVerticalPatternChoice();
    SelectVerticalPattern(m_adapter.GetStepAndRepeatPatternColumns(false));
    // The order from here on matters: the texts decide labels and ranges, and the ranges have to
    // stand before the values, which are clamped into them.
    m_horizontalText = f.m_horizontalChoice->GetStringSelection();
    m_verticalText = f.m_verticalChoice->GetStringSelection();
    UpdatePatternUnitLabels();
    UpdateHorizontalRange();
    UpdateVerticalRange();
    UpdatePatternValues();
    return;
  }
  QLOG(6, "QorvikStepAndRepeatProperties::UpdateStepAndRepeatPatternControls(): Reset values to default");
  f.m_horizontalChoice->SetSelection(0);
  f.m_verticalChoice->SetSelection(0);
  m_horizontalText = f.m_horizontalChoice->GetStringSelection();
  m_verticalText = f.m_verticalChoice->GetStringSelection();
  // Now that the texts say copies, the range begins at 1 and accepts the value set below.
  UpdateHorizontalRange();
  UpdateVerticalRange();
  f.m_horizontalValue->SetValue(1);
  f.m_verticalValue->SetValue(1);
}

void QorvikStepAndRepeatProperties::FillVerticalPatternChoice() {
  // Roll media have no full height to offer, so the list has two entries there and three
  // otherwise. SelectVerticalPattern uses that count.
  const bool roll = m_adapter.IsRollPaperSelected(m_adapter.GetMediaSource(), true);
  wxChoice* const choice = m_form->m_verticalChoice;
  // Clearing also drops the selection, so a caller has to select an entry again afterwards.
  choice->Clear();
  choice->Append(TranslateKey("k_Client_Copies"));
  if (!roll) choice->Append(TranslateKey("k_Client_FullMediaHeight"));
  choice->Append(TranslateKey("k_Client_CustomHeight"));
}

// Selects by text because the position of custom height depends on the medium. A kind outside 0 to
// 2 leaves the selection alone.
void QorvikStepAndRepeatProperties::SelectVerticalPattern(int kind) {
  wxChoice* const choice = m_form->m_verticalChoice;
  switch (kind) {
    case 0:
      SelectChoiceByString(choice, TranslateKey("k_Client_Copies"));
      break;
    case 1:
      // Full height exists only in the list of three. On roll media a stored 1 falls back to
      // copies, and the value field is enabled because a count can be typed.
      if (choice->GetCount() == 3) {
        SelectChoiceByString(choice, TranslateKey("k_Client_FullMediaHeight"));
      } else {
        SelectChoiceByString(choice, TranslateKey("k_Client_Copies"));
        m_form->m_verticalValue->Enable(true);
      }
      break;
    case 2:
      SelectChoiceByString(choice, TranslateKey("k_Client_CustomHeight"));
      break;
    default:
      break;
  }
}

void QorvikStepAndRepeatProperties::UpdatePatternUnitLabels() {
  const struct {
    const wxString& text;
    CTransparentStaticText* unit;
    wxSpinCtrlDbl* field;
  } directions[] = {{m_horizontalText, m_form->m_horizontalUnit, m_form->m_horizontalValue},
                    {m_verticalText, m_form->m_verticalUnit, m_form->m_verticalValue}};
  for (const auto& d : directions) {
    // A copy count has no length unit, so its label is hidden and the field takes the number
    // format of UNIT_M. Other kinds show the current unit and its format.
    if (IsCopies(d.text)) {
      d.unit->Hide();
      SetSpinCtrlFormatForUnit(d.field, UNIT_M);
    } else {
      d.unit->SetLabel(UnitName());
      d.unit->Show();
      FormatForCurrentUnit(d.field);
    }
  }
  // Hiding or renaming a unit label changes the widths in the row, so the form is laid out again.
  m_form->Layout();
}

void QorvikStepAndRepeatProperties::UpdateHorizontalRange() {
  wxSpinCtrlDbl* const field = m_form->m_horizontalValue;
  // The custom width is limited by the nesting sheet when a sheet mode is set, otherwise by the
  // printable paper. Both are in millimetres.
  const double maximum =
      m_adapter.GetNestingSheetMode() >= 1 ? m_adapter.GetNestingSheetWidth() : m_adapter.GetPrintablePaperWidth();
  if (IsCopies(m_horizontalText)) {
    // Counts run from 1 to 32767 in whole steps, while the lengths below move by 0.1 of the
    // current unit.
    field->SetRange(1, kMaxCount);
    field->SetIncrement(1);
  } else if (IsFullWidth(m_horizontalText)) {
    const double width = Shown(GetFullMediaWidth());
    // Equal limits pin the field to the media width, so no other number can be held.
    field->SetRange(width, width);
    field->SetIncrement(0.1);
  } else if (IsCustomWidth(m_horizontalText)) {
    // With a 1000 mm maximum and inches shown, the range is 0 to about 39.37. If the cached text
    // matches none of the kinds, the previous range stays.
    field->SetRange(Shown(0), Shown(maximum));
    field->SetIncrement(0.1);
  }
}

void QorvikStepAndRepeatProperties::UpdateVerticalRange() {
  wxSpinCtrlDbl* const field = m_form->m_verticalValue;
  // The vertical counterpart takes the height of the nesting sheet or of the printable paper; the
  // three cases are the same as for the width.
  const double maximum = m_adapter.GetNestingSheetMode() >= 1 ? m_adapter.GetNestingSheetHeight()
                                                              : m_adapter.GetPrintablePaperHeight();
  if (IsCopies(m_verticalText)) {
    field->SetRange(1, kMaxCount);
    field->SetIncrement(1);
  } else if (IsFullHeight(m_verticalText)) {
    const double height = Shown(GetFullMediaHeight());
    field->SetRange(height, height);
    field->SetIncrement(0.1);
  } else if (IsCustomHeight(m_verticalText)) {
    field->SetRange(Shown(0), Shown(maximum));
    field->SetIncrement(0.1);
  }
}

void QorvikStepAndRepeatProperties::UpdatePatternValues() {
  CQorvikStepAndRepeatTab_7_0& f = *m_form;
  // Expects the ranges to be set for the same kinds already, since SetClamped cuts the values to
  // them. Counts are shown as stored, lengths are converted.
  if (IsCopies(m_horizontalText)) {
    SetClamped(f.m_horizontalValue, m_adapter.GetStepAndRepeatRowsCount(false));
  } else if (IsFullWidth(m_horizontalText)) {
    // The field only displays the media size here, so it is locked; the ticket holds no value for
    // it.
    f.m_horizontalValue->Enable(false);
    SetClamped(f.m_horizontalValue, Shown(GetFullMediaWidth()));
  } else if (IsCustomWidth(m_horizontalText)) {
    SetClamped(f.m_horizontalValue, Shown(m_adapter.GetStepAndRepeatRowsCustom(false)));
  }
  if (IsCopies(m_verticalText)) {
    SetClamped(f.m_verticalValue, m_adapter.GetStepAndRepeatColumnsCount(false));
  } else if (IsFullHeight(m_verticalText)) {
    f.m_verticalValue->Enable(false);
    SetClamped(f.m_verticalValue, Shown(GetFullMediaHeight()));
  } else if (IsCustomHeight(m_verticalText)) {
    SetClamped(f.m_verticalValue, Shown(m_adapter.GetStepAndRepeatColumnsCustom(false)));
  }
}

double QorvikStepAndRepeatProperties::GetFullMediaWidth() { return FullMediaSize(false); }
double QorvikStepAndRepeatProperties::GetFullMediaHeight() { return FullMediaSize(true); }

// The medium's size over its shrinkage factor; a correction of 0 or less counts as none.
double QorvikStepAndRepeatProperties::FullMediaSize(bool height) {
  // The media preset comes from the ticket's workflow preset and selects both the media size and
  // its shrinkage correction.
  const int mediaPreset = CWorkflowPresetAdapter(GetTicketId()).GetMediaPresetID();
  CMediaSettingsAdapter media(mediaPreset);
  QorvikMediaCorrectionAdapter correction(mediaPreset);
  const double size = height ? media.GetHeight() : media.GetWidth();
  // The Y correction belongs to the height and the X correction to the width.
  double percent = height ? correction.GetShrinkageCorrectionY() : correction.GetShrinkageCorrectionX();
  if (percent <= 0) percent = 100;
  return PercentOf(size, percent);
}

// ---- switching

void QorvikStepAndRepeatProperties::SetActive(bool on) {
  ProductionAdapter adapter;
  adapter.SetTicket(GetTicketType(), GetTicketId());
  // Both states are read before anything changes, because they decide whether to ask the user and
  // later what has to be switched off.
  const bool tiling = adapter.GetIntValue(kTilingKey, 0) == 1;
  const bool nesting = adapter.IsAutomaticNesting();
  // Step and repeat cannot run beside tiling or nesting, so the user is asked only when it is
  // being switched on and one of them is active.
  if (on && (tiling || nesting)) {
    CInfoPopup popup(this, wxID_ANY, ToUpperLocaleAware(TranslateKey("kWarning")), wxEmptyString,
                     TranslateKey("Enabling Step and Repeat would disable Tiling and Nesting"),
                     TranslateKey("Cancel"), TranslateKey("kOk"), wxDefaultPosition, wxDefaultSize, 0x20001800,
                     "CInfoPopup");
    if (popup.ShowModal() != kPopupOk) {
      // The user declined: the check mark is taken back and the ticket stays unchanged.
      NotifyFoldPanelChecked(false);
      return;
    }
  }
  EnableStepAndRepeat(on);
  if (!on) return;
  // Tiling and nesting are cleared only if they were on. The broadcast about nesting turning 0
  // does not undo the activation, because OnTicketKeyChanged reacts to non-zero values of that
  // key. Switching step and repeat off leaves both as they are.
  if (tiling) adapter.SetTilingActive(0);
  if (nesting) adapter.SetAutomaticNesting(0);
}

// Switches the controls and the ticket's flag together; SetActive and the nesting broadcast both
// come through here.
void QorvikStepAndRepeatProperties::EnableStepAndRepeat(bool on) {
  DisableEnableSRControls(on);
  m_adapter.SetStepRepeatActive(on ? 1 : 0);
}

// ---- control handlers

void QorvikStepAndRepeatProperties::OnRowSpacingChanged(wxCommandEvent&) {
  // Converts the typed value to millimetres before storing it: 0.5 inch is stored as 12.7. The
  // other length handlers do the same.
  if (m_ready) m_adapter.SetStepAndRepeatSpacingRows(Mm(m_form->m_rowSpacing->GetValue()), false);
}

void QorvikStepAndRepeatProperties::OnColumnSpacingChanged(wxCommandEvent&) {
  if (m_ready) m_adapter.SetStepAndRepeatSpacingColumns(Mm(m_form->m_columnSpacing->GetValue()), false);
}

void QorvikStepAndRepeatProperties::OnFlipRotateChoice(wxCommandEvent&) {
  if (!m_ready) return;
  // An empty selection reports -1, which is stored as 0, the first entry.
  m_adapter.SetStepAndRepeatFlipRotateOption(std::max(0, m_form->m_flipRotateChoice->GetSelection()), false);
}

void QorvikStepAndRepeatProperties::OnMirrorChecked(wxCommandEvent& event) {
  if (!m_ready) return;
  // One handler serves both boxes; the id tells the row box, 1044, from the column box.
  if (event.GetId() == 1044)
    m_adapter.SetStepAndRepeatMirrorRows(m_form->m_mirrorRows->GetValue() ? 1 : 0, false);
  else
    m_adapter.SetStepAndRepeatMirrorColumns(m_form->m_mirrorColumns->GetValue() ? 1 : 0, false);
}

void QorvikStepAndRepeatProperties::OnFillLastRowChecked(wxCommandEvent&) {
  if (m_ready) m_adapter.SetStepAndRepeatFillLastRow(m_form->m_fillLastRow->GetValue(), false);
}

void QorvikStepAndRepeatProperties::OnOffsetDirectionRadio(wxCommandEvent& event) {
  // Vertical, id 1038, is stored as 1 and horizontal as 0, matching what UpdateSpacingAndOffset
  // reads.
  if (m_ready) m_adapter.SetStepAndRepeatOffsetType(event.GetId() == 1038 ? 1 : 0, false);
}

void QorvikStepAndRepeatProperties::OnOffsetPercentChanged(wxCommandEvent&) {
  if (m_ready) m_adapter.SetStepAndRepeatOffsetValue(m_form->m_offsetPercent->GetValue(), false);
}

void QorvikStepAndRepeatProperties::OnMethodRadio(wxCommandEvent& event) {
  if (!m_ready) return;
  CQorvikStepAndRepeatTab_7_0& f = *m_form;
  // The default 0 already covers the fill-media button, which has no values of its own to store.
  int method = 0;
  if (event.GetId() == 1003) {
    // Stores the number in the field along with the method, again as the total minus 1.
    m_adapter.SetStepAndRepeatTotalNumberOfCopies(static_cast<int>(f.m_totalCopies->GetValue() - 1), false);
    method = 2;
  } else if (event.GetId() == 1007) {
    // Choosing the pattern rebuilds the vertical list, since the medium may have changed since it
    // was last filled.
    FillVerticalPatternChoice();
    UpdateHorizontalRange();
    UpdateVerticalRange();
    int kind = m_adapter.GetStepAndRepeatPatternRows(false);
    f.m_horizontalChoice->SetSelection(kind);
    m_horizontalText = f.m_horizontalChoice->GetStringSelection();
    // A count goes to the ticket as typed, a custom width in millimetres. Full width, kind 1, has
    // no number to store.
    if (kind == 0) m_adapter.SetStepAndRepeatRowsCount(f.m_horizontalValue->GetValue(), false);
    if (kind == 2) m_adapter.SetStepAndRepeatRowsCustom(Mm(f.m_horizontalValue->GetValue()), false);
    m_adapter.SetStepAndRepeatPatternRows(kind, false);
    kind = m_adapter.GetStepAndRepeatPatternColumns(false);
    SelectVerticalPattern(kind);
    m_verticalText = f.m_verticalChoice->GetStringSelection();
    switch (kind) {
      case 0:
        m_adapter.SetStepAndRepeatColumnsCount(f.m_verticalValue->GetValue(), false);
        m_adapter.SetStepAndRepeatPatternColumns(0, false);
        break;
      case 1:
        m_adapter.SetStepAndRepeatPatternColumns(1, false);
        break;
      case 2:
        m_adapter.SetStepAndRepeatColumnsCustom(Mm(f.m_verticalValue->GetValue()), false);
        m_adapter.SetStepAndRepeatPatternColumns(2, false);
        break;
      default:
        // A stored kind outside 0 to 2 is replaced by 0, the copies kind.
        m_adapter.SetStepAndRepeatPatternColumns(0, false);
        break;
    }
    method = 1;
  }
  UpdatePatternUnitLabels();
  // Uses the local method because the ticket receives it only in the next statement.
  EnableStepAndRepeatMethodControls(method);
  m_adapter.SetStepAndRepeatMethod(method, false);
}

void QorvikStepAndRepeatProperties::OnHorizontalPatternChoice(wxCommandEvent&) {
  if (!m_ready) return;
  CQorvikStepAndRepeatTab_7_0& f = *m_form;
  // The new range and value can raise text events. OnHorizontalValueChanged must not treat them as
  // typing, so the flag stays down until the kind is stored.
  m_ready = false;
  m_horizontalText = f.m_horizontalChoice->GetStringSelection();
  UpdatePatternUnitLabels();
  UpdateHorizontalRange();
  int kind = 0;
  if (IsCopies(m_horizontalText)) {
    f.m_horizontalValue->Enable(true);
    // Brings back the count last stored, so switching between the kinds does not lose it.
    SetClamped(f.m_horizontalValue, m_adapter.GetStepAndRepeatRowsCount(false));
  } else if (IsFullWidth(m_horizontalText)) {
    f.m_horizontalValue->Enable(false);
    SetClamped(f.m_horizontalValue, Shown(GetFullMediaWidth()));
    kind = 1;
  } else if (IsCustomWidth(m_horizontalText)) {
    f.m_horizontalValue->Enable(true);
    // If the stored width no longer fits the range, the ticket follows the field: 2000 mm stored
    // with a maximum of 1500 mm shows 1500 and is stored as 1500. The text handler is muted here,
    // so the write has to be explicit. The comparison is exact, so a rounding difference from the
    // unit conversion also leads to a write.
    const double stored = m_adapter.GetStepAndRepeatRowsCustom(false);
    SetClamped(f.m_horizontalValue, Shown(stored));
    const double held = Mm(f.m_horizontalValue->GetValue());
    if (held != stored) m_adapter.SetStepAndRepeatRowsCustom(held, false);
    kind = 2;
  }
  m_adapter.SetStepAndRepeatPatternRows(kind, false);
  m_ready = true;
}

void QorvikStepAndRepeatProperties::OnVerticalPatternChoice(wxCommandEvent&) {
  if (!m_ready) return;
  CQorvikStepAndRepeatTab_7_0& f = *m_form;
  // Works like the horizontal handler, with the ticket's columns values. The kind is found by
  // text, so custom height is stored as 2 even on roll media, where it is entry 1 of the list.
  m_ready = false;
  m_verticalText = f.m_verticalChoice->GetStringSelection();
  UpdatePatternUnitLabels();
  UpdateVerticalRange();
  int kind = 0;
  if (IsCopies(m_verticalText)) {
    f.m_verticalValue->Enable(true);
    SetClamped(f.m_verticalValue, m_adapter.GetStepAndRepeatColumnsCount(false));
  } else if (IsFullHeight(m_verticalText)) {
    f.m_verticalValue->Enable(false);
    SetClamped(f.m_verticalValue, Shown(GetFullMediaHeight()));
    kind = 1;
  } else if (IsCustomHeight(m_verticalText)) {
    f.m_verticalValue->Enable(true);
    // A custom height outside the range is cut and written back, as for the width.
    const double stored = m_adapter.GetStepAndRepeatColumnsCustom(false);
    SetClamped(f.m_verticalValue, Shown(stored));
    const double held = Mm(f.m_verticalValue->GetValue());
    if (held != stored) m_adapter.SetStepAndRepeatColumnsCustom(held, false);
    kind = 2;
  }
  m_adapter.SetStepAndRepeatPatternColumns(kind, false);
  m_ready = true;
}

void QorvikStepAndRepeatProperties::OnTotalCopiesChanged(wxCommandEvent&) {
  if (!m_ready) return;
  // A total of 5 is stored as 4. The cast drops any fraction.
  m_adapter.SetStepAndRepeatTotalNumberOfCopies(static_cast<int>(m_form->m_totalCopies->GetValue() - 1), false);
  m_adapter.SetJobNotRipped();
}

void QorvikStepAndRepeatProperties::OnHorizontalValueChanged(wxCommandEvent&) {
  if (!m_ready) return;
  const double value = m_form->m_horizontalValue->GetValue();
  // The cached text decides where the number goes: a count is stored as it is, a custom width in
  // millimetres. The full width comes from the medium and is not stored.
  if (IsCopies(m_horizontalText))
    m_adapter.SetStepAndRepeatRowsCount(value, false);
  else if (IsCustomWidth(m_horizontalText))
    m_adapter.SetStepAndRepeatRowsCustom(Mm(value), false);
  m_adapter.SetJobNotRipped();
}

void QorvikStepAndRepeatProperties::OnVerticalValueChanged(wxCommandEvent&) {
  if (!m_ready) return;
  const double value = m_form->m_verticalValue->GetValue();
  // Same split for the vertical direction: counts to the columns count, lengths to the custom
  // height.
  if (IsCopies(m_verticalText))
    m_adapter.SetStepAndRepeatColumnsCount(value, false);
  else if (IsCustomHeight(m_verticalText))
    m_adapter.SetStepAndRepeatColumnsCustom(Mm(value), false);
  m_adapter.SetJobNotRipped();
}

void QorvikStepAndRepeatProperties::WriteGap(wxSpinCtrlDbl* field, bool (ProductionAdapter::*setter)(double)) {
  // The setter is a member pointer, so the four gap handlers share the conversion and both checks.
  // A disabled field is ignored, which keeps changes made to an inactive form out of the ticket.
  if (m_ready && field->IsEnabled()) (m_adapter.*setter)(Mm(field->GetValue()));
}

void QorvikStepAndRepeatProperties::OnGapTopChanged(wxCommandEvent&) {
  WriteGap(m_form->m_gapTop, &ProductionAdapter::SetStepAndRepeatGapTop);
}
void QorvikStepAndRepeatProperties::OnGapLeftChanged(wxCommandEvent&) {
  WriteGap(m_form->m_gapLeft, &ProductionAdapter::SetStepAndRepeatGapLeft);
}
void QorvikStepAndRepeatProperties::OnGapBottomChanged(wxCommandEvent&) {
  WriteGap(m_form->m_gapBottom, &ProductionAdapter::SetStepAndRepeatGapBottom);
}
void QorvikStepAndRepeatProperties::OnGapRightChanged(wxCommandEvent&) {
  WriteGap(m_form->m_gapRight, &ProductionAdapter::SetStepAndRepeatGapRight);
}

void QorvikStepAndRepeatProperties::OnCustomDropChanged(wxCommandEvent&) {
  if (m_ready) m_adapter.SetStepAndRepeatOffsetDropCustomValue(Mm(m_form->m_customDrop->GetValue()), false);
}

void QorvikStepAndRepeatProperties::OnOffsetKindChoice(wxCommandEvent&) {
  // Reloading the values below may raise text events, and the lowered flag keeps them from being
  // stored.
  m_ready = false;
  const int kind = m_form->m_offsetKindChoice->GetSelection();
  // Without a valid selection nothing is stored, and ShowOffsetControls then hides all three value
  // rows.
  if (kind >= 0 && kind <= 2) m_adapter.SetStepAndRepeatOffsetDropOption(kind, false);
  UpdateOffsetValues();
  ShowOffsetControls(kind);
  m_ready = true;
}

void QorvikStepAndRepeatProperties::OnDropSizeChoice(wxCommandEvent&) {
  const int drop = m_form->m_dropSizeChoice->GetSelection();
  // Stores the list index; no selection counts as 0, the entry "1/1".
  m_adapter.SetStepAndRepeatOffsetDropIndex(drop >= 1 && drop <= 3 ? drop : 0, false);
}

// ---- apply

// Commits the ticket, its parent job's re-arrange request and the rest of the inspector's
// changes, then has the server build the copies. The job's own step-and-repeat state decides
// whether the re-arrange comes first. A commit the server refused is told and builds nothing:
// the copies would follow values the user did not choose.
void QorvikStepAndRepeatProperties::OnApply(wxCommandEvent&) {
  if (!m_ready) return;
  if (m_adapter.GetIntValue(kActiveKey, 0) > 0) {
    int type = 0, id = 0;
    EffectiveTicket(type, id);
    TICKET_UPDATE_LIST::Tickets tickets = GetInspectorTickets();
    // The effective ticket joins the inspector's own tickets, so one commit covers them all. A
    // parent id of -1 means there is no parent job to add.
    tickets.emplace_back(type, id);
    if (const int parent = m_adapter.GetParentID(); parent != -1) tickets.emplace_back(TT_JOB, parent);
    // Read before the commit, because it selects the order of the two server requests further
    // down.
    const bool repeated = m_adapter.IsStepRepeatActive() != 0;
    m_adapter.RequestNestingReArrange();
    TakeServerFailure();  // the reason told is this commit's
    if (m_adapter.AcceptChanges(tickets) != 0) {
      QLOG(1, "QorvikStepAndRepeatProperties::OnApply(): the changes were not committed, nothing sent");
      ShowServerFailure(this, "kWarning", true);
      Refresh(true);
      return;
    }
    // A job that already was step-and-repeated is re-arranged before the command; a job repeated
    // for the first time gets the command first.
    if (repeated) {
      m_adapter.RequestNestingReArrange();
      m_adapter.SendStepAndRepeatCommand(kCommand);
    } else {
      m_adapter.SendStepAndRepeatCommand(kCommand);
      m_adapter.RequestNestingReArrange();
    }
    // A second commit follows the requests made after the first one. If it fails, the user is
    // told, but the command has already been sent.
    if (m_adapter.AcceptChanges(tickets) != 0) ShowServerFailure(this, "kWarning", true);
  }
  Refresh(true);
}

// ---- broadcasts

void QorvikStepAndRepeatProperties::OnTicketKeyChanged(wxCommandEvent& event) {
  // Only events that really are UpdateViewEvent carry a key and a ticket; others are ignored.
  const auto* const update = dynamic_cast<const UpdateViewEvent*>(&event);
  if (!update) return;
  int type = 0, id = 0;
  EffectiveTicket(type, id);
  // Broadcasts cover other tickets as well, so only those for the ticket on display go further.
  if (update->GetTicketId() != id) return;
  const wxString& key = update->GetKey();
  if (key == "Edit/StepAndRepeat/PresetID" && update->GetTicketType() == type) UpdateControls();
  m_adapter.SetTicket(type, id);
  if (key == "Workflow/AutomaticNesting") {
    // Nesting and step and repeat exclude each other: when nesting is switched on elsewhere, step
    // and repeat is switched off here, in the fold panel and in the ticket. A value of 0 changes
    // nothing.
    if (update->GetIntValue() != 0) {
      NotifyFoldPanelChecked(false);
      EnableStepAndRepeat(false);
    }
  } else if (key == kActiveKey) {
    // Follows the flag with the check mark alone; the controls are not touched by this branch.
    NotifyFoldPanelChecked(update->GetIntValue() == 1);
  } else if (key == "Edit/StepAndRepeat/Fill/RowsCount" || key == "Edit/StepAndRepeat/Fill/ColumnsCount") {
    UpdateSpacingAndOffset();
  }
}

void QorvikStepAndRepeatProperties::OnUnitChanged(wxCommandEvent&) {
  CQorvikStepAndRepeatTab_7_0& f = *m_form;
  // Ranges and numbers change with the unit while the stored lengths stay the same, so the
  // handlers must not write the converted numbers back.
  m_ready = false;
  for (wxSpinCtrlDbl* field : {f.m_columnSpacing, f.m_rowSpacing}) {
    FormatForCurrentUnit(field);
    // The limits are passed in millimetres here, unlike the SetRange calls in Init, which take
    // converted values.
    SetupSpinCtrlForCurrentUnit(field, 0, kMaxSpacingMm, false);
  }
  for (wxSpinCtrlDbl* field : {f.m_gapTop, f.m_gapLeft, f.m_gapBottom, f.m_gapRight}) FormatForCurrentUnit(field);
  for (wxStaticText* unit : {f.m_spacingUnit, f.m_gapTopLeftUnit, f.m_gapBottomRightUnit}) unit->SetLabel(UnitName());
  for (wxSpinCtrlDbl* field : {f.m_gapTop, f.m_gapLeft, f.m_gapBottom, f.m_gapRight})
    SetupSpinCtrlForCurrentUnit(field, 0, kMaxGapMm, false);
  SetupSpinCtrlForCurrentUnit(f.m_customDrop, 0, kMaxDropMm, false);
  f.m_customDropUnit->SetLabel(UnitName());
  // The pattern fields are handled separately, because whether they hold a length at all depends
  // on the chosen kind.
  ApplyUnitToPatternControls();
  // Unit names differ in length, so the form is laid out after the last label has changed.
  m_form->Layout();
  m_ready = true;
}

void QorvikStepAndRepeatProperties::ApplyUnitToPatternControls() {
  CQorvikStepAndRepeatTab_7_0& f = *m_form;
  // Chooses the same maxima as UpdateHorizontalRange and UpdateVerticalRange; a change to the rule
  // has to be made in all three places.
  const bool sheet = m_adapter.GetNestingSheetMode() >= 1;
  const double maxWidth = sheet ? m_adapter.GetNestingSheetWidth() : m_adapter.GetPrintablePaperWidth();
  const double maxHeight = sheet ? m_adapter.GetNestingSheetHeight() : m_adapter.GetPrintablePaperHeight();
  const struct {
    const wxString& text;
    CTransparentStaticText* unit;
    wxSpinCtrlDbl* field;
    bool full;
    bool custom;
    double maximum;
  } directions[] = {{m_horizontalText, f.m_horizontalUnit, f.m_horizontalValue, IsFullWidth(m_horizontalText),
                     IsCustomWidth(m_horizontalText), maxWidth},
                    {m_verticalText, f.m_verticalUnit, f.m_verticalValue, IsFullHeight(m_verticalText),
                     IsCustomHeight(m_verticalText), maxHeight}};
  for (const auto& d : directions) {
    // A copy count means the same in any unit, so only its number format is set and its range
    // stays.
    if (IsCopies(d.text)) {
      SetSpinCtrlFormatForUnit(d.field, UNIT_M);
      continue;
    }
    d.unit->SetLabel(UnitName());
    d.unit->Show();
    FormatForCurrentUnit(d.field);
    if (d.full) {
      // The field pointer tells which direction this is. Passing the size as both limits pins the
      // field to it, as in the range methods.
      const double size = d.field == f.m_horizontalValue ? GetFullMediaWidth() : GetFullMediaHeight();
      SetupSpinCtrlForCurrentUnit(d.field, size, size, true);
    } else if (d.custom) {
      // A custom length runs from 0 to the sheet or paper size found above.
      SetupSpinCtrlForCurrentUnit(d.field, 0, d.maximum, true);
    }
  }
}
