/*
 * Translates between three ways of naming a language: toolkit language numbers, Windows LCIDs and
 * the short codes used as dictionary file suffixes. GetSystemUiLanguageId turns a toolkit number
 * into an LCID, and a LanguageCodeTable turns that LCID into a code or a file name. The table must
 * be built before either lookup. Unmatched input ends at US English, except in AppendLanguageCode,
 * which then adds no suffix. InitLocaleFromName stands apart: it sets up a wxLocale straight from
 * a name.
 */
#include "Localization/LanguageCodes.h"

#include <array>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include <wx/intl.h>

// Fills the caller's table and returns the same reference. A languageId set earlier is overwritten
// with 1033, so another language has to be chosen after this call, not before it.
LanguageCodeTable& BuildLanguageCodeTable(LanguageCodeTable& table) {
  // The codes end up in file names, so their case matters on a case-sensitive file system: 2070
  // gives "pt_PT" with capitals, while 1046 gives "pt_br".
  static const std::pair<int32_t, const char*> kRows[] = {
      {1026, "bg"},    {1027, "ca"},    {1028, "zh_tw"}, {1029, "cs_cz"}, {1030, "da"},    {1031, "de_de"},
      {1032, "gr"},    {1033, "en_us"}, {1035, "fi"},    {1036, "fr_fr"}, {1038, "hu"},    {1040, "it_it"},
      {1041, "ja_jp"}, {1042, "ko_kr"}, {1043, "nl_nl"}, {1044, "no"},    {1045, "pl_pl"}, {1046, "pt_br"},
      {1048, "ro"},    {1049, "ru_ru"}, {1050, "cr"},    {1053, "sv"},    {1055, "tr_tr"}, {1060, "sl"},
      {1071, "mk"},    {2052, "zh_cn"}, {2060, "bf"},    {2067, "bd"},    {2070, "pt_PT"}, {2074, "se"},
      {3082, "es_es"}, {5146, "bo"},
  };
  table.codes.clear();
  for (const auto& [lcid, code] : kRows) table.codes.emplace(lcid, code);
  table.languageId = 1033;
  return table;
}

// The language is table.languageId, not an argument: with 3082, "D" becomes "D.es_es". An LCID
// without a row, such as 1037, leaves "D" as it is, so a file without a suffix can serve that
// language.
std::string AppendLanguageCode(const LanguageCodeTable& table, const std::string& baseName) {
  const auto found = table.codes.find(table.languageId);
  if (found == table.codes.end()) return baseName;
  return baseName + "." + found->second;
}

// Ignores table.languageId and does not report a miss: 9999, 0 and -1 all give "en_us", so a
// caller cannot tell an unknown LCID from English.
std::string GetLanguageCode(const LanguageCodeTable& table, int32_t lcid) {
  const auto found = table.codes.find(lcid);
  return found == table.codes.end() ? std::string("en_us") : found->second;
}

namespace {

// One row per toolkit language that has an LCID, named by its enumerator. The
// locale name is the one the language had before wxWidgets 3.2 split languages
// from their regions: a 3.2 language of that locale ("de_DE" is no longer
// wxLANGUAGE_GERMAN) maps to the same LCID.
struct LanguageRow {
  int language;
  // Compared byte for byte with the canonical name from wxWidgets, so case, underscore and a
  // modifier such as "@latin" must match.
  const char* locale;
  int32_t lcid;
};

// Lookups take the first match, so rows that share a locale must agree on the LCID, as the zh_TW
// and sr_RS rows do. Regional variants fold into one dictionary language: es_MX gives 3082 and
// de_AT gives 1031. English needs no row because the final default is already 1033.
constexpr LanguageRow kLanguageRows[] = {
    {wxLANGUAGE_BULGARIAN, "bg_BG", 1026},
    {wxLANGUAGE_CATALAN, "ca_ES", 1027},
    {wxLANGUAGE_CHINESE, "zh_TW", 1028},
    {wxLANGUAGE_CHINESE_SIMPLIFIED, "zh_CN", 2052},
    {wxLANGUAGE_CHINESE_TRADITIONAL, "zh_TW", 1028},
    {wxLANGUAGE_CHINESE_HONGKONG, "zh_HK", 1028},
    {wxLANGUAGE_CHINESE_MACAU, "zh_MO", 1028},
    {wxLANGUAGE_CHINESE_SINGAPORE, "zh_SG", 1028},
    {wxLANGUAGE_CHINESE_TAIWAN, "zh_TW", 1028},
    {wxLANGUAGE_CROATIAN, "hr_HR", 1050},
    {wxLANGUAGE_CZECH, "cs_CZ", 1029},
    {wxLANGUAGE_DANISH, "da_DK", 1030},
    {wxLANGUAGE_DUTCH, "nl_NL", 1043},
    {wxLANGUAGE_DUTCH_BELGIAN, "nl_BE", 2067},
    {wxLANGUAGE_FINNISH, "fi_FI", 1035},
    {wxLANGUAGE_FRENCH, "fr_FR", 1036},
    {wxLANGUAGE_FRENCH_BELGIAN, "fr_BE", 2060},
    {wxLANGUAGE_FRENCH_CANADIAN, "fr_CA", 1036},
    {wxLANGUAGE_FRENCH_LUXEMBOURG, "fr_LU", 1036},
    {wxLANGUAGE_FRENCH_MONACO, "fr_MC", 1036},
    {wxLANGUAGE_FRENCH_SWISS, "fr_CH", 1036},
    {wxLANGUAGE_GERMAN, "de_DE", 1031},
    {wxLANGUAGE_GERMAN_AUSTRIAN, "de_AT", 1031},
    {wxLANGUAGE_GERMAN_BELGIUM, "de_BE", 1031},
    {wxLANGUAGE_GERMAN_LIECHTENSTEIN, "de_LI", 1031},
    {wxLANGUAGE_GERMAN_LUXEMBOURG, "de_LU", 1031},
    {wxLANGUAGE_GERMAN_SWISS, "de_CH", 1031},
    {wxLANGUAGE_GREEK, "el_GR", 1032},
    {wxLANGUAGE_HUNGARIAN, "hu_HU", 1038},
    {wxLANGUAGE_ITALIAN, "it_IT", 1040},
    {wxLANGUAGE_ITALIAN_SWISS, "it_CH", 1040},
    {wxLANGUAGE_JAPANESE, "ja_JP", 1041},
    {wxLANGUAGE_KOREAN, "ko_KR", 1042},
    {wxLANGUAGE_MACEDONIAN, "mk_MK", 1071},
    {wxLANGUAGE_NORWEGIAN_BOKMAL, "nb_NO", 1044},
    {wxLANGUAGE_NORWEGIAN_NYNORSK, "nn_NO", 1044},
    {wxLANGUAGE_POLISH, "pl_PL", 1045},
    {wxLANGUAGE_PORTUGUESE, "pt_PT", 2070},
    {wxLANGUAGE_PORTUGUESE_BRAZILIAN, "pt_BR", 1046},
    {wxLANGUAGE_ROMANIAN, "ro_RO", 1048},
    {wxLANGUAGE_RUSSIAN, "ru_RU", 1049},
    {wxLANGUAGE_SERBIAN, "sr_RS", 2074},
    {wxLANGUAGE_SERBIAN_CYRILLIC, "sr_RS", 2074},
    {wxLANGUAGE_SERBIAN_LATIN, "sr_RS@latin", 2074},
    {wxLANGUAGE_SERBO_CROATIAN, "sh", 1050},
    {wxLANGUAGE_SLOVENIAN, "sl_SI", 1060},
    {wxLANGUAGE_SPANISH, "es_ES", 3082},
    {wxLANGUAGE_SPANISH_ARGENTINA, "es_AR", 3082},
    {wxLANGUAGE_SPANISH_BOLIVIA, "es_BO", 3082},
    {wxLANGUAGE_SPANISH_CHILE, "es_CL", 3082},
    {wxLANGUAGE_SPANISH_COLOMBIA, "es_CO", 3082},
    {wxLANGUAGE_SPANISH_COSTA_RICA, "es_CR", 3082},
    {wxLANGUAGE_SPANISH_DOMINICAN_REPUBLIC, "es_DO", 3082},
    {wxLANGUAGE_SPANISH_ECUADOR, "es_EC", 3082},
    {wxLANGUAGE_SPANISH_EL_SALVADOR, "es_SV", 3082},
    {wxLANGUAGE_SPANISH_GUATEMALA, "es_GT", 3082},
    {wxLANGUAGE_SPANISH_HONDURAS, "es_HN", 3082},
    {wxLANGUAGE_SPANISH_MEXICAN, "es_MX", 3082},
    {wxLANGUAGE_SPANISH_NICARAGUA, "es_NI", 3082},
    {wxLANGUAGE_SPANISH_PANAMA, "es_PA", 3082},
    {wxLANGUAGE_SPANISH_PARAGUAY, "es_PY", 3082},
    {wxLANGUAGE_SPANISH_PERU, "es_PE", 3082},
    {wxLANGUAGE_SPANISH_PUERTO_RICO, "es_PR", 3082},
    {wxLANGUAGE_SPANISH_URUGUAY, "es_UY", 3082},
    {wxLANGUAGE_SPANISH_US, "es_US", 3082},
    {wxLANGUAGE_SPANISH_VENEZUELA, "es_VE", 3082},
    {wxLANGUAGE_SWEDISH, "sv_SE", 1053},
    {wxLANGUAGE_TURKISH, "tr_TR", 1055},
};

constexpr int32_t kBosnianLatinLcid = 5146;
constexpr int32_t kEnglishUsLcid = 1033;
// The low ten bits of an LCID are its primary language; Croatian 1050 (0x41A), Serbian 2074
// (0x81A) and Bosnian 5146 (0x141A) share this one.
constexpr unsigned kSerbianCroatianPrimary = 0x1A;

// The primary language of the user's locale, as a Windows primary language id;
// only the Serbian/Croatian/Bosnian group matters to the caller.
unsigned UserLocalePrimaryLanguage() {
  // In POSIX order of precedence: LC_ALL overrides LC_MESSAGES, which overrides LANG.
  const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  for (const char* name : names) {
    const char* value = std::getenv(name);
    if (!value || !*value) continue;
    const std::string_view locale(value);
    // Drops territory, encoding and modifier: "sr_RS.UTF-8" leaves "sr". Without any of these
    // characters the search gives npos and substr keeps the whole name.
    const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
    if (language == "sr" || language == "hr" || language == "bs") return kSerbianCroatianPrimary;
    // The first variable with a value decides: LC_ALL=de_DE with LANG=hr_HR gives 0, since LANG is
    // overridden.
    return 0;
  }
  return 0;
}

}  // namespace

int32_t GetSystemWxLanguage() {
  const int language = wxLocale::GetSystemLanguage();
  // Other unrecognised locales come back as wxLANGUAGE_UNKNOWN, which GetSystemUiLanguageId turns
  // into 1033.
  if (language == wxLANGUAGE_UNKNOWN && UserLocalePrimaryLanguage() == kSerbianCroatianPrimary)
    return wxLANGUAGE_SERBIAN_LATIN;
  return language;
}

int32_t GetSystemUiLanguageId(int32_t wxLanguageNumber) {
  if (wxLanguageNumber < 0) wxLanguageNumber = GetSystemWxLanguage();
  // 5146 is an LCID, not a toolkit number; it has no row below, so without this test it would not
  // come back unchanged.
  if (wxLanguageNumber == kBosnianLatinLcid) return kBosnianLatinLcid;
  for (const LanguageRow& row : kLanguageRows)
    if (row.language == wxLanguageNumber) return row.lcid;
  // A language that wxWidgets 3.2 added for a locale that had its own language before.
  if (wxLanguageNumber > wxLANGUAGE_UNKNOWN && wxLanguageNumber < wxLANGUAGE_USER_DEFINED) {
    // wxLANGUAGE_GERMAN_GERMANY, for example, has no row, but its canonical name "de_DE" matches
    // the wxLANGUAGE_GERMAN row and gives 1031.
    if (const wxLanguageInfo* info = wxLocale::GetLanguageInfo(wxLanguageNumber)) {
      const wxScopedCharBuffer canonical = info->CanonicalName.utf8_str();
      for (const LanguageRow& row : kLanguageRows)
        if (std::strcmp(row.locale, canonical.data()) == 0) return row.lcid;
    }
  }
  return kEnglishUsLcid;
}

// The result is true in every case; which language took effect has to be read from the locale
// object.
bool InitLocaleFromName(wxLocale& locale, const wxString& name) {
  const wxLanguageInfo* info = wxLocale::FindLanguageInfo(name);
  // An unrecognised name means the system language first; US English is used only if the wanted
  // language is not available.
  const int wanted = info ? info->Language : GetSystemWxLanguage();
  // One Init per locale object: a second one on a failed first leaves the process's
  // translations pointing at freed catalogs once the object goes.
  const int language = wxLocale::IsAvailable(wanted) ? wanted : static_cast<int>(wxLANGUAGE_ENGLISH_US);
  // Flags of 0 leave out wxLOCALE_LOAD_DEFAULT, so the toolkit's own message catalogue is not
  // loaded.
  locale.Init(language, 0);
  return true;
}
