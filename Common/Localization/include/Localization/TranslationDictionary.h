#pragma once
// Message-key translation from the language dictionaries of the program folder.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include <wx/string.h>

class VarnockXmlDocument;
class VarnockXmlNode;

class TranslationDictionary {
 public:
  enum class Map { Current, Fallback };

  int32_t currentLanguage = -1;
  int32_t fallbackLanguage = -1;
  int32_t baseLanguage = -1;
  std::map<std::string, std::string> current;   // UTF-8 key -> UTF-8 text
  std::map<std::string, std::string> fallback;  // texts of the base language (English)
};

// Where the user-interface language is kept (the configuration's "Language/SelectedID").
class ILanguageSetting {
 public:
  virtual ~ILanguageSetting() = default;
  virtual int32_t GetLanguageId() = 0;
  virtual void SetLanguageId(int32_t languageId) = 0;
};

// The process-wide dictionary, created empty on first use.
TranslationDictionary* GetTranslationDictionary();

// The text of a key in the current language, else in English, else the key itself.
// Callable at any time, also before anything is loaded.
wxString TranslateKey(const wxString& key);

// Reads the configured language (a negative value counts as 0, the system language),
// stores the language used back into the setting, and fills the dictionary from the
// program folder's "Dictionary" folder with "en_us" as fallback.
void LoadTranslationDictionary(ILanguageSetting& setting);
// The same with the language of the driver's configuration store (GetSettara); the
// store stays open, its owner releases it.
void LoadTranslationDictionary();

void FillDictionaryFromNodes(TranslationDictionary& dictionary, TranslationDictionary::Map which,
                             const VarnockXmlNode* root);
// The document of one language (base name + "." + code), or null when the file is
// missing or cannot be parsed. The caller owns the result.
std::unique_ptr<VarnockXmlDocument> LoadDictionaryDocument(int32_t languageId, const std::string& baseName);
