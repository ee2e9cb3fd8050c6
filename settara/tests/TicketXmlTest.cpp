// The ticket file format: writer bytes, escapes, number texts and the tolerant reader.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdio>

#include <sstream>
#include <string_view>
#include <vector>

#include "TempFolder.h"
#include "TicketTestUtil.h"
#include "WriterCases.h"
#include "settara/TicketXml.h"

namespace {

// Reads a file text into a fresh memory ticket, as the file ticket's load does.
TicketPtr ReadIntoTicket(const std::string& text) {
  TicketPtr t(CreateTicket(nullptr));
  // The reader's verdict is dropped here, so a damaged text still gives a ticket holding the
  // values handed out before the damage. A test that cares about the verdict has to call
  // ReadTicketXml itself.
  ReadTicketXml(text, [&](const TicketXmlValue& v) {
    // Appending turns a repeated element into an array: the first value makes a scalar, the second
    // makes two elements. With a plain whole-key write the last one would win. The key goes in as
    // a bare pointer, so it has to be zero-terminated.
    t->SetParameter(t->handle, v.key.data(), v.type, v.value, STICKET_INDEX_APPEND);
  });
  return t;
}

std::string WriteTicket(STICKET_ACCESS* t) {
  STICKET_VALUEMAP map;
  // Copy through the table so the writer sees what a ticket holds.
  SETMULTIPAR_LIST all;
  SnapshotByKeys(all, t, nullptr);
  // Without an array to copy the map stays empty, and the writer then gives the self-closed root
  // element checked in GoldenTwoKeyFile.
  if (auto* a = all.GetArray()) map.SetMulti(a);
  return WriteTicketXml(map);
}

// Login is set first but Log comes out first, because the map orders whole keys by bytes: after
// the common "Log", the slash (0x2F) sorts before "i" (0x69). The literal also fixes tabs for
// indentation and CR LF line ends.
TEST(TicketXml, GoldenTwoKeyFile) {
  STICKET_VALUEMAP map;
  map.Set("Login/User", STICKET_TYPE_STRING, "admin", -1);
  const int32_t four = 4;
  map.Set("Log/Level", STICKET_TYPE_INT, &four, -1);
  EXPECT_EQ(WriteTicketXml(map),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
            "<ticket>\r\n"
            "\t<Log>\r\n"
            "\t\t<Level type=\"int\">4</Level>\r\n"
            "\t</Log>\r\n"
            "\t<Login>\r\n"
            "\t\t<User type=\"string\">admin</User>\r\n"
            "\t</Login>\r\n"
            "</ticket>\r\n");
  STICKET_VALUEMAP empty;
  EXPECT_EQ(WriteTicketXml(empty), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<ticket />\r\n");
}

TEST(TicketXml, BestDoubleTable) {
  struct Case {
    double v;
    const char* text;
  };
  // The texts take several forms. 123456.5 stays plain, 1234567.5 gets a two-digit exponent, and
  // 12345678.9 becomes 12.3456789 times ten to the 6 with a three-digit exponent that is a
  // multiple of three. A mantissa without a fraction keeps its point, as in "500.e-003" for 0.5.
  // Infinity shares the text of NaN, so the file can't tell the two apart.
  for (const Case& c : {Case{3.25, "3.25"}, Case{123456.5, "123456.5"}, Case{1234567.5, "1.2345675e+06"},
                        Case{12345678.9, "12.3456789e+006"}, Case{0.5, "500.e-003"}, Case{0.001, "1.e-03"},
                        Case{0.1, "100.00000000000001e-003"}, Case{2.5e10, "25.e+009"},
                        Case{1e-5, "10.000000000000001e-006"}, Case{1e300, "1.0000000000000001e+300"},
                        Case{-0.75, "-750.e-003"}, Case{NAN, "1.#QNAN"}, Case{INFINITY, "1.#QNAN"}}) {
    EXPECT_EQ(BestDouble(c.v), c.text) << c.v;
  }
}

TEST(TicketXml, UnescapeTable) {
  struct Case {
    const char* in;
    std::string out;
  };
  // Hex escapes count only with two upper-case digits: \x3C decodes, while \x3c and \x4g stay as
  // written. An escape cut off by the end of the text is dropped, so "end\x4" gives "end". XML
  // entities are not touched. The zero byte is built with a count because a literal would end at
  // it and compare as empty.
  for (const Case& c : {Case{"\\", ""}, Case{"a\\\\b", "a\\b"}, Case{"\\r\\n\\t", "\r\n\t"},
                        Case{"\\x3C\\x3E", "<>"}, Case{"\\x4g", "\\x4g"}, Case{"\\x3c", "\\x3c"},
                        Case{"end\\", "end"}, Case{"end\\x", "end"}, Case{"end\\x4", "end"},
                        Case{"\\q", "\\q"}, Case{"\\x00", std::string(1, '\0')}, Case{"&amp;", "&amp;"}}) {
    EXPECT_EQ(UnescapeTicketText(c.in), c.out) << c.in;
  }
  // The reader folds runs of white space into one space, so the second of two neighbouring spaces
  // is written as \x20 to survive. A single space needs no escape.
  EXPECT_EQ(EscapeTicketText("a  b"), "a \\x20b");
  EXPECT_EQ(EscapeTicketText("<&>\"'"), "\\x3C&\\x3E\"'");
  // A lone backslash stands for the empty text, and UnescapeTicketText turns it back into nothing,
  // as the first row of the table above shows.
  EXPECT_EQ(EscapeTicketText(""), "\\");
  // Bytes outside plain ASCII are escaped one by one, not as characters: the two UTF-8 bytes of
  // one letter give \xC3 and \xA4.
  EXPECT_EQ(EscapeTicketText("\xC3\xA4\x7F"), "\\xC3\\xA4\\x7F");
}

TEST(TicketXml, RoundTripEveryTypeAndEscape) {
  TicketPtr t(CreateTicket(nullptr));
  T w{t.get()};
  const double d100 = 100.0, half = 0.5, nan = NAN, inf = INFINITY, tiny = 4.9e-324, neg = -1234.5678;
  // This is -(2^53 + 1), the first magnitude a double can't hold exactly, so a detour through
  // double anywhere on the way would change the last digit.
  const int64_t i64 = -9007199254740993LL;
  const uint64_t u64 = 18446744073709551615ULL;
  // The bytes cover what text handling would spoil: a leading zero that ends a C string, a control
  // byte, a double space that folding would shorten, the escape character itself and a byte above
  // ASCII.
  const char bytes[] = {0, 1, 'a', ' ', ' ', '\\', '\xFF'};
  const STICKET_BINSTR bin{bytes, sizeof bytes}, emptyBin{nullptr, 0};
  w.Set("Num/Whole", STICKET_TYPE_DOUBLE, &d100);
  w.Set("Num/Half", STICKET_TYPE_DOUBLE, &half);
  w.Set("Num/Nan", STICKET_TYPE_DOUBLE, &nan);
  w.Set("Num/Inf", STICKET_TYPE_DOUBLE, &inf);
  w.Set("Num/Tiny", STICKET_TYPE_DOUBLE, &tiny);
  w.Set("Num/Neg", STICKET_TYPE_DOUBLE, &neg);
  w.Set("Num/I64", STICKET_TYPE_INT64, &i64);
  w.Set("Num/U64", STICKET_TYPE_UINT64, &u64);
  for (int v : {1, 2, 3}) w.SetInt("Arr", v, -2);
  const std::vector<std::string> strings = {"a  b", "<&>", "&amp;", "", " lead", "trail ", " ", "tab\tcr\rlf\n",
                                            "back\\slash", "\xC3\xA4 umlaut", "quote\"apos'"};
  // Index -2 appends, so all the strings land in one array. That also checks that repeated
  // elements come back in the order written, with the empty string keeping its place among them.
  for (const auto& s : strings) w.Set("Str/S", STICKET_TYPE_STRING, s.c_str(), -2);
  w.Set("Bin/B", STICKET_TYPE_BINSTR, &bin);
  w.Set("Bin/Empty", STICKET_TYPE_BINSTR, &emptyBin);
  // A holds a value and also has a child, so its element must carry both text and a nested
  // element.
  w.SetInt("A", 5);
  w.SetInt("A/B", 6);

  const std::string text = WriteTicket(t.get());
  EXPECT_NE(text.find("<Whole type=\"int\">100</Whole>"), std::string::npos);
  EXPECT_NE(text.find("<Half type=\"double\">500.e-003</Half>"), std::string::npos);
  EXPECT_NE(text.find("<Nan type=\"double\">1.#QNAN</Nan>"), std::string::npos);
  EXPECT_NE(text.find("<S type=\"string\">\\x3C&\\x3E</S>"), std::string::npos);
  EXPECT_NE(text.find("<S type=\"string\">a \\x20b</S>"), std::string::npos);
  EXPECT_NE(text.find("<Empty type=\"binstr\">\\</Empty>"), std::string::npos);
  // No two spaces may stand together anywhere in the file, since the reader would fold them. This
  // works as a check on the whole text because indentation uses tabs.
  EXPECT_EQ(text.find("  "), std::string::npos);

  TicketPtr back = ReadIntoTicket(text);
  // Comparing walks allows for changes of form that keep the value: the double 100 is written with
  // type int, and a level 8000 walk reports whole doubles as int on both sides.
  EXPECT_EQ(WalkAll(back.get(), 8000), WalkAll(t.get(), 8000));
  double d = 0;
  // Infinity was already stored as a quiet NaN when it was set, so NaN is the expected result here
  // and not a loss in the file.
  EXPECT_TRUE(back->GetParameter(back->handle, "Num/Inf", STICKET_TYPE_DOUBLE, &d, -1));
  EXPECT_TRUE(std::isnan(d));
  STICKET_BINSTR got{};
  EXPECT_TRUE(back->GetParameter(back->handle, "Bin/B", STICKET_TYPE_BINSTR, &got, -1));
  // Both strings are built with a length, because the first byte is zero and a C string compare
  // would see two empty texts.
  EXPECT_EQ(std::string(static_cast<const char*>(got.data), got.length), std::string(bytes, sizeof bytes));
}

TEST(TicketXml, KeysThatAreNotElementNamesReadBackUnchanged) {
  TicketPtr t(CreateTicket(nullptr));
  T w{t.get()};
  const std::vector<std::string> keys = {"Media/Preset Name", "9Lives/x", "A//B", "/Lead", "a\"b>c</d>/e",
                                         "Out/<script>", "Plain/_", "Wild/*", "Wild/Real"};
  for (const auto& k : keys) w.SetInt(k.c_str(), 1);
  w.SetInt("Skipped/", 2);  // an empty last segment has no element
  const std::string text = WriteTicket(t.get());
  EXPECT_EQ(text.find("<script>"), std::string::npos);
  // A segment that can't be an element name is written as an element called "_" with the real
  // segment in a name attribute.
  EXPECT_NE(text.find("\t<Media>\r\n\t\t<_ type=\"int\" name=\"Preset Name\">1</_>"), std::string::npos);
  TicketPtr back = ReadIntoTicket(text);
  std::vector<std::string> got;
  for (const auto& r : WalkAll(back.get(), 8000)) got.push_back(r.key);
  // The walk returns keys in byte order, whatever the order of writing, so the expected list has
  // to be sorted before the compare.
  std::vector<std::string> expected = keys;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(got, expected);
}

TEST(TicketXml, TicketSegmentsSurviveASaveAndReload) {
  TicketPtr t(CreateTicket(nullptr));
  T w{t.get()};
  // The reader leaves out inner elements called "ticket", so a real segment of that name with
  // children would vanish unless the writer marks it. The keys cover it first, in the middle and
  // last, with and without children. They are listed in byte order, which lets the walk be
  // compared with them directly.
  const std::vector<std::string> keys = {"B/ticket/C", "D/ticket", "D/ticket/E", "F/ticket", "ticket", "ticket/A"};
  for (const auto& k : keys) w.SetInt(k.c_str(), 1);
  const std::string text = WriteTicket(t.get());
  std::vector<std::string> got;
  for (const auto& r : WalkAll(ReadIntoTicket(text).get(), 8000)) got.push_back(r.key);
  EXPECT_EQ(got, keys);
  // A value named "ticket" without children keeps its plain element.
  EXPECT_NE(text.find("\t\t<ticket type=\"int\">1</ticket>\r\n"), std::string::npos);
}

// A segment met again after siblings whose names extend it ("Q!", "Q-x" sort before "Q/")
// goes into the element it already has, whether the parent's children are few or many.
TEST(TicketXml, ParentMetAgainAfterLongerSiblingsIsShared) {
  for (const int siblings : {0, 3, 40}) {
    STICKET_VALUEMAP map;
    char key[32];
    for (int i = 0; i < siblings; ++i) {
      // Two digits make byte order equal number order. "Item" sorts before "Q", so with 40
      // siblings the shared element comes after forty others and must still be found.
      std::snprintf(key, sizeof key, "P/Item%02d", i);
      writer_cases::SetInt(map, key, i);
    }
    // Byte order puts "P/Q!/x" and "P/Q-x" between "P/Q" and "P/Q/y", because "!" and "-" sort
    // before the slash. When y arrives, the writer has moved on from Q and must go back to it.
    for (const char* k : {"P/Q", "P/Q!/x", "P/Q-x", "P/Q/y", "P/R/z", "P/Ra", "P/R/w"}) writer_cases::SetInt(map, k, 1);
    const std::string text = WriteTicketXml(map);
    const auto count = [&text](const std::string& tag) {
      std::size_t n = 0;
      for (auto at = text.find(tag); at != std::string::npos; at = text.find(tag, at + 1)) ++n;
      return n;
    };
    EXPECT_EQ(count("<Q type=\"int\">"), 1u) << siblings;
    EXPECT_EQ(count("</Q>"), 1u) << siblings;
    EXPECT_EQ(count("<R>"), 1u) << siblings;
    // An element with both a value and children puts the value on a line of its own, indented like
    // the children, before the first child.
    EXPECT_NE(text.find("\t\t<Q type=\"int\">\r\n\t\t\t1\r\n\t\t\t<y type=\"int\">1</y>\r\n\t\t</Q>"),
              std::string::npos) << siblings << text;
  }
}

// The writer's bytes are those of the files kept under fixtures/writer.
TEST(TicketXml, WriterOutputMatchesTheKeptFiles) {
  const std::string folder = std::string(SETTARA_FIXTURES) + "/writer/";
  for (const char* name : {"example-17_5", "example-2_3", "example-7_7", "example-custom-workflow"}) {
    STICKET_VALUEMAP map;
    // Each input must read as Whole before its rewrite is compared; otherwise a reader that
    // stopped early could pass for a writer difference. The result is held against a separate
    // written file, not against the input.
    EXPECT_EQ(ReadTicketXml(ReadFile(folder + name + ".input.xml"),
                            [&](const TicketXmlValue& v) {
                              map.Set(v.key.data(), v.type, v.value, STICKET_INDEX_APPEND);
                            }),
              TicketXmlRead::Whole);
    EXPECT_EQ(WriteTicketXml(map), ReadFile(folder + name + ".written.xml")) << name;
  }
  EXPECT_EQ(WriteTicketXml(writer_cases::Mixed()), ReadFile(folder + "mixed.written.xml"));
  EXPECT_EQ(WriteTicketXml(writer_cases::WideLevel()), ReadFile(folder + "wide-level.written.xml"));
}

// The reference reading. A failed extraction stores zero and an integer out of range stores the
// nearest limit, so "x" gives 0 and "2147483648" as int32_t gives 2147483647.
template <class N>
N StreamRead(const std::string& text) {
  std::istringstream in(text);
  N v{};
  in >> v;
  return v;
}

// Numbers read as a standard stream reads them, whatever the text.
TEST(TicketXml, NumbersReadAsAStreamReadsThem) {
  // The list mixes limits exceeded by one, trailing letters, lone signs, unfinished exponents and
  // the writer's own forms such as "500.e-003". Each text goes through all four number types,
  // including those it does not suit.
  const char* texts[] = {"42", "-17", "007", "+5", "2147483648", "-2147483649", "12abc", "x", "1 2", "-",
                         "9223372036854775808", "-1", "18446744073709551616", "0.5", "1.e-03", "500.e-003",
                         "12.3456789e+006", ".25", "1e", "1e+", "1e999", "-1e-999", "inf", "nan", "0x10", "1.5.5"};
  for (const std::string text : texts) {
    const std::string file = "<ticket><I type=\"int\">" + text + "</I><D type=\"double\">" + text +
                             "</D><S type=\"int64\">" + text + "</S><U type=\"uint64\">" + text + "</U></ticket>";
    TicketPtr t = ReadIntoTicket(file);
    // The start values differ from zero, so for a text such as "x", where the stream gives 0, a
    // read that left its variable alone would fail the compare.
    int32_t i = -1;
    double d = -1;
    int64_t s = -1;
    uint64_t u = 1;
    t->GetParameter(t->handle, "I", STICKET_TYPE_INT, &i, -1);
    t->GetParameter(t->handle, "D", STICKET_TYPE_DOUBLE, &d, -1);
    t->GetParameter(t->handle, "S", STICKET_TYPE_INT64, &s, -1);
    t->GetParameter(t->handle, "U", STICKET_TYPE_UINT64, &u, -1);
    EXPECT_EQ(i, StreamRead<int32_t>(text)) << text;
    // NaN is unequal to itself, so this compare also proves that "nan" does not read as NaN. The
    // stream refuses the letters and gives 0.
    EXPECT_EQ(d, StreamRead<double>(text)) << text;
    EXPECT_EQ(s, StreamRead<int64_t>(text)) << text;
    EXPECT_EQ(u, StreamRead<uint64_t>(text)) << text;
  }
}

// Everything a reader hands out, in order: key, type, the value's bytes, and for strings the
// length handed beside the zero-terminated text.
std::vector<std::string> ReadRecords(std::string_view text, TicketXmlRead* result = nullptr) {
  std::vector<std::string> out;
  const TicketXmlRead read = ReadTicketXml(text, [&](const TicketXmlValue& v) {
    std::string r = std::string(v.key) + "|" + std::to_string(v.type) + "|";
    if (v.value == nullptr) {
      r += "null";
    } else if (v.type == STICKET_TYPE_STRING) {
      // The text is taken up to its zero byte and the handed length is added separately, so a
      // length that disagrees with the text shows up in the record.
      r += std::string(static_cast<const char*>(v.value)) + "|" + std::to_string(v.textLength);
    } else if (v.type == STICKET_TYPE_BINSTR) {
      const auto* b = static_cast<const STICKET_BINSTR*>(v.value);
      r += std::string(static_cast<const char*>(b->data), b->length);
    } else if (v.type == STICKET_TYPE_DOUBLE) {
      // The bits are recorded instead of a printed number, so the compare is exact and also works
      // for NaN, which would be unequal to itself as a double.
      r += std::to_string(std::bit_cast<uint64_t>(*static_cast<const double*>(v.value)));
    } else {
      r += PrintValue(v.type, v.value);
    }
    out.push_back(std::move(r));
  });
  if (result) *result = read;
  return out;
}

// A file reads the same with a comment before it. The comment sends it through the general
// parser, so each case holds the quick reading of plain files to the general one, also where a
// file is damaged, nested too deep or holds what only the general parser reads.
TEST(TicketXml, FilesReadTheSameWithACommentBeforeThem) {
  const std::string nested = [] {
    std::string open, close;
    for (int i = 0; i < 1001; ++i) {
      open += "<L>";
      close += "</L>";
    }
    return "<ticket>" + open + "<V type=\"int\">1</V>" + close + "</ticket>";
  }();
  // The size of the array, less its final terminator, keeps the zero byte between A and B and all
  // that follows it. Building the string from the bare pointer would stop after A.
  constexpr char kZero[] = "<ticket><A type=\"int\">1</A>\0<B type=\"int\">2</B></ticket>";
  const std::string zero(kZero, sizeof kZero - 1);
  // The rows go from well-formed files over odd quoting, repeated attributes, mixed text and
  // children, and processing instructions to damaged ones: an end tag in the wrong case, a missing
  // end tag, a stray bracket, a name starting with a digit. No row states what it should give; the
  // two readings only have to agree.
  const std::string cases[] = {
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<ticket>\r\n\t<A>\r\n\t\t<B type=\"int\">4</B>\r\n\t</A>\r\n</ticket>\r\n",
      "<ticket />\r\n",
      "<ticket><S type='string'>single</S><T  type = \"string\" >spaced</T><U\ttype=\"int\"\r\n>5</U></ticket>",
      "<ticket><A kind=\"x\" type=\"int\">1</A><B type=\"int\" type=\"double\">2</B><C type=\"\">3</C></ticket>",
      "<ticket><_ type=\"int\" name=\"Preset Name\">1</_><_ name=\"a\\x2Fb\" type=\"int\">2</_><_ type=\"int\">3</_>"
      "<_ type=\"int\" name=\"\">4</_><_ type=\"int\" name=\"x\" name=\"y\">5</_></ticket>",
      "<ticket><E type=\"int\"/><F type=\"string\" /><G type=\"string\"></G><H type=\"string\"> \r\n\t</H></ticket>",
      "<ticket><P type=\"string\">text<Q type=\"int\">1</Q>more</P><R type=\"int\"><S type=\"int\">2</S>3</R></ticket>",
      "<ticket><X type=\"string\">\x01</X><Y type=\"string\">\x01<Z type=\"int\">1</Z></Y><W type=\"string\"> \x01 </W></ticket>",
      "<ticket><K type=\"string\">  a &amp; b > c\r\n d  </K><L type=\"string\">\\x3Cescaped\\x3E\\</L>"
      "<M type=\"binstr\">\\x00\\x01bin</M><N type=\"binstr\">plain</N></ticket>",
      "<ticket><D type=\"double\">1.#QNAN</D><E type=\"double\">500.e-003</E><I type=\"int64\">-9007199254740993</I>"
      "<U type=\"uint64\">18446744073709551615</U><J type=\" int \">  42abc</J><F type=\"float\">1</F></ticket>",
      "<cfg><Login><ticket><User type=\"string\">u</User></ticket></Login><ticket type=\"int\">7</ticket></cfg>",
      "<a:b.c-d type=\"int\">1</a:b.c-d><_x type=\"int\">2</_x><\xC3\xA4 type=\"string\">\xC3\xA4</\xC3\xA4>",
      "<?pi data?><ticket><?inner pi?><A type=\"int\">1</A></ticket><?after?>",
      "<ticket><A type=\"int\">1</A><!-- inner --><B type=\"string\"><![CDATA[cd]]></B></ticket>",
      "root text<ticket><A type=\"int\">1</A></ticket>trailing text",
      "<ticket><A type=\"int\">1</A ><B type=\"int\">2</B\r\n></ticket   >",
      "<ticket><A type=\"string\" note=\"a>b<c\">x</A></ticket>",
      "<ticket><A type=\"int\">1</A><B type=\"int\">2</B><C type=\"int\">3<</ticket>",
      "<ticket><A type=\"int\">1</A><B type=\"int\">2</b></ticket>",
      "<ticket><A type=\"int\">1</A><B type=\"int\">2</B>",
      "<ticket><A type=\"int\">1</A></ticket><",
      "<ticket><A type=\"int\">1</A></ticket></extra>",
      "<ticket><A type=\"int\" b=\"1\"c=\"2\">1</A><B type=\"int\">2</B></ticket>",
      "<ticket><A type>1</A></ticket>",
      "<ticket><A type=int>1</A></ticket>",
      "<ticket><A type=\"int\"/ >1</A></ticket>",
      "<ticket><A type=\"int\">1</A><1B type=\"int\">2</1B></ticket>",
      "<ticket><A type=\"int\">1</A><B type=\"int\">2</B></ticket",
      "<ticket><A type=\"int\">1</A><B type=\"int\">2</B></ticket>\r\n<second><C type=\"int\">3</C></second>",
      zero,
      nested,
  };
  for (const std::string& text : cases) {
    TicketXmlRead plain = TicketXmlRead::Whole, commented = TicketXmlRead::Whole;
    const auto got = ReadRecords(text, &plain);
    EXPECT_EQ(got, ReadRecords("<!-- x -->" + text, &commented)) << text;
    // The verdict is compared as well as the records, because two readings could hand out the same
    // values and still disagree on whether the file was whole.
    EXPECT_EQ(plain, commented) << text;
  }
  // And the common file, with each kind of value, as the values it was written from.
  const std::string common = WriteTicketXml(writer_cases::Mixed());
  EXPECT_EQ(ReadRecords(common), ReadRecords("<!-- x -->" + common));
  // Two empty lists would also be equal, so this makes sure the compare above had something to
  // work on.
  EXPECT_FALSE(ReadRecords(common).empty());
}

TEST(TicketXml, ReaderTolerance) {
  // Byte-order mark and text before the first "<", a raw "&", folding, comments, CDATA.
  TicketPtr a = ReadIntoTicket(
      "\xEF\xBB\xBFjunk<?xml version=\"1.0\"?><!-- note --><ticket>"
      "<K type=\"string\">  x &amp; &  y\t\tz  </K>"
      "<C type=\"string\"><![CDATA[cd]]></C>"
      "<Bad type=\"float\">1</Bad><NoType kind=\"int\">1</NoType><Empty type=\"int\"></Empty>"
      "<N type=\" int \">  42abc</N><D type=\"double\">x</D></ticket>");
  // The records come in byte order, not file order. K loses its outer spaces and has inner runs
  // folded, yet keeps the entity as written. N accepts a type with spaces around it and reads 42
  // from "42abc". D reads "x" as 0, which the walk reports as int. The unknown type, the missing
  // type and the int without text give no record.
  std::vector<WalkRecord> expect = {{"C", 4, "cd", -1}, {"D", 2, "0", -1}, {"K", 4, "x &amp; & y z", -1},
                                    {"N", 2, "42", -1}};
  EXPECT_EQ(WalkAll(a.get(), 8000), expect);

  // A root not named "ticket" becomes the first segment; an inner "ticket" is left out.
  TicketPtr b = ReadIntoTicket("<cfg><Login><ticket><User type=\"string\">u</User></ticket></Login></cfg>");
  EXPECT_EQ(WalkAll(b.get(), 8000), (std::vector<WalkRecord>{{"cfg/Login/User", 4, "u", -1}}));

  // A damaged file keeps what came before the damage.
  TicketPtr c = ReadIntoTicket("<ticket><A type=\"int\">1</A><B type=\"int\">2</B><C type=\"int\">3<</ticket>");
  const auto got = WalkAll(c.get(), 8000);
  // An assert, because the next lines index into the list. Whether the damaged third value is kept
  // is left open by asking for at least two.
  ASSERT_GE(got.size(), 2u);
  EXPECT_EQ(got[0], (WalkRecord{"A", 2, "1", -1}));
  EXPECT_EQ(got[1], (WalkRecord{"B", 2, "2", -1}));

  // Repeated elements become an array in file order.
  TicketPtr d = ReadIntoTicket("<ticket><X type=\"int\">3</X><X type=\"int\">1</X></ticket>");
  EXPECT_EQ(WalkAll(d.get(), 8000), (std::vector<WalkRecord>{{"X", 2, "3", 0}, {"X", 2, "1", 1}}));
  EXPECT_EQ(WalkAll(ReadIntoTicket("no markup at all").get(), 8000).size(), 0u);
}

}  // namespace
