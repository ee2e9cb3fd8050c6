#include "Task/EnvironmentTasks.h"

#include <filesystem>

#include <Quillet/Quillet.h>

#include "CommandRecord.h"
#include "HelperClass/TextHelpers.h"
#include "Login/LoginApp.h"
#include "Model/IModel.h"

namespace {

// Waits for the server's file and stores it as the local one, when the name the server gave
// names a file; false (and a log line) when it is not stored.
bool FetchNamed(CLoginApp& session, const wxString& local, const wxString& server) {
  if (!IsPlainFileName(FileNamePart(server))) return false;
  if (const int fetched = session.GetFileInSync(local, server); fetched != 0) {
    QLOG(1, "%s could not be stored as %s (%d)", server.utf8_string().c_str(), local.utf8_string().c_str(), fetched);
    return false;
  }
  return true;
}

// Anything under the name counts, a dangling link too.
bool LocalFileExists(const wxString& path) {
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::symlink_status(path.utf8_string(), ec));
}

}  // namespace

void CSaveAsEnvironmentTask::Execute() {
  QTRACE_PERF_SCOPE();
  Guarded([this] {
    CCommandRecord r;
    r.block.objectId = m_deviceId;
    CLoginApp& session = *Session();
    const wxString name = FileNamePart(m_localFile);
    if (name.empty() || !r.SetText(r.block.text1, name) || r.Send(session, "remote.system.save.environment") != 0)
      return Failed();
    const int result = r.block.result;
    if (result == 0 && !FetchNamed(session, m_localFile, CCommandRecord::Text(r.block.text1))) return Failed();
    if (result == 0) QLOG(4, "Save As Environment Successfull");
    Model()->SetSaveEnvironmentStatus(result);
  });
}

void CSaveAsEnvironmentTask::Failed() {
  QLOG(1, "Save As Environment failed");
  Model()->SetSaveEnvironmentStatus(kNotSent);
}

void CRestoreEnvironmentTask::Execute() {
  QTRACE_PERF_SCOPE();
  Guarded([this] {
    CCommandRecord r;
    r.block.objectId = m_deviceId;
    const wxString server = "$(ENVIRONMENTS)/" + FileNamePart(m_localFile);
    if (!r.SetText(r.block.text1, server)) return Failed();
    CLoginApp& session = *Session();
    // A refused upload would leave the server restoring an older file of the same name.
    if (m_upload && session.PutFileInSync(m_localFile, server) != 0) return Failed();
    if (r.Send(session, "remote.system.restore.environment") != 0) return Failed();
    // The server's copy comes back only for a restore from the server's own file, and never
    // over a file the user keeps under that name.
    if (!m_upload && !LocalFileExists(m_localFile))
      FetchNamed(session, m_localFile, CCommandRecord::Text(r.block.text1));
    Model()->SetRestoredDeviceID(r.block.objectId);
    Model()->SetRestoreEnvironmentStatus(r.block.result);
  });
}

void CRestoreEnvironmentTask::Failed() {
  QLOG(1, "Restore of Environment failed");
  Model()->SetRestoredDeviceID(kNotSent);
  Model()->SetRestoreEnvironmentStatus(kNotSent);
}
