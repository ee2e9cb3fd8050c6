#pragma once
// Ticket requests of a bare protocol client, answered with the reply's code (-1: no reply).
#include "SimClient.h"
#include "UserTickets.h"

#include <optional>
#include <vector>

static inline int codeOf(const std::optional<std::vector<uint8_t>>& reply) {
    return reply ? dravix::WireReader(*reply).i32() : -1;
}

// A request on ticket (type, id) with what `fill` writes after the address.
template <class Fill>
static inline int ticketRequest(dravix::SimClient& c, dravix::Op op, int type, int id, Fill fill) {
    dravix::WireWriter w;
    w.i32(type);
    w.i32(id);
    fill(w);
    return codeOf(c.request(op, w.take()));
}

static inline int write(dravix::SimClient& c, int id, const std::vector<dravix::ValueWrite>& writes,
                        int type = kUserType) {
    return ticketRequest(c, dravix::Op::Write, type, id, [&](dravix::WireWriter& w) { dravix::putWrites(w, writes); });
}

static inline int putKeys(dravix::SimClient& c, int id, const std::vector<dravix::KeyValue>& keys,
                          int type = kUserType) {
    return ticketRequest(c, dravix::Op::PutKeys, type, id, [&](dravix::WireWriter& w) { dravix::putKeys(w, keys); });
}

// A request that names one ticket: Clear, Delete.
static inline int onTicket(dravix::SimClient& c, dravix::Op op, int id, int type = kUserType) {
    return ticketRequest(c, op, type, id, [](dravix::WireWriter&) {});
}
