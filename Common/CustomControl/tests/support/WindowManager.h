#pragma once
// A window manager (openbox) on the test's own display, as a desktop runs one: it decorates the
// windows and places those that ask for no position. Start it before the toolkit maps a window.
#include <sys/types.h>

#include <memory>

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

// A test suite whose tests all run under one window manager: the fixture derives from
// UnderWindowManager<ItsBase>, started before the suite's first test and ended after its last.
template <class Base>
class UnderWindowManager : public Base {
 protected:
  static void SetUpTestSuite() {
    Base::SetUpTestSuite();
    s_windowManager = std::make_unique<WindowManager>();
  }
  static void TearDownTestSuite() {
    s_windowManager.reset();
    Base::TearDownTestSuite();
  }

  static inline std::unique_ptr<WindowManager> s_windowManager;
};

}  // namespace vtwm
