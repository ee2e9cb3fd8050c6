#pragma once
// The modal progress window a server view shows while its server task runs. The window is a
// child of the view; it ends when the task's status key changes, and a failed task then says so.
class CIndefiniteMessageDlg;
class wxWindow;

class CServerStatusDialog {
 public:
  // The status value that means the task is still running and the one that means it is done:
  // 0 and 1 for a clean-up or an upload; the backup and restore tasks report success as 0, so
  // their views set a running value of their own first.
  explicit CServerStatusDialog(int runningStatus = 0, int doneStatus = 1)
      : m_running(runningStatus), m_done(doneStatus) {}

  // Creates the window on first use (close box disabled when asked), sets the message when a
  // key is given and shows it modally.
  void ShowStatusDialog(wxWindow* view, const char* titleKey, bool disableCloseBox, const char* messageKey);
  // Waits for the task's end without a window, for a task that has none.
  void AwaitStatus() { m_waiting = true; }
  // The task's status key changed to the value: once per task, a value other than the running one
  // ends the window, and any value but the done one then shows a message that the task failed,
  // with the detail when there is one.
  void OnStatusChanged(wxWindow* view, int status, const wxString& detail);
  CIndefiniteMessageDlg* GetDialog() const { return m_dialog; }

  bool IsFailure(int status) const { return status != m_running && status != m_done; }

 private:
  CIndefiniteMessageDlg* m_dialog = nullptr;
  bool m_waiting = false;
  int m_running;
  int m_done;
};
