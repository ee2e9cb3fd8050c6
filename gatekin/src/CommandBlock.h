#pragma once
// A remote command record as both machines send it: zeroed, with its tag and size set.
#include <cstring>

#include <dravix/DravixInterface.h>

constexpr const char* kCmdIsAlive = "remote.system.isalive";

static inline RemoteCommandBlock NewBlock() {
  RemoteCommandBlock block;
  std::memset(&block, 0, sizeof block);
  block.tag = DRAVIX_COMMAND_TAG;
  block.size = REMOTE_COMMAND_BLOCK_SIZE;
  return block;
}
