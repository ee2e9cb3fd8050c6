#include "CustomActionRequests.h"

#include "CommandCall.h"
#include "TicketTypes.h"

#include <dravix/SimServer.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace dravix {

namespace {

constexpr int kProfilePair = 220018;
constexpr int kActionEntry = 54;
constexpr int kUploadAction = 8, kPortSyncAction = 9;
constexpr const char* kDescription = "Output/Prn/Info/CustomGui/";
constexpr const char* kOptions = "Output/Prn/Specific/Options/";
constexpr const char* kUploadFolder = "$(TEMP)";
constexpr const char* kProfileFolder = "$(PAPERPROFILES)";
constexpr const char* kProfileFolderName = "PaperProfiles";

// One action entry of a printer's description.
struct Action {
    int type;
    std::string id;
    std::string key;
};

std::vector<std::string> textsOf(const SimServer& server, int id, const std::string& key) {
    std::vector<std::string> out;
    if (const auto kv = server.key(kPrinterOptions, id, key); kv && kv->present)
        for (const TicketValue& v : kv->elements) out.push_back(v.bytes);
    return out;
}

std::vector<Action> actionsOf(const SimServer& server, int options) {
    std::vector<Action> actions;
    const auto kinds = server.key(kPrinterOptions, options, std::string(kDescription) + "GuiType");
    if (!kinds || !kinds->present) return actions;
    const std::vector<int> types = intsOf(*kinds);
    const auto ids = textsOf(server, options, std::string(kDescription) + "ID");
    const auto defaults = textsOf(server, options, std::string(kDescription) + "Default");
    const auto keys = textsOf(server, options, std::string(kDescription) + "TicketKey");
    for (size_t i = 0; i < types.size() && i < ids.size() && i < defaults.size() && i < keys.size(); ++i)
        if (types[i] == kActionEntry) actions.push_back({std::atoi(defaults[i].c_str()), ids[i], keys[i]});
    return actions;
}

// The part of a path below the upload folder, named by its macro or by the server's own path
// of it ("/name"); empty when the path is elsewhere.
std::string belowUploads(const SimServer& server, const std::string& path) {
    const std::string macro(kUploadFolder);
    if (path.rfind(macro + "/", 0) == 0) return path.substr(macro.size());
    // The folder's own path: that of a name in it, less the name.
    const std::string probe = server.localPath(macro + "/n").value_or("");
    const std::string local = probe.size() > 2 ? probe.substr(0, probe.size() - 2) : "";
    if (!local.empty() && path.rfind(local + "/", 0) == 0) return path.substr(local.size());
    return std::string();
}

// Moves a file the client uploaded into the paper-profile folder; false when it is not there.
bool takeUpload(const SimServer& server, const std::string& remote) {
    const std::string name = belowUploads(server, remote);
    if (name.size() < 2 || name.find("..") != std::string::npos) return false;
    const auto from = server.localPath(kUploadFolder + name);
    // A server seeded without its paper-profile macro keeps the folder the seeds name for it.
    auto to = server.localPath(kProfileFolder + name);
    if (!to) to = server.localPath(kProfileFolderName + name);
    std::error_code ec;
    if (!from || !to || !fs::is_regular_file(*from, ec)) return false;
    fs::create_directories(fs::path(*to).parent_path(), ec);
    fs::rename(*from, *to, ec);
    return !ec;
}

// The uploaded pair of each upload action moves to the profiles; the action's answer key says
// "Enable" once both files are there.
void takeProfilePairs(SimServer& server, int options) {
    for (const Action& action : actionsOf(server, options)) {
        if (action.type != kUploadAction) continue;
        const std::vector<std::string> files = textsOf(server, options, action.key);
        if (files.empty()) continue;
        bool all = true;
        for (const std::string& file : files) all = takeUpload(server, file) && all;
        if (all) server.setKey(kPrinterOptions, options, textKey(kOptions + action.id + "CustAct", "Enable"));
    }
}

void synchronisePort(SimServer& server, int options, int number) {
    for (const Action& action : actionsOf(server, options))
        if (action.type == kPortSyncAction && std::atoi(action.id.c_str()) == number && !action.key.empty())
            server.setKey(kPrinterOptions, options, textKey(action.key, "Enable"));
}

}  // namespace

int customActionPrinterRequest(SimServer& server, SimCommand& cmd) {
    CommandCall call(cmd.block, cmd.caller());
    if (!call.complete()) return COMERR_BAD_ARGUMENT;
    const int device = call.field(Field::W2);
    const int code = call.field(Field::W5);
    if (code < kCustomActionRequestBase) return COMERR_UNKNOWN_COMMAND;
    if (device < 0 || !server.hasTicket(kDevice, device)) return COMERR_BAD_ARGUMENT;
    const auto named = server.key(kDevice, device, "Output/Prn/SpecialSettings/ID");
    const int options = named && named->present ? intOf(*named).value_or(-1) : -1;
    if (options < 0 || !server.hasTicket(kPrinterOptions, options)) return COMERR_BAD_ARGUMENT;
    if (code == kProfilePair)
        takeProfilePairs(server, options);
    else
        synchronisePort(server, options, code - kCustomActionRequestBase);
    return 0;
}

}  // namespace dravix
