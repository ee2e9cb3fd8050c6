#pragma once
// MD5 digests (through OpenSSL) and the scrambler of device connection passwords.
#include <cstdint>
#include <memory>
#include <string>

struct evp_md_ctx_st;

struct Md5Context {
  struct Release {
    void operator()(evp_md_ctx_st* ctx) const;
  };
  std::unique_ptr<evp_md_ctx_st, Release> evp;
  unsigned char digest[16] = {};  // filled by Md5Final
};

// Each throws std::runtime_error when the digest cannot be computed (MD5 disabled).
void Md5Init(Md5Context& context);
void Md5Update(Md5Context& context, const char* bytes, uint32_t length);
void Md5Final(Md5Context& context);

// The 32 upper-case hexadecimal digits of the text's MD5 digest: the form in which the server
// compares user passwords. Throws as the functions above.
std::string Md5HexUpper(const std::string& text);

// The stored form of "Output/Password". This is obfuscation that the device ticket
// format dictates, not protection: never log its input or output.
bool EncodeScrambledPassword(const std::string& password, std::string& out);
bool DecodeScrambledPassword(const std::string& text, std::string& out);
