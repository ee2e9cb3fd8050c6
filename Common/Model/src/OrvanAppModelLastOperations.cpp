// The interface's last operations: whether the server has UPDL, and the status of the
// background printer creation.
#include "Adapter/ServerPerformanceSettingsAdapter.h"
#include "Adapter/TicketTypes.h"
#include "Model/OrvanAppModel.h"

bool COrvanAppModel::GetUpdlInstalled() {
  ServerPerformanceSettingsAdapter settings;
  settings.SetTicket(TT_SYSTEM, 0);
  return settings.GetUpdlInstalled() > 0;
}
int COrvanAppModel::GetCreatePrinterStatus() { return m_serverInfo.GetCreatePrinterStatus(); }
int COrvanAppModel::SetCreatePrinterStatus(int status) { return m_serverInfo.SetCreatePrinterStatus(status); }
