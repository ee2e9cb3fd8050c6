#include "PostScriptTicket.h"

#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <algorithm>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <utility>

#include "Quillet/Quillet.h"
#include "platform/files.h"

namespace {

constexpr std::string_view kBlockStart = "%Veltrope binary ticket: start\r\n";
constexpr std::string_view kBlockEnd = "%Veltrope binary ticket: end\r\n";
constexpr std::string_view kReadProc = "/ReadBinTicket {currentfile binStr readstring pop} def\r\n";
constexpr std::string_view kEndBinary = "\n%%EndBinary\r\n";

// Pieces as a line reader with a 1024-byte buffer hands them out: through the next line feed,
// or 1023 bytes of a longer line. The placeholder counts only wholly inside one piece.
constexpr std::size_t kLinePiece = 1023;
constexpr std::size_t kCopyChunk = 1024 * 1024;
// Bytes kept past a search window, so a piece starting in it ends in the buffer.
constexpr std::size_t kLookAhead = 2 * kLinePiece + kTicketPlaceholder.size();

// Where the copy goes, as errors name it.
struct CopyTarget {
  int fd;
  const char* name;
};

void WriteAll(const CopyTarget& out, std::string_view bytes) {
  if (!plat::writeFully(out.fd, bytes.data(), bytes.size()))
    throw IoError(std::string("cannot write ") + out.name, errno);
}

// Appends up to `size` bytes of the job to buffer; false at the end of the file.
bool ReadMore(int fd, std::string& buffer, std::size_t size) {
  const std::size_t old = buffer.size();
  buffer.resize(old + size);
  ssize_t n;
  do {
    n = ::read(fd, buffer.data() + old, size);
  } while (n < 0 && errno == EINTR);
  const int error = errno;
  buffer.resize(old + static_cast<std::size_t>(std::max<ssize_t>(n, 0)));
  if (n < 0)
    throw IoError("cannot read the job file", error);
  return n > 0;
}

// The job's bytes in large blocks, with the piece arithmetic of a line reader.
class JobScanner {
 public:
  explicit JobScanner(int fd) : m_fd(fd) { m_buffer.reserve(kCopyChunk + kLookAhead); }

  // Writes the bytes before the first placeholder piece to out (nowhere when out is null) and
  // skips that piece; false, with every byte of the job written, when there is none.
  bool CopyToPlaceholder(const CopyTarget* out) {
    for (;;) {
      Fill();
      const std::size_t window = m_eof ? m_buffer.size() : m_buffer.size() - kLookAhead;
      if (const auto piece = FindPiece(window)) {
        Write(out, std::string_view(m_buffer).substr(0, piece->first));
        m_buffer.erase(0, piece->second);
        return true;
      }
      if (m_eof) {
        Write(out, m_buffer);
        m_buffer.clear();
        return false;
      }
      // A piece holding a later match starts at most one piece before the window's end.
      const std::size_t done = window - kLinePiece;
      Write(out, std::string_view(m_buffer).substr(0, done));
      m_offset = PieceOffset(done);
      m_buffer.erase(0, done);
    }
  }

  // The rest of the job: what is buffered, then the file's remainder as one copy.
  void CopyRest(const CopyTarget& out) {
    WriteAll(out, m_buffer);
    m_buffer.clear();
    if (!m_eof && !plat::copyDescriptorData(m_fd, out.fd))
      throw IoError(std::string("cannot copy the job into ") + out.name, errno);
    m_eof = true;
  }

 private:
  static void Write(const CopyTarget* out, std::string_view bytes) {
    if (out != nullptr) WriteAll(*out, bytes);
  }

  void Fill() {
    while (!m_eof && m_buffer.size() < kCopyChunk + kLookAhead)
      m_eof = !ReadMore(m_fd, m_buffer, kCopyChunk + kLookAhead - m_buffer.size());
  }

  // How far into its piece the byte at pos lies.
  std::size_t PieceOffset(std::size_t pos) const {
    const void* feed = pos ? ::memrchr(m_buffer.data(), '\n', pos) : nullptr;
    if (feed == nullptr)
      return (m_offset + pos) % kLinePiece;
    const std::size_t lineStart = static_cast<const char*>(feed) - m_buffer.data() + 1;
    return (pos - lineStart) % kLinePiece;
  }

  // Start and end of the first piece that wholly holds the placeholder and starts before the
  // window's end.
  std::optional<std::pair<std::size_t, std::size_t>> FindPiece(std::size_t window) const {
    const std::string_view all(m_buffer);
    for (std::size_t from = 0; from < window;) {
      const void* hit = ::memmem(all.data() + from, all.size() - from, kTicketPlaceholder.data(),
                                 kTicketPlaceholder.size());
      if (hit == nullptr)
        return std::nullopt;
      const std::size_t at = static_cast<const char*>(hit) - all.data();
      const std::size_t offset = PieceOffset(at);
      if (at - offset >= window)
        return std::nullopt;
      if (offset + kTicketPlaceholder.size() <= kLinePiece) {
        const std::size_t start = at - offset;
        const std::size_t limit = std::min(all.size(), start + kLinePiece);
        const std::size_t feed = all.substr(0, limit).find('\n', at);
        return std::make_pair(start, feed == std::string_view::npos ? limit : feed + 1);
      }
      from = at + 1;
    }
    return std::nullopt;
  }

  int m_fd;
  std::string m_buffer;
  std::size_t m_offset = 0;  // piece offset of m_buffer[0]
  bool m_eof = false;
};

// Puts the rewritten file in the job's place. An exchange of the two names, then the removal of
// the old job, rather than a rename over it: ext4 writes a file renamed over another out to disk
// at once (auto_da_alloc), which for a large job held the print up for about a second.
void ReplaceJob(const std::string& tmpPath, const char* jobPath) {
  if (::renameat2(AT_FDCWD, tmpPath.c_str(), AT_FDCWD, jobPath, RENAME_EXCHANGE) == 0) {
    if (::unlink(tmpPath.c_str()) != 0) {
      const int error = errno;
      QLOG(1, "EmbedBinTicket(): cannot remove the replaced job %s: %s", tmpPath.c_str(), std::strerror(error));
    }
    return;
  }
  // A file system without exchanges, or a job that is gone: a plain rename.
  if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP && errno != ENOENT)
    throw IoError("cannot exchange the temporary file with the job", errno);
  if (::rename(tmpPath.c_str(), jobPath) != 0)
    throw IoError("cannot rename the temporary file over the job", errno);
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

EmbedResult CopyJobWithTicket(int job, off_t size, int out, const char* outName, std::string_view ticket) {
  const CopyTarget target{out, outName};
  JobScanner scanner(job);
  const bool replaced = scanner.CopyToPlaceholder(&target);
  if (replaced)
    WriteAll(target, MakeTicketBlock(ticket));
  scanner.CopyRest(target);
  // A job cut while it was read would go out as if it were whole.
  const off_t read = ::lseek(job, 0, SEEK_CUR);
  if (read >= 0 && read < size)
    throw std::runtime_error("the job ended after " + std::to_string(read) + " of its " + std::to_string(size) +
                             " bytes");
  return replaced ? EmbedResult::Embedded : EmbedResult::NoPlaceholder;
}

JobToEmbed OpenJobToEmbed(const std::string& ticket, const char* jobPath) {
  JobToEmbed job;
  // An empty stream carries no setting; any other, however short, holds what the user saved.
  if (jobPath == nullptr || ticket.empty())
    return job;
  FileDescriptor fd(::open(jobPath, O_RDONLY | O_CLOEXEC));
  if (fd.Get() < 0 || ::fstat(fd.Get(), &job.status) != 0) {
    const int error = errno;  // the log call may change errno
    QLOG(2, "EmbedBinTicket(): cannot open job file %s: %s", jobPath, std::strerror(error));
    return job;
  }
  if (!S_ISREG(job.status.st_mode)) {
    QLOG(1, "EmbedBinTicket(): job %s is not a regular file; left as it is", jobPath);
    job.early = EmbedResult::Failed;
    return job;
  }
  if (job.status.st_size == 0)
    return job;
  // A job without a place for the ticket (not PostScript, say) cannot carry the settings: it
  // is told before anything is sent. The scan ends at the placeholder, near the job's start.
  try {
    JobScanner scanner(fd.Get());
    const bool holds = scanner.CopyToPlaceholder(nullptr);
    if (::lseek(fd.Get(), 0, SEEK_SET) != 0)
      throw IoError("cannot rewind the job file", errno);
    if (!holds) {
      job.early = EmbedResult::NoPlaceholder;
      return job;
    }
  } catch (const std::exception& e) {
    QLOG(1, "EmbedBinTicket(): %s (job %s left as it is)", e.what(), jobPath);
    job.early = EmbedResult::Failed;
    return job;
  }
  job.fd = std::move(fd);
  return job;
}

EmbedResult EmbedBinTicket(const std::string& ticket, const char* jobPath) {
  JobToEmbed job = OpenJobToEmbed(ticket, jobPath);
  if (job.fd.Get() < 0)
    return job.early;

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

  EmbedResult result = EmbedResult::Failed;
  try {
    result = CopyJobWithTicket(job.fd.Get(), job.status.st_size, tmp.Get(), "the temporary file", ticket);
    // The new file takes the job's place, so it keeps the job's permissions.
    if (::fchmod(tmp.Get(), job.status.st_mode & 0777) != 0)
      throw IoError("cannot set the permissions of the temporary file", errno);
    // No fsync: the rewritten job lives only until it is sent, and the rename alone keeps the
    // original whole on any failure of this process; a flush would only wait for the disk.
    tmp.Close("cannot close the temporary file");
    ReplaceJob(tmpPath, jobPath);
    // The old job is gone by name; freeing its pages need not hold the job up.
    plat::closeInBackground(job.fd.Release());
  } catch (const std::exception& e) {
    QLOG(1, "EmbedBinTicket(): %s (job %s left as it is)", e.what(), jobPath);
    ::unlink(tmpPath.c_str());
    return EmbedResult::Failed;
  }
  return result;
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

}  // namespace

std::vector<EmbeddedTicketBlock> FindEmbeddedBinTicketBlocks(std::string_view job) {
  // Any block-start line may be the job's own text, and a complete block may be forged, so
  // every start is tried, also inside an earlier block, and the driver's position decides
  // between well-formed blocks.
  // Where the print path's driver puts the placeholder.
  const std::size_t driverPosition = printpath::headerCommentsEnd(job);
  std::vector<EmbeddedTicketBlock> blocks;
  for (std::size_t at = job.find(kBlockStart); at != std::string_view::npos; at = job.find(kBlockStart, at + 1)) {
    std::size_t end = 0;
    if (const std::optional<std::string_view> bytes = ParseBlock(job.substr(at), &end))
      blocks.push_back({at, std::string(*bytes), false});
  }
  auto chosen = std::find_if(blocks.begin(), blocks.end(),
                             [&](const EmbeddedTicketBlock& b) { return b.offset >= driverPosition; });
  if (chosen == blocks.end()) chosen = blocks.begin();
  if (chosen != blocks.end()) chosen->chosen = true;
  return blocks;
}

bool FindEmbeddedBinTicket(std::string_view job, std::string* ticket, std::size_t* blockCount) {
  const std::vector<EmbeddedTicketBlock> blocks = FindEmbeddedBinTicketBlocks(job);
  if (blockCount != nullptr)
    *blockCount = blocks.size();
  for (const EmbeddedTicketBlock& block : blocks) {
    if (!block.chosen)
      continue;
    if (ticket != nullptr)
      *ticket = block.ticket;
    return true;
  }
  return false;
}
