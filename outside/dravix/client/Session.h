// One library session: opened by ComInitUTF8Support, connected by ComLogin, ended by ComLogout.
#pragma once

#include "Connection.h"
#include "SerialWorker.h"

#include <dravix/DravixInterface.h>
#include <dravix/TicketValues.h>
#include <settara/KeyFilter.h>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace dravix {

class JobFile;
class MacroResolver;
class MultiparArray;
class ServerContainer;

// Settings of our own that tests shorten through the environment.
std::chrono::milliseconds replyTimeout();  // DRAVIX_REPLY_TIMEOUT_MS, default 30000
std::chrono::milliseconds probeTimeout();  // DRAVIX_PROBE_TIMEOUT_MS, default 3000
int effectivePort(int port);               // DRAVIX_PORT_OVERRIDE maps 50005
std::string effectiveHost(const std::string& host);  // DRAVIX_HOST_OVERRIDE replaces every host

class Session : public std::enable_shared_from_this<Session> {
public:
    Session(int64_t handle, const TLogin& login);
    ~Session();

    int64_t handle() const { return handle_; }
    int login(TLogin& login);
    int logout();

    // The server's reply; nothing when the session is not connected, the connection is lost or
    // no reply came in time (callers answer COMERR_SERVER_UNAVAIL).
    std::optional<std::vector<uint8_t>> request(Op op, std::vector<uint8_t> payload);
    ClientContainer* container();

    int sendCommand(const std::string& name, int size, void* block);
    int sendTicketCommand(const std::string& name, STICKET_ACCESS* in, STICKET_ACCESS* out);
    int putFile(const std::string& local, const std::string& remote, bool wait);
    int getFile(const std::string& local, const std::string& remote, bool wait);
    int sendJob(const TSendJobInfo& info, const std::string& local, const std::string& remoteName);
    // Stops the upload of that name in this session, the one under way or the next one to
    // start (given up: the server keeps nothing of it); with none under way the server is asked
    // to stop the stored job as well.
    int stopJob(const std::string& name);
    int ticketData(int type, int subType, int* sizeBytes, void* buffer);

    // Subscriptions (both id families).
    bool registerSubscriber(int* subId, const DRAVIX_SUBSCRIBER_DESCRIPTOR& descriptor);
    bool setKeySubscription(int type, int id, int subId, bool enable, const char* const* keys);

    // Called by the container when the server pushed a change (on the reader thread).
    void notifyChanged(int type, int id, const std::vector<KeyValue>& keys);
    void notifyLifecycle(int kind, int type, int id);

private:
    // Whom a notification is handed to; copied for each notification, so it holds no filters.
    struct Listener {
        DRAVIX_GUI2NOTIFICATION gui2 = nullptr;
        void* user = nullptr;
        std::optional<DRAVIX_SUBSCRIBER_DESCRIPTOR> descriptor;
    };
    struct Subscriber : Listener {
        std::map<std::pair<int, int>, KeyFilter> filters;
    };
    int setCallback(STICKET_ACCESS* ticket);
    void onPush(const Frame& f);
    void deliver(const std::vector<std::pair<int, Listener>>& targets, int kind, int param, int type, int id,
                 std::shared_ptr<MultiparArray> data);
    void shutdownConnection();
    int streamJob(Connection& connection, const JobFile& file, uint32_t upload, const std::string& name);
    int streamBuffered(Connection& connection, const JobFile& file, uint32_t upload, const std::string& name);
    int streamFifo(Connection& connection, const JobFile& file, uint32_t upload, const std::string& name);
    bool stopAsked(const std::string& name);
    class Uploading;
    int endJob(Connection& connection, uint32_t upload, uint64_t total, bool complete);

    const int64_t handle_;
    std::string host_;
    int port_;
    std::mutex mu_;  // state below
    std::shared_ptr<Connection> connection_;
    std::unique_ptr<SerialWorker> dispatcher_;
    std::unique_ptr<SerialWorker> transfers_;
    ServerContainer* container_ = nullptr;  // kept by the graveyard
    MacroResolver* resolver_ = nullptr;     // kept by the graveyard
    std::map<int, Subscriber> subscribers_;
    std::map<std::string, int> uploading_;  // the uploads under way, by name
    std::set<std::string> stopped_;         // uploads to be given up, by name
    int nextSubscriberId_ = 1;
    std::string previewFolder_;
    std::string thumbnailFolder_;
};

// The registry of open sessions by handle.
std::shared_ptr<Session> findSession(int64_t handle);
int64_t openSession(const TLogin& login);
std::shared_ptr<Session> closeSession(int64_t handle);

}  // namespace dravix
