// After-change callbacks, the registry, snapshots and merges.
#include <gtest/gtest.h>

#include "SticketInternal.h"
#include "TicketTestUtil.h"

namespace {

struct Log {
  STICKET_ACCESS* a = nullptr;
  std::vector<std::string> calls;
};
// The callbacks are plain functions and are queued with a null argument, so this pointer is how
// they find the log. SetUp has to point it at the current fixture before a callback can run.
Log* gLog = nullptr;

void CbA(void*) { gLog->calls.push_back("A"); }
void CbB(void*) { gLog->calls.push_back("B"); }
// Queues another callback while the queue is being run, to show that the pass also picks up
// entries added during it.
void CbNested(void*) {
  gLog->calls.push_back("N");
  gLog->a->QueueAfterNotification(gLog->a->handle, CbB, nullptr);
}
// Throws an int, which a handler for std::exception would not catch.
void CbThrows(void*) {
  gLog->calls.push_back("T");
  throw 1;
}

class Notification : public ::testing::Test {
 protected:
  void SetUp() override {
    log.a = ticket.get();
    gLog = &log;
  }
  // Must stay above t, whose initializer reads this pointer; members are initialized in the order
  // they are declared.
  TicketPtr ticket{CreateTicket(nullptr)};
  T t{ticket.get()};
  Log log;
};

TEST_F(Notification, QueueRunsInOrderOnlyAfterASuccessfulChange) {
  STICKET_ACCESS* a = ticket.get();
  EXPECT_FALSE(a->QueueAfterNotification(a->handle, nullptr, nullptr));
  EXPECT_TRUE(a->QueueAfterNotification(a->handle, CbA, nullptr));
  EXPECT_TRUE(a->QueueAfterNotification(a->handle, CbThrows, nullptr));
  EXPECT_TRUE(a->QueueAfterNotification(a->handle, CbNested, nullptr));
  EXPECT_TRUE(a->QueueAfterNotification(a->handle, CbB, nullptr));
  // A null key makes the set fail. The queue has to survive this and the refused operation below,
  // since the same four callbacks are expected after the first set that works.
  EXPECT_FALSE(t.Set(nullptr, STICKET_TYPE_INT, nullptr));  // a failed set runs nothing
  EXPECT_FALSE(a->Operation(a->handle, 8, nullptr));
  EXPECT_TRUE(log.calls.empty());
  EXPECT_TRUE(t.SetInt("K", 1));
  // A throwing callback does not stop the rest; one queued from a callback runs in the same pass.
  EXPECT_EQ(log.calls, (std::vector<std::string>{"A", "T", "N", "B", "B"}));
  log.calls.clear();
  // The pass above emptied the queue, so a second change calls nothing: a callback runs once per
  // queueing.
  t.SetInt("K", 2);
  EXPECT_TRUE(log.calls.empty());
  // A multi-set whose records all fail still counts as a change.
  a->QueueAfterNotification(a->handle, CbA, nullptr);
  STICKET_MULTIPAR bad[] = {{"K", STICKET_TYPE_ARRAY, nullptr, -1, false}, {nullptr, 0, nullptr, 0, false}};
  EXPECT_TRUE(a->SetMultiParameter(a->handle, bad));
  EXPECT_EQ(log.calls, (std::vector<std::string>{"A"}));
  // An operation that succeeds runs the queue too.
  a->QueueAfterNotification(a->handle, CbB, nullptr);
  EXPECT_TRUE(a->Operation(a->handle, STICKET_OP_SAVE, nullptr));
  EXPECT_EQ(log.calls, (std::vector<std::string>{"A", "B"}));
}

TEST_F(Notification, QueuedCallbacksOfAReleasedTicketAreDropped) {
  // Uses a ticket of its own rather than the fixture's, so that the release happens inside the
  // test and the log can be checked afterwards.
  STICKET_ACCESS* a = CreateTicket(nullptr);
  a->QueueAfterNotification(a->handle, CbA, nullptr);
  ReleaseTicket(&a);
  EXPECT_TRUE(log.calls.empty());
}

TEST_F(Notification, RegistryRemovalRules) {
  STICKET_ACCESS* a = ticket.get();
  const char* loginKeys[] = {"Login/*", nullptr};
  const char* otherKeys[] = {"Other", nullptr};
  auto fill = [&] {
    NotificationRegistryAccess::Add(a, 1, nullptr, KeyFilter(loginKeys));
    NotificationRegistryAccess::Add(a, 2, nullptr, KeyFilter(otherKeys));
    NotificationRegistryAccess::Add(a, 3, nullptr, KeyFilter());  // watches everything
  };
  fill();
  // Removes two entries: the "Login/" filter matches the key, and the empty filter watches every
  // key.
  t.SetInt("Login/User", 1);
  EXPECT_EQ(NotificationRegistryAccess::Count(a), 1u);  // only "Other" is left
  // "Other" does not exist yet, so writing its index 5 fails, and the entry watching that key
  // stays.
  EXPECT_FALSE(t.SetInt("Other", 1, 5));                // failed write: untouched
  EXPECT_EQ(NotificationRegistryAccess::Count(a), 1u);

  // A multi-set counts only records that were done.
  NotificationRegistryAccess::Add(a, 1, nullptr, KeyFilter(loginKeys));
  int32_t v = 1;
  // Two entries are registered at this point. The "Other" record fails because of its type and
  // keeps its entry, while "Login/X" is written and removes the login entry, which leaves one.
  STICKET_MULTIPAR recs[] = {{"Other", STICKET_TYPE_ARRAY, &v, -1, false},
                             {"Login/X", STICKET_TYPE_INT, &v, -1, false},
                             {nullptr, 0, nullptr, 0, false}};
  a->SetMultiParameter(a->handle, recs);
  EXPECT_EQ(NotificationRegistryAccess::Count(a), 1u);

  // Kinds 2 and 7 empty the registry; kind 0 does not.
  fill();
  EXPECT_TRUE(a->Operation(a->handle, STICKET_OP_SAVE, nullptr));
  // Entry 2 was still registered when fill ran again, so a count of 3 rather than 4 shows that
  // adding an id already present does not create a second entry.
  EXPECT_EQ(NotificationRegistryAccess::Count(a), 3u);
  int32_t counter = 0;
  EXPECT_TRUE(a->Operation(a->handle, STICKET_OP_INCREMENT, &counter));
  EXPECT_EQ(NotificationRegistryAccess::Count(a), 0u);

  // The query of an entry reports failure but leaves it in place.
  fill();
  int32_t id = 1;
  EXPECT_FALSE(a->Operation(a->handle, STICKET_OP_QUERY_NOTIFICATION, &id));
  EXPECT_EQ(NotificationRegistryAccess::Count(a), 3u);
  // Without an owner only id -2 with enable false does anything.
  EXPECT_FALSE(a->EnDisNotification(a->handle, 5, false));
  EXPECT_FALSE(a->EnDisNotification(a->handle, -2, true));
  EXPECT_TRUE(a->EnDisNotification(a->handle, -2, false));
  EXPECT_EQ(NotificationRegistryAccess::Count(a), 0u);
}

TEST_F(Notification, SnapshotIndexes) {
  for (int v : {4, 5, 6}) t.SetInt("Arr", v, -2);
  t.Set("S", STICKET_TYPE_STRING, "text");
  SETMULTIPAR_LIST snap;
  SnapshotByKeys(snap, ticket.get(), nullptr);
  std::vector<std::pair<std::string, int32_t>> got;
  for (const auto& e : snap.Entries()) got.emplace_back(e.key, e.index);
  // The first value of an array is recorded with index -1, not 0, and the later ones with their
  // position, so three values give -1, 1, 2. A single value such as "S" also gets -1.
  EXPECT_EQ(got, (std::vector<std::pair<std::string, int32_t>>{{"Arr", -1}, {"Arr", 1}, {"Arr", 2}, {"S", -1}}));

  TicketPtr empty(CreateTicket(nullptr));
  SETMULTIPAR_LIST none;
  SnapshotByKeys(none, empty.get(), nullptr);
  EXPECT_EQ(none.GetArray(false), nullptr);

  // The empty first text ends the key list, so "S" is not taken although the ticket holds it.
  const char* nothing[] = {"", "S", nullptr};
  SETMULTIPAR_LIST byEmptyFirst;
  SnapshotByKeys(byEmptyFirst, ticket.get(), nothing);
  EXPECT_EQ(byEmptyFirst.Count(), 0u);

  SETMULTIPAR_LIST byPredicate;
  SnapshotByPredicate(byPredicate, ticket.get(), [](const char* key) { return key[0] == 'S'; });
  EXPECT_EQ(byPredicate.Count(), 1u);
  // The list keeps the predicate it was filled with, so it can be asked for later.
  EXPECT_FALSE(PredicateIsEmpty(byPredicate.Predicate()));
}

TEST_F(Notification, MergeWithAndWithoutKeyList) {
  T src{CreateTicket(nullptr)};
  // T only uses the raw pointer; this owner releases the source ticket when the test ends.
  TicketPtr srcOwner(src.a);
  src.Set("Login/User", STICKET_TYPE_STRING, "anna");
  src.SetInt("Login/Port", 50005);
  src.SetInt("Log/Level", 3);
  for (int v : {1, 2, 3}) src.SetInt("Arr", v, -2);
  const double quarter = 0.25;
  // The low 32 bits of this value are all zero, so a copy cut to 32 bits would arrive as 0 and be
  // noticed.
  const int64_t big = 1LL << 60;
  src.Set("Num/D", STICKET_TYPE_DOUBLE, &quarter);
  src.Set("Num/L", STICKET_TYPE_INT64, &big);

  t.SetInt("Keep", 1);
  const char* loginOnly[] = {"Login/*", nullptr};
  // Without replace, the merge adds to what is there: the login keys arrive, "Log/Level" is
  // filtered out and "Keep" survives.
  EXPECT_TRUE(MergeTicket(ticket.get(), src.a, loginOnly, false));
  EXPECT_EQ(t.Int("Login/Port"), 50005);
  EXPECT_FALSE(t.Get("Log/Level", STICKET_TYPE_NONE, nullptr));
  EXPECT_EQ(t.Int("Keep"), 1);

  // With replace, the destination is cleared first, so "Keep" is gone, and a null key list takes
  // everything from the source.
  EXPECT_TRUE(MergeTicket(ticket.get(), src.a, nullptr, true));
  EXPECT_FALSE(t.Get("Keep", STICKET_TYPE_NONE, nullptr));
  EXPECT_EQ(t.Count("Arr"), 3u);
  EXPECT_EQ(t.Int("Arr", 2), 3);
  const char* user = nullptr;
  EXPECT_TRUE(t.Get("Login/User", STICKET_TYPE_STRING, &user));
  EXPECT_STREQ(user, "anna");
  // Doubles and 64-bit values travel by reference into the source and must arrive intact.
  double d = 0;
  int64_t l = 0;
  EXPECT_TRUE(t.Get("Num/D", STICKET_TYPE_DOUBLE, &d));
  EXPECT_EQ(d, 0.25);
  EXPECT_TRUE(t.Get("Num/L", STICKET_TYPE_INT64, &l));
  EXPECT_EQ(l, 1LL << 60);

  // An empty source with replace clears the destination and reports false.
  TicketPtr empty(CreateTicket(nullptr));
  EXPECT_FALSE(MergeTicket(ticket.get(), empty.get(), nullptr, true));
  EXPECT_EQ(WalkAll(ticket.get(), 8000).size(), 0u);
  EXPECT_FALSE(MergeTicket(ticket.get(), nullptr, nullptr, false));
}

TEST_F(Notification, MergeIntoItselfKeepsValues) {
  for (int v : {7, 8, 9}) t.SetInt("Arr", v, -2);
  t.Set("S", STICKET_TYPE_STRING, "a string long enough to live on the heap");
  const double d = 0.25;
  t.Set("D", STICKET_TYPE_DOUBLE, &d);
  const auto before = WalkAll(ticket.get(), 8000);
  // Source and destination are the same ticket, so the clear done for replace also empties the
  // source. The values, including the string and the double that are passed by reference, must
  // therefore outlive that clear. Both modes have to leave the walk result unchanged.
  for (bool replace : {false, true}) {
    EXPECT_TRUE(MergeTicket(ticket.get(), ticket.get(), nullptr, replace));
    EXPECT_EQ(WalkAll(ticket.get(), 8000), before) << replace;
  }
}

}  // namespace
