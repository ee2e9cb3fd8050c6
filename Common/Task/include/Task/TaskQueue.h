#pragma once
// A fixed pool of worker threads that runs queued tasks once each, first in first out.
#include <deque>
#include <memory>
#include <vector>

#include <boost/thread/condition_variable.hpp>
#include <boost/thread/mutex.hpp>

class IModel;

// A queued piece of work. The queue owns it once enqueued and deletes it after Execute.
class ITask {
 public:
  virtual ~ITask() = default;
  // Runs on a worker thread; must not let an exception escape.
  virtual void Execute() = 0;
  // Called by the task's creator before the task is queued.
  virtual void SetModel(IModel* model) = 0;
};

class CTaskQueue {
 public:
  // Starts max(workerCount, 1) workers; throws boost::thread_resource_error when a thread
  // cannot be started (the workers already running are stopped first).
  explicit CTaskQueue(int workerCount);
  // Stops as Stop does, then deletes the tasks nobody ran. Run from one of its own workers (a
  // task deleting its queue), that worker is let go and ends after the task; the rest are joined.
  virtual ~CTaskQueue();

  CTaskQueue(const CTaskQueue&) = delete;
  CTaskQueue& operator=(const CTaskQueue&) = delete;

  // Takes ownership of the task (null is accepted and skipped) and wakes one worker.
  virtual void Enqueue(ITask* task);
  // Stops and joins every worker; a running task finishes first, waiting tasks stay queued.
  // Throws boost::thread_resource_error (EDEADLK) when called from one of the workers.
  virtual void Stop();

  // True on one of this queue's worker threads, where the queue can be neither stopped nor
  // destroyed.
  bool IsWorkerThread() const;

 private:
  class CTaskExecutor;

  // releaseSelf: the calling worker, if any, is let go instead of refused.
  void StopWorkers(bool releaseSelf);
  // Blocks until a task is available; false when the worker has been told to stop.
  bool TakeTask(const CTaskExecutor& worker, ITask*& task);

  std::deque<ITask*> tasks_;
  boost::mutex mutex_;
  boost::condition_variable wakeUp_;
  std::vector<std::unique_ptr<CTaskExecutor>> workers_;
};
