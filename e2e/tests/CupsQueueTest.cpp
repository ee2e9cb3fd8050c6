// The printer's CUPS queue through the set-up library's exports, as a CUPS user sees it: jobs
// that a rename carries along, a removal that says what it dropped and leaves nothing in the
// spool folder, and names that are refused before anything is made or get a queue that prints.
#include <dlfcn.h>

#include <algorithm>
#include <future>

#include "PrivateCups.h"
#include "platform/spooler.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using e2e::BinFolder;
using e2e::Eventually;
using e2e::ToolResult;

constexpr const char* kPrinter = "Example roll printer";
constexpr const char* kQueue = "Example_roll_printer";
constexpr const char* kPrepare = "remote.job.prepare";

const fs::path& Job() {
  static const fs::path job = fs::path(EXAMPLES_DIR) / "job.ps";
  return job;
}

class CupsQueue : public e2e::PrivateCups {
 protected:
  void InstallConfigured(const std::string& printer) {
    const ToolResult installed = Install(printer);
    ASSERT_EQ(installed.code, 0) << installed.output;
    Configure(printer);
  }
  // The server keeps the first job's preparation waiting: that job is being sent, the others
  // wait in the queue behind it.
  std::vector<int> ThreeJobsOneBeingSent(const std::string& queue) {
    dravix::SimScript hold;
    hold.hold = true;
    m_server->scriptCommand(kPrepare, hold);
    std::vector<int> ids;
    for (int i = 0; i < 3; ++i) ids.push_back(Lp(queue, Job()));
    EXPECT_EQ(m_server->waitHeld(kPrepare, 1, 60s), 1u) << "no job reached the server";
    return ids;
  }
  void LetTheServerAnswer() {
    m_server->clearScript(kPrepare);
    while (m_server->release(kPrepare)) {
    }
  }
  std::optional<Queue> QueueNamed(const std::string& name) const {
    for (const Queue& queue : Queues()) {
      if (queue.name == name) return queue;
    }
    return std::nullopt;
  }
  bool SpoolEmpty() const {
    return Eventually([&] { return SpoolEntries().empty(); }, 10s);
  }
};

// Renaming with three jobs queued, the first being sent: the one being sent ends on the old queue
// before the printer changes its name, the waiting ones move to the new queue, and each reaches
// the server once.
TEST_F(CupsQueue, RenamingCarriesTheQueuedJobsToTheNewQueueAndEachIsStoredOnce) {
  InstallConfigured(kPrinter);
  const std::vector<int> ids = ThreeJobsOneBeingSent(kQueue);
  void* library = ::dlopen((BinFolder() + "/libStallord.so").c_str(), RTLD_NOW);
  ASSERT_NE(library, nullptr) << ::dlerror();
  const auto rename = reinterpret_cast<int (*)(const wchar_t*, const wchar_t*)>(::dlsym(library, "RenamePSPrinter"));
  ASSERT_NE(rename, nullptr);
  auto renamed = std::async(std::launch::async, [&] { return rename(L"Example roll printer", L"Studio roll"); });
  ASSERT_TRUE(Eventually([&] { return Accepting(kQueue) == false; }, 30s)) << "the old queue still takes jobs";
  EXPECT_EQ(renamed.wait_for(500ms), std::future_status::timeout) << "the rename did not wait for the job being sent";
  LetTheServerAnswer();
  ASSERT_EQ(renamed.get(), 0);
  ::dlclose(library);

  // The first job's record went with the old queue; the moved ones end on the new one.
  for (const int id : {ids[1], ids[2]}) EXPECT_TRUE(Eventually([&] { return Completed(id); })) << "CUPS job " << id;
  EXPECT_EQ(Stored().size(), 3u);
  EXPECT_EQ(m_server->preparedJobs().size(), 3u) << "a job was sent twice";
  EXPECT_FALSE(QueueNamed(kQueue));
  const auto renamedQueue = QueueNamed("Studio_roll");
  ASSERT_TRUE(renamedQueue);
  EXPECT_EQ(renamedQueue->device, "veltrope:/Studio%20roll");
  EXPECT_EQ(Accepting("Studio_roll"), true);
  EXPECT_TRUE(SpoolEmpty());
}

// Removing the installation with three jobs queued, one of them being sent: the removal says how
// many the queue dropped, and neither a spooled file nor a folder the driver made beside one
// stays.
TEST_F(CupsQueue, RemovalWithJobsQueuedTellsWhatItDroppedAndEmptiesTheSpoolFolder) {
  InstallConfigured(kPrinter);
  ThreeJobsOneBeingSent(kQueue);
  ASSERT_TRUE(Eventually([&] { return SpoolEntries().size() >= 2; }, 10s)) << "the job being sent is not spooled";
  const ToolResult removed = Remove();
  LetTheServerAnswer();
  EXPECT_EQ(removed.code, 0) << removed.output;
  EXPECT_NE(removed.output.find("Success: CUPS queue Example_roll_printer deleted, 3 jobs dropped code:0"),
            std::string::npos)
      << removed.output;
  EXPECT_TRUE(Queues().empty());
  EXPECT_TRUE(plat::spooler::snapshot().jobs.empty());
  EXPECT_TRUE(SpoolEmpty()) << SpoolEntries().front();
}

// A name the spooler refuses, or one the backend could not serve, is refused before anything is
// made, with a message that names the character.
TEST_F(CupsQueue, ANameThatCouldNotPrintIsRefusedBeforeAnythingIsMade) {
  const struct {
    std::string name;
    std::string shown;   // the name as the message shows it
    std::string reason;  // after "A printer's name "
  } cases[] = {
      {"", "", "is not empty"},
      {"Plotter\tA", "Plotter<U+0009>A", "holds no control character (U+0009)"},
      {"Plotter\nA", "Plotter<U+000A>A", "holds no control character (U+000A)"},
      {"Plotter\x7f", "Plotter<U+007F>", "holds no control character (U+007F)"},
      {"Plotter\\A", "Plotter\\A", "holds no '\\'"},
      {"Plotter,A", "Plotter,A", "holds no ','"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ToolResult refused = Install(c.name);
    EXPECT_NE(refused.code, 0);
    const std::string refusal =
        "Error: A printer's name " + c.reason + ": the printer name \"" + c.shown + "\" cannot be used code:1801";
    EXPECT_NE(refused.output.find(refusal), std::string::npos) << refused.output;
    const auto spooler = plat::spooler::snapshot();
    EXPECT_TRUE(spooler.printers.empty() && spooler.drivers.empty() && spooler.ports.empty() &&
                spooler.monitors.empty());
    EXPECT_FALSE(fs::exists(ProgramFolder()));
    EXPECT_FALSE(fs::exists(DataFolder()));
    EXPECT_TRUE(Queues().empty());
  }
}

// A name that another printer's queue takes already, or that differs from an installed printer's
// only in case: a queue that prints, and after the removal no queue at all.
TEST_F(CupsQueue, ANameLikeAnInstalledOnesGetsAQueueThatPrintsAndTheRemovalTakesIt) {
  const struct {
    std::string first;
    std::string second;
    std::string printer;  // the spooler's, which the second installation prints to
    std::string queue;
    std::string device;
  } cases[] = {
      // A re-install: the printer that exists keeps its queue and device.
      {"Plotter", "plotter", "Plotter", "Plotter", "veltrope:/Plotter"},
      {"Plotter_A", "Plotter A", "Plotter A", "Plotter_A_2", "veltrope:/Plotter%20A"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.second);
    ASSERT_EQ(Install(c.first).code, 0);
    const ToolResult second = Install(c.second);
    ASSERT_EQ(second.code, 0) << second.output;
    EXPECT_NE(second.output.find("Success: CUPS queue " + c.queue + " code:0"), std::string::npos) << second.output;
    const auto queue = QueueNamed(c.queue);
    ASSERT_TRUE(queue);
    EXPECT_EQ(queue->device, c.device);
    Configure(c.printer);
    const std::size_t stored = Stored().size();
    const int id = Lp(c.queue, Job());
    EXPECT_TRUE(Eventually([&] { return Completed(id); })) << "CUPS job " << id << " on " << c.queue;
    EXPECT_EQ(Stored().size(), stored + 1);

    const ToolResult removed = Remove();
    EXPECT_EQ(removed.code, 0) << removed.output;
    EXPECT_TRUE(Queues().empty()) << Queues().front().name;
    EXPECT_TRUE(plat::spooler::snapshot().printers.empty());
    EXPECT_TRUE(SpoolEmpty());
  }
}

}  // namespace
