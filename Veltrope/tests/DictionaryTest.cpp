// The English dictionary delivered beside the driver library, read by the real loader.
#include <filesystem>

#include <gtest/gtest.h>

#include "Localization/LanguageCodes.h"
#include "Localization/ProgramFolder.h"
#include "Localization/TranslationDictionary.h"
#include "Localization/VarnockXmlDocument.h"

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
    EXPECT_NE(text, key) << key;
  }
}
