#pragma once
// The library's process-wide state (the configuration object, the session, the log, the
// working folder, the dictionaries) serves one request at a time. A request holds the turn for
// its whole call and hands it on only while it waits for the user, so that an unattended login
// dialog of one request stops no other; it then binds its own printer's state again.
//
// A settings window keeps its request's turn while it is open (one window at once), and jobs
// then run beside it, one at a time: they touch none of that state and share the window's
// session without logging in or off. The window's request ends its session only after the job
// beside it is done.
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

// Held by the turn's holder while its settings window is open; the destructor waits for the
// job running beside the window.
class SettingsWindowOpen {
 public:
  SettingsWindowOpen();
  ~SettingsWindowOpen();
  SettingsWindowOpen(const SettingsWindowOpen&) = delete;
  SettingsWindowOpen& operator=(const SettingsWindowOpen&) = delete;
};

// Keeps jobs from the place beside the window (after the one there is done) while the window's
// request changes its session (reentrant on one thread).
class BesideJobsHeld {
 public:
  BesideJobsHeld();
  ~BesideJobsHeld();
  BesideJobsHeld(const BesideJobsHeld&) = delete;
  BesideJobsHeld& operator=(const BesideJobsHeld&) = delete;
};

// A job's place: beside an open settings window when there is one, else the turn.
class JobTurn {
 public:
  JobTurn();
  ~JobTurn();
  JobTurn(const JobTurn&) = delete;
  JobTurn& operator=(const JobTurn&) = delete;

  bool Beside() const { return m_beside; }
  // Gives up the place beside the window and waits for the turn (a job that cannot share the
  // window's session).
  void WaitForTurn();

 private:
  bool m_beside = false;
  bool m_turn = false;
};

// Runs `wait` with the calling thread's turn handed on (when it holds one) and takes the turn
// again afterwards. True when another request used the library meanwhile.
bool WithoutTurn(const std::function<void()>& wait);

// Users between Veltrope_Initialize and Veltrope_Cleanup. LeaveUse is true for the last one
// (or a clean-up without an initialisation): only then may the shared state be released.
void EnterUse();
bool LeaveUse();
// Whether the library has no user (checked again under the turn before a release).
bool NoUsers();

}  // namespace veltrope
