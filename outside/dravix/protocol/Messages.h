// Operation codes of the protocol and the payload each carries.
#pragma once

#include <cstdint>

namespace dravix {

enum class Op : uint16_t {
    // Requests (client to server) and their replies. Every reply starts with an int32 code.
    Probe = 1,          // -> code, server name
    Login = 2,          // user, password, guiType, major, minor, patch, localPort
                        // -> code, userId, accessLevel, macros {name, folder}*, tickets {type, id, keys}*
                        // (the tickets may come ahead of the reply in SnapshotBatch pushes)
    Logout = 3,         // -> code
    Command = 4,        // name, block bytes -> code, block bytes (same size)
    TicketCommand = 5,  // name, keys -> code, keys
    Write = 6,          // type, id, writes -> code, result bytes, changed keys
    PutKeys = 7,        // type, id, keys (whole values) -> code
    Clear = 8,          // type, id -> code
    Create = 9,         // type -> code, id
    Delete = 10,        // type, id -> code
    Fetch = 11,         // type, id -> code, keys
    TicketIds = 12,     // type -> code, ids
    PutFile = 13,       // remote, data -> code
    GetFile = 14,       // remote -> code, data
    SendJob = 15,       // handle, jobId, valueA, valueB, upload folder, remote name -> code, upload id
    StopJob = 16,       // name -> code
    // A job travels as an opened upload, chunks of it, then its end. Chunks get no reply; the end
    // is answered once every chunk is stored. A connection lost before the end leaves no job.
    JobData = 17,       // upload id, bytes (the rest of the payload); no reply
    JobEnd = 18,        // upload id, total bytes, complete (u8; 0 discards the upload) -> code

    // Pushes (server to client).
    Changed = 100,  // type, id, keys
    Created = 101,  // type, id, keys
    Deleted = 102,  // type, id
    Emit = 103,     // kind, param, ticketId, ticketType, key, value, hasInt, int
    SnapshotBatch = 104,  // tickets {type, id, keys}*: a batch of the login snapshot, sent ahead of its reply
};

}  // namespace dravix
