/*
 * Hands events from the model side to the handlers that asked for them, either by event type
 * through EventRegistry or by ticket key through the listener sets. The registry and the key
 * listeners have a mutex each, and no method here holds both. Handlers are kept as raw pointers
 * that this code never deletes, so a handler must be taken out of each set it is in before it is
 * destroyed.
 */
#include "Event/Broadcaster.h"

#include <Quillet/Quillet.h>

#include "Event/ViewEvents.h"

// An existing entry is left as it is, so registering a type again keeps its handlers.
bool EventRegistry::AddEventId(int eventType) { return m_Handlers.try_emplace(eventType).second; }

bool EventRegistry::Register(int eventType, wxEvtHandler* handler) {
  if (!handler) return false;
  const std::lock_guard lock(m_Lock);
  AddEventId(eventType);
  // The set ignores a handler that is already in it; the result is true all the same.
  m_Handlers[eventType].insert(handler);
  return true;
}

bool EventRegistry::Unregister(int eventType, wxEvtHandler* handler) {
  if (!handler) return false;
  const std::lock_guard lock(m_Lock);
  const auto found = m_Handlers.find(eventType);
  if (found == m_Handlers.end()) return false;
  // True means that the type is known, not that the handler was registered. The entry stays even
  // when its set becomes empty, so PostEvent then still succeeds with nobody to receive the event.
  found->second.erase(handler);
  return true;
}

bool EventRegistry::PostEvent(const wxEvent& event) {
  const std::lock_guard lock(m_Lock);
  const auto found = m_Handlers.find(event.GetEventType());
  if (found == m_Handlers.end()) return false;
  // The lock is held while queuing, so a handler cannot be unregistered halfway through the round.
  for (wxEvtHandler* handler : found->second) handler->AddPendingEvent(event);
  return true;
}

Broadcaster* Broadcaster::GetInstance() {
  // Made on first use and kept until the process ends; static initialisation keeps a first use
  // from two threads safe.
  static Broadcaster* const instance = new Broadcaster;
  return instance;
}

bool Broadcaster::RegisterEvents(const int* eventTypes, wxEvtHandler* handler) {
  bool result = true;
  for (; eventTypes && *eventTypes != -1; ++eventTypes) result = m_Registry.Register(*eventTypes, handler);
  return result;
}

bool Broadcaster::UnregisterEvents(const int* eventTypes, wxEvtHandler* handler) {
  bool result = true;
  for (; eventTypes && *eventTypes != -1; ++eventTypes) result = m_Registry.Unregister(*eventTypes, handler);
  return result;
}

void Broadcaster::BroadcastEventToViews(const wxEvent& event) {
  if (!m_Registry.PostEvent(event)) {
    QLOG(1, "Broadcaster::BroadcastEventToViews(),Failed to publish event id %d, event type %d", event.GetId(),
         event.GetEventType());
  }
}

void Broadcaster::BroadcastEventToViews(int ticketType, int ticketId) {
  BroadcastEventToViews(DiscardEvent(ticketType, ticketId));
}

// Listeners of the key get the value, while all-keys listeners get the event without it. For type
// 2 and value 5, the first read 5 from GetIntValue and the second read 0, though both see value
// type 2. A handler in both sets is queued two events.
void Broadcaster::NotifyKeyChanged(const char* key, int ticketType, int ticketId, int valueType, const void* value,
                                   int fromServer) {
  if (!key) return;
  const std::lock_guard lock(m_KeyLock);
  UpdateViewEvent event;
  event.SetKey(wxString::FromUTF8(key));
  event.SetTicket(ticketType, ticketId);
  event.SetValueType(valueType);
  event.SetFromServer(fromServer != 0);
  if (const auto found = m_KeyListeners.find(key); found != m_KeyListeners.end()) {
    UpdateViewEvent withValue(event);
    if (value && valueType == 2) withValue.SetIntValue(*static_cast<const int*>(value));
    if (value && valueType == 3) withValue.SetDoubleValue(*static_cast<const double*>(value));
    if (value && valueType == 4) withValue.SetTextValue(wxString(static_cast<const wchar_t*>(value)));
    for (wxEvtHandler* handler : found->second) handler->AddPendingEvent(withValue);
  }
  for (wxEvtHandler* handler : m_AllKeysListeners) handler->AddPendingEvent(event);
}

bool Broadcaster::RegisterKeyListener(const char* key, wxEvtHandler* handler) {
  if (!key || !handler) return false;
  const std::lock_guard lock(m_KeyLock);
  return m_KeyListeners[key].insert(handler).second;
}

bool Broadcaster::RegisterKeyListeners(const char* const* keys, wxEvtHandler* handler) {
  bool result = false;
  // Takes the lock anew for each key. Holding it around the loop would deadlock, since
  // RegisterKeyListener locks the same non-recursive mutex.
  for (; keys && *keys; ++keys) result = RegisterKeyListener(*keys, handler);
  return result;
}

bool Broadcaster::UnregisterKeyListener(const char* key, wxEvtHandler* handler) {
  if (!key) return false;
  const std::lock_guard lock(m_KeyLock);
  const auto found = m_KeyListeners.find(key);
  return found != m_KeyListeners.end() && found->second.erase(handler) > 0;
}

bool Broadcaster::UnregisterKeyListeners(const char* const* keys, wxEvtHandler* handler) {
  bool result = false;
  for (; keys && *keys; ++keys) result = UnregisterKeyListener(*keys, handler);
  return result;
}

// Reports true even when the handler was already in the set, unlike RegisterKeyListener.
bool Broadcaster::AddAllKeysListener(wxEvtHandler* handler) {
  const std::lock_guard lock(m_KeyLock);
  m_AllKeysListeners.insert(handler);
  return true;
}

bool Broadcaster::RemoveAllKeysListener(wxEvtHandler* handler) {
  const std::lock_guard lock(m_KeyLock);
  m_AllKeysListeners.erase(handler);
  return true;
}
