#pragma once
// The one discovery of the process: its worker thread, the servers waiting to be reported
// and the hand-shake that tells an announcer its server was delivered.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "TarvoServerDiscovery/TarvoServerDiscovery.h"

namespace tarvo {

class Discovery {
public:
  static Discovery& instance();
  ~Discovery();

  Discovery(const Discovery&) = delete;
  Discovery& operator=(const Discovery&) = delete;

  int start(ServerFoundCallback found, DiscoveryDoneCallback done, int seconds, void* context,
            bool background);
  void cancel();
  bool announce(DiscoveredServerRef server);
  bool isRunning();

private:
  Discovery() = default;

  struct Announcement {
    DiscoveredServerRef server;
    bool finished = false;
    bool delivered = false;
  };
  struct Run {
    ServerFoundCallback found;
    DiscoveryDoneCallback done;
    void* context;
    std::chrono::steady_clock::time_point deadline;
  };

  void work(Run run);
  int probeCandidates(std::unique_lock<std::mutex>& lock, const Run& run);
  int nextStatus(std::unique_lock<std::mutex>& lock, const Run& run);
  bool onWorker() const;

  std::mutex m_mutex;
  std::condition_variable m_wake;      // the worker waits here
  std::condition_variable m_progress;  // announcers and cancellers wait here
  std::thread m_worker;
  std::thread::id m_workerId;
  bool m_active = false;  // from start until the worker has called the done callback
  bool m_reporting = false;  // while the worker still takes servers to report
  bool m_cancel = false;
  std::deque<std::shared_ptr<Announcement>> m_queue;
};

}  // namespace tarvo
