/*
 * Passes log lines from callers to one worker thread. Enqueue gathers them in batches under lock_;
 * Run swaps the whole list out and writes it unlocked, so callers need not wait for the disk. Stop
 * drops what is still pending and joins the worker.
 */
#include "WriterQueue.h"

namespace tarvo {
namespace {

constexpr std::size_t kSpareBuffers = 4;
constexpr std::size_t kLargestKeptBuffer = 1 << 20;

}  // namespace

// worker_ is the last member, so the lock and flags exist before Run uses them.
WriterQueue::WriterQueue() : worker_([this] { Run(); }) {}

WriterQueue::~WriterQueue() { Stop(); }

void WriterQueue::Enqueue(const std::shared_ptr<LogFile>& file, std::string_view line) {
  bool wake = false;
  {
    std::lock_guard lock(lock_);
    if (stop_) return;
    // Only the newest batch is extended, which keeps lines in order when the file changes.
    if (pending_.empty() || pending_.back().file != file) {
      Batch& batch = pending_.emplace_back();
      batch.file = file;
      if (!spare_.empty()) {
        batch.lines.swap(spare_.back());
        spare_.pop_back();
      }
    }
    pending_.back().lines.append(line);
    wake = waiting_;
    // Cleared here so that further lines do not notify a worker already being woken.
    waiting_ = false;
  }
  if (wake) wake_.notify_one();
}

void WriterQueue::DrainAndStop(std::chrono::milliseconds limit) {
  {
    std::unique_lock lock(lock_);
    idle_.wait_for(lock, limit, [this] { return stop_ || (pending_.empty() && !busy_); });
  }
  Stop();
}

void WriterQueue::Stop() {
  std::deque<Batch> dropped;
  {
    std::lock_guard lock(lock_);
    stop_ = true;
    dropped.swap(pending_);
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
}

void WriterQueue::Recycle(std::deque<Batch>& written) {
  for (Batch& batch : written) {
    if (spare_.size() >= kSpareBuffers || batch.lines.capacity() > kLargestKeptBuffer) continue;
    batch.lines.clear();
    spare_.push_back(std::move(batch.lines));
  }
  written.clear();
}

void WriterQueue::Run() {
  std::deque<Batch> taken;
  std::unique_lock lock(lock_);
  for (;;) {
    while (!stop_ && pending_.empty()) {
      waiting_ = true;
      wake_.wait(lock);
    }
    waiting_ = false;
    if (stop_) break;
    taken.swap(pending_);
    busy_ = true;
    lock.unlock();
    for (const Batch& batch : taken) batch.file->write(batch.lines);
    lock.lock();
    Recycle(taken);
    // Stays set until the batches are written, so DrainAndStop does not mistake an empty queue for
    // finished work.
    busy_ = false;
    if (pending_.empty()) idle_.notify_all();
  }
  busy_ = false;
  idle_.notify_all();
}

}  // namespace tarvo
