// Who may change the user tickets and who a device or workflow serves, on the model seed (admin:
// ticket 1, level 16; operator: ticket 2, level 1; devices 1 to 5 and workflows 1 to 3 serve users
// 1 and 2): every request that creates, changes or deletes one, from an operator's session and
// from an administrator's; the last administrator, who stays; and the passwords nobody sets.
#include "TempDir.h"
#include "SimClient.h"
#include "TicketKeys.h"
#include "TicketRequests.h"
#include "UserTickets.h"

#include <dravix/SimServer.h>

#include <gtest/gtest.h>

#include <functional>

using namespace dravix;

namespace {

constexpr int kAdmin = 1, kOperator = 2;
constexpr int kWorkflowType = 2, kDeviceType = 7;
constexpr const char* kDeviceUsers = "Output/Prn/ConnectedUser/ID";
constexpr const char* kWorkflowUsers = "Workflow/ConnectedUser/ID";
constexpr const char* kMalloryDigest = "9AD4C6ADD09A5F3AB1323DE8C9B7DBA8";  // "Mallory-pw"
constexpr const char* kNewOperatorDigest = "C25C811A1F239E2F0A6870D91E88327F";  // "0per-New"

ValueWrite intWrite(const char* key, int32_t value, int index = -1) {
    return captureWrite(key, STICKET_TYPE_INT, &value, index);
}
ValueWrite textWrite(const char* key, const char* value) { return captureWrite(key, STICKET_TYPE_STRING, value, -1); }

int create(SimClient& c) {
    WireWriter w;
    w.i32(kUserType);
    return codeOf(c.request(Op::Create, w.take()));
}
// The id of a ticket the session made, -1 when it was refused.
int created(SimClient& c, int type) {
    WireWriter w;
    w.i32(type);
    const auto reply = c.request(Op::Create, w.take());
    if (!reply) return -1;
    WireReader r(*reply);
    return r.i32() == 0 ? r.i32() : -1;
}
KeyValue users(const char* key, const std::vector<double>& ids) {
    KeyValue kv{key, true, true, {}};
    for (const double id : ids) kv.elements.push_back(TicketValue::number(id));
    return kv;
}
int createByCommand(SimClient& c) {
    auto block = makeBlock(0, kUserType, 0, 0);
    return c.command("remote.system.createticket", block);
}

class UserRights : public ::testing::Test {
protected:
    UserRights() : server(options(root.path())) {
        std::string why;
        EXPECT_TRUE(server.loadSeed(DRAVIX_MODEL_SEED, &why)) << why;
        EXPECT_TRUE(server.start());
    }
    static SimServer::Options options(const std::string& root) {
        SimServer::Options o;
        o.root = root;
        return o;
    }
    // A user as the clients make one, with a password and a workspace grant.
    int addGuest() {
        const int id = server.createTicket(kUserType);
        for (const auto& kv : {text("User/Name", "Guest"), num("User/ID", id + 1), num("User/AccessLevel", 1),
                               text("User/Password", kGuestDigest),
                               KeyValue{"workspace/group/visible/user", true, true, {TicketValue::number(1)}}})
            server.setKey(kUserType, id, kv);
        return id;
    }
    std::unique_ptr<SimClient> session(const char* user, const char* password) {
        auto c = std::make_unique<SimClient>(server.port());
        EXPECT_EQ(c->login(user, password, DRAVIX_CLIENT_KIND_DRIVER), 0) << user;
        return c;
    }
    int login(const char* user, const char* password) {
        return SimClient(server.port()).login(user, password, DRAVIX_CLIENT_KIND_DRIVER);
    }

    TempDir root{"dravix-rights"};
    SimServer server;
};

// Every change of another user: refused to an operator, with nothing written; made for an
// administrator.
TEST_F(UserRights, OnlyAnAdministratorChangesAnotherUser) {
    const struct {
        const char* label;
        std::function<int(SimClient&, int)> send;
    } cases[] = {
        {"password", [](SimClient& c, int id) { return write(c, id, {textWrite("User/Password", kMalloryDigest)}); }},
        {"name", [](SimClient& c, int id) { return write(c, id, {textWrite("User/Name", "Mallory")}); }},
        {"role", [](SimClient& c, int id) { return write(c, id, {intWrite("User/AccessLevel", 16)}); }},
        {"lock", [](SimClient& c, int id) { return write(c, id, {intWrite("User/Locked", 1)}); }},
        {"client kinds", [](SimClient& c, int id) { return write(c, id, {intWrite("User/ClientKinds", 1)}); }},
        {"device grants",
         [](SimClient& c, int id) { return write(c, id, {intWrite("User/DevicePermissions/Modified", 1)}); }},
        {"workspace grants",
         [](SimClient& c, int id) { return write(c, id, {intWrite("workspace/group/visible/user", 0, 0)}); }},
        {"merged name", [](SimClient& c, int id) { return putKeys(c, id, {text("User/Name", "Mallory")}); }},
        {"cleared", [](SimClient& c, int id) { return onTicket(c, Op::Clear, id); }},
        {"deleted", [](SimClient& c, int id) { return onTicket(c, Op::Delete, id); }},
    };
    auto operatorSession = session("operator", "operator-pw");
    auto adminSession = session("admin", "admin-pw");
    for (const auto& c : cases) {
        const int guest = addGuest();
        const auto before = server.keys(kUserType, guest);
        EXPECT_EQ(c.send(*operatorSession, guest), COMERR_ACCESS_DENIED) << c.label;
        EXPECT_EQ(server.keys(kUserType, guest), before) << c.label;
        EXPECT_EQ(c.send(*adminSession, guest), 0) << c.label;
        EXPECT_NE(server.keys(kUserType, guest), before) << c.label;
    }
    // A change that alters nothing is no change, so nothing is refused.
    const int guest = addGuest();
    EXPECT_EQ(write(*operatorSession, guest, {textWrite("User/Name", "Guest")}), 0);
}

TEST_F(UserRights, OnlyAnAdministratorMakesUsers) {
    const struct {
        const char* label;
        std::function<int(SimClient&)> send;
    } cases[] = {{"created", create}, {"created by command", createByCommand}};
    auto operatorSession = session("operator", "operator-pw");
    auto adminSession = session("admin", "admin-pw");
    for (const auto& c : cases) {
        const size_t users = server.ticketIds(kUserType).size();
        EXPECT_EQ(c.send(*operatorSession), COMERR_ACCESS_DENIED) << c.label;
        EXPECT_EQ(server.ticketIds(kUserType).size(), users) << c.label;
        EXPECT_EQ(c.send(*adminSession), 0) << c.label;
        EXPECT_EQ(server.ticketIds(kUserType).size(), users + 1) << c.label;
    }
}

// An operator changes their own password (and which of their groups are folded) and gives their
// ticket the layout it lacks, nothing else.
TEST_F(UserRights, AnOperatorChangesOnlyTheirOwnPassword) {
    auto operatorSession = session("operator", "operator-pw");
    const struct {
        const char* label;
        std::vector<ValueWrite> writes;
        int code;
    } cases[] = {
        {"own role", {intWrite("User/AccessLevel", 16)}, COMERR_ACCESS_DENIED},
        {"own name", {textWrite("User/Name", "boss")}, COMERR_ACCESS_DENIED},
        {"own lock", {intWrite("User/Locked", 1)}, COMERR_ACCESS_DENIED},
        {"own first layout",
         {intWrite("workspace/subgroup/id", 3401, -2), intWrite("workspace/subgroup/visible/user", 1, -2),
          intWrite("workspace/version", 3)},
         0},
        {"own layout's visibility", {intWrite("workspace/subgroup/visible/user", 0, 0)}, COMERR_ACCESS_DENIED},
        {"own layout's subgroups", {intWrite("workspace/subgroup/id", 3402, 0)}, COMERR_ACCESS_DENIED},
        {"own layout's version", {intWrite("workspace/version", 2)}, COMERR_ACCESS_DENIED},
        {"own password with the role", {textWrite("User/Password", kMalloryDigest), intWrite("User/AccessLevel", 16)},
         COMERR_ACCESS_DENIED},
        {"own folded groups", {intWrite("workspace/subgroup/expanded", 1, -2)}, 0},
        {"own password", {textWrite("User/Password", kNewOperatorDigest)}, 0},
    };
    for (const auto& c : cases) {
        const auto before = server.keys(kUserType, kOperator);
        EXPECT_EQ(write(*operatorSession, kOperator, c.writes), c.code) << c.label;
        if (c.code != 0) {
            EXPECT_EQ(server.keys(kUserType, kOperator), before) << c.label;
        } else {
            EXPECT_NE(server.keys(kUserType, kOperator), before) << c.label;
        }
    }
    EXPECT_EQ(login("operator", "operator-pw"), COMERR_WRONG_PASSWORD);
    EXPECT_EQ(login("operator", "0per-New"), 0);
    EXPECT_EQ(login("boss", "0per-New"), COMERR_WRONG_PASSWORD);

    // A ticket with the operator's user id is theirs too, as the clients find their own.
    const int twin = addGuest();
    server.setKey(kUserType, twin, num("User/ID", kOperator));
    EXPECT_EQ(write(*operatorSession, twin, {intWrite("workspace/subgroup/expanded", 1, -2)}), 0);
    EXPECT_EQ(write(*operatorSession, twin, {intWrite("User/AccessLevel", 16)}), COMERR_ACCESS_DENIED);
}

// The role counts as it stands, not as it stood at login; the last administrator is neither
// demoted nor deleted.
TEST_F(UserRights, TheLastAdministratorStays) {
    auto adminSession = session("admin", "admin-pw");
    const auto before = server.keys(kUserType, kAdmin);
    EXPECT_EQ(write(*adminSession, kAdmin, {intWrite("User/AccessLevel", 1)}), COMERR_ACCESS_DENIED);
    EXPECT_EQ(putKeys(*adminSession, kAdmin, {KeyValue::absent("User/AccessLevel")}), COMERR_ACCESS_DENIED);
    EXPECT_EQ(onTicket(*adminSession, Op::Clear, kAdmin), COMERR_ACCESS_DENIED);
    EXPECT_EQ(onTicket(*adminSession, Op::Delete, kAdmin), COMERR_ACCESS_DENIED);
    EXPECT_EQ(server.keys(kUserType, kAdmin), before);
    // A change of the last administrator that keeps the role is made.
    EXPECT_EQ(write(*adminSession, kAdmin, {textWrite("User/Password", kGuestDigest)}), 0);

    // With a second administrator the first may step down, and then changes no other user.
    const int guest = addGuest();
    ASSERT_EQ(write(*adminSession, guest, {intWrite("User/AccessLevel", 16)}), 0);
    EXPECT_EQ(write(*adminSession, kAdmin, {intWrite("User/AccessLevel", 1)}), 0);
    EXPECT_EQ(write(*adminSession, kOperator, {textWrite("User/Name", "Mallory")}), COMERR_ACCESS_DENIED);
    auto guestSession = session("Guest", "Guest-pw");
    EXPECT_EQ(onTicket(*guestSession, Op::Delete, guest), COMERR_ACCESS_DENIED);
    EXPECT_EQ(onTicket(*guestSession, Op::Delete, kAdmin), 0);
    EXPECT_FALSE(server.hasTicket(kUserType, kAdmin));
}

// Who a device or workflow serves is an administrator's to change, by every road; a change of its
// other keys is no grant.
TEST_F(UserRights, OnlyAnAdministratorChangesWhoADeviceOrWorkflowServes) {
    const struct {
        const char* label;
        int type, id;
        std::function<int(SimClient&, int, int)> send;
    } cases[] = {
        {"device: appended", kDeviceType, 2,
         [](SimClient& c, int type, int id) { return write(c, id, {intWrite(kDeviceUsers, 9, -2)}, type); }},
        {"device: first removed", kDeviceType, 1,
         [](SimClient& c, int type, int id) {
             return write(c, id, {captureWrite(kDeviceUsers, STICKET_TYPE_NONE, nullptr, 0)}, type);
         }},
        {"device: list merged", kDeviceType, 3,
         [](SimClient& c, int type, int id) { return putKeys(c, id, {users(kDeviceUsers, {2, 9})}, type); }},
        {"device: list gone", kDeviceType, 4,
         [](SimClient& c, int type, int id) { return putKeys(c, id, {KeyValue::absent(kDeviceUsers)}, type); }},
        {"device: cleared", kDeviceType, 5,
         [](SimClient& c, int type, int id) { return onTicket(c, Op::Clear, id, type); }},
        {"workflow: appended", kWorkflowType, 1,
         [](SimClient& c, int type, int id) { return write(c, id, {intWrite(kWorkflowUsers, 9, -2)}, type); }},
        {"workflow: replaced", kWorkflowType, 2,
         [](SimClient& c, int type, int id) { return write(c, id, {intWrite(kWorkflowUsers, 9, 0)}, type); }},
    };
    auto operatorSession = session("operator", "operator-pw");
    auto adminSession = session("admin", "admin-pw");
    for (const auto& c : cases) {
        const auto before = server.keys(c.type, c.id);
        EXPECT_EQ(c.send(*operatorSession, c.type, c.id), COMERR_ACCESS_DENIED) << c.label;
        EXPECT_EQ(server.keys(c.type, c.id), before) << c.label;
        EXPECT_EQ(c.send(*adminSession, c.type, c.id), 0) << c.label;
        EXPECT_NE(server.keys(c.type, c.id), before) << c.label;
    }
    // The list written as it stands, and another key of the device, change no grant.
    EXPECT_EQ(putKeys(*operatorSession, 2, {server.key(kDeviceType, 2, kDeviceUsers).value()}, kDeviceType), 0);
    EXPECT_EQ(write(*operatorSession, 2, {intWrite("Output/Prn/Printer/OnlineState", 0)}, kDeviceType), 0);
}

// A workflow an operator makes (as the clients copy one) takes its first list from them; what it
// serves later is the administrator's to change. A workflow someone else made is not theirs.
TEST_F(UserRights, AnOperatorGivesOnlyTheirNewWorkflowItsFirstList) {
    auto operatorSession = session("operator", "operator-pw");
    auto adminSession = session("admin", "admin-pw");
    const int copy = created(*operatorSession, kWorkflowType);
    ASSERT_GE(copy, 0);
    EXPECT_EQ(putKeys(*operatorSession, copy, {users(kWorkflowUsers, {1, 2}), text("Workflow/Name", "Copy")},
                      kWorkflowType),
              0);
    EXPECT_EQ(server.keys(kWorkflowType, copy).size(), 2u);
    EXPECT_EQ(write(*operatorSession, copy, {intWrite(kWorkflowUsers, 9, -2)}, kWorkflowType), COMERR_ACCESS_DENIED);

    const int others = created(*adminSession, kWorkflowType);
    ASSERT_GE(others, 0);
    EXPECT_EQ(write(*operatorSession, others, {intWrite(kWorkflowUsers, 2, -2)}, kWorkflowType), COMERR_ACCESS_DENIED);
    EXPECT_TRUE(server.keys(kWorkflowType, others).empty());
}

// No password but the digest of one is set, by any road and by anyone: the old password still
// logs in.
TEST_F(UserRights, NobodySetsAPasswordThatIsNoDigestOfOne) {
    const std::pair<const char*, KeyValue> bad[] = {
        {"the empty password's digest", text("User/Password", "D41D8CD98F00B204E9800998ECF8427E")},
        {"the same in lower case", text("User/Password", "d41d8cd98f00b204e9800998ecf8427e")},
        {"the empty text", text("User/Password", "")},
        {"a password in the clear", text("User/Password", "operator-pw")},
        {"31 digits", text("User/Password", "C25C811A1F239E2F0A6870D91E88327")},
        {"33 digits", text("User/Password", "C25C811A1F239E2F0A6870D91E88327F0")},
        {"32 signs, not all digits", text("User/Password", "C25C811A1F239E2F0A6870D91E88327G")},
        {"a number", num("User/Password", 1)},
        {"two digests", KeyValue{"User/Password", true, true,
                                 {TicketValue::text(kNewOperatorDigest), TicketValue::text(kNewOperatorDigest)}}},
    };
    auto operatorSession = session("operator", "operator-pw");
    auto adminSession = session("admin", "admin-pw");
    for (const auto& [label, value] : bad) {
        for (SimClient* c : {operatorSession.get(), adminSession.get()}) {
            const auto before = server.keys(kUserType, kOperator);
            EXPECT_EQ(putKeys(*c, kOperator, {value}), COMERR_ACCESS_DENIED) << label;
            if (value.elements.size() == 1 && value.elements[0].kind == TicketValue::Kind::String) {
                const std::string digest = value.elements[0].bytes;
                EXPECT_EQ(write(*c, kOperator, {textWrite("User/Password", digest.c_str())}), COMERR_ACCESS_DENIED)
                    << label;
            }
            EXPECT_EQ(server.keys(kUserType, kOperator), before) << label;
        }
    }
    EXPECT_EQ(login("operator", ""), COMERR_WRONG_PASSWORD);
    EXPECT_EQ(login("operator", "operator-pw"), 0);
    // A new user is made with no empty password either.
    const int made = created(*adminSession, kUserType);
    ASSERT_GE(made, 0);
    EXPECT_EQ(putKeys(*adminSession, made, {text("User/Name", "Blank"), bad[0].second}), COMERR_ACCESS_DENIED);
    EXPECT_EQ(login("Blank", ""), COMERR_WRONG_PASSWORD);
}

}  // namespace
