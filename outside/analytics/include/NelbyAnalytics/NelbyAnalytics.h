#pragma once
// The usage-analytics library the settings user interface reports to. This build records
// what it is given, in memory, and sends nothing anywhere (see NelbyAnalyticsRecord.h).
#include <map>
#include <vector>

#include <wx/string.h>

#define NELBY_API __attribute__((visibility("default")))

namespace NelbyAnalytics {

// The application record given once at initialisation.
struct AppInfo {
  wxString applicationName;
  wxString version;
  wxString languageCode;
};

NELBY_API void Initialize();
NELBY_API void SetAnalyticsEnabled(bool enabled);
NELBY_API void SetAppInfo(const AppInfo& info);
// May be called from several threads at once; the arguments are valid only during the call.
NELBY_API void SendAnalyticsData(const wxString& eventName, const std::map<wxString, wxString>& properties,
                                 const std::vector<wxString>& tags);

}  // namespace NelbyAnalytics
