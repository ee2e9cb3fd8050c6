#pragma once
// The library's process-wide state (the configuration object, the session, the log, the
// working folder, the dictionaries) serves one request at a time. A request holds the turn for
// its whole call and hands it on only while it waits for the user, so that an unattended login
// dialog of one request stops no other; it then binds its own printer's state again.
#include <functional>

namespace veltrope {

// Holds the turn for the lifetime of the object (reentrant on one thread).
class LibraryTurn {
 public:
  LibraryTurn();
  ~LibraryTurn();
  LibraryTurn(const LibraryTurn&) = delete;
  LibraryTurn& operator=(const LibraryTurn&) = delete;
};

// Runs `wait` with the calling thread's turn handed on (when it holds one) and takes the turn
// again afterwards. True when another request used the library meanwhile.
bool WithoutTurn(const std::function<void()>& wait);

// Users between Veltrope_Initialize and Veltrope_Cleanup. LeaveUse is true for the last one
// (or a clean-up without an initialisation): only then may the shared state be released.
void EnterUse();
bool LeaveUse();

}  // namespace veltrope
