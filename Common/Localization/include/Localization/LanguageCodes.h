#pragma once
// Language identification: Windows language ids (LCIDs), the dictionary file codes
// and the link to the toolkit's languages.
#include <cstdint>
#include <map>
#include <string>

#include <wx/string.h>

class wxLocale;

struct LanguageCodeTable {
  int32_t languageId = 1033;  // the language whose code AppendLanguageCode uses
  std::map<int32_t, std::string> codes;
};

// Fills the table with its 32 rows and sets its language id to 1033.
LanguageCodeTable& BuildLanguageCodeTable(LanguageCodeTable& table);
// baseName + "." + code of the table's language; the base name alone when the id has no row.
std::string AppendLanguageCode(const LanguageCodeTable& table, const std::string& baseName);
// The code of an LCID; "en_us" when the table has no row for it.
std::string GetLanguageCode(const LanguageCodeTable& table, int32_t lcid);

// The toolkit's language of the system (wxLanguage value); an unknown language whose
// user locale is of the Serbian/Croatian/Bosnian group counts as Serbian (Latin).
int32_t GetSystemWxLanguage();
// The LCID of a toolkit language (a wxLanguage value); negative means the system's
// language. Languages without an entry give 1033; 5146 is returned unchanged.
int32_t GetSystemUiLanguageId(int32_t wxLanguageNumber);

// Initialises the locale with the language named by a dictionary code ("de_de"), else
// with the system language, else with English (United States). Always true.
bool InitLocaleFromName(wxLocale& locale, const wxString& name);
