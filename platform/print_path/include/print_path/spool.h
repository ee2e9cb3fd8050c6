#pragma once
// Spooling a job as the print path does: a copy in the spool folder, with the ticket
// placeholder the PostScript driver writes, queued for a printer.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace printpath {

// How much of a job's start is read to find where its header comments end.
inline constexpr std::size_t kHeaderWindow = 64 * 1024;

enum class Placed {
  Written,        // the placeholder line follows the header comments
  AlreadyThere,   // the job's start holds one: left as it is
  NotPostScript,  // no "%!" starts the job or follows its header: copied unchanged
  NoLineEnd,      // no line ends where the header comments end: copied unchanged
};

// Copies everything `in` (a file or a pipe, at the job's start) holds into `out`, with the ticket
// placeholder line after the header comments of a PostScript job whose first kHeaderWindow bytes
// hold none; the new line ends as the line before it. Only that start passes through memory; the
// rest is copied in the kernel where the files allow. False with errno set when a read or a write fails.
bool copyWithPlaceholder(int in, int out, Placed* placed = nullptr);

// The folder the print path spools into; made when missing.
std::string spoolFolder();

struct SpooledJob {
  std::uint32_t id = 0;
  std::string spoolFile;
};

// Copies the job from `in` into a new file of the spool folder, which its owner alone reads, and
// queues it for the printer. The file takes `fileName` where one is given (the server knows the
// job by it): a name the folder holds already fails. On failure nothing is left behind and
// `error` says why.
std::optional<SpooledJob> spoolJob(int in, const std::string& printer, const std::string& document,
                                   const std::string& user, std::string& error, const std::string& fileName = {});

}  // namespace printpath
