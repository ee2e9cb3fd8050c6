#include "JobChecks.h"

#include <sys/stat.h>

#include <fstream>
#include <iterator>

#include "settara/Numbers.h"
#include "settara/SticketTypes.h"
#include "settara/TicketXml.h"

namespace veltrope {

namespace {

// A number value whose text reads as one whole id: "seven", which the store reads as 0, and
// "7abc" or "7.5", which it cuts or rounds, do not.
bool ReadsAsWholeId(const TicketXmlValue& value) {
  return (value.type == STICKET_TYPE_INT || value.type == STICKET_TYPE_DOUBLE || value.type == STICKET_TYPE_INT64 ||
          value.type == STICKET_TYPE_UINT64) &&
         IsWholeInt32Text(value.numberText);
}

}  // namespace

bool IsEmptyJobFile(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_size == 0;
}

std::string UnreadableConfiguredId(const std::string& configFile) {
  static const char* const kIdKeys[] = {"Veltrope/OutputDevice/ID", "Veltrope/Workflow/ID", "Veltrope/Media/ID"};
  std::ifstream in(configFile, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), {});
  std::string unreadable;
  ReadTicketXml(text, [&unreadable](const TicketXmlValue& value) {
    if (!unreadable.empty() || ReadsAsWholeId(value)) return;
    for (const char* key : kIdKeys)
      if (value.key == key) unreadable = key;
  });
  return unreadable;
}

}  // namespace veltrope
