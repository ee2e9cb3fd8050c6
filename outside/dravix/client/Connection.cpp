/*
 * Sends framed requests over one socket and pairs each reply with its waiting caller by sequence
 * number. request() parks a slot in pending_, writes the frame and sleeps on cv_ until readLoop(),
 * on its own thread, fills the slot or failAll() gives it up. The post functions send with
 * sequence 0 and wait for nothing. mu_ guards pending_ and the numbering, while sendMu_ keeps
 * frames from different threads from mixing on the wire.
 */
#include "Connection.h"

#include "SpareBuffers.h"

namespace dravix {

// reader_ is the last member declared, so the thread starts only after the locks, map and flag it
// uses exist.
Connection::Connection(Socket socket, PushHandler onPush, uint32_t maxBody)
    : socket_(std::move(socket)), onPush_(std::move(onPush)), maxBody_(maxBody), reader_([this] { readLoop(); }) {}

Connection::~Connection() {
    close();
    if (reader_.joinable()) {
        if (std::this_thread::get_id() == reader_.get_id()) reader_.detach();
        else reader_.join();
    }
}

void Connection::close() {
    socket_.shutdown();
    failAll();
}

void Connection::failAll() {
    {
        std::lock_guard lk(mu_);
        // Set under mu_, so a request either sees the flag and gives up or is already in pending_
        // and gets woken here.
        lost_ = true;
        for (auto& [seq, p] : pending_) p->done = true;
        pending_.clear();
    }
    cv_.notify_all();
}

std::optional<std::vector<uint8_t>> Connection::request(Op op, std::vector<uint8_t> payload,
                                                        std::chrono::milliseconds timeout) {
    auto slot = std::make_shared<Pending>();
    Frame f;
    f.kind = FrameKind::Request;
    f.op = static_cast<uint16_t>(op);
    f.payload = std::move(payload);
    {
        std::lock_guard lk(mu_);
        if (lost_) return std::nullopt;
        f.seq = nextSeq_++;
        // Registered before the send, because the reply can arrive before writeFrame() returns.
        pending_[f.seq] = slot;
    }
    bool sent;
    {
        std::lock_guard lk(sendMu_);
        sent = writeFrame(socket_, f);
    }
    std::unique_lock lk(mu_);
    if (!sent) {
        pending_.erase(f.seq);
        return std::nullopt;
    }
    // The timeout covers the wait for the reply, not the send. Erasing the slot makes readLoop()
    // drop a late reply.
    if (!cv_.wait_for(lk, timeout, [&] { return slot->done; })) {
        pending_.erase(f.seq);
        return std::nullopt;
    }
    // A reply that arrived just before the loss is still handed over, but an empty one looks like
    // a slot failAll() marked and counts as lost.
    if (lost_ && slot->payload.empty()) return std::nullopt;
    return std::move(slot->payload);
}

bool Connection::post(Op op, const uint8_t* payload, size_t size) {
    return sendOrClose([&] { return writeFrame(socket_, FrameKind::Request, 0, static_cast<uint16_t>(op), payload, size); });
}

bool Connection::postFile(Op op, const uint8_t* prefix, size_t prefixSize, int fd, size_t size, size_t* fromFile) {
    *fromFile = 0;
    return sendOrClose([&] {
        return writeFileFrame(socket_, FrameKind::Request, 0, static_cast<uint16_t>(op), prefix, prefixSize, fd, size,
                              fromFile);
    });
}

bool Connection::postPipe(Op op, const uint8_t* prefix, size_t prefixSize, int fd, size_t size) {
    return sendOrClose([&] {
        return writePipeFrame(socket_, FrameKind::Request, 0, static_cast<uint16_t>(op), prefix, prefixSize, fd, size);
    });
}

bool Connection::sendOrClose(const std::function<bool()>& send) {
    if (lost_) return false;
    bool sent;
    {
        std::lock_guard lk(sendMu_);
        sent = send();
    }
    // A failed write may have left part of a frame on the wire, so no further frame can follow it.
    // close() runs after sendMu_ is released.
    if (!sent) close();
    return sent;
}

void Connection::readLoop() {
    for (;;) {
        Frame f;
        std::string why;
        size_t size = 0;
        if (readFrameHeader(socket_, f, why, maxBody_, &size) != ReadResult::Ok) break;
        // The header is read on its own so that a snapshot batch can get a spare buffer of the
        // right size before its payload is read.
        if (f.kind == FrameKind::Push && f.op == static_cast<uint16_t>(Op::SnapshotBatch)) f.payload = takeSpareBuffer(size);
        if (readFramePayload(socket_, f, size) != ReadResult::Ok) break;
        if (f.kind == FrameKind::Push) {
            try {
                onPush_(f);
            } catch (...) {
                break;  // a push we cannot read means the stream can no longer be trusted
            }
            continue;
        }
        if (f.kind != FrameKind::Reply) break;
        std::lock_guard lk(mu_);
        const auto it = pending_.find(f.seq);
        if (it == pending_.end()) continue;  // its caller gave up waiting
        it->second->payload = std::move(f.payload);
        it->second->done = true;
        pending_.erase(it);
        cv_.notify_all();
    }
    failAll();
}

}  // namespace dravix
