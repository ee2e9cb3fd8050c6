#pragma once
// Holds a server view's busy flag until a worker has run and deleted the task.
#include "Task/ServerTask.h"

class IServerViewFlag;

class CQorvikSATask : public ITask {
 public:
  explicit CQorvikSATask(IServerViewFlag* view) : m_view(view) {}
  ~CQorvikSATask() override;
  void Execute() override {}
  void SetModel(IModel*) override {}

 private:
  IServerViewFlag* const m_view;  // not owned
};
