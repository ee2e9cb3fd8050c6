// The typed members of the ticket table.
#include <gtest/gtest.h>

#include "SticketInternal.h"
#include "TicketTestUtil.h"

namespace {

// Checks the typed getters and setters that a ticket's table offers on top of its raw function
// pointers: vectors, fixed arrays, narrow and wide strings, slash conversion and owner info. Each
// test gets a fixture with a new ticket, so nothing carries over between tests. Within a test the
// steps do build on each other: keys are rewritten and result variables reused, so moving a step
// can change what a later one proves. Tests that need a changed table work on a copy and leave the
// ticket's own alone.
class TypedAccess : public ::testing::Test {
 protected:
  TicketPtr ticket{CreateTicket(nullptr)};
  // Both this reference and the next member are made from ticket, and members are initialised in
  // the order of declaration, so ticket has to stay first.
  STICKET_ACCESS& a = *ticket;
  T t{ticket.get()};
};

TEST_F(TypedAccess, VectorsAndArrays) {
  // [1, "x", 3] reads as [1, 3].
  t.SetInt("Mixed", 1, -2);
  t.Set("Mixed", STICKET_TYPE_STRING, "x", -2);
  t.SetInt("Mixed", 3, -2);
  std::vector<int32_t> ints{9, 9};
  // The string element is skipped without failing the call, and the two old nines are replaced,
  // not added to.
  EXPECT_TRUE(a.GetVector("Mixed", ints));
  EXPECT_EQ(ints, (std::vector<int32_t>{1, 3}));
  // A missing key keeps the caller's contents.
  ints = {8};
  EXPECT_FALSE(a.GetVector("Missing", ints));
  EXPECT_EQ(ints, (std::vector<int32_t>{8}));
  std::vector<std::string> strings{"old"};
  // Unlike GetVector above, this call empties the caller's vector when the key is missing.
  EXPECT_FALSE(a.GetStringVectorSlashed("Missing", strings));
  EXPECT_TRUE(strings.empty());
  // A scalar is a one-element vector.
  t.SetInt("Scalar", 7);
  EXPECT_TRUE(a.GetVector("Scalar", ints));
  EXPECT_EQ(ints, (std::vector<int32_t>{7}));

  // SetVector replaces whatever the key held, in one batch call.
  static STICKET_ACCESS* original;
  static int singleCalls, batchCalls;
  // The table entries are plain function pointers, so the lambdas can't capture and must reach the
  // ticket and the counters through statics. These are set here, not at their declaration, so that
  // a repeated run starts fresh.
  original = ticket.get();
  singleCalls = batchCalls = 0;
  STICKET_ACCESS counting = a;
  counting.SetParameter = [](void* h, const char* k, int32_t ty, const void* v, int32_t i) {
    ++singleCalls;
    return original->SetParameter(h, k, ty, v, i);
  };
  counting.SetMultiParameter = [](void* h, STICKET_MULTIPAR* r) {
    ++batchCalls;
    return original->SetMultiParameter(h, r);
  };
  t.Set("Text", STICKET_TYPE_STRING, "single");
  EXPECT_TRUE(counting.SetVector("Text", std::vector<int32_t>{4, 5, 6}));
  EXPECT_EQ(singleCalls, 0);
  EXPECT_EQ(batchCalls, 1);
  EXPECT_EQ(t.Count("Text"), 3u);
  // Going from three elements to two checks that no third element is left over from the earlier
  // write.
  EXPECT_TRUE(a.SetVector("Text", std::vector<int32_t>{4, 5}));
  EXPECT_TRUE(a.GetVector("Text", ints));
  EXPECT_EQ(ints, (std::vector<int32_t>{4, 5}));
  // An empty vector removes the key. Doing so for a key that never existed also counts as success.
  EXPECT_TRUE(a.SetVector("Text", std::vector<int32_t>{}));
  EXPECT_FALSE(t.Get("Text", STICKET_TYPE_NONE, nullptr));
  EXPECT_TRUE(a.SetVector("NeverThere", std::vector<double>{}));

  // GetArray wants every element.
  int32_t buf[3] = {5, 5, 5};
  EXPECT_FALSE(a.GetArray("Mixed", buf, 0));
  t.Set("Mixed", STICKET_TYPE_NONE, nullptr, 1);  // now [1, 3]
  // Asking for three of two elements fails, but the buffer is still filled: the slot without an
  // element changes from 5 to 0.
  EXPECT_FALSE(a.GetArray("Mixed", buf, 3));
  EXPECT_EQ(buf[0], 1);
  EXPECT_EQ(buf[2], 0);
  EXPECT_TRUE(a.GetArray("Mixed", buf, 2));

  // bool arrays are int arrays of 0 and 1; count 0 leaves the key alone.
  const bool flags[] = {true, false, true};
  EXPECT_TRUE(a.SetArray("Flags", flags, 3));
  EXPECT_TRUE(a.GetVector("Flags", ints));
  EXPECT_EQ(ints, (std::vector<int32_t>{1, 0, 1}));
  EXPECT_TRUE(a.SetArray("Flags", flags, 0));
  EXPECT_EQ(t.Count("Flags"), 3u);
  std::vector<bool> bools;
  // Element 1 becomes 7 to show that every nonzero number reads as true, not just 1.
  t.SetInt("Flags", 7, 1);
  EXPECT_TRUE(a.GetVector("Flags", bools));
  EXPECT_EQ(bools, (std::vector<bool>{true, true, true}));
  bool back[3] = {};
  EXPECT_TRUE(a.GetArray("Flags", back, 3));
  EXPECT_TRUE(back[1]);

  // 64-bit and double vectors keep their values.
  const std::vector<int64_t> big = {-9007199254740993LL, 1};
  EXPECT_TRUE(a.SetVector("Big", big));
  std::vector<int64_t> bigBack;
  EXPECT_TRUE(a.GetVector("Big", bigBack));
  EXPECT_EQ(bigBack, big);
  const std::vector<uint64_t> ubig = {18446744073709551615ULL};
  std::vector<uint64_t> ubigBack;
  EXPECT_TRUE(a.SetVector("UBig", ubig));
  EXPECT_TRUE(a.GetVector("UBig", ubigBack));
  EXPECT_EQ(ubigBack, ubig);
}

TEST_F(TypedAccess, Strings) {
  STICKET_BINSTR bin{"ab", 2};
  t.Set("Bin", STICKET_TYPE_BINSTR, &bin);
  std::string s = "old";
  // Binary data is not read as text, even when its bytes would be printable, and the failed read
  // clears the old string.
  EXPECT_FALSE(a.GetString("Bin", s));
  EXPECT_EQ(s, "");
  t.Set("Path", STICKET_TYPE_STRING, "C:\\dir/sub\\file");
  EXPECT_TRUE(a.GetStringSlashed("Path", s));
  EXPECT_EQ(s, "C:/dir/sub/file");
  EXPECT_TRUE(a.GetStringBackslashed("Path", s));
  EXPECT_EQ(s, "C:\\dir\\sub\\file");

  // Wide text goes through the ANSI code page, not UTF-8.
  EXPECT_TRUE(a.SetWString("W", L"\u00E4\u20AC"));
  const char* raw = nullptr;
  EXPECT_TRUE(t.Get("W", STICKET_TYPE_STRING, &raw));
  // One byte for each character, as in Windows-1252; UTF-8 would need two and three.
  EXPECT_STREQ(raw, "\xE4\x80");
  std::wstring w;
  EXPECT_TRUE(a.GetWString("W", w));
  EXPECT_EQ(w, L"\u00E4\u20AC");

  EXPECT_TRUE(a.SetVector("Names", std::vector<std::string>{"a\\b", "c"}));
  std::vector<std::string> names;
  EXPECT_TRUE(a.GetVector("Names", names));
  EXPECT_EQ(names, (std::vector<std::string>{"a\\b", "c"}));
  EXPECT_TRUE(a.GetStringVectorSlashed("Names", names));
  EXPECT_EQ(names, (std::vector<std::string>{"a/b", "c"}));
  EXPECT_TRUE(a.SetStringVectorSlashed("Names", {"x\\y"}));
  EXPECT_TRUE(a.GetStringVectorBackslashed("Names", names));
  EXPECT_EQ(names, (std::vector<std::string>{"x\\y"}));
  std::vector<std::wstring> wide;
  EXPECT_TRUE(a.SetVector("WNames", std::vector<std::wstring>{L"\u00FC"}));
  EXPECT_TRUE(a.GetVector("WNames", wide));
  EXPECT_EQ(wide, (std::vector<std::wstring>{L"\u00FC"}));
}

TEST_F(TypedAccess, OwnerInfo) {
  STICKET_OWNER_INFO info{};
  EXPECT_TRUE(a.GetOwnerInfo(info));
  EXPECT_EQ(info.ticketType, -2);
  // Owner info is fetched through Operation, so a copy of the table without it makes the call
  // fail. As info was filled just before, the checks below show that failure resets every field.
  STICKET_ACCESS broken = a;
  broken.Operation = nullptr;
  EXPECT_FALSE(broken.GetOwnerInfo(info));
  EXPECT_EQ(info.owner, nullptr);
  EXPECT_EQ(info.ticketType, -1);
  EXPECT_EQ(info.ticketId, -1);
}

}  // namespace
