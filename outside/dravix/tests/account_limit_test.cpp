// How fast an account's password can be guessed on the model seed: failed logins and validations
// of a name count together, over every session and connection; each failed answer waits longer
// than the last, and a name that failed too often is held, its right password refused too,
// while other accounts and sessions go on.
#include "TempDir.h"
#include "SimClient.h"
#include "TicketRequests.h"

#include <dravix/SimServer.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <thread>

using namespace dravix;
using namespace std::chrono_literals;

// Named: the tests of this binary are compiled together.
namespace account_limit {

using Clock = std::chrono::steady_clock;

int validation(SimClient& c, const std::string& user, const std::string& password) {
    auto block = makeBlock(0, DRAVIX_VALIDATE_USER_CODE, 0, -1, password, user);
    const int code = c.command("remote.validate.user", block);
    return code != 0 ? code : reinterpret_cast<const RemoteCommandBlock*>(block.data())->result;
}

// Runs each call on a thread of its own, all at once; their results in order.
std::vector<int> together(size_t n, const std::function<int(size_t)>& call) {
    std::vector<int> results(n);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < n; ++i) threads.emplace_back([&, i] { results[i] = call(i); });
    for (auto& t : threads) t.join();
    return results;
}

std::map<int, int> counted(const std::vector<int>& codes) {
    std::map<int, int> counts;
    for (int code : codes) ++counts[code];
    return counts;
}

class AccountLimitServer {
public:
    explicit AccountLimitServer(SimServer::Options o) : server(withRoot(std::move(o), root.path())) {
        std::string why;
        EXPECT_TRUE(server.loadSeed(DRAVIX_MODEL_SEED, &why)) << why;
        EXPECT_TRUE(server.start());
    }
    // Periods short enough for a test.
    static SimServer::Options shortPeriods() {
        SimServer::Options o;
        o.accountHold = 400ms;
        o.failureDelay = 5ms;
        o.failureDelayMax = 40ms;
        return o;
    }
    int login(const std::string& user, const std::string& password) {
        return SimClient(server.port()).login(user, password, DRAVIX_CLIENT_KIND_DRIVER);
    }
    // The time a wrong login's answer took.
    std::chrono::milliseconds timedLogin(const std::string& user, const std::string& password, int expected) {
        const auto start = Clock::now();
        EXPECT_EQ(login(user, password), expected) << user;
        return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
    }

    TempDir root{"dravix-account-limit"};
    SimServer server;

private:
    static SimServer::Options withRoot(SimServer::Options o, const std::string& root) {
        o.root = root;
        return o;
    }
};

// 60 sessions, each within its own limit of 3 failed validations, guess the administrator's
// password 180 times: five are checked, then the name is held, its right password too refused,
// until the hold is over.
TEST(AccountLimit, SixtySessionsCheckFiveGuessesOfOneAccount) {
    AccountLimitServer s(AccountLimitServer::shortPeriods());
    std::vector<std::unique_ptr<SimClient>> sessions;
    for (int i = 0; i < 60; ++i) {
        sessions.push_back(std::make_unique<SimClient>(s.server.port()));
        ASSERT_EQ(sessions.back()->login("operator", "operator-pw", DRAVIX_CLIENT_KIND_DRIVER), 0) << i;
    }
    const auto answers = together(sessions.size(), [&](size_t i) {
        int wrong = 0;
        for (int guess = 0; guess < 3; ++guess)
            wrong += validation(*sessions[i], "admin", "guess-" + std::to_string(i) + "-" + std::to_string(guess)) ==
                     COMERR_WRONG_PASSWORD;
        return wrong;
    });
    int checked = 0;
    for (int wrong : answers) checked += wrong;
    EXPECT_EQ(checked, 5);
    EXPECT_EQ(validation(*sessions[0], "admin", "admin-pw"), COMERR_ACCESS_DENIED);
    EXPECT_EQ(s.login("admin", "admin-pw"), COMERR_ACCESS_DENIED);
    // Another account is not held.
    EXPECT_EQ(validation(*sessions[1], "operator", "operator-pw"), 0);
    std::this_thread::sleep_for(450ms);
    EXPECT_EQ(s.login("admin", "admin-pw"), 0);
}

// Each guess on a new connection: the same five, whatever the connection.
TEST(AccountLimit, NewConnectionsCheckFiveGuessesOfOneAccount) {
    AccountLimitServer s(AccountLimitServer::shortPeriods());
    const auto codes = together(50, [&](size_t i) { return s.login("admin", "guess-" + std::to_string(i)); });
    EXPECT_EQ(counted(codes), (std::map<int, int>{{COMERR_WRONG_PASSWORD, 5}, {COMERR_ACCESS_DENIED, 45}}));
    EXPECT_EQ(s.login("admin", "admin-pw"), COMERR_ACCESS_DENIED);
    EXPECT_EQ(s.login("operator", "operator-pw"), 0);
    std::this_thread::sleep_for(450ms);
    EXPECT_EQ(s.login("admin", "admin-pw"), 0);
    // The right password wipes the count: four more failures hold nothing.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(s.login("admin", "again"), COMERR_WRONG_PASSWORD) << i;
    EXPECT_EQ(s.login("admin", "admin-pw"), 0);
}

// Each failed answer waits longer than the one before; none keeps another account's login or
// another session waiting.
TEST(AccountLimit, EachFailedAnswerWaitsLongerAndStallsNoOtherLogin) {
    SimServer::Options o = AccountLimitServer::shortPeriods();
    o.failureDelay = 40ms;
    o.failureDelayMax = 320ms;
    AccountLimitServer s(o);
    SimClient open(s.server.port());
    ASSERT_EQ(open.login("operator", "operator-pw", DRAVIX_CLIENT_KIND_DRIVER), 0);
    std::vector<std::chrono::milliseconds> waits;
    for (int i = 0; i < 3; ++i) waits.push_back(s.timedLogin("admin", "wrong", COMERR_WRONG_PASSWORD));
    // The fourth failure waits 320 ms; meanwhile the operator logs in, and the open session
    // fetches, at once.
    std::chrono::milliseconds other{0}, fetch{0};
    std::thread slow([&] { waits.push_back(s.timedLogin("admin", "wrong", COMERR_WRONG_PASSWORD)); });
    std::this_thread::sleep_for(20ms);
    other = s.timedLogin("operator", "operator-pw", 0);
    const auto start = Clock::now();
    EXPECT_EQ(codeOf(open.request(Op::Fetch, [] {
                  WireWriter w;
                  w.i32(1);
                  w.i32(1);
                  return w.take();
              }())),
              0);
    fetch = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
    slow.join();
    ASSERT_EQ(waits.size(), 4u);
    for (size_t i = 0; i < waits.size(); ++i) EXPECT_GE(waits[i], 40ms * (1 << i)) << i;
    for (size_t i = 1; i < waits.size(); ++i) EXPECT_GT(waits[i], waits[i - 1]) << i;
    EXPECT_LT(other, 150ms);
    EXPECT_LT(fetch, 150ms);
}

// With the given periods: the five failures, answered after 125 ms doubling to 2 s, hold the
// name at once, the right password refused; another account logs in meanwhile.
TEST(AccountLimit, TheGivenPeriodsHoldTheNameRightAfterItsFifthFailure) {
    AccountLimitServer s(SimServer::Options{});
    std::vector<std::chrono::milliseconds> waits(5);
    together(5, [&](size_t i) {
        waits[i] = s.timedLogin("admin", "guess-" + std::to_string(i), COMERR_WRONG_PASSWORD);
        return 0;
    });
    std::sort(waits.begin(), waits.end());
    for (size_t i = 0; i < waits.size(); ++i) EXPECT_GE(waits[i], 125ms * (1 << i)) << i;
    EXPECT_LT(waits.back(), 3s);
    const auto refused = s.timedLogin("admin", "admin-pw", COMERR_ACCESS_DENIED);
    EXPECT_GE(refused, 2s);
    EXPECT_EQ(s.login("operator", "operator-pw"), 0);
}

// A connection that has five of its logins refused is closed after the fifth answer; one that
// logs in after four goes on.
TEST(AccountLimit, AConnectionFailingFiveLoginsIsClosed) {
    AccountLimitServer s(AccountLimitServer::shortPeriods());
    SimClient guesser(s.server.port());
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(guesser.login("nobody-" + std::to_string(i), "x", DRAVIX_CLIENT_KIND_DRIVER), COMERR_UNKNOWN_USER) << i;
    EXPECT_TRUE(guesser.waitClosed(2s));

    SimClient patient(s.server.port());
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(patient.login("nobody-" + std::to_string(i), "x", DRAVIX_CLIENT_KIND_DRIVER), COMERR_UNKNOWN_USER) << i;
    EXPECT_EQ(patient.login("operator", "operator-pw", DRAVIX_CLIENT_KIND_DRIVER), 0);
    EXPECT_FALSE(patient.waitClosed(100ms));
}

}  // namespace account_limit
