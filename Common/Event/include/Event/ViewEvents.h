#pragma once
// The events that carry ticket changes from the model side to the views. Each is queued to
// its handler (AddPendingEvent) and processed later on the user-interface thread.
#include <wx/event.h>
#include <wx/string.h>

class DiscardEvent;
class UpdateViewEvent;
class ServerNotificationEvent;

wxDECLARE_EVENT(VT_EVT_DISCARD, DiscardEvent);
wxDECLARE_EVENT(VT_EVT_UPDATE_VIEW, UpdateViewEvent);
wxDECLARE_EVENT(VT_EVT_SERVER_NOTIFICATION, ServerNotificationEvent);
// A server message for the top-level window (the connection was lost: int 1000220, string the
// server's address).
wxDECLARE_EVENT(VT_EVT_SERVER_MESSAGE, wxCommandEvent);

// The user changed the display unit: the id is the new unit's code. Later views call
// it wxEVT_UNIT_CHANGED as well.
wxDECLARE_EVENT(EVT_MEASUREMENT_UNIT_CHANGED, wxCommandEvent);

// The int a connection-lost server message carries.
constexpr int kServerMessageConnectionLost = 1000220;

// The pending changes of one ticket were discarded.
class DiscardEvent : public wxCommandEvent {
 public:
  DiscardEvent(int ticketType, int ticketId);
  wxEvent* Clone() const override { return new DiscardEvent(*this); }

  int GetTicketType() const { return m_TicketType; }
  int GetTicketId() const { return m_TicketId; }

 private:
  int m_TicketType;
  int m_TicketId;
};

// One key of one ticket changed. Carries the value for value types 2, 3 and 4.
class UpdateViewEvent : public wxCommandEvent {
 public:
  UpdateViewEvent();
  wxEvent* Clone() const override { return new UpdateViewEvent(*this); }

  int GetTicketId() const { return m_TicketId; }
  int GetTicketType() const { return m_TicketType; }
  int GetValueType() const { return m_ValueType; }
  const wxString& GetTextValue() const { return m_TextValue; }
  const wxString& GetKey() const { return m_Key; }
  double GetDoubleValue() const { return m_DoubleValue; }
  int GetIntValue() const { return m_IntValue; }
  bool IsFromServer() const { return m_FromServer != 0; }

  void SetTicket(int ticketType, int ticketId) {
    m_TicketType = ticketType;
    m_TicketId = ticketId;
  }
  void SetKey(const wxString& key) { m_Key = key; }
  void SetValueType(int valueType) { m_ValueType = valueType; }
  void SetTextValue(const wxString& text) { m_TextValue = text; }
  void SetDoubleValue(double value) { m_DoubleValue = value; }
  void SetIntValue(int value) { m_IntValue = value; }
  void SetFromServer(bool fromServer) { m_FromServer = fromServer ? 1 : 0; }

 private:
  int m_First = -1;
  int m_TicketId = 0;
  int m_TicketType = 0;
  int m_ValueType = 0;
  wxString m_TextValue;
  wxString m_Key;
  double m_DoubleValue = 0;
  int m_IntValue = 0;
  int m_Second = 0;
  int m_FromServer = 0;
};
