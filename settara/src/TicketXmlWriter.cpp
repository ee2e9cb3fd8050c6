#include "TicketXmlWriter.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "ByteWords.h"
#include "settara/SticketTypes.h"
#include "settara/TicketXml.h"

namespace settara_detail {
namespace {

constexpr uint32_t kNone = UINT32_MAX;
// Up to this many children a parent's children are searched in turn; beyond, a search uses an index.
constexpr uint32_t kSearchedChildren = 16;

const char kHex[] = "0123456789ABCDEF";

// Letters and digits of ASCII only, whatever the locale says.
bool AsciiLetter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool NameStart(unsigned char c) { return AsciiLetter(c) || c == '_' || c == ':' || c >= 0x80; }
bool NameChar(unsigned char c) { return NameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; }

// How AppendEscaped treats each byte: copied, always escaped, escaped in attributes only, or a
// space (escaped where the reader would trim or fold it).
enum ByteClass : uint8_t { kPlain, kEscaped, kQuote, kSpace };

constexpr std::array<uint8_t, 256> MakeByteClasses() {
  std::array<uint8_t, 256> classes{};
  for (int c = 0; c < 256; ++c)
    classes[c] = (c < 0x20 || c >= 0x7F || c == '<' || c == '>' || c == '\\') ? kEscaped : kPlain;
  classes['"'] = kQuote;
  classes[' '] = kSpace;
  return classes;
}
constexpr std::array<uint8_t, 256> kByteClasses = MakeByteClasses();

// Eight bytes that are all plain whatever their place (a space may not be).
bool PlainWord(uint64_t word) {
  return !(BelowOrHigh(word, 0x21) | HasByte(word, 0x7F) | HasByte(word, '<') | HasByte(word, '>') |
           HasByte(word, '\\') | HasByte(word, '"'));
}

#ifdef __SSE2__
// Sixteen bytes that are all plain whatever their place, in a few vector compares.
bool PlainBlock(const char* bytes) {
  const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
  const auto is = [&v](char c) { return _mm_cmpeq_epi8(v, _mm_set1_epi8(c)); };
  // Signed, bytes from 0x80 up are below 0x21 too.
  const __m128i odd = _mm_or_si128(_mm_or_si128(_mm_cmplt_epi8(v, _mm_set1_epi8(0x21)), is(0x7F)),
                                   _mm_or_si128(_mm_or_si128(is('<'), is('>')), _mm_or_si128(is('\\'), is('"'))));
  return _mm_movemask_epi8(odd) == 0;
}
#endif

bool IsPlainName(std::string_view s) {
  if (s.empty() || !NameStart(static_cast<unsigned char>(s[0]))) return false;
  for (char c : s)
    if (!NameChar(static_cast<unsigned char>(c))) return false;
  return true;
}

template <class N>
void AppendNumber(std::string& out, N v) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, v).ptr;
  out.append(digits, end);
}

}  // namespace

void AppendBestDouble(std::string& out, double value) {
  if (std::isnan(value) || std::isinf(value)) {
    out += "1.#QNAN";
    return;
  }
  // The digits of printf's "%.16e", without its cost.
  char text[48];
  const char* const end = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 16).ptr;
  const std::string_view printed(text, static_cast<std::size_t>(end - text));
  if (std::fabs(value) < DBL_MIN) {
    out += printed;  // subnormal numbers keep that form
    return;
  }
  const std::size_t e = printed.find('e');
  const std::size_t dot = printed.find('.');
  int h = 0;
  std::from_chars(printed.data() + e + 2, end, h);
  if (printed[e + 1] == '-') h = -h;
  int places = 0;
  char exponent[8] = {};
  std::string_view exponentText;
  if (h >= 0 && h <= 5) {
    places = h;
  } else if (h % 3 == 0) {
    exponentText = printed.substr(e);
  } else {
    places = h % 3 + (h < 0 ? 3 : 0);
    const int shown = std::abs(h - places);
    const char digits[8] = {'e', h < 0 ? '-' : '+', static_cast<char>('0' + shown / 100 % 10),
                            static_cast<char>('0' + shown / 10 % 10), static_cast<char>('0' + shown % 10)};
    std::memcpy(exponent, digits, 5);
    exponentText = std::string_view(exponent, 5);
  }
  // The mantissa with its point moved right by places, then without its trailing zeros.
  char mantissa[40];
  std::size_t length = 0;
  for (std::size_t i = 0; i < e; ++i)
    if (i != dot) mantissa[length++] = printed[i];
  std::memmove(mantissa + dot + places + 1, mantissa + dot + places, length - dot - places);
  mantissa[dot + places] = '.';
  ++length;
  while (length > 0 && mantissa[length - 1] == '0') --length;
  out.append(mantissa, length);
  out += exponentText;
}

void AppendEscaped(std::string& out, std::string_view bytes, bool forAttribute) {
  if (bytes.empty()) {
    out += '\\';
    return;
  }
  const std::size_t size = bytes.size();
  std::size_t plainFrom = 0;  // bytes from here on are copied as they stand, in one go
  for (std::size_t i = 0; i < size; ++i) {
#ifdef __SSE2__
    while (size - i >= 16 && PlainBlock(bytes.data() + i)) i += 16;
#endif
    while (size - i >= 8 && PlainWord(LoadWord(bytes.data() + i))) i += 8;
    if (i == size) break;
    const auto c = static_cast<unsigned char>(bytes[i]);
    const uint8_t kind = kByteClasses[c];
    if (kind == kPlain) continue;
    // A space after a space would be folded by the reader; a space that opens or ends the
    // text would be trimmed, so it is escaped too and the value reads back unchanged.
    if (kind == kSpace && !(i == 0 || i == size - 1 || bytes[i - 1] == ' ')) continue;
    if (kind == kQuote && !forAttribute) continue;
    out.append(bytes.data() + plainFrom, i - plainFrom);
    plainFrom = i + 1;
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\r': out += "\\r"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      default: {
        const char hex[4] = {'\\', 'x', kHex[c >> 4], kHex[c & 0xF]};
        out.append(hex, sizeof hex);
      }
    }
  }
  out.append(bytes.data() + plainFrom, size - plainFrom);
}

// One element of the tree, linked to its parent's other children. Plain data, so that the
// element table grows by copying bytes.
struct TicketXmlWriter::Element {
  std::string_view segment;
  union {
    int64_t i64;
    uint64_t u64;
    double number;
    const char* bytes;
  } value{};
  uint32_t length = 0;  // of bytes
  uint32_t firstChild = kNone;
  uint32_t lastChild = kNone;
  uint32_t nextSibling = kNone;
  uint32_t childCount = 0;
  uint32_t index = kNone;  // into m_Indexes
  Kind kind = Kind::Inner;
  bool plainName = false;  // the segment is an XML name; tested once, used by both tags
};

TicketXmlWriter::TicketXmlWriter(ITicketTextCodec* codec, std::size_t keys) : m_Codec(codec) {
  // A value element per key and about as many inner elements; arrays grow it further.
  m_Elements.reserve(2 * keys + 1);
  m_Elements.emplace_back();
}

TicketXmlWriter::~TicketXmlWriter() = default;

bool TicketXmlWriter::Empty() const { return m_Elements[0].firstChild == kNone; }

std::size_t TicketXmlWriter::SizeHint() const { return m_TextBytes + m_Elements.size() * 48 + 64; }

// Walks down the key, sharing inner elements; the last segment gets an element of its own.
void TicketXmlWriter::Add(const char* key, int32_t type, const void* value) {
  const std::string_view whole(key);
  // Deeper than the reader reads: such a key would be lost, with the file, at the next load.
  if (static_cast<std::size_t>(std::count(whole.begin(), whole.end(), '/')) >= kTicketXmlKeyDepthLimit) {
    ++m_TooDeep;
    return;
  }
  uint32_t parent = 0;
  std::size_t begin = 0;
  std::size_t depth = 0;
  for (auto slash = whole.find('/'); slash != std::string_view::npos; slash = whole.find('/', begin), ++depth) {
    parent = Inner(parent, whole.substr(begin, slash - begin), depth);
    begin = slash + 1;
  }
  const std::string_view last = whole.substr(begin);
  if (last.empty()) return;  // a key ending with "/" has no value element
  Element e;
  if (!SetValue(e, type, value)) return;
  const uint32_t added = Append(parent, last);
  m_Elements[added].value = e.value;
  m_Elements[added].length = e.length;
  m_Elements[added].kind = e.kind;
  m_TextBytes += e.length + 24;
}

bool TicketXmlWriter::SetValue(Element& e, int32_t type, const void* value) {
  switch (type) {
    case STICKET_TYPE_INT:
      e.kind = Kind::Int;
      e.value.i64 = *static_cast<const int32_t*>(value);
      return true;
    case STICKET_TYPE_DOUBLE:
      e.kind = Kind::Double;
      e.value.number = *static_cast<const double*>(value);
      return true;
    case STICKET_TYPE_STRING: {
      e.kind = Kind::String;
      const char* text = static_cast<const char*>(value);
      if (m_Codec) text = m_Encoded.emplace_back(m_Codec->Encode(text)).c_str();
      e.value.bytes = text;
      e.length = static_cast<uint32_t>(std::strlen(text));
      return true;
    }
    case STICKET_TYPE_BINSTR: {
      e.kind = Kind::Binstr;
      const auto& b = *static_cast<const STICKET_BINSTR*>(value);
      const bool some = b.data && b.length;
      e.value.bytes = some ? static_cast<const char*>(b.data) : nullptr;
      e.length = some ? static_cast<uint32_t>(b.length) : 0;
      return true;
    }
    case STICKET_TYPE_INT64:
      e.kind = Kind::Int64;
      e.value.i64 = *static_cast<const int64_t*>(value);
      return true;
    case STICKET_TYPE_UINT64:
      e.kind = Kind::UInt64;
      e.value.u64 = *static_cast<const uint64_t*>(value);
      return true;
    default: return false;
  }
}

// The child of parent that stands for an inner segment: the first one of that name, else a
// new one. Keys arrive in order, so the previous key's path answers most lookups.
uint32_t TicketXmlWriter::Inner(uint32_t parent, std::string_view segment, std::size_t depth) {
  if (depth < m_Path.size() && m_Path[depth].parent == parent && m_Path[depth].segment == segment)
    return m_Path[depth].element;
  m_Path.resize(depth);
  // Every child added after one named segment lies, in key order, between that child's key
  // and this one, so its name starts with segment: a last child that does not rules out a search.
  const uint32_t last = m_Elements[parent].lastChild;
  uint32_t found = last != kNone && m_Elements[last].segment.starts_with(segment) ? FirstChild(parent, segment) : kNone;
  if (found == kNone) found = Append(parent, segment);
  m_Path.push_back(PathStep{parent, segment, found});
  return found;
}

uint32_t TicketXmlWriter::FirstChild(uint32_t parent, std::string_view segment) {
  Element& p = m_Elements[parent];
  if (p.index == kNone && p.childCount > kSearchedChildren) {
    // Built on the first search that needs it; Append keeps it up to date from then on.
    p.index = static_cast<uint32_t>(m_Indexes.size());
    ChildIndex& index = *m_Indexes.emplace_back(std::make_unique<ChildIndex>());
    for (uint32_t c = p.firstChild; c != kNone; c = m_Elements[c].nextSibling)
      index.try_emplace(m_Elements[c].segment, c);
  }
  if (p.index != kNone) {
    const ChildIndex& index = *m_Indexes[p.index];
    const auto it = index.find(segment);
    return it == index.end() ? kNone : it->second;
  }
  for (uint32_t c = p.firstChild; c != kNone; c = m_Elements[c].nextSibling)
    if (m_Elements[c].segment == segment) return c;
  return kNone;
}

uint32_t TicketXmlWriter::Append(uint32_t parent, std::string_view segment) {
  const auto e = static_cast<uint32_t>(m_Elements.size());
  Element& added = m_Elements.emplace_back();
  added.segment = segment;
  added.plainName = IsPlainName(segment);
  Element& p = m_Elements[parent];
  (p.lastChild == kNone ? p.firstChild : m_Elements[p.lastChild].nextSibling) = e;
  p.lastChild = e;
  ++p.childCount;
  if (p.index != kNone) m_Indexes[p.index]->try_emplace(segment, e);
  return e;
}

void TicketXmlWriter::AppendTag(std::string& out, const Element& e, bool close) const {
  // The reader leaves an element named "ticket" out of the keys below it, so such an
  // element with children is written under the encoded name.
  const bool plain = e.plainName && !(e.firstChild != kNone && e.segment == "ticket");
  out += close ? "</" : "<";
  if (plain)
    out += e.segment;
  else
    out += kEncodedElement;
  if (!close) {
    switch (e.kind) {
      case Kind::Inner: break;
      case Kind::Int: out += " type=\"int\""; break;
      case Kind::Double: out += " type=\"double\""; break;
      case Kind::String: out += " type=\"string\""; break;
      case Kind::Binstr: out += " type=\"binstr\""; break;
      case Kind::Int64: out += " type=\"int64\""; break;
      case Kind::UInt64: out += " type=\"uint64\""; break;
    }
    if (!plain) {
      out += " name=\"";
      AppendEscaped(out, e.segment, true);
      out += '"';
    }
  }
  out += '>';
}

void TicketXmlWriter::AppendText(std::string& out, const Element& e) const {
  switch (e.kind) {
    case Kind::Inner: break;
    case Kind::Int:
    case Kind::Int64: AppendNumber(out, e.value.i64); break;
    case Kind::UInt64: AppendNumber(out, e.value.u64); break;
    case Kind::Double: AppendBestDouble(out, e.value.number); break;
    case Kind::String:
    case Kind::Binstr: AppendEscaped(out, std::string_view(e.value.bytes ? e.value.bytes : "", e.length), false); break;
  }
}

// Depth first without recursion: a tree as deep as its longest key never runs out of stack.
bool TicketXmlWriter::Print(std::string& out, const PieceSink* sink) const {
  struct Frame {
    uint32_t element;
    uint32_t next;  // the child to print next
  };
  std::vector<Frame> stack{{0, m_Elements[0].firstChild}};
  const auto indent = [&out](std::size_t depth) { out.append(depth, '\t'); };
  while (!stack.empty()) {
    if (sink != nullptr && out.size() >= kTicketXmlPiece) {
      if (!(*sink)(out)) return false;
      out.clear();
    }
    const std::size_t depth = stack.size();
    const uint32_t c = stack.back().next;
    if (c == kNone) {
      const uint32_t done = stack.back().element;
      stack.pop_back();
      if (stack.empty()) break;
      indent(depth - 1);
      AppendTag(out, m_Elements[done], true);
      out += "\r\n";
      continue;
    }
    const Element& e = m_Elements[c];
    stack.back().next = e.nextSibling;
    indent(depth);
    AppendTag(out, e, false);
    if (e.firstChild == kNone) {
      AppendText(out, e);
      AppendTag(out, e, true);
      out += "\r\n";
      continue;
    }
    out += "\r\n";
    if (e.kind != Kind::Inner) {
      indent(depth + 1);
      AppendText(out, e);
      out += "\r\n";
    }
    stack.push_back(Frame{c, e.firstChild});
  }
  return true;
}

}  // namespace settara_detail
