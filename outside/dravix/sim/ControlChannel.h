// Line commands that steer a running server (dravix-simd's control port, loopback only):
//   set <type> <id> <key> int|double|string|int64|uint64 <value>   remove <type> <id> <key>
//   get <type> <id> <key>      create <type>      delete <type> <id>
//   emit <kind> <type> <id> <key> [<int>]         fail <command> <code>     clear-faults
//   probe answer|negative|silent                  drop     stop     start    records    quit
//   commands       (the server's command tables: record:<name> and ticket:<name> entries)
//   answer <command> [w2=<int>] [w3=<int>] [w5=<int>] [t1=<text>] [t2=<text>] [key:<key>=<int>]...
//   delay <command> <ms>      hold <command>      held <command>      release <command>
//   unscript <command>
// Every command is answered by one line starting with "OK" or "ERR".
#pragma once

#include <dravix/SimServer.h>

#include <atomic>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace dravix {

class Socket;

class ControlChannel {
public:
    ControlChannel(SimServer& server, std::function<void()> onQuit);
    ~ControlChannel();

    bool listen(const std::string& bindAddress, int port);
    int port() const;
    std::string handleLine(const std::string& line);

private:
    void acceptLoop();
    void serve(std::shared_ptr<Socket> s);
    // The scripting lines; nothing when `cmd` is none of them.
    std::optional<std::string> scriptLine(const std::string& cmd, std::istream& in);

    SimServer& server_;
    std::function<void()> onQuit_;
    std::unique_ptr<Socket> listener_;
    std::atomic<bool> running_{false};
    std::thread acceptThread_;
    std::mutex clientsMu_;
    std::list<std::pair<std::shared_ptr<Socket>, std::thread>> clients_;
    std::mutex scriptsMu_;
    std::map<std::string, SimScript> scripts_;  // what the lines have scripted so far, by command
};

}  // namespace dravix
