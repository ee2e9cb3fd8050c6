/*
 * Points the adapter at a ticket and returns the id it then reports.
 */
#include "Adapter/PresetAdapter.h"

int PresetAdapter::AttachAndGetId(int ticketType, int ticketId) {
  SetTicket(ticketType, ticketId);
  return GetTicketId();
}
