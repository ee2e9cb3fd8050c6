#pragma once
// The application model: reads and writes go through a ticket adapter, long server operations
// run as tasks on the model's own five workers.
#include <memory>

#include "Adapter/ServerInfoAdapter.h"
#include "Model/IModel.h"

class CTaskQueue;
class ITask;

class COrvanAppModel : public IModel {
 public:
  // Throws boost::thread_resource_error when the workers cannot be started.
  COrvanAppModel();
  // Waits for the running tasks; tasks not yet started are dropped.
  ~COrvanAppModel() override;
  COrvanAppModel(const COrvanAppModel&) = delete;
  COrvanAppModel& operator=(const COrvanAppModel&) = delete;

  void CreatePrinter(int id) override;
  void CreateDeviceFromDetails(STICKET_ACCESS* details) override;

  CLoginApp* GetLoginApp() override;
  void PerformCleanUp(bool output, bool preview, bool temporary, bool spotColourDefinitions, bool jobTickets,
                      bool logs) override;
  void PerformBackUp(bool b1, bool b2, bool b3, bool b4, bool b5, bool b6, const wxString& targetFolder) override;
  void PerformRestore(int fromLocalMachine, const wxString& backupFile) override;
  void PerformRestoreReset(int flag) override;
  int GetCleanUpStatus() override;
  wxString GetCleanUpStatusMessage() override;
  bool SetCleanUpStatus(int value) override;
  bool SetCleanUpStatusMessage(const wxString& text) override;
  int GetBackUpStatus() override;
  bool SetBackUpStatus(int value) override;
  bool SetSaveEnvironmentStatus(int value) override;
  int GetSaveEnvironmentStatus() override;
  bool SetRestoreEnvironmentStatus(int value) override;
  int GetRestoreEnvironmentStatus() override;
  int GetRestoredDeviceID() override;
  bool SetRestoredDeviceID(int id) override;
  void SplitTile(int ticketId, int ticketType) override;
  wxString GetRestoreStatusMessage() override;
  bool SetRestoreStatusMessage(const wxString& text) override;
  int GetRestoreStatus() override;
  bool SetRestoreStatus(int value) override;

  wxString GetReferenceProfilesPath() override;
  wxString GetSpotColorTablePath() override;
  wxString GetLabLinearisationPath() override;
  wxString GetVisualLinearisationPath() override;
  wxString GetSPTPath() override;
  void SendFiles(const wxArrayString& files, const wxString& targetFolder, int sortByKind) override;
  int GetFileUploadStatus() override;
  int SetFileUploadStatus(int status) override;
  wxString GetFileUploadStatusMessage() override;
  int SetFileUploadStatusMessage(const wxString& message) override;
  void QueueSATask(IServerViewFlag* item) override;

  int GetCreatePrinterStatus() override;
  int SetCreatePrinterStatus(int status) override;

 private:
  // Hands the task the model and queues it; the queue owns it from then on.
  void Queue(std::unique_ptr<ITask> task);
  wxString SystemFolder(const char* key);

  CServerInfoAdapter m_serverInfo;
  std::unique_ptr<CTaskQueue> m_pTaskQueue;
};
