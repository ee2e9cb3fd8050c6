#pragma once
// Shows the wait window with a message while long server work runs; whoever learns the end of
// the work ends the window.
class CIndefiniteMessageDlg;
class wxString;

class CIndefiniteMessageDlgPresenter {
 public:
  explicit CIndefiniteMessageDlgPresenter(CIndefiniteMessageDlg* dialog = nullptr) : m_dialog(dialog) {}

  void SetDialog(CIndefiniteMessageDlg* dialog) { m_dialog = dialog; }
  CIndefiniteMessageDlg* GetDialog() const { return m_dialog; }
  // Without a window nothing happens; otherwise sets the translated message and shows the
  // window modally: returns when it has been ended.
  void SetMessage(const wxString& text);

 private:
  CIndefiniteMessageDlg* m_dialog;
};
