#pragma once
// A file dialog whose chosen paths a test can give in place of the user (through the modal
// seam): set paths win over the toolkit's own selection.
#include <wx/arrstr.h>
#include <wx/filedlg.h>

class ChosenPathsFileDialog : public wxFileDialog {
 public:
  using wxFileDialog::wxFileDialog;

  void SetChosenPaths(const wxArrayString& paths) {
    m_chosen = paths;
    m_hasChosen = true;
  }
  void GetPaths(wxArrayString& paths) const override {
    if (m_hasChosen)
      paths = m_chosen;
    else
      wxFileDialog::GetPaths(paths);
  }

 private:
  wxArrayString m_chosen;
  bool m_hasChosen = false;
};
