// The simulated server's control line, for the benchmark to make the server change its tickets.
#pragma once

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace bench {

class ControlLine {
 public:
  // Connects to the control port on 127.0.0.1 and sends the server's token; Ok() tells whether
  // the server took it.
  explicit ControlLine(int port);
  ~ControlLine();
  ControlLine(const ControlLine&) = delete;
  ControlLine& operator=(const ControlLine&) = delete;

  bool Ok() const { return m_fd >= 0; }
  // Sends the lines from a thread of its own, answers read as they come; returns at once.
  void SendInBackground(std::vector<std::string> lines);
  // Waits for the answer to every line sent; false when one was not "OK".
  bool Finish();

 private:
  bool Open(int port);

  int m_fd = -1;
  std::thread m_writer;
  std::thread m_reader;
  size_t m_expected = 0;
  std::atomic<bool> m_failed{false};
};

}  // namespace bench
