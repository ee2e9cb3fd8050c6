#pragma once
// The session manager of the server session library (libGatekin.so): logs in to servers and
// reaches each logged-in server by its session key, the server's dotted IPv4 address.
//
// Objects come from the exports GetGatekin and GetGatekinV2 (a new object per call) and are
// freed with Release. Every per-server operation takes the session key that LoginEx gave.
#include <string>
#include <vector>

#include <Gatekin/LoginTypes.h>
#include <dravix/DravixInterface.h>

#define GATEKIN_EXPORT extern "C" __attribute__((visibility("default")))

class IGatekin {
 public:
  virtual bool Initialize() = 0;
  // Deletes every server session.
  virtual bool UnInitialize() = 0;
  // Logs the server out and forgets it; always LOGOUT_DONE.
  virtual int Logout(const std::string& sessionKey) = 0;
  virtual int Logout(const char* sessionKey) = 0;
  // The session's ticket container; null without a session.
  virtual ClientContainer* GetContainer(const std::string& sessionKey) = 0;
  virtual int GetUserId(const std::string& sessionKey) = 0;
  virtual bool IsUserAdmin(const std::string& sessionKey) = 0;
  virtual std::string GetUserLockInfo(const std::string& sessionKey) = 0;
  virtual std::string GetcpUserName(const std::string& sessionKey) = 0;
  virtual std::string GetHostName(const std::string& sessionKey) = 0;
  virtual std::string GetLocalIP(const std::string& sessionKey) = 0;
  // True when the server has a session.
  virtual bool EnableNotificatin(const std::string& sessionKey) = 0;
  // The sink of every server's notifications (null: none). Called on the library's workers;
  // it must not call back into this object and wait for it.
  virtual void SetNotification(ILoginNotification* sink) = 0;
  // A named command with its 540-byte block (RemoteCommandBlock).
  virtual int SendCommand(const std::string& sessionKey, const char* command, int size,
                          void* block) = 0;
  virtual int PutFile(const std::string& sessionKey, const char* local, const char* remote) = 0;
  virtual int PutFileInSync(const std::string& sessionKey, const char* local,
                            const char* remote) = 0;
  virtual int GetFile(const std::string& sessionKey, const char* local, const char* remote) = 0;
  virtual int GetFileInSync(const std::string& sessionKey, const char* local,
                            const char* remote) = 0;
  virtual int SendJob(const std::string& sessionKey, TSendJobInfo* info, const char* local,
                      const char* remote) = 0;
  virtual int GetTicketData(const std::string& sessionKey, int ticketType, int subType,
                            int ticketId, int* bufferSize, void* buffer) = 0;
  // Subscribes the keys (null-terminated list) of one ticket; a null list unsubscribes.
  virtual bool EnableDisableNotification(const std::string& sessionKey, int ticketType,
                                         int ticketId, const char* const* keys) = 0;
  virtual void SetAcceptNotification(const std::string& sessionKey, bool accept) = 0;
  virtual int StopJob(const std::string& sessionKey, const char* szUniqueFilename) = 0;
  // To be called after the sink was told that the server went offline (kind 10001).
  virtual bool OnConnectionLost(const std::string& sessionKey) = 0;
  // sessionKey receives the resolved address. The password is never logged.
  virtual LOGIN_RV LoginEx(const std::string& strIPAddr, const std::string& userName,
                           const std::string& password, std::string& sessionKey, int iGUIType,
                           int major, int minor, int iPatchVersion, int iSearchPortCount) = 0;
  virtual void Release() = 0;

 protected:
  virtual ~IGatekin() = default;
};

class IGatekinV2 : public IGatekin {
 public:
  using IGatekin::SendJob;
  // The whole job road: job ticket, prepare and upload. 0 and *jobId set on success.
  virtual int SendJob(const std::string& sessionKey, int DeviceID, int WorkflowID, int MediaID,
                      const char* szLocalFilePath, int* jobId) = 0;
  virtual int SendCommand2(const std::string& sessionKey, const char* command,
                           STICKET_ACCESS* input, STICKET_ACCESS* output) = 0;
  virtual int UploadJobs2Nesting(const std::string& sessionKey, int nestingJobId,
                                 const std::vector<std::string>& files,
                                 STICKET_ACCESS* sTicketOverride) = 0;

 protected:
  ~IGatekinV2() override = default;
};

GATEKIN_EXPORT IGatekinV2* GetGatekinV2();
GATEKIN_EXPORT IGatekin* GetGatekin();
