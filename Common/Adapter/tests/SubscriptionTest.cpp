// Key subscriptions over a container with exact contents, through a recording session manager.
#include <gtest/gtest.h>

#include "../../Login/tests/RecordingGatekin.h"
#include "Adapter/TicketKeySubscription.h"
#include "Event/Broadcaster.h"
#include "Event/ViewEvents.h"
#include "Login/LoginApp.h"
#include "MemContainer.h"
#include "TestEvents.h"

namespace {

// The container is a member, so it outlives the Release in TearDown that ends the login using it.
// It is attached to the current recording manager before DoLogin, so the session works on this
// container from the start.
class Subscriptions : public ::testing::Test {
 protected:
  void SetUp() override {
    CLoginApp::SetSessionManagerFactory(&RecordingGatekin::Factory);
    app = CLoginApp::GetInstance();
    RecordingGatekin::Current()->container = container.get();
    app->DoLogin(nullptr, "u", "p", "10.0.0.9");
  }
  void TearDown() override {
    app->Release();
    CLoginApp::SetSessionManagerFactory(nullptr);
  }
  MemContainer container;
  CLoginApp* app = nullptr;
};

TEST_F(Subscriptions, OneRegistrationPerIdAndOnlyNonEmptyKeys) {
  TicketKeySubscription a;
  // Ticket type and id are set before Subscribe, while the id passed to Subscribe picks the
  // registration. Both a and b pass 2, so the second finds the registration the first one made and
  // the count stays 1.
  a.ticketType = 40;
  a.ticketId = 3;
  a.keys = {"", "Output/Prn/Info/Option/A"};
  ASSERT_TRUE(a.Subscribe(TicketKeySubscriptionID(2)));
  EXPECT_EQ(container.registrations, 1);
  EXPECT_EQ(container.descriptor.size, 400u);
  EXPECT_EQ(container.descriptor.version, 2u);
  EXPECT_EQ(container.descriptor.context, nullptr);
  ASSERT_NE(container.descriptor.hook48, nullptr);
  EXPECT_TRUE(container.descriptor.hook48(nullptr));

  TicketKeySubscription b;
  b.ticketType = 40;
  b.ticketId = 4;
  b.keys = {""};
  EXPECT_TRUE(b.Subscribe(TicketKeySubscriptionID(2)));
  EXPECT_EQ(container.registrations, 1) << "shares the registration";
  EXPECT_EQ(b.subscriptionId, a.subscriptionId);

  a.SendKeys();
  b.SendKeys();  // only empty keys: no call
  ASSERT_EQ(container.keySubscriptions.size(), 1u);
  EXPECT_EQ(container.keySubscriptions[0].keys, std::vector<std::string>{"Output/Prn/Info/Option/A"});
  EXPECT_EQ(container.keySubscriptions[0].enable, 1);
  a.Unsubscribe();
  ASSERT_EQ(container.keySubscriptions.size(), 2u);
  EXPECT_EQ(container.keySubscriptions[1].enable, 0);

  // The negative id is handed out at the next registration, so c needs an id not used before: with
  // 2 it would share the existing registration and never meet the failure. A failed Subscribe also
  // empties the key list.
  container.nextSubscriberId = -1;
  TicketKeySubscription c;
  c.ticketType = 40;
  c.ticketId = 4;
  c.keys = {"K"};
  EXPECT_FALSE(c.Subscribe(TicketKeySubscriptionID(3))) << "a negative registration id";
  EXPECT_TRUE(c.keys.empty());
}

TEST_F(Subscriptions, OnlyIntDoubleAndTextChangesBecomeNotifications) {
  class Listener : public wxEvtHandler {
   public:
    Listener() {
      Bind(VT_EVT_UPDATE_VIEW, [this](UpdateViewEvent& e) { texts.push_back(e.GetTextValue()); });
      Broadcaster::GetInstance()->RegisterKeyListener("Sub/Key", this);
    }
    ~Listener() override { Broadcaster::GetInstance()->UnregisterKeyListener("Sub/Key", this); }
    std::vector<wxString> texts;
  } listener;

  TicketKeySubscription s;
  s.ticketType = 40;
  s.ticketId = 1;
  ASSERT_TRUE(s.Subscribe(TicketKeySubscriptionID(4)));
  const int64_t big = 5;
  STICKET_MULTIPAR entries[3] = {};
  // The first entry is an int64_t under type 7, the second UTF-8 text under type 4. Both are
  // marked as taken through result, yet only the text reaches the listener, so a true result does
  // not mean that a notification was made.
  entries[0] = {"Sub/Key", 7, const_cast<int64_t*>(&big), -1, false};
  entries[1] = {"Sub/Key", 4, const_cast<char*>("T\xc3\xa9xt"), -1, false};
  ASSERT_TRUE(container.descriptor.OnSubscribedValues(nullptr, 40, 1, entries));
  EXPECT_TRUE(entries[0].result && entries[1].result);
  EXPECT_FALSE(container.descriptor.OnSubscribedValues(nullptr, 40, 1, nullptr));
  EXPECT_TRUE(listener.texts.empty()) << "queued, not delivered on the caller's thread";
  RunPendingEvents();
  RunPendingEvents();
  EXPECT_EQ(listener.texts, std::vector<wxString>{wxString::FromUTF8("T\xc3\xa9xt")});
}

}  // namespace
