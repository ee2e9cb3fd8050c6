/*
 * Rewrites a path so that it starts with a macro instead of the folder the macro stands for. Each
 * known folder of the system ticket that is stored as a macro is expanded and compared with the
 * start of the path, and the longest match is used. A path that matches none is returned
 * unchanged.
 */
#include "Adapter/ServerMacroForm.h"

#include "Adapter/TicketTypes.h"
#include "Adapter/TicketWrappers.h"

namespace {

constexpr int kFolderTicket = 0;

// The server's folders, as the system ticket names them.
constexpr const char* kFolderKeys[] = {
    "System/Folders/Job",           "System/Folders/PaperProfiles",          "System/Folders/Print",
    "System/Folders/ReferenceProfiles", "System/Folders/Temp",              "System/Folders/Export",
    "System/Folders/Backup",        "System/Folders/SpotcolorTable",         "System/Folders/Linearisation/LAB",
    "System/Folders/Linearisation/SpotColor", "System/Folders/Linearisation/Visual", "System/Folders/SPT",
    "System/Folders/Preview",       "System/Folders/Logo",
};

// Stops at one character, so a lone slash is not reduced to an empty text.
std::string WithoutTrailingSlash(std::string text) {
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

}  // namespace

std::string ContainerMacroFormUtf8(const ClientContainer* c, const std::string& path) {
  if (c == nullptr || path.empty() || IsMacroValue(path)) return path;
  std::string best;
  std::size_t bestLength = 0;
  for (const char* key : kFolderKeys) {
    const char* raw = nullptr;
    if (!c->GetParameter(c->handle, TT_SYSTEM, kFolderTicket, key, STICKET_TYPE_STRING, &raw, -1) || raw == nullptr ||
        !IsMacroValue(raw))
      continue;
    const std::string macro = WithoutTrailingSlash(raw);
    const std::string folder = WithoutTrailingSlash(ExpandContainerMacroUtf8(c, macro));
    // Unexpanded: no resolver, or a macro it does not know.
    if (folder == macro || folder.size() <= bestLength || path.compare(0, folder.size(), folder) != 0) continue;
    // The match must end at a path separator: /srv/job covers /srv/job/7 but not /srv/jobs.
    if (path.size() != folder.size() && path[folder.size()] != '/') continue;
    // With M standing for /srv/job, the path /srv/job/7 becomes M/7.
    best = macro + path.substr(folder.size());
    bestLength = folder.size();
  }
  return bestLength == 0 ? path : best;
}
