// Cut materials against the seeded simulated server: the label of the material in use, the
// materials of a cut-material ticket and the copy of one into a job or workflow.
#include <string>
#include <vector>

#include "Adapter/CutterMaterialAdapter.h"
#include "FinishingFixture.h"

namespace {

// The tests also use the ids just above this one as tickets of their own. kMaterials + 9 is left
// without seeds, so it can stand for a ticket that does not exist.
constexpr int kMaterials = 3;  // a cut-material ticket

class CutMaterials : public FinishingFixture {
 protected:
  // The four lists are stored independently and may differ in length, which is how a test builds a
  // ticket with two names but one type. Entries belong together by index.
  void SeedMaterials(int id, const std::vector<std::string>& names, const std::vector<std::string>& descriptions,
                     const std::vector<std::string>& types, const std::vector<std::string>& guids) {
    SetTexts(TT_CUTMATERIAL, id, "Cutter/Material/Name", names);
    SetTexts(TT_CUTMATERIAL, id, "Cutter/Material/Description", descriptions);
    SetTexts(TT_CUTMATERIAL, id, "Cutter/Material/Type", types);
    SetTexts(TT_CUTMATERIAL, id, "Cutter/Material/GUID", guids);
  }
  // The output array starts with a leftover label, so an empty result proves that GetMaterialList
  // clears its output even when it has nothing to add.
  static std::vector<wxString> List(int id) {
    CutterMaterialAdapter a;
    a.SetTicket(TT_CUTMATERIAL, id);
    wxArrayString labels;
    labels.Add("stale");
    a.GetMaterialList(labels);
    return {labels.begin(), labels.end()};
  }
};

TEST_F(CutMaterials, LabelsOfTheMaterialsOfATicket) {
  SeedMaterials(kMaterials, {"A", "B"}, {"D1", "D2"}, {"T1", "T2"}, {"g1", "g2"});
  SeedMaterials(kMaterials + 1, {"A", "B"}, {"D1", "D2"}, {"T1"}, {});
  SeedMaterials(kMaterials + 2, {"A", "B", "C"}, {"D1", "D2", "D3"}, {"T1", "T2", "T3"}, {"g1"});
  SeedMaterials(kMaterials + 3, {"A", "A"}, {"", "D"}, {"T", "T"}, {});
  SetText(TT_CUTMATERIAL, kMaterials, "ContourCutting/CutterManufacturer", "Zeta");
  LogIn();
  EXPECT_EQ(List(kMaterials), (std::vector<wxString>{"A D1,T1", "B D2,T2"}));
  EXPECT_TRUE(List(kMaterials + 1).empty()) << "two names and one type";
  EXPECT_EQ(List(kMaterials + 2).size(), 3u) << "the GUIDs play no part";
  // The separators are written even around an empty part: name "A", description "" and type "T"
  // give "A ,T".
  EXPECT_EQ(List(kMaterials + 3), (std::vector<wxString>{"A ,T", "A D,T"})) << "duplicates and empty parts stay";
  EXPECT_TRUE(List(kMaterials + 9).empty()) << "no such ticket";

  CutterMaterialAdapter a;
  a.SetTicket(TT_CUTMATERIAL, kMaterials);
  EXPECT_EQ(a.GetCutterManufacturer(), "Zeta");
  // The adapter has just answered "Zeta" for the previous ticket. An empty text here shows that
  // the value does not carry over when the ticket changes.
  a.SetTicket(TT_CUTMATERIAL, kMaterials + 1);
  EXPECT_EQ(a.GetCutterManufacturer(), "");
  EXPECT_EQ(CutterMaterialAdapter::FormatMaterialLabel("Vinyl", "Gloss", "Cast"), "Vinyl Gloss,Cast");
}

TEST_F(CutMaterials, CopyingAMaterialIntoAJobOrWorkflow) {
  SeedMaterials(kMaterials, {"A", "B"}, {"D1", "D2"}, {"T1", "T2"}, {"g1", "g2"});
  for (const int type : {TT_JOB, TT_WORKFLOW}) {
    SetInt(type, kWorkflow, "Workflow/ContourCut/MaterialTicketID", kMaterials);
    SetInt(type, kWorkflow + 1, "Workflow/ContourCut/MaterialTicketID", -1);
  }
  LogIn();
  for (const int type : {TT_JOB, TT_WORKFLOW}) {
    SCOPED_TRACE(type);
    CutterMaterialAdapter a;
    a.SetTicket(type, kWorkflow);
    EXPECT_EQ(a.GetMaterialLabel(), " ,") << "nothing chosen yet";
    // The index counts from zero, so 1 picks the second element of all four lists: "B", "D2", "T2"
    // and "g2".
    a.CopyMaterialToJob(1);
    EXPECT_EQ(a.GetMaterialLabel(), "B D2,T2");
    EXPECT_EQ(a.GetMaterialName(), "B");
    EXPECT_EQ(a.GetMaterialDescription(), "D2");
    EXPECT_EQ(a.GetMaterialType(), "T2");
    EXPECT_EQ(a.GetMaterialGUID(), "g2");
    EXPECT_EQ(ServerValue(type, kWorkflow, "ContourCutting/Material/Name"), "<none>") << "pending";
    Accept(type, kWorkflow);
    EXPECT_EQ(ServerElements(type, kWorkflow, "ContourCutting/Material/GUID"), "g2");

    // Index 2 is one past the two seeded materials. The copy still writes all four keys, so the
    // values of "B" are overwritten with empty texts instead of staying behind. The GUID is not
    // part of the label, so the loop over the keys is what covers it.
    a.CopyMaterialToJob(2);
    for (const char* key : {"ContourCutting/Material/Name", "ContourCutting/Material/Description",
                            "ContourCutting/Material/Type", "ContourCutting/Material/GUID"})
      EXPECT_TRUE(KeyPending(type, kWorkflow, key)) << key;
    EXPECT_EQ(a.GetMaterialLabel(), " ,") << "past the lists: four empty texts";
    Accept(type, kWorkflow);
    EXPECT_EQ(ServerElements(type, kWorkflow, "ContourCutting/Material/Name"), "");

    // Index 0 would be valid in the seeded material ticket, so what stops these two copies is the
    // missing link: an id of -1 here, and no id key at all for kJob below.
    a.SetTicket(type, kWorkflow + 1);
    a.CopyMaterialToJob(0);
    a.SetTicket(type, kJob);
    a.CopyMaterialToJob(0);
    EXPECT_FALSE(Pending(type, kWorkflow + 1)) << "no material ticket";
    EXPECT_FALSE(Pending(type, kJob)) << "no material ticket id";
  }
}

}  // namespace
