#include "LibraryTurn.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace veltrope {
namespace {

struct Turn {
  std::mutex mutex;
  std::condition_variable free;
  std::thread::id holder;
  int depth = 0;
  unsigned long long handovers = 0;  // grows each time another thread takes the turn
  int users = 0;
};

Turn& State() {
  static Turn turn;
  return turn;
}

void Take(Turn& turn, std::unique_lock<std::mutex>& lock) {
  const auto self = std::this_thread::get_id();
  if (turn.depth > 0 && turn.holder == self) {
    ++turn.depth;
    return;
  }
  turn.free.wait(lock, [&] { return turn.depth == 0; });
  turn.holder = self;
  turn.depth = 1;
  ++turn.handovers;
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
  if (--turn.depth == 0) {
    turn.holder = {};
    turn.free.notify_one();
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
      turn.depth = 0;
      turn.holder = {};
      before = turn.handovers;
      turn.free.notify_one();
    }
  }
  wait();
  if (depth == 0) return false;
  std::unique_lock lock(turn.mutex);
  Take(turn, lock);
  turn.depth = depth;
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

}  // namespace veltrope
