// The server's rules on users as a session of this library meets them: the operator (user ticket
// 7, not an administrator) changes no other user and makes none, but their own password, changes
// no one's device grants, reads no other user's password digest and guesses no password at speed;
// the administrator (ticket 1) changes the others. Nobody sends a password that is no digest of
// one, and a locked or deleted user's session ends. Another user's job file and the system ticket
// are the operator's neither to read nor to replace.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <settara/Sticket.h>

#include "Gatekin.h"
#include "TestSupport.h"

namespace {

using namespace gatekin::test;

constexpr int kUserType = 1, kAdminTicket = 1, kOperatorTicket = 7, kDeviceType = 7, kDevice = 1;
constexpr const char* kDeviceUsers = "Output/Prn/ConnectedUser/ID";
constexpr const char* kEmptyDigest = "D41D8CD98F00B204E9800998ECF8427E";
constexpr const char* kNewDigest = "C25C811A1F239E2F0A6870D91E88327F";  // upper-case MD5 of "0per-New"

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
  LOGIN_RV Relogin(const std::string& user, const std::string& password) {
    return gatekin->LoginEx("127.0.0.1", user, password, key, DRAVIX_CLIENT_KIND_DRIVER, 7, 3, 2, 0);
  }
  std::vector<double> DeviceUsers() {
    const auto kv = sim.Server().key(kDeviceType, kDevice, kDeviceUsers);
    std::vector<double> ids;
    if (kv)
      for (const auto& e : kv->elements) ids.push_back(e.asDouble());
    return ids;
  }
  void SetDeviceUsers(const std::vector<double>& ids) {
    dravix::KeyValue kv{kDeviceUsers, true, true, {}};
    for (const double id : ids) kv.elements.push_back(dravix::TicketValue::number(id));
    sim.Server().setKey(kDeviceType, kDevice, kv);
  }
  // The server's records of writes and merges.
  size_t Writes() {
    return sim.Records(dravix::SimRecord::Kind::Write).size() + sim.Records(dravix::SimRecord::Kind::PutKeys).size();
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

TEST_F(UserRights, OnlyAnAdministratorChangesADevicesUsers) {
  SetDeviceUsers({1, 7});
  ClientContainer* const c = LogIn(kUser, kPassword);
  ASSERT_NE(c, nullptr);
  int32_t someone = 9;
  EXPECT_FALSE(c->SetParameter(c->handle, kDeviceType, kDevice, kDeviceUsers, STICKET_TYPE_INT, &someone,
                               STICKET_INDEX_APPEND));
  EXPECT_FALSE(c->SetParameter(c->handle, kDeviceType, kDevice, kDeviceUsers, STICKET_TYPE_NONE, nullptr, 0));
  EXPECT_EQ(DeviceUsers(), (std::vector<double>{1, 7}));

  gatekin->Logout(key);
  ClientContainer* const admin = LogIn(kAdmin, kAdminPassword);
  ASSERT_NE(admin, nullptr);
  EXPECT_TRUE(admin->SetParameter(admin->handle, kDeviceType, kDevice, kDeviceUsers, STICKET_TYPE_INT, &someone,
                                  STICKET_INDEX_APPEND));
  EXPECT_TRUE(admin->SetParameter(admin->handle, kDeviceType, kDevice, kDeviceUsers, STICKET_TYPE_NONE, nullptr, 0));
  EXPECT_EQ(DeviceUsers(), (std::vector<double>{7, 9}));
}

// An empty password goes by no road: the session sends none of them, and the old password still
// logs in.
TEST_F(UserRights, NoPasswordButADigestOfOneIsSent) {
  for (const auto& [user, password] : {std::pair{kUser, kPassword}, std::pair{kAdmin, kAdminPassword}}) {
    ClientContainer* const c = LogIn(user, password);
    ASSERT_NE(c, nullptr) << user;
    const size_t writes = Writes();
    for (const char* bad : {kEmptyDigest, "d41d8cd98f00b204e9800998ecf8427e", "", "S3cret-Pa55word"}) {
      EXPECT_FALSE(c->SetParameter(c->handle, kUserType, kOperatorTicket, "User/Password", STICKET_TYPE_STRING, bad,
                                   STICKET_INDEX_WHOLE))
          << bad;
      EXPECT_FALSE(WriteText(c, kOperatorTicket, "User/Password", bad)) << bad;
      TicketPtr source(CreateMemoryTicket(nullptr));
      source->SetParameter(source->handle, "User/Password", STICKET_TYPE_STRING, bad, STICKET_INDEX_WHOLE);
      EXPECT_FALSE(c->MergeTicket(c->handle, kUserType, kOperatorTicket, source.get(), nullptr, 0)) << bad;
    }
    int32_t number = 1;
    EXPECT_FALSE(c->SetParameter(c->handle, kUserType, kOperatorTicket, "User/Password", STICKET_TYPE_INT, &number,
                                 STICKET_INDEX_WHOLE));
    EXPECT_EQ(Writes(), writes) << user << ": nothing reached the server";
    EXPECT_FALSE(sim.Server().key(kUserType, kOperatorTicket, "User/Password"));
    gatekin->Logout(key);
  }
  EXPECT_EQ(Relogin(kUser, ""), WRONG_PASSWORD);
  EXPECT_NE(LogIn(kUser, kPassword), nullptr);
  // A digest of a password goes as before, also as a merge.
  ClientContainer* const c = gatekin->GetContainer(key);
  TicketPtr source(CreateMemoryTicket(nullptr));
  source->SetParameter(source->handle, "User/Password", STICKET_TYPE_STRING, kNewDigest, STICKET_INDEX_WHOLE);
  EXPECT_TRUE(c->MergeTicket(c->handle, kUserType, kOperatorTicket, source.get(), nullptr, 0));
  gatekin->Logout(key);
  EXPECT_NE(LogIn(kUser, "0per-New"), nullptr);
}

// No session but an administrator's reads another user's digest; ten wrong guesses through the
// session's validation are answered three times, then refused (the right password as well).
TEST_F(UserRights, AnOperatorReadsNoDigestAndGuessesNoPasswordAtSpeed) {
  sim.Server().setKey(kUserType, kAdminTicket,
                      dravix::KeyValue::scalar("User/Password", dravix::TicketValue::text(kNewDigest)));
  for (const auto& [user, password, shown] :
       {std::tuple{kUser, kPassword, false}, std::tuple{kAdmin, "0per-New", true}}) {
    ClientContainer* const c = LogIn(user, password);
    ASSERT_NE(c, nullptr) << user;
    const char* digest = nullptr;
    EXPECT_EQ(c->GetParameter(c->handle, kUserType, kAdminTicket, "User/Password", STICKET_TYPE_STRING, &digest,
                              STICKET_INDEX_WHOLE),
              shown)
        << user;
    EXPECT_EQ(digest != nullptr && std::strcmp(digest, kNewDigest) == 0, shown) << user;
    gatekin->Logout(key);
  }

  ASSERT_NE(LogIn(kUser, kPassword), nullptr);
  std::vector<LOGIN_RV> answers;
  for (int i = 0; i < 10; ++i) answers.push_back(Relogin(kAdmin, "guess-" + std::to_string(i)));
  std::vector<LOGIN_RV> expected(10, USER_HELD);  // refused unchecked
  std::fill_n(expected.begin(), 3, WRONG_PASSWORD);
  EXPECT_EQ(answers, expected);
  EXPECT_EQ(Relogin(kAdmin, "0per-New"), USER_HELD) << "the right one too";
  EXPECT_EQ(gatekin->GetcpUserName(key), kUser) << "the operator's session stays";
}

// Locking a user, and deleting one, ends their open session: the next write fails as on a lost
// connection, and the login is refused.
TEST_F(UserRights, ALockedOrDeletedUsersSessionEnds) {
  CGatekin* const adminSession = new CGatekin();
  std::string adminKey;
  ASSERT_EQ(adminSession->LoginEx("127.0.0.1", kAdmin, kAdminPassword, adminKey, DRAVIX_CLIENT_KIND_DRIVER, 7, 3, 2, 0),
            LOGIN_SUCCESS);
  ClientContainer* const admin = adminSession->GetContainer(adminKey);
  for (const bool deleted : {false, true}) {
    sim.Server().setKey(kUserType, kOperatorTicket,
                        dravix::KeyValue::scalar("User/Locked", dravix::TicketValue::number(0)));
    ClientContainer* const c = LogIn(kUser, kPassword);
    ASSERT_NE(c, nullptr) << deleted;
    if (deleted) {
      uint8_t done = 0;
      ASSERT_TRUE(admin->Operation(admin->handle, kUserType, kOperatorTicket, DRAVIX_OP_DELETE, &done));
    } else {
      int32_t locked = 1;
      ASSERT_TRUE(admin->SetParameter(admin->handle, kUserType, kOperatorTicket, "User/Locked", STICKET_TYPE_INT,
                                      &locked, STICKET_INDEX_WHOLE));
    }
    EXPECT_FALSE(WriteText(c, kOperatorTicket, "User/Password", kNewDigest)) << deleted;
    RemoteCommandBlock block{};
    block.tag = DRAVIX_COMMAND_TAG;
    block.size = REMOTE_COMMAND_BLOCK_SIZE;
    EXPECT_EQ(gatekin->SendCommand(key, "remote.system.isalive", sizeof block, &block), COMERR_SERVER_UNAVAIL)
        << deleted;
    gatekin->Logout(key);
    EXPECT_EQ(Relogin(kUser, kPassword), WRONG_PASSWORD);  // as the server answers both
  }
  // The administrator's session goes on.
  EXPECT_TRUE(admin->SetParameter(admin->handle, kUserType, kAdminTicket, "User/Password", STICKET_TYPE_STRING,
                                  kNewDigest, STICKET_INDEX_WHOLE));
  adminSession->Release();
}

// The administrator's job file, put through the session library, is neither fetched nor replaced
// by the operator's session, in sync or not; nor does the operator change the system ticket. The
// operator's own file goes and comes back.
TEST_F(UserRights, AnOperatorReadsAndReplacesNoOtherUsersJobFile) {
  TempFolder local;
  const auto write = [&](const std::string& name, const std::string& data) {
    const std::string path = local.Path() + "/" + name;
    std::ofstream(path, std::ios::binary) << data;
    return path;
  };
  const auto read = [](const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
  };
  const std::string onServer = *sim.Server().localPath("$(JOB)/admin.ps");
  CGatekin* const adminSession = new CGatekin();
  std::string adminKey;
  ASSERT_EQ(adminSession->LoginEx("127.0.0.1", kAdmin, kAdminPassword, adminKey, DRAVIX_CLIENT_KIND_DRIVER, 7, 3, 2, 0),
            LOGIN_SUCCESS);
  ASSERT_EQ(adminSession->PutFileInSync(adminKey, write("admin.ps", "%!PS admin").c_str(), "$(JOB)/admin.ps"), 0);

  ClientContainer* const c = LogIn(kUser, kPassword);
  ASSERT_NE(c, nullptr);
  const std::string fetched = local.Path() + "/fetched.ps";
  EXPECT_EQ(gatekin->GetFileInSync(key, fetched.c_str(), "$(JOB)/admin.ps"), COMERR_ACCESS_DENIED);
  EXPECT_FALSE(std::filesystem::exists(fetched));
  const std::string mine = write("mine.ps", "%!PS operator");
  EXPECT_EQ(gatekin->PutFileInSync(key, mine.c_str(), "$(JOB)/admin.ps"), COMERR_ACCESS_DENIED);
  EXPECT_EQ(read(onServer), "%!PS admin");
  const char* name = "Mallory's server";
  EXPECT_FALSE(c->SetParameter(c->handle, DRAVIX_TT_SYSTEM, 0, "System/ServerName", STICKET_TYPE_STRING, name,
                               STICKET_INDEX_WHOLE));
  EXPECT_EQ(sim.Server().key(DRAVIX_TT_SYSTEM, 0, "System/ServerName")->elements.front().bytes, "Tarvo-Server.Main");

  EXPECT_EQ(gatekin->PutFileInSync(key, mine.c_str(), "$(JOB)/mine.ps"), 0);
  EXPECT_EQ(gatekin->GetFileInSync(key, fetched.c_str(), "$(JOB)/mine.ps"), 0);
  EXPECT_EQ(read(fetched), "%!PS operator");
  const std::string back = local.Path() + "/back.ps";
  EXPECT_EQ(adminSession->GetFileInSync(adminKey, back.c_str(), "$(JOB)/admin.ps"), 0);
  EXPECT_EQ(read(back), "%!PS admin");
  adminSession->Release();
}

}  // namespace
