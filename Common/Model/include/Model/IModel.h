#pragma once
// The facade through which the driver's pages read and change the server's state. Operations
// are grouped in families, in a fixed order; later families are added in place.
#include <cstddef>
#include <cstdint>
#include <vector>

#include <settara/SticketTypes.h>
#include <wx/arrstr.h>
#include <wx/string.h>

class CLoginApp;
class IServerViewFlag;

class IModel {
 public:
  virtual ~IModel() = default;

  // ---- ports, jobs and ticket checks
  // The translated word for the job's display status.
  virtual wxString GetJobDisplayStatusText(int jobId) = 0;
  virtual bool RequestPrinterTicket(int printerId) = 0;
  // A port ticket is the caller's local ticket of a device's connection. This fills it with
  // the printer's default connection.
  virtual void GetPrinterPortTicket(int printerId, STICKET_ACCESS* portTicket) = 0;
  // True when no output device drives the physical printer the port ticket names.
  virtual bool IsPhysicalAddressUnused(const STICKET_ACCESS* portTicket) = 0;
  // File output (64, 128, 256) needs the server on this computer.
  virtual bool IsPortTypeAllowed(const STICKET_ACCESS* portTicket) = 0;
  virtual bool ValidatePortTicket(const STICKET_ACCESS* portTicket) = 0;
  // 0 when the ticket has no type.
  virtual int GetPortType(const STICKET_ACCESS* portTicket) = 0;
  // Queues the printer-ticket creation; the outcome arrives as the create-printer status.
  virtual void CreatePrinter(int id) = 0;
  // Queues a device creation from a copy of the details ticket; the caller keeps its ticket.
  virtual void CreateDeviceFromDetails(STICKET_ACCESS* details) = 0;
  // Asks the server's container to hold the ticket. False only without a session: a ticket
  // the server does not have still gives true.
  virtual bool RequestTicket(int ticketType, int ticketId) = 0;
  // The job commands; a failure is logged, the job's new state arrives as a notification.
  virtual void PrintJob(int jobId) = 0;
  virtual void CancelJobOp(int jobId) = 0;
  virtual void ProcessandHoldJob(int jobId) = 0;
  // Sends every pending change of every ticket; 0 when nothing was pending or without a session.
  virtual uint64_t FlushServerInfoChanges() = 0;
  // Pending changes of any ticket but the client-side status values.
  virtual bool IsValueChanged() = 0;
  virtual bool IsLocalServer() = 0;
  // False for a negative type or id; without a session the ticket counts as existing.
  virtual bool IsTicketValid(int ticketType, int ticketId) = 0;
  virtual bool DoesDeviceExist(int deviceId) = 0;

  // ---- server information and system settings
  // The server's figures, widened with their sign.
  virtual int64_t GetInstalledHDMemory() = 0;
  virtual int64_t GetAvailableHDMemory() = 0;
  virtual int64_t GetInstalledMemory() = 0;
  virtual int64_t GetAvailableMemory() = 0;
  // The address the login used.
  virtual wxString GetServerConnectionName() = 0;
  virtual wxString GetServerName() = 0;
  // "major.minor.patch".
  virtual wxString GetServerVersion() = 0;
  virtual void ResetRTLNumber() = 0;
  // Interpreter instances. The setters are pending until the changes are accepted; a
  // request defaults to the number running, so no request placed means no change pending.
  virtual int GetNumberOfCpsiInstances() = 0;
  virtual void SetNumberOfCpsiInstances(int n) = 0;
  virtual int GetRequestedCpsiInstances() = 0;
  virtual void SetRequestedCpsiInstances(int n) = 0;
  // 1 to the server's maximum; empty when the maximum is 0 or less.
  virtual void GetCpsiInstanceChoices(std::vector<int>& choices) = 0;
  virtual bool IsCpsiInstanceChangePending() = 0;
  virtual bool IsAPPEInstanceChangePending() = 0;
  virtual int GetNumberOfAPPEInstances() = 0;
  virtual void SetNumberOfAPPEInstances(int n) = 0;
  virtual int GetRequestedAPPEInstances() = 0;
  virtual void SetRequestedAPPEInstances(int n) = 0;
  // Both interpreters share the one maximum.
  virtual void GetAPPEInstanceChoices(std::vector<int>& choices) = 0;
  // The system switches; the setters are pending.
  virtual bool IsPantonePlusTableUsed() = 0;
  virtual void SetPantonePlusTableUsed(bool on) = 0;
  virtual bool GetUpdlActive() = 0;
  virtual void SetUpdlActive(bool on) = 0;
  virtual bool GetFaceDetectionEnabled() = 0;
  virtual bool GetFaceDetectionActive() = 0;
  virtual void SetFaceDetectionActive(bool on) = 0;
  virtual bool GetPrintPreviewActive() = 0;
  virtual void SetPrintPreviewActive(bool on) = 0;
  virtual void SetMonitorProfile(const wxString& path) = 0;
  // The stored profile when that file exists, else "Monitor.icc" in the monitor profile folder.
  virtual wxString GetMonitorProfile() = 0;
  virtual bool IsColorVerifierUsed() = 0;
  virtual void SetColorVerifierUsed(bool on) = 0;
  virtual int GetJDFEnabled() = 0;
  virtual void SetJDFEnabled(uint8_t value) = 0;
  // Stops the JDF communication when it is off (0), starts it when it is on (3); any other
  // value sends nothing.
  virtual void ToggleJDFCommunication() = 0;
  virtual void ReservedNoOp() = 0;
  virtual bool GetUpdateNotificationStatus() = 0;
  virtual void SetUpdateNotificationStatus(bool on) = 0;
  virtual int GetProcessingThreads() = 0;
  // Each fills the vector and returns the number of disks.
  virtual size_t GetInstalledHDNames(std::vector<wxString>& names) = 0;
  virtual size_t GetInstalledHDSpace(std::vector<int64_t>& space) = 0;
  virtual size_t GetAvailableHDSpace(std::vector<int64_t>& space) = 0;
  // Fixed answers: true.
  virtual bool ReservedFlag1() = 0;
  virtual bool ReservedFlag2() = 0;
  virtual bool ReservedFlag3() = 0;
  virtual bool ReservedFlag4() = 0;
  virtual bool ReservedFlag5() = 0;
  virtual bool ReservedFlag6() = 0;
  virtual bool ReservedFlag7() = 0;
  virtual bool ReservedFlag8() = 0;
  virtual bool ReservedFlag9() = 0;
  virtual bool ReservedFlag10() = 0;
  virtual bool ReservedFlag11() = 0;
  virtual bool ReservedFlag12() = 0;

  // ---- backup, restore, clean-up and server folders
  virtual CLoginApp* GetLoginApp() = 0;
  virtual void PerformCleanUp(bool output, bool preview, bool temporary, bool spotColourDefinitions,
                              bool jobTickets, bool logs) = 0;
  // b2 and b4 have no effect.
  virtual void PerformBackUp(bool b1, bool b2, bool b3, bool b4, bool b5, bool b6, const wxString& targetFolder) = 0;
  virtual void PerformRestore(int fromLocalMachine, const wxString& backupFile) = 0;
  virtual void PerformRestoreReset(int flag) = 0;
  virtual int GetCleanUpStatus() = 0;
  virtual wxString GetCleanUpStatusMessage() = 0;
  virtual bool SetCleanUpStatus(int value) = 0;
  virtual bool SetCleanUpStatusMessage(const wxString& text) = 0;
  virtual int GetBackUpStatus() = 0;
  virtual bool SetBackUpStatus(int value) = 0;
  virtual bool SetSaveEnvironmentStatus(int value) = 0;
  virtual int GetSaveEnvironmentStatus() = 0;
  virtual bool SetRestoreEnvironmentStatus(int value) = 0;
  virtual int GetRestoreEnvironmentStatus() = 0;
  virtual int GetRestoredDeviceID() = 0;
  virtual bool SetRestoredDeviceID(int id) = 0;
  virtual void SplitTile(int ticketId, int ticketType) = 0;
  virtual wxString GetRestoreStatusMessage() = 0;
  virtual bool SetRestoreStatusMessage(const wxString& text) = 0;
  virtual int GetRestoreStatus() = 0;
  virtual bool SetRestoreStatus(int value) = 0;

  // ---- server folder paths, file upload and status of long-running operations
  // Server folders as the server resolves them.
  virtual wxString GetReferenceProfilesPath() = 0;
  virtual wxString GetSpotColorTablePath() = 0;
  virtual wxString GetLabLinearisationPath() = 0;
  virtual wxString GetVisualLinearisationPath() = 0;
  virtual wxString GetSPTPath() = 0;
  // sortByKind 0: every file into targetFolder (which ends with a separator); otherwise each
  // file into the resource folder of its extension.
  virtual void SendFiles(const wxArrayString& files, const wxString& targetFolder, int sortByKind) = 0;
  virtual int GetFileUploadStatus() = 0;
  virtual int SetFileUploadStatus(int status) = 0;
  virtual wxString GetFileUploadStatusMessage() = 0;
  virtual int SetFileUploadStatusMessage(const wxString& message) = 0;
  // The item's flag is cleared once a worker has taken and finished the task.
  virtual void QueueSATask(IServerViewFlag* item) = 0;

  // ---- last operations
  virtual int GetCreatePrinterStatus() = 0;
  virtual int SetCreatePrinterStatus(int status) = 0;
};
