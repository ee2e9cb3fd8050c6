// The reference of the listing pairs: bytes the peer already holds, read over loopback TCP in
// one stream, as fast as the machine moves them.
#pragma once

#include <string>
#include <vector>

namespace bench {

// Seconds from connecting to the last byte of `bytes` received into memory; a peer thread
// listens before the clock starts and sends them at once. Negative when the transfer failed.
double StreamSeconds(const std::string& bytes);

// The bytes of the seed's ticket files of these types.
std::string TicketFileBytes(const std::string& seedFolder, const std::vector<int>& types);

}  // namespace bench
