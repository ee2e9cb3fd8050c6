/*
 * Checks how a local folder is turned into its server and share name by means of a mount table.
 * Each test writes its own table and points an environment variable at it, so the machine's real
 * mounts play no part.
 */
#include "platform/network_names.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

class NetworkNamesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running at the same time from sharing a table.
    m_table = std::filesystem::temp_directory_path() / ("vt-mounts-" + std::to_string(getpid()));
    // Mount tables write a space as octal 040 after a backslash, so the entry for media has to be
    // decoded before it can match a folder with a real space. The mount point /mnt/other/ ends in
    // a slash, which must not double the one in the result.
    std::ofstream(m_table) << "/dev/sda1 / ext4 rw 0 0\n"
                              "proc /proc proc rw 0 0\n"
                              "//fileserver/export /mnt/export cifs rw,vers=3.0 0 0\n"
                              "//nas/media\\040files /srv/media\\040share cifs rw 0 0\n"
                              "tmpfs /mnt/export/scratch tmpfs rw 0 0\n"
                              "//other/share /mnt/other/ smb3 rw 0 0\n"
                              "nas:/vol /mnt/nfs nfs4 rw 0 0\n";
    setenv(platform::kMountTableVariable, m_table.c_str(), 1);
  }
  void TearDown() override {
    unsetenv(platform::kMountTableVariable);
    std::filesystem::remove(m_table);
  }
  std::filesystem::path m_table;
};

TEST_F(NetworkNamesTest, FoldersOnNetworkMountsGetTheirServerAndShare) {
  const struct {
    const char* folder;
    const char* universal;  // null: none
  } cases[] = {
      {"/mnt/export", "//fileserver/export"},
      {"/mnt/export/", "//fileserver/export/"},
      {"/mnt/export/jobs/out", "//fileserver/export/jobs/out"},
      {"/srv/media share/prints", "//nas/media files/prints"},
      {"/mnt/other/a", "//other/share/a"},
      // A local mount below the share hides it; other file systems, and names that only
      // begin like a mount point, have none.
      {"/mnt/export/scratch/x", nullptr},
      {"/mnt/exporter", nullptr},
      {"/mnt/nfs/x", nullptr},
      {"/home/user", nullptr},
      {"relative/folder", nullptr},
      {"", nullptr},
  };
  for (const auto& c : cases) {
    const auto name = platform::UniversalName(c.folder);
    if (c.universal) {
      ASSERT_TRUE(name.has_value()) << c.folder;
      EXPECT_EQ(*name, c.universal) << c.folder;
    } else {
      // value_or shows the unexpected name in the message.
      EXPECT_FALSE(name.has_value()) << c.folder << " -> " << name.value_or("");
    }
  }
}

TEST_F(NetworkNamesTest, AMissingMountTableGivesNone) {
  // Replaces the path set by SetUp; TearDown clears the variable either way.
  setenv(platform::kMountTableVariable, (m_table.string() + ".missing").c_str(), 1);
  EXPECT_FALSE(platform::UniversalName("/mnt/export/jobs").has_value());
}

}  // namespace
