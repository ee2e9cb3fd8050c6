#include "Model/OrvanAppModel.h"

#include "Adapter/TicketTypes.h"
#include "Adapter/TicketWrappers.h"
#include "Login/LoginApp.h"
#include "Task/FileUploadTask.h"
#include "Task/QorvikSATask.h"
#include "Task/SplitTileTask.h"
#include "Task/SystemTasks.h"
#include "Task/TaskQueue.h"

namespace {
constexpr int kWorkers = 5;
}  // namespace

COrvanAppModel::COrvanAppModel() : m_pTaskQueue(std::make_unique<CTaskQueue>(kWorkers)) {}

// The queue goes first: no task may still run when the adapter goes.
COrvanAppModel::~COrvanAppModel() { m_pTaskQueue.reset(); }

void COrvanAppModel::Queue(std::unique_ptr<ITask> task) {
  task->SetModel(this);
  m_pTaskQueue->Enqueue(task.release());
}

// ---- backup, restore, clean-up

CLoginApp* COrvanAppModel::GetLoginApp() { return CLoginApp::GetInstance(); }

void COrvanAppModel::PerformCleanUp(bool output, bool preview, bool temporary, bool spotColourDefinitions,
                                    bool jobTickets, bool logs) {
  Queue(std::make_unique<CCleanUpTask>(output, preview, temporary, spotColourDefinitions, jobTickets, logs));
}
void COrvanAppModel::PerformBackUp(bool b1, bool, bool b3, bool, bool b5, bool b6, const wxString& targetFolder) {
  Queue(std::make_unique<CBackUpTask>(b1, b3, b5, b6, targetFolder));
}
void COrvanAppModel::PerformRestore(int fromLocalMachine, const wxString& backupFile) {
  Queue(std::make_unique<CRestoreTask>(fromLocalMachine != 0, backupFile));
}
void COrvanAppModel::PerformRestoreReset(int flag) { Queue(std::make_unique<CRestoreResetTask>(flag)); }

int COrvanAppModel::GetCleanUpStatus() { return m_serverInfo.GetCleanUpStatus(); }
wxString COrvanAppModel::GetCleanUpStatusMessage() { return m_serverInfo.GetCleanUpStatusMessage(); }
bool COrvanAppModel::SetCleanUpStatus(int value) { return m_serverInfo.SetCleanUpStatus(value); }
bool COrvanAppModel::SetCleanUpStatusMessage(const wxString& text) {
  return m_serverInfo.SetCleanUpStatusMessage(text);
}
int COrvanAppModel::GetBackUpStatus() { return m_serverInfo.GetBackUpStatus(); }
bool COrvanAppModel::SetBackUpStatus(int value) { return m_serverInfo.SetBackUpStatus(value); }
bool COrvanAppModel::SetSaveEnvironmentStatus(int value) { return m_serverInfo.SetSaveEnvironmentStatus(value); }
int COrvanAppModel::GetSaveEnvironmentStatus() { return m_serverInfo.GetSaveEnvironmentStatus(); }
bool COrvanAppModel::SetRestoreEnvironmentStatus(int value) {
  return m_serverInfo.SetRestoreEnvironmentStatus(value);
}
int COrvanAppModel::GetRestoreEnvironmentStatus() { return m_serverInfo.GetRestoreEnvironmentStatus(); }
int COrvanAppModel::GetRestoredDeviceID() { return m_serverInfo.GetRestoredDeviceID(); }
bool COrvanAppModel::SetRestoredDeviceID(int id) { return m_serverInfo.SetRestoredDeviceID(id); }
void COrvanAppModel::SplitTile(int ticketId, int ticketType) {
  Queue(std::make_unique<SplitTileTask>(ticketId, ticketType));
}
wxString COrvanAppModel::GetRestoreStatusMessage() { return m_serverInfo.GetRestoreStatusMessage(); }
bool COrvanAppModel::SetRestoreStatusMessage(const wxString& text) {
  return m_serverInfo.SetRestoreStatusMessage(text);
}
int COrvanAppModel::GetRestoreStatus() { return m_serverInfo.GetRestoreStatus(); }
bool COrvanAppModel::SetRestoreStatus(int value) { return m_serverInfo.SetRestoreStatus(value); }

// ---- server folders, upload and status values

// A value beginning with "$(" names a server macro, resolved by the session's container.
wxString COrvanAppModel::SystemFolder(const char* key) {
  const wxString value = m_serverInfo.GetStringValue(TT_SYSTEM, 0, key, wxString());
  try {
    return ExpandContainerMacro(GetLoginApp()->GetContainer(), value.utf8_str());
  } catch (const container_exception&) {
    return value;
  }
}
wxString COrvanAppModel::GetReferenceProfilesPath() { return SystemFolder("System/Folders/ReferenceProfiles"); }
wxString COrvanAppModel::GetSpotColorTablePath() { return SystemFolder("System/Folders/SpotcolorTable"); }
wxString COrvanAppModel::GetLabLinearisationPath() { return SystemFolder("System/Folders/Linearisation/LAB"); }
wxString COrvanAppModel::GetVisualLinearisationPath() {
  return SystemFolder("System/Folders/Linearisation/Visual");
}
wxString COrvanAppModel::GetSPTPath() { return SystemFolder("System/Folders/SPT"); }

void COrvanAppModel::SendFiles(const wxArrayString& files, const wxString& targetFolder, int sortByKind) {
  Queue(std::make_unique<CFileUploadTask>(files, targetFolder, sortByKind != 0));
}
int COrvanAppModel::GetFileUploadStatus() { return m_serverInfo.GetFileUploadStatus(); }
int COrvanAppModel::SetFileUploadStatus(int status) { return m_serverInfo.SetFileUploadStatus(status); }
wxString COrvanAppModel::GetFileUploadStatusMessage() { return m_serverInfo.GetFileUploadStatusMessage(); }
int COrvanAppModel::SetFileUploadStatusMessage(const wxString& message) {
  return m_serverInfo.SetFileUploadStatusMessage(message);
}
void COrvanAppModel::QueueSATask(IServerViewFlag* item) { Queue(std::make_unique<CQorvikSATask>(item)); }

int COrvanAppModel::GetCreatePrinterStatus() { return m_serverInfo.GetCreatePrinterStatus(); }
int COrvanAppModel::SetCreatePrinterStatus(int status) { return m_serverInfo.SetCreatePrinterStatus(status); }
