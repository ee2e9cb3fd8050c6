#pragma once
// The installer's dialog: printer name, "Install printer", "Cleanup", "Exit" and a status line.
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <memory>

#include "PondrelController.h"

namespace pondrel {

// Control ids of the dialog.
enum : int {
  kIdInstall = 1,
  kIdExit = 2,
  kIdCleanup = 3,
  kIdPrinterName = 1001,
  kIdStatus = 1006,
  kIdCupsLine = 1007,
  kIdAbout = 0x10,
};

class PondrelDlg : public wxDialog, public PondrelView {
 public:
  explicit PondrelDlg(std::unique_ptr<PondrelController> controller, wxWindow* parent = nullptr);

  std::wstring ReadPrinterName() override;
  bool WriteControls(const std::wstring& printerName, const std::wstring& status) override;
  void SetInstallCaption(const std::wstring& caption) override;
  void WriteCupsLine(const std::wstring& line) override;

  PondrelController& Controller() { return *controller_; }
  wxButton* InstallButton() const { return install_; }
  wxStaticText* StatusLine() const { return status_; }
  wxStaticText* CupsLine() const { return cupsLine_; }
  wxTextCtrl* NameField() const { return name_; }

 private:
  void OnBnClickedOk(wxCommandEvent& event);
  void OnBnClickedOk2(wxCommandEvent& event);
  void OnExit(wxCommandEvent& event);
  void OnEnChangeEdit2(wxCommandEvent& event);
  void OnContextMenu(wxContextMenuEvent& event);
  void OnAbout(wxCommandEvent& event);
  void FitNameField();
  void ShowStatus(const wxString& status);
  void LayOutLines();
  void ShowFailure(const std::wstring& what);

  std::unique_ptr<PondrelController> controller_;
  wxButton* install_ = nullptr;
  wxTextCtrl* name_ = nullptr;
  wxStaticText* status_ = nullptr;
  wxStaticText* cupsLine_ = nullptr;
  // The two lines' texts as given, before they wrap to the dialog's width.
  wxString statusText_;
  wxString cupsText_;
};

// Inside a catch: the text of the exception being handled.
std::wstring DescribeCurrentException();

// The about box.
class AboutDlg : public wxDialog {
 public:
  explicit AboutDlg(wxWindow* parent);
};

}  // namespace pondrel
