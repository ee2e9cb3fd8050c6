// The driver's adapter, its custom ticket files and the display-closed event, logged in to the
// simulated server in this process through the session library and the communication library.
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "MachineRootEnvironment.h"

#include "../../gatekin/tests/TestSupport.h"
#include "Adapter/DravixLink.h"
#include "Adapter/TicketUpdateList.h"
#include "CustomTicketFolder.h"
#include "DisplayClosedEvent.h"
#include "Login/LoginApp.h"
#include "TicketTable.h"
#include "VeltropeAdapter.h"
#include "VeltropeManager.h"
#include "platform/event.h"
#include "settara/Sticket.h"

namespace {

namespace fs = std::filesystem;
using dravix::KeyValue;
using dravix::TicketValue;
using gatekin::test::kPassword;
using gatekin::test::kUser;


// Fixture that seeds through sim, logs in through process-wide singletons and undoes their state
// afterwards, so one test's pending changes and custom folder do not reach the next.
class DriverAdapter : public ::testing::Test {
 protected:
  // After the server is seeded: the session's container takes the tickets as they stand then.
  void LogIn() {
    // The result is dropped: the call is made for its effect, ahead of the login.
    CDravixLink::GetInstance();
    ASSERT_EQ(CLoginApp::GetInstance()->DoLogin(nullptr, kUser, kPassword, "127.0.0.1"), LOGIN_SUCCESS);
  }
  // Runs while sim still exists, since members are destroyed after TearDown(), so the logoff still
  // has its server. The singletons outlive the fixture and have to be reset by hand.
  void TearDown() override {
    CLoginApp::GetInstance()->DoLogoff(false);
    GetTicketUpdateList()->Reset();
    CLoginApp::GetInstance()->Release();
    CustomTicketFolder::GetInstance().Clear();
  }
  // Reads the simulated server directly, past the adapter and its pending changes. A missing key
  // and a value without elements both give nullopt; otherwise the first element's bytes are
  // returned.
  std::optional<std::string> ServerText(int type, int id, const char* key) {
    const auto value = sim.Server().key(type, id, key);
    if (!value || value->elements.empty()) return std::nullopt;
    return value->elements.front().bytes;
  }
  gatekin::test::SimFixture sim;
};

TEST_F(DriverAdapter, SettingsAreSharedPendingChangesUntilAccepted) {
  sim.Server().setKey(7, 4, KeyValue::scalar("Output/Prn/Config/UniqueID", TicketValue::text("DEV-4")));
  LogIn();
  CVeltropeAdapter first(7, 4);
  EXPECT_EQ(first.GetPrinterUniqueID(), "DEV-4");
  EXPECT_FALSE(first.GetMediaUseLocalSettings());
  first.SetMediaUseLocalSettings(true);
  first.SetWorkflowUseLocalSettings(true);

  // A second adapter on the same ticket sees the first one's values, so the changes are held
  // outside the adapter objects.
  CVeltropeAdapter second(7, 4);
  EXPECT_TRUE(second.GetMediaUseLocalSettings());
  EXPECT_TRUE(second.GetWorkflowUseLocalSettings());
  EXPECT_FALSE(sim.Server().key(7, 4, "Veltrope/Media/UseLocalSettings")) << "the server is not written";

  EXPECT_TRUE(second.RevertAndSync(7, {{7, 4}}));
  EXPECT_FALSE(CVeltropeAdapter(7, 4).GetMediaUseLocalSettings()) << "reverted";
}

TEST_F(DriverAdapter, ACustomTicketSavedIsAppliedAndRevertedToTheServer) {
  sim.Server().setKey(2, 3, KeyValue::scalar("Workflow/Name", TicketValue::text("server name")));
  LogIn();
  CustomTicketFolder& folder = CustomTicketFolder::GetInstance();
  folder.SetDataFolder("PRN-ADAPTER");
  folder.SetDeviceGUID("DEV-4");
  folder.SetWorkflowUniqueId("WF-3");
  fs::create_directories(folder.GetDataFolder().utf8_string());
  // custom owns the ticket until the test ends; SaveCustomTicket() is lent the raw pointer.
  TicketPtr custom(CreateTicket(nullptr));
  const int copies = 4;
  // A string is handed over as its char pointer, an int by its address, so the type constant must
  // match what the pointer leads to.
  custom->SetParameter(custom->handle, "Workflow/Name", STICKET_TYPE_STRING, "custom name", -1);
  custom->SetParameter(custom->handle, "Workflow/Layout/Copies", STICKET_TYPE_INT, &copies, -1);
  SaveCustomTicket(folder, 2, custom.get());

  STICKET_ACCESS* loaded = LoadCustomTicket(folder, 2);
  ASSERT_NE(loaded, nullptr);
  const char* name = nullptr;
  EXPECT_TRUE(loaded->GetParameter(loaded->handle, "Workflow/Name", STICKET_TYPE_STRING, &name, -1));
  EXPECT_STREQ(name, "custom name");
  // LoadCustomTicket() gave a raw pointer, so the ticket goes back to its table by hand.
  veltrope::DriverTicketTable()->ReleaseTicket(&loaded);

  // Lays the saved file over ticket 3 of type 2: the adapter now reads the custom values while the
  // server keeps its own.
  ApplyCustomTicket(2, 3);
  CVeltropeAdapter workflow(2, 3);
  EXPECT_EQ(workflow.GetStringValue(2, 3, "Workflow/Name", ""), "custom name");
  EXPECT_EQ(workflow.GetIntValue(2, 3, "Workflow/Layout/Copies", 0), 4);
  EXPECT_EQ(ServerText(2, 3, "Workflow/Name"), "server name") << "the server is not written";

  EXPECT_TRUE(workflow.RevertAndSync(2, {{2, 3}}));
  EXPECT_EQ(workflow.GetStringValue(2, 3, "Workflow/Name", ""), "server name");
}

TEST(DisplayClosedEvent, IsSetForItsQueueWithTheNameCut) {
  const wxString queue(wxString('Q', 110));
  const wxString name = DisplayClosedEventName(queue);
  // 7 characters of "Global\", 110 of the queue and 12 of "DisplayClose" make 129.
  EXPECT_EQ(name.length(), 129u);
  EXPECT_TRUE(name.StartsWith("Global\\QQQ"));
  EXPECT_TRUE(name.EndsWith("QDisplayClose"));

  const CVeltropeManager manager(VeltropeRequest{"PRN", queue, wxString()});
  SendDisplayClosedEvent(manager);  // nobody waits yet: only logged
  std::optional<plat::NamedEvent> waiting = plat::NamedEvent::create(name.utf8_string());
  ASSERT_TRUE(waiting);
  // wait(0) polls without blocking; false here shows that the send made before the event existed
  // left nothing set.
  EXPECT_FALSE(waiting->wait(0));
  SendDisplayClosedEvent(manager);
  EXPECT_TRUE(waiting->wait(0));
}

}  // namespace
