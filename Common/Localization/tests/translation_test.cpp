/*
 * Tests loading and lookup end to end: the fixture tests write small dictionary files into a
 * temporary program folder, load them for a chosen LCID and check the resulting texts and maps.
 * The dictionary is process-wide and outlives a test, so each fixture test relies on its own load
 * to replace it. The two tests without the fixture look at the unloaded state. The last test takes
 * its language from the configuration store instead of an in-memory setting.
 */
#include <gtest/gtest.h>

#include "Localization/LanguageCodes.h"
#include "Localization/LoginResultMessage.h"
#include "Localization/MessageKeys.h"
#include "Localization/ProgramFolder.h"
#include "Localization/TranslationDictionary.h"
#include "settara/ISettara.h"
#include "test_support.h"

namespace {

// Keeps the language in memory and counts the writes, so a test can see what a load stored and how
// often.
class StoredLanguage : public ILanguageSetting {
 public:
  explicit StoredLanguage(int32_t id) : value(id) {}
  int32_t GetLanguageId() override { return value; }
  void SetLanguageId(int32_t id) override {
    value = id;
    ++writes;
  }
  int32_t value;
  int writes = 0;
};

// Mixes ordinary texts with edge cases for the reader: a repeated name, an entry without Value, a
// lower-case attribute name and an entry one level too deep. The texts with %%, %d and %n exercise
// FormatWithText.
const char* kEnglishText =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
    "<Dictionary>\r\n"
    "  <String Name=\"kBoth\" Value=\"Both (en)\"/>\r\n"
    "  <String Name=\"kEnglishOnly\" Value=\"English only\"/>\r\n"
    "  <String Name=\"kTwice\" Value=\"first\"/>\r\n"
    "  <String Name=\"kTwice\" Value=\"second\"/>\r\n"
    "  <String Name=\"kNoValue\"/>\r\n"
    "  <String name=\"kLowerCase\" Value=\"ignored\"/>\r\n"
    "  <Group><String Name=\"kDeep\" Value=\"ignored\"/></Group>\r\n"
    "  <String Name=\"kCannotLogin\" Value=\"Cannot log in to %s.\"/>\r\n"
    "  <String Name=\"kUnknownUser\" Value=\"User %s is unknown (100%%).\"/>\r\n"
    "  <String Name=\"Unsupported server\" Value=\"%s is not supported %d %n %s\"/>\r\n"
    "  <String Name=\"kSameUserAlreadyLoggedin\" Value=\"Already logged in\"/>\r\n"
    "  <String Name=\"kInvalidPassword\" Value=\"Wrong password\"/>\r\n"
    "  <String Name=\"kUserAccountLockedByAdmin\" Value=\"Locked\"/>\r\n"
    "  <String Name=\"kUserLoginsHeld\" Value=\"Held\"/>\r\n"
    "  <String Name=\"kUnknownErrorCode\" Value=\"Unknown error\"/>\r\n"
    "  <String Name=\"kConfirm\" Value=\"Confirm!\"/>\r\n"
    "  <String Name=\"kLAB\" Value=\"L*a*b*\"/>\r\n"
    "</Dictionary>\r\n";

// Has no XML declaration and a root name outside ASCII, so it relies on UTF-8 being the default
// and on the root's name not mattering.
const char* kGermanText =
    "<Wörterbuch>"
    "<String Name=\"kBoth\" Value=\"Beide (de) \xC3\xA4\"/>"
    "<String Name=\"kGermanOnly\" Value=\"Nur deutsch\"/>"
    "</Wörterbuch>";

class Dictionaries : public ::testing::Test {
 protected:
  // The trailing slash is required, because the loader appends "Dictionary/Dictionary" without a
  // separator.
  void SetUp() override { SetProgramFolder(wxString::FromUTF8(dir.path().string() + "/")); }
  // The suffix includes its dot; an empty one writes the plain file that serves a language without
  // a code.
  void WriteDictionary(const std::string& suffix, const std::string& text) {
    dir.write("Dictionary/Dictionary" + suffix, text);
  }
  // GoogleTest builds a new fixture object for each test, so each one starts with an empty folder.
  TempFolder dir;
};

}  // namespace

// With both maps empty, keys come back unchanged. The last line shows that a key can itself be
// readable English.
TEST(TranslateKey, WorksBeforeAnyDictionaryIsLoaded) {
  EXPECT_EQ(TranslateKey(wxString()), wxString());
  EXPECT_EQ(TranslateKey("kPassword"), "kPassword");
  EXPECT_EQ(TranslateKey(kAcceptChgs), "kAcceptChgs");
  EXPECT_EQ(TranslateKey(kTxt_Use_media_profile), "Use media profile");
}

TEST_F(Dictionaries, CurrentLanguageThenEnglishThenTheKey) {
  WriteDictionary(".en_us", kEnglishText);
  WriteDictionary(".de_de", kGermanText);
  StoredLanguage setting(1031);
  LoadTranslationDictionary(setting);

  // Compared as UTF-8 bytes, so the umlaut is checked without depending on how a narrow literal
  // would be converted.
  EXPECT_EQ(std::string(TranslateKey("kBoth").utf8_str()), "Beide (de) \xC3\xA4");
  EXPECT_EQ(TranslateKey("kGermanOnly"), "Nur deutsch");
  EXPECT_EQ(TranslateKey("kEnglishOnly"), "English only");
  EXPECT_EQ(TranslateKey("kMissing"), "kMissing");
  EXPECT_EQ(TranslateKey(""), "");
  EXPECT_EQ(TranslateKey("kTwice"), "second");         // the later entry wins
  EXPECT_EQ(TranslateKey("kNoValue"), "kNoValue");     // needs both attributes
  EXPECT_EQ(TranslateKey("kLowerCase"), "kLowerCase"); // attribute names are case-sensitive
  EXPECT_EQ(TranslateKey("kDeep"), "kDeep");           // only children of the root count
  EXPECT_EQ(setting.value, 1031);

  const TranslationDictionary* d = GetTranslationDictionary();
  EXPECT_EQ(d->currentLanguage, 1031);
  EXPECT_EQ(d->fallbackLanguage, 1033);
  EXPECT_EQ(d->baseLanguage, 1033);
}

TEST_F(Dictionaries, MessageKeyConstantsTranslateByTheirKey) {
  WriteDictionary(".en_us", kEnglishText);
  StoredLanguage setting(1033);
  LoadTranslationDictionary(setting);
  EXPECT_EQ(TranslateKey(kConfirm), "Confirm!");
  // Only the kConfirm entry has the text "Confirm!", so all three constants must hold that same
  // key.
  EXPECT_EQ(TranslateKey(kConfirm_2), "Confirm!");
  EXPECT_EQ(TranslateKey(kConfirm_3), "Confirm!");
  EXPECT_EQ(TranslateKey(kLAB), "L*a*b*");
  // Keys are case-sensitive: kLAB has an entry, kLab has none and comes back as itself.
  EXPECT_EQ(TranslateKey(kLab), "kLab");
  EXPECT_EQ(TranslateKey(kSending_File), "kSending File ");
  EXPECT_EQ(TranslateKey(kTxt_SaveEllipsis), "Save...");
}

TEST_F(Dictionaries, SystemLanguageIsUsedAndStoredForZeroOrNegative) {
  WriteDictionary(".en_us", kEnglishText);
  for (int32_t configured : {0, -1}) {
    StoredLanguage setting(configured);
    LoadTranslationDictionary(setting);
    EXPECT_EQ(setting.writes, 1);
    // The system language depends on the machine, so the expected value is looked up instead of
    // written down.
    EXPECT_EQ(setting.value, GetSystemUiLanguageId(-1));
    EXPECT_EQ(GetTranslationDictionary()->currentLanguage, setting.value);
  }
}

TEST_F(Dictionaries, EnglishFillsBothMapsWhenTheLanguageFileIsUnusable) {
  WriteDictionary(".en_us", kEnglishText);
  // The element is never closed, so expat rejects the file and the loader falls back to the
  // English texts.
  WriteDictionary(".fr_fr", "<broken>");
  struct Case {
    int32_t language;
    const char* why;
  } cases[] = {{1033, "English itself"}, {1037, "no code for the language, no suffix-less file"},
               {1036, "French file cannot be parsed"}, {1049, "Russian file missing"}};
  for (const Case& c : cases) {
    // Catches the parse errors that the French case logs; what it collects is not checked.
    CapturedLog log;
    StoredLanguage setting(c.language);
    LoadTranslationDictionary(setting);
    // at() throws for a missing key, so an empty map fails the test as well.
    EXPECT_EQ(GetTranslationDictionary()->current.at("kEnglishOnly"), "English only") << c.why;
    EXPECT_EQ(GetTranslationDictionary()->fallback.at("kEnglishOnly"), "English only") << c.why;
  }
}

TEST_F(Dictionaries, SuffixlessFileServesALanguageWithoutCode) {
  WriteDictionary(".en_us", kEnglishText);
  WriteDictionary("", "<d><s Name=\"kBoth\" Value=\"plain\"/></d>");
  // 1037 has no code, so its file name gets no suffix and the plain file supplies the current
  // language. Its text for kBoth therefore comes before the English one.
  StoredLanguage setting(1037);
  LoadTranslationDictionary(setting);
  EXPECT_EQ(TranslateKey("kBoth"), "plain");
}

TEST_F(Dictionaries, NothingLoadsWithoutTheEnglishFile) {
  WriteDictionary(".de_de", kGermanText);
  StoredLanguage setting(1031);
  LoadTranslationDictionary(setting);
  // The German file exists, but the loader reads the current language only after English has given
  // entries, so the key comes back.
  EXPECT_EQ(TranslateKey("kGermanOnly"), "kGermanOnly");
  EXPECT_TRUE(GetTranslationDictionary()->current.empty());
}

TEST_F(Dictionaries, ALaterLoadReplacesTheWholeDictionary) {
  WriteDictionary(".en_us", kEnglishText);
  WriteDictionary(".de_de", kGermanText);
  WriteDictionary(".fr_fr", "<d><s Name=\"kBoth\" Value=\"Les deux\"/></d>");
  StoredLanguage german(1031);
  LoadTranslationDictionary(german);
  // Stops the test if the German text is not there, since its absence after the second load would
  // then prove nothing.
  ASSERT_EQ(TranslateKey("kGermanOnly"), "Nur deutsch");
  StoredLanguage french(1036);
  LoadTranslationDictionary(french);
  EXPECT_EQ(TranslateKey("kBoth"), "Les deux");
  EXPECT_EQ(TranslateKey("kGermanOnly"), "kGermanOnly");  // no German text left behind
  EXPECT_EQ(GetTranslationDictionary()->currentLanguage, 1036);
}

TEST_F(Dictionaries, LoginResultMessages) {
  WriteDictionary(".en_us", kEnglishText);
  StoredLanguage setting(1033);
  LoadTranslationDictionary(setting);
  struct Case {
    int32_t result;
    const char* message;
  } cases[] = {
      {1, "Cannot log in to rip01."},
      {16, "Cannot log in to rip01."},
      {8, "Already logged in"},
      {9, "User anna is unknown (100%)."},
      {10, "rip01 is not supported %d %n %s"},  // extra conversions stay text
      {11, "Wrong password"},
      {13, "Locked"},
      {14, "Held"},
      {4, "Unknown error"},
      {0, "Unknown error"},
      {-7, "Unknown error"},
  };
  // Result 9 shows both rules of FormatWithText: %s takes the user name and %% becomes a single %.
  // Results 4, 0 and -7 have no case of their own and reach the default message.
  for (const Case& c : cases)
    EXPECT_EQ(GetLoginResultMessage(c.result, "rip01", "anna"), c.message) << c.result;
}

TEST(LoginResultMessage, UntranslatedKeysAreShownAsThey) {
  *GetTranslationDictionary() = TranslationDictionary{};  // nothing left loaded by another case
  // The bare key contains no %s, so the server name has no place to go and does not appear.
  EXPECT_EQ(GetLoginResultMessage(1, "rip01", "anna"), "kCannotLogin");
  EXPECT_EQ(GetLoginResultMessage(12, "rip01", "anna"), "kUnknownErrorCode");
}

TEST_F(Dictionaries, ConfiguredLanguageComesFromTheConfigurationStore) {
  WriteDictionary(".en_us", kEnglishText);
  WriteDictionary(".de_de", kGermanText);
  ISettara* store = GetSettara();
  // Stops the test on null, because the following lines use the pointer.
  ASSERT_TRUE(store);
  ASSERT_TRUE(store->Initialize(dir.path().string() + "/Veltrope_Config.xml"));
  store->SetLanguageId(1031);
  // The overload without arguments calls GetSettara itself, so the test relies on both calls
  // reaching the same store.
  LoadTranslationDictionary();
  EXPECT_EQ(TranslateKey("kGermanOnly"), "Nur deutsch");

  store->SetLanguageId(-5);  // negative: the system language, stored back
  LoadTranslationDictionary();
  EXPECT_EQ(store->GetLanguageId(), GetSystemUiLanguageId(-1));
  store->Release();
}
