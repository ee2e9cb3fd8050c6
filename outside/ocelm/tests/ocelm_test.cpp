// The colour-conversion stand-in through its exported entry points, against conversions that
// Little CMS 2 makes directly.
#include <gtest/gtest.h>
#include <lcms2.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "Ocelm/Ocelm.h"
#include "Ocelm/OcelmControl.h"
#include "TestProfiles.h"

namespace fs = std::filesystem;

namespace {

using ocelm::test::Bytes;
using ocelm::test::Save;
using ocelm::test::WideRgbProfile;

// Save closes the profile it is given, so only the bytes remain and there is nothing left to
// close.
Bytes SrgbProfile() { return Save(cmsCreate_sRGBProfile()); }

// Computes the expected colour for one RGB pixel without using the library under test. The tests
// compare bytes exactly, so the transform runs uncached and unoptimised: an optimised pipeline can
// round differently in the last step.
std::array<unsigned char, 3> Direct(const Bytes& from, const Bytes& to, std::array<unsigned char, 3> in,
                                    int intent) {
  cmsHPROFILE a = cmsOpenProfileFromMem(from.data(), static_cast<cmsUInt32Number>(from.size()));
  cmsHPROFILE b = cmsOpenProfileFromMem(to.data(), static_cast<cmsUInt32Number>(to.size()));
  cmsHTRANSFORM t = cmsCreateTransform(a, TYPE_RGB_8, b, TYPE_RGB_8, intent, cmsFLAGS_NOCACHE | cmsFLAGS_NOOPTIMIZE);
  std::array<unsigned char, 3> out{};
  cmsDoTransform(t, in.data(), out.data(), 1);
  cmsDeleteTransform(t);
  cmsCloseProfile(a);
  cmsCloseProfile(b);
  return out;
}

// Fixture that gives each test an empty call log and checks after the body that no handle is still
// live, so a test must release every handle it gets. The folder name carries the process id, so
// test processes running side by side do not delete each other's files.
class Ocelm : public ::testing::Test {
 protected:
  void SetUp() override { OcelmControlReset(); }
  void TearDown() override {
    OcelmControlReset();
    EXPECT_EQ(OcelmControlLiveHandles(), 0u) << "every handle given back";
    fs::remove_all(folder);
  }
  // The folder is made on first use, so tests without files leave nothing on the disk. The stream
  // is a temporary that closes at the end of its statement, so the bytes are written before the
  // path is handed out.
  std::string Write(const std::string& name, const Bytes& bytes) {
    fs::create_directories(folder);
    const fs::path path = folder / name;
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    return path.string();
  }
  // Copies the log as it stands now; calls made later are not in the returned vector. Reading the
  // log adds no record to it.
  std::vector<OcelmCallRecord> Calls() const {
    std::vector<OcelmCallRecord> calls(OcelmControlCallCount());
    for (size_t i = 0; i < calls.size(); ++i) EXPECT_TRUE(OcelmControlGetCall(i, &calls[i]));
    return calls;
  }
  const fs::path folder = fs::temp_directory_path() / ("ocelm_test_" + std::to_string(::getpid()));
};

// Each way of getting a profile handle gives a nonzero handle for usable input and 0 for anything
// else. A copy is then shown to outlive the handle it was made from.
TEST_F(Ocelm, ProfilesFromBuffersFilesAndNumbers) {
  const Bytes wide = WideRgbProfile();
  const std::string garbage = "not an ICC profile at all, just text";
  const std::string widePath = Write("wide.icc", wide);
  const std::string textPath = Write("text.icc", Bytes(garbage.begin(), garbage.end()));
  // A braced list is evaluated from top to bottom, so the library calls run in row order. The
  // checks below rely on the valid buffer being first: its handle becomes live.front() and its
  // call is the first record. The cut buffer fails because 100 bytes do not even hold the 128-byte
  // ICC header.
  const struct {
    const char* what;
    OCELM_HANDLE handle;
    bool valid;
  } cases[] = {
      {"buffer", OCELM_getInstanceFromBuffer(wide.data(), wide.size()), true},
      {"text buffer", OCELM_getInstanceFromBuffer(garbage.data(), garbage.size()), false},
      {"cut buffer", OCELM_getInstanceFromBuffer(wide.data(), 100), false},
      {"null buffer", OCELM_getInstanceFromBuffer(nullptr, 10), false},
      {"file", OCELM_getInstance(widePath.c_str()), true},
      {"text file", OCELM_getInstance(textPath.c_str()), false},
      {"missing file", OCELM_getInstance((folder / "missing.icc").c_str()), false},
      {"null path", OCELM_getInstance(nullptr), false},
      {"sRGB", OCELM_getInstanceFromPredefined(OCELM_PREDEFINED_SRGB), true},
      {"unknown number", OCELM_getInstanceFromPredefined(1105), false},
      {"copy of nothing", OCELM_getInstanceFromInstance(0), false},
  };
  std::vector<OCELM_HANDLE> live;
  for (const auto& c : cases) {
    EXPECT_EQ(c.handle != 0, c.valid) << c.what;
    if (c.handle) live.push_back(c.handle);
  }
  // Three rows are valid (buffer, file and sRGB), so three handles must be live: the refused calls
  // may not leave one behind.
  EXPECT_EQ(OcelmControlLiveHandles(), live.size());
  const OCELM_HANDLE copy = OCELM_getInstanceFromInstance(live.front());
  ASSERT_NE(copy, 0u);
  EXPECT_NE(copy, live.front());
  EXPECT_EQ(OCELM_releaseInstance(live.front()), OCELM_OK);
  EXPECT_EQ(OCELM_releaseInstance(live.front()), OCELM_ERROR_HANDLE) << "released twice";
  // The copy takes the place of the handle already released, so the loop gives back each remaining
  // handle once and proves that the copy still works as a handle of its own.
  live.front() = copy;
  for (OCELM_HANDLE h : live) EXPECT_EQ(OCELM_releaseInstance(h), OCELM_OK);
  // For a profile from a buffer, the record's count is the buffer's size in bytes.
  EXPECT_EQ(Calls().front().count, static_cast<int64_t>(wide.size()));
}

// Converts three pixels in one call and expects, byte for byte, what Direct computes for each of
// them with the same profiles and intent.
TEST_F(Ocelm, ConversionIsTheProfilesOwnTransform) {
  const Bytes srgb = SrgbProfile();
  const Bytes wide = WideRgbProfile();
  const OCELM_HANDLE from = OCELM_getInstanceFromPredefined(OCELM_PREDEFINED_SRGB);
  const OCELM_HANDLE to = OCELM_getInstanceFromBuffer(wide.data(), wide.size());
  // Order matters: the source comes first and the destination second, as in Direct(srgb, wide,
  // ...).
  const OCELM_HANDLE profiles[2] = {from, to};
  // The intents use the ICC numbering: 0 is perceptual, 1 relative colorimetric and 3 absolute
  // colorimetric. The intent travels in the first parameter.
  for (int intent : {0, 1, 3}) {
    const int32_t parameters[OCELM_PARAMETER_COUNT] = {intent, 0, 0, 0, 0, 0};
    uint64_t options = 0;
    const OCELM_HANDLE conversion = OCELM_getColorSpaceConversionInstance3(profiles, 2, parameters, &options);
    ASSERT_NE(conversion, 0u) << intent;
    const std::array<std::array<unsigned char, 3>, 3> in{{{200, 40, 90}, {10, 250, 30}, {128, 128, 128}}};
    // The last argument of the conversion counts pixels, not bytes: 3 pixels fill these 9 bytes,
    // and pixel i starts at 3 * i, so the last one occupies bytes 6 to 8.
    std::array<unsigned char, 9> out{};
    EXPECT_EQ(OCELM_fromSourceToDestination(conversion, in[0].data(), out.data(), 3), OCELM_OK);
    for (size_t i = 0; i < in.size(); ++i) {
      const auto expected = Direct(srgb, wide, in[i], intent);
      EXPECT_EQ((std::array<unsigned char, 3>{out[3 * i], out[3 * i + 1], out[3 * i + 2]}), expected) << i;
    }
    // Guards against a conversion that merely copies its input: the first pixel's green goes in as
    // 40 and must come out changed.
    EXPECT_NE(out[1], 40) << "a wide gamut moves a saturated colour";
    EXPECT_EQ(OCELM_releaseInstance(conversion), OCELM_OK);
  }
  OCELM_releaseInstance(from);
  OCELM_releaseInstance(to);
}

// Each refused call has one thing wrong with it, so each check tests a single rule. A refused
// creation returns 0, a refused conversion an error code.
TEST_F(Ocelm, RefusedConversions) {
  const OCELM_HANDLE srgb = OCELM_getInstanceFromPredefined(OCELM_PREDEFINED_SRGB);
  const OCELM_HANDLE two[2] = {srgb, srgb};
  const OCELM_HANDLE dead[2] = {srgb, 999999};
  const int32_t ones[OCELM_PARAMETER_COUNT] = {1, 1, 1, 1, 1, 1};
  const int32_t badIntent[OCELM_PARAMETER_COUNT] = {7, 0, 0, 0, 0, 0};
  EXPECT_EQ(OCELM_getColorSpaceConversionInstance3(two, 1, ones, nullptr), 0u) << "one profile";
  EXPECT_EQ(OCELM_getColorSpaceConversionInstance3(dead, 2, ones, nullptr), 0u) << "a dead handle";
  EXPECT_EQ(OCELM_getColorSpaceConversionInstance3(two, 2, badIntent, nullptr), 0u);
  EXPECT_EQ(OCELM_getColorSpaceConversionInstance3(nullptr, 2, ones, nullptr), 0u);
  EXPECT_EQ(OCELM_getColorSpaceConversionInstance3(two, 2, nullptr, nullptr), 0u);
  unsigned char pixel[3] = {1, 2, 3};
  // Profiles and conversions are both handles, but they are not interchangeable: a live profile
  // handle is refused here just as an invalid one would be.
  EXPECT_EQ(OCELM_fromSourceToDestination(srgb, pixel, pixel, 1), OCELM_ERROR_HANDLE) << "a profile converts nothing";
  // The same profiles and parameters, again with null options, now succeed. This shows that the
  // refusals above came from the one bad argument and not from the rest.
  const OCELM_HANDLE conversion = OCELM_getColorSpaceConversionInstance3(two, 2, ones, nullptr);
  ASSERT_NE(conversion, 0u);
  EXPECT_EQ(OCELM_fromSourceToDestination(conversion, pixel, nullptr, 1), OCELM_ERROR_ARGUMENT);
  // Zero pixels is an argument error, not a call that succeeds and does nothing.
  EXPECT_EQ(OCELM_fromSourceToDestination(conversion, pixel, pixel, 0), OCELM_ERROR_ARGUMENT);
  OCELM_releaseInstance(conversion);
  OCELM_releaseInstance(srgb);
}

// A forced failure hits the chosen kind of call until another kind is chosen or 0 ends it. Failed
// calls are logged like the others, with their failing result.
TEST_F(Ocelm, ControlsRecordAndFail) {
  OcelmControlFail(OCELM_CALL_FROM_PREDEFINED);
  EXPECT_EQ(OCELM_getInstanceFromPredefined(OCELM_PREDEFINED_SRGB), 0u);
  // Choosing a new kind replaces the previous one, which is why the sRGB profile can be made on
  // the next line.
  OcelmControlFail(OCELM_CALL_CONVERT);
  const OCELM_HANDLE srgb = OCELM_getInstanceFromPredefined(OCELM_PREDEFINED_SRGB);
  ASSERT_NE(srgb, 0u);
  const OCELM_HANDLE two[2] = {srgb, srgb};
  const int32_t parameters[OCELM_PARAMETER_COUNT] = {1, 2, 3, 4, 5, 6};
  uint64_t options = 42;
  const OCELM_HANDLE conversion = OCELM_getColorSpaceConversionInstance3(two, 2, parameters, &options);
  // The output starts at zero so that a byte written by the failed conversion would show.
  unsigned char in[3] = {9, 8, 7}, out[3] = {0, 0, 0};
  EXPECT_EQ(OCELM_fromSourceToDestination(conversion, in, out, 1), OCELM_ERROR_FAILED);
  EXPECT_EQ(out[0], 0) << "a failed conversion writes nothing";
  OcelmControlFail(0);
  EXPECT_EQ(OCELM_fromSourceToDestination(conversion, in, out, 1), OCELM_OK);
  OCELM_releaseInstance(conversion);
  OCELM_releaseInstance(srgb);

  const auto calls = Calls();
  // The seven records are: the failed sRGB call, the sRGB call that worked, the creation of the
  // conversion, the failed convert, the convert that worked, and the two releases. The indexes
  // below follow this order, so a library call added above shifts them.
  ASSERT_EQ(calls.size(), 7u);
  EXPECT_EQ(calls[0].kind, OCELM_CALL_FROM_PREDEFINED);
  EXPECT_EQ(calls[0].count, OCELM_PREDEFINED_SRGB);
  EXPECT_EQ(calls[0].result, 0);
  const OcelmCallRecord& conv = calls[2];
  EXPECT_EQ(conv.kind, OCELM_CALL_CONVERSION);
  EXPECT_EQ(conv.count, 2);
  EXPECT_EQ(conv.options, 42u);
  EXPECT_EQ(std::vector<int32_t>(conv.parameters, conv.parameters + 6), (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(conv.handles[0], srgb);
  EXPECT_EQ(static_cast<OCELM_HANDLE>(conv.result), conversion);
  EXPECT_EQ(calls[3].kind, OCELM_CALL_CONVERT);
  EXPECT_EQ(calls[3].count, 1);
  EXPECT_EQ(calls[3].input[0], 9);
  EXPECT_EQ(calls[3].result, OCELM_ERROR_FAILED);
  EXPECT_EQ(calls[6].kind, OCELM_CALL_RELEASE);
  EXPECT_EQ(calls[6].handles[0], srgb);
  // The checks above read a copy, so the log can be emptied here. Index 0 is then already past its
  // end and must be refused.
  OcelmControlReset();
  EXPECT_EQ(OcelmControlCallCount(), 0u);
  OcelmCallRecord none{};
  EXPECT_FALSE(OcelmControlGetCall(0, &none));
}

// Four threads make, copy, use and release handles at the same time, 40 rounds each, which comes
// to 160 conversions. Every one must give the colour computed beforehand on the main thread.
TEST_F(Ocelm, ThreadsShareTheHandleTable) {
  const Bytes wide = WideRgbProfile();
  const auto expected = Direct(SrgbProfile(), wide, {200, 40, 90}, 1);
  std::vector<std::thread> threads;
  std::array<int, 4> mismatches{};
  // Each thread gets its own t by value, since the loop variable moves on while the thread runs.
  // It counts only in mismatches[t], so the counters need no lock and are read after the joins.
  for (size_t t = 0; t < mismatches.size(); ++t)
    threads.emplace_back([&, t] {
      for (int i = 0; i < 40; ++i) {
        const OCELM_HANDLE from = OCELM_getInstanceFromPredefined(OCELM_PREDEFINED_SRGB);
        const OCELM_HANDLE to = OCELM_getInstanceFromBuffer(wide.data(), wide.size());
        // The destination is passed as a copy, so duplicating handles is exercised under
        // contention too.
        const OCELM_HANDLE profiles[2] = {from, OCELM_getInstanceFromInstance(to)};
        const int32_t parameters[OCELM_PARAMETER_COUNT] = {1, 0, 0, 0, 0, 0};
        const OCELM_HANDLE conversion = OCELM_getColorSpaceConversionInstance3(profiles, 2, parameters, nullptr);
        unsigned char in[3] = {200, 40, 90}, out[3] = {};
        if (OCELM_fromSourceToDestination(conversion, in, out, 1) != OCELM_OK ||
            std::array<unsigned char, 3>{out[0], out[1], out[2]} != expected)
          ++mismatches[t];
        // All four handles go back in every round, whether or not the colours matched, so the live
        // count can be zero at the end.
        for (OCELM_HANDLE h : {conversion, profiles[1], to, from}) OCELM_releaseInstance(h);
      }
    });
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(mismatches, (std::array<int, 4>{}));
}

}  // namespace
