#include "TextLogger/TextLogger.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <atomic>
#include <mutex>
#include <string>

#include "platform/errors.h"
#include "platform/ini.h"
#include "platform/machine.h"
#include "platform/system.h"
#include "platform/text.h"

namespace {

constexpr std::size_t kField = 260;
constexpr std::size_t kLineChars = 1023;

// Built on first use: a library sets its logger up from its load-time constructor, which may
// run before this file's static objects would be constructed.
struct LoggerState {
  std::wstring configFile = L"./Release/Config.ini";
  std::wstring logFile;
  std::mutex fileMutex;
};
// Never destroyed: a library that carries this logger may be unloaded and loaded again while the
// loader keeps its image mapped, and a destroyed state would then be used after its end.
LoggerState& state() {
  static LoggerState* const s = new LoggerState;
  return *s;
}
std::atomic<int> gLevel{0};  // constant-initialised, so usable from load-time constructors

std::wstring cut(std::wstring text, std::size_t maxChars) {
  if (text.size() > maxChars) text.resize(maxChars);
  return text;
}

// Paths are written with '\' by the callers' habit; this machine separates with '/'.
std::string localPath(const std::wstring& path) {
  std::string out = plat::wideToUtf8(path);
  for (char& c : out) {
    if (c == '\\') c = '/';
  }
  return out;
}

// A wide format whose "%s" and "%c" mean wide arguments, turned into the C library's form.
std::wstring wideFormat(const wchar_t* format) {
  std::wstring out;
  for (const wchar_t* p = format; *p; ++p) {
    out += *p;
    if (*p != L'%') continue;
    if (p[1] == L'%') {
      out += *++p;
      continue;
    }
    std::wstring spec;
    ++p;
    while (*p && std::wcschr(L"-+ #0123456789.*", *p)) spec += *p++;
    std::wstring length;
    while (*p && std::wcschr(L"hlLqjzt", *p)) length += *p++;
    if (!*p) {
      out += spec + length;
      break;
    }
    wchar_t conversion = *p;
    if (conversion == L's' || conversion == L'c') {
      // Plain and "l" mean wide text, "h" narrow text.
      length = (length.empty() || length == L"l") ? L"l" : (length == L"h" ? L"" : length);
    } else if (conversion == L'S' || conversion == L'C') {
      conversion = conversion == L'S' ? L's' : L'c';  // the narrow form in a wide format
      length.clear();
    }
    out += spec + length + conversion;
  }
  return out;
}

std::wstring formatWide(const wchar_t* format, va_list args) {
  const std::wstring fixed = wideFormat(format);
  wchar_t* buffer = nullptr;
  std::size_t size = 0;
  FILE* stream = ::open_wmemstream(&buffer, &size);
  if (!stream) return {};
  std::vfwprintf(stream, fixed.c_str(), args);
  std::fclose(stream);
  std::wstring text(buffer ? buffer : L"", size);
  std::free(buffer);
  return text;
}

const wchar_t* prefixOf(int level) {
  switch (level) {
    case 1: return L" **ERROR**";
    case 2: return L" WARNING:";
    case 3: return L" SUCCESS:";
    case 4: return L" INFO:";
    default: return L"";
  }
}

void writeLine(int level, const std::wstring& message) {
  const std::wstring text = cut(message, kLineChars);
  const std::wstring prefix = cut(prefixOf(level), 49);
  const auto now = plat::localTimeNow();
  wchar_t head[96];
  std::swprintf(head, sizeof head / sizeof head[0], L"TID %04ld -> %.2d:%.2d:%.2d ->", static_cast<long>(plat::currentThreadId()),
                now.tm.tm_hour, now.tm.tm_min, now.tm.tm_sec);
  // Each line ends with its newline, so that a reader of the file's tail gets whole lines.
  const std::wstring line = cut(std::wstring(head) + prefix + L" " + text, kLineChars - 1) + L"\n";
  const std::string bytes = plat::wideToUtf8(line);
  const std::lock_guard lock(state().fileMutex);
  // The name is read under the lock: a later LogInit on another thread replaces it.
  const std::string path = localPath(state().logFile);
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0640);
  if (fd < 0) return;  // the line is lost; the next one tries again
  [[maybe_unused]] const auto written = ::write(fd, bytes.data(), bytes.size());
  ::close(fd);
}

}  // namespace

void LogSetConfigFile(const wchar_t* path) { state().configFile = cut(path ? path : L".\\Release\\Config.ini", kField - 1); }

int LogReadConfigInt(const wchar_t* section, const wchar_t* key) {
  const std::string value = plat::readIniString(localPath(state().configFile), plat::wideToUtf8(section ? section : L""),
                                                plat::wideToUtf8(key ? key : L""), "", 99);
  return std::atoi(value.c_str());
}

void LogInit(const wchar_t* baseName) {
  const std::wstring base = cut(baseName ? baseName : L".\\Log", kField - 1);
  gLevel = 5;
  const auto now = plat::localTimeNow();
  wchar_t name[kField + 32];
  std::swprintf(name, sizeof name / sizeof name[0], L"%ls-%d%.2d%.2d.log", base.c_str(), now.tm.tm_year + 1900,
                now.tm.tm_mon + 1, now.tm.tm_mday);
  const std::lock_guard lock(state().fileMutex);
  state().logFile = cut(name, kField - 1);
  const std::string path = localPath(state().logFile);
  // The launcher (root) makes the day's file below the machine root; the helper it starts as the
  // session's user adds to it.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0640);
  if (path.rfind(plat::machineRoot() + "/", 0) == 0) plat::shareOpenFile(fd);
  if (fd >= 0) ::close(fd);
}

void LogUninit() {}

void LogSetLevel(int level) { gLevel = level; }

void LogWrite(int level, const wchar_t* format, ...) {
  if (level > gLevel || !format) return;
  va_list args;
  va_start(args, format);
  const std::wstring message = formatWide(format, args);
  va_end(args);
  writeLine(level, message);
}

void LogWriteA(int level, const char* format, ...) {
  if (level > gLevel || !format) return;
  va_list args;
  va_start(args, format);
  va_list copy;
  va_copy(copy, args);
  const int needed = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  std::string text(needed > 0 ? static_cast<std::size_t>(needed) : 0, '\0');
  if (needed > 0) std::vsnprintf(text.data(), text.size() + 1, format, args);
  va_end(args);
  writeLine(level, plat::utf8ToWideLenient(text));
}

void LogLastError(std::uint32_t code) {
  if (gLevel < 2) return;
  std::string text = plat::errorText(code);
  while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.pop_back();
  if (text.size() < 2) return;
  LogWrite(2, L"GetLastError(): %s", plat::utf8ToWideLenient(text).c_str());
}

const wchar_t* LogFilePath() { return state().logFile.c_str(); }
