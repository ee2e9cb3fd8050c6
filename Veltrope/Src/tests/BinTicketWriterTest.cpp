#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include "BinTicketReader.h"
#include "BinTicketWriter.h"
#include "settara/Sticket.h"

namespace {

struct BinStr {
  const void* data;
  std::uint64_t length;
};

// One value as a ticket walk reports it; the storage keeps the value pointer alive.
struct Item {
  std::string key;
  int type;
  std::variant<std::monostate, std::int32_t, double, std::string, BinStr, std::int64_t,
               std::uint32_t, std::uint64_t>
      storage;
  int index = -1;
  bool nullValue = false;  // hand out a null value pointer (or a null text)

  const void* Value() const {
    if (nullValue)
      return nullptr;
    return std::visit(
        [](const auto& v) -> const void* {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, std::monostate>)
            return nullptr;
          else if constexpr (std::is_same_v<T, std::string>)
            return v.c_str();
          else
            return &v;
        },
        storage);
  }
};

Item Int(std::string key, std::int32_t v, int index = -1) { return {std::move(key), 2, v, index}; }
Item Dbl(std::string key, double v) { return {std::move(key), 3, v}; }
Item Str(std::string key, std::string v, int index = -1) {
  return {std::move(key), 4, std::move(v), index};
}
Item I64(std::string key, std::int64_t v) { return {std::move(key), 7, v}; }
Item U32(std::string key, std::uint32_t v) { return {std::move(key), 8, v}; }
Item U64(std::string key, std::uint64_t v) { return {std::move(key), 9, v}; }

std::string Hex(const std::string& bytes) {
  static const char digits[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : bytes) {
    if (!out.empty())
      out += ' ';
    out += digits[static_cast<unsigned char>(c) >> 4];
    out += digits[static_cast<unsigned char>(c) & 15];
  }
  return out;
}

const std::string kHeaderHex = "09 53 54 49 43 4B 45 54 5F 31";

// A ticket table whose walk replays a list, so that every value type the walk may report
// reaches the writer (the memory ticket folds most numbers into ints and doubles).
class ReplayTicket {
 public:
  explicit ReplayTicket(const std::vector<Item>& items) : m_items(items) {
    m_access.size = STICKET_ACCESS_SIZE;
    m_access.version = STICKET_ACCESS_VERSION;
    m_access.handle = this;
    m_access.WalkParameter = &Walk;
  }
  const STICKET_ACCESS* Access() const { return &m_access; }
  std::size_t Delivered() const { return m_delivered; }

 private:
  static bool Walk(void* handle, STICKET_WALK_CALLBACK callback, void* context, const char* prefix,
                   int32_t level) {
    auto* self = static_cast<ReplayTicket*>(handle);
    EXPECT_STREQ(prefix, "");
    EXPECT_EQ(level, 8000);
    for (const auto& item : self->m_items) {
      ++self->m_delivered;
      if (!callback(context, item.key.c_str(), item.type, item.Value(), item.index))
        break;
    }
    return true;
  }

  const std::vector<Item>& m_items;
  STICKET_ACCESS m_access{};
  std::size_t m_delivered = 0;
};

std::string Write(const std::vector<Item>& items) {
  ReplayTicket ticket(items);
  std::string out = "previous content";
  WriteBinTicket(out, ticket.Access(), 65536);
  EXPECT_EQ(ticket.Delivered(), items.size());
  return out;
}

// The bytes after the header, as hex.
std::string Body(const std::vector<Item>& items) {
  const std::string bytes = Write(items);
  const std::string hex = Hex(bytes);
  EXPECT_EQ(hex.substr(0, kHeaderHex.size()), kHeaderHex);
  return hex.size() > kHeaderHex.size() ? hex.substr(kHeaderHex.size() + 1) : "";
}

std::vector<BinTicketEntry> Decode(const std::string& bytes) {
  std::vector<BinTicketEntry> entries;
  std::string error;
  EXPECT_TRUE(ReadBinTicket(bytes, entries, &error)) << error;
  return entries;
}

TEST(BinTicketWriter, NothingWritableGivesAnEmptyStream) {
  static int pointee = 1;
  std::vector<Item> items = {
      {"Pointer", 1, std::monostate{}},       // pointers are never written
      {"Count", 6, std::uint64_t{3}},         // nor array counts
      {"Unknown", 10, std::int32_t{1}},       // nor unknown codes
      {"NoneWithValue", 0, std::int32_t{1}},  // type 0 only as a null marker
  };
  for (int type : {2, 3, 5, 7, 8, 9}) {
    Item nullValue{"Null" + std::to_string(type), type, std::int32_t{0}};
    nullValue.nullValue = true;
    items.push_back(nullValue);
  }
  EXPECT_EQ(Write(items), "");

  // Skipped values change no state: the next value still starts from "STICKET_1" and -1.
  BinTicketWriter writer;
  EXPECT_TRUE(BinTicketWriter::OnValue(&writer, "Pointer", 1, &pointee, 3));
  for (const auto& item : items)
    EXPECT_TRUE(BinTicketWriter::OnValue(&writer, item.key.c_str(), item.type, item.Value(), 5));
  EXPECT_TRUE(writer.Bytes().empty());
  int five = 5;
  BinTicketWriter::OnValue(&writer, "A/B", 2, &five, -1);
  EXPECT_EQ(Hex(writer.Bytes()), kHeaderHex + " 03 41 2F 42 41 05");
}

TEST(BinTicketWriter, SingleIntegerUnderFullKey) {
  EXPECT_EQ(Body({Int("A/B", 5)}), "03 41 2F 42 41 05");
}

struct NumberCase {
  Item item;
  std::string valueHex;  // after the key record 01 4B of key "K"
};

TEST(BinTicketWriter, NumberForms) {
  const double inf = std::numeric_limits<double>::infinity();
  const std::int64_t p53 = std::int64_t{1} << 53;
  const std::vector<NumberCase> cases = {
      {Int("K", 0), "40"},
      {Int("K", 127), "41 7F"},
      {Int("K", -128), "41 80"},
      {Int("K", 128), "42 00 80"},
      {Int("K", -32768), "42 80 00"},
      {Int("K", 32768), "44 00 00 80 00"},
      {Int("K", std::numeric_limits<std::int32_t>::min()), "44 80 00 00 00"},
      {Dbl("K", 0.5), "45 69 3F 00 00 00"},
      {Dbl("K", 0.1), "48 3F B9 99 99 99 99 99 9A"},
      {Dbl("K", 3.0), "41 03"},
      {Dbl("K", 65536.0), "44 00 01 00 00"},
      {Dbl("K", -0.0), "40"},
      {Dbl("K", -1e10), "45 69 D0 15 02 F9"},
      {Dbl("K", 1e300), "48 7E 37 E4 3C 88 00 75 9C"},
      {Dbl("K", std::nan("")), "48 7F F8 00 00 00 00 00 00"},
      {Dbl("K", inf), "48 7F F8 00 00 00 00 00 00"},
      {Dbl("K", -inf), "48 7F F8 00 00 00 00 00 00"},
      {Dbl("K", 2147483648.0), "45 69 4F 00 00 00"},  // just past the int32 range
      {Dbl("K", 1e39), "48 48 07 82 87 F4 9C 4A 1D"},  // beyond float range, no inf
      {I64("K", -5), "41 FB"},
      {I64("K", p53), "45 69 5A 00 00 00"},
      {I64("K", p53 + 1), "49 64 00 20 00 00 00 00 00 01"},
      {I64("K", -p53 - 1), "49 64 FF DF FF FF FF FF FF FF"},
      {U32("K", 7), "41 07"},
      {U32("K", 4294967295u), "48 41 EF FF FF FF E0 00 00"},
      {U64("K", static_cast<std::uint64_t>(p53)), "45 69 5A 00 00 00"},
      {U64("K", static_cast<std::uint64_t>(p53) + 1), "49 64 00 20 00 00 00 00 00 01"},
      {U64("K", 9223372036854775807ull), "49 64 7F FF FF FF FF FF FF FF"},
      {U64("K", 9223372036854775808ull), "49 75 80 00 00 00 00 00 00 00"},
      {U64("K", 18446744073709551615ull), "49 75 FF FF FF FF FF FF FF FF"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Body({c.item}), "01 4B " + c.valueHex) << "type " << c.item.type;
}

TEST(BinTicketWriter, StringBinaryAndNullValues) {
  Item nullText = Str("K", "");
  nullText.nullValue = true;
  const std::string withNul("\0\r\n%%", 5);
  const BinStr bin{withNul.data(), withNul.size()};
  const BinStr emptyBin{withNul.data(), 0};
  const BinStr nullBin{nullptr, 9};
  EXPECT_EQ(Body({Str("K", "")}), "01 4B 60");
  EXPECT_EQ(Body({nullText}), "01 4B 60");
  EXPECT_EQ(Body({Str("K", "ab")}), "01 4B 62 61 62");
  EXPECT_EQ(Body({{"K", 5, bin}}), "01 4B 85 00 0D 0A 25 25");
  EXPECT_EQ(Body({{"K", 5, emptyBin}}), "01 4B 80");
  EXPECT_EQ(Body({{"K", 5, nullBin}}), "01 4B 80");
  EXPECT_EQ(Body({{"K", 0, std::monostate{}}}), "01 4B C0");

  // Size forms of the tag header at their edges.
  const struct {
    std::size_t length;
    std::string header;
  } sizes[] = {{15, "6F"}, {16, "70 10"}, {2047, "77 FF"}, {2048, "78 00 08 00"}};
  for (const auto& s : sizes) {
    const std::string hex = Body({Str("K", std::string(s.length, 'x'))});
    EXPECT_EQ(hex.substr(0, 6 + s.header.size()), "01 4B " + s.header) << s.length;
    EXPECT_EQ(hex.size(), 6 + s.header.size() + 3 * s.length) << s.length;
  }
}

TEST(BinTicketWriter, KeyRecords) {
  // Shared prefix with the previous key; the first key is compared with "STICKET_1".
  EXPECT_EQ(Body({Str("Workflow/A", ""), Str("Workflow/B", "")}),
            "0A 57 6F 72 6B 66 6C 6F 77 2F 41 60 22 09 42 60");
  EXPECT_EQ(Body({Str("Sx", "")}), "22 01 78 60");
  EXPECT_EQ(Body({Str("STICKET_1", "")}), "60");
  EXPECT_EQ(Body({Str("Ab/c", ""), Str("Ab", "")}), "04 41 62 2F 63 60 21 02 60");
  EXPECT_EQ(Body({Str("K", ""), Str("K", "")}), "01 4B 60 60");

  // A shared prefix beyond 127 bytes takes a two-byte count; a long key a two-byte header.
  const std::string longKey(130, 'k');
  const std::string hex = Body({Str(longKey + "1", ""), Str(longKey + "2", "")});
  EXPECT_NE(hex.find("60 23 80 82 32 60"), std::string::npos) << hex;
  EXPECT_EQ(hex.substr(0, 5), "10 83");
}

TEST(BinTicketWriter, IndexRecords) {
  // One key record and one index record for a whole array, A1 for a scalar after it.
  EXPECT_EQ(Body({Int("A", 1, 0), Int("A", 2, 1), Int("A", 3, 2), Int("B", 4)}),
            "01 41 A2 41 01 41 02 41 03 01 42 A1 41 04");
  // The next array starts over at element 0.
  EXPECT_EQ(Body({Int("A", 1, 0), Int("A", 2, 1), Int("B", 3, 0)}),
            "01 41 A2 41 01 41 02 01 42 A2 41 03");
  // Scalars after scalars need no index record.
  EXPECT_EQ(Body({Int("A", 1), Int("B", 2)}), "01 41 41 01 01 42 41 02");
  EXPECT_EQ(Body({Int("A", 1, 13)}), "01 41 AF 41 01");
  EXPECT_EQ(Body({Int("A", 1, 14)}), "01 41 B0 10 41 01");
}

TEST(BinTicketWriter, OverflowLeavesTheOutputAsItWas) {
  static const char byte = 1;
  const BinStr huge{&byte, 0x8000000};  // one past the largest tag size; its bytes are never read
  const std::vector<Item> items = {Int("A", 1), {"B", 5, huge}, Int("C", 2), Int("D", 3)};
  ReplayTicket ticket(items);
  std::string out = "previous content";
  EXPECT_EQ(WriteBinTicket(out, ticket.Access(), 0), out.size());
  EXPECT_EQ(out, "previous content");
  EXPECT_EQ(ticket.Delivered(), 2u);  // the walk stopped at the failure

  BinTicketWriter writer;
  int one = 1;
  BinStr hugeCopy = huge;
  EXPECT_TRUE(BinTicketWriter::OnValue(&writer, "A", 2, &one, -1));
  EXPECT_FALSE(BinTicketWriter::OnValue(&writer, "B", 5, &hugeCopy, -1));
  EXPECT_EQ(writer.Error(), "Tag size overflow");
  const std::string before = writer.Bytes();
  EXPECT_FALSE(BinTicketWriter::OnValue(&writer, "C", 2, &one, -1));
  EXPECT_EQ(writer.Bytes(), before);
}

TEST(BinTicketWriter, RoundTripThroughAMemoryTicket) {
  TicketPtr ticket(CreateTicket(nullptr));
  ASSERT_TRUE(ticket);
  std::string out = "previous content";
  WriteBinTicket(out, ticket.get(), 65536);
  EXPECT_EQ(out, "");  // no values: no header either

  auto set = [&](const char* key, int type, const void* value, int index = -1) {
    ASSERT_TRUE(ticket->SetParameter(ticket->handle, key, type, value, index)) << key;
  };
  const int copies = 3;
  const double scale = 0.1;
  const std::int64_t big = (std::int64_t{1} << 53) + 1;
  const std::uint64_t huge = 18446744073709551615ull;
  const std::uint32_t small = 7;
  const std::string raw("\0\r\n", 3);
  const STICKET_BINSTR bin{raw.data(), raw.size()};
  set("Workflow/Copies", 2, &copies);
  set("Workflow/Scale", 3, &scale);
  set("Workflow/Name", 4, "Banner \xC3\xA4");
  set("Workflow/Raw", 5, &bin);
  set("Workflow/Big", 7, &big);
  set("Workflow/Huge", 9, &huge);
  set("Media/Sizes", 8, &small, -2);
  set("Media/Sizes", 2, &copies, -2);
  set("Media/Sizes", 4, "A4", -2);

  WriteBinTicket(out, ticket.get(), 65536);
  const auto entries = Decode(out);
  EXPECT_EQ(FormatBinTicket(entries),
            "Media/Sizes[0] = 7\n"
            "Media/Sizes[1] = 3\n"
            "Media/Sizes[2] = \"A4\"\n"
            "Workflow/Big = 9007199254740993\n"
            "Workflow/Copies = 3\n"
            "Workflow/Huge = 18446744073709551615\n"
            "Workflow/Name = \"Banner \xC3\xA4\"\n"
            "Workflow/Raw = 0x000D0A\n"
            "Workflow/Scale = 0.1\n");
  // Array elements after the first need no index record of their own.
  const std::string arrayHex = kHeaderHex + " 0B 4D 65 64 69 61 2F 53 69 7A 65 73 A2 41 07 41 03 62 41 34 0C";
  EXPECT_EQ(Hex(out).substr(0, arrayHex.size()), arrayHex);
}

TEST(BinTicketReader, DecodesWhatTheWriterWrote) {
  const std::string withNul("a\0b", 3);
  const BinStr bin{withNul.data(), withNul.size()};
  const std::vector<Item> items = {
      {"Job/Null", 0, std::monostate{}},
      Int("Workflow/Copies", 3, 0),
      Int("Workflow/Copies", -40000, 1),
      Dbl("Workflow/Scale", 0.1),
      Dbl("Workflow/ScaleF", 0.5),
      I64("Workflow/Big", -(std::int64_t{1} << 60)),
      U64("Workflow/Huge", 18446744073709551615ull),
      Str("Workflow/Name", "Pl\xC3\xA4n"),
      {"Workflow/Raw", 5, bin},
      Str("Workflow", "prefix of the previous key"),
  };
  const auto entries = Decode(Write(items));
  ASSERT_EQ(entries.size(), items.size());
  EXPECT_EQ(FormatBinTicket(entries),
            "Job/Null = (null)\n"
            "Workflow/Copies[0] = 3\n"
            "Workflow/Copies[1] = -40000\n"
            "Workflow/Scale = 0.1\n"
            "Workflow/ScaleF = 0.5\n"
            "Workflow/Big = -1152921504606846976\n"
            "Workflow/Huge = 18446744073709551615\n"
            "Workflow/Name = \"Pl\xC3\xA4n\"\n"
            "Workflow/Raw = 0x610062\n"
            "Workflow = \"prefix of the previous key\"\n");
  EXPECT_EQ(entries[3].value.form, BinTicketValue::Form::Double);
  EXPECT_EQ(entries[4].value.form, BinTicketValue::Form::Single);
  EXPECT_EQ(entries[8].value.bytes, withNul);
}

TEST(BinTicketReader, RejectsMalformedStreams) {
  std::vector<BinTicketEntry> entries;
  const std::string header = "\x09STICKET_1";
  const std::string bad[] = {
      "\x09STICKET_2",                 // wrong header
      header + "\x01K\x44\x00\x01",    // number cut short
      header + "\x01K\x63" "ab",       // string cut short
      header + "\x22\x0A" "x\x60",     // shared prefix longer than the previous key
      header + "\x01K\xE5",            // unknown marker
  };
  for (const auto& stream : bad) {
    std::string error;
    EXPECT_FALSE(ReadBinTicket(stream, entries, &error)) << Hex(stream);
    EXPECT_FALSE(error.empty());
  }
  EXPECT_TRUE(ReadBinTicket("", entries));
  EXPECT_TRUE(entries.empty());
}

}  // namespace
