/*
 * Reads the owner info and the string parameters of a ticket, with fallback values for a null
 * ticket.
 */
#include "HelperClass/TicketReading.h"

bool GetTicketIdentity(const STICKET_ACCESS* ticket, STICKET_OWNER_INFO& out) {
  if (ticket) return ticket->GetOwnerInfo(out);
  out = {nullptr, -1, -1};
  return false;
}

std::string GetTicketStdString(const STICKET_ACCESS* ticket, const char* key, const std::string& defaultValue) {
  const char* text = nullptr;
  // A successful read can still leave a null pointer, from which no std::string may be built.
  if (!ticket || !ticket->GetParameter ||
      !ticket->GetParameter(ticket->handle, key, STICKET_TYPE_STRING, &text, STICKET_INDEX_WHOLE) || !text)
    return defaultValue;
  return text;
}
