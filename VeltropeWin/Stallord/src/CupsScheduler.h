#pragma once
// A connection to the CUPS scheduler that the machine's CUPS clients reach (CUPS_SERVER, or
// CUPS's default), for what the set-up library asks of it by IPP: the queues with their devices,
// a queue's jobs with their states, and the operations on them that `lpmove`, `lp -H`,
// `cupsaccept` and `cupsreject` do. The answers are the scheduler's own attributes, in no
// language of the machine's locale.
#include <optional>
#include <string>
#include <vector>

struct _http_s;

namespace stallord {

class CupsScheduler {
 public:
  struct Queue {
    std::string name;
    std::string device;
  };
  enum class JobState { Waiting, Held, BeingSent, Stopped };
  struct Job {
    int id = 0;
    JobState state = JobState::Waiting;
  };

  // Nothing when no scheduler answers.
  static std::optional<CupsScheduler> Connect();
  ~CupsScheduler();
  CupsScheduler(CupsScheduler&& other) noexcept;
  CupsScheduler& operator=(CupsScheduler&&) = delete;
  CupsScheduler(const CupsScheduler&) = delete;
  CupsScheduler& operator=(const CupsScheduler&) = delete;

  // Every queue (printers and classes); nothing when the scheduler does not answer.
  std::optional<std::vector<Queue>> Queues();
  // The queue's jobs that have not ended, oldest first; nothing when the scheduler does not answer.
  std::optional<std::vector<Job>> Jobs(const std::string& queue);

  bool HoldJob(int id);
  bool ReleaseJob(int id);
  // A job being sent is stopped by the scheduler first and starts again on the other queue.
  bool MoveJob(int id, const std::string& queue);
  bool AcceptJobs(const std::string& queue);
  bool RejectJobs(const std::string& queue, const std::string& reason);

  // The scheduler's words for the last failed operation.
  std::string LastError() const;

 private:
  explicit CupsScheduler(_http_s* http) : http_(http) {}

  _http_s* http_ = nullptr;
};

}  // namespace stallord
