/*
 * Wraps renaming, opening and text conversion for files. A failed rename is reported as a message
 * and a failed open as a null pointer, while the two conversions go straight to the platform
 * layer.
 */
#include "settara/FileSupport.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <vector>

#include "platform/text.h"

std::string ForceRename(const std::string& existing, const std::string& target) {
  if (std::rename(existing.c_str(), target.c_str()) == 0) return {};
  // Read before getcwd and snprintf, which may change errno; the message has to name the rename's
  // own error.
  const int error = errno;
  std::vector<char> cwd(PATH_MAX + 1);
  const std::string folder = getcwd(cwd.data(), cwd.size()) ? cwd.data() : "GetCurrentDirectory error";
  const char* format = "ForceRename MoveFileEx(%s, %s) failed, GetLastError()=%d\nCurrent directory is %s";
  // This pass only measures; the second call writes the n characters, and its null lands on the
  // string's own terminator.
  const int n = std::snprintf(nullptr, 0, format, existing.c_str(), target.c_str(), error, folder.c_str());
  std::string message(static_cast<std::size_t>(n), '\0');
  std::snprintf(message.data(), message.size() + 1, format, existing.c_str(), target.c_str(), error, folder.c_str());
  return message;
}

FILE* OpenFileUtf8(const char* name, const char* mode) {
  if (name == nullptr || mode == nullptr || !plat::isValidUtf8(name)) return nullptr;
  return std::fopen(name, mode);
}

std::wstring AnsiToWideString(const std::string& ansi) { return plat::cp1252ToWide(ansi); }

std::string WideToAnsiString(const std::wstring& wide) { return plat::wideToCp1252(wide); }
