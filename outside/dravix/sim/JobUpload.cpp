#include "JobUpload.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace dravix {

namespace {
// A chunk goes to the page cache in writes of this size: single writes of a megabyte or more
// were several times slower than the same bytes in quarter-megabyte writes.
constexpr size_t kWriteSlice = 256 * 1024;
}  // namespace

JobUpload::JobUpload(const std::string& target, const std::string& tag)
    : target_(target), part_(target + ".part-" + tag) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(target).parent_path(), ec);
    fd_ = ::open(part_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd_ < 0) part_.clear();  // never remove a file this upload did not create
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
    if (!part_.empty()) ::unlink(part_.c_str());
    part_.clear();
}

}  // namespace dravix
