/*
 * Runs one discovery at a time, on a thread of its own or on the caller's. A run first probes the
 * candidate hosts, then delivers announced servers from a queue until the deadline, a cancel or a
 * false answer from the found callback ends it, and finally calls the done callback. One mutex
 * guards the shared state and is released around callbacks and probes, so callbacks can call back
 * in and other threads can cancel or announce meanwhile.
 */
#include "Discovery.h"

#include <algorithm>
#include <exception>

#include "FoundServer.h"
#include "HostProbe.h"

namespace tarvo {

namespace {

// Lies outside the status values 0 to 2, so it can mean "not ended yet".
constexpr int kRunning = -1;
// The simulated server speaks the current protocol, major version 7.
constexpr std::int32_t kProbedMajorVersion = 7;
constexpr auto kProbeTimeout = std::chrono::milliseconds(1000);

bool callFound(ServerFoundCallback found, DiscoveredServerRef server, void* context) {
  try {
    return found(std::move(server), context);
  } catch (...) {
    // An exception counts as a false answer; leaving the worker thread, it would end the process.
    return false;
  }
}

void callDone(DiscoveryDoneCallback done, int status, void* context) {
  if (!done) return;
  try {
    done(status, context);
  } catch (...) {
  }
}

}  // namespace

Discovery& Discovery::instance() {
  static Discovery discovery;
  return discovery;
}

Discovery::~Discovery() { cancel(); }

// Needs m_mutex held. m_workerId keeps its old value after a run, hence the test of m_active.
bool Discovery::onWorker() const { return m_active && std::this_thread::get_id() == m_workerId; }

int Discovery::start(ServerFoundCallback found, DiscoveryDoneCallback done, int seconds,
                     void* context, bool background) {
  if (!found) return kTarvoDiscoveryBadArguments;
  std::unique_lock lock(m_mutex);
  if (onWorker()) return kTarvoDiscoveryBusy;
  // Another thread may start a discovery while we wait for the old one to end.
  while (m_active || m_worker.joinable()) {
    lock.unlock();
    // cancel locks m_mutex itself, so it must be free here.
    cancel();
    lock.lock();
  }
  m_active = true;
  m_reporting = true;
  m_cancel = false;
  m_queue.clear();
  // The deadline is set before probing starts, so probes use up listening time. Negative seconds
  // count as 0.
  const Run run{found, done, context,
                std::chrono::steady_clock::now() + std::chrono::seconds(std::max(seconds, 0))};
  if (background) {
    // The new thread first waits for m_mutex, held until this returns, so it finds m_workerId set.
    m_worker = std::thread(&Discovery::work, this, run);
    m_workerId = m_worker.get_id();
    return kTarvoDiscoveryStarted;
  }
  m_workerId = std::this_thread::get_id();
  lock.unlock();
  work(run);
  return kTarvoDiscoveryStarted;
}

void Discovery::cancel() {
  std::unique_lock lock(m_mutex);
  // A run that ended by itself still leaves a thread to join.
  if (!m_active && !m_worker.joinable()) return;
  m_cancel = true;
  m_wake.notify_all();
  // From inside a callback: the worker ends as soon as the callback returns.
  if (onWorker()) return;
  m_progress.wait(lock, [this] { return !m_active; });
  // Moved out under the lock, so that just one of several cancellers joins it.
  std::thread worker = std::move(m_worker);
  lock.unlock();
  if (worker.joinable()) worker.join();
}

bool Discovery::announce(DiscoveredServerRef server) {
  std::unique_lock lock(m_mutex);
  // On the worker the wait below would never end, since the worker itself must finish the
  // announcement.
  if (!m_reporting || m_cancel || onWorker()) return false;
  auto announcement = std::make_shared<Announcement>();
  announcement->server = std::move(server);
  m_queue.push_back(announcement);
  m_wake.notify_all();
  m_progress.wait(lock, [&] { return announcement->finished; });
  return announcement->delivered;
}

bool Discovery::isRunning() {
  std::lock_guard lock(m_mutex);
  return m_reporting && !m_cancel;
}

// Reports queued servers until the run ends; returns how it ended. Called with the lock held.
int Discovery::nextStatus(std::unique_lock<std::mutex>& lock, const Run& run) {
  if (m_cancel) return kTarvoDiscoveryCancelled;
  if (!m_queue.empty()) {
    auto announcement = m_queue.front();
    m_queue.pop_front();
    lock.unlock();
    const bool goOn = callFound(run.found, std::move(announcement->server), run.context);
    lock.lock();
    announcement->finished = true;
    announcement->delivered = true;
    m_progress.notify_all();
    return goOn ? kRunning : kTarvoDiscoveryStopped;
  }
  // A wake-up may be spurious or bring new work; work then calls this again.
  if (m_wake.wait_until(lock, run.deadline) == std::cv_status::timeout && m_queue.empty() &&
      !m_cancel)
    return kTarvoDiscoveryTimeUp;
  return kRunning;
}

// Asks each candidate host in turn and reports those that answer. Called with the lock held.
int Discovery::probeCandidates(std::unique_lock<std::mutex>& lock, const Run& run) {
  lock.unlock();
  int status = kRunning;
  for (const std::string& host : CandidateHosts()) {
    lock.lock();
    const bool cancelled = m_cancel;
    lock.unlock();
    if (cancelled) break;
    const auto name = ProbeHost(host, kProbeTimeout);
    if (!name) continue;
    lock.lock();
    // Checked again because a cancel may have come while the probe ran unlocked.
    const bool late = m_cancel;
    lock.unlock();
    if (late) break;
    if (!callFound(run.found, std::make_shared<FoundServer>(*name, host, kProbedMajorVersion), run.context)) {
      status = kTarvoDiscoveryStopped;
      break;
    }
  }
  lock.lock();
  return m_cancel ? kTarvoDiscoveryCancelled : status;
}

void Discovery::work(Run run) {
  std::unique_lock lock(m_mutex);
  int status = probeCandidates(lock, run);
  while (status == kRunning) status = nextStatus(lock, run);
  // Announcers are turned away before the done callback runs, while m_active keeps cancel waiting
  // until it has returned.
  m_reporting = false;
  // Finished but not delivered: announce returns false for these.
  for (auto& waiting : m_queue) waiting->finished = true;
  m_queue.clear();
  m_progress.notify_all();
  lock.unlock();

  callDone(run.done, status, run.context);

  lock.lock();
  m_active = false;
  m_progress.notify_all();
}

}  // namespace tarvo
