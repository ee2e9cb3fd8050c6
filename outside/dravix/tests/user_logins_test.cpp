// Logins from the user tickets of the model seed (the seeded accounts admin, operator and the
// locked one) and from tickets the clients make, and the connection ticket of each session; what a
// session is shown of the passwords, how many failed validations it is answered, and the end of a
// locked or deleted user's sessions.
#include "TempDir.h"
#include "SimClient.h"
#include "TicketKeys.h"
#include "TicketRequests.h"
#include "UserTickets.h"

#include <dravix/SimServer.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <thread>

using namespace dravix;
using namespace std::chrono_literals;

namespace {

constexpr int kConnectionType = 12;
// Upper-case MD5 of the UTF-8 bytes, as the clients store passwords.
constexpr const char* kUmlautDigest = "B780B85BDA0CFE1C236158A9DDC7AE4C";  // "Pässwörd"
constexpr const char* kNewAdminDigest = "3E84FF813A6D2F972A6CFC6040A432A7";  // "new-admin-pw"

// The user tickets of a login's snapshot, by id, as the session received them.
std::map<int, std::vector<KeyValue>> snapshotUsers(SimClient& c) {
    std::map<int, std::vector<KeyValue>> users;
    while (const auto batch = c.waitPush(Op::SnapshotBatch, 0ms)) {
        WireReader r(batch->payload);
        for (uint32_t n = r.u32(); n > 0; --n) {
            const int type = r.i32(), id = r.i32();
            auto keys = getKeys(r);
            if (type == kUserType) users[id] = std::move(keys);
        }
    }
    return users;
}

bool hasKey(const std::vector<KeyValue>& keys, const std::string& key) {
    return std::any_of(keys.begin(), keys.end(), [&](const KeyValue& kv) { return kv.key == key && kv.present; });
}

std::vector<uint8_t> ticketAddress(int type, int id) {
    WireWriter w;
    w.i32(type);
    w.i32(id);
    return w.take();
}

// The validation's result in the answer's record.
int validate(SimClient& c, const std::string& user, const std::string& password) {
    auto block = makeBlock(0, DRAVIX_VALIDATE_USER_CODE, 0, -1, password, user);
    if (c.command("remote.validate.user", block) != 0) return 1;
    return reinterpret_cast<const RemoteCommandBlock*>(block.data())->result;
}

class UserLoginServer : public ::testing::Test {
protected:
    UserLoginServer() : server(options(root.path(), lines, linesMu)) {
        std::string why;
        EXPECT_TRUE(server.loadSeed(DRAVIX_MODEL_SEED, &why)) << why;
        EXPECT_TRUE(server.start());
    }
    static SimServer::Options options(const std::string& root, std::vector<std::string>& lines, std::mutex& mu) {
        SimServer::Options o;
        o.root = root;
        o.accountFailures = 0;  // many refusals from one address here: the bound has tests of its own
        o.log = [&lines, &mu](const std::string& line) {
            std::lock_guard lk(mu);
            lines.push_back(line);
        };
        return o;
    }
    // A user ticket as the clients make one: user id = ticket id + 1, and the given keys.
    int addUser(const std::string& name, const std::vector<KeyValue>& keys) {
        const int id = server.createTicket(kUserType);
        server.setKey(kUserType, id, text("User/Name", name));
        server.setKey(kUserType, id, num("User/ID", id + 1));
        server.setKey(kUserType, id, num("User/AccessLevel", 1));
        for (const auto& kv : keys) server.setKey(kUserType, id, kv);
        return id;
    }
    int login(const std::string& user, const std::string& password, uint32_t kind = DRAVIX_CLIENT_KIND_DRIVER,
              int* userId = nullptr) {
        return SimClient(server.port()).login(user, password, kind, userId);
    }
    std::vector<int> connectedUserIds() {
        std::vector<int> ids;
        for (int id : server.ticketIds(kConnectionType)) {
            const auto kv = server.key(kConnectionType, id, "General/ID");
            ids.push_back(kv && !kv->elements.empty() ? static_cast<int>(kv->elements[0].asDouble()) : -999);
        }
        return ids;
    }

    TempDir root{"dravix-logins"};
    std::vector<std::string> lines;
    std::mutex linesMu;
    SimServer server;
};

}  // namespace

TEST_F(UserLoginServer, TheUserTicketOfTheNameDecides) {
    const int guest = addUser("Guest", {text("User/Password", kGuestDigest)});
    addUser("Umlaut", {text("User/Password", kUmlautDigest)});
    addUser("Console", {text("User/Password", kGuestDigest), num("User/ClientKinds", DRAVIX_CLIENT_KIND_CONSOLE)});
    addUser("Barred", {text("User/Password", kGuestDigest), num("User/Locked", 1)});
    addUser("NoSecret", {});
    const struct {
        const char* user;
        const char* password;
        uint32_t kind;
        int code;
    } cases[] = {
        // An unknown name and a locked user are answered as a wrong password is.
        {"Guest", "Guest-pw", DRAVIX_CLIENT_KIND_DRIVER, 0},
        {"Guest", "guest-pw", DRAVIX_CLIENT_KIND_DRIVER, COMERR_WRONG_PASSWORD},
        {"guest", "Guest-pw", DRAVIX_CLIENT_KIND_DRIVER, COMERR_WRONG_PASSWORD},
        {"Umlaut", "P\xc3\xa4ssw\xc3\xb6rd", DRAVIX_CLIENT_KIND_DRIVER, 0},
        {"Console", "Guest-pw", DRAVIX_CLIENT_KIND_DRIVER, COMERR_NO_MATCHINGGUI_TYPE},
        {"Console", "Guest-pw", DRAVIX_CLIENT_KIND_CONSOLE, 0},
        {"Barred", "Guest-pw", DRAVIX_CLIENT_KIND_DRIVER, COMERR_WRONG_PASSWORD},
        // Without a password of its own a ticket takes its seeded account's, and has none else.
        {"NoSecret", "", DRAVIX_CLIENT_KIND_DRIVER, COMERR_WRONG_PASSWORD},
        {"admin", "admin-pw", DRAVIX_CLIENT_KIND_DRIVER, 0},
        {"locked", "locked-pw", DRAVIX_CLIENT_KIND_DRIVER, COMERR_WRONG_PASSWORD},
        {"nobody", "admin-pw", DRAVIX_CLIENT_KIND_DRIVER, COMERR_WRONG_PASSWORD},
    };
    for (const auto& c : cases) EXPECT_EQ(login(c.user, c.password, c.kind), c.code) << c.user << "/" << c.kind;

    int userId = -1;
    ASSERT_EQ(login("Guest", "Guest-pw", DRAVIX_CLIENT_KIND_DRIVER, &userId), 0);
    EXPECT_EQ(userId, guest + 1);
    // A password written into a seeded account's ticket replaces the seeded one.
    server.setKey(kUserType, 1, text("User/Password", kNewAdminDigest));
    EXPECT_EQ(login("admin", "admin-pw"), COMERR_WRONG_PASSWORD);
    EXPECT_EQ(login("admin", "new-admin-pw"), 0);
    // The digest and the passwords never reach the log.
    std::lock_guard lk(linesMu);
    for (const auto& line : lines)
        for (const char* secret : {kGuestDigest, kNewAdminDigest, "Guest-pw", "new-admin-pw", "admin-pw"})
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
}

TEST_F(UserLoginServer, RenamedTicketsMoveTheLoginAndDeletedOnesEndIt) {
    const int guest = addUser("Guest", {text("User/Password", kGuestDigest)});
    server.setKey(kUserType, guest, text("User/Name", "Visitor"));
    server.setKey(kUserType, 2, text("User/Name", "Night operator"));  // the seeded operator
    EXPECT_EQ(login("Guest", "Guest-pw"), COMERR_WRONG_PASSWORD);
    EXPECT_EQ(login("Visitor", "Guest-pw"), 0);
    EXPECT_EQ(login("operator", "operator-pw"), COMERR_WRONG_PASSWORD);
    EXPECT_EQ(login("Night operator", "operator-pw"), 0);

    ASSERT_TRUE(server.deleteTicket(kUserType, guest));
    ASSERT_TRUE(server.deleteTicket(kUserType, 2));
    EXPECT_EQ(login("Visitor", "Guest-pw"), COMERR_WRONG_PASSWORD);
    EXPECT_EQ(login("Night operator", "operator-pw"), COMERR_WRONG_PASSWORD);
    EXPECT_EQ(login("operator", "operator-pw"), COMERR_WRONG_PASSWORD);
}

TEST_F(UserLoginServer, ValidateUserFollowsTheTickets) {
    addUser("Guest", {text("User/Password", kGuestDigest)});
    SimClient admin(server.port());
    ASSERT_EQ(admin.login("admin", "admin-pw", DRAVIX_CLIENT_KIND_DRIVER), 0);
    for (const auto& [password, result] : {std::pair{"Guest-pw", 0}, std::pair{"nope", int(COMERR_WRONG_PASSWORD)}}) {
        auto block = makeBlock(0, DRAVIX_VALIDATE_USER_CODE, 0, -1, password, "Guest");
        ASSERT_EQ(admin.command("remote.validate.user", block), 0);
        EXPECT_EQ(reinterpret_cast<const RemoteCommandBlock*>(block.data())->result, result) << password;
    }
}

TEST_F(UserLoginServer, EachSessionHasAConnectionTicketWhileItLasts) {
    const int guest = addUser("Guest", {text("User/Password", kGuestDigest)});
    SimClient watcher(server.port());
    ASSERT_EQ(watcher.login("admin", "admin-pw", DRAVIX_CLIENT_KIND_DRIVER), 0);
    EXPECT_EQ(connectedUserIds(), std::vector<int>{1});

    auto session = std::make_unique<SimClient>(server.port());
    ASSERT_EQ(session->login("Guest", "Guest-pw", DRAVIX_CLIENT_KIND_DRIVER), 0);
    EXPECT_EQ(connectedUserIds(), (std::vector<int>{1, guest + 1}));
    // The other session learns of it with its user id in one push.
    const auto created = watcher.waitPush(Op::Created);
    ASSERT_TRUE(created);
    WireReader c(created->payload);
    EXPECT_EQ(c.i32(), kConnectionType);
    const int ticket = c.i32();
    EXPECT_EQ(getKeys(c), std::vector<KeyValue>{num("General/ID", guest + 1)});

    // Logging out deletes it, and the other session hears of that.
    ASSERT_TRUE(session->request(Op::Logout, {}));
    const auto deleted = watcher.waitPush(Op::Deleted);
    ASSERT_TRUE(deleted);
    WireReader d(deleted->payload);
    EXPECT_EQ(d.i32(), kConnectionType);
    EXPECT_EQ(d.i32(), ticket);
    EXPECT_EQ(connectedUserIds(), std::vector<int>{1});

    // A dropped session takes its ticket with it too, and so does a refused login none.
    session = std::make_unique<SimClient>(server.port());
    ASSERT_EQ(session->login("Guest", "Guest-pw", DRAVIX_CLIENT_KIND_DRIVER), 0);
    EXPECT_EQ(session->login("Guest", "Guest-pw", DRAVIX_CLIENT_KIND_DRIVER), COMERR_BAD_ARGUMENT);
    EXPECT_EQ(SimClient(server.port()).login("Guest", "wrong", DRAVIX_CLIENT_KIND_DRIVER), COMERR_WRONG_PASSWORD);
    EXPECT_EQ(connectedUserIds().size(), 2u);
    session.reset();
    const auto end = std::chrono::steady_clock::now() + 5s;
    while (connectedUserIds().size() != 1 && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(5ms);
    EXPECT_EQ(connectedUserIds(), std::vector<int>{1});
    server.dropConnections();
    EXPECT_TRUE(connectedUserIds().empty());
}

// Only an administrator's session is shown a password's digest: not in its login's snapshot, not
// fetched, not in a change another session made.
TEST_F(UserLoginServer, OnlyAnAdministratorsSessionIsShownPasswordDigests) {
    const int guest = addUser("Guest", {text("User/Password", kGuestDigest)});
    SimClient operatorSession(server.port()), adminSession(server.port());
    ASSERT_EQ(operatorSession.login("operator", "operator-pw", DRAVIX_CLIENT_KIND_DRIVER), 0);
    ASSERT_EQ(adminSession.login("admin", "admin-pw", DRAVIX_CLIENT_KIND_DRIVER), 0);

    const auto operatorUsers = snapshotUsers(operatorSession);
    const auto adminUsers = snapshotUsers(adminSession);
    ASSERT_TRUE(operatorUsers.count(guest));
    EXPECT_TRUE(hasKey(operatorUsers.at(guest), "User/Name"));
    EXPECT_FALSE(hasKey(operatorUsers.at(guest), "User/Password"));
    EXPECT_TRUE(hasKey(adminUsers.at(guest), "User/Password"));

    for (auto* c : {&operatorSession, &adminSession}) {
        const auto fetched = c->request(Op::Fetch, ticketAddress(kUserType, guest));
        ASSERT_TRUE(fetched);
        WireReader r(*fetched);
        ASSERT_EQ(r.i32(), 0);
        EXPECT_EQ(hasKey(getKeys(r), "User/Password"), c == &adminSession);
    }

    ASSERT_EQ(putKeys(adminSession, guest, {text("User/Password", kNewAdminDigest), text("User/Description", "x")}),
              0);
    for (auto* c : {&operatorSession, &adminSession}) {
        const auto changed = c->waitTicketPush(Op::Changed);
        ASSERT_TRUE(changed);
        EXPECT_EQ(std::pair(changed->type, changed->id), std::pair(kUserType, guest));
        EXPECT_TRUE(hasKey(changed->keys, "User/Description"));
        EXPECT_EQ(hasKey(changed->keys, "User/Password"), c == &adminSession);
    }
}

// A session is answered three failed validations a minute, the right password then too refused;
// another session is answered on its own count.
TEST_F(UserLoginServer, ASessionGuessesNoPasswordAtSpeed) {
    SimClient guesser(server.port()), other(server.port());
    ASSERT_EQ(guesser.login("operator", "operator-pw", DRAVIX_CLIENT_KIND_DRIVER), 0);
    ASSERT_EQ(other.login("operator", "operator-pw", DRAVIX_CLIENT_KIND_DRIVER), 0);
    std::vector<int> answers;
    for (int i = 0; i < 10; ++i) answers.push_back(validate(guesser, "admin", "guess-" + std::to_string(i)));
    std::vector<int> expected(10, COMERR_ACCESS_DENIED);
    std::fill_n(expected.begin(), 3, COMERR_WRONG_PASSWORD);
    EXPECT_EQ(answers, expected);
    EXPECT_EQ(validate(guesser, "admin", "admin-pw"), COMERR_ACCESS_DENIED);
    EXPECT_EQ(validate(other, "admin", "admin-pw"), 0);
    EXPECT_EQ(validate(other, "nobody", "x"), COMERR_WRONG_PASSWORD);

    // The failures count within the period the server is given; with none, none counts (nor
    // are the account's failures bounded here).
    TempDir otherRoot{"dravix-logins-period"};
    SimServer::Options o;
    o.root = otherRoot.path();
    o.validationPeriod = std::chrono::milliseconds(0);
    o.accountFailures = 0;
    o.failureDelay = std::chrono::milliseconds(0);
    SimServer unlimited(o);
    unlimited.addUser({"admin", "admin-pw", 1, 16});
    ASSERT_TRUE(unlimited.start());
    SimClient c(unlimited.port());
    ASSERT_EQ(c.login("admin", "admin-pw", DRAVIX_CLIENT_KIND_DRIVER), 0);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(validate(c, "admin", "guess"), COMERR_WRONG_PASSWORD) << i;
}

// Locking or deleting a user ends their open sessions, by whatever road the change comes; the
// server then refuses their login.
TEST_F(UserLoginServer, ALockedOrDeletedUsersSessionsEnd) {
    const int guest = addUser("Guest", {text("User/Password", kGuestDigest)});
    SimClient guestSession(server.port()), operatorSession(server.port()), adminSession(server.port()),
        bystander(server.port());
    ASSERT_EQ(guestSession.login("Guest", "Guest-pw", DRAVIX_CLIENT_KIND_DRIVER), 0);
    ASSERT_EQ(operatorSession.login("operator", "operator-pw", DRAVIX_CLIENT_KIND_DRIVER), 0);
    ASSERT_EQ(adminSession.login("admin", "admin-pw", DRAVIX_CLIENT_KIND_DRIVER), 0);
    ASSERT_EQ(bystander.login("Guest", "Guest-pw", DRAVIX_CLIENT_KIND_DRIVER), 0);

    ASSERT_EQ(putKeys(adminSession, guest, {num("User/Locked", 1)}), 0);
    for (auto* c : {&guestSession, &bystander}) {
        EXPECT_TRUE(c->waitClosed());
        EXPECT_FALSE(c->request(Op::Fetch, ticketAddress(kUserType, 1)));
    }
    EXPECT_EQ(login("Guest", "Guest-pw"), COMERR_WRONG_PASSWORD);
    // The administrator's session and the operator's go on.
    EXPECT_EQ(codeOf(operatorSession.request(Op::Fetch, ticketAddress(kUserType, 1))), 0);

    ASSERT_EQ(onTicket(adminSession, Op::Delete, 2), 0);
    EXPECT_TRUE(operatorSession.waitClosed());
    EXPECT_EQ(login("operator", "operator-pw"), COMERR_WRONG_PASSWORD);
    EXPECT_EQ(codeOf(adminSession.request(Op::Fetch, ticketAddress(kUserType, 1))), 0);

    // A lock set on the server itself ends the sessions as well.
    SimClient admin2(server.port());
    ASSERT_EQ(admin2.login("admin", "admin-pw", DRAVIX_CLIENT_KIND_DRIVER), 0);
    server.setKey(kUserType, 1, num("User/Locked", 1));
    EXPECT_TRUE(admin2.waitClosed());
    EXPECT_TRUE(adminSession.waitClosed());
}
