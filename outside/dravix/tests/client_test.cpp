// libDravix.so through its raw C table against the simulated server on loopback.
#include "DravixLibrary.h"
#include "LoginPeer.h"
#include "SimProgram.h"
#include "TempDir.h"
#include "../protocol/Frame.h"
#include "../protocol/Messages.h"
#include "../protocol/Socket.h"
#include "../protocol/Wire.h"

#include <dravix/DravixInterface.h>
#include <dravix/SimServer.h>
#include <settara/SticketTypes.h>

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <cstring>
#include <filesystem>
#include <functional>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;
using namespace dravix;
using namespace std::chrono_literals;

namespace {

// Through the stream buffer in one go: a byte-wise iterator in this unoptimised code takes
// longer than the uploads it checks.
std::string readAll(const std::string& path) {
    // A file that can't be opened gives an empty string instead of an error. Polling tests depend
    // on that: they compare against a file that may not exist yet and simply try again.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Runs the predicate first and looks at the clock only after it has failed, so it is tried at
// least once whatever the timeout. After the last sleep it is tried again before giving up. The
// predicate runs on the calling thread, so state shared with callbacks needs its own lock or
// atomic.
template <class Pred>
bool eventually(Pred pred, std::chrono::milliseconds timeout = 3s) {
    const auto until = std::chrono::steady_clock::now() + timeout;
    while (!pred()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

// What a notification callback saw, copied while the data was valid.
struct Seen {
    // The lists below run in parallel: position i in each of them describes entry i of the
    // notification.
    int kind;
    int param;
    int ticketId;
    int ticketType;
    std::vector<std::string> keys;
    // Kept for comparing addresses only. The strings behind them belong to the notification and
    // must not be read once the callback has returned.
    std::vector<const void*> keyPointers;
    std::vector<int> types;
    std::vector<std::string> texts;
    std::vector<int> ints;
};

// The mutex guards the list of notifications. The hook is not guarded, so a test sets it before a
// notification can arrive, or changes it when no callback can be running. The mutex and the atomic
// make the type immovable, which is why the fixture keeps recorders in a deque, where appending
// leaves existing elements at their addresses.
struct Recorder {
    std::mutex mu;
    std::vector<Seen> seen;
    std::function<void()> inside;  // runs inside the callback (re-entry tests)
    std::atomic<int> running{0};

    // Static, so that its address can travel through a ticket as a plain pointer; the recorder
    // comes back as the user argument. It copies the data, runs the hook, then stores the copy, so
    // a notification that shows up in the list has already finished its hook.
    static void callback(void* user, int kind, int param, int ticketId, int ticketType, void* data) {
        auto* self = static_cast<Recorder*>(user);
        self->running++;
        Seen s{kind, param, ticketId, ticketType, {}, {}, {}, {}, {}};
        // The array ends at the entry whose key is null, and a notification without data skips the
        // loop altogether.
        for (auto* e = static_cast<STICKET_MULTIPAR*>(data); e && e->key; ++e) {
            s.keys.push_back(e->key);
            s.keyPointers.push_back(e->key);
            s.types.push_back(e->type);
            // A value of another type still adds an empty text here, and a zero to the integers
            // below, so that the lists keep equal length and one index fits them all.
            s.texts.push_back(e->type == STICKET_TYPE_STRING ? static_cast<const char*>(e->value) : "");
            s.ints.push_back(e->type == STICKET_TYPE_INT ? *static_cast<const int32_t*>(e->value) : 0);
        }
        // Called without holding the lock, so the hook may call back into the library, or take its
        // time, while the test thread goes on reading the recorder.
        if (self->inside) self->inside();
        {
            std::lock_guard lk(self->mu);
            self->seen.push_back(std::move(s));
        }
        // Lowered last, after the record is stored. A test that sees zero here together with the
        // expected count knows that the callback has nothing left to touch.
        self->running--;
    }
    // Returns copies in order of arrival, so the caller can walk them without the lock while
    // further notifications come in.
    std::vector<Seen> of(int kind) {
        std::lock_guard lk(mu);
        std::vector<Seen> out;
        for (const auto& s : seen)
            if (s.kind == kind) out.push_back(s);
        return out;
    }
    size_t count() {
        std::lock_guard lk(mu);
        return seen.size();
    }
};

using CuttingPeer = LoginPeer;


// Each test gets its own server, directory and sessions. The server runs in this process, so a
// test can act through the library and then look straight at the server's tickets, records and
// files. The address reaches the library through environment variables, which are set before the
// first login.
class DravixClientTest : public ::testing::Test {
protected:
    DravixClientTest() : server(options(root.path())) {
        // The user ids 11 and 12 come back in the tests: a login writes the id into its record,
        // and listing the user tickets returns 11 and 12.
        server.addUser({"admin", "secret", 11, DRAVIX_ACCESS_ADMIN, false, DRAVIX_CLIENT_KIND_ALL});
        server.addUser({"op", "pass", 12, 4, false, DRAVIX_CLIENT_KIND_ALL});
        // The server has to be running before its port is read below. EXPECT is used because the
        // ASSERT macros return from the function, which a constructor can't do.
        EXPECT_TRUE(server.start());
        // The tests go on naming the standard port in their calls; this variable redirects those
        // calls to the port the simulated server really has.
        setenv(DRAVIX_PORT_OVERRIDE_ENV, std::to_string(server.port()).c_str(), 1);
        setenv("DRAVIX_REPLY_TIMEOUT_MS", "20000", 1);
        setenv("DRAVIX_PROBE_TIMEOUT_MS", "500", 1);
    }
    // Sessions are logged out here, in the destructor's body, while the recorders and the server
    // still exist. The results are ignored because a test may already have logged out or stopped
    // its server.
    ~DravixClientTest() override {
        for (auto& l : logins) {
            lib().ComLogout(l->hSession);
            lib().ComUninitialize(l.get());
        }
    }
    static SimServer::Options options(const std::string& root) {
        SimServer::Options o;
        // The server stores under the test's temporary directory, which lets tests read uploads
        // directly: $(LOGO)/logo.bin, for example, ends up as Logo/logo.bin below the root.
        o.root = root;
        // The status of an uploaded job turns up some time after the upload has been answered, so
        // tests poll for it. The value 3 set below is the one they wait for.
        o.statusDelay = 30ms;
        o.uploadedStatus = 3;
        if (getenv("DRAVIX_TEST_LOG")) o.log = [](const std::string& s) { fprintf(stderr, "sim: %s\n", s.c_str()); };
        return o;
    }
    // A logged-in session; its login record stays alive for the whole test.
    TLogin& session(const char* user = "admin", const char* password = "secret", const char* host = "127.0.0.1") {
        // Held by pointer, so the reference returned to the test stays valid when a further
        // session makes the vector grow.
        auto l = std::make_unique<TLogin>();
        std::memset(l.get(), 0, sizeof(TLogin));
        // The library compares this with the size it expects and answers COMERR_BAD_ARGUMENT to
        // another value, such as 100.
        l->iSize = TLOGIN_SIZE;
        std::strcpy(l->cpUserName, user);
        std::strcpy(l->cpPassword, password);
        std::strcpy(l->cpIpServer, host);
        l->iPort = DRAVIX_SERVER_PORT;
        l->iGUIType = DRAVIX_CLIENT_KIND_DRIVER;
        l->iMajorVersion = 7;
        l->iMinorVersion = 3;
        l->iPatchVersion = 2;
        // Initialisation has to come before the login. A failure of either is reported, yet the
        // record is still stored and returned, so the cleanup sees it too.
        EXPECT_EQ(lib().ComInitUTF8Support(l.get()), 0);
        EXPECT_EQ(lib().ComLogin(l.get()), 0);
        logins.push_back(std::move(l));
        // The local pointer was moved from in the line before, so the reference is taken from the
        // stored one.
        return *logins.back();
    }
    // Gives null once the session is logged out. A container pointer fetched earlier is a separate
    // matter: its calls then answer false.
    ClientContainer* containerOf(const TLogin& l) { return lib().ComGetClientContainer(l.hSession); }
    // One ticket carries the request and the answer: the callback and its user pointer go in, and
    // the notification id is read back from the same ticket. That id names the subscriber in
    // SetKeySubscription and arrives as the param of its value notifications.
    int registerCallback(const TLogin& l, Recorder& r) {
        const STICKET_FACTORY* f = lib().ticketTable;
        STICKET_ACCESS* t = f->CreateTicket(nullptr);
        t->SetParameter(t->handle, DRAVIX_KEY_CALLBACK, STICKET_TYPE_POINTER, reinterpret_cast<void*>(&Recorder::callback), -1);
        t->SetParameter(t->handle, DRAVIX_KEY_CALLBACK_USER, STICKET_TYPE_POINTER, &r, -1);
        EXPECT_EQ(lib().ComSendCommand(l.hSession, DRAVIX_CMD_SET_CALLBACK, 0, t), 0);
        // Starts at -1, so an answer that never came can't be taken for a valid id.
        int32_t id = -1;
        EXPECT_TRUE(t->GetParameter(t->handle, DRAVIX_KEY_NOTIFICATION_ID, STICKET_TYPE_INT, &id, -1));
        // Releasing takes the address of the pointer and sets it to null, which the next line
        // checks.
        f->ReleaseTicket(&t);
        EXPECT_EQ(t, nullptr);
        return id;
    }
    static std::string getText(ClientContainer* c, int type, int id, const char* key, int index = -1) {
        const char* s = nullptr;
        return c->GetParameter(c->handle, type, id, key, STICKET_TYPE_STRING, &s, index) && s ? s : "<none>";
    }

    // A send-job handle and a new job ticket, ready for ComSendJob.
    TSendJobInfo jobInfo(const TLogin& l, const std::string& folder) {
        // The record is laid over a zeroed byte buffer of exactly the size the command sends. One
        // buffer serves two commands in turn, the first for a send-job handle and the second for a
        // new job ticket.
        std::vector<uint8_t> block(REMOTE_COMMAND_BLOCK_SIZE, 0);
        auto* b = reinterpret_cast<RemoteCommandBlock*>(block.data());
        b->tag = DRAVIX_COMMAND_TAG;
        b->size = REMOTE_COMMAND_BLOCK_SIZE;
        b->objectId = -1;
        std::strcpy(b->text2, folder.c_str());
        EXPECT_EQ(lib().ComSendCommand(l.hSession, "remote.get.sendjob.handle", REMOTE_COMMAND_BLOCK_SIZE, b), 0);
        TSendJobInfo info{};
        info.iSize = TSENDJOBINFO_SIZE;
        // The handle has to be taken out now, because the clearing below wipes the result field.
        info.iSendJobHandle = b->result;
        // Clears what follows the first eight bytes, so neither the folder text nor the first
        // answer goes into the second command. Tag and size are not set again and have to survive.
        // With the result back at zero, the 1 expected below can only come from the second answer.
        std::memset(block.data() + 8, 0, block.size() - 8);
        b->objectId = DRAVIX_ID_NEW;
        b->objectType = DRAVIX_TT_JOB;
        EXPECT_EQ(lib().ComSendCommand(l.hSession, "remote.system.createticket", REMOTE_COMMAND_BLOCK_SIZE, b), 0);
        EXPECT_EQ(b->result, 1);
        // The request had the "new" marker in this field; the server replaces it with the id of
        // the ticket it made.
        info.iJobTicketId = b->objectId;
        return info;
    }
    // Returns the records of one kind in the server's order. An upload that was refused, stopped
    // or cut off leaves no SendJob record, so counting them tells how many jobs were stored.
    std::vector<SimRecord> recordsOf(SimRecord::Kind kind) const {
        std::vector<SimRecord> found;
        for (const auto& r : server.records())
            if (r.kind == kind) found.push_back(r);
        return found;
    }

    // Outlives the sessions: callbacks may run until logout.
    Recorder& recorder() { return recorders.emplace_back(); }

    // The order of these members matters. The directory is made before the server that stores in
    // it and is removed after it. The recorders are destroyed after the login records, and by then
    // the destructor's body has logged the sessions out.
    TempDir root{"dravix-client"};
    SimServer server;
    std::deque<Recorder> recorders;
    std::vector<std::unique_ptr<TLogin>> logins;
};

}  // namespace

// Loads the library by hand instead of through the shared helper, to check the raw layout of the
// interface record: which slots are filled, which stay null, and that a second call gives the same
// bytes.
TEST(DravixLibrary, FillsTheRecordTheSameWayEveryTime) {
    void* h = dlopen(besideThisProgram("libDravix.so").c_str(), RTLD_NOW);
    ASSERT_NE(h, nullptr) << dlerror();
    auto get = reinterpret_cast<PFN_ComGetInterface>(dlsym(h, DRAVIX_GET_INTERFACE_EXPORT));
    ASSERT_NE(get, nullptr);
    // Both records start zeroed. Bytes the library doesn't write are therefore equal, which makes
    // comparing the whole memory meaningful.
    TDravixInterface a{}, b{};
    // The caller has to state the size of its record before the call; the library refuses a size
    // it doesn't know, as the check with 100 shows.
    a.size = b.size = TDRAVIX_INTERFACE_SIZE;
    EXPECT_EQ(get(&a), 0);
    EXPECT_EQ(get(&b), 0);
    EXPECT_EQ(std::memcmp(&a, &b, sizeof(a)), 0);
    // Reads the record as 8-byte slots, so offset 56 is words[7]. The three lists together cover
    // every slot from 8 to 312, and a slot that gains or loses its function fails here under its
    // offset.
    const auto* words = reinterpret_cast<const uint64_t*>(&a);
    for (int off : {8, 56, 64, 144, 160, 168, 176})
        EXPECT_EQ(words[off / 8], 0u) << "offset " << off;
    for (int off = 216; off < 320; off += 8) EXPECT_EQ(words[off / 8], 0u) << "offset " << off;
    for (int off : {16, 24, 32, 40, 48, 72, 80, 88, 96, 104, 112, 120, 128, 136, 152, 184, 192, 200, 208})
        EXPECT_NE(words[off / 8], 0u) << "offset " << off;

    EXPECT_EQ(get(nullptr), -1);
    TDravixInterface small{};
    // The refusal must also leave the record untouched, so the login entry is still null
    // afterwards.
    small.size = 100;
    EXPECT_EQ(get(&small), -1);
    EXPECT_EQ(small.ComLogin, nullptr);

    // The ticket table is the ticket store's factory.
    const STICKET_FACTORY* f = a.ticketTable;
    EXPECT_EQ(f->size, 192u);
    EXPECT_EQ(f->version, 1u);
    EXPECT_EQ(f->mark, 2u);
    STICKET_ACCESS* t = f->CreateTicket(nullptr);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->size, STICKET_ACCESS_SIZE);
    const STICKET_FACTORY* viaTicket = nullptr;
    // A ticket can name the factory it came from, and it must be the very same table, not an equal
    // copy.
    EXPECT_TRUE(t->Operation(t->handle, STICKET_OP_FACTORY, &viaTicket));
    EXPECT_EQ(viaTicket, f);
    f->ReleaseTicket(&t);
    EXPECT_EQ(t, nullptr);
    // There is nothing to check afterwards: releasing a null address just has to return.
    f->ReleaseTicket(nullptr);
    dlclose(h);

    const DRAVIX_LOCALCONTAINER_TABLE* lt = a.localContainerTable;
    EXPECT_EQ(lt->size, DRAVIX_LOCALCONTAINER_TABLE_SIZE);
    EXPECT_EQ(lt->reserved24, nullptr);
}

TEST_F(DravixClientTest, LoginWritesUserIdAndAccessLevelAndRefusesStaleHandles) {
    TLogin& l = session();
    // The field has two meanings: it goes in as the client kind and comes back as the user id, 11
    // for admin.
    EXPECT_EQ(l.iGUIType, 11);
    EXPECT_EQ(l.accessLevel, DRAVIX_ACCESS_ADMIN);
    EXPECT_NE(l.hSession, 0);

    // This record lives on the stack and is unknown to the fixture, so the test has to
    // uninitialise it itself.
    TLogin bad{};
    bad.iSize = TLOGIN_SIZE;
    std::strcpy(bad.cpUserName, "admin");
    std::strcpy(bad.cpPassword, "nope");
    std::strcpy(bad.cpIpServer, "127.0.0.1");
    bad.iPort = DRAVIX_SERVER_PORT;
    bad.iGUIType = DRAVIX_CLIENT_KIND_DRIVER;
    ASSERT_EQ(lib().ComInitUTF8Support(&bad), 0);
    EXPECT_EQ(lib().ComLogin(&bad), COMERR_WRONG_PASSWORD);
    // A refused login leaves no usable session, so its handle has no container.
    EXPECT_EQ(lib().ComGetClientContainer(bad.hSession), nullptr);
    EXPECT_EQ(lib().ComUninitialize(&bad), 0);
    TLogin wrongSize = bad;
    wrongSize.iSize = 100;
    EXPECT_EQ(lib().ComInitUTF8Support(&wrongSize), COMERR_BAD_ARGUMENT);

    int size = 4, n = 0;
    // Three kinds of dead handle: zero, a number that was never given out, and one that was
    // initialised and then uninitialised. They must be told apart from live sessions by lookup,
    // without touching freed memory.
    for (int64_t stale : {int64_t(0), int64_t(123456789), bad.hSession}) {
        EXPECT_EQ(lib().ComLogout(stale), COMERR_INVALID_SESSION);
        EXPECT_EQ(lib().ComGetClientContainer(stale), nullptr);
        EXPECT_EQ(lib().ComSendCommand(stale, "remote.system.isalive", 0, nullptr), COMERR_INVALID_SESSION);
        EXPECT_EQ(lib().ComGetTicketData(stale, 3, 0, 0, &size, &n), COMERR_INVALID_SESSION);
    }
    // Uninitialising twice is an error and not a crash; the first call already gave the handle up.
    EXPECT_EQ(lib().ComUninitialize(&bad), COMERR_INVALID_SESSION);

    const auto logins = server.records();
    const auto it = std::find_if(logins.begin(), logins.end(), [](const SimRecord& r) { return r.kind == SimRecord::Kind::Login; });
    ASSERT_NE(it, logins.end());
    // The server must have received the client kind, although the caller's field has since been
    // overwritten with the user id.
    EXPECT_EQ(it->guiType, int32_t(DRAVIX_CLIENT_KIND_DRIVER));
}

TEST_F(DravixClientTest, TheAddressOverrideReachesANamedRemoteServerOnLoopback) {
    // The variable replaces the host name the caller passes, so the example name needs no real
    // machine behind it. The session counted on the simulated server shows where the login went.
    setenv(DRAVIX_HOST_OVERRIDE_ENV, "127.0.0.1", 1);
    EXPECT_EQ(lib().ComCheckServer("rip-server.example", DRAVIX_SERVER_PORT), 0);
    TLogin& l = session("admin", "secret", "rip-server.example");
    EXPECT_EQ(l.accessLevel, DRAVIX_ACCESS_ADMIN);
    EXPECT_EQ(server.sessionCount(), 1u);
    // The environment belongs to the whole process, so the override must be gone before the next
    // test. The checks above are EXPECTs, which don't return early and skip this line.
    unsetenv(DRAVIX_HOST_OVERRIDE_ENV);
}

TEST_F(DravixClientTest, ContainerOperationsAndTheMacroResolver) {
    TLogin& l = session();
    ClientContainer* c = containerOf(l);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->size, CLIENT_CONTAINER_SIZE);
    EXPECT_EQ(c->hasMacroResolver, 1);
    EXPECT_EQ(getText(c, DRAVIX_TT_SYSTEM, 0, "System/ServerName"), "Tarvo-Server.Simulated");
    EXPECT_TRUE(c->Operation(c->handle, DRAVIX_TT_SYSTEM, 0, DRAVIX_OP_EXISTS, nullptr));
    EXPECT_FALSE(c->Operation(c->handle, DRAVIX_TT_JOB, 777, DRAVIX_OP_EXISTS, nullptr));

    int id = 0;
    // The "new" marker stands in for the id, and the id the server chose is written to the last
    // argument.
    ASSERT_TRUE(c->Operation(c->handle, DRAVIX_TT_JOB, DRAVIX_ID_NEW, DRAVIX_OP_NEW_TICKET, &id));
    EXPECT_GT(id, 0);
    EXPECT_TRUE(server.hasTicket(DRAVIX_TT_JOB, id));
    int other = 0;
    // Creation can't be asked for under a chosen id. With 5 the call fails and writes -1, so the
    // output is never left at its old value.
    EXPECT_FALSE(c->Operation(c->handle, DRAVIX_TT_JOB, 5, DRAVIX_OP_NEW_TICKET, &other));
    EXPECT_EQ(other, -1);

    // A write through the handed-out ticket reaches the server and the container.
    STICKET_ACCESS* t = nullptr;
    ASSERT_TRUE(c->Operation(c->handle, DRAVIX_TT_JOB, id, DRAVIX_OP_GET_TICKET, &t));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->size, STICKET_ACCESS_SIZE);
    const int32_t copies = 4;
    EXPECT_TRUE(t->SetParameter(t->handle, "Job/Copies", STICKET_TYPE_INT, &copies, -1));
    // Read without polling: when SetParameter returns true, the server already has the value. Code
    // that reads its own writes back relies on this.
    EXPECT_EQ(server.key(DRAVIX_TT_JOB, id, "Job/Copies"), KeyValue::scalar("Job/Copies", TicketValue::number(4)));
    int32_t got = 0;
    EXPECT_TRUE(c->GetParameter(c->handle, DRAVIX_TT_JOB, id, "Job/Copies", STICKET_TYPE_INT, &got, -1));
    EXPECT_EQ(got, 4);
    STICKET_OWNER_INFO info{};
    EXPECT_TRUE(t->Operation(t->handle, STICKET_OP_OWNER_INFO, &info));
    EXPECT_EQ(info.ticketType, DRAVIX_TT_JOB);
    EXPECT_EQ(info.ticketId, id);
    const STICKET_FACTORY* f = nullptr;
    EXPECT_TRUE(t->Operation(t->handle, STICKET_OP_FACTORY, &f));
    EXPECT_EQ(f, lib().ticketTable);

    TicketMacroResolver* resolver = nullptr;
    // The resolver belongs to the container as a whole, not to a ticket, so type and id are both
    // -1.
    ASSERT_TRUE(c->Operation(c->handle, -1, -1, DRAVIX_OP_MACRO_RESOLVER, &resolver));
    ASSERT_NE(resolver, nullptr);
    std::string out;
    // The macro becomes the server's folder: $(JOB)/a.ps turns into the root followed by
    // /Job/a.ps. In the next line a macro without a closing bracket is left as it stands.
    EXPECT_EQ(resolver->Expand(out, "$(JOB)/a.ps", 0), root.path() + "/Job/a.ps");
    EXPECT_EQ(resolver->Expand(out, "$(X", 0), "$(X");
    void* viaTicket = nullptr;
    EXPECT_TRUE(t->Operation(t->handle, STICKET_OP_USER_VALUE, &viaTicket));
    // The pointer went through void*, so it has to be cast back to the exact type it was stored as
    // before the two can be compared.
    EXPECT_EQ(static_cast<TicketMacroResolver*>(viaTicket), resolver);

    // Clearing through the ticket is a change like a write: the keys disappear from the server as
    // well, while the ticket itself stays.
    EXPECT_TRUE(t->Operation(t->handle, STICKET_OP_CLEAR, nullptr));
    EXPECT_FALSE(server.key(DRAVIX_TT_JOB, id, "Job/Copies"));

    uint8_t unused = 0;
    EXPECT_TRUE(c->Operation(c->handle, DRAVIX_TT_JOB, id, DRAVIX_OP_DELETE, &unused));
    EXPECT_FALSE(server.hasTicket(DRAVIX_TT_JOB, id));
    EXPECT_FALSE(c->Operation(c->handle, DRAVIX_TT_JOB, id, DRAVIX_OP_EXISTS, nullptr));
    EXPECT_FALSE(t->GetParameter(t->handle, "Job/Copies", STICKET_TYPE_INT, &got, -1));  // stale, not a crash
    // LoadTicket doesn't bring a deleted ticket back as an empty one; it gives null.
    EXPECT_EQ(c->LoadTicket(c->handle, DRAVIX_TT_JOB, id, 0), nullptr);

    int size = 4, count = 0;
    // With 0 as the third argument the call returns a count, here 2 for the two users; with 1 it
    // returns the ids.
    EXPECT_EQ(lib().ComGetTicketData(l.hSession, DRAVIX_TT_USER, 0, 0, &size, &count), 0);
    EXPECT_EQ(count, 2);
    int ids[2] = {0, 0};
    size = sizeof(ids);
    EXPECT_EQ(lib().ComGetTicketData(l.hSession, DRAVIX_TT_USER, 1, 0, &size, ids), 0);
    EXPECT_EQ(ids[0], 11);
    EXPECT_EQ(ids[1], 12);
    size = 4;
    // The size states the room in the caller's buffer. Two ids need 8 bytes, so 4 is refused
    // instead of a shortened list being returned.
    EXPECT_EQ(lib().ComGetTicketData(l.hSession, DRAVIX_TT_USER, 1, 0, &size, ids), COMERR_BAD_ARGUMENT);

    struct Walk {
        std::vector<int> ids;
    } walk;
    // The lambda captures nothing, since it has to become a plain function pointer; the collected
    // ids reach it through the context argument.
    EXPECT_TRUE(c->WalkTickets(c->handle, [](void* ctx, int, int tid, STICKET_ACCESS*) {
        static_cast<Walk*>(ctx)->ids.push_back(tid);
        return true;
    }, &walk, DRAVIX_TT_USER));
    EXPECT_EQ(walk.ids, (std::vector<int>{11, 12}));
}

TEST_F(DravixClientTest, ChangesReachOtherSessionsAndNotifyOnlySubscribedKeys) {
    // Set before either login, so both sessions have the ticket from the start and no creation
    // notification for it gets mixed in.
    server.setKey(DRAVIX_TT_PRINTER, 1, KeyValue::scalar("Printer/Name", TicketValue::text("P1")));
    TLogin& a = session();
    TLogin& b = session("op", "pass");
    Recorder& rec = recorder();
    const int subId = registerCallback(b, rec);
    EXPECT_GT(subId, 0);
    ClientContainer* ca = containerOf(a);
    ClientContainer* cb = containerOf(b);
    const char* keys[] = {"Printer/Name", "Printer/Modes", nullptr};
    // Removing a subscription that doesn't exist succeeds, whereas an unknown subscriber id such
    // as 9999 is refused. The key Printer/Modes has no value yet and can still be subscribed to.
    EXPECT_TRUE(cb->SetKeySubscription(cb->handle, DRAVIX_TT_PRINTER, 1, subId, 0, nullptr));
    EXPECT_TRUE(cb->SetKeySubscription(cb->handle, DRAVIX_TT_PRINTER, 1, subId, 1, keys));
    EXPECT_FALSE(cb->SetKeySubscription(cb->handle, DRAVIX_TT_PRINTER, 1, 9999, 1, keys));

    // Only creation makes a ticket: a write to one the server lacks is refused and makes none.
    EXPECT_FALSE(ca->SetParameter(ca->handle, DRAVIX_TT_PRINTER, 987654, "Printer/Width", STICKET_TYPE_STRING, "x", -1));
    EXPECT_FALSE(server.hasTicket(DRAVIX_TT_PRINTER, 987654));
    // This key is not subscribed. It is written first, so a notification sent for it by mistake
    // would show up as the first one, where Printer/Name is expected.
    EXPECT_TRUE(ca->SetParameter(ca->handle, DRAVIX_TT_PRINTER, 1, "Printer/Width", STICKET_TYPE_STRING, "wide", -1));
    EXPECT_TRUE(ca->SetParameter(ca->handle, DRAVIX_TT_PRINTER, 1, "Printer/Name", STICKET_TYPE_STRING, "Big", -1));
    // A key with three values in one batch.
    const char* m0 = "draft";
    const char* m1 = "normal";
    const char* m2 = "fine";
    // Index -1 writes the first value, and 1 and 2 add the next two. The entry with the null key
    // ends the array, and the call reports on every entry through its result flag.
    STICKET_MULTIPAR batch[] = {{"Printer/Modes", STICKET_TYPE_STRING, const_cast<char*>(m0), -1, false},
                                {"Printer/Modes", STICKET_TYPE_STRING, const_cast<char*>(m1), 1, false},
                                {"Printer/Modes", STICKET_TYPE_STRING, const_cast<char*>(m2), 2, false},
                                {nullptr, 0, nullptr, 0, false}};
    EXPECT_TRUE(ca->SetMultiParameter(ca->handle, DRAVIX_TT_PRINTER, 1, batch));
    EXPECT_TRUE(batch[0].result && batch[1].result && batch[2].result);

    ASSERT_TRUE(eventually([&] { return rec.of(DRAVIX_NOTIFY_VALUES).size() >= 2; }));
    // No polling is needed here, because the width was written before the two changes whose
    // notifications have already arrived.
    EXPECT_EQ(getText(cb, DRAVIX_TT_PRINTER, 1, "Printer/Width"), "wide");
    EXPECT_EQ(getText(cb, DRAVIX_TT_PRINTER, 1, "Printer/Modes", 2), "fine");
    const auto values = rec.of(DRAVIX_NOTIFY_VALUES);
    // The batch gives one notification with three entries, not three notifications, so two is the
    // exact number.
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(values[0].param, subId);
    EXPECT_EQ(values[0].ticketType, DRAVIX_TT_PRINTER);
    EXPECT_EQ(values[0].ticketId, 1);
    EXPECT_EQ(values[0].keys, std::vector<std::string>{"Printer/Name"});
    EXPECT_EQ(values[0].texts, std::vector<std::string>{"Big"});
    EXPECT_EQ(values[1].keys, (std::vector<std::string>(3, "Printer/Modes")));
    EXPECT_EQ(values[1].texts, (std::vector<std::string>{"draft", "normal", "fine"}));
    // The entries of one key share a single key string, so a receiver can tell by address that
    // they belong together.
    EXPECT_EQ(values[1].keyPointers[0], values[1].keyPointers[1]);
    EXPECT_EQ(values[1].keyPointers[1], values[1].keyPointers[2]);

    // Creation and deletion of a ticket.
    int id = 0;
    ASSERT_TRUE(ca->Operation(ca->handle, DRAVIX_TT_JOB, DRAVIX_ID_NEW, DRAVIX_OP_NEW_TICKET, &id));
    // Creation and deletion are not tied to a subscription, so they carry -1 as the param where
    // value notifications carry the subscriber's id.
    auto seenFor = [&](int kind) {
        for (const auto& s : rec.of(kind))
            if (s.ticketType == DRAVIX_TT_JOB && s.ticketId == id && s.param == -1) return true;
        return false;
    };
    ASSERT_TRUE(eventually([&] { return seenFor(DRAVIX_NOTIFY_TICKET_CREATED); }));
    // When the notification has been seen, the receiving container already knows the ticket; after
    // the deletion below it has already dropped it.
    EXPECT_TRUE(cb->Operation(cb->handle, DRAVIX_TT_JOB, id, DRAVIX_OP_EXISTS, nullptr));
    uint8_t unused = 0;
    ASSERT_TRUE(ca->Operation(ca->handle, DRAVIX_TT_JOB, id, DRAVIX_OP_DELETE, &unused));
    ASSERT_TRUE(eventually([&] { return seenFor(DRAVIX_NOTIFY_TICKET_DELETED); }));
    EXPECT_FALSE(cb->Operation(cb->handle, DRAVIX_TT_JOB, id, DRAVIX_OP_EXISTS, nullptr));

    // Unsubscribed: a change of the same key no longer notifies.
    EXPECT_TRUE(cb->SetKeySubscription(cb->handle, DRAVIX_TT_PRINTER, 1, subId, 0, nullptr));
    // Polled as an int: a text pointer read here could be replaced by the push while it is copied.
    const int32_t serial = 77;
    EXPECT_TRUE(ca->SetParameter(ca->handle, DRAVIX_TT_PRINTER, 1, "Printer/Name", STICKET_TYPE_INT, &serial, -1));
    ASSERT_TRUE(eventually([&] {
        int32_t v = 0;
        return cb->GetParameter(cb->handle, DRAVIX_TT_PRINTER, 1, "Printer/Name", STICKET_TYPE_INT, &v, -1) && v == 77;
    }));
    // The value 77 is visible in the second session by now, so the change did arrive there, and
    // the count of value notifications still stands at two.
    EXPECT_EQ(rec.of(DRAVIX_NOTIFY_VALUES).size(), 2u);
}

TEST_F(DravixClientTest, DescriptorSubscribersGetACopyOfTheirDescriptor) {
    TLogin& l = session();
    ClientContainer* c = containerOf(l);
    struct Got {
        std::mutex mu;
        std::vector<std::string> keys;
        std::vector<int> ints;
    } got;
    // Starts at a value that can't be a valid id, so the check for zero or more shows that the
    // call really wrote one.
    int subId = -3;
    {
        DRAVIX_SUBSCRIBER_DESCRIPTOR d{};
        d.size = DRAVIX_SUBSCRIBER_DESCRIPTOR_SIZE;
        d.version = 2;
        d.context = &got;
        // The context pointer brings the collector in, since a function pointer can't capture it.
        // The handler sets the result flag on each entry it has dealt with.
        d.OnSubscribedValues = [](void* ctx, int, int, STICKET_MULTIPAR* e) {
            auto* g = static_cast<Got*>(ctx);
            std::lock_guard lk(g->mu);
            for (; e->key; ++e) {
                g->keys.push_back(e->key);
                g->ints.push_back(e->type == STICKET_TYPE_INT ? *static_cast<const int32_t*>(e->value) : -1);
                e->result = true;
            }
            return true;
        };
        const DRAVIX_SUBSCRIBER_NAME name{"NEVERUSED", 0};
        ASSERT_TRUE(c->RegisterKeySubscriber(c->handle, &subId, &d, 0, &name));
        // Had the library kept the address and not a copy, the next notification would jump
        // through a pointer made of 0xAB bytes.
        std::memset(&d, 0xAB, sizeof(d));  // the caller's stack copy goes away
    }
    EXPECT_GE(subId, 0);
    // The star takes in the keys below Port/Status, and the "all" id takes in every ticket of type
    // 6. So the change to Port/Status/RequestResult on ticket 2 arrives, and the one to Port/Name
    // doesn't.
    const char* keys[] = {"Port/Status/*", nullptr};
    ASSERT_TRUE(c->SetKeySubscription(c->handle, 6, DRAVIX_ID_ALL, subId, 1, keys));
    server.setKey(6, 2, KeyValue::scalar("Port/Status/RequestResult", TicketValue::number(21)));
    server.setKey(6, 2, KeyValue::scalar("Port/Name", TicketValue::text("usb")));
    ASSERT_TRUE(eventually([&] {
        std::lock_guard lk(got.mu);
        return !got.keys.empty();
    }));
    // The wait above ends with the first key. This pause gives an unwanted second one time to
    // arrive before the exact comparison.
    std::this_thread::sleep_for(50ms);
    std::lock_guard lk(got.mu);
    EXPECT_EQ(got.keys, std::vector<std::string>{"Port/Status/RequestResult"});
    EXPECT_EQ(got.ints, std::vector<int>{21});
}

TEST_F(DravixClientTest, FilesAndJobsTravelByteExact) {
    TLogin& l = session();
    Recorder& rec = recorder();
    registerCallback(l, rec);
    TempDir local{"dravix-client"};
    // The length is given because the text starts with a zero byte, which would otherwise end it.
    // The 14 bytes also hold high values and a line ending, which show up a transfer that treats
    // data as text.
    std::string data("\0\x01\xfe\xff payload\r\n", 14);
    data += std::string(300000, 'z');
    const std::string src = local.path() + "/src.bin";
    std::ofstream(src, std::ios::binary) << data;

    EXPECT_EQ(lib().ComPutFileInSync(l.hSession, src.c_str(), "$(LOGO)/logo.bin"), 0);
    // Compared inside EXPECT_TRUE, so a mismatch doesn't print 300,014 bytes into the test log.
    EXPECT_TRUE(readAll(root.path() + "/Logo/logo.bin") == data);
    const std::string back = local.path() + "/back.bin";
    EXPECT_EQ(lib().ComGetFileInSync(l.hSession, back.c_str(), "$(LOGO)/logo.bin"), 0);
    EXPECT_TRUE(readAll(back) == data);
    // Nothing with the .part ending may remain next to a finished download.
    EXPECT_FALSE(fs::exists(back + ".part"));
    // The path climbs out of the server's folder and is refused as a remote file error. The next
    // line has the fault on the caller's side and gets the local file code.
    EXPECT_EQ(lib().ComGetFileInSync(l.hSession, back.c_str(), "$(LOGO)/../../x"), COMERR_REMOTE_FILE);
    EXPECT_EQ(lib().ComPutFileInSync(l.hSession, (local.path() + "/missing").c_str(), "$(LOGO)/m"), COMERR_LOCAL_FILE);

    const std::string async = local.path() + "/async.bin";
    // The zero means only that the request was taken on. The file is there once the notification
    // arrives, with param 0 and the local path as its key.
    EXPECT_EQ(lib().ComGetFile(l.hSession, async.c_str(), "$(LOGO)/logo.bin"), 0);
    ASSERT_TRUE(eventually([&] { return !rec.of(DRAVIX_NOTIFY_FILE_ARRIVED).empty(); }));
    const auto arrived = rec.of(DRAVIX_NOTIFY_FILE_ARRIVED)[0];
    EXPECT_EQ(arrived.param, 0);
    EXPECT_EQ(arrived.keys, std::vector<std::string>{async});
    EXPECT_TRUE(readAll(async) == data);
    EXPECT_EQ(lib().ComPutFile(l.hSession, src.c_str(), "$(BACKUP)/b.bin"), 0);
    // This upload is asynchronous as well, so the stored file is polled for; while it is missing
    // or incomplete the comparison just fails and is repeated.
    ASSERT_TRUE(eventually([&] { return readAll(root.path() + "/Backup/b.bin") == data; }));

    // The job road: handle, ticket, prepare, upload with the caller freeing the folder text at once.
    TSendJobInfo info = jobInfo(l, local.path());
    const int handle = info.iSendJobHandle;
    const int jobId = info.iJobTicketId;
    info.cpUploadFolder = strdup("$(UPLOADJOB)");
    const int code = lib().ComSendJob(l.hSession, &info, src.c_str(), "job.ps");
    // Overwrites the 12 characters of $(UPLOADJOB) before freeing them. If the library still used
    // the caller's text after returning, the server's record checked below would show X's.
    std::memset(info.cpUploadFolder, 'X', 12);
    free(info.cpUploadFolder);
    EXPECT_EQ(code, 0);
    // ComSendJob returns after the server has stored the job, so the file can be read straight
    // away.
    EXPECT_TRUE(readAll(root.path() + "/UploadJob/job.ps") == data);
    const auto records = server.records();
    const auto job = std::find_if(records.begin(), records.end(), [](const SimRecord& r) { return r.kind == SimRecord::Kind::SendJob; });
    ASSERT_NE(job, records.end());
    EXPECT_EQ(job->uploadFolder, "$(UPLOADJOB)");
    EXPECT_EQ(job->handle, handle);
    EXPECT_EQ(job->id, jobId);
    ClientContainer* c = containerOf(l);
    // The status is set by the server after its reply and pushed to the session, so it has to be
    // waited for.
    ASSERT_TRUE(eventually([&] {
        int32_t status = -1;
        return c->GetParameter(c->handle, DRAVIX_TT_JOB, jobId, "Job/Identification/Status", STICKET_TYPE_INT, &status, -1) &&
               status == 3;
    }));
    EXPECT_EQ(lib().ComStopJob(l.hSession, "job.ps"), 0);
    // The first stop makes the server forget the job, so the second finds no job of that name.
    EXPECT_EQ(lib().ComStopJob(l.hSession, "job.ps"), COMERR_UNKNOWN_JOB);
    TSendJobInfo wrong = info;
    wrong.iSize = 100;
    EXPECT_EQ(lib().ComSendJob(l.hSession, &wrong, src.c_str(), "job.ps"), COMERR_BAD_ARGUMENT);
}

TEST_F(DravixClientTest, AJobOfManyChunksArrivesWholeAndADroppedUploadLeavesNothing) {
    TLogin& l = session();
    TempDir local{"dravix-client"};
    std::string data;
    // Fills 3 MiB plus 517 bytes, 3,146,245 in all, so the data doesn't end on a MiB boundary. The
    // values go 0, 16, 32, 49 and so on: neighbours differ, and a lost or shifted byte shows.
    for (size_t i = 0; data.size() < 3 * 1024 * 1024 + 517; ++i) data += static_cast<char>((i * 131) >> 3);
    const std::string src = local.path() + "/big.ps";
    std::ofstream(src, std::ios::binary) << data;

    TSendJobInfo info = jobInfo(l, local.path());
    ASSERT_EQ(lib().ComSendJob(l.hSession, &info, src.c_str(), "big.ps"), 0);
    EXPECT_TRUE(readAll(root.path() + "/UploadJob/big.ps") == data);
    ASSERT_EQ(recordsOf(SimRecord::Kind::SendJob).size(), 1u);
    EXPECT_EQ(recordsOf(SimRecord::Kind::SendJob)[0].bytes, data.size());

    // The server breaks off after the first chunk: a lost connection, and no half job.
    server.dropUploadsAfter(1024 * 1024);
    TSendJobInfo second = jobInfo(l, local.path());
    // The local file is fine, so the error must name the connection. That tells the caller that
    // the session is gone too, and not just this job.
    EXPECT_EQ(lib().ComSendJob(l.hSession, &second, src.c_str(), "cut.ps"), COMERR_SERVER_UNAVAIL);
    // The server notices the end of the session on its own thread. The folder is listed only after
    // that, when its cleaning up is done.
    ASSERT_TRUE(eventually([&] { return server.sessionCount() == 0; }));
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(root.path() + "/UploadJob")) left.push_back(e.path().filename());
    EXPECT_EQ(left, std::vector<std::string>{"big.ps"});
    EXPECT_EQ(recordsOf(SimRecord::Kind::SendJob).size(), 1u);
    // The session is dead, so a stop gets the connection error and not the "unknown job" it would
    // get from a live server.
    EXPECT_EQ(lib().ComStopJob(l.hSession, "cut.ps"), COMERR_SERVER_UNAVAIL);
    EXPECT_FALSE(server.key(DRAVIX_TT_JOB, second.iJobTicketId, "Job/Identification/Status"));

    // A missing file fails before anything is sent; a folder, which opens but cannot be read,
    // fails too and leaves nothing stored.
    server.clearFaults();
    // The first session lost its connection with the broken upload, so the remaining checks need a
    // new one.
    TLogin& again = session();
    TSendJobInfo third = jobInfo(again, local.path());
    EXPECT_EQ(lib().ComSendJob(again.hSession, &third, (local.path() + "/missing.ps").c_str(), "m.ps"), COMERR_LOCAL_FILE);
    TSendJobInfo fourth = jobInfo(again, local.path());
    EXPECT_EQ(lib().ComSendJob(again.hSession, &fourth, local.path().c_str(), "folder.ps"), COMERR_LOCAL_FILE);
    EXPECT_FALSE(fs::exists(root.path() + "/UploadJob/folder.ps"));
    // The job was sent by the earlier session. Stopping it from this one works, because the server
    // keeps jobs by name beyond the session that sent them.
    EXPECT_EQ(lib().ComStopJob(again.hSession, "big.ps"), 0);
}

// A FIFO has no size to go by: its bytes are sent as they come until its writer closes it, in
// pieces of any size. Deleting the job's ticket takes the stored job along.
TEST_F(DravixClientTest, AJobFromAFifoArrivesAsItsBytesComeAndGoesWithItsTicket) {
    TLogin& l = session();
    TempDir local{"dravix-client"};
    std::string data;
    for (size_t i = 0; data.size() < 3 * 1024 * 1024 + 517; ++i) data += static_cast<char>((i * 131) >> 3);
    const std::string fifo = local.path() + "/piped.ps";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The writer needs a thread of its own: opening a FIFO for writing blocks until somebody opens
    // it for reading, which happens inside ComSendJob.
    std::thread writer([&] {
        std::ofstream out(fifo, std::ios::binary);
        // Pieces of 100,003 bytes don't line up with powers of two. The data makes 32 of them, the
        // last holding 46,152 bytes. The stream closes when the lambda ends, and that is the end
        // of file the upload waits for.
        for (size_t at = 0; at < data.size(); at += 100003) {
            out.write(data.data() + at, static_cast<std::streamsize>(std::min<size_t>(100003, data.size() - at)));
            out.flush();
        }
    });

    TSendJobInfo info = jobInfo(l, local.path());
    const int code = lib().ComSendJob(l.hSession, &info, fifo.c_str(), "piped.ps");
    // Joined before the result is asserted, since destroying a thread that hasn't been joined ends
    // the program.
    writer.join();
    ASSERT_EQ(code, 0);
    EXPECT_TRUE(readAll(root.path() + "/UploadJob/piped.ps") == data);
    ASSERT_EQ(recordsOf(SimRecord::Kind::SendJob).size(), 1u);
    EXPECT_EQ(recordsOf(SimRecord::Kind::SendJob)[0].bytes, data.size());

    ClientContainer* c = containerOf(l);
    uint8_t unused = 0;
    ASSERT_TRUE(c->Operation(c->handle, DRAVIX_TT_JOB, info.iJobTicketId, DRAVIX_OP_DELETE, &unused));
    EXPECT_FALSE(fs::exists(root.path() + "/UploadJob/piped.ps"));
}

// A stop of an upload under way gives it up, even while its writer pauses; a stop asked before
// the upload of that name begins keeps it from starting. The server keeps nothing of either.
TEST_F(DravixClientTest, AStoppedUploadLeavesNothingStoredWhetherUnderWayOrNotYetBegun) {
    TLogin& l = session();
    TempDir local{"dravix-client"};
    const std::string fifo = local.path() + "/stopped.ps";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // More than the 64 KiB a Linux pipe holds by default. The write can therefore finish only
    // after the upload has read a good part of it, so the written flag proves that the upload is
    // under way.
    const std::string first(200000, 'x');
    std::atomic<bool> written{false};
    std::atomic<bool> stopped{false};
    std::thread writer([&] {
        std::ofstream out(fifo, std::ios::binary);
        out.write(first.data(), static_cast<std::streamsize>(first.size()));
        out.flush();
        written = true;
        while (!stopped) std::this_thread::sleep_for(10ms);
    });
    // Starts at 1, a value neither success nor the expected error has. It is atomic because the
    // sender thread writes it.
    std::atomic<int> code{1};
    TSendJobInfo info = jobInfo(l, local.path());
    std::thread sender([&] { code = lib().ComSendJob(l.hSession, &info, fifo.c_str(), "stopped.ps"); });
    ASSERT_TRUE(eventually([&] { return written.load(); }));
    EXPECT_EQ(lib().ComStopJob(l.hSession, "stopped.ps"), 0);
    // The sender is joined while the writer still holds the FIFO open. The upload has therefore
    // seen no end of file, and only the stop can have ended it; releasing the writer first would
    // lose that proof.
    sender.join();
    stopped = true;
    writer.join();
    // A stopped upload reports the local file code, the same as one whose file can't be read.
    EXPECT_EQ(code, COMERR_LOCAL_FILE);
    EXPECT_FALSE(fs::exists(root.path() + "/UploadJob/stopped.ps"));

    const std::string src = local.path() + "/early.ps";
    std::ofstream(src, std::ios::binary) << "%!PS\n";
    // The result is left unchecked, as no job of that name exists yet. What counts is that the
    // stop is remembered and meets the upload that follows.
    lib().ComStopJob(l.hSession, "early.ps");
    TSendJobInfo early = jobInfo(l, local.path());
    EXPECT_EQ(lib().ComSendJob(l.hSession, &early, src.c_str(), "early.ps"), COMERR_LOCAL_FILE);
    EXPECT_FALSE(fs::exists(root.path() + "/UploadJob/early.ps"));
    EXPECT_TRUE(recordsOf(SimRecord::Kind::SendJob).empty());
}

TEST(DravixLibrary, RepliesTooShortForTheirFieldsGiveErrorResults) {
    // This peer lets the login succeed, but the requests tested below fail on its replies. The
    // test doesn't use the fixture, so it sets the port and cleans up its session itself.
    CuttingPeer peer;
    setenv(DRAVIX_PORT_OVERRIDE_ENV, std::to_string(peer.port()).c_str(), 1);
    TLogin l{};
    l.iSize = TLOGIN_SIZE;
    std::strcpy(l.cpUserName, "admin");
    std::strcpy(l.cpIpServer, "127.0.0.1");
    l.iPort = DRAVIX_SERVER_PORT;
    ASSERT_EQ(lib().ComInitUTF8Support(&l), 0);
    ASSERT_EQ(lib().ComLogin(&l), 0);
    ClientContainer* c = lib().ComGetClientContainer(l.hSession);
    ASSERT_NE(c, nullptr);
    TempDir local{"dravix-client"};
    const std::string job = local.path() + "/job.ps";
    std::ofstream(job) << "%!PS\n";

    // Each case returns true when its call failed in the right way, and the entry name says which
    // one didn't. The cases share one session, so a bad reply must not stop the next call from
    // returning an error too.
    const struct {
        const char* entry;
        std::function<bool()> failed;
    } cases[] = {
        {"ComGetTicketData", [&] {
             // Room for four ids, so the buffer can't be the reason for the failure.
             int32_t buffer[4];
             int size = sizeof(buffer);
             return lib().ComGetTicketData(l.hSession, DRAVIX_TT_JOB, 1, 0, &size, buffer) == COMERR_SERVER_UNAVAIL;
         }},
        {"ComSendJob", [&] {
             TSendJobInfo info{};
             info.iSize = TSENDJOBINFO_SIZE;
             return lib().ComSendJob(l.hSession, &info, job.c_str(), "job.ps") == COMERR_SERVER_UNAVAIL;
         }},
        {"SetParameter", [&] { return !c->SetParameter(c->handle, 3, 1, "K", STICKET_TYPE_STRING, "v", -1); }},
        {"Operation new ticket", [&] {
             int id = 0;
             // Besides failing, the call must write -1, so no half-read id gets back to the
             // caller.
             return !c->Operation(c->handle, DRAVIX_TT_JOB, DRAVIX_ID_NEW, DRAVIX_OP_NEW_TICKET, &id) && id == -1;
         }},
        {"LoadTicket", [&] { return c->LoadTicket(c->handle, 3, 1, 0) == nullptr; }},
    };
    for (const auto& k : cases) EXPECT_TRUE(k.failed()) << k.entry;
    lib().ComLogout(l.hSession);
    lib().ComUninitialize(&l);
}

TEST_F(DravixClientTest, CommandsCarryExactlyTheirBytesAndTicketCommandsTheirValues) {
    TLogin& l = session();
    // Variable form: 540 + 4n bytes.
    std::vector<uint8_t> bytes(REMOTE_COMMAND_BLOCK_SIZE + 8, 0);
    auto* b = reinterpret_cast<RemoteCommandBlock*>(bytes.data());
    b->tag = DRAVIX_COMMAND_TAG;
    // Two ids follow the fixed block, so the size is 540 + 4 * 2 = 548 bytes; the result field
    // carries their number.
    b->size = static_cast<int32_t>(bytes.size());
    b->result = 2;
    RemoteCommandBlockIds(b)[0] = 40;
    RemoteCommandBlockIds(b)[1] = 41;
    // The handler puts the length it received into the object id. The caller finds that number in
    // its own block, which checks the way there and the way back in one step.
    server.onCommand("remote.nesting.job.moveback", [](SimCommand& cmd) {
        cmd.record()->objectId = static_cast<int32_t>(cmd.block.size());
        return 0;
    });
    ASSERT_EQ(lib().ComSendCommand(l.hSession, "remote.nesting.job.moveback", int(bytes.size()), b), 0);
    EXPECT_EQ(b->objectId, int(bytes.size()));
    const auto records = server.records();
    EXPECT_EQ(records.back().request.size(), bytes.size());
    EXPECT_EQ(lib().ComSendCommand(l.hSession, "remote.unknown", int(bytes.size()), b), COMERR_UNKNOWN_COMMAND);
    const char folder[] = "/tmp/preview";
    // The data of this command is plain text: 12 is the number of characters without the closing
    // zero. The cast is needed because the parameter isn't const.
    EXPECT_EQ(lib().ComSendCommand(l.hSession, DRAVIX_CMD_SET_PREVIEWFOLDER, 12, const_cast<char*>(folder)), 0);

    // Answers with the number of values under the first key, using that same key. The ticket below
    // holds 5 and 6 at indexes 0 and 1, so the answer is 2 only if both arrived as one array.
    server.onTicketCommand("remote.job.workflowhasjobs", [](const std::vector<KeyValue>& in, std::vector<KeyValue>& out) {
        const auto& ids = in.at(0);
        out.push_back(KeyValue::scalar(ids.key, TicketValue::number(double(ids.elements.size()))));
        return 0;
    });
    const STICKET_FACTORY* f = lib().ticketTable;
    STICKET_ACCESS* in = f->CreateTicket(nullptr);
    STICKET_ACCESS* out = f->CreateTicket(nullptr);
    const int32_t w1 = 5, w2 = 6;
    in->SetParameter(in->handle, "Job/Identification/WorkflowID", STICKET_TYPE_INT, &w1, 0);
    in->SetParameter(in->handle, "Job/Identification/WorkflowID", STICKET_TYPE_INT, &w2, 1);
    EXPECT_EQ(lib().ComSendCommand2(l.hSession, "remote.job.workflowhasjobs", in, out), 0);
    int32_t answer = 0;
    EXPECT_TRUE(out->GetParameter(out->handle, "Job/Identification/WorkflowID", STICKET_TYPE_INT, &answer, -1));
    EXPECT_EQ(answer, 2);
    EXPECT_EQ(lib().ComSendCommand2(l.hSession, "remote.nothing", in, out), COMERR_UNKNOWN_COMMAND);
    f->ReleaseTicket(&in);
    f->ReleaseTicket(&out);
}

TEST_F(DravixClientTest, AStoppedServerGivesUnavailableAtOnce) {
    TLogin& l = session();
    EXPECT_EQ(lib().ComCheckServer("127.0.0.1", DRAVIX_SERVER_PORT), 0);
    server.setProbeMode(SimServer::ProbeMode::Silent);
    EXPECT_EQ(lib().ComCheckServer("127.0.0.1", DRAVIX_SERVER_PORT), COMERR_SERVER_UNAVAIL);
    // Put back before the next calls, which need the probe answered.
    server.setProbeMode(SimServer::ProbeMode::Answer);
    char name[64] = {};
    EXPECT_EQ(lib().ComGetServerInfo("127.0.0.1", DRAVIX_SERVER_PORT, sizeof(name), name), 0);
    EXPECT_STREQ(name, "Tarvo-Server.Simulated");
    EXPECT_EQ(lib().ComGetLocalAddress("127.0.0.1", DRAVIX_SERVER_PORT), 0x7F000001u);

    ClientContainer* c = containerOf(l);
    server.stop();
    const auto start = std::chrono::steady_clock::now();
    std::vector<uint8_t> block(REMOTE_COMMAND_BLOCK_SIZE, 0);
    // The reply timeout is 20 s: only the lost connection can make these quick.
    ASSERT_TRUE(eventually([&] {
        return lib().ComSendCommand(l.hSession, "remote.system.isalive", REMOTE_COMMAND_BLOCK_SIZE, block.data()) ==
               COMERR_SERVER_UNAVAIL;
    }, 2s));
    EXPECT_FALSE(c->SetParameter(c->handle, 3, 1, "K", STICKET_TYPE_STRING, "v", -1));
    EXPECT_EQ(lib().ComCheckServer("127.0.0.1", DRAVIX_SERVER_PORT), COMERR_SERVER_UNAVAIL);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
    // The cache still answers until logout.
    EXPECT_EQ(getText(c, DRAVIX_TT_SYSTEM, 0, "System/ServerName"), "Tarvo-Server.Simulated");
}

// Each refused or unanswered change leaves its code for the calling thread, taken once.
TEST_F(DravixClientTest, AFailedChangeLeavesItsCodeForItsThreadOnce) {
    TLogin& l = session();
    ClientContainer* c = containerOf(l);
    ASSERT_NE(c, nullptr);
    ASSERT_NE(c->TakeLastFailure, nullptr);
    c->TakeLastFailure(c->handle);  // what an earlier test of this thread left
    const int32_t one = 1;
    int id = -1;
    // The ticket is made before the faults are set, so the refusals below can't be due to a
    // missing ticket.
    ASSERT_TRUE(c->Operation(c->handle, DRAVIX_TT_JOB, DRAVIX_ID_NEW, DRAVIX_OP_NEW_TICKET, &id));
    EXPECT_EQ(c->TakeLastFailure(c->handle), 0) << "nothing failed";

    // The 3 limits the fault to tickets of the job type, so the write to the system ticket further
    // down still succeeds.
    server.failCommand("write:3", COMERR_ACCESS_DENIED);
    EXPECT_FALSE(c->SetParameter(c->handle, DRAVIX_TT_JOB, id, "Job/Copies", STICKET_TYPE_INT, &one, -1));
    EXPECT_FALSE(server.key(DRAVIX_TT_JOB, id, "Job/Copies"));
    // A write that succeeds after it leaves the code in place.
    EXPECT_TRUE(c->SetParameter(c->handle, DRAVIX_TT_SYSTEM, 0, "System/K", STICKET_TYPE_INT, &one, -1));
    int taken = 0;
    // The other thread finds nothing, and its asking must not use up the code either, which this
    // thread takes right afterwards.
    std::thread([&] { taken = c->TakeLastFailure(c->handle); }).join();
    EXPECT_EQ(taken, 0) << "another thread's failure";
    EXPECT_EQ(c->TakeLastFailure(c->handle), COMERR_ACCESS_DENIED);
    EXPECT_EQ(c->TakeLastFailure(c->handle), 0) << "taken once";
    // A code of zero lifts the fault. Otherwise the write to ticket 7777 would be refused for
    // access and not for the missing ticket.
    server.failCommand("write:3", 0);

    EXPECT_FALSE(c->SetParameter(c->handle, DRAVIX_TT_JOB, 7777, "Job/Copies", STICKET_TYPE_INT, &one, -1));
    EXPECT_EQ(c->TakeLastFailure(c->handle), COMERR_BAD_ARGUMENT) << "no such ticket";
    server.failCommand("delete:3", COMERR_ACCESS_DENIED);
    uint8_t unused = 0;
    EXPECT_FALSE(c->Operation(c->handle, DRAVIX_TT_JOB, id, DRAVIX_OP_DELETE, &unused));
    EXPECT_EQ(c->TakeLastFailure(c->handle), COMERR_ACCESS_DENIED);
    // A code without a special meaning here, to show that the server's number comes through
    // unchanged.
    server.failCommand("create:3", -5);
    int other = -1;
    EXPECT_FALSE(c->Operation(c->handle, DRAVIX_TT_JOB, DRAVIX_ID_NEW, DRAVIX_OP_NEW_TICKET, &other));
    EXPECT_EQ(c->TakeLastFailure(c->handle), -5);

    server.stop();
    std::vector<uint8_t> block(REMOTE_COMMAND_BLOCK_SIZE, 0);
    // Waits until the client knows that the connection is lost, so the failures below are due to
    // that and not to a request still on its way.
    ASSERT_TRUE(eventually([&] {
        return lib().ComSendCommand(l.hSession, "remote.system.isalive", REMOTE_COMMAND_BLOCK_SIZE, block.data()) ==
               COMERR_SERVER_UNAVAIL;
    }, 2s));
    EXPECT_FALSE(c->SetParameter(c->handle, DRAVIX_TT_JOB, id, "Job/Copies", STICKET_TYPE_INT, &one, -1));
    EXPECT_EQ(c->TakeLastFailure(c->handle), COMERR_SERVER_UNAVAIL);
    EXPECT_FALSE(c->Operation(c->handle, DRAVIX_TT_JOB, DRAVIX_ID_NEW, DRAVIX_OP_NEW_TICKET, &other));
    EXPECT_EQ(c->TakeLastFailure(c->handle), COMERR_SERVER_UNAVAIL);
}

TEST_F(DravixClientTest, NoCallbackRunsAfterLogoutAndStalePointersAnswerFalse) {
    TLogin& l = session();
    Recorder& rec = recorder();
    const int subId = registerCallback(l, rec);
    ClientContainer* c = containerOf(l);
    const char* keys[] = {"Printer/Name", nullptr};
    ASSERT_TRUE(c->SetKeySubscription(c->handle, DRAVIX_TT_PRINTER, 1, subId, 1, keys));
    // The callback calls the library again on its own thread.
    std::atomic<int> reentered{0};
    // Set before the first change to the printer, so the notifications under test find it in
    // place. It shows that a read from the container and a full request to the server both work
    // from within a callback.
    rec.inside = [&] {
        const char* s = nullptr;
        if (c->GetParameter(c->handle, DRAVIX_TT_SYSTEM, 0, "System/ServerName", STICKET_TYPE_STRING, &s, -1)) reentered++;
        std::vector<uint8_t> block(REMOTE_COMMAND_BLOCK_SIZE, 0);
        lib().ComSendCommand(l.hSession, "remote.system.isalive", REMOTE_COMMAND_BLOCK_SIZE, block.data());
        // Makes 20 notifications take at least 40 ms, so the logout below normally comes while
        // some are still waiting.
        std::this_thread::sleep_for(2ms);
    };
    STICKET_ACCESS* t = nullptr;
    for (int i = 0; i < 20; ++i) server.setKey(DRAVIX_TT_PRINTER, 1, KeyValue::scalar("Printer/Name", TicketValue::text(std::to_string(i))));
    ASSERT_TRUE(eventually([&] { return rec.count() >= 1; }));
    ASSERT_TRUE(c->Operation(c->handle, DRAVIX_TT_PRINTER, 1, DRAVIX_OP_GET_TICKET, &t));
    // Logging out from another thread has to wait for a callback that is running. The count taken
    // next is final, and the running counter must read zero.
    EXPECT_EQ(lib().ComLogout(l.hSession), 0);
    const size_t after = rec.count();
    EXPECT_EQ(rec.running.load(), 0);
    for (int i = 0; i < 5; ++i) server.setKey(DRAVIX_TT_PRINTER, 1, KeyValue::scalar("Printer/Name", TicketValue::text("late")));
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(rec.count(), after);
    EXPECT_GT(reentered.load(), 0);
    // Ordered: the values arrived in the order they were set.
    const auto values = rec.of(DRAVIX_NOTIFY_VALUES);
    // The logout may have cut the list short, so the loop checks what did arrive. Value i must be
    // the text of i, which rules out gaps as well as swaps.
    for (size_t i = 0; i < values.size(); ++i) EXPECT_EQ(values[i].texts.at(0), std::to_string(i));

    EXPECT_EQ(lib().ComGetClientContainer(l.hSession), nullptr);
    int32_t v = 0;
    // The container and ticket pointers from before the logout are used on purpose: they must
    // still point at live objects, which answer false.
    EXPECT_FALSE(c->GetParameter(c->handle, DRAVIX_TT_SYSTEM, 0, "System/ServerName", STICKET_TYPE_INT, &v, -1));
    EXPECT_FALSE(c->SetParameter(c->handle, DRAVIX_TT_SYSTEM, 0, "K", STICKET_TYPE_INT, &v, -1));
    EXPECT_FALSE(c->Operation(c->handle, DRAVIX_TT_SYSTEM, 0, DRAVIX_OP_EXISTS, nullptr));
    // Drops the code left by the failed write above, so the one read after the clear can only come
    // from the clear.
    c->TakeLastFailure(c->handle);
    EXPECT_FALSE(c->Operation(c->handle, DRAVIX_TT_SYSTEM, 0, DRAVIX_OP_CLEAR, nullptr));
    EXPECT_EQ(c->TakeLastFailure(c->handle), COMERR_SERVER_UNAVAIL) << "a clear tells why, as every change does";
    EXPECT_EQ(c->LoadTicket(c->handle, DRAVIX_TT_SYSTEM, 0, 0), nullptr);
    EXPECT_FALSE(t->GetParameter(t->handle, "Printer/Name", STICKET_TYPE_INT, &v, -1));
    EXPECT_FALSE(t->SetParameter(t->handle, "Printer/Name", STICKET_TYPE_INT, &v, -1));
    // The session can log in again.
    EXPECT_EQ(lib().ComLogin(&l), 0);
    EXPECT_NE(lib().ComGetClientContainer(l.hSession), nullptr);
}

TEST_F(DravixClientTest, LocalContainersKeepValuesLocally) {
    const DRAVIX_LOCALCONTAINER_TABLE* lt = lib().localContainerTable;
    ClientContainer* local = lt->Create(0, 0);
    ASSERT_NE(local, nullptr);
    EXPECT_EQ(local->hasMacroResolver, 0);
    // A local container has no subscribers, and this entry is null and not a function that fails.
    // Callers that can be given either kind have to test it first.
    EXPECT_EQ(local->RegisterKeySubscriber, nullptr);
    TLogin& l = session();
    ClientContainer* c = containerOf(l);
    int ids[] = {DRAVIX_ID_ALL};
    void* source = local->GetChangeSource(local->handle);
    EXPECT_NE(source, nullptr);
    // Connects the local container's change source and then disconnects it, the second time with
    // no source at all.
    EXPECT_TRUE(c->Connect(c->handle, ids, source, 1, 0));
    EXPECT_TRUE(c->Connect(c->handle, ids, nullptr, 0, 0));

    const int32_t v = 9;
    // Unlike a server container, a local one makes the ticket on its first write. The server knows
    // nothing of it.
    EXPECT_TRUE(local->SetParameter(local->handle, 3, 5, "Job/Copies", STICKET_TYPE_INT, &v, -1));
    EXPECT_FALSE(server.hasTicket(3, 5));
    int32_t got = 0;
    EXPECT_TRUE(local->GetParameter(local->handle, 3, 5, "Job/Copies", STICKET_TYPE_INT, &got, -1));
    EXPECT_EQ(got, 9);
    // Sync from the server container: empty the local ticket, merge the server's into it.
    STICKET_ACCESS* sys = nullptr;
    ASSERT_TRUE(c->Operation(c->handle, 0, 0, DRAVIX_OP_GET_TICKET, &sys));
    // The merge adds to what is there, so the ticket is emptied first to end up equal to the
    // server's. With null as the key list the merge isn't limited to certain keys.
    EXPECT_TRUE(local->Operation(local->handle, 0, 0, DRAVIX_OP_CLEAR, nullptr));
    EXPECT_TRUE(local->MergeTicket(local->handle, 0, 0, sys, nullptr, 0));
    EXPECT_EQ(getText(local, 0, 0, "System/ServerName"), "Tarvo-Server.Simulated");
    TicketMacroResolver* resolver = nullptr;
    EXPECT_FALSE(local->Operation(local->handle, -1, -1, DRAVIX_OP_MACRO_RESOLVER, &resolver));

    // The "all" marker as type and as id empties the whole container, including ticket 5 of type
    // 3.
    EXPECT_TRUE(local->Operation(local->handle, DRAVIX_ID_ALL, DRAVIX_ID_ALL, DRAVIX_OP_CLEAR, nullptr));
    EXPECT_FALSE(local->GetParameter(local->handle, 3, 5, "Job/Copies", STICKET_TYPE_INT, &got, -1));

    // A merge into the server container writes every value of the source there.
    STICKET_ACCESS* src = lib().ticketTable->CreateTicket(nullptr);
    src->SetParameter(src->handle, "Job/Name", STICKET_TYPE_STRING, "merged", -1);
    src->SetParameter(src->handle, "Job/Copies", STICKET_TYPE_INT, &v, -1);
    // The list ends with null and limits the merge: Job/Name is written to the server, while
    // Job/Copies, also in the source, stays out.
    const char* only[] = {"Job/Name", nullptr};
    const int id = server.createTicket(3);
    EXPECT_TRUE(c->MergeTicket(c->handle, 3, id, src, only, 0));
    EXPECT_EQ(server.key(3, id, "Job/Name"), KeyValue::scalar("Job/Name", TicketValue::text("merged")));
    EXPECT_FALSE(server.key(3, id, "Job/Copies"));
    lib().ticketTable->ReleaseTicket(&src);

    lt->Destroy(&local);
    // Destroying sets the caller's pointer to null, and a null address is accepted in the next
    // call.
    EXPECT_EQ(local, nullptr);
    lt->Destroy(nullptr);
}

TEST_F(DravixClientTest, ACallbackMayLogItsOwnSessionOut) {
    TLogin& l = session();
    Recorder& rec = recorder();
    const int subId = registerCallback(l, rec);
    ClientContainer* c = containerOf(l);
    const char* keys[] = {"Printer/Name", nullptr};
    ASSERT_TRUE(c->SetKeySubscription(c->handle, DRAVIX_TT_PRINTER, 1, subId, 1, keys));
    std::atomic<int> logouts{0};
    // The logout runs on the thread that delivers the callback, so waiting for running callbacks
    // here would be waiting for itself. One successful logout adds 1 and a failed one 100, so the
    // total of 1 checked below stands for exactly one call that worked.
    rec.inside = [&] { logouts += lib().ComLogout(l.hSession) == 0 ? 1 : 100; };
    server.setKey(DRAVIX_TT_PRINTER, 1, KeyValue::scalar("Printer/Name", TicketValue::text("a")));
    // The second change may already be queued when the first callback logs out; it must be dropped
    // and not delivered.
    server.setKey(DRAVIX_TT_PRINTER, 1, KeyValue::scalar("Printer/Name", TicketValue::text("b")));
    ASSERT_TRUE(eventually([&] { return rec.count() == 1 && rec.running == 0; }));
    EXPECT_EQ(logouts.load(), 1);
    EXPECT_EQ(lib().ComGetClientContainer(l.hSession), nullptr);
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(rec.count(), 1u);
    // Removed before the new login, or a notification in the new session would log that one out as
    // well.
    rec.inside = nullptr;
    EXPECT_EQ(lib().ComLogin(&l), 0);
}

TEST_F(DravixClientTest, ALargeSnapshotArrivesWholeAndALaterSessionTakesUpTheTicketObjectsOfItsServerAndUser) {
    // More tickets than one batch of the login snapshot carries, with texts and arrays.
    constexpr int kType = 17, kCount = 700;
    for (int id = 0; id < kCount; ++id) {
        server.setKey(kType, id, KeyValue::scalar("Media/Name", TicketValue::text("media " + std::to_string(id))));
        server.setKey(kType, id, KeyValue{"Media/Sizes", true, true, {TicketValue::number(id), TicketValue::number(id + 0.5)}});
    }
    TLogin& l = session();
    ClientContainer* c = containerOf(l);
    for (int id = 0; id < kCount; ++id) {
        // Read right after the login without polling: the snapshot has to be complete when
        // ComLogin returns. ASSERT stops at the first gap instead of reporting hundreds.
        ASSERT_EQ(getText(c, kType, id, "Media/Name"), "media " + std::to_string(id));
        double second = 0;
        ASSERT_TRUE(c->GetParameter(c->handle, kType, id, "Media/Sizes", STICKET_TYPE_DOUBLE, &second, 1));
        // Comparing for equality is fine, because a whole number plus a half is stored exactly in
        // a double.
        EXPECT_EQ(second, id + 0.5);
    }
    STICKET_ACCESS* first = nullptr;
    ASSERT_TRUE(c->Operation(c->handle, kType, 5, DRAVIX_OP_GET_TICKET, &first));
    ASSERT_EQ(lib().ComLogout(l.hSession), 0);
    const char* text = nullptr;
    // The object outlives the logout but has no session behind it, so it answers false until the
    // user logs in again.
    EXPECT_FALSE(first->GetParameter(first->handle, "Media/Name", STICKET_TYPE_STRING, &text, -1));

    // The server changed meanwhile; the same user's next session answers through the same object.
    server.setKey(kType, 5, KeyValue::scalar("Media/Name", TicketValue::text("renamed")));
    ASSERT_EQ(lib().ComLogin(&l), 0);
    // The container has to be fetched again, as the session is a new one even though the login
    // record is the same.
    c = containerOf(l);
    STICKET_ACCESS* again = nullptr;
    ASSERT_TRUE(c->Operation(c->handle, kType, 5, DRAVIX_OP_GET_TICKET, &again));
    // The same address as before the logout: code that kept the old ticket pointer sees the new
    // session's values through it.
    EXPECT_EQ(again, first);
    ASSERT_TRUE(again->GetParameter(again->handle, "Media/Name", STICKET_TYPE_STRING, &text, -1));
    EXPECT_STREQ(text, "renamed");
    double size = 0;
    ASSERT_TRUE(again->GetParameter(again->handle, "Media/Sizes", STICKET_TYPE_DOUBLE, &size, 0));
    EXPECT_EQ(size, 5);

    // Another user's session, open at the same time, has objects of its own.
    TLogin& other = session("op", "pass");
    ClientContainer* oc = containerOf(other);
    STICKET_ACCESS* others = nullptr;
    ASSERT_TRUE(oc->Operation(oc->handle, kType, 5, DRAVIX_OP_GET_TICKET, &others));
    // Sharing stops at the user. The values are equal, but the objects differ, so one user's
    // logout can't silence the other's tickets.
    EXPECT_NE(others, first);
    ASSERT_TRUE(others->GetParameter(others->handle, "Media/Name", STICKET_TYPE_STRING, &text, -1));
    EXPECT_STREQ(text, "renamed");
}
