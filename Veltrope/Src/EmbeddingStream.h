#pragma once
// The job with its ticket embedded on its way to the server: a feeder thread writes the bytes
// EmbedBinTicket would store into a FIFO of the job's own name, in a private folder beside the
// job, while the upload reads the FIFO. The job is read once and written nowhere.
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "PostScriptTicket.h"

class EmbeddingStream {
 public:
  enum class Start {
    Streaming,  // the upload reads Path()
    Skipped,        // nothing to embed (EmbedBinTicket's Skipped): the job goes as it is
    NoPlaceholder,  // the job has no place for the ticket: it cannot go with it
    Failed,         // the job cannot be embedded or no stream can be made (logged)
  };

  EmbeddingStream(std::string ticket, const char* jobPath);
  // Ends the feeder, which never waits for a reader that will not come, and removes the FIFO
  // and its folder.
  ~EmbeddingStream();
  EmbeddingStream(const EmbeddingStream&) = delete;
  EmbeddingStream& operator=(const EmbeddingStream&) = delete;

  Start Started() const { return m_start; }
  const std::string& Path() const { return m_fifo; }
  // Once the upload has returned: Embedded when the whole job went into the stream with its
  // ticket, NoPlaceholder when it went without (the job changed meanwhile), Failed (logged) when
  // it could not be read or written whole.
  EmbedResult Finish();

 private:
  bool MakeFifo(const std::string& jobPath);
  void Feed() noexcept;
  void StopFeeder();

  const std::string m_ticket;
  const std::string m_jobPath;
  JobToEmbed m_job;
  std::string m_folder;
  std::string m_fifo;
  Start m_start = Start::Failed;
  std::thread m_feeder;
  std::mutex m_openLock;
  std::condition_variable m_openDone;
  bool m_opened = false;  // the feeder's open of the FIFO returned
  // Written by the feeder, read once it has been joined.
  EmbedResult m_result = EmbedResult::Failed;
  std::string m_error;
};
