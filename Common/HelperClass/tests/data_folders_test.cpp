/*
 * Checks where the process puts its data, temporary, backup and preview files, and what form its
 * random identifiers take. The fixture moves the machine root to a throwaway folder through an
 * environment variable; the tests then call InitializeCommonServices and compare the resulting
 * paths as text, trailing slash included. Some folders are also looked up on disk for existence
 * and permissions. The user's cache folder gets the same treatment through XDG_CACHE_HOME.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <set>

#include "HelperClass/DataFolders.h"

namespace fs = std::filesystem;

namespace {

// Points the machine root at a fresh folder before the data folder is first asked for.
class DataFolders : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string pattern = (fs::temp_directory_path() / "vt-data-XXXXXX").string();
    // mkdtemp overwrites the six X characters in place, so it needs a writable buffer, and the
    // pattern names the real folder only after this call.
    ASSERT_TRUE(mkdtemp(pattern.data()));
    root = pattern;
    setenv("VELTROPE_PLATFORM_ROOT", root.c_str(), 1);
  }
  static void TearDownTestSuite() {
    std::error_code ignored;
    // The error_code overload reports a failed removal without throwing, so clean-up cannot abort
    // the run.
    fs::remove_all(root, ignored);
  }
  static std::string root;
};
std::string DataFolders::root;

mode_t ModeOf(const wxString& path) {
  struct stat st {};
  EXPECT_EQ(::stat(path.utf8_str(), &st), 0) << path;
  // The mask drops the file type bits and keeps the permission, set-id and sticky bits. If stat
  // failed, the zeroed struct makes this 0.
  return st.st_mode & 07777;
}

}  // namespace

TEST_F(DataFolders, LayoutUnderTheMachineRoot) {
  InitializeCommonServices("/opt/veltrope/");
  const std::string data = root + "/ProgramData/Zantrel/Zantrel Tarvo Vururazir Driver/";
  EXPECT_EQ(GetDataFolder(), data);
  EXPECT_EQ(GetDataFolder(), GetDataFolder());
  EXPECT_EQ(GetTempFolder(), data + "Temp/");
  EXPECT_EQ(GetBackupFolder(), data + "Backup/");
  EXPECT_EQ(GetClientPreviewFolder(), data + "ClientPreview/" + GetInstanceUuid() + "/");
  EXPECT_EQ(GetLogosFolder(), GetClientPreviewFolder() + "Logos/");
  EXPECT_EQ(GetProgramFolder(), "/opt/veltrope/");
  EXPECT_EQ(GetMonitorProfileFolder(), "/opt/veltrope/MonitorProfile/");
  EXPECT_EQ(GetIconsFolder(), "/opt/veltrope/Resources/Icons/");

  // Created, and never writable by others whatever the umask allows.
  for (const wxString& folder : {GetDataFolder(), GetTempFolder()}) {
    EXPECT_TRUE(fs::is_directory(std::string(folder.utf8_str())));
    EXPECT_EQ(ModeOf(folder) & S_IWOTH, 0u) << folder;
  }
  // The backup path was already asked for above, yet asking only builds the name and creates
  // nothing.
  EXPECT_FALSE(fs::exists(std::string(GetBackupFolder().utf8_str())));
}

TEST_F(DataFolders, EachRunGetsItsOwnPreviewFolder) {
  InitializeCommonServices("/opt/veltrope/");
  const wxString first = GetClientPreviewFolder();
  InitializeCommonServices("/opt/veltrope/");  // the next request in the same process
  EXPECT_NE(GetClientPreviewFolder(), first);
  EXPECT_TRUE(fs::is_directory(std::string(GetTempFolder().utf8_str())));
}

TEST(Uuid, IsRandomVersionFourInLowerCase) {
  // The third group must start with the version digit 4 and the fourth with 8, 9, a or b, the
  // variant bits 10.
  const std::regex form("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
  std::set<std::string> seen;
  for (int i = 0; i < 64; ++i) {
    const std::string uuid(GenerateUuidString().utf8_str());
    ASSERT_EQ(uuid.size(), 36u);
    EXPECT_TRUE(std::regex_match(uuid, form)) << uuid;
    seen.insert(uuid);
  }
  EXPECT_EQ(seen.size(), 64u);
}

TEST(QorvikDataFolder, IsCreatedInTheUserCache) {
  std::string pattern = (fs::temp_directory_path() / "vt-home-XXXXXX").string();
  ASSERT_TRUE(mkdtemp(pattern.data()));
  setenv("XDG_CACHE_HOME", pattern.c_str(), 1);
  const wxString folder = GetQorvikDataFolder();
  EXPECT_EQ(folder, pattern + "/Qorvik");
  EXPECT_TRUE(fs::is_directory(std::string(folder.utf8_str())));
  EXPECT_EQ(ModeOf(folder) & S_IWOTH, 0u);
  fs::remove_all(pattern);
}
