#include "Adapter/ProductionAdapter.h"

#include <dravix/DravixInterface.h>

#include "Adapter/TicketTypes.h"

int ProductionAdapter::SendTilingCommand(const char* command) {
  RemoteCommandBlock record{};
  record.tag = DRAVIX_COMMAND_TAG;
  record.size = REMOTE_COMMAND_BLOCK_SIZE;
  record.objectId = GetTicketId();
  record.objectType = TT_JOB;
  SendCommand(command, REMOTE_COMMAND_BLOCK_SIZE, &record);
  return record.result;
}

bool ProductionAdapter::SetTilingSplitStatus(int status) {
  return SetIntValue(TT_LOCALSTATUS, 0, "Tiling/Split/Status", status, -1);
}
