/*
 * Checks the context table through its entries, their order and the text it writes to the log. The
 * fixture gives a test its own temporary folder and opens the log there, so a line, or its
 * absence, can be checked without traces of another run. A test drives its own table and reads the
 * outcome back with ids() and log().
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "ContextTable.h"
#include "TextLogger/TextLogger.h"

namespace {

namespace fs = std::filesystem;
using tolvane::ContextTable;

class ContextTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/vthXXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    dir_ = pattern;
    LogInit(fs::path(dir_ + "/ctx").wstring().c_str());
    LogSetLevel(5);
  }
  void TearDown() override {
    LogUninit();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  // Joins whatever files the folder holds, so the tests need not know the log's file name. The
  // files come in no fixed order: look for text, not for positions.
  std::string log() const {
    std::string all;
    for (const auto& entry : fs::directory_iterator(dir_)) {
      std::ifstream in(entry.path());
      all += std::string(std::istreambuf_iterator<char>(in), {});
    }
    return all;
  }
  static std::vector<std::wstring> ids(ContextTable& table) {
    std::vector<std::wstring> out;
    for (const auto& c : table.entries()) out.push_back(c.szUniqueID);
    return out;
  }
  std::string dir_;
};

TEST_F(ContextTableTest, TouchAddsOnceAndRemovalKeepsTheOrder) {
  ContextTable table;
  EXPECT_TRUE(table.TouchContext(L"A"));
  EXPECT_TRUE(table.TouchContext(L"B"));
  EXPECT_TRUE(table.TouchContext(L"C"));
  EXPECT_TRUE(table.TouchContext(L"A"));
  EXPECT_EQ(ids(table), (std::vector<std::wstring>{L"A", L"B", L"C"}));
  table.RemoveContext(L"missing");
  EXPECT_EQ(table.count(), 3);
  table.RemoveContext(L"A");
  EXPECT_EQ(ids(table), (std::vector<std::wstring>{L"B", L"C"}));
  // The key is compared exactly.
  EXPECT_TRUE(table.TouchContext(L"b"));
  // B and C were left, and "b" came in beside "B": 2 + 1 = 3.
  EXPECT_EQ(table.count(), 3);
}

TEST_F(ContextTableTest, FlagsOfUnknownIdsChangeNothingAndLogNothing) {
  ContextTable table;
  table.setInUse(L"nobody", true);
  table.setDisplayUI(L"nobody", true);
  EXPECT_FALSE(table.isDisplayingUI(L"nobody"));
  EXPECT_EQ(table.count(), 0);
  EXPECT_EQ(log().find("nobody"), std::string::npos);

  table.TouchContext(L"P1");
  table.setDisplayUI(L"P1", true);
  table.setInUse(L"P1", true);
  EXPECT_TRUE(table.isDisplayingUI(L"P1"));
  EXPECT_NE(log().find("setDisplayUI: for P1, setting bDisplayUI to true"), std::string::npos);
  EXPECT_NE(log().find("setInUse: for P1, setting bInUse to true"), std::string::npos);
}

TEST_F(ContextTableTest, AFullTableMakesRoomFromItsOldestIdleEntryOnly) {
  ContextTable table;
  for (int i = 0; i < ContextTable::kMaxContexts; ++i) ASSERT_TRUE(table.TouchContext(L"P" + std::to_wstring(i)));
  table.setInUse(L"P0", true);
  EXPECT_TRUE(table.TouchContext(L"new"));
  auto now = ids(table);
  ASSERT_EQ(now.size(), 32u);
  EXPECT_EQ(now.front(), L"P0");      // in use: kept
  EXPECT_EQ(now[1], L"P2");           // P1 (the oldest idle one, by order among equal times) made room
  EXPECT_EQ(now.back(), L"new");
  for (int i = 0; i < ContextTable::kMaxContexts; ++i) {
    table.setInUse(now[i], true);
  }
  // With all 32 entries in use none can make room, so the touch is refused.
  EXPECT_FALSE(table.TouchContext(L"one more"));
  EXPECT_EQ(table.count(), 32);
}

TEST_F(ContextTableTest, IdleCheckReportsOldIdleEntriesAndTellsWhenEmpty) {
  ContextTable table;
  EXPECT_TRUE(table.CheckIdle(ContextTable::Now()));
  // The clock may pass a second between the touches and the checks: the times are taken
  // before and after the touches.
  const std::int32_t before = ContextTable::Now();
  table.TouchContext(L"old");
  table.TouchContext(L"busy");
  table.setInUse(L"busy", true);
  const std::int32_t after = ContextTable::Now();
  // Both touches came at `before` or later, so the entries are idle for at most 600 here: with
  // before = 100 and a touch at 101, 700 - 101 = 599.
  EXPECT_FALSE(table.CheckIdle(before + 600));
  EXPECT_EQ(log().find("Timeup"), std::string::npos);
  // No touch came later than `after`, so the idle time is at least 602.
  EXPECT_FALSE(table.CheckIdle(after + 602));
  const std::string text = log();
  EXPECT_NE(text.find("CleanupThread: Timeup for old"), std::string::npos);
  EXPECT_NE(text.find("CleanupThread: ModuleHandle is INVALID"), std::string::npos);
  EXPECT_EQ(text.find("Timeup for busy"), std::string::npos);
  // The check reports the old entry but leaves it in the table.
  EXPECT_EQ(table.count(), 2);
}

TEST_F(ContextTableTest, WaitForIdleContextsWaitsForTheEntryInUseThenEmptiesTheTable) {
  ContextTable table;
  table.TouchContext(L"A");
  table.TouchContext(L"B");
  table.setInUse(L"B", true);
  const auto start = std::chrono::steady_clock::now();
  // The release has to come from a second thread, as this one blocks in WaitForIdleContexts().
  std::thread releaser([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    table.setInUse(L"B", false);
  });
  table.WaitForIdleContexts();
  releaser.join();
  // The entry is free after about 200 ms, yet the wait must last a full second: it does not end at
  // the release itself.
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1000));
  EXPECT_EQ(table.count(), 0);
}

}  // namespace
