/*
 * Upper-cases a string by the Unicode tables, and by Turkish rules for the letter i when the
 * configured language is tr_TR. The text goes through a wide string and is mapped one character at
 * a time, so its number of characters stays the same.
 */
#include "Adapter/ToUpperLocaleAware.h"

#include <locale.h>
#include <wctype.h>

#include <algorithm>
#include <string>

#include <settara/ISettara.h>

namespace {

// The process locale may be "C", which maps ASCII only; the Unicode tables come from C.UTF-8.
class Utf8CaseLocale {
 public:
  Utf8CaseLocale() : m_Locale(newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0))) {}
  ~Utf8CaseLocale() {
    if (m_Locale) freelocale(m_Locale);
  }
  Utf8CaseLocale(const Utf8CaseLocale&) = delete;
  Utf8CaseLocale& operator=(const Utf8CaseLocale&) = delete;

  wchar_t Upper(wchar_t c) const {
    return static_cast<wchar_t>(m_Locale ? towupper_l(static_cast<wint_t>(c), m_Locale) : towupper(c));
  }

 private:
  const locale_t m_Locale;
};

constexpr wchar_t kCapitalDottedI = L'\u0130';
constexpr wchar_t kSmallDotlessI = L'\u0131';

}  // namespace

wxString ToUpperLocaleAware(const wxString& text) {
  static const Utf8CaseLocale locale;
  ISettara* settings = GetSettara();
  const bool turkish = settings && settings->GetLanguageCode() == "tr_TR";
  std::wstring upper = text.ToStdWstring();
  if (turkish) std::replace(upper.begin(), upper.end(), L'i', kCapitalDottedI);
  for (wchar_t& c : upper) c = locale.Upper(c);
  if (turkish) std::replace(upper.begin(), upper.end(), kSmallDotlessI, L'I');
  return wxString(upper);
}
