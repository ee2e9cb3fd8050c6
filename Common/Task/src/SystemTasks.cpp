/*
 * Asks the server for a backup, a clean-up, a restore or the undo of a restore, and reports the
 * outcome through the model. Each Execute fills a command record and sends it, then looks at two
 * separate things: the return value of Send, which says whether the command went through, and the
 * result in the record, which is the server's own answer. Failures end in Failed, which sets a
 * failing status. Where a message goes with a status it is set first, because a reader that waits
 * for the status reads the message right after.
 */
#include "Task/SystemTasks.h"

#include <Localization/TranslationDictionary.h>
#include <Quillet/Quillet.h>

#include "CommandRecord.h"
#include "HelperClass/TextHelpers.h"
#include "Login/LoginApp.h"
#include "Model/IModel.h"

namespace {

struct CleanStep {
  const char* command;
  const char* message;
};
// Entry i belongs to m_chosen[i], so this order must match the flag order in the CCleanUpTask
// constructor; it is also the order of sending.
constexpr CleanStep kCleanSteps[6] = {
    {"remote.system.cleanoutput", "Cleaning Output files"},
    {"remote.system.cleanpreview", "Cleaning Preview files"},
    {"remote.system.cleantemporary", "Cleaning Temporary files"},
    {"remote.system.cleanmissingtab", "Cleaning Spot Colour Definition files"},
    {"remote.system.cleanjobtickets", "Cleaning Job Tickets"},
    {"remote.system.cleanlogs", "Cleaning Log files"},
};

// An empty text means there is nothing to say about this answer, and the restore then leaves the
// earlier message in place.
wxString RestoreMessage(int result) {
  switch (result) {
    case 0: return "Please restart server to apply settings";
    case -13: return "Invalid file";
    case -7:
    case -1: return "Unknown error";
    case -2: return "No file";
    default: return wxString();
  }
}

}  // namespace

// ---- backup

CBackUpTask::CBackUpTask(bool referenceFiles, bool bctFiles, bool cccFiles, bool tickets, const wxString& targetFolder)
    : m_reference(referenceFiles), m_bct(bctFiles), m_ccc(cccFiles), m_tickets(tickets), m_targetFolder(targetFolder) {}

void CBackUpTask::Execute() {
  QTRACE_PERF_SCOPE();
  Guarded([this] {
    wxString parts;
    if (m_reference) parts += "REF,";
    if (m_bct) parts += "BCT,";
    if (m_ccc) parts += "CCC,";
    if (m_tickets) parts += "TIK,";
    // Every part brings its own comma: REF and CCC make "REF,CCC,", trimmed to "REF,CCC". With no
    // part chosen an empty list is sent.
    if (!parts.empty()) parts.RemoveLast();

    // No folder would put the backup at the top of the file system.
    if (m_targetFolder.empty()) {
      QLOG(1, "CBackUpTask: no target folder given");
      return Failed();
    }
    CCommandRecord r;
    CLoginApp& session = *Session();
    // The checks run left to right, so a text that does not fit stops the task before anything is
    // sent.
    if (!r.SetText(r.block.text1, parts) || !r.SetText(r.block.text2, TranslateKey("kBackup")) ||
        r.Send(session, "remote.system.backup") != 0)
      return Failed();
    const int result = r.block.result;
    // Another answer, such as 7, becomes the status as it is, with no fetch and no failure line in
    // the log.
    if (result == 0) {
      // The second text carried the backup's title in the request; in the reply it holds the
      // server path of the file.
      const wxString server = CCommandRecord::Text(r.block.text2);
      const wxString name = FileNamePart(server);
      // The name comes from the reply and is joined to a local path, so one like ".." must not get
      // through.
      if (!IsPlainFileName(name)) return Failed();
      const wxString local = m_targetFolder + "/" + name;
      if (const int fetched = session.GetFileInSync(local, server); fetched != 0) {
        QLOG(1, "CBackUpTask: the backup %s could not be stored as %s (%d)", server.utf8_string().c_str(),
             local.utf8_string().c_str(), fetched);
        return Failed();
      }
    }
    Model()->SetBackUpStatus(result);
  });
}

void CBackUpTask::Failed() {
  QLOG(1, "BackupSettings failed");
  Model()->SetBackUpStatus(kNotSent);
}

// ---- clean-up

CCleanUpTask::CCleanUpTask(bool output, bool preview, bool temporary, bool spotColourDefinitions, bool jobTickets,
                           bool logs)
    : m_chosen{output, preview, temporary, spotColourDefinitions, jobTickets, logs} {}

void CCleanUpTask::Execute() {
  QTRACE_PERF_SCOPE();
  Guarded([this] {
    wxString failedSteps;
    bool denied = false;
    for (size_t i = 0; i < std::size(kCleanSteps); ++i) {
      if (!m_chosen[i]) continue;
      const wxString step = TranslateKey(kCleanSteps[i].message);
      Model()->SetCleanUpStatusMessage(step);
      CCommandRecord r;
      r.block.objectId = -1;
      // Starting at -1 means that a reply which leaves the result untouched does not count as
      // done.
      r.block.result = -1;
      // The server answers 0 in the result once the step is done; a sent command is not enough.
      const int code = r.Send(*Session(), kCleanSteps[i].command);
      const bool sent = code == 0;
      denied = denied || code == COMERR_ACCESS_DENIED;
      if (!sent) QLOG(1, "SendCommand with null value failed");
      else if (r.block.result != 0) QLOG(1, "%s: the server answered %d", kCleanSteps[i].command, r.block.result);
      // A failed step is noted and the loop goes on, so one refusal does not keep the later steps
      // from running.
      if (sent && r.block.result == 0) continue;
      if (!failedSteps.empty()) failedSteps += "\n";
      failedSteps += step;
    }
    if (failedSteps.empty()) {
      // Choosing nothing also ends here, as a success without any command.
      Model()->SetCleanUpStatus(1);
      return;
    }
    // The message names the steps that failed, not the last one announced, and why when the
    // server said: the clean-ups are an administrator's.
    if (denied) failedSteps += "\n" + TranslateKey("kCleanUpAccessDenied");
    Model()->SetCleanUpStatusMessage(failedSteps);
    Model()->SetCleanUpStatus(2);
  });
}

void CCleanUpTask::Failed() { Model()->SetCleanUpStatus(2); }

// ---- restore

CRestoreTask::CRestoreTask(bool fromLocalMachine, const wxString& backupFile)
    : m_fromLocal(fromLocalMachine), m_backupFile(backupFile) {}

void CRestoreTask::Execute() {
  QTRACE_PERF_SCOPE();
  Guarded([this] {
    CCommandRecord r;
    r.block.objectId = 1;
    // Only the name is kept: "/nowhere/set2.zip" becomes "$(BACKUP)/set2.zip", whichever machine
    // the file is on.
    const wxString server = "$(BACKUP)/" + FileNamePart(m_backupFile);
    // Checked before the upload, so a name that is too long moves no file.
    if (!r.SetText(r.block.text1, server)) return Failed();
    CLoginApp& session = *Session();
    // A refused upload would leave the server restoring an older file of the same name.
    if (m_fromLocal && session.PutFileInSync(m_backupFile, server) != 0) return Failed();
    if (r.Send(session, "remote.system.restore") != 0) return Failed();
    const int result = r.block.result;
    if (const wxString message = RestoreMessage(result); !message.empty()) Model()->SetRestoreStatusMessage(message);
    Model()->SetRestoreStatus(result);
  });
}

void CRestoreTask::Failed() {
  if (m_fromLocal) QLOG(1, "Restore settings from local machine failed");
  else QLOG(1, "Restore settings from remote machine failed");
  Model()->SetRestoreStatusMessage(RestoreMessage(kNotSent));
  Model()->SetRestoreStatus(kNotSent);
}

// ---- restore reset

void CRestoreResetTask::Execute() {
  QTRACE_PERF_SCOPE();
  Guarded([this] {
    CCommandRecord r;
    // Any flag other than 0 goes out as 1, so 3 is sent as 1.
    r.block.objectId = m_flag != 0 ? 1 : 0;
    // A refusal comes as a failed send or as a result other than 0.
    if (r.Send(*Session(), "remote.system.restorereset") != 0 || r.block.result != 0) return Failed();
    Model()->SetRestoreStatus(0);
  });
}

// The undo ends on the restore's status key, so that the view waiting for it can tell the user.
void CRestoreResetTask::Failed() {
  QLOG(1, "Restore reset failed");
  Model()->SetRestoreStatusMessage(TranslateKey("kUndoRestoreFailed"));
  Model()->SetRestoreStatus(kNotSent);
}
