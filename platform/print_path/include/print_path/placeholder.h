#pragma once
// The ticket placeholder line that the print path's PostScript driver writes into every job, and
// where it goes: after the job's header comments.
#include <cstddef>
#include <string_view>

namespace printpath {

// The text whose line the driver library replaces by the job's ticket block.
inline constexpr std::string_view kTicketPlaceholder = "%%VarnockVeltrope: ticket placeholder";

// Where the header comments of a PostScript job end, as an offset into `job`: after the first
// line that starts with "%%EndComments", else after the leading run of "%!" and "%%" lines.
std::size_t headerCommentsEnd(std::string_view job);

// Whether the bytes hold a placeholder that the driver library would find: the text wholly
// inside one of the pieces a 1024-byte line reader hands out (a line, or 1023 bytes of a
// longer one), counted from the start of `bytes`.
bool holdsPlaceholder(std::string_view bytes);

}  // namespace printpath
