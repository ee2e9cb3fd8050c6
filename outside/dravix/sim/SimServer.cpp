/*
 * Runs a simulated server in one process: a ticket store, sessions over framed sockets, remote
 * commands, files and job uploads, with scripted delays, holds and failures. Each connection's
 * thread loops in serve, where handle dispatches a request and replies; ticket changes go out as
 * push frames to logged-in sessions. Answers that must wait run on one timer thread. mu guards the
 * tickets, users, jobs and handlers and is taken before connMu, timerMu or a connection's sendMu,
 * not after them. The SimServer methods at the end lock and forward to Impl.
 */
#include <dravix/SimServer.h>

#include "CommandCall.h"
#include "FileIO.h"
#include "JobUpload.h"
#include "LogoProcessing.h"
#include "ResourceListing.h"
#include "ModelCommands.h"
#include "PrinterRequests.h"
#include "DeviceRequests.h"
#include "SeedLoader.h"
#include "UserLogins.h"
#include "UserRights.h"
#include "ValidationLimit.h"
#include "AccountLimit.h"
#include "TicketTypes.h"
#include "../protocol/Frame.h"
#include "../protocol/Messages.h"
#include "../protocol/RemotePaths.h"
#include "../protocol/Socket.h"
#include "../protocol/TicketIO.h"
#include "../protocol/Wire.h"

#include <dravix/PasswordDigest.h>
#include <settara/Sticket.h>

// Records are built with designated initializers; the fields left out keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include <algorithm>
#include <climits>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <list>
#include <map>
#include <mutex>
#include <queue>
#include <regex>
#include <stdexcept>
#include <thread>

namespace fs = std::filesystem;

namespace dravix {

namespace {

// Stands in for a password in the kept records.
constexpr const char* kMasked = "********";
constexpr const char* kStatusKey = "Job/Identification/Status";
// A connection reuses one payload buffer; a buffer that grew beyond 4 MiB (4194304 bytes) is given
// back after its request.
constexpr size_t kKeptPayloadCapacity = 4u * 1024u * 1024u;
// Tickets per batch of a login snapshot.
constexpr uint32_t kSnapshotBatchTickets = 256;
constexpr int kConnectionTicketType = 12;

// Macro names with their folder below the root; makeMacros puts the root in front, and a seed may
// add more.
const std::map<std::string, std::string>& macroFolders() {
    static const std::map<std::string, std::string> folders{
        {"JOB", "Job"},         {"UPLOADJOB", "UploadJob"},       {"BACKUP", "Backup"},
        {"ENVIRONMENTS", "Environments"}, {"LOGO", "Logo"},       {"PREVIEW", "Preview"},
        {"THUMBNAIL", "Thumbnail"},       {"TEMP", "Temp"},       {"OUTPUT", "Output"},
        {"CONTROLSTRIP", "Controlstrip"},  // the control-strip charts every server has
    };
    return folders;
}

// Cuts the text to the field's length less one and always ends it with a zero. Bytes behind that
// zero are left alone, so callers clear the field first where old content must not remain.
void setText(char* field, const std::string& text) {
    const size_t n = std::min(text.size(), size_t(DRAVIX_COMMAND_TEXT_LEN - 1));
    std::memcpy(field, text.data(), n);
    field[n] = 0;
}

// The length is bounded because a field filled to its last byte has no terminating zero.
std::string fieldText(const char* field) { return std::string(field, strnlen(field, DRAVIX_COMMAND_TEXT_LEN)); }

}  // namespace

// The order of the members matters: paths, validations and accounts are initialised from options,
// so options has to stay declared before them.
struct SimServer::Impl {
    // Shared by the connection list and the connection's own thread. Tasks on the timer thread
    // hold only a weak pointer, so a late answer to a gone connection is dropped.
    struct Connection {
        Socket sock;
        // Replies, pushes from other threads and delayed answers share one socket; the lock keeps
        // each frame in one piece.
        std::mutex sendMu;
        std::thread thread;
        // Set as the very last step of serve, so that joining the thread afterwards does not wait
        // long.
        std::atomic<bool> finished{false};
        std::atomic<bool> ending{false};  // its user was locked or deleted: it closes
        // Too many of its logins were refused: it closes once the last refusal is sent, and
        // takes no request meanwhile.
        std::atomic<bool> closing{false};
        int refusedLogins = 0;  // touched by the connection's own thread only
        bool loggedIn = false;
        std::string user;
        // It is -1 while no session ticket is open.
        int sessionTicket = -1;  // the connection ticket of the logged-in session
        UserSession userSession;  // the user ticket it logged in with, and its user id
        // Counted up from 1 for each connection; it keys the failed validations and is part of the
        // names of unfinished upload files.
        uint64_t serial = 0;
        std::string source;  // the peer's address, for the bound on guesses
        // Job uploads in progress, touched by the connection's own thread only.
        struct Upload {
            SimRecord rec;
            std::unique_ptr<JobUpload> file;
        };
        // Uploads by the number given out in the reply to SendJob; one connection may have several
        // open at once.
        std::map<uint32_t, Upload> uploads;
        uint32_t nextUpload = 1;
    };
    struct Delayed {
        std::chrono::steady_clock::time_point at;
        std::function<void()> fn;
        // With std::greater the queue puts the earliest time on top; the default order would put
        // the latest there.
        bool operator>(const Delayed& o) const { return at > o.at; }
    };

    Options options;
    RemotePaths paths;

    // Recursive because command handlers run under it and call public methods of the server that
    // lock it again.
    mutable std::recursive_mutex mu;  // tickets, users, jobs, handlers
    std::map<std::pair<int, int>, TicketPtr> tickets;
    // Every ticket in key order with its keys as a login snapshot carries them, made at the first
    // login that sends the ticket and dropped at its next change: a login then reads one array
    // and copies bytes, instead of walking the ticket map and every ticket again. Under mu.
    struct SnapshotEntry {
        std::pair<int, int> key;
        // Points into the ticket owned by the map above, so the entry has to go in the same locked
        // step as the ticket.
        const STICKET_ACCESS* ticket;
        std::vector<uint8_t> keys;  // empty until made
        bool holdsPassword = false;  // made with the keys
    };
    // Sorted by (type, id) with one entry per ticket; the binary search below relies on it.
    std::vector<SnapshotEntry> snapshot;
    // The first entry not below (type, id).
    std::vector<SnapshotEntry>::iterator snapshotAt(int type, int id) {
        return std::lower_bound(snapshot.begin(), snapshot.end(), std::pair<int, int>{type, id},
                                [](const SnapshotEntry& e, const std::pair<int, int>& k) { return e.key < k; });
    }
    std::vector<SnapshotEntry>::iterator snapshotEntry(int type, int id) {
        const auto at = snapshotAt(type, id);
        return at != snapshot.end() && at->key == std::pair<int, int>{type, id} ? at : snapshot.end();
    }
    // To be called with every write to a ticket, else later logins would be sent the old keys.
    // Swapping with an empty vector frees the memory too, and empty keys are made anew at the next
    // login.
    void changedTicket(int type, int id) {
        if (const auto at = snapshotEntry(type, id); at != snapshot.end()) std::vector<uint8_t>().swap(at->keys);
    }
    size_t lastBatchBytes = 0;  // the largest snapshot batch so far, to make the next one at once
    // The tickets of one type, in id order, without walking the others; under mu.
    template <class Visit>
    void forEachOfType(int type, Visit visit) const {
        // INT_MIN starts the walk at the lowest possible id, so tickets with negative ids are
        // visited as well. visit must not remove the ticket it is given.
        for (auto it = tickets.lower_bound({type, INT_MIN}); it != tickets.end() && it->first.first == type; ++it)
            visit(it->first.second, it->second.get());
    }
    // The next id to give out for each type. It only grows, so the id of a deleted ticket is not
    // given to a new one.
    std::map<int, int> nextId;
    // Devices and workflows a session made, by the user ticket of that session; under mu.
    std::map<std::pair<int, int>, int> madeBy;
    UserLogins logins;
    ValidationLimit validations{options.validationFailures, options.validationPeriod};
    AccountLimit accounts{{options.accountFailures, options.accountPeriod, options.accountHold, options.failureDelay,
                           options.failureDelayMax, options.guessTableSize}};
    std::map<std::string, CommandHandler> commands;
    std::map<std::string, CallerTicketCommandHandler> ticketCommands;
    std::vector<FileHandler> fileHandlers;
    // Keyed by command name, or by operation and type, such as "write:7" for writes into tickets
    // of type 7.
    std::map<std::string, int> failures;
    // For each command, pairs of a byte offset and the value patched into its reply record there.
    std::map<std::string, std::vector<std::pair<int, int32_t>>> overrides;
    std::map<std::string, SimScript> scripts;
    // Handles given out for sending jobs, with the text that came along; SendJob and the prepare
    // command accept only handles found here.
    std::map<int, std::string> sendJobHandles;
    int nextHandle = 1;
    std::vector<SimPreparedJob> prepared;
    struct StoredUpload {
        int jobId;
        int userId;  // who stored it
    };
    // Who put a file into a job folder last (its user id), by its local path; under mu.
    std::map<std::string, int> filePutBy;
    std::map<std::string, StoredUpload> uploadedJobs;  // remote name -> its job
    std::atomic<ProbeMode> probeMode{ProbeMode::Answer};
    // The highest value means that no upload is cut off.
    std::atomic<uint64_t> dropUploadAfter{UINT64_MAX};

    struct Held {
        std::chrono::milliseconds delay;
        std::function<void()> answer;
    };
    // A lock of its own, so that a caller waiting for a held command does not block the tickets.
    std::mutex heldMu;
    std::condition_variable heldCv;
    std::map<std::string, std::deque<Held>> held;

    mutable std::mutex recordsMu;
    std::vector<SimRecord> recordList;

    // Guards the list and the switch of a session to logged in or out. Where both locks are
    // needed, mu comes first.
    mutable std::mutex connMu;
    std::list<std::shared_ptr<Connection>> connections;
    uint64_t nextSerial = 1;

    Socket listener;
    std::thread acceptThread;
    std::atomic<bool> listening{false};

    std::mutex timerMu;
    std::condition_variable timerCv;
    std::priority_queue<Delayed, std::vector<Delayed>, std::greater<>> timers;
    bool timerStop = false;
    std::thread timerThread;

    // paths is built from the member options, not from o, which was moved from and lacks the
    // normalised root. The timer thread starts last, when everything its tasks could touch exists.
    explicit Impl(Options o) : options(absoluteRoot(std::move(o))), paths(options.root, makeMacros(options.root)) {
        std::error_code ec;
        for (const auto& [name, folder] : paths.macros()) fs::create_directories(folder, ec);
        removeStaleUploads();
        ensureSystemTicket();
        timerThread = std::thread([this] { runTimers(); });
    }

    // The connections go first, because their threads can still schedule tasks. Tasks still
    // waiting when the timer thread ends are dropped.
    ~Impl() {
        stopAll();
        {
            std::lock_guard lk(timerMu);
            // Set under the lock, so the timer thread cannot miss the wake-up between its check
            // and its wait.
            timerStop = true;
        }
        timerCv.notify_all();
        timerThread.join();
    }

    // Uploads that a server which was killed left half-written: no upload of this server
    // has begun yet, so every "<name>.part-<connection>-<upload>" below the root is stale.
    void removeStaleUploads() {
        // Matches "plan.pdf.part-3-1", the first upload of connection 3, but not "plan.pdf".
        static const std::regex stale(R"(.+\.part-[0-9]+-[0-9]+)");
        std::error_code ec;
        // The paths are collected first and removed afterwards, so the removal does not disturb
        // the walk through the folders.
        std::vector<fs::path> found;
        for (fs::recursive_directory_iterator it(options.root, fs::directory_options::skip_permission_denied, ec), end;
             !ec && it != end; it.increment(ec)) {
            if (it->is_regular_file(ec) && std::regex_match(it->path().filename().string(), stale)) found.push_back(it->path());
        }
        for (const auto& path : found) {
            if (fs::remove(path, ec)) log("removed the unfinished upload " + path.string());
        }
    }

    // Every remote path is confined to the root, so it must be a real, absolute folder.
    static Options absoluteRoot(Options o) {
        if (o.root.empty()) throw std::invalid_argument("the simulated server needs a root folder");
        // "/tmp/sim/" becomes "/tmp/sim", since folder paths are made as root, slash and name. A
        // root of "/" alone keeps its slash.
        o.root = fs::absolute(o.root).lexically_normal().string();
        while (o.root.size() > 1 && o.root.back() == '/') o.root.pop_back();
        return o;
    }

    static std::map<std::string, std::string> makeMacros(const std::string& root) {
        std::map<std::string, std::string> m;
        for (const auto& [name, sub] : macroFolders()) m[name] = root + "/" + sub;
        return m;
    }

    void log(const std::string& line) const {
        if (options.log) options.log(line);
    }

    void record(SimRecord r) {
        std::lock_guard lk(recordsMu);
        recordList.push_back(std::move(r));
    }

    // --- tickets ------------------------------------------------------------------------------

    STICKET_ACCESS* ticket(int type, int id) const {
        const auto it = tickets.find({type, id});
        return it == tickets.end() ? nullptr : it->second.get();
    }

    // An existing ticket comes back as it is, and keys is then ignored. A new one gets its keys
    // before it joins the map and the snapshot, so the sessions hear of it complete. Under mu.
    STICKET_ACCESS* ensureTicket(int type, int id, const std::vector<KeyValue>& keys = {}) {
        if (auto* t = ticket(type, id)) return t;
        TicketPtr t(GetTicketFactory()->CreateTicket(nullptr));
        auto* raw = t.get();
        for (const auto& kv : keys) writeKey(raw, kv);
        tickets[{type, id}] = std::move(t);
        // Inserted at its sorted place, with the keys left empty until a login needs them.
        snapshot.insert(snapshotAt(type, id), SnapshotEntry{{type, id}, raw, {}});
        int& next = nextId[type];
        // A ticket stored under a chosen id moves the counter on: after id 7 the next one created
        // gets 8 or more.
        if (id >= next) next = id + 1;
        broadcastTicket(Op::Created, type, id, readAllKeys(raw));
        return raw;
    }

    void ensureSystemTicket() {
        std::lock_guard lk(mu);
        auto* t = ensureTicket(DRAVIX_TT_SYSTEM, 0);
        // The name is written only when it is absent. This runs while the server is being
        // constructed, before there is a session to tell, so nothing is broadcast.
        if (!readKey(t, "System/ServerName").present) {
            changedTicket(DRAVIX_TT_SYSTEM, 0);
            writeKey(t, KeyValue::scalar("System/ServerName", TicketValue::text(options.serverName)));
        }
    }

    // The new ticket reaches the sessions with its keys.
    int createTicket(int type, const std::vector<KeyValue>& keys = {}) {
        std::lock_guard lk(mu);
        int& next = nextId[type];
        // A type not seen before starts at 0 in the map and is raised to 1, so the first created
        // ticket has id 1.
        if (next < 1) next = 1;
        // Copied, because next refers to the counter itself and ensureTicket moves it on.
        const int id = next;
        ensureTicket(type, id, keys);
        return id;
    }

    // The ticket leaves the map first, so that endSessionsOfEndedUser finds the user gone. Every
    // session still logged in, the deleted user's included, is sent the deletion before those
    // sessions are closed. False means there was no such ticket.
    bool deleteTicket(int type, int id) {
        std::lock_guard lk(mu);
        if (!tickets.erase({type, id})) return false;
        // The entry holds a pointer to the ticket just freed, so it must go before the lock is
        // released.
        if (const auto at = snapshotEntry(type, id); at != snapshot.end()) snapshot.erase(at);
        madeBy.erase({type, id});
        // A job goes with what was stored of it.
        if (type == DRAVIX_TT_JOB) removeUploads(id);
        WireWriter w;
        w.i32(type);
        w.i32(id);
        broadcast(Op::Deleted, w.take());
        if (type == DRAVIX_TT_USER) endSessionsOfEndedUser(id);
        return true;
    }

    // Removes the stored file, its writer's claim and the name entry for each upload of the job.
    // Were the claim left, a later file under the same path would still count as the old writer's.
    void removeUploads(int jobId) {
        std::lock_guard lk(mu);
        for (auto it = uploadedJobs.begin(); it != uploadedJobs.end();) {
            if (it->second.jobId != jobId) {
                ++it;
                continue;
            }
            std::error_code ec;
            if (const auto local = paths.resolve("$(UPLOADJOB)/" + it->first)) {
                fs::remove(*local, ec);
                filePutBy.erase(*local);
            }
            it = uploadedJobs.erase(it);
        }
    }

    static std::vector<uint8_t> ticketPayload(int type, int id, const std::vector<KeyValue>& keys) {
        WireWriter w;
        w.i32(type);
        w.i32(id);
        dravix::putKeys(w, keys);
        return w.take();
    }

    // Under mu.
    void broadcastTicket(Op op, int type, int id, const std::vector<KeyValue>& keys) {
        const auto payload = ticketPayload(type, id, keys);
        if (!holdsPassword(keys)) return broadcast(op, payload);
        // Only an administrator's session is shown a password's digest.
        const auto shown = withoutPassword(keys);
        const auto shownPayload = ticketPayload(type, id, shown);
        // When only the password changed, other sessions are sent nothing at all. A created ticket
        // is still announced to them, even if no key remains to be shown.
        const bool nothingShown = op == Op::Changed && shown.empty();
        broadcast(op, [&](const Connection& c) -> const std::vector<uint8_t>* {
            if (isAdminSession(c.userSession)) return &payload;
            return nothingShown ? nullptr : &shownPayload;
        });
    }

    // An empty change, such as clearing a ticket without keys, sends no push.
    void broadcastChanged(int type, int id, const std::vector<KeyValue>& keys) {
        if (!keys.empty()) broadcastTicket(Op::Changed, type, id, keys);
    }

    // Applies writes in order; fills one result byte per write and the keys' new whole values.
    std::vector<uint8_t> applyWrites(int type, int id, const std::vector<ValueWrite>& writes,
                                     std::vector<KeyValue>& changed) {
        // A missing ticket is created here, so callers that must not create one check for it
        // beforehand.
        auto* t = ensureTicket(type, id);
        changedTicket(type, id);
        std::vector<uint8_t> results;
        std::vector<std::string> touched;
        // A failed write does not stop the later ones. Writes to keys A, B and A give three result
        // bytes but two entries in changed, each read once after the last write.
        for (const auto& w : writes) {
            const bool ok = applyWrite(t, w);
            results.push_back(ok ? 1 : 0);
            if (std::find(touched.begin(), touched.end(), w.key) == touched.end()) touched.push_back(w.key);
        }
        for (const auto& k : touched) changed.push_back(readKey(t, k));
        broadcastChanged(type, id, changed);
        // Checked after every change to a user ticket, because the change may have locked the
        // user.
        if (type == DRAVIX_TT_USER) endSessionsOfEndedUser(id);
        return results;
    }

    bool storeKeys(int type, int id, const std::vector<KeyValue>& keys) {
        auto* t = ensureTicket(type, id);
        changedTicket(type, id);
        bool ok = true;
        // writeKey stands before "&& ok", so the remaining keys are still written after one has
        // failed.
        for (const auto& kv : keys) ok = writeKey(t, kv) && ok;
        std::vector<KeyValue> changed;
        // Read back from the ticket, so the sessions are told what it now holds rather than what
        // was asked for.
        for (const auto& kv : keys) changed.push_back(readKey(t, kv.key));
        broadcastChanged(type, id, changed);
        if (type == DRAVIX_TT_USER) endSessionsOfEndedUser(id);
        return ok;
    }

    bool clearTicket(int type, int id) {
        auto* t = ticket(type, id);
        if (!t) return false;
        std::vector<KeyValue> removed;
        // The key names have to be taken before the clearing; each is then sent as absent, which
        // tells the sessions what went.
        for (const auto& kv : readAllKeys(t)) removed.push_back(KeyValue::absent(kv.key));
        changedTicket(type, id);
        t->Operation(t->handle, STICKET_OP_CLEAR, nullptr);
        broadcastChanged(type, id, removed);
        return true;
    }

    // The one guard of the users, their grants and their jobs, for every request and command: the
    // refusal code of a session's change to ticket (type, id), 0 when it may be made. after: the
    // keys the ticket would then hold, none when it goes. Tickets of other types pass. Under mu.
    int rightsRefusal(const UserSession& session, int type, int id, const std::function<UserTicketKeys()>& after) {
        // Types outside the guarded ones return at once, before the keys are read and without
        // calling after, which may be costly because it can copy the whole ticket.
        const char* list = userListKeyOf(type);
        const bool shared = servesEveryone(type) || type == kMediaPreset;
        if (type != DRAVIX_TT_USER && type != DRAVIX_TT_JOB && !list && !shared) return 0;
        // A request that was under way when its user was locked or deleted changes nothing.
        if (userEnded(session.ticketId)) return COMERR_ACCESS_DENIED;
        const STICKET_ACCESS* t = id >= 0 ? ticket(type, id) : nullptr;
        // None for a ticket that does not exist yet, as with id -1 at a creation.
        const UserTicketKeys before = t ? UserTicketKeys(readAllKeys(t)) : std::nullopt;
        int code = 0;
        if (type == DRAVIX_TT_USER) {
            // A change to a user is judged with the access levels of all users at hand, so they
            // are gathered first.
            std::map<int, int> levels;
            forEachOfType(DRAVIX_TT_USER, [&](int user, const STICKET_ACCESS* u) {
                levels[user] = accessLevelOf({readKey(u, "User/AccessLevel")});
            });
            code = userChangeRefusal(levels, session, {id, before, after()});
        } else {
            const TicketAsker asker = askerOf(session, type, id);
            // The media preset is asked for first because shared is true for it too; in the other
            // order it would get the plain shared rule.
            if (type == kMediaPreset) code = presetChangeRefusal(asker, usersOfPreset(id), before, after());
            else if (shared) code = sharedChangeRefusal(asker, before, after());
            else if (list) code = grantChangeRefusal(asker, list, before, after());
            else code = jobChangeRefusal(asker, before, after());
        }
        if (code != 0)
            log("change of ticket (" + std::to_string(type) + ", " + std::to_string(id) +
                ") refused to the session of user ticket " + std::to_string(session.ticketId));
        return code;
    }

    // Under mu.
    TicketAsker askerOf(const UserSession& session, int type, int id) const {
        // The last field is true only if this session's user ticket is recorded as the maker. For
        // (-1, -1), as used for files, no maker is found.
        const auto maker = madeBy.find({type, id});
        return {isAdminSession(session), session.userId, maker != madeBy.end() && maker->second == session.ticketId};
    }

    // The users the workflows that use the media preset serve. Under mu.
    std::vector<int> usersOfPreset(int preset) const {
        // Users may appear more than once: if two workflows use the preset and serve {3, 4} and
        // {4}, the result is 3, 4, 4.
        std::vector<int> users;
        forEachOfType(kWorkflow, [&](int, const STICKET_ACCESS* w) {
            const auto used = intsOf(readKey(w, "Workflow/MediaPresetId"));
            if (std::find(used.begin(), used.end(), preset) == used.end()) return;
            const auto served = intsOf(readKey(w, userListKeyOf(kWorkflow)));
            users.insert(users.end(), served.begin(), served.end());
        });
        return users;
    }

    // The job whose stored upload, or the file it was prepared from, the local path is. Under mu.
    std::optional<int> jobStoredAs(const std::string& local) const {
        // Entries whose job ticket is gone are passed over. Stored uploads are looked through
        // before prepared jobs.
        for (const auto& [name, stored] : uploadedJobs)
            if (paths.resolve("$(UPLOADJOB)/" + name) == local && ticket(DRAVIX_TT_JOB, stored.jobId)) return stored.jobId;
        for (const auto& job : prepared)
            if (paths.resolve(job.remoteName) == local && ticket(DRAVIX_TT_JOB, job.jobId)) return job.jobId;
        return std::nullopt;
    }

    // The jobs whose tickets name the local path (an output, a preview). Under mu.
    std::vector<int> jobsNaming(const std::string& local) const {
        std::vector<int> jobs;
        // Resolves every text of every job ticket, so the cost grows with all jobs;
        // jobFileIsTheirs comes here only when the quicker lookups found nothing.
        forEachOfType(DRAVIX_TT_JOB, [&](int id, const STICKET_ACCESS* t) {
            const auto keys = readAllKeys(t);
            const bool names = std::any_of(keys.begin(), keys.end(), [&](const KeyValue& kv) {
                return std::any_of(kv.elements.begin(), kv.elements.end(), [&](const TicketValue& v) {
                    return v.kind == TicketValue::Kind::String && !v.bytes.empty() && paths.resolve(v.bytes) == local;
                });
            });
            if (names) jobs.push_back(id);
        });
        return jobs;
    }

    // Whether a job folder's file is the session's: its job's, else its writer's, else that of
    // every job naming it (so naming another's file claims nothing); none when nothing claims it.
    // Under mu.
    std::optional<bool> jobFileIsTheirs(const UserSession& session, const std::string& local) const {
        const auto theirs = [&](int job) {
            // The same keys stand for before and after: no change is meant, only the question
            // whether the session may change this job as it is.
            const UserTicketKeys keys = readAllKeys(ticket(DRAVIX_TT_JOB, job));
            return jobChangeRefusal(askerOf(session, DRAVIX_TT_JOB, job), keys, keys) == 0;
        };
        if (const auto job = jobStoredAs(local)) return theirs(*job);
        if (const auto put = filePutBy.find(local); put != filePutBy.end()) return put->second == session.userId;
        const auto naming = jobsNaming(local);
        // Has to come before all_of, which is true for an empty list and would give an unclaimed
        // file to every session.
        if (naming.empty()) return std::nullopt;
        return std::all_of(naming.begin(), naming.end(), theirs);
    }

    FileFolder folderOf(const std::string& local) const {
        static const std::pair<const char*, FileFolder> kFolders[] = {
            {"UPLOADJOB", FileFolder::Job},   {"JOB", FileFolder::Job},        {"OUTPUT", FileFolder::Job},
            {"THUMBNAIL", FileFolder::Job},   {"LOGO", FileFolder::Logo},      {"BACKUP", FileFolder::Backup},
            {"ENVIRONMENTS", FileFolder::Environment}};
        const auto under = [&](const std::string& macro, const std::string& sub = "") {
            const auto folder = paths.macros().find(macro);
            // The closing slash keeps a folder from matching one whose name merely begins alike:
            // "/r/Job/" does not match "/r/Jobs/a".
            return folder != paths.macros().end() && local.starts_with(folder->second + sub + "/");
        };
        for (const auto& [macro, folder] : kFolders)
            if (under(macro)) return folder;
        // The logos' previews serve every user; the others are their jobs'.
        if (under("PREVIEW", "/Logos")) return FileFolder::LogoPreview;
        return under("PREVIEW") ? FileFolder::Job : FileFolder::Other;
    }

    // The refusal code of a session's read or write of the local file, 0 when it may. Under mu.
    int fileAccessRefusal(const UserSession& session, const std::string& local, bool write) {
        if (userEnded(session.ticketId)) return COMERR_ACCESS_DENIED;
        const FileFolder folder = folderOf(local);
        // Ownership is worked out for job folders only, as it can mean reading all job tickets;
        // elsewhere it stays empty.
        const std::optional<bool> theirs = folder == FileFolder::Job ? jobFileIsTheirs(session, local) : std::nullopt;
        std::error_code ec;
        const int code = fileRefusal(askerOf(session, -1, -1), folder, write, fs::exists(local, ec), theirs);
        if (code != 0)
            log(std::string(write ? "write" : "read") + " of " + local + " refused to the session of user ticket " +
                std::to_string(session.ticketId));
        return code;
    }

    // A user who can no longer log in (the ticket locked or gone) keeps no session either. Under mu.
    bool userEnded(int userTicket) const {
        // A ticket that is gone counts the same as a locked one, so a session whose user was
        // deleted is refused as well.
        const STICKET_ACCESS* t = ticket(DRAVIX_TT_USER, userTicket);
        return !t || UserTicketLogin::read(userTicket, t).locked;
    }

    // Closes the sessions of a locked or deleted user as lost connections; the one whose request
    // ended them closes once it is answered. Under mu.
    void endSessionsOfEndedUser(int userTicket) {
        // Called after each store into a user ticket; for a user who may still log in nothing
        // happens.
        if (!userEnded(userTicket)) return;
        std::lock_guard lk(connMu);
        for (auto& c : connections) {
            if (!c->loggedIn || c->userSession.ticketId != userTicket) continue;
            // Cleared first, so that broadcasts from now on pass this connection over.
            c->loggedIn = false;
            c->ending = true;
            log("connection " + std::to_string(c->serial) + " of " + c->user + " ends: the user is locked or gone");
            // The thread that runs this request still has to send its answer, so its socket stays
            // open; serve leaves its loop by the ending flag afterwards. Other threads may be
            // waiting in a read, which the shutdown ends.
            if (c->thread.get_id() != std::this_thread::get_id()) c->sock.shutdown();
        }
    }

    // Whether the session's user is an administrator now, not only at login. Under mu.
    bool isAdminSession(const UserSession& session) const {
        const STICKET_ACCESS* t = ticket(DRAVIX_TT_USER, session.ticketId);
        return t && accessLevelOf({readKey(t, "User/AccessLevel")}) == DRAVIX_ACCESS_ADMIN;
    }

    // A ticket a session made, so that it may give the ticket its first user list, and a job
    // that names no user is theirs. Under mu.
    void madeBySession(int type, int id, const UserSession& session) {
        // Only jobs and types that have a user list are noted; for other types the maker plays no
        // part.
        if ((userListKeyOf(type) || type == DRAVIX_TT_JOB) && id >= 0) madeBy[{type, id}] = session.ticketId;
    }

    // A ticket's keys as the session may be shown them. Under mu.
    std::vector<KeyValue> shownTo(const UserSession& session, std::vector<KeyValue> keys) const {
        if (!holdsPassword(keys) || isAdminSession(session)) return keys;
        return withoutPassword(std::move(keys));
    }

    // The keys (type, id) would hold after the change, made on a copy.
    UserTicketKeys keysAfter(int type, int id, const std::function<void(STICKET_ACCESS*)>& change) const {
        // The rights check can look at the outcome this way while the real ticket stays untouched
        // and no session is told. Without a ticket the change starts from an empty one.
        TicketPtr copy(GetTicketFactory()->CreateTicket(nullptr));
        if (const auto* t = ticket(type, id)) replaceAll(copy.get(), readAllKeys(t));
        change(copy.get());
        return readAllKeys(copy.get());
    }

    // An empty list of keys: the ticket exists afterwards but holds nothing. A ticket that goes is
    // given as an empty optional instead.
    static UserTicketKeys noKeys() { return std::vector<KeyValue>{}; }

    // --- connections --------------------------------------------------------------------------

    bool send(Connection& c, FrameKind kind, uint32_t seq, Op op, std::vector<uint8_t> payload) {
        Frame f;
        f.kind = kind;
        f.seq = seq;
        f.op = static_cast<uint16_t>(op);
        f.payload = std::move(payload);
        // Held for the whole frame, so that a push from another thread cannot land inside a reply.
        std::lock_guard lk(c.sendMu);
        return writeFrame(c.sock, f);
    }

    void broadcast(Op op, const std::vector<uint8_t>& payload) {
        broadcast(op, [&](const Connection&) { return &payload; });
    }

    // Sends every logged-in session the payload `of` picks for it; null sends it nothing.
    void broadcast(Op op, const std::function<const std::vector<uint8_t>*(const Connection&)>& of) {
        // The receivers are picked under connMu and served after its release, so a slow peer does
        // not block the list. The shared pointers keep the connections alive meanwhile; the
        // payloads belong to the caller and must last until the return.
        std::vector<std::pair<std::shared_ptr<Connection>, const std::vector<uint8_t>*>> targets;
        {
            std::lock_guard lk(connMu);
            for (auto& c : connections)
                if (c->loggedIn && !c->finished)
                    if (const auto* payload = of(*c)) targets.emplace_back(c, payload);
        }
        for (auto& [c, payload] : targets) send(*c, FrameKind::Push, 0, op, *payload);
    }

    // Calling it again while listening changes nothing and returns true.
    bool start() {
        if (listening) return true;
        listener = Socket::listenOn(options.bindAddress, options.port);
        if (!listener.valid()) {
            log("cannot listen on " + options.bindAddress + ":" + std::to_string(options.port));
            return false;
        }
        // Reads the port back from the socket, so that port() is right even when the system chose
        // it, as it does for port 0.
        options.port = listener.localPort();
        // Set before the thread starts, since acceptLoop runs only while it is true.
        listening = true;
        acceptThread = std::thread([this] { acceptLoop(); });
        log("listening on " + options.bindAddress + ":" + std::to_string(options.port));
        return true;
    }

    void stopListening() {
        // The exchange lets one caller through, so the accept thread is joined once. The socket is
        // shut down to end a waiting accept, and closed only after the thread has stopped using
        // it.
        if (!listening.exchange(false)) return;
        listener.shutdown();
        acceptThread.join();
        listener.close();
        log("stopped listening");
    }

    // Must not be called from a connection's thread, which would join itself, nor with mu or
    // connMu held, since serve needs both on its way out.
    void dropConnections() {
        std::list<std::shared_ptr<Connection>> all;
        {
            std::lock_guard lk(connMu);
            // The list is emptied under the lock and the joins happen outside it, because each
            // ending thread takes connMu itself.
            all.swap(connections);
        }
        // All sockets are shut down before the first join, so the threads wind down side by side.
        for (auto& c : all) c->sock.shutdown();
        for (auto& c : all)
            if (c->thread.joinable()) c->thread.join();
        if (!all.empty()) log("dropped " + std::to_string(all.size()) + " connection(s)");
    }

    void stopAll() {
        stopListening();
        dropConnections();
    }

    // Called at each new connection; until then a finished one stays in the list with its thread
    // not joined.
    void reapFinished() {
        std::list<std::shared_ptr<Connection>> done;
        {
            std::lock_guard lk(connMu);
            for (auto it = connections.begin(); it != connections.end();) {
                if ((*it)->finished) {
                    done.push_back(*it);
                    it = connections.erase(it);
                } else {
                    ++it;
                }
            }
        }
        // Joined after connMu is released; finished is the last thing a thread sets, so the wait
        // is short.
        for (auto& c : done) c->thread.join();
    }

    void acceptLoop() {
        while (listening) {
            Socket s = listener.accept();
            if (!s.valid()) {
                // An accept that fails because of stopListening ends the loop; any other failure
                // is tried again.
                if (!listening) break;
                continue;
            }
            reapFinished();
            auto c = std::make_shared<Connection>();
            c->sock = std::move(s);
            c->source = c->sock.peerAddress();
            // Held until the thread member is assigned, so that others who go through the list
            // under connMu do not meet a half-made connection.
            std::lock_guard lk(connMu);
            c->serial = nextSerial++;
            connections.push_back(c);
            // The thread's copy of the shared pointer keeps the connection alive after it has left
            // the list.
            c->thread = std::thread([this, c] { serve(*c); });
        }
    }

    // The whole life of a connection: frames are read until a read fails, a request is malformed
    // or a handler returns false, and the clean-up below then runs in every case. Exceptions are
    // caught here, as one leaving the thread would end the process.
    void serve(Connection& c) {
        const std::string tag = "connection " + std::to_string(c.serial);
        log(tag + " opened");
        try {
            Frame f;  // reused: one payload buffer per connection
            for (;;) {
                std::string why;
                size_t payloadSize = 0;
                // Only the header is read here, with a smaller size limit before login, so a
                // stranger cannot make the server hold a large payload.
                ReadResult r = readFrameHeader(c.sock, f, why, c.loggedIn ? FRAME_MAX_BODY : FRAME_MAX_BODY_BEFORE_LOGIN,
                                               &payloadSize);
                if (r == ReadResult::Malformed) {
                    log(tag + ": bad frame (" + why + "), closing");
                    break;
                }
                if (r == ReadResult::Closed) break;
                if (f.kind != FrameKind::Request) {
                    log(tag + ": unexpected frame kind, closing");
                    break;
                }
                // Job data is taken before the payload is read, so that the bytes go to the
                // upload's file without passing through the buffer. Before login it falls through
                // and is answered as an invalid session.
                if (c.loggedIn && f.op == static_cast<uint16_t>(Op::JobData)) {
                    if (!receiveJobData(c, payloadSize)) break;
                    continue;
                }
                if (readFramePayload(c.sock, f, payloadSize) != ReadResult::Ok) break;
                try {
                    // ending is looked at after the request, so the session that locked or deleted
                    // its own user still gets its answer.
                    if (!handle(c, f) || c.ending) break;
                } catch (const WireError& e) {
                    log(tag + ": bad payload (" + std::string(e.what()) + "), closing");
                    break;
                }
                // Assigning an empty vector frees the large buffer, where clear would keep it.
                if (f.payload.capacity() > kKeptPayloadCapacity) f.payload = {};
            }
        } catch (const std::exception& e) {
            log(tag + ": " + e.what() + ", closing");
        }
        {
            // Logged out first, so no broadcast picks this connection while the rest is taken
            // down.
            std::lock_guard lk(connMu);
            c.loggedIn = false;
        }
        closeSessionTicket(c);
        validations.forget(c.serial);
        // Before the peer can see the close: a lost upload is gone by then.
        if (!c.uploads.empty()) log(tag + ": " + std::to_string(c.uploads.size()) + " unfinished upload(s) discarded");
        c.uploads.clear();
        c.sock.shutdown();
        log(tag + " closed");
        // Nothing may follow this: from here on reapFinished may join the thread.
        c.finished = true;
    }

    // false closes the connection.
    bool handle(Connection& c, const Frame& f) {
        if (c.closing) return true;  // its last answer is on its way
        WireReader r(f.payload);
        WireWriter w;
        const Op op = static_cast<Op>(f.op);
        // Probe and login are the two operations that work without a session; the rest get
        // COMERR_INVALID_SESSION and the connection stays open.
        if (op == Op::Probe) return handleProbe(c, f, r);
        if (op == Op::Login) return handleLogin(c, f, r);
        if (!c.loggedIn) {
            w.i32(COMERR_INVALID_SESSION);
            return send(c, FrameKind::Reply, f.seq, op, w.take());
        }
        // Cases that break have filled w and share the reply at the end; cases that return send
        // their own, perhaps later.
        switch (op) {
        case Op::Logout: return handleLogout(c, f, r);
        case Op::Command: return handleCommand(c, f, r);
        case Op::TicketCommand: return handleTicketCommand(c, f, r);
        case Op::Write: answerWrite(c, r, w); break;
        case Op::PutKeys: answerPutKeys(c, r, w); break;
        case Op::Clear: answerClear(c, r, w); break;
        case Op::Create: answerCreate(c, r, w); break;
        case Op::Delete: answerDelete(c, r, w); break;
        case Op::Fetch: answerFetch(c, r, w); break;
        case Op::TicketIds: answerTicketIds(r, w); break;
        case Op::PutFile: answerPutFile(c, r, w); break;
        case Op::GetFile: answerGetFile(c, r, w); break;
        case Op::SendJob: return handleSendJob(c, f, r);
        case Op::JobData: return false;  // taken straight from the socket in serve()
        case Op::JobEnd: return handleJobEnd(c, f, r);
        case Op::StopJob: answerStopJob(c, r, w); break;
        default:
            log("connection " + std::to_string(c.serial) + ": unknown operation " + std::to_string(f.op) + ", closing");
            return false;
        }
        return send(c, FrameKind::Reply, f.seq, op, w.take());
    }

    // Always returns false, so a logout also ends the connection.
    bool handleLogout(Connection& c, const Frame& f, WireReader& r) {
        WireWriter w;
        const Op op = Op::Logout;
        r.expectEnd();
        record({.kind = SimRecord::Kind::Logout, .user = c.user});
        log("logout of " + c.user);
        {
            std::lock_guard lk(connMu);
            c.loggedIn = false;
        }
        // Gone before the client hears that it logged out.
        closeSessionTicket(c);
        w.i32(0);
        send(c, FrameKind::Reply, f.seq, op, w.take());
        return false;
    }

    // A scripted failure comes before the rights, and an unknown ticket is answered as a bad
    // argument. Code 0 means that the writes were tried; how each went is in the result bytes.
    void answerWrite(Connection& c, WireReader& r, WireWriter& w) {
        const int type = r.i32(), id = r.i32();
        auto writes = getWrites(r);
        r.expectEnd();
        std::vector<KeyValue> changed;
        std::vector<uint8_t> results;
        bool known;
        // "fail write:<type> <code>" refuses every write into tickets of that type, these
        // and the key puts.
        int refused = containerFailure("write:" + std::to_string(type));
        {
            // A client writes into tickets that exist; only creation makes one.
            std::lock_guard lk(mu);
            known = ticket(type, id) != nullptr;
            if (known && !refused)
                refused = rightsRefusal(c.userSession, type, id, [&] {
                    return keysAfter(type, id, [&](STICKET_ACCESS* t) {
                        for (const auto& one : writes) applyWrite(t, one);
                    });
                });
            if (known && !refused) results = applyWrites(type, id, writes, changed);
            // The changed keys go back to the writer too, so a password's digest is taken out for
            // sessions that may not see it.
            changed = shownTo(c.userSession, std::move(changed));
        }
        record({.kind = SimRecord::Kind::Write, .user = c.user, .writes = writes, .type = type, .id = id,
                .code = refused});
        if (!known || refused) {
            w.i32(known ? refused : COMERR_BAD_ARGUMENT);
            return;
        }
        w.i32(0);
        // One byte for each write in request order, 1 for done and 0 for failed.
        w.bytes(std::string(results.begin(), results.end()));
        dravix::putKeys(w, changed);
    }

    void answerPutKeys(Connection& c, WireReader& r, WireWriter& w) {
        const int type = r.i32(), id = r.i32();
        auto keys = getKeys(r);
        r.expectEnd();
        bool ok = false;
        int refused = containerFailure("write:" + std::to_string(type));
        {
            std::lock_guard lk(mu);
            // The rights are asked only for a ticket that exists, since the check would need its
            // present keys.
            if (ticket(type, id) && !refused)
                refused = rightsRefusal(c.userSession, type, id, [&] {
                    return keysAfter(type, id, [&](STICKET_ACCESS* t) {
                        for (const auto& kv : keys) writeKey(t, kv);
                    });
                });
            ok = ticket(type, id) != nullptr && !refused && storeKeys(type, id, keys);
        }
        record({.kind = SimRecord::Kind::PutKeys, .user = c.user, .keys = keys, .type = type, .id = id,
                .code = refused});
        // A refusal has its own code; a missing ticket and a key that could not be stored are both
        // a bad argument.
        w.i32(refused ? refused : ok ? 0 : COMERR_BAD_ARGUMENT);
    }

    void answerClear(Connection& c, WireReader& r, WireWriter& w) {
        const int type = r.i32(), id = r.i32();
        r.expectEnd();
        bool ok = false;
        int refused = 0;
        {
            std::lock_guard lk(mu);
            // To the rights check, clearing is a change to a ticket that still exists and holds no
            // keys.
            if (ticket(type, id)) refused = rightsRefusal(c.userSession, type, id, noKeys);
            ok = !refused && clearTicket(type, id);
        }
        record({.kind = SimRecord::Kind::Clear, .user = c.user, .type = type, .id = id, .code = refused});
        w.i32(refused ? refused : ok ? 0 : COMERR_BAD_ARGUMENT);
    }

    void answerCreate(Connection& c, WireReader& r, WireWriter& w) {
        const int type = r.i32();
        r.expectEnd();
        // "fail create:<type> <code>" refuses creations of that type.
        int refused = containerFailure("create:" + std::to_string(type));
        // Stays -1 when the creation is refused; the reply carries both numbers either way, so its
        // layout does not depend on the code.
        int id = -1;
        {
            std::lock_guard lk(mu);
            // Rights, creation and the note of the maker share one lock, so no other request finds
            // the ticket without its maker.
            if (!refused) refused = rightsRefusal(c.userSession, type, -1, noKeys);
            if (!refused) id = createTicket(type);
            if (!refused) madeBySession(type, id, c.userSession);
        }
        record({.kind = SimRecord::Kind::Create, .user = c.user, .type = type, .id = id, .code = refused});
        w.i32(refused);
        w.i32(id);
    }

    void answerDelete(Connection& c, WireReader& r, WireWriter& w) {
        const int type = r.i32(), id = r.i32();
        r.expectEnd();
        // "fail delete:<type> <code>" refuses deletions of that type.
        int refused = containerFailure("delete:" + std::to_string(type));
        bool ok = false;
        {
            std::lock_guard lk(mu);
            // The empty optional says that the ticket would be gone, unlike the empty list of keys
            // used for clearing.
            if (!refused) refused = rightsRefusal(c.userSession, type, id, [] { return UserTicketKeys(); });
            ok = !refused && deleteTicket(type, id);
        }
        record({.kind = SimRecord::Kind::Delete, .user = c.user, .type = type, .id = id, .code = refused});
        w.i32(refused ? refused : ok ? 0 : COMERR_BAD_ARGUMENT);
    }

    void answerFetch(Connection& c, WireReader& r, WireWriter& w) {
        const int type = r.i32(), id = r.i32();
        r.expectEnd();
        std::lock_guard lk(mu);
        auto* t = ticket(type, id);
        // The keys always follow the code; for a missing ticket an empty list is sent.
        w.i32(t ? 0 : COMERR_BAD_ARGUMENT);
        dravix::putKeys(w, t ? shownTo(c.userSession, readAllKeys(t)) : std::vector<KeyValue>{});
    }

    void answerTicketIds(WireReader& r, WireWriter& w) {
        const int type = r.i32();
        r.expectEnd();
        std::vector<int> ids;
        {
            std::lock_guard lk(mu);
            forEachOfType(type, [&](int id, const STICKET_ACCESS*) { ids.push_back(id); });
        }
        w.i32(0);
        w.u32(static_cast<uint32_t>(ids.size()));
        for (int id : ids) w.i32(id);
    }

    void answerPutFile(Connection& c, WireReader& r, WireWriter& w) {
        const std::string remote = r.bytes();
        const std::string data = r.bytes();
        r.expectEnd();
        const auto local = paths.resolve(remote);
        int code = 0;
        if (!local) {
            code = COMERR_REMOTE_FILE;
        } else {
            std::lock_guard lk(mu);  // the check and the write as one
            code = fileAccessRefusal(c.userSession, *local, true);
            if (!code && !writeFileAtomically(*local, data)) code = COMERR_REMOTE_FILE;
            // The last writer is noted for job folders only, where jobFileIsTheirs asks for it.
            if (!code && folderOf(*local) == FileFolder::Job) filePutBy[*local] = c.userSession.userId;
        }
        record({.kind = SimRecord::Kind::PutFile, .user = c.user, .name = remote, .code = code, .bytes = data.size()});
        log("put " + remote + " (" + std::to_string(data.size()) + " bytes): " + std::to_string(code));
        // The file handlers run only for a stored file and after mu is released; they take it
        // again when they need it.
        if (code == 0) filePut(remote);
        w.i32(code);
    }

    void answerGetFile(Connection& c, WireReader& r, WireWriter& w) {
        const std::string remote = r.bytes();
        r.expectEnd();
        const auto local = paths.resolve(remote);
        std::string data;
        // The code that stands when the path does not resolve; otherwise the rights check below
        // sets it.
        int code = COMERR_REMOTE_FILE;
        if (local) {
            std::lock_guard lk(mu);
            code = fileAccessRefusal(c.userSession, *local, false);
            const auto read = code ? std::nullopt : readWholeFile(*local);
            if (read) data = *read;
            if (!code && !read) code = COMERR_REMOTE_FILE;
        }
        record({.kind = SimRecord::Kind::GetFile, .user = c.user, .name = remote, .code = code, .bytes = data.size()});
        log("get " + remote + ": " + std::to_string(code));
        w.i32(code);
        w.bytes(data);
    }

    void answerStopJob(Connection& c, WireReader& r, WireWriter& w) {
        const std::string name = r.bytes();
        r.expectEnd();
        int code;
        {
            std::lock_guard lk(mu);
            // Only the session's user stops what they stored.
            const auto it = uploadedJobs.find(name);
            // A name no one stored is an unknown job, another user's is denied, and only 0 lets
            // the entry go.
            code = it == uploadedJobs.end()                         ? COMERR_UNKNOWN_JOB
                   : it->second.userId != c.userSession.userId ? COMERR_ACCESS_DENIED
                                                                   : 0;
            if (code == 0) uploadedJobs.erase(it);
        }
        record({.kind = SimRecord::Kind::StopJob, .user = c.user, .name = name, .code = code});
        w.i32(code);
    }

    bool handleProbe(Connection& c, const Frame& f, WireReader& r) {
        const int32_t retry = r.i32();
        r.expectEnd();
        record({.kind = SimRecord::Kind::Probe, .user = c.user, .id = retry});
        const ProbeMode mode = probeMode;
        // In silent mode the probe is recorded but not answered, and the connection stays open.
        if (mode == ProbeMode::Silent) return true;
        WireWriter w;
        w.i32(mode == ProbeMode::Answer ? 0 : COMERR_SERVER_UNAVAIL);
        w.bytes(serverName());
        return send(c, FrameKind::Reply, f.seq, Op::Probe, w.take());
    }

    std::string serverName() {
        std::lock_guard lk(mu);
        auto* t = ticket(DRAVIX_TT_SYSTEM, 0);
        // The ticket can be changed by clients, so the configured name steps in when the key is
        // missing or is not a text.
        const KeyValue kv = t ? readKey(t, "System/ServerName") : KeyValue::absent("");
        return kv.present && kv.elements[0].kind == TicketValue::Kind::String ? kv.elements[0].bytes : options.serverName;
    }

    LoginCheck checkUser(const std::string& name, const std::string& password, uint32_t guiType, bool checkKind) {
        std::lock_guard lk(mu);
        // Built from the tickets at each check, so a changed name, password or lock counts from
        // the next login on.
        std::vector<UserTicketLogin> users;
        forEachOfType(DRAVIX_TT_USER,
                      [&](int id, const STICKET_ACCESS* t) { users.push_back(UserTicketLogin::read(id, t)); });
        return logins.check(users, name, password, guiType, checkKind);
    }

    // A login or validation of the name from the source address, bounded (AccountLimit): a held
    // address is refused unchecked. An unknown name, a wrong password and a locked user get one
    // answer after one wait, so that no answer tells which names exist or which are locked.
    // wait: how long the answer waits.
    LoginCheck checkAccount(const std::string& name, const std::string& password, uint32_t guiType, bool checkKind,
                            const std::string& source, std::chrono::milliseconds& wait) {
        std::lock_guard lk(mu);  // the count and the check as one
        // A held address is turned away before the password is looked at, so even the right one
        // does not pass while the hold lasts.
        if (accounts.held(source)) {
            log("login or validation from " + source + " refused unchecked: too many failed ones");
            wait = accounts.heldDelay();
            return {COMERR_ACCESS_DENIED};
        }
        LoginCheck cred = checkUser(name, password, guiType, checkKind);
        if (cred.code == 0) {
            // Only the three codes named below count as failures and are delayed; a refusal for
            // another reason goes back at once and as it is.
            accounts.passed(name);
        } else if (cred.code == COMERR_WRONG_PASSWORD || cred.code == COMERR_UNKNOWN_USER ||
                   cred.code == COMERR_USER_IS_LOCKED) {
            log("login or validation of " + name + " refused (" + std::to_string(cred.code) + ")");
            wait = accounts.failed(name, source);
            cred = {COMERR_WRONG_PASSWORD};
        }
        return cred;
    }

    // The source address of a connection by its serial; empty when it is gone.
    std::string sourceOf(uint64_t serial) {
        std::lock_guard lk(connMu);
        for (const auto& c : connections)
            if (c->serial == serial) return c->source;
        return {};
    }

    // Each logged-in session has a connection ticket naming its user, while it lasts.
    void openSessionTicket(Connection& c, int userId) {
        c.sessionTicket =
            createTicket(kConnectionTicketType, {KeyValue::scalar("General/ID", TicketValue::number(userId))});
    }
    void closeSessionTicket(Connection& c) {
        // Both the logout and the end of serve come here; the -1 makes the second call do nothing.
        if (c.sessionTicket < 0) return;
        deleteTicket(kConnectionTicketType, c.sessionTicket);
        c.sessionTicket = -1;
    }

    bool handleLogin(Connection& c, const Frame& f, WireReader& r) {
        const std::string user = r.bytes();
        const std::string password = r.bytes();
        const int32_t guiType = r.i32();
        r.i32();  // version major, minor, patch: not checked
        r.i32();
        r.i32();
        r.i32();  // the client's local port
        r.expectEnd();
        std::chrono::milliseconds wait{0};
        // A second login on a logged-in connection is refused without a check, and it counts
        // neither for the address nor for the connection.
        const LoginCheck cred = c.loggedIn ? LoginCheck{COMERR_BAD_ARGUMENT}
                                           : checkAccount(user, password, static_cast<uint32_t>(guiType), true,
                                                          c.source, wait);
        const int code = cred.code;
        record({.kind = SimRecord::Kind::Login, .user = user, .name = kMasked, .code = code, .guiType = guiType});
        log("login of " + user + ": " + std::to_string(code));
        WireWriter w;
        w.i32(code);
        if (code != 0) {
            // With a limit of 3 the third refusal closes the connection; a limit of 0 turns this
            // off.
            const bool close =
                !c.loggedIn && options.connectionLoginFailures > 0 && ++c.refusedLogins >= options.connectionLoginFailures;
            if (close) {
                // Set before the reply is sent, which may wait: requests that arrive meanwhile are
                // dropped by handle.
                c.closing = true;
                log("connection " + std::to_string(c.serial) + " closes: too many refused logins");
            }
            return sendAfter(c, wait, f.seq, Op::Login, w.take(), close);
        }
        w.i32(cred.userId);
        w.i32(cred.accessLevel);
        w.u32(static_cast<uint32_t>(paths.macros().size()));
        for (const auto& [name, folder] : paths.macros()) {
            w.bytes(name);
            w.bytes(folder);
        }
        {
            // Snapshot and the switch to "logged in" under the ticket lock: no change falls between.
            std::lock_guard lk(mu);
            // Opened before the snapshot is sent and before loggedIn is set, so the client finds
            // its own session ticket in the snapshot and is not sent a push for it as well.
            openSessionTicket(c, cred.userId);
            const bool admin = isAdminSession({cred.ticketId, cred.userId});
            // The tickets go ahead of the reply in batches, so that the client reads one batch while
            // the next is written; the reply then carries none.
            for (auto it = snapshot.begin(); it != snapshot.end();) {
                WireWriter batch;
                batch.reserve(lastBatchBytes);
                // Room for the number of tickets, which is known only after the loop and patched
                // in then. 600 tickets go out as batches of 256, 256 and 88.
                batch.u32(0);
                uint32_t n = 0;
                for (; it != snapshot.end() && n < kSnapshotBatchTickets; ++it, ++n) {
                    batch.i32(it->key.first);
                    batch.i32(it->key.second);
                    // User tickets for others than administrators are written without the password
                    // each time, and the stored bytes are neither used nor made.
                    if (!admin && it->key.first == DRAVIX_TT_USER) {
                        dravix::putKeys(batch, withoutPassword(readAllKeys(it->ticket)));
                        continue;
                    }
                    // The first login that needs the ticket pays for writing its keys; later ones
                    // copy the bytes until changedTicket empties them.
                    if (it->keys.empty()) {
                        WireWriter keys;
                        dravix::putAllKeys(keys, it->ticket);
                        it->keys = keys.take();
                        it->holdsPassword = readKey(it->ticket, DRAVIX_PASSWORD_KEY).present;
                    }
                    // A digest is an administrator's to see, in a ticket of any type.
                    if (!admin && it->holdsPassword) {
                        dravix::putKeys(batch, withoutPassword(readAllKeys(it->ticket)));
                        continue;
                    }
                    batch.raw(it->keys.data(), it->keys.size());
                }
                // Remembered across logins, so that the next batch can reserve its memory in one
                // go.
                lastBatchBytes = std::max(lastBatchBytes, batch.data().size());
                batch.patchU32(0, n);
                // When the peer is gone, serve ends the connection and removes the session ticket
                // opened above.
                if (!send(c, FrameKind::Push, 0, Op::SnapshotBatch, batch.take())) return false;
            }
            w.u32(0);
            // Taken inside mu, in the order kept everywhere. Pushes also go out under mu, so the
            // reply sent below reaches the client ahead of the first of them.
            std::lock_guard lc(connMu);
            c.loggedIn = true;
            c.user = user;
            c.userSession = {cred.ticketId, cred.userId};
            return send(c, FrameKind::Reply, f.seq, Op::Login, w.take());
        }
    }

    static std::vector<uint8_t> maskedBlock(const std::string& name, std::vector<uint8_t> block) {
        // The password is in text1 of this one command. The field is cleared whole before the mask
        // goes in, so no rest of a longer password stays behind it; a block too short for a record
        // is left as it is.
        if (name == "remote.validate.user" && block.size() >= REMOTE_COMMAND_BLOCK_SIZE) {
            auto* rec = reinterpret_cast<RemoteCommandBlock*>(block.data());
            std::memset(rec->text1, 0, sizeof(rec->text1));
            setText(rec->text1, kMasked);
        }
        return block;
    }

    // A scripted delay or hold answers the command later from the timer thread, so neither the
    // connection nor the ticket lock waits for it.
    bool answerOrDefer(Connection& c, const std::string& name, std::function<bool(Connection&)> answer) {
        std::chrono::milliseconds delay{0};
        bool hold = false;
        {
            std::lock_guard lk(mu);
            if (const auto it = scripts.find(name); it != scripts.end()) {
                delay = it->second.delay;
                hold = it->second.hold;
            }
        }
        // Without a script the command is answered here and now, and the answer's result decides
        // whether the connection stays open.
        if (delay.count() <= 0 && !hold) return answer(c);
        // The answer holds the connection weakly: if the client has left by then, the command is
        // not run at all.
        auto later = [this, weak = sharedOf(c), answer = std::move(answer)] {
            if (auto conn = weak.lock()) answer(*conn);
        };
        if (!hold) {
            schedule(delay, std::move(later));
            // True keeps the connection reading, so a later command may be answered before this
            // one.
            return true;
        }
        {
            std::lock_guard lk(heldMu);
            // The delay is kept with the held answer and starts to count when release lets it go.
            held[name].push_back({delay, std::move(later)});
        }
        heldCv.notify_all();
        log("command " + name + " held");
        return true;
    }

    // Handlers get a plain reference; this finds the shared pointer behind it. The result is empty
    // once the connection has left the list.
    std::weak_ptr<Connection> sharedOf(const Connection& c) {
        std::lock_guard lk(connMu);
        for (const auto& conn : connections)
            if (conn.get() == &c) return conn;
        return {};
    }

    // The code a container operation was told to fail with; 0 when it was not.
    int containerFailure(const std::string& name) {
        std::lock_guard lk(mu);
        const auto fail = failures.find(name);
        return fail == failures.end() ? 0 : fail->second;
    }

    // The scripted failure or fixed answer of a command, when it has one.
    std::optional<int> scriptedCode(const std::string& name, std::vector<uint8_t>* block, std::vector<KeyValue>* out) {
        // A failure goes before a script, and a script's code before its fixed answer. No value
        // means that the real handler should run. Under mu.
        if (const auto fail = failures.find(name); fail != failures.end()) return fail->second;
        const auto it = scripts.find(name);
        if (it == scripts.end()) return std::nullopt;
        const SimScript& sc = it->second;
        if (sc.code != 0) return sc.code;
        if (!sc.fixed) return std::nullopt;
        if (out) *out = sc.answerKeys;
        if (block) {
            // A value that would reach past the record is skipped: in a block of 100 bytes an int
            // fits at offset 96 but not at 97.
            for (const auto& [offset, value] : sc.ints)
                if (offset >= 0 && size_t(offset) + 4 <= block->size()) std::memcpy(block->data() + offset, &value, 4);
            for (const auto& [offset, text] : sc.texts)
                if (offset >= 0 && size_t(offset) + DRAVIX_COMMAND_TEXT_LEN <= block->size()) {
                    char* field = reinterpret_cast<char*>(block->data() + offset);
                    // Cleared first, because setText leaves the bytes behind its terminating zero
                    // alone.
                    std::memset(field, 0, DRAVIX_COMMAND_TEXT_LEN);
                    setText(field, text);
                }
        }
        return 0;
    }

    // delay: how long the answer waits.
    int runCommand(const std::string& name, std::vector<uint8_t>& block, const Connection& c,
                   std::chrono::milliseconds& delay) {
        // Held while the handler runs, so a command sees and changes the tickets as one step.
        std::lock_guard lk(mu);
        int code = 0;
        std::vector<KeyValue> keys;
        const auto scripted = scriptedCode(name, &block, &keys);
        const auto handler = commands.find(name);
        // A record command answered with keys still has its effect, with the scripted values.
        const bool keyedEffect = scripted && *scripted == 0 && !keys.empty() && handler != commands.end();
        if (scripted && !keyedEffect) {
            code = *scripted;
        } else if (handler == commands.end()) {
            code = COMERR_UNKNOWN_COMMAND;
        } else {
            SimCommand cmd{name,       block, c.user, keyedEffect ? &keys : nullptr, c.userSession.ticketId, c.serial,
                           c.userSession.userId};
            code = handler->second(cmd);
            // A handler does not sleep for its delay; it hands it back, and the reply is sent
            // later without mu.
            delay = cmd.answerDelay;
        }
        // Applied last, so an override wins over the handler and over the script.
        const auto ov = overrides.find(name);
        if (ov != overrides.end())
            for (const auto& [offset, value] : ov->second)
                if (offset >= 0 && size_t(offset) + 4 <= block.size()) std::memcpy(block.data() + offset, &value, 4);
        return code;
    }

    bool answerCommand(Connection& c, uint32_t seq, const std::string& name, std::vector<uint8_t> block) {
        // The handler writes its answer into the same block, so the request is copied first to be
        // recorded beside the reply.
        const std::vector<uint8_t> request = block;
        std::chrono::milliseconds delay{0};
        const int code = runCommand(name, block, c, delay);
        record({.kind = SimRecord::Kind::Command, .user = c.user, .name = name,
                .request = maskedBlock(name, request), .reply = maskedBlock(name, block), .code = code});
        log("command " + name + ": " + std::to_string(code));
        WireWriter w;
        w.i32(code);
        w.bytes(std::string(block.begin(), block.end()));
        return sendAfter(c, delay, seq, Op::Command, w.take());
    }

    // A reply that waits is sent from the timer thread: neither this connection's thread nor
    // any other waits for it.
    bool sendAfter(Connection& c, std::chrono::milliseconds delay, uint32_t seq, Op op, std::vector<uint8_t> payload,
                   bool thenClose = false) {
        // Without a delay the reply is sent on the calling thread, and with thenClose the false
        // result makes serve end the connection.
        if (delay.count() <= 0) return send(c, FrameKind::Reply, seq, op, std::move(payload)) && !thenClose;
        schedule(delay, [this, weak = sharedOf(c), seq, op, payload = std::move(payload), thenClose]() mutable {
            const auto conn = weak.lock();
            if (!conn) return;
            send(*conn, FrameKind::Reply, seq, op, std::move(payload));
            // The connection's thread is waiting in a read by now; the shutdown ends that read,
            // and serve cleans up.
            if (thenClose) conn->sock.shutdown();
        });
        return true;
    }

    bool handleCommand(Connection& c, const Frame& f, WireReader& r) {
        const std::string name = r.bytes();
        const std::string bytes = r.bytes();
        r.expectEnd();
        std::vector<uint8_t> block(bytes.begin(), bytes.end());
        // In silent mode the command is recorded but gets no answer, as the probe does.
        if (name == "remote.system.isalive" && probeMode == ProbeMode::Silent) {
            record({.kind = SimRecord::Kind::Command, .user = c.user, .name = name, .request = block});
            return true;
        }
        // Everything the answer needs is copied into it, because the frame's buffer is reused for
        // the next request while this one may still wait.
        return answerOrDefer(c, name, [this, seq = f.seq, name, block](Connection& to) {
            return answerCommand(to, seq, name, block);
        });
    }

    int runTicketCommand(const std::string& name, const UserSession& session, const std::vector<KeyValue>& in,
                         std::vector<KeyValue>& out) {
        std::lock_guard lk(mu);
        // A scripted answer is returned as it was written, without a handler and without the
        // password filter below.
        if (const auto scripted = scriptedCode(name, nullptr, &out)) return *scripted;
        const auto handler = ticketCommands.find(name);
        if (handler == ticketCommands.end()) return COMERR_UNKNOWN_COMMAND;
        const int code = handler->second({session.ticketId, session.userId}, in, out);
        // The handler works with the full keys; what the session may not see is taken out here,
        // before the reply and the record.
        out = shownTo(session, std::move(out));
        return code;
    }

    bool answerTicketCommand(Connection& c, uint32_t seq, const std::string& name, const std::vector<KeyValue>& in) {
        std::vector<KeyValue> out;
        const int code = runTicketCommand(name, c.userSession, in, out);
        record({.kind = SimRecord::Kind::TicketCommand, .user = c.user, .name = name, .keys = in, .answer = out, .code = code});
        log("ticket command " + name + ": " + std::to_string(code));
        WireWriter w;
        w.i32(code);
        dravix::putKeys(w, out);
        return send(c, FrameKind::Reply, seq, Op::TicketCommand, w.take());
    }

    bool handleTicketCommand(Connection& c, const Frame& f, WireReader& r) {
        const std::string name = r.bytes();
        auto in = getKeys(r);
        r.expectEnd();
        return answerOrDefer(c, name, [this, seq = f.seq, name, in](Connection& to) {
            return answerTicketCommand(to, seq, name, in);
        });
    }

    // Opens an upload; its bytes follow as JobData, the job is taken at JobEnd.
    bool handleSendJob(Connection& c, const Frame& f, WireReader& r) {
        SimRecord rec{.kind = SimRecord::Kind::SendJob, .user = c.user};
        rec.handle = r.i32();
        rec.id = r.i32();
        rec.type = DRAVIX_TT_JOB;
        rec.valueA = r.i32();
        rec.valueB = r.i32();
        rec.uploadFolder = r.bytes();
        rec.name = r.bytes();
        r.expectEnd();
        // The number is used up even when the upload is refused, so a later one cannot be mistaken
        // for it.
        const uint32_t id = c.nextUpload++;
        std::unique_ptr<JobUpload> file;
        int code = 0;
        {
            std::lock_guard lk(mu);
            const auto local = paths.resolve(rec.uploadFolder + "/" + rec.name);
            // The checks run from cheap to costly and the first that fails gives the code; the
            // file is opened only when all have passed. A slash in the name is refused, so a job
            // lands directly in the folder named.
            if (!sendJobHandles.count(rec.handle)) code = COMERR_UNKNOWN_JOB;
            else if (!local || rec.name.find('/') != std::string::npos) code = COMERR_REMOTE_FILE;
            // The job and the file it goes into must be the session's.
            else if (const int refused = sendRefusal(c.userSession, rec.id, *local)) code = refused;
            else file = std::make_unique<JobUpload>(*local, std::to_string(c.serial) + "-" + std::to_string(id));
            if (file && !file->valid()) code = COMERR_REMOTE_FILE;
        }
        WireWriter w;
        w.i32(code);
        if (code == 0) {
            w.u32(id);
            // The record waits with the upload and is completed at JobEnd; a refused upload is
            // recorded at once instead.
            c.uploads[id] = {std::move(rec), std::move(file)};
        } else {
            finishUpload(rec, code, c.userSession.userId);
        }
        return send(c, FrameKind::Reply, f.seq, Op::SendJob, w.take());
    }

    // Whether the session may send into the job (it is theirs) and the local file. Under mu.
    int sendRefusal(const UserSession& session, int jobId, const std::string& local) {
        if (const int refused = jobRefusalOf(session, jobId)) return refused;
        return fileAccessRefusal(session, local, true);
    }

    // Whether the job is the session's to change, as it stands. Under mu.
    int jobRefusalOf(const UserSession& session, int jobId) {
        const STICKET_ACCESS* job = ticket(DRAVIX_TT_JOB, jobId);
        // Passed as the keys before and after alike, so the question is whose the job is and not
        // what changes. A missing job gives no keys.
        const UserTicketKeys keys = job ? UserTicketKeys(readAllKeys(job)) : std::nullopt;
        return rightsRefusal(session, DRAVIX_TT_JOB, jobId, [&] { return keys; });
    }

    // A chunk goes from the socket straight into its upload's file; false closes the connection.
    bool receiveJobData(Connection& c, size_t payloadSize) {
        const std::string tag = "connection " + std::to_string(c.serial);
        uint32_t id = 0;
        if (payloadSize < sizeof(id)) {
            log(tag + ": bad payload (job data without its upload), closing");
            return false;
        }
        if (!c.sock.recvAll(&id, sizeof(id))) return false;
        const auto it = c.uploads.find(id);
        if (it == c.uploads.end()) {
            log(tag + ": data for no open upload, closing");
            return false;
        }
        JobUpload& file = *it->second.file;
        if (!file.receive(c.sock, payloadSize - sizeof(id))) return false;
        // Checked after the chunk is stored, so the cut comes with the first chunk that goes over
        // the limit.
        if (file.bytes() > dropUploadAfter) {
            log(tag + ": dropped during an upload, as told");
            return false;
        }
        return true;
    }

    bool handleJobEnd(Connection& c, const Frame& f, WireReader& r) {
        const uint32_t id = r.u32();
        const uint64_t total = r.u64();
        const bool complete = r.boolean();
        r.expectEnd();
        // The entry leaves the map whatever the outcome, so a second end for the same number
        // closes the connection.
        auto node = c.uploads.extract(id);
        if (node.empty()) {
            log("connection " + std::to_string(c.serial) + ": end of no open upload, closing");
            return false;
        }
        Connection::Upload& upload = node.mapped();
        // Read now, because the upload object is gone before the record is written.
        upload.rec.bytes = upload.file->bytes();
        int code = 0;
        if (!complete) code = COMERR_LOCAL_FILE;  // the client could not read its file: nothing is kept
        else if (!upload.file->commit(total)) code = COMERR_REMOTE_FILE;
        // Let go before the client hears the result, so that nothing of the upload is still open
        // by then.
        upload.file.reset();
        if (complete) finishUpload(upload.rec, code, c.userSession.userId);
        else log("job upload " + upload.rec.name + " given up by the client");
        // The job is stored before the client hears so: the step "job.end" scripts the answer.
        return answerOrDefer(c, "job.end", [this, seq = f.seq, code](Connection& to) {
            WireWriter w;
            w.i32(code);
            return send(to, FrameKind::Reply, seq, Op::JobEnd, w.take());
        });
    }

    // A job stored in full counts as taken: its status follows after the status delay.
    void finishUpload(SimRecord& rec, int code, int userId) {
        if (code == 0) {
            std::lock_guard lk(mu);
            // A job sent under a name already stored takes that entry over, together with its
            // user.
            uploadedJobs[rec.name] = {rec.id, userId};
            const int jobId = rec.id;
            schedule(options.statusDelay, [this, jobId] {
                std::lock_guard lk2(mu);
                // The job may have been deleted during the delay, and applyWrites would create its
                // ticket again.
                if (!ticket(DRAVIX_TT_JOB, jobId)) return;
                ValueWrite w = captureWrite(kStatusKey, STICKET_TYPE_INT, &options.uploadedStatus, -1);
                std::vector<KeyValue> changed;
                applyWrites(DRAVIX_TT_JOB, jobId, {w}, changed);
                log("job " + std::to_string(jobId) + " status set");
            });
        }
        rec.code = code;
        log("job upload " + rec.name + " for job " + std::to_string(rec.id) + ": " + std::to_string(code));
        record(rec);
    }

    void filePut(const std::string& remote) {
        std::vector<FileHandler> handlers;
        {
            std::lock_guard lk(mu);
            // Copied under the lock and called without it, in the order they were added, so a
            // handler may take its time or add another.
            handlers = fileHandlers;
        }
        for (const auto& handler : handlers) handler(remote);
    }

    // --- built-in commands --------------------------------------------------------------------

    // The commands that need the sessions, logins or job handles of the server itself; every
    // other command is a row of the model's command table (CommandTable.h).
    void installBuiltins() {
        using Builtin = int (Impl::*)(SimCommand&);
        static const std::pair<const char*, Builtin> builtins[] = {
            {"remote.system.isalive", &Impl::isAlive},
            {"remote.validate.user", &Impl::validateUser},
            {"remote.system.createticket", &Impl::createTicketCommand},
            {"remote.get.sendjob.handle", &Impl::sendJobHandle},
            {"remote.job.findbyname", &Impl::findJobByName},
            {"remote.job.prepare", &Impl::prepareJob},
        };
        // Handlers are called from runCommand under mu, which is why the functions below use the
        // maps without locking.
        for (const auto& [name, fn] : builtins)
            commands[name] = [this, fn](SimCommand& cmd) { return (this->*fn)(cmd); };
    }

    int isAlive(SimCommand& cmd) {
        auto* b = cmd.record();
        if (!b) return int(COMERR_BAD_ARGUMENT);
        // In the other modes the result stays as the client sent it, while the command itself
        // still succeeds.
        if (probeMode == ProbeMode::Answer) b->result = 0;
        return 0;
    }

    int validateUser(SimCommand& cmd) {
        auto* b = cmd.record();
        if (!b) return int(COMERR_BAD_ARGUMENT);
        // From here on refusals are put into the record's result, while the command returns 0.
        if (b->objectType != DRAVIX_VALIDATE_USER_CODE) {
            b->result = COMERR_BAD_ARGUMENT;
            return 0;
        }
        // This count belongs to the connection; checkAccount keeps another by name and address.
        if (!validations.allows(cmd.session)) {
            log("validation refused to connection " + std::to_string(cmd.session) + ": too many failed ones");
            b->result = COMERR_ACCESS_DENIED;
            return 0;
        }
        // text2 is the name and text1 the password. The kind of client is not checked here, and
        // the wait goes into answerDelay, so the reply is held back without holding up a thread.
        b->result = checkAccount(fieldText(b->text2), fieldText(b->text1), 0, false, sourceOf(cmd.session),
                                 cmd.answerDelay)
                        .code;
        // A held address was not checked.
        if (b->result != 0 && b->result != COMERR_ACCESS_DENIED) validations.failed(cmd.session);
        return 0;
    }

    int createTicketCommand(SimCommand& cmd) {
        auto* b = cmd.record();
        if (!b) return int(COMERR_BAD_ARGUMENT);
        // Creating is an administrator's, whoever the session's user is otherwise.
        if (const int refused = rightsRefusal({cmd.userTicket, cmd.userId}, b->objectType, -1, noKeys))
            return refused;
        // The new id goes into the record, and a result of 1 marks success, where other commands
        // use 0.
        b->objectId = createTicket(b->objectType);
        madeBySession(b->objectType, b->objectId, {cmd.userTicket, cmd.userId});
        b->result = 1;
        return 0;
    }

    int sendJobHandle(SimCommand& cmd) {
        auto* b = cmd.record();
        if (!b) return int(COMERR_BAD_ARGUMENT);
        // Handles count up from 1 and are not used twice.
        const int handle = nextHandle++;
        sendJobHandles[handle] = fieldText(b->text2);
        b->result = handle;
        return 0;
    }

    // Whether the session's user stored a job under that name (text2): its id in objectId.
    int findJobByName(SimCommand& cmd) {
        auto* b = cmd.record();
        if (!b) return int(COMERR_BAD_ARGUMENT);
        const auto it = uploadedJobs.find(fieldText(b->text2));
        // A job of another user, or one whose ticket is gone, is answered just like an unknown
        // name: -1 and 0.
        const bool found =
            it != uploadedJobs.end() && it->second.userId == cmd.userId && ticket(DRAVIX_TT_JOB, it->second.jobId);
        b->objectId = found ? it->second.jobId : -1;
        b->result = found ? 1 : 0;
        return 0;
    }

    int prepareJob(SimCommand& cmd) {
        auto* b = cmd.record();
        if (!b) return int(COMERR_BAD_ARGUMENT);
        // Both the handle and the job must be known before the path and the rights are looked at;
        // the job is added only after all checks have passed.
        if (!sendJobHandles.count(b->parameter) || !ticket(DRAVIX_TT_JOB, b->objectId)) return int(COMERR_UNKNOWN_JOB);
        SimPreparedJob job{b->objectId, b->objectType, b->parameter, b->result, fieldText(b->text1), fieldText(b->text2)};
        const auto local = paths.resolve(job.remoteName);
        if (!local) return int(COMERR_REMOTE_FILE);
        // A job is made only of the session's own job and a file it may read.
        const UserSession session{cmd.userTicket, cmd.userId};
        if (const int refused = jobRefusalOf(session, job.jobId)) return refused;
        if (const int refused = fileAccessRefusal(session, *local, false)) return refused;
        prepared.push_back(job);
        return 0;
    }

    // --- timers -------------------------------------------------------------------------------

    void schedule(std::chrono::milliseconds delay, std::function<void()> fn) {
        {
            std::lock_guard lk(timerMu);
            timers.push({std::chrono::steady_clock::now() + delay, std::move(fn)});
        }
        // The timer thread may be sleeping until a later task; waking it makes it look at the
        // earliest one again.
        timerCv.notify_all();
    }

    // Runs the tasks one at a time, so a slow one holds up those behind it. After each wait the
    // loop starts over, since an earlier task may have come in or the server may be stopping.
    void runTimers() {
        std::unique_lock lk(timerMu);
        while (!timerStop) {
            if (timers.empty()) {
                timerCv.wait(lk);
                continue;
            }
            const auto at = timers.top().at;
            if (std::chrono::steady_clock::now() < at) {
                timerCv.wait_until(lk, at);
                continue;
            }
            // Copied because top() gives only const access; it must be taken before pop.
            auto fn = timers.top().fn;
            timers.pop();
            // The task runs without the lock, because it may call schedule, which takes it.
            lk.unlock();
            try {
                fn();
            } catch (const std::exception& e) {
                log(std::string("timer task failed: ") + e.what());
            }
            lk.lock();
        }
    }
};

// The installers use the server's public methods, so they run after impl_ is built. They come
// after the built-ins, and a handler added later under the same name replaces the earlier one.
SimServer::SimServer(Options options) : impl_(std::make_unique<Impl>(std::move(options))) {
    impl_->installBuiltins();
    installModelCommands(*this);
    installLogoProcessing(*this);
    installResourceListing(*this);
}
// Defined here, where Impl is complete, as the unique_ptr needs for deleting it.
SimServer::~SimServer() = default;

bool SimServer::start() { return impl_->start(); }
void SimServer::stop() { impl_->stopAll(); }
void SimServer::stopListening() { impl_->stopListening(); }
void SimServer::dropConnections() { impl_->dropConnections(); }
int SimServer::port() const { return impl_->options.port; }
const std::string& SimServer::root() const { return impl_->paths.root(); }

// Counts logged-in sessions only, not connections that are still before their login.
size_t SimServer::sessionCount() const {
    std::lock_guard lk(impl_->connMu);
    size_t n = 0;
    for (const auto& c : impl_->connections)
        if (c->loggedIn && !c->finished) ++n;
    return n;
}

SimServer::GuessTables SimServer::guessTables() const {
    const auto sizes = impl_->accounts.sizes();
    return {sizes.names, sizes.sources};
}

bool SimServer::loadSeed(const std::string& folder, std::string* error) {
    SeedData seed;
    std::string why;
    if (!loadSeedFolder(folder, seed, why)) {
        impl_->log("seed " + folder + ": " + why);
        if (error) *error = why;
        return false;
    }
    // Clients are given the macro folders at login and paths is read without mu, so the folders
    // must not change once connections can exist.
    if (!seed.macros.empty() && impl_->listening) why = "macro folders must be seeded before the server listens";
    for (const auto& [name, sub] : seed.macros)
        if (why.empty() && !impl_->paths.addMacro(name, sub)) why = "bad macro " + name + " " + sub;
    if (!why.empty()) {
        impl_->log("seed " + folder + ": " + why);
        if (error) *error = why;
        return false;
    }
    std::error_code ec;
    for (const auto& [name, local] : impl_->paths.macros()) fs::create_directories(local, ec);
    // Accounts come before tickets, so a ticket file for the same user is stored over the keys
    // made here.
    for (const auto& u : seed.users) addUser(u);
    std::lock_guard lk(impl_->mu);
    for (const auto& t : seed.tickets) impl_->storeKeys(t.type, t.id, t.keys);
    impl_->log("seeded " + std::to_string(seed.tickets.size()) + " ticket(s) and " + std::to_string(seed.users.size()) +
               " user(s) from " + folder);
    return true;
}

// The account goes to logins and the rest into a user ticket with the account's id. The ticket is
// written without a password key.
void SimServer::addUser(const SimUser& user) {
    std::lock_guard lk(impl_->mu);
    impl_->logins.addAccount(user);
    impl_->storeKeys(DRAVIX_TT_USER, user.id,
                   {KeyValue::scalar("User/Name", TicketValue::text(user.name)),
                    KeyValue::scalar("User/ID", TicketValue::number(user.id)),
                    KeyValue::scalar("User/AccessLevel", TicketValue::number(user.accessLevel)),
                    KeyValue::scalar("User/Locked", TicketValue::number(user.locked ? 1 : 0)),
                    KeyValue::scalar("User/ClientKinds", TicketValue::number(user.clientKinds))});
}

int SimServer::createTicket(int type) { return impl_->createTicket(type); }
bool SimServer::deleteTicket(int type, int id) { return impl_->deleteTicket(type, id); }

// Creates the ticket when it does not exist, and tells the sessions of the new value.
bool SimServer::setKey(int type, int id, const KeyValue& value) {
    std::lock_guard lk(impl_->mu);
    return impl_->storeKeys(type, id, {value});
}

bool SimServer::write(int type, int id, const ValueWrite& w) {
    std::lock_guard lk(impl_->mu);
    std::vector<KeyValue> changed;
    // One write gives exactly one result byte, so at(0) is always there.
    return impl_->applyWrites(type, id, {w}, changed).at(0) != 0;
}

// No value stands both for a missing ticket and for a missing key; hasTicket tells them apart.
std::optional<KeyValue> SimServer::key(int type, int id, const std::string& key) const {
    std::lock_guard lk(impl_->mu);
    auto* t = impl_->ticket(type, id);
    if (!t) return std::nullopt;
    KeyValue kv = readKey(t, key);
    if (!kv.present) return std::nullopt;
    return kv;
}

bool SimServer::hasTicket(int type, int id) const {
    std::lock_guard lk(impl_->mu);
    return impl_->ticket(type, id) != nullptr;
}

std::vector<int> SimServer::ticketIds(int type) const {
    std::lock_guard lk(impl_->mu);
    std::vector<int> ids;
    impl_->forEachOfType(type, [&](int id, const STICKET_ACCESS*) { ids.push_back(id); });
    return ids;
}

std::vector<KeyValue> SimServer::keys(int type, int id) const {
    std::lock_guard lk(impl_->mu);
    auto* t = impl_->ticket(type, id);
    // A missing ticket gives an empty list, the same as one without keys.
    return t ? readAllKeys(t) : std::vector<KeyValue>{};
}

void SimServer::removeUploads(int jobId) { impl_->removeUploads(jobId); }

void SimServer::onCommand(const std::string& name, CommandHandler handler) {
    std::lock_guard lk(impl_->mu);
    // A second handler under the same name replaces the first, unlike file handlers, which add up.
    impl_->commands[name] = std::move(handler);
}

void SimServer::onFilePut(FileHandler handler) {
    std::lock_guard lk(impl_->mu);
    impl_->fileHandlers.push_back(std::move(handler));
}

// Gives a server's own step the same scripting as a command's answer: it can be held, or its delay
// changed.
void SimServer::runStep(const std::string& name, std::chrono::milliseconds delay, std::function<void()> fn) {
    bool hold = false;
    {
        std::lock_guard lk(impl_->mu);
        if (const auto it = impl_->scripts.find(name); it != impl_->scripts.end()) {
            // A script without a delay of its own keeps the caller's: with 200 ms given and 0
            // scripted, the step runs after 200 ms.
            if (it->second.delay.count() > 0) delay = it->second.delay;
            hold = it->second.hold;
        }
    }
    if (!hold) {
        impl_->schedule(delay, std::move(fn));
        return;
    }
    {
        std::lock_guard lk(impl_->heldMu);
        impl_->held[name].push_back({delay, std::move(fn)});
    }
    impl_->heldCv.notify_all();
    impl_->log("step " + name + " held");
}

void SimServer::onTicketCommand(const std::string& name, TicketCommandHandler handler) {
    // Wraps a handler that does not ask who calls, so that one map serves both forms.
    onTicketCommand(name, [handler = std::move(handler)](const SimCaller&, const std::vector<KeyValue>& in,
                                                         std::vector<KeyValue>& out) { return handler(in, out); });
}

void SimServer::onTicketCommand(const std::string& name, CallerTicketCommandHandler handler) {
    std::lock_guard lk(impl_->mu);
    impl_->ticketCommands[name] = std::move(handler);
}

int SimServer::changeRefusal(const SimCaller& caller, int type, int id,
                             const std::optional<std::vector<KeyValue>>& after) {
    std::lock_guard lk(impl_->mu);
    // after is passed as a function to fit rightsRefusal; here it only hands back the keys already
    // made.
    return impl_->rightsRefusal({caller.userTicket, caller.userId}, type, id, [&] { return after; });
}

int SimServer::jobRefusal(const SimCaller& caller, int jobId) {
    std::lock_guard lk(impl_->mu);
    return impl_->jobRefusalOf({caller.userTicket, caller.userId}, jobId);
}

bool SimServer::isAdministrator(const SimCaller& caller) const {
    std::lock_guard lk(impl_->mu);
    return impl_->isAdminSession({caller.userTicket, caller.userId});
}

void SimServer::madeBy(const SimCaller& caller, int type, int id) {
    std::lock_guard lk(impl_->mu);
    impl_->madeBySession(type, id, {caller.userTicket, caller.userId});
}

std::vector<SimCommandName> SimServer::commandNames() const {
    std::lock_guard lk(impl_->mu);
    std::vector<SimCommandName> names;
    // The flag tells the two forms apart, false for record commands and true for ticket commands;
    // a name in both maps is listed twice.
    for (const auto& [name, h] : impl_->commands) names.push_back({false, name});
    for (const auto& [name, h] : impl_->ticketCommands) names.push_back({true, name});
    return names;
}

void SimServer::scriptCommand(const std::string& name, SimScript script) {
    std::lock_guard lk(impl_->mu);
    impl_->scripts[name] = std::move(script);
}

void SimServer::clearScript(const std::string& name) {
    std::lock_guard lk(impl_->mu);
    impl_->scripts.erase(name);
}

size_t SimServer::waitHeld(const std::string& name, size_t count, std::chrono::milliseconds timeout) {
    std::unique_lock lk(impl_->heldMu);
    // The wait gives up heldMu, so commands can be held meanwhile. After a timeout the number held
    // so far is returned, which may be less than count.
    impl_->heldCv.wait_for(lk, timeout, [&] { return impl_->held[name].size() >= count; });
    return impl_->held[name].size();
}

// Lets the longest-held answer go and returns false when none is held. It runs on the timer thread
// after its own delay, counted from now, and is scheduled only after heldMu is released.
bool SimServer::release(const std::string& name) {
    Impl::Held h;
    {
        std::lock_guard lk(impl_->heldMu);
        auto& queue = impl_->held[name];
        if (queue.empty()) return false;
        h = std::move(queue.front());
        queue.pop_front();
    }
    impl_->schedule(h.delay, std::move(h.answer));
    return true;
}

void SimServer::failCommand(const std::string& name, int code) {
    std::lock_guard lk(impl_->mu);
    // Code 0 removes the failure, so the command reaches its script or handler again.
    if (code == 0) impl_->failures.erase(name);
    else impl_->failures[name] = code;
}

void SimServer::overrideReply(const std::string& name, int offset, int32_t value) {
    std::lock_guard lk(impl_->mu);
    // Overrides add up until clearFaults; of two for the same offset the later one wins, since
    // they are applied in order.
    impl_->overrides[name].emplace_back(offset, value);
}

// Sets back what was scripted. Answers already held stay held until they are released, and the
// records are kept.
void SimServer::clearFaults() {
    std::lock_guard lk(impl_->mu);
    impl_->failures.clear();
    impl_->overrides.clear();
    impl_->scripts.clear();
    impl_->probeMode = ProbeMode::Answer;
    impl_->dropUploadAfter = UINT64_MAX;
}

void SimServer::setProbeMode(ProbeMode mode) { impl_->probeMode = mode; }

// Passing no value turns the limit off again.
void SimServer::dropUploadsAfter(std::optional<uint64_t> bytes) { impl_->dropUploadAfter = bytes.value_or(UINT64_MAX); }

// The id goes before the type here, the other way round from the ticket pushes, and the reader has
// to follow that order.
void SimServer::emit(int kind, int ticketType, int ticketId, const std::string& key, const TicketValue& value,
                     std::optional<int32_t> intValue) {
    WireWriter w;
    w.i32(kind);
    w.i32(-1);
    w.i32(ticketId);
    w.i32(ticketType);
    w.bytes(key);
    putValue(w, value);
    // The flag tells a real 0 from no int at all, since the number behind it is sent in both
    // cases.
    w.u8(intValue ? 1 : 0);
    w.i32(intValue.value_or(0));
    // Sent under mu like the ticket pushes, so the sessions get the event in order with the
    // changes around it.
    std::lock_guard lk(impl_->mu);
    impl_->broadcast(Op::Emit, w.take());
}

std::chrono::milliseconds SimServer::statusDelay() const { return impl_->options.statusDelay; }

std::optional<std::string> SimServer::localPath(const std::string& remote) const { return impl_->paths.resolve(remote); }

std::vector<SimRecord> SimServer::records() const {
    std::lock_guard lk(impl_->recordsMu);
    return impl_->recordList;
}

void SimServer::clearRecords() {
    std::lock_guard lk(impl_->recordsMu);
    impl_->recordList.clear();
}

std::vector<SimPreparedJob> SimServer::preparedJobs() const {
    std::lock_guard lk(impl_->mu);
    return impl_->prepared;
}

}  // namespace dravix
