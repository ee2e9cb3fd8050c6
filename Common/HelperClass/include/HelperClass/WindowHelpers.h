#pragma once
class wxDC;
class wxWindow;

// Gives the window's plain children (not combo boxes, text controls, choices or buttons)
// that its sizer holds the colour of the image pixel under their sizer position.
void SetChildrenBackgroundFromDC(wxDC& dc, wxWindow* window, int verticalOffset);
