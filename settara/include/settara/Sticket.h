#pragma once
// The ticket base, the memory ticket, the factory and the change mechanisms every ticket shares.
// Callers keep and pass the STICKET_ACCESS table only.
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <utility>

#include "settara/KeyFilter.h"
#include "settara/SetMultiParList.h"
#include "settara/SticketTypes.h"
#include "settara/ValueMap.h"

// Creates a file ticket for a non-null path (an empty text is a path too), else a memory ticket.
// Allocation failures reach the caller as exceptions.
STICKET_ACCESS* CreateTicket(const char* path);
STICKET_ACCESS* CreateTicketWithIdentity(const char* path, const STICKET_IDENTITY& identity);
// Null when the object cannot be made.
STICKET_ACCESS* CreateMemoryTicket(const STICKET_IDENTITY* identity);
// Clears *ticket and deletes the ticket; a null pointer is ignored.
void ReleaseTicket(STICKET_ACCESS** ticket);
const STICKET_FACTORY* GetTicketFactory();

// Owns a ticket created through the factory.
struct TicketDeleter {
  void operator()(STICKET_ACCESS* ticket) const { ReleaseTicket(&ticket); }
};
using TicketPtr = std::unique_ptr<STICKET_ACCESS, TicketDeleter>;

// Batch helpers; a null array is false (or null).
bool MultiparAllDone(const STICKET_MULTIPAR* records);
bool MultiparAnyDone(const STICKET_MULTIPAR* records);
bool MultiparCopyFlags(STICKET_MULTIPAR* target, const STICKET_MULTIPAR* source);
// A malloc'd shallow copy including the terminator; free() it.
STICKET_MULTIPAR* MultiparDuplicate(const STICKET_MULTIPAR* records);

// The advisory lock table: 20 owner ids (-1 free) and their hold counters. Never blocks.
struct STICKET_LOCKTABLE {
  static constexpr int kSlots = 20;
  int32_t owners[kSlots];
  int32_t counters[kSlots];
  void Init();
};
// slot -2 means every slot; owner -2 forces. The holder (or -1) comes back through *owner.
bool ApplyLockRequest(STICKET_LOCKTABLE& table, int32_t slot, int32_t* owner, bool lock);

// Snapshots: fill a list by walking a ticket (level 8000; index 0 is stored as -1).
void SnapshotByKeys(SETMULTIPAR_LIST& list, const STICKET_ACCESS* source, const char* const* keys);
void SnapshotByFilter(SETMULTIPAR_LIST& list, const STICKET_ACCESS* source, const KeyFilter& filter);
void SnapshotByPredicate(SETMULTIPAR_LIST& list, const STICKET_ACCESS* source, KeyPredicate predicate);

// Copies the values of source (all, or the keys the list selects) into ticket, clearing it first
// when replace is set. A ticket merged into itself copies its values before writing.
bool MergeTicket(STICKET_ACCESS* ticket, const STICKET_ACCESS* source, const char* const* keys, bool replace);

class STICKET {
 public:
  struct NotificationEntry {
    void* subscriber = nullptr;
    KeyFilter filter;
  };

  explicit STICKET(const STICKET_IDENTITY& identity);
  virtual ~STICKET();
  STICKET(const STICKET&) = delete;
  STICKET& operator=(const STICKET&) = delete;

  virtual STICKET_ACCESS* GetAccess() = 0;
  virtual void* GetExtension() { return nullptr; }

  // Throws when the ticket has no lock (an owner that supplied none).
  STICKET_LOCK& GetMutexInstance();

  // Table slots of the base.
  static bool MergeTicket(void* handle, const STICKET_ACCESS* source, const char* const* keys, bool replace);
  static bool EnDisNotification(void* handle, int32_t id, bool enable);
  static bool QueueAfterNotification(void* handle, STICKET_AFTER_CALLBACK callback, void* context);
  static bool Lock(void* handle, int32_t slot, int32_t* owner, bool lock);

  // Called by the derived entries, under the lock, after a successful change.
  void NotifySetParameter(const char* key, int32_t type);
  void NotifySetMultiParameter(const STICKET_MULTIPAR* records);
  void NotifyOperation(int32_t kind);
  void AfterNotification();
  NotificationEntry* FindNotification(int32_t id);
  bool QueryNotification(NotificationEntry* entry);

  int32_t TicketType() const { return m_TicketType; }
  int32_t TicketId() const { return m_TicketId; }

 protected:
  // Fills size, version, handle, the three base slots and Lock; the rest stays zero.
  void InitAccess();
  bool OwnerInfo(void* argument) const;
  // The operation kinds every ticket answers alike; false for any other kind.
  bool RunCommonOperation(int32_t kind, void* argument);
  static STICKET* FromHandle(void* handle) { return static_cast<STICKET*>(handle); }

  ITicketOwner* m_Owner;
  int32_t m_TicketType;
  int32_t m_TicketId;
  void* m_UserValue;
  STICKET_LOCK* m_pMutex;
  std::unique_ptr<STICKET_LOCK> m_OwnMutex;
  STICKET_VALUEMAP m_Values;
  std::map<int32_t, NotificationEntry> m_Registry;
  std::list<std::pair<STICKET_AFTER_CALLBACK, void*>> m_AfterQueue;
  STICKET_ACCESS m_Access{};
  STICKET_LOCKTABLE m_LockTable;

  friend struct NotificationRegistryAccess;
};

class STICKET_MEM final : public STICKET {
 public:
  explicit STICKET_MEM(const STICKET_IDENTITY& identity);
  STICKET_ACCESS* GetAccess() override { return &m_Access; }

  static bool GetParameter(void* handle, const char* key, int32_t type, void* out, int32_t index);
  static bool GetMultiParameter(void* handle, STICKET_MULTIPAR* records);
  static bool WalkParameter(void* handle, STICKET_WALK_CALLBACK callback, void* context, const char* prefix,
                            int32_t level);
  static bool SetParameter(void* handle, const char* key, int32_t type, const void* value, int32_t index);
  static bool SetMultiParameter(void* handle, STICKET_MULTIPAR* records);
  static bool Operation(void* handle, int32_t kind, void* argument);

 private:
  bool RunOperation(int32_t kind, void* argument);
};

// The identity of tickets made through the factory.
inline constexpr STICKET_IDENTITY kFactoryIdentity{nullptr, -2, -2, nullptr, nullptr};
