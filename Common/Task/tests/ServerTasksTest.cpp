// The server tasks from the model's creators (or given the real model) against the seeded
// simulated server: the commands it receives, the files moved and the statuses reported.
#include <filesystem>
#include <fstream>
#include <optional>
#include <tuple>

#include "Adapter/DravixLink.h"
#include "Adapter/TicketTypes.h"
#include "ModelFixture.h"
#include "Task/CreateTasks.h"
#include "Task/DeleteTasks.h"
#include "Task/EnvironmentTasks.h"
#include "Task/SystemTasks.h"

namespace fs = std::filesystem;

namespace {

// Offsets of the command record's two texts. The result is the word before the first one: word 5
// starts at byte 20, and 20 + 4 = 24. They must follow any change to the record's layout.
constexpr int kTextA = 24;
constexpr int kTextB = 282;

// Tests reach a task in two ways. The model's own methods hand it to a worker, so the test has to
// wait for a status to change; Run executes it on the test thread, so the outcome can be checked
// at once.
class ServerTasks : public ModelFixture {
 protected:
  // The stream is a temporary that closes at the end of its statement, so the content is on disk
  // before the path is returned.
  std::string LocalFile(const std::string& name, const std::string& content = "data") {
    const std::string path = m_Local.Path() + "/" + name;
    std::ofstream(path) << content;
    return path;
  }
  // Runs a task on the test thread, given the real model.
  void Run(CServerTask&& task) {
    // The model has to be set before Execute: the tasks report through it, and without it Session
    // falls back to the global login instance.
    task.SetModel(m_Model.get());
    task.Execute();
  }
  // The command goes through and the server answers with this result. Byte 20 is word 5 of the
  // record, where the tasks read the answer.
  static dravix::SimScript Answer(int result) {
    dravix::SimScript s;
    s.fixed = true;
    s.ints = {{20, result}};
    return s;
  }
  // The send itself fails, in contrast to Answer. Code 5 is not the access-denied code: the
  // clean-up test that uses it expects no access-denied line in the message.
  static dravix::SimScript Failing() {
    dravix::SimScript s;
    s.code = 5;
    return s;
  }
  static bool WaitForFile(const std::string& path) {
    return WaitUntil([&] { return fs::is_regular_file(path); });
  }
  // Level 1 is where the tasks log failures; a line of another level, such as the level 4 success
  // line of a saved environment, needs m_Log directly.
  bool LogHas(const char* line) { return m_Log.Has(line, 1); }
};

// ---- backup

TEST_F(ServerTasks, BackupNamesTheChosenParts) {
  StartModel();
  // The creator takes six flags but the task four: the first gives REF, the third BCT, the fifth
  // CCC and the sixth TIK. The second and fourth add nothing, which the case with the empty list
  // shows.
  const std::tuple<std::array<bool, 6>, const char*> cases[] = {
      {{true, false, false, false, true, false}, "REF,CCC"},
      {{false, false, false, false, true, true}, "CCC,TIK"},
      {{false, true, false, true, false, false}, ""},
      {{true, true, true, true, true, true}, "REF,BCT,CCC,TIK"},
  };
  for (const auto& [b, parts] : cases) {
    m_Sim.Server().clearRecords();
    // 99 is a marker that no answer in these tests uses, so any change from it means that the task
    // has reported. It has to be set before the task is started, or a quick report would be
    // overwritten.
    m_Model->SetBackUpStatus(99);
    m_Model->PerformBackUp(b[0], b[1], b[2], b[3], b[4], b[5], m_Local.Path());
    ASSERT_TRUE(WaitChanged(&COrvanAppModel::GetBackUpStatus, 99)) << parts;
    const auto sent = Commands("remote.system.backup");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(TextAt(sent[0].request, kTextA), parts);
    EXPECT_EQ(TextAt(sent[0].request, kTextB), kBackupName);
  }
}

// Only an answer of 0 leads to a fetch. The first run uses the server's own answer; the scripted
// ones that follow must leave the file alone.
TEST_F(ServerTasks, BackupFetchesTheFileOrReportsTheAnswer) {
  StartModel();
  m_Model->SetBackUpStatus(99);
  m_Model->PerformBackUp(true, false, true, false, false, false, m_Local.Path());
  ASSERT_TRUE(WaitChanged(&COrvanAppModel::GetBackUpStatus, 99));
  EXPECT_EQ(m_Model->GetBackUpStatus(), 0);
  EXPECT_TRUE(WaitForFile(m_Local.Path() + "/" + kBackupName));
  ASSERT_EQ(m_Sim.Records(dravix::SimRecord::Kind::GetFile).size(), 1u);

  // The 7 is an answer and is passed on without a failure line, hence the null; the failed send
  // gives -1 and the line.
  const std::tuple<dravix::SimScript, int, const char*> outcomes[] = {
      {Answer(7), 7, nullptr},
      {Failing(), -1, "BackupSettings failed"},
  };
  for (const auto& [script, status, line] : outcomes) {
    fs::remove(m_Local.Path() + "/" + kBackupName);
    // Drops the fetch of the successful run, which would otherwise break the check that nothing
    // was fetched.
    m_Sim.Server().clearRecords();
    m_Sim.Server().scriptCommand("remote.system.backup", script);
    m_Model->SetBackUpStatus(99);
    m_Model->PerformBackUp(true, false, false, false, false, false, m_Local.Path());
    ASSERT_TRUE(WaitChanged(&COrvanAppModel::GetBackUpStatus, 99));
    EXPECT_EQ(m_Model->GetBackUpStatus(), status);
    EXPECT_TRUE(m_Sim.Records(dravix::SimRecord::Kind::GetFile).empty()) << "nothing fetched";
    if (line) {
      EXPECT_TRUE(LogHas(line));
    }
  }
}

// The last part of "$(BACKUP)/.." is "..", which is not a plain file name. The task must fail
// after the answer but before the fetch, although the server reported success with 0.
TEST_F(ServerTasks, BackupNamedDotDotByTheServerWritesNothing) {
  StartModel();
  dravix::SimScript answer = Answer(0);
  answer.texts = {{kTextB, "$(BACKUP)/.."}};
  Server().scriptCommand("remote.system.backup", answer);
  m_Model->SetBackUpStatus(99);
  m_Model->PerformBackUp(true, false, false, false, false, false, m_Local.Path());
  ASSERT_TRUE(WaitChanged(&COrvanAppModel::GetBackUpStatus, 99));
  EXPECT_EQ(m_Model->GetBackUpStatus(), -1);
  EXPECT_TRUE(m_Sim.Records(dravix::SimRecord::Kind::GetFile).empty());
  EXPECT_TRUE(fs::is_empty(m_Local.Path()));
}

// The two cases fail at different points: an empty folder stops the task before the command is
// sent, a missing one only when the fetched file cannot be stored.
TEST_F(ServerTasks, BackupIntoNoFolderOrAMissingOneIsAFailure) {
  StartModel();
  const std::string atTheTop = "/" + std::string(kBackupName);
  // An empty folder joined with "/" and the name would give this path. A file that was there
  // before the test is not the task's doing, so it is neither checked nor removed at the end.
  const bool wasThere = fs::exists(atTheTop);
  const struct {
    std::string folder;
    std::string line;
  } cases[] = {
      {"", "CBackUpTask: no target folder given"},
      {m_Local.Path() + "/missing", "could not be stored as " + m_Local.Path() + "/missing/"},
  };
  for (const auto& c : cases) {
    // Both cases log the same closing line, so the first one's must be gone before the second is
    // checked.
    m_Log.Clear();
    m_Model->SetBackUpStatus(99);
    m_Model->PerformBackUp(true, false, false, false, false, false, c.folder);
    ASSERT_TRUE(WaitChanged(&COrvanAppModel::GetBackUpStatus, 99)) << c.folder;
    EXPECT_EQ(m_Model->GetBackUpStatus(), -1) << c.folder;
    EXPECT_TRUE(LogHas(c.line.c_str())) << c.folder;
    EXPECT_TRUE(LogHas("BackupSettings failed")) << c.folder;
  }
  // The command records are not cleared between the cases, so this is the sum of both: 0 for the
  // empty folder and 1 for the missing one.
  EXPECT_EQ(Commands("remote.system.backup").size(), 1u) << "no folder: nothing asked of the server";
  EXPECT_FALSE(fs::exists(m_Local.Path() + "/missing"));
  if (!wasThere) {
    EXPECT_FALSE(fs::exists(atTheTop)) << "written at the top of the file system";
    fs::remove(atTheTop);
  }
}

// ---- clean-up

TEST_F(ServerTasks, CleanUpSendsTheChosenCommandsInOrder) {
  StartModelAsAdmin();  // an administrator's work
  // The flags below choose entries 0, 2 and 5 of the task's step table, and the list has to keep
  // that table's order, since the loop waits for the commands one after the other.
  const std::pair<const char*, const char*> steps[] = {
      {"remote.system.cleanoutput", "Cleaning Output files"},
      {"remote.system.cleantemporary", "Cleaning Temporary files"},
      {"remote.system.cleanlogs", "Cleaning Log files"},
  };
  dravix::SimScript hold;
  // A held command keeps the worker inside its send. The test can then look at the message of the
  // current step while the status is still 0, and it moves the task on by releasing the command.
  hold.hold = true;
  for (const auto& [command, message] : steps) Server().scriptCommand(command, hold);
  m_Model->PerformCleanUp(true, false, true, false, false, true);
  for (const auto& [command, message] : steps) {
    ASSERT_EQ(Server().waitHeld(command, 1, std::chrono::seconds(5)), 1u) << command;
    EXPECT_EQ(m_Model->GetCleanUpStatusMessage(), message);
    EXPECT_EQ(m_Model->GetCleanUpStatus(), 0) << "not done yet";
    Server().release(command);
  }
  ASSERT_TRUE(WaitChanged(&COrvanAppModel::GetCleanUpStatus, 0));
  EXPECT_EQ(m_Model->GetCleanUpStatus(), 1);
  std::vector<std::string> sent;
  for (const auto& r : m_Sim.Records(dravix::SimRecord::Kind::Command)) {
    sent.push_back(r.name);
    // Words 2 and 5 are the object ID and the result, both preset to -1 by the task.
    EXPECT_EQ(WordAt(r.request, 2), -1);
    EXPECT_EQ(WordAt(r.request, 5), -1);
  }
  // Comparing the whole list proves the order and also that the three steps not chosen sent
  // nothing.
  EXPECT_EQ(sent, (std::vector<std::string>{steps[0].first, steps[1].first, steps[2].first}));
}

// With no step chosen there is nothing to fail, so the status is 1 and no command goes out. In the
// second half the first of three chosen steps fails, and the other two must still be carried out.
TEST_F(ServerTasks, CleanUpWithNothingChosenOrOneFailing) {
  StartModelAsAdmin();  // an administrator's work
  m_Model->PerformCleanUp(false, false, false, false, false, false);
  ASSERT_TRUE(WaitChanged(&COrvanAppModel::GetCleanUpStatus, 0));
  EXPECT_EQ(m_Model->GetCleanUpStatus(), 1);
  EXPECT_TRUE(m_Sim.Records(dravix::SimRecord::Kind::Command).empty());

  Server().scriptCommand("remote.system.cleanpreview", Failing());
  // The first half left the status at 1; back at 0, the next wait can see the second task's
  // report.
  m_Model->SetCleanUpStatus(0);
  m_Model->PerformCleanUp(false, true, false, true, true, false);
  ASSERT_TRUE(WaitChanged(&COrvanAppModel::GetCleanUpStatus, 0));
  EXPECT_EQ(m_Model->GetCleanUpStatus(), 2);
  EXPECT_EQ(Commands("remote.system.cleanmissingtab").size(), 1u);
  EXPECT_EQ(Commands("remote.system.cleanjobtickets").size(), 1u);
  // The job tickets step comes after the failed preview step, so their absence shows that the
  // failure did not end the loop.
  EXPECT_TRUE(Server().ticketIds(TT_JOB).empty()) << "the job tickets went";
  EXPECT_TRUE(LogHas("SendCommand with null value failed"));
}

// A step counts as done only when the server answers it so; the message then names the steps
// that were not done, whichever was announced last.
TEST_F(ServerTasks, CleanUpNamesTheStepsTheServerDidNotDo) {
  StartModelAsAdmin();  // an administrator's work
  // Turns a server folder macro into the path behind it and puts a file there, creating the folder
  // if needed. It is called in every round, as the steps that do work remove their files.
  const auto fileIn = [&](const char* macro, const char* name) {
    const fs::path path = *Server().localPath(std::string("$(") + macro + ")/" + name);
    fs::create_directories(path.parent_path());
    std::ofstream(path) << "data";
    return path;
  };
  // Answer stands for a command that arrived but was not done, Failing for one that was not
  // delivered; both have to end in the message. A file is expected to stay where its command is
  // scripted and to go where the server does the work itself.
  const struct {
    const char* label;
    std::vector<std::pair<const char*, dravix::SimScript>> scripts;
    const char* message;
    bool outputKept, tempKept;
  } cases[] = {
      {"output answered not done", {{"remote.system.cleanoutput", Answer(5)}}, "Cleaning Output files", true, false},
      {"output refused", {{"remote.system.cleanoutput", Failing()}}, "Cleaning Output files", true, false},
      {"both not done",
       {{"remote.system.cleanoutput", Answer(-1)}, {"remote.system.cleantemporary", Failing()}},
       "Cleaning Output files\nCleaning Temporary files", true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const fs::path output = fileIn("OUTPUT", "job1.prn");
    const fs::path temp = fileIn("TEMP", "scratch.tmp");
    for (const auto& [command, script] : c.scripts) Server().scriptCommand(command, script);
    m_Model->SetCleanUpStatus(0);
    // Only the output and temporary steps are chosen, so the message can hold at most these two
    // names.
    m_Model->PerformCleanUp(true, false, true, false, false, false);
    ASSERT_TRUE(WaitChanged(&COrvanAppModel::GetCleanUpStatus, 0));
    EXPECT_EQ(m_Model->GetCleanUpStatus(), 2);
    EXPECT_EQ(m_Model->GetCleanUpStatusMessage(), c.message);
    EXPECT_EQ(fs::exists(output), c.outputKept);
    EXPECT_EQ(fs::exists(temp), c.tempKept);
    // A script left in place would reach into the next case: the last one scripts the temporary
    // step too, which the earlier cases need to work normally.
    for (const auto& [command, script] : c.scripts) Server().clearScript(command);
  }
}

// An operator's clean-up is refused: no step is done, the message names them all.
TEST_F(ServerTasks, AnOperatorsCleanUpIsRefused) {
  AsOperator();
  StartModel();
  const fs::path output = *Server().localPath("$(OUTPUT)/job1.prn");
  fs::create_directories(output.parent_path());
  std::ofstream(output) << "data";
  // Taken before the task runs, to show afterwards that the refused step removed no job ticket.
  const size_t jobs = Server().ticketIds(TT_JOB).size();
  m_Model->PerformCleanUp(true, false, false, false, true, true);
  ASSERT_TRUE(WaitChanged(&COrvanAppModel::GetCleanUpStatus, 0));
  EXPECT_EQ(m_Model->GetCleanUpStatus(), 2);
  // All three steps are refused, yet the reason is added once, after the list. The other lines are
  // the steps in table order.
  EXPECT_EQ(m_Model->GetCleanUpStatusMessage(), "Cleaning Output files\nCleaning Job Tickets\nCleaning Log files\nkCleanUpAccessDenied");
  EXPECT_TRUE(fs::exists(output));
  EXPECT_EQ(Server().ticketIds(TT_JOB).size(), jobs);
}

// ---- restore

TEST_F(ServerTasks, RestorePutsTheLocalFileFirst) {
  StartModel();
  // The content is deliberately not a backup: the server answers -13 after reading it, which shows
  // that it opened the uploaded file.
  const std::string local = LocalFile("set1.zip", "not a backup");
  m_Model->SetRestoreStatus(99);
  // With 1 the file is taken from the local machine, so it is uploaded first; with 0 the task
  // would send the restore command alone.
  m_Model->PerformRestore(1, local);
  ASSERT_TRUE(WaitChanged(&COrvanAppModel::GetRestoreStatus, 99));
  const auto puts = m_Sim.Records(dravix::SimRecord::Kind::PutFile);
  ASSERT_EQ(puts.size(), 1u);
  EXPECT_EQ(puts[0].name, "$(BACKUP)/set1.zip");
  const auto sent = Commands("remote.system.restore");
  ASSERT_EQ(sent.size(), 1u);
  // The command must name the same server path that the upload went to, or the server would
  // restore another file.
  EXPECT_EQ(TextAt(sent[0].request, kTextA), "$(BACKUP)/set1.zip");
  EXPECT_EQ(WordAt(sent[0].request, 2), 1);
  EXPECT_EQ(m_Model->GetRestoreStatus(), -13) << "the server reads the file it was given";
  EXPECT_EQ(m_Model->GetRestoreStatusMessage(), "Invalid file");
}

// An upload that fails (a local file that is gone, a server that refuses the file) leaves the
// server's older file of that name where it is: no restore is asked for.
TEST_F(ServerTasks, NoRestoreFollowsAFailedUpload) {
  StartModel();
  // These give the server a file under the names used in two of the cases. Were the restore sent
  // despite the failed upload, it would find the older set and use it.
  for (const char* older : {"$(BACKUP)/set1.zip", "$(ENVIRONMENTS)/set1.env"}) {
    const auto stored = Server().localPath(older);
    ASSERT_TRUE(stored);
    fs::create_directories(fs::path(*stored).parent_path());
    std::ofstream(*stored) << "an older set";
  }
  const auto refusing = Server().localPath("$(BACKUP)/set2.zip");
  fs::create_directories(*refusing);  // a folder where the file would go
  const struct {
    std::string local;
    bool environment;
  } cases[] = {
      {m_Local.Path() + "/set1.zip", false},
      {LocalFile("set2.zip", "a new set"), false},
      {m_Local.Path() + "/set1.env", true},
  };
  for (const auto& c : cases) {
    m_Log.Clear();
    if (c.environment) {
      m_Model->SetRestoreEnvironmentStatus(99);
      // The environment restore has its own statuses, which is why it is checked apart: besides
      // the status, the restored device ID must be -1, so that no device is taken for the result.
      Run(CRestoreEnvironmentTask(c.local, 1, true));
      EXPECT_EQ(m_Model->GetRestoreEnvironmentStatus(), -1) << c.local;
      EXPECT_EQ(m_Model->GetRestoredDeviceID(), -1) << c.local;
      EXPECT_TRUE(LogHas("Restore of Environment failed")) << c.local;
    } else {
      m_Model->SetRestoreStatus(99);
      Run(CRestoreTask(true, c.local));
      EXPECT_EQ(m_Model->GetRestoreStatus(), -1) << c.local;
      EXPECT_EQ(m_Model->GetRestoreStatusMessage(), "Unknown error") << c.local;
      EXPECT_TRUE(LogHas("Restore settings from local machine failed")) << c.local;
    }
  }
  // The two missing local files fail before any upload reaches the server, so only set2.zip is
  // recorded.
  EXPECT_EQ(m_Sim.Records(dravix::SimRecord::Kind::PutFile).size(), 1u) << "the refused one reached the server";
  EXPECT_TRUE(Commands("remote.system.restore").empty());
  EXPECT_TRUE(Commands("remote.system.restore.environment").empty());
}

// Runs through the texts for the server's answers. -1 and -7 share one text; 5 has none, so the
// message set before the task must survive while the status still becomes 5.
TEST_F(ServerTasks, RestoreMessagesByAnswer) {
  StartModel();
  const std::pair<int, const char*> answers[] = {
      {0, "Please restart server to apply settings"}, {-13, "Invalid file"}, {-1, "Unknown error"},
      {-7, "Unknown error"}, {-2, "No file"}, {5, "(kept)"},
  };
  for (const auto& [answer, message] : answers) {
    Server().scriptCommand("remote.system.restore", Answer(answer));
    m_Model->SetRestoreStatus(99);
    // Set anew in each round, because the task leaves the message alone for an answer without a
    // text and the previous round's would then show.
    m_Model->SetRestoreStatusMessage("(kept)");
    // The folder does not exist on this machine. That does not matter with 0, since only the file
    // name goes into the server path.
    m_Model->PerformRestore(0, "/nowhere/set2.zip");
    ASSERT_TRUE(WaitChanged(&COrvanAppModel::GetRestoreStatus, 99)) << answer;
    EXPECT_EQ(m_Model->GetRestoreStatus(), answer);
    EXPECT_EQ(m_Model->GetRestoreStatusMessage(), message) << answer;
  }
  EXPECT_TRUE(m_Sim.Records(dravix::SimRecord::Kind::PutFile).empty()) << "from the server's own sets";

  Server().scriptCommand("remote.system.restore", Failing());
  m_Model->SetRestoreStatus(99);
  m_Model->PerformRestore(0, "/nowhere/set2.zip");
  ASSERT_TRUE(WaitChanged(&COrvanAppModel::GetRestoreStatus, 99));
  EXPECT_EQ(m_Model->GetRestoreStatus(), -1);
  // The last round left "(kept)" in the message, so this text can only come from the failed send.
  EXPECT_EQ(m_Model->GetRestoreStatusMessage(), "Unknown error");
  EXPECT_TRUE(LogHas("Restore settings from remote machine failed"));
}

TEST_F(ServerTasks, TextsThatDoNotFitAreRefused) {
  StartModel();
  const std::string longName(300, 'n');
  Run(CCreateMediaPresetTask(1, longName));
  EXPECT_TRUE(LogHas("Create media preset failed"));
  m_Model->SetRestoreStatus(99);
  // The local name is 250 + 4 = 254 bytes, which common file systems still accept. With the 10
  // characters of "$(BACKUP)/" it comes to 264, more than the 258 bytes between the record's two
  // texts.
  Run(CRestoreTask(true, LocalFile(longName.substr(0, 250) + ".zip")));
  EXPECT_EQ(m_Model->GetRestoreStatus(), -1) << "$(BACKUP)/ and 254 bytes do not fit";
  EXPECT_TRUE(m_Sim.Records(dravix::SimRecord::Kind::Command).empty());
  // The file exists and an upload was asked for, so no put here means that the length is checked
  // before the file is moved.
  EXPECT_TRUE(m_Sim.Records(dravix::SimRecord::Kind::PutFile).empty());
}

// ---- upload

TEST_F(ServerTasks, UploadSortsByExtension) {
  // Two different folders are set up, so that a file sent to the wrong one shows in its path.
  SetText(TT_SYSTEM, 0, "System/Folders/ReferenceProfiles", "$(TEMP)");
  SetText(TT_SYSTEM, 0, "System/Folders/SPT", "$(OUTPUT)");
  StartModel();
  wxArrayString files;
  // The three names cover a known extension in capitals, one that has no folder, and a second
  // known one. A.ICM and c.spt are sent; b.txt is left out without making the upload fail.
  for (const char* name : {"A.ICM", "b.txt", "c.spt"}) files.Add(LocalFile(name));
  // With 1 the extension decides the folder and the target given here is ignored; the paths below
  // do not contain it.
  m_Model->SendFiles(files, "unused/", 1);
  ASSERT_TRUE(WaitChanged(&COrvanAppModel::GetFileUploadStatus, 0));
  EXPECT_EQ(m_Model->GetFileUploadStatus(), 1);
  // The message keeps the last file announced, here c.spt, as nothing replaces it at the end.
  EXPECT_EQ(m_Model->GetFileUploadStatusMessage(), "Sending : c.spt");
  const auto puts = m_Sim.Records(dravix::SimRecord::Kind::PutFile);
  ASSERT_EQ(puts.size(), 2u);
  EXPECT_EQ(wxString::FromUTF8(puts[0].name), m_Model->GetReferenceProfilesPath() + "/A.ICM");
  EXPECT_EQ(wxString::FromUTF8(puts[1].name), m_Model->GetSPTPath() + "/c.spt");
}

TEST_F(ServerTasks, UploadToATargetAndARefusedPut) {
  StartModel();
  wxArrayString files;
  files.Add(LocalFile("x.icc"));
  // With 0 the files go to the given target whatever their extension.
  m_Model->SendFiles(files, "$(TEMP)/", 0);
  ASSERT_TRUE(WaitChanged(&COrvanAppModel::GetFileUploadStatus, 0));
  EXPECT_EQ(m_Model->GetFileUploadStatus(), 1);
  const auto arrived = Server().localPath("$(TEMP)/x.icc");
  ASSERT_TRUE(arrived);
  EXPECT_TRUE(fs::is_regular_file(*arrived));

  // The missing file goes to the front on purpose: the good one after it succeeds, and the failure
  // must still decide the final status.
  files.Insert(m_Local.Path() + "/missing.icc", 0);
  m_Model->SetFileUploadStatus(0);
  m_Model->SendFiles(files, "$(TEMP)/", 0);
  ASSERT_TRUE(WaitChanged(&COrvanAppModel::GetFileUploadStatus, 0));
  EXPECT_EQ(m_Model->GetFileUploadStatus(), 2) << "the later file's success does not hide it";
}

// ---- the rest

TEST_F(ServerTasks, RestoreResetFlag) {
  StartModel();
  // 0 is sent as 0 and any other value as 1, so 3 must arrive as 1 in word 2, the object ID. Run
  // returns once the command is done, so no waiting is needed.
  Run(CRestoreResetTask(0));
  Run(CRestoreResetTask(3));
  const auto sent = Commands("remote.system.restorereset");
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(WordAt(sent[0].request, 2), 0);
  EXPECT_EQ(WordAt(sent[1].request, 2), 1);
}

// The undo ends on the restore's status, so that the view can tell the user of a refusal.
TEST_F(ServerTasks, RestoreResetReportsTheServersAnswer) {
  StartModel();
  // No script means that the server does the undo itself and turns its setting to 0. The scripted
  // cases answer in its place, so the setting stays at 1.
  const struct {
    const char* label;
    std::optional<dravix::SimScript> script;
    int status;
    const char* restoreAtStartup;
  } cases[] = {
      {"taken back", std::nullopt, 0, "0"},
      {"refused", Failing(), -1, "1"},
      {"answered not done", Answer(-1), -1, "1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // Switched on again in each round, as the first case turns it off; otherwise the refused cases
    // could not show that it was left alone.
    SetInt(0, 0, "System/RestoreAtStartup", 1);
    if (c.script) Server().scriptCommand("remote.system.restorereset", *c.script);
    m_Model->SetRestoreStatus(99);
    m_Model->SetRestoreStatusMessage("");
    m_Model->PerformRestoreReset(0);
    ASSERT_TRUE(WaitChanged(&COrvanAppModel::GetRestoreStatus, 99));
    EXPECT_EQ(m_Model->GetRestoreStatus(), c.status);
    // Success does not touch the message, so the empty text set above stays. A refusal puts its
    // own text there.
    EXPECT_EQ(m_Model->GetRestoreStatusMessage(), c.status == 0 ? wxString() : TranslateKey("kUndoRestoreFailed"));
    EXPECT_EQ(ServerValue(0, 0, "System/RestoreAtStartup"), c.restoreAtStartup);
    Server().clearScript("remote.system.restorereset");
  }
}

TEST_F(ServerTasks, SaveAndRestoreAnEnvironment) {
  StartModel();
  const std::string local = m_Local.Path() + "/device1.env";
  m_Model->SetSaveEnvironmentStatus(99);
  Run(CSaveAsEnvironmentTask(1, local));
  EXPECT_EQ(m_Model->GetSaveEnvironmentStatus(), 0);
  EXPECT_TRUE(WaitForFile(local)) << "fetched in the background";
  EXPECT_TRUE(m_Log.Has("Save As Environment Successfull", 4));

  // Without the server's copy, the restore can only work from the file uploaded from the local
  // path.
  fs::remove(*Server().localPath("$(ENVIRONMENTS)/device1.env"));
  // A device of the saved name would stay as it is: the saved one comes back once deleted.
  ASSERT_TRUE(Server().deleteTicket(TT_OUTPUTDEVICE, 1));
  m_Model->SetRestoreEnvironmentStatus(99);
  Run(CRestoreEnvironmentTask(local, 1, true));
  EXPECT_EQ(m_Model->GetRestoreEnvironmentStatus(), 0);
  const int device = m_Model->GetRestoredDeviceID();
  // ID 1 was deleted just before, and the restored device gets a new one, which the model must
  // report.
  EXPECT_NE(device, 1);
  EXPECT_TRUE(Server().hasTicket(TT_OUTPUTDEVICE, device));
  EXPECT_EQ(m_Sim.Records(dravix::SimRecord::Kind::GetFile).size(), 1u) << "the uploaded file is not fetched back";

  // Both commands now fail to be sent. The local file from the first save is still there, so the
  // results below come from the failed sends and not from a missing file.
  Server().scriptCommand("remote.system.save.environment", Failing());
  Server().scriptCommand("remote.system.restore.environment", Failing());
  m_Sim.Server().clearRecords();
  Run(CSaveAsEnvironmentTask(1, local));
  Run(CRestoreEnvironmentTask(local, 1, false));
  EXPECT_EQ(m_Model->GetSaveEnvironmentStatus(), -1);
  EXPECT_EQ(m_Model->GetRestoreEnvironmentStatus(), -1);
  // The first restore left a real device ID here; the failed one must replace it.
  EXPECT_EQ(m_Model->GetRestoredDeviceID(), -1);
  EXPECT_TRUE(m_Sim.Records(dravix::SimRecord::Kind::GetFile).empty());
  EXPECT_TRUE(LogHas("Save As Environment failed"));
  EXPECT_TRUE(LogHas("Restore of Environment failed"));
}

// The server saves the environment, but the copy cannot be stored in a folder that does not exist.
// The task as a whole must then fail and must not log its success line.
TEST_F(ServerTasks, SavingAnEnvironmentIntoAMissingFolderIsAFailure) {
  StartModel();
  const std::string local = m_Local.Path() + "/missing/device1.env";
  m_Model->SetSaveEnvironmentStatus(99);
  Run(CSaveAsEnvironmentTask(1, local));
  EXPECT_EQ(m_Model->GetSaveEnvironmentStatus(), -1);
  EXPECT_TRUE(LogHas(("could not be stored as " + local).c_str()));
  EXPECT_TRUE(LogHas("Save As Environment failed"));
  EXPECT_FALSE(m_Log.Has("Save As Environment Successfull", 4));
}

// A restore from the server's own file brings it to the local path only where no file of the
// user's is: a file the user keeps there stays as it is.
TEST_F(ServerTasks, RestoringAnEnvironmentKeepsTheUsersLocalFile) {
  StartModel();
  const std::string saved = m_Local.Path() + "/device1.env";
  // The save leaves a copy on the server and one at the local path; the rest of the test tells the
  // two apart.
  Run(CSaveAsEnvironmentTask(1, saved));
  ASSERT_EQ(m_Model->GetSaveEnvironmentStatus(), 0);
  // Replaces the fetched copy with other content, so that a fetch over it would show when the file
  // is read back.
  std::ofstream(saved, std::ios::trunc) << "the user's own file";
  ASSERT_TRUE(Server().deleteTicket(TT_OUTPUTDEVICE, 1)) << "else the saved device stays as it is";
  m_Sim.Server().clearRecords();

  Run(CRestoreEnvironmentTask(saved, 1, false));
  EXPECT_EQ(m_Model->GetRestoreEnvironmentStatus(), 0);
  EXPECT_EQ(Commands("remote.system.restore.environment").size(), 1u);
  EXPECT_TRUE(m_Sim.Records(dravix::SimRecord::Kind::GetFile).empty());
  std::ifstream kept(saved);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "the user's own file");

  // Same restore again, now with nothing at the local path to protect.
  fs::remove(saved);
  Run(CRestoreEnvironmentTask(saved, 1, false));
  // The records were cleared before the first restore, which fetched nothing, so this one fetch
  // belongs to the second.
  EXPECT_EQ(m_Sim.Records(dravix::SimRecord::Kind::GetFile).size(), 1u);
  EXPECT_TRUE(fs::is_regular_file(saved)) << "no file there: the server's copy is fetched";
}

TEST_F(ServerTasks, CreateDeviceWorkflowAndPreset) {
  StartModel();
  // Counts the tickets of a type at the moment of the call, so it also serves for the count after
  // the tasks have run.
  const auto before = [&](int type) { return Server().ticketIds(type).size(); };
  const size_t devices = before(TT_OUTPUTDEVICE), workflows = before(TT_WORKFLOW), presets = before(TT_MEDIAPRESET);
  Run(CCreateDeviceTask("Plotter 9", "second", 1));
  Run(CCreateWorkflowTask(1, 1, "Flow 9", 1));
  Run(CCreateMediaPresetTask(1, "Preset 9"));
  EXPECT_EQ(before(TT_OUTPUTDEVICE), devices + 1);
  EXPECT_EQ(before(TT_WORKFLOW), workflows + 1);
  EXPECT_EQ(before(TT_MEDIAPRESET), presets + 1);
  const auto device = Commands("remote.device.create");
  ASSERT_EQ(device.size(), 1u);
  EXPECT_EQ(TextAt(device[0].request, kTextA), "Plotter 9");
  EXPECT_EQ(TextAt(device[0].request, kTextB), "second");
  // Word 5, where the server's answer is read in other commands, carries a number in this request.
  EXPECT_EQ(WordAt(device[0].request, 5), 1);
  const auto workflow = Commands("remote.workflow.create");
  ASSERT_EQ(workflow.size(), 1u);
  EXPECT_EQ(WordAt(workflow[0].request, 2), 1) << "printer";
  EXPECT_EQ(WordAt(workflow[0].request, 3), 1) << "template";
  EXPECT_EQ(WordAt(workflow[0].request, 5), 1) << "media preset";

  // Template 999 does not exist, so the server refuses; the counts above were checked before this
  // call and are not affected.
  Run(CCreateWorkflowTask(1, 1, "Flow 10", 999));
  EXPECT_TRUE(LogHas("Create Workflow failed")) << "an unknown template";
}

// The status, and the new printer ticket the answer names: an answer that still names the
// model's own ticket names none, so that no one deletes the model as the ticket made for it.
TEST_F(ServerTasks, CreatePrinterReportsTheAnswer) {
  StartModel();
  const struct {
    int model;
    bool answersModelId;
    int status;
    bool named;
  } cases[] = {{1, false, 1, true}, {999, false, 0, false}, {1, true, 1, false}};
  // The cases are a plain success, a model that does not exist, and a success whose answer names
  // the model itself. The last has status 1 but no ticket ID, so a caller has to check both.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.model << " " << c.answersModelId);
    // 2 * 4 is the byte offset of word 2, the place of the ticket ID in the reply. Writing the
    // model's ID there imitates an answer that names no new ticket.
    if (c.answersModelId) Server().overrideReply("remote.create.printerticket", 2 * 4, c.model);
    // 77 is neither -1 nor the model's ID, so a stale value cannot pass for the outcome of this
    // round.
    m_Model->SetCreatedPrinterID(77);
    m_Model->SetCreatePrinterStatus(99);
    m_Model->CreatePrinter(c.model);
    ASSERT_TRUE(WaitChanged(&COrvanAppModel::GetCreatePrinterStatus, 99));
    EXPECT_EQ(m_Model->GetCreatePrinterStatus(), c.status);
    const int created = m_Model->GetCreatedPrinterID();
    if (c.named) {
      EXPECT_GT(created, 100) << "above the catalogue's models";
      EXPECT_TRUE(Server().hasTicket(5, created));
    } else {
      EXPECT_EQ(created, -1);
    }
    // The altered reply must not carry over into a later case.
    Server().clearFaults();
  }
  // The log is kept across the cases, and only the unknown model 999 may add this line; a success
  // without an ID is not a failed creation.
  EXPECT_EQ(m_Log.Find("CCreatePrintertTask::Execute(): Failed to create ticket", 1).size(), 1u);
}

TEST_F(ServerTasks, DeletesOnePerIdInOrder) {
  StartModelAsAdmin();  // an administrator's work
  const std::tuple<const char*, int, const char*> kinds[] = {
      {"remote.device.delete", TT_OUTPUTDEVICE, "Delete device failed"},
      {"remote.workflow.delete", TT_WORKFLOW, "Delete workflow failed"},
      {"remote.mediapreset.delete", TT_MEDIAPRESET, "Delete media preset failed"},
  };
  for (const auto& [command, type, line] : kinds) {
    const auto ids = Server().ticketIds(type);
    ASSERT_GE(ids.size(), 2u);
    // The unknown 999 comes first, so the deletion fails at once and the two real IDs show whether
    // the task goes on with the list.
    const std::vector<int> list{999, ids[0], ids[1]};
    if (type == TT_OUTPUTDEVICE) Run(CDeleteDeviceTask(list));
    else if (type == TT_WORKFLOW) Run(CDeleteWorkflowTask(list));
    else Run(CDeleteMediaPresetTask(list));
    std::vector<int> sent;
    // These commands carry the ticket ID in word 5, one command for each ID.
    for (const auto& r : Commands(command)) sent.push_back(WordAt(r.request, 5));
    EXPECT_EQ(sent, list) << command;
    // The last ID in the list is the one checked: it is gone only if the whole list was worked
    // through after the failure.
    EXPECT_FALSE(Server().hasTicket(type, ids[1])) << command;
    EXPECT_TRUE(LogHas(line));
  }
}

TEST_F(ServerTasks, SplitTileRecordsTheOutcome) {
  StartModel();
  // Job 1 exists and gives 1. Job 999 does not, so the command brings back less than 1 and the
  // task records 0.
  const std::pair<int, int> cases[] = {{1, 1}, {999, 0}};
  for (const auto& [job, status] : cases) {
    // The split status lives in a local status property and not in the model, so the marker is
    // written there and the wait reads it back.
    BasePropertyAdapter().SetIntValue(TT_LOCALSTATUS, 0, "Tiling/Split/Status", 99, -1);
    m_Model->SplitTile(job, TT_JOB);
    ASSERT_TRUE(WaitUntil([] { return GetIntValueOf("Tiling/Split/Status") != 99; }));
    EXPECT_EQ(GetIntValueOf("Tiling/Split/Status"), status) << job;
  }
  const auto sent = Commands("remote.tiling.split");
  // The records are not cleared in the loop, so both commands are here, the first for job 1.
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(WordAt(sent[0].request, 2), 1);
  EXPECT_EQ(WordAt(sent[0].request, 3), TT_JOB);
  EXPECT_TRUE(LogHas("SplitTileTask::Execute: Time Split Command failed"));
}

TEST_F(ServerTasks, DetailsTicketFreedAfterQueuingStillArrives) {
  StartModel();
  dravix::SimScript hold;
  // Held commands occupy their workers until released, which keeps the next task in the queue for
  // as long as the test needs.
  hold.hold = true;
  Server().scriptCommand("remote.system.restorereset", hold);
  // Keep all five workers busy, so the creation waits in the queue.
  for (int i = 0; i < 5; ++i) m_Model->PerformRestoreReset(0);
  // Without this wait a worker might still be free and take the creation before the ticket is
  // released below, and the test would prove nothing.
  ASSERT_EQ(Server().waitHeld("remote.system.restorereset", 5, std::chrono::seconds(5)), 5u);
  const size_t devices = Server().ticketIds(TT_OUTPUTDEVICE).size();
  {
    const STICKET_FACTORY* table = GetDravixTicketTable();
    STICKET_ACCESS* details = table->CreateTicket(nullptr);
    Put(details, "Output/Prn/Info/Manufacturer/PrnName", "From details");
    Put(details, "Output/Prn/Info/Parent/ID", 1);
    m_Model->CreateDeviceFromDetails(details);
    // The creation is still queued when the caller gives up its ticket, so the task can only work
    // from data of its own.
    table->ReleaseTicket(&details);
  }
  // One release for each held command; the workers then come free and reach the creation.
  for (int i = 0; i < 5; ++i) Server().release("remote.system.restorereset");
  ASSERT_TRUE(WaitUntil([&] { return Server().ticketIds(TT_OUTPUTDEVICE).size() == devices + 1; }));
  const auto created = Server().ticketIds(TT_OUTPUTDEVICE).back();
  // The name set in the released ticket has reached the new device. ServerValue gives texts in
  // single quotes, hence the quotes in the expected value.
  EXPECT_EQ(ServerValue(TT_OUTPUTDEVICE, created, "Output/Prn/Info/Manufacturer/PrnName"), "'From details'");
}

}  // namespace
