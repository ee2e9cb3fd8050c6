#pragma once
// Generates an RSA key pair for a test and stores it as PEM files, the public key as
// SubjectPublicKeyInfo and the private key as unencrypted PKCS#8, readable by the owner only.
#include <sys/stat.h>

#include <memory>
#include <stdexcept>
#include <string>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include "PasswordProtector.h"

namespace test_keys {

inline void WritePem(const std::string& path, EVP_PKEY* key, bool isPrivate,
                     const EVP_CIPHER* cipher = nullptr, const char* passphrase = nullptr) {
  BIO* bio = BIO_new_file(path.c_str(), "w");
  if (bio == nullptr)
    throw std::runtime_error("cannot create " + path);
  const int ok = isPrivate ? PEM_write_bio_PKCS8PrivateKey(bio, key, cipher, nullptr, 0, nullptr,
                                                           const_cast<char*>(passphrase))
                           : PEM_write_bio_PUBKEY(bio, key);
  BIO_free(bio);
  ::chmod(path.c_str(), 0600);
  if (ok != 1)
    throw std::runtime_error("cannot write " + path);
}

// Writes <folder>/<name>_public.pem and <folder>/<name>_private.pem.
inline PasswordKeyFiles MakeKeyPair(const std::string& folder, const std::string& name,
                                    unsigned bits = 2048) {
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_RSA_gen(bits), EVP_PKEY_free);
  if (!key)
    throw std::runtime_error("cannot generate an RSA key");
  PasswordKeyFiles files{folder + "/" + name + "_public.pem", folder + "/" + name + "_private.pem"};
  WritePem(files.publicKeyFile, key.get(), false);
  WritePem(files.privateKeyFile, key.get(), true);
  return files;
}

}  // namespace test_keys
