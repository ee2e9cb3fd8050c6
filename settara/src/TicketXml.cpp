#include "settara/TicketXml.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "TicketXmlPlain.h"
#include "TicketXmlValues.h"
#include "TicketXmlWriter.h"
#include "settara/ValueMap.h"

using settara_detail::AppendBestDouble;
using settara_detail::AppendEscaped;
using settara_detail::ElementFacts;
using settara_detail::FirstChild;
using settara_detail::KeyPlace;
using settara_detail::kEncodedElement;
using settara_detail::ReadPlainTicketXml;
using settara_detail::TicketXmlValues;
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

// Visits the document depth first without recursion, so a file nested as deep as it likes
// does not run out of stack.
class DocumentWalk {
 public:
  explicit DocumentWalk(const TicketValueSink& store) : m_Values(store) {}

  void Visit(const pugi::xml_node& document) {
    struct Frame {
      pugi::xml_node next;  // the child to visit next
      KeyPlace children;    // where the keys of the parent's children start
    };
    std::vector<Frame> stack{{document.first_child(), KeyPlace{}}};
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
      const pugi::xml_node first = child.first_child();
      const KeyPlace below = m_Values.Element(frame.children, Facts(child, first));
      // Only elements are visited: a value element whose text is its only child needs no frame.
      const pugi::xml_node next = first.type() == pugi::node_element ? first : first.next_sibling();
      if (next) stack.push_back(Frame{next, below});
    }
  }

  bool TooDeep() const { return m_TooDeep; }

 private:
  static ElementFacts Facts(const pugi::xml_node& node, const pugi::xml_node& first) {
    ElementFacts facts;
    facts.name = node.name();
    if (const auto attr = node.first_attribute()) {
      facts.firstAttributeName = attr.name();
      facts.firstAttributeValue = attr.value();
    }
    if (facts.name == kEncodedElement)
      if (const auto encoded = node.attribute("name")) facts.nameAttribute = encoded.value();
    switch (first.type()) {
      case pugi::node_pcdata: facts.first = FirstChild::Text; break;
      case pugi::node_cdata: facts.first = FirstChild::CData; break;
      case pugi::node_element: facts.first = FirstChild::Element; break;
      default: facts.first = FirstChild::None; break;
    }
    if (facts.first == FirstChild::Text || facts.first == FirstChild::CData) {
      facts.text = first.value();
      facts.textFollowed = static_cast<bool>(first.next_sibling());
    }
    return facts;
  }

  TicketXmlValues m_Values;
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

TicketXmlRead ParseAndVisit(char* text, std::size_t size, const TicketValueSink& store) {
  pugi::xml_document doc;
  const bool parsed = doc.load_buffer_inplace(text, size, kParseOptions, pugi::encoding_utf8);
  DocumentWalk walk(store);
  walk.Visit(doc);
  if (walk.TooDeep()) return TicketXmlRead::TooDeep;
  return parsed ? TicketXmlRead::Whole : TicketXmlRead::Damaged;
}

}  // namespace

TicketXmlRead ReadTicketXml(std::string_view text, const TicketValueSink& store) {
  const auto start = text.find('<');
  if (start == std::string_view::npos) return TicketXmlRead::Whole;
  text.remove_prefix(start);
  std::string copy(text);
  return ReadTicketXmlInPlace(copy.data(), copy.size(), store);
}

TicketXmlRead ReadTicketXmlInPlace(char* text, std::size_t size, const TicketValueSink& store,
                                   const TicketValueRestart& restart) {
  char* const start = static_cast<char*>(std::memchr(text, '<', size));
  if (start == nullptr) return TicketXmlRead::Whole;
  size -= start - text;
  // Most files are plain elements, attributes and texts; whatever else a file holds, and any
  // damage, the general parser reads.
  if (ReadPlainTicketXml(start, size, store, restart)) return TicketXmlRead::Whole;
  return ParseAndVisit(start, size, store);
}
