#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "Localization/TranslationDictionary.h"
#include "Localization/VarnockXmlDocument.h"

// Only the English texts of the dictionary delivered beside the binaries, for as long as it lives:
// captures read as the user sees them. The texts a fixture gave are set aside and come back after.
class DeliveredEnglish {
 public:
  DeliveredEnglish() : m_current(Dictionary().current), m_fallback(Dictionary().fallback) {
    Dictionary().current.clear();
    Dictionary().fallback.clear();
    const std::string base =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().string() + "/Dictionary/Dictionary";
    const auto document = LoadDictionaryDocument(1033, base);
    if (document && document->GetRoot())
      FillDictionaryFromNodes(Dictionary(), TranslationDictionary::Map::Fallback, document->GetRoot());
  }
  ~DeliveredEnglish() {
    Dictionary().current = m_current;
    Dictionary().fallback = m_fallback;
  }
  DeliveredEnglish(const DeliveredEnglish&) = delete;
  DeliveredEnglish& operator=(const DeliveredEnglish&) = delete;
  bool Loaded() const { return !GetTranslationDictionary()->fallback.empty(); }

 private:
  static TranslationDictionary& Dictionary() { return *GetTranslationDictionary(); }

  std::map<std::string, std::string> m_current;
  std::map<std::string, std::string> m_fallback;
};
