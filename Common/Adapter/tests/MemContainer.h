/*
 * Fills a ClientContainer function table with lambdas that turn the handle back into the
 * MemContainer and work on a map of tickets keyed by type and id. Parameter reads fail when the
 * ticket is missing, while parameter writes and merges check refusedTypes first and then create
 * the ticket on demand. Connections and key subscriptions are only recorded for a test to inspect;
 * nothing here sends notifications. Code under test gets the table from get(), and the
 * MemContainer must outlive its use.
 */
#pragma once
// A ticket container over memory tickets, shaped like the communication library's, for tests
// that need a server container with exact contents. Records the subscription calls; refuses
// the writes into the tickets of the types in `refusedTypes`, as a server that does not answer.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <dravix/DravixInterface.h>
#include <settara/Sticket.h>

// The table's handle and the resolver both hold this object's address, so a copied or moved object
// would still lead back to the first one. Keep it in place.
class MemContainer {
 public:
  MemContainer() {
    table.size = CLIENT_CONTAINER_SIZE;
    table.version = 1;
    table.handle = this;
    table.hasMacroResolver = 1;
    table.GetParameter = [](void* h, int type, int id, const char* key, int vt, void* out, int index) {
      STICKET_ACCESS* t = Self(h)->Find(type, id);
      return t && t->GetParameter(t->handle, key, vt, out, index);
    };
    table.GetMultiParameter = [](void* h, int type, int id, STICKET_MULTIPAR* records) {
      STICKET_ACCESS* t = Self(h)->Find(type, id);
      return t && t->GetMultiParameter(t->handle, records);
    };
    // Visits the tickets of one type in ascending id order, the order of the map. A callback that
    // returns false ends the walk, which still counts as a success. The callback must not erase
    // the ticket it is given, since the loop still stands on it.
    table.WalkTickets = [](void* h, DRAVIX_WALK_TICKETS_CALLBACK cb, void* ctx, int type) {
      for (auto& [address, ticket] : Self(h)->tickets)
        if (address.first == type && !cb(ctx, address.first, address.second, ticket.get())) break;
      return true;
    };
    table.SetParameter = [](void* h, int type, int id, const char* key, int vt, const void* value, int index) {
      // Checked before Ensure, so a refused write does not leave an empty ticket behind.
      if (Self(h)->refusedTypes.count(type)) return false;
      STICKET_ACCESS* t = Self(h)->Ensure(type, id);
      return t->SetParameter(t->handle, key, vt, value, index);
    };
    table.SetMultiParameter = [](void* h, int type, int id, STICKET_MULTIPAR* records) {
      if (Self(h)->refusedTypes.count(type)) return false;
      STICKET_ACCESS* t = Self(h)->Ensure(type, id);
      return t->SetMultiParameter(t->handle, records);
    };
    table.MergeTicket = [](void* h, int type, int id, const STICKET_ACCESS* source, const char* const* keys,
                           uint8_t) {
      if (Self(h)->refusedTypes.count(type)) return false;
      STICKET_ACCESS* t = Self(h)->Ensure(type, id);
      return ::MergeTicket(t, source, keys, false);
    };
    table.Operation = [](void* h, int type, int id, int code, void* out) { return Self(h)->Operation(type, id, code, out); };
    // Keeps only the first id, and 0 when no ids are passed.
    table.Connect = [](void* h, int* ids, void* source, uint8_t enable, int) {
      Self(h)->connects.push_back({ids ? *ids : 0, source, enable});
      return true;
    };
    // The keys are a list ended by a null pointer; a null list is recorded as empty. The texts are
    // copied, so the caller's array need not live on.
    table.SetKeySubscription = [](void* h, int type, int id, int subId, uint8_t enable, const char* const* keys) {
      std::vector<std::string> list;
      for (; keys && *keys; ++keys) list.push_back(*keys);
      Self(h)->keySubscriptions.push_back({type, id, subId, enable, list});
      return true;
    };
    table.GetChangeSource = [](void* h) -> void* { return Self(h); };
    // Copies the descriptor, so a test can read it after the call. Every registration gets the
    // same id, 5, unless the test changes nextSubscriberId.
    table.RegisterKeySubscriber = [](void* h, int* subId, const void* descriptor, int, const void*) {
      MemContainer* self = Self(h);
      self->descriptor = *static_cast<const DRAVIX_SUBSCRIBER_DESCRIPTOR*>(descriptor);
      ++self->registrations;
      *subId = self->nextSubscriberId;
      return true;
    };
  }

  ClientContainer* get() { return &table; }

  // The pointer stays owned by the map and is valid until the ticket is erased.
  STICKET_ACCESS* Find(int type, int id) {
    const auto found = tickets.find({type, id});
    return found == tickets.end() ? nullptr : found->second.get();
  }
  STICKET_ACCESS* Ensure(int type, int id) {
    auto& slot = tickets[{type, id}];
    if (!slot) slot.reset(CreateTicket(nullptr));
    return slot.get();
  }
  // Goes through the table like a client's write, so refusedTypes applies here too and the result
  // is dropped: seed a type before refusing it. The value types are 2 for int, 3 for double and 4
  // for text.
  void SetInt(int type, int id, const char* key, int value, int index = -1) {
    table.SetParameter(this, type, id, key, 2, &value, index);
  }
  void SetDouble(int type, int id, const char* key, double value, int index = -1) {
    table.SetParameter(this, type, id, key, 3, &value, index);
  }
  void SetText(int type, int id, const char* key, const char* value, int index = -1) {
    table.SetParameter(this, type, id, key, 4, value, index);
  }

  struct Connection {
    int ids;
    void* source;
    uint8_t enable;
  };
  struct KeySubscription {
    int type, id, subId;
    uint8_t enable;
    std::vector<std::string> keys;
  };

  ClientContainer table{};
  std::map<std::pair<int, int>, TicketPtr> tickets;
  std::vector<Connection> connects;
  std::vector<KeySubscription> keySubscriptions;
  DRAVIX_SUBSCRIBER_DESCRIPTOR descriptor{};
  int registrations = 0;
  int nextSubscriberId = 5;
  // New tickets count up from 100, so seed lower ids to keep them apart.
  int nextTicketId = 100;
  std::vector<std::string> expanded;  // texts handed to the resolver
  std::set<int> refusedTypes;

 private:
  // "$(JOB)" stands for "/srv/job".
  class Resolver : public TicketMacroResolver {
   public:
    explicit Resolver(MemContainer* owner) : m_Owner(owner) {}
    std::string& Expand(std::string& out, const std::string& text, int) const override {
      m_Owner->expanded.push_back(text);
      // Replaces the macro only at the start of the text: "$(JOB)/a" becomes "/srv/job/a", while
      // "x$(JOB)" stays as it is.
      out = text.compare(0, 6, "$(JOB)") == 0 ? "/srv/job" + text.substr(6) : text;
      return out;
    }

   private:
    MemContainer* m_Owner;
  };

  static MemContainer* Self(void* h) { return static_cast<MemContainer*>(h); }

  bool Operation(int type, int id, int code, void* out) {
    switch (code) {
      case DRAVIX_OP_CLEAR:
        // The pair -3, -3 empties the container and succeeds even when it was empty. Other
        // addresses clear one ticket and fail if it is missing.
        if (type == -3 && id == -3) {
          tickets.clear();
          return true;
        }
        return tickets.erase({type, id}) > 0;
      case DRAVIX_OP_EXISTS: return Find(type, id) != nullptr;
      case DRAVIX_OP_GET_TICKET:
        if (!Find(type, id)) return false;
        *static_cast<STICKET_ACCESS**>(out) = Find(type, id);
        return true;
      case DRAVIX_OP_NEW_TICKET: {
        const int newId = nextTicketId++;
        Ensure(type, newId);
        *static_cast<int*>(out) = newId;
        return true;
      }
      case DRAVIX_OP_DELETE: return tickets.erase({type, id}) > 0;
      case DRAVIX_OP_MACRO_RESOLVER:
        // The resolver belongs to the container, not to a ticket, hence the address -1, -1. A test
        // can set hasMacroResolver to 0 to have none.
        if (type != -1 || id != -1 || !table.hasMacroResolver) return false;
        *static_cast<TicketMacroResolver**>(out) = &m_Resolver;
        return true;
      default: return false;
    }
  }

  Resolver m_Resolver{this};
};
