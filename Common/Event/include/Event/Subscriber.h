#pragma once
// The event-handler base of the views' subscribers: routes the three view events to ISubscriber.
#include <wx/event.h>

#include "Event/ServerNotification.h"
#include "Event/ViewEvents.h"

class ISubscriber {
 public:
  virtual ~ISubscriber() = default;
  virtual void OnUpdateEvt(const UpdateViewEvent* event) = 0;
  virtual void OnServerNotificationEvt(const ServerNotificationEvent* event) = 0;
  virtual void OnDiscardEvt(const DiscardEvent* /*event*/) {}
};

class CSubscriber : public wxEvtHandler, public ISubscriber {
 public:
  CSubscriber() = default;
  ~CSubscriber() override = default;

  static bool IsNotificationForTicketType(const UpdateViewEvent* event, int ticketType);
  static bool IsNotificationForTicket(const UpdateViewEvent* event, int ticketType, int ticketId);
  // Case-insensitive; event must not be null.
  static bool IsNotificationForKey(const UpdateViewEvent* event, const char* key);

  // Arrays end with a null key, lists with -1. Results are the Broadcaster's.
  bool SubscribeToKeys(const char* const* keys);
  bool UnsubscribeFromKeys(const char* const* keys);
  bool SubscribeToEvents(const int* eventTypes);
  bool UnsubscribeFromEvents(const int* eventTypes);

 private:
  void RouteUpdate(wxCommandEvent& event);
  void RouteServerNotification(wxCommandEvent& event);
  void RouteDiscard(wxCommandEvent& event);
  wxDECLARE_EVENT_TABLE();
};
