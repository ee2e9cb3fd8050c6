// A printer's CUPS queue and its set-up, as users and administrators meet them: an account the
// server holds after someone's failed logins makes the job wait, not the queue stop; a stale
// stored password stops the queue after one failed login and no more; configuring the printer
// starts a queue stopped for its set-up; PostScript after a header printers take is PostScript.
// Each job's count and bytes are read from the simulated server.
#include <cups/cups.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>

#include "PrivateCups.h"
#include "dravix/DravixInterface.h"
#include "platform/process.h"
#include "print_path/placeholder.h"
#include "queue_start.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using e2e::BinFolder;
using e2e::Eventually;
using e2e::ReadFile;
using e2e::RunTool;
using e2e::ToolResult;

constexpr const char* kPrinter = "Example roll printer";
constexpr const char* kQueue = "Example_roll_printer";
constexpr const char* kUser = "operator";  // the example server's user, whom the printer logs in as
constexpr const char* kPassword = "s3cret-pw";
// What the example configuration customises in the printer's workflow.
constexpr const char* kCustomised = "Output/CopyCount = 3";
// How long the server holds an account after too many failed logins, shortened for the test.
constexpr auto kHold = 20s;

const fs::path& Job() {
  static const fs::path job = fs::path(EXAMPLES_DIR) / "job.ps";
  return job;
}

// One login to the server through the communication library, as another client of the
// machine makes it: its code (0 logged in, and then logged out again).
int LoginOnce(const std::string& user, const std::string& password) {
  static const TDravixInterface lib = [] {
    TDravixInterface table{};
    table.size = TDRAVIX_INTERFACE_SIZE;
    const std::string bin = fs::path(plat::selfPath()).parent_path().string();
    void* library = ::dlopen((bin + "/libDravix.so").c_str(), RTLD_NOW);
    const auto get = library ? reinterpret_cast<PFN_ComGetInterface>(::dlsym(library, DRAVIX_GET_INTERFACE_EXPORT))
                             : nullptr;
    if (get) get(&table);
    return table;
  }();
  if (!lib.ComLogin) return -1;
  TLogin login{};
  login.iSize = TLOGIN_SIZE;
  std::strncpy(login.cpUserName, user.c_str(), sizeof login.cpUserName - 1);
  std::strncpy(login.cpPassword, password.c_str(), sizeof login.cpPassword - 1);
  std::strcpy(login.cpIpServer, "127.0.0.1");
  login.iPort = DRAVIX_SERVER_PORT;
  login.iGUIType = DRAVIX_CLIENT_KIND_OPERATOR;
  if (lib.ComInitUTF8Support(&login) != 0) return -1;
  const int code = lib.ComLogin(&login);
  if (code == 0) lib.ComLogout(login.hSession);
  lib.ComUninitialize(&login);
  return code;
}

struct QueueShown {
  ipp_pstate_t state = IPP_PSTATE_STOPPED;
  std::string message;
};

QueueShown QueueNow() {
  QueueShown shown;
  ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
  char uri[HTTP_MAX_URI];
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/printers/%s", kQueue);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
  ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
  if (ipp_attribute_t* state = ippFindAttribute(response, "printer-state", IPP_TAG_ENUM))
    shown.state = static_cast<ipp_pstate_t>(ippGetInteger(state, 0));
  if (ipp_attribute_t* message = ippFindAttribute(response, "printer-state-message", IPP_TAG_TEXT))
    shown.message = ippGetString(message, 0, nullptr);
  ippDelete(response);
  return shown;
}

bool EndsWith(const std::string& text, std::string_view end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

class CupsSetUp : public e2e::PrivateCups {
 protected:
  void AdjustServer(dravix::SimServer::Options& options) override { options.accountHold = kHold; }

  void InstallOnly() {
    const ToolResult installed = Install(kPrinter);
    ASSERT_EQ(installed.code, 0) << installed.output;
  }
  void InstallConfigured() {
    InstallOnly();
    Configure(kPrinter);
  }
  // `lp -o raw`: the file reaches the backend as it is.
  int LpRaw(const fs::path& file) {
    const ToolResult lp = RunTool({"env", "LC_ALL=C.UTF-8", "lp", "-d", kQueue, "-o", "raw", file.string()});
    const std::string prefix = std::string("request id is ") + kQueue + "-";
    const auto at = lp.output.find(prefix);
    if (lp.code != 0 || at == std::string::npos) {
      ADD_FAILURE() << lp.output;
      return -1;
    }
    return std::stoi(lp.output.substr(at + prefix.size()));
  }
  // The logins of the user the server refused.
  std::size_t FailedLogins(const std::string& user) const {
    std::size_t failed = 0;
    for (const dravix::SimRecord& record : m_server->records())
      failed += record.kind == dravix::SimRecord::Kind::Login && record.user == user && record.code != 0;
    return failed;
  }
  bool QueueStopped() { return QueueNow().state == IPP_PSTATE_STOPPED; }
  // The scheduler's log, its quotes unescaped.
  std::string SchedulerLog() const {
    std::string text = ReadFile(m_root + "/cups/log/error_log");
    std::erase(text, '\\');
    return text;
  }
  // The one job the server stored since `before`.
  fs::path NewlyStored(const std::vector<fs::path>& before) const {
    fs::path found;
    for (const fs::path& file : Stored())
      if (std::find(before.begin(), before.end(), file) == before.end()) found = file;
    return found;
  }
};

// Five wrong logins of the printer's user from another client: the server holds the account.
// The job waits with the reason in the queue's message and goes once the hold has ended; the
// queue is never stopped.
TEST_F(CupsSetUp, AJobForAHeldAccountWaitsAndGoesWhenTheHoldEnds) {
  InstallConfigured();
  // The hold starts with the fifth failure, after this.
  std::chrono::steady_clock::time_point held;
  for (int attempt = 1; attempt <= 5; ++attempt) {
    held = std::chrono::steady_clock::now();
    EXPECT_NE(LoginOnce(kUser, "not-the-password"), 0) << attempt;
  }
  ASSERT_EQ(LoginOnce(kUser, kPassword), COMERR_ACCESS_DENIED) << "the server does not hold the account";

  const int id = Lp(kQueue, Job());
  bool stopped = false;
  ASSERT_TRUE(Eventually([&] {
    const QueueShown shown = QueueNow();
    stopped = stopped || shown.state == IPP_PSTATE_STOPPED;
    return shown.message.find("holds the logins of the printer's user") != std::string::npos;
  }, 60s)) << QueueNow().message;
  EXPECT_TRUE(Stored().empty());
  ASSERT_TRUE(Eventually([&] {
    stopped = stopped || QueueStopped();
    return Completed(id);
  }, 120s)) << "CUPS job " << id << " is not completed: " << QueueNow().message;
  EXPECT_FALSE(stopped) << "the queue was stopped";
  EXPECT_GE(std::chrono::steady_clock::now() - held, kHold) << "sent while the account was held";
  const std::vector<fs::path> stored = Stored();
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(m_server->preparedJobs().size(), 1u);
  const ToolResult ticket = RunTool({BinFolder() + "/veltrope-ticket-dump", stored[0].string()});
  EXPECT_NE(ticket.output.find(kCustomised), std::string::npos) << ticket.output;
}

// The user's password changed on the server: the first job fails with one failed login and
// stops the queue, saying that configuring starts it again. A job after an administrator's
// `cupsenable` fails without another login. Configuring the printer with the password the
// server takes starts the queue: both jobs go, each once.
TEST_F(CupsSetUp, AStalePasswordCostsOneFailedLoginAndConfiguringStartsTheQueue) {
  InstallConfigured();
  m_server->addUser({.name = kUser, .password = "changed-pw", .id = 11, .accessLevel = 1});
  const int first = Lp(kQueue, Job());
  ASSERT_TRUE(Eventually([&] { return QueueStopped(); }, 60s)) << QueueNow().message;
  const std::string message = QueueNow().message;
  EXPECT_NE(message.find("stored login"), std::string::npos) << message;
  EXPECT_TRUE(EndsWith(message, cupsbackend::kStartsAgain)) << message;
  EXPECT_EQ(FailedLogins(kUser), 1u);

  const int second = Lp(kQueue, Job());
  ASSERT_EQ(RunTool({"cupsenable", kQueue}).code, 0);
  ASSERT_TRUE(Eventually([&] {
    return SchedulerLog().find("it refused this password before, so it is not tried again") != std::string::npos;
  }, 60s)) << SchedulerLog();
  ASSERT_TRUE(Eventually([&] { return QueueStopped(); }, 30s)) << QueueNow().message;
  EXPECT_EQ(FailedLogins(kUser), 1u) << "the stored password was tried again";
  EXPECT_TRUE(Stored().empty());

  // The administrator stores the password the server takes.
  m_server->addUser({.name = kUser, .password = kPassword, .id = 11, .accessLevel = 1});
  Configure(kPrinter);
  EXPECT_TRUE(Eventually([&] { return Completed(first) && Completed(second); }, 120s)) << QueueNow().message;
  EXPECT_EQ(Stored().size(), 2u);
  EXPECT_EQ(m_server->preparedJobs().size(), 2u);
  EXPECT_EQ(FailedLogins(kUser), 1u);
}

// A job printed before the printer is configured stops the queue, saying that configuring
// starts it again; configuring the printer then sends that job and the one behind it, without
// `cupsenable`. A queue an administrator stopped is left stopped.
TEST_F(CupsSetUp, JobsPrintedBeforeConfiguringGoOnceThePrinterIsConfigured) {
  InstallOnly();
  const int first = Lp(kQueue, Job());
  ASSERT_TRUE(Eventually([&] { return QueueStopped(); }, 60s)) << QueueNow().message;
  const std::string message = QueueNow().message;
  EXPECT_NE(message.find("Configure the Printer"), std::string::npos) << message;
  EXPECT_TRUE(EndsWith(message, cupsbackend::kStartsAgain)) << message;
  const int second = Lp(kQueue, Job());

  Configure(kPrinter);
  EXPECT_TRUE(Eventually([&] { return Completed(first) && Completed(second); }, 120s)) << QueueNow().message;
  EXPECT_EQ(Stored().size(), 2u);
  EXPECT_EQ(m_server->preparedJobs().size(), 2u);

  // A queue an administrator stopped stays stopped.
  ASSERT_EQ(RunTool({"cupsdisable", "-r", "Maintenance", kQueue}).code, 0);
  Configure(kPrinter);
  EXPECT_TRUE(QueueStopped());
  EXPECT_EQ(QueueNow().message, "Maintenance");
}

// The example job as applications send it, without the placeholder, after a Ctrl-D, a PJL header,
// a byte-order mark or a blank line, printed raw: each goes with the printer's customised
// settings, the header before the PostScript as it was.
TEST_F(CupsSetUp, PostScriptAfterAHeaderGoesWithItsTicketAndTheHeaderKept) {
  InstallConfigured();
  std::string job = ReadFile(Job());
  const std::size_t line = job.find(printpath::kTicketPlaceholder);
  ASSERT_NE(line, std::string::npos);
  job.erase(line, job.find('\n', line) + 1 - line);
  const struct {
    const char* name;
    std::string header;
  } cases[] = {
      {"ctrl-d", "\x04"},
      {"pjl", "\x1B%-12345X@PJL JOB NAME=\"job\"\r\n@PJL SET RESOLUTION=600\r\n@PJL ENTER LANGUAGE=POSTSCRIPT\r\n"},
      {"bom", "\xEF\xBB\xBF"},
      {"blank-line", "\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path file = m_root + "/" + c.name + ".ps";
    std::ofstream(file, std::ios::binary) << c.header << job;
    const std::vector<fs::path> before = Stored();
    const std::size_t prepared = m_server->preparedJobs().size();
    const int id = LpRaw(file);
    ASSERT_TRUE(Eventually([&] { return Completed(id); }, 60s)) << "CUPS job " << id << ": " << QueueNow().message;
    ASSERT_EQ(Stored().size(), before.size() + 1);
    EXPECT_EQ(m_server->preparedJobs().size(), prepared + 1);
    const fs::path stored = NewlyStored(before);
    const std::string sent = ReadFile(stored);
    EXPECT_EQ(sent.substr(0, c.header.size() + 14), c.header + "%!PS-Adobe-3.0") << "the header did not stay";
    EXPECT_GT(sent.size(), c.header.size() + job.size());
    EXPECT_EQ(sent.substr(sent.size() - 20), job.substr(job.size() - 20));
    const ToolResult ticket = RunTool({BinFolder() + "/veltrope-ticket-dump", stored.string()});
    EXPECT_NE(ticket.output.find(kCustomised), std::string::npos) << ticket.output;
  }
}

}  // namespace
