// Backup, restore and server environments: files under "$(BACKUP)" and "$(ENVIRONMENTS)".
#include "CommandLogic.h"
#include "EnvironmentDevices.h"
#include "FileIO.h"

#include "../protocol/TicketIO.h"
#include "../protocol/Wire.h"
#include "TicketTypes.h"

#include <dravix/SimServer.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace fs = std::filesystem;

namespace dravix {

namespace {

// Outcomes a command reports in w5 while it returns 0; a refusal for lack of rights is the return
// value instead.
constexpr int kInvalidFile = -13, kNoFile = -2, kDuplicateDevice = -15;
// The line break is part of the mark, so a file that begins "DRAVIX-BACKUP 10" does not match it.
constexpr const char* kBackupMagic = "DRAVIX-BACKUP 1\n";
constexpr const char* kEnvironmentMagic = "DRAVIX-ENVIRONMENT 1\n";

// A file name from a request is never joined to a path when it could leave its folder.
bool plainFileName(const std::string& name) {
    // Both slash kinds are refused, and ".." anywhere in the name, so "a..b" fails too. An
    // embedded zero byte is refused because it could end the name early where it is used as a C
    // string.
    return !name.empty() && name.find_first_of("/\\") == std::string::npos && name.find("..") == std::string::npos &&
           name.find('\0') == std::string::npos;
}

// The plain file name after "$(MACRO)/", or nothing.
std::optional<std::string> nameAfter(const std::string& remote, const std::string& macro) {
    // For "$(BACKUP)/day1" and the macro BACKUP the prefix is 10 characters long and "day1" is
    // left over.
    const std::string prefix = "$(" + macro + ")/";
    // Searching backwards from position 0 can match only at the very start, so a prefix further
    // inside the text does not count.
    if (remote.rfind(prefix, 0) != 0) return std::nullopt;
    std::string name = remote.substr(prefix.size());
    if (!plainFileName(name)) return std::nullopt;
    return name;
}

// Checks a comma-separated list; the parts are case-sensitive. An empty text has no parts and
// passes, and so does a trailing comma as in "REF,", but "REF,,TIK" fails on the empty part in the
// middle.
bool knownParts(const std::string& parts) {
    std::istringstream in(parts);
    for (std::string part; std::getline(in, part, ',');)
        if (part != "REF" && part != "BCT" && part != "CCC" && part != "TIK") return false;
    return true;
}

// One ticket as it stood when saved. The id is the one it had then; recreate uses it only to match
// workflows to their presets.
struct SavedTicket {
    int type;
    int id;
    std::vector<KeyValue> keys;
};

// Writes the magic, the ticket count, then type, id and keys for each ticket. decodeEnvironment
// reads the same fields in the same order, so the two must change together.
std::string encodeEnvironment(const std::vector<SavedTicket>& tickets) {
    WireWriter w;
    w.u32(static_cast<uint32_t>(tickets.size()));
    for (const auto& t : tickets) {
        w.i32(t.type);
        w.i32(t.id);
        putKeys(w, t.keys);
    }
    const auto& bytes = w.data();
    // Built from iterators rather than a C string, because the binary part may hold zero bytes.
    return kEnvironmentMagic + std::string(bytes.begin(), bytes.end());
}

std::optional<std::vector<SavedTicket>> decodeEnvironment(const std::string& data) {
    const std::string magic = kEnvironmentMagic;
    // Data shorter than the magic compares unequal, so past this line the size subtraction below
    // cannot wrap around.
    if (data.compare(0, magic.size(), magic) != 0) return std::nullopt;
    try {
        WireReader r(reinterpret_cast<const uint8_t*>(data.data()) + magic.size(), data.size() - magic.size());
        std::vector<SavedTicket> tickets(r.count(8));
        for (auto& t : tickets) {
            t.type = r.i32();
            t.id = r.i32();
            t.keys = getKeys(r);
        }
        r.expectEnd();
        return tickets;
    } catch (const WireError&) {
        // Damaged content gives no tickets at all, never the part read so far.
        return std::nullopt;
    }
}

// A ticket without the key, or whose value is no integer, is not connected: an empty optional
// never equals a device id.
bool connectedTo(const SimServer& server, int type, int id, const char* key, int device) {
    const auto kv = server.key(type, id, key);
    return kv && intOf(*kv) == device;
}

// The saved device comes back as a new device made by the caller; its presets and workflows
// follow it.
int recreate(SimServer& server, const CommandCall& call, const std::vector<SavedTicket>& tickets) {
    // Only the first device in the list is re-created. Without one nothing has been made yet, and
    // the caller reports -1 as an invalid file.
    const auto device = std::find_if(tickets.begin(), tickets.end(), [](const auto& t) { return t.type == kDevice; });
    if (device == tickets.end()) return -1;
    const int deviceId = server.createTicket(kDevice);
    server.madeBy(call.caller(), kDevice, deviceId);
    for (const auto& kv : device->keys) server.setKey(kDevice, deviceId, kv);
    // Set after the saved keys are copied, so that the new id replaces the saved one. The presets
    // and workflows below follow the same order for their unique ids and their link to the device.
    server.setKey(kDevice, deviceId, textKey("Output/Prn/Config/UniqueID", newUniqueId(kDevice, deviceId)));
    // Maps a preset's saved id to its new one. All presets are made before the first workflow, so
    // the map is complete whatever order the file lists them in.
    std::map<int, int> presets;
    for (const auto& t : tickets) {
        if (t.type != kMediaPreset) continue;
        const int id = presets[t.id] = server.createTicket(kMediaPreset);
        for (const auto& kv : t.keys) server.setKey(kMediaPreset, id, kv);
        server.setKey(kMediaPreset, id, intKey("MediaPreset/ConnectedPrinter/ID", deviceId));
        server.setKey(kMediaPreset, id, textKey("MediaPreset/UniqueID", newUniqueId(kMediaPreset, id)));
    }
    for (const auto& t : tickets) {
        if (t.type != kWorkflow) continue;
        const int id = server.createTicket(kWorkflow);
        server.madeBy(call.caller(), kWorkflow, id);
        for (const auto& kv : t.keys) server.setKey(kWorkflow, id, kv);
        server.setKey(kWorkflow, id, intKey("Workflow/ConnectedPrinter/ID", deviceId));
        server.setKey(kWorkflow, id, textKey("Workflow/UniqueID", newUniqueId(kWorkflow, id)));
        // The copied value is still the saved preset id. If preset 4 came back as 9, a workflow
        // naming 4 is changed to 9; an id that is not among the saved presets stays as copied.
        const auto preset = server.key(kWorkflow, id, "Workflow/MediaPresetId");
        const auto old = preset ? intOf(*preset) : std::nullopt;
        if (old && presets.count(*old)) server.setKey(kWorkflow, id, intKey("Workflow/MediaPresetId", presets[*old]));
    }
    return deviceId;
}

// Backup and restore replace what every user has: an administrator's.
int notAdministrator(const SimServer& server, const CommandCall& call) {
    // Returns the refusal code itself, so callers can test and return it in one step.
    return server.isAdministrator(call.caller()) ? 0 : COMERR_ACCESS_DENIED;
}

}  // namespace

// t1 names the parts, t2 the backup; t2 answers its server path.
int backupSystem(SimServer& server, CommandCall& call) {
    if (const int refused = notAdministrator(server, call)) return refused;
    const std::string parts = call.text(Field::T1), name = call.text(Field::T2);
    if (!plainFileName(name)) {
        call.setField(Field::W5, kInvalidFile);
        return 0;
    }
    const std::string remote = "$(BACKUP)/" + name;
    const auto sets = server.key(kSystem, 1, "System/BackupSets");
    std::vector<std::string> names;
    if (sets)
        for (const auto& e : sets->elements) names.push_back(e.bytes);
    // Saving again under a listed name rewrites the file but does not list it twice.
    if (std::find(names.begin(), names.end(), remote) == names.end()) names.push_back(remote);
    const KeyValue listed = textsKey("System/BackupSets", names);
    // Asked before the file is written, so a refused request leaves no backup behind.
    if (const int refused = setRefusal(server, call, kSystem, 1, {listed})) return refused;
    const auto local = server.localPath(remote);
    // The tests run left to right and stop at the first failure, so an unknown part or an
    // unresolved path writes nothing.
    if (!knownParts(parts) || !local || !writeFileAtomically(*local, kBackupMagic + ("parts " + parts + "\n"))) {
        call.setField(Field::W5, kUnknownError);
        return 0;
    }
    // The list is changed only once the file is written; a failed write adds no entry.
    server.setKey(kSystem, 1, listed);
    call.setText(Field::T2, remote);
    call.setField(Field::W5, 0);
    return 0;
}

// Restores at the next start: only a backup of this server's own making.
int restoreSystem(SimServer& server, CommandCall& call) {
    if (const int refused = notAdministrator(server, call)) return refused;
    const std::string remote = call.text(Field::T1);
    const auto name = nameAfter(remote, "BACKUP");
    // The path is resolved only for a plain name directly under "$(BACKUP)/"; anything else ends
    // as an invalid file.
    const auto local = name ? server.localPath(remote) : std::nullopt;
    std::error_code ec;
    int result = 0;
    // The first failing test decides: a bad name, then a missing file, then a file that cannot be
    // read or does not start with the backup magic.
    if (!local) result = kInvalidFile;
    else if (!fs::is_regular_file(*local, ec)) result = kNoFile;
    else if (const auto data = readWholeFile(*local); !data || data->rfind(kBackupMagic, 0) != 0) result = kInvalidFile;
    if (result == 0) {
        // Nothing is restored here; the two keys only note the request. Both are put to the rights
        // check together, so neither is set when one is refused.
        const std::vector<KeyValue> restore{intKey("System/RestoreAtStartup", 1), textKey("System/RestoreFilename", remote)};
        if (const int refused = setRefusal(server, call, kSystem, 0, restore)) return refused;
        for (const auto& kv : restore) server.setKey(kSystem, 0, kv);
    }
    call.setField(Field::W5, result);
    return 0;
}

// w2 non-zero takes a pending restore back.
// Takes a pending restore back, whatever the flag (the clients' undo sends 0).
int resetRestore(SimServer& server, CommandCall& call) {
    const std::vector<KeyValue> reset{intKey("System/RestoreAtStartup", 0), textKey("System/RestoreFilename", "")};
    if (const int refused = setRefusal(server, call, kSystem, 0, reset)) return refused;
    for (const auto& kv : reset) server.setKey(kSystem, 0, kv);
    call.setField(Field::W5, 0);
    return 0;
}

// The device w2 with its workflows and media presets, saved as "$(ENVIRONMENTS)/<t1>".
int saveEnvironment(SimServer& server, CommandCall& call) {
    const int device = call.field(Field::W2);
    const std::string name = call.text(Field::T1);
    // The one failure here that also returns an error code; the later ones return 0 and speak
    // through w5 alone.
    if (device < 0 || !server.hasTicket(kDevice, device)) {
        call.setField(Field::W5, kUnknownError);
        return COMERR_BAD_ARGUMENT;
    }
    if (!plainFileName(name)) {
        call.setField(Field::W5, kInvalidFile);
        return 0;
    }
    // The device goes first, followed by the presets and workflows that name it as their printer.
    std::vector<SavedTicket> tickets{{kDevice, device, server.keys(kDevice, device)}};
    for (int id : server.ticketIds(kMediaPreset))
        if (connectedTo(server, kMediaPreset, id, "MediaPreset/ConnectedPrinter/ID", device))
            tickets.push_back({kMediaPreset, id, server.keys(kMediaPreset, id)});
    for (int id : server.ticketIds(kWorkflow))
        if (connectedTo(server, kWorkflow, id, "Workflow/ConnectedPrinter/ID", device))
            tickets.push_back({kWorkflow, id, server.keys(kWorkflow, id)});
    const std::string remote = "$(ENVIRONMENTS)/" + name;
    const auto local = server.localPath(remote);
    if (!local || !writeFileAtomically(*local, encodeEnvironment(tickets))) {
        call.setField(Field::W5, kUnknownError);
        return 0;
    }
    // t1 now holds the full server path, the form restoreEnvironment expects in its own t1.
    call.setText(Field::T1, remote);
    call.setField(Field::W5, 0);
    return 0;
}

// t1 "$(ENVIRONMENTS)/<name>": the saved device re-created, w2 its new id. A device of the saved
// device's name stays as it is: -15, w2 that device. The request's w2 asks to overwrite files of
// the same name; an environment holds tickets only, so it changes nothing here.
int restoreEnvironment(SimServer& server, CommandCall& call) {
    if (const int refused = notAdministrator(server, call)) return refused;
    const std::string remote = call.text(Field::T1);
    const auto name = nameAfter(remote, "ENVIRONMENTS");
    const auto local = name ? server.localPath(remote) : std::nullopt;
    std::error_code ec;
    if (!local) {
        call.setField(Field::W5, kInvalidFile);
        return 0;
    }
    if (!fs::is_regular_file(*local, ec)) {
        call.setField(Field::W5, kNoFile);
        return 0;
    }
    const auto data = readWholeFile(*local);
    const auto tickets = data ? decodeEnvironment(*data) : std::nullopt;
    // Looked up before anything is created, so a duplicate leaves the server as it was.
    if (tickets) {
        const auto saved =
            std::find_if(tickets->begin(), tickets->end(), [](const auto& t) { return t.type == kDevice; });
        if (const auto present = saved == tickets->end() ? std::nullopt : deviceNamedAsSaved(server, saved->keys)) {
            call.setField(Field::W2, *present);
            call.setField(Field::W5, kDuplicateDevice);
            return 0;
        }
    }
    // Every ticket is checked before the first is made, so a refusal cannot leave half an
    // environment behind.
    if (tickets)
        for (const auto& t : *tickets)
            if (const int refused = server.changeRefusal(call.caller(), t.type, -1, t.keys)) return refused;
    // Unreadable data, a damaged file and one without a device all end as -1 here and are answered
    // as an invalid file.
    const int device = tickets ? recreate(server, call, *tickets) : -1;
    if (device < 0) {
        call.setField(Field::W5, kInvalidFile);
        return 0;
    }
    call.setField(Field::W2, device);
    call.setField(Field::W5, 0);
    return 0;
}

}  // namespace dravix
