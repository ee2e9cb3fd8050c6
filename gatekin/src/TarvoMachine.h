#pragma once
// One logged-in connection to one server: the communication-library binding, the user data
// of the login, the notification worker and the liveness checker's worker.
#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include <Task/TaskQueue.h>

#include "DravixMachine.h"
#include "DravixManager.h"
#include "IMachine.h"
#include "NotificationQueue.h"

class CheckerStop;

class CTarvoMachine : public IMachine, public DravixMachine {
 public:
  // Throws when the communication library cannot be loaded.
  explicit CTarvoMachine(const char* address);
  // Logs a still logged-in session out quietly, so that no callback is left pointing here.
  ~CTarvoMachine() override;

  LOGIN_RV Login(const std::string& userName, const std::string& password, int iGUIType,
                 int major, int minor, int iPatchVersion, int iSearchPortCount) override;
  int Logout() override;
  ClientContainer* GetContainer() override { return clientContainer_; }
  bool IsLoggedIn() override { return loggedIn_; }
  bool IsConnectionValid() override;
  std::string GetTarvoUserName() override;
  int GetUserId() override;
  bool IsUserAdmin() override;
  std::string GetUserLockInfo() override;
  std::string GetcpUserName() override;
  std::string GetHostName() override;
  std::string GetLocalIP() override;
  LOGIN_RV ValidateUser(const std::string& userName, const std::string& password) override;
  int SendCommand(const char* command, int size, void* block) override;
  int PutFile(const char* szLocalFilename, const char* szRemoteFilename) override;
  int PutFileInSync(const char* szLocalFilename, const char* szRemoteFilename) override;
  int GetFile(const char* szLocalFilename, const char* szRemoteFilename) override;
  int GetFileInSync(const char* szLocalFilename, const char* szRemoteFilename) override;
  int SendJob(int DeviceID, int WorkflowID, int MediaID, const char* szLocalFilePath,
              int* jobId) override;
  int SendJob(TSendJobInfo* info, const char* szLocalFilename,
              const char* szRemoteFilename) override;
  int GetTicketData(int ticketType, int subType, int ticketId, int* bufferSize,
                    void* buffer) override;
  bool EnableDisableNotification(int ticketType, int ticketId, const char* const* keys) override;
  void SetAcceptNotification(bool accept) override { acceptNotifications_ = accept; }
  int StopJob(const char* szUniqueFilename) override;
  int GetServerInfo(int bufferSize, void* buffer) override;
  void SetNotification(ILoginNotification* sink) override { sink_ = sink; }
  std::string GetServerAddress() override { return serverAddress_; }
  int SendCommand2(const char* command, STICKET_ACCESS* input, STICKET_ACCESS* output) override;
  int UploadJobs2Nesting(int nestingJobId, const std::vector<std::string>& files,
                         STICKET_ACCESS* sTicketOverride) override;

  void DeliverNotification(CNotifData* data) override;
  void QueueNotification(const CNotifData* data) override;

  // Used by the liveness checker on its worker; waits while a log-out clears the session.
  int ProbeServer(int retryCount);
  void SetServerOffline();

  DravixManager& Manager() { return manager_; }

 private:
  bool UninitalizeDravix();
  void StopStatusChecker();

  std::atomic<bool> loggedIn_{false};
  std::atomic<bool> initialised_{false};
  const std::string serverAddress_;
  DravixManager manager_;
  std::unique_ptr<CQueuedTaskThread> notificationQueue_;
  std::mutex checkerMutex_;  // guards checkerStop_ against the checker ending on its own
  std::mutex sessionMutex_;  // the checker's probe against the log-out clearing the session
  // The running checker's stop request; the checker itself belongs to its queue.
  std::shared_ptr<CheckerStop> checkerStop_;
  std::atomic<ILoginNotification*> sink_{nullptr};
  std::unique_ptr<CTaskQueue> statusQueue_;
};

// The login result for a library login failure, with its warning line.
LOGIN_RV MapLoginError(const std::string& serverAddress, int code);

// printf-style text of any length (cut at 43,007 characters).
std::string FormatString(const char* format, ...) __attribute__((format(printf, 1, 2)));
