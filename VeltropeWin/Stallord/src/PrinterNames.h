#pragma once
// The names a printer can be installed or renamed under: every name the spooler would take and
// that the print path and the CUPS backend can carry, so that no name leaves a printer that
// cannot be made or cannot print.
#include <optional>
#include <string>

namespace stallord {

// Why no printer can have this name, naming the character that stands in the way; nothing when
// the name can be used.
std::optional<std::wstring> PrinterNameRefusal(const std::wstring& name);

}  // namespace stallord
