// The connection page's view and presenter over the settings of a device of the seed's printer
// model: connection types by the printer's mask, protocol handlers, the speed section and the
// export module.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "AddDeviceFixture.h"
#include "Connection/OutputDeviceConnectionForm.h"
#include "CustomControl/Labels.h"
#include "CustomControl/VarnockTextCtrl.h"
#include "DeliveredEnglish.h"
#include "HelperClass/Md5.h"
#include "SpinControl/SpinCtrlDbl.h"
#include "Wizards/AddDeviceSettings.h"
#include "Wizards/DeviceConnectionPresenter.h"
#include "Wizards/DeviceConnectionView.h"

namespace adddevice_test {
namespace {

// Drives the connection page without the wizard around it. Build places the view in a test frame,
// joins it to the model and the settings through the presenter and lets the presenter fill the
// controls; a test then changes a control, sends its event and reads the outcome from the
// settings, the ticket or other controls. Seeds go in before StartModel, and preset settings
// before Build, which shows them. Tests with several rounds release the presenter before they end
// the session or drop the frame, because it works on the view inside that frame. The last fixture
// checks the view alone.
class DeviceConnectionTest : public AddDeviceFixture {
 protected:
  // A port type of 0 leaves the one already in the settings. The settings object outlives a call,
  // so values from an earlier round of the same test remain unless they are set again.
  void Build(int portType = 0) {
    m_settings.SetDeviceTypeId(kPrinter);
    if (portType) m_settings.SetPortType(portType);
    m_frame = std::make_unique<uitest::TestFrame>(wxSize(560, 640));
    // Owned by its parent panel, as wxWidgets children are, so it is not deleted here and m_view
    // is no longer valid once the frame is gone.
    m_view = new CDeviceConnectionView(m_frame->Panel(), wxID_ANY, wxDefaultPosition, wxSize(540, 620),
                                       wxTAB_TRAVERSAL | wxBORDER_NONE, "CDeviceConnectionView");
    m_presenter = std::make_unique<CDeviceConnectionPresenter>(m_view, m_Model.get(), &m_settings);
    m_frame->Show();
    // Reads the settings into the controls; whatever a test wants shown must be stored before this
    // call.
    m_presenter->InitializeView();
    uitest::Pump();
  }
  // Releases the presenter ahead of the base teardown, while the view and the model it was given
  // still exist.
  void TearDown() override {
    m_presenter.reset();
    AddDeviceFixture::TearDown();
  }
  CQorvikOutputDeviceConnection* F() const { return m_view->Form(); }
  std::vector<wxString> Types() const {
    std::vector<wxString> out;
    for (unsigned i = 0; i < F()->m_connectionTypeChoice->GetCount(); ++i)
      out.push_back(F()->m_connectionTypeChoice->GetString(i));
    return out;
  }

  CAddDeviceSettings m_settings;
  CDeviceConnectionView* m_view = nullptr;
  std::unique_ptr<CDeviceConnectionPresenter> m_presenter;
};

TEST_F(DeviceConnectionTest, TypesFollowThePrinterMaskAndItsDefault) {
  const struct {
    int mask, fallback, stored;
    std::vector<wxString> entries;
    wxString selected;
  } cases[] = {
      {2 | 4 | 8, 8, 256, {"Network printer (IP)", "System printer", "Local port"}, "System printer"},
      {2 | 512, 2, 2, {"Network printer (IP)", "Network printer (IP)"}, "Network printer (IP)"},
      {4 | 256, 4, 256, {"Local port", "File output"}, "File output"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mask);
    SetPrinterMask(c.mask, c.fallback);
    AddPortPlugins();
    StartModel();
    Build(c.stored);
    EXPECT_EQ(Types(), c.entries);
    EXPECT_EQ(F()->m_connectionTypeChoice->GetStringSelection(), c.selected);
    m_presenter.reset();
    EndSession();
  }
}

TEST_F(DeviceConnectionTest, BothNetworkEntriesOfAJdfPrinterGoThroughTheJdfPort) {
  SetPrinterMask(2 | 512, 2);
  StartModel();
  for (int index : {0, 1}) {
    Build(2);
    // Chosen by index because both entries carry the same text.
    ASSERT_TRUE(PickIndex(F()->m_connectionTypeChoice, index));
    // Build stores type 2 in each round, so 512 can only come from the pick, for the first entry
    // as well as for the second.
    EXPECT_EQ(m_settings.GetPortType(), 512) << index;
    EXPECT_EQ(m_settings.GetPortName(), "http://127.0.0.1:8013") << index;
    // The presenter goes before the frame that owns its view. The model session stays open for the
    // second round.
    m_presenter.reset();
    m_frame.reset();
  }
}

TEST_F(DeviceConnectionTest, ProtocolHandlersResetTheirFields) {
  SetPrinterInt("Output/Prn/Info/Port/Ip/Protocol", -1);
  StartModel();
  Build(2);
  EXPECT_EQ(F()->m_ipAddressText->GetValue(), "127.0.0.1");
  Type(F()->m_rawPortText, "9300");
  EXPECT_EQ(m_settings.GetRawPort(), 9300);
  SendEvent(F()->m_lprQueueRadio, wxEVT_RADIOBUTTON);
  EXPECT_EQ(m_settings.GetIpProtocol(), 2);
  Type(F()->m_lprQueueText, "hall");
  EXPECT_EQ(m_settings.GetLprQueueName(), "hall");
  SendEvent(F()->m_rawPortRadio, wxEVT_RADIOBUTTON);
  EXPECT_EQ(m_settings.GetIpProtocol(), 1);
  // Changing to the LPR queue and back drops what was typed: port 9300 returns to 9100 and the
  // queue "hall" is emptied.
  EXPECT_EQ(m_settings.GetRawPort(), 9100);
  EXPECT_EQ(m_settings.GetLprQueueName(), "");
  EXPECT_EQ(F()->m_rawPortText->GetValue(), "9100");
  SendEvent(F()->m_lprQueueRadio, wxEVT_RADIOBUTTON);
  // Coming back to the queue does not bring "hall" back either.
  EXPECT_EQ(m_settings.GetLprQueueName(), "");
  for (const char* text : {"", "9a1"}) {
    // A valid port goes in first, so that 9100 afterwards shows a real fallback and not a value
    // left unchanged. Both the empty text and "9a1" lead to it.
    Type(F()->m_rawPortText, "4000");
    Type(F()->m_rawPortText, text);
    EXPECT_EQ(m_settings.GetRawPort(), 9100) << text;
  }
  Type(F()->m_ipAddressText, "10.1.2.3");
  EXPECT_EQ(m_settings.GetPortName(), "10.1.2.3");
}

TEST_F(DeviceConnectionTest, TheVisibilityMaskLocksOrHidesTheProtocol) {
  // Flag 1 disables the protocol buttons but leaves the section visible; flag 2 hides it without
  // disabling the buttons. The queue field is disabled in both cases.
  for (const auto& [flags, enabled, shown] : std::vector<std::tuple<int, bool, bool>>{{1, false, true}, {2, true, false}}) {
    SCOPED_TRACE(flags);
    SetPrinterInt("Output/Prn/Info/VisibilityMask", flags);
    StartModel();
    Build(2);
    EXPECT_EQ(F()->m_rawPortRadio->IsEnabled(), enabled);
    EXPECT_EQ(F()->m_lprQueueText->IsEnabled(), false);
    EXPECT_EQ(F()->m_ipProtocolLabel->IsShown(), shown);
    m_presenter.reset();
    EndSession();
  }
}

TEST_F(DeviceConnectionTest, ADatabaseAddressIsCutTo258Characters) {
  SetNumbers(5, kPrinter, "Output/Prn/Info/Option/ID", std::vector<int>{136});
  StartModel();
  Build(2);
  EXPECT_EQ(m_settings.GetDatabaseServerIP(), "127.0.0.1");
  Type(F()->m_databaseHostText, wxString('d', 300));
  // Of the 300 characters typed, 258 remain, and both the field and the setting are cut, so they
  // cannot drift apart.
  EXPECT_EQ(F()->m_databaseHostText->GetValue().length(), 258u);
  EXPECT_EQ(m_settings.GetDatabaseServerIP().length(), 258u);
  Type(F()->m_databaseHostText, "");
  // An emptied field falls back to the local address instead of storing an empty one.
  EXPECT_EQ(m_settings.GetDatabaseServerIP(), "127.0.0.1");
}

TEST_F(DeviceConnectionTest, Feature6HidesPrintBidirectional) {
  SetNumbers(5, kPrinter, "Output/Prn/Info/Option/ID", std::vector<int>{1});
  for (const bool feature6 : {false, true}) {
    SCOPED_TRACE(feature6);
    SetFeatures(feature6 ? std::vector<int>{6} : std::vector<int>{3});
    StartModel();
    Build(2);
    EXPECT_EQ(F()->m_printBidirectionalCheck->IsShown(), !feature6);
    EXPECT_TRUE(F()->m_ripAndPrintOnTheFlyCheck->IsShown());
    if (!feature6) {
      SendEvent(F()->m_printBidirectionalCheck, wxEVT_CHECKBOX);
      // SetValue sends no event in wxWidgets, so the handler runs through the event sent after it.
      // A checked box is stored as direction 0.
      F()->m_printBidirectionalCheck->SetValue(true);
      SendEvent(F()->m_printBidirectionalCheck, wxEVT_CHECKBOX);
      EXPECT_EQ(m_settings.GetPrintDirection(), 0);
    }
    m_presenter.reset();
    EndSession();
  }
}

TEST_F(DeviceConnectionTest, ExportOptionsFollowThePrinterType) {
  const struct {
    int printerType, port;
    bool pathEnabled, compressionShown, resolutionEnabled;
  } cases[] = {
      {7, 64, false, true, false}, {7, 256, true, true, false}, {5, 256, true, true, true}, {1, 256, true, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.printerType << "/" << c.port);
    SetPrinterMask(2 | 64 | 256, 2);
    SetPrinterInt("Output/Prn/Info/Manufacturer/PrnType", c.printerType);
    StartModel();
    Build(c.port);
    EXPECT_EQ(F()->m_exportFolderSelectButton->IsEnabled(), c.pathEnabled);
    if (!c.pathEnabled) {
      // With port 64 the folder field stays visible but empty, so no path can be taken from it.
      EXPECT_TRUE(F()->m_exportFolderText->GetValue().empty());
    }
    EXPECT_EQ(F()->m_compressionChoice->IsShown(), c.compressionShown);
    EXPECT_EQ(F()->m_resolutionSpin->IsEnabled(), c.resolutionEnabled);
    EXPECT_TRUE(F()->m_exportFolderText->IsShown());
    m_presenter.reset();
    EndSession();
  }
}

TEST_F(DeviceConnectionTest, ResolutionIsShownAndStoredByPrinterType) {
  const struct {
    int printerType;
    double stored;
    double shown;
    double typed;
    int kept;
  } cases[] = {{5, 0, 300, 400, 400}, {8, 721.7, 360, 360, 720}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.printerType);
    SetPrinterMask(2 | 256, 256);
    SetPrinterInt("Output/Prn/Info/Manufacturer/PrnType", c.printerType);
    StartModel();
    // Set before Build, since the field gets its value when the view is initialised.
    m_settings.SetResolution(c.stored);
    Build(256);
    EXPECT_EQ(F()->m_resolutionSpin->GetValue(), c.shown);
    F()->m_resolutionSpin->SetValue(c.typed);
    SendEvent(F()->m_resolutionSpin, wxEVT_TEXT);
    EXPECT_EQ(m_settings.GetResolution(), c.kept);
    m_presenter.reset();
    EndSession();
  }
}

TEST_F(DeviceConnectionTest, CompressionNamingAndVisualCorrection) {
  SetPrinterMask(2 | 256, 256);
  SetPrinterInt("Output/Prn/Info/Manufacturer/PrnType", 5);
  SetTexts(0, 1, "System/Linearisation/Visual", {"$(LIN_VISUAL)/Warm", "$(LIN_VISUAL)/Cool"});
  StartModel();
  // Not one of the standard names, so it must be added to the list: it turns up as the fourth
  // entry, index 3.
  m_settings.SetFileOutputNaming("%job_%date");
  SeededServerFixture::Put(m_settings.GetTicket(), "CMM/VisualCorrection", "$(LIN_VISUAL)/Cool");
  Build(256);
  ASSERT_TRUE(Pick(F()->m_compressionChoice, "None"));
  EXPECT_EQ(m_settings.GetOutputCompression(), 1);
  // An event without a selection must not overwrite the setting; the 1 stored for "None" stays.
  F()->m_compressionChoice->SetSelection(wxNOT_FOUND);
  SendEvent(F()->m_compressionChoice, wxEVT_CHOICE);
  EXPECT_EQ(m_settings.GetOutputCompression(), 1);
  ASSERT_EQ(F()->m_namingCombo->GetCount(), 4u);
  EXPECT_EQ(F()->m_namingCombo->GetString(3), "%job_%date");
  EXPECT_EQ(F()->m_visualCorrectionChoice->GetStringSelection(), "Cool");
  ASSERT_TRUE(Pick(F()->m_visualCorrectionChoice, "Warm"));
  // The list shows just the last part of each path, and the choice is stored with its prefix
  // again: "Warm" becomes "$(LIN_VISUAL)/Warm".
  EXPECT_EQ(TextOf(m_settings.GetTicket(), "CMM/VisualCorrection"), "$(LIN_VISUAL)/Warm");
  F()->m_namingCombo->ChangeValue("");
  SendEvent(F()->m_namingCombo, wxEVT_TEXT);
  // An empty naming pattern has no example to show, so the label falls back to dashes.
  EXPECT_EQ(F()->m_namingExampleText->GetLabel(), "Example: --");
}

TEST_F(DeviceConnectionTest, ShareCredentialsOnlyOnALocalServer) {
  for (const bool local : {true, false}) {
    SCOPED_TRACE(local);
    SetPrinterMask(2 | 256, 256);
    SetPrinterInt("Output/Prn/Info/Manufacturer/PrnType", 5);
    SetNumbers(5, kPrinter, "Output/Prn/Info/Option/ID", std::vector<int>{132});
    if (local) StartModel();
    else StartModelOnRemoteServer();
    // In the C++ literal this is \\host\share, a network share path. The credentials depend on it
    // as well as on the local server.
    m_settings.SetOutputFilePath("\\\\host\\share");
    Build(256);
    EXPECT_EQ(F()->m_userNameText->IsEnabled(), local);
    EXPECT_EQ(F()->m_passwordText->IsEnabled(), local);
    Type(F()->m_exportFolderText, "/srv/local");
    // A path that is no share locks the user name again, even on the local server.
    EXPECT_FALSE(F()->m_userNameText->IsEnabled());
    m_presenter.reset();
    EndSession();
  }
}

TEST_F(DeviceConnectionTest, ThePasswordIsStoredScrambledAndDecodesBack) {
  SetPrinterMask(2 | 256, 256);
  SetNumbers(5, kPrinter, "Output/Prn/Info/Option/ID", std::vector<int>{132});
  StartModel();
  // A share path is needed up front; without one the password field would be disabled.
  m_settings.SetOutputFilePath("//host/share");
  Build(256);
  Type(F()->m_passwordText, "s3cret pass");
  // The settings hold the scrambled form already, so the plain text does not have to pass through
  // the ticket.
  const std::string stored = m_settings.GetPassword().utf8_string();
  EXPECT_NE(stored, "s3cret pass");
  std::string plain;
  ASSERT_TRUE(DecodeScrambledPassword(stored, plain));
  EXPECT_EQ(plain, "s3cret pass");
}

TEST_F(DeviceConnectionTest, Screenshot) {
  // With the delivered texts loaded, the port entries read "Print via port" and "Print to system
  // printer", where the other tests find "Local port" and "System printer". The picks below depend
  // on that.
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  SetPrinterMask(2 | 4 | 8 | 256, 2);
  SetPrinterInt("Output/Prn/Info/Manufacturer/PrnType", 5);
  // Supplies the ports checked at the end, "USB001" and "Office laser"; without plug-ins both
  // lists would hold just the placeholder.
  AddPortPlugins();
  StartModel();
  Build(2);
  EXPECT_FALSE(F()->m_compressionLabel->IsShown());
  EXPECT_FALSE(F()->m_visualCorrectionChoice->IsShown());
  Capture(m_frame->Frame(), "DeviceConnectionNetworkScreenshot");
  ASSERT_TRUE(Pick(F()->m_connectionTypeChoice, "File output"));
  EXPECT_EQ(m_settings.GetPortType(), 256);
  EXPECT_TRUE(F()->m_compressionLabel->IsShown());
  Capture(m_frame->Frame(), "DeviceConnectionFileScreenshot");
  ASSERT_TRUE(Pick(F()->m_connectionTypeChoice, "Print via port"));
  EXPECT_EQ(m_settings.GetPortName(), "USB001");
  ASSERT_TRUE(Pick(F()->m_connectionTypeChoice, "Print to system printer"));
  EXPECT_EQ(m_settings.GetPortType(), 8);
  EXPECT_EQ(m_settings.GetPortName(), "Office laser");
}

}  // namespace
}  // namespace adddevice_test

namespace adddevice_test {
namespace {

// Without port plug-ins both port lists hold only the placeholder, which is no port.
TEST_F(DeviceConnectionTest, ThePlaceholderEntryIsNoPort) {
  SetPrinterMask(2 | 4 | 8, 4);
  StartModel();
  Build(4);
  ASSERT_EQ(F()->m_portChoice->GetCount(), 1u);
  EXPECT_EQ(F()->m_portChoice->GetString(0), "No port available");
  EXPECT_EQ(m_settings.GetPortName(), "");
  // The page opens on the local port, so starting with the system printer makes each pick a real
  // change of type.
  for (const char* type : {"System printer", "Local port"}) {
    // Puts in a name that must vanish, so the empty result proves that picking the type clears the
    // port.
    m_settings.SetPortName("stale");
    ASSERT_TRUE(Pick(F()->m_connectionTypeChoice, type));
    EXPECT_EQ(m_settings.GetPortName(), "") << type;
    // A ticket without a port name must not pass the model's check, which keeps the placeholder
    // from being used as a port.
    EXPECT_FALSE(m_Model->ValidatePortTicket(m_settings.GetTicket())) << type;
  }
}

}  // namespace
}  // namespace adddevice_test

namespace adddevice_test {
namespace {

// Needs neither model nor presenter: what is checked here belongs to the view itself.
class DeviceConnectionViewTest : public AddDeviceFixture {};

TEST_F(DeviceConnectionViewTest, ValidatorsAndTheMessageLine) {
  uitest::TestFrame frame(wxSize(560, 640));
  auto* view = new CDeviceConnectionView(frame.Panel(), wxID_ANY, wxDefaultPosition, wxSize(540, 620),
                                         wxTAB_TRAVERSAL | wxBORDER_NONE, "CDeviceConnectionView");
  frame.Show();
  CQorvikOutputDeviceConnection* f = view->Form();
  // IsValid returns an error text, empty for valid input. A control without a text validator
  // counts as not refusing, so the refused rows are the ones that prove a validator is attached.
  const auto refuses = [](wxWindow* w, const wxString& text) {
    auto* validator = dynamic_cast<wxTextValidator*>(w->GetValidator());
    return validator && !validator->IsValid(text).empty();
  };
  const struct {
    wxWindow* window;
    const char* text;
    // Addresses take letters, digits, dots and hyphens, but no underscore or colon, so a port
    // cannot be typed along with the host. Naming patterns take %, _ and -, but no blank, dot or
    // slash, which keeps extensions and folders out of the file name. Ports refuse letters.
    bool refused;
  } cases[] = {{f->m_ipAddressText, "printer-7.example.lan", false}, {f->m_ipAddressText, "host_1", true},
               {f->m_ipAddressText, "10.0.0.1:80", true},          {f->m_namingCombo, "%job_%date-A", false},
               {f->m_namingCombo, "%job %date", true},             {f->m_namingCombo, "%job.ps", true},
               {f->m_namingCombo, "out/%job", true},               {f->m_rawPortText, "9100", false},
               {f->m_rawPortText, "91a0", true}};
  for (const auto& c : cases) EXPECT_EQ(refuses(c.window, c.text), c.refused) << c.text;
  // The spin control keeps its own range, even for values set by code: 9000 ends at 4800 or below,
  // 0 at 1 or above.
  f->m_resolutionSpin->SetValue(9000.0);
  EXPECT_LE(f->m_resolutionSpin->GetValue(), 4800.0);
  f->m_resolutionSpin->SetValue(0.0);
  EXPECT_GE(f->m_resolutionSpin->GetValue(), 1.0);
  view->ShowMessage("Please select a valid port");
  EXPECT_TRUE(view->GetMessageLine()->IsShown());
  EXPECT_EQ(view->GetMessageLine()->GetForegroundColour(), *wxRED);
  // An empty text hides the line instead of showing a blank one, which is how a message is
  // withdrawn.
  view->ShowMessage("");
  EXPECT_FALSE(view->GetMessageLine()->IsShown());
}

}  // namespace
}  // namespace adddevice_test
