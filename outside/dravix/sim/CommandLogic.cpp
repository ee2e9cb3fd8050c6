#include "CommandLogic.h"
#include "LogoProcessing.h"
#include "TicketTypes.h"
#include "UserRights.h"

#include <dravix/SimServer.h>

#include <algorithm>

namespace dravix {

int intKeyOr(const SimServer& server, int type, int id, const std::string& key, int fallback) {
    const auto kv = server.key(type, id, key);
    const auto value = kv ? intOf(*kv) : std::nullopt;
    return value.value_or(fallback);
}

int setRefusal(SimServer& server, const CommandCall& call, int type, int id, const std::vector<KeyValue>& set) {
    auto after = server.keys(type, id);
    for (const auto& kv : set) after = withKey(std::move(after), kv);
    return server.changeRefusal(call.caller(), type, id, after);
}

namespace {

constexpr int kCatalogueLast = 100;  // printer tickets 1-100 are the catalogue's models

std::vector<int> intList(const SimServer& server, int type, int id, const std::string& key) {
    const auto kv = server.key(type, id, key);
    return kv ? intsOf(*kv) : std::vector<int>{};
}

// The job leaves its parent's "General/ChildIDs" and stands alone.
void leaveParent(SimServer& server, int jobId) {
    const int parent = intKeyOr(server, kJob, jobId, "General/ParentID", -1);
    if (parent >= 0 && server.hasTicket(kJob, parent)) {
        auto children = intList(server, kJob, parent, "General/ChildIDs");
        children.erase(std::remove(children.begin(), children.end(), jobId), children.end());
        server.setKey(kJob, parent, intsKey("General/ChildIDs", children));
    }
    server.setKey(kJob, jobId, intKey("Nesting/Child", 0));
    server.setKey(kJob, jobId, intKey("General/ParentID", -1));
}

int nextSinglePrinterId(const SimServer& server) {
    int id = kCatalogueLast;
    for (int existing : server.ticketIds(kPrinter)) id = std::max(id, existing);
    return id + 1;
}

// A job's own identity and state stay with the job when its settings are saved as a workflow.
bool isJobOwnKey(const std::string& key) {
    for (const char* prefix : {"Input/", "Job/", "General/", "Nesting/"})
        if (key.rfind(prefix, 0) == 0) return true;
    return false;
}

}  // namespace

std::string newUniqueId(int type, int id) { return "SIM-" + std::to_string(type) + "-" + std::to_string(id); }

bool deleteJob(SimServer& server, int jobId) {
    if (jobId < 0 || !server.hasTicket(kJob, jobId)) return false;
    for (int child : intList(server, kJob, jobId, "General/ChildIDs")) {
        if (child == jobId || !server.hasTicket(kJob, child)) continue;
        server.setKey(kJob, child, intKey("Nesting/Child", 0));
        server.setKey(kJob, child, intKey("General/ParentID", -1));
    }
    leaveParent(server, jobId);
    forgetLogo(server, jobId);
    return server.deleteTicket(kJob, jobId);
}

// 540 + 4n bytes with n in w5; every id must be a job before any of them moves.
int moveJobsBack(SimServer& server, CommandCall& call) {
    const int32_t n = call.field(Field::W5);
    const size_t expected = size_t(REMOTE_COMMAND_BLOCK_SIZE) + 4 * size_t(std::max(n, 0));
    if (n < 1 || call.size() != expected || call.declaredSize() != int32_t(expected)) return COMERR_BAD_ARGUMENT;
    const auto ids = call.listedIds();
    for (int id : ids)
        if (!server.hasTicket(kJob, id)) return COMERR_BAD_ARGUMENT;
    for (int id : ids)
        if (const int refused = server.jobRefusal(call.caller(), id)) return refused;
    for (int id : ids) leaveParent(server, id);
    return 0;
}

// A single printer (id above the catalogue's) from a catalogue model's values; w2 its id.
int createPrinterTicket(SimServer& server, CommandCall& call) {
    const int model = call.field(Field::W2);
    if (call.field(Field::W3) != kPrinter || model < 1 || model > kCatalogueLast || !server.hasTicket(kPrinter, model)) {
        call.setField(Field::W5, 0);
        return COMERR_BAD_ARGUMENT;
    }
    const auto keys = server.keys(kPrinter, model);
    if (const int refused = server.changeRefusal(call.caller(), kPrinter, -1, keys)) return refused;
    const int id = nextSinglePrinterId(server);
    for (const auto& kv : keys) server.setKey(kPrinter, id, kv);
    call.setField(Field::W2, id);
    call.setField(Field::W5, 1);
    return 0;
}

// A device with the request's keys; the printer it names must exist.
int createDeviceFromKeys(SimServer& server, CommandCall& call) {
    const auto& keys = call.request();
    if (keys.empty()) return COMERR_BAD_ARGUMENT;
    const auto parent = call.requestKey("Output/Prn/Info/Parent/ID");
    const auto parentId = parent ? intOf(*parent) : std::nullopt;
    if (parent && (!parentId || !server.hasTicket(kPrinter, *parentId))) return COMERR_BAD_ARGUMENT;
    if (const int refused = server.changeRefusal(call.caller(), kDevice, -1, keys)) return refused;
    const int id = server.createTicket(kDevice);
    server.madeBy(call.caller(), kDevice, id);
    for (const auto& kv : keys) server.setKey(kDevice, id, kv);
    if (!call.requestKey("Output/Prn/Config/UniqueID"))
        server.setKey(kDevice, id, textKey("Output/Prn/Config/UniqueID", newUniqueId(kDevice, id)));
    call.answer(intKey("General/ID", id));
    return 0;
}

// The settings of (w3, w2), a workflow or a job, saved as the workflow named t2: into workflow
// w5 when it names one, else into a new workflow; w5 answers its id, -1 when nothing is saved.
int saveWorkflow(SimServer& server, CommandCall& call) {
    const int type = call.field(Field::W3), source = call.field(Field::W2), into = call.field(Field::W5);
    const std::string name = call.text(Field::T2);
    call.setField(Field::W5, -1);
    if ((type != kWorkflow && type != kJob) || source < 0 || !server.hasTicket(type, source) || name.empty())
        return COMERR_BAD_ARGUMENT;
    const bool replace = into >= 0 && server.hasTicket(kWorkflow, into);
    std::vector<KeyValue> saved;
    for (const auto& kv : server.keys(type, source))
        if (type != kJob || !isJobOwnKey(kv.key)) saved.push_back(kv);
    saved = withKey(std::move(saved), textKey("Workflow/Name", name));
    // A workflow saved into keeps its identity and the users it serves (those are an
    // administrator's to change, not what a save copies).
    const auto unique = replace ? server.key(kWorkflow, into, "Workflow/UniqueID") : std::nullopt;
    if (unique) saved = withKey(std::move(saved), *unique);
    if (replace) {
        const char* const users = userListKeyOf(kWorkflow);
        std::erase_if(saved, [&](const KeyValue& kv) { return kv.key == users; });
        if (const auto served = server.key(kWorkflow, into, users)) saved.push_back(*served);
    }
    if (const int refused = server.changeRefusal(call.caller(), kWorkflow, replace ? into : -1, saved)) return refused;
    const int id = replace ? into : server.createTicket(kWorkflow);
    if (!replace) server.madeBy(call.caller(), kWorkflow, id);
    if (!unique) saved = withKey(std::move(saved), textKey("Workflow/UniqueID", newUniqueId(kWorkflow, id)));
    // The workflow holds what was saved, and nothing of what it held before.
    for (const auto& kv : server.keys(kWorkflow, id))
        if (std::none_of(saved.begin(), saved.end(), [&](const KeyValue& s) { return s.key == kv.key; }))
            server.setKey(kWorkflow, id, KeyValue::absent(kv.key));
    for (const auto& kv : saved) server.setKey(kWorkflow, id, kv);
    call.setField(Field::W5, id);
    return 0;
}

// Whether a job whose media preset belongs to the group prints on one of the papers.
bool jobUsesCustomPaper(SimServer& server, int groupId, const std::vector<int>& ids) {
    for (int job : server.ticketIds(kJob)) {
        const int preset = intKeyOr(server, kJob, job, "Workflow/MediaPresetId", -1);
        if (preset < 0 || intKeyOr(server, kMediaPreset, preset, "MediaPreset/Model/GroupID", -1) != groupId) continue;
        const auto size = server.key(kJob, job, "Output/Prn/Media/Size/ID");
        const auto sizeId = size ? intOf(*size) : std::nullopt;
        if (sizeId && std::find(ids.begin(), ids.end(), *sizeId) != ids.end()) return true;
    }
    return false;
}

// A custom paper cannot go while a media preset of its group, or a job on such a preset, uses
// it as its media size.
int canDeleteCustomPapers(SimServer& server, CommandCall& call) {
    const auto group = call.requestKey("Output/Prn/Info/Parent/ID");
    const auto papers = call.requestKey("Output/Prn/Media/Custom/ID");
    const auto groupId = group ? intOf(*group) : std::nullopt;
    if (!groupId || !papers || !server.hasTicket(kCustomPaper, *groupId)) return COMERR_BAD_ARGUMENT;
    const auto ids = intsOf(*papers);
    bool used = false;
    for (int preset : server.ticketIds(kMediaPreset)) {
        if (intKeyOr(server, kMediaPreset, preset, "MediaPreset/Model/GroupID", -1) != *groupId) continue;
        const auto size = server.key(kMediaPreset, preset, "Output/Prn/Media/Size/ID");
        const auto sizeId = size ? intOf(*size) : std::nullopt;
        if (sizeId && std::find(ids.begin(), ids.end(), *sizeId) != ids.end()) used = true;
    }
    if (!used) used = jobUsesCustomPaper(server, *groupId, ids);
    call.answer(intKey("Can/Delete/CustomPapaer", used ? 0 : 1));
    return 0;
}

}  // namespace dravix
