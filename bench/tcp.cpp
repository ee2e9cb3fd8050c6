// The loopback reference of the job road: a file's bytes over TCP into a file.
//   bench-tcp receive OUT    prints the port, takes one connection, writes what arrives to OUT
//   bench-tcp send PORT IN   sends IN's bytes to 127.0.0.1:PORT
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// The buffer size of both directions and so the largest read; one read may still bring far less.
constexpr size_t kChunk = 1024 * 1024;

// A write may take fewer bytes than it was given, so the rest is offered again: if 65,536 of
// 1,048,576 bytes go, the next call starts 65,536 further on with 983,040 left. False means that
// part of the data may already be written.
bool writeAll(int fd, const char* p, size_t n) {
    while (n > 0) {
        const ssize_t k = ::write(fd, p, n);
        if (k <= 0) return false;
        p += k;
        n -= size_t(k);
    }
    return true;
}

int receive(const char* out) {
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof(a);
    // The port is still zero here, which lets the kernel pick a free one; getsockname then reads
    // the choice back into the same structure.
    if (::bind(listener, reinterpret_cast<sockaddr*>(&a), sizeof(a)) != 0 || ::listen(listener, 1) != 0 ||
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&a), &len) != 0)
        return 1;
    std::printf("%d\n", ntohs(a.sin_port));
    // Output into a pipe is buffered, and accept blocks next: without the flush a caller waiting
    // for the port could never start the sender.
    std::fflush(stdout);
    const int c = ::accept(listener, nullptr, nullptr);
    const int fd = ::open(out, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (c < 0 || fd < 0) return 1;
    std::vector<char> buffer(kChunk);
    // No length is sent ahead: the sender closing its socket makes read return 0, which ends the
    // file.
    for (ssize_t n; (n = ::read(c, buffer.data(), buffer.size())) > 0;)
        if (!writeAll(fd, buffer.data(), size_t(n))) return 1;
    return ::close(fd) == 0 ? 0 : 1;
}

int send(int port, const char* in) {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const int fd = ::open(in, O_RDONLY);
    if (fd < 0 || ::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof(a)) != 0) return 1;
    std::vector<char> buffer(kChunk);
    for (ssize_t n; (n = ::read(fd, buffer.data(), buffer.size())) > 0;)
        if (!writeAll(s, buffer.data(), size_t(n))) return 1;
    ::close(s);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "receive") == 0) return receive(argv[2]);
    if (argc == 4 && std::strcmp(argv[1], "send") == 0) return send(std::atoi(argv[2]), argv[3]);
    std::fprintf(stderr, "usage: bench-tcp receive OUT | send PORT IN\n");
    return 2;
}
