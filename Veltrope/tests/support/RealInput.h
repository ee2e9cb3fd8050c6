#pragma once
// Input that goes through the X server (XTest), as a person's mouse and keyboard do: the window
// manager, the toolkit's own widgets and the focus all see it. Points are screen coordinates.
namespace vtwm {

// Moves the pointer to (x, y) of the screen.
void MovePointer(int x, int y);
// Presses and releases a mouse button (1 left, 2 middle, 3 right) where the pointer is.
void ClickButton(int button = 1);
// Turns the wheel where the pointer is: positive notches down, negative up.
void TurnWheel(int notches);
// Presses and releases the key of an X keysym (XK_Escape, XK_Return, XK_Tab, 'a', ...), with
// Shift held when asked.
void PressKey(unsigned long keysym, bool shift = false);

}  // namespace vtwm
