#include "Frame.h"

#include "Socket.h"
#include "Wire.h"

namespace dravix {

ReadResult readFrame(const Socket& s, Frame& out, std::string& why) {
    uint32_t length = 0;
    if (!s.recvAll(&length, 4)) return ReadResult::Closed;
    if (length < FRAME_HEADER_BYTES || length > FRAME_MAX_BODY) {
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
    out.payload.resize(length - FRAME_HEADER_BYTES);
    if (!out.payload.empty() && !s.recvAll(out.payload.data(), out.payload.size())) return ReadResult::Closed;
    return ReadResult::Ok;
}

bool writeFrame(const Socket& s, const Frame& f) {
    if (f.payload.size() > FRAME_MAX_BODY - FRAME_HEADER_BYTES) return false;
    WireWriter w;
    w.u32(static_cast<uint32_t>(FRAME_HEADER_BYTES + f.payload.size()));
    w.u16(FRAME_MAGIC);
    w.u8(static_cast<uint8_t>(f.kind));
    w.u32(f.seq);
    w.u16(f.op);
    w.raw(f.payload.data(), f.payload.size());
    return s.sendAll(w.data().data(), w.data().size());
}

}  // namespace dravix
