/*
 * Sends the split command for one ticket and leaves 1 or 0 in the tiling split status.
 */
#include "Task/SplitTileTask.h"

#include <Quillet/Quillet.h>

#include "Adapter/ProductionAdapter.h"

void SplitTileTask::Execute() {
  QTRACE_PERF_SCOPE();
  Guarded([this] {
    ProductionAdapter adapter;
    adapter.SetTicket(m_ticketType, m_ticketId);
    // Success is a result of 1 or more here, so 0 already counts as failed.
    if (adapter.SendTilingCommand("remote.tiling.split") < 1) return Failed();
    adapter.SetTilingSplitStatus(1);
  });
}

void SplitTileTask::Failed() {
  QLOG(1, "SplitTileTask::Execute: Time Split Command failed");
  ProductionAdapter().SetTilingSplitStatus(0);
}
