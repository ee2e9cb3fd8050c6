#include "Task/EnvironmentTasks.h"

#include <Quillet/Quillet.h>

#include "CommandRecord.h"
#include "HelperClass/TextHelpers.h"
#include "Login/LoginApp.h"
#include "Model/IModel.h"

namespace {

constexpr int kNotSent = -1;

// Fetches the server's file into the local one, when the name the server gave names a file.
bool FetchNamed(CLoginApp& session, const wxString& local, const wxString& server) {
  if (!IsPlainFileName(FileNamePart(server))) return false;
  session.GetFile(local, server);
  return true;
}

}  // namespace

void CSaveAsEnvironmentTask::Execute() {
  QTRACE_PERF_SCOPE();
  Guarded([this] {
    CCommandRecord r;
    r.block.objectId = m_deviceId;
    CLoginApp& session = *Session();
    if (!r.SetText(r.block.text1, FileNamePart(m_localFile)) || r.Send(session, "remote.system.save.environment") != 0)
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
    if (m_upload) session.PutFileInSync(m_localFile, server);
    if (r.Send(session, "remote.system.restore.environment") != 0) return Failed();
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
