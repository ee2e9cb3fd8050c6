/*
 * Gives each test a seeded server plus a set of German texts in the shared translation dictionary.
 * SetUp passes every pair through Translate, which writes the text and notes its key; TearDown
 * uses those notes to take the entries out again. A derived test can call Translate for further
 * keys and gets the same cleanup.
 */
#pragma once
// The colour adapters against the seeded server, with a test dictionary whose texts differ
// from their keys; the texts are removed again after each test.
#include <string>
#include <vector>

#include <Localization/TranslationDictionary.h>

#include "SeededServerFixture.h"

class ColourFixture : public SeededServerFixture {
 protected:
  void SetUp() override {
    SeededServerFixture::SetUp();
    for (const auto& [key, text] : std::vector<std::pair<std::string, std::string>>{
             {"kRI_PERCEPTUAL", "Wahrnehmungsorientiert"},
             {"kRI_RELATIVE", "Relativ farbmetrisch"},
             {"kRI_SATURATED", "Sättigung"},
             {"kRI_ABSOLUTE", "Absolut farbmetrisch"},
             {"kRI_ABSOLUTE_PERCEPTUAL", "Absolut wahrnehmungsorientiert"},
             {"Relative colorimetric with black point compensation", "Relativ mit Tiefenkompensierung"},
             {"Absolute colorimetric with black point compensation", "Absolut mit Tiefenkompensierung"},
             {"kRI_RelColorimetric_XYZ_BPC", "Relativ XYZ mit Tiefenkompensierung"},
             {"kRI_SATURATED_PRESENTATION", "Sättigung (Präsentation)"},
             {"kNone", "Keine"},
             {"kINTERNAL", "Intern"},
             {"kLAB", "Lab-Werte"},
             {"CMYK", "CMYK-Werte"},
             {"kSOURCE_FILE", "Quelldatei"},
             {"Use media profile", "Medienprofil verwenden"},
             {"Generate from reference profile", "Aus Referenzprofil erzeugen"},
         })
      Translate(key, text);
  }
  void TearDown() override {
    // Erasing drops the entry outright, so a text that stood under the same key before the test is
    // not put back.
    for (const auto& key : m_Translated) GetTranslationDictionary()->current.erase(key);
    SeededServerFixture::TearDown();
  }

  void Translate(const std::string& key, const std::string& text) {
    GetTranslationDictionary()->current[key] = text;
    m_Translated.push_back(key);
  }
  static wxString Shown(const char* key) { return TranslateKey(key); }
  // The copy into a vector lets a test compare a whole list with literal texts in one EXPECT_EQ.
  static std::vector<wxString> Texts(const wxArrayString& a) { return {a.begin(), a.end()}; }

 private:
  std::vector<std::string> m_Translated;
};
