// Ticket preloading against the simulated server through Gatekin and libDravix.so, and a key
// change made on the server reaching a listener through the notification handler.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <thread>
#include <utility>

#include "../../../gatekin/tests/TestSupport.h"
#include "Adapter/DravixLink.h"
#include "Adapter/TicketKeySubscription.h"
#include "Adapter/TicketTypes.h"
#include "Event/Broadcaster.h"
#include "Event/ServerNotification.h"
#include "Event/TarvoClientView.h"
#include "Event/ViewEvents.h"
#include "Adapter/PropertyAdapter.h"
#include "Adapter/TicketUpdateList.h"
#include "HelperClass/DeviceTickets.h"
#include "Login/LoginApp.h"
#include "MemContainer.h"
#include "RecordingGatekin.h"
#include "TestEvents.h"

using dravix::KeyValue;
using dravix::TicketValue;
using gatekin::test::Eventually;
using gatekin::test::SimFixture;

namespace {

// Runs against the simulated server. Login is a separate step, so that a test can put tickets on
// the server first.
class DeviceTickets : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_GT(sim.Server().port(), 0);
    app = CLoginApp::GetInstance();
  }
  // Printer tickets serve every user: an administrator's to change.
  void Login() {
    ASSERT_EQ(app->DoLogin(nullptr, gatekin::test::kAdmin, gatekin::test::kAdminPassword, "127.0.0.1"),
              LOGIN_SUCCESS);
  }
  void TearDown() override {
    app->DoLogoff();
    app->Release();
  }
  SimFixture sim;
  CLoginApp* app = nullptr;
};

// The result tells how the last ticket, number 100, went: 1 when it is held, 0 when it is not
// there and -1 when there is no container. The gap from 3 to 99 shows that a missing ticket does
// not end the loop.
TEST_F(DeviceTickets, OpenPrinterTicketsTriesAllHundredAndStopsWithoutContainer) {
  sim.Server().setKey(TT_PRINTER, 2, KeyValue::scalar("Output/Prn/Name", TicketValue::text("a")));
  sim.Server().setKey(TT_PRINTER, 100, KeyValue::scalar("Output/Prn/Name", TicketValue::text("b")));
  Login();
  EXPECT_EQ(OpenPrinterTickets(), 1) << "the last one is held, past 97 that are not";

  app->DoLogoff();
  // After the logoff there is no container to ask, and the loop stops instead of going through a
  // hundred numbers.
  EXPECT_EQ(OpenPrinterTickets(), -1);
}

// Over a memory container, so that every ticket the helpers open is seen.
class LoadDevice : public ::testing::Test {
 protected:
  void SetUp() override {
    CLoginApp::SetSessionManagerFactory(&RecordingGatekin::Factory);
    app = CLoginApp::GetInstance();
    ASSERT_EQ(app->DoLogin(nullptr, "u", "p", "localhost"), LOGIN_SUCCESS);
    // Replaces the container of the session made by the login, so it can only be done after
    // DoLogin.
    RecordingGatekin::Current()->container = &mem.table;
    // Operation is a plain function pointer, and a lambda converts to one only if it captures
    // nothing. The hook therefore reaches the list and the replaced function through static
    // members.
    gOpened = &opened;
    // Saved before the next statement overwrites it; the hook passes each call on to it.
    realOperation = mem.table.Operation;
    mem.table.Operation = [](void* h, int type, int id, int code, void* out) {
      // Other operation codes pass through unrecorded, so the list holds ticket openings alone, in
      // order and with repeats.
      if (code == DRAVIX_OP_GET_TICKET) gOpened->emplace_back(type, id);
      return realOperation(h, type, id, code, out);
    };
  }
  void TearDown() override {
    app->DoLogoff();
    app->Release();
    CLoginApp::SetSessionManagerFactory(nullptr);
  }
  // The default index of -1 is for single values. List entries are given their position, as with
  // the child ids 21 and 22 at 0 and 1.
  void SetInt(int type, int id, const char* key, int value, int index = -1) {
    mem.table.SetParameter(mem.table.handle, type, id, key, 2, &value, index);
  }
  static inline std::vector<std::pair<int, int>>* gOpened = nullptr;
  static inline decltype(ClientContainer::Operation) realOperation = nullptr;
  MemContainer mem;
  std::vector<std::pair<int, int>> opened;
  CLoginApp* app = nullptr;
};

// Device 3 leads to parent printer 11, whose child is 12. Custom paper and paper profiles are
// opened under the parent's id, and the profiles lead to linearizations 30 and 31, with the -1
// between them skipped. The device's own children 21 and 22 open as printer information, and its
// special settings as options ticket 4.
TEST_F(LoadDevice, OpensTheFamilyProfilesChildrenAndOptions) {
  SetInt(TT_OUTPUTDEVICE, 3, "Output/Prn/Info/Parent/ID", 11);
  SetInt(TT_OUTPUTDEVICE, 3, "Output/Prn/Info/Child/IDs", 21, 0);
  SetInt(TT_OUTPUTDEVICE, 3, "Output/Prn/Info/Child/IDs", 22, 1);
  SetInt(TT_OUTPUTDEVICE, 3, "Output/Prn/SpecialSettings/ID", 4);
  SetInt(TT_PRINTER, 11, "Output/Prn/Info/Child/IDs", 12, 0);
  SetInt(TT_PAPERPROFILES, 11, "Paper/Profiles/Id", 30, 0);
  SetInt(TT_PAPERPROFILES, 11, "Paper/Profiles/Id", -1, 1);
  SetInt(TT_PAPERPROFILES, 11, "Paper/Profiles/Id", 31, 2);
  SetInt(TT_OUTPUTDEVICE, 5, "Output/Prn/SpecialSettings/ID", 6);

  // Drops what the login recorded, so that the count of pauses below covers the two loads only.
  RecordingGatekin::Current()->calls.clear();
  LoadDeviceTickets(3);
  const std::vector<std::pair<int, int>> expected = {
      {TT_PRINTER, 0},         {TT_PRINTER, 11},        {TT_PRINTER, 12},      {TT_CUSTOMPAPER, 11},
      {TT_PAPERPROFILES, 11},  {TT_LINEARIZATION, 30},  {TT_LINEARIZATION, 31}, {TT_PRINTERINFO, 21},
      {TT_PRINTERINFO, 22},    {TT_PRINTEROPTIONS, 4}};
  // Compares order as well as content, so changing the sequence in which LoadDeviceTickets opens
  // things fails here.
  EXPECT_EQ(opened, expected);

  // No parent: the family of -1, and still the options ticket.
  opened.clear();
  LoadDeviceTickets(5);
  const std::vector<std::pair<int, int>> orphan = {
      {TT_PRINTER, 0}, {TT_PRINTER, -1}, {TT_CUSTOMPAPER, -1}, {TT_PAPERPROFILES, -1}, {TT_PRINTEROPTIONS, 6}};
  EXPECT_EQ(opened, orphan);

  int pauses = 0;
  for (const auto& call : RecordingGatekin::Current()->calls) pauses += call.name == "SetAcceptNotification";
  // Two loads with two calls each: one to hold notifications back and one to let them through.
  EXPECT_EQ(pauses, 4) << "held back and let through again, per load";

  ReportConnectionLost("10.0.0.5");
  EXPECT_EQ(RecordingGatekin::Current()->calls.back().name, "OnConnectionLost");
  EXPECT_EQ(RecordingGatekin::Current()->calls.back().key, "10.0.0.5");
}

// Only ticket 2 has a key here, yet each number from 1 to 100 is asked for once. The result is 0
// because ticket 100 is missing.
TEST_F(LoadDevice, OpenPrinterTicketsAsksForEachOfTheHundred) {
  SetInt(TT_PRINTER, 2, "Output/Prn/Info/Parent/ID", 1);
  EXPECT_EQ(OpenPrinterTickets(), 0) << "ticket 100 is not there";
  ASSERT_EQ(opened.size(), 100u);
  EXPECT_EQ(opened.front(), std::make_pair(int(TT_PRINTER), 1));
  EXPECT_EQ(opened.back(), std::make_pair(int(TT_PRINTER), 100));
}

// Listens for one key and keeps each value with the thread it arrived on. It registers itself
// while being built and unregisters in the destructor, so no update is sent to a view that is
// gone.
class KeyView : public wxEvtHandler, public TarvoClientView {
 public:
  explicit KeyView(const char* key) : m_Key(key) {
    Bind(VT_EVT_UPDATE_VIEW, [this](UpdateViewEvent& e) {
      values.push_back(e.GetTextValue());
      threads.push_back(std::this_thread::get_id());
    });
    // Comes after Bind, so an update cannot arrive before there is a handler for it.
    RegisterKeyListener(m_Key, this);
  }
  ~KeyView() override { UnregisterKeyListener(m_Key, this); }
  std::vector<wxString> values;
  std::vector<std::thread::id> threads;

 private:
  // Not a copy: the text passed in has to outlive the view, because the destructor uses it again.
  const char* m_Key;
};

// Follows one key through three states: a local change is pending, that change is committed, and
// the server then changes the key. Only the last server value has to reach the view.
TEST_F(DeviceTickets, ServerKeyChangeReachesTheListenerUnlessALocalChangeIsPending) {
  const char* key = "Output/Prn/Name";
  sim.Server().setKey(TT_PRINTER, 7, KeyValue::scalar(key, TicketValue::text("before")));
  Login();
  // Ticket 7 is opened on the way, but the result speaks for ticket 100, which is not there.
  ASSERT_EQ(OpenPrinterTickets(), 0);
  KeyView view(key);

  TicketKeySubscription sub;
  sub.ticketType = TT_PRINTER;
  sub.ticketId = 7;
  sub.keys = {key};
  ASSERT_TRUE(sub.Subscribe(TicketKeySubscriptionID(1)));
  sub.SendKeys();

  // A local change of the key is pending: the server's change does not overwrite it.
  BasePropertyAdapter adapter;
  adapter.SetTicket(TT_PRINTER, 7);
  ASSERT_TRUE(adapter.SetStringValue(key, "mine"));
  RunPendingEvents();
  // Setting the value locally may have notified the view already; only what the server's change
  // causes should count.
  view.values.clear();
  sim.Server().setKey(TT_PRINTER, 7, KeyValue::scalar(key, TicketValue::text("while editing")));
  // Give the change time to arrive and be dropped.
  for (int i = 0; i < 30; ++i) {
    // 30 rounds of 10 ms give the notification about 300 ms. Events have to be run in each round,
    // since delivery depends on them.
    RunPendingEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_TRUE(view.values.empty());

  AcceptAllPendingChanges();
  // With nothing pending, the key is no longer held back from the server's changes.
  EXPECT_TRUE(GetTicketUpdateList()->IsEmpty());
  RunPendingEvents();
  view.values.clear();
  sim.Server().setKey(TT_PRINTER, 7, KeyValue::scalar(key, TicketValue::text("after")));
  // The commit's own change of the key may reach the listener first; wait for the server's.
  EXPECT_TRUE(Eventually([&] {
    // Each attempt runs the queued events first, because without that the view would receive
    // nothing however long the wait. Only the latest value is compared.
    RunPendingEvents();
    return !view.values.empty() && view.values.back() == "after";
  }));
  ASSERT_FALSE(view.values.empty());
  EXPECT_EQ(view.values.back(), "after");
  // The change comes from the server, but the handler must run on the thread that processes
  // events, where views may be touched.
  EXPECT_EQ(view.threads.back(), std::this_thread::get_id()) << "delivered where the events run";
  sub.Unsubscribe();
}

// Edits a workflow ticket without committing, then posts the server's deletion notice by hand. The
// pending edit has to go with the ticket, or it would later be sent for something that no longer
// exists.
TEST_F(DeviceTickets, DeletedTicketDropsItsPendingChanges) {
  Login();
  BasePropertyAdapter adapter;
  adapter.SetTicket(TT_WORKFLOW, 21);
  ASSERT_TRUE(adapter.SetIntValue("Workflow/Copies", 3));
  // Makes sure that the edit was really pending; otherwise the check after the event would prove
  // nothing.
  ASSERT_TRUE(GetTicketUpdateList()->IsKeyPending(TT_WORKFLOW, 21, "Workflow/Copies"));
  CNotifData record(nullptr, kNotificationTicketDeleted, -1, 21, TT_WORKFLOW);
  GetServerNotificationHandler()->AddPendingEvent(ServerNotificationEvent(-1, record));
  RunPendingEvents();
  EXPECT_FALSE(GetTicketUpdateList()->IsKeyPending(TT_WORKFLOW, 21, "Workflow/Copies"));
  EXPECT_TRUE(GetTicketUpdateList()->HasNoChanges(TT_WORKFLOW, 21));
}

}  // namespace
