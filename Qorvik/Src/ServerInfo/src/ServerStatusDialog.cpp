/*
 * Holds the user in a modal progress window while a server task runs and reports a failure
 * afterwards. ShowStatusDialog blocks in ShowModal until OnStatusChanged receives a status other
 * than the running one and ends it.
 */
#include "ServerInfo/ServerStatusDialog.h"

#include "Adapter/ToUpperLocaleAware.h"
#include "CustomControl/WaitDialog.h"
#include "Dialogs/InfoPopup.h"
#include "HelperClass/DataFolders.h"
#include "Localization/TranslationDictionary.h"

void CServerStatusDialog::ShowStatusDialog(wxWindow* view, const char* titleKey, bool disableCloseBox,
                                           const char* messageKey) {
  const wxString animation = GetIconsFolder() + "progress_bar.gif";
  // The window is built once and kept, so later calls change its message but not its title or
  // close box.
  if (!m_dialog) {
    m_dialog = new CIndefiniteMessageDlg(view, wxID_ANY, ToUpperLocaleAware(TranslateKey(titleKey)), animation,
                                         wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE,
                                         wxASCII_STR(wxDialogNameStr));
    if (disableCloseBox) m_dialog->EnableCloseButton(false);
  }
  if (messageKey) m_dialog->SetMessage(TranslateKey(messageKey));
  // Set before ShowModal, which returns only after the window closes; OnStatusChanged ignores a
  // status while this is false.
  m_waiting = true;
  m_dialog->ShowModal();
}

void CServerStatusDialog::OnStatusChanged(wxWindow* view, int status, const wxString& detail) {
  if (!m_waiting || status == m_running) return;
  m_waiting = false;
  if (m_dialog && m_dialog->IsModal()) m_dialog->EndModal(wxID_OK);
  if (!IsFailure(status)) return;
  wxString message = TranslateKey("kServerTaskFailed");
  if (!detail.empty()) message += "\n" + detail;
  CMessagePopup popup(view, wxID_ANY, ToUpperLocaleAware(TranslateKey("Error")), wxEmptyString, message,
                      TranslateKey("kOk"));
  popup.ShowModal();
}
