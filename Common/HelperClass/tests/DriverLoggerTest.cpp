/*
 * Runs the logger singleton through its life in a temporary data folder and reads the written
 * files back as lines. Lines come in through the QLOG facade and through Log itself, and both have
 * to end up in the same folder. The order matters: the folder variable is set before the first
 * instance, Init opens the log, and Release ends it for the facade too.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <Quillet/Quillet.h>

#include "HelperClass/DataFolders.h"
#include "HelperClass/DriverLogger.h"

namespace fs = std::filesystem;

namespace {

// Reads all files in the folder, so the tests need not know the log's file name. A missing folder
// gives no lines instead of an exception.
std::vector<std::string> LogLines(const fs::path& folder) {
  std::vector<std::string> lines;
  if (!fs::is_directory(folder)) return lines;
  for (const auto& entry : fs::directory_iterator(folder)) {
    std::ifstream in(entry.path());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
  }
  return lines;
}

bool Contains(const std::vector<std::string>& lines, const std::string& text) {
  for (const auto& line : lines)
    if (line.find(text) != std::string::npos) return true;
  return false;
}

TEST(DriverLogger, StartsTheLogAndStopsTheFacadeAtRelease) {
  std::string pattern = (fs::temp_directory_path() / "vt-logger-XXXXXX").string();
  ASSERT_TRUE(mkdtemp(pattern.data()));
  // Set before GetDataFolder is asked, so that the log lands in the temporary folder.
  setenv("VELTROPE_PLATFORM_ROOT", pattern.c_str(), 1);
  const fs::path logFolder = std::string(GetDataFolder().utf8_str()) + "Log";
  ASSERT_FALSE(fs::exists(logFolder));

  CLogger* logger = CLogger::GetInstance();
  EXPECT_EQ(CLogger::GetInstance(), logger);
  logger->Init("Veltrope", 3);
  EXPECT_TRUE(fs::is_directory(logFolder));
  EXPECT_EQ(fs::status(logFolder).permissions() & fs::perms::others_write, fs::perms::none);
  // Init was given 3, yet levels 0 to 4 are written and 5 and 6 are dropped.
  for (int level = 0; level <= 6; ++level) QLOG(level, "facade line %d", level);
  // The text is logged as it is; the percent sign must not be taken for a format.
  logger->Log(1, "100% as it stands");
  logger->Release();
  QLOG(0, "after release");

  const auto lines = LogLines(logFolder);
  EXPECT_TRUE(Contains(lines, "Veltrope Starting"));
  for (int level = 0; level <= 4; ++level) EXPECT_TRUE(Contains(lines, "facade line " + std::to_string(level)));
  EXPECT_FALSE(Contains(lines, "facade line 5"));
  EXPECT_FALSE(Contains(lines, "facade line 6"));
  EXPECT_TRUE(Contains(lines, "100% as it stands"));
  EXPECT_FALSE(Contains(lines, "after release"));

  // A fresh instance over a fresh file logger, unopened until Init.
  CLogger* fresh = CLogger::GetInstance();
  // The folder still exists from the first run, so the line is missing because Init was not
  // called, not for want of a folder.
  fresh->Log(0, "before init");
  fresh->Release();
  EXPECT_FALSE(Contains(LogLines(logFolder), "before init"));
  fs::remove_all(pattern);
}

}  // namespace
