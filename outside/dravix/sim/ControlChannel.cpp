#include "ControlChannel.h"

#include "../protocol/Socket.h"

#include <cstdio>
#include <sstream>

#include <sys/socket.h>

namespace dravix {

namespace {

std::string describe(const TicketValue& v) {
    switch (v.kind) {
    case TicketValue::Kind::Number: {
        char buf[64];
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
    static const char* names[] = {"probe", "login", "logout", "command", "ticketcommand", "write", "putkeys", "clear",
                                  "create", "delete", "fetch", "ticketids", "putfile", "getfile", "sendjob", "stopjob"};
    return names[static_cast<int>(k)];
}

}  // namespace

ControlChannel::ControlChannel(SimServer& server, std::function<void()> onQuit)
    : server_(server), onQuit_(std::move(onQuit)) {}

ControlChannel::~ControlChannel() {
    if (running_.exchange(false)) {
        listener_->shutdown();
        acceptThread_.join();
    }
    std::lock_guard lk(clientsMu_);
    for (auto& [s, t] : clients_) s->shutdown();
    for (auto& [s, t] : clients_) t.join();
}

bool ControlChannel::listen(const std::string& bindAddress, int port) {
    listener_ = std::make_unique<Socket>(Socket::listenOn(bindAddress, port));
    if (!listener_->valid()) return false;
    running_ = true;
    acceptThread_ = std::thread([this] { acceptLoop(); });
    return true;
}

int ControlChannel::port() const { return listener_ ? listener_->localPort() : -1; }

void ControlChannel::acceptLoop() {
    while (running_) {
        Socket s = listener_->accept();
        if (!s.valid()) continue;
        auto shared = std::make_shared<Socket>(std::move(s));
        std::lock_guard lk(clientsMu_);
        clients_.emplace_back(shared, std::thread([this, shared] { serve(shared); }));
    }
}

void ControlChannel::serve(std::shared_ptr<Socket> s) {
    std::string pending;
    char buf[512];
    for (;;) {
        const ssize_t n = ::recv(s->fd(), buf, sizeof(buf), 0);
        if (n <= 0) return;
        pending.append(buf, static_cast<size_t>(n));
        size_t nl;
        while ((nl = pending.find('\n')) != std::string::npos) {
            std::string line = pending.substr(0, nl);
            pending.erase(0, nl + 1);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            const std::string answer = handleLine(line) + "\n";
            if (!s->sendAll(answer.data(), answer.size())) return;
        }
        if (pending.size() > 65536) return;
    }
}

std::string ControlChannel::handleLine(const std::string& line) {
    std::istringstream in(line);
    std::string cmd;
    in >> cmd;
    try {
        if (cmd == "set") {
            int type, id;
            std::string key, kind, value;
            if (!(in >> type >> id >> key >> kind)) return "ERR usage: set <type> <id> <key> <kind> <value>";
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
            server_.stop();
            return "OK";
        }
        if (cmd == "start") return server_.start() ? "OK " + std::to_string(server_.port()) : "ERR cannot listen";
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
        if (cmd == "quit") {
            if (onQuit_) onQuit_();
            return "OK";
        }
    } catch (const std::exception& e) {
        return std::string("ERR ") + e.what();
    }
    return "ERR unknown command " + cmd;
}

}  // namespace dravix
