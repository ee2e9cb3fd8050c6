#pragma once
// The modal progress window a server view shows while its server task runs. The window is a
// child of the view; it ends when the task's status key changes, and a failed task then says so.
class CIndefiniteMessageDlg;
class wxWindow;

class CServerStatusDialog {
 public:
  // The status value that means the task is still running: 0 for a clean-up; the backup and
  // restore tasks report success as 0, so their views set a value of their own first.
  explicit CServerStatusDialog(int runningStatus = 0) : m_running(runningStatus) {}

  // Creates the window on first use (close box disabled when asked), sets the message when a
  // key is given and shows it modally.
  void ShowStatusDialog(wxWindow* view, const char* titleKey, bool disableCloseBox, const char* messageKey);
  // The task's status key changed to the value: once per task, a value other than the running one
  // ends the window, and a failure value (negative, or 2) then shows a message that the task
  // failed, with the detail when there is one.
  void OnStatusChanged(wxWindow* view, int status, const wxString& detail);
  CIndefiniteMessageDlg* GetDialog() const { return m_dialog; }

  static bool IsFailure(int status) { return status < 0 || status == 2; }

 private:
  CIndefiniteMessageDlg* m_dialog = nullptr;
  bool m_waiting = false;
  int m_running;
};
