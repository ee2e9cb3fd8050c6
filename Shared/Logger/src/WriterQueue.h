#pragma once
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "LogFile.h"

namespace tarvo {

// Finished lines written in order by one worker thread of its own. Lines that gather while
// the worker writes go out together, in one write per file.
class WriterQueue {
 public:
  WriterQueue();
  // Stops without writing what is still queued.
  ~WriterQueue();
  WriterQueue(const WriterQueue&) = delete;
  WriterQueue& operator=(const WriterQueue&) = delete;

  // line: a finished line with its end, for the file it was meant for when it was made.
  void Enqueue(const std::shared_ptr<LogFile>& file, std::string_view line);
  // Lets the worker write what is queued until the queue is empty or `limit` has passed,
  // then stops it; whatever is left is dropped.
  void DrainAndStop(std::chrono::milliseconds limit);
  void Stop();

 private:
  struct Batch {
    std::shared_ptr<LogFile> file;
    std::string lines;
  };

  void Run();
  void Recycle(std::deque<Batch>& written);

  std::mutex lock_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<Batch> pending_;
  std::vector<std::string> spare_;  // emptied buffers, kept for their room
  bool stop_ = false;
  bool busy_ = false;
  bool waiting_ = false;  // the worker sleeps and must be woken
  std::thread worker_;
};

}  // namespace tarvo
