#include "Event/ServerNotification.h"

#include <cmath>
#include <climits>
#include <mutex>
#include <string>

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

wxBEGIN_EVENT_TABLE(CServerNotificationHandler, wxEvtHandler)
  EVT_COMMAND(wxID_ANY, VT_EVT_SERVER_NOTIFICATION, CServerNotificationHandler::OnQueuedNotification)
wxEND_EVENT_TABLE()

void CServerNotificationHandler::OnQueuedNotification(wxCommandEvent& event) {
  if (auto* notification = dynamic_cast<ServerNotificationEvent*>(&event)) OnServerNotification(*notification);
}

void CServerNotificationHandler::OnServerNotification(ServerNotificationEvent& event) {
  if (event.GetNotificationKind() != kNotificationKeyChanged) {
    Broadcaster::GetInstance()->BroadcastEventToViews(event);
    return;
  }
  const int valueType = event.GetValueType();
  if (valueType != 2 && valueType != 3 && valueType != 4) return;
  const std::string key = event.GetKey().utf8_string();
  if (IsKeyPending(event.GetTicketType(), event.GetTicketId(), key.c_str())) return;

  int intValue = event.GetIntValue();
  double doubleValue = event.GetDoubleValue();
  const std::wstring text = event.GetTextValue().ToStdWstring();
  const void* value = valueType == 2 ? static_cast<const void*>(&intValue)
                      : valueType == 3 ? static_cast<const void*>(&doubleValue)
                                       : static_cast<const void*>(text.c_str());
  Broadcaster::GetInstance()->NotifyKeyChanged(key.c_str(), event.GetTicketType(), event.GetTicketId(), valueType,
                                               value, 1);
}

CServerNotificationHandler* GetServerNotificationHandler() {
  static CServerNotificationHandler handler;
  return &handler;
}
