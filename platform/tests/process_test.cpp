/*
 * Covers command-line splitting, the mapping of file names, and processes that are really started.
 * spawnProcess takes a ready argument list, createProcess a whole command line, and the taskkill
 * and RUNDLL32 lines are judged by their effects: ended processes, a stopped service or a recorded
 * installation. The process tests run the probe program, which registers itself, sleeps or exits
 * as its arguments say.
 */
#include "platform/process.h"

#include <signal.h>
#include <unistd.h>

#include <cstdio>

#include "machine_root.h"
#include "platform/dynlib.h"
#include "platform/errors.h"
#include "platform/machine.h"
#include "platform/services.h"

namespace {

using Args = std::vector<std::string>;

TEST(CommandLine, SplitsByTheSystemsQuotingRules) {
  const struct {
    const char* line;
    Args args;
  } cases[] = {
      {"\"/opt/Zantrel Tarvo/Driver/Tolvane.exe\" -t", {"/opt/Zantrel Tarvo/Driver/Tolvane.exe", "-t"}},
      {"taskkill /F /IM Tolvane.exe", {"taskkill", "/F", "/IM", "Tolvane.exe"}},
      {"p \"a b\" c", {"p", "a b", "c"}},
      {"p a\\\\\\\"b", {"p", "a\\\"b"}},
      {"p a\\\\\"b c\"", {"p", "a\\b c"}},
      {"p C:\\dir\\ \"x\"\"y\"", {"p", "C:\\dir\\", "x\"y"}},
      {"  p\t\"\"  ", {"p", ""}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(plat::parseCommandLine(c.line), c.args) << c.line;
}

TEST(FileNames, DeliverablesMapToTheirLocalNames) {
  EXPECT_EQ(plat::mappedFileName("Veltrope.dll"), "libVeltrope.so");
  EXPECT_EQ(plat::mappedFileName("STALLORD.DLL"), "libStallord.so");
  EXPECT_EQ(plat::mappedFileName("Tolvane.exe"), "Tolvane");
  // Not every .dll is renamed: this one keeps its name, case included.
  EXPECT_EQ(plat::mappedFileName("QJVPS.DLL"), "QJVPS.DLL");
  EXPECT_EQ(plat::DynamicLibrary::resolve(".\\Veltrope.dll"), "./libVeltrope.so");
  // A bare name resolves to an absolute path. Only the first character is compared, as the folder
  // depends on where the tests run.
  EXPECT_EQ(plat::DynamicLibrary::resolve("Stallord.dll").substr(0, 1), "/");
  EXPECT_FALSE(plat::DynamicLibrary::load(".\\Nothing.dll"));
  EXPECT_EQ(plat::lastError(), plat::kFileNotFound);
}

class Processes : public MachineRootTest {
 protected:
  // A copy of the probe under the given name, so that the program's image is that name.
  std::string probeAs(const std::string& name) {
    // copy_file throws if the target exists, so a test can ask for each name only once.
    const std::string target = path("bin/" + name);
    std::filesystem::create_directories(path("bin"));
    std::filesystem::copy_file(probe(), target);
    return target;
  }
  // Returns once the child has printed "ready", which it does after registering. The parent closes
  // its own write end, so a child that fails to start makes the read return 0 instead of blocking.
  // The caller must kill and reap the process.
  static int startAndWaitReady(const std::string& program, const std::string& image) {
    int fds[2];
    EXPECT_EQ(::pipe(fds), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::dup2(fds[1], 1);
      ::execl(program.c_str(), program.c_str(), "register", image.c_str(), nullptr);
      ::_exit(127);
    }
    ::close(fds[1]);
    char buffer[8] = {};
    EXPECT_GT(::read(fds[0], buffer, sizeof buffer), 0);
    ::close(fds[0]);
    return pid;
  }
  // waitpid returns 0 only for a child that still runs. One that has ended is reaped by this call,
  // so its pid must not be used afterwards.
  static bool alive(int pid) {
    int status = 0;
    return ::waitpid(pid, &status, WNOHANG) == 0;
  }
};

TEST_F(Processes, SpawnWaitAndExitCode) {
  auto p = plat::spawnProcess({probe(), "exit", "7"});
  ASSERT_TRUE(p);
  EXPECT_TRUE(p->wait());
  EXPECT_EQ(p->exitCode(), 7);
  auto slow = plat::spawnProcess({probe(), "sleep", "5"});
  EXPECT_FALSE(slow->wait(50));
  ::kill(slow->pid(), SIGKILL);
  EXPECT_TRUE(slow->wait());
  EXPECT_FALSE(plat::spawnProcess({path("no-such-program")}));
  EXPECT_EQ(plat::lastError(), plat::kFileNotFound);
  plat::Environment env{"ONLY=1"};
  // The given environment replaces the parent's instead of adding to it, so HOME must be empty,
  // and the shell must start in the given folder.
  auto inFolder = plat::spawnProcess({"/bin/sh", "-c", "test \"$PWD\" = \"" + root_ + "\" && test \"$ONLY\" = 1 && test -z \"$HOME\""}, &env, &root_);
  ASSERT_TRUE(inFolder);
  inFolder->wait();
  EXPECT_EQ(inFolder->exitCode(), 0);
}

TEST_F(Processes, TaskkillEndsOnlyRegisteredProcessesOfThatImage) {
  const std::string tolvane = probeAs("Tolvane");
  const int registered = startAndWaitReady(tolvane, "Tolvane.exe");
  const int otherImage = startAndWaitReady(probeAs("Other"), "Tolvane.exe");  // claims the name, runs another program
  // Runs the right image but never registers, so taskkill must leave it alone.
  auto unregistered = plat::spawnProcess({tolvane, "sleep", "30"});
  ASSERT_TRUE(unregistered);
  auto kill = plat::createProcess("taskkill /F /IM Tolvane.exe");
  ASSERT_TRUE(kill);
  EXPECT_TRUE(kill->wait());
  EXPECT_EQ(kill->exitCode(), 0);
  EXPECT_FALSE(alive(registered));
  EXPECT_TRUE(alive(otherImage));
  EXPECT_FALSE(unregistered->wait(0));
  ::kill(otherImage, SIGKILL);
  ::kill(unregistered->pid(), SIGKILL);
  unregistered->wait();
  ::waitpid(otherImage, nullptr, 0);
  // The only registered match is gone, and finding nothing to end is reported as 128 rather than
  // 0.
  EXPECT_EQ(plat::createProcess("taskkill /F /IM Tolvane.exe")->exitCode(), 128);
}

TEST_F(Processes, TheSpoolerProcessKillStopsTheService) {
  // Makes the stop hang in StopPending, so that the kill, and not the stop request, is what ends
  // the service.
  plat::setServiceBehaviour("Spooler", 0, true);
  auto spooler = plat::Service::open("Spooler");
  spooler->stop();
  ASSERT_EQ(spooler->query(), plat::ServiceState::StopPending);
  auto kill = plat::createProcess("taskkill.exe /F /im spoolsv.exe");
  ASSERT_TRUE(kill && kill->wait());
  EXPECT_EQ(spooler->query(), plat::ServiceState::Stopped);
}

TEST_F(Processes, InfInstallationsAreRecorded) {
  writeFile(path("Release/VarnockVeltrope.inf"), "[DefaultInstall]\n");
  auto run = plat::createProcess("RUNDLL32.EXE SETUPAPI.DLL,InstallHinfSection DefaultInstall 128 " + path("Release\\VarnockVeltrope.inf"));
  ASSERT_TRUE(run && run->wait());
  EXPECT_EQ(run->exitCode(), 0);
  ASSERT_EQ(plat::recordedInfInstallations().size(), 1u);
  // The record holds the path with forward slashes although the command line had a backslash in
  // it.
  EXPECT_EQ(plat::recordedInfInstallations()[0], "DefaultInstall 128 " + path("Release/VarnockVeltrope.inf"));
  EXPECT_EQ(plat::createProcess("RUNDLL32.EXE SETUPAPI.DLL,InstallHinfSection DefaultInstall 128 missing.inf")->exitCode(), 2);
}

}  // namespace
