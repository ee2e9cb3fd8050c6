/*
 * Defines the event types that the Broadcaster, the notification handler and the views share,
 * along with the constructors that tie the discard and update events to their types.
 */
#include "Event/ViewEvents.h"

#include "Event/ServerNotification.h"

wxDEFINE_EVENT(VT_EVT_DISCARD, DiscardEvent);
wxDEFINE_EVENT(VT_EVT_UPDATE_VIEW, UpdateViewEvent);
wxDEFINE_EVENT(VT_EVT_SERVER_NOTIFICATION, ServerNotificationEvent);
wxDEFINE_EVENT(VT_EVT_SERVER_MESSAGE, wxCommandEvent);
wxDEFINE_EVENT(EVT_MEASUREMENT_UNIT_CHANGED, wxCommandEvent);

DiscardEvent::DiscardEvent(int ticketType, int ticketId)
    : wxCommandEvent(VT_EVT_DISCARD, -1), m_TicketType(ticketType), m_TicketId(ticketId) {}

UpdateViewEvent::UpdateViewEvent() : wxCommandEvent(VT_EVT_UPDATE_VIEW, 0) {}
