#include "RealInput.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <chrono>
#include <thread>

namespace vtwm {
namespace {

// One connection for the test's input; every call waits until the server has taken it.
Display* InputDisplay() {
  static Display* const display = XOpenDisplay(nullptr);
  return display;
}

void Flush(Display* display) {
  XSync(display, False);
  // The toolkit reads the events on its own connection; give it a moment to have them.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

void Button(Display* display, unsigned int button) {
  XTestFakeButtonEvent(display, button, True, CurrentTime);
  XTestFakeButtonEvent(display, button, False, CurrentTime);
}

}  // namespace

void MovePointer(int x, int y) {
  Display* const display = InputDisplay();
  if (display == nullptr) return;
  XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
  Flush(display);
}

void ClickButton(int button) {
  Display* const display = InputDisplay();
  if (display == nullptr) return;
  Button(display, static_cast<unsigned int>(button));
  Flush(display);
}

void TurnWheel(int notches) {
  Display* const display = InputDisplay();
  if (display == nullptr) return;
  // X reports the wheel as buttons 4 (up) and 5 (down).
  const unsigned int button = notches < 0 ? 4 : 5;
  for (int i = 0; i < (notches < 0 ? -notches : notches); ++i) Button(display, button);
  Flush(display);
}

void PressKey(unsigned long keysym, bool shift) {
  Display* const display = InputDisplay();
  if (display == nullptr) return;
  const KeyCode shiftKey = XKeysymToKeycode(display, XK_Shift_L);
  const KeyCode key = XKeysymToKeycode(display, keysym);
  if (key == 0) return;
  if (shift) XTestFakeKeyEvent(display, shiftKey, True, CurrentTime);
  XTestFakeKeyEvent(display, key, True, CurrentTime);
  XTestFakeKeyEvent(display, key, False, CurrentTime);
  if (shift) XTestFakeKeyEvent(display, shiftKey, False, CurrentTime);
  Flush(display);
}

}  // namespace vtwm
