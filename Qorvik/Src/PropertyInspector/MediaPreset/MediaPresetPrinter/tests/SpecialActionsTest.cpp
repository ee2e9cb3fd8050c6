// The special settings page's buttons and reactions: the printer warm-up through the server,
// the calibration program, the L25500 defaults, the heater rows, the display unit and the keys
// the page follows.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <unistd.h>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/msgdlg.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>

#include "Adapter/QorvikMediaPrinterOptionsAdapter.h"
#include "CustomControl/Button.h"
#include "CustomControl/ChoiceEllipsis.h"
#include "CustomControl/Labels.h"
#include "DeliveredEnglish.h"
#include "Dialogs/InfoPopup.h"
#include "Event/Broadcaster.h"
#include "Event/ViewEvents.h"
#include "HelperClass/ApplicationLauncher.h"
#include "Login/LoginApp.h"
#include "MediaPresetPrinter/SpecialPageForm.h"
#include "SpecialPrinters.h"
#include "SpinControl/SpinCtrlDbl.h"

namespace special_test {
namespace {

namespace fs = std::filesystem;

// What each modal popup showed: its title and its message.
struct Shown {
  wxString title;
  wxString message;
};

// Fixture for tests that press the page's controls and look at what comes of it: commands sent to
// the server, stored values, log entries and popups. A test hands Note to a uitest::ModalAnswer,
// and the popups shown while that lives collect in m_shown.
class SpecialActions : public SpecialPrinters {
 protected:
  void SetUp() override {
    SpecialPrinters::SetUp();
    // A translated text is its key in angle brackets, so a check tells a translated text from a
    // bare key and also shows which key was used.
    for (const char* key : {"S_RequestWarmup", "S_PrinterWarmup", "S_PrinterStartedWarmingUp", "kPrinterConnectionbusy",
                            "kPrinterConnectionnotok", "Unknown", "kPrinternotvalidMessage", "Error", "kOk"})
      Translate(key, std::string("<") + key + ">");
  }
  // Answers every popup, noting what it showed.
  std::function<int(wxDialog&)> Note() {
    // The two popup kinds keep their message in different places, so both are tried; any other
    // dialog is noted with an empty message. The handler holds the fixture's pointer and must not
    // outlive it.
    return [this](wxDialog& dialog) {
      auto* const popup = dynamic_cast<CInfoPopup*>(&dialog);
      auto* const box = dynamic_cast<wxMessageDialog*>(&dialog);
      m_shown.push_back({dialog.GetTitle(), popup ? popup->GetMessage()->GetLabel() : box ? box->GetMessage() : ""});
      return wxID_OK;
    };
  }
  // Delivers queued events until `count` popups were shown or two seconds have passed.
  bool PumpUntilShown(size_t count) {
    // The short sleep gives the answer time to arrive between two pumps, and the steady clock
    // keeps a change of the system time from stretching the wait. The result is returned so that
    // the caller can stop before it reads m_shown.back() of an empty list.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (m_shown.size() < count && std::chrono::steady_clock::now() < end) {
      uitest::Pump();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return m_shown.size() >= count;
  }
  // Keeps delivering events for the full time with no early end, which is what a check that
  // nothing further happens needs.
  void PumpFor(std::chrono::milliseconds time) {
    const auto end = std::chrono::steady_clock::now() + time;
    while (std::chrono::steady_clock::now() < end) {
      uitest::Pump();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  void AnswerWarmUp(int result) {
    // Scripts the server's reply to warm-up requests so that it carries this result. The warm-up
    // test calls it anew for each result and removes the script afterwards with clearScript.
    dravix::SimScript script;
    script.fixed = true;
    script.answerKeys = {dravix::KeyValue::scalar("Port/Status/RequestResult", dravix::TicketValue::number(result))};
    Server().scriptCommand("remote.prn.request", script);
  }

  // Grows during a test, oldest first, so a check for a new popup compares with the size before
  // the press.
  std::vector<Shown> m_shown;
};

TEST_F(SpecialActions, WarmUpSendsItsRecordAndShowsTheServersAnswer) {
  constexpr int kPreset = 57;
  AddPrinter(kPreset, 500, 19, {{117, "Warm up", 0, {}}});
  LogIn();
  // As the driver does after its login: the port-status keys come as notifications.
  CLoginApp::GetInstance()->SubscribeNotifications();
  DeviceSpecialProperties* const page = ShowPage(kPreset);
  wxStaticText* const status = page->GetForm()->m_warmUpStatusLabel;
  ASSERT_TRUE(page->GetForm()->m_warmUpButton->IsShown());
  // Has to be in place before the first press, because a modal popup otherwise waits for a user.
  uitest::ModalAnswer answer(Note());

  Raise(page->GetForm()->m_warmUpButton, wxEVT_BUTTON);
  const auto records = Commands("remote.prn.request");
  ASSERT_EQ(records.size(), 1u);
  const std::vector<uint8_t>& block = records.back().request;
  // Six four-byte words, 24 bytes, are followed by 516 zero bytes, which makes 540. Word 1 repeats
  // this total and word 2 carries the preset's id, so a change of the record's size shows up in
  // more than one check.
  ASSERT_EQ(block.size(), 540u);
  EXPECT_EQ(static_cast<uint32_t>(WordAt(block, 0)), 0x49494949u);
  EXPECT_EQ(WordAt(block, 1), 540);
  EXPECT_EQ(WordAt(block, 2), kPreset);
  EXPECT_EQ(WordAt(block, 3), 0);
  EXPECT_EQ(WordAt(block, 4), 0);
  EXPECT_EQ(WordAt(block, 5), 3);
  EXPECT_EQ(std::count(block.begin() + 24, block.end(), 0), 516);
  // Read before events are pumped, while the page is still waiting; the answer then clears the
  // text again.
  EXPECT_EQ(status->GetLabel(), "<S_RequestWarmup>");
  ASSERT_TRUE(PumpUntilShown(1));
  // The title is the translated text in capitals, which is why even the key inside the brackets is
  // upper case here.
  EXPECT_EQ(m_shown.back().title, "<S_PRINTERWARMUP>");
  EXPECT_EQ(m_shown.back().message, "<S_PrinterStartedWarmingUp>");
  EXPECT_EQ(status->GetLabel(), "");

  const struct {
    int result;
    const char* title;
    const char* message;
    const char* label;
  } cases[] = {
      {1, "<S_PRINTERWARMUP>", "<kPrinterConnectionbusy>", ""},
      {2, "<S_PRINTERWARMUP>", "<kPrinterConnectionnotok>", ""},
      {3, "<S_PRINTERWARMUP>", "<Unknown>", ""},
      {-1, "<ERROR>", "<kPrinternotvalidMessage>", "<S_RequestWarmup>"},
  };
  // Results 1 to 3 differ in the message alone and clear the status text. With -1 the popup has
  // the error title and the waiting text stays on the page.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.result);
    AnswerWarmUp(c.result);
    const size_t before = m_shown.size();
    Raise(page->GetForm()->m_warmUpButton, wxEVT_BUTTON);
    ASSERT_TRUE(PumpUntilShown(before + 1));
    EXPECT_EQ(m_shown.back().title, c.title);
    EXPECT_EQ(m_shown.back().message, c.message);
    EXPECT_EQ(status->GetLabel(), c.label);
  }

  // Two presses before the answer: two records, one popup.
  Server().clearScript("remote.prn.request");
  const size_t before = m_shown.size();
  Raise(page->GetForm()->m_warmUpButton, wxEVT_BUTTON);
  Raise(page->GetForm()->m_warmUpButton, wxEVT_BUTTON);
  // The commands add up over the whole test: one first press, four scripted results and these two
  // presses make seven.
  EXPECT_EQ(Commands("remote.prn.request").size(), 7u);
  ASSERT_TRUE(PumpUntilShown(before + 1));
  // A second popup would come after the first, so the test goes on pumping for a while before it
  // counts again.
  PumpFor(std::chrono::milliseconds(300));
  EXPECT_EQ(m_shown.size(), before + 1);
}

TEST_F(SpecialActions, TheFirstAnswerEndsTheWaitWhereverItComesFrom) {
  AddPrinter(59, 500, 19, {{117, "Warm up", 0, {}}});
  LogIn();
  DeviceSpecialProperties* const page = ShowPage(59);
  // Answers are matched by the port-status ticket, whose id is not the preset's, so the test asks
  // the adapter for it.
  const int port = QorvikMediaSpecialSettingsAdapter(59).GetPortStatusTicketID();
  uitest::ModalAnswer answer(Note());
  Broadcaster* const broadcaster = Broadcaster::GetInstance();
  // Plays the server's part: this test doesn't subscribe to notifications and sends the key
  // through the broadcaster instead. Pumping right away lets the page handle one key before the
  // next check.
  const auto notify = [&](int type, int id) {
    broadcaster->NotifyKeyChanged("Port/Status/RequestResult", type, id, 0, nullptr, 0);
    uitest::Pump();
  };
  notify(TT_PORT, port);
  EXPECT_TRUE(m_shown.empty()) << "no request, no answer";
  Raise(page->GetForm()->m_warmUpButton, wxEVT_BUTTON);
  // The preset's own key ends the wait but names no port-status ticket: nothing is shown.
  notify(TT_MEDIAPRESET, 59);
  // The wait is already over, so even the right port's key shows nothing now.
  notify(TT_PORT, port);
  EXPECT_TRUE(m_shown.empty());
  // Another port's answer is not the page's.
  Raise(page->GetForm()->m_warmUpButton, wxEVT_BUTTON);
  // The foreign port's key is ignored without ending the wait, which the popup after the next
  // notification proves.
  notify(TT_PORT, port + 1);
  EXPECT_TRUE(m_shown.empty());
  notify(TT_PORT, port);
  ASSERT_EQ(m_shown.size(), 1u);
  EXPECT_EQ(m_shown.back().message, "<S_PrinterStartedWarmingUp>");
}

// No answer follows a refused request: the page says so at once and waits no longer.
TEST_F(SpecialActions, AFailedWarmUpRequestEndsTheWaitAndSaysSo) {
  // The delivered texts replace the bracketed keys of SetUp, because this test checks the very
  // wording the user reads.
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  AddPrinter(58, 500, 19, {{117, "Warm up", 0, {}}});
  Server().failCommand("remote.prn.request", -2002);
  LogIn();
  DeviceSpecialProperties* const page = ShowPage(58);
  uitest::ModalAnswer answer(Note());
  Raise(page->GetForm()->m_warmUpButton, wxEVT_BUTTON);
  EXPECT_TRUE(m_Log.Has("Warming up of the printer with ID -> 58 failed", 1));
  // No events are pumped between the press and this check: a refused request is reported from
  // within the button's handler.
  ASSERT_EQ(m_shown.size(), 1u);
  EXPECT_EQ(m_shown[0].title, "PRINTER WARM UP");
  EXPECT_EQ(m_shown[0].message, "The warm-up request failed.");
  EXPECT_EQ(page->GetForm()->m_warmUpStatusLabel->GetLabel(), "");
  // A later answer for the page's port is no answer to that request.
  const int port = QorvikMediaSpecialSettingsAdapter(58).GetPortStatusTicketID();
  Broadcaster::GetInstance()->NotifyKeyChanged("Port/Status/RequestResult", TT_PORT, port, 0, nullptr, 0);
  uitest::Pump();
  EXPECT_EQ(m_shown.size(), 1u);
}

// A stand-in for the calibration program: it records the parameters it is handed, then keeps
// running for a while.
class StandInProgram {
 public:
  // The process id in the directory's name keeps test processes that run side by side out of each
  // other's files.
  StandInProgram() : m_dir(fs::temp_directory_path() / ("special_calibration_" + std::to_string(::getpid()))) {
    fs::create_directories(m_dir);
    std::ofstream script(m_dir / "Brisvane");
    // The fourth argument is the number of an open descriptor from which the script reads its
    // parameters. They are written under a temporary name and then renamed, so Parameters can't
    // pick up a half-written file. The sleep keeps the program alive for the test's second press.
    script << "#!/bin/bash\n"
           << "cat <&\"$4\" > '" << (m_dir / "params.tmp").string() << "'\n"
           << "mv '" << (m_dir / "params.tmp").string() << "' '" << (m_dir / "params").string() << "'\n"
           << "sleep 2\n";
    // Closing writes out the buffered text, and a file still open for writing can be refused as
    // busy when it is started.
    script.close();
    fs::permissions(m_dir / "Brisvane", fs::perms::owner_all);
    auto process = std::make_unique<PlatformProcessLauncher>();
    // The launcher takes over the object below, so this pointer is only borrowed. It serves the
    // destructor, which has to wait for the program while the launcher still holds the object.
    m_process = process.get();
    ApplicationLauncher* const launcher = ApplicationLauncher::GetInstance();
    launcher->SetProcessLauncher(std::move(process));
    launcher->SetParameterSet(std::make_unique<BrisvaneParameterSet>());
    launcher->SetApplication((m_dir / "Brisvane").string(), "5.4.0.1");
  }
  ~StandInProgram() {
    // The wait comes first because the program still works in m_dir, and because m_process must
    // not be used once the launcher has given up its process launcher.
    if (m_process->Started()) m_process->Started()->wait(10000);
    ApplicationLauncher* const launcher = ApplicationLauncher::GetInstance();
    launcher->SetProcessLauncher(nullptr);
    launcher->SetParameterSet(nullptr);
    launcher->SetApplication("", "");
    std::error_code ec;
    // The overload with an error code reports a failure instead of throwing, which matters in a
    // destructor.
    fs::remove_all(m_dir, ec);
  }
  // The parameters as the program received them, once it wrote them.
  std::string Parameters() const {
    // Polls up to 500 times at 10 ms, about five seconds. If the file never appears, the result is
    // an empty string and the caller's search fails instead of hanging.
    for (int i = 0; i < 500 && !fs::exists(m_dir / "params"); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Read in binary because names and values are separated by zero bytes, which must come through
    // unchanged.
    std::ifstream in(m_dir / "params", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

 private:
  fs::path m_dir;
  PlatformProcessLauncher* m_process = nullptr;
};

TEST_F(SpecialActions, CalibrateCommitsTheUnsavedChangesBeforeTheProgramStarts) {
  StandInProgram program;
  SetText(TT_PRINTERINFO, 202, "Output/Prn/Info/Manufacturer/PrnName", "Roll printer");  // the printer's info
  LogIn();
  DeviceSpecialProperties* const page = ShowPage(kRollPrinter);
  CQorvik_SpecialPage_5_0& f = *page->GetForm();
  f.m_outputTrayChoice->SetSelection(0);
  Raise(f.m_outputTrayChoice, wxEVT_CHOICE);
  // Makes sure there is something to commit; otherwise the checks after the press would prove
  // nothing about the button.
  ASSERT_TRUE(Pending(TT_MEDIAPRESET, kRollPrinter));
  uitest::ModalAnswer answer(Note());

  Raise(f.m_calibrateButton, wxEVT_BUTTON);
  // Entry 0 of the choice stands for the value 1. The server holds it as soon as the press
  // returns, so the program can read it from there.
  EXPECT_EQ(ServerValue(TT_MEDIAPRESET, kRollPrinter, "Output/Prn/Specific/OutputUnit"), "1");
  EXPECT_FALSE(Pending(TT_MEDIAPRESET, kRollPrinter));
  EXPECT_TRUE(m_Log.Has("DeviceSpecialProperties::OnLaunchNewCalibration(),Brisvane launched for new caliberation", 4));
  const std::string parameters = program.Parameters();
  // The length is given because a plain literal would end at its first zero byte: 19 characters of
  // name, a zero, "202" and a zero make 24. The literal is split before 202 since "\0202" would be
  // read as one octal escape followed by a 2.
  EXPECT_NE(parameters.find(std::string("KEY_TARVO_PRINTERID\0" "202\0", 24)), std::string::npos);
  EXPECT_NE(parameters.find(std::string("KEY_TARVO_MEDIASETID\0" "0\0", 23)), std::string::npos);

  // While the program still runs, a second press only logs, with the server's address.
  Raise(f.m_calibrateButton, wxEVT_BUTTON);
  EXPECT_TRUE(m_Log.Has("DeviceSpecialProperties::OnLaunchNewCalibration(),Brisvane Already Running on " +
                            CLoginApp::GetInstance()->GetServer().utf8_string(),
                        1));
  EXPECT_TRUE(m_shown.empty()) << (m_shown.empty() ? std::string() : m_shown[0].message.utf8_string());
}

// A commit the server refuses starts no calibration: the program would read the values the
// server holds, not the ones on the page. The user is told why, and the change stays pending.
TEST_F(SpecialActions, ARefusedCommitStartsNoCalibrationAndTellsWhy) {
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  StandInProgram program;
  SetText(TT_PRINTERINFO, 202, "Output/Prn/Info/Manufacturer/PrnName", "Roll printer");
  LogIn();
  DeviceSpecialProperties* const page = ShowPage(kRollPrinter);
  CQorvik_SpecialPage_5_0& f = *page->GetForm();
  // Remembered before the edit, so that the end of the test can show the server's copy untouched.
  const std::string stored = ServerValue(TT_MEDIAPRESET, kRollPrinter, "Output/Prn/Specific/OutputUnit");
  f.m_outputTrayChoice->SetSelection(0);
  Raise(f.m_outputTrayChoice, wxEVT_CHOICE);
  ASSERT_TRUE(Pending(TT_MEDIAPRESET, kRollPrinter));
  uitest::ModalAnswer answer(Note());
  // Refuses writes to media presets from here on. It is set after the edit, so that what it meets
  // is the commit made by the button.
  Server().failCommand("write:" + std::to_string(TT_MEDIAPRESET), COMERR_ACCESS_DENIED);
  Raise(f.m_calibrateButton, wxEVT_BUTTON);
  // The fault is lifted before the checks, so it affects nothing but the commit made by that
  // press.
  Server().clearFaults();
  ASSERT_EQ(m_shown.size(), 1u);
  EXPECT_EQ(m_shown[0].message.utf8_string(), "The server refused the changes: access denied. They were not saved.");
  EXPECT_FALSE(m_Log.Has("DeviceSpecialProperties::OnLaunchNewCalibration(),Brisvane launched for new caliberation", 4))
      << "no calibration on the values the server holds";
  EXPECT_EQ(ServerValue(TT_MEDIAPRESET, kRollPrinter, "Output/Prn/Specific/OutputUnit"), stored);
  EXPECT_TRUE(Pending(TT_MEDIAPRESET, kRollPrinter));
}

TEST_F(SpecialActions, TheL25500DefaultsButtonActsOnlyOnAnL25500) {
  LogIn();
  uitest::ModalAnswer answer(Note());
  {
    DeviceSpecialProperties* const page = ShowPage(kRollPrinter);
    wxButton* const button = page->GetForm()->m_l25500SetDefaultsButton;
    // Enabled by hand so that the press reaches the handler whatever state the page gave the
    // button; the handler's own look at the printer is what is tested.
    button->Enable();
    Raise(button, wxEVT_BUTTON);
    EXPECT_TRUE(button->IsEnabled());
    EXPECT_TRUE(m_shown.empty());
    EXPECT_FALSE(Pending(TT_MEDIAPRESET, kRollPrinter));
  }
  // The test's L25500 has no medium list to take defaults from.
  DeviceSpecialProperties* const page = ShowPage(kL25500Printer);
  wxButton* const button = page->GetForm()->m_l25500SetDefaultsButton;
  Raise(button, wxEVT_BUTTON);
  ASSERT_EQ(m_shown.size(), 1u);
  EXPECT_EQ(m_shown.back().message, "Error! Unable to set default values");
  // The failed attempt leaves the button enabled, so it can be pressed again.
  EXPECT_TRUE(button->IsEnabled());
}

TEST_F(SpecialActions, HeaterRowsWriteOneValuePerHeaterType) {
  // The heater arrays run in parallel, one entry per heater. The high digit of the type picks the
  // row: 0x12 and 0x15 belong to the pre-heater, while 0x31 takes the print heater's value.
  SetNumbers<int>(TT_PRINTEROPTIONS, kRollPrinter, PrinterOptionsKey::kHeaterType, {0x12, 0x15, 0x31});
  // The refresh ranges the temperature fields as the printer describes its heaters.
  SetNumbers<double>(TT_PRINTEROPTIONS, kRollPrinter, PrinterOptionsKey::kHeaterMin, {15, 15, 15});
  SetNumbers<double>(TT_PRINTEROPTIONS, kRollPrinter, PrinterOptionsKey::kHeaterMax, {90, 90, 90});
  LogIn();
  DeviceSpecialProperties* const page = ShowPage(kRollPrinter);
  CQorvik_SpecialPage_5_0& f = *page->GetForm();
  const auto celsius = [] {
    std::vector<double> values;
    BasePropertyAdapter().GetDoubleArray(TT_MEDIAPRESET, kRollPrinter, "Output/Prn/Specific/Heaters/Celsius", values);
    return values;
  };
  // A disabled field is written as 0, so the fields must be enabled before their values can count.
  for (wxWindow* w : std::vector<wxWindow*>{f.m_heaterPreHeaterTempSpin, f.m_heaterPrintHeaterTempSpin,
                                            f.m_heaterPreHeaterOffCheck})
    w->Enable();
  // Both fields are filled before the first event, because one event writes the values of all rows
  // together.
  f.m_heaterPreHeaterTempSpin->ChangeValue(40);
  f.m_heaterPrintHeaterTempSpin->ChangeValue(55);

  // Both 0x1_ heaters belong to the pre-heater row: only the first takes its value.
  f.m_heaterPreHeaterOffCheck->SetValue(true);
  Raise(f.m_heaterPreHeaterOffCheck, wxEVT_CHECKBOX);
  for (wxWindow* w : std::vector<wxWindow*>{f.m_heaterPreHeaterTempSpin, f.m_heaterPreHeaterTempLabel,
                                            f.m_heaterPreHeaterTempUnitLabel})
    EXPECT_FALSE(w->IsEnabled()) << w->GetId();
  // The ticked box turns the first pre-heater's value into 0, the second one is 0 in any case, and
  // 55 comes from the print heater although its field sent no event.
  EXPECT_EQ(celsius(), (std::vector<double>{0, 0, 55}));
  f.m_heaterPreHeaterOffCheck->SetValue(false);
  Raise(f.m_heaterPreHeaterOffCheck, wxEVT_CHECKBOX);
  EXPECT_TRUE(f.m_heaterPreHeaterTempSpin->IsEnabled());
  EXPECT_EQ(celsius(), (std::vector<double>{40, 0, 55}));
  // A disabled field beside an unticked "Heater Off" box gives 0.
  f.m_heaterPreHeaterTempSpin->Disable();
  // The event comes from the print heater's field, yet the pre-heater's entry drops from 40 to 0:
  // the whole array is built anew from the state of the fields.
  Raise(f.m_heaterPrintHeaterTempSpin, wxEVT_TEXT);
  EXPECT_EQ(celsius(), (std::vector<double>{0, 0, 55}));

  // Handing control to the printer's panel sets the use flag to 0 for all three heaters and locks
  // the temperature field.
  f.m_heaterByPrinterPanelRadio->SetValue(true);
  Raise(f.m_heaterByPrinterPanelRadio, wxEVT_RADIOBUTTON);
  std::vector<int> use;
  BasePropertyAdapter().GetIntArray(TT_MEDIAPRESET, kRollPrinter, "Output/Prn/Specific/Heaters/UseValue", use);
  EXPECT_EQ(use, (std::vector<int>{0, 0, 0}));
  EXPECT_FALSE(f.m_heaterPrintHeaterTempSpin->IsEnabled());
  EXPECT_FALSE(f.m_heaterPreHeaterOffCheck->GetValue());
}

TEST_F(SpecialActions, AUnitChangeConvertsThePatchAndDuplexLengthsOnly) {
  LogIn();
  DeviceSpecialProperties* const page = ShowPage(kRollPrinter);
  CQorvik_SpecialPage_5_0& f = *page->GetForm();
  const wxString mm = GetUnitConverter().GetUnitName();
  EXPECT_EQ(f.m_patchSize1UnitLabel->GetLabel(), mm);
  // 25.4 mm are exactly one inch, so the conversion below has to give 1.0. The spread value is set
  // as well, as the counterpart that must stay 1.5.
  f.m_patchSize1Spin->ChangeValue(25.4);
  f.m_whiteSpreadChokeSpin->ChangeValue(1.5);
  const wxString spreadUnit = f.m_whiteSpreadChokeUnitLabel->GetLabel();

  // The shared converter is switched before the event goes out, since the page's labels are
  // expected to match its unit name afterwards.
  GetUnitConverter().SetUnit(UNIT_INCH);
  wxCommandEvent changed(EVT_MEASUREMENT_UNIT_CHANGED, UNIT_INCH);
  page->GetEventHandler()->ProcessEvent(changed);
  EXPECT_NEAR(f.m_patchSize1Spin->GetValue(), 1.0, 1e-9);
  EXPECT_DOUBLE_EQ(f.m_patchSize1Spin->GetIncrement(), 0.01);
  const wxString inch = GetUnitConverter().GetUnitName();
  // If both units had the same name, the label checks below would pass without any change on the
  // page.
  ASSERT_NE(inch, mm);
  for (wxWindow* label : std::vector<wxWindow*>{f.m_patchSize1UnitLabel, f.m_patchSize2UnitLabel,
                                                f.m_patchDistanceUnitLabel, f.m_duplexHorizontalAdjustUnitLabel,
                                                f.m_duplexVerticalAdjustUnitLabel})
    EXPECT_EQ(label->GetLabel(), inch) << label->GetId();
  EXPECT_DOUBLE_EQ(f.m_whiteSpreadChokeSpin->GetValue(), 1.5);
  EXPECT_EQ(f.m_whiteSpreadChokeUnitLabel->GetLabel(), spreadUnit);
  EXPECT_TRUE(page->AreControlsReady());
  EXPECT_FALSE(Pending(TT_MEDIAPRESET, kRollPrinter)) << "converted values are no edits";
  m_frame->Frame()->SetSize(wxSize(700, 400));
  uitest::PumpPaints(m_frame->Frame(), 2);
  EXPECT_FALSE(uitest::SaveCapture(m_frame->Frame(), "SpecialUnitChangedToInch").empty());
}

TEST_F(SpecialActions, ThePrintModeGroupWritesWhatItSelectsAndTheResetFallsBackToThePrinter) {
  constexpr int kPrinter = 206;
  namespace K = PrinterOptionsKey;
  AddPrinter(kPrinter, 500, 1, {});
  SetNumbers<int>(TT_PRINTEROPTIONS, kPrinter, K::kMediaTypeId, {11, 12});
  SetTexts(TT_PRINTEROPTIONS, kPrinter, K::kMediaTypeName, {"Gloss", "Matt"});
  // 12 is the second media type, "Matt", which is the one the reset has to find again at the end.
  SetInt(TT_PRINTEROPTIONS, kPrinter, K::kDefaultMediaType, 12);
  LogIn();
  DeviceSpecialProperties* const page = ShowPage(kPrinter);
  CQorvik_SpecialPage_5_0& f = *page->GetForm();
  // The print-mode rows as their own refresh leaves them on a printer that lists them (this one
  // lists none, so the refresh disabled its print-mode choice).
  for (wxWindow* w : std::vector<wxWindow*>{f.m_printModeMediaTypeChoice, f.m_printModeResolutionChoice,
                                            f.m_printModePrintModeChoice, f.m_printModeSmoothingLevelChoice}) {
    w->Show();
    w->Enable();
  }
  f.m_printModeMediaTypeChoice->Append("Gloss");
  // The spelling differs from the printer's "Matt" on purpose: the lookup ignores case, finds id
  // 12 and stores the printer's own spelling, not the entry's.
  f.m_printModeMediaTypeChoice->Append("MATT");
  // The two resolution numbers travel with the entry as its data, and they are what ends up in
  // ResolutionX and ResolutionY.
  f.m_printModeResolutionChoice->Append("360 x 720", new ChoiceItemData(0, 360, 720));
  f.m_printModeResolutionChoice->Append("720 x 720", new ChoiceItemData(0, 720, 720));
  f.m_printModePrintModeChoice->Append("Fine", new ChoiceItemData(5));
  QorvikMediaSpecialSettingsAdapter preset(kPrinter);

  f.m_printModeMediaTypeChoice->SetSelection(1);
  Raise(f.m_printModeMediaTypeChoice, wxEVT_CHOICE);
  EXPECT_EQ(preset.GetIntByKey("Output/Prn/Media/Spec/TypeID", -1), 12);
  EXPECT_EQ(preset.GetStringByKey("Output/Prn/Media/Spec/TypeName", ""), "Matt");
  f.m_printModeResolutionChoice->SetSelection(1);
  Raise(f.m_printModeResolutionChoice, wxEVT_CHOICE);
  EXPECT_EQ(preset.GetDoubleByKey("Output/Prn/Printer/ResolutionX", -1), 720);
  EXPECT_EQ(preset.GetDoubleByKey("Output/Prn/Printer/ResolutionY", -1), 720);
  f.m_printModePrintModeChoice->SetSelection(0);
  Raise(f.m_printModePrintModeChoice, wxEVT_CHOICE);
  EXPECT_EQ(preset.GetIntByKey("Output/Prn/Specific/PrintQuality", -1), 5);
  EXPECT_EQ(preset.GetStringByKey("Output/Prn/Specific/PrintQualityName", ""), "Fine");
  // The print mode refilled the smoothing levels: this printer lists none.
  ASSERT_EQ(f.m_printModeSmoothingLevelChoice->GetCount(), 1u);
  EXPECT_EQ(f.m_printModeSmoothingLevelChoice->GetString(0), "-");
  EXPECT_FALSE(f.m_printModeSmoothingLevelChoice->IsEnabled());
  // The levels are added only now because the print mode's event refills this choice; entries
  // added earlier would be gone.
  f.m_printModeSmoothingLevelChoice->Clear();
  f.m_printModeSmoothingLevelChoice->Append("Low", new ChoiceItemData(1));
  f.m_printModeSmoothingLevelChoice->Append("High", new ChoiceItemData(2));
  f.m_printModeSmoothingLevelChoice->Enable();
  f.m_printModeSmoothingLevelChoice->SetSelection(1);
  Raise(f.m_printModeSmoothingLevelChoice, wxEVT_CHOICE);
  EXPECT_EQ(preset.GetIntByKey("Output/Prn/Specific/SmoothingLevel", -1), 2);
  EXPECT_EQ(preset.GetStringByKey("Output/Prn/Specific/SmoothingLevelName", ""), "High");
  // A disabled print-mode choice writes nothing.
  f.m_printModePrintModeChoice->Disable();
  // 9 differs from the 5 the selected entry stands for, so a write by the disabled choice would
  // show.
  preset.SetIntByKey("Output/Prn/Specific/PrintQuality", 9);
  Raise(f.m_printModePrintModeChoice, wxEVT_CHOICE);
  EXPECT_EQ(preset.GetIntByKey("Output/Prn/Specific/PrintQuality", -1), 9);

  // Without calibration: the printer's default media type (found ignoring case), and, without a
  // default resolution, the first resolution entry with its pair.
  f.m_printModePrintModeChoice->Hide();
  // Moved off the default first, so that entry 1 below can only come from the reset. The mark is
  // shown for the same reason: the reset has to hide it.
  f.m_printModeMediaTypeChoice->SetSelection(0);
  f.m_printModeMediaTypeMarkButton->Show();
  Raise(f.m_eplResetButton, wxEVT_BUTTON);
  EXPECT_EQ(f.m_printModeMediaTypeChoice->GetSelection(), 1);
  EXPECT_EQ(preset.GetIntByKey("Output/Prn/Media/Spec/TypeID", -1), 12);
  EXPECT_FALSE(f.m_printModeMediaTypeMarkButton->IsShown());
  // Before the reset the second entry, 720 x 720, was selected, so 0 and the pair 360, 720 are a
  // real change.
  EXPECT_EQ(f.m_printModeResolutionChoice->GetSelection(), 0);
  EXPECT_EQ(preset.GetDoubleByKey("Output/Prn/Printer/ResolutionX", -1), 360);
  EXPECT_EQ(preset.GetDoubleByKey("Output/Prn/Printer/ResolutionY", -1), 720);
}

TEST_F(SpecialActions, TheDevicesKeysReachThePage) {
  Translate("Too wide", "Zu breit");
  LogIn();
  DeviceSpecialProperties* const page = ShowPage(kRollPrinter);
  wxCheckBox* const gif = page->GetForm()->m_rtlPreviewCreateGifPreviewsCheck;
  uitest::ModalAnswer answer(Note());
  Broadcaster* const broadcaster = Broadcaster::GetInstance();
  const auto notify = [&](const char* key, int type, int id) {
    broadcaster->NotifyKeyChanged(key, type, id, 0, nullptr, 0);
    uitest::Pump();
  };
  const char* const error = "Output/Prn/Config/Constrain/ErrorDescription";
  QorvikMediaSpecialSettingsAdapter(kRollPrinter).SetStringByKey(error, "");
  notify(error, TT_OUTPUTDEVICE, kRollPrinter);
  EXPECT_TRUE(m_shown.empty()) << "an empty error shows nothing";
  QorvikMediaSpecialSettingsAdapter(kRollPrinter).SetStringByKey(error, "Too wide");
  // The id 999 is not the page's device, but the error is shown all the same, with its text read
  // from the page's own preset and then translated.
  notify(error, TT_OUTPUTDEVICE, 999);
  ASSERT_EQ(m_shown.size(), 1u);
  EXPECT_EQ(m_shown.back().title, "<ERROR>");
  EXPECT_EQ(m_shown.back().message, "Zu breit");

  // With port type 512 the previews are forced on: the box is ticked and locked, and 1 is written
  // to the preset. Type 256 further down unlocks it again.
  BasePropertyAdapter().SetIntValue(TT_OUTPUTDEVICE, kRollPrinter, "Port/Type", 512, -1);
  notify("Port/Type", TT_OUTPUTDEVICE, kRollPrinter);
  EXPECT_TRUE(gif->GetValue());
  EXPECT_FALSE(gif->IsEnabled());
  EXPECT_EQ(QorvikMediaSpecialSettingsAdapter(kRollPrinter).GetIntByKey("Output/Prn/Specific/RTLPreviewCreation", 0), 1);
  BasePropertyAdapter().SetIntValue(TT_OUTPUTDEVICE, kRollPrinter, "Port/Type", 256, -1);
  notify("Port/Type", TT_OUTPUTDEVICE, kRollPrinter);
  EXPECT_TRUE(gif->IsEnabled());

  // A new printer model refreshes the whole page from the preset.
  QorvikMediaSpecialSettingsAdapter(kRollPrinter).SetIntByKey("Output/Prn/Specific/OutputUnit", 1);
  notify("Output/Prn/Printer/Model", TT_MEDIAPRESET, kRollPrinter);
  EXPECT_EQ(DeviceSpecialProperties::GetOptionValue(page->GetForm()->m_outputTrayChoice), 1);
  // A resolution change on a printer that is no L25500 leaves the L25500 settings alone.
  BasePropertyAdapter().DiscardAllChanges();
  notify("Output/Prn/Printer/ResolutionX", TT_MEDIAPRESET, kRollPrinter);
  EXPECT_FALSE(Pending(TT_MEDIAPRESET, kRollPrinter));
}

TEST_F(SpecialActions, PortType512WithPreviewsOnWritesNothingAndOtherMakersIgnoreThePortType) {
  // The preset already holds the value that port type 512 would force, so the box gets locked but
  // no edit may arise.
  SetInt(TT_MEDIAPRESET, kRollPrinter, "Output/Prn/Specific/RTLPreviewCreation", 1);
  SetInt(TT_OUTPUTDEVICE, kRollPrinter, "Port/Type", 512);
  SetInt(TT_OUTPUTDEVICE, kBarePrinter, "Port/Type", 512);
  LogIn();
  Broadcaster* const broadcaster = Broadcaster::GetInstance();
  {
    DeviceSpecialProperties* const page = ShowPage(kRollPrinter);
    broadcaster->NotifyKeyChanged("Port/Type", TT_OUTPUTDEVICE, kRollPrinter, 0, nullptr, 0);
    uitest::Pump();
    EXPECT_FALSE(page->GetForm()->m_rtlPreviewCreateGifPreviewsCheck->IsEnabled());
    EXPECT_FALSE(Pending(TT_MEDIAPRESET, kRollPrinter));
  }
  DeviceSpecialProperties* const page = ShowPage(kBarePrinter);
  wxCheckBox* const gif = page->GetForm()->m_rtlPreviewCreateGifPreviewsCheck;
  // The state is read, not assumed: what counts is that the notification leaves it as it was,
  // whatever the page chose for this printer.
  const bool enabled = gif->IsEnabled();
  const bool ticked = gif->GetValue();
  broadcaster->NotifyKeyChanged("Port/Type", TT_OUTPUTDEVICE, kBarePrinter, 0, nullptr, 0);
  uitest::Pump();
  EXPECT_EQ(gif->IsEnabled(), enabled);
  EXPECT_EQ(gif->GetValue(), ticked);
  EXPECT_FALSE(Pending(TT_MEDIAPRESET, kBarePrinter));
}

}  // namespace
}  // namespace special_test
