// How many failed user validations ("remote.validate.user") a session is answered: at most
// `failures` within any `period`; beyond them every validation is refused unchecked until the
// oldest failure is older than the period, so that no session guesses passwords at speed.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>

namespace dravix {

class ValidationLimit {
public:
    using Clock = std::chrono::steady_clock;

    ValidationLimit(int failures, std::chrono::milliseconds period) : failures_(failures), period_(period) {}

    // Whether the session's next validation is checked.
    bool allows(uint64_t session);
    void failed(uint64_t session);
    // The session ended.
    void forget(uint64_t session);

private:
    std::deque<Clock::time_point>& recent(uint64_t session);

    const int failures_;
    const std::chrono::milliseconds period_;
    std::mutex mu_;
    std::map<uint64_t, std::deque<Clock::time_point>> failed_;  // by session, oldest first
};

}  // namespace dravix
