// The printer, database and share tests of the connection page, end to end against the
// simulated server: pending changes first, on the server, the waiting state, the answer and its
// popup, and the requests the server does not take.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <cstdio>
#include <functional>

#include <wx/button.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "Connection/DeviceConnectionProperties.h"
#include "Connection/OutputDeviceConnectionForm.h"
#include "CustomControl/IPCtrl.h"
#include "CustomControl/Labels.h"
#include "Adapter/SaveAdapter.h"
#include "Adapter/TicketUpdateList.h"
#include "ControlChannel.h"
#include "CustomControl/VarnockTextCtrl.h"
#include "DeliveredEnglish.h"
#include "DevicePagesFixture.h"
#include "Dialogs/InfoPopup.h"
#include "platform/network_names.h"

namespace devicepages_test {
namespace {

constexpr const char* kPrinterRequest = "remote.prn.request";
constexpr const char* kShareRequest = "remote.connect.network.share";

class ConnectionRequestsTest : public DevicePagesFixture {
 protected:
  // A folder of this machine on a network mount, where the share test applies.
  void SetUp() override {
    DevicePagesFixture::SetUp();
    m_shared = std::filesystem::path(m_Local.Path()) / "shared exports";
    std::filesystem::create_directories(m_shared);
    m_table = std::filesystem::path(m_Local.Path()) / "mounts";
    std::string mountPoint = m_shared.string();
    mountPoint.replace(mountPoint.find(' '), 1, "\\040");
    std::ofstream(m_table) << "//filer/exports " << mountPoint << " cifs rw 0 0\n";
    setenv(platform::kMountTableVariable, m_table.c_str(), 1);
  }
  void TearDown() override {
    unsetenv(platform::kMountTableVariable);
    DevicePagesFixture::TearDown();
  }
  // Answers a modal popup with OK and keeps its title and message; captures it under the name
  // when one is given.
  std::function<int(wxDialog&)> Remember(const std::string& capture = "") {
    return [this, capture](wxDialog& dialog) {
      if (auto* const popup = dynamic_cast<CMessagePopup*>(&dialog)) {
        m_shownMessage = MessageOf(popup);
        m_shownTitle = TitleOf(popup);
      }
      if (!capture.empty()) {
        dialog.Show();
        uitest::PumpPaints(&dialog, 2);
        std::printf("capture: %s\n", uitest::SaveCapture(&dialog, capture).c_str());
        dialog.Hide();
      }
      return kPopupOk;
    };
  }
  // The server takes the request but answers only when the test writes the answer key.
  void AnswerLater(const char* command) {
    dravix::SimScript script;
    script.fixed = true;
    Server().scriptCommand(command, script);
  }
  void Answer(int type, int id, const char* key, int value) {
    SetInt(type, id, key, value);
  }
  bool WaitForPopup(size_t count = 1) {
    return uitest::PumpUntil([&] { return Popups().size() >= count; }, 5000);
  }
  // The record of the last request of the name: (object id, code).
  std::pair<int, int> LastRequest(const char* command) {
    const auto records = Commands(command);
    if (records.empty()) return {-1, -1};
    return {WordAt(records.back().request, 2), WordAt(records.back().request, 5)};
  }
  // A key of the device as the server's control line `get` reads it back: "string 192.0.2.77".
  std::string ServerGet(int device, const char* key) {
    const std::string answer = m_control.handleLine("get 7 " + std::to_string(device) + " " + key);
    return answer.rfind("OK ", 0) == 0 ? answer.substr(3) : answer;
  }
  // True when the server's records (its control line `records`) hold a merge of keys after the
  // request of the name before the last one and before the last one itself.
  bool KeysReachedTheServerBefore(const char* command) {
    const std::string records = " " + m_control.handleLine("records");
    const std::string name = std::string(" command:") + command + ":";
    const size_t last = records.rfind(name);
    if (last == std::string::npos || last == 0) return false;
    const size_t previous = records.rfind(name, last - 1);
    const size_t merge = records.rfind(" putkeys:", last);
    return merge != std::string::npos && (previous == std::string::npos || merge > previous);
  }

  dravix::ControlChannel m_control{Server(), [] {}};
  std::filesystem::path m_shared, m_table;
  std::string m_shownMessage, m_shownTitle;
};

TEST_F(ConnectionRequestsTest, ThePrinterTestSendsPendingChangesThenWaitsForItsAnswer) {
  OpenConnection(kNetworkDevice);
  AnswerLater(kPrinterRequest);
  Form()->m_ipAddressText->SetValue("192.0.2.77");
  ASSERT_TRUE(IsPending(kNetworkDevice, "Port/Name"));
  Click(Form()->m_testPrinterButton);

  // The change reached the server before the request went.
  EXPECT_FALSE(IsPending(kNetworkDevice, "Port/Name"));
  EXPECT_EQ(ServerGet(kNetworkDevice, "Port/Name"), "string 192.0.2.77");
  EXPECT_TRUE(KeysReachedTheServerBefore(kPrinterRequest));
  EXPECT_EQ(LastRequest(kPrinterRequest), std::make_pair(kNetworkDevice, 1));
  EXPECT_FALSE(Form()->m_testPrinterButton->IsEnabled());
  EXPECT_EQ(Form()->m_ipAddressInfoText->GetLabel(), "Testing....");
  uitest::PumpFor(200);
  EXPECT_TRUE(Popups().empty());

  // Another port ticket's answer is not this device's.
  Answer(TT_PORT, 999, "Port/Status/RequestResult", 0);
  uitest::PumpFor(300);
  EXPECT_TRUE(Popups().empty());
  EXPECT_FALSE(Form()->m_testPrinterButton->IsEnabled());

  Answer(TT_PORT, 100 + kNetworkDevice, "Port/Status/RequestResult", 0);
  ASSERT_TRUE(WaitForPopup());
  EXPECT_EQ(TitleOf(Popups()[0]), "PRINTER CONNECTION");
  EXPECT_EQ(MessageOf(Popups()[0]), "The printer answers.");
  EXPECT_TRUE(Form()->m_testPrinterButton->IsEnabled());
  EXPECT_EQ(Form()->m_ipAddressInfoText->GetLabel(), "");
}

// Each test asks the server about what is typed, not about what it had stored: the typed values
// reach the server's ticket before the request, and its answer is about them.
TEST_F(ConnectionRequestsTest, EachTestAsksTheServerAboutTheTypedSettings) {
  // What the server holds would give the opposite answer.
  SetText(TT_OUTPUTDEVICE, kNetworkDevice, "Output/Prn/Specific/Options/DatabaseServerIP", "");
  SetText(TT_OUTPUTDEVICE, kFileDevice, "Output/OutputFilePath", "\\\\host\\share");
  const auto f = [this] { return Form(); };
  const struct {
    const char* what;
    int device;
    std::function<void()> type;
    std::function<wxButton*()> button;
    const char* command;
    const char* key;
    std::string stored;  // the key as the server's control line reads it back
    bool modal;          // the answer's popup
    const char* message;
  } cases[] = {
      {"printer", kBareDevice,
       [&] {
         f()->m_ipAddressText->SetValue("192.0.2.77");
         f()->m_rawPortText->SetValue("9101");
       },
       [&] { return f()->m_testPrinterButton; }, kPrinterRequest, "Port/Name", "string 192.0.2.77", false,
       "The printer answers."},
      {"database", kNetworkDevice, [&] { f()->m_databaseHostText->SetValue("db2.example.test"); },
       [&] { return f()->m_testDatabaseButton; }, kPrinterRequest, "Output/Prn/Specific/Options/DatabaseServerIP",
       "string db2.example.test", false, "kDatabaseServerConnectionok"},
      {"share", kFileDevice, [&] { f()->m_exportFolderText->SetValue(wxString::FromUTF8(m_shared.string())); },
       [&] { return f()->m_testShareButton; }, kShareRequest, "Output/OutputFilePath", "string " + m_shared.string(),
       true, "Successfully able to access the network export folder"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    OpenConnection(c.device);
    c.type();
    ASSERT_TRUE(HasAnyPending());
    m_shownMessage.clear();
    {
      uitest::ModalAnswer answer(Remember());
      Click(c.button());
      ASSERT_TRUE(c.modal ? uitest::PumpUntil([&] { return answer.Count() == 1; }, 5000) : WaitForPopup());
      EXPECT_EQ(answer.Count(), c.modal ? 1 : 0);
    }
    EXPECT_EQ(c.modal ? m_shownMessage : MessageOf(Popups()[0]), c.message);
    EXPECT_EQ(ServerGet(c.device, c.key), c.stored);
    EXPECT_TRUE(KeysReachedTheServerBefore(c.command));
    EXPECT_FALSE(HasAnyPending());
    ClosePopups();
  }
}

// A commit the server does not take is said, and the server is asked nothing about it.
TEST_F(ConnectionRequestsTest, ATestWhoseChangesDoNotReachTheServerIsSaidAndNotAnswered) {
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  OpenConnection(kNetworkDevice);
  Form()->m_ipAddressText->SetValue("192.0.2.77");
  ASSERT_EQ(m_control.handleLine("stop"), "OK");
  {
    uitest::ModalAnswer answer(Remember("ConnectionTestNotDone"));
    Click(Form()->m_testPrinterButton);
    EXPECT_EQ(answer.Count(), 1);
  }
  EXPECT_EQ(m_shownTitle, "ERROR");
  // The commit is refused (or, where the list cannot tell, the request after it).
  EXPECT_TRUE(m_shownMessage == "The server did not take the changed settings, so nothing was tested." ||
              m_shownMessage == "The server did not take the request. Nothing was tested.")
      << m_shownMessage;
  EXPECT_TRUE(Commands(kPrinterRequest).empty());
  EXPECT_EQ(ServerGet(kNetworkDevice, "Port/Name"), "string 192.0.2.21");
  EXPECT_TRUE(Form()->m_testPrinterButton->IsEnabled());
  EXPECT_EQ(Form()->m_ipAddressInfoText->GetLabel(), "");
  uitest::PumpFor(200);
  EXPECT_TRUE(Popups().empty());
}

TEST_F(ConnectionRequestsTest, TheServerItselfAnswersWhetherTheDeviceNamesAPortOfItsPrinter) {
  OpenConnection(kNetworkDevice);
  Click(Form()->m_testPrinterButton);
  ASSERT_TRUE(WaitForPopup());
  EXPECT_EQ(MessageOf(Popups()[0]), "The printer answers.");
  ClosePopups();

  // A device whose type its printer lacks is not reachable.
  SetInt(TT_OUTPUTDEVICE, kMisfitDevice, "Port/StatusTicketID", 100 + kMisfitDevice);
  OpenConnection(kMisfitDevice);
  Click(Form()->m_testPrinterButton);
  ASSERT_TRUE(WaitForPopup());
  EXPECT_EQ(MessageOf(Popups()[0]), "The printer does not answer.");
}

TEST_F(ConnectionRequestsTest, EachResultShowsItsMessage) {
  const struct {
    int device;
    int result;
    bool customMessages;
    const char* title;
    const char* message;
  } cases[] = {
      {kNetworkDevice, 0, false, "PRINTER CONNECTION", "The printer answers."},
      {kNetworkDevice, 1, false, "PRINTER CONNECTION", "The printer is busy."},
      {kNetworkDevice, 2, false, "PRINTER CONNECTION", "The printer does not answer."},
      {kNetworkDevice, -1, false, "KINFORMATION", "kPrinternotvalidMessage"},
      {kNetworkDevice, 7, false, "PRINTER CONNECTION", "Unknown"},
      {kJdfDevice, 0, false, "PRINTER CONNECTION",
       "\n1. Paper jam\n2. Cover open\n\n3. Morrand Integration Version:  1.20 Not Supported"},
      {kJdfDevice, 2, false, "PRINTER CONNECTION", "The printer does not answer.\n1. Paper jam\n2. Cover open"},
      {kJdfDevice, 2, true, "PRINTER CONNECTION", "Paper jamCover open"},
      {kJdfDevice, 1, false, "PRINTER CONNECTION", "The printer is busy.\n\nMorrand Integration Version:  1.20"},
  };
  AnswerLater(kPrinterRequest);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.device << " result " << c.result);
    SetInt(TT_OUTPUTDEVICE, c.device, "Port/AllowCustomErrMsg", c.customMessages ? 1 : 0);
    Answer(TT_PORT, 100 + c.device, "Port/Status/RequestResult", 99);
    uitest::PumpFor(100);
    OpenConnection(c.device);
    wxButton* const button = c.device == kJdfDevice ? Form()->m_connectButton : Form()->m_testPrinterButton;
    Click(button);
    EXPECT_FALSE(button->IsEnabled());
    Answer(TT_PORT, 100 + c.device, "Port/Status/RequestResult", c.result);
    ASSERT_TRUE(WaitForPopup());
    EXPECT_EQ(TitleOf(Popups()[0]), c.title);
    EXPECT_EQ(MessageOf(Popups()[0]), c.message);
    EXPECT_TRUE(button->IsEnabled());
    ClosePopups();
  }
}

TEST_F(ConnectionRequestsTest, ConnectSavesThroughItsManagerFirst) {
  OpenConnection(kJdfDevice);
  AnswerLater(kPrinterRequest);
  // Pending changes and no manager to save them: nothing is sent.
  Form()->m_addressCtrl->SetURL("http://192.0.2.30:8080");
  Pick(Form()->m_connectionTypeChoice, 1);
  ASSERT_TRUE(IsPending(kJdfDevice, "Port/Name"));
  Click(Form()->m_connectButton);
  EXPECT_TRUE(Commands(kPrinterRequest).empty());
  EXPECT_TRUE(Form()->m_connectButton->IsEnabled());

  GetTicketUpdateList()->Reset();
  Click(Form()->m_connectButton);
  EXPECT_EQ(LastRequest(kPrinterRequest), std::make_pair(kJdfDevice, 1));
  EXPECT_FALSE(Form()->m_connectButton->IsEnabled());
  EXPECT_EQ(Form()->m_connectingLabel->GetLabel(), "Connecting....");
}

// Backspacing the JDF address's port away and typing another stores exactly that port.
TEST_F(ConnectionRequestsTest, APortTypedAfterEmptyingTheFieldIsStoredAsTyped) {
  OpenConnection(kJdfDevice);
  auto* const port = wxDynamicCast(Form()->m_addressCtrl->FindWindow(18558), wxTextCtrl);
  ASSERT_NE(port, nullptr);
  ASSERT_EQ(port->GetValue(), "8080");
  port->SetFocus();
  port->SetInsertionPointEnd();
  for (int i = 0; i < 4; ++i) port->Remove(port->GetLastPosition() - 1, port->GetLastPosition());
  EXPECT_EQ(port->GetValue(), "");
  for (const char* digit : {"9", "1", "0", "0"}) port->WriteText(digit);
  uitest::Pump();
  EXPECT_EQ(port->GetValue(), "9100");
  EXPECT_EQ(CSaveAdapter(TT_OUTPUTDEVICE, kJdfDevice).AcceptChangesOnServer(), 0);
  EXPECT_EQ(ServerGet(kJdfDevice, "Port/Name"), "string http://192.0.2.24:9100");
}

TEST_F(ConnectionRequestsTest, ARejectedValidationSendsNothing) {
  OpenConnection(kNetworkDevice);
  Form()->m_rawPortText->SetValue("70000");
  uitest::ModalAnswer answer(kPopupOk);
  Click(Form()->m_testPrinterButton);
  EXPECT_EQ(answer.Count(), 1);
  EXPECT_TRUE(Commands(kPrinterRequest).empty());
  EXPECT_TRUE(IsPending(kNetworkDevice, "Port/Ip/Raw/Port"));
  EXPECT_TRUE(Form()->m_testPrinterButton->IsEnabled());
}

// A request the server refuses ends at once, as its answer would end it, and is said in the
// shipped words.
TEST_F(ConnectionRequestsTest, ARequestThatCannotBeSentEndsAtOnceAndIsSaid) {
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  SetText(TT_OUTPUTDEVICE, kFileDevice, "Output/OutputFilePath", m_shared.string());
  const auto f = [this] { return Form(); };
  const struct {
    int device;
    std::function<wxButton*()> button;
    std::function<wxString()> status;
    const char* command;
    const char* log;  // level 1
    int answerType;
    const char* answerKey;
  } cases[] = {
      {kNetworkDevice, [&] { return f()->m_testDatabaseButton; },
       [&] { return f()->m_databaseTestStatusLabel->GetLabel(); }, kPrinterRequest,
       "Pinging to Database with ID -> 21 failed", TT_PORT, "Port/Status/ThirdPartyRequestResult"},
      {kNetworkDevice, [&] { return f()->m_testPrinterButton; }, [&] { return f()->m_ipAddressInfoText->GetLabel(); },
       kPrinterRequest, nullptr, TT_PORT, "Port/Status/RequestResult"},
      {kFileDevice, [&] { return f()->m_testShareButton; }, [&] { return f()->m_shareTestStatusLabel->GetLabel(); },
       kShareRequest, "Pinging to Networrk share configured in ticket 25 failed", TT_OUTPUTDEVICE,
       "Output/AcessStatus"},
      {kJdfDevice, [&] { return f()->m_connectButton; }, [&] { return f()->m_connectingLabel->GetLabel(); },
       kPrinterRequest, "Pinging to printer with ID -> 24 failed", TT_PORT, "Port/Status/RequestResult"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.command << " of device " << c.device);
    OpenConnection(c.device);
    ASSERT_EQ(m_control.handleLine(std::string("fail ") + c.command + " " + std::to_string(COMERR_BAD_ARGUMENT)),
              "OK");
    m_shownMessage.clear();
    {
      uitest::ModalAnswer answer(Remember());
      Click(c.button());
      EXPECT_EQ(answer.Count(), 1);
    }
    EXPECT_EQ(m_shownTitle, "ERROR");
    EXPECT_EQ(m_shownMessage, "The server did not take the request. Nothing was tested.");
    EXPECT_TRUE(c.button()->IsEnabled());
    EXPECT_EQ(c.status(), "");
    if (c.log) {
      EXPECT_TRUE(m_Log.Has(c.log, 1));
    }
    // Its answer key is no longer followed.
    ASSERT_EQ(m_control.handleLine("clear-faults"), "OK");
    uitest::ModalAnswer none(Remember());
    Answer(c.answerType, c.answerType == TT_PORT ? 100 + c.device : c.device, c.answerKey, 0);
    uitest::PumpFor(300);
    EXPECT_EQ(none.Count(), 0);
    EXPECT_TRUE(Popups().empty());
  }
}

TEST_F(ConnectionRequestsTest, TheDatabaseTestAsksTheServerAboutTheTypedHost) {
  OpenConnection(kNetworkDevice);
  EXPECT_TRUE(Form()->m_databaseSizer->AreAnyItemsShown());
  EXPECT_EQ(Form()->m_databaseHostText->GetValue(), "db.example.test");
  Click(Form()->m_testDatabaseButton);
  EXPECT_EQ(LastRequest(kPrinterRequest), std::make_pair(kNetworkDevice, 21));
  ASSERT_TRUE(WaitForPopup());
  EXPECT_EQ(TitleOf(Popups()[0]), "Printer connection");
  EXPECT_EQ(MessageOf(Popups()[0]), "kDatabaseServerConnectionok");
  EXPECT_TRUE(Form()->m_testDatabaseButton->IsEnabled());
  ClosePopups();

  // A device without a host on the server is answered "not ok", though the field shows the
  // local address in its place.
  SetText(TT_OUTPUTDEVICE, kNetworkDevice, "Output/Prn/Specific/Options/DatabaseServerIP", "");
  ASSERT_TRUE(WaitUntil(
      [] { return PendingText(kNetworkDevice, "Output/Prn/Specific/Options/DatabaseServerIP") != "db.example.test"; }));
  OpenConnection(kNetworkDevice);
  EXPECT_EQ(Form()->m_databaseHostText->GetValue(), "127.0.0.1");
  Click(Form()->m_testDatabaseButton);
  ASSERT_TRUE(WaitForPopup());
  EXPECT_EQ(MessageOf(Popups()[0]), "kDatabaseServerConnectionnotok");
  ClosePopups();

  // Printers without the database option hide the row.
  OpenConnection(kFileDevice);
  EXPECT_FALSE(Form()->m_databaseSizer->AreAnyItemsShown());
}

class ShareTest : public ConnectionRequestsTest {};

TEST_F(ShareTest, TheShareTestShowsTheDevicesOwnAccessStatus) {
  // A folder on the network mount: the credentials and the test apply; the server finds it.
  SetText(TT_OUTPUTDEVICE, kFileDevice, "Output/OutputFilePath", m_shared.string());
  OpenConnection(kFileDevice);
  EXPECT_EQ(Form()->m_exportFolderText->GetValue(), wxString::FromUTF8(m_shared.string()));
  // Typed, the folder shows under its universal name.
  Form()->m_exportFolderText->SetValue(wxString::FromUTF8(m_shared.string()));
  EXPECT_EQ(Form()->m_exportFolderText->GetValue(), "//filer/exports");
  EXPECT_EQ(PendingText(kFileDevice, "Output/OutputFilePath"), m_shared.string());
  ASSERT_TRUE(Form()->m_testShareButton->IsEnabled());
  {
    uitest::ModalAnswer answer(Remember());
    Click(Form()->m_testShareButton);
    ASSERT_TRUE(uitest::PumpUntil([&] { return answer.Count() == 1; }, 5000));
    EXPECT_EQ(LastRequest(kShareRequest), std::make_pair(kFileDevice, 1));
    EXPECT_EQ(m_shownMessage, "Successfully able to access the network export folder");
    EXPECT_EQ(m_shownTitle, "NETWORK ACCESS");
  }
  EXPECT_EQ(ServerValue(TT_OUTPUTDEVICE, kFileDevice, "Output/AcessStatus"), "0");

  // A share the server cannot reach; another device's access change does not end the wait.
  AnswerLater(kShareRequest);
  Form()->m_exportFolderText->SetValue("\\\\host\\share");
  SetText(TT_OUTPUTDEVICE, kFileDevice, "Output/OutputFilePath", "\\\\host\\share");
  ASSERT_TRUE(Form()->m_testShareButton->IsEnabled());
  uitest::ModalAnswer answer(Remember());
  Click(Form()->m_testShareButton);
  EXPECT_FALSE(Form()->m_testShareButton->IsEnabled());
  EXPECT_EQ(Form()->m_shareTestStatusLabel->GetLabel(), "Testing....");
  Answer(TT_OUTPUTDEVICE, kNetworkDevice, "Output/AcessStatus", -1);
  uitest::PumpFor(300);
  EXPECT_EQ(answer.Count(), 0);
  EXPECT_FALSE(Form()->m_testShareButton->IsEnabled());
  Server().clearScript(kShareRequest);
  Answer(TT_OUTPUTDEVICE, kFileDevice, "Output/AcessStatus", -1);
  ASSERT_TRUE(uitest::PumpUntil([&] { return answer.Count() == 1; }, 5000));
  EXPECT_EQ(m_shownMessage, "Not able to access the network export folder");
  EXPECT_TRUE(Form()->m_testShareButton->IsEnabled());
  EXPECT_EQ(Form()->m_shareTestStatusLabel->GetLabel(), "");
}

}  // namespace
}  // namespace devicepages_test
