// One job arriving in chunks: its bytes land in a part file beside the job's place and take
// that place only when the upload is committed. An upload dropped before that leaves nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace dravix {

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
    uint64_t bytes() const { return bytes_; }
    // Renames the part file over the target; false when any write failed or expected bytes
    // did not all arrive.
    bool commit(uint64_t expected);

private:
    void discard();

    std::string target_;
    std::string part_;
    int fd_ = -1;
    uint64_t bytes_ = 0;
    bool failed_ = false;
};

}  // namespace dravix
