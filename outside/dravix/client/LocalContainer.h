// A container that keeps its tickets in this process only (the driver's pending changes).
#pragma once

#include <dravix/DravixInterface.h>
#include <settara/Sticket.h>

#include <map>
#include <mutex>
#include <vector>

namespace dravix {

// Create() makes instances on the heap and Destroy() deletes them. The table inside holds a
// pointer back to its object, so an instance must not be copied or moved.
class LocalContainer {
public:
    LocalContainer();
    ClientContainer* table() { return &table_; }
    static LocalContainer* fromTable(ClientContainer* c);

    // The table published at interface offset 120.
    static const DRAVIX_LOCALCONTAINER_TABLE* localContainerTable();

private:
    // Null when there is no such ticket. Takes mu_ itself, as ensure() does.
    STICKET_ACCESS* find(int type, int id);
    STICKET_ACCESS* ensure(int type, int id);

    // The filler needs this access because the entries it takes the addresses of are private.
    template <class Container>
    friend void FillContainerTable(ClientContainer&, Container*, uint8_t);

    // Does no check, so each entry tests the handle for null before using the result.
    static LocalContainer* self(void* h) { return static_cast<LocalContainer*>(h); }
    static bool GetParameter(void* h, int type, int id, const char* key, int vt, void* out, int index);
    static bool GetMultiParameter(void* h, int type, int id, STICKET_MULTIPAR* entries);
    static bool WalkTickets(void* h, DRAVIX_WALK_TICKETS_CALLBACK cb, void* ctx, int type);
    static bool SetParameter(void* h, int type, int id, const char* key, int vt, const void* value, int index);
    static bool SetMultiParameter(void* h, int type, int id, STICKET_MULTIPAR* entries);
    static bool MergeTicket(void* h, int type, int id, const STICKET_ACCESS* src, const char* const* keys, uint8_t flag);
    static bool Operation(void* h, int type, int id, int code, void* out);
    static bool Connect(void* h, int* ids, void* source, uint8_t enable, int zero);
    static void* GetChangeSource(void* h);
    static STICKET_ACCESS* LoadTicket(void* h, int type, int id, uint64_t flags);
    static ClientContainer* Create(int a, int b);
    static void Destroy(ClientContainer** pp);

    ClientContainer table_{};
    // Recursive because Operation() holds it while calling find() and ensure(), which lock it
    // again; a plain mutex would deadlock there.
    std::recursive_mutex mu_;
    // The key is type, then id, so a walk visits the tickets in ascending order of both.
    std::map<std::pair<int, int>, TicketPtr> tickets_;
    std::vector<TicketPtr> deleted_;  // handed-out tables stay valid until the container goes
};

}  // namespace dravix
