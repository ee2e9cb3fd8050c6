/*
 * Implements a ticket whose values live in memory only. The constructor fills the access table
 * with static functions; each gets the ticket back from its void handle and does its step inside
 * Guarded, under the ticket's lock. Reads go straight to m_Values, while writes and operations
 * must succeed before they notify.
 */
#include "SticketInternal.h"

using settara_detail::Guarded;

STICKET_MEM::STICKET_MEM(const STICKET_IDENTITY& identity) : STICKET(identity) {
  InitAccess();
  m_Access.GetParameter = &STICKET_MEM::GetParameter;
  m_Access.GetMultiParameter = &STICKET_MEM::GetMultiParameter;
  m_Access.WalkParameter = &STICKET_MEM::WalkParameter;
  m_Access.SetParameter = &STICKET_MEM::SetParameter;
  m_Access.SetMultiParameter = &STICKET_MEM::SetMultiParameter;
  m_Access.Operation = &STICKET_MEM::Operation;
}

// Guarded casts the handle without a runtime check, so it must point to the STICKET base of a
// STICKET_MEM.
bool STICKET_MEM::GetParameter(void* handle, const char* key, int32_t type, void* out, int32_t index) {
  return Guarded<STICKET_MEM>(handle, "STICKET_MEM::GetParameter(%d, %d) catch(...)",
                              [&](STICKET_MEM& t) { return t.m_Values.Get(key, type, out, index); });
}

bool STICKET_MEM::GetMultiParameter(void* handle, STICKET_MULTIPAR* records) {
  return Guarded<STICKET_MEM>(handle, "STICKET_MEM::GetMultiParameter(%d, %d) catch(...)",
                              [&](STICKET_MEM& t) { return t.m_Values.GetMulti(records); });
}

bool STICKET_MEM::WalkParameter(void* handle, STICKET_WALK_CALLBACK callback, void* context, const char* prefix,
                                int32_t level) {
  return Guarded<STICKET_MEM>(handle, "STICKET_MEM::WalkParameter(%d, %d) catch(...)", [&](STICKET_MEM& t) {
    return t.m_Values.Walk(callback, context, prefix, level);
  });
}

bool STICKET_MEM::SetParameter(void* handle, const char* key, int32_t type, const void* value, int32_t index) {
  return Guarded<STICKET_MEM>(handle, "STICKET_MEM::SetParameter(%d, %d) catch(...)", [&](STICKET_MEM& t) {
    // A refused value returns before any notification. Both calls below still run under the lock,
    // and an exception from them gives false although Set has already succeeded.
    if (!t.m_Values.Set(key, type, value, index)) return false;
    t.NotifySetParameter(key, type);
    t.AfterNotification();
    return true;
  });
}

bool STICKET_MEM::SetMultiParameter(void* handle, STICKET_MULTIPAR* records) {
  return Guarded<STICKET_MEM>(handle, "STICKET_MEM::SetMultiParameter(%d, %d) catch(...)", [&](STICKET_MEM& t) {
    if (!t.m_Values.SetMulti(records)) return false;
    // One call covers the whole record list.
    t.NotifySetMultiParameter(records);
    t.AfterNotification();
    return true;
  });
}

bool STICKET_MEM::Operation(void* handle, int32_t kind, void* argument) {
  return Guarded<STICKET_MEM>(handle, "STICKET_MEM::Operation(%d, %d, %d) catch(...)", [&](STICKET_MEM& t) {
    if (!t.RunOperation(kind, argument)) return false;
    // Every successful kind is notified, including the counts and the kinds that do nothing here.
    t.NotifyOperation(kind);
    t.AfterNotification();
    return true;
  });
}

// Takes no lock itself; Operation calls it with the lock held.
bool STICKET_MEM::RunOperation(int32_t kind, void* argument) {
  switch (kind) {
    case STICKET_OP_SAVE:
    case STICKET_OP_UNLOAD:
    case STICKET_OP_FILTER: return true;  // nothing to save or re-read
    case STICKET_OP_CLEAR: return m_Values.Clear();
    // Nothing is loaded later, so both counts give the same number. The argument must point to an
    // int32_t.
    case STICKET_OP_COUNT_LOADING:
    case STICKET_OP_COUNT:
      if (argument == nullptr) return false;
      *static_cast<int32_t*>(argument) = m_Values.CountValues();
      return true;
    default: return RunCommonOperation(kind, argument);
  }
}
