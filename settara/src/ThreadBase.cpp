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
  try {
    self->Run();
  } catch (...) {
  }
  if (self->m_autoDelete) delete self;
}
