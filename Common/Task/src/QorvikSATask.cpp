/*
 * Clears the view's flag when the task goes away.
 */
#include "Task/QorvikSATask.h"

#include "Task/ServerViewFlag.h"

CQorvikSATask::~CQorvikSATask() {
  if (m_view) m_view->SetFlag(false);
}
