#pragma once
// A worker thread that runs its object's Run once. With auto-delete set the object ends with
// its thread; nothing in the class waits for or stops the thread.
#include <atomic>

class CThreadBase {
 public:
  CThreadBase() = default;
  // Forgets the thread; it neither waits for nor stops it.
  virtual ~CThreadBase() = default;
  CThreadBase(const CThreadBase&) = delete;
  CThreadBase& operator=(const CThreadBase&) = delete;

  // The thread body; an exception it throws is caught.
  virtual void Run() = 0;
  // Starts the thread when none was started; false when it cannot be started. Call it once the
  // object is fully built: the thread may call Run (and delete the object) at once.
  virtual bool Start();
  // Forgets the thread.
  void Detach() { m_started = false; }
  bool IsStarted() const { return m_started; }
  // Set before Start: the object deletes itself when Run has returned.
  void SetAutoDelete(bool autoDelete) { m_autoDelete = autoDelete; }

 private:
  static void Body(CThreadBase* self);

  std::atomic<bool> m_started{false};
  bool m_autoDelete = false;
};
