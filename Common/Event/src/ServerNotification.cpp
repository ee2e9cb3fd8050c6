#include "Event/ServerNotification.h"

#include <cmath>
#include <climits>
#include <mutex>
#include <string>

#include <wx/app.h>

#include <Gatekin/LoginTypes.h>

#include "Event/Broadcaster.h"

ServerNotificationEvent::ServerNotificationEvent(const ServerNotificationData& data)
    : wxCommandEvent(VT_EVT_SERVER_NOTIFICATION, 0),
      m_TicketId(data.ticketId),
      m_ValueType(data.valueType),
      m_Key(data.key),
      m_TicketType(data.ticketType),
      m_Index(data.index),
      m_Kind(data.kind) {
  if (data.valueType == 4) m_TextValue = data.textValue;
  if (data.valueType == 2) m_NumericValue = data.intValue;
  if (data.valueType == 3) m_NumericValue = data.doubleValue;
}

ServerNotificationEvent::ServerNotificationEvent(int id, const CNotifData& record)
    : wxCommandEvent(VT_EVT_SERVER_NOTIFICATION, id),
      m_TicketId(record.ticketId),
      m_ValueType(record.valueType),
      m_Key(wxString::FromUTF8(record.key.c_str())),
      m_TicketType(record.ticketType),
      m_TextValue(wxString::FromUTF8(record.valueText.c_str())),
      m_NumericValue(record.numericValue),
      m_Index(record.index),
      m_Kind(record.kind) {}

int ServerNotificationEvent::GetIntValue() const {
  const double rounded = std::round(m_NumericValue);
  if (std::isnan(rounded)) return 0;
  if (rounded >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (rounded <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(rounded);
}

namespace {

std::mutex gQueryMutex;
PendingKeyQuery gPendingKeyQuery;
PendingTicketForget gPendingTicketForget;

void ForgetPendingTicket(int ticketType, int ticketId) {
  PendingTicketForget forget;
  {
    const std::lock_guard lock(gQueryMutex);
    forget = gPendingTicketForget;
  }
  if (forget) forget(ticketType, ticketId);
}

struct CreatedDeletedIds {
  int ticketType;
  int created;  // kNotPosted, kUnchanged or an id
  int deleted;
};
constexpr int kUnchanged = 0;
constexpr int kNotPosted = -2;

constexpr CreatedDeletedIds kTicketIds[] = {
    {1, 10000012, 10000013}, {2, 1000005, 1000006},     {3, 1000002, 1000003},    {7, 1000008, 1000009},
    {8, kNotPosted, kNotPosted}, {10, 1000024, 1000025}, {11, 1000035, 1000036}, {14, 1000029, 1000022},
    {15, 1000028, 1000021},  {16, 1000030, 1000023},    {17, kUnchanged, 1000047}, {18, 1000031, 1000032},
    {21, 1000037, 1000038},  {25, 1000041, 1000042},    {26, 1000033, 1000034},   {27, 1000402, 1000400},
    {29, 1000026, 1000027},  {30, kUnchanged, 1000401}, {31, 1000039, 1000040},   {39, 1000344, 1000345},
};

constexpr struct {
  int kind;
  int id;
} kKindIds[] = {{6, 10000015}, {9, 10000110}, {11, 1000101}, {15, 10000030}, {16, 1000102}, {17, 1000103}};

bool IsKeyPending(int ticketType, int ticketId, const char* key) {
  PendingKeyQuery query;
  {
    const std::lock_guard lock(gQueryMutex);
    query = gPendingKeyQuery;
  }
  return query && query(ticketType, ticketId, key);
}

}  // namespace

void SetPendingKeyQuery(PendingKeyQuery query) {
  const std::lock_guard lock(gQueryMutex);
  gPendingKeyQuery = std::move(query);
}

void SetPendingTicketForget(PendingTicketForget forget) {
  const std::lock_guard lock(gQueryMutex);
  gPendingTicketForget = std::move(forget);
}

std::optional<int> ServerNotificationEventId(int kind, int ticketType, int arrivedId) {
  if (kind == kNotificationTicketCreated || kind == kNotificationTicketDeleted) {
    for (const auto& entry : kTicketIds) {
      if (entry.ticketType != ticketType) continue;
      const int id = kind == kNotificationTicketCreated ? entry.created : entry.deleted;
      if (id == kNotPosted) return std::nullopt;
      return id == kUnchanged ? arrivedId : id;
    }
    return arrivedId;
  }
  for (const auto& entry : kKindIds)
    if (entry.kind == kind) return entry.id;
  return arrivedId;
}

wxBEGIN_EVENT_TABLE(CServerNotificationHandler, wxEvtHandler)
  EVT_COMMAND(wxID_ANY, VT_EVT_SERVER_NOTIFICATION, CServerNotificationHandler::OnQueuedNotification)
wxEND_EVENT_TABLE()

CServerNotificationHandler::CServerNotificationHandler() = default;
CServerNotificationHandler::~CServerNotificationHandler() = default;

void CServerNotificationHandler::Queue(const ServerNotificationEvent& event) {
  // Without an application object no event loop would ever drain the queue.
  if (!wxTheApp) return;
  auto copy = std::make_unique<ServerNotificationEvent>(event);
  bool post = false;
  {
    const std::lock_guard lock(m_queueLock);
    m_queue.push_back(std::move(copy));
    post = !m_scheduled;
    m_scheduled = true;
  }
  if (post) CallAfter([this] { FollowIdle(DrainSlice()); });
}

// A slice is sized so that it takes a fraction of a frame: the time from one slice to the next
// tells, and a slice itself ends after a few milliseconds whatever its size. The view events a
// notification sets off are handled before the next one, so that the slice's time holds the
// views' work too (applying a change to a list is what costs). Each notification leaves the
// queue before it is handled, so a nested event loop started meanwhile goes on with the next
// ones in order.
bool CServerNotificationHandler::DrainSlice() {
  using namespace std::chrono_literals;
  constexpr std::size_t kSmallest = 16;
  constexpr std::size_t kLargest = 2048;
  constexpr auto kLongest = 8ms;
  const auto now = std::chrono::steady_clock::now();
  if (m_continuing) {
    const auto took = now - m_sliceStart;
    if (took > 20ms && m_slice > kSmallest) m_slice /= 2;
    if (took < 5ms && m_slice < kLargest) m_slice *= 2;
  } else {
    // A new stream starts from the first size, not from where the quick tail of the last one
    // left it: its first slice would otherwise hold the loop for the whole of a large one.
    m_slice = kFirstSlice;
  }
  m_sliceStart = now;
  ++m_times.slices;
  for (std::size_t n = 0;; ++n) {
    std::unique_ptr<ServerNotificationEvent> event;
    {
      const std::lock_guard lock(m_queueLock);
      const auto at = std::chrono::steady_clock::now();
      if (m_queue.empty()) {
        m_times.handling += at - now;
        m_scheduled = false;
        m_continuing = false;
        return false;
      }
      if (n == m_slice || (n > 0 && at - now > kLongest)) {
        m_times.handling += at - now;
        m_continuing = true;
        return true;
      }
      ++m_times.notifications;
      event = std::move(m_queue.front());
      m_queue.pop_front();
    }
    try {
      OnServerNotification(*event);
      // The views' events, in the order they were queued, as the loop would handle them next.
      if (wxTheApp) wxTheApp->ProcessPendingEvents();
    } catch (...) {
      // One notification that cannot be handled must not hold up the others.
    }
  }
}

// The idle turn comes once the loop has handled its input, timers and drawing, and after the
// view events of the slice before.
void CServerNotificationHandler::FollowIdle(bool more) {
  if (more && !m_idleApp && wxTheApp) {
    m_idleApp = wxTheApp;
    m_idleApp->Bind(wxEVT_IDLE, &CServerNotificationHandler::OnIdle, this);
    wxWakeUpIdle();
  } else if (!more && m_idleApp) {
    m_idleApp->Unbind(wxEVT_IDLE, &CServerNotificationHandler::OnIdle, this);
    m_idleApp = nullptr;
  }
}

void CServerNotificationHandler::OnIdle(wxIdleEvent& event) {
  event.Skip();
  if (DrainSlice())
    event.RequestMore();
  else
    FollowIdle(false);
}

void CServerNotificationHandler::OnQueuedNotification(wxCommandEvent& event) {
  if (auto* notification = dynamic_cast<ServerNotificationEvent*>(&event)) OnServerNotification(*notification);
}

void CServerNotificationHandler::OnServerNotification(ServerNotificationEvent& event) {
  const int kind = event.GetNotificationKind();
  if (kind != kNotificationKeyChanged) {
    // A deleted ticket's local changes go, whatever its type.
    if (kind == kNotificationTicketDeleted) ForgetPendingTicket(event.GetTicketType(), event.GetTicketId());
    const std::optional<int> id = ServerNotificationEventId(kind, event.GetTicketType(), event.GetId());
    if (!id) return;
    event.SetId(*id);
    Broadcaster::GetInstance()->BroadcastEventToViews(event);
    return;
  }
  const int valueType = event.GetValueType();
  const std::string key = event.GetKey().utf8_string();
  if (IsKeyPending(event.GetTicketType(), event.GetTicketId(), key.c_str())) return;

  int intValue = event.GetIntValue();
  double doubleValue = event.GetDoubleValue();
  const std::wstring text = event.GetTextValue().ToStdWstring();
  // Types without a value (a whole key removed, say) reach the listeners too, with no value.
  const void* value = valueType == 2   ? static_cast<const void*>(&intValue)
                      : valueType == 3 ? static_cast<const void*>(&doubleValue)
                      : valueType == 4 ? static_cast<const void*>(text.c_str())
                                       : nullptr;
  Broadcaster::GetInstance()->NotifyKeyChanged(key.c_str(), event.GetTicketType(), event.GetTicketId(), valueType,
                                               value, 1);
}

CServerNotificationHandler* GetServerNotificationHandler() {
  static CServerNotificationHandler handler;
  return &handler;
}
