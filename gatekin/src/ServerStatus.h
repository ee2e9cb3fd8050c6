#pragma once
// The liveness checker of one logged-in server: probes it every period and declares it
// offline after the third failed probe in a row.
#include <atomic>
#include <string>

#include <boost/thread/condition_variable.hpp>
#include <boost/thread/mutex.hpp>

#include <Task/TaskQueue.h>

class CTarvoMachine;

class CheckServerStatus : public ITask {
 public:
  explicit CheckServerStatus(CTarvoMachine* machine);
  ~CheckServerStatus() override;

  void Execute() override;
  void SetModel(IModel*) override {}

  // Ends the checker: at once while it waits, after the send while it probes.
  void RequestStop();

 private:
  // Waits one period; true when a stop was requested.
  bool Wait();

  CTarvoMachine* machine_;
  boost::mutex mutex_;
  boost::condition_variable wakeUp_;
  const std::string serverAddress_;
  std::atomic<bool> stopRequested_{false};
};
