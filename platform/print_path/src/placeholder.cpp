#include "print_path/placeholder.h"

namespace printpath {
namespace {

// A line reader with a 1024-byte buffer hands out a line, or 1023 bytes of a longer one.
constexpr std::size_t kLinePiece = 1023;

std::size_t lineEnd(std::string_view text, std::size_t from) {
  const std::size_t feed = text.find('\n', from);
  return feed == std::string_view::npos ? text.size() : feed + 1;
}

// A line holding only blanks, through its line feed; 0 when the line holds more or has no end.
std::size_t blankLine(std::string_view text, std::size_t from) {
  std::size_t at = from;
  while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\r')) ++at;
  return at < text.size() && text[at] == '\n' ? at + 1 - from : 0;
}

}  // namespace

std::optional<std::size_t> postScriptStart(std::string_view job) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  constexpr std::string_view kUniversalExit = "\x1B%-12345X";
  std::size_t at = 0;
  bool inPjl = false;  // after the exit to the job language, its "@PJL" command lines
  for (;;) {
    if (job.substr(at, 2) == "%!") return at;
    if (at < job.size() && job[at] == '\x04') {
      ++at;
    } else if (at == 0 && job.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
      at = kByteOrderMark.size();
    } else if (job.substr(at, kUniversalExit.size()) == kUniversalExit) {
      at += kUniversalExit.size();
      inPjl = true;
    } else if (inPjl && job.substr(at, 4) == "@PJL" && job.find('\n', at) != std::string_view::npos) {
      at = lineEnd(job, at);
    } else if (const std::size_t blank = blankLine(job, at); blank != 0) {
      at += blank;
    } else {
      return std::nullopt;
    }
  }
}

std::size_t headerCommentsEnd(std::string_view job) {
  constexpr std::string_view kEndComments = "%%EndComments";
  for (std::size_t at = job.find(kEndComments); at != std::string_view::npos; at = job.find(kEndComments, at + 1)) {
    if (at == 0 || job[at - 1] == '\n') return lineEnd(job, at);
  }
  std::size_t at = postScriptStart(job).value_or(0);
  while (at < job.size() && (job.substr(at, 2) == "%!" || job.substr(at, 2) == "%%")) at = lineEnd(job, at);
  return at;
}

bool holdsPlaceholder(std::string_view bytes) {
  for (std::size_t at = bytes.find(kTicketPlaceholder); at != std::string_view::npos;
       at = bytes.find(kTicketPlaceholder, at + 1)) {
    const std::size_t feed = at == 0 ? std::string_view::npos : bytes.rfind('\n', at - 1);
    const std::size_t lineStart = feed == std::string_view::npos ? 0 : feed + 1;
    if ((at - lineStart) % kLinePiece + kTicketPlaceholder.size() <= kLinePiece) return true;
  }
  return false;
}

}  // namespace printpath
