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

void CheckServerStatus::RequestStop() {
  {
    boost::lock_guard<boost::mutex> lock(mutex_);
    stopRequested_ = true;
  }
  wakeUp_.notify_all();
}

bool CheckServerStatus::Wait() {
  const auto period = gatekin::settings::ProbePeriod();
  boost::unique_lock<boost::mutex> lock(mutex_);
  wakeUp_.wait_for(lock, boost::chrono::milliseconds(period.count()),
                   [this] { return stopRequested_.load(); });
  return stopRequested_;
}

void CheckServerStatus::Execute() {
  QLOG(4, "CheckServerStatus::Execute(): CheckServerStatus thread started for Server %s",
       serverAddress_.c_str());
  int retry = 0;
  while (machine_ && !stopRequested_) {
    try {
      if (!machine_->IsLoggedIn()) {
        // Nothing to probe; look again after one period rather than spinning.
        if (Wait()) break;
        continue;
      }
      if (Wait()) break;
      const bool alive = machine_->ProbeServer(retry) == 0;
      if (!alive && retry < kMaxRetry && !stopRequested_) {
        ++retry;
        QLOG(1, "CheckServerStatus::Execute(): Server %s is not Alive, Retry Count : %d out of %d",
             serverAddress_.c_str(), retry, kMaxRetry);
        continue;
      }
      if (stopRequested_) break;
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
