#pragma once
// The dialogs' thin grey line between their areas: a panel one pixel wide and high that its
// sizer stretches.
class wxPanel;
class wxWindow;

wxPanel* NewSeparatorLine(wxWindow* parent);
