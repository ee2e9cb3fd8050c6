/*
 * Decides which thread may use the library, with all bookkeeping in one static Turn under one
 * mutex. The turn is a reentrant lock recorded as holder and depth, so that WithoutTurn can put it
 * down whole and restore it. The place beside an open window is a separate flag, taken either by
 * one job or by a holder that keeps jobs out. Each wait tests its condition again after a
 * notify_all, and no order among waiting threads is promised.
 */
#include "LibraryTurn.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace veltrope {
namespace {

struct Turn {
  std::mutex mutex;
  std::condition_variable changed;  // the turn, the window or the place beside it
  std::thread::id holder;
  int depth = 0;
  unsigned long long handovers = 0;  // grows each time another thread takes the turn
  int users = 0;
  std::thread::id window;  // the thread whose settings window is open
  bool besideBusy = false;  // a job beside the window, or a holder keeping jobs away
  std::thread::id besideHolder;
  int besideDepth = 0;
};

Turn& State() {
  static Turn turn;
  return turn;
}

bool WindowOpen(const Turn& turn) { return turn.window != std::thread::id(); }

// While a window is open only its own thread takes the turn (after a login dialog).
void Take(Turn& turn, std::unique_lock<std::mutex>& lock) {
  const auto self = std::this_thread::get_id();
  if (turn.depth > 0 && turn.holder == self) {
    ++turn.depth;
    return;
  }
  turn.changed.wait(lock, [&] { return turn.depth == 0 && (!WindowOpen(turn) || turn.window == self); });
  turn.holder = self;
  turn.depth = 1;
  // Counted only when a free turn is taken, not on nested takes; WithoutTurn relies on this.
  ++turn.handovers;
}

void Give(Turn& turn) {
  if (--turn.depth == 0) {
    turn.holder = {};
    turn.changed.notify_all();
  }
}

}  // namespace

LibraryTurn::LibraryTurn() {
  Turn& turn = State();
  std::unique_lock lock(turn.mutex);
  Take(turn, lock);
}

LibraryTurn::~LibraryTurn() {
  Turn& turn = State();
  const std::lock_guard lock(turn.mutex);
  Give(turn);
}

SettingsWindowOpen::SettingsWindowOpen() {
  Turn& turn = State();
  const std::lock_guard lock(turn.mutex);
  turn.window = std::this_thread::get_id();
  // Jobs already waiting for the turn can now go beside the window, so they have to test their
  // condition again.
  turn.changed.notify_all();
}

SettingsWindowOpen::~SettingsWindowOpen() {
  Turn& turn = State();
  std::unique_lock lock(turn.mutex);
  // Cleared before the wait, so that no further job can take the place beside the window while the
  // last one finishes.
  turn.window = {};
  turn.changed.wait(lock, [&] { return !turn.besideBusy; });
  turn.changed.notify_all();
}

// Reentrant on one thread: a new login may log the earlier session off.
BesideJobsHeld::BesideJobsHeld() {
  Turn& turn = State();
  std::unique_lock lock(turn.mutex);
  const auto self = std::this_thread::get_id();
  if (turn.besideDepth > 0 && turn.besideHolder == self) {
    ++turn.besideDepth;
    return;
  }
  turn.changed.wait(lock, [&] { return !turn.besideBusy; });
  turn.besideBusy = true;
  turn.besideHolder = self;
  turn.besideDepth = 1;
}

BesideJobsHeld::~BesideJobsHeld() {
  Turn& turn = State();
  const std::lock_guard lock(turn.mutex);
  if (--turn.besideDepth > 0) return;
  turn.besideHolder = {};
  turn.besideBusy = false;
  turn.changed.notify_all();
}

JobTurn::JobTurn() {
  Turn& turn = State();
  std::unique_lock lock(turn.mutex);
  const auto self = std::this_thread::get_id();
  turn.changed.wait(lock, [&] {
    if (WindowOpen(turn)) return !turn.besideBusy;
    return turn.depth == 0 || turn.holder == self;
  });
  // The lock has been held since the condition came true, so the window's state is unchanged and
  // Take finds the turn available without waiting.
  if (WindowOpen(turn)) {
    turn.besideBusy = true;
    m_beside = true;
  } else {
    Take(turn, lock);
    m_turn = true;
  }
}

JobTurn::~JobTurn() {
  Turn& turn = State();
  const std::lock_guard lock(turn.mutex);
  if (m_beside) {
    turn.besideBusy = false;
    turn.changed.notify_all();
  }
  if (m_turn) Give(turn);
}

void JobTurn::WaitForTurn() {
  Turn& turn = State();
  std::unique_lock lock(turn.mutex);
  if (m_beside) {
    // The place must be free before the wait for the turn: the window's destructor waits for it
    // while its thread holds the turn, and each would wait for the other.
    turn.besideBusy = false;
    m_beside = false;
    turn.changed.notify_all();
  }
  if (!m_turn) {
    Take(turn, lock);
    m_turn = true;
  }
}

bool WithoutTurn(const std::function<void()>& wait) {
  Turn& turn = State();
  int depth = 0;
  unsigned long long before = 0;
  {
    const std::lock_guard lock(turn.mutex);
    if (turn.depth > 0 && turn.holder == std::this_thread::get_id()) {
      depth = turn.depth;
      // Drops all nested levels at once; giving back a single one would leave the turn held.
      turn.depth = 0;
      turn.holder = {};
      before = turn.handovers;
      turn.changed.notify_all();
    }
  }
  wait();
  if (depth == 0) return false;
  std::unique_lock lock(turn.mutex);
  Take(turn, lock);
  turn.depth = depth;
  // With handovers at 7 before the wait, this thread's own take makes it 8 and the result is
  // false; if another thread came between, it is 9 and the result is true.
  return turn.handovers != before + 1;
}

void EnterUse() {
  Turn& turn = State();
  const std::lock_guard lock(turn.mutex);
  ++turn.users;
}

bool LeaveUse() {
  Turn& turn = State();
  const std::lock_guard lock(turn.mutex);
  if (turn.users > 0) --turn.users;
  return turn.users == 0;
}

bool NoUsers() {
  Turn& turn = State();
  const std::lock_guard lock(turn.mutex);
  return turn.users == 0;
}

}  // namespace veltrope
