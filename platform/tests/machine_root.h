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
    if (!openProbeFolder_.empty()) std::filesystem::remove_all(openProbeFolder_, ec);
    ::unsetenv("VELTROPE_PLATFORM_ROOT");
  }
  // A program the build puts beside this test program, whatever the working folder.
  static std::string besideThisProgram(const std::string& name) {
    return (std::filesystem::canonical("/proc/self/exe").parent_path() / name).string();
  }
  static std::string probe() { return besideThisProgram("platform_probe"); }
  // A copy of the probe that any user can run: the build tree may sit in a folder only its
  // owner can enter.
  std::string probeForAnyUser() {
    if (openProbeFolder_.empty()) {
      char pattern[] = "/tmp/vtbXXXXXX";
      if (::mkdtemp(pattern) == nullptr) return std::string();
      openProbeFolder_ = pattern;
      std::filesystem::permissions(openProbeFolder_, std::filesystem::perms(0755));
      std::filesystem::copy_file(probe(), openProbeFolder_ + "/platform_probe");
      std::filesystem::permissions(openProbeFolder_ + "/platform_probe", std::filesystem::perms(0755));
    }
    return openProbeFolder_ + "/platform_probe";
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

 private:
  std::string openProbeFolder_;
};
