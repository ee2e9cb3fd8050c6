#pragma once
// Ticket requests of a bare protocol client, answered with the reply's code (-1: no reply).
#include "SimClient.h"
#include "UserTickets.h"

#include <optional>
#include <vector>

static inline int codeOf(const std::optional<std::vector<uint8_t>>& reply) {
    return reply ? dravix::WireReader(*reply).i32() : -1;
}

static inline int write(dravix::SimClient& c, int id, const std::vector<dravix::ValueWrite>& writes,
                        int type = kUserType) {
    dravix::WireWriter w;
    w.i32(type);
    w.i32(id);
    dravix::putWrites(w, writes);
    return codeOf(c.request(dravix::Op::Write, w.take()));
}

static inline int putKeys(dravix::SimClient& c, int id, const std::vector<dravix::KeyValue>& keys,
                          int type = kUserType) {
    dravix::WireWriter w;
    w.i32(type);
    w.i32(id);
    dravix::putKeys(w, keys);
    return codeOf(c.request(dravix::Op::PutKeys, w.take()));
}

// A request that names one ticket: Clear, Delete.
static inline int onTicket(dravix::SimClient& c, dravix::Op op, int id, int type = kUserType) {
    dravix::WireWriter w;
    w.i32(type);
    w.i32(id);
    return codeOf(c.request(op, w.take()));
}
