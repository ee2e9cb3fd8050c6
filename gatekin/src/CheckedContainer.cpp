#include "CheckedContainer.h"

#include <cstring>
#include <map>
#include <memory>
#include <mutex>

#include <Quillet/Quillet.h>
#include <dravix/PasswordDigest.h>
#include <settara/Sticket.h>

namespace gatekin {

namespace {

struct Registry {
  std::mutex mutex;
  std::map<const ClientContainer*, std::unique_ptr<ClientContainer>> checked;  // by the library's table
  std::map<void*, const ClientContainer*> library;                             // by handle
};

// Never destroyed: tables handed out stay addressable until the process ends.
Registry& TheRegistry() {
  static Registry* registry = new Registry;
  return *registry;
}

const ClientContainer* LibraryTable(void* handle) {
  Registry& r = TheRegistry();
  const std::lock_guard lock(r.mutex);
  const auto it = r.library.find(handle);
  return it == r.library.end() ? nullptr : it->second;
}

bool IsPassword(int type, const char* key) {
  return type == DRAVIX_TT_USER && key && std::strcmp(key, dravix::DRAVIX_PASSWORD_KEY) == 0;
}

// What may be sent as a password: a digest's text, or its removal (no password is set by that).
bool Sendable(int valueType, const void* value) {
  if (valueType == STICKET_TYPE_NONE) return true;
  return valueType == STICKET_TYPE_STRING && value && dravix::isPasswordDigest(static_cast<const char*>(value));
}

// The password a merge of source (the keys listed, or all) would write, checked as a write of it.
bool SendableMerge(const STICKET_ACCESS* source, const char* const* keys) {
  const TicketPtr merged(CreateMemoryTicket(nullptr));
  if (!merged || !MergeTicket(merged.get(), source, keys, false)) return true;  // the library refuses it
  int32_t valueType = STICKET_TYPE_NONE;
  if (!merged->GetParameter(merged->handle, dravix::DRAVIX_PASSWORD_KEY, STICKET_TYPE_NONE, &valueType,
                            STICKET_INDEX_WHOLE))
    return true;
  const char* text = nullptr;
  return valueType == STICKET_TYPE_STRING &&
         merged->GetParameter(merged->handle, dravix::DRAVIX_PASSWORD_KEY, STICKET_TYPE_STRING, &text,
                              STICKET_INDEX_WHOLE) &&
         Sendable(STICKET_TYPE_STRING, text);
}

bool Refused(const char* operation) {
  QLOG(1, "CheckedContainer::%s(): a password that is no digest of one is not sent", operation);
  return false;
}

bool SetParameter(void* h, int type, int id, const char* key, int valueType, const void* value,
                  int index) noexcept {
  const ClientContainer* library = LibraryTable(h);
  if (!library) return false;
  if (IsPassword(type, key) && !Sendable(valueType, value)) return Refused("SetParameter");
  return library->SetParameter(h, type, id, key, valueType, value, index);
}

bool SetMultiParameter(void* h, int type, int id, STICKET_MULTIPAR* entries) noexcept {
  const ClientContainer* library = LibraryTable(h);
  if (!library) return false;
  for (const STICKET_MULTIPAR* e = entries; e && e->key && e->key[0]; ++e) {
    if (!IsPassword(type, e->key) || Sendable(e->type, e->value)) continue;
    for (STICKET_MULTIPAR* r = entries; r->key && r->key[0]; ++r) r->result = false;
    return Refused("SetMultiParameter");
  }
  return library->SetMultiParameter(h, type, id, entries);
}

bool MergeTicket(void* h, int type, int id, const STICKET_ACCESS* source, const char* const* keys,
                 uint8_t flag) noexcept {
  const ClientContainer* library = LibraryTable(h);
  if (!library) return false;
  try {
    if (type == DRAVIX_TT_USER && source && !SendableMerge(source, keys)) return Refused("MergeTicket");
  } catch (...) {
    return false;
  }
  return library->MergeTicket(h, type, id, source, keys, flag);
}

}  // namespace

ClientContainer* CheckedContainer(ClientContainer* container) {
  if (!container) return nullptr;
  Registry& r = TheRegistry();
  const std::lock_guard lock(r.mutex);
  std::unique_ptr<ClientContainer>& checked = r.checked[container];
  if (!checked) {
    // The same handle: every entry but the writes is the library's own.
    checked = std::make_unique<ClientContainer>(*container);
    checked->SetParameter = SetParameter;
    checked->SetMultiParameter = SetMultiParameter;
    checked->MergeTicket = MergeTicket;
    r.library[container->handle] = container;
  }
  return checked.get();
}

}  // namespace gatekin
