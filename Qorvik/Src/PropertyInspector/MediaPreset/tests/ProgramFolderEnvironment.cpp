// Every test of this program finds the pictures beside the program, as the driver library
// finds them beside itself, from whatever folder it runs.
#include <gtest/gtest.h>

#include <filesystem>

#include <wx/string.h>

#include "Localization/ProgramFolder.h"

namespace {

class ProgramFolderEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    // Before the application object exists: the program's own path from the process.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
    SetProgramFolder(wxString::FromUTF8(program.parent_path().string() + "/"));
  }
  void TearDown() override { SetProgramFolder(""); }
};

[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new ProgramFolderEnvironment);

}  // namespace
