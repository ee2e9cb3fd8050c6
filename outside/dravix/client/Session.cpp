/*
 * Keeps the registry of client sessions by handle and carries out each session's work against the
 * server: login, commands, file transfers, job uploads, subscriptions and notifications. login
 * must succeed before the calls that need the server; it builds the connection, two workers and
 * the container that receives the server's state. Calls encode a payload, pass through request and
 * decode a reply that starts with a result code, while job data goes to the connection in chunks.
 * Pushes travel the other way, from the connection to the container or onPush, and then through
 * deliver to the callbacks on the dispatcher worker. One mutex guards the shared session state; it
 * is not recursive, so it is released before waiting for a reply or calling another method that
 * locks it.
 */
#include "Session.h"

#include "Graveyard.h"
#include "MacroResolver.h"
#include "Notifications.h"
#include "ServerContainer.h"
#include "../protocol/TicketIO.h"
#include "../protocol/Wire.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

namespace dravix {

namespace {

// Unset, non-numeric, zero and negative values all fall back, since atoi gives 0 for text it
// cannot read. "250" gives 250 ms, while "abc" and "-5" give the fallback.
std::chrono::milliseconds envMillis(const char* name, int fallback) {
    const char* v = std::getenv(name);
    const int n = v ? std::atoi(v) : 0;
    return std::chrono::milliseconds(n > 0 ? n : fallback);
}

// The fixed-size login fields need not end in a NUL: a completely filled field yields all its
// bytes, a shorter text stops at its first NUL.
std::string fixedText(const char* field, size_t size) { return std::string(field, strnlen(field, size)); }

// Opening at the end makes tellg return the size, so the buffer is sized once. A file that shrinks
// before the read gives fewer bytes than that and counts as a failure; an empty file succeeds with
// empty data.
bool readLocal(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return false;
    const std::streamoff size = in.tellg();
    if (size < 0) return false;
    out.resize(static_cast<size_t>(size));
    in.seekg(0);
    in.read(out.data(), size);
    return in.gcount() == size;
}

// A get lands in "<local>.part" first and is renamed, so a reader never sees half a file.
bool writeLocal(const std::string& path, const std::string& data) {
    const std::string part = path + ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(data.data(), static_cast<std::streamsize>(data.size()));
        // Closing flushes the stream's buffer, so a full disk may show only now. The state has to
        // be tested after the close and before the rename, or a cut-off file could replace a good
        // one.
        out.close();
        if (!out) {
            std::remove(part.c_str());
            return false;
        }
    }
    // The part file lies beside its target, hence on the same file system, where rename replaces
    // the target in one step.
    if (std::rename(part.c_str(), path.c_str()) != 0) {
        std::remove(part.c_str());
        return false;
    }
    return true;
}

// For replies of which only the leading result code matters; a missing reply becomes the same code
// that an unreachable server gives.
int replyCode(const std::optional<std::vector<uint8_t>>& reply) {
    if (!reply) return COMERR_SERVER_UNAVAIL;
    WireReader r(*reply);
    return r.i32();
}

}  // namespace

std::chrono::milliseconds replyTimeout() { return envMillis("DRAVIX_REPLY_TIMEOUT_MS", 30000); }
std::chrono::milliseconds probeTimeout() { return envMillis("DRAVIX_PROBE_TIMEOUT_MS", 3000); }

// Only the standard port is remapped; a port the caller chose otherwise is kept. An override
// outside 1 to 65535, such as 70000, is ignored.
int effectivePort(int port) {
    if (port != DRAVIX_SERVER_PORT) return port;
    const char* v = std::getenv(DRAVIX_PORT_OVERRIDE_ENV);
    const int p = v ? std::atoi(v) : 0;
    return p > 0 && p < 65536 ? p : port;
}

std::string effectiveHost(const std::string& host) {
    const char* v = std::getenv(DRAVIX_HOST_OVERRIDE_ENV);
    return v && *v ? std::string(v) : host;
}

// --- registry ---------------------------------------------------------------------------------

namespace {

// The mutex covers both the map and the handle counter. Handles count upwards and are not taken
// back when a session closes, so a stale handle does not find a later session.
struct Registry {
    std::mutex mu;
    std::map<int64_t, std::shared_ptr<Session>> sessions;
    int64_t next = 0x5D000001;  // never 0, so a zeroed handle is always refused
};

Registry& registry() {
    static Registry* r = new Registry;  // sessions may be looked up during process exit
    return *r;
}

}  // namespace

// The caller gets shared ownership, so a session closed by another thread meanwhile stays alive
// until this caller is done with it.
std::shared_ptr<Session> findSession(int64_t handle) {
    auto& r = registry();
    std::lock_guard lk(r.mu);
    const auto it = r.sessions.find(handle);
    return it == r.sessions.end() ? nullptr : it->second;
}

// Only creates the session; no connection is made before login. It has to be owned by a
// shared_ptr, because login and the transfers call weak_from_this.
int64_t openSession(const TLogin& login) {
    auto& r = registry();
    std::lock_guard lk(r.mu);
    const int64_t handle = r.next++;
    r.sessions[handle] = std::make_shared<Session>(handle, login);
    return handle;
}

// Hands the last registry reference to the caller, so that the destructor, whose logout may wait
// for the server, does not run under the registry lock and hold up other sessions.
std::shared_ptr<Session> closeSession(int64_t handle) {
    auto& r = registry();
    std::lock_guard lk(r.mu);
    const auto it = r.sessions.find(handle);
    if (it == r.sessions.end()) return nullptr;
    auto s = it->second;
    r.sessions.erase(it);
    return s;
}

// --- session ----------------------------------------------------------------------------------

Session::Session(int64_t handle, const TLogin& login)
    : handle_(handle), host_(fixedText(login.cpIpServer, sizeof(login.cpIpServer))), port_(login.iPort) {}

// By now weak_from_this no longer locks, so late pushes and queued transfers find no session and
// do nothing.
Session::~Session() { logout(); }

// Connects, loads the server's snapshot and writes the user id and access level back into rec.
// Failure after the connection is set up tears everything down again, so login can be called once
// more.
int Session::login(TLogin& rec) {
    {
        std::lock_guard lk(mu_);
        if (connection_) return COMERR_BAD_ARGUMENT;  // already logged in
    }
    host_ = fixedText(rec.cpIpServer, sizeof(rec.cpIpServer));
    port_ = rec.iPort;
    // The overrides apply only at connect time; host_ and port_ keep what the caller gave.
    Socket socket = Socket::connectTo(effectiveHost(host_), effectivePort(port_), probeTimeout());
    if (!socket.valid()) return COMERR_SERVER_UNAVAIL;

    auto resolver = Graveyard::keep(std::make_unique<MacroResolver>());
    // Made from the address really used plus the user, for example "srv:50005/op", so different
    // servers or users get different keys.
    const std::string sessionKey = effectiveHost(host_) + ":" + std::to_string(effectivePort(port_)) + "/" +
                                   fixedText(rec.cpUserName, sizeof(rec.cpUserName));
    auto* container = Graveyard::keep(std::make_unique<ServerContainer>(weak_from_this(), resolver, sessionKey));
    auto dispatcher = std::make_unique<SerialWorker>();
    std::weak_ptr<Session> weak = weak_from_this();
    // The connection is owned by the session, so its handler holds the session weakly; a strong
    // pointer would form a cycle and neither would be freed. Snapshot batches are queued for the
    // login thread, Emit frames go to the listeners through onPush, and other pushes change the
    // container. The raw container pointer stays valid because the graveyard keeps the object.
    auto connection = std::make_shared<Connection>(std::move(socket), [weak, container](Frame& f) {
        if (f.op == static_cast<uint16_t>(Op::SnapshotBatch)) {
            container->queueSnapshotBatch(std::move(f.payload));
        } else if (f.op != static_cast<uint16_t>(Op::Emit)) {
            container->applyPush(f);
        } else if (auto s = weak.lock()) {
            s->onPush(f);
        }
    });
    {
        std::lock_guard lk(mu_);
        connection_ = connection;
        dispatcher_ = std::move(dispatcher);
        transfers_ = std::make_unique<SerialWorker>();
        container_ = container;
        resolver_ = resolver;
    }
    WireWriter w;
    w.bytes(fixedText(rec.cpUserName, sizeof(rec.cpUserName)));
    w.bytes(fixedText(rec.cpPassword, sizeof(rec.cpPassword)));
    w.i32(rec.iGUIType);
    w.i32(rec.iMajorVersion);
    w.i32(rec.iMinorVersion);
    w.i32(rec.iPatchVersion);
    w.i32(rec.iLocalPort);
    // The reply is awaited on a thread of its own while this one reads the snapshot's batches,
    // which arrive ahead of it.
    std::optional<std::vector<uint8_t>> reply;
    bool batchesRead = false;
    {
        // The waiter uses this function's locals by reference; leaving the block joins it, which
        // also makes reply readable below without a lock.
        const std::jthread waiter([&, request = w.take()]() mutable {
            reply = connection->request(Op::Login, std::move(request), replyTimeout());
            // Called whether or not a reply came, so that the batch loop on the login thread
            // learns that no more batches follow.
            container->endSnapshotBatches();
        });
        batchesRead = container->loadSnapshotBatches();
    }
    int code = COMERR_SERVER_UNAVAIL;
    try {
        // Both halves are needed: a reply without completely read batches would leave the
        // container with part of the state, so the login counts as failed.
        if (reply && batchesRead) {
            WireReader r(*reply);
            code = r.i32();
            if (code == 0) {
                const int userId = r.i32();
                const int level = r.i32();
                std::map<std::string, std::string> macros;
                for (uint32_t n = r.count(8); n > 0; --n) {
                    // The name is read in a statement of its own because an assignment evaluates
                    // its right side first: reading both in one expression would swap name and
                    // value.
                    std::string name = r.bytes();
                    macros[name] = r.bytes();
                }
                // The macros precede the rest of the snapshot in the reply, and the container was
                // given this resolver, so they are set before loadSnapshot continues with the same
                // reader.
                resolver->setMacros(std::move(macros));
                container->loadSnapshot(r);
                // On success iGUIType no longer holds the GUI type that was sent but the user id
                // the server assigned.
                rec.iGUIType = userId;
                rec.accessLevel = level;
            }
        }
    } catch (const WireError&) {
        // A reply that cannot be decoded is treated like an unreachable server, even if its code
        // had been 0.
        code = COMERR_SERVER_UNAVAIL;
    }
    if (code != 0) shutdownConnection();
    return code;
}

// Takes the state out under the lock and dismantles it outside. Queued transfers and deliveries
// may need mu_ or call user code, so stopping the workers with the lock held could deadlock. A
// second call finds empty pointers and does nothing.
void Session::shutdownConnection() {
    std::shared_ptr<Connection> connection;
    std::unique_ptr<SerialWorker> dispatcher, transfers;
    ServerContainer* container;
    {
        std::lock_guard lk(mu_);
        connection = std::move(connection_);
        dispatcher = std::move(dispatcher_);
        transfers = std::move(transfers_);
        container = container_;
        container_ = nullptr;
        // Subscriptions end with the connection, but the id counter goes on, so an old id does not
        // come to name a new subscriber after another login.
        subscribers_.clear();
    }
    if (transfers) transfers->stop();
    if (dispatcher) dispatcher->stop();
    if (container) container->kill();
    if (connection) connection->close();
}

int Session::logout() {
    std::shared_ptr<Connection> connection;
    {
        std::lock_guard lk(mu_);
        connection = connection_;
    }
    // A courtesy to the server: the answer is ignored and waited for at most one second, and a
    // lost connection is not asked at all.
    if (connection && !connection->lost()) connection->request(Op::Logout, {}, std::chrono::milliseconds(1000));
    shutdownConnection();
    return 0;
}

// Copies the shared pointer under the lock and waits without it. Other calls go on during the
// wait, and a logout from another thread cannot destroy the connection in use.
std::optional<std::vector<uint8_t>> Session::request(Op op, std::vector<uint8_t> payload) {
    std::shared_ptr<Connection> connection;
    {
        std::lock_guard lk(mu_);
        connection = connection_;
    }
    if (!connection) return std::nullopt;
    return connection->request(op, std::move(payload), replyTimeout());
}

ClientContainer* Session::container() {
    std::lock_guard lk(mu_);
    return container_ ? container_->table() : nullptr;
}

// --- commands ---------------------------------------------------------------------------------

int Session::setCallback(STICKET_ACCESS* ticket) {
    if (!ticket || !ticket->GetParameter) return COMERR_BAD_ARGUMENT;
    void* fn = nullptr;
    void* user = nullptr;
    if (!ticket->GetParameter(ticket->handle, DRAVIX_KEY_CALLBACK, STICKET_TYPE_POINTER, &fn, -1) || !fn)
        return COMERR_BAD_ARGUMENT;
    ticket->GetParameter(ticket->handle, DRAVIX_KEY_CALLBACK_USER, STICKET_TYPE_POINTER, &user, -1);
    // The id comes from the counter that registerSubscriber uses too, so ids of the two kinds do
    // not collide.
    int32_t id;
    {
        std::lock_guard lk(mu_);
        id = nextSubscriberId_++;
        Subscriber& s = subscribers_[id];
        s.gui2 = reinterpret_cast<DRAVIX_GUI2NOTIFICATION>(fn);
        s.user = user;
    }
    ticket->SetParameter(ticket->handle, DRAVIX_KEY_NOTIFICATION_ID, STICKET_TYPE_INT, &id, -1);
    return 0;
}

// Handles the callback and folder commands inside the client and sends the others to the server.
// For those, block is both input and output: its size bytes are sent, and the answer is written
// over them.
int Session::sendCommand(const std::string& name, int size, void* block) {
    if (name == DRAVIX_CMD_SET_CALLBACK) return setCallback(static_cast<STICKET_ACCESS*>(block));
    if (name == DRAVIX_CMD_SET_PREVIEWFOLDER || name == DRAVIX_CMD_SET_THUMBNAILFOLDER) {
        if (!block || size < 0) return COMERR_BAD_ARGUMENT;
        // The folder text ends at its first NUL or after size bytes, whichever comes first, so it
        // need not be terminated.
        std::lock_guard lk(mu_);
        (name == DRAVIX_CMD_SET_PREVIEWFOLDER ? previewFolder_ : thumbnailFolder_) =
            std::string(static_cast<const char*>(block), strnlen(static_cast<const char*>(block), size_t(size)));
        return 0;
    }
    // Names with this prefix belong to the client, so one not handled above is refused without
    // asking the server.
    if (name.compare(0, 6, "local.") == 0) return COMERR_UNKNOWN_COMMAND;
    if (size < 0 || (size > 0 && !block)) return COMERR_BAD_ARGUMENT;
    WireWriter w;
    w.bytes(name);
    w.bytes(std::string(static_cast<const char*>(block), size_t(size)));
    const auto reply = request(Op::Command, w.take());
    if (!reply) return COMERR_SERVER_UNAVAIL;
    WireReader r(*reply);
    const int code = r.i32();
    if (r.remaining()) {
        const std::string answer = r.bytes();
        // The answer is cut to the caller's block: of 100 bytes for a block of 64, the first 64
        // are copied.
        std::memcpy(block, answer.data(), std::min(answer.size(), size_t(size)));
    }
    return code;
}

// A null input sends an empty key list. Keys in the reply are written to out whatever the code is,
// so a refusal can carry details.
int Session::sendTicketCommand(const std::string& name, STICKET_ACCESS* in, STICKET_ACCESS* out) {
    WireWriter w;
    w.bytes(name);
    putKeys(w, in ? readAllKeys(in) : std::vector<KeyValue>{});
    const auto reply = request(Op::TicketCommand, w.take());
    if (!reply) return COMERR_SERVER_UNAVAIL;
    WireReader r(*reply);
    const int code = r.i32();
    if (out && r.remaining())
        for (const auto& kv : getKeys(r)) writeKey(out, kv);
    return code;
}

// --- files and jobs ---------------------------------------------------------------------------

int Session::putFile(const std::string& local, const std::string& remote, bool wait) {
    std::string data;
    if (!readLocal(local, data)) return COMERR_LOCAL_FILE;
    WireWriter w;
    w.bytes(remote);
    w.bytes(data);
    if (wait) return replyCode(request(Op::PutFile, w.take()));
    // Held across the check and the post, so that a logout cannot take the worker away in between.
    std::lock_guard lk(mu_);
    if (!transfers_) return COMERR_SERVER_UNAVAIL;
    std::weak_ptr<Session> weak = weak_from_this();
    // The queued job holds the session weakly; a pending transfer does not prolong the session's
    // life and is dropped once it is gone.
    transfers_->post([weak, payload = w.take()]() mutable {
        if (auto s = weak.lock()) s->request(Op::PutFile, std::move(payload));
    });
    return 0;
}

int Session::getFile(const std::string& local, const std::string& remote, bool wait) {
    // The paths are captured by value because the queued variant runs after this call has
    // returned.
    auto fetch = [local, remote](Session& s) {
        WireWriter w;
        w.bytes(remote);
        const auto reply = s.request(Op::GetFile, w.take());
        if (!reply) return int(COMERR_SERVER_UNAVAIL);
        WireReader r(*reply);
        const int code = r.i32();
        // With a nonzero code the local file is left as it was.
        if (code != 0) return code;
        return writeLocal(local, r.bytes()) ? 0 : int(COMERR_LOCAL_FILE);
    };
    if (wait) return fetch(*this);
    std::lock_guard lk(mu_);
    if (!transfers_) return COMERR_SERVER_UNAVAIL;
    std::weak_ptr<Session> weak = weak_from_this();
    transfers_->post([weak, fetch, local] {
        auto s = weak.lock();
        if (!s) return;
        const int code = fetch(*s);
        std::vector<std::pair<int, Listener>> targets;
        {
            std::lock_guard lk2(s->mu_);
            // Copying a Subscriber into a Listener slices off its filters, which keeps the list
            // cheap to pass on.
            for (const auto& [id, sub] : s->subscribers_)
                if (sub.gui2) targets.push_back({id, sub});
        }
        auto data = std::make_shared<MultiparArray>();
        data->addText(local, local);
        // The result code travels as the notification's param, with the local path as its data;
        // type and id are -1 because no ticket is concerned. The lock above must be released
        // first, as deliver takes it too.
        s->deliver(targets, DRAVIX_NOTIFY_FILE_ARRIVED, code, -1, -1, data);
    });
    return 0;
}

namespace {
// Also sets how often a regular file's upload looks for a stop: once per chunk.
constexpr size_t kJobChunk = 1024 * 1024;
}  // namespace

// The job file, sent chunk by chunk from its offset.
class JobFile {
public:
    // Opening a FIFO for reading waits until some process opens it for writing. O_CLOEXEC keeps
    // the descriptor out of programs the host process starts.
    explicit JobFile(const std::string& path) : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
    ~JobFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    JobFile(const JobFile&) = delete;
    JobFile& operator=(const JobFile&) = delete;
    bool valid() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    // Its size now; -1 when it cannot be told.
    int64_t size() const {
        struct stat st {};
        return ::fstat(fd_, &st) == 0 ? int64_t(st.st_size) : -1;
    }
    // A file with no size to go by (a FIFO or a device), whose bytes come until its end.
    bool stream() const { return !S_ISREG(mode()); }
    bool fifo() const { return S_ISFIFO(mode()); }

private:
    // When fstat fails the mode is 0, which is neither a regular file nor a FIFO, so the job takes
    // the buffered path, where a failing read ends it.
    mode_t mode() const {
        struct stat st {};
        return ::fstat(fd_, &st) == 0 ? st.st_mode : 0;
    }

    int fd_;
};

// An upload under way, for the stop of its name; a stop asked for it goes with it.
class Session::Uploading {
public:
    Uploading(Session& session, std::string name) : session_(session), name_(std::move(name)) {
        std::lock_guard lk(session_.mu_);
        ++session_.uploading_[name_];
    }
    ~Uploading() {
        std::lock_guard lk(session_.mu_);
        if (--session_.uploading_[name_] == 0) {
            session_.uploading_.erase(name_);
            session_.stopped_.erase(name_);
        }
    }
    Uploading(const Uploading&) = delete;
    Uploading& operator=(const Uploading&) = delete;

private:
    Session& session_;
    const std::string name_;
};

bool Session::stopAsked(const std::string& name) {
    std::lock_guard lk(mu_);
    return stopped_.count(name) != 0;
}

// Registers the upload, opens it at the server and picks the way to send the bytes by the kind of
// file. A stopped or unreadable job returns COMERR_LOCAL_FILE.
int Session::sendJob(const TSendJobInfo& info, const std::string& local, const std::string& remoteName) {
    // The caller frees the folder text right after the call: it is copied here, at once.
    const std::string folder = info.cpUploadFolder ? info.cpUploadFolder : "$(UPLOADJOB)";
    const Uploading uploading(*this, remoteName);
    // Checked after registering, so a stop set earlier is honoured here and used up when uploading
    // goes out of scope.
    if (stopAsked(remoteName)) return COMERR_LOCAL_FILE;
    const JobFile file(local);
    if (!file.valid()) return COMERR_LOCAL_FILE;
    // The same connection serves the whole upload, because the upload number was given out on it;
    // a new login meanwhile does not divert the chunks.
    std::shared_ptr<Connection> connection;
    {
        std::lock_guard lk(mu_);
        connection = connection_;
    }
    if (!connection) return COMERR_SERVER_UNAVAIL;
    WireWriter w;
    w.i32(info.iSendJobHandle);
    w.i32(info.iJobTicketId);
    w.i32(info.iValueA);
    w.i32(info.iValueB);
    w.bytes(folder);
    w.bytes(remoteName);
    const auto opened = connection->request(Op::SendJob, w.take(), replyTimeout());
    if (!opened) return COMERR_SERVER_UNAVAIL;
    WireReader r(*opened);
    const int code = r.i32();
    if (code != 0) return code;
    // The server's number for this upload, put in front of each data chunk and repeated in JobEnd.
    const uint32_t upload = r.u32();
    // FIFOs are tested first because stream() is true for them as well.
    if (file.fifo()) return streamFifo(*connection, file, upload, remoteName);
    return file.stream() ? streamBuffered(*connection, file, upload, remoteName)
                         : streamJob(*connection, file, upload, remoteName);
}

// The chunks go from the page cache to the socket, whatever the job's size. The size is asked
// again after each chunk, so a job still growing is sent whole; one that shrinks or cannot be
// read is made up with zeros and given up.
int Session::streamJob(Connection& connection, const JobFile& file, uint32_t upload, const std::string& name) {
    uint64_t total = 0;
    bool complete = true;
    // A file of 2.5 MiB goes as chunks of 1, 1 and 0.5 MiB, after which size equals total and the
    // loop ends. An empty file sends no chunk and is still ended as complete.
    for (int64_t size; complete && (size = file.size()) > int64_t(total);) {
        if (stopAsked(name)) return endJob(connection, upload, total, false);
        const size_t want = size_t(std::min<uint64_t>(kJobChunk, uint64_t(size) - total));
        size_t read = 0;
        if (!connection.postFile(Op::JobData, reinterpret_cast<const uint8_t*>(&upload), 4, file.fd(), want, &read))
            return COMERR_SERVER_UNAVAIL;
        // Counts only bytes read from the file, not the zeros that fill up a short chunk.
        total += read;
        complete = read == want;
    }
    // A size of -1 also ends the loop above, so it is told apart here from a job that was sent to
    // its end.
    if (file.size() < 0) complete = false;
    return endJob(connection, upload, total, complete);
}

// A stream other than a FIFO has no size to check against either: its bytes go in chunks of
// what one buffer holds, and only a read that fails tells that the job is not whole.
int Session::streamBuffered(Connection& connection, const JobFile& file, uint32_t upload, const std::string& name) {
    std::vector<uint8_t> chunk(kJobChunk);
    // The upload number stays in the first four bytes for all chunks and reads go in behind it, so
    // a full chunk carries 1048576 - 4 = 1048572 bytes of the job.
    std::memcpy(chunk.data(), &upload, sizeof upload);
    uint64_t total = 0;
    for (;;) {
        if (stopAsked(name)) return endJob(connection, upload, total, false);
        size_t filled = sizeof upload;
        ssize_t n = 0;
        // Fills the buffer over several short reads; 0 means the end of the stream. A read
        // interrupted by a signal is repeated rather than taken for a failure.
        while (filled < chunk.size() && (n = ::read(file.fd(), chunk.data() + filled, chunk.size() - filled)) != 0) {
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) break;
            filled += size_t(n);
        }
        // Bytes read before an end or a failure are still sent. A job that ends exactly on a full
        // buffer takes one more pass, which reads nothing and posts no empty chunk.
        if (filled > sizeof upload) {
            if (!connection.post(Op::JobData, chunk.data(), filled)) return COMERR_SERVER_UNAVAIL;
            total += filled - sizeof upload;
        }
        if (n < 0) return endJob(connection, upload, total, false);
        if (n == 0) return endJob(connection, upload, total, true);
    }
}

// What a FIFO holds goes as soon as it is there, moved from the pipe to the socket in the kernel,
// until its writer closes it.
int Session::streamFifo(Connection& connection, const JobFile& file, uint32_t upload, const std::string& name) {
    // A writer that pauses does not keep a stop waiting.
    constexpr int kStopCheckMs = 100;
    uint64_t total = 0;
    for (;;) {
        if (stopAsked(name)) return endJob(connection, upload, total, false);
        pollfd fifo{file.fd(), POLLIN, 0};
        const int ready = ::poll(&fifo, 1, kStopCheckMs);
        // Timeouts and interrupted waits go back to the stop check at the top of the loop.
        if (ready == 0 || (ready < 0 && errno == EINTR)) continue;
        int held = 0;
        if (ready < 0 || (fifo.revents & (POLLERR | POLLNVAL)) || ::ioctl(file.fd(), FIONREAD, &held) != 0)
            return endJob(connection, upload, total, false);
        // A hang-up counts as the end only once the pipe is empty: the writer may have closed it
        // with bytes still inside, and those are sent first.
        if (held == 0) {
            if (fifo.revents & POLLHUP) return endJob(connection, upload, total, true);
            continue;
        }
        // Never more than the pipe already holds, so the move need not wait for the writer in the
        // middle of a frame.
        const size_t n = std::min(size_t(held), kJobChunk);
        if (!connection.postPipe(Op::JobData, reinterpret_cast<const uint8_t*>(&upload), 4, file.fd(), n))
            return COMERR_SERVER_UNAVAIL;
        total += n;
    }
}

// Ends the upload; an incomplete one is discarded by the server.
int Session::endJob(Connection& connection, uint32_t upload, uint64_t total, bool complete) {
    WireWriter w;
    w.u32(upload);
    w.u64(total);
    w.u8(complete ? 1 : 0);
    const int code = replyCode(connection.request(Op::JobEnd, w.take(), replyTimeout()));
    return complete ? code : int(COMERR_LOCAL_FILE);
}

int Session::stopJob(const std::string& name) {
    {
        // Marking the name and looking for an upload happen under one lock. An upload registered
        // before this is counted here, and one registered later finds the mark, so neither slips
        // through.
        std::lock_guard lk(mu_);
        stopped_.insert(name);
        if (uploading_.count(name)) return 0;
    }
    WireWriter w;
    w.bytes(name);
    return replyCode(request(Op::StopJob, w.take()));
}

// subType 0 returns the number of ids, subType 1 the ids themselves. sizeBytes holds the buffer's
// size on entry and the bytes written on success. With three ids, subType 0 writes the number 3
// and sets 4, while subType 1 needs 12 bytes and refuses a buffer of 8. Each call asks the server
// anew, so the number can change between the two.
int Session::ticketData(int type, int subType, int* sizeBytes, void* buffer) {
    if (!sizeBytes || !buffer || (subType != 0 && subType != 1)) return COMERR_BAD_ARGUMENT;
    WireWriter w;
    w.i32(type);
    const auto reply = request(Op::TicketIds, w.take());
    if (!reply) return COMERR_SERVER_UNAVAIL;
    WireReader r(*reply);
    const int code = r.i32();
    if (code != 0) return code;
    std::vector<int32_t> ids(r.count(4));
    for (auto& id : ids) id = r.i32();
    if (subType == 0) {
        if (*sizeBytes < 4) return COMERR_BAD_ARGUMENT;
        const int32_t n = static_cast<int32_t>(ids.size());
        std::memcpy(buffer, &n, 4);
        *sizeBytes = 4;
        return 0;
    }
    const size_t bytes = ids.size() * 4;
    if (size_t(*sizeBytes) < bytes) return COMERR_BAD_ARGUMENT;
    if (bytes) std::memcpy(buffer, ids.data(), bytes);
    *sizeBytes = static_cast<int>(bytes);
    return 0;
}

// --- subscriptions and notifications ------------------------------------------------------------

bool Session::registerSubscriber(int* subId, const DRAVIX_SUBSCRIBER_DESCRIPTOR& descriptor) {
    std::lock_guard lk(mu_);
    if (!container_) return false;
    const int id = nextSubscriberId_++;
    subscribers_[id].descriptor = descriptor;
    *subId = id;
    return true;
}

bool Session::setKeySubscription(int type, int id, int subId, bool enable, const char* const* keys) {
    std::lock_guard lk(mu_);
    const auto it = subscribers_.find(subId);
    if (it == subscribers_.end()) return false;
    auto& filters = it->second.filters;
    // Disabling, or passing no key list, drops the whole filter for this type and id, not single
    // keys.
    if (!enable || !keys) {
        filters.erase({type, id});
        return true;
    }
    KeyFilter& f = filters[{type, id}];
    // The list ends with a null pointer. Keys are added to those already in the filter, so
    // repeated calls widen the subscription.
    for (const char* const* k = keys; *k; ++k) f.Insert(*k);
    return true;
}

// Builds for each subscriber an array of just the keys it asked for, so two subscribers to
// different keys of one ticket each see their own part.
void Session::notifyChanged(int type, int id, const std::vector<KeyValue>& keys) {
    std::vector<std::pair<int, Listener>> targets;
    std::vector<std::shared_ptr<MultiparArray>> arrays;
    {
        std::lock_guard lk(mu_);
        for (const auto& [subId, sub] : subscribers_) {
            // A subscriber can have a filter for this very id and one for all ids of the type. A
            // key matching both is still added once.
            const KeyFilter* filters[2] = {nullptr, nullptr};
            if (const auto f = sub.filters.find({type, id}); f != sub.filters.end()) filters[0] = &f->second;
            if (const auto f = sub.filters.find({type, DRAVIX_ID_ALL}); f != sub.filters.end()) filters[1] = &f->second;
            auto data = std::make_shared<MultiparArray>();
            for (const auto& kv : keys)
                if ((filters[0] && filters[0]->Matches(kv.key.c_str())) || (filters[1] && filters[1]->Matches(kv.key.c_str())))
                    data->addKey(kv);
            if (data->empty()) continue;
            targets.push_back({subId, sub});
            arrays.push_back(std::move(data));
        }
    }
    // Runs after the lock is released, since deliver locks mu_ itself. Each target has its own
    // array, and its subscriber id is passed as param.
    for (size_t i = 0; i < targets.size(); ++i)
        deliver({targets[i]}, DRAVIX_NOTIFY_VALUES, targets[i].first, type, id, arrays[i]);
}

// Decodes an Emit frame; the fields must be read in this order, with the ticket id ahead of its
// type. Only plain callbacks receive it, regardless of key filters.
void Session::onPush(const Frame& f) {
    WireReader r(f.payload);
    const int kind = r.i32();
    const int param = r.i32();
    const int ticketId = r.i32();
    const int ticketType = r.i32();
    const std::string key = r.bytes();
    const TicketValue value = getValue(r);
    const bool hasInt = r.boolean();
    const int32_t number = r.i32();
    auto data = std::make_shared<MultiparArray>();
    // The value goes in under its key, and an accompanying number is added as a second entry with
    // the same key.
    data->addKey(KeyValue::scalar(key, value));
    if (hasInt) data->addInt(key, number);
    std::vector<std::pair<int, Listener>> targets;
    {
        std::lock_guard lk(mu_);
        for (const auto& [subId, sub] : subscribers_)
            if (sub.gui2) targets.push_back({subId, sub});
    }
    deliver(targets, kind, param, ticketType, ticketId, data);
}

// Carries no values, so it goes only to plain callbacks, with param -1 and a null entry list.
void Session::notifyLifecycle(int kind, int type, int id) {
    std::vector<std::pair<int, Listener>> targets;
    {
        std::lock_guard lk(mu_);
        for (const auto& [subId, sub] : subscribers_)
            if (sub.gui2) targets.push_back({subId, sub});
    }
    deliver(targets, kind, -1, type, id, nullptr);
}

// Callbacks run on the dispatcher, without mu_ and off the reader thread, so one may call back
// into the session and wait for a reply. The job owns copies of the listeners and shares the data,
// which keeps both valid until it has run.
void Session::deliver(const std::vector<std::pair<int, Listener>>& targets, int kind, int param, int type, int id,
                      std::shared_ptr<MultiparArray> data) {
    if (targets.empty()) return;
    std::lock_guard lk(mu_);
    if (!dispatcher_) return;
    dispatcher_->post([targets, kind, param, type, id, data] {
        for (const auto& [subId, sub] : targets) {
            STICKET_MULTIPAR* entries = data ? data->data() : nullptr;
            if (sub.gui2) {
                // Here the id comes before the type, the reverse of the descriptor callbacks
                // below.
                sub.gui2(sub.user, kind, param, id, type, entries);
            } else if (sub.descriptor && entries) {
                const auto& d = *sub.descriptor;
                // The callback for the whole list takes precedence; the one for single values is
                // used only when the first is not set.
                if (d.OnSubscribedValues) {
                    d.OnSubscribedValues(d.context, type, id, entries);
                } else if (d.OnSubscribedValue) {
                    // The list ends at an entry with a null key. What the callback returns is
                    // stored in the entry's result.
                    for (STICKET_MULTIPAR* e = entries; e->key; ++e)
                        e->result = d.OnSubscribedValue(d.context, type, id, e->key, e->type, e->value, e->index);
                }
            }
        }
    });
}

}  // namespace dravix
