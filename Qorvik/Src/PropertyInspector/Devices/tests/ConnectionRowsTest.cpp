// The connection rows of the connection page from the device's and its printer's tickets, and
// what choosing a connection type writes.
#include <gtest/gtest.h>

#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>

#include "Connection/DeviceConnectionProperties.h"
#include "Connection/OutputDeviceConnectionForm.h"
#include "CustomControl/IPCtrl.h"
#include "CustomControl/Labels.h"
#include "CustomControl/VarnockTextCtrl.h"
#include "DevicePagesFixture.h"
#include "Login/LoginApp.h"

namespace devicepages_test {
namespace {

const wxString kIp = "Print via IP network";
const wxString kSystem = "Print to system printer";
const wxString kPort = "Print via port";
const wxString kFile = "File output";

using ConnectionRowsTest = DevicePagesFixture;

TEST_F(ConnectionRowsTest, EachDeviceShowsItsConnectionWithoutWritingAnything) {
  enum Rows { kIpRows, kSystemRows, kPortRows, kFileRows, kJdfRows };
  const struct {
    int device;
    std::vector<wxString> entries;
    int selected;
    Rows rows;
    const char* shown;  // IP text, port or system printer entry, or JDF address
  } cases[] = {
      {kNetworkDevice, {kIp, kSystem, kPort}, 0, kIpRows, "192.0.2.21"},
      {kSpoolerDevice, {kIp, kSystem, kPort}, 1, kSystemRows, "Plotter queue"},
      {kPortDevice, {kIp, kSystem, kPort}, 2, kPortRows, "USB002"},
      // A type outside the printer's mask shows the printer's default type.
      {kMisfitDevice, {kIp, kSystem, kPort}, 0, kIpRows, "127.0.0.1"},
      {kQueueDevice, {kIp}, 0, kIpRows, "127.0.0.1"},
      {kFileDevice, {kFile}, 0, kFileRows, ""},
      // Both 2 and 512: the IP entry twice, the JDF one is the second.
      {kJdfDevice, {kIp, kIp}, 1, kJdfRows, "http://192.0.2.24:8080"},
      {kPlainJdfDevice, {kIp}, 0, kJdfRows, kDefaultJDFAddress},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.device);
    DeviceConnectionProperties* const page = OpenConnection(c.device);
    CQorvikOutputDeviceConnection* const f = Form();
    EXPECT_EQ(Entries(f->m_connectionTypeChoice), c.entries);
    EXPECT_EQ(f->m_connectionTypeChoice->GetSelection(), c.selected);
    EXPECT_EQ(f->m_networkSizer->AreAnyItemsShown(), c.rows == kIpRows);
    EXPECT_EQ(f->m_systemPrinterSizer->AreAnyItemsShown(), c.rows == kSystemRows);
    EXPECT_EQ(f->m_portSizer->AreAnyItemsShown(), c.rows == kPortRows);
    EXPECT_EQ(f->m_addressSizer->AreAnyItemsShown(), c.rows == kJdfRows);
    EXPECT_EQ(f->m_exportFolderLabel->GetLabel(), c.rows == kJdfRows ? "JDF Export Folder" : "ExportPath");
    switch (c.rows) {
      case kIpRows: EXPECT_EQ(f->m_ipAddressText->GetValue(), c.shown); break;
      case kSystemRows: EXPECT_EQ(f->m_systemPrinterChoice->GetStringSelection(), c.shown); break;
      case kPortRows: EXPECT_EQ(f->m_portChoice->GetStringSelection(), c.shown); break;
      case kJdfRows: EXPECT_EQ(f->m_addressCtrl->GetURL(), c.shown); break;
      case kFileRows: EXPECT_TRUE(f->m_exportSettingsSizer->AreAnyItemsShown()); break;
    }
    EXPECT_FALSE(HasAnyPending());
    (void)page;
  }
}

TEST_F(ConnectionRowsTest, TheProtocolRowsFollowDeviceAndPrinter) {
  OpenConnection(kNetworkDevice);
  EXPECT_TRUE(Form()->m_rawPortRadio->GetValue());
  EXPECT_FALSE(Form()->m_lprQueueRadio->GetValue());
  EXPECT_TRUE(Form()->m_rawPortText->IsEnabled());
  EXPECT_FALSE(Form()->m_lprQueueText->IsEnabled());
  EXPECT_EQ(Form()->m_rawPortText->GetValue(), "9101");

  // The printer fixes LPR: the queue shows, the raw radio is locked.
  OpenConnection(kQueueDevice);
  EXPECT_TRUE(Form()->m_lprQueueRadio->GetValue());
  EXPECT_FALSE(Form()->m_rawPortRadio->GetValue());
  EXPECT_FALSE(Form()->m_rawPortRadio->IsEnabled());
  EXPECT_EQ(Form()->m_lprQueueText->GetValue(), "plotq");

  // No raw port stored anywhere: 9100.
  OpenConnection(kBareDevice);
  EXPECT_EQ(Form()->m_rawPortText->GetValue(), "9100");
}

TEST_F(ConnectionRowsTest, ChoosingAConnectionTypeWritesItsPort) {
  OpenConnection(kSpoolerDevice);
  Pick(Form()->m_connectionTypeChoice, 0);
  EXPECT_EQ(PendingInt(kSpoolerDevice, "Port/Type"), 2);
  EXPECT_EQ(PendingText(kSpoolerDevice, "Port/Name"), "127.0.0.1");
  EXPECT_EQ(PendingInt(kSpoolerDevice, "Port/Ip/Protocol"), 1);
  EXPECT_EQ(PendingInt(kSpoolerDevice, "Port/Ip/Raw/Port"), 9100);
  EXPECT_TRUE(Form()->m_networkSizer->AreAnyItemsShown());

  // The raw port field emptied writes 9100; a typed one its number.
  Form()->m_rawPortText->SetValue("9105");
  EXPECT_EQ(PendingInt(kSpoolerDevice, "Port/Ip/Raw/Port"), 9105);
  Form()->m_rawPortText->SetValue("");
  EXPECT_EQ(PendingInt(kSpoolerDevice, "Port/Ip/Raw/Port"), 9100);

  // LPR: protocol 2, an empty queue, then the typed one.
  Form()->m_lprQueueRadio->SetValue(true);
  wxCommandEvent radio(wxEVT_RADIOBUTTON, Form()->m_lprQueueRadio->GetId());
  radio.SetEventObject(Form()->m_lprQueueRadio);
  Form()->m_lprQueueRadio->GetEventHandler()->ProcessEvent(radio);
  EXPECT_EQ(PendingInt(kSpoolerDevice, "Port/Ip/Protocol"), 2);
  Form()->m_lprQueueText->SetValue("queue7");
  EXPECT_EQ(PendingText(kSpoolerDevice, "Port/Ip/Lpr/Name"), "queue7");

  // An empty IP address writes empty and the page keeps the loopback address in mind; a long one is cut.
  Form()->m_ipAddressText->SetValue(wxString('a', 300));
  EXPECT_EQ(Form()->m_ipAddressText->GetValue().length(), 258u);
  EXPECT_EQ(PendingText(kSpoolerDevice, "Port/Name"), std::string(258, 'a'));

  Pick(Form()->m_connectionTypeChoice, 2);
  EXPECT_EQ(PendingInt(kSpoolerDevice, "Port/Type"), 4);
  EXPECT_EQ(PendingText(kSpoolerDevice, "Port/Name"), "USB001");
  Pick(Form()->m_connectionTypeChoice, 1);
  EXPECT_EQ(PendingInt(kSpoolerDevice, "Port/Type"), 8);
  EXPECT_EQ(PendingText(kSpoolerDevice, "Port/Name"), "Office laser");
}

TEST_F(ConnectionRowsTest, EitherIpEntryOfAJdfPrinterAppliesTheJdfConnection) {
  for (int entry : {0, 1}) {
    SCOPED_TRACE(entry);
    OpenConnection(kJdfDevice);
    Form()->m_addressCtrl->SetURL("http://192.0.2.99:8081");
    Pick(Form()->m_connectionTypeChoice, entry);
    EXPECT_EQ(PendingInt(kJdfDevice, "Port/Type"), 512);
    EXPECT_EQ(PendingText(kJdfDevice, "Port/Name"), "http://192.0.2.99:8081");
    EXPECT_TRUE(Form()->m_addressSizer->AreAnyItemsShown());
    EXPECT_TRUE(Form()->m_deviceInfoSizer->AreAnyItemsShown());
    EXPECT_TRUE(Form()->m_exportFolderText->IsShown());
    GetTicketUpdateList()->Reset();
  }
}

}  // namespace
}  // namespace devicepages_test

namespace devicepages_test {
namespace {

TEST_F(ConnectionRowsTest, AJdfDevicesStatusFollowsItsPortStatusTicket) {
  // A JDF device's status from its port-status ticket; "Unknown" shows as dashes.
  Translate("kLbDeviceStatus", "Device status:");
  OpenConnection(kJdfDevice);
  SetText(TT_PORT, 100 + kJdfDevice, "JDF/Out/Device/StatusMessage", "Idle");
  ASSERT_TRUE(uitest::PumpUntil([&] { return Form()->m_deviceStatusLabel->GetLabel() == "Device status: Idle"; }))
      << Form()->m_deviceStatusLabel->GetLabel();
  SetText(TT_PORT, 100 + kJdfDevice, "JDF/Out/Device/StatusMessage", "UNKNOWN");
  ASSERT_TRUE(uitest::PumpUntil([&] { return Form()->m_deviceStatusLabel->GetLabel() == "Device status:   --"; }))
      << Form()->m_deviceStatusLabel->GetLabel();
}

}  // namespace
}  // namespace devicepages_test

namespace devicepages_test {
namespace {

// The driver's own subscriptions leave the printer model of a device out; a management client
// asks for it, as this test does.
TEST_F(ConnectionRowsTest, ANewPrinterBehindTheDeviceRebuildsThePage) {
  OpenConnection(kMisfitDevice);
  const char* const keys[] = {"Output/Prn/Printer/ModelName", "Output/Prn/Info/Parent/ID", nullptr};
  ASSERT_TRUE(CLoginApp::GetInstance()->EnableDisableNotification(TT_OUTPUTDEVICE, kMisfitDevice, keys));
  ASSERT_EQ(Entries(Form()->m_connectionTypeChoice).size(), 3u);
  // Now the type-8 file printer of manufacturer 19: rows, export section and naming follow.
  SetInt(TT_OUTPUTDEVICE, kMisfitDevice, "Output/Prn/Info/Parent/ID", 203);
  SetText(TT_OUTPUTDEVICE, kMisfitDevice, "Output/Prn/Printer/ModelName", "File printer eight");
  ASSERT_TRUE(uitest::PumpUntil([&] { return Entries(Form()->m_connectionTypeChoice) == std::vector<wxString>{kFile}; }));
  EXPECT_TRUE(Form()->m_exportSettingsSizer->AreAnyItemsShown());
  EXPECT_EQ(PendingText(kMisfitDevice, "Output/FileOutputNaming"), "%order_%count_%job_%jobid_%t_%p_%out_%cm");
  EXPECT_EQ(Form()->m_namingCombo->GetValue(), "%order_%count_%job_%jobid_%t_%p_%out_%cm");
  // The resolution shown is not written back.
  EXPECT_FALSE(IsPending(kMisfitDevice, "Output/ResolutionX"));
}

}  // namespace
}  // namespace devicepages_test
