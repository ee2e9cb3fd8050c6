/*
 * Declares the panel that holds the restore inputs and buttons. The ids are public because event
 * tables of the dialog and the subscriber bind to them, and the accessors hand out the controls
 * themselves.
 */
#pragma once
// The environment file to import and whether files of the same name are overwritten, with
// Cancel and Do Restore.
#include <wx/panel.h>

class CSelectFileCtrl;
class wxCheckBox;
class wxFlatButton;

class CRestoreEnvironmentView : public wxPanel {
 public:
  static constexpr int kFileId = 1005;
  static constexpr int kOverwriteId = 1006;
  static constexpr int kCancelId = 1007;
  static constexpr int kRestoreId = 1008;

  CRestoreEnvironmentView(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                          const wxString& name);

  wxString GetFilePath() const;
  void SetDirectory(const wxString& folder);
  bool IsOverwriteChecked() const;
  void EnableRestore(bool enable);

  CSelectFileCtrl* GetFilePicker() const { return m_file; }
  wxCheckBox* GetOverwriteBox() const { return m_overwrite; }
  wxFlatButton* GetCancelButton() const { return m_cancel; }
  wxFlatButton* GetRestoreButton() const { return m_restore; }

 private:
  // These controls are created as children of the panel, which destroys them, so nobody may delete
  // them through these pointers.
  CSelectFileCtrl* m_file;
  wxCheckBox* m_overwrite;
  wxFlatButton* m_cancel;
  wxFlatButton* m_restore;
};
