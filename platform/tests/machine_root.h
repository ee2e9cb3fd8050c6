#pragma once
// A fresh machine root in a short temporary folder for each test.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

class MachineRootTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/vtpXXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    root_ = pattern;
    ::setenv("VELTROPE_PLATFORM_ROOT", root_.c_str(), 1);
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
    ::unsetenv("VELTROPE_PLATFORM_ROOT");
  }
  std::string path(const std::string& relative) const { return root_ + "/" + relative; }
  static void writeFile(const std::string& file, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }
  static std::string readFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  std::string root_;
};
