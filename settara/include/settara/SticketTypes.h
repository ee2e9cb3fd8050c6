#pragma once
// The C records shared by every ticket: the local tickets of this library, the tickets the
// communication library hands out for the server and the driver library's readers and writers.
// Layouts are fixed (x86_64); every offset is pinned below.
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

extern "C" {

// Public value type codes: what a caller writes, asks for, or a walk reports.
enum STICKET_TYPE : int32_t {
  STICKET_TYPE_NONE = 0,     // write: removal; read: receives the stored public type
  STICKET_TYPE_POINTER = 1,  // the pointer itself, never followed
  STICKET_TYPE_INT = 2,
  STICKET_TYPE_DOUBLE = 3,
  STICKET_TYPE_STRING = 4,  // zero-terminated UTF-8
  STICKET_TYPE_BINSTR = 5,
  STICKET_TYPE_ARRAY = 6,  // read only: the number of values of a key
  STICKET_TYPE_INT64 = 7,
  STICKET_TYPE_UINT32 = 8,
  STICKET_TYPE_UINT64 = 9,
};

// Index argument of every read and write.
enum : int32_t { STICKET_INDEX_WHOLE = -1, STICKET_INDEX_APPEND = -2 };

struct STICKET_BINSTR {
  const void* data;
  uint64_t length;
};

// One record of a batch read or write; an entry with a null or empty key ends the array.
struct STICKET_MULTIPAR {
  const char* key;
  int32_t type;
  void* value;    // the value or out argument of the single call
  int32_t index;  // the index argument of the single call
  bool result;    // set by the call: this record's read or write succeeded
};

// Returning false stops the walk.
typedef bool (*STICKET_WALK_CALLBACK)(void* context, const char* key, int32_t type, const void* value,
                                      int32_t index);

typedef void (*STICKET_AFTER_CALLBACK)(void* context);

// Filled by Operation kind 11.
struct STICKET_OWNER_INFO {
  void* owner;
  int32_t ticketType;
  int32_t ticketId;
};

struct STICKET_ACCESS;

typedef bool (*STICKET_PFN_GetParameter)(void* handle, const char* key, int32_t type, void* out, int32_t index);
typedef bool (*STICKET_PFN_GetMultiParameter)(void* handle, STICKET_MULTIPAR* records);
typedef bool (*STICKET_PFN_WalkParameter)(void* handle, STICKET_WALK_CALLBACK callback, void* context,
                                          const char* prefix, int32_t level);
typedef bool (*STICKET_PFN_SetParameter)(void* handle, const char* key, int32_t type, const void* value,
                                         int32_t index);
typedef bool (*STICKET_PFN_SetMultiParameter)(void* handle, STICKET_MULTIPAR* records);
typedef bool (*STICKET_PFN_MergeTicket)(void* handle, const STICKET_ACCESS* source, const char* const* keys,
                                        bool replace);
typedef bool (*STICKET_PFN_Operation)(void* handle, int32_t kind, void* argument);
typedef bool (*STICKET_PFN_Lock)(void* handle, int32_t slot, int32_t* owner, bool lock);
typedef bool (*STICKET_PFN_EnDisNotification)(void* handle, int32_t id, bool enable);
typedef bool (*STICKET_PFN_QueueAfterNotification)(void* handle, STICKET_AFTER_CALLBACK callback, void* context);

// The function table every ticket embeds and hands out. Unused slots are null.
struct STICKET_ACCESS {
  uint64_t size;     // always 576
  uint32_t version;  // always 2
  uint32_t unused0;
  void* handle;  // first argument of every function
  STICKET_PFN_GetParameter GetParameter;
  STICKET_PFN_GetMultiParameter GetMultiParameter;
  STICKET_PFN_WalkParameter WalkParameter;
  void* unused1[20];
  STICKET_PFN_SetParameter SetParameter;
  STICKET_PFN_SetMultiParameter SetMultiParameter;
  STICKET_PFN_MergeTicket MergeTicket;
  STICKET_PFN_Operation Operation;
  STICKET_PFN_Lock Lock;
  void* unused2[20];
  STICKET_PFN_EnDisNotification EnDisNotification;
  STICKET_PFN_QueueAfterNotification QueueAfterNotification;
  uint64_t unused3[19];

  // Typed members over the entries above. They hold no state and take no lock of their own.
  // A whole array is written in one batch (one change) and read with a count query and one batch.
  bool GetString(const char* key, std::string& out, int32_t index = -1) const;
  bool GetWString(const char* key, std::wstring& out, int32_t index = -1) const;  // ANSI code page
  bool GetStringSlashed(const char* key, std::string& out, int32_t index = -1) const;
  bool GetStringBackslashed(const char* key, std::string& out, int32_t index = -1) const;
  bool SetWString(const char* key, const std::wstring& value, int32_t index = -1) const;

  // False and out unchanged when the key is missing or empty; elements that cannot be read
  // as the element type are dropped.
  bool GetVector(const char* key, std::vector<int32_t>& out) const;
  bool GetVector(const char* key, std::vector<uint32_t>& out) const;
  bool GetVector(const char* key, std::vector<double>& out) const;
  bool GetVector(const char* key, std::vector<void*>& out) const;
  bool GetVector(const char* key, std::vector<const char*>& out) const;
  bool GetVector(const char* key, std::vector<int64_t>& out) const;
  bool GetVector(const char* key, std::vector<uint64_t>& out) const;
  bool GetVector(const char* key, std::vector<bool>& out) const;
  bool GetVector(const char* key, std::vector<std::string>& out) const;
  bool GetVector(const char* key, std::vector<std::wstring>& out) const;
  bool GetStringVectorSlashed(const char* key, std::vector<std::string>& out) const;
  bool GetStringVectorBackslashed(const char* key, std::vector<std::string>& out) const;

  // True only when every one of count elements was read.
  bool GetArray(const char* key, int32_t* first, std::size_t count) const;
  bool GetArray(const char* key, uint32_t* first, std::size_t count) const;
  bool GetArray(const char* key, double* first, std::size_t count) const;
  bool GetArray(const char* key, void** first, std::size_t count) const;
  bool GetArray(const char* key, const char** first, std::size_t count) const;
  bool GetArray(const char* key, int64_t* first, std::size_t count) const;
  bool GetArray(const char* key, uint64_t* first, std::size_t count) const;
  bool GetArray(const char* key, bool* first, std::size_t count) const;

  // An empty vector (or count 0) removes the key.
  bool SetVector(const char* key, const std::vector<int32_t>& values) const;
  bool SetVector(const char* key, const std::vector<uint32_t>& values) const;
  bool SetVector(const char* key, const std::vector<double>& values) const;
  bool SetVector(const char* key, const std::vector<int64_t>& values) const;
  bool SetVector(const char* key, const std::vector<uint64_t>& values) const;
  bool SetVector(const char* key, const std::vector<void*>& values) const;
  bool SetVector(const char* key, const std::vector<const char*>& values) const;
  bool SetVector(const char* key, const std::vector<bool>& values) const;
  bool SetVector(const char* key, const std::vector<std::string>& values) const;
  bool SetVector(const char* key, const std::vector<std::wstring>& values) const;
  bool SetStringVectorSlashed(const char* key, const std::vector<std::string>& values) const;

  bool SetArray(const char* key, const int32_t* first, std::size_t count) const;
  bool SetArray(const char* key, const uint32_t* first, std::size_t count) const;
  bool SetArray(const char* key, const double* first, std::size_t count) const;
  bool SetArray(const char* key, const int64_t* first, std::size_t count) const;
  bool SetArray(const char* key, const uint64_t* first, std::size_t count) const;
  bool SetArray(const char* key, void* const* first, std::size_t count) const;
  bool SetArray(const char* key, const char* const* first, std::size_t count) const;
  bool SetArray(const char* key, const bool* first, std::size_t count) const;  // count 0 changes nothing

  // Operation kind 11; {null, -1, -1} and false when it fails.
  bool GetOwnerInfo(STICKET_OWNER_INFO& out) const;
};

inline constexpr uint64_t STICKET_ACCESS_SIZE = 576;
inline constexpr uint32_t STICKET_ACCESS_VERSION = 2;

// Ticket kinds of Operation.
enum STICKET_OPERATION : int32_t {
  STICKET_OP_SAVE = 0,
  STICKET_OP_UNLOAD = 1,
  STICKET_OP_CLEAR = 2,
  STICKET_OP_FILTER = 3,
  STICKET_OP_COUNT_LOADING = 4,
  STICKET_OP_COUNT = 5,
  STICKET_OP_QUERY_NOTIFICATION = 6,
  STICKET_OP_INCREMENT = 7,
  STICKET_OP_USER_VALUE = 10,
  STICKET_OP_OWNER_INFO = 11,
  STICKET_OP_FACTORY = 12,
};

// The creation table (Operation kind 12 hands out its address).
struct STICKET_FACTORY {
  uint64_t size;     // 192
  uint64_t version;  // 1
  STICKET_ACCESS* (*CreateTicket)(const char* path);
  void (*ReleaseTicket)(STICKET_ACCESS** ticket);
  uint64_t mark;  // 2
  uint64_t unused[19];
};

}  // extern "C"

// The lock a ticket's table functions hold; an owner may share one among its tickets.
using STICKET_LOCK = std::recursive_mutex;

// An object that owns tickets and answers Operation kind 11.
class ITicketOwner {
 public:
  virtual ~ITicketOwner() = default;
  virtual void* OwnerValue() = 0;
};

// Copied into a ticket when it is built. The shared lock is used only when owner is set.
struct STICKET_IDENTITY {
  ITicketOwner* owner;
  int32_t ticketType;
  int32_t ticketId;
  void* userValue;  // a file ticket's string codec (ITicketTextCodec), or null
  STICKET_LOCK* sharedLock;
};

static_assert(sizeof(STICKET_BINSTR) == 16);
static_assert(offsetof(STICKET_BINSTR, length) == 8);

static_assert(sizeof(STICKET_MULTIPAR) == 32);
static_assert(offsetof(STICKET_MULTIPAR, key) == 0);
static_assert(offsetof(STICKET_MULTIPAR, type) == 8);
static_assert(offsetof(STICKET_MULTIPAR, value) == 16);
static_assert(offsetof(STICKET_MULTIPAR, index) == 24);
static_assert(offsetof(STICKET_MULTIPAR, result) == 28);

static_assert(sizeof(STICKET_ACCESS) == 576);
static_assert(offsetof(STICKET_ACCESS, size) == 0);
static_assert(offsetof(STICKET_ACCESS, version) == 8);
static_assert(offsetof(STICKET_ACCESS, handle) == 16);
static_assert(offsetof(STICKET_ACCESS, GetParameter) == 24);
static_assert(offsetof(STICKET_ACCESS, GetMultiParameter) == 32);
static_assert(offsetof(STICKET_ACCESS, WalkParameter) == 40);
static_assert(offsetof(STICKET_ACCESS, unused1) == 48);
static_assert(offsetof(STICKET_ACCESS, SetParameter) == 208);
static_assert(offsetof(STICKET_ACCESS, SetMultiParameter) == 216);
static_assert(offsetof(STICKET_ACCESS, MergeTicket) == 224);
static_assert(offsetof(STICKET_ACCESS, Operation) == 232);
static_assert(offsetof(STICKET_ACCESS, Lock) == 240);
static_assert(offsetof(STICKET_ACCESS, unused2) == 248);
static_assert(offsetof(STICKET_ACCESS, EnDisNotification) == 408);
static_assert(offsetof(STICKET_ACCESS, QueueAfterNotification) == 416);
static_assert(offsetof(STICKET_ACCESS, unused3) == 424);

static_assert(sizeof(STICKET_FACTORY) == 192);
static_assert(offsetof(STICKET_FACTORY, CreateTicket) == 16);
static_assert(offsetof(STICKET_FACTORY, ReleaseTicket) == 24);
static_assert(offsetof(STICKET_FACTORY, mark) == 32);
static_assert(offsetof(STICKET_FACTORY, unused) == 40);

static_assert(sizeof(STICKET_IDENTITY) == 32);
static_assert(offsetof(STICKET_IDENTITY, ticketType) == 8);
static_assert(offsetof(STICKET_IDENTITY, ticketId) == 12);
static_assert(offsetof(STICKET_IDENTITY, userValue) == 16);
static_assert(offsetof(STICKET_IDENTITY, sharedLock) == 24);

static_assert(sizeof(STICKET_OWNER_INFO) == 16);
static_assert(offsetof(STICKET_OWNER_INFO, ticketType) == 8);
static_assert(offsetof(STICKET_OWNER_INFO, ticketId) == 12);
