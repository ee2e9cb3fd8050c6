// The server-information, save and ticket-validity adapters against the seeded simulated server.
#include <atomic>
#include <cstdlib>
#include <thread>
#include <tuple>

#include <Localization/TranslationDictionary.h>

#include "Adapter/SaveAdapter.h"
#include "Adapter/ServerInfoAdapter.h"
#include "Adapter/TicketTypes.h"
#include "Adapter/TicketValidAdapter.h"
#include "SeededServerFixture.h"

namespace {

using Strings = std::vector<wxString>;
using Figures = std::vector<int64_t>;

// The translation dictionary is reached through a global getter, so an entry put in by one test
// would still be there for the next. TearDown takes out the one entry a test here adds. Erasing a
// key that was not added does nothing, so this holds for tests that never touch the dictionary.
class ServerInfo : public SeededServerFixture {
 protected:
  void TearDown() override {
    GetTranslationDictionary()->current.erase("kNoPortAvailable");
    SeededServerFixture::TearDown();
  }
};

// ---- status values

using IntGet = int (CServerInfoAdapter::*)();
using IntSet = bool (CServerInfoAdapter::*)(int);
using TextGet = wxString (CServerInfoAdapter::*)();
using TextSet = bool (CServerInfoAdapter::*)(const wxString&);

// Each row ties a status key to its getter and setter, so the tests can loop over them. The row
// order matters: the thread test gives its five writers rows 0 to 4, one integer key per writer.
const std::tuple<const char*, IntGet, IntSet> kIntStatuses[] = {
    {"BackUp/Status", &CServerInfoAdapter::GetBackUpStatus, &CServerInfoAdapter::SetBackUpStatus},
    {"CleanUp/Status", &CServerInfoAdapter::GetCleanUpStatus, &CServerInfoAdapter::SetCleanUpStatus},
    {"CreatePrinter/Status", &CServerInfoAdapter::GetCreatePrinterStatus, &CServerInfoAdapter::SetCreatePrinterStatus},
    {"Restore/Result/DeviceID", &CServerInfoAdapter::GetRestoredDeviceID, &CServerInfoAdapter::SetRestoredDeviceID},
    {"Restore/Environment/Status", &CServerInfoAdapter::GetRestoreEnvironmentStatus,
     &CServerInfoAdapter::SetRestoreEnvironmentStatus},
    {"Restore/Status", &CServerInfoAdapter::GetRestoreStatus, &CServerInfoAdapter::SetRestoreStatus},
    {"Save/Environment/Status", &CServerInfoAdapter::GetSaveEnvironmentStatus,
     &CServerInfoAdapter::SetSaveEnvironmentStatus},
    {"FileUpload/Status", &CServerInfoAdapter::GetFileUploadStatus, &CServerInfoAdapter::SetFileUploadStatus},
};
// The thread test picks rows with w % 4, so writers 0 and 4 share the first row and really compete
// for BackUp/Status/Message. Adding a row means changing that 4 as well if the new row is to be
// written there.
const std::tuple<const char*, TextGet, TextSet> kTextStatuses[] = {
    {"BackUp/Status/Message", &CServerInfoAdapter::GetBackUpStatusMessage,
     &CServerInfoAdapter::SetBackUpStatusMessage},
    {"CleanUp/Status/Message", &CServerInfoAdapter::GetCleanUpStatusMessage,
     &CServerInfoAdapter::SetCleanUpStatusMessage},
    {"Restore/Status/Message", &CServerInfoAdapter::GetRestoreStatusMessage,
     &CServerInfoAdapter::SetRestoreStatusMessage},
    {"FileUpload/Status/Message", &CServerInfoAdapter::GetFileUploadStatusMessage,
     &CServerInfoAdapter::SetFileUploadStatusMessage},
};

// Status values can be set and read back through the adapter, but they neither count as changes
// nor reach the server. A real system change is then committed beside them, to prove that a commit
// does not carry them along.
TEST_F(ServerInfo, StatusValuesLiveOnTheClientOnly) {
  LogIn();
  CServerInfoAdapter info;
  int n = 0;
  for (const auto& [key, get, set] : kIntStatuses) {
    // The read comes before the write in the same pass, so a key that shared its storage with an
    // earlier row would already show that row's number instead of 0.
    EXPECT_EQ((info.*get)(), 0) << key;
    EXPECT_TRUE((info.*set)(++n)) << key;
  }
  for (const auto& [key, get, set] : kTextStatuses) {
    EXPECT_EQ((info.*get)(), "") << key;
    EXPECT_TRUE((info.*set)(key)) << key;
  }
  // Reading back in a second pass proves that the values are kept apart. The rows hold 1 to 8, so
  // a getter paired with the wrong key gives a wrong number. The text rows hold their own key
  // names for the same reason.
  n = 0;
  for (const auto& [key, get, set] : kIntStatuses) EXPECT_EQ((info.*get)(), ++n) << key;
  for (const auto& [key, get, set] : kTextStatuses) EXPECT_EQ((info.*get)(), key);
  EXPECT_FALSE(info.HasAnyChanges()) << "status values are no changes";

  EXPECT_TRUE(info.SetJobFolderMoveLocation("/srv/jobs2"));
  // A temporary save adapter over the system tickets does the commit, and 0 is its success value.
  // Until then the new folder is only a pending change.
  EXPECT_EQ(CSaveAdapter(CServerInfoAdapter::SystemTickets()).AcceptChanges(), 0);
  EXPECT_FALSE(Pending(TT_SYSTEM, 0)) << "committed";
  EXPECT_EQ(info.GetJobTargetFolder(), "/srv/jobs2");
  EXPECT_EQ(ServerValue(TT_SYSTEM, 0, "System/Folders/JobMoveLoc"), "'/srv/jobs2'") << "on the server";
  EXPECT_FALSE(Server().hasTicket(TT_LOCALSTATUS, 0));
  // The missing ticket alone would not prove that nothing was sent, so the simulator's write
  // records are searched too for the local status type.
  for (const auto& r : m_Sim.Records(dravix::SimRecord::Kind::Write)) EXPECT_NE(r.type, TT_LOCALSTATUS);

  info.SetBackUpStatus(4);
  info.SetRestoreStatusMessage("restoring");
  // Reloading the system values also drops the client's status values: 4 falls back to 0 and the
  // message to an empty text.
  info.ReloadSystemValues();
  EXPECT_EQ(info.GetBackUpStatus(), 0);
  EXPECT_EQ(info.GetRestoreStatusMessage(), "");
}

// Five writers and one reader use the status values at once, each thread through an adapter of its
// own, so what they share lies behind the adapters. The test checks that no read gives a negative
// number and that each writer's last value survives.
TEST_F(ServerInfo, StatusSettersFromFiveThreadsWhileOneReads) {
  LogIn();
  constexpr int kRounds = 300;
  std::atomic<bool> done{false};
  // The reader spins until it is told to stop, so its reads overlap the writes. The integers it
  // may see run from 0, before the first write, to kRounds. The texts are read without a check,
  // since their value depends on timing.
  std::thread reader([&] {
    CServerInfoAdapter info;
    while (!done.load()) {
      for (const auto& [key, get, set] : kIntStatuses) EXPECT_GE((info.*get)(), 0) << key;
      for (const auto& [key, get, set] : kTextStatuses) (info.*get)();
    }
  });
  std::vector<std::thread> writers;
  for (int w = 0; w < 5; ++w)
    writers.emplace_back([w] {
      CServerInfoAdapter info;
      // No other thread writes this integer key, so its final value must be this writer's last
      // round, 300. The text key of row 0 has two writers, w = 0 and w = 4.
      const auto& [key, get, set] = kIntStatuses[w];
      const auto& [textKey, textGet, textSet] = kTextStatuses[w % 4];
      for (int i = 1; i <= kRounds; ++i) {
        (info.*set)(i);
        (info.*textSet)(wxString::Format("step %d", i));
      }
    });
  for (auto& t : writers) t.join();
  // The flag is raised only after the writers have ended, which keeps the reader running through
  // their whole work. It must be raised before the join below, or that join would wait for ever.
  done = true;
  reader.join();
  CServerInfoAdapter info;
  for (int w = 0; w < 5; ++w) EXPECT_EQ((info.*std::get<1>(kIntStatuses[w]))(), kRounds);
  // Writers 0 and 4 both end this key with "step 300". Whichever finishes last, the text is the
  // same, so the check does not depend on the order of the threads.
  EXPECT_EQ(info.GetBackUpStatusMessage(), wxString::Format("step %d", kRounds));
}

// ---- folders

struct Family {
  // Key of the folder in use now.
  const char* current;
  // Key of the folder to move to. The move is pending when this names another folder than the
  // current one.
  const char* target;
  wxString (CServerInfoAdapter::*getCurrent)();
  wxString (CServerInfoAdapter::*getTarget)();
  bool (CServerInfoAdapter::*setTarget)(const wxString&);
  bool (CServerInfoAdapter::*pending)();
  // Key under which the text of a failed move is kept.
  const char* error;
  wxString (CServerInfoAdapter::*getError)();
  bool (CServerInfoAdapter::*setError)(const wxString&);
};

// The rows do not follow one naming pattern, so check a new one against the adapter. The target
// key of the print folder is PrintLoc, and for the temp folder GetTempFolderSetting reads the
// current folder while GetTempFolder reads the target.
const Family kFamilies[] = {
    {"System/Folders/Job", "System/Folders/JobMoveLoc", &CServerInfoAdapter::GetJobFolder,
     &CServerInfoAdapter::GetJobTargetFolder, &CServerInfoAdapter::SetJobFolderMoveLocation,
     &CServerInfoAdapter::IsJobFolderMovePending, "System/Folders/JobMoveError",
     &CServerInfoAdapter::GetJobFolderMoveError, &CServerInfoAdapter::SetJobFolderMoveError},
    {"System/Folders/PaperProfiles", "System/Folders/PaperProfilesMoveLoc",
     &CServerInfoAdapter::GetPaperProfilesFolder, &CServerInfoAdapter::GetPaperProfilesTargetFolder,
     &CServerInfoAdapter::SetPaperProfilesMoveLocation, &CServerInfoAdapter::IsPaperProfilesMovePending,
     "System/Folders/PaperProfilesMoveError", &CServerInfoAdapter::GetPaperProfilesMoveError,
     &CServerInfoAdapter::SetPaperProfilesMoveError},
    {"System/Folders/Print", "System/Folders/PrintLoc", &CServerInfoAdapter::GetPrintFolder,
     &CServerInfoAdapter::GetPrintTargetFolder, &CServerInfoAdapter::SetPrintFolderMoveLocation,
     &CServerInfoAdapter::IsPrintFolderMovePending, "System/Folders/PrintMoveError",
     &CServerInfoAdapter::GetPrintFolderMoveError, &CServerInfoAdapter::SetPrintFolderMoveError},
    {"System/Folders/ReferenceProfiles", "System/Folders/ReferenceProfilesMoveLoc",
     &CServerInfoAdapter::GetReferenceProfilesFolder, &CServerInfoAdapter::GetReferenceProfilesTargetFolder,
     &CServerInfoAdapter::SetReferenceProfilesMoveLocation, &CServerInfoAdapter::IsReferenceProfilesMovePending,
     "System/Folders/ReferenceProfilesMoveError", &CServerInfoAdapter::GetReferenceProfilesMoveError,
     &CServerInfoAdapter::SetReferenceProfilesMoveError},
    {"System/Folders/Temp", "System/Folders/TempMoveLoc", &CServerInfoAdapter::GetTempFolderSetting,
     &CServerInfoAdapter::GetTempFolder, &CServerInfoAdapter::SetTempFolderMoveLocation,
     &CServerInfoAdapter::IsTempFolderMovePending, "System/Folders/TempMoveError",
     &CServerInfoAdapter::GetTempFolderMoveError, &CServerInfoAdapter::SetTempFolderMoveError},
};

// Runs the same move through each folder family. Case is ignored when the target is compared with
// the current folder, so the same path in capitals is no move, while E:\Elsewhere is one.
TEST_F(ServerInfo, FolderMovesArePendingOnlyForAnotherFolder) {
  for (const Family& f : kFamilies) {
    // The key name is part of the path, as in D:\Data\System/Folders/Job, so that each family has
    // a folder of its own and a getter that reads a neighbour's key is noticed.
    SetText(TT_SYSTEM, 0, f.current, std::string("D:\\Data\\") + f.current);
    SetText(TT_SYSTEM, 0, f.target, "");
  }
  LogIn();
  for (const Family& f : kFamilies) {
    CServerInfoAdapter info;
    const wxString current = wxString("D:\\Data\\") + f.current;
    EXPECT_EQ((info.*f.getCurrent)(), current);
    EXPECT_EQ((info.*f.getTarget)(), current) << "empty target: the current folder";
    EXPECT_FALSE((info.*f.pending)()) << f.target;

    const wxString upper = current.Upper();
    const struct {
      wxString target;
      bool pending;
    } moves[] = {{upper, false}, {"E:\\Elsewhere", true}};
    for (const auto& m : moves) {
      EXPECT_TRUE((info.*f.setTarget)(m.target));
      // The target comes back exactly as it was typed, capitals included. Only the comparison
      // behind the pending check ignores case.
      EXPECT_EQ((info.*f.getTarget)(), m.target);
      EXPECT_EQ((info.*f.pending)(), m.pending) << f.target << " -> " << m.target;
    }
    EXPECT_EQ(ServerValue(TT_SYSTEM, 0, f.target), "''") << "the move target is pending";
    EXPECT_TRUE((info.*f.setError)("disk full"));
    EXPECT_EQ((info.*f.getError)(), "disk full");
    // The error text is a pending change like the target: the adapter already returns it, while
    // the server has no such key yet.
    EXPECT_EQ(ServerValue(TT_SYSTEM, 0, f.error), "<none>");
  }
  // The families share one system ticket, so their uncommitted changes are pending on that ticket
  // together.
  EXPECT_TRUE(Pending(TT_SYSTEM, 0));
}

// Unlike the folder families, the listener path is compared with case. D:\JDF\In against d:\jdf\in
// is therefore a move, although only the letters' case differs.
TEST_F(ServerInfo, JdfListenerMoveIsCaseSensitive) {
  SetText(TT_SYSTEM, 0, "JDFLogin/ListernerPath", "D:\\JDF\\In");
  LogIn();
  CServerInfoAdapter info;
  EXPECT_EQ(info.GetJDFListenerPath(), "D:\\JDF\\In");
  EXPECT_FALSE(info.IsJDFFolderMovePending());
  info.SetJDFListenerPath("d:\\jdf\\in");
  // GetJDFListenerPath sees the pending value and GetJDFListenerFolder does not. The two differ
  // only while a change waits, which is what the pending check reports.
  EXPECT_EQ(info.GetJDFListenerPath(), "d:\\jdf\\in");
  EXPECT_EQ(info.GetJDFListenerFolder(), "D:\\JDF\\In") << "the server's value alone";
  EXPECT_TRUE(info.IsJDFFolderMovePending()) << "a change of case counts";
  info.SetJDFFolderMoveError("locked");
  EXPECT_EQ(info.GetJDFFolderMoveError(), "locked");
}

// Checks how values are converted on their way out. Backslashes become forward slashes, including
// the leading pair of a network path, and a path that already has forward slashes stays as it is.
// Figures that are not set here come from the seed.
TEST_F(ServerInfo, FiguresNamesAndSlashedFolders) {
  SetText(TT_SYSTEM, 0, "System/CutServerHotFolder", "C:\\Cut\\Hot");
  SetText(TT_SYSTEM, 0, "System/Folders/Print", "\\\\server\\print");
  SetText(TT_SYSTEM, 0, "System/Folders/Export", "D:/Export");
  SetNumbers<int>(TT_SYSTEM, 0, "System/AvailableHDSpace", {-5, 2000000000});
  SetTexts(TT_SYSTEM, 1, "System/BackupSets", {"Weekly", "Monthly"});
  SetTexts(TT_SYSTEM, 1, "System/Linearisation/Visual", {"Gloss.vcc", "Matte.vpc"});
  LogIn();
  CServerInfoAdapter info;
  EXPECT_EQ(info.GetCutServerHotFolder(), "C:/Cut/Hot");
  EXPECT_EQ(info.GetPrintFolderPath(), "//server/print");
  EXPECT_EQ(info.GetExportFolderPath(), "D:/Export");
  EXPECT_EQ(info.GetServerName(), "Tarvo-Server.Model");
  EXPECT_EQ(info.GetProductVersion(), "7.3.2");
  EXPECT_EQ(info.GetInstalledMemory(), 32768);
  EXPECT_EQ(info.GetAvailableMemory(), 20480);
  EXPECT_EQ(info.GetInstalledHDMemory(), 1024000);
  EXPECT_EQ(info.GetAvailableHDMemory(), 512000);
  Strings names;
  EXPECT_TRUE(info.GetInstalledHDNames(names));
  EXPECT_EQ(names, (Strings{"C:", "D:"}));
  // The vector starts with three entries and must end with two, which shows that the figures
  // replace the old content and are not written over its front.
  Figures space{99, 99, 99};
  info.GetInstalledHDSpace(space);
  EXPECT_EQ(space, (Figures{512000, 512000}));
  info.GetAvailableHDSpace(space);
  // The server holds 32-bit numbers and the caller gets 64-bit ones. Had -5 been widened without
  // its sign, it would arrive as 4294967291.
  EXPECT_EQ(space, (Figures{-5, 2000000000})) << "widened with sign";

  // This getter adds to the caller's list, while the space figures above replace theirs. A caller
  // that reuses a list must clear it first, or it gets the sets twice.
  Strings sets{"kept"};
  info.GetBackUpDataSets(sets);
  EXPECT_EQ(sets, (Strings{"kept", "Weekly", "Monthly"})) << "appended";
  wxArrayString visual;
  EXPECT_TRUE(info.GetVisualLinearisations(visual));
  EXPECT_EQ(visual.size(), 2u);
  EXPECT_EQ(visual[1], "Matte.vpc");
}

// There is no LogIn here on purpose. Without a session the getters must answer with defaults and
// not fail, and the space list is emptied so that no old figures are taken for current ones.
TEST_F(ServerInfo, WithoutSessionFiguresGiveTheirDefaults) {
  CServerInfoAdapter info;
  EXPECT_EQ(info.GetProductVersion(), "0.0.0");
  EXPECT_EQ(info.GetInstalledMemory(), 0);
  EXPECT_EQ(info.GetServerName(), "");
  EXPECT_EQ(info.GetJobTargetFolder(), "");
  Figures space{1};
  info.GetInstalledHDSpace(space);
  EXPECT_TRUE(space.empty());
}

// Both lookups read the server's state and replace the caller's list, as the 99 put in first
// shows. With no match the list ends up empty and does not keep the previous answer.
TEST_F(ServerInfo, WorkflowsOfADeviceAndOfAUserFromTheServer) {
  LogIn();
  CServerInfoAdapter info;
  std::vector<int> ids{99};
  info.GetWorkflowIDsOfPrinter(4, ids);
  EXPECT_EQ(ids, std::vector<int>{2});
  info.GetWorkflowIDsOfUser(2, ids);
  EXPECT_EQ(ids, (std::vector<int>{1, 3}));
  // Would make workflow 3 a second match for device 4 if pending values counted. The answer below
  // stays at workflow 2 because this change is not committed.
  info.SetIntValue(TT_WORKFLOW, 3, "Workflow/ConnectedPrinter/ID", 4, -1);
  info.GetWorkflowIDsOfPrinter(4, ids);
  EXPECT_EQ(ids, std::vector<int>{2}) << "pending changes are not looked at";
  info.GetWorkflowIDsOfPrinter(77, ids);
  EXPECT_TRUE(ids.empty());
}

// The two adapters answer different questions. IsTicketPresent is false only without a session's
// container and does not notice an unknown id, so device 99 passes. DoesTicketExist tells 1 from
// 99, but gives 1 when the container is lost.
TEST_F(ServerInfo, TicketPresenceAndValidity) {
  {
    CServerInfoAdapter info;
    EXPECT_FALSE(info.IsTicketPresent(TT_OUTPUTDEVICE, 1)) << "no session";
    EXPECT_EQ(CTicketValidAdapter(TT_OUTPUTDEVICE, 1).DoesTicketExist(), 1) << "a lost container counts as existing";
  }
  LogIn();
  CServerInfoAdapter info;
  EXPECT_TRUE(info.IsTicketPresent(TT_OUTPUTDEVICE, 1));
  EXPECT_TRUE(info.IsTicketPresent(TT_OUTPUTDEVICE, 99)) << "only a missing container gives false";
  const struct {
    int type, id, exists;
  } cases[] = {{TT_OUTPUTDEVICE, 1, 1}, {TT_OUTPUTDEVICE, 99, 0}, {TT_WORKFLOW, 2, 1},
               {-1, 1, 0},              {TT_OUTPUTDEVICE, -1, 0}};
  // Validity follows existence in these cases. Unknown ids and a negative type or id give 0 and
  // false, not an error value.
  for (const auto& c : cases) {
    CTicketValidAdapter valid(c.type, c.id);
    EXPECT_EQ(valid.DoesTicketExist(), c.exists) << c.type << "/" << c.id;
    EXPECT_EQ(valid.IsTicketValid(), c.exists == 1);
  }
}

// ---- port tickets

TEST_F(ServerInfo, ValidatesPortTickets) {
  // The name is compared with this translation, without regard to case, so "NO PORT available" is
  // refused. The bare key kNoPortAvailable is an ordinary name and passes.
  GetTranslationDictionary()->current["kNoPortAvailable"] = "No port available";
  LogIn();
  const struct {
    int type;
    const char* name;
    const char* outputPath;
    bool valid;
  } cases[] = {
      {4, "LPT1:", nullptr, true},
      {4, "", nullptr, false},
      {4, "NO PORT available", nullptr, false},
      {8, "No port available", nullptr, false},
      {4, "kNoPortAvailable", nullptr, true},
      {64, nullptr, "/srv/out", true},
      {128, "192.0.2.1", nullptr, false},
      {256, "", "D:/files", true},
      {512, "http://printers/10.0.0.5:631", nullptr, true},
      {512, "ipp://10.0.0.5:631/queue", nullptr, false},
      {512, "10.0.0.5", nullptr, true},
      {2, "192.0.2.10", nullptr, true},
      {2, "printer.local", nullptr, false},
      {2, "1.2.3.4.5", nullptr, false},
      {0, "1.2.3.4", nullptr, true},
      {-7, "...", nullptr, true},
      {1, "", nullptr, false},
  };
  CServerInfoAdapter info;
  for (const auto& c : cases) {
    STICKET_ACCESS* port = NewTicket();
    ASSERT_NE(port, nullptr);
    Put(port, "Port/Type", c.type);
    // A null in the table leaves the key out of the ticket, which is a different case from writing
    // an empty text.
    if (c.name) Put(port, "Port/Name", c.name);
    if (c.outputPath) Put(port, "Output/OutputFilePath", c.outputPath);
    EXPECT_EQ(info.GetPortType(port), c.type);
    EXPECT_EQ(info.ValidatePortTicket(port), c.valid) << c.type << " " << (c.name ? c.name : "-");
  }
  EXPECT_EQ(info.GetPortType(NewTicket()), 0);
  EXPECT_FALSE(info.ValidatePortTicket(NewTicket()));
}

// On a local server each listed type is allowed. On a remote one 64, 128 and 256 are refused, yet
// 192, which is 64 + 128, is allowed: the type is compared as a whole number, not bit by bit.
TEST_F(ServerInfo, FileOutputNeedsALocalServer) {
  LogIn();
  CServerInfoAdapter info;
  for (const int type : {2, 64, 128, 192, 256, 512}) {
    STICKET_ACCESS* port = NewTicket();
    Put(port, "Port/Type", type);
    EXPECT_TRUE(info.IsPortTypeAllowed(port)) << type << " on this computer";
  }
  // The first session has to end before the second login. The adapter made above is kept and used
  // again, so it must follow the session that is current at the time of each call.
  m_App->DoLogoff();
  // The same server under an address that is not this computer's.
  setenv(DRAVIX_HOST_OVERRIDE_ENV, "127.0.0.1", 1);
  const LOGIN_RV remote = m_App->DoLogin(nullptr, gatekin::test::kUser, gatekin::test::kPassword, "192.0.2.77");
  // Taken back before the assertion, so that a failed login does not leave the override in the
  // environment for later tests.
  unsetenv(DRAVIX_HOST_OVERRIDE_ENV);
  ASSERT_EQ(remote, LOGIN_SUCCESS);
  ASSERT_FALSE(m_App->IsLocalServer());
  const std::tuple<int, bool> remoteCases[] = {{2, true}, {64, false}, {128, false}, {192, true}, {256, false},
                                               {512, true}};
  for (const auto& [type, allowed] : remoteCases) {
    STICKET_ACCESS* port = NewTicket();
    Put(port, "Port/Type", type);
    EXPECT_EQ(info.IsPortTypeAllowed(port), allowed) << type << " on another computer";
  }
}

// Builds a port ticket from a printer's description. The second number of its port type pair
// becomes Port/Type, so {130, 128} gives 128 and {6, 2} gives 2. The remaining keys then depend on
// that type.
TEST_F(ServerInfo, PrinterPortTickets) {
  SetText(TT_SYSTEM, 0, "System/Folders/Export", "/srv/export");
  SetTexts(TT_SYSTEM, 1, "System/ReferenceProfile/CMYK", {"/ref/coated.icc", "/ref/uncoated.icc"});
  SetTexts(TT_SYSTEM, 1, "System/ReferenceProfile/LAB", {"/ref/lab.icc"});
  // 60: file output through the production port (network and path), Lab; 61: file output, CMYK;
  // 62: network with an unknown protocol and no raw port; 63: network with LPR.
  SetNumbers<int>(TT_PRINTER, 60, "Output/Prn/Info/Port/Type", {130, 128});
  SetInt(TT_PRINTER, 60, "Output/Prn/Info/Manufacturer/PrnType", 15);
  SetInt(TT_PRINTER, 60, "Output/Prn/Info/Port/Ip/Raw/Port", 9101);
  SetNumbers<int>(TT_PRINTER, 61, "Output/Prn/Info/Port/Type", {256, 256});
  SetInt(TT_PRINTER, 61, "Output/Prn/Info/Manufacturer/PrnType", 5);
  SetNumbers<int>(TT_PRINTER, 62, "Output/Prn/Info/Port/Type", {2, 2});
  SetInt(TT_PRINTER, 62, "Output/Prn/Info/Port/Ip/Protocol", 7);
  SetNumbers<int>(TT_PRINTER, 63, "Output/Prn/Info/Port/Type", {6, 2});
  SetInt(TT_PRINTER, 63, "Output/Prn/Info/Port/Ip/Protocol", 2);
  // This printer has the same PrnType as printer 60, but its port type 4 is no file output. Its
  // ticket therefore gets no path, profile or colour space.
  SetNumbers<int>(TT_PRINTER, 64, "Output/Prn/Info/Port/Type", {12, 4});
  SetInt(TT_PRINTER, 64, "Output/Prn/Info/Manufacturer/PrnType", 15);
  LogIn();
  const char* keys[] = {"Port/Type",        "Port/Name",     "Port/Ip/Protocol",         "Port/Ip/Raw/Port",
                        "Port/Ip/Lpr/Name", "Output/OutputFilePath", "CMM/PaperProfile", "Process/OutputColorspace"};
  const struct {
    int printer;
    // A "-" means that the key must be absent. Printer 99 has to give the same ticket as printer
    // 1, and where several profiles are listed, the first is taken.
    std::vector<std::string> values;  // one per key
  } cases[] = {
      {1, {"2", "1", "1", "9100", "-", "-", "-", "-"}},
      {99, {"2", "1", "1", "9100", "-", "-", "-", "-"}},
      {60, {"128", "1", "1", "9101", "-", "/srv/export", "/ref/lab.icc", "3"}},
      {61, {"256", "-", "-", "-", "-", "/srv/export", "/ref/coated.icc", "1"}},
      {62, {"2", "1", "7", "9100", "-", "-", "-", "-"}},
      {63, {"2", "1", "2", "-", "1", "-", "-", "-"}},
      {64, {"4", "-", "-", "-", "-", "-", "-", "-"}},
  };
  CServerInfoAdapter info;
  for (const auto& c : cases) {
    // A new ticket for each printer, so that keys filled in for the previous one cannot hide a key
    // that is now missing.
    STICKET_ACCESS* port = NewTicket();
    info.GetPrinterPortTicket(c.printer, port);
    for (size_t k = 0; k < std::size(keys); ++k) {
      int number = 0;
      const std::string text = TextOf(port, keys[k]);
      // The number is tried first and the text only when there is none, so one table of strings
      // can check both kinds of key.
      const std::string got = IntOf(port, keys[k], number) ? std::to_string(number) : text == "<none>" ? "-" : text;
      EXPECT_EQ(got, c.values[k]) << "printer " << c.printer << ", " << keys[k];
    }
  }
}

TEST_F(ServerInfo, PhysicalAddressInUse) {
  {
    CServerInfoAdapter info;
    STICKET_ACCESS* port = NewTicket();
    Put(port, "Port/Type", 2);
    Put(port, "Port/Name", "192.0.2.10");
    EXPECT_TRUE(info.IsPhysicalAddressUnused(port)) << "no session: no device found";
  }
  LogIn();
  CServerInfoAdapter info;
  // Device 6 of the seed prints to host 192.0.2.12 over a host-and-port connection (type 128).
  const struct {
    int type;
    const char* name;
    const char* path;
    bool unused;
  } cases[] = {
      {2, "192.0.2.10", nullptr, false},
      {2, "192.0.2.99", nullptr, true},
      {2, "192.0.2.12", nullptr, false},
      {128, "192.0.2.12", "/srv/other", false},
      {128, "192.0.2.13", "/srv/hostport/sheets", false},
      {128, "192.0.2.13", "/srv/other", true},
  };
  for (const auto& c : cases) {
    STICKET_ACCESS* port = NewTicket();
    Put(port, "Port/Type", c.type);
    Put(port, "Port/Name", c.name);
    if (c.path) Put(port, "Output/OutputFilePath", c.path);
    EXPECT_EQ(info.IsPhysicalAddressUnused(port), c.unused) << c.type << " " << c.name;
  }
}

// A device ticket built on the client becomes a new ticket on the server through a single create
// command, and nothing stays in the pending list afterwards.
TEST_F(ServerInfo, CreateDeviceMakesTheDeviceOnTheServer) {
  LogIn();
  const std::vector<int> before = Server().ticketIds(TT_OUTPUTDEVICE);
  STICKET_ACCESS* device = NewTicket();
  Put(device, "Output/Prn/Info/Manufacturer/PrnName", "Client-made roll");
  Put(device, "Output/Prn/Info/Parent/ID", 101);
  Put(device, "Port/Type", 2);
  Put(device, "Port/Name", "192.0.2.44");
  CServerInfoAdapter().CreateDevice(device);
  const std::vector<int> after = Server().ticketIds(TT_OUTPUTDEVICE);
  ASSERT_EQ(after.size(), before.size() + 1);
  // Takes the last id as the new device's, which relies on the server listing the newest ticket
  // last.
  const int id = after.back();
  EXPECT_EQ(ServerValue(TT_OUTPUTDEVICE, id, "Output/Prn/Info/Manufacturer/PrnName"), "'Client-made roll'");
  EXPECT_EQ(ServerValue(TT_OUTPUTDEVICE, id, "Port/Name"), "'192.0.2.44'");
  EXPECT_EQ(m_Sim.Records(dravix::SimRecord::Kind::TicketCommand, "remote.device.create").size(), 1u);
  EXPECT_FALSE(BasePropertyAdapter().HasAnyChanges());
}

// ---- save adapter

// The save adapter of a window commits, counts and drops the changes of its tickets only.
TEST_F(ServerInfo, SaveAdapterCommitsTestsAndDropsOnlyItsTicketsChanges) {
  LogIn();
  CSaveAdapter save(TT_OUTPUTDEVICE, 1);
  EXPECT_FALSE(save.HasChanges());
  BasePropertyAdapter base;
  // This change stays pending through the first half of the test. It is the control: neither the
  // discard nor the commit for device 1 may touch it.
  base.SetStringValue(TT_WORKFLOW, 2, "Workflow/Name", "Poster two", -1);
  EXPECT_FALSE(save.HasChanges()) << "another ticket's change is not its own";
  base.SetStringValue(TT_OUTPUTDEVICE, 1, "Output/Prn/Info/Manufacturer/PrnName", "Renamed", -1);
  EXPECT_TRUE(save.HasChanges());
  save.DiscardChanges();
  EXPECT_FALSE(Pending(TT_OUTPUTDEVICE, 1)) << "its own ticket";
  EXPECT_TRUE(Pending(TT_WORKFLOW, 2)) << "another ticket's change stays";

  // The discard above dropped the new name, so it is set once more to have something to commit.
  base.SetStringValue(TT_OUTPUTDEVICE, 1, "Output/Prn/Info/Manufacturer/PrnName", "Renamed", -1);
  EXPECT_EQ(save.AcceptChanges(), 0);
  EXPECT_FALSE(save.HasChanges());
  EXPECT_TRUE(Pending(TT_WORKFLOW, 2)) << "not committed along";
  // Neither type is held local: the commit reaches the server's own tickets.
  EXPECT_EQ(ServerValue(TT_OUTPUTDEVICE, 1, "Output/Prn/Info/Manufacturer/PrnName"), "'Renamed'");
  EXPECT_NE(ServerValue(TT_WORKFLOW, 2, "Workflow/Name"), "'Poster two'");
  EXPECT_EQ(base.GetStringValue(TT_OUTPUTDEVICE, 1, "Output/Prn/Info/Manufacturer/PrnName", ""), "Renamed");

  // A window of several tickets.
  CSaveAdapter both({{TT_WORKFLOW, 2}, {TT_OUTPUTDEVICE, 2}});
  base.SetIntValue(TT_OUTPUTDEVICE, 2, "Port/Type", 4, -1);
  base.SetIntValue(TT_WORKFLOW, 1, "Workflow/Default", 0, -1);
  EXPECT_TRUE(both.HasChanges());
  EXPECT_EQ(both.AcceptChangesOnServer(), 0);
  EXPECT_EQ(ServerValue(TT_WORKFLOW, 2, "Workflow/Name"), "'Poster two'");
  EXPECT_EQ(ServerValue(TT_OUTPUTDEVICE, 2, "Port/Type"), "4");
  EXPECT_TRUE(Pending(TT_WORKFLOW, 1)) << "not one of its tickets";
  both.DiscardChanges();
  EXPECT_TRUE(Pending(TT_WORKFLOW, 1));
  // One type with a list of ids is another way to name the tickets. Workflow 1 is among them, so
  // its pending 0 is dropped at last and the server's value 1 shows again.
  CSaveAdapter(TT_WORKFLOW, std::vector<int>{1, 3}).DiscardChanges();
  EXPECT_EQ(base.GetIntValue(TT_WORKFLOW, 1, "Workflow/Default", -1), 1);
}

}  // namespace
