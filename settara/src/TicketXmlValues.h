#pragma once
// The keys and values of a ticket file's elements, whichever parser met them: each element's key
// path, and the value its type attribute and first text give.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "settara/TicketXml.h"

namespace settara_detail {

// What an element holds first: nothing, a text, a CDATA section or an element.
enum class FirstChild { None, Text, CData, Element };

// What the reader needs of one element. Texts point into the parsed file; a first text or CDATA
// is zero-terminated.
struct ElementFacts {
  std::string_view name;
  std::string_view firstAttributeName;  // empty when there is none
  std::string_view firstAttributeValue;
  std::optional<std::string_view> nameAttribute;  // the first "name" attribute, for encoded segments
  FirstChild first = FirstChild::None;
  std::string_view text;         // of a first text or CDATA
  bool textFollowed = false;     // another node follows the first child
};

// Where the keys of an element's children start.
struct KeyPlace {
  std::size_t length = 0;
  bool hasParent = false;  // the key holds at least one segment (which may itself be empty)
};

class TicketXmlValues {
 public:
  explicit TicketXmlValues(const TicketValueSink& store) : m_Store(store) {}

  // An element below the one whose children's keys start at parent: its value goes to the
  // store, and the answer is where its own children's keys start.
  KeyPlace Element(KeyPlace parent, const ElementFacts& element);

 private:
  void Value(const ElementFacts& element);
  void Store(int32_t type, const void* value, std::size_t textLength = 0, std::string_view numberText = {});
  void StoreUnescaped(int32_t type, std::string_view text, bool plain);

  const TicketValueSink& m_Store;
  std::string m_Key;
};

}  // namespace settara_detail
