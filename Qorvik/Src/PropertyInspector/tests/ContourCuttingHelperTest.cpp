// The contour-cutting knowledge over a logged-in model on the seeded simulated server: cutter
// families and their cut methods, defaults from the cutter type tickets, the manufacturer table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Adapter/TicketTypes.h"
#include "HelperClass/ContourCuttingHelper.h"
#include "ModelFixture.h"

namespace {

constexpr int kZeta = 31;   // a manufacturer of routing tables
constexpr int kKappa = 32;  // one whose models all carry cut marks
// The manufacturer "Nobody" is listed with this ID, but SetUp seeds no cutter type ticket for it.
constexpr int kUnknownMaker = -1;

// An empty list gives an empty text, so the tests compare with "" where no methods are expected.
std::string Joined(const wxArrayString& list) {
  std::string out;
  for (const wxString& entry : list) out += (out.empty() ? "" : "|") + entry.ToStdString();
  return out;
}

// Cutter type ticket 0 lists the manufacturers, and the ticket whose ID is a manufacturer's ID
// lists its models. The lists inside a ticket are parallel: an index picks the same entry in each,
// so their lengths have to be kept equal when models are added.
class ContourCuttingHelperTest : public ModelFixture {
 protected:
  void SetUp() override {
    ModelFixture::SetUp();
    SetTexts(TT_CUTTERTYPE, 0, "Cutter/Info/Manufacturer/Name", {"Zeta", "Kappa", "Nobody"});
    SetNumbers<int>(TT_CUTTERTYPE, 0, "Cutter/Info/Manufacturer/ID", {kZeta, kKappa, kUnknownMaker});
    SetTexts(TT_CUTTERTYPE, kZeta, "Cutter/Info/Model/Name", {"Z-Router", "Z-Plotter", "Z-Knife"});
    // The -1 is what makes Z-Router the one model without a cut mark in the manufacturer test.
    SetNumbers<int>(TT_CUTTERTYPE, kZeta, "Cutter/Info/CutMarkID", {-1, 3, 4});
    SetTexts(TT_CUTTERTYPE, kZeta, "Cutter/Info/CutMethodNames", {"Mill,Drill,Groove", "Pen", ""});
    // The counts differ from the number of names on purpose: 2 for three names, 5 for one, 0 for
    // none.
    SetNumbers<int>(TT_CUTTERTYPE, kZeta, "Cutter/Info/NoOfCutMethods", {2, 5, 0});
    SetTexts(TT_CUTTERTYPE, kKappa, "Cutter/Info/Model/Name", {"K1", "K2"});
    SetNumbers<int>(TT_CUTTERTYPE, kKappa, "Cutter/Info/CutMarkID", {2, 5});
    SetTexts(TT_CUTTERTYPE, kKappa, "Cutter/Info/CutMethodNames", {"Blade", "A,B,C"});
    SetNumbers<int>(TT_CUTTERTYPE, kKappa, "Cutter/Info/NoOfCutMethods", {1, 5});
    SetTexts(TT_SYSTEM, 1, "System/ContourCutMethodList",
             {"Regmark", "Laser Cut", "Groove", "Score", "User defined", "Mine"});
    // Type 0 marks the entries that come back as system methods. The two with type 1, "User
    // defined" and "Mine", are left out.
    SetNumbers<int>(TT_SYSTEM, 1, "System/ContourCutMethodTypeList", {0, 0, 0, 0, 1, 1});
    // Started last, so that the model finds the tickets already seeded.
    StartModel();
  }
  // Builds a fresh helper for each call, so no state inside a helper can carry over from one check
  // to the next.
  CContourCuttingHelper Helper() { return CContourCuttingHelper(m_Model.get()); }
};

TEST_F(ContourCuttingHelperTest, FamilyListAndDefaultByModelId) {
  // The default is looked up by manufacturer and model name, apart from the method list. For 4010
  // the list begins with "Registration", yet Z-Plotter gives "Pen" from its ticket, and an unknown
  // maker or model gives "Register".
  const struct {
    int model;
    const char* manufacturer;
    const char* modelName;
    int family;
    const char* firstMethods;  // the list's first entries, "" for an empty list
    const char* defaultMethod;
  } cases[] = {
      {0, "Zeta", "Z-Router", 8, "", "Register"},
      {3435, "", "", 4, "Markers|Milling|Micro Milling", "Markers"},
      // Family 6 takes its list from the ticket (model index 0 of Zeta) and its default too.
      {3436, "Zeta", "Z-Router", 6, "Mill|Drill|User defined", "Mill"},
      {3436, "Zeta", "Nothing like it", 6, "Mill|Drill|User defined", "Register"},
      {4010, "Zeta", "Z-Plotter", 4, "Registration|Crease|Drag Knife", "Pen"},
      {4010, "Zeta", "", 4, "Registration|Crease|Drag Knife", "Register"},
      {4010, "Elsewhere", "Z-Plotter", 4, "Registration|Crease|Drag Knife", "Register"},
      {1510, "", "", 7, "Kiss Cut|Through Cut|Perforation", "Kiss Cut"},
      {3802, "", "", 4, "COMAGRAV REGMARKS|SP1|SP2", "COMAGRAV REGMARKS"},
      {4000, "", "", 4, "Tool1|Tool2|Tool3", "Tool1"},
      {3451, "", "", 4, "KissCut|Engraving|ThroughCut", "Regmark"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.model);
    EXPECT_EQ(Helper().GetCutterFamily(c.model), c.family);
    // The list is asked for with Zeta's model index 0 whatever the row says, so the names in the
    // row affect the default method alone.
    const std::string methods = Joined(Helper().GetCutMethods(c.model, kZeta, 0));
    // Compares only as much of the list as the row spells out. An empty expectation would match
    // any list this way, hence the separate check for "" below.
    EXPECT_EQ(methods.substr(0, std::string(c.firstMethods).size()), c.firstMethods);
    if (!*c.firstMethods) {
      EXPECT_EQ(methods, "");
    }
    EXPECT_EQ(Helper().GetDefaultCutMethod(c.model, c.manufacturer, c.modelName), c.defaultMethod);
  }
  // Lists that end without "User defined" and one that ends with it.
  EXPECT_EQ(Helper().GetCutMethods(3802, 0, 0).Last(), "SP7");
  EXPECT_EQ(Helper().GetCutMethods(3302, 0, 0).Last(), "Engrave");
  EXPECT_EQ(Helper().GetCutMethods(3201, 0, 0).Last(), "User defined");
}

TEST_F(ContourCuttingHelperTest, TicketMethodsCutAtCommasUpToTheCount) {
  // The index picks the model, its names are cut at commas, and the smaller of count and number of
  // names is kept before "User defined" is added. For index 0 of Zeta, count 2 keeps Mill and
  // Drill and drops Groove. An index outside the list or an unknown manufacturer gives nothing at
  // all, not even "User defined".
  const struct {
    int index;
    int manufacturer;
    const char* methods;
  } cases[] = {
      {0, kZeta, "Mill|Drill|User defined"},        // count 2 of three names
      {1, kZeta, "Pen|User defined"},               // count 5 of one name
      {1, kKappa, "A|B|C|User defined"},            // count 5 of three names
      {2, kZeta, "User defined"},                   // count 0
      {3, kZeta, ""},                               // past the list
      {-1, kZeta, ""},
      {0, 999, ""},                                 // a manufacturer without a ticket
  };
  for (const auto& c : cases)
    EXPECT_EQ(Joined(Helper().GetCutterCutMethods(c.index, c.manufacturer)), c.methods) << c.index;
}

TEST_F(ContourCuttingHelperTest, SystemListFilters) {
  // Four of the six seeded entries have type 0. The two calls below narrow the same list further,
  // according to the cutter model.
  EXPECT_EQ(Joined(Helper().GetSystemCutMethods()), "Regmark|Laser Cut|Groove|Score");
  EXPECT_EQ(Joined(Helper().GetCutMethods(1400, 0, 0)), "Groove|Score");  // family 3
  EXPECT_EQ(Joined(Helper().GetCutMethods(3300, 0, 0)), "Groove");        // family 4, 1500/3200/3300
}

// Starts from the plain model fixture, because its test needs system lists that do not match.
class ContourCuttingSystemLists : public ModelFixture {};

// The system's two lists differ in length: nothing is predefined.
TEST_F(ContourCuttingSystemLists, DifferentLengthsGiveNoMethods) {
  SetTexts(TT_SYSTEM, 1, "System/ContourCutMethodList", {"Regmark", "Groove"});
  // One type for two names. The whole list is dropped, not just the name that has no type.
  SetNumbers<int>(TT_SYSTEM, 1, "System/ContourCutMethodTypeList", {0});
  StartModel();
  EXPECT_EQ(Joined(CContourCuttingHelper(m_Model.get()).GetSystemCutMethods()), "");
  // Model 1400 draws its methods from the system list, so it ends up empty as well.
  EXPECT_EQ(Joined(CContourCuttingHelper(m_Model.get()).GetCutMethods(1400, 0, 0)), "");
}

TEST_F(ContourCuttingHelperTest, ModesAdvancedMethodsAndTextHelpers) {
  EXPECT_EQ(Joined(Helper().GetCutModesForCutter(1510)), "Kiss|Through");
  EXPECT_EQ(Joined(Helper().GetCutModesForCutter(3435)), "Speed|Standard|Quality");
  // The default mode is not picked from the list of modes: 1510 offers Kiss and Through, but its
  // default is Normal.
  EXPECT_EQ(Helper().GetDefaultCutMode(1510), "Normal");
  EXPECT_EQ(Helper().GetDefaultCutMode(0), "Standard");
  // Letter case is ignored, but the name has to match as a whole and with its hyphen: "Thru cut"
  // and "V-Cut45" do not count.
  for (const char* name : {"Thru-cut", "tHRu-CUT", "ENGRAVE", "v-cut"}) EXPECT_TRUE(Helper().IsAdvancedCutMethod(name));
  for (const char* name : {"Thru cut", "V-Cut45", ""}) EXPECT_FALSE(Helper().IsAdvancedCutMethod(name)) << name;
  EXPECT_EQ(CContourCuttingHelper::GetMD5HexString(""), "D41D8CD98F00B204E9800998ECF8427E");
  // The explicit length keeps the zero byte and what follows it; built from the literal alone the
  // string would end after "a". The digest has to cover all three bytes.
  EXPECT_EQ(CContourCuttingHelper::GetMD5HexString(std::string("a\0b", 3)), "70350F6027BCE3713F6B76473084309B");
  // Text that is no number gives 0 and not an error.
  EXPECT_EQ(CContourCuttingHelper::StringToInt("abc"), 0);
  EXPECT_EQ(CContourCuttingHelper::StringToInt("-42"), -42);
  EXPECT_EQ(CContourCuttingHelper::IntToString(-7), "-7");
}

TEST_F(ContourCuttingHelperTest, ManufacturerTableAndModelsWithoutCutMark) {
  // Held by reference, so the changes below reach the shared table and not a copy.
  CutterManufacturerMap& table = CContourCuttingHelper::GetCutterManufacturers();
  table.Refresh();  // the table is process-wide: read this server's list
  EXPECT_EQ(&table, &CContourCuttingHelper::GetCutterManufacturers());
  EXPECT_EQ(table.at("Zeta"), kZeta);
  // Z-Router has cut mark -1 and counts as without; Z-Plotter has 3 and does not. Names are
  // compared with their case, and a manufacturer or model that cannot be found gives false.
  EXPECT_TRUE(table.IsModelWithoutCutMark("Zeta", "Z-Router"));
  EXPECT_FALSE(table.IsModelWithoutCutMark("Zeta", "Z-Plotter"));
  EXPECT_FALSE(table.IsModelWithoutCutMark("Zeta", "z-router"));
  EXPECT_FALSE(table.IsModelWithoutCutMark("Kappa", "K1"));
  EXPECT_FALSE(table.IsModelWithoutCutMark("Nobody", "Z-Router"));
  EXPECT_FALSE(table.IsModelWithoutCutMark("", "Z-Router"));
  // A reload replaces the contents.
  table["Stale"] = 5;
  table.Load();
  EXPECT_EQ(table.count("Stale"), 0u);
  // Zeta, Kappa and Nobody: a manufacturer with ID -1 still has its entry.
  EXPECT_EQ(table.size(), 3u);
  // With the table empty the manufacturer cannot be looked up, so even Z-Router gives false.
  table.clear();
  EXPECT_FALSE(table.IsModelWithoutCutMark("Zeta", "Z-Router"));
  // The table outlives this test, so it is filled again for whichever test uses it next.
  table.Load();
}

}  // namespace
