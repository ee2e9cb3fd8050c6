/*
 * Shows and edits the grommet marks of the panel's ticket. The adapter holds the values in
 * millimetres, and Shown and Mm convert them to and from the display unit of the fields. Loading
 * runs from UpdateProperties through LoadFromTicket and LoadValues to UpdateControlStates, while
 * an edit goes from its handler straight to the adapter. The adapter must be given the ticket
 * before it is read or written. m_handlersReady is off while code fills the number fields, so that
 * their text events do not write to the ticket.
 */
#include "Finishing/GrommetMarksProperties.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <vector>

#include <Quillet/Quillet.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "Adapter/SupportedFeatureAdapter.h"
#include "Adapter/ToUpperLocaleAware.h"
#include "CustomControl/ColorPicker.h"
#include "Dialogs/InfoPopup.h"
#include "Event/ServerNotification.h"
#include "Event/ViewEvents.h"
#include "Finishing/GrommetMarksForm.h"
#include "FormControls.h"
#include "GrommetDlg/QorvikAdjustGrommetDlg.h"
#include "HelperClass/SpinCtrlUnits.h"
#include "HelperClass/UnitConverter.h"
#include "HelperClass/WindowLabels.h"
#include "Localization/TranslationDictionary.h"
#include "Preset/Preset_UI.h"
#include "PropertiesBase/PropertyEvents.h"
#include "SpinControl/SpinCtrlDbl.h"
#include "custom_control/ModalSeam.h"

namespace {

constexpr int kGrommetPresetType = 31;
constexpr int kPresetNotificationId = 1000040;
constexpr int kPresetListNotificationId = 1000039;
// Used twice: the preset control is set up with it, and OnKeyChanged reloads the panel when it
// changes.
constexpr const char* kPresetIdKey = "GrommetMark/PresetId";
constexpr const char* kCutPrintStateKey = "ContourCutting/PrintState";
constexpr double kMinDiameterMm = 5;
constexpr double kMaxDiameterMm = 1000;
constexpr double kMaxMarginMm = 1500;
// Before a diameter is known the thickness may range over a quarter to a half of any diameter.
constexpr double kMinThicknessMm = 1.25;
// The outer limits follow from the diameter limits: 5 / 4 = 1.25 and 1000 / 2 = 500.
constexpr double kMaxThicknessMm = 500;

// The list is passed without a length, so the closing nullptr marks its end and must stay last.
const char* const kListenedKeys[] = {kPresetIdKey, kCutPrintStateKey, nullptr};

// Handed to the preset control in InitializeDataMembers, again without a count, so new keys go
// before the nullptr.
const char* const kPresetKeys[] = {"Edit/GrommetMark/ApplyToSheet",
                                   "Edit/GrommetMark/Type",
                                   "Edit/GrommetMark/Diameter",
                                   "Edit/GrommetMark/LineThickness",
                                   "Edit/GrommetMark/Color/Red",
                                   "Edit/GrommetMark/Color/Green",
                                   "Edit/GrommetMark/Color/Blue",
                                   "Edit/GrommetMark/Offset",
                                   "Edit/GrommetMark/OffsetType",
                                   "Edit/GrommetMark/Distribution/Type",
                                   "Edit/GrommetMark/Distribution/Perside/Top",
                                   "Edit/GrommetMark/Distribution/Perside/Left",
                                   "Edit/GrommetMark/Distribution/Perside/Bottom",
                                   "Edit/GrommetMark/Distribution/Perside/Right",
                                   "Edit/GrommetMark/Distribution/FixedDistance/Top",
                                   "Edit/GrommetMark/Distribution/FixedDistance/Left",
                                   "Edit/GrommetMark/Distribution/FixedDistance/Bottom",
                                   "Edit/GrommetMark/Distribution/FixedDistance/Right",
                                   "Edit/GrommetMark/Corner/Distance/LeftTop",
                                   "Edit/GrommetMark/Corner/Distance/RightTop",
                                   "Edit/GrommetMark/Corner/Distance/LeftBottom",
                                   "Edit/GrommetMark/Corner/Distance/RightBottom",
                                   "Edit/GrommetMark/Corner/Distance/TopLeft",
                                   "Edit/GrommetMark/Corner/Distance/TopRight",
                                   "Edit/GrommetMark/Corner/Distance/BottomLeft",
                                   "Edit/GrommetMark/Corner/Distance/BottomRight",
                                   nullptr};

// Pairs the window ids of the form with translation keys. The unit texts are left out because they
// show the display unit's name, which changes at run time.
const WINDOW_LABEL_ENTRY kLabels[] = {
    {1002, "Type"},          {1006, "Color"},           {1005, "GrommetDiameter"},     {1004, "kLineThickness"},
    {1013, "Margin"},        {1018, "Adjust Grommets"}, {1001, "Limit to collection"},
};

// Registering and unregistering both call this, so the two lists cannot drift apart. The callers
// pass only the data pointer, which is why -1 has to close the list.
std::vector<int> EventIds() {
  return {kPresetListNotificationId, kPresetNotificationId, wxEVT_UNIT_CHANGED, VT_EVT_SERVER_NOTIFICATION, -1};
}

using finishing_form::Mm;
using finishing_form::Shown;
wxString UnitName() { return GetUnitConverter().GetUnitName(); }

// The translated name of a stored type code; any code but 2 and 3 is a circle.
wxString GrommetTypeName(int code) {
  if (code == 2) return TranslateKey("RING");
  if (code == 3) return TranslateKey("CROSSHAIR");
  return TranslateKey("CIRCLE");
}

// The step suits the size of the unit: 0.01 cm and 0.0001 m are both 0.1 mm, whereas a step of
// 0.01 in metres would jump by 10 mm.
double IncrementOfUnit(int32_t unit) {
  if (unit == UNIT_MM || unit == UNIT_CM) return 0.01;
  if (unit == UNIT_M) return 0.0001;
  return 0.001;
}

}  // namespace

// The controls are children of m_form, but command events travel up the parent chain, so this
// panel can handle them by id. The unit event is matched by an id from UNIT_MM to UNIT_FOOT; its
// handler ignores that id and asks the unit converter instead.
wxBEGIN_EVENT_TABLE(QorvikFinishingGrommetMarksProperties, SubPropertiesPanelBase)
  EVT_CHOICE(1003, QorvikFinishingGrommetMarksProperties::OnGrommetTypeChanged)
  EVT_COMMAND(1011, EVT_VARNOCK_COLOR_CHANGED, QorvikFinishingGrommetMarksProperties::OnGrommetColourChanged)
  EVT_TEXT(1009, QorvikFinishingGrommetMarksProperties::OnDiameterChanged)
  EVT_TEXT(1007, QorvikFinishingGrommetMarksProperties::OnLineThicknessChanged)
  EVT_TEXT(1014, QorvikFinishingGrommetMarksProperties::OnMarginChanged)
  EVT_COMMAND(wxID_ANY, VT_EVT_UPDATE_VIEW, QorvikFinishingGrommetMarksProperties::OnKeyChanged)
  EVT_COMMAND_RANGE(UNIT_MM, UNIT_FOOT, wxEVT_UNIT_CHANGED, QorvikFinishingGrommetMarksProperties::OnUnitChanged)
  EVT_RIGHT_DOWN(QorvikFinishingGrommetMarksProperties::OnRightDown)
  EVT_BUTTON(1018, QorvikFinishingGrommetMarksProperties::OnAdjustGrommets)
  EVT_CHECKBOX(1001, QorvikFinishingGrommetMarksProperties::OnLimitToCollectionChanged)
wxEND_EVENT_TABLE()

QorvikFinishingGrommetMarksProperties::QorvikFinishingGrommetMarksProperties(wxWindow* parent, wxWindowID id,
                                                                             const wxPoint& pos, const wxSize& size,
                                                                             int view)
    : SubPropertiesPanelBase(parent, id, pos, size), m_view(view) {
  QTRACE_SCOPE();
  SetLabel("QorvikFinishingGrommetMarksProperties");
  auto* const sizer = new wxBoxSizer(wxVERTICAL);
  m_form = new CQorvikGrommetMarks(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
  m_form->SetBackgroundColour(GetBackgroundColour());
  sizer->Add(m_form, 1, wxEXPAND);
  SetSizer(sizer);
  // Needs m_form, which it dereferences without a test, so it has to follow the form's creation.
  InitializeDataMembers();
}

// Undoes both registrations of InitializeDataMembers with the same lists, since a registration
// left behind would refer to a destroyed panel.
QorvikFinishingGrommetMarksProperties::~QorvikFinishingGrommetMarksProperties() {
  UnregisterKeyListeners(kListenedKeys, this);
  const std::vector<int> events = EventIds();
  UnregisterFromEvents(events.data(), this);
}

// Prepares the controls once, without reading the ticket: UpdateProperties brings in the stored
// values later. The registrations come after the controls are set up, because the events they
// bring can reload or relabel those controls.
void QorvikFinishingGrommetMarksProperties::InitializeDataMembers() {
  CQorvikGrommetMarks& f = *m_form;
  f.m_limitToCollection->SetValue(false);
  if (f.m_presetUI)
    f.m_presetUI->Init(kGrommetPresetType, kPresetKeys, "GrommetMark/PresetName", kPresetIdKey,
                       "GrommetMark/LastModifiedTime", "GrommetMark/CreatedTime", kPresetNotificationId, nullptr);
  for (wxSpinCtrlDbl* field : {f.m_diameter, f.m_thickness, f.m_margin})
    SetSpinCtrlFormatForUnit(field, GetUnitConverter().GetUnit());
  // The limits are kept in millimetres and converted here, because the fields count in the display
  // unit. OnUnitChanged must therefore set them afresh.
  f.m_diameter->SetRange(Shown(kMinDiameterMm), Shown(kMaxDiameterMm));
  f.m_thickness->SetRange(Shown(kMinThicknessMm), Shown(kMaxThicknessMm));
  // The range reaches below zero because the sign of the margin carries the offset type, as
  // OnMarginChanged shows.
  f.m_margin->SetRange(Shown(-kMaxMarginMm), Shown(kMaxMarginMm));
  f.m_margin->SetNumericValidator(true);
  wxArrayString names;
  m_adapter.GetGrommetMarkTypeNames(names);
  FillChoiceWithMapper(f.m_typeChoice, names, wxEmptyString, nullptr);
  f.m_typeChoice->SetSelection(0);
  TranslateWindowLabels(this, kLabels, static_cast<int>(std::size(kLabels)));
  // The unit labels name the display unit from the start, not only after a unit change.
  for (wxStaticText* unit : {f.m_thicknessUnit, f.m_diameterUnit, f.m_marginUnit}) unit->SetLabel(UnitName());
  RegisterKeyListeners(kListenedKeys, this);
  const std::vector<int> events = EventIds();
  RegisterForEvents(events.data(), this);
  m_form->Layout();
}

// Being translated, the name can be compared with the entries of the type choice; both the
// fallback in LoadValues and the thickness rule in UpdateControlStates rely on it.
wxString QorvikFinishingGrommetMarksProperties::CircleName() const { return TranslateKey("CIRCLE"); }

// Gives the adapter the current ticket before the first read. LoadFromTicket depends on this and
// does not set the ticket itself, also when OnKeyChanged calls it.
void QorvikFinishingGrommetMarksProperties::UpdateProperties() {
  QTRACE_SCOPE();
  m_adapter.SetTicket(GetTicketType(), GetTicketId());
  wxString name;
  int presetId = -1;
  m_adapter.GetGrommetMarkPreset(name, presetId);
  if (m_form->m_presetUI) {
    m_form->m_presetUI->SelectPresetById(presetId);
    m_form->m_presetUI->SetTicket(GetTicketType(), GetTicketId());
  }
  NotifyFoldPanelEnabled(true);
  if (!IsEnabled()) UpdateControlStates();
  LoadFromTicket();
}

// Copies the ticket into the controls with the change handlers switched off. Otherwise setting one
// field could store a half-loaded state, for instance a thickness limited by the new diameter but
// still taken from the old ticket.
void QorvikFinishingGrommetMarksProperties::LoadFromTicket() {
  m_handlersReady = false;
  NotifyFoldPanelEnabled(true);
  NotifyFoldPanelChecked(m_adapter.GetGrommetMarkPrintState() == 1);
  m_form->m_limitToCollection->SetValue(m_adapter.GetGrommetMarkApplyToSheet());
  if (m_form->m_presetUI) {
    wxString name;
    // Stays -1 unless the adapter supplies an id, and is passed on to the preset control either
    // way.
    int presetId = -1;
    m_adapter.GetGrommetMarkPreset(name, presetId);
    m_form->m_presetUI->SelectPresetById(presetId);
  }
  LoadValues();
  m_handlersReady = true;
}

// Keeps the line between a quarter and a half of the diameter: 20 mm allows 5 to 10 mm. The
// argument is in millimetres, whatever unit is displayed.
void QorvikFinishingGrommetMarksProperties::SetThicknessRange(double diameterMm) {
  m_form->m_thickness->SetRange(Shown(diameterMm / 4), Shown(diameterMm / 2));
}

// Expects m_handlersReady to be off, as LoadFromTicket arranges. The stored type code is turned
// into its translated name and looked up among the entries, ignoring case, so the order of the
// entries does not matter here.
void QorvikFinishingGrommetMarksProperties::LoadValues() {
  CQorvikGrommetMarks& f = *m_form;
  const wxString typeName = GrommetTypeName(m_adapter.GetGrommetMarkType());
  int index = wxNOT_FOUND;
  for (unsigned i = 0; i < f.m_typeChoice->GetCount(); ++i)
    if (f.m_typeChoice->GetString(i).IsSameAs(typeName, false)) index = static_cast<int>(i);
  // An entry that cannot be found falls back to the circle; if that is missing too, the present
  // selection stays.
  if (index == wxNOT_FOUND) index = f.m_typeChoice->FindString(CircleName());
  if (index != wxNOT_FOUND) f.m_typeChoice->SetSelection(index);

  const double diameter = m_adapter.GetGrommetMarkDiameter();
  f.m_diameter->SetValue(Shown(diameter));
  // The range must follow the new diameter before the thickness is set, or the value would meet
  // the limits of the previous diameter.
  SetThicknessRange(diameter);
  // Raises a thickness that is too small to the lower limit: with a diameter of 20 mm, a stored 3
  // mm is shown as 5 mm. Only the field changes, since the handlers are off.
  const double thickness = std::max(m_adapter.GetGrommetMarkLineThickness(), diameter / 4);
  f.m_thickness->SetValue(Shown(thickness));

  unsigned char red = 0, green = 0, blue = 0;
  m_adapter.GetGrommetMarkColor(red, green, blue);
  f.m_colourPicker->SetColour(wxColour(red, green, blue, 255));

  double margin = Shown(m_adapter.GetGrommetMarkOffset());
  // The ticket keeps the size of the offset and its direction apart: an offset of 10 with type 1
  // is shown as -10. The zero test avoids a negative zero, which could be displayed as "-0".
  if (m_adapter.GetGrommetMarkOffsetType() == 1 && margin != 0) margin = -margin;
  f.m_margin->SetValue(margin);
  // Comes after the type has been selected, because the state of the thickness field depends on
  // that selection.
  UpdateControlStates();
}

// Derives the enabled states afresh from the ticket's print state and the selected type, so it can
// be called after any change to either.
void QorvikFinishingGrommetMarksProperties::UpdateControlStates() {
  CQorvikGrommetMarks& f = *m_form;
  const bool on = m_adapter.GetGrommetMarkPrintState() > 0;
  // The panel itself stays enabled: only its controls follow the switch.
  Enable(true);
  m_form->Enable(true);
  if (f.m_presetUI) f.m_presetUI->Enable(on);
  // The element type is spelled out because the members point to different classes, from which the
  // compiler could not deduce a common list type.
  for (wxWindow* window : std::initializer_list<wxWindow*>{
           f.m_limitToCollection, f.m_typeChoice, f.m_typeText, f.m_thicknessText, f.m_diameterText, f.m_colourText,
           f.m_marginText, f.m_diameter, f.m_margin, f.m_colourPicker, f.m_thicknessUnit, f.m_diameterUnit,
           f.m_marginUnit, f.m_adjustButton})
    window->Enable(on);
  // A circle takes no line thickness, so the field is open only for the other types.
  f.m_thickness->Enable(on && !f.m_typeChoice->GetStringSelection().IsSameAs(CircleName(), false));
}

// Switches the grommet marks on or off for the ticket. Switching off needs no question. Switching
// on is direct if feature 7 is supported or the cut marks are not printing; otherwise the two
// exclude each other and the user has to choose.
void QorvikFinishingGrommetMarksProperties::SetActive(bool active) {
  m_handlersReady = false;
  m_adapter.SetTicket(GetTicketType(), GetTicketId());
  if (!active) {
    m_adapter.SetGrommetMarkPrintState(0);
  } else if (SupportedFeatureAdapter().IsFeature7Supported() || m_adapter.GetContourCutPrintState() != 1) {
    m_adapter.SetGrommetMarkPrintState(1);
  } else {
    CInfoPopup popup(this, wxID_ANY, ToUpperLocaleAware(TranslateKey("kWarning")), wxEmptyString,
                     TranslateKey("Enabling Grommet Marks would disable Cut Marks"), TranslateKey("Cancel"),
                     TranslateKey("kOk"), wxDefaultPosition, wxDefaultSize, wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX,
                     "CInfoPopup");
    if (popup.ShowModal() == kPopupOk) {
      m_adapter.SetGrommetMarkPrintState(1);
      // A key event for this zero has no effect in OnKeyChanged, which reacts only to a non-zero
      // cut state.
      m_adapter.SetContourCutPrintState(0);
    } else {
      // Any answer but kPopupOk leaves both print states as they were, so only the tick in the
      // fold panel header has to be taken back.
      NotifyFoldPanelChecked(false);
    }
  }
  // Reads the print state back from the ticket, so the controls are right after a refusal as well.
  UpdateControlStates();
  m_handlersReady = true;
}

// Brings only the header's tick and enabled state up to date; the values in the form are not
// reloaded.
void QorvikFinishingGrommetMarksProperties::RefreshFoldPanelState() {
  m_adapter.SetTicket(GetTicketType(), GetTicketId());
  NotifyFoldPanelChecked(m_adapter.GetGrommetMarkPrintState() == 1);
  NotifyFoldPanelEnabled(true);
}

// The stored code is the position in the adapter's name list plus one: the third name, at index 2,
// gives 3. Only the first three names count, and a selection without a match is stored as 1. No
// m_handlersReady test is needed, as wxChoice sends no event when code sets its selection.
void QorvikFinishingGrommetMarksProperties::OnGrommetTypeChanged(wxCommandEvent&) {
  wxArrayString names;
  m_adapter.GetGrommetMarkTypeNames(names);
  const wxString selected = m_form->m_typeChoice->GetStringSelection();
  int code = 1;
  for (size_t i = 0; i < names.size() && i < 3; ++i)
    if (names[i] == selected) code = static_cast<int>(i) + 1;
  m_adapter.SetGrommetMarkType(code);
  UpdateControlStates();
}

void QorvikFinishingGrommetMarksProperties::OnGrommetColourChanged(wxCommandEvent&) {
  const wxColour colour = m_form->m_colourPicker->GetColour();
  m_adapter.SetGrommetMarkColor(colour.Red(), colour.Green(), colour.Blue());
}

// Stores the diameter and then brings the thickness along. Going from 20 to 40 mm moves the
// thickness range from 5-10 to 10-20 mm, so a line of 5 mm becomes 10 mm and is stored as such.
// The flag is off meanwhile, so the thickness handler does not write as well; the last line stores
// the result once.
void QorvikFinishingGrommetMarksProperties::OnDiameterChanged(wxCommandEvent&) {
  if (!m_handlersReady) return;
  const double diameter = Mm(m_form->m_diameter->GetValue());
  m_adapter.SetGrommetMarkDiameter(diameter);
  // The thickness field moves its value into the new range; that value is the one stored.
  m_handlersReady = false;
  SetThicknessRange(diameter);
  const double shown = m_form->m_thickness->GetValue();
  m_form->m_thickness->SetValue(std::clamp(shown, m_form->m_thickness->GetMin(), m_form->m_thickness->GetMax()));
  m_handlersReady = true;
  m_adapter.SetGrommetMarkLineThickness(Mm(m_form->m_thickness->GetValue()));
}

void QorvikFinishingGrommetMarksProperties::OnLineThicknessChanged(wxCommandEvent&) {
  if (!m_handlersReady) return;
  m_adapter.SetGrommetMarkLineThickness(Mm(m_form->m_thickness->GetValue()));
}

// The reverse of the margin step in LoadValues: -10 is stored as type 1 with offset 10, while zero
// and positive values get type -1.
void QorvikFinishingGrommetMarksProperties::OnMarginChanged(wxCommandEvent&) {
  if (!m_handlersReady) return;
  const double margin = m_form->m_margin->GetValue();
  m_adapter.SetGrommetMarkOffsetType(margin < 0 ? 1 : -1);
  m_adapter.SetGrommetMarkOffset(Mm(std::abs(margin)));
}

void QorvikFinishingGrommetMarksProperties::OnLimitToCollectionChanged(wxCommandEvent&) {
  // Setting a wxCheckBox from code sends no event, so this runs only for a user's click and needs
  // no flag.
  m_adapter.SetGrommetMarkApplyToSheet(m_form->m_limitToCollection->GetValue());
}

// The dialog receives the model and the ticket id, and its result is not looked at here. Refresh
// only repaints the panel.
void QorvikFinishingGrommetMarksProperties::OnAdjustGrommets(wxCommandEvent&) {
  CQorvikAdjustGrommetDlg dialog(this, GetModel(), wxID_ANY, GetTicketId(),
                                 ToUpperLocaleAware(TranslateKey("Adjust Grommets")), wxDefaultPosition,
                                 wxDefaultSize, wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxBORDER_NONE,
                                 "CQorvikAdjustGrommetDlg");
  ShowModalDialog(dialog);
  Refresh();
}

// Ignores events of another class or another ticket. A new preset id reloads the whole form, since
// a preset covers many keys at once. A cut state that turns non-zero clears the header's tick
// unless feature 7 allows both marks together.
void QorvikFinishingGrommetMarksProperties::OnKeyChanged(wxCommandEvent& command) {
  const auto* const event = dynamic_cast<const UpdateViewEvent*>(&command);
  if (!event || event->GetTicketType() != GetTicketType() || event->GetTicketId() != GetTicketId()) return;
  if (event->GetKey() == kPresetIdKey) {
    LoadFromTicket();
  } else if (event->GetKey() == kCutPrintStateKey) {
    // The value may arrive as a double or as an integer, so the event's value type decides which
    // getter is read.
    const bool on = event->GetValueType() == STICKET_TYPE_DOUBLE ? event->GetDoubleValue() != 0
                                                                  : event->GetIntValue() != 0;
    if (on && !SupportedFeatureAdapter().IsFeature7Supported()) {
      NotifyFoldPanelChecked(false);
      UpdateControlStates();
    }
  }
}

// Refits the fields to the new display unit. The handlers stay off, because converted and rounded
// field values must not be written back to the ticket.
void QorvikFinishingGrommetMarksProperties::OnUnitChanged(wxCommandEvent&) {
  m_handlersReady = false;
  CQorvikGrommetMarks& f = *m_form;
  const int32_t unit = GetUnitConverter().GetUnit();
  for (wxSpinCtrlDbl* field : {f.m_diameter, f.m_thickness, f.m_margin}) SetSpinCtrlFormatForUnit(field, unit);
  SetupSpinCtrlForCurrentUnit(f.m_diameter, kMinDiameterMm, kMaxDiameterMm, false);
  // The thickness limits depend on the diameter, so that field is converted first and then read
  // back: 1 inch is 25.4 mm and gives limits of 6.35 and 12.7 mm.
  const double diameter = Mm(f.m_diameter->GetValue());
  SetupSpinCtrlForCurrentUnit(f.m_thickness, diameter / 4, diameter / 2, false);
  SetupSpinCtrlForCurrentUnit(f.m_margin, -kMaxMarginMm, kMaxMarginMm, false);
  for (wxSpinCtrlDbl* field : {f.m_diameter, f.m_thickness, f.m_margin}) field->SetIncrement(IncrementOfUnit(unit));
  f.m_margin->SetNumericValidator(true);
  for (wxStaticText* label : {f.m_thicknessUnit, f.m_diameterUnit, f.m_marginUnit}) label->SetLabel(UnitName());
  // Unit names differ in width, so the form is laid out again once the labels have changed.
  m_form->Layout();
  m_handlersReady = true;
}
