/*
 * Sets the contract between the session manager and one server connection: log in, run commands,
 * file transfers and jobs, receive notifications, log out. The manager holds machines only through
 * this interface, in shared pointers. Results are library or LOGIN_RV codes, and larger answers
 * come back through buffers or pointers of the caller.
 */
#pragma once
// One connection to one server, as the session manager sees it.
#include <string>
#include <vector>

#include <Gatekin/LoginTypes.h>
#include <dravix/DravixInterface.h>

class IMachine {
 public:
  virtual ~IMachine() = default;
  virtual LOGIN_RV Login(const std::string& userName, const std::string& password, int iGUIType,
                         int major, int minor, int iPatchVersion, int iSearchPortCount) = 0;
  virtual int Logout() = 0;
  virtual ClientContainer* GetContainer() = 0;
  virtual bool IsLoggedIn() = 0;
  // Not a plain query: CTarvoMachine sends a command to the server for it and drops its logged-in
  // flag when that fails.
  virtual bool IsConnectionValid() = 0;
  virtual std::string GetTarvoUserName() = 0;
  virtual int GetUserId() = 0;
  virtual bool IsUserAdmin() = 0;
  virtual std::string GetUserLockInfo() = 0;
  virtual std::string GetcpUserName() = 0;
  virtual std::string GetHostName() = 0;
  virtual std::string GetLocalIP() = 0;
  // Checks a name and password over the existing connection; in CTarvoMachine it leaves the
  // logged-in state as it is.
  virtual LOGIN_RV ValidateUser(const std::string& userName, const std::string& password) = 0;
  virtual int SendCommand(const char* command, int size, void* block) = 0;
  virtual int PutFile(const char* szLocalFilename, const char* szRemoteFilename) = 0;
  virtual int PutFileInSync(const char* szLocalFilename, const char* szRemoteFilename) = 0;
  virtual int GetFile(const char* szLocalFilename, const char* szRemoteFilename) = 0;
  virtual int GetFileInSync(const char* szLocalFilename, const char* szRemoteFilename) = 0;
  virtual int SendJob(int DeviceID, int WorkflowID, int MediaID, const char* szLocalFilePath,
                      int* jobId) = 0;
  virtual int SendJob(TSendJobInfo* info, const char* szLocalFilename,
                      const char* szRemoteFilename) = 0;
  virtual int GetTicketData(int ticketType, int subType, int ticketId, int* bufferSize,
                            void* buffer) = 0;
  virtual bool EnableDisableNotification(int ticketType, int ticketId,
                                         const char* const* keys) = 0;
  virtual void SetAcceptNotification(bool accept) = 0;
  virtual int StopJob(const char* szUniqueFilename) = 0;
  virtual int GetServerInfo(int bufferSize, void* buffer) = 0;
  // The sink stays the caller's: CTarvoMachine forgets the pointer when it is destroyed and does
  // not delete it.
  virtual void SetNotification(ILoginNotification* sink) = 0;
  virtual std::string GetServerAddress() = 0;
  virtual int SendCommand2(const char* command, STICKET_ACCESS* input, STICKET_ACCESS* output) = 0;
  virtual int UploadJobs2Nesting(int nestingJobId, const std::vector<std::string>& files,
                                 STICKET_ACCESS* sTicketOverride) = 0;
};
