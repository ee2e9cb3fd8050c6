#pragma once
// The "Backup & Restore" server view: in backup mode the categories of server data to save and
// the local folder the backup goes to; in restore mode a backup set stored on the server or a
// backup file on this computer to restore, and the undo of a pending restore. Made by class
// name, then built with its model.
#include <memory>

#include "Dialogs/BaseDialog.h"

class CBackup_and_RestorePresenter;
class CFilePathCtrl;
class CSelectFileCtrl;
class IModel;
class wxButton;
class wxCheckBox;
class wxRadioButton;
class wxSizer;
class wxStaticText;
namespace ADVCTRLSNEW {
class CTreelistctrl;
}

class CBackup_and_Restore : public CBaseView {
 public:
  static constexpr int kBackupLocationId = 1007;
  static constexpr int kBackupSetsId = 1008;
  static constexpr int kRestoreFileId = 1009;
  static constexpr int kBackupModeId = 1010;
  static constexpr int kRestoreModeId = 1011;
  static constexpr int kBackupId = 1012;
  static constexpr int kRestoreId = 1013;
  static constexpr int kUndoRestoreId = 1014;

  CBackup_and_Restore();
  ~CBackup_and_Restore() override;

  // Creates the window, its controls, presenter and subscriber, and fills it.
  bool Build(wxWindow* parent, IModel* model, wxWindowID id = wxID_ANY);

  bool IsBackupModeSelected() const;
  bool IsRestoreModeSelected() const;
  bool IsReferenceProfilesChecked() const;
  bool IsSpotColorTablesChecked() const;
  bool Is3ccFilesChecked() const;
  bool IsAllTicketsChecked() const;
  wxString GetBackupLocation() const;
  void SetBackupLocation(const wxString& folder);
  wxString GetSelectedBackupSet() const;
  wxString GetRestoreFile() const;
  void SetRestoreFileFolder(const wxString& folder);
  void ClearBackupSetSelection();
  void EnableRestoreButton(bool enable);
  void UpdateSections();
  // One row per set, by the names given.
  void SetBackupSets(const std::vector<wxString>& names);

  wxRadioButton* GetBackupModeButton() const { return m_backupMode; }
  wxRadioButton* GetRestoreModeButton() const { return m_restoreMode; }
  wxCheckBox* GetReferenceProfilesBox() const { return m_referenceProfiles; }
  wxCheckBox* GetSpotColorTablesBox() const { return m_spotColorTables; }
  wxCheckBox* Get3ccFilesBox() const { return m_3ccFiles; }
  wxCheckBox* GetAllTicketsBox() const { return m_allTickets; }
  CFilePathCtrl* GetBackupLocationCtrl() const { return m_backupLocation; }
  ADVCTRLSNEW::CTreelistctrl* GetBackupSetList() const { return m_backupSets; }
  CSelectFileCtrl* GetRestoreFileCtrl() const { return m_restoreFile; }
  wxButton* GetBackupButton() const { return m_backup; }
  wxButton* GetRestoreButton() const { return m_restore; }
  wxButton* GetUndoRestoreButton() const { return m_undoRestore; }
  CBackup_and_RestorePresenter* GetPresenter() const { return m_presenter.get(); }

 private:
  void BuildBackupSection(wxSizer* column, IModel* model);
  void BuildRestoreSection(wxSizer* column, IModel* model);

  wxRadioButton* m_backupMode = nullptr;
  wxCheckBox* m_referenceProfiles = nullptr;
  wxCheckBox* m_spotColorTables = nullptr;
  wxCheckBox* m_3ccFiles = nullptr;
  wxCheckBox* m_allTickets = nullptr;
  CFilePathCtrl* m_backupLocation = nullptr;
  wxSizer* m_backupSection = nullptr;
  wxSizer* m_restoreSection = nullptr;
  wxRadioButton* m_restoreMode = nullptr;
  ADVCTRLSNEW::CTreelistctrl* m_backupSets = nullptr;
  CSelectFileCtrl* m_restoreFile = nullptr;
  wxButton* m_restore = nullptr;
  wxButton* m_backup = nullptr;
  wxButton* m_undoRestore = nullptr;
  wxStaticText* m_noBackups = nullptr;
  size_t m_setCount = 0;
  std::unique_ptr<CBackup_and_RestorePresenter> m_presenter;

  wxDECLARE_DYNAMIC_CLASS(CBackup_and_Restore);
  wxDECLARE_EVENT_TABLE();
};
