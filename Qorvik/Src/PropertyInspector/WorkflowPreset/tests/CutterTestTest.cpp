// The cutter connection test of the contour-cutting section end to end: the pending changes go to
// the server first, the request names the workflow and the model, and the server's answer on the
// workflow's cutter port-status ticket shows in a message; a cutter listening on loopback, a
// closed port, no model, a scripted answer, another port ticket's answer and a failed send.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "CustomControl/Labels.h"
#include "DeliveredEnglish.h"
#include "Dialogs/InfoPopup.h"
#include "FinishingPageFixture.h"
#include "Finishing/ContourCuttingForm.h"
#include "Finishing/CuttingProperties.h"
#include "Finishing/FinishingMarksProperties.h"

namespace finishing_page_test {
namespace {

constexpr const char* kRequest = "remote.prn.request";
constexpr const char* kResult = "Port/Status/RequestResult";

// A socket listening on a free loopback port, closed with the object.
class LoopbackListener {
 public:
  LoopbackListener() : m_fd(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (m_fd < 0 || ::bind(m_fd, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(m_fd, 4) != 0 ||
        ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
      return;
    m_port = ntohs(address.sin_port);
  }
  ~LoopbackListener() {
    if (m_fd >= 0) ::close(m_fd);
  }
  LoopbackListener(const LoopbackListener&) = delete;
  LoopbackListener& operator=(const LoopbackListener&) = delete;
  int Port() const { return m_port; }

 private:
  int m_fd;
  int m_port = 0;
};

class CutterTest : public FinishingPageFixture {
 protected:
  void SetUp() override {
    FinishingPageFixture::SetUp();
    for (const auto& [key, text] : std::vector<std::pair<std::string, std::string>>{
             {"kPrinterConnectioninfotitle", "Cutter connection"},
             {"kInformation", "Information"},
             {"CutterConnectionok", "The cutter answers."},
             {"CutterConnectionbusy", "The cutter is busy."},
             {"CutterConnectionnotok", "The cutter does not answer."},
             {"CutterConnectionUnknownerror", "The cutter gave an unknown answer."},
             {"CutternotvalidMessage", "No valid cutter is chosen."},
             {"Testing....", "Testing..."}})
      Translate(key, text);
    SetFeatures(false);
    SetInt(TT_WORKFLOW, kWorkflow, "ContourCutting/PrintState", 1);
    SetText(TT_WORKFLOW, kWorkflow, "ContourCutting/CutterManufacturer", "Zund");
    SetText(TT_WORKFLOW, kWorkflow, "ContourCutting/CutterModel", "Zund 1400");
    SetInt(TT_WORKFLOW, kWorkflow, "ContourCutting/CutterModelID", 1400);
    SetInt(TT_WORKFLOW, kWorkflow, "ContourCutting/ZCC/OutputType", 1);
    Open(kWorkflow, wxSize(560, 1000));
  }
  CQorvikFinishing_AdvancedCutting_Tab& Form() const { return *Marks()->GetCutPanel()->GetForm(); }
  wxString Status() const { return Form().m_testStatus->GetLabel(); }

  // Types the cutter's address and port, as the user would.
  void CutterAt(const wxString& address, int port) {
    Form().m_address->SetValue(address);
    Form().m_port->SetValue(wxString::Format("%d", port));
    uitest::Pump();
  }
  // Clicks Test; the popups the answer brings are recorded (title, message).
  void ClickTest() {
    uitest::SendButtonClick(Form().m_test);
    uitest::Pump();
  }
  bool WaitForPopups(size_t count) {
    return uitest::PumpUntil([&] { return m_popups.size() >= count; }, 8000);
  }
  // The fields of the last request: (object, sixth field).
  std::pair<int, int> LastRequest() {
    const auto records = Commands(kRequest);
    if (records.empty()) return {-99, -99};
    return {WordAt(records.back().request, 2), WordAt(records.back().request, 5)};
  }

  std::vector<std::pair<wxString, wxString>> m_popups;
  uitest::ModalAnswer m_answer{[this](wxDialog& dialog) {
    wxString message;
    if (auto* const popup = dynamic_cast<CInfoPopup*>(&dialog)) message = popup->GetMessage()->GetLabel();
    m_popups.emplace_back(dialog.GetTitle(), message);
    return kPopupOk;
  }};
};

TEST_F(CutterTest, TheServerDialsTheCutterOnLoopbackAfterThePendingChangesWentFirst) {
  ASSERT_TRUE(Form().m_test->IsEnabled());
  const LoopbackListener cutter;
  ASSERT_GT(cutter.Port(), 0);
  CutterAt("127.0.0.1", cutter.Port());
  ASSERT_TRUE(AnyPending());
  ClickTest();
  EXPECT_FALSE(AnyPending()) << "address and port reach the server before the request";
  EXPECT_EQ(ServerInt("ContourCutting/ZCC/IPPort"), cutter.Port());
  EXPECT_EQ(LastRequest(), std::make_pair(kWorkflow, 1400));
  ASSERT_TRUE(WaitForPopups(1));
  EXPECT_EQ(m_popups[0].first, "CUTTER CONNECTION");
  EXPECT_EQ(m_popups[0].second, "The cutter answers.");
  EXPECT_EQ(Status(), "");
  EXPECT_GE(ServerInt("Port/Cutter/StatusTicketID"), 0) << "the server made the status ticket";
}

TEST_F(CutterTest, EachAnswerShowsItsMessage) {
  int closedPort = 0;
  {
    const LoopbackListener probe;
    closedPort = probe.Port();
  }
  const struct {
    const char* model;     // empty: no model shown
    int scripted;          // -100: the server's own effect
    const char* title;
    const char* message;
    const char* statusAfter;
  } cases[] = {
      {"Zund 1400", -100, "CUTTER CONNECTION", "The cutter does not answer.", ""},
      {"Zund 1400", 1, "CUTTER CONNECTION", "The cutter is busy.", ""},
      {"Zund 1400", 7, "CUTTER CONNECTION", "The cutter gave an unknown answer.", ""},
      {"", -100, "INFORMATION", "No valid cutter is chosen.", "Testing..."},
  };
  CutterAt("127.0.0.1", closedPort);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    if (c.scripted != -100) {
      dravix::SimScript script;
      script.fixed = true;
      script.answerKeys = {dravix::KeyValue::scalar(kResult, dravix::TicketValue::number(c.scripted))};
      Server().scriptCommand(kRequest, script);
    } else {
      Server().clearScript(kRequest);
    }
    if (!*c.model) Form().m_model->Clear();
    m_popups.clear();
    ClickTest();
    EXPECT_EQ(LastRequest().second, *c.model ? 1400 : -1);
    ASSERT_TRUE(WaitForPopups(1));
    EXPECT_EQ(m_popups[0].first, c.title);
    EXPECT_EQ(m_popups[0].second, c.message);
    EXPECT_EQ(Status(), c.statusAfter);
  }
}

TEST_F(CutterTest, AnotherPortTicketsAnswerIsIgnoredAndListeningGoesOn) {
  dravix::SimScript later;
  later.fixed = true;
  Server().scriptCommand(kRequest, later);  // taken, answered by the test
  SetInt(TT_WORKFLOW, kWorkflow, "Port/Cutter/StatusTicketID", 640);
  uitest::Pump();
  ClickTest();
  EXPECT_EQ(Status(), "Testing...");
  SetInt(TT_PORT, 641, kResult, 0);
  uitest::PumpFor(300);
  EXPECT_TRUE(m_popups.empty());
  EXPECT_EQ(Status(), "Testing...");
  SetInt(TT_PORT, 640, kResult, 0);
  ASSERT_TRUE(WaitForPopups(1));
  EXPECT_EQ(m_popups[0].second, "The cutter answers.");
  EXPECT_EQ(Status(), "");
  // The test ended: later answers show nothing.
  SetInt(TT_PORT, 640, kResult, 2);
  uitest::PumpFor(300);
  EXPECT_EQ(m_popups.size(), 1u);
}

TEST_F(CutterTest, AFailedSendEndsTheTestAndIsLogged) {
  Server().failCommand(kRequest, COMERR_BAD_ARGUMENT);
  m_Log.Clear();
  ClickTest();
  EXPECT_EQ(Status(), "") << "no answer will come";
  EXPECT_TRUE(m_Log.Has("QorvikFinishingCuttingProperties::OnIpNtwrkTestBtnClick(), Pinging to Cutter with WrkFlw ID -> 1 "
                        "and device id -> 1400 failed",
                        1));
  Server().failCommand(kRequest, 0);
  SetInt(TT_WORKFLOW, kWorkflow, "Port/Cutter/StatusTicketID", 640);
  SetInt(TT_PORT, 640, kResult, 0);
  uitest::PumpFor(300);
  EXPECT_TRUE(m_popups.empty()) << "the panel stopped listening";
}

// A test whose commit the server refuses is not sent: the cutter would be dialled on the address
// the server holds, not the one typed. The user is told why, and the typed values stay pending.
TEST_F(CutterTest, ARefusedCommitSendsNoTestAndTellsWhy) {
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  const int storedPort = ServerInt("ContourCutting/ZCC/IPPort");
  CutterAt("127.0.0.1", 9);
  ASSERT_TRUE(AnyPending());
  Server().failCommand("write:" + std::to_string(TT_WORKFLOW), COMERR_ACCESS_DENIED);
  ClickTest();
  Server().clearFaults();
  EXPECT_TRUE(Commands(kRequest).empty()) << "no test on the values the server holds";
  ASSERT_EQ(m_popups.size(), 1u);
  EXPECT_EQ(m_popups[0].second, "The server refused the changes: access denied. They were not saved.");
  EXPECT_EQ(ServerInt("ContourCutting/ZCC/IPPort"), storedPort);
  EXPECT_TRUE(AnyPending());
  EXPECT_EQ(Status(), "") << "no test is running";
}

}  // namespace
}  // namespace finishing_page_test
