#include <wx/app.h>
#include <wx/init.h>

#include <fstream>

#include "PondrelDlg.h"
#include "StallordFixture.h"
#include "platform/spooler.h"

namespace {

using stallord_test::StallordTest;

class Dialog : public StallordTest {
 protected:
  pondrel::PondrelDlg* open() {
    auto* dialog = new pondrel::PondrelDlg(std::make_unique<pondrel::PondrelController>());
    dialog->Show();
    return dialog;
  }
  static void click(wxWindow* button) {
    wxCommandEvent event(wxEVT_BUTTON, button->GetId());
    event.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(event);
  }
};

TEST_F(Dialog, ShowsItsControlsWithInstallAsTheDefault) {
  auto* dialog = open();
  EXPECT_EQ(dialog->GetTitle(), "Zantrel Tarvo Vururazir Driver");
  EXPECT_EQ(dialog->NameField()->GetValue(), "Zantrel Tarvo Vururazir Driver");
  EXPECT_EQ(dialog->InstallButton()->GetLabel(), "Install printer");
  EXPECT_EQ(dialog->GetDefaultItem(), dialog->InstallButton());
  EXPECT_EQ(dialog->FindWindow(pondrel::kIdExit)->GetLabel(), "Exit");
  EXPECT_EQ(dialog->FindWindow(pondrel::kIdCleanup)->GetLabel(), "Cleanup");
  EXPECT_EQ(dialog->StatusLine()->GetLabel(), "");
  dialog->InstallButton()->SetLabel("Changed");
  dialog->NameField()->SetValue("Office");
  EXPECT_EQ(dialog->InstallButton()->GetLabel(), "Install printer");
  dialog->Destroy();
}

TEST_F(Dialog, ClickingInstallShowsWaitThenTheLibrarysTexts) {
  auto* dialog = open();
  dialog->NameField()->SetValue("Office");
  click(dialog->InstallButton());
  EXPECT_EQ(dialog->StatusLine()->GetLabel(), "Success: Printer installed!  code:0");
  const std::string log = logText();
  const auto wait = log.find("ProgressCallback: Wait...");
  const auto first = log.find("ProgressCallback: Success: InstallPrinter Inf code:0");
  const auto last = log.find("ProgressCallback: Success: Printer installed!  code:0");
  ASSERT_NE(wait, std::string::npos);
  EXPECT_LT(wait, first);
  EXPECT_LT(first, last);
  EXPECT_NE(last, std::string::npos);
  EXPECT_EQ(plat::spooler::snapshot().printers.at(0).printerName, "Office");

  click(dialog->FindWindow(pondrel::kIdCleanup));
  EXPECT_EQ(dialog->StatusLine()->GetLabel(), "CleanPsPrinterH Cleanup is complete");
  EXPECT_TRUE(plat::spooler::snapshot().printers.empty());
  dialog->Destroy();
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();  // listing needs no display
  wxApp::SetInstance(new wxApp());
  if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) return 1;
  const int result = RUN_ALL_TESTS();
  wxTheApp->OnExit();
  wxEntryCleanup();
  return result;
}
