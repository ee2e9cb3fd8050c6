#pragma once
// Backup, clean-up, restore and restore reset of the server's settings.
#include <wx/string.h>

#include "Task/ServerTask.h"

// The backup counts only once it is stored in the target folder, which must be given.
class CBackUpTask : public CServerTask {
 public:
  CBackUpTask(bool referenceFiles, bool bctFiles, bool cccFiles, bool tickets, const wxString& targetFolder);
  void Execute() override;

 private:
  void Failed() override;
  const bool m_reference, m_bct, m_ccc, m_tickets;
  const wxString m_targetFolder;
};

// A step counts only when the server answers it done; the failed steps end up in the message.
class CCleanUpTask : public CServerTask {
 public:
  CCleanUpTask(bool output, bool preview, bool temporary, bool spotColourDefinitions, bool jobTickets, bool logs);
  void Execute() override;

 private:
  void Failed() override;
  bool m_chosen[6];
};

// From the local machine, a refused upload ends the task before the restore.
class CRestoreTask : public CServerTask {
 public:
  CRestoreTask(bool fromLocalMachine, const wxString& backupFile);
  void Execute() override;

 private:
  void Failed() override;
  const bool m_fromLocal;
  const wxString m_backupFile;
};

// Reports on the restore's status: 0 when the server took the restore back, -1 with a message
// when it refused.
class CRestoreResetTask : public CServerTask {
 public:
  explicit CRestoreResetTask(int flag) : m_flag(flag) {}
  void Execute() override;

 private:
  void Failed() override;
  const int m_flag;
};
