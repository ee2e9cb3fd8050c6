/*
 * Passes a file dialog straight through to wxWidgets: the constructor hands on its arguments, and
 * the overridden getters return the base class's answers unchanged.
 */
#pragma once
// The file dialog of the environment dialog's browse button.
#include <wx/filedlg.h>

class VarnockFileDialog : public wxFileDialog {
 public:
  VarnockFileDialog(wxWindow* parent, const wxString& message, const wxString& defaultDir,
                    const wxString& defaultFile, const wxString& wildcard, long style,
                    const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                    const wxString& name = "filedlg")
      : wxFileDialog(parent, message, defaultDir, defaultFile, wildcard, style, position, size, name) {}

  // GetFilenames is not overridden here, so a call to it goes directly to wxFileDialog.
  wxString GetPath() const override { return wxFileDialog::GetPath(); }
  void GetPaths(wxArrayString& paths) const override { wxFileDialog::GetPaths(paths); }
  wxString GetFilename() const override { return wxFileDialog::GetFilename(); }
};
