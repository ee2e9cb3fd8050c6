#pragma once
// Delivers automation messages to controls in place of the platform's message routing, and
// gives windows the handles that answers about other windows carry.
#include <cstdint>

#include "custom_control/Automation.h"

class wxWindow;

// Runs the window's own procedure when it takes part in automation; otherwise the default
// answers 0 and nobody answered.
AutomationReply DispatchAutomationMessage(wxWindow* window, std::uint32_t message, std::uintptr_t wParam,
                                          std::intptr_t lParam);

// The handle of a window (made on first request, never 0) and back; a destroyed window's
// handle is forgotten.
class AutomationHandles {
 public:
  static std::uintptr_t HandleOf(wxWindow* window);
  static wxWindow* WindowOf(std::uintptr_t handle);
};
