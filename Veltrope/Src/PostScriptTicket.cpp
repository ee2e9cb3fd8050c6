#include "PostScriptTicket.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <algorithm>
#include <cstring>
#include <optional>
#include <stdexcept>

#include "Quillet/Quillet.h"

namespace {

constexpr std::string_view kBlockStart = "%Veltrope binary ticket: start\r\n";
constexpr std::string_view kBlockEnd = "%Veltrope binary ticket: end\r\n";
constexpr std::string_view kReadProc = "/ReadBinTicket {currentfile binStr readstring pop} def\r\n";
constexpr std::string_view kEndBinary = "\n%%EndBinary\r\n";

// Pieces as a line reader with a 1024-byte buffer hands them out: through the next line feed,
// or 1023 bytes of a longer line.
constexpr std::size_t kLinePiece = 1023;
constexpr std::size_t kReadChunk = 64 * 1024;

class IoError : public std::runtime_error {
 public:
  IoError(const std::string& what, int error)
      : std::runtime_error(what + ": " + std::strerror(error)) {}
};

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd = -1) : m_fd(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (m_fd >= 0)
      ::close(m_fd);
  }
  int Get() const { return m_fd; }
  // Closes now, reporting what close reports (a late write error, for instance).
  void Close(const char* what) {
    const int fd = m_fd;
    m_fd = -1;
    if (fd >= 0 && ::close(fd) != 0)
      throw IoError(what, errno);
  }

 private:
  int m_fd;
};

class JobReader {
 public:
  explicit JobReader(int fd) : m_fd(fd) {}

  // The next line piece; false at the end of the file.
  bool NextPiece(std::string_view& piece) {
    while (!m_eof && Available().size() < kLinePiece &&
           Available().find('\n') == std::string_view::npos)
      ReadMore();
    const std::string_view available = Available();
    if (available.empty())
      return false;
    const std::size_t limit = std::min(available.size(), kLinePiece);
    const std::size_t end = available.substr(0, limit).find('\n');
    const std::size_t length = end == std::string_view::npos ? limit : end + 1;
    piece = available.substr(0, length);
    m_pos += length;
    return true;
  }

  // The buffered bytes not handed out yet, then each further chunk; empty at the end.
  std::string_view NextBlock() {
    if (Available().empty() && !m_eof)
      ReadMore();
    const std::string_view block = Available();
    m_pos = m_buffer.size();
    return block;
  }

 private:
  std::string_view Available() const {
    return std::string_view(m_buffer).substr(m_pos);
  }

  void ReadMore() {
    m_buffer.erase(0, m_pos);
    m_pos = 0;
    const std::size_t old = m_buffer.size();
    m_buffer.resize(old + kReadChunk);
    ssize_t n;
    do {
      n = ::read(m_fd, m_buffer.data() + old, kReadChunk);
    } while (n < 0 && errno == EINTR);
    const int error = errno;
    m_buffer.resize(old + static_cast<std::size_t>(std::max<ssize_t>(n, 0)));
    if (n < 0)
      throw IoError("cannot read the job file", error);
    if (n == 0)
      m_eof = true;
  }

  int m_fd;
  std::string m_buffer;
  std::size_t m_pos = 0;
  bool m_eof = false;
};

void WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR)
        continue;
      throw IoError("cannot write the temporary file", errno);
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

// Copies the job into out, the first placeholder line replaced by block. True when replaced.
bool CopyWithBlock(int in, int out, std::string_view block) {
  JobReader reader(in);
  std::string_view piece;
  bool replaced = false;
  while (reader.NextPiece(piece)) {
    if (piece.find(kTicketPlaceholder) != std::string_view::npos) {
      WriteAll(out, block);
      replaced = true;
      break;
    }
    WriteAll(out, piece);
  }
  if (replaced) {
    for (std::string_view block = reader.NextBlock(); !block.empty(); block = reader.NextBlock())
      WriteAll(out, block);
  }
  return replaced;
}

std::string_view Digits(std::string_view text, std::size_t& value) {
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec != std::errc() || result.ptr == text.data())
    return {};
  return text.substr(static_cast<std::size_t>(result.ptr - text.data()));
}

bool Consume(std::string_view& text, std::string_view expected) {
  if (text.substr(0, expected.size()) != expected)
    return false;
  text.remove_prefix(expected.size());
  return true;
}

}  // namespace

std::string MakeTicketBlock(std::string_view ticket) {
  const std::string n = std::to_string(ticket.size());
  std::string block;
  block.reserve(ticket.size() + 200);
  block.append(kBlockStart);
  block.append("/binStr ").append(n).append(" string def\r\n");
  block.append(kReadProc);
  block.append("%%BeginBinary: ").append(n).append("\nReadBinTicket\r\n");
  block.append(ticket);
  block.append(kEndBinary);
  block.append(kBlockEnd);
  return block;
}

EmbedResult EmbedBinTicket(const std::string& ticket, const char* jobPath) {
  if (jobPath == nullptr || ticket.size() < kMinEmbeddedTicketSize)
    return EmbedResult::Skipped;

  FileDescriptor job(::open(jobPath, O_RDONLY | O_CLOEXEC));
  struct stat status {};
  if (job.Get() < 0 || ::fstat(job.Get(), &status) != 0) {
    const int error = errno;  // the log call may change errno
    QLOG(2, "EmbedBinTicket(): cannot open job file %s: %s", jobPath, std::strerror(error));
    return EmbedResult::Skipped;
  }
  if (!S_ISREG(status.st_mode)) {
    QLOG(1, "EmbedBinTicket(): job %s is not a regular file; left as it is", jobPath);
    return EmbedResult::Failed;
  }
  if (status.st_size == 0)
    return EmbedResult::Skipped;

  // Exclusive under a fresh name: never follows or reuses a file someone else put there, and a
  // copy an earlier run left behind never stands in the way.
  std::string tmpPath = std::string(jobPath) + ".XXXXXX.tmp";
  FileDescriptor tmp(::mkostemps(tmpPath.data(), 4, O_CLOEXEC));
  if (tmp.Get() < 0) {
    const int error = errno;
    QLOG(1, "EmbedBinTicket(): cannot create temporary file %s: %s; job left as it is",
         tmpPath.c_str(), std::strerror(error));
    return EmbedResult::Failed;
  }

  bool replaced = false;
  try {
    replaced = CopyWithBlock(job.Get(), tmp.Get(), MakeTicketBlock(ticket));
    // The new file takes the job's place, so it keeps the job's permissions.
    if (::fchmod(tmp.Get(), status.st_mode & 0777) != 0)
      throw IoError("cannot set the permissions of the temporary file", errno);
    if (::fsync(tmp.Get()) != 0)
      throw IoError("cannot flush the temporary file", errno);
    tmp.Close("cannot close the temporary file");
    if (::rename(tmpPath.c_str(), jobPath) != 0)
      throw IoError("cannot rename the temporary file over the job", errno);
  } catch (const std::exception& e) {
    QLOG(1, "EmbedBinTicket(): %s (job %s left as it is)", e.what(), jobPath);
    ::unlink(tmpPath.c_str());
    return EmbedResult::Failed;
  }
  return replaced ? EmbedResult::Embedded : EmbedResult::NoPlaceholder;
}

namespace {

// The block that starts at text, or nothing; *end receives the offset just past it.
std::optional<std::string_view> ParseBlock(std::string_view text, std::size_t* end) {
  const std::string_view whole = text;
  std::size_t declared = 0;
  std::size_t announced = 0;
  if (!Consume(text, kBlockStart) || !Consume(text, "/binStr "))
    return std::nullopt;
  text = Digits(text, declared);
  if (!Consume(text, " string def\r\n") || !Consume(text, kReadProc) ||
      !Consume(text, "%%BeginBinary: "))
    return std::nullopt;
  text = Digits(text, announced);
  if (announced != declared || !Consume(text, "\nReadBinTicket\r\n") || text.size() < declared)
    return std::nullopt;
  const std::string_view bytes = text.substr(0, declared);
  text.remove_prefix(declared);
  if (!Consume(text, kEndBinary) || !Consume(text, kBlockEnd))
    return std::nullopt;
  *end = whole.size() - text.size();
  return bytes;
}

// Where the print path's driver puts the placeholder: after the header comments, which end
// with the first "%%EndComments" line, or else with the leading run of "%!" and "%%" lines.
std::size_t EndOfHeaderComments(std::string_view job) {
  constexpr std::string_view kEndComments = "%%EndComments";
  for (std::size_t at = job.find(kEndComments); at != std::string_view::npos;
       at = job.find(kEndComments, at + 1)) {
    if (at != 0 && job[at - 1] != '\n')
      continue;
    const std::size_t lineEnd = job.find('\n', at);
    return lineEnd == std::string_view::npos ? job.size() : lineEnd + 1;
  }
  std::size_t at = 0;
  while (at < job.size() && (job.substr(at, 2) == "%!" || job.substr(at, 2) == "%%")) {
    const std::size_t lineEnd = job.find('\n', at);
    at = lineEnd == std::string_view::npos ? job.size() : lineEnd + 1;
  }
  return at;
}

}  // namespace

bool FindEmbeddedBinTicket(std::string_view job, std::string* ticket, std::size_t* blockCount) {
  // Any block-start line may be the job's own text, and a complete block may be forged, so
  // every start is tried and the driver's position decides between well-formed blocks.
  const std::size_t driverPosition = EndOfHeaderComments(job);
  std::optional<std::string_view> first;
  std::optional<std::string_view> chosen;
  std::size_t count = 0;
  for (std::size_t at = job.find(kBlockStart); at != std::string_view::npos;) {
    std::size_t end = 0;
    const std::optional<std::string_view> bytes = ParseBlock(job.substr(at), &end);
    if (!bytes) {
      at = job.find(kBlockStart, at + 1);
      continue;
    }
    ++count;
    if (!first)
      first = bytes;
    if (!chosen && at >= driverPosition)
      chosen = bytes;
    at = job.find(kBlockStart, at + end);
  }
  if (blockCount != nullptr)
    *blockCount = count;
  if (!chosen)
    chosen = first;
  if (!chosen)
    return false;
  if (ticket != nullptr)
    ticket->assign(*chosen);
  return true;
}
