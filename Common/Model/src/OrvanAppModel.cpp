#include "Model/OrvanAppModel.h"

#include "Task/CreateTasks.h"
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

// ---- ports, jobs and ticket checks

void COrvanAppModel::CreatePrinter(int id) { Queue(std::make_unique<CCreatePrinterTask>(id)); }
void COrvanAppModel::CreateDeviceFromDetails(STICKET_ACCESS* details) {
  Queue(std::make_unique<CCreateDeviceTask_1>(details));
}
