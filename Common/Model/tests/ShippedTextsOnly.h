#pragma once
// While it lives, the windows read only the English texts of the dictionary delivered beside the
// binaries: the test dictionary's own texts are set aside, so what a capture shows and a test
// measures is what a user gets.
#include <filesystem>
#include <map>
#include <string>
#include <utility>

#include "Localization/TranslationDictionary.h"
#include "Localization/VarnockXmlDocument.h"

class ShippedTextsOnly {
 public:
  ShippedTextsOnly()
      : m_current(std::exchange(GetTranslationDictionary()->current, {})),
        m_fallback(std::exchange(GetTranslationDictionary()->fallback, {})) {
    const std::string base =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().string() + "/Dictionary/Dictionary";
    const auto document = LoadDictionaryDocument(1033, base);
    if (document && document->GetRoot())
      FillDictionaryFromNodes(*GetTranslationDictionary(), TranslationDictionary::Map::Fallback, document->GetRoot());
  }
  ~ShippedTextsOnly() {
    GetTranslationDictionary()->current = std::move(m_current);
    GetTranslationDictionary()->fallback = std::move(m_fallback);
  }
  ShippedTextsOnly(const ShippedTextsOnly&) = delete;
  ShippedTextsOnly& operator=(const ShippedTextsOnly&) = delete;

  bool Loaded() const { return !GetTranslationDictionary()->fallback.empty(); }

 private:
  std::map<std::string, std::string> m_current;
  std::map<std::string, std::string> m_fallback;
};
