#pragma once
// A scratch log folder and readers for what the logger left in it.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/system.h"

namespace fs = std::filesystem;

class LogFolder {
 public:
  // A death-test child inherits the run id, so it finds the parent's folder.
  explicit LogFolder(const std::string& name) {
    setenv("LOGGER_TEST_RUN", std::to_string(getpid()).c_str(), 0);
    path_ = fs::temp_directory_path() / ("logger-test-" + std::string(getenv("LOGGER_TEST_RUN")) + "-" + name);
    fs::remove_all(path_);
  }
  ~LogFolder() { fs::remove_all(path_); }

  const fs::path& path() const { return path_; }
  std::string str() const { return path_.string(); }

  std::vector<std::string> logFileNames() const {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(path_, error))
      if (entry.path().extension() == ".log") names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  // All bytes of all "*.log" files, in name order.
  std::string content() const {
    std::string all;
    for (const auto& name : logFileNames()) {
      std::ifstream in(path_ / name, std::ios::binary);
      std::stringstream text;
      text << in.rdbuf();
      all += text.str();
    }
    return all;
  }

  std::vector<std::string> lines() const {
    std::vector<std::string> out;
    std::istringstream in(content());
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
  }

 private:
  fs::path path_;
};

// A written line taken apart: stamp, level field, thread id, computer name, message.
struct ParsedLine {
  std::string stamp;
  long levelField = -1;
  unsigned long threadId = 0;
  std::string computer;
  std::string message;
};

inline bool parseLine(const std::string& line, const std::string& computer, ParsedLine& parsed) {
  static const std::regex shape(R"(^(\d\d/\d\d/\d{4} \d\d:\d\d:\d\d\.\d{3}) (-?\d+) (\d+) )");
  std::smatch match;
  if (!std::regex_search(line, match, shape)) return false;
  const std::string rest = match.suffix();
  if (rest.compare(0, computer.size() + 1, computer + " ") != 0) return false;
  parsed.stamp = match[1];
  parsed.levelField = std::stol(match[2]);
  parsed.threadId = std::stoul(match[3]);
  parsed.computer = computer;
  parsed.message = rest.substr(computer.size() + 1);
  return true;
}

// Every line of the folder's logs taken apart; a line that does not parse fails the test.
static inline std::vector<ParsedLine> parsedLines(const LogFolder& folder) {
  std::vector<ParsedLine> out;
  for (const auto& line : folder.lines()) {
    ParsedLine parsed;
    EXPECT_TRUE(parseLine(line, plat::computerName(), parsed)) << "malformed line: " << line;
    out.push_back(parsed);
  }
  return out;
}
