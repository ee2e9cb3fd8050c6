#pragma once
// The common shape of the model's server tasks: the model they report to, and a guard that
// turns an exception (a lost session container, say) into the task's own failure report.
#include "Task/TaskQueue.h"

class CLoginApp;

class CServerTask : public ITask {
 public:
  void SetModel(IModel* model) override { m_model = model; }

 protected:
  IModel* Model() const { return m_model; }
  CLoginApp* Session() const;
  // Runs the body; an exception is logged and ends the task as Failed does.
  template <class Body>
  void Guarded(Body&& body) {
    try {
      body();
    } catch (...) {
      LogException();
      Failed();
    }
  }
  // The failure line and the failure status of the task, where it has them.
  virtual void Failed() {}

 private:
  static void LogException();
  IModel* m_model = nullptr;
};
