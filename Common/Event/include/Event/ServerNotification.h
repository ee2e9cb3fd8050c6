#pragma once
// Server notifications on their way from the communication library's thread to the views:
// the record a key subscription fills, the event that carries it, and the one handler that
// turns it into view events on the user-interface thread.
#include <chrono>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include <wx/event.h>
#include <wx/string.h>

#include "Event/ViewEvents.h"

class CNotifData;
class wxAppConsole;
class wxIdleEvent;

// Notification kind of a changed key.
constexpr int kNotificationKeyChanged = 1;

struct ServerNotificationData {
  int ticketId = 0;
  int ticketType = 0;
  int valueType = 0;
  wxString textValue;
  wxString key;
  double doubleValue = 0;
  int intValue = 0;
  int index = 0;
  int kind = 0;
};

class ServerNotificationEvent : public wxCommandEvent {
 public:
  // A key change of a subscription. It has the server-notification type, so that it can be
  // queued to the handler like every other notification.
  explicit ServerNotificationEvent(const ServerNotificationData& data);
  // A record of the session library.
  ServerNotificationEvent(int id, const CNotifData& record);
  wxEvent* Clone() const override { return new ServerNotificationEvent(*this); }

  int GetTicketId() const { return m_TicketId; }
  int GetTicketType() const { return m_TicketType; }
  int GetNotificationKind() const { return m_Kind; }
  int GetValueType() const { return m_ValueType; }
  const wxString& GetKey() const { return m_Key; }
  const wxString& GetTextValue() const { return m_TextValue; }
  double GetDoubleValue() const { return m_NumericValue; }
  // Rounded half away from zero, clamped to the int range.
  int GetIntValue() const;
  int GetIndex() const { return m_Index; }

 private:
  int m_TicketId = 0;
  int m_ValueType = 0;
  wxString m_Key;
  int m_TicketType = 0;
  wxString m_TextValue;
  double m_NumericValue = 0;
  int m_Index = 0;
  int m_Kind = 0;
};

// Answers whether a local change of (type, id, key) is pending; the pending-change list
// installs it when it is first used.
using PendingKeyQuery = std::function<bool(int ticketType, int ticketId, const char* key)>;
void SetPendingKeyQuery(PendingKeyQuery query);
// Drops the pending local changes of a ticket the server deleted; installed beside the query.
using PendingTicketForget = std::function<void(int ticketType, int ticketId)>;
void SetPendingTicketForget(PendingTicketForget forget);

// Notification kinds that name a ticket's creation and deletion.
constexpr int kNotificationTicketCreated = 4;
constexpr int kNotificationTicketDeleted = 5;

// The view event id a notification other than a key change is posted with: `arrivedId` where
// the kind and type have no id of their own; nothing when it is not posted at all.
std::optional<int> ServerNotificationEventId(int kind, int ticketType, int arrivedId);

class CServerNotificationHandler : public wxEvtHandler {
 public:
  CServerNotificationHandler();
  ~CServerNotificationHandler() override;
  // From any thread: handled in arrival order on the user-interface thread. One queued event
  // starts a slice of them; the rest follow a slice per idle turn, so that a long stream never
  // keeps the loop from its input, timers and drawing.
  void Queue(const ServerNotificationEvent& event);

  // A key change (kind 1, value types 2, 3, 4) goes to the key's listeners unless a local change
  // of that key is pending; any other notification goes to the views registered for the
  // server-notification event type.
  void OnServerNotification(ServerNotificationEvent& event);

  // What the slices took on the user-interface thread since the last reset, the view events
  // their notifications set off included: for the benchmark's account of a stream.
  struct SliceTimes {
    std::chrono::steady_clock::duration handling{};
    std::size_t notifications = 0;
    std::size_t slices = 0;
  };
  SliceTimes Times() const { return m_times; }
  void ResetTimes() { m_times = SliceTimes(); }

 private:
  void OnQueuedNotification(wxCommandEvent& event);
  void OnIdle(wxIdleEvent& event);
  // Handles one slice; true when more are queued.
  bool DrainSlice();
  void FollowIdle(bool more);

  std::mutex m_queueLock;
  std::deque<std::unique_ptr<ServerNotificationEvent>> m_queue;
  bool m_scheduled = false;  // a slice is queued or the idle turns carry on
  // On the user-interface thread only.
  wxAppConsole* m_idleApp = nullptr;
  static constexpr std::size_t kFirstSlice = 256;
  std::size_t m_slice = kFirstSlice;
  std::chrono::steady_clock::time_point m_sliceStart;
  bool m_continuing = false;
  SliceTimes m_times;
  wxDECLARE_EVENT_TABLE();
};

// The process-wide handler; notifications are queued to it with Queue (or AddPendingEvent).
CServerNotificationHandler* GetServerNotificationHandler();
