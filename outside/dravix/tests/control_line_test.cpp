// dravix-simd's control line is its owner's: a connection is answered only once its first line is
// the server's token, which the server writes to a file only its uid reads, and another uid can
// neither read the token nor steer the server without it.
#include "TempDir.h"
#include "SimProgram.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace dravix;

namespace control_line {

// The operator's access level: what a stranger on the control line would raise.
const std::string kRaise = "set 1 2 User/AccessLevel int 16";
const std::string kRead = "get 1 2 User/AccessLevel";

class ControlLineProgram : public ::testing::Test {
protected:
    ControlLineProgram()
        : program({besideThisProgram("dravix-simd"), "--port", "0", "--seed", DRAVIX_MODEL_SEED, "--root",
                   dir.path() + "/root", "--control-port", "0"}) {
        const std::string ready = program.readLine();
        std::smatch m;
        if (!std::regex_search(ready, m, std::regex(R"(ready port=\d+ control=(\d+) token=(\S+) )"))) {
            ADD_FAILURE() << ready;
            return;
        }
        port = std::stoi(m[1]);
        tokenFile = m[2];
        owner = Socket::connectTo("127.0.0.1", port, std::chrono::seconds(2));
        before = control(owner, kRead);
    }
    ~ControlLineProgram() override {
        if (owner.valid()) control(owner, "quit");
        program.wait();
    }

    TempDir dir{"dravix-control-line"};
    Program program;
    int port = -1;
    std::string tokenFile;
    Socket owner;        // the owner's connection, through the shared helper
    std::string before;  // the operator's level as the server held it at the start
};

// Sends the bytes on a new connection, and nothing more, and reads until the server closes it:
// every answer line.
std::string answersTo(int port, const std::string& bytes) {
    const Socket s = Socket::connectTo("127.0.0.1", port, std::chrono::seconds(2));
    if (!s.valid()) return "no connection";
    s.sendAll(bytes.data(), bytes.size());
    ::shutdown(s.fd(), SHUT_WR);
    std::string all;
    char c;
    while (s.recvAll(&c, 1)) all += c;
    return all;
}

TEST_F(ControlLineProgram, OnlyAConnectionOpeningWithTheTokenIsAnswered) {
    ASSERT_FALSE(tokenFile.empty());
    // The token is this uid's alone: a file of mode 0600 in a folder of mode 0700, both its own.
    struct stat file {}, folder {};
    ASSERT_EQ(stat(tokenFile.c_str(), &file), 0);
    ASSERT_EQ(lstat(tokenFile.substr(0, tokenFile.rfind('/')).c_str(), &folder), 0);
    EXPECT_EQ(file.st_mode & 0777, 0600u);
    EXPECT_EQ(folder.st_mode & 0777, 0700u);
    EXPECT_EQ(file.st_uid, geteuid());
    EXPECT_EQ(folder.st_uid, geteuid());
    EXPECT_EQ(before.rfind("OK", 0), 0u) << before;

    std::string token;
    std::getline(std::ifstream(tokenFile), token);
    ASSERT_EQ(token.size(), 64u);
    const struct {
        const char* what;
        std::string first;
    } refused[] = {{"no token", kRaise},
                   {"a wrong token", std::string(64, 'a')},
                   {"the token cut short", token.substr(0, 63)},
                   {"the token with more", token + " " + kRaise},
                   {"an empty line", ""}};
    for (const auto& c : refused) {
        const std::string answers = answersTo(port, c.first + "\n" + kRaise + "\nget 1 1 User/Password\n");
        // One refusal, then the end: nothing after the first line is done.
        EXPECT_EQ(answers, "ERR a control connection opens with the server's token\n") << c.what;
    }
    EXPECT_EQ(control(owner, kRead), before);

    // With the token first, the lines are answered as before.
    EXPECT_EQ(answersTo(port, token + "\n" + kRead + "\n"), "OK\n" + before + "\n");

    // The file goes with the server.
    EXPECT_EQ(control(owner, "quit"), "OK");
    EXPECT_EQ(program.wait(), 0);
    owner.close();
    EXPECT_FALSE(std::filesystem::exists(tokenFile));
}

// Another uid (nobody) can read no token and is refused without one.
TEST_F(ControlLineProgram, AnotherUidNeitherReadsTheTokenNorSteersTheServer) {
    if (geteuid() != 0) GTEST_SKIP() << "acting as another uid needs root";
    ASSERT_FALSE(tokenFile.empty());
    const std::string lines = kRaise + "\nget 1 1 User/Password\n";
    const std::string refusal = "ERR a control connection opens with the server's token\n";
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Only calls that are safe after a fork; the exit code says what went wrong.
        if (setgid(65534) != 0 || setuid(65534) != 0) _exit(10);
        const int file = open(tokenFile.c_str(), O_RDONLY);
        if (file >= 0 || errno != EACCES) _exit(11);
        const int s = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(static_cast<uint16_t>(port));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (s < 0 || connect(s, reinterpret_cast<sockaddr*>(&a), sizeof(a)) != 0) _exit(12);
        if (write(s, lines.data(), lines.size()) != static_cast<ssize_t>(lines.size())) _exit(13);
        char answer[256];
        size_t got = 0;
        for (ssize_t n; got < sizeof(answer) && (n = read(s, answer + got, sizeof(answer) - got)) > 0;)
            got += static_cast<size_t>(n);
        _exit(got == refusal.size() && memcmp(answer, refusal.data(), got) == 0 ? 0 : 14);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(control(owner, kRead), before);
}

}  // namespace control_line
