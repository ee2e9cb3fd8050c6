/*
 * Checks SETMULTIPAR_LIST, which gathers key, type, value and index records and hands them out as
 * one array ended by a null key. The tests build lists from locals, from a ticket's walk and
 * through the flat SETMULTIPAR_LIST_ calls, then compare the exported array. Most of them also
 * pass that array to SetMultiParameter and read the ticket back, so the list and the ticket's
 * batch write are held to the same record layout.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>

#include "TicketTestUtil.h"
#include "settara/SetMultiParList.h"

namespace {

// Stops at the record with the null key, so the array needs no length. A null array gives an empty
// vector. Types and values are left out, because the callers compare order and indexes.
std::vector<std::pair<std::string, int32_t>> KeysAndIndexes(const STICKET_MULTIPAR* a) {
  std::vector<std::pair<std::string, int32_t>> out;
  for (; a && a->key; ++a) out.emplace_back(a->key, a->index);
  return out;
}

TEST(SetMultiParList, CopiesValuesFromLocals) {
  SETMULTIPAR_LIST list;
  EXPECT_EQ(list.GetArray(false), nullptr);
  {
    int32_t five = 5;
    std::string text = "temporary text that is not short";
    double inf = INFINITY;
    // The zero in the middle shows that the length of 3 decides how much is copied, not the first
    // zero byte.
    const char bytes[] = {'x', 0, 'y'};
    STICKET_BINSTR bin{bytes, 3};
    int64_t big = -5;
    char key[] = "Key/Int";
    list.Add(key, STICKET_TYPE_INT, &five, -1);
    key[0] = 'X';  // the key was copied too
    list.Add("Key/Text", STICKET_TYPE_STRING, text.c_str(), -1);
    list.Add("Key/Inf", STICKET_TYPE_DOUBLE, &inf, -1);
    list.Add("Key/Bin", STICKET_TYPE_BINSTR, &bin, -1);
    list.Add("Key/Big", STICKET_TYPE_INT64, &big, 3);
    list.Add("Key/Null", STICKET_TYPE_INT, nullptr, -1);
    // Overwrites the text with the same number of characters, so a list that had kept only the
    // pointer would show # signs below.
    text.assign(text.size(), '#');
    five = 0;
  }
  STICKET_MULTIPAR* a = list.GetArray(false);
  ASSERT_NE(a, nullptr);
  EXPECT_STREQ(a[0].key, "Key/Int");
  EXPECT_EQ(*static_cast<int32_t*>(a[0].value), 5);
  EXPECT_STREQ(static_cast<const char*>(a[1].value), "temporary text that is not short");
  // Infinity went in, and the bits expected back are those of a quiet NaN (infinity itself would
  // be 0x7FF0000000000000). The bits are compared because a NaN is unequal even to itself.
  EXPECT_EQ(std::bit_cast<uint64_t>(*static_cast<double*>(a[2].value)), 0x7FF8000000000000ULL);
  auto* b = static_cast<STICKET_BINSTR*>(a[3].value);
  EXPECT_EQ(std::string(static_cast<const char*>(b->data), b->length), std::string("x\0y", 3));
  EXPECT_EQ(*static_cast<int64_t*>(a[4].value), -5);
  EXPECT_EQ(a[4].index, 3);
  // A null value still takes a record of its own. The six Add calls fill a[0] to a[5], a[6] is the
  // end mark, and Count leaves that mark out.
  EXPECT_EQ(a[5].value, nullptr);
  EXPECT_EQ(a[6].key, nullptr);
  EXPECT_EQ(list.Count(), 6u);

  // The array takes a ticket's batch write as it is.
  TicketPtr ticket(CreateTicket(nullptr));
  EXPECT_TRUE(ticket->SetMultiParameter(ticket->handle, a));
  EXPECT_EQ(T{ticket.get()}.Int("Key/Int"), 5);
  // The batch call as a whole returns true, while the record without a value is marked as not
  // written.
  EXPECT_FALSE(a[5].result);

  list.Clear();
  EXPECT_EQ(list.GetArray(false), nullptr);
  EXPECT_EQ(list.Count(), 0u);
}

TEST(SetMultiParList, ExportOrderUnsortedAndSorted) {
  SETMULTIPAR_LIST list;
  const int32_t v = 1;
  list.Add("b", STICKET_TYPE_INT, &v, -1);
  list.Add("a", STICKET_TYPE_INT, &v, 7);
  // In the sorted result the records of one key stand both in the order they were added and by
  // rising index, so either rule for equal keys would pass here.
  list.Add("b", STICKET_TYPE_INT, &v, 2);
  list.Add("a", STICKET_TYPE_INT, &v, 8);
  using KI = std::vector<std::pair<std::string, int32_t>>;
  EXPECT_EQ(KeysAndIndexes(list.GetArray(false)), (KI{{"b", -1}, {"a", 7}, {"b", 2}, {"a", 8}}));
  EXPECT_EQ(KeysAndIndexes(list.GetArray(true)), (KI{{"a", 7}, {"a", 8}, {"b", -1}, {"b", 2}}));
  // A sorted array stays cached for an unsorted request.
  EXPECT_EQ(KeysAndIndexes(list.GetArray(false)), (KI{{"a", 7}, {"a", 8}, {"b", -1}, {"b", 2}}));
  // Adding drops the cached array.
  STICKET_MULTIPAR* before = list.GetArray(false);
  // From here on the pointer held in before must not be followed. The new array has five records,
  // and "c" is the last whether it is sorted or not.
  list.Add("c", STICKET_TYPE_INT, &v, -1);
  EXPECT_EQ(list.GetArray(false)[4].key, std::string("c"));
  (void)before;
}

TEST(SetMultiParList, TicketValuesOnlyAndExcept) {
  TicketPtr ticket(CreateTicket(nullptr));
  T t{ticket.get()};
  t.SetInt("Output/Prn/Info/Port/Type", 1);
  t.SetInt("Output/Prn/Info/Port/Name", 2);
  t.SetInt("Output/Prn/Other", 3);
  // Index -2 appends, so the three calls leave 4, 5 and 6 under one key. The walk reports the
  // first of them with index -1 and the others with 1 and 2.
  for (int v : {4, 5, 6}) t.SetInt("Multi", v, -2);
  const char* port[] = {"Output/Prn/Info/Port/*", nullptr};
  SETMULTIPAR_LIST only, except, all, none;
  AddTicketValuesOnly(only, ticket.get(), port);
  AddTicketValuesExcept(except, ticket.get(), port);
  // A null pattern list takes everything: two port values, one other and three under Multi make 6.
  AddTicketValuesOnly(all, ticket.get(), nullptr);
  const char* emptyFirst[] = {"", nullptr};
  AddTicketValuesOnly(none, ticket.get(), emptyFirst);
  using KI = std::vector<std::pair<std::string, int32_t>>;
  // Type was set before Name but is expected after it, so the result does not follow the order of
  // setting.
  EXPECT_EQ(KeysAndIndexes(only.GetArray()), (KI{{"Output/Prn/Info/Port/Name", -1}, {"Output/Prn/Info/Port/Type", -1}}));
  EXPECT_EQ(KeysAndIndexes(except.GetArray()),
            (KI{{"Multi", -1}, {"Multi", 1}, {"Multi", 2}, {"Output/Prn/Other", -1}}));
  EXPECT_EQ(all.Count(), 6u);
  EXPECT_EQ(none.Count(), 0u);
  AddTicketValuesOnly(none, nullptr, nullptr);
  EXPECT_EQ(none.Count(), 0u);

  // Writing the walked multi-valued key back reproduces it.
  TicketPtr copy(CreateTicket(nullptr));
  copy->SetMultiParameter(copy->handle, except.GetArray());
  EXPECT_EQ(T{copy.get()}.Count("Multi"), 3u);
  EXPECT_EQ(T{copy.get()}.Int("Multi", 2), 6);
}

TEST(SetMultiParList, StringArrayAndFlatCalls) {
  TicketPtr ticket(CreateTicket(nullptr));
  T t{ticket.get()};
  t.SetInt("Names", 9);
  SETMULTIPAR_LIST* list = SETMULTIPAR_LIST_Create();
  // The final count of 4 is the two strings, the record for N and one more that AddStringArray
  // puts in itself. After the write Names holds just the two strings, and the 9 set before is
  // gone.
  EXPECT_TRUE(AddStringArray(*list, "Names", {"a", "b"}));
  EXPECT_TRUE(SETMULTIPAR_LIST_Add(list, "N", STICKET_TYPE_STRING, "x", -1));
  EXPECT_EQ(SETMULTIPAR_LIST_Count(list), 4u);
  EXPECT_TRUE(ticket->SetMultiParameter(ticket->handle, SETMULTIPAR_LIST_GetArray(list, false)));
  const char* s = nullptr;
  EXPECT_EQ(t.Count("Names"), 2u);
  EXPECT_TRUE(t.Get("Names", STICKET_TYPE_STRING, &s, 1));
  EXPECT_STREQ(s, "b");
  // Takes the address of the pointer and sets it to null, which is why a second call with the same
  // variable does no harm.
  SETMULTIPAR_LIST_Destroy(&list);
  EXPECT_EQ(list, nullptr);
  SETMULTIPAR_LIST_Destroy(&list);
  EXPECT_EQ(SETMULTIPAR_LIST_Count(nullptr), 0u);
  EXPECT_FALSE(SETMULTIPAR_LIST_Add(nullptr, "k", STICKET_TYPE_INT, nullptr, -1));
  EXPECT_EQ(SETMULTIPAR_LIST_GetArray(nullptr, false), nullptr);
  EXPECT_TRUE(PredicateIsEmpty(KeyPredicate()));
}

}  // namespace
