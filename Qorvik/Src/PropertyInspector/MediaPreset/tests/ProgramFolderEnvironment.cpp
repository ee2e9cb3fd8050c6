// Every test of this program finds the pictures beside the program, as the driver library
// finds them beside itself, from whatever folder it runs.
#include <gtest/gtest.h>

#include <wx/filename.h>
#include <wx/stdpaths.h>

#include "Localization/ProgramFolder.h"

namespace {

class ProgramFolderEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    SetProgramFolder(wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath(wxPATH_GET_SEPARATOR));
  }
  void TearDown() override { SetProgramFolder(""); }
};

[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new ProgramFolderEnvironment);

}  // namespace
