// The toolkit routines of the ticket library.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <thread>

#include "TempFolder.h"
#include "TicketTestUtil.h"
#include "ConfigSupport.h"
#include "Semaphore.h"
#include "Support.h"

namespace {

// The routine changes the string in place. The five XML marks become named entities, and bytes
// above ASCII become decimal references of their code, for example 0xE4 gives &#228;.
TEST(Support, EscapeXmlEntities) {
  struct Case {
    std::string in, out;
  };
  for (const Case& c : {Case{"a<b&c", "a&lt;b&amp;c"}, Case{"\"", "&quot;"}, Case{"'>", "&apos;&gt;"},
                        Case{"\xE4\xC4\xD6\xDC\xF6\xFC\xDF", "&#228;&#196;&#214;&#220;&#246;&#252;&#223;"},
                        Case{"plain", "plain"}, Case{"", ""}}) {
    std::string text = c.in;
    EscapeXmlEntities(text);
    EXPECT_EQ(text, c.out) << c.in;
  }
}

// True needs at least one complete multi-byte sequence, so plain ASCII and empty text are false. A
// broken lead byte does not end the search: in C3 C3 A4 the first byte is passed over and C3 A4
// counts.
TEST(Support, IsUtf8Text) {
  struct Case {
    const char* text;
    bool utf8;
  };
  for (const Case& c : {Case{"\xC3\xA4", true}, Case{"\xF0\x9F\x98\x80", true}, Case{"plain ascii", false},
                        Case{"end\xC3", false}, Case{"", false}, Case{"x\xE2\x82\xAC", true}, Case{"\xE2\x82", false},
                        Case{"\xC3\xC3\xA4", true}}) {
    EXPECT_EQ(IsUtf8Text(c.text), c.utf8) << c.text;
    EXPECT_EQ(IsUtf8Text(std::string(c.text)), c.utf8);
  }
  EXPECT_FALSE(IsUtf8Text(static_cast<const char*>(nullptr)));
}

// Accepts UTF-16 text as hex digits in angle brackets, with or without the FEFF mark, or as raw
// bytes after a byte order mark, and gives one byte per character, so 00E4 becomes 0xE4. Input
// that does not decode comes back unchanged: seven digits, a non-hex digit, an odd byte or the
// lone surrogate D800.
TEST(Support, DecodePsTextString) {
  struct Case {
    std::string in, out;
  };
  // In the case of five raw bytes the backslash is removed before the bytes are paired. That
  // leaves 28 00, which in little-endian order is an opening parenthesis.
  for (const Case& c : {Case{"<00410042>", "AB"}, Case{"<FEFF00410042>", "AB"}, Case{"<0041004>", "<0041004>"},
                        Case{"<00E4>", "\xE4"}, Case{std::string("\xFE\xFF\x00\x41", 4), "A"},
                        Case{std::string("\xFF\xFE\x41\x00", 4), "A"}, Case{"plain text", "plain text"},
                        Case{"<zz41>", "<zz41>"}, Case{std::string("\xFF\xFE\x41", 3), std::string("\xFF\xFE\x41", 3)},
                        Case{std::string("\xFF\xFE\\(\x00", 5), "("}, Case{"x", "x"},
                        Case{"<D800>", "<D800>"}}) {
    EXPECT_EQ(DecodePsTextString(c.in), c.out) << c.in;
  }
}

TEST(Support, NumberRoutines) {
  // The step is stretched so that a whole number of steps fills the length: three steps of 3.33
  // make 10.
  EXPECT_DOUBLE_EQ(FitStep(3.0, 10.0), 10.0 / 3.0);
  EXPECT_EQ(FitStep(3.0, 10.0), 3.3333333333333335);
  // NaN is the answer when no step fits: a step longer than the length, a step of zero or less, or
  // a length of zero.
  for (auto [step, length] : {std::pair{11.0, 10.0}, {0.0, 10.0}, {-1.0, 10.0}, {1.0, 0.0}})
    EXPECT_TRUE(std::isnan(FitStep(step, length))) << step << " " << length;
  // The tolerance is applied before rounding, so 2.999 counts as 3 when rounding down and 3.001 as
  // 3 when rounding up.
  EXPECT_EQ(RoundDownWithTolerance(2.999, 0.001), 3);
  EXPECT_EQ(RoundUpWithTolerance(3.001, 0.001), 3);
  // Results outside the target type are held at its limits: -5 becomes 0 in the unsigned form, and
  // 1e12 becomes INT32_MAX.
  EXPECT_EQ(RoundDownWithToleranceU(-5.0, 0.0), 0u);
  EXPECT_EQ(RoundUpWithTolerance(1e12, 0.0), INT32_MAX);
  // 7.4 / 2.5 is 2.96, which rounds to 3 and gives 7.5. A multiple of 0 leaves the value alone.
  EXPECT_EQ(RoundToMultiple(7.4, 2.5), 7.5);
  EXPECT_EQ(RoundToMultiple(7.4, 0), 7.4);
  // 1.26 * 4 is 5.04, which rounds to 5, and 5 / 4 is 1.25.
  EXPECT_EQ(RoundToFraction(1.26, 4), 1.25);
  EXPECT_EQ(SnapToInteger(2.0001, 0.001), 2.0);
  EXPECT_EQ(SnapToInteger(2.1, 0.001), 2.1);
  EXPECT_EQ(SnapToInteger(0.0004, 0.001), 0.0);
  EXPECT_TRUE(IsNanOrInfiniteFloat(INFINITY));
  EXPECT_FALSE(IsNanOrInfiniteFloat(1.0f));
  EXPECT_EQ(DoubleToUInt64(2.9), 2u);
  EXPECT_EQ(DoubleToUInt64(-2.9), 0u);
  EXPECT_EQ(DoubleToUInt64(NAN), UINT64_MAX);
}

TEST(Support, AnsiConversions) {
  char buffer[64];
  // Byte 0x80 stands for the euro sign, as in Windows-1252; in Latin-1 it would be a control
  // character.
  EXPECT_STREQ(AnsiToUtf8(buffer, "\xE4\x80", sizeof buffer), "\xC3\xA4\xE2\x82\xAC");
  EXPECT_STREQ(Utf8ToAnsi(buffer, "\xC3\xA4\xE2\x82\xAC", sizeof buffer), "\xE4\x80");
  // The decomposed form writes the letter a followed by the combining diaeresis U+0308.
  EXPECT_STREQ(AnsiToUtf8Decomposed(buffer, "\xE4", sizeof buffer), "a\xCC\x88");
  // Three umlauts need six bytes and a closing zero, but only four are offered. The result is null
  // with the buffer emptied, not a shortened text.
  EXPECT_EQ(AnsiToUtf8(buffer, "\xE4\xE4\xE4", 4), nullptr);  // does not fit
  EXPECT_STREQ(buffer, "");
  EXPECT_EQ(AnsiToUtf8(std::string("\xE9")), "\xC3\xA9");
  EXPECT_EQ(Utf8ToAnsi(std::string("\xE2\x82\xAC")), "\x80");
  wchar_t wide[8];
  EXPECT_STREQ(AnsiToWide(wide, "\x80", 8), L"\u20AC");
  EXPECT_STREQ(WideToAnsi(buffer, L"\u20AC", sizeof buffer), "\x80");
  EXPECT_TRUE(NeedsConversion("a\x7F"));
  EXPECT_TRUE(NeedsConversion("\xE4"));
  EXPECT_FALSE(NeedsConversion("tab\tcr\rlf\nff\f"));
  EXPECT_EQ(ConversionBufferSize("abc"), 16u);
  EXPECT_EQ(LastCharIndex(""), -1);

  char* copy = DuplicateConverted("\xC3\xA4", true, true);
  EXPECT_STREQ(copy, "\xE4");
  // FreeConverted gets the same flag value that was used when the copy was made; keep the two
  // calls paired.
  FreeConverted(copy, true);
  copy = DuplicateConverted("plain", false, false);
  EXPECT_STREQ(copy, "plain");
  FreeConverted(copy, false);
  EXPECT_EQ(DuplicateConverted(nullptr, true, false), nullptr);

  STICKET_MULTIPAR records[] = {{"A", STICKET_TYPE_STRING, const_cast<char*>("\xC3\xA4"), -1, false},
                                {"B", STICKET_TYPE_STRING, const_cast<char*>("plain"), -1, false},
                                {nullptr, 0, nullptr, 0, false}};
  // Holds two arrays. The converted one gets new text only where a string needs it, so the plain
  // value keeps the caller's pointer, while the original one still points at the caller's values.
  ConvertedParameterArray pair;
  ASSERT_TRUE(ConvertParameterArray(pair, records, true));
  EXPECT_STREQ(static_cast<const char*>(pair.converted[0].value), "\xE4");
  EXPECT_EQ(pair.converted[1].value, records[1].value);
  EXPECT_EQ(pair.original[0].value, records[0].value);
  FreeConvertedParameterArray(pair);
  EXPECT_EQ(pair.converted, nullptr);
}

// A table maps each byte to another, and a zero entry makes CharTableTranslate drop the byte. In
// a1b2c both digits vanish and a and b turn into X, which leaves XXc.
TEST(Support, CharTables) {
  CharTable t;
  CharTableInit(t, true);
  EXPECT_EQ(CharTableLookup(t, 'a'), 'a');
  CharTableSetRange(t, '0', '9', CharTableFill::Zero);
  CharTableSetChars(t, "ab", CharTableFill::Value, 'X');
  CharTableSetChars(t, nullptr, CharTableFill::Zero);
  EXPECT_EQ(CharTableTranslate(t, "a1b2c"), "XXc");
  // Starting with false leaves every entry at zero, so only the range set to Identity afterwards
  // gets through.
  CharTableInit(t, false);
  CharTableSetRange(t, 'a', 'c', CharTableFill::Identity);
  EXPECT_EQ(CharTableTranslate(t, "abcdef"), "abc");
}

TEST(Support, SemaphoreWaits) {
  Semaphore one(1);
  EXPECT_TRUE(one.Wait(true));
  // The single unit is already taken, and false means not to wait, so this returns at once.
  EXPECT_FALSE(one.Wait(false));
  EXPECT_EQ(one.GetState(), Semaphore::Idle);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(one.WaitTimed(true, 1, true));
  const auto waited = std::chrono::steady_clock::now() - start;
  // The lower bound sits a little under the one second asked for, to allow for timer rounding; the
  // upper one leaves room for a busy machine.
  EXPECT_GE(waited, std::chrono::milliseconds(950));
  EXPECT_LT(waited, std::chrono::seconds(3));

  Semaphore s;
  std::thread poster([&] {
    // The pause makes it likely that the main thread is already blocked in Wait when the post
    // arrives. The test passes in either order.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    s.PostMany(2);
  });
  EXPECT_TRUE(s.Wait(true));
  poster.join();
  EXPECT_EQ(s.GetCount(), 1);
  EXPECT_EQ(s.GetState(), Semaphore::Took);
  // The calls up to Unlock run with the lock held by the test. The count was 1 before them and is
  // 4 after Pulse, which fits one unit taken, three added and one more from Pulse.
  s.Lock();
  EXPECT_EQ(s.TryWaitUnlocked(false), 1);
  EXPECT_EQ(s.TryWaitUnlocked(true), 2);
  EXPECT_EQ(s.AddUnlocked(3), 3);
  s.Unlock();
  s.Pulse();
  EXPECT_EQ(s.GetCount(), 4);

  EventHandle event;
  ASSERT_TRUE(CreateEventHandle(&event));
  EXPECT_EQ(WaitEventHandle(&event, 1), AutoResetEvent::kTimedOut);
  event->Set();
  EXPECT_EQ(WaitEventHandle(&event, 1000), AutoResetEvent::kSignalled);
  EXPECT_EQ(WaitEventHandle(&event, 1), AutoResetEvent::kTimedOut);  // auto-reset
  CloseEventHandle(&event);
  EXPECT_EQ(WaitEventHandle(&event, 1), AutoResetEvent::kTimedOut);
}

TEST(Support, FoldersAndNames) {
  TempFolder dir;
  WriteFile(dir.File("a.xml"), "x");
  WriteFile(dir.File("b.txt"), "x");
  WriteFile(dir.File("ab.xml"), "x");
  // The old entry shows that ListDirectory empties the list before filling it, also when the
  // folder does not exist.
  std::list<std::string> names{"stale"};
  ListDirectory(names, dir.path + "/", ".xml");
  // A folder is read in no fixed order, so the names are sorted before they are compared.
  names.sort();
  EXPECT_EQ(names, (std::list<std::string>{"a.xml", "ab.xml"}));
  // What follows the last slash is a prefix for the names: a selects a.xml and ab.xml, and the
  // names come back without the folder.
  ListDirectory(names, dir.path + "/a", ".xml");
  names.sort();
  EXPECT_EQ(names, (std::list<std::string>{"a.xml", "ab.xml"}));
  ListDirectory(names, dir.path + "/", "");
  // Three files plus the two dot entries. This has to run before CreateDirectories, which adds
  // another entry to the folder.
  EXPECT_EQ(names.size(), 5u);  // "." and ".." too
  ListDirectory(names, "/no/such/folder/", "");
  EXPECT_TRUE(names.empty());

  CreateDirectories(dir.path + "/one/two/three");
  EXPECT_TRUE(Exists(dir.path + "/one/two/three"));
  std::time_t when = 0;
  EXPECT_TRUE(GetFileModificationTime(dir.File("a.xml"), when));
  EXPECT_GT(when, 0);
  EXPECT_FALSE(GetFileModificationTime(dir.File("missing"), when));

  std::vector<std::string> parts;
  // Each character of the last argument is a separator. A separator at the very start yields an
  // empty first part, but two in a row inside the text do not.
  SplitString(",a,,b;c", parts, ",;");
  EXPECT_EQ(parts, (std::vector<std::string>{"", "a", "b", "c"}));
  EXPECT_EQ(MeasureUnitName(4), "Feet");
  EXPECT_THROW(Utf8ToWideChecked("\xC3"), std::range_error);
  EXPECT_EQ(Utf8ToWideChecked("\xC3\xA4"), L"\u00E4");
}

}  // namespace
