#include "settara/ThreadBase.h"

#include <thread>

bool CThreadBase::Start() {
  if (m_started.exchange(true)) return true;
  try {
    // Nothing of the object is touched here once the thread runs: it may be gone already.
    std::thread(&CThreadBase::Body, this).detach();
    return true;
  } catch (...) {
    m_started = false;
    return false;
  }
}

void CThreadBase::Body(CThreadBase* self) {
  if (self == nullptr) return;
  // Read first: an object without auto-delete may be gone as soon as Run has returned.
  const bool autoDelete = self->m_autoDelete;
  try {
    self->Run();
  } catch (...) {
  }
  if (autoDelete) delete self;
}
