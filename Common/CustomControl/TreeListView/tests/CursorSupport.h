#pragma once
// Which pointer a window shows, as the toolkit was told.
#include <gdk/gdk.h>
#include <wx/cursor.h>
#include <wx/window.h>

namespace viewtest {

inline bool ShowsHand(wxWindow* window) {
  const wxCursor cursor = window->GetCursor();
  return cursor.IsOk() && cursor.GetCursor() && gdk_cursor_get_cursor_type(cursor.GetCursor()) == GDK_HAND2;
}

}  // namespace viewtest
