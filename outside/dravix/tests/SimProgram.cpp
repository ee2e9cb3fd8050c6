/*
 * Starts a child with its output on a pipe, and exchanges single lines with a control port. A
 * child that wait has not collected is killed and reaped by the destructor.
 */
#include "SimProgram.h"

#include "../sim/ControlToken.h"

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace dravix {

Program::Program(std::vector<std::string> args) {
    int fds[2];
    if (pipe(fds) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its copy of the write end, or readLine would never see the end of
    // output after the child exits.
    close(fds[1]);
    out_ = fdopen(fds[0], "r");
}

Program::~Program() {
    // A pid of -1 would make kill signal every process it may, and a reaped pid may belong to
    // another process.
    if (pid_ > 0 && !waited_) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (out_) fclose(out_);
}

// Keeps the "\n"; an empty string means end of output or no pipe.
std::string Program::readLine() {
    char buf[1024];
    return out_ && fgets(buf, sizeof(buf), out_) ? std::string(buf) : std::string();
}

int Program::wait() {
    int status = 0;
    waitpid(pid_, &status, 0);
    waited_ = true;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

namespace {

std::string answerLine(const Socket& s) {
    std::string answer;
    char c;
    while (s.recvAll(&c, 1) && c != '\n') answer += c;
    return answer;
}

int peerPort(const Socket& s) {
    sockaddr_in a{};
    socklen_t len = sizeof(a);
    return getpeername(s.fd(), reinterpret_cast<sockaddr*>(&a), &len) == 0 ? ntohs(a.sin_port) : -1;
}

}  // namespace

std::string control(const Socket& s, const std::string& line) {
    // The token line is answered too: taken again on an open connection, it changes nothing.
    const std::string token = readControlToken(peerPort(s));
    const std::string out = (token.empty() ? "" : token + "\n") + line + "\n";
    s.sendAll(out.data(), out.size());
    // The token's answer comes first and must be consumed, or it would pass for the line's own.
    if (!token.empty()) {
        const std::string opened = answerLine(s);
        if (opened != "OK") return opened;
    }
    return answerLine(s);
}

}  // namespace dravix
