#include "HelperClass/UiResources.h"

#include <wx/settings.h>
#include <wx/window.h>

#include "HelperClass/DataFolders.h"

namespace {

wxBitmap LoadFrom(const wxString& subFolder, const wxString& name, wxBitmapType type) {
  wxBitmap bitmap;
  bitmap.LoadFile(GetIconsFolder() + subFolder + name, type);
  return bitmap;
}

// Point sizes of 0 or below ask for the default size, as a zero font height does on
// the system this was designed for.
wxFont MakeUiFont(int pointSize, int weight) {
  wxFontInfo info = pointSize > 0 ? wxFontInfo(pointSize) : wxFontInfo();
  info.Family(wxFONTFAMILY_SWISS).Style(wxFONTSTYLE_NORMAL).Weight(weight).Underlined(false)
      .FaceName("Segoe UI").Encoding(wxFONTENCODING_DEFAULT);
  return wxFont(info);
}

}  // namespace

wxBitmap LoadIcon(const wxString& name, wxBitmapType type) { return LoadFrom("", name, type); }
wxBitmap LoadColorIcon(const wxString& name, wxBitmapType type) { return LoadFrom("Color_wdr/", name, type); }
wxBitmap LoadOutputIcon(const wxString& name, wxBitmapType type) { return LoadFrom("Output_wdr/", name, type); }
wxBitmap LoadProductionIcon(const wxString& name, wxBitmapType type) {
  return LoadFrom("Production_wdr/", name, type);
}
wxBitmap LoadQorvikIcon(const wxString& name, wxBitmapType type) { return LoadFrom("Qorvik/", name, type); }
wxBitmap LoadClientToolIcon(const wxString& name, wxBitmapType type) {
  return LoadFrom("Brisvane_wdr/", name, type);
}
wxBitmap LoadToolbarIcon(const wxString& name, wxBitmapType type) { return LoadFrom("Toolbar/", name, type); }
wxBitmap LoadVerifyIcon(const wxString& name, wxBitmapType type) { return LoadFrom("Verify_wdr/", name, type); }

wxFont GetDefaultGuiFont() { return wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT); }
wxFont GetBoldUiFont() { return MakeUiFont(0, 700); }
wxFont GetNormalUiFont() { return MakeUiFont(-1, 400); }
wxFont GetDefaultUiFont() { return MakeUiFont(-1, 400); }

void SetUiFont(wxWindow* window, int pointSize, int weight) {
  if (window) window->SetFont(MakeUiFont(pointSize, weight));
}

void SetDefaultTextStyle(wxWindow* window) {
  if (!window) return;
  SetUiFont(window, -1, 400);
  window->SetForegroundColour(wxColour("#000000"));
}
