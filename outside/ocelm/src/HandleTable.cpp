/*
 * Files profiles and conversions under numeric handles and keeps the log of calls. The adding,
 * finding and releasing methods take no lock because Run already holds the mutex around them. The
 * counting, reading, failing and resetting methods lock it themselves, so calling one from work
 * inside Run would deadlock.
 */
#include "HandleTable.h"

namespace ocelm {

// A shared_ptr with a custom deleter runs it even on null, so a failed open becomes an empty
// Profile instead.
Profile MakeProfile(cmsHPROFILE profile) { return profile ? Profile(profile, ProfileCloser{}) : Profile{}; }

HandleTable& HandleTable::Instance() {
  static HandleTable table;
  return table;
}

OCELM_HANDLE HandleTable::Add(Entry entry) {
  // Numbers start at 1 and are not reused, so a released handle stays dead.
  const OCELM_HANDLE handle = m_Next++;
  m_Entries.emplace(handle, std::move(entry));
  return handle;
}

OCELM_HANDLE HandleTable::AddProfile(Profile profile) { return profile ? Add({std::move(profile), nullptr}) : 0; }

OCELM_HANDLE HandleTable::AddTransform(Transform transform) {
  return transform ? Add({nullptr, std::move(transform)}) : 0;
}

Profile HandleTable::FindProfile(OCELM_HANDLE handle) const {
  const auto it = m_Entries.find(handle);
  return it == m_Entries.end() ? nullptr : it->second.profile;
}

cmsHTRANSFORM HandleTable::FindTransform(OCELM_HANDLE handle) const {
  const auto it = m_Entries.find(handle);
  return it == m_Entries.end() ? nullptr : it->second.transform.get();
}

bool HandleTable::Release(OCELM_HANDLE handle) { return m_Entries.erase(handle) == 1; }

size_t HandleTable::CallCount() const {
  std::lock_guard lock(m_Mutex);
  return m_Calls.size();
}

bool HandleTable::GetCall(size_t index, OcelmCallRecord& out) const {
  std::lock_guard lock(m_Mutex);
  if (index >= m_Calls.size()) return false;
  out = m_Calls[index];
  return true;
}

size_t HandleTable::LiveHandles() const {
  std::lock_guard lock(m_Mutex);
  return m_Entries.size();
}

void HandleTable::Fail(int32_t kind) {
  std::lock_guard lock(m_Mutex);
  m_Failing = kind;
}

void HandleTable::Reset() {
  std::lock_guard lock(m_Mutex);
  m_Calls.clear();
  m_Failing = 0;
}

}  // namespace ocelm
