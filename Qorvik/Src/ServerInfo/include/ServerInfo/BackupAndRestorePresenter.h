#pragma once
// Starts the backup, restore and restore undo tasks of the backup and restore view and keeps
// its mode, selections and backup location in step.
#include <memory>

#include "Event/Subscriber.h"
#include "ServerInfo/ServerPageHandler.h"
#include "ServerInfo/ServerStatusDialog.h"

class CBackup_and_Restore;
class CBackup_and_RestorePresenter;
class CFilePathEvent;
class CSelectFileEvent;
class IModel;
class wxTreeEvent;

// First on the view's handler chain: control events to the presenter, and the ends of the
// backup and restore tasks.
class CBackup_and_RestoreSubscriber : public CSubscriber {
 public:
  explicit CBackup_and_RestoreSubscriber(CBackup_and_RestorePresenter* presenter);
  ~CBackup_and_RestoreSubscriber() override;

  void OnUpdateEvt(const UpdateViewEvent* event) override;
  void OnServerNotificationEvt(const ServerNotificationEvent*) override {}

 private:
  void OnModeChanged(wxCommandEvent& event);
  void OnBackup(wxCommandEvent& event);
  void OnRestore(wxCommandEvent& event);
  void OnUndoRestore(wxCommandEvent& event);
  void OnRestoreFileSelected(CSelectFileEvent& event);
  void OnBackupSetSelected(wxTreeEvent& event);
  void OnBackupLocationChanged(CFilePathEvent& event);

  CBackup_and_RestorePresenter* m_presenter;
  wxDECLARE_EVENT_TABLE();
};

class CBackup_and_RestorePresenter : public IServerPageHandler {
 public:
  // The status value both tasks' keys hold while a task of this view runs.
  static constexpr int kTaskRunning = -0x7fff0000;

  CBackup_and_RestorePresenter(CBackup_and_Restore* view, IModel* model);
  ~CBackup_and_RestorePresenter() override;

  // Refills the backup sets and points the choosers at the backup folder.
  void Activate() override;
  void Deactivate() override {}

  void OnModeChanged();
  void OnBackup();
  void OnRestore();
  void OnUndoRestore();
  void OnRestoreFileSelected();
  void OnBackupSetSelected();
  void OnBackupLocationChanged();
  void OnBackUpStatusChanged();
  void OnRestoreStatusChanged();

  CServerStatusDialog& GetStatusDialog() { return m_status; }

 private:
  CBackup_and_Restore* m_view;
  IModel* m_model;
  CServerStatusDialog m_status{kTaskRunning, 0};
  bool m_fileChosen = false;
  std::unique_ptr<CBackup_and_RestoreSubscriber> m_subscriber;
};
