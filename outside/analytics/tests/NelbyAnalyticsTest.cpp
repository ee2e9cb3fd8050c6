/*
 * Checks the recorder through the public calls: order and argument values must survive, and
 * waiting must work while other threads send. The recorder is shared by the whole process, so the
 * fixture empties it before and after each test.
 */
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "NelbyAnalytics/NelbyAnalytics.h"
#include "NelbyAnalytics/NelbyAnalyticsRecord.h"

namespace {

namespace rec = NelbyAnalytics::record;

class NelbyRecord : public ::testing::Test {
 protected:
  void SetUp() override { rec::Clear(); }
  void TearDown() override { rec::Clear(); }
};

TEST_F(NelbyRecord, KeepsEveryCallInOrderWithCopiesOfItsArguments) {
  NelbyAnalytics::Initialize();
  NelbyAnalytics::SetAnalyticsEnabled(true);
  NelbyAnalytics::SetAppInfo({"Qorvik", "7.3.2.77", "de_DE"});
  {
    wxString name = "Print";
    std::map<wxString, wxString> properties{{"ID", "3004"}};
    std::vector<wxString> tags{"click", "menu"};
    NelbyAnalytics::SendAnalyticsData(name, properties, tags);
    // Changes the originals after the call; the checks below would fail if the record merely
    // referred to them.
    name = "changed";
    properties.clear();
    tags.clear();
  }
  const std::vector<rec::Call> calls = rec::Calls();
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[0].function, "Initialize");
  EXPECT_EQ(calls[1].function, "SetAnalyticsEnabled");
  EXPECT_TRUE(calls[1].enabled);
  EXPECT_EQ(calls[2].appInfo.applicationName, "Qorvik");
  EXPECT_EQ(calls[2].appInfo.version, "7.3.2.77");
  EXPECT_EQ(calls[2].appInfo.languageCode, "de_DE");
  EXPECT_EQ(calls[3].eventName, "Print");
  EXPECT_EQ(calls[3].properties, (std::map<wxString, wxString>{{"ID", "3004"}}));
  EXPECT_EQ(calls[3].tags, (std::vector<wxString>{"click", "menu"}));
  EXPECT_EQ(rec::Events().size(), 1u);

  rec::Clear();
  EXPECT_TRUE(rec::Calls().empty());
}

TEST_F(NelbyRecord, WaitsForEventsFromSeveralThreadsAndTimesOut) {
  constexpr int kPerThread = 200;
  std::vector<std::thread> senders;
  for (int t = 0; t < 2; ++t)
    senders.emplace_back([t] {
      for (int i = 0; i < kPerThread; ++i)
        NelbyAnalytics::SendAnalyticsData(wxString::Format("t%d", t), {{"n", wxString::Format("%d", i)}}, {});
    });
  // Two threads with 200 events each make 400, and the wait starts while they may still be
  // sending.
  EXPECT_TRUE(rec::WaitForEvents(2 * kPerThread, 5000));
  // Joined even if the wait failed, because destroying a joinable thread ends the process.
  for (std::thread& sender : senders) sender.join();
  EXPECT_EQ(rec::Events().size(), 2u * kPerThread);
  // With the senders finished, a 401st event cannot come, so this waits out the 50 ms.
  EXPECT_FALSE(rec::WaitForEvents(2 * kPerThread + 1, 50));
}

}  // namespace
