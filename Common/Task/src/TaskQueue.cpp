#include "Task/TaskQueue.h"

#include <cerrno>
#include <exception>

#include <boost/thread/thread.hpp>

class CTaskQueue::CTaskExecutor {
 public:
  explicit CTaskExecutor(CTaskQueue& queue) : queue_(queue) {}
  virtual ~CTaskExecutor() {
    // Joined by the queue before; detaching only releases the handle.
    if (thread_) thread_->detach();
  }

  void Start() { thread_ = std::make_unique<boost::thread>(&CTaskExecutor::Entry, this); }
  virtual void Run();

  boost::thread& Thread() const { return *thread_; }
  bool stop = false;  // guarded by the queue's mutex
  // Set on the worker's own thread when its task deleted the queue: the worker then owns
  // itself and ends without touching the queue again.
  bool orphaned = false;

 private:
  static void Entry(CTaskExecutor* self) { self->Run(); }

  std::unique_ptr<boost::thread> thread_;
  CTaskQueue& queue_;
};

void CTaskQueue::CTaskExecutor::Run() {
  ITask* task = nullptr;
  while (queue_.TakeTask(*this, task)) {
    if (!task) continue;
    // The worker's thread entry is no place for an exception to leave through; a task that
    // breaks that rule loses only its own work.
    try {
      task->Execute();
    } catch (...) {
    }
    delete task;
    if (orphaned) {
      delete this;
      return;
    }
  }
}

CTaskQueue::CTaskQueue(int workerCount) {
  const int count = workerCount > 0 ? workerCount : 1;
  try {
    for (int i = 0; i < count; ++i) {
      auto worker = std::make_unique<CTaskExecutor>(*this);
      worker->Start();
      workers_.push_back(std::move(worker));
    }
  } catch (...) {
    StopWorkers(false);
    throw;
  }
}

CTaskQueue::~CTaskQueue() {
  // A worker cannot join itself: when a task deletes its own queue, that worker is let go and
  // the others are joined.
  StopWorkers(true);
  for (ITask* task : tasks_) delete task;
}

void CTaskQueue::Enqueue(ITask* task) {
  {
    boost::lock_guard<boost::mutex> lock(mutex_);
    tasks_.push_back(task);
  }
  wakeUp_.notify_one();
}

void CTaskQueue::Stop() { StopWorkers(false); }

void CTaskQueue::StopWorkers(bool releaseSelf) {
  {
    boost::lock_guard<boost::mutex> lock(mutex_);
    for (auto& worker : workers_) worker->stop = true;
  }
  wakeUp_.notify_all();
  for (auto& worker : workers_) {
    if (worker->Thread().get_id() == boost::this_thread::get_id()) {
      if (!releaseSelf) throw boost::thread_resource_error(EDEADLK, "boost thread: trying joining itself");
      worker->orphaned = true;
      static_cast<void>(worker.release());  // deletes itself once its task has returned
      continue;
    }
    worker->Thread().join();
  }
  workers_.clear();
}

bool CTaskQueue::IsWorkerThread() const {
  const auto self = boost::this_thread::get_id();
  for (const auto& worker : workers_)
    if (worker->Thread().get_id() == self) return true;
  return false;
}

bool CTaskQueue::TakeTask(const CTaskExecutor& worker, ITask*& task) {
  boost::unique_lock<boost::mutex> lock(mutex_);
  if (worker.stop) return false;
  while (tasks_.empty()) {
    wakeUp_.wait(lock);
    if (worker.stop) return false;
  }
  task = tasks_.front();
  tasks_.pop_front();
  return true;
}
