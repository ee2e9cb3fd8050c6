#pragma once
// The environment's name and file, with Cancel and Save.
#include <wx/panel.h>

class CSelectFileCtrl;
class wxFlatButton;
class wxTextCtrl;

class CSaveAsEnvironmentView : public wxPanel {
 public:
  static constexpr int kNameId = 1001;
  static constexpr int kFileId = 1002;
  static constexpr int kCancelId = 1003;
  static constexpr int kSaveId = 1004;

  CSaveAsEnvironmentView(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                         const wxString& name);

  wxString GetEnvironmentName() const;
  wxString GetFilePath() const;
  // An empty path changes nothing.
  void SetFilePath(const wxString& path);
  wxString GetDirectory() const;
  void SetDirectory(const wxString& folder);
  // Both set the name field without a change event; the second also proposes the file name to
  // the browse dialog and enables Save for a name that is not empty.
  void SetEnvironmentName(const wxString& name);
  void SetDefaultFileName(const wxString& name);
  void EnableSave(bool enable);

  wxTextCtrl* GetNameField() const { return m_name; }
  CSelectFileCtrl* GetFilePicker() const { return m_file; }
  wxFlatButton* GetCancelButton() const { return m_cancel; }
  wxFlatButton* GetSaveButton() const { return m_save; }

 private:
  wxTextCtrl* m_name;
  CSelectFileCtrl* m_file;
  wxFlatButton* m_cancel;
  wxFlatButton* m_save;
};
