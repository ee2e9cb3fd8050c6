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

// A name too long to read in a status line: its start and an ellipsis.
constexpr std::size_t kShownLength = 40;

std::wstring Shortened(const std::wstring& name) {
  if (name.size() <= kShownLength) return Shown(name);
  return Shown(name.substr(0, kShownLength - 1)) + L"\u2026";
}

}  // namespace

// The rule comes first, so that it reads whole however long the refused name is.
std::optional<std::wstring> PrinterNameRefusal(const std::wstring& name) {
  const auto refuse = [&name](const std::wstring& rule) {
    return L"A printer's name " + rule + L": the printer name \"" + Shortened(name) + L"\" cannot be used";
  };
  if (name.empty()) return refuse(L"is not empty");
  // The print path hands a job to the helper in a request split at ';', with a field of limited
  // length for the printer's name.
  if (!printpath::requestCanCarry(U8(name))) {
    return refuse(L"holds no ';' and at most " + std::to_wstring(printpath::kMaxRequestPrinterName) + L" characters");
  }
  // The backend serves no printer whose name holds one: every job would stop the queue.
  for (const wchar_t c : name) {
    if (IsControl(c)) return refuse(L"holds no control character (" + CodePoint(c) + L")");
  }
  // The spooler takes no printer of such a name.
  for (const wchar_t c : {L'\\', L','}) {
    if (name.find(c) != std::wstring::npos) return refuse(L"holds no '" + std::wstring(1, c) + L"'");
  }
  return std::nullopt;
}

}  // namespace stallord
