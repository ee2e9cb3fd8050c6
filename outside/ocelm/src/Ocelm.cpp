// The exported entry points over Little CMS 2, and the test controls.
#include <lcms2.h>

#include <algorithm>
#include <cstring>

#include "HandleTable.h"
#include "Ocelm/OcelmControl.h"

using ocelm::HandleTable;
using ocelm::MakeProfile;
using ocelm::Profile;
using ocelm::Transform;

namespace {

// Value-initialised, so fields an entry point doesn't fill read as zero and the path starts out
// terminated.
OcelmCallRecord Record(int32_t kind, int64_t count = 0) {
  OcelmCallRecord record{};
  record.kind = kind;
  record.count = count;
  return record;
}

// Exceptions never leave the library: a failed call answers its failure value.
template <class Result, class Call>
Result Guarded(Result failure, Call call) {
  try {
    // If the work throws inside Run, unwinding frees the lock and the call is left out of the log,
    // since Run records it only afterwards.
    return call();
  } catch (...) {
    return failure;
  }
}

bool ThreeChannels(cmsHPROFILE profile) {
  // Both the device side and the connection space must have three channels: RGB over XYZ or Lab
  // passes, CMYK with four or grey with one does not.
  return cmsChannelsOfColorSpace(cmsGetColorSpace(profile)) == 3 && cmsChannelsOfColorSpace(cmsGetPCS(profile)) == 3;
}

// Opened profiles are kept only when they are ICC profiles of three channels.
Profile Checked(cmsHPROFILE opened) {
  // Owned before it is tested, so a rejected profile is closed on return.
  Profile profile = MakeProfile(opened);
  return profile && ThreeChannels(profile.get()) ? profile : nullptr;
}

Transform Join(const std::vector<cmsHPROFILE>& profiles, const int32_t* parameters) {
  const cmsUInt32Number intent = static_cast<cmsUInt32Number>(parameters[OCELM_PARAMETER_INTENT]);
  // The unsigned cast lets one comparison reject both ends: -1 becomes 4294967295, which is above
  // 3.
  if (intent > INTENT_ABSOLUTE_COLORIMETRIC) return nullptr;
  // Evaluated in full, not through precalculated 8-bit tables: a swatch's white stays white.
  cmsUInt32Number flags = cmsFLAGS_NOCACHE | cmsFLAGS_NOOPTIMIZE;
  if (parameters[OCELM_PARAMETER_BLACKPOINT] != 0) flags |= cmsFLAGS_BLACKPOINTCOMPENSATION;
  // One byte per sample, integer not float, which matches the 8-bit buffers of the convert call.
  // Zero means no such format exists for the colour space.
  const cmsUInt32Number input = cmsFormatterForColorspaceOfProfile(profiles.front(), 1, FALSE);
  const cmsUInt32Number output = cmsFormatterForColorspaceOfProfile(profiles.back(), 1, FALSE);
  if (input == 0 || output == 0) return nullptr;
  // Little CMS takes a non-const array, hence the copy. A null transform comes back as an empty
  // Transform, which AddTransform turns into handle 0.
  std::vector<cmsHPROFILE> chain = profiles;
  return Transform(cmsCreateMultiprofileTransform(chain.data(), static_cast<cmsUInt32Number>(chain.size()), input,
                                                  output, intent, flags));
}

}  // namespace

extern "C" {

OCELM_HANDLE OCELM_getInstanceFromBuffer(const void* data, size_t size) {
  return Guarded<OCELM_HANDLE>(0, [&] {
    return HandleTable::Instance().Run(Record(OCELM_CALL_FROM_BUFFER, static_cast<int64_t>(size)),
                                       [&](OcelmCallRecord&) -> OCELM_HANDLE {
      // The library takes a 32-bit size; without the upper bound, 4294967296 bytes would be cast
      // to 0. The log still holds the size as passed.
      if (!data || size == 0 || size > UINT32_MAX) return 0;
      return HandleTable::Instance().AddProfile(
          Checked(cmsOpenProfileFromMem(data, static_cast<cmsUInt32Number>(size))));
    });
  });
}

OCELM_HANDLE OCELM_getInstance(const char* path) {
  return Guarded<OCELM_HANDLE>(0, [&] {
    OcelmCallRecord record = Record(OCELM_CALL_FROM_FILE);
    // Copies at most 511 bytes, so the zeroed last byte keeps the record terminated. Only the
    // record is cut; the file is opened by the full path.
    if (path) std::strncpy(record.path, path, sizeof record.path - 1);
    return HandleTable::Instance().Run(record, [&](OcelmCallRecord&) -> OCELM_HANDLE {
      if (!path || !*path) return 0;
      return HandleTable::Instance().AddProfile(Checked(cmsOpenProfileFromFile(path, "r")));
    });
  });
}

OCELM_HANDLE OCELM_getInstanceFromPredefined(int32_t number) {
  return Guarded<OCELM_HANDLE>(0, [&] {
    return HandleTable::Instance().Run(Record(OCELM_CALL_FROM_PREDEFINED, number),
                                       [&](OcelmCallRecord&) -> OCELM_HANDLE {
      if (number != OCELM_PREDEFINED_SRGB) return 0;
      return HandleTable::Instance().AddProfile(MakeProfile(cmsCreate_sRGBProfile()));
    });
  });
}

OCELM_HANDLE OCELM_getInstanceFromInstance(OCELM_HANDLE profile) {
  return Guarded<OCELM_HANDLE>(0, [&] {
    OcelmCallRecord record = Record(OCELM_CALL_FROM_INSTANCE);
    record.handles[0] = profile;
    return HandleTable::Instance().Run(record, [&](OcelmCallRecord&) {
      HandleTable& table = HandleTable::Instance();
      // Copies the shared pointer, so both handles name one open profile, which closes when the
      // last of them is released. A dead handle or a conversion's handle finds an empty profile
      // and yields 0.
      return table.AddProfile(table.FindProfile(profile));
    });
  });
}

OCELM_HANDLE OCELM_getColorSpaceConversionInstance3(const OCELM_HANDLE* profiles, int32_t count,
                                                    const int32_t* parameters, uint64_t* options) {
  return Guarded<OCELM_HANDLE>(0, [&] {
    OcelmCallRecord record = Record(OCELM_CALL_CONVERSION, count);
    // Reads all six parameters, reserved ones too, so a shorter array would be overrun.
    if (parameters) std::copy(parameters, parameters + OCELM_PARAMETER_COUNT, record.parameters);
    if (options) record.options = *options;
    // Logs two handles at most: a count of 3 records the first two, a negative count none.
    for (int32_t i = 0; profiles && i < std::min(count, 2); ++i) record.handles[i] = profiles[i];
    return HandleTable::Instance().Run(record, [&](OcelmCallRecord&) -> OCELM_HANDLE {
      // A conversion needs at least a source and a destination.
      if (!profiles || !parameters || count < 2 || count > 255) return 0;
      HandleTable& table = HandleTable::Instance();
      std::vector<Profile> kept;
      std::vector<cmsHPROFILE> chain;
      for (int32_t i = 0; i < count; ++i) {
        // Holds a reference to each profile while the chain of raw pointers is in use. One dead
        // handle, or one that names a conversion, refuses the whole chain.
        kept.push_back(table.FindProfile(profiles[i]));
        if (!kept.back()) return 0;
        chain.push_back(kept.back().get());
      }
      // The finished transform doesn't need its profiles any more, so their handles may be
      // released before the conversion's.
      return table.AddTransform(Join(chain, parameters));
    });
  });
}

int32_t OCELM_fromSourceToDestination(OCELM_HANDLE conversion, const uint8_t* input, uint8_t* output,
                                      size_t pixels) {
  return Guarded<int32_t>(OCELM_ERROR_FAILED, [&] {
    OcelmCallRecord record = Record(OCELM_CALL_CONVERT, static_cast<int64_t>(pixels));
    record.handles[0] = conversion;
    // Copied before the checks below, so the first pixel is logged even for a dead handle. With a
    // non-zero count, input must hold at least three bytes.
    if (input && pixels > 0) std::copy(input, input + 3, record.input);
    return HandleTable::Instance().Run(record, [&](OcelmCallRecord&) -> int32_t {
      cmsHTRANSFORM transform = HandleTable::Instance().FindTransform(conversion);
      // Tested before the buffers: a dead handle with a null input answers OCELM_ERROR_HANDLE, not
      // OCELM_ERROR_ARGUMENT.
      if (!transform) return OCELM_ERROR_HANDLE;
      if (!input || !output || pixels == 0 || pixels > UINT32_MAX) return OCELM_ERROR_ARGUMENT;
      // Runs under the table's lock, so conversions from several threads take turns and none can
      // be released midway.
      cmsDoTransform(transform, input, output, static_cast<cmsUInt32Number>(pixels));
      return OCELM_OK;
    });
  });
}

int32_t OCELM_releaseInstance(OCELM_HANDLE handle) {
  return Guarded<int32_t>(OCELM_ERROR_FAILED, [&] {
    OcelmCallRecord record = Record(OCELM_CALL_RELEASE);
    record.handles[0] = handle;
    return HandleTable::Instance().Run(record, [&](OcelmCallRecord&) -> int32_t {
      // Serves profile and conversion handles alike. Releasing the same handle twice answers
      // OCELM_ERROR_HANDLE the second time.
      return HandleTable::Instance().Release(handle) ? OCELM_OK : OCELM_ERROR_HANDLE;
    });
  });
}

// The controls go round Run, so they neither show up in the log nor can be made to fail.
size_t OcelmControlCallCount(void) { return HandleTable::Instance().CallCount(); }

int OcelmControlGetCall(size_t index, OcelmCallRecord* out) {
  // A null out answers 0 before the table is asked.
  return out && HandleTable::Instance().GetCall(index, *out) ? 1 : 0;
}

size_t OcelmControlLiveHandles(void) { return HandleTable::Instance().LiveHandles(); }

// One kind fails at a time, a later call replacing the earlier. The work is skipped, so a release
// made to fail leaves its handle live.
void OcelmControlFail(int32_t kind) { HandleTable::Instance().Fail(kind); }

void OcelmControlReset(void) { HandleTable::Instance().Reset(); }

}  // extern "C"
