// The simulated server through its own protocol on loopback.
#include "TempDir.h"
#include "SimClient.h"

#include <dravix/SimServer.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

namespace fs = std::filesystem;
using namespace dravix;
using namespace std::chrono_literals;

namespace {


// Drives a simulated server inside the test process over loopback, and checks both what the
// clients are answered and what the server keeps in its tickets, records and files. Each fixture
// test gets a fresh root and a running server with three users; admin() opens one more logged-in
// session per call, so one session can act while another waits for the push. A command's reply
// comes back in the block that was sent, and rec() reads its fields. The tests outside the fixture
// build their own server, because its root or seed folder must be filled first.
std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A view into the vector, not a copy: it holds only while the block is neither resized nor
// destroyed, and the block must be at least one RemoteCommandBlock long. The tests call it afresh
// after a command instead of keeping the reference.
const RemoteCommandBlock& rec(const std::vector<uint8_t>& block) {
    return *reinterpret_cast<const RemoteCommandBlock*>(block.data());
}

class SimServerTest : public ::testing::Test {
protected:
    // The users differ in what stops them: admin may log in from any client kind, op only from a
    // console, and gone is locked. A constructor can't use ASSERT, so a failed start is reported
    // and the test body still runs.
    SimServerTest() : server(options(root.path())) {
        server.addUser({"admin", "secret", 1, DRAVIX_ACCESS_ADMIN, false, DRAVIX_CLIENT_KIND_ALL});
        server.addUser({"op", "pass", 2, 4, false, DRAVIX_CLIENT_KIND_CONSOLE});
        server.addUser({"gone", "pass", 3, 4, true, DRAVIX_CLIENT_KIND_ALL});
        EXPECT_TRUE(server.start());
    }
    static SimServer::Options options(const std::string& root) {
        SimServer::Options o;
        o.root = root;
        // The delay leaves room to see that an upload has been answered while its status is still
        // unset; the 7 is the status the upload test then expects in the push.
        o.statusDelay = 50ms;
        o.uploadedStatus = 7;
        return o;
    }
    // Each call opens its own connection and session. A failed login marks the test as failed but
    // still returns the client.
    std::unique_ptr<SimClient> admin() {
        auto c = std::make_unique<SimClient>(server.port());
        EXPECT_EQ(c->login("admin", "secret", DRAVIX_CLIENT_KIND_DRIVER), 0);
        return c;
    }

    // Declared before the server, so the folder exists when the options are made and is removed
    // only after the server is gone.
    TempDir root{"dravix-sim"};
    SimServer server;
};

}  // namespace

TEST_F(SimServerTest, LoginMatrix) {
    const struct {
        const char* user;
        const char* password;
        uint32_t kind;
        int code;
    } cases[] = {
        // An unknown name and a locked user are answered as a wrong password is.
        {"nobody", "secret", DRAVIX_CLIENT_KIND_DRIVER, COMERR_WRONG_PASSWORD},
        {"admin", "wrong", DRAVIX_CLIENT_KIND_DRIVER, COMERR_WRONG_PASSWORD},
        {"gone", "pass", DRAVIX_CLIENT_KIND_DRIVER, COMERR_WRONG_PASSWORD},
        {"op", "pass", DRAVIX_CLIENT_KIND_DRIVER, COMERR_NO_MATCHINGGUI_TYPE},
        {"op", "pass", DRAVIX_CLIENT_KIND_CONSOLE, 0},
    };
    for (const auto& c : cases) {
        // A new connection for each case keeps one login's outcome from affecting the next.
        SimClient client(server.port());
        EXPECT_EQ(client.login(c.user, c.password, c.kind), c.code) << c.user << "/" << c.password;
    }
    SimClient client(server.port());
    // Both start at -1, so an output that login leaves untouched can't match the expected id or
    // level.
    int id = -1, level = -1;
    ASSERT_EQ(client.login("admin", "secret", DRAVIX_CLIENT_KIND_DRIVER, &id, &level), 0);
    EXPECT_EQ(id, 1);
    EXPECT_EQ(level, DRAVIX_ACCESS_ADMIN);

    // The login record must keep neither the name nor the request bytes, for failed and successful
    // logins alike.
    for (const auto& r : server.records()) {
        if (r.kind != SimRecord::Kind::Login) continue;
        EXPECT_EQ(r.name, "********");
        EXPECT_EQ(r.request.size(), 0u);
    }
}

TEST_F(SimServerTest, RequestsBeforeLoginAreRefused) {
    SimClient client(server.port());
    auto block = makeBlock(-4, 3, 0, 0);
    EXPECT_EQ(client.command("remote.system.createticket", block), COMERR_INVALID_SESSION);
}

TEST_F(SimServerTest, ValidateUserAnswersInTheResultAndMasksThePassword) {
    auto c = admin();
    const struct {
        const char* user;
        const char* password;
        int result;
    } cases[] = {{"op", "pass", 0}, {"op", "nope", COMERR_WRONG_PASSWORD}, {"gone", "pass", COMERR_WRONG_PASSWORD},
                 {"who", "pass", COMERR_WRONG_PASSWORD}};
    for (const auto& v : cases) {
        auto block = makeBlock(0, DRAVIX_VALIDATE_USER_CODE, 0, -1, v.password, v.user);
        // The command succeeds even for a wrong password; the verdict on the user is in the
        // block's result field. Checking only the return code would accept everyone.
        ASSERT_EQ(c->command("remote.validate.user", block), 0);
        EXPECT_EQ(rec(block).result, v.result) << v.user;
    }
    for (const auto& r : server.records()) {
        // Login records have an empty request, so reading one as a block would run past its end.
        // In command records the password sits in text1 and must be masked in the request and in
        // the reply.
        if (r.kind != SimRecord::Kind::Command) continue;
        EXPECT_STREQ(rec(r.request).text1, "********");
        EXPECT_STREQ(rec(r.reply).text1, "********");
    }
}

TEST_F(SimServerTest, CreateTicketGivesSequentialIdsAndPushesCreation) {
    auto c = admin();
    // Logged in before the first creation, so that it is there to receive all three pushes.
    auto watcher = admin();
    int previous = 0;
    for (int i = 0; i < 3; ++i) {
        auto block = makeBlock(DRAVIX_ID_NEW, DRAVIX_TT_JOB, 0, 0);
        ASSERT_EQ(c->command("remote.system.createticket", block), 0);
        EXPECT_EQ(rec(block).result, 1);
        EXPECT_LE(rec(block).objectId, 0xFFFFFF);
        // The first id isn't fixed, so only the later ones are compared: each must be one above
        // the id before it.
        if (i > 0) {
            EXPECT_EQ(rec(block).objectId, previous + 1);
        }
        previous = rec(block).objectId;
        EXPECT_TRUE(server.hasTicket(DRAVIX_TT_JOB, previous));
        // Takes one push per round, which keeps the pushes in step with the creations. The payload
        // starts with the ticket type, then the id.
        const auto push = watcher->waitPush(Op::Created);
        ASSERT_TRUE(push);
        WireReader r(push->payload);
        EXPECT_EQ(r.i32(), DRAVIX_TT_JOB);
        EXPECT_EQ(r.i32(), previous);
    }
}

TEST_F(SimServerTest, PrepareRecordsItsFieldsAndUploadIsStoredThenStatusSet) {
    auto c = admin();
    auto watcher = admin();
    auto handleBlock = makeBlock(-1, 0, 0, 0, "", "/home/u/jobs");
    ASSERT_EQ(c->command("remote.get.sendjob.handle", handleBlock), 0);
    // The handle comes back in result, whereas the new ticket's id comes back in objectId. The
    // prepare command needs both, so these two calls must come first.
    const int handle = rec(handleBlock).result;
    auto createBlock = makeBlock(DRAVIX_ID_NEW, DRAVIX_TT_JOB, 0, 0);
    ASSERT_EQ(c->command("remote.system.createticket", createBlock), 0);
    const int jobId = rec(createBlock).objectId;

    auto prepare = makeBlock(jobId, 12, handle, 34, "5", "$(JOB)/a.ps");
    ASSERT_EQ(c->command("remote.job.prepare", prepare), 0);
    const auto jobs = server.preparedJobs();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].jobId, jobId);
    EXPECT_EQ(jobs[0].deviceId, 12);
    EXPECT_EQ(jobs[0].handle, handle);
    EXPECT_EQ(jobs[0].workflowId, 34);
    EXPECT_EQ(jobs[0].media, "5");
    EXPECT_EQ(jobs[0].remoteName, "$(JOB)/a.ps");
    const auto records = server.records();
    const auto it = std::find_if(records.begin(), records.end(), [](const SimRecord& r) { return r.name == "remote.job.prepare"; });
    ASSERT_NE(it, records.end());
    // Compared with a newly made block, since the one sent has been handed to command(), which
    // puts the reply into it.
    EXPECT_EQ(it->request, makeBlock(jobId, 12, handle, 34, "5", "$(JOB)/a.ps"));

    // The explicit length keeps what follows the embedded zero; 12 also counts the literal's
    // closing zero. The upload is cut after 5 bytes, so the first part ends in the embedded zero
    // and the second carries the other 7.
    const std::string data("%!PS\0\x01\xff end", 12);
    EXPECT_EQ(upload(*c, handle, jobId, "a.ps", {data.substr(0, 5), data.substr(5)}), 0);
    EXPECT_EQ(readAll(root.path() + "/UploadJob/a.ps"), data);
    // The status follows the upload by the fixture's 50 ms, so the key is still absent right after
    // the answer.
    EXPECT_FALSE(server.key(DRAVIX_TT_JOB, jobId, "Job/Identification/Status"));

    // Waiting for the push instead of sleeping means the status is known to be set when the key is
    // read at the end.
    const auto push = watcher->waitPush(Op::Changed);
    ASSERT_TRUE(push);
    WireReader r(push->payload);
    EXPECT_EQ(r.i32(), DRAVIX_TT_JOB);
    EXPECT_EQ(r.i32(), jobId);
    const auto keys = getKeys(r);
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0], KeyValue::scalar("Job/Identification/Status", TicketValue::number(7)));
    EXPECT_TRUE(server.key(DRAVIX_TT_JOB, jobId, "Job/Identification/Status"));
}

TEST_F(SimServerTest, PrepareWithAnUnknownHandleFails) {
    auto c = admin();
    // The ticket really exists, so the refusal can only be due to the handle, which was never
    // given out.
    const int jobId = server.createTicket(DRAVIX_TT_JOB);
    auto prepare = makeBlock(jobId, 1, 999, 1, "", "$(JOB)/a.ps");
    EXPECT_EQ(c->command("remote.job.prepare", prepare), COMERR_UNKNOWN_JOB);
}

TEST_F(SimServerTest, RemotePathsLeavingTheRootAreRefused) {
    auto c = admin();
    // Three ways out: climbing from a placeholder folder, an absolute path, and climbing from the
    // root. As $(JOB) is the Job folder in the root, its two steps up end beside the root, where
    // the check after the loop looks.
    for (const char* remote : {"$(JOB)/../../escape.txt", "/tmp/escape.txt", "../escape.txt"}) {
        WireWriter w;
        w.bytes(remote);
        w.bytes("data");
        const auto reply = c->request(Op::PutFile, w.take());
        ASSERT_TRUE(reply);
        EXPECT_EQ(WireReader(*reply).i32(), COMERR_REMOTE_FILE) << remote;
    }
    EXPECT_FALSE(fs::exists(fs::path(root.path()).parent_path() / "escape.txt"));

    WireWriter w;
    w.bytes("$(JOB)/in.bin");
    w.bytes(std::string("\0\0x", 3));
    ASSERT_TRUE(c->request(Op::PutFile, w.take()));
    WireWriter g;
    // A full path is accepted as long as it lies inside the root, and names the same file as the
    // $(JOB) form. The zero bytes must survive both directions.
    g.bytes(root.path() + "/Job/in.bin");
    const auto got = c->request(Op::GetFile, g.take());
    ASSERT_TRUE(got);
    WireReader r(*got);
    EXPECT_EQ(r.i32(), 0);
    EXPECT_EQ(r.bytes(), std::string("\0\0x", 3));
}

TEST_F(SimServerTest, WritesReachOtherSessionsAsWholeKeys) {
    server.setKey(DRAVIX_TT_PRINTER, 1, KeyValue::scalar("Printer/Name", TicketValue::text("P1")));
    auto writer = admin();
    auto watcher = admin();
    const int32_t v = 5;
    WireWriter w;
    w.i32(DRAVIX_TT_PRINTER);
    w.i32(1);
    // The reply has one byte per write: the first two are taken and the last is refused, while the
    // request as a whole still answers 0. One bad write therefore doesn't undo the others.
    putWrites(w, {captureWrite("Printer/Width", STICKET_TYPE_INT, &v, -1),
                  captureWrite("Printer/Width", STICKET_TYPE_INT, &v, -2), captureWrite("Bad", 6, &v, -1)});
    const auto reply = writer->request(Op::Write, w.take());
    ASSERT_TRUE(reply);
    WireReader r(*reply);
    EXPECT_EQ(r.i32(), 0);
    EXPECT_EQ(r.bytes(), std::string("\x01\x01\x00", 3));

    // Pushes about other ticket types may come first and are skipped. The loop also ends when no
    // push arrives, which the next check reports.
    std::optional<Frame> push;
    do push = watcher->waitPush(Op::Changed);
    while (push && WireReader(push->payload).i32() != DRAVIX_TT_PRINTER);
    ASSERT_TRUE(push);
    WireReader p(push->payload);
    p.i32();
    EXPECT_EQ(p.i32(), 1);
    const auto keys = getKeys(p);
    ASSERT_EQ(keys.size(), 2u);
    // Two writes to one key arrive as a single key with both its values, 5 and 5, so a watcher
    // needn't replay the writes. The refused key is sent too, marked absent.
    EXPECT_EQ(keys[0], (KeyValue{"Printer/Width", true, true, {TicketValue::number(5), TicketValue::number(5)}}));
    EXPECT_EQ(keys[1], KeyValue::absent("Bad"));
}

// Only creation makes a ticket: a write or a merge into one the server lacks is refused.
TEST_F(SimServerTest, WritesToAMissingTicketAreRefusedAndMakeNone) {
    auto c = admin();
    const int32_t v = 5;
    WireWriter write;
    write.i32(DRAVIX_TT_PRINTER);
    write.i32(987654);
    putWrites(write, {captureWrite("Printer/Width", STICKET_TYPE_INT, &v, -1)});
    const auto written = c->request(Op::Write, write.take());
    ASSERT_TRUE(written);
    EXPECT_EQ(WireReader(*written).i32(), COMERR_BAD_ARGUMENT);

    WireWriter merge;
    merge.i32(DRAVIX_TT_USER);
    merge.i32(-1);
    putKeys(merge, {KeyValue::scalar("User/Name", TicketValue::text("nobody"))});
    const auto merged = c->request(Op::PutKeys, merge.take());
    ASSERT_TRUE(merged);
    EXPECT_EQ(WireReader(*merged).i32(), COMERR_BAD_ARGUMENT);

    EXPECT_FALSE(server.hasTicket(DRAVIX_TT_PRINTER, 987654));
    EXPECT_FALSE(server.hasTicket(DRAVIX_TT_USER, -1));
    // No printer ticket may exist at all, which also rules out one made under some other id.
    EXPECT_TRUE(server.ticketIds(DRAVIX_TT_PRINTER).empty());
}

TEST_F(SimServerTest, MalformedFrameClosesOnlyThatConnection) {
    // Opened before the bad connections and used after them, so it shows that an existing session
    // outlives them.
    auto good = admin();
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"huge length", {0xFF, 0xFF, 0xFF, 0xFF}},
        {"short length", {2, 0, 0, 0, 'D', 'X'}},
        {"bad magic", {9, 0, 0, 0, 'Z', 'Z', 1, 0, 0, 0, 0, 1, 0}},
        {"reply kind", {9, 0, 0, 0, 0x44, 0x58, 2, 0, 0, 0, 0, 1, 0}},
        {"truncated probe", {11, 0, 0, 0, 0x44, 0x58, 1, 1, 0, 0, 0, 1, 0, 7, 7}},
        {"unknown op", {9, 0, 0, 0, 0x44, 0x58, 1, 1, 0, 0, 0, 0x77, 0}},
    };
    for (const auto& c : cases) {
        SimClient bad(server.port());
        // This case logs in first, so that the closing can't be put down to a missing login.
        if (std::string(c.what) == "unknown op") {
            ASSERT_EQ(bad.login("admin", "secret", 1), 0);
        }
        ASSERT_TRUE(bad.socket().sendAll(c.bytes.data(), c.bytes.size()));
        EXPECT_TRUE(bad.waitClosed()) << c.what;
    }
    auto block = makeBlock(0, 0, 0, -1);
    ASSERT_EQ(good->command("remote.system.isalive", block), 0);
    EXPECT_GE(rec(block).result, 0);
}

namespace {

// Resident memory of this process, the in-process server's included.
size_t residentBytes() {
    // Skips the six characters of "VmRSS:"; stoul passes over the blanks and stops at the unit,
    // and the kilobytes become bytes. The result is 0 when there is no such line.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stoul(line.substr(6)) * 1024;
    return 0;
}

// A frame header announcing `body` bytes that never follow.
std::vector<uint8_t> announce(uint32_t body, Op op) {
    // After the length come 2 + 1 + 4 + 2 = 9 header bytes and the 7 of "partial", so the reader
    // gets past the header and is left waiting for a payload.
    WireWriter w;
    w.u32(body);
    w.u16(FRAME_MAGIC);
    w.u8(static_cast<uint8_t>(FrameKind::Request));
    w.u32(1);
    w.u16(static_cast<uint16_t>(op));
    w.raw("partial", 7);
    return w.take();
}

}  // namespace

TEST_F(SimServerTest, AnnouncedHugeFramesCostNothingUntilTheirBytesArrive) {
    const size_t before = residentBytes();
    std::vector<std::unique_ptr<SimClient>> peers;
    for (int i = 0; i < 12; ++i) {
        // Half of them log in first, so the large post-login cap applies to them.
        auto peer = i % 2 ? admin() : std::make_unique<SimClient>(server.port());
        const auto bytes = announce(FRAME_MAX_BODY, Op::PutFile);
        ASSERT_TRUE(peer->socket().sendAll(bytes.data(), bytes.size()));
        // Keeps the connection open; a client destroyed here would end the server's wait, and the
        // memory reading would miss it.
        peers.push_back(std::move(peer));
    }
    // Even numbers are the six peers that never logged in. The six odd ones stay connected,
    // halfway through their frames, while memory is measured.
    for (int i = 0; i < 12; i += 2) EXPECT_TRUE(peers[i]->waitClosed()) << "before login the cap is small";
    std::this_thread::sleep_for(200ms);  // lets the logged-in readers reach their payloads
    // The 64 MiB allowance covers all the peers together, not each one.
    EXPECT_LT(residentBytes(), before + 64u * 1024u * 1024u);
    auto block = makeBlock(0, 0, 0, -1);
    // A new session must still be served while the six unfinished frames are pending.
    EXPECT_EQ(admin()->command("remote.system.isalive", block), 0);
}

TEST_F(SimServerTest, UploadsAreTakenWholeOrNotAtAll) {
    auto c = admin();
    auto handleBlock = makeBlock(-1, 0, 0, 0, "", "/home/u/jobs");
    ASSERT_EQ(c->command("remote.get.sendjob.handle", handleBlock), 0);
    const int handle = rec(handleBlock).result;
    // Only one handle was asked for, so the next number belongs to no job.
    EXPECT_EQ(upload(*c, handle + 1, 1, "x.ps", {"a"}), COMERR_UNKNOWN_JOB);
    EXPECT_EQ(upload(*c, handle, 1, "../x.ps", {"a"}), COMERR_REMOTE_FILE);

    // Fewer bytes than announced at the end: refused, and nothing is left behind.
    WireWriter open;
    // The upload is spelled out by hand because its end has to disagree with its data.
    open.i32(handle);
    open.i32(1);
    open.i32(0);
    open.i32(0);
    open.bytes("$(UPLOADJOB)");
    open.bytes("short.ps");
    auto opened = c->request(Op::SendJob, open.take());
    ASSERT_TRUE(opened);
    WireReader r(*opened);
    ASSERT_EQ(r.i32(), 0);
    WireWriter end;
    // The id from the opening reply ties the end to this upload. The end announces 10 bytes
    // although none were sent, so the server has to compare the counts.
    end.u32(r.u32());
    end.u64(10);
    end.u8(1);
    const auto ended = c->request(Op::JobEnd, end.take());
    ASSERT_TRUE(ended);
    EXPECT_EQ(WireReader(*ended).i32(), COMERR_REMOTE_FILE);
    EXPECT_TRUE(fs::is_empty(root.path() + "/UploadJob"));

    // A connection lost halfway leaves no part file and no taken job.
    server.dropUploadsAfter(3);
    EXPECT_EQ(upload(*c, handle, 1, "cut.ps", {"abc", "def"}), COMERR_SERVER_UNAVAIL);
    EXPECT_TRUE(c->waitClosed());
    server.clearFaults();
    EXPECT_TRUE(fs::is_empty(root.path() + "/UploadJob"));
    // The first session is closed by now, so another one asks. StopJob not knowing the name shows
    // that the job wasn't taken.
    auto other = admin();
    WireWriter name;
    name.bytes("cut.ps");
    const auto stopped = other->request(Op::StopJob, name.take());
    ASSERT_TRUE(stopped);
    EXPECT_EQ(WireReader(*stopped).i32(), COMERR_UNKNOWN_JOB);
}

// A job is stored before its client hears so, and the client that lost the answer can ask
// for it by its name; only the user who stored it learns of it, while its ticket lives.
TEST_F(SimServerTest, AStoredJobIsFoundByItsNameForItsOwnUserOnly) {
    auto c = admin();
    auto handleBlock = makeBlock(-1, 0, 0, 0, "", "/home/u/jobs");
    ASSERT_EQ(c->command("remote.get.sendjob.handle", handleBlock), 0);
    const int handle = rec(handleBlock).result;
    const int jobId = server.createTicket(DRAVIX_TT_JOB);
    // Holding the answer to job.end stops the server between storing the job and telling its
    // client, which is the moment this test is about.
    SimScript held;
    held.hold = true;
    server.scriptCommand("job.end", held);
    int ended = -1;
    // The upload blocks until release(), so it needs its own thread. It writes `ended`, which may
    // only be read after join().
    std::thread uploading([&] { ended = upload(*c, handle, jobId, "found.ps", {"%!PS\n"}); });
    ASSERT_EQ(server.waitHeld("job.end", 1, 5s), 1u);

    auto asker = admin();
    SimClient op(server.port());
    ASSERT_EQ(op.login("op", "pass", DRAVIX_CLIENT_KIND_CONSOLE), 0);
    // Not finding a job is no error: the command answers 0 either way, and the pair tells them
    // apart, (1, id) when found and (0, -1) when not.
    const auto find = [](SimClient& client, const std::string& name) {
        auto block = makeBlock(-1, 0, 0, 0, "", name);
        EXPECT_EQ(client.command("remote.job.findbyname", block), 0);
        return std::make_pair(rec(block).result, rec(block).objectId);
    };
    EXPECT_EQ(find(*asker, "found.ps"), std::make_pair(1, jobId));  // stored, not yet answered
    EXPECT_EQ(find(*asker, "other.ps"), std::make_pair(0, -1));
    EXPECT_EQ(find(op, "found.ps"), std::make_pair(0, -1));  // another user's job
    ASSERT_TRUE(server.release("job.end"));
    uploading.join();
    EXPECT_EQ(ended, 0);
    ASSERT_TRUE(server.deleteTicket(DRAVIX_TT_JOB, jobId));
    // The stored file alone isn't enough: once the ticket is deleted, even the job's own user no
    // longer finds it.
    EXPECT_EQ(find(*asker, "found.ps"), std::make_pair(0, -1));
}

TEST_F(SimServerTest, FaultsCanBeInjected) {
    auto c = admin();
    server.failCommand("remote.system.createticket", -7);
    auto block = makeBlock(DRAVIX_ID_NEW, 3, 0, 0);
    EXPECT_EQ(c->command("remote.system.createticket", block), -7);
    // A code of 0 lifts the injected failure; otherwise the next call would still answer -7.
    server.failCommand("remote.system.createticket", 0);
    // The command still succeeds, but its objectId is overwritten with 0x1000000, one above the
    // 0xFFFFFF that created ids stay within in the creation test.
    server.overrideReply("remote.system.createticket", offsetof(RemoteCommandBlock, objectId), 0x1000000);
    block = makeBlock(DRAVIX_ID_NEW, 3, 0, 0);
    EXPECT_EQ(c->command("remote.system.createticket", block), 0);
    EXPECT_EQ(rec(block).objectId, 0x1000000);

    server.setProbeMode(SimServer::ProbeMode::Negative);
    block = makeBlock(0, 0, 0, -1);
    EXPECT_EQ(c->command("remote.system.isalive", block), 0);
    EXPECT_EQ(rec(block).result, -1);
    server.setProbeMode(SimServer::ProbeMode::Silent);
    // Sent as a raw request so that the wait can be cut to 200 ms, since no answer is expected.
    WireWriter w;
    w.bytes("remote.system.isalive");
    w.bytes(std::string(block.begin(), block.end()));
    EXPECT_FALSE(c->request(Op::Command, w.take(), 200ms));

    auto unknown = makeBlock(0, 0, 0, 0);
    // A new session, because the old one still has an unanswered probe outstanding.
    auto fresh = admin();
    EXPECT_EQ(fresh->command("remote.no.such.command", unknown), COMERR_UNKNOWN_COMMAND);
    // The handler's return value becomes the command's code and its record becomes the reply
    // block, so 0 and 42 reach the client separately.
    server.onCommand("remote.no.such.command", [](SimCommand& cmd) {
        cmd.record()->result = 42;
        return 0;
    });
    EXPECT_EQ(fresh->command("remote.no.such.command", unknown), 0);
    EXPECT_EQ(rec(unknown).result, 42);
}

TEST_F(SimServerTest, StopsAndRestartsOnTheSamePort) {
    auto c = admin();
    // Noted before the stop. The options name no port, so the check after the restart shows that
    // the server keeps the one it had.
    const int port = server.port();
    server.stop();
    EXPECT_TRUE(c->waitClosed());
    EXPECT_FALSE(SimClient(port).connected());
    ASSERT_TRUE(server.start());
    EXPECT_EQ(server.port(), port);
    SimClient again(port);
    EXPECT_EQ(again.login("admin", "secret", 1), 0);
}

// A server killed mid-upload leaves its part file; the next server on that root removes it,
// and only such files.
TEST(SimServerStart, RemovesTheUnfinishedUploadsOfAServerThatWasKilled) {
    TempDir root("sim-start");
    fs::create_directories(root.path() + "/UploadJob/sub");
    // Only names ending in ".part-", a number, "-" and a number count as unfinished, in subfolders
    // too. The kept names come close: "notes.part-x" lacks the numbers and "b.ps.part" ends too
    // early.
    const std::string stale[] = {root.path() + "/UploadJob/job.ps.part-3-0", root.path() + "/UploadJob/sub/a.ps.part-12-4"};
    const std::string kept[] = {root.path() + "/UploadJob/job.ps", root.path() + "/UploadJob/notes.part-x",
                                root.path() + "/UploadJob/b.ps.part"};
    for (const auto& file : stale) std::ofstream(file) << "half";
    for (const auto& file : kept) std::ofstream(file) << "whole";
    SimServer::Options o;
    o.root = root.path();
    // Building the server is enough to clear the folder; start() is never called here.
    SimServer server(o);
    for (const auto& file : stale) EXPECT_FALSE(fs::exists(file)) << file;
    for (const auto& file : kept) EXPECT_EQ(readAll(file), "whole") << file;
}

TEST(SimServerSeed, LoadsUsersAndRefusesAMissingFolder) {
    TempDir root{"dravix-sim"}, seed{"dravix-sim"};
    // The last two fields are optional: admin gives four, op all six. The # line is skipped, kinds
    // may be in hex, and the 1 in op's fifth field locks that user, which is why the right
    // password is refused below.
    std::ofstream(seed.path() + "/users.txt") << "# name password id level locked kinds\n"
                                                  "admin secret 1 16\nop pass 2 4 1 0x4\n";
    // An XML file whose name isn't a ticket's must not make the load fail.
    std::ofstream(seed.path() + "/notes.xml") << "not a ticket name";
    SimServer::Options o;
    o.root = root.path();
    SimServer server(o);
    std::string error;
    ASSERT_TRUE(server.loadSeed(seed.path(), &error)) << error;
    EXPECT_EQ(server.key(DRAVIX_TT_USER, 2, "User/Name"), KeyValue::scalar("User/Name", TicketValue::text("op")));
    ASSERT_TRUE(server.start());
    EXPECT_EQ(SimClient(server.port()).login("op", "pass", DRAVIX_CLIENT_KIND_DRIVER), COMERR_WRONG_PASSWORD);
    EXPECT_EQ(SimClient(server.port()).login("admin", "secret", 1), 0);
    EXPECT_FALSE(server.loadSeed(root.path() + "/missing", &error));

    std::ofstream(seed.path() + "/users.txt") << "broken line\n";
    EXPECT_FALSE(server.loadSeed(seed.path(), &error));
    EXPECT_EQ(error, "users line 1: expected 4 to 6 fields");
}

TEST(SimServerSeed, LoadsTicketXmlFiles) {
    TempDir root{"dravix-sim"}, seed{"dravix-sim"};
    // The file name gives ticket type 5 and id 1, and nested elements become the key's path, as in
    // Printer/Name. The two Mode elements become one key with two values in file order.
    std::ofstream(seed.path() + "/5_1.xml", std::ios::binary)
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<ticket>\r\n\t<Printer>\r\n"
           "\t\t<Name type=\"string\">Big One</Name>\r\n\t\t<Width type=\"int\">1600</Width>\r\n"
           "\t\t<Mode type=\"string\">draft</Mode>\r\n\t\t<Mode type=\"string\">fine</Mode>\r\n"
           "\t</Printer>\r\n</ticket>\r\n";
    std::ofstream(seed.path() + "/0_0.xml", std::ios::binary)
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<ticket>\r\n\t<System>\r\n"
           "\t\t<ServerName type=\"string\">Tarvo-Server.Seeded</ServerName>\r\n\t</System>\r\n</ticket>\r\n";
    SimServer::Options o;
    o.root = root.path();
    SimServer server(o);
    std::string error;
    ASSERT_TRUE(server.loadSeed(seed.path(), &error)) << error;
    EXPECT_EQ(server.key(5, 1, "Printer/Name"), KeyValue::scalar("Printer/Name", TicketValue::text("Big One")));
    EXPECT_EQ(server.key(5, 1, "Printer/Width"), KeyValue::scalar("Printer/Width", TicketValue::number(1600)));
    EXPECT_EQ(server.key(5, 1, "Printer/Mode"),
              (KeyValue{"Printer/Mode", true, true, {TicketValue::text("draft"), TicketValue::text("fine")}}));
    EXPECT_EQ(server.ticketIds(5), std::vector<int>{1});
    EXPECT_EQ(server.key(0, 0, "System/ServerName"),
              KeyValue::scalar("System/ServerName", TicketValue::text("Tarvo-Server.Seeded")));
    // Creation goes on from the seeded id 1, so a loaded ticket is never overwritten by a new one.
    EXPECT_EQ(server.createTicket(5), 2);
}
