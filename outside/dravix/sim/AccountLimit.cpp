#include "AccountLimit.h"

#include <algorithm>

namespace dravix {

AccountLimit::Account& AccountLimit::recent(const std::string& name, Clock::time_point now) {
    Account& account = accounts_[name];
    while (!account.failures.empty() && now - account.failures.front() >= options_.period)
        account.failures.pop_front();
    return account;
}

void AccountLimit::forgetIdle(Clock::time_point now) {
    if (accounts_.size() < nextSweep_) return;
    std::erase_if(accounts_, [&](const auto& entry) {
        const Account& account = entry.second;
        return now >= account.heldUntil &&
               (account.failures.empty() || now - account.failures.back() >= options_.period);
    });
    nextSweep_ = std::max<size_t>(1024, 2 * accounts_.size());
}

bool AccountLimit::held(const std::string& name) {
    std::lock_guard lk(mu_);
    const auto it = accounts_.find(name);
    return it != accounts_.end() && Clock::now() < it->second.heldUntil;
}

std::chrono::milliseconds AccountLimit::failed(const std::string& name) {
    std::lock_guard lk(mu_);
    const auto now = Clock::now();
    forgetIdle(now);
    Account& account = recent(name, now);
    account.failures.push_back(now);
    const size_t count = account.failures.size();
    if (options_.failures > 0 && count >= static_cast<size_t>(options_.failures)) {
        account.heldUntil = now + options_.hold;
        account.failures.clear();  // the hold ends with a count of its own
    }
    auto delay = options_.firstDelay;
    for (size_t i = 1; i < count && delay < options_.maxDelay; ++i) delay *= 2;
    return std::min(delay, options_.maxDelay);
}

void AccountLimit::passed(const std::string& name) {
    std::lock_guard lk(mu_);
    const auto it = accounts_.find(name);
    if (it != accounts_.end() && Clock::now() >= it->second.heldUntil) accounts_.erase(it);
}

}  // namespace dravix
