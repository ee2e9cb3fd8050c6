#pragma once
// Adapters the model builds for one call, already pointed at their ticket.
#include "Adapter/ProductionAdapter.h"
#include "Adapter/SystemTicketAdapter.h"
#include "Adapter/TicketTypes.h"

struct AttachedProduction : ProductionAdapter {
  AttachedProduction(int ticketType, int ticketId) { SetTicket(ticketType, ticketId); }
};

struct SystemTicket : SystemTicketAdapter {
  SystemTicket() { SetTicket(TT_SYSTEM, 0); }
};
