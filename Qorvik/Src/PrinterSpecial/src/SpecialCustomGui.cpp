// The custom-GUI tab: its lifetime, its ticket values, the control events and the numbers.
#include "PrinterSpecial/SpecialCustomGui.h"

#include <charconv>
#include <cmath>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>
#include <thread>
#include <utility>

#include <Quillet/Quillet.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/ctrlsub.h>
#include <wx/numformatter.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/textctrl.h>

#include "Adapter/QorvikMediaPrinterOptionsAdapter.h"
#include "Adapter/PrinterOptionsKeys.h"
#include "CustomControl/Labels.h"
#include "HelperClass/SpinCtrlUnits.h"
#include "HelperClass/UnitControls.h"
#include "HelperClass/UnitConverter.h"
#include "PrinterSpecial/ClearableRadioButton.h"
#include "CustomGuiDetail.h"
#include "DescriptionBounds.h"
#include "SpinControl/SpinCtrlDbl.h"

namespace {

using SettingsAdapter = QorvikMediaSpecialSettingsAdapter;

// Looks a key up without inserting it, as operator[] would, and returns a copy. Callers that loop
// over a returned vector therefore keep walking their own copy even if a handler changes the map
// meanwhile. The fallback's type comes from the map, so a plain 0 or an empty wxString fits
// without a cast.
template <class Map, class Key>
auto ValueOr(const Map& map, const Key& key, typename Map::mapped_type fallback) {
  const auto it = map.find(key);
  return it == map.end() ? fallback : it->second;
}

using CustomGuiDetail::ClientInt;

}  // namespace

// The controls are created from a description, so their ids are not known when this table is
// compiled. Each row therefore takes any id, and the handlers use the event's id to look the
// control up in the maps of the last build.
wxBEGIN_EVENT_TABLE(CQorvikSpecialCustomGui, IQorvikSpecialTabOption)
  EVT_CHECKBOX(wxID_ANY, CQorvikSpecialCustomGui::OnCheckBox)
  EVT_RADIOBUTTON(wxID_ANY, CQorvikSpecialCustomGui::OnRadioButton)
  EVT_CHOICE(wxID_ANY, CQorvikSpecialCustomGui::OnChoice)
  EVT_SLIDER(wxID_ANY, CQorvikSpecialCustomGui::OnSlider)
  EVT_TEXT(wxID_ANY, CQorvikSpecialCustomGui::OnText)
  EVT_COMBOBOX(wxID_ANY, CQorvikSpecialCustomGui::OnComboBox)
  EVT_BUTTON(wxID_ANY, CQorvikSpecialCustomGui::OnButton)
wxEND_EVENT_TABLE()

CQorvikSpecialCustomGui::CQorvikSpecialCustomGui(wxWindow* parent, int tabId)
    : IQorvikSpecialTabOption(parent, tabId), m_actionManager(this, true) {}

CQorvikSpecialCustomGui::~CQorvikSpecialCustomGui() {
  // The pending task calls CallAfter on this object, so it has to end before any member goes away.
  // valid() is false when no build ever started the task, and get() would then have nothing to
  // wait for.
  if (m_notificationsFuture.valid()) {
    try {
      // Rethrows whatever stopped the task. It is caught here because an exception leaving a
      // destructor ends the program.
      m_notificationsFuture.get();
    } catch (...) {
      QLOG(1, "CQorvikSpecialCustomGui::~CQorvikSpecialCustomGui: m_notificationsFuture.get() has thrown an exception");
    }
  }
  CQorvikSpecialCustomGui::ClearDescription();
  DeleteControls();
}

// These tables describe one build and most are keyed by window id. Entries left over from an
// earlier build could tie a new control to an old ticket key, partner or group.
void CQorvikSpecialCustomGui::ClearMaps() {
  m_guiTypeById.clear();
  m_ticketKeyById.clear();
  m_valueTextById.clear();
  m_textValuedById.clear();
  m_disableGroupById.clear();
  m_disablingValues.clear();
  m_hideGroupById.clear();
  m_hidingValues.clear();
  m_partnerById.clear();
  m_buttonTargets.clear();
  m_buttonValues.clear();
  m_radioSiblings.clear();
  m_groupMembers.clear();
  m_skippedGroups.clear();
}

void CQorvikSpecialCustomGui::ClearDescription() {
  m_guiTypes.clear();
  m_numOfSup.clear();
  // The loop runs over pointers because a list of the arrays themselves would hold copies, and
  // clearing those would leave the members full.
  for (wxArrayString* texts : {&m_entryIds, &m_entryLabels, &m_entryDefaults, &m_entryTicketKeys, &m_supIds,
                               &m_supLabels, &m_supValues, &m_constraintGuids, &m_ruleIds})
    texts->Clear();
  m_rulesDisabled = false;
  // The maps are derived from the description, so they are emptied together with it.
  ClearMaps();
}

void CQorvikSpecialCustomGui::DeleteControls() {
  if (GetSizer()) {
    // Clear(true) destroys the child windows the sizer manages, and SetSizer(nullptr) then deletes
    // the sizer itself, so the next build starts with neither.
    GetSizer()->Clear(true);
    SetSizer(nullptr);
  }
  // Both lists hold pointers to windows that have just been destroyed. They must be emptied before
  // RefreshLengthUnits walks them again.
  m_lengthCtrls.clear();
  m_unitLabels.clear();
}

void CQorvikSpecialCustomGui::DestroyControls() { DeleteControls(); }

// ---- ticket values -------------------------------------------------------------------------

wxString CQorvikSpecialCustomGui::GetStringValue(const wxString& key, const wxString& defaultValue) {
  // An adapter is made for each call with the present ticket id, so none of these accessors keeps
  // a binding to an earlier ticket.
  const wxString value = SettingsAdapter(GetTicketId()).GetStringByKey(key, defaultValue);
  // A key that exists but holds an empty text counts as unset and gives the default too.
  return value.empty() ? defaultValue : value;
}
double CQorvikSpecialCustomGui::GetDoubleValue(const wxString& key, double defaultValue) {
  return SettingsAdapter(GetTicketId()).GetDoubleByKey(key, defaultValue);
}
int CQorvikSpecialCustomGui::GetIntValue(const wxString& key, int defaultValue) {
  return SettingsAdapter(GetTicketId()).GetIntByKey(key, defaultValue);
}
bool CQorvikSpecialCustomGui::GetBoolValue(const wxString& key, bool defaultValue) {
  return SettingsAdapter(GetTicketId()).GetBoolByKey(key, defaultValue);
}
void CQorvikSpecialCustomGui::SetStringValue(const wxString& key, const wxString& value) {
  SettingsAdapter(GetTicketId()).SetStringByKey(key, value);
}
void CQorvikSpecialCustomGui::SetDoubleValue(const wxString& key, double value) {
  SettingsAdapter(GetTicketId()).SetDoubleByKey(key, value);
}
void CQorvikSpecialCustomGui::SetIntValue(const wxString& key, int value) {
  SettingsAdapter(GetTicketId()).SetIntByKey(key, value);
}
void CQorvikSpecialCustomGui::SetBoolValue(const wxString& key, bool value) {
  SettingsAdapter(GetTicketId()).SetBoolByKey(key, value);
}

void CQorvikSpecialCustomGui::ReadPaperProfile(double& resolutionX, double& resolutionY, int& printQuality,
                                               int& mediaTypeId, int& dotSize) {
  // The adapter fills locals that start at 0, and the caller's variables are assigned afterwards.
  // The two resolutions are rounded to whole numbers, so 1439.6 arrives as 1440.
  double x = 0, y = 0;
  int quality = 0, mediaType = 0, dot = 0;
  QorvikMediaSpecialSettingsAdapter(GetTicketId()).GetEPLValues(x, y, 0, quality, mediaType, dot);
  resolutionX = std::round(x);
  resolutionY = std::round(y);
  printQuality = quality;
  mediaTypeId = mediaType;
  dotSize = dot;
}

// ---- number texts --------------------------------------------------------------------------

wxString CQorvikSpecialCustomGui::FormatInt(int value) { return wxString::Format("%d", value); }

wxString CQorvikSpecialCustomGui::FormatDouble(double value) {
  // The text has four decimals, and a comma written by the numeric locale is turned into a point:
  // 2.5 gives "2.5000" even where Format writes "2,5000". Ticket texts thus look the same under
  // every locale.
  wxString text = wxString::Format("%.4f", value);
  text.Replace(",", ".");
  return text;
}

int CQorvikSpecialCustomGui::ParseInt(const wxString& text, int defaultValue) {
  // Keeps the UTF-8 bytes alive for the pointers into them that from_chars uses below.
  const std::string narrow = text.utf8_string();
  const char* const end = narrow.data() + narrow.size();
  int value = 0;
  const auto [next, error] = std::from_chars(DescriptionBounds::SkipNumberLead(narrow.data(), end), end, value);
  // from_chars stops at the first character that cannot continue the integer, and what follows is
  // ignored, so "12 mm" gives 12 and "3.9" gives 3. A text with no digits, or a number too large
  // for an int, gives the default.
  return error == std::errc() ? value : defaultValue;
}

double CQorvikSpecialCustomGui::ParseDouble(const wxString& text, double defaultValue) const {
  // Read without the C library's numeric locale, so that "1,5" and "1.5" both give 1.5
  // whichever separator the user's locale writes; "nan" and "inf" are no numbers here.
  double value = defaultValue;
  // Tests the result of the parse rather than the number, so a failed parse returns the default
  // whatever it left in value.
  return DescriptionBounds::ParseFiniteDouble(text.utf8_string(), value) ? value : defaultValue;
}

// ---- building and notifications ------------------------------------------------------------

void CQorvikSpecialCustomGui::InitializeDataMembers() {
  QTRACE_SCOPE();
  // A rebuild destroys the controls, and while a popup is open the handler of one of them may
  // still be running. The request is only noted here, and EndModalPopup carries it out once the
  // last popup has closed.
  if (m_modalPopups > 0) {
    m_rebuildAfterPopup = true;
    return;
  }
  // Filling new controls can raise the same events as a user's input. With this flag off the
  // handlers return at once, so the build neither writes to the ticket nor runs actions.
  m_controlEventsEnabled = false;
  m_decimalComma = wxNumberFormatter::GetDecimalSeparator() == ',';
  // The order matters: the old description and controls go first, then the new description is
  // read, and the controls are built from it.
  ClearDescription();
  DestroyControls();
  ReadDescription();
  BuildControls();
  // Walks a copy, so that nothing called in the loop can invalidate the iteration by changing the
  // map.
  for (const auto& [id, guiType] : std::unordered_map<int, int>(m_guiTypeById)) {
    if (guiType != CG_GUI_CHOICE && guiType != CG_GUI_CHOICE_TEXT) continue;
    auto* const choice = wxDynamicCast(FindControl(id), wxChoice);
    if (!choice) continue;
    const int selection = choice->GetSelection();
    // With nothing selected there is no client data to read, so the groups are set by the state
    // "off" instead of by a value.
    if (selection == wxNOT_FOUND || selection >= static_cast<int>(choice->GetCount()))
      UpdateHideGroupByState(id, false);
    else
      UpdateHideGroupByValue(id, static_cast<int>(ClientInt(choice->GetClientData(selection))));
    Layout();
  }
  // The derived hook and the notifications come after the choices have settled which groups are
  // hidden, and user events are let in last.
  OnControlsInitialized();
  EnableNotifications();
  m_controlEventsEnabled = true;
}

int CQorvikSpecialCustomGui::NotificationDelayMs() {
  if (const char* text = std::getenv("VELTROPE_CUSTOMGUI_NOTIFY_DELAY_MS")) {
    char* end = nullptr;
    const long ms = std::strtol(text, &end, 10);
    // Accepts 0 to 60000. Text behind the number is ignored: "250ms" gives 250, while "abc", "-5"
    // and "60001" fall through to the 1000 below.
    if (end != text && ms >= 0 && ms <= 60000) return static_cast<int>(ms);
  }
  return 1000;
}

void CQorvikSpecialCustomGui::EnableNotifications() {
  QTRACE_SCOPE();
  // The moment is fixed before the thread starts, so a slow thread start does not lengthen the
  // delay. On a rebuild, assigning the new future also waits for the earlier task, because a
  // future from std::async blocks when it gives up its task.
  const auto due = std::chrono::steady_clock::now() + std::chrono::milliseconds(NotificationDelayMs());
  // The task only queues the hand-off: it never waits for this thread, so the destructor's
  // wait for it is bounded by the delay. A queued call dies with the tab.
  m_notificationsFuture = std::async(std::launch::async, [this, due] {
    std::this_thread::sleep_until(due);
    // CallAfter posts to the event loop, so the action manager is entered on the GUI thread and
    // not on the task's thread.
    CallAfter([this] { m_actionManager.enableNotifications(); });
  });
}

// ---- control events ------------------------------------------------------------------------

wxWindow* CQorvikSpecialCustomGui::FindControl(int windowId) const {
  // 0 is what the lookups give for a missing entry and -1 is wxID_ANY, so neither can name a
  // particular control.
  if (windowId == 0 || windowId == -1) return nullptr;
  // The search starts at the children because FindWindow also tests the window it is called on.
  // The tab's own id could otherwise match and the tab would be taken for a control.
  for (wxWindow* child : GetChildren())
    if (wxWindow* found = child->FindWindow(windowId)) return found;
  return nullptr;
}

// Common start of the control handlers. It fills key and textValued, runs the actions tied to the
// control and returns the control to read. Null means the handler should stop: events are off, the
// actions consumed the event, there is no usable key, or the control is gone.
wxWindow* CQorvikSpecialCustomGui::StartControlEvent(wxCommandEvent& event, wxString& key, bool& textValued) {
  if (!m_controlEventsEnabled) return nullptr;
  const int id = event.GetId();
  // Both values are read before the actions run, since an action may change the maps. The control
  // is looked up after them, so one that an action removed is not handed back.
  key = ValueOr(m_ticketKeyById, id, wxString());
  textValued = ValueOr(m_textValuedById, id, 0) == 1;
  if (!m_actionManager.executeActions(id)) return nullptr;
  // Keys of fewer than two characters mean that nothing is stored. The control's actions have run
  // all the same.
  if (key.length() < 2) return nullptr;
  return FindControl(id);
}

// For a text-valued control the number is not the value but an id into m_valueTextById, and the
// text found there is stored. An unknown id stores an empty text.
void CQorvikSpecialCustomGui::WriteValue(const wxString& key, bool textValued, int value) {
  if (textValued)
    SetStringValue(key, ValueOr(m_valueTextById, value, wxString()));
  else
    SetIntValue(key, value);
}

void CQorvikSpecialCustomGui::OnCheckBox(wxCommandEvent& event) {
  wxString key;
  bool textValued = false;
  auto* const box = wxDynamicCast(StartControlEvent(event, key, textValued), wxCheckBox);
  if (!box) return;
  const int id = event.GetId();
  const bool checked = box->GetValue();
  // The client data packs two values: the upper 16 bits for checked, the lower 16 for unchecked.
  // 0x00050002 writes 5 when checked and 2 when unchecked. Data of 0 means that no pair was given,
  // and 1 or 0 is written instead.
  const auto data = static_cast<uint32_t>(ClientInt(box->GetClientData()));
  if (data != 0) {
    const int value = static_cast<int>(checked ? (data >> 16) : (data & 0xFFFF));
    WriteValue(key, textValued, value);
  } else if (textValued) {
    SetStringValue(key, checked ? "1" : "0");
  } else {
    SetIntValue(key, checked ? 1 : 0);
  }
  UpdateDisableGroup(id, checked ? 1 : 0);
  UpdateHideGroupByState(id, checked);
}

void CQorvikSpecialCustomGui::OnRadioButton(wxCommandEvent& event) {
  wxString key;
  bool textValued = false;
  // No cast to one class here, because a radio button of the tab may be a CClearableRadioButton or
  // a plain wxRadioButton. Its client data is available from wxWindow either way.
  wxWindow* const radio = StartControlEvent(event, key, textValued);
  if (!radio) return;
  const int id = event.GetId();
  WriteValue(key, textValued, static_cast<int>(ClientInt(radio->GetClientData())));
  // Exclusivity is enforced by hand: the siblings recorded at the build are switched off one after
  // the other, whichever of the two classes they are.
  for (const int sibling : ValueOr(m_radioSiblings, id, std::vector<int>())) {
    wxWindow* const other = FindControl(sibling);
    if (auto* const own = wxDynamicCast(other, CClearableRadioButton))
      own->SetValue(false);
    else if (auto* const wx = wxDynamicCast(other, wxRadioButton))
      wx->SetValue(false);
  }
  // This event means the button was switched on, so the groups get the state 1 and not the value
  // that was stored.
  UpdateDisableGroup(id, 1);
  UpdateHideGroupByValue(id, 1);
}

void CQorvikSpecialCustomGui::OnChoice(wxCommandEvent& event) {
  wxString key;
  bool textValued = false;
  auto* const choice = wxDynamicCast(StartControlEvent(event, key, textValued), wxChoice);
  if (!choice) return;
  const int id = event.GetId();
  // Stays -1 when no item is selected. Nothing is written then, but the groups are still updated
  // with -1.
  int value = -1;
  const int selection = choice->GetSelection();
  if (choice->GetCount() > 0 && selection >= 0 && selection < static_cast<int>(choice->GetCount())) {
    value = static_cast<int>(ClientInt(choice->GetClientData(selection)));
    WriteValue(key, textValued, value);
  }
  UpdateDisableGroup(id, value);
  UpdateHideGroupByValue(id, value);
}

void CQorvikSpecialCustomGui::OnSlider(wxCommandEvent& event) {
  wxString key;
  bool textValued = false;
  auto* const slider = wxDynamicCast(StartControlEvent(event, key, textValued), wxSlider);
  if (!slider) return;
  const int value = slider->GetValue();
  // Here the text is the number itself, 40 giving "40". WriteValue would treat 40 as an id and
  // look up a text for it.
  if (textValued)
    SetStringValue(key, FormatInt(value));
  else
    SetIntValue(key, value);
  // The partner, for instance a spin beside the slider, is moved after the value has been stored.
  SyncPartnerControl(event.GetId(), value);
}

namespace {
bool IsWritableSpinValue(const wxSpinCtrlDbl& spin) {
  const double value = spin.GetValue();
  if (!std::isfinite(value)) return false;
  const double minimum = spin.GetMin(), maximum = spin.GetMax();
  // A range whose minimum is not at or below its maximum counts as no range. With 0 to 100, 120 is
  // refused; with 0 to -1, any finite value passes.
  return !(minimum <= maximum) || (value >= minimum && value <= maximum);
}
}  // namespace

void CQorvikSpecialCustomGui::OnText(wxCommandEvent& event) {
  if (!m_controlEventsEnabled) return;
  // Read before StartControlEvent, because the actions it runs may change the maps.
  const int guiType = ValueOr(m_guiTypeById, event.GetId(), 0);
  wxString key;
  bool textValued = false;
  wxWindow* const control = StartControlEvent(event, key, textValued);
  if (!control || guiType <= 0) return;
  auto* const spin = wxDynamicCast(control, wxSpinCtrlDbl);
  // Only a finite number within the spin's range reaches the ticket.
  if (spin && !IsWritableSpinValue(*spin)) return;
  switch (guiType) {
    case CG_GUI_SPIN:
    case CG_GUI_SPIN_TEXT: {
      if (!spin) return;
      // The cast drops the fraction, so 7.9 is stored as 7 and the partner is given 7 as well.
      const int value = static_cast<int>(spin->GetValue());
      if (textValued)
        SetStringValue(key, FormatInt(value));
      else
        SetIntValue(key, value);
      SyncPartnerControl(event.GetId(), value);
      return;
    }
    case CG_GUI_SPIN_DECIMAL:
    case CG_GUI_SPIN_DECIMAL_TEXT:
      if (!spin) return;
      // The text form goes through FormatDouble, so it has a point and four decimals whatever the
      // locale.
      if (textValued)
        SetStringValue(key, FormatDouble(spin->GetValue()));
      else
        SetDoubleValue(key, spin->GetValue());
      return;
    case CG_GUI_TEXT:
      if (auto* const text = wxDynamicCast(control, wxTextCtrl)) SetStringValue(key, text->GetValue());
      return;
    case CG_GUI_SPIN_LENGTH:
      // Lengths are stored in millimetres whichever unit the spin shows, so a change of the
      // display unit leaves the stored value valid.
      if (spin) SetDoubleValue(key, ConvertToMillimetres(spin->GetValue(), GetUnitConverter().GetUnit()));
      return;
    default:
      return;
  }
}

void CQorvikSpecialCustomGui::OnComboBox(wxCommandEvent& event) {
  wxString key;
  bool textValued = false;
  // A combo box only triggers its actions. The key, the flag and the returned control are not
  // used, and nothing is stored from here.
  StartControlEvent(event, key, textValued);
}

void CQorvikSpecialCustomGui::OnButton(wxCommandEvent& event) {
  if (!m_controlEventsEnabled) return;
  const int id = event.GetId();
  // A button needs no ticket key, so it does not go through StartControlEvent, which would stop at
  // the missing key.
  if (id <= 0 || !m_actionManager.executeActions(id)) return;
  // Copies, because setting a control below can raise further events while the loop is still
  // running.
  const std::vector<int> targets = ValueOr(m_buttonTargets, id, std::vector<int>());
  const std::vector<wxString> values = ValueOr(m_buttonValues, id, std::vector<wxString>());
  // Targets and values are paired by position and the shorter list decides: with three targets and
  // two values the third control is left alone.
  for (size_t i = 0; i < targets.size() && i < values.size(); ++i) SetControlFromText(targets[i], values[i]);
}

void CQorvikSpecialCustomGui::SetControlFromText(int windowId, const wxString& text) {
  if (windowId <= 0) return;
  wxWindow* const control = FindControl(windowId);
  if (!control) return;
  auto* const spin = wxDynamicCast(control, wxSpinCtrlDbl);
  // The kind recorded at the build decides how the text is read. A text that is no number counts
  // as 0, which unticks a box or a radio button. An id without a recorded kind changes nothing.
  switch (ValueOr(m_guiTypeById, windowId, 0)) {
    case CG_GUI_LABEL:
      if (auto* const label = dynamic_cast<CTransparentStaticText*>(control)) label->SetLabel(DecodeXmlEntities(text));
      return;
    case CG_GUI_CHECKBOX:
    case CG_GUI_CHECKBOX_TEXT:
      if (auto* const box = wxDynamicCast(control, wxCheckBox)) box->SetValue(ParseInt(text, 0) != 0);
      return;
    case CG_GUI_RADIO:
    case CG_GUI_RADIO_TEXT:
      if (auto* const own = wxDynamicCast(control, CClearableRadioButton)) own->SetValue(ParseInt(text, 0) != 0);
      return;
    case CG_GUI_SLIDER:
    case CG_GUI_SLIDER_TEXT:
      if (auto* const slider = wxDynamicCast(control, wxSlider)) slider->SetValue(ParseInt(text, 0));
      return;
    case CG_GUI_SPIN:
    case CG_GUI_SPIN_TEXT:
      if (spin) spin->SetValue(static_cast<double>(ParseInt(text, 0)));
      return;
    case CG_GUI_SPIN_DECIMAL:
    case CG_GUI_SPIN_DECIMAL_TEXT:
    case CG_GUI_SPIN_LENGTH:
      if (spin) spin->SetValue(ParseDouble(text, 0));
      return;
    case CG_GUI_TEXT:
      // SetValue of a wxTextCtrl raises a text event, unlike ChangeValue. While control events are
      // on, OnText therefore runs and stores the new text too.
      if (auto* const field = wxDynamicCast(control, wxTextCtrl)) field->SetValue(DecodeXmlEntities(text));
      return;
    default:
      return;
  }
}

void CQorvikSpecialCustomGui::SyncPartnerControl(int windowId, int value) {
  const int partner = ValueOr(m_partnerById, windowId, 0);
  // A missing partner reads as 0. A spin and a slider can each be the other's partner, so both
  // kinds are tried on the window found.
  if (partner < 1) return;
  wxWindow* const control = FindControl(partner);
  if (auto* const spin = wxDynamicCast(control, wxSpinCtrlDbl))
    spin->SetValue(static_cast<double>(value));
  else if (auto* const slider = wxDynamicCast(control, wxSlider))
    slider->SetValue(value);
}

// ---- choices and units ---------------------------------------------------------------------

int CQorvikSpecialCustomGui::FindChoiceString(int windowId, const wxString& text) {
  if (windowId < 0) return -1;
  // wxItemContainer is not a wxObject, so this needs dynamic_cast rather than wxDynamicCast. It
  // covers the controls that hold a list of items, not just wxChoice.
  auto* const items = dynamic_cast<wxItemContainer*>(FindControl(windowId));
  if (!items) return -1;
  // Case is ignored and the first match wins: among "Draft" and "Normal", "normal" gives 1.
  // Without a match the result is -1.
  for (unsigned i = 0; i < items->GetCount(); ++i)
    if (items->GetString(i).IsSameAs(text, false)) return static_cast<int>(i);
  return -1;
}

wxString CQorvikSpecialCustomGui::GetChoiceSelectionText(int windowId) {
  if (windowId < 0) return {};
  auto* const items = dynamic_cast<wxItemContainer*>(FindControl(windowId));
  if (!items || items->GetSelection() == wxNOT_FOUND) return {};
  return items->GetStringSelection();
}

void CQorvikSpecialCustomGui::SetChoiceSelection(int windowId, int index) {
  if (windowId < 0) return;
  // SetSelection raises no event, so OnChoice does not run and the ticket keeps its value.
  // wxNOT_FOUND as the index clears the selection.
  if (auto* const items = dynamic_cast<wxItemContainer*>(FindControl(windowId))) items->SetSelection(index);
}

namespace {
// The unit helpers take a pointer and a count of plain entries, so the window and step of each
// control are copied into such an array.
std::vector<UnitControlEntry> Entries(const std::vector<CQorvikSpecialCustomGui::UnitControl>& controls) {
  std::vector<UnitControlEntry> entries;
  for (const auto& control : controls) entries.push_back({control.window, control.step});
  return entries;
}
}  // namespace

void CustomGuiDetail::ApplyLengthSpinUnit(wxSpinCtrlDbl* spin, double stepMm) {
  // The unit is read once, so the format and the increment cannot end up in different units. The
  // step is given in millimetres.
  const int32_t unit = GetUnitConverter().GetUnit();
  SetSpinCtrlFormatForUnit(spin, unit);
  SetSpinCtrlIncrementForUnit(spin, stepMm, unit);
}

void CQorvikSpecialCustomGui::RefreshLengthUnits() {
  // A change of unit shows the same lengths anew: nothing is written to the ticket.
  const bool eventsEnabled = std::exchange(m_controlEventsEnabled, false);
  const std::vector<UnitControlEntry> lengths = Entries(m_lengthCtrls);
  const std::vector<UnitControlEntry> labels = Entries(m_unitLabels);
  ConvertTextControlsToCurrentUnit(lengths.data(), lengths.size());
  ConvertTextControlsToCurrentUnit(labels.data(), labels.size());
  for (const auto& control : m_lengthCtrls)
    if (auto* const spin = wxDynamicCast(control.window, wxSpinCtrlDbl)) CustomGuiDetail::ApplyLengthSpinUnit(spin, 0.01);
  // Puts back the earlier state instead of plain true, so a refresh during a build does not let
  // events in too soon.
  m_controlEventsEnabled = eventsEnabled;
}

// ---- what the last build made --------------------------------------------------------------

int CQorvikSpecialCustomGui::GetControlId(const wxString& guid) const { return ValueOr(m_ctrlIdByGuid, guid, 0); }
int CQorvikSpecialCustomGui::GetGuiTypeOf(int windowId) const { return ValueOr(m_guiTypeById, windowId, 0); }
wxString CQorvikSpecialCustomGui::GetTicketKeyOf(int windowId) const {
  return ValueOr(m_ticketKeyById, windowId, wxString());
}
std::vector<int> CQorvikSpecialCustomGui::GetRadioSiblings(int windowId) const {
  return ValueOr(m_radioSiblings, windowId, std::vector<int>());
}
std::vector<int> CQorvikSpecialCustomGui::GetGroupMembers(const wxString& group) const {
  return ValueOr(m_groupMembers, group, std::vector<int>());
}
int CQorvikSpecialCustomGui::GetPartnerOf(int windowId) const { return ValueOr(m_partnerById, windowId, 0); }
// Gives -1 for an unknown GUID where GetControlId gives 0. FindControl treats both as no control.
int CQorvikSpecialCustomGui::GetWindowIdOfGuid(const wxString& guid) const { return ValueOr(m_ctrlIdByGuid, guid, -1); }
bool CQorvikSpecialCustomGui::IsTextValued(int windowId) const { return ValueOr(m_textValuedById, windowId, 0) == 1; }
wxString CQorvikSpecialCustomGui::GetValueText(int valueId) const { return ValueOr(m_valueTextById, valueId, wxString()); }

bool CQorvikSpecialCustomGui::FindValueId(const wxString& text, int& id) const {
  // The lowest id of that text, so that the answer does not depend on the map's order.
  bool found = false;
  for (const auto& [valueId, valueText] : m_valueTextById)
    if (valueText == text && (!found || valueId < id)) {
      // The output is assigned only on a match, so the caller's id is unchanged when the result is
      // false. If ids 7 and 3 hold the same text, the answer is 3.
      id = valueId;
      found = true;
    }
  return found;
}

bool CQorvikSpecialCustomGui::HasGroup(const wxString& group) const { return m_groupMembers.count(group) > 0; }

std::unique_ptr<wxEventFilter> CQorvikSpecialCustomGui::BlockAllEvents(wxWindow* window) {
  // The caller owns the filter, and its lifetime is the length of the block: events flow again
  // once the pointer is released.
  return std::make_unique<SkipAllEventsUntilDestroyed::wxEventFilterIgnoreAllEvents>(window);
}

void CQorvikSpecialCustomGui::ReloadFromServer() {
  m_controlEventsEnabled = false;
  wxWindow* const holder = GetParent();
  // Painting is held back while the controls are destroyed and made anew, so the half-built tab is
  // not seen.
  if (holder) holder->Freeze();
  try {
    InitializeDataMembers();
    if (wxSizer* const sizer = GetSizer()) sizer->ShowItems(true);
    Show();
    if (holder) holder->Layout();
    RefreshScrollbars();
  } catch (...) {
    // The exception ends here, so Thaw below is reached after a failed rebuild too. Without it the
    // parent would stay frozen.
    QLOG(1, "CQorvikSpecialCustomGui::ReloadFromServer: the rebuild failed");
  }
  if (holder) holder->Thaw();
  // InitializeDataMembers switches events on at its end, but not when it throws or puts the
  // rebuild off for a popup. This covers those two cases.
  m_controlEventsEnabled = true;
}

void CQorvikSpecialCustomGui::EndModalPopup() {
  if (m_modalPopups > 0) --m_modalPopups;
  // Popups can nest, so only the closing of the last one starts the rebuild that was put off, and
  // only if one was asked for.
  if (m_modalPopups > 0 || !m_rebuildAfterPopup) return;
  // Cleared before the rebuild is queued, so one request leads to one rebuild.
  m_rebuildAfterPopup = false;
  // After the events that opened the popup have been handled.
  CallAfter([this] { ReloadFromServer(); });
}

// ---- the event filter ----------------------------------------------------------------------

namespace SkipAllEventsUntilDestroyed {
wxEventFilterIgnoreAllEvents::wxEventFilterIgnoreAllEvents(wxWindow* window) : m_window(window) {
  // Filters are global to the application. The window serves here as a switch, and with null
  // nothing is registered. The destructor tests the same condition, because wxWidgets expects
  // RemoveFilter to find the filter it is given.
  if (m_window) wxEvtHandler::AddFilter(this);
}
wxEventFilterIgnoreAllEvents::~wxEventFilterIgnoreAllEvents() {
  if (m_window) wxEvtHandler::RemoveFilter(this);
}
// Event_Ignore makes wxWidgets drop the event without calling any handler. The window is not
// compared, so this holds for events of the whole application.
int wxEventFilterIgnoreAllEvents::FilterEvent(wxEvent& /*event*/) { return Event_Ignore; }
}  // namespace SkipAllEventsUntilDestroyed
