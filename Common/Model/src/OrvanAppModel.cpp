#include "Model/OrvanAppModel.h"

#include "Task/TaskQueue.h"

namespace {
constexpr int kWorkers = 5;
}  // namespace

COrvanAppModel::COrvanAppModel() : m_pTaskQueue(std::make_unique<CTaskQueue>(kWorkers)) {}

// The queue goes first: no task may still run when the adapter goes.
COrvanAppModel::~COrvanAppModel() { m_pTaskQueue.reset(); }

void COrvanAppModel::Queue(std::unique_ptr<ITask> task) {
  task->SetModel(this);
  m_pTaskQueue->Enqueue(task.release());
}
