/*
 * Picks a printer-info child of an output device, either simply the first or the first whose model
 * appears among the models of a linearisation. Both return a ticket id, or -1 when nothing
 * qualifies.
 */
#include "PrinterInfoChildren.h"

#include <algorithm>
#include <vector>

#include "Adapter/TicketTypes.h"

namespace {

const char kChildren[] = "Output/Prn/Info/Child/IDs";
const char kModel[] = "Output/Prn/Info/Manufacturer/PrnID";

}  // namespace

int FirstPrinterInfoChild(ParentBasePropertyAdapter& adapter, int deviceId) {
  std::vector<int> children;
  adapter.GetIntArray(TT_OUTPUTDEVICE, deviceId, kChildren, children);
  return children.empty() ? -1 : children.front();
}

int PrinterInfoChildOfLinearisation(ParentBasePropertyAdapter& adapter, int deviceId, int linearisationId) {
  std::vector<int> models;
  // For linearisation -1 the model list stays empty, so no child can match and the result is -1.
  if (linearisationId != -1) adapter.GetIntArray(TT_LINEARIZATION, linearisationId, kModel, models);
  std::vector<int> children;
  adapter.GetIntArray(TT_OUTPUTDEVICE, deviceId, kChildren, children);
  for (const int child : children) {
    const int model = adapter.GetIntValue(TT_PRINTERINFO, child, kModel, -1);
    if (std::find(models.begin(), models.end(), model) != models.end()) return child;
  }
  return -1;
}
