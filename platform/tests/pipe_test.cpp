/*
 * Runs pipe servers and clients against each other in one process, with a forked child for the
 * other-user case, and checks message boundaries, ownership of the socket file, limits on silent
 * clients and shutdown. The tests use one pipe name, so a live server must be destroyed before the
 * next create can succeed. Where a failure's reason matters, it is read through plat::lastError()
 * right after the failing call.
 */
#include "platform/pipe.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "machine_root.h"
#include "platform/errors.h"

namespace {

constexpr const char* kName = "\\\\.\\pipe\\Varnock_Veltrope";

class Pipe : public MachineRootTest {};

TEST_F(Pipe, LivesInAnOwnerOnlyFolder) {
  auto server = plat::PipeServer::create(kName);
  ASSERT_TRUE(server);
  EXPECT_EQ(*plat::pipeSocketPath(kName), path("pipe/Varnock_Veltrope"));
  struct stat st {};
  ASSERT_EQ(::stat(path("pipe").c_str(), &st), 0);
  // The mask drops the file type bits that stat puts in st_mode, leaving just the permissions.
  EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST_F(Pipe, MessagesKeepTheirBoundaries) {
  auto server = plat::PipeServer::create(kName);
  ASSERT_TRUE(server);
  std::thread client([] {
    auto conn = plat::connectPipe(kName);
    ASSERT_TRUE(conn);
    conn->writeMessage("first");
    conn->writeMessage("second");
    conn->writeMessage(std::string(8192, 'x'));
    conn->writeMessage(std::string(8193, 'y'));
    conn->writeMessage("after");
  });
  auto conn = server->accept();
  ASSERT_TRUE(conn);
  EXPECT_EQ(conn->peer().uid, ::geteuid());
  EXPECT_EQ(conn->readMessage(8192), "first");
  EXPECT_EQ(conn->readMessage(8192), "second");
  EXPECT_EQ(conn->readMessage(8192)->size(), 8192u);
  // The 8193-byte message is one over the limit, so the read fails as a whole. It is also used up:
  // the next read returns "after", not the rest of the long message.
  EXPECT_FALSE(conn->readMessage(8192));
  EXPECT_EQ(plat::lastError(), plat::kMoreData);
  EXPECT_EQ(conn->readMessage(8192), "after");
  // The client's connection closes when its lambda returns, so joining first makes sure that the
  // next read meets a closed peer.
  client.join();
  EXPECT_FALSE(conn->readMessage(8192));
  EXPECT_EQ(plat::lastError(), plat::kBrokenPipe);
}

TEST_F(Pipe, ALiveServerIsBusyAndAStaleSocketIsReplaced) {
  {
    auto server = plat::PipeServer::create(kName);
    ASSERT_TRUE(server);
    EXPECT_FALSE(plat::PipeServer::create(kName));
    EXPECT_EQ(plat::lastError(), plat::kPipeBusy);
  }
  // The first server went out of scope above and took its socket file with it, hence "not found"
  // here.
  EXPECT_FALSE(plat::connectPipe(kName));
  EXPECT_EQ(plat::lastError(), plat::kFileNotFound);
  // A server that died leaves its socket behind.
  const std::string socketPath = *plat::pipeSocketPath(kName);
  // Binding creates the socket file and closing the descriptor does not remove it. Nothing listens
  // on it, which is how create() can tell it from a busy server's.
  const int stale = ::socket(AF_UNIX, SOCK_SEQPACKET, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // std::string::copy writes no terminator; the zeroed address supplies it.
  socketPath.copy(address.sun_path, socketPath.size());
  ASSERT_EQ(::bind(stale, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ::close(stale);
  auto server = plat::PipeServer::create(kName);
  ASSERT_TRUE(server);
  EXPECT_TRUE(plat::connectPipe(kName));
}

TEST_F(Pipe, ServersStartingAtOnceBindOnceAndLeaveOthersSocketsAlone) {
  std::atomic<int> bound{0};
  // Sized before the threads start, so each one fills its own element and no reference is moved by
  // growth.
  std::vector<std::unique_ptr<plat::PipeServer>> servers(8);
  std::vector<std::thread> starters;
  for (auto& server : servers) {
    starters.emplace_back([&] {
      server = plat::PipeServer::create(kName);
      if (server) ++bound;
    });
  }
  for (auto& t : starters) t.join();
  EXPECT_EQ(bound, 1);
  // Destroys the one server that bound. The connect below must then fail, which shows that the
  // seven losers left no socket behind either.
  servers.clear();
  EXPECT_FALSE(plat::connectPipe(kName));

  // A socket put in the place of a server's own is not the server's to remove.
  auto server = plat::PipeServer::create(kName);
  ASSERT_TRUE(server);
  const std::string socketPath = *plat::pipeSocketPath(kName);
  // The server still runs, but its path now goes to a different socket. Its destructor must notice
  // this and not delete by path alone.
  ASSERT_EQ(::unlink(socketPath.c_str()), 0);
  const int other = ::socket(AF_UNIX, SOCK_SEQPACKET, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  socketPath.copy(address.sun_path, socketPath.size());
  ASSERT_EQ(::bind(other, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  server.reset();
  struct stat st {};
  EXPECT_EQ(::stat(socketPath.c_str(), &st), 0);
  ::close(other);
}

TEST_F(Pipe, WithLimitsOnlyClientsThatSentAreHandedOutAndIdleOnesAreDropped) {
  auto server = plat::PipeServer::create(kName);
  ASSERT_TRUE(server);
  std::vector<plat::PipeDrop> drops;
  std::mutex mutex;
  server->setLimits(300, 2, [&](const plat::PeerCredentials&, plat::PipeDrop why) {
    const std::lock_guard lock(mutex);
    drops.push_back(why);
  });
  auto idle = plat::connectPipe(kName);
  auto crowded1 = plat::connectPipe(kName);
  auto crowded2 = plat::connectPipe(kName);
  auto speaker = plat::connectPipe(kName);
  ASSERT_TRUE(idle && crowded1 && crowded2 && speaker);
  ASSERT_TRUE(speaker->writeMessage("request"));
  auto served = server->accept();
  ASSERT_TRUE(served);
  EXPECT_EQ(served->readMessage(64).value_or(""), "request");
  // The others send nothing: the oldest make room for newer ones, the rest time out.
  std::thread stopper([&] {
    // Long enough for the last silent client to reach the 300 limit before shutdown ends the
    // accept() below.
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    server->shutdown();
  });
  EXPECT_FALSE(server->accept());
  stopper.join();
  const std::lock_guard lock(mutex);
  ASSERT_EQ(drops.size(), 3u);
  // With room for two, crowded2 pushes out idle and speaker pushes out crowded1, which makes two
  // TooMany. Only crowded2 is left to time out, so the variable named idle is not the one dropped
  // as Idle.
  EXPECT_EQ(std::count(drops.begin(), drops.end(), plat::PipeDrop::TooMany), 2);
  EXPECT_EQ(std::count(drops.begin(), drops.end(), plat::PipeDrop::Idle), 1);
}

TEST_F(Pipe, ShutdownWakesABlockedAccept) {
  auto server = plat::PipeServer::create(kName);
  std::thread stopper([&] {
    // Gives the main thread time to block in accept() before the shutdown comes.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    server->shutdown();
  });
  EXPECT_FALSE(server->accept());
  stopper.join();
}

TEST_F(Pipe, AnotherUserCannotReachIt) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
  auto server = plat::PipeServer::create(kName);
  ASSERT_TRUE(server);
  const pid_t child = ::fork();
  if (child == 0) {
    // The group has to change first, since a process that has given up root may no longer change
    // it.
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(3);
    auto conn = plat::connectPipe(kName);
    ::_exit(conn && conn->writeMessage("hello") ? 1 : 0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  // 0 means the connection or the write was refused, 1 that the message got through, and 3 that
  // the child could not change user and so proved nothing.
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
