// bench-seed: writes a seed folder for dravix-simd at a production server's scale.
//   bench-seed [--devices N] [--workflows N] [--media-presets N] [--users N] [--jobs N] FORMS FOLDER
// FORMS is a seed with one ticket of each family (the model seed).
#include "SeedGenerator.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: bench-seed [--devices N] [--workflows N] [--media-presets N] [--users N] [--jobs N] "
               "FORMS FOLDER\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  seed::Counts counts;
  const struct {
    const char* flag;
    int* count;
  } flags[] = {{"--devices", &counts.devices},
               {"--workflows", &counts.workflows},
               {"--media-presets", &counts.mediaPresets},
               {"--users", &counts.users},
               {"--jobs", &counts.jobs}};
  int i = 1;
  for (; i + 1 < argc && std::strncmp(argv[i], "--", 2) == 0; i += 2) {
    bool known = false;
    for (const auto& f : flags)
      if (std::strcmp(argv[i], f.flag) == 0) {
        char* end = nullptr;
        *f.count = int(std::strtol(argv[i + 1], &end, 10));
        known = end && *end == 0;
      }
    if (!known) return Usage();
  }
  if (argc - i != 2) return Usage();
  std::string why;
  if (!seed::WriteSeed(argv[i], argv[i + 1], counts, why)) {
    std::fprintf(stderr, "bench-seed: %s\n", why.c_str());
    return 1;
  }
  return 0;
}
