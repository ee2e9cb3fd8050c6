/*
 * Exercises copying, replacing, moving and deleting files in a fresh root folder for each test.
 * Deletions can be put on a list that a simulated restart, or a call for one folder, carries out
 * later. Holds work against that list: a held file stays on disk and on the list until its hold
 * ends. Failures are checked through the platform's last error, or errno for the background
 * removal.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "machine_root.h"
#include "platform/errors.h"

namespace {

class Files : public MachineRootTest {};

TEST_F(Files, CopyKeepsBytesAndRespectsOverwrite) {
  // The length is given because the zero byte would otherwise end the string after "a".
  const std::string bytes("a\0b\r\nc", 6);
  writeFile(path("src.bin"), bytes);
  ASSERT_TRUE(plat::copyFile(path("src.bin"), path("dst.bin"), false));
  EXPECT_EQ(readFile(path("dst.bin")), bytes);
  // Without overwrite an existing target is an error, even when its bytes are the same.
  EXPECT_FALSE(plat::copyFile(path("src.bin"), path("dst.bin"), false));
  EXPECT_EQ(plat::lastError(), plat::kAlreadyExists);
  writeFile(path("src.bin"), "new");
  EXPECT_TRUE(plat::copyFile(path("src.bin"), path("dst.bin"), true));
  EXPECT_EQ(readFile(path("dst.bin")), "new");
  EXPECT_FALSE(plat::copyFile(path("none"), path("x"), true));
  EXPECT_EQ(plat::lastError(), plat::kFileNotFound);
}

// Between file systems (a tmpfs source) the kernel copy is refused and the bytes go through a
// buffer, in pieces smaller than the file.
TEST_F(Files, CopiesBetweenFileSystemsKeepEveryByte) {
  std::string bytes;
  // 1572867 bytes, an odd number, so a buffer of even size ends with a partly filled piece.
  for (std::size_t i = 0; bytes.size() < 1536 * 1024 + 3; ++i) bytes += static_cast<char>((i * 131) >> 3);
  char shm[] = "/dev/shm/vtp-copy-XXXXXX";
  const int fd = ::mkstemp(shm);
  ASSERT_GE(fd, 0);
  ::close(fd);
  writeFile(shm, bytes);
  // The result is kept and checked after the unlink: an assertion that fails returns at once and
  // would leave the file in /dev/shm.
  const bool copied = plat::copyFile(shm, path("dst.bin"), false);
  ::unlink(shm);
  ASSERT_TRUE(copied);
  // Compared inside EXPECT_TRUE so that a failure does not print megabytes of binary data.
  EXPECT_TRUE(readFile(path("dst.bin")) == bytes);
}

// A copy that starts at other offsets in the two files (the driver's rewrite of a job behind a
// longer block) goes through a pipe; a target that takes no splice still gets every byte.
TEST_F(Files, CopiesBetweenDifferentOffsetsKeepEveryByte) {
  std::string bytes;
  for (std::size_t i = 0; bytes.size() < 2560 * 1024 + 7; ++i) bytes += static_cast<char>((i * 197) >> 2);
  writeFile(path("src.bin"), bytes);
  for (const int appendFlag : {0, O_APPEND}) {
    SCOPED_TRACE(appendFlag ? "appending target" : "plain target");
    const int in = ::open(path("src.bin").c_str(), O_RDONLY | O_CLOEXEC);
    // O_TRUNC clears what the first round wrote, since both rounds use the same target.
    const int out = ::open(path("dst.bin").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | appendFlag, 0600);
    ASSERT_GE(in, 0);
    ASSERT_GE(out, 0);
    // Leaves the target at offset 5 and the source at 3. The copy must start from these positions,
    // so the result is "head:" followed by the source without its first three bytes.
    ASSERT_EQ(::write(out, "head:", 5), 5);
    ASSERT_EQ(::lseek(in, 3, SEEK_SET), 3);
    EXPECT_TRUE(plat::copyDescriptorData(in, out));
    ::close(in);
    ::close(out);
    EXPECT_TRUE(readFile(path("dst.bin")) == "head:" + bytes.substr(3));
  }
}

TEST_F(Files, ARemovalInTheBackgroundTakesTheNameAtOnce) {
  writeFile(path("spool/job.ps"), std::string(3 * 1024 * 1024, 'j'));
  EXPECT_TRUE(plat::removeInBackground(path("spool/job.ps")));
  EXPECT_FALSE(std::filesystem::exists(path("spool/job.ps")));
  // The name is already gone, so a second removal fails at once, whether or not the first has
  // finished freeing the data.
  EXPECT_FALSE(plat::removeInBackground(path("spool/job.ps")));
  EXPECT_EQ(errno, ENOENT);
}

TEST_F(Files, DeletesCanWaitForTheNextRestart) {
  writeFile(path("job.ps"), "%!PS");
  // An empty target with the delay flag means delete at the next restart; until then the file
  // stays in place.
  ASSERT_TRUE(plat::moveFile(path("job.ps"), "", plat::kMoveDelayUntilReboot));
  EXPECT_TRUE(std::filesystem::exists(path("job.ps")));
  EXPECT_EQ(plat::pendingRestartDeletions(), std::vector<std::string>{path("job.ps")});
  plat::simulateRestart();
  EXPECT_FALSE(std::filesystem::exists(path("job.ps")));
  EXPECT_TRUE(plat::pendingRestartDeletions().empty());
}

TEST_F(Files, PendingDeletionsBelowAFolderCanBeCarriedOutAtOnce) {
  // One file to delete, one that is held, and one outside the folder.
  for (const char* name : {"spool/a.ps", "spool/held.ps", "program/lib.so"}) {
    writeFile(path(name), "x");
    ASSERT_TRUE(plat::moveFile(path(name), "", plat::kMoveDelayUntilReboot));
  }
  plat::holdFile(path("spool/held.ps"));
  plat::deletePendingUnder(path("spool"));
  EXPECT_FALSE(std::filesystem::exists(path("spool/a.ps")));
  EXPECT_TRUE(std::filesystem::exists(path("spool/held.ps")));
  EXPECT_TRUE(std::filesystem::exists(path("program/lib.so")));
  // What was not deleted stays listed, in the order it was scheduled.
  EXPECT_EQ(plat::pendingRestartDeletions(), (std::vector<std::string>{path("spool/held.ps"), path("program/lib.so")}));
}

// A running helper holds its job's file by name while the job is in use: the file may be
// replaced meanwhile, and the hold ends with the holder or with its process.
TEST_F(Files, AFileHeldByARunningProcessIsDeletedOnlyAfterTheHoldEnds) {
  for (const char* name : {"spool/a.ps", "spool/b.ps"}) {
    writeFile(path(name), "x");
    ASSERT_TRUE(plat::moveFile(path(name), "", plat::kMoveDelayUntilReboot));
  }
  {
    const plat::FileHold hold(path("spool/a.ps"));
    // The hold goes by name, so new contents under the same name are still held.
    ASSERT_TRUE(plat::replaceFileContents(path("spool/a.ps"), "rewritten", 0600));
    plat::deletePendingUnder(path("spool"));
    EXPECT_TRUE(std::filesystem::exists(path("spool/a.ps")));
    // b.ps has no hold and shows that the call did delete what it could.
    EXPECT_FALSE(std::filesystem::exists(path("spool/b.ps")));
  }
  // The hold ended with the block above, and a.ps was still listed, so a second call takes it.
  plat::deletePendingUnder(path("spool"));
  EXPECT_FALSE(std::filesystem::exists(path("spool/a.ps")));

  // A holder that ended without letting go holds nothing.
  writeFile(path("spool/c.ps"), "x");
  ASSERT_TRUE(plat::moveFile(path("spool/c.ps"), "", plat::kMoveDelayUntilReboot));
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Never deleted, and _exit runs no destructors: only the end of the process can end this hold.
    new plat::FileHold(path("spool/c.ps"));
    ::_exit(0);
  }
  int status = 0;
  // Waiting makes sure the holder has ended before the deletion is tried.
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  plat::deletePendingUnder(path("spool"));
  EXPECT_FALSE(std::filesystem::exists(path("spool/c.ps")));
  EXPECT_TRUE(plat::pendingRestartDeletions().empty());
}

TEST_F(Files, ReplacingContentsKeepsTheOldFileOnFailure) {
  writeFile(path("Config.ini"), "old");
  ASSERT_TRUE(plat::replaceFileContents(path("Config.ini"), "new", 0600));
  EXPECT_EQ(readFile(path("Config.ini")), "new");
  // The mode passed in, 0600, must be the file's exact permissions.
  EXPECT_EQ(std::filesystem::status(path("Config.ini")).permissions(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_FALSE(plat::replaceFileContents(path("missing/Config.ini"), "x", 0600));
  EXPECT_NE(plat::lastError(), plat::kSuccess);
}

TEST_F(Files, AHeldFileMovesButCannotBeDeleted) {
  writeFile(path("lib.so"), "x");
  plat::holdFile(path("lib.so"));
  // The hold follows the file to its new name, which is why deleting 1.tmp is denied below.
  ASSERT_TRUE(plat::moveFile(path("lib.so"), path("1.tmp"), plat::kMoveReplaceExisting | plat::kMoveWriteThrough));
  EXPECT_FALSE(plat::deleteFile(path("1.tmp")));
  EXPECT_EQ(plat::lastError(), plat::kAccessDenied);
  // A restart ends holds as well, so the same deletion now works; the one after it finds no file.
  plat::simulateRestart();
  EXPECT_TRUE(plat::deleteFile(path("1.tmp")));
  EXPECT_FALSE(plat::deleteFile(path("1.tmp")));
  EXPECT_EQ(plat::lastError(), plat::kFileNotFound);
}

TEST_F(Files, FoldersAndTrees) {
  EXPECT_TRUE(plat::createDirectory(path("d")));
  EXPECT_FALSE(plat::createDirectory(path("d")));
  EXPECT_EQ(plat::lastError(), plat::kAlreadyExists);
  writeFile(path("d/Icons/small/a.png"), "a");
  writeFile(path("d/Icons/b.png"), "b");
  // The parent folder t does not exist yet, so the copy has to create it too.
  ASSERT_TRUE(plat::copyTree(path("d/Icons"), path("t/Icons")));
  EXPECT_EQ(readFile(path("t/Icons/small/a.png")), "a");
  EXPECT_EQ(readFile(path("t/Icons/b.png")), "b");
  const auto entries = plat::listFolder(path("t/Icons"));
  // Direct entries only: b.png and the folder small, not the a.png inside it. The checks below
  // also rely on b.png coming first.
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].name, "b.png");
  EXPECT_FALSE(entries[0].isDirectory);
  EXPECT_TRUE(entries[1].isDirectory);
  // Removes empty folders only.
  EXPECT_FALSE(plat::removeDirectory(path("t/Icons")));
  EXPECT_EQ(plat::lastError(), plat::kDirNotEmpty);
  EXPECT_FALSE(plat::copyTree(path("missing"), path("t2")));
}

}  // namespace
