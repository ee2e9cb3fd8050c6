/*
 * Wraps each notification record in a task, which a worker runs to hand the record to its owner
 * machine.
 */
#include "NotificationQueue.h"

#include <Gatekin/LoginTypes.h>

#include "DravixMachine.h"

CNotification::CNotification(CNotifData* record) : record_(record) {}

CNotification::~CNotification() = default;

void CNotification::Execute() {
  if (record_ && record_->owner) record_->owner->DeliverNotification(record_.release());
}

CQueuedTaskThread::CQueuedTaskThread() : queue_(std::make_unique<CTaskQueue>(1)) {}

CQueuedTaskThread::~CQueuedTaskThread() = default;

bool CQueuedTaskThread::Queue(CNotifData* record) {
  // The queue is null once the machine's destructor has moved it out.
  if (!queue_) {
    delete record;
    return false;
  }
  queue_->Enqueue(new CNotification(record));
  return true;
}
