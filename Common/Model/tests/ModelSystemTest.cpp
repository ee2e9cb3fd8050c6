// Server information and system settings through the model.
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "Adapter/TicketTypes.h"
#include "HelperClass/DataFolders.h"
#include "ModelFixture.h"

namespace {

// Checks server information and system settings on system ticket 0: figures the model reads,
// settings that wait for a flush, and two commands it sends. The Reads table pairs a key with its
// getter, its default and its seeded value, and the same rows serve the seeded server, a server
// without the keys and a model that is logged out. Commands are judged by the requests the
// simulated server recorded, failures by the error lines the model logged. Both logs accumulate,
// so a test clears them wherever an earlier step could blur the next check.
class ModelSystem : public ModelFixture {
 protected:
  // The JDF commands the server received, as (word 2, word 3, word 5).
  std::vector<std::tuple<int, int, int>> JdfCommands() {
    std::vector<std::tuple<int, int, int>> words;
    for (const auto& r : Commands("remote.system.jdfconnection"))
      words.emplace_back(WordAt(r.request, 2), WordAt(r.request, 3), WordAt(r.request, 5));
    return words;
  }
};

// One read of the system ticket: its key, its default on a server without the system ticket,
// its value in the seed.
struct Read {
  const char* key;
  // Returns int64_t so that flags, counts and memory figures share one table; a bool getter
  // arrives as 0 or 1.
  std::function<int64_t(IModel&)> get;
  int64_t empty;
  int64_t seeded;
};

// The table is built on the first call and shared by the tests that walk it.
const std::vector<Read>& Reads() {
  static const std::vector<Read> reads{
      {"System/InstalledHDMemory", [](IModel& m) { return m.GetInstalledHDMemory(); }, 0, 1024000},
      {"System/AvailableHDMemory", [](IModel& m) { return m.GetAvailableHDMemory(); }, 0, 512000},
      {"System/InstalledMemory", [](IModel& m) { return m.GetInstalledMemory(); }, 0, 32768},
      {"System/AvailableMemory", [](IModel& m) { return m.GetAvailableMemory(); }, 0, 20480},
      {"System/NumberOfCpsiInstances", [](IModel& m) { return m.GetNumberOfCpsiInstances(); }, 1, 2},
      {"System/NumberOfCpsiInstancesRequestPlaced", [](IModel& m) { return m.GetRequestedCpsiInstances(); }, 1, 2},
      {"System/NumberOfAPPEInstances", [](IModel& m) { return m.GetNumberOfAPPEInstances(); }, 1, 1},
      {"System/NumberOfAPPEInstancesRequestPlaced", [](IModel& m) { return m.GetRequestedAPPEInstances(); }, 1, 1},
      {"System/UsePANTONE_PLUSSpotColorTable", [](IModel& m) { return m.IsPantonePlusTableUsed(); }, 0, 0},
      {"System/UpdlActive", [](IModel& m) { return m.GetUpdlActive(); }, 1, 0},
      {"System/FaceDetection/Enable", [](IModel& m) { return m.GetFaceDetectionEnabled(); }, 0, 1},
      {"System/FaceDetection/Active", [](IModel& m) { return m.GetFaceDetectionActive(); }, 0, 0},
      {"System/PrintPreview/Active", [](IModel& m) { return m.GetPrintPreviewActive(); }, 0, 1},
      {"System/UseColorVerifier", [](IModel& m) { return m.IsColorVerifierUsed(); }, 0, 1},
      {"JDF/Enabled", [](IModel& m) { return m.GetJDFEnabled(); }, 0, 3},
      {"System/UpdateNotification/Status", [](IModel& m) { return m.GetUpdateNotificationStatus(); }, 1, 0},
      {"System/ProcessingThreads", [](IModel& m) { return m.GetProcessingThreads(); }, 0, 4},
  };
  return reads;
}

TEST_F(ModelSystem, SeededServerValues) {
  StartModel();
  for (const auto& read : Reads()) EXPECT_EQ(read.get(*m_Model), read.seeded) << read.key;
  // The seed has equal running and requested counts, 2 and 2 for one kind and 1 and 1 for the
  // other, so no change is pending.
  EXPECT_FALSE(m_Model->IsCpsiInstanceChangePending());
  EXPECT_FALSE(m_Model->IsAPPEInstanceChangePending());
  EXPECT_EQ(m_Model->GetServerName(), "Tarvo-Server.Model");
  EXPECT_EQ(m_Model->GetServerVersion(), "7.3.2");
  EXPECT_EQ(m_Model->GetServerConnectionName(), "127.0.0.1");
  // The old entry must vanish: the getter replaces the content and returns the new number of
  // entries.
  std::vector<wxString> names{"stale"};
  EXPECT_EQ(m_Model->GetInstalledHDNames(names), 2u);
  EXPECT_EQ(names, (std::vector<wxString>{"C:", "D:"}));
  std::vector<int64_t> space;
  EXPECT_EQ(m_Model->GetInstalledHDSpace(space), 2u);
  EXPECT_EQ(space, (std::vector<int64_t>{512000, 512000}));
  // The vector still holds the two installed figures, so a getter that appended would leave four
  // entries.
  EXPECT_EQ(m_Model->GetAvailableHDSpace(space), 2u);
  EXPECT_EQ(space, (std::vector<int64_t>{256000, 256000}));
}

TEST_F(ModelSystem, EmptyServerGivesTheDefaults) {
  // These keys have no row in Reads; the keys that do are removed by the loop that follows.
  for (const char* key : {"System/ServerName", "System/Product/MajorVersion", "System/Product/MinorVersion",
                          "System/Product/PatchlevelVersion", "System/NumberOfMaxCpsiAPPEInstances",
                          "System/InstalledHDName"})
    Server().setKey(TT_SYSTEM, 0, dravix::KeyValue::absent(key));
  for (const auto& read : Reads()) Server().setKey(TT_SYSTEM, 0, dravix::KeyValue::absent(read.key));
  StartModel();
  for (const auto& read : Reads()) EXPECT_EQ(read.get(*m_Model), read.empty) << read.key;
  EXPECT_FALSE(m_Model->IsCpsiInstanceChangePending()) << "a request defaults to the running count";
  EXPECT_EQ(m_Model->GetServerName(), "");
  // Each missing part of the version counts as 0.
  EXPECT_EQ(m_Model->GetServerVersion(), "0.0.0");
  // Without a stored maximum the choices run from 1 to 4, and the 9 must be gone.
  std::vector<int> choices{9};
  m_Model->GetCpsiInstanceChoices(choices);
  EXPECT_EQ(choices, (std::vector<int>{1, 2, 3, 4}));
  std::vector<wxString> names{"stale"};
  EXPECT_EQ(m_Model->GetInstalledHDNames(names), 0u);
  EXPECT_TRUE(names.empty());
}

TEST_F(ModelSystem, NegativeFiguresKeepTheirSign) {
  SetInt(TT_SYSTEM, 0, "System/AvailableMemory", -2);
  // The figures must be widened as signed numbers: read as unsigned 32-bit, -5 would become
  // 4294967291. The last one lies next to the lower limit of a 32-bit int.
  SetNumbers<int>(TT_SYSTEM, 0, "System/AvailableHDSpace", {-5, 7, -2147483647});
  StartModel();
  EXPECT_EQ(m_Model->GetAvailableMemory(), -2);
  // Longer than the result, so the getter has to shrink the vector from five entries to three.
  std::vector<int64_t> space{1, 2, 3, 4, 5};
  EXPECT_EQ(m_Model->GetAvailableHDSpace(space), 3u);
  EXPECT_EQ(space, (std::vector<int64_t>{-5, 7, -2147483647}));
}

// One pending setting: what the setter writes, as the getter reads it back.
struct Write {
  const char* key;
  std::function<void(IModel&)> set;
  std::function<int64_t(IModel&)> get;
  // What the getter must return both while the change is pending and after the flush.
  int stored;
};

TEST_F(ModelSystem, SettingsStayPendingUntilAccepted) {
  StartModel();
  // The requested counts differ from the running ones on purpose, 3 against 4 and 3 against 2,
  // because the two pending checks below depend on it. The 200 for JDF/Enabled lies above 127, so
  // a signed 8-bit step on the way would turn it into -56.
  const Write writes[] = {
      {"System/NumberOfCpsiInstances", [](IModel& m) { m.SetNumberOfCpsiInstances(4); },
       [](IModel& m) { return m.GetNumberOfCpsiInstances(); }, 4},
      {"System/NumberOfCpsiInstancesRequestPlaced", [](IModel& m) { m.SetRequestedCpsiInstances(3); },
       [](IModel& m) { return m.GetRequestedCpsiInstances(); }, 3},
      {"System/NumberOfAPPEInstances", [](IModel& m) { m.SetNumberOfAPPEInstances(2); },
       [](IModel& m) { return m.GetNumberOfAPPEInstances(); }, 2},
      {"System/NumberOfAPPEInstancesRequestPlaced", [](IModel& m) { m.SetRequestedAPPEInstances(3); },
       [](IModel& m) { return m.GetRequestedAPPEInstances(); }, 3},
      {"System/UsePANTONE_PLUSSpotColorTable", [](IModel& m) { m.SetPantonePlusTableUsed(true); },
       [](IModel& m) { return m.IsPantonePlusTableUsed(); }, 1},
      {"System/UpdlActive", [](IModel& m) { m.SetUpdlActive(true); }, [](IModel& m) { return m.GetUpdlActive(); }, 1},
      {"System/FaceDetection/Active", [](IModel& m) { m.SetFaceDetectionActive(true); },
       [](IModel& m) { return m.GetFaceDetectionActive(); }, 1},
      {"System/PrintPreview/Active", [](IModel& m) { m.SetPrintPreviewActive(false); },
       [](IModel& m) { return m.GetPrintPreviewActive(); }, 0},
      {"System/UseColorVerifier", [](IModel& m) { m.SetColorVerifierUsed(false); },
       [](IModel& m) { return m.IsColorVerifierUsed(); }, 0},
      {"JDF/Enabled", [](IModel& m) { m.SetJDFEnabled(200); }, [](IModel& m) { return m.GetJDFEnabled(); }, 200},
      {"System/UpdateNotification/Status", [](IModel& m) { m.SetUpdateNotificationStatus(true); },
       [](IModel& m) { return m.GetUpdateNotificationStatus(); }, 1},
  };
  std::vector<std::string> before;
  for (const auto& w : writes) {
    // Taken before the setter runs, as the reference for the check that the server is unchanged.
    before.push_back(ServerValue(TT_SYSTEM, 0, w.key));
    w.set(*m_Model);
    EXPECT_EQ(w.get(*m_Model), w.stored) << w.key << " reads back before the accept";
  }
  // A second loop, run after the last setter, also catches a setter that changed the server's
  // value of another row.
  for (size_t i = 0; i < std::size(writes); ++i)
    EXPECT_EQ(ServerValue(TT_SYSTEM, 0, writes[i].key), before[i]) << writes[i].key;
  EXPECT_TRUE(m_Model->IsCpsiInstanceChangePending());
  EXPECT_TRUE(m_Model->IsAPPEInstanceChangePending());

  // Handled outside the table because the getter does not return the path of a file that does not
  // exist. The stored text is therefore read through the property adapter after the flush.
  m_Model->SetMonitorProfile("/nowhere/monitor.icc");
  EXPECT_EQ(ServerValue(TT_SYSTEM, 0, "CMM/MonitorProfile"), "<none>");
  EXPECT_TRUE(Pending(TT_SYSTEM, 0));
  m_Model->FlushServerInfoChanges();
  EXPECT_FALSE(Pending(TT_SYSTEM, 0));
  // Committed into the driver's local copy of the server's tickets.
  for (const auto& w : writes) EXPECT_EQ(w.get(*m_Model), w.stored) << w.key << " after the accept";
  EXPECT_EQ(BasePropertyAdapter().GetStringValue(TT_SYSTEM, 0, "CMM/MonitorProfile", ""), "/nowhere/monitor.icc");
}

TEST_F(ModelSystem, InstanceChoicesRunToTheSharedMaximum) {
  SetInt(TT_SYSTEM, 0, "System/NumberOfMaxCpsiAPPEInstances", 3);
  StartModel();
  // One vector starts too long and the other empty; both must end as 1, 2, 3, since the two kinds
  // share one maximum.
  std::vector<int> cpsi{7, 7, 7, 7, 7}, appe;
  m_Model->GetCpsiInstanceChoices(cpsi);
  m_Model->GetAPPEInstanceChoices(appe);
  EXPECT_EQ(cpsi, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(appe, cpsi);
  // A maximum below 1 leaves nothing to choose from, so the vector must come back empty.
  for (const int most : {0, -2}) {
    SetInt(TT_SYSTEM, 0, "System/NumberOfMaxCpsiAPPEInstances", most);
    // The maximum changes while the model is running, so the check polls until the getter reflects
    // it.
    EXPECT_TRUE(WaitUntil([&] {
      m_Model->GetCpsiInstanceChoices(cpsi);
      return cpsi.empty();
    })) << most;
  }
}

TEST_F(ModelSystem, RequestsDefaultToTheRunningCount) {
  Server().setKey(TT_SYSTEM, 0, dravix::KeyValue::absent("System/NumberOfCpsiInstancesRequestPlaced"));
  // The running count is set to 3 because a missing request must follow it; with 1, a fixed
  // default of 1 would pass as well.
  SetInt(TT_SYSTEM, 0, "System/NumberOfCpsiInstances", 3);
  StartModel();
  EXPECT_EQ(m_Model->GetRequestedCpsiInstances(), 3);
  EXPECT_FALSE(m_Model->IsCpsiInstanceChangePending());
}

TEST_F(ModelSystem, MonitorProfileFallsBackToTheDefaultFile) {
  StartModel();
  const wxString fallback = GetMonitorProfileFolder() + "Monitor.icc";
  EXPECT_EQ(m_Model->GetMonitorProfile(), fallback) << "nothing stored";
  // A stored path is used when its file exists; this one does not, so the getter keeps giving the
  // default file.
  m_Model->SetMonitorProfile("/nowhere/monitor.icc");
  EXPECT_EQ(m_Model->GetMonitorProfile(), fallback);
  const std::string real = m_Local.Path() + "/screen.icc";
  // The temporary stream is closed at the end of the statement, so the file exists before its path
  // is stored.
  std::ofstream(real) << "icc";
  m_Model->SetMonitorProfile(wxString::FromUTF8(real));
  EXPECT_EQ(m_Model->GetMonitorProfile(), wxString::FromUTF8(real));
}

TEST_F(ModelSystem, JdfToggleSendsStopOrStartByTheEnabledValue) {
  StartModel();
  // Enabled 0 sends a command with 2 in word 2, enabled 3 sends one with 1 there, and the values 1
  // and 2 send nothing.
  const std::tuple<int, std::vector<std::tuple<int, int, int>>> cases[] = {
      {0, {{2, 0, -1}}},
      {3, {{1, 0, -1}}},
      {1, {}},
      {2, {}},
  };
  for (const auto& [enabled, sent] : cases) {
    // There is no flush before the toggle, so the toggle has to act on the pending value.
    m_Model->SetJDFEnabled(static_cast<uint8_t>(enabled));
    m_Sim.Server().clearRecords();
    m_Model->ToggleJDFCommunication();
    EXPECT_EQ(JdfCommands(), sent) << enabled;
  }
  EXPECT_TRUE(ModelErrorLines().empty());
}

TEST_F(ModelSystem, ResetRtlNumberAndItsFailures) {
  StartModel();
  m_Model->ResetRTLNumber();
  const auto sent = Commands("remote.system.resetrtlnumber");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(WordAt(sent[0].request, 2), -1);
  EXPECT_EQ(WordAt(sent[0].request, 3), 0);
  EXPECT_EQ(WordAt(sent[0].request, 5), -1);
  EXPECT_TRUE(ModelErrorLines().empty());

  // Both commands are now set to fail. The log was empty up to here, so the line checked next must
  // stem from the second reset.
  Server().failCommand("remote.system.resetrtlnumber", 3);
  Server().failCommand("remote.system.jdfconnection", 3);
  m_Model->ResetRTLNumber();
  EXPECT_EQ(ModelErrorLines(), std::vector<std::string>{"COrvanAppModel::ResetRTLNumber(),ResetRTLNumber failed"});
  m_Log.Clear();
  // The toggle sends nothing for 1 or 2 and so could not fail; 0 makes it send.
  m_Model->SetJDFEnabled(0);
  m_Model->ToggleJDFCommunication();
  EXPECT_EQ(ModelErrorLines(),
            std::vector<std::string>{"COrvanAppModel::ToggleJDFCommunication(), JDFComm start/stop failed"});
}

TEST_F(ModelSystem, FixedAnswers) {
  StartModel();
  // Drops the requests made while the model started, so that an empty record proves the call sent
  // nothing.
  m_Sim.Server().clearRecords();
  m_Model->ReservedNoOp();
  EXPECT_TRUE(m_Sim.Server().records().empty());
  const std::vector<bool (IModel::*)()> flags{
      &IModel::ReservedFlag1, &IModel::ReservedFlag2,  &IModel::ReservedFlag3,  &IModel::ReservedFlag4,
      &IModel::ReservedFlag5, &IModel::ReservedFlag6,  &IModel::ReservedFlag7,  &IModel::ReservedFlag8,
      &IModel::ReservedFlag9, &IModel::ReservedFlag10, &IModel::ReservedFlag11, &IModel::ReservedFlag12,
  };
  for (const auto flag : flags) EXPECT_TRUE((m_Model.get()->*flag)());
}

TEST_F(ModelSystem, WithoutASessionTheGettersGiveTheirDefaults) {
  StartModelLoggedOut();
  // Having no session must look the same as a server without the keys, hence the same column of
  // defaults.
  for (const auto& read : Reads()) EXPECT_EQ(read.get(*m_Model), read.empty) << read.key;
  EXPECT_EQ(m_Model->GetServerName(), "");
  EXPECT_EQ(m_Model->GetServerVersion(), "0.0.0");
  std::vector<int> choices;
  m_Model->GetAPPEInstanceChoices(choices);
  EXPECT_EQ(choices, (std::vector<int>{1, 2, 3, 4}));
  std::vector<int64_t> space{1};
  EXPECT_EQ(m_Model->GetInstalledHDSpace(space), 0u);
  // The missing JDF/Enabled reads as 0, which calls for a command. Without a session it fails with
  // the same error line as a command the server rejects.
  m_Model->ToggleJDFCommunication();
  EXPECT_EQ(ModelErrorLines(),
            std::vector<std::string>{"COrvanAppModel::ToggleJDFCommunication(), JDFComm start/stop failed"});
}

}  // namespace
