/*
 * Checks the setup library's inner functions one by one: printer ids, the connection file,
 * deletion of files and folders, spooler control, path splitting and the choice of environment.
 * The Services tests each work in a fresh temporary folder, which SetUp names to the platform
 * layer through environment variables before any call is made and TearDown deletes. The PathParts
 * tests need no such set-up, and the Environment test sets its own variable.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "SetupServices.h"
#include "Stallord/PrinterUniqueId.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/registry.h"
#include "platform/services.h"
#include "platform/spooler.h"
#include "platform/text.h"

namespace {

namespace fs = std::filesystem;

class Services : public ::testing::Test {
 protected:
  void SetUp() override {
    // Filled in by mkdtemp, hence a writable array.
    char pattern[] = "/tmp/vtuXXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    root_ = pattern;
    ::setenv("VELTROPE_PLATFORM_ROOT", root_.c_str(), 1);
    ::setenv("VELTROPE_PLATFORM_SLEEP_SCALE", "0", 1);
  }
  void TearDown() override {
    fs::remove_all(root_);
    ::unsetenv("VELTROPE_PLATFORM_ROOT");
    ::unsetenv("VELTROPE_PLATFORM_SLEEP_SCALE");
  }
  static std::string key(const std::string& printer) { return std::string(plat::kPrintersKey) + printer + "\\"; }
  // The printer's key must exist, as the opened key is used without a check; tests create it first
  // with registryCreateKey.
  static std::string value(const std::string& printer, const char* name) {
    std::string v;
    plat::RegistryKey::open(key(printer))->queryString(name, v);
    return v;
  }
  void write(const std::string& file, const std::string& text) {
    fs::create_directories(fs::path(file).parent_path());
    std::ofstream(file) << text;
  }
  std::string root_;
};

TEST_F(Services, UniqueIdsAreCreatedOnceAndDifferBetweenPrinters) {
  // A printer without a key gives an error code, and the next line makes sure that the failed call
  // didn't create the key.
  EXPECT_EQ(stallord::GenerateUniqueID(L"Missing"), plat::kFileNotFound);
  EXPECT_FALSE(plat::RegistryKey::open(key("Missing")));
  ASSERT_TRUE(plat::registryCreateKey(key("A")));
  ASSERT_TRUE(plat::registryCreateKey(key("B")));
  EXPECT_EQ(stallord::GenerateUniqueID(L"A"), 0u);
  EXPECT_EQ(stallord::GenerateUniqueID(L"B"), 0u);
  const std::string a = value("A", "UniqueID");
  EXPECT_EQ(a.rfind("ZantrelVeltrope", 0), 0u);
  EXPECT_NE(a, value("B", "UniqueID"));  // also within one second
  EXPECT_EQ(value("A", "Type"), "Quenta");
  // The second call succeeds but keeps the id, because an id that changed would cut the printer
  // off from whatever is stored under it.
  EXPECT_EQ(stallord::GenerateUniqueID(L"A"), 0u);
  EXPECT_EQ(value("A", "UniqueID"), a);
  EXPECT_EQ(stallord::ReadUniqueID(L"A"), plat::utf8ToWideLenient(a));
}

TEST_F(Services, AnOverLongIdIsReplacedAndAnyTypeKept) {
  ASSERT_TRUE(plat::registryCreateKey(key("A")));
  auto k = plat::RegistryKey::open(key("A"));
  // An id of 130 characters is too long: reading it gives an empty string, and GenerateUniqueID
  // then writes a new one. The Type is left alone, so "Other" is not replaced by "Quenta".
  k->setString("UniqueID", std::string(130, 'x'));
  k->setString("Type", "Other");
  EXPECT_EQ(stallord::ReadUniqueID(L"A"), L"");
  stallord::GenerateUniqueID(L"A");
  EXPECT_EQ(value("A", "UniqueID").rfind("ZantrelVeltrope", 0), 0u);
  EXPECT_EQ(value("A", "Type"), "Other");
  // Here the result is just 1 for failure and 0 for success, not the error code that
  // GenerateUniqueID returns.
  EXPECT_EQ(stallord::AssignUniqueID(L"Missing"), 1);
  EXPECT_EQ(stallord::AssignUniqueID(L"A"), 0);
}

TEST_F(Services, TheConnectionFileGoesIntoTheUniqueIdsFolder) {
  // Without an id there is no folder to write to, so the call fails; the id has to be generated
  // first.
  EXPECT_FALSE(stallord::WriteConnectionFile(L"A", L"text"));
  ASSERT_TRUE(plat::registryCreateKey(key("A")));
  stallord::GenerateUniqueID(L"A");
  ASSERT_TRUE(stallord::WriteConnectionFile(L"A", L"server=rip"));
  std::ifstream in(plat::userAppData(false) + "/" + value("A", "UniqueID") + "/VeltropeConnection");
  std::string text;
  std::getline(in, text);
  EXPECT_EQ(text, "server=rip");
}

TEST_F(Services, DeleteLockedFileMovesAHeldFileAwayUntilTheRestart) {
  // A file that doesn't exist counts as deleted.
  EXPECT_EQ(stallord::DeleteLockedFile(plat::utf8ToWideLenient(root_ + "/none.dll")), 0);
  const std::string lib = root_ + "/Windows/QJVMON.dll";
  write(lib, "x");
  EXPECT_EQ(stallord::DeleteLockedFile(plat::utf8ToWideLenient(lib)), 0);
  EXPECT_FALSE(fs::exists(lib));
  write(lib, "y");
  plat::holdFile(lib);
  // The -1 doesn't mean that the file is still in its place: it was moved to the drive root and
  // noted for deletion at the next restart. The old path is therefore free for a new file at once.
  EXPECT_EQ(stallord::DeleteLockedFile(plat::utf8ToWideLenient(lib)), -1);
  EXPECT_FALSE(fs::exists(lib));
  const auto pending = plat::pendingRestartDeletions();
  ASSERT_EQ(pending.size(), 1u);
  EXPECT_EQ(pending[0].rfind(plat::driveRoot() + "/", 0), 0u);
  EXPECT_TRUE(fs::exists(pending[0]));
  plat::simulateRestart();
  EXPECT_FALSE(fs::exists(pending[0]));
}

TEST_F(Services, FolderTreesAreEmptiedButTheFolderStays) {
  write(root_ + "/tree/a.txt", "a");
  write(root_ + "/tree/sub/deeper/b.txt", "b");
  // The pattern's "*" stands for the content: files and nested folders go, and the named folder
  // stays, empty.
  stallord::DeleteFolderTree(plat::utf8ToWideLenient(root_ + "/tree/*"));
  EXPECT_TRUE(fs::exists(root_ + "/tree"));
  EXPECT_TRUE(fs::is_empty(root_ + "/tree"));
  // A source path of 260 characters is refused.
  EXPECT_FALSE(stallord::CopyFolderTree(std::wstring(260, L'x'), L"/tmp"));
}

TEST_F(Services, PortsAreLookedUpExactly) {
  ASSERT_TRUE(plat::spooler::addMonitor({"VeltropePrintMon", "Windows x64", "QJVMON.dll"}));
  // The monitor has to be added first, since this key lies below it and is used without a check.
  plat::RegistryKey::open(std::string(plat::kMonitorsKey) + "VeltropePrintMon\\Ports")->setString("Zantrel_Veltrope", "");
  EXPECT_TRUE(stallord::StopSpooler());
  EXPECT_FALSE(stallord::IsSpoolerRunning());
  // Stopping a stopped spooler and starting a running one both succeed, so callers needn't ask for
  // its state first.
  EXPECT_TRUE(stallord::StopSpooler());  // already stopped: not an error
  EXPECT_TRUE(stallord::StartSpooler());
  EXPECT_TRUE(stallord::StartSpooler());  // already running
  EXPECT_TRUE(stallord::PortExists(nullptr, L"Zantrel_Veltrope"));
  // Port names are compared with their case, unlike what a Windows user may expect.
  EXPECT_FALSE(stallord::PortExists(nullptr, L"zantrel_veltrope"));
}

TEST(PathParts, SplitAtTheLastSeparator) {
  // Both kinds of separator count and the last one wins: in a\b/c that is the slash at index 3.
  EXPECT_EQ(stallord::FindLastPathSeparator(L"a\\b/c"), 3);
  EXPECT_EQ(stallord::FindLastPathSeparator(L"abc"), -1);
  EXPECT_EQ(stallord::GetFileNamePart(L"./Release/WinDll/i386x64/VarnockVeltrope.PPD"), L"VarnockVeltrope.PPD");
  EXPECT_EQ(stallord::GetFileNamePart(L"plain"), L"plain");
  EXPECT_EQ(stallord::StripTrailingSeparator(L"a/b/"), L"a/b");
  // The folder part keeps its final separator, so a file name can be appended directly;
  // StripTrailingSeparator is there for callers that want it gone.
  EXPECT_EQ(stallord::GetFolderPart(L"a/b/c.txt"), L"a/b/");
  // Only the part after the last dot counts, and it comes without the dot.
  EXPECT_EQ(stallord::GetExtensionPart("a/b.tar.gz"), "gz");
  EXPECT_EQ(stallord::GetExtensionPart("a/b"), "");
}

TEST(Environment, FollowsTheArchitecture) {
  ::setenv("VELTROPE_PLATFORM_ARCH", "6", 1);
  // The three answers differ within one process, so the variable is read anew on each call. Value
  // 6 and no value at all both give the 64-bit name; 0 gives the 32-bit one.
  EXPECT_EQ(stallord::EnvironmentName(), L"Windows x64");
  ::setenv("VELTROPE_PLATFORM_ARCH", "0", 1);
  EXPECT_EQ(stallord::EnvironmentName(), L"Windows NT x86");
  ::unsetenv("VELTROPE_PLATFORM_ARCH");
  EXPECT_EQ(stallord::EnvironmentName(), L"Windows x64");
}

}  // namespace
