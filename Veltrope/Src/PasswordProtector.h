#pragma once
// Encryption of the stored login password: RSA with PKCS#1 v1.5 padding under a key pair that
// the configuration names as PEM files (public key: SubjectPublicKeyInfo, private key: PKCS#8).
#include <memory>
#include <string>

class IPasswordProtectector {
 public:
  virtual ~IPasswordProtectector() = default;
  // out holds exactly the cipher bytes; empty (and the reason logged) on any failure.
  virtual void Encrypt(std::string& out, const std::string& in) = 0;
  // out holds the clear text up to its first zero byte; empty (and logged) on any failure.
  virtual void Decrypt(std::string& out, const std::string& in) = 0;
};

struct PasswordKeyFiles {
  std::string publicKeyFile;
  std::string privateKeyFile;
};

// The key files that MakePasswordProtector() uses, set from the configuration. None by default.
void SetPasswordKeyFiles(const PasswordKeyFiles& files);
PasswordKeyFiles GetPasswordKeyFiles();

std::shared_ptr<IPasswordProtectector> MakePasswordProtector();
std::shared_ptr<IPasswordProtectector> MakePasswordProtector(const PasswordKeyFiles& files);
