/*
 * Keeps the failure counts behind the answer delays and address holds. Names and addresses are
 * digested before the mutex is taken; both tables are then read and changed under that one mutex.
 * Each table pairs a list in order of use with an index of iterators into it, so finding,
 * refreshing and dropping an entry need no scan.
 */
#include "AccountLimit.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace dravix {

// The key is the start of a SHA-256 digest, so its first bytes are already spread well enough to
// be the hash.
size_t AccountLimit::KeyHash::operator()(const Key& k) const {
    size_t h;
    std::memcpy(&h, k.data(), sizeof(h));
    return h;
}

AccountLimit::Count* AccountLimit::Table::find(const Key& key) {
    const auto it = index_.find(key);
    return it == index_.end() ? nullptr : &it->second->second;
}

AccountLimit::Count& AccountLimit::Table::touch(const Key& key) {
    if (const auto it = index_.find(key); it != index_.end()) {
        // Splicing moves the node without copying it, so the iterator held in the index stays
        // valid.
        order_.splice(order_.begin(), order_, it->second);
        return it->second->second;
    }
    // A capacity of 0 sets no bound. The index entry goes first, since its key is read from the
    // node that pop_back destroys.
    if (capacity_ > 0 && index_.size() >= capacity_) {
        index_.erase(order_.back().first);
        order_.pop_back();
    }
    order_.emplace_front(key, Count{});
    index_.emplace(key, order_.begin());
    return order_.front().second;
}

void AccountLimit::Table::erase(const Key& key) {
    const auto it = index_.find(key);
    if (it == index_.end()) return;
    order_.erase(it->second);
    index_.erase(it);
}

AccountLimit::AccountLimit(Options options)
    : options_(options), names_(options.tableSize), sources_(options.tableSize) {}

AccountLimit::Key AccountLimit::keyOf(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &len, EVP_sha256(), nullptr) != 1 || len < sizeof(Key))
        throw std::runtime_error("SHA-256 failed");
    Key key;
    std::memcpy(key.data(), digest, key.size());
    return key;
}

uint32_t AccountLimit::add(Count& count, Clock::time_point now) const {
    // The period runs from its first failure and does not slide: with five minutes, failures at
    // 0:00 and 4:59 count 2, and one at 5:00 starts again at 1.
    if (count.failures == 0 || now - count.since >= options_.period) {
        count.since = now;
        count.failures = 0;
    }
    return ++count.failures;
}

bool AccountLimit::held(const std::string& source) {
    const Key key = keyOf(source);
    std::lock_guard lk(mu_);
    const Count* count = sources_.find(key);
    // Looking up with find makes no entry for an address that has not failed.
    if (!count || Clock::now() >= count->heldUntil) return false;
    sources_.touch(key);  // an address that keeps trying stays remembered
    return true;
}

std::chrono::milliseconds AccountLimit::failed(const std::string& name, const std::string& source) {
    const Key nameKey = keyOf(name), sourceKey = keyOf(source);
    std::lock_guard lk(mu_);
    const auto now = Clock::now();
    Count& from = sources_.touch(sourceKey);
    if (options_.failures > 0 && add(from, now) >= static_cast<uint32_t>(options_.failures)) {
        from.heldUntil = now + options_.hold;
        from.failures = 0;  // the hold ends with a count of its own
    }
    const uint32_t count = add(names_.touch(nameKey), now);
    auto delay = options_.firstDelay;
    // With the default options failures 1 to 5 wait 125, 250, 500, 1000 and 2000 ms, and later
    // ones stay at 2000. Stopping at maxDelay also keeps a large count from overflowing the delay.
    for (uint32_t i = 1; i < count && delay < options_.maxDelay; ++i) delay *= 2;
    return std::min(delay, options_.maxDelay);
}

void AccountLimit::passed(const std::string& name) {
    const Key key = keyOf(name);
    std::lock_guard lk(mu_);
    names_.erase(key);
}

AccountLimit::Sizes AccountLimit::sizes() const {
    std::lock_guard lk(mu_);
    return {names_.size(), sources_.size()};
}

}  // namespace dravix
