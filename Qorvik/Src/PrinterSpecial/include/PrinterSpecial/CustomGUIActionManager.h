#pragma once
// The actions a custom-GUI description declares (its GuiType 54 entries): the manager that turns
// them into handlers, runs them on control events and after each build, and connects the
// handlers to ticket keys the server writes into the printer's options ticket. A template over
// the GUI, instantiated where the GUI is built; the definitions are in
// CustomGUIActionManagerImpl.h.
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include <wx/string.h>

#include "Adapter/TicketKeySubscription.h"
#include "Event/Subscriber.h"

class wxIcon;
class wxWindow;
class UpdateViewEvent;

template <class Manager>
class ICustomGUIActionHandler {
 public:
  virtual ~ICustomGUIActionHandler() = default;
  virtual void Execute(Manager* manager, int windowId) = 0;
  virtual bool IsExecutable(Manager* /*manager*/, int /*windowId*/) { return true; }
  // Whether something visible changed.
  virtual bool OnKeyChanged(UpdateViewEvent& /*event*/, Manager* /*manager*/) { return false; }
  // Binds the handler's listener to its key; called when notifications start.
  virtual void Reset(Manager* /*manager*/) {}
};

// Hands the changes of one ticket key to the handler that embeds it.
template <class Manager>
class KeyChangeListener : public CSubscriber {
 public:
  using Handler = ICustomGUIActionHandler<Manager>;

  KeyChangeListener() = default;
  ~KeyChangeListener() override;
  KeyChangeListener(const KeyChangeListener&) = delete;
  KeyChangeListener& operator=(const KeyChangeListener&) = delete;

  // False, with nothing done, when already bound, without key, handler or manager.
  bool listen(const wxString& key, Handler* handler, Manager* manager, void* context, bool acknowledgeNow);
  // Deletes the listened key on the server: the message has been acted on.
  bool acknowledge(Manager* manager);
  // Adds the key to the manager's server subscription of the printer's options ticket.
  void addServerSubscription();

  void OnUpdateEvt(const UpdateViewEvent* event) override;
  void OnServerNotificationEvt(const ServerNotificationEvent* /*event*/) override {}
  void OnDiscardEvt(const DiscardEvent* /*event*/) override {}

  const wxString& key() const { return m_key; }

 private:
  bool m_errorFlag = false;
  std::atomic<bool> m_muted{false};
  void* m_context = nullptr;
  Manager* m_manager = nullptr;
  Handler* m_handler = nullptr;
  wxString m_key;
};

template <class Gui>
class CustomGUIActionManager {
 public:
  using Handler = ICustomGUIActionHandler<CustomGUIActionManager>;

  // A group one client does not offer.
  struct ClientGroupEntry {
    int windowId = -1;
    wxString group;
    bool applied = false;
    bool operator<(const ClientGroupEntry& other) const {
      return windowId != other.windowId ? windowId < other.windowId : group < other.group;
    }
  };

  // mode: true in the server-management client, false in the job-editing client.
  CustomGUIActionManager(Gui* gui, bool mode);
  ~CustomGUIActionManager();
  CustomGUIActionManager(const CustomGUIActionManager&) = delete;
  CustomGUIActionManager& operator=(const CustomGUIActionManager&) = delete;

  // The build cycle: clear, registrations, initializeActions; notifications start later.
  void clear();
  void registerConstrainedControl(const wxString& guid, int windowId);
  void setControlConstraint(const wxString& actiontype, const wxString& ctrlId, const wxString& targetctrlID,
                            const wxString& key);
  void initializeActions();
  // False when an action failed or asked the GUI to skip its own processing of the event.
  bool executeActions(int windowId);
  void suppressControlEvent(int windowId);
  void enableNotifications();

  void showMessage(const wxString& text, bool isError);
  const wxIcon& getPopupIcon();
  // Makes the GUI read its values again, through the reload handler on ownKey.
  void requestReload();
  // A copy of the GUI that builds only the named groups, as a child of the popup; null when it
  // does not apply.
  Gui* createLayoutGui(wxWindow* popup, const std::set<wxString>& layoutNames);

  // Lookups.
  int getWindowId(const wxString& guid) const;
  // -1 when the GUID is not a constrained control.
  int findConstrainedControl(const wxString& guid) const;
  bool isTextValued(int windowId) const;
  bool findValueId(const wxString& text, int& id) const;
  bool isGroupShown(const wxString& group) const;
  void showGroup(int windowId, const wxString& group, bool show);
  int parseInt(const wxString& text, int defaultValue) const;
  double parseDouble(const wxString& text, double defaultValue) const;
  wxString translateText(const wxString& text) const;

  // What handlers and listeners reach.
  Gui* gui() const { return m_gui; }
  bool mode() const { return m_mode; }
  bool isBusy() const { return m_busy.load(); }
  const wxString& ownKey() const { return m_ownKey; }
  const std::set<ClientGroupEntry>& hiddenGroups() const { return m_hiddenGroups; }
  const std::set<ClientGroupEntry>& disabledGroups() const { return m_disabledGroups; }
  void addHiddenGroup(const wxString& group) { m_hiddenGroups.insert({-1, group, false}); }
  void addDisabledGroup(const wxString& group) { m_disabledGroups.insert({-1, group, false}); }
  void addInitialRun(const wxString& guid, Handler* handler) { m_initialRuns[guid].push_back(handler); }
  // The key set of the server subscription of that ticket, made when missing.
  std::set<wxString>& subscriptionKeys(int ticketType, int ticketId);
  size_t handlerCount() const { return m_handlers.size(); }
  const std::vector<std::unique_ptr<Handler>>& handlers() const { return m_handlers; }
  // Whether the server subscription of that ticket is open.
  bool isSubscribed(int ticketType, int ticketId) const;

  // The waits of the actions and the repeat throttle of server messages. One second and thirty
  // seconds unless "VELTROPE_CUSTOMGUI_ACTION_DELAY_MS" and "VELTROPE_CUSTOMGUI_MESSAGE_REPEAT_MS"
  // (milliseconds) say otherwise.
  static int actionDelayMs();
  static int messageRepeatMs();

 private:
  bool isHandlerKept(const Handler* handler) const;
  void destroyHandler(const Handler* handler);

  bool m_mode;
  std::atomic<bool> m_busy{false};
  Gui* m_gui;
  wxString m_ownKey;
  std::unordered_map<wxString, int> m_constrainedControls;
  mutable std::recursive_mutex m_mutex;
  std::set<int> m_suppressedEvents;
  std::set<ClientGroupEntry> m_hiddenGroups;
  std::set<ClientGroupEntry> m_disabledGroups;
  std::map<wxString, std::vector<Handler*>> m_initialRuns;
  std::map<wxString, std::vector<Handler*>> m_handlersByControl;
  std::vector<std::unique_ptr<Handler>> m_handlers;
  std::map<std::pair<int, int>, TicketKeySubscription> m_subscriptions;
};
