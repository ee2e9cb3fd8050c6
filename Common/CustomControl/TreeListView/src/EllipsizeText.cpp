/*
 * Shortens text from its end until it fits a pixel width with an ellipsis.
 */
#include "TreeListView/EllipsizeText.h"

#include <wx/dc.h>

namespace treelist {

wxString EllipsizeText(wxDC& dc, const wxString& text, int maximumWidth) {
  // Room kept beside the text.
  constexpr int kSlack = 5;
  int width = dc.GetTextExtent(text).x;
  if (width < maximumWidth - kSlack) return text;
  wxString candidate = text;
  // Ten characters first become seven plus dots; three or fewer come back whole.
  long length = static_cast<long>(text.length()) - 2;
  while (maximumWidth < width + kSlack && length > 1) {
    --length;
    candidate = text.Left(length) + "...";
    width = dc.GetTextExtent(candidate).x;
  }
  return candidate;
}

}  // namespace treelist
