/*
 * Remembers why the last server operation failed and turns the reason into message keys. The Note
 * functions overwrite one value per thread, and TakeServerFailure returns it and resets it to
 * kNone, so a reason is reported once. Failures held by a container take another path: they are
 * read from the container and returned without touching the thread's value.
 */
#include "Adapter/ServerFailure.h"

namespace {

// A failure must be taken on the thread that noted it; other threads see only their own value.
thread_local ServerFailure tLastFailure = ServerFailure::kNone;

ServerFailure FailureOfCode(int code) {
  switch (code) {
    case COMERR_SERVER_UNAVAIL:
    case COMERR_INVALID_SESSION: return ServerFailure::kUnreachable;
    case COMERR_ACCESS_DENIED: return ServerFailure::kAccessDenied;
    // The server's answer for a ticket it does not hold.
    case COMERR_BAD_ARGUMENT: return ServerFailure::kNoSuchTicket;
    // 0: the server took the request but not every value of it.
    default: return ServerFailure::kRefused;
  }
}

// Gives 0 for a null container or one without the function, the same as when no code is held.
int TakeCode(ClientContainer* container) {
  return container && container->TakeLastFailure ? container->TakeLastFailure(container->handle) : 0;
}

struct MessageKeys {
  ServerFailure failure;
  const char* notSaved;
  const char* notMade;
  const char* restNotSaved;
};

constexpr MessageKeys kMessages[] = {
    {ServerFailure::kRefused, "kChangesRefused", "kChangeRefused", "kRestRefused"},
    {ServerFailure::kAccessDenied, "kChangesRefusedAccessDenied", "kChangeRefusedAccessDenied",
     "kRestRefusedAccessDenied"},
    {ServerFailure::kNoSuchTicket, "kChangesRefusedNoTicket", "kChangeRefusedNoTicket", "kRestRefusedNoTicket"},
    {ServerFailure::kLoginRefused, "kChangesLoginRefused", "kChangeLoginRefused", "kRestLoginRefused"},
};

// kNone and kUnreachable have no row in kMessages, and the null result sends the callers to their
// default key.
const MessageKeys* MessagesOf(ServerFailure failure) {
  for (const MessageKeys& keys : kMessages)
    if (keys.failure == failure) return &keys;
  return nullptr;
}

}  // namespace

ServerFailure TakeServerFailure() {
  const ServerFailure failure = tLastFailure;
  tLastFailure = ServerFailure::kNone;
  return failure;
}

void NoteServerFailure(ServerFailure failure) { tLastFailure = failure; }

void NoteCommandFailure(int code) {
  // Code 0 leaves an earlier failure standing, although FailureOfCode would turn it into kRefused.
  if (code != 0) tLastFailure = FailureOfCode(code);
}

void UndoKeepingFailure(const std::function<void()>& undo) {
  // The undo may note or take failures itself, so the first reason is set aside before it runs and
  // written back over whatever it left.
  const ServerFailure failure = TakeServerFailure();
  undo();
  tLastFailure = failure;
}

ServerFailure TakeContainerFailure(ClientContainer* container) {
  // No container means no connection; a container whose code is 0 gives kRefused instead.
  return container ? FailureOfCode(TakeCode(container)) : ServerFailure::kUnreachable;
}

void ForgetContainerFailure(ClientContainer* container) { TakeCode(container); }

// Unreachable, and a failure nobody noted, read as the server not answering.
const char* NotSavedMessageKey(ServerFailure failure) {
  const MessageKeys* keys = MessagesOf(failure);
  return keys ? keys->notSaved : "kChangesNotSaved";
}

const char* NotMadeMessageKey(ServerFailure failure) {
  const MessageKeys* keys = MessagesOf(failure);
  return keys ? keys->notMade : "kChangeNotMadeUnreachable";
}

const char* RestNotSavedMessageKey(ServerFailure failure) {
  const MessageKeys* keys = MessagesOf(failure);
  return keys ? keys->restNotSaved : "kRestNotSaved";
}
