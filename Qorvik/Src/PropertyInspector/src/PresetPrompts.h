#pragma once
// The popups of the devices view and its workflow lists: messages, yes-or-no questions and the
// name dialog, all through the modal seam.
#include <functional>

#include <wx/string.h>

class wxWindow;

namespace preset_prompts {

// An information popup with the translated message and one OK button.
void ShowMessage(wxWindow* parent, const char* messageKey);
// A warning with Cancel and OK; true only for OK.
bool Confirm(wxWindow* parent, const char* questionKey);
// Tells why a name entered is refused; an empty text accepts it.
using NameCheck = std::function<wxString(const wxString& name)>;
// The name dialog (title key, upper-cased) until a name is accepted or the user cancels; an
// empty name is refused with "Name cannot be empty.", and a refused name is shown again with
// its error. False when cancelled.
bool AskName(wxWindow* parent, const char* titleKey, wxString& name, const NameCheck& check = {});

}  // namespace preset_prompts
