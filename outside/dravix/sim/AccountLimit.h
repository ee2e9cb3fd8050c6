// How fast passwords can be guessed, whatever the sessions and connections the guesses come on.
// Every refused login or validation counts twice: for the name it tried and for the address it
// came from. The name's count sets how long the answer waits (the first `firstDelay`, each next
// one twice as long, up to `maxDelay`), so guessing one account is slow from anywhere; but a
// name is never held, so that nobody holds another user, an administrator least of all, out.
// The address's count holds the address: `failures` of them within `period` hold it for `hold`,
// every login and validation from it refused unchecked until then. Both tables keep at most
// `tableSize` entries, the one that failed longest ago forgotten first, so that a flood of
// guessed names or addresses costs the server no more than that.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <list>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>

namespace dravix {

class AccountLimit {
public:
    using Clock = std::chrono::steady_clock;
    struct Options {
        int failures = 5;  // 0: no address is held
        std::chrono::milliseconds period{std::chrono::minutes(5)};
        std::chrono::milliseconds hold{std::chrono::minutes(5)};
        std::chrono::milliseconds firstDelay{125};
        std::chrono::milliseconds maxDelay{2000};
        size_t tableSize = 4096;
    };
    struct Sizes {
        size_t names = 0;
        size_t sources = 0;
    };

    explicit AccountLimit(Options options);

    // Whether logins and validations from the address are refused unchecked now.
    bool held(const std::string& source);
    // A refused check of the name from the address: how long its answer waits.
    std::chrono::milliseconds failed(const std::string& name, const std::string& source);
    // The name's password was right: its failures count no longer (the address's still do).
    void passed(const std::string& name);
    // How long the refusal of a held address waits: as long as the longest failed answer.
    std::chrono::milliseconds heldDelay() const { return options_.maxDelay; }
    // How many names and addresses the tables remember now.
    Sizes sizes() const;

private:
    // Names and addresses are kept as digests: a long guessed name costs no more than a short one.
    using Key = std::array<uint8_t, 16>;
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Count {
        Clock::time_point since;  // the first failure that still counts
        uint32_t failures = 0;
        Clock::time_point heldUntil{};
    };
    // At most `capacity` counts, the one touched longest ago dropped first.
    class Table {
    public:
        explicit Table(size_t capacity) : capacity_(capacity) {}
        Count* find(const Key& key);
        // The key's count, made when missing, now the most recent.
        Count& touch(const Key& key);
        void erase(const Key& key);
        size_t size() const { return index_.size(); }

    private:
        using Order = std::list<std::pair<Key, Count>>;
        size_t capacity_;
        Order order_;  // most recently touched first
        std::unordered_map<Key, Order::iterator, KeyHash> index_;
    };

    static Key keyOf(const std::string& text);
    // Counts the failure at `now` within the period; the failures that count, this one with them.
    uint32_t add(Count& count, Clock::time_point now) const;

    const Options options_;
    mutable std::mutex mu_;
    Table names_;
    Table sources_;
};

}  // namespace dravix
