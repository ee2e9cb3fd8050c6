// The device information panel: its three fields as pending changes, the unique-id warning and
// the printer name from the server.
#include <gtest/gtest.h>

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "Adapter/OutputDeviceAdapter.h"
#include "DeliveredEnglish.h"
#include "DevicePagesFixture.h"
#include "Localization/TranslationDictionary.h"
#include "Login/LoginApp.h"
#include "Information/DeviceInformationProperties.h"

namespace devicepages_test {
namespace {

// Each test reads the controls through m_info, a plain pointer to a panel that the frame owns. It
// is valid only while that frame lives: a second Open or TearDown destroys the panel with its
// frame.
class DeviceInformationTest : public DevicePagesFixture {
 protected:
  void SetUp() override {
    DevicePagesFixture::SetUp();
    // Fixed texts let the tests compare the warning label word for word.
    Translate("k_UniqueIDInvalid", "Enter a unique id.");
    Translate("k_UniqueIDInUse", "Another device has this unique id.");
  }
  // The model starts on the first call only, so a ticket changed before Open is already on the
  // server when the panel loads.
  DeviceInformationProperties* Open(int device) {
    if (!m_Model) {
      StartModel();
      CLoginApp::GetInstance()->SubscribeNotifications();
    }
    m_frame = std::make_unique<uitest::TestFrame>(wxSize(420, 320));
    m_info = new DeviceInformationProperties(m_frame->Panel());
    auto* const sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_info, 1, wxEXPAND);
    m_frame->Panel()->SetSizer(sizer);
    // The panel gets its model and ticket before UpdateProperties, which fills the fields from
    // them.
    m_info->SetModel(m_Model.get());
    m_info->SetTicket(TT_OUTPUTDEVICE, device);
    m_info->UpdateProperties();
    m_frame->Show();
    m_frame->Panel()->Layout();
    uitest::Pump();
    return m_info;
  }
  // Both the message and its companion must be shown; one of them alone gives false.
  bool WarningShown() const {
    return m_info->GetUniqueIdMessage()->IsShown() && m_info->GetUniqueIdMessageCompanion()->IsShown();
  }
  DeviceInformationProperties* m_info = nullptr;
};

TEST_F(DeviceInformationTest, TheFieldsShowTheTicketAndWriteTheirEdits) {
  Open(kNetworkDevice);
  EXPECT_EQ(m_info->GetPrinterNameText()->GetValue(), "Network device");
  EXPECT_EQ(m_info->GetDescriptionText()->GetValue(), "The network device");
  EXPECT_EQ(m_info->GetUniqueIdText()->GetValue(), "Device-21");
  EXPECT_FALSE(WarningShown());
  EXPECT_FALSE(HasAnyPending());

  // SetValue on a text control raises a text event, which is how the edits reach the pending
  // changes with no key typed.
  m_info->GetPrinterNameText()->SetValue("Hall printer");
  m_info->GetDescriptionText()->SetValue("By the door");
  EXPECT_EQ(PendingText(kNetworkDevice, "Output/Prn/Info/Manufacturer/PrnName"), "Hall printer");
  EXPECT_EQ(PendingText(kNetworkDevice, "Output/Prn/Config/Description"), "By the door");
}

TEST_F(DeviceInformationTest, TheWarningShowsForAnEmptyOrTakenUniqueId) {
  Open(kNetworkDevice);
  const struct {
    const char* id;
    const char* warning;  // null: none
  } cases[] = {
      {"", "Enter a unique id."},
      {"Device-22", "Another device has this unique id."},
      {"dEVICE-23", "Another device has this unique id."},
      {"Device-21-new", nullptr},
      {"Device-21", nullptr},
  };
  // The cases run in order on one open panel, so "Device-21-new" right after "dEVICE-23" also
  // proves that a shown warning goes away. "dEVICE-23" expects the comparison to ignore case, and
  // "Device-21" is the device's own stored id, which does not count as taken.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    m_info->GetUniqueIdText()->SetValue(c.id);
    uitest::Pump();
    EXPECT_TRUE(IsPending(kNetworkDevice, "Output/Prn/Config/UniqueIDModifiable"));
    // For the empty id only the pending mark is checked, not the text.
    if (*c.id) {
      EXPECT_EQ(PendingText(kNetworkDevice, "Output/Prn/Config/UniqueIDModifiable"), c.id);
    }
    EXPECT_EQ(WarningShown(), c.warning != nullptr);
    if (c.warning) {
      EXPECT_EQ(m_info->GetUniqueIdMessage()->GetLabel(), c.warning);
    }
  }
}

// A duplicate the ticket already holds: the sign shows on load, with its text beside it.
TEST_F(DeviceInformationTest, AStoredDuplicateShowsTheWarningWithItsText) {
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  SetText(TT_OUTPUTDEVICE, kNetworkDevice, "Output/Prn/Config/UniqueIDModifiable", "device-22");
  Open(kNetworkDevice);
  uitest::PumpPaints(m_frame->Frame(), 2);
  uitest::SaveCapture(m_frame->Frame(), "device_information_duplicate");
  ASSERT_EQ(m_info->GetUniqueIdText()->GetValue(), "device-22");
  EXPECT_TRUE(WarningShown());
  wxStaticText* const message = m_info->GetUniqueIdMessage();
  // If the lookup gave the bare key back, the label comparison below could pass with the key on
  // both sides, so that is ruled out first.
  ASSERT_NE(TranslateKey("k_UniqueIDInUse"), "k_UniqueIDInUse");
  EXPECT_EQ(message->GetLabel(), TranslateKey("k_UniqueIDInUse"));
  EXPECT_GT(message->GetSize().x, 100) << "the text takes its room beside the sign";
  EXPECT_FALSE(HasAnyPending()) << "loading writes nothing";
}

TEST_F(DeviceInformationTest, OnlyTheServersNewNameForThisDeviceRefreshesTheField) {
  Open(kNetworkDevice);
  // Another device's name and another key of this device leave the field.
  SetText(TT_OUTPUTDEVICE, kSpoolerDevice, "Output/Prn/Info/Manufacturer/PrnName", "Other");
  SetText(TT_OUTPUTDEVICE, kNetworkDevice, "Output/Prn/Config/Description", "Changed");
  // Nothing is expected to happen here, so there is no condition to wait for; the fixed time gives
  // a wrong refresh the chance to show.
  uitest::PumpFor(400);
  EXPECT_EQ(m_info->GetPrinterNameText()->GetValue(), "Network device");
  EXPECT_EQ(m_info->GetDescriptionText()->GetValue(), "The network device");

  SetText(TT_OUTPUTDEVICE, kNetworkDevice, "Output/Prn/Info/Manufacturer/PrnName", "Renamed on the server");
  ASSERT_TRUE(uitest::PumpUntil([&] { return m_info->GetPrinterNameText()->GetValue() == "Renamed on the server"; }));
  // A name that comes from the server must not turn into an edit of the user's.
  EXPECT_FALSE(IsPending(kNetworkDevice, "Output/Prn/Info/Manufacturer/PrnName"));
}

// A model runs, but the panel is never given it. The label still gets the text for an empty id
// while the warning stays hidden. The frame is not shown either, which does not matter: IsShown
// reports a window's own flag, not that of its parents.
TEST_F(DeviceInformationTest, WithoutAModelNoWarningShows) {
  StartModel();
  m_frame = std::make_unique<uitest::TestFrame>(wxSize(420, 320));
  m_info = new DeviceInformationProperties(m_frame->Panel());
  m_info->SetTicket(TT_OUTPUTDEVICE, kNetworkDevice);
  m_info->UpdateProperties();
  m_info->GetUniqueIdText()->SetValue("");
  EXPECT_FALSE(WarningShown());
  EXPECT_EQ(m_info->GetUniqueIdMessage()->GetLabel(), "Enter a unique id.");
}

}  // namespace
}  // namespace devicepages_test
