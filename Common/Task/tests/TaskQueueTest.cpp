/*
 * Runs CTaskQueue through its outside behaviour: the number of workers, order on one worker, null
 * tasks, stopping, deletion from inside a task and tasks that throw. FnTask turns a lambda into a
 * task and counts its destruction, while Journal collects events from the worker threads and lets
 * the test thread wait for them. The lambdas capture locals of the test by reference, so those
 * locals have to live until the last task is done with them.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <boost/thread/exceptions.hpp>

#include "Task/TaskQueue.h"

namespace {

using namespace std::chrono_literals;

// A task that runs a function and counts its own destruction.
class FnTask : public ITask {
 public:
  FnTask(std::function<void()> fn, std::atomic<int>* deleted = nullptr)
      : fn_(std::move(fn)), deleted_(deleted) {}
  ~FnTask() override {
    // The counter is optional; when given, it has to outlive the task, which a worker or the queue
    // may delete late.
    if (deleted_) ++*deleted_;
  }
  void Execute() override { fn_(); }
  void SetModel(IModel*) override {}

 private:
  std::function<void()> fn_;
  std::atomic<int>* deleted_;
};

// A thread-safe log of events with a wait for a given count.
class Journal {
 public:
  void Add(const std::string& event) {
    {
      std::lock_guard lock(mutex_);
      events_.push_back(event);
    }
    // Notified after the lock is released, so a woken waiter does not run straight into the held
    // mutex.
    changed_.notify_all();
  }
  bool WaitFor(size_t count, std::chrono::milliseconds limit = 5s) {
    std::unique_lock lock(mutex_);
    // The condition is tested before the first wait too, so events added earlier count. False
    // means the limit passed with fewer than `count` events.
    return changed_.wait_for(lock, limit, [&] { return events_.size() >= count; });
  }
  std::vector<std::string> Events() {
    std::lock_guard lock(mutex_);
    return events_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::string> events_;
};

// How many tasks can run at once: tasks that each wait until `want` of them are inside.
int ConcurrentWorkers(int workerCount, int want) {
  CTaskQueue queue(workerCount);
  std::mutex mutex;
  std::condition_variable cv;
  int inside = 0;
  int peak = 0;
  std::atomic<int> deleted{0};
  for (int i = 0; i < want; ++i) {
    queue.Enqueue(new FnTask(
        [&] {
          std::unique_lock lock(mutex);
          // With one worker and three tasks `inside` goes 1, 0, 1, 0, 1, 0 and the peak stays 1;
          // with three workers it can reach 3.
          peak = std::max(peak, ++inside);
          cv.notify_all();
          // The limit lets a task leave when too few workers exist for the others to come in;
          // without it a single worker would wait forever.
          cv.wait_for(lock, 150ms, [&] { return inside >= want; });
          --inside;
        },
        &deleted));
  }
  while (deleted < want) std::this_thread::sleep_for(1ms);
  // All tasks are destroyed by now, so no lambda can still touch the locals and the peak is read
  // without the lock.
  return peak;
}

TEST(TaskQueue, WorkerCountRule) {
  struct Case {
    int requested;
    int expected;
  };
  // Zero and negative requests still give one worker. Three tasks are run for each case, so a peak
  // above 3 could not show.
  const Case cases[] = {{0, 1}, {-3, 1}, {1, 1}, {3, 3}};
  for (const auto& c : cases)
    EXPECT_EQ(ConcurrentWorkers(c.requested, 3), c.expected) << "requested " << c.requested;
}

TEST(TaskQueue, OneWorkerRunsTasksInOrderAndSkipsNull) {
  Journal journal;
  std::atomic<int> deleted{0};
  CTaskQueue queue(1);
  for (const char* name : {"A", "B", "C"}) {
    queue.Enqueue(new FnTask(
        [&journal, name] {
          // The pause between "+" and "-" gives a second worker, if there were one, time to write
          // in between.
          journal.Add(std::string(name) + "+");
          std::this_thread::sleep_for(5ms);
          journal.Add(std::string(name) + "-");
        },
        &deleted));
    // The null goes in between A and B: if it ended the worker, B and C would not run and the wait
    // for six events would fail.
    if (std::string(name) == "A") queue.Enqueue(nullptr);
  }
  ASSERT_TRUE(journal.WaitFor(6));
  EXPECT_EQ(journal.Events(), (std::vector<std::string>{"A+", "A-", "B+", "B-", "C+", "C-"}));
  // "C-" is logged while C is still executing. Stop joins the worker, so C's deletion is also done
  // before the count is checked.
  queue.Stop();
  EXPECT_EQ(deleted, 3);  // each task deleted by the worker that ran it
}

TEST(TaskQueue, StopWaitsForRunningTaskAndLeavesTheRestUnrun) {
  Journal journal;
  std::atomic<bool> stopCalled{false};
  std::atomic<int> deleted{0};
  auto queue = std::make_unique<CTaskQueue>(1);
  // This task gets no counter, so `deleted` counts only the tasks that never run.
  queue->Enqueue(new FnTask([&] {
    journal.Add("long started");
    while (!stopCalled) std::this_thread::sleep_for(1ms);
    // Keeps the task running while Stop is under way: a Stop that did not wait would log "stopped"
    // before "long finished".
    std::this_thread::sleep_for(30ms);
    journal.Add("long finished");
  }));
  queue->Enqueue(new FnTask([&] { journal.Add("behind"); }, &deleted));
  // The long task must have started, or Stop could come first and leave it unrun too.
  ASSERT_TRUE(journal.WaitFor(1));
  std::thread stopper([&] {
    stopCalled = true;
    queue->Stop();
    journal.Add("stopped");
  });
  stopper.join();
  EXPECT_EQ(journal.Events(),
            (std::vector<std::string>{"long started", "long finished", "stopped"}));

  // After Stop: enqueuing still works but nothing runs; a second stop and the
  // destruction join nothing again; the unrun tasks are freed with the queue.
  queue->Enqueue(new FnTask([&] { journal.Add("after stop"); }, &deleted));
  queue->Stop();
  EXPECT_EQ(deleted, 0);
  queue.reset();
  // The two are "behind" and "after stop".
  EXPECT_EQ(deleted, 2);
  EXPECT_EQ(journal.Events().size(), 3u);
}

TEST(TaskQueue, WorkerStoppingItsOwnQueueGetsDeadlockError) {
  Journal journal;  // outlives the queue: the worker may still be inside Add when the test ends
  CTaskQueue queue(1);
  queue.Enqueue(new FnTask([&] {
    try {
      // Stop joins the workers, and here the caller is one of them.
      queue.Stop();
      journal.Add("no error");
    } catch (const boost::thread_resource_error& e) {
      journal.Add(std::to_string(e.code().value()) + " " + e.what());
    }
  }));
  ASSERT_TRUE(journal.WaitFor(1));
  const std::string event = journal.Events().at(0);
  // Searching backwards from position 0 can match only at the start, so this is a prefix check and
  // the rest of the message is left open.
  EXPECT_EQ(event.rfind(std::to_string(EDEADLK) + " boost thread: trying joining itself", 0), 0u)
      << event;
}

TEST(TaskQueue, ATaskMayDeleteItsOwnQueue) {
  auto* queue = new CTaskQueue(3);
  Journal journal;
  std::atomic<int> deleted{0};
  std::atomic<bool> release{false};
  // Two tasks keep the other workers busy so that the deletion has to join them.
  for (int i = 0; i < 2; ++i)
    queue->Enqueue(new FnTask(
        [&] {
          journal.Add("busy");
          while (!release) std::this_thread::sleep_for(1ms);
        },
        &deleted));
  // Both busy tasks must hold their workers before the next one is queued, so that it runs on the
  // third.
  ASSERT_TRUE(journal.WaitFor(2));
  queue->Enqueue(new FnTask(
      [&] {
        queue->Enqueue(new FnTask([&] { journal.Add("never runs"); }, &deleted));
        // Set before the deletion, which joins the busy workers: they loop until they see it, so
        // the other order would hang.
        release = true;
        delete queue;
        journal.Add("deleted");
      },
      &deleted));
  ASSERT_TRUE(journal.WaitFor(3));
  // The deleting task is itself destroyed only after it has logged "deleted", and no queue is left
  // to join, so the count is polled for up to five seconds.
  const auto end = std::chrono::steady_clock::now() + 5s;
  while (deleted < 4 && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(1ms);
  EXPECT_EQ(deleted, 4) << "every task deleted, the unrun one included";
  EXPECT_EQ(journal.Events(), (std::vector<std::string>{"busy", "busy", "deleted"}));
}

TEST(TaskQueue, ThrowingTaskDoesNotEndTheWorker) {
  Journal journal;
  CTaskQueue queue(1);
  queue.Enqueue(new FnTask([] { throw std::runtime_error("task failure"); }));
  queue.Enqueue(new FnTask([&] { journal.Add("next"); }));
  // The only worker has to survive the exception to reach the second task.
  EXPECT_TRUE(journal.WaitFor(1));
}

}  // namespace
