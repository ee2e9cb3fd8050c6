/*
 * Turns files put into the logo folder into logos: each gets a job ticket, an entry in two lists
 * of system ticket 1 and, after a short step, a preview. The id and name lists run in parallel, so
 * entry i of one belongs to entry i of the other, and both must change together.
 * installLogoProcessing connects this to the server's file puts, and forgetLogo takes a logo's
 * entries and files away again.
 */
#include "LogoProcessing.h"

#include "CommandCall.h"
#include "FileIO.h"
#include "TicketTypes.h"

#include <dravix/SimServer.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>

namespace fs = std::filesystem;

namespace dravix {

namespace {

constexpr const char* kLogoPrefix = "$(LOGO)/";  // the logo folder's macro
constexpr const char* kIdsKey = "System/Logo/TicketID";
constexpr const char* kNamesKey = "System/Logo/Name";
constexpr const char* kDisplayStatusKey = "Job/Display/Status";
constexpr std::chrono::milliseconds kProcessingTime{100};

// The name of a file straight inside the logo folder, named by macro or resolved; empty for
// anything else.
std::string fileInLogoFolder(const SimServer& server, const std::string& remote) {
    const auto local = server.localPath(remote);
    // The "_" only gives the path a file name, so that its parent is the logo folder itself.
    const auto inside = server.localPath(std::string(kLogoPrefix) + "_");
    if (!local || !inside) return {};
    const fs::path file = fs::path(*local).lexically_normal();
    // Both parents are normalised before they are compared, so a file in a subfolder is refused
    // while a detour such as "a/../x.jpg" still counts as x.jpg.
    if (file.parent_path() != fs::path(*inside).parent_path().lexically_normal()) return {};
    return file.filename().string();
}

// Only JPEG and TIFF files become logos.
std::string logoName(const SimServer& server, const std::string& remote) {
    const std::string name = fileInLogoFolder(server, remote);
    // Only the extension is lowered: "Sign.JPG" passes and keeps its case, whereas "sign.jpeg"
    // does not match.
    const std::string extension = lower(fs::path(name).extension().string());
    return extension == ".jpg" || extension == ".tif" ? name : std::string();
}

KeyValue listKey(const std::string& key, std::vector<TicketValue> elements) {
    return KeyValue{key, true, true, std::move(elements)};
}

std::vector<TicketValue> elementsOf(const SimServer& server, const std::string& key) {
    const auto kv = server.key(kSystem, 1, key);
    // A missing list reads as empty, so the first logo starts it.
    return kv && kv->present ? kv->elements : std::vector<TicketValue>{};
}

std::string previewOf(const SimServer& server, const std::string& remote) {
    // "$(LOGO)/sign.tif" gives "$(PREVIEW)/Logos/sign.jpg", whatever format the logo has.
    return "$(PREVIEW)/Logos/" + fs::path(fileInLogoFolder(server, remote)).stem().string() + ".jpg";
}

// The preview is a copy of the logo: the viewer reads the picture's own format.
void makePreview(SimServer& server, const std::string& remote) {
    const auto from = server.localPath(remote);
    const auto to = server.localPath(previewOf(server, remote));
    if (!from || !to) return;
    const auto data = readWholeFile(*from);
    std::error_code ec;
    fs::create_directories(fs::path(*to).parent_path(), ec);
    if (data) writeFileAtomically(*to, *data);
}

std::optional<std::string> listedFile(const SimServer& server, int jobId) {
    const auto kv = server.key(kJob, jobId, "Input/Filename");
    return kv ? textOf(*kv) : std::nullopt;
}

void logoPut(SimServer& server, const std::string& remote) {
    const std::string name = logoName(server, remote);
    if (name.empty()) return;
    // A file put again under a listed name is processed again by its job.
    int job = -1;
    for (const auto& element : elementsOf(server, kIdsKey)) {
        const int id = int(element.asDouble());
        // The path is compared as text with the one the job was made with, not by the file it
        // resolves to.
        if (listedFile(server, id) == remote) job = id;
    }
    if (job < 0) {
        // The job gets its file name and user before its id is listed, so a listed id leads to a
        // filled ticket.
        job = server.createTicket(kJob);
        server.setKey(kJob, job, textKey("Input/Filename", remote));
        server.setKey(kJob, job, intKey("Job/Identification/UserID", kSystemUserId));
        // The name first: whoever hears of the new id finds its name.
        auto names = elementsOf(server, kNamesKey);
        names.push_back(TicketValue::text(name));
        server.setKey(kSystem, 1, listKey(kNamesKey, names));
        auto ids = elementsOf(server, kIdsKey);
        ids.push_back(TicketValue::number(job));
        server.setKey(kSystem, 1, listKey(kIdsKey, ids));
    }
    server.setKey(kJob, job, intKey(kDisplayStatusKey, kLogoProcessing));
    // The step keeps its own copy of the path, since remote is only a reference to the caller's
    // string.
    server.runStep(kLogoProcessStep, kProcessingTime, [&server, job, remote] {
        if (listedFile(server, job) != remote) return;  // deleted meanwhile
        makePreview(server, remote);
        server.setKey(kJob, job, intKey(kDisplayStatusKey, kLogoReady));
    });
}

}  // namespace

void installLogoProcessing(SimServer& server) {
    // The handler is told of puts anywhere; logoPut drops those that are not logos. It refers to
    // the server, which must outlive it.
    server.onFilePut([&server](const std::string& remote) { logoPut(server, remote); });
}

void forgetLogo(SimServer& server, int jobId) {
    auto ids = elementsOf(server, kIdsKey);
    auto names = elementsOf(server, kNamesKey);
    const auto at = std::find_if(ids.begin(), ids.end(), [&](const TicketValue& v) { return int(v.asDouble()) == jobId; });
    // An id that is not in the list is no logo, so nothing is changed or deleted for it.
    if (at == ids.end()) return;
    // The position is worked out before the erase, which makes the iterator invalid, and then
    // picks the matching name.
    const size_t index = size_t(at - ids.begin());
    ids.erase(at);
    if (index < names.size()) names.erase(names.begin() + std::ptrdiff_t(index));
    server.setKey(kSystem, 1, listKey(kNamesKey, names));
    server.setKey(kSystem, 1, listKey(kIdsKey, ids));
    // The file name comes from the job's ticket, so that ticket must still exist when this is
    // called; otherwise the lists shrink but the files stay.
    const auto remote = listedFile(server, jobId);
    // A job whose file lies outside the logo folder loses its entries, but its file is not
    // deleted.
    if (!remote || fileInLogoFolder(server, *remote).empty()) return;
    std::error_code ec;
    if (const auto file = server.localPath(*remote)) fs::remove(*file, ec);
    if (const auto preview = server.localPath(previewOf(server, *remote))) fs::remove(*preview, ec);
}

}  // namespace dravix
