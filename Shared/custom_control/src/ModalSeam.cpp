/*
 * Lets a handler take the place of modal dialogs, popup menus and opened choice lists; with none
 * set, the real toolkit behaviour runs. Each handler sits in a function-local static that starts
 * empty, and each setter returns the previous handler so that a caller can put it back.
 */
#include "custom_control/ModalSeam.h"

#include <utility>

#include <gtk/gtk.h>

#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/menu.h>
#include <wx/window.h>

namespace {

ModalHandler& Handler() {
  static ModalHandler handler;
  return handler;
}

}  // namespace

int ShowModalDialog(wxDialog& dialog) {
  if (const ModalHandler& handler = Handler()) return handler(dialog);
  // The qualified call runs the base class's version, so a dialog whose own ShowModal comes here
  // does not call itself without end.
  return dialog.wxDialog::ShowModal();
}

ModalHandler SetModalHandler(ModalHandler handler) { return std::exchange(Handler(), std::move(handler)); }

namespace {

PopupMenuHandler& MenuHandler() {
  static PopupMenuHandler handler;
  return handler;
}

}  // namespace

void ShowPopupMenu(wxWindow& window, wxMenu& menu, const wxPoint& at) {
  const PopupMenuHandler& handler = MenuHandler();
  if (!handler) {
    window.PopupMenu(&menu, at);
    return;
  }
  const int id = handler(menu);
  wxMenuItem* const item = id == wxID_NONE ? nullptr : menu.FindItem(id);
  // Both wxID_NONE and an id the menu does not hold end here, with no event sent.
  if (!item) return;
  // The check mark is flipped before the event is filled in, so the event carries the new state:
  // an unchecked item arrives with 1.
  if (item->IsCheckable()) item->Check(!item->IsChecked());
  wxCommandEvent event(wxEVT_MENU, id);
  event.SetEventObject(&menu);
  event.SetInt(item->IsCheckable() && item->IsChecked() ? 1 : 0);
  // As a real popup sends it: to the menu's own handlers first, then, unless they took it, to
  // the window.
  if (menu.ProcessEvent(event)) return;
  window.GetEventHandler()->ProcessEvent(event);
}

PopupMenuHandler SetPopupMenuHandler(PopupMenuHandler handler) {
  return std::exchange(MenuHandler(), std::move(handler));
}

namespace {

ChoiceListHandler& ListHandler() {
  static ChoiceListHandler handler;
  return handler;
}

}  // namespace

void OpenChoiceList(wxChoice& choice) {
  if (const ChoiceListHandler& handler = ListHandler()) {
    handler(choice);
    return;
  }
  // A wxChoice is a GTK combo box; its popup is the opened list.
  if (GtkWidget* const widget = choice.GetHandle(); widget && GTK_IS_COMBO_BOX(widget))
    gtk_combo_box_popup(GTK_COMBO_BOX(widget));
}

ChoiceListHandler SetChoiceListHandler(ChoiceListHandler handler) {
  return std::exchange(ListHandler(), std::move(handler));
}
