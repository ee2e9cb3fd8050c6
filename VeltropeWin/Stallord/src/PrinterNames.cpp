#include "PrinterNames.h"

#include <cwchar>

#include "SetupServices.h"
#include "print_path/helper_pipe.h"

namespace stallord {
namespace {

// The characters the backend refuses in the name its device URI carries.
bool IsControl(wchar_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x2028 || c == 0x2029; }

std::wstring CodePoint(wchar_t c) {
  wchar_t text[16];
  std::swprintf(text, sizeof text / sizeof text[0], L"U+%04X", static_cast<unsigned>(c));
  return text;
}

// The name as a message can show it: a control character appears as its code point.
std::wstring Shown(const std::wstring& name) {
  std::wstring shown;
  for (const wchar_t c : name) shown += IsControl(c) ? L"<" + CodePoint(c) + L">" : std::wstring(1, c);
  return shown;
}

}  // namespace

std::optional<std::wstring> PrinterNameRefusal(const std::wstring& name) {
  const std::wstring start = L"The printer name \"" + Shown(name) + L"\" cannot be used: ";
  if (name.empty()) return start + L"a printer's name is not empty";
  // The print path hands a job to the helper in a request split at ';', with a field of limited
  // length for the printer's name.
  if (!printpath::requestCanCarry(U8(name))) {
    return start + L"a printer's name holds no ';' and at most " + std::to_wstring(printpath::kMaxRequestPrinterName) +
           L" characters";
  }
  // The backend serves no printer whose name holds one: every job would stop the queue.
  for (const wchar_t c : name) {
    if (IsControl(c)) return start + L"a printer's name holds no control character (" + CodePoint(c) + L")";
  }
  // The spooler takes no printer of such a name.
  for (const wchar_t c : {L'\\', L','}) {
    if (name.find(c) != std::wstring::npos) return start + L"a printer's name holds no '" + std::wstring(1, c) + L"'";
  }
  return std::nullopt;
}

}  // namespace stallord
