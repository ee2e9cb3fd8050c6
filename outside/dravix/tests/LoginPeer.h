// A bad server on loopback: logs anyone in, with `batch` as its login snapshot when one is
// given, then answers every request with a code of 0 and nothing more.
#pragma once

#include "../protocol/Frame.h"
#include "../protocol/Messages.h"
#include "../protocol/Socket.h"
#include "../protocol/Wire.h"

#include <sys/socket.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

namespace dravix {

class LoginPeer {
public:
    explicit LoginPeer(std::vector<uint8_t> batch = {})
        : batch_(std::move(batch)), listener_(Socket::listenOn("127.0.0.1", 0)), thread_([this] { run(); }) {}
    ~LoginPeer() {
        listener_.shutdown();
        if (const int fd = served_.load(); fd >= 0) ::shutdown(fd, SHUT_RDWR);
        thread_.join();
    }
    LoginPeer(const LoginPeer&) = delete;
    LoginPeer& operator=(const LoginPeer&) = delete;
    int port() const { return listener_.localPort(); }

private:
    void run() {
        Socket c = listener_.accept();
        served_ = c.fd();
        Frame f;
        std::string why;
        while (c.valid() && readFrame(c, f, why) == ReadResult::Ok) {
            WireWriter w;
            w.i32(0);
            if (f.op == static_cast<uint16_t>(Op::Login)) {
                if (!batch_.empty()) writeFrame(c, {FrameKind::Push, 0, static_cast<uint16_t>(Op::SnapshotBatch), batch_});
                w.i32(1);  // user id, access level, no macros, no tickets in the reply
                w.i32(1);
                w.u32(0);
                w.u32(0);
            }
            if (f.seq) writeFrame(c, {FrameKind::Reply, f.seq, f.op, w.take()});
        }
        served_ = -1;
    }

    const std::vector<uint8_t> batch_;
    Socket listener_;
    std::atomic<int> served_{-1};
    std::thread thread_;
};

}  // namespace dravix
