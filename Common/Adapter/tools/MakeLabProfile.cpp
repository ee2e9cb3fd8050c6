// Writes the driver library's built-in CIELAB profile as a list of bytes: an ICC version 2
// colour-space profile whose data and connection spaces are CIELAB, with identity A2B0 and
// B2A0 tables, made through Little CMS so that no profile is written by hand.
#include <lcms2.h>

#include <cstdio>
#include <vector>

namespace {

// The header's creation date, fixed so that every build makes the same bytes.
void FixCreationDate(std::vector<unsigned char>& bytes) {
  const unsigned char date[12] = {0x07, 0xE5, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0};  // 2021-01-01 00:00:00
  for (int i = 0; i < 12; ++i) bytes[24 + i] = date[i];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  cmsHPROFILE profile = cmsCreateLab2Profile(nullptr);
  if (!profile) return 1;
  cmsSetDeviceClass(profile, cmsSigColorSpaceClass);
  cmsSetProfileVersion(profile, 2.1);
  auto* forward = static_cast<cmsPipeline*>(cmsReadTag(profile, cmsSigAToB0Tag));
  cmsPipeline* backward = forward ? cmsPipelineDup(forward) : nullptr;
  const bool written = backward && cmsWriteTag(profile, cmsSigBToA0Tag, backward);
  if (backward) cmsPipelineFree(backward);
  cmsUInt32Number size = 0;
  if (!written || !cmsSaveProfileToMem(profile, nullptr, &size)) return 1;
  std::vector<unsigned char> bytes(size);
  if (!cmsSaveProfileToMem(profile, bytes.data(), &size)) return 1;
  cmsCloseProfile(profile);
  FixCreationDate(bytes);

  FILE* out = std::fopen(argv[1], "w");
  if (!out) return 1;
  for (size_t i = 0; i < bytes.size(); ++i) std::fprintf(out, "0x%02x,%s", bytes[i], i % 16 == 15 ? "\n" : "");
  std::fprintf(out, "\n");
  return std::fclose(out) == 0 ? 0 : 1;
}
