#include "WriterQueue.h"

namespace tarvo {

WriterQueue::WriterQueue() : worker_([this] { Run(); }) {}

WriterQueue::~WriterQueue() { Stop(); }

void WriterQueue::Enqueue(std::unique_ptr<ITask> task) {
  {
    std::lock_guard lock(lock_);
    if (stop_) return;
    fifo_.push_back(std::move(task));
  }
  wake_.notify_one();
}

void WriterQueue::DrainAndStop(std::chrono::milliseconds limit) {
  {
    std::unique_lock lock(lock_);
    idle_.wait_for(lock, limit, [this] { return stop_ || (fifo_.empty() && !busy_); });
  }
  Stop();
}

void WriterQueue::Stop() {
  std::deque<std::unique_ptr<ITask>> dropped;
  {
    std::lock_guard lock(lock_);
    stop_ = true;
    dropped.swap(fifo_);
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
}

void WriterQueue::Run() {
  std::unique_lock lock(lock_);
  for (;;) {
    wake_.wait(lock, [this] { return stop_ || !fifo_.empty(); });
    if (stop_) break;
    std::unique_ptr<ITask> task = std::move(fifo_.front());
    fifo_.pop_front();
    busy_ = true;
    lock.unlock();
    try {
      task->Execute();
    } catch (...) {
      // A failed line is lost; the worker goes on.
    }
    task.reset();
    lock.lock();
    busy_ = false;
    if (fifo_.empty()) idle_.notify_all();
  }
  busy_ = false;
  idle_.notify_all();
}

}  // namespace tarvo
