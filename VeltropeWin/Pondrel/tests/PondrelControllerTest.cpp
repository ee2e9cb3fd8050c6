/*
 * Drives a PondrelController without a window and checks its results from three sides: the texts
 * that reach a recording view, the printers in the spooler's snapshot, and the log text the
 * fixture returns. Each test builds its controller through the fixture's make(), which attaches
 * the shared view before a button handler runs. Installation comes before clean-up wherever a
 * removal is to be observed, and the log is read after the controller has gone where its whole
 * life matters.
 */
#include "PondrelController.h"

#include "StallordFixture.h"
#include "platform/spooler.h"

namespace {

using stallord_test::StallordTest;

// Stands in for the dialog: a name field and the texts the status line showed.
class FakeView : public pondrel::PondrelView {
 public:
  std::wstring ReadPrinterName() override { return name; }
  bool WriteControls(const std::wstring& printerName, const std::wstring& status) override {
    // Written back as the dialog would do it, so a later ReadPrinterName() returns what the
    // controller last wrote.
    name = printerName;
    // Repeats in a row are folded into one entry: writing "Wait..." twice and then a result leaves
    // two entries. A text that returns after a different one is recorded again.
    if (shown.empty() || shown.back() != status) shown.push_back(status);
    return true;
  }
  void SetInstallCaption(const std::wstring& caption) override { this->caption = caption; }
  void WriteCupsLine(const std::wstring& line) override { cupsLine = line; }

  std::wstring name = pondrel::kDriverName;
  std::wstring caption;
  std::wstring cupsLine;
  std::vector<std::wstring> shown;
};

class Controller : public StallordTest {
 protected:
  std::unique_ptr<pondrel::PondrelController> make(const std::string& library = "Stallord.dll") {
    auto controller = std::make_unique<pondrel::PondrelController>(library);
    controller->Attach(&view_);
    return controller;
  }
  // The controller keeps only a raw pointer to this view. The fixture outlives the controllers,
  // which are locals of the test bodies.
  FakeView view_;
};

TEST_F(Controller, InstallShowsWaitThenEveryTextOfTheLibrary) {
  auto controller = make();
  ASSERT_TRUE(controller->LibraryLoaded());
  controller->OnInstall();
  // Stops the test before the indexing below; three entries also keep the first, second and last
  // checks on different texts.
  ASSERT_GE(view_.shown.size(), 3u);
  EXPECT_EQ(view_.shown[0], L"Wait...");
  EXPECT_EQ(view_.shown[1], L"Success: InstallPrinter Inf code:0");
  EXPECT_EQ(view_.shown.back(), L"Success: Printer installed!  code:0");
  EXPECT_EQ(controller->Status(), L"Success: Printer installed!  code:0");
  EXPECT_EQ(plat::spooler::snapshot().printers.size(), 1u);

  // Again: the printer exists already, which the library reports and the installation survives.
  view_.shown.clear();
  // Called directly because OnInstall() returns nothing, and the result is what shows that code
  // 1802 did not end the installation.
  EXPECT_TRUE(controller->CreatePrinter(pondrel::kDriverName, L".\\", L".\\Release\\", pondrel::kDriverName));
  EXPECT_NE(std::find(view_.shown.begin(), view_.shown.end(), L"Error: AddPrinter code:1802"), view_.shown.end());
  // The empty third argument, the driver path, is the only change from the call above, so it alone
  // accounts for the failure.
  EXPECT_FALSE(controller->CreatePrinter(pondrel::kDriverName, L".\\", L"", pondrel::kDriverName));
}

TEST_F(Controller, CleanupRemovesTheDefaultInstallationWhateverTheNameField) {
  auto controller = make();
  controller->OnInstall();
  // Changed after the installation, so a clean-up that followed the field would look for a printer
  // that was never made.
  view_.name = L"Something else";
  view_.shown.clear();
  controller->OnCleanup();
  EXPECT_EQ(view_.shown.front(), L"Wait...");
  EXPECT_EQ(view_.shown.back(), L"CleanPsPrinterH Cleanup is complete");
  EXPECT_TRUE(plat::spooler::snapshot().printers.empty());
  // Nothing is left to remove by now, and a repeated clean-up still counts as success.
  EXPECT_TRUE(controller->Cleanup(pondrel::kDriverName));
}

TEST_F(Controller, AMissingLibraryOrExportIsShownOnBothButtons) {
  const struct {
    std::string library;
    std::wstring install;
    std::wstring cleanup;
  } cases[] = {
      {stallord_test::programFolder() + "/missing/libStallord.so", L"libStallord.so not found", L"libStallord.so not found"},
      {stallord_test::programFolder() + "/libpondrel_test_empty.so", L"SetupPsPrinterH not found", L"CleanPsPrinterH not found"},
  };
  // The view is shared by both cases and keeps its earlier texts, so only the last entry is
  // compared.
  for (const auto& c : cases) {
    auto controller = make(c.library);
    controller->OnInstall();
    EXPECT_EQ(controller->Status(), c.install);
    EXPECT_EQ(view_.shown.back(), c.install);
    controller->OnCleanup();
    EXPECT_EQ(controller->Status(), c.cleanup);
    EXPECT_FALSE(controller->Cleanup(pondrel::kDriverName));
  }
  EXPECT_TRUE(plat::spooler::snapshot().printers.empty());
  const std::string log = logText();
  EXPECT_NE(log.find(" **ERROR** CreatePrinter: libStallord.so could not be loaded. Exiting..."), std::string::npos);
  EXPECT_NE(log.find(" **ERROR** CPondrelDlg::Cleanup: CleanPsPrinterH() not found in libStallord.so. Exiting..."),
            std::string::npos);
}

TEST_F(Controller, BothLoggersWriteIntoTheInstallersFile) {
  {
    auto controller = make();
    controller->OnInstall();
    controller->OnNameChanged();
    EXPECT_EQ(view_.caption, L"Install printer");
  }
  const std::string log = logText();
  EXPECT_NE(log.find("-> **************************************"), std::string::npos);
  EXPECT_NE(log.find("-> CPondrelDlg::CPondrelDlg Constructor called"), std::string::npos);
  EXPECT_NE(log.find("-> Stallord.dll::DllMain(DLL_PROCESS_ATTACH) called"), std::string::npos);
  EXPECT_NE(log.find(" INFO: PondrelDlg: ProgressCallback: Wait..."), std::string::npos);
  EXPECT_NE(log.find(" SUCCESS: CreatePrinter: SetupPsPrinterH() succeeded. Printer is now installed"), std::string::npos);
  EXPECT_NE(log.find("-> CPondrelDlg::OnEnChangeEdit2() Called"), std::string::npos);
}

class SilentController : public Controller {
 protected:
  // Overrides the fixture's virtual level, so the inherited set-up runs unchanged with logging
  // off.
  int logLevel() const override { return 0; }
};

TEST_F(SilentController, LevelZeroWritesNoLogFileFromEitherLogger) {
  {
    auto controller = make();
    controller->OnInstall();
    // Progress texts still reach the status at level zero; only the files are absent.
    EXPECT_EQ(controller->Status(), L"Success: Printer installed!  code:0");
    controller->OnCleanup();
  }
  // Looks at the working folder's own entries and does not descend into subfolders.
  for (const auto& entry : stallord_test::fs::directory_iterator(work_)) {
    EXPECT_NE(entry.path().extension(), ".log") << entry.path();
  }
}

}  // namespace
