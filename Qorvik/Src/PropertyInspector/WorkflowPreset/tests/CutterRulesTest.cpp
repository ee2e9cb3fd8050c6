// The cutter rules of the finishing page, without any window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Finishing/CutterRules.h"
#include "HelperClass/CutMarks.h"

using namespace finishing;
using Names = std::vector<std::string>;

namespace {

// One model id with the answers the rule functions must give for it. The id is the only input that
// varies, and kModels fills the members by position, so a new member needs a value at the same
// place in each row.
struct ModelRow {
  int id;
  int cutterClass;
  double minimum;
  double maximum;
  // A model can answer with a text outside the list it is given: 1510 expects "Kiss Cut" although
  // the list holds "Kiss".
  const char* defaultMethod;  // with the model's methods {"Through", "Kiss"}
  bool barcodes;
  bool cutImage;
  bool horizontalDistance;
};

// The class alone does not settle the other columns. The class 4 rows have minimums of 20, 30, 50,
// 80 and 200 and differ in default method and flags, so a change for one id must not be made for
// its whole class. Ids 0 and -5 pin the answers for ids that are zero or negative: class 8, 0 to
// 5000, "Register".
const ModelRow kModels[] = {
    {0, 8, 0, 5000, "Register", false, false, true},
    {-5, 8, 0, 5000, "Register", false, false, true},
    {674, 1, 50, 5000, "Regmark", true, false, true},
    {1200, 2, 0, 5000, "Through", false, false, true},
    {1400, 3, 200, 3000, "Register", true, false, true},
    {1509, 6, 0, 5000, "Through", false, false, true},
    {1510, 7, 0, 5000, "Kiss Cut", false, false, true},
    {1511, 6, 0, 5000, "Through", false, false, true},
    {1501, 4, 50, 3000, "Register", true, false, true},
    {3200, 4, 200, 3000, "Register", false, false, true},
    {3201, 4, 200, 3000, "Generic", false, true, true},
    {3202, 4, 50, 3000, "Register", true, false, true},
    {3301, 4, 50, 3000, "Register", true, false, true},
    {3434, 4, 80, 3000, "Markers", false, true, true},
    {3436, 6, 0, 5000, "Through", false, false, true},
    {3450, 4, 20, 3000, "Regmark", false, true, true},
    {3802, 4, 50, 3000, "COMAGRAV REGMARKS", false, true, true},
    {4000, 4, 30, 3000, "Tool1", false, false, false},
};

// Builds a new catalogue on each call, so no test sees changes another test made to its own.
CutMarkCatalogue Catalogue() {
  CutMarkCatalogue catalogue;
  BuildCutMarkCatalogue(catalogue);
  return catalogue;
}

}  // namespace

TEST(CutterRules, ModelTable) {
  const Names methods{"Through", "Kiss"};
  for (const ModelRow& row : kModels) {
    // Adds the id to each failure message of this pass; without it a failed check would not tell
    // which row it belongs to.
    SCOPED_TRACE(row.id);
    EXPECT_EQ(GetCutterClass(row.id), row.cutterClass);
    const MarkDistanceLimits limits = GetMarkDistanceLimits(row.id);
    EXPECT_EQ(limits.minimum, row.minimum);
    EXPECT_EQ(limits.maximum, row.maximum);
    EXPECT_EQ(GetDefaultCutMethodOfModel(row.id, methods), row.defaultMethod);
    EXPECT_EQ(CanPrintBarcodes(row.id), row.barcodes);
    EXPECT_EQ(HasCutImageOption(row.id), row.cutImage);
    EXPECT_EQ(HasHorizontalMinimalDistance(row.id), row.horizontalDistance);
  }
  // Classes 2 and 6 fall back when the model lists no method.
  EXPECT_EQ(GetDefaultCutMethodOfModel(1200, {}), "Register");
  // The same id gives "Through" in the table above, where the list has two entries, so the
  // fallback depends on the empty list and not on the model.
  EXPECT_EQ(GetDefaultCutMethodOfModel(3436, {}), "Register");
}

// The index picks one comma-separated string and its count; the string is split, cut to that
// count, and "User defined" is added. With count 2, "Through,Kiss,Perforate" loses "Perforate";
// with count 5 it gives just its three pieces. An index outside the names gives an empty list,
// without even "User defined".
TEST(CutterRules, CutMethodListsSplitAtMostNPieces) {
  const Names names{"Through,Kiss,Perforate", "Single"};
  const struct {
    std::vector<int> counts;
    int index;
    Names expected;
  } cases[] = {
      {{0, 1}, 0, {"User defined"}},
      {{2, 1}, 0, {"Through", "Kiss", "User defined"}},
      {{5, 1}, 0, {"Through", "Kiss", "Perforate", "User defined"}},
      {{5, 3}, 1, {"Single", "User defined"}},
      {{}, 0, {"User defined"}},  // no count: no pieces
      {{5, 5}, 2, {}},            // outside the names
      {{5, 5}, -1, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(GetModelCutMethods(names, c.counts, c.index), c.expected);
  }
}

// Choosing by name yields a field and a code. Code -1 occurs both for an unknown name and for an
// empty one, so the field is what tells them apart.
TEST(CutterRules, FixedTypesByNameAndCode) {
  const CutMarkCatalogue catalogue = Catalogue();
  const struct {
    const char* name;
    StoredCutMark::Field field;
    int code;
  } chosen[] = {
      {"I-CUT RING", StoredCutMark::Field::Fixed, 8},
      {"i-cut ring", StoredCutMark::Field::Fixed, 8},
      {"SummaFlex (Pro) OXF Regmark", StoredCutMark::Field::Fixed, 144},
      {"OptiScout OXF Regmark", StoredCutMark::Field::Fixed, 144},
      {"PROTEK Circle", StoredCutMark::Field::Fixed, 147},
      {"Fotoba Mark", StoredCutMark::Field::Catalogue, 39},
      {"fotoba mark", StoredCutMark::Field::Catalogue, -1},  // the catalogue compares with case
      {"No such mark", StoredCutMark::Field::Catalogue, -1},
      {"", StoredCutMark::Field::Nothing, -1},
  };
  for (const auto& c : chosen) {
    SCOPED_TRACE(c.name);
    const StoredCutMark stored = ChooseCutMarkByName(catalogue, c.name);
    EXPECT_EQ(stored.field, c.field);
    EXPECT_EQ(stored.code, c.code);
  }
  // Two names share code 144, so the way back from code to name needs the maker. The maker is
  // compared with case: "summa" gets the same name as "Zund".
  EXPECT_EQ(GetFixedCutMarkName(144, "Summa"), "SummaFlex (Pro) OXF Regmark");
  EXPECT_EQ(GetFixedCutMarkName(144, "summa"), "OptiScout OXF Regmark");
  EXPECT_EQ(GetFixedCutMarkName(144, "Zund"), "OptiScout OXF Regmark");
  // The code does not keep the spelling: "I-CUT RING" is stored as 8 and comes back as "i-cut
  // ring".
  EXPECT_EQ(GetFixedCutMarkName(8, "Summa"), "i-cut ring");
  EXPECT_EQ(GetFixedCutMarkName(9, "Summa"), "");
  EXPECT_EQ(GetFixedCutMarkName(-1, ""), "");
}

TEST(CutterRules, ModelCutMarkTypesByMask) {
  const CutMarkCatalogue catalogue = Catalogue();
  // Bit n stands for type code n. The 1 must be 64 bits wide, because shifting a 32-bit int by 39
  // is undefined. The sum, 549755814022, is below 2^53, so the double holds it exactly.
  const double bits = static_cast<double>((uint64_t{1} << 1) | (uint64_t{1} << 2) | (uint64_t{1} << 39) |
                                          (uint64_t{1} << 7));  // 7 names no catalogue type
  const std::vector<double> masks{0, bits, -1};
  // A zero mask still gives two entries, unlike an index past the masks, which gives none.
  EXPECT_EQ(GetModelCutMarkTypes(catalogue, masks, 0, "Zund", "Z1"), (Names{"None", "Neolt Cut Mark"}));
  EXPECT_EQ(GetModelCutMarkTypes(catalogue, masks, 1, "Zund", "Z1"),
            (Names{"Vertical", "Horizontal", "Fotoba Mark", "Neolt Cut Mark"}));
  // A mask of -1 is not read as bits: the names come from the maker, and for Summa the model name
  // is passed as well.
  EXPECT_EQ(GetModelCutMarkTypes(catalogue, masks, 2, "Zund", "Z1"),
            (Names{"Zund circle (Camera)", "Zund reverse circle (Camera)", "Zund cross (Manual)",
                   "Zund reverse cross (Manual)"}));
  EXPECT_EQ(GetModelCutMarkTypes(catalogue, masks, 2, "Summa", "Summa F-Series (GoProduce)"),
            (Names{"Summa GoProduce Regmark"}));
  EXPECT_TRUE(GetModelCutMarkTypes(catalogue, masks, 3, "Zund", "Z1").empty());
  EXPECT_TRUE(GetModelCutMarkTypes(catalogue, {}, 0, "Zund", "Z1").empty());

  // Index 1 holds code 39, which the catalogue names "Fotoba Mark"; index 5 lies past the end and
  // counts as code 0.
  const std::vector<double> defaults{3, 39};
  EXPECT_EQ(GetPreferredCutMarkType(catalogue, defaults, 1), "Fotoba Mark");
  EXPECT_EQ(GetPreferredCutMarkType(catalogue, defaults, 5), "");  // code 0 names no type
  // The flag decides which of the two codes is read: true takes 144 as a fixed type of the maker,
  // false takes 3 from the catalogue.
  EXPECT_EQ(GetStoredCutMarkType(catalogue, true, 144, 3, "Summa"), "SummaFlex (Pro) OXF Regmark");
  EXPECT_EQ(GetStoredCutMarkType(catalogue, false, 144, 3, "Summa"), "OPOS");
}
