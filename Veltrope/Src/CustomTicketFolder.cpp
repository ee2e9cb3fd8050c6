/*
 * Keeps a local XML copy of the workflow or media preset being saved. The shared
 * CustomTicketFolder instance holds the data folder, unique ids and ticket ids, from which
 * CustomTicketFileName builds the path for loading and saving. InstallCustomTicketSaving hooks
 * SaveCommittedTicket into the ticket update list; from there a commit goes through
 * SaveCustomTicket into the file, provided its ticket id matches the one set in the shared
 * instance. The folder, device GUID and ids therefore have to be set before a commit.
 */
#include "CustomTicketFolder.h"

#include <sys/stat.h>

#include "Adapter/TicketTypes.h"
#include "Adapter/TicketUpdateList.h"
#include "DriverLog.h"
#include "HelperClass/DataFolders.h"
#include "PathPart.h"
#include "TicketTable.h"
#include "settara/Sticket.h"

CustomTicketFolder& CustomTicketFolder::GetInstance() {
  static CustomTicketFolder instance;
  return instance;
}

// The leading :: is needed, as the member GetDataFolder would otherwise be chosen. The trailing
// slash matters because CustomTicketFileName appends the file name directly.
void CustomTicketFolder::SetDataFolder(const wxString& name) { m_dataFolder = ::GetDataFolder() + name + "/"; }

// Assigning a fresh object puts the state back to its initial values in one go, so the data folder
// and ids must be set again before the next save.
void CustomTicketFolder::Clear() { *this = CustomTicketFolder(); }

void CustomTicketFolder::SetTicketId(int ticketType, int ticketId) {
  if (ticketType == TT_WORKFLOW) m_workflowTicketId = ticketId;
  if (ticketType == TT_MEDIAPRESET) m_mediaTicketId = ticketId;
}

int CustomTicketFolder::GetTicketId(int ticketType) const {
  if (ticketType == TT_WORKFLOW) return m_workflowTicketId;
  if (ticketType == TT_MEDIAPRESET) return m_mediaTicketId;
  return -1;
}

// Returns an empty string when no file applies, which the callers must check. With the folder
// "/d/", TT_MEDIAPRESET and the id "42" the result is "/d/CUSTOM_MED_42.xml".
wxString CustomTicketFileName(const wxString& dataFolder, int ticketType, const wxString& uniqueId) {
  const char* prefix = ticketType == TT_WORKFLOW ? "CUSTOM_WRK_" : ticketType == TT_MEDIAPRESET ? "CUSTOM_MED_" : nullptr;
  if (prefix == nullptr || dataFolder.empty()) return wxString();
  // The id goes into the path as it is, so one that IsSafePathPart refuses must be stopped before
  // the name is put together.
  if (!veltrope::IsSafePathPart(uniqueId)) {
    veltrope::Log(0, "CustomTicketFileName(): the unique id is not a valid file name part: " + uniqueId);
    return wxString();
  }
  return dataFolder + prefix + uniqueId + ".xml";
}

namespace {

const wxString& UniqueIdOf(const CustomTicketFolder& folder, int ticketType) {
  // Static because a reference to it is returned and has to outlive the call.
  static const wxString none;
  if (ticketType == TT_WORKFLOW) return folder.GetWorkflowUniqueId();
  if (ticketType == TT_MEDIAPRESET) return folder.GetMediaUniqueId();
  return none;
}

bool FileExists(const wxString& path) {
  struct stat info {};
  // A directory of that name does not count as a file, and any failure of stat is taken as "not
  // there".
  return ::stat(path.utf8_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

// Null covers every case without a ticket to load, from an unset folder to a missing file, and
// none of them throws. A ticket that is returned is not released here; that is left to the caller.
STICKET_ACCESS* LoadCustomTicket(const CustomTicketFolder& folder, int ticketType) {
  if (folder.GetDataFolder().empty()) return nullptr;
  if (ticketType != TT_WORKFLOW && ticketType != TT_MEDIAPRESET) return nullptr;
  const wxString& uniqueId = UniqueIdOf(folder, ticketType);
  if (uniqueId.empty()) return nullptr;
  const wxString file = CustomTicketFileName(folder.GetDataFolder(), ticketType, uniqueId);
  if (file.empty() || !FileExists(file)) return nullptr;
  const STICKET_FACTORY* table = veltrope::DriverTicketTable();
  if (table == nullptr || table->CreateTicket == nullptr) return nullptr;
  return table->CreateTicket(file.utf8_str());
}

// A missing folder or device GUID is thrown as a const char*, even for other ticket types because
// those checks come first; later failures are logged instead. The removedKeys list ends with a
// null pointer and may itself be null.
void SaveCustomTicket(const CustomTicketFolder& folder, int ticketType, const STICKET_ACCESS* ticket,
                      const char* const* removedKeys) {
  if (folder.GetDataFolder().empty()) throw "SaveCustomTicket: Data Folder not set";
  if (folder.GetDeviceGUID().empty()) throw "SaveCustomTicket: DeviceGUID not set";
  if (ticketType != TT_WORKFLOW && ticketType != TT_MEDIAPRESET) return;
  const wxString file = CustomTicketFileName(folder.GetDataFolder(), ticketType, UniqueIdOf(folder, ticketType));
  if (file.empty()) {
    veltrope::Log(0, "SaveCustomTicket(): no valid custom ticket file name; nothing saved");
    return;
  }
  const STICKET_FACTORY* table = veltrope::DriverTicketTable();
  // ReleaseTicket is checked before anything is opened, since the target could not be given back
  // without it.
  if (table == nullptr || table->CreateTicket == nullptr || table->ReleaseTicket == nullptr) {
    veltrope::Log(0, "SaveCustomTicket(): the communication library's ticket table is missing; nothing saved");
    return;
  }
  STICKET_ACCESS* target = table->CreateTicket(file.utf8_str());
  if (target == nullptr) {
    veltrope::Log(0, "SaveCustomTicket(): cannot open " + file + " as a ticket; nothing saved");
    return;
  }
  bool saved = false;
  // An empty copy merges nothing, yet its removals still go from the file.
  int32_t count = -1;
  // The start value of -1 keeps a count that was never filled in from passing as zero. Only a
  // ticket that reports exactly 0 skips the merge below; a null ticket skips the whole block and
  // ends as a failed save.
  const bool empty = ticket != nullptr && ticket->Operation != nullptr &&
                     ticket->Operation(ticket->handle, STICKET_OP_COUNT, &count) && count == 0;
  if (ticket != nullptr && (empty || target->MergeTicket(target->handle, ticket, nullptr, false))) {
    // The file still holds what the user removed since it was last saved.
    for (const char* const* key = removedKeys; key != nullptr && *key != nullptr; ++key)
      target->SetParameter(target->handle, *key, STICKET_TYPE_NONE, nullptr, -1);
    // Has to follow the merge and the removals so that it covers both; its result alone decides
    // whether the save counts as done.
    saved = target->Operation(target->handle, 0, nullptr);
  }
  if (!saved) veltrope::Log(0, "SaveCustomTicket(): saving " + file + " failed");
  // Reached after success and failure alike, so the opened target is released either way.
  table->ReleaseTicket(&target);
}

void SaveCommittedTicket(int ticketType, int ticketId, STICKET_ACCESS* ticket, const char* const* removedKeys) {
  const CustomTicketFolder& folder = CustomTicketFolder::GetInstance();
  // The file is the local copy of the one preset being saved: a ticket committed with it (the
  // parent workflow that a child's copy count also writes) must not land in it.
  if ((ticketType == TT_WORKFLOW || ticketType == TT_MEDIAPRESET) && ticketId != folder.GetTicketId(ticketType)) {
    veltrope::Log(3, wxString::Format("SaveCommittedTicket(): ticket %d of type %d is not the preset being saved; "
                                      "it gets no custom ticket file",
                                      ticketId, ticketType));
    return;
  }
  // Nothing may escape into the update list that calls this: the local copy is an extra, and its
  // failure is only logged. The first handler takes the texts thrown by SaveCustomTicket, the
  // second everything else.
  try {
    SaveCustomTicket(folder, ticketType, ticket, removedKeys);
  } catch (const char* text) {
    veltrope::Log(1, wxString("SaveCommittedTicket(): ") + text);
  } catch (...) {
    veltrope::Log(1, "SaveCommittedTicket(): the custom ticket was not saved");
  }
}

// The callback finds its folder through GetInstance when it runs, so installing it does not
// require the folder to be set yet.
void InstallCustomTicketSaving() { GetTicketUpdateList()->SetCommittedCallback(&SaveCommittedTicket); }
