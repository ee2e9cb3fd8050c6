/*
 * Exercises the property adapter against an in-memory ticket container: reads with defaults,
 * pending writes and removals, searches, merges and ticket lists. Each test seeds the container
 * directly and then works through an adapter that shares an update list. Reads consult that list's
 * pending changes first, then the container, and last the default passed in. Accepting moves
 * pending changes on, while dropping or discarding them brings the container's values back into
 * view. A logged-in session is needed before an adapter can be bound to a ticket.
 */
#include <gtest/gtest.h>

#include "../../Login/tests/RecordingGatekin.h"
#include "Adapter/PropertyAdapter.h"
#include "Adapter/TicketTypes.h"
#include "Login/LoginApp.h"
#include "MemContainer.h"
#include "TestEvents.h"

namespace {

// Kept at namespace scope so that the discard callback can count without capturing anything. SetUp
// zeroes it for every test.
int gDiscards = 0;

class Adapter : public ::testing::Test {
 protected:
  // The order matters: the factory has to be in place before the application object is fetched,
  // and the container has to be attached to the recording session before the login.
  void SetUp() override {
    CLoginApp::SetSessionManagerFactory(&RecordingGatekin::Factory);
    app = CLoginApp::GetInstance();
    RecordingGatekin::Current()->container = server.get();
    app->DoLogin(nullptr, "u", "p", "10.0.0.9");
    list.SetDiscardedCallback([](int, int) { ++gDiscards; });
    gDiscards = 0;
  }
  // Runs before the fixture's members are destroyed, so the application is released while the
  // container it was given still exists.
  void TearDown() override {
    app->Release();
    CLoginApp::SetSessionManagerFactory(nullptr);
  }
  MemContainer server;
  TICKET_UPDATE_LIST list;
  CLoginApp* app = nullptr;
};

TEST_F(Adapter, DefaultsOverMissingRemovedOrEmptyValues) {
  ParentBasePropertyAdapter a(&list);
  a.SetTicket(TT_JOB, 1);
  // The literal type 3 is the same ticket type as TT_JOB: what is seeded under 3 is read through
  // the adapter bound to TT_JOB.
  server.SetInt(3, 1, "N", 3);
  server.SetText(3, 1, "S", "server");
  EXPECT_EQ(a.GetIntValue("N", 7), 3);
  EXPECT_EQ(a.GetIntValue("Missing", 7), 7);
  a.RemoveValue("N");
  EXPECT_EQ(a.GetIntValue("N", 7), 7) << "pending removal";
  EXPECT_EQ(a.GetStringValue("S", "d"), "server");
  // A pending empty text still hides the server's text, but it counts as no value, so the result
  // is the default and not "server".
  a.SetStringValue("S", "");
  EXPECT_EQ(a.GetStringValue("S", "d"), "d") << "an empty pending text";
  a.SetIntValue("B", 2);
  EXPECT_TRUE(a.GetBoolValue("B", false));
  a.SetDoubleValue("D", 2.5);
  EXPECT_EQ(a.GetDoubleValue("D", 0), 2.5);

  // Index -2 appends an element, so the two calls build the array 4, 5. Index -1 addresses a value
  // as a whole.
  for (int v : {4, 5}) server.SetInt(3, 1, "V", v, -2);
  wxVector<int> elements;
  EXPECT_TRUE(a.GetIntVector("V", elements));
  EXPECT_EQ(elements.size(), 2u);
  a.RemoveValue("V");
  EXPECT_FALSE(a.GetIntVector("V", elements));
  EXPECT_TRUE(elements.empty());
  // The two array readers treat a removed key differently: GetIntVector returns false and empties
  // its output, while GetIntArray returns true and does not touch it. A caller of the latter must
  // pass a vector holding what it wants as the default.
  std::vector<int> whole{9};
  EXPECT_TRUE(a.GetIntArray("V", whole));
  EXPECT_EQ(whole, std::vector<int>{9}) << "a removed key leaves the vector as passed";
}

TEST_F(Adapter, TicketBindingAndIndexSearch) {
  ParentBasePropertyAdapter a(&list);
  // A negative id asks for a temporary ticket. Each such call picks a fresh id between -9999 and
  // -2000, so binding again with the same -4 leads to a different ticket.
  a.SetTicket(17, -4);
  const int first = a.GetTicketId();
  a.SetTicket(17, -4);
  EXPECT_NE(a.GetTicketId(), first);
  EXPECT_TRUE(first >= -9999 && first <= -2000);
  EXPECT_TRUE(a.SetIntValue("K", 1)) << "a temporary ticket takes writes";

  server.SetText(17, 3, "Names", "ABC", -2);
  server.SetText(17, 3, "Names", "abc", -2);
  // The last argument asks for a case-sensitive match. With it "abc" is found at 1; without it the
  // earlier "ABC" at 0 already matches.
  EXPECT_EQ(a.FindStringIndex(17, 3, "Names", "abc", true), 1);
  EXPECT_EQ(a.FindStringIndex(17, 3, "Names", "abc", false), 0);
  EXPECT_EQ(a.FindStringIndex(17, 3, "Names", "x", false), -1);
  server.SetInt(17, 3, "Ids", 5, -2);
  server.SetInt(17, 3, "Ids", 8, -2);
  EXPECT_EQ(a.FindIntIndex(17, 3, "Ids", 8), 1);

  app->DoLogoff();
  a.SetTicket(2, 2);
  EXPECT_EQ(a.GetTicketType(), 17) << "without a session the ticket stays";
}

// A pending array replaces the server's as a whole, for every element read and search.
TEST_F(Adapter, APendingArrayHidesTheWholeServerArray) {
  ParentBasePropertyAdapter a(&list);
  a.SetTicket(TT_JOB, 5);
  for (int v : {1, 2, 3}) server.SetInt(3, 5, "I", v, -2);
  for (double v : {1.5, 2.5, 3.5}) server.SetDouble(3, 5, "D", v, -2);
  for (const char* v : {"a", "b", "c"}) server.SetText(3, 5, "S", v, -2);
  // The pending arrays have two elements and the server's have three, so index 2 exists on the
  // server only. Any fallback to the server for single elements would show there.
  wxVector<int> ints;
  ints.push_back(7);
  ints.push_back(8);
  wxVector<double> doubles;
  doubles.push_back(7.5);
  doubles.push_back(8.5);
  wxArrayString texts;
  texts.Add("x");
  texts.Add("y");
  // Static storage lets the callback reach the counter without a capture. The value outlives the
  // test, hence the separate reset for repeated runs.
  static int changes = 0;
  changes = 0;
  list.SetChangedCallback([](int, int, const char*, int valueType, const void*) {
    // An array notification adds 1 and any other kind adds 100, so a total of 3 also rules out
    // extra notifications for single elements.
    changes += valueType == STICKET_TYPE_ARRAY ? 1 : 100;
  });
  ASSERT_TRUE(a.SetIntVector("I", ints));
  ASSERT_TRUE(a.SetDoubleVector("D", doubles));
  ASSERT_TRUE(a.SetStringArray("S", texts));
  list.SetChangedCallback(nullptr);
  EXPECT_EQ(changes, 3) << "one change notification per array written";

  wxVector<int> readInts;
  EXPECT_TRUE(a.GetIntVector("I", readInts));
  EXPECT_EQ(std::vector<int>(readInts.begin(), readInts.end()), (std::vector<int>{7, 8}));
  wxVector<double> readDoubles;
  EXPECT_TRUE(a.GetDoubleVector("D", readDoubles));
  EXPECT_EQ(std::vector<double>(readDoubles.begin(), readDoubles.end()), (std::vector<double>{7.5, 8.5}));
  wxArrayString readTexts;
  EXPECT_TRUE(a.GetStringValues("S", readTexts));
  EXPECT_EQ(readTexts, texts);
  std::vector<int> whole;
  EXPECT_TRUE(a.GetIntArray("I", whole));
  EXPECT_EQ(whole, (std::vector<int>{7, 8}));

  // FindValueIndex takes the value by address, so a number needs a named variable, whereas a text
  // is passed as the pointer itself.
  const double serverOnlyDouble = 3.5;
  const struct {
    const char* what;
    int found, expected;
  } searches[] = {
      {"int in the pending array", a.FindIntIndex(3, 5, "I", 8), 1},
      {"int only on the server", a.FindIntIndex(3, 5, "I", 3), -1},
      {"double only on the server", a.FindValueIndex("D", STICKET_TYPE_DOUBLE, &serverOnlyDouble, true), -1},
      {"text in the pending array", a.FindStringIndex(3, 5, "S", "Y", false), 1},
      {"text only on the server", a.FindStringIndex(3, 5, "S", "c", true), -1},
      {"text search by value", a.FindValueIndex("S", STICKET_TYPE_STRING, "c", true), -1},
  };
  for (const auto& c : searches) EXPECT_EQ(c.found, c.expected) << c.what;

  // An element read past the pending array's end is past the end, not the server's element.
  EXPECT_EQ(a.GetIntValue(1, "I", -1), 8);
  EXPECT_EQ(a.GetIntValue(2, "I", -1), -1) << "the server's 3";
  EXPECT_EQ(a.GetDoubleValue(2, "D", -1), -1) << "the server's 3.5";
  EXPECT_EQ(a.GetStringValue(2, "S", "none"), "none") << "the server's c";

  // Without pending changes the server's array is read as it is.
  a.DropChanges(TT_JOB, 5);
  EXPECT_EQ(a.FindIntIndex(3, 5, "I", 3), 2);
  EXPECT_TRUE(a.GetIntVector("I", readInts));
  EXPECT_EQ(readInts.size(), 3u);
}

// A type the driver holds local is accepted into its local copy only; a key the accept removed
// must not come back from the server's container, which still holds it until the copy is
// synchronised again.
TEST_F(Adapter, AnAcceptedRemovalStaysRemovedInTheDriversCopy) {
  Veltrope_TICKET_UPDATE_LIST driver;
  // The type is marked as local before the sync, and the sync comes after the seeding, so the
  // driver's copy starts out with the values that are then removed.
  driver.HoldLocalType(TT_JOB);
  ParentBasePropertyAdapter a(&driver);
  a.SetTicket(TT_JOB, 6);
  server.SetInt(3, 6, "N", 3);
  server.SetText(3, 6, "S", "server");
  for (int v : {4, 5}) server.SetInt(3, 6, "V", v, -2);
  driver.SyncToServerContainer(TT_JOB);
  for (const char* key : {"N", "S", "V"}) a.RemoveValue(key);
  uint64_t word = 0;
  // Accepting ends the pending state, so from here on the removal can no longer be read from
  // pending changes. The driver's copy itself has to remember it, because the container still
  // holds 3, "server" and 4, 5.
  ASSERT_TRUE(driver.AcceptChanges(server.get(), &word, nullptr));

  EXPECT_EQ(a.GetIntValue("N", 7), 7);
  EXPECT_EQ(a.GetIntValue(0, "V", 7), 7) << "an element of the removed array";
  EXPECT_EQ(a.GetStringValue("S", "d"), "d");
  std::vector<int> whole{9};
  EXPECT_TRUE(a.GetIntArray("V", whole));
  EXPECT_EQ(whole, std::vector<int>{9}) << "not the server's 4, 5";

  // A new write has to cancel the remembered removal, otherwise N would go on reading as the
  // default 7 after the second accept.
  a.SetIntValue("N", 8);
  ASSERT_TRUE(driver.AcceptChanges(server.get(), &word, nullptr));
  EXPECT_EQ(a.GetIntValue("N", 7), 8) << "written again after the removal";
  driver.SyncToServerContainer(TT_JOB);
  EXPECT_EQ(a.GetStringValue("S", "d"), "server") << "a sync makes the copy the server's again";
}

TEST_F(Adapter, WritesWithChildren) {
  server.SetInt(3, 10, "General/ParentID", -1);
  // The children are found through the parent's list. Ticket 12 has no parent id of its own and
  // still receives the copy count.
  for (int child : {11, 12}) server.SetInt(3, 10, "General/ChildIDs", child, -2);
  server.SetInt(3, 11, "General/ParentID", 10);
  ParentBasePropertyAdapter parent(&list);
  parent.SetTicket(TT_JOB, 10);
  EXPECT_TRUE(parent.SetIntValueWithChildren("Output/CopyCount", 3, -1));
  for (int id : {10, 11, 12}) EXPECT_EQ(parent.GetIntValue(TT_JOB, id, "Output/CopyCount", 0), 3) << id;

  ParentBasePropertyAdapter child(&list);
  child.SetTicket(TT_JOB, 11);
  child.SetIntValueWithChildren("Output/Mirror", 1, -1);
  EXPECT_TRUE(child.HasChanges(TT_JOB, 11));
  EXPECT_EQ(child.GetIntValue(TT_JOB, 12, "Output/Mirror", 0), 0) << "a child writes only itself";

  // An empty vector leaves no element to read, so a single-value read returns the default -5.
  wxVector<int> empty;
  child.SetIntVector("Ids", empty);
  EXPECT_EQ(child.GetIntValue(TT_JOB, 11, "Ids", -5), -5);
}

TEST_F(Adapter, TicketOperations) {
  ParentBasePropertyAdapter a(&list);
  EXPECT_EQ(a.CreateNextTicket(17), 100);
  SETMULTIPAR_LIST values;
  const int one = 1;
  values.Add("MediaPreset/Default", 2, &one, -1);
  // Creates the next ticket, 101 after 100, and fills it with the given values in one step.
  EXPECT_EQ(a.CreateNextTicketAndMerge(17, values), 101);
  EXPECT_EQ(a.TicketExists(17, 101), 1);
  EXPECT_TRUE(a.DeleteTicket(17, 101)) << "a deletion that happened reports success";
  // The same ticket a second time: nothing is left to delete, so the result is false.
  EXPECT_FALSE(a.DeleteTicket(17, 101));
  SETMULTIPAR_LIST empty;
  EXPECT_FALSE(a.Merge(17, 100, empty));

  server.SetText(2, 4, "Workflow/UniqueID", "U");
  server.SetText(2, 4, "Workflow/Name", "N");
  server.SetInt(2, 4, "Workflow/Default", 1);
  // The key list ends with a null pointer. FilteredMerge leaves out the listed keys, so one of
  // three remains; Merge with the same list copies only those, so two do.
  const char* keys[] = {"Workflow/UniqueID", "Workflow/Name", nullptr};
  SETMULTIPAR_LIST filtered, merged;
  EXPECT_TRUE(a.FilteredMerge(filtered, 2, 4, keys));
  EXPECT_EQ(filtered.Count(), 1u);
  EXPECT_STREQ(filtered.Entries().front().key, "Workflow/Default");
  EXPECT_TRUE(a.Merge(merged, 2, 4, keys));
  EXPECT_EQ(merged.Count(), 2u);
  // An empty key list copies every key, as no list does.
  const char* noKeys[] = {nullptr};
  // Inside this loop the name list means the key list and hides the fixture's update list.
  for (const char* const* list : {static_cast<const char* const*>(noKeys), static_cast<const char* const*>(nullptr)}) {
    SETMULTIPAR_LIST all;
    EXPECT_TRUE(a.Merge(all, 2, 4, list));
    EXPECT_EQ(all.Count(), 3u);
  }

  // Copies ticket 4 into ticket 9 as pending changes only. The name can be read through the
  // adapter at once, but the ticket reaches the container with the accept below, where 0 means
  // success.
  EXPECT_TRUE(a.MergeToTicketUpdateList(2, 9, 2, 4, nullptr));
  EXPECT_EQ(a.GetStringValue(2, 9, "Workflow/Name", ""), "N");
  int type = 2, id = 9;
  EXPECT_EQ(a.AcceptChanges(type, id), 0);
  EXPECT_TRUE(list.HasNoChanges(2, 9));
  EXPECT_TRUE(server.Find(2, 9) != nullptr);

  CapturedLog log;
  type = 2;
  id = 50;
  a.DiscardChanges(type, id);
  EXPECT_EQ(gDiscards, 0) << "nothing to discard";
  // The first discard found no changes and raised no callback. This write gives the second one
  // something to drop, so the count goes to exactly 1.
  a.SetIntValue(2, 50, "K", 1, -1);
  a.DiscardChanges(type, id);
  EXPECT_EQ(gDiscards, 1);
  EXPECT_TRUE(log.Has("Discarded changes of TicketID 50 and Ticket Type 2"));
}

TEST_F(Adapter, WalksAndPickLists) {
  for (int id : {1, 2, 3}) server.Ensure(27, id);
  server.SetInt(27, 1, "ShowInClient", 1);
  server.SetInt(27, 2, "ShowInClient", 0);
  // Ids and names are parallel arrays. Ticket 1 holds 10, -1, 11 with "first", "minus" and an
  // empty name, so only the pair 10 and "first" is usable: the second fails on its id and the
  // third on its name.
  for (int id : {1, 2, 3}) {
    server.SetInt(27, id, "Ids", 10 * id, -2);
    server.SetInt(27, id, "Ids", -1, -2);
    server.SetInt(27, id, "Ids", 10 * id + 1, -2);
    server.SetText(27, id, "Names", "first", -2);
    server.SetText(27, id, "Names", "minus", -2);
    server.SetText(27, id, "Names", "", -2);
  }
  ParentBasePropertyAdapter a(&list);
  ItemListArray items;
  a.GetVerifierPresets(27, "Ids", "Names", &items, -1, -1);
  ASSERT_EQ(items.size(), 1u) << "ShowInClient 1 only; id -1 and empty names skipped";
  EXPECT_EQ(items[0]->id, 10);
  EXPECT_EQ(items[0]->name, "first");
  // The caller owns the items. They are deleted before the array is cleared, since clearing only
  // drops the pointers.
  for (auto* item : items) delete item;
  items.clear();
  a.GetTicketsTypeArray(27, "Ids", "Names", &items, -1, -1);
  // This list does not look at ShowInClient, so each of the three tickets contributes its one
  // usable pair.
  EXPECT_EQ(items.size(), 3u);
  for (auto* item : items) delete item;

  // The 99 must vanish: the id vector is overwritten, not extended.
  std::vector<int> ids{99};
  a.GetTicketIDs(27, ids);
  EXPECT_EQ(ids, (std::vector<int>{1, 2, 3}));
  // Appends 20 as the fourth element of ticket 3, while ticket 2 has 20 as its first. The search
  // therefore has to look at the whole array.
  server.SetInt(27, 3, "Ids", 20, -2);
  a.GetTicketIDsContainingValue(27, "Ids", 20, ids);
  EXPECT_EQ(ids, (std::vector<int>{2, 3}));
  // Changes ticket 2 from 0 to 1 so that it matches along with ticket 1. Ticket 3 never had the
  // key and stays out.
  server.SetInt(27, 2, "ShowInClient", 1);
  a.GetTicketIDsWithValue(27, "ShowInClient", 1, ids);
  EXPECT_EQ(ids, (std::vector<int>{1, 2}));
}

}  // namespace
