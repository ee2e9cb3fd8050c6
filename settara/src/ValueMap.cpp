/*
 * Keeps typed values under string keys and converts between the caller's untyped pointers and the
 * tagged value that is stored. A write turns the caller's data into a finished value first and
 * then places it, so bad input is refused before the map changes; a read finds the key and
 * converts the stored kind to the requested type. One key holds either a scalar or an array, and a
 * scalar also answers as its own element 0. Texts loaded in bulk live in a pool owned by the map,
 * while other texts own a heap block. Set, Load and Clear refuse to run during a walk.
 */
#include "settara/ValueMap.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

#include "settara/Numbers.h"

namespace {

constexpr uint64_t kQuietNanBits = 0x7FF8000000000000ULL;
// 2 to the power 53: up to this magnitude each whole number has an exact double.
constexpr int64_t kTwo53 = 9007199254740992LL;

double QuietNan() { return std::bit_cast<double>(kQuietNanBits); }

// A range check, so it relies on the type constants being consecutive from NONE to UINT64.
bool ValidType(int32_t type) { return type >= STICKET_TYPE_NONE && type <= STICKET_TYPE_UINT64; }

// A failed read leaves the zero of the requested type behind.
void WriteZero(int32_t type, void* out) {
  // The type decides how many bytes are written, so out must point at storage of that type. NONE
  // takes an int32_t because reading NONE yields a type code, and ARRAY a uint64_t because it
  // yields a count.
  switch (type) {
    case STICKET_TYPE_NONE:
    case STICKET_TYPE_INT: *static_cast<int32_t*>(out) = 0; break;
    case STICKET_TYPE_POINTER: *static_cast<void**>(out) = nullptr; break;
    case STICKET_TYPE_DOUBLE: *static_cast<double*>(out) = 0.0; break;
    case STICKET_TYPE_STRING: *static_cast<const char**>(out) = nullptr; break;
    case STICKET_TYPE_BINSTR: *static_cast<STICKET_BINSTR*>(out) = {nullptr, 0}; break;
    case STICKET_TYPE_ARRAY:
    case STICKET_TYPE_UINT64: *static_cast<uint64_t*>(out) = 0; break;
    case STICKET_TYPE_INT64: *static_cast<int64_t*>(out) = 0; break;
    case STICKET_TYPE_UINT32: *static_cast<uint32_t*>(out) = 0; break;
    default: break;
  }
}

// The stored number as a double, for the integer reads of 64-bit kinds.
bool NumericValue(const STICKET_VALUE& v, double& d) {
  // Other kinds return false and leave d as it was. Large 64-bit integers lose their low bits
  // here, which is why the 64-bit reads below take such values directly.
  switch (v.GetKind()) {
    case STICKET_VALUE::Number: d = v.AsNumber(); return true;
    case STICKET_VALUE::Int64: d = static_cast<double>(v.AsInt64()); return true;
    case STICKET_VALUE::UInt64: d = UInt64ToDouble(v.AsUInt64()); return true;
    default: return false;
  }
}

// Reads one selected scalar (never an array) as the requested type.
bool ReadScalar(const STICKET_VALUE& v, int32_t type, void* out) {
  const auto kind = v.GetKind();
  double d = 0;
  switch (type) {
    // NONE asks for the type of the value rather than the value itself.
    case STICKET_TYPE_NONE: *static_cast<int32_t*>(out) = v.PublicType(); return true;
    // A scalar counts as one element, so callers can loop over a key without first asking whether
    // it is an array.
    case STICKET_TYPE_ARRAY: *static_cast<uint64_t*>(out) = 1; return true;
    case STICKET_TYPE_POINTER:
      if (kind != STICKET_VALUE::Pointer) break;
      *static_cast<void**>(out) = v.AsPointer();
      return true;
    case STICKET_TYPE_STRING:
      // A binary string is refused here because it may hold zero bytes that a C string would cut
      // off. The pointer handed out is to the stored text, not to a copy, so it does not outlast
      // that text.
      if (kind != STICKET_VALUE::String) break;
      *static_cast<const char**>(out) = v.AsText().data();
      return true;
    case STICKET_TYPE_BINSTR:
      // Either kind of text will do, since the length travels with the bytes.
      if (kind != STICKET_VALUE::String && kind != STICKET_VALUE::Binstr) break;
      *static_cast<STICKET_BINSTR*>(out) = {v.AsText().data(), v.AsText().size()};
      return true;
    case STICKET_TYPE_DOUBLE:
      if (!NumericValue(v, d)) break;
      *static_cast<double*>(out) = d;
      return true;
    case STICKET_TYPE_INT:
      if (!NumericValue(v, d)) break;
      *static_cast<int32_t*>(out) = RoundToInt32(d);  // NaN gives INT32_MIN here too
      return true;
    case STICKET_TYPE_UINT32:
      if (!NumericValue(v, d)) break;
      *static_cast<uint32_t*>(out) = std::isnan(d) ? std::numeric_limits<uint32_t>::max() : RoundToUInt32(d);
      return true;
    case STICKET_TYPE_INT64:
      // Copying the integer avoids the detour through a double: 9007199254740993 would come back
      // as 9007199254740992.
      if (kind == STICKET_VALUE::Int64 || kind == STICKET_VALUE::UInt64) {
        *static_cast<int64_t*>(out) = v.AsInt64();  // same 64 bits
        return true;
      }
      if (!NumericValue(v, d)) break;
      *static_cast<int64_t*>(out) = std::isnan(d) ? std::numeric_limits<int64_t>::max() : RoundToInt64(d);
      return true;
    case STICKET_TYPE_UINT64:
      if (kind == STICKET_VALUE::Int64 || kind == STICKET_VALUE::UInt64) {
        *static_cast<uint64_t*>(out) = v.AsUInt64();
        return true;
      }
      if (!NumericValue(v, d)) break;
      *static_cast<uint64_t*>(out) = RoundToUInt64(d);  // NaN gives UINT64_MAX
      return true;
    default: break;
  }
  // Each kind mismatch above breaks out to here, so a failed read gives the caller a defined zero
  // along with false.
  WriteZero(type, out);
  return false;
}

// Builds the value a write stores; false when the write must fail before anything changes.
bool BuildValue(int32_t type, const void* value, STICKET_VALUE& out) {
  // These two types accept a null value: for a pointer the argument is itself the data, and a null
  // string is stored as an empty one. The types further down read through value, so the null check
  // must stand between the two switches.
  switch (type) {
    case STICKET_TYPE_POINTER: out = STICKET_VALUE::MakePointer(value); return true;
    case STICKET_TYPE_STRING: out = STICKET_VALUE::MakeString(static_cast<const char*>(value)); return true;
    default: break;
  }
  if (value == nullptr) return false;
  switch (type) {
    // A double holds each 32-bit integer exactly, so both 32-bit types are stored as plain numbers
    // without loss.
    case STICKET_TYPE_INT: out = STICKET_VALUE::MakeNumber(*static_cast<const int32_t*>(value)); return true;
    case STICKET_TYPE_UINT32: out = STICKET_VALUE::MakeNumber(*static_cast<const uint32_t*>(value)); return true;
    case STICKET_TYPE_DOUBLE: out = STICKET_VALUE::MakeNumber(*static_cast<const double*>(value)); return true;
    case STICKET_TYPE_BINSTR: {
      const auto& b = *static_cast<const STICKET_BINSTR*>(value);
      // With null data the stated length is ignored and an empty binary string is stored.
      out = STICKET_VALUE::MakeBinstr(b.data, b.data ? b.length : 0);
      return true;
    }
    case STICKET_TYPE_INT64: {
      const int64_t v = *static_cast<const int64_t*>(value);
      // Integers that a double holds exactly become numbers, and the rest keep their 64 bits: 4 is
      // stored as a Number, 9007199254740993 as an Int64.
      out = (v >= -kTwo53 && v <= kTwo53) ? STICKET_VALUE::MakeNumber(static_cast<double>(v))
                                          : STICKET_VALUE::MakeInt64(v);
      return true;
    }
    case STICKET_TYPE_UINT64: {
      const uint64_t v = *static_cast<const uint64_t*>(value);
      // Uses the narrowest kind that fits, so an integer ends in the same kind whether it was
      // written as signed or unsigned. 5 becomes a Number, 9007199254740993 an Int64, and
      // 9223372036854775808, one past the signed maximum, a UInt64.
      if (v <= static_cast<uint64_t>(kTwo53))
        out = STICKET_VALUE::MakeNumber(static_cast<double>(v));
      else if (v <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
        out = STICKET_VALUE::MakeInt64(static_cast<int64_t>(v));
      else
        out = STICKET_VALUE::MakeUInt64(v);
      return true;
    }
    default: return false;
  }
}

// What a walk at one level reports for one scalar.
struct Reporter {
  STICKET_WALK_CALLBACK callback;
  void* context;

  bool Scalar(const char* key, const STICKET_VALUE& v, int32_t level, int32_t index) const {
    // Below level 2 the callback learns the type but gets no data. A number shows as DOUBLE here
    // even where a higher level would report it as INT.
    if (level < 2) return callback(context, key, v.PublicType(), nullptr, index);
    switch (v.GetKind()) {
      case STICKET_VALUE::Number: {
        const double d = v.AsNumber();
        // Stored NaNs are already the quiet NaN, so the stored payload can be pointed at.
        if (std::isnan(d)) return callback(context, key, STICKET_TYPE_DOUBLE, v.NumberPtr(), index);
        // Whole numbers in int32 range are reported as INT: 4.0 arrives as the integer 4, while
        // 4.5 and 3000000000.0 stay DOUBLE. The range tests come before the cast because casting a
        // double outside the range is undefined.
        if (d >= -2147483648.0 && d <= 2147483647.0 && d == std::trunc(d)) {
          // Lives on the stack, so the callback must copy the integer if it needs it after
          // returning.
          const int32_t i = static_cast<int32_t>(d);
          return callback(context, key, STICKET_TYPE_INT, &i, index);
        }
        return callback(context, key, STICKET_TYPE_DOUBLE, v.NumberPtr(), index);
      }
      // The callback gets the characters themselves, not the address of a pointer as in a read;
      // the Pointer case likewise passes the stored pointer directly.
      case STICKET_VALUE::String: return callback(context, key, STICKET_TYPE_STRING, v.AsText().data(), index);
      case STICKET_VALUE::Binstr: {
        // The record is a temporary that ends with the call, though the bytes it points at are the
        // stored ones.
        const STICKET_BINSTR b{v.AsText().data(), v.AsText().size()};
        return callback(context, key, STICKET_TYPE_BINSTR, &b, index);
      }
      case STICKET_VALUE::Pointer: return callback(context, key, STICKET_TYPE_POINTER, v.AsPointer(), index);
      case STICKET_VALUE::Int64: return callback(context, key, STICKET_TYPE_INT64, v.Int64Ptr(), index);
      case STICKET_VALUE::UInt64: return callback(context, key, STICKET_TYPE_UINT64, v.UInt64Ptr(), index);
      default: return callback(context, key, STICKET_TYPE_NONE, nullptr, index);
    }
  }

  bool Value(const char* key, const STICKET_VALUE& v, int32_t level) const {
    if (v.GetKind() != STICKET_VALUE::Array) return Scalar(key, v, level, -1);
    // Arrays have three stages: below level 2 just the type, at 2 and 3 the element count, from 4
    // on one report per element.
    if (level < 2) return callback(context, key, STICKET_TYPE_ARRAY, nullptr, -1);
    const auto& elements = v.Elements();
    if (level < 4) {
      const uint64_t count = elements.size();
      return callback(context, key, STICKET_TYPE_ARRAY, &count, -1);
    }
    // Elements are reported at level - 8, so levels 4 to 9 give their types and 10 upward their
    // data; level 12 becomes 4 and passes the values. An empty array reports nothing, and a false
    // from the callback ends the loop and is handed up to end the walk.
    for (std::size_t i = 0; i < elements.size(); ++i)
      if (!Scalar(key, elements[i], level - 8, static_cast<int32_t>(i))) return false;
    return true;
  }
};

}  // namespace

// ---- STICKET_KEY

STICKET_KEY::STICKET_KEY(std::string_view key) : m_Size(static_cast<uint32_t>(key.size())) {
  char* to = m_Inline;
  // Keys of up to kInline bytes sit inside the object and longer ones on the heap. m_Size alone
  // tells which, so it must be set before this test. The inline buffer needs kInline + 1 bytes, as
  // a key of exactly kInline bytes still gets its terminator.
  if (m_Size > kInline) to = m_Heap = new char[m_Size + 1];
  std::memcpy(to, key.data(), m_Size);
  to[m_Size] = '\0';
}

STICKET_KEY::STICKET_KEY(STICKET_KEY&& other) noexcept : m_Size(other.m_Size) {
  std::memcpy(m_Inline, other.m_Inline, sizeof m_Inline);  // the bytes, or the heap pointer
  // A size of 0 marks the source as inline, so the heap block now has a single owner and is not
  // freed twice.
  other.m_Size = 0;
  other.m_Inline[0] = '\0';
}

STICKET_KEY& STICKET_KEY::operator=(STICKET_KEY&& other) noexcept {
  if (this != &other) {
    // The old block must go before the copy below overwrites the pointer to it, and the test needs
    // the old m_Size.
    if (m_Size > kInline) delete[] m_Heap;
    m_Size = other.m_Size;
    std::memcpy(m_Inline, other.m_Inline, sizeof m_Inline);
    other.m_Size = 0;
    other.m_Inline[0] = '\0';
  }
  return *this;
}

// ---- STICKET_VALUE

void STICKET_VALUE::FillText(char* text, const char* bytes, uint64_t length) {
  // Layout of a text: an 8-byte length, the bytes, then a zero byte, so "abc" takes 8 + 3 + 1 = 12
  // bytes. The length is written with memcpy because text need not be aligned for a uint64_t.
  std::memcpy(text, &length, sizeof length);
  // Empty texts arrive with null bytes, and memcpy may not be given a null pointer even for length
  // 0.
  if (length != 0) std::memcpy(text + sizeof length, bytes, length);
  text[sizeof length + length] = '\0';
}

char* STICKET_VALUE::NewText(const char* bytes, uint64_t length) {
  // Must be freed with delete[], as Reset does.
  char* text = new char[sizeof length + length + 1];
  FillText(text, bytes, length);
  return text;
}

// A copied text gets a heap block of its own even when the source text is pooled, and m_Pooled is
// not taken over. The copy therefore does not depend on the source's pool.
STICKET_VALUE::STICKET_VALUE(const STICKET_VALUE& other) : m_Kind(other.m_Kind), m_Payload(other.m_Payload) {
  if (m_Kind == String || m_Kind == Binstr) {
    const std::string_view text = other.AsText();
    m_Payload.text = NewText(text.data(), text.size());
  }
  else if (m_Kind == Array) {
    m_Payload.array = new std::vector<STICKET_VALUE>(*other.m_Payload.array);
  }
}

STICKET_VALUE::STICKET_VALUE(STICKET_VALUE&& other) noexcept
    : m_Kind(other.m_Kind), m_Pooled(other.m_Pooled), m_Payload(other.m_Payload) {
  // The text or array now belongs to the new value, so the source must become Empty or both would
  // free it. The pooled flag moves along: a moved pooled text still depends on its pool.
  other.m_Kind = Empty;
  other.m_Pooled = false;
  other.m_Payload = {};
}

STICKET_VALUE& STICKET_VALUE::operator=(const STICKET_VALUE& other) {
  // The copy is complete before the old content is released, so an allocation that throws leaves
  // this value unchanged.
  if (this != &other) *this = STICKET_VALUE(other);
  return *this;
}

STICKET_VALUE& STICKET_VALUE::operator=(STICKET_VALUE&& other) noexcept {
  if (this != &other) {
    // Frees the old content first, so other must not be an element of this value's own array.
    Reset();
    m_Kind = other.m_Kind;
    m_Pooled = other.m_Pooled;
    m_Payload = other.m_Payload;
    other.m_Kind = Empty;
    other.m_Pooled = false;
    other.m_Payload = {};
  }
  return *this;
}

void STICKET_VALUE::Reset() {
  // Pooled text is left alone because its bytes are part of a pool block, not an allocation of
  // their own.
  if ((m_Kind == String || m_Kind == Binstr) && !m_Pooled)
    delete[] m_Payload.text;
  else if (m_Kind == Array)
    delete m_Payload.array;
  m_Kind = Empty;
  m_Pooled = false;
  m_Payload = {};
}

STICKET_VALUE STICKET_VALUE::MakeNumber(double d) {
  STICKET_VALUE v;
  v.m_Kind = Number;
  // Values that IsNanOrInfinite picks out are stored as one quiet NaN, so an infinity is not kept
  // as such.
  v.m_Payload.number = IsNanOrInfinite(d) ? QuietNan() : d;
  return v;
}

STICKET_VALUE STICKET_VALUE::MakeString(const char* text) {
  STICKET_VALUE v;
  v.m_Payload.text = text ? NewText(text, std::strlen(text)) : NewText(nullptr, 0);
  // The kind is set after the allocation: if NewText throws, v is still Empty and not a String
  // without text.
  v.m_Kind = String;
  return v;
}

STICKET_VALUE STICKET_VALUE::MakeBinstr(const void* data, uint64_t length) {
  STICKET_VALUE v;
  v.m_Payload.text = data && length ? NewText(static_cast<const char*>(data), length) : NewText(nullptr, 0);
  v.m_Kind = Binstr;
  return v;
}

STICKET_VALUE STICKET_VALUE::MakePooledText(Kind kind, const char* bytes, uint64_t length, STICKET_POOL& pool) {
  STICKET_VALUE v;
  // The bytes belong to the pool, so the value, and any value it is moved into, must be gone or
  // reset before the pool releases them.
  v.m_Payload.text = pool.Bytes(sizeof length + length + 1);
  FillText(v.m_Payload.text, bytes, length);
  v.m_Kind = kind;
  v.m_Pooled = true;
  return v;
}

STICKET_VALUE STICKET_VALUE::MakePointer(const void* p) {
  STICKET_VALUE v;
  v.m_Kind = Pointer;
  v.m_Payload.pointer = const_cast<void*>(p);
  return v;
}

STICKET_VALUE STICKET_VALUE::MakeInt64(int64_t i) {
  STICKET_VALUE v;
  v.m_Kind = Int64;
  v.m_Payload.i64 = i;
  return v;
}

STICKET_VALUE STICKET_VALUE::MakeUInt64(uint64_t u) {
  STICKET_VALUE v;
  v.m_Kind = UInt64;
  v.m_Payload.u64 = u;
  return v;
}

STICKET_VALUE STICKET_VALUE::MakeArray() {
  STICKET_VALUE v;
  v.m_Payload.array = new std::vector<STICKET_VALUE>();
  v.m_Kind = Array;
  return v;
}

int32_t STICKET_VALUE::PublicType() const {
  switch (m_Kind) {
    case Number: return STICKET_TYPE_DOUBLE;
    case String: return STICKET_TYPE_STRING;
    case Binstr: return STICKET_TYPE_BINSTR;
    case Pointer: return STICKET_TYPE_POINTER;
    case Array: return STICKET_TYPE_ARRAY;
    case Int64: return STICKET_TYPE_INT64;
    case UInt64: return STICKET_TYPE_UINT64;
    default: return STICKET_TYPE_NONE;
  }
}

// ---- STICKET_VALUEMAP

STICKET_VALUEMAP::STICKET_VALUEMAP(const STICKET_VALUEMAP& other) {
  // The source is walked in key order, so each entry goes at the end without a search. Texts are
  // copied to the heap, and the new map starts without the source's pool.
  for (const auto& [key, value] : other.m_Values) m_Values.Append(key.View(), STICKET_VALUE(value));
}

STICKET_VALUEMAP& STICKET_VALUEMAP::operator=(const STICKET_VALUEMAP& other) {
  if (this != &other) {
    // Building the copy first leaves the old contents in place if it throws. After the swaps copy
    // holds the old values and their pool, and both go at the end of the scope.
    STICKET_VALUEMAP copy(other);
    // The pools go with their maps' nodes.
    std::swap(m_Pool, copy.m_Pool);
    m_Values.swap(copy.m_Values);
  }
  return *this;
}

bool STICKET_VALUEMAP::Get(const char* key, int32_t type, void* out, int32_t index) const {
  if (key == nullptr || !ValidType(type)) return false;
  const STICKET_ENTRY* const entry = m_Values.Find(key);
  // A missing key is passed on as null so that ReadValue still zeroes out. A null key or invalid
  // type returned earlier and left out untouched.
  return ReadValue(entry ? &entry->value : nullptr, type, out, index);
}

bool STICKET_VALUEMAP::ReadValue(const STICKET_VALUE* held, int32_t type, void* out, int32_t index) {
  if (!ValidType(type)) return false;
  // Without an out pointer the call is an existence test, and a valid type plays no further part.
  // For an array of two, indexes -1, 0 and 1 give true and 2 gives false.
  if (out == nullptr) {
    if (held == nullptr) return false;
    if (index == -1) return true;
    if (held->GetKind() == STICKET_VALUE::Array)
      return index >= 0 && static_cast<std::size_t>(index) < held->Elements().size();
    return index == 0;
  }
  // A count belongs to the whole key, so asking for one at an index fails.
  if (type == STICKET_TYPE_ARRAY && index != -1) return false;  // out untouched
  if (held == nullptr) {
    WriteZero(type, out);
    return false;
  }
  const auto& v = *held;
  if (v.GetKind() == STICKET_VALUE::Array) {
    // Index -1 means the whole key. Of an array that yields its type or its count; a read as any
    // other type fails and does not fall back to the first element.
    if (index == -1) {
      if (type == STICKET_TYPE_NONE) {
        *static_cast<int32_t*>(out) = STICKET_TYPE_ARRAY;
        return true;
      }
      if (type == STICKET_TYPE_ARRAY) {
        *static_cast<uint64_t*>(out) = v.Elements().size();
        return true;
      }
      WriteZero(type, out);
      return false;
    }
    if (index < 0 || static_cast<std::size_t>(index) >= v.Elements().size()) {
      WriteZero(type, out);
      return false;
    }
    return ReadScalar(v.Elements()[index], type, out);
  }
  // A scalar answers to -1 and to 0, so code that reads by index works on a key with a single
  // value.
  if (index != -1 && index != 0) {
    WriteZero(type, out);
    return false;
  }
  return ReadScalar(v, type, out);
}

bool STICKET_VALUEMAP::MakeValue(int32_t type, const void* value, STICKET_VALUE& out) {
  // NONE and ARRAY are refused because neither describes a single value that can be stored.
  return ValidType(type) && type != STICKET_TYPE_NONE && type != STICKET_TYPE_ARRAY && BuildValue(type, value, out);
}

bool STICKET_VALUEMAP::Set(const char* key, int32_t type, const void* value, int32_t index) {
  if (key == nullptr || !ValidType(type)) return false;
  // A write from inside a walk would pull the map from under the walk.
  if (Walking()) return false;
  // Writing NONE with a null value is how a key or an element is removed; a non-null value is
  // refused.
  if (type == STICKET_TYPE_NONE) return value == nullptr && Remove(key, index);
  if (type == STICKET_TYPE_ARRAY) return false;
  STICKET_VALUE v;
  // The new value copies the caller's text before Place drops the old one, so value may point into
  // the text now held under this key.
  if (!BuildValue(type, value, v)) return false;
  return Place(key, std::move(v), index);
}

STICKET_POOL& STICKET_VALUEMAP::Pool() {
  // Created with the first loaded text, so a map filled through Set alone has no pool.
  if (!m_Pool) m_Pool = std::make_unique<STICKET_POOL>();
  return *m_Pool;
}

bool STICKET_VALUEMAP::Load(std::string_view key, int32_t type, const void* value, std::size_t textLength) {
  if (key.data() == nullptr || Walking()) return false;
  if (type == STICKET_TYPE_STRING) {
    const char* text = value ? static_cast<const char*>(value) : "";
    // The length is passed in, so the text need not end in a zero byte.
    return Append(key, STICKET_VALUE::MakePooledText(STICKET_VALUE::String, text, value ? textLength : 0, Pool()));
  }
  if (type == STICKET_TYPE_BINSTR) {
    if (value == nullptr) return false;
    const auto& b = *static_cast<const STICKET_BINSTR*>(value);
    return Append(key, STICKET_VALUE::MakePooledText(STICKET_VALUE::Binstr, b.data ? static_cast<const char*>(b.data) : "",
                                                     b.data ? b.length : 0, Pool()));
  }
  // Set takes the key as a C string, so for these types key.data() must be zero-terminated where
  // the view ends.
  return Set(key.data(), type, value, STICKET_INDEX_APPEND);
}

bool STICKET_VALUEMAP::Place(const char* key, STICKET_VALUE&& value, int32_t index) {
  const std::string_view name(key);
  if (index == -2) return Append(name, std::move(value));
  // One search gives both the match and, when there is none, the place where the key must go to
  // keep the order.
  const auto at = m_Values.LowerBound(name);
  const bool found = m_Values.Holds(at, name);
  if (index == -1) {
    if (found)
      m_Values.At(at).value = std::move(value);
    else
      m_Values.Insert(at, name, std::move(value));
    return true;
  }
  // An index asks for an element, so a new key starts as an empty array.
  STICKET_VALUE& held = found ? m_Values.At(at).value : m_Values.Insert(at, name, STICKET_VALUE::MakeArray()).value;
  // A scalar becomes element 0 of a new array: with 5 held, writing 6 at index 1 gives 5, 6. It is
  // moved into the array before the array is moved over held, or it would be lost.
  if (held.GetKind() != STICKET_VALUE::Array) {
    STICKET_VALUE array = STICKET_VALUE::MakeArray();
    array.Elements().push_back(std::move(held));
    held = std::move(array);
  }
  auto& elements = held.Elements();
  if (index >= 0 && static_cast<std::size_t>(index) < elements.size()) {
    elements[index] = std::move(value);
    return true;
  }
  // An index equal to the size grows the array by one, such as index 2 on an array of two.
  if (index >= 0 && static_cast<std::size_t>(index) == elements.size()) {
    elements.push_back(std::move(value));
    return true;
  }
  return false;
}

bool STICKET_VALUEMAP::Append(std::string_view key, STICKET_VALUE&& value) {
  // Files are read in key order, so a key at or after the last one is found without a search.
  STICKET_ENTRY* entry = m_Values.Last();
  // Negative means the new key belongs after the last one or the map is empty, zero means it
  // repeats the last key, and positive means it arrived out of order and needs the search.
  const int order = entry == nullptr ? -1 : entry->key.View().compare(key);
  if (order < 0) {
    m_Values.Append(key, std::move(value));
    return true;
  }
  if (order > 0) {
    const auto at = m_Values.LowerBound(key);
    if (!m_Values.Holds(at, key)) {
      m_Values.Insert(at, key, std::move(value));
      return true;
    }
    entry = &m_Values.At(at);
  }
  STICKET_VALUE& held = entry->value;
  if (held.GetKind() == STICKET_VALUE::Array) {
    held.Elements().push_back(std::move(value));
  } else {
    // The second value of a key turns the scalar into an array with the older value first: "first"
    // then "second" become elements 0 and 1. Reserving two lets both pushes share one allocation.
    STICKET_VALUE array = STICKET_VALUE::MakeArray();
    array.Elements().reserve(2);
    array.Elements().push_back(std::move(held));
    array.Elements().push_back(std::move(value));
    held = std::move(array);
  }
  return true;
}

bool STICKET_VALUEMAP::Remove(const char* key, int32_t index) {
  // -2 is the append position, where there is nothing to remove.
  if (index == -2) return false;
  const auto at = m_Values.LowerBound(key);
  if (!m_Values.Holds(at, key)) return false;
  STICKET_VALUE& held = m_Values.At(at).value;
  if (index == -1) {
    m_Values.Erase(at);
    return true;
  }
  if (held.GetKind() == STICKET_VALUE::Array) {
    auto& elements = held.Elements();
    if (index < 0 || static_cast<std::size_t>(index) >= elements.size()) return false;
    // Later elements move down by one index. The key stays, even when this was its last element.
    elements.erase(elements.begin() + index);
    return true;
  }
  // A scalar is its own element 0, so removing that removes the key.
  if (index != 0) return false;
  m_Values.Erase(at);
  return true;
}

bool STICKET_VALUEMAP::GetMulti(STICKET_MULTIPAR* records) const {
  if (records == nullptr) return false;
  // The list ends at a record whose key is null or empty. A failed read shows in that record's
  // result, not in the return value.
  for (auto* r = records; r->key != nullptr && r->key[0] != '\0'; ++r) r->result = Get(r->key, r->type, r->value, r->index);
  return true;
}

bool STICKET_VALUEMAP::SetMulti(STICKET_MULTIPAR* records) {
  if (records == nullptr) return false;
  // Records are applied in order and a failed one neither stops nor undoes the others, so callers
  // must check each result.
  for (auto* r = records; r->key != nullptr && r->key[0] != '\0'; ++r) r->result = Set(r->key, r->type, r->value, r->index);
  return true;
}

bool STICKET_VALUEMAP::Walk(STICKET_WALK_CALLBACK callback, void* context, const char* prefix, int32_t level) const {
  if (callback == nullptr) return false;
  (void)prefix;  // accepted, selects nothing
  // Counts instead of setting a flag, so the end of a nested walk does not lift the write lock of
  // the outer one. The destructor lowers the count even if the callback throws.
  struct DepthGuard {
    int& depth;
    explicit DepthGuard(int& d) : depth(d) { ++depth; }
    ~DepthGuard() { --depth; }
  } guard(m_WalkDepth);
  const Reporter report{callback, context};
  for (const auto& [key, value] : m_Values) {
    // At level 0 or below the callback gets the key alone, with type NONE whatever is stored.
    const bool goOn = level <= 0 ? callback(context, key.c_str(), STICKET_TYPE_NONE, nullptr, -1)
                                 : report.Value(key.c_str(), value, level);
    if (!goOn) break;
  }
  // True means the walk ran; a callback that stopped it early does not change that.
  return true;
}

int32_t STICKET_VALUEMAP::CountValues() const {
  int32_t count = 0;
  for (const auto& [key, value] : m_Values) {
    // Counts values, not keys: an array of three and one scalar give 4, and an empty array adds
    // nothing.
    if (value.GetKind() == STICKET_VALUE::Array) {
      for (const auto& e : value.Elements())
        if (e.GetKind() != STICKET_VALUE::Empty) ++count;
    } else if (value.GetKind() != STICKET_VALUE::Empty) {
      ++count;
    }
  }
  return count;
}

bool STICKET_VALUEMAP::HasValues() const {
  // Stops at the first value found. A key whose array is empty does not count, so the map can have
  // keys and still report no values.
  for (const auto& [key, value] : m_Values) {
    if (value.GetKind() == STICKET_VALUE::Array) {
      for (const auto& e : value.Elements())
        if (e.GetKind() != STICKET_VALUE::Empty) return true;
    } else if (value.GetKind() != STICKET_VALUE::Empty) {
      return true;
    }
  }
  return false;
}

bool STICKET_VALUEMAP::Clear() {
  if (Walking()) return false;
  // Values go before the pool, since loaded texts point into its blocks.
  m_Values.clear();
  if (m_Pool) m_Pool->Release();
  return true;
}
