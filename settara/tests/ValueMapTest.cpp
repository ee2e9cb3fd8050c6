// The value rules of a ticket, exercised through a memory ticket's table.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <random>
#include <string>

#include "TicketTestUtil.h"

namespace {

// Fixes the rules for storing, converting, indexing, batching, walking and ordering values, driven
// through a ticket's function table. Whole numbers are kept as doubles while a double holds them
// exactly and as 64-bit integers beyond that, which is why the type asked for and the type stored
// often differ. Every test starts with its own empty ticket, but within a test the steps share
// keys, so their order is part of what is tested. A failed read still writes to its output in most
// cases, and the tests check that too.
constexpr uint64_t kNanBits = 0x7FF8000000000000ULL;

class ValueMap : public ::testing::Test {
 protected:
  TicketPtr ticket{CreateTicket(nullptr)};
  // Built from the raw pointer of the member above, so ticket must stay declared first.
  T t{ticket.get()};
};

TEST_F(ValueMap, ConversionTable) {
  struct Row {
    const char* what;
    int32_t writeType;
    // A function instead of a pointer, so rows can return addresses of different types, a literal
    // or null through one signature. The lambdas capture nothing, which is why the values they
    // point to are static.
    std::function<const void*()> value;
    int32_t readType;
    bool ok;
    std::string expect;  // printed read result
    int32_t storedType;  // type query
  };
  static const int32_t i7 = 7;
  // Halves round away from zero, so 2.5 reads as 3 and -2.5 as -3. Values out of range stop at the
  // limit: 2^31 gives 2147483647 and -1 as uint32 gives 0. NaN has a fixed result for each type:
  // the lowest int, the highest int64, and all bits set for the unsigned types.
  static const double d25 = 2.5, dm25 = -2.5, dBig = 2147483648.0, dm1 = -1.0, dInf = INFINITY, dNan = NAN;
  // 2^53 is still stored as a double (type 3), while 2^53 + 1 needs type 7. Read back as a double,
  // the second loses its last unit and gives 9007199254740992.
  static const int64_t two53 = 9007199254740992LL, two53p1 = 9007199254740993LL;
  // Stored as type 9. As int64 the same bits read as -1. As a double the result is
  // 18446744073709549568, the largest double below 2^64, and not 2^64 itself, which would be
  // nearer.
  static const uint64_t u64max = std::numeric_limits<uint64_t>::max();
  // This is the highest int64 value, so the unsigned number is held as type 7 and type 9 is left
  // for larger ones.
  static const uint64_t u63 = 9223372036854775807ULL;
  static const uint32_t u32 = 4000000000U;
  static const STICKET_BINSTR bin{"a\0b", 3};
  auto print = [](int32_t type, const void* v) -> std::string {
    switch (type) {
      case STICKET_TYPE_UINT32: return std::to_string(*static_cast<const uint32_t*>(v));
      case STICKET_TYPE_DOUBLE: {
        const double d = *static_cast<const double*>(v);
        // Infinity and NaN must be stored as one exact quiet NaN pattern, so the bits are
        // compared; isnan alone would accept any NaN.
        if (std::isnan(d)) return std::bit_cast<uint64_t>(d) == kNanBits ? "qnan" : "othernan";
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.0f", d);
        return buf;
      }
      case STICKET_TYPE_STRING: {
        // For text the buffer holds a pointer, not characters, and a failed read sets that pointer
        // to null.
        auto* p = *static_cast<const char* const*>(v);
        return p ? p : "(null)";
      }
      case STICKET_TYPE_BINSTR: {
        auto* b = static_cast<const STICKET_BINSTR*>(v);
        return b->data ? "bin" + std::to_string(b->length) + ":" + std::string(static_cast<const char*>(b->data), b->length)
                       : "(null)" + std::to_string(b->length);
      }
      default: return PrintValue(type, v);
    }
  };
  const std::vector<Row> rows = {
      {"int as double", STICKET_TYPE_INT, [] { return &i7; }, STICKET_TYPE_DOUBLE, true, "7", 3},
      {"2.5 as int", STICKET_TYPE_DOUBLE, [] { return &d25; }, STICKET_TYPE_INT, true, "3", 3},
      {"-2.5 as int", STICKET_TYPE_DOUBLE, [] { return &dm25; }, STICKET_TYPE_INT, true, "-3", 3},
      {"2^31 as int saturates", STICKET_TYPE_DOUBLE, [] { return &dBig; }, STICKET_TYPE_INT, true, "2147483647", 3},
      {"-1 as uint32", STICKET_TYPE_DOUBLE, [] { return &dm1; }, STICKET_TYPE_UINT32, true, "0", 3},
      {"NaN as int", STICKET_TYPE_DOUBLE, [] { return &dNan; }, STICKET_TYPE_INT, true, "-2147483648", 3},
      {"NaN as int64", STICKET_TYPE_DOUBLE, [] { return &dNan; }, STICKET_TYPE_INT64, true, "9223372036854775807", 3},
      {"NaN as uint32", STICKET_TYPE_DOUBLE, [] { return &dNan; }, STICKET_TYPE_UINT32, true, "4294967295", 3},
      {"NaN as uint64", STICKET_TYPE_DOUBLE, [] { return &dNan; }, STICKET_TYPE_UINT64, true, "18446744073709551615", 3},
      {"infinity stored as quiet NaN", STICKET_TYPE_DOUBLE, [] { return &dInf; }, STICKET_TYPE_DOUBLE, true, "qnan", 3},
      {"2^53 stays a number", STICKET_TYPE_INT64, [] { return &two53; }, STICKET_TYPE_INT64, true, "9007199254740992", 3},
      {"2^53+1 is int64", STICKET_TYPE_INT64, [] { return &two53p1; }, STICKET_TYPE_INT64, true, "9007199254740993", 7},
      {"2^53+1 as double", STICKET_TYPE_INT64, [] { return &two53p1; }, STICKET_TYPE_DOUBLE, true, "9007199254740992", 7},
      {"uint64 max is uint64", STICKET_TYPE_UINT64, [] { return &u64max; }, STICKET_TYPE_UINT64, true, "18446744073709551615", 9},
      {"uint64 max as int64", STICKET_TYPE_UINT64, [] { return &u64max; }, STICKET_TYPE_INT64, true, "-1", 9},
      {"uint64 max as double", STICKET_TYPE_UINT64, [] { return &u64max; }, STICKET_TYPE_DOUBLE, true, "18446744073709549568", 9},
      {"int64 max uint64 held as int64", STICKET_TYPE_UINT64, [] { return &u63; }, STICKET_TYPE_UINT64, true, "9223372036854775807", 7},
      {"uint32 is a number", STICKET_TYPE_UINT32, [] { return &u32; }, STICKET_TYPE_UINT32, true, "4000000000", 3},
      {"text as binstr", STICKET_TYPE_STRING, [] { return "abc"; }, STICKET_TYPE_BINSTR, true, "bin3:abc", 4},
      {"null text is empty", STICKET_TYPE_STRING, [] { return nullptr; }, STICKET_TYPE_STRING, true, "", 4},
      {"binstr as text fails", STICKET_TYPE_BINSTR, [] { return &bin; }, STICKET_TYPE_STRING, false, "(null)", 5},
      {"binstr keeps zero bytes", STICKET_TYPE_BINSTR, [] { return &bin; }, STICKET_TYPE_BINSTR, true, std::string("bin3:a\0b", 8), 5},
      {"text as int fails", STICKET_TYPE_STRING, [] { return "5"; }, STICKET_TYPE_INT, false, "0", 4},
      {"number as text fails", STICKET_TYPE_INT, [] { return &i7; }, STICKET_TYPE_STRING, false, "(null)", 3},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    ASSERT_TRUE(t.Set("K", r.writeType, r.value()));
    alignas(16) unsigned char out[16];
    // The fill pattern makes it visible when a read leaves the buffer alone. A failed read must
    // write the zero of its type, so "text as int fails" expects "0" and not the pattern.
    std::memset(out, 0x5A, sizeof out);
    EXPECT_EQ(t.Get("K", r.readType, out), r.ok);
    EXPECT_EQ(print(r.readType, out), r.expect);
    EXPECT_EQ(t.Type("K"), r.storedType);
  }
}

TEST_F(ValueMap, WritesThatFail) {
  const int32_t v = 1;
  EXPECT_FALSE(t.Set(nullptr, STICKET_TYPE_INT, &v));
  // The array type exists for queries and can't be written, and 10 is not an accepted type either.
  EXPECT_FALSE(t.Set("K", STICKET_TYPE_ARRAY, &v));
  EXPECT_FALSE(t.Set("K", 10, &v));
  EXPECT_FALSE(t.Set("K", STICKET_TYPE_INT, nullptr));
  EXPECT_FALSE(t.Set("K", STICKET_TYPE_NONE, &v));  // removal takes no value
  // After all the refused writes the key must still not exist, so none of them left a trace.
  EXPECT_FALSE(t.Get("K", STICKET_TYPE_NONE, nullptr));
  // Null is a proper value for the pointer type, while the int write above refuses it.
  EXPECT_TRUE(t.Set("K", STICKET_TYPE_POINTER, nullptr));
  // The variable starts out pointing at itself, so the null read back can't be mistaken for its
  // old content.
  void* p = &p;
  EXPECT_TRUE(t.Get("K", STICKET_TYPE_POINTER, &p));
  EXPECT_EQ(p, nullptr);
  EXPECT_EQ(t.Type("K"), STICKET_TYPE_POINTER);
  // The count query at an element index leaves out untouched.
  uint64_t n = 42;
  EXPECT_FALSE(t.Get("K", STICKET_TYPE_ARRAY, &n, 0));
  EXPECT_EQ(n, 42u);
  // A missing key writes the zero of the type.
  double d = 3;
  EXPECT_FALSE(t.Get("missing", STICKET_TYPE_DOUBLE, &d));
  EXPECT_EQ(d, 0.0);
}

TEST_F(ValueMap, IndexRules) {
  // Appending to a missing key: scalar, then two, then three elements.
  EXPECT_TRUE(t.SetInt("A", 1, -2));
  // The int was stored as a double, and the first append made a plain value. The key becomes an
  // array with the second.
  EXPECT_EQ(t.Type("A"), STICKET_TYPE_DOUBLE);
  EXPECT_TRUE(t.SetInt("A", 2, -2));
  EXPECT_EQ(t.Count("A"), 2u);
  EXPECT_TRUE(t.SetInt("A", 3, -2));
  EXPECT_EQ(t.Count("A"), 3u);
  EXPECT_EQ(t.Type("A"), STICKET_TYPE_ARRAY);
  // A whole-key read of an array fails, an element read works.
  int32_t v = 5;
  EXPECT_FALSE(t.Get("A", STICKET_TYPE_INT, &v));
  // The failed read still wrote to v: it goes from 5 to 0.
  EXPECT_EQ(v, 0);
  EXPECT_EQ(t.Int("A", 2), 3);
  EXPECT_FALSE(t.Get("A", STICKET_TYPE_INT, &v, 3));
  // With a null output the call only tells whether the element exists, so index 2 of three
  // succeeds and index 3 fails.
  EXPECT_TRUE(t.Get("A", STICKET_TYPE_INT, nullptr, 2));
  EXPECT_FALSE(t.Get("A", STICKET_TYPE_INT, nullptr, 3));

  // Placement past the end of a scalar fails but keeps the array conversion.
  EXPECT_TRUE(t.SetInt("S", 9));
  // Index 3 would leave a gap after the single element, so the write is refused. Index 1 below
  // equals the count and is accepted as an append.
  EXPECT_FALSE(t.SetInt("S", 8, 3));
  EXPECT_EQ(t.Count("S"), 1u);
  EXPECT_EQ(t.Type("S"), STICKET_TYPE_ARRAY);
  EXPECT_TRUE(t.SetInt("S", 8, 1));
  EXPECT_EQ(t.Int("S", 1), 8);
  EXPECT_FALSE(t.SetInt("S", 8, -3));
  // Index 0 on a missing key gives a one-element array, -1 a scalar.
  EXPECT_TRUE(t.SetInt("Z", 4, 0));
  EXPECT_EQ(t.Type("Z"), STICKET_TYPE_ARRAY);
  // Index -1 addresses the key as a whole, so the one-element array is replaced by a scalar.
  EXPECT_TRUE(t.SetInt("Z", 4, -1));
  EXPECT_EQ(t.Type("Z"), STICKET_TYPE_DOUBLE);
  EXPECT_EQ(t.Count("Z"), 1u);
  // Index 1 read of a scalar fails, index 0 works.
  EXPECT_EQ(t.Int("Z", 0), 4);
  EXPECT_FALSE(t.Get("Z", STICKET_TYPE_INT, &v, 1));

  // Removal: the last element leaves an existing key with no elements.
  EXPECT_TRUE(t.SetInt("R", 1, 0));
  EXPECT_TRUE(t.Set("R", STICKET_TYPE_NONE, nullptr, 0));
  // An empty array and a missing key are different states: the count is 0 but the key is still
  // found. Removing it takes index -1, and a second removal fails because nothing is left.
  EXPECT_EQ(t.Count("R"), 0u);
  EXPECT_TRUE(t.Get("R", STICKET_TYPE_NONE, nullptr));
  EXPECT_FALSE(t.Set("R", STICKET_TYPE_NONE, nullptr, -2));
  EXPECT_TRUE(t.Set("R", STICKET_TYPE_NONE, nullptr, -1));
  EXPECT_FALSE(t.Get("R", STICKET_TYPE_NONE, nullptr));
  EXPECT_FALSE(t.Set("R", STICKET_TYPE_NONE, nullptr, -1));
  // Removing element 1 of [1,2,3] moves 3 down.
  EXPECT_TRUE(t.Set("A", STICKET_TYPE_NONE, nullptr, 1));
  EXPECT_EQ(t.Int("A", 1), 3);
  // Removing element 0 of a scalar removes the key; element 1 fails.
  EXPECT_FALSE(t.Set("Z", STICKET_TYPE_NONE, nullptr, 1));
  EXPECT_TRUE(t.Set("Z", STICKET_TYPE_NONE, nullptr, 0));
  EXPECT_FALSE(t.Get("Z", STICKET_TYPE_NONE, nullptr));
}

TEST_F(ValueMap, BatchStopsAtEmptyKeyAndReportsEachRecord) {
  int32_t one = 1, two = 2;
  STICKET_MULTIPAR set[] = {
      {"A", STICKET_TYPE_INT, &one, -1, false},
      {"B", STICKET_TYPE_ARRAY, &two, -1, false},
      {"", STICKET_TYPE_INT, &two, -1, false},
      {"C", STICKET_TYPE_INT, &two, -1, false},
      {nullptr, 0, nullptr, 0, false},
  };
  // The call returns true although record B fails: a bad record doesn't end the batch, and success
  // is reported record by record. The empty key does end it, so C is not written and its result
  // stays false.
  EXPECT_TRUE(ticket->SetMultiParameter(ticket->handle, set));
  EXPECT_TRUE(set[0].result);
  EXPECT_FALSE(set[1].result);
  EXPECT_FALSE(set[3].result);
  EXPECT_FALSE(t.Get("C", STICKET_TYPE_NONE, nullptr));
  EXPECT_FALSE(MultiparAllDone(set));
  EXPECT_TRUE(MultiparAnyDone(set));

  // A later record sees what an earlier one wrote.
  int32_t a = 0, b = 0;
  STICKET_MULTIPAR get[] = {
      {"A", STICKET_TYPE_INT, &a, -1, false},
      {"Missing", STICKET_TYPE_INT, &b, -1, false},
      {nullptr, 0, nullptr, 0, false},
  };
  EXPECT_TRUE(ticket->GetMultiParameter(ticket->handle, get));
  EXPECT_TRUE(get[0].result);
  EXPECT_EQ(a, 1);
  EXPECT_FALSE(get[1].result);
  EXPECT_FALSE(ticket->GetMultiParameter(ticket->handle, nullptr));
  EXPECT_FALSE(ticket->SetMultiParameter(ticket->handle, nullptr));
}

TEST_F(ValueMap, WalkLevels) {
  const double half = 0.5, two = 2.0;
  const int64_t big = 5000000000LL;
  ASSERT_TRUE(t.Set("D", STICKET_TYPE_DOUBLE, &half));
  ASSERT_TRUE(t.Set("I", STICKET_TYPE_DOUBLE, &two));
  ASSERT_TRUE(t.Set("L", STICKET_TYPE_INT64, &big));
  ASSERT_TRUE(t.Set("S", STICKET_TYPE_STRING, "x"));
  ASSERT_TRUE(t.SetInt("A", 4, -2));
  ASSERT_TRUE(t.SetInt("A", 5, -2));
  ASSERT_TRUE(t.SetInt("E", 1, 0));
  // Adding one element at index 0 and removing it again leaves a key that exists with no elements.
  ASSERT_TRUE(t.Set("E", STICKET_TYPE_NONE, nullptr, 0));  // empty array

  // Level 0 gives the bare keys. Level 1 adds the stored type, and there L shows 3 and not 7
  // because five billion fits a double exactly.
  EXPECT_EQ(WalkAll(ticket.get(), 0),
            (std::vector<WalkRecord>{{"A", 0, "", -1}, {"D", 0, "", -1}, {"E", 0, "", -1},
                                     {"I", 0, "", -1}, {"L", 0, "", -1}, {"S", 0, "", -1}}));
  EXPECT_EQ(WalkAll(ticket.get(), 1),
            (std::vector<WalkRecord>{{"A", 6, "", -1}, {"D", 3, "", -1}, {"E", 6, "", -1},
                                     {"I", 3, "", -1}, {"L", 3, "", -1}, {"S", 4, "", -1}}));
  // Level 2 adds the element count of an array, still as one record for the key. Level 4 gives a
  // record for each element, so position 1 is the second element of A.
  EXPECT_EQ(WalkAll(ticket.get(), 2)[0], (WalkRecord{"A", 6, "n=2", -1}));
  EXPECT_EQ(WalkAll(ticket.get(), 4)[1], (WalkRecord{"A", 3, "", 1}));
  // Level 8000: elements with their values, nothing for the empty array, whole doubles as int,
  // and a prefix that selects nothing.
  EXPECT_EQ(WalkAll(ticket.get(), 8000, "Q/"),
            (std::vector<WalkRecord>{{"A", 2, "4", 0}, {"A", 2, "5", 1}, {"D", 3, std::to_string(0.5), -1},
                                     {"I", 2, "2", -1}, {"L", 3, std::to_string(5e9), -1}, {"S", 4, "x", -1}}));
  int32_t n = 0;
  EXPECT_TRUE(ticket->Operation(ticket->handle, STICKET_OP_COUNT, &n));
  // All six keys count, including E, which has no elements and is left out of the level 8000 walk.
  EXPECT_EQ(n, 6);
  EXPECT_FALSE(ticket->WalkParameter(ticket->handle, nullptr, nullptr, "", 8000));
}

TEST_F(ValueMap, WalkStopsWhenTheCallbackSaysSo) {
  t.SetInt("A", 1);
  t.SetInt("B", 2);
  int calls = 0;
  // The first call makes the counter 1, and 1 < 1 is false, so the walk ends before B. Stopping
  // early is not a failure: the walk still returns true.
  EXPECT_TRUE(ticket->WalkParameter(
      ticket->handle, [](void* c, const char*, int32_t, const void*, int32_t) { return ++*static_cast<int*>(c) < 1; },
      &calls, "", 8000));
  EXPECT_EQ(calls, 1);
}

// A write from inside a walk callback is refused, and the walk still visits every key.
TEST_F(ValueMap, WriteInsideWalkIsRefused) {
  for (const char* k : {"A", "B", "C"}) t.SetInt(k, 1);
  // The callback is a plain function pointer and can't capture, so all it needs travels through
  // the context pointer.
  struct Ctx {
    STICKET_ACCESS* a;
    std::vector<std::string> seen;
    int refused = 0;
  } ctx{ticket.get(), {}, 0};
  ticket->WalkParameter(
      ticket->handle,
      [](void* c, const char* key, int32_t, const void*, int32_t) {
        auto& x = *static_cast<Ctx*>(c);
        x.seen.push_back(key);
        const int32_t v = 2;
        if (!x.a->SetParameter(x.a->handle, key, STICKET_TYPE_INT, &v, -1)) ++x.refused;
        // AA sorts between A and B, so if this write got through, the walk could meet it and the
        // list of seen keys would change.
        if (!x.a->SetParameter(x.a->handle, "AA", STICKET_TYPE_INT, &v, -1)) ++x.refused;
        if (!x.a->Operation(x.a->handle, STICKET_OP_CLEAR, nullptr)) ++x.refused;
        return true;
      },
      &ctx, "", 8000);
  EXPECT_EQ(ctx.seen, (std::vector<std::string>{"A", "B", "C"}));
  // Three attempts at each of three keys: overwriting the current key, adding a new one and
  // clearing the ticket.
  EXPECT_EQ(ctx.refused, 9);
  EXPECT_EQ(T{ticket.get()}.Int("A"), 1);
  EXPECT_TRUE(t.SetInt("A", 3));  // writes work again after the walk
}

TEST_F(ValueMap, KeysOrderByBytes) {
  for (const char* k : {"b", "a/b", "a", "\xC3\xA4", "B"}) t.SetInt(k, 1);
  std::vector<std::string> keys;
  for (const auto& r : WalkAll(ticket.get(), 0)) keys.push_back(r.key);
  // Capitals come before small letters, a key comes before the longer ones that start with it, and
  // the byte 0xC3 comes last, so bytes are compared as unsigned values.
  EXPECT_EQ(keys, (std::vector<std::string>{"B", "a", "a/b", "b", "\xC3\xA4"}));
  EXPECT_TRUE(t.SetInt("", 5));  // the empty key is ordinary for single calls
  EXPECT_EQ(t.Int(""), 5);
}

// Thousands of keys written, overwritten and removed in scattered order, then a file's worth
// appended in order, against a plain ordered map: every value is found and the walk keeps byte order.
TEST_F(ValueMap, ManyKeysInScatteredOrderMatchAnOrderedMap) {
  std::map<std::string, int32_t> model;
  // The fixed seed gives the same sequence on every run, so a failure can be repeated.
  std::mt19937 random(7);
  // The group follows from n, so each n has one key: 40 gives "Group3/Key40". Numbers close
  // together land in different groups, which scatters the writes over the key order.
  const auto key = [](unsigned n) { return "Group" + std::to_string(n % 37) + "/Key" + std::to_string(n); };
  for (int step = 0; step < 6000; ++step) {
    const unsigned n = random() % 3000;
    if (step % 4 == 3) {
      // Every fourth step removes a key that may not be there. The ticket must report success
      // exactly when the model held the key.
      EXPECT_EQ(t.Set(key(n).c_str(), STICKET_TYPE_NONE, nullptr), model.erase(key(n)) == 1) << key(n);
    } else {
      ASSERT_TRUE(t.SetInt(key(n).c_str(), step));
      model[key(n)] = step;
    }
  }
  for (auto it = model.begin(); it != model.end();) {  // whole runs of neighbours go
    // The prefix matches Group2 and also Group20 to Group29, so several long runs of neighbouring
    // keys disappear at once.
    const bool drop = it->first.compare(0, 6, "Group2") == 0;
    if (drop) {
      // The key has to leave the ticket first, because its text belongs to the model entry that is
      // erased two lines below.
      EXPECT_TRUE(t.Set(it->first.c_str(), STICKET_TYPE_NONE, nullptr)) << it->first;
    }
    it = drop ? model.erase(it) : std::next(it);
  }
  for (unsigned n = 0; n < 500; ++n) {  // after every key so far, as a file is read
    // Starting at 100000 keeps all the numbers six digits long, so byte order equals number order.
    // "Tail" sorts after "Group", so each new key goes to the very end.
    const std::string k = "Tail/" + std::to_string(100000 + n);
    ASSERT_TRUE(t.SetInt(k.c_str(), static_cast<int32_t>(n), STICKET_INDEX_APPEND));
    model[k] = static_cast<int32_t>(n);
  }
  std::vector<WalkRecord> expected;
  // Each record is expected as a scalar: appending to a new key makes no array, and the walk
  // reports whole numbers as int.
  for (const auto& [k, v] : model) expected.push_back({k, STICKET_TYPE_INT, std::to_string(v), -1});
  EXPECT_EQ(WalkAll(ticket.get(), 2), expected);
  for (const auto& [k, v] : model) EXPECT_EQ(t.Int(k.c_str()), v) << k;
  // The loop stays below 3000, so this key was never written, and its type query must not pick up
  // a neighbour's.
  EXPECT_EQ(t.Type("Group1/Key999999"), STICKET_TYPE_NONE);
}

TEST_F(ValueMap, StringPointerStaysValidWhileOtherKeysChange) {
  t.Set("S", STICKET_TYPE_STRING, "hello");
  const char* p = nullptr;
  ASSERT_TRUE(t.Get("S", STICKET_TYPE_STRING, &p));
  // The new keys sort before "S", so a hundred entries are put in ahead of it. The pointer leads
  // to the ticket's own text, which therefore must not move when its neighbours do.
  for (int i = 0; i < 100; ++i) t.SetInt(("K" + std::to_string(i)).c_str(), i);
  EXPECT_STREQ(p, "hello");
}

}  // namespace
