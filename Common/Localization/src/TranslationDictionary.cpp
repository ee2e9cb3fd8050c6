/*
 * Loads translated texts from XML files and looks them up by key: first in the current language,
 * then in English, then falling back to the key itself. One dictionary serves the whole process.
 * Lookups hold its lock in shared mode, while a load builds a complete replacement privately and
 * takes the lock exclusively just for the final move. English must load with at least one entry,
 * or both maps stay empty.
 */
#include "Localization/TranslationDictionary.h"

#include <mutex>
#include <shared_mutex>

#include <wx/filefn.h>

#include "Localization/LanguageCodes.h"
#include "Localization/ProgramFolder.h"
#include "Localization/VarnockXmlDocument.h"

namespace {

constexpr int32_t kEnglishUs = 1033;

// Worker threads translate status texts while a later request may reload.
std::shared_mutex& dictionaryLock() {
  static std::shared_mutex lock;
  return lock;
}

std::string ToUtf8(const wxString& text) {
  const wxScopedCharBuffer utf8 = text.utf8_str();
  return std::string(utf8.data(), utf8.length());
}

}  // namespace

// The pointer stays valid until the process ends, but a load replaces what it points to.
// TranslateKey locks around its reads; this function takes no lock.
TranslationDictionary* GetTranslationDictionary() {
  static TranslationDictionary dictionary;
  return &dictionary;
}

wxString TranslateKey(const wxString& key) {
  if (key.empty()) return wxString();
  TranslationDictionary* dictionary = GetTranslationDictionary();
  const std::string utf8 = ToUtf8(key);
  std::shared_lock<std::shared_mutex> guard(dictionaryLock());
  auto found = dictionary->current.find(utf8);
  // An entry with an empty Value counts as found and gives an empty text, not the English one.
  if (found != dictionary->current.end()) return wxString::FromUTF8(found->second);
  found = dictionary->fallback.find(utf8);
  if (found != dictionary->fallback.end()) return wxString::FromUTF8(found->second);
  return key;
}

// Adds to the chosen map without clearing it, and a later child with the same Name overwrites an
// earlier one. Element names are not checked; text and comment nodes drop out because they carry
// no attributes.
void FillDictionaryFromNodes(TranslationDictionary& dictionary, TranslationDictionary::Map which,
                             const VarnockXmlNode* root) {
  if (!root) return;
  auto& target = which == TranslationDictionary::Map::Current ? dictionary.current : dictionary.fallback;
  for (const VarnockXmlNode* child = root->GetChildren(); child; child = child->GetNext()) {
    std::map<std::string, std::string> attributes;
    for (const VarnockXmlAttribute* a = child->GetAttributes(); a; a = a->GetNext())
      attributes.emplace(ToUtf8(a->GetName()), ToUtf8(a->GetValue()));  // the first of a name stays
    const auto name = attributes.find("Name");
    const auto value = attributes.find("Value");
    if (name != attributes.end() && value != attributes.end()) target[name->second] = value->second;
  }
}

namespace {

std::string DictionaryFileName(int32_t languageId, const std::string& baseName) {
  LanguageCodeTable table;
  BuildLanguageCodeTable(table);
  // Has to follow the build, which resets languageId to 1033.
  table.languageId = languageId;
  return AppendLanguageCode(table, baseName);
}

std::unique_ptr<VarnockXmlDocument> LoadDictionaryFile(const std::string& fileName) {
  // A missing file is an ordinary case and stays silent here; going on to Load would write errors
  // to the log.
  if (!wxFileExists(wxString::FromUTF8(fileName))) return nullptr;
  return std::unique_ptr<VarnockXmlDocument>(CXmlDocumentHelper::Load(fileName, "UTF-8"));
}

}  // namespace

std::unique_ptr<VarnockXmlDocument> LoadDictionaryDocument(int32_t languageId, const std::string& baseName) {
  return LoadDictionaryFile(DictionaryFileName(languageId, baseName));
}

void LoadTranslationDictionary(ILanguageSetting& setting) {
  int32_t configured = setting.GetLanguageId();
  if (configured < 0) configured = 0;

  // A later load (the next request in the same process) replaces the whole
  // dictionary, so that a changed language never leaves texts of the old one behind.
  TranslationDictionary loaded;
  loaded.currentLanguage = configured != 0 ? configured : GetSystemUiLanguageId(-1);
  loaded.fallbackLanguage = kEnglishUs;
  loaded.baseLanguage = kEnglishUs;
  // Stored even when unchanged, so a configured 0 or -1 is replaced by the LCID actually in use.
  setting.SetLanguageId(loaded.currentLanguage);

  // No separator is inserted, so the program folder must end with one: "/p/" gives
  // "/p/Dictionary/Dictionary".
  const std::string baseName = ToUtf8(GetProgramFolder() + "Dictionary/Dictionary");
  const std::string baseFile = DictionaryFileName(loaded.baseLanguage, baseName);
  if (auto english = LoadDictionaryFile(baseFile); english && english->GetRoot()) {
    FillDictionaryFromNodes(loaded, TranslationDictionary::Map::Fallback, english->GetRoot());
  }
  if (!loaded.fallback.empty()) {
    // The fallback language is the base language: where the current language has no file of
    // its own, or is the base language, its texts are the base file's, read once, not twice.
    const std::string currentFile = DictionaryFileName(loaded.currentLanguage, baseName);
    // Stays null for the base language itself, for a missing file and for one that fails to parse;
    // in each case the English texts are copied.
    std::unique_ptr<VarnockXmlDocument> preferred;
    if (currentFile != baseFile) preferred = LoadDictionaryFile(currentFile);
    if (!preferred)
      loaded.current = loaded.fallback;
    else if (preferred->GetRoot())
      FillDictionaryFromNodes(loaded, TranslationDictionary::Map::Current, preferred->GetRoot());
  }

  TranslationDictionary* dictionary = GetTranslationDictionary();
  std::unique_lock<std::shared_mutex> guard(dictionaryLock());
  *dictionary = std::move(loaded);
}
