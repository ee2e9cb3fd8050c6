/*
 * Passes automation messages to the windows that can answer them, and gives windows numeric
 * handles that can be turned back into pointers. Two maps, one for each direction, are filled and
 * emptied together; a window's destroy event removes it from both.
 */
#include "custom_control/AutomationDispatcher.h"

#include <map>

#include <wx/window.h>

namespace {

struct HandleTable {
  std::map<wxWindow*, std::uintptr_t> handles;
  std::map<std::uintptr_t, wxWindow*> windows;
  // Handles count upward and a number is not given out again, so the handle of a destroyed window
  // finds nothing instead of some newer window.
  std::uintptr_t next = 0x10000;
};

// User-interface thread only, like the windows themselves.
HandleTable& Table() {
  static HandleTable table;
  return table;
}

void Forget(wxWindow* window) {
  HandleTable& table = Table();
  const auto found = table.handles.find(window);
  if (found == table.handles.end()) return;
  table.windows.erase(found->second);
  table.handles.erase(found);
}

}  // namespace

AutomationReply DispatchAutomationMessage(wxWindow* window, std::uint32_t message, std::uintptr_t wParam,
                                          std::intptr_t lParam) {
  auto* const answerer = dynamic_cast<AutomationAnswerer*>(window);
  if (!answerer) return {};
  return answerer->MSWWindowProc(message, wParam, lParam);
}

std::uintptr_t AutomationHandles::HandleOf(wxWindow* window) {
  if (!window) return 0;
  HandleTable& table = Table();
  const auto found = table.handles.find(window);
  if (found != table.handles.end()) return found->second;
  const std::uintptr_t handle = table.next++;
  table.handles[window] = handle;
  table.windows[handle] = window;
  window->Bind(wxEVT_DESTROY, [window](wxWindowDestroyEvent& event) {
    // Destroy events of child windows travel up to their parents, so only the window's own event
    // may remove its entry.
    if (event.GetEventObject() == window) Forget(window);
    event.Skip();
  });
  return handle;
}

wxWindow* AutomationHandles::WindowOf(std::uintptr_t handle) {
  const HandleTable& table = Table();
  const auto found = table.windows.find(handle);
  return found == table.windows.end() ? nullptr : found->second;
}
