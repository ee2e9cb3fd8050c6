// What the window pairs share: a frame on the X server, the moments its controls have drawn
// themselves, and waiting for them while the event loop runs.
#pragma once

#include <chrono>
#include <functional>

class wxWindow;

namespace bench {

using Clock = std::chrono::steady_clock;

// Counts the completed draws of a window's widget (its children included), remembers when the
// last one ended and adds up the time they took. Disconnects when destroyed.
class DrawWatch {
 public:
  explicit DrawWatch(wxWindow* window);
  ~DrawWatch();
  DrawWatch(const DrawWatch&) = delete;
  DrawWatch& operator=(const DrawWatch&) = delete;

  int Draws() const { return m_draws; }
  Clock::time_point LastDrawEnd() const { return m_end; }
  Clock::duration DrawTime() const { return m_drawing; }
  // Runs the event loop until a draw has ended after `draws` of them; false after `limit`.
  bool WaitForDrawAfter(int draws, std::chrono::milliseconds limit = std::chrono::seconds(30)) const;

 private:
  // False: the widget's own handler still draws.
  static int OnDrawBegin(void* widget, void* cairo, void* self);
  static void OnDraw(void* widget, void* cairo, void* self);
  void* m_widget;
  unsigned long m_beginHandler;
  unsigned long m_handler;
  int m_draws = 0;
  Clock::time_point m_begin;
  Clock::time_point m_end;
  Clock::duration m_drawing{};
};

// Runs the event loop until done() holds; false after `limit`.
bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(30));
// Runs the event loop until nothing is left to do for `quiet`.
void Settle(std::chrono::milliseconds quiet = std::chrono::milliseconds(200));

inline double SecondsSince(Clock::time_point start, Clock::time_point end = Clock::now()) {
  return std::chrono::duration<double>(end - start).count();
}

}  // namespace bench
