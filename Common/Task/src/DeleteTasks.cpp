#include "Task/DeleteTasks.h"

#include <Quillet/Quillet.h>

#include "CommandRecord.h"
#include "Login/LoginApp.h"

// One id failing, even by an exception, does not keep the others.
void CDeleteTicketsTask::Execute() {
  for (const int id : m_ids)
    Guarded([this, id] {
      CCommandRecord r;
      r.block.result = id;
      if (r.Send(*Session(), m_command) != 0) QLOG(1, "%s", m_failureLine);
    });
}

// The scopes carry each task's own name.
void CDeleteDeviceTask::Execute() {
  QTRACE_PERF_SCOPE();
  CDeleteTicketsTask::Execute();
}
void CDeleteWorkflowTask::Execute() {
  QTRACE_PERF_SCOPE();
  CDeleteTicketsTask::Execute();
}
void CDeleteMediaPresetTask::Execute() {
  QTRACE_PERF_SCOPE();
  CDeleteTicketsTask::Execute();
}
