// libDravix.so: the exported interface record and its C entry points.
#include "LocalContainer.h"
#include "Session.h"
#include "../protocol/Socket.h"
#include "../protocol/Wire.h"

#include <dravix/DravixInterface.h>
#include <settara/Sticket.h>

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

using namespace dravix;

namespace {

// Every entry catches everything: no exception may reach the caller's C code. A reply too short
// for its fields is the server's fault, not the caller's.
template <class F>
int guarded(F&& f, int onError = COMERR_BAD_ARGUMENT) {
    // WireError is caught first because it has a fixed answer. Anything else becomes onError,
    // which is a bad argument unless the caller of guarded() chooses otherwise, as the two server
    // probes do.
    try {
        return f();
    } catch (const WireError&) {
        return COMERR_SERVER_UNAVAIL;
    } catch (...) {
        return onError;
    }
}

// The server's name when host:port answers the probe in time.
std::optional<std::string> probe(const char* host, int port) {
    // Opens a connection of its own for one Probe request and drops it on return, so no session is
    // needed. Connecting and waiting for the reply each get the full probeTimeout(), so a slow
    // server can take about twice that.
    if (!host) return std::nullopt;
    Socket s = Socket::connectTo(host, effectivePort(port), probeTimeout());
    if (!s.valid()) return std::nullopt;
    Connection c(std::move(s), [](const Frame&) {}, FRAME_MAX_BODY_BEFORE_LOGIN);
    WireWriter w;
    w.i32(0);
    const auto reply = c.request(Op::Probe, w.take(), probeTimeout());
    if (!reply) return std::nullopt;
    WireReader r(*reply);
    // The reply starts with a status, and the name is read only when that is 0. A reply that is
    // cut short throws out of here, and the guarded() of the calling entry turns that into a
    // result code.
    if (r.i32() != 0) return std::nullopt;
    return r.bytes();
}

int ComCheckServer(const char* host, int port) {
    // An empty name still counts as an answer: the test is whether the optional holds a value, not
    // what the value is.
    return guarded([&] { return probe(host, port) ? 0 : int(COMERR_SERVER_UNAVAIL); }, COMERR_SERVER_UNAVAIL);
}

int ComInitUTF8Support(TLogin* login) {
    return guarded([&] {
        // The size field must match exactly, so a caller built with another layout of the record
        // is turned away before any other field is used.
        if (!login || login->iSize != TLOGIN_SIZE) return int(COMERR_BAD_ARGUMENT);
        // The handle goes back to the caller inside the record. ComLogin and ComUninitialize read
        // it from there, so this entry has to run before them.
        login->hSession = openSession(*login);
        return 0;
    });
}

int ComLogin(TLogin* login) {
    return guarded([&] {
        if (!login || login->iSize != TLOGIN_SIZE) return int(COMERR_BAD_ARGUMENT);
        auto s = findSession(login->hSession);
        return s ? s->login(*login) : int(COMERR_INVALID_SESSION);
    });
}

int ComLogout(int64_t session) {
    return guarded([&] {
        auto s = findSession(session);
        return s ? s->logout() : int(COMERR_INVALID_SESSION);
    });
}

int ComUninitialize(TLogin* login) {
    return guarded([&] {
        if (!login || login->iSize != TLOGIN_SIZE) return int(COMERR_BAD_ARGUMENT);
        // closeSession() comes first and hands back the session, which is then logged out through
        // the local pointer. The result of logout() is dropped: once the session was found, the
        // answer is 0.
        auto s = closeSession(login->hSession);
        if (!s) return int(COMERR_INVALID_SESSION);
        s->logout();
        return 0;
    });
}

// The fourth argument has no name and no effect; it only keeps the signature the interface record
// expects.
int ComGetTicketData(int64_t session, int type, int subType, int, int* sizeBytes, void* buffer) {
    return guarded([&] {
        auto s = findSession(session);
        return s ? s->ticketData(type, subType, sizeBytes, buffer) : int(COMERR_INVALID_SESSION);
    });
}

int ComSendCommand(int64_t session, const char* name, int size, void* block) {
    return guarded([&] {
        if (!name) return int(COMERR_BAD_ARGUMENT);
        auto s = findSession(session);
        return s ? s->sendCommand(name, size, block) : int(COMERR_INVALID_SESSION);
    });
}

int ComSendCommand2(int64_t session, const char* name, STICKET_ACCESS* in, STICKET_ACCESS* out) {
    return guarded([&] {
        if (!name) return int(COMERR_BAD_ARGUMENT);
        auto s = findSession(session);
        return s ? s->sendTicketCommand(name, in, out) : int(COMERR_INVALID_SESSION);
    });
}

// One body serves four entries of the record. Put chooses putFile() over getFile(), and Wait is
// passed on and separates the InSync entries from the plain ones: transfer<false, true> is
// ComGetFileInSync.
template <bool Put, bool Wait>
int transfer(int64_t session, const char* local, const char* remote) {
    return guarded([&] {
        if (!local || !remote) return int(COMERR_BAD_ARGUMENT);
        auto s = findSession(session);
        if (!s) return int(COMERR_INVALID_SESSION);
        return Put ? s->putFile(local, remote, Wait) : s->getFile(local, remote, Wait);
    });
}

int ComSendJob(int64_t session, TSendJobInfo* info, const char* local, const char* remoteName) {
    return guarded([&] {
        if (!info || info->iSize != TSENDJOBINFO_SIZE || !local || !remoteName) return int(COMERR_BAD_ARGUMENT);
        auto s = findSession(session);
        return s ? s->sendJob(*info, local, remoteName) : int(COMERR_INVALID_SESSION);
    });
}

int ComStopJob(int64_t session, const char* name) {
    return guarded([&] {
        if (!name) return int(COMERR_BAD_ARGUMENT);
        auto s = findSession(session);
        return s ? s->stopJob(name) : int(COMERR_INVALID_SESSION);
    });
}

// The local side of a route towards host: a connected UDP socket sends nothing.
uint32_t ComGetLocalAddress(const char* host, int port) {
    // guarded() does not fit here because the result is an address, not a code. 0 stands for every
    // failure, and a good result is an IPv4 address in host byte order.
    try {
        if (!host) return 0;
        addrinfo hints{};
        hints.ai_family = AF_INET;
        hints.ai_socktype = SOCK_DGRAM;
        addrinfo* res = nullptr;
        const std::string service = std::to_string(effectivePort(port));
        // A failed lookup leaves no list behind, so this return has nothing to free. The returns
        // further down come after freeaddrinfo().
        if (getaddrinfo(host, service.c_str(), &hints, &res) != 0 || !res) return 0;
        uint32_t address = 0;
        const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        // Connecting a datagram socket makes the kernel pick a route and bind the matching local
        // address, which getsockname() then reads. Only the first address of the lookup is tried.
        if (fd >= 0 && ::connect(fd, res->ai_addr, res->ai_addrlen) == 0) {
            sockaddr_in a{};
            socklen_t len = sizeof(a);
            if (getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) == 0) address = ntohl(a.sin_addr.s_addr);
        }
        if (fd >= 0) ::close(fd);
        freeaddrinfo(res);
        return address;
    } catch (...) {
        return 0;
    }
}

ClientContainer* ComGetClientContainer(int64_t session) {
    try {
        auto s = findSession(session);
        return s ? s->container() : nullptr;
    } catch (...) {
        return nullptr;
    }
}

int ComGetServerInfo(const char* host, int port, int bufferSize, void* buffer) {
    return guarded([&] {
        const auto name = probe(host, port);
        if (!name) return int(COMERR_SERVER_UNAVAIL);
        // Without a usable buffer the call still tells whether the server answers.
        if (buffer && bufferSize > 0) {
            // One byte is kept for the terminator: a 10 byte name and a bufferSize of 8 give 7
            // bytes and a zero at index 7. With a bufferSize of 1 the result is an empty string.
            const size_t n = std::min(name->size(), size_t(bufferSize - 1));
            std::memcpy(buffer, name->data(), n);
            static_cast<char*>(buffer)[n] = 0;
        }
        return 0;
    }, COMERR_SERVER_UNAVAIL);
}

}  // namespace

DRAVIX_EXPORT int ComGetInterface(TDravixInterface* rec) {
    // A larger record is accepted and only the members known here are filled in. A smaller one is
    // refused before anything is written, since the assignments below would run past its end.
    if (!rec || rec->size < TDRAVIX_INTERFACE_SIZE) return -1;
    rec->ComCheckServer = ComCheckServer;
    rec->ComLogin = ComLogin;
    rec->ComLogout = ComLogout;
    rec->ComUninitialize = ComUninitialize;
    rec->ComGetTicketData = ComGetTicketData;
    rec->ComSendCommand = ComSendCommand;
    rec->ComPutFile = transfer<true, false>;
    rec->ComGetFile = transfer<false, false>;
    rec->ComSendJob = ComSendJob;
    rec->ComGetLocalAddress = ComGetLocalAddress;
    // These two are pointers to tables of functions, not functions. The local container table is a
    // static object, so the caller may keep its address and must not free it.
    rec->ticketTable = GetTicketFactory();
    rec->localContainerTable = LocalContainer::localContainerTable();
    rec->ComGetClientContainer = ComGetClientContainer;
    rec->ComPutFileInSync = transfer<true, true>;
    rec->ComGetFileInSync = transfer<false, true>;
    rec->ComStopJob = ComStopJob;
    rec->ComInitUTF8Support = ComInitUTF8Support;
    rec->ComGetServerInfo = ComGetServerInfo;
    rec->ComSendCommand2 = ComSendCommand2;
    return 0;
}
