// The preset half of the footer dialog: job-ticket presets (tickets of type 20) are listed,
// loaded into the controls, written from them and deleted on the server at once.
#include <Quillet/Quillet.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/textctrl.h>

#include "Adapter/TicketTypes.h"
#include "Adapter/ToUpperLocaleAware.h"
#include "Dialogs/InfoPopup.h"
#include "Dialogs/ServerFailurePopup.h"
#include "Dialogs/SaveCancelDlg.h"
#include "Dialogs/SaveConfirmationPopup.h"
#include "FooterTables.h"
#include "JobTicketDlg/FooterJobTicket.h"
#include "Localization/TranslationDictionary.h"

namespace {

// Gives the preset id stored with an entry. An index outside the list, wxNOT_FOUND included,
// yields kNoPreset, so callers can pass GetSelection() unchecked.
int ClientId(const wxChoice* choice, int index) {
  if (index < 0 || index >= static_cast<int>(choice->GetCount())) return FooterJobTicket::kNoPreset;
  return static_cast<int>(reinterpret_cast<intptr_t>(choice->GetClientData(static_cast<unsigned>(index))));
}

// The id itself is packed into the pointer; nothing is allocated, so clearing the choice frees
// nothing. The step through intptr_t widens the int to pointer width and keeps its sign, and
// ClientId reverses it.
void* AsClientData(int id) { return reinterpret_cast<void*>(static_cast<intptr_t>(id)); }

void ShowNameRefusal(wxWindow* parent, const char* messageKey) {
  CMessagePopup popup(parent, wxID_ANY, ToUpperLocaleAware(TranslateKey("kTilingWrongPresetsNameTitle")), "",
                      TranslateKey(messageKey), TranslateKey("kOk"), wxDefaultPosition, wxDefaultSize, 0x20001800,
                      "CMessagePopup");
  popup.ShowModal();
}

// The refusal is told here: its noted reason is taken, so a later message does not word itself
// with it.
void ShowServerRefusal(wxWindow* parent, const char* messageKey) {
  TakeServerFailure();
  CMessagePopup popup(parent, wxID_ANY, ToUpperLocaleAware(TranslateKey("Error")), "", TranslateKey(messageKey),
                      TranslateKey("kOk"), wxDefaultPosition, wxDefaultSize, 0x20001800, "CMessagePopup");
  popup.ShowModal();
}

}  // namespace

// The dialog owns the entries in m_presetList, so they are deleted before the pointers are
// dropped. Clearing the list alone would leak them.
void FooterJobTicket::ClearPresetItems() {
  for (ItemListEntry* item : m_presetList) delete item;
  m_presetList.Clear();
}

// Rebuilds the choice from the current preset list. Entries carry a copy of the id rather than a
// pointer into m_presetList, so they outlive the next ClearPresetItems. The selection is lost here
// and the caller has to set one.
void FooterJobTicket::FillPresetChoice(wxChoice* choice) {
  ClearPresetItems();
  m_ticketAdapter.GetJobTicketPresetList(&m_presetList);
  choice->Clear();
  for (const ItemListEntry* item : m_presetList) choice->Append(item->name, AsClientData(item->id));
  // IsEmpty() has to be asked before the placeholder goes in. With two presets the choice ends up
  // with three entries: "kNoPresetSelected" at index 0 and the presets at 1 and 2.
  const wxString placeholder =
      choice->IsEmpty() ? TranslateKey("kTilingNoPresetsAvailable") : TranslateKey("kNoPresetSelected");
  choice->Insert(placeholder, 0, AsClientData(kNoPreset));
}

// Either placeholder text counts as no preset, and so does a negative id. The text comparison is
// why AskNameAndCreatePreset can refuse these two texts as preset names: a preset called that
// would be taken for the placeholder.
bool FooterJobTicket::IsPlaceholderSelected() const {
  const wxString selected = m_presetChoice->GetStringSelection();
  return selected == TranslateKey("kTilingNoPresetsAvailable") || selected == TranslateKey("kNoPresetSelected") ||
         ClientId(m_presetChoice, m_presetChoice->GetSelection()) < 0;
}

// Follows the current selection, so it has to run after the selection has changed. For ticket
// types other than TT_WORKFLOW the delete button is left as it is.
void FooterJobTicket::ApplyPresetButtonRule() {
  const bool placeholder = IsPlaceholderSelected();
  m_savePresetButton->Enable(placeholder);
  if (m_ticketType == TT_WORKFLOW) m_deletePresetButton->Enable(!placeholder);
}

// Relies on entry 0 being there, which FillPresetChoice ensures by inserting the placeholder even
// when there are no presets.
void FooterJobTicket::NoPresetFallback() {
  m_presetChoice->SetSelection(0);
  SetPresetReference(m_presetChoice->GetString(0), ClientId(m_presetChoice, 0));
  ApplyPresetButtonRule();
}

// Loads the chosen preset into the controls, or the dialog's own ticket when the placeholder is
// chosen. The pending batch is emptied first, so changes gathered under the previous choice are
// not carried over.
void FooterJobTicket::OnPresetSelected(wxCommandEvent& event) {
  EnableReset();
  m_pendingBatch.Clear();
  // An event without a selection brings -1, which is treated as the placeholder's index 0.
  const int index = std::max(event.GetSelection(), 0);
  if (m_presetChoice->IsEmpty() || static_cast<int>(m_presetChoice->GetCount()) <= index) return;
  m_presetChoice->SetSelection(index);
  const int id = ClientId(m_presetChoice, index);
  // The preset adapter has to point at the chosen ticket before the controls are filled from it
  // below.
  m_presetAdapter.SetTicket(TT_JOBTICKETPRESET, id);
  SetPresetReference(m_presetChoice->GetString(static_cast<unsigned>(index)), id);
  // The dialog's ticket is shown in its own form, m_normalFooter, whereas a preset is shown in the
  // normal form, matching the keys AcceptPresetOnServer sends.
  if (id < 0) UpdateGUIandRequestFileFromServer(m_ticketAdapter, m_normalFooter, true);
  else UpdateGUIandRequestFileFromServer(m_presetAdapter, true, true);
  // Runs after the controls were updated, so that the settings are collected from the newly loaded
  // state and not from the former one.
  CollectFooterSettings();
  AddListenedKeys(FooterKeys());
  ApplyPresetButtonRule();
}

// Copies the controls into whichever ticket m_presetAdapter points at, so SetTicket has to come
// first, as CreatePreset and OnSavePresetButtonClicked do. Nothing reaches the server until
// AcceptPresetOnServer.
void FooterJobTicket::WritePresetTicket() {
  // Without a selected logo the ticket's logo is not touched. The translated "kNone" entry is
  // written as an empty name, so that the displayed word is not stored as a file name.
  if (m_logoChoice->GetSelection() != wxNOT_FOUND) {
    const wxString selected = m_logoChoice->GetStringSelection();
    m_presetAdapter.SetLogoFile(selected == TranslateKey("kNone") ? wxString() : selected, true);
  }
  for (const footer::Item& item : footer::Items())
    (m_presetAdapter.*item.set)(Item(item.id)->GetValue() ? 1 : 0, true);
  m_presetAdapter.SetFooterUserDefComment(m_commentText->GetValue(), true);
  m_presetAdapter.SetFooterPSDAssessment(m_assessmentText->GetValue(), true);
}

// The driver's accept commits to its copy of the server's tickets; a preset is the server's at
// once, so the written keys also go into the server's ticket.
bool FooterJobTicket::AcceptPresetOnServer(int id) {
  // Reads the written values back from the adapter, merges them into the server's ticket and
  // accepts them. If the merge fails the accept is skipped, and either failure ends in DropChanges
  // and false. A key added to WritePresetTicket has to be added here too, or it is not part of
  // this merge.
  SETMULTIPAR_LIST values(true);
  const auto addText = [&](const char* key) {
    const std::string text = m_presetAdapter.GetStringValue(TT_JOBTICKETPRESET, id, key, wxString()).utf8_string();
    values.Add(key, STICKET_TYPE_STRING, text.c_str(), -1);
  };
  const auto addInt = [&](const std::string& key, int defaultValue) {
    const int32_t value = m_presetAdapter.GetIntValue(TT_JOBTICKETPRESET, id, key.c_str(), defaultValue);
    values.Add(key.c_str(), STICKET_TYPE_INT, &value, -1);
  };
  addText("Edit/JobTicket/PresetName");
  addInt("Edit/JobTicket/PresetId", id);
  addText("Logo/LogoFile");
  // Presets use the normal keys, "Footer/Show/<name>", even while the dialog edits a nesting
  // footer. An item without a value is sent as 0.
  for (const footer::Item& item : footer::Items()) addInt(footer::ItemKey(item.name, true), 0);
  addText("Footer/UserDefComment");
  addText("Footer/PSDAssessment");
  int type = TT_JOBTICKETPRESET;
  if (m_presetAdapter.Merge(TT_JOBTICKETPRESET, id, values) && m_presetAdapter.AcceptChanges(type, id) == 0) return true;
  // Nothing the server refused waits for a later commit.
  m_presetAdapter.DropChanges(TT_JOBTICKETPRESET, id);
  return false;
}

// The ticket is filled and accepted inside the callback, whose result tells CreateWholeTicket
// whether that worked. SetTicket comes first there because the setters after it write to the
// adapter's current ticket. On failure id is negative and the choice is unchanged.
bool FooterJobTicket::CreatePreset(const wxString& name, int& id) {
  id = m_presetAdapter.CreateWholeTicket(TT_JOBTICKETPRESET, [&](int made) {
    m_presetAdapter.SetTicket(TT_JOBTICKETPRESET, made);
    m_presetAdapter.SetJobTicketPreset(name, made, true);
    WritePresetTicket();
    return AcceptPresetOnServer(made);
  });
  if (id < 0) {
    QLOG(1, "FooterJobTicket::CreatePreset(), the server made no job-ticket preset for \"%s\"",
         static_cast<const char*>(name.utf8_str()));
    return false;
  }
  FillPresetChoice(m_presetChoice);
  // Refilling dropped the selection, so the new preset is found again by its name. This depends on
  // the names being unique, which AskNameAndCreatePreset checks beforehand.
  m_presetChoice->SetStringSelection(name);
  return true;
}

// Shows the same name dialog again after a refused name, until a name passes or the user leaves
// it. A name that passes gets one attempt at creation: the loop ends whether or not the server
// made the preset.
void FooterJobTicket::AskNameAndCreatePreset(bool refusePlaceholder) {
  SaveCancelDlg names(this, wxID_ANY, ToUpperLocaleAware(TranslateKey("kSaveJobTicketPreset")), "",
                      TranslateKey("kPlsEnterName"), wxDefaultPosition, wxDefaultSize, false, "");
  names.SetSize(wxSize(500, -1));
  while (names.ShowCentred() == 5100) {
    const wxString name = names.GetEnteredName();
    if (name.empty() || !names.IsNameGiven()) {
      ShowNameRefusal(this, "kTilingEmptyPresetsNameMessage");
      continue;
    }
    if (refusePlaceholder &&
        (name == TranslateKey("kNoPresetSelected") || name == TranslateKey("kTilingNoPresetsAvailable"))) {
      ShowNameRefusal(this, "kTilingWrongPresetsNameTitle");
      continue;
    }
    // The search ignores case, so "small label" is refused when "Small label" exists.
    if (m_presetChoice->FindString(name, false) != wxNOT_FOUND) {
      ShowNameRefusal(this, "kTilingDuplicatePresetsNameTitle");
      continue;
    }
    int id = -1;
    // Without a preset ticket the reference stays as it was.
    if (CreatePreset(name, id)) {
      ApplyPresetButtonRule();
      SetPresetReference(name, id);
    } else {
      ShowServerRefusal(this, "kPresetNotCreated");
    }
    break;
  }
}

// With the placeholder selected this creates a new preset. With a preset selected the user may
// overwrite it, keep it and enter a name for a new one, or cancel and leave everything as it was.
void FooterJobTicket::OnSavePresetButtonClicked(wxCommandEvent&) {
  const int id = ClientId(m_presetChoice, m_presetChoice->GetSelection());
  if (id < 0) {
    AskNameAndCreatePreset(true);
  } else {
    CSaveConfirmationPopup question(this, wxID_ANY, ToUpperLocaleAware(TranslateKey("kOverwriteJobTicketPresetsTitle")),
                                    TranslateKey("kTilingOverwritePresetsMessage"), TranslateKey("Cancel"),
                                    TranslateKey("Yes"), TranslateKey("No"), wxDefaultPosition, wxDefaultSize,
                                    0x20001800, "CSaveConfirmationPopup");
    const int answer = question.ShowModal();
    if (answer == kConfirmSave) {
      m_presetAdapter.SetTicket(TT_JOBTICKETPRESET, id);
      WritePresetTicket();
      if (!AcceptPresetOnServer(id)) {
        QLOG(1, "FooterJobTicket::OnSavePresetButtonClicked(), the server kept job-ticket preset %d as it was", id);
        ShowServerFailure(this, "Error", false);
      }
      ApplyPresetButtonRule();
    } else if (answer == kConfirmDiscard) {
      AskNameAndCreatePreset(false);
    }
  }
  // Two entries mean the placeholder and one preset, the smallest list with something to delete.
  m_deletePresetButton->Enable(m_presetChoice->GetCount() >= 2 && m_ticketType == TT_WORKFLOW);
}

void FooterJobTicket::OnDeletePresetButtonClicked(wxCommandEvent&) {
  CInfoPopup question(this, wxID_ANY, ToUpperLocaleAware(TranslateKey("DeleteJobTicketPreset")), "",
                      TranslateKey("DoYouWantToDeletePreset"), TranslateKey("Cancel"), TranslateKey("kOk"),
                      wxDefaultPosition, wxDefaultSize, 0x20001800, "CInfoPopup");
  if (question.ShowModal() != kPopupOk) return;
  const int index = m_presetChoice->GetSelection();
  const int id = ClientId(m_presetChoice, index);
  if (index == wxNOT_FOUND || id < 0) return;
  // A preset the server keeps stays in the choice.
  if (!m_presetAdapter.DeleteTicket(TT_JOBTICKETPRESET, id)) {
    QLOG(1, "FooterJobTicket::OnDeletePresetButtonClicked(), the server kept job-ticket preset %d", id);
    ShowServerRefusal(this, "kPresetNotDeleted");
    return;
  }
  // The entry goes only after the server has deleted the ticket, so the choice does not hide a
  // preset that still exists.
  m_presetChoice->Delete(static_cast<unsigned>(index));
  m_deletePresetButton->Enable(!m_presetChoice->IsEmpty() && m_ticketType == TT_WORKFLOW);
  // Deleting the one preset of a two-entry list leaves just the placeholder, whose text then has
  // to change from "kNoPresetSelected" to "kTilingNoPresetsAvailable".
  if (m_presetChoice->GetCount() <= 1) {
    m_presetChoice->Clear();
    m_presetChoice->Insert(TranslateKey("kTilingNoPresetsAvailable"), 0, AsClientData(kNoPreset));
  }
  // SetSelection sends no event, so OnPresetSelected does not run and the controls are reloaded by
  // hand below.
  m_presetChoice->SetSelection(0);
  const int first = ClientId(m_presetChoice, 0);
  m_presetAdapter.SetTicket(TT_JOBTICKETPRESET, first);
  if (first < 0) UpdateGUIandRequestFileFromServer(m_ticketAdapter, m_normalFooter, true);
  else UpdateGUIandRequestFileFromServer(m_presetAdapter, true, true);
}
