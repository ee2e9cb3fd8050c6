// Shows the binary ticket embedded in a PostScript job, one value a line.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "BinTicketReader.h"
#include "PostScriptTicket.h"

namespace {

// One ticket, one value a line; false when it is damaged.
bool Show(const char* job, const std::string& ticket) {
  std::vector<BinTicketEntry> entries;
  std::string error;
  if (!ReadBinTicket(ticket, entries, &error)) {
    std::fprintf(stderr, "the embedded ticket of %s is damaged: %s\n", job, error.c_str());
    return false;
  }
  std::printf("embedded ticket of %s: %zu bytes, %zu values\n%s", job, ticket.size(), entries.size(),
              FormatBinTicket(entries).c_str());
  return true;
}

}  // namespace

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
  const std::vector<EmbeddedTicketBlock> blocks = FindEmbeddedBinTicketBlocks(job);
  if (blocks.empty()) {
    std::printf("no embedded ticket in %s\n", argv[1]);
    return 1;
  }
  if (blocks.size() == 1) return Show(argv[1], blocks.front().ticket) ? 0 : 2;
  // A forged block may stand before the driver's or enclose it: each one is shown.
  std::fprintf(stderr, "warning: %s holds %zu ticket blocks; showing each, the driver's position marked\n", argv[1],
               blocks.size());
  bool allRead = true;
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    std::printf("block %zu of %zu at byte %zu%s:\n", i + 1, blocks.size(), blocks[i].offset,
                blocks[i].chosen ? " (the driver's position)" : "");
    allRead = Show(argv[1], blocks[i].ticket) && allRead;
  }
  return allRead ? 0 : 2;
}
