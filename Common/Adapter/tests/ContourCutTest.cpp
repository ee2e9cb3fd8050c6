// Contour cutting of the production adapter: the cutter keys of child jobs, the bleed sign, the
// cutter catalogue, the server's cut-method list and the white-ink test.
#include "Adapter/AnyTicketAdapter.h"
#include "FinishingFixture.h"

namespace {

// The cut methods are two parallel lists on system ticket 1: names, and types in which 1 marks a
// method added by a user and 0 one of the server's. The helpers read both lists in two ways, from
// the server itself and through an adapter, so a test can see whether a change has really been
// sent and whether the driver sees it too.
class ContourCut : public FinishingFixture {
 protected:
  // The lists as the server holds them.
  std::vector<std::string> Methods() { return ServerTexts(TT_SYSTEM, 1, "System/ContourCutMethodList"); }
  // ServerNumbers returns doubles, which is why the expected types are compared as doubles
  // although they are seeded as integers.
  std::vector<double> MethodTypes() { return ServerNumbers(TT_SYSTEM, 1, "System/ContourCutMethodTypeList"); }
  // The lists as the driver reads them, the accepted changes included.
  static std::vector<wxString> ReadMethods() {
    // The adapter is not set on any ticket first: the list belongs to the system and not to a job
    // or workflow.
    wxArrayString names;
    ProductionAdapter().GetContourCutMethodList(names);
    return {names.begin(), names.end()};
  }
  static std::vector<int> ReadMethodTypes() {
    wxVector<int> types;
    ProductionAdapter().GetContourCutMethodTypeList(types);
    return {types.begin(), types.end()};
  }
  // An entry's name and type share one position, so both arguments need the same length and order.
  void SeedMethods(const std::vector<std::string>& names, const std::vector<int>& types) {
    SetTexts(TT_SYSTEM, 1, "System/ContourCutMethodList", names);
    SetNumbers<int>(TT_SYSTEM, 1, "System/ContourCutMethodTypeList", types);
  }
};

// Every job gets values made from its own number, so each answer tells which job was read. Job 90
// answers with the values of its parent 50, whereas the child of a repeated job answers with its
// own, 71.
TEST_F(ContourCut, AChildReadsTheCutterOfAParentThatDoesNotRepeat) {
  constexpr int kPlainChild = 90;
  SetInt(TT_JOB, kPlainChild, "General/ParentID", kJob);  // child of a plain job
  for (const int job : {kJob, kPlainChild, kRepeated, kRepeatedChild}) {
    SetText(TT_JOB, job, "ContourCutting/CutterModel", "model of " + std::to_string(job));
    SetInt(TT_JOB, job, "ContourCutting/CutterModelID", job);
    SetDouble(TT_JOB, job, "ContourCutting/PrintState", job + 0.9);
  }
  LogIn();
  ProductionAdapter a;
  On(a, TT_JOB, kPlainChild);
  EXPECT_EQ(a.GetCutterModel(), "model of 50");
  EXPECT_EQ(a.GetCutterModelId(), kJob);
  // The stored 50.9 is read as 50: the fraction is cut off, not rounded.
  EXPECT_EQ(a.GetContourCutPrintState(), kJob);
  // The print state is compared with the parent's but written to the child.
  EXPECT_FALSE(a.SetContourCutPrintState(kJob));
  EXPECT_TRUE(a.SetContourCutPrintState(3));
  EXPECT_TRUE(KeyPending(TT_JOB, kPlainChild, "ContourCutting/PrintState"));
  EXPECT_FALSE(Pending(TT_JOB, kJob));
  On(a, TT_JOB, kRepeatedChild);
  EXPECT_EQ(a.GetCutterModel(), "model of 71");
  EXPECT_EQ(a.GetCutterModelId(), kRepeatedChild);
}

// At most one of the two mark ids is meant to be in force, so each setter puts -1 into the other.
// Setting 3 and then 12 leaves 12 and -1; setting 3 again turns that round.
TEST_F(ContourCut, EachCutMarkIdClearsTheOther) {
  LogIn();
  ProductionAdapter a;
  On(a, TT_WORKFLOW, kWorkflow);
  EXPECT_EQ(a.GetContourCutMarkID(), 0);
  EXPECT_EQ(a.GetTarvoCutMarkID(), -1);
  a.SetTarvoCutMarkID(3);
  a.SetContourCutMarkID(12);
  EXPECT_EQ(a.GetContourCutMarkID(), 12);
  EXPECT_EQ(a.GetTarvoCutMarkID(), -1);
  a.SetTarvoCutMarkID(3);
  EXPECT_EQ(a.GetTarvoCutMarkID(), 3);
  EXPECT_EQ(a.GetContourCutMarkID(), -1);

  a.SetCutterManufacturer("Zeta");
  a.SetCutterModel("Z1");
  // The mark id is still 3 here, so the -1 below is the work of this call, which resets it
  // together with the maker and model.
  a.ClearCutterSelection();
  EXPECT_EQ(a.GetCutterManufacturer(), "");
  EXPECT_EQ(a.GetCutterModel(), "");
  EXPECT_EQ(a.GetTarvoCutMarkID(), -1);
}

// Type 1 stores the bleed as a negative number and type 0 as a positive one, while the getter
// returns the size without the sign. Changing the type must therefore rewrite a bleed that is
// already stored: -2 becomes 2, and later 4 becomes -4.
TEST_F(ContourCut, TheBleedIsStoredWithTheSignOfItsType) {
  LogIn();
  ProductionAdapter a;
  On(a, TT_JOB, kJob);
  EXPECT_EQ(a.GetContourCutBleedingType(), 1);
  a.SetContourCutBleed(2);
  EXPECT_DOUBLE_EQ(a.GetDoubleValue("ContourCutting/Bleed", 0), -2);
  EXPECT_DOUBLE_EQ(a.GetContourCutBleed(), 2);
  a.SetContourCutBleedingType(0);
  EXPECT_DOUBLE_EQ(a.GetDoubleValue("ContourCutting/Bleed", 0), 2);
  a.SetContourCutBleed(4);
  EXPECT_DOUBLE_EQ(a.GetDoubleValue("ContourCutting/Bleed", 0), 4);
  a.SetContourCutBleedingType(1);
  EXPECT_DOUBLE_EQ(a.GetDoubleValue("ContourCutting/Bleed", 0), -4);
  EXPECT_DOUBLE_EQ(a.GetContourCutBleed(), 4);
}

// On a job the empty text is written as a value, but on a workflow the key is removed. A removal
// is a pending change without a pending value, which is why Pending is true while KeyPending is
// false.
TEST_F(ContourCut, AnEmptyCutFilePathIsKeptOnAJobAndRemovedFromAWorkflow) {
  SetText(TT_JOB, kJob, "Input/OutputCutFilePath", "cut/a.cut");
  SetText(TT_WORKFLOW, kWorkflow, "Input/OutputCutFilePath", "cut/b.cut");
  LogIn();
  ProductionAdapter a;
  On(a, TT_JOB, kJob).SetOutputCutFilePath("");
  On(a, TT_WORKFLOW, kWorkflow).SetOutputCutFilePath("");
  EXPECT_TRUE(KeyPending(TT_JOB, kJob, "Input/OutputCutFilePath")) << "the empty text is a value";
  EXPECT_FALSE(KeyPending(TT_WORKFLOW, kWorkflow, "Input/OutputCutFilePath"));
  EXPECT_TRUE(Pending(TT_WORKFLOW, kWorkflow)) << "removed";
  EXPECT_EQ(a.GetOutputCutFilePath(), "");
  Accept(TT_WORKFLOW, kWorkflow);
  // GetOutputCutFilePath returns an empty text in both cases, so only a read with a telling
  // default shows that the key is gone.
  EXPECT_EQ(a.GetStringValue("Input/OutputCutFilePath", "gone"), "gone");
}

// The second argument chooses the way: false leaves the colour in the pending list, true sends it
// to the server at once.
TEST_F(ContourCut, BackgroundColourPendingOrStraightIntoTheWorkflow) {
  SetInt(TT_WORKFLOW, kWorkflow, "ContourCutting/CutMarkBackgroundColor", 1);
  LogIn();
  ProductionAdapter a;
  On(a, TT_WORKFLOW, kWorkflow);
  EXPECT_EQ(a.GetCutMarkBackgroundColor(), 1);
  a.SetCutMarkBackgroundColor(3, false);
  EXPECT_EQ(a.GetCutMarkBackgroundColor(), 3);
  EXPECT_EQ(ServerValue(TT_WORKFLOW, kWorkflow, "ContourCutting/CutMarkBackgroundColor"), "1");
  // Another adapter can discard the change because the adapters share one pending list. Without
  // this step the pending 3 would still be there and the check after the direct write would fail.
  BasePropertyAdapter().DiscardAllChanges();
  a.SetCutMarkBackgroundColor(5, true);
  EXPECT_FALSE(Pending(TT_WORKFLOW, kWorkflow));
  EXPECT_EQ(ServerValue(TT_WORKFLOW, kWorkflow, "ContourCutting/CutMarkBackgroundColor"), "5");
}

// Ticket 0 lists the makers, and a maker's id is the number of the ticket with its models. Zeta
// has id 5, so its models, marks and cut methods are seeded on ticket 5. Entries of the lists on
// one ticket belong together by position.
TEST_F(ContourCut, TheCutterCatalogue) {
  SetTexts(TT_CUTTERTYPE, 0, "Cutter/Info/Manufacturer/Name", {"Zeta", "Kappa"});
  SetNumbers<int>(TT_CUTTERTYPE, 0, "Cutter/Info/Manufacturer/ID", {5, 6});
  SetTexts(TT_CUTTERTYPE, 5, "Cutter/Info/Model/Name", {"Z1", "Z2"});
  SetNumbers<int>(TT_CUTTERTYPE, 5, "Cutter/Info/Model/ID", {101, 102});
  SetNumbers<double>(TT_CUTTERTYPE, 5, "Cutter/Info/CutMarkID", {1.5, 2});
  SetNumbers<int>(TT_CUTTERTYPE, 5, "Cutter/Info/DefaultMark", {0, 1});
  SetTexts(TT_CUTTERTYPE, 5, "Cutter/Info/CutMethodNames", {"Kiss", "Through"});
  SetNumbers<int>(TT_CUTTERTYPE, 5, "Cutter/Info/NoOfCutMethods", {2});
  LogIn();
  ProductionAdapter a;
  On(a, TT_JOB, kJob);
  wxArrayString names;
  wxVector<int> ids;
  a.GetCutterManufacturerList(names, ids, 0);
  EXPECT_EQ(std::vector<wxString>(names.begin(), names.end()), (std::vector<wxString>{"Zeta", "Kappa"}));
  EXPECT_EQ(std::vector<int>(ids.begin(), ids.end()), (std::vector<int>{5, 6}));
  // Both lists still hold the two makers, so a size of 2 also shows that they are replaced and not
  // extended.
  a.GetCutterModelList(5, names, ids);
  EXPECT_EQ(names.size(), 2u);
  EXPECT_EQ(ids[1], 102);
  wxVector<int> counts;
  a.GetCutterCutMethods(5, names, counts);
  EXPECT_EQ(names[1], "Through");
  EXPECT_EQ(counts.size(), 1u);
  wxVector<double> marks;
  wxVector<int> defaults;
  EXPECT_TRUE(a.GetCutterDefaultMarks(5, marks, defaults));
  EXPECT_DOUBLE_EQ(marks[0], 1.5);
  EXPECT_EQ(defaults[1], 1);
  // Maker 6 has no marks seeded on its ticket, which is reported as false.
  EXPECT_FALSE(a.GetCutterDefaultMarks(6, marks, defaults));

  // The model-to-mark map: the server's, until the pending list holds the model names.
  NameValueMap byModel;
  a.GetCutterModelCutMarks(5, byModel);
  EXPECT_EQ(byModel, (NameValueMap{{"Z1", 1.5}, {"Z2", 2}}));
  a.SetStringValue(TT_CUTTERTYPE, 5, "Cutter/Info/Model/Name", "Z9", 0);
  a.GetCutterModelCutMarks(5, byModel);
  EXPECT_EQ(byModel, (NameValueMap{{"Z1", 1.5}, {"Z2", 2}})) << "the pending ticket has no marks";
  // With a pending mark beside the pending name, entry 0 becomes Z9 with 3, while entry 1 keeps
  // the server's Z2 with 2.
  a.SetDoubleValue(TT_CUTTERTYPE, 5, "Cutter/Info/CutMarkID", 3, 0);
  a.GetCutterModelCutMarks(5, byModel);
  EXPECT_EQ(byModel, (NameValueMap{{"Z9", 3}, {"Z2", 2}}));
}

// The pending list and the server are asked separately. The list returns 1 when it has an answer
// and 0 when the caller has to ask the server, while the server call returns 0 on success and
// -2005 before the login.
TEST_F(ContourCut, NameIdMapsFromThePendingListOrTheServer) {
  SetTexts(TT_CUTTERTYPE, 0, "Cutter/Info/Manufacturer/Name", {"Zeta", "Kappa", "Zeta", "Lone"});
  // There are four names but only three ids: Lone has no partner and is left out, and the second
  // Zeta overwrites id 5 with 7.
  SetNumbers<int>(TT_CUTTERTYPE, 0, "Cutter/Info/Manufacturer/ID", {5, 6, 7});
  constexpr const char* kNames = "Cutter/Info/Manufacturer/Name";
  constexpr const char* kIds = "Cutter/Info/Manufacturer/ID";
  NameIdMap map{{"stale", 1}};
  EXPECT_EQ(CDravixLink::GetInstance()->GetContainerNameIdMap(TT_CUTTERTYPE, 0, kNames, kIds, map), -2005);
  LogIn();
  TICKET_UPDATE_LIST* list = GetTicketUpdateList();
  EXPECT_EQ(list->GetPendingNameIdMap(TT_CUTTERTYPE, 0, kNames, kIds, map), 0);
  EXPECT_EQ(CDravixLink::GetInstance()->GetContainerNameIdMap(TT_CUTTERTYPE, 0, kNames, kIds, map), 0);
  // A name given twice keeps its later id; the first gap ends the reading.
  EXPECT_EQ(map, (NameIdMap{{"Zeta", 7}, {"Kappa", 6}}));

  BasePropertyAdapter a;
  a.SetIntValue(TT_CUTTERTYPE, 0, kIds, 9, -1);  // only the id key: the list does not answer
  EXPECT_EQ(list->GetPendingNameIdMap(TT_CUTTERTYPE, 0, kNames, kIds, map), 0);
  a.SetStringValue(TT_CUTTERTYPE, 0, kNames, "Mu", -1);
  EXPECT_EQ(list->GetPendingNameIdMap(TT_CUTTERTYPE, 0, kNames, kIds, map), 1);
  // The answer holds only what is pending; the server's Zeta and Kappa are not mixed in.
  EXPECT_EQ(map, (NameIdMap{{"Mu", 9}}));
  // A removed name list still counts as an answer, namely an empty one. If it returned 0, a caller
  // would go on to the server and bring the removed names back.
  a.RemoveValue(TT_CUTTERTYPE, 0, kNames, -1, true);
  EXPECT_EQ(list->GetPendingNameIdMap(TT_CUTTERTYPE, 0, kNames, kIds, map), 1) << "removed";
  EXPECT_TRUE(map.empty());
}

// Despite its name, AddContourCutMethod deletes the user method of the given name. A server method
// or an unknown name leaves the lists as they are.
TEST_F(ContourCut, MethodsOfTheServerAreKeptAndUserMethodsDeleted) {
  SeedMethods({"Cut", "Kiss cut", "Crease", "Score", "CUT"}, {0, 1, 0, 1, 0});
  LogIn();
  ProductionAdapter a;
  On(a, TT_WORKFLOW, kWorkflow);
  EXPECT_EQ(a.FindContourCutMethod("Crease"), 2);
  EXPECT_EQ(a.FindContourCutMethod("crease"), -1);
  // The result is true for an unknown name as well as for the server's methods. It is false for
  // Kiss cut, which is in the list with type 1, so it must not be read as plain membership.
  EXPECT_TRUE(a.IsContourCutMethodInList("Nothing"));
  EXPECT_TRUE(a.IsContourCutMethodInList("Cut"));  // "Cut" and "CUT" are the server's
  EXPECT_FALSE(a.IsContourCutMethodInList("Kiss cut"));

  a.AddContourCutMethod("Cut");
  EXPECT_EQ(Methods(), (std::vector<std::string>{"Cut", "Kiss cut", "Crease", "Score", "CUT"}));
  a.AddContourCutMethod("Score");
  EXPECT_EQ(Methods(), (std::vector<std::string>{"Cut", "Kiss cut", "Crease", "CUT"}));
  // The type at the deleted position 3 goes too; otherwise CUT would take over the 1 of Score and
  // pass for a user method.
  EXPECT_EQ(MethodTypes(), (std::vector<double>{0, 1, 0, 0}));
  a.AddContourCutMethod("Absent");
  EXPECT_EQ(Methods().size(), 4u);
}

// Deleting ignores case, unlike FindContourCutMethod, so Route takes route with it. Once entry 2
// is gone, the old entry 5 stands at 4 and Score at 5; a deletion by the old position would hit
// Score instead. The expected lists keep Score, and Kiss keeps its type 1.
TEST_F(ContourCut, TwoUserMethodsOfOneNameGoTogether) {
  SeedMethods({"Cut", "Kiss cut", "Route", "Crease", "Kiss", "route", "Score"}, {0, 0, 1, 0, 1, 1, 0});
  LogIn();
  ProductionAdapter a;
  On(a, TT_WORKFLOW, kWorkflow);
  a.AddContourCutMethod("Route");  // entries 2 and 5
  EXPECT_EQ(Methods(), (std::vector<std::string>{"Cut", "Kiss cut", "Crease", "Kiss", "Score"}));
  EXPECT_EQ(MethodTypes(), (std::vector<double>{0, 0, 0, 1, 0}));
}

// A change to the method list is sent on its own and must leave other pending changes waiting,
// here the workflow's print option.
TEST_F(ContourCut, UserMethodsGoToTheServerAtOnceAndTakeNoOtherChangeAlong) {
  SeedMethods({"Cut", "Kiss cut", "Crease"}, {0, 0, 0});
  LogIn();
  ProductionAdapter a;
  On(a, TT_WORKFLOW, kWorkflow);
  // The workflow the contour-cutting dialog edits waits for its own save.
  a.SetPrintCutMarkInLayout(true);
  const std::string workflowKey = "ContourCutting/PrintCutMarkInLayout";
  // The server's value is noted before the list calls and compared at the end, so the test does
  // not depend on what the seed holds.
  const std::string before = ServerValue(TT_WORKFLOW, kWorkflow, workflowKey);
  // Position -1 appends the method, and it gets type 1 as a user method.
  EXPECT_TRUE(a.SetContourCutMethod("Perforate", -1));
  EXPECT_FALSE(Pending(TT_SYSTEM, 1));
  EXPECT_EQ(Methods(), (std::vector<std::string>{"Cut", "Kiss cut", "Crease", "Perforate"}));
  EXPECT_EQ(MethodTypes(), (std::vector<double>{0, 0, 0, 1}));
  EXPECT_EQ(ReadMethods(), (std::vector<wxString>{"Cut", "Kiss cut", "Crease", "Perforate"}));
  // A real position overwrites that entry: Groove replaces Crease at 2, and the type there changes
  // from 0 to 1.
  EXPECT_TRUE(a.SetContourCutMethod("Groove", 2));
  EXPECT_EQ(Methods(), (std::vector<std::string>{"Cut", "Kiss cut", "Groove", "Perforate"}));
  EXPECT_EQ(MethodTypes(), (std::vector<double>{0, 0, 1, 1}));
  EXPECT_EQ(ReadMethodTypes(), (std::vector<int>{0, 0, 1, 1}));
  EXPECT_TRUE(a.AddContourCutMethod("Perforate"));
  EXPECT_EQ(Methods(), (std::vector<std::string>{"Cut", "Kiss cut", "Groove"}));
  EXPECT_EQ(ReadMethods(), (std::vector<wxString>{"Cut", "Kiss cut", "Groove"}));
  EXPECT_TRUE(KeyPending(TT_WORKFLOW, kWorkflow, workflowKey.c_str()));
  EXPECT_EQ(ServerValue(TT_WORKFLOW, kWorkflow, workflowKey), before);
}

// Each array keeps its length and has every element set to its default; the method names all
// become the name passed in. An array that is absent is not created, so a workflow without any of
// them gets no pending change and the call still returns 0.
TEST_F(ContourCut, RevertingTheAdvancedSettingsRewritesOnlyTheArraysThatExist) {
  SetTexts(TT_WORKFLOW, kWorkflow, "Workflow/ContourCutMethod", {"Kiss", "Route"});
  SetTexts(TT_WORKFLOW, kWorkflow, "Workflow/ZCC/CutMode", {"Fast", "Fine"});
  SetNumbers<int>(TT_WORKFLOW, kWorkflow, "Workflow/ZCC/HasAdvancedSetting", {1, 1});
  SetNumbers<double>(TT_WORKFLOW, kWorkflow, "Workflow/ZCC/ZDepth", {0.4, 0.7});
  LogIn();
  ProductionAdapter a;
  EXPECT_EQ(On(a, TT_WORKFLOW, kWorkflow + 1).RevertAdvancedSettingsToDefaults("Cut"), 0);
  EXPECT_FALSE(Pending(TT_WORKFLOW, kWorkflow + 1));
  EXPECT_EQ(On(a, TT_WORKFLOW, kWorkflow).RevertAdvancedSettingsToDefaults("Cut"), 0);
  EXPECT_FALSE(KeyPending(TT_WORKFLOW, kWorkflow, "Workflow/ZCC/BitDiameter"));
  Accept(TT_WORKFLOW, kWorkflow);
  std::vector<wxString> texts;
  a.GetStringArray("Workflow/ContourCutMethod", texts);
  EXPECT_EQ(texts, (std::vector<wxString>{"Cut", "Cut"}));
  a.GetStringArray("Workflow/ZCC/CutMode", texts);
  EXPECT_EQ(texts, (std::vector<wxString>{"Standard", "Standard"}));
  std::vector<int> ints;
  a.GetIntArray("Workflow/ZCC/HasAdvancedSetting", ints);
  EXPECT_EQ(ints, (std::vector<int>{0, 0}));
  std::vector<double> depths;
  a.GetZCCZDepths(depths, true);
  EXPECT_EQ(depths, (std::vector<double>{0, 0}));
  // The vector holds two zeros from the depths, so the empty result shows that an absent array
  // clears it.
  a.GetZCCBitDiameters(depths, true);
  EXPECT_TRUE(depths.empty());
}

// The flag matters on a job only: false reads the Input key and true the Workflow key. Workflow
// and cutting tickets read the Workflow key even with false, although an Input array of two values
// is seeded there as well.
TEST_F(ContourCut, ZccArraysByTicketType) {
  for (const int type : {TT_JOB, TT_WORKFLOW, TT_CUTTING}) {
    SetNumbers<double>(type, 9, "Input/ZCC/BitDiameter", {1, 2});
    SetNumbers<double>(type, 9, "Workflow/ZCC/BitDiameter", {3});
  }
  LogIn();
  ProductionAdapter a;
  // The 42 has to vanish, which proves that the getter replaces the content.
  std::vector<double> values{42};
  On(a, TT_JOB, 9).GetZCCBitDiameters(values, false);
  EXPECT_EQ(values, (std::vector<double>{1, 2}));
  a.GetZCCBitDiameters(values, true);
  EXPECT_EQ(values, (std::vector<double>{3}));
  for (const int type : {TT_WORKFLOW, TT_CUTTING}) {
    On(a, type, 9).GetZCCBitDiameters(values, false);
    EXPECT_EQ(values, (std::vector<double>{3})) << type;
  }
  On(a, TT_JOB, 9).GetZCCZDepths(values, false);
  EXPECT_TRUE(values.empty());
  EXPECT_FALSE(a.IsContourCutUnsupportedFor("anything"));
}

// The model id is looked up in the maker's ticket, and the white-ink entry at the same position
// decides. For Zeta, model 102 is at position 1 with value 2 and is supported; 101 has value 0 and
// is not.
TEST_F(ContourCut, WhiteInkCutMarksByManufacturerAndModel) {
  SetTexts(TT_CUTTERTYPE, 0, "Cutter/Info/Manufacturer/Name", {"Zeta", "Kappa"});
  SetNumbers<int>(TT_CUTTERTYPE, 0, "Cutter/Info/Manufacturer/ID", {5, 6});
  SetNumbers<int>(TT_CUTTERTYPE, 0, "Cutter/Info/Model/ID", {7});
  SetNumbers<int>(TT_CUTTERTYPE, 0, "Cutter/Info/WhiteInkCutMark", {1});
  SetNumbers<int>(TT_CUTTERTYPE, 5, "Cutter/Info/Model/ID", {101, 102, 103});
  SetNumbers<int>(TT_CUTTERTYPE, 5, "Cutter/Info/WhiteInkCutMark", {0, 2});
  SetNumbers<int>(TT_CUTTERTYPE, 6, "Cutter/Info/Model/ID", {101});
  struct Case {
    const char* manufacturer;
    int model;
    bool supported;
  };
  const std::vector<Case> cases{
      {"Zeta", 102, true},  {"Zeta", 101, false},   // entry 0
      {"Zeta", 103, false},                          // past the white-ink array
      {"Zeta", 999, false},                          // unknown model
      {"Unknown", 7, true},                          // an unknown maker reads (24, 0)
      {"Kappa", 101, false},                         // no white-ink array
  };
  LogIn();
  ProductionAdapter a;
  On(a, TT_JOB, kJob);
  for (const Case& c : cases) {
    a.SetCutterManufacturer(c.manufacturer);
    a.SetCutterModelID(c.model);
    // With -1 the maker is found through the name set on the job; a maker id passed instead is
    // used directly.
    EXPECT_EQ(a.IsWhiteInkCutMarkSupported(-1), c.supported) << c.manufacturer << " " << c.model;
  }
  // The job's maker is still Kappa from the last case, so the true result for 5 shows that the
  // passed id goes before the name.
  a.SetCutterModelID(102);
  EXPECT_TRUE(a.IsWhiteInkCutMarkSupported(5));
  EXPECT_FALSE(a.IsWhiteInkCutMarkSupported(6));
  // The pending manufacturer list answers before the server's.
  a.SetStringValue(TT_CUTTERTYPE, 0, "Cutter/Info/Manufacturer/Name", "Omega", 1);
  // The pending entry 1 renames Kappa to Omega and gives it id 5, which leads to ticket 5 and
  // model 102. By the server's list alone Omega would be unknown, and ticket 0 does not list model
  // 102.
  a.SetIntValue(TT_CUTTERTYPE, 0, "Cutter/Info/Manufacturer/ID", 5, 1);
  a.SetCutterManufacturer("Omega");
  EXPECT_TRUE(a.IsWhiteInkCutMarkSupported(-1));
}

}  // namespace
