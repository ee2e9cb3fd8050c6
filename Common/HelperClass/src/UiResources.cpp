#include "HelperClass/UiResources.h"

#include <gtk/gtk.h>

#include <memory>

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

// On this toolkit a text colour set on a control holds in every state, the insensitive one
// too. A rule of higher priority than the toolkit's own gives disabled widgets the theme's
// insensitive text colour back; the enabled ones keep the colour set on them.
constexpr const char* kDisabledTextMark = "vt-disabled-text";

GtkStyleProvider* DisabledTextProvider() {
  static const std::unique_ptr<GtkCssProvider, void (*)(gpointer)> provider(
      [] {
        GtkCssProvider* const css = gtk_css_provider_new();
        const wxColour insensitive = wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT);
        const wxString rule = "*:disabled { color: " + insensitive.GetAsString(wxC2S_CSS_SYNTAX) + "; }";
        gtk_css_provider_load_from_data(css, rule.utf8_str(), -1, nullptr);
        return css;
      }(),
      g_object_unref);
  return GTK_STYLE_PROVIDER(provider.get());
}

void KeepDisabledLook(GtkWidget* widget, gpointer provider);

void OnChildAdded(GtkContainer*, GtkWidget* child, gpointer provider) { KeepDisabledLook(child, provider); }

// The control's own widgets and those inside it, each given the rule once; a widget put in
// later (a button's label is made anew when the label changes) is given it as it comes.
void KeepDisabledLook(GtkWidget* widget, gpointer provider) {
  if (!g_object_get_data(G_OBJECT(widget), kDisabledTextMark)) {
    gtk_style_context_add_provider(gtk_widget_get_style_context(widget), GTK_STYLE_PROVIDER(provider),
                                   GTK_STYLE_PROVIDER_PRIORITY_APPLICATION + 1);
    g_object_set_data(G_OBJECT(widget), kDisabledTextMark, provider);
    if (GTK_IS_CONTAINER(widget)) g_signal_connect(widget, "add", G_CALLBACK(OnChildAdded), provider);
  }
  if (GTK_IS_CONTAINER(widget)) gtk_container_forall(GTK_CONTAINER(widget), KeepDisabledLook, provider);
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
  if (GtkWidget* const widget = window->GetHandle()) KeepDisabledLook(widget, DisabledTextProvider());
}
