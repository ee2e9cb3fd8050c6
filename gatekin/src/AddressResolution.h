#pragma once
#include <string>

// The session key for an address as the caller typed it: dotted-decimal IPv4 text.
// False when the address is null, 80 bytes or longer, or neither numeric nor a known host.
bool ResolveServerAddress(const char* address, std::string& out);
