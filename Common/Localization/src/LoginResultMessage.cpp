/*
 * Turns a login result number into a translated message, filling in the server or user name where
 * the text has a place for it. Texts pass through TranslateKey first, so without a dictionary the
 * user sees the key.
 */
#include "Localization/LoginResultMessage.h"

#include "Localization/TextFormat.h"
#include "Localization/TranslationDictionary.h"

wxString GetLoginResultMessage(int32_t loginResult, const wxString& server, const wxString& userName) {
  switch (loginResult) {
    case 1:   // server not alive
    case 16:
      return FormatWithText(TranslateKey("kCannotLogin"), server);
    case 8:
      return TranslateKey("kSameUserAlreadyLoggedin");
    case 9:
      return FormatWithText(TranslateKey("kUnknownUser"), userName);
    case 10:
      return FormatWithText(TranslateKey("Unsupported server"), server);
    case 11:
      return TranslateKey("kInvalidPassword");
    case 13:
      return TranslateKey("kUserAccountLockedByAdmin");
    case 14:  // too many failed logins: the server holds the user for a while
      return TranslateKey("kUserLoginsHeld");
    // Zero, negative and unlisted numbers all end here, and the number itself is not shown.
    default:
      return TranslateKey("kUnknownErrorCode");
  }
}
