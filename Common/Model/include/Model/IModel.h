#pragma once
// The facade through which the driver's pages read and change the server's state. Operations
// are grouped in families, in a fixed order; later families are added in place.
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include <settara/SticketTypes.h>
#include <wx/arrstr.h>
#include <wx/string.h>

class CLoginApp;
class SETMULTIPAR_LIST;
class IServerViewFlag;
class Manufacturers;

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
  // The printer ticket the last printer-ticket creation made on the server; -1 when it made none.
  // The creation stores it before its status.
  virtual int GetCreatedPrinterID() = 0;
  virtual bool SetCreatedPrinterID(int printerId) = 0;
  // Deletes a printer ticket on the server at once; false when the server did not delete it.
  virtual bool DeletePrinterTicket(int printerId) = 0;
  // Asks the server's container to hold the ticket. False only without a session: a ticket
  // the server does not have still gives true.
  virtual bool RequestTicket(int ticketType, int ticketId) = 0;
  // The job commands; a failure is logged, the job's new state arrives as a notification.
  virtual void PrintJob(int jobId) = 0;
  virtual void CancelJobOp(int jobId) = 0;
  virtual void ProcessandHoldJob(int jobId) = 0;
  // Sends every pending change of every ticket to the server; 0 when all got there or nothing
  // was pending, 1 when a change could not be sent (it stays pending) or without a session.
  // Not for a window's button: it would take every other window's changes along.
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
  // The local folders of backups and saved environments: the configured folder, else the
  // default one. Without a configuration store the setters do nothing.
  virtual wxString GetBackUpFolder() = 0;
  virtual void SetBackUpFolder(const wxString& folder) = 0;
  virtual void SetEnvironmentFolder(const wxString& folder) = 0;
  virtual wxString GetEnvironmentFolder() = 0;
  // Drop the pending changes of one ticket; the views are told.
  virtual void DiscardWorkflowChanges(const int& workflowId) = 0;
  virtual void DiscardDeviceChanges(const int& deviceId) = 0;
  virtual void DiscardMediaPresetChanges(const int& mediaPresetId) = 0;
  // Appends the server's backup sets; sets is not emptied first.
  virtual bool GetBackUpDataSets(std::vector<wxString>& sets) = 0;
  virtual CLoginApp* GetLoginApp() = 0;
  virtual void PerformCleanUp(bool output, bool preview, bool temporary, bool spotColourDefinitions,
                              bool jobTickets, bool logs) = 0;
  // b2 and b4 have no effect.
  virtual void PerformBackUp(bool b1, bool b2, bool b3, bool b4, bool b5, bool b6, const wxString& targetFolder) = 0;
  virtual void PerformRestore(int fromLocalMachine, const wxString& backupFile) = 0;
  virtual void PerformRestoreReset(int flag) = 0;
  // Status values of the background tasks: client-side only, 0 or empty until set.
  virtual int GetCleanUpStatus() = 0;
  virtual wxString GetCleanUpStatusMessage() = 0;
  virtual bool SetCleanUpStatus(int value) = 0;
  virtual bool SetCleanUpStatusMessage(const wxString& text) = 0;
  // Why the server did not do the last queued deletion of devices, workflows or media presets
  // (a ServerFailure, Adapter/ServerFailure.h); 0 while it did. Its key is "Delete/Status".
  virtual int GetDeleteStatus() = 0;
  virtual bool SetDeleteStatus(int value) = 0;
  // Forgets every status value.
  virtual void ReloadSystemValues() = 0;
  virtual int GetBackUpStatus() = 0;
  virtual wxString GetBackUpStatusMessage() = 0;
  virtual bool SetBackUpStatus(int value) = 0;
  virtual bool SetBackUpStatusMessage(const wxString& text) = 0;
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
  // Server folder moves, pending until the changes are accepted. A move is requested by
  // writing its target; the target reads back the current folder while none is set.
  virtual bool SetReferenceProfilesMoveLocation(const wxString& folder) = 0;
  virtual bool SetPaperProfilesMoveLocation(const wxString& folder) = 0;
  virtual bool SetJobFolderMoveLocation(const wxString& folder) = 0;
  virtual bool SetPrintFolderMoveLocation(const wxString& folder) = 0;
  virtual bool SetTempFolderMoveLocation(const wxString& folder) = 0;
  virtual bool SetJDFListenerPath(const wxString& path) = 0;
  virtual wxString GetReferenceProfilesTargetFolder() = 0;
  virtual wxString GetPaperProfilesTargetFolder() = 0;
  virtual wxString GetJobTargetFolder() = 0;
  virtual wxString GetPrintTargetFolder() = 0;
  virtual wxString GetTempTargetFolder() = 0;
  // The pending value first.
  virtual wxString GetJDFListenerPath() = 0;
  virtual wxString GetReferenceProfilesMoveError() = 0;
  virtual wxString GetPaperProfilesMoveError() = 0;
  virtual wxString GetJobFolderMoveError() = 0;
  virtual wxString GetPrintFolderMoveError() = 0;
  virtual wxString GetTempFolderMoveError() = 0;
  virtual wxString GetJDFFolderMoveError() = 0;
  virtual bool SetReferenceProfilesMoveError(const wxString& error) = 0;
  virtual bool SetPaperProfilesMoveError(const wxString& error) = 0;
  virtual bool SetJobFolderMoveError(const wxString& error) = 0;
  virtual bool SetPrintFolderMoveError(const wxString& error) = 0;
  virtual bool SetTempFolderMoveError(const wxString& error) = 0;
  virtual bool SetJDFFolderMoveError(const wxString& error) = 0;
  virtual wxString GetReferenceProfilesFolder() = 0;
  virtual wxString GetPaperProfilesFolder() = 0;
  virtual wxString GetJobFolder() = 0;
  virtual wxString GetPrintFolder() = 0;
  virtual wxString GetTempFolder() = 0;
  // The server's value, whatever is pending.
  virtual wxString GetJDFListenerFolder() = 0;
  // A target that differs from the current folder only in letter case is no move.
  virtual bool IsReferenceProfilesMovePending() = 0;
  virtual bool IsPaperProfilesMovePending() = 0;
  virtual bool IsJobFolderMovePending() = 0;
  virtual bool IsPrintFolderMovePending() = 0;
  virtual bool IsTempFolderMovePending() = 0;
  // Any difference to the server's value, letter case included.
  virtual bool IsJDFFolderMovePending() = 0;
  virtual bool IsRestoreAtStartup() = 0;
  // "major.minor.patch.0"; 6.5.0.0 when the server names no version.
  virtual wxString GetSupportedRestoreVersion() = 0;
  // The same, 7.0.0.0 when the server names no version.
  virtual wxString GetSupportedRestoreVersionText() = 0;
  virtual wxString GetRestoreFilename() = 0;
  // Takes back every pending folder move, then sends the system tickets' pending changes;
  // the accept's result.
  virtual uint64_t CancelPendingFolderMoves() = 0;

  // ---- ticket lists, names and devices
  // The ids of every ticket of the type in the server's order; the vector stays as it was when
  // the server cannot say or holds none.
  virtual void GetTicketIDs(int ticketType, std::vector<int>& ids) = 0;
  virtual void GetUserIDs(std::vector<int>& ids) = 0;
  virtual void GetDeviceIDs(std::vector<int>& ids) = 0;
  // The "Of" lists and the flags append to what the vector holds.
  virtual void GetDeviceIDsOfUser(int userId, std::vector<int>& ids) = 0;
  virtual void GetDeviceIDsOfCurrentUser(std::vector<int>& ids) = 0;
  virtual void GetDeviceIDsOfPrinter(int printerId, std::vector<int>& ids) = 0;
  virtual void GetDeviceConnectionFlags(int userId, const std::vector<int>& deviceIds, std::vector<int>& flags) = 0;
  virtual void GetWorkflowIDsOfUser(int userId, std::vector<int>& ids) = 0;
  // The user's workflows, in the user list's order, that belong to the device.
  virtual void GetWorkflowIDsOfPrinterForUser(int userId, int printerId, std::vector<int>& ids) = 0;
  virtual void GetWorkflowConnectionFlags(int userId, const std::vector<int>& workflowIds, std::vector<int>& flags) = 0;
  virtual void GetWorkflowIDsOfPrinter(int printerId, std::vector<int>& ids) = 0;
  // The server's own templates (sub types 0 to 2) and template 0 stay.
  virtual bool CanDeleteWorkflowTemplate(int templateId) = 0;
  virtual int GetDevicePrinterType(int deviceId) = 0;
  virtual int GetUserIdOfTicket(int userTicketId) = 0;
  // -1 when no user ticket has the id.
  virtual int GetUserTicketId(int userId) = 0;
  virtual int GetCurrentUserTicketId() = 0;
  // "User/Name", else "Input/PDF/Producer", else "Input/Creator".
  virtual wxString GetUserName(int userTicketId) = 0;
  virtual wxString GetDeviceName(int deviceId) = 0;
  // The modifiable id whenever its key exists, even empty.
  virtual wxString GetDeviceUniqueID(int deviceId) = 0;
  virtual wxString GetWorkflowName(int workflowId) = 0;
  virtual wxString GetWorkflowUniqueID(int workflowId) = 0;
  virtual wxString GetMediaPresetUniqueID(int mediaPresetId) = 0;
  virtual int GetWorkflowPrinterId(int workflowId) = 0;
  virtual int GetLoggedInUserId() = 0;
  virtual bool IsUserConnectedToDevice(int deviceId, int userId) = 0;
  virtual bool IsUserConnectedToWorkflow(int workflowId, int userId) = 0;
  virtual int GetUserIdOfTicket2(int userTicketId) = 0;
  // Queued; -1: the new device reaches the pages through the server's notifications.
  virtual int CreateDevice(const wxString& name, const wxString& secondText, int unused, const int& value) = 0;
  // Names compare ignoring case; the excepted device may keep its own name or id.
  virtual bool CheckIfDeviceNameValid(int exceptDeviceId, const wxString& name) = 0;
  virtual bool CheckIfDeviceUniqueIDValid(int exceptDeviceId, const wxString& uniqueId) = 0;
  // The has-jobs questions: a question the server does not answer counts as having jobs.
  virtual bool DoesTarvoDeviceReferencesJobs(int deviceId) = 0;
  virtual bool DoesDeviceListReferenceJobs(const std::vector<int>& deviceIds) = 0;
  // Queued, one command per id.
  virtual void DeleteDevices(const std::vector<int>& deviceIds) = 0;
  virtual int GetDeviceParentId(int deviceId) = 0;
  virtual bool IsTarvoWorkflowReferencedInJobs(const std::vector<int>& workflowIds) = 0;
  virtual bool IsTarvoMediaReferencedInJobs(const std::vector<int>& mediaPresetIds) = 0;

  // ---- workflows and media presets
  // Renames, default flags and a workflow's media preset go to the server at once. The bool
  // operations answer whether the server took the change (also when nothing was to change),
  // the id operations -1 when it did not make the whole copy, which then leaves nothing behind;
  // the reason is noted for the window (Adapter/ServerFailure.h).
  // Queued; -1 as for devices.
  virtual int CreateWorkflow(int deviceId, int mediaPresetId, const wxString& name, int templateId) = 0;
  // Devices and users keep a name that differs only in letter case; workflows and media
  // presets take it.
  virtual bool ChangeDeviceName(int deviceId, const wxString& name) = 0;
  virtual bool ChangeWorkflowName(int workflowId, const wxString& name) = 0;
  virtual bool ChangeMediaPresetName(int mediaPresetId, const wxString& name) = 0;
  virtual bool ChangeUserName(int userTicketId, const wxString& name) = 0;
  // The copy's user ticket id, -1 when none was made.
  virtual int DuplicateUser(int userTicketId, const wxString& name) = 0;
  virtual void DuplicateWorkflows(const std::vector<int>& workflowIds, std::vector<int>& newIds) = 0;
  virtual void DuplicateMediaPresets(const std::vector<int>& mediaPresetIds, std::vector<int>& newIds) = 0;
  // The copy is mapped to the external medium with the source's linearisations; a copy the
  // server did not map is deleted again.
  virtual bool DuplicateMediaPresetWithMapping(int mediaPresetId, int externalMediaId) = 0;
  // A template under a unique name; newTemplateId -1 when the server made none.
  virtual void SaveAsWorkflow(const wxString& baseName, const wxString& description, const int& workflowId,
                              int& newTemplateId) = 0;
  // Several workflows get the names name1, name2, ..., not made unique.
  virtual void SaveWorkflowAsTemplate(const wxString& name, const wxString& description,
                                      const std::vector<int>& workflowIds, std::vector<int>& newTemplateIds) = 0;
  virtual bool CheckIfWorkFlowPresetNameValid(int workflowId, const wxString& name) = 0;
  virtual void DeleteWorkflows(const std::vector<int>& workflowIds) = 0;
  virtual wxString GetUniqueMediaPresetName(int deviceId, const wxString& baseName) = 0;
  virtual int CreateMediaPreset(int deviceId, const wxString& name) = 0;
  virtual bool CheckIfMediaPresetNameValid(int mediaPresetId, const wxString& name) = 0;
  virtual void DeleteMediaPresets(const std::vector<int>& mediaPresetIds) = 0;
  // inUse receives the given presets a workflow of the device uses; true when none is.
  virtual bool CanDeleteMediaPreset(int deviceId, const std::vector<int>& mediaPresetIds, std::vector<int>& inUse) = 0;
  virtual int CopyWorkflowToDevice(int unused, const int& workflowId, const int& deviceId) = 0;
  virtual int MoveWorkflowToDevice(const int& workflowId, const int& deviceId) = 0;
  virtual int CopyMediaPresetToDevice(int unused, const int& mediaPresetId, const int& deviceId) = 0;
  virtual void UpdateWorkflowMediaPreset(int workflowId, int oldMediaPresetId, int newMediaPresetId) = 0;
  virtual bool SetDefaultMediaPreset(const int& deviceId, const int& mediaPresetId) = 0;
  virtual bool SetDefaultWorkflow(const int& deviceId, const int& workflowId) = 0;
  // -1 when the device has none.
  virtual int GetDefaultMediaPreset(const int& deviceId) = 0;
  virtual int GetDefaultWorkflow(const int& deviceId) = 0;
  virtual int GetWorkflowMediaPresetId(const int& workflowId) = 0;
  virtual int GetWorkflowConnectedPrinterId(const int& workflowId) = 0;
  virtual int GetWorkflowPreviousPrinterId(const int& workflowId) = 0;
  virtual int GetMediaPresetPrinterId(const int& mediaPresetId) = 0;
  virtual int GetMediaPresetPreviousPrinterId(const int& mediaPresetId) = 0;
  virtual bool IsDefaultWorkflow(const int& workflowId) = 0;
  virtual bool GetWorkflowInputState(const int& workflowId) = 0;
  virtual bool IsDefaultMediaPreset(const int& mediaPresetId) = 0;
  virtual bool IsMediaPresetUsedByWorkflows(const int& deviceId, const std::vector<int>& mediaPresetIds) = 0;

  // ---- users, templates, printers and workspace
  // The user's workspace layout lives in the user ticket; its writes go to the server at once.
  // Regenerates the current user's layout when it is missing or of another version.
  virtual void AddUserWorkspaceData() = 0;
  // The new user ticket id, -1 on failure.
  virtual int CreateUser(const wxString& name) = 0;
  virtual bool CheckIfUserNameValid(int exceptUserTicketId, const wxString& name) = 0;
  virtual void DeleteUsers(const std::vector<int>& userTicketIds) = 0;
  virtual bool IsUserConnected(const int& userId) = 0;
  // Appends every template's id, name and sub type.
  virtual void GetWorkflowTemplates(std::vector<int>& ids, std::vector<wxString>& names, std::vector<int>& subTypes) = 0;
  // The base name, or the base followed by the smallest free number when it is taken.
  virtual wxString GetUniqueDeviceName(const wxString& baseName) = 0;
  virtual wxString GetUniqueUserName(const wxString& baseName) = 0;
  virtual wxString GetUniqueWorkflowTemplateName(const wxString& baseName) = 0;
  // True when the server deleted every one.
  virtual bool DeleteWorkflowTemplates(const std::vector<int>& templateIds) = 0;
  virtual wxString GetWorkflowTemplateDescription(int templateId) = 0;
  virtual wxString GetWorkflowTemplateName(int templateId) = 0;
  virtual int GetMediaPresetConnectedPrinterId(int mediaPresetId) = 0;
  virtual wxString GetMediaPresetName(int mediaPresetId) = 0;
  // The printer catalogue for adding devices.
  virtual void GetDeviceValidation(const int& manufacturerId, std::vector<int>& printerIds,
                                   std::vector<wxString>& printerNames) = 0;
  virtual void GetPrinters(Manufacturers* list) = 0;
  virtual void GetManufacturerList(std::vector<int>& ids, std::vector<wxString>& names) = 0;
  // flags[i] > 0 connects the user, otherwise disconnects; vectors of unequal length change
  // nothing. Each change goes to the server on its own; false when one was refused.
  virtual bool SetWorkflowConnectedUsers(const int& userId, const std::vector<int>& workflowIds,
                                         const std::vector<int>& flags) = 0;
  virtual bool SetDeviceConnectedUsers(const int& userId, const std::vector<int>& deviceIds,
                                       const std::vector<int>& flags) = 0;
  virtual bool SetUserDevicePermissionsModified(const int& userTicketId) = 0;
  virtual bool SetUserWorkspaceModified(const int& userTicketId) = 0;
  virtual void GetWorkspaceGroupInfo(const int& userTicketId, std::vector<int>& ids, std::vector<wxString>& names,
                                     std::vector<int>& visibleForAdmin) = 0;
  // The groups of product id 2; a user without a layout gets the built-in one first.
  virtual void GetWorkspaceGroups(const int& userTicketId, std::vector<int>& ids, std::vector<wxString>& names,
                                  std::vector<int>& visibleForAdmin, std::vector<int>& canBeHidden) = 0;
  virtual void GetWorkspaceSubgroups(const int& userTicketId, const int& groupId, std::vector<int>& ids,
                                     std::vector<wxString>& names, std::vector<int>& visibleForAdmin,
                                     std::vector<int>& canBeHidden) = 0;
  // values[i] belongs to ids[i]; unequal lengths, given or stored, write nothing.
  virtual bool SetWorkspaceGroupsVisibleForAdmin(const int& userTicketId, const std::vector<int>& groupIds,
                                                 const std::vector<int>& values) = 0;
  virtual bool SetWorkspaceGroupsVisibleForUser(const int& userTicketId, const std::vector<int>& groupIds,
                                                const std::vector<int>& values) = 0;
  virtual bool SetWorkspaceSubgroupsVisibleForAdmin(const int& userTicketId, const std::vector<int>& subgroupIds,
                                                    const std::vector<int>& values) = 0;
  virtual bool SetWorkspaceSubgroupsVisibleForUser(const int& userTicketId, const std::vector<int>& subgroupIds,
                                                   const std::vector<int>& values) = 0;
  // An id the layout does not hold, or an inconsistent layout, counts as visible and expanded.
  virtual bool IsWorkspaceGroupVisibleForAdmin(const int& userTicketId, const int& groupId) = 0;
  virtual bool IsWorkspaceGroupVisibleForUser(const int& userTicketId, const int& groupId) = 0;
  virtual bool IsWorkspaceSubgroupVisibleForAdmin(const int& userTicketId, const int& subgroupId) = 0;
  virtual bool IsWorkspaceSubgroupVisibleForUser(const int& userTicketId, const int& subgroupId) = 0;
  virtual bool IsWorkspaceGroupVisible(const int& userTicketId, const int& groupId) = 0;
  virtual bool IsWorkspaceSubgroupVisible(const int& userTicketId, const int& subgroupId) = 0;
  virtual bool IsWorkspaceSubgroupExpanded(const int& userTicketId, const int& subgroupId) = 0;
  virtual void SetWorkspaceSubgroupExpanded(const int& userTicketId, const int& subgroupId, bool expanded) = 0;
  // Queued; the outcome arrives as the environment status values.
  virtual void SaveAsEnvironment(int deviceId, const wxString& filePath) = 0;
  virtual void RestoreEnvironment(const wxString& filePath, int deviceId, int uploadFirst) = 0;

  // ---- tiling of a job
  // Lengths in millimetres. The setters stay pending until the changes are accepted.
  virtual void SetJobTilingOverlapLeft(const double& value, int jobId) = 0;
  virtual double GetJobTilingOverlapLeft(int jobId) = 0;
  virtual void SetJobTilingOverlapTop(const double& value, int jobId) = 0;
  virtual double GetJobTilingOverlapTop(int jobId) = 0;
  virtual void SetJobTilingOverlapRight(const double& value, int jobId) = 0;
  virtual double GetJobTilingOverlapRight(int jobId) = 0;
  virtual void SetJobTilingOverlapBottom(const double& value, int jobId) = 0;
  virtual double GetJobTilingOverlapBottom(int jobId) = 0;
  virtual void SetJobTilingOverlapLinked(const int& value, int jobId) = 0;
  virtual int GetJobTilingOverlapLinked(int jobId) = 0;
  virtual void SetJobTilingGlueTop(const double& value, int jobId) = 0;
  virtual double GetJobTilingGlueTop(int jobId) = 0;
  virtual void SetJobTilingGlueLeft(const double& value, int jobId) = 0;
  virtual double GetJobTilingGlueLeft(int jobId) = 0;
  virtual void SetJobTilingGlueBottom(const double& value, int jobId) = 0;
  virtual double GetJobTilingGlueBottom(int jobId) = 0;
  virtual void SetJobTilingGlueRight(const double& value, int jobId) = 0;
  virtual double GetJobTilingGlueRight(int jobId) = 0;
  virtual void SetJobTilingGlueLinked(const int& value, int jobId) = 0;
  virtual int GetJobTilingGlueLinked(int jobId) = 0;
  virtual void SetJobTilingGluePrintMode(const int& value, int jobId) = 0;
  virtual int GetJobTilingGluePrintMode(int jobId) = 0;
  virtual void SetJobTilingMarkType(const int& value, int jobId) = 0;
  virtual int GetJobTilingMarkType(int jobId) = 0;
  // "Edit/Tiling/IsManualTiling" is not 0.
  virtual bool GetJobManualTiling(int jobId) = 0;
  // Red, green, blue; the getter empties the vector first.
  virtual void SetJobTilingMarkColor(const unsigned char& red, const unsigned char& green, const unsigned char& blue,
                                     int jobId) = 0;
  virtual void GetJobTilingMarkColor(std::vector<int>& rgb, int jobId) = 0;
  virtual void SetJobTilingMarkWidth(const double& value, int jobId) = 0;
  virtual double GetJobTilingMarkWidth(int jobId) = 0;
  // An index into the unit names; -1 when none is stored.
  virtual void SetJobTilingMarkWidthUnit(const int& value, int jobId) = 0;
  virtual int GetJobTilingMarkWidthUnit(int jobId) = 0;
  virtual void SetJobTilingMarkLength(const double& value, int jobId) = 0;
  virtual double GetJobTilingMarkLength(int jobId) = 0;
  // Written as an int, read as a double.
  virtual void SetJobTilingMarkOffset(const int& mm, int jobId) = 0;
  virtual double GetJobTilingMarkOffset(int jobId) = 0;
  // Millimetre, centimetre, inch and point, translated; the id reads nothing.
  virtual wxArrayString GetJobTilingUnitNames(int jobId) = 0;
  virtual int GetJobTilingRotate180(int jobId) = 0;

  // ---- print settings of a job
  // The manufacturer of the printer behind the job's or workflow's device; 0 when the printer
  // names none.
  virtual int GetJobPrinterManufacturerId(const int& jobId) = 0;
  virtual int GetWorkflowPrinterManufacturerId(const int& workflowId) = 0;
  // Appends all, even and odd pages, translated.
  virtual void GetPrintChoiceNames(wxArrayString& names) = 0;
  // Page selection, stop on crop and pages used read inverted: true while the stored value is 0.
  virtual bool IsJobPageSelectionUsed(int jobId) = 0;
  // The low byte of the pending write's result.
  virtual uint8_t EnableJobPrintAllPagesWithResult(int value, int jobId) = 0;
  virtual wxString GetJobPrintPagesRange(int jobId) = 0;
  virtual int GetJobCopyCount(int jobId) = 0;
  // Switches the copy count on for more than one copy; a child's parent job gets the count too.
  virtual void SetJobCopyCount(int count, int jobId) = 0;
  virtual bool GetJobStopOnCrop(int jobId) = 0;
  virtual void SetJobStopOnCrop(bool on, int jobId) = 0;
  virtual bool GetJobSortCopies(int jobId) = 0;
  virtual void SetJobSortCopies(int value, int jobId) = 0;
  // Stored 0 is the inverse order; nothing stored is not.
  virtual bool IsJobInverseOrder(int jobId) = 0;
  virtual void SetJobInverseOrder(int value, int jobId) = 0;
  virtual wxString GetJobPrintChoice(int jobId) = 0;
  virtual void SetJobPrintChoice(wxString choice, int jobId) = 0;
  virtual void SetJobPrintPagesRange(const wxString& range, int jobId) = 0;
  virtual bool GetJobPrintPagesUsed(int jobId) = 0;
  virtual void SetJobPrintPagesUsed(int value, int jobId) = 0;
  virtual void SetJobPrintPages(const wxString& pages, int jobId) = 0;
  virtual bool IsJobPrinterManufacturerId19(int jobId) = 0;
  virtual bool IsJobPrinterManufacturerId10(int jobId) = 0;

  // ---- tiling of a workflow
  // As the job's, without manual tiling.
  virtual void SetWorkflowTilingOverlapLeft(const double& value, int workflowId) = 0;
  virtual double GetWorkflowTilingOverlapLeft(int workflowId) = 0;
  virtual void SetWorkflowTilingOverlapTop(const double& value, int workflowId) = 0;
  virtual double GetWorkflowTilingOverlapTop(int workflowId) = 0;
  virtual void SetWorkflowTilingOverlapRight(const double& value, int workflowId) = 0;
  virtual double GetWorkflowTilingOverlapRight(int workflowId) = 0;
  virtual void SetWorkflowTilingOverlapBottom(const double& value, int workflowId) = 0;
  virtual double GetWorkflowTilingOverlapBottom(int workflowId) = 0;
  virtual void SetWorkflowTilingOverlapLinked(const int& value, int workflowId) = 0;
  virtual int GetWorkflowTilingOverlapLinked(int workflowId) = 0;
  virtual void SetWorkflowTilingGlueTop(const double& value, int workflowId) = 0;
  virtual double GetWorkflowTilingGlueTop(int workflowId) = 0;
  virtual void SetWorkflowTilingGlueLeft(const double& value, int workflowId) = 0;
  virtual double GetWorkflowTilingGlueLeft(int workflowId) = 0;
  virtual void SetWorkflowTilingGlueBottom(const double& value, int workflowId) = 0;
  virtual double GetWorkflowTilingGlueBottom(int workflowId) = 0;
  virtual void SetWorkflowTilingGlueRight(const double& value, int workflowId) = 0;
  virtual double GetWorkflowTilingGlueRight(int workflowId) = 0;
  virtual void SetWorkflowTilingGlueLinked(const int& value, int workflowId) = 0;
  virtual int GetWorkflowTilingGlueLinked(int workflowId) = 0;
  virtual void SetWorkflowTilingGluePrintMode(const int& value, int workflowId) = 0;
  virtual int GetWorkflowTilingGluePrintMode(int workflowId) = 0;
  virtual void SetWorkflowTilingMarkType(const int& value, int workflowId) = 0;
  virtual int GetWorkflowTilingMarkType(int workflowId) = 0;
  virtual void SetWorkflowTilingMarkColor(const unsigned char& red, const unsigned char& green,
                                          const unsigned char& blue, int workflowId) = 0;
  virtual void GetWorkflowTilingMarkColor(std::vector<int>& rgb, int workflowId) = 0;
  virtual void SetWorkflowTilingMarkWidth(const double& value, int workflowId) = 0;
  virtual double GetWorkflowTilingMarkWidth(int workflowId) = 0;
  virtual void SetWorkflowTilingMarkWidthUnit(const int& value, int workflowId) = 0;
  virtual int GetWorkflowTilingMarkWidthUnit(int workflowId) = 0;
  virtual void SetWorkflowTilingMarkLength(const double& value, int workflowId) = 0;
  virtual double GetWorkflowTilingMarkLength(int workflowId) = 0;
  virtual void SetWorkflowTilingMarkOffset(const int& mm, int workflowId) = 0;
  virtual double GetWorkflowTilingMarkOffset(int workflowId) = 0;
  virtual wxArrayString GetWorkflowTilingUnitNames(int workflowId) = 0;
  virtual int GetWorkflowTilingRotate180(int workflowId) = 0;

  // ---- colour management of jobs and workflows (first block)
  // Each reads the job's or workflow's pending value first, then the server's; the setters
  // stay pending until the changes are accepted.
  virtual bool GetJobUseGrayVariation(int jobId) = 0;
  virtual void SetJobUseGrayVariation(const bool& value, int jobId) = 0;
  virtual int GetJobGrayVariation(int jobId) = 0;
  virtual void SetJobGrayVariation(const int& value, int jobId) = 0;
  // The server's Lab corrections without its grayscale tints; appended, names and paths in step.
  virtual void GetJobLabCorrections(wxArrayString& names, wxArrayString& paths, int jobId) = 0;
  // The whole stored value.
  virtual wxString GetJobLabCorrectionProfile(int jobId) = 0;
  virtual wxArrayString GetJobSpotColorLinearisations(int jobId) = 0;
  // The file name of the stored value.
  virtual wxString GetJobSpotColorLabCorrection(int jobId) = 0;
  virtual int GetJobSolidBlackLimit(int jobId) = 0;
  virtual void SetJobSolidBlackLimit(const int& value, int jobId) = 0;
  // Appended, names and paths in step.
  virtual void GetJobPlateCompensationProfiles(wxArrayString& names, wxArrayString& paths, int jobId) = 0;
  virtual wxString GetJobPlateCompensation(int jobId) = 0;
  virtual wxString GetJobSpotColorLabCorrectionProfile(int jobId) = 0;
  virtual int GetJobSolidBlack(int jobId) = 0;
  virtual void SetJobSolidBlack(const int& value, int jobId) = 0;
  virtual int GetJobLightingCondition(int jobId) = 0;
  // Appends the values; true when there was any.
  virtual bool GetJobWhitePointValues(std::vector<double>& values, int jobId) = 0;
  // Every entry becomes a pending change of the job (text values are UTF-8).
  virtual void SetJobColorValues(SETMULTIPAR_LIST& list, bool notify, int jobId) = 0;
  virtual bool GetWorkflowUseGrayVariation(int workflowId) = 0;
  virtual void SetWorkflowUseGrayVariation(const bool& value, int workflowId) = 0;
  virtual int GetWorkflowGrayVariation(int workflowId) = 0;
  virtual void SetWorkflowGrayVariation(const int& value, int workflowId) = 0;
  virtual wxString GetWorkflowLabCorrectionProfile(int workflowId) = 0;
  virtual wxString GetWorkflowSpotColorLabCorrection(int workflowId) = 0;
  virtual int GetWorkflowSolidBlackLimit(int workflowId) = 0;
  virtual void SetWorkflowSolidBlackLimit(const int& value, int workflowId) = 0;
  virtual wxString GetWorkflowPlateCompensation(int workflowId) = 0;
  virtual wxString GetWorkflowSpotColorLabCorrectionProfile(int workflowId) = 0;
  virtual int GetWorkflowSolidBlack(int workflowId) = 0;
  virtual void SetWorkflowSolidBlack(const int& value, int workflowId) = 0;
  virtual int GetWorkflowLightingCondition(int workflowId) = 0;
  virtual bool GetWorkflowWhitePointValues(std::vector<double>& values, int workflowId) = 0;
  virtual void SetWorkflowColorValues(SETMULTIPAR_LIST& list, bool notify, int workflowId) = 0;

  // ---- grommet marks (first block)
  // Where the server placed a job's grommet line; -1 until it has.
  virtual double GetJobGrommetSheetGapTop(int jobId) = 0;
  virtual double GetJobGrommetPageGapTop(int jobId) = 0;
  virtual double GetJobGrommetSheetGapBottom(int jobId) = 0;
  virtual double GetJobGrommetPageGapBottom(int jobId) = 0;
  virtual double GetJobGrommetSheetGapRight(int jobId) = 0;
  virtual double GetJobGrommetPageGapRight(int jobId) = 0;
  virtual double GetJobGrommetSheetGapLeft(int jobId) = 0;
  virtual double GetJobGrommetPageGapLeft(int jobId) = 0;

  // ---- colour management (second block)
  // The server's reference profiles of a colour space; appended, names and paths in step.
  virtual void GetJobRGBReferenceProfiles(wxArrayString& names, wxArrayString& paths, int jobId) = 0;
  virtual void GetJobCMYKReferenceProfiles(wxArrayString& names, wxArrayString& paths, int jobId) = 0;
  virtual void GetJobGrayReferenceProfiles(wxArrayString& names, wxArrayString& paths, int jobId) = 0;
  // CLR5, CLR6, CLR7 and CLR8 in this order.
  virtual void GetJobMultiColorReferenceProfiles(wxArrayString& names, wxArrayString& paths, int jobId) = 0;
  virtual void PopulateJobRenderingIntents(wxArrayString& texts, int jobId) = 0;
  // Colour spaces 0, 1, 2, 4 and 11 (CMYK, RGB, gray, CLR6, Lab). The file name; the whole
  // value goes to path.
  virtual wxString GetJobReferenceProfile(int space, wxString& path, int jobId) = 0;
  // Intents as the pages show them, translated.
  virtual wxString GetJobRenderingIntent(int space, int jobId) = 0;
  virtual wxString GetJobDestinationProfile(wxString& path, int jobId) = 0;
  virtual wxString GetJobDestinationRenderingIntent(int jobId) = 0;
  virtual void SetJobRenderingIntent(int space, const wxString& text, int jobId) = 0;
  // The shown "none" stores an empty value, the shown "Use media profile" its key.
  virtual void SetJobDestinationProfile(const wxString& text, int jobId) = 0;
  virtual void SetJobDestinationRenderingIntent(const wxString& text, int jobId) = 0;
  virtual int GetJobUseFullGamut(int jobId) = 0;
  virtual bool IsJobUseEmbeddedProfileDestination(int jobId) = 0;
  virtual void SetJobUseEmbeddedProfileDestination(int jobId, int value) = 0;
  virtual void GetWorkflowRGBReferenceProfiles(wxArrayString& names, wxArrayString& paths, int workflowId) = 0;
  virtual void GetWorkflowCMYKReferenceProfiles(wxArrayString& names, wxArrayString& paths, int workflowId) = 0;
  virtual void GetWorkflowGrayReferenceProfiles(wxArrayString& names, wxArrayString& paths, int workflowId) = 0;
  virtual void GetWorkflowMultiColorReferenceProfiles(wxArrayString& names, wxArrayString& paths, int workflowId) = 0;
  virtual void PopulateWorkflowRenderingIntents(wxArrayString& texts, int workflowId) = 0;
  virtual wxString GetWorkflowReferenceProfile(int space, wxString& path, int workflowId) = 0;
  virtual wxString GetWorkflowRenderingIntent(int space, int workflowId) = 0;
  virtual wxString GetWorkflowDestinationProfile(wxString& path, int workflowId) = 0;
  virtual wxString GetWorkflowDestinationRenderingIntent(int workflowId) = 0;
  virtual void SetWorkflowRenderingIntent(int space, const wxString& text, int workflowId) = 0;
  virtual void SetWorkflowDestinationProfile(const wxString& text, int workflowId) = 0;
  virtual void SetWorkflowDestinationRenderingIntent(const wxString& text, int workflowId) = 0;
  virtual int GetWorkflowUseFullGamut(int workflowId) = 0;
  virtual bool IsWorkflowUseEmbeddedProfileDestination(int workflowId) = 0;
  virtual void SetWorkflowUseEmbeddedProfileDestination(int workflowId, int value) = 0;

  // ---- grommet marks (second block)
  // Pending value first, then the server's; the setters stay pending until accepted. Absent
  // values read 0, except the counts per side (2).
  virtual int IsJobGrommetApplyToSheet(int jobId) = 0;
  virtual void SetJobGrommetCornerDistanceLeftTop(const double& value, int jobId) = 0;
  virtual double GetJobGrommetCornerDistanceLeftTop(int jobId) = 0;
  virtual void SetJobGrommetCornerDistanceRightTop(const double& value, int jobId) = 0;
  virtual double GetJobGrommetCornerDistanceRightTop(int jobId) = 0;
  virtual void SetJobGrommetCornerDistanceLeftBottom(const double& value, int jobId) = 0;
  virtual double GetJobGrommetCornerDistanceLeftBottom(int jobId) = 0;
  virtual void SetJobGrommetCornerDistanceRightBottom(const double& value, int jobId) = 0;
  virtual double GetJobGrommetCornerDistanceRightBottom(int jobId) = 0;
  virtual void SetJobGrommetCornerDistanceTopLeft(const double& value, int jobId) = 0;
  virtual double GetJobGrommetCornerDistanceTopLeft(int jobId) = 0;
  virtual void SetJobGrommetCornerDistanceTopRight(const double& value, int jobId) = 0;
  virtual double GetJobGrommetCornerDistanceTopRight(int jobId) = 0;
  virtual void SetJobGrommetCornerDistanceBottomLeft(const double& value, int jobId) = 0;
  virtual double GetJobGrommetCornerDistanceBottomLeft(int jobId) = 0;
  virtual void SetJobGrommetCornerDistanceBottomRight(const double& value, int jobId) = 0;
  virtual double GetJobGrommetCornerDistanceBottomRight(int jobId) = 0;
  virtual void SetJobGrommetDistributionType(const int& value, int jobId) = 0;
  virtual int GetJobGrommetDistributionType(int jobId) = 0;
  virtual void SetJobGrommetCountTop(const int& value, int jobId) = 0;
  virtual int GetJobGrommetCountTop(int jobId) = 0;
  virtual void SetJobGrommetCountBottom(const int& value, int jobId) = 0;
  virtual int GetJobGrommetCountBottom(int jobId) = 0;
  virtual void SetJobGrommetCountLeft(const int& value, int jobId) = 0;
  virtual int GetJobGrommetCountLeft(int jobId) = 0;
  virtual void SetJobGrommetCountRight(const int& value, int jobId) = 0;
  virtual int GetJobGrommetCountRight(int jobId) = 0;
  virtual void SetJobGrommetFixedDistanceTop(const double& value, int jobId) = 0;
  virtual double GetJobGrommetFixedDistanceTop(int jobId) = 0;
  virtual void SetJobGrommetFixedDistanceBottom(const double& value, int jobId) = 0;
  virtual double GetJobGrommetFixedDistanceBottom(int jobId) = 0;
  virtual void SetJobGrommetFixedDistanceLeft(const double& value, int jobId) = 0;
  virtual double GetJobGrommetFixedDistanceLeft(int jobId) = 0;
  virtual void SetJobGrommetFixedDistanceRight(const double& value, int jobId) = 0;
  virtual double GetJobGrommetFixedDistanceRight(int jobId) = 0;
  virtual int IsWorkflowGrommetApplyToSheet(int workflowId) = 0;
  virtual void SetWorkflowGrommetCornerDistanceLeftTop(const double& value, int workflowId) = 0;
  virtual double GetWorkflowGrommetCornerDistanceLeftTop(int workflowId) = 0;
  virtual void SetWorkflowGrommetCornerDistanceRightTop(const double& value, int workflowId) = 0;
  virtual double GetWorkflowGrommetCornerDistanceRightTop(int workflowId) = 0;
  virtual void SetWorkflowGrommetCornerDistanceLeftBottom(const double& value, int workflowId) = 0;
  virtual double GetWorkflowGrommetCornerDistanceLeftBottom(int workflowId) = 0;
  virtual void SetWorkflowGrommetCornerDistanceRightBottom(const double& value, int workflowId) = 0;
  virtual double GetWorkflowGrommetCornerDistanceRightBottom(int workflowId) = 0;
  virtual void SetWorkflowGrommetCornerDistanceTopLeft(const double& value, int workflowId) = 0;
  virtual double GetWorkflowGrommetCornerDistanceTopLeft(int workflowId) = 0;
  virtual void SetWorkflowGrommetCornerDistanceTopRight(const double& value, int workflowId) = 0;
  virtual double GetWorkflowGrommetCornerDistanceTopRight(int workflowId) = 0;
  virtual void SetWorkflowGrommetCornerDistanceBottomLeft(const double& value, int workflowId) = 0;
  virtual double GetWorkflowGrommetCornerDistanceBottomLeft(int workflowId) = 0;
  virtual void SetWorkflowGrommetCornerDistanceBottomRight(const double& value, int workflowId) = 0;
  virtual double GetWorkflowGrommetCornerDistanceBottomRight(int workflowId) = 0;
  virtual void SetWorkflowGrommetDistributionType(const int& value, int workflowId) = 0;
  virtual int GetWorkflowGrommetDistributionType(int workflowId) = 0;
  virtual void SetWorkflowGrommetCountTop(const int& value, int workflowId) = 0;
  virtual int GetWorkflowGrommetCountTop(int workflowId) = 0;
  virtual void SetWorkflowGrommetCountBottom(const int& value, int workflowId) = 0;
  virtual int GetWorkflowGrommetCountBottom(int workflowId) = 0;
  virtual void SetWorkflowGrommetCountLeft(const int& value, int workflowId) = 0;
  virtual int GetWorkflowGrommetCountLeft(int workflowId) = 0;
  virtual void SetWorkflowGrommetCountRight(const int& value, int workflowId) = 0;
  virtual int GetWorkflowGrommetCountRight(int workflowId) = 0;
  virtual void SetWorkflowGrommetFixedDistanceTop(const double& value, int workflowId) = 0;
  virtual double GetWorkflowGrommetFixedDistanceTop(int workflowId) = 0;
  virtual void SetWorkflowGrommetFixedDistanceBottom(const double& value, int workflowId) = 0;
  virtual double GetWorkflowGrommetFixedDistanceBottom(int workflowId) = 0;
  virtual void SetWorkflowGrommetFixedDistanceLeft(const double& value, int workflowId) = 0;
  virtual double GetWorkflowGrommetFixedDistanceLeft(int workflowId) = 0;
  virtual void SetWorkflowGrommetFixedDistanceRight(const double& value, int workflowId) = 0;
  virtual double GetWorkflowGrommetFixedDistanceRight(int workflowId) = 0;

  // ---- remote output and pending changes
  // Job and workflow twins. Compression texts are translated; a text naming no kind stores -1,
  // and any code but a JPEG or ZIP one reads as the "none" text.
  virtual wxArrayString GetJobRemoteCompressionTypeNames(wxArrayString& list, int jobId) = 0;
  virtual void SetJobRemoteCompression(wxString text, int jobId) = 0;
  virtual void SetJobRemoteSendLabCorrectionProfile(const bool& value, int jobId) = 0;
  virtual int GetJobRemoteSendLabCorrectionProfile(int jobId) = 0;
  virtual void SetJobRemoteCreateBeforeProcessing(const bool& value, int jobId) = 0;
  virtual int GetJobRemoteCreateBeforeProcessing(int jobId) = 0;
  virtual void SetJobRemoteCompressionType(const wxString& text, int jobId) = 0;
  virtual wxString GetJobRemoteCompressionType(int jobId) = 0;
  // The server's remote-output folder, lower case with "/" for every "\".
  virtual wxString GetRemoteOutputFolder() = 0;
  virtual void SetJobRemoteOutFolder(int jobId, const wxString& folder) = 0;
  virtual wxString GetJobRemoteOutFolder(int jobId) = 0;
  virtual void SetJobRemoteActive(int jobId, int value) = 0;
  virtual bool GetJobRemoteActive(int jobId) = 0;
  virtual void SetJobRemoteAutoUpload(int jobId, int value) = 0;
  virtual bool GetJobRemoteAutoUpload(int jobId) = 0;
  virtual void ResetJobRippedFlag(int jobId) = 0;
  virtual bool IsJobRPFAllowed(int jobId) = 0;
  virtual bool JobOutputMedia_CanCreateRPFilesManually(int jobId) = 0;
  // Asks the server to make the remote files now; true when it answered 0.
  virtual bool JobOutputMedia_OnCreateRPFilesManually(int jobId, int parameter) = 0;
  // Sends the pending changes of every ticket, not only the one named, and drops the status
  // values; true when something was pending and reached the server.
  virtual bool AcceptTicketChanges(int ticketId, int ticketType) = 0;
  virtual bool CheckIfChanged(const int& ticketType, const int& ticketId) = 0;
  // Drops the ticket's pending changes and tells the discard listeners; nothing when none.
  virtual void DiscardChanges(const int& ticketType, const int& ticketId) = 0;
  virtual wxArrayString GetWorkflowRemoteCompressionTypeNames(wxArrayString& list, int workflowId) = 0;
  virtual void SetWorkflowRemoteCompression(wxString text, int workflowId) = 0;
  virtual void SetWorkflowRemoteSendLabCorrectionProfile(const bool& value, int workflowId) = 0;
  virtual int GetWorkflowRemoteSendLabCorrectionProfile(int workflowId) = 0;
  virtual void SetWorkflowRemoteCreateBeforeProcessing(const bool& value, int workflowId) = 0;
  virtual int GetWorkflowRemoteCreateBeforeProcessing(int workflowId) = 0;
  virtual void SetWorkflowRemoteCompressionType(const wxString& text, int workflowId) = 0;
  virtual wxString GetWorkflowRemoteCompressionType(int workflowId) = 0;
  virtual wxString GetRemoteOutputFolder2() = 0;
  virtual void SetWorkflowRemoteOutFolder(int workflowId, const wxString& folder) = 0;
  virtual wxString GetWorkflowRemoteOutFolder(int workflowId) = 0;
  virtual void SetWorkflowRemoteActive(int workflowId, int value) = 0;
  virtual bool GetWorkflowRemoteActive(int workflowId) = 0;
  virtual void SetWorkflowRemoteAutoUpload(int workflowId, int value) = 0;
  virtual bool GetWorkflowRemoteAutoUpload(int workflowId) = 0;
  virtual void ResetPresetRippedFlag(int workflowId) = 0;
  virtual bool PresetOutputMedia_CanCreateRPFilesManually(int workflowId) = 0;

  // ---- advanced processing and file output
  // The ticket type arguments are ignored: the operation fixes it.
  virtual int GetJobMissingDots(int jobId, int ticketType) = 0;
  virtual void SetJobMissingDots(int jobId, int ticketType, int value) = 0;
  virtual int GetJobFirstPrintableDot(int jobId, int ticketType) = 0;
  virtual void SetJobFirstPrintableDot(int jobId, int ticketType, int value) = 0;
  virtual int GetJobNoise(int jobId, int ticketType) = 0;
  virtual void SetJobNoise(int jobId, int ticketType, int value) = 0;
  // Merged, coloured or grey separations, translated.
  virtual wxString GetJobPrintSeparations(int jobId, int ticketType) = 0;
  // Appended.
  virtual void GetJobPrintSeparationNames(int jobId, int ticketType, wxArrayString& names) = 0;
  // A text naming none of the three writes nothing.
  virtual void SetJobPrintSeparations(int jobId, int ticketType, const wxString& text) = 0;
  virtual wxArrayString GetJobFileNamingPatterns(wxArrayString& list, int jobId) = 0;
  // The server's export folder, lower case with "/" for every "\".
  virtual wxString GetExportFolder() = 0;
  virtual wxString GetJobOutputFilePath(int jobId) = 0;
  virtual void SetJobOutputFilePath(int jobId, int ticketType, const wxString& path) = 0;
  // The reference profiles the printer of the job's device offers; appended in step.
  virtual void GetJobDeviceReferenceProfiles(int& jobId, wxArrayString& names, std::vector<int>& spaces,
                                             wxArrayString& paths) = 0;
  // Without a stored pattern, the default of the maker of the job's printer.
  virtual wxString GetJobFileOutputNaming(int jobId) = 0;
  virtual void SetJobFileOutputNaming(int jobId, int ticketType, const wxString& pattern) = 0;
  virtual bool GetJobDynamicSmoothing(int jobId, int ticketType) = 0;
  virtual void SetJobDynamicSmoothing(int jobId, int ticketType, bool value) = 0;
  // Fixed answer: false.
  virtual bool ReservedJobOption() = 0;
  virtual int GetWorkflowMissingDots(int workflowId, int ticketType) = 0;
  virtual void SetWorkflowMissingDots(int workflowId, int ticketType, int value) = 0;
  virtual int GetWorkflowFirstPrintableDot(int workflowId, int ticketType) = 0;
  virtual void SetWorkflowFirstPrintableDot(int workflowId, int ticketType, int value) = 0;
  virtual int GetWorkflowNoise(int workflowId, int ticketType) = 0;
  virtual void SetWorkflowNoise(int workflowId, int ticketType, int value) = 0;
  virtual wxString GetWorkflowPrintSeparations(int workflowId, int ticketType) = 0;
  virtual void GetWorkflowPrintSeparationNames(int workflowId, int ticketType, wxArrayString& names) = 0;
  virtual void SetWorkflowPrintSeparations(int workflowId, int ticketType, const wxString& text) = 0;
  virtual wxArrayString GetWorkflowFileNamingPatterns(wxArrayString& list, int workflowId) = 0;
  virtual wxString GetExportFolder2() = 0;
  virtual void SetWorkflowOutputFilePath(int workflowId, int ticketType, const wxString& path) = 0;
  virtual void SetWorkflowFileOutputNaming(int workflowId, int ticketType, const wxString& pattern) = 0;
  virtual bool GetWorkflowDynamicSmoothing(int workflowId, int ticketType) = 0;
  virtual void SetWorkflowDynamicSmoothing(int workflowId, int ticketType, bool value) = 0;
  // Fixed answer: false.
  virtual bool ReservedWorkflowOption() = 0;
  // ---- contour cutting (first block)
  // Jobs and workflows: reads see the pending changes first; writes stay pending until the
  // changes are accepted. Index is the contour-cut entry; -2 appends. The cutter of a child job
  // whose parent does not repeat itself is its parent's.
  virtual wxString GetJobMediaName(int jobId) = 0;
  virtual double GetJobMediaWidth(int jobId) = 0;
  virtual double GetJobMediaHeight(int jobId) = 0;
  virtual double GetJobMediaThickness(int jobId) = 0;
  virtual int GetJobContourCutActive(int jobId) = 0;
  virtual void SetJobContourCutActive(const int& value, int jobId) = 0;
  virtual int GetJobCutterModelId(int jobId) = 0;
  virtual wxString GetJobCutterModel(int jobId) = 0;
  // Of the cutter type ticket.
  virtual void GetCutterCutMethods(wxArrayString& names, std::vector<int>& counts, int cutterTypeId) = 0;
  // The list reads empty the output and read up to the first missing value.
  virtual void GetJobInputContourCutMethods(std::vector<wxString>& methods, int jobId) = 0;
  virtual void GetJobInputZccCutModes(std::vector<wxString>& modes, int jobId) = 0;
  virtual void GetJobInputSpotColorDefined(std::vector<int>& flags, int jobId) = 0;
  virtual void GetJobInputSpotColors(wxArrayString& names, int jobId) = 0;
  virtual void GetJobInputSpotColorsAsRGB(std::vector<int>& colours, int jobId) = 0;
  virtual int GetJobInputFileType(int jobId) = 0;
  virtual void SetJobContourCutLevel1BoxToCut(const int& value, int jobId) = 0;
  virtual int GetJobContourCutLevel1BoxToCut(int jobId) = 0;
  // "Register" and "Standard" unless the entry of that name says otherwise; without the name
  // the cut mode is the key's single value. True when the name was found.
  virtual bool GetJobContourCutSettings(const wxString& name, wxString& method, wxString& cutMode, int jobId) = 0;
  // Pending changes of the name list first, else the server's.
  virtual void GetCutterManufacturers(std::map<wxString, int>& manufacturers, int cutterTypeId) = 0;
  virtual wxString GetJobCutterManufacturer(int jobId) = 0;
  virtual void GetCutterModelNames(std::vector<wxString>& names, int cutterTypeId) = 0;
  virtual void GetJobContourCutSeparationNames(wxArrayString& names, int jobId) = 0;
  // Replaces the whole list.
  virtual void SetJobContourCutSeparationNames(const wxArrayString& names, int jobId) = 0;
  // Exact, case-sensitive; -1 when absent.
  virtual int GetJobContourCutNameId(const wxString& name, int jobId) = 0;
  virtual void SetJobContourCutName(const wxString& name, int index, int jobId) = 0;
  virtual void SetJobContourCutMethod(const wxString& method, int index, int jobId) = 0;
  virtual void SetJobZccCutMode(const wxString& mode, int index, int jobId) = 0;
  virtual void SetJobContourCutValueChange(int value, int jobId) = 0;
  virtual void SetJobZccHasAdvancedSetting(const int& value, int index, int jobId) = 0;
  // Only 0, 15, 22.5, 30 and 45 are kept; any other angle is written as 0.
  virtual void SetJobZccGroovingAngle(const double& value, int index, int jobId) = 0;
  virtual void SetJobZccBitDiameter(const double& value, int index, int jobId) = 0;
  virtual void SetJobZccLineLength(const double& value, int index, int jobId) = 0;
  virtual void SetJobZccZDepth(const double& value, int index, int jobId) = 0;
  // The entry of all eight entry keys; -1 removes the keys whole.
  virtual void RemoveJobContourCutSettings(int index, int jobId) = 0;
  // The server-wide lists. The three writers send the system ticket at once; a write the
  // server refused leaves nothing pending, and the writer answers false.
  virtual void GetContourCutMethodList(wxArrayString& methods) = 0;
  virtual void GetContourCutMethodTypeList(std::vector<int>& types) = 0;
  virtual void GetContourCutNameList(wxArrayString& names) = 0;
  // One 0 per name when the server keeps no types.
  virtual void GetContourCutTypes(std::vector<int>& types) = 0;
  virtual bool UpdateContourCutNameList(const wxArrayString& names) = 0;
  virtual bool SetContourCutTypes(const std::vector<int>& types) = 0;
  virtual int GetSpotColorTableId() = 0;
  virtual wxString GetSpotColorTableFolder() = 0;
  // Renames oldName (ignoring case; appends when it is missing) with type 1. False, with nothing
  // changed, for an empty name, one the list holds in any letter case, or one the server
  // refused. The list is rewritten
  // from what was read: a change another client made in between is lost.
  virtual bool UpdateContourCutName(const wxString& newName, const wxString& oldName) = 0;
  // Every entry becomes a pending change of the system ticket (text values are UTF-8).
  virtual void SetSystemValues(SETMULTIPAR_LIST& list, bool notify, int systemId) = 0;
  // Appends the file names.
  virtual void GetVisualLinearisations(wxArrayString& names) = 0;
  virtual wxString GetBackupFolderSetting() = 0;
  virtual int GetWorkflowCutterModelId(int workflowId) = 0;
  virtual wxString GetWorkflowCutterModel(int workflowId) = 0;
  // The medium of the workflow's output device.
  virtual wxString GetWorkflowMediaName(int workflowId) = 0;
  virtual double GetWorkflowMediaWidth(int workflowId) = 0;
  virtual double GetWorkflowMediaHeight(int workflowId) = 0;
  virtual double GetWorkflowMediaThickness(int workflowId) = 0;
  virtual int GetWorkflowContourCutActive(int workflowId) = 0;
  virtual void SetWorkflowContourCutActive(const int& value, int workflowId) = 0;

  // ---- cut materials
  // A job or workflow keeps its own copy of the chosen material's texts; a label is
  // "name description,type". Without a material ticket id the lists are empty and nothing is
  // written.
  // Copies the material as pending changes; an index past the lists writes four empty texts.
  virtual void SetCutMaterialForWorkflow(int workflowId, const int& materialIndex) = 0;
  virtual wxString GetCutMaterialForPreset(int workflowId) = 0;
  virtual wxString GetWorkflowCutMaterialName(int workflowId) = 0;
  virtual wxString GetWorkflowCutMaterialDescription(int workflowId) = 0;
  virtual wxString GetWorkflowCutMaterialType(int workflowId) = 0;
  virtual wxString GetWorkflowCutMaterialGUID(int workflowId) = 0;
  // Emptied first; none when the material ticket's lists differ in length.
  virtual void GetCutMaterialNamesForWorkflow(wxArrayString& labels, const int& workflowId) = 0;
  virtual wxString GetCutMaterialManufacturerNameFromWorkflow(const int& workflowId) = 0;
  virtual void SetCutMaterialForJob(int jobId, const int& materialIndex) = 0;
  virtual wxString GetCutMaterialForJob(int jobId) = 0;
  virtual wxString GetJobCutMaterialName(int jobId) = 0;
  virtual wxString GetJobCutMaterialDescription(int jobId) = 0;
  virtual wxString GetJobCutMaterialType(int jobId) = 0;
  virtual wxString GetJobCutMaterialGUID(int jobId) = 0;
  virtual void GetCutMaterialNames(wxArrayString& labels, const int& jobId) = 0;
  virtual wxString GetCutMaterialManufacturerNameFromJob(const int& jobId) = 0;

  // ---- contour cutting (second block)
  virtual int GetWorkflowContourCutLevel1BoxToCut(int workflowId) = 0;
  // The entry lists replace the output only when the key can be read.
  virtual void GetWorkflowContourCutName(std::vector<wxString>& names, int workflowId) = 0;
  virtual void GetWorkflowContourCutMethod(std::vector<wxString>& methods, int workflowId) = 0;
  virtual void GetWorkflowZccCutMode(std::vector<wxString>& modes, int workflowId) = 0;
  // Emptied first.
  virtual void GetWorkflowZccHasAdvancedSetting(std::vector<int>& flags, int workflowId) = 0;
  virtual int GetWorkflowContourCutNameId(const wxString& name, int workflowId) = 0;
  virtual wxString GetWorkflowCutterManufacturer(int workflowId) = 0;
  virtual void GetJobContourCutName(std::vector<wxString>& names, int jobId) = 0;
  virtual void GetJobContourCutMethod(std::vector<wxString>& methods, int jobId) = 0;
  virtual int GetJobContourCutValueChanged(int jobId) = 0;
  virtual void GetJobZccHasAdvancedSetting(std::vector<int>& flags, int jobId) = 0;
  // Emptied, then up to the first missing value.
  virtual void GetJobZccGroovingAngle(std::vector<double>& values, int jobId) = 0;
  virtual void GetJobZccBitDiameter(std::vector<double>& values, int jobId) = 0;
  virtual void GetJobZccLineLength(std::vector<double>& values, int jobId) = 0;
  virtual void GetJobZccZDepth(std::vector<double>& values, int jobId) = 0;
  // "Workflow/ConnectedPrinter/ID" of the job; -1 when it names none.
  virtual int GetJobDeviceId(int& jobId) = 0;
  virtual void SetWorkflowContourCutName(const wxString& name, int index, int workflowId) = 0;
  virtual void SetWorkflowContourCutMethod(const wxString& method, int index, int workflowId) = 0;
  virtual void SetWorkflowZccCutMode(const wxString& mode, int index, int workflowId) = 0;
  virtual void SetWorkflowContourCutValueChange(int value, int workflowId) = 0;
  virtual void SetWorkflowZccHasAdvancedSetting(const int& value, int index, int workflowId) = 0;
  virtual void SetWorkflowZccGroovingAngle(const double& value, int index, int workflowId) = 0;
  virtual void SetWorkflowZccBitDiameter(const double& value, int index, int workflowId) = 0;
  virtual void SetWorkflowZccLineLength(const double& value, int index, int workflowId) = 0;
  virtual void SetWorkflowZccZDepth(const double& value, int index, int workflowId) = 0;
  virtual void SetWorkflowContourCutLevel1BoxToCut(const int& value, int workflowId) = 0;
  virtual void RemoveWorkflowContourCutSettings(int index, int workflowId) = 0;
  // Sends that workflow's pending changes only; 0 when nothing was pending.
  virtual int AcceptWorkflowCutMarkChanges(const int& workflowId) = 0;
  // The name's entry renamed at once on the server, nothing else of the workflow sent along
  // (CutMarkAdapter::RenameContourCutName). False when the server refused it.
  virtual bool RenameWorkflowContourCutName(const wxString& oldName, const wxString& newName, int workflowId) = 0;

  // ---- preview settings
  virtual int GetPreviewMode() = 0;
  virtual double GetPreviewResolution() = 0;
  // 1 low, 2 medium, 3 high.
  virtual int GetPreviewQuality() = 0;
  // Appends the three qualities' names and values; nothing is cleared.
  virtual void GetPreviewQualityChoices(std::vector<wxString>& texts, std::vector<int>& values) = 0;
  virtual void SetPreviewMode(int mode) = 0;
  virtual void SetPreviewResolution(double resolution) = 0;
  virtual void SetPreviewQuality(int quality) = 0;

  // ---- rotation, scale and device checks
  // On a job or workflow ticket (type, id). Mode texts are translated; a text naming no mode
  // writes 0.
  virtual void GetRotationModeNames(wxArrayString& names, int ticketType, int ticketId) = 0;
  virtual wxString GetRotationMode(int ticketType, int ticketId) = 0;
  virtual void SetRotationMode(const wxString& text, int ticketType, int ticketId) = 0;
  // Without the fit modes on the printer classes that cannot fit, unless the server lifts that.
  virtual void GetScaleModeNames(wxArrayString& names, int ticketType, int ticketId) = 0;
  virtual void SetScaleMode(const wxString& text, int ticketType, int ticketId) = 0;
  virtual wxString GetScaleModeText(int ticketType, int ticketId) = 0;
  virtual int GetScaleMode(int ticketType, int ticketId) = 0;
  virtual void SetScaleWidth(int ticketType, int ticketId, double width) = 0;
  virtual double GetScaleWidth(int ticketType, int ticketId) = 0;
  virtual void SetScaleHeight(int ticketType, int ticketId, double height) = 0;
  virtual double GetScaleHeight(int ticketType, int ticketId) = 0;
  // The factors as seen on the output: a quarter turn writes X under Y and Y under X; 0 or less
  // writes 100. The getters read the stored keys as they are.
  virtual void SetScaleFactorX(int ticketType, int ticketId, double factor) = 0;
  virtual double GetScaleFactorX(int ticketType, int ticketId) = 0;
  virtual void SetScaleFactorY(int ticketType, int ticketId, double factor) = 0;
  virtual double GetScaleFactorY(int ticketType, int ticketId) = 0;
  virtual void SetScaleKeepingProportion(int ticketType, int ticketId, int value) = 0;
  virtual int GetScaleKeepingProportion(int ticketType, int ticketId) = 0;
  // The device of a workflow (2) or job (3) ticket; false or 0 for any other type.
  virtual bool IsPrinterTypeWithoutSeparationChoice(int ticketId, int ticketType) = 0;
  virtual int GetPortTypeOfTicket(int ticketId, int ticketType) = 0;
  // The printer behind the job's device (GetJobDeviceId) writes files.
  virtual bool IsJobDeviceOnFilePort(int& jobId) = 0;
  virtual int GetJobDevicePrinterType(int jobId) = 0;
  virtual int GetTilingActive(int ticketId, int ticketType) = 0;

  // ---- barcodes and ticket value lists
  // Of a job or workflow, the id before the type; the writes stay pending. The choices append.
  virtual int GetBarcodePrintState(int ticketId, int ticketType) = 0;
  virtual int GetBarcodePosition(int ticketId, int ticketType) = 0;
  virtual int GetBarcodeType(int ticketId, int ticketType) = 0;
  // Top, bottom, top and bottom (translated) when the ticket's cutter reads barcodes.
  virtual void GetBarcodePositionChoices(std::vector<int>& codes, std::vector<wxString>& texts, int ticketId,
                                         int ticketType) = 0;
  // Code 39 always; QR where the cutter reads it.
  virtual void GetBarcodeTypeChoices(std::vector<int>& codes, std::vector<wxString>& texts, int ticketId,
                                     int ticketType) = 0;
  virtual void SetBarcodePrintState(int state, int ticketId, int ticketType) = 0;
  virtual void SetBarcodePosition(int position, int ticketId, int ticketType) = 0;
  virtual void SetBarcodeType(int type, int ticketId, int ticketType) = 0;
  // Empty for a value outside the texts.
  virtual wxString GetBarcodePositionText(int ticketId, int ticketType) = 0;
  virtual wxString GetBarcodeTypeText(int ticketId, int ticketType) = 0;
  // The ticket's cutter reads barcodes.
  virtual bool GetBarcodeCutMarkManufacturerType(int ticketId, int ticketType) = 0;
  // Every entry becomes a pending change of the ticket (text values are UTF-8).
  virtual void SetTicketValues(SETMULTIPAR_LIST& list, bool notify, int ticketId, int ticketType) = 0;

  // ---- server folder paths, resource lists, file upload and status of long-running operations
  // Server folders and resource lists as the server holds them (macros resolved); pending
  // changes play no part, and a missing value reads empty.
  virtual wxString GetReferenceProfilesPath() = 0;
  virtual wxString GetSpotColorTablePath() = 0;
  virtual wxString GetLabLinearisationPath() = 0;
  virtual wxString GetSpotColorLinearisationPath() = 0;
  virtual wxString GetVisualLinearisationPath() = 0;
  virtual wxString GetSPTPath() = 0;
  virtual wxString GetPaperProfilesPath() = 0;
  // A file in one of those folders as the server's tickets name it, the folder's macro in its
  // place ("$(REFPROFILES)/sRGB.icc"): the form to store a chosen file in. Any other text as it is.
  virtual wxString GetServerMacroForm(const wxString& path) = 0;
  virtual wxArrayString GetLabReferenceProfiles() = 0;
  virtual wxArrayString GetCMYKReferenceProfileList() = 0;
  virtual wxArrayString GetRGBReferenceProfileList() = 0;
  virtual wxArrayString GetGrayReferenceProfileList() = 0;
  virtual wxArrayString GetSpotColorTables() = 0;
  virtual wxArrayString GetLabLinearisations() = 0;
  virtual wxArrayString GetVisualLinearisationList() = 0;
  virtual wxArrayString GetPlateLinearisations() = 0;
  virtual wxArrayString GetScreenings() = 0;
  // sortByKind 0: every file into targetFolder (which ends with a separator); otherwise each
  // file into the resource folder of its extension.
  virtual void SendFiles(const wxArrayString& files, const wxString& targetFolder, int sortByKind) = 0;
  virtual int GetFileUploadStatus() = 0;
  virtual int SetFileUploadStatus(int status) = 0;
  virtual wxString GetFileUploadStatusMessage() = 0;
  virtual int SetFileUploadStatusMessage(const wxString& message) = 0;
  // The item's flag is cleared once a worker has taken and finished the task.
  virtual void QueueSATask(IServerViewFlag* item) = 0;

  // ---- offsets, mirror, margins, nesting and alignment
  // On a job or workflow ticket (type, id); the setters stay pending.
  virtual void SetHorizontalOffset(const double& offset, int ticketType, int ticketId) = 0;
  virtual void SetVerticalOffset(const double& offset, int ticketType, int ticketId) = 0;
  // Without a stored offset, the left (top) media margin of the ticket's device; 0 without one.
  virtual double GetHorizontalOffset(int ticketType, int ticketId) = 0;
  virtual double GetVerticalOffset(int ticketType, int ticketId) = 0;
  virtual bool GetMirrorHorizontal(int ticketType, int ticketId) = 0;
  virtual bool GetMirrorVertical(int ticketType, int ticketId) = 0;
  virtual double GetTopMargin(int ticketType, int ticketId) = 0;
  virtual double GetBottomMargin(int ticketType, int ticketId) = 0;
  virtual double GetLeftMargin(int ticketType, int ticketId) = 0;
  virtual double GetRightMargin(int ticketType, int ticketId) = 0;
  virtual bool GetMarginLinkEnabled(int ticketType, int ticketId) = 0;
  virtual bool GetAutomaticNesting(int ticketType, int ticketId) = 0;
  // The parts (0-3) of the packed alignment codes; an unknown code reads (0, 0).
  virtual int GetNestingAlignmentHorizontal(int ticketType, int ticketId) = 0;
  virtual int GetNestingAlignmentVertical(int ticketType, int ticketId) = 0;
  virtual int GetAlignmentHorizontal(int ticketType, int ticketId) = 0;
  virtual int GetAlignmentVertical(int ticketType, int ticketId) = 0;
  // A job's own; a workflow's from its media preset.
  virtual int GetMediaSource(int ticketType, int ticketId) = 0;
  // Counts a long sheet as a roll.
  virtual bool IsRollPaperSelected(int mediaSource, int ticketType, int ticketId) = 0;
  // Each alignment setter keeps the stored other part.
  virtual void SetNestingAlignmentHorizontal(int part, int ticketType, int ticketId) = 0;
  virtual bool GetStepRepeatActive(int ticketType, int ticketId) = 0;
  virtual void SetAlignmentHorizontal(int part, int ticketType, int ticketId) = 0;
  virtual void SetNestingAlignmentVertical(int part, int ticketType, int ticketId) = 0;
  virtual void SetAlignmentVertical(int part, int ticketType, int ticketId) = 0;
  // 0 none, 1 horizontal, 2 vertical, 3 both.
  virtual void SetMirror(int mirror, int ticketType, int ticketId) = 0;
  virtual void SetLeftMargin(double margin, int ticketType, int ticketId) = 0;
  virtual void SetRightMargin(double margin, int ticketType, int ticketId) = 0;
  virtual void SetTopMargin(double margin, int ticketType, int ticketId) = 0;
  virtual void SetBottomMargin(double margin, int ticketType, int ticketId) = 0;
  virtual void SetMarginLinkEnabled(bool enabled, int ticketType, int ticketId) = 0;
  // 0 and 0 when the ticket names no device.
  virtual void GetPrinterMediaMargins(double& left, double& top, int ticketType, int ticketId) = 0;

  // ---- saving workflows and external-media readers
  // True only when the server took the record and answered a preset id.
  virtual bool SaveWorkflowOnServer(int& workflowId, int& resultPreset, wxString& name) = 0;
  // ids stays as it was when the server holds no external media.
  virtual void GetExternalMediaIDs(std::vector<int>& ids) = 0;
  // Product id, name, type or size text holding the text, ignoring case; all for an empty text.
  virtual void GetExternalMediaIDsByName(std::vector<int>& ids, const wxString& text) = 0;
  virtual wxString GetExternalMediaProductId(int externalMediaId) = 0;
  virtual wxString GetExternalMediaName(int externalMediaId) = 0;
  virtual wxString GetExternalMediaType(int externalMediaId) = 0;
  // "1000 X 50000", the width alone without a height, "--" without a width.
  virtual wxString GetExternalMediaSizeText(int externalMediaId) = 0;
  virtual double GetExternalMediaWidth(int externalMediaId) = 0;
  virtual double GetExternalMediaHeight(int externalMediaId) = 0;

  // ---- linearisation properties
  virtual void GetPaperProfileIds(int mediaGroupId, std::vector<int>& ids) = 0;
  virtual int GetMediaPresetModelGroupId(int mediaPresetId) = 0;
  // Absent numbers read 0; the texts as their getters below give them.
  virtual void GetLinearisationProperties(int linearisationId, int& inkType, double& resolutionX, double& resolutionY,
                                          int& dotSize, int& colorMode, int& printQuality, int& halftoneMode,
                                          wxString& mediaName, wxString& bplFileName,
                                          wxString& paperProfileName) = 0;
  // Texts show an empty value as "--", except the ink type and the BPL file name.
  virtual wxString GetLinearisationInkType(int linearisationId) = 0;
  virtual wxString GetLinearisationResolution(int linearisationId) = 0;
  virtual wxString GetLinearisationDotSize(int linearisationId) = 0;
  virtual wxString GetLinearisationColorMode(int linearisationId) = 0;
  virtual wxString GetLinearisationPrintQuality(int linearisationId) = 0;
  virtual wxString GetLinearisationHalftone(int linearisationId) = 0;
  virtual wxString GetLinearisationMediaName(int linearisationId) = 0;
  virtual wxString GetLinearisationBPLFileName(int linearisationId) = 0;
  virtual wxString GetLinearisationPaperProfile(int linearisationId) = 0;
  virtual wxString GetLinearisationBPLFolder(int linearisationId) = 0;
  // CIELAB; all 0 when the ticket holds fewer than three values.
  virtual void GetOutputMediaWhitePoint(int linearisationId, double& l, double& a, double& b) = 0;
  // The screen colour; untouched when the ticket holds fewer than three values.
  virtual void GetOutputMediaWhitePointBytes(int linearisationId, unsigned char& red, unsigned char& green,
                                             unsigned char& blue) = 0;
  virtual wxString GetLinearisationCreationTime(int linearisationId) = 0;
  virtual wxString GetLinearisationPrintDirection(int linearisationId) = 0;

  // ---- external-media mapping
  // Each mapping change marks the preset's device for a configuration refresh. A mapping the
  // server refused leaves the preset, its custom papers and the device as they were: false.
  virtual bool MapExternalMedia(int mediaPresetId, int externalMediaId) = 0;
  virtual bool IsExternalMediaMapped(int mediaPresetId) = 0;
  // Replaces the preset's linearisation pairs on the external medium.
  virtual void MapExternalMediaToPreset(int mediaPresetId, int externalMediaId,
                                        const std::vector<int>& linearisationIds) = 0;
  // By product id ignoring case; -1 when unmapped or unknown.
  virtual int GetExternalMediaIdOfPreset(int mediaPresetId) = 0;
  virtual bool IsExternalMediaMappedForDevice(int externalMediaId, int deviceId) = 0;
  // Appends one flag per medium: a media preset carries its product id.
  virtual void GetExternalMediaPresetMappings(const std::vector<int>& externalMediaIds, std::vector<bool>& mapped) = 0;
  virtual void GetExternalMediaPresetMappingsForDevice(const std::vector<int>& externalMediaIds, int deviceId,
                                                       std::vector<bool>& mapped) = 0;
  virtual void DeleteExternalMedia(std::vector<int>& ids) = 0;
  // Appends the ids of the linearisations mapped for the preset (-1 for a path no longer listed).
  virtual void GetMediaPresetMappedLinearisations(int mediaPresetId, std::vector<int>& linearisationIds) = 0;

  // ---- media sizes, custom papers and job relations
  // The largest medium of the device's printer, or of the preset's printer description.
  virtual void GetPrinterMediaSize(int deviceId, double& width, double& height) = 0;
  virtual bool IsPrinterMediaRoll(int deviceId) = 0;
  virtual bool IsPrinterMediaSheet(int deviceId) = 0;
  virtual void GetMediaPresetMediaSize(int mediaPresetId, double& width, double& height) = 0;
  virtual bool IsMediaPresetRoll(int mediaPresetId) = 0;
  virtual bool IsMediaPresetSheet(int mediaPresetId) = 0;
  // Appends the custom papers of the preset's media group fed from mediaSource (-1: the preset's
  // own source); nothing when the group's lists disagree in length.
  virtual void GetCustomPapers(int mediaPresetId, std::vector<int>& ids, std::vector<wxString>& names,
                               int mediaSource) = 0;
  // The server's answer; false when it cannot say. The last two lists are left untouched.
  virtual bool CanDeleteCustomPaper(int mediaPresetId, std::vector<int>& ids, std::vector<int>& usedByIds,
                                    std::vector<wxString>& usedByNames) = 0;
  // At once, one paper after the other; false when any of them could not be deleted.
  virtual bool DeleteCustomPapers(int mediaPresetId, const std::vector<int>& ids) = 0;
  virtual bool IsNestingChild(int jobId) = 0;
  // -1 for an id no job can have.
  virtual int GetJobParentId(int jobId) = 0;
  virtual void SetSpeedFactor(int value, int ticketType, int ticketId) = 0;
  virtual int GetSpeedFactor(int ticketType, int ticketId) = 0;
  virtual void EnableJobPrintAllPages(int value, int jobId) = 0;
  virtual void SetJobPrintPagesUsed2(int value, int jobId) = 0;

  // ---- last operations
  // False when the server does not say, or says 0.
  virtual bool GetUpdlInstalled() = 0;
  virtual int GetCreatePrinterStatus() = 0;
  virtual int SetCreatePrinterStatus(int status) = 0;
};
