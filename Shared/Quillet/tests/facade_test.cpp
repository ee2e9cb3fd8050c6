/*
 * Exercises the logger singleton against a RecordingSink: which init parameters it accepts, how
 * levels are mapped and filtered, how the line text is built, what the macro evaluates, and how
 * unbind treats a call in progress. The fixture binds a fresh sink before each test and unbinds it
 * afterwards, because the singleton is shared between tests. A test that needs other parameters
 * calls init again, which replaces the binding.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <string>
#include <thread>

#include "Quillet/Quillet.h"
#include "RecordingSink.h"

namespace {

using Quillet::ILogger;

const std::string kInitError =
    "Quillet::ILogger: Invalid init params, log functions and log levels for error and warning needed atleast.";

class Facade : public ::testing::Test {
 protected:
  void SetUp() override { logger->init(sink.params()); }
  void TearDown() override { logger->unbind(); }

  ILogger* const logger = ILogger::getInstance();
  RecordingSink sink;
};

TEST_F(Facade, InitRefusesMissingCallbacksAndUnmappedErrorOrWarning) {
  RecordingSink other;
  const auto withoutLog = [&] { auto p = other.params(); p.log = nullptr; return p; };
  const auto withoutIsEnabled = [&] { auto p = other.params(); p.isEnabled = nullptr; return p; };
  // Each set breaks one condition: no log, no isEnabled, -1 at index 1 (error), -1 at index 2
  // (warning). init reports all four by throwing a std::string, not a std::exception.
  for (const Quillet::InitParams& bad :
       {withoutLog(), withoutIsEnabled(), other.params({0, -1, 2, 3, 4, 5, 6}), other.params({0, 1, -1, 3, 4, 5, 6})}) {
    try {
      logger->init(bad);
      ADD_FAILURE() << "init accepted invalid parameters";
    } catch (const std::string& message) {
      EXPECT_EQ(message, kInitError);
    }
  }
  // The earlier binding stays.
  logger->log(1, "a.cpp", 1, "still here");
  EXPECT_EQ(sink.texts(), std::vector<std::string>{"FILE: a.cpp LINE: 1 still here"});
  EXPECT_TRUE(other.texts().empty());

  // Level 0 may be unmapped, since only error and warning are required; the successful init moves
  // output to the new sink.
  EXPECT_NO_THROW(logger->init(other.params({-1, 1, 2, 3, 4, 5, 6})));
  logger->log(1, "a.cpp", 2, "moved");
  EXPECT_EQ(other.texts(), std::vector<std::string>{"FILE: a.cpp LINE: 2 moved"});
}

TEST_F(Facade, UnboundFacadeIsSilent) {
  logger->unbind();
  // Drops queries recorded so far, so the check below covers only calls made while unbound.
  sink.asked.clear();
  EXPECT_FALSE(logger->isEnabled(0));
  logger->log(0, "a.cpp", 1, "lost");
  EXPECT_TRUE(sink.lines.empty());
  EXPECT_TRUE(sink.asked.empty());
}

TEST_F(Facade, LevelsOutsideZeroToSixAreNeverEnabledAndMapEntriesReachTheSink) {
  // These levels are rejected before the sink is consulted, as the empty asked list shows.
  for (const int level : {-1, 7, 8}) EXPECT_FALSE(logger->isEnabled(level)) << level;
  EXPECT_TRUE(sink.asked.empty());

  // A map entry of -1 does not switch level 6 off: the sink is asked about -1 and decides, and its
  // default set contains -1.
  logger->init(sink.params({0, 1, 2, 3, 4, 5, -1}));
  sink.asked.clear();
  EXPECT_TRUE(logger->isEnabled(6));
  EXPECT_EQ(sink.asked, std::vector<int>{-1});

  sink.enabledSinkLevels = {1};
  EXPECT_TRUE(logger->isEnabled(1));
  EXPECT_FALSE(logger->isEnabled(2));
  logger->log(2, "a.cpp", 1, "dropped");
  logger->log(1, "a.cpp", 1, "kept");
  ASSERT_EQ(sink.lines.size(), 1u);
  EXPECT_EQ(sink.lines[0].first, 1);
}

TEST_F(Facade, LinePrefixUsesTheTextAfterTheLastBackslash) {
  struct Case {
    const char* file;
    int line;
    const char* expected;
  };
  // Only backslashes separate the name, so forward slashes stay. A trailing backslash and a null
  // file both give an empty name, which leaves two spaces before LINE.
  const Case cases[] = {
      {"C:\\src\\Module.cpp", 42, "FILE: Module.cpp LINE: 42 open failed: 5"},
      {"a/b/c.cpp", 7, "FILE: a/b/c.cpp LINE: 7 open failed: 5"},
      {"Dir\\", 1, "FILE:  LINE: 1 open failed: 5"},
      {nullptr, -1, "FILE:  LINE: -1 open failed: 5"},
  };
  for (const Case& c : cases) {
    sink.lines.clear();
    logger->log(1, c.file, c.line, "open failed: %d", 5);
    ASSERT_EQ(sink.lines.size(), 1u);
    EXPECT_EQ(sink.lines[0].first, 11);
    EXPECT_EQ(sink.lines[0].second, c.expected);
  }
}

TEST_F(Facade, MessageIsCutAt2047CharactersAndUserTextStaysAnArgument) {
  // The limit applies to the message alone: the 20-character prefix comes on top of the 2047
  // characters kept.
  logger->log(3, "a.cpp", 1, "%s", std::string(3000, 'x').c_str());
  logger->log(3, "a.cpp", 2, "%s", "100% done");
  // A null format writes nothing, so three calls leave two lines.
  logger->log(3, "a.cpp", 3, nullptr);
  ASSERT_EQ(sink.lines.size(), 2u);
  EXPECT_EQ(sink.lines[0].second, "FILE: a.cpp LINE: 1 " + std::string(2047, 'x'));
  EXPECT_EQ(sink.lines[1].second, "FILE: a.cpp LINE: 2 100% done");
}

TEST_F(Facade, MacroPassesBareFileNameAndFormatsOnlyWhenEnabled) {
  int evaluated = 0;
  const auto count = [&] { return ++evaluated; };
  // Under the default map level 3 asks for 13 and level 4 for 14, so only the first QLOG below is
  // off and must not evaluate its argument.
  sink.enabledSinkLevels = {13};
  QLOG(4, "value %d", count());
  EXPECT_EQ(evaluated, 0);
  // The QLOG call has to stay on the very next line, or the expected number is wrong.
  const int line = __LINE__ + 1;
  QLOG(3, "value %d", count());
  EXPECT_EQ(evaluated, 1);
  EXPECT_EQ(sink.texts(), std::vector<std::string>{"FILE: facade_test.cpp LINE: " + std::to_string(line) + " value 1"});
}

TEST_F(Facade, UnbindWaitsForARunningCallbackAndStopsLaterCalls) {
  std::promise<void> entered;
  std::promise<void> release;
  std::atomic<int> callsAfterUnbind{0};
  std::atomic<bool> unbound{false};
  Quillet::InitParams p = sink.params();
  // A shared future is used because std::function needs a copyable callable. The callback may run
  // only once, as a second set_value would throw.
  p.log = [&, releaseFuture = release.get_future().share()](int, const char*) {
    if (unbound) ++callsAfterUnbind;
    entered.set_value();
    releaseFuture.wait();
  };
  logger->init(p);
  std::thread writer([&] { logger->log(1, "a.cpp", 1, "slow sink"); });
  // Makes sure the writer is inside the callback before unbind starts.
  entered.get_future().wait();

  auto unbinding = std::async(std::launch::async, [&] {
    logger->unbind();
    unbound = true;
  });
  // A timeout here means unbind is still blocked by the running callback. The release must come
  // before the wait and join below, or they would never finish.
  EXPECT_EQ(unbinding.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
  release.set_value();
  unbinding.wait();
  writer.join();

  logger->log(1, "a.cpp", 2, "after unbind");
  EXPECT_FALSE(logger->isEnabled(1));
  EXPECT_EQ(callsAfterUnbind, 0);
}

}  // namespace
