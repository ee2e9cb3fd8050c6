#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "HelperClass/Md5.h"

namespace {
std::string Hex(const unsigned char (&digest)[16]) {
  std::string out;
  char two[3];
  for (unsigned char b : digest) {
    std::snprintf(two, sizeof two, "%02x", b);
    out += two;
  }
  return out;
}
}  // namespace

TEST(Md5, Rfc1321TestSuite) {
  struct Case {
    std::string message;
    const char* digest;
  } cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  for (const Case& c : cases) {
    Md5Context context;
    Md5Init(context);
    // Fed in two pieces: the digest must not depend on how the input is split.
    const size_t half = c.message.size() / 2;
    Md5Update(context, c.message.data(), static_cast<uint32_t>(half));
    Md5Update(context, c.message.data() + half, static_cast<uint32_t>(c.message.size() - half));
    Md5Final(context);
    EXPECT_EQ(Hex(context.digest), c.digest) << c.message;
  }
}

TEST(Md5, HexUpperOfTextBytes) {
  EXPECT_EQ(Md5HexUpper(""), "D41D8CD98F00B204E9800998ECF8427E");
  EXPECT_EQ(Md5HexUpper("message digest"), "F96B697D7CB7938D525A2F31AAF161D0");
  // UTF-8 bytes as given: "Ã¤" is one letter, two bytes.
  EXPECT_EQ(Md5HexUpper("\xc3\xa4"), "8419B71C87A225A2C70B50486FBEE545");
}

TEST(PasswordScrambler, RoundTripsAndWraps) {
  std::string all;
  for (int i = 0; i < 300; ++i) all += static_cast<char>(i * 7 + 3);  // 300 bytes: positions wrap at 256
  for (const std::string& password : {std::string(), std::string("s3cret"), all}) {
    std::string encoded;
    EXPECT_TRUE(EncodeScrambledPassword(password, encoded));
    ASSERT_EQ(encoded.size(), password.size() * 2);
    EXPECT_EQ(encoded.find_first_not_of("0123456789ABCDEF"), std::string::npos);
    std::string decoded;
    EXPECT_TRUE(DecodeScrambledPassword(encoded, decoded));
    EXPECT_EQ(decoded, password);
  }
  // Position 256 uses the same table entries as position 0.
  std::string longer;
  EncodeScrambledPassword(std::string(257, 'x'), longer);
  EXPECT_EQ(longer.substr(512, 2), longer.substr(0, 2));
}

// The stored text lives in the server's device tickets: the tables must never change.
TEST(PasswordScrambler, KnownPasswordsKeepTheirStoredText) {
  const struct {
    std::string password;
    std::string stored;
  } cases[] = {
      {"Plotter-42", "A836F58D62908A8271B6"},
      {std::string("\xff\x00\x7f", 3), "075AE5"},
      // Zero bytes show what both tables give at each of the 256 positions.
      {std::string(256, '\0'),
       "F85A9AF916F5F8AF458442B135E89280A70EACFE787690947C2F29C7BC3843F3"
       "98DDF998D254E267962DE4FE56C4741220504C8B71272317CFA9661E3FFDBAC1"
       "E7E9E11CB7206FC3A46F67B1160F17451F1212326736F65F2A59C45D3DD725E9"
       "2117A9F5CCF5590375D9069F5921568F57FCC31BE303178C2953664A6CCEA912"
       "DE32CE71BCED1A5CDC6483465B9653F02538D63FD3AA18134CE96B478EE23ED5"
       "FB2754C15751CB0E41F4A9B7549E9248F421F694975EF4560F63C9FF1FE94359"
       "076E9AF3AAF8F6EB6E8F0CD68529B474A4147E9E2C0FE78719278912ED560079"
       "A976E9679857B8FA03F5DD747047D6831E4DE1CAAC8C9AB3043CB9767417E81A"},
  };
  for (const auto& c : cases) {
    std::string stored;
    EncodeScrambledPassword(c.password, stored);
    EXPECT_EQ(stored, c.stored);
    std::string password;
    DecodeScrambledPassword(c.stored, password);
    EXPECT_EQ(password, c.password);
  }
}

TEST(PasswordScrambler, AppendsAndReadsOnlyUpperCase) {
  std::string encoded = "keep:";
  EncodeScrambledPassword("pw", encoded);
  EXPECT_EQ(encoded.substr(0, 5), "keep:");
  // Lower-case digits read as 0 nibbles.
  std::string upper, lower, zero;
  DecodeScrambledPassword("AB", upper);
  DecodeScrambledPassword("ab", lower);
  DecodeScrambledPassword("00", zero);
  EXPECT_NE(upper, lower);
  EXPECT_EQ(lower, zero);

  // An odd length takes the last character as a high nibble.
  std::string odd, even;
  DecodeScrambledPassword(encoded.substr(5, 3), odd);
  DecodeScrambledPassword(encoded.substr(5, 3) + "0", even);
  EXPECT_EQ(odd, even);
  EXPECT_EQ(odd.size(), 2u);
}
