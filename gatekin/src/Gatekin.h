/*
 * Declares the session manager, whose public calls nearly all take a session key that selects the
 * machine to work on. LoginEx puts a machine behind a key, the calls that follow name that key,
 * and Logout ends the session. The private helpers look up, add and remove entries of sessions_,
 * and shared pointers let a looked-up machine outlive its entry. One notification sink serves the
 * whole manager rather than a single session.
 */
#pragma once
// The session manager: one server machine per session key.
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include <Gatekin/IGatekin.h>

#include "IMachine.h"

class CGatekin : public IGatekinV2 {
 public:
  CGatekin();
  ~CGatekin() override;

  bool Initialize() override;
  bool UnInitialize() override;
  int Logout(const std::string& sessionKey) override;
  int Logout(const char* sessionKey) override;
  // The result is a raw pointer and carries no share in the machine, so holding it does not keep
  // the session's machine alive.
  ClientContainer* GetContainer(const std::string& sessionKey) override;
  int GetUserId(const std::string& sessionKey) override;
  bool IsUserAdmin(const std::string& sessionKey) override;
  std::string GetUserLockInfo(const std::string& sessionKey) override;
  std::string GetcpUserName(const std::string& sessionKey) override;
  std::string GetHostName(const std::string& sessionKey) override;
  std::string GetLocalIP(const std::string& sessionKey) override;
  bool EnableNotificatin(const std::string& sessionKey) override;
  void SetNotification(ILoginNotification* sink) override;
  int SendCommand(const std::string& sessionKey, const char* command, int size,
                  void* block) override;
  int PutFile(const std::string& sessionKey, const char* local, const char* remote) override;
  int PutFileInSync(const std::string& sessionKey, const char* local, const char* remote) override;
  int GetFile(const std::string& sessionKey, const char* local, const char* remote) override;
  int GetFileInSync(const std::string& sessionKey, const char* local, const char* remote) override;
  int SendJob(const std::string& sessionKey, TSendJobInfo* info, const char* local,
              const char* remote) override;
  int GetTicketData(const std::string& sessionKey, int ticketType, int subType, int ticketId,
                    int* bufferSize, void* buffer) override;
  bool EnableDisableNotification(const std::string& sessionKey, int ticketType, int ticketId,
                                 const char* const* keys) override;
  void SetAcceptNotification(const std::string& sessionKey, bool accept) override;
  int StopJob(const std::string& sessionKey, const char* szUniqueFilename) override;
  bool OnConnectionLost(const std::string& sessionKey) override;
  // sessionKey is a non-const reference here, unlike in the other public calls, so a login can
  // hand a key back to the caller.
  LOGIN_RV LoginEx(const std::string& strIPAddr, const std::string& userName,
                   const std::string& password, std::string& sessionKey, int iGUIType, int major,
                   int minor, int iPatchVersion, int iSearchPortCount) override;
  void Release() override;
  int SendJob(const std::string& sessionKey, int DeviceID, int WorkflowID, int MediaID,
              const char* szLocalFilePath, int* jobId) override;
  int SendCommand2(const std::string& sessionKey, const char* command, STICKET_ACCESS* input,
                   STICKET_ACCESS* output) override;
  int UploadJobs2Nesting(const std::string& sessionKey, int nestingJobId,
                         const std::vector<std::string>& files,
                         STICKET_ACCESS* sTicketOverride) override;

 private:
  // Shared ownership keeps a machine alive while an operation runs on it and another thread
  // removes it.
  std::shared_ptr<IMachine> GetDevice(const std::string& key);
  // The machine comes by value, so the parameter is a share of its own that can be moved into the
  // map.
  int AddDevice(const std::string& key, std::shared_ptr<IMachine> machine);
  // Dropping the map's share destroys the machine only if no running operation holds another;
  // otherwise the last holder destroys it, on its own thread.
  bool RemoveDevice(const std::string& key);
  LOGIN_RV Login(const std::string& strIPAddr, const std::string& userName,
                 const std::string& password, std::string& sessionKey, int iGUIType, int major,
                 int minor, int iPatchVersion, int iSearchPortCount);
  // A new machine for the server, logged in; null when the login failed, with its result.
  std::shared_ptr<IMachine> NewLoggedInMachine(const std::string& sessionKey,
                                               const std::string& userName,
                                               const std::string& password, int iGUIType,
                                               int major, int minor, int iPatchVersion,
                                               int iSearchPortCount, LOGIN_RV& result);

  // A std::mutex is not recursive, so a method that holds it must not call another one that locks
  // it.
  std::mutex mutex_;
  // A key has at most one entry, and the entry is an owning share, not the only one.
  std::map<std::string, std::shared_ptr<IMachine>> sessions_;
  // Atomic, so the sink can be swapped while other threads read it. That covers the pointer alone,
  // not the lifetime of the sink.
  std::atomic<ILoginNotification*> sink_{nullptr};
};
