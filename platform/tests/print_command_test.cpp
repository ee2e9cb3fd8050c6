#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "machine_root.h"
#include "platform/event.h"
#include "platform/pipe.h"
#include "platform/process.h"
#include "platform/registry.h"
#include "platform/services.h"
#include "platform/spooler.h"
#include "platform/text.h"

namespace {

constexpr const char* kPipe = "\\\\.\\pipe\\Varnock_Veltrope";

class PrintCommand : public MachineRootTest {
 protected:
  void SetUp() override {
    MachineRootTest::SetUp();
    ASSERT_TRUE(plat::spooler::addMonitor({"VeltropePrintMon", "Windows x64", "QJVMON.dll"}));
    plat::RegistryKey::open(std::string(plat::kMonitorsKey) + "VeltropePrintMon\\Ports")->setString("Zantrel_Veltrope", "");
    auto spooler = plat::Service::open("Spooler");
    spooler->stop();
    spooler->start();
    const std::string dir = *plat::spooler::driverDirectory("Windows x64");
    plat::DriverInfo d;
    d.name = "Driver";
    d.environment = "Windows x64";
    d.driverPath = d.dataFile = d.configFile = dir + "/QJVPS.dll";
    writeFile(d.driverPath, "x");
    ASSERT_TRUE(plat::spooler::addPrinterDriver(d, 0));
    plat::PrinterInfo p;
    p.printerName = "Office";
    p.portName = "Zantrel_Veltrope";
    p.driverName = "Driver";
    ASSERT_TRUE(plat::spooler::addPrinter(p));
    writeFile(path("job.ps"), "%!PS-Adobe-3.0\nshowpage\n");
  }

  // Answers one request as the helper does: sets the job's status and signals its event.
  void serveOne(std::uint32_t status, const std::string& text) {
    auto server = plat::PipeServer::create(kPipe);
    ASSERT_TRUE(server);
    helper_ = std::thread([this, server = std::move(server), status, text]() mutable {
      auto conn = server->accept();
      if (!conn) return;
      const auto bytes = conn->readMessage(8192);
      if (!bytes) return;
      std::u16string utf16 = plat::leBytesToUtf16(*bytes);
      utf16 = utf16.substr(0, utf16.find(u'\0'));
      request_ = plat::utf16ToUtf8(utf16).value_or("");
      const auto fields = split(request_);
      if (fields.size() != 4) return;
      auto printer = plat::Printer::open(fields[1]);
      const auto id = static_cast<std::uint32_t>(std::stoul(fields[2]));
      printer->setJob(id, status, text);
      if (status == plat::kJobStatusPrinted) printer->deleteJob(id);
      if (auto event = plat::NamedEvent::open("Global\\" + fields[1] + fields[2] + "JobProcessedEvent")) event->set();
    });
  }
  void TearDown() override {
    if (helper_.joinable()) helper_.join();
    MachineRootTest::TearDown();
  }
  static std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t semi; (semi = text.find(';', start)) != std::string::npos; start = semi + 1) {
      out.push_back(text.substr(start, semi - start));
    }
    out.push_back(text.substr(start));
    return out;
  }
  // Runs the print command and returns its exit code and output.
  std::pair<int, std::string> print(const std::vector<std::string>& extra = {}) {
    const std::string out = path("out.txt");
    std::vector<std::string> argv = {"/bin/sh", "-c", "exec \"$0\" \"$@\" > " + out + " 2>&1",
                                     besideThisProgram("veltrope-print")};
    argv.insert(argv.end(), extra.begin(), extra.end());
    argv.push_back("Office");
    argv.push_back(path("job.ps"));
    auto p = plat::spawnProcess(argv);
    EXPECT_TRUE(p && p->wait(30000));
    return {p ? p->exitCode().value_or(-1) : -1, readFile(out)};
  }

  std::thread helper_;
  std::string request_;
};

TEST_F(PrintCommand, SpoolsTheJobHandsItToTheHelperAndReportsItsStatus) {
  serveOne(plat::kJobStatusPrinted, "File sent successfully");
  const auto [code, output] = print();
  helper_.join();
  EXPECT_EQ(code, 0) << output;
  EXPECT_NE(output.find("status 0x80 \"File sent successfully\" (removed from the queue)"), std::string::npos) << output;
  const auto fields = split(request_);
  ASSERT_EQ(fields.size(), 4u) << request_;
  EXPECT_EQ(fields[0], "SEND_FILE_COMMAND");
  EXPECT_EQ(fields[1], "Office");
  EXPECT_FALSE(std::filesystem::exists(fields[3])) << "the spooled file goes with its job";
  EXPECT_TRUE(plat::spooler::snapshot().jobs.empty());
}

TEST_F(PrintCommand, AFailedJobStaysQueuedAndFailsTheCommand) {
  serveOne(plat::kJobStatusPaused | plat::kJobStatusError, "Failed to send job");
  const auto [code, output] = print();
  EXPECT_EQ(code, 1) << output;
  EXPECT_NE(output.find("status 0x3 \"Failed to send job\" (still queued)"), std::string::npos) << output;
  const auto jobs = plat::spooler::snapshot().jobs;
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(readFile(jobs[0].spoolFile), "%!PS-Adobe-3.0\nshowpage\n");
  EXPECT_EQ(std::filesystem::status(jobs[0].spoolFile).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

// The helper keeps a request's connection until it has set the job's event. A connection that
// closes before the job was taken lost its request with its helper: it goes again. One that
// closes after the job was taken ends the print at once.
TEST_F(PrintCommand, AConnectionClosedWithoutAnAnswerResendsAnUntakenJobAndFailsATakenOne) {
  struct Case {
    const char* name;
    bool takeFirst;
    int exitCode;
    const char* output;
    int requests;
  };
  for (const Case c : {Case{"never taken", false, 0, "status 0x80 \"File sent successfully\"", 2},
                       Case{"taken, then the helper ended", true, 2, "the helper ended before it finished job", 1}}) {
    auto server = plat::PipeServer::create(kPipe);
    ASSERT_TRUE(server) << c.name;
    int requests = 0;
    std::thread helper([&] {
      for (int served = 0; served < 2; ++served) {
        auto conn = server->accept();
        if (!conn) return;
        const auto bytes = conn->readMessage(8192);
        if (!bytes) return;
        ++requests;
        std::u16string utf16 = plat::leBytesToUtf16(*bytes);
        const auto fields = split(plat::utf16ToUtf8(utf16.substr(0, utf16.find(u'\0'))).value_or(""));
        if (fields.size() != 4) return;
        auto printer = plat::Printer::open(fields[1]);
        const auto id = static_cast<std::uint32_t>(std::stoul(fields[2]));
        if (served == 0) {
          if (c.takeFirst) printer->setJob(id, plat::kJobStatusPrinting, "");
          conn->close();  // the helper ends without an answer
          if (c.takeFirst) return;
          continue;
        }
        printer->setJob(id, plat::kJobStatusPrinted, "File sent successfully");
        if (auto event = plat::NamedEvent::open("Global\\" + fields[1] + fields[2] + "JobProcessedEvent")) event->set();
        return;
      }
    });
    const auto [code, output] = print({"--timeout", "120"});
    server->shutdown();
    helper.join();
    EXPECT_EQ(code, c.exitCode) << c.name << "\n" << output;
    EXPECT_NE(output.find(c.output), std::string::npos) << c.name << "\n" << output;
    EXPECT_EQ(requests, c.requests) << c.name;
  }
}

TEST_F(PrintCommand, WithoutAHelperItReportsFailure) {
  const auto [code, output] = print({"--timeout", "1", "--helper", path("missing/Tolvane")});
  EXPECT_EQ(code, 2) << output;
}

}  // namespace
