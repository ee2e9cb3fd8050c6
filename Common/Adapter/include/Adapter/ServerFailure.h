#pragma once
// Why a change did not reach the server's tickets, as far as the server said, and how the user
// is told. The adapters note the reason of each change that fails; a window takes it once to
// word its message.
#include <functional>

#include <dravix/DravixInterface.h>

enum class ServerFailure {
  kNone,          // every change since the last look got through
  kUnreachable,   // no session, or the server did not answer
  kRefused,       // the server answered and did not take the change
  kAccessDenied,  // refused: the user may not make the change
  kNoSuchTicket,  // refused: the server holds no such ticket
  kLoginRefused,  // the server answers again, but refused the login in use
};

// The reason of this thread's last change through the adapters that failed, and clears it.
ServerFailure TakeServerFailure();
void NoteServerFailure(ServerFailure failure);
// Notes the reason a command's answer code gives; 0 notes nothing.
void NoteCommandFailure(int code);
// Takes back what a failed operation made before its failure; the reason noted stays that
// failure's, whatever the undo meets.
void UndoKeepingFailure(const std::function<void()>& undo);
// The reason the container's code gives for this thread's last failed change, and clears that
// code; no container: unreachable.
ServerFailure TakeContainerFailure(ClientContainer* container);
// Forgets a failure the container still holds, so that it is not taken for a later change's.
void ForgetContainerFailure(ClientContainer* container);

// Dictionary keys of the message for changes that were not saved and stay pending (a Save, a
// dialog that stays open with its edits) and for a change that was not made at all.
const char* NotSavedMessageKey(ServerFailure failure);
const char* NotMadeMessageKey(ServerFailure failure);
// The key of the reason for the changes a save that stored others left pending: said after what
// was saved, it speaks of those only.
const char* RestNotSavedMessageKey(ServerFailure failure);
