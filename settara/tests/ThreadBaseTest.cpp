/*
 * Checks the two ways a CThreadBase object can end: deleted with its thread after SetAutoDelete,
 * or destroyed by its owner after Detach. A Worker reports its run and its destruction to a Trace
 * that outlives it, so the tests can still look at the result once the object is gone.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "settara/ThreadBase.h"

namespace {

using namespace std::chrono_literals;

struct Trace {
  std::mutex mutex;
  std::condition_variable changed;
  int runs = 0;
  int deleted = 0;
  std::thread::id thread;

  // Waits at most five seconds, so a worker that is never deleted fails the test and does not hang
  // it.
  bool WaitForDeleted(int count) {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, 5s, [&] { return deleted >= count; });
  }
};

class Worker : public CThreadBase {
 public:
  Worker(Trace& trace, bool fail) : trace_(trace), fail_(fail) {}
  ~Worker() override {
    std::lock_guard lock(trace_.mutex);
    ++trace_.deleted;
    // Notifies while the lock is held. The waiting test cannot go on and destroy the Trace before
    // this call is done with it.
    trace_.changed.notify_all();
  }
  void Run() override {
    // Copied to locals, because the object may be gone once runs has been counted.
    const bool fail = fail_;
    Trace& trace = trace_;
    // The last touch of the object: without auto-delete its owner may end it from here on.
    {
      std::lock_guard lock(trace.mutex);
      ++trace.runs;
      trace.thread = std::this_thread::get_id();
    }
    if (fail) throw std::runtime_error("the body failed");
  }

 private:
  Trace& trace_;
  bool fail_;
};

TEST(ThreadBase, RunsOnceOnItsOwnThreadAndEndsWithIt) {
  for (const bool fail : {false, true}) {
    Trace trace;
    // There is no delete here: with auto-delete the object goes when its thread ends, also when
    // Run throws.
    auto* worker = new Worker(trace, fail);
    worker->SetAutoDelete(true);
    EXPECT_FALSE(worker->IsStarted());
    ASSERT_TRUE(worker->Start());
    ASSERT_TRUE(trace.WaitForDeleted(1)) << "fail=" << fail;
    std::lock_guard lock(trace.mutex);
    EXPECT_EQ(trace.runs, 1);
    EXPECT_NE(trace.thread, std::this_thread::get_id());
  }
}

TEST(ThreadBase, StartsOneThreadAndDetachForgetsIt) {
  Trace trace;
  {
    Worker worker(trace, false);
    ASSERT_TRUE(worker.Start());
    // Starting again returns true but must not run the body twice; runs is checked at the end.
    EXPECT_TRUE(worker.Start());
    EXPECT_TRUE(worker.IsStarted());
    const auto end = std::chrono::steady_clock::now() + 5s;
    for (;;) {
      {
        std::lock_guard lock(trace.mutex);
        if (trace.runs > 0 || std::chrono::steady_clock::now() > end) break;
      }
      std::this_thread::sleep_for(1ms);
    }
    // Called after the run was seen or the time limit passed, so the object can leave scope
    // without a thread attached.
    worker.Detach();
    EXPECT_FALSE(worker.IsStarted());
  }
  std::lock_guard lock(trace.mutex);
  EXPECT_EQ(trace.runs, 1);
  EXPECT_EQ(trace.deleted, 1) << "without auto-delete the owner ends the object";
}

}  // namespace
