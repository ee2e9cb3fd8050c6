#include "TicketXmlPlain.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "ByteWords.h"
#include "TicketXmlValues.h"
#include "XmlNames.h"

namespace settara_detail {

namespace {

// Byte classes, looked up in one step.
constexpr unsigned char kBlankByte = 1;
constexpr unsigned char kNameByte = 2;
constexpr unsigned char kNameStart = 4;

constexpr std::array<unsigned char, 256> MakePlainClasses() {
  std::array<unsigned char, 256> classes{};
  for (int b = 0; b < 256; ++b) {
    const auto c = static_cast<unsigned char>(b);
    classes[b] = (XmlBlank(c) ? kBlankByte : 0) | (XmlNameByte(c) ? kNameByte : 0) | (XmlNameStart(c) ? kNameStart : 0);
  }
  return classes;
}
constexpr std::array<unsigned char, 256> kPlainClasses = MakePlainClasses();

bool IsA(char c, unsigned char kind) { return (kPlainClasses[static_cast<unsigned char>(c)] & kind) != 0; }

// The first `wanted` or zero byte from p on, or end.
char* FindOrZero(char* p, char* const end, char wanted) {
#ifdef __SSE2__
  const __m128i match = _mm_set1_epi8(wanted);
  const __m128i zero = _mm_setzero_si128();
  for (; end - p >= 16; p += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const int hits = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, match), _mm_cmpeq_epi8(v, zero)));
    if (hits != 0) return p + __builtin_ctz(static_cast<unsigned>(hits));
  }
#endif
  for (; p < end; ++p)
    if (*p == wanted || *p == '\0') return p;
  return end;
}

char* SkipSpace(char* p, char* const end) {
  while (p < end && IsA(*p, kBlankByte)) ++p;
  return p;
}

char* SkipSymbols(char* p, char* const end) {
  while (p < end && IsA(*p, kNameByte)) ++p;
  return p;
}

// One walk over a file. Without values it only tells whether the file is plain and whole; with
// them it also hands out the values as it meets them. The rules are the general parser's, but
// every construct it does not read here, a zero byte and any damage end the walk with false.
template <bool kStore>
class PlainWalk {
 public:
  PlainWalk(char* text, std::size_t size, TicketXmlValues* values) : m_At(text), m_End(text + size), m_Values(values) {}

  bool Run() {
    while (m_At < m_End) {
      if (*m_At == '<') {
        if (!Tag()) return false;
        continue;
      }
      // A text that is no element's first child makes no value.
      m_At = FindOrZero(m_At, m_End, '<');
      if (m_At < m_End && *m_At == '\0') return false;
    }
    return m_Open.empty();
  }

 private:
  struct Open {
    std::string_view name;
    KeyPlace children;
  };

  bool Tag() {
    if (m_End - m_At < 2) return false;
    const char next = m_At[1];
    if (IsA(next, kNameStart)) return StartTag();
    if (next == '/') return EndTag();
    if (next == '?' && m_Open.empty()) return Instruction();
    return false;
  }

  // "<?target ...?>", skipped as the parser skips the declaration.
  bool Instruction() {
    char* p = m_At + 2;
    if (p == m_End || !IsA(*p, kNameStart)) return false;
    for (; p + 1 < m_End && *p != '\0'; ++p) {
      if (p[0] == '?' && p[1] == '>') {
        m_At = p + 2;
        return true;
      }
    }
    return false;
  }

  bool StartTag() {
    // How a file nested too deep is read, the general parser tells.
    if (m_Open.size() >= kTicketXmlDepthLimit) return false;
    ElementFacts element;
    char* p = SkipSymbols(m_At + 2, m_End);
    if (p == m_End) return false;
    element.name = std::string_view(m_At + 1, p - (m_At + 1));
    bool closed = false;
    if (*p == '>') {
      ++p;
    } else if (*p == '/') {
      if (p + 1 == m_End || p[1] != '>') return false;
      p += 2;
      closed = true;
    } else if (!IsA(*p, kBlankByte) || !Attributes(p, element, closed)) {
      return false;
    }
    const KeyPlace parent = m_Open.empty() ? KeyPlace{} : m_Open.back().children;
    if (closed) {
      if constexpr (kStore) m_Values->Element(parent, element);
      m_At = p;
      return true;
    }
    return Content(p, parent, element);
  }

  // From the blank after an element's name to just past its ">" or "/>".
  bool Attributes(char*& p, ElementFacts& element, bool& closed) {
    for (;;) {
      p = SkipSpace(p, m_End);
      if (p == m_End) return false;
      if (*p == '>' || *p == '/') {
        closed = *p == '/';
        if (closed && (p + 1 == m_End || p[1] != '>')) return false;
        p += closed ? 2 : 1;
        return true;
      }
      if (!IsA(*p, kNameStart)) return false;
      char* const name = p;
      p = SkipSymbols(p + 1, m_End);
      const std::string_view attribute(name, p - name);
      p = SkipSpace(p, m_End);
      if (p == m_End || *p != '=') return false;
      p = SkipSpace(p + 1, m_End);
      if (p == m_End || (*p != '"' && *p != '\'')) return false;
      const char quote = *p++;
      char* const value = p;
      p = FindOrZero(p, m_End, quote);
      if (p == m_End || *p != quote) return false;
      if (element.firstAttributeName.empty()) {
        element.firstAttributeName = attribute;
        element.firstAttributeValue = std::string_view(value, p - value);
      }
      if (IsWord(attribute, "name") && !element.nameAttribute)
        element.nameAttribute = std::string_view(value, p - value);
      ++p;
      // Attributes are set apart by blanks.
      if (p < m_End && IsA(*p, kNameStart)) return false;
    }
  }

  // After an element's start tag: its first child tells its value.
  bool Content(char* p, KeyPlace parent, ElementFacts& element) {
    char* const tag = FindOrZero(p, m_End, '<');
    if (tag == m_End || *tag == '\0' || tag + 1 == m_End) return false;
    const char next = tag[1];
    if (next != '/' && !IsA(next, kNameStart)) return false;
    if (std::all_of(p, tag, [](char c) { return IsA(c, kBlankByte); })) {
      element.first = next == '/' ? FirstChild::None : FirstChild::Element;
    } else {
      element.first = FirstChild::Text;
      element.text = std::string_view(p, tag - p);
      element.textFollowed = next != '/';
    }
    KeyPlace children;
    if constexpr (kStore) {
      // The text is handed out zero-terminated, as the parser leaves it; the file is given back
      // as it was, for the general parser should it have to start over.
      const struct Restore {
        char* at;
        ~Restore() { *at = '<'; }
      } restore{tag};
      *tag = '\0';
      children = m_Values->Element(parent, element);
    }
    m_Open.push_back(Open{element.name, children});
    m_At = tag;
    return true;
  }

  bool EndTag() {
    if (m_Open.empty()) return false;
    // The open element's name, and no further name byte.
    const std::string_view open = m_Open.back().name;
    char* p = m_At + 2;
    const std::size_t room = m_End - p;
    if (room <= open.size()) return false;
    // Whole words can be read here, and so at the open name, which stands earlier in the text.
    const bool same = room >= ((open.size() + 7) & ~std::size_t{7}) ? SameWords(p, open.data(), open.size())
                                                                    : std::string_view(p, open.size()) == open;
    if (!same) return false;
    p += open.size();
    if (IsA(*p, kNameByte)) return false;
    p = SkipSpace(p, m_End);
    if (p == m_End || *p != '>') return false;
    m_At = p + 1;
    m_Open.pop_back();
    return true;
  }

  char* m_At;
  char* const m_End;
  TicketXmlValues* const m_Values;
  std::vector<Open> m_Open;
};

}  // namespace

bool ReadPlainTicketXml(char* text, std::size_t size, const TicketValueSink& store, const TicketValueRestart& restart) {
  if (!restart && !PlainWalk<false>(text, size, nullptr).Run()) return false;
  TicketXmlValues values(store);
  if (PlainWalk<true>(text, size, &values).Run()) return true;
  if (restart) restart();
  return false;
}

}  // namespace settara_detail
