/*
 * Encodes the values met on a ticket walk into one compact byte string. The walk calls OnValue,
 * which passes through Write to WriteValue; that emits the pending header, then a key and index
 * record where they differ from what the reader would assume, then the value in a short form.
 * m_previousKey and m_previousIndex mirror the reader's state, so both sides must update them
 * alike. The first failure sticks and ends the walk, and TryWriteBinTicket hands over the bytes
 * only when writer and walk both succeeded.
 */
#include "BinTicketWriter.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>

#include "BinTicketFormat.h"
#include "Quillet/Quillet.h"
#include "settara/SticketTypes.h"

using namespace bin_ticket;

namespace {

class WriteError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Every value with its type; arrays element by element.
constexpr int kWalkAllValues = 8000;

// Up to 2^53 in magnitude a double holds each integer exactly, so 64-bit values within it can go
// through WriteNumber without loss.
constexpr std::int64_t kExactDoubleLimit = std::int64_t{1} << 53;

// Decides which values reach the stream. A null string passes and is written as an empty one,
// whereas the other types with data need a pointer, because WriteValue dereferences it unchecked.
bool IsWritten(int type, const void* value) {
  switch (type) {
    case STICKET_TYPE_NONE:
      return value == nullptr;
    case STICKET_TYPE_STRING:
      return true;
    case STICKET_TYPE_INT:
    case STICKET_TYPE_DOUBLE:
    case STICKET_TYPE_BINSTR:
    case STICKET_TYPE_INT64:
    case STICKET_TYPE_UINT32:
    case STICKET_TYPE_UINT64:
      return value != nullptr;
    default:  // pointers, counts and unknown codes are not part of the stream
      return false;
  }
}

}  // namespace

BinTicketWriter::BinTicketWriter(std::size_t reserve) {
  if (reserve != 0) {
    try {
      m_out.reserve(reserve);
    } catch (const std::exception&) {
      // Only a capacity hint; the stream still grows as needed.
    }
  }
}

bool BinTicketWriter::OnValue(void* writer, const char* key, int type, const void* value,
                              int index) {
  return static_cast<BinTicketWriter*>(writer)->Write(key, type, value, index);
}

bool BinTicketWriter::Write(const char* key, int type, const void* value, int index) {
  // A skipped value is no error: it writes nothing, not even the header, and lets the walk go on
  // unless an earlier value failed.
  if (!IsWritten(type, value))
    return !m_failed;
  if (m_failed)
    return false;
  try {
    WriteValue(key, type, value, index);
  } catch (const WriteError& e) {
    // m_out may end in the middle of a record now, so its bytes are of no use once this flag is
    // set.
    m_failed = true;
    m_error = e.what();
  } catch (const std::bad_alloc&) {
    m_failed = true;
    m_error = "Out of memory";
  } catch (const std::length_error&) {
    m_failed = true;
    m_error = "Out of memory";
  }
  return !m_failed;
}

void BinTicketWriter::WriteValue(const char* key, int type, const void* value, int index) {
  if (m_headerPending) {
    WriteTag(kTagFullKey, kHeaderText.size());
    m_out.append(kHeaderText);
    m_headerPending = false;
  }
  WriteKey(key != nullptr ? key : "");
  // Plain values (-1) at the start need no index record. For elements 0, 1, 2 only the first gets
  // one (A2), as the increment at the end predicts the others; a plain value after them needs A1
  // to go back to -1.
  if (index != m_previousIndex) {
    WriteIndex(index);
    m_previousIndex = index;
  }
  switch (type) {
    case STICKET_TYPE_NONE:
      m_out.push_back(static_cast<char>(kNullValue));
      break;
    case STICKET_TYPE_INT:
      WriteInteger(*static_cast<const std::int32_t*>(value));
      break;
    case STICKET_TYPE_DOUBLE:
      WriteNumber(*static_cast<const double*>(value));
      break;
    case STICKET_TYPE_STRING: {
      const char* text = static_cast<const char*>(value);
      const std::size_t length = text != nullptr ? std::strlen(text) : 0;
      WriteTag(kTagString, length);
      m_out.append(text != nullptr ? text : "", length);
      break;
    }
    case STICKET_TYPE_BINSTR: {
      const auto* bin = static_cast<const STICKET_BINSTR*>(value);
      // Null data counts as empty whatever length is given, so the tag never announces bytes that
      // do not follow.
      const std::uint64_t length = bin->data != nullptr ? bin->length : 0;
      WriteTag(kTagBinary, length);
      WriteBytes(bin->data, length);
      break;
    }
    case STICKET_TYPE_INT64: {
      const std::int64_t v = *static_cast<const std::int64_t*>(value);
      // Small values take the same short forms as other numbers: 5 becomes 41 05, and the 64-bit
      // source type is not kept. Only values beyond the limit cost the full ten bytes.
      if (v >= -kExactDoubleLimit && v <= kExactDoubleLimit) {
        WriteNumber(static_cast<double>(v));
      } else {
        m_out.append(kMarkerInt64);
        WriteBigEndian(static_cast<std::uint64_t>(v));
      }
      break;
    }
    case STICKET_TYPE_UINT32:
      // Any uint32 fits a double exactly, and WriteNumber picks the form: 4000000000 is too large
      // for int32 but exact as a float, while 4294967295 needs the full double.
      WriteNumber(static_cast<double>(*static_cast<const std::uint32_t*>(value)));
      break;
    case STICKET_TYPE_UINT64: {
      const std::uint64_t v = *static_cast<const std::uint64_t*>(value);
      if (v <= static_cast<std::uint64_t>(kExactDoubleLimit)) {
        WriteNumber(static_cast<double>(v));
      } else {
        m_out.append(v <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
                         ? kMarkerInt64
                         : kMarkerUInt64);
        WriteBigEndian(v);
      }
      break;
    }
  }
  if (m_previousIndex >= 0)
    ++m_previousIndex;
}

void BinTicketWriter::WriteKey(const char* key) {
  const std::string_view current(key);
  // A repeated key, as between elements of one array, costs nothing; the reader keeps using the
  // last one.
  if (current == m_previousKey)
    return;
  std::size_t shared = 0;
  const std::size_t limit = std::min(current.size(), m_previousKey.size());
  while (shared < limit && current[shared] == m_previousKey[shared])
    ++shared;
  const std::string_view rest = current.substr(shared);
  if (shared == 0) {
    WriteTag(kTagFullKey, rest.size());
  } else if (shared <= kShared1Max) {
    // The size counts the prefix count too. Going from "abc" to "ab" shares two characters and
    // adds none, which gives 21 02.
    WriteTag(kTagSharedKey, 1 + rest.size());
    m_out.push_back(static_cast<char>(shared));
  } else if (shared <= kShared2Max) {
    WriteTag(kTagSharedKey, 2 + rest.size());
    // The top bits 10 mark a two-byte count, so a shared length of 200 is written as 80 C8; the
    // four-byte form is marked with 11.
    WriteBigEndian(static_cast<std::uint16_t>(0x8000u | shared));
  } else if (shared <= kShared4Max) {
    WriteTag(kTagSharedKey, 4 + rest.size());
    WriteBigEndian(static_cast<std::uint32_t>(0xC0000000u | shared));
  } else {
    throw WriteError("Key same overflow");
  }
  m_out.append(rest);
  m_previousKey.assign(current);
}

void BinTicketWriter::WriteIndex(int index) {
  // Widened before adding, so the largest int cannot overflow. An index of -1 becomes 1; anything
  // below -2 is refused.
  const std::int64_t size = std::int64_t{index} + 2;
  if (size < 0)
    throw WriteError("Tag size overflow");
  WriteTag(kTagIndex, static_cast<std::uint64_t>(size));
}

void BinTicketWriter::WriteTag(std::uint8_t tag, std::uint64_t size) {
  // The shortest header that holds the size is used. For the binary tag 0x80, size 5 gives 85,
  // size 20 gives 90 14 and size 5000 gives 98 00 13 88.
  if (size <= kTagSize1Max) {
    m_out.push_back(static_cast<char>(tag | size));
  } else if (size <= kTagSize2Max) {
    WriteBigEndian(static_cast<std::uint16_t>(((tag | 0x10u) << 8) | size));
  } else if (size <= kTagSize4Max) {
    WriteBigEndian(static_cast<std::uint32_t>((std::uint32_t{tag | 0x18u} << 24) | size));
  } else {
    throw WriteError("Tag size overflow");
  }
}

void BinTicketWriter::WriteNumber(double d) {
  // Infinities and all NaNs share one bit pattern, so the reader gets NaN for each of them.
  if (!std::isfinite(d)) {
    m_out.push_back(static_cast<char>(kMarkerDouble));
    WriteBigEndian(kQuietNaNBits);
    return;
  }
  // Range first: truncating a double outside the int32 range is undefined.
  if (d >= -2147483648.0 && d < 2147483648.0) {
    const auto i = static_cast<std::int32_t>(d);
    // Only a value that survives the round trip is written as an integer: 3.0 becomes 41 03, while
    // 0.5 goes on to the float form and 0.1 ends up as a double.
    if (static_cast<double>(i) == d) {
      WriteInteger(i);
      return;
    }
  }
  // A finite double beyond the float range must not be cast to float, which would be undefined.
  if (std::fabs(d) <= std::numeric_limits<float>::max()) {
    const auto f = static_cast<float>(d);
    if (static_cast<double>(f) == d) {
      m_out.append(kMarkerSingle);
      WriteBigEndian(std::bit_cast<std::uint32_t>(f));
      return;
    }
  }
  m_out.push_back(static_cast<char>(kMarkerDouble));
  WriteBigEndian(std::bit_cast<std::uint64_t>(d));
}

void BinTicketWriter::WriteInteger(std::int32_t i) {
  // The smallest width that holds the value wins: -1 gives 41 FF and 300 gives 42 01 2C.
  if (i == 0) {
    m_out.push_back(static_cast<char>(kMarkerZero));
  } else if (i >= -128 && i <= 127) {
    m_out.push_back(static_cast<char>(kMarkerInt8));
    m_out.push_back(static_cast<char>(i));
  } else if (i >= -32768 && i <= 32767) {
    m_out.push_back(static_cast<char>(kMarkerInt16));
    WriteBigEndian(static_cast<std::uint16_t>(i));
  } else {
    m_out.push_back(static_cast<char>(kMarkerInt32));
    WriteBigEndian(static_cast<std::uint32_t>(i));
  }
}

void BinTicketWriter::WriteBytes(const void* data, std::uint64_t length) {
  if (length != 0)
    m_out.append(static_cast<const char*>(data), static_cast<std::size_t>(length));
}

// Shifts the highest byte out first, so the result does not depend on the machine's byte order.
template <typename T>
void BinTicketWriter::WriteBigEndian(T value) {
  char bytes[sizeof(T)];
  for (std::size_t i = 0; i < sizeof(T); ++i)
    bytes[i] = static_cast<char>(value >> (8 * (sizeof(T) - 1 - i)));
  m_out.append(bytes, sizeof(T));
}

bool TryWriteBinTicket(std::string& out, const STICKET_ACCESS* ticket, std::size_t reserve) {
  if (ticket == nullptr || ticket->WalkParameter == nullptr) {
    QLOG(1, "WriteBinTicket(): no ticket to write");
    return false;
  }
  BinTicketWriter writer(reserve);
  const STICKET_WALK_CALLBACK callback = &BinTicketWriter::OnValue;
  const bool walked = ticket->WalkParameter(ticket->handle, callback, &writer, "", kWalkAllValues);
  // Checked before the walk's own result, since a failed writer stops the walk and its message
  // names the actual cause.
  if (writer.Failed()) {
    QLOG(1, "WriteBinTicket(): %s; no ticket stream written", writer.Error().c_str());
    return false;
  }
  if (!walked) {
    QLOG(1, "WriteBinTicket(): the ticket walk failed; no ticket stream written");
    return false;
  }
  // The only place that touches out. A ticket without writable values also gets here and leaves
  // out empty.
  out = writer.TakeBytes();
  return true;
}

// After a failure this is the size of the old content, so a nonzero result does not prove that a
// stream was written.
std::size_t WriteBinTicket(std::string& out, const STICKET_ACCESS* ticket, std::size_t reserve) {
  TryWriteBinTicket(out, ticket, reserve);
  return out.size();
}
