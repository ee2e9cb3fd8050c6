/*
 * Keeps a sliding window of failure times per session, dropping expired ones only when that
 * session is asked about or fails again.
 */
#include "ValidationLimit.h"

namespace dravix {

// The caller holds mu_; the reference points into failed_, so forget ends it.
std::deque<ValidationLimit::Clock::time_point>& ValidationLimit::recent(uint64_t session) {
    auto& times = failed_[session];
    const auto now = Clock::now();
    while (!times.empty() && now - times.front() >= period_) times.pop_front();
    return times;
}

bool ValidationLimit::allows(uint64_t session) {
    std::lock_guard lk(mu_);
    return recent(session).size() < static_cast<size_t>(failures_);
}

void ValidationLimit::failed(uint64_t session) {
    std::lock_guard lk(mu_);
    recent(session).push_back(Clock::now());
}

void ValidationLimit::forget(uint64_t session) {
    std::lock_guard lk(mu_);
    failed_.erase(session);
}

}  // namespace dravix
