#pragma once
// A test's own machine: a temporary machine root (VELTROPE_PLATFORM_ROOT) beside the simulated
// server seeded from the examples (in this process), with the tools of this build. The printer
// installed from <root>/medium is removed and the helpers of the root are ended at the case's end.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "dravix/SimServer.h"

namespace e2e {

struct ToolResult {
  int code = -1;
  std::string output;
};
ToolResult RunTool(const std::vector<std::string>& argv);

// The folder of this build's programs.
std::string BinFolder();
std::string ReadFile(const std::filesystem::path& file);
// The regular files of a folder, by name.
std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder);

class SimulatedMachine : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // A case's own settings of the simulated server, before it starts.
  virtual void AdjustServer(dravix::SimServer::Options&) {}
  // What the case started beside the machine, ended after its helpers and before the server.
  virtual void StopServices() {}

  std::string DataFolder() const;
  // The driver asks for a sent job's status at a short period of its own setting.
  void AskStatusOften() const;

  std::string m_root, m_machine;
  std::unique_ptr<dravix::SimServer> m_server;
};

}  // namespace e2e
