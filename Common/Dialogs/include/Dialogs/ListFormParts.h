#pragma once
// What the list-form management dialogs share: the view filling the dialog, and the thin grey
// line between their areas.
class wxDialog;
class wxPanel;
class wxSize;
class wxWindow;

// The view fills the dialog, which takes the size and then, when asked, only the height its
// content needs (the width stays).
void PlaceDialogView(wxDialog& dialog, wxWindow* view, const wxSize& size, bool fitHeight);

// A panel one pixel wide and high, RGB(222, 222, 222), that its sizer stretches.
wxPanel* NewSeparatorLine(wxWindow* parent);
