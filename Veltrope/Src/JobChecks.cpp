#include "JobChecks.h"

#include <sys/stat.h>

#include <fstream>
#include <iterator>

#include "settara/SticketTypes.h"
#include "settara/TicketXml.h"

namespace veltrope {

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
    if (!unreadable.empty() || value.type == STICKET_TYPE_INT || value.type == STICKET_TYPE_DOUBLE ||
        value.type == STICKET_TYPE_INT64 || value.type == STICKET_TYPE_UINT64)
      return;
    for (const char* key : kIdKeys)
      if (value.key == key) unreadable = key;
  });
  return unreadable;
}

}  // namespace veltrope
