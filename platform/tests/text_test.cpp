/*
 * Checks the conversions between UTF-8, wide text, UTF-16, little-endian bytes and Windows-1252,
 * mostly there and back. Strict conversions refuse malformed input, while the lenient one puts
 * U+FFFD in its place.
 */
#include <gtest/gtest.h>

#include "platform/text.h"

namespace {

TEST(Text, Utf8WideRoundTripAndInvalidInput) {
  const std::string utf8 = "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80";  // A é € 😀
  const auto wide = plat::utf8ToWide(utf8);
  ASSERT_TRUE(wide);
  EXPECT_EQ(*wide, std::wstring(L"A\u00E9\u20AC\U0001F600"));
  EXPECT_EQ(plat::wideToUtf8(*wide), utf8);

  // In turn: a cut sequence, an overlong form, a surrogate, a value above U+10FFFF, a byte UTF-8
  // never uses and a stray continuation byte.
  for (const std::string bad : {"\xC3", "\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF", "a\x80"}) {
    EXPECT_FALSE(plat::utf8ToWide(bad)) << "input should be refused";
    EXPECT_FALSE(plat::isValidUtf8(bad));
  }
  // The literal is split because b is a hex digit and would otherwise join the escape.
  EXPECT_EQ(plat::utf8ToWideLenient("a\xFF" "b"), std::wstring(L"a\uFFFDb"));
}

TEST(Text, ValidityHoldsAtEveryPlaceInALongLine) {
  const std::string ascii(40, 'a');
  // Places 0 to 40 put the sequence at the start, the end and across any block boundary a faster
  // scan might use.
  for (std::size_t at = 0; at <= ascii.size(); ++at) {
    const std::string head = ascii.substr(0, at), tail = ascii.substr(at);
    EXPECT_TRUE(plat::isValidUtf8(head + "\xE2\x82\xAC" + tail)) << at;
    EXPECT_FALSE(plat::isValidUtf8(head + "\xE2\x82" + tail)) << at;
    EXPECT_FALSE(plat::isValidUtf8(head + "\x80" + tail)) << at;
  }
  EXPECT_TRUE(plat::isValidUtf8(ascii));
  EXPECT_TRUE(plat::isValidUtf8(""));
}

TEST(Text, Utf16SurrogatesAndLittleEndianBytes) {
  const auto u16 = plat::utf8ToUtf16("\xF0\x9F\x98\x80z");
  ASSERT_TRUE(u16);
  EXPECT_EQ(*u16, (std::u16string{0xD83D, 0xDE00, u'z'}));
  EXPECT_EQ(plat::utf16ToUtf8(*u16), std::optional<std::string>("\xF0\x9F\x98\x80z"));
  EXPECT_FALSE(plat::utf16ToUtf8(std::u16string{0xD83D}));

  const std::string bytes = plat::utf16ToLeBytes(u"S;\u20AC");
  // The length is given because the text holds zero bytes.
  EXPECT_EQ(bytes, std::string("S\0;\0\xAC\x20", 6));
  EXPECT_EQ(plat::leBytesToUtf16(bytes), u"S;\u20AC");
}

TEST(Text, Windows1252Table) {
  struct Case {
    unsigned char byte;
    wchar_t wide;
  };
  for (const Case c : {Case{0x41, L'A'}, Case{0x80, L'\u20AC'}, Case{0x8A, L'\u0160'}, Case{0x9F, L'\u0178'},
                       Case{0xE9, L'\u00E9'}, Case{0x81, L'\u0081'}}) {
    const std::string ansi(1, static_cast<char>(c.byte));
    EXPECT_EQ(plat::cp1252ToWide(ansi), std::wstring(1, c.wide));
    EXPECT_EQ(plat::wideToCp1252(std::wstring(1, c.wide)), ansi);
  }
  EXPECT_EQ(plat::wideToCp1252(L"\u4E2D"), "?");
}

}  // namespace
