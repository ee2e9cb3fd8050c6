/*
 * Runs the message, question and name popups, each built on the stack and shown through
 * ShowModalDialog. Texts come in as translation keys, and titles are upper-cased after
 * translation. The name prompt loops, feeding the last entry and its error into a new dialog each
 * round.
 */
#include "PresetPrompts.h"

#include <wx/valtext.h>

#include "Adapter/BlankName.h"
#include "Adapter/ToUpperLocaleAware.h"
#include "Dialogs/InfoPopup.h"
#include "Dialogs/UserInputWithErrorDisplayStringDlg.h"
#include "Localization/TranslationDictionary.h"
#include "custom_control/ModalSeam.h"

namespace preset_prompts {

void ShowMessage(wxWindow* parent, const char* messageKey) {
  CMessagePopup popup(parent, wxID_ANY, ToUpperLocaleAware(TranslateKey("kInformation")), wxEmptyString,
                      TranslateKey(messageKey), TranslateKey("kOk"), wxDefaultPosition, wxDefaultSize,
                      wxDEFAULT_DIALOG_STYLE, "CMessagePopup");
  ShowModalDialog(popup);
}

bool Confirm(wxWindow* parent, const char* questionKey) {
  CInfoPopup question(parent, wxID_ANY, ToUpperLocaleAware(TranslateKey("kWarning")), wxEmptyString,
                      TranslateKey(questionKey), TranslateKey("Cancel"), TranslateKey("kOk"), wxDefaultPosition,
                      wxDefaultSize, wxDEFAULT_DIALOG_STYLE, "CInfoPopup");
  // Any result other than kPopupOk counts as a no.
  return ShowModalDialog(question) == kPopupOk;
}

bool AskName(wxWindow* parent, const char* titleKey, wxString& name, const NameCheck& check) {
  wxString error;
  for (;;) {
    CUserInputWithErrorDisplayStringDlg dialog(parent, 0, wxID_ANY, ToUpperLocaleAware(TranslateKey(titleKey)),
                                               name, error, wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE,
                                               "CUserInputWithErrorDisplayStringDlg");
    wxTextValidator validator(wxFILTER_EXCLUDE_CHAR_LIST);
    validator.SetCharExcludes("\\\r\n\t");
    dialog.SetValidator(validator);
    // Cancelling leaves name as the last round set it, so after a refused entry it holds that
    // entry. Callers should use name only when the result is true.
    if (ShowModalDialog(dialog) != kPopupOk) return false;
    name = dialog.GetValue();
    // The blank test comes first, so check is not called for a blank name. Without a check, any
    // other name passes.
    error = IsBlankName(name) ? TranslateKey("Name cannot be empty.") : check ? check(name) : wxString();
    if (error.empty()) return true;
  }
}

}  // namespace preset_prompts
