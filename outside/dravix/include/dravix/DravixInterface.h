// The C contract of the communication library (libDravix.so).
//
// The session library, the driver library and our stand-in all compile against this one header.
// Every record here is a fixed binary layout shared with callers that compute byte offsets, so
// each size and offset is pinned with static_assert below. Little-endian x86_64 throughout.
//
// Decisions this library takes where its callers leave the choice open are marked "Decision:"
// and kept here, in one place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Ticket store types; the ticket store's own headers define them. Only pointers travel here.
struct STICKET_ACCESS;
struct STICKET_MULTIPAR;
struct STICKET_FACTORY;

#define DRAVIX_EXPORT extern "C" __attribute__((visibility("default")))

// ---------------------------------------------------------------------------------------------
// Error codes (all negative; 0 is success)
// ---------------------------------------------------------------------------------------------
enum : int {
    COMERR_OK = 0,
    // Decision: the session library's own job-road failure code; never produced by the library.
    COMERR_SESSION_JOB_FAILED = -2000,
    COMERR_INVALID_SESSION = -2001,  // zero, stale or closed session handle
    COMERR_BAD_ARGUMENT = -2002,     // null argument, wrong record size, text too long
    // Server not reachable, connection lost, or no reply in time: callers treat every one of
    // these as "server not answering".
    COMERR_SERVER_UNAVAIL = -2005,
    COMERR_CREATE_TICKETCONTAINER = -2007,
    COMERR_LOCAL_FILE = -2010,       // local file cannot be read or written
    COMERR_REMOTE_FILE = -2011,      // remote path refused or missing on the server
    COMERR_UNKNOWN_JOB = -2012,      // unknown send-job handle or job name
    COMERR_UNKNOWN_COMMAND = -2020,  // the server has no handler for the command name
    COMERR_UNKNOWN_USER = -2030,
    COMERR_WRONG_PASSWORD = -2031,
    COMERR_USER_IS_LOCKED = -2033,
    COMERR_NO_MATCHINGGUI_TYPE = -2038,
    // Decision: the server refuses a change that the session's user may not make.
    COMERR_ACCESS_DENIED = -2040,
};

// The server port every caller passes. DRAVIX_PORT_OVERRIDE (environment) maps it to another
// port so that tests can run side by side; any other port is used as given.
constexpr int DRAVIX_SERVER_PORT = 50005;
constexpr const char* DRAVIX_PORT_OVERRIDE_ENV = "DRAVIX_PORT_OVERRIDE";
// DRAVIX_HOST_OVERRIDE (environment) names the address the library connects to, whatever host a
// caller passes, so that a test can log in to a named remote server on loopback.
constexpr const char* DRAVIX_HOST_OVERRIDE_ENV = "DRAVIX_HOST_OVERRIDE";

// Access level written into TLogin.accessLevel for administrators.
constexpr int DRAVIX_ACCESS_ADMIN = 16;

// Decision: client kinds (TLogin.iGUIType on input) are a bit mask. A user account lists the
// kinds it may log in with; a login whose mask shares no bit with it fails with
// COMERR_NO_MATCHINGGUI_TYPE. The driver library logs in as DRAVIX_CLIENT_KIND_DRIVER.
enum : uint32_t {
    DRAVIX_CLIENT_KIND_CONSOLE = 0x00000001u,
    DRAVIX_CLIENT_KIND_OPERATOR = 0x00000002u,
    DRAVIX_CLIENT_KIND_DRIVER = 0x00000004u,
    DRAVIX_CLIENT_KIND_ALL = 0xFFFFFFFFu,
};

// Decision: the fixed request code in objectType of "remote.validate.user" ("VALU").
constexpr int32_t DRAVIX_VALIDATE_USER_CODE = 0x56414C55;

// Ticket types and special ids used with containers.
enum : int {
    DRAVIX_TT_SYSTEM = 0,
    DRAVIX_TT_USER = 1,
    DRAVIX_TT_JOB = 3,
    DRAVIX_TT_PRINTER = 5,
    DRAVIX_ID_ANY = -1,      // "no particular ticket" (macro resolver request uses (-1, -1))
    DRAVIX_ID_ALL = -3,      // every ticket (of every type when used as the type too)
    DRAVIX_ID_NEW = -4,      // Operation 104: create the next ticket of the type
};

// ---------------------------------------------------------------------------------------------
// TLogin: the login record (2632 bytes, zero-filled by the caller)
// ---------------------------------------------------------------------------------------------
struct TLogin {
    int32_t iSize;              // 0: 2632, checked by the library
    char cpUserName[128];       // 4
    char cpPassword[128];       // 132
    char cpIpLocal[128];        // 260: written by the caller's binding
    int32_t iLocalPort;         // 388
    uint8_t reserved392[128];   // 392
    char cpIpServer[128];       // 520
    int32_t iPort;              // 648
    uint8_t reserved652[132];   // 652
    int64_t hSession;           // 784: written by ComInitUTF8Support
    int32_t iGUIType;           // 792: client kind mask in; user id out of ComLogin
    int32_t accessLevel;        // 796: out of ComLogin
    uint8_t reserved800[28];    // 800
    int32_t iMajorVersion;      // 828
    int32_t iMinorVersion;      // 832
    int32_t iPatchVersion;      // 836
    uint8_t reserved840[1792];  // 840: the library's; unused by the stand-in
};
constexpr int32_t TLOGIN_SIZE = 2632;

// ---------------------------------------------------------------------------------------------
// TSendJobInfo: the record handed to ComSendJob (160 bytes)
// ---------------------------------------------------------------------------------------------
struct TSendJobInfo {
    int32_t iSize;              // 0: 160, checked by the library
    int32_t iValueB;            // 4: 0 on the job road; nesting job id for nesting uploads
    int32_t iValueA;            // 8: 0 on the job road; 1 for nesting uploads
    int32_t iJobTicketId;       // 12
    uint8_t reserved16[128];    // 16
    int32_t iSendJobHandle;     // 144
    int32_t reserved148;        // 148
    // 152: "$(UPLOADJOB)" as a heap copy. The caller frees it right after the call, so the
    // library copies the text at once and never keeps the pointer.
    char* cpUploadFolder;
};
constexpr int32_t TSENDJOBINFO_SIZE = 160;

// ---------------------------------------------------------------------------------------------
// RemoteCommandBlock: the record of a named "remote.*" command (540 bytes, or 540 + 4n)
// ---------------------------------------------------------------------------------------------
// Decision: the stand-in always answers in little-endian order, so a reply's tag stays
// DRAVIX_COMMAND_TAG and callers never need to swap.
// Decision: "parameter" (offset 16) is read by the server for every command that uses it
// ("remote.job.prepare" puts the send-job handle there); other commands send 0.
constexpr int32_t DRAVIX_COMMAND_TAG = 0x49494949;
constexpr int32_t DRAVIX_COMMAND_TEXT_LEN = 258;  // at most 257 bytes and the terminator

struct RemoteCommandBlock {
    int32_t tag;         // 0: DRAVIX_COMMAND_TAG
    int32_t size;        // 4: 540, or 540 + 4n for the id-list form
    int32_t objectId;    // 8: "word 2"; replies may put a new id here
    int32_t objectType;  // 12: "word 3"
    int32_t parameter;   // 16: "word 4"
    int32_t result;      // 20: "word 5"; the reply value
    char text1[DRAVIX_COMMAND_TEXT_LEN];  // 24
    char text2[DRAVIX_COMMAND_TEXT_LEN];  // 282
    // 540: the id-list form ("remote.nesting.job.moveback") continues with int32 ids[result].
};
constexpr int32_t REMOTE_COMMAND_BLOCK_SIZE = 540;

// The ids of the variable form (540 + 4n bytes).
inline int32_t* RemoteCommandBlockIds(RemoteCommandBlock* block) {
    return reinterpret_cast<int32_t*>(reinterpret_cast<char*>(block) + REMOTE_COMMAND_BLOCK_SIZE);
}

// ---------------------------------------------------------------------------------------------
// Notifications
// ---------------------------------------------------------------------------------------------
// fGUI2NOTIFICATION: registered with ComSendCommand(session, "local.set.callback", 0, ticket)
// where the ticket (STICKET_ACCESS*) holds "pGUI2Notification" and "pUser" (type 1, pointers).
// On success the library writes "iGUINotificationID" (type 2) into the same ticket; it copies
// what it keeps, so the caller may free the ticket at once.
//
// Called on the library's own dispatch thread, never on the socket reader: callbacks of one
// session run one at a time in the order the server sent them, may call the library again, and
// none runs or is in flight once ComLogout of that session has returned. "data" is valid during
// the call only.
//
// Decision: data is always a STICKET_MULTIPAR array ended by a null key:
//   kind 1 (key values changed): one record per value; a key with several values comes as
//     consecutive records sharing one key pointer; param = the subscription id.
//   kinds 4 and 5 (ticket created / deleted): data null; param -1.
//   kind 9 (asynchronous ComGetFile finished): record 0 carries the local path as its key and
//     as a type 4 value (index -1); param = the transfer's code (0 = the file arrived).
//   Other kinds (6, 7, 11, 15, 16, 17) are only raised when a test tells the server to emit them;
//     they carry record 0 (key, value) and, for 6 and 17, record 1 whose value is an int32*.
typedef void (*DRAVIX_GUI2NOTIFICATION)(void* pUser, int kind, int param, int ticketId,
                                        int ticketType, void* data);

enum : int {
    DRAVIX_NOTIFY_NONE = 0,
    DRAVIX_NOTIFY_VALUES = 1,
    DRAVIX_NOTIFY_TICKET_CREATED = 4,
    DRAVIX_NOTIFY_TICKET_DELETED = 5,
    DRAVIX_NOTIFY_FILE_ARRIVED = 9,
};

constexpr const char* DRAVIX_CMD_SET_CALLBACK = "local.set.callback";
constexpr const char* DRAVIX_CMD_SET_PREVIEWFOLDER = "local.set.previewfolder";
constexpr const char* DRAVIX_CMD_SET_THUMBNAILFOLDER = "local.set.thumbnailfolder";
constexpr const char* DRAVIX_KEY_CALLBACK = "pGUI2Notification";
constexpr const char* DRAVIX_KEY_CALLBACK_USER = "pUser";
constexpr const char* DRAVIX_KEY_NOTIFICATION_ID = "iGUINotificationID";
// Decision: the preview and thumbnail folders are only remembered per session; nothing in the
// stand-in writes into them.

// ---------------------------------------------------------------------------------------------
// Subscriber descriptor (400 bytes, built on the caller's stack: the library copies it)
// ---------------------------------------------------------------------------------------------
// Value conventions of the callbacks: int -> const int32_t*, double -> const double*,
// text -> the const char* itself (as in a ticket write).
typedef bool (*DRAVIX_ON_SUBSCRIBED_VALUE)(void* ctx, int type, int id, const char* key, int vt,
                                           const void* value, int index);
// entries ends at a null key; the callee sets each entry's result byte.
typedef bool (*DRAVIX_ON_SUBSCRIBED_VALUES)(void* ctx, int type, int id, STICKET_MULTIPAR* entries);
typedef bool (*DRAVIX_SUBSCRIBER_HOOK)(void* ctx);

struct DRAVIX_SUBSCRIBER_DESCRIPTOR {
    uint64_t size;          // 0: 400
    uint32_t version;       // 8: 2
    uint32_t reserved12;
    void* context;          // 16: passed back as ctx (Decision)
    uint8_t flag;           // 24: 0
    uint8_t reserved25[7];
    DRAVIX_ON_SUBSCRIBED_VALUE OnSubscribedValue;    // 32
    DRAVIX_ON_SUBSCRIBED_VALUES OnSubscribedValues;  // 40
    // 48, 56: Decision: never called by the library.
    DRAVIX_SUBSCRIBER_HOOK hook48;
    DRAVIX_SUBSCRIBER_HOOK hook56;
    uint8_t reserved64[336];
};
constexpr uint64_t DRAVIX_SUBSCRIBER_DESCRIPTOR_SIZE = 400;

// The name record passed with RegisterKeySubscriber: {"NEVERUSED", 0}; not read.
struct DRAVIX_SUBSCRIBER_NAME {
    const char* name;
    uint64_t reserved;
};

// ---------------------------------------------------------------------------------------------
// Macro resolver: expands texts that begin with "$(" (e.g. "$(JOB)/a.ps").
// ---------------------------------------------------------------------------------------------
// Decision: callers compile against this class and call Expand by name (it is the seventh
// virtual function, "slot 6" counting from 0, after the six reserved ones below). It returns
// `out`; a text without a known macro comes back unchanged. The object belongs to the container
// that handed it out and lives as long as the library.
class TicketMacroResolver {
public:
    virtual void Reserved0() const {}
    virtual void Reserved1() const {}
    virtual void Reserved2() const {}
    virtual void Reserved3() const {}
    virtual void Reserved4() const {}
    virtual void Reserved5() const {}
    virtual std::string& Expand(std::string& out, const std::string& text, int flag) const = 0;

protected:
    ~TicketMacroResolver() = default;
};

// ---------------------------------------------------------------------------------------------
// ClientContainer: the session's view of the server's tickets (and local containers)
// ---------------------------------------------------------------------------------------------
// Every entry takes the handle (offset 16) first; bool results are true for success. After
// logout a container handed out stays addressable and answers false or null: a stale pointer
// cannot crash the process.
typedef bool (*DRAVIX_WALK_TICKETS_CALLBACK)(void* ctx, int type, int id, STICKET_ACCESS* ticket);

// Operation codes (ClientContainer.Operation).
enum : int {
    DRAVIX_OP_CLEAR = 2,          // empty the ticket; (-3, -3) empties every ticket (local only)
    DRAVIX_OP_EXISTS = 101,       // out unused
    DRAVIX_OP_GET_TICKET = 102,   // *(STICKET_ACCESS**)out = the ticket object
    DRAVIX_OP_NEW_TICKET = 104,   // id -4: *(int*)out = new id (left -1 when none)
    DRAVIX_OP_DELETE = 106,       // out: one byte, not read
    DRAVIX_OP_MACRO_RESOLVER = 110,  // (-1, -1): *(TicketMacroResolver**)out, not owned
};

struct ClientContainer {
    uint64_t size;      // 0: sizeof(ClientContainer)
    uint32_t version;   // 8: 1
    uint32_t reserved12;
    void* handle;       // 16
    // 24: non-zero when Operation 110 gives a macro resolver (1 for server containers, 0 local).
    uint8_t hasMacroResolver;
    uint8_t reserved25[7];
    bool (*GetParameter)(void* h, int type, int id, const char* key, int vt, void* out, int index);  // 32
    bool (*GetMultiParameter)(void* h, int type, int id, STICKET_MULTIPAR* entries);  // 40
    void* reserved48;
    bool (*WalkTickets)(void* h, DRAVIX_WALK_TICKETS_CALLBACK cb, void* ctx, int type);  // 56
    void* reserved64[20];  // 64..223
    bool (*SetParameter)(void* h, int type, int id, const char* key, int vt, const void* value,
                         int index);  // 224
    bool (*SetMultiParameter)(void* h, int type, int id, STICKET_MULTIPAR* entries);  // 232
    bool (*MergeTicket)(void* h, int type, int id, const STICKET_ACCESS* source,
                        const char* const* keys, uint8_t flag);  // 240
    bool (*Operation)(void* h, int type, int id, int code, void* out);  // 248
    void* reserved256[21];  // 256..423
    // 424. Decision: enable 1 with a change source links a local container to this one (ids
    // {-3}: every type); enable 0 with a null source only ends the automatic forwarding of the
    // local container's changes, which our local containers never do. Both calls give true;
    // the local container keeps its values locally until they are merged explicitly.
    bool (*Connect)(void* h, int* ids, void* source, uint8_t enable, int zero);
    // 432: enable 1 + keys (null-terminated): report changes of these keys of (type, id or -3)
    // to subscriber subId (a notification id or a RegisterKeySubscriber id); keys accumulate
    // over calls. enable 0 or null keys: stop reporting (type, id) to subId.
    bool (*SetKeySubscription)(void* h, int type, int id, int subId, uint8_t enable,
                               const char* const* keys);
    void* (*GetChangeSource)(void* h);  // 440
    // 448. Decision: the code of this thread's last change (write, merge, clear, creation or
    // deletion, through any container of the library) that the server refused or did not take,
    // and clears it; 0 when none failed since the last take. The server's own code; for a
    // ticket it does not hold the server answers COMERR_BAD_ARGUMENT; COMERR_SERVER_UNAVAIL
    // when it did not answer or the session is gone. A call refused before anything was sent
    // (a null argument) leaves the code as it was.
    int (*TakeLastFailure)(void* h);
    // 456: a ticket the container does not hold yet, fetched from the server; null if none.
    // Decision: flags are not read.
    STICKET_ACCESS* (*LoadTicket)(void* h, int type, int id, uint64_t flags);
    void* reserved464;
    // 472: writes a subscription id >= 0 into *subId. The descriptor is copied.
    bool (*RegisterKeySubscriber)(void* h, int* subId, const void* descriptor, int zero,
                                  const void* nameRecord);
    void* reserved480[4];  // 480..511
};
constexpr uint64_t CLIENT_CONTAINER_SIZE = 512;

// ---------------------------------------------------------------------------------------------
// Local-container table (interface offset 120): containers that keep values locally only
// ---------------------------------------------------------------------------------------------
struct DRAVIX_LOCALCONTAINER_TABLE {
    uint64_t size;      // 0: 40
    uint32_t version;   // 8: 1
    uint32_t reserved12;
    ClientContainer* (*Create)(int a, int b);  // 16: called with (0, 0); a new, empty container
    void* reserved24;                          // 24: null
    void (*Destroy)(ClientContainer** pp);     // 32: null-safe, clears *pp
};
constexpr uint64_t DRAVIX_LOCALCONTAINER_TABLE_SIZE = 40;

// ---------------------------------------------------------------------------------------------
// TDravixInterface: the record ComGetInterface fills (320 bytes)
// ---------------------------------------------------------------------------------------------
struct TDravixInterface {
    uint64_t size;  // 0: 320, written by the caller
    void* reserved8;
    int (*ComCheckServer)(const char* host, int port);  // 16
    int (*ComLogin)(TLogin* login);  // 24
    int (*ComLogout)(int64_t session);  // 32
    int (*ComUninitialize)(TLogin* login);  // 40
    // 48: subType 0: one int32, the number of tickets of `type`; subType 1: that many ids.
    // *sizeBytes is the buffer's size in bytes; on success it holds the bytes written.
    int (*ComGetTicketData)(int64_t session, int type, int subType, int id, int* sizeBytes,
                            void* buffer);
    void* reserved56;
    void* reserved64;
    int (*ComSendCommand)(int64_t session, const char* name, int size, void* block);  // 72
    int (*ComPutFile)(int64_t session, const char* local, const char* remote);  // 80
    // 88: asynchronous; completion raises notification kind 9 with the local path as its key.
    int (*ComGetFile)(int64_t session, const char* local, const char* remote);
    int (*ComSendJob)(int64_t session, TSendJobInfo* info, const char* local,
                      const char* remoteName);  // 96
    // 104: IPv4 of the local side towards host, first octet in the most significant byte;
    // 0 when host cannot be reached.
    uint32_t (*ComGetLocalAddress)(const char* host, int port);
    const STICKET_FACTORY* ticketTable;  // 112: the ticket store's factory
    const DRAVIX_LOCALCONTAINER_TABLE* localContainerTable;  // 120
    ClientContainer* (*ComGetClientContainer)(int64_t session);  // 128
    int (*ComPutFileInSync)(int64_t session, const char* local, const char* remote);  // 136
    void* reserved144;
    int (*ComGetFileInSync)(int64_t session, const char* local, const char* remote);  // 152
    void* reserved160[3];  // 160..183
    int (*ComStopJob)(int64_t session, const char* uniqueFileName);  // 184
    int (*ComInitUTF8Support)(TLogin* login);  // 192
    // 200. Decision: asks host:port for its server name; `bufferSize` bytes at `buffer` receive
    // it NUL-terminated (cut to fit) when buffer is not null. 0 when the server answered.
    int (*ComGetServerInfo)(const char* host, int port, int bufferSize, void* buffer);
    // 208: a ticket command: the values of `in` travel with the request; the answer's values
    // are written into `out` (which may be null).
    int (*ComSendCommand2)(int64_t session, const char* name, STICKET_ACCESS* in,
                           STICKET_ACCESS* out);
    void* reserved216[13];  // 216..319
};
constexpr uint64_t TDRAVIX_INTERFACE_SIZE = 320;

// ComGetInterface: fills *rec (the caller zero-fills it and writes 320 at offset 0).
// Decision: returns 0; -1 without touching anything when rec is null or rec->size < 320. Every
// call writes the same pointers.
typedef int (*PFN_ComGetInterface)(TDravixInterface* rec);
constexpr const char* DRAVIX_GET_INTERFACE_EXPORT = "ComGetInterface";
constexpr const char* DRAVIX_LIBRARY_FILE = "libDravix.so";

// ---------------------------------------------------------------------------------------------
// Pinned layouts
// ---------------------------------------------------------------------------------------------
static_assert(sizeof(void*) == 8, "64-bit layouts");

static_assert(sizeof(TLogin) == TLOGIN_SIZE);
static_assert(offsetof(TLogin, cpUserName) == 4);
static_assert(offsetof(TLogin, cpPassword) == 132);
static_assert(offsetof(TLogin, cpIpLocal) == 260);
static_assert(offsetof(TLogin, iLocalPort) == 388);
static_assert(offsetof(TLogin, cpIpServer) == 520);
static_assert(offsetof(TLogin, iPort) == 648);
static_assert(offsetof(TLogin, hSession) == 784);
static_assert(offsetof(TLogin, iGUIType) == 792);
static_assert(offsetof(TLogin, accessLevel) == 796);
static_assert(offsetof(TLogin, iMajorVersion) == 828);
static_assert(offsetof(TLogin, iMinorVersion) == 832);
static_assert(offsetof(TLogin, iPatchVersion) == 836);

static_assert(sizeof(TSendJobInfo) == TSENDJOBINFO_SIZE);
static_assert(offsetof(TSendJobInfo, iValueB) == 4);
static_assert(offsetof(TSendJobInfo, iValueA) == 8);
static_assert(offsetof(TSendJobInfo, iJobTicketId) == 12);
static_assert(offsetof(TSendJobInfo, iSendJobHandle) == 144);
static_assert(offsetof(TSendJobInfo, cpUploadFolder) == 152);

static_assert(sizeof(RemoteCommandBlock) == REMOTE_COMMAND_BLOCK_SIZE);
static_assert(offsetof(RemoteCommandBlock, size) == 4);
static_assert(offsetof(RemoteCommandBlock, objectId) == 8);
static_assert(offsetof(RemoteCommandBlock, objectType) == 12);
static_assert(offsetof(RemoteCommandBlock, parameter) == 16);
static_assert(offsetof(RemoteCommandBlock, result) == 20);
static_assert(offsetof(RemoteCommandBlock, text1) == 24);
static_assert(offsetof(RemoteCommandBlock, text2) == 282);

static_assert(sizeof(DRAVIX_SUBSCRIBER_DESCRIPTOR) == DRAVIX_SUBSCRIBER_DESCRIPTOR_SIZE);
static_assert(offsetof(DRAVIX_SUBSCRIBER_DESCRIPTOR, version) == 8);
static_assert(offsetof(DRAVIX_SUBSCRIBER_DESCRIPTOR, context) == 16);
static_assert(offsetof(DRAVIX_SUBSCRIBER_DESCRIPTOR, flag) == 24);
static_assert(offsetof(DRAVIX_SUBSCRIBER_DESCRIPTOR, OnSubscribedValue) == 32);
static_assert(offsetof(DRAVIX_SUBSCRIBER_DESCRIPTOR, OnSubscribedValues) == 40);
static_assert(offsetof(DRAVIX_SUBSCRIBER_DESCRIPTOR, hook48) == 48);
static_assert(offsetof(DRAVIX_SUBSCRIBER_DESCRIPTOR, hook56) == 56);
static_assert(sizeof(DRAVIX_SUBSCRIBER_NAME) == 16);

static_assert(sizeof(ClientContainer) == CLIENT_CONTAINER_SIZE);
static_assert(offsetof(ClientContainer, version) == 8);
static_assert(offsetof(ClientContainer, handle) == 16);
static_assert(offsetof(ClientContainer, hasMacroResolver) == 24);
static_assert(offsetof(ClientContainer, GetParameter) == 32);
static_assert(offsetof(ClientContainer, GetMultiParameter) == 40);
static_assert(offsetof(ClientContainer, WalkTickets) == 56);
static_assert(offsetof(ClientContainer, SetParameter) == 224);
static_assert(offsetof(ClientContainer, SetMultiParameter) == 232);
static_assert(offsetof(ClientContainer, MergeTicket) == 240);
static_assert(offsetof(ClientContainer, Operation) == 248);
static_assert(offsetof(ClientContainer, Connect) == 424);
static_assert(offsetof(ClientContainer, SetKeySubscription) == 432);
static_assert(offsetof(ClientContainer, GetChangeSource) == 440);
static_assert(offsetof(ClientContainer, TakeLastFailure) == 448);
static_assert(offsetof(ClientContainer, LoadTicket) == 456);
static_assert(offsetof(ClientContainer, RegisterKeySubscriber) == 472);

static_assert(sizeof(DRAVIX_LOCALCONTAINER_TABLE) == DRAVIX_LOCALCONTAINER_TABLE_SIZE);
static_assert(offsetof(DRAVIX_LOCALCONTAINER_TABLE, Create) == 16);
static_assert(offsetof(DRAVIX_LOCALCONTAINER_TABLE, Destroy) == 32);

static_assert(sizeof(TDravixInterface) == TDRAVIX_INTERFACE_SIZE);
static_assert(offsetof(TDravixInterface, ComCheckServer) == 16);
static_assert(offsetof(TDravixInterface, ComLogin) == 24);
static_assert(offsetof(TDravixInterface, ComLogout) == 32);
static_assert(offsetof(TDravixInterface, ComUninitialize) == 40);
static_assert(offsetof(TDravixInterface, ComGetTicketData) == 48);
static_assert(offsetof(TDravixInterface, ComSendCommand) == 72);
static_assert(offsetof(TDravixInterface, ComPutFile) == 80);
static_assert(offsetof(TDravixInterface, ComGetFile) == 88);
static_assert(offsetof(TDravixInterface, ComSendJob) == 96);
static_assert(offsetof(TDravixInterface, ComGetLocalAddress) == 104);
static_assert(offsetof(TDravixInterface, ticketTable) == 112);
static_assert(offsetof(TDravixInterface, localContainerTable) == 120);
static_assert(offsetof(TDravixInterface, ComGetClientContainer) == 128);
static_assert(offsetof(TDravixInterface, ComPutFileInSync) == 136);
static_assert(offsetof(TDravixInterface, ComGetFileInSync) == 152);
static_assert(offsetof(TDravixInterface, ComStopJob) == 184);
static_assert(offsetof(TDravixInterface, ComInitUTF8Support) == 192);
static_assert(offsetof(TDravixInterface, ComGetServerInfo) == 200);
static_assert(offsetof(TDravixInterface, ComSendCommand2) == 208);
