/*
 * Fixes the arithmetic, number formats and names of the unit converter. A converter keeps a
 * current and a previous unit, and SetUnit shifts the current one into the previous place. Several
 * helpers read one converter shared by the process, so the fixture saves both units before each
 * test and puts them back afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "HelperClass/UnitConverter.h"

namespace {
// Leaves the process-wide converter as each test found it.
class Units : public ::testing::Test {
 protected:
  void SetUp() override {
    saved[0] = GetUnitConverter().GetPreviousUnit();
    saved[1] = GetUnitConverter().GetUnit();
  }
  void TearDown() override {
    // The order matters: setting the old previous unit first and the old current one second leaves
    // both in their former places.
    GetUnitConverter().SetUnit(saved[0]);
    GetUnitConverter().SetUnit(saved[1]);
  }
  void Use(int32_t unit) {
    GetUnitConverter().SetUnit(unit);
  }
  int32_t saved[2];
};
}  // namespace

TEST_F(Units, StartsInInches) {
  // A converter of its own, since the shared one may already have been switched by earlier code.
  UnitConverter fresh;
  EXPECT_EQ(fresh.GetUnit(), UNIT_INCH);
  EXPECT_EQ(fresh.GetPreviousUnit(), UNIT_INCH);
  fresh.SetUnit(UNIT_MM);
  EXPECT_EQ(fresh.GetPreviousUnit(), UNIT_INCH);
  EXPECT_EQ(fresh.GetUnit(), UNIT_MM);
  EXPECT_DOUBLE_EQ(fresh.ConvertFromPrevious(2), 50.8);
}

TEST_F(Units, Conversions) {
  struct Case {
    double value;
    int32_t from, to;
    double expected;
  } cases[] = {
      {1, UNIT_INCH, UNIT_MM, 25.4},
      {72, UNIT_POINT, UNIT_MM, 25.3944},
      {1, UNIT_MM, UNIT_POINT, 1 / 0.3527},
      {1, UNIT_FOOT, UNIT_INCH, 12},
      {1, UNIT_M, UNIT_INCH, 39.37008},
      {1, UNIT_FOOT, UNIT_M, 1 / 3.28084},
      {1, UNIT_CM, UNIT_MM, 10},
      {300, UNIT_MM, UNIT_CM, 30},
      {2540, UNIT_MM, UNIT_INCH, 100},
      {10, UNIT_POINT, UNIT_CM, 0.3527},
      {1, UNIT_INCH, UNIT_POINT, 25.4 / 0.3527},
      {5, 7, UNIT_MM, 0},                // unknown source unit
      {5, UNIT_MM, 7, 5.0 * 10 / 254},   // unknown target takes the inch row
      {123.5, 9, 9, 123.5},              // same code, even unknown
  };
  const UnitConverter converter;
  // Points use the rounded factor 0.3527 mm, so 72 points give 25.3944 mm and not 25.4. Equal
  // codes return the value untouched before any lookup of the unit matters, which is why 9 to 9
  // keeps 123.5.
  for (const Case& c : cases)
    EXPECT_NEAR(converter.Convert(c.value, c.from, c.to), c.expected, 1e-9)
        << c.value << " " << c.from << "->" << c.to;
  EXPECT_DOUBLE_EQ(ConvertToMillimetres(2, UNIT_INCH), 50.8);
  EXPECT_DOUBLE_EQ(ConvertToMillimetres(2, UNIT_FOOT), 609.6);
  // An unknown unit gives 0, the same result as a true length of zero.
  EXPECT_EQ(ConvertToMillimetres(2, 6), 0);
}

TEST_F(Units, FormatsPerUnit) {
  struct Case {
    int32_t unit;
    const char* value;     // FormatValue of 25.4 mm
    const char* format;    // GetNumberFormatForUnit
  } cases[] = {
      {UNIT_MM, "25.40", "%.2f"},   {UNIT_CM, "2.54", "%.2f"},     {UNIT_INCH, "1.000", "%.3f"},
      {UNIT_M, "0.0254", "%.4f"},   {UNIT_FOOT, "0.083", "%.3f"},  {UNIT_POINT, "72.02", "%.3f"},
      {8, "1.00", "%.2f"},
  };
  for (const Case& c : cases) {
    Use(c.unit);
    // FormatValue has its own decimals: for points, 25.4 / 0.3527 is about 72.016 and shows as
    // "72.02", although the number format for points has three. Unknown unit 8 converts as inches
    // but prints two decimals.
    EXPECT_EQ(GetUnitConverter().FormatValue(25.4, UNIT_MM), c.value) << c.unit;
    EXPECT_EQ(GetNumberFormatForUnit(c.unit), c.format) << c.unit;
    EXPECT_EQ(GetNumberFormatForCurrentUnit(), c.format) << c.unit;
  }
}

TEST_F(Units, NumberTexts) {
  Use(UNIT_M);
  // An empty format means the current unit's own, four decimals for metres; a given format wins
  // over it.
  EXPECT_EQ(FormatNumberTextForCurrentUnit("2", ""), "2.0000");
  EXPECT_EQ(FormatNumberTextForCurrentUnit("2", "%.1f"), "2.0");
  EXPECT_EQ(FormatNumberTextForCurrentUnit("abc", ""), "abc");
  // The whole text must be a number; a leading "12" is not enough, and the text comes back
  // unchanged.
  EXPECT_EQ(FormatNumberTextForCurrentUnit("12abc", ""), "12abc");
  EXPECT_EQ(FormatNumberForCurrentUnit(1.23456, ""), "1.2346");
  EXPECT_EQ(GetDecimalSeparator(), ".");
}

TEST_F(Units, NamesAndCodes) {
  struct Case {
    const char* name;
    int32_t code;
  } cases[] = {{"Millimeters", 0}, {"Centimeters", 1}, {"Inches", 2}, {"INCHES", 2}, {"meters", 3},
               {"Feet", 4},        {"Yards", 0},       {"", 0}};
  // Letter case is ignored. An unknown or empty name gives 0, which is also the code of
  // millimetres, so a caller cannot tell them apart.
  for (const Case& c : cases) EXPECT_EQ(UnitCodeFromName(c.name), c.code) << c.name;

  const char* names[] = {"kmm", "kcm", "kInch", "m", "Foot", "kPoint"};  // untranslated keys
  for (int32_t unit = 0; unit <= 5; ++unit) {
    Use(unit);
    EXPECT_EQ(GetUnitConverter().GetUnitName(), names[unit]);
  }
  // SetUnit accepts a code beyond the known 0 to 5, and the name is then empty.
  Use(6);
  EXPECT_EQ(GetUnitConverter().GetUnitName(), "");
}
