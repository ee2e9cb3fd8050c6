/*
 * Runs upload tasks on a real task queue against a simulated server, then judges them by what that
 * server recorded and by a mark on a local override ticket. The fixture logs in, builds the
 * nesting job and writes two small files before a test starts, and Run returns only once the task
 * has finished, so results can be read without polling. The remaining tests need no server: they
 * hand keys straight to the ticket collectors and check which ones the list keeps.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <future>

#include <settara/Sticket.h>

#include "Settings.h"
#include "TarvoMachine.h"
#include "TestSupport.h"
#include "TicketCollectors.h"
#include "UploadJobs2Nesting.h"

namespace {

using namespace gatekin::test;
using Kind = dravix::SimRecord::Kind;

// Signals when the tasks queued before it have run.
class Marker : public ITask {
 public:
  // Holds only a reference, so the promise has to stay alive until Execute has run.
  explicit Marker(std::promise<void>& done) : done_(done) {}
  void Execute() override { done_.set_value(); }
  void SetModel(IModel*) override {}

 private:
  std::promise<void>& done_;
};

class NestingUpload : public ::testing::Test {
 protected:
  void SetUp() override {
    // A failed assertion here skips the test body, but gtest still calls TearDown, so Logout also
    // runs after a failed login.
    ASSERT_EQ(machine.Login(kUser, kPassword, DRAVIX_CLIENT_KIND_DRIVER, 7, 3, 2, 0), LOGIN_SUCCESS);
    // The workflow 21 and printer 4 set on this job are the values the upload test later expects
    // in the prepare commands.
    nestingJob = sim.Server().createTicket(3);
    sim.Server().setKey(3, nestingJob, dravix::KeyValue::scalar("Job/Identification/WorkflowID",
                                                                dravix::TicketValue::number(21)));
    sim.Server().setKey(3, nestingJob, dravix::KeyValue::scalar("Workflow/ConnectedPrinter/ID",
                                                                dravix::TicketValue::number(4)));
    // The server's changes reach the session's mirror asynchronously.
    ASSERT_TRUE(Eventually([&] {
      ClientContainer* c = machine.GetContainer();
      int32_t printer = 0;
      return c->GetParameter(c->handle, 3, nestingJob, "Workflow/ConnectedPrinter/ID",
                             STICKET_TYPE_INT, &printer, -1) &&
             printer == 4;
    }));
    std::filesystem::create_directories(sim.Root() + "/nest");
    for (const char* name : {"a.ps", "b.ps"}) {
      files.push_back(sim.Root() + "/nest/" + name);
      std::ofstream(files.back()) << "%!PS " << name << "\n";
    }
    // Drops what login and setup left behind, so the tests can count records from zero and index
    // commands from the first one of the upload.
    sim.Server().clearRecords();
  }
  void TearDown() override { machine.Logout(); }

  // Runs the task on a one-worker queue, as the library would.
  void Run(std::vector<std::string> list) {
    // With a single worker the tasks run one after another in queue order, so the marker's turn
    // proves that the upload before it is over.
    CTaskQueue queue(1);
    queue.Enqueue(new CUploadJobs2Nesting(nestingJob, std::move(list), override.get(), &machine,
                                          &machine.Manager()));
    std::promise<void> done;
    queue.Enqueue(new Marker(done));
    done.get_future().wait();
  }
  // Returns -1 when the mark cannot be read, which tells an unmarked override from one marked with
  // 1.
  int UploadMark() {
    int32_t value = 0;
    return override->GetParameter(override->handle, "Nesting/UploadJobs", STICKET_TYPE_INT, &value,
                                  -1)
               ? value
               : -1;
  }
  static RemoteCommandBlock Block(const dravix::SimRecord& record) {
    RemoteCommandBlock block{};
    // Copies no more than the shorter of the two sizes; a short request leaves the rest of the
    // block zero.
    std::memcpy(&block, record.request.data(), std::min(sizeof block, record.request.size()));
    return block;
  }

  // Members are destroyed in reverse order: the machine goes before the server it talks to, and
  // the log capture goes last. The server must also be constructed before SetUp logs in, because
  // it publishes the port to connect to.
  LogCapture log;
  SimFixture sim;
  CTarvoMachine machine{"127.0.0.1"};
  TicketPtr override{CreateTicket(nullptr)};
  int nestingJob = -1;
  std::vector<std::string> files;
};

TEST_F(NestingUpload, UploadsEveryFileUnderOneHandleAndMarksTheOverride) {
  Run(files);
  const auto commands = sim.Records(Kind::Command);
  std::vector<std::string> names;
  for (auto& c : commands) names.push_back(c.name);
  // One handle is fetched for the whole list, then each file gets its own ticket and prepare
  // command.
  EXPECT_EQ(names, (std::vector<std::string>{"remote.get.sendjob.handle", "remote.system.createticket",
                                             "remote.job.prepare", "remote.system.createticket",
                                             "remote.job.prepare"}));
  EXPECT_EQ(std::string(Block(commands[0]).text2), sim.Root() + "/nest");
  RemoteCommandBlock handleReply{};
  std::memcpy(&handleReply, commands[0].reply.data(), sizeof handleReply);

  const auto sent = sim.Records(Kind::SendJob);
  ASSERT_EQ(sent.size(), 2u);
  for (int i = 0; i < 2; ++i) {
    // Skips the handle request and steps over the create/prepare pairs: file 0 is prepared by
    // commands[2], file 1 by commands[4].
    const RemoteCommandBlock prepare = Block(commands[2 + 2 * i]);
    EXPECT_EQ(prepare.objectType, 4);   // the nesting job's printer
    EXPECT_EQ(prepare.result, 21);      // its workflow
    EXPECT_EQ(prepare.parameter, handleReply.result);
    EXPECT_STREQ(prepare.text1, "");    // no media
    EXPECT_EQ(std::string(prepare.text2), i == 0 ? "$(JOB)/a.ps" : "$(JOB)/b.ps");
    EXPECT_EQ(sent[i].id, prepare.objectId);
    EXPECT_EQ(sent[i].handle, handleReply.result);
    EXPECT_EQ(sent[i].valueA, 1);
    // Ties the sent file to the nesting job, while the id checked above is that of the file's own
    // new ticket.
    EXPECT_EQ(sent[i].valueB, nestingJob);
  }
  EXPECT_EQ(UploadMark(), 1);
}

TEST_F(NestingUpload, EmptyListTouchesNothing) {
  Run({});
  EXPECT_TRUE(sim.Server().records().empty());
  EXPECT_EQ(UploadMark(), -1);
}

TEST_F(NestingUpload, FailedUploadLeavesTheOverrideUnmarked) {
  // Both files are still attempted, yet the missing mark shows that it is not set when prepares
  // fail.
  sim.Server().failCommand("remote.job.prepare", COMERR_UNKNOWN_COMMAND);
  Run(files);
  EXPECT_EQ(sim.Records(Kind::Command, "remote.job.prepare").size(), 2u);  // a failure stops nothing
  EXPECT_EQ(UploadMark(), -1);
}

TEST_F(NestingUpload, TicketCreationFailureStopsTheLoopInsideTheWorker) {
  // Unlike a failed prepare, this ends the loop: two files are listed, but only one create command
  // is recorded and nothing is sent.
  sim.Server().failCommand("remote.system.createticket", COMERR_UNKNOWN_COMMAND);
  Run(files);
  EXPECT_EQ(sim.Records(Kind::Command, "remote.system.createticket").size(), 1u);
  EXPECT_TRUE(sim.Records(Kind::SendJob).empty());
  EXPECT_EQ(UploadMark(), -1);
}

// The collectors, fed as a ticket walk would feed them.
TEST(TicketCollectors, KeyListedKeepsExactKeysAndPrefixes) {
  SETMULTIPAR_LIST list(true);
  // The first list holds exact keys, the second prefixes. So "Media/Name" passes while
  // "Media/NameSuffix" does not, and anything under "Job/" passes if its type is accepted too.
  KeyListFilter filter{&list, {"Media/Name"}, {"Job/"}};
  const int32_t number = 3;
  struct Walked {
    const char* key;
    int32_t type;
    bool kept;
  };
  const Walked walked[] = {
      {"Job/Identification/WorkflowID", STICKET_TYPE_INT, true},
      {"Workflow/ConnectedPrinter/ID", STICKET_TYPE_INT, false},
      {"Media/Name", STICKET_TYPE_INT, true},
      {"Media/NameSuffix", STICKET_TYPE_INT, false},
      {"Job/Count", STICKET_TYPE_ARRAY, false},
      {"Job/None", STICKET_TYPE_NONE, false},
      {"Job/Odd", 12, false},
  };
  // The filter returns true for dropped entries as well, so the result says nothing about whether
  // a key was kept.
  for (const auto& w : walked)
    EXPECT_TRUE(AddIfKeyListed(&filter, w.key, w.type, &number, -1)) << w.key;
  std::vector<std::string> kept;
  for (const auto& entry : list.Entries()) kept.push_back(entry.key);
  std::vector<std::string> expected;
  for (const auto& w : walked)
    if (w.kept) expected.push_back(w.key);
  // Compares order as well as content: the workflow key first, then "Media/Name".
  EXPECT_EQ(kept, expected);
}

TEST(TicketCollectors, AcceptedKeysFollowTheListsPredicate) {
  SETMULTIPAR_LIST list(true);
  const char* text = "value";
  EXPECT_TRUE(AddIfAccepted(&list, "Job/A", STICKET_TYPE_STRING, text, -1));  // no predicate: nothing
  EXPECT_EQ(list.Count(), 0u);
  // From here on only "Job/" keys are added; "Media/B" is still answered with true but leaves the
  // count alone.
  list.Predicate() = [](const char* key) { return std::strncmp(key, "Job/", 4) == 0; };
  EXPECT_TRUE(AddIfAccepted(&list, "Job/A", STICKET_TYPE_STRING, text, -1));
  EXPECT_TRUE(AddIfAccepted(&list, "Media/B", STICKET_TYPE_STRING, text, -1));
  EXPECT_TRUE(AddIfAcceptedCallback(nullptr, &list, "Job/C", STICKET_TYPE_STRING, text, 2));
  ASSERT_EQ(list.Count(), 2u);
  EXPECT_STREQ(list.Entries().front().key, "Job/A");
  EXPECT_STREQ(list.Entries().back().key, "Job/C");
  // The index given to the callback form must reach the stored entry unchanged.
  EXPECT_EQ(list.Entries().back().index, 2);
}

}  // namespace
