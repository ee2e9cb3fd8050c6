/*
 * Keeps one machine per server in a map, keyed by the resolved address, and forwards calls to the
 * machine that a key names. Login resolves the address, decides what happens to a session already
 * there, and adds a new machine once it is logged in. The mutex guards the map; forwarded calls
 * run outside it on a shared pointer, so a session removed meanwhile is not destroyed under a
 * running call. An unknown key is logged and answered with a default such as -1, false or an empty
 * string.
 */
#include "Gatekin.h"

#include <Quillet/Quillet.h>

#include "AddressResolution.h"
#include "CheckedContainer.h"
#include "TarvoMachine.h"
#include "TextCopy.h"

using gatekin::Txt;

CGatekin::CGatekin() { QTRACE_SCOPE(); }

CGatekin::~CGatekin() {
  QTRACE_SCOPE();
  // Swapping the map out empties it in one step under the lock, so other calls find no session
  // while these are being closed.
  std::map<std::string, std::shared_ptr<IMachine>> sessions;
  {
    std::lock_guard lock(mutex_);
    sessions.swap(sessions_);
  }
  // Outside the lock, so that a sink calling back into this object cannot deadlock it.
  for (auto& [key, machine] : sessions) {
    // A destructor that lets an exception out ends the process. Catching inside the loop also
    // means that one failing logout does not keep the remaining sessions from theirs.
    try {
      machine->Logout();
    } catch (...) {
    }
    machine.reset();
  }
}

// The object must come from new, as the exported functions create it, and the caller must not
// touch it afterwards.
void CGatekin::Release() { delete this; }

bool CGatekin::Initialize() {
  QTRACE_SCOPE();
  return false;
}

// Drops the sessions but leaves the object usable: a later Login can fill the map again. A second
// call finds the map empty and returns true as well. Unlike the destructor it makes no explicit
// Logout call.
bool CGatekin::UnInitialize() {
  QTRACE_SCOPE();
  std::map<std::string, std::shared_ptr<IMachine>> sessions;
  {
    std::lock_guard lock(mutex_);
    sessions.swap(sessions_);
  }
  // A machine still logged in logs itself out quietly as it goes.
  sessions.clear();
  return true;
}

// Returns its own shared pointer, so the machine outlives the lock and also a removal by another
// thread for as long as the caller holds it. The key is the resolved address that Login hands
// back, not the name the user typed. An unknown key gives null.
std::shared_ptr<IMachine> CGatekin::GetDevice(const std::string& key) {
  std::shared_ptr<IMachine> machine;
  {
    std::lock_guard lock(mutex_);
    const auto found = sessions_.find(key);
    if (found != sessions_.end()) machine = found->second;
  }
  if (!machine)
    QLOG(4, "CGatekin::GetDevice(): IMachine instance for server ip = %s not found", key.c_str());
  return machine;
}

// Returns 1 when the machine was stored and 0 for a null one.
int CGatekin::AddDevice(const std::string& key, std::shared_ptr<IMachine> machine) {
  if (!machine) {
    QLOG(1, "CGatekin::AddDevice(): invalid IMachine instance passed for server ip = %s",
         key.c_str());
    return 0;
  }
  {
    std::lock_guard lock(mutex_);
    // The machine gets the current sink before it can be found in the map.
    machine->SetNotification(sink_);
    // An entry with the same key is replaced without a logout here; Login therefore removes a
    // session it knows of beforehand.
    sessions_[key] = std::move(machine);
  }
  QLOG(6, "CGatekin::AddDevice(): IMachine instance successfully added for Tarvo Server %s",
       key.c_str());
  return 1;
}

// Returns false both for an unknown key and for a logout that throws. In the second case the entry
// has already left the map, so trying again finds nothing.
bool CGatekin::RemoveDevice(const std::string& key) {
  std::shared_ptr<IMachine> machine;
  {
    std::lock_guard lock(mutex_);
    const auto found = sessions_.find(key);
    if (found == sessions_.end()) return false;
    // The local pointer keeps the machine alive past the erase. As the entry goes before the
    // logout, new calls with this key no longer reach the machine, and of two concurrent removals
    // just one logs it out.
    machine = std::move(found->second);
    sessions_.erase(found);
  }
  // Logged out and released outside the lock: the logout joins the machine's workers, and a
  // sink that calls back into this object from one of them must not find the lock taken.
  try {
    if (machine) machine->Logout();
    // Drops this reference; a call still running on another thread may hold the machine a little
    // longer.
    machine.reset();
    QLOG(4,
         "CGatekin::RemoveDevice(): Logged off from Tarvo Server %s and IMachine instance "
         "successfully removed",
         key.c_str());
    return true;
  } catch (...) {
    QLOG(0,
         "CGatekin::RemoveDevice(): Exception caught while removing IMachine instance for Tarvo "
         "Server %s",
         key.c_str());
    return false;
  }
}

LOGIN_RV CGatekin::LoginEx(const std::string& strIPAddr, const std::string& userName,
                           const std::string& password, std::string& sessionKey, int iGUIType,
                           int major, int minor, int iPatchVersion, int iSearchPortCount) {
  QTRACE_PERF_SCOPE();
  try {
    return Login(strIPAddr, userName, password, sessionKey, iGUIType, major, minor, iPatchVersion,
                 iSearchPortCount);
  } catch (...) {
    // Nothing may leave through the library's interface.
    QLOG(0, "CGatekin::LoginEx(): Exception caught");
    return LOGIN_FAILED;
  }
}

// Three cases for a server that already has a session: the same user with a live connection is
// told so, the same user with a dead one gets a replacement, and another user has to pass
// validation first. A server without a session goes straight to a new login.
LOGIN_RV CGatekin::Login(const std::string& strIPAddr, const std::string& userName,
                         const std::string& password, std::string& sessionKey, int iGUIType,
                         int major, int minor, int iPatchVersion, int iSearchPortCount) {
  QLOG(4,
       "CGatekin::LoginEx(): Entry Params: strIPAddr=%s, userName=%s, iGUIType=0x%08x, "
       "Version=%d.%d, iPatchVersion=%d, iSearchPortCount=%d",
       strIPAddr.c_str(), userName.c_str(), static_cast<unsigned>(iGUIType), major, minor,
       iPatchVersion, iSearchPortCount);
  std::string resolved;
  if (!ResolveServerAddress(strIPAddr.c_str(), resolved)) {
    QLOG(1, "CGatekin::LoginEx(): Invalid IP address. Returning SERVER_NOT_ALIVE");
    return SERVER_NOT_ALIVE;
  }
  // Set before any login is tried, so the caller has the key on ALREADY_LOGGEDIN and on later
  // failures too; an address that does not resolve leaves it untouched. Two names that resolve to
  // the same address share one session.
  sessionKey = resolved;

  // A session of the same user that no longer answers stays until a new one is made: while
  // the server does not answer, its copy of the tickets still answers reads.
  bool replace = false;
  if (auto existing = GetDevice(sessionKey)) {
    if (existing->GetTarvoUserName() == userName) {
      // The connection is tested only for a machine that says it is logged in; failing either test
      // leads to a new login.
      if (existing->IsLoggedIn() && existing->IsConnectionValid()) {
        QLOG(4, "CGatekin::LoginEx(): User is already logged in");
        return ALREADY_LOGGEDIN;
      }
      QLOG(2, "CGatekin::LoginEx(): the session with %s no longer answers; logging in again",
           sessionKey.c_str());
      replace = true;
    } else {
      // Checked through the existing session before anything is removed, so wrong credentials
      // leave the other user's session in place.
      const LOGIN_RV valid = existing->ValidateUser(userName, password);
      if (valid != LOGIN_SUCCESS) {
        QLOG(1, "CGatekin::LoginEx(): User validation failed. Return value = %d",
             static_cast<int>(valid));
        return valid;
      }
      QLOG(4, "CGatekin::LoginEx(): Diff user is logged in, delete the existing connection");
      // Without this reset the local reference would keep the old machine alive past RemoveDevice.
      // In this branch the old session is gone before the new login starts, so if that fails the
      // server has no session left.
      existing.reset();
      RemoveDevice(sessionKey);
    }
  }

  LOGIN_RV result = LOGIN_FAILED;
  auto machine = NewLoggedInMachine(sessionKey, userName, password, iGUIType, major, minor,
                                    iPatchVersion, iSearchPortCount, result);
  if (!machine) return result;
  // Reached only with a new machine already logged in; when the login fails, the old session stays
  // in the map.
  if (replace) RemoveDevice(sessionKey);
  AddDevice(sessionKey, machine);
  return LOGIN_SUCCESS;
}

// Creates a machine and logs it in, but leaves the map alone. The outcome is in result, and null
// is returned unless the login succeeded; a machine that failed is released on the way out.
std::shared_ptr<IMachine> CGatekin::NewLoggedInMachine(const std::string& sessionKey,
                                                       const std::string& userName,
                                                       const std::string& password, int iGUIType,
                                                       int major, int minor, int iPatchVersion,
                                                       int iSearchPortCount, LOGIN_RV& result) {
  QLOG(6, "CGatekin::LoginEx(): Creating IMachine instance for Tarvo server %s",
       sessionKey.c_str());
  std::shared_ptr<CTarvoMachine> machine;
  try {
    machine = std::make_shared<CTarvoMachine>(sessionKey.c_str());
  } catch (...) {
    QLOG(1, "CGatekin::LoginEx(): Failed to create CTarvoMachine for Tarvo server %s",
         sessionKey.c_str());
    result = LOGIN_FAILED;
    return nullptr;
  }
  result = machine->Login(userName, password, iGUIType, major, minor, iPatchVersion,
                          iSearchPortCount);
  // ALREADY_LOGGEDIN counts as success when the machine itself confirms that it is logged in. The
  // result is then rewritten, so Login sees a single success code.
  if (result == LOGIN_SUCCESS || (result == ALREADY_LOGGEDIN && machine->IsLoggedIn())) {
    QLOG(3, "CGatekin::LoginEx(): Login succeeded.");
    result = LOGIN_SUCCESS;
    return machine;
  }
  QLOG(1, "CGatekin::LoginEx(): Failed to Login to Tarvo server %s, Return value = %d",
       sessionKey.c_str(), static_cast<int>(result));
  return nullptr;
}

// The result of the removal is ignored: a key without a session also gives LOGOUT_DONE, so logging
// out twice does no harm.
int CGatekin::Logout(const std::string& sessionKey) {
  QLOG(4, "CGatekin::Logout(): Removing the IMachine instance for server ip = %s",
       sessionKey.c_str());
  RemoveDevice(sessionKey);
  return LOGOUT_DONE;
}

// The explicit std::string selects the overload above; a plain C string would select this one
// again.
int CGatekin::Logout(const char* sessionKey) { return Logout(std::string(Txt(sessionKey))); }

// Removes the session just as Logout does, but tells the caller whether there was one and whether
// it came away without an exception.
bool CGatekin::OnConnectionLost(const std::string& sessionKey) {
  QLOG(2,
       "CGatekin::OnConnectionLost(): Connection lost for ip = %s , removing the corresponding "
       "IMachine instance",
       sessionKey.c_str());
  return RemoveDevice(sessionKey);
}

void CGatekin::SetNotification(ILoginNotification* sink) {
  QTRACE_SCOPE();
  // Assigned before the lock is taken, so no machine is missed: a concurrent AddDevice either put
  // its machine into the map before the loop runs or reads the new sink afterwards.
  sink_ = sink;
  std::lock_guard lock(mutex_);
  for (auto& [key, machine] : sessions_) machine->SetNotification(sink);
}

// The machine reference ends with the return, so the raw pointer keeps no session alive. The
// caller must not rely on it after the session is removed.
ClientContainer* CGatekin::GetContainer(const std::string& key) {
  if (auto machine = GetDevice(key)) return gatekin::CheckedContainer(machine->GetContainer());
  QLOG(1, "CGatekin::GetContainer(): IMachine instance missing for server ip = %s", key.c_str());
  return nullptr;
}

// 0 stands for a missing session here, so the caller cannot take it as a user's id without
// checking.
int CGatekin::GetUserId(const std::string& key) {
  if (auto machine = GetDevice(key)) return machine->GetUserId();
  QLOG(1, "CGatekin::GetUserId(): IMachine instance missing for server ip = %s", key.c_str());
  return 0;
}

// A missing session and a user without admin rights both give false; the log line tells them
// apart.
bool CGatekin::IsUserAdmin(const std::string& key) {
  if (auto machine = GetDevice(key)) return machine->IsUserAdmin();
  QLOG(1, "CGatekin::IsUserAdmin(): IMachine instance missing for server ip = %s", key.c_str());
  return false;
}

// This and the following text getters return a string of their own, so the result stays valid
// after the session has gone. Empty text is also the answer for an unknown key.
std::string CGatekin::GetUserLockInfo(const std::string& key) {
  if (auto machine = GetDevice(key)) return machine->GetUserLockInfo();
  QLOG(1, "CGatekin::GetUserLockInfo(): IMachine instance missing for server ip = %s",
       key.c_str());
  return {};
}

std::string CGatekin::GetcpUserName(const std::string& key) {
  if (auto machine = GetDevice(key)) return machine->GetcpUserName();
  QLOG(1, "CGatekin::GetcpUserName(): IMachine instance missing for server ip = %s", key.c_str());
  return {};
}

std::string CGatekin::GetHostName(const std::string& key) {
  if (auto machine = GetDevice(key)) return machine->GetHostName();
  QLOG(1, "CGatekin::GetHostName(): IMachine instance missing for server ip = %s", key.c_str());
  return {};
}

std::string CGatekin::GetLocalIP(const std::string& key) {
  if (auto machine = GetDevice(key)) return machine->GetLocalIP();
  QLOG(1, "CGatekin::GetLocalIP(): IMachine instance missing for server ip = %s", key.c_str());
  return {};
}

// True means just that the key has a session. Subscriptions change through
// EnableDisableNotification, and the accept flag through SetAcceptNotification.
bool CGatekin::EnableNotificatin(const std::string& key) {
  if (GetDevice(key)) return true;
  QLOG(1, "CGatekin::EnableNotificatin(): IMachine instance missing for server ip = %s",
       key.c_str());
  return false;
}

// The block is passed on by pointer, so it has to stay valid until the call returns. -1 for a
// missing session can coincide with a code from the machine, and the log shows which it was.
int CGatekin::SendCommand(const std::string& key, const char* command, int size, void* block) {
  if (auto machine = GetDevice(key)) return machine->SendCommand(command, size, block);
  QLOG(1, "CGatekin::SendCommand(): IMachine instance missing for server ip = %s, Command = %s",
       key.c_str(), Txt(command));
  return -1;
}

// The temporary shared pointer lives until the transfer returns, so a removal on another thread
// can log the machine out but not destroy it in mid-transfer. The other transfers rely on the same
// pattern.
int CGatekin::PutFile(const std::string& key, const char* local, const char* remote) {
  if (auto machine = GetDevice(key)) return machine->PutFile(local, remote);
  QLOG(1,
       "CGatekin::PutFile(): IMachine instance missing for server ip = %s, LocalFilename=%s, "
       "RemoteFilename=%s",
       key.c_str(), Txt(local), Txt(remote));
  return -1;
}

int CGatekin::PutFileInSync(const std::string& key, const char* local, const char* remote) {
  if (auto machine = GetDevice(key)) return machine->PutFileInSync(local, remote);
  QLOG(1,
       "CGatekin::PutFileInSync(): IMachine instance missing for server ip = %s, "
       "LocalFilename=%s, RemoteFilename=%s",
       key.c_str(), Txt(local), Txt(remote));
  return -1;
}

int CGatekin::GetFile(const std::string& key, const char* local, const char* remote) {
  if (auto machine = GetDevice(key)) return machine->GetFile(local, remote);
  QLOG(1,
       "CGatekin::GetFile(): IMachine instance missing for server ip = %s, LocalFilename=%s, "
       "RemoteFilename=%s",
       key.c_str(), Txt(local), Txt(remote));
  return -1;
}

int CGatekin::GetFileInSync(const std::string& key, const char* local, const char* remote) {
  if (auto machine = GetDevice(key)) return machine->GetFileInSync(local, remote);
  QLOG(1,
       "CGatekin::GetFileInSync(): IMachine instance missing for server ip = %s, "
       "LocalFilename=%s, RemoteFilename=%s",
       key.c_str(), Txt(local), Txt(remote));
  return -1;
}

// This form forwards an info record that the caller has filled; the form further down takes
// device, workflow and media ids and returns a job id.
int CGatekin::SendJob(const std::string& key, TSendJobInfo* info, const char* local,
                      const char* remote) {
  if (auto machine = GetDevice(key)) return machine->SendJob(info, local, remote);
  QLOG(1,
       "CGatekin::SendJob(): IMachine instance missing for server ip = %s, LocalFilename=%s, "
       "RemoteFilename=%s",
       key.c_str(), Txt(local), Txt(remote));
  return -1;
}

int CGatekin::GetTicketData(const std::string& key, int ticketType, int subType, int ticketId,
                            int* bufferSize, void* buffer) {
  if (auto machine = GetDevice(key))
    return machine->GetTicketData(ticketType, subType, ticketId, bufferSize, buffer);
  QLOG(1,
       "CGatekin::GetTicketData(): IMachine instance missing for server ip = %s, TktType=%d, "
       "SubType=%d, TktID=%d",
       key.c_str(), ticketType, subType, ticketId);
  return -1;
}

// keys goes on unchanged and may be null: DravixManager reads null as switching the subscription
// off.
bool CGatekin::EnableDisableNotification(const std::string& key, int ticketType, int ticketId,
                                         const char* const* keys) {
  if (auto machine = GetDevice(key))
    return machine->EnableDisableNotification(ticketType, ticketId, keys);
  QLOG(1,
       "CGatekin::EnableDisableNotification(): IMachine instance missing for server ip = %s, "
       "TktType=%d, TktID=%d",
       key.c_str(), ticketType, ticketId);
  return false;
}

// There is no result, so a missing session shows up in the log alone and the setting is lost, not
// kept for a later login.
void CGatekin::SetAcceptNotification(const std::string& key, bool accept) {
  if (auto machine = GetDevice(key)) {
    machine->SetAcceptNotification(accept);
    return;
  }
  QLOG(1,
       "CGatekin::SetAcceptNotification(): IMachine instance missing for server ip = %s, Set "
       "value = %d",
       key.c_str(), accept ? 1 : 0);
}

int CGatekin::StopJob(const std::string& key, const char* szUniqueFilename) {
  if (auto machine = GetDevice(key)) return machine->StopJob(szUniqueFilename);
  QLOG(1, "CGatekin::StopJob(): IMachine instance missing for server ip = %s, Filename = %s",
       key.c_str(), Txt(szUniqueFilename));
  return -1;
}

// With an unknown key this returns -1 and leaves *jobId as it was, so the caller has to look at
// the result before the id.
int CGatekin::SendJob(const std::string& key, int DeviceID, int WorkflowID, int MediaID,
                      const char* szLocalFilePath, int* jobId) {
  if (auto machine = GetDevice(key))
    return machine->SendJob(DeviceID, WorkflowID, MediaID, szLocalFilePath, jobId);
  QLOG(1,
       "CGatekin::SendJob(): IMachine instance missing for server ip = %s, DeviceID = %d, "
       "WorkflowID = %d, MediaID = %d, szLocalFilePath = %s",
       key.c_str(), DeviceID, WorkflowID, MediaID, Txt(szLocalFilePath));
  return -1;
}

int CGatekin::SendCommand2(const std::string& key, const char* command, STICKET_ACCESS* input,
                           STICKET_ACCESS* output) {
  if (auto machine = GetDevice(key)) return machine->SendCommand2(command, input, output);
  QLOG(1, "CGatekin::SendCommand2(): IMachine instance missing for server ip = %s, command = %s",
       key.c_str(), Txt(command));
  return -1;
}

// The list is passed by reference and the override ticket by pointer; both have to stay valid for
// the whole call, and the ticket is not released here.
int CGatekin::UploadJobs2Nesting(const std::string& key, int nestingJobId,
                                 const std::vector<std::string>& files,
                                 STICKET_ACCESS* sTicketOverride) {
  if (auto machine = GetDevice(key))
    return machine->UploadJobs2Nesting(nestingJobId, files, sTicketOverride);
  QLOG(1, "CGatekin::UploadJobs2Nesting(): IMachine instance missing for server ip = %s",
       key.c_str());
  return -1;
}
