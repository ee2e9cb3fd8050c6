// Line commands that steer a running server (dravix-simd's control port, loopback only). A
// connection to the port first sends the server's token (ControlToken: a file only the server's
// uid reads) as a line of its own, answered "OK"; one whose first line is not the token is
// answered "ERR" and closed, so that only the uid that started the server steers it. The lines:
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

class ControlToken;
class Socket;

class ControlChannel {
public:
    ControlChannel(SimServer& server, std::function<void()> onQuit);
    ~ControlChannel();

    // Listens and writes the token for the port; false when either fails.
    bool listen(const std::string& bindAddress, int port);
    int port() const;
    // The token a connection opens with, and its file; empty before listen.
    std::string token() const;
    std::string tokenPath() const;
    // One line as the program's owner sends it, no token asked: for a server in the same process.
    std::string handleLine(const std::string& line);

private:
    void acceptLoop();
    void serve(std::shared_ptr<Socket> s);
    // The scripting lines; nothing when `cmd` is none of them.
    std::optional<std::string> scriptLine(const std::string& cmd, std::istream& in);
    std::string setLine(std::istream& in);
    std::optional<std::string> ticketLine(const std::string& cmd, std::istream& in);
    std::optional<std::string> serverLine(const std::string& cmd, std::istream& in);
    std::optional<std::string> reportLine(const std::string& cmd);

    SimServer& server_;
    std::function<void()> onQuit_;
    std::unique_ptr<Socket> listener_;
    std::unique_ptr<ControlToken> token_;
    std::atomic<bool> running_{false};
    std::thread acceptThread_;
    std::mutex clientsMu_;
    struct Client {
        std::shared_ptr<Socket> socket;
        std::thread thread;
        std::atomic<bool> done{false};
    };
    std::list<Client> clients_;  // the ended ones go at the next accept
    std::mutex scriptsMu_;
    std::map<std::string, SimScript> scripts_;  // what the lines have scripted so far, by command
};

}  // namespace dravix
