// A session's mirror of the server's tickets after login: every ticket it reads answers as the
// server holds it, whether or not it was read or changed before, on the model seed and on the
// benchmark's large seed.
#include "DravixLibrary.h"
#include "LoginPeer.h"
#include "SimProgram.h"
#include "TempDir.h"
#include "../protocol/Frame.h"
#include "../protocol/Messages.h"
#include "../protocol/Socket.h"
#include "../protocol/TicketIO.h"
#include "../protocol/Wire.h"

#include <SeedGenerator.h>
#include <dravix/DravixInterface.h>
#include <dravix/SimServer.h>
#include <settara/SticketTypes.h>

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <sys/socket.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <mutex>
#include <set>
#include <thread>

using namespace dravix;
using namespace std::chrono_literals;

namespace {

// One session of the library, logged out at the end.
class Login {
public:
    // The record is zeroed and sized before the library sees it, and the port is in the
    // environment before ComLogin runs. The result is only kept in code_, so a test may expect a
    // refusal as well.
    Login(int port, const char* user, const char* password) {
        std::memset(&rec_, 0, sizeof(rec_));
        rec_.iSize = TLOGIN_SIZE;
        std::strcpy(rec_.cpUserName, user);
        std::strcpy(rec_.cpPassword, password);
        std::strcpy(rec_.cpIpServer, "127.0.0.1");
        rec_.iPort = DRAVIX_SERVER_PORT;
        rec_.iGUIType = DRAVIX_CLIENT_KIND_DRIVER;
        // Process-wide, and overwritten by each Login, so servers on different ports can follow
        // one another within one run.
        setenv(DRAVIX_PORT_OVERRIDE_ENV, std::to_string(port).c_str(), 1);
        lib().ComInitUTF8Support(&rec_);
        code_ = lib().ComLogin(&rec_);
    }
    ~Login() {
        lib().ComLogout(rec_.hSession);
        lib().ComUninitialize(&rec_);
    }
    // A copy would log the same session out a second time.
    Login(const Login&) = delete;
    Login& operator=(const Login&) = delete;
    int code() const { return code_; }
    ClientContainer* container() const { return lib().ComGetClientContainer(rec_.hSession); }
    const TLogin& record() const { return rec_; }

private:
    TLogin rec_{};
    int code_ = -1;
};

// The pointer is the one the walk handed out, not a copy of the ticket, so use it only while its
// Login lives.
struct Walked {
    int type;
    int id;
    STICKET_ACCESS* ticket;
};

// The lambda captures nothing and gets the vector through ctx, as the walk takes a plain callback.
// No ticket's values are read here, so callers can still test a first read.
std::vector<Walked> walkAll(ClientContainer* c) {
    std::vector<Walked> all;
    auto collect = [](void* ctx, int type, int id, STICKET_ACCESS* t) {
        static_cast<std::vector<Walked>*>(ctx)->push_back({type, id, t});
        return true;
    };
    EXPECT_TRUE(c->WalkTickets(c->handle, collect, &all, DRAVIX_ID_ALL));
    return all;
}

// The first key of the ticket's own that holds a number, read through the container before the
// ticket object is touched; empty when it has none.
std::string firstNumberKey(const std::vector<KeyValue>& keys) {
    // Given a text, then an array of numbers, then the scalar 3, the third key is returned.
    // elements[0] is reached only once absent keys and arrays, which may be empty, are ruled out.
    for (const auto& kv : keys)
        if (kv.present && !kv.isArray && kv.elements[0].kind == TicketValue::Kind::Number) return kv.key;
    return {};
}

SimServer::Options options(const std::string& root) {
    SimServer::Options o;
    o.root = root;
    return o;
}

class SnapshotTest : public ::testing::Test {
protected:
    SnapshotTest() : server(options(root.path())) {}
    // Seed and user are in place before the server starts, so the first login finds both. An
    // ASSERT in here ends only this helper, not the calling test.
    void seedAndStart(const std::string& folder) {
        std::string why;
        ASSERT_TRUE(server.loadSeed(folder, &why)) << why;
        // An administrator, because other sessions are not shown password digests, and their
        // mirror would lack keys that server.keys returns.
        server.addUser({"reader", "reader-pw", 21, DRAVIX_ACCESS_ADMIN, false, DRAVIX_CLIENT_KIND_ALL});
        ASSERT_TRUE(server.start());
    }
    // Every ticket the session walks, read whole, equals the server's; every server ticket is
    // walked. Half of them first answer one number read through the container.
    void expectMirrorEqualsServer(ClientContainer* c) {
        const auto walked = walkAll(c);
        std::map<int, std::set<int>> ids;
        for (size_t i = 0; i < walked.size(); ++i) {
            const auto& [type, id, t] = walked[i];
            ids[type].insert(id);
            const auto expected = server.keys(type, id);
            const std::string key = firstNumberKey(expected);
            // Tickets at 0, 2, 4 and so on are touched by a single read first, those at 1, 3, 5 go
            // straight to the whole read, so both orders are covered.
            if (i % 2 == 0 && !key.empty()) {
                double seen = 0;
                ASSERT_TRUE(c->GetParameter(c->handle, type, id, key.c_str(), STICKET_TYPE_DOUBLE, &seen, -1));
                EXPECT_EQ(seen, server.key(type, id, key)->elements[0].asDouble());
            }
            // Vectors compare in order, so the sequence of the keys counts as well as their
            // values. The second read shows that the first changed nothing.
            ASSERT_EQ(readAllKeys(t), expected) << "ticket " << type << "/" << id;
            ASSERT_EQ(readAllKeys(t), expected) << "ticket " << type << "/" << id << ", read again";
        }
        // For a type never walked, ids[type] makes an empty set, which matches a server that has
        // no such tickets.
        for (int type = 0; type < 64; ++type) {
            const auto serverIds = server.ticketIds(type);
            EXPECT_EQ(ids[type], std::set<int>(serverIds.begin(), serverIds.end())) << "type " << type;
        }
    }

    // Declared before server, whose options take its path: it is constructed first and destroyed
    // last.
    TempDir root{"dravix-snapshot"};
    SimServer server;
};

TEST_F(SnapshotTest, EveryTicketReadsAsTheServerHoldsItOnTheModelSeed) {
    seedAndStart(DRAVIX_MODEL_SEED);
    const Login login(server.port(), "reader", "reader-pw");
    ASSERT_EQ(login.code(), 0);
    expectMirrorEqualsServer(login.container());
}

TEST_F(SnapshotTest, EveryTicketReadsAsTheServerHoldsItOnTheLargeSeed) {
    TempDir large{"dravix-large-seed"};
    std::string why;
    ASSERT_TRUE(seed::WriteSeed(DRAVIX_MODEL_SEED, large.path(), seed::Counts{}, why)) << why;
    seedAndStart(large.path());
    {
        // The block logs this session out before the server is changed, so a later login has to
        // load a new snapshot.
        const Login first(server.port(), "reader", "reader-pw");
        ASSERT_EQ(first.code(), 0);
        expectMirrorEqualsServer(first.container());
    }
    // A later session's snapshot follows the server's changes made between the logins.
    const auto walked = walkAll(Login(server.port(), "reader", "reader-pw").container());
    // The Login above was a temporary, logged out when its statement ended: from here walked is
    // good for types and ids, not for its ticket pointers.
    ASSERT_FALSE(walked.empty());
    // No session of this test is open now, so the key can reach the next one only through its
    // login snapshot. Index 7 needs a seed of at least eight tickets.
    server.setKey(walked[7].type, walked[7].id, KeyValue::scalar("Extra/Key", TicketValue::text("added")));
    const Login second(server.port(), "reader", "reader-pw");
    ASSERT_EQ(second.code(), 0);
    expectMirrorEqualsServer(second.container());
}

// What a listener of a key gets from a change to a ticket no one has read yet.
struct Listener {
    std::mutex mu;
    std::vector<std::pair<std::string, std::string>> seen;  // key, text

    // Static, so that it can be registered as a plain pointer; the Listener comes back through
    // user.
    static void callback(void* user, int kind, int, int, int, void* data) {
        if (kind != DRAVIX_NOTIFY_VALUES) return;
        auto* self = static_cast<Listener*>(user);
        std::lock_guard lk(self->mu);
        // The entries end at a null key, and null data counts as none. Keys and texts are copied,
        // so seen does not depend on the notification's memory; a value that is not a string is
        // noted as an empty text.
        for (auto* e = static_cast<STICKET_MULTIPAR*>(data); e && e->key; ++e)
            self->seen.emplace_back(e->key, e->type == STICKET_TYPE_STRING ? static_cast<const char*>(e->value) : "");
    }
    size_t count() {
        std::lock_guard lk(mu);
        return seen.size();
    }
};

// One ticket carries request and answer: the callback and its user pointer go in, the notification
// id comes out. The checks are EXPECTs, so a failed one still lets the ticket be released; without
// an id, -1 is returned.
int subscribe(const Login& login, Listener& listener) {
    const STICKET_FACTORY* f = lib().ticketTable;
    STICKET_ACCESS* t = f->CreateTicket(nullptr);
    t->SetParameter(t->handle, DRAVIX_KEY_CALLBACK, STICKET_TYPE_POINTER, reinterpret_cast<void*>(&Listener::callback), -1);
    t->SetParameter(t->handle, DRAVIX_KEY_CALLBACK_USER, STICKET_TYPE_POINTER, &listener, -1);
    EXPECT_EQ(lib().ComSendCommand(login.record().hSession, DRAVIX_CMD_SET_CALLBACK, 0, t), 0);
    int32_t id = -1;
    EXPECT_TRUE(t->GetParameter(t->handle, DRAVIX_KEY_NOTIFICATION_ID, STICKET_TYPE_INT, &id, -1));
    f->ReleaseTicket(&t);
    return id;
}

TEST_F(SnapshotTest, AChangeToATicketNobodyReadReachesItsListenerAndTheTicket) {
    seedAndStart(DRAVIX_MODEL_SEED);
    const Login login(server.port(), "reader", "reader-pw");
    ASSERT_EQ(login.code(), 0);
    ClientContainer* c = login.container();
    const auto walked = walkAll(c);
    ASSERT_FALSE(walked.empty());
    // The walk only collected pointers, so none of this ticket's values has been read yet. Reading
    // one before the change would lose the case under test.
    const Walked target = walked.back();
    Listener listener;
    const int subId = subscribe(login, listener);
    const char* keys[] = {"Test/Name", nullptr};
    ASSERT_TRUE(c->SetKeySubscription(c->handle, target.type, target.id, subId, 1, keys));

    ASSERT_TRUE(server.setKey(target.type, target.id, KeyValue::scalar("Test/Name", TicketValue::text("changed"))));
    // The change arrives asynchronously, so the test polls every 5 ms; after 5 s it gives up and
    // the size check fails instead of the test hanging.
    const auto until = std::chrono::steady_clock::now() + 5s;
    while (listener.count() == 0 && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(5ms);
    {
        std::lock_guard lk(listener.mu);
        ASSERT_EQ(listener.seen.size(), 1u);
        EXPECT_EQ(listener.seen[0], (std::pair<std::string, std::string>{"Test/Name", "changed"}));
    }
    // The change lands on the snapshot's values, not in place of them.
    EXPECT_EQ(readAllKeys(target.ticket), server.keys(target.type, target.id));
    // If Test/Name were the only key, the comparison above could not tell whether the snapshot's
    // values had been lost.
    EXPECT_GT(server.keys(target.type, target.id).size(), 1u);
}


// A batch of two tickets: a good one, then one whose second key is as `damage` leaves it.
std::vector<uint8_t> batchWithSecondTicket(const std::function<void(WireWriter&)>& damage) {
    // A batch is the number of tickets, then the type, id and keys of each.
    WireWriter w;
    w.u32(2);
    w.i32(7);
    w.i32(1);
    putKeys(w, {KeyValue::scalar("Device/Name", TicketValue::text("good"))});
    w.i32(7);
    w.i32(2);
    // Written by hand where putKeys would write the count itself: it promises two keys, a sound
    // one and the one left to damage.
    w.u32(2);
    putKey(w, KeyValue::scalar("Device/Name", TicketValue::text("bad")));
    damage(w);
    return w.take();
}

// Keys as no ticket's own walk would write them too: repeated, removed, out of order, of every
// kind. The other sets add names that only a whole load can tell: empty ones, and one that holds
// a zero byte.
enum class Names { Plain, Empty, ZeroByte, LongZeroByte };
std::vector<KeyValue> awkwardKeys(Names names) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Some names come twice with a different content: A/Gone is set, then absent; A/Twice is 1,
    // then 2; A/Int is the scalar 42.6, then the array 8, 9. The value 2^63 + 5 fits neither an
    // int64 nor, exactly, a double. A/Bin needs its explicit length 2, as its first byte is a
    // zero.
    std::vector<KeyValue> keys = {
        KeyValue::scalar("Z/First", TicketValue::number(3)),
        KeyValue{"A/Array", true, true, {TicketValue::number(1.5), TicketValue::text("x"), TicketValue::int64(int64_t(1) << 60)}},
        KeyValue{"A/Empty", true, true, {}},
        KeyValue{"A/One", true, true, {TicketValue::number(7)}},
        KeyValue::scalar("A/Int", TicketValue::number(42.6)),
        KeyValue::scalar("A/Int64", TicketValue::int64(5)),
        KeyValue::scalar("A/Int64Big", TicketValue::int64(-(int64_t(1) << 60))),
        KeyValue::scalar("A/NaN", TicketValue::number(nan)),
        KeyValue::scalar("A/Text", TicketValue::text("12")),
        KeyValue::scalar("A/UInt64Big", TicketValue::uint64((uint64_t(1) << 63) + 5)),
        KeyValue::scalar("A/Bin", TicketValue::binary(std::string("\0\1", 2))),
        KeyValue::scalar("A/Gone", TicketValue::number(1)),
        KeyValue::scalar("A/Twice", TicketValue::number(1)),
        KeyValue::absent("A/Gone"),
        KeyValue::scalar("A/Twice", TicketValue::number(2)),
        KeyValue{"A/Int", true, true, {TicketValue::number(8), TicketValue::number(9)}},
    };
    if (names == Names::Empty) {
        // Ahead of every other: a load takes the second for one more element of the first.
        keys.insert(keys.begin(), {KeyValue::scalar("", TicketValue::number(1)), KeyValue::scalar("", TicketValue::number(2))});
    }
    if (names == Names::ZeroByte) {
        // Up to its zero byte the second name is F as well, so a comparison that stops there would
        // take the two for one key.
        keys.push_back(KeyValue::scalar("F", TicketValue::number(4)));
        keys.push_back(KeyValue::scalar(std::string("F\0G", 3), TicketValue::number(5)));
    }
    if (names == Names::LongZeroByte) {
        // Its zero byte in the last eight, which a name's check looks at apart.
        keys.push_back(KeyValue::scalar("Long/Name/F", TicketValue::number(4)));
        // Of the 13 bytes the zero is at index 11, and the last eight are indexes 5 to 12.
        keys.push_back(KeyValue::scalar(std::string("Long/Name/F\0G", 13), TicketValue::number(5)));
    }
    return keys;
}

struct Read {
    std::string key;
    int32_t type;
    int32_t index;
    bool nullOut;
};

// All combinations: 18 names, 7 types, 5 indexes, with and without a buffer, so 18 * 7 * 5 * 2 =
// 1260 reads. A/Missing and A are in none of the key sets. String reads have no place here: they
// yield pointers, which differ between tickets even where the texts agree.
std::vector<Read> everyRead() {
    std::vector<Read> reads;
    for (const char* key : {"Z/First", "A/Array", "A/Empty", "A/One", "A/Int", "A/Int64", "A/Int64Big", "A/NaN", "A/Text",
                            "A/UInt64Big", "A/Bin", "A/Gone", "A/Twice", "A/Missing", "A", "", "F", "Long/Name/F"})
        for (int32_t type : {STICKET_TYPE_NONE, STICKET_TYPE_INT, STICKET_TYPE_UINT32, STICKET_TYPE_DOUBLE, STICKET_TYPE_INT64,
                             STICKET_TYPE_UINT64, STICKET_TYPE_ARRAY})
            for (int32_t index : {-1, 0, 1, 2, 3})
                for (bool nullOut : {false, true}) reads.push_back({key, type, index, nullOut});
    return reads;
}

// The read's result and what it left in its 8 bytes.
std::pair<bool, std::array<uint8_t, 8>> readOnce(ClientContainer* c, int type, int id, const Read& read) {
    std::array<uint8_t, 8> out;
    // The filling shows how much a read wrote: one that stores four bytes leaves the other four at
    // 0xAB. Comparing bytes also lets two equal NaN results match, which as doubles they would
    // not.
    out.fill(0xAB);
    const bool ok = c->GetParameter(c->handle, type, id, read.key.c_str(), read.type, read.nullOut ? nullptr : out.data(),
                                    read.index);
    return {ok, out};
}

TEST(SnapshotParsing, ReadsOfTicketsNobodyDecodedAnswerAsTheDecodedTicket) {
    const auto reads = everyRead();
    // For each kind of names, ticket 0 is read whole first; tickets 1.. each answer one read
    // while nothing else of them was read.
    WireWriter w;
    const std::map<int, Names> types = {
        {7, Names::Plain}, {8, Names::Empty}, {9, Names::ZeroByte}, {10, Names::LongZeroByte}};
    // The count comes ahead of the tickets and must match the loops below: 4 * (1260 + 1) = 5044.
    w.u32(static_cast<uint32_t>(types.size() * (reads.size() + 1)));
    for (const auto& [type, names] : types) {
        const auto keys = awkwardKeys(names);
        for (size_t id = 0; id <= reads.size(); ++id) {
            w.i32(type);
            w.i32(static_cast<int32_t>(id));
            putKeys(w, keys);
        }
    }
    LoginPeer peer(w.take());
    const Login login(peer.port(), "any", "any");
    ASSERT_EQ(login.code(), 0);
    ClientContainer* c = login.container();
    for (const auto& [type, names] : types) {
        const char* text = nullptr;
        // Has to come before the loop, or the first comparison would set two undecoded tickets
        // against each other.
        ASSERT_TRUE(c->GetParameter(c->handle, type, 0, "A/Text", STICKET_TYPE_STRING, &text, -1));
        ASSERT_STREQ(text, "12");
        // Read i goes to ticket i + 1, which no other read touches, while ticket 0 answers them
        // all.
        for (size_t i = 0; i < reads.size(); ++i) {
            const Read& read = reads[i];
            EXPECT_EQ(readOnce(c, type, static_cast<int>(i + 1), read), readOnce(c, type, 0, read))
                << "ticket type " << type << ", key \"" << read.key << "\", read type " << read.type << ", index "
                << read.index << (read.nullOut ? ", no out" : "");
        }
    }
}

TEST(SnapshotParsing, ABatchThatDoesNotParseFailsTheLoginAndOneThatDoesLogsIn) {
    // On the wire a key is its name, a byte of flags, the number of values and, per value, a byte
    // of kind and eight bytes of content. Flags 1 mark a present scalar, with one value, and 0 an
    // absent key, with none. The last case stops after four of the eight bytes.
    const std::vector<std::pair<const char*, std::function<void(WireWriter&)>>> cases = {
        {"bad key flags", [](WireWriter& w) { w.bytes("Device/Id"); w.u8(9); w.u32(0); }},
        {"scalar with two values", [](WireWriter& w) {
             w.bytes("Device/Id"); w.u8(1); w.u32(2); w.u8(1); w.u64(0); w.u8(1); w.u64(0); }},
        {"absent key with a value", [](WireWriter& w) { w.bytes("Device/Id"); w.u8(0); w.u32(1); w.u8(1); w.u64(0); }},
        {"unknown value kind", [](WireWriter& w) { w.bytes("Device/Id"); w.u8(1); w.u32(1); w.u8(5); w.u64(0); }},
        {"cut short", [](WireWriter& w) { w.bytes("Device/Id"); w.u8(1); w.u32(1); w.u8(1); w.u32(0); }},
    };
    // The first ticket is sound in each case, so a failed login shows that one bad key refuses the
    // whole batch.
    for (const auto& [what, damage] : cases) {
        LoginPeer peer(batchWithSecondTicket(damage));
        const Login login(peer.port(), "any", "any");
        EXPECT_NE(login.code(), 0) << what;
    }
    // The same batch with a sound second key: the failures above therefore come from the damage
    // alone.
    LoginPeer peer(batchWithSecondTicket([](WireWriter& w) { putKey(w, KeyValue::scalar("Device/Id", TicketValue::number(4))); }));
    const Login login(peer.port(), "any", "any");
    ASSERT_EQ(login.code(), 0);
    ClientContainer* c = login.container();
    double id = 0;
    ASSERT_TRUE(c->GetParameter(c->handle, 7, 2, "Device/Id", STICKET_TYPE_DOUBLE, &id, -1));
    EXPECT_EQ(id, 4);
    const char* name = nullptr;
    ASSERT_TRUE(c->GetParameter(c->handle, 7, 1, "Device/Name", STICKET_TYPE_STRING, &name, -1));
    EXPECT_STREQ(name, "good");
}

}  // namespace
