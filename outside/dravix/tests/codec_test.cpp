// Values survive ticket -> wire -> ticket exactly, for every stored kind and every write type.
#include "../protocol/TicketIO.h"
#include "../protocol/Wire.h"

#include <settara/Sticket.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

using namespace dravix;

namespace {

// Each call gives a separate ticket owned by the returned TicketPtr. The tests borrow raw pointers
// from it with get(), so the owner must stay in scope as long as the pointer is used.
TicketPtr memoryTicket() { return TicketPtr(GetTicketFactory()->CreateTicket(nullptr)); }

// Encodes with putKeys and decodes the same bytes with getKeys. The closing expectEnd makes
// leftover bytes an error, so a decoder that stops early can't pass just because its keys look
// right.
std::vector<KeyValue> throughWire(const std::vector<KeyValue>& keys) {
    WireWriter w;
    putKeys(w, keys);
    const auto bytes = w.take();
    WireReader r(bytes);
    auto back = getKeys(r);
    r.expectEnd();
    return back;
}

}  // namespace

TEST(DravixCodec, EveryStoredKindRoundTripsThroughTheWire) {
    auto src = memoryTicket();
    auto* t = src.get();
    // 2^53 + 1 is the first positive integer a double can't hold: a detour through double would
    // give 9007199254740992 instead of 9007199254740993.
    const int64_t big = (int64_t(1) << 53) + 1;
    // All 64 bits are set, so a path that treated the value as signed would turn it into -1.
    const uint64_t umax = std::numeric_limits<uint64_t>::max();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const int32_t seven = 7;
    // Zeros sit inside and at the end, so code that measured the data as a C string would keep 1
    // byte of 4.
    const char bin[] = {'a', 0, 'b', 0};
    const STICKET_BINSTR binstr{bin, sizeof(bin)};
    ASSERT_TRUE(t->SetParameter(t->handle, "Int64", STICKET_TYPE_INT64, &big, -1));
    ASSERT_TRUE(t->SetParameter(t->handle, "UInt64", STICKET_TYPE_UINT64, &umax, -1));
    ASSERT_TRUE(t->SetParameter(t->handle, "NaN", STICKET_TYPE_DOUBLE, &nan, -1));
    ASSERT_TRUE(t->SetParameter(t->handle, "Empty", STICKET_TYPE_STRING, "", -1));
    ASSERT_TRUE(t->SetParameter(t->handle, "Bin", STICKET_TYPE_BINSTR, &binstr, -1));
    ASSERT_TRUE(t->SetParameter(t->handle, "Ptr", STICKET_TYPE_POINTER, &seven, -1));
    // Index -2 appends, so the two calls build one array of mixed types: 7, then "x".
    ASSERT_TRUE(t->SetParameter(t->handle, "Arr", STICKET_TYPE_INT, &seven, -2));
    ASSERT_TRUE(t->SetParameter(t->handle, "Arr", STICKET_TYPE_STRING, "x", -2));
    ASSERT_TRUE(t->SetParameter(t->handle, "One", STICKET_TYPE_INT, &seven, 0));  // one-element array
    ASSERT_TRUE(t->SetParameter(t->handle, "Hollow", STICKET_TYPE_INT, &seven, 0));
    ASSERT_TRUE(t->SetParameter(t->handle, "Hollow", STICKET_TYPE_NONE, nullptr, 0));  // empty array

    // Eleven writes give nine keys, because Arr and Hollow are each written twice.
    const auto keys = readAllKeys(t);
    ASSERT_EQ(keys.size(), 9u);
    // The shortest value closes the payload.
    const std::vector<KeyValue> shortest{KeyValue::scalar("E", TicketValue::text(""))};
    EXPECT_EQ(throughWire(shortest), shortest);
    const auto back = throughWire(keys);
    // The list includes a NaN, which never equals itself as a double, so this passes only if the
    // equality of KeyValue doesn't rest on plain floating-point comparison.
    EXPECT_EQ(back, keys);

    auto dst = memoryTicket();
    replaceAll(dst.get(), back);
    EXPECT_EQ(readAllKeys(dst.get()), keys);

    // From here the values are read through the ticket's own GetParameter. A mistake in
    // readAllKeys could distort both sides of the comparison above alike and go unnoticed.
    auto* d = dst.get();
    int64_t i64 = 0;
    EXPECT_TRUE(d->GetParameter(d->handle, "Int64", STICKET_TYPE_INT64, &i64, -1));
    EXPECT_EQ(i64, big);
    uint64_t u64 = 0;
    EXPECT_TRUE(d->GetParameter(d->handle, "UInt64", STICKET_TYPE_UINT64, &u64, -1));
    EXPECT_EQ(u64, umax);
    double dv = 0;
    EXPECT_TRUE(d->GetParameter(d->handle, "NaN", STICKET_TYPE_DOUBLE, &dv, -1));
    // NaN can't be checked with ==, so its bits are compared: sign clear, exponent all ones, and
    // only the top fraction bit set.
    uint64_t bits;
    std::memcpy(&bits, &dv, 8);
    EXPECT_EQ(bits, 0x7FF8000000000000ull);
    STICKET_BINSTR got{nullptr, 0};
    EXPECT_TRUE(d->GetParameter(d->handle, "Bin", STICKET_TYPE_BINSTR, &got, -1));
    ASSERT_EQ(got.length, sizeof(bin));
    EXPECT_EQ(std::memcmp(got.data, bin, sizeof(bin)), 0);
    // Starting from null separates an empty string from a missing one, as EXPECT_STREQ treats null
    // and "" as different.
    const char* text = nullptr;
    EXPECT_TRUE(d->GetParameter(d->handle, "Empty", STICKET_TYPE_STRING, &text, -1));
    EXPECT_STREQ(text, "");
    // Starts at 99 so that the expected 0 must have been written by the call.
    uint64_t count = 99;
    EXPECT_TRUE(d->GetParameter(d->handle, "Hollow", STICKET_TYPE_ARRAY, &count, -1));
    EXPECT_EQ(count, 0u);
    EXPECT_TRUE(d->GetParameter(d->handle, "One", STICKET_TYPE_ARRAY, &count, -1));
    EXPECT_EQ(count, 1u);
    // Reading with STICKET_TYPE_NONE yields the stored type. One must still be an array and not
    // have collapsed into the scalar 7.
    int32_t type = 0;
    EXPECT_TRUE(d->GetParameter(d->handle, "One", STICKET_TYPE_NONE, &type, -1));
    EXPECT_EQ(type, STICKET_TYPE_ARRAY);
}

// The snapshot's shortcut writes the same bytes as the key list and loads the same ticket.
TEST(DravixCodec, WholeTicketsGoAndComeWithoutAKeyListAsWithOne) {
    auto src = memoryTicket();
    auto* t = src.get();
    const int64_t big = (int64_t(1) << 53) + 1;
    const uint64_t umax = std::numeric_limits<uint64_t>::max();
    // -0.0 and 0.0 compare equal as numbers and differ only in the sign bit, so losing the sign
    // shows up only in a bitwise check such as the byte comparison below. 4e9 is whole but exceeds
    // the int32_t maximum of 2147483647.
    const double values[] = {std::numeric_limits<double>::quiet_NaN(), -0.0, 0.0, 2.5, 4e9, -7};
    const char bin[] = {'a', 0, 'b'};
    const STICKET_BINSTR binstr{bin, sizeof(bin)};
    const int32_t seven = 7;
    for (size_t i = 0; i < std::size(values); ++i) {
        const std::string key = "D/" + std::to_string(i);
        ASSERT_TRUE(t->SetParameter(t->handle, key.c_str(), STICKET_TYPE_DOUBLE, &values[i], -1));
    }
    ASSERT_TRUE(t->SetParameter(t->handle, "Int64", STICKET_TYPE_INT64, &big, -1));
    ASSERT_TRUE(t->SetParameter(t->handle, "UInt64", STICKET_TYPE_UINT64, &umax, -1));
    ASSERT_TRUE(t->SetParameter(t->handle, "Empty", STICKET_TYPE_STRING, "", -1));
    ASSERT_TRUE(t->SetParameter(t->handle, "Text", STICKET_TYPE_STRING, "a longer text than fits inline", -1));
    ASSERT_TRUE(t->SetParameter(t->handle, "Bin", STICKET_TYPE_BINSTR, &binstr, -1));
    ASSERT_TRUE(t->SetParameter(t->handle, "Ptr", STICKET_TYPE_POINTER, &seven, -1));
    ASSERT_TRUE(t->SetParameter(t->handle, "Arr", STICKET_TYPE_INT, &seven, -2));
    ASSERT_TRUE(t->SetParameter(t->handle, "Arr", STICKET_TYPE_STRING, "x", -2));
    ASSERT_TRUE(t->SetParameter(t->handle, "Arr", STICKET_TYPE_DOUBLE, &values[1], -2));
    ASSERT_TRUE(t->SetParameter(t->handle, "One", STICKET_TYPE_INT, &seven, 0));
    ASSERT_TRUE(t->SetParameter(t->handle, "Hollow", STICKET_TYPE_INT, &seven, 0));
    ASSERT_TRUE(t->SetParameter(t->handle, "Hollow", STICKET_TYPE_NONE, nullptr, 0));

    // Comparing raw bytes also fixes the order: both writers must visit the keys of the unchanged
    // ticket in the same sequence.
    WireWriter listed, walked;
    putKeys(listed, readAllKeys(t));
    putAllKeys(walked, t);
    EXPECT_EQ(walked.data(), listed.data());

    // Loaded over a ticket that held other values, as a ticket of a second login would.
    const auto bytes = walked.take();
    auto viaList = memoryTicket();
    auto direct = memoryTicket();
    // Both targets start with a key the payload lacks. A load that merged instead of replacing
    // would leave Stale behind.
    for (auto* d : {viaList.get(), direct.get()})
        ASSERT_TRUE(d->SetParameter(d->handle, "Stale", STICKET_TYPE_INT, &seven, -1));
    WireReader a(bytes), b(bytes);
    replaceAll(viaList.get(), getKeys(a));
    loadKeys(b, direct.get());
    b.expectEnd();
    EXPECT_EQ(readAllKeys(direct.get()), readAllKeys(viaList.get()));
    // Comparing the two loaded tickets with each other isn't enough, since both could have kept
    // Stale; the source ticket settles it.
    EXPECT_EQ(readAllKeys(direct.get()), readAllKeys(t));

    // A payload cut short is refused, not half read as whole.
    WireReader cut(bytes.data(), bytes.size() - 3);
    auto partial = memoryTicket();
    // Only the exception is checked. What partial holds afterwards is left open, so callers can't
    // infer from this test that a failed load leaves the target unchanged.
    EXPECT_THROW(loadKeys(cut, partial.get()), WireError);
}

// Expected results aren't written down. The same call is made directly on one ticket and through
// capture, wire and apply on another, and both the return value and the resulting contents must
// agree, for refused calls too.
TEST(DravixCodec, WritesOfEveryTypeCodeActAsTheCallersOwnCall) {
    const int32_t i32 = -5;
    // Above the int32_t range: read as signed, it would become -294967296.
    const uint32_t u32 = 4000000000u;
    const double dbl = 2.5;
    const int64_t i64 = (int64_t(1) << 53) + 1;
    const uint64_t u64 = std::numeric_limits<uint64_t>::max();
    const char raw[] = {0, 1, 0};
    const STICKET_BINSTR bin{raw, 3};
    // value is untyped and must match type: string rows pass the characters themselves, the binary
    // row passes the address of its STICKET_BINSTR, and the number rows pass the address of the
    // number.
    struct Case {
        int type;
        const void* value;
        int index;
    } cases[] = {
        {STICKET_TYPE_INT, &i32, -1},     {STICKET_TYPE_UINT32, &u32, -1}, {STICKET_TYPE_DOUBLE, &dbl, -1},
        {STICKET_TYPE_INT64, &i64, -1},   {STICKET_TYPE_UINT64, &u64, -1}, {STICKET_TYPE_STRING, "text", -1},
        {STICKET_TYPE_STRING, nullptr, -1}, {STICKET_TYPE_BINSTR, &bin, -1}, {STICKET_TYPE_POINTER, &i32, -1},
        {STICKET_TYPE_INT, nullptr, -1},  // refused: null value
        {STICKET_TYPE_ARRAY, &u64, -1},   // refused: not writable
        {STICKET_TYPE_INT, &i32, 3},      // refused placement, leaves an empty array
        {STICKET_TYPE_INT, &i32, -2},     {42, &i32, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + " index " + std::to_string(c.index));
        auto direct = memoryTicket();
        auto remote = memoryTicket();
        // Both tickets begin with K = 1, so a refused write that keeps, clears or reshapes the old
        // value is visible in the comparison.
        const int32_t seed = 1;
        direct->SetParameter(direct->handle, "K", STICKET_TYPE_INT, &seed, -1);
        remote->SetParameter(remote->handle, "K", STICKET_TYPE_INT, &seed, -1);
        const bool expected = direct->SetParameter(direct->handle, "K", c.type, c.value, c.index);

        WireWriter w;
        putWrites(w, {captureWrite("K", c.type, c.value, c.index)});
        const auto bytes = w.take();
        WireReader r(bytes);
        const auto writes = getWrites(r);
        ASSERT_EQ(writes.size(), 1u);
        // A refused write still has to cross the wire and be refused here, with the same false the
        // direct call gave.
        EXPECT_EQ(applyWrite(remote.get(), writes[0]), expected);
        EXPECT_EQ(readAllKeys(remote.get()), readAllKeys(direct.get()));
    }
}

TEST(DravixCodec, TruncatedOrUnknownPayloadsAreRefused) {
    WireWriter w;
    putKeys(w, {KeyValue::scalar("Key", TicketValue::text("value"))});
    auto bytes = w.take();
    // Tries each proper prefix, from no bytes up to one short of the whole. The full length is
    // left out because it decodes.
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
        WireReader r(bytes.data(), cut);
        EXPECT_THROW(getKeys(r), WireError) << "cut at " << cut;
    }
    std::vector<uint8_t> unknownKind = {9};
    WireReader r(unknownKind);
    EXPECT_THROW(getValue(r), WireError);
    // A count larger than the payload could hold must not allocate for it.
    std::vector<uint8_t> hugeCount = {0xFF, 0xFF, 0xFF, 0x7F};
    WireReader r2(hugeCount);
    // The type matters: an allocation failure such as std::bad_alloc would not satisfy this check,
    // so the count has to be rejected by the reader itself.
    EXPECT_THROW(getKeys(r2), WireError);
}
