// The server's performance, preview and system-ticket settings against the seeded server.
#include <fstream>
#include <tuple>

#include "Adapter/GetOEM_Id.h"
#include "Adapter/ServerPerformanceSettingsAdapter.h"
#include "Adapter/SystemPreviewAdapter.h"
#include "Adapter/SystemTicketAdapter.h"
#include "Adapter/TicketTypes.h"
#include "SystemUserFixture.h"

namespace {

using Texts = std::vector<std::string>;

class SystemSettings : public SystemUserFixture {
 protected:
  // Stores the key as absent on the server itself, past any adapter. The tests call it before
  // LogIn, so the session they open already finds the key missing.
  void Remove(int type, int id, const std::string& key) { Server().setKey(type, id, dravix::KeyValue::absent(key)); }
  static std::vector<int> Ints(const wxVector<int>& v) { return {v.begin(), v.end()}; }
  static Texts Strings(const wxArrayString& a) {
    Texts out;
    for (const wxString& s : a) out.push_back(s.utf8_string());
    return out;
  }
  // Each call makes a new adapter for the system ticket with this id. A test that only reads can
  // use the temporary directly; the renaming tests keep one adapter over several steps.
  SystemTicketAdapter On(int id) {
    SystemTicketAdapter adapter;
    adapter.SetTicket(TT_SYSTEM, id);
    return adapter;
  }
};

TEST_F(SystemSettings, InstanceRequestsArePendingUntilTheServerRunsThem) {
  Remove(TT_SYSTEM, 0, "System/NumberOfAPPEInstancesRequestPlaced");
  // A change counts as pending when the requested number differs from the running one. An absent
  // request reads as the running number, here 1, so the two are equal and nothing is pending.
  SetInt(TT_SYSTEM, 0, "System/NumberOfCpsiInstancesRequestPlaced", 3);
  LogIn();
  ServerPerformanceSettingsAdapter performance;
  EXPECT_EQ(performance.GetRequestedAPPEInstances(), 1) << "no request: the number running";
  EXPECT_FALSE(performance.IsAPPEInstanceChangePending());
  EXPECT_EQ(performance.GetNumberOfCpsiInstances(), 2);
  EXPECT_TRUE(performance.IsCpsiInstanceChangePending()) << "3 asked for, 2 running";

  // Now 2 are requested with 1 running, which makes the change pending at once. The server key
  // removed above is still absent, so its list of numbers is empty and does not hold a 2.
  EXPECT_TRUE(performance.SetRequestedAPPEInstances(2));
  EXPECT_TRUE(performance.IsAPPEInstanceChangePending());
  EXPECT_TRUE(performance.HasChanges(TT_SYSTEM, 0));
  EXPECT_EQ(ServerNumbers(TT_SYSTEM, 0, "System/NumberOfAPPEInstancesRequestPlaced"), std::vector<double>{})
      << "pending, not on the server";
}

TEST_F(SystemSettings, PerformanceKeysAndTheirDefaults) {
  Remove(TT_SYSTEM, 0, "System/UpdlActive");
  Remove(TT_SYSTEM, 0, "System/UpdateNotification/Status");
  LogIn();
  ServerPerformanceSettingsAdapter performance;
  EXPECT_EQ(performance.GetUpdlActive(), 1) << "absent";
  EXPECT_EQ(performance.GetUpdateNotificationStatus(), 1) << "absent";
  EXPECT_EQ(performance.GetUpdlInstalled(), 1);
  EXPECT_EQ(performance.GetMaxCpsiAPPEInstances(), 4);
  EXPECT_EQ(performance.GetProcessingThreads(), 4);
  EXPECT_EQ(performance.IsFaceDetectionEnabled(), 1);
  EXPECT_EQ(performance.GetJDFEnabled(), 3) << "as stored, not made a flag";
  EXPECT_EQ(performance.GetPrintPreviewActive(), 1);
  // The two setters are read back through the same adapter before the commit. After AcceptChanges,
  // which returns 0 on success, a newly made adapter and the server itself are asked, so the value
  // cannot come from a member of the first adapter.
  performance.SetFaceDetectionActive(1);
  performance.SetPantonePlusTableUsed(1);
  EXPECT_EQ(performance.GetFaceDetectionActive(), 1);
  EXPECT_EQ(performance.IsPantonePlusTableUsed(), 1);
  EXPECT_EQ(performance.AcceptChanges(), 0);
  EXPECT_EQ(ServerPerformanceSettingsAdapter().GetFaceDetectionActive(), 1);
  EXPECT_EQ(ServerNumbers(TT_SYSTEM, 0, "System/FaceDetection/Active"), std::vector<double>{1}) << "on the server";
  EXPECT_EQ(ServerNumbers(TT_SYSTEM, 0, "System/UsePANTONE_PLUSSpotColorTable"), std::vector<double>{1});
}

TEST_F(SystemSettings, MonitorProfileFallsBackToTheClientDefault) {
  // Only Office.icc is written to disk. The stored path names Gone.icc in the same folder, which
  // this test does not create, so the getter has to check that the file exists before it returns
  // the path.
  const std::string existing = ProgramFolder() + "MonitorProfile/Office.icc";
  std::ofstream(existing) << "profile";
  SetText(TT_SYSTEM, 0, "CMM/MonitorProfile", ProgramFolder() + "MonitorProfile/Gone.icc");
  LogIn();
  ServerPerformanceSettingsAdapter performance;
  // The test does not create Monitor.icc either, so the default is returned by its path, without
  // the check that the stored profile has to pass.
  const std::string fallback = ProgramFolder() + "MonitorProfile/Monitor.icc";
  EXPECT_EQ(performance.GetMonitorProfile().utf8_string(), fallback) << "not a file";
  performance.SetMonitorProfile(wxString::FromUTF8(existing));
  EXPECT_EQ(performance.GetMonitorProfile().utf8_string(), existing);
  performance.SetMonitorProfile("");
  EXPECT_EQ(performance.GetMonitorProfile().utf8_string(), fallback) << "empty";
}

TEST_F(SystemSettings, PreviewSettingsAndQualityChoices) {
  LogIn();
  SystemPreviewAdapter preview;
  EXPECT_EQ(preview.GetPreviewMode(), 1);
  EXPECT_EQ(preview.GetPreviewQuality(), 2);
  EXPECT_EQ(preview.GetPreviewResolution(), 72.5);
  // The setter changes only the pending value: HasChanges turns true for system ticket 1, and the
  // getter returns 150 in place of the server's 72.5.
  preview.SetPreviewResolution(150);
  EXPECT_TRUE(preview.HasChanges(TT_SYSTEM, 1));
  EXPECT_EQ(preview.GetPreviewResolution(), 150);

  std::vector<wxString> names;
  std::vector<int> values;
  preview.GetPreviewQualityChoices(names, values);
  // The second call shows that the choices are appended to both vectors and that these are not
  // cleared first: three entries become six. Names and values grow together, so an index stays
  // valid for both. The "T:" prefix comes from the test dictionary and proves that the names were
  // translated.
  preview.GetPreviewQualityChoices(names, values);
  EXPECT_EQ(names, (std::vector<wxString>{"T:Low", "T:kMedium", "T:High", "T:Low", "T:kMedium", "T:High"}));
  EXPECT_EQ(values, (std::vector<int>{1, 2, 3, 1, 2, 3}));
}

TEST_F(SystemSettings, ContourCutTypesFollowTheNames) {
  SetTexts(TT_SYSTEM, 1, "System/ContourCutNameList", {"CutContour", "Thru-cut", "Kiss"});
  // With the type key gone, the length of the result can come only from the name list: three names
  // give three zeros.
  Remove(TT_SYSTEM, 1, "System/ContourCutType");
  LogIn();
  wxVector<int> types;
  EXPECT_TRUE(On(1).GetContourCutTypes(types));
  EXPECT_EQ(Ints(types), (std::vector<int>{0, 0, 0})) << "no types: one 0 per name";

  wxVector<int> methods;
  EXPECT_TRUE(On(1).GetContourCutMethodTypeList(methods));
  EXPECT_EQ(Ints(methods), (std::vector<int>{1, 2, 3}));
  wxArrayString methodNames;
  On(1).GetContourCutMethodList(methodNames);
  EXPECT_EQ(Strings(methodNames), (Texts{"Cut", "Kiss cut", "Crease"}));
}

TEST_F(SystemSettings, RenamingContourCutsCommitsAtOnce) {
  LogIn();
  SystemTicketAdapter system = On(1);
  // The list already holds "Thru-cut", and names are compared without regard to case, so the new
  // name would be a duplicate. Like the empty name, it is refused before anything is written,
  // which leaves no pending change.
  EXPECT_FALSE(system.UpdateContourCutName("thru-CUT", "CutContour")) << "another's name in other case";
  EXPECT_FALSE(system.UpdateContourCutName("", "CutContour"));
  EXPECT_FALSE(system.HasChanges(TT_SYSTEM, 1));

  // The old name is looked up without regard to case too, so "cutcontour" finds "CutContour" and
  // the new name takes its place at index 0. An old name that is not in the list is no error:
  // "Score" is appended at the end.
  EXPECT_TRUE(system.UpdateContourCutName("Perforate", "cutcontour"));
  EXPECT_TRUE(system.UpdateContourCutName("Score", "not there"));
  EXPECT_FALSE(system.HasChanges(TT_SYSTEM, 1)) << "committed";
  EXPECT_EQ(ServerTexts(TT_SYSTEM, 1, "System/ContourCutNameList"), (Texts{"Perforate", "Thru-cut", "Score"}));
  EXPECT_EQ(ServerNumbers(TT_SYSTEM, 1, "System/ContourCutType"), (std::vector<double>{1, 1, 1}))
      << "a renamed and an appended name get type 1";

  wxArrayString replaced;
  replaced.Add("Only");
  // Both list setters return 0 on success and commit at once. Each writes its own key as given:
  // one name and two types are stored side by side, and neither list is cut or filled to the
  // length of the other.
  EXPECT_EQ(system.UpdateContourCutNameList(replaced), 0);
  wxVector<int> two;
  two.push_back(3);
  two.push_back(4);
  EXPECT_EQ(system.SetContourCutTypes(two), 0);
  EXPECT_FALSE(system.HasChanges(TT_SYSTEM, 1));
  EXPECT_EQ(ServerTexts(TT_SYSTEM, 1, "System/ContourCutNameList"), Texts{"Only"});
  EXPECT_EQ(ServerNumbers(TT_SYSTEM, 1, "System/ContourCutType"), (std::vector<double>{3, 4}));
}

// The server information window's unsaved edit of the same ticket is neither sent along with a
// rename nor dropped by a refused one.
TEST_F(SystemSettings, RenamingAContourCutLeavesTheTicketsOtherEditsPending) {
  LogIn();
  SystemPreviewAdapter preview;
  ASSERT_TRUE(preview.SetPreviewQuality(3));
  SystemTicketAdapter system = On(1);
  // The cases build on each other. The first rename replaces the name at index 0 with "Taken"; the
  // second starts from "Taken", is refused by the server and has to leave the list as the first
  // one made it.
  const std::tuple<bool, const char*, Texts> cases[] = {
      {false, "Taken", {"Taken", "Thru-cut"}},
      {true, "Refused", {"Taken", "Thru-cut"}},
  };
  for (const auto& [refused, name, names] : cases) {
    // The fault makes writes to system tickets fail with access denied. It is cleared right after
    // the rename, before the server is read again.
    if (refused) Server().failCommand("write:" + std::to_string(TT_SYSTEM), COMERR_ACCESS_DENIED);
    EXPECT_EQ(system.UpdateContourCutName(name, system.GetStringValue(0, "System/ContourCutNameList", "")), !refused);
    Server().clearFaults();
    EXPECT_EQ(ServerTexts(TT_SYSTEM, 1, "System/ContourCutNameList"), names) << name;
    EXPECT_TRUE(preview.HasChanges(TT_SYSTEM, 1)) << name;
    EXPECT_EQ(preview.GetPreviewQuality(), 3) << name;
    // The preview adapter still reads its own 3 while the server keeps 2, so the rename sent its
    // own keys and not the whole ticket.
    EXPECT_EQ(ServerNumbers(TT_SYSTEM, 1, "System/PreviewQuality"), std::vector<double>{2}) << name;
  }
}

TEST_F(SystemSettings, FoldersRestoreAndVisualNames) {
  SetInt(TT_SYSTEM, 0, "System/RestoreAtStartup", 2);
  LogIn();
  SystemTicketAdapter general = On(0);
  EXPECT_EQ(general.GetRemoteOutputFolder(), "//RIP-Host/Remote/Out") << "slashes, and the case kept";
  EXPECT_FALSE(general.IsRestoreAtStartup()) << "2 is not 1";
  EXPECT_EQ(general.GetRestoreFilename(), "");
  const auto version = [](int major, int minor, int patch) { return wxString::Format("%d.%d.%d.0", major, minor, patch); };
  // Two different versions are read here: the text getters give 7.0 and the plain ones 6.5. Both
  // use the same patch level getter, and the closing ".0" comes from the format string.
  EXPECT_EQ(version(general.GetSupportedRestoreMajorVersionText(), general.GetSupportedRestoreMinorVersionText(),
                    general.GetSupportedRestorePatchlevelVersion()),
            "7.0.0.0");
  EXPECT_EQ(version(general.GetSupportedRestoreMajorVersion(), general.GetSupportedRestoreMinorVersion(),
                    general.GetSupportedRestorePatchlevelVersion()),
            "6.5.0.0");
  EXPECT_EQ(GetOEM_Id().GetOEMID(), 7);

  wxArrayString visual;
  // The entry put in beforehand has to survive, as the names are appended to the array the caller
  // passes.
  visual.Add("kept");
  EXPECT_TRUE(On(1).GetVisualLinearisationNames(visual));
  EXPECT_EQ(Strings(visual), (Texts{"kept", "Gloss.vcc", "Matte.vpc"}));
}

// There is no LogIn here, so the adapters answer from their built-in defaults. Three of these
// differ from the seeded values seen in the tests above: -1 against 1 for the UPDL installation, 0
// against 7 for the OEM id and 1 against 2 for the preview quality.
TEST_F(SystemSettings, WithoutSessionTheDefaults) {
  ServerPerformanceSettingsAdapter performance;
  EXPECT_EQ(performance.GetNumberOfAPPEInstances(), 1);
  EXPECT_EQ(performance.GetUpdlInstalled(), -1);
  EXPECT_EQ(GetOEM_Id().GetOEMID(), 0);
  EXPECT_EQ(SystemPreviewAdapter().GetPreviewQuality(), 1);
}

}  // namespace
