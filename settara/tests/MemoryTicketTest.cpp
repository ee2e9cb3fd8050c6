// The memory ticket's table, operation kinds and lock table, and the factory.
#include <gtest/gtest.h>

#include <cstring>

#include "TicketTestUtil.h"

namespace {

// Pins the binary layout of the table that callers reach through raw offsets. The struct is read
// as 64-bit words, so offset 408 is word 51 and has to be filled, while offset 48 is word 6 and
// has to be zero. Adding, moving or removing a slot means changing this list.
TEST(MemoryTicket, TableLayout) {
  TicketPtr ticket(CreateTicket(nullptr));
  STICKET_ACCESS* a = ticket.get();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->size, 576u);
  EXPECT_EQ(a->version, 2u);
  EXPECT_NE(a->handle, nullptr);
  // Every slot outside the listed ones is zero.
  const auto* words = reinterpret_cast<const uint64_t*>(a);
  const std::vector<size_t> filled = {0, 8, 16, 24, 32, 40, 208, 216, 224, 232, 240, 408, 416};
  // Starts at 16, so the list entries 0 and 8 are not compared here; size, version and handle have
  // their own checks above.
  for (size_t off = 16; off < 576; off += 8) {
    const bool expected = std::find(filled.begin(), filled.end(), off) != filled.end();
    EXPECT_EQ(words[off / 8] != 0, expected) << "offset " << off;
  }
}

TEST(MemoryTicket, FactoryAndRelease) {
  const STICKET_FACTORY* f = GetTicketFactory();
  EXPECT_EQ(f->size, 192u);
  EXPECT_EQ(f->version, 1u);
  EXPECT_EQ(f->mark, 2u);
  STICKET_ACCESS* a = f->CreateTicket(nullptr);
  ASSERT_NE(a, nullptr);
  const STICKET_FACTORY* viaTicket = nullptr;
  // The operation writes its result through the untyped argument, so it gets the address of the
  // pointer, not the pointer itself.
  EXPECT_TRUE(a->Operation(a->handle, STICKET_OP_FACTORY, &viaTicket));
  EXPECT_EQ(viaTicket, f);
  // Release takes the address of the caller's pointer and sets it to null, which is why the same
  // variable can be passed again below.
  f->ReleaseTicket(&a);
  EXPECT_EQ(a, nullptr);
  f->ReleaseTicket(&a);  // null is ignored
  ReleaseTicket(nullptr);
}

TEST(MemoryTicket, NullHandleFailsEveryEntry) {
  TicketPtr ticket(CreateTicket(nullptr));
  STICKET_ACCESS* a = ticket.get();
  int32_t v = 0;
  // A zeroed record has a null key, which ends a multi-parameter list, so this array is an empty
  // list.
  STICKET_MULTIPAR end[1] = {};
  EXPECT_FALSE(a->GetParameter(nullptr, "K", STICKET_TYPE_INT, &v, -1));
  EXPECT_FALSE(a->SetParameter(nullptr, "K", STICKET_TYPE_INT, &v, -1));
  EXPECT_FALSE(a->GetMultiParameter(nullptr, end));
  EXPECT_FALSE(a->SetMultiParameter(nullptr, end));
  EXPECT_FALSE(a->WalkParameter(nullptr, [](void*, const char*, int32_t, const void*, int32_t) { return true; },
                                nullptr, "", 8000));
  EXPECT_FALSE(a->Operation(nullptr, STICKET_OP_SAVE, nullptr));
  EXPECT_FALSE(a->Lock(nullptr, 0, &v, true));
  EXPECT_FALSE(a->MergeTicket(nullptr, a, nullptr, false));
  EXPECT_FALSE(a->EnDisNotification(nullptr, -2, false));
  EXPECT_FALSE(a->QueueAfterNotification(nullptr, [](void*) {}, nullptr));
}

TEST(MemoryTicket, OperationKinds) {
  TicketPtr ticket(CreateTicket(nullptr));
  STICKET_ACCESS* a = ticket.get();
  T t{a};
  t.SetInt("A", 1);
  // Index -2 appends, so "B" ends up with two values. Together with "A" that makes the 3 expected
  // from the count below, which counts values and not keys.
  t.SetInt("B", 2, -2);
  t.SetInt("B", 3, -2);
  int32_t n = -1;
  EXPECT_TRUE(a->Operation(a->handle, STICKET_OP_SAVE, nullptr));
  EXPECT_TRUE(a->Operation(a->handle, STICKET_OP_UNLOAD, nullptr));
  EXPECT_TRUE(a->Operation(a->handle, STICKET_OP_FILTER, nullptr));
  EXPECT_TRUE(a->Operation(a->handle, STICKET_OP_COUNT_LOADING, &n));
  EXPECT_EQ(n, 3);
  EXPECT_FALSE(a->Operation(a->handle, STICKET_OP_COUNT, nullptr));
  int32_t counter = 5;
  EXPECT_TRUE(a->Operation(a->handle, STICKET_OP_INCREMENT, &counter));
  EXPECT_EQ(counter, 6);
  EXPECT_FALSE(a->Operation(a->handle, STICKET_OP_INCREMENT, nullptr));
  int32_t id = 3;
  // These kinds are refused even though a usable argument is passed, so the failure comes from the
  // kind alone.
  for (int32_t kind : {6, 8, 9, 13, -1}) EXPECT_FALSE(a->Operation(a->handle, kind, &id)) << kind;
  // Starts out non-null so that the null read back proves the operation wrote to it. The owner
  // info below is prefilled with other values for the same reason.
  void* user = &user;
  EXPECT_TRUE(a->Operation(a->handle, STICKET_OP_USER_VALUE, &user));
  EXPECT_EQ(user, nullptr);
  STICKET_OWNER_INFO info{&info, 0, 0};
  EXPECT_TRUE(a->Operation(a->handle, STICKET_OP_OWNER_INFO, &info));
  EXPECT_EQ(info.owner, nullptr);
  EXPECT_EQ(info.ticketType, -2);
  EXPECT_EQ(info.ticketId, -2);
  EXPECT_FALSE(a->Operation(a->handle, STICKET_OP_OWNER_INFO, nullptr));
  EXPECT_TRUE(a->Operation(a->handle, STICKET_OP_CLEAR, nullptr));
  EXPECT_TRUE(a->Operation(a->handle, STICKET_OP_COUNT, &n));
  EXPECT_EQ(n, 0);
}

TEST(MemoryTicket, IdentityWithOwnerAndSharedLock) {
  struct Owner : ITicketOwner {
    void* OwnerValue() override { return this; }
  } owner;
  // The lock, like the owner and the codec, is declared before the ticket that points to it, so it
  // is destroyed after the ticket.
  STICKET_LOCK shared;
  int codec = 0;
  STICKET_IDENTITY id{&owner, 17, 42, &codec, &shared};
  TicketPtr ticket(CreateMemoryTicket(&id));
  STICKET_ACCESS* a = ticket.get();
  STICKET_OWNER_INFO info{};
  EXPECT_TRUE(a->Operation(a->handle, STICKET_OP_OWNER_INFO, &info));
  EXPECT_EQ(info.owner, &owner);
  EXPECT_EQ(info.ticketType, 17);
  EXPECT_EQ(info.ticketId, 42);
  void* user = nullptr;
  EXPECT_TRUE(a->Operation(a->handle, STICKET_OP_USER_VALUE, &user));
  // The user value is the fourth field of the identity; a ticket made without an identity reports
  // null instead.
  EXPECT_EQ(user, &codec);
  // With an owner, id >= 0 removes an entry (there is none) and succeeds.
  EXPECT_TRUE(a->EnDisNotification(a->handle, 5, true));

  // An owner without a lock: every entry fails, nothing escapes.
  STICKET_IDENTITY noLock{&owner, 1, 1, nullptr, nullptr};
  TicketPtr broken(CreateMemoryTicket(&noLock));
  T t{broken.get()};
  EXPECT_FALSE(t.SetInt("A", 1));
  int32_t v = 0;
  EXPECT_FALSE(t.Get("A", STICKET_TYPE_INT, &v));
  EXPECT_FALSE(broken->Operation(broken->handle, STICKET_OP_SAVE, nullptr));
}

TEST(MemoryTicket, LockTable) {
  TicketPtr ticket(CreateTicket(nullptr));
  STICKET_ACCESS* a = ticket.get();
  // Passes a copy of the owner, because Lock writes the slot's holder back into that argument; the
  // copy is handed out through "after" when a test wants to see it.
  auto lock = [&](int32_t slot, int32_t owner, bool acquire, int32_t* after = nullptr) {
    int32_t o = owner;
    const bool r = a->Lock(a->handle, slot, &o, acquire);
    if (after) *after = o;
    return r;
  };
  int32_t o = 0;
  EXPECT_FALSE(lock(20, 7, true));
  EXPECT_FALSE(lock(-1, 7, true));
  EXPECT_FALSE(a->Lock(a->handle, 3, nullptr, true));
  EXPECT_TRUE(lock(3, 7, true));
  // The same owner may lock a slot repeatedly, but each lock needs its own unlock: after two locks
  // the first unlock still reports 7 and the second reports -1, meaning free.
  EXPECT_TRUE(lock(3, 7, true));
  EXPECT_FALSE(lock(3, 8, true, &o));
  EXPECT_EQ(o, 7);  // told who holds it
  EXPECT_TRUE(lock(3, 7, false, &o));
  EXPECT_EQ(o, 7);  // still held once
  EXPECT_TRUE(lock(3, 7, false, &o));
  EXPECT_EQ(o, -1);
  EXPECT_TRUE(lock(3, 8, true));  // free again
  EXPECT_TRUE(lock(3, 8, false, &o));
  EXPECT_TRUE(lock(4, 9, false, &o));  // unlocking a free slot
  EXPECT_EQ(o, -1);

  // Slot -2 unlock by owner 7 frees only its slots.
  EXPECT_TRUE(lock(1, 7, true));
  EXPECT_TRUE(lock(2, 7, true));
  EXPECT_TRUE(lock(5, 8, true));
  // Slot -2 stands for all slots and works for unlocking only.
  EXPECT_FALSE(lock(-2, 7, true));
  EXPECT_TRUE(lock(-2, 7, false, &o));
  EXPECT_EQ(o, 7);  // slot 5 still held, so the owner is not reset
  EXPECT_TRUE(lock(1, 9, true));
  EXPECT_TRUE(lock(2, 9, true));
  EXPECT_FALSE(lock(5, 9, true, &o));
  EXPECT_EQ(o, 8);
  EXPECT_FALSE(lock(-2, 7, false));  // nothing of 7's left
  // Force: -2 on one slot unlocks whoever holds it, -2 on all frees everything.
  EXPECT_FALSE(lock(5, -2, true));
  EXPECT_TRUE(lock(5, -2, false));
  EXPECT_TRUE(lock(5, 9, true));
  EXPECT_TRUE(lock(-2, -2, false));
  // Owner 9 held slots 1, 2 and 5 until the forced unlock, so finding nothing of 9's left shows
  // that all three were freed.
  EXPECT_FALSE(lock(-2, 9, false, &o));
  EXPECT_TRUE(lock(1, 10, true));
  // The last holder's -2 unlock leaves every slot free and says so.
  EXPECT_TRUE(lock(-2, 10, false, &o));
  EXPECT_EQ(o, -1);
}

}  // namespace
