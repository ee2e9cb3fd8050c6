// The ticket objects of every session the process had. A session's objects outlive it, as
// callers may still hold them (they answer false once it ended); a later session with the same
// server and user takes up those of its own tickets again, so what the process keeps is bounded
// by the tickets it has seen, not by how many sessions it had.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace dravix {

class ServerContainer;
struct RemoteTicket;
struct SnapshotKeys;

// A ticket object for (type, id) owned by `owner`: one an ended session of `sessionKey` left, its
// values cleared, or a new one. Never destroyed.
RemoteTicket* takeTicketObject(const std::string& sessionKey, int type, int id, ServerContainer* owner);
// The same for each of keys, which come in ascending order, into `out` in their order; without
// `make`, only those an ended session left, and null where it left none. With `snapshots` (one
// for each key), an object taken up gets its key's snapshot in the same step.
void takeTicketObjects(const std::string& sessionKey, const std::vector<std::pair<int, int>>& keys,
                       ServerContainer* owner, std::vector<RemoteTicket*>& out, bool make,
                       const std::vector<SnapshotKeys>* snapshots = nullptr);

}  // namespace dravix
