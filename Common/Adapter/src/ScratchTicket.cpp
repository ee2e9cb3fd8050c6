/*
 * Owns one ticket from the factory table, created in the constructor and given back in the
 * destructor. When none could be created, the setters do nothing and GetInt returns false.
 */
#include "Adapter/ScratchTicket.h"

#include "Adapter/DravixLink.h"

ScratchTicket::ScratchTicket() {
  const STICKET_FACTORY* table = GetDravixTicketTable();
  m_Ticket = table && table->CreateTicket ? table->CreateTicket(nullptr) : nullptr;
}

ScratchTicket::~ScratchTicket() {
  const STICKET_FACTORY* table = GetDravixTicketTable();
  if (m_Ticket && table && table->ReleaseTicket) table->ReleaseTicket(&m_Ticket);
}

void ScratchTicket::SetInt(const char* key, int value) const {
  const int32_t v = value;
  if (m_Ticket) m_Ticket->SetParameter(m_Ticket->handle, key, STICKET_TYPE_INT, &v, -1);
}

void ScratchTicket::SetInts(const char* key, const std::vector<int>& values) const {
  // One call per value, in the vector's order; an empty vector makes no call at all.
  for (const int value : values) {
    const int32_t v = value;
    if (m_Ticket) m_Ticket->SetParameter(m_Ticket->handle, key, STICKET_TYPE_INT, &v, -2);
  }
}

bool ScratchTicket::GetInt(const char* key, int& value) const {
  int32_t v = 0;
  // On failure value keeps what the caller put there.
  if (!m_Ticket || !m_Ticket->GetParameter(m_Ticket->handle, key, STICKET_TYPE_INT, &v, -1)) return false;
  value = v;
  return true;
}
