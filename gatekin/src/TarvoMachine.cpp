/*
 * Runs one server session by passing calls, with this machine as the first argument, to manager_
 * and turning login codes into LOGIN_RV values. Login probes, initialises, logs in, sets the
 * callback and starts the liveness checker, in that order; Logout and the destructor stop the
 * checker before they undo the session. sessionMutex_ keeps probes and log-out apart, and
 * checkerMutex_ guards the checker's stop handle. Notifications are copied onto a worker's queue
 * and reach the sink from there, while the offline report goes to the sink directly.
 */
#include "TarvoMachine.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

#include <Quillet/Quillet.h>

#include "CommandBlock.h"
#include "DeferredDelete.h"
#include "ServerStatus.h"
#include "TextCopy.h"

using gatekin::Txt;

namespace {
constexpr const char* kCmdValidateUser = "remote.validate.user";
}  // namespace

// Formats in two passes: the first only measures, the second writes into a buffer of the measured
// size. An empty result or a formatting error, where the measured length is 0 or negative, gives
// an empty string.
std::string FormatString(const char* format, ...) {
  // The largest text the formatter keeps, as the fixed buffer ladder ends at 43,008.
  constexpr std::size_t kLargest = 43008;
  va_list args;
  va_start(args, format);
  va_list measure;
  // vsnprintf uses up the argument list it is given, so the measuring pass needs its own copy and
  // args stays fresh for the second pass.
  va_copy(measure, args);
  const int needed = std::vsnprintf(nullptr, 0, format, measure);
  va_end(measure);
  std::string text;
  if (needed > 0) {
    // The extra byte is for the terminating null. A text of 100 characters gets 101 bytes; one of
    // 50,000 gets 43,008 and is cut to 43,007 characters.
    std::vector<char> buffer(std::min<std::size_t>(static_cast<std::size_t>(needed) + 1, kLargest));
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    text = buffer.data();
  }
  va_end(args);
  return text;
}

CTarvoMachine::CTarvoMachine(const char* address)
    : serverAddress_(Txt(address)),
      notificationQueue_(std::make_unique<CQueuedTaskThread>()),
      statusQueue_(std::make_unique<CTaskQueue>(1)) {
  QTRACE_SCOPE();
}

// The order matters: the checker is told to stop first, then the session lock waits for a probe in
// flight, and only then is the library session taken down. The queues go last.
CTarvoMachine::~CTarvoMachine() {
  QTRACE_SCOPE();
  StopStatusChecker();
  // Either flag may be left over: a refused log-out keeps loggedIn_, a refused uninitialise keeps
  // initialised_. After a complete Logout both are false and the library is not called again.
  if (loggedIn_ || initialised_) {
    std::lock_guard session(sessionMutex_);
    // Quietly: the library must not keep a callback into a freed machine.
    manager_.Logout(this);
    manager_.Uninitialize(this);
    loggedIn_ = false;
    initialised_ = false;
  }
  // The sink can destroy this machine from within SetServerOffline, which runs on the status
  // queue's own worker. A worker cannot wait for its own end, so the queues are moved out to
  // DeleteQueue instead of being destroyed as members.
  gatekin::DeleteQueue(std::move(statusQueue_));
  gatekin::DeleteQueue(std::move(notificationQueue_->TaskQueue()));
  notificationQueue_.reset();
  sink_ = nullptr;
}

// Only asks the checker to stop and does not wait for it. With no handle there is nothing to do,
// so a second call is harmless: Logout makes one and the destructor makes another.
void CTarvoMachine::StopStatusChecker() {
  std::lock_guard lock(checkerMutex_);
  if (checkerStop_) checkerStop_->Request();
  checkerStop_.reset();
}

LOGIN_RV CTarvoMachine::Login(const std::string& userName, const std::string& password,
                              int iGUIType, int major, int minor, int iPatchVersion,
                              int /*iSearchPortCount*/) {
  try {
    QLOG(4, "CTarvoMachine::Login(): Entry Params: IP=%s, Port=%d, user=%s, iGUIType=0x%08x",
         serverAddress_.c_str(), DRAVIX_SERVER_PORT, userName.c_str(),
         static_cast<unsigned>(iGUIType));
    // This comes before the loggedIn_ test, so a logged-in machine whose server does not answer
    // reports SERVER_NOT_ALIVE, not ALREADY_LOGGEDIN.
    if (manager_.IsAlive(this, serverAddress_.c_str()) != 0) {
      QLOG(2, "CTarvoMachine::Login(): %s Server not alive!!, exiting CTarvoMachine::Login",
           serverAddress_.c_str());
      return SERVER_NOT_ALIVE;
    }
    if (loggedIn_) {
      QLOG(5, "CTarvoMachine::Login(): User is already logged in. Returning ALREADY_LOGGEDIN.");
      return ALREADY_LOGGEDIN;
    }
    const int initialised = manager_.Initialize(this, userName.c_str(), password.c_str(),
                                                serverAddress_.c_str(), iGUIType, major, minor,
                                                iPatchVersion);
    if (initialised != 0) {
      initialised_ = false;
      QLOG(1,
           "CTarvoMachine::Login(): Login to %s server Failed, DRAVIX Initialize() Failed, Error "
           "Code =  %d",
           serverAddress_.c_str(), initialised);
      return INITIALIZE_FAILED;
    }
    initialised_ = true;
    const int code = manager_.Login(this);
    if (code != 0) {
      loggedIn_ = false;
      // The library was initialised just above, so a refused login has to undo that before it
      // returns.
      UninitalizeDravix();
      return MapLoginError(serverAddress_, code);
    }
    QLOG(3, "CTarvoMachine::Login(): Login to %s server succeeded", serverAddress_.c_str());
    loggedIn_ = true;
    manager_.SetCallback(this);
    auto* checker = new CheckServerStatus(this);
    {
      std::lock_guard lock(checkerMutex_);
      // Take the handle before Enqueue: from then on the queue owns the checker and may delete it
      // at any time, while the shared handle stays valid.
      checkerStop_ = checker->StopHandle();
    }
    statusQueue_->Enqueue(checker);
    return LOGIN_SUCCESS;
  } catch (...) {
    QLOG(0, "CTarvoMachine::Login(): Login to %s server failed. Exception caught",
         serverAddress_.c_str());
    return LOGIN_FAILED;
  }
}

// Logs the reason and translates a failed login's library code. Login calls it only with a nonzero
// code; codes without a case of their own become LOGIN_FAILED.
LOGIN_RV MapLoginError(const std::string& serverAddress, int code) {
  const char* ip = serverAddress.c_str();
  switch (code) {
    case COMERR_UNKNOWN_USER:
      QLOG(2, "CTarvoMachine::Login(): Login to %s server failed, Error code = COMERR_UNKNOWN_USER",
           ip);
      return UNKNOWN_USER;
    case COMERR_NO_MATCHINGGUI_TYPE:
      QLOG(2,
           "CTarvoMachine::Login(): The server '%s' is unsupported, Error code =  "
           "COMERR_NO_MATCHINGGUI_TYPE",
           ip);
      return UNSUPPORTED_SERVER;
    case COMERR_SERVER_UNAVAIL:
      QLOG(2,
           "CTarvoMachine::Login(): Login to %s server failed due to server unavailibility, Error "
           "code = COMERR_SERVER_UNAVAIL",
           ip);
      return SERVER_NOT_ALIVE;
    case COMERR_WRONG_PASSWORD:
      QLOG(2,
           "CTarvoMachine::Login(): Login to %s server failed due to wrong password, Error code = "
           "COMERR_WRONG_PASSWORD",
           ip);
      return WRONG_PASSWORD;
    case COMERR_USER_IS_LOCKED:
      QLOG(2,
           "CTarvoMachine::Login(): Login to %s server failed because the user is locked to do any "
           "operation. Error code = COMERR_USER_IS_LOCKED",
           ip);
      return USER_LOCKED;
    case COMERR_ACCESS_DENIED:
      QLOG(2,
           "CTarvoMachine::Login(): Login to %s server refused: too many failed logins of the user. "
           "Error code = COMERR_ACCESS_DENIED",
           ip);
      return USER_HELD;
    case COMERR_CREATE_TICKETCONTAINER:
      QLOG(2,
           "CTarvoMachine::Login(): Login to %s server failed while creating the ticket container. "
           "Error code = COMERR_CREATE_TICKETCONTAINER",
           ip);
      return CREATE_TICKETCONTAINER_FAILED;
    default:
      QLOG(2, "CTarvoMachine::Login(): Login to %s server failed with Error code = %d", ip, code);
      return LOGIN_FAILED;
  }
}

// Returns 0 when the server answered. The lock is held for this one send, so a log-out waits for
// the probe, and it is free again before the checker calls SetServerOffline.
int CTarvoMachine::ProbeServer(int retryCount) {
  std::lock_guard session(sessionMutex_);
  return manager_.SendCommand(this, retryCount);
}

// Stops the checker before taking the session lock, so a checker that is waiting out its period
// leaves instead of starting another probe. The library's code decides only the log line and
// loggedIn_; the caller gets LOGOUT_DONE either way.
int CTarvoMachine::Logout() {
  StopStatusChecker();
  // A probe in flight still reads the session handle; the log-out clears it after that probe.
  std::lock_guard session(sessionMutex_);
  const int code = manager_.Logout(this);
  if (code == 0) {
    QLOG(3, "CTarvoMachine::Logout(): Logout from server %s Succeeded", serverAddress_.c_str());
    loggedIn_ = false;
  } else {
    QLOG(1, "CTarvoMachine::Logout(): Logout from server %s Failed. Return value: %d",
         serverAddress_.c_str(), code);
  }
  // Runs after a refused log-out too, so the library's per-machine setup and the login data do not
  // outlast the call.
  UninitalizeDravix();
  ResetLoginInfo();
  return LOGOUT_DONE;
}

// Clears initialised_ only on success; after a failure the flag stays set and the destructor tries
// again.
bool CTarvoMachine::UninitalizeDravix() {
  const int code = manager_.Uninitialize(this);
  if (code == 0) {
    QLOG(6, "CTarvoMachine::UninitalizeDravix(): UninitalizeDravix for server %s succeeded!!",
         serverAddress_.c_str());
    initialised_ = false;
    return true;
  }
  QLOG(1,
       "CTarvoMachine::UninitalizeDravix(): UninitalizeDravix failed for server %s!! Return value "
       "= %d",
       serverAddress_.c_str(), code);
  return false;
}

// Makes a round trip to the server. Both the send and the server's own result must be good, and
// result starts at -1 so that a block left unfilled counts as a failure.
bool CTarvoMachine::IsConnectionValid() {
  RemoteCommandBlock block = NewBlock();
  block.result = -1;
  if (manager_.SendCommand(this, kCmdIsAlive, sizeof block, &block) == 0 && block.result >= 0) {
    QLOG(6, "CTarvoMachine::IsConnectionValid(): Connection is valid for ip = %s",
         serverAddress_.c_str());
    return true;
  }
  QLOG(6, "CTarvoMachine::IsConnectionValid(): CMD_IS_ALIVE failed for server at ip = %s",
       serverAddress_.c_str());
  // Lets a later Login get past the ALREADY_LOGGEDIN test. initialised_ is left alone, so the
  // destructor still cleans up the library side.
  loggedIn_ = false;
  return false;
}

std::string CTarvoMachine::GetTarvoUserName() {
  const std::string name = login_->cpUserName;
  QLOG(6, "CTarvoMachine::GetTarvoUserName(): Server ip = %s, username = %s",
       serverAddress_.c_str(), name.c_str());
  return name;
}

int CTarvoMachine::GetUserId() {
  const int id = login_->iGUIType;
  QLOG(6, "CTarvoMachine::GetUserId(): Server ip = %s, userId = %d", serverAddress_.c_str(), id);
  return id;
}

bool CTarvoMachine::IsUserAdmin() {
  const int level = login_->accessLevel;
  QLOG(6, "CTarvoMachine::IsUserAdmin(): Server ip = %s, accessLevel = %d  //value 16 is admin",
       serverAddress_.c_str(), level);
  // An exact match and not a minimum: with 16 as the admin level, a level of 17 is not admin.
  return level == DRAVIX_ACCESS_ADMIN;
}

// Returns a URL made of the local address and port in the login data; no request is sent to the
// server.
std::string CTarvoMachine::GetUserLockInfo() {
  const std::string url = FormatString("http://%s:%d", login_->cpIpLocal, login_->iLocalPort);
  QLOG(6, "CTarvoMachine::GetUserLockInfo(): Server ip = %s, url = %s", serverAddress_.c_str(),
       url.c_str());
  return url;
}

std::string CTarvoMachine::GetcpUserName() {
  const std::string name = login_->cpUserName;
  QLOG(6, "CTarvoMachine::GetcpUserName(): Server ip = %s, username = %s", serverAddress_.c_str(),
       name.c_str());
  return name;
}

// The liveness checker copies this value when it is built and uses the copy in its log lines.
std::string CTarvoMachine::GetHostName() {
  const std::string host = login_->cpIpServer;
  QLOG(6, "CTarvoMachine::GetHostName(): Server ip = %s, cpIpServer = %s", serverAddress_.c_str(),
       host.c_str());
  return host;
}

std::string CTarvoMachine::GetLocalIP() {
  const std::string local = login_->cpIpLocal;
  QLOG(6, "CTarvoMachine::GetLocalIP(): Server ip = %s, cpIpLocal = %s", serverAddress_.c_str(),
       local.c_str());
  return local;
}

// Sends the password in text1 and the name in text2, and maps the answer to a LOGIN_RV. The
// machine's own login state is not touched.
LOGIN_RV CTarvoMachine::ValidateUser(const std::string& userName, const std::string& password) {
  RemoteCommandBlock block = NewBlock();
  block.objectType = DRAVIX_VALIDATE_USER_CODE;
  block.result = -1;
  gatekin::CopyText(block.text1, sizeof block.text1, password.c_str());
  gatekin::CopyText(block.text2, sizeof block.text2, userName.c_str());
  const int sent = manager_.SendCommand(this, kCmdValidateUser, sizeof block, &block);
  // A send error wins over the server's result, and a result of 0 or more counts as success: sent
  // 0 with result 5 gives 0, sent 0 with result -1 gives -1. It is worked out here because the
  // next line wipes the block.
  const int status = sent != 0 ? sent : (block.result < 0 ? block.result : 0);
  explicit_bzero(&block, sizeof block);  // the password does not stay on the stack
  LOGIN_RV result;
  switch (status) {
    case 0: result = LOGIN_SUCCESS; break;
    case COMERR_WRONG_PASSWORD: result = WRONG_PASSWORD; break;
    case COMERR_USER_IS_LOCKED: result = USER_LOCKED; break;
    case COMERR_UNKNOWN_USER: result = UNKNOWN_USER; break;
    case COMERR_ACCESS_DENIED: result = USER_HELD; break;  // too many failed checks of the user
    // An unlisted code gives UNSUPPORTED_SERVER here, whereas MapLoginError turns one into
    // LOGIN_FAILED.
    default: result = UNSUPPORTED_SERVER; break;
  }
  QLOG(6, "CTarvoMachine::ValidateUser(): CMD_VALIDATE_USER return value = %d; returning %d",
       status, static_cast<int>(result));
  return result;
}

// Like the file, job and ticket calls below, it logs its arguments at most and returns the
// library's result unchanged, without mapping it to LOGIN_RV.
int CTarvoMachine::SendCommand(const char* command, int size, void* block) {
  QLOG(6, "CTarvoMachine::SendCommand(): Entry params: Server ip = %s, Command = %s, Size = %d",
       serverAddress_.c_str(), Txt(command), size);
  return manager_.SendCommand(this, command, size, block);
}

int CTarvoMachine::PutFile(const char* local, const char* remote) {
  QLOG(6,
       "CTarvoMachine::PutFile(): Entry params: Server ip = %s, szLocalFilename = %s, "
       "szRemoteFilename = %s",
       serverAddress_.c_str(), Txt(local), Txt(remote));
  return manager_.PutFile(this, local, remote);
}

int CTarvoMachine::PutFileInSync(const char* local, const char* remote) {
  QLOG(6,
       "CTarvoMachine::PutFileInSync(): Entry params: Server ip = %s, szLocalFilename = %s, "
       "szRemoteFilename = %s",
       serverAddress_.c_str(), Txt(local), Txt(remote));
  return manager_.PutFileInSync(this, local, remote);
}

int CTarvoMachine::GetFile(const char* local, const char* remote) {
  QLOG(6,
       "CTarvoMachine::GetFile(): Entry params: Server ip = %s, szLocalFilename = %s, "
       "szRemoteFilename = %s",
       serverAddress_.c_str(), Txt(local), Txt(remote));
  return manager_.GetFile(this, local, remote);
}

int CTarvoMachine::GetFileInSync(const char* local, const char* remote) {
  QLOG(6,
       "CTarvoMachine::GetFileInSync(): Entry params: Server ip = %s, szLocalFilename = %s, "
       "szRemoteFilename = %s",
       serverAddress_.c_str(), Txt(local), Txt(remote));
  return manager_.GetFileInSync(this, local, remote);
}

int CTarvoMachine::SendJob(int DeviceID, int WorkflowID, int MediaID, const char* szLocalFilePath,
                           int* jobId) {
  QLOG(6,
       "CTarvoMachine::SendJob(): Entry params: Server ip = %s, DeviceID = %d, WorkflowID = %d, "
       "MediaID = %d, szLocalFilePath = %s",
       serverAddress_.c_str(), DeviceID, WorkflowID, MediaID, Txt(szLocalFilePath));
  return manager_.SendJob(this, DeviceID, WorkflowID, MediaID, szLocalFilePath, jobId);
}

int CTarvoMachine::SendJob(TSendJobInfo* info, const char* local, const char* remote) {
  QLOG(6,
       "CTarvoMachine::SendJob(): Entry params: Server ip = %s, szLocalFilename = %s, "
       "szRemoteFilename = %s",
       serverAddress_.c_str(), Txt(local), Txt(remote));
  return manager_.SendJob(this, info, local, remote);
}

int CTarvoMachine::GetTicketData(int ticketType, int subType, int ticketId, int* bufferSize,
                                 void* buffer) {
  return manager_.GetTicketData(this, ticketType, subType, ticketId, bufferSize, buffer);
}

bool CTarvoMachine::EnableDisableNotification(int ticketType, int ticketId,
                                              const char* const* keys) {
  return manager_.EnableDisableNotification(this, ticketType, ticketId, keys);
}

int CTarvoMachine::StopJob(const char* szUniqueFilename) {
  QTRACE_SCOPE();
  QLOG(6, "CTarvoMachine::StopJob(): Entry params: szUniqueFilename = %s", Txt(szUniqueFilename));
  return manager_.StopJob(this, szUniqueFilename);
}

int CTarvoMachine::GetServerInfo(int bufferSize, void* buffer) {
  return manager_.GetServerInfo(this, bufferSize, buffer);
}

int CTarvoMachine::SendCommand2(const char* command, STICKET_ACCESS* input,
                                STICKET_ACCESS* output) {
  QLOG(6, "CTarvoMachine::SendCommand2(): Entry params: Server ip = %s, Command = %s",
       serverAddress_.c_str(), Txt(command));
  return manager_.SendCommand2(this, command, input, output);
}

int CTarvoMachine::UploadJobs2Nesting(int nestingJobId, const std::vector<std::string>& files,
                                      STICKET_ACCESS* sTicketOverride) {
  QLOG(6,
       "CTarvoMachine::UploadJobs2Nesting: Entry params: Nesting Job ID = %d, files = %d, "
       "sTicketOverride = %p",
       nestingJobId, static_cast<int>(files.size()), static_cast<void*>(sTicketOverride));
  return -1;
}

// Owns the record from the call on: CNotification::Execute has already released it, so it must go
// to the sink or be deleted here.
void CTarvoMachine::DeliverNotification(CNotifData* data) {
  // Reads the member once, so the pointer that was tested is also the one that is called.
  if (ILoginNotification* sink = sink_)
    sink->OnNotification(data);
  else
    delete data;
}

// The caller keeps its record, which may live on its stack, so a heap copy stamped with this
// server's address crosses to the worker. Null records are dropped, as are those arriving after
// the queue object is gone.
void CTarvoMachine::QueueNotification(const CNotifData* data) {
  if (!data || !notificationQueue_) return;
  auto copy = std::make_unique<CNotifData>(*data);
  copy->serverAddress = serverAddress_;
  notificationQueue_->Queue(copy.release());
}

// Called by the checker as its last act on the machine. It does not log out or clear loggedIn_; it
// drops the stop handle and the container and tells the sink.
void CTarvoMachine::SetServerOffline() {
  QTRACE_SCOPE();
  {
    // The handle is dropped without a request because the checker ends by itself. The lock must be
    // released before the sink is called: a sink that destroys the machine gets into
    // StopStatusChecker, which takes the same lock.
    std::lock_guard lock(checkerMutex_);
    checkerStop_.reset();
  }
  clientContainer_ = nullptr;
  // The first argument, where the library callback passes its machine, is null here. A queued
  // record without an owner would be discarded by CNotification::Execute, so this one goes
  // straight to the sink.
  auto record = std::make_unique<CNotifData>(nullptr, NOTIFICATION_SERVER_OFFLINE, -1, -1, -1);
  record->serverAddress = serverAddress_;
  // The sink may end this machine's life; nothing of it is touched after the call.
  if (ILoginNotification* sink = sink_) sink->OnNotification(record.release());
}
