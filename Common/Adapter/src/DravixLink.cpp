/*
 * Loads the library that supplies the ticket interface and gives typed access to the tickets in
 * the session's container. GetInstance loads the library on first use, publishes its two tables
 * for the free functions and keeps the single link object. The data methods go through
 * WithContainer, directly or by way of another method, which fetches the container for each call.
 * When the container is lost they return a failure value that differs between methods, so callers
 * have to know which one applies.
 */
#include "Adapter/DravixLink.h"

#include <dlfcn.h>

#include <atomic>
#include <cstring>
#include <mutex>
#include <string>

#include <platform/machine.h>
#include <wx/log.h>

#include "Adapter/ServerMacroForm.h"
#include "Adapter/TicketWrappers.h"
#include "Login/LoginApp.h"

namespace {

// The mutex guards the creation of gLink. The tables are atomic because their getters read them
// without taking it.
std::mutex gLinkMutex;
CDravixLink* gLink = nullptr;
std::atomic<const STICKET_FACTORY*> gTicketTable{nullptr};
std::atomic<const DRAVIX_LOCALCONTAINER_TABLE*> gLocalContainerTable{nullptr};

// The folder of the module this code is linked into.
std::string OwnFolder() {
  Dl_info info{};
  // Looking up this function's own address finds the module holding this code, which may be a
  // shared library rather than the main executable.
  if (!dladdr(reinterpret_cast<void*>(&OwnFolder), &info) || !info.dli_fname) return ".";
  std::string path = info.dli_fname;
  const auto slash = path.rfind('/');
  // "/opt/app/libx.so" gives "/opt/app" and a bare file name gives ".". A module in the root
  // folder gives an empty string, which still works once the caller adds "/".
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

// Runs a read over the session's container; a lost container gives the failure value.
template <class Read, class Result>
Result WithContainer(Result failure, Read read) {
  ClientContainer* container = nullptr;
  try {
    container = CLoginApp::GetInstance()->GetContainer();
  } catch (const container_exception&) {
    return failure;
  }
  // The read runs outside the try block, so an exception it throws reaches the caller instead of
  // becoming the failure value.
  return read(container);
}

}  // namespace

// Both getters return null until GetInstance has succeeded once.
const STICKET_FACTORY* GetDravixTicketTable() { return gTicketTable.load(); }
const DRAVIX_LOCALCONTAINER_TABLE* GetDravixLocalContainerTable() { return gLocalContainerTable.load(); }

CDravixLink::CDravixLink() {
  std::memset(&m_Interface, 0, sizeof m_Interface);
  // The size has to be set after the memset, which would otherwise wipe it, and before the library
  // is handed the structure.
  m_Interface.size = TDRAVIX_INTERFACE_SIZE;
}

CDravixLink* CDravixLink::GetInstance() {
  // The lock is held during the whole load, so two threads making the first call cannot both
  // create a link.
  const std::lock_guard lock(gLinkMutex);
  if (gLink) return gLink;
  auto* link = new CDravixLink;
  const std::string path = OwnFolder() + "/" + plat::mappedFileName("Dravix.Dll");
  {
    const wxLogNull quiet;  // a missing library is reported by the throw, not by a log window
    link->m_Library.Load(wxString::FromUTF8(path), wxDL_NOW);
  }
  void* entry = link->m_Library.IsLoaded() ? link->m_Library.GetSymbol(DRAVIX_GET_INTERFACE_EXPORT) : nullptr;
  if (!entry) {
    // gLink is still null here, so a later call tries the load again. The thrown value is an int,
    // which a handler for std::exception does not catch.
    delete link;
    throw 0;
  }
  reinterpret_cast<PFN_ComGetInterface>(entry)(&link->m_Interface);
  // The tables can be copied only now, after the entry point has been given the structure to fill.
  gTicketTable = link->m_Interface.ticketTable;
  gLocalContainerTable = link->m_Interface.localContainerTable;
  // The library stays loaded for the rest of the process: its tables are handed out.
  link->m_Library.Detach();
  gLink = link;
  return gLink;
}

int CDravixLink::OpenTicket(int type, int id, uint64_t flags) {
  // 1 means opened, 0 not opened and -1 that the container could not be reached.
  return WithContainer(-1, [&](ClientContainer* c) { return OpenContainerTicket(c, type, id, flags) ? 1 : 0; });
}

int CDravixLink::OpenTicket(int type, int id) { return OpenTicket(type, id, 0); }

int CDravixLink::TicketExists(int type, int id) {
  return WithContainer(-1, [&](ClientContainer* c) {
    // The -1 for a lost container is non-zero too, so compare the result with 1 instead of using
    // it as a truth value.
    return c->Operation(c->handle, type, id, DRAVIX_OP_EXISTS, nullptr) ? 1 : 0;
  });
}

int CDravixLink::DeleteTicket(int type, int id) {
  return WithContainer(-1, [&](ClientContainer* c) {
    uint8_t done = 0;
    // Success is taken from the operation's return value; done merely receives its output.
    return c->Operation(c->handle, type, id, DRAVIX_OP_DELETE, &done) ? 1 : 0;
  });
}

int CDravixLink::GetIntValue(int type, int id, const char* key, int defaultValue) {
  return WithContainer(-1, [&](ClientContainer* c) {
    int value = 0;
    // A failed read gives defaultValue, but a lost container gives -1 whatever the default is.
    return c->GetParameter(c->handle, type, id, key, 2, &value, -1) ? value : defaultValue;
  });
}

int CDravixLink::GetIntValueAt(int type, int id, const char* key, int* out, int index) {
  return WithContainer(0, [&](ClientContainer* c) {
    return c->GetParameter(c->handle, type, id, key, 2, out, index) ? 1 : 0;
  });
}

// The caller has to match out to valueType, since the untyped pointer is passed on without a
// check.
int CDravixLink::GetValue(int type, int id, const char* key, int valueType, void* out, int index) {
  return WithContainer(0, [&](ClientContainer* c) {
    return c->GetParameter(c->handle, type, id, key, valueType, out, index) ? 1 : 0;
  });
}

int CDravixLink::GetStringValue(int type, int id, const char* key, wxString& out, int index) {
  return WithContainer(0, [&](ClientContainer* c) { return GetContainerString(c, type, id, key, out, index) ? 1 : 0; });
}

wxString CDravixLink::GetServerMacroForm(const wxString& path) {
  // A lost container returns the path unchanged, so the result alone does not show whether a
  // conversion took place.
  return WithContainer(path, [&](ClientContainer* c) {
    return wxString::FromUTF8(ContainerMacroFormUtf8(c, path.utf8_string()));
  });
}

wxString CDravixLink::ExpandMacro(const wxString& text) {
  // As with the macro form, the input text itself is the fallback when the container is lost.
  return WithContainer(text, [&](ClientContainer* c) {
    return wxString::FromUTF8(ExpandContainerMacroUtf8(c, text.utf8_string()));
  });
}

wxArrayString CDravixLink::GetStringArray(int type, int id, const char* key) {
  wxArrayString result;
  // Reading with type 6 and index -1 fetches the number of elements. If nothing is written, count
  // stays -1 and the loop does not run.
  int64_t count = -1;
  GetValue(type, id, key, 6, &count, -1);
  for (int64_t i = 0; i < count; ++i) {
    wxString value;
    GetStringValue(type, id, key, value, static_cast<int>(i));
    // An element is added even if its read failed, so positions in the result still match the
    // stored indexes.
    result.Add(value);
  }
  return result;
}

int CDravixLink::GetIntArray(int type, int id, const char* key, std::vector<int>& out) {
  // A lost container is reported by its own code, apart from the 1 or 0 that tells whether the
  // read succeeded. The two other vector overloads below follow the same rule.
  return WithContainer(static_cast<int>(COMERR_SERVER_UNAVAIL),
                       [&](ClientContainer* c) { return GetContainerIntArray(c, type, id, key, out) ? 1 : 0; });
}

int CDravixLink::GetDoubleArray(int type, int id, const char* key, std::vector<double>& out) {
  return WithContainer(static_cast<int>(COMERR_SERVER_UNAVAIL),
                       [&](ClientContainer* c) { return GetContainerDoubleArray(c, type, id, key, out) ? 1 : 0; });
}

int CDravixLink::GetStringArray(int type, int id, const char* key, std::vector<wxString>& out) {
  return WithContainer(static_cast<int>(COMERR_SERVER_UNAVAIL),
                       [&](ClientContainer* c) { return GetContainerStringArray(c, type, id, key, out) ? 1 : 0; });
}

int CDravixLink::RemoveValue(int type, int id, const char* key, int index) {
  return WithContainer(0, [&](ClientContainer* c) {
    // Removal is expressed as a write of type 0 with a null value.
    return c->SetParameter(c->handle, type, id, key, 0, nullptr, index) ? 1 : 0;
  });
}

void CDravixLink::SetMultiParameter(int type, int id, SETMULTIPAR_LIST& list) {
  WithContainer(0, [&](ClientContainer* c) {
    STICKET_ACCESS* ticket = nullptr;
    // An empty list or an unavailable ticket leaves everything unchanged, and the caller is not
    // told, as the method returns nothing.
    if (!c->Operation(c->handle, type, id, DRAVIX_OP_GET_TICKET, &ticket) || !ticket || list.Count() == 0) return 0;
    ticket->SetMultiParameter(ticket->handle, list.GetArray());
    return 0;
  });
}

int CDravixLink::GetNameValueMap(int type, int id, const char* nameKey, const char* valueKey, NameValueMap& out) {
  return WithContainer(static_cast<int>(COMERR_SERVER_UNAVAIL), [&](ClientContainer* c) {
    // Clearing happens only once the container is at hand; after a lost container out still has
    // its former content.
    out.clear();
    GetContainerNameValueMap(c, type, id, nameKey, valueKey, out);
    return 0;
  });
}

int CDravixLink::GetContainerNameIdMap(int type, int id, const char* nameKey, const char* idKey, NameIdMap& out) {
  return WithContainer(static_cast<int>(COMERR_SERVER_UNAVAIL), [&](ClientContainer* c) {
    out.clear();
    ReadContainerNameIdMap(c, type, id, nameKey, idKey, out);
    // 0 says that the container was reached, not that entries were found; an empty map is
    // possible.
    return 0;
  });
}
