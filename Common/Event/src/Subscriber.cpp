/*
 * Receives the view events through a wxWidgets event table and hands each to a typed virtual
 * method, after a cast has checked its class. Subscribing and unsubscribing pass this object to
 * the Broadcaster, which queues the events to it. The static filters let a handler pick out the
 * updates it cares about.
 */
#include "Event/Subscriber.h"

#include "Event/Broadcaster.h"

wxBEGIN_EVENT_TABLE(CSubscriber, wxEvtHandler)
  EVT_COMMAND(wxID_ANY, VT_EVT_UPDATE_VIEW, CSubscriber::RouteUpdate)
  EVT_COMMAND(wxID_ANY, VT_EVT_SERVER_NOTIFICATION, CSubscriber::RouteServerNotification)
  EVT_COMMAND(wxID_ANY, VT_EVT_DISCARD, CSubscriber::RouteDiscard)
wxEND_EVENT_TABLE()

// An event of the right type but of another class is dropped.
void CSubscriber::RouteUpdate(wxCommandEvent& event) {
  if (const auto* update = dynamic_cast<const UpdateViewEvent*>(&event)) OnUpdateEvt(update);
}

void CSubscriber::RouteServerNotification(wxCommandEvent& event) {
  if (const auto* notification = dynamic_cast<const ServerNotificationEvent*>(&event))
    OnServerNotificationEvt(notification);
}

void CSubscriber::RouteDiscard(wxCommandEvent& event) {
  if (const auto* discard = dynamic_cast<const DiscardEvent*>(&event)) OnDiscardEvt(discard);
}

bool CSubscriber::IsNotificationForTicketType(const UpdateViewEvent* event, int ticketType) {
  return event && event->GetTicketType() == ticketType;
}

bool CSubscriber::IsNotificationForTicket(const UpdateViewEvent* event, int ticketType, int ticketId) {
  return event && event->GetTicketType() == ticketType && event->GetTicketId() == ticketId;
}

bool CSubscriber::IsNotificationForKey(const UpdateViewEvent* event, const char* key) {
  // The comparison ignores case, although the Broadcaster matches registered keys exactly. The
  // event must not be null here; the two ticket filters accept null and return false.
  return event->GetKey().IsSameAs(wxString(key, *wxConvCurrent), false);
}

// The list ends with a null pointer. A list without any key gives false.
bool CSubscriber::SubscribeToKeys(const char* const* keys) {
  return Broadcaster::GetInstance()->RegisterKeyListeners(keys, this);
}

bool CSubscriber::UnsubscribeFromKeys(const char* const* keys) {
  return Broadcaster::GetInstance()->UnregisterKeyListeners(keys, this);
}

// The list of event types ends with -1.
bool CSubscriber::SubscribeToEvents(const int* eventTypes) {
  return Broadcaster::GetInstance()->RegisterEvents(eventTypes, this);
}

bool CSubscriber::UnsubscribeFromEvents(const int* eventTypes) {
  return Broadcaster::GetInstance()->UnregisterEvents(eventTypes, this);
}
