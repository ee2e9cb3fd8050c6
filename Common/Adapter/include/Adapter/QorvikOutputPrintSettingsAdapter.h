#pragma once
// A workflow's print settings (TT_WORKFLOW), built on the stack for each read and change. It
// holds the workflow's address without asking the server.
#include "Adapter/OutputPrintSettingsBase.h"

class QorvikOutputPrintSettingsAdapter : public OutputPrintSettingsBase {
 public:
  explicit QorvikOutputPrintSettingsAdapter(int workflowId);
  ~QorvikOutputPrintSettingsAdapter() override = default;

  // The printer of the workflow's media preset prints one copy only; the panel then shows one
  // copy and locks the count.
  bool IsCopyCountFixed();
};
