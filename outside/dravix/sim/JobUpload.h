// One job arriving in chunks: its bytes land in a part file beside the job's place and take
// that place only when the upload is committed. An upload dropped before that leaves nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace dravix {

class Socket;

class JobUpload {
public:
    // Creates "<target>.part-<tag>" exclusively; valid() tells whether that worked.
    JobUpload(const std::string& target, const std::string& tag);
    ~JobUpload();
    JobUpload(const JobUpload&) = delete;
    JobUpload& operator=(const JobUpload&) = delete;

    bool valid() const { return fd_ >= 0; }
    // After a failed append the upload can only be discarded.
    void append(const uint8_t* data, size_t size);
    // Appends the next n bytes the socket brings, moved in the kernel through a pipe where it
    // can, so they never pass through this process; after a failed write the bytes are still
    // taken, so the stream stays in step. false when the socket ends or fails first.
    bool receive(const Socket& s, size_t n);
    uint64_t bytes() const { return bytes_; }
    // Renames the part file over the target; false when any write failed or expected bytes
    // did not all arrive.
    bool commit(uint64_t expected);

private:
    void discard();
    // Moves what the socket brings through the pipe into the file; n keeps the bytes left to
    // take. false when the socket ends or fails.
    bool receiveSpliced(const Socket& s, size_t& n);
    bool receiveBuffered(const Socket& s, size_t n);
    void drainPipe(size_t n);

    std::string target_;
    std::string part_;
    int fd_ = -1;
    int pipe_[2] = {-1, -1};
    uint64_t bytes_ = 0;
    bool failed_ = false;
};

}  // namespace dravix
