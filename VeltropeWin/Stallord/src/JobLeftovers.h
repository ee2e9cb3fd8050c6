#pragma once
// What the jobs of a deleted printer leave in the spool folder: each spooled file, and what the
// driver made beside it while it sent the job (the "<job>.XXXXXX" folder of its stream, a
// "<job>.XXXXXX.tmp" rewrite), which a helper that was ended meanwhile could not remove.
#include <string>
#include <vector>

namespace stallord {

// The spooled files of the printer's queued jobs.
std::vector<std::string> JobFilesOf(const std::string& printer);

// Removes each file and what lies beside it under its name; only below the spool folder.
void RemoveJobLeftovers(const std::vector<std::string>& jobFiles);

// The spooled files of the printers the current removal deleted, for after the helper has ended.
std::vector<std::string>& DroppedJobFiles();

}  // namespace stallord
