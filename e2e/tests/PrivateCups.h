#pragma once
// A test's own CUPS world: a machine of its own (SimulatedMachine), a private CUPS scheduler
// whose backend `veltrope` is this build's,
// and printers installed, configured, printed to and removed as a user does, with the tools of
// this build. The scheduler runs the backend as root, so its tests need root, as CI has.
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "SimulatedMachine.h"

namespace e2e {

// Polls until `done` holds or the bound has passed; the last answer.
bool Eventually(const std::function<bool()>& done, std::chrono::seconds bound = std::chrono::seconds(120));

class PrivateCups : public SimulatedMachine {
 protected:
  void SetUp() override;
  void StopServices() override;

  struct Queue {
    std::string name;
    std::string device;
  };
  // The scheduler's queues, by name.
  static std::vector<Queue> Queues();
  static std::optional<bool> Accepting(const std::string& queue);
  // A CUPS job's state, by its id (the ids stay with a job that moves).
  static bool Completed(int id);

  // Through the set-up library, as the installer does: its output holds the progress texts.
  ToolResult Install(const std::string& printer);
  ToolResult Remove();
  // The printer configured for the example server, asking for a sent job's status at a short period.
  void Configure(const std::string& printer);
  // `lp -d QUEUE FILE`: the CUPS job's id.
  int Lp(const std::string& queue, const std::filesystem::path& file);

  // Every entry of the spool folder, files and folders.
  std::vector<std::filesystem::path> SpoolEntries() const;
  // The jobs the server stored.
  std::vector<std::filesystem::path> Stored() const;
  std::string ProgramFolder() const;
};

}  // namespace e2e
