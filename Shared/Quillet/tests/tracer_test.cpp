/*
 * Checks the lines a scope tracer writes on normal return, on an exception and with timing. A
 * factory function or the macro sets up a tracer for the enclosing scope, and the closing lines
 * appear when that scope is left, so the tests read the RecordingSink only afterwards. The level
 * map is the identity here: a recorded 5 is an entry or exit line, 0 an exception line.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <regex>
#include <stdexcept>
#include <thread>

#include "Quillet/Quillet.h"
#include "RecordingSink.h"

namespace {

using Quillet::ILogger;
using Line = std::pair<int, std::string>;

class Tracer : public ::testing::Test {
 protected:
  void SetUp() override { logger->init(sink.params({0, 1, 2, 3, 4, 5, 6})); }
  void TearDown() override { logger->unbind(); }

  ILogger* const logger = ILogger::getInstance();
  RecordingSink sink;
};

// The holder is a local, so its destruction writes the closing lines both at the normal end and
// while the stack unwinds from the throw.
void traceAround(const char* suffix, const char* signature, bool fail) {
  Quillet::ScopeTraceLoggerHolder holder;
  Quillet::getScopeTraceLogger("C:\\src\\Traced.cpp", 12, suffix, signature, holder);
  if (fail) throw std::runtime_error("boom");
}

TEST_F(Tracer, EntryAndExitLinesAsTheyStand) {
  // The percent sign in the signature must come out unchanged, which would fail if the signature
  // were used as a format string.
  traceAround(nullptr, "int operator%(Big, int)", false);
  traceAround(" [job]", "void Send()", false);
  EXPECT_EQ(sink.lines, (std::vector<Line>{
                            {5, "FILE: Traced.cpp LINE: 12 ------>int operator%(Big, int)"},
                            {5, "FILE: Traced.cpp LINE: -1 <------int operator%(Big, int)"},
                            {5, "FILE: Traced.cpp LINE: 12 ------>void Send() [job]"},
                            {5, "FILE: Traced.cpp LINE: -1 <------void Send() [job]"},
                        }));
}

TEST_F(Tracer, ExceptionLeavesTheFatalLineBeforeTheExitLine) {
  EXPECT_THROW(traceAround(nullptr, "void Upload()", true), std::runtime_error);
  EXPECT_EQ(sink.lines, (std::vector<Line>{
                            {5, "FILE: Traced.cpp LINE: 12 ------>void Upload()"},
                            {0, "FILE: Traced.cpp LINE: -1 EXCEPTION THROWN IN FUNCTION: void Upload()"},
                            {5, "FILE: Traced.cpp LINE: -1 <------void Upload()"},
                        }));
}

TEST_F(Tracer, TracerMadeWhileLevelFiveIsOffStillReportsAnException) {
  // With level 5 off the tracer writes no entry or exit line, yet the holder still gets one that
  // reports the exception at level 0.
  sink.enabledSinkLevels = {0, 1, 2};
  EXPECT_THROW(traceAround(nullptr, "void Upload()", true), std::runtime_error);
  sink.enabledSinkLevels = {0, 1, 2, 5};
  traceAround(nullptr, "void Later()", false);
  EXPECT_EQ(sink.lines, (std::vector<Line>{
                            {0, "FILE: Traced.cpp LINE: -1 EXCEPTION THROWN IN FUNCTION: void Upload()"},
                            {5, "FILE: Traced.cpp LINE: 12 ------>void Later()"},
                            {5, "FILE: Traced.cpp LINE: -1 <------void Later()"},
                        }));
}

void macroTraced(bool fail) {
  QTRACE_SCOPE();
  if (fail) throw std::runtime_error("boom");
}

// Unlike the direct factory call, the macro makes no tracer while level 5 is off, so even the
// exception line is missing although level 0 is enabled.
TEST_F(Tracer, MacroTracesWithThePrettySignatureOnlyWhenLevelFiveIsOn) {
  macroTraced(false);
  ASSERT_EQ(sink.lines.size(), 2u);
  EXPECT_TRUE(sink.lines[0].second.starts_with("FILE: tracer_test.cpp LINE: "));
  // The {anonymous} spelling is GCC's; moving macroTraced out of the unnamed namespace would
  // change this text.
  EXPECT_TRUE(sink.lines[0].second.ends_with("------>void {anonymous}::macroTraced(bool)")) << sink.lines[0].second;
  EXPECT_EQ(sink.lines[1].second, "FILE: tracer_test.cpp LINE: -1 <------void {anonymous}::macroTraced(bool)");

  sink.lines.clear();
  sink.enabledSinkLevels = {0, 1, 2};
  EXPECT_THROW(macroTraced(true), std::runtime_error);
  EXPECT_TRUE(sink.lines.empty());
}

TEST_F(Tracer, PerformanceTracerReportsWholeMilliseconds) {
  const auto before = std::chrono::steady_clock::now();
  {
    Quillet::ScopeTraceLoggerHolder holder;
    Quillet::getScopePerformaceTraceLogger("Perf.cpp", 3, nullptr, "void Wait()", holder);
    // Sleeping 2.5 ms puts the time between whole milliseconds, so at least 2 is reported; a sleep
    // may overrun, so no exact value is expected.
    std::this_thread::sleep_for(std::chrono::microseconds(2500));
  }
  // Taken after the inner block has closed, so this interval encloses the traced one and serves as
  // the upper bound.
  const auto outerMs =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - before).count();
  ASSERT_EQ(sink.lines.size(), 2u);
  EXPECT_EQ(sink.lines[0].second, "FILE: Perf.cpp LINE: 3 ------>void Wait()");
  std::smatch match;
  // The group accepts digits only, so a fractional time would not match.
  const std::regex exitLine(R"(FILE: Perf\.cpp LINE: -1 <------void Wait\(\)\. STATS: Execution time = (\d+) milliseconds)");
  ASSERT_TRUE(std::regex_match(sink.lines[1].second, match, exitLine)) << sink.lines[1].second;
  const long reported = std::stol(match[1]);
  EXPECT_GE(reported, 2);
  EXPECT_LE(reported, outerMs);
}

}  // namespace
