#pragma once
// For tests: the calls the library received, in the order they arrived.
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "NelbyAnalytics/NelbyAnalytics.h"

namespace NelbyAnalytics::record {

struct Call {
  std::string function;  // "Initialize", "SetAnalyticsEnabled", "SetAppInfo", "SendAnalyticsData"
  bool enabled = false;  // SetAnalyticsEnabled
  AppInfo appInfo;       // SetAppInfo
  wxString eventName;    // SendAnalyticsData, with the two below
  std::map<wxString, wxString> properties;
  std::vector<wxString> tags;
};

NELBY_API std::vector<Call> Calls();
// The SendAnalyticsData calls only.
NELBY_API std::vector<Call> Events();
// Waits until at least count events were sent; false on timeout.
NELBY_API bool WaitForEvents(std::size_t count, int timeoutMilliseconds);
NELBY_API void Clear();

}  // namespace NelbyAnalytics::record
