// A bare protocol client for server tests: synchronous requests, pushes kept in arrival order.
#pragma once

#include "../protocol/Frame.h"
#include "../protocol/Messages.h"
#include "../protocol/Socket.h"
#include "../protocol/TicketIO.h"
#include "../protocol/Wire.h"

#include <chrono>
#include <deque>
#include <optional>
#include <string>

namespace dravix {

class SimClient {
public:
    explicit SimClient(int port);
    // Connects from the given local address (any of 127.0.0.0/8 stands for another machine).
    SimClient(int port, const std::string& from);
    bool connected() const { return sock_.valid(); }
    const Socket& socket() const { return sock_; }

    // The reply payload, or nothing when the connection closed or no reply came in time.
    std::optional<std::vector<uint8_t>> request(Op op, const std::vector<uint8_t>& payload,
                                                std::chrono::milliseconds timeout = std::chrono::seconds(5));
    // A request sent without waiting; its reply comes from waitReply. 0 when it cannot be sent.
    uint32_t send(Op op, const std::vector<uint8_t>& payload);
    std::optional<std::vector<uint8_t>> waitReply(uint32_t seq, std::chrono::milliseconds timeout = std::chrono::seconds(5));
    std::optional<Frame> waitPush(Op op, std::chrono::milliseconds timeout = std::chrono::seconds(5));
    // A push of a ticket's keys (Changed, Created), read.
    struct TicketPush {
        int type = -1;
        int id = -1;
        std::vector<KeyValue> keys;
    };
    std::optional<TicketPush> waitTicketPush(Op op, std::chrono::milliseconds timeout = std::chrono::seconds(5));
    // true when the server closed the connection within the timeout.
    bool waitClosed(std::chrono::milliseconds timeout = std::chrono::seconds(5));

    int login(const std::string& user, const std::string& password, int32_t guiType, int* userId = nullptr,
              int* accessLevel = nullptr);
    // Code and reply block of a named command.
    int command(const std::string& name, std::vector<uint8_t>& block);
    // Code and answer keys of a ticket command.
    int ticketCommand(const std::string& name, const std::vector<KeyValue>& in, std::vector<KeyValue>* out = nullptr);

private:
    bool readOne(std::chrono::milliseconds timeout, Frame& f);

    Socket sock_;
    uint32_t seq_ = 0;
    std::deque<Frame> pushes_;
    std::deque<Frame> replies_;  // replies that came while another was awaited
};

std::vector<uint8_t> makeBlock(int objectId, int objectType, int parameter, int result, const std::string& t1 = "",
                               const std::string& t2 = "");
// The payload of a named command and the reply it gets.
std::vector<uint8_t> commandPayload(const std::string& name, const std::vector<uint8_t>& block);
int commandReply(const std::vector<uint8_t>& reply, std::vector<uint8_t>& block);
// Opens an upload into "$(UPLOADJOB)", sends its chunks and ends it: the end's code, or the opening's on failure.
int upload(SimClient& c, int handle, int jobId, const std::string& name, const std::vector<std::string>& chunks);

}  // namespace dravix
