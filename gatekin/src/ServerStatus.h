#pragma once
// The liveness checker of one logged-in server: probes it every period and declares it
// offline after the third failed probe in a row.
#include <atomic>
#include <memory>
#include <string>

#include <boost/thread/condition_variable.hpp>
#include <boost/thread/mutex.hpp>

#include <Task/TaskQueue.h>

class CTarvoMachine;

// The stop request of one checker. The checker's queue deletes the checker when it ends, which
// may be while its machine still asks it to stop: both hold this, so neither touches freed memory.
class CheckerStop {
 public:
  // At once while the checker waits, after the send while it probes.
  void Request();
  bool Requested() const { return requested_; }
  // Waits up to one period; true when a stop was requested.
  bool WaitPeriod();

 private:
  boost::mutex mutex_;
  boost::condition_variable wakeUp_;
  std::atomic<bool> requested_{false};
};

class CheckServerStatus : public ITask {
 public:
  explicit CheckServerStatus(CTarvoMachine* machine);
  ~CheckServerStatus() override;

  void Execute() override;
  void SetModel(IModel*) override {}

  // Ends the checker: at once while it waits, after the send while it probes.
  void RequestStop() { stop_->Request(); }
  // What stops this checker, for its owner to keep beyond the checker's life.
  std::shared_ptr<CheckerStop> StopHandle() const { return stop_; }

 private:
  CTarvoMachine* machine_;
  const std::string serverAddress_;
  const std::shared_ptr<CheckerStop> stop_ = std::make_shared<CheckerStop>();
};
