// The model's remote commands against the simulated server started from the model seed: their
// effect on tickets and files, their refusals, scripted answers, and the seed's own references.
#include "TempDir.h"
#include "SimClient.h"
#include "SimProgram.h"
#include "TicketKeys.h"
#include "../sim/TicketTypes.h"

#include <dravix/SimServer.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <set>
#include <thread>

namespace fs = std::filesystem;
using namespace dravix;
using namespace std::chrono_literals;

namespace {

// Builds a key with several numbers, kept in the order given. Requests use it for id lists, and
// since whole KeyValue vectors are compared with ==, the two flags have to match what the server
// sends back or logs.
KeyValue ints(const std::string& key, std::vector<int> values) {
    KeyValue kv{key, true, true, {}};
    for (int v : values) kv.elements.push_back(TicketValue::number(v));
    return kv;
}

// A missing key and a key without elements both come out as an empty vector. Tests that need to
// tell the two apart have to look at the optional itself. Elements are read as doubles and cut to
// int, which suits ids and flags.
std::vector<int> intsOf(const std::optional<KeyValue>& kv) {
    std::vector<int> out;
    if (kv)
        for (const auto& e : kv->elements) out.push_back(static_cast<int>(e.asDouble()));
    return out;
}

// Puts a small file where a command is to find one. The folders are made first because ofstream
// does not create them, and the temporary stream closes at the end of the statement, so the byte
// is on disk before the next command runs. The lone "x" also serves as a file the server did not
// write itself, as in RestoreForeignFile.
void touch(const fs::path& file) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "x";
}

// One server on its own temporary root with the model seed loaded, and one client logged in as
// admin. Each test builds its own, so a case may delete tickets or empty folders without
// disturbing the next one. Tests reach the server in two ways: through the client, as a remote
// caller would, or directly through `server` to prepare and inspect state.
class ModelSeedServer {
public:
    // The order matters: the seed is loaded before the server starts taking connections, and the
    // port is asked for after start(). EXPECT is used because gtest's ASSERT macros return from
    // the function and cannot stand in a constructor, so a failed load is reported and
    // construction goes on.
    ModelSeedServer() : server(options(root.path())) {
        std::string why;
        EXPECT_TRUE(server.loadSeed(DRAVIX_MODEL_SEED, &why)) << why;
        EXPECT_TRUE(server.start());
        client = std::make_unique<SimClient>(server.port());
        EXPECT_EQ(client->login("admin", "admin-pw", DRAVIX_CLIENT_KIND_DRIVER), 0);
    }
    // Static, because it runs while `server` is still being constructed, and so that a test can
    // start a server with the same settings but no seed.
    static SimServer::Options options(const std::string& root) {
        SimServer::Options o;
        o.root = root;
        // The delay before a passing state such as "Cancelling" or "stopping" gives way to its
        // final one. Short, so that tests polling for the final state end quickly.
        o.statusDelay = 20ms;
        return o;
    }
    // Reads the first element straight from the server, not over the connection. -999 stands for a
    // missing or empty key; the tests expect 0 and -1 as real values, so neither could serve as
    // the marker.
    int intKey(int type, int id, const std::string& key) {
        const auto kv = server.key(type, id, key);
        return kv && !kv->elements.empty() ? static_cast<int>(kv->elements.front().asDouble()) : -999;
    }
    std::string textKey(int type, int id, const std::string& key) {
        const auto kv = server.key(type, id, key);
        return kv && !kv->elements.empty() ? kv->elements.front().bytes : "<none>";
    }
    // localPath() is given a path below the macro, so a dummy name is appended and then cut off:
    // folder("BACKUP") resolves "$(BACKUP)/_" and returns its parent. The result is dereferenced
    // unchecked, so the macro must be one the server can resolve.
    fs::path folder(const std::string& macro) {
        return fs::path(*server.localPath("$(" + macro + ")/_")).parent_path();
    }

    // The order of these members is needed. `server` is built from root.path(), and destruction
    // runs backwards: the client goes first, then the server, and the temporary folder last, when
    // nothing uses it.
    TempDir root{"dravix-commands"};
    SimServer server;
    std::unique_ptr<SimClient> client;
};

// A view into the vector's bytes, not a copy. It holds until the vector is resized or destroyed,
// and the vector must contain a whole block. The reply of a ticket command is empty and must not
// be passed here.
const RemoteCommandBlock& rec(const std::vector<uint8_t>& block) {
    return *reinterpret_cast<const RemoteCommandBlock*>(block.data());
}

// The id-list form: 540 bytes and n ids; `declared` ids counted in w5.
std::vector<uint8_t> idListBlock(int objectId, std::vector<int32_t> ids, int declared) {
    // `declared` is separate from ids.size() so that a test can send a count that disagrees with
    // the length. MoveBackSizeNotMatchingCount sends two ids and declares 3, and expects a refusal
    // that leaves job 3 in its nesting.
    auto block = makeBlock(objectId, kJob, 0, declared);
    block.resize(REMOTE_COMMAND_BLOCK_SIZE + 4 * ids.size());
    // The size field must cover the appended ids as well: two ids give 540 + 2 * 4 = 548. The
    // pointer is taken after the resize, which may have moved the buffer.
    reinterpret_cast<RemoteCommandBlock*>(block.data())->size = static_cast<int32_t>(block.size());
    std::memcpy(block.data() + REMOTE_COMMAND_BLOCK_SIZE, ids.data(), 4 * ids.size());
    return block;
}

// One command and what it must do. A record command sends `block`; a ticket command `keys`.
struct Case {
    // Becomes the gtest name of the case, so it has to be unique in the list and made of letters
    // and digits.
    const char* label;
    const char* command;
    // Decides the form as well: an empty block makes the case a ticket command, so a record
    // command needs a block here even if its fields do not matter.
    std::vector<uint8_t> block;
    std::vector<KeyValue> keys;
    // Refers to the return code of the command, not to the result field in the block. A backup
    // name that leaves its folder is answered with code 0 and result -13, so that case is not
    // marked as refused.
    bool refused = false;
    // Runs on the seeded server with the client logged in, before the command is sent. Used to set
    // keys, place files or run an earlier command the case builds on.
    std::function<void(ModelSeedServer&)> before = nullptr;
    // Runs after refused commands too, which is how cases show that a refusal changed nothing.
    // `reply` has the block as the server returned it and is empty for ticket commands; `answer`
    // has the keys and is empty for record commands.
    std::function<void(ModelSeedServer&, const std::vector<uint8_t>& reply, const std::vector<KeyValue>& answer)> check =
        nullptr;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of Case. Without
// it a failure would print the raw bytes of the struct instead of the label.
void PrintTo(const Case& c, std::ostream* os) { *os << c.label; }

// Device 1 ("Roll printer IP", one workflow and its preset) saved as "$(ENVIRONMENTS)/env1".
void saveEnvironmentOfDevice1(ModelSeedServer& s) {
    // The signature fits Case::before, so cases can name the function directly. The block goes out
    // with -1 in w5, so the 0 checked below was written by the server. A failed ASSERT leaves this
    // helper but not the test that called it.
    auto b = makeBlock(1, 0, 0, -1, "env1");
    ASSERT_EQ(s.client->command("remote.system.save.environment", b), 0);
    ASSERT_EQ(rec(b).result, 0);
}

// Refused as a duplicate of the device; the seed's devices, workflows and presets, no more.
void expectDuplicateOf(ModelSeedServer& s, const std::vector<uint8_t>& reply, int device) {
    // The command itself returns code 0 in these cases; the refusal is in the block, whose
    // objectId names the device that already has the saved name.
    EXPECT_EQ(rec(reply).result, -15);
    EXPECT_EQ(rec(reply).objectId, device);
    EXPECT_EQ(s.server.ticketIds(kDevice).size(), 6u);
    EXPECT_EQ(s.server.ticketIds(kWorkflow).size(), 3u);
    EXPECT_EQ(s.server.ticketIds(kMediaPreset).size(), 3u);
}

// Builds a fresh list on each call. It is called for the parameterized tests and again by
// EveryCommandOfTheModelHasAnEntry, so nothing in it may depend on a running server. In makeBlock
// the first argument is the object id, the fourth is w5 and the last two are the texts. The server
// writes its result back into w5, so a value sent there is overwritten in the reply.
std::vector<Case> cases() {
    return {
        {"JobStatusPrint", "remote.set.jobstatus", makeBlock(1, kJob, 0, 50), {}, false, nullptr,
         [](auto& s, auto& r, auto&) {
             EXPECT_EQ(s.intKey(kJob, 1, "Job/Display/Status"), 50);
             // The new status 50 went out in this same field, so 0 is the server's answer and not
             // an echo.
             EXPECT_EQ(rec(r).result, 0);
         }},
        {"JobStatusMissingJob", "remote.set.jobstatus", makeBlock(99, kJob, 0, 36), {}, true},
        // "Cancelling" at once, "Cancelled" once the server has stopped the job.
        {"JobAbort", "remote.job.abort", makeBlock(1, kJob, 0, 81), {}, false, nullptr,
         [](auto& s, auto&, auto&) {
             // Read once into a variable because the server may move from 81 to 4096 between two
             // reads. Both values are right at this moment: the status delay is 20 ms, and the
             // test thread may be held up for longer than that.
             const int now = s.intKey(kJob, 1, "Job/Display/Status");
             EXPECT_TRUE(now == 81 || now == 4096) << now;
             // A deadline well above the 20 ms delay. The loop ends as soon as 4096 shows up, so
             // the five seconds are spent only on failure, and the check after it reports the
             // status that was reached.
             const auto until = std::chrono::steady_clock::now() + 5s;
             while (s.intKey(kJob, 1, "Job/Display/Status") != 4096 && std::chrono::steady_clock::now() < until)
                 std::this_thread::sleep_for(10ms);
             EXPECT_EQ(s.intKey(kJob, 1, "Job/Display/Status"), 4096);
         }},
        {"JobAbortMissingJob", "remote.job.abort", makeBlock(99, kJob, 0, 81), {}, true},
        {"JobAbortPrinted", "remote.job.abort", makeBlock(1, kJob, 0, 81), {}, true,
         [](auto& s) { s.server.setKey(kJob, 1, KeyValue::scalar("Job/Display/Status", TicketValue::number(128))); },
         [](auto& s, auto&, auto&) { EXPECT_EQ(s.intKey(kJob, 1, "Job/Display/Status"), 128); }},
        {"JobDeleteChild", "remote.job.delete", makeBlock(3, kJob, 0, 0), {}, false, nullptr,
         [](auto& s, auto&, auto&) {
             EXPECT_FALSE(s.server.hasTicket(kJob, 3));
             // Job 3 is a child of nesting 2, so deleting it has to update the parent as well: its
             // list goes from {3, 4} to {4}. A stale id there would name a ticket that is gone.
             EXPECT_EQ(intsOf(s.server.key(kJob, 2, "General/ChildIDs")), std::vector<int>{4});
         }},
        {"JobDeleteMissing", "remote.job.delete", makeBlock(99, kJob, 0, 0), {}, true},
        {"NestingDelete", "remote.nesting.delete", makeBlock(2, kJob, 0, 0), {}, false, nullptr,
         [](auto& s, auto&, auto&) {
             // Deleting the nesting releases its children instead of deleting them. Jobs 3 and 4
             // stay as jobs of their own: no longer marked as children, and with -1 as parent,
             // which stands for none.
             EXPECT_FALSE(s.server.hasTicket(kJob, 2));
             for (int child : {3, 4}) {
                 EXPECT_EQ(s.intKey(kJob, child, "Nesting/Child"), 0);
                 EXPECT_EQ(s.intKey(kJob, child, "General/ParentID"), -1);
             }
         }},
        {"MoveBack", "remote.nesting.job.moveback", idListBlock(2, {3, 4}, 2), {}, false, nullptr,
         [](auto& s, auto&, auto&) {
             // Moving both children out empties the list of job 2. intsOf() gives an empty vector
             // for a removed key too, so the server may either clear the key or drop it.
             EXPECT_TRUE(intsOf(s.server.key(kJob, 2, "General/ChildIDs")).empty());
             EXPECT_EQ(s.intKey(kJob, 3, "Nesting/Child"), 0);
             EXPECT_EQ(s.intKey(kJob, 4, "General/ParentID"), -1);
         }},
        {"MoveBackSizeNotMatchingCount", "remote.nesting.job.moveback", idListBlock(2, {3, 4}, 3), {}, true, nullptr,
         [](auto& s, auto&, auto&) { EXPECT_EQ(s.intKey(kJob, 3, "Nesting/Child"), 1); }},
        {"MoveBackMissingJob", "remote.nesting.job.moveback", idListBlock(2, {3, 99}, 2), {}, true, nullptr,
         [](auto& s, auto&, auto&) { EXPECT_EQ(s.intKey(kJob, 3, "Nesting/Child"), 1); }},
        {"StepAndRepeat", "remote.stepandrepeat.create", makeBlock(1, kJob, 0, 1), {}, false, nullptr,
         [](auto& s, auto&, auto&) { EXPECT_EQ(s.intKey(kJob, 1, "StepRepeat/Active"), 1); }},
        {"TilingSplit", "remote.tiling.split", makeBlock(5, kJob, 0, 0), {}, false, nullptr,
         [](auto&, auto& r, auto&) { EXPECT_EQ(rec(r).result, 1); }},
        {"TilingSplitWithoutJob", "remote.tiling.split", makeBlock(99, kJob, 0, 0), {}, true, nullptr,
         [](auto&, auto& r, auto&) { EXPECT_EQ(rec(r).result, 0); }},
        {"WccFilesAllowed", "remote.upload.wcc.files", makeBlock(1, 7, 0, -1), {}, false, nullptr,
         [](auto&, auto& r, auto&) { EXPECT_EQ(rec(r).result, 0); }},
        {"WccFilesNotAllowed", "remote.upload.wcc.files", makeBlock(3, 7, 0, -1), {}, false, nullptr,
         [](auto&, auto& r, auto&) { EXPECT_EQ(rec(r).result, -1); }},
        {"WccFilesWithoutJob", "remote.upload.wcc.files", makeBlock(99, 7, 0, -1), {}, true, nullptr,
         [](auto&, auto& r, auto&) { EXPECT_EQ(rec(r).result, -1); }},
        {"DeviceHasJobs", "remote.job.devicehasjobs", makeBlock(1, kJob, 0, -1), {}, false, nullptr,
         [](auto&, auto& r, auto&) { EXPECT_EQ(rec(r).result, 1); }},
        {"DeviceHasNoJobs", "remote.job.devicehasjobs", makeBlock(2, kJob, 0, -1), {}, false, nullptr,
         [](auto&, auto& r, auto&) { EXPECT_EQ(rec(r).result, 0); }},
        {"WorkflowsHaveJobs", "remote.job.workflowhasjobs", {}, {ints("Job/Identification/WorkflowID", {3, 1})}, false,
         nullptr, [](auto&, auto&, auto& a) { EXPECT_EQ(a, std::vector{num("Job/Identification/WorkflowID", 1)}); }},
        {"WorkflowHasNoJobs", "remote.job.workflowhasjobs", {}, {ints("Job/Identification/WorkflowID", {3})}, false,
         nullptr, [](auto&, auto&, auto& a) { EXPECT_EQ(a, std::vector{num("Job/Identification/WorkflowID", 0)}); }},
        {"MediaHasJobs", "remote.job.mediahasjobs", {}, {ints("Workflow/MediaPresetId", {3})}, false, nullptr,
         [](auto&, auto&, auto& a) { EXPECT_EQ(a, std::vector{num("Workflow/MediaPresetId", 1)}); }},
        {"MediaHasNoJobs", "remote.job.mediahasjobs", {}, {ints("Workflow/MediaPresetId", {2})}, false, nullptr,
         [](auto&, auto&, auto& a) { EXPECT_EQ(a, std::vector{num("Workflow/MediaPresetId", 0)}); }},
        {"CreatePrinterTicket", "remote.create.printerticket", makeBlock(2, kPrinter, 0, 0), {}, false, nullptr,
         [](auto& s, auto& r, auto&) {
             EXPECT_EQ(rec(r).result, 1);
             // The same field carried model 2 to the server. A number above 102 therefore cannot
             // be the request echoed back, and it is the ticket the next line reads the model's
             // name from. Success is result 1 for this command, and 0 for the unknown model 7.
             EXPECT_GT(rec(r).objectId, 102);
             EXPECT_EQ(s.textKey(kPrinter, rec(r).objectId, "Output/Prn/Info/Manufacturer/PrnName"), "Sheet printer A2");
         }},
        {"CreatePrinterTicketUnknownModel", "remote.create.printerticket", makeBlock(7, kPrinter, 0, 0), {}, true,
         nullptr, [](auto&, auto& r, auto&) { EXPECT_EQ(rec(r).result, 0); }},
        {"CreateDevice", "remote.device.create", makeBlock(0, 0, 0, 101, "New roll", "A second roll printer"), {}, false,
         nullptr,
         [](auto& s, auto& r, auto&) {
             // objectId was sent as 0 and comes back as the id of the new device. The parent
             // printer 101 travelled in w5 and the name in the first text.
             const int id = rec(r).objectId;
             EXPECT_EQ(s.textKey(kDevice, id, "Output/Prn/Info/Manufacturer/PrnName"), "New roll");
             EXPECT_EQ(s.intKey(kDevice, id, "Output/Prn/Info/Parent/ID"), 101);
             EXPECT_NE(s.textKey(kDevice, id, "Output/Prn/Config/UniqueID"), "<none>");
             EXPECT_NE(s.textKey(kDevice, id, "Output/Prn/Config/UniqueID"), s.textKey(kDevice, 1, "Output/Prn/Config/UniqueID"));
         }},
        {"CreateDeviceOfMissingPrinter", "remote.device.create", makeBlock(0, 0, 0, 999, "New roll"), {}, true},
        {"CreateDeviceFromKeys", "remote.device.create", {},
         {text("Output/Prn/Info/Manufacturer/PrnName", "From details"), num("Output/Prn/Info/Parent/ID", 102),
          num("Port/Type", 2)},
         false, nullptr,
         [](auto& s, auto&, auto& a) {
             // The ticket form has no block to carry the id, so it comes back as the single key
             // General/ID. ASSERT, because the lines below index into the answer.
             ASSERT_EQ(a.size(), 1u);
             EXPECT_EQ(a[0].key, "General/ID");
             const int id = static_cast<int>(a[0].elements.at(0).asDouble());
             EXPECT_EQ(s.textKey(kDevice, id, "Output/Prn/Info/Manufacturer/PrnName"), "From details");
             EXPECT_EQ(s.intKey(kDevice, id, "Port/Type"), 2);
         }},
        {"CreateDeviceWithoutKeys", "remote.device.create", {}, {}, true},
        {"CreateWorkflow", "remote.workflow.create", makeBlock(4, 1, 0, 3, "New workflow"), {}, false, nullptr,
         [](auto& s, auto& r, auto&) {
             // objectId has two meanings here: 4 going out is the device to connect to, and coming
             // back it is the id of the new workflow. The template, workflow 1, goes in the second
             // argument and the media preset 3 in w5.
             const int id = rec(r).objectId;
             EXPECT_EQ(s.textKey(kWorkflow, id, "Workflow/Name"), "New workflow");
             EXPECT_EQ(s.intKey(kWorkflow, id, "Workflow/ConnectedPrinter/ID"), 4);
             EXPECT_EQ(s.intKey(kWorkflow, id, "Workflow/MediaPresetId"), 3);
             EXPECT_EQ(s.textKey(kWorkflow, id, "Workflow/Description"), "Contract proof");  // the template's
             EXPECT_NE(s.textKey(kWorkflow, id, "Workflow/UniqueID"), "<none>");
         }},
        {"CreateWorkflowFromMissingTemplate", "remote.workflow.create", makeBlock(4, 9, 0, 3, "New workflow"), {}, true},
        {"CreateMediaPreset", "remote.mediapreset.create", makeBlock(0, 0, 0, 5, "New preset"), {}, false, nullptr,
         [](auto& s, auto& r, auto&) {
             // The reply's objectId is the new preset; the request left it 0 and named the device
             // to connect to, 5, in w5.
             const int id = rec(r).objectId;
             EXPECT_EQ(s.textKey(kMediaPreset, id, "MediaPreset/Name"), "New preset");
             EXPECT_EQ(s.intKey(kMediaPreset, id, "MediaPreset/ConnectedPrinter/ID"), 5);
             EXPECT_NE(s.textKey(kMediaPreset, id, "MediaPreset/UniqueID"), "<none>");
         }},
        {"DeleteDevice", "remote.device.delete", makeBlock(0, 0, 0, 2), {}, false, nullptr,
         [](auto& s, auto&, auto&) { EXPECT_FALSE(s.server.hasTicket(kDevice, 2)); }},
        {"DeleteMissingDevice", "remote.device.delete", makeBlock(0, 0, 0, 99), {}, true},
        {"DeleteWorkflow", "remote.workflow.delete", makeBlock(0, 0, 0, 3), {}, false, nullptr,
         [](auto& s, auto&, auto&) { EXPECT_FALSE(s.server.hasTicket(kWorkflow, 3)); }},
        {"DeleteMediaPreset", "remote.mediapreset.delete", makeBlock(0, 0, 0, 2), {}, false, nullptr,
         [](auto& s, auto&, auto&) { EXPECT_FALSE(s.server.hasTicket(kMediaPreset, 2)); }},
        {"SaveWorkflowAsNew", "remote.save.workflow", makeBlock(1, kJob, 0, -1, "", "From job"), {}, false, nullptr,
         [](auto& s, auto& r, auto&) {
             // Unlike the create commands, a save returns the workflow's id in result. The -1 sent
             // in the same field asks for a new workflow, while an existing id such as 2 in the
             // next case means overwrite that one.
             const int id = rec(r).result;
             // Fails only if a workflow 4 exists and the reply named another id, that is, if the
             // save made a ticket it did not report.
             EXPECT_FALSE(s.server.hasTicket(kWorkflow, 4) && id != 4);
             EXPECT_EQ(s.textKey(kWorkflow, id, "Workflow/Name"), "From job");
             EXPECT_EQ(s.intKey(kWorkflow, id, "Workflow/ConnectedPrinter/ID"), 1);
             // Workflow settings are taken from the job, but the name of its input file belongs to
             // the job and must not end up in the workflow.
             EXPECT_EQ(s.textKey(kWorkflow, id, "Input/Filename"), "<none>");  // the job's own
         }},
        {"SaveWorkflowIntoPreset", "remote.save.workflow", makeBlock(5, kJob, 0, 2, "", "Tiles"), {}, false, nullptr,
         [](auto& s, auto& r, auto&) {
             EXPECT_EQ(rec(r).result, 2);
             EXPECT_EQ(s.textKey(kWorkflow, 2, "Workflow/Name"), "Tiles");
             // The overwritten workflow keeps its identity. Job 5's settings arrive, such as the
             // tiling flag checked below, while the unique id stays the one workflow 2 had, so
             // what refers to it still fits.
             EXPECT_EQ(s.textKey(kWorkflow, 2, "Workflow/UniqueID"), "WF-UID-0002");
             EXPECT_EQ(s.intKey(kWorkflow, 2, "Workflow/Tiling/Active"), 1);
             // Who it serves is no setting a save copies.
             EXPECT_EQ(intsOf(s.server.key(kWorkflow, 2, "Workflow/ConnectedUser/ID")), std::vector<int>{1});
         }},
        {"SaveWorkflowIntoItself", "remote.save.workflow", makeBlock(2, kWorkflow, 0, 2, "", "Same"), {}, false,
         nullptr,
         [](auto& s, auto& r, auto&) {
             // Source and target are the same ticket here. A save that emptied the target before
             // reading the source would lose the printer, the preset and the user checked below;
             // just the name may change.
             EXPECT_EQ(rec(r).result, 2);
             EXPECT_EQ(s.textKey(kWorkflow, 2, "Workflow/Name"), "Same");
             EXPECT_EQ(s.intKey(kWorkflow, 2, "Workflow/ConnectedPrinter/ID"), 4);
             EXPECT_EQ(s.intKey(kWorkflow, 2, "Workflow/MediaPresetId"), 3);
             EXPECT_EQ(intsOf(s.server.key(kWorkflow, 2, "Workflow/ConnectedUser/ID")), std::vector<int>{1});
             EXPECT_EQ(s.textKey(kWorkflow, 2, "Workflow/UniqueID"), "WF-UID-0002");
         }},
        {"SaveWorkflowWithoutSource", "remote.save.workflow", makeBlock(99, kJob, 0, -1, "", "X"), {}, true, nullptr,
         [](auto&, auto& r, auto&) { EXPECT_EQ(rec(r).result, -1); }},
        {"CustomPaperInUse", "remote.device.custommedia.candelete", {},
         {num("Output/Prn/Info/Parent/ID", 1), ints("Output/Prn/Media/Custom/ID", {10002, 10001})}, false, nullptr,
         [](auto&, auto&, auto& a) { EXPECT_EQ(a, std::vector{num("Can/Delete/CustomPapaer", 0)}); }},
        {"CustomPaperUnused", "remote.device.custommedia.candelete", {},
         {num("Output/Prn/Info/Parent/ID", 1), ints("Output/Prn/Media/Custom/ID", {10002})}, false, nullptr,
         [](auto&, auto&, auto& a) { EXPECT_EQ(a, std::vector{num("Can/Delete/CustomPapaer", 1)}); }},
        {"CustomPaperUsedByAJob", "remote.device.custommedia.candelete", {},
         {num("Output/Prn/Info/Parent/ID", 1), ints("Output/Prn/Media/Custom/ID", {10002})}, false,
         [](auto& s) { s.server.setKey(kJob, 2, num("Output/Prn/Media/Size/ID", 10002)); },
         [](auto&, auto&, auto& a) { EXPECT_EQ(a, std::vector{num("Can/Delete/CustomPapaer", 0)}); }},
        {"CustomPaperOfAJobOnAnotherGroup", "remote.device.custommedia.candelete", {},
         {num("Output/Prn/Info/Parent/ID", 1), ints("Output/Prn/Media/Custom/ID", {10002})}, false,
         [](auto& s) {
             s.server.setKey(kJob, 2, num("Output/Prn/Media/Size/ID", 10002));
             s.server.setKey(kJob, 2, num("Workflow/MediaPresetId", 99));
         },
         [](auto&, auto&, auto& a) { EXPECT_EQ(a, std::vector{num("Can/Delete/CustomPapaer", 1)}); }},
        {"CustomPaperOfMissingGroup", "remote.device.custommedia.candelete", {},
         {num("Output/Prn/Info/Parent/ID", 9), ints("Output/Prn/Media/Custom/ID", {10001})}, true},
        {"DeleteExternalMedia", "remote.mismedia.delete", {}, {ints("External/Media/Id", {2, 3})}, false, nullptr,
         [](auto& s, auto&, auto&) {
             EXPECT_EQ(s.server.ticketIds(kExternalMedia), std::vector<int>{1});
         }},
        {"DeleteMissingExternalMedia", "remote.mismedia.delete", {}, {ints("External/Media/Id", {2, 99})}, true, nullptr,
         [](auto& s, auto&, auto&) { EXPECT_TRUE(s.server.hasTicket(kExternalMedia, 2)); }},
        {"Backup", "remote.system.backup", makeBlock(0, 0, 0, 0, "REF,CCC,TIK", "Nightly"), {}, false, nullptr,
         [](auto& s, auto& r, auto&) {
             EXPECT_EQ(rec(r).result, 0);
             // The field held "Nightly" when sent. The server replaces it with the full macro
             // path, the form in which the Restore cases name the file.
             EXPECT_STREQ(rec(r).text2, "$(BACKUP)/Nightly");
             EXPECT_TRUE(fs::is_regular_file(s.folder("BACKUP") / "Nightly"));
             // The list of backups is kept on system ticket 1, while the restore settings in the
             // following cases are on system ticket 0. The newest backup is expected at the end of
             // the list.
             const auto sets = s.server.key(kSystem, 1, "System/BackupSets");
             ASSERT_TRUE(sets);
             EXPECT_EQ(sets->elements.back().bytes, "$(BACKUP)/Nightly");
         }},
        {"BackupNameLeavingItsFolder", "remote.system.backup", makeBlock(0, 0, 0, 0, "REF", "../Nightly"), {}, false,
         nullptr,
         [](auto& s, auto& r, auto&) {
             EXPECT_EQ(rec(r).result, -13);
             // "../Nightly" seen from the backup folder would land in its parent, so that is where
             // the test looks for a stray file. The command answers with code 0 and puts the -13
             // in the block.
             EXPECT_FALSE(fs::exists(s.folder("BACKUP").parent_path() / "Nightly"));
         }},
        {"Restore", "remote.system.restore", makeBlock(1, 0, 0, 0, "$(BACKUP)/Nightly"), {}, false,
         [](auto& s) {
             // The file must come from the server's own backup command: a file with other content
             // under the same folder is turned down with -13, as RestoreForeignFile shows.
             auto b = makeBlock(0, 0, 0, 0, "TIK", "Nightly");
             ASSERT_EQ(s.client->command("remote.system.backup", b), 0);
         },
         [](auto& s, auto& r, auto&) {
             EXPECT_EQ(rec(r).result, 0);
             // The effect checked is a note for the next start: the flag is set and the file name
             // is stored on system ticket 0.
             EXPECT_EQ(s.intKey(kSystem, 0, "System/RestoreAtStartup"), 1);
             EXPECT_EQ(s.textKey(kSystem, 0, "System/RestoreFilename"), "$(BACKUP)/Nightly");
         }},
        {"RestoreMissing", "remote.system.restore", makeBlock(1, 0, 0, 0, "$(BACKUP)/Never"), {}, false, nullptr,
         [](auto& s, auto& r, auto&) {
             // -2 is the answer for a file that is not there, -13 for one that is present but
             // foreign or named outside the folder. In this case the startup flag must stay 0.
             EXPECT_EQ(rec(r).result, -2);
             EXPECT_EQ(s.intKey(kSystem, 0, "System/RestoreAtStartup"), 0);
         }},
        {"RestoreForeignFile", "remote.system.restore", makeBlock(1, 0, 0, 0, "$(BACKUP)/Foreign"), {}, false,
         [](auto& s) { touch(s.folder("BACKUP") / "Foreign"); },
         [](auto&, auto& r, auto&) { EXPECT_EQ(rec(r).result, -13); }},
        {"RestoreOutsideItsFolder", "remote.system.restore", makeBlock(1, 0, 0, 0, "$(BACKUP)/../Job/x"), {}, false,
         nullptr, [](auto&, auto& r, auto&) { EXPECT_EQ(rec(r).result, -13); }},
        {"RestoreReset", "remote.system.restorereset", makeBlock(1, 0, 0, -1), {}, false,
         [](auto& s) { s.server.setKey(kSystem, 0, num("System/RestoreAtStartup", 1)); },
         [](auto& s, auto& r, auto&) {
             EXPECT_EQ(rec(r).result, 0);
             EXPECT_EQ(s.intKey(kSystem, 0, "System/RestoreAtStartup"), 0);
         }},
        {"RestoreResetFlagZero", "remote.system.restorereset", makeBlock(0, 0, 0, -1), {}, false,
         [](auto& s) {
             // Sets both keys as a pending restore would leave them, so that the reset has
             // something to clear. The block's flag is 0 here and 1 in the case before; the
             // restore is withdrawn either way.
             s.server.setKey(kSystem, 0, num("System/RestoreAtStartup", 1));
             s.server.setKey(kSystem, 0, dravix::KeyValue::scalar("System/RestoreFilename",
                                                                  dravix::TicketValue::text("$(BACKUP)/Nightly")));
         },
         [](auto& s, auto& r, auto&) {
             EXPECT_EQ(rec(r).result, 0);
             EXPECT_EQ(s.intKey(kSystem, 0, "System/RestoreAtStartup"), 0);
             EXPECT_EQ(s.textKey(kSystem, 0, "System/RestoreFilename"), "");
         }},
        {"SaveEnvironment", "remote.system.save.environment", makeBlock(1, 0, 0, -1, "env1.env"), {}, false, nullptr,
         [](auto& s, auto& r, auto&) {
             EXPECT_EQ(rec(r).result, 0);
             // The bare name sent in the first text comes back as a macro path. Extensions are
             // left alone: "env1.env" keeps its own, and "env1" saved by saveEnvironmentOfDevice1
             // is later restored without one.
             EXPECT_STREQ(rec(r).text1, "$(ENVIRONMENTS)/env1.env");
             EXPECT_TRUE(fs::is_regular_file(s.folder("ENVIRONMENTS") / "env1.env"));
         }},
        {"SaveEnvironmentNameWithSeparator", "remote.system.save.environment", makeBlock(1, 0, 0, -1, "a/env1"), {},
         false, nullptr, [](auto&, auto& r, auto&) { EXPECT_EQ(rec(r).result, -13); }},
        {"SaveEnvironmentOfMissingDevice", "remote.system.save.environment", makeBlock(99, 0, 0, -1, "env1"), {}, true},
        {"RestoreEnvironmentOfADeletedDevice", "remote.system.restore.environment",
         makeBlock(1, 0, 0, -1, "$(ENVIRONMENTS)/env1"), {}, false,
         [](auto& s) {
             // Saved first, then deleted: the saved file is the source from which the device, its
             // workflow and its preset are to come back.
             saveEnvironmentOfDevice1(s);
             ASSERT_TRUE(s.server.deleteTicket(kDevice, 1));
         },
         [](auto& s, auto& r, auto&) {
             EXPECT_EQ(rec(r).result, 0);
             const int device = rec(r).objectId;
             // The device was saved as 1 and returns under a new id, so what was saved with it has
             // to be rewired to that id. The loop below checks this.
             EXPECT_GT(device, 5);
             EXPECT_EQ(s.textKey(kDevice, device, "Output/Prn/Info/Manufacturer/PrnName"), "Roll printer IP");
             int workflows = 0;
             for (int id : s.server.ticketIds(kWorkflow)) {
                 // Skips workflows of other devices. A restored workflow must name the new device,
                 // and the preset it names must be connected to that same device; links still
                 // pointing at 1 would show as a count other than 1 or as a preset mismatch.
                 if (s.intKey(kWorkflow, id, "Workflow/ConnectedPrinter/ID") != device) continue;
                 ++workflows;
                 const int preset = s.intKey(kWorkflow, id, "Workflow/MediaPresetId");
                 EXPECT_EQ(s.intKey(kMediaPreset, preset, "MediaPreset/ConnectedPrinter/ID"), device);
             }
             EXPECT_EQ(workflows, 1);
         }},
        // Overwriting or not, a device of the saved name stays as it is and nothing is added.
        {"RestoreEnvironmentOfAPresentDevice", "remote.system.restore.environment",
         makeBlock(1, 0, 0, -1, "$(ENVIRONMENTS)/env1"), {}, false, saveEnvironmentOfDevice1,
         [](auto& s, auto& r, auto&) { expectDuplicateOf(s, r, 1); }},
        {"RestoreEnvironmentOfAPresentDeviceNoOverwrite", "remote.system.restore.environment",
         makeBlock(0, 0, 0, -1, "$(ENVIRONMENTS)/env1"), {}, false, saveEnvironmentOfDevice1,
         [](auto& s, auto& r, auto&) { expectDuplicateOf(s, r, 1); }},
        // The name decides, not the saved id: another device that now carries it is named.
        {"RestoreEnvironmentOfARenamedDevice", "remote.system.restore.environment",
         makeBlock(1, 0, 0, -1, "$(ENVIRONMENTS)/env1"), {}, false,
         [](auto& s) {
             // The environment is saved while device 1 still has the name. Afterwards device 1 is
             // renamed and device 3 takes the saved name, so a lookup by id would report 1 and a
             // lookup by name reports 3.
             saveEnvironmentOfDevice1(s);
             s.server.setKey(kDevice, 1, text("Output/Prn/Info/Manufacturer/PrnName", "Renamed"));
             s.server.setKey(kDevice, 3, text("Output/Prn/Info/Manufacturer/PrnName", "Roll printer IP"));
         },
         [](auto& s, auto& r, auto&) { expectDuplicateOf(s, r, 3); }},
        {"RestoreEnvironmentMissing", "remote.system.restore.environment", makeBlock(1, 0, 0, -1, "$(ENVIRONMENTS)/none"),
         {}, false, nullptr, [](auto&, auto& r, auto&) { EXPECT_EQ(rec(r).result, -2); }},
        {"RestoreEnvironmentForeignFile", "remote.system.restore.environment",
         makeBlock(1, 0, 0, -1, "$(ENVIRONMENTS)/other"), {}, false,
         [](auto& s) { touch(s.folder("ENVIRONMENTS") / "other"); },
         [](auto&, auto& r, auto&) { EXPECT_EQ(rec(r).result, -13); }},
        {"CleanOutput", "remote.system.cleanoutput", makeBlock(-1, 0, 0, -1), {}, false,
         [](auto& s) { touch(s.folder("OUTPUT") / "sub" / "page.tif"); },
         [](auto& s, auto& r, auto&) {
             EXPECT_EQ(rec(r).result, 0);
             // The file was placed in a subfolder, so the command has to remove folders as well as
             // files. The output folder itself must remain, because is_empty() throws for a path
             // that does not exist.
             EXPECT_TRUE(fs::is_empty(s.folder("OUTPUT")));
         }},
        {"CleanPreview", "remote.system.cleanpreview", makeBlock(-1, 0, 0, -1), {}, false,
         [](auto& s) {
             // One command empties two folders, so both get a file; otherwise the check on an
             // untouched folder could pass without any cleaning.
             touch(s.folder("PREVIEW") / "p.png");
             touch(s.folder("THUMBNAIL") / "t.png");
         },
         [](auto& s, auto&, auto&) {
             EXPECT_TRUE(fs::is_empty(s.folder("PREVIEW")));
             EXPECT_TRUE(fs::is_empty(s.folder("THUMBNAIL")));
         }},
        {"CleanTemporary", "remote.system.cleantemporary", makeBlock(-1, 0, 0, -1), {}, false,
         [](auto& s) { touch(s.folder("TEMP") / "t.tmp"); },
         [](auto& s, auto&, auto&) { EXPECT_TRUE(fs::is_empty(s.folder("TEMP"))); }},
        {"CleanSpotColourDefinitions", "remote.system.cleanmissingtab", makeBlock(-1, 0, 0, -1), {}, false,
         [](auto& s) { touch(s.folder("SPOTCOLORTABLE") / "missing.bct"); },
         [](auto& s, auto&, auto&) { EXPECT_TRUE(fs::is_empty(s.folder("SPOTCOLORTABLE"))); }},
        {"CleanJobTickets", "remote.system.cleanjobtickets", makeBlock(-1, 0, 0, -1), {}, false, nullptr,
         [](auto& s, auto&, auto&) { EXPECT_TRUE(s.server.ticketIds(kJob).empty()); }},
        {"CleanLogs", "remote.system.cleanlogs", makeBlock(-1, 0, 0, -1), {}, false,
         [](auto& s) { touch(s.folder("LOGS") / "server.log"); },
         [](auto& s, auto&, auto&) { EXPECT_TRUE(fs::is_empty(s.folder("LOGS"))); }},
        {"ResetRtlNumber", "remote.system.resetrtlnumber", makeBlock(-1, 0, 0, -1), {}, false, nullptr,
         [](auto&, auto& r, auto&) { EXPECT_EQ(rec(r).result, 0); }},
        {"JdfConnectionStop", "remote.system.jdfconnection", makeBlock(1, 0, 0, -1), {}, false, nullptr,
         [](auto& s, auto& r, auto&) {
             EXPECT_EQ(rec(r).result, 0);
             EXPECT_EQ(s.intKey(kSystem, 0, "JDF/Enabled"), 1);  // stopping, from the seed's started state
         }},
    };
}

// Holds no state on purpose. The server is built in the test body, so each case begins from the
// seed as loaded.
class ModelCommandTest : public ::testing::TestWithParam<Case> {};

TEST_P(ModelCommandTest, HasItsEffect) {
    const Case& c = GetParam();
    ModelSeedServer s;
    if (c.before) c.before(s);
    // A copy, because command() writes the server's reply over the buffer it sends, and the
    // parameter is shared and const. Checks therefore see the fields as they stand after the call.
    std::vector<uint8_t> reply = c.block;
    std::vector<KeyValue> answer;
    const bool ticket = c.block.empty();
    // The return code is the command's own answer, apart from the result field inside the block.
    // Ticket commands bring their answer back as keys, record commands in the buffer that was
    // sent.
    const int code = ticket ? s.client->ticketCommand(c.command, c.keys, &answer) : s.client->command(c.command, reply);
    if (c.refused) {
        // Any code other than 0 counts as a refusal; the cases do not fix which one.
        EXPECT_NE(code, 0);
    } else {
        EXPECT_EQ(code, 0);
    }
    if (!ticket) {
        // Guards the check below: rec() reads the buffer as a whole block, and this ends the test
        // if the reply came back with another length.
        ASSERT_EQ(reply.size(), c.block.size());
    }
    if (c.check) c.check(s, reply, answer);
}

INSTANTIATE_TEST_SUITE_P(Commands, ModelCommandTest, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return std::string(info.param.label); });

// Ties the case list to the commands the server knows, in both directions that matter here: a case
// may name just commands the server lists in that form, and the number of names covered is fixed.
TEST(ModelCommands, EveryCommandOfTheModelHasAnEntry) {
    ModelSeedServer s;
    // Two sets, because one name can exist in both forms: remote.device.create takes a block or a
    // list of keys.
    std::set<std::string> records, tickets;
    for (const auto& c : s.server.commandNames()) (c.ticket ? tickets : records).insert(c.name);
    std::set<std::string> covered;
    for (const auto& c : cases()) {
        EXPECT_TRUE((c.block.empty() ? tickets : records).count(c.command)) << c.command;
        covered.insert(c.command);
    }
    // Counts distinct names, so several cases for one command, or its two forms, add one. A case
    // for a command not yet in the list means raising this number.
    EXPECT_EQ(covered.size(), 34u);
    auto block = makeBlock(0, 0, 0, 0);
    // A name the server does not know must give this particular code, so that callers can tell it
    // from a command that was refused.
    EXPECT_EQ(s.client->command("remote.no.such.request", block), COMERR_UNKNOWN_COMMAND);
}

// Reads in binary so that the bytes come through unchanged. A file that cannot be opened gives an
// empty string and no error, which is why the caller checks the document for being empty.
static std::string fileText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A command added without its line in the server's doc or a test that sends it shows here.
TEST(ModelCommands, EveryCommandIsDocumentedAndSentByATest) {
    ModelSeedServer s;
    const std::string doc = fileText(DRAVIX_SIM_DOC);
    ASSERT_FALSE(doc.empty()) << DRAVIX_SIM_DOC;
    std::string tests;
    // Takes the .cpp files directly in the folder, without subfolders. This file is normally among
    // them, so a command named in cases() counts as sent.
    for (const auto& entry : fs::directory_iterator(DRAVIX_TEST_SOURCES))
        if (entry.path().extension() == ".cpp") tests += fileText(entry.path());
    for (const auto& c : s.server.commandNames()) {
        // The quotes make the search match whole names. Without them "remote.system.restore" would
        // be found inside "remote.system.restorereset" or "remote.system.restore.environment", and
        // a missing entry would go unnoticed. The document has to write the names in quotes too.
        const std::string quoted = '"' + c.name + '"';
        EXPECT_NE(doc.find(quoted), std::string::npos) << c.name << " has no line in docs/simulated-server.md";
        EXPECT_NE(tests.find(quoted), std::string::npos) << c.name << " is sent by no test";
    }
}

// Starts the server with the shared options but loads no seed, so the macro has to come from the
// server's own defaults.
TEST(ModelSeed, ControlStripChartsResolveWithoutASeed) {
    TempDir root{"dravix-controlstrip"};
    SimServer server(ModelSeedServer::options(root.path()));
    ASSERT_TRUE(server.start());
    const auto chart = server.localPath("$(CONTROLSTRIP)/Ugra Fogra-MediaWedge V2.0g.tif");
    ASSERT_TRUE(chart);
    // The macro is written in capitals while the folder on disk is "Controlstrip", so the mapping
    // is more than a copy of the name. The folder must exist after start(); whether the chart file
    // does is not asked.
    EXPECT_EQ(fs::path(*chart).parent_path(), fs::path(root.path()) / "Controlstrip");
    EXPECT_TRUE(fs::is_directory(fs::path(root.path()) / "Controlstrip"));
}

TEST(ModelCommands, DeletingAJobTakesItsUploadAlong) {
    ModelSeedServer s;
    // The upload needs a handle first, and it comes back in the result field.
    auto handle = makeBlock(-1, 0, 0, 0, "", "/jobs");
    ASSERT_EQ(s.client->command("remote.get.sendjob.handle", handle), 0);
    ASSERT_EQ(upload(*s.client, rec(handle).result, 1, "plain.ps", {"%!PS"}), 0);
    const fs::path stored = s.folder("UPLOADJOB") / "plain.ps";
    // Without this the last check would prove nothing: a file that was never stored is also absent
    // after the delete.
    ASSERT_TRUE(fs::exists(stored));
    auto del = makeBlock(1, kJob, 0, 0);
    EXPECT_EQ(s.client->command("remote.job.delete", del), 0);
    EXPECT_FALSE(fs::exists(stored));
}

// --- scripting ------------------------------------------------------------------------------

TEST(ModelCommandScripts, AFixedAnswerReplacesTheEffect) {
    ModelSeedServer s;
    SimScript fixed;
    fixed.fixed = true;
    // Pairs of byte offset in the block and the number to put there. Offset 20 is the result field
    // (word 5, as 5 * 4 = 20) and offset 8 is objectId. The texts work the same way, with 282 as
    // the start of the second text.
    fixed.ints = {{20, 7}, {8, 42}};
    fixed.texts = {{282, "$(BACKUP)/Scripted"}};
    s.server.scriptCommand("remote.system.backup", fixed);
    auto block = makeBlock(0, 0, 0, 0, "REF", "Nightly");
    EXPECT_EQ(s.client->command("remote.system.backup", block), 0);
    EXPECT_EQ(rec(block).result, 7);
    EXPECT_EQ(rec(block).objectId, 42);
    EXPECT_STREQ(rec(block).text2, "$(BACKUP)/Scripted");
    // The request was a valid backup that would have written this file, so its absence shows that
    // the scripted answer took the place of the work.
    EXPECT_FALSE(fs::exists(s.folder("BACKUP") / "Nightly"));

    SimScript keys;
    keys.fixed = true;
    // The opposite of the real answer: paper 10001 is in use and the server would say 0. The 1 can
    // therefore come from nowhere but the script.
    keys.answerKeys = {num("Can/Delete/CustomPapaer", 1)};
    s.server.scriptCommand("remote.device.custommedia.candelete", keys);
    const std::vector<KeyValue> request{num("Output/Prn/Info/Parent/ID", 1), ints("Output/Prn/Media/Custom/ID", {10001})};
    std::vector<KeyValue> answer;
    EXPECT_EQ(s.client->ticketCommand("remote.device.custommedia.candelete", request, &answer), 0);
    EXPECT_EQ(answer, keys.answerKeys);
    // The server's log holds a scripted call like a real one, with the keys it received and the
    // keys it sent. The last entry is the call just made.
    const auto records = s.server.records();
    ASSERT_EQ(records.back().kind, SimRecord::Kind::TicketCommand);
    EXPECT_EQ(records.back().keys, request);
    EXPECT_EQ(records.back().answer, keys.answerKeys);

    // With the script gone the same request is worked out from the tickets again and gives 0.
    s.server.clearScript("remote.device.custommedia.candelete");
    EXPECT_EQ(s.client->ticketCommand("remote.device.custommedia.candelete", request, &answer), 0);
    EXPECT_EQ(answer, std::vector{num("Can/Delete/CustomPapaer", 0)});
}

TEST(ModelCommandScripts, AFailureLeavesTheTicketsAlone) {
    ModelSeedServer s;
    SimScript failing;
    // A code other than 0 is enough on its own; `fixed` is not set here, yet the deletion does not
    // take place.
    failing.code = -77;
    s.server.scriptCommand("remote.mismedia.delete", failing);
    EXPECT_EQ(s.client->ticketCommand("remote.mismedia.delete", {ints("External/Media/Id", {2})}), -77);
    EXPECT_TRUE(s.server.hasTicket(kExternalMedia, 2));
}

TEST(ModelCommandScripts, ADelayedCommandLetsATicketReadOnTheSameConnectionPass) {
    ModelSeedServer s;
    SimScript slow;
    // Must stay longer than the 300 ms the ticket read is given below. If the server handled
    // requests strictly one after another, the read would come back after 400 ms at the earliest
    // and the wait would fail.
    slow.delay = 400ms;
    s.server.scriptCommand("remote.job.abort", slow);
    auto block = makeBlock(1, kJob, 0, 81);
    // send() returns at once with the number of the request, so a second request can follow on the
    // same connection. waitReply() later picks out each reply by that number, whatever order they
    // arrive in.
    const uint32_t abort = s.client->send(Op::Command, commandPayload("remote.job.abort", block));
    // The body of a fetch is the ticket type followed by the id, here job 1. The order is part of
    // the wire format.
    WireWriter fetch;
    fetch.i32(kJob);
    fetch.i32(1);
    const uint32_t read = s.client->send(Op::Fetch, fetch.take());
    const auto readReply = s.client->waitReply(read, 300ms);
    ASSERT_TRUE(readReply) << "the ticket read waited for the delayed command";
    EXPECT_EQ(WireReader(*readReply).i32(), 0);
    // Read from the server directly. The delay comes before the effect and not just before the
    // reply, so the job still has its old status.
    EXPECT_EQ(s.intKey(kJob, 1, "Job/Display/Status"), 0);  // not yet
    const auto abortReply = s.client->waitReply(abort, 2s);
    ASSERT_TRUE(abortReply);
    EXPECT_EQ(commandReply(*abortReply, block), 0);
    EXPECT_NE(s.intKey(kJob, 1, "Job/Display/Status"), 0);
}

TEST(ModelCommandScripts, AHeldCommandArrivesAndIsAnsweredOnRelease) {
    ModelSeedServer s;
    SimScript held;
    held.hold = true;
    s.server.scriptCommand("remote.device.delete", held);
    auto block = makeBlock(0, 0, 0, 2);
    const uint32_t seq = s.client->send(Op::Command, commandPayload("remote.device.delete", block));
    // Waits until one call has arrived and is being held. Without it the checks below could run
    // before the server has received the command and would pass for the wrong reason.
    EXPECT_EQ(s.server.waitHeld("remote.device.delete", 1, 2s), 1u);
    // Neither the lock nor the connection waits for it.
    EXPECT_TRUE(s.server.setKey(kDevice, 1, text("Output/Prn/Info/Manufacturer/PrnName", "Renamed")));
    WireWriter fetch;
    fetch.i32(kDevice);
    fetch.i32(2);
    // Sent on the connection that carries the held command and answered within its second, so
    // later requests do not queue behind it.
    EXPECT_TRUE(s.client->request(Op::Fetch, fetch.take(), 1s));
    EXPECT_FALSE(s.client->waitReply(seq, 100ms));
    // While it is held the command has had no effect; the device goes only after the release.
    EXPECT_TRUE(s.server.hasTicket(kDevice, 2));

    EXPECT_TRUE(s.server.release("remote.device.delete"));
    const auto reply = s.client->waitReply(seq, 2s);
    ASSERT_TRUE(reply);
    EXPECT_EQ(commandReply(*reply, block), 0);
    EXPECT_FALSE(s.server.hasTicket(kDevice, 2));
    // The one held call has been let go, so a second release finds nothing and says so.
    EXPECT_FALSE(s.server.release("remote.device.delete"));
}

// --- the seed -------------------------------------------------------------------------------

// A key whose ints name tickets of another type.
struct Reference {
    // `type` is the type of the ticket that has the key, `target` the type its numbers point into.
    // A key may hold one id or a list.
    int type;
    const char* key;
    int target;
};

TEST(ModelSeed, EveryIdATicketNamesExists) {
    ModelSeedServer s;
    // MediaPreset/Model/GroupID is listed twice because one group id names a ticket in two types,
    // and both must exist. When a seed key that holds ids is added, its line belongs here.
    const Reference references[] = {
        {kDevice, "Output/Prn/Info/Parent/ID", kPrinter},
        {kDevice, "Output/Prn/SpecialSettings/ID", kPrinterOptions},
        {kDevice, "Output/Prn/Info/Child/IDs", kPrinterInfo},
        {kDevice, "Output/Prn/ConnectedUser/ID", kUser},
        {kPrinter, "Output/Prn/Info/Child/IDs", kPrinterInfo},
        {kWorkflow, "Workflow/ConnectedPrinter/ID", kDevice},
        {kWorkflow, "Workflow/PreviousConnectedPrinter/ID", kDevice},
        {kWorkflow, "Workflow/MediaPresetId", kMediaPreset},
        {kWorkflow, "Workflow/ConnectedUser/ID", kUser},
        {kMediaPreset, "MediaPreset/ConnectedPrinter/ID", kDevice},
        {kMediaPreset, "MediaPreset/PreviousConnectedPrinter/ID", kDevice},
        {kMediaPreset, "MediaPreset/Model/GroupID", kPaperProfiles},
        {kMediaPreset, "MediaPreset/Model/GroupID", kCustomPaper},
        {kJob, "Job/Identification/WorkflowID", kWorkflow},
        {kJob, "Job/Identification/UserID", kUser},
        {kJob, "Workflow/ConnectedPrinter/ID", kDevice},
        {kJob, "Workflow/MediaPresetId", kMediaPreset},
        {kJob, "General/ParentID", kJob},
        {kJob, "General/ChildIDs", kJob},
        {kExternalMedia, "MediaPreset/Id", kMediaPreset},
        {kPaperProfiles, "Paper/Profiles/Id", kLinearisation},
        {kSystem, "System/Controlstrip/TicketID", kJob},
    };
    // Tickets without a key are passed over silently, since intsOf() gives an empty list. The
    // count makes sure the loops really looked at something, even if a key in the table were
    // misspelt.
    size_t checked = 0;
    for (const auto& ref : references) {
        for (int id : s.server.ticketIds(ref.type)) {
            for (int named : intsOf(s.server.key(ref.type, id, ref.key))) {
                // -1 is accepted for this key alone. In any other key of the table it counts as an
                // id without a ticket.
                if (named == -1 && std::string(ref.key) == "General/ParentID") continue;  // no parent
                EXPECT_TRUE(s.server.hasTicket(ref.target, named))
                    << ref.type << "_" << id << " " << ref.key << " names " << ref.target << "_" << named;
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 40u);

    // Children and parents agree; a custom media size is a paper of the preset's group.
    for (int job : s.server.ticketIds(kJob))
        for (int child : intsOf(s.server.key(kJob, job, "General/ChildIDs")))
            EXPECT_EQ(s.intKey(kJob, child, "General/ParentID"), job);
    for (int preset : s.server.ticketIds(kMediaPreset)) {
        const int size = s.intKey(kMediaPreset, preset, "Output/Prn/Media/Size/ID");
        // Sizes from 10000 up are custom papers, such as 10001 and 10002; smaller ones are not
        // looked up. A preset without the key gives -999 and is skipped here too.
        if (size < 10000) continue;
        const int group = s.intKey(kMediaPreset, preset, "MediaPreset/Model/GroupID");
        // The preset's group id is at the same time the id of the custom paper ticket, whose list
        // must contain the size.
        const auto papers = intsOf(s.server.key(kCustomPaper, group, "Output/Prn/Media/Custom/ID"));
        EXPECT_NE(std::find(papers.begin(), papers.end(), size), papers.end()) << "preset " << preset;
    }
    // External media name their linearisations by path.
    std::set<std::string> paths;
    // Collected up front, because external media refer to a linearisation by its path and there is
    // no id to look up.
    for (int id : s.server.ticketIds(kLinearisation)) paths.insert(s.textKey(kLinearisation, id, "Output/Prn/Linearization/BPLPath"));
    for (int id : s.server.ticketIds(kExternalMedia)) {
        const auto kv = s.server.key(kExternalMedia, id, "Output/Prn/Linearization/BPLPath");
        if (!kv) continue;
        for (const auto& e : kv->elements) EXPECT_TRUE(paths.count(e.bytes)) << e.bytes;
    }
}

TEST(ModelSeed, HoldsWhatTheModelReadsAndItsFoldersResolve) {
    ModelSeedServer s;
    for (int type : {kUser, kWorkflow, kJob, kPrinter, kDevice, kTemplate, kLinearisation, kCustomPaper, kMediaPreset,
                     kPrinterInfo, kExternalMedia, kPaperProfiles, kPrinterOptions})
        EXPECT_FALSE(s.server.ticketIds(type).empty()) << "type " << type;
    EXPECT_TRUE(s.server.hasTicket(13, 2));
    EXPECT_TRUE(s.server.hasTicket(kPrinter, 1) && s.server.hasTicket(kPrinter, 2));
    // New printer tickets are expected above 102, and CreatePrinterTicket passes 2 as the model,
    // so the seed has to keep the ids from 3 to 100 free.
    for (int id : s.server.ticketIds(kPrinter)) EXPECT_TRUE(id <= 2 || id > 100) << id;
    std::set<int> ports;
    for (int id : s.server.ticketIds(kDevice)) ports.insert(s.intKey(kDevice, id, "Port/Type"));
    // Compared as a set: several devices may share a port type, but each of these five has to
    // occur and no other may.
    EXPECT_EQ(ports, (std::set<int>{2, 8, 64, 128, 512}));
    // The following jobs are ones that cases lean on. Job 2 is the nesting and job 5 the tiled job
    // that TilingSplit and SaveWorkflowIntoPreset start from, so a seed edit that changes them
    // shows here first.
    EXPECT_EQ(s.intKey(kJob, 2, "Input/FileType"), 4096);
    EXPECT_EQ(s.intKey(kJob, 5, "Workflow/Tiling/Active"), 1);
    EXPECT_EQ(s.intKey(kJob, 6, "StepRepeat/Active"), 1);

    for (const char* macro : {"CONTROLSTRIP", "REFPROFILES", "SPOTCOLORTABLE", "LIN_LAB", "LIN_SPOTCOLOR", "LIN_VISUAL",
                              "SPT", "PAPERPROFILES", "EXPORT", "LOGS"})
        EXPECT_TRUE(fs::is_directory(s.folder(macro))) << macro;
    for (const auto& kv : s.server.keys(kSystem, 0)) {
        // rfind with start 0 matches at the beginning only, so it is a prefix test. Folder
        // settings left empty are skipped, as there is nothing to resolve.
        if (kv.key.rfind("System/Folders/", 0) != 0 || kv.elements.at(0).bytes.empty()) continue;
        // Appends a file name for the same reason as folder() does: localPath() is asked for
        // something inside the folder.
        EXPECT_TRUE(s.server.localPath(kv.elements.at(0).bytes + "/x")) << kv.key;
    }
    // The users of users.txt log in; the locked one is refused.
    SimClient op(s.server.port());
    EXPECT_EQ(op.login("operator", "operator-pw", DRAVIX_CLIENT_KIND_DRIVER), 0);
    SimClient locked(s.server.port());
    EXPECT_EQ(locked.login("locked", "locked-pw", DRAVIX_CLIENT_KIND_DRIVER), COMERR_WRONG_PASSWORD);
}

// --- the program ----------------------------------------------------------------------------

TEST(ModelCommandProgram, ControlLinesScriptTheCommands) {
    TempDir dir{"dravix-commands"};
    // Port 0 asks the system for a free port, for the server as well as for the control
    // connection, so parallel runs do not collide. The numbers chosen are read from the program's
    // first line.
    Program p({besideThisProgram("dravix-simd"), "--port", "0", "--seed", DRAVIX_MODEL_SEED, "--root", dir.path() + "/root",
               "--control-port", "0"});
    const std::string ready = p.readLine();
    std::smatch m;
    ASSERT_TRUE(std::regex_search(ready, m, std::regex(R"(ready port=(\d+) control=(\d+))"))) << ready;
    const Socket ctl = Socket::connectTo("127.0.0.1", std::stoi(m[2]), std::chrono::seconds(2));
    ASSERT_TRUE(ctl.valid());
    SimClient client(std::stoi(m[1]));
    ASSERT_EQ(client.login("admin", "admin-pw", DRAVIX_CLIENT_KIND_DRIVER), 0);

    // The answer is one line of entries, each with its form before the name. The leading space in
    // the searches below keeps a match at the start of an entry, and remote.device.create has to
    // appear in both forms.
    const std::string names = control(ctl, "commands");
    EXPECT_EQ(names.rfind("OK ", 0), 0u);
    for (const char* entry : {" record:remote.set.jobstatus", " record:remote.device.create", " ticket:remote.device.create",
                              " ticket:remote.device.custommedia.candelete", " record:remote.system.isalive"})
        EXPECT_NE(names.find(entry), std::string::npos) << entry;

    auto has = makeBlock(1, kJob, 0, -1);
    EXPECT_EQ(client.command("remote.job.devicehasjobs", has), 0);
    EXPECT_EQ(rec(has).result, 1);

    // The control line names block fields instead of offsets: w5 is the result field and t2 the
    // second text.
    EXPECT_EQ(control(ctl, "answer remote.system.backup w5=-1 t2=$(BACKUP)/None"), "OK");
    auto backup = makeBlock(0, 0, 0, 0, "REF", "Nightly");
    EXPECT_EQ(client.command("remote.system.backup", backup), 0);
    EXPECT_EQ(rec(backup).result, -1);
    EXPECT_STREQ(rec(backup).text2, "$(BACKUP)/None");
    EXPECT_EQ(control(ctl, "answer remote.job.mediahasjobs key:Workflow/MediaPresetId=1"), "OK");
    std::vector<KeyValue> answer;
    // Preset 2 has no jobs in the seed and the real answer would be 0, as MediaHasNoJobs shows.
    // The 1 comes from the script.
    EXPECT_EQ(client.ticketCommand("remote.job.mediahasjobs", {ints("Workflow/MediaPresetId", {2})}, &answer), 0);
    EXPECT_EQ(answer, std::vector{num("Workflow/MediaPresetId", 1)});

    EXPECT_EQ(control(ctl, "hold remote.workflow.delete"), "OK");
    auto del = makeBlock(0, 0, 0, 3);
    const uint32_t seq = client.send(Op::Command, commandPayload("remote.workflow.delete", del));
    std::string held;
    // The command is sent without waiting, so it may not have reached the other process yet. The
    // count is polled for about a second (100 times 10 ms) before the test goes on.
    for (int i = 0; i < 100 && (held = control(ctl, "held remote.workflow.delete")) != "OK 1"; ++i)
        std::this_thread::sleep_for(10ms);
    EXPECT_EQ(held, "OK 1");
    EXPECT_FALSE(client.waitReply(seq, 50ms));
    EXPECT_EQ(control(ctl, "release remote.workflow.delete"), "OK");
    const auto reply = client.waitReply(seq, 2s);
    ASSERT_TRUE(reply);
    EXPECT_EQ(commandReply(*reply, del), 0);
    // The command was sent for workflow 3, and type 2 is the workflow type. Asked after the
    // release, the ticket is gone and its key with it.
    EXPECT_EQ(control(ctl, "get 2 3 Workflow/Name"), "ERR no such key");
    EXPECT_EQ(control(ctl, "release remote.workflow.delete"), "ERR nothing held");

    EXPECT_EQ(control(ctl, "unscript remote.workflow.delete"), "OK");
    EXPECT_EQ(control(ctl, "delay remote.job.abort 50"), "OK");
    auto abort = makeBlock(1, kJob, 0, 81);
    EXPECT_EQ(client.command("remote.job.abort", abort), 0);
    // Asked over another connection after the delayed command was answered, so the server may or
    // may not have finished stopping the job. Both statuses are accepted.
    const std::string aborted = control(ctl, "get 3 1 Job/Display/Status");
    EXPECT_TRUE(aborted == "OK double 81" || aborted == "OK double 4096") << aborted;
    // A part that is neither a field nor a key is turned down by name, so a typing error in a
    // control line is visible to whoever wrote it.
    EXPECT_EQ(control(ctl, "answer remote.job.abort bogus"), "ERR bad answer part bogus");

    EXPECT_EQ(control(ctl, "quit"), "OK");
    // Checks that "quit" ends the process in an orderly way with exit code 0. It also waits for
    // the process, before the temporary folder is removed.
    EXPECT_EQ(p.wait(), 0);
}

}  // namespace

// The JDF connection passes through "starting" (2) or "stopping" (1) to started (3) or
// stopped (0) after the status delay; other requests are refused.
TEST(ModelCommands, JdfConnectionStartsAndStopsThroughItsPassingStates) {
    ModelSeedServer s;
    // The seed has the connection started, so it is set to stopped first; the test then goes
    // through the whole cycle from 0 and back.
    s.server.setKey(kSystem, 0, num("JDF/Enabled", 0));
    // Hands back just the return code, since a refused request is told by that and not by the
    // block.
    const auto send = [&](int request) {
        auto block = makeBlock(request, 0, 0, -1);
        return s.client->command("remote.system.jdfconnection", block);
    };
    // Polls for up to two seconds (400 times 5 ms) and returns what it read last. A timeout
    // therefore shows the state the server was stuck in.
    const auto waitFor = [&](int state) {
        for (int i = 0; i < 400 && s.intKey(kSystem, 0, "JDF/Enabled") != state; ++i)
            std::this_thread::sleep_for(5ms);
        return s.intKey(kSystem, 0, "JDF/Enabled");
    };
    // Numbers around the two valid requests, 1 and 2. The state numbers are a separate set: 3
    // means started as a state but is refused as a request.
    for (const int request : {0, 3, 7, -1}) {
        EXPECT_NE(send(request), 0) << request;
        EXPECT_EQ(s.intKey(kSystem, 0, "JDF/Enabled"), 0) << request;
    }
    ASSERT_EQ(send(2), 0);
    // Read right after the reply, while the 20 ms delay is still running, to catch the passing
    // state.
    EXPECT_EQ(s.intKey(kSystem, 0, "JDF/Enabled"), 2);
    EXPECT_EQ(waitFor(3), 3);
    // Sent only once state 3 has been reached, so the stop begins from a started connection and
    // not from a passing state.
    ASSERT_EQ(send(1), 0);
    EXPECT_EQ(s.intKey(kSystem, 0, "JDF/Enabled"), 1);
    EXPECT_EQ(waitFor(0), 0);
    EXPECT_EQ(s.intKey(kSystem, 0, "JDF/Enabled"), 0);
}
