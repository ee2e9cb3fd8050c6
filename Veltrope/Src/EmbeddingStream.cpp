#include "EmbeddingStream.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <system_error>
#include <utility>

#include "Quillet/Quillet.h"

namespace {

// Larger writes and reads than the pipe's default of 64 KiB; the default serves as well.
constexpr int kPipeBytes = 1024 * 1024;

std::string FileNamePart(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

EmbeddingStream::EmbeddingStream(std::string ticket, const char* jobPath)
    : m_ticket(std::move(ticket)), m_jobPath(jobPath != nullptr ? jobPath : ""),
      m_job(OpenJobToEmbed(m_ticket, jobPath)) {
  if (m_job.fd.Get() < 0) {
    m_start = m_job.early == EmbedResult::Failed          ? Start::Failed
              : m_job.early == EmbedResult::NoPlaceholder ? Start::NoPlaceholder
                                                          : Start::Skipped;
    return;
  }
  if (!MakeFifo(m_jobPath))
    return;
  try {
    m_feeder = std::thread([this] { Feed(); });
  } catch (const std::system_error& e) {
    QLOG(1, "EmbeddingStream: cannot start the feeder for job %s: %s", m_jobPath.c_str(), e.what());
    return;
  }
  m_start = Start::Streaming;
}

EmbeddingStream::~EmbeddingStream() {
  StopFeeder();
  if (!m_fifo.empty())
    ::unlink(m_fifo.c_str());
  if (!m_folder.empty())
    ::rmdir(m_folder.c_str());
}

bool EmbeddingStream::MakeFifo(const std::string& jobPath) {
  // The server stores the job under the name the upload gives, so the FIFO has the job's name.
  // Its folder is made fresh, for this user only, where the job's rewrite would go.
  std::string folder = jobPath + ".XXXXXX";
  if (::mkdtemp(folder.data()) == nullptr) {
    const int error = errno;
    QLOG(1, "EmbeddingStream: cannot create a folder beside job %s: %s", jobPath.c_str(), std::strerror(error));
    return false;
  }
  m_folder = folder;
  const std::string fifo = folder + "/" + FileNamePart(jobPath);
  if (::mkfifo(fifo.c_str(), 0600) != 0) {
    const int error = errno;
    QLOG(1, "EmbeddingStream: cannot create the FIFO %s: %s", fifo.c_str(), std::strerror(error));
    return false;
  }
  m_fifo = fifo;
  return true;
}

void EmbeddingStream::Feed() noexcept {
  // A reader that goes away fails the writes with EPIPE; the signal they raise stays pending on
  // this thread, and ends with it.
  sigset_t pipeSignal;
  sigemptyset(&pipeSignal);
  sigaddset(&pipeSignal, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipeSignal, nullptr);
  try {
    // Opens once the upload opens the FIFO to read, or StopFeeder does.
    FileDescriptor out;
    do {
      out = FileDescriptor(::open(m_fifo.c_str(), O_WRONLY | O_CLOEXEC));
    } while (out.Get() < 0 && errno == EINTR);
    const int error = errno;
    {
      const std::lock_guard lock(m_openLock);
      m_opened = true;
    }
    m_openDone.notify_all();
    if (out.Get() < 0)
      throw IoError("cannot open the job's stream", error);
    ::fcntl(out.Get(), F_SETPIPE_SZ, kPipeBytes);
    m_result = CopyJobWithTicket(m_job.fd.Get(), m_job.status.st_size, out.Get(), "the job's stream", m_ticket);
    out.Close("cannot close the job's stream");
  } catch (const std::exception& e) {
    m_result = EmbedResult::Failed;
    m_error = e.what();
  } catch (...) {
    m_result = EmbedResult::Failed;
    m_error = "unknown failure";
  }
}

void EmbeddingStream::StopFeeder() {
  if (!m_feeder.joinable())
    return;
  // A feeder still waiting for its reader (the upload failed before it opened the FIFO), or not
  // yet there, opens against this one, which never reads: once it is closed, the feeder's
  // writes find no reader. One that is done is not disturbed.
  FileDescriptor reader(::open(m_fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (reader.Get() >= 0) {
    std::unique_lock lock(m_openLock);
    m_openDone.wait(lock, [this] { return m_opened; });
  }
  reader.Reset();
  m_feeder.join();
}

EmbedResult EmbeddingStream::Finish() {
  if (m_start != Start::Streaming)
    return m_start == Start::Skipped          ? EmbedResult::Skipped
           : m_start == Start::NoPlaceholder ? EmbedResult::NoPlaceholder
                                             : EmbedResult::Failed;
  StopFeeder();
  if (m_result == EmbedResult::Failed)
    QLOG(1, "EmbeddingStream: %s (job %s)", m_error.c_str(), m_jobPath.c_str());
  return m_result;
}
