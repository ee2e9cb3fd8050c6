#include "TicketXmlValues.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstring>
#include <locale>
#include <sstream>
#include <type_traits>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "ByteWords.h"
#include "TicketXmlWriter.h"
#include "XmlNames.h"
#include "settara/SticketTypes.h"

namespace settara_detail {

namespace {

bool Blank(unsigned char c) { return c >= 0x01 && c <= 0x20; }

// Trims bytes 0x01..0x20 and folds inner runs of bytes outside 0x21..0x7F into one space.
std::string Fold(std::string_view raw) {
  std::size_t b = 0, e = raw.size();
  while (b < e && Blank(static_cast<unsigned char>(raw[b]))) ++b;
  while (e > b && Blank(static_cast<unsigned char>(raw[e - 1]))) --e;
  std::string out;
  out.reserve(e - b);
  bool inRun = false;
  for (std::size_t i = b; i < e; ++i) {
    const auto c = static_cast<unsigned char>(raw[i]);
    const bool odd = c < 0x21 || c > 0x7F;
    if (odd && i != b) {
      if (!inRun) out += ' ';
      inRun = true;
    } else {
      out += static_cast<char>(c);
      inRun = false;
    }
  }
  return out;
}

// Bytes 0x21 to 0x7F, which folding never touches.
constexpr std::array<bool, 256> MakeKeptBytes() {
  std::array<bool, 256> kept{};
  for (int c = 0x21; c <= 0x7F; ++c) kept[c] = true;
  return kept;
}
constexpr std::array<bool, 256> kKeptBytes = MakeKeptBytes();

// True when every byte lies in 0x21..0x7F and none is a backslash, the common case: such a
// text is neither folded nor unescaped. Tested 16 bytes at a time.
bool AllPlain(std::string_view text) {
#ifdef __SSE2__
  if (text.size() >= 16) {
    // Signed, bytes from 0x80 up are below 0x21 too.
    const __m128i limit = _mm_set1_epi8(0x21);
    const __m128i backslash = _mm_set1_epi8('\\');
    const auto load = [&](std::size_t at) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + at));
      return _mm_or_si128(_mm_cmplt_epi8(v, limit), _mm_cmpeq_epi8(v, backslash));
    };
    __m128i odd = load(text.size() - 16);
    for (std::size_t at = 0; at + 16 < text.size(); at += 16) odd = _mm_or_si128(odd, load(at));
    return _mm_movemask_epi8(odd) == 0;
  }
#endif
  for (const char c : text)
    if (!kKeptBytes[static_cast<unsigned char>(c)] || c == '\\') return false;
  return true;
}

// Trims and folds only when the text needs it; most texts are returned as they stand.
std::string_view Folded(std::string_view text, std::string& storage) {
  if (text.empty() || AllPlain(text)) return text;
  // Unchanged by folding: bytes 0x21 to 0x7F with single spaces between them.
  const auto* const begin = reinterpret_cast<const unsigned char*>(text.data());
  const auto* const end = begin + text.size();
  bool clean = kKeptBytes[*begin] && kKeptBytes[end[-1]];
  for (const unsigned char* p = begin + 1; clean && p < end; ++p) {
    while (end - p >= 8 && BelowOrHigh(LoadWord(p), 0x21) == 0) p += 8;
    if (p == end) break;
    if (kKeptBytes[*p]) continue;
    clean = *p == ' ' && kKeptBytes[p[-1]];
  }
  if (clean) return text;
  storage = Fold(text);
  return storage;
}

// The reading of a standard stream extraction, which the format defines.
template <class N>
N Extract(std::string_view text) {
  std::istringstream in{std::string(text)};
  in.imbue(std::locale::classic());
  N v{};
  in >> v;
  return v;
}

// Texts that are one whole number in the plain form the writer uses take the fast path;
// anything else reads as the stream would.
template <class N>
N ReadNumber(std::string_view text) {
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  if (!text.empty()) {
    const std::size_t first = text[0] == '-' ? 1 : 0;
    const bool digitFirst = first < text.size() && ((text[first] >= '0' && text[first] <= '9') ||
                                                     (std::is_floating_point_v<N> && text[first] == '.'));
    N v{};
    if (digitFirst) {
      const auto [ptr, ec] = std::from_chars(begin, end, v);
      if (ec == std::errc() && ptr == end) return v;
    }
  }
  return Extract<N>(text);
}

}  // namespace

KeyPlace TicketXmlValues::Element(KeyPlace parent, const ElementFacts& element) {
  std::string decoded;
  std::string_view segment = element.name;
  if (element.nameAttribute && element.name == kEncodedElement) {
    decoded = UnescapeTicketText(Fold(*element.nameAttribute));
    segment = decoded;
  }
  // One resize and one copy: the key grows by a segment per element.
  const std::size_t at = parent.length + (parent.hasParent ? 1 : 0);
  m_Key.resize(at + segment.size());
  if (parent.hasParent) m_Key[parent.length] = '/';
  if (!segment.empty()) std::memcpy(&m_Key[at], segment.data(), segment.size());
  Value(element);
  // An element named "ticket" is left out of the keys below it.
  if (element.name == "ticket") return parent;
  return KeyPlace{m_Key.size(), true};
}

void TicketXmlValues::Value(const ElementFacts& element) {
  if (element.first == FirstChild::None || !IsWord(element.firstAttributeName, "type")) return;
  std::string typeStorage;
  const std::string_view rawType = element.firstAttributeValue;
  // The writer's spelling of the most common type needs no folding.
  const std::string_view type = IsWord(rawType, "string") ? rawType : Folded(rawType, typeStorage);
  std::string textStorage;
  std::string_view text;
  bool plain = false;  // no backslash in text
  if (element.first == FirstChild::Text || element.first == FirstChild::CData) {
    plain = AllPlain(element.text);
    text = plain ? element.text : Folded(element.text, textStorage);
  }
  // Only blanks: not a text node; the element has a text child only if something follows.
  if (element.first == FirstChild::Text && text.empty() && !element.textFollowed) return;
  if (IsWord(type, "string")) {
    StoreUnescaped(STICKET_TYPE_STRING, text, plain);
  } else if (type == "int") {
    const int32_t v = ReadNumber<int32_t>(text);
    Store(STICKET_TYPE_INT, &v, 0, text);
  } else if (type == "double") {
    const double v = text == "1.#QNAN" ? std::bit_cast<double>(0x7FF8000000000000ULL) : ReadNumber<double>(text);
    Store(STICKET_TYPE_DOUBLE, &v, 0, text);
  } else if (type == "binstr") {
    StoreUnescaped(STICKET_TYPE_BINSTR, text, plain);
  } else if (type == "int64") {
    const int64_t v = ReadNumber<int64_t>(text);
    Store(STICKET_TYPE_INT64, &v, 0, text);
  } else if (type == "uint64") {
    const uint64_t v = ReadNumber<uint64_t>(text);
    Store(STICKET_TYPE_UINT64, &v, 0, text);
  }
}

void TicketXmlValues::Store(int32_t type, const void* value, std::size_t textLength, std::string_view numberText) {
  // A key the writer cannot write back (empty, or ending with "/") is no value.
  if (m_Key.empty() || m_Key.back() == '/') return;
  m_Store(TicketXmlValue{m_Key, type, value, textLength, numberText});
}

// plain: text is known to hold no backslash.
void TicketXmlValues::StoreUnescaped(int32_t type, std::string_view text, bool plain) {
  plain = plain || text.find('\\') == std::string_view::npos;
  const std::string unescaped = plain ? std::string() : UnescapeTicketText(text);
  const std::string_view v = plain ? text : std::string_view(unescaped);
  if (type == STICKET_TYPE_STRING) {
    // A plain view is the parser's own zero-terminated text, or its folded copy; an
    // unescaped text ends at its first zero byte, as a string value does.
    Store(type, v.data(), plain ? v.size() : std::strlen(v.data()));
  } else {
    const STICKET_BINSTR b{v.data(), v.size()};
    Store(type, &b);
  }
}

}  // namespace settara_detail
