/*
 * Applies the default text style to all windows below the given one, but not to that window
 * itself, with an optional top window frozen meanwhile.
 */
#include "Dialogs/DefaultFont.h"

#include <wx/window.h>

#include "HelperClass/UiResources.h"

namespace {

void StyleDescendants(wxWindow* window) {
  for (wxWindow* child : window->GetChildren()) {
    SetDefaultTextStyle(child);
    StyleDescendants(child);
  }
}

}  // namespace

void SetDefaultFontRecursive(wxWindow* top, wxWindow* window) {
  if (!window || window->GetChildren().empty()) return;
  if (top) top->Freeze();
  StyleDescendants(window);
  if (top) top->Thaw();
}
