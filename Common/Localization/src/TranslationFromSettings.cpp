#include "Localization/TranslationDictionary.h"

#include "settara/ISettara.h"

namespace {

// The configuration store's language; without a store the system language is used.
class ConfiguredLanguage : public ILanguageSetting {
 public:
  explicit ConfiguredLanguage(ISettara* store) : m_store(store) {}
  int32_t GetLanguageId() override { return m_store ? m_store->GetLanguageId() : 0; }
  void SetLanguageId(int32_t languageId) override {
    if (m_store) m_store->SetLanguageId(languageId);
  }

 private:
  ISettara* m_store;
};

}  // namespace

void LoadTranslationDictionary() {
  ConfiguredLanguage setting(GetSettara());
  LoadTranslationDictionary(setting);
}
