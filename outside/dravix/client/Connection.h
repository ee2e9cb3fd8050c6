// One TCP connection to the server: requests wait for their reply on the calling thread; a
// reader thread matches replies and hands pushes on. Once the connection is lost every waiting
// and later request fails at once.
#pragma once

#include "../protocol/Frame.h"
#include "../protocol/Messages.h"
#include "../protocol/Socket.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace dravix {

class Connection {
public:
    using PushHandler = std::function<void(Frame&)>;

    // Takes a connected socket; onPush runs on the reader thread and may take the frame's
    // payload. Longer frames from the server
    // than maxBody close the connection.
    Connection(Socket socket, PushHandler onPush, uint32_t maxBody = FRAME_MAX_BODY);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // The reply payload; nothing when the connection is lost or no reply came within timeout.
    std::optional<std::vector<uint8_t>> request(Op op, std::vector<uint8_t> payload, std::chrono::milliseconds timeout);
    // Sends a request that gets no reply; false once the connection is lost.
    bool post(Op op, const uint8_t* payload, size_t size);
    // The same with the payload `prefix` and then the next `size` bytes of the file fd (see
    // writeFileFrame for *fromFile).
    bool postFile(Op op, const uint8_t* prefix, size_t prefixSize, int fd, size_t size, size_t* fromFile);
    // The same with the next `size` bytes the pipe fd holds, moved in the kernel.
    bool postPipe(Op op, const uint8_t* prefix, size_t prefixSize, int fd, size_t size);
    bool lost() const { return lost_; }
    void close();
    uint32_t localAddressV4() const { return socket_.localAddressV4(); }

private:
    struct Pending {
        bool done = false;
        std::vector<uint8_t> payload;
    };
    void readLoop();
    void failAll();
    // Sends under the send lock; a failed send loses the connection.
    bool sendOrClose(const std::function<bool()>& send);

    Socket socket_;
    PushHandler onPush_;
    const uint32_t maxBody_;
    std::mutex sendMu_;
    std::mutex mu_;
    std::condition_variable cv_;
    std::map<uint32_t, std::shared_ptr<Pending>> pending_;
    uint32_t nextSeq_ = 1;
    std::atomic<bool> lost_{false};
    std::thread reader_;
};

}  // namespace dravix
