// How fast one account's password can be guessed, whatever the sessions and connections the
// guesses come on: every failed login or validation of a name counts. Each failed answer waits
// longer than the one before (the first `firstDelay`, each next one twice as long, up to
// `maxDelay`), and `failures` of them within `period` hold the name for `hold`: until then every
// login and validation of it is refused unchecked, whatever the password.
#pragma once

#include <chrono>
#include <deque>
#include <map>
#include <mutex>
#include <string>

namespace dravix {

class AccountLimit {
public:
    using Clock = std::chrono::steady_clock;
    struct Options {
        int failures = 5;
        std::chrono::milliseconds period{std::chrono::minutes(5)};
        std::chrono::milliseconds hold{std::chrono::minutes(5)};
        std::chrono::milliseconds firstDelay{125};
        std::chrono::milliseconds maxDelay{2000};
    };

    explicit AccountLimit(Options options) : options_(options) {}

    // Whether the name is refused unchecked now.
    bool held(const std::string& name);
    // A failed check of the name: how long its answer waits.
    std::chrono::milliseconds failed(const std::string& name);
    // The name's password was right: its failures count no longer.
    void passed(const std::string& name);
    // How long the refusal of a held name waits: as long as the longest failed answer.
    std::chrono::milliseconds heldDelay() const { return options_.maxDelay; }

private:
    struct Account {
        std::deque<Clock::time_point> failures;  // within the period, oldest first
        Clock::time_point heldUntil{};
    };
    // The name's account with its failures older than the period dropped.
    Account& recent(const std::string& name, Clock::time_point now);
    // Names tried once and no longer counting go, so that guessed names do not pile up.
    void forgetIdle(Clock::time_point now);

    const Options options_;
    std::mutex mu_;
    std::map<std::string, Account> accounts_;
    size_t nextSweep_ = 1024;
};

}  // namespace dravix
