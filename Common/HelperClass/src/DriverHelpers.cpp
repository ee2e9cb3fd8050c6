/*
 * Holds free helpers for names, job checks and separated text. MakeUniqueName strips the base from
 * the names that start with it, reads what is left as a number and appends the lowest free one if
 * the base is taken. The job checks read ticket values through the container's GetParameter
 * callback and combine them. SplitIdValueList and MapRecords both cut text with SplitFields, at
 * the unit and the record separator.
 */
#include "HelperClass/DriverHelpers.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <climits>
#include <set>

const std::string kUnitSeparator(1, '\x1f');
const std::string kRecordSeparator(1, '\x1e');
const std::string kCounterOnly("COUNTER_ONLY");

void AppendFormat(std::string& target, const char* format, ...) {
  char buffer[1024];
  va_list args;
  va_start(args, format);
  const int length = std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  // vsnprintf returns the length the whole text needs, so a text over 1023 characters is dropped
  // entirely rather than appended cut off.
  if (length <= 0 || length > 1023) return;
  target.append(buffer, static_cast<std::size_t>(length));
}

namespace {

// The positive number a suffix stands for, or 0. Numbers beyond 32 bits are ignored.
long SuffixNumber(std::string rest) {
  // "_(12)", "_(12" and "12" all give 12; "_(0)", "_x" and "12a" give 0.
  if (rest.compare(0, 2, "_(") == 0) {
    rest.erase(0, 2);
    if (!rest.empty() && rest.back() == ')') rest.pop_back();
  }
  if (rest.empty()) return 0;
  errno = 0;
  char* end = nullptr;
  const long value = std::strtol(rest.c_str(), &end, 10);
  if (end == rest.c_str() || *end != '\0' || errno == ERANGE || value > INT_MAX || value <= 0) return 0;
  return value;
}

std::string Trim(const std::string& text) {
  const char* const blanks = " \t\n\r\f\v";
  const auto first = text.find_first_not_of(blanks);
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// Fields between separators; the separator after the last field adds no empty field.
std::vector<std::string> SplitFields(const std::string& text, char separator) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find(separator, start);
    if (end == std::string::npos) {
      fields.push_back(text.substr(start));
      break;
    }
    fields.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return fields;
}

bool ReadInt(const ClientContainer* c, int type, int id, const char* key, int& out, int index = -1) {
  return c->GetParameter(c->handle, type, id, key, 2, &out, index);
}

bool DeviceOnPortType512(const ClientContainer* c, int deviceId) {
  int portType = 0;
  return ReadInt(c, 7, deviceId, "Port/Type", portType) && portType == 512;
}

}  // namespace

// With base "Plan" and names "Plan", "Plan_(1)" and "Plan_(3)" the numbers 1 and 3 are taken, so
// the result is "Plan_(2)". If no name equals the base, it is returned trimmed, whatever numbers
// are in use.
std::string MakeUniqueName(std::string base, const std::vector<std::string>& names) {
  bool baseTaken = false;
  std::set<long> taken;
  for (const auto& name : names) {
    if (name.compare(0, base.size(), base) != 0) continue;
    const std::string rest = name.substr(base.size());
    if (rest.empty()) {
      baseTaken = true;
      continue;
    }
    if (const long number = SuffixNumber(rest)) taken.insert(number);
  }
  if (baseTaken) {
    long n = 1;
    while (taken.count(n)) ++n;
    if (!base.empty() && base.back() == '_') base.pop_back();
    AppendFormat(base, "_(%ld)", n);
  }
  return Trim(base);
}

// A missing printer counts as port type 512 and gives true, yet a printer whose port type cannot
// be read gives false. A parent whose child has no printer falls back to its own.
bool IsJobOnPortType512(const ClientContainer* c, int jobId) {
  int active = 0;
  int parent = -1;
  const bool parentRead = ReadInt(c, 3, jobId, "General/ParentID", parent);
  if (ReadInt(c, 3, jobId, "StepRepeat/Active", active) && active != 0 && (!parentRead || parent == -1)) {
    // A step-and-repeat parent prints through its first child's device; element 0, since a
    // whole-key read fails once the list has two children.
    int child = -1;
    if (!ReadInt(c, 3, jobId, "General/ChildIDs", child, 0)) child = -1;
    int device = -1;
    if (ReadInt(c, 3, child, "Workflow/ConnectedPrinter/ID", device) && device != -1)
      return DeviceOnPortType512(c, device);
  }
  int device = -1;
  if (!ReadInt(c, 3, jobId, "Workflow/ConnectedPrinter/ID", device) || device == -1) return true;
  return DeviceOnPortType512(c, device);
}

bool IsStepRepeatFileTypeJob(const ClientContainer* c, int jobId) {
  int fileType = 0;
  int active = 0;
  return ReadInt(c, 3, jobId, "Input/FileType", fileType) && fileType == 4096 &&
         ReadInt(c, 3, jobId, "StepRepeat/Active", active) && active != 0;
}

std::vector<std::pair<int, std::string>> SplitIdValueList(const std::string& text) {
  std::vector<std::pair<int, std::string>> pairs;
  // A text must end with the separator; otherwise it gives no pairs at all.
  if (!text.empty() && text.back() != kUnitSeparator[0]) return pairs;
  const auto fields = SplitFields(text, kUnitSeparator[0]);
  // The bound i + 1 leaves out an id without a value, and atoi turns a non-numeric id into 0.
  for (std::size_t i = 0; i + 1 < fields.size(); i += 2) pairs.emplace_back(std::atoi(fields[i].c_str()), fields[i + 1]);
  return pairs;
}

// Ids must run 0, 1, 2 in list order; 1, 2 or 0, 2 gives false, and so does an empty list.
bool IdsAreSequential(const std::vector<std::pair<int, std::string>>& pairs) {
  if (pairs.empty()) return false;
  for (std::size_t i = 0; i < pairs.size(); ++i)
    if (pairs[i].first != static_cast<int>(i)) return false;
  return true;
}

// Each record is mapped; a record that ends with a line feed keeps one after its mapped text,
// and the result loses one final line feed.
std::string MapRecords(const std::string& text, const std::function<std::string(const std::string&)>& map) {
  if (text.size() < 2 * kRecordSeparator.size()) return map(text);
  std::string result;
  for (const auto& record : SplitFields(text, kRecordSeparator[0])) {
    // The map gets the record with its line feed; if it returns "a" and "b" for "a\n" and "b\n",
    // the result is "a\nb".
    result += map(record);
    if (!record.empty() && record.back() == '\n') result += '\n';
  }
  if (!result.empty() && result.back() == '\n') result.pop_back();
  return result;
}
