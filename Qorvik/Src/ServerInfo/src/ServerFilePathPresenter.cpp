/*
 * Shows a server's folder paths in a view and passes the user's edits to the model. Control events
 * reach the subscriber, whose handlers call the presenter; the presenter reads the edited path
 * from the view, checks it against the current one, and either puts the old path back or writes
 * the new one to the model. Five rows share one code path driven by a table of model member
 * functions, while the JDF export row has its own. Edits stay pending in the system tickets until
 * Apply sends them or Reset cancels the moves.
 */
#include "ServerInfo/ServerFilePathPresenter.h"

#include "Adapter/SaveAdapter.h"
#include "Adapter/ServerInfoAdapter.h"
#include "Adapter/ToUpperLocaleAware.h"
#include "Dialogs/InfoPopup.h"
#include "Dialogs/ServerFailurePopup.h"
#include "Localization/TranslationDictionary.h"
#include "Model/IModel.h"
#include "Quillet/Quillet.h"
#include "ServerInfo/FileChoosers.h"

namespace {

using Row = CServerFilePath::Row;

// What each of the five rows with a move status reads and writes, and its log lines.
struct FolderRow {
  // Supplies the path shown in the row, which is also the "old path" that an edit is compared
  // with.
  wxString (IModel::*shown)();
  bool (IModel::*setTarget)(const wxString&);
  bool (IModel::*setStatus)(const wxString&);
  // pending decides whether the row's warning shows, and status gives its text; both are read
  // again after an edit.
  bool (IModel::*pending)();
  wxString (IModel::*status)();
  // Takes one %s, the rejected path.
  const char* refusal;
  // Takes two %s, the old path and then the new one.
  const char* change;
};

// A Row value is used directly as the index here, so the entries must stand in the order of the
// enumerators. The loops in UpdateView run from 0 up to, but not including, kJDFExport, so that
// enumerator must come right after the rows listed here.
const FolderRow kFolderRows[] = {
    {&IModel::GetReferenceProfilesTargetFolder, &IModel::SetReferenceProfilesMoveLocation,
     &IModel::SetReferenceProfilesMoveError, &IModel::IsReferenceProfilesMovePending,
     &IModel::GetReferenceProfilesMoveError,
     "CServerFilePathPresenter::ReferenceProfileFilePathChanged():: Reference Profile Path could not be changed to %s",
     "CServerFilePathPresenter::ReferenceProfileFilePathChanged():: Reference Profile Path changed from %s to %s"},
    {&IModel::GetPaperProfilesTargetFolder, &IModel::SetPaperProfilesMoveLocation, &IModel::SetPaperProfilesMoveError,
     &IModel::IsPaperProfilesMovePending, &IModel::GetPaperProfilesMoveError,
     "CServerFilePathPresenter::MediaProfileFilePathChanged():: Media Profile Path could not be changed to %s",
     "CServerFilePathPresenter::MediaProfileFilePathChanged():: Media Profile Path changed from %s to %s"},
    {&IModel::GetJobTargetFolder, &IModel::SetJobFolderMoveLocation, &IModel::SetJobFolderMoveError,
     &IModel::IsJobFolderMovePending, &IModel::GetJobFolderMoveError,
     "CServerFilePathPresenter::JobsFolderPathChanged():: Job Folder Path could not be changed to %s",
     "CServerFilePathPresenter::JobsFolderPathChanged():: Job Folder Path changed from %s to %s"},
    {&IModel::GetPrintTargetFolder, &IModel::SetPrintFolderMoveLocation, &IModel::SetPrintFolderMoveError,
     &IModel::IsPrintFolderMovePending, &IModel::GetPrintFolderMoveError,
     "CServerFilePathPresenter::OutputFolderPathChanged():: Output Folder Path could not be changed to %s",
     "CServerFilePathPresenter::OutputFolderPathChanged():: Output Folder Path changed from %s to %s"},
    {&IModel::GetTempTargetFolder, &IModel::SetTempFolderMoveLocation, &IModel::SetTempFolderMoveError,
     &IModel::IsTempFolderMovePending, &IModel::GetTempFolderMoveError,
     "CServerFilePathPresenter::TempFolderPathChanged():: Temp Path could not be changed to %s",
     "CServerFilePathPresenter::TempFolderPathChanged():: Temp Path changed from %s to %s"},
};

// The log formats use %s, which needs a char string, so paths are converted to UTF-8 before they
// are logged.
std::string Utf8(const wxString& text) { return text.utf8_string(); }

}  // namespace

// The numbers must match the ids the view gives its controls. Ids 1002 to 1006 end in the shared
// FolderPathChanged with a different Row, while 1007 goes to the separate JDF handler.
wxBEGIN_EVENT_TABLE(CServerFilePathSubscriber, CSubscriber)
  EVT_BUTTON(1001, CServerFilePathSubscriber::OnApply)
  EVT_BUTTON(1008, CServerFilePathSubscriber::OnReset)
  EVT_FILE_PATH_CHANGED_ID(1002, CServerFilePathSubscriber::ReferenceProfileFilePathChanged)
  EVT_FILE_PATH_CHANGED_ID(1003, CServerFilePathSubscriber::MediaProfileFilePathChanged)
  EVT_FILE_PATH_CHANGED_ID(1004, CServerFilePathSubscriber::JobsFolderPathChanged)
  EVT_FILE_PATH_CHANGED_ID(1005, CServerFilePathSubscriber::OutputFolderPathChanged)
  EVT_FILE_PATH_CHANGED_ID(1006, CServerFilePathSubscriber::TempFolderPathChanged)
  EVT_FILE_PATH_CHANGED_ID(1007, CServerFilePathSubscriber::ExportJDFFolderpathChanged)
wxEND_EVENT_TABLE()

CServerFilePathSubscriber::~CServerFilePathSubscriber() = default;

void CServerFilePathSubscriber::OnApply(wxCommandEvent&) { m_presenter->OnApply(); }
void CServerFilePathSubscriber::OnReset(wxCommandEvent&) { m_presenter->OnReset(); }
void CServerFilePathSubscriber::ReferenceProfileFilePathChanged(CFilePathEvent&) {
  m_presenter->FolderPathChanged(CServerFilePath::kReferenceProfiles);
}
void CServerFilePathSubscriber::MediaProfileFilePathChanged(CFilePathEvent&) {
  m_presenter->FolderPathChanged(CServerFilePath::kMediaProfiles);
}
void CServerFilePathSubscriber::JobsFolderPathChanged(CFilePathEvent&) {
  m_presenter->FolderPathChanged(CServerFilePath::kJobs);
}
void CServerFilePathSubscriber::OutputFolderPathChanged(CFilePathEvent&) {
  m_presenter->FolderPathChanged(CServerFilePath::kOutput);
}
void CServerFilePathSubscriber::TempFolderPathChanged(CFilePathEvent&) {
  m_presenter->FolderPathChanged(CServerFilePath::kTemporary);
}
void CServerFilePathSubscriber::ExportJDFFolderpathChanged(CFilePathEvent&) {
  m_presenter->ExportJDFFolderpathChanged();
}

CServerFilePathPresenter::CServerFilePathPresenter(CServerFilePath* view, IModel* model)
    : m_view(view), m_model(model), m_subscriber(std::make_unique<CServerFilePathSubscriber>(this)),
      m_editing(CServerInfoAdapter::SystemTickets(), view) {
  // Puts the subscriber in front of the view in its handler chain, so events that bubble up from
  // child controls reach the table above first.
  m_view->PushEventHandler(m_subscriber.get());
}

// The view must still exist here. RemoveEventHandler unhooks the subscriber without deleting it,
// because the unique_ptr owns it; left in the chain, it would be a dangling handler once that
// pointer is destroyed.
CServerFilePathPresenter::~CServerFilePathPresenter() { m_view->RemoveEventHandler(m_subscriber.get()); }

bool CServerFilePathPresenter::UpdateView() {
  // With no model, or with a server that is not local, the rows are not filled and a note takes
  // their place. The result is true on this path as well.
  if (!m_model || !m_model->IsLocalServer()) {
    m_view->ShowRemoteServerNote();
    return true;
  }
  for (int row = 0; row < CServerFilePath::kJDFExport; ++row)
    m_view->SetRowPath(static_cast<Row>(row), (m_model->*kFolderRows[row].shown)());
  // The JDF row has no entry in kFolderRows, so its path here, and its warning further down, are
  // fetched by direct model calls.
  m_view->SetRowPath(CServerFilePath::kJDFExport, m_model->GetJDFListenerPath());
  for (int row = 0; row < CServerFilePath::kJDFExport; ++row) UpdateFolderWarning(static_cast<Row>(row));
  m_view->SetRowWarning(CServerFilePath::kJDFExport, m_model->IsJDFFolderMovePending(),
                        m_model->GetJDFFolderMoveError());
  return true;
}

// Both send the system tickets' pending changes to the server; what it did not take stays pending.
void CServerFilePathPresenter::OnApply() {
  if (CSaveAdapter(CServerInfoAdapter::SystemTickets()).AcceptChangesOnServer() != 0) ShowNotSavedMessage();
}

void CServerFilePathPresenter::OnReset() {
  // A result of 0 counts as success. The view is refreshed in either case, and before the failure
  // message opens, so the rows behind the dialog already show what the model holds.
  const bool sent = m_model->CancelPendingFolderMoves() == 0;
  UpdateView();
  if (!sent) ShowNotSavedMessage();
}

void CServerFilePathPresenter::ShowNotSavedMessage() { ShowServerFailure(m_view, "Server File Paths", true); }

// Takes both the flag and the text from the model, so it can be called for a first display as well
// as after an edit.
void CServerFilePathPresenter::UpdateFolderWarning(Row row) {
  const FolderRow& folder = kFolderRows[row];
  m_view->SetRowWarning(row, (m_model->*folder.pending)(), (m_model->*folder.status)());
}

// Runs after the view has already taken the new text, so a refusal has to undo it in the view,
// whereas the model is still untouched at that point.
void CServerFilePathPresenter::FolderPathChanged(Row row) {
  const FolderRow& folder = kFolderRows[row];
  const wxString newPath = m_view->GetRowPath(row);
  const wxString oldPath = (m_model->*folder.shown)();
  // This call also tells the user about the refusal, so there is no further message here. It has
  // to come before the setters, which would otherwise record a folder that lies inside the one
  // being moved.
  if (IsNewPathInsideOldPath(oldPath, newPath)) {
    QLOG(4, folder.refusal, Utf8(newPath).c_str());
    m_view->SetRowPath(row, oldPath);
    return;
  }
  QLOG(4, folder.change, Utf8(oldPath).c_str(), Utf8(newPath).c_str());
  (m_model->*folder.setTarget)(newPath);
  (m_model->*folder.setStatus)(TranslateKey("Requires restart of server"));
  // Comes after setStatus, because the warning text is read back from the model.
  UpdateFolderWarning(row);
}

// Follows the same steps as FolderPathChanged, but sets no restart status and leaves the row's
// warning alone.
void CServerFilePathPresenter::ExportJDFFolderpathChanged() {
  const wxString newPath = m_view->GetRowPath(CServerFilePath::kJDFExport);
  const wxString oldPath = m_model->GetJDFListenerPath();
  if (IsNewPathInsideOldPath(oldPath, newPath)) {
    QLOG(4, "CServerFilePathPresenter::ExportJDFFolderpathChanged():: JDF Folder Path could not be changed to %s",
         Utf8(newPath).c_str());
    // Puts the old path back so that the row agrees with the unchanged model.
    m_view->SetRowPath(CServerFilePath::kJDFExport, oldPath);
    return;
  }
  QLOG(4, "CServerFilePathPresenter::ExportJDFFolderPath():: JDF Folder Path changed from %s to %s",
       Utf8(oldPath).c_str(), Utf8(newPath).c_str());
  m_model->SetJDFListenerPath(newPath);
}

// More than a test: when the answer is true it opens a modal message before returning, so call it
// once per edit.
bool CServerFilePathPresenter::IsNewPathInsideOldPath(const wxString& oldPath, const wxString& newPath) {
  wxString before = oldPath;
  wxString after = newPath;
  // Works on copies with one kind of slash, so "D:\jobs" and "D:/jobs/new" can be compared while
  // the caller's strings stay as they were.
  before.Replace("\\", "/");
  after.Replace("\\", "/");
  // The slash test keeps sibling folders apart. With old path "D:/jobs" (7 characters),
  // "D:/jobs/new" has '/' at index 7 and is inside, while "D:/jobs2" has '2' there and is not. An
  // unchanged path fails the length test, which also keeps the index in range. Letter case counts.
  const bool inside = after.StartsWith(before) && after.length() > before.length() && after[before.length()] == '/';
  if (!inside) return false;
  CMessagePopup message(m_view, wxID_ANY, ToUpperLocaleAware(TranslateKey("Server File Paths")), TranslateKey(""),
                        TranslateKey("New path should not be inside old path."), TranslateKey("kOk"),
                        wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE, "CMessagePopup");
  message.ShowModal();
  return true;
}
