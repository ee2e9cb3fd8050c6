#include "Adapter/BuiltInLabProfile.h"

namespace {

// Made at build time by make-lab-profile.
const unsigned char kProfile[] = {
#include "BuiltInLabProfile.inc"
};

}  // namespace

const unsigned char* BuiltInLabProfile() { return kProfile; }
std::size_t BuiltInLabProfileSize() { return sizeof kProfile; }
