#include "JobChecks.h"

#include <sys/stat.h>

#include <cstdint>
#include <fstream>
#include <iterator>

#include "settara/Numbers.h"
#include "settara/SticketTypes.h"
#include "settara/TicketXml.h"

namespace veltrope {

namespace {

constexpr const char* kIdKeys[] = {"Veltrope/OutputDevice/ID", "Veltrope/Workflow/ID", "Veltrope/Media/ID"};

// A number value whose text reads as one whole id above 0: "seven", which the store reads as
// 0, "7abc" or "7.5", which it cuts or rounds, and 0 or a negative number, which name no
// preset, do not.
bool ReadsAsId(const TicketXmlValue& value) {
  if (!IsWholeInt32Text(value.numberText)) return false;
  switch (value.type) {
    case STICKET_TYPE_INT: return *static_cast<const int32_t*>(value.value) > 0;
    case STICKET_TYPE_DOUBLE: return *static_cast<const double*>(value.value) >= 1;
    case STICKET_TYPE_INT64: return *static_cast<const int64_t*>(value.value) > 0;
    case STICKET_TYPE_UINT64: return *static_cast<const uint64_t*>(value.value) > 0;
    default: return false;
  }
}

}  // namespace

bool IsEmptyJobFile(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_size == 0;
}

std::string InvalidConfiguredId(const std::string& configFile) {
  std::ifstream in(configFile, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), {});
  bool read[std::size(kIdKeys)] = {};
  std::string invalid;
  ReadTicketXml(text, [&](const TicketXmlValue& value) {
    for (std::size_t i = 0; i < std::size(kIdKeys); ++i) {
      if (value.key != kIdKeys[i]) continue;
      read[i] = true;
      if (invalid.empty() && !ReadsAsId(value)) invalid = kIdKeys[i];
    }
  });
  // An element without a value (`<ID type="int"></ID>`) is no value at all: the store reads 0.
  for (std::size_t i = 0; invalid.empty() && i < std::size(kIdKeys); ++i)
    if (!read[i]) invalid = kIdKeys[i];
  return invalid;
}

}  // namespace veltrope
