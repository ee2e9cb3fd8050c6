// The driver core against the simulated server, through Gatekin and the real libDravix.so.
#include <gtest/gtest.h>

#include <thread>

#include "../../../gatekin/tests/TestSupport.h"
#include "Adapter/DravixLink.h"
#include "Adapter/PropertyAdapter.h"
#include "Adapter/TicketKeySubscription.h"
#include "Adapter/TicketTypes.h"
#include "Event/Broadcaster.h"
#include "Event/ViewEvents.h"
#include "Login/LoginApp.h"
#include "TestEvents.h"

using dravix::KeyValue;
using dravix::TicketValue;
using gatekin::test::Eventually;
using gatekin::test::SimFixture;

namespace {

// Collects the values sent for one key, with the thread each arrived on. The handler is bound
// before the object registers, so no event can come in unhandled, and the destructor ends the
// registration. Events may be delivered to it only while it lives.
class Listener : public wxEvtHandler {
 public:
  explicit Listener(const char* key) : m_Key(key) {
    Bind(VT_EVT_UPDATE_VIEW, [this](UpdateViewEvent& e) {
      values.push_back(e.GetIntValue());
      threads.push_back(std::this_thread::get_id());
    });
    Broadcaster::GetInstance()->RegisterKeyListener(m_Key, this);
  }
  ~Listener() override { Broadcaster::GetInstance()->UnregisterKeyListener(m_Key, this); }
  std::vector<int> values;
  std::vector<std::thread::id> threads;

 private:
  // Only the pointer is kept, and the destructor uses it again, so the text must outlive the
  // listener. A string literal does.
  const char* m_Key;
};

class ServerLink : public ::testing::Test {
 protected:
  // The tickets are put on the server before the login, so the session finds them from its start.
  // The assertions stop the setup at once when the server has no port or the login fails.
  void SetUp() override {
    ASSERT_GT(sim.Server().port(), 0);
    sim.Server().setKey(TT_JOB, 5, KeyValue::scalar("Job/Display/Status", TicketValue::number(1)));
    KeyValue ids{"General/ChildIDs", true, true, {TicketValue::number(6), TicketValue::number(7)}};
    sim.Server().setKey(TT_JOB, 5, ids);
    // The operator's own job: a job is changed and deleted by its user only.
    sim.Server().setKey(TT_JOB, 5, KeyValue::scalar("Job/Identification/UserID", TicketValue::number(7)));
    sim.Server().setKey(TT_SYSTEM, 0, KeyValue::scalar("System/Folder", TicketValue::text("$(JOB)/x")));
    app = CLoginApp::GetInstance();
    ASSERT_EQ(app->DoLogin(nullptr, gatekin::test::kUser, gatekin::test::kPassword, "127.0.0.1"), LOGIN_SUCCESS);
    link = CDravixLink::GetInstance();
  }
  // One test logs off by itself before this runs, so DoLogoff has to bear being called a second
  // time. Release comes after it, and the simulated server lives on until the fixture is
  // destroyed.
  void TearDown() override {
    app->DoLogoff();
    app->Release();
  }
  SimFixture sim;
  CLoginApp* app = nullptr;
  CDravixLink* link = nullptr;
};

// With a session, a missing key gives the caller's default or 0. After the logoff each call has a
// failure value of its own, and callers tell a lost session from a missing value by it.
TEST_F(ServerLink, ReadsAndFailureValues) {
  EXPECT_NE(GetDravixTicketTable(), nullptr);
  EXPECT_NE(GetDravixLocalContainerTable(), nullptr);
  EXPECT_EQ(link->GetIntValue(TT_JOB, 5, "Job/Display/Status", -9), 1);
  EXPECT_EQ(link->GetIntValue(TT_JOB, 5, "Missing", -9), -9);
  EXPECT_EQ(link->TicketExists(TT_JOB, 5), 1);
  EXPECT_EQ(link->OpenTicket(TT_JOB, 5), 1);
  EXPECT_EQ(link->OpenTicket(TT_JOB, 555), 0);
  std::vector<int> ids{42};
  EXPECT_EQ(link->GetIntArray(TT_JOB, 5, "General/ChildIDs", ids), 1);
  EXPECT_EQ(ids, (std::vector<int>{6, 7}));
  // The 42 shows what happens to the caller's vector: a successful read replaces its content,
  // while a failed one leaves it alone.
  std::vector<int> untouched{42};
  EXPECT_EQ(link->GetIntArray(TT_JOB, 5, "Missing", untouched), 0);
  EXPECT_EQ(untouched, std::vector<int>{42});
  EXPECT_EQ(link->GetStringArray(TT_JOB, 5, "Missing").size(), 0u);
  wxString folder;
  EXPECT_EQ(link->GetStringValue(TT_SYSTEM, 0, "System/Folder", folder, -1), 1);
  // The server's text starts with the placeholder $(JOB), and the link must hand it out already
  // replaced.
  EXPECT_FALSE(folder.StartsWith("$(")) << folder;
  EXPECT_EQ(link->RemoveValue(TT_JOB, 5, "Job/Display/Status", -1), 1);
  // The removal may reach the server later than the call returns, so the test polls. A key that is
  // gone and one that is kept but marked as not present both count as removed.
  EXPECT_TRUE(Eventually([&] { return !sim.Server().key(TT_JOB, 5, "Job/Display/Status").has_value() ||
                                      !sim.Server().key(TT_JOB, 5, "Job/Display/Status")->present; }));
  EXPECT_EQ(link->DeleteTicket(TT_JOB, 555), 0);
  EXPECT_EQ(link->DeleteTicket(TT_JOB, 5), 1);
  EXPECT_FALSE(sim.Server().hasTicket(TT_JOB, 5));

  app->DoLogoff();
  int out = 0;
  double d = 0;
  std::vector<double> doubles;
  std::vector<wxString> texts;
  // The calls run while this table is being filled, so they come after the logoff and in row
  // order. GetIntValue gives -1 here and not the default 3 passed to it, whereas a missing key in
  // a live session gives the default.
  const struct {
    const char* what;
    int result;
    int expected;
  } lost[] = {
      {"OpenTicket", link->OpenTicket(TT_JOB, 5), -1},
      {"OpenTicket flags", link->OpenTicket(TT_JOB, 5, 1), -1},
      {"TicketExists", link->TicketExists(TT_JOB, 5), -1},
      {"GetIntValue", link->GetIntValue(TT_JOB, 5, "Job/Display/Status", 3), -1},
      {"GetIntValueAt", link->GetIntValueAt(TT_JOB, 5, "General/ChildIDs", &out, 0), 0},
      {"GetValue", link->GetValue(TT_JOB, 5, "Job/Display/Status", 3, &d, -1), 0},
      {"GetStringValue", link->GetStringValue(TT_SYSTEM, 0, "System/Folder", folder, -1), 0},
      {"GetIntArray", link->GetIntArray(TT_JOB, 5, "General/ChildIDs", ids), -2005},
      {"GetDoubleArray", link->GetDoubleArray(TT_JOB, 5, "General/ChildIDs", doubles), -2005},
      {"GetStringArray", link->GetStringArray(TT_JOB, 5, "General/ChildIDs", texts), -2005},
      {"RemoveValue", link->RemoveValue(TT_JOB, 5, "General/ChildIDs", -1), 0},
      {"DeleteTicket", link->DeleteTicket(TT_JOB, 5), -1},
  };
  for (const auto& k : lost) EXPECT_EQ(k.result, k.expected) << k.what;
  EXPECT_EQ(link->GetStringArray(TT_JOB, 5, "General/ChildIDs").size(), 0u);
}

// A change made on the server must reach a listener registered for the key. The subscription needs
// a type, an id and keys before use, and it refuses both the local status type and the id that
// stands for all tickets.
TEST_F(ServerLink, KeyChangeArrivesAsAQueuedEvent) {
  Listener listener("Job/Display/Status");
  TicketKeySubscription refused;
  refused.ticketType = TT_LOCALSTATUS;
  refused.ticketId = 0;
  EXPECT_FALSE(refused.Subscribe(TicketKeySubscriptionID(1)));
  refused.ticketType = TT_JOB;
  refused.ticketId = TICKET_ID_ALL;
  EXPECT_FALSE(refused.Subscribe(TicketKeySubscriptionID(1)));

  TicketKeySubscription sub;
  sub.ticketType = TT_JOB;
  sub.ticketId = 5;
  sub.keys = {"Job/Display/Status"};
  ASSERT_TRUE(sub.Subscribe(TicketKeySubscriptionID(1)));
  EXPECT_GE(sub.subscriptionId, 0);
  // Sent after Subscribe has succeeded and before the server's value changes, so that the change
  // falls within the subscription.
  sub.SendKeys();

  sim.Server().setKey(TT_JOB, 5, KeyValue::scalar("Job/Display/Status", TicketValue::number(4)));
  // Events wait in a queue until someone runs them, so the poll has to run them itself. That also
  // makes this thread the one that delivers them, as the thread check below expects.
  EXPECT_TRUE(Eventually([&] {
    RunPendingEvents();
    return !listener.values.empty();
  }));
  ASSERT_FALSE(listener.values.empty());
  EXPECT_EQ(listener.values.back(), 4);
  EXPECT_EQ(listener.threads.back(), std::this_thread::get_id()) << "delivered where the events are run";

  // Unsubscribing resets the object as well: the id goes back to -1 and the keys are cleared, so
  // they would have to be filled in again for another use.
  sub.Unsubscribe();
  EXPECT_FALSE(sub.active);
  EXPECT_EQ(sub.subscriptionId, -1);
  EXPECT_TRUE(sub.keys.empty());
}

// Follows one value through its life: read from the server as 1, covered by a pending 3, then
// committed. Reads look at the pending list first, so the adapter shows 3 before the server has
// it.
TEST_F(ServerLink, AdaptersWorkThroughThePendingList) {
  BasePropertyAdapter adapter;
  adapter.SetTicket(TT_JOB, 5);
  EXPECT_EQ(adapter.GetIntValue("Job/Display/Status", -9), 1) << "read from the server";
  EXPECT_TRUE(adapter.SetIntValue("Job/Display/Status", 3));
  EXPECT_EQ(adapter.GetIntValue("Job/Display/Status", -9), 3) << "the pending value";
  EXPECT_TRUE(GetTicketUpdateList()->IsKeyPending(TT_JOB, 5, "Job/Display/Status"));

  int type = TT_JOB, id = 5;
  EXPECT_EQ(adapter.AcceptChanges(type, id), 0);
  EXPECT_FALSE(adapter.HasChanges(TT_JOB, 5));
  EXPECT_EQ(sim.Server().key(TT_JOB, 5, "Job/Display/Status")->elements[0].asDouble(), 3.0)
      << "a job is no ticket the driver keeps local: the commit goes to the server";
  EXPECT_EQ(adapter.GetIntValue("Job/Display/Status", -9), 3);

  // This key exists only as a pending change. Once that is discarded nothing lies beneath it, and
  // the read falls back to its default -9.
  adapter.SetIntValue("Output/CopyCount", 2);
  adapter.DiscardChanges(type, id);
  EXPECT_EQ(adapter.GetIntValue("Output/CopyCount", -9), -9);
  // Empties the client's local copy after the commit. The 3 read below must then come from the
  // server's own ticket.
  GetTicketUpdateList()->ResetLocalContainer(app->GetContainer());
  EXPECT_EQ(adapter.GetIntValue("Job/Display/Status", -9), 3) << "a fresh local copy hides nothing";
}

// Tests both sides of the limit: 10 is accepted and 11 throws. ADD_FAILURE is reached only when
// the constructor does not throw, and the message is compared in full, so rewording it breaks this
// test.
TEST(TicketKeySubscriptionID, AtMostTen) {
  EXPECT_NO_THROW(TicketKeySubscriptionID(10));
  try {
    TicketKeySubscriptionID tooBig(11);
    ADD_FAILURE();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "TicketKeySubscriptionID must not be more than 10");
  }
}

}  // namespace
