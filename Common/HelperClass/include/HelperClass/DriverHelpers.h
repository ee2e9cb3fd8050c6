#pragma once
// Small helpers of the driver library that several parts share.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <dravix/DravixInterface.h>

// Separators of the list encodings in the custom-GUI descriptions, and the counter-only mode.
extern const std::string kUnitSeparator;    // 0x1F
extern const std::string kRecordSeparator;  // 0x1E
extern const std::string kCounterOnly;      // "COUNTER_ONLY"

// printf-style append; a result longer than 1023 characters (or a format error) appends nothing.
void AppendFormat(std::string& target, const char* format, ...) __attribute__((format(printf, 2, 3)));

// A name for a new item that does not collide with names: base, or base_(n) with the smallest
// free n when base itself is taken.
std::string MakeUniqueName(std::string base, const std::vector<std::string>& names);

// Job predicates over the server container.
bool IsJobOnPortType512(const ClientContainer* container, int jobId);
bool IsStepRepeatFileTypeJob(const ClientContainer* container, int jobId);

// "id<US>value<US>id<US>value<US>" into pairs; empty unless the text ends with the separator.
std::vector<std::pair<int, std::string>> SplitIdValueList(const std::string& text);
// True when the ids run 0, 1, 2, ... in order (false for none).
bool IdsAreSequential(const std::vector<std::pair<int, std::string>>& pairs);
// Maps each record separated by 0x1E; see the source for the line-feed rule.
std::string MapRecords(const std::string& text, const std::function<std::string(const std::string&)>& map);
