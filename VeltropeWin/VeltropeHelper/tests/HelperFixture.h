#pragma once
// A machine with the helper installed in its program folder beside a stand-in driver library,
// a spooler with this driver's printer "Office", and a client that speaks the helper's pipe.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <deque>
#include <vector>

#include "platform/event.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/pipe.h"
#include "platform/process.h"
#include "platform/registry.h"
#include "platform/services.h"
#include "platform/session.h"
#include "platform/spooler.h"
#include "platform/text.h"

namespace helper_test {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr const char* kPipe = "\\\\.\\pipe\\Varnock_Veltrope";
constexpr const char* kStartEvent = "Global\\VarnockVeltropeQuentaevent";

class HelperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/vtlXXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    root_ = pattern;
    ::setenv("VELTROPE_PLATFORM_ROOT", root_.c_str(), 1);
    ::setenv("VELTROPE_HELPER_CHECK_MS", "600000", 1);
    ::setenv("VELTROPE_HELPER_KEY_PAUSE_MS", "300", 1);
    ::setenv("VELTROPE_HELPER_DRAIN_MS", "100", 1);
    ::unsetenv("VELTROPE_HELPER_IDLE_S");
    ::unsetenv("VELTROPE_SESSION_ID");
    ::unsetenv("FAKE_DRIVER_MARK");
    // The folders are asked for after the root is set in the environment, so that they fall inside
    // this test's root.
    driverFolder_ = plat::programFiles() + "/Zantrel/Zantrel Tarvo Vururazir Driver/Driver";
    dataFolder_ = plat::commonAppData() + "/Zantrel/Zantrel Tarvo Vururazir Driver";
    work_ = root_ + "/work";
    fs::create_directories(driverFolder_);
    fs::create_directories(dataFolder_);
    fs::create_directories(work_);
    fs::copy_file(HELPER_PATH, driverFolder_ + "/Tolvane");
    fs::copy_file(FAKE_DRIVER_PATH, driverFolder_ + "/libVeltrope.so");
    writeFile(dataFolder_ + "/Config.ini", "[VeltropeHelper]\r\nLogLevel=5\r\n");
    setUpSpooler();
  }

  void TearDown() override {
    for (auto& p : helpers_) {
      if (!p.wait(0)) {
        ::kill(p.pid(), SIGKILL);
        // Collects the killed process, so that it is gone before its folders are removed.
        p.wait();
      }
    }
    // Helpers started by the launcher or the print command are not in helpers_, so they are ended
    // by their registered name.
    plat::killRegisteredProcesses("Tolvane.exe");
    std::error_code ec;
    fs::remove_all(root_, ec);
  }

  // The ports are written before the spooler restarts, and the printers are added after it.
  // "Elsewhere" has the same driver but another port, which makes it a printer outside this
  // monitor's port.
  void setUpSpooler() {
    ASSERT_TRUE(plat::spooler::addMonitor({"VeltropePrintMon", "Windows x64", "QJVMON.dll"}));
    auto ports = plat::RegistryKey::open(std::string(plat::kMonitorsKey) + "VeltropePrintMon\\Ports");
    ports->setString("Zantrel_Veltrope", "");
    ports->setString("FILE:", "");
    auto spooler = plat::Service::open("Spooler");
    spooler->stop();
    spooler->start();
    const std::string dir = *plat::spooler::driverDirectory("Windows x64");
    plat::DriverInfo d;
    d.name = "Zantrel Tarvo Vururazir Driver";
    d.environment = "Windows x64";
    d.driverPath = d.dataFile = d.configFile = dir + "/QJVPS.dll";
    writeFile(d.driverPath, "x");
    ASSERT_TRUE(plat::spooler::addPrinterDriver(d, 0));
    addPrinter("Office");
    addPrinter("Elsewhere", "FILE:");
  }

  // A failed assertion ends this method but not its caller, which goes on.
  void addPrinter(const std::string& name, const std::string& port = "Zantrel_Veltrope") {
    plat::PrinterInfo p;
    p.printerName = name;
    p.portName = port;
    p.driverName = "Zantrel Tarvo Vururazir Driver";
    ASSERT_TRUE(plat::spooler::addPrinter(p));
  }

  // A job spooled as the print path spools it; returns its id and spool file.
  std::pair<std::uint32_t, std::string> spoolJob(const std::string& printer = "Office") {
    // The running number keeps the spool files of one test apart. When the submission fails, the
    // test is marked as failed and the id returned is 0.
    const std::string spool = plat::windowsFolder() + "/System32/spool/PRINTERS";
    fs::create_directories(spool);
    const std::string file = spool + "/job" + std::to_string(++jobFiles_) + ".ps";
    writeFile(file, "%!PS-Adobe-3.0\nshowpage\n");
    const auto id = plat::spooler::submitJob(printer, "doc.ps", "user", file);
    EXPECT_TRUE(id);
    return {id.value_or(0), file};
  }

  void driverSettings(const std::string& text) { writeFile(root_ + "/fake-driver.txt", text); }
  std::string driverCalls() const { return readFile(root_ + "/fake-driver.log"); }

  // The helper's log (all its dated files).
  std::string helperLog() const {
    std::string all;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dataFolder_, ec)) {
      if (e.path().filename().string().rfind("VeltropeLog", 0) == 0) all += readFile(e.path().string());
    }
    return all;
  }

  // Starts the installed helper in the work folder; with `awaitStart` it waits for its pipe.
  plat::Process& startHelper(const std::vector<std::string>& args, bool awaitStart = true,
                             const plat::Environment* env = nullptr) {
    // The event exists before the helper is started, so its signal cannot be missed.
    auto start = plat::NamedEvent::create(kStartEvent);
    std::vector<std::string> argv = {driverFolder_ + "/Tolvane"};
    argv.insert(argv.end(), args.begin(), args.end());
    auto process = plat::spawnProcess(argv, env, &work_);
    EXPECT_TRUE(process);
    helpers_.push_back(*process);
    if (awaitStart) {
      EXPECT_TRUE(start && start->wait(10000)) << "the helper did not signal its start";
    }
    // The reference stays valid when more helpers are started, because a deque does not move its
    // elements on push_back; a vector could.
    return helpers_.back();
  }

  // Sends the request as UTF-16, low byte first, with a closing zero: "A" becomes 41 00 00 00.
  // True means that the message was written, not that the helper has acted on it.
  static bool send(const std::string& request) {
    auto connection = plat::connectPipe(kPipe);
    if (!connection) return false;
    std::u16string text = plat::utf8ToUtf16(request).value_or(u"");
    text.push_back(u'\0');
    return connection->writeMessage(plat::utf16ToLeBytes(text));
  }

  // Gives -1000 when the process still runs at the limit and -1 when it ended without an exit
  // code.
  static int exitCodeWithin(plat::Process& p, std::chrono::milliseconds limit) {
    if (!p.wait(static_cast<std::uint32_t>(limit.count()))) return -1000;
    return p.exitCode().value_or(-1);
  }

  template <typename Pred>
  static bool eventually(Pred pred, std::chrono::milliseconds limit = 5000ms) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
      if (pred()) return true;
      std::this_thread::sleep_for(20ms);
    }
    // One last try, for a condition that came true during the final sleep; with a limit of zero it
    // is the only one.
    return pred();
  }

  static void writeFile(const std::string& file, const std::string& text) {
    fs::create_directories(fs::path(file).parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }
  // A file that is not there reads as empty, so the logs can be searched before anything was
  // written.
  static std::string readFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
  // Steps on by one character, so overlapping matches count: "aa" is found twice in "aaa".
  static std::size_t count(const std::string& text, const std::string& part) {
    std::size_t found = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++found;
    return found;
  }

  std::string root_, driverFolder_, dataFolder_, work_;
  std::deque<plat::Process> helpers_;
  int jobFiles_ = 0;
};

}  // namespace helper_test
