/*
 * Tells whether the printer behind a workflow has a fixed copy count, going from the workflow to
 * its media preset and on to the printer options.
 */
#include "Adapter/QorvikOutputPrintSettingsAdapter.h"

#include "Adapter/ProductionAdapter.h"
#include "Adapter/QorvikMediaPrinterOptionsAdapter.h"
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
  ProductionAdapter production;
  // The production adapter must be pointed at this workflow before its media preset is read.
  production.SetTicket(TT_WORKFLOW, GetTicketId());
  const int preset = production.GetMediaPresetID();
  return QorvikMediaSpecialSettingsAdapter(preset).FindOptionIndex(kFixedCopyCountOption) != -1;
}
