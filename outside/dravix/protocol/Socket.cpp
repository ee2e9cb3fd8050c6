/*
 * Wraps a TCP descriptor that one object owns at a time and moves whole byte ranges over it with
 * blocking calls. Sockets come from connecting, listening or accepting, and a failure there shows
 * as an invalid socket instead of an exception. The send and receive loops retry interrupted calls
 * and go on after partial transfers, so true means that all bytes were handed over. File and pipe
 * transfers try the kernel's direct path first and fall back to one shared buffered loop. SIGPIPE
 * is held off in each of them, so a lost peer ends in a false result.
 */
#include "Socket.h"

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/sendfile.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace dravix {

Socket& Socket::operator=(Socket&& o) noexcept {
    if (this != &o) {
        // The descriptor held so far is closed before the new one is taken over; without the self
        // check, a self-move would close the socket it should keep.
        close();
        fd_ = o.fd_;
        o.fd_ = -1;
    }
    return *this;
}

void Socket::close() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

void Socket::shutdown() {
    // fd_ stays set, so the descriptor number cannot be reused while another thread is still
    // inside a call on it.
    if (fd_ >= 0) ::shutdown(fd_, SHUT_RDWR);
}

namespace {

// Connects in non-blocking mode, so that poll can bound the wait that a blocking connect would
// leave to the kernel.
bool connectWithTimeout(int fd, const sockaddr* addr, socklen_t len, std::chrono::milliseconds timeout) {
    const int flags = fcntl(fd, F_GETFL, 0);
    fcntl(fd, F_SETFL, flags | O_NONBLOCK);
    int rc = ::connect(fd, addr, len);
    if (rc != 0 && errno == EINPROGRESS) {
        pollfd p{fd, POLLOUT, 0};
        rc = ::poll(&p, 1, static_cast<int>(timeout.count()));
        if (rc == 1) {
            // Writable only means that the attempt is over; SO_ERROR tells whether it succeeded.
            int err = 0;
            socklen_t el = sizeof(err);
            getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &el);
            rc = err == 0 ? 0 : -1;
        } else {
            rc = -1;
        }
    }
    // The old flags come back on success and failure alike: the send and receive loops expect a
    // blocking socket and would take EAGAIN for a failure.
    fcntl(fd, F_SETFL, flags);
    return rc == 0;
}

}  // namespace

Socket Socket::connectTo(const std::string& host, int port, std::chrono::milliseconds timeout) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* res = nullptr;
    const std::string service = std::to_string(port);
    if (port <= 0 || port > 65535 || getaddrinfo(host.c_str(), service.c_str(), &hints, &res) != 0) return {};
    Socket result;
    // Addresses are tried in turn, each with the full timeout: three silent addresses at 2 s each
    // can take 6 s. The name lookup before it is not covered by the timeout.
    for (addrinfo* ai = res; ai; ai = ai->ai_next) {
        Socket s(::socket(ai->ai_family, SOCK_STREAM | SOCK_CLOEXEC, 0));
        if (!s.valid()) continue;
        if (connectWithTimeout(s.fd(), ai->ai_addr, ai->ai_addrlen, timeout)) {
            const int one = 1;
            setsockopt(s.fd(), IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
            result = std::move(s);
            break;
        }
    }
    freeaddrinfo(res);
    return result;
}

Socket Socket::listenOn(const std::string& bindAddress, int port) {
    Socket s(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!s.valid()) return {};
    const int one = 1;
    // Lets a restarted server bind its port again while old connections still linger in TIME_WAIT.
    setsockopt(s.fd(), SOL_SOCKET, SO_REUSEADDR, &one, sizeof(one));
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    if (inet_pton(AF_INET, bindAddress.c_str(), &a.sin_addr) != 1) return {};
    if (::bind(s.fd(), reinterpret_cast<sockaddr*>(&a), sizeof(a)) != 0) return {};
    if (::listen(s.fd(), 64) != 0) return {};
    return s;
}

Socket Socket::accept() const {
    // A failed accept gives -1, which makes the returned socket invalid. TCP_NODELAY is set on
    // each accepted connection, as connectTo does for its side.
    const int fd = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd >= 0) {
        const int one = 1;
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
    }
    return Socket(fd);
}

int Socket::localPort() const {
    sockaddr_in a{};
    socklen_t len = sizeof(a);
    if (getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len) != 0) return -1;
    return ntohs(a.sin_port);
}

uint32_t Socket::localAddressV4() const {
    sockaddr_in a{};
    socklen_t len = sizeof(a);
    if (getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len) != 0) return 0;
    return ntohl(a.sin_addr.s_addr);
}

std::string Socket::peerAddress() const {
    sockaddr_in a{};
    socklen_t len = sizeof(a);
    char text[INET_ADDRSTRLEN];
    if (getpeername(fd_, reinterpret_cast<sockaddr*>(&a), &len) != 0 || a.sin_family != AF_INET ||
        !inet_ntop(AF_INET, &a.sin_addr, text, sizeof(text)))
        return {};
    return text;
}

namespace {

// Sends exactly n bytes or returns false; after false, part of the data may already be with the
// peer, so the stream cannot simply be resumed. Zero bytes succeed without a system call.
bool sendFlagged(int fd, const void* data, size_t n, int flags) {
    const auto* p = static_cast<const char*>(data);
    while (n > 0) {
        const ssize_t k = ::send(fd, p, n, flags | MSG_NOSIGNAL);
        if (k < 0 && errno == EINTR) continue;
        if (k <= 0) return false;
        p += k;
        n -= static_cast<size_t>(k);
    }
    return true;
}

// Through a buffer: for files sendfile cannot read, and to tell a failed read from a failed send.
// A file that ends or fails to read is made up with zeros.
bool sendFileBuffered(int socket, int fd, size_t n, size_t* fromFile) {
    constexpr size_t kBuffer = 256 * 1024;
    std::vector<char> buffer(std::min(n, kBuffer));
    bool ended = false;
    while (n > 0) {
        const size_t want = std::min(n, buffer.size());
        ssize_t k = 0;
        while (!ended && (k = ::read(fd, buffer.data(), want)) < 0 && errno == EINTR) {
        }
        // Once set, ended stays set: the file is not read again, and each later round sends zeros
        // until n is used up. Bytes of the file are counted in *fromFile, the zeros are not.
        ended = ended || k <= 0;
        if (ended) {
            std::fill_n(buffer.data(), want, '\0');
            k = static_cast<ssize_t>(want);
        } else {
            *fromFile += static_cast<size_t>(k);
        }
        n -= static_cast<size_t>(k);
        // MSG_MORE on all but the last piece lets the kernel fill whole packets. With full reads,
        // 600 KiB go out as 256, 256 and 88 KiB, and just the last goes without the flag.
        if (!sendFlagged(socket, buffer.data(), static_cast<size_t>(k), n > 0 ? MSG_MORE : 0)) return false;
    }
    return true;
}

// sendfile has no MSG_NOSIGNAL: while it runs SIGPIPE is blocked on this thread, and one that
// the send raised is taken before the mask is put back, so a lost peer cannot end the process.
class PipeSignalBlock {
public:
    PipeSignalBlock() {
        sigemptyset(&pipe_);
        sigaddset(&pipe_, SIGPIPE);
        sigset_t pending;
        sigpending(&pending);
        // A SIGPIPE that was pending before belongs to someone else, so the destructor must not
        // consume it.
        wasPending_ = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &pipe_, &old_);
    }
    ~PipeSignalBlock() {
        sigset_t pending;
        sigpending(&pending);
        if (!wasPending_ && sigismember(&pending, SIGPIPE) == 1) {
            // The zero timeout makes this a poll: it takes the pending signal and cannot block.
            const timespec now{};
            sigtimedwait(&pipe_, nullptr, &now);
        }
        // Must come after the signal was taken, or unblocking would deliver it at once.
        pthread_sigmask(SIG_SETMASK, &old_, nullptr);
    }
    PipeSignalBlock(const PipeSignalBlock&) = delete;
    PipeSignalBlock& operator=(const PipeSignalBlock&) = delete;

private:
    sigset_t pipe_;
    sigset_t old_;
    bool wasPending_ = false;
};

}  // namespace

bool Socket::sendAll(const void* data, size_t n) const { return sendFlagged(fd_, data, n, 0); }

bool Socket::sendAllMore(const void* data, size_t n) const { return sendFlagged(fd_, data, n, MSG_MORE); }

bool Socket::sendFileBytes(int fd, size_t n, size_t* fromFile) const {
    *fromFile = 0;
    const PipeSignalBlock block;
    while (n > 0) {
        // The null offset makes sendfile use and advance the file's own offset, so the buffered
        // path goes on exactly where this loop stopped.
        const ssize_t k = ::sendfile(fd_, fd, nullptr, n);
        if (k < 0 && errno == EINTR) continue;
        // An early end, a file sendfile cannot read, or an error of either side: the buffered
        // path sends the rest and finds out which side failed.
        if (k <= 0) break;
        *fromFile += static_cast<size_t>(k);
        n -= static_cast<size_t>(k);
    }
    if (n == 0) return true;
    size_t rest = 0;
    const bool sent = sendFileBuffered(fd_, fd, n, &rest);
    *fromFile += rest;
    return sent;
}

bool Socket::sendPipeBytes(int fd, size_t n) const {
    const PipeSignalBlock block;
    while (n > 0) {
        const ssize_t k = ::splice(fd, nullptr, fd_, nullptr, n, SPLICE_F_MOVE);
        if (k < 0 && errno == EINTR) continue;
        if (k < 0 && errno == EINVAL) break;  // no splicing between these two: through a buffer
        if (k <= 0) return false;
        n -= static_cast<size_t>(k);
    }
    size_t read = 0;
    // Unlike a file, a pipe that runs dry early is a failure: zeros were sent in place of the lost
    // bytes, and read < n reports it.
    return n == 0 || (sendFileBuffered(fd_, fd, n, &read) && read == n);
}

bool Socket::sendAll(const void* first, size_t firstSize, const void* second, size_t secondSize) const {
    iovec parts[2] = {{const_cast<void*>(first), firstSize}, {const_cast<void*>(second), secondSize}};
    iovec* part = parts;
    // An empty second part is left out, so that a single buffer is passed.
    int count = secondSize ? 2 : 1;
    while (count > 0) {
        msghdr m{};
        m.msg_iov = part;
        m.msg_iovlen = static_cast<size_t>(count);
        const ssize_t k = ::sendmsg(fd_, &m, MSG_NOSIGNAL);
        if (k < 0 && errno == EINTR) continue;
        if (k <= 0) return false;
        size_t sent = static_cast<size_t>(k);
        // Steps over the parts that went out whole, then trims the one cut in the middle. With
        // parts of 10 and 100 bytes and 30 sent, the first is done, 20 remain in sent, and the
        // second goes on at offset 20 with 80 bytes left.
        while (count > 0 && sent >= part->iov_len) {
            sent -= part->iov_len;
            ++part;
            --count;
        }
        if (count > 0) {
            part->iov_base = static_cast<char*>(part->iov_base) + sent;
            part->iov_len -= sent;
        }
    }
    return true;
}

bool Socket::recvAll(void* data, size_t n) const {
    auto* p = static_cast<char*>(data);
    while (n > 0) {
        const ssize_t k = ::recv(fd_, p, n, 0);
        if (k < 0 && errno == EINTR) continue;
        // Zero means that the peer closed its side. Bytes received before that are already taken
        // from the stream, so a false result leaves no message boundary to continue from.
        if (k <= 0) return false;
        p += k;
        n -= static_cast<size_t>(k);
    }
    return true;
}

}  // namespace dravix
