#pragma once
// Keys and clicks through the X server (XTest), as a person's keyboard and mouse give them: they
// reach the window that has the X input focus or lies under the pointer, and the toolkit reads
// them as it reads any input. Pump the toolkit's events afterwards to see their effect.
#include <string>

namespace vtwm {

enum class Key { Escape, Return, Tab, BackSpace, End };

class RealInput {
 public:
  // A connection of its own to $DISPLAY.
  RealInput();
  ~RealInput();
  RealInput(const RealInput&) = delete;
  RealInput& operator=(const RealInput&) = delete;

  // True when the display answers and offers XTest.
  bool Available() const { return m_display != nullptr; }

  // Presses and releases the key.
  void Press(Key key);
  // Types the text one key at a time (letters, digits and the punctuation of a US keyboard;
  // capitals and shifted signs with Shift held).
  void Type(const std::string& text);
  // Moves the pointer to the point (screen coordinates) and clicks the left button there.
  void Click(int x, int y);
  // Moves the pointer to the point (screen coordinates).
  void MovePointer(int x, int y);
  // Turns the wheel where the pointer is: positive notches down, negative up.
  void TurnWheel(int notches);

 private:
  void Tap(unsigned long keysym, bool shifted);
  void Sync();

  struct _XDisplay* m_display = nullptr;
};

}  // namespace vtwm
