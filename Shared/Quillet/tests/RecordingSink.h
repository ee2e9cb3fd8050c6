/*
 * Test double for the logger: params() builds InitParams whose callbacks append to lines and asked
 * under one mutex, and the tests then compare what was collected.
 */
#pragma once
// A sink that records what the facade hands it.
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Quillet/Quillet.h"

struct RecordingSink {
  std::mutex lock;
  std::vector<std::pair<int, std::string>> lines;
  std::vector<int> asked;
  std::set<int> enabledSinkLevels = {-1, 0, 1, 2, 3, 4, 5, 6, 10, 11, 12, 13, 14, 15, 16};

  // The callbacks capture this, so the sink must outlive the binding. With the default map, level
  // 1 arrives as 11, which keeps the two numberings apart.
  Quillet::InitParams params(std::initializer_list<int> map = {10, 11, 12, 13, 14, 15, 16}) {
    Quillet::InitParams p;
    p.log = [this](int level, const char* text) {
      std::lock_guard g(lock);
      lines.emplace_back(level, text);
    };
    p.isEnabled = [this](int level) {
      std::lock_guard g(lock);
      asked.push_back(level);
      return enabledSinkLevels.count(level) > 0;
    };
    int i = 0;
    for (const int entry : map) p.levelMap[i++] = entry;
    return p;
  }

  std::vector<std::string> texts() {
    std::lock_guard g(lock);
    std::vector<std::string> out;
    for (const auto& line : lines) out.push_back(line.second);
    return out;
  }
};
