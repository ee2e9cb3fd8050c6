// Length-prefixed frames: u32 body length, then the body
//   u16 magic 'DX' | u8 kind | u32 sequence | u16 op | payload
// Replies carry the sequence of their request; pushes carry 0.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace dravix {

class Socket;

enum class FrameKind : uint8_t { Request = 1, Reply = 2, Push = 3 };

constexpr uint16_t FRAME_MAGIC = 0x5844;  // "DX"
constexpr uint32_t FRAME_HEADER_BYTES = 9;
// A guard against a bad peer, never a limit on a job: jobs travel in chunks.
constexpr uint32_t FRAME_MAX_BODY = 256u * 1024u * 1024u;
// What a peer may send before it has logged in (a probe or a login).
constexpr uint32_t FRAME_MAX_BODY_BEFORE_LOGIN = 64u * 1024u;

struct Frame {
    FrameKind kind = FrameKind::Request;
    uint32_t seq = 0;
    uint16_t op = 0;
    std::vector<uint8_t> payload;
};

enum class ReadResult { Ok, Closed, Malformed };

// Malformed: a length out of range (above maxBody), a wrong magic or an unknown kind; `why`
// says which. The payload buffer grows only as its bytes arrive, so a header announcing a large
// body costs nothing until the body is really sent.
ReadResult readFrame(const Socket& s, Frame& out, std::string& why, uint32_t maxBody = FRAME_MAX_BODY);
// readFrame in two steps, for a reader that takes some payloads straight from the socket: the
// header fills kind, seq and op and gives the payload's length; the payload step reads it.
ReadResult readFrameHeader(const Socket& s, Frame& out, std::string& why, uint32_t maxBody, size_t* payloadSize);
ReadResult readFramePayload(const Socket& s, Frame& out, size_t payloadSize);
bool writeFrame(const Socket& s, const Frame& f);
// The same frame from its parts, without copying the payload.
bool writeFrame(const Socket& s, FrameKind kind, uint32_t seq, uint16_t op, const uint8_t* payload, size_t size);
// A frame whose payload is `prefix` and then the next `size` bytes of the file fd, sent from
// the page cache; *fromFile as with Socket::sendFileBytes.
bool writeFileFrame(const Socket& s, FrameKind kind, uint32_t seq, uint16_t op, const uint8_t* prefix, size_t prefixSize,
                    int fd, size_t size, size_t* fromFile);
// The same with the next `size` bytes the pipe fd holds, moved in the kernel (Socket::sendPipeBytes).
bool writePipeFrame(const Socket& s, FrameKind kind, uint32_t seq, uint16_t op, const uint8_t* prefix, size_t prefixSize,
                    int fd, size_t size);

}  // namespace dravix
