/*
 * Walks a ticket stream record by record and rebuilds the key and array index that its values
 * leave implied. StreamCursor does the bounds-checked reading. Key and index records change only
 * the running state in ReadBinTicket, while a value record takes a copy of that state and becomes
 * an entry. Malformed input surfaces as a ReadError, which ReadBinTicket turns into false and a
 * reason. ToText and FormatBinTicket then print the decoded entries.
 */
#include "BinTicketReader.h"

#include <bit>
#include <charconv>
#include <cstdio>
#include <stdexcept>

#include "BinTicketFormat.h"

using namespace bin_ticket;

namespace {

// Kept apart from other exceptions so that ReadBinTicket catches malformed input only; a failed
// allocation still reaches its caller.
class ReadError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

class StreamCursor {
 public:
  explicit StreamCursor(std::string_view stream) : m_stream(stream) {}

  bool AtEnd() const { return m_pos == m_stream.size(); }
  std::uint8_t PeekByte() const {
    Need(1);
    return static_cast<std::uint8_t>(m_stream[m_pos]);
  }
  std::uint64_t BigEndian(std::size_t width) {
    Need(width);
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < width; ++i)
      v = (v << 8) | static_cast<std::uint8_t>(m_stream[m_pos + i]);
    m_pos += width;
    return v;
  }
  std::string_view Take(std::uint64_t count) {
    Need(count);
    const std::string_view piece = m_stream.substr(m_pos, count);
    m_pos += count;
    return piece;
  }
  // The size field of a tag header, consuming the header.
  std::uint64_t TagSize() {
    // The two bits below the tag choose the header's length: 0x10 clear means one byte with 4 size
    // bits, 0x10 alone two bytes with 11, both bits four bytes with 27. The bytes 70 14 are a
    // string tag (0x60) in the two-byte form with size 0x14, so 20 bytes follow.
    const std::uint8_t first = PeekByte();
    if ((first & 0x10) == 0)
      return BigEndian(1) & 0x0F;
    if ((first & 0x08) == 0)
      return BigEndian(2) & 0x7FF;
    return BigEndian(4) & 0x7FFFFFF;
  }

 private:
  void Need(std::uint64_t count) const {
    // Compares with what is left rather than adding to m_pos, so a huge count cannot wrap around;
    // m_pos never passes the end, so the subtraction cannot either.
    if (count > m_stream.size() - m_pos)
      throw ReadError("stream ends inside a record at byte " + std::to_string(m_pos));
  }

  std::string_view m_stream;
  std::size_t m_pos = 0;
};

BinTicketValue ReadNumber(StreamCursor& in) {
  BinTicketValue v;
  const std::uint8_t marker = static_cast<std::uint8_t>(in.BigEndian(1));
  switch (marker) {
    case kMarkerZero:
      v.form = BinTicketValue::Form::Integer;
      break;
    case kMarkerInt8:
      v.form = BinTicketValue::Form::Integer;
      // The narrowing cast restores the sign: the byte FF is read as 255 and becomes -1. The wider
      // forms below do the same.
      v.integer = static_cast<std::int8_t>(in.BigEndian(1));
      break;
    case kMarkerInt16:
      v.form = BinTicketValue::Form::Integer;
      v.integer = static_cast<std::int16_t>(in.BigEndian(2));
      break;
    case kMarkerInt32:
      v.form = BinTicketValue::Form::Integer;
      v.integer = static_cast<std::int32_t>(in.BigEndian(4));
      break;
    case kMarkerDouble:
      v.form = BinTicketValue::Form::Double;
      v.number = std::bit_cast<double>(in.BigEndian(8));
      break;
    case 'E':
      if (in.BigEndian(1) != 'i')
        throw ReadError("unknown number form after 'E'");
      v.form = BinTicketValue::Form::Single;
      v.number = std::bit_cast<float>(static_cast<std::uint32_t>(in.BigEndian(4)));
      break;
    case 'I': {
      const auto sub = in.BigEndian(1);
      const std::uint64_t bits = in.BigEndian(8);
      if (sub == 'd') {
        v.form = BinTicketValue::Form::Int64;
        v.integer = static_cast<std::int64_t>(bits);
      } else if (sub == 'u') {
        v.form = BinTicketValue::Form::UInt64;
        v.unsignedInteger = bits;
      } else {
        throw ReadError("unknown number form after 'I'");
      }
      break;
    }
    default:
      throw ReadError("unknown value marker " + std::to_string(marker));
  }
  return v;
}

}  // namespace

bool ReadBinTicket(std::string_view stream, std::vector<BinTicketEntry>& entries,
                   std::string* error) {
  entries.clear();
  if (stream.empty())
    return true;
  StreamCursor in(stream);
  // Has to start as the writer's m_previousKey does, since the first key may already share a
  // prefix with the header text: "Size" arrives as 24 01 "ize".
  std::string previousKey(kHeaderText);
  int previousIndex = -1;
  try {
    if ((in.PeekByte() & 0xE0) != kTagFullKey || in.Take(in.TagSize()) != kHeaderText)
      throw ReadError("the stream does not start with the STICKET_1 header");
    while (!in.AtEnd()) {
      const std::uint8_t first = in.PeekByte();
      const std::uint8_t tag = first & 0xE0;
      if (tag == kTagFullKey) {
        previousKey.assign(in.Take(in.TagSize()));
        continue;
      }
      if (tag == kTagSharedKey) {
        std::uint64_t size = in.TagSize();
        const std::uint8_t lead = in.PeekByte();
        // The count's own top bits give its width: 0 for one byte, 10 for two, 11 for four. The
        // record size covers the count as well, so 22 03 "d" after the key "ab/c" keeps three
        // characters, adds one and gives "ab/d".
        const std::size_t width = (lead & 0x80) == 0 ? 1 : (lead & 0x40) == 0 ? 2 : 4;
        if (size < width)
          throw ReadError("shared-prefix key record shorter than its count");
        const std::uint64_t mask = width == 1 ? 0x7F : width == 2 ? 0x3FFF : 0x3FFFFFFF;
        const std::uint64_t shared = in.BigEndian(width) & mask;
        if (shared > previousKey.size())
          throw ReadError("shared prefix longer than the previous key");
        size -= width;
        previousKey.resize(shared);
        previousKey.append(in.Take(size));
        continue;
      }
      if (tag == kTagIndex) {
        // Indexes are stored plus 2, so size 1 means no index (-1) and size 2 is element 0.
        previousIndex = static_cast<int>(in.TagSize()) - 2;
        continue;
      }
      BinTicketEntry entry;
      entry.key = previousKey;
      entry.index = previousIndex;
      // Compared as a whole byte, not by its tag bits: C1 shares the tag of C0 but must fall
      // through to ReadNumber, which rejects it.
      if (first == kNullValue) {
        in.BigEndian(1);
      } else if (tag == kTagString || tag == kTagBinary) {
        entry.value.form =
            tag == kTagString ? BinTicketValue::Form::String : BinTicketValue::Form::Binary;
        entry.value.bytes.assign(in.Take(in.TagSize()));
      } else {
        entry.value = ReadNumber(in);
      }
      entries.push_back(std::move(entry));
      // Consecutive array elements carry no index record of their own, so the count moves on here
      // in step with the writer.
      if (previousIndex >= 0)
        ++previousIndex;
    }
  } catch (const ReadError& e) {
    if (error != nullptr)
      *error = e.what();
    return false;
  }
  return true;
}

std::string BinTicketValue::ToText() const {
  char buffer[64];
  switch (form) {
    case Form::Null:
      return "(null)";
    case Form::Integer:
    case Form::Int64:
      return std::to_string(integer);
    case Form::UInt64:
      return std::to_string(unsignedInteger);
    case Form::Single:
    case Form::Double: {
      // Without a format argument to_chars gives the shortest digits that read back to the same
      // double, well within 64 characters. It adds no terminating NUL, hence the end pointer.
      const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
      return std::string(buffer, result.ptr);
    }
    case Form::String:
      return "\"" + bytes + "\"";
    case Form::Binary: {
      std::string hex = "0x";
      for (const char c : bytes) {
        // Without the cast a negative char would be widened with its sign, and the byte 9C would
        // print as FFFFFF9C.
        std::snprintf(buffer, sizeof buffer, "%02X", static_cast<unsigned char>(c));
        hex += buffer;
      }
      return hex;
    }
  }
  return {};
}

std::string FormatBinTicket(const std::vector<BinTicketEntry>& entries) {
  std::string text;
  for (const auto& entry : entries) {
    text += entry.key;
    if (entry.index >= 0)
      text += "[" + std::to_string(entry.index) + "]";
    text += " = " + entry.value.ToText() + "\n";
  }
  return text;
}
