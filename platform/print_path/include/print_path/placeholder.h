#pragma once
// The ticket placeholder line that the print path's PostScript driver writes into every job, and
// where it goes: after the job's header comments.
#include <cstddef>
#include <optional>
#include <string_view>

namespace printpath {

// The text whose line the driver library replaces by the job's ticket block.
inline constexpr std::string_view kTicketPlaceholder = "%%VarnockVeltrope: ticket placeholder";

// Where the PostScript of a job starts: its "%!", at the start or after what printers take
// before it (Ctrl-D bytes, a UTF-8 byte-order mark, blank lines, a PJL header: the universal
// exit and its "@PJL" lines). Nothing when the job is no PostScript.
std::optional<std::size_t> postScriptStart(std::string_view job);

// Where the header comments of a PostScript job end, as an offset into `job`: after the first
// line that starts with "%%EndComments", else after the leading run of "%!" and "%%" lines
// where its PostScript starts.
std::size_t headerCommentsEnd(std::string_view job);

// Whether the bytes hold a placeholder that the driver library would find: the text wholly
// inside one of the pieces a 1024-byte line reader hands out (a line, or 1023 bytes of a
// longer one), counted from the start of `bytes`.
bool holdsPlaceholder(std::string_view bytes);

}  // namespace printpath
