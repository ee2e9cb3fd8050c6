// C entries of the container and ticket tables: no exception may reach the caller's C code.
#pragma once

namespace dravix {

template <auto Entry>
struct Guarded;

// Guarded<f>::call runs f and answers false (or null) when it throws, a reply too short for its
// fields among others.
template <class R, class... A, R (*Entry)(A...)>
struct Guarded<Entry> {
    static R call(A... args) noexcept {
        try {
            return Entry(args...);
        } catch (...) {
            return R{};
        }
    }
};

}  // namespace dravix
