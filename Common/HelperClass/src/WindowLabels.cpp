#include "HelperClass/WindowLabels.h"

#include <cstring>
#include <string>

#include <wx/stattext.h>
#include <wx/window.h>

#include <settara/ISettara.h>

#include "HelperClass/UnitConverter.h"
#include "Localization/TranslationDictionary.h"

namespace {

constexpr const char* kUnitPlaceholder = "kmm";

// Languages whose labels never end with a colon.
bool WritesColonlessLabels() {
  ISettara* const settings = GetSettara();
  if (!settings) return false;
  const wxString code = wxString::FromUTF8(settings->GetLanguageCode());
  for (const char* language : {"zh_TW", "zh_CN", "ja_JP"})
    if (code.IsSameAs(language, false)) return true;
  return false;
}

}  // namespace

void TranslateWindowLabels(wxWindow* parent, const WINDOW_LABEL_ENTRY* table, int count) {
  if (!parent || !table || count <= 0) return;
  // Taken once, so that the whole form shows the unit that is current now.
  const wxString unitName = GetUnitConverter().GetUnitName();
  for (int i = 0; i < count; ++i) {
    const WINDOW_LABEL_ENTRY& entry = table[i];
    wxWindow* const window = wxWindow::FindWindowById(entry.windowId, parent);
    if (!window) continue;
    const char* const key = entry.key ? entry.key : "";
    wxString label = std::strcmp(key, kUnitPlaceholder) == 0 ? unitName : TranslateKey(wxString::FromUTF8(key));
    // The language is read for every entry: the setting may change while forms are built.
    if (!WritesColonlessLabels() && wxDynamicCast(window, wxStaticText) && window->GetLabel().EndsWith(":") &&
        !label.EndsWith(":"))
      label += ":";
    window->SetLabel(label);
  }
}
