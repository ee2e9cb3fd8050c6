#include "settara/TicketXml.h"

#include <array>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <locale>
#include <memory>
#include <sstream>
#include <vector>

#include <pugixml.hpp>

#include "settara/ValueMap.h"

namespace {

const char kHex[] = "0123456789ABCDEF";

// ---- escaping

std::string Escape(std::string_view bytes, bool forAttribute) {
  std::string out;
  out.reserve(bytes.size() + 8);
  const std::size_t last = bytes.empty() ? 0 : bytes.size() - 1;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    const bool afterSpace = i > 0 && bytes[i - 1] == ' ';
    switch (c) {
      case '\\': out += "\\\\"; continue;
      case '\r': out += "\\r"; continue;
      case '\n': out += "\\n"; continue;
      case '\t': out += "\\t"; continue;
      default: break;
    }
    // A space after a space would be folded by the reader; a space that opens or ends the
    // text would be trimmed, so it is escaped too and the value reads back unchanged.
    const bool lostSpace = c == ' ' && (afterSpace || i == 0 || i == last);
    const bool special = c < 0x20 || c >= 0x7F || c == '<' || c == '>' || (forAttribute && c == '"');
    if (special || lostSpace) {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    } else {
      out += static_cast<char>(c);
    }
  }
  if (out.empty()) out = "\\";
  return out;
}

int UpperHex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// ---- element names

bool NameStart(unsigned char c) { return std::isalpha(c) || c == '_' || c == ':' || c >= 0x80; }
bool NameChar(unsigned char c) { return NameStart(c) || std::isdigit(c) || c == '-' || c == '.'; }

// Segments that are plain XML names are written as element names; every other segment
// goes into the "name" attribute of an element named "_", so a key read back is the key written.
constexpr const char* kEncodedElement = "_";

bool IsPlainName(std::string_view s) {
  if (s.empty() || !NameStart(static_cast<unsigned char>(s[0]))) return false;
  for (char c : s)
    if (!NameChar(static_cast<unsigned char>(c))) return false;
  return true;
}

// ---- the document the writer builds

struct Element {
  std::string segment;  // the key segment this element stands for
  const char* type = nullptr;  // set for a value element
  std::string text;
  std::vector<std::unique_ptr<Element>> children;
};

void AppendTag(std::string& out, const Element& e, bool close) {
  const bool plain = IsPlainName(e.segment);
  out += close ? "</" : "<";
  out += plain ? e.segment : kEncodedElement;
  if (!close) {
    if (e.type) {
      out += " type=\"";
      out += e.type;
      out += '"';
    }
    if (!plain) {
      out += " name=\"";
      out += Escape(e.segment, true);
      out += '"';
    }
  }
  out += '>';
}

void WriteElement(std::string& out, const Element& e, int depth) {
  const std::string indent(depth, '\t');
  out += indent;
  AppendTag(out, e, false);
  if (e.children.empty()) {
    out += e.text;
    AppendTag(out, e, true);
    out += "\r\n";
    return;
  }
  out += "\r\n";
  if (e.type) {
    out += indent + '\t' + e.text + "\r\n";
  }
  for (const auto& child : e.children) WriteElement(out, *child, depth + 1);
  out += indent;
  AppendTag(out, e, true);
  out += "\r\n";
}

struct Writer {
  Element root;
  ITicketTextCodec* codec;

  // Walks down the key, sharing inner elements; the last segment gets an element of its own.
  void Add(const char* key, int32_t type, const void* value) {
    std::string_view rest(key);
    Element* parent = &root;
    for (auto slash = rest.find('/'); slash != std::string_view::npos; slash = rest.find('/')) {
      const std::string_view segment = rest.substr(0, slash);
      Element* found = nullptr;
      for (const auto& child : parent->children)
        if (child->segment == segment) {
          found = child.get();
          break;
        }
      if (found == nullptr) {
        parent->children.push_back(std::make_unique<Element>());
        found = parent->children.back().get();
        found->segment = std::string(segment);
      }
      parent = found;
      rest.remove_prefix(slash + 1);
    }
    if (rest.empty()) return;  // a key ending with "/" has no value element
    auto e = std::make_unique<Element>();
    e->segment = std::string(rest);
    switch (type) {
      case STICKET_TYPE_INT:
        e->type = "int";
        e->text = std::to_string(*static_cast<const int32_t*>(value));
        break;
      case STICKET_TYPE_DOUBLE:
        e->type = "double";
        e->text = BestDouble(*static_cast<const double*>(value));
        break;
      case STICKET_TYPE_STRING: {
        e->type = "string";
        const std::string text(static_cast<const char*>(value));
        e->text = Escape(codec ? codec->Encode(text) : text, false);
        break;
      }
      case STICKET_TYPE_BINSTR: {
        e->type = "binstr";
        const auto& b = *static_cast<const STICKET_BINSTR*>(value);
        e->text = Escape(b.data && b.length ? std::string_view(static_cast<const char*>(b.data), b.length)
                                            : std::string_view(),
                         false);
        break;
      }
      case STICKET_TYPE_INT64:
        e->type = "int64";
        e->text = std::to_string(*static_cast<const int64_t*>(value));
        break;
      case STICKET_TYPE_UINT64:
        e->type = "uint64";
        e->text = std::to_string(*static_cast<const uint64_t*>(value));
        break;
      default: return;
    }
    parent->children.push_back(std::move(e));
  }
};

bool WriteOne(void* context, const char* key, int32_t type, const void* value, int32_t /*index*/) {
  static_cast<Writer*>(context)->Add(key, type, value);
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

template <class N>
N Extract(const std::string& text) {
  std::istringstream in(text);
  in.imbue(std::locale::classic());
  N v{};
  in >> v;
  return v;
}

struct Reader {
  const TicketValueSink& store;

  static std::string Segment(const pugi::xml_node& node) {
    if (std::strcmp(node.name(), kEncodedElement) == 0) {
      const auto name = node.attribute("name");
      if (name) return UnescapeTicketText(Fold(name.value()));
    }
    return node.name();
  }

  void Value(const pugi::xml_node& node, const std::string& key) const {
    const auto attr = node.first_attribute();
    if (!attr || std::strcmp(attr.name(), "type") != 0) return;
    const pugi::xml_node first = node.first_child();
    if (!first) return;
    const std::string type = Fold(attr.value());
    std::string text;
    if (first.type() == pugi::node_pcdata || first.type() == pugi::node_cdata) text = Fold(first.value());
    if (first.type() == pugi::node_pcdata && text.empty()) {
      // Only blanks: not a text node; the element has a text child only if something follows.
      if (!first.next_sibling()) return;
    }
    if (type == "int") {
      const int32_t v = Extract<int32_t>(text);
      store(key.c_str(), STICKET_TYPE_INT, &v);
    } else if (type == "double") {
      const double v = text == "1.#QNAN" ? std::bit_cast<double>(0x7FF8000000000000ULL) : Extract<double>(text);
      store(key.c_str(), STICKET_TYPE_DOUBLE, &v);
    } else if (type == "string") {
      const std::string v = UnescapeTicketText(text);
      store(key.c_str(), STICKET_TYPE_STRING, v.c_str());
    } else if (type == "binstr") {
      const std::string v = UnescapeTicketText(text);
      const STICKET_BINSTR b{v.data(), v.size()};
      store(key.c_str(), STICKET_TYPE_BINSTR, &b);
    } else if (type == "int64") {
      const int64_t v = Extract<int64_t>(text);
      store(key.c_str(), STICKET_TYPE_INT64, &v);
    } else if (type == "uint64") {
      const uint64_t v = Extract<uint64_t>(text);
      store(key.c_str(), STICKET_TYPE_UINT64, &v);
    }
  }

  // hasParent: parentKey holds at least one segment (which may itself be empty).
  void Visit(const pugi::xml_node& node, const std::string& parentKey, bool hasParent) const {
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
      if (child.type() != pugi::node_element) continue;
      std::string own = parentKey;
      if (hasParent) own += '/';
      own += Segment(child);
      Value(child, own);
      // An element named "ticket" is left out of the keys below it.
      if (std::strcmp(child.name(), "ticket") == 0)
        Visit(child, parentKey, hasParent);
      else
        Visit(child, own, true);
    }
  }
};

}  // namespace

std::string EscapeTicketText(std::string_view bytes) { return Escape(bytes, false); }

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
  if (std::isnan(value) || std::isinf(value)) return "1.#QNAN";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.16e", value);
  std::string s(buf);
  if (std::fabs(value) < DBL_MIN) return s;
  const auto e = s.find('e');
  const auto dot = s.find('.');
  const int h = std::stoi(s.substr(e + 1));
  std::string mantissa = s.substr(0, e);
  std::string exponent;
  auto movePoint = [&](int places) {
    mantissa.erase(dot, 1);
    mantissa.insert(dot + places, ".");
  };
  if (h >= 0 && h <= 5) {
    movePoint(h);
  } else {
    const int m = h % 3;
    if (m == 0) {
      exponent = s.substr(e);
    } else {
      const int shift = m + (h < 0 ? 3 : 0);
      movePoint(shift);
      char exp[16];
      std::snprintf(exp, sizeof exp, "e%c%03d", h < 0 ? '-' : '+', std::abs(h - shift));
      exponent = exp;
    }
  }
  while (!mantissa.empty() && mantissa.back() == '0') mantissa.pop_back();
  return mantissa + exponent;
}

std::string WriteTicketXml(const STICKET_VALUEMAP& values, ITicketTextCodec* codec) {
  Writer writer{Element{"ticket", nullptr, {}, {}}, codec};
  values.Walk(WriteOne, &writer, "", 8000);
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";
  if (writer.root.children.empty()) {
    out += "<ticket />\r\n";
    return out;
  }
  out += "<ticket>\r\n";
  for (const auto& child : writer.root.children) WriteElement(out, *child, 1);
  out += "</ticket>\r\n";
  return out;
}

void ReadTicketXml(std::string_view text, const TicketValueSink& store) {
  const auto start = text.find('<');
  if (start == std::string_view::npos) return;
  text.remove_prefix(start);
  pugi::xml_document doc;
  // No entity decoding, no white-space conversion: the folding rules are applied per value.
  doc.load_buffer(text.data(), text.size(), pugi::parse_cdata | pugi::parse_fragment, pugi::encoding_utf8);
  const Reader reader{store};
  reader.Visit(doc, "", false);
}
