#pragma once
// Sizes and delays that several sources of the tree list share.
namespace treelist {

// A header's column border is grabbed this close on either side.
constexpr int kBorderGrip = 3;
// How long a slow click waits before the editor opens.
constexpr int kRenameDelayMs = 250;

}  // namespace treelist
