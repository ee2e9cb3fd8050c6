// The buffers an ended session's login snapshot came in, kept for the next login's: it then
// receives into pages the process already holds, whichever thread reads its connection, instead
// of touching new ones while the old stay with the heap of the thread that freed them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace dravix {

// A kept buffer of at least `size` bytes, or an empty one.
std::vector<uint8_t> takeSpareBuffer(size_t size);
// Keeps these in place of any kept before: at most one snapshot's worth stays.
void keepSpareBuffers(std::vector<std::vector<uint8_t>> buffers);

}  // namespace dravix
