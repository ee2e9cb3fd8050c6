/*
 * Ties a file being sent to its spooler job and keeps both sides informed while the upload runs. A
 * SpooledJob holds just the job's id and printer name, and asks the spooler afresh at each call,
 * so its answers follow changes made by other processes. CancelWatch polls such a job on its own
 * thread and runs a callback when the print is cancelled.
 */
#include "SpooledJob.h"

#include <chrono>
#include <filesystem>

#include "Quillet/Quillet.h"
#include "platform/spooler.h"

namespace {

// How often an upload looks for the cancel of its print.
constexpr auto kCancelCheck = std::chrono::milliseconds(100);

}  // namespace

std::optional<SpooledJob> SpooledJob::Of(const std::string& jobFile) {
  std::error_code ec;
  const std::filesystem::path file = std::filesystem::weakly_canonical(jobFile, ec);
  if (ec) return std::nullopt;
  for (const plat::JobInfo& job : plat::spooler::snapshot().jobs) {
    // Both paths are made canonical, so links or relative parts do not hide a match; a path that
    // fails to resolve is skipped.
    if (std::filesystem::weakly_canonical(job.spoolFile, ec) == file && !ec) return SpooledJob(job.id, job.printerName);
  }
  return std::nullopt;
}

std::optional<std::uint32_t> SpooledJob::Status() const {
  bool queued = false;
  const auto job = plat::spooler::findJob(m_id, &queued);
  if (!job || !queued) return std::nullopt;
  return job->status;
}

bool SpooledJob::Restarted() const {
  const auto status = Status();
  return status && (*status & plat::kJobStatusRestart) != 0;
}

bool SpooledJob::CancelRequested() const {
  bool queued = false;
  const auto job = plat::spooler::findJob(m_id, &queued);
  // A job taken out of its queue while it is sent was cancelled as well.
  return !job || !queued || (job->status & plat::kJobStatusDeleting) != 0;
}

void SpooledJob::MarkSent() const {
  auto printer = plat::Printer::open(m_printer);
  // Each lost race reads the status again. If a cancel is marked between read and write, the write
  // is refused and the next round adds the complete flag beside it.
  for (int attempt = 0; printer && attempt < 100; ++attempt) {
    const auto current = printer->getJob(m_id);
    if (!current) break;
    // Made on the status read, so that a cancel marked meanwhile is not lost.
    if (printer->setJobIf(m_id, current->status, current->status | plat::kJobStatusComplete, current->statusText))
      return;
  }
  // Reached when the printer does not open, the job is gone, or 100 attempts all lost the race.
  QLOG(2, "SpooledJob: the spooler job %u cannot be marked as sent", m_id);
}

void SpooledJob::NoteReason(const std::string& reason) const {
  auto printer = plat::Printer::open(m_printer);
  for (int attempt = 0; printer && attempt < 100; ++attempt) {
    const auto current = printer->getJob(m_id);
    if (!current) return;
    // Writes the status back unchanged, so only the text changes.
    if (printer->setJobIf(m_id, current->status, current->status, reason)) return;
  }
}

CancelWatch::CancelWatch(const SpooledJob& job, std::function<void()> onCancel)
    : m_job(job), m_onCancel(std::move(onCancel)), m_thread([this] { Watch(); }) {}

CancelWatch::~CancelWatch() {
  {
    // Set under the lock, so the watch cannot miss the wake-up between testing the flag and going
    // to sleep.
    const std::lock_guard lock(m_lock);
    m_stopping = true;
  }
  m_stop.notify_all();
  // Waits for a callback in progress, so whatever it uses must outlive the watch.
  m_thread.join();
}

void CancelWatch::Watch() {
  std::unique_lock lock(m_lock);
  do {
    // The spooler query and the callback run unlocked, so the destructor can set the flag
    // meanwhile.
    lock.unlock();
    if (m_job.CancelRequested()) {
      m_seen = true;
      // An exception that left the thread would end the whole process.
      try {
        m_onCancel();
      } catch (...) {
        QLOG(1, "CancelWatch: stopping the upload of job %u failed", m_job.Id());
      }
      return;
    }
    lock.lock();
  } while (!m_stop.wait_for(lock, kCancelCheck, [this] { return m_stopping; }));
}
