/*
 * Loads the communication library at run time and carries out operations through the function
 * table the library fills in. State lives in the caller's machine: its login record supplies the
 * session handle, and the container, server name and notification id are stored back into it.
 * Initialize fills the record that Login then uses; callbacks, commands, transfers and jobs need
 * the resulting session, and Logout and Uninitialize end it. Sending a job chains a handle, a job
 * ticket, a preparation and an upload, with clean-up of the ticket on most failures. The ticket
 * table and the local port counter are shared by the whole process.
 */
#include "DravixManager.h"

#include <dlfcn.h>
#include <link.h>

#include <atomic>
#include <cstring>
#include <stdexcept>
#include <string>

#include <Quillet/Quillet.h>
#include <settara/SticketTypes.h>

#include "CommandBlock.h"
#include "DravixMachine.h"
#include "Settings.h"
#include "TextCopy.h"

using gatekin::CopyText;
using gatekin::Txt;

namespace {

// Atomic because constructing a manager writes it while SetCallback or TicketTable may read it on
// another thread. It is null until a first manager has bound the library, so SetCallback tests it
// before use.
std::atomic<const STICKET_FACTORY*> g_ticketTable{nullptr};
// Local ports handed to the library, one per initialised session of the process.
std::atomic<int> g_nextLocalPort{50006};

constexpr const char* kCmdCreateTicket = "remote.system.createticket";
constexpr const char* kCmdSendJobHandle = "remote.get.sendjob.handle";
constexpr const char* kCmdJobPrepare = "remote.job.prepare";
// CreateNewTicket accepts ids up to 16777215 and treats a higher one as a failed creation.
constexpr int kMaxTicketId = 0xFFFFFF;
// The job form of SendJob returns this when the machine is null or no ticket could be created;
// failures of the prepare and upload steps keep their own codes.
constexpr int kJobFailed = -2000;
// Besides serving as a result, this code decides in SendJob whether the ticket of a failed upload
// is kept.
constexpr int kServerUnavailable = COMERR_SERVER_UNAVAIL;

// The folder of the module this code is linked into (the library, or a test program).
std::string OwnFolder() {
  // Asking the loader about an address inside this very function finds the module that contains
  // it, whichever program loaded it.
  Dl_info info{};
  link_map* map = nullptr;
  std::string path;
  if (dladdr1(reinterpret_cast<void*>(&OwnFolder), &info, reinterpret_cast<void**>(&map),
              RTLD_DL_LINKMAP) != 0 &&
      map != nullptr && map->l_name != nullptr && map->l_name[0] != '\0') {
    path = map->l_name;
  } else {
    // The main program has an empty name in its link map, so a program with this code linked in
    // takes its path from /proc instead. readlink writes no terminating zero, hence the path is
    // built from the returned length; on failure the path stays empty and the folder becomes ".".
    char buffer[4096];
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length > 0) path.assign(buffer, static_cast<size_t>(length));
  }
  // "/opt/app/libx.so" gives "/opt/app", and a path without a slash gives ".", so the constructor
  // can append a slash and a file name in either case.
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

// Reverses the four bytes: 1 (0x00000001) becomes 16777216 (0x01000000), and a second swap
// restores the first value.
int32_t SwapBytes(int32_t value) {
  return static_cast<int32_t>(__builtin_bswap32(static_cast<uint32_t>(value)));
}

// These two commands carry a plain string as their block, so SendCommand has to measure it and
// must not write a tag over its first characters. The name must not be null, since strcmp reads
// it.
bool IsFolderCommand(const char* name) {
  return std::strcmp(name, DRAVIX_CMD_SET_PREVIEWFOLDER) == 0 ||
         std::strcmp(name, DRAVIX_CMD_SET_THUMBNAILFOLDER) == 0;
}

}  // namespace

// The operation has to be a string literal, because the message is formed by joining adjacent
// literals at compile time.
#define INVALID_MACHINE(operation) \
  QLOG(1, "DravixManager::" operation "(): Invalid DravixMachine instance !!!")

DravixManager::DravixManager() {
  QTRACE_SCOPE();
  // An entry the library does not fill stays null this way. The size has to be in place before the
  // table is handed over.
  std::memset(&interface_, 0, sizeof interface_);
  interface_.size = TDRAVIX_INTERFACE_SIZE;
  const std::string name = gatekin::settings::DravixLibraryName();
  const std::string path = OwnFolder() + "/" + name;
  // The full path keeps dlopen from searching other folders. RTLD_NOW resolves the library's
  // symbols here, so an unresolved function fails the load instead of a later call; RTLD_LOCAL
  // keeps its symbols from serving modules loaded afterwards.
  module_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (module_ == nullptr) {
    QLOG(1, "DravixManager::DravixManager(): Failed to load %s", name.c_str());
    throw 0;
  }
  auto getInterface =
      reinterpret_cast<PFN_ComGetInterface>(dlsym(module_, DRAVIX_GET_INTERFACE_EXPORT));
  if (getInterface == nullptr) {
    QLOG(1, "DravixManager::DravixManager(): Failed to get function address of %s",
         DRAVIX_GET_INTERFACE_EXPORT);
    // The module stays loaded; the destructor never runs for a throwing constructor.
    throw 0;
  }
  getInterface(&interface_);
  g_ticketTable = interface_.ticketTable;
}

// Closing gives up this manager's hold on the library, so no call through its table may still be
// running or follow. Machines have to be logged out and uninitialised before their manager goes.
DravixManager::~DravixManager() {
  QTRACE_SCOPE();
  if (module_) dlclose(module_);
  module_ = nullptr;
}

const STICKET_FACTORY* DravixManager::TicketTable() { return g_ticketTable; }

// Fills the machine's login record and hands it to the library. Login works on the same record and
// so has to come later. The machine must already hold a record, and the library's code is returned
// unchanged.
int DravixManager::Initialize(DravixMachine* machine, const char* user, const char* password,
                              const char* host, int iGUIType, int major, int minor,
                              int iPatchVersion) {
  QTRACE_SCOPE();
  if (!machine) {
    INVALID_MACHINE("Initialize");
    return -1;
  }
  TLogin& login = *machine->login_;
  CopyText(login.cpUserName, sizeof login.cpUserName, user);
  CopyText(login.cpPassword, sizeof login.cpPassword, password);
  CopyText(login.cpIpServer, sizeof login.cpIpServer, host);
  login.iMajorVersion = major;
  login.iMinorVersion = minor;
  login.iPatchVersion = iPatchVersion;
  login.iPort = DRAVIX_SERVER_PORT;
  // The counter moves on even when the initialisation then fails: the first call gets 50006, the
  // second 50007. The atomic increment keeps two threads from drawing the same port.
  login.iLocalPort = g_nextLocalPort.fetch_add(1);
  login.iGUIType = iGUIType;
  QLOG(6,
       "DravixManager::Initialize(): Calling ComInitUTF8Support with Params: IP=%s, Port=%d, "
       "user=%s, iGUIType=0x%08x, localport=%d, version=%d.%d, patch=%d",
       login.cpIpServer, login.iPort, login.cpUserName, static_cast<unsigned>(login.iGUIType),
       login.iLocalPort, major, minor, iPatchVersion);
  return interface_.ComInitUTF8Support(&login);
}

// Logs in, makes sure a client container is at hand, then stores the server's name and the local
// address in the machine. A missing container gives an error of its own although the library's
// login has succeeded.
int DravixManager::Login(DravixMachine* machine) {
  if (!machine) {
    INVALID_MACHINE("Login");
    return -1;
  }
  TLogin& login = *machine->login_;
  // Notifications are refused from here on, after a successful login too: nothing in this class
  // switches them on again.
  machine->acceptNotifications_ = false;
  const int result = interface_.ComLogin(&login);
  const uint32_t localAddress = interface_.ComGetLocalAddress(login.cpIpServer, login.iPort);
  if (result != 0) {
    QLOG(1, "DravixManager::Login(): ComLogin Failed !!! Error code: %d", result);
    return result;
  }
  QLOG(6, "DravixManager::Login(): ComLogin Succeeded !!!");
  ClientContainer* container = machine->clientContainer_;
  // A container from an earlier lookup is reused; a machine without one asks the library.
  if (!container) container = GetClientContainer(machine);
  if (!container) {
    QLOG(1, "DravixManager::Login(): GetClientContainer Failed !!!");
    return COMERR_CREATE_TICKETCONTAINER;
  }
  const char* name = nullptr;
  std::string serverName;
  // The entry may be null, and the lookup may fail or leave the name null; the address used for
  // the login then serves as the name.
  if (container->GetParameter &&
      container->GetParameter(container->handle, DRAVIX_TT_SYSTEM, 0, "System/ServerName",
                              STICKET_TYPE_STRING, &name, STICKET_INDEX_WHOLE) &&
      name != nullptr) {
    serverName = name;
  } else {
    serverName = login.cpIpServer;
  }
  static constexpr const char kPrefix[] = "Tarvo-Server.";
  // rfind with position 0 matches at the start alone, and find stops at the prefix's own dot.
  // "Tarvo-Server.a.b" becomes "a.b", while "my.Tarvo-Server.x" stays whole.
  if (serverName.rfind(kPrefix, 0) == 0) serverName = serverName.substr(serverName.find('.') + 1);
  machine->serverName_ = serverName;
  CopyText(login.cpIpLocal, sizeof login.cpIpLocal, gatekin::DottedAddress(localAddress).c_str());
  return 0;
}

// Answers from the machine's stored container if there is one, otherwise asks the library by
// session handle. When the container found does not pass the probe, the session is logged out as
// well, so a new login is needed.
ClientContainer* DravixManager::GetClientContainer(DravixMachine* machine) {
  if (!machine) {
    INVALID_MACHINE("GetClientContainer");
    return nullptr;
  }
  if (ClientContainer* known = machine->clientContainer_) return known;
  const int64_t session = machine->login_->hSession;
  ClientContainer* container = interface_.ComGetClientContainer(session);
  if (!container) {
    QLOG(1, "DravixManager::GetClientContainer(): ComGetClientContainer failed - returning NULL");
    return nullptr;
  }
  // The probe asks whether system ticket 0 exists. A container without an Operation entry counts
  // as failed too.
  if (container->Operation &&
      container->Operation(container->handle, DRAVIX_TT_SYSTEM, 0, DRAVIX_OP_EXISTS, nullptr)) {
    QLOG(6, "DravixManager::GetClientContainer(): all good. Calling SetLocalClientContainer() ");
    // Stored only after the probe, because EnableDisableNotification and DeleteJobTicket use the
    // field without probing it.
    machine->clientContainer_ = container;
    return container;
  }
  QLOG(1,
       "DravixManager::GetClientContainer(): Unable to access TT_SYSTEM ticket 0, Logging out...");
  interface_.ComLogout(session);
  return nullptr;
}

// Checks the server by address, without a session; a null host means the one in the login record.
// Whatever code the library's check fails with, the caller gets the single unavailable code.
int DravixManager::IsAlive(DravixMachine* machine, const char* host) {
  if (!machine) {
    INVALID_MACHINE("IsAlive");
    return -1;
  }
  TLogin& login = *machine->login_;
  const std::string target = host ? host : login.cpIpServer;
  if (interface_.ComCheckServer(target.c_str(), DRAVIX_SERVER_PORT) != 0) return kServerUnavailable;
  const uint32_t localAddress = interface_.ComGetLocalAddress(target.c_str(), DRAVIX_SERVER_PORT);
  // The address is the one found for the probed target, so probing another host also changes
  // cpIpLocal, which GetServerInfo reads.
  CopyText(login.cpIpLocal, sizeof login.cpIpLocal, gatekin::DottedAddress(localAddress).c_str());
  return 0;
}

// Registers fGUI2NOTIFICATION with the machine as its user pointer and keeps the id the library
// answers with. The raw pointer keeps nothing alive, so the machine must outlive the registration.
// It needs the session handle and therefore a login.
int DravixManager::SetCallback(DravixMachine* machine) {
  if (!machine) {
    INVALID_MACHINE("SetCallback");
    return -1;
  }
  const STICKET_FACTORY* table = g_ticketTable;
  // A missing table, a missing entry and a failed creation all end in a null ticket. A ticket that
  // is not null thus also proves that the table can be dereferenced for the release below.
  STICKET_ACCESS* ticket = table && table->CreateTicket ? table->CreateTicket(nullptr) : nullptr;
  if (!ticket) {
    machine->notificationId_ = -1;
    return -1;
  }
  ticket->SetParameter(ticket->handle, DRAVIX_KEY_CALLBACK, STICKET_TYPE_POINTER,
                       reinterpret_cast<const void*>(&fGUI2NOTIFICATION), STICKET_INDEX_WHOLE);
  ticket->SetParameter(ticket->handle, DRAVIX_KEY_CALLBACK_USER, STICKET_TYPE_POINTER, machine,
                       STICKET_INDEX_WHOLE);
  // Sent straight to the library: the block is a ticket, so no command tag goes into it.
  const int result =
      interface_.ComSendCommand(machine->login_->hSession, DRAVIX_CMD_SET_CALLBACK, 0, ticket);
  int id = -1;
  if (result == 0) {
    int32_t value = -1;
    // The id comes back in the same ticket, so it has to be read before the release. If it is
    // absent, the id stays -1 although the result is 0.
    if (ticket->GetParameter(ticket->handle, DRAVIX_KEY_NOTIFICATION_ID, STICKET_TYPE_INT, &value,
                             STICKET_INDEX_WHOLE))
      id = value;
    QLOG(6,
         "DravixManager::SetCallback(): CMD_SET_CALLBACK for fGUI2NOTIFICATION() succeeded. "
         "Received iGUINotificationID = %d",
         id);
  } else {
    QLOG(1, "DravixManager::SetCallback(): CMD_SET_CALLBACK for fGUI2NOTIFICATION() failed !!!");
  }
  // A failed registration stores -1 here and so drops the id of an earlier one.
  machine->notificationId_ = id;
  table->ReleaseTicket(&ticket);
  return result;
}

int DravixManager::Logout(DravixMachine* machine) {
  QTRACE_SCOPE();
  if (!machine) {
    INVALID_MACHINE("Logout");
    return -1;
  }
  // Lowered before the library call, so that the flag already refuses notifications while the
  // session is being closed.
  machine->acceptNotifications_ = false;
  return interface_.ComLogout(machine->login_->hSession);
}

// Passes the same record that Initialize handed over, which must therefore still exist.
int DravixManager::Uninitialize(DravixMachine* machine) {
  QTRACE_SCOPE();
  if (!machine) {
    INVALID_MACHINE("Uninitialize");
    return -1;
  }
  return interface_.ComUninitialize(machine->login_.get());
}

// Sends one named command and returns the library's code unchanged. The block works both ways:
// callers such as CreateNewTicket read the reply from the memory they sent. Outside the folder
// commands its first four bytes belong to the tag, and whatever a caller puts there is
// overwritten.
int DravixManager::SendCommand(DravixMachine* machine, const char* name, int size, void* block) {
  if (!machine) {
    INVALID_MACHINE("SendCommand");
    return -1;
  }
  if (name && IsFolderCommand(name)) {
    // strlen leaves out the terminating zero: "/tmp/p" goes out with size 6, whatever size the
    // caller gave. A null block goes out with 0.
    size = block ? static_cast<int>(std::strlen(static_cast<const char*>(block))) : 0;
  } else if (block && size >= static_cast<int>(sizeof(int32_t))) {
    // The cast in the condition keeps a negative size from comparing as a huge unsigned number;
    // such a size, a null block or one under four bytes is sent untagged. memcpy works for a block
    // of any alignment.
    const int32_t tag = DRAVIX_COMMAND_TAG;
    std::memcpy(block, &tag, sizeof tag);
  }
  const int result = interface_.ComSendCommand(machine->login_->hSession, name, size, block);
  if (result == 0)
    QLOG(6, "DravixManager::SendCommand(): %s command succeeded", Txt(name));
  else
    QLOG(1, "DravixManager::SendCommand(): %s command failed !!! Error code = %d", Txt(name),
         result);
  return result;
}

// Sends a single probe per call; retryCount does not drive a loop here but travels in the
// objectType field. A null machine, a failed send and a negative reply give the same code.
int DravixManager::SendCommand(DravixMachine* machine, int retryCount) {
  if (!machine) {
    INVALID_MACHINE("SendCommand");
    return kServerUnavailable;
  }
  RemoteCommandBlock block = NewBlock();
  block.objectType = retryCount;
  // Preset so that an answer which leaves the field untouched counts as not alive.
  block.result = -1;
  if (SendCommand(machine, kCmdIsAlive, sizeof block, &block) != 0) return kServerUnavailable;
  return block.result >= 0 ? 0 : kServerUnavailable;
}

// Both tickets go through as they are, with neither tag nor size, and neither is released here.
int DravixManager::SendCommand2(DravixMachine* machine, const char* name, STICKET_ACCESS* input,
                                STICKET_ACCESS* output) {
  if (!machine) {
    INVALID_MACHINE("SendCommand2");
    return -1;
  }
  const int result = interface_.ComSendCommand2(machine->login_->hSession, name, input, output);
  if (result == 0)
    QLOG(6, "DravixManager::SendCommand2(): %s command succeeded", Txt(name));
  else
    QLOG(1, "DravixManager::SendCommand2(): %s command failed !!! Error code = %d", Txt(name),
         result);
  return result;
}

// The file transfers share one shape; the operation's name goes into the line's format,
// so each caller passes its own literal lines.
#define FILE_TRANSFER(operation, entry)                                                      \
  if (!machine) {                                                                            \
    INVALID_MACHINE(operation);                                                              \
    return -1;                                                                               \
  }                                                                                          \
  const int result = interface_.entry(machine->login_->hSession, local, remote);             \
  if (result == 0)                                                                           \
    QLOG(6, "DravixManager::" operation "(): for remotefile %s succeeded.", Txt(remote));    \
  else                                                                                       \
    QLOG(1, "DravixManager::" operation "(): for remotefile %s failed !!! Error code = %d", \
         Txt(remote), result);                                                               \
  return result;

// The four transfers differ in the library entry they call and in the name they log. The local
// path comes before the remote one in both directions.
int DravixManager::PutFile(DravixMachine* machine, const char* local, const char* remote) {
  FILE_TRANSFER("PutFile", ComPutFile)
}

int DravixManager::PutFileInSync(DravixMachine* machine, const char* local, const char* remote) {
  FILE_TRANSFER("PutFileInSync", ComPutFileInSync)
}

int DravixManager::GetFile(DravixMachine* machine, const char* local, const char* remote) {
  FILE_TRANSFER("GetFile", ComGetFile)
}

int DravixManager::GetFileInSync(DravixMachine* machine, const char* local, const char* remote) {
  FILE_TRANSFER("GetFileInSync", ComGetFileInSync)
}

#undef FILE_TRANSFER

// The lower form: one library call with an info record the caller has filled. It creates and
// deletes no ticket; UploadJob comes through here as the last step of the job form.
int DravixManager::SendJob(DravixMachine* machine, TSendJobInfo* info, const char* local,
                           const char* remoteName) {
  if (!machine) {
    INVALID_MACHINE("SendJob");
    return -1;
  }
  const int result = interface_.ComSendJob(machine->login_->hSession, info, local, remoteName);
  if (result == 0)
    QLOG(6, "DravixManager::SendJob(): for remotefile %s succeeded.", Txt(remoteName));
  else
    QLOG(1, "DravixManager::SendJob(): for remotefile %s failed !!! Error code = %d",
         Txt(remoteName), result);
  return result;
}

// Until the ticket exists a failure leaves nothing to undo; from PrepareJob on, each error path
// has to decide what becomes of the ticket. jobId may be null.
int DravixManager::SendJob(DravixMachine* machine, int deviceId, int workflowId, int mediaId,
                           const char* localFilePath, int* jobId) {
  if (!machine) {
    INVALID_MACHINE("SendJob");
    return kJobFailed;
  }
  // Set early so that the failures below leave -1 with the caller. A null machine returns before
  // this and leaves *jobId as it was.
  if (jobId) *jobId = -1;
  QLOG(6,
       "DravixManager::SendJob(): Entry params: DeviceID=%d, WorkflowID=%d, MediaID=%d, "
       "szLocalFilePath=%s",
       deviceId, workflowId, mediaId, Txt(localFilePath));
  const int handle = SendJobHandle(machine, localFilePath);
  int ticket = -1;
  try {
    ticket = CreateNewTicket(machine);
  } catch (...) {
    // A ticket-creation failure ends the job road with its code; it must not reach the
    // caller's worker thread or an export.
    ticket = -1;
  }
  if (ticket == -1) {
    QLOG(1, "DravixManager::SendJob(): CreateNewTicket Failed !!!");
    return kJobFailed;
  }
  const int prepared = PrepareJob(machine, localFilePath, ticket, workflowId, mediaId, handle, deviceId);
  if (prepared != 0) {
    QLOG(1, "DravixManager::SendJob(): PrepareJob Failed !!! Error code = %d", prepared);
    // No file has been uploaded at this point, so the ticket goes whatever the code was.
    DeleteJobTicket(machine, ticket);
    return prepared;
  }
  const int uploaded = UploadJob(machine, localFilePath, ticket, 0, handle, 0);
  if (uploaded != 0) {
    QLOG(1, "DravixManager::SendJob(): UploadJob Failed !!! Error code = %d", uploaded);
    // Without the server's answer the server may hold the whole job: its ticket stays, so
    // that the job is found by its name.
    if (uploaded != kServerUnavailable) DeleteJobTicket(machine, ticket);
    return uploaded;
  }
  QLOG(6, "DravixManager::SendJob(): Job successfully created - JobID=%d", ticket);
  // The job id given to the caller is the id of its ticket.
  if (jobId) *jobId = ticket;
  return 0;
}

// A best effort: it uses the stored container without looking one up and ignores the outcome, so
// the caller's own error code stands. Without a container the ticket remains.
void DravixManager::DeleteJobTicket(DravixMachine* machine, int ticketId) {
  ClientContainer* container = machine->clientContainer_;
  if (!container || !container->Operation) return;
  char zero = 0;
  container->Operation(container->handle, DRAVIX_TT_JOB, ticketId, DRAVIX_OP_DELETE, &zero);
}

// Fetches the handle that the prepare and upload steps pass along, or -1 when the command fails.
int DravixManager::SendJobHandle(DravixMachine* machine, const char* localFilePath) {
  if (!machine) {
    INVALID_MACHINE("SendJobHandle");
    return -1;
  }
  RemoteCommandBlock block = NewBlock();
  block.objectId = -1;
  CopyText(block.text2, sizeof block.text2, gatekin::FolderPart(Txt(localFilePath)).c_str());
  QLOG(6, "DravixManager::SendJobHandle(): CMD_GET_SENDJOB_HANDLE, Filename=%s", block.text2);
  if (SendCommand(machine, kCmdSendJobHandle, sizeof block, &block) != 0) {
    QLOG(1, "DravixManager::SendJobHandle(): CMD_GET_SENDJOB_HANDLE failed !!! Filename=%s",
         block.text2);
    return -1;
  }
  // The tag reads the same in both byte orders, so this only swaps for a reply that
  // rewrote the tag.
  return block.tag == DRAVIX_COMMAND_TAG ? block.result : SwapBytes(block.result);
}

// Returns the new id and reports every failure by throwing; SendJob turns that into a code.
int DravixManager::CreateNewTicket(DravixMachine* machine) {
  if (!machine) {
    INVALID_MACHINE("CreateNewTicket");
    throw std::runtime_error("Failed to create ticket -  Invalid DravixMachine instance");
  }
  RemoteCommandBlock block = NewBlock();
  block.objectId = DRAVIX_ID_NEW;
  block.objectType = DRAVIX_TT_JOB;
  // The send must succeed, the reply's result must be exactly 1 and the id must be in range. A
  // result of 0 fails even after a good send, and so does id 16777216.
  if (SendCommand(machine, kCmdCreateTicket, sizeof block, &block) == 0 && block.result == 1 &&
      block.objectId <= kMaxTicketId)
    return block.objectId;
  QLOG(1, "DravixManager::CreateNewTicket(): CMD_CREATE_TICKET failed !!!");
  throw std::runtime_error("Failed to create ticket");
}

// The block's general fields are reused for the job: objectType carries the device, parameter the
// handle and result the workflow. Exchanging two of them would still send plausible numbers, only
// in the wrong roles.
int DravixManager::PrepareJob(DravixMachine* machine, const char* localFilePath, int ticketId,
                              int workflowId, int mediaId, int handle, int deviceId) {
  if (!machine) {
    INVALID_MACHINE("PrepareJob");
    return -1;
  }
  RemoteCommandBlock block = NewBlock();
  block.objectId = ticketId;
  block.objectType = deviceId;
  block.parameter = handle;
  block.result = workflowId;
  // A negative mediaId leaves text1 as NewBlock made it, while 0 is sent as the text "0".
  if (mediaId >= 0) CopyText(block.text1, sizeof block.text1, std::to_string(mediaId).c_str());
  // The $(JOB) part is sent literally; nothing here expands it.
  const std::string remoteName = "$(JOB)/" + gatekin::FileNamePart(Txt(localFilePath));
  CopyText(block.text2, sizeof block.text2, remoteName.c_str());
  QLOG(6,
       "DravixManager::PrepareJob(): CMD_JOB_PREPARE, remoteName=%s, iTicketID=%d, "
       "iOutputdevice=%d, iMediaPresetID=%d",
       block.text2, ticketId, deviceId, mediaId);
  return SendCommand(machine, kCmdJobPrepare, sizeof block, &block);
}

int DravixManager::UploadJob(DravixMachine* machine, const char* localFilePath, int ticketId,
                             int infoValueA, int handle, int infoValueB) {
  if (!machine) {
    INVALID_MACHINE("UploadJob");
    return -1;
  }
  TSendJobInfo info;
  // Fields not assigned below go out as zero.
  std::memset(&info, 0, sizeof info);
  info.iSize = TSENDJOBINFO_SIZE;
  info.iValueB = infoValueB;
  info.iValueA = infoValueA;
  info.iJobTicketId = ticketId;
  info.iSendJobHandle = handle;
  std::string uploadFolder = "$(UPLOADJOB)";  // freed when the call has returned
  // The field takes a writable char pointer, hence a string with its own buffer instead of a
  // literal.
  info.cpUploadFolder = uploadFolder.data();
  const std::string remoteName = gatekin::FileNamePart(Txt(localFilePath));
  QLOG(6, "DravixManager::UploadJob(): szFileName=%s, iJobID=%d", Txt(localFilePath), ticketId);
  return SendJob(machine, &info, localFilePath, remoteName.c_str());
}

// The job is addressed by its unique file name and not by its ticket id, so the caller has to keep
// that name.
int DravixManager::StopJob(DravixMachine* machine, const char* uniqueFileName) {
  if (!machine) {
    INVALID_MACHINE("StopJob");
    return -1;
  }
  const int result = interface_.ComStopJob(machine->login_->hSession, uniqueFileName);
  if (result == 0)
    QLOG(6, "DravixManager::StopJob(): for %s succeeded.", Txt(uniqueFileName));
  else
    QLOG(1, "DravixManager::StopJob(): for %s failed !!! Error code = %d", Txt(uniqueFileName),
         result);
  return result;
}

// Uses no session handle: the address comes from cpIpLocal, which a successful Login or IsAlive
// fills in, so one of them has to run first. The buffer must hold bufferSize bytes.
int DravixManager::GetServerInfo(DravixMachine* machine, int bufferSize, void* buffer) {
  if (!machine) {
    INVALID_MACHINE("GetServerInfo");
    return -1;
  }
  const char* local = machine->login_->cpIpLocal;
  const int result = interface_.ComGetServerInfo(local, DRAVIX_SERVER_PORT, bufferSize, buffer);
  if (result == 0)
    QLOG(6, "DravixManager::GetServerInfo(): for %s(%d) succeeded.", local, DRAVIX_SERVER_PORT);
  else
    QLOG(1, "DravixManager::GetServerInfo(): for %s(%d) failed !!! Error code = %d", local,
         DRAVIX_SERVER_PORT, result);
  return result;
}

int DravixManager::GetTicketData(DravixMachine* machine, int ticketType, int subType,
                                 int ticketId, int* bufferSize, void* buffer) {
  if (!machine) {
    INVALID_MACHINE("GetTicketData");
    return -1;
  }
  return interface_.ComGetTicketData(machine->login_->hSession, ticketType, subType, ticketId,
                                     bufferSize, buffer);
}

// Switches the subscription on when keys is given and off when it is null, under the id that
// SetCallback stored. It takes the container as stored, so Login and SetCallback have to come
// first.
bool DravixManager::EnableDisableNotification(DravixMachine* machine, int ticketType,
                                              int ticketId, const char* const* keys) {
  if (!machine) {
    INVALID_MACHINE("EnableDisableNotification");
    return false;
  }
  ClientContainer* container = machine->clientContainer_;
  if (!container) {
    QLOG(1,
         "DravixManager::EnableDisableNotification(): Invalid LocalClientContainer !!!");
    return false;
  }
  if (!container->SetKeySubscription) return false;
  return container->SetKeySubscription(container->handle, ticketType, ticketId,
                                       machine->notificationId_, keys != nullptr, keys);
}
