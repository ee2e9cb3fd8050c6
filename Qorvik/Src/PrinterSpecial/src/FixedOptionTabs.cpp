/*
 * Implements three option tabs (cutter, page spacing, print-head speed) where the user leaves a
 * value to the printer's panel or controls it at the RIP. Load must come first, as it fetches the
 * limits; CreateControls then builds the form and applies them, and InitializeDataMembers shows
 * what the ticket holds. From then on the radio and text handlers write each change straight to
 * the ticket through a temporary adapter. The m_ready flag is false while code fills the controls,
 * so that events raised by the filling are not stored as user input.
 */
#include "PrinterSpecial/FixedOptionTabs.h"

#include <iterator>

#include <wx/radiobut.h>
#include <wx/sizer.h>

#include "Adapter/QorvikMediaPrinterOptionsAdapter.h"
#include "HelperClass/WindowLabels.h"
#include "CustomControl/EllipsizedRadioButton.h"
#include "PrinterSpecial/PrinterSpecialForms.h"
#include "SpinControl/SpinCtrlDbl.h"

namespace {

using SettingsAdapter = QorvikMediaSpecialSettingsAdapter;

// The numbers are the control ids given in Special_Cutter_Parameters_5_0 and must stay in step
// with it. The ids missing from the list, 1002, 1005, 1008, 1011 and 1014, belong to the line and
// the spin fields, which have no label.
const WINDOW_LABEL_ENTRY kCutterLabels[] = {
    {1001, "Cutters Parameters"},
    {1003, "Control Cutter Parameters at RIP"},
    {1016, "Control Cutter Parameters at Printer control Panel"},
    {1004, "Force"},
    {1006, "gF"},
    {1007, "Velocity"},
    {1009, "cm/s"},
    {1010, "Offset"},
    {1012, "kmm"},
    {1013, "Repeat"},
    {1015, "times"},
};
// This table and the next one serve the same form class, Special_PrinterHeadSpeed_5_0, hence the
// same four ids. The tables are what makes the two tabs read differently.
const WINDOW_LABEL_ENTRY kPageSpacingLabels[] = {
    {1000, "Page Spacing"},
    {1001, "Control Page Spacing at RIP"},
    {1004, "Control Page Spacing  at printer control Panel"},
    {1003, "kmm"},
};
const WINDOW_LABEL_ENTRY kHeadSpeedLabels[] = {
    {1000, "Print Head Speed"},
    {1001, "Control Print Head Speed at RIP"},
    {1004, "Control Print Head Speed at printer control Panel"},
    {1003, "mm/sec"},
};

// The form goes into the tab's own vertical sizer, filling it.
template <class Form>
Form* PlaceForm(wxWindow* tab, wxWindowID formId) {
  // The tab takes over the sizer in SetSizer, and the form is a child window of the tab, so
  // neither is deleted by hand.
  auto* const sizer = new wxBoxSizer(wxVERTICAL);
  auto* const form = new Form(tab, formId, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
  sizer->Add(form, 1, wxEXPAND, 0);
  tab->SetSizer(sizer);
  return form;
}

enum class Values { Whole, Decimal };

// The printer's limits of a whole-number option come as ints and the value is stored as one: its
// field takes no decimal separator.
void SetSpin(wxSpinCtrlDbl* spin, const OptionLimits& limits, double increment, Values values = Values::Whole) {
  // This replaces the placeholder range and step that the form gave the field when it was built.
  spin->SetRange(limits.minimum, limits.maximum);
  spin->SetIncrement(increment);
  // The argument tells the validator whether the range reaches below zero: limits of -5 to 5 pass
  // true, 0 to 100 pass false.
  if (values == Values::Whole) spin->SetIntegerValidator(limits.minimum < 0);
}

// A stored -1 means none is stored: the printer's default shows instead.
double StoredOrDefault(double stored, const OptionLimits& limits) {
  // Just the exact value -1 is replaced. With a default of 80, a stored -1 shows 80, while a
  // stored 0 is a real value and shows 0.
  return stored == -1 ? limits.defaultValue : stored;
}

// Shows the mode: the panel's radio gets it, the RIP's its opposite.
void ShowMode(bool atPrinterPanel, wxRadioButton* atRip, wxRadioButton* atPanel) {
  atRip->SetValue(!atPrinterPanel);
  atPanel->SetValue(atPrinterPanel);
}

// The form sizes each radio for its English text; a longer translation would be cut, so the
// full text's own width wins.
void TranslateLabels(wxWindow* tab, wxWindow* form, const WINDOW_LABEL_ENTRY* table, int count) {
  // The labels must be set before the loop, because it works on the tooltips and sizes that belong
  // to the translated text.
  TranslateWindowLabels(tab, table, count);
  for (wxWindow* child : form->GetChildren()) {
    auto* const radio = dynamic_cast<CEllipsizedRadioButton*>(child);
    // The cast gives null for children of other types, which keep their size. An empty tooltip
    // means there is no full text to restore, so that radio is left alone too.
    if (!radio || radio->GetToolTipText().empty()) continue;
    const wxString full = radio->GetToolTipText();
    radio->UnsetToolTip();
    // The qualified call runs the base class version directly, so an override in
    // CEllipsizedRadioButton cannot shorten the text again.
    radio->wxRadioButton::SetLabel(full);
    // wxWidgets caches the best size; without dropping it, the next two lines could still get the
    // width of the former label.
    radio->InvalidateBestSize();
    radio->SetMinSize(radio->GetBestSize());
    radio->SetSize(radio->GetBestSize());
  }
  // The radios may have grown, so the sizer has to place the children anew, and Fit then sets the
  // form to the size its contents need.
  form->Layout();
  form->GetSizer()->Fit(form);
}

}  // namespace

// ---- cutter ----

wxBEGIN_EVENT_TABLE(CQorvikCutterSettings, IQorvikSpecialTabOption)
  EVT_RADIOBUTTON(1003, CQorvikCutterSettings::OnControlAtRip)
  EVT_RADIOBUTTON(1016, CQorvikCutterSettings::OnControlAtPrinterPanel)
  EVT_TEXT(1005, CQorvikCutterSettings::OnForceChanged)
  EVT_TEXT(1008, CQorvikCutterSettings::OnVelocityChanged)
  EVT_TEXT(1011, CQorvikCutterSettings::OnOffsetChanged)
  EVT_TEXT(1014, CQorvikCutterSettings::OnRepetitionsChanged)
wxEND_EVENT_TABLE()

CQorvikCutterSettings::CQorvikCutterSettings(wxWindow* parent, wxWindowID tabId)
    : IQorvikSpecialTabOption(parent, tabId) {}

// The ticket is set even when the ids are refused, so GetTicketId afterwards returns what was
// passed. The result is true only if all four options have complete limits; a single incomplete
// one makes it false for the whole tab.
bool CQorvikCutterSettings::Load(int ticketType, int ticketId) {
  SetTicket(ticketType, ticketId);
  if (ticketType < 0 || ticketId < 0) return false;
  SettingsAdapter adapter(ticketId);
  m_forceLimits = {double(adapter.GetCutterForceMin()), double(adapter.GetCutterForceMax()),
                   double(adapter.GetCutterForceDefault())};
  m_velocityLimits = {double(adapter.GetCutterVelocityMin()), double(adapter.GetCutterVelocityMax()),
                      double(adapter.GetCutterVelocityDefault())};
  // The offset is passed on without a cast to double, unlike the other three, and it is also the
  // one field that accepts decimals.
  m_offsetLimits = {adapter.GetCutterOffsetMin(), adapter.GetCutterOffsetMax(), adapter.GetCutterOffsetDefault()};
  m_repetitionsLimits = {double(adapter.GetCutterRepetitionsMin()), double(adapter.GetCutterRepetitionsMax()),
                         double(adapter.GetCutterRepetitionsDefault())};
  return m_forceLimits.IsComplete() && m_velocityLimits.IsComplete() && m_offsetLimits.IsComplete() &&
         m_repetitionsLimits.IsComplete();
}

void CQorvikCutterSettings::CreateControls() {
  // The limits read by Load are used below, so Load has to run before this. The control pointers
  // are borrowed from the form, which remains their parent.
  m_form = PlaceForm<Special_Cutter_Parameters_5_0>(this, 1000);
  m_ready = false;
  m_atRip = m_form->m_atRip;
  m_atPrinterPanel = m_form->m_atPrinter;
  m_force = m_form->m_force;
  m_velocity = m_form->m_velocity;
  m_offset = m_form->m_offset;
  m_repetitions = m_form->m_repeat;
  SetSpin(m_force, m_forceLimits, 1);
  SetSpin(m_velocity, m_velocityLimits, 1);
  // Quarter steps need two decimals, so 0.25 is followed by 0.50 and 0.75; the format below keeps
  // both digits visible.
  SetSpin(m_offset, m_offsetLimits, 0.25, Values::Decimal);
  m_offset->SetFormat("%.2f");
  SetSpin(m_repetitions, m_repetitionsLimits, 1);
  TranslateLabels(this, m_form, kCutterLabels, static_cast<int>(std::size(kCutterLabels)));
  m_ready = true;
  Layout();
}

// Copies the ticket into the controls. A default shown for a missing value is not written back,
// since m_ready is false meanwhile; OnControlAtRip does that once the user chooses the RIP.
void CQorvikCutterSettings::InitializeDataMembers() {
  m_ready = false;
  SettingsAdapter adapter(GetTicketId());
  const bool atPanel = adapter.IsCutterUsingPrinterDefaults();
  ShowMode(atPanel, m_atRip, m_atPrinterPanel);
  m_force->SetValue(StoredOrDefault(adapter.GetCutterForce(), m_forceLimits));
  m_velocity->SetValue(StoredOrDefault(adapter.GetCutterVelocity(), m_velocityLimits));
  m_offset->SetValue(StoredOrDefault(adapter.GetCutterOffset(), m_offsetLimits));
  m_repetitions->SetValue(StoredOrDefault(adapter.GetCutterRepetitions(), m_repetitionsLimits));
  // The fields can be edited only while the RIP is in control.
  EnableSpins(!atPanel);
  m_ready = true;
}

void CQorvikCutterSettings::EnableSpins(bool enable) {
  for (wxSpinCtrlDbl* spin : {m_force, m_velocity, m_offset, m_repetitions}) spin->Enable(enable);
}

// Hands control to the RIP. The radio is selected at this point, so GetValue is true and the
// printer-defaults flag is stored as false.
void CQorvikCutterSettings::OnControlAtRip(wxCommandEvent& /*event*/) {
  if (!m_ready) return;
  SettingsAdapter adapter(GetTicketId());
  adapter.SetCutterUsePrinterDefaults(!m_atRip->GetValue());
  // Until now a missing value was only displayed as its default. Writing it makes the ticket agree
  // with the fields: a stored -1 with a default of 80 becomes 80, while a stored 60 stays.
  if (adapter.GetCutterForce() < 0) adapter.SetCutterForce(m_forceLimits.defaultValue);
  if (adapter.GetCutterVelocity() < 0) adapter.SetCutterVelocity(m_velocityLimits.defaultValue);
  if (adapter.GetCutterOffset() < 0) adapter.SetCutterOffset(m_offsetLimits.defaultValue);
  if (adapter.GetCutterRepetitions() < 0) adapter.SetCutterRepetitions(m_repetitionsLimits.defaultValue);
  EnableSpins(true);
}

// The stored values are not touched, so they are still there when the user switches back to the
// RIP.
void CQorvikCutterSettings::OnControlAtPrinterPanel(wxCommandEvent& /*event*/) {
  if (!m_ready) return;
  SettingsAdapter(GetTicketId()).SetCutterUsePrinterDefaults(m_atPrinterPanel->GetValue());
  EnableSpins(false);
}

void CQorvikCutterSettings::OnForceChanged(wxCommandEvent& /*event*/) {
  // The number comes from the control, not from the event's text. Changes made while the tab fills
  // itself are dropped by the flag.
  if (m_ready) SettingsAdapter(GetTicketId()).SetCutterForce(m_force->GetValue());
}

void CQorvikCutterSettings::OnVelocityChanged(wxCommandEvent& /*event*/) {
  if (m_ready) SettingsAdapter(GetTicketId()).SetCutterVelocity(m_velocity->GetValue());
}

void CQorvikCutterSettings::OnOffsetChanged(wxCommandEvent& /*event*/) {
  if (m_ready) SettingsAdapter(GetTicketId()).SetCutterOffset(m_offset->GetValue());
}

void CQorvikCutterSettings::OnRepetitionsChanged(wxCommandEvent& /*event*/) {
  if (m_ready) SettingsAdapter(GetTicketId()).SetCutterRepetitions(m_repetitions->GetValue());
}

// ---- page spacing ----

wxBEGIN_EVENT_TABLE(CQorvikPageSpacing, IQorvikSpecialTabOption)
  EVT_RADIOBUTTON(1001, CQorvikPageSpacing::OnControlAtRip)
  EVT_RADIOBUTTON(1004, CQorvikPageSpacing::OnControlAtPrinterPanel)
  EVT_TEXT(1002, CQorvikPageSpacing::OnPageSpacingChanged)
wxEND_EVENT_TABLE()

CQorvikPageSpacing::CQorvikPageSpacing(wxWindow* parent, wxWindowID tabId) : IQorvikSpecialTabOption(parent, tabId) {}

// Same contract as the cutter tab, with one set of limits.
bool CQorvikPageSpacing::Load(int ticketType, int ticketId) {
  SetTicket(ticketType, ticketId);
  if (ticketType < 0 || ticketId < 0) return false;
  SettingsAdapter adapter(ticketId);
  m_limits = {double(adapter.GetPageSpaceMin()), double(adapter.GetPageSpaceMax()),
              double(adapter.GetPageSpaceDefault())};
  return m_limits.IsComplete();
}

void CQorvikPageSpacing::CreateControls() {
  // The form class is shared with the head speed tab. Its m_spacing field holds the page spacing
  // here, and kPageSpacingLabels supplies the texts.
  m_form = PlaceForm<Special_PrinterHeadSpeed_5_0>(this, wxID_ANY);
  m_ready = false;
  m_atRip = m_form->m_atRip;
  m_atPrinterPanel = m_form->m_atControlPanel;
  m_spin = m_form->m_spacing;
  SetSpin(m_spin, m_limits, 10);
  TranslateLabels(this, m_form, kPageSpacingLabels, static_cast<int>(std::size(kPageSpacingLabels)));
  m_ready = true;
  Layout();
}

// Needs the controls from CreateControls. The spin shows the default for a stored -1, and it is
// disabled when the printer's panel is in control.
void CQorvikPageSpacing::InitializeDataMembers() {
  m_ready = false;
  SettingsAdapter adapter(GetTicketId());
  const bool atPanel = adapter.IsPageSpaceUsingPrinterDefaults();
  ShowMode(atPanel, m_atRip, m_atPrinterPanel);
  m_spin->SetValue(StoredOrDefault(adapter.GetPageSpace(), m_limits));
  m_spin->Enable(!atPanel);
  m_ready = true;
}

void CQorvikPageSpacing::OnControlAtRip(wxCommandEvent& /*event*/) {
  if (!m_ready) return;
  SettingsAdapter adapter(GetTicketId());
  adapter.SetPageSpaceUsePrinterDefaults(!m_atRip->GetValue());
  // Stores the default that the field already shows, so that the RIP has a real value to use even
  // if the user never edits it.
  if (adapter.GetPageSpace() < 0) adapter.SetPageSpace(m_limits.defaultValue);
  m_spin->Enable(true);
}

void CQorvikPageSpacing::OnControlAtPrinterPanel(wxCommandEvent& /*event*/) {
  if (!m_ready) return;
  SettingsAdapter(GetTicketId()).SetPageSpaceUsePrinterDefaults(m_atPrinterPanel->GetValue());
  // Only the field is locked; the spacing in the ticket stays for a later switch back.
  m_spin->Enable(false);
}

void CQorvikPageSpacing::OnPageSpacingChanged(wxCommandEvent& /*event*/) {
  if (m_ready) SettingsAdapter(GetTicketId()).SetPageSpace(m_spin->GetValue());
}

// ---- print-head speed ----

wxBEGIN_EVENT_TABLE(CQorvikPrinterHeadSpeed, IQorvikSpecialTabOption)
  EVT_RADIOBUTTON(1001, CQorvikPrinterHeadSpeed::OnControlAtRip)
  EVT_RADIOBUTTON(1004, CQorvikPrinterHeadSpeed::OnControlAtPrinterPanel)
  EVT_TEXT(1002, CQorvikPrinterHeadSpeed::OnHeadSpeedChanged)
wxEND_EVENT_TABLE()

CQorvikPrinterHeadSpeed::CQorvikPrinterHeadSpeed(wxWindow* parent, wxWindowID tabId)
    : IQorvikSpecialTabOption(parent, tabId) {}

// Returns false for a negative id or incomplete limits. The limits kept here are used later by the
// spin's range, by the default shown and by the default stored in OnControlAtRip.
bool CQorvikPrinterHeadSpeed::Load(int ticketType, int ticketId) {
  SetTicket(ticketType, ticketId);
  if (ticketType < 0 || ticketId < 0) return false;
  SettingsAdapter adapter(ticketId);
  m_limits = {double(adapter.GetPrintheadSpeedMin()), double(adapter.GetPrintheadSpeedMax()),
              double(adapter.GetPrintheadSpeedDefault())};
  return m_limits.IsComplete();
}

void CQorvikPrinterHeadSpeed::CreateControls() {
  m_form = PlaceForm<Special_PrinterHeadSpeed_5_0>(this, wxID_ANY);
  m_ready = false;
  m_atRip = m_form->m_atRip;
  m_atPrinterPanel = m_form->m_atControlPanel;
  // In this tab the form's m_spacing field holds the head speed. It moves in steps of 1, where
  // page spacing uses 10.
  m_spin = m_form->m_spacing;
  SetSpin(m_spin, m_limits, 1);
  TranslateLabels(this, m_form, kHeadSpeedLabels, static_cast<int>(std::size(kHeadSpeedLabels)));
  m_ready = true;
  Layout();
}

void CQorvikPrinterHeadSpeed::InitializeDataMembers() {
  // SetValue may raise EVT_TEXT; with the flag down OnHeadSpeedChanged ignores it, so opening the
  // tab does not change the ticket.
  m_ready = false;
  SettingsAdapter adapter(GetTicketId());
  const bool atPanel = adapter.IsPrintheadSpeedUsingPrinterDefaults();
  ShowMode(atPanel, m_atRip, m_atPrinterPanel);
  m_spin->SetValue(StoredOrDefault(adapter.GetPrintheadSpeed(), m_limits));
  m_spin->Enable(!atPanel);
  m_ready = true;
}

void CQorvikPrinterHeadSpeed::OnControlAtRip(wxCommandEvent& /*event*/) {
  if (!m_ready) return;
  SettingsAdapter adapter(GetTicketId());
  adapter.SetPrintheadSpeedUsePrinterDefaults(!m_atRip->GetValue());
  // A speed below zero means none is stored yet. One that is already stored is kept, so switching
  // between the two modes does not lose it.
  if (adapter.GetPrintheadSpeed() < 0) adapter.SetPrintheadSpeed(m_limits.defaultValue);
  m_spin->Enable(true);
}

void CQorvikPrinterHeadSpeed::OnControlAtPrinterPanel(wxCommandEvent& /*event*/) {
  if (!m_ready) return;
  SettingsAdapter(GetTicketId()).SetPrintheadSpeedUsePrinterDefaults(m_atPrinterPanel->GetValue());
  m_spin->Enable(false);
}

void CQorvikPrinterHeadSpeed::OnHeadSpeedChanged(wxCommandEvent& /*event*/) {
  if (m_ready) SettingsAdapter(GetTicketId()).SetPrintheadSpeed(m_spin->GetValue());
}
