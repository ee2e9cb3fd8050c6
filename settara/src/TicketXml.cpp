#include "settara/TicketXml.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <locale>
#include <memory>
#include <sstream>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <pugixml.hpp>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "ByteWords.h"
#include "TicketXmlWriter.h"
#include "settara/ValueMap.h"

using settara_detail::AppendBestDouble;
using settara_detail::BelowOrHigh;
using settara_detail::LoadWord;
using settara_detail::AppendEscaped;
using settara_detail::kEncodedElement;
using settara_detail::TicketXmlWriter;

namespace {


int UpperHex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool WriteOne(void* context, const char* key, int32_t type, const void* value, int32_t /*index*/) {
  static_cast<TicketXmlWriter*>(context)->Add(key, type, value);
  return true;
}

// ---- reading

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

// Visits the document depth first without recursion, with one key buffer for the whole walk,
// so a file nested as deep as it likes neither runs out of stack nor copies keys per level.
class Reader {
 public:
  explicit Reader(const TicketValueSink& store) : m_Store(store) {}

  void Visit(const pugi::xml_node& document) {
    struct Frame {
      pugi::xml_node next;    // the child to visit next
      std::size_t keyLength;  // the key of the children's parent
      bool hasParent;         // that key holds at least one segment (which may itself be empty)
    };
    std::vector<Frame> stack{{document.first_child(), 0, false}};
    while (!stack.empty()) {
      Frame& frame = stack.back();
      const pugi::xml_node child = frame.next;
      if (!child) {
        stack.pop_back();
        continue;
      }
      frame.next = child.next_sibling();
      if (child.type() != pugi::node_element) continue;
      if (stack.size() > kTicketXmlDepthLimit) {
        m_TooDeep = true;  // this element and all below it are skipped; its siblings are read
        continue;
      }
      const std::size_t parentLength = frame.keyLength;
      const bool hasParent = frame.hasParent;
      m_Key.resize(parentLength);
      if (hasParent) m_Key += '/';
      const char* const name = child.name();
      AppendSegment(child, name);
      const pugi::xml_node first = child.first_child();
      const pugi::xml_node_type firstType = first.type();
      Value(child, first, firstType);
      // Only elements are visited: a value element whose text is its only child needs no frame.
      const pugi::xml_node below = firstType == pugi::node_element ? first : first.next_sibling();
      if (!below) continue;
      // An element named "ticket" is left out of the keys below it.
      if (NameIs(name, "ticket"))
        stack.push_back(Frame{below, parentLength, hasParent});
      else
        stack.push_back(Frame{below, m_Key.size(), true});
    }
  }

 private:
  // A zero-terminated text against a word, compared in line: most tests fail on the first byte.
  static bool NameIs(const char* name, std::string_view expected) {
    for (const char c : expected)
      if (*name++ != c) return false;
    return *name == '\0';
  }

  void AppendSegment(const pugi::xml_node& node, const char* name) {
    if (NameIs(name, kEncodedElement)) {
      const auto encoded = node.attribute("name");
      if (encoded) {
        m_Key += UnescapeTicketText(Fold(encoded.value()));
        return;
      }
    }
    m_Key += name;
  }

  // first: the element's first child, of type firstType. Each call into the parser counts here.
  void Value(const pugi::xml_node& node, const pugi::xml_node& first, pugi::xml_node_type firstType) {
    if (firstType == pugi::node_null) return;
    const auto attr = node.first_attribute();
    if (!NameIs(attr.name(), "type")) return;  // a missing attribute has an empty name
    std::string typeStorage;
    const char* const rawType = attr.value();
    // The writer's spelling of the most common type needs no folding.
    const std::string_view type = NameIs(rawType, "string") ? std::string_view(rawType, 6) : Folded(rawType, typeStorage);
    std::string textStorage;
    std::string_view text;
    bool plain = false;  // no backslash in text
    if (firstType == pugi::node_pcdata || firstType == pugi::node_cdata) {
      const std::string_view raw(first.value());
      plain = AllPlain(raw);
      text = plain ? raw : Folded(raw, textStorage);
    }
    if (firstType == pugi::node_pcdata && text.empty()) {
      // Only blanks: not a text node; the element has a text child only if something follows.
      if (!first.next_sibling()) return;
    }
    if (type == "string") {
      StoreUnescaped(STICKET_TYPE_STRING, text, plain);
    } else if (type == "int") {
      const int32_t v = ReadNumber<int32_t>(text);
      Store(STICKET_TYPE_INT, &v);
    } else if (type == "double") {
      const double v = text == "1.#QNAN" ? std::bit_cast<double>(0x7FF8000000000000ULL) : ReadNumber<double>(text);
      Store(STICKET_TYPE_DOUBLE, &v);
    } else if (type == "binstr") {
      StoreUnescaped(STICKET_TYPE_BINSTR, text, plain);
    } else if (type == "int64") {
      const int64_t v = ReadNumber<int64_t>(text);
      Store(STICKET_TYPE_INT64, &v);
    } else if (type == "uint64") {
      const uint64_t v = ReadNumber<uint64_t>(text);
      Store(STICKET_TYPE_UINT64, &v);
    }
  }

  void Store(int32_t type, const void* value, std::size_t textLength = 0) {
    // A key the writer cannot write back (empty, or ending with "/") is no value.
    if (m_Key.empty() || m_Key.back() == '/') return;
    m_Store(TicketXmlValue{m_Key, type, value, textLength});
  }

  // plain: text is known to hold no backslash.
  void StoreUnescaped(int32_t type, std::string_view text, bool plain) {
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

  const TicketValueSink& m_Store;
  std::string m_Key;

 public:
  bool m_TooDeep = false;
};

}  // namespace

std::string EscapeTicketText(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + 8);
  AppendEscaped(out, bytes, false);
  return out;
}

std::string UnescapeTicketText(std::string_view text) {
  if (text == "\\") return {};
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '\\') {
      out += c;
      continue;
    }
    if (i + 1 >= text.size()) break;  // a cut-off escape is dropped
    const char n = text[i + 1];
    switch (n) {
      case '\\': out += '\\'; ++i; continue;
      case 'r': out += '\r'; ++i; continue;
      case 'n': out += '\n'; ++i; continue;
      case 't': out += '\t'; ++i; continue;
      case 'x': {
        if (i + 2 >= text.size()) return out;
        if (i + 3 >= text.size()) {
          if (UpperHex(text[i + 2]) >= 0) return out;  // backslash-x and one digit at the end
        } else if (UpperHex(text[i + 2]) >= 0 && UpperHex(text[i + 3]) >= 0) {
          out += static_cast<char>(UpperHex(text[i + 2]) * 16 + UpperHex(text[i + 3]));
          i += 3;
          continue;
        }
        out += "\\x";
        ++i;
        continue;
      }
      default:
        out += '\\';
        out += n;
        ++i;
        continue;
    }
  }
  return out;
}

std::string BestDouble(double value) {
  std::string out;
  AppendBestDouble(out, value);
  return out;
}

namespace {

// The whole file into out, or through out to sink in pieces when there is one; a sink gets
// nothing when a key is too deep for the file.
TicketXmlWrite PrintTicketXml(const STICKET_VALUEMAP& values, ITicketTextCodec* codec, std::string& out,
                              const TicketXmlWriter::PieceSink* sink) {
  TicketXmlWriter writer(codec, values.KeyCount());
  values.Walk(WriteOne, &writer, "", 8000);
  if (sink != nullptr && writer.TooDeep() > 0) return TicketXmlWrite::KeyTooDeep;
  out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";
  if (writer.Empty()) {
    out += "<ticket />\r\n";
  } else {
    out.reserve(sink != nullptr ? std::min(writer.SizeHint(), 2 * settara_detail::kTicketXmlPiece) : writer.SizeHint());
    out += "<ticket>\r\n";
    if (!writer.Print(out, sink)) return TicketXmlWrite::Refused;
    out += "</ticket>\r\n";
  }
  return sink == nullptr || (*sink)(out) ? TicketXmlWrite::Written : TicketXmlWrite::Refused;
}

}  // namespace

std::string WriteTicketXml(const STICKET_VALUEMAP& values, ITicketTextCodec* codec) {
  std::string out;
  PrintTicketXml(values, codec, out, nullptr);
  return out;
}

TicketXmlWrite WriteTicketXml(const STICKET_VALUEMAP& values, ITicketTextCodec* codec,
                              const std::function<bool(std::string_view piece)>& write) {
  std::string out;
  return PrintTicketXml(values, codec, out, &write);
}

namespace {

// No entity decoding, no white-space conversion: the folding rules are applied per value.
constexpr unsigned kParseOptions = pugi::parse_cdata | pugi::parse_fragment;

TicketXmlRead Visited(const pugi::xml_document& doc, bool parsed, const TicketValueSink& store) {
  Reader reader(store);
  reader.Visit(doc);
  if (reader.m_TooDeep) return TicketXmlRead::TooDeep;
  return parsed ? TicketXmlRead::Whole : TicketXmlRead::Damaged;
}

}  // namespace

TicketXmlRead ReadTicketXml(std::string_view text, const TicketValueSink& store) {
  const auto start = text.find('<');
  if (start == std::string_view::npos) return TicketXmlRead::Whole;
  text.remove_prefix(start);
  pugi::xml_document doc;
  const bool parsed = doc.load_buffer(text.data(), text.size(), kParseOptions, pugi::encoding_utf8);
  return Visited(doc, parsed, store);
}

TicketXmlRead ReadTicketXmlInPlace(char* text, std::size_t size, const TicketValueSink& store) {
  char* const start = static_cast<char*>(std::memchr(text, '<', size));
  if (start == nullptr) return TicketXmlRead::Whole;
  pugi::xml_document doc;
  const bool parsed = doc.load_buffer_inplace(start, size - (start - text), kParseOptions, pugi::encoding_utf8);
  return Visited(doc, parsed, store);
}
