/*
 * Passes typed names, chosen files and the save's status from the event system to the presenter.
 * Control events come in through the event table, the status through OnUpdateEvt.
 */
#include "SaveEnvironmentDlg/SaveAsEnvironmentPresenter.h"
#include "SaveEnvironmentDlg/SaveAsEnvironmentView.h"
#include "ServerInfo/FileChoosers.h"

namespace {
constexpr int kLocalStatus = 1000;
constexpr const char* kStatusKey = "Save/Environment/Status";
}  // namespace

// The null entry ends the list, which is passed to the subscribe and unsubscribe calls without a
// length.
const char* const CSaveAsEnvironmentSubscriber::kStatusKeys[] = {kStatusKey, nullptr};

wxBEGIN_EVENT_TABLE(CSaveAsEnvironmentSubscriber, CSubscriber)
  EVT_TEXT(CSaveAsEnvironmentView::kNameId, CSaveAsEnvironmentSubscriber::OnNameChange)
  EVT_SELECT_FILE_ID(CSaveAsEnvironmentView::kFileId, CSaveAsEnvironmentSubscriber::OnFileChosen)
wxEND_EVENT_TABLE()

CSaveAsEnvironmentSubscriber::~CSaveAsEnvironmentSubscriber() { UnsubscribeFromKeys(kStatusKeys); }

void CSaveAsEnvironmentSubscriber::OnUpdateEvt(const UpdateViewEvent* event) {
  // Both the ticket check and the key check have to match, so other updates are ignored.
  if (IsNotificationForTicket(event, kLocalStatus, 0) && IsNotificationForKey(event, kStatusKey))
    m_presenter->OnSaveEnvironmentStatus();
}

void CSaveAsEnvironmentSubscriber::OnNameChange(wxCommandEvent&) { m_presenter->OnEnvironmentNameChange(); }
void CSaveAsEnvironmentSubscriber::OnFileChosen(CSelectFileEvent&) { m_presenter->OnFileChosen(); }
