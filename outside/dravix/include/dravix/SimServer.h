// The simulated RIP server: holds tickets, users, files and jobs under one root folder, speaks
// the protocol of libDravix.so on a TCP port (loopback by default), pushes every ticket change
// to the connected sessions and records every request it receives for tests to inspect.
#pragma once

#include <dravix/DravixInterface.h>
#include <dravix/TicketValues.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace dravix {

struct SimUser {
    std::string name;
    std::string password;  // kept only as a salted hash
    int id = 0;
    int accessLevel = 0;
    bool locked = false;
    uint32_t clientKinds = DRAVIX_CLIENT_KIND_ALL;
};

// One request as the server received it. Passwords are masked ("********").
struct SimRecord {
    enum class Kind { Probe, Login, Logout, Command, TicketCommand, Write, PutKeys, Clear, Create, Delete,
                      Fetch, TicketIds, PutFile, GetFile, SendJob, StopJob };
    Kind kind = Kind::Probe;
    std::string user;       // the session's user (the login's user name for Login)
    std::string name;       // command name, remote path, job name
    std::vector<uint8_t> request;  // command block as received
    std::vector<uint8_t> reply;    // command block as answered
    std::vector<KeyValue> keys;    // ticket command request, put keys
    std::vector<KeyValue> answer;  // ticket command answer
    std::vector<ValueWrite> writes;
    int type = -1;
    int id = -1;
    int code = 0;
    int32_t guiType = 0;  // Login
    // SendJob
    int32_t handle = -1;
    int32_t valueA = 0;
    int32_t valueB = 0;
    std::string uploadFolder;
    uint64_t bytes = 0;
};

// Who sends a request: the user ticket its session logged in with and the user id the login gave;
// -1 for neither (a request of no session).
struct SimCaller {
    int userTicket = -1;
    int userId = -1;
};

struct SimPreparedJob {
    int jobId = -1;
    int deviceId = -1;
    int handle = -1;
    int workflowId = -1;
    std::string media;
    std::string remoteName;
};

// A command as a handler sees it. `block` holds exactly the bytes the client sent and is sent
// back as it stands when the handler returns.
struct SimCommand {
    const std::string& name;
    std::vector<uint8_t>& block;
    const std::string& user;
    // The keys a script answers with ("answer <name> key:K=V"), for a record command whose
    // effect takes its values from them; null without such a script.
    const std::vector<KeyValue>* answerKeys = nullptr;
    // The user ticket the session logged in with; -1 without one.
    int userTicket = -1;
    // The session's connection, for what the server counts per session.
    uint64_t session = 0;
    // The user id the session's login gave; -1 without one.
    int userId = -1;
    // The answer waits this long; the connection goes on meanwhile.
    std::chrono::milliseconds answerDelay{0};
    SimCaller caller() const { return {userTicket, userId}; }
    // The fixed 540-byte record, or null when the block is shorter.
    RemoteCommandBlock* record() const {
        return block.size() >= REMOTE_COMMAND_BLOCK_SIZE ? reinterpret_cast<RemoteCommandBlock*>(block.data())
                                                         : nullptr;
    }
};

// A scripted answer of one command, in place of its own effect or around it.
struct SimScript {
    int code = 0;                // non-zero: the command fails with this code and has no effect
    bool fixed = false;          // answer with the values below instead of the command's effect
    std::vector<std::pair<int, int32_t>> ints;       // record offset (8, 12, 20 ...) -> value
    std::vector<std::pair<int, std::string>> texts;  // record offset (24, 282) -> text
    std::vector<KeyValue> answerKeys;                // ticket commands
    std::chrono::milliseconds delay{0};  // answered this much later
    bool hold = false;                   // answered once a test releases it
};

// One entry of the server's command tables.
struct SimCommandName {
    bool ticket = false;  // a ticket-in/ticket-out command
    std::string name;
};

class SimServer {
public:
    struct Options {
        std::string root;                      // required: files, uploads and macro folders live here
        std::string bindAddress = "127.0.0.1";
        int port = 0;                          // 0: a free port, kept for restarts
        std::string serverName = "Tarvo-Server.Simulated";
        std::chrono::milliseconds statusDelay{200};  // upload -> "Job/Identification/Status"
        int uploadedStatus = 1;
        // "remote.validate.user" answers a session at most this many failed validations within
        // the period; beyond them it refuses every validation unchecked.
        int validationFailures = 3;
        std::chrono::milliseconds validationPeriod{std::chrono::minutes(1)};
        // Refused logins and validations, from any session or connection. Each one of a name
        // (an unknown one too) waits longer than the name's last (`failureDelay`, doubled each
        // time up to `failureDelayMax`); a name is never held. `accountFailures` of them from
        // one source address within `accountPeriod` hold that address for `accountHold`, every
        // login and validation from it then refused unchecked (0: none is held). The server
        // remembers at most `guessTableSize` names and as many addresses.
        int accountFailures = 5;
        std::chrono::milliseconds accountPeriod{std::chrono::minutes(5)};
        std::chrono::milliseconds accountHold{std::chrono::minutes(5)};
        std::chrono::milliseconds failureDelay{125};
        std::chrono::milliseconds failureDelayMax{2000};
        size_t guessTableSize = 4096;
        // A connection is closed once this many of its logins were refused.
        int connectionLoginFailures = 5;
        std::function<void(const std::string&)> log;  // one line per call, no "\n"
    };
    enum class ProbeMode { Answer, Negative, Silent };

    // Returns the command's code (0 = done); it may change the block.
    using CommandHandler = std::function<int(SimCommand&)>;
    using TicketCommandHandler = std::function<int(const std::vector<KeyValue>& in, std::vector<KeyValue>& out)>;
    // A ticket command that asks who sends it.
    using CallerTicketCommandHandler =
        std::function<int(const SimCaller& caller, const std::vector<KeyValue>& in, std::vector<KeyValue>& out)>;

    explicit SimServer(Options options);
    ~SimServer();
    SimServer(const SimServer&) = delete;
    SimServer& operator=(const SimServer&) = delete;

    bool start();
    // Stops listening and closes every connection; tickets, users and files stay.
    void stop();
    void stopListening();
    void dropConnections();
    int port() const;
    const std::string& root() const;
    std::chrono::milliseconds statusDelay() const;
    size_t sessionCount() const;
    // How many account names and source addresses the bound on guesses remembers now.
    struct GuessTables {
        size_t names = 0;
        size_t sources = 0;
    };
    GuessTables guessTables() const;

    // Ticket XML files named <type>_<id>.xml plus an optional users.txt and macros.txt (see
    // SeedLoader). Macro folders can only be added while the server is not listening.
    bool loadSeed(const std::string& folder, std::string* error = nullptr);
    void addUser(const SimUser& user);

    // Ticket access for tests and the control channel; every change is pushed to the sessions.
    int createTicket(int type);
    bool deleteTicket(int type, int id);  // a job's ticket takes the files uploaded for it along
    bool setKey(int type, int id, const KeyValue& value);  // creates the ticket when missing
    bool write(int type, int id, const ValueWrite& write);
    std::optional<KeyValue> key(int type, int id, const std::string& key) const;
    bool hasTicket(int type, int id) const;
    std::vector<int> ticketIds(int type) const;
    std::vector<KeyValue> keys(int type, int id) const;  // empty when the ticket is missing
    // Removes the files uploaded for a job.
    void removeUploads(int jobId);

    void onCommand(const std::string& name, CommandHandler handler);
    // Called with the remote path of every file a client put, after it was stored.
    using FileHandler = std::function<void(const std::string& remote)>;
    void onFilePut(FileHandler handler);
    // Runs fn on the timer thread after `delay`; a script of the step's name (a delay, a hold
    // until release) applies as it does to a command.
    void runStep(const std::string& name, std::chrono::milliseconds delay, std::function<void()> fn);
    void onTicketCommand(const std::string& name, TicketCommandHandler handler);
    void onTicketCommand(const std::string& name, CallerTicketCommandHandler handler);

    // The rights the sessions' requests obey, for the commands' handlers (a handler runs under the
    // server's lock, so a check and the change it allows see the same tickets).
    // 0 when the caller may change ticket (type, id) so that it holds `after` (none: it goes; id
    // -1: a new ticket), else COMERR_ACCESS_DENIED.
    int changeRefusal(const SimCaller& caller, int type, int id, const std::optional<std::vector<KeyValue>>& after);
    // 0 when the caller may delete, abort or change the job: its user or an administrator.
    int jobRefusal(const SimCaller& caller, int jobId);
    // Whether the caller's user is an administrator now.
    bool isAdministrator(const SimCaller& caller) const;
    // The caller made the ticket: it may give it its first user list, and a job is its user's.
    void madeBy(const SimCaller& caller, int type, int id);
    std::vector<SimCommandName> commandNames() const;

    // Scripting: the script stays until it is replaced or cleared (clearFaults clears all).
    void scriptCommand(const std::string& name, SimScript script);
    void clearScript(const std::string& name);
    // Held commands of a name waiting for release; waits up to timeout for at least `count`.
    size_t waitHeld(const std::string& name, size_t count, std::chrono::milliseconds timeout);
    // Answers the oldest held command of the name; false when none is held.
    bool release(const std::string& name);

    // Faults.
    void failCommand(const std::string& name, int code);  // code 0 clears it
    void overrideReply(const std::string& name, int offset, int32_t value);  // int32 at offset of the reply block
    void clearFaults();
    void setProbeMode(ProbeMode mode);
    // Closes a connection once more than `bytes` of one job upload arrived on it; nothing: never.
    void dropUploadsAfter(std::optional<uint64_t> bytes);
    // Sends a notification of any kind to every session.
    void emit(int kind, int ticketType, int ticketId, const std::string& key, const TicketValue& value,
              std::optional<int32_t> intValue = std::nullopt);

    // Resolves a remote path ("$(JOB)/a.ps") to its file under the root.
    std::optional<std::string> localPath(const std::string& remote) const;

    std::vector<SimRecord> records() const;
    void clearRecords();
    std::vector<SimPreparedJob> preparedJobs() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace dravix
