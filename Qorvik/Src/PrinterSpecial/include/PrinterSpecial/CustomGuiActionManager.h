#pragma once
// The registry of the actions a custom-GUI description declares. The action handlers come
// later; until then the manager holds none: no action is made, every control may go on with
// its own processing and there are no ticket keys to subscribe.
#include <map>
#include <vector>

#include <wx/string.h>

class CQorvikSpecialCustomGui;

class CustomGUIActionManager {
 public:
  // A group an action keeps disabled or hidden, with the control that controls it.
  struct ClientGroup {
    int windowId;
    wxString group;
    bool flag;
  };

  CustomGUIActionManager(CQorvikSpecialCustomGui* gui, bool serverManagement) : m_gui(gui), m_serverManagement(serverManagement) {}
  CustomGUIActionManager(const CustomGUIActionManager&) = delete;
  CustomGUIActionManager& operator=(const CustomGUIActionManager&) = delete;

  // Forgets the actions of the previous build and switches their notifications off.
  void clear() { m_constrainedControls.clear(); }
  // Remembers the window id of a control the description's constraints name.
  void registerConstrainedControl(const wxString& guid, int windowId);
  // One action of the description; no handler exists yet, so nothing is made.
  void setControlConstraint(const wxString& /*type*/, const wxString& /*actingGuid*/, const wxString& /*target*/,
                            const wxString& /*key*/) {}
  void initializeActions() {}
  // False stops the control's own processing; without handlers nothing stops it.
  bool executeActions(int /*windowId*/) { return true; }
  // Resets the handlers and subscribes their ticket keys; without handlers there are none.
  void enableNotifications() {}

  const std::vector<ClientGroup>& disabledGroups() const { return m_disabledGroups; }
  const std::vector<ClientGroup>& hiddenGroups() const { return m_hiddenGroups; }
  // -1 when the GUID is not a constrained control.
  int constrainedControlId(const wxString& guid) const;
  bool serverManagement() const { return m_serverManagement; }

 private:
  CQorvikSpecialCustomGui* m_gui;
  bool m_serverManagement;
  std::map<wxString, int> m_constrainedControls;
  std::vector<ClientGroup> m_disabledGroups;
  std::vector<ClientGroup> m_hiddenGroups;
};
