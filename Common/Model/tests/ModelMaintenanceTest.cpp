// Backup and environment folders, discarding, backup sets, status values, restore settings and
// the server folder moves, through the model against the seeded server.
#include <cctype>
#include <cstdlib>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <settara/ISettara.h>
#include <wx/event.h>

#include "Adapter/TicketTypes.h"
#include "DiscardRecorder.h"
#include "HelperClass/DataFolders.h"
#include "ServerFamiliesFixture.h"

namespace {

// Adds an optional configuration store to the seeded server. Only a test that calls OpenConfig
// gets one; for the others m_Config stays null and TearDown has nothing to release.
class ModelMaintenance : public ServerFamiliesFixture {
 protected:
  // The store is released before the base fixture is torn down, because its file lies in the
  // test's own folder.
  void TearDown() override {
    if (m_Config) m_Config->Release();
    ServerFamiliesFixture::TearDown();
  }
  // The configuration store over a file of this test; the user's cache folder is the test's too.
  ISettara* OpenConfig() {
    // Set before the store is opened and before a test asks for the default folders, since the
    // environment default is derived from it. The 1 replaces a value that is already set.
    setenv("XDG_CACHE_HOME", m_Local.Path().c_str(), 1);
    m_Config = GetSettara();
    EXPECT_TRUE(m_Config->Initialize(m_Local.Path() + "/Veltrope_Config.xml"));
    return m_Config;
  }
  // Held from OpenConfig until TearDown releases it; a test uses the returned pointer but must not
  // release it itself.
  ISettara* m_Config = nullptr;
};

// ---- local folders

TEST_F(ModelMaintenance, LocalFoldersComeFromTheConfigurationElseTheDefaults) {
  // No session is needed: both folders are settings of this computer and not of the server.
  StartModelLoggedOut();
  ISettara* config = OpenConfig();
  // Both defaults are read only after OpenConfig has redirected the cache folder. Read earlier,
  // the environment default would point into the user's own folders.
  const wxString backupDefault = GetBackupFolder();
  const wxString environmentDefault = GetQorvikDataFolder();
  // An ASSERT, so the test stops here if the redirection didn't take hold.
  ASSERT_TRUE(environmentDefault.StartsWith(wxString::FromUTF8(m_Local.Path())));
  EXPECT_EQ(m_Model->GetBackUpFolder(), backupDefault);
  EXPECT_EQ(m_Model->GetEnvironmentFolder(), environmentDefault);

  // FromUTF8 keeps the umlaut independent of the current locale. In the store it has to appear as
  // the two bytes C3 A4.
  m_Model->SetBackUpFolder(wxString::FromUTF8("/srv/Sicherungen/Jänner"));
  m_Model->SetEnvironmentFolder("/srv/Umgebung");
  EXPECT_EQ(config->GetBackupFolderLocation(), "/srv/Sicherungen/J\xc3\xa4nner") << "stored as UTF-8";
  EXPECT_EQ(m_Model->GetBackUpFolder(), wxString::FromUTF8("/srv/Sicherungen/Jänner"));
  EXPECT_EQ(m_Model->GetEnvironmentFolder(), "/srv/Umgebung");

  // Text that is not UTF-8 names no folder: the default, and a line saying why.
  config->SetBackupFolderLocation("/srv/J\xe4nner");
  config->SetEnvironmentFolderLocation("");
  // The lone byte E4 opens a three-byte sequence in UTF-8, but an "n" follows, so decoding fails
  // and the default is used.
  EXPECT_EQ(m_Model->GetBackUpFolder(), backupDefault);
  EXPECT_TRUE(m_Log.Has("backup folder is not UTF-8", 2));
  EXPECT_EQ(m_Model->GetEnvironmentFolder(), environmentDefault) << "an empty setting leaves the default";
}

// ---- discarding

TEST_F(ModelMaintenance, ADiscardDropsThatTicketOnlyAndTellsTheViewsOnce) {
  StartModel();
  using Discard = void (IModel::*)(const int&);
  // Each method is paired with the ticket type it must discard, which is also the type the views
  // must be told about.
  const std::tuple<Discard, int> cases[] = {
      {&IModel::DiscardWorkflowChanges, TT_WORKFLOW},
      {&IModel::DiscardDeviceChanges, TT_OUTPUTDEVICE},
      {&IModel::DiscardMediaPresetChanges, TT_MEDIAPRESET},
  };
  DiscardRecorder views;
  for (const auto& [discard, type] : cases) {
    // Tickets 1 and 2 of the same type both get a change, but only ticket 1 is discarded, so a
    // discard that went by type alone would be noticed.
    PendingText(type, 1, "Test/Name", "changed");
    PendingInt(type, 2, "Test/Value", 5);
    (m_Model.get()->*discard)(1);
    EXPECT_FALSE(Pending(type, 1)) << type;
    EXPECT_TRUE(Pending(type, 2)) << type << ": another ticket of the type keeps its changes";
    // Collect hands over what has come in since the last call. That is why the second discard can
    // be checked for an empty list.
    EXPECT_EQ(views.Collect(), (std::vector<std::pair<int, int>>{{type, 1}})) << type;
    (m_Model.get()->*discard)(1);
    EXPECT_TRUE(views.Collect().empty()) << type << ": nothing left to discard";
  }
  // Ticket 2 of the first row has now outlived the discards of the other two types as well.
  EXPECT_TRUE(Pending(TT_WORKFLOW, 2));
}

// ---- backup sets and status values

TEST_F(ModelMaintenance, BackupSetsAreAppendedInTheServersOrder) {
  // The sets belong to system ticket 1, while the other system values in these tests are in ticket
  // 0.
  SetTexts(TT_SYSTEM, 1, "System/BackupSets", {"$(BACKUP)/Weekly", "$(BACKUP)/Monthly"});
  StartModel();
  // The list starts with one entry and is filled twice: 1 + 2 + 2 = 5. An implementation that
  // cleared the list first would end with 2.
  std::vector<wxString> sets{"kept"};
  EXPECT_TRUE(m_Model->GetBackUpDataSets(sets));
  EXPECT_TRUE(m_Model->GetBackUpDataSets(sets));
  ASSERT_EQ(sets.size(), 5u);
  EXPECT_EQ(sets[0], "kept");
  // Only the end is compared, so the test doesn't depend on how the $(BACKUP) part is returned.
  EXPECT_TRUE(sets[1].EndsWith("Weekly")) << sets[1];
  EXPECT_TRUE(sets[2].EndsWith("Monthly")) << sets[2];
  EXPECT_EQ(sets[3], sets[1]);
  EXPECT_EQ(sets[4], sets[2]);
}

TEST_F(ModelMaintenance, ReloadingForgetsTheStatusValuesOnly) {
  StartModel();
  IModel& model = *m_Model;
  EXPECT_TRUE(model.SetBackUpStatusMessage("Sichere REF"));
  EXPECT_EQ(model.GetBackUpStatusMessage(), "Sichere REF");
  model.SetBackUpStatus(1);
  model.SetCleanUpStatusMessage("clean");
  model.SetRestoreStatus(4);
  model.SetRestoredDeviceID(12);
  model.SetSaveEnvironmentStatus(2);
  // The one server value among the status values; the reload has to leave its pending change
  // alone.
  EXPECT_TRUE(model.SetJobFolderMoveLocation("/mnt/jobs"));
  model.ReloadSystemValues();
  // After the reload texts read as empty and numbers as 0, just as if they had never been set.
  EXPECT_EQ(model.GetBackUpStatusMessage(), "");
  EXPECT_EQ(model.GetBackUpStatus(), 0);
  EXPECT_EQ(model.GetCleanUpStatusMessage(), "");
  EXPECT_EQ(model.GetRestoreStatus(), 0);
  EXPECT_EQ(model.GetRestoredDeviceID(), 0);
  EXPECT_EQ(model.GetSaveEnvironmentStatus(), 0);
  EXPECT_TRUE(m_Log.Has("Discarded changes of TicketID 0 and Ticket Type 1000", 6));
  EXPECT_EQ(model.GetJobTargetFolder(), "/mnt/jobs") << "a server value's change is no status value";
  // The status values live on the client only, so the server must not have received a ticket for
  // them at any point.
  EXPECT_FALSE(Server().hasTicket(TT_LOCALSTATUS, 0));
}

// ---- restore settings

TEST_F(ModelMaintenance, RestoreSettingsFromTheServer) {
  SetInt(TT_SYSTEM, 0, "System/RestoreAtStartup", 1);
  SetInt(TT_SYSTEM, 0, "System/SupportedRestore/MajorVersion", 8);
  SetInt(TT_SYSTEM, 0, "System/SupportedRestore/MinorVersion", 1);
  SetInt(TT_SYSTEM, 0, "System/SupportedRestore/PatchlevelVersion", 3);
  SetText(TT_SYSTEM, 0, "System/RestoreFilename", "Sicherung-1.bak");
  StartModel();
  EXPECT_TRUE(m_Model->IsRestoreAtStartup());
  EXPECT_EQ(m_Model->GetSupportedRestoreVersion(), "8.1.3.0");
  EXPECT_EQ(m_Model->GetSupportedRestoreVersionText(), "8.1.3.0");
  EXPECT_EQ(m_Model->GetRestoreFilename(), "Sicherung-1.bak");
  // The pending value 2 is read in place of the server's 1, so the getter looks at local changes
  // first.
  PendingInt(TT_SYSTEM, 0, "System/RestoreAtStartup", 2);
  EXPECT_FALSE(m_Model->IsRestoreAtStartup()) << "only 1 asks for a restore";
}

// ---- server folder moves

struct MoveRow {
  // The three ticket keys of one folder: where it is now, where it should go, and what the last
  // move reported. The member pointers below let one loop run the same checks on every folder.
  const char* current;
  const char* target;
  const char* error;
  bool (IModel::*setTarget)(const wxString&);
  wxString (IModel::*getTarget)();
  wxString (IModel::*getCurrent)();
  wxString (IModel::*getError)();
  bool (IModel::*setError)(const wxString&);
  bool (IModel::*pending)();
};

// The keys are written out and not built from a pattern, because they don't follow one: the print
// folder's target is PrintLoc, where the others end in MoveLoc. The JDF listener isn't in the
// table, as it has no target key of its own.
const MoveRow kMoves[] = {
    {"System/Folders/ReferenceProfiles", "System/Folders/ReferenceProfilesMoveLoc",
     "System/Folders/ReferenceProfilesMoveError", &IModel::SetReferenceProfilesMoveLocation,
     &IModel::GetReferenceProfilesTargetFolder, &IModel::GetReferenceProfilesFolder,
     &IModel::GetReferenceProfilesMoveError, &IModel::SetReferenceProfilesMoveError,
     &IModel::IsReferenceProfilesMovePending},
    {"System/Folders/PaperProfiles", "System/Folders/PaperProfilesMoveLoc", "System/Folders/PaperProfilesMoveError",
     &IModel::SetPaperProfilesMoveLocation, &IModel::GetPaperProfilesTargetFolder, &IModel::GetPaperProfilesFolder,
     &IModel::GetPaperProfilesMoveError, &IModel::SetPaperProfilesMoveError, &IModel::IsPaperProfilesMovePending},
    {"System/Folders/Job", "System/Folders/JobMoveLoc", "System/Folders/JobMoveError",
     &IModel::SetJobFolderMoveLocation, &IModel::GetJobTargetFolder, &IModel::GetJobFolder,
     &IModel::GetJobFolderMoveError, &IModel::SetJobFolderMoveError, &IModel::IsJobFolderMovePending},
    {"System/Folders/Print", "System/Folders/PrintLoc", "System/Folders/PrintMoveError",
     &IModel::SetPrintFolderMoveLocation, &IModel::GetPrintTargetFolder, &IModel::GetPrintFolder,
     &IModel::GetPrintFolderMoveError, &IModel::SetPrintFolderMoveError, &IModel::IsPrintFolderMovePending},
    {"System/Folders/Temp", "System/Folders/TempMoveLoc", "System/Folders/TempMoveError",
     &IModel::SetTempFolderMoveLocation, &IModel::GetTempTargetFolder, &IModel::GetTempFolder,
     &IModel::GetTempFolderMoveError, &IModel::SetTempFolderMoveError, &IModel::IsTempFolderMovePending},
};

// One key serves as both current folder and target: a move is pending while the local value
// differs from the server's.
const char kJdfPath[] = "JDFLogin/ListernerPath";
const char kJdfError[] = "System/Folders/JDFMoveError";

// Each folder "/srv/<its key's last part>", no move target, a reported move error.
class FolderMoves : public ModelMaintenance {
 protected:
  // The base goes first, since the seeding below needs its server. Removing the target key makes
  // sure that each test starts with no move asked for.
  void SetUp() override {
    ModelMaintenance::SetUp();
    for (const MoveRow& row : kMoves) {
      SetText(TT_SYSTEM, 0, row.current, Folder(row));
      RemoveKey(TT_SYSTEM, 0, row.target);
      SetText(TT_SYSTEM, 0, row.error, "Kein Platz");
    }
    SetText(TT_SYSTEM, 0, kJdfPath, "/srv/jdf");
    SetText(TT_SYSTEM, 0, kJdfError, "Kein Platz");
  }
  // Takes the part after the last slash: "System/Folders/Job" becomes "/srv/Job". Each folder gets
  // a different path, so a getter that reads the wrong key is caught.
  static std::string Folder(const MoveRow& row) {
    const std::string key = row.current;
    return "/srv/" + key.substr(key.rfind('/') + 1);
  }
  // Puts "/mnt" in front of the whole current path: "/srv/Job" becomes "/mnt/srv/Job".
  static std::string Moved(const MoveRow& row) { return "/mnt" + Folder(row); }
  // The cast to unsigned char is needed because toupper is undefined for negative values other
  // than EOF, which a plain char can hold.
  static std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
    return text;
  }
};

TEST_F(FolderMoves, TargetsAndErrorsStayPendingUntilAccepted) {
  StartModel();
  IModel& model = *m_Model;
  for (const MoveRow& row : kMoves) {
    SCOPED_TRACE(row.current);
    EXPECT_EQ((model.*row.getCurrent)(), Folder(row));
    EXPECT_EQ((model.*row.getTarget)(), Folder(row)) << "no target: the current folder";
    EXPECT_EQ((model.*row.getError)(), "Kein Platz");
    EXPECT_FALSE((model.*row.pending)());

    // "/SRV/JOB" is stored and returned as written; only the comparison behind the pending check
    // ignores letter case.
    EXPECT_TRUE((model.*row.setTarget)(Upper(Folder(row))));
    EXPECT_EQ((model.*row.getTarget)(), Upper(Folder(row)));
    EXPECT_FALSE((model.*row.pending)()) << "a change of letter case moves nothing";

    EXPECT_TRUE((model.*row.setTarget)(Moved(row)));
    EXPECT_EQ((model.*row.getTarget)(), Moved(row));
    EXPECT_TRUE((model.*row.pending)());
    EXPECT_EQ(ServerValue(TT_SYSTEM, 0, row.target), "<none>");

    EXPECT_TRUE((model.*row.setError)(""));
    EXPECT_EQ((model.*row.getError)(), "");
    EXPECT_EQ(ServerValue(TT_SYSTEM, 0, row.error), "'Kein Platz'");
    EXPECT_EQ((model.*row.getCurrent)(), Folder(row));
  }
  // One flush after the loop sends the targets and errors of all rows together; up to here the
  // server still had its seeded values.
  EXPECT_EQ(m_Model->FlushServerInfoChanges(), 0u);
  for (const MoveRow& row : kMoves) {
    EXPECT_EQ(ServerValue(TT_SYSTEM, 0, row.target), "'" + Moved(row) + "'");
    EXPECT_EQ(ServerValue(TT_SYSTEM, 0, row.error), "''");
    EXPECT_EQ((model.*row.getTarget)(), Moved(row)) << "accepted, still asked for";
  }
}

TEST_F(FolderMoves, TheJdfListenerPathMovesOnAnyDifference) {
  StartModel();
  // Two getters for one key: GetJDFListenerPath includes a pending change, GetJDFListenerFolder
  // gives the server's value. They agree only while nothing is pending.
  EXPECT_EQ(m_Model->GetJDFListenerPath(), "/srv/jdf");
  EXPECT_EQ(m_Model->GetJDFListenerFolder(), "/srv/jdf");
  EXPECT_FALSE(m_Model->IsJDFFolderMovePending());
  EXPECT_EQ(m_Model->GetJDFFolderMoveError(), "Kein Platz");

  EXPECT_TRUE(m_Model->SetJDFListenerPath("/SRV/jdf"));
  EXPECT_EQ(m_Model->GetJDFListenerPath(), "/SRV/jdf");
  EXPECT_EQ(m_Model->GetJDFListenerFolder(), "/srv/jdf") << "the server's value, whatever is pending";
  EXPECT_TRUE(m_Model->IsJDFFolderMovePending()) << "letter case counts for the listener";
  EXPECT_TRUE(m_Model->SetJDFFolderMoveError("none"));
  EXPECT_EQ(m_Model->GetJDFFolderMoveError(), "none");
  EXPECT_EQ(ServerValue(TT_SYSTEM, 0, kJdfPath), "'/srv/jdf'");

  EXPECT_EQ(m_Model->FlushServerInfoChanges(), 0u);
  EXPECT_EQ(ServerValue(TT_SYSTEM, 0, kJdfPath), "'/SRV/jdf'");
  EXPECT_EQ(ServerValue(TT_SYSTEM, 0, kJdfError), "'none'");
  EXPECT_EQ(m_Model->GetJDFListenerPath(), "/SRV/jdf");
}

// The file paths view's Reset: another window's pending change stays that window's.
TEST_F(FolderMoves, CancelTakesEveryMoveBackAndSendsTheSystemTicketsOnly) {
  StartModel();
  IModel& model = *m_Model;
  // Every folder is given a move, and the listener follows, so the cancel has to deal with both
  // ways of storing one.
  for (const MoveRow& row : kMoves) (model.*row.setTarget)(Moved(row));
  model.SetJDFListenerPath("/mnt/jdf");
  // A change on another ticket type that the cancel must neither send nor drop.
  // FlushServerInfoChanges would send it along.
  PendingText(TT_WORKFLOW, 1, "Test/Note", "sent along");
  model.SetBackUpStatus(3);

  EXPECT_EQ(model.CancelPendingFolderMoves(), 0u);
  for (const MoveRow& row : kMoves) {
    // A move is taken back by writing the current folder as its target, not by removing the key:
    // the job target becomes "/srv/Job". Target and current folder are then equal, so nothing is
    // pending.
    EXPECT_EQ(ServerValue(TT_SYSTEM, 0, row.target), "'" + Folder(row) + "'") << row.target;
    EXPECT_FALSE((model.*row.pending)()) << row.target;
  }
  // The listener has no separate target, so its one key simply goes back to the server's own path.
  EXPECT_EQ(ServerValue(TT_SYSTEM, 0, kJdfPath), "'/srv/jdf'");
  EXPECT_FALSE(model.IsJDFFolderMovePending());
  EXPECT_EQ(ServerValue(TT_WORKFLOW, 1, "Test/Note"), "<none>") << "not the view's to send";
  EXPECT_TRUE(BasePropertyAdapter().HasChanges(TT_WORKFLOW, 1));
  EXPECT_FALSE(BasePropertyAdapter().HasChanges(TT_SYSTEM, 0));
  EXPECT_EQ(model.GetBackUpStatus(), 3) << "the status values stay on the client";
  EXPECT_FALSE(Server().hasTicket(TT_LOCALSTATUS, 0));
}

TEST_F(FolderMoves, CancelWithNothingToTakeBackSendsNothingElse) {
  StartModel();
  PendingText(TT_WORKFLOW, 1, "Test/Note", "kept pending");
  EXPECT_EQ(m_Model->CancelPendingFolderMoves(), 0u);
  EXPECT_EQ(ServerValue(TT_WORKFLOW, 1, "Test/Note"), "<none>");
  EXPECT_TRUE(BasePropertyAdapter().HasChanges(TT_WORKFLOW, 1));
  // The targets remain missing: a current folder is written as target only where a move is
  // pending.
  for (const MoveRow& row : kMoves) EXPECT_EQ(ServerValue(TT_SYSTEM, 0, row.target), "<none>") << row.target;
  EXPECT_EQ(ServerValue(TT_SYSTEM, 0, kJdfPath), "'/srv/jdf'") << "no folder was moved, none is written";
}

// A page's model that asks for the job folder to be taken back, wherever it points.
class JobFolderModel : public COrvanAppModel {
 public:
  // SetUp leaves the job folder without a target, so COrvanAppModel would report no move. This
  // answer makes the cancel write one all the same.
  bool IsJobFolderMovePending() override { return true; }
  // Differs from the seeded "/srv/Job", so the value on the server shows which GetJobFolder was
  // called.
  wxString GetJobFolder() override { return "/srv/kept-jobs"; }
};

TEST_F(FolderMoves, CancelGoesThroughTheInterface) {
  // LogIn is used without StartModel, because the test puts its own model in place.
  LogIn();
  m_Model = std::make_unique<JobFolderModel>();
  EXPECT_EQ(m_Model->CancelPendingFolderMoves(), 0u);
  EXPECT_EQ(ServerValue(TT_SYSTEM, 0, "System/Folders/JobMoveLoc"), "'/srv/kept-jobs'");
  // The temp folder isn't overridden and has no move pending, so its target stays missing.
  EXPECT_EQ(ServerValue(TT_SYSTEM, 0, "System/Folders/TempMoveLoc"), "<none>");
}

// ---- an empty server and no session

TEST_F(ModelMaintenance, AnEmptyServerGivesTheDefaults) {
  // Removes what SetUp of the base fixture may have seeded, so the reads below find no value to
  // return.
  for (const MoveRow& row : kMoves)
    for (const char* key : {row.current, row.target, row.error}) RemoveKey(TT_SYSTEM, 0, key);
  for (const char* key : {kJdfPath, kJdfError, "System/RestoreAtStartup", "System/RestoreFilename"})
    RemoveKey(TT_SYSTEM, 0, key);
  RemoveKey(TT_SYSTEM, 1, "System/BackupSets");
  StartModel();
  IModel& model = *m_Model;
  for (const MoveRow& row : kMoves) {
    EXPECT_EQ((model.*row.getCurrent)(), "") << row.current;
    EXPECT_EQ((model.*row.getTarget)(), "") << row.current;
    EXPECT_EQ((model.*row.getError)(), "") << row.current;
    // Target and current folder are both empty here, and equal values are no move.
    EXPECT_FALSE((model.*row.pending)()) << row.current;
  }
  EXPECT_EQ(model.GetJDFListenerPath(), "");
  EXPECT_FALSE(model.IsJDFFolderMovePending());
  EXPECT_FALSE(model.IsRestoreAtStartup());
  // With the keys missing, the two version getters fall back to different versions, so neither can
  // stand in for the other.
  EXPECT_EQ(model.GetSupportedRestoreVersion(), "6.5.0.0");
  EXPECT_EQ(model.GetSupportedRestoreVersionText(), "7.0.0.0");
  EXPECT_EQ(model.GetRestoreFilename(), "");
  std::vector<wxString> sets;
  // True with an empty list: having no backup sets isn't a failure.
  EXPECT_TRUE(model.GetBackUpDataSets(sets));
  EXPECT_TRUE(sets.empty());
}

TEST_F(ModelMaintenance, WithoutASessionEveryReadGivesItsDefault) {
  StartModelLoggedOut();
  IModel& model = *m_Model;
  EXPECT_EQ(model.GetJobTargetFolder(), "");
  EXPECT_EQ(model.GetJDFListenerFolder(), "");
  EXPECT_FALSE(model.IsTempFolderMovePending());
  EXPECT_FALSE(model.IsJDFFolderMovePending());
  EXPECT_EQ(model.GetSupportedRestoreVersion(), "6.5.0.0");
  EXPECT_EQ(model.GetSupportedRestoreVersionText(), "7.0.0.0");
  EXPECT_FALSE(model.IsRestoreAtStartup());
  std::vector<wxString> sets;
  // The result is true without a session too, so a caller can't use it to tell whether the server
  // was asked.
  EXPECT_TRUE(model.GetBackUpDataSets(sets));
  EXPECT_TRUE(sets.empty());
  EXPECT_EQ(model.GetBackUpFolder(), GetBackupFolder());
  EXPECT_NO_THROW(model.DiscardDeviceChanges(1));
  EXPECT_NO_THROW(model.ReloadSystemValues());
  // Setting a target only records a local change, which works without a session. It also gives the
  // cancel below a move to take back.
  EXPECT_TRUE(model.SetPrintFolderMoveLocation("/mnt/print")) << "kept for a later accept";
  EXPECT_NE(model.CancelPendingFolderMoves(), 0u) << "nothing could be sent, and the caller is told";
  // The failed send must not lose the change: the system ticket is still pending afterwards.
  EXPECT_TRUE(Pending(TT_SYSTEM, 0));
}

}  // namespace
