/*
 * Registers for changes of ticket keys at the client container and passes the delivered values on
 * as queued events. Subscribe gets a subscription number, new or from a registry shared by the
 * records, SendKeys then names the keys to watch, and Unsubscribe withdraws them and resets the
 * record. The registry holds numbers for one container and session at a time and is guarded by its
 * mutex.
 */
#include "Adapter/TicketKeySubscription.h"

#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include <dravix/DravixInterface.h>
#include <settara/SticketTypes.h>

#include "Event/ServerNotification.h"
#include "Login/LoginApp.h"

// The check uses the full value, since the member keeps only eight bits: 256 would be stored as 0,
// but it throws.
TicketKeySubscriptionID::TicketKeySubscriptionID(unsigned value) : m_Value(static_cast<uint8_t>(value)) {
  if (value > 10) throw std::runtime_error(std::string("TicketKeySubscriptionID must not be more than ") + "10");
}

namespace {

// A registration belongs to the session it was made with: a later login (a new container and
// session) registers again.
struct Registry {
  std::mutex mutex;
  const ClientContainer* container = nullptr;
  std::string session;
  std::map<uint8_t, int> ids;  // never emptied within a session: a registration outlives every record
};

std::string SessionKeyNoThrow() {
  try {
    return CLoginApp::GetInstance()->GetSessionKey();
  } catch (...) {
    return std::string();
  }
}

Registry& GetRegistry() {
  static Registry registry;
  return registry;
}

ClientContainer* GetContainerNoThrow() {
  try {
    return CLoginApp::GetInstance()->GetContainer();
  } catch (...) {
    return nullptr;
  }
}

// On the communication library's thread: the change is queued to the handler, so that views
// only ever hear it on the user-interface thread.
bool OnSubscribedValue(void*, int type, int id, const char* key, int valueType, const void* value, int index) {
  if (valueType != 2 && valueType != 3 && valueType != 4) return true;
  // No exception may leave this callback into the library, so a failure while copying or queueing
  // drops this one change.
  try {
    ServerNotificationData data;
    data.kind = kNotificationKeyChanged;
    data.ticketType = type;
    data.ticketId = id;
    data.key = wxString::FromUTF8(key ? key : "");
    data.valueType = valueType;
    data.index = index;
    // The values are copied now, because the event is handled after this call has returned.
    // Without a value the event is still queued, with its key and index.
    if (value && valueType == 2) data.intValue = *static_cast<const int32_t*>(value);
    if (value && valueType == 3) data.doubleValue = *static_cast<const double*>(value);
    if (value && valueType == 4) data.textValue = wxString::FromUTF8(static_cast<const char*>(value));
    GetServerNotificationHandler()->Queue(ServerNotificationEvent(data));
  } catch (...) {
  }
  return true;
}

// The entries end at the first one with a null key. Each gets its own result.
bool OnSubscribedValues(void* context, int type, int id, STICKET_MULTIPAR* entries) {
  if (!entries) return false;
  for (STICKET_MULTIPAR* entry = entries; entry->key; ++entry)
    entry->result = OnSubscribedValue(context, type, id, entry->key, entry->type, entry->value, entry->index);
  return true;
}

bool AcceptHook(void*) { return true; }

}  // namespace

bool TicketKeySubscription::Subscribe(const TicketKeySubscriptionID& id) {
  ClientContainer* container = GetContainerNoThrow();
  active = container != nullptr;
  if (!container) return false;
  // The casts turn negative numbers into very large ones, so one comparison covers both ends: -1
  // becomes 4294967295 and is refused.
  if (static_cast<unsigned>(ticketType) > 99u || static_cast<unsigned>(ticketId) > 0xFFFFFFu) {
    active = false;
    return false;
  }
  Registry& registry = GetRegistry();
  // Held until the number is stored, so that two records with the same id cannot both register.
  const std::lock_guard lock(registry.mutex);
  const std::string session = SessionKeyNoThrow();
  if (registry.container != container || registry.session != session) {
    registry.ids.clear();
    registry.container = container;
    registry.session = session;
  }
  if (const auto found = registry.ids.find(id.Value()); found != registry.ids.end()) {
    subscriptionId = found->second;
    active = subscriptionId >= 0;
    return true;
  }
  // Starts negative, so that a missing register function, or a call that sets no number, is seen
  // as a failure below.
  subscriptionId = -3;
  DRAVIX_SUBSCRIBER_DESCRIPTOR descriptor{};
  descriptor.size = DRAVIX_SUBSCRIBER_DESCRIPTOR_SIZE;
  descriptor.version = 2;
  descriptor.OnSubscribedValue = &OnSubscribedValue;
  descriptor.OnSubscribedValues = &OnSubscribedValues;
  descriptor.hook48 = &AcceptHook;
  descriptor.hook56 = &AcceptHook;
  const DRAVIX_SUBSCRIBER_NAME name{"NEVERUSED", 0};
  if (container->RegisterKeySubscriber)
    container->RegisterKeySubscriber(container->handle, &subscriptionId, &descriptor, 0, &name);
  if (subscriptionId < 0) {
    // This clears the keys as well; they must be filled in again before a new attempt.
    Reset();
    return false;
  }
  active = true;
  registry.ids[id.Value()] = subscriptionId;
  return true;
}

void TicketKeySubscription::SendKeys() {
  if (!active || keys.empty()) return;
  ClientContainer* container = GetContainerNoThrow();
  if (!container) return;
  // All texts must be in place before their pointers are taken: a growing vector may move its
  // strings and leave earlier pointers dangling.
  std::vector<std::string> utf8;
  for (const auto& key : keys)
    if (!key.empty()) utf8.push_back(key.utf8_string());
  if (utf8.empty()) return;
  std::vector<const char*> array;
  for (const auto& key : utf8) array.push_back(key.c_str());
  array.push_back(nullptr);
  container->SetKeySubscription(container->handle, ticketType, ticketId, subscriptionId, 1, array.data());
}

// Withdraws the keys but leaves the number in the registry, so a later Subscribe with the same id
// in this session finds it again.
void TicketKeySubscription::Unsubscribe() {
  if (active && subscriptionId >= 0) {
    if (ClientContainer* container = GetContainerNoThrow())
      container->SetKeySubscription(container->handle, ticketType, ticketId, subscriptionId, 0, nullptr);
  }
  Reset();
}

void TicketKeySubscription::Reset() {
  active = false;
  keys.clear();
  subscriptionId = -1;
}
