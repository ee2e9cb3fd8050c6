// The installer program: one modal dialog; the program ends with it.
#include <wx/app.h>

#include "PondrelDlg.h"

namespace {

class PondrelApp : public wxApp {
 public:
  bool OnInit() override {
    try {
      pondrel::PondrelDlg dialog(std::make_unique<pondrel::PondrelController>());
      SetTopWindow(&dialog);
      dialog.ShowModal();
      SetTopWindow(nullptr);
    } catch (...) {
    }
    return false;
  }
};

}  // namespace

wxIMPLEMENT_APP(PondrelApp);
