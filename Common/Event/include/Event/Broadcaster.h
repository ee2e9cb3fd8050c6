#pragma once
// The process-wide hub between the model side and the views. Handlers are never called
// directly: each receives its own copy of an event through its pending-event queue.
#include <map>
#include <mutex>
#include <set>
#include <string>

#include <wx/event.h>

class EventRegistry {
 public:
  // Adds an empty handler set; false when the type has one already. Caller holds the lock.
  bool AddEventId(int eventType);
  bool Register(int eventType, wxEvtHandler* handler);
  // False for a null handler or an unknown type.
  bool Unregister(int eventType, wxEvtHandler* handler);
  // False when the event's type has no entry; otherwise queues a copy to every handler.
  bool PostEvent(const wxEvent& event);

 private:
  std::mutex m_Lock;
  std::map<int, std::set<wxEvtHandler*>> m_Handlers;
};

class Broadcaster {
 public:
  static Broadcaster* GetInstance();

  // Lists end with -1; the result is that of the last type (true for an empty list).
  bool RegisterEvents(const int* eventTypes, wxEvtHandler* handler);
  bool UnregisterEvents(const int* eventTypes, wxEvtHandler* handler);

  void BroadcastEventToViews(const wxEvent& event);
  // Posts a DiscardEvent for the ticket.
  void BroadcastEventToViews(int ticketType, int ticketId);

  // value: int32 for value type 2, double for 3, zero-terminated wide text for 4.
  void NotifyKeyChanged(const char* key, int ticketType, int ticketId, int valueType, const void* value,
                        int fromServer);

  // False when the handler was already listening.
  bool RegisterKeyListener(const char* key, wxEvtHandler* handler);
  // Arrays end with a null key; the result is that of the last key (false for an empty array).
  bool RegisterKeyListeners(const char* const* keys, wxEvtHandler* handler);
  // True when the handler was listening.
  bool UnregisterKeyListener(const char* key, wxEvtHandler* handler);
  bool UnregisterKeyListeners(const char* const* keys, wxEvtHandler* handler);

  bool AddAllKeysListener(wxEvtHandler* handler);
  bool RemoveAllKeysListener(wxEvtHandler* handler);

 private:
  Broadcaster() = default;

  EventRegistry m_Registry;
  std::map<std::string, std::set<wxEvtHandler*>> m_KeyListeners;
  std::set<wxEvtHandler*> m_AllKeysListeners;
  std::mutex m_KeyLock;
};
