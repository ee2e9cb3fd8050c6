#include "JobUpload.h"

#include "../protocol/Socket.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace dravix {

namespace {
// A chunk goes to the page cache in writes of this size: single writes of a megabyte or more
// were several times slower than the same bytes in quarter-megabyte writes.
constexpr size_t kWriteSlice = 256 * 1024;
// What the pipe between the socket and the file is asked to hold.
constexpr size_t kPipeBytes = 1024 * 1024;
}  // namespace

JobUpload::JobUpload(const std::string& target, const std::string& tag)
    : target_(target), part_(target + ".part-" + tag) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(target).parent_path(), ec);
    fd_ = ::open(part_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd_ < 0) part_.clear();  // never remove a file this upload did not create
    if (fd_ >= 0 && ::pipe2(pipe_, O_CLOEXEC) == 0) ::fcntl(pipe_[1], F_SETPIPE_SZ, int(kPipeBytes));
}

JobUpload::~JobUpload() { discard(); }

void JobUpload::append(const uint8_t* data, size_t size) {
    while (!failed_ && size > 0) {
        const ssize_t n = ::write(fd_, data, std::min(size, kWriteSlice));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            failed_ = true;
            break;
        }
        data += n;
        size -= size_t(n);
        bytes_ += uint64_t(n);
    }
}

bool JobUpload::receive(const Socket& s, size_t n) { return receiveSpliced(s, n) && receiveBuffered(s, n); }

bool JobUpload::receiveSpliced(const Socket& s, size_t& n) {
    while (pipe_[0] >= 0 && n > 0 && !failed_) {
        const ssize_t in = ::splice(s.fd(), nullptr, pipe_[1], nullptr, std::min(n, kPipeBytes), SPLICE_F_MOVE);
        if (in < 0 && errno == EINTR) continue;
        if (in == 0) return false;  // the peer has gone
        if (in < 0) return errno == EINVAL || errno == ENOSYS;  // no splicing here: the buffer takes the rest
        n -= size_t(in);
        for (size_t left = size_t(in); left > 0;) {
            const ssize_t out = ::splice(pipe_[0], nullptr, fd_, nullptr, left, SPLICE_F_MOVE);
            if (out < 0 && errno == EINTR) continue;
            if (out <= 0) {
                failed_ = true;
                drainPipe(left);
                break;
            }
            left -= size_t(out);
            bytes_ += uint64_t(out);
        }
    }
    return true;
}

bool JobUpload::receiveBuffered(const Socket& s, size_t n) {
    std::vector<uint8_t> buffer(std::min(n, kWriteSlice));
    while (n > 0) {
        const size_t step = std::min(n, buffer.size());
        if (!s.recvAll(buffer.data(), step)) return false;
        append(buffer.data(), step);
        n -= step;
    }
    return true;
}

void JobUpload::drainPipe(size_t n) {
    uint8_t buffer[64 * 1024];
    while (n > 0) {
        const ssize_t k = ::read(pipe_[0], buffer, std::min(n, sizeof(buffer)));
        if (k < 0 && errno == EINTR) continue;
        if (k <= 0) return;
        n -= size_t(k);
    }
}

bool JobUpload::commit(uint64_t expected) {
    if (fd_ < 0) return false;
    const bool closed = ::close(fd_) == 0;
    fd_ = -1;
    if (failed_ || !closed || expected != bytes_ || std::rename(part_.c_str(), target_.c_str()) != 0) {
        discard();
        return false;
    }
    part_.clear();
    return true;
}

void JobUpload::discard() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    for (int& end : pipe_) {
        if (end >= 0) ::close(end);
        end = -1;
    }
    if (!part_.empty()) ::unlink(part_.c_str());
    part_.clear();
}

}  // namespace dravix
