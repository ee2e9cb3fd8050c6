// The session's client container: a mirror of every server ticket, filled from the login
// snapshot and kept current by the server's pushes. Reads answer from the mirror; writes go to
// the server and return once it answered (its push has then already updated the mirror).
#pragma once

#include "../protocol/Frame.h"
#include "../protocol/Messages.h"

#include <dravix/DravixInterface.h>
#include <dravix/TicketValues.h>
#include <settara/Sticket.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace dravix {

class MacroResolver;
class WireReader;
class ServerContainer;
class Session;

// A ticket's keys as the login snapshot brought them, in the bytes the session's container keeps.
struct SnapshotKeys {
    const uint8_t* bytes = nullptr;
    size_t size = 0;
    bool plain = false;  // its keys can be read one by one (see skipKeys)
};

// A server ticket handed out in the ticket access table shape (see TicketShelf.h for how long it
// lives). A session mirrors every ticket of the server, so this stays small: the values live in
// a bare map, not a ticket of their own.
struct RemoteTicket {
    STICKET_ACCESS access{};
    // What each read looks at comes first, after the table, in as few cache lines as it takes.
    std::atomic<ServerContainer*> owner{nullptr};  // a later session of its server may take it up
    int type = 0;
    int id = 0;
    std::atomic<bool> dead{false};
    // The login snapshot's bytes of the ticket until its first read decodes them into values.
    SnapshotKeys snapshot;
    // Guards values, snapshot and locks; recursive, as a walk's callback may read the ticket it walks.
    std::recursive_mutex mu;
    STICKET_VALUEMAP values;                   // as the server last sent them, once decoded
    std::unique_ptr<STICKET_LOCKTABLE> locks;  // made at the first lock request

    // Asks for the cache lines a read of the ticket looks at, ahead of going through many objects
    // one after another.
    void prefetch() const {
        __builtin_prefetch(&access.handle);
        __builtin_prefetch(&owner);
        __builtin_prefetch(reinterpret_cast<const char*>(&mu) + sizeof mu - 1);
    }

    // The values, decoded from the snapshot first where they still stand there; under mu.
    STICKET_VALUEMAP& decodedValues();
    // Drops the values, decoded or not; under mu.
    void forgetValues();
};

class ServerContainer {
public:
    // sessionKey names the server and user, for the ticket objects a session leaves.
    ServerContainer(std::weak_ptr<Session> session, MacroResolver* resolver, std::string sessionKey);
    ClientContainer* table() { return &table_; }

    // The login reply's tickets, read from where `r` stands, after those its snapshot batches
    // brought; a payload that does not parse throws WireError with the tickets
    // before it loaded.
    void loadSnapshot(WireReader& r);
    // The snapshot's batches that come ahead of the login reply: the reader thread queues them,
    // the login's own thread reads them as they come (while the server writes the next) until
    // the reply has arrived; false when one did not parse.
    void queueSnapshotBatch(std::vector<uint8_t> batch);
    void endSnapshotBatches();
    bool loadSnapshotBatches();
    // Changed, Created and Deleted pushes; runs on the connection's reader thread.
    void applyPush(const Frame& f);
    // After logout every entry answers false or null.
    void kill();

    // Shared by the container entries and the ticket objects.
    RemoteTicket* find(int type, int id);
    bool writeValues(int type, int id, const std::vector<ValueWrite>& writes, std::vector<uint8_t>& results);
    bool merge(int type, int id, const STICKET_ACCESS* source, const char* const* keys, bool replace);
    bool clearTicket(int type, int id);
    MacroResolver* resolver() const { return resolver_; }
    bool dead() const { return dead_; }

private:
    std::shared_ptr<Session> liveSession() const;
    // A change sent to the server: its reply, or none when the server did not answer or the
    // session is gone; a refusal or a missing answer is noted for TakeLastFailure.
    std::optional<std::vector<uint8_t>> sendChange(Op op, std::vector<uint8_t> payload);
    // The reply's result code, 0 for success.
    static bool succeeded(const std::optional<std::vector<uint8_t>>& reply);
    using TicketKey = std::pair<int, int>;
    // A ticket of the server. Its object is made when it is first handed out or decoded: one
    // nobody looks at costs its snapshot bytes and its slot.
    struct Slot {
        TicketKey key;
        RemoteTicket* object = nullptr;
        SnapshotKeys snapshot;  // until the object is made
    };
    // In key order: a login's tickets come in it, and a walk of one type reads one run of them.
    using Slots = std::vector<Slot>;
    Slots::iterator slotLocked(TicketKey key);
    Slot* findSlotLocked(TicketKey key);
    Slot& placeSlotLocked(TicketKey key);  // found, or made without an object
    RemoteTicket* objectLocked(Slot& slot);
    // The slot's object becomes `object`, which takes the slot's snapshot in place of its values.
    void giveObjectLocked(Slot& slot, RemoteTicket* object);
    RemoteTicket* insertLocked(int type, int id);
    bool holds(int type, int id);
    void loadTicketsLocked(WireReader& r);
    void indexTicketsLocked(const uint8_t* batch, size_t size);
    void applyLocked(const Frame& f, std::vector<std::pair<int, std::pair<int, int>>>& lifecycle,
                     std::vector<std::pair<std::pair<int, int>, std::vector<KeyValue>>>& changes);
    RemoteTicket* loadTicket(int type, int id);
    // The objects of the tickets of a type (or of all), made where none was yet.
    void handOut(int type, std::vector<RemoteTicket*>& list);
    bool readParameter(int type, int id, const char* key, int vt, void* out, int index);

    template <class Container>
    friend void FillContainerTable(ClientContainer&, Container*, uint8_t);

    static ServerContainer* self(void* h) { return static_cast<ServerContainer*>(h); }
    static bool GetParameter(void* h, int type, int id, const char* key, int vt, void* out, int index);
    static bool GetMultiParameter(void* h, int type, int id, STICKET_MULTIPAR* entries);
    static bool WalkTickets(void* h, DRAVIX_WALK_TICKETS_CALLBACK cb, void* ctx, int type);
    static bool SetParameter(void* h, int type, int id, const char* key, int vt, const void* value, int index);
    static bool SetMultiParameter(void* h, int type, int id, STICKET_MULTIPAR* entries);
    static bool MergeTicket(void* h, int type, int id, const STICKET_ACCESS* src, const char* const* keys, uint8_t flag);
    static bool Operation(void* h, int type, int id, int code, void* out);
    static bool Connect(void* h, int* ids, void* source, uint8_t enable, int zero);
    static bool SetKeySubscription(void* h, int type, int id, int subId, uint8_t enable, const char* const* keys);
    static void* GetChangeSource(void* h);
    static STICKET_ACCESS* LoadTicket(void* h, int type, int id, uint64_t flags);
    static bool RegisterKeySubscriber(void* h, int* subId, const void* descriptor, int zero, const void* name);

    ClientContainer table_{};
    std::weak_ptr<Session> session_;
    MacroResolver* resolver_;
    std::mutex mu_;
    const std::string sessionKey_;
    Slots tickets_;
    static std::atomic<size_t> lastMirrorSize_;  // the tickets the last session that ended held
    bool loaded_ = false;
    std::vector<Frame> early_;  // pushes that arrived before the snapshot
    std::mutex batchesMu_;
    std::condition_variable batchesCv_;
    std::vector<std::vector<uint8_t>> snapshotBytes_;  // the batches the tickets' snapshots point into
    std::deque<std::vector<uint8_t>> batches_;
    bool batchesEnded_ = false;
    std::atomic<bool> dead_{false};
};

}  // namespace dravix
