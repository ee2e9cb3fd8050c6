/*
 * Turns keys, text, clicks and wheel turns into XTest events on a separate X connection.
 * Characters are first mapped to a keysym plus a Shift flag, and Tap turns that into a keycode and
 * its press and release. Sync flushes the events and leaves a short gap between the steps. Without
 * a display or the XTest extension the connection stays null, and each input method then does
 * nothing.
 */
#include "RealInput.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <chrono>
#include <thread>

namespace vtwm {
namespace {

unsigned long KeysymOf(Key key) {
  switch (key) {
    case Key::Escape: return XK_Escape;
    case Key::Return: return XK_Return;
    case Key::Tab: return XK_Tab;
    case Key::BackSpace: return XK_BackSpace;
    case Key::End: return XK_End;
  }
  return NoSymbol;
}

// A key of a US keyboard for the character, and whether Shift gives it.
unsigned long KeysymOf(char c, bool& shifted) {
  // The index is the digit that gives the sign with Shift: '!' is at 1, so it becomes Shift and
  // XK_1.
  static const char kShiftedDigits[] = ")!@#$%^&*(";
  shifted = false;
  if (c >= 'a' && c <= 'z') return XK_a + static_cast<unsigned long>(c - 'a');
  if (c >= 'A' && c <= 'Z') {
    shifted = true;
    // The unshifted letter's keysym is returned with the flag set: 'C' gives XK_a + 2, and Shift
    // makes the capital.
    return XK_a + static_cast<unsigned long>(c - 'A');
  }
  if (c >= '0' && c <= '9') return XK_0 + static_cast<unsigned long>(c - '0');
  for (int digit = 0; digit < 10; ++digit)
    if (c == kShiftedDigits[digit]) {
      shifted = true;
      return XK_0 + static_cast<unsigned long>(digit);
    }
  switch (c) {
    case ' ': return XK_space;
    case '-': return XK_minus;
    case '_': shifted = true; return XK_minus;
    case '.': return XK_period;
    case ',': return XK_comma;
    case '/': return XK_slash;
    case ';': return XK_semicolon;
    case ':': shifted = true; return XK_semicolon;
    case '"': shifted = true; return XK_apostrophe;
    case '\'': return XK_apostrophe;
    // Signs without an entry, such as '+', give NoSymbol, and Type skips them.
    default: return NoSymbol;
  }
}

}  // namespace

RealInput::RealInput() {
  Display* const display = XOpenDisplay(nullptr);
  if (display == nullptr) return;
  int event = 0, error = 0, major = 0, minor = 0;
  // A server without XTest counts as no display: the connection is closed and m_display stays
  // null.
  if (!XTestQueryExtension(display, &event, &error, &major, &minor)) {
    XCloseDisplay(display);
    return;
  }
  m_display = display;
}

RealInput::~RealInput() {
  if (m_display != nullptr) XCloseDisplay(m_display);
}

void RealInput::Press(Key key) { Tap(KeysymOf(key), false); }

void RealInput::Type(const std::string& text) {
  for (const char c : text) {
    bool shifted = false;
    const unsigned long keysym = KeysymOf(c, shifted);
    if (keysym != NoSymbol) Tap(keysym, shifted);
  }
}

void RealInput::Click(int x, int y) {
  if (m_display == nullptr) return;
  // The screen number -1 means the screen the pointer is on. The move is synced first, so that the
  // press lands at the new place.
  XTestFakeMotionEvent(m_display, -1, x, y, CurrentTime);
  Sync();
  XTestFakeButtonEvent(m_display, 1, True, CurrentTime);
  Sync();
  XTestFakeButtonEvent(m_display, 1, False, CurrentTime);
  Sync();
}

void RealInput::MovePointer(int x, int y) {
  if (m_display == nullptr) return;
  XTestFakeMotionEvent(m_display, -1, x, y, CurrentTime);
  Sync();
}

void RealInput::TurnWheel(int notches) {
  if (m_display == nullptr) return;
  // X reports the wheel as buttons 4 (up) and 5 (down).
  const unsigned int button = notches < 0 ? 4 : 5;
  // One notch is one press and release, so -3 gives three clicks of button 4, and 0 gives none.
  for (int i = 0; i < (notches < 0 ? -notches : notches); ++i) {
    XTestFakeButtonEvent(m_display, button, True, CurrentTime);
    XTestFakeButtonEvent(m_display, button, False, CurrentTime);
    Sync();
  }
}

void RealInput::Tap(unsigned long keysym, bool shifted) {
  if (m_display == nullptr || keysym == NoSymbol) return;
  const KeyCode code = XKeysymToKeycode(m_display, keysym);
  const KeyCode shift = XKeysymToKeycode(m_display, XK_Shift_L);
  // Zero means that the current keyboard layout has no key for the keysym.
  if (code == 0) return;
  // Shift goes down before the key and up after it; left down, it would change the keys that
  // follow.
  if (shifted) XTestFakeKeyEvent(m_display, shift, True, CurrentTime);
  XTestFakeKeyEvent(m_display, code, True, CurrentTime);
  XTestFakeKeyEvent(m_display, code, False, CurrentTime);
  if (shifted) XTestFakeKeyEvent(m_display, shift, False, CurrentTime);
  Sync();
}

// The server has taken the events before the caller pumps; a person's keys come some
// milliseconds apart, and the toolkit's key repeat detection reads them that way too.
void RealInput::Sync() {
  // False keeps events that are already queued on this connection.
  XSync(m_display, False);
  std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

}  // namespace vtwm
