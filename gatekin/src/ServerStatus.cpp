/*
 * Watches one server from a worker thread: Execute alternates between waiting a period and probing
 * through the machine, and reports the server offline when the retries run out. CheckerStop
 * carries the stop request, which cuts a wait short and is tested again after a probe. Once the
 * offline report is made, only the checker's own members are used.
 */
#include "ServerStatus.h"

#include <Quillet/Quillet.h>

#include "Settings.h"
#include "TarvoMachine.h"

namespace {
constexpr int kMaxRetry = 2;
}

CheckServerStatus::CheckServerStatus(CTarvoMachine* machine)
    : machine_(machine), serverAddress_(machine ? machine->GetHostName() : std::string()) {}

CheckServerStatus::~CheckServerStatus() { RequestStop(); }

void CheckerStop::Request() {
  {
    // Setting the flag under the lock keeps a waiter from missing the wake-up between testing the
    // flag and going to sleep.
    boost::lock_guard<boost::mutex> lock(mutex_);
    requested_ = true;
  }
  wakeUp_.notify_all();
}

bool CheckerStop::WaitPeriod() {
  const auto period = gatekin::settings::ProbePeriod();
  boost::unique_lock<boost::mutex> lock(mutex_);
  wakeUp_.wait_for(lock, boost::chrono::milliseconds(period.count()), [this] { return requested_.load(); });
  return requested_;
}

void CheckServerStatus::Execute() {
  QLOG(4, "CheckServerStatus::Execute(): CheckServerStatus thread started for Server %s",
       serverAddress_.c_str());
  int retry = 0;
  while (machine_ && !stop_->Requested()) {
    try {
      if (!machine_->IsLoggedIn()) {
        // Nothing to probe; look again after one period rather than spinning.
        if (stop_->WaitPeriod()) break;
        continue;
      }
      if (stop_->WaitPeriod()) break;
      const bool alive = machine_->ProbeServer(retry) == 0;
      // With kMaxRetry 2, failed probes go out with retry 0, 1 and 2; the third falls through to
      // the offline report.
      if (!alive && retry < kMaxRetry && !stop_->Requested()) {
        ++retry;
        QLOG(1, "CheckServerStatus::Execute(): Server %s is not Alive, Retry Count : %d out of %d",
             serverAddress_.c_str(), retry, kMaxRetry);
        continue;
      }
      // A stop that arrived during the last probe must not end in an offline report.
      if (stop_->Requested()) break;
      retry = 0;
      if (alive) continue;
      QLOG(1, "CheckServerStatus::Execute(): Failed to connect to server %s",
           serverAddress_.c_str());
      // The machine may be gone once the sink has been told; touch nothing of it after this.
      machine_->SetServerOffline();
      break;
    } catch (...) {
      QLOG(0, "CheckServerStatus::Execute(): ... EXCEPTION CAUGHT");
    }
  }
  QLOG(4, "CheckServerStatus::Execute(): CheckServerStatus thread stopped for Server %s",
       serverAddress_.c_str());
}
