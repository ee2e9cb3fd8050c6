/*
 * Supplies stateless helpers for configuration code: unit names, file times, directory creation,
 * string splitting and checked text conversion.
 */
#include "ConfigSupport.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>

#include "platform/text.h"

std::string MeasureUnitName(int unit) {
  switch (unit) {
    case 1: return "Centimeters";
    case 2: return "Inches";
    case 3: return "Meters";
    case 4: return "Feet";
    default: return "Millimeters";
  }
}

// True means only that the file could be opened. An empty file leaves modified untouched, so give
// it a starting value.
bool GetFileModificationTime(const std::string& path, std::time_t& modified) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  if (::fstat(fd, &st) == 0 && st.st_size > 0) modified = st.st_mtime;
  ::close(fd);
  return true;
}

void CreateDirectories(const std::string& path) {
  struct stat st {};
  if (path.empty() || ::stat(path.c_str(), &st) == 0) return;
  // Searching from 1 skips a leading slash: "/a/b" tries "/a", then "/a/b". A failed mkdir is not
  // reported.
  for (std::size_t slash = path.find('/', 1); ; slash = path.find('/', slash + 1)) {
    const std::string prefix = path.substr(0, slash);
    if (::stat(prefix.c_str(), &st) != 0) ::mkdir(prefix.c_str(), 0700);
    if (slash == std::string::npos) break;
  }
}

// Appends to out. Runs of delimiters count as one, but a leading one gives an empty first piece:
// ",a,,b" yields "", "a", "b".
void SplitString(const std::string& text, std::vector<std::string>& out, const std::string& delimiters) {
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = text.find_first_of(delimiters, start);
    if (end == std::string::npos) {
      if (start < text.size()) out.push_back(text.substr(start));
      return;
    }
    out.push_back(text.substr(start, end - start));
    start = text.find_first_not_of(delimiters, end);
    if (start == std::string::npos) return;
  }
}

std::string PathSeparator() { return "/"; }

// Throws std::range_error when the conversion fails.
std::wstring Utf8ToWideChecked(const std::string& utf8) {
  auto wide = plat::utf8ToWide(utf8);
  if (!wide) throw std::range_error("bad conversion");
  return *wide;
}
