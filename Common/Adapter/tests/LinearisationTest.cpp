// The linearisation reader, its media white point through libOcelm.so and the paper-profile
// lists, against linearisation tickets on the simulated server.
#include <lcms2.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>

#include <HelperClass/TextHelpers.h>
#include <Ocelm/OcelmControl.h>
#include <settara/ISettara.h>

#include "Adapter/BuiltInLabProfile.h"
#include "Adapter/EPLPropsReader.h"
#include "Adapter/EPLs.h"
#include "Adapter/TicketTypes.h"
#include "../../../outside/ocelm/tests/TestProfiles.h"
#include "MediaFixture.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kWhitePoint = "CMM/ChromaticAdaptation/OutputMediaWhitePoint";

class Linearisation : public MediaFixture {
 protected:
  // Runs once before the suite's tests. In a POSIX TZ string the sign is that of the offset to be
  // added to reach UTC, so CET-1 means one hour ahead of it.
  static void SetUpTestSuite() {
    // One hour east of UTC all year: the reader shows local time.
    setenv("TZ", "CET-1", 1);
    // Makes the C library take over the changed variable before local times are worked out.
    tzset();
  }
};

TEST_F(Linearisation, KeyTableAndDisplayTexts) {
  // Three tickets: one with the keys filled in, one with nothing but an empty media name, and one
  // for the odd values such as a resolution of zero.
  const int full = 1, empty = 2, zero = 3;
  SetText(TT_LINEARIZATION, full, "Output/Prn/Printer/OutputColorModeName", "CMYKcm");
  SetInt(TT_LINEARIZATION, full, "Output/Prn/Printer/OutputColorMode", 4);
  SetText(TT_LINEARIZATION, full, "CMM/DeviceLinkProfile", "/prof/link/dl.icc");
  SetText(TT_LINEARIZATION, full, "Output/Prn/Linearization/BPLPath", "C:/Lin/epson.bpl");
  SetText(TT_LINEARIZATION, full, "Output/Prn/BPL/HalftoneName", "super enhanced 2");
  SetText(TT_LINEARIZATION, full, "Output/Prn/Specific/InkTypeName", "Eco");
  // The fractions are chosen to show rounding instead of truncation: 720.4 becomes 720 and 1440.6
  // becomes 1441 in the display text.
  SetDouble(TT_LINEARIZATION, full, "Output/Prn/Printer/ResolutionX", 720.4);
  SetDouble(TT_LINEARIZATION, full, "Output/Prn/Printer/ResolutionY", 1440.6);
  SetInt(TT_LINEARIZATION, full, "Output/Prn/Specific/PrintDirection", 1);
  SetText(TT_LINEARIZATION, full, "CMM/PaperProfile", "/prof/paper.icc");
  SetNumbers<double>(TT_LINEARIZATION, full, "Output/Prn/Specific/Heaters/Celsius", {40, 45.5});
  SetNumbers<int>(TT_LINEARIZATION, full, "Output/Prn/Info/Manufacturer/PrnID", {3, 9});
  SetInt(TT_LINEARIZATION, full, "Output/Prn/Specific/SmoothingLevel", 2);
  SetTexts(TT_LINEARIZATION, full, "Custom/Names", {"a", "b"});
  // A text that is stored but empty is displayed as "--", just like a key that is absent.
  SetText(TT_LINEARIZATION, empty, "Output/Prn/Media/Name", "");
  SetDouble(TT_LINEARIZATION, zero, "Output/Prn/Printer/ResolutionX", 720);
  // One zero side is enough to make the whole resolution text "--", although the other side holds
  // 720.
  SetDouble(TT_LINEARIZATION, zero, "Output/Prn/Printer/ResolutionY", 0);
  // In capitals, to show that the halftone name is matched to its display text without regard to
  // case.
  SetText(TT_LINEARIZATION, zero, "Output/Prn/BPL/HalftoneName", "SUPER ENHANCED 1");
  // A path without a slash has an empty folder and is its own file name, whereas an absent path
  // shows "--" as its folder.
  SetText(TT_LINEARIZATION, zero, "Output/Prn/Linearization/BPLPath", "plain.bpl");
  LogIn();

  CEPLPropsReader f(full), e(empty), z(zero);
  // Fallbacks belong to the single getter: on the empty ticket the colour mode name gives "--",
  // the ink type name an empty text, and the paper profile whatever the caller passes in.
  const struct {
    wxString actual;
    const char* expected;
  } texts[] = {
      {f.GetOutputColorModeName(), "CMYKcm"},   {e.GetOutputColorModeName(), "--"},
      {f.GetInkTypeName(), "Eco"},              {e.GetInkTypeName(), ""},
      {f.GetDeviceLinkProfileName(), "dl.icc"}, {e.GetDeviceLinkProfile(), "--"},
      {f.GetBPLFolder(), "C:/Lin"},             {f.GetBPLFileName(), "epson.bpl"},
      {e.GetBPLFolder(), "--"},                 {e.GetBPLFileName(), ""},
      {z.GetBPLFolder(), ""},                   {z.GetBPLFileName(), "plain.bpl"},
      {f.GetResolutionText(), "720 x 1441"},    {z.GetResolutionText(), "--"},
      {e.GetResolutionText(), "--"},            {f.GetHalftoneName(), "Stochastic Screening"},
      {z.GetHalftoneName(), "Error Diffusion"}, {e.GetHalftoneName(), "--"},
      {e.GetMediaName(), "--"},                 {e.GetDotSizeName(), "--"},
      {f.GetPrintDirectionText(), "Unidirectional"}, {e.GetPrintDirectionText(), "Bidirectional"},
      {f.GetPaperProfileName(), "paper.icc"},   {e.GetPaperProfileName(), "--"},
      {e.GetPaperProfile("fallback"), "fallback"}, {e.GetSmoothingLevelName("none"), "none"},
      {f.GetStringByKey("Output/Prn/Specific/InkTypeName"), "Eco"},
  };
  for (const auto& t : texts) EXPECT_EQ(t.actual, wxString(t.expected)) << t.expected;

  EXPECT_EQ(f.GetOutputColorMode(), 4);
  EXPECT_EQ(f.GetResolutionX(), 720);
  EXPECT_EQ(f.GetResolutionY(), 1441);
  // The value getter keeps the fraction that the integer getter above rounds away.
  EXPECT_DOUBLE_EQ(f.GetResolutionYValue(), 1440.6);
  // The number says that the direction is absent, while the display text for the same ticket reads
  // "Bidirectional".
  EXPECT_EQ(e.GetPrintDirection(), -1);
  // The argument is only a fallback: the stored 2 wins over the 7, which comes back only from the
  // ticket without the key.
  EXPECT_EQ(f.GetSmoothingLevel(7), 2);
  EXPECT_EQ(e.GetSmoothingLevel(7), 7);
  EXPECT_DOUBLE_EQ(f.GetDoubleByKey("Output/Prn/Printer/ResolutionX"), 720.4);

  // Starts with a stray element, so the comparison shows that the call replaces the content and
  // does not append to it.
  std::vector<double> heaters{1};
  f.GetHeaters(heaters);
  EXPECT_EQ(heaters, (std::vector<double>{40, 45.5}));
  // Without the key the call answers false and still clears the vector, so values of an earlier
  // linearisation cannot remain in it.
  EXPECT_FALSE(e.GetHeaters(heaters));
  EXPECT_TRUE(heaters.empty());
  std::vector<int> printers;
  f.GetPrinterIds(printers);
  EXPECT_EQ(printers, (std::vector<int>{3, 9}));
  std::vector<wxString> names;
  f.GetStringArrayByKey("Custom/Names", names);
  EXPECT_EQ(names, (std::vector<wxString>{"a", "b"}));
}

TEST_F(Linearisation, CreationTimeInLocalTime) {
  const auto pm = FileTime(2021, 3, 3, 13, 5);     // 14:05 local
  const auto noon = FileTime(2021, 3, 3, 11, 30);  // 12:30 local
  const auto night = FileTime(2021, 3, 3, 23, 10); // 00:10 local, the next day
  // The time is stored as two integers. A single one is not enough and shows "--", and so does the
  // pair 0x80000000 and 0.
  const struct {
    std::vector<int> value;
    const char* expected;
  } cases[] = {
      {{pm.first}, "--"},
      {{pm.first, pm.second}, "03/03/2021 02:05 PM"},
      {{noon.first, noon.second}, "03/03/2021 12:30 PM"},
      {{night.first, night.second}, "03/04/2021 12:10 AM"},
      {{static_cast<int>(0x80000000u), 0}, "--"},
  };
  for (int i = 0; i < 5; ++i) SetNumbers<int>(TT_LINEARIZATION, 10 + i, "Output/Prn/BPL/Creationtime", cases[i].value);
  LogIn();
  // Noon and midnight are the edges of the twelve-hour clock: 12:30 stays 12:30 PM, and 00:10 is
  // shown as 12:10 AM, here with the date moved on to the 4th.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(CEPLPropsReader(10 + i).GetCreationTime(), cases[i].expected) << i;
  EXPECT_EQ(CEPLPropsReader(99).GetCreationTime(), "--") << "absent";
}

TEST_F(Linearisation, WhitePointAsCielab) {
  // The white point is stored in 8-bit encoding: L is 255 / 2.55 = 100, and a and b are 128 - 128
  // = 0. The fourth value is ignored.
  SetNumbers<double>(TT_LINEARIZATION, 1, kWhitePoint, {255, 128, 128, 7});
  // Two values are too few for a colour, so both getters must refuse this ticket.
  SetNumbers<double>(TT_LINEARIZATION, 2, kWhitePoint, {255, 128});
  LogIn();
  double l = -1, a = -1, b = -1;
  EXPECT_TRUE(CEPLPropsReader(1).GetOutputMediaWhitePoint(l, a, b));
  EXPECT_DOUBLE_EQ(l, 100);
  EXPECT_DOUBLE_EQ(a, 0);
  EXPECT_DOUBLE_EQ(b, 0);
  EXPECT_FALSE(CEPLPropsReader(2).GetOutputMediaWhitePoint(l, a, b));
  // On failure the Lab getter sets its outputs to zero, so the values left by the successful call
  // above do not survive.
  EXPECT_EQ((std::array<double, 3>{l, a, b}), (std::array<double, 3>{0, 0, 0}));
  // The RGB getter behaves differently for the same ticket: it leaves the caller's bytes alone,
  // which the values 7, 8, 9 make visible.
  unsigned char rgb[3] = {7, 8, 9};
  EXPECT_FALSE(CEPLPropsReader(2).GetOutputMediaWhitePointRgb(rgb[0], rgb[1], rgb[2]));
  EXPECT_EQ((std::array<unsigned char, 3>{rgb[0], rgb[1], rgb[2]}), (std::array<unsigned char, 3>{7, 8, 9}));
}

TEST(BuiltInLabProfile, ParsesAsIccVersion2ColourSpaceProfile) {
  cmsHPROFILE profile = cmsOpenProfileFromMem(BuiltInLabProfile(), static_cast<cmsUInt32Number>(BuiltInLabProfileSize()));
  // Has to stop the test, since the calls below need an open profile.
  ASSERT_NE(profile, nullptr);
  // Any 2.x version is accepted; the upper bound keeps out version 4, which encodes 8-bit and
  // 16-bit Lab differently.
  EXPECT_GE(cmsGetProfileVersion(profile), 2.0);
  EXPECT_LT(cmsGetProfileVersion(profile), 3.0);
  EXPECT_EQ(cmsGetDeviceClass(profile), cmsSigColorSpaceClass);
  EXPECT_EQ(cmsGetColorSpace(profile), cmsSigLabData);
  // The connection space is Lab too, so the profile leads from Lab to Lab and can stand as the
  // source of a conversion into a screen profile.
  EXPECT_EQ(cmsGetPCS(profile), cmsSigLabData);
  for (cmsTagSignature tag : {cmsSigProfileDescriptionTag, cmsSigCopyrightTag, cmsSigMediaWhitePointTag,
                              cmsSigAToB0Tag, cmsSigBToA0Tag})
    EXPECT_TRUE(cmsIsTag(profile, tag)) << std::hex << tag;
  cmsCloseProfile(profile);
}

// The white point on a screen: a profile of the test's own on disk as the screen-proof profile.
class Swatch : public Linearisation {
 protected:
  // The folder and the profile come first because the settings and the tests refer to files in it,
  // and the tickets are written before the login. The reset at the end leaves the call record to
  // the test's own calls.
  void SetUp() override {
    fs::create_directories(m_Folder);
    MakeScreenProfile();
    m_Settings = GetSettara();
    ASSERT_TRUE(m_Settings->Initialize((m_Folder / "Veltrope_Config.xml").string()));
    SetNumbers<double>(TT_LINEARIZATION, 1, kWhitePoint, {255, 128, 128});
    // Fractions on purpose: 127.5 and 100.9 show whether the reader rounds or truncates on the way
    // to bytes.
    SetNumbers<double>(TT_LINEARIZATION, 2, kWhitePoint, {127.5, 160, 100.9});
    LogIn();
    OcelmControlReset();
  }
  void TearDown() override {
    // Checked in the teardown, so it holds for each test of this fixture, including those where
    // the profile or the conversion fails. It has to come before the reset, which clears the state
    // it looks at.
    EXPECT_EQ(OcelmControlLiveHandles(), 0u) << "every handle given back";
    OcelmControlReset();
    // Clears the profile path before the settings are released, so the next test starts without a
    // screen profile unless it sets one.
    m_Settings->SetScreenproof("");
    m_Settings->Release();
    Linearisation::TearDown();
    fs::remove_all(m_Folder);
  }

  // A profile of the test's own, whose colours are not sRGB's.
  void MakeScreenProfile() {
    const ocelm::test::Bytes bytes = ocelm::test::WideRgbProfile();
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before anything opens the profile.
    std::ofstream(m_ScreenProfile, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  // The bytes start as 1, 2, 3, so a result of 0, 0, 0 can be told from a reader that wrote
  // nothing.
  std::array<unsigned char, 3> Read(int linearisation, bool& converted) {
    std::array<unsigned char, 3> rgb{1, 2, 3};
    converted = CEPLPropsReader(linearisation).GetOutputMediaWhitePointRgb(rgb[0], rgb[1], rgb[2]);
    return rgb;
  }

  // Copies the library's record in the order of the calls, so an index in the tests is a position
  // in the sequence.
  std::vector<OcelmCallRecord> Calls() const {
    std::vector<OcelmCallRecord> calls(OcelmControlCallCount());
    for (size_t i = 0; i < calls.size(); ++i) OcelmControlGetCall(i, &calls[i]);
    return calls;
  }

  // The process id keeps test processes that run side by side out of each other's folder.
  const fs::path m_Folder = fs::temp_directory_path() / ("media_swatch_" + std::to_string(::getpid()));
  // Built from m_Folder, so it must stay declared after it: members are initialised in the order
  // of their declaration.
  const std::string m_ScreenProfile = (m_Folder / "screen.icc").string();
  ISettara* m_Settings = nullptr;
};

TEST_F(Swatch, ConvertsThroughTheScreenProfileInTheLibrarysOrder) {
  m_Settings->SetScreenproof(m_ScreenProfile);
  bool converted = false;
  EXPECT_EQ(Read(1, converted), (std::array<unsigned char, 3>{255, 255, 255}));
  EXPECT_TRUE(converted);

  const auto calls = Calls();
  // Six working calls and five releases, one for each handle that the first five calls return. The
  // conversion of the pixel itself returns no handle to give back.
  ASSERT_EQ(calls.size(), 11u);
  // The expected sequence: the built-in Lab profile from memory and an instance of it, the screen
  // profile from disk and an instance of it, then the conversion built from both instances, then
  // the pixel.
  const int expected[] = {OCELM_CALL_FROM_BUFFER, OCELM_CALL_FROM_INSTANCE, OCELM_CALL_FROM_FILE,
                          OCELM_CALL_FROM_INSTANCE, OCELM_CALL_CONVERSION, OCELM_CALL_CONVERT};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(calls[i].kind, expected[i]) << i;
  for (int i = 6; i < 11; ++i) EXPECT_EQ(calls[i].kind, OCELM_CALL_RELEASE) << i;
  EXPECT_EQ(calls[0].count, static_cast<int64_t>(BuiltInLabProfileSize()));
  // Each instance must be made from the profile opened just before it, which is checked by
  // matching handles with results.
  EXPECT_EQ(calls[1].handles[0], static_cast<OCELM_HANDLE>(calls[0].result));
  EXPECT_EQ(std::string(calls[2].path), m_ScreenProfile);
  EXPECT_EQ(calls[3].handles[0], static_cast<OCELM_HANDLE>(calls[2].result));
  const OcelmCallRecord& conversion = calls[4];
  EXPECT_EQ(conversion.count, 2);
  // All six parameters of the two-profile conversion are pinned to 1, and the options to 0; a
  // change of either in the reader shows up here.
  EXPECT_EQ(std::vector<int32_t>(conversion.parameters, conversion.parameters + 6), std::vector<int32_t>(6, 1));
  EXPECT_EQ(conversion.options, 0u);
  EXPECT_EQ(conversion.handles[0], static_cast<OCELM_HANDLE>(calls[1].result)) << "the source first";
  EXPECT_EQ(conversion.handles[1], static_cast<OCELM_HANDLE>(calls[3].result));
  EXPECT_EQ(calls[5].count, 1) << "one pixel";
  // The library gets the stored 8-bit encoding as it is, not the Lab values 100, 0, 0.
  EXPECT_EQ(std::vector<uint8_t>(calls[5].input, calls[5].input + 3), (std::vector<uint8_t>{255, 128, 128}));
  EXPECT_EQ(calls[5].handles[0], static_cast<OCELM_HANDLE>(conversion.result));
}

TEST_F(Swatch, AColourIsTheScreenProfilesOwn) {
  m_Settings->SetScreenproof(m_ScreenProfile);
  // Works out the expected colour with Little CMS directly, from its own Lab profile to the screen
  // profile, so the reference does not depend on the code under test.
  cmsHPROFILE lab = cmsCreateLab2Profile(nullptr);
  cmsHPROFILE screen = cmsOpenProfileFromFile(m_ScreenProfile.c_str(), "r");
  // Relative colorimetric with black point compensation is the rendering that the reader's result
  // is held to. Caching and optimisation are off, so that the reference is computed without
  // shortcuts.
  cmsHTRANSFORM direct = cmsCreateTransform(lab, TYPE_Lab_8, screen, TYPE_RGB_8, INTENT_RELATIVE_COLORIMETRIC,
                                            cmsFLAGS_BLACKPOINTCOMPENSATION | cmsFLAGS_NOCACHE | cmsFLAGS_NOOPTIMIZE);
  const unsigned char in[3] = {127, 160, 100};  // the stored values truncated
  std::array<unsigned char, 3> expected{};
  cmsDoTransform(direct, in, expected.data(), 1);
  cmsDeleteTransform(direct);
  cmsCloseProfile(screen);
  cmsCloseProfile(lab);

  bool converted = false;
  const auto rgb = Read(2, converted);
  EXPECT_TRUE(converted);
  // One step of tolerance per channel, as the two routes may round differently.
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(rgb[i], expected[i], 1) << i;
  unsigned char r, g, b;
  // The same colour in Lab units: 127 / 2.55 is about 49.8, 160 - 128 = 32 and 100 - 128 = -28.
  LabToScreenRgb(127 / 2.55, 32, -28, r, g, b);
  // White alone could not show this, since it comes out as 255, 255, 255 by more than one route. A
  // strong colour on a profile wider than sRGB tells them apart.
  EXPECT_NE(rgb, (std::array<unsigned char, 3>{r, g, b})) << "not the built-in approximation";
}

TEST_F(Swatch, UnreadableProfileFallsBackToSrgb) {
  m_Settings->SetScreenproof((m_Folder / "missing.icc").string());
  bool converted = false;
  EXPECT_EQ(Read(1, converted), (std::array<unsigned char, 3>{255, 255, 255}));
  // The fallback still counts as a conversion through the library, so the answer is true and the
  // caller cannot tell it from the screen profile.
  EXPECT_TRUE(converted);
  const auto calls = Calls();
  // Only the first four calls matter here, so the total is left open; the assertion protects the
  // indexing below.
  ASSERT_GE(calls.size(), 4u);
  EXPECT_EQ(calls[2].kind, OCELM_CALL_FROM_FILE);
  // A result of 0 marks the failed open. The predefined sRGB profile must be asked for directly
  // after it, in place of the screen profile.
  EXPECT_EQ(calls[2].result, 0);
  EXPECT_EQ(calls[3].kind, OCELM_CALL_FROM_PREDEFINED);
  EXPECT_EQ(calls[3].count, OCELM_PREDEFINED_SRGB);
}

TEST_F(Swatch, FailedConversionAnswersFalseWithTheLibrarysBytes) {
  m_Settings->SetScreenproof(m_ScreenProfile);
  // Set after the fixture's reset. The profiles and the conversion are still created, and only the
  // last step, the pixel, fails.
  OcelmControlFail(OCELM_CALL_CONVERT);
  bool converted = true;
  // The bytes are no longer the 1, 2, 3 they started with: the reader hands on what the library
  // left even though it answers false.
  EXPECT_EQ(Read(1, converted), (std::array<unsigned char, 3>{0, 0, 0}));
  EXPECT_FALSE(converted);
}

TEST_F(Swatch, WithoutAScreenProfileTheBuiltInApproximation) {
  unsigned char r, g, b;
  LabToScreenRgb(127 / 2.55, 32, -28, r, g, b);
  // Starts as true, so the false below must come from the reader.
  bool converted = true;
  EXPECT_EQ(Read(2, converted), (std::array<unsigned char, 3>{r, g, b}));
  // False here does not mean that there is no colour: the bytes are filled by the approximation,
  // and the answer only says that the library was not used.
  EXPECT_FALSE(converted);
  EXPECT_EQ(OcelmControlCallCount(), 0u);
}

// Five linearisations of media group 3, the first listed twice.
class PaperProfiles : public MediaFixture {
 protected:
  // One row of the table below. Most properties come as a pair, the text that is compared and
  // displayed and the number that is returned with it.
  struct Lin {
    int id;
    const char* ink;
    int inkType;
    const char* media;  // null: absent
    double x, y;
    const char* dot;
    int dotSize;
    const char* mode;
    int colorMode;
    const char* quality;
    int qualityId;
    const char* halftone;
    int halftoneMode;
    int inkSaving;
    const char* path;
  };
  void SetUp() override {
    // The numbers beside the texts run from 1 to 5 with the rows, so an expected id names the row
    // it was taken from. Row 35 repeats the texts of 31 and differs in its ink saving of -1 and
    // its path.
    const Lin lins[] = {
        {31, "Eco", 1, "Glossy", 720, 720, "Small", 1, "CMYK", 1, "Fine", 1, "Super Enhanced 1", 1, 0, "/lin/a.bpl"},
        {32, "ECO", 2, "Matte", 720, 1440, "small", 2, "cmyk", 2, "Draft", 2, "Dither", 2, 1, "/lin/b.bpl"},
        {33, "Solvent", 3, nullptr, 1440, 1440, "Large", 3, "CMYK", 3, "fine", 3, "dither", 3, 0, "/Lin/C.bpl"},
        {34, "Eco", 4, "Glossy", 720, 720, "Large", 4, "CMYKcm", 4, "Fine", 4, "Dither", 4, 1, "/lin/d.bpl"},
        {35, "Eco", 5, "Glossy", 720, 720, "Small", 5, "CMYK", 5, "Fine", 5, "Super Enhanced 1", 5, -1, "/lin/e.bpl"},
    };
    for (const Lin& l : lins) {
      const int id = l.id;
      SetText(TT_LINEARIZATION, id, "Output/Prn/Specific/InkTypeName", l.ink);
      SetInt(TT_LINEARIZATION, id, "Output/Prn/Specific/InkType", l.inkType);
      // Leaves the key out altogether for linearisation 33, which then appears in the lists as
      // "--".
      if (l.media) SetText(TT_LINEARIZATION, id, "Output/Prn/Media/Name", l.media);
      SetDouble(TT_LINEARIZATION, id, "Output/Prn/Printer/ResolutionX", l.x);
      SetDouble(TT_LINEARIZATION, id, "Output/Prn/Printer/ResolutionY", l.y);
      SetText(TT_LINEARIZATION, id, "Output/Prn/Specific/DotSizeName", l.dot);
      SetInt(TT_LINEARIZATION, id, "Output/Prn/Specific/DotSize", l.dotSize);
      SetText(TT_LINEARIZATION, id, "Output/Prn/Printer/OutputColorModeName", l.mode);
      SetInt(TT_LINEARIZATION, id, "Output/Prn/Printer/OutputColorMode", l.colorMode);
      SetText(TT_LINEARIZATION, id, "Output/Prn/Specific/PrintQualityName", l.quality);
      SetInt(TT_LINEARIZATION, id, "Output/Prn/Specific/PrintQuality", l.qualityId);
      SetText(TT_LINEARIZATION, id, "Output/Prn/BPL/HalftoneName", l.halftone);
      SetInt(TT_LINEARIZATION, id, "Output/Prn/BPL/HalftoneMode", l.halftoneMode);
      SetInt(TT_LINEARIZATION, id, "CMM/HasEmbeddedInkSavingDVLs", l.inkSaving);
      SetText(TT_LINEARIZATION, id, "Output/Prn/Linearization/BPLPath", l.path);
    }
    // The repeated 31 at the end must show up in the raw id list but not in the choice lists or
    // the matches.
    SetNumbers<int>(TT_PAPERPROFILES, 3, "Paper/Profiles/Id", {31, 32, 33, 34, 35, 31});
    LogIn();
  }
  using Texts = std::vector<wxString>;
  using Ids = std::vector<int>;
};

TEST_F(PaperProfiles, ChoiceListsHoldEachDistinctValueOnce) {
  CEPLs group(3);
  Ids ids, ys;
  Texts texts;
  ASSERT_TRUE(group.GetLinearisationIds(ids));
  // The raw list is handed out as stored, with the duplicate.
  EXPECT_EQ(ids, (Ids{31, 32, 33, 34, 35, 31}));

  group.GetInkTypeList(ids, texts);
  EXPECT_EQ(texts, (Texts{"Any", "Eco", "Solvent"})) << "ink types ignore case";
  // "Eco" and "ECO" are one entry. It takes its spelling and its id 1 from linearisation 31, the
  // first in the group's order, and "Any" has the id -1.
  EXPECT_EQ(ids, (Ids{-1, 1, 3})) << "the first linearisation decides the id";
  group.GetMediaNameList("ANY", texts);
  EXPECT_EQ(texts, (Texts{"Any", "Glossy", "Matte", "--"}));
  group.GetMediaNameList("solvent", texts);
  // Only linearisation 33 uses solvent ink, and its absent media name is itself a choice.
  EXPECT_EQ(texts, (Texts{"Any", "--"}));
  group.GetResolutionList("any", "aNy", ids, ys, texts);
  // Distinct means the pair: 720 x 720 and 720 x 1440 are two entries although they share the
  // horizontal value.
  EXPECT_EQ(texts, (Texts{"Any", "720 x 720", "720 x 1440", "1440 x 1440"}));
  EXPECT_EQ(ids, (Ids{-1, 720, 720, 1440}));
  EXPECT_EQ(ys, (Ids{-1, 720, 1440, 1440}));
  // For the resolution -1 plays the part that "Any" plays for the texts.
  group.GetDotSizeList("Any", "Any", -1, -1, ids, texts);
  EXPECT_EQ(texts, (Texts{"Any", "Small", "Large"})) << "dot sizes ignore case";
  EXPECT_EQ(ids, (Ids{-1, 1, 3}));
  group.GetColorModeList("Any", "Any", -1, -1, "Any", ids, texts);
  EXPECT_EQ(texts, (Texts{"Any", "CMYK", "cmyk", "CMYKcm"})) << "colour modes keep case";
  EXPECT_EQ(ids, (Ids{-1, 1, 2, 4}));
  // Each axis filters on its own: 1440 across with any height leaves linearisation 33 alone, hence
  // the id 3.
  group.GetColorModeList("Any", "Any", 1440, -1, "Any", ids, texts);
  EXPECT_EQ(ids, (Ids{-1, 3}));
  group.GetPrintQualityList("Any", "Any", -1, -1, "Any", "Any", ids, texts);
  // The "fine" of linearisation 33 falls together with "Fine", so print qualities ignore case as
  // well.
  EXPECT_EQ(texts, (Texts{"Any", "Fine", "Draft"}));
  group.GetHalftoneList("Any", "Any", -1, -1, "Any", "Any", "Any", ids, texts);
  // The list shows display names, so "Super Enhanced 1" appears as "Error Diffusion", and the
  // halftone filter further down is given in that form too.
  EXPECT_EQ(texts, (Texts{"Any", "Error Diffusion", "Dither"}));
  EXPECT_EQ(ids, (Ids{-1, 1, 2}));
  group.GetInkSaveList("Any", "Any", -1, -1, "Any", "Any", "Any", "Any", ids, texts);
  EXPECT_EQ(texts, (Texts{"Any", "Normal", "Ink Save", ""}));
  // The -1 appears twice: at the front for "Any" and at the end for the stored -1 of linearisation
  // 35, whose text is empty. The id alone does not tell the two apart.
  EXPECT_EQ(ids, (Ids{-1, 0, 1, -1}));
  // These filters leave 31 and 35. Linearisation 34 drops out by its large dot and its colour
  // mode, and 32 by its media and resolution.
  group.GetInkSaveList("eco", "glossy", 720, 720, "SMALL", "CMYK", "fine", "error diffusion", ids, texts);
  EXPECT_EQ(texts, (Texts{"Any", "Normal", ""})) << "every filter narrows";
}

TEST_F(PaperProfiles, MatchingLinearisationsByInkSavingMode) {
  CEPLs group(3);
  Ids ids;
  Texts files, paths;
  const struct {
    unsigned mode;
    bool addNone;
    Ids expected;
  } cases[] = {
      {0, false, {31, 32, 33, 34}}, {1, false, {31, 33}}, {2, false, {32, 34}},
      {2, true, {32, 34, -1}},      {3, false, {-1}},
  };
  for (const auto& c : cases) {
    group.FindLinearisations("Any", "Any", -1, -1, "Any", "Any", "Any", "Any", ids, files, paths, c.addNone, c.mode);
    // The extra -1 entry comes last when it is asked for, and it also stands in for an empty
    // result when it is not. The duplicate 31 is reported once.
    EXPECT_EQ(ids, c.expected) << c.mode << c.addNone;
    EXPECT_EQ(files.size(), ids.size());
  }
  // The lists still hold the outcome of the last case, where nothing matched; the placeholder
  // fills the file and the path as well.
  EXPECT_EQ(files.back(), "--");
  EXPECT_EQ(paths.back(), "--");
  // Media "--" selects linearisation 33, which has no media name. Its colour mode is "CMYK", so
  // the lower-case filter rejects it and only the placeholder is left.
  group.FindLinearisations("Any", "--", -1, -1, "Any", "cmyk", "Any", "Any", ids, files, paths, false, 0);
  EXPECT_EQ(ids, (Ids{-1})) << "colour mode is exact";
  group.FindLinearisations("eco", "Any", 720, 720, "Any", "CMYK", "Any", "error diffusion", ids, files, paths, false, 0);
  // Linearisation 35 passes the text filters too, but its ink saving of -1 keeps it out of mode 0.
  EXPECT_EQ(ids, (Ids{31}));
  EXPECT_EQ(files, (Texts{"a.bpl"}));
  EXPECT_EQ(paths, (Texts{"/lin/a.bpl"}));

  // Stored as "/Lin/C.bpl": the search ignores case in the folder as well as in the file name.
  EXPECT_EQ(group.FindLinearisationByPath("/LIN/c.BPL"), 33);
  EXPECT_EQ(group.FindLinearisationByPath("\\lin\\a.bpl"), -1) << "backslashes are not slashes";
}

TEST_F(PaperProfiles, GroupWithoutLinearisations) {
  CEPLs group(4);
  // The 7 must be gone after the calls, which shows that the outputs are replaced even for a group
  // without linearisations.
  Ids ids{7}, ys;
  Texts texts, files, paths;
  EXPECT_FALSE(group.GetLinearisationIds(ids));
  group.GetInkTypeList(ids, texts);
  // A choice list is never empty: "Any" with -1 is there even when there is nothing to choose
  // from.
  EXPECT_EQ(ids, (Ids{-1}));
  EXPECT_EQ(texts, (Texts{"Any"}));
  group.GetResolutionList("Any", "Any", ids, ys, texts);
  EXPECT_EQ(texts, (Texts{"Any"}));
  group.FindLinearisations("Any", "Any", -1, -1, "Any", "Any", "Any", "Any", ids, files, paths, false, 0);
  // The placeholder comes although addNone is false, so a caller can always take the first entry.
  EXPECT_EQ(ids, (Ids{-1}));
  EXPECT_EQ(files, (Texts{"--"}));
  EXPECT_EQ(paths, (Texts{"--"}));
  EXPECT_EQ(group.FindLinearisationByPath("/lin/a.bpl"), -1);
}

}  // namespace
