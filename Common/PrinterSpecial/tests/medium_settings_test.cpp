/*
 * Checks the way from XML text to typed settings, along with the single readers and the print-mode
 * tables. Most tests run MediumListReader::Parse on fixture text and look records up with
 * FindMedium and FindSettings; others call the readers, the condition match or the tables
 * directly. The exact error texts are part of what is checked, so renaming a guard breaks them.
 */
#include <gtest/gtest.h>

#include "PrinterSpecial/MediumSettings.h"
#include "fixtures.h"

using fixture::List;
using fixture::Medium;
using fixture::PrintMode;
using fixture::RequiredSettings;
using fixture::Setting;

// Two print modes share one property list whose condition fits only 8 passes, which shows that the
// conditional DryTemp does not spill over to 12 passes.
TEST(MediumSettings, BuildsOneRecordPerPrintMode) {
  const std::string properties =
      RequiredSettings("", Setting("OutputTension", "-3", "3", "0")) + "<property:Condition Passes=\"8\"/>" +
      Setting("DryTemp", "50", "95", "70");
  MediumListReader reader;
  ASSERT_TRUE(reader.Parse(List(Medium("10", properties, PrintMode("8") + PrintMode("12", "unidir"))).c_str(), ""));
  EXPECT_EQ(reader.counter, "17");
  MediumEntry* entry = reader.FindMedium("10");
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->longName, "Long 10");
  ASSERT_EQ(entry->settings.size(), 2u);

  // Built by hand to equal the fixture's fixed values; the selectors stay empty, since the lookup
  // ignores them.
  PrintModeSelector eight;
  eight.HorizResolution = eight.VertResolution = 600;
  eight.Bpp = 2;
  eight.Passes = 8;
  eight.Speed = 40;
  eight.Direction = bidir;
  eight.InkLevel = high;
  const MediaSettings* s = entry->FindSettings(eight);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->DryTemp.min, 50);  // the matching condition's setting
  EXPECT_TRUE(s->DryTemp.cond);  // set by the reader for conditional settings
  // CureTemp stands outside the condition, so it keeps the unconditional flag even in the matching
  // mode.
  EXPECT_FALSE(s->CureTemp.cond);
  EXPECT_EQ(s->CureTemp.numericList, 5);
  EXPECT_EQ(s->OutputTension.min, -3);
  EXPECT_FALSE(s->OutputTension.absent);
  EXPECT_TRUE(s->BowCompensation.absent);
  EXPECT_TRUE(s->InterSwathDelayOffset.absent);
  EXPECT_TRUE(s->Cutter.numericList);
  EXPECT_FLOAT_EQ(s->DryPowerMin.max, 2.25f);

  PrintModeSelector twelve = eight;
  twelve.Passes = 12;
  twelve.Direction = unidir;
  ASSERT_TRUE(entry->FindSettings(twelve));
  EXPECT_EQ(entry->FindSettings(twelve)->DryTemp.min, 1);  // no condition for 12 passes
  // Direction is part of the key: the 12-pass mode exists only as unidir, so this lookup must
  // miss.
  twelve.Direction = bidir;
  EXPECT_EQ(entry->FindSettings(twelve), nullptr);
  EXPECT_EQ(reader.FindMedium("11"), nullptr);
}

// Each case pairs one unreadable medium with a good one. Parse still returns true because the good
// one is stored.
TEST(MediumSettings, ABadMediumIsDroppedAndTheOthersStay) {
  const std::string good = Medium("1", RequiredSettings(), PrintMode("8"));
  // Every case breaks one thing: a word outside the known set, a missing attribute (Speed) or
  // setting, a fraction where a whole number is needed, or "yes" as a bool.
  struct Case {
    const char* why;
    std::string medium;
  } cases[] = {
      {"direction", Medium("2", RequiredSettings(), PrintMode("8", "sideways"))},
      {"ink level", Medium("2", RequiredSettings(), PrintMode("8", "bidir", "", "medium"))},
      {"missing print-mode attribute",
       Medium("2", RequiredSettings(),
              "<printmodeList:printmode HorizResolution=\"600\" VertResolution=\"600\" Bpp=\"2\" Passes=\"8\" "
              "Direction=\"bidir\" Inklevel=\"low\"/>")},
      {"missing required setting", Medium("2", RequiredSettings("Vacuum"), PrintMode("8"))},
      {"missing float setting", Medium("2", RequiredSettings("DryPowerMin"), PrintMode("8"))},
      {"decimal passes", Medium("2", RequiredSettings(), PrintMode("12.5"))},
      {"bad bool", Medium("2", RequiredSettings("Cutter", Setting("Cutter", "0", "yes", "1")), PrintMode("8"))},
  };
  for (const Case& c : cases) {
    MediumListReader reader;
    EXPECT_TRUE(reader.Parse(List(good + c.medium).c_str(), "")) << c.why;
    EXPECT_TRUE(reader.FindMedium("1")) << c.why;
    EXPECT_FALSE(reader.FindMedium("2")) << c.why;
  }
  // With no readable medium left nothing is stored, so the result turns false even though the XML
  // itself is valid.
  MediumListReader onlyBad;
  EXPECT_FALSE(onlyBad.Parse(List(cases[0].medium).c_str(), ""));
}

// The starting context imitates Build at work on medium "7": the word "Buffer" followed by the
// key.
TEST(MediumSettings, NumberReadersAndTheirMessages) {
  std::string context = "Buffer::7";
  // The medium can be empty, because the readers called here get their maps as arguments.
  const MediumBuildContext reader(MediumData{}, &context);
  // Both ends of the 16-bit range are tried together with the first value beyond each. "12abc"
  // reads as 12 because text after the number is ignored, while "abc" fails one level deeper, in
  // FindDouble, and so names both readers.
  struct Case {
    const char* text;
    int value;  // when error is null
    const char* error;
  } cases[] = {
      {"12.0", 12, nullptr},
      {"12abc", 12, nullptr},
      {"  -32768", -32768, nullptr},
      {"32767", 32767, nullptr},
      {"12.5", 0, "Buffer::7::FindVal<short>::Passes::decimal places lost"},
      {"32768", 0, "Buffer::7::FindVal<short>::Passes::too big"},
      {"-32769", 0, "Buffer::7::FindVal<short>::Passes::too small"},
      {"abc", 0, "Buffer::7::FindVal<short>::Passes::FindVal<double>::Passes"},
  };
  for (const Case& c : cases) {
    const std::map<std::string, std::string> map{{"Passes", c.text}};
    if (!c.error) {
      EXPECT_EQ(reader.FindShort(map, "Passes"), c.value) << c.text;
      continue;
    }
    try {
      reader.FindShort(map, "Passes");
      // Reached only if nothing was thrown; without it a reader that wrongly accepts the text
      // would pass unnoticed.
      ADD_FAILURE() << c.text << " read";
    } catch (const std::string& error) {
      EXPECT_EQ(error, c.error);
    }
    // The failing cases arrive here after the throw has unwound every guard, so the shared string
    // must be as it was at the start.
    EXPECT_EQ(context, "Buffer::7") << "the context is cut back";
  }
  try {
    // Several attributes are missing, but min is read first and ends the call. Each nested reader
    // adds its own part to the message, down to FindString.
    reader.GetShortSetting({{"DryTemp", {{"max", "1"}}}}, "DryTemp");
    ADD_FAILURE();
  } catch (const std::string& error) {
    EXPECT_EQ(error, "Buffer::7::GetPropertySetting::DryTemp::FindVal<short>::min::FindVal<double>::min::FindString::min");
  }
  try {
    // Here the setting itself is missing, so the path ends at the map lookup and no attribute is
    // named.
    reader.GetShortSetting({}, "DryTemp");
    ADD_FAILURE();
  } catch (const std::string& error) {
    EXPECT_EQ(error, "Buffer::7::GetPropertySetting::DryTemp::map<>");
  }
  EXPECT_EQ(reader.FindBool({{"b", "true"}}, "b"), true);
  EXPECT_EQ(reader.FindBool({{"b", "0"}}, "b"), false);
  EXPECT_EQ(reader.FindDirection({{"d", "unidir"}}, "d"), unidir);
  EXPECT_EQ(reader.FindInkLevel({{"i", "low"}}, "i"), low);
}

// The empty second condition acts as a catch-all. "8.0" equals 8 as a number but not as text, so
// it falls through to that one, or to null when there is none.
TEST(MediumSettings, ConditionsMatchByExactText) {
  const std::vector<MediumCondition> conditions = {
      {{{"Passes", "8"}}, {}},
      {{}, {}},
  };
  EXPECT_EQ(FindMatchingCondition(conditions, {{"Passes", "8"}, {"Speed", "40"}}), &conditions[0]);
  EXPECT_EQ(FindMatchingCondition(conditions, {{"Passes", "8.0"}}), &conditions[1]);  // the empty one
  EXPECT_EQ(FindMatchingCondition({conditions[0]}, {{"Passes", "8.0"}}), nullptr);
}

// Both modes have equal key fields, so they collapse into one record: the later settings overwrite
// the earlier ones, but the map keeps its first key.
TEST(MediumSettings, SelectorsDoNotSeparatePrintModes) {
  const std::string modes = PrintMode("8", "bidir", "<printmodeList:Selector key=\"a\" value=\"1\"/>") +
                            PrintMode("8", "bidir", "<printmodeList:Selector key=\"b\" value=\"2\"/>");
  MediumListReader reader;
  ASSERT_TRUE(reader.Parse(List(Medium("10", RequiredSettings(), modes)).c_str(), ""));
  MediumEntry* entry = reader.FindMedium("10");
  ASSERT_EQ(entry->settings.size(), 1u);
  PrintModeSelector probe = entry->settings.begin()->first;
  // Clearing the selectors proves that FindSettings fills them in again from the stored key.
  probe.selectors.clear();
  ASSERT_TRUE(entry->FindSettings(probe));
  EXPECT_EQ(probe.selectors, (std::map<std::string, std::string>{{"a", "1"}}));  // the earlier selector map
}

TEST(MediumSettings, CounterOnlyAndEmptyMedia) {
  MediumListReader reader;
  EXPECT_TRUE(reader.Parse(List(Medium("10", RequiredSettings(), PrintMode("8"))).c_str(), "COUNTER_ONLY"));
  EXPECT_EQ(reader.counter, "17");
  EXPECT_TRUE(reader.media.empty());

  // Required settings are read once per print mode, so a medium without modes has nothing to fail
  // on and is stored empty.
  EXPECT_TRUE(reader.Parse(List(Medium("20", "", "")).c_str(), ""));
  ASSERT_TRUE(reader.FindMedium("20"));
  EXPECT_TRUE(reader.FindMedium("20")->settings.empty());
  // Empty and unclosed texts both fail before Build starts, so medium "20" from the earlier call
  // is still there.
  EXPECT_FALSE(reader.Parse("", ""));
  EXPECT_FALSE(reader.Parse("<MediumList>", ""));
  EXPECT_TRUE(reader.FindMedium("20"));  // earlier media stay
}

// Codes are built from parts: 23041 is 20000 for speed, 3000 for 300 dpi, 40 for 4 passes and 1
// for the variant. Speed codes exist for 3601 and 3603 but not 3602, and 3629 lies just past a
// model range without entries. Code 3141 would mean 14 passes, which no table has.
TEST(PrintModeTables, LookUps) {
  struct Case {
    int model, code;
    bool found;
  } cases[] = {{3601, 23041, true}, {3602, 23041, false}, {3603, 26162, true}, {3602, 6282, true},
               {3602, 12182, true}, {3602, 3021, false},  {3601, 3021, true},  {3610, 3041, false},
               {3613, 6041, false}, {3622, 3041, false},  {3628, 3041, false}, {3629, 3041, true},
               {3602, 3141, false}, {3602, 0, false}};
  for (const Case& c : cases) EXPECT_EQ(FindPrintModeEntry(c.model, c.code) != nullptr, c.found) << c.model << " " << c.code;

  // 26102 splits into speed, 600 dpi, 10 passes and variant 2, and the checks below confirm each
  // part in the row.
  const PrintModeTableEntry* speedHighInk = FindPrintModeEntry(3601, 26102);
  ASSERT_TRUE(speedHighInk);
  EXPECT_EQ(speedHighInk->horizontalResolution, 600);
  EXPECT_EQ(speedHighInk->passes, 10);
  EXPECT_EQ(speedHighInk->speed, 60);
  EXPECT_EQ(speedHighInk->inkMode, 6);
  EXPECT_STREQ(speedHighInk->name, "10 pass HiInk Speed");
  EXPECT_STREQ(FindPrintModeEntry(3602, 12182)->name, "18 pass FixDot HiLight");
  // A fixed-dot row, recognisable by its 18 passes, has 1 for Bpp where the other kinds have 2.
  EXPECT_EQ(FindPrintModeEntry(3602, 3181)->Bpp, 1);

  // Direction 1 must map to bidir, and ink mode 6 to high.
  const PrintModeSelector selector = MakePrintModeSelector(*speedHighInk, 1);
  EXPECT_EQ(selector.HorizResolution, 600);
  EXPECT_EQ(selector.Passes, 10);
  EXPECT_EQ(selector.Speed, 60);
  EXPECT_EQ(selector.Bpp, 2);
  EXPECT_EQ(selector.Direction, bidir);
  EXPECT_EQ(selector.InkLevel, high);
  // A plain row has ink mode 3, and anything other than 6 becomes low.
  EXPECT_EQ(MakePrintModeSelector(*FindPrintModeEntry(3602, 3041), 0).InkLevel, low);
}
