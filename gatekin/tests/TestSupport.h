#pragma once
// Shared fixtures of the session library's tests: captured trace lines and an in-process
// simulated server on a free loopback port.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <Gatekin/LoginTypes.h>
#include <dravix/SimServer.h>

namespace gatekin::test {

struct LogLine {
  int level;
  std::string text;  // the message, without the facade's "FILE: ... LINE: n " prefix
};

// Binds the trace facade to an in-memory list for its lifetime, every level enabled.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();

  std::vector<LogLine> Lines() const;
  // Lines whose message contains the text (at the level, when level >= 0).
  std::vector<LogLine> Find(const std::string& text, int level = -1) const;
  bool Has(const std::string& text, int level = -1) const { return !Find(text, level).empty(); }
  // Waits until a matching line has arrived.
  bool WaitFor(const std::string& text, std::chrono::milliseconds limit = std::chrono::seconds(5)) const;
  void Clear();

 private:
  struct State;
  std::shared_ptr<State> state_;
};

// A temporary folder removed with the object.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

constexpr const char* kUser = "operator";
constexpr const char* kPassword = "S3cret-Pa55word";
constexpr const char* kAdmin = "admin";
constexpr const char* kAdminPassword = "Adm1n-Secret";

// A started server with two users; the communication library is pointed at it. The operator's
// user id is also the id of its user ticket.
class SimFixture {
 public:
  explicit SimFixture(int operatorUserId = 7);
  ~SimFixture();
  dravix::SimServer& Server() { return *server_; }
  const std::string& Root() const { return root_.Path(); }
  // Records of one kind (and name, when given).
  std::vector<dravix::SimRecord> Records(dravix::SimRecord::Kind kind,
                                         const std::string& name = "") const;

 private:
  TempFolder root_;
  std::unique_ptr<dravix::SimServer> server_;
};

// A notification sink that keeps a copy of every record with the thread it arrived on.
class RecordingSink : public ILoginNotification {
 public:
  struct Received {
    CNotifData data;
    std::thread::id thread;
  };
  void OnNotification(CNotifData* data) override;
  std::vector<Received> Records() const;
  std::vector<Received> OfKind(int kind) const;
  // Runs on the delivering thread after the record was kept.
  std::function<void(const CNotifData&)> react;

 private:
  mutable std::mutex mutex_;
  std::vector<Received> records_;
};

// Polls until the condition holds or the limit passes.
template <class Condition>
bool Eventually(Condition condition, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

}  // namespace gatekin::test
