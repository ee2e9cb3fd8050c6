/*
 * Keeps a ticket's values in memory and their permanent copy in an XML file. The file is read on
 * first use, so the table functions make the needed values available before touching them. With a
 * filter set, a load may hold only the filtered keys; access beyond them drops that partial state
 * and reads the full file. Writes mark the ticket dirty, and saving happens on request, on unload
 * or on destruction. Flags from the last load decide whether a save may replace the file and
 * whether it must be kept first.
 */
#include "SticketFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "settara/FileSupport.h"
#include "settara/TicketXml.h"

using settara_detail::Guarded;
using settara_detail::Log;
using settara_detail::Now;
using settara_detail::Trace;

namespace {

// Log levels of the sink, as the trace facade counts them.
constexpr int kError = 1;

// write may accept fewer bytes than asked, so the rest is sent until all are out. An interrupted
// call is repeated; a result of 0 counts as failure, as it would otherwise loop forever.
bool WriteAll(int fd, std::string_view text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// The whole of an open file, in a buffer left unset until read into; its size only sizes the
// first read, so a file that grows still reads in full.
struct FileText {
  std::unique_ptr<char[]> bytes;
  std::size_t size = 0;
};

// False with errno set when a read fails.
bool ReadWhole(int fd, FileText& text) {
  struct stat status {};
  // The extra 4096 bytes leave room for the read that finds the end: a file of 10000 bytes gets
  // 14096, and once 10000 are in, the next read returns 0 without growing the buffer.
  std::size_t capacity = (::fstat(fd, &status) == 0 && status.st_size > 0 ? status.st_size : 0) + 4096;
  text.bytes.reset(new char[capacity]);
  text.size = 0;
  for (;;) {
    // There must be room before each read: a request for 0 bytes would return 0 and look like the
    // end of the file.
    if (text.size == capacity) {
      std::unique_ptr<char[]> larger(new char[2 * capacity]);
      std::memcpy(larger.get(), text.bytes.get(), text.size);
      text.bytes = std::move(larger);
      capacity *= 2;
    }
    const ssize_t n = ::read(fd, text.bytes.get() + text.size, capacity - text.size);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    text.size += static_cast<std::size_t>(n);
  }
  return true;
}

// Copies source to a new file target, which must not exist yet; errno tells why not.
bool CopyFileExclusive(const std::string& source, const std::string& target) {
  const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return false;
  // O_EXCL makes an existing target fail with EEXIST, which KeepDamagedFile tells apart from other
  // errors.
  const int out = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (out < 0) {
    // Kept across the close, which may overwrite errno.
    const int error = errno;
    ::close(in);
    errno = error;
    return false;
  }
  bool ok = true;
  char chunk[65536];
  for (;;) {
    const ssize_t n = ::read(in, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = n == 0;
      break;
    }
    if (!WriteAll(out, std::string_view(chunk, static_cast<std::size_t>(n)))) {
      ok = false;
      break;
    }
  }
  const int error = errno;
  // A delayed write error can surface at close, so its result counts. The incomplete target that
  // is then removed was created by this call, since an existing one already failed at open.
  ok = ::close(out) == 0 && ok;
  ::close(in);
  if (!ok) ::unlink(target.c_str());
  errno = ok ? 0 : (error != 0 ? error : EIO);
  return ok;
}

// "/a/b" gives "/a", "/b" gives "/" and "b" gives ".".
std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

namespace settara_detail {
STICKET_ACCESS* CreateFileTicket(const char* path, const STICKET_IDENTITY& identity) {
  auto* ticket = new STICKET_FILE(path, identity);
  return ticket->GetAccess();
}
}  // namespace settara_detail

STICKET_FILE::STICKET_FILE(const char* path, const STICKET_IDENTITY& identity)
    : STICKET(identity), m_FileName(path ? path : ""), m_LastAccess(Now()), m_FirstChange(m_LastAccess) {
  // Wipes the table, so it must come before the assignments below. The file is not opened yet.
  InitAccess();
  m_Access.GetParameter = &STICKET_FILE::GetParameter;
  m_Access.GetMultiParameter = &STICKET_FILE::GetMultiParameter;
  m_Access.WalkParameter = &STICKET_FILE::WalkParameter;
  m_Access.SetParameter = &STICKET_FILE::SetParameter;
  m_Access.SetMultiParameter = &STICKET_FILE::SetMultiParameter;
  m_Access.Operation = &STICKET_FILE::Operation;
}

STICKET_FILE::~STICKET_FILE() {
  // This is the last chance to store changes. An exception leaving a destructor would terminate
  // the program, so it ends here.
  try {
    if (m_bDirty && !Save())
      Log(kError, "STICKET_FILE \"%s\" released with changes that could not be saved", m_FileName.c_str());
  } catch (...) {
  }
}

// ---- loading and saving

bool STICKET_FILE::LocalSetParameter(const TicketXmlValue& read) {
  try {
    // A key outside the filter is skipped on purpose and reported as success. The key goes in as a
    // bare pointer, so it has to end with a null.
    if (m_bPartial && m_FilterKeys.count(read.key.data()) == 0) return true;
    if (read.type == STICKET_TYPE_STRING && Codec() != nullptr && read.value != nullptr && read.textLength != 0) {
      const std::string decoded = Codec()->Decode(static_cast<const char*>(read.value));
      // The length is measured again because decoding can change it; it ends at the first null
      // byte.
      return m_Values.Load(read.key, read.type, decoded.c_str(), std::strlen(decoded.c_str()));
    }
    return m_Values.Load(read.key, read.type, read.value, read.textLength);
  } catch (...) {
    Trace(this, 0, "STICKET_FILE::LocalSetParameter(%d, %d) catch(...)", m_TicketType, m_TicketId);
    return false;
  }
}

// Replaces the values in memory with those of the file. The loaded flag is set even after a failed
// read, so the file is not tried again until Unload resets the state, and Save refuses in the
// meantime.
void STICKET_FILE::Load() {
  m_Values.Clear();
  m_bUnreadable = false;
  m_bDamaged = false;
  const int fd = ::open(m_FileName.c_str(), O_RDONLY | O_CLOEXEC);
  FileText text;
  if (fd < 0) {
    // A missing file is an empty ticket; one that is there but cannot be read is not.
    if (errno != ENOENT && errno != ENOTDIR) m_bUnreadable = true;
  } else {
    m_bUnreadable = !ReadWhole(fd, text);
    ::close(fd);
  }
  if (m_bUnreadable) {
    Log(kError, "STICKET_FILE cannot read \"%s\" (%s); the file will not be saved over", m_FileName.c_str(),
        std::strerror(errno));
    // A failed read may have delivered a part, which is not parsed.
    text.size = 0;
  }
  if (text.size != 0) {
    const TicketXmlRead read = ReadTicketXmlInPlace(text.bytes.get(), text.size, [this](const TicketXmlValue& read) {
      LocalSetParameter(read);
    });
    if (read == TicketXmlRead::TooDeep) {
      m_bDamaged = true;
      Log(kError, "STICKET_FILE \"%s\" is nested deeper than %zu levels and was read only in part; it is kept "
          "before the next save", m_FileName.c_str(), kTicketXmlDepthLimit);
    } else if (read == TicketXmlRead::Damaged) {
      m_bDamaged = true;
      Log(kError, "STICKET_FILE \"%s\" is damaged and was read only in part; it is kept before the next save",
          m_FileName.c_str());
    }
  }
  m_bLoaded = true;
  m_LastAccess = Now();
}

// The order protects the old file: new content goes to a temporary beside it, is synced and
// closed, and only then renamed over it, so a failure before the rename leaves the old content in
// place. The dirty flag is cleared on success only, so a failed save can be tried again.
bool STICKET_FILE::Save() {
  if (m_bUnreadable) {
    Log(kError, "STICKET_FILE refuses to save over \"%s\", which could not be read", m_FileName.c_str());
    return false;
  }
  // What could not be read is kept first, also when the ticket is now saved empty.
  if (m_bDamaged) {
    if (!KeepDamagedFile()) return false;
    // The damaged content is kept now, so a retry after a later failure in this save need not keep
    // it again.
    m_bDamaged = false;
  }
  if (!m_Values.HasValues()) {
    // An empty ticket is represented by having no file, so one that is already missing counts as
    // success.
    if (::unlink(m_FileName.c_str()) != 0 && errno != ENOENT) {
      Log(kError, "STICKET_FILE cannot delete empty ticket \"%s\": %s", m_FileName.c_str(), std::strerror(errno));
      return false;
    }
    Trace(this, 2000, "STICKET_FILE deleted empty ticket \"%s\"", m_FileName.c_str());
    m_bDirty = false;
    return true;
  }
  const std::string temporary = m_FileName + ".tmp";
  // Created exclusively and never through a symbolic link; a stale one from a crash goes first.
  constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
  int fd = ::open(temporary.c_str(), kFlags, 0600);
  if (fd < 0 && errno == EEXIST && ::unlink(temporary.c_str()) == 0) fd = ::open(temporary.c_str(), kFlags, 0600);
  if (fd < 0) {
    Log(kError, "STICKET_FILE cannot create \"%s\": %s", temporary.c_str(), std::strerror(errno));
    return false;
  }
  TicketXmlWrite printed = TicketXmlWrite::Refused;
  bool written = false;
  try {
    // Written as it is printed: a large ticket is never held twice.
    printed = WriteTicketXml(m_Values, Codec(), [fd](std::string_view piece) { return WriteAll(fd, piece); });
    // Synced before the rename, so that the final name does not come to stand for content that has
    // not reached the disk.
    written = printed == TicketXmlWrite::Written && ::fsync(fd) == 0;
  } catch (...) {
    ::close(fd);
    ::unlink(temporary.c_str());
    // The dirty flag is still set, so the values remain due for saving.
    throw;
  }
  // close may change errno, so the error of a failed print or sync is kept for the message; if
  // only close failed, the current errno is used.
  const int savedErrno = errno;
  const bool closed = ::close(fd) == 0;
  if (printed == TicketXmlWrite::KeyTooDeep) {
    // The file could not hold that value: it stays as it was, and the values stay unsaved.
    Log(kError, "STICKET_FILE does not save \"%s\": a key has more than %zu segments", m_FileName.c_str(),
        kTicketXmlKeyDepthLimit);
    ::unlink(temporary.c_str());
    return false;
  }
  if (!written || !closed) {
    Log(kError, "STICKET_FILE cannot write \"%s\": %s", temporary.c_str(), std::strerror(written ? errno : savedErrno));
    ::unlink(temporary.c_str());
    return false;
  }
  // An empty string means success; otherwise it holds the full error message.
  const std::string failure = ForceRename(temporary, m_FileName);
  if (!failure.empty()) {
    Log(kError, "STICKET_FILE cannot replace \"%s\": %s", m_FileName.c_str(), failure.c_str());
    ::unlink(temporary.c_str());
    return false;
  }
  const int dir = ::open(FolderOf(m_FileName).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);  // the rename itself reaches the disk; best effort
    ::close(dir);
  }
  m_bDirty = false;
  return true;
}

// What could not be read would be lost with the next save: the file is kept beside itself
// first, once; an earlier copy is never overwritten.
bool STICKET_FILE::KeepDamagedFile() const {
  const std::string copy = m_FileName + ".damaged";
  // A hard link keeps the old content without copying, because Save replaces or deletes the name
  // and never writes into the file itself. The copy is for a link that fails for a reason other
  // than an existing name.
  if (::link(m_FileName.c_str(), copy.c_str()) == 0 || (errno != EEXIST && CopyFileExclusive(m_FileName, copy))) {
    Log(kError, "STICKET_FILE kept the damaged \"%s\" as \"%s\"", m_FileName.c_str(), copy.c_str());
    return true;
  }
  if (errno == EEXIST) {
    Log(kError, "STICKET_FILE saves over the damaged \"%s\"; an earlier copy \"%s\" is kept", m_FileName.c_str(),
        copy.c_str());
    return true;
  }
  if (errno == ENOENT) return true;  // the damaged file is gone already
  Log(kError, "STICKET_FILE cannot keep the damaged \"%s\" (%s); it is not saved over", m_FileName.c_str(),
      std::strerror(errno));
  return false;
}

bool STICKET_FILE::Unload(bool partial) {
  if (m_bLoaded) {
    // A failed save stops the unload with values and mode unchanged, since clearing would lose the
    // changes. A changed ticket whose file was unreadable therefore stays loaded.
    if (m_bDirty && !Save()) return false;
    m_Values.Clear();
    m_bLoaded = false;
    m_bUnreadable = false;
    m_bDamaged = false;
  }
  // Decides whether the next load is limited to the filter keys.
  m_bPartial = partial;
  return true;
}

void STICKET_FILE::MakeAvailable() {
  // Walks and writes need all values: a save from a partial set would drop the keys that were
  // never loaded.
  if (m_bPartial) Unload(false);
  if (!m_bLoaded) Load();
}

void STICKET_FILE::MakeAvailableFor(const char* key) {
  // With "a" as the filter, reading "a" is served by the partial load, while "b" or a null key
  // leads to a full one.
  if (m_bPartial && (key == nullptr || m_FilterKeys.count(key) == 0)) Unload(false);
  if (!m_bLoaded) Load();
}

void STICKET_FILE::FullLoad() {
  if (m_bPartial) {
    Unload(false);
    m_bPartial = false;
  }
  if (!m_bLoaded) Load();
  m_LastAccess = Now();
}

void STICKET_FILE::MarkDirty() {
  // Only the first unsaved change sets the time, so further writes do not postpone a delayed save.
  if (!m_bDirty) {
    m_bDirty = true;
    m_FirstChange = Now();
  }
}

// A caller may keep the pointer after an unload has cleared m_Values, so it gets a pooled copy
// instead; equal texts share one.
const char* STICKET_FILE::Pooled(const char* text) { return m_ReturnedStrings.insert(text).first->c_str(); }

// ---- table functions

bool STICKET_FILE::GetParameter(void* handle, const char* key, int32_t type, void* out, int32_t index) {
  return Guarded<STICKET_FILE>(handle, "STICKET_FILE::GetParameter(%d, %d) catch(...)", [&](STICKET_FILE& t) {
    t.MakeAvailableFor(key);
    t.m_LastAccess = Now();
    const bool ok = t.m_Values.Get(key, type, out, index);
    if (ok && type == STICKET_TYPE_STRING && out != nullptr) {
      auto& text = *static_cast<const char**>(out);
      text = t.Pooled(text);  // stays valid until the ticket goes
    }
    return ok;
  });
}

bool STICKET_FILE::GetMultiParameter(void* handle, STICKET_MULTIPAR* records) {
  return Guarded<STICKET_FILE>(handle, "STICKET_FILE::GetMultiParameter(%d, %d) catch(...)", [&](STICKET_FILE& t) {
    if (records == nullptr) return false;
    if (t.m_bPartial) {
      // One key outside the filter is enough to need the full file, and this is settled before any
      // value is read.
      for (auto* r = records; r->key != nullptr && r->key[0] != '\0'; ++r)
        if (t.m_FilterKeys.count(r->key) == 0) {
          t.Unload(false);
          break;
        }
    }
    if (!t.m_bLoaded) t.Load();
    t.m_LastAccess = Now();
    // Success is told per record by its result flag; the call itself returns true even when keys
    // are not found.
    t.m_Values.GetMulti(records);
    for (auto* r = records; r->key != nullptr && r->key[0] != '\0'; ++r)
      if (r->result && r->type == STICKET_TYPE_STRING && r->value != nullptr) {
        auto& text = *static_cast<const char**>(r->value);
        text = t.Pooled(text);
      }
    return true;
  });
}

bool STICKET_FILE::WalkParameter(void* handle, STICKET_WALK_CALLBACK callback, void* context, const char* prefix,
                                 int32_t level) {
  return Guarded<STICKET_FILE>(handle, "STICKET_FILE::WalkParameter(%d, %d) catch(...)", [&](STICKET_FILE& t) {
    t.MakeAvailable();
    t.m_LastAccess = Now();
    return t.m_Values.Walk(callback, context, prefix, level);
  });
}

bool STICKET_FILE::SetParameter(void* handle, const char* key, int32_t type, const void* value, int32_t index) {
  return Guarded<STICKET_FILE>(handle, "STICKET_FILE::SetParameter(%d, %d) catch(...)", [&](STICKET_FILE& t) {
    t.MakeAvailable();
    t.m_LastAccess = Now();
    // Marked before the write, so a refused value also leaves the ticket due for saving.
    t.MarkDirty();
    if (!t.m_Values.Set(key, type, value, index)) return false;
    t.NotifySetParameter(key, type);
    t.AfterNotification();
    return true;
  });
}

bool STICKET_FILE::SetMultiParameter(void* handle, STICKET_MULTIPAR* records) {
  return Guarded<STICKET_FILE>(handle, "STICKET_FILE::SetMultiParameter(%d, %d) catch(...)", [&](STICKET_FILE& t) {
    t.MakeAvailable();
    t.m_LastAccess = Now();
    t.MarkDirty();
    // A refused batch skips both steps below. Otherwise registrations are settled from the result
    // flags before the queued callbacks run.
    if (!t.m_Values.SetMulti(records)) return false;
    t.NotifySetMultiParameter(records);
    t.AfterNotification();
    return true;
  });
}

bool STICKET_FILE::Operation(void* handle, int32_t kind, void* argument) {
  return Guarded<STICKET_FILE>(handle, "STICKET_FILE::Operation(%d, %d, %d) catch(...)", [&](STICKET_FILE& t) {
    // Registrations and queued callbacks are left alone when the operation reports false.
    if (!t.RunOperation(kind, argument)) return false;
    t.NotifyOperation(kind);
    t.AfterNotification();
    return true;
  });
}

bool STICKET_FILE::RunOperation(int32_t kind, void* argument) {
  // Only saving and unloading read the argument as seconds; other kinds take the same pointer as
  // something else.
  const int32_t* seconds = static_cast<const int32_t*>(argument);
  switch (kind) {
    case STICKET_OP_SAVE:
      if (!m_bDirty) return true;
      // The delay runs from the first unsaved change and must be exceeded: with 10 seconds and a
      // change at time 100, a request at 110 does nothing and one at 111 saves.
      if (seconds != nullptr && !(Age(m_FirstChange) > *seconds)) return true;
      return Save();
    case STICKET_OP_UNLOAD:
      // With a time given, recent use keeps the values loaded; a null argument unloads at once.
      if (seconds != nullptr && (!m_bLoaded || !(Age(m_LastAccess) > *seconds))) return true;
      return Unload(!m_FilterKeys.empty());
    case STICKET_OP_CLEAR:
      // A walk in progress is still going through the values, so they must not be removed beneath
      // it.
      if (m_Values.Walking()) return false;
      m_bPartial = false;
      // Counts as loaded without reading the file; otherwise the next access would load it and
      // bring the old values back.
      m_bLoaded = true;
      m_LastAccess = Now();
      MarkDirty();
      return m_Values.Clear();
    case STICKET_OP_FILTER: {
      const auto* keys = static_cast<const char* const*>(argument);
      // Null drops the filter, a list that starts with "" removes the keys after it, and other
      // lists add: {"a", "b"} followed by {"", "a"} leaves "b".
      if (keys == nullptr) {
        m_FilterKeys.clear();
      } else if (keys[0] != nullptr && keys[0][0] != '\0') {
        for (auto* k = keys; *k != nullptr; ++k) m_FilterKeys.insert(*k);
      } else if (keys[0] != nullptr) {
        for (auto* k = keys + 1; *k != nullptr; ++k) m_FilterKeys.erase(*k);
      }
      // The values in memory were loaded under the old filter, so they are unloaded, after any
      // changes are saved, and the next load applies the new one.
      return Unload(!m_FilterKeys.empty());
    }
    case STICKET_OP_COUNT_LOADING:
      FullLoad();
      if (argument == nullptr) return false;
      *static_cast<int32_t*>(argument) = m_Values.CountValues();
      return true;
    case STICKET_OP_COUNT:
      // This kind never loads: the count is 0 while nothing is loaded and covers only the filter
      // keys after a partial load.
      if (argument == nullptr) return false;
      *static_cast<int32_t*>(argument) = m_bLoaded ? m_Values.CountValues() : 0;
      return true;
    case STICKET_OP_QUERY_NOTIFICATION:
      FullLoad();
      return RunCommonOperation(kind, argument);
    default: return RunCommonOperation(kind, argument);
  }
}
