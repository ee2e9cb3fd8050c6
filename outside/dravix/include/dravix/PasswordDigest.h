// The form of a user's "User/Password" as the clients write it and the server keeps it: the MD5
// digest of the UTF-8 password in 32 hexadecimal digits (upper case as written; compared without
// case). The digest of the empty text is no password.
#pragma once

#include <algorithm>
#include <cctype>
#include <string_view>

namespace dravix {

constexpr const char* DRAVIX_PASSWORD_KEY = "User/Password";
constexpr std::string_view DRAVIX_EMPTY_PASSWORD_DIGEST = "D41D8CD98F00B204E9800998ECF8427E";
constexpr size_t DRAVIX_PASSWORD_DIGEST_LEN = 32;

// True for the digest of a password that is not empty.
inline bool isPasswordDigest(std::string_view text) {
    if (text.size() != DRAVIX_PASSWORD_DIGEST_LEN) return false;
    if (!std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c) != 0; })) return false;
    return !std::equal(text.begin(), text.end(), DRAVIX_EMPTY_PASSWORD_DIGEST.begin(),
                       [](unsigned char a, unsigned char b) { return std::toupper(a) == b; });
}

}  // namespace dravix
