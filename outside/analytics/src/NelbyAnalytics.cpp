/*
 * Turns each library call into a record::Call, filled on the caller's thread, and appends it to
 * one process-wide recorder. The query functions read copies out of that same recorder. One mutex
 * guards the list, so calls from different threads fall into a single order, and a condition
 * variable lets a test sleep until enough events have arrived.
 */
#include "NelbyAnalytics/NelbyAnalytics.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "NelbyAnalytics/NelbyAnalyticsRecord.h"

namespace {

class Recorder {
 public:
  void Add(NelbyAnalytics::record::Call call) {
    {
      const std::lock_guard<std::mutex> lock(m_mutex);
      m_calls.push_back(std::move(call));
    }
    // Notified after the lock is released, so a woken waiter does not run straight into a mutex
    // still held here.
    m_added.notify_all();
  }

  std::vector<NelbyAnalytics::record::Call> Calls() {
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_calls;
  }

  bool WaitForEvents(std::size_t count, int timeoutMilliseconds) {
    std::unique_lock<std::mutex> lock(m_mutex);
    // The condition is tested before sleeping, so a count already reached, or 0, returns true at
    // once.
    return m_added.wait_for(lock, std::chrono::milliseconds(timeoutMilliseconds),
                            [&] { return EventCount() >= count; });
  }

  void Clear() {
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_calls.clear();
  }

 private:
  // The caller must hold m_mutex; locking it again here would deadlock. Other kinds of call wake a
  // waiter but do not count.
  std::size_t EventCount() const {
    return static_cast<std::size_t>(std::count_if(m_calls.begin(), m_calls.end(), [](const auto& call) {
      return call.function == "SendAnalyticsData";
    }));
  }

  std::mutex m_mutex;
  std::condition_variable m_added;
  std::vector<NelbyAnalytics::record::Call> m_calls;
};

Recorder& TheRecorder() {
  // Built on first use, which the language makes thread-safe.
  static Recorder recorder;
  return recorder;
}

NelbyAnalytics::record::Call Named(const char* function) {
  NelbyAnalytics::record::Call call;
  // EventCount and Events compare this text, so the spelling must match theirs exactly.
  call.function = function;
  return call;
}

}  // namespace

namespace NelbyAnalytics {

void Initialize() { TheRecorder().Add(Named("Initialize")); }

void SetAnalyticsEnabled(bool enabled) {
  record::Call call = Named("SetAnalyticsEnabled");
  call.enabled = enabled;
  TheRecorder().Add(std::move(call));
}

void SetAppInfo(const AppInfo& info) {
  record::Call call = Named("SetAppInfo");
  call.appInfo = info;
  TheRecorder().Add(std::move(call));
}

void SendAnalyticsData(const wxString& eventName, const std::map<wxString, wxString>& properties,
                       const std::vector<wxString>& tags) {
  record::Call call = Named("SendAnalyticsData");
  call.eventName = eventName;
  call.properties = properties;
  call.tags = tags;
  TheRecorder().Add(std::move(call));
}

namespace record {

std::vector<Call> Calls() { return TheRecorder().Calls(); }

std::vector<Call> Events() {
  std::vector<Call> events = Calls();
  // Filters the copy, so the recorder keeps its other calls.
  std::erase_if(events, [](const Call& call) { return call.function != "SendAnalyticsData"; });
  return events;
}

bool WaitForEvents(std::size_t count, int timeoutMilliseconds) {
  return TheRecorder().WaitForEvents(count, timeoutMilliseconds);
}

void Clear() { TheRecorder().Clear(); }

}  // namespace record
}  // namespace NelbyAnalytics
