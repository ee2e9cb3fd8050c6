#pragma once
// The binary ticket stream "STICKET_1": a compact big-endian encoding of every value of a
// ticket, embedded in PostScript jobs so that the server sees the user's local settings.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

struct STICKET_ACCESS;

// Writes one value per call, in walk order. The first written value brings the header;
// a ticket without a writable value yields no bytes at all.
class BinTicketWriter {
 public:
  explicit BinTicketWriter(std::size_t reserve = 0);

  // Walk callback: writer is the BinTicketWriter. Returns false once the writer has failed,
  // which ends the walk.
  static bool OnValue(void* writer, const char* key, int type, const void* value, int index);

  bool Write(const char* key, int type, const void* value, int index);
  bool Failed() const { return m_failed; }
  const std::string& Error() const { return m_error; }
  const std::string& Bytes() const { return m_out; }
  std::string TakeBytes() { return std::move(m_out); }

 private:
  void WriteValue(const char* key, int type, const void* value, int index);
  void WriteKey(const char* key);
  void WriteIndex(int index);
  void WriteTag(std::uint8_t tag, std::uint64_t size);
  void WriteNumber(double d);
  void WriteInteger(std::int32_t i);
  void WriteBytes(const void* data, std::uint64_t length);
  template <typename T>
  void WriteBigEndian(T value);

  std::string m_out;
  bool m_headerPending = true;
  std::string m_previousKey = "STICKET_1";
  int m_previousIndex = -1;
  bool m_failed = false;
  std::string m_error;
};

// Writes the whole ticket as a stream into out. After a failure out keeps what it held before.
// Returns the size of out.
std::size_t WriteBinTicket(std::string& out, const STICKET_ACCESS* ticket, std::size_t reserve);
// The same; false (logged) when no stream could be written.
bool TryWriteBinTicket(std::string& out, const STICKET_ACCESS* ticket, std::size_t reserve);
