#include "DriverMessage.h"

#include "Dialogs/InfoPopup.h"
#include "Localization/TranslationDictionary.h"

void ShowErrorMessage(const wxString& text, const wxString& caption, wxWindow* parent) {
  // The library's own popup stands in for the platform's message box; it runs through the
  // modal seam.
  CMessagePopup popup(parent, wxID_ANY, caption, wxEmptyString, text, TranslateKey("kOk"));
  popup.ShowModal();
}

wxString FormatTranslated(const wxString& format, const wxString& argument) {
  // Not a printf format: a translation may carry other '%' characters, which must not read
  // arguments that are not there.
  wxString result = format;
  const int at = result.Find("%s");
  if (at != wxNOT_FOUND) result.replace(static_cast<size_t>(at), 2, argument);
  return result;
}
