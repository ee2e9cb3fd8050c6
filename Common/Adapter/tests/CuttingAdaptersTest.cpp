// The contour-cut, cutter-type and barcode adapters against the seeded simulated server: the
// single values and lists of jobs and workflows, the cut-setting entries, the cutter of child
// jobs, the manufacturer map and the barcode choices of each cutter model.
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "Adapter/BarcodeAdapter.h"
#include "Adapter/CutMarkAdapter.h"
#include "Adapter/CutterTypeAdapter.h"
#include "FinishingFixture.h"

namespace {

// The order matters, because the tests address these keys by position: 0 to 2 hold texts, 3 holds
// integers and 4 to 7 hold doubles. Moving a key breaks SeedThreeEntries and the expected lists.
// One cut setting is spread over the eight lists at the same index.
constexpr const char* kEntryKeys[] = {"Workflow/ContourCutName",         "Workflow/ContourCutMethod",
                                      "Workflow/ZCC/CutMode",            "Workflow/ZCC/HasAdvancedSetting",
                                      "Workflow/ZCC/GroovingAngle",      "Workflow/ZCC/BitDiameter",
                                      "Workflow/ZCC/LineLength",         "Workflow/ZCC/ZDepth"};
constexpr int kDevice = 1;  // an output device of the seed

class CuttingAdapters : public FinishingFixture {
 protected:
  // The base set-up runs first, then three dictionary entries get a "T:" prefix. The barcode tests
  // can then tell a translated text from the raw key: "Top" must come back as "T:Top".
  void SetUp() override {
    FinishingFixture::SetUp();
    for (const char* key : {"Top", "Bottom", "Top And Bottom"})
      GetTranslationDictionary()->current[key] = std::string("T:") + key;
  }
  // Three cut settings in all eight keys: entry i has name "N<i>", method "M<i>", ...
  void SeedThreeEntries(int type, int id) {
    SetTexts(type, id, kEntryKeys[0], {"N0", "N1", "N2"});
    SetTexts(type, id, kEntryKeys[1], {"M0", "M1", "M2"});
    SetTexts(type, id, kEntryKeys[2], {"C0", "C1", "C2"});
    SetNumbers<int>(type, id, kEntryKeys[3], {10, 11, 12});
    // The value names both its key and its entry: key 5 gets 50, 51 and 52, so an element that
    // ends up in the wrong list or place shows in the comparison.
    for (int k = 4; k < 8; ++k) SetNumbers<double>(type, id, kEntryKeys[k], {k * 10.0, k * 10.0 + 1, k * 10.0 + 2});
  }
  // Returns the same adapter, so a call can be chained onto the attach. An adapter may be attached
  // again to another ticket, which several tests rely on.
  static CutMarkAdapter& On(CutMarkAdapter& a, int type, int id) {
    a.Attach(type, id);
    return a;
  }
};

// Copies a wx container into a std::vector, so that it can be compared with a braced list of
// expected values.
template <class V>
std::vector<typename V::value_type> Std(const V& v) {
  return {v.begin(), v.end()};
}

// ---- single values and lists of the job and workflow twins

TEST_F(CuttingAdapters, SingleValuesOfJobsAndWorkflows) {
  using Get = std::function<double(CutMarkAdapter&)>;
  using Set = std::function<void(CutMarkAdapter&)>;
  // Integer and floating-point getters share one table by converting their results to double. A
  // row with a null setter is tested for reading alone, since an empty std::function converts to
  // false in the loop below.
  const struct {
    const char* key;
    Get get;
    double absent;
    double seeded;
    Set set;  // writes 9
  } rows[] = {
      {"Workflow/ContourCut/Active", [](CutMarkAdapter& a) { return a.GetContourCutActive(); }, 0, 1,
       [](CutMarkAdapter& a) { a.SetContourCutActive(9); }},
      {"Workflow/ContourCut/Level1BoxToCut", [](CutMarkAdapter& a) { return a.GetContourCutLevel1BoxToCut(); }, 0, 2,
       [](CutMarkAdapter& a) { a.SetContourCutLevel1BoxToCut(9); }},
      {"Process/ContourCut/ValueChange", [](CutMarkAdapter& a) { return a.GetContourCutValueChange(); }, 0, 3,
       [](CutMarkAdapter& a) { a.SetContourCutValueChange(9); }},
      {"Input/FileType", [](CutMarkAdapter& a) { return a.GetInputFileType(); }, -1, 4, nullptr},
      {"Output/Prn/Media/Size/Width", [](CutMarkAdapter& a) { return a.GetMediaWidth(); }, 0, 1.5, nullptr},
      {"Output/Prn/Media/Size/Height", [](CutMarkAdapter& a) { return a.GetMediaHeight(); }, 0, 2.5, nullptr},
      {"Output/Prn/Media/MediaThickness", [](CutMarkAdapter& a) { return a.GetMediaThickness(); }, 0, 0.25, nullptr},
  };
  constexpr int kBare = 41;
  for (const int type : {TT_JOB, TT_WORKFLOW}) {
    for (const auto& row : rows) {
      SetDouble(type, kWorkflow, row.key, row.seeded);
      // The bare ticket has the same keys marked as absent, so its getters must fall back to their
      // defaults: -1 for the input file type and 0 for the other rows.
      Server().setKey(type, kBare, dravix::KeyValue::absent(row.key));
    }
    SetText(type, kWorkflow, "Output/Prn/Media/Name", "Vinyl");
  }
  LogIn();
  for (const int type : {TT_JOB, TT_WORKFLOW}) {
    CutMarkAdapter bare, seeded;
    On(bare, type, kBare);
    On(seeded, type, kWorkflow);
    EXPECT_EQ(bare.GetMediaName(), "");
    EXPECT_EQ(seeded.GetMediaName(), "Vinyl");
    for (const auto& row : rows) {
      SCOPED_TRACE(std::to_string(type) + " " + row.key);
      EXPECT_DOUBLE_EQ(row.get(bare), row.absent);
      EXPECT_DOUBLE_EQ(row.get(seeded), row.seeded);
      if (!row.set) continue;
      row.set(seeded);
      // The adapter reads back its own pending 9 while the server still holds the seeded value, so
      // a getter has to look at pending changes before it asks the server.
      EXPECT_DOUBLE_EQ(row.get(seeded), 9);
      EXPECT_TRUE(KeyPending(type, kWorkflow, row.key));
      // The cast drops any fraction, which does no harm here: the rows that have a setter are
      // seeded with the whole numbers 1, 2 and 3, so the expected texts are "1", "2" and "3".
      EXPECT_EQ(ServerValue(type, kWorkflow, row.key), std::to_string(static_cast<int>(row.seeded)));
    }
  }
}

TEST_F(CuttingAdapters, ListReadsReplaceClearOrStopAtTheFirstGap) {
  SetTexts(TT_JOB, kJob, "Input/ContourCutMethod", {"Kiss", "Through"});
  SetTexts(TT_JOB, kJob, "Input/SpotColors", {"CutContour", "Crease"});
  SetNumbers<int>(TT_JOB, kJob, "Input/SpotColorDefined", {1, 0});
  SetNumbers<int>(TT_JOB, kJob, "Input/SpotColorsAsRGB", {0xff0000});
  SetTexts(TT_JOB, kJob, "Process/ContourCut/SeparationName", {"CutContour"});
  LogIn();
  CutMarkAdapter a;
  On(a, TT_JOB, kJob);
  // The output vectors are reused on purpose. What an earlier read left in them shows whether the
  // next read replaces, clears or keeps the content.
  std::vector<wxString> texts{"stale"};
  EXPECT_TRUE(a.GetInputContourCutMethods(texts));
  EXPECT_EQ(texts, (std::vector<wxString>{"Kiss", "Through"}));
  // This test seeds no cut modes, yet the read returns true. The two methods from the previous
  // read must be gone, so the result alone does not tell a caller whether there were values.
  EXPECT_TRUE(a.GetInputZccCutModes(texts));
  EXPECT_TRUE(texts.empty()) << "cleared first";
  texts = {"stale"};
  // Unlike the read above, this one keeps the old content when its key is absent and still returns
  // true. A caller that reuses a vector must clear it first or it will take old names for current
  // ones.
  EXPECT_TRUE(a.GetContourCutNames(texts));
  EXPECT_EQ(texts, std::vector<wxString>{"stale"}) << "an absent entry key leaves the output";
  std::vector<int> flags{7};
  EXPECT_TRUE(a.GetZccHasAdvancedSettings(flags));
  EXPECT_TRUE(flags.empty());

  wxArrayString names;
  EXPECT_TRUE(a.GetInputSpotColors(names));
  EXPECT_EQ(Std(names), (std::vector<wxString>{"CutContour", "Crease"}));
  wxVector<int> ints;
  EXPECT_TRUE(a.GetInputSpotColorDefined(ints));
  EXPECT_EQ(Std(ints), (std::vector<int>{1, 0}));
  // The vector still holds the two flags of the previous read. A single element afterwards shows
  // that the list was replaced and not extended.
  EXPECT_TRUE(a.GetInputSpotColorsAsRGB(ints));
  EXPECT_EQ(Std(ints), std::vector<int>{0xff0000});
  wxVector<double> doubles;
  doubles.push_back(1.0);
  // A third behaviour for an absent key: the output is cleared, as for the flags above, but the
  // result is false.
  EXPECT_FALSE(a.GetZccBitDiameters(doubles));
  EXPECT_TRUE(doubles.empty());

  wxArrayString separations;
  separations.Add("Thru");
  separations.Add("Kiss");
  // The whole list is replaced, not merged: the seeded "CutContour" disappears and the two new
  // names are read back in their given order before anything is accepted.
  a.SetContourCutSeparationNames(separations);
  EXPECT_TRUE(a.GetContourCutSeparationNames(names));
  EXPECT_EQ(Std(names), (std::vector<wxString>{"Thru", "Kiss"}));
  // An empty array acts as a removal. The server still holds "CutContour" at this point, so the
  // failing read below shows that the pending removal hides the stored list. After the accept the
  // key is gone from the server too.
  a.SetContourCutSeparationNames(wxArrayString());
  EXPECT_FALSE(a.GetContourCutSeparationNames(names)) << "replaced by nothing";
  Accept(TT_JOB, kJob);
  EXPECT_EQ(ServerElements(TT_JOB, kJob, "Process/ContourCut/SeparationName"), "<none>");
}

// ---- cut-setting entries

TEST_F(CuttingAdapters, IndexedWritesAppendAndReplace) {
  SeedThreeEntries(TT_WORKFLOW, kWorkflow);
  LogIn();
  CutMarkAdapter a;
  On(a, TT_WORKFLOW, kWorkflow);
  // Index -2 appends and an index from 0 upwards replaces that element. With three seeded names,
  // "N3" lands at index 3, while the cut mode written at index 1 turns "C1" into "C1b" and leaves
  // its neighbours alone.
  a.SetContourCutName("N3", -2);
  a.SetContourCutMethod("M3", -2);
  a.SetZccCutMode("C1b", 1);
  a.SetZccHasAdvancedSetting(13, -2);
  a.SetZccBitDiameter(7.5, -2);
  a.SetZccLineLength(8.5, 0);
  a.SetZccZDepth(0.5, -2);
  std::vector<wxString> texts;
  a.GetContourCutNames(texts);
  EXPECT_EQ(texts, (std::vector<wxString>{"N0", "N1", "N2", "N3"}));
  a.GetZccCutModes(texts);
  EXPECT_EQ(texts, (std::vector<wxString>{"C0", "C1b", "C2"}));
  EXPECT_EQ(a.GetContourCutNameIndex("N3"), 3);
  Accept(TT_WORKFLOW, kWorkflow);
  // The accepted lists must also contain the elements that were not written. A write to one index
  // that sent just the new element would lose the seeded ones.
  EXPECT_EQ(ServerElements(TT_WORKFLOW, kWorkflow, kEntryKeys[1]), "M0|M1|M2|M3");
  EXPECT_EQ(ServerElements(TT_WORKFLOW, kWorkflow, kEntryKeys[3]), "10|11|12|13");
  EXPECT_EQ(ServerElements(TT_WORKFLOW, kWorkflow, kEntryKeys[5]), "50|51|52|7.5");
  // Replacing element 0 turns 60 into 8.5 and keeps the length at three, while the neighbouring
  // keys grew to four. Indexed writes do not keep the eight lists equally long; that is up to the
  // caller.
  EXPECT_EQ(ServerElements(TT_WORKFLOW, kWorkflow, kEntryKeys[6]), "8.5|61|62");
  EXPECT_EQ(ServerElements(TT_WORKFLOW, kWorkflow, kEntryKeys[7]), "70|71|72|0.5");
}

TEST_F(CuttingAdapters, RemovingAnEntryTakesItFromAllEightKeys) {
  for (const int type : {TT_JOB, TT_WORKFLOW}) {
    SeedThreeEntries(type, kWorkflow);
    SeedThreeEntries(type, kWorkflow + 1);
  }
  LogIn();
  for (const int type : {TT_JOB, TT_WORKFLOW}) {
    CutMarkAdapter a;
    On(a, type, kWorkflow).RemoveContourCutSettings(1);
    // The adapter moves to a second ticket while the removal in the first is still pending. That
    // removal must survive the move, since both tickets are accepted later.
    On(a, type, kWorkflow + 1).RemoveContourCutSettings(-1);
  }
  Accept(TT_JOB, kWorkflow);
  Accept(TT_WORKFLOW, kWorkflow);
  Accept(TT_JOB, kWorkflow + 1);
  Accept(TT_WORKFLOW, kWorkflow + 1);
  // Entry 1 has to leave all eight lists together. If one list kept its element, the later entries
  // would pair with the wrong values: key 4 goes from 40, 41, 42 to 40, 42, so entry 2 moves to
  // index 1 everywhere.
  const char* kept[] = {"N0|N2", "M0|M2", "C0|C2", "10|12", "40|42", "50|52", "60|62", "70|72"};
  for (const int type : {TT_JOB, TT_WORKFLOW}) {
    for (int k = 0; k < 8; ++k) {
      SCOPED_TRACE(std::to_string(type) + " " + kEntryKeys[k]);
      EXPECT_EQ(ServerElements(type, kWorkflow, kEntryKeys[k]), kept[k]);
      EXPECT_EQ(ServerElements(type, kWorkflow + 1, kEntryKeys[k]), "<none>") << "index -1 removes the key";
    }
  }
}

TEST_F(CuttingAdapters, OnlyFiveGroovingAnglesAreStored) {
  // The match is exact, with no rounding to the nearest angle: 20 and 45.0001 both become 0. NaN
  // compares unequal to every number, so it ends as 0 as well.
  const struct {
    double angle;
    double stored;
  } cases[] = {{0, 0}, {15, 15}, {22.5, 22.5}, {30, 30}, {45, 45}, {20, 0}, {-15, 0}, {45.0001, 0},
               {std::numeric_limits<double>::quiet_NaN(), 0}};
  LogIn();
  CutMarkAdapter a;
  On(a, TT_JOB, kJob);
  // A refused angle is still appended, as 0. Skipping it would shift the angles that follow
  // against the other lists of the cut settings.
  for (const auto& c : cases) a.SetZccGroovingAngle(c.angle, -2);
  wxVector<double> stored;
  ASSERT_TRUE(a.GetZccGroovingAngles(stored));
  // The sizes must agree before the loop, which uses the index of a stored angle to look up its
  // case.
  ASSERT_EQ(stored.size(), std::size(cases));
  for (size_t i = 0; i < stored.size(); ++i) EXPECT_EQ(stored[i], cases[i].stored) << "angle " << cases[i].angle;
}

TEST_F(CuttingAdapters, SettingsOfANamedEntry) {
  SetTexts(TT_JOB, kJob, kEntryKeys[0], {"Outline", "Holes"});
  SetTexts(TT_JOB, kJob, kEntryKeys[1], {"Kiss"});
  SetTexts(TT_JOB, kJob, kEntryKeys[2], {"Fast", "Fine"});
  SetTexts(TT_WORKFLOW, kWorkflow, kEntryKeys[0], {"Outline"});
  // This key holds a single value instead of a list. It answers "Single" for a known and an
  // unknown name alike, whereas the job's list gives nothing for an unknown name and the result is
  // "Standard".
  SetText(TT_WORKFLOW, kWorkflow, kEntryKeys[2], "Single");
  LogIn();
  const struct {
    int type;
    int id;
    const char* name;
    bool found;
    const char* method;
    const char* cutMode;
  } cases[] = {
      {TT_JOB, kJob, "Outline", true, "Kiss", "Fast"},
      {TT_JOB, kJob, "Holes", true, "Register", "Fine"},        // no method at that index
      {TT_JOB, kJob, "holes", false, "Register", "Standard"},   // exact text; the key has no single value
      {TT_WORKFLOW, kWorkflow, "Nothing", false, "Register", "Single"},
      {TT_WORKFLOW, kWorkflow, "Outline", true, "Register", "Single"},
      {TT_WORKFLOW, kWorkflow + 1, "Outline", false, "Register", "Standard"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CutMarkAdapter a;
    // Both outputs start with a leftover text, which shows that they are written even when the
    // name is not found: the method becomes "Register" and the cut mode gets its own fallback.
    wxString method = "stale", cutMode = "stale";
    EXPECT_EQ(On(a, c.type, c.id).GetContourCutSettings(c.name, method, cutMode), c.found);
    EXPECT_EQ(method, c.method);
    EXPECT_EQ(cutMode, c.cutMode);
  }
  CutMarkAdapter a;
  EXPECT_EQ(On(a, TT_JOB, kJob).GetContourCutNameIndex("Holes"), 1);
  // The name must match in case as well, and -1 means not found. "Holes" is at index 1, but
  // "HOLES" is no match.
  EXPECT_EQ(a.GetContourCutNameIndex("HOLES"), -1);
}

// ---- the cutter, the device's medium and the accept

TEST_F(CuttingAdapters, TheCutterOfChildJobs) {
  constexpr int kPlain = 80;       // parent with "StepRepeat/Active" 0
  constexpr int kPlainChild = 81;
  SetInt(TT_JOB, kPlain, "General/ParentID", -1);
  SetInt(TT_JOB, kPlain, "StepRepeat/Active", 0);
  SetInt(TT_JOB, kPlainChild, "General/ParentID", kPlain);
  for (const int job : {kJob, kNesting, kChild, kPlain, kPlainChild, kRepeated, kRepeatedChild}) {
    // The values are built from the job's own id, so whatever an adapter returns names the job it
    // was read from.
    SetInt(TT_JOB, job, "ContourCutting/CutterModelID", job);
    SetText(TT_JOB, job, "ContourCutting/CutterModel", "model " + std::to_string(job));
    SetText(TT_JOB, job, "ContourCutting/CutterManufacturer", "maker " + std::to_string(job));
  }
  LogIn();
  const struct {
    int job;
    int readsFrom;
  } cases[] = {{kJob, kJob}, {kChild, kNesting}, {kPlainChild, kPlain}, {kRepeatedChild, kRepeatedChild}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.job);
    CutMarkAdapter a;
    On(a, TT_JOB, c.job);
    EXPECT_EQ(a.GetCutterModelId(), c.readsFrom);
    EXPECT_EQ(a.GetCutterModel(), "model " + std::to_string(c.readsFrom));
    EXPECT_EQ(a.GetCutterManufacturer(), "maker " + std::to_string(c.readsFrom));
  }
  CutMarkAdapter bare;
  // A workflow without cutter keys gives model id 0 and an empty model text.
  EXPECT_EQ(On(bare, TT_WORKFLOW, kWorkflow).GetCutterModelId(), 0);
  EXPECT_EQ(bare.GetCutterModel(), "");
}

TEST_F(CuttingAdapters, TheMediumOfTheConnectedDevice) {
  SetInt(TT_WORKFLOW, kWorkflow, "Workflow/ConnectedPrinter/ID", kDevice);
  SetText(TT_OUTPUTDEVICE, kDevice, "Output/Prn/Media/Name", "Banner");
  SetDouble(TT_OUTPUTDEVICE, kDevice, "Output/Prn/Media/Size/Width", 1370);
  SetDouble(TT_OUTPUTDEVICE, kDevice, "Output/Prn/Media/Size/Height", 50000);
  SetDouble(TT_OUTPUTDEVICE, kDevice, "Output/Prn/Media/MediaThickness", 0.3);
  // The workflow has a medium name of its own, different from the device's, so a getter that reads
  // the wrong ticket is noticed.
  SetText(TT_WORKFLOW, kWorkflow, "Output/Prn/Media/Name", "own");
  Server().setKey(TT_WORKFLOW, kWorkflow + 1, dravix::KeyValue::absent("Workflow/ConnectedPrinter/ID"));
  // Device 0 gets a name because a missing printer id is read as 0. Without this seed, the last
  // check could not tell a read of device 0 from no read at all.
  SetText(TT_OUTPUTDEVICE, 0, "Output/Prn/Media/Name", "of device 0");
  LogIn();
  CutMarkAdapter a;
  On(a, TT_WORKFLOW, kWorkflow);
  EXPECT_EQ(a.GetDeviceMediaName(), "Banner");
  EXPECT_DOUBLE_EQ(a.GetDeviceMediaWidth(), 1370);
  EXPECT_DOUBLE_EQ(a.GetDeviceMediaHeight(), 50000);
  EXPECT_DOUBLE_EQ(a.GetDeviceMediaThickness(), 0.3);
  EXPECT_EQ(a.GetMediaName(), "own");
  On(a, TT_WORKFLOW, kWorkflow + 1);
  EXPECT_EQ(a.GetDeviceMediaName(), "of device 0") << "no device id reads device 0";
}

TEST_F(CuttingAdapters, AcceptSendsTheOwnTicketOnly) {
  LogIn();
  CutMarkAdapter a;
  On(a, TT_WORKFLOW, kWorkflow);
  EXPECT_EQ(a.AcceptChanges(), 0u) << "nothing pending";
  a.SetContourCutActive(1);
  a.SetContourCutName("Outline", -2);
  CutMarkAdapter other;
  // A second adapter leaves a change pending in another ticket. It must still be pending after the
  // first adapter accepts, so the accept is limited to the ticket that adapter is attached to.
  On(other, TT_JOB, kJob).SetContourCutActive(1);
  // The result is 0 here, just as it was with nothing pending. It therefore does not tell whether
  // anything was sent, which is why the server values are checked below.
  EXPECT_EQ(a.AcceptChanges(), 0u);
  EXPECT_EQ(a.GetTicketId(), kWorkflow);
  EXPECT_FALSE(Pending(TT_WORKFLOW, kWorkflow));
  EXPECT_EQ(ServerElements(TT_WORKFLOW, kWorkflow, "Workflow/ContourCut/Active"), "1");
  EXPECT_EQ(ServerElements(TT_WORKFLOW, kWorkflow, kEntryKeys[0]), "Outline");
  EXPECT_TRUE(Pending(TT_JOB, kJob));
  EXPECT_EQ(ServerElements(TT_JOB, kJob, "Workflow/ContourCut/Active"), "<none>");
}

// ---- cutter types

TEST_F(CuttingAdapters, ManufacturersPendingFirstThenTheServer) {
  constexpr int kType = 24;
  constexpr const char* kNames = "Cutter/Info/Manufacturer/Name";
  constexpr const char* kIds = "Cutter/Info/Manufacturer/ID";
  // Names and ids pair up by index: Zeta 5, Kappa 6, Zeta 7. The second Zeta overwrites the first,
  // leaving 7, and "Lone" has no id at index 3, so it does not enter the map.
  SetTexts(TT_CUTTERTYPE, kType, kNames, {"Zeta", "Kappa", "Zeta", "Lone"});
  SetNumbers<int>(TT_CUTTERTYPE, kType, kIds, {5, 6, 7});
  LogIn();
  CutterTypeAdapter a;
  a.Attach(TT_CUTTERTYPE, kType);
  NameIdMap map{{"stale", 1}};
  a.GetManufacturers(map, kType);
  EXPECT_EQ(map, (NameIdMap{{"Zeta", 7}, {"Kappa", 6}})) << "the last id of a name; the gap ends the list";
  // A pending change to a different key of the same ticket must not hide the manufacturers stored
  // on the server. The choice between pending and stored values depends on the manufacturer keys,
  // not on the ticket as a whole.
  a.SetStringValue(TT_CUTTERTYPE, kType, "Cutter/Info/Model/Name", "Z1", -1);
  a.GetManufacturers(map, kType);
  EXPECT_EQ(map.size(), 2u) << "other pending keys: the server answers";
  // The name list now has a pending removal while the server still holds four names. Falling back
  // to the server would bring back manufacturers that have been removed but not yet accepted.
  a.RemoveValue(TT_CUTTERTYPE, kType, kNames, -1, true);
  a.GetManufacturers(map, kType);
  EXPECT_TRUE(map.empty()) << "the pending removal answers, though the server holds names";
  a.GetManufacturers(map, kType + 1);
  EXPECT_TRUE(map.empty());
}

TEST_F(CuttingAdapters, CutMethodsAndModelsOfACutterType) {
  constexpr int kType = 24;
  SetTexts(TT_CUTTERTYPE, kType, "Cutter/Info/CutMethodNames", {"Kiss", "Through"});
  // One count goes with two method names, and both lists are returned as they are stored, so a
  // caller cannot count on equal lengths.
  SetNumbers<int>(TT_CUTTERTYPE, kType, "Cutter/Info/NoOfCutMethods", {2});
  SetTexts(TT_CUTTERTYPE, kType, "Cutter/Info/Model/Name", {"Z1", "Z2"});
  LogIn();
  CutterTypeAdapter a;
  a.Attach(TT_CUTTERTYPE, kType);
  wxArrayString names;
  wxVector<int> counts;
  EXPECT_TRUE(a.GetCutMethods(names, counts));
  EXPECT_EQ(Std(names), (std::vector<wxString>{"Kiss", "Through"}));
  EXPECT_EQ(Std(counts), std::vector<int>{2});
  std::vector<wxString> models{"stale"};
  a.GetModelNames(models);
  EXPECT_EQ(models, (std::vector<wxString>{"Z1", "Z2"}));
  // The outputs still hold the values of the previous type. Moving to a type without seeds must
  // empty the names and report false; the model list has no result to report, so being empty is
  // its sign of no models.
  a.Attach(TT_CUTTERTYPE, kType + 1);
  EXPECT_FALSE(a.GetCutMethods(names, counts));
  EXPECT_TRUE(names.empty());
  a.GetModelNames(models);
  EXPECT_TRUE(models.empty());
}

// ---- barcodes

TEST_F(CuttingAdapters, BarcodeChoicesOfEachCutterModel) {
  const std::vector<int> all{1, 2, 3};
  const std::vector<wxString> allTexts{"T:Top", "T:Bottom", "T:Top And Bottom"};
  const std::vector<wxString> both{"Code 39", "QR"};
  const std::vector<wxString> code39{"Code 39"};
  const struct {
    int model;  // 0: no cutter model key
    int family;
    bool positions;
    std::vector<wxString> types;
  } cases[] = {
      {674, 33, true, both}, {1400, 71, true, both},    {1501, 33, true, both},    {3202, 33, true, code39},
      {3301, 33, true, code39}, {4000, -1, false, code39}, {1193, -1, false, code39}, {0, -1, false, code39},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const int job = 100 + static_cast<int>(i);
    if (cases[i].model) SetInt(TT_JOB, job, "ContourCutting/CutterModelID", cases[i].model);
    else SetInt(TT_JOB, job, "General/ParentID", -1);
  }
  LogIn();
  for (size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    SCOPED_TRACE(c.model);
    CBarcodeAdapter a(TT_JOB, 100 + static_cast<int>(i));
    EXPECT_EQ(a.GetBarcodeCutMarkManufacturerType(), c.family);
    EXPECT_EQ(a.IsBarcodeSupported(), c.family != -1);
    // The first element marks what was there before. Positions are appended after it, so a
    // supported model gives 1 + 3 = 4 values and an unsupported one leaves the single marker. A
    // caller that wants just the positions has to pass empty vectors.
    std::vector<int> values{-7};
    std::vector<wxString> texts{"kept"};
    a.GetBarcodePositions(values, texts);
    EXPECT_EQ(values.size(), c.positions ? 4u : 1u) << "appended";
    if (c.positions) {
      EXPECT_EQ(std::vector<int>(values.begin() + 1, values.end()), all);
      EXPECT_EQ(std::vector<wxString>(texts.begin() + 1, texts.end()), allTexts);
    }
    values.clear();
    texts.clear();
    a.GetBarcodeTypes(values, texts);
    EXPECT_EQ(texts, c.types);
    EXPECT_EQ(values.size(), c.types.size());
    EXPECT_EQ(values[0], 0);
  }
}

TEST_F(CuttingAdapters, BarcodeValuesAndTheirTexts) {
  // Both stored numbers lie outside the known choices, which are positions 1 to 3 and types 0 and
  // 1. They must give an empty text, not the text of the default.
  SetInt(TT_WORKFLOW, kWorkflow, "Edit/Barcode/Position", 4);
  SetInt(TT_WORKFLOW, kWorkflow, "Workflow/BarcodeType", 5);
  SetInt(TT_WORKFLOW, kWorkflow, "Edit/Barcode/PrintState", 1);
  LogIn();
  CBarcodeAdapter bare(TT_JOB, kJob);
  // An absent position is read as 1 and an absent type as Code 39. That differs from a stored but
  // unknown value, which has no text.
  EXPECT_EQ(bare.GetBarcodePosition(), 1);
  EXPECT_EQ(bare.GetBarcodePositionText(), "T:Top");
  EXPECT_EQ(bare.GetBarcodePrintState(), 0);
  EXPECT_EQ(bare.GetBarcodeTypeText(), "Code 39");

  CBarcodeAdapter a(TT_WORKFLOW, kWorkflow);
  EXPECT_EQ(a.GetBarcodePositionText(), "") << "a stored 4";
  EXPECT_EQ(a.GetBarcodeTypeText(), "") << "a stored 5";
  EXPECT_EQ(a.GetBarcodePrintState(), 1);
  // The setters bring the workflow back to known values, and the texts follow at once from the
  // pending numbers, while the server keeps its 4.
  a.SetBarcodePosition(3);
  a.SetBarcodeType(1);
  a.SetBarcodePrintState(0);
  EXPECT_EQ(a.GetBarcodePositionText(), "T:Top And Bottom");
  EXPECT_EQ(a.GetBarcodeTypeText(), "QR");
  EXPECT_EQ(a.GetBarcodePrintState(), 0);
  EXPECT_EQ(ServerValue(TT_WORKFLOW, kWorkflow, "Edit/Barcode/Position"), "4") << "pending";
  a.SetBarcodePosition(2);
  EXPECT_EQ(a.GetBarcodePositionText(), "T:Bottom");
  // The other adapter has only read from the job. Falling back to defaults must not write them
  // into the ticket.
  EXPECT_FALSE(Pending(TT_JOB, kJob));
}

}  // namespace
