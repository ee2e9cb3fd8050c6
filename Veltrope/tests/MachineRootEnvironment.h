#pragma once
// One machine root for a whole test program, set before any test runs: the data folder is
// found once per process, so every test that reaches it must see the same root.
#include <stdlib.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

class MachineRootEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    char pattern[] = "/tmp/veltrope-root-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    s_root = pattern;
    ::setenv("VELTROPE_PLATFORM_ROOT", s_root.c_str(), 1);
  }
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove_all(s_root, ignored);
  }
  static inline std::string s_root;
};
[[maybe_unused]] inline ::testing::Environment* const g_rootEnvironment =
    ::testing::AddGlobalTestEnvironment(new MachineRootEnvironment);
