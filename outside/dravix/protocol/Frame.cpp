#include "Frame.h"

#include "Socket.h"
#include "Wire.h"

#include <algorithm>

namespace dravix {

namespace {

// The buffer is filled from this size on and at most doubles per step.
constexpr size_t kFirstStep = 64 * 1024;
// Address room taken ahead for a payload at most; a larger one moves as it grows beyond.
constexpr size_t kRoomAhead = 64 * 1024 * 1024;

bool receivePayload(const Socket& s, std::vector<uint8_t>& payload, size_t size) {
    // Address room for the whole payload is taken at once, so the buffer does not move while it
    // fills; its pages are only touched (zeroed, then written) as the bytes arrive, so what is
    // resident never exceeds twice what the peer really sent. What an earlier frame left in a
    // reused buffer is overwritten, not cleared first.
    if (payload.capacity() < size) {
        payload.clear();
        payload.reserve(std::min(size, kRoomAhead));
    }
    size_t have = 0;
    while (have < size) {
        const size_t step = std::min(size - have, std::max({kFirstStep, have, payload.size() - have}));
        if (payload.size() < have + step) payload.resize(have + step);
        if (!s.recvAll(payload.data() + have, step)) return false;
        have += step;
    }
    payload.resize(size);
    return true;
}

// The length and header of a frame with a payload of `size` bytes.
WireWriter frameHeader(FrameKind kind, uint32_t seq, uint16_t op, size_t size) {
    WireWriter w;
    w.u32(static_cast<uint32_t>(FRAME_HEADER_BYTES + size));
    w.u16(FRAME_MAGIC);
    w.u8(static_cast<uint8_t>(kind));
    w.u32(seq);
    w.u16(op);
    return w;
}

// Sends the header and `prefix` of a frame whose payload goes on with `size` bytes sent next.
bool sendHeadOf(const Socket& s, FrameKind kind, uint32_t seq, uint16_t op, const uint8_t* prefix, size_t prefixSize,
                size_t size) {
    if (size > FRAME_MAX_BODY - FRAME_HEADER_BYTES - prefixSize) return false;
    WireWriter w = frameHeader(kind, seq, op, prefixSize + size);
    w.raw(prefix, prefixSize);
    return s.sendAllMore(w.data().data(), w.data().size());
}

}  // namespace

ReadResult readFrameHeader(const Socket& s, Frame& out, std::string& why, uint32_t maxBody, size_t* payloadSize) {
    uint32_t length = 0;
    if (!s.recvAll(&length, 4)) return ReadResult::Closed;
    if (length < FRAME_HEADER_BYTES || length > std::min(maxBody, FRAME_MAX_BODY)) {
        why = "frame length " + std::to_string(length) + " out of range";
        return ReadResult::Malformed;
    }
    uint8_t header[FRAME_HEADER_BYTES];
    if (!s.recvAll(header, sizeof(header))) return ReadResult::Closed;
    WireReader r(header, sizeof(header));
    if (r.u16() != FRAME_MAGIC) {
        why = "bad frame magic";
        return ReadResult::Malformed;
    }
    const uint8_t kind = r.u8();
    if (kind < 1 || kind > 3) {
        why = "unknown frame kind " + std::to_string(kind);
        return ReadResult::Malformed;
    }
    out.kind = static_cast<FrameKind>(kind);
    out.seq = r.u32();
    out.op = r.u16();
    *payloadSize = length - FRAME_HEADER_BYTES;
    return ReadResult::Ok;
}

ReadResult readFramePayload(const Socket& s, Frame& out, size_t payloadSize) {
    return receivePayload(s, out.payload, payloadSize) ? ReadResult::Ok : ReadResult::Closed;
}

ReadResult readFrame(const Socket& s, Frame& out, std::string& why, uint32_t maxBody) {
    size_t payloadSize = 0;
    const ReadResult header = readFrameHeader(s, out, why, maxBody, &payloadSize);
    return header == ReadResult::Ok ? readFramePayload(s, out, payloadSize) : header;
}

bool writeFrame(const Socket& s, FrameKind kind, uint32_t seq, uint16_t op, const uint8_t* payload, size_t size) {
    if (size > FRAME_MAX_BODY - FRAME_HEADER_BYTES) return false;
    const WireWriter w = frameHeader(kind, seq, op, size);
    return s.sendAll(w.data().data(), w.data().size(), payload, size);
}

bool writeFileFrame(const Socket& s, FrameKind kind, uint32_t seq, uint16_t op, const uint8_t* prefix, size_t prefixSize,
                    int fd, size_t size, size_t* fromFile) {
    *fromFile = 0;
    return sendHeadOf(s, kind, seq, op, prefix, prefixSize, size) && s.sendFileBytes(fd, size, fromFile);
}

bool writePipeFrame(const Socket& s, FrameKind kind, uint32_t seq, uint16_t op, const uint8_t* prefix, size_t prefixSize,
                    int fd, size_t size) {
    return sendHeadOf(s, kind, seq, op, prefix, prefixSize, size) && s.sendPipeBytes(fd, size);
}

bool writeFrame(const Socket& s, const Frame& f) {
    return writeFrame(s, f.kind, f.seq, f.op, f.payload.data(), f.payload.size());
}

}  // namespace dravix
