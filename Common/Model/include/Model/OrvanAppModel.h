/*
 * Implements IModel as one wide facade in which jobs, workflows, devices, users and presets are
 * addressed by int ids rather than by objects. Short calls read or write values through the
 * adapter member and return at once with a result, an output reference or nothing. Long operations
 * are wrapped in a task, handed to the private Queue method and run on a worker thread, so their
 * outcome is read later through status and message getters. Tasks are given the model itself, so
 * its methods can be entered from worker threads as well as from the caller's thread. Signatures
 * must stay in step with IModel, because override turns a mismatch into a compile error.
 */
#pragma once
// The application model: reads and writes go through a ticket adapter, long server operations
// run as tasks on the model's own five workers.
#include <memory>

#include "Adapter/ServerInfoAdapter.h"
#include "Model/IModel.h"

// A forward declaration is enough for the unique_ptr member below, but the constructor and
// destructor must be defined where CTaskQueue is complete. Defaulting the destructor inside this
// header would stop the code from compiling, since unique_ptr cannot delete an incomplete type.
class CTaskQueue;
// Code that creates a task and passes it to Queue needs the full ITask definition, because
// destroying a unique_ptr to it requires the complete type. Users of the public interface do not.
class ITask;

// The destructor is marked override, which compiles only with a virtual destructor in IModel.
// Deleting the model through an IModel pointer therefore runs this class's destructor, with its
// wait for running tasks.
class COrvanAppModel : public IModel {
 public:
  // Throws boost::thread_resource_error when the workers cannot be started.
  COrvanAppModel();
  // Waits for the running tasks; tasks not yet started are dropped.
  ~COrvanAppModel() override;
  // Queued tasks are handed this model, so it has to stay one object at one address while they
  // exist. Deleting the copy operations also suppresses the implicit moves, so the model cannot be
  // moved into a container or returned from a named local variable.
  COrvanAppModel(const COrvanAppModel&) = delete;
  COrvanAppModel& operator=(const COrvanAppModel&) = delete;

  wxString GetJobDisplayStatusText(int jobId) override;
  // The bool is the only word on success, so test it before relying on the ticket. RequestTicket
  // below is the general form and takes a ticket type as well as an id.
  bool RequestPrinterTicket(int printerId) override;
  // The result goes into a structure supplied by the caller. The port checks that follow take the
  // same structure as a pointer to const, so the usual sequence is to fill it here and then pass
  // it on to them.
  void GetPrinterPortTicket(int printerId, STICKET_ACCESS* portTicket) override;
  bool IsPhysicalAddressUnused(const STICKET_ACCESS* portTicket) override;
  bool IsPortTypeAllowed(const STICKET_ACCESS* portTicket) override;
  bool ValidatePortTicket(const STICKET_ACCESS* portTicket) override;
  int GetPortType(const STICKET_ACCESS* portTicket) override;
  void CreatePrinter(int id) override;
  // Unlike the port checks above, this takes the structure through a pointer to non-const, so a
  // caller should not count on its contents being unchanged afterwards.
  void CreateDeviceFromDetails(STICKET_ACCESS* details) override;
  // The type comes first and the id second, as in IsTicketValid. Both are ints, so the compiler
  // accepts them in the wrong order. SplitTile takes them the other way round.
  bool RequestTicket(int ticketType, int ticketId) override;
  void PrintJob(int jobId) override;
  void CancelJobOp(int jobId) override;
  void ProcessandHoldJob(int jobId) override;
  uint64_t FlushServerInfoChanges() override;
  bool IsValueChanged() override;
  bool IsLocalServer() override;
  bool IsTicketValid(int ticketType, int ticketId) override;
  bool DoesDeviceExist(int deviceId) override;

  // Keep the 64-bit type when storing or adding up these sizes. An int ends at 2147483647, so a
  // value such as 8589934592 would not survive the conversion.
  int64_t GetInstalledHDMemory() override;
  int64_t GetAvailableHDMemory() override;
  int64_t GetInstalledMemory() override;
  int64_t GetAvailableMemory() override;
  wxString GetServerConnectionName() override;
  wxString GetServerName() override;
  wxString GetServerVersion() override;
  void ResetRTLNumber() override;
  // The current number and the requested number are two separate values with their own getters and
  // setters, and IsCpsiInstanceChangePending reports on a change still outstanding. Do not read
  // the requested number as the one in effect. The APPE methods below follow the same pattern.
  int GetNumberOfCpsiInstances() override;
  void SetNumberOfCpsiInstances(int n) override;
  int GetRequestedCpsiInstances() override;
  void SetRequestedCpsiInstances(int n) override;
  // The choices are returned through the caller's vector, so a selection control should be filled
  // from this list and not from a fixed range of numbers.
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
  // The parameter is a uint8_t while the getter returns int, so larger values wrap silently: 256
  // arrives as 0 and -1 arrives as 255. Keep the argument within 0 to 255.
  void SetJDFEnabled(uint8_t value) override;
  void ToggleJDFCommunication() override;
  void ReservedNoOp() override;
  bool GetUpdateNotificationStatus() override;
  void SetUpdateNotificationStatus(bool on) override;
  int GetProcessingThreads() override;
  // The names are delivered through the vector and a size_t is returned beside them. The two space
  // methods below have the same shape but deliver int64_t values, and the three lists come from
  // three separate calls.
  size_t GetInstalledHDNames(std::vector<wxString>& names) override;
  size_t GetInstalledHDSpace(std::vector<int64_t>& space) override;
  size_t GetAvailableHDSpace(std::vector<int64_t>& space) override;
  // These numbered flags are overrides like the rest. Removing one here while IModel still
  // declares it would either expose the base version or, if that is pure virtual, leave this class
  // abstract and impossible to create.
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
  // The id comes as a const reference, which is part of the signature. Changing it to a plain int
  // here alone would no longer override the IModel method and would fail to compile.
  void DiscardWorkflowChanges(const int& workflowId) override;
  void DiscardDeviceChanges(const int& deviceId) override;
  void DiscardMediaPresetChanges(const int& mediaPresetId) override;
  bool GetBackUpDataSets(std::vector<wxString>& sets) override;
  CLoginApp* GetLoginApp() override;
  // Six bools in a row are told apart by position only, so a swapped pair still compiles. Passing
  // true, false, true, false, false, false selects output and temporary and leaves the other four
  // off.
  void PerformCleanUp(bool output, bool preview, bool temporary, bool spotColourDefinitions, bool jobTickets,
                      bool logs) override;
  // The six flags are distinguished by position alone, so check the order at the call site
  // whenever it changes. Nothing is returned; progress is read with GetBackUpStatus and
  // GetBackUpStatusMessage.
  void PerformBackUp(bool b1, bool b2, bool b3, bool b4, bool b5, bool b6, const wxString& targetFolder) override;
  // The first argument is an int, not a bool, and the call returns nothing. GetRestoreStatus and
  // GetRestoreStatusMessage are the matching getters for the outcome.
  void PerformRestore(int fromLocalMachine, const wxString& backupFile) override;
  void PerformRestoreReset(int flag) override;
  int GetCleanUpStatus() override;
  wxString GetCleanUpStatusMessage() override;
  // The setters let code that carries out the work publish a status which others read through the
  // getters. Code and text are set by separate calls, so both have to be updated when the state
  // changes. The backup and restore groups are built the same way.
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
  // Belongs with the environment restore: RestoreEnvironment returns nothing, so the id of the
  // resulting device has to be fetched separately, after GetRestoreEnvironmentStatus has been
  // consulted.
  int GetRestoredDeviceID() override;
  bool SetRestoredDeviceID(int id) override;
  // The order here is id, then type, the reverse of RequestTicket and IsTicketValid. For ticket 15
  // of type 2 the calls are RequestTicket(2, 15) but SplitTile(15, 2), and the compiler cannot
  // notice a mix-up.
  void SplitTile(int ticketId, int ticketType) override;
  wxString GetRestoreStatusMessage() override;
  bool SetRestoreStatusMessage(const wxString& text) override;
  int GetRestoreStatus() override;
  bool SetRestoreStatus(int value) override;
  // Six folders share one scheme: a setter for the new location, a getter for the target, one for
  // the folder itself, a pending query and an error text that can be read and set. A folder added
  // to the scheme needs its counterpart in each of these groups.
  bool SetReferenceProfilesMoveLocation(const wxString& folder) override;
  bool SetPaperProfilesMoveLocation(const wxString& folder) override;
  bool SetJobFolderMoveLocation(const wxString& folder) override;
  bool SetPrintFolderMoveLocation(const wxString& folder) override;
  bool SetTempFolderMoveLocation(const wxString& folder) override;
  bool SetJDFListenerPath(const wxString& path) override;
  // The target folder is distinct from the folder returned by the getters further down, such as
  // GetReferenceProfilesFolder. While a move is pending the two can differ, so code that opens
  // files must choose deliberately between them.
  wxString GetReferenceProfilesTargetFolder() override;
  wxString GetPaperProfilesTargetFolder() override;
  wxString GetJobTargetFolder() override;
  wxString GetPrintTargetFolder() override;
  wxString GetTempTargetFolder() override;
  wxString GetJDFListenerPath() override;
  // Each folder has its own error text, so one failed move can be reported without overwriting the
  // message of another. The matching setters return a bool that tells whether the text was stored.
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
  // Takes no folder argument, so it is not a way to cancel a single move. The per-folder pending
  // queries above show what is outstanding before the call.
  uint64_t CancelPendingFolderMoves() override;

  // The general form of the id queries: the ticket type selects the kind, and the ids come back
  // through the caller's vector. The named variants below fix the kind and narrow the result by
  // user or printer.
  void GetTicketIDs(int ticketType, std::vector<int>& ids) override;
  void GetUserIDs(std::vector<int>& ids) override;
  void GetDeviceIDs(std::vector<int>& ids) override;
  void GetDeviceIDsOfUser(int userId, std::vector<int>& ids) override;
  void GetDeviceIDsOfCurrentUser(std::vector<int>& ids) override;
  void GetDeviceIDsOfPrinter(int printerId, std::vector<int>& ids) override;
  // Ids go in and flags come out as two separate vectors, so position is the only link between
  // them. With device ids 4 and 9 and flags 1 and 0, the 1 belongs to device 4. Do not sort or
  // filter one vector without the other.
  void GetDeviceConnectionFlags(int userId, const std::vector<int>& deviceIds, std::vector<int>& flags) override;
  void GetWorkflowIDsOfUser(int userId, std::vector<int>& ids) override;
  void GetWorkflowIDsOfPrinterForUser(int userId, int printerId, std::vector<int>& ids) override;
  void GetWorkflowConnectionFlags(int userId, const std::vector<int>& workflowIds, std::vector<int>& flags) override;
  void GetWorkflowIDsOfPrinter(int printerId, std::vector<int>& ids) override;
  // Checks one template per call, while DeleteWorkflowTemplates takes a whole list and returns
  // nothing. A caller with several templates has to ask for each id before deleting.
  bool CanDeleteWorkflowTemplate(int templateId) override;
  int GetDevicePrinterType(int deviceId) override;
  // A user has two different numbers, a user id and a user ticket id, and both are plain ints.
  // This call and GetUserTicketId convert between them. Look at the parameter name before each
  // call: GetDeviceIDsOfUser takes the user id, whereas GetUserName takes the ticket id.
  int GetUserIdOfTicket(int userTicketId) override;
  int GetUserTicketId(int userId) override;
  int GetCurrentUserTicketId() override;
  wxString GetUserName(int userTicketId) override;
  wxString GetDeviceName(int deviceId) override;
  wxString GetDeviceUniqueID(int deviceId) override;
  wxString GetWorkflowName(int workflowId) override;
  wxString GetWorkflowUniqueID(int workflowId) override;
  wxString GetMediaPresetUniqueID(int mediaPresetId) override;
  int GetWorkflowPrinterId(int workflowId) override;
  int GetLoggedInUserId() override;
  // The device comes first and the user second, while the list methods such as
  // GetDeviceConnectionFlags start with the user. Both arguments are ints, so swapped ids compile
  // and merely query the wrong pair.
  bool IsUserConnectedToDevice(int deviceId, int userId) override;
  bool IsUserConnectedToWorkflow(int workflowId, int userId) override;
  int GetUserIdOfTicket2(int userTicketId) override;
  // The third argument is named unused but still has to be supplied, because it holds the place
  // before the final value. The returned int identifies the outcome of the call and is the
  // caller's only direct result.
  int CreateDevice(const wxString& name, const wxString& secondText, int unused, const int& value) override;
  // The first id names a device to except from the check, so that a device being renamed need not
  // collide with its own present name. The check and the later change are separate calls, so
  // repeat the check if time has passed in between.
  bool CheckIfDeviceNameValid(int exceptDeviceId, const wxString& name) override;
  bool CheckIfDeviceUniqueIDValid(int exceptDeviceId, const wxString& uniqueId) override;
  bool DoesTarvoDeviceReferencesJobs(int deviceId) override;
  // The list form of the reference check above. DeleteDevices takes the same kind of list and
  // returns nothing, so this question has to be asked before the deletion and not after it.
  bool DoesDeviceListReferenceJobs(const std::vector<int>& deviceIds) override;
  void DeleteDevices(const std::vector<int>& deviceIds) override;
  int GetDeviceParentId(int deviceId) override;
  bool IsTarvoWorkflowReferencedInJobs(const std::vector<int>& workflowIds) override;
  bool IsTarvoMediaReferencedInJobs(const std::vector<int>& mediaPresetIds) override;

  int CreateWorkflow(int deviceId, int mediaPresetId, const wxString& name, int templateId) override;
  // The rename methods return nothing and so cannot report a refused name. Validate first with the
  // matching check, for example CheckIfDeviceNameValid for a device.
  void ChangeDeviceName(int deviceId, const wxString& name) override;
  void ChangeWorkflowName(int workflowId, const wxString& name) override;
  void ChangeMediaPresetName(int mediaPresetId, const wxString& name) override;
  void ChangeUserName(int userTicketId, const wxString& name) override;
  void DuplicateUser(int userTicketId, const wxString& name) override;
  // The new ids come back through the second vector, the only place where the caller learns them.
  // DuplicateUser above has no such output, so the user list must be read again after it.
  void DuplicateWorkflows(const std::vector<int>& workflowIds, std::vector<int>& newIds) override;
  void DuplicateMediaPresets(const std::vector<int>& mediaPresetIds, std::vector<int>& newIds) override;
  void DuplicateMediaPresetWithMapping(int mediaPresetId, int externalMediaId) override;
  // Saves one workflow and returns one template id by reference. SaveWorkflowAsTemplate below
  // takes a list of workflows and fills a list of template ids instead.
  void SaveAsWorkflow(const wxString& baseName, const wxString& description, const int& workflowId,
                              int& newTemplateId) override;
  void SaveWorkflowAsTemplate(const wxString& name, const wxString& description,
                                      const std::vector<int>& workflowIds, std::vector<int>& newTemplateIds) override;
  bool CheckIfWorkFlowPresetNameValid(int workflowId, const wxString& name) override;
  void DeleteWorkflows(const std::vector<int>& workflowIds) override;
  wxString GetUniqueMediaPresetName(int deviceId, const wxString& baseName) override;
  int CreateMediaPreset(int deviceId, const wxString& name) override;
  bool CheckIfMediaPresetNameValid(int mediaPresetId, const wxString& name) override;
  void DeleteMediaPresets(const std::vector<int>& mediaPresetIds) override;
  // Gives two answers: the bool for the request as a whole and the inUse list for the presets that
  // stand in the way. DeleteMediaPresets returns nothing, so call this first.
  bool CanDeleteMediaPreset(int deviceId, const std::vector<int>& mediaPresetIds, std::vector<int>& inUse) override;
  // A placeholder argument precedes the workflow id here, but MoveWorkflowToDevice has none. To
  // bring workflow 7 to device 3, a copy is called with (0, 7, 3) and a move with (7, 3).
  int CopyWorkflowToDevice(int unused, const int& workflowId, const int& deviceId) override;
  int MoveWorkflowToDevice(const int& workflowId, const int& deviceId) override;
  int CopyMediaPresetToDevice(int unused, const int& mediaPresetId, const int& deviceId) override;
  // Three ints in the order workflow, old preset, new preset. A call with (7, 3, 5) replaces
  // preset 3 by preset 5 in workflow 7; exchanging the last two asks for the opposite replacement.
  void UpdateWorkflowMediaPreset(int workflowId, int oldMediaPresetId, int newMediaPresetId) override;
  void SetDefaultMediaPreset(const int& deviceId, const int& mediaPresetId) override;
  void SetDefaultWorkflow(const int& deviceId, const int& workflowId) override;
  int GetDefaultMediaPreset(const int& deviceId) override;
  int GetDefaultWorkflow(const int& deviceId) override;
  int GetWorkflowMediaPresetId(const int& workflowId) override;
  int GetWorkflowConnectedPrinterId(const int& workflowId) override;
  int GetWorkflowPreviousPrinterId(const int& workflowId) override;
  int GetMediaPresetPrinterId(const int& mediaPresetId) override;
  int GetMediaPresetPreviousPrinterId(const int& mediaPresetId) override;
  bool IsDefaultWorkflow(const int& workflowId) override;
  bool GetWorkflowInputState(const int& workflowId) override;
  bool IsDefaultMediaPreset(const int& mediaPresetId) override;
  bool IsMediaPresetUsedByWorkflows(const int& deviceId, const std::vector<int>& mediaPresetIds) override;

  void AddUserWorkspaceData() override;
  int CreateUser(const wxString& name) override;
  bool CheckIfUserNameValid(int exceptUserTicketId, const wxString& name) override;
  void DeleteUsers(const std::vector<int>& userTicketIds) override;
  bool IsUserConnected(const int& userId) override;
  void GetWorkflowTemplates(std::vector<int>& ids, std::vector<wxString>& names, std::vector<int>& subTypes) override;
  // Returns a name derived from the given base and creates nothing, so the name is not reserved.
  // Pass it on to the create call promptly, since a second request made before that may yield the
  // same name.
  wxString GetUniqueDeviceName(const wxString& baseName) override;
  wxString GetUniqueUserName(const wxString& baseName) override;
  wxString GetUniqueWorkflowTemplateName(const wxString& baseName) override;
  void DeleteWorkflowTemplates(const std::vector<int>& templateIds) override;
  wxString GetWorkflowTemplateDescription(int templateId) override;
  wxString GetWorkflowTemplateName(int templateId) override;
  int GetMediaPresetConnectedPrinterId(int mediaPresetId) override;
  wxString GetMediaPresetName(int mediaPresetId) override;
  // Ids and names are returned in two vectors that belong together by position, so index 0 of one
  // goes with index 0 of the other. Keep them in the same order when filling a control.
  void GetDeviceValidation(const int& manufacturerId, std::vector<int>& printerIds,
                                   std::vector<wxString>& printerNames) override;
  void GetPrinters(Manufacturers* list) override;
  void GetManufacturerList(std::vector<int>& ids, std::vector<wxString>& names) override;
  // Writes the counterpart of GetWorkflowConnectionFlags: ids and flags are matched by position,
  // so both vectors must have the same length and order. Ids 4 and 9 with flags 1 and 0 set
  // workflow 4 to 1 and workflow 9 to 0.
  void SetWorkflowConnectedUsers(const int& userId, const std::vector<int>& workflowIds,
                                         const std::vector<int>& flags) override;
  void SetDeviceConnectedUsers(const int& userId, const std::vector<int>& deviceIds,
                                       const std::vector<int>& flags) override;
  void SetUserDevicePermissionsModified(const int& userTicketId) override;
  void SetUserWorkspaceModified(const int& userTicketId) override;
  void GetWorkspaceGroupInfo(const int& userTicketId, std::vector<int>& ids, std::vector<wxString>& names,
                                     std::vector<int>& visibleForAdmin) override;
  // Delivers four vectors joined by position, one more than GetWorkspaceGroupInfo, which lacks
  // canBeHidden. An entry must be removed from all four together or the remaining rows shift
  // against each other.
  void GetWorkspaceGroups(const int& userTicketId, std::vector<int>& ids, std::vector<wxString>& names,
                                  std::vector<int>& visibleForAdmin, std::vector<int>& canBeHidden) override;
  void GetWorkspaceSubgroups(const int& userTicketId, const int& groupId, std::vector<int>& ids,
                                     std::vector<wxString>& names, std::vector<int>& visibleForAdmin,
                                     std::vector<int>& canBeHidden) override;
  // Visibility is stored separately for the administrator and the user, and for groups and
  // subgroups, which gives four setters. Their argument types are identical, so choosing the wrong
  // one compiles and changes a different setting.
  void SetWorkspaceGroupsVisibleForAdmin(const int& userTicketId, const std::vector<int>& groupIds,
                                                 const std::vector<int>& values) override;
  void SetWorkspaceGroupsVisibleForUser(const int& userTicketId, const std::vector<int>& groupIds,
                                                const std::vector<int>& values) override;
  void SetWorkspaceSubgroupsVisibleForAdmin(const int& userTicketId, const std::vector<int>& subgroupIds,
                                                    const std::vector<int>& values) override;
  void SetWorkspaceSubgroupsVisibleForUser(const int& userTicketId, const std::vector<int>& subgroupIds,
                                                   const std::vector<int>& values) override;
  bool IsWorkspaceGroupVisibleForAdmin(const int& userTicketId, const int& groupId) override;
  bool IsWorkspaceGroupVisibleForUser(const int& userTicketId, const int& groupId) override;
  bool IsWorkspaceSubgroupVisibleForAdmin(const int& userTicketId, const int& subgroupId) override;
  bool IsWorkspaceSubgroupVisibleForUser(const int& userTicketId, const int& subgroupId) override;
  // Takes no side between administrator and user, unlike the two pairs of queries above. Use those
  // when one particular setting is to be shown or edited.
  bool IsWorkspaceGroupVisible(const int& userTicketId, const int& groupId) override;
  bool IsWorkspaceSubgroupVisible(const int& userTicketId, const int& subgroupId) override;
  bool IsWorkspaceSubgroupExpanded(const int& userTicketId, const int& subgroupId) override;
  void SetWorkspaceSubgroupExpanded(const int& userTicketId, const int& subgroupId, bool expanded) override;
  void SaveAsEnvironment(int deviceId, const wxString& filePath) override;
  // The path comes first here, while SaveAsEnvironment starts with the device id. Both arguments
  // arrive by reference or value for the duration of the call only, so a task that runs later
  // needs its own copy of the path.
  void RestoreEnvironment(const wxString& filePath, int deviceId, int uploadFirst) override;

  // In the job tiling setters the value precedes the job id, and the getters take the id alone.
  // The workflow block further down repeats these methods with a workflow id, so a change to one
  // block normally needs the same change in the other.
  void SetJobTilingOverlapLeft(const double& value, int jobId) override;
  double GetJobTilingOverlapLeft(int jobId) override;
  void SetJobTilingOverlapTop(const double& value, int jobId) override;
  double GetJobTilingOverlapTop(int jobId) override;
  void SetJobTilingOverlapRight(const double& value, int jobId) override;
  double GetJobTilingOverlapRight(int jobId) override;
  void SetJobTilingOverlapBottom(const double& value, int jobId) override;
  double GetJobTilingOverlapBottom(int jobId) override;
  void SetJobTilingOverlapLinked(const int& value, int jobId) override;
  int GetJobTilingOverlapLinked(int jobId) override;
  void SetJobTilingGlueTop(const double& value, int jobId) override;
  double GetJobTilingGlueTop(int jobId) override;
  void SetJobTilingGlueLeft(const double& value, int jobId) override;
  double GetJobTilingGlueLeft(int jobId) override;
  void SetJobTilingGlueBottom(const double& value, int jobId) override;
  double GetJobTilingGlueBottom(int jobId) override;
  void SetJobTilingGlueRight(const double& value, int jobId) override;
  double GetJobTilingGlueRight(int jobId) override;
  void SetJobTilingGlueLinked(const int& value, int jobId) override;
  int GetJobTilingGlueLinked(int jobId) override;
  void SetJobTilingGluePrintMode(const int& value, int jobId) override;
  int GetJobTilingGluePrintMode(int jobId) override;
  void SetJobTilingMarkType(const int& value, int jobId) override;
  int GetJobTilingMarkType(int jobId) override;
  // Has no counterpart in the workflow block, so code shared between jobs and workflows cannot ask
  // a workflow this question.
  bool GetJobManualTiling(int jobId) override;
  // The colour goes in as three unsigned chars but comes back from the getter as a vector of ints.
  // Writing a read value back narrows it: 255 is kept, but 256 would become 0. Check that the
  // vector holds three entries before indexing it.
  void SetJobTilingMarkColor(const unsigned char& red, const unsigned char& green, const unsigned char& blue,
                             int jobId) override;
  void GetJobTilingMarkColor(std::vector<int>& rgb, int jobId) override;
  // The width is a bare number whose unit is kept by a separate pair of methods. Read or write
  // both together, as 1.5 has no definite size without its unit.
  void SetJobTilingMarkWidth(const double& value, int jobId) override;
  double GetJobTilingMarkWidth(int jobId) override;
  void SetJobTilingMarkWidthUnit(const int& value, int jobId) override;
  int GetJobTilingMarkWidthUnit(int jobId) override;
  void SetJobTilingMarkLength(const double& value, int jobId) override;
  double GetJobTilingMarkLength(int jobId) override;
  // The setter takes an int although the getter returns a double. A double argument is converted
  // to a temporary int, so passing back 2.7 stores 2, and a read followed by a write can lose the
  // fraction.
  void SetJobTilingMarkOffset(const int& mm, int jobId) override;
  double GetJobTilingMarkOffset(int jobId) override;
  wxArrayString GetJobTilingUnitNames(int jobId) override;
  int GetJobTilingRotate180(int jobId) override;

  int GetJobPrinterManufacturerId(const int& jobId) override;
  int GetWorkflowPrinterManufacturerId(const int& workflowId) override;
  void GetPrintChoiceNames(wxArrayString& names) override;
  bool IsJobPageSelectionUsed(int jobId) override;
  // The uint8_t result is a character type to stream output, so convert it to int before logging
  // it; otherwise the number shows up as a character.
  uint8_t EnableJobPrintAllPagesWithResult(int value, int jobId) override;
  wxString GetJobPrintPagesRange(int jobId) override;
  int GetJobCopyCount(int jobId) override;
  // The count comes before the job id, and both are ints. Three copies of job 12 is
  // SetJobCopyCount(3, 12); the reverse order would address job 3 with 12 copies.
  void SetJobCopyCount(int count, int jobId) override;
  bool GetJobStopOnCrop(int jobId) override;
  // An int converts silently to bool and a bool to int, so swapped arguments compile. Called with
  // (12, true), this would switch the option on for job 1 instead of job 12.
  void SetJobStopOnCrop(bool on, int jobId) override;
  bool GetJobSortCopies(int jobId) override;
  void SetJobSortCopies(int value, int jobId) override;
  bool IsJobInverseOrder(int jobId) override;
  void SetJobInverseOrder(int value, int jobId) override;
  wxString GetJobPrintChoice(int jobId) override;
  // The choice is passed by value, unlike the const references of the neighbouring setters.
  // Changing that requires the same change in IModel.
  void SetJobPrintChoice(wxString choice, int jobId) override;
  void SetJobPrintPagesRange(const wxString& range, int jobId) override;
  bool GetJobPrintPagesUsed(int jobId) override;
  void SetJobPrintPagesUsed(int value, int jobId) override;
  void SetJobPrintPages(const wxString& pages, int jobId) override;
  bool IsJobPrinterManufacturerId19(int jobId) override;
  bool IsJobPrinterManufacturerId10(int jobId) override;

  void SetWorkflowTilingOverlapLeft(const double& value, int workflowId) override;
  double GetWorkflowTilingOverlapLeft(int workflowId) override;
  void SetWorkflowTilingOverlapTop(const double& value, int workflowId) override;
  double GetWorkflowTilingOverlapTop(int workflowId) override;
  void SetWorkflowTilingOverlapRight(const double& value, int workflowId) override;
  double GetWorkflowTilingOverlapRight(int workflowId) override;
  void SetWorkflowTilingOverlapBottom(const double& value, int workflowId) override;
  double GetWorkflowTilingOverlapBottom(int workflowId) override;
  void SetWorkflowTilingOverlapLinked(const int& value, int workflowId) override;
  int GetWorkflowTilingOverlapLinked(int workflowId) override;
  void SetWorkflowTilingGlueTop(const double& value, int workflowId) override;
  double GetWorkflowTilingGlueTop(int workflowId) override;
  void SetWorkflowTilingGlueLeft(const double& value, int workflowId) override;
  double GetWorkflowTilingGlueLeft(int workflowId) override;
  void SetWorkflowTilingGlueBottom(const double& value, int workflowId) override;
  double GetWorkflowTilingGlueBottom(int workflowId) override;
  void SetWorkflowTilingGlueRight(const double& value, int workflowId) override;
  double GetWorkflowTilingGlueRight(int workflowId) override;
  void SetWorkflowTilingGlueLinked(const int& value, int workflowId) override;
  int GetWorkflowTilingGlueLinked(int workflowId) override;
  void SetWorkflowTilingGluePrintMode(const int& value, int workflowId) override;
  int GetWorkflowTilingGluePrintMode(int workflowId) override;
  void SetWorkflowTilingMarkType(const int& value, int workflowId) override;
  int GetWorkflowTilingMarkType(int workflowId) override;
  void SetWorkflowTilingMarkColor(const unsigned char& red, const unsigned char& green, const unsigned char& blue,
                                  int workflowId) override;
  void GetWorkflowTilingMarkColor(std::vector<int>& rgb, int workflowId) override;
  void SetWorkflowTilingMarkWidth(const double& value, int workflowId) override;
  double GetWorkflowTilingMarkWidth(int workflowId) override;
  void SetWorkflowTilingMarkWidthUnit(const int& value, int workflowId) override;
  int GetWorkflowTilingMarkWidthUnit(int workflowId) override;
  void SetWorkflowTilingMarkLength(const double& value, int workflowId) override;
  double GetWorkflowTilingMarkLength(int workflowId) override;
  void SetWorkflowTilingMarkOffset(const int& mm, int workflowId) override;
  double GetWorkflowTilingMarkOffset(int workflowId) override;
  wxArrayString GetWorkflowTilingUnitNames(int workflowId) override;
  int GetWorkflowTilingRotate180(int workflowId) override;

  bool GetJobUseGrayVariation(int jobId) override;
  void SetJobUseGrayVariation(const bool& value, int jobId) override;
  int GetJobGrayVariation(int jobId) override;
  void SetJobGrayVariation(const int& value, int jobId) override;
  // Fills display names and paths in two arrays that belong together by position. This list exists
  // for jobs only; the workflow block offers the selected correction but no list to choose from.
  void GetJobLabCorrections(wxArrayString& names, wxArrayString& paths, int jobId) override;
  wxString GetJobLabCorrectionProfile(int jobId) override;
  wxArrayString GetJobSpotColorLinearisations(int jobId) override;
  wxString GetJobSpotColorLabCorrection(int jobId) override;
  int GetJobSolidBlackLimit(int jobId) override;
  void SetJobSolidBlackLimit(const int& value, int jobId) override;
  void GetJobPlateCompensationProfiles(wxArrayString& names, wxArrayString& paths, int jobId) override;
  wxString GetJobPlateCompensation(int jobId) override;
  wxString GetJobSpotColorLabCorrectionProfile(int jobId) override;
  int GetJobSolidBlack(int jobId) override;
  void SetJobSolidBlack(const int& value, int jobId) override;
  int GetJobLightingCondition(int jobId) override;
  // The values are meaningful only if the bool says so. Test it before indexing the vector, which
  // may hold nothing useful after a failure.
  bool GetJobWhitePointValues(std::vector<double>& values, int jobId) override;
  void SetJobColorValues(SETMULTIPAR_LIST& list, bool notify, int jobId) override;
  bool GetWorkflowUseGrayVariation(int workflowId) override;
  void SetWorkflowUseGrayVariation(const bool& value, int workflowId) override;
  int GetWorkflowGrayVariation(int workflowId) override;
  void SetWorkflowGrayVariation(const int& value, int workflowId) override;
  wxString GetWorkflowLabCorrectionProfile(int workflowId) override;
  wxString GetWorkflowSpotColorLabCorrection(int workflowId) override;
  int GetWorkflowSolidBlackLimit(int workflowId) override;
  void SetWorkflowSolidBlackLimit(const int& value, int workflowId) override;
  wxString GetWorkflowPlateCompensation(int workflowId) override;
  wxString GetWorkflowSpotColorLabCorrectionProfile(int workflowId) override;
  int GetWorkflowSolidBlack(int workflowId) override;
  void SetWorkflowSolidBlack(const int& value, int workflowId) override;
  int GetWorkflowLightingCondition(int workflowId) override;
  bool GetWorkflowWhitePointValues(std::vector<double>& values, int workflowId) override;
  void SetWorkflowColorValues(SETMULTIPAR_LIST& list, bool notify, int workflowId) override;

  void GetJobRGBReferenceProfiles(wxArrayString& names, wxArrayString& paths, int jobId) override;
  void GetJobCMYKReferenceProfiles(wxArrayString& names, wxArrayString& paths, int jobId) override;
  void GetJobGrayReferenceProfiles(wxArrayString& names, wxArrayString& paths, int jobId) override;
  void GetJobMultiColorReferenceProfiles(wxArrayString& names, wxArrayString& paths, int jobId) override;
  void PopulateJobRenderingIntents(wxArrayString& texts, int jobId) override;
  // Two strings come back, one as the return value and one through the path reference, so do not
  // use the returned text where a file path is needed. The space argument selects which of the
  // job's profiles is meant; the destination variant has no such argument.
  wxString GetJobReferenceProfile(int space, wxString& path, int jobId) override;
  wxString GetJobRenderingIntent(int space, int jobId) override;
  wxString GetJobDestinationProfile(wxString& path, int jobId) override;
  wxString GetJobDestinationRenderingIntent(int jobId) override;
  // Rendering intents travel as text, not as an index: the list is filled with texts, the getter
  // returns one and this setter takes one. Pass a string from PopulateJobRenderingIntents
  // unchanged.
  void SetJobRenderingIntent(int space, const wxString& text, int jobId) override;
  void SetJobDestinationProfile(const wxString& text, int jobId) override;
  void SetJobDestinationRenderingIntent(const wxString& text, int jobId) override;
  int GetJobUseFullGamut(int jobId) override;
  bool IsJobUseEmbeddedProfileDestination(int jobId) override;
  // Here the job id comes first and the value second, against the order of most setters around it.
  // For job 12 the call is (12, 1), and since both are ints the reverse compiles and addresses job
  // 1.
  void SetJobUseEmbeddedProfileDestination(int jobId, int value) override;
  void GetWorkflowRGBReferenceProfiles(wxArrayString& names, wxArrayString& paths, int workflowId) override;
  void GetWorkflowCMYKReferenceProfiles(wxArrayString& names, wxArrayString& paths, int workflowId) override;
  void GetWorkflowGrayReferenceProfiles(wxArrayString& names, wxArrayString& paths, int workflowId) override;
  void GetWorkflowMultiColorReferenceProfiles(wxArrayString& names, wxArrayString& paths, int workflowId) override;
  void PopulateWorkflowRenderingIntents(wxArrayString& texts, int workflowId) override;
  wxString GetWorkflowReferenceProfile(int space, wxString& path, int workflowId) override;
  wxString GetWorkflowRenderingIntent(int space, int workflowId) override;
  wxString GetWorkflowDestinationProfile(wxString& path, int workflowId) override;
  wxString GetWorkflowDestinationRenderingIntent(int workflowId) override;
  void SetWorkflowRenderingIntent(int space, const wxString& text, int workflowId) override;
  void SetWorkflowDestinationProfile(const wxString& text, int workflowId) override;
  void SetWorkflowDestinationRenderingIntent(const wxString& text, int workflowId) override;
  int GetWorkflowUseFullGamut(int workflowId) override;
  bool IsWorkflowUseEmbeddedProfileDestination(int workflowId) override;
  void SetWorkflowUseEmbeddedProfileDestination(int workflowId, int value) override;

  // The id is a non-const reference, so a literal or a temporary cannot be passed; the caller
  // needs a named int variable.
  int GetJobDeviceId(int& jobId) override;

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
  // Returns nothing, so success has to be read from GetFileUploadStatus and its message. The array
  // and folder are references that may not outlive the call, so work continuing on another thread
  // needs copies.
  void SendFiles(const wxArrayString& files, const wxString& targetFolder, int sortByKind) override;
  int GetFileUploadStatus() override;
  int SetFileUploadStatus(int status) override;
  wxString GetFileUploadStatusMessage() override;
  int SetFileUploadStatusMessage(const wxString& message) override;
  // The item comes as a raw pointer, so the type does not transfer ownership, in contrast to the
  // unique_ptr taken by Queue.
  void QueueSATask(IServerViewFlag* item) override;

  // All three arguments are non-const references and may be changed by the call. Keep a copy of
  // the workflow id if the original value is needed afterwards.
  bool SaveWorkflowOnServer(int& workflowId, int& resultPreset, wxString& name) override;
  void GetExternalMediaIDs(std::vector<int>& ids) override;
  void GetExternalMediaIDsByName(std::vector<int>& ids, const wxString& text) override;
  wxString GetExternalMediaProductId(int externalMediaId) override;
  wxString GetExternalMediaName(int externalMediaId) override;
  wxString GetExternalMediaType(int externalMediaId) override;
  wxString GetExternalMediaSizeText(int externalMediaId) override;
  double GetExternalMediaWidth(int externalMediaId) override;
  double GetExternalMediaHeight(int externalMediaId) override;

  void GetPaperProfileIds(int mediaGroupId, std::vector<int>& ids) override;
  int GetMediaPresetModelGroupId(int mediaPresetId) override;
  // Returns ten values through references, with the coded properties as ints. The single getters
  // below give most of the same properties as text for display. Four ints stand next to each other
  // from dotSize to halftoneMode, so a wrong order there is not caught by the compiler.
  void GetLinearisationProperties(int linearisationId, int& inkType, double& resolutionX, double& resolutionY,
                                          int& dotSize, int& colorMode, int& printQuality, int& halftoneMode,
                                          wxString& mediaName, wxString& bplFileName,
                                          wxString& paperProfileName) override;
  wxString GetLinearisationInkType(int linearisationId) override;
  wxString GetLinearisationResolution(int linearisationId) override;
  wxString GetLinearisationDotSize(int linearisationId) override;
  wxString GetLinearisationColorMode(int linearisationId) override;
  wxString GetLinearisationPrintQuality(int linearisationId) override;
  wxString GetLinearisationHalftone(int linearisationId) override;
  wxString GetLinearisationMediaName(int linearisationId) override;
  wxString GetLinearisationBPLFileName(int linearisationId) override;
  wxString GetLinearisationPaperProfile(int linearisationId) override;
  wxString GetLinearisationBPLFolder(int linearisationId) override;
  void GetOutputMediaWhitePoint(int linearisationId, double& l, double& a, double& b) override;
  void GetOutputMediaWhitePointBytes(int linearisationId, unsigned char& red, unsigned char& green,
                                             unsigned char& blue) override;
  wxString GetLinearisationCreationTime(int linearisationId) override;
  wxString GetLinearisationPrintDirection(int linearisationId) override;

  void MapExternalMedia(int mediaPresetId, int externalMediaId) override;
  bool IsExternalMediaMapped(int mediaPresetId) override;
  void MapExternalMediaToPreset(int mediaPresetId, int externalMediaId,
                                        const std::vector<int>& linearisationIds) override;
  int GetExternalMediaIdOfPreset(int mediaPresetId) override;
  bool IsExternalMediaMappedForDevice(int externalMediaId, int deviceId) override;
  // The answers come in a vector of bool, which packs its elements, so a bool pointer or reference
  // to an element cannot be taken. They correspond to the ids by position.
  void GetExternalMediaPresetMappings(const std::vector<int>& externalMediaIds, std::vector<bool>& mapped) override;
  void GetExternalMediaPresetMappingsForDevice(const std::vector<int>& externalMediaIds, int deviceId,
                                                       std::vector<bool>& mapped) override;
  // Unlike the other delete methods, this takes a non-const list. Pass a named vector and do not
  // rely on its contents after the call.
  void DeleteExternalMedia(std::vector<int>& ids) override;
  void GetMediaPresetMappedLinearisations(int mediaPresetId, std::vector<int>& linearisationIds) override;

  bool GetUpdlInstalled() override;
  int GetCreatePrinterStatus() override;
  int SetCreatePrinterStatus(int status) override;

 private:
  // Hands the task the model and queues it; the queue owns it from then on.
  void Queue(std::unique_ptr<ITask> task);

  // Held by value, so its full header is included above, and declared before the queue on purpose
  // of lifetime: it is constructed first and destroyed last, which keeps it available to tasks
  // still finishing.
  CServerInfoAdapter m_serverInfo;
  // Must stay the last member. Members are destroyed in reverse order, so the queue goes while the
  // adapter still exists; with the two exchanged, a running task could reach an adapter already
  // destroyed. If creating the queue throws in the constructor, the adapter is cleaned up but the
  // model's destructor does not run.
  std::unique_ptr<CTaskQueue> m_pTaskQueue;
};
