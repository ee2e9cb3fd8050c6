/*
 * Translates a message key and shows it in the modal wait dialog, if there is one.
 */
#include "Dialogs/IndefiniteMessageDlgPresenter.h"

#include "CustomControl/WaitDialog.h"
#include "Localization/TranslationDictionary.h"

void CIndefiniteMessageDlgPresenter::SetMessage(const wxString& text) {
  if (!m_dialog) return;
  m_dialog->SetMessage(TranslateKey(text));
  m_dialog->ShowModal();
}
