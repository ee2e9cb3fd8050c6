/*
 * Between construction and destruction, a CapturedLog receives the process-wide Quillet logger's
 * output as "level text" lines, which Has searches by substring.
 */
#pragma once
// Test helpers: run the queued events and bind the trace facade to a list of lines.
#include <mutex>
#include <string>
#include <vector>

#include <Quillet/Quillet.h>
#include <wx/app.h>

// Does nothing when no wxApp exists.
inline void RunPendingEvents() {
  if (wxTheApp) wxTheApp->ProcessPendingEvents();
}

class CapturedLog {
 public:
  CapturedLog() {
    Quillet::InitParams params;
    // The callback holds this, so the destructor must unbind it before the members go.
    params.log = [this](int level, const char* text) {
      const std::lock_guard lock(m_Mutex);
      m_Lines.push_back(std::to_string(level) + " " + text);
    };
    params.isEnabled = [](int) { return true; };
    // Identity mapping keeps Quillet's own numbers: level 2 with "x" is stored as "2 x".
    for (int level = 0; level < Quillet::kLevelCount; ++level) params.levelMap[level] = level;
    Quillet::ILogger::getInstance()->init(params);
  }
  ~CapturedLog() { Quillet::ILogger::getInstance()->unbind(); }
  bool Has(const std::string& text) const {
    const std::lock_guard lock(m_Mutex);
    for (const auto& line : m_Lines)
      if (line.find(text) != std::string::npos) return true;
    return false;
  }

 private:
  // Mutable so that the const Has can lock it.
  mutable std::mutex m_Mutex;
  std::vector<std::string> m_Lines;
};
