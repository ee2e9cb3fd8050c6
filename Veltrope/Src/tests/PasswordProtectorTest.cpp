#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "LogCapture.h"
#include "PasswordProtector.h"
#include "TestKeyPair.h"

namespace fs = std::filesystem;

namespace {

class PasswordProtectorTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    s_dir = new fs::path(fs::temp_directory_path() /
                         ("jobroad-keys-" + std::to_string(::getpid())));
    fs::remove_all(*s_dir);
    fs::create_directories(*s_dir);
    s_keys = new PasswordKeyFiles(test_keys::MakeKeyPair(s_dir->string(), "main"));
    s_other = new PasswordKeyFiles(test_keys::MakeKeyPair(s_dir->string(), "other"));
  }
  static void TearDownTestSuite() {
    fs::remove_all(*s_dir);
    delete s_dir;
    delete s_keys;
    delete s_other;
  }

  static std::string Encrypt(const PasswordKeyFiles& files, const std::string& clear) {
    std::string cipher = "stale";
    MakePasswordProtector(files)->Encrypt(cipher, clear);
    return cipher;
  }
  static std::string Decrypt(const PasswordKeyFiles& files, const std::string& cipher) {
    std::string clear = "stale";
    MakePasswordProtector(files)->Decrypt(clear, cipher);
    return clear;
  }
  static std::string WriteFile(const std::string& name, const std::string& content) {
    const std::string path = (*s_dir / name).string();
    std::ofstream(path, std::ios::binary) << content;
    ::chmod(path.c_str(), 0600);
    return path;
  }

  static fs::path* s_dir;
  static PasswordKeyFiles* s_keys;
  static PasswordKeyFiles* s_other;
};

fs::path* PasswordProtectorTest::s_dir = nullptr;
PasswordKeyFiles* PasswordProtectorTest::s_keys = nullptr;
PasswordKeyFiles* PasswordProtectorTest::s_other = nullptr;

TEST_F(PasswordProtectorTest, RoundTripsUtf8Passwords) {
  LogCapture log;
  const std::string passwords[] = {"", "secret", "p\xC3\xA4ssw\xC3\xB6rd \xE2\x82\xAC",
                                   std::string(245, 'x')};
  for (const auto& password : passwords) {
    const std::string cipher = Encrypt(*s_keys, password);
    EXPECT_EQ(cipher.size(), 256u);
    EXPECT_EQ(cipher.find(password.empty() ? "\x01\x02\x03" : password), std::string::npos);
    EXPECT_EQ(Decrypt(*s_keys, cipher), password);
  }
  // Random padding: the same password never gives the same bytes twice.
  EXPECT_NE(Encrypt(*s_keys, "secret"), Encrypt(*s_keys, "secret"));
  EXPECT_EQ(log.Text(), "");
}

TEST_F(PasswordProtectorTest, DecryptStopsAtTheFirstZeroByte) {
  EXPECT_EQ(Decrypt(*s_keys, Encrypt(*s_keys, std::string("ab\0cd", 5))), "ab");
}

TEST_F(PasswordProtectorTest, UsesTheConfiguredKeyFiles) {
  SetPasswordKeyFiles(*s_keys);
  std::string cipher;
  std::string clear;
  MakePasswordProtector()->Encrypt(cipher, "secret");
  MakePasswordProtector()->Decrypt(clear, cipher);
  EXPECT_EQ(clear, "secret");
  EXPECT_EQ(Decrypt(*s_keys, cipher), "secret");
  SetPasswordKeyFiles({});
  EXPECT_EQ(GetPasswordKeyFiles().publicKeyFile, "");
}

struct FailureCase {
  const char* name;
  PasswordKeyFiles files;
  std::string expectedLog;
};

TEST_F(PasswordProtectorTest, FailuresGiveEmptyResultsAndClearLogLines) {
  const std::string cipher = Encrypt(*s_keys, "secret");
  const std::string garbage = WriteFile("garbage.pem", "-----BEGIN PRIVATE KEY-----\nnope\n");
  const std::string missing = (*s_dir / "missing.pem").string();

  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> ec(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::string ecPublic = (*s_dir / "ec_public.pem").string();
  test_keys::WritePem(ecPublic, ec.get(), false);
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> rsa(EVP_RSA_gen(1024), EVP_PKEY_free);
  const std::string locked = (*s_dir / "locked_private.pem").string();
  test_keys::WritePem(locked, rsa.get(), true, EVP_aes_128_cbc(), "pass phrase");

  const FailureCase encryptCases[] = {
      {"none configured", {}, "no public key file is configured"},
      {"missing", {missing, ""}, "cannot read the public key file " + missing},
      {"garbage", {garbage, ""}, "the public key file " + garbage + " holds no usable PEM key"},
      {"private in place of public", {s_keys->privateKeyFile, ""}, "holds no usable PEM key"},
      {"not RSA", {ecPublic, ""}, "is not an RSA key"},
  };
  for (const auto& c : encryptCases) {
    LogCapture log;
    EXPECT_EQ(Encrypt(c.files, "secret"), "") << c.name;
    EXPECT_NE(log.Text().find(c.expectedLog), std::string::npos) << c.name << ": " << log.Text();
    EXPECT_EQ(log.Text().find("secret"), std::string::npos) << c.name;
  }

  const FailureCase decryptCases[] = {
      {"none configured", {}, "no private key file is configured"},
      {"missing", {"", missing}, "cannot read the private key file " + missing},
      {"public in place of private", {"", s_keys->publicKeyFile}, "holds no usable PEM key"},
      {"encrypted key", {"", locked}, "holds no usable PEM key"},
      {"other key pair", *s_other, "cannot be decrypted with the key in " + s_other->privateKeyFile},
  };
  for (const auto& c : decryptCases) {
    LogCapture log;
    EXPECT_EQ(Decrypt(c.files, cipher), "") << c.name;
    EXPECT_NE(log.Text().find(c.expectedLog), std::string::npos) << c.name << ": " << log.Text();
    EXPECT_EQ(log.Text().find("secret"), std::string::npos) << c.name;
  }

  LogCapture log;
  EXPECT_EQ(Encrypt(*s_keys, std::string(246, 'x')), "");  // beyond what 2048 bits carry
  EXPECT_NE(log.Text().find("at most 245 bytes"), std::string::npos) << log.Text();
  EXPECT_EQ(Decrypt(*s_keys, "not a cipher"), "");
  EXPECT_EQ(Decrypt(*s_keys, ""), "");
}

TEST_F(PasswordProtectorTest, WarnsAboutAPrivateKeyOthersCanRead) {
  LogCapture log;
  const std::string cipher = Encrypt(*s_keys, "secret");
  ::chmod(s_keys->privateKeyFile.c_str(), 0644);
  EXPECT_EQ(Decrypt(*s_keys, cipher), "secret");
  ::chmod(s_keys->privateKeyFile.c_str(), 0600);
  EXPECT_EQ(log.Text().substr(0, 2), "2 ");  // a warning
  EXPECT_NE(log.Text().find("CPasswordProtectector: the private key file " +
                            s_keys->privateKeyFile + " is accessible to other users"),
            std::string::npos)
      << log.Text();
}

}  // namespace
