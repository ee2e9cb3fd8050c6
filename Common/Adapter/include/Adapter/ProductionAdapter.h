#pragma once
// The production settings of one job or workflow ticket; so far only the tiling split.
#include "Adapter/PropertyAdapter.h"

class ProductionAdapter : public BasePropertyAdapter {
 public:
  // Sends the tiling command for the adapter's ticket and returns the server's answer (word 5),
  // which stays 0 when the command could not be sent.
  int SendTilingCommand(const char* command);
  // Client-side only: the status ticket is never written to the server.
  bool SetTilingSplitStatus(int status);
};
