// Owned TCP socket and the few blocking operations the protocol needs.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace dravix {

class Socket {
public:
    Socket() = default;
    explicit Socket(int fd) : fd_(fd) {}
    ~Socket() { close(); }
    Socket(Socket&& o) noexcept : fd_(o.fd_) { o.fd_ = -1; }
    Socket& operator=(Socket&& o) noexcept;
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    bool valid() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    void close();
    // Wakes a thread blocked in recv on this socket without closing the descriptor.
    void shutdown();

    // Connects to host:port (name or dotted text); invalid socket on failure or timeout.
    static Socket connectTo(const std::string& host, int port, std::chrono::milliseconds timeout);
    // Listens on bindAddress:port (port 0 picks a free one); invalid socket on failure.
    static Socket listenOn(const std::string& bindAddress, int port);
    Socket accept() const;
    int localPort() const;
    // IPv4 of this socket's local side, first octet in the most significant byte.
    uint32_t localAddressV4() const;
    // The peer's address as text ("127.0.0.1"); empty when there is none.
    std::string peerAddress() const;

    bool sendAll(const void* data, size_t n) const;
    // Both parts in order, as one stream write where the kernel allows.
    bool sendAll(const void* first, size_t firstSize, const void* second, size_t secondSize) const;
    // Sends the next n bytes of the file fd from its offset, from the page cache where the kernel
    // can, else through a buffer; the offset moves past what was read. When the file ends first,
    // zeros make up the rest and *fromFile tells how many bytes were the file's. false when the
    // socket fails or the file cannot be read.
    bool sendFileBytes(int fd, size_t n, size_t* fromFile) const;
    // Sends the next n bytes the pipe fd holds (the caller knows it holds them), moved to the
    // socket in the kernel: the pipe's pages are passed on, not copied. false when the socket
    // fails or the pipe cannot be read.
    bool sendPipeBytes(int fd, size_t n) const;
    // The next send joins the bytes that follow it (a header and its payload, for instance).
    bool sendAllMore(const void* data, size_t n) const;
    // false on end of stream or error before n bytes arrived.
    bool recvAll(void* data, size_t n) const;

private:
    int fd_ = -1;
};

}  // namespace dravix
