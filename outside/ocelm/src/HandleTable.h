// The stand-in's state behind one lock: the live profiles and conversions by handle, the
// calls received and the kind of call made to fail.
#pragma once

#include <lcms2.h>

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "Ocelm/OcelmControl.h"

namespace ocelm {

struct ProfileCloser {
  void operator()(void* profile) const { cmsCloseProfile(profile); }
};
struct TransformDeleter {
  void operator()(void* transform) const { cmsDeleteTransform(transform); }
};
using Profile = std::shared_ptr<void>;  // a cmsHPROFILE, closed with its last handle
using Transform = std::unique_ptr<void, TransformDeleter>;

Profile MakeProfile(cmsHPROFILE profile);

class HandleTable {
 public:
  static HandleTable& Instance();

  // The work of every entry point runs under the table's lock through this call: it records
  // the call, answers the failure when one is set for its kind, and files the result.
  template <class Work>
  auto Run(OcelmCallRecord record, Work work) {
    std::lock_guard lock(m_Mutex);
    const bool fail = m_Failing != 0 && m_Failing == record.kind;
    auto result = fail ? decltype(work(record)){} : work(record);
    if (fail && record.kind >= OCELM_CALL_CONVERT) result = OCELM_ERROR_FAILED;
    record.result = static_cast<int64_t>(result);
    m_Calls.push_back(record);
    return result;
  }

  // Lock held by Run.
  OCELM_HANDLE AddProfile(Profile profile);
  OCELM_HANDLE AddTransform(Transform transform);
  Profile FindProfile(OCELM_HANDLE handle) const;
  cmsHTRANSFORM FindTransform(OCELM_HANDLE handle) const;
  bool Release(OCELM_HANDLE handle);

  size_t CallCount() const;
  bool GetCall(size_t index, OcelmCallRecord& out) const;
  size_t LiveHandles() const;
  void Fail(int32_t kind);
  void Reset();

 private:
  struct Entry {
    Profile profile;
    Transform transform;
  };
  OCELM_HANDLE Add(Entry entry);

  mutable std::mutex m_Mutex;
  std::map<OCELM_HANDLE, Entry> m_Entries;
  OCELM_HANDLE m_Next = 1;
  std::vector<OcelmCallRecord> m_Calls;
  int32_t m_Failing = 0;
};

}  // namespace ocelm
