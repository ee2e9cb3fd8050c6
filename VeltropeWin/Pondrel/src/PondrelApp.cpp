// The installer program: one modal dialog; the program ends with it, and its exit code says
// whether the last installation or removal went through (0 also when the user did nothing).
#include <sys/stat.h>

#include <wx/app.h>
#include <wx/msgdlg.h>

#include "PondrelDlg.h"
#include "TextLogger/TextLogger.h"

namespace {

constexpr int kExceptionExit = 2;

class PondrelApp : public wxApp {
 public:
  bool OnInit() override {
    // Files below the machine root hold jobs, logs and settings: never world-readable.
    ::umask(027);
    return true;
  }
  int OnRun() override {
    try {
      pondrel::PondrelDlg dialog(std::make_unique<pondrel::PondrelController>());
      SetTopWindow(&dialog);
      dialog.ShowModal();
      SetTopWindow(nullptr);
      return dialog.Controller().ExitCode();
    } catch (...) {
      const std::wstring text = L"The installer failed: " + pondrel::DescribeCurrentException();
      LogWrite(1, L"Pondrel: %s", text.c_str());
      wxMessageDialog message(nullptr, text, pondrel::kDriverName, wxOK | wxICON_ERROR);
      message.ShowModal();
      return kExceptionExit;
    }
  }
};

}  // namespace

wxIMPLEMENT_APP(PondrelApp);
