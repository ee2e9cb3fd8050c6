// The English dictionary delivered beside the driver library, read by the real loader.
#include <cctype>
#include <filesystem>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "Localization/LanguageCodes.h"
#include "Localization/ProgramFolder.h"
#include "Localization/TranslationDictionary.h"
#include "Localization/VarnockXmlDocument.h"
#include "ShownKeys.h"

namespace {

namespace fs = std::filesystem;

constexpr int32_t kEnglishUs = 1033;

class English : public ILanguageSetting {
 public:
  int32_t GetLanguageId() override { return kEnglishUs; }
  void SetLanguageId(int32_t) override {}
};

// The build places the dictionary beside the binaries, where this test program lives too.
std::string BinFolder() { return fs::read_symlink("/proc/self/exe").parent_path().string() + "/"; }

const TranslationDictionary& DeliveredTexts() {
  SetProgramFolder(wxString::FromUTF8(BinFolder()));
  English setting;
  LoadTranslationDictionary(setting);
  return *GetTranslationDictionary();
}

// A key in the message-key style ("kName", "k_Client_Name", "K_Name", "S_Name", "sName") is no
// English text; a plain word or sentence may be its own.
bool HasKeyStyle(const std::string& key) {
  if (key.size() < 2) return false;
  const unsigned char second = key[1];
  switch (key[0]) {
    case 'k': return std::isupper(second) || second == '_';
    case 's': return std::isupper(second);
    case 'K':
    case 'S': return second == '_';
    default: return false;
  }
}

// Keys shown as they stand in every language, so no dictionary holds them.
const std::set<std::string> kOwnTexts = {
    "--",    // the dash of a value that is not known
    "  --",  // the same dash indented under a caption
};

}  // namespace

TEST(DeliveredDictionary, ParsesAsXmlAndTranslatesTheWindowsKeys) {
  const std::string baseName = BinFolder() + "Dictionary/Dictionary";
  ASSERT_TRUE(fs::exists(baseName + ".en_us"));
  const auto document = LoadDictionaryDocument(kEnglishUs, baseName);
  ASSERT_NE(document, nullptr);
  ASSERT_NE(document->GetRoot(), nullptr);

  SetProgramFolder(wxString::FromUTF8(BinFolder()));
  English setting;
  LoadTranslationDictionary(setting);

  const std::pair<const char*, const char*> shown[] = {
      {"kOk", "OK"},
      {"kmm", "mm"},
      {"kQorvikMColorMode", "Color mode"},
      {"k_Client_MenuMediaConfigrationTile", "Media configuration"},
      {"k_Client_Grommet_Distance_Corner", "Distance from job corner to first grommet mark (offset)"},
      {"kEmbededProIfAvailable", "Use embedded profile, if available"},
      {"kLAB", "L*a*b*"},
  };
  for (const auto& [key, text] : shown) EXPECT_EQ(TranslateKey(key), wxString::FromUTF8(text)) << key;
}

TEST(DeliveredDictionary, EveryEntryHasATextOfItsOwn) {
  SetProgramFolder(wxString::FromUTF8(BinFolder()));
  English setting;
  LoadTranslationDictionary(setting);
  const TranslationDictionary* dictionary = GetTranslationDictionary();
  EXPECT_GT(dictionary->fallback.size(), 900u);
  for (const auto& [key, text] : dictionary->fallback) {
    EXPECT_FALSE(text.empty()) << key;
    if (HasKeyStyle(key)) {
      EXPECT_NE(text, key) << key;
    }
  }
}

// Every key the sources hand to translation, found by reading them.
TEST(DeliveredDictionary, HoldsATextForEveryKeyTheCodeShows) {
  const ShownKeys shown = CollectShownKeys(VT_SOURCE_DIR, {"Common", "Qorvik", "Shared", "Veltrope", "doorlin"});
  ASSERT_FALSE(shown.empty());
  const auto& texts = DeliveredTexts().fallback;
  std::ostringstream missing;
  size_t count = 0;
  for (const auto& [key, files] : shown) {
    if (texts.count(key) || kOwnTexts.count(key)) continue;
    ++count;
    missing << "  \"" << key << "\" (" << *files.begin() << ")\n";
  }
  EXPECT_EQ(count, 0u) << "keys without a text in the delivered dictionary:\n" << missing.str();
  for (const std::string& key : kOwnTexts) {
    EXPECT_TRUE(shown.count(key)) << "no longer shown: \"" << key << "\"";
    EXPECT_FALSE(texts.count(key)) << "has a text after all: \"" << key << "\"";
  }
}

// What counts as a key: a literal that reaches translation, directly or through a function, a
// table, a named constant or a list; a form's own label, a usage name, a format or a window name
// does not, nor a literal handed to a function of the same name that translates nothing.
TEST(ShownKeys, AreTheLiteralsThatReachTranslation) {
  const ShownKeys shown = CollectShownKeys(VT_SHOWN_KEYS_FIXTURE, {"Forms", "Other"});
  std::set<std::string> keys;
  for (const auto& entry : shown) keys.insert(entry.first);
  const std::set<std::string> expected = {
      "kBusy",      "kCaption", "kColumnTitle", "kDirect", "kFirst",  "kGlobalKey", "kIdle",   "kLabelA",
      "kModeA",     "kModeB",   "kNamed",       "kNote",   "kOff",    "kOn",        "kSecond", "kUnreadGlobalKey",
  };
  EXPECT_EQ(keys, expected);
  EXPECT_EQ(shown.at("kNamed"), std::set<std::string>{"Forms/src/Form.cpp"});
}
