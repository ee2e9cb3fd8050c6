/*
 * Shows a family's presets in a choice whose entries carry the preset ids, and turns the user's
 * actions into calls on the adapter. Init creates the adapter and the subscriber and fills the
 * choice; SetTicket then names the ticket that later actions work on. Picking an entry applies or
 * clears a preset, and m_applying stays set until a queued event arrives, so that the subscriber
 * can tell these changes from a hand edit. Saving and deleting do not touch the list themselves:
 * the subscriber adds and removes entries as the server's updates and notifications come in.
 */
#include "Preset/Preset_UI.h"

#include <cstdint>
#include <vector>

#include <Quillet/Quillet.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "Adapter/BlankName.h"
#include "Adapter/ToUpperLocaleAware.h"
#include "CustomControl/AnalyticControls.h"
#include "CustomControl/Button.h"
#include "CustomControl/ControlFactory.h"
#include "Dialogs/PresetDeleteDialog.h"
#include "Dialogs/ServerFailurePopup.h"
#include "Dialogs/UserInputWithErrorDisplayStringDlg.h"
#include "Event/ViewEvents.h"
#include "HelperClass/UiResources.h"
#include "Localization/TranslationDictionary.h"
#include "Login/LoginApp.h"
#include "Preset/Preset.h"
#include "custom_control/ModalSeam.h"

wxDEFINE_EVENT(wxEVT_PRESET_UI_APPLY_DONE, wxCommandEvent);

namespace {

// The same value that ClearPreset writes as the ticket's id, so looking up a cleared reference
// finds the no-preset entry.
constexpr int kNoPreset = -1;

// The pointer is only a carrier for the number and must not be dereferenced or freed. Going
// through intptr_t keeps the sign, so -1 comes back as -1 from PresetIdAt.
void* AsClientData(int presetId) { return reinterpret_cast<void*>(static_cast<intptr_t>(presetId)); }

// The control factory makes the bar through this library, which it cannot link.
const bool gCreationInstalled = [] {
  SetPresetUICreator([](wxWindow* parent, int id) { return new CPreset_UI(parent, id); });
  return true;
}();

}  // namespace

wxBEGIN_EVENT_TABLE(CPreset_UI, wxPanel)
  EVT_CHOICE(kPresetChoiceId, CPreset_UI::OnPresetSelected)
  EVT_BUTTON(kSavePresetId, CPreset_UI::OnSaveClicked)
  EVT_BUTTON(kDeletePresetId, CPreset_UI::OnDeleteClicked)
  EVT_COMMAND(wxID_ANY, wxEVT_PRESET_UI_APPLY_DONE, CPreset_UI::OnApplyDone)
wxEND_EVENT_TABLE()

CPreset_UI::CPreset_UI(wxWindow* parent, wxWindowID id)
    : wxPanel(parent, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER) {
  (void)gCreationInstalled;
  SetBackgroundColour(*wxWHITE);
  const wxBitmap save = LoadIcon("pi-save.png", wxBITMAP_TYPE_PNG);
  const wxBitmap saveDisabled = LoadIcon("pi-save-disabled.png", wxBITMAP_TYPE_PNG);
  const wxBitmap remove = LoadIcon("Qorvik_delete_active.png", wxBITMAP_TYPE_PNG);
  const wxBitmap removeOver = LoadIcon("Qorvik_delete_over.png", wxBITMAP_TYPE_PNG);
  const wxBitmap removeDisabled = LoadIcon("Qorvik_delete_disabled.png", wxBITMAP_TYPE_PNG);

  m_label = new wxStaticText(this, wxID_ANY, TranslateKey("kPresets"));
  // Made in two steps: the constructor takes the analytics name, and Create makes the actual
  // window with the id that the event table listens for.
  auto* const choice = new AnalyticChoiceBox("Preset Choice");
  choice->Create(this, kPresetChoiceId);
  m_choice = choice;
  IControlFactory* const factory = GetAnalyticControlFactory();
  m_saveButton = factory->CreateImageButton(this, kSavePresetId, save, save, saveDisabled, wxDefaultPosition,
                                            wxDefaultSize, TranslateKey("Save Preset"), "Save Preset");
  m_deleteButton = factory->CreateImageButton(this, kDeletePresetId, remove, removeOver, removeDisabled,
                                              wxDefaultPosition, wxDefaultSize, TranslateKey("Delete Preset"),
                                              "Delete Preset");
  // The no-preset entry is there before Init, so the choice is usable while there is still no
  // adapter.
  AppendEntry(TranslateKey("kNoPresetSelected"), kNoPreset);
  SelectPresetIndex(0);
  m_saveButton->SetBackgroundColour(GetBackgroundColour());
  m_deleteButton->SetBackgroundColour(GetBackgroundColour());

  auto* const row = new wxBoxSizer(wxHORIZONTAL);
  // Proportion 1 gives the choice all spare width; the buttons keep their own size.
  row->Add(m_choice, 1, wxALIGN_CENTER_VERTICAL);
  row->Add(10, 0);
  row->Add(m_saveButton, 0, wxALIGN_CENTER_VERTICAL);
  row->Add(m_deleteButton, 0, wxALIGN_CENTER_VERTICAL);
  row->Add(10, 0);
  auto* const main = new wxBoxSizer(wxVERTICAL);
  main->Add(m_label, 0, wxEXPAND);
  main->Add(row, 0, wxEXPAND);
  SetSizerAndFit(main);
}

CPreset_UI::~CPreset_UI() {
  m_adapter.reset();
  // The subscriber holds a raw pointer to this bar, so it is taken off its events and keys before
  // it is destroyed. Without an Init there is none.
  if (m_subscriber) {
    const int events[] = {VT_EVT_SERVER_NOTIFICATION, -1};
    m_subscriber->UnsubscribeFromEvents(events);
    m_subscriber->UnsubscribeFromKeys(m_subscriber->CreatedKeyList());
    m_subscriber->UnsubscribeFromKeys(m_subscriber->Keys());
    m_subscriber.reset();
  }
}

void CPreset_UI::Init(int presetType, const char* const* keys, const char* nameKey, const char* idKey,
                      const char* lastModifiedKey, const char* createdKey, int notificationId,
                      const char* flagKey) {
  // The adapter has to exist before PopulatePresetChoice below, which returns at once without one.
  m_adapter = std::make_unique<Preset>(nameKey, idKey, lastModifiedKey, createdKey, presetType, keys, flagKey);
  const char* const created[] = {createdKey, nullptr};
  CLoginApp::GetInstance()->EnableDisableNotification(presetType, -3, created);
  m_subscriber = std::make_unique<CPreset_UISubscriber>(this, createdKey, presetType, notificationId, keys);
  // Two subscriptions with different purposes: the created key announces new presets, the panel's
  // keys announce edits that may end the reference to a preset.
  m_subscriber->SubscribeToKeys(m_subscriber->CreatedKeyList());
  m_subscriber->SubscribeToKeys(keys);
  const int events[] = {VT_EVT_SERVER_NOTIFICATION, -1};
  m_subscriber->SubscribeToEvents(events);
  PopulatePresetChoice();
}

void CPreset_UI::SetTicket(int type, int id) {
  // Only remembers the ticket; the shown entry does not change until SelectPresetById is called.
  m_ticketType = type;
  m_ticketId = id;
}

void CPreset_UI::AppendEntry(const wxString& text, int presetId) { m_choice->Append(text, AsClientData(presetId)); }

int CPreset_UI::PresetIdAt(int index) const {
  // Covers wxNOT_FOUND as well, so a choice with nothing selected counts as no preset.
  if (index < 0 || index >= static_cast<int>(m_choice->GetCount())) return kNoPreset;
  return static_cast<int>(reinterpret_cast<intptr_t>(m_choice->GetClientData(index)));
}

int CPreset_UI::FindPresetEntry(int presetId) const {
  for (unsigned i = 0; i < m_choice->GetCount(); ++i)
    if (PresetIdAt(static_cast<int>(i)) == presetId) return static_cast<int>(i);
  return wxNOT_FOUND;
}

bool CPreset_UI::HasPresets() {
  std::vector<int> ids;
  std::vector<wxString> names;
  std::vector<bool> flags;
  // Asks the adapter rather than the choice, and needs it to exist; Enable checks that first.
  m_adapter->EnumeratePresets(ids, names, flags);
  return !ids.empty();
}

void CPreset_UI::PopulatePresetChoice() {
  ::Quillet::ScopeTraceLoggerHolder trace;
  if (::Quillet::ILogger::getInstance()->isEnabled(::Quillet::kScopeTraceLevel))
    ::Quillet::getScopePerformaceTraceLogger(QUILLET_FILE, __LINE__, "Common\\Preset\\Preset_UI",
                                             __PRETTY_FUNCTION__, trace);
  if (!m_adapter) return;
  std::vector<int> ids;
  std::vector<wxString> names;
  std::vector<bool> flags;
  m_adapter->EnumeratePresets(ids, names, flags);
  // Clearing also drops the selection. Entry 0 is selected again below only when presets were
  // added; otherwise nothing is selected, which PresetIdAt also reads as no preset.
  m_choice->Clear();
  AppendEntry(TranslateKey("kNoPresetSelected"), kNoPreset);
  bool appended = false;
  if (ids.size() == names.size()) {
    // Names are stored untranslated and translated only for display, so an entry's text can differ
    // from the preset's name.
    for (size_t i = 0; i < ids.size(); ++i) AppendEntry(TranslateKey(names[i]), ids[i]);
    appended = !ids.empty();
  }
  if (appended) SelectPresetIndex(0);
  m_deleteButton->Enable(!ids.empty());
}

void CPreset_UI::SelectPresetIndex(int index) {
  if (index >= static_cast<int>(m_choice->GetCount())) return;
  m_choice->SetSelection(index);
  // Saving is offered only while no preset is selected.
  m_saveButton->Enable(PresetIdAt(m_choice->GetSelection()) == kNoPreset);
}

void CPreset_UI::SelectPresetById(int presetId) {
  // The entries at hand are tried first. An id that is not among them, such as a preset made
  // elsewhere, causes one refill and a second search; if that fails too, the no-preset entry is
  // shown.
  if (const int entry = FindPresetEntry(presetId); entry != wxNOT_FOUND) {
    SelectPresetIndex(entry);
    return;
  }
  if (m_choice->GetCount() > 0) SelectPresetIndex(0);
  // Matters for an empty choice and id -1: PresetIdAt(0) then gives -1 too, and no refill is
  // needed.
  if (PresetIdAt(0) == presetId) return;
  PopulatePresetChoice();
  const int entry = FindPresetEntry(presetId);
  SelectPresetIndex(entry == wxNOT_FOUND ? 0 : entry);
}

bool CPreset_UI::Enable(bool enable) {
  if (!wxPanel::Enable(enable)) return false;
  if (!enable) {
    m_label->Disable();
    m_choice->Disable();
    m_saveButton->Disable();
    m_deleteButton->Disable();
    return true;
  }
  m_label->Enable();
  m_choice->Enable();
  if (m_choice->GetCount() > 0) {
    const int selected = m_choice->GetSelection();
    // The buttons are not simply switched on: Save depends on the selection, with no selection
    // taken as entry 0, and Delete on whether the family has presets.
    m_saveButton->Enable(PresetIdAt(selected == wxNOT_FOUND ? 0 : selected) == kNoPreset);
    m_deleteButton->Enable(m_adapter && HasPresets());
  }
  return true;
}

void CPreset_UI::OnPresetSelected(wxCommandEvent&) {
  if (!m_adapter) return;
  const int presetId = PresetIdAt(m_choice->GetSelection());
  // Must be set before the adapter writes. The writes come back to the subscriber as local changes
  // of the edited ticket, and it would otherwise clear the reference just applied.
  m_applying = true;
  if (presetId < 0)
    m_adapter->ClearPreset(m_ticketType, m_ticketId);
  else
    m_adapter->ApplyPreset(m_ticketType, m_ticketId, presetId);
  m_saveButton->Enable(presetId == kNoPreset);
  // Queued rather than handled at once, so the flag falls only after the key changes of this apply
  // have been delivered.
  GetEventHandler()->QueueEvent(new wxCommandEvent(wxEVT_PRESET_UI_APPLY_DONE, 0));
}

void CPreset_UI::OnApplyDone(wxCommandEvent&) { m_applying = false; }

void CPreset_UI::OnSaveClicked(wxCommandEvent&) { OnSavePreset(); }
void CPreset_UI::OnDeleteClicked(wxCommandEvent&) { OnDeletePreset(); }

void CPreset_UI::OnSavePreset() {
  if (!m_adapter) return;
  wxString error;
  wxString name = m_adapter->GetNextAvailablePresetName(TranslateKey("Preset"));
  // Each round shows the dialog with the name last entered and the reason it was turned down. The
  // loop ends when the user cancels or the preset is created.
  for (;;) {
    int result;
    {
      CUserInputWithErrorDisplayStringDlg dialog(this, 0, wxID_ANY, ToUpperLocaleAware(TranslateKey("Preset Name")),
                                                 name, error, wxDefaultPosition, wxDefaultSize,
                                                 wxDEFAULT_DIALOG_STYLE, "CUserInputWithErrorDisplayStringDlg");
      result = ShowModalDialog(dialog);
      if (result == wxID_OK) name = dialog.GetValue();
    }
    if (result != wxID_OK) return;
    if (IsBlankName(name)) {
      error = TranslateKey("Name cannot be empty.");
      continue;
    }
    bool taken = false;
    std::vector<int> ids;
    std::vector<wxString> names;
    std::vector<bool> flags;
    // Read afresh in each round, since presets may come and go while the dialog is open.
    m_adapter->EnumeratePresets(ids, names, flags);
    // Compared with the displayed, translated names and without regard to case, so "preset1"
    // collides with "Preset1".
    for (const wxString& existing : names)
      if (TranslateKey(existing).IsSameAs(name, false)) taken = true;
    if (taken) {
      error = TranslateKey("Entered preset name already exists.");
      continue;
    }
    TakeServerFailure();  // the cause told is this creation's
    const int newId = m_adapter->CreatePreset(m_ticketType, m_ticketId, name);
    if (newId == -1) {
      // The edited ticket keeps its reference; the user may try again or cancel, told why as a
      // deletion is.
      const ServerFailure failure = TakeServerFailure();
      error = TranslateKey("kPresetNotCreated") + " " + ServerFailureMessage(failure, false);
      OfferLoginAfter(failure);
      continue;
    }
    // Reached only with a real id, so the ticket never refers to a preset that was not created.
    // The entry in the choice comes from the subscriber once the created key is reported.
    m_adapter->AssignPreset(m_ticketType, m_ticketId, name, newId);
    return;
  }
}

void CPreset_UI::OnDeletePreset() {
  if (!m_adapter) return;
  std::vector<int> ids;
  std::vector<wxString> names;
  std::vector<bool> flags;
  m_adapter->EnumeratePresets(ids, names, flags);
  PresetDeleteDialog dialog(this, wxID_ANY, ids, names, flags, ToUpperLocaleAware(TranslateKey("Delete Preset")),
                            wxDefaultPosition, wxSize(310, 350), wxDEFAULT_DIALOG_STYLE, "dialogBox");
  dialog.Centre(wxBOTH);
  if (ShowModalDialog(dialog) != wxID_OK) return;
  const wxArrayInt chosen = dialog.GetSelectedPresetIds();
  // The choice follows the server's notifications: a preset the server kept stays listed.
  RunTellingRefusal(*this, [&](bool* refused) {
    // A refusal does not stop the loop: the remaining presets are still tried, and one refusal is
    // enough to set the flag.
    for (const int presetId : chosen)
      if (!m_adapter->DeletePreset(presetId)) *refused = true;
  });
}

// The created key list points into this object's own m_createdKey, which is declared before it and
// so is initialised first. A copy of the object would still point into the original's string.
CPreset_UISubscriber::CPreset_UISubscriber(CPreset_UI* bar, const char* createdKey, int presetType,
                                           int notificationId, const char* const* keys)
    : m_bar(bar),
      m_createdKey(createdKey ? createdKey : ""),
      m_createdKeyList{m_createdKey.c_str(), nullptr},
      m_presetType(presetType),
      m_notificationId(notificationId),
      m_keys(keys) {}

void CPreset_UISubscriber::OnUpdateEvt(const UpdateViewEvent* event) {
  if (!event) return;
  // An update of the created key on a ticket of the preset type means a new preset. It may already
  // be listed by a refill, hence the search before appending.
  if (event->GetTicketType() == m_presetType && IsNotificationForKey(event, m_createdKey.c_str())) {
    const int presetId = event->GetTicketId();
    if (m_bar->FindPresetEntry(presetId) == wxNOT_FOUND)
      m_bar->AppendEntry(m_bar->GetAdapter()->GetPresetName(presetId), presetId);
    // Entry 0 is the no-preset entry, so a count of 1 means there is nothing to delete.
    m_bar->m_deleteButton->Enable(m_bar->m_choice->GetCount() > 1);
    return;
  }
  // What remains is a change to the panel's keys. Only a local one, on the edited ticket and
  // outside an apply, counts as a hand edit; the values then no longer match the preset, so its
  // reference is dropped. Updates from the server leave it in place.
  if (!event->IsFromServer() && event->GetTicketType() == m_bar->GetTicketType() &&
      event->GetTicketId() == m_bar->GetTicketId() && !m_bar->IsApplying())
    m_bar->GetAdapter()->ClearPreset(m_bar->GetTicketType(), m_bar->GetTicketId());
}

void CPreset_UISubscriber::OnServerNotificationEvt(const ServerNotificationEvent* event) {
  if (!event || event->GetId() != m_notificationId) return;
  const int entry = m_bar->FindPresetEntry(event->GetTicketId());
  if (entry == wxNOT_FOUND) return;
  // Asked before the deletion, because removing the entry changes the selection and shifts the
  // later indices.
  const bool wasSelected = m_bar->m_choice->GetSelection() == entry;
  m_bar->m_choice->Delete(static_cast<unsigned>(entry));
  // If the deleted preset was the one shown, the choice falls back to the no-preset entry, which
  // also enables Save again.
  if (wasSelected && m_bar->m_choice->GetCount() > 0) m_bar->SelectPresetIndex(0);
  m_bar->m_deleteButton->Enable(m_bar->m_choice->GetCount() > 1);
}
