// The model's commands under the rights the sessions' own requests obey, on the model seed (admin:
// user 1; operator: user 2; jobs 1, 2, 5-7 are the administrator's, 3 and 4 the operator's; devices
// 1-5 and workflow 1 serve both, workflow 2 the administrator, workflow 3 the operator): each
// command from an operator's session and from an administrator's, its code, and what it did as
// an administrator's session fetches it. And the password digests no operator is shown, in a
// ticket of any type.
#include "TempDir.h"
#include "SimClient.h"
#include "TicketKeys.h"
#include "TicketRequests.h"
#include "../sim/TicketTypes.h"

#include <dravix/SimServer.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

namespace fs = std::filesystem;
using namespace dravix;

// Named: the tests of this binary are compiled together.
namespace model_rights {

constexpr const char* kAdminDigest = "0192023A7BBD73250516F069DF18B500";  // "admin123"

using Tickets = std::map<int, std::vector<KeyValue>>;

// Every ticket of the type as the session fetches it.
Tickets fetchAll(SimClient& c, int type) {
    WireWriter ids;
    ids.i32(type);
    const auto listed = c.request(Op::TicketIds, ids.take());
    EXPECT_TRUE(listed);
    Tickets tickets;
    if (!listed) return tickets;
    WireReader r(*listed);
    EXPECT_EQ(r.i32(), 0);
    for (uint32_t n = r.u32(); n > 0; --n) {
        const int id = r.i32();
        WireWriter address;
        address.i32(type);
        address.i32(id);
        const auto fetched = c.request(Op::Fetch, address.take());
        if (!fetched) continue;
        WireReader keys(*fetched);
        if (keys.i32() == 0) tickets[id] = getKeys(keys);
    }
    return tickets;
}

bool holdsDigest(const std::vector<KeyValue>& keys) {
    return std::any_of(keys.begin(), keys.end(), [](const KeyValue& kv) { return kv.key == "User/Password"; });
}

KeyValue ints(const std::string& key, const std::vector<int>& values) {
    KeyValue kv{key, true, true, {}};
    for (int v : values) kv.elements.push_back(TicketValue::number(v));
    return kv;
}

std::vector<uint8_t> idList(std::vector<int32_t> ids) {
    auto block = makeBlock(-1, kJob, 0, static_cast<int>(ids.size()));
    block.resize(REMOTE_COMMAND_BLOCK_SIZE + 4 * ids.size());
    reinterpret_cast<RemoteCommandBlock*>(block.data())->size = static_cast<int32_t>(block.size());
    std::memcpy(block.data() + REMOTE_COMMAND_BLOCK_SIZE, ids.data(), 4 * ids.size());
    return block;
}

class SeedServer {
public:
    SeedServer() : server(options(root.path())) {
        std::string why;
        EXPECT_TRUE(server.loadSeed(DRAVIX_MODEL_SEED, &why)) << why;
        EXPECT_TRUE(server.start());
        admin = session("admin", "admin-pw");
        operatorSession = session("operator", "operator-pw");
    }
    static SimServer::Options options(const std::string& root) {
        SimServer::Options o;
        o.root = root;
        return o;
    }
    std::unique_ptr<SimClient> session(const char* user, const char* password) {
        auto c = std::make_unique<SimClient>(server.port());
        EXPECT_EQ(c->login(user, password, DRAVIX_CLIENT_KIND_DRIVER), 0) << user;
        return c;
    }
    fs::path folder(const std::string& macro) { return fs::path(*server.localPath("$(" + macro + ")/_")).parent_path(); }

    TempDir root{"dravix-model-rights"};
    SimServer server;
    std::unique_ptr<SimClient> admin, operatorSession;
};

// A command and what it acts on: the tickets of `watched`, or the folder of `folder` (a file put
// there first).
struct Row {
    const char* label;
    const char* command;
    std::vector<uint8_t> block;  // empty: the ticket form with `keys`
    std::vector<KeyValue> keys;
    int watched = -1;
    const char* folder = nullptr;
    int operatorCode = 0;
    int adminCode = 0;
    std::function<void(SeedServer&)> before = nullptr;
};

constexpr int kDenied = COMERR_ACCESS_DENIED, kBad = COMERR_BAD_ARGUMENT;

std::vector<Row> rows() {
    // Device 5 serves the operator alone; workflow 3 does in the seed.
    const auto operatorsOwn = [](SeedServer& s) {
        s.server.setKey(kDevice, 5, ints("Output/Prn/ConnectedUser/ID", {2}));
    };
    // A backup of the server's making; the environment of device 1, saved, then the device gone.
    const auto backedUp = [](SeedServer& s) {
        auto block = makeBlock(0, 0, 0, 0, "TIK", "Nightly");
        ASSERT_EQ(s.admin->command("remote.system.backup", block), 0);
    };
    const auto deviceSaved = [](SeedServer& s) {
        auto block = makeBlock(1, 0, 0, -1, "env1");
        ASSERT_EQ(s.admin->command("remote.system.save.environment", block), 0);
        ASSERT_TRUE(s.server.deleteTicket(kDevice, 1));
    };
    return {
        {"job status of another's job", "remote.set.jobstatus", makeBlock(1, kJob, 0, 50), {}, kJob, nullptr, kDenied, 0},
        {"job status of their own job", "remote.set.jobstatus", makeBlock(3, kJob, 0, 50), {}, kJob, nullptr, 0, 0},
        {"abort of another's job", "remote.job.abort", makeBlock(5, kJob, 0, 81), {}, kJob, nullptr, kDenied, 0},
        {"abort of their own job", "remote.job.abort", makeBlock(4, kJob, 0, 81), {}, kJob, nullptr, 0, 0},
        {"delete of another's job", "remote.job.delete", makeBlock(1, kJob, 0, 0), {}, kJob, nullptr, kDenied, 0},
        {"delete of their own job", "remote.job.delete", makeBlock(3, kJob, 0, 0), {}, kJob, nullptr, 0, 0},
        {"delete of another's nest", "remote.nesting.delete", makeBlock(2, kJob, 0, 0), {}, kJob, nullptr, kDenied, 0},
        {"move back of another's child", "remote.nesting.job.moveback", idList({7}), {}, kJob, nullptr, kDenied, 0},
        {"move back of their own children", "remote.nesting.job.moveback", idList({3, 4}), {}, kJob, nullptr, 0, 0},
        {"step and repeat of another's job", "remote.stepandrepeat.create", makeBlock(1, kJob, 0, 1), {}, kJob, nullptr,
         kDenied, 0},
        {"job tickets cleaned", "remote.system.cleanjobtickets", makeBlock(-1, 0, 0, -1), {}, kJob, nullptr, kDenied, 0},
        {"output cleaned", "remote.system.cleanoutput", makeBlock(-1, 0, 0, -1), {}, -1, "OUTPUT", kDenied, 0},
        {"previews cleaned", "remote.system.cleanpreview", makeBlock(-1, 0, 0, -1), {}, -1, "PREVIEW", kDenied, 0},
        {"temporary files cleaned", "remote.system.cleantemporary", makeBlock(-1, 0, 0, -1), {}, -1, "TEMP", kDenied, 0},
        {"spot colour tables cleaned", "remote.system.cleanmissingtab", makeBlock(-1, 0, 0, -1), {}, -1,
         "SPOTCOLORTABLE", kDenied, 0},
        {"logs cleaned", "remote.system.cleanlogs", makeBlock(-1, 0, 0, -1), {}, -1, "LOGS", kDenied, 0},
        {"delete of a device serving others", "remote.device.delete", makeBlock(0, 0, 0, 1), {}, kDevice, nullptr,
         kDenied, 0},
        {"delete of a device serving them alone", "remote.device.delete", makeBlock(0, 0, 0, 5), {}, kDevice, nullptr, 0,
         0, operatorsOwn},
        {"delete of a workflow serving others", "remote.workflow.delete", makeBlock(0, 0, 0, 2), {}, kWorkflow, nullptr,
         kDenied, 0},
        {"delete of a workflow serving them alone", "remote.workflow.delete", makeBlock(0, 0, 0, 3), {}, kWorkflow,
         nullptr, 0, 0},
        {"delete of a media preset", "remote.mediapreset.delete", makeBlock(0, 0, 0, 2), {}, kMediaPreset, nullptr, 0, 0},
        {"new device", "remote.device.create", makeBlock(0, 0, 0, 101, "New roll"), {}, kDevice, nullptr, 0, 0},
        {"new device from keys", "remote.device.create", {},
         {text("Output/Prn/Info/Manufacturer/PrnName", "From details"), ints("Output/Prn/ConnectedUser/ID", {2})},
         kDevice, nullptr, 0, 0},
        {"new workflow", "remote.workflow.create", makeBlock(4, 1, 0, 3, "New workflow"), {}, kWorkflow, nullptr, 0, 0},
        {"new media preset", "remote.mediapreset.create", makeBlock(0, 0, 0, 5, "New preset"), {}, kMediaPreset, nullptr,
         0, 0},
        {"new printer", "remote.create.printerticket", makeBlock(2, kPrinter, 0, 0), {}, kPrinter, nullptr, 0, 0},
        {"workflow saved from a user", "remote.save.workflow", makeBlock(1, kUser, 0, -1, "", "Admin"), {}, kWorkflow,
         nullptr, kBad, kBad},
        {"workflow saved from a device", "remote.save.workflow", makeBlock(1, kDevice, 0, 1, "", "Device"), {},
         kWorkflow, nullptr, kBad, kBad},
        {"workflow saved over one serving others", "remote.save.workflow", makeBlock(3, kWorkflow, 0, 1, "", "Copy"), {},
         kWorkflow, nullptr, 0, 0},
        {"workflow saved over the administrators own", "remote.save.workflow", makeBlock(3, kWorkflow, 0, 2, "", "Copy"),
         {}, kWorkflow, nullptr, kDenied, 0},
        {"workflow saved from their job as a new one", "remote.save.workflow", makeBlock(3, kJob, 0, -1, "", "Mine"), {},
         kWorkflow, nullptr, 0, 0},
        {"external media deleted", "remote.mismedia.delete", {}, {ints("External/Media/Id", {2})}, kExternalMedia,
         nullptr, 0, 0},
        {"backup", "remote.system.backup", makeBlock(0, 0, 0, 0, "TIK", "Nightly"), {}, kSystem, nullptr, kDenied, 0},
        {"restore reset", "remote.system.restorereset", makeBlock(0, 0, 0, -1), {}, kSystem, nullptr, kDenied, 0,
         [](SeedServer& s) { s.server.setKey(kSystem, 0, num("System/RestoreAtStartup", 1)); }},
        {"restore", "remote.system.restore", makeBlock(1, 0, 0, 0, "$(BACKUP)/Nightly"), {}, kSystem, nullptr, kDenied, 0,
         backedUp},
        {"environment restored", "remote.system.restore.environment", makeBlock(1, 0, 0, -1, "$(ENVIRONMENTS)/env1"),
         {}, kDevice, nullptr, kDenied, 0, deviceSaved},
        {"JDF connection", "remote.system.jdfconnection", makeBlock(1, 0, 0, -1), {}, kSystem, nullptr, kDenied, 0},
    };
}

void PrintTo(const Row& r, std::ostream* os) { *os << r.label; }

class ModelCommandRights : public ::testing::TestWithParam<Row> {};

// The same command from each session on a server of its own: refused, nothing changed; taken,
// the change is there.
TEST_P(ModelCommandRights, AreTheRawRequestsRights) {
    const Row& row = GetParam();
    for (const bool fromAdmin : {false, true}) {
        SeedServer s;
        if (row.before) row.before(s);
        const fs::path file = row.folder ? s.folder(row.folder) / "kept.txt" : fs::path();
        if (row.folder) std::ofstream(file) << "x";
        const Tickets before = row.watched >= 0 ? fetchAll(*s.admin, row.watched) : Tickets{};
        SimClient& c = fromAdmin ? *s.admin : *s.operatorSession;
        std::vector<uint8_t> block = row.block;
        const int code = row.block.empty() ? c.ticketCommand(row.command, row.keys) : c.command(row.command, block);
        const int expected = fromAdmin ? row.adminCode : row.operatorCode;
        const char* who = fromAdmin ? "administrator" : "operator";
        EXPECT_EQ(code, expected) << who;
        const bool changed = row.folder ? !fs::exists(file) : fetchAll(*s.admin, row.watched) != before;
        EXPECT_EQ(changed, expected == 0) << who;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWritingCommand, ModelCommandRights, ::testing::ValuesIn(rows()), [](const auto& info) {
    std::string name = info.param.label;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
});

// What the raw requests do to a job of another user: refused as the commands are.
TEST(JobRights, AJobIsChangedOrDeletedByItsUserOrAnAdministratorOnly) {
    SeedServer s;
    const auto before = fetchAll(*s.admin, kJob);
    const int32_t hold = 36;
    const ValueWrite status = captureWrite("Job/Display/Status", STICKET_TYPE_INT, &hold, -1);
    EXPECT_EQ(write(*s.operatorSession, 1, {status}, kJob), kDenied);
    EXPECT_EQ(putKeys(*s.operatorSession, 1, {num("Job/Display/Status", 36)}, kJob), kDenied);
    EXPECT_EQ(onTicket(*s.operatorSession, Op::Clear, 1, kJob), kDenied);
    EXPECT_EQ(onTicket(*s.operatorSession, Op::Delete, 5, kJob), kDenied);
    // Nor does the operator take another's job, or give their own away.
    EXPECT_EQ(putKeys(*s.operatorSession, 1, {num("Job/Identification/UserID", 2)}, kJob), kDenied);
    EXPECT_EQ(putKeys(*s.operatorSession, 3, {num("Job/Identification/UserID", 1)}, kJob), kDenied);
    EXPECT_EQ(fetchAll(*s.admin, kJob), before);

    EXPECT_EQ(putKeys(*s.operatorSession, 3, {num("Job/Display/Status", 36)}, kJob), 0);
    EXPECT_EQ(onTicket(*s.operatorSession, Op::Delete, 4, kJob), 0);
    EXPECT_EQ(onTicket(*s.admin, Op::Delete, 5, kJob), 0);
    // A job the operator's session made is theirs until it names its user.
    WireWriter create;
    create.i32(kJob);
    const auto made = s.operatorSession->request(Op::Create, create.take());
    ASSERT_TRUE(made);
    WireReader r(*made);
    ASSERT_EQ(r.i32(), 0);
    const int job = r.i32();
    EXPECT_EQ(putKeys(*s.operatorSession, job, {text("Input/Filename", "mine.ps")}, kJob), 0);
    EXPECT_EQ(putKeys(*s.admin, 1, {num("Job/Display/Status", 36)}, kJob), 0);
    const auto after = fetchAll(*s.admin, kJob);
    EXPECT_FALSE(after.count(4) || after.count(5));
    EXPECT_TRUE(after.count(job));
}

// A digest reaches no session but an administrator's, in a ticket of any type: not fetched, not
// in a login's snapshot, not pushed, not in an echo.
TEST(DigestRights, NoOperatorIsShownADigestInATicketOfAnyType) {
    SeedServer s;
    // An administrator writes the digest into tickets that are not users; the operator watches.
    for (const auto& [type, id] : {std::pair{kWorkflow, 1}, std::pair{kDevice, 2}, std::pair{kJob, 3}})
        ASSERT_EQ(putKeys(*s.admin, id, {text("User/Password", kAdminDigest), text("User/Name", "admin")}, type), 0)
            << type;
    for (int pushes = 0; pushes < 3; ++pushes) {
        const auto pushed = s.operatorSession->waitTicketPush(Op::Changed);
        ASSERT_TRUE(pushed);
        EXPECT_FALSE(holdsDigest(pushed->keys)) << pushed->type << "_" << pushed->id;
    }
    // The operator's own write into their job is answered with the keys it touched.
    WireWriter w;
    w.i32(kJob);
    w.i32(3);
    putWrites(w, {captureWrite("User/Password", STICKET_TYPE_STRING, kAdminDigest, -1)});
    const auto echo = s.operatorSession->request(Op::Write, w.take());
    ASSERT_TRUE(echo);
    WireReader r(*echo);
    ASSERT_EQ(r.i32(), 0);
    r.bytes();  // one result per write
    EXPECT_FALSE(holdsDigest(getKeys(r)));
    for (int type : {kSystem, kUser, kWorkflow, kJob, kPrinter, kDevice, kTemplate, kMediaPreset, kExternalMedia})
        for (const auto& [id, keys] : fetchAll(*s.operatorSession, type))
            EXPECT_FALSE(holdsDigest(keys)) << type << "_" << id;
    EXPECT_TRUE(holdsDigest(fetchAll(*s.admin, kWorkflow).at(1)));

    // A new login's snapshot of every ticket.
    SimClient later(s.server.port());
    ASSERT_EQ(later.login("operator", "operator-pw", DRAVIX_CLIENT_KIND_DRIVER), 0);
    size_t seen = 0;
    while (const auto batch = later.waitPush(Op::SnapshotBatch, std::chrono::milliseconds(0))) {
        WireReader r(batch->payload);
        for (uint32_t n = r.u32(); n > 0; --n) {
            const int type = r.i32(), id = r.i32();
            EXPECT_FALSE(holdsDigest(getKeys(r))) << type << "_" << id;
            ++seen;
        }
    }
    EXPECT_GT(seen, 40u);
}

}  // namespace model_rights
