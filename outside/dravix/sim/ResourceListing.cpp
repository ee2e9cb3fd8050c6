/*
 * Lists colour resources in the system ticket when a client puts their files on the server. Each
 * stored file reaches resourcePut through the server's file handler, which looks for a row of
 * kKinds that fits both the extension and the folder. A reference profile is sorted further by the
 * colour space read from its header. listOnce then adds the "$(MACRO)/name" entry, unless it is
 * there already.
 */
#include "ResourceListing.h"

#include "FileIO.h"
#include "TicketTypes.h"

#include <dravix/SimServer.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace dravix {

namespace {

constexpr int kListTicket = 1;

// Which files a folder takes and the list each of them joins; an empty list means a reference
// profile, listed by the colour space its header names.
struct Kind {
    const char* extension;
    const char* macro;
    const char* list;
};
// The extensions are in lower case because resourcePut lowers the file's own before comparing.
constexpr Kind kKinds[] = {
    {".icc", "REFPROFILES", ""},
    {".icm", "REFPROFILES", ""},
    {".bct", "SPOTCOLORTABLE", "System/SpotcolorTable"},
    {".cxf", "SPOTCOLORTABLE", "System/SpotcolorTable"},
    {".3cc", "LIN_LAB", "System/Linearisation/LAB"},
    {".vcc", "LIN_VISUAL", "System/Linearisation/Visual"},
    {".vpc", "LIN_VISUAL", "System/Linearisation/Plate"},
    {".spt", "SPT", "System/Screening"},
};

struct Space {
    const char* signature;  // bytes 16 to 19 of the profile header
    const char* list;
};
// Signatures are four bytes long, so the shorter ones carry a trailing blank that must stay.
constexpr Space kSpaces[] = {
    {"CMYK", "System/ReferenceProfile/CMYK"},
    {"RGB ", "System/ReferenceProfile/RGB"},
    {"GRAY", "System/ReferenceProfile/GRAY"},
    {"Lab ", "System/ReferenceProfile/LAB"},
};

// The file's name when it lies straight inside the macro's folder (named by macro or in full).
std::string nameInFolder(const SimServer& server, const std::string& remote, const std::string& macro) {
    // Both sides are resolved and normalised before comparing, so "$(SPT)/a/../x.spt" gives
    // "x.spt" while "$(SPT)/a/x.spt" gives an empty name.
    const auto local = server.localPath(remote);
    const auto inside = server.localPath("$(" + macro + ")/_");
    if (!local || !inside) return {};
    const fs::path file = fs::path(*local).lexically_normal();
    if (file.parent_path() != fs::path(*inside).parent_path().lexically_normal()) return {};
    return file.filename().string();
}

// Needs the first 20 bytes only: a shorter file, or a space not in kSpaces, gives an empty list
// name and the profile is not listed.
std::string profileList(const std::string& local) {
    std::ifstream in(local, std::ios::binary);
    char header[20] = {};
    if (!in.read(header, sizeof header)) return {};
    const std::string space(header + 16, 4);
    for (const Space& s : kSpaces)
        if (space == s.signature) return s.list;
    return {};
}

// The whole list is read, extended and stored again. A file put a second time returns early, so no
// change is sent for it.
void listOnce(SimServer& server, const std::string& list, const std::string& entry) {
    const auto kv = server.key(kSystem, kListTicket, list);
    std::vector<TicketValue> elements = kv && kv->present ? kv->elements : std::vector<TicketValue>{};
    for (const auto& e : elements)
        if (e.kind == TicketValue::Kind::String && e.bytes == entry) return;
    elements.push_back(TicketValue::text(entry));
    server.setKey(kSystem, kListTicket, KeyValue{list, true, true, std::move(elements)});
}

void resourcePut(SimServer& server, const std::string& remote) {
    const std::string extension = lower(fs::path(remote).extension().string());
    for (const Kind& kind : kKinds) {
        if (extension != kind.extension) continue;
        const std::string name = nameInFolder(server, remote, kind.macro);
        // The right extension in the wrong folder is no match; the search goes on.
        if (name.empty()) continue;
        std::string list = kind.list;
        // The path resolves here, since nameInFolder gave a name only after resolving it.
        if (list.empty()) list = profileList(*server.localPath(remote));
        if (list.empty()) return;
        listOnce(server, list, "$(" + std::string(kind.macro) + ")/" + name);
        return;
    }
}

}  // namespace

void installResourceListing(SimServer& server) {
    server.onFilePut([&server](const std::string& remote) { resourcePut(server, remote); });
}

}  // namespace dravix
