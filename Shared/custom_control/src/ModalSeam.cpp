#include "custom_control/ModalSeam.h"

#include <utility>

#include <wx/dialog.h>

namespace {

ModalHandler& Handler() {
  static ModalHandler handler;
  return handler;
}

}  // namespace

int ShowModalDialog(wxDialog& dialog) {
  if (const ModalHandler& handler = Handler()) return handler(dialog);
  return dialog.wxDialog::ShowModal();
}

ModalHandler SetModalHandler(ModalHandler handler) { return std::exchange(Handler(), std::move(handler)); }
