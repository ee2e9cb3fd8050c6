// The connection page saved through the devices view's manager: a JDF address typed over
// reaches the server only whole, and a raw port only within the address control's port range.
// A partial address or a port out of range stops Save with its message and stores nothing; a
// Save the server refuses or does not answer says why.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <wx/choice.h>
#include <wx/textctrl.h>

#include "Connection/DeviceConnectionProperties.h"
#include "Connection/OutputDeviceConnectionForm.h"
#include "ControlChannel.h"
#include "CustomControl/IPCtrl.h"
#include "CustomControl/VarnockTextCtrl.h"
#include "DeliveredEnglish.h"
#include "DevicePagesFixture.h"
#include "Dialogs/InfoPopup.h"
#include "PropertyInspector/DevicePropertyManager.h"

namespace devicepages_test {
namespace {

constexpr const char* kInvalidPort = "Please select a valid Port";

class ConnectionAddressTest : public DevicePagesFixture {
 protected:
  // A key of the device as the server's control line `get` reads it back: "string ...".
  std::string ServerGet(int device, const char* key) {
    const std::string answer = m_control.handleLine("get 7 " + std::to_string(device) + " " + key);
    return answer.rfind("OK ", 0) == 0 ? answer.substr(3) : answer;
  }
  wxTextCtrl* AddressField() const {
    return wxDynamicCast(Form()->m_addressCtrl->FindWindow(18557), wxTextCtrl);
  }
  wxTextCtrl* PortField() const { return wxDynamicCast(Form()->m_addressCtrl->FindWindow(18558), wxTextCtrl); }
  // Clicks Save and answers the popups it opens with OK; returns the message of the last one,
  // empty when none opened. With a capture name, the page is captured with the popup over it.
  std::string SaveAndReadMessage(const std::string& capture = "") {
    std::string message;
    uitest::ModalAnswer answer([&](wxDialog& dialog) {
      if (auto* const popup = dynamic_cast<CMessagePopup*>(&dialog)) message = MessageOf(popup);
      if (!capture.empty()) CaptureOver(dialog, capture);
      return kPopupOk;
    });
    ClickSave();
    return message;
  }
  void CaptureOver(wxDialog& dialog, const std::string& name) {
    dialog.Show();
    uitest::PumpPaints(&dialog, 2);
    const wxImage popup = uitest::Capture(&dialog);
    dialog.Hide();
    wxImage page = uitest::Capture(m_frame->Frame());
    page.Paste(popup, (page.GetWidth() - popup.GetWidth()) / 2, (page.GetHeight() - popup.GetHeight()) / 3);
    std::filesystem::create_directories("captures");
    const std::string path = (std::filesystem::absolute("captures") / (name + ".png")).string();
    EXPECT_TRUE(page.SaveFile(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG));
    std::printf("capture: %s\n", path.c_str());
  }
  bool Modified() { return m_manager->IsModified(); }

  dravix::ControlChannel m_control{Server(), [] {}};
};

TEST_F(ConnectionAddressTest, TheJdfAddressIsSavedOnlyWhole) {
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  const struct {
    const char* what;
    const char* host;
    const char* port;
    const char* message;  // none: saved
  } cases[] = {
      {"a port typed after emptying the field", "192.0.2.30", "9100", nullptr},
      {"an emptied port", "192.0.2.30", "", kInvalidPort},
      {"a port above the range", "192.0.2.30", "70000", kInvalidPort},
      {"the port the range leaves out", "192.0.2.30", "65535", kInvalidPort},
      {"a port of zero", "192.0.2.30", "0", kInvalidPort},
      {"an emptied host", "", "9100", "Please enter a valid IP address or host name."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NE(OpenInManager(kJdfDevice), nullptr);
    const std::string stored = ServerGet(kJdfDevice, "Port/Name");
    ASSERT_EQ(stored.rfind("string http://", 0), 0u) << stored;
    // A new whole address first, so that there is something to save.
    uitest::Retype(AddressField(), "192.0.2.30");
    ASSERT_TRUE(Modified());
    uitest::Retype(PortField(), c.port);
    uitest::Retype(AddressField(), c.host);
    const wxString shown = Form()->m_addressCtrl->GetURL();
    const std::string message = SaveAndReadMessage(c.message && std::string(c.port) == "70000"
                                                       ? "ConnectionPageInvalidJdfPort"
                                                       : "");
    if (!c.message) {
      EXPECT_EQ(message, "");
      EXPECT_EQ(ServerGet(kJdfDevice, "Port/Name"), "string http://192.0.2.30:9100");
      EXPECT_FALSE(Modified());
      continue;
    }
    EXPECT_EQ(message, c.message);
    EXPECT_EQ(ServerGet(kJdfDevice, "Port/Name"), stored) << "nothing was saved";
    EXPECT_TRUE(Modified()) << "the edits stay for the user to mend";
    EXPECT_NE(PendingText(kJdfDevice, "Port/Name"), shown.utf8_string()) << "the partial address was not written";
    // Mended, the same Save stores the whole address.
    uitest::Retype(AddressField(), "192.0.2.31");
    uitest::Retype(PortField(), "9100");
    EXPECT_EQ(SaveAndReadMessage(), "");
    EXPECT_EQ(ServerGet(kJdfDevice, "Port/Name"), "string http://192.0.2.31:9100");
  }
}

// Choosing the JDF connection again writes the type but not an address whose port is empty.
TEST_F(ConnectionAddressTest, ChoosingTheJdfConnectionWritesNoPartialAddress) {
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  ASSERT_NE(OpenInManager(kJdfDevice), nullptr);
  PortField()->SetValue("");
  uitest::Pump();
  for (int entry : {0, 1}) {
    SCOPED_TRACE(entry);
    Pick(Form()->m_connectionTypeChoice, entry);
    EXPECT_EQ(PendingInt(kJdfDevice, "Port/Type"), 512);
    EXPECT_FALSE(IsPending(kJdfDevice, "Port/Name"));
  }
  EXPECT_EQ(SaveAndReadMessage(), kInvalidPort);
  EXPECT_EQ(ServerGet(kJdfDevice, "Port/Name"), "string http://192.0.2.24:8080");
}

// The raw port keeps to the address control's range: its top port 65535 is refused as well.
TEST_F(ConnectionAddressTest, ARawPortIsSavedOnlyWithinThePortRange) {
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  const struct {
    const char* port;
    bool saved;
  } cases[] = {{"65534", true}, {"1", true}, {"65535", false}, {"70000", false}, {"0", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.port);
    ASSERT_NE(OpenInManager(kNetworkDevice), nullptr);
    const std::string before = ServerGet(kNetworkDevice, "Port/Ip/Raw/Port");
    Form()->m_rawPortText->SetValue(c.port);
    uitest::Pump();
    const std::string message = SaveAndReadMessage();
    if (c.saved) {
      EXPECT_EQ(message, "");
      EXPECT_EQ(ServerGet(kNetworkDevice, "Port/Ip/Raw/Port"), std::string("double ") + c.port);
    } else {
      EXPECT_EQ(message, "The raw port is invalid.");
      EXPECT_EQ(ServerGet(kNetworkDevice, "Port/Ip/Raw/Port"), before);
    }
  }
}

// A Save the server refuses, or one that finds the server stopped, says so in the words of what
// happened and keeps the edit, which the next Save stores once the server takes it.
TEST_F(ConnectionAddressTest, ASaveTheServerDidNotTakeSaysWhyAndKeepsTheEdit) {
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  const struct {
    const char* what;
    const char* fault;
    const char* mend;
    const char* message;
    const char* capture;
  } cases[] = {
      {"refused", "fail write:7 -2040", "clear-faults",
       "The server refused the changes: access denied. They were not saved.", "DeviceSaveRefused"},
      {"server stopped", "stop", "start",
       "The changes could not be saved on the server. They are kept: save them again when the server answers.",
       "DeviceSaveUnanswered"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NE(OpenInManager(kNetworkDevice, wxSize(820, 960)), nullptr);
    const std::string before = ServerGet(kNetworkDevice, "Port/Ip/Raw/Port");
    Form()->m_rawPortText->SetValue("9300");
    uitest::Pump();
    ASSERT_EQ(m_control.handleLine(c.fault), "OK");
    EXPECT_EQ(SaveAndReadMessage(c.capture), c.message);
    EXPECT_EQ(ServerGet(kNetworkDevice, "Port/Ip/Raw/Port"), before);
    EXPECT_TRUE(Modified()) << "the edit stays for another Save";
    ASSERT_EQ(m_control.handleLine(c.mend).rfind("OK", 0), 0u);
    EXPECT_EQ(SaveAndReadMessage(), "");
    EXPECT_EQ(ServerGet(kNetworkDevice, "Port/Ip/Raw/Port"), "double 9300");
    EXPECT_FALSE(Modified());
  }
}

}  // namespace
}  // namespace devicepages_test
