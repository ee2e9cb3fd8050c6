/*
 * Builds the stored form of an account by hashing a fresh random salt together with the password,
 * and checks a later password by repeating that hash with the stored salt. The password itself is
 * not copied into the result.
 */
#include "Credentials.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace dravix {

namespace {

std::string sha256(const std::string& salt, const std::string& password) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    // The chain stops at the first failing step, so len is used only after a successful final. The
    // context is freed before the throw, and freeing a null one does nothing.
    const bool ok = ctx && EVP_DigestInit_ex(ctx, EVP_sha256(), nullptr) == 1 &&
                    EVP_DigestUpdate(ctx, salt.data(), salt.size()) == 1 &&
                    EVP_DigestUpdate(ctx, password.data(), password.size()) == 1 &&
                    EVP_DigestFinal_ex(ctx, digest, &len) == 1;
    EVP_MD_CTX_free(ctx);
    if (!ok) throw std::runtime_error("SHA-256 failed");
    // The digest is raw bytes that may hold zeros, so its length is passed along.
    return std::string(reinterpret_cast<char*>(digest), len);
}

}  // namespace

Credentials Credentials::make(const SimUser& user) {
    Credentials c;
    unsigned char salt[16];
    if (RAND_bytes(salt, sizeof(salt)) != 1) throw std::runtime_error("no random bytes for a salt");
    c.salt.assign(reinterpret_cast<char*>(salt), sizeof(salt));
    c.hash = sha256(c.salt, user.password);
    c.id = user.id;
    c.accessLevel = user.accessLevel;
    c.locked = user.locked;
    c.clientKinds = user.clientKinds;
    return c;
}

bool Credentials::matches(const std::string& password) const {
    const std::string h = sha256(salt, password);
    // CRYPTO_memcmp takes one length for both sides, so the sizes must agree before it runs.
    return h.size() == hash.size() && CRYPTO_memcmp(h.data(), hash.data(), h.size()) == 0;
}

}  // namespace dravix
