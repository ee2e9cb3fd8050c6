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

  wxString GetJobDisplayStatusText(int jobId) override;
  bool RequestPrinterTicket(int printerId) override;
  void GetPrinterPortTicket(int printerId, STICKET_ACCESS* portTicket) override;
  bool IsPhysicalAddressUnused(const STICKET_ACCESS* portTicket) override;
  bool IsPortTypeAllowed(const STICKET_ACCESS* portTicket) override;
  bool ValidatePortTicket(const STICKET_ACCESS* portTicket) override;
  int GetPortType(const STICKET_ACCESS* portTicket) override;
  void CreatePrinter(int id) override;
  void CreateDeviceFromDetails(STICKET_ACCESS* details) override;
  bool RequestTicket(int ticketType, int ticketId) override;
  void PrintJob(int jobId) override;
  void CancelJobOp(int jobId) override;
  void ProcessandHoldJob(int jobId) override;
  uint64_t FlushServerInfoChanges() override;
  bool IsValueChanged() override;
  bool IsLocalServer() override;
  bool IsTicketValid(int ticketType, int ticketId) override;
  bool DoesDeviceExist(int deviceId) override;

  int64_t GetInstalledHDMemory() override;
  int64_t GetAvailableHDMemory() override;
  int64_t GetInstalledMemory() override;
  int64_t GetAvailableMemory() override;
  wxString GetServerConnectionName() override;
  wxString GetServerName() override;
  wxString GetServerVersion() override;
  void ResetRTLNumber() override;
  int GetNumberOfCpsiInstances() override;
  void SetNumberOfCpsiInstances(int n) override;
  int GetRequestedCpsiInstances() override;
  void SetRequestedCpsiInstances(int n) override;
  void GetCpsiInstanceChoices(std::vector<int>& choices) override;
  bool IsCpsiInstanceChangePending() override;
  bool IsAPPEInstanceChangePending() override;
  int GetNumberOfAPPEInstances() override;
  void SetNumberOfAPPEInstances(int n) override;
  int GetRequestedAPPEInstances() override;
  void SetRequestedAPPEInstances(int n) override;
  void GetAPPEInstanceChoices(std::vector<int>& choices) override;
  bool IsPantonePlusTableUsed() override;
  void SetPantonePlusTableUsed(bool on) override;
  bool GetUpdlActive() override;
  void SetUpdlActive(bool on) override;
  bool GetFaceDetectionEnabled() override;
  bool GetFaceDetectionActive() override;
  void SetFaceDetectionActive(bool on) override;
  bool GetPrintPreviewActive() override;
  void SetPrintPreviewActive(bool on) override;
  void SetMonitorProfile(const wxString& path) override;
  wxString GetMonitorProfile() override;
  bool IsColorVerifierUsed() override;
  void SetColorVerifierUsed(bool on) override;
  int GetJDFEnabled() override;
  void SetJDFEnabled(uint8_t value) override;
  void ToggleJDFCommunication() override;
  void ReservedNoOp() override;
  bool GetUpdateNotificationStatus() override;
  void SetUpdateNotificationStatus(bool on) override;
  int GetProcessingThreads() override;
  size_t GetInstalledHDNames(std::vector<wxString>& names) override;
  size_t GetInstalledHDSpace(std::vector<int64_t>& space) override;
  size_t GetAvailableHDSpace(std::vector<int64_t>& space) override;
  bool ReservedFlag1() override;
  bool ReservedFlag2() override;
  bool ReservedFlag3() override;
  bool ReservedFlag4() override;
  bool ReservedFlag5() override;
  bool ReservedFlag6() override;
  bool ReservedFlag7() override;
  bool ReservedFlag8() override;
  bool ReservedFlag9() override;
  bool ReservedFlag10() override;
  bool ReservedFlag11() override;
  bool ReservedFlag12() override;

  wxString GetBackUpFolder() override;
  void SetBackUpFolder(const wxString& folder) override;
  void SetEnvironmentFolder(const wxString& folder) override;
  wxString GetEnvironmentFolder() override;
  void DiscardWorkflowChanges(const int& workflowId) override;
  void DiscardDeviceChanges(const int& deviceId) override;
  void DiscardMediaPresetChanges(const int& mediaPresetId) override;
  bool GetBackUpDataSets(std::vector<wxString>& sets) override;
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
  void ReloadSystemValues() override;
  int GetBackUpStatus() override;
  wxString GetBackUpStatusMessage() override;
  bool SetBackUpStatus(int value) override;
  bool SetBackUpStatusMessage(const wxString& text) override;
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
  bool SetReferenceProfilesMoveLocation(const wxString& folder) override;
  bool SetPaperProfilesMoveLocation(const wxString& folder) override;
  bool SetJobFolderMoveLocation(const wxString& folder) override;
  bool SetPrintFolderMoveLocation(const wxString& folder) override;
  bool SetTempFolderMoveLocation(const wxString& folder) override;
  bool SetJDFListenerPath(const wxString& path) override;
  wxString GetReferenceProfilesTargetFolder() override;
  wxString GetPaperProfilesTargetFolder() override;
  wxString GetJobTargetFolder() override;
  wxString GetPrintTargetFolder() override;
  wxString GetTempTargetFolder() override;
  wxString GetJDFListenerPath() override;
  wxString GetReferenceProfilesMoveError() override;
  wxString GetPaperProfilesMoveError() override;
  wxString GetJobFolderMoveError() override;
  wxString GetPrintFolderMoveError() override;
  wxString GetTempFolderMoveError() override;
  wxString GetJDFFolderMoveError() override;
  bool SetReferenceProfilesMoveError(const wxString& error) override;
  bool SetPaperProfilesMoveError(const wxString& error) override;
  bool SetJobFolderMoveError(const wxString& error) override;
  bool SetPrintFolderMoveError(const wxString& error) override;
  bool SetTempFolderMoveError(const wxString& error) override;
  bool SetJDFFolderMoveError(const wxString& error) override;
  wxString GetReferenceProfilesFolder() override;
  wxString GetPaperProfilesFolder() override;
  wxString GetJobFolder() override;
  wxString GetPrintFolder() override;
  wxString GetTempFolder() override;
  wxString GetJDFListenerFolder() override;
  bool IsReferenceProfilesMovePending() override;
  bool IsPaperProfilesMovePending() override;
  bool IsJobFolderMovePending() override;
  bool IsPrintFolderMovePending() override;
  bool IsTempFolderMovePending() override;
  bool IsJDFFolderMovePending() override;
  bool IsRestoreAtStartup() override;
  wxString GetSupportedRestoreVersion() override;
  wxString GetSupportedRestoreVersionText() override;
  wxString GetRestoreFilename() override;
  uint64_t CancelPendingFolderMoves() override;

  int GetPreviewMode() override;
  double GetPreviewResolution() override;
  int GetPreviewQuality() override;
  void GetPreviewQualityChoices(std::vector<wxString>& texts, std::vector<int>& values) override;
  void SetPreviewMode(int mode) override;
  void SetPreviewResolution(double resolution) override;
  void SetPreviewQuality(int quality) override;

  wxString GetReferenceProfilesPath() override;
  wxString GetSpotColorTablePath() override;
  wxString GetLabLinearisationPath() override;
  wxString GetSpotColorLinearisationPath() override;
  wxString GetVisualLinearisationPath() override;
  wxString GetSPTPath() override;
  wxString GetPaperProfilesPath() override;
  wxArrayString GetLabReferenceProfiles() override;
  wxArrayString GetCMYKReferenceProfileList() override;
  wxArrayString GetRGBReferenceProfileList() override;
  wxArrayString GetGrayReferenceProfileList() override;
  wxArrayString GetSpotColorTables() override;
  wxArrayString GetLabLinearisations() override;
  wxArrayString GetVisualLinearisationList() override;
  wxArrayString GetPlateLinearisations() override;
  wxArrayString GetScreenings() override;
  void SendFiles(const wxArrayString& files, const wxString& targetFolder, int sortByKind) override;
  int GetFileUploadStatus() override;
  int SetFileUploadStatus(int status) override;
  wxString GetFileUploadStatusMessage() override;
  int SetFileUploadStatusMessage(const wxString& message) override;
  void QueueSATask(IServerViewFlag* item) override;

  bool GetUpdlInstalled() override;
  int GetCreatePrinterStatus() override;
  int SetCreatePrinterStatus(int status) override;

 private:
  // Hands the task the model and queues it; the queue owns it from then on.
  void Queue(std::unique_ptr<ITask> task);

  CServerInfoAdapter m_serverInfo;
  std::unique_ptr<CTaskQueue> m_pTaskQueue;
};
