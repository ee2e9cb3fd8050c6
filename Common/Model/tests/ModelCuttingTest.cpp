// Contour cutting and barcodes through the model against the seeded server: contract tables
// over the job and workflow twins, the cut-setting entries, the cutter of child jobs, the
// server-wide contour-cut lists, cutter types and the parameter lists.
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include <settara/SetMultiParList.h>

#include "Adapter/TicketTypes.h"
#include "ServerFamiliesFixture.h"

namespace {

// Each id is used for a job and for a workflow, so that a write to the wrong type can be noticed.
// kOther serves where a test needs a third ticket with different content.
constexpr int kSeeded = 41;  // job 41 and workflow 41 hold the samples
constexpr int kBare = 42;    // job 42 and workflow 42 hold none of the keys
constexpr int kOther = 43;
constexpr int kDevice = 1;   // an output device of the seed
constexpr int kCutterType = 24;

// One cut setting is spread over these eight lists at the same index. The tests address the keys
// by position: 0 to 2 hold texts, 3 whole numbers and 4 to 7 decimals, so the order must be kept.
constexpr const char* kEntryKeys[] = {"Workflow/ContourCutName",    "Workflow/ContourCutMethod",
                                      "Workflow/ZCC/CutMode",       "Workflow/ZCC/HasAdvancedSetting",
                                      "Workflow/ZCC/GroovingAngle", "Workflow/ZCC/BitDiameter",
                                      "Workflow/ZCC/LineLength",    "Workflow/ZCC/ZDepth"};

// Uses the stream's default format, which drops trailing zeros: 1.0 gives "1" and 22.5 gives
// "22.5". Whole numbers and bools convert to double on the way in, so one function serves all
// numeric getters.
std::string Num(double v) {
  std::ostringstream out;
  out << v;
  return out.str();
}
std::string Text(const wxString& v) { return v.utf8_string(); }
template <class List>
std::string Joined(const List& values) {
  std::string out;
  for (const auto& v : values) {
    if (!out.empty()) out += "|";
    // Must be decided at compile time, because Num takes no wxString and the unused branch would
    // not compile for text lists.
    if constexpr (std::is_arithmetic_v<std::decay_t<decltype(v)>>) out += Num(v);
    else out += Text(v);
  }
  return out;
}

// Drives contour cutting and barcode settings through the model and compares its reads with the
// pending changes and with the server's own content. Most tests seed tickets, start the model,
// write, check that the server is unchanged, flush and look again. The system lists are the
// exception, as their writers send at once. OnServer() reads the server directly, so its answer
// does not depend on the model.
class ModelCutting : public ServerFamiliesFixture {
 protected:
  void SetUp() override {
    ServerFamiliesFixture::SetUp();
    Translate("Top", "Oben");
    Translate("Bottom", "Unten");
    Translate("Top And Bottom", "Oben und unten");
    // Cutter reads can follow General/ParentID to another ticket. With -1 these tickets name no
    // parent and answer for themselves unless a test links them.
    for (const int type : {TT_JOB, TT_WORKFLOW})
      for (const int id : {kSeeded, kBare, kOther}) SetInt(type, id, "General/ParentID", -1);
  }
  // A key as the server holds it: its elements joined by "|".
  std::string OnServer(int type, int id, const char* key) {
    const auto kv = Server().key(type, id, key);
    // A key that is unknown and one that is marked as not present count as the same.
    if (!kv || !kv->present) return "<none>";
    std::string out;
    for (const auto& e : kv->elements) {
      if (!out.empty()) out += "|";
      // Numbers go through asDouble(), so a whole number and an equal decimal give the same text.
      out += e.kind == dravix::TicketValue::Kind::String ? e.bytes : Num(e.asDouble());
    }
    return out;
  }
  // Entry i gets Ni, Mi, Ci and i, and the decimal lists hold k plus i tenths. Index 2 of key 5 is
  // 5.2, so each value tells which list and which entry it came from.
  void SeedThreeEntries(int type, int id) {
    SetTexts(type, id, kEntryKeys[0], {"N0", "N1", "N2"});
    SetTexts(type, id, kEntryKeys[1], {"M0", "M1", "M2"});
    SetTexts(type, id, kEntryKeys[2], {"C0", "C1", "C2"});
    SetNumbers<int>(type, id, kEntryKeys[3], {0, 1, 2});
    for (int k = 4; k < 8; ++k) SetNumbers<double>(type, id, kEntryKeys[k], {k + 0.0, k + 0.1, k + 0.2});
  }
};

// ---- contract of the job and workflow twins

using Read = std::function<std::string(IModel&, int id)>;
using Write = std::function<void(IModel&, int id)>;

// One key with its reads and writes on both sides. Either side may lack a read or a write; the
// test then skips that step and still checks the others.
struct Row {
  const char* key;
  Read job, workflow;    // null: the model has no read for that ticket
  // For the name, method and cut mode lists this is "stale", because those getters leave the
  // caller's vector alone when the key is absent.
  std::string absent;    // read on a ticket without the key
  // Its form also decides how the key is seeded: "A" as one text, "A|B" as a text list, "1|0" as a
  // number list, anything else as one number. A new form needs a new branch in the test.
  std::string sample;    // read of the seeded value
  Write jobWrite, workflowWrite;  // index 1 for the entry lists
  std::string written;   // as read and as the server holds it after the accept
};

std::vector<Row> Contract() {
  using M = IModel;
  // Turns a getter that fills a vector into a read that returns text. The vector starts with
  // "stale", so the result shows whether the getter replaced, emptied or ignored it. The member
  // pointer is captured by value, as the returned lambda outlives this one.
  auto texts = [](void (M::*get)(std::vector<wxString>&, int)) {
    return [get](M& m, int id) {
      std::vector<wxString> v{"stale"};
      (m.*get)(v, id);
      return Joined(v);
    };
  };
  // Same idea for whole numbers: a 7 left in the result would mean that the old content was kept.
  auto ints = [](void (M::*get)(std::vector<int>&, int)) {
    return [get](M& m, int id) {
      std::vector<int> v{7};
      (m.*get)(v, id);
      return Joined(v);
    };
  };
  auto doubles = [](void (M::*get)(std::vector<double>&, int)) {
    return [get](M& m, int id) {
      std::vector<double> v{7};
      (m.*get)(v, id);
      return Joined(v);
    };
  };
  // Takes any getter whose result converts to double, which covers int, bool and double members
  // alike.
  auto number = [](auto get) { return [get](M& m, int id) { return Num((m.*get)(id)); }; };
  auto text = [](auto get) { return [get](M& m, int id) { return Text((m.*get)(id)); }; };
  // Rows may have gaps. Process/ContourCut/ValueChange can be written for workflows but is read
  // for jobs alone, and the cut mode list is read for workflows alone. Writes to the entry lists
  // change index 1 and must keep index 0, so "A|B" becomes "A|X".
  return {
      {"Workflow/ContourCut/Active", number(&M::GetJobContourCutActive), number(&M::GetWorkflowContourCutActive),
       "0", "1", [](M& m, int id) { m.SetJobContourCutActive(2, id); },
       [](M& m, int id) { m.SetWorkflowContourCutActive(2, id); }, "2"},
      {"Workflow/ContourCut/Level1BoxToCut", number(&M::GetJobContourCutLevel1BoxToCut),
       number(&M::GetWorkflowContourCutLevel1BoxToCut), "0", "1",
       [](M& m, int id) { m.SetJobContourCutLevel1BoxToCut(3, id); },
       [](M& m, int id) { m.SetWorkflowContourCutLevel1BoxToCut(3, id); }, "3"},
      {"Process/ContourCut/ValueChange", number(&M::GetJobContourCutValueChanged), nullptr, "0", "1",
       [](M& m, int id) { m.SetJobContourCutValueChange(4, id); },
       [](M& m, int id) { m.SetWorkflowContourCutValueChange(4, id); }, "4"},
      {"ContourCutting/CutterModelID", number(&M::GetJobCutterModelId), number(&M::GetWorkflowCutterModelId), "0",
       "1", nullptr, nullptr, ""},
      {"ContourCutting/CutterModel", text(&M::GetJobCutterModel), text(&M::GetWorkflowCutterModel), "", "A",
       nullptr, nullptr, ""},
      {"ContourCutting/CutterManufacturer", text(&M::GetJobCutterManufacturer),
       text(&M::GetWorkflowCutterManufacturer), "", "A", nullptr, nullptr, ""},
      {"Input/FileType", number(&M::GetJobInputFileType), nullptr, "-1", "1", nullptr, nullptr, ""},
      {"Output/Prn/Media/Name", text(&M::GetJobMediaName), nullptr, "", "A", nullptr, nullptr, ""},
      {"Output/Prn/Media/Size/Width", number(&M::GetJobMediaWidth), nullptr, "0", "1", nullptr, nullptr, ""},
      {"Output/Prn/Media/Size/Height", number(&M::GetJobMediaHeight), nullptr, "0", "1", nullptr, nullptr, ""},
      {"Output/Prn/Media/MediaThickness", number(&M::GetJobMediaThickness), nullptr, "0", "1", nullptr, nullptr, ""},
      {"Input/ContourCutMethod", texts(&M::GetJobInputContourCutMethods), nullptr, "", "A|B", nullptr, nullptr, ""},
      {"Input/ZCC/CutMode", texts(&M::GetJobInputZccCutModes), nullptr, "", "A|B", nullptr, nullptr, ""},
      {"Input/SpotColorDefined", ints(&M::GetJobInputSpotColorDefined), nullptr, "", "1|0", nullptr, nullptr, ""},
      {"Input/SpotColorsAsRGB", ints(&M::GetJobInputSpotColorsAsRGB), nullptr, "", "1|0", nullptr, nullptr, ""},
      {"Input/SpotColors",
       [](M& m, int id) { wxArrayString v; v.Add("stale"); m.GetJobInputSpotColors(v, id); return Joined(v); },
       nullptr, "", "A|B", nullptr, nullptr, ""},
      {"Process/ContourCut/SeparationName",
       [](M& m, int id) {
         // This list is replaced as a whole: writing the single name "X" over "A|B" leaves "X",
         // unlike the entry lists below.
         wxArrayString v;
         v.Add("stale");
         m.GetJobContourCutSeparationNames(v, id);
         return Joined(v);
       },
       nullptr, "", "A|B",
       [](M& m, int id) { wxArrayString v; v.Add("X"); m.SetJobContourCutSeparationNames(v, id); }, nullptr, "X"},
      // The entry lists, written at index 1.
      {"Workflow/ContourCutName", texts(&M::GetJobContourCutName), texts(&M::GetWorkflowContourCutName),
       "stale", "A|B", [](M& m, int id) { m.SetJobContourCutName("X", 1, id); },
       [](M& m, int id) { m.SetWorkflowContourCutName("X", 1, id); }, "A|X"},
      {"Workflow/ContourCutMethod", texts(&M::GetJobContourCutMethod), texts(&M::GetWorkflowContourCutMethod),
       "stale", "A|B", [](M& m, int id) { m.SetJobContourCutMethod("X", 1, id); },
       [](M& m, int id) { m.SetWorkflowContourCutMethod("X", 1, id); }, "A|X"},
      {"Workflow/ZCC/CutMode", nullptr, texts(&M::GetWorkflowZccCutMode), "stale", "A|B",
       [](M& m, int id) { m.SetJobZccCutMode("X", 1, id); },
       [](M& m, int id) { m.SetWorkflowZccCutMode("X", 1, id); }, "A|X"},
      {"Workflow/ZCC/HasAdvancedSetting", ints(&M::GetJobZccHasAdvancedSetting),
       ints(&M::GetWorkflowZccHasAdvancedSetting), "", "1|0",
       [](M& m, int id) { m.SetJobZccHasAdvancedSetting(1, 1, id); },
       [](M& m, int id) { m.SetWorkflowZccHasAdvancedSetting(1, 1, id); }, "1|1"},
      {"Workflow/ZCC/GroovingAngle", doubles(&M::GetJobZccGroovingAngle), nullptr, "", "1|0",
       [](M& m, int id) { m.SetJobZccGroovingAngle(22.5, 1, id); },
       [](M& m, int id) { m.SetWorkflowZccGroovingAngle(22.5, 1, id); }, "1|22.5"},
      {"Workflow/ZCC/BitDiameter", doubles(&M::GetJobZccBitDiameter), nullptr, "", "1|0",
       [](M& m, int id) { m.SetJobZccBitDiameter(0.5, 1, id); },
       [](M& m, int id) { m.SetWorkflowZccBitDiameter(0.5, 1, id); }, "1|0.5"},
      {"Workflow/ZCC/LineLength", doubles(&M::GetJobZccLineLength), nullptr, "", "1|0",
       [](M& m, int id) { m.SetJobZccLineLength(2.5, 1, id); },
       [](M& m, int id) { m.SetWorkflowZccLineLength(2.5, 1, id); }, "1|2.5"},
      {"Workflow/ZCC/ZDepth", doubles(&M::GetJobZccZDepth), nullptr, "", "1|0",
       [](M& m, int id) { m.SetJobZccZDepth(0.25, 1, id); },
       [](M& m, int id) { m.SetWorkflowZccZDepth(0.25, 1, id); }, "1|0.25"},
      // Barcodes, the id before the type.
      {"Edit/Barcode/PrintState", [](M& m, int id) { return Num(m.GetBarcodePrintState(id, TT_JOB)); },
       [](M& m, int id) { return Num(m.GetBarcodePrintState(id, TT_WORKFLOW)); }, "0", "1",
       [](M& m, int id) { m.SetBarcodePrintState(2, id, TT_JOB); },
       [](M& m, int id) { m.SetBarcodePrintState(2, id, TT_WORKFLOW); }, "2"},
      {"Edit/Barcode/Position", [](M& m, int id) { return Num(m.GetBarcodePosition(id, TT_JOB)); },
       [](M& m, int id) { return Num(m.GetBarcodePosition(id, TT_WORKFLOW)); }, "1", "2",
       [](M& m, int id) { m.SetBarcodePosition(3, id, TT_JOB); },
       [](M& m, int id) { m.SetBarcodePosition(3, id, TT_WORKFLOW); }, "3"},
      {"Workflow/BarcodeType", [](M& m, int id) { return Num(m.GetBarcodeType(id, TT_JOB)); },
       [](M& m, int id) { return Num(m.GetBarcodeType(id, TT_WORKFLOW)); }, "0", "1",
       [](M& m, int id) { m.SetBarcodeType(0, id, TT_JOB); },
       [](M& m, int id) { m.SetBarcodeType(0, id, TT_WORKFLOW); }, "0"},
  };
}

// Runs the table for jobs and then for workflows. Each write is followed from the model's read,
// through the pending list, to the server.
TEST_F(ModelCutting, ContractOfTheJobAndWorkflowTwins) {
  // Samples: "A", "A|B", "1|0" or a number, by the kind the row reads.
  const std::vector<Row> rows = Contract();
  for (const int type : {TT_JOB, TT_WORKFLOW}) {
    for (const Row& row : rows) {
      // Marks the key as absent explicitly, so the defaults are tested whatever the server held
      // before.
      Server().setKey(type, kBare, dravix::KeyValue::absent(row.key));
      if (row.sample == "A") SetText(type, kSeeded, row.key, "A");
      else if (row.sample == "A|B") SetTexts(type, kSeeded, row.key, {"A", "B"});
      else if (row.sample == "1|0") SetNumbers<double>(type, kSeeded, row.key, {1, 0});
      else SetDouble(type, kSeeded, row.key, std::stod(row.sample));
    }
  }
  // Starts after both types are seeded, so the session begins with the samples in place.
  StartModel();
  for (const int type : {TT_JOB, TT_WORKFLOW}) {
    for (const Row& row : rows) {
      SCOPED_TRACE(std::string(type == TT_JOB ? "job " : "workflow ") + row.key);
      const Read& read = type == TT_JOB ? row.job : row.workflow;
      // Without a read the row still checks the write, through the pending list and the server.
      if (read) {
        EXPECT_EQ(read(*m_Model, kBare), row.absent);
        EXPECT_EQ(read(*m_Model, kSeeded), row.sample);
      }
      const Write& write = type == TT_JOB ? row.jobWrite : row.workflowWrite;
      if (!write) continue;
      // Kept for the comparison after the write, when the server must still hold the old value.
      const std::string before = OnServer(type, kSeeded, row.key);
      write(*m_Model, kSeeded);
      if (read) {
        EXPECT_EQ(read(*m_Model, kSeeded), row.written) << "read back before the accept";
      }
      EXPECT_TRUE(GetTicketUpdateList()->IsKeyPending(type, kSeeded, row.key));
      EXPECT_EQ(OnServer(type, kSeeded, row.key), before) << "pending only";
      // Holds because each earlier row was flushed, the job pass included. A change left over from
      // there would look like a write to the wrong type.
      EXPECT_FALSE(Pending(type == TT_JOB ? TT_WORKFLOW : TT_JOB, kSeeded)) << "the twin is untouched";
      // Sends the change and empties the pending list for the next row.
      m_Model->FlushServerInfoChanges();
      EXPECT_EQ(ServerElements(type, kSeeded, row.key), row.written) << "accepted";
    }
  }
}

// ---- entries

TEST_F(ModelCutting, EntriesAppendAndAreRemovedFromAllEightKeys) {
  SeedThreeEntries(TT_JOB, kSeeded);
  SeedThreeEntries(TT_WORKFLOW, kSeeded);
  SeedThreeEntries(TT_WORKFLOW, kOther);
  StartModel();
  // Index -2 appends. On a ticket without the list the first call creates it, and the second has
  // to count the pending entry to land behind it.
  m_Model->SetWorkflowContourCutName("N3", -2, kBare);
  m_Model->SetWorkflowContourCutName("N4", -2, kBare);
  std::vector<wxString> names;
  m_Model->GetWorkflowContourCutName(names, kBare);
  EXPECT_EQ(Joined(names), "N3|N4") << "appended";
  EXPECT_EQ(m_Model->GetWorkflowContourCutNameId("N4", kBare), 1);
  EXPECT_EQ(m_Model->GetJobContourCutNameId("N1", kSeeded), 1);
  // The search is case-sensitive and answers -1 when the name is not found.
  EXPECT_EQ(m_Model->GetJobContourCutNameId("n1", kSeeded), -1);

  // Three kinds of removal: from the middle, from the end and, with -1, everything. One call has
  // to shorten all eight lists, or the remaining entries would no longer line up by index.
  m_Model->RemoveJobContourCutSettings(1, kSeeded);
  m_Model->RemoveWorkflowContourCutSettings(2, kSeeded);
  m_Model->RemoveWorkflowContourCutSettings(-1, kOther);
  m_Model->FlushServerInfoChanges();
  EXPECT_EQ(ServerElements(TT_JOB, kSeeded, kEntryKeys[0]), "N0|N2");
  EXPECT_EQ(ServerElements(TT_JOB, kSeeded, kEntryKeys[1]), "M0|M2");
  EXPECT_EQ(ServerElements(TT_JOB, kSeeded, kEntryKeys[2]), "C0|C2");
  EXPECT_EQ(ServerElements(TT_JOB, kSeeded, kEntryKeys[3]), "0|2");
  for (int k = 4; k < 8; ++k) {
    // Removing job entry 1 leaves the values at 0 and 2, for example 4 and 4.2. Removing workflow
    // entry 2 leaves those at 0 and 1, so 4 and 4.1.
    EXPECT_EQ(ServerElements(TT_JOB, kSeeded, kEntryKeys[k]), Num(k) + "|" + Num(k + 0.2)) << kEntryKeys[k];
    EXPECT_EQ(ServerElements(TT_WORKFLOW, kSeeded, kEntryKeys[k]), Num(k) + "|" + Num(k + 0.1)) << kEntryKeys[k];
  }
  // The name getter leaves the vector alone when the key is gone, while the flag getter below
  // empties it. A caller that reuses vectors has to know which one it is calling.
  std::vector<wxString> gone{"stale"};
  m_Model->GetWorkflowContourCutName(gone, kOther);
  EXPECT_EQ(Joined(gone), "stale") << "index -1 removes the keys whole";
  std::vector<int> flags{7};
  m_Model->GetWorkflowZccHasAdvancedSetting(flags, kOther);
  EXPECT_TRUE(flags.empty());
}

TEST_F(ModelCutting, GroovingAnglesOfTheTwins) {
  StartModel();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The first five angles are stored as given. The other two, 20 and the not-a-number value, are
  // stored as 0, and each still takes its place in the list, so seven writes give seven elements.
  for (const double angle : {0.0, 15.0, 22.5, 30.0, 45.0, 20.0, nan}) {
    m_Model->SetJobZccGroovingAngle(angle, -2, kSeeded);
    m_Model->SetWorkflowZccGroovingAngle(angle, -2, kSeeded);
  }
  std::vector<double> angles;
  m_Model->GetJobZccGroovingAngle(angles, kSeeded);
  EXPECT_EQ(Joined(angles), "0|15|22.5|30|45|0|0");
  // The job's angles were checked while pending and the workflow's are checked on the server, so
  // both ends see the same replacement.
  m_Model->FlushServerInfoChanges();
  EXPECT_EQ(ServerElements(TT_WORKFLOW, kSeeded, kEntryKeys[4]), "0|15|22.5|30|45|0|0");
}

// Looks up an entry by name and takes method and cut mode from the same index: "Holes" is at 1,
// which gives "Route" and "Fine". An unknown name returns false and still fills both outputs with
// fallbacks.
TEST_F(ModelCutting, SettingsOfANamedEntry) {
  SetTexts(TT_JOB, kSeeded, kEntryKeys[0], {"Outline", "Holes"});
  SetTexts(TT_JOB, kSeeded, kEntryKeys[1], {"Kiss", "Route"});
  SetTexts(TT_JOB, kSeeded, kEntryKeys[2], {"Fast", "Fine"});
  // A single text instead of a list, for the case where the cut mode does not fall back to
  // "Standard".
  SetText(TT_JOB, kOther, kEntryKeys[2], "Single");
  StartModel();
  const struct {
    int job;
    const char* name;
    bool found;
    const char* method;
    const char* cutMode;
  } cases[] = {
      {kSeeded, "Holes", true, "Route", "Fine"},
      {kSeeded, "Nothing", false, "Register", "Standard"},  // a list has no single value
      {kOther, "Nothing", false, "Register", "Single"},  // the cut mode's single value
      {kBare, "Nothing", false, "Register", "Standard"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.job) + " " + c.name);
    // Both start out filled, so the fallbacks have to overwrite them.
    wxString method = "stale", cutMode = "stale";
    EXPECT_EQ(m_Model->GetJobContourCutSettings(c.name, method, cutMode, c.job), c.found);
    EXPECT_EQ(method, c.method);
    EXPECT_EQ(cutMode, c.cutMode);
  }
}

// ---- the cutter of child jobs, the device's medium

TEST_F(ModelCutting, TheCutterOfAChildJob) {
  constexpr int kZeroParent = 44, kZeroChild = 45;      // "StepRepeat/Active" 0
  constexpr int kAbsentParent = 46, kAbsentChild = 47;  // without it
  constexpr int kRepeatParent = 48, kRepeatChild = 49;  // 1
  SetInt(TT_JOB, kZeroParent, "StepRepeat/Active", 0);
  SetInt(TT_JOB, kAbsentParent, "General/ParentID", -1);
  SetInt(TT_JOB, kRepeatParent, "StepRepeat/Active", 1);
  SetInt(TT_JOB, kZeroChild, "General/ParentID", kZeroParent);
  SetInt(TT_JOB, kAbsentChild, "General/ParentID", kAbsentParent);
  SetInt(TT_JOB, kRepeatChild, "General/ParentID", kRepeatParent);
  // The workflow's parent id is looked up among the jobs, so it leads to job 44.
  SetInt(TT_WORKFLOW, kOther, "General/ParentID", kZeroParent);
  for (const int job : {kSeeded, kZeroParent, kZeroChild, kAbsentParent, kAbsentChild, kRepeatParent, kRepeatChild}) {
    // Each job stores its own number as cutter model and in both texts, so a result tells which
    // ticket it was read from.
    SetInt(TT_JOB, job, "ContourCutting/CutterModelID", job);
    SetText(TT_JOB, job, "ContourCutting/CutterModel", "model " + std::to_string(job));
    SetText(TT_JOB, job, "ContourCutting/CutterManufacturer", "maker " + std::to_string(job));
  }
  // Differs from 44, so reading the workflow's own value instead of the parent's would fail the
  // test.
  SetInt(TT_WORKFLOW, kOther, "ContourCutting/CutterModelID", 1);
  StartModel();
  const struct {
    int type;
    int id;
    // The ticket whose cutter must come back: job 45 reads from 44 and job 47 from 46, but 49
    // reads from itself.
    int readsFrom;
  } cases[] = {{TT_JOB, kSeeded, kSeeded},        {TT_JOB, kZeroChild, kZeroParent},
               {TT_JOB, kAbsentChild, kAbsentParent}, {TT_JOB, kRepeatChild, kRepeatChild},
               {TT_WORKFLOW, kOther, kZeroParent}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    const std::string from = std::to_string(c.readsFrom);
    if (c.type == TT_JOB) {
      EXPECT_EQ(m_Model->GetJobCutterModelId(c.id), c.readsFrom);
      EXPECT_EQ(Text(m_Model->GetJobCutterModel(c.id)), "model " + from);
      EXPECT_EQ(Text(m_Model->GetJobCutterManufacturer(c.id)), "maker " + from);
    } else {
      EXPECT_EQ(m_Model->GetWorkflowCutterModelId(c.id), c.readsFrom);
      EXPECT_EQ(Text(m_Model->GetWorkflowCutterModel(c.id)), "model " + from);
      EXPECT_EQ(Text(m_Model->GetWorkflowCutterManufacturer(c.id)), "maker " + from);
    }
  }
}

TEST_F(ModelCutting, TheWorkflowsMediumIsTheConnectedDevicesOne) {
  // This id leads from the workflow to the device ticket that supplies the medium.
  SetInt(TT_WORKFLOW, kSeeded, "Workflow/ConnectedPrinter/ID", kDevice);
  // Must be ignored: the workflow's own medium name loses to that of the connected device.
  SetText(TT_WORKFLOW, kSeeded, "Output/Prn/Media/Name", "own");
  SetText(TT_OUTPUTDEVICE, kDevice, "Output/Prn/Media/Name", "Banner");
  SetDouble(TT_OUTPUTDEVICE, kDevice, "Output/Prn/Media/Size/Width", 1370);
  SetDouble(TT_OUTPUTDEVICE, kDevice, "Output/Prn/Media/Size/Height", 50000);
  SetDouble(TT_OUTPUTDEVICE, kDevice, "Output/Prn/Media/MediaThickness", 0.3);
  StartModel();
  EXPECT_EQ(Text(m_Model->GetWorkflowMediaName(kSeeded)), "Banner");
  EXPECT_DOUBLE_EQ(m_Model->GetWorkflowMediaWidth(kSeeded), 1370);
  EXPECT_DOUBLE_EQ(m_Model->GetWorkflowMediaHeight(kSeeded), 50000);
  EXPECT_DOUBLE_EQ(m_Model->GetWorkflowMediaThickness(kSeeded), 0.3);
  EXPECT_DOUBLE_EQ(m_Model->GetWorkflowMediaWidth(kBare), 0) << "device 0 holds no medium";
}

// ---- the server-wide lists

TEST_F(ModelCutting, TheSystemListWritersSendAtOnceOtherWritesWait) {
  SetTexts(TT_SYSTEM, 1, "System/ContourCutNameList", {"Outline", "Holes", "Kiss"});
  // With the types missing, the getter has to work out their number from the names: three names
  // give three zeros, and the 9 already in the vector disappears.
  RemoveKey(TT_SYSTEM, 1, "System/ContourCutType");
  StartModel();
  std::vector<int> types{9};
  m_Model->GetContourCutTypes(types);
  EXPECT_EQ(Joined(types), "0|0|0") << "one 0 per name without types";

  // Left pending on purpose, to show that the two system writers below send their own ticket and
  // nothing else.
  m_Model->SetWorkflowContourCutActive(1, kSeeded);
  wxArrayString names;
  names.Add("Outline");
  names.Add("Route");
  m_Model->UpdateContourCutNameList(names);
  m_Model->SetContourCutTypes({0, 1});
  // Checked without a flush, since both writers have sent their lists by the time they return.
  EXPECT_EQ(ServerElements(TT_SYSTEM, 1, "System/ContourCutNameList"), "Outline|Route");
  EXPECT_EQ(ServerElements(TT_SYSTEM, 1, "System/ContourCutType"), "0|1");
  EXPECT_FALSE(Pending(TT_SYSTEM, 1));
  EXPECT_TRUE(Pending(TT_WORKFLOW, kSeeded)) << "another ticket's write stays pending";
  EXPECT_EQ(ServerElements(TT_WORKFLOW, kSeeded, "Workflow/ContourCut/Active"), "<none>");
  // The array still holds the names just written; an appending getter would double them.
  m_Model->GetContourCutNameList(names);
  EXPECT_EQ(Joined(names), "Outline|Route");
  m_Model->GetContourCutTypes(types);
  EXPECT_EQ(Joined(types), "0|1");
}

// The first two cases are refused, an empty name and one that already exists in another case. The
// last two succeed, and the entry they touch gets type 1 while the other types stay.
TEST_F(ModelCutting, RenamingAContourCutName) {
  SetTexts(TT_SYSTEM, 1, "System/ContourCutNameList", {"Outline", "Holes", "Kiss"});
  SetNumbers<int>(TT_SYSTEM, 1, "System/ContourCutType", {0, 0, 0});
  // Each case starts from the list the one before left.
  const struct {
    const char* newName;
    const char* oldName;
    bool renamed;
    const char* names;
    const char* types;
  } cases[] = {
      {"", "Holes", false, "Outline|Holes|Kiss", "0|0|0"},
      {"KISS", "Holes", false, "Outline|Holes|Kiss", "0|0|0"},     // differs only in case
      {"Drill", "holes", true, "Outline|Drill|Kiss", "0|1|0"},     // in place, ignoring case
      {"Score", "Missing", true, "Outline|Drill|Kiss|Score", "0|1|0|1"},  // appended
  };
  StartModel();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.newName);
    // Refused names return false, and the checks below then find the lists as the case before left
    // them.
    EXPECT_EQ(m_Model->UpdateContourCutName(c.newName, c.oldName), c.renamed);
    EXPECT_FALSE(Pending(TT_SYSTEM, 1)) << "accepted at once, or nothing written";
    wxArrayString names;
    std::vector<int> types;
    m_Model->GetContourCutNameList(names);
    m_Model->GetContourCutTypes(types);
    EXPECT_EQ(Joined(names), c.names);
    EXPECT_EQ(Joined(types), c.types);
  }
}

// Plays the steps in the order the dialog needs: rename in the system list, find the old name in
// the workflow, replace it there, accept the workflow.
TEST_F(ModelCutting, TheRenameDialogsSequenceCarriesTheWorkflowAlong) {
  SetTexts(TT_SYSTEM, 1, "System/ContourCutNameList", {"Outline", "Holes"});
  SetTexts(TT_WORKFLOW, kSeeded, kEntryKeys[0], {"Holes", "Outline"});
  StartModel();
  // Has to be pending still at the end, since neither the rename nor the accept may send changes
  // of another ticket.
  m_Model->SetJobContourCutActive(1, kSeeded);  // another ticket's pending change
  ASSERT_TRUE(m_Model->UpdateContourCutName("Drill", "Holes"));
  // The rename does not touch the workflow, so the old name can still be found there. It sits at 0
  // here but at 1 in the system list, so the two indexes must not be mixed up.
  const int index = m_Model->GetWorkflowContourCutNameId("Holes", kSeeded);
  ASSERT_EQ(index, 0);
  m_Model->SetWorkflowContourCutName("Drill", index, kSeeded);
  // Sends this workflow's changes alone and returns 0; the repeat at the end shows that having
  // nothing to send gives 0 as well.
  EXPECT_EQ(m_Model->AcceptWorkflowCutMarkChanges(kSeeded), 0);
  EXPECT_EQ(ServerElements(TT_WORKFLOW, kSeeded, kEntryKeys[0]), "Drill|Outline");
  EXPECT_EQ(ServerElements(TT_SYSTEM, 1, "System/ContourCutNameList"), "Outline|Drill");
  EXPECT_TRUE(Pending(TT_JOB, kSeeded));
  EXPECT_EQ(ServerElements(TT_JOB, kSeeded, "Workflow/ContourCut/Active"), "<none>");
  EXPECT_EQ(m_Model->AcceptWorkflowCutMarkChanges(kSeeded), 0) << "nothing pending";
}

TEST_F(ModelCutting, MethodListsAndSystemValues) {
  SetTexts(TT_SYSTEM, 1, "System/ContourCutMethodList", {"Cut", "Kiss"});
  SetNumbers<int>(TT_SYSTEM, 1, "System/ContourCutMethodTypeList", {0, 1});
  // Shown without their folders: "$(LIN_VIS)/a/Warm.vis" becomes "Warm.vis", and an entry without
  // a slash stays as it is.
  SetTexts(TT_SYSTEM, 1, "System/Linearisation/Visual", {"$(LIN_VIS)/a/Warm.vis", "Cold.vis"});
  // The single settings are stored in system ticket 0, the lists above in system ticket 1.
  SetInt(TT_SYSTEM, 0, "System/SpotColorTable", 3);
  SetText(TT_SYSTEM, 0, "System/Folders/SpotcolorTable", "/srv/spot");
  SetText(TT_SYSTEM, 0, "System/Folders/Backup", "/srv/backup");
  StartModel();
  wxArrayString methods;
  m_Model->GetContourCutMethodList(methods);
  EXPECT_EQ(Joined(methods), "Cut|Kiss");
  // Longer than the result, so a getter that merely overwrote the front would leave a 9 behind.
  std::vector<int> types{9, 9, 9};
  m_Model->GetContourCutMethodTypeList(types);
  EXPECT_EQ(Joined(types), "0|1");
  wxArrayString visual;
  // Unlike the method list and its types, this getter appends and keeps what the caller had.
  visual.Add("kept");
  m_Model->GetVisualLinearisations(visual);
  EXPECT_EQ(Joined(visual), "kept|Warm.vis|Cold.vis");
  EXPECT_EQ(m_Model->GetSpotColorTableId(), 3);
  EXPECT_EQ(Text(m_Model->GetSpotColorTableFolder()), "/srv/spot");
  EXPECT_EQ(Text(m_Model->GetBackupFolderSetting()), "/srv/backup");
}

TEST_F(ModelCutting, ParameterListsBecomePendingChanges) {
  StartModel();
  SETMULTIPAR_LIST system;
  // The number goes in by address, so it needs the exact width that STICKET_TYPE_INT stands for.
  const int32_t table = 5;
  system.Add("System/SpotColorTable", STICKET_TYPE_INT, &table, -1);
  system.Add("System/Folders/Backup", STICKET_TYPE_STRING, "/srv/B\xc3\xa4k", -1);
  m_Model->SetSystemValues(system, true, 0);
  EXPECT_EQ(m_Model->GetSpotColorTableId(), 5);
  EXPECT_EQ(m_Model->GetBackupFolderSetting(), wxString::FromUTF8("/srv/B\xc3\xa4k"));
  // The server shows nothing yet although the model already answers 5; both lists wait for the one
  // flush further down.
  EXPECT_EQ(ServerElements(TT_SYSTEM, 0, "System/SpotColorTable"), "<none>");

  SETMULTIPAR_LIST barcode;
  const int32_t position = 2;
  barcode.Add("Edit/Barcode/Position", STICKET_TYPE_INT, &position, -1);
  // Takes the ticket type as well as the id, so the job with the same id keeps the default
  // position 1.
  m_Model->SetTicketValues(barcode, false, kSeeded, TT_WORKFLOW);
  EXPECT_EQ(m_Model->GetBarcodePosition(kSeeded, TT_WORKFLOW), 2);
  EXPECT_EQ(m_Model->GetBarcodePosition(kSeeded, TT_JOB), 1);
  m_Model->FlushServerInfoChanges();
  EXPECT_EQ(ServerElements(TT_SYSTEM, 0, "System/SpotColorTable"), "5");
  EXPECT_EQ(ServerElements(TT_WORKFLOW, kSeeded, "Edit/Barcode/Position"), "2");
}

// ---- cutter types

TEST_F(ModelCutting, CutterTypes) {
  // The lists are uneven on purpose. "Zeta" occurs twice and ends up with the later id 7, and
  // "Lone" at index 3 has no id and is left out.
  SetTexts(TT_CUTTERTYPE, kCutterType, "Cutter/Info/Manufacturer/Name", {"Zeta", "Kappa", "Zeta", "Lone"});
  SetNumbers<int>(TT_CUTTERTYPE, kCutterType, "Cutter/Info/Manufacturer/ID", {5, 6, 7});
  SetTexts(TT_CUTTERTYPE, kCutterType, "Cutter/Info/CutMethodNames", {"Kiss", "Through"});
  SetNumbers<int>(TT_CUTTERTYPE, kCutterType, "Cutter/Info/NoOfCutMethods", {2, 1});
  SetTexts(TT_CUTTERTYPE, kCutterType, "Cutter/Info/Model/Name", {"Z1", "Z2"});
  StartModel();
  // The map is rebuilt on each call, so the stale maker must not survive.
  std::map<wxString, int> makers{{"stale", 1}};
  m_Model->GetCutterManufacturers(makers, kCutterType);
  EXPECT_EQ(makers, (std::map<wxString, int>{{"Zeta", 7}, {"Kappa", 6}}));
  wxArrayString methods;
  std::vector<int> counts{9};
  m_Model->GetCutterCutMethods(methods, counts, kCutterType);
  EXPECT_EQ(Joined(methods), "Kiss|Through");
  EXPECT_EQ(Joined(counts), "2|1");
  std::vector<wxString> models{"stale"};
  m_Model->GetCutterModelNames(models, kCutterType);
  EXPECT_EQ(Joined(models), "Z1|Z2");

  // Goes straight to the adapter to leave a pending change at index 0. The model sees it at once,
  // though nothing is flushed in this test.
  BasePropertyAdapter().SetStringValue(TT_CUTTERTYPE, kCutterType, "Cutter/Info/Model/Name", "Z9", 0);
  m_Model->GetCutterManufacturers(makers, kCutterType);
  EXPECT_EQ(makers.size(), 2u) << "a pending change of another key: the server answers";
  // Index -1 drops the whole key. The removal is just as pending as the change above, and the
  // model must respect it before the server knows.
  BasePropertyAdapter().RemoveValue(TT_CUTTERTYPE, kCutterType, "Cutter/Info/Manufacturer/Name", -1, true);
  m_Model->GetCutterManufacturers(makers, kCutterType);
  EXPECT_TRUE(makers.empty()) << "the pending removal, though the server holds names";
  m_Model->GetCutterModelNames(models, kCutterType);
  // The pending element is laid over the server's list: "Z9" replaces "Z1" at index 0 and "Z2"
  // comes from the server.
  EXPECT_EQ(Joined(models), "Z9|Z2");
}

// ---- barcodes

TEST_F(ModelCutting, BarcodeChoicesAndTexts) {
  // The cutter model decides on both choices. 1501 still offers QR, 3202 has the positions but
  // just Code 39, and 4000 or no model gives no positions while Code 39 remains.
  const struct {
    int model;  // 0: none
    bool supported;
    const char* positions;
    const char* types;
  } cases[] = {
      {674, true, "1:Oben|2:Unten|3:Oben und unten", "0:Code 39|1:QR"},
      {1400, true, "1:Oben|2:Unten|3:Oben und unten", "0:Code 39|1:QR"},
      {1501, true, "1:Oben|2:Unten|3:Oben und unten", "0:Code 39|1:QR"},
      {3202, true, "1:Oben|2:Unten|3:Oben und unten", "0:Code 39"},
      {3301, true, "1:Oben|2:Unten|3:Oben und unten", "0:Code 39"},
      {4000, false, "", "0:Code 39"},
      {0, false, "", "0:Code 39"},
  };
  // Stops at the shorter list and marks the difference, so codes and texts of unequal length fail
  // the comparison instead of being read past the end.
  auto pairs = [](const std::vector<int>& codes, const std::vector<wxString>& texts) {
    std::string out;
    for (size_t i = 0; i < codes.size() && i < texts.size(); ++i)
      out += (out.empty() ? "" : "|") + std::to_string(codes[i]) + ":" + Text(texts[i]);
    return out + (codes.size() == texts.size() ? "" : " (unequal)");
  };
  // The seven cases become workflows 30 to 36, and the loop after the start has to use the same
  // formula. Case 0 gets an unrelated key in place of a model.
  for (size_t i = 0; i < std::size(cases); ++i)
    if (cases[i].model) SetInt(TT_WORKFLOW, 30 + static_cast<int>(i), "ContourCutting/CutterModelID", cases[i].model);
    else SetInt(TT_WORKFLOW, 30 + static_cast<int>(i), "General/ParentID", -1);
  // Neither 4 nor 5 is among the choices; such stored values must give an empty text, not the
  // default.
  SetInt(TT_JOB, kSeeded, "Edit/Barcode/Position", 4);
  SetInt(TT_JOB, kSeeded, "Workflow/BarcodeType", 5);
  SetInt(TT_JOB, kOther, "Edit/Barcode/Position", 2);
  SetInt(TT_JOB, kOther, "Workflow/BarcodeType", 1);
  StartModel();
  for (size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    SCOPED_TRACE(c.model);
    const int id = 30 + static_cast<int>(i);
    EXPECT_EQ(m_Model->GetBarcodeCutMarkManufacturerType(id, TT_WORKFLOW), c.supported);
    std::vector<int> codes;
    std::vector<wxString> texts;
    m_Model->GetBarcodePositionChoices(codes, texts, id, TT_WORKFLOW);
    EXPECT_EQ(pairs(codes, texts), c.positions);
    // Cleared by hand, so the check holds whether the call appends or replaces.
    codes.clear();
    texts.clear();
    m_Model->GetBarcodeTypeChoices(codes, texts, id, TT_WORKFLOW);
    EXPECT_EQ(pairs(codes, texts), c.types);
  }
  // The position text goes through the translation, so 1 gives "Oben" and not "Top".
  EXPECT_EQ(Text(m_Model->GetBarcodePositionText(kBare, TT_JOB)), "Oben") << "absent reads 1";
  EXPECT_EQ(Text(m_Model->GetBarcodePositionText(kSeeded, TT_JOB)), "") << "a stored 4";
  EXPECT_EQ(Text(m_Model->GetBarcodePositionText(kOther, TT_JOB)), "Unten");
  EXPECT_EQ(Text(m_Model->GetBarcodeTypeText(kBare, TT_JOB)), "Code 39");
  EXPECT_EQ(Text(m_Model->GetBarcodeTypeText(kSeeded, TT_JOB)), "") << "a stored 5";
  EXPECT_EQ(Text(m_Model->GetBarcodeTypeText(kOther, TT_JOB)), "QR") << "not translated";
}

TEST_F(ModelCutting, WithoutASessionTheDefaults) {
  StartModelLoggedOut();
  EXPECT_EQ(m_Model->GetJobInputFileType(kSeeded), -1);
  EXPECT_EQ(m_Model->GetBarcodePosition(kSeeded, TT_JOB), 1);
  wxString method, cutMode;
  // The call returns false, yet both outputs are filled with the same fallbacks that an unknown
  // name gets with a session.
  EXPECT_FALSE(m_Model->GetJobContourCutSettings("Outline", method, cutMode, kSeeded));
  EXPECT_EQ(method, "Register");
  EXPECT_EQ(cutMode, "Standard");
  // The empty name is refused here as it is with a session.
  EXPECT_FALSE(m_Model->UpdateContourCutName("", "Outline"));
  EXPECT_EQ(m_Model->GetJobContourCutNameId("Outline", kSeeded), -1);
}

}  // namespace
