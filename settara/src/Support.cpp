/*
 * Converts text between Windows-1252, UTF-8 and wide characters, and adds helpers for byte tables,
 * tolerant rounding and directory listing. The conversions go through wide strings; the char*
 * forms that fill a caller's buffer refuse to truncate, while the std::string forms return the
 * result directly. Parameter arrays are converted in a duplicate kept beside a second one, and the
 * pair must go back to its own free function.
 */
#include "Support.h"

#include <dirent.h>
#include <fnmatch.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>

#include "platform/text.h"
#include "settara/Numbers.h"
#include "settara/Sticket.h"

namespace {

// With decompose set, an accented letter becomes its base letter followed by a combining mark;
// otherwise it stays one code point.
std::string Cp1252ToUtf8(std::string_view ansi, bool decompose) {
  const std::wstring wide = plat::cp1252ToWide(ansi);
  if (!decompose) return plat::wideToUtf8(wide);
  // Canonical decompositions of the accented letters Windows-1252 holds.
  static const char kBases[] = "AAAAAA?CEEEEIIII?NOOOOO??UUUUY??";
  // Indexed like kBases by the low five bits of the code, so one row serves both cases. A zero
  // marks a letter without a decomposition, which passes through unchanged.
  static const uint16_t kMarks[32] = {0x300, 0x301, 0x302, 0x303, 0x308, 0x30A, 0, 0x327, 0x300, 0x301, 0x302,
                                      0x308, 0x300, 0x301, 0x302, 0x308, 0,     0x303, 0x300, 0x301, 0x302, 0x303,
                                      0x308, 0,     0,     0x300, 0x301, 0x302, 0x308, 0x301, 0,     0};
  std::wstring out;
  for (const wchar_t c : wide) {
    const auto cp = static_cast<uint32_t>(c);
    if (cp >= 0xC0 && cp <= 0xFF) {
      const unsigned i = cp & 0x1F;
      const bool lower = cp >= 0xE0;
      // Index 31 is sharp s in the upper row, which has no decomposition, so its zero mark cannot
      // serve 0xFF and that letter is handled here.
      if (lower && i == 31) {  // y with diaeresis
        out += L'y';
        out += static_cast<wchar_t>(0x308);
        continue;
      }
      if (kMarks[i] != 0) {
        // Lower case lies 0x20 above upper case: 0xE9 gives index 9, base E, hence e followed by
        // 0x301.
        out += static_cast<wchar_t>(lower ? kBases[i] + 0x20 : kBases[i]);
        out += static_cast<wchar_t>(kMarks[i]);
        continue;
      }
    }
    // These letters lie outside 0xC0 to 0xFF once they are Unicode, so the table cannot reach
    // them. The continue statements go on with the outer loop.
    switch (cp) {
      case 0x160: out += L"S\u030C"; continue;
      case 0x161: out += L"s\u030C"; continue;
      case 0x17D: out += L"Z\u030C"; continue;
      case 0x17E: out += L"z\u030C"; continue;
      case 0x178: out += L"Y\u0308"; continue;
      default: out += c;
    }
  }
  return plat::wideToUtf8(out);
}

std::string Utf8ToCp1252(std::string_view utf8) { return plat::wideToCp1252(plat::utf8ToWideLenient(utf8)); }

// Copies the text with its terminator or not at all. A size of 4 holds "abc"; "abcd" needs 5, so
// it leaves an empty string and returns null.
char* IntoBuffer(char* destination, const std::string& text, std::size_t size) {
  if (destination == nullptr || size == 0) return nullptr;
  destination[0] = '\0';
  if (text.size() + 1 > size) return nullptr;
  std::memcpy(destination, text.c_str(), text.size() + 1);
  return destination;
}

// Tab, line feed, form feed and carriage return count as plain text, as does 0x20 to 0x7E; the
// other bytes ask for conversion.
bool NeedsConversionByte(unsigned char c) {
  return c <= 0x08 || c == 0x0B || (c >= 0x0E && c <= 0x1F) || c >= 0x7F;
}

// Sets ok to false and returns an empty string when the units do not convert to UTF-8, so callers
// can tell this from a text that is really empty.
std::string WideToCp1252Checked(const std::u16string& units, bool& ok) {
  const auto utf8 = plat::utf16ToUtf8(units);
  ok = utf8.has_value();
  if (!ok) return {};
  return Utf8ToCp1252(*utf8);
}

}  // namespace

// Works byte by byte on Windows-1252 text, so it must run before any conversion to UTF-8, where
// bytes such as 0xC4 are lead bytes. Run it once only: a second pass turns "&amp;" into
// "&amp;amp;".
void EscapeXmlEntities(std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (const char ch : text) {
    switch (static_cast<unsigned char>(ch)) {
      case '&': out += "&amp;"; break;
      case '\'': out += "&apos;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case 0xC4: out += "&#196;"; break;
      case 0xD6: out += "&#214;"; break;
      case 0xDC: out += "&#220;"; break;
      case 0xE4: out += "&#228;"; break;
      case 0xF6: out += "&#246;"; break;
      case 0xFC: out += "&#252;"; break;
      case 0xDF: out += "&#223;"; break;
      default: out += ch;
    }
  }
  text = std::move(out);
}

bool IsUtf8Text(const char* text) {
  if (text == nullptr) return false;
  return IsUtf8Text(std::string(text));
}

// One complete multi-byte sequence is enough for true, and the rest is not examined. 0xC3 0xA4
// gives true; pure ASCII gives false, as does a lone 0xE4 before an ASCII letter, since it would
// need two continuation bytes.
bool IsUtf8Text(const std::string& text) {
  auto cont = [&](std::size_t i) { return i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80; };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    std::size_t follow = 0;
    if ((c & 0xE0) == 0xC0)
      follow = 1;
    else if ((c & 0xF0) == 0xE0)
      follow = 2;
    else if ((c & 0xF8) == 0xF0)
      follow = 3;
    else
      continue;
    bool complete = true;
    for (std::size_t k = 1; k <= follow; ++k) complete = complete && cont(i + k);
    if (complete) return true;
  }
  return false;
}

char* AnsiToUtf8(char* destination, const char* source, std::size_t size) {
  if (source == nullptr) {
    // A null source still empties the destination here; the decomposed form and Utf8ToAnsi leave
    // it untouched.
    IntoBuffer(destination, "", size);
    return nullptr;
  }
  return IntoBuffer(destination, Cp1252ToUtf8(source, false), size);
}

char* AnsiToUtf8Decomposed(char* destination, const char* source, std::size_t size) {
  if (source == nullptr) return nullptr;
  return IntoBuffer(destination, Cp1252ToUtf8(source, true), size);
}

char* Utf8ToAnsi(char* destination, const char* source, std::size_t size) {
  if (source == nullptr) return nullptr;
  return IntoBuffer(destination, Utf8ToCp1252(source), size);
}

std::string AnsiToUtf8(const std::string& source) { return Cp1252ToUtf8(source, false); }
std::string AnsiToUtf8Decomposed(const std::string& source) { return Cp1252ToUtf8(source, true); }
std::string Utf8ToAnsi(const std::string& source) { return Utf8ToCp1252(source); }

// The size counts wide characters, not bytes, and includes the terminator.
wchar_t* AnsiToWide(wchar_t* destination, const char* source, std::size_t size) {
  if (destination == nullptr || size == 0 || source == nullptr) return nullptr;
  destination[0] = L'\0';
  const std::wstring wide = plat::cp1252ToWide(source);
  if (wide.size() + 1 > size) return nullptr;
  std::wmemcpy(destination, wide.c_str(), wide.size() + 1);
  return destination;
}

char* WideToAnsi(char* destination, const wchar_t* source, std::size_t size) {
  if (source == nullptr) return nullptr;
  return IntoBuffer(destination, plat::wideToCp1252(source), size);
}

bool NeedsConversion(const char* text) {
  if (text == nullptr) return false;
  for (; *text; ++text)
    if (NeedsConversionByte(static_cast<unsigned char>(*text))) return true;
  return false;
}

// Unlike the pointer form, this also sees bytes after an embedded zero, and the zero itself counts
// as needing conversion.
bool NeedsConversion(const std::string& text) {
  for (const char c : text)
    if (NeedsConversionByte(static_cast<unsigned char>(c))) return true;
  return false;
}

// Four bytes per input byte cover the growth to UTF-8, decomposed or not. The euro sign, one byte
// in Windows-1252, takes three plus the terminator, and 8 are reserved.
std::size_t ConversionBufferSize(const char* text) { return (text ? std::strlen(text) : 0) * 4 + 4; }
std::size_t ConversionBufferSize(const std::string& text) { return text.size() * 4 + 4; }
// The cast comes before the subtraction so that an empty text gives -1 instead of wrapping around.
std::ptrdiff_t LastCharIndex(const std::string& text) { return static_cast<std::ptrdiff_t>(text.size()) - 1; }

// The caller owns the result and must pass the same libraryHeap value to FreeConverted, because it
// selects between new[] and malloc.
char* DuplicateConverted(const char* source, bool toAnsi, bool libraryHeap) {
  if (source == nullptr) return nullptr;
  const std::string text = NeedsConversion(source) ? (toAnsi ? Utf8ToCp1252(source) : Cp1252ToUtf8(source, false))
                                                   : std::string(source);
  // The buffer is at least as large as ConversionBufferSize asks, even for text copied unchanged.
  const std::size_t size = std::max(ConversionBufferSize(source), text.size() + 1);
  char* out = libraryHeap ? new (std::nothrow) char[size] : static_cast<char*>(std::malloc(size));
  if (out == nullptr) return nullptr;
  std::memcpy(out, text.c_str(), text.size() + 1);
  return out;
}

void FreeConverted(char* text, bool libraryHeap) {
  if (libraryHeap)
    delete[] text;
  else
    std::free(text);
}

// Overwrites both pointers in the pair, so an earlier conversion must be freed first. On failure
// the pair is left empty.
bool ConvertParameterArray(ConvertedParameterArray& pair, const STICKET_MULTIPAR* records, bool toAnsi) {
  pair.original = MultiparDuplicate(records);
  pair.converted = MultiparDuplicate(records);
  if (pair.original == nullptr || pair.converted == nullptr) {
    FreeConvertedParameterArray(pair);
    return false;
  }
  for (auto* r = pair.converted; r->key != nullptr && r->key[0] != '\0'; ++r) {
    if (r->type != STICKET_TYPE_STRING || r->value == nullptr) continue;
    const auto* text = static_cast<const char*>(r->value);
    if (!NeedsConversion(text)) continue;
    // The flag is false because FreeConvertedParameterArray releases these strings with std::free.
    if (char* converted = DuplicateConverted(text, toAnsi, false)) r->value = converted;
  }
  return true;
}

void FreeConvertedParameterArray(ConvertedParameterArray& pair) {
  if (pair.original != nullptr && pair.converted != nullptr) {
    // A value pointer that differs from the one in the original array was allocated by the
    // conversion. Only those are freed; the others belong elsewhere.
    for (std::size_t i = 0; pair.converted[i].key != nullptr && pair.converted[i].key[0] != '\0'; ++i)
      if (pair.converted[i].value != pair.original[i].value) std::free(pair.converted[i].value);
  }
  std::free(pair.original);
  std::free(pair.converted);
  // Clearing the pointers makes a second call free nothing.
  pair = {};
}

// Decodes UTF-16 text written either as hex groups in angle brackets or as raw bytes starting with
// a byte order mark. Anything else, or text that fails to decode, comes back unchanged.
std::string DecodePsTextString(const std::string& text) {
  if (text.size() < 2) return text;
  const auto b0 = static_cast<unsigned char>(text[0]), b1 = static_cast<unsigned char>(text[1]);
  // Two brackets around groups of four digits give a length of 4n + 2: "<FEFF0041>" has 10
  // characters, drops the byte order mark and yields "A".
  if (text.size() >= 6 && text.size() % 4 == 2 && text.front() == '<' && text.back() == '>') {
    std::u16string units;
    for (std::size_t i = 1; i + 4 <= text.size() - 1; i += 4) {
      const std::string group = text.substr(i, 4);
      unsigned short unit = 0;
      if (std::sscanf(group.c_str(), "%hx", &unit) != 1) return text;
      if (unit != 0xFEFF) units += static_cast<char16_t>(unit);
    }
    bool ok = false;
    std::string ansi = WideToCp1252Checked(units, ok);
    return ok ? ansi : text;
  }
  // Escapes are undone before bytes are paired, because a backslash inserted before a byte would
  // shift all later units.
  if ((b0 == 0xFF && b1 == 0xFE) || (b0 == 0xFE && b1 == 0xFF)) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] != '\\' || i + 1 >= text.size()) {
        bytes += text[i];
        continue;
      }
      const char n = text[++i];
      switch (n) {
        case '(': bytes += '('; break;
        case ')': bytes += ')'; break;
        case '\\': bytes += '\\'; break;
        case 'b': bytes += '\b'; break;
        case 'f': bytes += '\f'; break;
        case 'n': bytes += '\n'; break;
        case 'r': bytes += '\r'; break;
        case 't': bytes += '\t'; break;
        default:
          // An unknown escape keeps its backslash, so both bytes stay in the data.
          bytes += '\\';
          bytes += n;
      }
    }
    if (bytes.size() % 2 != 0) return text;
    std::u16string units;
    for (std::size_t i = 0; i < bytes.size(); i += 2)
      units += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) | (static_cast<unsigned char>(bytes[i + 1]) << 8));
    // Units were assembled low byte first, so a big-endian mark reads as 0xFFFE and calls for
    // swapping. The bytes FE FF 00 41 become 0xFFFE and 0x4100, then 0xFEFF and 0x0041.
    if (!units.empty() && units[0] == 0xFFFE)
      for (auto& u : units) u = static_cast<char16_t>((u >> 8) | (u << 8));
    // Removes the byte order mark, which is present because the branch requires it.
    units.erase(0, 1);
    bool ok = false;
    std::string ansi = WideToCp1252Checked(units, ok);
    return ok ? ansi : text;
  }
  return text;
}

void CharTableInit(CharTable& table, bool identity) {
  for (std::size_t i = 0; i < table.size(); ++i) table[i] = identity ? static_cast<unsigned char>(i) : 0;
}

void CharTableSetRange(CharTable& table, unsigned char from, unsigned char to, CharTableFill fill, unsigned char value) {
  // The counter is wider than a byte so that the loop ends when to is 255. Both ends are included,
  // and from above to changes nothing.
  for (unsigned i = from; i <= to; ++i)
    table[i] = fill == CharTableFill::Identity ? static_cast<unsigned char>(i) : fill == CharTableFill::Zero ? 0 : value;
}

// The zero byte ends the list, so its entry can be set only through CharTableInit or
// CharTableSetRange.
void CharTableSetChars(CharTable& table, const char* chars, CharTableFill fill, unsigned char value) {
  if (chars == nullptr) return;
  for (; *chars; ++chars) {
    const auto c = static_cast<unsigned char>(*chars);
    table[c] = fill == CharTableFill::Identity ? c : fill == CharTableFill::Zero ? 0 : value;
  }
}

unsigned char CharTableLookup(const CharTable& table, unsigned char byte) { return table[byte]; }

// A zero entry deletes the byte. A table started with identity false therefore keeps only the
// bytes filled in afterwards.
std::string CharTableTranslate(const CharTable& table, const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text)
    if (const unsigned char t = table[static_cast<unsigned char>(c)]) out += static_cast<char>(t);
  return out;
}

namespace {
// Converting an out-of-range double to an integer is undefined in C++, so the limits are applied
// before the cast. NaN gives the minimum.
int32_t ClampInt32(double r) {
  if (std::isnan(r)) return std::numeric_limits<int32_t>::min();
  if (r > 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (r < -2147483648.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(r);
}
uint32_t ClampUInt32(double r) {
  if (std::isnan(r) || r < 0) return 0;
  if (r > 4294967295.0) return std::numeric_limits<uint32_t>::max();
  return static_cast<uint32_t>(r);
}
}  // namespace

// The tolerance is relative to v: 2.9999999 with t 0.000001 is raised to about 3.0000029 and gives
// 3 instead of 2. At v = 0 it has no effect.
int32_t RoundDownWithTolerance(double v, double t) { return ClampInt32(std::floor(v + std::fabs(v * t))); }
int32_t RoundUpWithTolerance(double v, double t) { return ClampInt32(std::ceil(v - std::fabs(v * t))); }
uint32_t RoundDownWithToleranceU(double v, double t) { return ClampUInt32(std::floor(v + std::fabs(v * t))); }

// 7 with n = 5 gives 1.4, rounded to 1, hence 5. RoundToFraction rounds to steps of 1/n instead:
// 0.3 with n = 4 gives 0.25.
double RoundToMultiple(double x, double n) { return n <= 0 ? x : RoundHalfAway(x / n) * n; }
double RoundToFraction(double x, double n) { return n <= 0 ? x : RoundHalfAway(x * n) / n; }

double SnapToInteger(double x, double t) {
  const double c = RoundHalfAway(x);
  const double d = std::fabs(x - c);
  // The tolerance scales with the integer: 99.95 with t 0.001 is 0.05 away, within 0.1, and snaps
  // to 100. At zero a relative limit would vanish, so t is then absolute.
  if (c != 0) return d <= std::fabs(c) * t ? c : x;
  return d <= t ? 0 : x;
}

// An exponent field of all ones marks both NaN and infinity, whatever the sign and mantissa.
bool IsNanOrInfiniteFloat(float x) {
  uint32_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  return (bits & 0x7F800000U) == 0x7F800000U;
}

uint64_t DoubleToUInt64(double x) {
  if (IsNanOrInfinite(x)) return std::numeric_limits<uint64_t>::max();
  const double r = std::trunc(x);
  if (r < 0) return 0;
  // The constant is the largest double below 2^64, so anything above it would not fit.
  if (r > 18446744073709549568.0) return std::numeric_limits<uint64_t>::max();
  // From 2^63 upwards the value no longer fits int64_t, so it cannot take the signed route below.
  if (r >= 9223372036854775808.0) return static_cast<uint64_t>(r);
  return static_cast<uint64_t>(static_cast<int64_t>(r));
}

// Adjusts the step so that a whole number of steps fills the length: step 3 over length 10 gives
// three steps of about 3.33.
double FitStep(double step, double length) {
  // The negated comparisons also reject NaN. With step no larger than length, the quotient is at
  // least 1, so the divisor below does not round to zero.
  if (!(step > 0) || !(length > 0) || step > length) return std::numeric_limits<double>::quiet_NaN();
  return length / RoundToInt32(length / step);
}

// The part of folder after the last slash is a name prefix: "data/ab" with suffix ".xml" lists
// names in "data/" matching "ab*.xml". A trailing slash means no prefix. Names come without the
// directory, in readdir order, and the list stays empty if the directory cannot be opened.
void ListDirectory(std::list<std::string>& names, const std::string& folder, const std::string& suffix) {
  names.clear();
  const auto slash = folder.rfind('/');
  const std::string dir = slash == std::string::npos ? "." : folder.substr(0, slash + 1);
  const std::string pattern = (slash == std::string::npos ? folder : folder.substr(slash + 1)) + "*" + suffix;
  std::unique_ptr<DIR, int (*)(DIR*)> d(::opendir(dir.c_str()), ::closedir);
  if (!d) return;
  while (const dirent* e = ::readdir(d.get()))
    if (::fnmatch(pattern.c_str(), e->d_name, 0) == 0) names.emplace_back(e->d_name);
}
