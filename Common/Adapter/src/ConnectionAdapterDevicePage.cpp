// The connection adapter's operations that only the device connection page uses.
#include "Adapter/ConnectionAdapter.h"

#include "Adapter/ConnectionHelper.h"

bool CConnectionAdapter::SetFileOutputNaming(const wxString& pattern) {
  return SetStringValue("Output/FileOutputNaming", pattern);
}

int CConnectionAdapter::GetPrinterType() { return ConnectionHelper().GetPrinterType(PrinterId()); }
