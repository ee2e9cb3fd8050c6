/*
 * Checks the analytics from the text constants up to the worker threads. The first group calls
 * ParseAnalyticsText, the task classes and GetMainMenuAnalyticsName directly, on the test's own
 * thread. The AnalyticsTest cases go through AnalyticsManager, whose objects share one started
 * state and one on/off switch, so temporaries are enough to track with. Their events are sent by
 * workers, which is why those cases wait on the record before reading events and count the
 * process's threads to see workers start and stop. Shutdown resets the shared state between cases.
 */
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "CustomControl/AnalyticTasks.h"
#include "CustomControl/AnalyticsManager.h"
#include "CustomControl/AnalyticsNames.h"
#include "NelbyAnalytics/NelbyAnalyticsRecord.h"
#include "settara/ISettara.h"

namespace {

namespace rec = NelbyAnalytics::record;
namespace fs = std::filesystem;

using Properties = std::map<wxString, wxString>;
using Tags = std::vector<wxString>;

std::size_t ThreadCount() {
  // Linux lists one directory per thread of the process here, the calling thread included, and the
  // iterator leaves out the dot entries.
  return static_cast<std::size_t>(std::distance(fs::directory_iterator("/proc/self/task"), fs::directory_iterator()));
}

// A joined thread leaves the process's task list a moment after its join returns: the count
// once it is the expected one, or after a second.
std::size_t SettledThreadCount(std::size_t expected) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(1);
  // Running out of time is no error here: the caller compares the returned count and so reports
  // the number that was really there.
  while (ThreadCount() != expected && std::chrono::steady_clock::now() < end)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  return ThreadCount();
}

// The count before a case starts workers, once the threads an earlier case joined have left.
std::size_t BaseThreadCount() {
  std::size_t count = ThreadCount();
  // Two equal readings 20 ms apart count as settled. Readings of 5, 4, 3, 3 return 3 after the
  // third wait; a count that keeps changing is given up on after 50 waits, about a second.
  for (int i = 0; i < 50; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const std::size_t now = ThreadCount();
    if (now == count) break;
    count = now;
  }
  return count;
}

// Every test starts and ends with the analytics stopped and the record empty.
class AnalyticsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The workers are stopped first, because an event they still held could otherwise land in the
    // record after Clear.
    AnalyticsManager::Shutdown();
    rec::Clear();
  }
  void TearDown() override {
    AnalyticsManager::Shutdown();
    rec::Clear();
  }
};

// The expected split of one text. Pieces are separated by '|'; a piece with a colon is a property,
// the first piece without one is the name, and later pieces without one are tags.
struct ParseCase {
  const char* label;
  wxString text;
  wxString name;
  Properties properties;
  Tags tags;
};

class ParseAnalyticsText : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseAnalyticsText, SplitsNamePropertiesAndTags) {
  const ParseCase& c = GetParam();
  Properties properties;
  Tags tags;
  // The task's own text is left empty because the text to split is passed to the call; the task is
  // just the object to call it on.
  ButtonTask task{wxString()};
  EXPECT_EQ(task.ParseAnalyticsText(c.text, properties, tags), c.name);
  EXPECT_EQ(properties, c.properties);
  EXPECT_EQ(tags, c.tags);
}

// Blanks are part of the result: " button" stays a tag with its leading blank, and " Tab" is a
// different key from "Tab". "A|k:middle:v" splits at the colons into k, middle and v and keeps the
// first and the third. "A||b|" gives an empty tag and "b", but nothing for the end after the last
// '|'. The UTF-8 literals are broken before "e" and "dia" because those letters are hex digits and
// would be read as part of the escape before them.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseAnalyticsText,
    ::testing::Values(
        ParseCase{"Plain", "Sort Copies", "Sort Copies", {}, {}},
        ParseCase{"TabAndPane", kAnalyticsPrinterPrintSettingsSortCopies, "Sort Copies",
                  {{"Tab", "Printer"}, {"Pane", "Print Settings"}}, {}},
        ParseCase{"BlanksKept", kAnalyticsCutMaterialFinishingCutMarks, "Cut Material ",
                  {{" Tab", "Finishing "}, {" Pane ", " Cut Marks"}}, {}},
        ParseCase{"FurtherPiecesAreTags", "JobInfo| BottomTool bar | button", "JobInfo", {},
                  {" BottomTool bar ", " button"}},
        ParseCase{"FirstKeyWins", "A|k:1|k:2", "A", {{"k", "1"}}, {}},
        ParseCase{"TwoColonsGiveFirstAndThird", "A|k:middle:v", "A", {{"k", "v"}}, {}},
        ParseCase{"OneTrailingColonRepeatsTheKey", "A|Tab:", "A", {{"Tab", "Tab"}}, {}},
        ParseCase{"EmptyPieceKeptTrailingSeparatorDropped", "A||b|", "A", {}, {"", "b"}},
        ParseCase{"NoPieceForTheName", "Tab:x|Pane:y", "", {{"Tab", "x"}, {"Pane", "y"}}, {}},
        ParseCase{"Utf8", wxString::FromUTF8("Gr\xc3\xb6\xc3\x9f" "e|Tab:M\xc3\xa9" "dia"),
                  wxString::FromUTF8("Gr\xc3\xb6\xc3\x9f" "e"), {{"Tab", wxString::FromUTF8("M\xc3\xa9" "dia")}}, {}}),
    [](const auto& info) { return std::string(info.param.label); });

// The outputs are filled beforehand, since the cases above start with empty ones and couldn't tell
// "left alone" from "cleared".
TEST(ParseAnalyticsTextEmpty, GivesNoNameAndLeavesTheOutputsAlone) {
  Properties properties{{"kept", "yes"}};
  Tags tags{"kept"};
  ButtonTask task{wxString()};
  EXPECT_EQ(task.ParseAnalyticsText(wxString(), properties, tags), wxString());
  EXPECT_EQ(properties, (Properties{{"kept", "yes"}}));
  EXPECT_EQ(tags, (Tags{"kept"}));
}

// make returns a new task that the caller owns. A function is stored instead of the task, so each
// test creates and destroys its own.
struct TaskCase {
  const char* label;
  std::function<ITask*()> make;
  wxString name;
  Properties properties;
  Tags tags;
};

// Nothing here starts the manager. Execute runs on the test's thread and the event is in the
// record when it returns, so there is no wait.
class TaskEvent : public ::testing::TestWithParam<TaskCase> {
 protected:
  void SetUp() override { rec::Clear(); }
  void TearDown() override { rec::Clear(); }
};

TEST_P(TaskEvent, SendsOneEventWithItsPropertiesAndTags) {
  const TaskCase& c = GetParam();
  std::unique_ptr<ITask> task(c.make());
  task->Execute();
  const std::vector<rec::Call> events = rec::Events();
  // An assertion rather than an expectation, as the lines below index the first event.
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].eventName, c.name);
  EXPECT_EQ(events[0].properties, c.properties);
  EXPECT_EQ(events[0].tags, c.tags);
}

// A task adds its own tags after those from the text: "JobInfo| BottomTool bar | button" ends with
// "click" and "button". A property in the text wins over the task's own, so
// "Locked|selected:maybe" keeps "maybe" although the box is checked. A menu id without a text,
// such as 3703, still sends an event, with an empty name and the id as property.
INSTANTIATE_TEST_SUITE_P(
    Tasks, TaskEvent,
    ::testing::Values(
        TaskCase{"Button", [] { return new ButtonTask(kAnalyticsSavePreset); }, "Save Preset", {}, {"click", "button"}},
        TaskCase{"ButtonWithTags", [] { return new ButtonTask("JobInfo| BottomTool bar | button"); }, "JobInfo", {},
                 {" BottomTool bar ", " button", "click", "button"}},
        TaskCase{"Checked", [] { return new CheckBoxTask(kAnalyticsPrinterPrintSettingsSortCopies, true); }, "Sort Copies",
                 {{"Tab", "Printer"}, {"Pane", "Print Settings"}, {"selected", "true"}}, {"checkBox"}},
        TaskCase{"Unchecked", [] { return new CheckBoxTask("Reverse order", false); }, "Reverse order",
                 {{"selected", "false"}}, {"checkBox"}},
        TaskCase{"TextHoldsSelected", [] { return new CheckBoxTask("Locked|selected:maybe", true); }, "Locked",
                 {{"selected", "maybe"}}, {"checkBox"}},
        TaskCase{"Choice", [] { return new ChoiceBoxTask(kAnalyticsCutMaterialFinishingCutMarks, "Vinyl"); }, "Cut Material ",
                 {{" Tab", "Finishing "}, {" Pane ", " Cut Marks"}, {"selectedItem", "Vinyl"}}, {"choiceBox"}},
        TaskCase{"ContextMenu", [] { return new ContextMenuTask("Rename device"); }, "Rename device", {},
                 {"click", "context menu"}},
        TaskCase{"MainMenuPrint", [] { return new MainMenuTask(3004); }, "Print", {{"ID", "3004"}}, {"click", "menu"}},
        TaskCase{"MainMenuUnknown", [] { return new MainMenuTask(3703); }, "", {{"ID", "3703"}}, {"click", "menu"}},
        TaskCase{"MainMenuNegative", [] { return new MainMenuTask(-7); }, "", {{"ID", "-7"}}, {"click", "menu"}}),
    [](const auto& info) { return std::string(info.param.label); });

// The table is a second copy of the id-to-text mapping, so a new or changed menu command has to be
// entered here too. Texts may repeat, as "Cut" does for 3101 and 3801; the ids may not.
TEST(MainMenuAnalyticsName, AllCommandIdsHaveTheirTextAndNoOtherHasOne) {
  const std::vector<std::pair<int, const char*>> named = {
    {2551, "New workflow"},
    {2552, "New media"},
    {2553, "Rename device"},
    {2554, "Delete device"},
    {2555, "Save as environment"},
    {3000, "File"},
    {3001, "Save"},
    {3002, "Discard"},
    {3003, "Process and Hold"},
    {3004, "Print"},
    {3005, "Cancel"},
    {3006, "Save as Workflow"},
    {3007, "Quit"},
    {3100, "Edit"},
    {3101, "Cut"},
    {3102, "Copy"},
    {3103, "Paste"},
    {3104, "Clone"},
    {3105, "Select all"},
    {3106, "Edit - Update Layout"},
    {3107, "Child Jobs"},
    {3108, "Add Jobs to Nesting"},
    {3200, "Unit"},
    {3201, "mm"},
    {3202, "cm"},
    {3203, "meter"},
    {3204, "inch"},
    {3205, "foot"},
    {3300, "View"},
    {3301, "Zoom in"},
    {3302, "Zoom out"},
    {3303, "Actual size"},
    {3304, "Fit to sheet"},
    {3305, "Fit to width"},
    {3306, "Fit to selection"},
    {3307, "Clear Guides"},
    {3400, "Snap to"},
    {3401, "Snap to-Guides"},
    {3402, "Snap to-Grids"},
    {3403, "Snap to-Objects"},
    {3500, "Visual Aids"},
    {3501, "Visual Aids-Rulers"},
    {3502, "Visual Aids-Guides"},
    {3503, "Visual Aids-Grids"},
    {3504, "Visual Aids-Tiles"},
    {3505, "Visual Aids-Marks"},
    {3506, "Visual Aids-Page Frame"},
    {3507, "Visual Aids-Overlaps"},
    {3508, "Visual Aids-Sheet margins"},
    {3509, "Visual Aids-All"},
    {3510, "Visual Aids-None"},
    {3551, "Rename workflow"},
    {3552, "Delete workflow"},
    {3553, "Duplicate workflow"},
    {3554, "Save workflow as template"},
    {3555, "Set workflow as default"},
    {3556, "Copy workflow to printer"},
    {3600, "Help"},
    {3601, "Help"},
    {3602, "Varnock Website"},
    {3603, "Varnock Tech Support"},
    {3604, "Varnock Online Help"},
    {3605, "About Zantrel Tarvo"},
    {3700, "Media"},
    {3701, "Media Update Layout"},
    {3702, "Media Paste"},
    {3704, "Media Add Jobs to Nesting"},
    {3705, "Add sheet"},
    {3706, "Delete Sheet"},
    {3800, "Job"},
    {3801, "Cut"},
    {3802, "Copy"},
    {3803, "Paste"},
    {3804, "Delete"},
    {3805, "Locked"},
    {3806, "Reset Page"},
    {3807, "Clone"},
    {3808, "Remove Clone"},
    {3809, "Job Details"},
    {3900, "Tile"},
    {3901, "Merge Tiles"},
    {3902, "Split Tile"},
    {3903, "Print / Do not print"},
    {3904, "Rotate tile by 180 / Do not rotate"},
    {4000, "Nesting"},
    {4001, "Delete"},
    {4002, "Locked"},
    {4003, "Clone"},
    {4100, "Select"},
    {4101, "Select all"},
    {4102, "Select none"},
    {4200, "Crop"},
    {4201, "Apply crop"},
    {4202, "Cancel crop"},
    {4300, "Tile line"},
    {4301, "Add Tile Edge"},
    {4302, "Delete Tile Edge"},
    {4303, "Split Tile Edge"},
    {4304, "Merge Tile Edge"},
    {4305, "Lock Tile Edge"},
    {4400, "Scale percent"},
    {4401, "Scale 10%"},
    {4402, "Scale 25%"},
    {4403, "Scale 50%"},
    {4404, "Scale 100%"},
    {4405, "Scale 125%"},
    {4406, "Scale 150%"},
    {4407, "Scale 200%"},
    {4408, "Max Scale"},
    {4500, "Fit to"},
    {4501, "Fit to page"},
    {4502, "Fit to sheet width"},
    {4503, "Fit to sheet height"},
    {4600, "Scale"},
    {4601, "No scaling"},
    {4602, "Scale proportionally"},
    {5551, "Rename media preset"},
    {5552, "Delete media preset"},
    {5553, "Duplicate media preset"},
    {5554, "Set media preset as default"},
    {5555, "Copy media preset to printer"},
    {5556, "Duplicate media preset"},
    {5751, "Rename User"},
    {5752, "Delete User"},
    {5753, "Duplicate User"},
  };
  // Catches a row lost or added by accident; the number changes together with the table.
  ASSERT_EQ(named.size(), 125u);
  std::set<int> ids;
  for (const auto& [id, text] : named) {
    EXPECT_EQ(GetMainMenuAnalyticsName(id), wxString(text)) << id;
    ids.insert(id);
  }
  // The range reaches past the highest id in the table, 5753, and covers the gaps between the
  // groups, such as 3703. Ids found in the table were checked above and are skipped.
  for (int id = 0; id <= 6000; ++id) {
    if (ids.count(id)) continue;
    EXPECT_EQ(GetMainMenuAnalyticsName(id), wxString()) << id;
  }
  // The sign counts: -3004 must not be taken for 3004, "Print".
  EXPECT_EQ(GetMainMenuAnalyticsName(-3004), wxString());
}

TEST_F(AnalyticsTest, AFirstConstructionWithTrackingOffStartsNothing) {
  // Taken before the manager exists, so that a worker started by the construction would show up as
  // a difference.
  const std::size_t threads = BaseThreadCount();
  AnalyticsManager off(false);
  off.TrackButtonClick(kAnalyticsSavePreset);
  off.TrackMainMenu(3004);
  EXPECT_FALSE(rec::WaitForEvents(1, 200));
  EXPECT_TRUE(rec::Calls().empty());
  EXPECT_EQ(SettledThreadCount(threads), threads);
}

TEST_F(AnalyticsTest, InitialisesOnceInOrderWithTheConfiguredLanguage) {
  // The process id keeps test runs that go on at the same time out of each other's folder.
  const fs::path folder = fs::temp_directory_path() / ("analytics_test_" + std::to_string(getpid()));
  fs::create_directories(folder);
  const std::string file = (folder / "Veltrope_Config.xml").string();
  {
    // Writes the language to the file and releases the settings, so that the Initialize below has
    // to read "fr_FR" back from disk.
    ISettara* settings = GetSettara();
    ASSERT_TRUE(settings->Initialize(file));
    settings->SetLanguageCode("fr_FR");
    ASSERT_TRUE(settings->Save(true));
    settings->Release();
  }
  ASSERT_TRUE(GetSettara()->Initialize(file));
  // The settings have to be loaded before this construction, which passes their language on. The
  // second construction must add no calls, so the record holds three and not six.
  AnalyticsManager first(true);
  AnalyticsManager second(true);
  // The calls were made during construction, so the settings and the folder can go before the
  // record is checked.
  GetSettara()->Release();
  fs::remove_all(folder);

  const std::vector<rec::Call> calls = rec::Calls();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].function, "Initialize");
  EXPECT_EQ(calls[1].function, "SetAnalyticsEnabled");
  EXPECT_TRUE(calls[1].enabled);
  EXPECT_EQ(calls[2].function, "SetAppInfo");
  EXPECT_EQ(calls[2].appInfo.applicationName, "Qorvik");
  EXPECT_EQ(calls[2].appInfo.version, "7.3.2.77");
  EXPECT_EQ(calls[2].appInfo.languageCode, "fr_FR");
}

TEST_F(AnalyticsTest, WithoutAConfigurationTheLanguageIsEmpty) {
  // Makes sure no settings from an earlier test are loaded; the library still gets its application
  // info.
  GetSettara()->Release();
  AnalyticsManager manager(true);
  const std::vector<rec::Call> calls = rec::Calls();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[2].appInfo.languageCode, wxString());
}

TEST_F(AnalyticsTest, EventsFromTwoThreadsAreAllSent) {
  constexpr int kPerThread = 50;
  // Gets the start-up calls and their event out of the way, so that the record cleared below holds
  // nothing but the two threads' events. Without the wait, the warm-up event could arrive after
  // Clear and spoil the count.
  AnalyticsManager(true).TrackContextMenu("warm up");
  ASSERT_TRUE(rec::WaitForEvents(1, 5000));
  rec::Clear();
  std::vector<std::thread> trackers;
  for (const char* text : {"first", "second"})
    trackers.emplace_back([text] {
      // A new temporary for each event: construction and tracking both run on two threads at once.
      // text is captured by value because the loop variable is gone before the thread ends.
      for (int i = 0; i < kPerThread; ++i) AnalyticsManager(true).TrackButtonClick(text);
    });
  for (std::thread& tracker : trackers) tracker.join();
  ASSERT_TRUE(rec::WaitForEvents(2 * kPerThread, 5000));
  // Counted by name, as the order in which events of two threads arrive isn't fixed. The expected
  // result is 50 of each, 100 in all.
  std::map<wxString, int> counts;
  for (const rec::Call& event : rec::Events()) ++counts[event.eventName];
  EXPECT_EQ(counts, (std::map<wxString, int>{{"first", kPerThread}, {"second", kPerThread}}));
}

TEST_F(AnalyticsTest, TheSwitchFollowsTheLatestConstruction) {
  AnalyticsManager(true).TrackButtonClick("one");
  ASSERT_TRUE(rec::WaitForEvents(1, 5000));
  // The switch belongs to the shared state, so this construction turns tracking off until the next
  // one turns it on again.
  AnalyticsManager(false).TrackButtonClick("dropped");
  AnalyticsManager(true).TrackButtonClick("two");
  ASSERT_TRUE(rec::WaitForEvents(2, 5000));
  EXPECT_FALSE(rec::WaitForEvents(3, 200));
  std::vector<wxString> names;
  for (const rec::Call& event : rec::Events()) names.push_back(event.eventName);
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<wxString>{"one", "two"}));
  // Three start-up calls and two events make 5. Turning the switch off and on adds none.
  EXPECT_EQ(rec::Calls().size(), 5u) << "initialised once";
}

TEST_F(AnalyticsTest, ShutdownStopsTheWorkersAndTheNextConstructionStartsAgain) {
  const std::size_t threads = BaseThreadCount();
  AnalyticsManager(true).TrackMainMenu(3004);
  ASSERT_TRUE(rec::WaitForEvents(1, 5000));
  // Two workers run once the manager has started. The wait above makes sure they are up before
  // they are counted.
  EXPECT_EQ(ThreadCount(), threads + 2);

  AnalyticsManager::Shutdown();
  EXPECT_EQ(SettledThreadCount(threads), threads);
  rec::Clear();
  // After a shutdown, a construction with tracking off must not start anything, just like a first
  // one.
  AnalyticsManager(false).TrackMainMenu(3004);
  EXPECT_TRUE(rec::Calls().empty());

  AnalyticsManager(true).TrackMainMenu(3005);
  ASSERT_TRUE(rec::WaitForEvents(1, 5000));
  const std::vector<rec::Call> calls = rec::Calls();
  // Three start-up calls and one event. The last is "Cancel" for 3005, so the 3004 tracked while
  // off was not kept for later.
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[0].function, "Initialize");
  EXPECT_EQ(calls[3].eventName, "Cancel");
}

}  // namespace
