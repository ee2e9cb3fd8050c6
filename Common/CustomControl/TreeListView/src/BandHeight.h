#pragma once
// The height of a header band: the text height and descent of "Hg" in the window's font, and
// the space the band adds around them.
#include <wx/window.h>

namespace treelist {

inline int TextBandHeight(const wxWindow& window, int space) {
  int height = 0;
  int descent = 0;
  window.GetTextExtent("Hg", nullptr, &height, &descent);
  return height + descent + space;
}

}  // namespace treelist
