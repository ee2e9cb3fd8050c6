/*
 * Converts one 8-bit CIELAB colour to screen RGB. Each profile is opened and a second instance is
 * made from it; the two second instances feed the conversion. Every handle sits in an OcelmHandle,
 * so they are released in reverse order of creation on return, the conversion before the profiles
 * it was built from.
 */
#include "ScreenColour.h"

#include <Ocelm/Ocelm.h>

#include "Adapter/BuiltInLabProfile.h"

namespace {

// One handle of the colour-conversion library, given back when the scope ends.
class OcelmHandle {
 public:
  explicit OcelmHandle(OCELM_HANDLE handle) : m_Handle(handle) {}
  ~OcelmHandle() {
    if (m_Handle) OCELM_releaseInstance(m_Handle);
  }
  // A copy would release the same handle a second time.
  OcelmHandle(const OcelmHandle&) = delete;
  OcelmHandle& operator=(const OcelmHandle&) = delete;
  OCELM_HANDLE get() const { return m_Handle; }

 private:
  const OCELM_HANDLE m_Handle;
};

}  // namespace

bool ConvertLabToScreen(const std::string& screenProfilePath, const unsigned char lab[3], unsigned char rgb[3]) {
  const OcelmHandle sourceProfile(OCELM_getInstanceFromBuffer(BuiltInLabProfile(), BuiltInLabProfileSize()));
  const OcelmHandle source(OCELM_getInstanceFromInstance(sourceProfile.get()));
  OCELM_HANDLE fromFile = OCELM_getInstance(screenProfilePath.c_str());
  // The fallback is chosen on the bare handle, because an OcelmHandle cannot change its handle
  // once built.
  if (fromFile == 0) fromFile = OCELM_getInstanceFromPredefined(OCELM_PREDEFINED_SRGB);
  const OcelmHandle destinationProfile(fromFile);
  const OcelmHandle destination(OCELM_getInstanceFromInstance(destinationProfile.get()));

  const OCELM_HANDLE profiles[2] = {source.get(), destination.get()};
  const int32_t parameters[OCELM_PARAMETER_COUNT] = {1, 1, 1, 1, 1, 1};
  uint64_t options = 0;
  const OcelmHandle conversion(OCELM_getColorSpaceConversionInstance3(profiles, 2, parameters, &options));

  // Zeroed first, so rgb gets defined bytes even if the library writes nothing.
  unsigned char out[3] = {0, 0, 0};
  const int32_t result = OCELM_fromSourceToDestination(conversion.get(), lab, out, 1);
  for (int i = 0; i < 3; ++i) rgb[i] = out[i];
  return result == OCELM_OK;
}
