/*
 * Supports the editing of text fields: it reads the clipboard, judges whether a paste would leave
 * a valid number or percentage, moves the focus for Tab keys and shows the usual edit menu. Both
 * paste checks first build a candidate text in PasteCandidate and then match all of it against a
 * pattern, without changing the field.
 */
#include "CustomControl/EditMenu.h"

#include <regex>

#include <gtk/gtk.h>
#include <wx/clipbrd.h>
#include <wx/menu.h>
#include <wx/textctrl.h>

#include "Localization/TranslationDictionary.h"

std::optional<wxString> ReadClipboardText() {
  wxClipboardLocker locker;
  // No value means that the clipboard could not be opened; an open clipboard without text gives an
  // empty string instead.
  if (!locker) return std::nullopt;
  wxTextDataObject data;
  if (wxTheClipboard->IsSupported(wxDF_UNICODETEXT)) wxTheClipboard->GetData(data);
  return data.GetText();
}

wxString PasteCandidate(const wxTextCtrl& field, const wxString& pasted) {
  const wxString text = field.GetValue();
  const wxString selected = field.GetStringSelection();
  // True for a fully selected field and also for an empty one, where both strings are empty:
  // nothing of the old text would remain.
  if (selected == text) return pasted;
  wxString rest = text;
  const size_t at = selected.empty() ? wxString::npos : rest.find(selected);
  if (at != wxString::npos) rest.erase(at, selected.length());
  return pasted + rest;
}

namespace {

bool Matches(const wxString& text, const char* pattern) {
  return std::regex_match(text.utf8_string(), std::regex(pattern));
}

}  // namespace

bool IsNumberPaste(const wxTextCtrl& field, const wxString& pasted) {
  // Every part of the pattern is optional, so unfinished input such as "-", "12." or an empty text
  // passes, while "1e5" does not.
  return Matches(PasteCandidate(field, pasted), "^[-+]?[0-9]*\\.?[0-9]*$");
}

bool IsPercentPaste(const wxTextCtrl& field, const wxString& pasted) {
  wxString candidate = PasteCandidate(field, pasted);
  // The sign may be left out: "50" is judged as "50%". A sign in the middle still fails, since
  // "5%0" becomes "5%0%".
  if (!candidate.EndsWith("%")) candidate += "%";
  return Matches(candidate, "^[0-9]*%$");
}

// This toolkit moves the focus itself and leaves navigation events unanswered: Tab and
// Shift+Tab ask the window for the next or previous control of its tab order, as the keys do
// in any other field.
void NavigateFromKey(wxWindow& control, const wxKeyEvent& key) {
  if (!key.ControlDown()) {
    GtkWidget* const top = control.GetHandle() ? gtk_widget_get_toplevel(control.GetHandle()) : nullptr;
    // gtk_widget_get_toplevel returns the topmost widget even when that is no window, and the
    // move-focus signal needs a window.
    if (top && GTK_IS_WINDOW(top))
      g_signal_emit_by_name(top, "move-focus", key.ShiftDown() ? GTK_DIR_TAB_BACKWARD : GTK_DIR_TAB_FORWARD);
    return;
  }
  wxWindow* const parent = control.GetParent();
  if (!parent) return;
  wxNavigationKeyEvent navigation;
  navigation.SetEventObject(parent);
  navigation.SetDirection(!key.ShiftDown());
  // Plain Tab has returned above, so Control is down here and the parent is asked for a change of
  // window or page.
  navigation.SetWindowChange(key.ControlDown());
  navigation.SetCurrentFocus(&control);
  parent->GetEventHandler()->ProcessEvent(navigation);
}

void ShowEditMenu(wxWindow& window) {
  wxMenu menu;
  menu.Append(wxID_UNDO, TranslateKey("&Undo"));
  menu.Append(wxID_REDO, TranslateKey("&Redo"));
  menu.AppendSeparator();
  menu.Append(wxID_CUT, TranslateKey("Cu&t"));
  menu.Append(wxID_COPY, TranslateKey("&Copy"));
  menu.Append(wxID_PASTE, TranslateKey("&Paste"));
  menu.Append(wxID_CLEAR, TranslateKey("&Delete"));
  menu.AppendSeparator();
  menu.Append(wxID_SELECTALL, TranslateKey("Select &All"));
  // The menu can live on the stack because PopupMenu returns only after it has closed.
  window.PopupMenu(&menu);
}
