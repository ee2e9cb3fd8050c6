// The server's rule on user tickets as a session of this library meets it: the operator (user
// ticket 7, not an administrator) changes no other user and makes none, but their own password;
// the administrator (ticket 1) changes the others.
#include <gtest/gtest.h>

#include <string>

#include <settara/SticketTypes.h>

#include "Gatekin.h"
#include "TestSupport.h"

namespace {

using namespace gatekin::test;

constexpr int kUserType = 1, kAdminTicket = 1, kOperatorTicket = 7;

class UserRights : public ::testing::Test {
 protected:
  void TearDown() override { gatekin->Release(); }
  ClientContainer* LogIn(const std::string& user, const std::string& password) {
    if (gatekin->LoginEx("127.0.0.1", user, password, key, DRAVIX_CLIENT_KIND_DRIVER, 7, 3, 2, 0) != LOGIN_SUCCESS)
      return nullptr;
    return gatekin->GetContainer(key);
  }
  // One text written through the container; the record's own result as well.
  static bool WriteText(ClientContainer* c, int ticket, const char* key, const char* text) {
    STICKET_MULTIPAR entries[] = {{key, STICKET_TYPE_STRING, const_cast<char*>(text), -1, false},
                                  {nullptr, 0, nullptr, 0, false}};
    return c->SetMultiParameter(c->handle, kUserType, ticket, entries) && entries[0].result;
  }
  static int NewUser(ClientContainer* c) {
    int id = -1;
    c->Operation(c->handle, kUserType, DRAVIX_ID_NEW, DRAVIX_OP_NEW_TICKET, &id);
    return id;
  }
  static bool DeleteUser(ClientContainer* c, int ticket) {
    uint8_t done = 0;
    return c->Operation(c->handle, kUserType, ticket, DRAVIX_OP_DELETE, &done);
  }
  int CreateTicketCommand() {
    RemoteCommandBlock block{};
    block.tag = DRAVIX_COMMAND_TAG;
    block.size = REMOTE_COMMAND_BLOCK_SIZE;
    block.objectType = kUserType;
    return gatekin->SendCommand(key, "remote.system.createticket", sizeof block, &block);
  }
  std::string Name(int ticket) {
    const auto kv = sim.Server().key(kUserType, ticket, "User/Name");
    return kv && !kv->elements.empty() ? kv->elements.front().bytes : "<none>";
  }
  size_t Users() { return sim.Server().ticketIds(kUserType).size(); }

  LogCapture log;
  SimFixture sim;
  CGatekin* gatekin = new CGatekin();
  std::string key;
};

TEST_F(UserRights, AnOperatorChangesOnlyTheirOwnPassword) {
  ClientContainer* const c = LogIn(kUser, kPassword);
  ASSERT_NE(c, nullptr);
  const size_t users = Users();
  EXPECT_FALSE(WriteText(c, kAdminTicket, "User/Name", "Mallory"));
  EXPECT_FALSE(WriteText(c, kAdminTicket, "User/Password", "9AD4C6ADD09A5F3AB1323DE8C9B7DBA8"));
  EXPECT_FALSE(WriteText(c, kOperatorTicket, "User/Name", "boss"));
  EXPECT_EQ(NewUser(c), -1);
  EXPECT_EQ(CreateTicketCommand(), COMERR_ACCESS_DENIED);
  EXPECT_FALSE(DeleteUser(c, kAdminTicket));
  EXPECT_EQ(Name(kAdminTicket), kAdmin);
  EXPECT_EQ(Name(kOperatorTicket), kUser);
  EXPECT_EQ(Users(), users);
  EXPECT_FALSE(sim.Server().key(kUserType, kAdminTicket, "User/Password"));

  // Upper-case MD5 of "0per-New".
  EXPECT_TRUE(WriteText(c, kOperatorTicket, "User/Password", "C25C811A1F239E2F0A6870D91E88327F"));
  gatekin->Logout(key);
  EXPECT_EQ(gatekin->LoginEx("127.0.0.1", kUser, kPassword, key, DRAVIX_CLIENT_KIND_DRIVER, 7, 3, 2, 0),
            WRONG_PASSWORD);
  EXPECT_NE(LogIn(kUser, "0per-New"), nullptr);
}

TEST_F(UserRights, AnAdministratorChangesTheOthers) {
  ClientContainer* const c = LogIn(kAdmin, kAdminPassword);
  ASSERT_NE(c, nullptr);
  const size_t users = Users();
  EXPECT_TRUE(WriteText(c, kOperatorTicket, "User/Name", "Night shift"));
  EXPECT_EQ(Name(kOperatorTicket), "Night shift");
  const int made = NewUser(c);
  EXPECT_GT(made, 0);
  EXPECT_EQ(CreateTicketCommand(), 0);
  EXPECT_EQ(Users(), users + 2);
  EXPECT_TRUE(DeleteUser(c, made));
  EXPECT_TRUE(DeleteUser(c, kOperatorTicket));
  // The last administrator stays.
  EXPECT_FALSE(DeleteUser(c, kAdminTicket));
  EXPECT_EQ(Users(), users);
}

}  // namespace
