/*
 * Combines flags held as parallel id and flag lists with pending changes keyed by id, where a
 * pending entry wins over the listed flag.
 */
#include "DeviceManagementDlg/PendingFlags.h"

#include <algorithm>

void OverrideWithPending(const std::vector<int>& ids, std::vector<int>& flags, const PendingFlags& pending) {
  for (size_t i = 0; i < ids.size() && i < flags.size(); ++i)
    if (const auto found = pending.find(ids[i]); found != pending.end()) flags[i] = found->second;
}

bool AllFlagsSet(const std::vector<int>& flags) {
  // An empty list counts as all set.
  return std::all_of(flags.begin(), flags.end(), [](int flag) { return flag != 0; });
}

void SplitPending(const PendingFlags& pending, std::vector<int>& ids, std::vector<int>& flags) {
  for (const auto& [id, flag] : pending) {
    // Both lists are appended to, not cleared first.
    ids.push_back(id);
    flags.push_back(flag);
  }
}

int FlagOf(int id, const std::vector<int>& ids, const std::vector<int>& flags, const PendingFlags& pending) {
  if (const auto found = pending.find(id); found != pending.end()) return found->second;
  // With unequal lengths a position found in ids may not exist in flags, so the answer is 0, as
  // for an unknown id.
  if (ids.size() != flags.size()) return 0;
  const auto at = std::find(ids.begin(), ids.end(), id);
  return at == ids.end() ? 0 : flags[static_cast<size_t>(at - ids.begin())];
}
