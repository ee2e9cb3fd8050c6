#include "Adapter/QorvikOutputPrintSettingsAdapter.h"

#include "Adapter/QorvikMediaSpecialSettingsAdapter.h"
#include "Adapter/TicketTypes.h"

namespace {

// The printer option of printers without a copy count of their own.
constexpr int kFixedCopyCountOption = 139;

}  // namespace

QorvikOutputPrintSettingsAdapter::QorvikOutputPrintSettingsAdapter(int workflowId) {
  m_TicketType = TT_WORKFLOW;
  m_TicketId = workflowId;
}

bool QorvikOutputPrintSettingsAdapter::IsCopyCountFixed() {
  const int preset = GetIntValue("Workflow/MediaPresetId", -1);
  return QorvikMediaSpecialSettingsAdapter(preset).FindOptionIndex(kFixedCopyCountOption) != -1;
}
