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
constexpr std::uint32_t kFailed = plat::kJobStatusPaused | plat::kJobStatusError;
constexpr std::uint32_t kUnreachable = kFailed | plat::kJobStatusOffline;
const std::string kPlaceholderLine = "%%VarnockVeltrope: ticket placeholder\n";

// What the stand-in helper does with one request.
struct Answer {
  enum Kind { Finish, CloseUntaken, CloseTaken, HoldTaken } kind = Finish;
  std::uint32_t status = plat::kJobStatusPrinted;
  std::string text = "File sent successfully";
};

struct Request {
  std::vector<std::string> fields;
  std::string spooled;  // the spooled file as the helper found it
  std::uint32_t status = 0;  // the job's status as the helper found it
};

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
  void TearDown() override {
    if (server_) server_->shutdown();
    if (helper_.joinable()) helper_.join();
    MachineRootTest::TearDown();
  }

  // Serves one request after another as the helper does, each as its answer says.
  void serve(std::vector<Answer> answers) {
    finishServing();
    server_.reset();
    server_ = plat::PipeServer::create(kPipe);
    ASSERT_TRUE(server_);
    helper_ = std::thread([this, answers = std::move(answers)] {
      for (const Answer& answer : answers) {
        auto conn = server_->accept();
        if (!conn) return;
        const auto bytes = conn->readMessage(8192);
        if (!bytes) return;
        std::u16string utf16 = plat::leBytesToUtf16(*bytes);
        Request request{split(plat::utf16ToUtf8(utf16.substr(0, utf16.find(u'\0'))).value_or("")), ""};
        if (request.fields.size() != 4) return;
        request.spooled = readFile(request.fields[3]);
        requests_.push_back(request);
        auto printer = plat::Printer::open(request.fields[1]);
        const auto id = static_cast<std::uint32_t>(std::stoul(request.fields[2]));
        if (const auto job = printer->getJob(id)) requests_.back().status = job->status;
        if (answer.kind == Answer::CloseTaken || answer.kind == Answer::HoldTaken) {
          printer->setJob(id, plat::kJobStatusPrinting, "");
        }
        if (answer.kind == Answer::HoldTaken) conn->readMessage(8192);  // until the client gives up
        if (answer.kind != Answer::Finish) continue;
        printer->setJob(id, answer.status, answer.text);
        if (answer.status == plat::kJobStatusPrinted) printer->deleteJob(id);
        if (auto event = plat::NamedEvent::open("Global\\" + request.fields[1] + request.fields[2] + "JobProcessedEvent"))
          event->set();
      }
    });
  }
  void finishServing() {
    if (helper_.joinable()) helper_.join();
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
    EXPECT_TRUE(p && p->wait(60000));
    return {p ? p->exitCode().value_or(-1) : -1, readFile(out)};
  }
  // A job that a print which has ended left in the queue with this status.
  static std::uint32_t leftJob(std::uint32_t status, const std::string& file) {
    writeFile(file, "%!PS\n");
    const pid_t child = ::fork();
    if (child == 0) {
      const auto id = plat::spooler::submitJob("Office", "left.ps", "anna", file);
      if (id) plat::Printer::open("Office")->setJob(*id, status, "Failed to send job");
      ::_exit(id ? 0 : 1);
    }
    int code = -1;
    ::waitpid(child, &code, 0);
    const auto jobs = plat::spooler::snapshot().jobs;
    return jobs.empty() ? 0 : jobs.back().id;
  }
  static std::vector<plat::JobInfo> queued() { return plat::spooler::snapshot().jobs; }
  static std::size_t spooledFiles() {
    std::size_t n = 0;
    for (const auto& entry : std::filesystem::directory_iterator(plat::spooler::snapshot().jobs.empty()
                                                                     ? std::filesystem::path(plat::windowsFolder() + "/System32/spool/PRINTERS")
                                                                     : std::filesystem::path(queued().front().spoolFile).parent_path())) {
      (void)entry, ++n;
    }
    return n;
  }

  std::unique_ptr<plat::PipeServer> server_;
  std::thread helper_;
  std::vector<Request> requests_;
};

TEST_F(PrintCommand, SpoolsTheJobWithThePlaceholderHandsItToTheHelperAndReportsItsStatus) {
  serve({Answer{}});
  const auto [code, output] = print();
  finishServing();
  EXPECT_EQ(code, 0) << output;
  EXPECT_NE(output.find("status 0x80 \"File sent successfully\" (removed from the queue)"), std::string::npos) << output;
  ASSERT_EQ(requests_.size(), 1u);
  EXPECT_EQ(requests_[0].fields[0], "SEND_FILE_COMMAND");
  EXPECT_EQ(requests_[0].fields[1], "Office");
  EXPECT_EQ(requests_[0].spooled, "%!PS-Adobe-3.0\n" + kPlaceholderLine + "showpage\n");
  EXPECT_FALSE(std::filesystem::exists(requests_[0].fields[3])) << "the spooled file goes with its job";
  EXPECT_TRUE(queued().empty());
}

// A job that is not sent leaves the queue with its error; only one the server could not take
// stays, and goes first with the printer's next print.
TEST_F(PrintCommand, AFailedJobLeavesTheQueueAndOneTheServerCouldNotTakeGoesWithTheNextPrint) {
  serve({Answer{Answer::Finish, kFailed, "Failed to send job"},
         Answer{Answer::Finish, kUnreachable, "Failed to send job. The server cannot be reached"}});
  auto [code, output] = print();
  EXPECT_EQ(code, 1) << output;
  EXPECT_NE(output.find("status 0x3 \"Failed to send job\" (removed from the queue)"), std::string::npos) << output;
  EXPECT_TRUE(queued().empty());
  std::tie(code, output) = print();
  finishServing();
  EXPECT_EQ(code, 1) << output;
  EXPECT_NE(output.find("(still queued: it goes with the next print to \"Office\" once the server answers)"),
            std::string::npos)
      << output;
  ASSERT_EQ(queued().size(), 1u);
  const plat::JobInfo kept = queued()[0];
  EXPECT_EQ(readFile(kept.spoolFile), "%!PS-Adobe-3.0\n" + kPlaceholderLine + "showpage\n");

  // Beside it, jobs other prints left: one failed by a print that has ended goes, one whose
  // print still runs (this process) stays.
  const std::uint32_t endedPrint = leftJob(kFailed, path("ended.ps"));
  const auto running = plat::spooler::submitJob("Office", "running.ps", "anna", path("running.ps"));
  ASSERT_TRUE(endedPrint && running);
  ASSERT_TRUE(plat::Printer::open("Office")->setJob(*running, kFailed, "Failed to send job"));
  requests_.clear();
  serve({Answer{}, Answer{}});
  std::tie(code, output) = print();
  finishServing();
  EXPECT_EQ(code, 0) << output;
  ASSERT_EQ(requests_.size(), 2u);
  EXPECT_EQ(requests_[0].fields[2], std::to_string(kept.id)) << "the kept job goes first";
  // The server may hold it already (the connection lost after the whole job): it is asked first.
  EXPECT_EQ(requests_[0].status, plat::kJobStatusRestart);
  EXPECT_EQ(requests_[1].status, 0u);
  EXPECT_EQ(requests_[1].spooled, "%!PS-Adobe-3.0\n" + kPlaceholderLine + "showpage\n");
  EXPECT_NE(output.find("Job " + std::to_string(kept.id) + ": status 0x80"), std::string::npos) << output;
  ASSERT_EQ(queued().size(), 1u);
  EXPECT_EQ(queued()[0].id, *running);
  EXPECT_FALSE(std::filesystem::exists(path("ended.ps")));
}

// The helper keeps a request's connection until it has set the job's event. A connection that
// closes before the job was taken lost its request with its helper: it goes again. One that
// closes after the job was taken lost the helper that had it: the one taking over asks the
// server whether the job arrived, and the request goes to it once more.
TEST_F(PrintCommand, AConnectionClosedWithoutAnAnswerHandsTheJobToTheNextHelper) {
  for (const Answer::Kind first : {Answer::CloseUntaken, Answer::CloseTaken}) {
    requests_.clear();
    serve({Answer{first}, Answer{}});
    const auto [code, output] = print({"--timeout", "60"});
    finishServing();
    EXPECT_EQ(code, 0) << first << "\n" << output;
    EXPECT_NE(output.find("status 0x80 \"File sent successfully\" (removed from the queue)"), std::string::npos) << output;
    EXPECT_EQ(requests_.size(), 2u) << first;
    EXPECT_TRUE(queued().empty());
  }
}

// A print that gives up leaves no job nothing will send: one no helper took leaves the queue;
// one a helper is sending stays, for that helper to finish.
TEST_F(PrintCommand, APrintThatGivesUpWaitingLeavesNoJobNothingWillSend) {
  const auto [code, output] = print({"--timeout", "1", "--helper", path("missing/Tolvane")});
  EXPECT_EQ(code, 2) << output;
  EXPECT_NE(output.find("the helper's pipe cannot be reached"), std::string::npos) << output;
  EXPECT_NE(output.find("(removed from the queue)"), std::string::npos) << output;
  EXPECT_TRUE(queued().empty());
  EXPECT_EQ(spooledFiles(), 0u);

  serve({Answer{Answer::HoldTaken}});
  const auto [heldCode, heldOutput] = print({"--timeout", "1"});
  finishServing();
  EXPECT_EQ(heldCode, 2) << heldOutput;
  EXPECT_NE(heldOutput.find("it is still sending job"), std::string::npos) << heldOutput;
  EXPECT_NE(heldOutput.find("(still queued)"), std::string::npos) << heldOutput;
  EXPECT_EQ(queued().size(), 1u);
}

}  // namespace
