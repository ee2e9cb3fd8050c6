/*
 * Exercises the small text, file and device helpers, mostly with tables of inputs and exact
 * expected results. The cases record behaviour that callers can depend on, such as which
 * separators count, when letter case matters and what comes back for empty or unknown input. The
 * last tests cover colour conversion, file size and filling a parameter list.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "HelperClass/TextHelpers.h"
#include "settara/SetMultiParList.h"

TEST(TextHelpers, ShortenPath) {
  struct Case {
    const char* path;
    bool extension;
    const char* expected;
  } cases[] = {
      {"C:\\a\\b\\file.txt", true, "C:\\a\\b\\file.txt"},
      {"C:\\a\\b\\file.txt", false, "C:\\a\\b\\file.txt"},
      {"C:\\a\\b\\c\\file.txt", false, "C:\\...\\c\\file"},
      {"C:\\a\\b\\c\\file.txt", true, "C:\\...\\c\\file.txt"},
      {"C:\\a\\b\\c\\", false, "C:\\...\\b\\c"},
      {"C:\\a\\b\\c\\file", true, "C:\\...\\c\\file."},
      {"D:/x/y/z/w/name.ps", true, "D:\\...\\w\\name.ps"},
  };
  // A path with only two folders comes back whole, even when the extension is not wanted. With
  // three or more, the drive, the last folder and the name remain. A trailing separator is dropped
  // first, so "C:\a\b\c\" treats c as the name. Asking for the extension adds the dot even when
  // there is none.
  for (const Case& c : cases) EXPECT_EQ(ShortenPath(c.path, c.extension), c.expected) << c.path;
}

TEST(TextHelpers, TrimTrailingZeros) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {{"12.500", "12.5"}, {"12.000", "12"}, {"0.0", "0"},   {"1200", "1200"},
               {"3,250", "3,25"},  {"10.05", "10.05"}, {"100.", "100"}, {"", ""}};
  // Zeros go only after a decimal point or comma, so "1200" stays, and a separator left without
  // digits goes too: "12.000" becomes "12".
  for (const Case& c : cases) {
    wxString text(c.in);
    TrimTrailingZeros(text);
    EXPECT_EQ(text, c.out) << c.in;
  }
}

TEST(TextHelpers, FileNames) {
  EXPECT_EQ(GetFileNameFromPath("dir/sub/name.ps"), "name.ps");
  // Only the forward slash separates folders here, so a backslash path is returned unchanged.
  EXPECT_EQ(GetFileNameFromPath("C:\\dir\\name.ps"), "C:\\dir\\name.ps");
  EXPECT_EQ(GetFileNameFromPath("dir/"), "");
  // Ten different characters turn into underscores, the ampersand among them, while the space is
  // kept.
  EXPECT_EQ(ReplaceInvalidFileNameCharacters("a\\b/c:d<e>f|g?h*i&j\"k l"), "a_b_c_d_e_f_g_h_i_j_k l");
  EXPECT_EQ(ConvertSlashesToBackslashes("a/b/c"), "a\\b\\c");
  wxArrayString list;
  list.Add("old");
  GetInvalidFileNameCharacters(list);
  // The count of nine shows that the earlier entry "old" was cleared and not appended to.
  ASSERT_EQ(list.size(), 9u);
  EXPECT_EQ(list[0], "\\");
  EXPECT_EQ(list[5], "\"");
  EXPECT_EQ(list[8], "|");
}

TEST(TextHelpers, NarrowTextFallsBackByCodePage) {
  EXPECT_EQ(ToNarrowWithFallback("plain"), "plain");
  EXPECT_EQ(ToNarrowWithFallback(wxString::FromUTF8("\xE2\x82\xAC 5")), "\x80 5");  // euro in 1252
  EXPECT_EQ(ToNarrowWithFallback(wxString(L"\u0081")), "\x81");                   // not 1252, but Latin-1
  EXPECT_EQ(ToNarrowWithFallback(wxString::FromUTF8("\xE4\xB8\xAD")), "\xE4\xB8\xAD");  // UTF-8
}

TEST(TextHelpers, ListsAndDevices) {
  EXPECT_TRUE(IsBuiltInChartFile("Ugra Fogra-MediaWedge V3.0 Epson SpectroProofer.tif"));
  // Chart names are compared with letter case, unlike the paper format below, where a lower-case
  // "roll" is recognised.
  EXPECT_FALSE(IsBuiltInChartFile("ugra fogra-mediawedge v3.0 epson spectroproofer.tif"));
  EXPECT_TRUE(IsRollPaperFormat("iso a4 roll (210 x 15000 mm)"));
  EXPECT_TRUE(IsRollPaperFormat("24 Inch x 50 m"));
  EXPECT_FALSE(IsRollPaperFormat("ISO A4"));
  struct Case {
    int id, patches;
    const char* name;
  } cases[] = {{22, 16, "X-Rite_i1Pro2_16.jpg"},
               {999, 21, "Barbieri_Spectro_LFP_21.jpg"},
               {47, 5, "EPSON_SpectroProofer_(ILS30)_5.jpg"},
               {40, 1, "HP_Designjet_Z_embedded_UVcut_1.jpg"},
               {46, 2, "Canon_Spectrophotometer_2.jpg"},
               {26, 3, "X-Rite_i1iSis_/_Varnock_KX-8800_(USB)_3.jpg"}};
  // The file name is the device name with spaces as underscores, then the patch count: 46 with 2
  // patches gives "Canon_Spectrophotometer_2.jpg". Slashes and brackets stay.
  for (const Case& c : cases) EXPECT_EQ(GetMeasurementDeviceImageName(c.id, c.patches), c.name);
  // The names themselves: every table is searched; no table gives no name.
  EXPECT_EQ(FindMeasurementDeviceName(21), "Varnock KX-4400");
  EXPECT_EQ(FindMeasurementDeviceName(45), "EPSON SpectroProofer");
  EXPECT_EQ(FindMeasurementDeviceName(46), "Canon Spectrophotometer");
  EXPECT_EQ(FindMeasurementDeviceName(99), "");
  EXPECT_DOUBLE_EQ(PercentOf(25, 200), 12.5);
}

TEST(TextHelpers, LabToScreenRgb) {
  struct Case {
    double L, a, b;
    int r, g, bl;
  } cases[] = {{100, 0, 0, 255, 255, 255}, {0, 0, 0, 9, 9, 9}, {50, 20, -30, 128, 113, 165}};
  for (const Case& c : cases) {
    // The outputs start at 1, a value no case expects, so a channel left unwritten fails. Black
    // comes out as 9, 9, 9 and not as zero.
    unsigned char r = 1, g = 1, b = 1;
    EXPECT_EQ(LabToScreenRgb(c.L, c.a, c.b, r, g, b), 0);
    EXPECT_EQ(r, c.r);
    EXPECT_EQ(g, c.g);
    EXPECT_EQ(b, c.bl);
  }
}

TEST(TextHelpers, FileSizeRewinds) {
  EXPECT_EQ(GetFileSize(nullptr), 0);
  FILE* file = std::tmpfile();
  ASSERT_TRUE(file);
  std::fputs("0123456789", file);
  // The position stands at the end after the write; measuring moves it to the start, so a caller
  // can read at once but loses its earlier position.
  EXPECT_EQ(GetFileSize(file), 10);
  EXPECT_EQ(std::ftell(file), 0);
  std::fclose(file);
}

TEST(TextHelpers, StringListGoesIntoTheParameterList) {
  SETMULTIPAR_LIST list(false);
  EXPECT_TRUE(AddStringListToParameterList(list, "workspace/group/name", {"A", wxString::FromUTF8("B\xC3\xA4")}));
  // Each string becomes a record of its own, so two texts give two records, and the value points
  // to UTF-8 bytes.
  ASSERT_EQ(list.Count(), 2u);
  const STICKET_MULTIPAR* records = list.GetArray();
  ASSERT_TRUE(records);
  EXPECT_STREQ(records[0].key, "workspace/group/name");
  EXPECT_EQ(records[0].type, 4);
  EXPECT_EQ(records[0].index, -2);
  EXPECT_STREQ(static_cast<const char*>(records[1].value), "B\xC3\xA4");
}
