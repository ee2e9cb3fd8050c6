/*
 * Shows and stores the two keywords by which jobs of one workflow are paired as master and
 * content. UpdateProperties points the adapter at the panel's ticket and loads both combo boxes;
 * edits go back through the keyword handlers, which write only while m_ready is set. The entries
 * offered in the boxes come from separate lists, and a change notice for either list refills its
 * box and loads the keywords again. SetActive turns the feature on with the keywords shown, or
 * clears the stored ones.
 */
#include "File/QorvikFileJobMergeProperties.h"

#include <iterator>

#include <Quillet/Quillet.h>
#include <wx/combobox.h>
#include <wx/valtext.h>

#include "Adapter/JobTypeAdapter.h"
#include "Adapter/TicketTypes.h"
#include "Event/ViewEvents.h"
#include "File/QorvikFileJobMerge_5_0.h"
#include "HelperClass/TextHelpers.h"
#include "FilledForm.h"
#include "HelperClass/WindowLabels.h"
#include "PropertiesBase/PropertyEvents.h"

namespace {

constexpr const char* kMasterListKey = "System/VDP/Mask/Master";
constexpr const char* kContentListKey = "System/VDP/Mask/Variable";
// The array is passed on without a count, so the closing nullptr has to stay last.
const char* const kJobMergeListenedKeys[] = {kMasterListKey, kContentListKey, nullptr};
// The system ticket that holds the keyword lists.
constexpr int kListTicket = 1;

// The combo boxes 1001 and 1003 are left out because their text is the user's keyword, not a
// label.
const WINDOW_LABEL_ENTRY kJobMergeLabels[] = {
    {1000, "Jobs with the same filename and including the keyword"},
    {1002, "are recognized as master"},
    {1004, "are recognized as content"},
    {1005, "Example"},
    {1006, "JobMasterPdfAndJobContentPdf"},
};

// Keywords become part of job file names: what a file name cannot hold, and '&'.
wxTextValidator KeywordValidator() {
  wxArrayString refused;
  GetInvalidFileNameCharacters(refused);
  refused.Add("&");
  wxString characters;
  // The validator takes its excluded characters as one string, so the separate entries are joined.
  for (const wxString& character : refused) characters += character;
  wxTextValidator validator(wxFILTER_EXCLUDE_CHAR_LIST);
  validator.SetCharExcludes(characters);
  return validator;
}

// Clears the ready flag for its lifetime: what the panel sets itself is written back nowhere.
class NotReady {
 public:
  // Remembers the earlier state instead of assuming true, so a guard made while the panel is
  // already not ready leaves it not ready at the end.
  explicit NotReady(bool& ready) : m_ready(ready), m_was(ready) { m_ready = false; }
  ~NotReady() { m_ready = m_was; }
  NotReady(const NotReady&) = delete;
  NotReady& operator=(const NotReady&) = delete;

 private:
  // Refers to the panel's own flag, so the guard must not outlive the panel.
  bool& m_ready;
  const bool m_was;
};

}  // namespace

// Picking an entry and typing text are separate events; both lead to the same handler, so either
// way the keyword is stored.
wxBEGIN_EVENT_TABLE(QorvikFileJobMergeProperties, SubPropertiesPanelBase)
  EVT_COMBOBOX(1001, QorvikFileJobMergeProperties::OnMasterKeyword)
  EVT_COMBOBOX(1003, QorvikFileJobMergeProperties::OnContentKeyword)
  EVT_TEXT(1001, QorvikFileJobMergeProperties::OnMasterKeyword)
  EVT_TEXT(1003, QorvikFileJobMergeProperties::OnContentKeyword)
  EVT_COMMAND(kRefreshListsEventId, wxEVT_REFRESH_LISTS, QorvikFileJobMergeProperties::OnListsRefreshed)
  EVT_COMMAND(wxID_ANY, VT_EVT_UPDATE_VIEW, QorvikFileJobMergeProperties::OnKeyChanged)
  EVT_RIGHT_DOWN(QorvikFileJobMergeProperties::OnRightDown)
wxEND_EVENT_TABLE()

QorvikFileJobMergeProperties::QorvikFileJobMergeProperties(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                           const wxSize& size)
    : SubPropertiesPanelBase(parent, id, pos, size) {
  QTRACE_SCOPE();
  SetLabel("QorvikFileJobMergeProperties");
  m_form = AddFilledForm<CQorvik_File_JobMerge_5_0>(this);
  // SetValidator keeps a copy of its own, so passing a temporary is enough.
  for (wxComboBox* combo : {m_form->m_masterKeyword, m_form->m_contentKeyword}) combo->SetValidator(KeywordValidator());
  // The panel has no ticket yet: filling writes nothing.
  FillMasterKeywords();
  FillContentKeywords();
  TranslateWindowLabels(this, kJobMergeLabels, static_cast<int>(std::size(kJobMergeLabels)));
  m_form->Layout();
  Layout();
  Refresh();
  // Set once the boxes are filled and labelled; the listeners are registered after that, so a
  // notice meets a finished form.
  m_ready = true;
  RegisterKeyListeners(kJobMergeListenedKeys, this);
}

// Takes the same key array as the registration, so that no listener is left pointing at a
// destroyed panel.
QorvikFileJobMergeProperties::~QorvikFileJobMergeProperties() { UnregisterKeyListeners(kJobMergeListenedKeys, this); }

// Replacing the entries can also change the text shown, which is why OnKeyChanged calls
// LoadControls after a refill.
void QorvikFileJobMergeProperties::ReplaceEntries(wxComboBox* combo, const wxArrayString& entries) {
  combo->Clear();
  combo->Append(entries);
}

void QorvikFileJobMergeProperties::FillMasterKeywords() {
  wxArrayString keywords;
  m_adapter.GetVDPMasterMasks(keywords);
  ReplaceEntries(m_form->m_masterKeyword, keywords);
}

void QorvikFileJobMergeProperties::FillContentKeywords() {
  wxArrayString keywords;
  m_adapter.GetVDPVariableMasks(keywords);
  ReplaceEntries(m_form->m_contentKeyword, keywords);
}

void QorvikFileJobMergeProperties::EnableKeywords() {
  const bool on = IsFeatureOn();
  m_form->m_masterKeyword->Enable(on);
  m_form->m_contentKeyword->Enable(on);
}

// SetValue raises a text event that reaches the keyword handlers. Callers therefore clear m_ready
// first, or loading would write the values straight back.
void QorvikFileJobMergeProperties::LoadControls() {
  // Set as the user would set them: the keyword handlers write only while the panel is ready.
  m_form->m_masterKeyword->SetValue(m_adapter.GetVDPMasterMask());
  m_form->m_contentKeyword->SetValue(m_adapter.GetVDPVariableMask());
  NotifyFoldPanelChecked(IsFeatureOn());
  EnableKeywords();
}

void QorvikFileJobMergeProperties::UpdateProperties() {
  QTRACE_SCOPE();
  // The adapter must know the ticket before anything is read; otherwise the boxes would show the
  // previous workflow's keywords.
  m_adapter.SetTicket(GetTicketType(), GetTicketId());
  if (!IsEnabled()) EnablePanelTree(this, this, true);
  m_ready = false;
  LoadControls();
  EnableKeywords();
  m_ready = true;
}

// Reports a switched-on feature to the fold panel but sends nothing when it is off, so it does not
// untick the section.
void QorvikFileJobMergeProperties::RefreshFoldPanelState() {
  m_adapter.SetTicket(GetTicketType(), GetTicketId());
  if (IsFeatureOn()) NotifyFoldPanelChecked(true);
}

// The section is offered for every special job type except 1.
bool QorvikFileJobMergeProperties::IsApplicable() { return CJobTypeAdapter(GetTicketId()).GetSpecialJobType() != 1; }

// Switching on stores the shown keywords before it sets the flag; switching off clears the stored
// ones first. The text in the boxes is not touched here, so switching on again stores those words
// once more.
void QorvikFileJobMergeProperties::SetActive(bool active) {
  if (active) {
    if (m_ready) {
      m_adapter.SetVDPMasterMask(ReplaceInvalidFileNameCharacters(m_form->m_masterKeyword->GetValue()));
      m_adapter.SetVDPVariableMask(ReplaceInvalidFileNameCharacters(m_form->m_contentKeyword->GetValue()));
    }
  } else {
    m_adapter.ClearVDPMasks();
  }
  m_adapter.SetVDPEnabled(active ? 1 : 0);
  EnableKeywords();
}

void QorvikFileJobMergeProperties::RelayoutPanel() {
  m_form->GetSizer()->Layout();
  FitInside();
}

void QorvikFileJobMergeProperties::OnMasterKeyword(wxCommandEvent&) {
  // The validator filters typing; the replacement also covers text that came in another way, such
  // as a list entry.
  if (m_ready) m_adapter.SetVDPMasterMask(ReplaceInvalidFileNameCharacters(m_form->m_masterKeyword->GetValue()));
}

void QorvikFileJobMergeProperties::OnContentKeyword(wxCommandEvent&) {
  if (m_ready) m_adapter.SetVDPVariableMask(ReplaceInvalidFileNameCharacters(m_form->m_contentKeyword->GetValue()));
}

void QorvikFileJobMergeProperties::OnKeyChanged(wxCommandEvent& command) {
  // Other event classes can arrive under the same event type; for those the cast gives null and
  // the handler leaves.
  const auto* const event = dynamic_cast<const UpdateViewEvent*>(&command);
  if (!event) return;
  const bool own = event->GetTicketType() == GetTicketType() && event->GetTicketId() == GetTicketId();
  // The keyword lists are keys of the system ticket.
  const bool lists = event->GetTicketType() == TT_SYSTEM && event->GetTicketId() == kListTicket;
  // Lets through the panel's own ticket and the system ticket with id 1; a notice for another
  // workflow changes nothing.
  if (!own && !lists) return;
  // Reloading shows the workflow's keywords again; it writes nothing back.
  const NotReady reloading(m_ready);
  if (event->GetKey() == kMasterListKey) {
    FillMasterKeywords();
    LoadControls();
  } else if (event->GetKey() == kContentListKey) {
    FillContentKeywords();
    LoadControls();
  }
}
