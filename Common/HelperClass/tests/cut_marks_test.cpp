/*
 * Checks the lookup tables for cut marks and the rounding helpers. A catalogue is built once and
 * then queried by code, by name or by a bit mask; separately, a cutter's maker and model give a
 * type id, which together with the maker selects its mark names. Unknown input gives an empty
 * name, an empty list, -1 or the caller's own fallback.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "HelperClass/CutMarks.h"

using Names = std::vector<std::string>;

TEST(CutMarks, Catalogue) {
  // The stale entry shows that building replaces the old content: code 99 has no name afterwards.
  CutMarkCatalogue catalogue{{99, "stale"}};
  BuildCutMarkCatalogue(catalogue);
  EXPECT_EQ(catalogue.size(), 37u);
  EXPECT_EQ(GetCutMarkName(catalogue, 38), "Roland SolJet/CammJet");
  EXPECT_EQ(GetCutMarkName(catalogue, 99), "");
  EXPECT_EQ(GetCutMarkName(CutMarkCatalogue{}, 1), "");
  EXPECT_EQ(FindCutMarkCode(catalogue, "Mutoh"), 15);
  EXPECT_EQ(FindCutMarkCode(catalogue, "mutoh"), -1);
  EXPECT_EQ(FindCutMarkCode(catalogue, ""), -1);
  EXPECT_EQ(FindCutMarkCode(catalogue, "Creation PCut"), 59);

  EXPECT_EQ(GetCutMarkNames(catalogue, 0), (Names{"None", "Neolt Cut Mark"}));
  EXPECT_EQ(GetCutMarkNames(catalogue, (1ull << 3) | (1ull << 1) | (1ull << 7)),
            (Names{"Vertical", "OPOS", "Neolt Cut Mark"}));
  // The Neolt mark closes every list made from a filled catalogue. Bit 60 stands for that same
  // mark, so it appears twice, while bit 63 adds no name and gives the list of an empty mask.
  EXPECT_EQ(GetCutMarkNames(catalogue, 1ull << 60), (Names{"Neolt Cut Mark", "Neolt Cut Mark"}));
  EXPECT_EQ(GetCutMarkNames(catalogue, 1ull << 63), (Names{"None", "Neolt Cut Mark"}));
  EXPECT_TRUE(GetCutMarkNames(CutMarkCatalogue{}, ~0ull).empty());
}

TEST(CutMarks, Cutters) {
  struct Case {
    const char* maker;
    const char* model;
    int id;
    Names marks;
  } cases[] = {
      {"iCut", "", 674, {"i-cut filled", "i-cut reverse", "i-cut ring"}},
      {"MATIC", "x", 3400, {"i-cut filled", "i-cut reverse", "i-cut ring"}},
      {"Eurosystems", "OptiScout", 1500, {"Optiscout"}},
      {"Eurosystems", "Other", 1501, {"OptiScout OXF Regmark"}},
      {"Colex", "SharpCut using OptiScout 8", 3202, {"OptiScout OXF Regmark"}},
      {"Colex", "", 3200, {"Optiscout"}},
      {"Summa", "Summa F-Series (SummaFlex)", 3301, {"SummaFlex (Pro) OXF Regmark"}},
      {"Summa", "Summa F-Series (GoProduce)", 3302, {"Summa GoProduce Regmark"}},
      {"Summa", "S2", 1500, {"Optiscout"}},
      {"Gerber", "Gerber MCT Cutter", 3801, {"Circle", "Reverse Circle"}},
      {"Gerber", "Other", -1, {}},
      {"gerber", "Gerber MCT Cutter", -1, {}},
      {"K-CUT", "", 3800, {"K-CUT filled (6mm)", "K-CUT filled", "K-CUT filled (20mm)"}},
      {"trotec", "", 3450, {"Regmark"}},
      {"", "", -1, {}},
  };
  // The id from the first call feeds the second, so a -1 for an unknown pair must lead to an empty
  // list.
  for (const Case& c : cases) {
    const int id = GetCutterTypeId(c.maker, c.model);
    EXPECT_EQ(id, c.id) << c.maker << "/" << c.model;
    EXPECT_EQ(GetCutterMarkNames(c.maker, id), c.marks) << c.maker << "/" << c.model;
  }
  EXPECT_EQ(GetCutterMarkNames("Zund", 0).size(), 4u);
  EXPECT_EQ(GetCutterMarkNames("Varnock Halvorn KZ77", 1510).back(), "KZ77L Top (2mm)");
}

TEST(CutMarks, Defaults) {
  struct Case {
    int type;
    double value;
  } cases[] = {{6, 1.24}, {8, 1.24}, {19, 0}, {23, 0}, {48, 15}, {64, 12}, {80, 2}, {96, 20}, {98, 20},
               {112, 5}, {113, 5}, {128, 5}, {144, 5}, {147, 5}, {129, 11}, {7, -3}, {24, -3}, {148, -3}};
  // The second argument is the fallback, returned for types without a default of their own, such
  // as 7, 24 and 148.
  for (const Case& c : cases) EXPECT_EQ(GetCutMarkDefault(c.type, -3), c.value) << c.type;
}

// Halves round away from zero, results outside the int range stop at its limits, and NaN becomes
// INT_MIN.
TEST(CutMarks, Rounding) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double x;
    int expected;
  } cases[] = {{2.5, 3}, {-2.5, -3}, {-0.4, 0}, {0.49, 0}, {1e10, INT_MAX}, {-1e10, INT_MIN},
               {2147483647.4, INT_MAX}, {-2147483648.4, INT_MIN}, {nan, INT_MIN}};
  for (const Case& c : cases) EXPECT_EQ(RoundToInt(c.x), c.expected) << c.x;

  const double zero = RoundHalfAwayFromZero(-0.0);
  EXPECT_EQ(zero, 0.0);
  // Needed because -0.0 equals 0.0, so the comparison above cannot see the sign.
  EXPECT_FALSE(std::signbit(zero));
  EXPECT_EQ(RoundHalfAwayFromZero(-1.5), -2.0);
  // This is 2^52 + 1, where doubles are 1 apart. Adding 0.5 and cutting the fraction would give
  // 4503599627370498.
  EXPECT_EQ(RoundHalfAwayFromZero(4503599627370497.0), 4503599627370497.0);
  EXPECT_TRUE(std::isnan(RoundHalfAwayFromZero(nan)));
}
