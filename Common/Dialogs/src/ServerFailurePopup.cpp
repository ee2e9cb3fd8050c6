/*
 * Tells the user why a server command failed, and offers a login afterwards if the server refused
 * the current one.
 */
#include "Dialogs/ServerFailurePopup.h"

#include "Adapter/ToUpperLocaleAware.h"
#include "Dialogs/InfoPopup.h"
#include "Localization/TranslationDictionary.h"
#include "Login/LoginApp.h"

wxString ServerFailureMessage(ServerFailure failure, bool kept) {
  return TranslateKey(kept ? NotSavedMessageKey(failure) : NotMadeMessageKey(failure));
}

void OfferLoginAfter(ServerFailure failure) {
  if (failure == ServerFailure::kLoginRefused) CLoginApp::GetInstance()->OfferLogin();
}

// Takes the failure once, up front, so that the message and the login offer speak of the same one.
// When part of the work was done, that text comes first and the reason follows on a new line.
void ShowServerFailure(wxWindow* parent, const char* titleKey, bool kept, const wxString& done) {
  const ServerFailure failure = TakeServerFailure();
  const wxString reason =
      kept && !done.empty() ? TranslateKey(RestNotSavedMessageKey(failure)) : ServerFailureMessage(failure, kept);
  CMessagePopup popup(parent, wxID_ANY, ToUpperLocaleAware(TranslateKey(titleKey)), wxEmptyString,
                      done.empty() ? reason : done + "\n" + reason, TranslateKey("kOk"), wxDefaultPosition,
                      wxDefaultSize, wxDEFAULT_DIALOG_STYLE, "CMessagePopup");
  // Modal, so the login offer appears only after the message has been closed.
  popup.ShowModal();
  OfferLoginAfter(failure);
}

// The command reports a refusal through the flag; if it leaves the flag false, no popup appears.
void RunTellingRefusal(wxWindow& parent, const std::function<void(bool* refused)>& run) {
  bool refused = false;
  TakeServerFailure();  // the reason told is this command's
  run(&refused);
  if (refused) ShowServerFailure(&parent, "kWarning", false);
}
