#pragma once
// A counting semaphore (one mutex, one wake-up signal) and an auto-reset event.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>

class Semaphore {
 public:
  enum State : int32_t { Idle = 0, Took = 1, Waiting = 2 };

  explicit Semaphore(int32_t count = 0) : m_Count(count) {}
  virtual ~Semaphore();
  Semaphore(const Semaphore&) = delete;
  Semaphore& operator=(const Semaphore&) = delete;

  // Takes one unit; without block, false at once when there is none.
  bool Wait(bool block);
  // Each wait for a unit lasts at most seconds; with once, one such wait and then false.
  bool WaitTimed(bool block, int seconds, bool once);
  void Post() { PostMany(1); }
  void PostMany(int32_t n);
  // Adds a unit and wakes only a thread that waits at this moment.
  void Pulse();
  int32_t GetCount();
  State GetState();

  // For a caller that holds the mutex (Lock/Unlock): 1 took a unit, 2 must wait, 0 none.
  void Lock() { m_Mutex.lock(); }
  void Unlock() { m_Mutex.unlock(); }
  int TryWaitUnlocked(bool block);
  int32_t AddUnlocked(int32_t n) { return m_Count += n; }

 private:
  bool WaitFor(bool block, std::chrono::milliseconds timeout, bool timed, bool once);

  std::mutex m_Mutex;
  std::condition_variable m_Event;
  bool m_Signalled = false;  // the auto-reset event
  uint64_t m_Pulses = 0;
  int32_t m_Count;
  State m_State = Idle;
};

// An unnamed auto-reset event, created not signalled.
class AutoResetEvent {
 public:
  static constexpr int kSignalled = 0;
  static constexpr int kTimedOut = 258;
  void Set();
  // kSignalled or kTimedOut.
  int Wait(uint32_t milliseconds);

 private:
  std::mutex m_Mutex;
  std::condition_variable m_Cv;
  bool m_Signalled = false;
};

using EventHandle = std::unique_ptr<AutoResetEvent>;
bool CreateEventHandle(EventHandle* handle);
void CloseEventHandle(EventHandle* handle);
int WaitEventHandle(EventHandle* handle, uint32_t milliseconds);  // kTimedOut without an event
