/*
 * Owns the handlers of one custom GUI and brings control events and ticket changes to them. A
 * build runs clear, the registrations and then initializeActions, which drops handlers of groups
 * this client does not offer and makes the initial runs; enableNotifications later binds listeners
 * and opens the server subscriptions. From then on control events arrive through executeActions
 * and key changes through OnUpdateEvt. While the manager is torn down or cleared m_busy is set,
 * and the listeners do nothing. The other lists hold plain pointers into m_handlers, so each
 * pointer is checked with isHandlerKept before use.
 */
#pragma once
// The definitions of the action manager and the key listener. Included once, by the source file
// that instantiates them for the GUI; the GUI's class must be complete there.
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>

#include <Quillet/Quillet.h>
#include <wx/filefn.h>
#include <wx/icon.h>
#include <wx/image.h>
#include <wx/imagbmp.h>
#include <wx/msgdlg.h>
#include <wx/window.h>

#include <custom_control/ModalSeam.h>

#include "Adapter/QorvikMediaPrinterOptionsAdapter.h"
#include "Event/Broadcaster.h"
#include "Event/ViewEvents.h"
#include "HelperClass/DataFolders.h"
#include "Localization/TranslationDictionary.h"
#include "PrinterSpecial/CustomGUIActionHandlers.h"
#include "PrinterSpecial/CustomGUIActionManager.h"


// ---- KeyChangeListener ----------------------------------------------------------------------

template <class Manager>
KeyChangeListener<Manager>::~KeyChangeListener() {
  // A handler is set only by a listen that went through, so an unbound listener has nothing to
  // unsubscribe.
  if (!m_handler) return;
  const wxScopedCharBuffer key = m_key.utf8_str();
  // The list of keys ends with a null pointer. The buffer above owns the bytes and has to live
  // until the call returns.
  const char* const keys[] = {key.data(), nullptr};
  UnsubscribeFromKeys(keys);
}

// Binds once for the listener's lifetime: no method clears these members again, so a second call
// returns false.
template <class Manager>
bool KeyChangeListener<Manager>::listen(const wxString& key, Handler* handler, Manager* manager, void* context,
                                        bool acknowledgeNow) {
  if (!m_key.empty() || m_handler || m_manager || m_context) return false;
  if (key.empty() || !handler || !manager) return false;
  m_key = key;
  m_handler = handler;
  m_context = context;
  m_manager = manager;
  // Needs m_key, which is set above. Running before the subscription, it deletes a message left
  // from earlier before this listener can hear of it.
  if (acknowledgeNow) acknowledge(manager);
  const wxScopedCharBuffer text = key.utf8_str();
  const char* const keys[] = {text.data(), nullptr};
  SubscribeToKeys(keys);
  return true;
}

template <class Manager>
bool KeyChangeListener<Manager>::acknowledge(Manager* manager) {
  if (!manager) return false;
  // Reports success without deleting anything when a deletion is already running or the manager is
  // being cleared.
  if (m_muted.load() || manager->isBusy()) return true;
  // Deleting the key is itself a change of it. While muted, OnUpdateEvt drops notifications, so
  // the handler does not react to its own deletion.
  m_muted.exchange(true);
  try {
    QorvikMediaSpecialSettingsAdapter(manager->gui()->GetTicketId()).DeleteSpecialSettingsKey(m_key, -1);
  } catch (...) {
  }
  m_muted.exchange(false);
  return !m_errorFlag;
}

template <class Manager>
void KeyChangeListener<Manager>::addServerSubscription() {
  if (!m_manager) return;
  QorvikMediaSpecialSettingsAdapter adapter(m_manager->gui()->GetTicketId());
  // Only collects the key. The subscription is opened, and its keys sent, by enableNotifications
  // after the handlers' Reset calls; one that is already active is passed over there, so the key
  // has to be added before.
  m_manager->subscriptionKeys(QorvikMediaSpecialSettingsAdapter::GetSpecialSettingsTicketType(),
                              adapter.GetSpecialSettingsTicketID())
      .insert(m_key);
}

template <class Manager>
void KeyChangeListener<Manager>::OnUpdateEvt(const UpdateViewEvent* event) {
  if (!event || m_muted.load()) return;
  // A context, if given, takes the manager's place as the handler's argument, so it has to point
  // to a Manager.
  Manager* const target = m_context ? static_cast<Manager*>(m_context) : m_manager;
  if (!m_manager || m_manager->isBusy() || !m_handler) return;
  try {
    // The handler may change the event it gets; the copy keeps that from the other subscribers.
    UpdateViewEvent copy(*event);
    m_handler->OnKeyChanged(copy, target);
  } catch (const std::exception& e) {
    // An exception must not travel on into the code that sends the event, so it is logged and
    // dropped.
    QLOG(1, "KeyChangeListener: %s", e.what());
  } catch (...) {
    QLOG(1, "KeyChangeListener: unknown exception for key %s", m_key.utf8_string().c_str());
  }
}

// ---- CustomGUIActionManager -----------------------------------------------------------------

template <class Gui>
CustomGUIActionManager<Gui>::CustomGUIActionManager(Gui* gui, bool mode) : m_mode(mode), m_gui(gui) {
  // The key is made from the object's address, so two managers that exist at the same time in one
  // process have different keys.
  m_ownKey = wxString(CustomGuiActionDetail::kCustomGuiKeyPrefix) +
             wxString::Format("%llu", static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(this)));
  m_constrainedControls.reserve(101);
  QLOG(6, "CustomGUIActionManager(%s): version = %s", mode ? "Qorvik" : "Marquill", "7.3.0.0");
}

template <class Gui>
CustomGUIActionManager<Gui>::~CustomGUIActionManager() {
  // Set first so that notifications during the teardown find the manager busy. The lists of plain
  // pointers are emptied before the handlers they point to are destroyed.
  m_busy.exchange(true);
  for (auto& entry : m_subscriptions) entry.second.Unsubscribe();
  m_subscriptions.clear();
  m_initialRuns.clear();
  m_handlersByControl.clear();
  m_handlers.clear();
}

template <class Gui>
int CustomGUIActionManager<Gui>::actionDelayMs() {
  // The environment is read on each call, so a changed value counts from the next action on.
  return CustomGuiActionDetail::DelaySetting("VELTROPE_CUSTOMGUI_ACTION_DELAY_MS", 1000);
}

template <class Gui>
int CustomGUIActionManager<Gui>::messageRepeatMs() {
  return CustomGuiActionDetail::DelaySetting("VELTROPE_CUSTOMGUI_MESSAGE_REPEAT_MS", 30000);
}

template <class Gui>
void CustomGUIActionManager<Gui>::clear() {
  // As in the destructor, listeners stay quiet while their handlers go. Subscriptions end first,
  // because their keys belong to the old handlers.
  m_busy.exchange(true);
  for (auto& entry : m_subscriptions) entry.second.Unsubscribe();
  m_subscriptions.clear();
  m_hiddenGroups.clear();
  m_disabledGroups.clear();
  try {
    m_constrainedControls.clear();
    {
      const std::lock_guard lock(m_mutex);
      m_suppressedEvents.clear();
    }
    m_initialRuns.clear();
    m_handlersByControl.clear();
    for (auto& handler : m_handlers) handler.reset();
    m_handlers.clear();
    // The reload handler is no part of the description and has to be made again after each clear,
    // or requestReload would have nobody to answer it. It is not listed under a control, so
    // initializeActions does not drop it.
    m_handlers.push_back(
        std::make_unique<CustomGUIActionHandler<CustomGUIActionManager, 18>>(this, wxString(), wxString(), m_ownKey));
  } catch (...) {
    QLOG(0, "CustomGUIActionManager: Unknown exception in clear()");
  }
  // Outside the try block, so the manager does not stay busy after an exception.
  m_busy.exchange(false);
}

template <class Gui>
void CustomGUIActionManager<Gui>::registerConstrainedControl(const wxString& guid, int windowId) {
  if (!m_gui) return;
  // Only GUIDs that the GUI names as constrained are kept; for others findConstrainedControl gives
  // -1. A repeated GUID takes the newer window id.
  for (const wxString& constrained : m_gui->GetConstraintGuids())
    if (constrained == guid) m_constrainedControls[guid] = windowId;
}

template <class Gui>
void CustomGUIActionManager<Gui>::setControlConstraint(const wxString& actiontype, const wxString& ctrlId,
                                                        const wxString& targetctrlID, const wxString& key) {
  using M = CustomGUIActionManager;
  // Compared with the size afterwards to tell whether this call added a handler.
  const size_t before = m_handlers.size();
  // A type without digits becomes 0, which no case handles, so no action is made.
  const int type = CustomGuiActionDetail::LeadingInt(actiontype);
  try {
    std::unique_ptr<Handler> made;
    switch (type) {
      case 1: made = std::make_unique<CustomGUIActionHandler<M, 1>>(this, ctrlId, targetctrlID, key); break;
      case 2:
      case 22:
        made = std::make_unique<CustomGUIActionHandler<M, 2>>(this, ctrlId, targetctrlID, key, type == 22);
        break;
      case 3:
      case 19:
      case 28:
      case 29:
        // Four types share this handler through two flags: 3 has neither, 19 is direct, 28 has an
        // initial run, 29 has both.
        made = std::make_unique<CustomGUIActionHandler<M, 3>>(this, ctrlId, targetctrlID, key, type == 19 || type == 29,
                                                              type == 28 || type == 29);
        break;
      case 4: made = std::make_unique<CustomGUIActionHandler<M, 4>>(this, ctrlId, targetctrlID, key); break;
      case 5: made = std::make_unique<CustomGUIActionHandler<M, 5>>(this, ctrlId, targetctrlID, key); break;
      case 6:
      // A temporary: its constructor records the group for type 6 in one client and type 7 in the
      // other, and it is destroyed at once. No handler is stored, so the code below takes the
      // branch without one.
      case 7: CustomGUIActionHandler<M, 6>(this, ctrlId, targetctrlID, key, type == 6); break;
      case 8: made = std::make_unique<CustomGUIActionHandler<M, 8>>(this, ctrlId, targetctrlID, key); break;
      case 9: made = std::make_unique<CustomGUIActionHandler<M, 9>>(this, ctrlId, targetctrlID, key); break;
      case 10:
      case 20:
        made = std::make_unique<CustomGUIActionHandler<M, 10>>(this, ctrlId, targetctrlID, key, type == 20);
        break;
      case 11: made = std::make_unique<CustomGUIActionHandler<M, 11>>(this, ctrlId, targetctrlID, key); break;
      case 12:
      case 13:
        made = std::make_unique<CustomGUIActionHandler<M, 12>>(this, ctrlId, targetctrlID, key, type == 13);
        break;
      case 14:
      case 15:
        made = std::make_unique<CustomGUIActionHandler<M, 14>>(this, ctrlId, targetctrlID, key, type == 15);
        break;
      case 16:
      case 17: CustomGUIActionHandler<M, 16>(this, ctrlId, targetctrlID, key, type == 16); break;
      case 18: made = std::make_unique<CustomGUIActionHandler<M, 18>>(this, ctrlId, targetctrlID, key); break;
      case 21:
      case 27:
        made = std::make_unique<CustomGUIActionHandler<M, 21>>(this, ctrlId, targetctrlID, key, type == 27);
        break;
      case 23: made = std::make_unique<CustomGUIActionHandler<M, 23>>(this, ctrlId, targetctrlID, key); break;
      case 24:
      case 25:
      case 26:
        made = std::make_unique<CustomGUIActionHandler<M, 24>>(this, ctrlId, targetctrlID, key, type != 26, type == 25);
        break;
      default: break;
    }
    // Only a completely constructed handler is stored. The order of storing is the order in which
    // executeActions runs the handlers.
    if (made) m_handlers.push_back(std::move(made));
  } catch (const wxString& text) {
    QLOG(0, "%s", text.utf8_string().c_str());
  } catch (const char* text) {
    QLOG(0, "%s", text ? text : "");
  } catch (...) {
    // The failure is logged with its arguments and goes no further, so the caller can go on with
    // the remaining actions.
    QLOG(0, "CustomGUIActionManager: Unknown exception in setControlConstraint(). actiontype=%s, ctrlId=%s, "
            "targetctrlID=%s, key=%s",
         actiontype.utf8_string().c_str(), ctrlId.utf8_string().c_str(), targetctrlID.utf8_string().c_str(),
         key.utf8_string().c_str());
  }
  if (m_handlers.size() > before) {
    Handler* const last = m_handlers.back().get();
    // Listed under both GUIDs, so that the handler is dropped when either of its controls belongs
    // to a group that is not offered.
    m_handlersByControl[ctrlId].push_back(last);
    m_handlersByControl[targetctrlID].push_back(last);
  } else {
    // A constructor that threw may have listed itself for the initial run.
    for (auto& entry : m_initialRuns)
      std::erase_if(entry.second, [this](const Handler* h) { return !isHandlerKept(h); });
  }
}

template <class Gui>
bool CustomGUIActionManager<Gui>::isHandlerKept(const Handler* handler) const {
  // Compares addresses only and never follows the pointer, so it can be asked about a handler that
  // is already destroyed.
  for (const auto& kept : m_handlers)
    if (kept.get() == handler) return true;
  return false;
}

template <class Gui>
void CustomGUIActionManager<Gui>::destroyHandler(const Handler* handler) {
  for (auto it = m_handlers.begin(); it != m_handlers.end(); ++it)
    if (it->get() == handler) {
      // The erase invalidates the iterator, so the loop has to end here.
      m_handlers.erase(it);
      return;
    }
}

template <class Gui>
void CustomGUIActionManager<Gui>::initializeActions() {
  if (!m_gui) return;
  // First pass: a control that has a window and belongs to a hidden or disabled group takes all
  // its handlers with it.
  for (const auto& [guid, listed] : m_handlersByControl) {
    const int windowId = getWindowId(guid);
    if (windowId == -1) continue;
    auto inGroup = [&](const std::set<ClientGroupEntry>& groups, bool onlyUnapplied) {
      for (const ClientGroupEntry& entry : groups) {
        if (onlyUnapplied && entry.applied) continue;
        for (const int member : m_gui->GetGroupMembers(entry.group))
          if (member == windowId) return true;
      }
      return false;
    };
    // Hidden groups count only while they are not marked as applied; disabled groups count either
    // way.
    if (!inGroup(m_hiddenGroups, true) && !inGroup(m_disabledGroups, false)) continue;
    // A handler is listed under two GUIDs and may already have gone with the other one, so it is
    // checked before it is destroyed.
    for (const Handler* handler : listed)
      if (isHandlerKept(handler)) destroyHandler(handler);
  }
  for (const auto& [guid, listed] : m_initialRuns) {
    const int windowId = getWindowId(guid);
    // The runs walk a copy of the list, and each handler is checked again before its call, because
    // an earlier run may have removed it. The window id can be -1 when the control was not built.
    const std::vector<Handler*> runs = listed;
    for (Handler* handler : runs)
      if (isHandlerKept(handler)) handler->Execute(this, windowId);
  }
}

template <class Gui>
bool CustomGUIActionManager<Gui>::executeActions(int windowId) {
  // Handlers may be destroyed by what an action does (a reload); walk a snapshot of the list
  // and skip those that are gone.
  std::vector<Handler*> walk;
  walk.reserve(m_handlers.size());
  for (const auto& handler : m_handlers) walk.push_back(handler.get());
  for (Handler* handler : walk) {
    if (!isHandlerKept(handler)) continue;
    try {
      // Each handler gets each event and decides by the window id whether it is concerned.
      if (handler->IsExecutable(this, windowId)) handler->Execute(this, windowId);
    } catch (...) {
      QLOG(1, "CustomGUIActionManager:: stopping execution for control id=%d", windowId);
      // The handlers after the one that threw are not run for this event.
      return false;
    }
  }
  const std::lock_guard lock(m_mutex);
  // Taking the mark out makes it count for one event only. A mark set for another window stays
  // until that window's own event.
  if (m_suppressedEvents.erase(windowId) > 0) return false;
  return true;
}

template <class Gui>
void CustomGUIActionManager<Gui>::suppressControlEvent(int windowId) {
  const std::lock_guard lock(m_mutex);
  // Several handlers may ask for the same control; the set keeps one mark, which a single erase
  // removes.
  m_suppressedEvents.insert(windowId);
}

template <class Gui>
void CustomGUIActionManager<Gui>::enableNotifications() {
  // Reset comes first because binding a listener can add keys to the subscriptions, and the loop
  // below sends them. A handler that throws does not keep the others from being bound.
  for (const auto& handler : m_handlers) {
    try {
      handler->Reset(this);
    } catch (...) {
      QLOG(0, "CustomGUIActionManager: Unknown exception in enableNotifications");
    }
  }
  for (auto& [ticket, subscription] : m_subscriptions) {
    // Open subscriptions are left as they are, so the method can be called again.
    if (subscription.active) continue;
    subscription.ticketType = ticket.first;
    subscription.ticketId = ticket.second;
    if (subscription.Subscribe(TicketKeySubscriptionID(1)) && subscription.active) subscription.SendKeys();
  }
}

template <class Gui>
std::set<wxString>& CustomGUIActionManager<Gui>::subscriptionKeys(int ticketType, int ticketId) {
  // Creates the entry when it is missing. Map entries do not move, so the reference holds until
  // clear or the destructor empties the map.
  TicketKeySubscription& entry = m_subscriptions[{ticketType, ticketId}];
  entry.ticketType = ticketType;
  entry.ticketId = ticketId;
  return entry.keys;
}

template <class Gui>
bool CustomGUIActionManager<Gui>::isSubscribed(int ticketType, int ticketId) const {
  // Uses find, since asking must not create an entry that enableNotifications would then open.
  const auto it = m_subscriptions.find({ticketType, ticketId});
  return it != m_subscriptions.end() && it->second.active;
}

template <class Gui>
void CustomGUIActionManager<Gui>::showMessage(const wxString& text, bool isError) {
  const wxString title = translateText(isError ? "Error" : "kInformation");
  wxWindow* const parent = m_gui ? m_gui->GetParent() : nullptr;
  wxMessageDialog box(parent, translateText(text), title,
                      wxOK | wxCENTRE | (isError ? wxICON_ERROR : wxICON_INFORMATION));
  ShowModalDialog(box);
}

template <class Gui>
const wxIcon& CustomGUIActionManager<Gui>::getPopupIcon() {
  // Loaded once, on the first call for this Gui type; the mode of the manager that makes this call
  // settles the icon for the rest of the process.
  static const wxIcon icon = [this] {
    wxIcon loaded;
    const wxString path = GetIconsFolder() + (m_mode ? "Qorvik_icon.ico" : "Marquill_icon.ico");
    // Without the file the result is an empty icon, for which IsOk is false.
    if (!wxFileExists(path)) return loaded;
    if (!wxImage::FindHandler(wxBITMAP_TYPE_ICO)) wxImage::AddHandler(new wxICOHandler);
    // Holds back the wxWidgets log messages in this scope, so an unreadable icon file does not
    // bring up an error box.
    wxLogNull quiet;
    wxIcon candidate;
    if (candidate.LoadFile(path, wxBITMAP_TYPE_ICO) && candidate.IsOk()) loaded = candidate;
    return loaded;
  }();
  return icon;
}

template <class Gui>
void CustomGUIActionManager<Gui>::requestReload() {
  if (!m_gui) return;
  // Only writes the key. The reload is started by the change of this key, not by this call, so the
  // caller's handler is not destroyed here directly.
  QorvikMediaSpecialSettingsAdapter(m_gui->GetTicketId()).SaveSpecialSettingsStringKey(m_ownKey, "Enable");
}

template <class Gui>
Gui* CustomGUIActionManager<Gui>::createLayoutGui(wxWindow* popup, const std::set<wxString>& layoutNames) {
  if (!m_gui || !popup) return nullptr;
  Gui* const layout = m_gui->CreateLayout(popup, wxID_ANY, layoutNames);
  if (!layout) return nullptr;
  // The layout is filled from the same ticket as the main GUI.
  if (!layout->Load(m_gui->GetTicketType(), m_gui->GetTicketId())) {
    // A wxWidgets window is removed with Destroy and not with delete, which also takes it off the
    // popup's list of children.
    layout->Destroy();
    return nullptr;
  }
  if (wxWindow* const parent = m_gui->GetParent()) {
    popup->SetBackgroundColour(parent->GetBackgroundColour());
    // A transparent background can only be chosen before the window is made.
    if (parent->GetBackgroundStyle() != wxBG_STYLE_TRANSPARENT) popup->SetBackgroundStyle(parent->GetBackgroundStyle());
    popup->SetFont(parent->GetFont());
  }
  return layout;
}

template <class Gui>
int CustomGUIActionManager<Gui>::getWindowId(const wxString& guid) const {
  // Asks the GUI and so finds any GUID it knows, while findConstrainedControl knows only the
  // registered ones. Handlers use this one for controls that need not be constrained.
  return m_gui ? m_gui->GetWindowIdOfGuid(guid) : -1;
}

template <class Gui>
int CustomGUIActionManager<Gui>::findConstrainedControl(const wxString& guid) const {
  const auto it = m_constrainedControls.find(guid);
  return it == m_constrainedControls.end() ? -1 : it->second;
}

template <class Gui>
bool CustomGUIActionManager<Gui>::isTextValued(int windowId) const {
  return m_gui && m_gui->IsTextValued(windowId);
}

template <class Gui>
bool CustomGUIActionManager<Gui>::findValueId(const wxString& text, int& id) const {
  return m_gui && m_gui->FindValueId(text, id);
}

template <class Gui>
bool CustomGUIActionManager<Gui>::isGroupShown(const wxString& group) const {
  // A group the GUI does not know counts as not shown. In a known group one hidden window is
  // enough for false, and members without a window are passed over.
  if (!m_gui || !m_gui->HasGroup(group)) return false;
  for (const int member : m_gui->GetGroupMembers(group))
    if (wxWindow* const window = wxWindow::FindWindowById(member, m_gui))
      if (!window->IsShownOnScreen()) return false;
  return true;
}

template <class Gui>
void CustomGUIActionManager<Gui>::showGroup(int windowId, const wxString& group, bool show) {
  if (m_gui) m_gui->SetGroupShown(windowId, group, show);
}

template <class Gui>
int CustomGUIActionManager<Gui>::parseInt(const wxString& text, int defaultValue) const {
  // Called on the class and not on m_gui, so it works without a GUI; parseDouble needs one and
  // otherwise gives the default.
  return Gui::ParseInt(text, defaultValue);
}

template <class Gui>
double CustomGUIActionManager<Gui>::parseDouble(const wxString& text, double defaultValue) const {
  return m_gui ? m_gui->ParseDouble(text, defaultValue) : defaultValue;
}

template <class Gui>
wxString CustomGUIActionManager<Gui>::translateText(const wxString& text) const {
  return TranslateKey(text);
}
