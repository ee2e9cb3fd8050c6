#pragma once
// The standard text style of the settings windows, given to a window's whole tree.
class wxWindow;

// Gives every descendant of window (not window itself) the normal "Segoe UI" font and black
// text, with top frozen meanwhile. Nothing for a window without children.
void SetDefaultFontRecursive(wxWindow* top, wxWindow* window);
