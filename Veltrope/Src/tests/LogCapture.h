#pragma once
// Binds the trace facade to an in-memory sink for the life of a test.
#include <mutex>
#include <string>
#include <vector>

#include "Quillet/Quillet.h"

class LogCapture {
 public:
  LogCapture() {
    Quillet::InitParams params;
    params.log = [this](int level, const char* text) {
      std::lock_guard guard(m_lock);
      m_lines.push_back(std::to_string(level) + " " + text);
    };
    params.isEnabled = [](int) { return true; };
    for (int level = 0; level < Quillet::kLevelCount; ++level)
      params.levelMap[level] = level;
    Quillet::ILogger::getInstance()->init(params);
  }
  ~LogCapture() { Quillet::ILogger::getInstance()->unbind(); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // Every captured line, "level text", joined by line feeds.
  std::string Text() {
    std::lock_guard guard(m_lock);
    std::string text;
    for (const auto& line : m_lines)
      text += line + "\n";
    return text;
  }

 private:
  std::mutex m_lock;
  std::vector<std::string> m_lines;
};
