// Little-endian byte writer and reader of the frame payloads.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace dravix {

// A payload that does not parse: the connection that sent it is closed.
class WireError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class WireWriter {
public:
    void u8(uint8_t v) { buf_.push_back(v); }
    void u16(uint16_t v) { raw(&v, 2); }
    void u32(uint32_t v) { raw(&v, 4); }
    void i32(int32_t v) { raw(&v, 4); }
    void i64(int64_t v) { raw(&v, 8); }
    void u64(uint64_t v) { raw(&v, 8); }
    void f64(double v) { raw(&v, 8); }
    void bytes(std::string_view s) {
        u32(static_cast<uint32_t>(s.size()));
        raw(s.data(), s.size());
    }
    void raw(const void* p, size_t n) {
        const auto* b = static_cast<const uint8_t*>(p);
        buf_.insert(buf_.end(), b, b + n);
    }
    // Overwrites four bytes written earlier, for a count known only after its items.
    void patchU32(size_t at, uint32_t v) {
        if (at + 4 > buf_.size()) throw WireError("patch beyond the payload");
        for (size_t i = 0; i < 4; ++i) buf_[at + i] = static_cast<uint8_t>(v >> (8 * i));
    }
    void reserve(size_t n) { buf_.reserve(n); }
    const std::vector<uint8_t>& data() const { return buf_; }
    std::vector<uint8_t> take() { return std::move(buf_); }

private:
    std::vector<uint8_t> buf_;
};

class WireReader {
public:
    WireReader(const uint8_t* p, size_t n) : p_(p), end_(p + n) {}
    explicit WireReader(const std::vector<uint8_t>& v) : WireReader(v.data(), v.size()) {}

    uint8_t u8() { uint8_t v; raw(&v, 1); return v; }
    uint16_t u16() { uint16_t v; raw(&v, 2); return v; }
    uint32_t u32() { uint32_t v; raw(&v, 4); return v; }
    int32_t i32() { int32_t v; raw(&v, 4); return v; }
    int64_t i64() { int64_t v; raw(&v, 8); return v; }
    uint64_t u64() { uint64_t v; raw(&v, 8); return v; }
    double f64() { double v; raw(&v, 8); return v; }
    bool boolean() { return u8() != 0; }
    std::string bytes() {
        const uint32_t n = u32();
        need(n);
        std::string s(reinterpret_cast<const char*>(p_), n);
        p_ += n;
        return s;
    }
    // The same bytes where they stand in the payload, valid while it lives.
    std::string_view view() {
        const uint32_t n = u32();
        need(n);
        const std::string_view s(reinterpret_cast<const char*>(p_), n);
        p_ += n;
        return s;
    }
    // A count of items that each take at least `minItemBytes`; refuses counts the payload cannot hold.
    uint32_t count(size_t minItemBytes) {
        const uint32_t n = u32();
        if (minItemBytes && n > remaining() / minItemBytes) throw WireError("item count exceeds payload");
        return n;
    }
    void raw(void* out, size_t n) {
        need(n);
        for (size_t i = 0; i < n; ++i) static_cast<uint8_t*>(out)[i] = p_[i];
        p_ += n;
    }
    // Steps over n bytes that were read another way.
    void skip(size_t n) {
        need(n);
        p_ += n;
    }
    size_t remaining() const { return static_cast<size_t>(end_ - p_); }
    // The bytes not read yet.
    const uint8_t* position() const { return p_; }
    void expectEnd() const {
        if (p_ != end_) throw WireError("trailing bytes in payload");
    }

private:
    void need(size_t n) const {
        if (remaining() < n) throw WireError("payload too short");
    }
    const uint8_t* p_;
    const uint8_t* end_;
};

}  // namespace dravix
