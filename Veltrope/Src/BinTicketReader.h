#pragma once
// Decoding of the "STICKET_1" stream, for tests and for the tools that show what a job carries.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct BinTicketValue {
  enum class Form {
    Null,     // C0
    Integer,  // '@', 'A', 'B', 'D': in `integer`
    Single,   // 'E' 'i': in `number`
    Double,   // 'H': in `number`
    Int64,    // 'I' 'd': in `integer`
    UInt64,   // 'I' 'u': in `unsignedInteger`
    String,   // in `bytes`
    Binary,   // in `bytes`
  };
  Form form = Form::Null;
  std::int64_t integer = 0;
  std::uint64_t unsignedInteger = 0;
  double number = 0.0;
  std::string bytes;

  // The value as text: numbers in their shortest exact form, binary values in hex.
  std::string ToText() const;
};

struct BinTicketEntry {
  std::string key;
  int index = -1;
  BinTicketValue value;
};

// Decodes a whole stream. An empty stream is a ticket without values. On a malformed stream
// returns false with a reason in *error (when given); entries then holds what came before.
bool ReadBinTicket(std::string_view stream, std::vector<BinTicketEntry>& entries,
                   std::string* error = nullptr);

// One line per entry: key, "[index]" for array elements, " = ", the value as text.
std::string FormatBinTicket(const std::vector<BinTicketEntry>& entries);
