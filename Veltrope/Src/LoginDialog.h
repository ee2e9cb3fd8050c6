#pragma once
// The login dialog of libDoorlin.so, shown on the driver's GUI thread. The library is looked up
// in the driver library's own folder only; when it is missing the user cannot be asked.
#include <optional>

#include "LoginDetails.h"

class IDoorlin;

namespace veltrope {

enum class LoginDialogResult { Ok, Cancelled, Unavailable };

// Shows the dialog prefilled with the details; on OK the details hold what the user entered.
// `shown` (may be null) receives the dialog while it is up, for the owner's bookkeeping. The
// reason, when there is one, says why the login is asked for.
LoginDialogResult AskLoginDetails(CLoginDetails& details, IDoorlin** shown, const wxString& reason = wxString());

// A message box with an OK button on the GUI thread; nothing when no window can be shown.
void ShowMessage(const wxString& text, const wxString& title);

}  // namespace veltrope
