// The driver library's own parts that need no server: names that become paths, the custom
// ticket file names, the installation settings, the login details and the GUI thread.
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include <gtest/gtest.h>

#include "MachineRootEnvironment.h"
#include <wx/app.h>
#include <wx/intl.h>

#include "../../Common/Adapter/tests/MemContainer.h"
#include "Adapter/DravixLink.h"
#include "Adapter/TicketUpdateList.h"
#include "CustomTicketFolder.h"
#include "TicketTable.h"
#include "DriverSettings.h"
#include "GuiThread.h"
#include "LibraryTurn.h"
#include "LoginDetails.h"
#include "PathPart.h"

namespace {

namespace fs = std::filesystem;


// The data folder and its "Config.ini" belong to the tests; each test starts without the file.
class MachineRoot : public ::testing::Test {
 protected:
  // Runs before each TEST_F of this fixture. The folder itself stays from test to test and only
  // the settings file goes, so values written by one test cannot reach the next. The error_code
  // overload keeps a failed removal from throwing.
  void SetUp() override {
    m_driverFolder = MachineRootEnvironment::s_root + "/ProgramData/Zantrel/Zantrel Tarvo Vururazir Driver/";
    fs::create_directories(m_driverFolder);
    std::error_code ignored;
    fs::remove(m_driverFolder + "Config.ini", ignored);
  }
  // Each call replaces the whole file. The stream is a temporary, so it is flushed and closed at
  // the end of the statement and a reader called next sees the complete text.
  void WriteSettings(const std::string& text) { std::ofstream(m_driverFolder + "Config.ini") << text; }

  // Ends with a slash, so file names and relative paths are appended to it directly.
  std::string m_driverFolder;
};

// Spaces, braces, a non-ASCII letter and a single inner dot pass. Two dots in a row are refused
// even inside a name ("a..b"), as are both kinds of slash and control characters, including 0x7f
// and 0x85 beyond the ASCII low range.
TEST(PathPart, OnlyPlainNamesPass) {
  struct Case {
    const wchar_t* text;
    bool safe;
  } cases[] = {
      {L"PRN-4711", true},      {L"{8A7C-11}", true},     {L"Drucker Büro", true}, {L"a.b", true},
      {L"", false},             {L".", false},            {L"..", false},          {L"a..b", false},
      {L"../x", false},         {L"a/b", false},          {L"a\\b", false},        {L"a\tb", false},
      {L"a\nb", false},         {L"x\x7f", false},        {L"x\x85", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(wxString(c.text).utf8_str().data());
    EXPECT_EQ(veltrope::IsSafePathPart(wxString(c.text)), c.safe);
  }
}

TEST(CustomTicketFiles, NamesByTypeAndUnsafeIdsRefused) {
  // The folder must bring its own trailing slash, since the name is simply appended. The type
  // picks the middle part: 2 gives WRK and 17 gives MED.
  const wxString folder = "/data/PRN/";
  EXPECT_EQ(CustomTicketFileName(folder, 2, "WF1"), "/data/PRN/CUSTOM_WRK_WF1.xml");
  EXPECT_EQ(CustomTicketFileName(folder, 17, "MP1"), "/data/PRN/CUSTOM_MED_MP1.xml");
  // An empty result means refusal. Another type, an id that is no plain path part, an empty id and
  // an empty folder each lead to it, so a caller has to test for empty before opening the name.
  EXPECT_EQ(CustomTicketFileName(folder, 5, "X"), "");
  EXPECT_EQ(CustomTicketFileName(folder, 2, "../../etc/x"), "");
  EXPECT_EQ(CustomTicketFileName(folder, 2, ""), "");
  EXPECT_EQ(CustomTicketFileName("", 2, "WF1"), "");
}

TEST(CustomTicketFiles, LoadWithoutFileOrOfAnotherTypeIsNull) {
  CustomTicketFolder folder;
  EXPECT_EQ(LoadCustomTicket(folder, 2), nullptr);  // no data folder
  folder.SetWorkflowUniqueId("WF1");
  EXPECT_EQ(LoadCustomTicket(folder, 5), nullptr);
}

TEST(CustomTicketFiles, SaveNeedsDataFolderThenDeviceGuid) {
  CustomTicketFolder folder;
  // The exception is a plain C string, so it is caught as const char* and its text can be
  // compared. Both settings are missing at this point, and the message shows that the data folder
  // is checked first. The ticket may be null because the call ends before one is needed.
  try {
    SaveCustomTicket(folder, 2, nullptr);
    FAIL() << "no exception";
  } catch (const char* text) {
    EXPECT_STREQ(text, "SaveCustomTicket: Data Folder not set");
  }
  folder.SetDataFolder("PRN");
  try {
    SaveCustomTicket(folder, 2, nullptr);
    FAIL() << "no exception";
  } catch (const char* text) {
    EXPECT_STREQ(text, "SaveCustomTicket: DeviceGUID not set");
  }
}

TEST(CustomTicketFiles, CommittedCallbackSwallowsARefusedSave) {
  CustomTicketFolder::GetInstance().Clear();
  // The same type and id as in the callback below, so the commit counts as the preset being saved.
  // Without a data folder the save is then refused, and that exception must not leave the
  // callback.
  CustomTicketFolder::GetInstance().SetTicketId(2, 4);
  EXPECT_NO_THROW(SaveCommittedTicket(2, 4, nullptr, nullptr));
  EXPECT_NO_THROW(InstallCustomTicketSaving());
}

// A committed workflow is stored as its custom file; a value the user removed stays removed.
TEST_F(MachineRoot, CommittedRemovalsLeaveTheCustomFile) {
  CDravixLink::GetInstance();
  MemContainer server;
  server.SetText(2, 7, "Workflow/Name", "W");
  server.SetInt(2, 7, "Workflow/Keep", 1);
  server.SetInt(2, 7, "Workflow/Gone", 1);
  Veltrope_TICKET_UPDATE_LIST list;
  list.SetContainer(server.get());
  list.SyncToServerContainer(2);
  list.SetCommittedCallback(&SaveCommittedTicket);
  // SaveCommittedTicket gets no target from the list: it finds folder, device and preset id in
  // this shared object. They must therefore be set before the first commit.
  CustomTicketFolder& folder = CustomTicketFolder::GetInstance();
  folder.Clear();
  folder.SetDataFolder("PRN-COMMIT");
  folder.SetDeviceGUID("DEV-1");
  folder.SetWorkflowUniqueId("WF-1");
  folder.SetTicketId(2, 7);
  // The path is asked back from the object instead of being built from "PRN-COMMIT", so the
  // directory made here is the one the save uses.
  fs::create_directories(folder.GetDataFolder().utf8_string());

  // A failed ASSERT_TRUE in here returns from the lambda only; the test itself goes on to its next
  // statement.
  const auto commit = [&] {
    uint64_t word = 0;
    ASSERT_TRUE(list.AcceptChanges(server.get(), &word, nullptr));
  };
  // Kind 4 goes with a text value. The removals further down pass kind 0 and a null value instead.
  list.SetParameter(2, 7, "Workflow/Name", 4, L"New", -1, false);
  commit();
  // Committed separately, after a commit that still had this value, so the second save has to drop
  // something the first one could store.
  list.SetParameter(2, 7, "Workflow/Gone", 0, nullptr, -1, false);
  commit();

  STICKET_ACCESS* saved = LoadCustomTicket(folder, 2);
  ASSERT_NE(saved, nullptr);
  // GetParameter hands out a pointer instead of filling a buffer, so the text is compared before
  // the ticket is released.
  const char* name = nullptr;
  EXPECT_TRUE(saved->GetParameter(saved->handle, "Workflow/Name", 4, &name, -1));
  EXPECT_STREQ(name, "New");
  // Kind 0 with no output only asks whether the value exists. "Keep" was never edited, yet it must
  // be in the file: the whole committed ticket is stored, not just the changes.
  EXPECT_TRUE(saved->GetParameter(saved->handle, "Workflow/Keep", 0, nullptr, -1));
  EXPECT_FALSE(saved->GetParameter(saved->handle, "Workflow/Gone", 0, nullptr, -1));
  veltrope::DriverTicketTable()->ReleaseTicket(&saved);

  // Removing the last values commits a copy without any: the removals still reach the file.
  list.SetParameter(2, 7, "Workflow/Name", 0, nullptr, -1, false);
  list.SetParameter(2, 7, "Workflow/Keep", 0, nullptr, -1, false);
  commit();
  saved = LoadCustomTicket(folder, 2);
  // Both outcomes are accepted: no ticket at all, or one without the two values. Only a loaded
  // ticket has to be released.
  if (saved != nullptr) {
    EXPECT_FALSE(saved->GetParameter(saved->handle, "Workflow/Name", 0, nullptr, -1));
    EXPECT_FALSE(saved->GetParameter(saved->handle, "Workflow/Keep", 0, nullptr, -1));
    veltrope::DriverTicketTable()->ReleaseTicket(&saved);
  }
  // The object is shared by the whole program, so its ids are wiped for the tests that follow.
  folder.Clear();
}

// The copy count writes a child workflow's parent too, so one commit holds two presets: only the
// one being saved goes into its file, and the other gets no file of its own.
TEST_F(MachineRoot, OnlyTheSavedPresetOfACommitGoesIntoItsFile) {
  const struct {
    int type;
    const char* uniqueKey;
    const char* nameKey;
  } cases[] = {{2, "Workflow/UniqueID", "Workflow/Name"}, {17, "MediaPreset/UniqueID", "MediaPreset/Name"}};
  CDravixLink::GetInstance();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    MemContainer server;
    // The saved preset has the lower id: the other one is committed after it.
    server.SetText(c.type, 3, c.nameKey, "Child");
    server.SetText(c.type, 3, c.uniqueKey, "UID-CHILD");
    server.SetText(c.type, 8, c.nameKey, "Parent");
    server.SetText(c.type, 8, c.uniqueKey, "UID-PARENT");
    // Only the parent has this value. Finding it in the saved file would show that the two presets
    // were mixed.
    server.SetInt(c.type, 8, "Output/ParentOnly", 1);
    Veltrope_TICKET_UPDATE_LIST list;
    list.SetContainer(server.get());
    list.SyncToServerContainer(c.type);
    list.SetCommittedCallback(&SaveCommittedTicket);
    CustomTicketFolder& folder = CustomTicketFolder::GetInstance();
    folder.Clear();
    folder.SetDataFolder("PRN-ONE-PRESET");
    folder.SetDeviceGUID("DEV-1");
    // Both ids are set in both rounds, which spares a branch on the type. Round one expects
    // CUSTOM_WRK_UID-CHILD.xml, round two CUSTOM_MED_UID-CHILD.xml.
    folder.SetWorkflowUniqueId("UID-CHILD");
    folder.SetMediaUniqueId("UID-CHILD");
    // This id tells the callback which of the two committed tickets to store: 3 is saved, 8 is
    // passed over.
    folder.SetTicketId(c.type, 3);
    // Emptied first, so a file left by an earlier run can neither satisfy the load nor break the
    // check that the parent has no file.
    fs::remove_all(folder.GetDataFolder().utf8_string());
    fs::create_directories(folder.GetDataFolder().utf8_string());

    const int32_t copies = 4;
    // Both edits are pending before the single AcceptChanges, so the callback has to deal with two
    // tickets of one type in the same commit.
    list.SetParameter(c.type, 8, "Output/CopyCount", 2, &copies, -1, false);
    list.SetParameter(c.type, 3, "Output/CopyCount", 2, &copies, -1, false);
    uint64_t word = 0;
    ASSERT_TRUE(list.AcceptChanges(server.get(), &word, nullptr));

    STICKET_ACCESS* saved = LoadCustomTicket(folder, c.type);
    ASSERT_NE(saved, nullptr);
    const char* text = nullptr;
    EXPECT_TRUE(saved->GetParameter(saved->handle, c.nameKey, 4, &text, -1));
    EXPECT_STREQ(text, "Child");
    EXPECT_TRUE(saved->GetParameter(saved->handle, c.uniqueKey, 4, &text, -1));
    EXPECT_STREQ(text, "UID-CHILD");
    int32_t count = 0;
    EXPECT_TRUE(saved->GetParameter(saved->handle, "Output/CopyCount", 2, &count, -1));
    EXPECT_EQ(count, 4);
    EXPECT_FALSE(saved->GetParameter(saved->handle, "Output/ParentOnly", 0, nullptr, -1));
    veltrope::DriverTicketTable()->ReleaseTicket(&saved);
    EXPECT_FALSE(fs::exists(CustomTicketFileName(folder.GetDataFolder(), c.type, "UID-PARENT").utf8_string()));
    fs::remove_all(folder.GetDataFolder().utf8_string());
    folder.Clear();
  }
}

TEST_F(MachineRoot, SettingsFallBackWhenUnset) {
  // An unset key file stays empty and is not turned into the bare driver folder path.
  const auto keys = veltrope::PasswordKeyFilesFromSettings();
  EXPECT_EQ(keys.publicKeyFile, "");
  EXPECT_EQ(keys.privateKeyFile, "");
  EXPECT_EQ(veltrope::JobStatusTimeout(), std::chrono::seconds(600));
  EXPECT_EQ(veltrope::JobStatusPollPeriod(), std::chrono::seconds(1));
  EXPECT_EQ(veltrope::DefaultLoginUser(), "admin");
  EXPECT_EQ(veltrope::DefaultLoginPassword(), "");
}

TEST_F(MachineRoot, SettingsAreReadFromTheDataFolder) {
  WriteSettings(
      "[Login]\nDefaultLoginUser=chief\nDefaultLoginPassword=Pa55wrd\n"
      "PasswordPublicKeyFile=Keys/pub.pem\nPasswordPrivateKeyFile=/etc/keys/priv.pem\n"
      "[Veltrope]\nJobStatusTimeoutSeconds=2.5\nJobStatusPollSeconds=0.02\n");
  const auto keys = veltrope::PasswordKeyFilesFromSettings();
  // A relative path is taken from the driver folder, while an absolute one is used as it stands.
  EXPECT_EQ(keys.publicKeyFile, m_driverFolder + "Keys/pub.pem");
  EXPECT_EQ(keys.privateKeyFile, "/etc/keys/priv.pem");
  // Fractions of a second are kept: 2.5 becomes 2500 ms and 0.02 becomes 20 ms.
  EXPECT_EQ(veltrope::JobStatusTimeout(), std::chrono::milliseconds(2500));
  EXPECT_EQ(veltrope::JobStatusPollPeriod(), std::chrono::milliseconds(20));

  // The default constructor takes user and password from the settings. The file names no server,
  // so the local address is used.
  const CLoginDetails defaults;
  EXPECT_EQ(defaults.GetUserName(), "chief");
  EXPECT_EQ(defaults.GetPassword(), "Pa55wrd");
  EXPECT_EQ(defaults.GetServer(), "127.0.0.1");
}

TEST_F(MachineRoot, ABadStatusBoundOrPollPeriodGivesTheDefault) {
  // Zero, a negative number, a word and a number with a trailing letter are refused. 1e9 and
  // 0.0001 are numbers but out of range. A refused value is replaced by the default, not moved to
  // the nearest limit.
  for (const char* value : {"0", "-3", "ten", "5s", "1e9", "0.0001"}) {
    SCOPED_TRACE(value);
    WriteSettings(std::string("[Veltrope]\nJobStatusTimeoutSeconds=") + value + "\nJobStatusPollSeconds=" + value +
                  "\n");
    EXPECT_EQ(veltrope::JobStatusTimeout(), std::chrono::seconds(600));
    EXPECT_EQ(veltrope::JobStatusPollPeriod(), std::chrono::seconds(1));
  }
}

// While a settings window is open its request keeps the turn: jobs run beside it one at a time,
// another settings request waits for the window's request, and the window's end waits for the
// job beside it.
TEST(LibraryTurn, JobsRunBesideAnOpenWindowOneAtATime) {
  using namespace std::chrono_literals;
  // One-shot signals: the first reports that the window thread holds its turn and has its window
  // open, the second lets that thread go on to close it.
  std::promise<void> windowOpen, closeWindow;
  std::atomic<bool> windowClosed{false};
  std::thread window([&] {
    const veltrope::LibraryTurn turn;
    {
      // Its own scope ends the window before the turn is given up. The destructor waits for a job
      // running beside the window, so windowClosed is set only after that job is done.
      const veltrope::SettingsWindowOpen open;
      windowOpen.set_value();
      closeWindow.get_future().wait();
    }
    windowClosed = true;
  });
  windowOpen.get_future().wait();

  // Held by pointer so that reset() can end the job at a chosen moment.
  auto first = std::make_unique<veltrope::JobTurn>();
  EXPECT_TRUE(first->Beside());
  std::atomic<bool> secondIn{false}, settingsIn{false};
  std::thread secondJob([&] {
    const veltrope::JobTurn turn;
    secondIn = true;
  });
  std::thread otherSettings([&] {
    const veltrope::LibraryTurn turn;
    settingsIn = true;
  });
  // Gives both threads time to get in wrongly before the flags are read.
  std::this_thread::sleep_for(100ms);
  EXPECT_FALSE(secondIn) << "one job beside the window at a time";
  // Must come before the join: the second job cannot enter, and so cannot finish, while the first
  // is still there.
  first.reset();
  secondJob.join();
  EXPECT_TRUE(secondIn);
  EXPECT_FALSE(settingsIn) << "one settings window at once";

  // The window closes only after the job beside it is done.
  auto last = std::make_unique<veltrope::JobTurn>();
  ASSERT_TRUE(last->Beside());
  closeWindow.set_value();
  std::this_thread::sleep_for(100ms);
  EXPECT_FALSE(windowClosed);
  // The window thread is waiting for this job, so joining it before the reset would never return.
  // The other settings request gets its turn only after that thread ends, hence the order of the
  // joins.
  last.reset();
  window.join();
  otherSettings.join();
  EXPECT_TRUE(settingsIn);

  // Holding jobs away nests on one thread (a new login logs the old session off).
  {
    const veltrope::BesideJobsHeld outer;
    const veltrope::BesideJobsHeld inner;
  }
  {
    const veltrope::BesideJobsHeld again;
  }

  // Without a window a job takes the turn; one that cannot go beside waits for it.
  veltrope::JobTurn job;
  // Beside() is true only for a job admitted next to an open window. All other threads are joined
  // by now, so nothing else holds the turn and WaitForTurn() can return.
  EXPECT_FALSE(job.Beside());
  job.WaitForTurn();
  EXPECT_FALSE(job.Beside());
}

TEST(LoginDetails, CompleteNeedsServerAndUserOnly) {
  const CLoginDetails given("user", "", "host");
  EXPECT_TRUE(given.IsComplete());
  EXPECT_EQ(given.GetPassword(), "");
  EXPECT_FALSE(CLoginDetails("user", "pw", "").IsComplete());
  EXPECT_FALSE(CLoginDetails("", "pw", "host").IsComplete());
}

// The toolkit keeps the display it found at its first start, so the display-less start runs in
// a process of its own and the rest of this program keeps its display.
TEST(GuiThread, WithoutADisplayNoWindowWorkRuns) {
  // In this style the child process runs the test program afresh instead of continuing from a
  // fork, so it inherits no GUI thread or toolkit state from earlier tests.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The child reports through its exit code: 0 only if the start was refused and the work never
  // ran. _Exit skips static destructors and exit handlers, and the removed variables vanish with
  // the child.
  EXPECT_EXIT(
      {
        ::unsetenv("DISPLAY");
        ::unsetenv("WAYLAND_DISPLAY");
        bool ran = false;
        const bool started = veltrope::RunOnGuiThread([&] { ran = true; });
        veltrope::StopGuiThread();
        std::_Exit(!started && !ran ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

// The configured language reaches the windows once the GUI thread starts.
TEST(GuiThread, StartsWithTheConfiguredLanguage) {
  // A language is picked up when the GUI thread starts, so a thread left running has to end before
  // the new one is set.
  veltrope::StopGuiThread();
  veltrope::SetGuiLanguage("fr_fr", "/nowhere");
  // Tells failures apart: -1 means the work never ran, -2 that it ran without a locale.
  int language = -1;
  ASSERT_TRUE(veltrope::RunOnGuiThread([&] { language = wxGetLocale() ? wxGetLocale()->GetLanguage() : -2; }));
  veltrope::StopGuiThread();
  veltrope::SetGuiLanguage("", "");
  // A system without the French locale is expected to fall back to US English.
  EXPECT_EQ(language, wxLocale::IsAvailable(wxLANGUAGE_FRENCH_FRANCE) ? wxLANGUAGE_FRENCH_FRANCE : wxLANGUAGE_ENGLISH_US);
}

TEST(GuiThread, WindowWorkRunsOnOneThreadThatCanBeRestarted) {
  std::thread::id first, second;
  bool onGui = false;
  // The work writes to locals by reference and they are read right after the call, which relies on
  // RunOnGuiThread returning only once the work is done.
  ASSERT_TRUE(veltrope::RunOnGuiThread([&] {
    first = std::this_thread::get_id();
    onGui = veltrope::IsGuiThread() && wxTheApp != nullptr;
  }));
  ASSERT_TRUE(veltrope::RunOnGuiThread([&] { second = std::this_thread::get_id(); }));
  EXPECT_TRUE(onGui);
  EXPECT_EQ(first, second);
  EXPECT_NE(first, std::this_thread::get_id());
  EXPECT_FALSE(veltrope::IsGuiThread());

  // An exception in the work must end as a false result and not reach the caller.
  EXPECT_FALSE(veltrope::RunOnGuiThread([] { throw std::runtime_error("window failed"); }));
  veltrope::StopGuiThread();
  bool again = false;
  // After a stop the next call has to start a new thread with a new application object.
  ASSERT_TRUE(veltrope::RunOnGuiThread([&] { again = veltrope::IsGuiThread() && wxTheApp != nullptr; }));
  EXPECT_TRUE(again);
  veltrope::StopGuiThread();
}

}  // namespace
