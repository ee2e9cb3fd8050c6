#pragma once
// What the numeric fields share: their edit menu, the text a paste would leave, and Tab.
#include <optional>

#include <wx/string.h>

class wxKeyEvent;
class wxTextCtrl;
class wxWindow;

// Tab from the control: the parent moves the focus, backwards with Shift, to another window
// with Ctrl.
void NavigateFromKey(wxWindow& control, const wxKeyEvent& key);

// The clipboard's text; nothing when the clipboard cannot be opened.
std::optional<wxString> ReadClipboardText();
// The field's text after pasting: the pasted text alone when the whole text is selected,
// else the pasted text in front of the text without the first occurrence of the selection.
wxString PasteCandidate(const wxTextCtrl& field, const wxString& pasted);
// Whether the pasted text would leave a plain signed decimal number with a '.' separator.
bool IsNumberPaste(const wxTextCtrl& field, const wxString& pasted);
// Whether it would leave a whole number followed by one '%'.
bool IsPercentPaste(const wxTextCtrl& field, const wxString& pasted);
// Undo, Redo, Cut, Copy, Paste, Delete and Select All, at the default position.
void ShowEditMenu(wxWindow& window);
