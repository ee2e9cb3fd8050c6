#pragma once
// Asks the server to split a job's tiles; the outcome goes to "Tiling/Split/Status".
#include "Task/ServerTask.h"

class SplitTileTask : public CServerTask {
 public:
  SplitTileTask(int ticketId, int ticketType) : m_ticketId(ticketId), m_ticketType(ticketType) {}
  void Execute() override;
  // Reports through its adapter, not the model.
  void SetModel(IModel*) override {}

 private:
  void Failed() override;
  const int m_ticketId, m_ticketType;
};
