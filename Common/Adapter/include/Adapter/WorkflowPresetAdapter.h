#pragma once
// One workflow (TT_WORKFLOW): the device it belongs to, its media preset and its users. The
// media preset setter stays pending; saving the preset and connecting users go to the server
// at once.
#include "Adapter/PropertyAdapter.h"

class CWorkflowPresetAdapter : public BasePropertyAdapter {
 public:
  explicit CWorkflowPresetAdapter(int workflowId);
  ~CWorkflowPresetAdapter() override = default;

  int GetConnectedPrinterID();
  int GetMediaPresetID();
  int GetPreviousConnectedPrinterID();
  bool IsUserConnected(int userId);

  // Pending.
  void SetMediaPresetID(int mediaPresetId);
  // Immediate; true when the server took it.
  bool SaveMediaPresetID(int mediaPresetId);
  // Immediate; nothing is sent when the user already is in the state asked for. True when the
  // server holds the connection as asked.
  bool SetUserConnected(int userId, bool connect);

 private:
  const int m_WorkflowId;
};
