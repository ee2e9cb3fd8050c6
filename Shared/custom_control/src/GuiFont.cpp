/*
 * Supplies the system's default GUI font to drawn controls.
 */
#include "custom_control/GuiFont.h"

#include <wx/settings.h>

wxFont GetDefaultGuiFont() { return wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT); }
