/*
 * Runs backup, restore and the undo of a restore for the view. A subscriber on the view's handler
 * chain passes control events and changes of two status keys to the presenter. A task is first
 * marked as running and then started, and m_status waits for its key to change; backup and restore
 * show a modal window meanwhile, the undo does not. m_fileChosen remembers whether a restore file
 * was picked, which decides on the Restore button after a refill of the list.
 */
#include "ServerInfo/BackupAndRestorePresenter.h"

#include <wx/filename.h>
#include <wx/treebase.h>

#include "Adapter/ToUpperLocaleAware.h"
#include "Dialogs/InfoPopup.h"
#include "Event/ViewEvents.h"
#include "Localization/TranslationDictionary.h"
#include "Model/IModel.h"
#include "ServerInfo/BackupAndRestore.h"
#include "ServerInfo/FileChoosers.h"

namespace {
// The null pointer ends the list; the subscriber's constructor and destructor share it, so the
// keys released are the ones that were taken.
const char* const kBackupStatusKeys[] = {"BackUp/Status", "Restore/Status", nullptr};

// The server lists its sets by their path under the backup folder; the list shows the names.
wxString SetName(const wxString& stored) { return stored.AfterLast('/'); }
}  // namespace

// Events are matched by id, so these numbers must equal the ids the view gives its controls.
wxBEGIN_EVENT_TABLE(CBackup_and_RestoreSubscriber, CSubscriber)
  EVT_RADIOBUTTON(1010, CBackup_and_RestoreSubscriber::OnModeChanged)
  EVT_RADIOBUTTON(1011, CBackup_and_RestoreSubscriber::OnModeChanged)
  EVT_BUTTON(1012, CBackup_and_RestoreSubscriber::OnBackup)
  EVT_BUTTON(1013, CBackup_and_RestoreSubscriber::OnRestore)
  EVT_BUTTON(1014, CBackup_and_RestoreSubscriber::OnUndoRestore)
  EVT_SELECT_FILE_ID(1009, CBackup_and_RestoreSubscriber::OnRestoreFileSelected)
  EVT_TREE_SEL_CHANGED(1008, CBackup_and_RestoreSubscriber::OnBackupSetSelected)
  EVT_FILE_PATH_CHANGED_ID(1007, CBackup_and_RestoreSubscriber::OnBackupLocationChanged)
wxEND_EVENT_TABLE()

CBackup_and_RestoreSubscriber::CBackup_and_RestoreSubscriber(CBackup_and_RestorePresenter* presenter)
    : m_presenter(presenter) {
  SubscribeToKeys(kBackupStatusKeys);
}
CBackup_and_RestoreSubscriber::~CBackup_and_RestoreSubscriber() { UnsubscribeFromKeys(kBackupStatusKeys); }

void CBackup_and_RestoreSubscriber::OnUpdateEvt(const UpdateViewEvent* event) {
  if (IsNotificationForKey(event, "BackUp/Status")) m_presenter->OnBackUpStatusChanged();
  if (IsNotificationForKey(event, "Restore/Status")) m_presenter->OnRestoreStatusChanged();
}
void CBackup_and_RestoreSubscriber::OnModeChanged(wxCommandEvent&) { m_presenter->OnModeChanged(); }
void CBackup_and_RestoreSubscriber::OnBackup(wxCommandEvent&) { m_presenter->OnBackup(); }
void CBackup_and_RestoreSubscriber::OnRestore(wxCommandEvent&) { m_presenter->OnRestore(); }
void CBackup_and_RestoreSubscriber::OnUndoRestore(wxCommandEvent&) { m_presenter->OnUndoRestore(); }
void CBackup_and_RestoreSubscriber::OnRestoreFileSelected(CSelectFileEvent&) {
  m_presenter->OnRestoreFileSelected();
}
void CBackup_and_RestoreSubscriber::OnBackupSetSelected(wxTreeEvent&) { m_presenter->OnBackupSetSelected(); }
void CBackup_and_RestoreSubscriber::OnBackupLocationChanged(CFilePathEvent&) {
  m_presenter->OnBackupLocationChanged();
}

CBackup_and_RestorePresenter::CBackup_and_RestorePresenter(CBackup_and_Restore* view, IModel* model)
    : m_view(view), m_model(model), m_subscriber(std::make_unique<CBackup_and_RestoreSubscriber>(this)) {
  // The handler sits in front of the view's own and is not owned by it, so the destructor has to
  // take it off before m_subscriber is destroyed.
  m_view->PushEventHandler(m_subscriber.get());
}

CBackup_and_RestorePresenter::~CBackup_and_RestorePresenter() { m_view->RemoveEventHandler(m_subscriber.get()); }

void CBackup_and_RestorePresenter::Activate() {
  std::vector<wxString> stored;
  m_model->GetBackUpDataSets(stored);
  std::vector<wxString> names;
  // A stored "Sets/May" is listed as "May"; a name without a slash stays whole.
  for (const wxString& set : stored) names.push_back(SetName(set));
  m_view->SetBackupSets(names);
  // The refill unselects the sets: only a chosen file still allows a restore.
  m_view->EnableRestoreButton(m_fileChosen);
}

void CBackup_and_RestorePresenter::OnModeChanged() {
  m_view->UpdateSections();
  // A mode change reloads the list too, so a set selected earlier must be selected again.
  Activate();
}

void CBackup_and_RestorePresenter::OnBackup() {
  if (!m_view->IsBackupModeSelected()) return;
  // Marked as running before the start, since marking it afterwards could overwrite a result that
  // has already arrived.
  m_model->SetBackUpStatus(kTaskRunning);
  // The second and fourth arguments are fixed, as no control of the view sets them.
  m_model->PerformBackUp(m_view->IsReferenceProfilesChecked(), false, m_view->IsSpotColorTablesChecked(), false,
                         m_view->Is3ccFilesChecked(), m_view->IsAllTicketsChecked(), m_view->GetBackupLocation());
  m_status.ShowStatusDialog(m_view, "Backup Status", true, "Backup in progress");
}

void CBackup_and_RestorePresenter::OnRestore() {
  if (!m_view->IsRestoreModeSelected()) return;
  const wxString name = m_view->GetSelectedBackupSet();
  // A selected set wins; without one the file chooser's path is used. Set "May" under the folder
  // "/srv/backup" becomes "/srv/backup/May" where the separator is a slash.
  const bool fromLocal = name.empty();
  const wxString path =
      fromLocal ? m_view->GetRestoreFile() : m_model->GetBackupFolderSetting() + wxFileName::GetPathSeparator() + name;
  m_model->SetRestoreStatus(kTaskRunning);
  // An answer without a message of its own must not show the one of an earlier undo or restore.
  m_model->SetRestoreStatusMessage(wxString());
  m_model->PerformRestore(fromLocal ? 1 : 0, path);
  m_status.ShowStatusDialog(m_view, "Restore Status", true, "Restore in progress");
}

void CBackup_and_RestorePresenter::OnUndoRestore() {
  if (!m_view->IsRestoreModeSelected()) return;
  CInfoPopup question(m_view, wxID_ANY, ToUpperLocaleAware(TranslateKey("kWarning")), wxEmptyString,
                      TranslateKey("You are about to undo the restored backup. Do you want to continue?"),
                      TranslateKey("No"), TranslateKey("Yes"), wxDefaultPosition, wxDefaultSize,
                      wxDEFAULT_DIALOG_STYLE, "CInfoPopup");
  // Any result but kPopupOk leaves the selection and the restored data as they are.
  if (question.ShowModal() != kPopupOk) return;
  m_view->ClearBackupSetSelection();
  m_view->EnableRestoreButton(false);
  m_fileChosen = false;
  // The undo reports on the restore's status; a refusal is then shown.
  m_model->SetRestoreStatus(kTaskRunning);
  // The wait begins before the request goes out, so that an answer arriving at once is still
  // noticed.
  m_status.AwaitStatus();
  m_model->PerformRestoreReset(0);
}

void CBackup_and_RestorePresenter::OnRestoreFileSelected() {
  if (!m_view->IsRestoreModeSelected()) return;
  m_view->ClearBackupSetSelection();
  m_fileChosen = !m_view->GetRestoreFile().empty();
  // Set after the clearing, so this is the button's final state even if the change of selection
  // touched it.
  m_view->EnableRestoreButton(m_fileChosen);
}

void CBackup_and_RestorePresenter::OnBackupSetSelected() {
  if (!m_view->IsRestoreModeSelected()) return;
  m_view->EnableRestoreButton(!m_view->GetSelectedBackupSet().empty());
}

void CBackup_and_RestorePresenter::OnBackupLocationChanged() {
  const wxString location = m_view->GetBackupLocation();
  m_model->SetBackUpFolder(location);
  // The restore chooser follows, so that its dialog starts where new backups are put.
  m_view->SetRestoreFileFolder(location);
}

void CBackup_and_RestorePresenter::OnBackUpStatusChanged() {
  m_status.OnStatusChanged(m_view, m_model->GetBackUpStatus(), m_model->GetBackUpStatusMessage());
  // A finished backup may have added a set, so the list is read again.
  Activate();
}

void CBackup_and_RestorePresenter::OnRestoreStatusChanged() {
  m_status.OnStatusChanged(m_view, m_model->GetRestoreStatus(), m_model->GetRestoreStatusMessage());
}
