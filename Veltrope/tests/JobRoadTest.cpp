// A job printed through the driver library's exports reaches the simulated server with the
// user's local settings embedded; each failure of the road gives its result code. Every case
// runs in its own process, as the helper program runs each request in a fresh load.
#include <cstring>
#include <iterator>
#include <thread>

#include <unistd.h>

#include "BinTicketReader.h"
#include "JobRoadFixture.h"
#include "PostScriptTicket.h"
#include "dravix/DravixInterface.h"

namespace jobroad_test {
namespace {

using Kind = dravix::SimRecord::Kind;

std::string ReplacePlaceholder(const std::string& job, const std::string& block) {
  std::string expected = job;
  const auto at = expected.find(kPlaceholderLine);
  expected.replace(at, std::string(kPlaceholderLine).size(), block);
  return expected;
}

// On the driver's own status poll period, as a machine runs it (the other cases poll faster).
TEST_F(JobRoadTest, JobReachesTheServerWithTheEmbeddedTicket) {
  StartServer();
  PrinterSetup setup;
  setup.statusPollSeconds = 0;
  WritePrinter(setup);
  const std::string job = WriteJob();

  ASSERT_EQ(SendJob(), VR_SUCCESS);

  const std::string uploaded = UploadedJob();
  std::string stream;
  ASSERT_TRUE(FindEmbeddedBinTicket(uploaded, &stream));
  ASSERT_FALSE(stream.empty());
  EXPECT_EQ(uploaded, ReplacePlaceholder(job, MakeTicketBlock(stream)));

  std::vector<BinTicketEntry> entries;
  std::string error;
  ASSERT_TRUE(ReadBinTicket(stream, entries, &error)) << error;
  const auto& expected = CustomWorkflowValues();
  ASSERT_EQ(entries.size(), expected.size()) << FormatBinTicket(entries);
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].key);
    EXPECT_EQ(entries[i].key, expected[i].key);
    EXPECT_EQ(entries[i].index, -1);
    if (expected[i].text != nullptr) {
      EXPECT_EQ(entries[i].value.form, BinTicketValue::Form::String);
      EXPECT_EQ(entries[i].value.bytes, expected[i].text);
    } else {
      EXPECT_EQ(entries[i].value.form, BinTicketValue::Form::Integer);
      EXPECT_EQ(entries[i].value.integer, expected[i].number);
    }
  }

  const auto prepared = m_server->preparedJobs();
  ASSERT_EQ(prepared.size(), 1u);
  EXPECT_EQ(prepared[0].deviceId, kDeviceId);
  EXPECT_EQ(prepared[0].workflowId, kWorkflowId);
  EXPECT_EQ(prepared[0].media, std::to_string(kMediaId));
  EXPECT_EQ(RecordsOf(Kind::Logout).size(), 1u);
  EXPECT_FALSE(TemporaryLeft());
  EXPECT_FALSE(fs::exists(m_printerFolder + "VeltropePrefs.xml"));
  EXPECT_EQ(DriverLog().find(kPassword), std::string::npos);

  // The password worked, so it was stored again: encrypted, never in the clear.
  std::ifstream config(m_printerFolder + "Veltrope_Config.xml", std::ios::binary);
  std::stringstream text;
  text << config.rdbuf();
  EXPECT_EQ(text.str().find(kPassword), std::string::npos);
  struct stat info {};
  ASSERT_EQ(::stat((m_printerFolder + "Veltrope_Config.xml").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0077, 0u);
}

TEST_F(JobRoadTest, AStaleTemporaryFileBesideTheJobDoesNotBlockTheTicket) {
  StartServer();
  WritePrinter({});
  const std::string job = WriteJob();
  std::ofstream(m_jobFile + ".tmp") << "left by an earlier run";

  ASSERT_EQ(SendJob(), VR_SUCCESS);
  std::string stream;
  EXPECT_TRUE(FindEmbeddedBinTicket(UploadedJob(), &stream));
  EXPECT_FALSE(stream.empty());
  std::ifstream stale(m_jobFile + ".tmp");
  std::string staleText;
  std::getline(stale, staleText);
  EXPECT_EQ(staleText, "left by an earlier run");
}

// Local settings that cannot be gathered never let the job go out without them.
TEST_F(JobRoadTest, UnreadableLocalSettingsFailTheJob) {
  StartServer();
  WritePrinter({});
  WriteJob();
  std::ofstream(m_printerFolder + "CUSTOM_WRK_" + kWorkflowUniqueId + ".xml", std::ios::trunc) << "no ticket here";

  EXPECT_EQ(SendJob(), VR_FAILED);
  EXPECT_TRUE(RecordsOf(Kind::SendJob).empty());
  EXPECT_TRUE(m_server->preparedJobs().empty());
  EXPECT_EQ(RecordsOf(Kind::Logout).size(), 1u);
  EXPECT_NE(DriverLog().find("merging the custom workflow ticket failed; job not sent"), std::string::npos)
      << DriverLog();
}

// A custom file cut part-way would send the job with only some of the user's settings.
TEST_F(JobRoadTest, ACustomTicketCutPartWayFailsTheJob) {
  StartServer();
  WritePrinter({});
  WriteJob();
  const std::string custom = m_printerFolder + "CUSTOM_WRK_" + kWorkflowUniqueId + ".xml";
  std::ifstream in(custom, std::ios::binary);
  const std::string whole((std::istreambuf_iterator<char>(in)), {});
  ASSERT_GT(whole.size(), 30u);
  std::ofstream(custom, std::ios::binary | std::ios::trunc) << whole.substr(0, whole.size() * 2 / 3);

  EXPECT_EQ(SendJob(), VR_FAILED);
  EXPECT_TRUE(RecordsOf(Kind::SendJob).empty());
  EXPECT_TRUE(m_server->preparedJobs().empty());
  EXPECT_NE(DriverLog().find("is damaged and reads only in part; job not sent"), std::string::npos) << DriverLog();
}

TEST_F(JobRoadTest, TheConfiguredLogLevelTakesEffect) {
  StartServer();
  PrinterSetup setup;
  setup.logLevel = 1;
  WritePrinter(setup);
  WriteJob();

  ASSERT_EQ(SendJob(), VR_SUCCESS);
  const std::string log = DriverLog();
  EXPECT_EQ(log.find("CVeltropeManager::SendJob(): Entered"), std::string::npos) << log;
  EXPECT_EQ(log.find("Veltrope Starting"), std::string::npos) << log;
}

TEST_F(JobRoadTest, WithoutLocalSettingsTheJobGoesUnchanged) {
  StartServer();
  PrinterSetup setup;
  setup.useLocalSettings = false;
  WritePrinter(setup);
  const std::string job = WriteJob();

  ASSERT_EQ(SendJob(), VR_SUCCESS);
  EXPECT_EQ(UploadedJob(), job);
  EXPECT_EQ(RecordsOf(Kind::Logout).size(), 1u);
  // At the configured level 5 the road's trace lines are written.
  EXPECT_NE(DriverLog().find("CVeltropeManager::SendJob(): Entered"), std::string::npos);
}

// A job with no placeholder (a PDF, or PostScript spooled by another road) has no place for the
// local settings: with settings to carry it is refused before anything is sent, without any it
// goes byte for byte.
TEST_F(JobRoadTest, AJobWithoutAPlaceholderIsRefusedWhenItWouldLoseTheLocalSettings) {
  const std::string pdf = std::string("%PDF-1.7\n%\xE2\xE3\xCF\xD3\n1 0 obj\n<<>>\nendobj\n", 37) +
                          std::string(5000, '\0') + "%%EOF\n";
  const std::string postscript = "%!PS-Adobe-3.0\r\n%%EndComments\r\n%%Page: 1 1\r\nshowpage\r\n%%EOF\r\n";
  for (const std::string& content : {pdf, postscript}) {
    for (const bool local : {true, false}) {
      SCOPED_TRACE(content.substr(0, 8) + (local ? " with local settings" : " without"));
      std::error_code ec;
      fs::remove_all(m_driverFolder + "Log", ec);
      StartServer();
      PrinterSetup setup;
      setup.useLocalSettings = local;
      WritePrinter(setup);
      WriteJob();
      std::ofstream(m_jobFile, std::ios::binary | std::ios::trunc) << content;

      if (local) {
        EXPECT_EQ(SendJob(), VR_SETTINGS_NOT_CARRIED);
        EXPECT_TRUE(RecordsOf(Kind::SendJob).empty());
        EXPECT_TRUE(m_server->preparedJobs().empty());
        EXPECT_NE(DriverLog().find("the local settings cannot go with it; job not sent"), std::string::npos)
            << DriverLog();
      } else {
        EXPECT_EQ(SendJob(), VR_SUCCESS);
        EXPECT_EQ(UploadedJob(), content);
      }
      EXPECT_FALSE(TemporaryLeft());
      m_server->stop();
    }
  }
}

TEST_F(JobRoadTest, AnEmptyConfigurationIsNotConfigured) {
  StartServer();
  PrinterSetup setup;
  setup.configured = false;
  WritePrinter(setup);
  const std::string job = WriteJob();

  EXPECT_EQ(SendJob(), VR_NOT_CONFIGURED);
  EXPECT_TRUE(RecordsOf(Kind::Login).empty());
  EXPECT_EQ(m_server->sessionCount(), 0u);
  // The first request made the printer's configuration file.
  EXPECT_TRUE(fs::exists(m_printerFolder + "Veltrope_Config.xml"));
}

TEST_F(JobRoadTest, AReplacedDeviceIsNotConfigured) {
  StartServer();
  WritePrinter({});
  WriteJob();
  m_server->setKey(7, kDeviceId, dravix::KeyValue::scalar("Output/Prn/Config/UniqueID",
                                                          dravix::TicketValue::text("dev-uid-0007")));

  EXPECT_EQ(SendJob(), VR_NOT_CONFIGURED);
  EXPECT_EQ(RecordsOf(Kind::Login).size(), 1u);
  EXPECT_TRUE(RecordsOf(Kind::SendJob).empty());
  EXPECT_EQ(RecordsOf(Kind::Logout).size(), 1u);
}

// The configuration file with one id element of a section rewritten as it is given.
void RewriteId(const std::string& file, const std::string& section, const std::string& element) {
  std::ifstream in(file, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  in.close();
  const std::size_t at = text.find("<" + section + ">");
  const std::size_t id = text.find("<ID ", at);
  const std::size_t end = text.find("</ID>", id);
  ASSERT_NE(at, std::string::npos) << text;
  ASSERT_LT(id, text.find("</" + section + ">", at)) << text;
  text.replace(id, end + 5 - id, element);
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// An id that does not read as a whole number above 0 reads as 0, is cut or names nothing the
// server gave: the job would go with no media, or another one, while the configuration still
// names the preset.
TEST_F(JobRoadTest, AnIdThatIsNoWholeNumberAboveZeroIsADamagedConfiguration) {
  struct Case {
    const char* section;
    std::string element;
    const char* key;  // nullptr: the id reads, and the job goes
  };
  const Case cases[] = {
      {"Media", "<ID type=\"string\">seven</ID>", "Veltrope/Media/ID"},
      {"Media", "<ID type=\"int\">seven</ID>", "Veltrope/Media/ID"},
      {"Workflow", "<ID type=\"int\">" + std::to_string(kWorkflowId) + "abc</ID>", "Veltrope/Workflow/ID"},
      {"OutputDevice", "<ID type=\"double\">" + std::to_string(kDeviceId) + ".5</ID>", "Veltrope/OutputDevice/ID"},
      {"Media", "<ID type=\"int\"></ID>", "Veltrope/Media/ID"},
      {"Media", "<ID type=\"int\">-" + std::to_string(kMediaId) + "</ID>", "Veltrope/Media/ID"},
      {"Workflow", "<ID type=\"int\">0</ID>", "Veltrope/Workflow/ID"},
      {"OutputDevice", "<ID type=\"double\">-1</ID>", "Veltrope/OutputDevice/ID"},
      {"Media", "<ID type=\"double\"> " + std::to_string(kMediaId) + ".0 </ID>", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.element);
    std::error_code ec;
    fs::remove_all(m_driverFolder + "Log", ec);
    StartServer();
    WritePrinter({});
    WriteJob();
    RewriteId(m_printerFolder + "Veltrope_Config.xml", c.section, c.element);

    if (c.key == nullptr) {
      EXPECT_EQ(SendJob(), VR_SUCCESS);
      ASSERT_EQ(m_server->preparedJobs().size(), 1u);
      EXPECT_EQ(m_server->preparedJobs()[0].media, std::to_string(kMediaId));
    } else {
      // Also the next job: the refusal leaves the id as it was written.
      EXPECT_EQ(SendJob(), VR_NOT_CONFIGURED);
      EXPECT_EQ(SendJob(), VR_NOT_CONFIGURED);
      EXPECT_TRUE(RecordsOf(Kind::Login).empty());
      EXPECT_TRUE(m_server->preparedJobs().empty());
      EXPECT_NE(DriverLog().find(std::string(c.key) + " is not a whole number above 0; the configuration is damaged"),
                std::string::npos)
          << DriverLog();
    }
    m_server->stop();
  }
}

// A job the server refuses fails with the cause in words and the server's code after them,
// also for a code the driver has no words for.
TEST_F(JobRoadTest, ARefusedJobNamesItsCauseInWords) {
  const struct {
    int code;
    const char* words;
  } cases[] = {
      {COMERR_SESSION_JOB_FAILED, "it made no job for it"},
      {COMERR_BAD_ARGUMENT, "it could not read the job's request"},
      {COMERR_CREATE_TICKETCONTAINER, "it could not make the job's ticket"},
      {COMERR_LOCAL_FILE, "the job file cannot be read"},
      {COMERR_REMOTE_FILE, "it cannot store the job's file"},
      {COMERR_UNKNOWN_JOB, "it does not know the job"},
      {COMERR_UNKNOWN_COMMAND, "it does not know the command that sends a job"},
      {COMERR_UNKNOWN_USER, "it does not know the printer's user"},
      {COMERR_WRONG_PASSWORD, "the printer's password is wrong"},
      {COMERR_USER_IS_LOCKED, "the printer's user is locked"},
      {COMERR_NO_MATCHINGGUI_TYPE, "the printer's user may not print from the driver"},
      {COMERR_ACCESS_DENIED, "the user may not send it"},
      {5, "the server gave no reason"},
      {-1, "the server gave no reason"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    std::error_code ec;
    fs::remove_all(m_driverFolder + "Log", ec);
    StartServer();
    WritePrinter({});
    WriteJob();
    m_server->failCommand("remote.job.prepare", c.code);

    EXPECT_EQ(SendJob(), VR_FAILED);
    EXPECT_TRUE(RecordsOf(Kind::SendJob).empty());
    const std::string reason =
        "The server refused the job: " + std::string(c.words) + " (error " + std::to_string(c.code) + "); job not sent";
    EXPECT_NE(DriverLog().find(reason), std::string::npos) << DriverLog();
    m_server->stop();
  }
}

// The server would store an empty file as a job and the road would report it sent.
TEST_F(JobRoadTest, AnEmptyJobIsNotSent) {
  StartServer();
  WritePrinter({});
  WriteJob();
  std::ofstream(m_jobFile, std::ios::binary | std::ios::trunc).close();

  EXPECT_EQ(SendJob(), VR_FAILED);
  EXPECT_TRUE(RecordsOf(Kind::SendJob).empty());
  EXPECT_TRUE(m_server->preparedJobs().empty());
  EXPECT_EQ(RecordsOf(Kind::Logout).size(), 1u);
  EXPECT_NE(DriverLog().find("the job file is empty; job not sent"), std::string::npos) << DriverLog();
}

// The stored login refused, and nobody to ask for another: only an administrator can mend it.
// The next job does not try that password again (each try would count against the account);
// a password stored again is tried.
TEST_F(JobRoadTest, AWrongPasswordWithoutADialogIsARefusedLogin) {
  // Without a display no dialog can ask the user.
  ::unsetenv("DISPLAY");
  ::unsetenv("WAYLAND_DISPLAY");
  StartServer();
  PrinterSetup setup;
  setup.password = "not the password";
  WritePrinter(setup);
  WriteJob();

  EXPECT_EQ(SendJob(), VR_LOGIN_REFUSED) << "nobody cancelled";
  EXPECT_EQ(SendJob(), VR_LOGIN_REFUSED);
  EXPECT_EQ(RecordsOf(Kind::Login).size(), 1u) << "the refused password was tried again";
  EXPECT_TRUE(RecordsOf(Kind::SendJob).empty());
  EXPECT_TRUE(m_server->preparedJobs().empty());

  WritePrinter({});
  EXPECT_EQ(SendJob(), VR_SUCCESS);
  EXPECT_EQ(RecordsOf(Kind::Login).size(), 2u);
}

TEST_F(JobRoadTest, AJobTheServerNeverTakesEndsAtTheBound) {
  StartServer(std::chrono::hours(1));
  PrinterSetup setup;
  setup.statusTimeoutSeconds = 0.4;
  WritePrinter(setup);
  WriteJob();

  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(SendJob(), VR_FAILED);
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_GE(took, std::chrono::milliseconds(400));
  EXPECT_LT(took, std::chrono::seconds(20));
  EXPECT_EQ(RecordsOf(Kind::SendJob).size(), 1u);
}

// The server holds the job but was lost before it said that it took it: the job's outcome is not
// known, as with a server that cannot be reached (the next try asks the server first).
TEST_F(JobRoadTest, AServerLostDuringTheWaitEndsItPromptly) {
  StartServer(std::chrono::hours(1));
  WritePrinter({});  // the default bound of ten minutes
  WriteJob();
  std::thread stopper([this] {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (RecordsOf(Kind::SendJob).empty() && std::chrono::steady_clock::now() < end)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    m_server->stop();
  });

  const auto start = std::chrono::steady_clock::now();
  const int result = SendJob();
  stopper.join();
  EXPECT_EQ(result, VR_SERVER_UNREACHABLE);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
}

// The server answers the job's prepare, or the end of its upload, after the communication
// library stopped waiting (its time-out shortened here): no refusal, but a job whose outcome is
// not known, as with a lost connection. A job the server may hold keeps its ticket there, so
// that the next try finds it by name.
TEST_F(JobRoadTest, AnAnswerAfterTheReplyTimeOutLeavesTheJobsOutcomeUnknown) {
  StartServer();
  WritePrinter({});
  WriteJob();
  ::setenv("DRAVIX_REPLY_TIMEOUT_MS", "1000", 1);
  for (const char* step : {"remote.job.prepare", "job.end"}) {
    SCOPED_TRACE(step);
    const std::size_t prepared = m_server->preparedJobs().size();
    dravix::SimScript hold;
    hold.hold = true;
    m_server->scriptCommand(step, hold);
    EXPECT_EQ(SendJob(), VR_SERVER_UNREACHABLE);
    m_server->clearScript(step);
    while (m_server->release(step)) {
    }
    if (std::string(step) == "job.end") {
      ASSERT_EQ(m_server->preparedJobs().size(), prepared + 1);
      EXPECT_TRUE(m_server->hasTicket(3, m_server->preparedJobs().back().jobId)) << "the stored job's ticket was deleted";
    }
  }
  ::unsetenv("DRAVIX_REPLY_TIMEOUT_MS");
}

TEST_F(JobRoadTest, AnUnsafePrinterIdIsRefused) {
  StartServer();
  WriteJob();
  LoadLibrary();
  auto sendJob = Symbol<PFN_Veltrope_SendJob>("Veltrope_SendJob");
  ASSERT_NE(sendJob, nullptr);
  const std::wstring file = Wide(m_jobFile), queue = Wide(kQueueName);
  for (const wchar_t* id : {L"../escape", L"a/b", L"..", L""}) {
    SCOPED_TRACE(std::string(id, id + std::wcslen(id)));
    EXPECT_EQ(sendJob(nullptr, id, file.c_str(), 0, 0, queue.c_str()), VR_FAILED);
  }
  EXPECT_FALSE(fs::exists(m_driverFolder + "escape"));
  EXPECT_TRUE(RecordsOf(Kind::Login).empty());
}

TEST_F(JobRoadTest, TheSettingsRequestLogsInAndReportsNoSettingsWindow) {
  StartServer();
  WritePrinter({});
  LoadLibrary();
  auto displayUi = Symbol<PFN_Veltrope_DisplayUI>("Veltrope_DisplayUI");
  ASSERT_NE(displayUi, nullptr);
  const std::wstring uid = Wide(kPrinterUniqueId), queue = Wide(kQueueName);
  EXPECT_EQ(displayUi(nullptr, uid.c_str(), queue.c_str()), VR_FAILED);
  EXPECT_EQ(RecordsOf(Kind::Login).size(), 1u);
  EXPECT_EQ(RecordsOf(Kind::Logout).size(), 1u);
}

TEST_F(JobRoadTest, TwoRequestsInOneProcessEachStartClean) {
  StartServer();
  WritePrinter({});
  WriteJob();
  ASSERT_EQ(SendJob(), VR_SUCCESS);
  WriteJob();
  ASSERT_EQ(SendJob(), VR_SUCCESS);
  EXPECT_EQ(RecordsOf(Kind::SendJob).size(), 2u);
  EXPECT_EQ(RecordsOf(Kind::Logout).size(), 2u);
}

// The job goes to the server with its ticket embedded on the way: what is stored is what the
// rewrite of the job file would store, and the spool's job stays as it was.
TEST_F(JobRoadTest, TheStreamedJobIsWhatTheFileRewriteStores) {
  StartServer();
  WritePrinter({});
  const std::string own = WriteJob();
  const struct {
    const char* name;
    std::string job;
  } cases[] = {
      {"the example job", ReadFile(std::string(VT_EXAMPLES_DIR) + "/job.ps")},
      {"a job with binary data", own},
  };
  fs::create_directories(m_root + "/rewrite");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(c.job.find(kPlaceholderLine), std::string::npos);
    std::ofstream(m_jobFile, std::ios::binary | std::ios::trunc) << c.job;
    m_server->clearRecords();

    ASSERT_EQ(SendJob(), VR_SUCCESS);

    const std::string uploaded = UploadedJob();
    std::string ticket;
    ASSERT_TRUE(FindEmbeddedBinTicket(uploaded, &ticket));
    std::vector<BinTicketEntry> entries;
    ASSERT_TRUE(ReadBinTicket(ticket, entries));
    EXPECT_EQ(entries.size(), CustomWorkflowValues().size()) << FormatBinTicket(entries);
    const std::string rewritten = m_root + "/rewrite/job 1.ps";
    std::ofstream(rewritten, std::ios::binary | std::ios::trunc) << c.job;
    ASSERT_EQ(EmbedBinTicket(ticket, rewritten.c_str()), EmbedResult::Embedded);
    EXPECT_EQ(uploaded, ReadFile(rewritten));
    EXPECT_EQ(ReadFile(m_jobFile), c.job);
    EXPECT_EQ(SpoolEntries(), std::vector<std::string>{"job 1.ps"});
  }
}

// A job that ends before its size while it streams (here: cut while the server prepares it)
// must not stay on the server as if it were whole.
TEST_F(JobRoadTest, AJobCutWhileItStreamsLeavesNoJobOnTheServer) {
  StartServer();
  WritePrinter({});
  const std::string job = WriteJob();
  dravix::SimScript held;
  held.hold = true;
  m_server->scriptCommand("remote.job.prepare", held);
  std::thread cutter([&] {
    if (m_server->waitHeld("remote.job.prepare", 1, std::chrono::seconds(20)) == 0) return;
    // The driver opened the job at its full size; the stream reads what is left.
    EXPECT_EQ(::truncate(m_jobFile.c_str(), static_cast<off_t>(job.size() / 2)), 0);
    m_server->release("remote.job.prepare");
  });

  const int result = SendJob();
  cutter.join();

  EXPECT_EQ(result, VR_FAILED);
  const auto uploads = RecordsOf(Kind::SendJob);
  ASSERT_EQ(uploads.size(), 1u);
  EXPECT_GT(uploads[0].bytes, 0u) << "the stream ended before any byte arrived";
  EXPECT_TRUE(StoredUploads().empty());
  EXPECT_FALSE(m_server->hasTicket(DRAVIX_TT_JOB, uploads[0].id));
  bool deleted = false;
  for (const auto& r : RecordsOf(Kind::Delete)) deleted |= r.type == DRAVIX_TT_JOB && r.id == uploads[0].id;
  EXPECT_TRUE(deleted);
  EXPECT_EQ(SpoolEntries(), std::vector<std::string>{"job 1.ps"});
  EXPECT_NE(DriverLog().find("embedding the binary ticket failed part-way; job not sent"), std::string::npos)
      << DriverLog();
}

// An upload that fails before it reads the stream, or part-way, ends the request (no feeder
// waits for ever) and leaves neither the stream's FIFO and folder nor a job behind.
TEST_F(JobRoadTest, AFailedUploadLeavesNoStreamBehind) {
  StartServer();
  WritePrinter({});
  const std::string job = WriteJob();
  const struct {
    const char* failing;  // the command that fails; null: the connection drops during the upload
    int result;           // a connection lost on the way leaves the outcome unknown
  } cases[] = {{"remote.get.sendjob.handle", VR_FAILED},
               {"remote.system.createticket", VR_FAILED},
               {"remote.job.prepare", VR_FAILED},
               {nullptr, VR_SERVER_UNREACHABLE}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.failing ? c.failing : "dropped upload");
    m_server->clearFaults();
    std::ofstream(m_jobFile, std::ios::binary | std::ios::trunc) << job;
    if (c.failing != nullptr) {
      m_server->failCommand(c.failing, COMERR_REMOTE_FILE);
    } else {
      // Larger than the stream's buffers, so the feeder is still writing when the reader goes.
      ASSERT_EQ(::truncate(m_jobFile.c_str(), 64 * 1024 * 1024), 0);
      m_server->dropUploadsAfter(256 * 1024);
    }

    EXPECT_EQ(SendJob(), c.result);
    EXPECT_EQ(SpoolEntries(), std::vector<std::string>{"job 1.ps"});
    EXPECT_TRUE(StoredUploads().empty());
  }
}

// Large jobs travel in chunks: these are sparse after their placeholder line, so they cost
// little disk until the server stores them. Suites of their own: their copies take longer than
// all the other cases together.
class JobRoadSparseJob : public JobRoadTest {
 protected:
  // Prints a job of `size` bytes, all zeros after the example job's own; m_job is the example
  // job, m_stored the file the server stored and m_ticket the ticket embedded at its head.
  void PrintSparseJob(off_t size) {
    StartServer();
    WritePrinter({});
    m_job = WriteJob();
    ASSERT_EQ(::truncate(m_jobFile.c_str(), size), 0);

    ASSERT_EQ(SendJob(), VR_SUCCESS);

    m_uploads = RecordsOf(Kind::SendJob);
    ASSERT_EQ(m_uploads.size(), 1u);
    const auto stored = m_server->localPath(m_uploads[0].uploadFolder + "/" + m_uploads[0].name);
    ASSERT_TRUE(stored);
    m_stored = *stored;
    std::ifstream in(m_stored, std::ios::binary);
    std::string head(64 * 1024, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    ASSERT_TRUE(FindEmbeddedBinTicket(head, &m_ticket));
  }

  std::string m_job, m_stored, m_ticket;
  std::vector<dravix::SimRecord> m_uploads;
};

using JobRoadLargeJob = JobRoadSparseJob;
TEST_F(JobRoadLargeJob, AJobOfThreeHundredMegabytesArrivesByteExact) {
  constexpr off_t kSize = 300 * 1024 * 1024;
  ASSERT_NO_FATAL_FAILURE(PrintSparseJob(kSize));

  std::ifstream in(m_stored, std::ios::binary);
  const std::string expected = ReplacePlaceholder(m_job, MakeTicketBlock(m_ticket));
  std::string head(expected.size(), '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  EXPECT_EQ(head, expected);
  const auto size = static_cast<off_t>(expected.size()) + kSize - static_cast<off_t>(m_job.size());
  EXPECT_EQ(static_cast<off_t>(fs::file_size(m_stored)), size);
  EXPECT_EQ(m_uploads[0].bytes, static_cast<uint64_t>(size));

  // Everything after the job's own bytes is the sparse tail: zeros.
  const std::string zeros(1024 * 1024, '\0');
  std::string chunk(zeros.size(), '\0');
  off_t checked = static_cast<off_t>(expected.size());
  bool allZero = true;
  while (allZero && in.read(chunk.data(), static_cast<std::streamsize>(chunk.size())).gcount() > 0) {
    allZero = std::memcmp(chunk.data(), zeros.data(), static_cast<std::size_t>(in.gcount())) == 0;
    if (allZero) checked += in.gcount();
  }
  EXPECT_TRUE(allZero) << "a byte other than zero in the megabyte from offset " << checked;
}

// A job of a gigabyte is stored as the rewrite of its file would store it, compared a megabyte
// at a time.
using JobRoadGigabyteJob = JobRoadSparseJob;
TEST_F(JobRoadGigabyteJob, IsStoredAsTheFileRewriteWouldStoreIt) {
  constexpr off_t kSize = 1024 * 1024 * 1024;
  ASSERT_NO_FATAL_FAILURE(PrintSparseJob(kSize));
  const std::string rewritten = m_root + "/job 1.ps";
  std::ofstream(rewritten, std::ios::binary) << m_job;
  ASSERT_EQ(::truncate(rewritten.c_str(), kSize), 0);
  ASSERT_EQ(EmbedBinTicket(m_ticket, rewritten.c_str()), EmbedResult::Embedded);

  ASSERT_EQ(fs::file_size(m_stored), fs::file_size(rewritten));
  std::ifstream in(m_stored, std::ios::binary);
  std::ifstream expected(rewritten, std::ios::binary);
  std::string a(1024 * 1024, '\0'), b(a.size(), '\0');
  std::uintmax_t offset = 0;
  while (in.read(a.data(), static_cast<std::streamsize>(a.size())).gcount() > 0) {
    const auto n = static_cast<std::size_t>(in.gcount());
    ASSERT_EQ(static_cast<std::size_t>(expected.read(b.data(), static_cast<std::streamsize>(n)).gcount()), n);
    ASSERT_EQ(std::memcmp(a.data(), b.data(), n), 0) << "a difference in the megabyte from offset " << offset;
    offset += n;
  }
  EXPECT_EQ(offset, fs::file_size(rewritten));
  EXPECT_EQ(fs::file_size(m_jobFile), static_cast<std::uintmax_t>(kSize));
  EXPECT_EQ(SpoolEntries(), std::vector<std::string>{"job 1.ps"});
}

}  // namespace
}  // namespace jobroad_test
