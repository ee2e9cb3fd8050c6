#include "Task/DeleteTasks.h"

#include <Quillet/Quillet.h>

#include "Adapter/ServerFailure.h"
#include "CommandRecord.h"
#include "Login/LoginApp.h"
#include "Model/IModel.h"

// One id failing, even by an exception, does not keep the others. The model's delete status
// says why the server refused one, for the window that asked.
void CDeleteTicketsTask::Execute() {
  TakeServerFailure();
  for (const int id : m_ids)
    Guarded([this, id] {
      CCommandRecord r;
      r.block.result = id;
      const int code = r.Send(*Session(), m_command);
      if (code == 0) return;
      QLOG(1, "%s", m_failureLine);
      NoteCommandFailure(code);
    });
  const ServerFailure failure = TakeServerFailure();
  if (failure != ServerFailure::kNone && Model()) Model()->SetDeleteStatus(static_cast<int>(failure));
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
