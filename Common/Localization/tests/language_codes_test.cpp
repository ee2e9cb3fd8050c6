/*
 * Checks the LCID table, the mapping from toolkit languages to LCIDs, locale initialisation and
 * text formatting. Each test walks through a table of cases and prints the input of a failing one,
 * so a new case is usually one more row. The locale test depends on what the machine has installed
 * and works out its expectation with the same availability check as the code.
 */
#include <gtest/gtest.h>

#include <wx/intl.h>
#include <wx/log.h>

#include "Localization/LanguageCodes.h"
#include "Localization/TextFormat.h"

TEST(LanguageCodeTable, CodesAndFileNames) {
  LanguageCodeTable table;
  BuildLanguageCodeTable(table);
  // Pins the number of rows, so one that is added or lost shows up even if no case below names it.
  EXPECT_EQ(table.codes.size(), 32u);
  EXPECT_EQ(table.languageId, 1033);
  struct Case {
    int32_t lcid;
    const char* code;
  } cases[] = {{1031, "de_de"}, {2070, "pt_PT"}, {1032, "gr"}, {5146, "bo"}, {2052, "zh_cn"},
               {1028, "zh_tw"}, {9999, "en_us"}, {1037, "en_us"}, {0, "en_us"}, {-1, "en_us"}};
  for (const Case& c : cases) EXPECT_EQ(GetLanguageCode(table, c.lcid), c.code) << c.lcid;

  EXPECT_EQ(AppendLanguageCode(table, "/p/Dictionary/Dictionary"), "/p/Dictionary/Dictionary.en_us");
  table.languageId = 3082;
  EXPECT_EQ(AppendLanguageCode(table, "D"), "D.es_es");
  // 1037 has no row: GetLanguageCode answers "en_us" for it above, while AppendLanguageCode adds
  // nothing.
  table.languageId = 1037;
  EXPECT_EQ(AppendLanguageCode(table, "D"), "D");
}

TEST(LanguageCodeTable, ToolkitLanguagesToLcids) {
  struct Case {
    int language;
    int32_t lcid;
  } cases[] = {
      {wxLANGUAGE_ENGLISH, 1033},
      {wxLANGUAGE_ENGLISH_US, 1033},
      {wxLANGUAGE_CHINESE_TAIWAN, 1028},
      {wxLANGUAGE_CHINESE_SIMPLIFIED, 2052},
      {wxLANGUAGE_GERMAN, 1031},
      {wxLANGUAGE_GERMAN_SWISS, 1031},
      {wxLANGUAGE_FRENCH, 1036},
      {wxLANGUAGE_FRENCH_BELGIAN, 2060},
      {wxLANGUAGE_JAPANESE, 1041},
      {wxLANGUAGE_RUSSIAN, 1049},
      {wxLANGUAGE_SPANISH, 3082},
      {wxLANGUAGE_SPANISH_VENEZUELA, 3082},
      {wxLANGUAGE_SERBIAN_LATIN, 2074},
      {wxLANGUAGE_SERBO_CROATIAN, 1050},
      {wxLANGUAGE_PORTUGUESE, 2070},
      {wxLANGUAGE_NORWEGIAN_NYNORSK, 1044},
      {wxLANGUAGE_UKRAINIAN, 1033},  // no row
      {wxLANGUAGE_TURKMEN, 1033},
      {5146, 5146},
      // Languages that wxWidgets 3.2 added for locales that had a language of their own.
      {wxLANGUAGE_GERMAN_GERMANY, 1031},
      {wxLANGUAGE_SPANISH_SPAIN, 3082},
      {wxLANGUAGE_FRENCH_FRANCE, 1036},
  };
  for (const Case& c : cases) EXPECT_EQ(GetSystemUiLanguageId(c.language), c.lcid) << c.language;
  // The system language differs between machines, so the two routes are compared with each other
  // and not with a fixed LCID.
  EXPECT_EQ(GetSystemUiLanguageId(-1), GetSystemUiLanguageId(GetSystemWxLanguage()));
}

// The handler is a lambda without captures, passed as a plain function pointer, so its count has
// to live outside the test.
static int gAsserts = 0;

// The named language when the system can set it, else English (United States), and never a
// second initialisation of the locale.
TEST(LanguageCodeTable, InitLocaleFromNameFallsBackInOneStep) {
  // Replaces the usual reaction to a failed wxWidgets assertion, so that failures are counted and
  // the test can go on. The old handler is put back at the end because the setting is
  // process-wide.
  const wxAssertHandler_t previous = wxSetAssertHandler(
      [](const wxString&, int, const wxString&, const wxString&, const wxString&) { ++gAsserts; });
  wxLog::EnableLogging(false);
  const struct {
    const char* name;
    int language;
  } cases[] = {
      {"de_de", wxLANGUAGE_GERMAN_GERMANY},
      {"fr_fr", wxLANGUAGE_FRENCH_FRANCE},
      {"ja_jp", wxLANGUAGE_JAPANESE_JAPAN},
      {"no-such-language", GetSystemWxLanguage()},
  };
  for (const auto& c : cases) {
    gAsserts = 0;
    // A fresh object for each case: it is initialised once and restores the previous locale when
    // the round ends.
    wxLocale locale;
    EXPECT_TRUE(InitLocaleFromName(locale, c.name)) << c.name;
    const int expected = wxLocale::IsAvailable(c.language) ? c.language : wxLANGUAGE_ENGLISH_US;
    EXPECT_EQ(locale.GetLanguage(), expected) << c.name;
    EXPECT_EQ(gAsserts, 0) << c.name;
  }
  wxLog::EnableLogging(true);
  wxSetAssertHandler(previous);
}

TEST(FormatWithText, OnlyTheFirstStringConversionTakesTheValue) {
  struct Case {
    const char* format;
    const char* expected;
  } cases[] = {
      {"Server %s down", "Server rip down"}, {"%s and %s", "rip and %s"}, {"100%% of %s", "100% of rip"},
      {"%d %n %x", "%d %n %x"},              {"ends with %", "ends with %"}, {"", ""},
  };
  // In "100%% of %s" the doubled sign gives one % and does not use up the value, so the later %s
  // still takes it.
  for (const Case& c : cases) EXPECT_EQ(FormatWithText(c.format, "rip"), c.expected) << c.format;
}
