#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include <Gatekin/LoginTypes.h>

#include "Event/Broadcaster.h"
#include "Event/ServerNotification.h"
#include "Event/Subscriber.h"
#include "Event/TarvoClientView.h"
#include "TestEvents.h"

namespace {

// Keeps a copy of every update, discard and notification it receives.
class Recorder : public wxEvtHandler {
 public:
  Recorder() {
    Bind(VT_EVT_UPDATE_VIEW, [this](UpdateViewEvent& e) { updates.emplace_back(e); });
    Bind(VT_EVT_DISCARD, [this](DiscardEvent& e) { discards.emplace_back(e); });
    Bind(VT_EVT_SERVER_NOTIFICATION, [this](ServerNotificationEvent& e) { notifications.emplace_back(e); });
  }
  ~Recorder() override {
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
  EXPECT_FALSE(b->UnregisterKeyListener("test/b", &r)) << "keys compare exactly";
  EXPECT_FALSE(b->UnregisterKeyListeners(none, &r));

  const int unknown[] = {987654, -1};
  const int empty[] = {-1};
  EXPECT_FALSE(b->UnregisterEvents(unknown, &r));
  EXPECT_TRUE(b->RegisterEvents(empty, &r));
  const int discard[] = {VT_EVT_DISCARD, -1};
  EXPECT_TRUE(b->RegisterEvents(discard, &r));
  EXPECT_TRUE(b->RegisterEvents(discard, &r));
  EXPECT_TRUE(b->UnregisterEvents(discard, &r));
  EXPECT_TRUE(b->UnregisterEvents(discard, &r)) << "a known type, handler not there";
}

TEST(Broadcaster, KeyChangesAreQueuedAndCarryTheirValue) {
  Broadcaster* b = Broadcaster::GetInstance();
  Recorder keyed, all;
  b->RegisterKeyListener("Test/A", &keyed);
  b->AddAllKeysListener(&all);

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
  EXPECT_EQ(keyed.updates[0].GetIntValue(), 0);
  EXPECT_EQ(keyed.updates[1].GetIntValue(), 42);
  EXPECT_EQ(keyed.updates[1].GetDoubleValue(), 0);
  EXPECT_TRUE(keyed.updates[1].IsFromServer());
  EXPECT_EQ(keyed.updates[2].GetTextValue(), wxString(L"Gl\u00e4nzend"));
  EXPECT_EQ(keyed.updates[2].GetTicketType(), 17);
  EXPECT_EQ(keyed.updates[2].GetTicketId(), 4);

  ASSERT_EQ(all.updates.size(), 4u);
  EXPECT_EQ(all.updates[3].GetKey(), "Test/Other");
  EXPECT_EQ(all.updates[3].GetIntValue(), 0) << "all-keys listeners see no value";
  EXPECT_TRUE(all.updates[2].GetTextValue().empty());
}

TEST(Broadcaster, UnheardEventWritesTheFailureLine) {
  CapturedLog log;
  Broadcaster::GetInstance()->BroadcastEventToViews(wxCommandEvent(wxNewEventType(), 77));
  EXPECT_TRUE(log.Has("1 ") && log.Has("Broadcaster::BroadcastEventToViews(),Failed to publish event id 77"));

  Recorder r;
  const int discard[] = {VT_EVT_DISCARD, -1};
  Broadcaster::GetInstance()->RegisterEvents(discard, &r);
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
  SetPendingKeyQuery(nullptr);
}

TEST(ServerNotificationHandler, OtherKindsGoToTheRegisteredViews) {
  Recorder r;
  const int types[] = {VT_EVT_SERVER_NOTIFICATION, -1};
  Broadcaster::GetInstance()->RegisterEvents(types, &r);
  CNotifData record(nullptr, 4, -1, 8, 17);
  record.key = "Media/N\xc3\xa4me";
  GetServerNotificationHandler()->AddPendingEvent(ServerNotificationEvent(-1, record));
  RunPendingEvents();
  RunPendingEvents();
  ASSERT_EQ(r.notifications.size(), 1u);
  EXPECT_EQ(r.notifications[0].GetNotificationKind(), 4);
  EXPECT_EQ(r.notifications[0].GetTicketType(), 17);
  EXPECT_EQ(r.notifications[0].GetTicketId(), 8);
  EXPECT_EQ(r.notifications[0].GetKey(), wxString::FromUTF8("Media/N\xc3\xa4me"));
}

TEST(ServerNotificationEvent, IntValueRoundsAwayFromZeroAndClamps) {
  const struct {
    double value;
    int expected;
  } cases[] = {{2.5, 3}, {-2.5, -3}, {2.4, 2}, {1e12, 2147483647}, {-1e12, -2147483647 - 1}};
  for (const auto& c : cases) {
    CNotifData record(nullptr, 1, 0, 1, 3);
    record.valueType = 3;
    record.numericValue = c.value;
    EXPECT_EQ(ServerNotificationEvent(-1, record).GetIntValue(), c.expected) << c.value;
  }
}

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
  ASSERT_EQ(s.keys.size(), 1u);
  EXPECT_EQ(s.notifications, 1);
  EXPECT_TRUE(s.UnsubscribeFromKeys(keys));

  UpdateViewEvent e;
  e.SetTicket(1000, 1);
  e.SetKey("Restore/Environment/Status");
  EXPECT_FALSE(CSubscriber::IsNotificationForTicket(&e, 1000, 0));
  EXPECT_TRUE(CSubscriber::IsNotificationForTicket(&e, 1000, 1));
  EXPECT_TRUE(CSubscriber::IsNotificationForTicketType(&e, 1000));
  EXPECT_FALSE(CSubscriber::IsNotificationForTicketType(nullptr, 1000));
  EXPECT_TRUE(CSubscriber::IsNotificationForKey(&e, "restore/environment/status"));
  EXPECT_FALSE(CSubscriber::IsNotificationForKey(&e, "Restore/Environment"));
}

TEST(TarvoClientView, KeepsItsKeys) {
  TarvoClientView view;
  EXPECT_EQ(view.GetViewId(), -1);
  const char* keys[] = {"B", "A", nullptr};
  view.AddListenedKeys(keys);
  EXPECT_EQ(view.GetListenedKeys(), (std::set<std::string>{"A", "B"}));
  EXPECT_TRUE(view.RemoveListenedKey("A"));
  EXPECT_FALSE(view.RemoveListenedKey("A"));
}

}  // namespace
