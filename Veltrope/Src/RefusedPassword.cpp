/*
 * Remembers one encrypted password for each printer folder by a SHA-256 digest in a small file,
 * and tells whether a given one matches it. The digest is of the encrypted bytes, so the same
 * password encrypted differently does not match.
 */
#include "RefusedPassword.h"

#include <openssl/evp.h>

#include <fstream>
#include <iterator>

#include "platform/files.h"

namespace veltrope {
namespace {

constexpr const char* kMarkFile = "RefusedPassword";

// The digest of the encrypted password in hexadecimal; empty when none can be made.
std::string DigestOf(const std::string& cipher) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  if (cipher.empty() || EVP_Digest(cipher.data(), cipher.size(), digest, &size, EVP_sha256(), nullptr) != 1) return {};
  static const char kHex[] = "0123456789abcdef";
  std::string text;
  for (unsigned int i = 0; i < size; ++i) {
    // High half first: the byte 0xA7 becomes "a7", and the 32 bytes of the digest become 64
    // characters.
    text += kHex[digest[i] >> 4];
    text += kHex[digest[i] & 0xF];
  }
  return text;
}

}  // namespace

bool IsRefusedPassword(const std::string& printerFolder, const std::string& cipher) {
  const std::string digest = DigestOf(cipher);
  // The names are joined as they are, so the folder must end with its separator.
  std::ifstream in(printerFolder + kMarkFile, std::ios::binary);
  const std::string marked((std::istreambuf_iterator<char>(in)), {});
  // A missing file reads as empty text; the first test keeps that from matching an empty digest.
  return !digest.empty() && marked == digest;
}

bool MarkRefusedPassword(const std::string& printerFolder, const std::string& cipher) {
  const std::string digest = DigestOf(cipher);
  // Replaces an earlier mark; mode 0600 leaves the file to its owner.
  return !digest.empty() && plat::replaceFileContents(printerFolder + kMarkFile, digest, 0600);
}

}  // namespace veltrope
