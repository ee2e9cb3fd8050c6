#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include "LogFolder.h"
#include "Logger/TarvoLogger.h"

namespace {

using namespace std::chrono_literals;

struct Fixture {
  std::string name;
  int ageMinutes;  // files of equal age share their last-write second
};

// Writes the fixture files with explicit last-write times, runs Init, and returns what is left
// of the fixture (the logger's own new file is not listed).
std::vector<std::string> rotate(const LogFolder& folder, const std::vector<Fixture>& fixture, std::size_t& logFiles) {
  fs::create_directories(folder.path());
  const auto now = fs::file_time_type::clock::now();
  for (const auto& file : fixture) {
    std::ofstream(folder.path() / file.name) << "old\n";
    fs::last_write_time(folder.path() / file.name, now - std::chrono::minutes(file.ageMinutes) - 3600s);
  }
  ITarvoLogger* logger = GetNewLogger();
  logger->Init(folder.str().c_str(), 5, 1);
  logger->Release();
  logFiles = folder.logFileNames().size();
  std::vector<std::string> left;
  for (const auto& file : fixture)
    if (fs::exists(folder.path() / file.name)) left.push_back(file.name);
  return left;
}

std::vector<Fixture> aged(int count, int firstAge = 1) {
  std::vector<Fixture> files;
  for (int i = 0; i < count; ++i) files.push_back({"old" + std::to_string(i) + ".log", firstAge + i});
  return files;
}

TEST(Rotation, TwelveLogFilesLoseTheThreeOldest) {
  LogFolder folder("rotate-12");
  auto fixture = aged(12);
  fixture.push_back({"kept.LOG", 500});
  fixture.push_back({"notes.txt", 600});
  std::size_t logFiles = 0;
  const auto left = rotate(folder, fixture, logFiles);
  EXPECT_EQ(logFiles, 10u);
  std::vector<std::string> expected;
  for (int i = 0; i < 9; ++i) expected.push_back("old" + std::to_string(i) + ".log");
  expected.push_back("kept.LOG");
  expected.push_back("notes.txt");
  EXPECT_EQ(left, expected);
}

TEST(Rotation, NineLogFilesAreAllKept) {
  LogFolder folder("rotate-9");
  auto fixture = aged(9);
  std::size_t logFiles = 0;
  EXPECT_EQ(rotate(folder, fixture, logFiles).size(), 9u);
  EXPECT_EQ(logFiles, 10u);
}

TEST(Rotation, FilesSharingASecondAreCountedButOnlyOneGoesPerRound) {
  LogFolder folder("rotate-same");
  // Eleven files: the two oldest share their second, so two deletions take one of that pair
  // and the third oldest.
  auto fixture = aged(9);
  fixture.push_back({"twinA.log", 100});
  fixture.push_back({"twinB.log", 100});
  std::size_t logFiles = 0;
  const auto left = rotate(folder, fixture, logFiles);
  EXPECT_EQ(logFiles, 10u);
  EXPECT_EQ(std::count(left.begin(), left.end(), "old8.log"), 0);
  EXPECT_EQ(std::count(left.begin(), left.end(), "twinA.log") + std::count(left.begin(), left.end(), "twinB.log"), 1);
  EXPECT_EQ(left.size(), 9u);
}

}  // namespace
