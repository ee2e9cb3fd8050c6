#pragma once
// A window manager (openbox) on the test's own display, as a desktop runs one: it decorates the
// windows and places those that ask for no position. Start it before the toolkit maps a window.
#include <sys/types.h>

namespace vtwm {

class WindowManager {
 public:
  // Starts openbox on $DISPLAY and waits until it manages the screen.
  WindowManager();
  // Ends it and waits for it.
  ~WindowManager();
  WindowManager(const WindowManager&) = delete;
  WindowManager& operator=(const WindowManager&) = delete;

  // True once openbox manages the screen.
  bool Running() const { return m_running; }

 private:
  bool Start();

  pid_t m_pid = -1;
  bool m_running = false;
};

}  // namespace vtwm
