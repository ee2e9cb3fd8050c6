#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "Localization/TranslationDictionary.h"
#include "Localization/VarnockXmlDocument.h"

// The English texts of the dictionary delivered beside the binaries, for as long as it lives:
// captures read as the user sees them.
class DeliveredEnglish {
 public:
  DeliveredEnglish() : m_kept(GetTranslationDictionary()->fallback) {
    const std::string base =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().string() + "/Dictionary/Dictionary";
    const auto document = LoadDictionaryDocument(1033, base);
    if (document && document->GetRoot())
      FillDictionaryFromNodes(*GetTranslationDictionary(), TranslationDictionary::Map::Fallback, document->GetRoot());
  }
  ~DeliveredEnglish() { GetTranslationDictionary()->fallback = m_kept; }
  DeliveredEnglish(const DeliveredEnglish&) = delete;
  DeliveredEnglish& operator=(const DeliveredEnglish&) = delete;
  bool Loaded() const { return GetTranslationDictionary()->fallback.size() > m_kept.size(); }

 private:
  std::map<std::string, std::string> m_kept;
};
