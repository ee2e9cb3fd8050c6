// The model's frame: status values through the model, server folders, and the task queue's
// life against the model's.
#include <atomic>
#include <cstring>
#include <tuple>

#include "Adapter/TicketTypes.h"
#include "ModelFixture.h"
#include "Task/ServerViewFlag.h"

namespace {

class ModelFrame : public ModelFixture {};

using IntGet = int (IModel::*)();
using IntSet = bool (IModel::*)(int);
using TextGet = wxString (IModel::*)();
using TextSet = bool (IModel::*)(const wxString&);

// The upload setter has no place in the tables below; comparing its result with 0 gives the bool
// that the other setters return directly.
bool SetUpload(IModel& m, int v) { return m.SetFileUploadStatus(v) != 0; }

TEST_F(ModelFrame, StatusValuesRoundTripThroughTheModel) {
  StartModel();
  IModel& model = *m_Model;
  // Each key is the name under which the pending-change list holds the value, so a setter can be
  // checked without relying on the matching getter.
  const std::tuple<const char*, IntGet, IntSet> ints[] = {
      {"BackUp/Status", &IModel::GetBackUpStatus, &IModel::SetBackUpStatus},
      {"CleanUp/Status", &IModel::GetCleanUpStatus, &IModel::SetCleanUpStatus},
      {"Save/Environment/Status", &IModel::GetSaveEnvironmentStatus, &IModel::SetSaveEnvironmentStatus},
      {"Restore/Environment/Status", &IModel::GetRestoreEnvironmentStatus, &IModel::SetRestoreEnvironmentStatus},
      {"Restore/Status", &IModel::GetRestoreStatus, &IModel::SetRestoreStatus},
      {"Restore/Result/DeviceID", &IModel::GetRestoredDeviceID, &IModel::SetRestoredDeviceID},
  };
  const std::tuple<const char*, TextGet, TextSet> texts[] = {
      {"CleanUp/Status/Message", &IModel::GetCleanUpStatusMessage, &IModel::SetCleanUpStatusMessage},
      {"Restore/Status/Message", &IModel::GetRestoreStatusMessage, &IModel::SetRestoreStatusMessage},
  };
  int n = 40;
  for (const auto& [key, get, set] : ints) {
    EXPECT_EQ((model.*get)(), 0) << key;
    // The increment gives the six statuses their own values, 41 to 46. As each row first expects
    // 0, a setter that wrote to the key of a later row would be caught there.
    EXPECT_TRUE((model.*set)(++n)) << key;
    EXPECT_EQ(GetIntValueOf(key), n) << key;
    EXPECT_EQ((model.*get)(), n) << key;
  }
  // The key doubles as the text written, which gives the two messages different contents.
  for (const auto& [key, get, set] : texts) {
    EXPECT_TRUE((model.*set)(key)) << key;
    EXPECT_EQ((model.*get)(), key);
  }
  EXPECT_TRUE(SetUpload(model, 2));
  EXPECT_NE(model.SetFileUploadStatusMessage("Sending : x"), 0);
  EXPECT_NE(model.SetCreatePrinterStatus(1), 0);
  EXPECT_EQ(model.GetFileUploadStatus(), 2);
  EXPECT_EQ(model.GetFileUploadStatusMessage(), "Sending : x");
  EXPECT_EQ(model.GetCreatePrinterStatus(), 1);
  EXPECT_EQ(GetIntValueOf("FileUpload/Status"), 2);
  EXPECT_FALSE(Server().hasTicket(TT_LOCALSTATUS, 0)) << "status values stay on the client";
  EXPECT_EQ(model.GetLoginApp(), CLoginApp::GetInstance());
}

TEST_F(ModelFrame, ServerFoldersAreExpanded) {
  SetText(TT_SYSTEM, 0, "System/Folders/ReferenceProfiles", "$(TEMP)");
  SetText(TT_SYSTEM, 0, "System/Folders/SpotcolorTable", "$(OUTPUT)");
  SetText(TT_SYSTEM, 0, "System/Folders/Linearisation/LAB", "$(PREVIEW)");
  SetText(TT_SYSTEM, 0, "System/Folders/Linearisation/Visual", "/srv/visual");
  SetText(TT_SYSTEM, 0, "System/Folders/SPT", "$(THUMBNAIL)");
  StartModel();
  const std::pair<wxString, std::string> folders[] = {
      {m_Model->GetReferenceProfilesPath(), "Temp"},
      {m_Model->GetSpotColorTablePath(), "Output"},
      {m_Model->GetLabLinearisationPath(), "Preview"},
      {m_Model->GetSPTPath(), "Thumbnail"},
  };
  // The part in front of the tail is left open: the placeholder has to be gone and the folder has
  // to end in the expected name.
  for (const auto& [folder, tail] : folders) {
    EXPECT_FALSE(folder.StartsWith("$(")) << folder;
    EXPECT_TRUE(folder.EndsWith(tail)) << folder;
  }
  // A plain path without a placeholder comes back unchanged.
  EXPECT_EQ(m_Model->GetVisualLinearisationPath(), "/srv/visual");
}

TEST_F(ModelFrame, DeletingTheModelWaitsForTheHeldTask) {
  StartModel();
  // The held command keeps the backup task waiting for its answer until the release below.
  dravix::SimScript hold;
  hold.hold = true;
  Server().scriptCommand("remote.system.backup", hold);
  // The task writes 0 at its end, so the status must start at something else for the last check to
  // prove that write.
  m_Model->SetBackUpStatus(99);
  m_Model->PerformBackUp(true, false, false, false, false, false, m_Local.Path());
  // Without this wait the model could be deleted before the task has sent its command, and nothing
  // would be held.
  ASSERT_EQ(Server().waitHeld("remote.system.backup", 1, std::chrono::seconds(5)), 1u);

  std::atomic<bool> deleted{false};
  // The reset blocks until the task is done. In this thread it would keep the release below from
  // ever being reached.
  std::thread closer([&] {
    m_Model.reset();
    deleted = true;
  });
  // The pause gives a reset that does not wait the time to finish. If the thread starts late the
  // check still passes, so a slow machine causes no false alarm.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(deleted.load()) << "the model went while its task was held";
  EXPECT_TRUE(Server().release("remote.system.backup"));
  // The thread must be joined before it goes out of scope, as destroying a joinable std::thread
  // ends the program.
  closer.join();
  EXPECT_TRUE(deleted.load());
  // The value is read through the adapter, so it can still be asked for after the model is gone.
  EXPECT_EQ(GetIntValueOf("BackUp/Status"), 0) << "the task wrote its status before the model went";
}

class FlagView : public IServerViewFlag {
 public:
  void SetFlag(bool value) override { flag = value; }
  // Atomic because a worker clears it while the test polls it. It starts as true, so false can
  // only come from the task.
  std::atomic<bool> flag{true};
};

TEST_F(ModelFrame, ServerViewFlagClearedAfterAWorkerRanTheTask) {
  StartModel();
  FlagView view;
  m_Model->QueueSATask(&view);
  EXPECT_TRUE(WaitUntil([&] { return !view.flag.load(); }));
}

}  // namespace
