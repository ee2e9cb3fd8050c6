/*
 * Backs the tests with captured trace lines, a simulated server in a temporary folder and recorded
 * notifications. Lines and notifications are stored under a mutex and handed out as copies, so a
 * test can inspect them while more arrive. The server's port travels through a process-wide
 * environment variable, so the fixture must exist before a session logs in, and two of them cannot
 * be used side by side.
 */
#include "TestSupport.h"

#include <unistd.h>

#include <condition_variable>
#include <thread>

#include <Quillet/Quillet.h>

namespace gatekin::test {

struct LogCapture::State {
  mutable std::mutex mutex;
  mutable std::condition_variable changed;
  std::vector<LogLine> lines;
};

namespace {
// "FILE: x LINE: n message" -> "message"
std::string MessageOf(const char* text) {
  // Null becomes an empty string, and text without the prefix is returned whole. For "FILE: x
  // LINE: 12 saved" the marker is found at 7, the search for the next space starts at 14, on the
  // number, and "saved" remains.
  std::string line = text ? text : "";
  const auto linePos = line.find(" LINE: ");
  if (line.rfind("FILE: ", 0) != 0 || linePos == std::string::npos) return line;
  const auto space = line.find(' ', linePos + 7);
  return space == std::string::npos ? std::string() : line.substr(space + 1);
}
}  // namespace

LogCapture::LogCapture() : state_(std::make_shared<State>()) {
  Quillet::InitParams params;
  // The callback holds the state weakly, so a call that comes after the capture is gone finds
  // nothing to lock and drops its line.
  std::weak_ptr<State> weak = state_;
  params.log = [weak](int level, const char* text) {
    if (auto state = weak.lock()) {
      {
        std::lock_guard lock(state->mutex);
        state->lines.push_back({level, MessageOf(text)});
      }
      state->changed.notify_all();
    }
  };
  params.isEnabled = [](int) { return true; };
  // Maps each level to itself, so the tests see the level the line was logged with.
  for (int i = 0; i < Quillet::kLevelCount; ++i) params.levelMap[i] = i;
  Quillet::ILogger::getInstance()->init(params);
}

LogCapture::~LogCapture() { Quillet::ILogger::getInstance()->unbind(); }

std::vector<LogLine> LogCapture::Lines() const {
  std::lock_guard lock(state_->mutex);
  return state_->lines;
}

std::vector<LogLine> LogCapture::Find(const std::string& text, int level) const {
  std::vector<LogLine> found;
  // Searches a copy, so the mutex is held only while the lines are copied.
  for (auto& line : Lines())
    if (line.text.find(text) != std::string::npos && (level < 0 || line.level == level))
      found.push_back(line);
  return found;
}

bool LogCapture::WaitFor(const std::string& text, std::chrono::milliseconds limit) const {
  return Eventually([&] { return Has(text); }, limit);
}

void LogCapture::Clear() {
  std::lock_guard lock(state_->mutex);
  state_->lines.clear();
}

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "gatekin-XXXXXX").string();
  // mkdtemp replaces the X characters in the buffer itself. If it fails, path_ stays empty and the
  // destructor removes nothing.
  if (mkdtemp(pattern.data())) path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

SimFixture::SimFixture(int operatorUserId) {
  dravix::SimServer::Options options;
  options.root = root_.Path();
  options.serverName = "Tarvo-Server.Main";
  server_ = std::make_unique<dravix::SimServer>(options);
  server_->addUser({kUser, kPassword, operatorUserId, 4, false, DRAVIX_CLIENT_KIND_ALL});
  server_->addUser({kAdmin, kAdminPassword, 1, DRAVIX_ACCESS_ADMIN, false, DRAVIX_CLIENT_KIND_ALL});
  // The port is known only after the start; if that fails, the variable is left as it was.
  if (server_->start())
    setenv(DRAVIX_PORT_OVERRIDE_ENV, std::to_string(server_->port()).c_str(), 1);
}

SimFixture::~SimFixture() {
  server_->stop();
  unsetenv(DRAVIX_PORT_OVERRIDE_ENV);
}

void RecordingSink::OnNotification(CNotifData* data) {
  // Takes ownership of the notification, so it is freed on return even if react throws.
  std::unique_ptr<CNotifData> owned(data);
  {
    std::lock_guard lock(mutex_);
    records_.push_back({*owned, std::this_thread::get_id()});
  }
  // Called after the lock is released, so react may call Records or OfKind without deadlocking on
  // the mutex.
  if (react) react(*owned);
}

std::vector<RecordingSink::Received> RecordingSink::Records() const {
  std::lock_guard lock(mutex_);
  return records_;
}

std::vector<RecordingSink::Received> RecordingSink::OfKind(int kind) const {
  std::vector<Received> found;
  for (auto& r : Records())
    if (r.data.kind == kind) found.push_back(r);
  return found;
}

std::vector<dravix::SimRecord> SimFixture::Records(dravix::SimRecord::Kind kind,
                                                   const std::string& name) const {
  std::vector<dravix::SimRecord> found;
  for (auto& record : server_->records())
    if (record.kind == kind && (name.empty() || record.name == name)) found.push_back(record);
  return found;
}

}  // namespace gatekin::test
