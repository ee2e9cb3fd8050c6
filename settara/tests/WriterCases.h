#pragma once
// Value maps whose written files are kept under fixtures/writer: the writer must go on
// producing exactly those bytes.
#include <cstdint>
#include <cstdio>
#include <string>

#include "settara/ValueMap.h"

namespace writer_cases {

inline void SetInt(STICKET_VALUEMAP& map, const std::string& key, int32_t v, int32_t index = -1) {
  map.Set(key.c_str(), STICKET_TYPE_INT, &v, index);
}

// Every kind of value, arrays, shared and repeated parents, a value element that holds
// children, names that are not element names and keys the format cannot hold.
inline STICKET_VALUEMAP Mixed() {
  STICKET_VALUEMAP map;
  SetInt(map, "A", 1);
  SetInt(map, "A/B", 2);
  SetInt(map, "A/B/C", 3);
  for (int i = 0; i < 3; ++i) SetInt(map, "Arr", 10 + i, -2);
  SetInt(map, "Arr/Child", 7);
  const double doubles[] = {0.5, 3.25, 1234567.5, 12345678.9, 1e-5, 1e300, -0.75, 2.5e10};
  for (const double d : doubles) map.Set("Numbers/Double", STICKET_TYPE_DOUBLE, &d, -2);
  const int64_t big = -9007199254740993LL;
  map.Set("Numbers/Int64", STICKET_TYPE_INT64, &big, -1);
  const uint64_t huge = 18446744073709551615ULL;
  map.Set("Numbers/UInt64", STICKET_TYPE_UINT64, &huge, -1);
  map.Set("Text/Plain", STICKET_TYPE_STRING, "Customised poster workflow", -1);
  map.Set("Text/Escapes", STICKET_TYPE_STRING, " a  b\\c\r\n\t<&>\"' ", -1);
  map.Set("Text/Empty", STICKET_TYPE_STRING, "", -1);
  map.Set("Text/Utf8", STICKET_TYPE_STRING, "Gr\xC3\xBC\xC3\x9F" "e", -1);
  const char bytes[] = {'\0', '\x01', 'z', '\xFF'};
  const STICKET_BINSTR bin{bytes, sizeof bytes};
  map.Set("Text/Bytes", STICKET_TYPE_BINSTR, &bin, -1);
  SetInt(map, "1st/x", 1);
  SetInt(map, "a b/c d", 2);
  SetInt(map, "A//B", 3);
  SetInt(map, "/Lead", 4);
  SetInt(map, "Trail/", 5);
  SetInt(map, "B-x/1", 6);
  SetInt(map, "B.y", 7);
  SetInt(map, "B/1", 8);
  SetInt(map, "Deep/1/2/3/4/5/6/7/8/9/10", 9);
  return map;
}

// One level with 8,000 sibling elements, each an inner element of its own, a few of them
// values too, and leaf siblings beside them.
inline STICKET_VALUEMAP WideLevel() {
  STICKET_VALUEMAP map;
  char key[64];
  for (int i = 0; i < 8000; ++i) {
    std::snprintf(key, sizeof key, "Level/Item%04d/Value", i);
    SetInt(map, key, i);
    if (i % 1000 == 0) {
      std::snprintf(key, sizeof key, "Level/Item%04d", i);
      SetInt(map, key, -i);
    }
  }
  for (int i = 0; i < 100; ++i) {
    std::snprintf(key, sizeof key, "Level/Leaf%03d", i);
    map.Set(key, STICKET_TYPE_STRING, "leaf", -1);
  }
  return map;
}

}  // namespace writer_cases
