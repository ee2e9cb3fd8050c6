/*
 * Tests the event path from a server notification or a local change to the listeners that hear of
 * it. Key changes become updates, other kinds go to the registered views, and recorders keep what
 * arrives. Delivery is queued, so a test has to run the pending events before it looks at the
 * results. The handler, the Broadcaster and the two hooks for pending changes are shared by the
 * tests, so a test clears the hooks it sets and takes its listeners out before they are destroyed.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <utility>
#include <thread>
#include <tuple>
#include <vector>

#include <Gatekin/LoginTypes.h>

#include "Event/Broadcaster.h"
#include "Event/ServerNotification.h"
#include "Event/SetmultiparWithBroadcast.h"
#include "Event/Subscriber.h"
#include "Event/TarvoClientView.h"
#include "TestEvents.h"

namespace {

// Keeps a copy of every update, discard and notification it receives.
class Recorder : public wxEvtHandler {
 public:
  Recorder() {
    // Copies are kept because wxWidgets deletes a queued event once it has been handled.
    Bind(VT_EVT_UPDATE_VIEW, [this](UpdateViewEvent& e) { updates.emplace_back(e); });
    Bind(VT_EVT_DISCARD, [this](DiscardEvent& e) { discards.emplace_back(e); });
    Bind(VT_EVT_SERVER_NOTIFICATION, [this](ServerNotificationEvent& e) { notifications.emplace_back(e); });
  }
  ~Recorder() override {
    // The Broadcaster must not keep a pointer to a destroyed recorder. Only these keys are
    // covered, so a test that listens to another one, such as Test/Stream or Test/Typed,
    // unregisters it itself. Removing a key that was not registered does no harm; the call just
    // returns false.
    const char* keys[] = {"Test/A", "Test/B", "Test/Pending", nullptr};
    Broadcaster::GetInstance()->UnregisterKeyListeners(keys, this);
    Broadcaster::GetInstance()->RemoveAllKeysListener(this);
    const int types[] = {VT_EVT_DISCARD, VT_EVT_SERVER_NOTIFICATION, -1};
    Broadcaster::GetInstance()->UnregisterEvents(types, this);
  }
  std::vector<UpdateViewEvent> updates;
  std::vector<DiscardEvent> discards;
  std::vector<ServerNotificationEvent> notifications;
};

TEST(Broadcaster, RegistrationResults) {
  Broadcaster* b = Broadcaster::GetInstance();
  Recorder r;
  const char* keys[] = {"Test/A", "Test/B", nullptr};
  const char* none[] = {nullptr};
  EXPECT_TRUE(b->RegisterKeyListeners(keys, &r));
  EXPECT_FALSE(b->RegisterKeyListener("Test/A", &r)) << "already listening";
  EXPECT_FALSE(b->RegisterKeyListeners(none, &r));
  EXPECT_TRUE(b->UnregisterKeyListener("Test/A", &r));
  EXPECT_FALSE(b->UnregisterKeyListener("Test/A", &r));
  // Test/B itself stays registered here until the recorder's destructor removes it.
  EXPECT_FALSE(b->UnregisterKeyListener("test/b", &r)) << "keys compare exactly";
  EXPECT_FALSE(b->UnregisterKeyListeners(none, &r));

  const int unknown[] = {987654, -1};
  const int empty[] = {-1};
  EXPECT_FALSE(b->UnregisterEvents(unknown, &r));
  // An empty list of events succeeds, unlike an empty list of keys. For events the result does not
  // tell whether the handler was added or removed: registering or unregistering it twice gives
  // true both times, and only the type nobody registered, 987654, gives false.
  EXPECT_TRUE(b->RegisterEvents(empty, &r));
  const int discard[] = {VT_EVT_DISCARD, -1};
  EXPECT_TRUE(b->RegisterEvents(discard, &r));
  EXPECT_TRUE(b->RegisterEvents(discard, &r));
  EXPECT_TRUE(b->UnregisterEvents(discard, &r));
  EXPECT_TRUE(b->UnregisterEvents(discard, &r)) << "a known type, handler not there";
}

TEST(Broadcaster, KeyChangesAreQueuedAndCarryTheirValue) {
  Broadcaster* b = Broadcaster::GetInstance();
  // The first recorder hears one key with its values, the second hears every key but without
  // values.
  Recorder keyed, all;
  b->RegisterKeyListener("Test/A", &keyed);
  b->AddAllKeysListener(&all);

  // The value type tells how the pointer is read: 2 is an int, 3 a double and 4 wide text, so
  // pointer and type have to match. The last argument says whether the change came from the
  // server.
  const double d = 2.5;
  b->NotifyKeyChanged("Test/A", 17, 4, 3, &d, 0);
  const int i = 42;
  b->NotifyKeyChanged("Test/A", 17, 4, 2, &i, 1);
  b->NotifyKeyChanged("Test/A", 17, 4, 4, L"Gl\u00e4nzend", 0);
  b->NotifyKeyChanged("Test/Other", 3, 1, 2, &i, 0);
  EXPECT_TRUE(keyed.updates.empty()) << "nothing runs inside the call";

  RunPendingEvents();
  ASSERT_EQ(keyed.updates.size(), 3u);
  EXPECT_EQ(keyed.updates[0].GetDoubleValue(), 2.5);
  // An update gives its value only through the getter of its own type. The double 2.5 reads as 0
  // through GetIntValue, where a ServerNotificationEvent would round it to 3.
  EXPECT_EQ(keyed.updates[0].GetIntValue(), 0);
  EXPECT_EQ(keyed.updates[1].GetIntValue(), 42);
  EXPECT_EQ(keyed.updates[1].GetDoubleValue(), 0);
  EXPECT_TRUE(keyed.updates[1].IsFromServer());
  EXPECT_EQ(keyed.updates[2].GetTextValue(), wxString(L"Gl\u00e4nzend"));
  EXPECT_EQ(keyed.updates[2].GetTicketType(), 17);
  EXPECT_EQ(keyed.updates[2].GetTicketId(), 4);

  // Three changes of Test/A and one of Test/Other. Index 2 is the text change, which arrives here
  // without its text.
  ASSERT_EQ(all.updates.size(), 4u);
  EXPECT_EQ(all.updates[3].GetKey(), "Test/Other");
  EXPECT_EQ(all.updates[3].GetIntValue(), 0) << "all-keys listeners see no value";
  EXPECT_TRUE(all.updates[2].GetTextValue().empty());
}

TEST(Broadcaster, UnheardEventWritesTheFailureLine) {
  CapturedLog log;
  // A type made on the spot cannot have a registered handler, so the broadcast is bound to fail.
  // The log line names the event's id, 77, and not its type.
  Broadcaster::GetInstance()->BroadcastEventToViews(wxCommandEvent(wxNewEventType(), 77));
  EXPECT_TRUE(log.Has("1 ") && log.Has("Broadcaster::BroadcastEventToViews(),Failed to publish event id 77"));

  Recorder r;
  const int discard[] = {VT_EVT_DISCARD, -1};
  Broadcaster::GetInstance()->RegisterEvents(discard, &r);
  // The overload with two numbers sends a DiscardEvent for that ticket type and id.
  Broadcaster::GetInstance()->BroadcastEventToViews(17, 5);
  RunPendingEvents();
  ASSERT_EQ(r.discards.size(), 1u);
  EXPECT_EQ(r.discards[0].GetTicketType(), 17);
  EXPECT_EQ(r.discards[0].GetTicketId(), 5);
}

TEST(ServerNotificationHandler, KeyChangeFromAnotherThreadArrivesQueuedUnlessPending) {
  Recorder r;
  Broadcaster::GetInstance()->RegisterKeyListener("Test/A", &r);
  Broadcaster::GetInstance()->RegisterKeyListener("Test/Pending", &r);
  // Both notifications below concern ticket 9 of type 3, so the key alone decides that the second
  // one is dropped.
  SetPendingKeyQuery([](int type, int id, const char* key) {
    return type == 3 && id == 9 && std::string(key) == "Test/Pending";
  });

  std::thread worker([] {
    for (const char* key : {"Test/A", "Test/Pending"}) {
      ServerNotificationData data;
      data.kind = 1;
      data.ticketType = 3;
      data.ticketId = 9;
      data.key = key;
      data.valueType = 2;
      data.intValue = 12;
      // AddPendingEvent queues a clone, so the temporary may go at once. This way leads through
      // the handler's event table and skips the sliced queue that Queue fills.
      GetServerNotificationHandler()->AddPendingEvent(ServerNotificationEvent(data));
    }
  });
  worker.join();
  EXPECT_TRUE(r.updates.empty());
  RunPendingEvents();  // the handler turns it into an update
  RunPendingEvents();  // the update reaches the listener
  ASSERT_EQ(r.updates.size(), 1u);
  EXPECT_EQ(r.updates[0].GetKey(), "Test/A");
  EXPECT_EQ(r.updates[0].GetIntValue(), 12);
  EXPECT_TRUE(r.updates[0].IsFromServer());
  // The hook is shared, so later tests would otherwise still have their changes checked against
  // this one.
  SetPendingKeyQuery(nullptr);
}

// Queues key changes whose ticket ids count up from `first`, so that a listener can tell from the
// id whether one was lost, doubled or moved. Queue posts a drain only when none is scheduled, so a
// stream queued before the loop runs posts just one.
void QueueStream(int first, int count) {
  for (int i = first; i < first + count; ++i) {
    ServerNotificationData data;
    data.kind = 1;
    data.ticketType = 17;
    data.ticketId = i;
    data.key = "Test/Stream";
    data.valueType = 2;
    data.intValue = i;
    GetServerNotificationHandler()->Queue(ServerNotificationEvent(data));
  }
}

// Turns of the loop: its queued events, then its idle step, until `done` or a generous bound.
template <class Done>
void TurnUntil(Done done, int turns = 100000) {
  // The bound keeps a failing test from hanging. With a `done` that stays false the function
  // simply runs the given number of turns. The idle step matters because the handler takes its
  // first slice from the queued events and the later ones from wxEVT_IDLE.
  for (int turn = 0; turn < turns && !done(); ++turn) {
    RunPendingEvents();
    wxTheApp->ProcessIdle();
  }
}

// A stream from the communication library's thread is handled a slice per turn of the loop,
// never all in one pass of the queued events, and reaches the listener whole and in order,
// also while more keep arriving during the turns.
TEST(ServerNotificationHandler, AStreamArrivesWholeAndInOrderASliceAtATime) {
  Recorder r;
  Broadcaster::GetInstance()->RegisterKeyListener("Test/Stream", &r);
  constexpr int kChanges = 5000;
  // Joining before the loop runs means all 5000 changes are waiting when the first slice starts.
  std::thread(QueueStream, 0, kChanges).join();
  // One pass is enough for updates to arrive, since a slice also processes the events its
  // notifications set off. At least one change gets through, because the time limit is checked
  // only after the first.
  RunPendingEvents();
  EXPECT_GT(r.updates.size(), 0u);
  EXPECT_LT(r.updates.size(), std::size_t(kChanges)) << "one pass of the queued events took the whole stream";
  // The ids go on at 5000, so the two streams together count from 0 to 9999 without a gap.
  std::thread more(QueueStream, kChanges, kChanges);
  TurnUntil([&] { return r.updates.size() >= std::size_t(2 * kChanges); });
  more.join();
  // The first wait may run out of turns while the worker is still queueing. After the join
  // everything is in the queue, and this wait can finish it.
  TurnUntil([&] { return r.updates.size() >= std::size_t(2 * kChanges); });
  ASSERT_EQ(r.updates.size(), std::size_t(2 * kChanges));
  for (int i = 0; i < 2 * kChanges; ++i) ASSERT_EQ(r.updates[std::size_t(i)].GetTicketId(), i) << "at " << i;
  // Nothing is left to come once the stream has ended.
  TurnUntil([] { return false; }, 50);
  EXPECT_EQ(r.updates.size(), std::size_t(2 * kChanges));
  Broadcaster::GetInstance()->UnregisterKeyListener("Test/Stream", &r);
}

// A stream's quick tail lets the slices grow; the next stream still starts with a small one.
TEST(ServerNotificationHandler, EachStreamStartsWithASmallSlice) {
  Recorder r;
  Broadcaster::GetInstance()->RegisterKeyListener("Test/Stream", &r);
  // The stream needs several slices, and a slice doubles whenever the next one starts less than 5
  // ms after it, so the size has room to grow before the end.
  constexpr int kChanges = 20000;
  std::thread(QueueStream, 0, kChanges).join();
  RunPendingEvents();
  const std::size_t firstOfOne = r.updates.size();
  TurnUntil([&] { return r.updates.size() >= std::size_t(kChanges); });
  ASSERT_EQ(r.updates.size(), std::size_t(kChanges));
  // A slice that finds the queue empty ends the stream, and the next change then posts a new drain
  // that starts from the first size. Were the drain still going on, the second stream would
  // inherit the grown size.
  TurnUntil([] { return false; }, 50);
  std::thread(QueueStream, kChanges, kChanges).join();
  RunPendingEvents();
  const std::size_t firstOfTwo = r.updates.size() - std::size_t(kChanges);
  EXPECT_GT(firstOfTwo, 0u);
  // The bound is not an equality because the limit of 8 ms may cut the second stream's first slice
  // short.
  EXPECT_LE(firstOfTwo, firstOfOne) << "the second stream began where the first one's slices had grown to";
  TurnUntil([&] { return r.updates.size() >= std::size_t(2 * kChanges); });
  EXPECT_EQ(r.updates.size(), std::size_t(2 * kChanges));
  Broadcaster::GetInstance()->UnregisterKeyListener("Test/Stream", &r);
}

// The views apply a change within the slice that handled it, so a slow view makes the slices
// short: a millisecond per change ends the first slice long before its size would.
TEST(ServerNotificationHandler, AViewsWorkCountsWithinItsSlice) {
  std::vector<int> ids;
  wxEvtHandler view;
  view.Bind(VT_EVT_UPDATE_VIEW, [&](UpdateViewEvent& e) {
    // Each change costs at least 1 ms and a slice ends at the first check past 8 ms, so it holds
    // at most nine changes. The limit of 50 below leaves ample room. If the views' work ran after
    // the slice, its time would not be counted.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ids.push_back(e.GetTicketId());
  });
  Broadcaster::GetInstance()->RegisterKeyListener("Test/Stream", &view);
  constexpr int kChanges = 200;
  std::thread(QueueStream, 0, kChanges).join();
  RunPendingEvents();
  EXPECT_GT(ids.size(), 0u);
  EXPECT_LT(ids.size(), 50u) << "the slice ended only after the views' work";
  TurnUntil([&] { return ids.size() >= std::size_t(kChanges); });
  ASSERT_EQ(ids.size(), std::size_t(kChanges));
  for (int i = 0; i < kChanges; ++i) ASSERT_EQ(ids[std::size_t(i)], i) << "at " << i;
  Broadcaster::GetInstance()->UnregisterKeyListener("Test/Stream", &view);
}

// A view that runs a loop of its own while it applies a change (a dialog, say) hears the rest of
// the stream from that loop, and every change still arrives once and in order.
TEST(ServerNotificationHandler, ANestedLoopInAViewGoesOnWithTheStreamInOrder) {
  std::vector<int> ids;
  bool nested = false;
  wxEvtHandler view;
  view.Bind(VT_EVT_UPDATE_VIEW, [&](UpdateViewEvent& e) {
    ids.push_back(e.GetTicketId());
    // Only the tenth change starts the inner loop. The updates that arrive during it come back
    // into this handler and must return here, or the loops would pile up.
    if (ids.size() != 10 || nested) return;
    nested = true;
    // A notification is taken off the queue before it is handled, so whichever loop drains next
    // goes on with the one after it. That is why no id can appear twice in the list.
    TurnUntil([&] { return ids.size() >= 3000; });
    nested = false;
  });
  Broadcaster::GetInstance()->RegisterKeyListener("Test/Stream", &view);
  constexpr int kChanges = 5000;
  std::thread(QueueStream, 0, kChanges).join();
  TurnUntil([&] { return ids.size() >= std::size_t(kChanges); });
  TurnUntil([] { return false; }, 50);
  ASSERT_EQ(ids.size(), std::size_t(kChanges));
  for (int i = 0; i < kChanges; ++i) ASSERT_EQ(ids[std::size_t(i)], i) << "at " << i;
  Broadcaster::GetInstance()->UnregisterKeyListener("Test/Stream", &view);
}

TEST(ServerNotificationHandler, KeyChangesOfEveryValueTypeReachTheListeners) {
  Recorder r;
  Broadcaster::GetInstance()->RegisterKeyListener("Test/Typed", &r);
  struct Case {
    int valueType;
    int intValue;
    double doubleValue;
    const char* text;
  };
  // Types 0 and 7 have no value of their own. The handler passes a null pointer for them, and the
  // listener must still hear of the change.
  const Case cases[] = {{2, 42, 0, ""}, {3, 0, 2.75, ""}, {4, 0, 0, "Gr\xc3\xbcn"}, {0, 0, 0, ""}, {7, 0, 0, ""}};
  for (const Case& c : cases) {
    ServerNotificationData data;
    data.kind = 1;
    data.ticketType = 2;
    data.ticketId = 4;
    data.key = "Test/Typed";
    data.valueType = c.valueType;
    data.intValue = c.intValue;
    data.doubleValue = c.doubleValue;
    data.textValue = wxString::FromUTF8(c.text);
    ServerNotificationEvent event(data);
    // Called directly, the handler leaves only the update in the queue, so a single pass of
    // pending events is enough below.
    GetServerNotificationHandler()->OnServerNotification(event);
  }
  RunPendingEvents();
  ASSERT_EQ(r.updates.size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(r.updates[i].GetValueType(), cases[i].valueType);
    EXPECT_EQ(r.updates[i].GetTicketType(), 2);
    EXPECT_TRUE(r.updates[i].IsFromServer());
  }
  EXPECT_EQ(r.updates[0].GetIntValue(), 42);
  EXPECT_DOUBLE_EQ(r.updates[1].GetDoubleValue(), 2.75);
  EXPECT_EQ(r.updates[2].GetTextValue(), wxString::FromUTF8("Gr\xc3\xbcn"));
  Broadcaster::GetInstance()->UnregisterKeyListener("Test/Typed", &r);
}

TEST(ServerNotificationHandler, OtherKindsGoToTheRegisteredViews) {
  Recorder r;
  const int types[] = {VT_EVT_SERVER_NOTIFICATION, -1};
  Broadcaster::GetInstance()->RegisterEvents(types, &r);
  // The kind comes second, and the ticket's id and type come last: kind 4, ticket 8 of type 17.
  CNotifData record(nullptr, 4, -1, 8, 17);
  record.key = "Media/N\xc3\xa4me";
  GetServerNotificationHandler()->AddPendingEvent(ServerNotificationEvent(-1, record));
  // The first pass lets the handler broadcast the notification, the second brings it to the
  // recorder.
  RunPendingEvents();
  RunPendingEvents();
  ASSERT_EQ(r.notifications.size(), 1u);
  EXPECT_EQ(r.notifications[0].GetNotificationKind(), 4);
  EXPECT_EQ(r.notifications[0].GetTicketType(), 17);
  EXPECT_EQ(r.notifications[0].GetTicketId(), 8);
  EXPECT_EQ(r.notifications[0].GetKey(), wxString::FromUTF8("Media/N\xc3\xa4me"));
}

// Each case passes -1 as the id the event arrived with, so an expected -1 means that the id is
// kept. This holds for created tickets of types 17 and 30, for types outside the table such as 5
// and 99, and for kinds 2 and 3. No id at all, as for type 8, means that nothing is posted. The
// other kinds ignore the ticket type, which is why kind 6 gives 10000015 even for type 8.
TEST(ServerNotificationHandler, EventIdMap) {
  const struct {
    int kind;
    int ticketType;
    std::optional<int> id;
  } cases[] = {
      {5, 2, 1000006},   {4, 2, 1000005},   {4, 1, 10000012},  {5, 1, 10000013},  {4, 3, 1000002},
      {5, 7, 1000009},   {4, 8, std::nullopt}, {5, 8, std::nullopt}, {4, 10, 1000024}, {5, 11, 1000036},
      {4, 14, 1000029},  {5, 14, 1000022},  {5, 15, 1000021},  {4, 16, 1000030},  {4, 17, -1},
      {5, 17, 1000047},  {5, 18, 1000032},  {4, 21, 1000037},  {5, 25, 1000042},  {4, 26, 1000033},
      {4, 27, 1000402},  {5, 27, 1000400},  {5, 29, 1000027},  {4, 30, -1},       {5, 30, 1000401},
      {4, 31, 1000039},  {5, 39, 1000345},  {4, 5, -1},        {5, 99, -1},       {6, 8, 10000015},
      {9, 3, 10000110},  {11, 0, 1000101},  {15, 2, 10000030}, {16, 7, 1000102},  {17, 1, 1000103},
      {2, 3, -1},        {3, 8, -1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ServerNotificationEventId(c.kind, c.ticketType, -1), c.id) << c.kind << "/" << c.ticketType;
}

TEST(ServerNotificationHandler, DeletionDropsPendingChangesAndIsPostedWithItsId) {
  Recorder r;
  const int types[] = {VT_EVT_SERVER_NOTIFICATION, -1};
  Broadcaster::GetInstance()->RegisterEvents(types, &r);
  std::vector<std::pair<int, int>> forgotten;
  SetPendingTicketForget([&](int type, int id) { forgotten.emplace_back(type, id); });

  // Each pair is a kind and a ticket type. 5/2 is forgotten and posted as 1000006, 4/8 does
  // neither, and 5/8 is forgotten but not posted, because the handler forgets the ticket before it
  // looks up the id. 2/3 and 4/17 are posted with the -1 they came with.
  for (const auto& [kind, type] : {std::pair{5, 2}, {4, 8}, {5, 8}, {2, 3}, {4, 17}}) {
    CNotifData record(nullptr, kind, -1, 21, type);
    GetServerNotificationHandler()->AddPendingEvent(ServerNotificationEvent(-1, record));
  }
  RunPendingEvents();
  RunPendingEvents();
  // The hook refers to the local vector, so it must be gone before the test returns.
  SetPendingTicketForget(nullptr);

  EXPECT_EQ(forgotten, (std::vector<std::pair<int, int>>{{2, 21}, {8, 21}})) << "whatever the type";
  ASSERT_EQ(r.notifications.size(), 3u) << "type 8 is never posted";
  EXPECT_EQ(r.notifications[0].GetId(), 1000006);
  EXPECT_EQ(r.notifications[0].GetTicketId(), 21);
  EXPECT_EQ(r.notifications[1].GetNotificationKind(), 2);
  EXPECT_EQ(r.notifications[1].GetId(), -1);
  EXPECT_EQ(r.notifications[2].GetId(), -1);
}

TEST(Broadcaster, ListenersMayRegisterFromTheirHandler) {
  Broadcaster* b = Broadcaster::GetInstance();
  Recorder late;
  wxEvtHandler first;
  int calls = 0;
  // The handler changes the registrations while its own update is being delivered. The first
  // change was already queued for `first` alone, so `late` hears only the second one, and each
  // ends up with one call.
  first.Bind(VT_EVT_UPDATE_VIEW, [&](UpdateViewEvent&) {
    ++calls;
    b->UnregisterKeyListener("Test/B", &first);
    b->RegisterKeyListener("Test/B", &late);
  });
  b->RegisterKeyListener("Test/B", &first);
  b->AddAllKeysListener(nullptr);  // a null handler is skipped, not posted to
  const int v = 1;
  b->NotifyKeyChanged("Test/B", 1, 1, 2, &v, 0);
  RunPendingEvents();
  b->NotifyKeyChanged("Test/B", 1, 1, 2, &v, 0);
  RunPendingEvents();
  b->RemoveAllKeysListener(nullptr);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(late.updates.size(), 1u);
}

TEST(SetmultiparWithBroadcast, AnnouncesEachKeyOnceAndAddsTheValues) {
  Recorder r;
  const char* keys[] = {"Test/A", "Test/B", nullptr};
  Broadcaster::GetInstance()->RegisterKeyListeners(keys, &r);
  CSetmultiparWithBroadcast list;
  EXPECT_EQ(list.GetTicketType(), -1);
  list.SetTicket(2, 14);
  // Three entries but a single update. Together with the two for Test/B that makes the three
  // updates expected below; Test/C has no listener here.
  EXPECT_TRUE(list.AddIntVector("Test/A", {7, 8, 9}));
  list.AddBool("Test/B", true, -1);
  wxArrayString texts;
  texts.Add("x");
  texts.Add(wxString(L"\u00fc"));
  list.AddStringArray("Test/C", texts);
  list.AddString("Test/B", wxString(L"Gr\u00fcn"), -1);
  RunPendingEvents();

  ASSERT_EQ(r.updates.size(), 3u);
  EXPECT_EQ(r.updates[0].GetKey(), "Test/A");
  EXPECT_EQ(r.updates[0].GetIntValue(), -1) << "a list is announced once, with -1";
  EXPECT_EQ(r.updates[0].GetTicketType(), 2);
  EXPECT_EQ(r.updates[0].GetTicketId(), 14);
  EXPECT_FALSE(r.updates[0].IsFromServer());
  EXPECT_EQ(r.updates[1].GetIntValue(), 1);
  EXPECT_EQ(r.updates[2].GetTextValue(), wxString(L"Gr\u00fcn"));

  std::vector<std::tuple<std::string, int, int>> added;
  // Only type 2 entries point to an int. The others are marked with -100 so that their text is
  // never read as a number.
  for (const auto& e : list.Entries())
    added.emplace_back(e.key, e.index, e.type == 2 ? *static_cast<const int*>(e.value) : -100);
  const std::vector<std::tuple<std::string, int, int>> expected = {
      {"Test/A", 0, 7}, {"Test/A", 1, 8}, {"Test/A", 2, 9}, {"Test/B", -1, 1},
      {"Test/C", 0, -100}, {"Test/C", 1, -100}, {"Test/B", -1, -100}};
  EXPECT_EQ(added, expected);
  // The list holds the UTF-8 bytes, while the update for the same call carried the text as a
  // wxString.
  const auto last = std::prev(list.Entries().end());
  EXPECT_STREQ(static_cast<const char*>(last->value), "Gr\xc3\xbcn");
}

TEST(ServerNotificationEvent, IntValueRoundsAwayFromZeroAndClamps) {
  const struct {
    double value;
    // Halves go away from zero, so 2.5 gives 3 and -2.5 gives -3. Values beyond the range of int
    // stop at its ends. The smallest int is written as a difference because 2147483648 does not
    // fit in an int.
    int expected;
  } cases[] = {{2.5, 3}, {-2.5, -3}, {2.4, 2}, {1e12, 2147483647}, {-1e12, -2147483647 - 1}};
  for (const auto& c : cases) {
    CNotifData record(nullptr, 1, 0, 1, 3);
    record.valueType = 3;
    record.numericValue = c.value;
    EXPECT_EQ(ServerNotificationEvent(-1, record).GetIntValue(), c.expected) << c.value;
  }
}

// Counts what the routing lets through. OnDiscardEvt is not overridden, so that the base class's
// own handling of a discard is tested too.
class CountingSubscriber : public CSubscriber {
 public:
  void OnUpdateEvt(const UpdateViewEvent* event) override { keys.push_back(event->GetKey()); }
  void OnServerNotificationEvt(const ServerNotificationEvent*) override { ++notifications; }
  std::vector<wxString> keys;
  int notifications = 0;
};

TEST(Subscriber, RoutesEventsAndFilters) {
  CountingSubscriber s;
  const char* keys[] = {"Restore/Environment/Status", nullptr};
  EXPECT_TRUE(s.SubscribeToKeys(keys));
  const int status = 2;
  Broadcaster::GetInstance()->NotifyKeyChanged("Restore/Environment/Status", 1000, 0, 2, &status, 0);
  s.AddPendingEvent(DiscardEvent(2, 3));  // no override: ignored
  s.AddPendingEvent(wxCommandEvent(VT_EVT_UPDATE_VIEW));  // right type, other class: dropped
  CNotifData record(nullptr, 6, 0, 1, 3);
  s.AddPendingEvent(ServerNotificationEvent(-1, record));
  RunPendingEvents();
  // Two events of the update type were queued, but the plain wxCommandEvent fails the cast and
  // never reaches OnUpdateEvt.
  ASSERT_EQ(s.keys.size(), 1u);
  EXPECT_EQ(s.notifications, 1);
  EXPECT_TRUE(s.UnsubscribeFromKeys(keys));

  UpdateViewEvent e;
  e.SetTicket(1000, 1);
  e.SetKey("Restore/Environment/Status");
  // The type alone is not enough for this filter: the event's ticket id is 1, not 0.
  EXPECT_FALSE(CSubscriber::IsNotificationForTicket(&e, 1000, 0));
  EXPECT_TRUE(CSubscriber::IsNotificationForTicket(&e, 1000, 1));
  EXPECT_TRUE(CSubscriber::IsNotificationForTicketType(&e, 1000));
  EXPECT_FALSE(CSubscriber::IsNotificationForTicketType(nullptr, 1000));
  // The filter ignores case but needs the whole key, so a leading part of it does not match.
  EXPECT_TRUE(CSubscriber::IsNotificationForKey(&e, "restore/environment/status"));
  EXPECT_FALSE(CSubscriber::IsNotificationForKey(&e, "Restore/Environment"));
}

TEST(TarvoClientView, KeepsItsKeys) {
  TarvoClientView view;
  EXPECT_EQ(view.GetViewId(), -1);
  const char* keys[] = {"B", "A", nullptr};
  view.AddListenedKeys(keys);
  // The keys form a sorted set, so the order in which they were added does not matter.
  EXPECT_EQ(view.GetListenedKeys(), (std::set<std::string>{"A", "B"}));
  EXPECT_TRUE(view.RemoveListenedKey("A"));
  EXPECT_FALSE(view.RemoveListenedKey("A"));
}

}  // namespace
