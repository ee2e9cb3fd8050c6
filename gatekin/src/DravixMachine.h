#pragma once
// The per-server state the communication library works on: the login record, the
// notification registration and the session's client container.
#include <atomic>
#include <memory>
#include <string>

#include <dravix/DravixInterface.h>

class CNotifData;
class DravixManager;

class DravixMachine {
 public:
  DravixMachine();
  virtual ~DravixMachine();
  DravixMachine(const DravixMachine&) = delete;
  DravixMachine& operator=(const DravixMachine&) = delete;

  // Hands a queued record to the session's owner; the callee owns it from then on.
  virtual void DeliverNotification(CNotifData* data) = 0;
  // Called on the library's thread: must only copy the record and queue the copy.
  virtual void QueueNotification(const CNotifData* data) = 0;
  // Empties the login record (the server name is kept).
  virtual void ResetLoginInfo();

  bool AcceptsNotifications() const { return acceptNotifications_; }
  const TLogin& LoginRecord() const { return *login_; }
  int NotificationId() const { return notificationId_; }
  ClientContainer* Container() const { return clientContainer_; }
  const std::string& ServerName() const { return serverName_; }

 protected:
  friend class DravixManager;

  // Read by the library's callback thread, written by the caller's and the status thread.
  std::atomic<bool> acceptNotifications_{false};
  std::unique_ptr<TLogin> login_;
  std::atomic<int> notificationId_{-1};
  std::atomic<ClientContainer*> clientContainer_{nullptr};
  std::string serverName_;
};
