#pragma once
#include <cstdint>
#include <string>

namespace Quillet {

// Writes the exit lines of a traced function; created only when level 5 was enabled.
class ScopeTraceLogger {
 public:
  ScopeTraceLogger(bool enabled, const char* file, const char* suffix, const char* signature);
  virtual ~ScopeTraceLogger() = default;
  virtual void traceExit();

  bool enabled() const { return enabled_; }
  // Signature and suffix as one text.
  std::string subject() const;
  // Called once the entry line is written.
  virtual void started() {}

 protected:
  void traceExceptionExit() const;
  void traceNormalExit(const std::string& tail) const;

 private:
  bool enabled_;
  const char* file_;
  const char* suffix_;
  const char* signature_;
};

// The name is spelled as callers know it.
class ScopePerformaceTraceLogger final : public ScopeTraceLogger {
 public:
  using ScopeTraceLogger::ScopeTraceLogger;
  void traceExit() override;
  void started() override;

 private:
  std::int64_t start_ = 0;
};

}  // namespace Quillet
