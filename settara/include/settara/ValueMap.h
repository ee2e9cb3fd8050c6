#pragma once
// The typed values of a ticket, kept in one flat map ordered by the key's bytes.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "settara/SticketTypes.h"

// One stored value: a 32-bit kind and an 8-byte payload. Texts, byte strings and arrays
// are owned; a pointer is only kept.
class STICKET_VALUE {
 public:
  enum Kind : uint32_t { Empty = 0, Number = 1, String = 2, Binstr = 3, Pointer = 4, Array = 5, Int64 = 6, UInt64 = 7 };

  STICKET_VALUE() = default;
  STICKET_VALUE(const STICKET_VALUE& other);
  STICKET_VALUE(STICKET_VALUE&& other) noexcept;
  STICKET_VALUE& operator=(const STICKET_VALUE& other);
  STICKET_VALUE& operator=(STICKET_VALUE&& other) noexcept;
  ~STICKET_VALUE() { Reset(); }

  static STICKET_VALUE MakeNumber(double d);  // NaN and infinities become the quiet NaN
  static STICKET_VALUE MakeString(const char* text);
  static STICKET_VALUE MakeBinstr(const void* data, uint64_t length);
  static STICKET_VALUE MakePointer(const void* p);
  static STICKET_VALUE MakeInt64(int64_t v);
  static STICKET_VALUE MakeUInt64(uint64_t v);
  static STICKET_VALUE MakeArray();

  void Reset();
  Kind GetKind() const { return m_Kind; }
  int32_t PublicType() const;

  double AsNumber() const { return m_Payload.number; }
  // Where the payload lives, for walks whose reports point into the ticket.
  const double* NumberPtr() const { return &m_Payload.number; }
  const int64_t* Int64Ptr() const { return &m_Payload.i64; }
  const uint64_t* UInt64Ptr() const { return &m_Payload.u64; }
  int64_t AsInt64() const { return m_Payload.i64; }
  uint64_t AsUInt64() const { return m_Payload.u64; }
  void* AsPointer() const { return m_Payload.pointer; }
  const std::string& AsText() const { return *m_Payload.text; }  // String and Binstr
  std::vector<STICKET_VALUE>& Elements() { return *m_Payload.array; }
  const std::vector<STICKET_VALUE>& Elements() const { return *m_Payload.array; }

 private:
  Kind m_Kind = Empty;
  union Payload {
    double number;
    int64_t i64;
    uint64_t u64;
    void* pointer;
    std::string* text;
    std::vector<STICKET_VALUE>* array;
  } m_Payload{};
};
static_assert(sizeof(STICKET_VALUE) == 16);

class STICKET_VALUEMAP {
 public:
  bool Get(const char* key, int32_t type, void* out, int32_t index) const;
  bool Set(const char* key, int32_t type, const void* value, int32_t index);
  bool GetMulti(STICKET_MULTIPAR* records) const;
  bool SetMulti(STICKET_MULTIPAR* records);
  // Visits every key whatever the prefix. Writes from inside the callback are refused.
  bool Walk(STICKET_WALK_CALLBACK callback, void* context, const char* prefix, int32_t level) const;
  int32_t CountValues() const;
  std::size_t KeyCount() const { return m_Values.size(); }
  bool HasValues() const;
  bool Clear();  // false while a walk runs
  bool Walking() const { return m_WalkDepth > 0; }

 private:
  bool Remove(const char* key, int32_t index);
  bool Place(const char* key, STICKET_VALUE&& value, int32_t index);
  // Index -2: a new key, or one more element of an existing one; one search at most.
  bool Append(const char* key, STICKET_VALUE&& value);

  std::map<std::string, STICKET_VALUE, std::less<>> m_Values;
  mutable int m_WalkDepth = 0;
};
