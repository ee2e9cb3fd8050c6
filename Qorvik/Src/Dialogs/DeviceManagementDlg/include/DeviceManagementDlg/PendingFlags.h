#pragma once
// The choices an access dialog collects before its opener saves them: one flag per id, taking
// the place of what the server reports for that id.
#include <map>
#include <vector>

using PendingFlags = std::map<int, int>;

// Each flag whose id has a pending choice takes that choice.
void OverrideWithPending(const std::vector<int>& ids, std::vector<int>& flags, const PendingFlags& pending);
// True for no flags.
bool AllFlagsSet(const std::vector<int>& flags);
// The pending choices as parallel lists, in ascending id order.
void SplitPending(const PendingFlags& pending, std::vector<int>& ids, std::vector<int>& flags);
// The pending choice for the id, else the flag the server reports for it (0 when it reports none).
int FlagOf(int id, const std::vector<int>& ids, const std::vector<int>& flags, const PendingFlags& pending);
