#pragma once
// Embedding the binary ticket into a PostScript job in place of the placeholder line that the
// print path writes, and finding it there again.
#include <sys/stat.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "FileDescriptor.h"
#include "print_path/placeholder.h"

// The text whose line the ticket block replaces (the first such line only), as the print path
// writes it.
inline constexpr std::string_view kTicketPlaceholder = printpath::kTicketPlaceholder;

enum class EmbedResult {
  Embedded,       // the placeholder line was replaced
  NoPlaceholder,  // the job holds no placeholder, so no place for the ticket: left as it is
  Skipped,        // nothing to do: no path, an empty ticket, or a missing or empty job
  Failed,         // an I/O error; the job file is untouched and the reason was logged
};

// Rewrites the job through "<job>.XXXXXX.tmp", created exclusively beside it under a fresh
// name, and renames that over the job. The job file is never changed in place: on any failure it stays as it was.
EmbedResult EmbedBinTicket(const std::string& ticket, const char* jobPath);

// The job EmbedBinTicket copies, open at its start; it holds a placeholder. Without a descriptor
// there is nothing to copy, and `early` is what EmbedBinTicket answers: Skipped, NoPlaceholder,
// or Failed for a job that is not a regular file or cannot be read (logged).
struct JobToEmbed {
  FileDescriptor fd;
  struct stat status {};
  EmbedResult early = EmbedResult::Skipped;
};
JobToEmbed OpenJobToEmbed(const std::string& ticket, const char* jobPath);

// Writes the job read from `job` (`size` bytes from its start) into `out`, which errors call
// `outName`, with the first placeholder line replaced by the ticket's block: the bytes
// EmbedBinTicket stores. Embedded or NoPlaceholder; throws std::runtime_error when a read or a
// write fails or the job ends before `size` bytes.
EmbedResult CopyJobWithTicket(int job, off_t size, int out, const char* outName, std::string_view ticket);

// The PostScript block that carries the ticket, as it replaces the placeholder line.
std::string MakeTicketBlock(std::string_view ticket);

// Finds the ticket block the driver wrote in a job's bytes and returns its ticket in *ticket:
// of the well-formed blocks, the first after the header comments (else the first at all).
// *blockCount (may be null) receives the number of well-formed blocks.
bool FindEmbeddedBinTicket(std::string_view job, std::string* ticket, std::size_t* blockCount = nullptr);

// Every well-formed ticket block of a job, in the order they start, also one that lies within
// another's bytes (a forged block may declare a length that encloses the driver's).
struct EmbeddedTicketBlock {
  std::size_t offset = 0;
  std::string ticket;
  bool chosen = false;  // the one FindEmbeddedBinTicket returns
};
std::vector<EmbeddedTicketBlock> FindEmbeddedBinTicketBlocks(std::string_view job);
