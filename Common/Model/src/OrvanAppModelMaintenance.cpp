// Backup and environment folders, discarding one ticket's changes, the backup, restore and
// clean-up tasks with their status values, and the server folder moves.
#include <string>

#include <Quillet/Quillet.h>
#include <settara/ISettara.h>

#include "Adapter/SaveAdapter.h"
#include "Adapter/SystemTicketAdapter.h"
#include "Adapter/TicketTypes.h"
#include "HelperClass/DataFolders.h"
#include "Login/LoginApp.h"
#include "Model/OrvanAppModel.h"
#include "Task/SplitTileTask.h"
#include "Task/SystemTasks.h"

namespace {

using ConfigGetter = std::string (ISettara::*)();
using ConfigSetter = void (ISettara::*)(const std::string&);

// The configured folder, else the default. Text that is not UTF-8 cannot name a folder here,
// so it counts as missing.
wxString ConfiguredFolder(const wxString& fallback, ConfigGetter get, const char* what) {
  // Without a configuration object there is nothing to read, so the default stands and no message
  // is logged.
  ISettara* config = GetSettara();
  if (!config) return fallback;
  const std::string text = (config->*get)();
  // Empty text is sorted out before the conversion. FromUTF8 returns an empty string for invalid
  // input, so an empty result further down can only mean text that is not UTF-8.
  if (text.empty()) return fallback;
  const wxString folder = wxString::FromUTF8(text);
  if (!folder.empty()) return folder;
  // Only this case is logged, because here a setting exists and is passed over. The word in what,
  // such as "backup", tells the reader of the log which folder is meant.
  QLOG(2, "The configured %s folder is not UTF-8 text; the default folder is used", what);
  return fallback;
}

// Writes UTF-8, the encoding ConfiguredFolder expects, so folder names with non-ASCII letters
// survive the round trip. Without a configuration object the call does nothing, and the caller is
// not told.
void ConfigureFolder(ConfigSetter set, const wxString& folder) {
  if (ISettara* config = GetSettara()) (config->*set)(folder.utf8_string());
}

// The restore settings live on the general system ticket.
struct RestoreSettings : SystemTicketAdapter {
  // The ticket is chosen in the constructor, so no setting can be read through this type before it
  // has one.
  RestoreSettings() { SetTicket(TT_SYSTEM, 0); }
};

wxString VersionText(int major, int minor, int patch) { return wxString::Format("%d.%d.%d.0", major, minor, patch); }

// One folder move as the interface names its parts.
struct FolderMove {
  // The three members of a row must belong to the same folder. CancelPendingFolderMoves passes the
  // result of current to setTarget, so a mixed row would send one folder to the place of another.
  bool (IModel::*pending)();
  bool (IModel::*setTarget)(const wxString&);
  wxString (IModel::*current)();
};

// CancelPendingFolderMoves knows only the moves listed here, so a new kind of folder move needs
// its own row or a cancel leaves it pending. In the JDF row the setter is SetJDFListenerPath,
// which sets a move target like the other setters.
constexpr FolderMove kMoves[] = {
    {&IModel::IsReferenceProfilesMovePending, &IModel::SetReferenceProfilesMoveLocation,
     &IModel::GetReferenceProfilesFolder},
    {&IModel::IsPaperProfilesMovePending, &IModel::SetPaperProfilesMoveLocation, &IModel::GetPaperProfilesFolder},
    {&IModel::IsJobFolderMovePending, &IModel::SetJobFolderMoveLocation, &IModel::GetJobFolder},
    {&IModel::IsPrintFolderMovePending, &IModel::SetPrintFolderMoveLocation, &IModel::GetPrintFolder},
    {&IModel::IsTempFolderMovePending, &IModel::SetTempFolderMoveLocation, &IModel::GetTempFolder},
    {&IModel::IsJDFFolderMovePending, &IModel::SetJDFListenerPath, &IModel::GetJDFListenerFolder},
};

}  // namespace

// ---- local folders

wxString COrvanAppModel::GetBackUpFolder() {
  // GetBackupFolder, with a small u, supplies the default and is not this method. Calling
  // GetBackUpFolder in its place would recurse without end. The default is worked out on each
  // call, even when a folder is configured.
  return ConfiguredFolder(GetBackupFolder(), &ISettara::GetBackupFolderLocation, "backup");
}
// An empty folder is passed on like any other. When empty text is read back, ConfiguredFolder
// treats it as no setting and returns the default.
void COrvanAppModel::SetBackUpFolder(const wxString& folder) {
  ConfigureFolder(&ISettara::SetBackupFolderLocation, folder);
}
void COrvanAppModel::SetEnvironmentFolder(const wxString& folder) {
  ConfigureFolder(&ISettara::SetEnvironmentFolderLocation, folder);
}
// Follows the same path as GetBackUpFolder, with the data folder as the default.
wxString COrvanAppModel::GetEnvironmentFolder() {
  return ConfiguredFolder(GetQorvikDataFolder(), &ISettara::GetEnvironmentFolderLocation, "environment");
}

// ---- discarding and backup sets

void COrvanAppModel::DiscardWorkflowChanges(const int& workflowId) {
  // Type and id together name the ticket: workflow 5 and device 5 are two different tickets. The
  // type here must therefore match the kind of id the caller passes.
  CSaveAdapter(TT_WORKFLOW, workflowId).DiscardChanges();
}
void COrvanAppModel::DiscardDeviceChanges(const int& deviceId) {
  CSaveAdapter(TT_OUTPUTDEVICE, deviceId).DiscardChanges();
}
void COrvanAppModel::DiscardMediaPresetChanges(const int& mediaPresetId) {
  CSaveAdapter(TT_MEDIAPRESET, mediaPresetId).DiscardChanges();
}
// The result is true whatever the adapter delivers, so whether there are any backup sets shows
// only in the list itself.
bool COrvanAppModel::GetBackUpDataSets(std::vector<wxString>& sets) {
  m_serverInfo.GetBackUpDataSets(sets);
  return true;
}

// ---- tasks and their status values

CLoginApp* COrvanAppModel::GetLoginApp() { return CLoginApp::GetInstance(); }

// Six flags of the same type go to the task by position. Swapping two of them would still compile
// and clean up the wrong data, so the order here and in the task's constructor must change
// together.
void COrvanAppModel::PerformCleanUp(bool output, bool preview, bool temporary, bool spotColourDefinitions,
                                    bool jobTickets, bool logs) {
  Queue(std::make_unique<CCleanUpTask>(output, preview, temporary, spotColourDefinitions, jobTickets, logs));
}
// The task takes four of the six flags: the first, third, fifth and sixth. A call with true, true,
// false, false, true, false creates the task with true, false, true, false and the target folder.
void COrvanAppModel::PerformBackUp(bool b1, bool, bool b3, bool, bool b5, bool b6, const wxString& targetFolder) {
  Queue(std::make_unique<CBackUpTask>(b1, b3, b5, b6, targetFolder));
}
// Any value other than 0 means the local machine, so 1 and 2 have the same effect.
void COrvanAppModel::PerformRestore(int fromLocalMachine, const wxString& backupFile) {
  Queue(std::make_unique<CRestoreTask>(fromLocalMachine != 0, backupFile));
}
void COrvanAppModel::PerformRestoreReset(int flag) { Queue(std::make_unique<CRestoreResetTask>(flag)); }

// PerformCleanUp returns nothing, so the state of a clean-up is read from this status and the
// message that goes with it. The backup and the restore have the same pair of values.
int COrvanAppModel::GetCleanUpStatus() { return m_serverInfo.GetCleanUpStatus(); }
wxString COrvanAppModel::GetCleanUpStatusMessage() { return m_serverInfo.GetCleanUpStatusMessage(); }
bool COrvanAppModel::SetCleanUpStatus(int value) { return m_serverInfo.SetCleanUpStatus(value); }
bool COrvanAppModel::SetCleanUpStatusMessage(const wxString& text) {
  return m_serverInfo.SetCleanUpStatusMessage(text);
}
int COrvanAppModel::GetDeleteStatus() { return m_serverInfo.GetDeleteStatus(); }
bool COrvanAppModel::SetDeleteStatus(int value) { return m_serverInfo.SetDeleteStatus(value); }
void COrvanAppModel::ReloadSystemValues() { m_serverInfo.ReloadSystemValues(); }
int COrvanAppModel::GetBackUpStatus() { return m_serverInfo.GetBackUpStatus(); }
wxString COrvanAppModel::GetBackUpStatusMessage() { return m_serverInfo.GetBackUpStatusMessage(); }
bool COrvanAppModel::SetBackUpStatus(int value) { return m_serverInfo.SetBackUpStatus(value); }
bool COrvanAppModel::SetBackUpStatusMessage(const wxString& text) {
  return m_serverInfo.SetBackUpStatusMessage(text);
}
bool COrvanAppModel::SetSaveEnvironmentStatus(int value) { return m_serverInfo.SetSaveEnvironmentStatus(value); }
int COrvanAppModel::GetSaveEnvironmentStatus() { return m_serverInfo.GetSaveEnvironmentStatus(); }
bool COrvanAppModel::SetRestoreEnvironmentStatus(int value) {
  return m_serverInfo.SetRestoreEnvironmentStatus(value);
}
int COrvanAppModel::GetRestoreEnvironmentStatus() { return m_serverInfo.GetRestoreEnvironmentStatus(); }
int COrvanAppModel::GetRestoredDeviceID() { return m_serverInfo.GetRestoredDeviceID(); }
bool COrvanAppModel::SetRestoredDeviceID(int id) { return m_serverInfo.SetRestoredDeviceID(id); }
// The id comes before the type here, while RequestTicket and IsTicketValid take the type first.
// Both are ints, so the compiler does not notice a swap.
void COrvanAppModel::SplitTile(int ticketId, int ticketType) {
  Queue(std::make_unique<SplitTileTask>(ticketId, ticketType));
}
wxString COrvanAppModel::GetRestoreStatusMessage() { return m_serverInfo.GetRestoreStatusMessage(); }
bool COrvanAppModel::SetRestoreStatusMessage(const wxString& text) {
  return m_serverInfo.SetRestoreStatusMessage(text);
}
int COrvanAppModel::GetRestoreStatus() { return m_serverInfo.GetRestoreStatus(); }
bool COrvanAppModel::SetRestoreStatus(int value) { return m_serverInfo.SetRestoreStatus(value); }

// ---- server folder moves

bool COrvanAppModel::SetReferenceProfilesMoveLocation(const wxString& folder) {
  // This and the five setters below only name the target of a move. CancelPendingFolderMoves uses
  // them too, passing the current folder as the target.
  return m_serverInfo.SetReferenceProfilesMoveLocation(folder);
}
bool COrvanAppModel::SetPaperProfilesMoveLocation(const wxString& folder) {
  return m_serverInfo.SetPaperProfilesMoveLocation(folder);
}
bool COrvanAppModel::SetJobFolderMoveLocation(const wxString& folder) {
  return m_serverInfo.SetJobFolderMoveLocation(folder);
}
bool COrvanAppModel::SetPrintFolderMoveLocation(const wxString& folder) {
  return m_serverInfo.SetPrintFolderMoveLocation(folder);
}
bool COrvanAppModel::SetTempFolderMoveLocation(const wxString& folder) {
  return m_serverInfo.SetTempFolderMoveLocation(folder);
}
bool COrvanAppModel::SetJDFListenerPath(const wxString& path) { return m_serverInfo.SetJDFListenerPath(path); }

// A move has two folders: the target, read here, and the current one, which
// GetReferenceProfilesFolder and its siblings return.
wxString COrvanAppModel::GetReferenceProfilesTargetFolder() { return m_serverInfo.GetReferenceProfilesTargetFolder(); }
wxString COrvanAppModel::GetPaperProfilesTargetFolder() { return m_serverInfo.GetPaperProfilesTargetFolder(); }
wxString COrvanAppModel::GetJobTargetFolder() { return m_serverInfo.GetJobTargetFolder(); }
wxString COrvanAppModel::GetPrintTargetFolder() { return m_serverInfo.GetPrintTargetFolder(); }
// The adapter calls the temporary folder's target its folder.
wxString COrvanAppModel::GetTempTargetFolder() { return m_serverInfo.GetTempFolder(); }
// For JDF the path is the target and the folder is the current place. This method therefore pairs
// with SetJDFListenerPath, while GetJDFListenerFolder gives the folder that a cancel goes back to.
wxString COrvanAppModel::GetJDFListenerPath() { return m_serverInfo.GetJDFListenerPath(); }

// The error texts are values of their own, one for each folder. CancelPendingFolderMoves calls
// none of their setters, so a caller that wants a text cleared has to set it.
wxString COrvanAppModel::GetReferenceProfilesMoveError() { return m_serverInfo.GetReferenceProfilesMoveError(); }
wxString COrvanAppModel::GetPaperProfilesMoveError() { return m_serverInfo.GetPaperProfilesMoveError(); }
wxString COrvanAppModel::GetJobFolderMoveError() { return m_serverInfo.GetJobFolderMoveError(); }
wxString COrvanAppModel::GetPrintFolderMoveError() { return m_serverInfo.GetPrintFolderMoveError(); }
wxString COrvanAppModel::GetTempFolderMoveError() { return m_serverInfo.GetTempFolderMoveError(); }
wxString COrvanAppModel::GetJDFFolderMoveError() { return m_serverInfo.GetJDFFolderMoveError(); }
bool COrvanAppModel::SetReferenceProfilesMoveError(const wxString& error) {
  return m_serverInfo.SetReferenceProfilesMoveError(error);
}
bool COrvanAppModel::SetPaperProfilesMoveError(const wxString& error) {
  return m_serverInfo.SetPaperProfilesMoveError(error);
}
bool COrvanAppModel::SetJobFolderMoveError(const wxString& error) { return m_serverInfo.SetJobFolderMoveError(error); }
bool COrvanAppModel::SetPrintFolderMoveError(const wxString& error) {
  return m_serverInfo.SetPrintFolderMoveError(error);
}
bool COrvanAppModel::SetTempFolderMoveError(const wxString& error) {
  return m_serverInfo.SetTempFolderMoveError(error);
}
bool COrvanAppModel::SetJDFFolderMoveError(const wxString& error) { return m_serverInfo.SetJDFFolderMoveError(error); }

wxString COrvanAppModel::GetReferenceProfilesFolder() { return m_serverInfo.GetReferenceProfilesFolder(); }
wxString COrvanAppModel::GetPaperProfilesFolder() { return m_serverInfo.GetPaperProfilesFolder(); }
wxString COrvanAppModel::GetJobFolder() { return m_serverInfo.GetJobFolder(); }
wxString COrvanAppModel::GetPrintFolder() { return m_serverInfo.GetPrintFolder(); }
// The current folder comes from GetTempFolderSetting, because the adapter's GetTempFolder is the
// target. With that one here, a cancel would write the target back onto itself and the move would
// stay in place.
wxString COrvanAppModel::GetTempFolder() { return m_serverInfo.GetTempFolderSetting(); }
wxString COrvanAppModel::GetJDFListenerFolder() { return m_serverInfo.GetJDFListenerFolder(); }

// These six answers decide which folders CancelPendingFolderMoves touches.
bool COrvanAppModel::IsReferenceProfilesMovePending() { return m_serverInfo.IsReferenceProfilesMovePending(); }
bool COrvanAppModel::IsPaperProfilesMovePending() { return m_serverInfo.IsPaperProfilesMovePending(); }
bool COrvanAppModel::IsJobFolderMovePending() { return m_serverInfo.IsJobFolderMovePending(); }
bool COrvanAppModel::IsPrintFolderMovePending() { return m_serverInfo.IsPrintFolderMovePending(); }
bool COrvanAppModel::IsTempFolderMovePending() { return m_serverInfo.IsTempFolderMovePending(); }
bool COrvanAppModel::IsJDFFolderMovePending() { return m_serverInfo.IsJDFFolderMovePending(); }

// ---- restore settings

bool COrvanAppModel::IsRestoreAtStartup() { return RestoreSettings().IsRestoreAtStartup(); }
wxString COrvanAppModel::GetSupportedRestoreVersion() {
  // One adapter serves all three reads, so the parts of the version come from the same ticket.
  RestoreSettings settings;
  return VersionText(settings.GetSupportedRestoreMajorVersion(), settings.GetSupportedRestoreMinorVersion(),
                     settings.GetSupportedRestorePatchlevelVersion());
}
wxString COrvanAppModel::GetSupportedRestoreVersionText() {
  RestoreSettings settings;
  // Major and minor come from getters of their own, which return numbers despite their names. The
  // patch level is the one GetSupportedRestoreVersion uses, so the two version texts can differ
  // only in their first two parts.
  return VersionText(settings.GetSupportedRestoreMajorVersionText(), settings.GetSupportedRestoreMinorVersionText(),
                     settings.GetSupportedRestorePatchlevelVersion());
}
wxString COrvanAppModel::GetRestoreFilename() { return RestoreSettings().GetRestoreFilename(); }

// Each step goes through the interface, so that an override of any of them takes part.
uint64_t COrvanAppModel::CancelPendingFolderMoves() {
  // The targets have to be put back before the changes are sent, or the reset itself would stay
  // pending. The result is 0 when the server took the changes and 1 otherwise, as in
  // FlushServerInfoChanges.
  IModel& model = *this;
  // A move is cancelled by making the current folder its target: a folder at /old that was to go
  // to /new gets /old again. Folders without a pending move are skipped and gain no change. The
  // results of the setters are not looked at.
  for (const FolderMove& move : kMoves)
    if ((model.*move.pending)()) (model.*move.setTarget)((model.*move.current)());
  // The file paths view's Reset: the system tickets go, another window's changes stay pending.
  return m_serverInfo.AcceptChangesOnServer(CServerInfoAdapter::SystemTickets()) == 0 ? 0 : 1;
}
