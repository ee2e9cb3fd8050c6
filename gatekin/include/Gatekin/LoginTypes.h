#pragma once
// Types that cross the session library's boundary: login results, the notification record
// and the sink through which the library's user receives notifications.
#include <cstdint>
#include <string>

class DravixMachine;

// Results of logging in, validating a user and logging out.
enum LOGIN_RV : int {
  SERVER_NOT_ALIVE = 1,
  INITIALIZE_FAILED = 2,
  LOGIN_SUCCESS = 3,
  LOGIN_FAILED = 4,
  LOGOUT_DONE = 6,
  ALREADY_LOGGEDIN = 8,
  UNKNOWN_USER = 9,
  UNSUPPORTED_SERVER = 10,
  WRONG_PASSWORD = 11,
  USER_LOCKED = 13,
  // The server refuses the user's logins for a while, unchecked: too many of them failed.
  USER_HELD = 14,
  CREATE_TICKETCONTAINER_FAILED = 16,
};

// Notification kind of a server that stopped answering the liveness probe.
constexpr int NOTIFICATION_SERVER_OFFLINE = 10001;

// One server notification.
class CNotifData {
 public:
  CNotifData(DravixMachine* owner, int kind, int param, int ticketId, int ticketType)
      : owner(owner), kind(kind), param(param), ticketId(ticketId), ticketType(ticketType) {}
  CNotifData(const CNotifData&) = default;
  CNotifData& operator=(const CNotifData&) = default;
  ~CNotifData() = default;

  DravixMachine* owner;      // machine that produced it; null in the offline record
  std::int32_t kind;
  std::int32_t param;
  std::int32_t ticketId;
  std::int32_t ticketType;
  std::int32_t valueType = 0;  // 2 int, 3 double, 4 text, 6 multi-valued, 0 none
  std::string key;
  std::string valueText;
  std::string serverAddress;  // session key of the server it came from
  double numericValue = 0;
  std::int32_t index = -1;
  std::int32_t reserved = 0;
};

// Implemented by the library's user. Called on a worker of the session library; the callee
// owns the record and must not call back into the session manager and wait for it.
class ILoginNotification {
 public:
  virtual void OnNotification(CNotifData* data) = 0;
  virtual ~ILoginNotification() = default;
};
