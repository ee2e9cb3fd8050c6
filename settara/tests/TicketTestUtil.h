/*
 * Shortens ticket access in the tests. T wraps the table calls and turns failures into marker
 * values, so one EXPECT_EQ covers both the call and its result. WalkAll records a walk as
 * comparable WalkRecord values, with PrintValue turning each value into text.
 */
#pragma once
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "settara/Sticket.h"

// Thin typed calls through a ticket's table.
struct T {
  // Borrowed, not owned: the ticket must outlive this wrapper.
  STICKET_ACCESS* a;
  bool Set(const char* key, int32_t type, const void* value, int32_t index = -1) const {
    return a->SetParameter(a->handle, key, type, value, index);
  }
  bool Get(const char* key, int32_t type, void* out, int32_t index = -1) const {
    return a->GetParameter(a->handle, key, type, out, index);
  }
  bool SetInt(const char* key, int32_t v, int32_t index = -1) const { return Set(key, STICKET_TYPE_INT, &v, index); }
  int32_t Int(const char* key, int32_t index = -1) const {
    // Stays in place when Get fails without writing, so a missing key shows up as -77 and not as a
    // likely value such as 0.
    int32_t v = -77;
    Get(key, STICKET_TYPE_INT, &v, index);
    return v;
  }
  uint64_t Count(const char* key) const {
    uint64_t n = 999;
    // A failed call gives 999, which keeps a missing key apart from a count of zero.
    return Get(key, STICKET_TYPE_ARRAY, &n) ? n : 999;
  }
  int32_t Type(const char* key, int32_t index = -1) const {
    int32_t t = -1;
    Get(key, STICKET_TYPE_NONE, &t, index);
    return t;
  }
};

struct WalkRecord {
  std::string key;
  int32_t type;
  std::string value;  // printed value, "" when none
  int32_t index;
  bool operator==(const WalkRecord&) const = default;
};

inline void PrintTo(const WalkRecord& r, std::ostream* os) {
  *os << "{" << r.key << ", " << r.type << ", \"" << r.value << "\", " << r.index << "}";
}

inline std::string PrintValue(int32_t type, const void* value) {
  if (value == nullptr) return "";
  switch (type) {
    case STICKET_TYPE_INT: return std::to_string(*static_cast<const int32_t*>(value));
    case STICKET_TYPE_DOUBLE: return std::to_string(*static_cast<const double*>(value));
    case STICKET_TYPE_STRING: return static_cast<const char*>(value);
    case STICKET_TYPE_BINSTR: {
      auto* b = static_cast<const STICKET_BINSTR*>(value);
      // Built from pointer and length, so zero bytes inside the data are kept.
      return "bin:" + std::string(static_cast<const char*>(b->data), b->length);
    }
    case STICKET_TYPE_ARRAY: return "n=" + std::to_string(*static_cast<const uint64_t*>(value));
    case STICKET_TYPE_INT64: return std::to_string(*static_cast<const int64_t*>(value));
    case STICKET_TYPE_UINT64: return std::to_string(*static_cast<const uint64_t*>(value));
    default: return "?";
  }
}

// Collects the records in the order the walk delivers them. The lambda captures nothing and
// reaches the vector through the context pointer.
inline std::vector<WalkRecord> WalkAll(STICKET_ACCESS* a, int32_t level, const char* prefix = "") {
  std::vector<WalkRecord> out;
  a->WalkParameter(
      a->handle,
      [](void* ctx, const char* key, int32_t type, const void* value, int32_t index) {
        // Key and value are copied into strings during the callback, so the records do not depend
        // on the walk's pointers afterwards.
        static_cast<std::vector<WalkRecord>*>(ctx)->push_back({key, type, PrintValue(type, value), index});
        return true;
      },
      &out, prefix, level);
  return out;
}
