#pragma once
// Reads of one server ticket through its own table.
#include <string>

#include <settara/SticketTypes.h>

// The ticket's owner, type and id (Operation kind 11). On failure the record is {null, -1, -1}
// and false is returned; a null ticket fails.
bool GetTicketIdentity(const STICKET_ACCESS* ticket, STICKET_OWNER_INFO& out);

// The key's text (index -1), or the default when it cannot be read.
std::string GetTicketStdString(const STICKET_ACCESS* ticket, const char* key, const std::string& defaultValue);
