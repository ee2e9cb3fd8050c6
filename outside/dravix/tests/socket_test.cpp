// A file's bytes sent from the page cache: as many as asked, made up with zeros past its end.
#include "../protocol/Socket.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <thread>

using namespace dravix;

namespace {

// Everything the other end of a socket pair receives until it is closed.
std::string drain(int fd) {
    // Blocks until the sending end is closed, so it needs a thread of its own beside the sender; a
    // read error ends it too.
    std::string got;
    char buffer[65536];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof(buffer))) > 0;) got.append(buffer, size_t(n));
    return got;
}

}  // namespace

TEST(DravixSocket, FileBytesGoAsAskedAndZerosStandInPastTheEnd) {
    TempDir dir{"dravix-socket"};
    std::string content;
    for (size_t i = 0; content.size() < 300 * 1024 + 7; ++i) content += static_cast<char>((i * 131) >> 3);
    const std::string file = dir.path() + "/job.ps";
    // The stream is a temporary, closed and flushed by the end of the statement, before the file
    // is opened for reading.
    std::ofstream(file, std::ios::binary) << content;

    // The content is 307207 bytes. The first pair ends exactly there; the third sends 204800, then
    // 102407 from the file and 307193 zeros.
    const struct {
        size_t first, second;  // two sends in a row, as two chunks
    } cases[] = {{100 * 1024, 200 * 1024 + 7}, {content.size(), 0}, {200 * 1024, 400 * 1024}, {0, 700 * 1024}};
    for (const auto& c : cases) {
        int pair[2];
        ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair), 0);
        std::string got;
        // Started before the sends, which could otherwise block once the socket's buffer is full.
        std::thread reader([&] { got = drain(pair[1]); });
        const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        size_t fromFirst = 0, fromSecond = 0;
        {
            // The Socket owns pair[0] and closes it at the end of the block; without that, drain
            // would not return and the join would hang.
            const Socket s(pair[0]);
            EXPECT_TRUE(s.sendFileBytes(fd, c.first, &fromFirst));
            // Goes on in the file where the first send stopped.
            EXPECT_TRUE(s.sendFileBytes(fd, c.second, &fromSecond));
        }
        reader.join();
        ::close(pair[1]);
        ::close(fd);
        const size_t fromFile = std::min(content.size(), c.first + c.second);
        EXPECT_EQ(fromFirst, std::min(content.size(), c.first));
        EXPECT_EQ(fromFirst + fromSecond, fromFile);
        ASSERT_EQ(got.size(), c.first + c.second);
        EXPECT_TRUE(got.compare(0, fromFile, content, 0, fromFile) == 0);
        EXPECT_EQ(got.find_first_not_of('\0', fromFile), std::string::npos);
    }
}

TEST(DravixSocket, FileBytesToAPeerThatHasGoneFailWithoutEndingTheProcess) {
    TempDir dir{"dravix-socket"};
    const std::string file = dir.path() + "/job.ps";
    std::ofstream(file, std::ios::binary) << std::string(1024 * 1024, 'j');
    int pair[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair), 0);
    ::close(pair[1]);
    // With the other end closed, a plain write would raise SIGPIPE and by default end the process,
    // so reaching the check is part of the test.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    const Socket s(pair[0]);
    size_t fromFile = 0;
    EXPECT_FALSE(s.sendFileBytes(fd, 1024 * 1024, &fromFile));
    ::close(fd);
}
