/*
 * Lets a line-based connection steer and inspect a running server: it accepts clients, holds them
 * to the token, and turns one text line into one answer line. One thread accepts and starts a
 * further thread per connection; that thread cuts the received bytes into lines and passes them to
 * handleLine, which offers the command word to one group of lines after another until one answers.
 * Settings from several lines are merged by command name in scripts_, under its own lock, before
 * the server gets them. A client can connect only after listen has succeeded, while handleLine
 * works without it.
 */
#include "ControlChannel.h"

#include "../protocol/Socket.h"
#include "ControlToken.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <map>
#include <sstream>

#include <sys/socket.h>

namespace dravix {

namespace {

std::string describe(const TicketValue& v) {
    switch (v.kind) {
    case TicketValue::Kind::Number: {
        char buf[64];
        // 17 significant digits are enough to read the same double back; 0.1 prints as
        // 0.10000000000000001.
        std::snprintf(buf, sizeof(buf), "double %.17g", v.asDouble());
        return buf;
    }
    case TicketValue::Kind::String: return "string " + v.bytes;
    case TicketValue::Kind::Binary: return "binstr " + std::to_string(v.bytes.size()) + " bytes";
    case TicketValue::Kind::Pointer: return "pointer";
    case TicketValue::Kind::Int64: return "int64 " + std::to_string(static_cast<int64_t>(v.bits));
    case TicketValue::Kind::UInt64: return "uint64 " + std::to_string(v.bits);
    }
    return "?";
}

const char* kindName(SimRecord::Kind k) {
    // Indexed by the enum's number, so the order here must follow SimRecord::Kind. A new kind
    // needs its name at the same place, since a number beyond the list would read past the array's
    // end.
    static const char* names[] = {"probe", "login", "logout", "command", "ticketcommand", "write", "putkeys", "clear",
                                  "create", "delete", "fetch", "ticketids", "putfile", "getfile", "sendjob", "stopjob"};
    return names[static_cast<int>(k)];
}

// "w2=5", "t1=name", "key:Some/Key=1" into the fixed answer.
bool addAnswerPart(const std::string& token, SimScript& script) {
    // The last '=' splits, so a key may itself hold one: key:A=B=1 gives the key A=B and the value
    // 1. A token with nothing before the '=' is refused.
    const size_t eq = token.rfind('=');
    if (eq == std::string::npos || eq == 0) return false;
    const std::string what = token.substr(0, eq), value = token.substr(eq + 1);
    static const std::map<std::string, int> ints{{"w2", 8}, {"w3", 12}, {"w5", 20}};
    static const std::map<std::string, int> texts{{"t1", 24}, {"t2", 282}};
    if (const auto it = ints.find(what); it != ints.end()) script.ints.emplace_back(it->second, std::stoi(value));
    else if (const auto t = texts.find(what); t != texts.end()) script.texts.emplace_back(t->second, value);
    else if (what.rfind("key:", 0) == 0 && what.size() > 4)
        script.answerKeys.push_back(KeyValue::scalar(what.substr(4), TicketValue::number(std::stod(value))));
    else return false;
    return true;
}

}  // namespace

ControlChannel::ControlChannel(SimServer& server, std::function<void()> onQuit)
    : server_(server), onQuit_(std::move(onQuit)) {}

ControlChannel::~ControlChannel() {
    // Accepting ends first, so clients_ can no longer grow below. The exchange gives false when
    // listen never succeeded, and then there is no thread to join.
    if (running_.exchange(false)) {
        listener_->shutdown();
        acceptThread_.join();
    }
    std::lock_guard lk(clientsMu_);
    // All sockets are shut down before the first join, since a thread still waiting in recv would
    // keep its join from returning.
    for (auto& c : clients_) c.socket->shutdown();
    for (auto& c : clients_) c.thread.join();
}

bool ControlChannel::listen(const std::string& bindAddress, int port) {
    listener_ = std::make_unique<Socket>(Socket::listenOn(bindAddress, port));
    if (!listener_->valid()) return false;
    // The token is tied to the port really bound, and it must exist before the accept thread
    // starts, because serve reads token_ without a lock.
    token_ = std::make_unique<ControlToken>(listener_->localPort());
    if (!token_->valid()) {
        listener_->close();
        return false;
    }
    running_ = true;
    acceptThread_ = std::thread([this] { acceptLoop(); });
    return true;
}

int ControlChannel::port() const { return listener_ ? listener_->localPort() : -1; }
std::string ControlChannel::token() const { return token_ ? token_->text() : std::string(); }
std::string ControlChannel::tokenPath() const { return token_ ? token_->path() : std::string(); }

void ControlChannel::acceptLoop() {
    while (running_) {
        Socket s = listener_->accept();
        if (!s.valid()) continue;
        std::lock_guard lk(clientsMu_);
        // Joins and removes clients that have ended, so a long run does not pile up finished
        // threads. done is the last thing a client thread writes, so the join hardly waits.
        for (auto it = clients_.begin(); it != clients_.end();) {
            if (!it->done) {
                ++it;
                continue;
            }
            it->thread.join();
            it = clients_.erase(it);
        }
        // The thread keeps a reference to its entry; a std::list leaves it in place while others
        // are added or erased, which a vector would not.
        Client& c = clients_.emplace_back();
        c.socket = std::make_shared<Socket>(std::move(s));
        c.thread = std::thread([this, &c] {
            serve(c.socket);
            c.socket->shutdown();  // a refused peer sees the end at once
            c.done = true;
        });
    }
}

void ControlChannel::serve(std::shared_ptr<Socket> s) {
    std::string pending;
    char buf[512];
    bool opened = false;  // the first line was the token
    for (;;) {
        // One recv may bring part of a line or several, and pending keeps the rest: after "get 1 2
        // K", a newline and "st", the first line is answered and "st" waits for more.
        const ssize_t n = ::recv(s->fd(), buf, sizeof(buf), 0);
        if (n <= 0) return;
        pending.append(buf, static_cast<size_t>(n));
        size_t nl;
        while ((nl = pending.find('\n')) != std::string::npos) {
            std::string line = pending.substr(0, nl);
            pending.erase(0, nl + 1);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            const bool isToken = token_->matches(line);
            if (!opened && !isToken) {
                static const std::string refused = "ERR a control connection opens with the server's token\n";
                s->sendAll(refused.data(), refused.size());
                return;
            }
            opened = true;
            const std::string answer = (isToken ? std::string("OK") : handleLine(line)) + "\n";
            if (!s->sendAll(answer.data(), answer.size())) return;
            if (isToken) continue;
            // The program ends on a quit, and its end closes this connection: only after the answer.
            std::string word;
            std::istringstream{line} >> word;
            if (word == "quit" && onQuit_) onQuit_();
        }
        // What is left here is an unfinished line. It may grow to 1024 bytes before the token and
        // to 65536 after it; beyond that the connection ends without an answer.
        if (pending.size() > (opened ? 65536u : 1024u)) return;
    }
}

std::optional<std::string> ControlChannel::scriptLine(const std::string& cmd, std::istream& in) {
    if (cmd == "commands") {
        std::string out = "OK";
        for (const auto& c : server_.commandNames()) out += (c.ticket ? " ticket:" : " record:") + c.name;
        return out;
    }
    static const char* const named[] = {"answer", "delay", "hold", "held", "release", "unscript"};
    // Words outside this list leave the stream unread, so the next group of lines can still parse
    // its arguments.
    if (std::find(std::begin(named), std::end(named), cmd) == std::end(named)) return std::nullopt;
    std::string name;
    if (!(in >> name)) return "ERR usage: " + cmd + " <command> ...";
    if (cmd == "held") return "OK " + std::to_string(server_.waitHeld(name, 0, std::chrono::milliseconds(0)));
    if (cmd == "release") return server_.release(name) ? "OK" : "ERR nothing held";
    // Held until the server has the script, so that two connections scripting the same command
    // cannot hand over their versions in the wrong order.
    std::lock_guard lk(scriptsMu_);
    // Settings add up by name: after "delay X 50", "hold X" sends a script with both the delay and
    // the hold.
    SimScript& script = scripts_[name];
    if (cmd == "unscript") {
        scripts_.erase(name);
        server_.clearScript(name);
        return "OK";
    }
    if (cmd == "answer") {
        // A new answer replaces the earlier fixed fields whole, while a delay or hold set before
        // stays.
        script.fixed = true;
        script.ints.clear();
        script.texts.clear();
        script.answerKeys.clear();
        for (std::string token; in >> token;)
            if (!addAnswerPart(token, script)) return "ERR bad answer part " + token;
    } else if (cmd == "delay") {
        int ms = 0;
        if (!(in >> ms) || ms < 0) return "ERR usage: delay <command> <ms>";
        script.delay = std::chrono::milliseconds(ms);
    } else {
        script.hold = true;
    }
    server_.scriptCommand(name, script);
    return "OK";
}

// set <type> <id> <key> <kind> <value>
std::string ControlChannel::setLine(std::istream& in) {
    int type, id;
    std::string key, kind, value;
    if (!(in >> type >> id >> key >> kind)) return "ERR usage: set <type> <id> <key> <kind> <value>";
    // Takes the rest of the line, so a string may contain spaces. An empty value is kept for a
    // string, but the number conversions throw on it.
    std::getline(in >> std::ws, value);
    TicketValue v;
    if (kind == "int" || kind == "double") v = TicketValue::number(std::stod(value));
    else if (kind == "string") v = TicketValue::text(value);
    else if (kind == "int64") v = TicketValue::int64(std::stoll(value));
    else if (kind == "uint64") v = TicketValue::uint64(std::stoull(value));
    else return "ERR unknown kind " + kind;
    // A number the ticket store would hold as a number stays one, whatever kind was named.
    ValueWrite w;
    w.key = key;
    w.null = false;
    // The write type follows the kind that v ended up with, not the word in the line: 3 for a
    // number, 4 for a string, 7 or 9 for the two 64-bit kinds.
    if (v.kind == TicketValue::Kind::Number) {
        w.type = 3;
        w.bits = v.bits;
    } else if (v.kind == TicketValue::Kind::String) {
        w.type = 4;
        w.bytes = v.bytes;
    } else {
        w.type = v.kind == TicketValue::Kind::Int64 ? 7 : 9;
        w.bits = v.bits;
    }
    return server_.write(type, id, w) ? "OK" : "ERR write refused";
}

// The lines on one ticket: remove, get, create, delete.
std::optional<std::string> ControlChannel::ticketLine(const std::string& cmd, std::istream& in) {
    if (cmd == "remove") {
        int type, id;
        std::string key;
        if (!(in >> type >> id >> key)) return "ERR usage: remove <type> <id> <key>";
        return server_.setKey(type, id, KeyValue::absent(key)) ? "OK" : "ERR";
    }
    if (cmd == "get") {
        int type, id;
        std::string key;
        if (!(in >> type >> id >> key)) return "ERR usage: get <type> <id> <key>";
        const auto kv = server_.key(type, id, key);
        if (!kv) return "ERR no such key";
        std::string out = "OK";
        // An array of the numbers 1 and 2 is answered as "OK array 2 | double 1 | double 2", a
        // scalar 1 as "OK double 1".
        if (kv->isArray) out += " array " + std::to_string(kv->elements.size());
        for (const auto& e : kv->elements) out += (kv->isArray ? " | " : " ") + describe(e);
        return out;
    }
    if (cmd == "create") {
        int type;
        if (!(in >> type)) return "ERR usage: create <type>";
        return "OK " + std::to_string(server_.createTicket(type));
    }
    if (cmd == "delete") {
        int type, id;
        if (!(in >> type >> id)) return "ERR usage: delete <type> <id>";
        return server_.deleteTicket(type, id) ? "OK" : "ERR no such ticket";
    }
    return std::nullopt;
}

// The lines that steer the server itself: emit, fail, clear-faults, probe, drop, stop, start.
std::optional<std::string> ControlChannel::serverLine(const std::string& cmd, std::istream& in) {
    if (cmd == "emit") {
        int kind, type, id;
        std::string key;
        if (!(in >> kind >> type >> id >> key)) return "ERR usage: emit <kind> <type> <id> <key> [<int>]";
        int value;
        std::optional<int32_t> intValue;
        if (in >> value) intValue = value;
        server_.emit(kind, type, id, key, TicketValue::text(key), intValue);
        return "OK";
    }
    if (cmd == "fail") {
        std::string name;
        int code;
        if (!(in >> name >> code)) return "ERR usage: fail <command> <code>";
        server_.failCommand(name, code);
        return "OK";
    }
    if (cmd == "clear-faults") {
        {
            // The scripts kept here go too; otherwise the next delay or hold line would send the
            // old settings again. The lock ends before the server is called.
            std::lock_guard lk(scriptsMu_);
            scripts_.clear();
        }
        server_.clearFaults();
        return "OK";
    }
    if (cmd == "probe") {
        std::string mode;
        in >> mode;
        if (mode == "answer") server_.setProbeMode(SimServer::ProbeMode::Answer);
        else if (mode == "negative") server_.setProbeMode(SimServer::ProbeMode::Negative);
        else if (mode == "silent") server_.setProbeMode(SimServer::ProbeMode::Silent);
        else return "ERR usage: probe answer|negative|silent";
        return "OK";
    }
    if (cmd == "drop") {
        server_.dropConnections();
        return "OK";
    }
    if (cmd == "stop") {
        // Stops the server only. The channel has its own listener and threads, so a later start
        // can come over the same connection.
        server_.stop();
        return "OK";
    }
    if (cmd == "start") return server_.start() ? "OK " + std::to_string(server_.port()) : "ERR cannot listen";
    return std::nullopt;
}

// The lines that report what the server saw: records, jobs.
std::optional<std::string> ControlChannel::reportLine(const std::string& cmd) {
    if (cmd == "records") {
        std::string out = "OK";
        for (const auto& r : server_.records())
            out += std::string(" ") + kindName(r.kind) + ":" + (r.name.empty() ? "-" : r.name) + ":" + std::to_string(r.code);
        return out;
    }
    if (cmd == "jobs") {
        std::string out = "OK";
        for (const auto& j : server_.preparedJobs())
            out += " job=" + std::to_string(j.jobId) + ",device=" + std::to_string(j.deviceId) +
                   ",workflow=" + std::to_string(j.workflowId) + ",media=" + (j.media.empty() ? "-" : j.media) +
                   ",file=" + (j.remoteName.empty() ? "-" : j.remoteName);
        return out;
    }
    return std::nullopt;
}

std::string ControlChannel::handleLine(const std::string& line) {
    std::istringstream in(line);
    std::string cmd;
    in >> cmd;
    // A group returns nothing when the word is not its own, and the next one is asked. Conversion
    // errors thrown inside a group end as an ERR answer, so a bad number does not end the client's
    // thread, and the program with it.
    try {
        if (cmd == "set") return setLine(in);
        if (auto answer = scriptLine(cmd, in)) return *answer;
        if (auto answer = ticketLine(cmd, in)) return *answer;
        if (auto answer = serverLine(cmd, in)) return *answer;
        if (auto answer = reportLine(cmd)) return *answer;
        if (cmd == "quit") return "OK";  // the end is requested once the answer is sent
    } catch (const std::exception& e) {
        return std::string("ERR ") + e.what();
    }
    return "ERR unknown command " + cmd;
}

}  // namespace dravix
