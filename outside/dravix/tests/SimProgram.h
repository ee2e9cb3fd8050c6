// dravix-simd as a child process for tests, and one line over its control port.
#pragma once

#include "../protocol/Socket.h"

#include <sys/types.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace dravix {

class Program {
public:
    // Starts args[0] with its standard output on a pipe.
    explicit Program(std::vector<std::string> args);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    std::string readLine();
    int wait();  // the exit code, -1 when it did not exit normally

private:
    pid_t pid_ = -1;
    FILE* out_ = nullptr;
    bool waited_ = false;
};

// A file beside the running test program (its programs and libraries), whatever the working
// folder.
inline std::string besideThisProgram(const std::string& name) {
    return (std::filesystem::canonical("/proc/self/exe").parent_path() / name).string();
}

// Sends one control line and returns the answer line without its "\n". The server's token (the
// file of its control port that this uid reads) goes ahead of it, so that any connection to a
// control port of this uid's server takes the line.
std::string control(const Socket& s, const std::string& line);

}  // namespace dravix
