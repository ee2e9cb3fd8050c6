/*
 * Makes a random token for a control port and leaves it in a file named by the port, in a folder
 * only the current user can enter. The constructor makes the token, checks the folder and then
 * writes the file; matches compares a client's line with the token, and the destructor removes the
 * file. Reader and writer build the path with the same function, so they agree on it.
 */
#include "ControlToken.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dravix {

namespace {

std::string tokenFolder() {
    return (std::filesystem::temp_directory_path() / ("dravix-simd-" + std::to_string(geteuid()))).string();
}

// The folder exists, is a folder (not a link to one), this uid's and no one else's to enter.
bool privateFolder(const std::string& folder) {
    // An existing folder passes here and is judged by the lstat below, which does not follow a
    // link, so a link fails S_ISDIR.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return false;
    struct stat st {};
    if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != geteuid()) return false;
    return (st.st_mode & 077) == 0 || ::chmod(folder.c_str(), 0700) == 0;
}

std::string randomHex(size_t bytes) {
    std::string raw(bytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(raw.data()), static_cast<int>(bytes)) != 1) return {};
    static const char hex[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : raw) {
        out += hex[c >> 4];
        out += hex[c & 0xF];
    }
    return out;
}

// Writes the text into a new file of mode 0600 and moves it to `path` whole.
bool writePrivate(const std::string& path, const std::string& text) {
    std::string temp = path + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());  // mode 0600
    if (fd < 0) return false;
    const std::string line = text + "\n";
    const bool written = ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
    const bool closed = ::close(fd) == 0;
    // rename replaces the path in one step, so a reader finds no half-written token.
    if (written && closed && ::rename(temp.c_str(), path.c_str()) == 0) return true;
    ::unlink(temp.c_str());
    return false;
}

}  // namespace

std::string controlTokenPath(int port) { return tokenFolder() + "/control-" + std::to_string(port) + ".token"; }

std::string readControlToken(int port) {
    std::ifstream in(controlTokenPath(port));
    std::string token;
    std::getline(in, token);
    return token;
}

ControlToken::ControlToken(int port) : text_(randomHex(32)) {
    const std::string path = controlTokenPath(port);
    if (!text_.empty() && privateFolder(tokenFolder()) && writePrivate(path, text_)) path_ = path;
}

ControlToken::~ControlToken() {
    if (valid()) ::unlink(path_.c_str());
}

bool ControlToken::matches(const std::string& line) const {
    // The sizes must agree first, as CRYPTO_memcmp reads text_.size() bytes from both; its time
    // does not depend on where they differ. An empty token matches nothing, not even an empty
    // line.
    return !text_.empty() && line.size() == text_.size() && CRYPTO_memcmp(line.data(), text_.data(), text_.size()) == 0;
}

}  // namespace dravix
