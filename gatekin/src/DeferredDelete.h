#pragma once
// A queue whose last owner runs on one of its own workers cannot be joined there; it is
// handed to a thread of its own that stops and deletes it.
#include <memory>

#include <Task/TaskQueue.h>

namespace gatekin {

// Deletes the queue now, or on a helper thread when called from one of its workers.
void DeleteQueue(std::unique_ptr<CTaskQueue> queue);

}  // namespace gatekin
