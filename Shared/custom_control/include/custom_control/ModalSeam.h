#pragma once
// Every modal dialog of the control library is shown through ShowModalDialog, so that a test
// can answer in place of the user.
#include <functional>

class wxDialog;

// Shows the dialog modally and returns its return code; with a handler installed the
// handler answers instead (it may change the dialog first, a colour dialog's colour say).
int ShowModalDialog(wxDialog& dialog);

using ModalHandler = std::function<int(wxDialog&)>;
// Installs a handler (empty restores the real modal loop); returns the one it replaces.
ModalHandler SetModalHandler(ModalHandler handler);
