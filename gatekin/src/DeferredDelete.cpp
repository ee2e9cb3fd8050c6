#include "DeferredDelete.h"

#include <condition_variable>
#include <mutex>

#include <settara/ThreadBase.h>

namespace gatekin {
namespace {

// Waits, when the library goes away, for the threads still deleting queues, so that none of
// them runs on into freed code.
class Reaper {
 public:
  ~Reaper() {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return running_ == 0; });
  }
  void Started() {
    std::lock_guard lock(mutex_);
    ++running_;
  }
  // Notifies under the lock: once the destructor sees none running it destroys the condition,
  // which a notify after the unlock could still be using.
  void Finished() {
    std::lock_guard lock(mutex_);
    --running_;
    done_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable done_;
  int running_ = 0;
};

Reaper& TheReaper() {
  static Reaper reaper;
  return reaper;
}

// Stops and deletes one queue on a thread of its own, then ends with that thread.
class QueueDeleter : public CThreadBase {
 public:
  explicit QueueDeleter(std::unique_ptr<CTaskQueue> queue) : queue_(std::move(queue)) { SetAutoDelete(true); }
  void Run() override {
    try {
      queue_.reset();
    } catch (...) {
    }
    TheReaper().Finished();
  }

 private:
  std::unique_ptr<CTaskQueue> queue_;
};

}  // namespace

void DeleteQueue(std::unique_ptr<CTaskQueue> queue) {
  if (!queue) return;
  if (!queue->IsWorkerThread()) {
    queue.reset();
    return;
  }
  TheReaper().Started();
  auto* deleter = new QueueDeleter(std::move(queue));
  if (!deleter->Start()) {
    // No thread to be had: the queue lets its calling worker go itself.
    delete deleter;
    TheReaper().Finished();
  }
}

}  // namespace gatekin
