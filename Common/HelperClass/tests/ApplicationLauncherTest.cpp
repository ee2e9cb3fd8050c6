// The colour-tool launcher: the version check, the parameters it hands on and a real start
// through the platform layer.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "HelperClass/ApplicationLauncher.h"
#include "Login/LoginApp.h"
#include "RecordingGatekin.h"
#include <settara/ISettara.h>
#include "TestEvents.h"

namespace fs = std::filesystem;

namespace {

TEST(IsVersionBelow, Table) {
  const struct {
    const char* version;
    bool below;
  } cases[] = {
      {"5.3.0.12", true},   {"5.3.1.4", false},  {"5.10.0.1", false}, {"5.4.0", false},
      {"5.3.1", true},      {"6.0.0.0", false},  {"4.99.99.99", true}, {"", true},
      {"5", true},          {"5.3.2.0", false},  {"5.3.0", true},      {"5.03.01.7", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsVersionBelow(c.version, "5.3.1"), c.below) << c.version;
}

// Stands in for the process start: keeps the arguments of the last Launch and returns whatever
// result the test has set.
class RecordingLauncher : public IBrisvaneProcessLauncher {
 public:
  int Launch(const std::string& path, int flags, const std::string& server,
             const IBrisvaneParameterSet& parameters) override {
    this->path = path;
    this->flags = flags;
    this->server = server;
    // Copied, so the values can still be examined after the call, whatever happens to the
    // parameter set.
    values = parameters.Values();
    return result;
  }
  std::string path;
  // Starts at a value that no test expects, so finding 0 shows that Launch was called and passed
  // it.
  int flags = -1;
  std::string server;
  std::map<std::string, std::string> values;
  int result = 0;
};

// Logs in through the recording session manager, so the launcher finds a user, a password and a
// server without a real connection.
class Launcher : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set before the login, which is meant to go through this factory.
    CLoginApp::SetSessionManagerFactory(&RecordingGatekin::Factory);
    app = CLoginApp::GetInstance();
    ASSERT_EQ(app->DoLogin(nullptr, "operator", "s3cret pass", "10.0.0.9"), LOGIN_SUCCESS);
    launcher = ApplicationLauncher::GetInstance();
  }
  // The launcher comes from GetInstance and is shared between tests, so the process launcher,
  // parameter set and application are taken back here. The factory is reset last, after the
  // application has logged off and been released.
  void TearDown() override {
    launcher->SetProcessLauncher(nullptr);
    launcher->SetParameterSet(nullptr);
    launcher->SetApplication("", "");
    app->DoLogoff();
    app->Release();
    CLoginApp::SetSessionManagerFactory(nullptr);
  }
  CLoginApp* app = nullptr;
  ApplicationLauncher* launcher = nullptr;
};

// Supplies the needed pieces one at a time: with nothing set, and again with only the parameter
// set, the launch is refused. An unset version counts as old, as the empty string does in the
// version table.
TEST_F(Launcher, WithoutTheHostObjectsNothingStarts) {
  EXPECT_TRUE(launcher->IsOldBrisvaneVersion()) << "no version set";
  EXPECT_EQ(launcher->LaunchBrisvaneForNewCalibration(3, 4, 0), kBrisvaneNotConfigured);
  launcher->SetParameterSet(std::make_unique<BrisvaneParameterSet>());
  EXPECT_EQ(launcher->LaunchBrisvaneForReCalibration(3, 4, 2, "x.epl"), kBrisvaneNotConfigured);
  launcher->SetApplication("/opt/brisvane", "5.4.0.2");
  EXPECT_FALSE(launcher->IsOldBrisvaneVersion());
}

TEST_F(Launcher, HandsOnTheParametersAndKeepsThePasswordOutOfTheLog) {
  CapturedLog log;
  auto recording = std::make_unique<RecordingLauncher>();
  // The launcher takes ownership below; this pointer stays usable for as long as the recording
  // object is installed, which is until TearDown.
  RecordingLauncher* seen = recording.get();
  seen->result = kBrisvaneAlreadyRunning;
  launcher->SetProcessLauncher(std::move(recording));
  launcher->SetParameterSet(std::make_unique<BrisvaneParameterSet>());
  launcher->SetApplication("/opt/brisvane/Brisvane", "5.3.1.0");

  EXPECT_EQ(launcher->LaunchBrisvaneForNewCalibration(12, 34, 0), kBrisvaneAlreadyRunning);
  EXPECT_EQ(seen->path, "/opt/brisvane/Brisvane");
  EXPECT_EQ(seen->flags, 0);
  EXPECT_EQ(seen->server, app->GetServer().utf8_string());
  const std::map<std::string, std::string> base = {
      {"KEY_TARVO_USER_NAME", app->GetcpUserName().utf8_string()},
      {"KEY_TARVO_PASSWORD", "s3cret pass"},
      {"KEY_TARVO_PRINTERID", "12"},
      {"KEY_TARVO_MEDIASETID", "34"},
      {"KEY_TARVO_BRISVANE_ACTION", "0"},
      {"KEY_TARVO_LANGUAGE", GetSettara()->GetLanguageCode()},
      {"KEY_TARVO_MEASUREMENT", GetSettara()->GetMeasureUnitName()},
  };
  // Compares the whole map, so an extra key fails as well. A new calibration hands on seven values
  // and no file name.
  EXPECT_EQ(seen->values, base);

  seen->result = kBrisvaneStarted;
  EXPECT_EQ(launcher->LaunchBrisvaneForReCalibration(12, 35, 2, "/lin/a.epl"), kBrisvaneStarted);
  // The seven base values plus the file name, which only the recalibration passes.
  EXPECT_EQ(seen->values.size(), 8u);
  EXPECT_EQ(seen->values["KEY_TARVO_FILENAME_EPL"], "/lin/a.epl");
  EXPECT_EQ(seen->values["KEY_TARVO_MEDIASETID"], "35");
  EXPECT_EQ(seen->values["KEY_TARVO_BRISVANE_ACTION"], "2");

  EXPECT_TRUE(log.Has("/opt/brisvane/Brisvane"));
  // Searches for the first part of the password, so a log line that broke it at the space would be
  // caught too.
  EXPECT_FALSE(log.Has("s3cret"));
}

// The server name stays one element of the vector with its spaces and semicolon, so no shell gets
// to split or run it.
TEST(PlatformProcessLauncher, ArgumentVector) {
  EXPECT_EQ(PlatformProcessLauncher::BuildArguments("/opt/b/Brisvane", "rip; rm -rf /", 7),
            (std::vector<std::string>{"/opt/b/Brisvane", "--server", "rip; rm -rf /", "--parameters-fd", "7"}));
}

// Starts a real shell script that writes its arguments, its environment and the piped parameters
// to three files, which are then compared. The password may show up in the last one only.
TEST(PlatformProcessLauncher, StartsTheApplicationAndPipesTheParameters) {
  // The process id keeps test programs running at the same time out of each other's folder.
  const fs::path dir = fs::temp_directory_path() / ("launcher_test_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const fs::path tool = dir / "Brisvane";
  {
    // The script's arguments are --server, rip01, --parameters-fd and the descriptor number, so
    // "$4" is the pipe to read from. The inner scope closes the file before it is started.
    std::ofstream script(tool);
    script << "#!/bin/sh\n"
           << "printf '%s\\n' \"$@\" > '" << (dir / "args").string() << "'\n"
           << "env > '" << (dir / "env").string() << "'\n"
           << "cat <&\"$4\" > '" << (dir / "params").string() << "'\n";
  }
  // A newly written file is not executable, and the start would fail without this.
  fs::permissions(tool, fs::perms::owner_all);

  BrisvaneParameterSet parameters;
  parameters.Set("KEY_TARVO_USER_NAME", "anna");
  parameters.Set("KEY_TARVO_PASSWORD", "top secret");
  PlatformProcessLauncher launcher;
  EXPECT_EQ(launcher.Launch((dir / "missing").string(), 0, "rip01", parameters), kBrisvaneStartFailed);
  ASSERT_EQ(launcher.Launch(tool.string(), 0, "rip01", parameters), kBrisvaneStarted);
  ASSERT_TRUE(launcher.Started());
  ASSERT_TRUE(launcher.Started()->wait(10000));
  EXPECT_EQ(launcher.Started()->exitCode(), 0);

  const auto read = [&](const char* name) {
    std::ifstream in(dir / name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  };
  // Each key and value ends in a zero byte: 19 + 11 + 20 + 5 = 55. The length is given because a
  // plain C string would stop at the first zero. The password comes first, although it was set
  // second, because the keys arrive sorted.
  EXPECT_EQ(read("params"), std::string("KEY_TARVO_PASSWORD\0top secret\0KEY_TARVO_USER_NAME\0anna\0", 55));
  // Only the beginning is compared, since the descriptor number on the last line can differ from
  // run to run.
  EXPECT_EQ(read("args").rfind("--server\nrip01\n--parameters-fd\n", 0), 0u) << read("args");
  EXPECT_EQ(read("args").find("secret"), std::string::npos);
  EXPECT_EQ(read("env").find("secret"), std::string::npos);
  fs::remove_all(dir);
}

}  // namespace
