// The server's resource folders and lists, the background file upload and the no-op task.
// Folders and lists are read from the server's own tickets: a value still pending here is not
// where the server keeps its files yet.
#include "Adapter/DravixLink.h"
#include "Adapter/TicketTypes.h"
#include "Model/OrvanAppModel.h"
#include "Task/FileUploadTask.h"
#include "Task/QorvikSATask.h"

namespace {

// Both are ids of system tickets. Folder keys are read from the first and list keys from the
// second, so a new getter has to use the helper that fits its key.
constexpr int kFolderTicket = 0;
constexpr int kListTicket = 1;

// Macros ("$(...)") come back resolved by the session's container.
wxString ServerFolder(const char* key) {
  // Starts empty and is filled through the reference. The call's own result is not looked at, so a
  // caller can judge only by the text it gets.
  wxString folder;
  CDravixLink::GetInstance()->GetStringValue(TT_SYSTEM, kFolderTicket, key, folder, -1);
  return folder;
}

wxArrayString ServerList(const char* key) {
  // Read anew on every call; nothing is cached, so a caller that loops over a list should keep its
  // own copy.
  return CDravixLink::GetInstance()->GetStringArray(TT_SYSTEM, kListTicket, key);
}

}  // namespace

// The folder getters differ only in their key. Each makes one read through ServerFolder and
// returns the path with its macros resolved.
wxString COrvanAppModel::GetReferenceProfilesPath() { return ServerFolder("System/Folders/ReferenceProfiles"); }
wxString COrvanAppModel::GetSpotColorTablePath() { return ServerFolder("System/Folders/SpotcolorTable"); }
wxString COrvanAppModel::GetLabLinearisationPath() { return ServerFolder("System/Folders/Linearisation/LAB"); }
wxString COrvanAppModel::GetSpotColorLinearisationPath() {
  return ServerFolder("System/Folders/Linearisation/SpotColor");
}
wxString COrvanAppModel::GetVisualLinearisationPath() { return ServerFolder("System/Folders/Linearisation/Visual"); }
wxString COrvanAppModel::GetSPTPath() { return ServerFolder("System/Folders/SPT"); }
wxString COrvanAppModel::GetPaperProfilesPath() { return ServerFolder("System/Folders/PaperProfiles"); }
// Works in the opposite direction to the folder getters: it takes a path and gives back the
// server's macro form of it.
wxString COrvanAppModel::GetServerMacroForm(const wxString& path) {
  return CDravixLink::GetInstance()->GetServerMacroForm(path);
}

// The list getters return the entries kept under a key, while the matching folder getters tell
// where the files are.
wxArrayString COrvanAppModel::GetLabReferenceProfiles() { return ServerList("System/ReferenceProfile/LAB"); }
wxArrayString COrvanAppModel::GetCMYKReferenceProfileList() { return ServerList("System/ReferenceProfile/CMYK"); }
wxArrayString COrvanAppModel::GetRGBReferenceProfileList() { return ServerList("System/ReferenceProfile/RGB"); }
wxArrayString COrvanAppModel::GetGrayReferenceProfileList() { return ServerList("System/ReferenceProfile/GRAY"); }
wxArrayString COrvanAppModel::GetSpotColorTables() { return ServerList("System/SpotcolorTable"); }
wxArrayString COrvanAppModel::GetLabLinearisations() { return ServerList("System/Linearisation/LAB"); }
wxArrayString COrvanAppModel::GetVisualLinearisationList() { return ServerList("System/Linearisation/Visual"); }
wxArrayString COrvanAppModel::GetPlateLinearisations() { return ServerList("System/Linearisation/Plate"); }
wxArrayString COrvanAppModel::GetScreenings() { return ServerList("System/Screening"); }

void COrvanAppModel::SendFiles(const wxArrayString& files, const wxString& targetFolder, int sortByKind) {
  // Any nonzero sortByKind counts as true, so 2 sorts just as 1 does. The upload runs as a queued
  // task, and returning from here does not mean that the files have arrived.
  Queue(std::make_unique<CFileUploadTask>(files, targetFolder, sortByKind != 0));
}
// The upload status and its message are held by m_serverInfo, not by this model. They are separate
// values, so setting one here leaves the other as it was.
int COrvanAppModel::GetFileUploadStatus() { return m_serverInfo.GetFileUploadStatus(); }
int COrvanAppModel::SetFileUploadStatus(int status) { return m_serverInfo.SetFileUploadStatus(status); }
wxString COrvanAppModel::GetFileUploadStatusMessage() { return m_serverInfo.GetFileUploadStatusMessage(); }
int COrvanAppModel::SetFileUploadStatusMessage(const wxString& message) {
  return m_serverInfo.SetFileUploadStatusMessage(message);
}
// The item is handed over as a raw pointer to a queued task, so it has to stay valid beyond this
// call, for as long as the task uses it.
void COrvanAppModel::QueueSATask(IServerViewFlag* item) { Queue(std::make_unique<CQorvikSATask>(item)); }
