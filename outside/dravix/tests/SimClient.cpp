/*
 * Sends requests under rising sequence numbers and reads frames only inside the wait calls, so a
 * push stays in the socket until some wait picks it up. The waits loop over readOne against a
 * deadline; a failed read closes sock_, after which sends fail and waits for a frame find only
 * stored ones. Pushes and replies that waitReply meets but does not want go to pushes_ and
 * replies_, where later calls look first. The login, command and upload calls build on request and
 * turn a missing reply into COMERR_SERVER_UNAVAIL.
 */
#include "SimClient.h"

#include <dravix/DravixInterface.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>

#include <cstring>

namespace dravix {

SimClient::SimClient(int port) : sock_(Socket::connectTo("127.0.0.1", port, std::chrono::seconds(2))) {}

namespace {

// The local port stays 0, so the system picks a free one and many clients can share one address.
// An address that does not parse or cannot be bound gives an empty Socket.
Socket connectFrom(const std::string& from, int port) {
    Socket s(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    sockaddr_in local{}, server{};
    local.sin_family = server.sin_family = AF_INET;
    server.sin_port = htons(static_cast<uint16_t>(port));
    server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (!s.valid() || inet_pton(AF_INET, from.c_str(), &local.sin_addr) != 1 ||
        ::bind(s.fd(), reinterpret_cast<sockaddr*>(&local), sizeof(local)) != 0 ||
        ::connect(s.fd(), reinterpret_cast<sockaddr*>(&server), sizeof(server)) != 0)
        return {};
    // Small frames go out at once instead of waiting for earlier data to be acknowledged.
    const int one = 1;
    setsockopt(s.fd(), IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
    return s;
}

}  // namespace

SimClient::SimClient(int port, const std::string& from) : sock_(connectFrom(from, port)) {}

// False has two meanings, told apart by sock_: still valid after a timeout, closed after a failed
// read. The timeout covers only the wait for the first bytes, not the rest of the frame.
bool SimClient::readOne(std::chrono::milliseconds timeout, Frame& f) {
    pollfd p{sock_.fd(), POLLIN, 0};
    if (::poll(&p, 1, static_cast<int>(timeout.count())) != 1) return false;
    std::string why;
    if (readFrame(sock_, f, why) != ReadResult::Ok) {
        sock_.close();
        return false;
    }
    return true;
}

std::optional<std::vector<uint8_t>> SimClient::request(Op op, const std::vector<uint8_t>& payload,
                                                       std::chrono::milliseconds timeout) {
    const uint32_t seq = send(op, payload);
    if (seq == 0) return std::nullopt;
    return waitReply(seq, timeout);
}

// The counter is raised before use, so the first request is 1 and 0 is left to mean "not sent".
uint32_t SimClient::send(Op op, const std::vector<uint8_t>& payload) {
    if (!sock_.valid()) return 0;
    Frame f{FrameKind::Request, ++seq_, static_cast<uint16_t>(op), payload};
    return writeFrame(sock_, f) ? f.seq : 0;
}

std::optional<std::vector<uint8_t>> SimClient::waitReply(uint32_t seq, std::chrono::milliseconds timeout) {
    // The reply may have been read during an earlier wait: with 1 and 2 sent, waitReply(2) stores
    // reply 1 if it comes first, and waitReply(1) then returns it from here.
    for (auto it = replies_.begin(); it != replies_.end(); ++it) {
        if (it->seq != seq) continue;
        auto payload = std::move(it->payload);
        replies_.erase(it);
        return payload;
    }
    const auto until = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        // Recomputed each round, so that unrelated frames do not extend the deadline. Less than a
        // millisecond rounds to 0 and ends the wait; a negative value must not reach poll, which
        // would wait without limit.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        Frame in;
        if (left.count() <= 0 || !sock_.valid() || !readOne(left, in)) return std::nullopt;
        if (in.kind == FrameKind::Push) pushes_.push_back(std::move(in));
        else if (in.seq == seq) return std::move(in.payload);
        else replies_.push_back(std::move(in));
    }
}

std::optional<Frame> SimClient::waitPush(Op op, std::chrono::milliseconds timeout) {
    const auto until = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        // A push just read is appended and found by this scan on the next round, so the oldest
        // push of the op is returned and those of other ops keep their order.
        for (auto it = pushes_.begin(); it != pushes_.end(); ++it) {
            if (it->op == static_cast<uint16_t>(op)) {
                Frame f = std::move(*it);
                pushes_.erase(it);
                return f;
            }
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        Frame in;
        if (left.count() <= 0 || !sock_.valid() || !readOne(left, in)) return std::nullopt;
        if (in.kind == FrameKind::Push) pushes_.push_back(std::move(in));
    }
}

std::optional<SimClient::TicketPush> SimClient::waitTicketPush(Op op, std::chrono::milliseconds timeout) {
    const auto push = waitPush(op, timeout);
    if (!push) return std::nullopt;
    WireReader r(push->payload);
    TicketPush ticket;
    ticket.type = r.i32();
    ticket.id = r.i32();
    ticket.keys = getKeys(r);
    return ticket;
}

// Frames still arriving are read and discarded, since the end of the stream comes only after them.
// A failed readOne with sock_ still valid is a timeout; one that closed it ends the loop with
// true.
bool SimClient::waitClosed(std::chrono::milliseconds timeout) {
    const auto until = std::chrono::steady_clock::now() + timeout;
    while (sock_.valid()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        Frame in;
        if (!readOne(left, in) && sock_.valid()) return false;
    }
    return true;
}

// userId and accessLevel are written only when the code is 0; otherwise they keep the caller's
// values.
int SimClient::login(const std::string& user, const std::string& password, int32_t guiType, int* userId,
                     int* accessLevel) {
    WireWriter w;
    w.bytes(user);
    w.bytes(password);
    w.i32(guiType);
    w.i32(7);
    w.i32(3);
    w.i32(2);
    w.i32(50006);
    const auto reply = request(Op::Login, w.take());
    if (!reply) return COMERR_SERVER_UNAVAIL;
    WireReader r(*reply);
    const int code = r.i32();
    if (code == 0) {
        const int id = r.i32(), level = r.i32();
        if (userId) *userId = id;
        if (accessLevel) *accessLevel = level;
    }
    return code;
}

int SimClient::command(const std::string& name, std::vector<uint8_t>& block) {
    const auto reply = request(Op::Command, commandPayload(name, block));
    return reply ? commandReply(*reply, block) : int(COMERR_SERVER_UNAVAIL);
}

int SimClient::ticketCommand(const std::string& name, const std::vector<KeyValue>& in, std::vector<KeyValue>* out) {
    WireWriter w;
    w.bytes(name);
    putKeys(w, in);
    const auto reply = request(Op::TicketCommand, w.take());
    if (!reply) return COMERR_SERVER_UNAVAIL;
    WireReader r(*reply);
    const int code = r.i32();
    auto keys = getKeys(r);
    // Replaced whatever the code is, but left alone when no reply came.
    if (out) *out = std::move(keys);
    return code;
}

std::vector<uint8_t> commandPayload(const std::string& name, const std::vector<uint8_t>& block) {
    WireWriter w;
    w.bytes(name);
    w.bytes(std::string(block.begin(), block.end()));
    return w.take();
}

int commandReply(const std::vector<uint8_t>& reply, std::vector<uint8_t>& block) {
    WireReader r(reply);
    const int code = r.i32();
    // A reply may end after its code; block then still holds what the caller sent.
    if (r.remaining()) {
        const std::string bytes = r.bytes();
        block.assign(bytes.begin(), bytes.end());
    }
    return code;
}

std::vector<uint8_t> makeBlock(int objectId, int objectType, int parameter, int result, const std::string& t1,
                               const std::string& t2) {
    std::vector<uint8_t> bytes(REMOTE_COMMAND_BLOCK_SIZE, 0);
    auto* b = reinterpret_cast<RemoteCommandBlock*>(bytes.data());
    b->tag = DRAVIX_COMMAND_TAG;
    b->size = REMOTE_COMMAND_BLOCK_SIZE;
    b->objectId = objectId;
    b->objectType = objectType;
    b->parameter = parameter;
    b->result = result;
    // The buffer starts zeroed and at most LEN - 1 bytes are copied, so the last byte stays 0 and
    // longer text is cut.
    std::strncpy(b->text1, t1.c_str(), DRAVIX_COMMAND_TEXT_LEN - 1);
    std::strncpy(b->text2, t2.c_str(), DRAVIX_COMMAND_TEXT_LEN - 1);
    return bytes;
}

// The opening's reply gives the id that each data frame and the end must carry; a refused opening
// returns before any data is sent.
int upload(SimClient& c, int handle, int jobId, const std::string& name, const std::vector<std::string>& chunks) {
    WireWriter open;
    open.i32(handle);
    open.i32(jobId);
    open.i32(0);
    open.i32(0);
    open.bytes("$(UPLOADJOB)");
    open.bytes(name);
    const auto opened = c.request(Op::SendJob, open.take());
    if (!opened) return COMERR_SERVER_UNAVAIL;
    WireReader r(*opened);
    const int code = r.i32();
    if (code != 0) return code;
    const uint32_t id = r.u32();
    uint64_t total = 0;
    for (const auto& chunk : chunks) {
        WireWriter data;
        data.u32(id);
        data.raw(chunk.data(), chunk.size());
        // Sequence 0 goes around send and its counter: no reply to a chunk is awaited, and the
        // outcome shows in the end's code.
        if (!writeFrame(c.socket(), {FrameKind::Request, 0, static_cast<uint16_t>(Op::JobData), data.take()}))
            return COMERR_SERVER_UNAVAIL;
        total += chunk.size();
    }
    WireWriter end;
    end.u32(id);
    // The sum of the chunk sizes: chunks of 3 and 5 bytes announce 8.
    end.u64(total);
    end.u8(1);
    const auto ended = c.request(Op::JobEnd, end.take());
    return ended ? WireReader(*ended).i32() : int(COMERR_SERVER_UNAVAIL);
}

}  // namespace dravix
