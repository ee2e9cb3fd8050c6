// The export and output settings of the connection page: controls by printer type, resolution,
// naming, the export folder and its share credentials, profiles and speed options.
#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dirdlg.h>
#include <wx/textctrl.h>

#include "Adapter/ConnectionAdapter.h"
#include "Connection/DeviceConnectionProperties.h"
#include "Connection/OutputDeviceConnectionForm.h"
#include "CustomControl/Labels.h"
#include "DevicePagesFixture.h"
#include "HelperClass/Md5.h"
#include "SpinControl/SpinCtrlDbl.h"

namespace devicepages_test {
namespace {

using ConnectionExportTest = DevicePagesFixture;

// SetValue on a wxCheckBox sends no event, so a click is imitated by handing the page a checkbox
// event with the new state. Without it the box would change but the page's handler would not run.
void Check(wxCheckBox* box, bool on) {
  box->SetValue(on);
  wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
  event.SetEventObject(box);
  event.SetInt(on);
  box->GetEventHandler()->ProcessEvent(event);
  uitest::Pump();
}

// Each row opens one device and compares the enabled and shown state of its controls with the
// table. The resolution label must follow the spin control's visibility, and compression stays
// enabled for all four devices.
TEST_F(ConnectionExportTest, TheColourAndResolutionControlsFollowThePrinterType) {
  const struct {
    int device;
    bool deviceLink, profile, resolutionShown, resolution, keepShown;
  } cases[] = {
      {kLinkedDevice, true, true, true, true, true},    // type 5
      {kFifteenDevice, false, true, true, true, false},  // type 15
      {kFileDevice, false, false, true, true, true},     // type 8
      {kExportDevice, false, false, false, false, true},  // type 7, manufacturer 26
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.device);
    OpenConnection(c.device);
    CQorvikOutputDeviceConnection* const f = Form();
    EXPECT_EQ(f->m_useDeviceLinkedProfilesCheck->IsEnabled(), c.deviceLink);
    EXPECT_EQ(f->m_printerProfileChoice->IsEnabled(), c.profile);
    EXPECT_EQ(f->m_resolutionSpin->IsShown(), c.resolutionShown);
    EXPECT_EQ(f->m_resolutionLabel->IsShown(), c.resolutionShown);
    EXPECT_EQ(f->m_resolutionSpin->IsEnabled(), c.resolution);
    EXPECT_EQ(f->m_keepInputResolutionCheck->IsShown(), c.keepShown);
    EXPECT_TRUE(f->m_compressionChoice->IsEnabled());
    // Setting up the controls for a printer type must not itself leave a pending change.
    EXPECT_FALSE(HasAnyPending());
  }
  // A printer without file output leaves the export section disabled with 300 dpi.
  OpenConnection(kNetworkDevice);
  EXPECT_FALSE(Form()->m_namingCombo->IsEnabled());
  EXPECT_FALSE(Form()->m_resolutionSpin->IsEnabled());
  EXPECT_EQ(Form()->m_resolutionSpin->GetValue(), 300);
}

// For type 8 the page halves the resolution on the way in and doubles it on the way out: 360 shown
// stands for 720 stored, and 400 entered becomes 800 in both ResolutionX and ResolutionY. The
// linked device, of type 5, stores 600 as 600.
TEST_F(ConnectionExportTest, ATypeEightPrinterShowsAndWritesHalfItsResolution) {
  OpenConnection(kFileDevice);
  EXPECT_EQ(Form()->m_resolutionSpin->GetValue(), 360);
  Form()->m_resolutionSpin->SetValue(400.0);
  uitest::Pump();
  EXPECT_EQ(PendingNumber(kFileDevice, "Output/ResolutionX"), 800);
  EXPECT_EQ(PendingNumber(kFileDevice, "Output/ResolutionY"), 800);
  // Another printer type writes what is shown.
  OpenConnection(kLinkedDevice);
  EXPECT_EQ(Form()->m_resolutionSpin->GetValue(), 300);
  Form()->m_resolutionSpin->SetValue(600.0);
  uitest::Pump();
  EXPECT_EQ(PendingNumber(kLinkedDevice, "Output/ResolutionX"), 600);
}

// The list holds the default patterns first and adds the device's own pattern only if it is not
// among them. The fifteen device therefore has four entries with its own at index 3, the file
// device only three.
TEST_F(ConnectionExportTest, AnOwnNamingPatternFollowsTheDefaultOnesAndShowsItsExample) {
  OpenConnection(kFifteenDevice);
  wxComboBox* const naming = Form()->m_namingCombo;
  ASSERT_EQ(naming->GetCount(), 4u);
  EXPECT_EQ(naming->GetString(0), "%count_%jobid_%job_%t_%p_%out_%cm_%res_%work_%date");
  EXPECT_EQ(naming->GetString(3), "%job_%res_%work");
  EXPECT_EQ(naming->GetValue(), "%job_%res_%work");
  // The example replaces each token and keeps the underscores: %job gives FileName, %res gives
  // 0.00x0.00 and %work gives WorkflowName.
  EXPECT_EQ(Form()->m_namingExampleText->GetLabel(), "Example: FileName_0.00x0.00_WorkflowName");
  // Listing and selecting the device's own pattern is display only and must not write it.
  EXPECT_FALSE(IsPending(kFifteenDevice, "Output/FileOutputNaming"));

  // The maker's default pattern is one of the defaults: it is not listed twice.
  OpenConnection(kFileDevice);
  EXPECT_EQ(Form()->m_namingCombo->GetCount(), 3u);
  EXPECT_EQ(Form()->m_namingCombo->GetValue(), "%order_%count_%job_%jobid_%t_%p_%out_%cm");

  // Typing a pattern writes it and shows its example.
  Form()->m_namingCombo->SetValue("%order_%count_%res");
  uitest::Pump();
  EXPECT_EQ(PendingText(kFileDevice, "Output/FileOutputNaming"), "%order_%count_%res");
  // Here %order gives 001, %count gives 100, and %res gives the stored 720, not the 360 that the
  // resolution control shows for this type 8 device.
  EXPECT_EQ(Form()->m_namingExampleText->GetLabel(), "Example: 001_100_720.00x720.00");
}

TEST_F(ConnectionExportTest, AChosenFolderIsStoredWithForwardSlashesInBothKeys) {
  OpenConnection(kFileDevice);
  EXPECT_EQ(Form()->m_exportFolderText->GetValue(), "$(EXPORT)/jobs");
  {
    // The inner scope ends this answer before the next one is set up, so the two dialogs get
    // different replies.
    uitest::ModalAnswer answer([](wxDialog& dialog) {
      // The folder the user picked, as the dialog reports it.
      static_cast<wxDirDialog&>(dialog).wxDirDialogBase::SetPath("C:\\Exports\\Prints");
      return wxID_OK;
    });
    Click(Form()->m_exportFolderSelectButton);
    // Exactly one dialog must have opened; otherwise the path checked below could not have come
    // from the pick.
    EXPECT_EQ(answer.Count(), 1);
  }
  EXPECT_EQ(PendingText(kFileDevice, "Output/OutputFilePath"), "C:/Exports/Prints");
  EXPECT_EQ(PendingText(kFileDevice, "Process/OutputFilePath"), "C:/Exports/Prints");
  EXPECT_EQ(Form()->m_exportFolderText->GetValue(), "C:/Exports/Prints");
  // Cancelled: the start folder stays and is written.
  {
    uitest::ModalAnswer answer(wxID_CANCEL);
    Click(Form()->m_exportFolderSelectButton);
  }
  EXPECT_EQ(PendingText(kFileDevice, "Output/OutputFilePath"), "C:/Exports/Prints");
}

// A folder counts as a network folder when it starts with two slashes of either kind. A single
// leading slash or a placeholder such as $(EXPORT) is local and keeps the user name, password and
// share test disabled.
TEST_F(ConnectionExportTest, OnlyNetworkFoldersOfALocalServerTakeCredentials) {
  OpenConnection(kFileDevice);
  const struct {
    const char* folder;
    bool credentials;
  } cases[] = {{"\\\\host\\share\\out", true}, {"//host/share", true}, {"/srv/exports", false}, {"$(EXPORT)", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder);
    Form()->m_exportFolderText->SetValue(c.folder);
    uitest::Pump();
    EXPECT_EQ(Form()->m_userNameText->IsEnabled(), c.credentials);
    EXPECT_EQ(Form()->m_passwordText->IsEnabled(), c.credentials);
    EXPECT_EQ(Form()->m_testShareButton->IsEnabled(), c.credentials);
    // A typed folder is stored exactly as entered, backslashes included, unlike one picked in the
    // dialog, whose slashes are turned.
    EXPECT_EQ(PendingText(kFileDevice, "Output/OutputFilePath"), c.folder);
  }
}

// The stored password must differ from the typed one yet decode back to it exactly. The ö checks
// that text outside ASCII survives the round trip as UTF-8.
TEST_F(ConnectionExportTest, ThePasswordIsStoredScrambledAndShownPlain) {
  OpenConnection(kFileDevice);
  // The network folder goes in first, because it is what enables the user name and password
  // fields.
  Form()->m_exportFolderText->SetValue("//host/share");
  Form()->m_userNameText->SetValue("printer");
  Form()->m_passwordText->SetValue(wxString::FromUTF8("Geheim-Wört"));
  uitest::Pump();
  const std::string stored = PendingText(kFileDevice, "Output/Password");
  EXPECT_EQ(stored.find("Geheim"), std::string::npos);
  std::string plain;
  // An assertion that stops the test, since plain holds nothing worth comparing when decoding
  // fails.
  ASSERT_TRUE(DecodeScrambledPassword(stored, plain));
  EXPECT_EQ(plain, "Geheim-Wört");
  EXPECT_EQ(PendingText(kFileDevice, "Output/UserName"), "printer");
  // The plain password must not reach the log either.
  EXPECT_FALSE(m_Log.Has("Geheim"));

  // The page reads the stored form back into the plain text.
  Form()->m_exportFolderText->SetValue("//host/share2");
  uitest::Pump();
  EXPECT_EQ(Form()->m_passwordText->GetValue(), wxString::FromUTF8("Geheim-Wört"));
  EXPECT_EQ(Form()->m_userNameText->GetValue(), "printer");
}

// The lists show bare file names, while the ticket stores them behind a folder placeholder:
// picking Press_to_proof.icc writes $(DEVICELINK)/Press_to_proof.icc. The test follows this
// through device links, printer profiles and visual correction, then checks the compression and
// input resolution settings.
TEST_F(ConnectionExportTest, ProfilesAndVisualCorrectionAreWrittenByName) {
  OpenConnection(kLinkedDevice);
  CQorvikOutputDeviceConnection* const f = Form();
  // The enabled device-link list holds the profiles only.
  EXPECT_EQ(Entries(f->m_deviceLinkProfileChoice), (std::vector<wxString>{"Press_to_proof.icc", "Proof_to_press.icc"}));
  EXPECT_TRUE(f->m_useDeviceLinkedProfilesCheck->GetValue());
  EXPECT_EQ(f->m_deviceLinkProfileChoice->GetStringSelection(), "Proof_to_press.icc");
  Pick(f->m_deviceLinkProfileChoice, 0);
  EXPECT_EQ(PendingText(kLinkedDevice, "CMM/DeviceLinkProfile"), "$(DEVICELINK)/Press_to_proof.icc");
  Check(f->m_useDeviceLinkedProfilesCheck, false);
  // Clearing the box is itself a pending change of the profile key: the key stays pending, while
  // the adapter now reads an empty profile and the list is disabled.
  EXPECT_TRUE(IsPending(kLinkedDevice, "CMM/DeviceLinkProfile"));
  EXPECT_EQ(CConnectionAdapter(kLinkedDevice).GetDeviceLinkProfile(), "");
  EXPECT_FALSE(f->m_deviceLinkProfileChoice->IsEnabled());

  EXPECT_EQ(f->m_printerProfileChoice->GetStringSelection(), "sRGB.icc");
  const int adobe = f->m_printerProfileChoice->FindString("AdobeRGB1998.icc");
  // Stops here if the profile is missing, because Pick needs a real index and not wxNOT_FOUND.
  ASSERT_NE(adobe, wxNOT_FOUND);
  Pick(f->m_printerProfileChoice, adobe);
  EXPECT_EQ(PendingText(kLinkedDevice, "CMM/PaperProfile"), "$(REFPROFILES)/AdobeRGB1998.icc");
  // Choosing a printer profile also writes the output colour space, so one pick leaves two keys
  // pending.
  EXPECT_TRUE(IsPending(kLinkedDevice, "Process/OutputColorspace"));

  // Visual correction of a type 8 printer: "None" switches it off and removes the name.
  OpenConnection(kFileDevice);
  wxChoice* const visual = Form()->m_visualCorrectionChoice;
  EXPECT_EQ(Entries(visual), (std::vector<wxString>{"None", "Gloss.vcc", "Matte.vpc"}));
  EXPECT_EQ(visual->GetStringSelection(), "Matte.vpc");
  Pick(visual, 1);
  // Picking a correction writes two keys, the file and the switch that turns it on; the name alone
  // is not enough.
  EXPECT_EQ(PendingText(kFileDevice, "CMM/VisualCorrection"), "$(LIN_VISUAL)/Gloss.vcc");
  EXPECT_EQ(PendingInt(kFileDevice, "CMM/UseVisualCorrection"), 1);
  Pick(visual, 0);
  EXPECT_EQ(PendingInt(kFileDevice, "CMM/UseVisualCorrection"), 0);
  EXPECT_EQ(PendingText(kFileDevice, "CMM/VisualCorrection"), "<none>");

  // Compression by id; keep input resolution as 1 or 0.
  const int zip = Form()->m_compressionChoice->GetSelection();
  EXPECT_EQ(Form()->m_compressionChoice->GetString(zip), "kZIP");
  Pick(Form()->m_compressionChoice, 0);
  // The stored number is the compression's id and not its place in the list: entry 0 writes 1.
  EXPECT_EQ(PendingInt(kFileDevice, "Process/OutputCompression"), 1);
  Check(Form()->m_keepInputResolutionCheck, false);
  EXPECT_EQ(PendingInt(kFileDevice, "Workflow/KeepInputResolution"), 0);
}

// The speed title has no setting of its own: it shows when at least one of the two boxes under it
// does, so the file and JDF devices show none of the three.
TEST_F(ConnectionExportTest, RipAndPrintOnTheFlyShowsForPrinterPortsOnly) {
  const struct {
    int device;
    bool rip, bidirectional;
  } cases[] = {{kNetworkDevice, true, true}, {kFileDevice, false, false}, {kJdfDevice, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.device);
    OpenConnection(c.device);
    EXPECT_EQ(Form()->m_ripAndPrintOnTheFlyCheck->IsShown(), c.rip);
    EXPECT_EQ(Form()->m_printBidirectionalCheck->IsShown(), c.bidirectional);
    EXPECT_EQ(Form()->m_speedTitle->IsShown(), c.rip || c.bidirectional);
  }
  OpenConnection(kNetworkDevice);
  // The box starts checked, so clearing it below is a real change.
  EXPECT_TRUE(Form()->m_printBidirectionalCheck->GetValue());
  Check(Form()->m_printBidirectionalCheck, false);
  // PrintDirection runs against the box: clearing bidirectional printing writes 1. RipAndPrint
  // runs with its box, where checking writes 1.
  EXPECT_EQ(PendingInt(kNetworkDevice, "Output/Prn/Specific/PrintDirection"), 1);
  Check(Form()->m_ripAndPrintOnTheFlyCheck, true);
  EXPECT_EQ(PendingInt(kNetworkDevice, "Output/Prn/Printer/RipAndPrint"), 1);
}

}  // namespace
}  // namespace devicepages_test
