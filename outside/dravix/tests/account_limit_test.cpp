// How fast passwords can be guessed on the model seed: refused logins and validations count for
// the name and for the address they come from, over every session and connection. Each refused
// answer of a name waits longer than the last, whether the name is unknown, its password wrong or
// its user locked, and all three are answered alike; an address that failed too often is held,
// its right passwords refused too, while other addresses, the administrator's among them, go on.
// Local addresses of 127.0.0.0/8 stand for other machines.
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
    int login(const std::string& user, const std::string& password, const std::string& from = "127.0.0.1") {
        return SimClient(server.port(), from).login(user, password, DRAVIX_CLIENT_KIND_DRIVER);
    }
    // The time a wrong login's answer took.
    std::chrono::milliseconds timedLogin(const std::string& user, const std::string& password, int expected,
                                         const std::string& from = "127.0.0.1") {
        const auto start = Clock::now();
        EXPECT_EQ(login(user, password, from), expected) << user;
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

// 60 sessions from one address, each within its own limit of 3 failed validations, guess the
// administrator's password 180 times: five are checked, then the address is held, every right
// password from it refused too until the hold is over; the administrator logs in from another.
TEST(AccountLimit, SixtySessionsFromOneAddressCheckFiveGuesses) {
    AccountLimitServer s(AccountLimitServer::shortPeriods());
    std::vector<std::unique_ptr<SimClient>> sessions;
    for (int i = 0; i < 60; ++i) {
        sessions.push_back(std::make_unique<SimClient>(s.server.port(), "127.0.0.2"));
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
    EXPECT_EQ(validation(*sessions[1], "operator", "operator-pw"), COMERR_ACCESS_DENIED);
    EXPECT_EQ(s.login("admin", "admin-pw", "127.0.0.2"), COMERR_ACCESS_DENIED);
    // The administrator is not held out.
    EXPECT_EQ(s.login("admin", "admin-pw", "127.0.0.3"), 0);
    std::this_thread::sleep_for(450ms);
    EXPECT_EQ(s.login("admin", "admin-pw", "127.0.0.2"), 0);
}

// Each guess on a new connection from one address: the same five, whatever the connection or
// the name; the address's count goes on past a right password.
TEST(AccountLimit, NewConnectionsFromOneAddressCheckFiveGuesses) {
    AccountLimitServer s(AccountLimitServer::shortPeriods());
    const auto codes = together(50, [&](size_t i) {
        return s.login(i % 2 ? "admin" : "name-" + std::to_string(i), "guess-" + std::to_string(i), "127.0.0.2");
    });
    EXPECT_EQ(counted(codes), (std::map<int, int>{{COMERR_WRONG_PASSWORD, 5}, {COMERR_ACCESS_DENIED, 45}}));
    EXPECT_EQ(s.login("admin", "admin-pw", "127.0.0.2"), COMERR_ACCESS_DENIED);
    EXPECT_EQ(s.login("operator", "operator-pw", "127.0.0.3"), 0);
    std::this_thread::sleep_for(450ms);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(s.login("operator", "again", "127.0.0.2"), COMERR_WRONG_PASSWORD) << i;
        EXPECT_EQ(s.login("operator", "operator-pw", "127.0.0.2"), 0) << i;
    }
    EXPECT_EQ(s.login("operator", "again", "127.0.0.2"), COMERR_WRONG_PASSWORD);
    EXPECT_EQ(s.login("operator", "operator-pw", "127.0.0.2"), COMERR_ACCESS_DENIED);
}

// An unknown name, a wrong password and a locked user's right or wrong one get one answer after
// one wait, by login and by validation: none tells which names exist or which users are locked.
TEST(AccountLimit, AnUnknownNameAWrongPasswordAndALockedUserAreAnsweredAlike) {
    const struct {
        const char* what;
        const char* user;
        const char* password;
    } cases[] = {{"an unknown name", "nobody", "admin-pw"},
                 {"a wrong password", "admin", "guess"},
                 {"a locked user's right password", "locked", "locked-pw"},
                 {"a locked user's wrong password", "locked", "guess"}};
    for (const bool byValidation : {false, true}) {
        SimServer::Options o = AccountLimitServer::shortPeriods();
        o.failureDelay = 200ms;
        o.failureDelayMax = 1600ms;
        AccountLimitServer s(o);
        int address = 10;
        std::vector<std::chrono::milliseconds> waits;
        for (const auto& c : cases) {
            const std::string how = byValidation ? " (validation)" : " (login)";
            SimClient session(s.server.port(), "127.0.0." + std::to_string(++address));
            if (byValidation) {
                ASSERT_EQ(session.login("operator", "operator-pw", DRAVIX_CLIENT_KIND_DRIVER), 0);
            }
            const auto start = Clock::now();
            const int code = byValidation ? validation(session, c.user, c.password)
                                          : session.login(c.user, c.password, DRAVIX_CLIENT_KIND_DRIVER);
            waits.push_back(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start));
            EXPECT_EQ(code, COMERR_WRONG_PASSWORD) << c.what << how;
            // A name's first refusal waits the first delay; the locked user's second one twice that.
            const auto expected = c.password == std::string("guess") && c.user == std::string("locked") ? 400ms : 200ms;
            EXPECT_GE(waits.back(), expected) << c.what << how;
            EXPECT_LT(waits.back(), expected + 200ms) << c.what << how;
        }
    }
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

// With the given periods: the five failures from one address, answered after 125 ms doubling to
// 2 s, hold the address at once, the right password from it refused; the administrator logs in
// from another meanwhile.
TEST(AccountLimit, TheGivenPeriodsHoldTheAddressRightAfterItsFifthFailure) {
    AccountLimitServer s(SimServer::Options{});
    std::vector<std::chrono::milliseconds> waits(5);
    together(5, [&](size_t i) {
        waits[i] = s.timedLogin("admin", "guess-" + std::to_string(i), COMERR_WRONG_PASSWORD, "127.0.0.2");
        return 0;
    });
    std::sort(waits.begin(), waits.end());
    for (size_t i = 0; i < waits.size(); ++i) EXPECT_GE(waits[i], 125ms * (1 << i)) << i;
    EXPECT_LT(waits.back(), 3s);
    const auto refused = s.timedLogin("admin", "admin-pw", COMERR_ACCESS_DENIED, "127.0.0.2");
    EXPECT_GE(refused, 2s);
    EXPECT_LT(s.timedLogin("admin", "admin-pw", 0, "127.0.0.3"), 1s);
}

// Guesses of the administrator's password from many addresses, none failing five times: every
// one is checked and answered later, and none holds him out.
TEST(AccountLimit, ManyAddressesGuessingTheAdministratorDoNotHoldHimOut) {
    AccountLimitServer s(AccountLimitServer::shortPeriods());
    const auto codes = together(12, [&](size_t i) {
        int wrong = 0;
        for (int guess = 0; guess < 4; ++guess)
            wrong += s.login("admin", "guess-" + std::to_string(guess), "127.0.1." + std::to_string(i + 1)) ==
                     COMERR_WRONG_PASSWORD;
        return wrong;
    });
    EXPECT_EQ(counted(codes), (std::map<int, int>{{4, 12}}));
    // His failures wait the longest delay now; his right password is taken at once.
    EXPECT_GE(s.timedLogin("admin", "guess", COMERR_WRONG_PASSWORD, "127.0.2.1"), 40ms);
    EXPECT_EQ(s.login("admin", "admin-pw", "127.0.2.2"), 0);
}

// A flood of guessed names from many addresses, three times what the tables hold, each address
// short of its hold: the server remembers no more of them, nor of the addresses, than that.
TEST(AccountLimit, AFloodOfNamesAndAddressesKeepsTheTablesBounded) {
    SimServer::Options o = AccountLimitServer::shortPeriods();
    o.failureDelay = 0ms;
    o.failureDelayMax = 0ms;
    AccountLimitServer s(o);
    const int kNames = 3 * static_cast<int>(o.guessTableSize) + 1, kPerAddress = 2, kThreads = 8;
    const int kAddresses = (kNames + kPerAddress - 1) / kPerAddress;
    const auto refused = together(kThreads, [&](size_t t) {
        int n = 0;
        for (int a = static_cast<int>(t); a < kAddresses; a += kThreads) {
            SimClient guesser(s.server.port(), "127.1." + std::to_string(a / 250) + "." + std::to_string(a % 250 + 1));
            for (int i = a * kPerAddress; i < std::min(kNames, (a + 1) * kPerAddress); ++i)
                n += guesser.login("guessed-" + std::to_string(i), "x", DRAVIX_CLIENT_KIND_DRIVER) ==
                     COMERR_WRONG_PASSWORD;
        }
        return n;
    });
    int total = 0;
    for (int n : refused) total += n;
    EXPECT_EQ(total, kNames);
    const auto tables = s.server.guessTables();
    EXPECT_EQ(tables.names, o.guessTableSize);
    EXPECT_EQ(tables.sources, o.guessTableSize);
    // The bound still holds what it remembers: a recent address's fifth failure holds it.
    const int recent = kAddresses - 2;  // one that failed twice
    const std::string from = "127.1." + std::to_string(recent / 250) + "." + std::to_string(recent % 250 + 1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(s.login("guessed-again", "x", from), COMERR_WRONG_PASSWORD) << i;
    EXPECT_EQ(s.login("admin", "admin-pw", from), COMERR_ACCESS_DENIED);
}

// A connection that has five of its logins refused is closed after the fifth answer; one that
// logs in after four goes on.
TEST(AccountLimit, AConnectionFailingFiveLoginsIsClosed) {
    AccountLimitServer s(AccountLimitServer::shortPeriods());
    SimClient guesser(s.server.port(), "127.0.0.2");
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(guesser.login("nobody-" + std::to_string(i), "x", DRAVIX_CLIENT_KIND_DRIVER), COMERR_WRONG_PASSWORD)
            << i;
    EXPECT_TRUE(guesser.waitClosed(2s));

    SimClient patient(s.server.port(), "127.0.0.3");
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(patient.login("nobody-" + std::to_string(i), "x", DRAVIX_CLIENT_KIND_DRIVER), COMERR_WRONG_PASSWORD)
            << i;
    EXPECT_EQ(patient.login("operator", "operator-pw", DRAVIX_CLIENT_KIND_DRIVER), 0);
    EXPECT_FALSE(patient.waitClosed(100ms));
}

}  // namespace account_limit
