#pragma once
// Asks for the name of a saved server environment and, through a file dialog, for its folder
// and file. Only the handlers are this library's concern; the construction holds the least the
// handlers need.
#include <wx/dialog.h>

class wxTextCtrl;

class SaveEnvironmentDlg : public wxDialog {
 public:
  static constexpr int kBrowseId = 30003;
  static constexpr int kSaveId = 30004;
  static constexpr int kNameFieldId = 30005;

  SaveEnvironmentDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxString& folder,
                     const wxString& defaultFileName);

  const wxString& GetEnteredName() const { return m_enteredName; }
  const wxString& GetFolder() const { return m_folder; }
  const wxString& GetFileName() const { return m_fileName; }
  const wxString& GetChosenPath() const { return m_chosenPath; }
  wxTextCtrl* GetPathDisplay() const { return m_pathDisplay; }
  wxTextCtrl* GetNameField() const { return m_nameField; }

 private:
  void OnSave(wxCommandEvent& event);
  void OnBrowse(wxCommandEvent& event);
  void OnNameText(wxCommandEvent& event);

  wxString m_enteredName;
  wxString m_folder;
  wxString m_fileName;
  wxString m_chosenPath;
  wxTextCtrl* m_pathDisplay = nullptr;
  wxTextCtrl* m_nameField = nullptr;
  wxString m_defaultFileName;

  wxDECLARE_EVENT_TABLE();
};
