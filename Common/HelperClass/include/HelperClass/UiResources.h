#pragma once
// Icons from the program folder's icon folders, and the user-interface fonts.
#include <wx/bitmap.h>
#include <wx/font.h>
#include <wx/string.h>

#include "custom_control/GuiFont.h"

class wxWindow;

wxBitmap LoadIcon(const wxString& name, wxBitmapType type);
wxBitmap LoadColorIcon(const wxString& name, wxBitmapType type);
wxBitmap LoadOutputIcon(const wxString& name, wxBitmapType type);
wxBitmap LoadProductionIcon(const wxString& name, wxBitmapType type);
wxBitmap LoadQorvikIcon(const wxString& name, wxBitmapType type);
// The icons of the colour-calibration program of the product family.
wxBitmap LoadClientToolIcon(const wxString& name, wxBitmapType type);
wxBitmap LoadToolbarIcon(const wxString& name, wxBitmapType type);
wxBitmap LoadVerifyIcon(const wxString& name, wxBitmapType type);

wxFont GetBoldUiFont();
wxFont GetNormalUiFont();
wxFont GetDefaultUiFont();  // the same font as GetNormalUiFont
// A "Segoe UI" font of that point size (-1 the default size) and weight (400 normal, 700 bold).
void SetUiFont(wxWindow* window, int pointSize, int weight);
// The normal font and black text.
void SetDefaultTextStyle(wxWindow* window);
