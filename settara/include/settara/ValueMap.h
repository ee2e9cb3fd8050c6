#pragma once
// The typed values of a ticket, kept in one flat sequence ordered by the key's bytes.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "settara/SticketTypes.h"
#include "settara/ValueChunks.h"
#include "settara/ValuePool.h"

// One stored value: a 32-bit kind and an 8-byte payload. Texts, byte strings and arrays
// are owned (a text in one allocation with its length and a closing zero), or, for texts read
// from a file, held by the map's pool; a pointer is only kept.
class STICKET_VALUE {
 public:
  enum Kind : uint32_t { Empty = 0, Number = 1, String = 2, Binstr = 3, Pointer = 4, Array = 5, Int64 = 6, UInt64 = 7 };

  STICKET_VALUE() = default;
  STICKET_VALUE(const STICKET_VALUE& other);
  STICKET_VALUE(STICKET_VALUE&& other) noexcept;
  STICKET_VALUE& operator=(const STICKET_VALUE& other);
  STICKET_VALUE& operator=(STICKET_VALUE&& other) noexcept;
  ~STICKET_VALUE() {
    // Most are moved from, or hold a number or a pooled text, which leave nothing to free.
    if (m_Kind != Empty && !m_Pooled) Reset();
  }

  static STICKET_VALUE MakeNumber(double d);  // NaN and infinities become the quiet NaN
  static STICKET_VALUE MakeString(const char* text);
  static STICKET_VALUE MakeBinstr(const void* data, uint64_t length);
  static STICKET_VALUE MakePointer(const void* p);
  static STICKET_VALUE MakeInt64(int64_t v);
  static STICKET_VALUE MakeUInt64(uint64_t v);
  static STICKET_VALUE MakeArray();
  // A String or Binstr whose bytes live in pool; copies of it own theirs.
  static STICKET_VALUE MakePooledText(Kind kind, const char* bytes, uint64_t length, STICKET_POOL& pool);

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
  // String and Binstr; the bytes are followed by a zero.
  std::string_view AsText() const {
    uint64_t length;
    std::memcpy(&length, m_Payload.text, sizeof length);
    return {m_Payload.text + sizeof length, length};
  }
  std::vector<STICKET_VALUE>& Elements() { return *m_Payload.array; }
  const std::vector<STICKET_VALUE>& Elements() const { return *m_Payload.array; }

 private:
  Kind m_Kind = Empty;
  bool m_Pooled = false;  // the text belongs to a pool
  union Payload {
    double number;
    int64_t i64;
    uint64_t u64;
    void* pointer;
    char* text;
    std::vector<STICKET_VALUE>* array;
  } m_Payload{};

  static char* NewText(const char* bytes, uint64_t length);
  static void FillText(char* text, const char* bytes, uint64_t length);
};
static_assert(sizeof(STICKET_VALUE) == 16);

// A key of the map, kept in place when short (most are), else in one allocation of its own.
class STICKET_KEY {
 public:
  explicit STICKET_KEY(std::string_view key);
  STICKET_KEY(const STICKET_KEY& other) : STICKET_KEY(other.View()) {}
  STICKET_KEY(STICKET_KEY&& other) noexcept;
  STICKET_KEY& operator=(const STICKET_KEY&) = delete;
  STICKET_KEY& operator=(STICKET_KEY&& other) noexcept;
  ~STICKET_KEY() {
    if (m_Size > kInline) delete[] m_Heap;
  }

  const char* c_str() const { return m_Size > kInline ? m_Heap : m_Inline; }
  std::string_view View() const { return {c_str(), m_Size}; }

 private:
  static constexpr std::size_t kInline = 43;
  uint32_t m_Size;
  union {
    char m_Inline[kInline + 1];
    char* m_Heap;
  };
};

struct STICKET_ENTRY {
  STICKET_ENTRY(std::string_view k, STICKET_VALUE&& v) : key(k), value(std::move(v)) {}
  STICKET_KEY key;
  STICKET_VALUE value;
};

class STICKET_VALUEMAP {
 public:
  STICKET_VALUEMAP() = default;
  STICKET_VALUEMAP(const STICKET_VALUEMAP& other);
  STICKET_VALUEMAP& operator=(const STICKET_VALUEMAP& other);

  bool Get(const char* key, int32_t type, void* out, int32_t index) const;
  bool Set(const char* key, int32_t type, const void* value, int32_t index);
  bool GetMulti(STICKET_MULTIPAR* records) const;
  bool SetMulti(STICKET_MULTIPAR* records);
  // A value read from a file, as Set with STICKET_INDEX_APPEND; its text goes to the pool.
  // key is zero-terminated; textLength is the size of a string value's text.
  bool Load(std::string_view key, int32_t type, const void* value, std::size_t textLength);
  // Visits every key whatever the prefix. Writes from inside the callback are refused.
  bool Walk(STICKET_WALK_CALLBACK callback, void* context, const char* prefix, int32_t level) const;
  int32_t CountValues() const;
  std::size_t KeyCount() const { return m_Values.size(); }
  bool HasValues() const;
  bool Clear();  // false while a walk runs
  // Room for this many keys in an empty map, for a reader that knows how many will come.
  void Reserve(std::size_t keys) { m_Values.Reserve(keys); }
  bool Walking() const { return m_WalkDepth > 0; }

  // What Get answers of a key that holds `held` (nullptr: a key the map lacks), and the value a
  // Set of (type, value) stores: for readers that hold one key's value outside any map.
  static bool ReadValue(const STICKET_VALUE* held, int32_t type, void* out, int32_t index);
  static bool MakeValue(int32_t type, const void* value, STICKET_VALUE& out);

 private:
  bool Remove(const char* key, int32_t index);
  bool Place(const char* key, STICKET_VALUE&& value, int32_t index);
  // Index -2: a new key, or one more element of an existing one; one search at most.
  bool Append(std::string_view key, STICKET_VALUE&& value);

  // Declared first, so that it outlives the texts it holds; made by the first Load, as maps
  // filled otherwise own their texts.
  std::unique_ptr<STICKET_POOL> m_Pool;
  STICKET_POOL& Pool();
  STICKET_CHUNKS<STICKET_ENTRY> m_Values;
  mutable int m_WalkDepth = 0;
};
