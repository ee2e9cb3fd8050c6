/*
 * Lists the spooled files of a printer's jobs and later deletes them with whatever lies beside
 * them. The list has to be taken while the jobs are still queued; DroppedJobFiles can hold it
 * until the removal.
 */
#include "JobLeftovers.h"

#include <filesystem>

#include "platform/folders.h"
#include "platform/spooler.h"

namespace stallord {

namespace fs = std::filesystem;

std::vector<std::string> JobFilesOf(const std::string& printer) {
  std::vector<std::string> files;
  for (const plat::JobInfo& job : plat::spooler::snapshot().jobs) {
    if (job.printerName == printer && !job.spoolFile.empty()) files.push_back(job.spoolFile);
  }
  return files;
}

void RemoveJobLeftovers(const std::vector<std::string>& jobFiles) {
  std::error_code ec;
  const fs::path spool = fs::weakly_canonical(plat::spoolFolder(), ec);
  if (ec) return;
  for (const std::string& file : jobFiles) {
    const fs::path job(file);
    // Comparing resolved paths keeps links and ".." from leading outside the spool folder.
    if (fs::weakly_canonical(job.parent_path(), ec) != spool || ec) continue;
    fs::remove(job, ec);
    // Spooled names are unique: what begins with the job's name and a dot is the job's.
    const std::string beside = job.filename().string() + ".";
    // Collected first, because deleting during the iteration could upset it. Job "00012" matches
    // "00012.x", not "000123".
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(spool, ec)) {
      if (entry.path().filename().string().rfind(beside, 0) == 0) found.push_back(entry.path());
    }
    for (const fs::path& path : found) fs::remove_all(path, ec);
  }
}

std::vector<std::string>& DroppedJobFiles() {
  static std::vector<std::string> files;
  return files;
}

}  // namespace stallord
