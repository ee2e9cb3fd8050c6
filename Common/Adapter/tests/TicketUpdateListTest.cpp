/*
 * Exercises the list of pending ticket changes against an in-memory server container. SetParameter
 * collects values and removals, reads report them as delivered, removed or unknown, and the accept
 * calls commit them and drop what was taken. Value type 0 with a null pointer means removal, 2 an
 * int and 4 a text, which the list takes as wide characters and the containers as UTF-8; index -1
 * addresses the whole key and -2 appends. The driver's list adds a local copy between the list and
 * the server for types held local. The last test covers how editing windows share out the pending
 * tickets.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

#include "Adapter/DravixLink.h"
#include "Adapter/EditingWindow.h"
#include "Adapter/TicketTypes.h"
#include "Adapter/TicketUpdateList.h"
#include "MemContainer.h"

namespace {

// The list makes its tickets with the communication library's ticket table.
class PendingList : public ::testing::Test {
 protected:
  // Once for the suite is enough, but it has to come before the first ticket is made. The
  // EditingWindows test does not use this fixture and makes the same call itself.
  static void SetUpTestSuite() { CDravixLink::GetInstance(); }
  void SetUp() override { list.SetContainer(server.get()); }
  // Reads an int through the list and keeps the status in last, so a test calls this first and
  // checks last afterwards. A result of -12345 means that the list did not write to the value.
  int Int(int type, int id, const char* key, int index = -1) {
    int value = -12345;
    last = list.GetParameter(type, id, key, 2, &value, index);
    return value;
  }
  // Declared before the list, so that it is destroyed after the list that points to it.
  MemContainer server;
  TICKET_UPDATE_LIST list;
  int last = 0;
};

TEST_F(PendingList, WhichPairsItAccepts) {
  const int five = 5;
  // The rows sit on the edges of the accepted ranges: 0xFFFFFF is the highest ordinary id, and
  // temporary ids run from -9999 to -2000, so -10000 and -1999 are refused. Type 150 is refused
  // with id 5 but accepted with the temporary id -2500, and the entry is then found under type 200
  // as well.
  const struct {
    int type, id;
    bool accepted;
    int readType;  // a type that finds the same entry
  } cases[] = {
      {3, 0xFFFFFF, true, 3},   {3, 0x1000000, false, 3}, {150, -2500, true, 200}, {1000, 5, true, 1000},
      {150, 5, false, 150},     {-1, 5, false, -1},       {7, -4, true, 7},        {7, -10000, false, 7},
      {7, -1999, false, 7},     {99, -9999, true, 99},    {1000, -2000, true, -5},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(list.SetParameter(c.type, c.id, "K", 2, &five, -1, false), c.accepted) << c.type << "," << c.id;
    if (c.accepted) {
      EXPECT_EQ(Int(c.readType, c.id, "K"), 5) << c.type << "," << c.id;
      EXPECT_EQ(last, TICKET_UPDATE_LIST::kDelivered);
    }
  }
  // -2500 was written under type 150 above. Asking for it under type 7 finds nothing, so sharing a
  // temporary entry between types does not extend to this one.
  EXPECT_EQ(Int(7, -2500, "K"), -12345) << "a server type keeps its own temporary entry";
  EXPECT_EQ(last, TICKET_UPDATE_LIST::kUnknown);
}

TEST_F(PendingList, SetRemoveAndSetAgain) {
  server.SetInt(3, 1, "A", 9);
  const int five = 5;
  // The server already holds 9, but the list answers for its own entries only. Unknown tells the
  // caller to read the server.
  EXPECT_EQ(Int(3, 1, "A"), -12345);
  EXPECT_EQ(last, TICKET_UPDATE_LIST::kUnknown) << "the list knows nothing yet";
  ASSERT_TRUE(list.SetParameter(3, 1, "A", 2, &five, -1, false));
  EXPECT_EQ(Int(3, 1, "A"), 5);
  EXPECT_TRUE(list.IsKeyPending(3, 1, "A"));
  list.SetParameter(3, 1, "A", 0, nullptr, -1, false);
  Int(3, 1, "A");
  EXPECT_EQ(last, TICKET_UPDATE_LIST::kRemoved);
  EXPECT_FALSE(list.IsKeyPending(3, 1, "A"));
  std::vector<int> removed;
  // Two values could be meant here, the pending 5 and the server's 9. The removal keeps the 9,
  // which is what the key holds as long as nothing is committed.
  EXPECT_EQ(list.GetRemovedIntArray(3, 1, "A", removed), 1);
  EXPECT_EQ(removed, std::vector<int>{9}) << "the server's value is kept";
  list.SetParameter(3, 1, "A", 2, &five, -1, false);
  EXPECT_EQ(Int(3, 1, "A"), 5);
  EXPECT_FALSE(list.HasNoChanges(3, 1));
  EXPECT_EQ(server.Find(3, 1)->handle != nullptr, true);
  int onServer = 0;
  // Reads the container directly, past the list, to see what was really sent.
  server.table.GetParameter(&server, 3, 1, "A", 2, &onServer, -1);
  EXPECT_EQ(onServer, 9) << "writes stay pending";
}

TEST_F(PendingList, ElementWriteCopiesTheServerArrayOnce) {
  // Index -2 appends, so the server's array becomes 1, 2, 3.
  for (int v : {1, 2, 3}) server.SetInt(3, 1, "L", v, -2);
  const int seven = 7, eight = 8;
  // The list has no entry for the array yet, so it first copies all of it from the server and then
  // changes element 2: 1, 2, 3 becomes 1, 2, 7. Without the copy, a commit would have only the one
  // element to send.
  list.SetParameter(3, 1, "L", 2, &seven, 2, false);
  std::vector<int> values;
  EXPECT_EQ(list.GetIntArray(3, 1, "L", values), 1);
  EXPECT_EQ(values, (std::vector<int>{1, 2, 7}));
  // The server's first element changes behind the list's back. The next element write works on the
  // copy already pending, so the 1 stays and the 100 does not appear; a second copy would also
  // lose the 7.
  server.SetInt(3, 1, "L", 100, 0);
  list.SetParameter(3, 1, "L", 2, &eight, 1, false);
  values.clear();
  list.GetIntArray(3, 1, "L", values);
  EXPECT_EQ(values, (std::vector<int>{1, 8, 7})) << "no second copy";
}

TEST_F(PendingList, AnElementRemovalCommitsTheRestOfTheArray) {
  for (int v : {1, 2, 3}) server.SetInt(3, 1, "L", v, -2);
  // Removing element 1 of 1, 2, 3 leaves 1, 3. The commit has to shorten the server's array as
  // well: writing only the two elements would leave the old 3 at index 2.
  list.SetParameter(3, 1, "L", 0, nullptr, 1, false);
  int type = 3, id = 1;
  uint64_t word = 0;
  // Type and id are passed by pointer and limit this accept to one ticket. The overload without
  // them commits every ticket.
  ASSERT_TRUE(list.AcceptChanges(server.get(), &type, &id, &word, nullptr));
  int first = 0, second = 0;
  EXPECT_TRUE(server.table.GetParameter(&server, 3, 1, "L", 2, &first, 0));
  EXPECT_TRUE(server.table.GetParameter(&server, 3, 1, "L", 2, &second, 1));
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 3);
  EXPECT_FALSE(server.table.GetParameter(&server, 3, 1, "L", 0, nullptr, 2)) << "no stale third element";
}

TEST_F(PendingList, RemovedStringIsKept) {
  server.SetText(17, 2, "Name", "abc");
  // The list held nothing for this key, so the kept text can come only from the server at the time
  // of the removal.
  list.SetParameter(17, 2, "Name", 0, nullptr, -1, false);
  std::vector<wxString> kept;
  EXPECT_EQ(list.GetRemovedStringArray(17, 2, "Name", kept), 1);
  EXPECT_EQ(kept, std::vector<wxString>{"abc"});
  wxString text;
  EXPECT_EQ(list.GetString(17, 2, "Name", text, -1), TICKET_UPDATE_LIST::kRemoved);
}

// A saved state comes back whole: values, element writes and removals made since go, the
// values and removals pending before stay, and the next commit sends only those.
TEST_F(PendingList, ARestoredStateTakesBackWhatWasWrittenSinceItWasSaved) {
  server.SetInt(3, 1, "Gone", 9);
  for (int v : {1, 2, 3}) server.SetInt(3, 1, "L", v, -2);
  const int one = 1, two = 2, seven = 7;
  list.SetParameter(3, 1, "A", 2, &one, -1, false);
  list.SetParameter(3, 1, "Gone", 0, nullptr, -1, false);
  const TICKET_UPDATE_LIST::TicketState before = list.SaveTicketState(3, 1);
  // A ticket without changes can be saved too. Restoring that state removes whatever was written
  // to the ticket in between, here key C.
  const TICKET_UPDATE_LIST::TicketState nothing = list.SaveTicketState(4, 1);

  list.SetParameter(3, 1, "A", 2, &two, -1, false);
  list.SetParameter(3, 1, "B", 2, &two, -1, false);
  list.SetParameter(3, 1, "L", 2, &seven, 1, false);
  // Writing the key again cancels its pending removal. Restoring has to bring back both the
  // removal and the server's 9 kept with it, not just drop the 7.
  list.SetParameter(3, 1, "Gone", 2, &seven, -1, false);
  list.SetParameter(4, 1, "C", 2, &two, -1, false);
  list.RestoreTicketState(before);
  list.RestoreTicketState(nothing);

  EXPECT_EQ(Int(3, 1, "A"), 1);
  Int(3, 1, "B");
  EXPECT_EQ(last, TICKET_UPDATE_LIST::kUnknown);
  Int(3, 1, "Gone");
  EXPECT_EQ(last, TICKET_UPDATE_LIST::kRemoved);
  EXPECT_FALSE(list.IsKeyChanged(3, 1, "L"));
  std::vector<int> values;
  EXPECT_EQ(list.GetRemovedIntArray(3, 1, "Gone", values), 1);
  EXPECT_EQ(values, std::vector<int>{9});
  EXPECT_TRUE(list.HasNoChanges(4, 1));

  int type = 3, id = 1;
  uint64_t word = 0;
  // The commit shows what the restored list really holds: A is sent as 1 and not 2, Gone is
  // removed, B is not sent, and element 1 of L is still the server's 2 as its element write was
  // taken back.
  ASSERT_TRUE(list.AcceptChanges(server.get(), &type, &id, &word, nullptr));
  int a = 0, l = 0;
  EXPECT_TRUE(server.table.GetParameter(&server, 3, 1, "A", 2, &a, -1));
  EXPECT_EQ(a, 1);
  EXPECT_FALSE(server.table.GetParameter(&server, 3, 1, "B", 0, nullptr, -1));
  EXPECT_FALSE(server.table.GetParameter(&server, 3, 1, "Gone", 0, nullptr, -1));
  EXPECT_TRUE(server.table.GetParameter(&server, 3, 1, "L", 2, &l, 1));
  EXPECT_EQ(l, 2);
}

TEST_F(PendingList, LocalStatusSurvivesAOneTicketAccept) {
  const int one = 1;
  list.SetParameter(TT_LOCALSTATUS, 0, "BackUp/Status", 2, &one, -1, false);
  list.SetParameter(3, 1, "Job/Name", 4, L"J", -1, false);
  int type = TT_LOCALSTATUS, id = 0;
  // Starts at 99 to show that the accept itself sets it to 0.
  uint64_t word = 99;
  // Accepting the status ticket by itself succeeds without sending or dropping anything. IsEmpty
  // does not count these values either, so it can be true while they can still be read.
  EXPECT_TRUE(list.AcceptChanges(server.get(), &type, &id, &word, nullptr));
  EXPECT_EQ(word, 0u);
  EXPECT_EQ(Int(TT_LOCALSTATUS, 0, "BackUp/Status"), 1);
  type = 3;
  id = 1;
  EXPECT_TRUE(list.AcceptChanges(server.get(), &type, &id, &word, nullptr)) << "a commit reports success";
  EXPECT_EQ(Int(TT_LOCALSTATUS, 0, "BackUp/Status"), 1) << "still pending";
  EXPECT_TRUE(list.IsEmpty()) << "only the local status is left";
  list.SetParameter(3, 1, "Job/Name", 4, L"K", -1, false);
  // The accept over all tickets is the one that drops the status values, here after a new change
  // of the job name.
  EXPECT_TRUE(list.AcceptChanges(server.get(), &word, nullptr));
  Int(TT_LOCALSTATUS, 0, "BackUp/Status");
  EXPECT_EQ(last, TICKET_UPDATE_LIST::kUnknown) << "dropped by the all-ticket accept";
  // The same pair SetParameter refuses. The accept reports it as a failure and not as a ticket
  // without changes.
  int refusedType = 150, refusedId = 5;
  EXPECT_FALSE(list.AcceptChanges(server.get(), &refusedType, &refusedId, &word, nullptr));
  int t = 3, i = 1;
  EXPECT_FALSE(list.AcceptChanges(nullptr, &t, &i, &word, nullptr)) << "no container";
}

// A window's commit takes its tickets only: another ticket's changes and the status values stay
// pending, in either commit; a refused pair commits nothing.
TEST_F(PendingList, ATicketSetCommitLeavesEveryOtherTicketPending) {
  const int one = 1;
  // Returns -1 for an absent key, which differs from the 1 that is written.
  const auto onTheServer = [this](int type, int id, const char* key) {
    int value = -1;
    return server.table.GetParameter(&server, type, id, key, 2, &value, -1) ? value : -1;
  };
  for (const bool onServer : {false, true}) {
    SCOPED_TRACE(onServer ? "on the server" : "into the container");
    list.SetParameter(2, 4, "Workflow/Description", 4, L"another window's", -1, false);
    list.SetParameter(0, 0, "System/FaceDetection/Active", 2, &one, -1, false);
    list.SetParameter(0, 1, "System/PreviewMode", 2, &one, -1, false);
    list.SetParameter(TT_LOCALSTATUS, 0, "BackUp/Status", 2, &one, -1, false);
    // The status ticket is part of the window's own set, and still its value has to outlast the
    // commit. HasNoChanges is nevertheless true for the set afterwards, as status values do not
    // count as changes.
    const TICKET_UPDATE_LIST::Tickets mine{{0, 0}, {0, 1}, {TT_LOCALSTATUS, 0}};
    uint64_t word = 99;
    EXPECT_FALSE(list.HasNoChanges(mine));
    EXPECT_TRUE(onServer ? list.AcceptTicketsOnServer(server.get(), mine, &word)
                         : list.AcceptTickets(server.get(), mine, &word));
    EXPECT_EQ(word, 0u);
    EXPECT_TRUE(list.HasNoChanges(mine));
    EXPECT_EQ(onTheServer(0, 0, "System/FaceDetection/Active"), 1);
    EXPECT_EQ(onTheServer(0, 1, "System/PreviewMode"), 1);
    EXPECT_TRUE(list.IsKeyPending(2, 4, "Workflow/Description")) << "another window's change stays";
    EXPECT_FALSE(server.table.GetParameter(&server, 2, 4, "Workflow/Description", 0, nullptr, -1));
    EXPECT_EQ(Int(TT_LOCALSTATUS, 0, "BackUp/Status"), 1);
    EXPECT_EQ(last, TICKET_UPDATE_LIST::kDelivered) << "status values stay too";
    // Starts the second round with no pending change or status value left over. Reset also lets go
    // of the container, so it has to be set again.
    list.Reset();
    list.SetContainer(server.get());
  }
  list.SetParameter(2, 4, "Workflow/Description", 4, L"D", -1, false);
  uint64_t word = 0;
  // The first pair is valid and has a change, the second is not accepted. The change on 2/4 stays
  // pending, so the pairs have to be checked before the first ticket is sent.
  EXPECT_FALSE(list.AcceptTickets(server.get(), {{2, 4}, {150, 5}}, &word)) << "a refused pair";
  EXPECT_TRUE(list.IsKeyPending(2, 4, "Workflow/Description"));
  EXPECT_FALSE(list.AcceptTickets(nullptr, {{2, 4}}, &word)) << "no container";
}

TEST_F(PendingList, BaseCommitAppliesRemovalsAndStampsJobs) {
  server.SetInt(3, 4, "Gone", 1);
  server.SetInt(17, 2, "Dropped", 1);
  const int two = 2;
  list.SetParameter(3, 4, "Kept", 2, &two, -1, false);
  list.SetParameter(3, 4, "Gone", 0, nullptr, -1, false);
  list.SetParameter(17, 2, "Dropped", 0, nullptr, -1, false);
  int type = 17, id = 2;
  uint64_t word = 0;
  // Ticket 17/2 has no values to send, only a removal, and still has to count as changed. The
  // pending changes of 3/4 wait for the second accept.
  ASSERT_TRUE(list.AcceptChanges(server.get(), &type, &id, &word, nullptr)) << "a removal alone";
  EXPECT_FALSE(server.table.GetParameter(&server, 17, 2, "Dropped", 0, nullptr, -1));
  type = 3;
  id = 4;
  ASSERT_TRUE(list.AcceptChanges(server.get(), &type, &id, &word, nullptr));
  int v = 0;
  EXPECT_TRUE(server.table.GetParameter(&server, 3, 4, "Kept", 2, &v, -1));
  EXPECT_EQ(v, 2);
  EXPECT_FALSE(server.table.GetParameter(&server, 3, 4, "Gone", 0, nullptr, -1));
  // The list adds this key by itself when it commits a job ticket; the test never writes it. It is
  // read as value type 8 into an unsigned 32-bit number.
  uint32_t stamp = 0;
  EXPECT_TRUE(server.table.GetParameter(&server, 3, 4, "Job/Ticket/LastModifiedTime", 8, &stamp, -1));
  EXPECT_GT(stamp, 0u);
  EXPECT_TRUE(list.HasNoChanges(3, 4));
}

// The callbacks in these tests capture nothing, so they leave what they saw in a global.
std::vector<std::string> gCommitted;

TEST_F(PendingList, DriverCommitMergesIntoTheLocalCopyAndHandsOverTheTicket) {
  Veltrope_TICKET_UPDATE_LIST driver;
  // Type 2 has to be held local for its commits to go into the driver's copy; other types go to
  // the server.
  driver.HoldLocalType(2);
  driver.SetContainer(server.get());
  ClientContainer* local = driver.GetLocalContainer();
  ASSERT_NE(local, nullptr);
  // Making the local copy takes two connects. Setting the same container again makes no new copy,
  // so pointers to the first one stay good.
  ASSERT_EQ(server.connects.size(), 2u);
  EXPECT_EQ(server.connects[0].ids, -3);
  EXPECT_EQ(server.connects[0].enable, 1);
  EXPECT_EQ(server.connects[1].source, nullptr);
  driver.SetContainer(server.get());
  EXPECT_EQ(driver.GetLocalContainer(), local) << "created once";

  server.SetText(2, 7, "Workflow/Name", "W");
  server.SetInt(2, 7, "Gone", 1);
  // Copies the server's tickets of type 2 into the local copy. From then on the driver itself
  // answers reads for keys that have no pending change.
  driver.SyncToServerContainer(2);
  int fromLocal = 0;
  EXPECT_EQ(driver.GetParameter(2, 7, "Gone", 2, &fromLocal, -1), TICKET_UPDATE_LIST::kDelivered);
  // The callback gets the merged ticket and a null-terminated array of removed keys, which may
  // itself be null. The line built here would end in "+Gone" if the removed key were still in the
  // ticket. Returning true reports the ticket as stored.
  driver.SetCommittedCallback([](int type, int id, STICKET_ACCESS* t, const char* const* removed) {
    const char* name = nullptr;
    t->GetParameter(t->handle, "Workflow/Name", 4, &name, -1);
    std::string line = std::to_string(type) + ":" + std::to_string(id) + ":" + (name ? name : "");
    for (; removed && *removed; ++removed) line += std::string(" -") + *removed;
    if (t->GetParameter(t->handle, "Gone", 0, nullptr, -1)) line += " +Gone";
    gCommitted.push_back(line);
    return true;
  });
  driver.SetParameter(2, 7, "Workflow/Name", 4, L"New", -1, false);
  driver.SetParameter(2, 7, "Gone", 0, nullptr, -1, false);
  uint64_t word = 0;
  EXPECT_TRUE(driver.AcceptChanges(server.get(), &word, nullptr));
  EXPECT_EQ(gCommitted, std::vector<std::string>{"2:7:New -Gone"});
  const char* name = nullptr;
  ASSERT_TRUE(local->GetParameter(local->handle, 2, 7, "Workflow/Name", 4, &name, -1));
  EXPECT_STREQ(name, "New");
  EXPECT_FALSE(local->GetParameter(local->handle, 2, 7, "Gone", 0, nullptr, -1)) << "removals are applied";
  server.table.GetParameter(&server, 2, 7, "Workflow/Name", 4, &name, -1);
  EXPECT_STREQ(name, "W") << "the server is not written";

  // Each reset replaces the copy and connects the new one with two calls, so two resets take the
  // count from 2 to 6.
  driver.ResetLocalContainer(server.get());
  driver.ResetLocalContainer(server.get());
  EXPECT_NE(driver.GetLocalContainer(), nullptr);
  EXPECT_EQ(server.connects.size(), 6u) << "each reset connects one new local container";
}

int gCommittedCount = 0;

// The settings application's save goes to the server past the driver's copy; the copy then
// gives the saved keys up, so that reads reach the server's values, and no custom ticket is
// handed over.
TEST_F(PendingList, SavingOnTheServerPassesTheDriversCopy) {
  Veltrope_TICKET_UPDATE_LIST driver;
  driver.HoldLocalType(2);
  driver.SetContainer(server.get());
  ClientContainer* local = driver.GetLocalContainer();
  ASSERT_NE(local, nullptr);
  server.SetText(2, 7, "Workflow/Name", "W");
  server.SetInt(2, 7, "Gone", 1);
  server.SetInt(2, 7, "Back", 1);
  uint64_t word = 0;
  // An earlier commit of the driver: into its copy only.
  driver.SetParameter(2, 7, "Workflow/Name", 4, L"Copied", -1, false);
  driver.SetParameter(2, 7, "Back", 0, nullptr, -1, false);
  // From here on copy and server differ: the copy holds "Copied" and the removal of Back, the
  // server still "W" and 1.
  ASSERT_TRUE(driver.AcceptChanges(server.get(), &word, nullptr));
  int value = 0;
  // A removal already committed to the copy is still reported as removed. Unknown would send the
  // reader on to the server, where the key still exists.
  ASSERT_EQ(driver.GetParameter(2, 7, "Back", 2, &value, -1), TICKET_UPDATE_LIST::kRemoved);
  driver.SetCommittedCallback([](int, int, STICKET_ACCESS*, const char* const*) { return ++gCommittedCount > 0; });

  const int four = 4;
  driver.SetParameter(2, 7, "Workflow/Name", 4, L"Saved", -1, false);
  driver.SetParameter(2, 7, "Gone", 0, nullptr, -1, false);
  driver.SetParameter(2, 7, "Back", 2, &four, -1, false);
  driver.SetParameter(TT_LOCALSTATUS, 0, "Status", 2, &four, -1, false);
  // Sends the changes to the server although type 2 is held local, then takes the saved keys out
  // of the copy. If they stayed there, later reads would return "Copied" in place of the "Saved"
  // now on the server.
  EXPECT_TRUE(driver.AcceptChangesOnServer(server.get(), &word));
  EXPECT_TRUE(driver.IsEmpty()) << "the status values are dropped too";
  EXPECT_EQ(gCommittedCount, 0) << "no custom ticket";

  const char* name = nullptr;
  ASSERT_TRUE(server.table.GetParameter(&server, 2, 7, "Workflow/Name", 4, &name, -1));
  EXPECT_STREQ(name, "Saved");
  EXPECT_FALSE(server.table.GetParameter(&server, 2, 7, "Gone", 0, nullptr, -1)) << "removals reach the server";
  ASSERT_TRUE(server.table.GetParameter(&server, 2, 7, "Back", 2, &value, -1));
  EXPECT_EQ(value, 4);
  EXPECT_FALSE(server.table.GetParameter(&server, 1000, 0, "Status", 2, &value, -1));
  EXPECT_FALSE(local->GetParameter(local->handle, 2, 7, "Workflow/Name", 4, &name, -1)) << "the copy gives it up";
  wxString text;
  EXPECT_EQ(driver.GetString(2, 7, "Workflow/Name", text, -1), TICKET_UPDATE_LIST::kUnknown) << "read from the server";
  EXPECT_EQ(driver.GetParameter(2, 7, "Back", 2, &value, -1), TICKET_UPDATE_LIST::kUnknown)
      << "the copy's earlier removal no longer hides the server's value";

  // A new change is needed, as the save above emptied the list. The failed accept must not drop
  // it.
  driver.SetParameter(2, 7, "Gone", 2, &four, -1, false);
  EXPECT_FALSE(driver.AcceptChangesOnServer(nullptr, &word)) << "without a container";
  EXPECT_FALSE(driver.IsEmpty()) << "the change stays pending";
}

// The driver's local copy shadows the server's arrays as a whole: an element write copies the
// array the reads see, and a replaced array leaves no old elements behind, neither in the copy
// nor by falling through to the server.
TEST_F(PendingList, DriverArraysShadowTheServerAsAWhole) {
  Veltrope_TICKET_UPDATE_LIST driver;
  driver.HoldLocalType(2);
  driver.SetContainer(server.get());
  for (int i = 0; i < 3; ++i) server.SetInt(2, 7, "Ids", i + 1, i);
  const auto read = [&](int index, int& value) { return driver.GetParameter(2, 7, "Ids", 2, &value, index); };
  const int nine = 9, five = 5;
  uint64_t word = 0;

  // Only element 1 is written, but the copy must hold the whole array afterwards: 1, 2, 3 becomes
  // 1, 9, 3. Otherwise elements 0 and 2 would be missing from it.
  driver.SetParameter(2, 7, "Ids", 2, &nine, 1, false);
  ASSERT_TRUE(driver.AcceptChanges(server.get(), &word, nullptr));
  int value = 0;
  for (const auto& [index, expected] : {std::pair{0, 1}, {1, 9}, {2, 3}}) {
    EXPECT_EQ(read(index, value), TICKET_UPDATE_LIST::kDelivered) << index;
    EXPECT_EQ(value, expected) << "copied from the server before the write";
  }

  // Removing the key and then writing element 0 replaces the array with a single 5. The order
  // matters: without the removal first, the write would change element 0 of 1, 9, 3 and keep the
  // other two.
  driver.SetParameter(2, 7, "Ids", 0, nullptr, -1, false);
  driver.SetParameter(2, 7, "Ids", 2, &five, 0, false);
  ASSERT_TRUE(driver.AcceptChanges(server.get(), &word, nullptr));
  EXPECT_EQ(read(0, value), TICKET_UPDATE_LIST::kDelivered);
  EXPECT_EQ(value, 5);
  EXPECT_EQ(read(1, value), TICKET_UPDATE_LIST::kRemoved) << "past the copy's end, not the server's 2";
  EXPECT_EQ(read(-1, value), TICKET_UPDATE_LIST::kDelivered) << "the key itself is held";
}

// Which accept is used does not decide where a ticket goes: the driver's copy takes only the
// tickets of a type held local (and the committed callback sees only those), the server every
// other one; the server accept sends the local ones there too.
TEST_F(PendingList, OnlyTheTypesHeldLocalGoIntoTheDriversCopy) {
  Veltrope_TICKET_UPDATE_LIST driver;
  driver.SetContainer(server.get());
  for (const auto& [type, id] : {std::pair{2, 7}, {17, 3}, {0, 0}}) server.SetInt(type, id, "K", 0);
  gCommitted.clear();
  driver.SetCommittedCallback([](int type, int id, STICKET_ACCESS*, const char* const*) {
    gCommitted.push_back(std::to_string(type) + ":" + std::to_string(id));
    return true;
  });
  driver.HoldLocalType(2);
  // Holds are counted: two holds and one release leave type 2 held. The count also outlasts Reset,
  // which drops the containers, so the type is still local in the new session.
  driver.HoldLocalType(2);
  driver.ReleaseLocalType(2);
  driver.Reset();
  driver.SetContainer(server.get());
  ClientContainer* const local = driver.GetLocalContainer();
  ASSERT_NE(local, nullptr);
  // The last column says whether the change goes into the copy. Ticket 2/7 appears with all three
  // accepts and goes past the copy only with the server accept; 17/3 and 0/0 reach the server
  // whichever accept is used.
  const struct {
    const char* accept;
    int type, id;
    bool local;
  } cases[] = {{"all", 2, 7, true},     {"all", 17, 3, false}, {"one", 2, 7, true},
               {"one", 0, 0, false},    {"server", 2, 7, false}, {"one", 17, 3, false}};
  int value = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.accept) + " " + std::to_string(c.type));
    gCommitted.clear();
    // Taken before the write, because a local commit has to leave the server at this value, which
    // is not the same in each round.
    const int before = [&] {
      int v = -1;
      server.table.GetParameter(&server, c.type, c.id, "K", 2, &v, -1);
      return v;
    }();
    // A new value per round, so that a value left from an earlier round cannot pass for this one.
    ++value;
    ASSERT_TRUE(driver.SetParameter(c.type, c.id, "K", 2, &value, -1, false));
    uint64_t word = 0;
    int type = c.type, id = c.id;
    const bool done = std::string(c.accept) == "all"  ? driver.AcceptChanges(server.get(), &word, nullptr)
                      : std::string(c.accept) == "one" ? driver.AcceptChanges(server.get(), &type, &id, &word, nullptr)
                                                       : driver.AcceptChangesOnServer(server.get(), &word);
    EXPECT_TRUE(done);
    EXPECT_TRUE(driver.HasNoChanges(c.type, c.id));
    int onServer = -1, inCopy = -1;
    server.table.GetParameter(&server, c.type, c.id, "K", 2, &onServer, -1);
    // The read leaves -1 where the copy has no such key. That is the case for types not held
    // local, and for 2/7 after the server accept took the key out of the copy.
    local->GetParameter(local->handle, c.type, c.id, "K", 2, &inCopy, -1);
    EXPECT_EQ(onServer, c.local ? before : value);
    EXPECT_EQ(inCopy == value, c.local);
    EXPECT_EQ(gCommitted, c.local ? std::vector<std::string>{std::to_string(c.type) + ":" + std::to_string(c.id)}
                                  : std::vector<std::string>{});
  }
  // Releases the second hold. With none left, the next commit of type 2 goes to the server.
  driver.ReleaseLocalType(2);
  ++value;
  driver.SetParameter(2, 7, "K", 2, &value, -1, false);
  uint64_t word = 0;
  EXPECT_TRUE(driver.AcceptChanges(server.get(), &word, nullptr));
  int onServer = -1;
  server.table.GetParameter(&server, 2, 7, "K", 2, &onServer, -1);
  EXPECT_EQ(onServer, value) << "released: the server's again";
}

// A server that does not take a write: the commit says so, and only the tickets it took leave
// the list; their reads and removed values stay as they were until a later commit gets through.
TEST_F(PendingList, WhatTheServerRefusesStaysPendingUntilItTakesIt) {
  const auto read = [&](int type, int id, const char* key) {
    int v = -1;
    server.table.GetParameter(&server, type, id, key, 2, &v, -1);
    return v;
  };
  for (const char* accept : {"all", "one", "server"}) {
    SCOPED_TRACE(accept);
    // Each round starts from the same server values, as the round before committed its changes in
    // the end.
    server.SetInt(3, 1, "A", 1);
    server.SetInt(17, 2, "B", 1);
    server.SetInt(17, 2, "Gone", 7);
    const int five = 5, six = 6;
    list.SetParameter(3, 1, "A", 2, &five, -1, false);
    list.SetParameter(17, 2, "B", 2, &six, -1, false);
    list.SetParameter(17, 2, "Gone", 0, nullptr, -1, false);
    // Runs the accept under test. "one" commits ticket 17/2 alone; the other two take every
    // pending ticket.
    const auto commit = [&] {
      uint64_t word = 0;
      int type = 17, id = 2;
      if (std::string(accept) == "one") return list.AcceptChanges(server.get(), &type, &id, &word, nullptr);
      if (std::string(accept) == "all") return list.AcceptChanges(server.get(), &word, nullptr);
      return list.AcceptChangesOnServer(server.get(), &word);
    };
    // The container now refuses writes to type 17 but still takes type 3, so an accept over all
    // tickets succeeds in part and has to return false.
    server.refusedTypes = {17};
    EXPECT_FALSE(commit());
    EXPECT_EQ(read(17, 2, "B"), 1);
    EXPECT_EQ(read(17, 2, "Gone"), 7);
    EXPECT_FALSE(list.HasNoChanges(17, 2)) << "kept";
    EXPECT_EQ(Int(17, 2, "B"), 6);
    std::vector<int> removed;
    EXPECT_EQ(list.GetRemovedIntArray(17, 2, "Gone", removed), TICKET_UPDATE_LIST::kDelivered);
    EXPECT_EQ(removed, std::vector<int>{7});
    const bool one = std::string(accept) == "one";
    // With "one" ticket 3/1 was not part of the commit, so it is still pending and the server
    // keeps 1. The other two accepts had it sent, although 17/2 failed in the same call.
    EXPECT_EQ(list.HasNoChanges(3, 1), !one) << "a ticket the server took is done";
    EXPECT_EQ(read(3, 1, "A"), one ? 1 : 5);

    server.refusedTypes.clear();
    EXPECT_TRUE(commit());
    EXPECT_EQ(read(17, 2, "B"), 6);
    EXPECT_FALSE(server.table.GetParameter(&server, 17, 2, "Gone", 0, nullptr, -1));
    EXPECT_TRUE(list.HasNoChanges(17, 2));
    // Needed for the "one" round, where 3/1 is still pending after the successful retry; in the
    // other rounds there is nothing left to discard.
    list.Discard(3, 1);
    EXPECT_TRUE(list.IsEmpty());
  }
}

// Lets a callback without captures reach the driver of the running test. The test clears it before
// that driver is destroyed.
Veltrope_TICKET_UPDATE_LIST* gDriver = nullptr;
// The answer the callback gives, switched by the test between a failing and a successful store.
bool gStore = false;

// The driver's local commit counts as done once the committed callback stored the ticket (its
// custom ticket file); a change made while the callback runs waits for the next commit.
TEST_F(PendingList, ALocalTicketTheCallbackDidNotStoreStaysPending) {
  Veltrope_TICKET_UPDATE_LIST driver;
  gDriver = &driver;
  driver.HoldLocalType(2);
  driver.SetContainer(server.get());
  server.SetText(2, 7, "Workflow/Name", "W");
  gStore = false;
  driver.SetCommittedCallback([](int, int, STICKET_ACCESS*, const char* const*) { return gStore; });
  driver.SetParameter(2, 7, "Workflow/Name", 4, L"New", -1, false);
  uint64_t word = 0;
  // Both forms of the accept pass the callback's false on to the caller and keep the change. A
  // local ticket counts as committed only when it was stored, not when it was merged into the
  // copy.
  EXPECT_FALSE(driver.AcceptChanges(server.get(), &word, nullptr));
  int type = 2, id = 7;
  EXPECT_FALSE(driver.AcceptChanges(server.get(), &type, &id, &word, nullptr));
  EXPECT_TRUE(driver.IsKeyChanged(2, 7, "Workflow/Name")) << "kept for another try";
  gStore = true;
  EXPECT_TRUE(driver.AcceptChanges(server.get(), &word, nullptr));
  EXPECT_TRUE(driver.HasNoChanges(2, 7));

  // This callback writes to the same list while AcceptChanges is running, so the list has to allow
  // calls from within its own commit. Later is not part of the change being committed and must not
  // be cleared with it.
  driver.SetCommittedCallback([](int, int, STICKET_ACCESS*, const char* const*) {
    const int one = 1;
    return gDriver->SetParameter(2, 7, "Later", 2, &one, -1, false);
  });
  driver.SetParameter(2, 7, "Workflow/Name", 4, L"Newer", -1, false);
  EXPECT_TRUE(driver.AcceptChanges(server.get(), &word, nullptr));
  EXPECT_TRUE(driver.IsKeyChanged(2, 7, "Later")) << "written during the commit: still pending";
  const char* name = nullptr;
  server.table.GetParameter(&server, 2, 7, "Workflow/Name", 4, &name, -1);
  EXPECT_STREQ(name, "W") << "a local ticket never reaches the server";
  gDriver = nullptr;
}

// After a log-off the next session, maybe on another server, starts from nothing.
TEST_F(PendingList, ResetForgetsTheSessionAndItsServer) {
  Veltrope_TICKET_UPDATE_LIST driver;
  driver.SetContainer(server.get());
  server.SetText(2, 7, "Workflow/Name", "first server");
  driver.SyncToServerContainer(2);
  const int five = 5;
  driver.SetParameter(3, 1, "Pending", 2, &five, -1, false);
  // Together with the value above, this leaves a pending value, a pending removal and a
  // synchronised copy for Reset to forget.
  driver.SetParameter(2, 7, "Workflow/Name", 0, nullptr, -1, false);

  driver.Reset();
  EXPECT_TRUE(driver.IsEmpty());
  EXPECT_EQ(driver.GetLocalContainer(), nullptr);
  EXPECT_EQ(driver.GetServerContainer(), nullptr);

  MemContainer other;
  other.SetInt(2, 8, "Workflow/Default", 1);
  driver.SetContainer(other.get());
  EXPECT_EQ(driver.GetServerContainer(), other.get());
  ASSERT_NE(driver.GetLocalContainer(), nullptr);
  wxString text;
  // Unknown is the important answer: removed would mean that the removal from the first session
  // still hides keys on the new server. The removed text kept for it has to be gone as well.
  EXPECT_EQ(driver.GetString(2, 7, "Workflow/Name", text, -1), TICKET_UPDATE_LIST::kUnknown);
  int value = 0;
  EXPECT_EQ(driver.GetParameter(3, 1, "Pending", 2, &value, -1), TICKET_UPDATE_LIST::kUnknown);
  std::vector<wxString> removed;
  EXPECT_EQ(driver.GetRemovedStringArray(2, 7, "Workflow/Name", removed), TICKET_UPDATE_LIST::kUnknown);
}

TEST_F(PendingList, MergeToList) {
  TicketPtr source(CreateTicket(nullptr));
  source->SetParameter(source->handle, "Job/Name", 4, "N\xc3\xa4me", -1);
  const int three = 3;
  source->SetParameter(source->handle, "Input/Name", 2, &three, -1);
  for (int v : {1, 2}) source->SetParameter(source->handle, "Job/Ids", 2, &v, -2);

  // The filter is a null-terminated array of key patterns. An empty pattern matches no key, so
  // nothing is merged.
  const char* none[] = {"", nullptr};
  list.MergeToList(3, 1, source.get(), none);
  EXPECT_TRUE(list.HasNoChanges(3, 1));

  // The star matches the rest of the key: "Job/Name" is taken and "Input/Name" is not.
  const char* job[] = {"Job/*", nullptr};
  list.MergeToList(3, 2, source.get(), job);
  wxString text;
  EXPECT_EQ(list.GetString(3, 2, "Job/Name", text, -1), 1);
  EXPECT_EQ(text, wxString::FromUTF8("N\xc3\xa4me"));
  Int(3, 2, "Input/Name");
  EXPECT_EQ(last, TICKET_UPDATE_LIST::kUnknown);

  // A null filter takes every key, unlike the array with the empty pattern above. Arrays come over
  // with all their elements.
  list.MergeToList(3, 3, source.get(), nullptr);
  EXPECT_EQ(Int(3, 3, "Input/Name"), 3);
  std::vector<int> ids;
  EXPECT_EQ(list.GetIntArray(3, 3, "Job/Ids", ids), 1);
  EXPECT_EQ(ids, (std::vector<int>{1, 2}));
}

TEST_F(PendingList, MacroTextsAreExpandedOnlyWithAResolver) {
  // The test container resolves $(JOB) to /srv/job. The text is expanded although it is only
  // pending.
  list.SetParameter(0, 0, "Folder", 4, L"$(JOB)/a", -1, false);
  wxString text;
  list.GetString(0, 0, "Folder", text, -1);
  EXPECT_EQ(text, "/srv/job/a");
  server.table.hasMacroResolver = 0;
  list.SetParameter(0, 0, "Folder", 4, L"$(JOB)/b", -1, false);
  list.GetString(0, 0, "Folder", text, -1);
  EXPECT_EQ(text, "$(JOB)/b");
}

// The driver's copy keeps the server's macro texts, as its custom ticket files do; read back, they
// read as the server's own tickets read, expanded.
TEST_F(PendingList, TheDriversCopyReadsMacroTextsAsTheServerReadsThem) {
  Veltrope_TICKET_UPDATE_LIST driver;
  driver.HoldLocalType(17);
  driver.SetContainer(server.get());
  ClientContainer* local = driver.GetLocalContainer();
  ASSERT_NE(local, nullptr);
  // The server stores the text with its macro and the copy takes it over in that form. The
  // expansion takes place when the driver reads it.
  server.SetText(17, 5, "Path", "$(JOB)/a");
  driver.SyncToServerContainer(17);
  const auto read = [&] {
    wxString text;
    last = driver.GetString(17, 5, "Path", text, -1);
    return text;
  };
  EXPECT_EQ(read(), "/srv/job/a") << "from the copy";
  EXPECT_EQ(last, TICKET_UPDATE_LIST::kDelivered);

  driver.SetParameter(17, 5, "Path", 4, L"$(JOB)/b", -1, false);
  // While the change is pending, the driver gives the text back as it was written; the same text
  // reads expanded once it is in the copy.
  EXPECT_EQ(read(), "$(JOB)/b") << "pending: as written";
  uint64_t word = 0;
  ASSERT_TRUE(driver.AcceptChanges(server.get(), &word, nullptr));
  const char* kept = nullptr;
  ASSERT_TRUE(local->GetParameter(local->handle, 17, 5, "Path", 4, &kept, -1));
  EXPECT_STREQ(kept, "$(JOB)/b") << "the copy keeps the server's form";
  EXPECT_EQ(read(), "/srv/job/b") << "committed";

  // Nothing is written after this, and the same key now reads unexpanded. So the resolver is asked
  // at each read and the expanded text is not kept.
  server.table.hasMacroResolver = 0;
  EXPECT_EQ(read(), "$(JOB)/b") << "without a resolver";
}

TEST(TemporaryIds, WrapAfterEightThousand) {
  // The counter is shared by the whole process and other tests may have moved it, so the test
  // accepts any start within the range.
  const int first = TICKET_UPDATE_LIST::NextTemporaryId();
  EXPECT_GE(first, -9999);
  EXPECT_LE(first, -2000);
  int id = first;
  // From -9999 to -2000 there are exactly 8000 ids. After the first one, 8000 more calls go once
  // round the range and end on the same id.
  for (int i = 0; i < 8000; ++i) {
    id = TICKET_UPDATE_LIST::NextTemporaryId();
    EXPECT_TRUE(id >= -9999 && id <= -2000) << id;
  }
  EXPECT_EQ(id, first) << "8000 ids later the same one comes back";
}

TEST_F(PendingList, WritersAndAReaderOnFiveThreads) {
  std::atomic<bool> stop{false};
  std::vector<std::thread> writers;
  for (int w = 0; w < 5; ++w)
    writers.emplace_back([this, w] {
      for (int i = 0; i < 300; ++i) {
        // Each writer has a status key of its own, so its last value, 299, is known however the
        // threads interleave.
        list.SetParameter(TT_LOCALSTATUS, 0, ("Status/" + std::to_string(w)).c_str(), 2, &i, -1, false);
        list.SetParameter(3, w, "Job/Name", 4, L"x", -1, false);
        // Drops a job ticket while other threads write and read the list. Status values are not
        // touched by this, which the check at the end relies on.
        if (i % 50 == 0) list.Discard(3, w);
      }
    });
  // Reads for as long as the writers run, as stop is set only after all of them have been joined.
  // The values are ignored; what counts is that reads and writes overlap.
  std::thread reader([this, &stop] {
    while (!stop) {
      int v = 0;
      list.GetParameter(TT_LOCALSTATUS, 0, "Status/0", 2, &v, -1);
      list.IsKeyPending(3, 1, "Job/Name");
      list.IsEmpty();
    }
  });
  for (auto& t : writers) t.join();
  stop = true;
  reader.join();
  for (int w = 0; w < 5; ++w) EXPECT_EQ(Int(TT_LOCALSTATUS, 0, ("Status/" + std::to_string(w)).c_str()), 299);
}

// A window claims what was written while it was the editing window, whichever window shows it,
// and its own tickets but those another open window wrote: those it only shows. Hidden it claims
// nothing and holds nothing back; what it leaves pending when it ends is dropped, but not what
// another open window loaded or wrote. A panel outside any window takes only what no open window
// claims.
TEST(EditingWindows, AWindowClaimsWhatWasWrittenWhileItWasTheEditingWindow) {
  CDravixLink::GetInstance();
  using Tickets = EditingWindow::Tickets;
  // This is the process-wide list and not one of the test's own, which is why the test resets it
  // at the end.
  TICKET_UPDATE_LIST& list = *GetTicketUpdateList();
  const auto write = [&list](int type, int id) {
    const int one = 1;
    list.SetParameter(type, id, "Any/Key", 2, &one, -1, false);
  };
  bool shown = true;
  // The window asks this function for its tickets each time, so changing shown is enough to hide
  // it: it then has no tickets. The other window is given a fixed set.
  auto inspector =
      std::make_unique<EditingWindow>([&shown] { return shown ? Tickets{{2, 1}, {2, 3}} : Tickets{}; });
  const EditingWindow other(Tickets{{2, 4}});
  {
    // While the scope lives, the inspector is the editing window and writes are recorded as its
    // own, even to 2/4, which the other window loaded. The status value is written too but does
    // not appear among the edited tickets.
    const EditingWindow::Scope editing(*inspector);
    for (const auto& [type, id] : Tickets{{2, 1}, {17, 5}, {2, 4}, {TT_LOCALSTATUS, 0}}) write(type, id);
  }
  // Written outside any scope, so no window is recorded as its writer. Only Unclaimed reports it.
  write(2, 9);
  {
    const EditingWindow::Scope editing(other);
    for (const auto& [type, id] : Tickets{{17, 5}, {2, 7}, {2, 3}}) write(type, id);
  }
  EXPECT_EQ(list.GetClaimant(), nullptr) << "the scopes gave the role back";
  EXPECT_EQ(inspector->Edited(), (Tickets{{2, 1}, {2, 4}, {17, 5}}))
      << "what its pages wrote, 2/4 too; not its 2/3, which the other window wrote";
  EXPECT_EQ(other.Edited(), (Tickets{{2, 3}, {2, 7}, {17, 5}})) << "it only shows 2/4; both wrote 17/5";
  EXPECT_EQ(EditingWindow::Unclaimed({{30, 2}}), (Tickets{{30, 2}, {2, 9}})) << "own tickets first";
  {
    // This window opens after the writes and wrote nothing itself. Having 17/5 loaded is not
    // enough to claim it, since two open windows wrote it, and its opening takes nothing from
    // them.
    const EditingWindow media(Tickets{{17, 5}});
    EXPECT_EQ(inspector->Edited(), (Tickets{{2, 1}, {2, 4}, {17, 5}})) << "the media inspector only shows it";
    EXPECT_EQ(media.Edited(), Tickets{}) << "written by windows that are open";
  }
  // Hiding changes the other window's answer too: it now claims its own 2/4, which it left to the
  // inspector while that window was shown.
  shown = false;
  EXPECT_EQ(inspector->Edited(), Tickets{});
  EXPECT_EQ(other.Edited(), (Tickets{{2, 4}, {2, 3}, {2, 7}, {17, 5}})) << "the hidden window holds nothing back";
  shown = true;
  // Of the tickets the inspector claimed, only 2/1 is dropped, as no other open window loaded or
  // wrote it. 2/4 is loaded by the other window and 17/5 was written by both. It is shown again
  // first, so that it ends as a visible window.
  inspector.reset();
  EXPECT_TRUE(list.HasNoChanges(2, 1));
  EXPECT_FALSE(list.HasNoChanges(17, 5)) << "the other window wrote it too";
  EXPECT_FALSE(list.HasNoChanges(2, 4)) << "the other window's ticket stays";
  EXPECT_FALSE(list.HasNoChanges(2, 3)) << "and so does what it wrote into the ended window's";
  EXPECT_FALSE(list.HasNoChanges(2, 9));
  EXPECT_EQ(EditingWindow::Unclaimed({}), (Tickets{{2, 9}})) << "the other window loaded 2/4 and wrote 2/7";
  EXPECT_EQ(EditingWindow(Tickets{}).Edited(), Tickets{}) << "no ticket loaded, nothing edited";
  list.Reset();
}

}  // namespace
