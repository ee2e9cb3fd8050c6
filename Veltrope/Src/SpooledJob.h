#pragma once
// The print spooler's job of the file the driver sends, as the driver takes part in it: it
// learns that the job is a restart (a helper ended while it sent it) or that its print was
// cancelled, says once the server holds the whole job, and leaves the reason of a failure as
// the job's status text, which the helper reports with its outcome.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

class SpooledJob {
 public:
  // The job the spooler holds for the file; none for a file it does not hold.
  static std::optional<SpooledJob> Of(const std::string& jobFile);

  std::uint32_t Id() const { return m_id; }
  // Marked for the restart: whether the server got it before is not known.
  bool Restarted() const;
  // Its print was cancelled: it must not be printed.
  bool CancelRequested() const;
  // The server holds all of the job: a helper that ends before it reports the outcome leaves
  // the job to whoever takes over as sent, not failed.
  void MarkSent() const;
  // Why the job is not sent, in words, for the helper's status.
  void NoteReason(const std::string& reason) const;

 private:
  SpooledJob(std::uint32_t id, std::string printer) : m_id(id), m_printer(std::move(printer)) {}
  std::optional<std::uint32_t> Status() const;

  std::uint32_t m_id;
  std::string m_printer;
};

// Looks for the cancel of a job's print while a call that cannot look itself (an upload) runs:
// `onCancel` is called once, on the watch's own thread, when the cancel is seen.
class CancelWatch {
 public:
  CancelWatch(const SpooledJob& job, std::function<void()> onCancel);
  ~CancelWatch();
  CancelWatch(const CancelWatch&) = delete;
  CancelWatch& operator=(const CancelWatch&) = delete;

  bool Seen() const { return m_seen; }

 private:
  void Watch();

  const SpooledJob m_job;
  const std::function<void()> m_onCancel;
  std::atomic<bool> m_seen{false};
  std::mutex m_lock;
  std::condition_variable m_stop;
  bool m_stopping = false;
  std::thread m_thread;
};
