#pragma once
// Moves notification records from the library's thread to a worker of their machine.
#include <memory>

#include <Task/TaskQueue.h>

class CNotifData;

// Delivers one queued record to its owner machine. Frees the record when it is not delivered.
class CNotification : public ITask {
 public:
  explicit CNotification(CNotifData* record);
  ~CNotification() override;
  void Execute() override;
  void SetModel(IModel*) override {}

 private:
  std::unique_ptr<CNotifData> record_;
};

class CQueuedTaskThread {
 public:
  CQueuedTaskThread();
  virtual ~CQueuedTaskThread();
  // Takes ownership of the record.
  virtual bool Queue(CNotifData* record);

  // The worker's queue, handed over whole when it cannot be stopped on the current thread.
  std::unique_ptr<CTaskQueue>& TaskQueue() { return queue_; }

 private:
  std::unique_ptr<CTaskQueue> queue_;
};
