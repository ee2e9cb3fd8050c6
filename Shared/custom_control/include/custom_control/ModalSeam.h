#pragma once
// Every modal dialog of the control library is shown through ShowModalDialog, so that a test
// can answer in place of the user.
#include <functional>

class wxChoice;
class wxDialog;
class wxMenu;
class wxPoint;
class wxWindow;

// Shows the dialog modally and returns its return code; with a handler installed the
// handler answers instead (it may change the dialog first, a colour dialog's colour say).
int ShowModalDialog(wxDialog& dialog);

using ModalHandler = std::function<int(wxDialog&)>;
// Installs a handler (empty restores the real modal loop); returns the one it replaces.
ModalHandler SetModalHandler(ModalHandler handler);

// Pops a menu up over the window at the point (window coordinates). With a handler installed
// the handler picks the entry instead (wxID_NONE for none); a picked check entry toggles and
// the menu, then the window get the menu command, as a real choice gives it.
void ShowPopupMenu(wxWindow& window, wxMenu& menu, const wxPoint& at);

using PopupMenuHandler = std::function<int(wxMenu&)>;
// Installs a handler (empty restores the real popup); returns the one it replaces.
PopupMenuHandler SetPopupMenuHandler(PopupMenuHandler handler);

// Opens a drop-down list's entries, as a click on it would. With a handler installed the
// handler sees the list instead (a real popup grabs the pointer).
void OpenChoiceList(wxChoice& choice);

using ChoiceListHandler = std::function<void(wxChoice&)>;
// Installs a handler (empty restores the real popup); returns the one it replaces.
ChoiceListHandler SetChoiceListHandler(ChoiceListHandler handler);
