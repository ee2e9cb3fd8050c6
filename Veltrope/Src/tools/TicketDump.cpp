// Shows the binary ticket embedded in a PostScript job, one value a line.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "BinTicketReader.h"
#include "PostScriptTicket.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <PostScript job>\n", argv[0]);
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "cannot read %s\n", argv[1]);
    return 2;
  }
  const std::string job{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::string ticket;
  std::size_t blocks = 0;
  if (!FindEmbeddedBinTicket(job, &ticket, &blocks)) {
    std::printf("no embedded ticket in %s\n", argv[1]);
    return 1;
  }
  if (blocks > 1)
    std::fprintf(stderr,
                 "warning: %s holds %zu ticket blocks; showing the one at the driver's position\n",
                 argv[1], blocks);
  std::vector<BinTicketEntry> entries;
  std::string error;
  if (!ReadBinTicket(ticket, entries, &error)) {
    std::fprintf(stderr, "the embedded ticket of %s is damaged: %s\n", argv[1], error.c_str());
    return 2;
  }
  std::printf("embedded ticket of %s: %zu bytes, %zu values\n%s", argv[1], ticket.size(),
              entries.size(), FormatBinTicket(entries).c_str());
  return 0;
}
