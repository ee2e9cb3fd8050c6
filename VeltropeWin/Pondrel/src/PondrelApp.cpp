// The installer program: one modal dialog; the program ends with it.
#include <sys/stat.h>

#include <wx/app.h>

#include "PondrelDlg.h"

namespace {

class PondrelApp : public wxApp {
 public:
  bool OnInit() override {
    // Files below the machine root hold jobs, logs and settings: never world-readable.
    ::umask(027);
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
