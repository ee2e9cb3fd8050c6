#pragma once
// Pieces shared by the ticket classes of this library; not for callers.
#include <cstdint>
#include <ctime>
#include <mutex>

#include "settara/Sticket.h"

namespace settara_detail {

// The library's diagnostic hook: deliberately writes nothing.
inline void Trace(const void* /*ticket*/, int /*level*/, const char* /*format*/, ...) {}

// The frame of every table function: null handle and every exception give false, the
// ticket's lock is held for the whole step.
template <class Ticket, class Step>
bool Guarded(void* handle, const char* diagnostic, Step&& step) noexcept {
  if (handle == nullptr) return false;
  Ticket* ticket = nullptr;
  try {
    ticket = static_cast<Ticket*>(static_cast<STICKET*>(handle));
    std::lock_guard<STICKET_LOCK> hold(ticket->GetMutexInstance());
    return step(*ticket);
  } catch (...) {
    try {
      Trace(ticket, 0, diagnostic, ticket ? ticket->TicketType() : 0, ticket ? ticket->TicketId() : 0);
    } catch (...) {
    }
    return false;
  }
}

// Failures a caller must see go to the sink of SetTicketLogSink.
void Log(int level, const char* format, ...) __attribute__((format(printf, 2, 3)));

// The file ticket's clock in seconds; tests move it instead of sleeping.
int64_t Now();
void SetClockOffsetForTest(int64_t seconds);

// Builds a file ticket; part of the file back end.
STICKET_ACCESS* CreateFileTicket(const char* path, const STICKET_IDENTITY& identity);

}  // namespace settara_detail

// The library itself never adds a registry entry; owners and tests do it through this.
struct NotificationRegistryAccess {
  static void Add(STICKET_ACCESS* ticket, int32_t id, void* subscriber, const KeyFilter& filter);
  static std::size_t Count(STICKET_ACCESS* ticket);
};
