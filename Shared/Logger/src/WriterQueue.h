#pragma once
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace tarvo {

class ITask {
 public:
  virtual ~ITask() = default;
  virtual void Execute() = 0;
};

// A FIFO of tasks run in order by one worker thread of its own.
class WriterQueue {
 public:
  WriterQueue();
  // Stops without running what is still queued.
  ~WriterQueue();
  WriterQueue(const WriterQueue&) = delete;
  WriterQueue& operator=(const WriterQueue&) = delete;

  void Enqueue(std::unique_ptr<ITask> task);
  // Lets the worker run what is queued until the queue is empty or `limit` has passed,
  // then stops it; whatever is left is dropped.
  void DrainAndStop(std::chrono::milliseconds limit);
  void Stop();

 private:
  void Run();

  std::mutex lock_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<std::unique_ptr<ITask>> fifo_;
  bool stop_ = false;
  bool busy_ = false;
  std::thread worker_;
};

}  // namespace tarvo
