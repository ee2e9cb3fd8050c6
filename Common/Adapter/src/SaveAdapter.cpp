/*
 * Binds a list of tickets at construction, so that saving, checking for and discarding changes act
 * on just those tickets through the base adapter's list versions.
 */
#include "Adapter/SaveAdapter.h"

#include <utility>

CSaveAdapter::CSaveAdapter(int ticketType, int ticketId) : m_Tickets{{ticketType, ticketId}} {}

CSaveAdapter::CSaveAdapter(int ticketType, const std::vector<int>& ticketIds) {
  // The ids share one ticket type; an empty vector leaves the list empty.
  for (const int id : ticketIds) m_Tickets.emplace_back(ticketType, id);
}

CSaveAdapter::CSaveAdapter(TICKET_UPDATE_LIST::Tickets tickets) : m_Tickets(std::move(tickets)) {}

int CSaveAdapter::AcceptChanges() { return ParentBasePropertyAdapter::AcceptChanges(m_Tickets); }

int CSaveAdapter::AcceptChangesOnServer() { return ParentBasePropertyAdapter::AcceptChangesOnServer(m_Tickets); }

bool CSaveAdapter::HasChanges() { return ParentBasePropertyAdapter::HasChanges(m_Tickets); }

void CSaveAdapter::DiscardChanges() { ParentBasePropertyAdapter::DiscardChanges(m_Tickets); }
