// A job's files, its uploads and what serves every user, under the rights of three sessions on the
// model seed: the administrator (user 1: jobs 1, 2, 5-7, workflow 2), the operator (user 2: jobs 3
// and 4, workflow 3 and its media preset 2) and a plain user (user 4, with a job of their own
// making and nothing else). Each verdict is read from the file's bytes or the administrator's
// fetch, not from the answer's code alone.
#include "TempDir.h"
#include "SimClient.h"
#include "TicketKeys.h"
#include "TicketRequests.h"
#include "../sim/TicketTypes.h"

#include <dravix/SimServer.h>

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace fs = std::filesystem;
using namespace dravix;

// Named: the tests of this binary are compiled together.
namespace file_rights {

// Each session is one bit, so a row can hold a set of sessions as a mask. Operator | Admin is 1 |
// 4 = 5; testing it against Plain gives 5 & 2 = 0, which the tests read as refused.
enum Who { Operator = 1, Plain = 2, Admin = 4 };
constexpr Who kEveryone[] = {Operator, Plain, Admin};
constexpr int kAll = Operator | Plain | Admin;
constexpr int kDenied = COMERR_ACCESS_DENIED;

const char* nameOf(Who who) { return who == Admin ? "administrator" : who == Operator ? "operator" : "plain user"; }

// Views the block's bytes as a command record without copying, so the reference holds only while
// the vector lives and isn't resized. Commands write their results into the block passed to them,
// which is why callers read it after the call.
const RemoteCommandBlock& rec(const std::vector<uint8_t>& block) {
    return *reinterpret_cast<const RemoteCommandBlock*>(block.data());
}

// The model seed with its files: each session's upload and job file, the output, preview and
// thumbnail the jobs' tickets name, a preview no job claims, a logo with its preview, a backup and
// a saved environment. The operator's job names the administrator's job file and preview too.
class Server {
public:
    // The order matters: the seed and the plain user come before the start and the logins, the
    // plain user's job needs their session, and stock() needs all three sessions. The checks are
    // EXPECTs because GoogleTest's ASSERT macros can't be used in a constructor.
    Server() : server(options(root.path())) {
        std::string why;
        EXPECT_TRUE(server.loadSeed(DRAVIX_MODEL_SEED, &why)) << why;
        server.addUser({"plain", "plain-pw", 4, 1});
        EXPECT_TRUE(server.start());
        sessions[Admin] = login("admin", "admin-pw");
        sessions[Operator] = login("operator", "operator-pw");
        sessions[Plain] = login("plain", "plain-pw");
        WireWriter create;
        create.i32(kJob);
        const auto made = as(Plain).request(Op::Create, create.take());
        EXPECT_TRUE(made);
        if (made) {
            WireReader r(*made);
            // The reply is read in order, the code first and then the new job's id, which becomes
            // the plain user's entry in jobs.
            EXPECT_EQ(r.i32(), 0);
            jobs[Plain] = r.i32();
        }
        stock();
    }
    static SimServer::Options options(const std::string& root) {
        SimServer::Options o;
        o.root = root;
        return o;
    }
    std::unique_ptr<SimClient> login(const char* user, const char* password) {
        auto c = std::make_unique<SimClient>(server.port());
        EXPECT_EQ(c->login(user, password, DRAVIX_CLIENT_KIND_DRIVER), 0) << user;
        return c;
    }
    // Takes a single session, not a mask: at() throws for a combination such as Operator | Admin,
    // which has no entry.
    SimClient& as(Who who) { return *sessions.at(who); }
    int ownJob(Who who) const { return jobs.at(who); }

    int handle(Who who) {
        auto block = makeBlock(-1, 0, 0, 0, "", "/home/u/jobs");
        EXPECT_EQ(as(who).command("remote.get.sendjob.handle", block), 0);
        return rec(block).result;
    }
    int put(Who who, const std::string& remote, const std::string& data) {
        WireWriter w;
        w.bytes(remote);
        w.bytes(data);
        return codeOf(as(who).request(Op::PutFile, w.take()));
    }
    // The data is taken from the reply even when the code is a refusal, so a test can see whether
    // refused bytes came along. Without a reply the result is -1 and data stays as the caller left
    // it.
    int get(Who who, const std::string& remote, std::string& data) {
        WireWriter w;
        w.bytes(remote);
        const auto reply = as(who).request(Op::GetFile, w.take());
        if (!reply) return -1;
        WireReader r(*reply);
        const int code = r.i32();
        data = r.bytes();
        return code;
    }
    int stop(Who who, const std::string& name) {
        WireWriter w;
        w.bytes(name);
        return codeOf(as(who).request(Op::StopJob, w.take()));
    }
    // The job the session's user stored under the name, -1 for none.
    int found(Who who, const std::string& name) {
        // The object id counts only when the block's result is 1; anything else becomes -1.
        auto block = makeBlock(-1, 0, 0, 0, "", name);
        EXPECT_EQ(as(who).command("remote.job.findbyname", block), 0);
        return rec(block).result == 1 ? rec(block).objectId : -1;
    }
    int prepare(Who who, int job, const std::string& remote) {
        auto block = makeBlock(job, 1, handle(who), 1, "", remote);
        return as(who).command("remote.job.prepare", block);
    }
    // The ticket's keys as the administrator's session fetches them; none when it is gone.
    std::vector<KeyValue> fetch(int type, int id) {
        // The administrator's session does the reading whoever made the change, so a session's own
        // rights can't hide what its request did. An empty list also stands for any nonzero code.
        WireWriter w;
        w.i32(type);
        w.i32(id);
        const auto reply = as(Admin).request(Op::Fetch, w.take());
        EXPECT_TRUE(reply);
        if (!reply) return {};
        WireReader r(*reply);
        if (r.i32() != 0) return {};
        return getKeys(r);
    }
    // The file's bytes on the server's disk; none when it is not there.
    std::optional<std::string> bytes(const std::string& remote) const {
        // Reads the disk directly, past the server's access checks. No value means there is no
        // such file, which stays distinct from an empty file.
        const auto local = server.localPath(remote);
        std::error_code ec;
        if (!local || !fs::is_regular_file(*local, ec)) return std::nullopt;
        std::ifstream in(*local, std::ios::binary);
        std::ostringstream all;
        all << in.rdbuf();
        return all.str();
    }
    // Writes past the server, so no session has uploaded the file. The path must be one localPath
    // can resolve, since the result is used unchecked.
    void onDisk(const std::string& remote, const std::string& data) {
        const fs::path local = *server.localPath(remote);
        fs::create_directories(local.parent_path());
        std::ofstream(local, std::ios::binary) << data;
    }

    // Declared before the server because the server's options take its path, and members are built
    // in this order. They are destroyed in reverse, so the sessions go first, then the server,
    // then the folder.
    TempDir root{"dravix-file-rights"};
    SimServer server;
    std::map<Who, std::unique_ptr<SimClient>> sessions;
    // The seed supplies these two jobs; the constructor adds the plain user's once it is created,
    // so ownJob(Plain) works only after that.
    std::map<Who, int> jobs{{Admin, 1}, {Operator, 3}};

private:
    void stock() {
        // The uploads are tied to jobs 1 and 3, the ids that found() later returns for their
        // owners.
        EXPECT_EQ(upload(as(Admin), handle(Admin), 1, "admin-job.ps", {"ADMIN UPLOAD"}), 0);
        EXPECT_EQ(upload(as(Operator), handle(Operator), 3, "operator-job.ps", {"OPERATOR UPLOAD"}), 0);
        EXPECT_EQ(put(Admin, "$(JOB)/admin.ps", "ADMIN JOB"), 0);
        // This is the first prepared job on every server. The upload rows that expect
        // preparedJobs() to have size 2 count it plus the one their own request adds.
        EXPECT_EQ(prepare(Admin, 1, "$(JOB)/admin.ps"), 0);
        EXPECT_EQ(put(Operator, "$(JOB)/operator.ps", "OPERATOR JOB"), 0);
        onDisk("$(OUTPUT)/admin.tif", "ADMIN OUTPUT");
        // The file was put straight on disk, so this key in job 1's ticket is what links it to the
        // administrator. The preview and thumbnail below are linked the same way.
        server.setKey(kJob, 1, text("Output/OutputFilePath", "$(OUTPUT)/admin.tif"));
        onDisk("$(OUTPUT)/operator.tif", "OPERATOR OUTPUT");
        server.setKey(kJob, 3, text("Output/OutputFilePath", "$(OUTPUT)/operator.tif"));
        onDisk("$(PREVIEW)/admin.jpg", "ADMIN PREVIEW");
        server.setKey(kJob, 1, text("Sim/Preview", "$(PREVIEW)/admin.jpg"));
        onDisk("$(THUMBNAIL)/admin.jpg", "ADMIN THUMBNAIL");
        server.setKey(kJob, 1, text("Sim/Thumbnail", "$(THUMBNAIL)/admin.jpg"));
        // No ticket is given this path, so its row expects the administrator alone to read it
        // while every session may write over it.
        onDisk("$(PREVIEW)/left.jpg", "LEFT FROM BEFORE");
        // Naming another's file in their own job's ticket claims nothing.
        server.setKey(kJob, 3, text("Sim/Claimed", "$(JOB)/admin.ps"));
        // The rows for both files still expect Admin alone, so a server that took any key naming a
        // file as a claim would fail on the operator's turn.
        server.setKey(kJob, 3, text("Sim/ClaimedPreview", "$(PREVIEW)/admin.jpg"));
        onDisk("$(LOGO)/Zantrel.jpg", "LOGO");
        onDisk("$(PREVIEW)/Logos/Zantrel.jpg", "LOGO PREVIEW");
        // The name Nightly is the file name the backup row reads, so the command has to leave a
        // regular file there; bytes() finds nothing else.
        auto backup = makeBlock(0, 0, 0, 0, "TIK", "Nightly");
        EXPECT_EQ(as(Admin).command("remote.system.backup", backup), 0);
        auto environment = makeBlock(1, 0, 0, -1, "env1");
        EXPECT_EQ(as(Admin).command("remote.system.save.environment", environment), 0);
        onDisk("$(TEMP)/scratch.txt", "SCRATCH");
    }
};

// The readers and writers are masks of Who. With readers at -1 the read is skipped, and the write
// shows who may create the file.
struct FileRow {
    const char* label;
    std::string remote;  // "" : the administrator's upload by its path on the server's disk
    int readers = 0;     // -1: the file is not there to be read
    int writers = 0;
};

// A new file and an existing one in the same folder can differ: everyone may add a logo or an
// upload, but writing over the stocked ones is limited. A new backup stays the administrator's.
std::vector<FileRow> fileRows() {
    return {
        {"the administrators upload", "$(UPLOADJOB)/admin-job.ps", Admin, Admin},
        {"the administrators upload by its path on disk", "", Admin, Admin},
        {"the operators upload", "$(UPLOADJOB)/operator-job.ps", Operator | Admin, Operator | Admin},
        {"a new upload file", "$(UPLOADJOB)/new.ps", -1, kAll},
        {"the administrators job file", "$(JOB)/admin.ps", Admin, Admin},
        {"the operators job file", "$(JOB)/operator.ps", Operator | Admin, Operator | Admin},
        {"the administrators output", "$(OUTPUT)/admin.tif", Admin, Admin},
        {"the operators output", "$(OUTPUT)/operator.tif", Operator | Admin, Operator | Admin},
        {"the administrators preview", "$(PREVIEW)/admin.jpg", Admin, Admin},
        {"the administrators thumbnail", "$(THUMBNAIL)/admin.jpg", Admin, Admin},
        {"a preview no job claims", "$(PREVIEW)/left.jpg", Admin, kAll},
        {"a logo", "$(LOGO)/Zantrel.jpg", kAll, Admin},
        {"a new logo", "$(LOGO)/New.jpg", -1, kAll},
        {"a logos preview", "$(PREVIEW)/Logos/Zantrel.jpg", kAll, Admin},
        {"a backup", "$(BACKUP)/Nightly", Admin, Admin},
        {"a new backup", "$(BACKUP)/Uploaded", -1, Admin},
        {"a saved environment", "$(ENVIRONMENTS)/env1", kAll, Admin},
        {"a temporary file", "$(TEMP)/scratch.txt", kAll, kAll},
    };
}

// GoogleTest finds this overload by the argument's type and prints the label in its messages
// instead of the struct's raw bytes.
void PrintTo(const FileRow& r, std::ostream* os) { *os << r.label; }

// GoogleTest accepts only letters, digits and underscores in parameter names, so "a new logo"
// becomes "a_new_logo". Labels in one list must stay distinct after this, since duplicate names
// are rejected. The cast matters because isalnum is undefined for negative char values.
std::string testName(const char* label) {
    std::string name = label;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
}

class FileRights : public ::testing::TestWithParam<FileRow> {};

// Each session reads the file and writes over it, on a server of its own: a refused read gets
// none of its bytes, a refused write leaves them as they were.
TEST_P(FileRights, AreTheJobsUsersOrAsTheirCommandsSay) {
    const FileRow& row = GetParam();
    for (const Who who : kEveryone) {
        // A new server for each session, because an allowed write replaces the file's bytes and
        // would spoil the next session's comparison.
        Server s;
        // An empty path stands for the upload's location on disk, known only once this server has
        // its temporary root, so the row can't hold it.
        const std::string remote =
            row.remote.empty() ? *s.server.localPath("$(UPLOADJOB)/admin-job.ps") : row.remote;
        const auto before = s.bytes(remote);
        // The read comes before the write, while the file still has its stocked bytes.
        if (row.readers >= 0) {
            ASSERT_TRUE(before) << remote;
            std::string data;
            const bool allowed = (row.readers & who) != 0;
            EXPECT_EQ(s.get(who, remote, data), allowed ? 0 : kDenied) << nameOf(who);
            EXPECT_EQ(data, allowed ? *before : "") << nameOf(who);
        }
        const std::string mine = std::string("BY ") + nameOf(who);
        const bool allowed = (row.writers & who) != 0;
        EXPECT_EQ(s.put(who, remote, mine), allowed ? 0 : kDenied) << nameOf(who);
        // An allowed write must leave exactly the session's text. After a refused one the bytes
        // must equal those from before; for a new file that means there is still none. A plain
        // user on the operator's job file has 5 & 2 = 0, so "OPERATOR JOB" must remain.
        EXPECT_EQ(s.bytes(remote), allowed ? std::optional(mine) : before) << nameOf(who);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKindOfFile, FileRights, ::testing::ValuesIn(fileRows()),
                         [](const auto& info) { return testName(info.param.label); });

// An upload request and what it must leave as it was, or do.
struct UploadRow {
    const char* label;
    int allowed;
    // Returns the request's code, expected to be 0 or kDenied.
    std::function<int(Server&, Who)> request;
    std::function<bool(Server&, Who)> done;  // the request's effect is there
};

std::vector<UploadRow> uploadRows() {
    // A negative job means the session's own. It is looked up when the request runs, because the
    // plain user's job id exists only once a Server has been built.
    const auto sendInto = [](int job, const char* name) {
        return [job, name](Server& s, Who who) {
            return upload(s.as(who), s.handle(who), job < 0 ? s.ownJob(who) : job, name, {"SENT"});
        };
    };
    // True only if the file exists with the sent bytes. The stocked admin-job.ps holds "ADMIN
    // UPLOAD", so it counts as done only after being replaced.
    const auto holds = [](const char* name) {
        return [name](Server& s, Who) { return s.bytes(std::string("$(UPLOADJOB)/") + name) == "SENT"; };
    };
    // The administrator has no exemption here: stopping the operator's upload is allowed to the
    // operator alone, although the file rows let the administrator write over that same file. Each
    // effect must be absent on a freshly stocked server, or a refused request would look as if it
    // had worked.
    return {
        {"a job sent into the administrators job", Admin, sendInto(1, "taken.ps"), holds("taken.ps")},
        {"a job sent over the administrators upload", Admin, sendInto(-1, "admin-job.ps"), holds("admin-job.ps")},
        {"a job sent into their own job", kAll, sendInto(-1, "own.ps"), holds("own.ps")},
        {"the administrators upload stopped", Admin, [](Server& s, Who who) { return s.stop(who, "admin-job.ps"); },
         [](Server& s, Who) { return s.found(Admin, "admin-job.ps") == -1; }},
        {"the operators upload stopped", Operator, [](Server& s, Who who) { return s.stop(who, "operator-job.ps"); },
         [](Server& s, Who) { return s.found(Operator, "operator-job.ps") == -1; }},
        {"a job prepared from the administrators job file", Admin,
         [](Server& s, Who who) { return s.prepare(who, s.ownJob(who), "$(JOB)/admin.ps"); },
         [](Server& s, Who) { return s.server.preparedJobs().size() == 2; }},
        {"the administrators job prepared from their own file", Admin,
         [](Server& s, Who who) {
             // Every session may add this new file, so the refusal expected for the operator and
             // plain user comes from preparing job 1, not from the upload.
             EXPECT_EQ(s.put(who, "$(JOB)/mine.ps", "MINE"), 0);
             return s.prepare(who, 1, "$(JOB)/mine.ps");
         },
         [](Server& s, Who) { return s.server.preparedJobs().size() == 2; }},
    };
}

void PrintTo(const UploadRow& r, std::ostream* os) { *os << r.label; }

class UploadRights : public ::testing::TestWithParam<UploadRow> {};

TEST_P(UploadRights, AreTheSessionUsersOwn) {
    const UploadRow& row = GetParam();
    for (const Who who : kEveryone) {
        Server s;
        const bool allowed = (row.allowed & who) != 0;
        EXPECT_EQ(row.request(s, who), allowed ? 0 : kDenied) << nameOf(who);
        // Comparing the effect with the permission catches both mistakes: a refused request that
        // still acted, and an accepted one that did nothing.
        EXPECT_EQ(row.done(s, who), allowed) << nameOf(who);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryUploadRequest, UploadRights, ::testing::ValuesIn(uploadRows()),
                         [](const auto& info) { return testName(info.param.label); });

// Only the session's user learns that a stored job is held, an administrator neither.
TEST(UploadRights, AStoredJobIsFoundByItsOwnUserOnly) {
    // One server serves all three sessions, since lookups leave the stored jobs as they are.
    Server s;
    for (const Who who : kEveryone) {
        EXPECT_EQ(s.found(who, "admin-job.ps"), who == Admin ? 1 : -1) << nameOf(who);
        EXPECT_EQ(s.found(who, "operator-job.ps"), who == Operator ? 3 : -1) << nameOf(who);
    }
}

// A ticket and who may change it (write, put keys) and delete it.
struct TicketRow {
    const char* label;
    int type;
    int id;
    int changers;
    int deleters;
};

// Using a shared ticket can give the right to change it but not to delete it: workflow 1 and
// device 1 serve both users, so the operator may change them while deleting is the
// administrator's. Media preset 1 is stricter and not even open to the operator's changes.
std::vector<TicketRow> ticketRows() {
    return {
        {"the system ticket", kSystem, 0, Admin, Admin},
        {"the system lists", kSystem, 1, Admin, Admin},
        {"a printer model", kPrinter, 1, Admin, Admin},
        {"a workflow template", kTemplate, 1, Admin, Admin},
        {"printer options", kPrinterOptions, 1, Admin, Admin},
        {"a media preset of the administrators workflow", kMediaPreset, 3, Admin, Admin},
        {"a media preset of a workflow serving both", kMediaPreset, 1, Admin, Admin},
        {"a media preset of the operators workflow", kMediaPreset, 2, Operator | Admin, Operator | Admin},
        {"the administrators workflow", kWorkflow, 2, Admin, Admin},
        {"the operators workflow", kWorkflow, 3, Operator | Admin, Operator | Admin},
        {"a workflow serving both", kWorkflow, 1, Operator | Admin, Admin},
        {"a device serving both", kDevice, 1, Operator | Admin, Admin},
        {"a device serving nobody", kDevice, 6, Admin, Admin},
    };
}

void PrintTo(const TicketRow& r, std::ostream* os) { *os << r.label; }

class SharedTicketRights : public ::testing::TestWithParam<TicketRow> {};

TEST_P(SharedTicketRights, AreAnAdministratorsOrTheirUsers) {
    const TicketRow& row = GetParam();
    for (const Who who : kEveryone) {
        Server s;
        const auto fetch = [&] { return s.fetch(row.type, row.id); };
        // Checks one request twice, by its code and by whether the ticket's keys now differ from
        // the copy taken before it. A refusal that still changed something fails the second check.
        const auto check = [&](const char* what, int code, bool allowed, const std::vector<KeyValue>& before) {
            EXPECT_EQ(code, allowed ? 0 : kDenied) << nameOf(who) << ": " << what;
            EXPECT_EQ(fetch() != before, allowed) << nameOf(who) << ": " << what;
        };
        const bool changes = (row.changers & who) != 0;
        auto before = fetch();
        // An empty list would mean the ticket can't be fetched, and then a deletion would leave
        // nothing to differ from.
        ASSERT_FALSE(before.empty());
        const std::string mine = std::string("by ") + nameOf(who);
        // The write and the key request use different keys, Sim/Note and Sim/Other, so the second
        // still changes the ticket after the first was allowed.
        const ValueWrite write = captureWrite("Sim/Note", STICKET_TYPE_STRING, mine.c_str(), -1);
        check("write", ::write(s.as(who), row.id, {write}, row.type), changes, before);
        // Taken again after each step, or an allowed write's change would be counted as the next
        // request's.
        before = fetch();
        check("put keys", putKeys(s.as(who), row.id, {text("Sim/Other", mine)}, row.type), changes, before);
        before = fetch();
        // Deletion comes last because it ends the ticket. The fetch then returns no keys, which
        // differs from the non-empty copy.
        check("delete", onTicket(s.as(who), Op::Delete, row.id, row.type), (row.deleters & who) != 0, before);
    }
}

INSTANTIATE_TEST_SUITE_P(EverySharedTicket, SharedTicketRights, ::testing::ValuesIn(ticketRows()),
                         [](const auto& info) { return testName(info.param.label); });

// A write that leaves a shared ticket as it was changes nothing that is anyone's.
TEST(SharedTicketRightsUnchanged, AWriteOfWhatTheTicketHoldsIsTaken) {
    Server s;
    const auto name = s.server.key(kSystem, 0, "System/ServerName");
    ASSERT_TRUE(name);
    // The operator may not change the system ticket, yet sending back the value it already holds
    // is answered with 0.
    EXPECT_EQ(putKeys(s.as(Operator), 0, {*name}, kSystem), 0);
    // The session, ticket and key are the same as above, so the new value alone causes the
    // refusal. The last check confirms that the name was kept.
    EXPECT_EQ(putKeys(s.as(Operator), 0, {text("System/ServerName", "Mine")}, kSystem), kDenied);
    EXPECT_EQ(s.server.key(kSystem, 0, "System/ServerName"), name);
}

}  // namespace file_rights
