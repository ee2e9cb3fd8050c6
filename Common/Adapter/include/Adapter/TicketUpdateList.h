#pragma once
// The process-wide pending-change list: values set and keys removed per ticket until the
// changes are accepted into a container or discarded. Reads of the adapters look here first.
//
// Shared by the UI thread and the task workers, so every operation holds one recursive mutex;
// the callbacks are called after it is released.
#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <dravix/DravixInterface.h>
#include <settara/SticketTypes.h>
#include <wx/string.h>

#include "Adapter/NameValueMap.h"

class TICKET_UPDATE_LIST {
 public:
  // value: int32 for value type 2, double for 3, zero-terminated wide text for 4, null for 6.
  using ChangedCallback = void (*)(int type, int id, const char* key, int valueType, const void* value);
  using DiscardedCallback = void (*)(int type, int id);
  // removedKeys: null-terminated, the keys the commit removed (they are not in the ticket).
  // False when the ticket could not be stored: its changes stay pending.
  using CommittedCallback = bool (*)(int type, int id, STICKET_ACCESS* ticket, const char* const* removedKeys);

  // Results of the getters.
  enum : int { kUnknown = 0, kDelivered = 1, kRemoved = 2 };

  explicit TICKET_UPDATE_LIST(ClientContainer* container = nullptr);
  virtual ~TICKET_UPDATE_LIST();
  TICKET_UPDATE_LIST(const TICKET_UPDATE_LIST&) = delete;
  TICKET_UPDATE_LIST& operator=(const TICKET_UPDATE_LIST&) = delete;

  // Commits one ticket (type 1000 stays pending) / all tickets (type 1000 dropped) into the
  // server's container `container`; only a ticket the list keeps local (IsLocalTicket) goes
  // into its working copy instead. True when every write was taken or nothing was pending;
  // false for a refused pair, without container, or when a write failed. A ticket whose
  // changes did not get through keeps them pending.
  virtual bool AcceptChanges(ClientContainer* container, int* type, int* id, uint64_t* result, void* context);
  virtual bool AcceptChanges(ClientContainer* container, uint64_t* result, void* context);
  // Commits all tickets into the server's container, local ones too, past any working copy
  // the list keeps; type 1000 dropped. No committed callback runs. The same results.
  bool AcceptChangesOnServer(ClientContainer* server, uint64_t* result);
  // The tickets one window edits, as (type, id).
  using Tickets = std::vector<std::pair<int, int>>;
  // Commits only the given tickets, as the one-ticket AcceptChanges does each (type 1000 stays
  // pending): a window's save takes no other window's changes along. The same results.
  bool AcceptTickets(ClientContainer* container, const Tickets& tickets, uint64_t* result);
  // The same, each into the server's container, local ones too, past any working copy the list
  // keeps. No committed callback runs.
  bool AcceptTicketsOnServer(ClientContainer* server, const Tickets& tickets, uint64_t* result);
  virtual void SetContainer(ClientContainer* container);
  virtual void ResetLocalContainer(ClientContainer* container);
  // Forgets the session: every pending change and removed value and the containers held, so
  // that a later session on another server sees nothing of this one. Callbacks stay.
  virtual void Reset();
  virtual void MergeToContainer(int type, int id, const STICKET_ACCESS* source, const char* const* keys);
  virtual void SyncToServerContainer(int type);
  virtual int GetParameter(int type, int id, const char* key, int valueType, void* out, int index);
  virtual int GetString(int type, int id, const char* key, wxString& out, int index);
  virtual int GetStringArray(int type, int id, const char* key, std::vector<wxString>& out);
  virtual int GetDoubleArray(int type, int id, const char* key, std::vector<double>& out);
  virtual int GetIntArray(int type, int id, const char* key, std::vector<int>& out);
  virtual int GetRemovedStringArray(int type, int id, const char* key, std::vector<wxString>& out);
  virtual int GetRemovedDoubleArray(int type, int id, const char* key, std::vector<double>& out);
  virtual int GetRemovedIntArray(int type, int id, const char* key, std::vector<int>& out);
  // 0 when the list knows nothing of the name key; 1 when it answered (filled, or the name key
  // removed and the map left empty).
  int GetNameValueMap(int type, int id, const char* nameKey, const char* valueKey, NameValueMap& out);
  // The same with int ids.
  int GetPendingNameIdMap(int type, int id, const char* nameKey, const char* idKey, NameIdMap& out);

  // A null value records a removal; value type 4 takes wide text.
  bool SetParameter(int type, int id, const char* key, int valueType, const void* value, int index, bool notify);
  bool HasNoChanges(int type, int id);
  bool HasNoChanges(const Tickets& tickets);
  bool IsEmpty();
  bool IsKeyPending(int type, int id, const char* key);
  // True when the key has a pending value or a pending removal.
  bool IsKeyChanged(int type, int id, const char* key);
  // True when the pair had pending changes or removed values.
  bool Discard(int type, int id);
  void NotifyDiscarded(int type, int id);
  // One ticket's pending changes and removed values, copied as they stood.
  class TicketState;
  // Empty (restoring nothing) when the pair is refused.
  TicketState SaveTicketState(int type, int id);
  // Puts the ticket's pending state back as it was saved, so that a dialog's Cancel takes back
  // what the dialog wrote and leaves what was pending before; then tells the views as a
  // discard does.
  void RestoreTicketState(const TicketState& state);
  void GetPendingTickets(std::vector<std::pair<int, int>>& out);

  // Who claims a pending ticket: each window that was the editing window when the ticket was
  // written since it was last committed or dropped; none when nobody was.
  using Claimant = const void*;
  using Claims = std::vector<std::pair<std::pair<int, int>, Claimant>>;
  // The claimant of the writes from now on; answers the one before.
  Claimant SetClaimant(Claimant claimant);
  Claimant GetClaimant();
  // Every pending ticket with each of its claimants, in the order they first wrote it; a ticket
  // that nobody claims once, with null.
  void GetPendingClaims(Claims& out);
  // A claimant that ends: its tickets are claimed by nobody, and it no longer claims writes.
  void ForgetClaimant(Claimant claimant);
  void MergeToList(int type, int id, const STICKET_ACCESS* source, const char* const* keys);
  bool SetChangedCallback(ChangedCallback callback);
  bool SetDiscardedCallback(DiscardedCallback callback);
  bool SetCommittedCallback(CommittedCallback callback);
  ChangedCallback GetChangedCallback();

  // -9999 ... -2000, then again from -9999.
  static int NextTemporaryId();
  static STICKET_ACCESS* GetContainerTicket(const ClientContainer* container, int type, int id);
  // The pair as the list files it; false when it is refused.
  static bool Normalise(int& type, int& id);

 protected:
  struct Entry {
    // Of the list's last write into the entry: a commit drops only what it wrote.
    uint64_t stamp = 0;
    std::set<std::string> removed;
    std::set<std::string> touched;
    // Keys removed as a whole and written again: the container's array goes before the merge,
    // or its elements beyond the new ones would stay.
    std::set<std::string> replaced;
    STICKET_ACCESS* ticket = nullptr;
    std::vector<Claimant> claimants;
  };
  using Map = std::map<std::pair<int, int>, Entry>;
  struct Committed {
    int type;
    int id;
    uint64_t stamp;
    // Null when no committed callback runs.
    STICKET_ACCESS* ticket;
    std::vector<std::string> removed;
  };
  using Address = std::pair<int, int>;

  // True when the ticket's commits go into the list's working copy (lock held).
  virtual bool IsLocalTicket(int, int) { return false; }
  // Writes a local ticket's entry into the working copy (lock held) and adds it to `committed`
  // for the committed callback; false when there is no copy.
  virtual bool CommitLocally(int, int, const Entry&, std::vector<Committed>&) { return false; }
  // The container reads fall through to when the list knows nothing (driver variant).
  virtual ClientContainer* FallbackContainer() { return nullptr; }
  // The container whose macros a text read from the fallback is expanded with, as a read of the
  // server's ticket expands it; null: as the ticket itself resolves it (lock held). A pending
  // text reads as it was written.
  virtual ClientContainer* MacroContainer() { return nullptr; }
  // The ticket whose array a first element write of the key copies (lock held): the array
  // the adapters read, so that its other elements survive the commit.
  virtual STICKET_ACCESS* ArraySource(int type, int id, const char* key);
  // After an entry went to the server past the working copy (lock held): the copy must not
  // shadow what the server now holds.
  virtual void CommittedPastCopy(int, int, const Entry&) {}
  // True when an accepted removal took the key out of the fallback container (lock held): the
  // read must not fall through to another container that still holds it.
  virtual bool RemovedFromFallback(int, int, const char*) { return false; }
  // Commits the pairs `only` (normalised), or every pending pair but the status values when it
  // is null; `allToServer` sends the local tickets to the server too. Each pair written is
  // dropped from the list, the others stay. True when every pair got through.
  bool Commit(ClientContainer* server, const std::vector<Address>* only, bool allToServer);
  // The given tickets as the list files them, type 1000 left out; false when one is refused.
  static bool NormaliseAll(const Tickets& tickets, std::vector<Address>& out);
  // Runs the committed callback outside the lock and drops the pairs it stored, unless they
  // were written again meanwhile; false when one was not stored.
  bool CallCommitted(std::vector<Committed>& committed);
  // Drops a pair's pending changes and removed values (lock held).
  void Drop(const Address& address);
  // A copy with a ticket of its own; false when no ticket could be made.
  static bool CopyEntry(const Entry& from, Entry& to);
  void DropStatusValues();
  static bool ApplyRemovals(ClientContainer* container, int type, int id, const Entry& entry);
  // Clears the replaced keys, merges the values, applies the removals and stamps a job's time;
  // stops at the first write the container refuses.
  static bool WriteEntry(ClientContainer* container, int type, int id, const Entry& entry);
  // The answer for an element the fallback container does not deliver (lock held).
  int FallbackMiss(int type, int id, const char* key, int index);
  // The answer for an element a pending key does not deliver (lock held).
  static int PendingMiss(const Entry& entry, const char* key, int index);
  // A text read from the fallback, its macro expanded (lock held).
  void ExpandRead(wxString& text);
  static bool ClearReplacedKeys(ClientContainer* container, int type, int id, const Entry& entry);

  // The name map of a pending ticket: unknown unless the name key is pending (or was removed).
  template <class NameMap, class Read>
  int PendingMap(int type, int id, const char* nameKey, const char* valueKey, NameMap& out, Read read);
  Entry* Find(Map& map, int type, int id);
  Entry* GetOrCreate(Map& map, int type, int id);
  void FreeAll(Map& map);
  bool IsEmptyLocked() const;

  std::recursive_mutex m_Mutex;
  Map m_Pending;
  Map m_RemovedValues;
  ClientContainer* m_Container;
  ClientContainer* m_FirstContainer = nullptr;
  Claimant m_Claimant = nullptr;
  uint64_t m_LastStamp = 0;
  ChangedCallback m_Changed = nullptr;
  DiscardedCallback m_Discarded = nullptr;
  CommittedCallback m_Committed = nullptr;
};

class TICKET_UPDATE_LIST::TicketState {
 public:
  TicketState() = default;
  ~TicketState();
  TicketState(TicketState&& other) noexcept;
  TicketState& operator=(TicketState&& other) noexcept;
  TicketState(const TicketState&) = delete;
  TicketState& operator=(const TicketState&) = delete;

 private:
  friend class TICKET_UPDATE_LIST;
  void Free();

  bool m_saved = false;
  Address m_address{-1, -1};
  // Null tickets where the list held nothing.
  Entry m_pending;
  Entry m_removedValues;
};

// The driver's list: works on a local copy of the server container. The tickets of a type the
// driver keeps local (the workflow and media presets its own inspectors customise, "Use local
// settings") are committed into that copy and handed to the committed callback; every other
// ticket is committed to the server.
class Veltrope_TICKET_UPDATE_LIST : public TICKET_UPDATE_LIST {
 public:
  Veltrope_TICKET_UPDATE_LIST() = default;
  ~Veltrope_TICKET_UPDATE_LIST() override;

  // Counted: the type stays local until every hold is released. A log-off (Reset) keeps the
  // holds, which belong to the inspectors, not to the session.
  void HoldLocalType(int type);
  void ReleaseLocalType(int type);

  void SetContainer(ClientContainer* container) override;
  void ResetLocalContainer(ClientContainer* container) override;
  void Reset() override;
  void MergeToContainer(int type, int id, const STICKET_ACCESS* source, const char* const* keys) override;
  void SyncToServerContainer(int type) override;
  ClientContainer* GetLocalContainer();
  ClientContainer* GetServerContainer();

 protected:
  bool IsLocalTicket(int type, int id) override;
  bool CommitLocally(int type, int id, const Entry& entry, std::vector<Committed>& committed) override;
  ClientContainer* FallbackContainer() override { return m_Container; }
  // The copy's tickets keep the server's macro texts and resolve none of them.
  ClientContainer* MacroContainer() override { return m_ServerContainer; }
  // The local copy's array when it holds the key (it shadows the server), else the server's.
  STICKET_ACCESS* ArraySource(int type, int id, const char* key) override;
  bool RemovedFromFallback(int type, int id, const char* key) override;
  void CommittedPastCopy(int type, int id, const Entry& entry) override;

 private:
  void CreateLocalContainer();
  void DestroyLocalContainer();
  void MarkCommittedKeys(int type, int id, const Entry& entry);

  ClientContainer* m_ServerContainer = nullptr;
  // Keys an accept removed from the local copy while the server may still hold them.
  std::map<std::pair<int, int>, std::set<std::string>> m_RemovedFromCopy;
  std::map<int, int> m_LocalTypes;
};

// Holds a ticket type local on the process-wide list for its lifetime.
class LocalTicketTypeHold {
 public:
  explicit LocalTicketTypeHold(int type);
  ~LocalTicketTypeHold();
  LocalTicketTypeHold(const LocalTicketTypeHold&) = delete;
  LocalTicketTypeHold& operator=(const LocalTicketTypeHold&) = delete;

 private:
  const int m_Type;
};

// The process-wide list; its first call installs the callbacks (key changes and discards go to
// the Broadcaster) and the pending-key query of the server-notification handler.
Veltrope_TICKET_UPDATE_LIST* GetTicketUpdateList();
