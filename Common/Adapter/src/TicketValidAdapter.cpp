/*
 * Treats a ticket as valid when its type and id are non-negative and TicketExists finds it.
 */
#include "Adapter/TicketValidAdapter.h"

CTicketValidAdapter::CTicketValidAdapter(int ticketType, int ticketId) : m_Type(ticketType), m_Id(ticketId) {}

int CTicketValidAdapter::DoesTicketExist() { return m_Type >= 0 && m_Id >= 0 && TicketExists(m_Type, m_Id) != 0; }

bool CTicketValidAdapter::IsTicketValid() { return DoesTicketExist() == 1; }
