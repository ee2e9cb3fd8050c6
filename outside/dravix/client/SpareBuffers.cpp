#include "SpareBuffers.h"

#include <mutex>
#include <utility>

namespace dravix {

namespace {

struct Spares {
    std::mutex mu;
    std::vector<std::vector<uint8_t>> buffers;
};

Spares& spares() {
    // Never destroyed: a connection's thread may still ask for one at exit.
    static Spares* s = new Spares;
    return *s;
}

}  // namespace

std::vector<uint8_t> takeSpareBuffer(size_t size) {
    Spares& s = spares();
    std::lock_guard lk(s.mu);
    // The smallest that fits: a server sends much the same batches each time.
    auto best = s.buffers.end();
    for (auto it = s.buffers.begin(); it != s.buffers.end(); ++it)
        if (it->capacity() >= size && (best == s.buffers.end() || it->capacity() < best->capacity())) best = it;
    if (best == s.buffers.end()) return {};
    std::vector<uint8_t> buffer = std::move(*best);
    *best = std::move(s.buffers.back());
    s.buffers.pop_back();
    return buffer;
}

void keepSpareBuffers(std::vector<std::vector<uint8_t>> buffers) {
    std::vector<std::vector<uint8_t>> dropped;
    {
        Spares& s = spares();
        std::lock_guard lk(s.mu);
        std::swap(dropped, s.buffers);
        s.buffers = std::move(buffers);
    }
}

}  // namespace dravix
