/*
 * Encrypts and decrypts a password with RSA through OpenSSL. Both directions take the same path:
 * ReadKey loads and checks the PEM file, MakeContext sets the padding, then one EVP call asks for
 * the buffer size and a second does the work. The key is read from disk on each call, so a
 * replaced file takes effect at once. OpenSSL failures are logged rather than thrown and leave the
 * output empty. The configured file names sit in one global behind a mutex, and each protector
 * keeps its own copy.
 */
#include "PasswordProtector.h"

#include <sys/stat.h>

#include <mutex>
#include <vector>

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include "Quillet/Quillet.h"

namespace {

struct PkeyFree {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct PkeyCtxFree {
  void operator()(EVP_PKEY_CTX* ctx) const { EVP_PKEY_CTX_free(ctx); }
};
struct BioFree {
  void operator()(BIO* bio) const { BIO_free(bio); }
};
using PkeyPtr = std::unique_ptr<EVP_PKEY, PkeyFree>;
using PkeyCtxPtr = std::unique_ptr<EVP_PKEY_CTX, PkeyCtxFree>;
using BioPtr = std::unique_ptr<BIO, BioFree>;

// Wipes the clear text it held when it goes.
class SecretBuffer {
 public:
  explicit SecretBuffer(std::size_t size) : m_bytes(size) {}
  ~SecretBuffer() { OPENSSL_cleanse(m_bytes.data(), m_bytes.size()); }
  SecretBuffer(const SecretBuffer&) = delete;
  SecretBuffer& operator=(const SecretBuffer&) = delete;
  unsigned char* Data() { return m_bytes.data(); }
  std::size_t Size() const { return m_bytes.size(); }

 private:
  std::vector<unsigned char> m_bytes;
};

// Guards g_files; readers get a copy, so no reference outlives the lock.
std::mutex g_filesLock;
PasswordKeyFiles g_files;

// The reasons OpenSSL queued, oldest first; empties the queue.
std::string OpenSslErrors() {
  std::string text;
  char line[256];
  while (const unsigned long code = ERR_get_error()) {
    ERR_error_string_n(code, line, sizeof line);
    if (!text.empty())
      text += "; ";
    text += line;
  }
  return text.empty() ? "no further detail" : text;
}

// Never asks for a pass phrase: the private key must be stored unencrypted.
int NoPassphrase(char*, int, int, void*) { return -1; }

PkeyPtr ReadKey(const std::string& file, bool isPrivate) {
  const char* const role = isPrivate ? "private" : "public";
  if (file.empty()) {
    QLOG(1, "CPasswordProtectector: no %s key file is configured", role);
    return nullptr;
  }
  // Errors left on this thread's queue by earlier calls would otherwise show up in the messages
  // below.
  ERR_clear_error();
  BioPtr bio(BIO_new_file(file.c_str(), "r"));
  if (!bio) {
    QLOG(1, "CPasswordProtectector: cannot read the %s key file %s: %s", role, file.c_str(),
         OpenSslErrors().c_str());
    return nullptr;
  }
  if (isPrivate) {
    struct stat status {};
    // Mode 0600 & 077 is 0 and passes quietly; 0640 & 077 is 040 and logs a warning. The key is
    // loaded either way.
    if (::stat(file.c_str(), &status) == 0 && (status.st_mode & 077) != 0)
      QLOG(2, "CPasswordProtectector: the private key file %s is accessible to other users",
           file.c_str());
  }
  // Without the callback OpenSSL would prompt on the terminal for an encrypted private key; with
  // it, such a key fails to load and is logged.
  PkeyPtr key(isPrivate ? PEM_read_bio_PrivateKey(bio.get(), nullptr, NoPassphrase, nullptr)
                        : PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr));
  if (!key) {
    QLOG(1, "CPasswordProtectector: the %s key file %s holds no usable PEM key: %s", role,
         file.c_str(), OpenSslErrors().c_str());
    return nullptr;
  }
  // Other key types parse without error too, but the padding set in MakeContext needs an RSA key.
  if (EVP_PKEY_is_a(key.get(), "RSA") != 1) {
    QLOG(1, "CPasswordProtectector: the %s key in %s is not an RSA key", role, file.c_str());
    return nullptr;
  }
  return key;
}

// Null means failure, with the reason still in OpenSSL's queue for the caller to log.
PkeyCtxPtr MakeContext(EVP_PKEY* key, bool decrypt) {
  PkeyCtxPtr ctx(EVP_PKEY_CTX_new_from_pkey(nullptr, key, nullptr));
  if (!ctx)
    return nullptr;
  const int init = decrypt ? EVP_PKEY_decrypt_init(ctx.get()) : EVP_PKEY_encrypt_init(ctx.get());
  if (init <= 0 || EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING) <= 0)
    return nullptr;
  if (decrypt) {
    // Newer libraries answer a bad padding with random bytes instead of an error; a wrong key
    // must be reported, so ask for the error. Libraries without the switch already do that.
    EVP_PKEY_CTX_ctrl_str(ctx.get(), "rsa_pkcs1_implicit_rejection", "0");
    // A library without the switch queues an error for it, which must not appear in a later
    // message.
    ERR_clear_error();
  }
  return ctx;
}

class CPasswordProtectector final : public IPasswordProtectector {
 public:
  explicit CPasswordProtectector(PasswordKeyFiles files) : m_files(std::move(files)) {}

  void Encrypt(std::string& out, const std::string& in) override {
    out.clear();
    const PkeyPtr key = ReadKey(m_files.publicKeyFile, false);
    if (!key)
      return;
    const PkeyCtxPtr ctx = MakeContext(key.get(), false);
    std::size_t size = 0;
    const auto* clear = reinterpret_cast<const unsigned char*>(in.data());
    // With a null output the call only reports the size needed, 256 bytes for a 2048-bit key.
    if (!ctx || EVP_PKEY_encrypt(ctx.get(), nullptr, &size, clear, in.size()) <= 0) {
      QLOG(1, "CPasswordProtectector::Encrypt(): cannot prepare the encryption: %s",
           OpenSslErrors().c_str());
      return;
    }
    std::string cipher(size, '\0');
    if (EVP_PKEY_encrypt(ctx.get(), reinterpret_cast<unsigned char*>(cipher.data()), &size, clear,
                         in.size()) <= 0) {
      // The padding takes at least 11 bytes: a 2048-bit key is 256 bytes long, so at most 245
      // bytes of clear text fit.
      QLOG(1, "CPasswordProtectector::Encrypt(): encryption failed (a %d-bit key takes at most "
              "%d bytes): %s",
           EVP_PKEY_get_bits(key.get()), EVP_PKEY_get_size(key.get()) - 11,
           OpenSslErrors().c_str());
      return;
    }
    cipher.resize(size);
    out = std::move(cipher);
  }

  void Decrypt(std::string& out, const std::string& in) override {
    out.clear();
    const PkeyPtr key = ReadKey(m_files.privateKeyFile, true);
    if (!key)
      return;
    const PkeyCtxPtr ctx = MakeContext(key.get(), true);
    std::size_t size = 0;
    const auto* cipher = reinterpret_cast<const unsigned char*>(in.data());
    if (!ctx || EVP_PKEY_decrypt(ctx.get(), nullptr, &size, cipher, in.size()) <= 0) {
      QLOG(1, "CPasswordProtectector::Decrypt(): cannot prepare the decryption: %s",
           OpenSslErrors().c_str());
      return;
    }
    // The size query gives an upper bound; the next call lowers size to the real length. The
    // buffer is wiped on the failure return as well.
    SecretBuffer clear(size);
    if (EVP_PKEY_decrypt(ctx.get(), clear.Data(), &size, cipher, in.size()) <= 0) {
      QLOG(1, "CPasswordProtectector::Decrypt(): the stored password cannot be decrypted with "
              "the key in %s: %s",
           m_files.privateKeyFile.c_str(), OpenSslErrors().c_str());
      return;
    }
    std::size_t length = 0;
    // Bounded by size, as the clear text need not hold a zero byte; "abc" followed by zeros gives
    // length 3.
    while (length < size && clear.Data()[length] != 0)
      ++length;
    out.assign(reinterpret_cast<const char*>(clear.Data()), length);
  }

 private:
  PasswordKeyFiles m_files;
};

}  // namespace

void SetPasswordKeyFiles(const PasswordKeyFiles& files) {
  std::lock_guard guard(g_filesLock);
  g_files = files;
}

PasswordKeyFiles GetPasswordKeyFiles() {
  std::lock_guard guard(g_filesLock);
  return g_files;
}

std::shared_ptr<IPasswordProtectector> MakePasswordProtector() {
  // Takes a snapshot: later calls of SetPasswordKeyFiles() do not reach a protector already made.
  return MakePasswordProtector(GetPasswordKeyFiles());
}

std::shared_ptr<IPasswordProtectector> MakePasswordProtector(const PasswordKeyFiles& files) {
  return std::make_shared<CPasswordProtectector>(files);
}
