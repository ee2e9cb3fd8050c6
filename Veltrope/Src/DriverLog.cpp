/*
 * Formats printf-style messages into a buffer sized to fit and passes the finished text to the
 * process-wide logger.
 */
#include "DriverLog.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

#include "HelperClass/DriverLogger.h"

namespace veltrope {

void Log(int level, const wxString& text) { CLogger::GetInstance()->Log(level, text); }

void LogF(int level, const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list measure;
  // Measuring consumes its argument list, so it runs on a copy and args stays fresh for the second
  // pass.
  va_copy(measure, args);
  const int needed = std::vsnprintf(nullptr, 0, format, measure);
  va_end(measure);
  std::vector<char> buffer(needed > 0 ? static_cast<size_t>(needed) + 1 : 1, '\0');
  if (needed > 0) std::vsnprintf(buffer.data(), buffer.size(), format, args);
  va_end(args);
  Log(level, wxString::FromUTF8(buffer.data()));
}

}  // namespace veltrope
