#pragma once
// ICC profiles the tests make with Little CMS: their colours are their own, not sRGB's.
#include <lcms2.h>

#include <vector>

namespace ocelm::test {

using Bytes = std::vector<unsigned char>;

// The profile's bytes; the profile is closed.
inline Bytes Save(cmsHPROFILE profile) {
  cmsUInt32Number size = 0;
  cmsSaveProfileToMem(profile, nullptr, &size);
  Bytes bytes(size);
  cmsSaveProfileToMem(profile, bytes.data(), &size);
  cmsCloseProfile(profile);
  return bytes;
}

// A wide-gamut RGB profile with gamma 1.8 and a D50 white.
inline Bytes WideRgbProfile() {
  const cmsCIExyY white{0.3457, 0.3585, 1.0};
  const cmsCIExyYTRIPLE primaries{{0.7347, 0.2653, 1.0}, {0.1152, 0.8264, 1.0}, {0.1566, 0.0177, 1.0}};
  cmsToneCurve* gamma = cmsBuildGamma(nullptr, 1.8);
  cmsToneCurve* curves[3] = {gamma, gamma, gamma};
  cmsHPROFILE profile = cmsCreateRGBProfile(&white, &primaries, curves);
  cmsFreeToneCurve(gamma);
  return Save(profile);
}

}  // namespace ocelm::test
