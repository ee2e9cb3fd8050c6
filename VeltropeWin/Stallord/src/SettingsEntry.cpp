#include "SettingsEntry.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>

#include "SetupServices.h"
#include "TextLogger/TextLogger.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/folders.h"

namespace stallord {
namespace {

namespace fs = std::filesystem;

// A desktop file id takes letters, digits, '-', '_' and '.' only, and a name's length is
// bounded: the printer's name goes in as a digest of its bytes.
std::string FileId(const std::string& printer) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const unsigned char c : printer) hash = (hash ^ c) * 1099511628211ull;
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return std::string("veltrope-printer-") + text + ".desktop";
}

// A value of the format: these characters are written as escapes.
std::string EscapedValue(const std::string& value) {
  std::string out;
  for (const char c : value) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      case '\r': out += "\\r"; break;
      default: out += c;
    }
  }
  return out;
}

// One argument of the Exec key: quoted, with the four characters a quoted argument escapes,
// and '%' doubled so that no field code is read into it. The value's own escaping follows.
std::string QuotedArgument(const std::string& argument) {
  std::string quoted = "\"";
  for (const char c : argument) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
    if (c == '%') quoted += '%';
    quoted += c;
  }
  return quoted + "\"";
}

}  // namespace

std::string SettingsEntryPath(const std::wstring& printerName) {
  return plat::applicationsFolder() + "/" + FileId(U8(printerName));
}

std::string SettingsEntryText(const std::wstring& printerName, const std::string& printCommand) {
  const std::string printer = U8(printerName);
  return "[Desktop Entry]\n"
         "Type=Application\n"
         "Version=1.4\n"
         "Name=" + EscapedValue(printer + ": printer settings") + "\n"
         "Comment=" + EscapedValue("Opens the settings window of the printer " + printer) + "\n"
         "Exec=" + EscapedValue(QuotedArgument(printCommand) + " --settings " + QuotedArgument(printer)) + "\n"
         "TryExec=" + EscapedValue(printCommand) + "\n"
         "Icon=printer\n"
         "Terminal=false\n"
         "Categories=Settings;HardwareSettings;Printing;\n";
}

void AddSettingsEntry(const std::wstring& printerName) {
  const std::string path = SettingsEntryPath(printerName);
  const std::string text = SettingsEntryText(printerName, LibraryFolder() + "/veltrope-print");
  // Readable by every desktop user, written by the installation alone.
  if (!plat::replaceFileContents(path, text, 0644)) {
    ReportError(plat::lastError(), L"Desktop entry " + W(path) + L" not written");
    return;
  }
  ReportSuccess(0, L"Desktop entry " + W(path));
}

void RemoveSettingsEntry(const std::wstring& printerName) {
  const std::string path = SettingsEntryPath(printerName);
  std::error_code ec;
  if (fs::remove(path, ec)) {
    LogWrite(4, L"Desktop entry %s removed", W(path).c_str());
  } else if (ec) {
    LogWrite(1, L"Desktop entry %s not removed: %s", W(path).c_str(), W(ec.message()).c_str());
  }
}

}  // namespace stallord
