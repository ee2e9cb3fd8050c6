/*
 * Implements a counting semaphore and an auto-reset event on mutexes and condition variables.
 * WaitFor takes a unit under the lock, or sleeps until a post sets the flag or a pulse changes the
 * pulse counter, and then checks the count again. The state field is shared by all threads, so it
 * shows the step of whichever thread wrote last.
 */
#include "Semaphore.h"

#include <thread>

Semaphore::~Semaphore() {
  // Give a waiter that is still inside a wait a moment to leave.
  std::unique_lock<std::mutex> lock(m_Mutex);
  // At most five pauses of 20 ms, about 100 ms in all; the lock is free during each so that the
  // waiter can finish.
  for (int i = 0; i < 5 && m_State == Waiting; ++i) {
    lock.unlock();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    lock.lock();
  }
}

bool Semaphore::WaitFor(bool block, std::chrono::milliseconds timeout, bool timed, bool once) {
  std::unique_lock<std::mutex> lock(m_Mutex);
  bool took = false;
  for (;;) {
    m_State = Waiting;
    if (m_Count > 0) {
      --m_Count;
      took = true;
      break;
    }
    if (!block) break;
    // Taken under the lock before sleeping, so a later pulse differs from this snapshot while an
    // earlier one is no wake-up.
    const uint64_t pulses = m_Pulses;
    auto woken = [&] { return m_Signalled || m_Pulses != pulses; };
    if (timed) {
      m_Event.wait_for(lock, timeout, woken);
    } else {
      m_Event.wait(lock, woken);
    }
    m_Signalled = false;  // auto-reset
    // A count above zero goes round again to take the unit, even after a timeout.
    if (once && m_Count <= 0) break;
  }
  m_State = took ? Took : Idle;
  return took;
}

bool Semaphore::Wait(bool block) { return WaitFor(block, {}, false, false); }

bool Semaphore::WaitTimed(bool block, int seconds, bool once) {
  // Widened first: 3,000,000 seconds are 3,000,000,000 ms, more than a signed 32-bit integer
  // holds.
  return WaitFor(block, std::chrono::milliseconds(static_cast<int64_t>(seconds) * 1000), true, once);
}

void Semaphore::PostMany(int32_t n) {
  std::lock_guard<std::mutex> lock(m_Mutex);
  m_Count += n;
  // The count may be negative; a post that only raises it from -2 to -1 wakes nobody.
  if (m_Count > 0) {
    m_Signalled = true;
    m_Event.notify_one();
  }
}

void Semaphore::Pulse() {
  std::lock_guard<std::mutex> lock(m_Mutex);
  ++m_Count;
  if (m_Count > 0) {
    ++m_Pulses;
    m_Event.notify_one();
  }
}

int32_t Semaphore::GetCount() {
  std::lock_guard<std::mutex> lock(m_Mutex);
  return m_Count;
}

Semaphore::State Semaphore::GetState() {
  std::lock_guard<std::mutex> lock(m_Mutex);
  return m_State;
}

int Semaphore::TryWaitUnlocked(bool block) {
  m_State = Waiting;
  if (m_Count > 0) {
    --m_Count;
    m_State = Took;
    return 1;
  }
  if (block) return 2;
  m_State = Idle;
  return 0;
}

void AutoResetEvent::Set() {
  std::lock_guard<std::mutex> lock(m_Mutex);
  m_Signalled = true;
  m_Cv.notify_one();
}

int AutoResetEvent::Wait(uint32_t milliseconds) {
  std::unique_lock<std::mutex> lock(m_Mutex);
  if (!m_Cv.wait_for(lock, std::chrono::milliseconds(milliseconds), [&] { return m_Signalled; })) return kTimedOut;
  // Cleared under the same lock, so one Set releases one wait; several Sets before a wait count as
  // one.
  m_Signalled = false;
  return kSignalled;
}

bool CreateEventHandle(EventHandle* handle) {
  if (handle == nullptr) return false;
  *handle = std::make_unique<AutoResetEvent>();
  return true;
}

void CloseEventHandle(EventHandle* handle) {
  if (handle != nullptr) handle->reset();
}

int WaitEventHandle(EventHandle* handle, uint32_t milliseconds) {
  if (handle == nullptr || !*handle) return AutoResetEvent::kTimedOut;
  return (*handle)->Wait(milliseconds);
}
