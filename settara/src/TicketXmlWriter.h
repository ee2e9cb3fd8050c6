#pragma once
// The tree the ticket XML writer builds from a walk of a value map, and its printing.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class ITicketTextCodec;

namespace settara_detail {

// Segments that are plain XML names are written as element names; every other segment
// goes into the "name" attribute of an element named "_", so a key read back is the key written.
inline constexpr const char* kEncodedElement = "_";
// The size of the pieces a file is written in, so a large one is never held whole.
inline constexpr std::size_t kTicketXmlPiece = 64 * 1024;

// Appends the text of a double value ("1.#QNAN" for NaN and infinities).
void AppendBestDouble(std::string& out, double value);
// Appends the escaped form of bytes; empty text becomes a single backslash.
void AppendEscaped(std::string& out, std::string_view bytes, bool forAttribute);

class TicketXmlWriter {
 public:
  // keys: how many keys the walk will report, to size the element table once.
  TicketXmlWriter(ITicketTextCodec* codec, std::size_t keys);
  ~TicketXmlWriter();
  TicketXmlWriter(const TicketXmlWriter&) = delete;
  TicketXmlWriter& operator=(const TicketXmlWriter&) = delete;

  // One value of the walk, in key order (bytes). Keys and string values must outlive the
  // writer (they are the map's own); everything else is copied. A key deeper than a file can
  // hold is left out and counted.
  void Add(const char* key, int32_t type, const void* value);
  bool Empty() const;
  // How many keys were left out for their depth.
  std::size_t TooDeep() const { return m_TooDeep; }
  // Where printed text goes in pieces; false stops the printing.
  using PieceSink = std::function<bool(std::string_view piece)>;
  // The root's children and their trees, each line ended by CR LF. With a sink, out is handed
  // to it and emptied whenever it holds a piece; false when the sink refused one.
  bool Print(std::string& out, const PieceSink* sink = nullptr) const;
  // Room for the printed tree: its texts, and tags and indents of a usual depth.
  std::size_t SizeHint() const;

 private:
  enum class Kind : uint8_t { Inner, Int, Double, String, Binstr, Int64, UInt64 };
  struct Element;

  uint32_t Inner(uint32_t parent, std::string_view segment, std::size_t depth);
  uint32_t FirstChild(uint32_t parent, std::string_view segment);
  uint32_t Append(uint32_t parent, std::string_view segment);
  bool SetValue(Element& e, int32_t type, const void* value);
  void AppendTag(std::string& out, const Element& e, bool close) const;
  void AppendText(std::string& out, const Element& e) const;

  struct PathStep {
    uint32_t parent;
    std::string_view segment;
    uint32_t element;
  };
  using ChildIndex = std::unordered_map<std::string_view, uint32_t>;

  ITicketTextCodec* m_Codec;
  std::vector<Element> m_Elements;  // [0] is the root
  std::vector<std::unique_ptr<ChildIndex>> m_Indexes;
  std::deque<std::string> m_Encoded;  // string values after the codec
  std::vector<PathStep> m_Path;       // the inner elements of the previous key
  std::size_t m_TextBytes = 0;
  std::size_t m_TooDeep = 0;
};

}  // namespace settara_detail
