#include "DeferredDelete.h"

#include <mutex>
#include <thread>
#include <vector>

namespace gatekin {
namespace {

// Joins the helper threads when the library goes away, so that none outlives its code.
class Reaper {
 public:
  ~Reaper() {
    std::vector<std::thread> threads;
    {
      std::lock_guard lock(mutex_);
      threads.swap(threads_);
    }
    for (auto& thread : threads)
      if (thread.joinable()) thread.join();
  }

  void Add(std::unique_ptr<CTaskQueue> queue) {
    std::lock_guard lock(mutex_);
    threads_.emplace_back([doomed = std::move(queue)]() mutable {
      try {
        doomed.reset();
      } catch (...) {
      }
    });
  }

 private:
  std::mutex mutex_;
  std::vector<std::thread> threads_;
};

Reaper& TheReaper() {
  static Reaper reaper;
  return reaper;
}

}  // namespace

void DeleteQueue(std::unique_ptr<CTaskQueue> queue) {
  if (!queue) return;
  if (queue->IsWorkerThread())
    TheReaper().Add(std::move(queue));
  else
    queue.reset();
}

}  // namespace gatekin
