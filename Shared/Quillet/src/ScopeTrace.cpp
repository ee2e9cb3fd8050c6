/*
 * Writes an entry line when a traced scope begins and exit lines when its holder is destroyed. The
 * factories create the tracer and store it in the holder on the caller's stack, and the holder's
 * destructor runs the exit and frees it. Failures inside tracing are swallowed so that the traced
 * function carries on.
 */
#include "ScopeTrace.h"

#include <chrono>
#include <exception>
#include <memory>

#include "Quillet/Quillet.h"

namespace Quillet {
namespace {

std::int64_t monotonicNanoseconds() {
  // The steady clock does not jump when the system time is changed, so differences stay usable as
  // durations.
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

template <class Tracer>
void makeTracer(const char* file, int line, const char* suffix, const char* signature, ScopeTraceLoggerHolder& holder) {
  try {
    ILogger* const logger = ILogger::getInstance();
    // The level is sampled once at entry. A scope that began with tracing off writes no normal
    // exit line, even if the level is enabled before it ends.
    auto tracer = std::make_unique<Tracer>(logger->isEnabled(kScopeTraceLevel), file, suffix, signature);
    if (tracer->enabled() && logger->isEnabled(kScopeTraceLevel))
      logger->log(kScopeTraceLevel, file, line, "%s", ("------>" + tracer->subject()).c_str());
    // Started after the entry line is written, so the cost of writing it is not measured. The
    // holder takes ownership last; if an earlier step throws, the unique_ptr frees the tracer.
    tracer->started();
    holder.tracer = tracer.release();
  } catch (...) {
    // No tracer then; the holder stays empty.
  }
}

}  // namespace

ScopeTraceLogger::ScopeTraceLogger(bool enabled, const char* file, const char* suffix, const char* signature)
    : enabled_(enabled), file_(file), suffix_(suffix), signature_(signature) {}

std::string ScopeTraceLogger::subject() const {
  std::string text = signature_ ? signature_ : "";
  if (suffix_) text += suffix_;
  return text;
}

void ScopeTraceLogger::traceExceptionExit() const {
  ILogger* const logger = ILogger::getInstance();
  // While an exception unwinds the stack the count is above zero, which is how the exit recognises
  // it. This line uses level 0 and does not depend on enabled_; the normal exit line can still
  // follow it.
  if (std::uncaught_exceptions() > 0 && logger->isEnabled(0))
    logger->log(0, file_, -1, "%s", ("EXCEPTION THROWN IN FUNCTION: " + subject()).c_str());
}

void ScopeTraceLogger::traceNormalExit(const std::string& tail) const {
  ILogger* const logger = ILogger::getInstance();
  if (enabled_ && logger->isEnabled(kScopeTraceLevel))
    logger->log(kScopeTraceLevel, file_, -1, "%s", ("<------" + subject() + tail).c_str());
}

void ScopeTraceLogger::traceExit() {
  traceExceptionExit();
  traceNormalExit({});
}

void ScopePerformaceTraceLogger::started() { start_ = monotonicNanoseconds(); }

void ScopePerformaceTraceLogger::traceExit() {
  traceExceptionExit();
  // Integer division drops the fraction: 1,999,999 nanoseconds are reported as 1 millisecond.
  const std::int64_t elapsedMs = (monotonicNanoseconds() - start_) / 1'000'000;
  traceNormalExit(". STATS: Execution time = " + std::to_string(elapsedMs) + " milliseconds");
}

ScopeTraceLoggerHolder::~ScopeTraceLoggerHolder() {
  if (!tracer) return;
  // An exception leaving a destructor would end the process, so it is stopped here, and the tracer
  // is deleted whether or not the exit lines were written.
  try {
    tracer->traceExit();
  } catch (...) {
  }
  delete tracer;
}

void getScopeTraceLogger(const char* file, int line, const char* suffix, const char* signature,
                         ScopeTraceLoggerHolder& holder) {
  makeTracer<ScopeTraceLogger>(file, line, suffix, signature, holder);
}

void getScopePerformaceTraceLogger(const char* file, int line, const char* suffix, const char* signature,
                                   ScopeTraceLoggerHolder& holder) {
  makeTracer<ScopePerformaceTraceLogger>(file, line, suffix, signature, holder);
}

}  // namespace Quillet
