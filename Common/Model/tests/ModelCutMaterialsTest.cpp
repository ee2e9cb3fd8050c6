// Cut materials of workflows and jobs through the model against the seeded server: the labels
// of the material ticket in use, the copy of a chosen material and its log lines.
#include <functional>
#include <string>
#include <vector>

#include "Adapter/TicketTypes.h"
#include "ServerFamiliesFixture.h"

namespace {

constexpr int kChosen = 41;    // job 41 and workflow 41 name material ticket 3
constexpr int kNone = 42;      // no material ticket id
constexpr int kNegative = 43;  // a negative one
constexpr int kUnequal = 44;   // names a ticket whose lists differ in length
constexpr int kMaterials = 3;
// Needs an id of its own, because kMaterials has to keep lists of equal length for the other
// cases.
constexpr int kUnequalMaterials = 4;

std::string Utf8Text(const wxString& v) { return v.utf8_string(); }
// The separator is added once the text is non-empty, so two labels become "A D1,T1|B D2,T2".
std::string JoinedLabels(const wxArrayString& labels) {
  std::string out;
  for (const auto& label : labels) out += (out.empty() ? "" : "|") + Utf8Text(label);
  return out;
}

// The job and workflow operations of one kind, chosen by the ticket type.
struct Twin {
  // The index counts from 0 in the lists of the material ticket, so 1 picks the second material.
  std::function<void(IModel&, int id, int index)> set;
  // Six members of the same type in a fixed order: Of() fills them by position, and two swapped
  // entries would still compile.
  std::function<wxString(IModel&, int id)> label, name, description, type, guid, manufacturer;
  std::function<void(IModel&, wxArrayString&, int id)> labels;
  // Names ticket 3 and "Zeta", so it has to follow kMaterials and the seed in SetUp().
  const char* manufacturerLog;
};

// Hides that the two sides name their operations differently, for example GetCutMaterialForJob and
// GetCutMaterialForPreset, so that a test can run one loop over both types.
Twin Of(int ticketType) {
  using M = IModel;
  if (ticketType == TT_JOB)
    return {[](M& m, int id, int index) { m.SetCutMaterialForJob(id, index); },
            [](M& m, int id) { return m.GetCutMaterialForJob(id); },
            [](M& m, int id) { return m.GetJobCutMaterialName(id); },
            [](M& m, int id) { return m.GetJobCutMaterialDescription(id); },
            [](M& m, int id) { return m.GetJobCutMaterialType(id); },
            [](M& m, int id) { return m.GetJobCutMaterialGUID(id); },
            [](M& m, int id) { return m.GetCutMaterialManufacturerNameFromJob(id); },
            [](M& m, wxArrayString& out, int id) { m.GetCutMaterialNames(out, id); },
            "COrvanAppModel::GetCutMaterialManufacturerNameFromJob(), Manufacturer name in CMA ticket ID 3 is Zeta"};
  return {[](M& m, int id, int index) { m.SetCutMaterialForWorkflow(id, index); },
          [](M& m, int id) { return m.GetCutMaterialForPreset(id); },
          [](M& m, int id) { return m.GetWorkflowCutMaterialName(id); },
          [](M& m, int id) { return m.GetWorkflowCutMaterialDescription(id); },
          [](M& m, int id) { return m.GetWorkflowCutMaterialType(id); },
          [](M& m, int id) { return m.GetWorkflowCutMaterialGUID(id); },
          [](M& m, int id) { return m.GetCutMaterialManufacturerNameFromWorkflow(id); },
          [](M& m, wxArrayString& out, int id) { m.GetCutMaterialNamesForWorkflow(out, id); },
          "COrvanAppModel::GetCutMaterialManufacturerNameFromWorkflow(), Manufacturer name in CMA ticket ID 3 is Zeta"};
}

// Links jobs and workflows to material tickets through a stored ticket id and checks two things:
// the labels, which follow the linked ticket, and the chosen material, whose texts are copied into
// the job or workflow. SetUp() gives both types the same four cases, a good link, none, a negative
// one and one to uneven lists. Tests start the model themselves after that.
class ModelCutMaterials : public ServerFamiliesFixture {
 protected:
  void SetUp() override {
    ServerFamiliesFixture::SetUp();
    // The four lists belong together by index: index 1 means B, D2, T2 and G2.
    SetTexts(TT_CUTMATERIAL, kMaterials, "Cutter/Material/Name", {"A", "B"});
    SetTexts(TT_CUTMATERIAL, kMaterials, "Cutter/Material/Description", {"D1", "D2"});
    SetTexts(TT_CUTMATERIAL, kMaterials, "Cutter/Material/Type", {"T1", "T2"});
    SetTexts(TT_CUTMATERIAL, kMaterials, "Cutter/Material/GUID", {"G1", "G2"});
    SetText(TT_CUTMATERIAL, kMaterials, "ContourCutting/CutterManufacturer", "Zeta");
    SetTexts(TT_CUTMATERIAL, kUnequalMaterials, "Cutter/Material/Name", {"A", "B"});
    SetTexts(TT_CUTMATERIAL, kUnequalMaterials, "Cutter/Material/Description", {"D1", "D2"});
    // One type for two names makes the lists uneven, and the whole ticket then yields no labels,
    // not even for the complete first entry.
    SetTexts(TT_CUTMATERIAL, kUnequalMaterials, "Cutter/Material/Type", {"T1"});
    for (const int type : {TT_JOB, TT_WORKFLOW}) {
      SetInt(type, kChosen, "Workflow/ContourCut/MaterialTicketID", kMaterials);
      // An unrelated key gives the ticket some content while its material ticket id stays absent.
      SetInt(type, kNone, "General/ParentID", -1);
      SetInt(type, kNegative, "Workflow/ContourCut/MaterialTicketID", -1);
      SetInt(type, kUnequal, "Workflow/ContourCut/MaterialTicketID", kUnequalMaterials);
    }
  }
};

TEST_F(ModelCutMaterials, TheMaterialsOfTheTicketInUse) {
  StartModel();
  for (const int type : {TT_JOB, TT_WORKFLOW}) {
    SCOPED_TRACE(type);
    const Twin twin = Of(type);
    wxArrayString labels;
    // The labels are replaced, not appended to, so this entry must be gone afterwards.
    labels.Add("stale");
    twin.labels(*m_Model, labels, kChosen);
    // A label is built as name, space, description, comma, type.
    EXPECT_EQ(JoinedLabels(labels), "A D1,T1|B D2,T2");
    for (const int id : {kNone, kNegative, kUnequal}) {
      // Put back before each call, since an array that was empty already would not show that the
      // call clears it.
      labels.Add("stale");
      twin.labels(*m_Model, labels, id);
      EXPECT_TRUE(labels.empty()) << id;
    }
    EXPECT_EQ(Utf8Text(twin.manufacturer(*m_Model, kChosen)), "Zeta");
    EXPECT_EQ(Utf8Text(twin.manufacturer(*m_Model, kNone)), "");
    EXPECT_TRUE(m_Log.Has(twin.manufacturerLog, 4)) << twin.manufacturerLog;
  }
  EXPECT_TRUE(m_Log.Has("COrvanAppModel::GetCutMaterialNames(), CMA ticket ID in use is 3", 4));
  // Tickets without a usable material id must not log one, although the loop above asked for them.
  EXPECT_FALSE(m_Log.Has("CMA ticket ID in use is -1"));
}

TEST_F(ModelCutMaterials, ChoosingAMaterialCopiesItsTexts) {
  StartModel();
  for (const int type : {TT_JOB, TT_WORKFLOW}) {
    SCOPED_TRACE(type);
    const Twin twin = Of(type);
    // Three empty texts in the label format leave just the space and the comma.
    EXPECT_EQ(Utf8Text(twin.label(*m_Model, kChosen)), " ,") << "never chosen";
    twin.set(*m_Model, kChosen, 1);
    EXPECT_EQ(Utf8Text(twin.label(*m_Model, kChosen)), "B D2,T2");
    EXPECT_EQ(Utf8Text(twin.name(*m_Model, kChosen)), "B");
    EXPECT_EQ(Utf8Text(twin.description(*m_Model, kChosen)), "D2");
    EXPECT_EQ(Utf8Text(twin.type(*m_Model, kChosen)), "T2");
    EXPECT_EQ(Utf8Text(twin.guid(*m_Model, kChosen)), "G2");
    // The model reads the copy already, but the server gets it with the flush below.
    EXPECT_EQ(ServerValue(type, kChosen, "ContourCutting/Material/Name"), "<none>") << "pending";
    m_Model->FlushServerInfoChanges();
    EXPECT_EQ(ServerElements(type, kChosen, "ContourCutting/Material/GUID"), "G2");

  }

  // The copies stay when the material ticket changes later.
  SetTexts(TT_CUTMATERIAL, kMaterials, "Cutter/Material/Name", {"A", "B2"});
  // The changed list reaches the session with a delay, so the test waits until the labels show
  // "B2". Checking the copies earlier would prove nothing, as the old "B" would still be
  // everywhere.
  ASSERT_TRUE(WaitUntil([&] {
    wxArrayString labels;
    m_Model->GetCutMaterialNamesForWorkflow(labels, kChosen);
    return JoinedLabels(labels) == "A D1,T1|B2 D2,T2";
  })) << "the change reaches the session";
  EXPECT_EQ(Utf8Text(m_Model->GetJobCutMaterialName(kChosen)), "B");
  EXPECT_EQ(Utf8Text(m_Model->GetWorkflowCutMaterialName(kChosen)), "B");

  for (const int type : {TT_JOB, TT_WORKFLOW}) {
    SCOPED_TRACE(type);
    const Twin twin = Of(type);
    // The lists have two entries, so index 5 is past the end. It overwrites the earlier choice
    // with empty texts instead of leaving it in place, and after the flush the server's GUID is
    // empty too.
    twin.set(*m_Model, kChosen, 5);
    EXPECT_EQ(Utf8Text(twin.label(*m_Model, kChosen)), " ,") << "past the lists: four empty texts";
    EXPECT_EQ(Utf8Text(twin.guid(*m_Model, kChosen)), "");
    m_Model->FlushServerInfoChanges();
    EXPECT_EQ(ServerElements(type, kChosen, "ContourCutting/Material/GUID"), "");

    // Index 0 would be valid in any filled list, so the missing or negative ticket id is what
    // stops the write.
    twin.set(*m_Model, kNone, 0);
    twin.set(*m_Model, kNegative, 0);
    EXPECT_FALSE(Pending(type, kNone)) << "no material ticket id writes nothing";
    EXPECT_FALSE(Pending(type, kNegative));
  }
  EXPECT_TRUE(m_Log.Has(
      "COrvanAppModel::SetCutMaterialForWorkflow(), reading cut material info from workflow ticket id = 41", 4));
  m_Model->GetCutMaterialForPreset(kChosen);
  EXPECT_TRUE(m_Log.Has(
      "COrvanAppModel::GetCutMaterialForPreset(), reading cut material info from workflow ticket id = 41", 6));
}

}  // namespace
