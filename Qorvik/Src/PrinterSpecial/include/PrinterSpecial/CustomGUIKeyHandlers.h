/*
 * Connects ticket keys and buttons to actions on a custom printer GUI, one specialisation of
 * CustomGUIActionHandler per action number. Reset binds a handler's listener to its key;
 * OnKeyChanged then checks that an update really belongs to that key and ticket before acting, and
 * reports whether something changed. Execute is the route from the control side: for 8 and 9 it
 * sends a remote command and leaves the button disabled until the server writes "Enable" into the
 * handler's key. Number 21 differs from the rest, since it follows a media-preset key and turns
 * its value into further settings by way of a pattern table. The handlers keep a raw Manager
 * pointer or receive one per call, and own none of them.
 */
#pragma once
// The action handlers that listen to a ticket key: most keys are one-shot messages the server
// writes into the printer's options ticket, which a handler deletes once it has acted on them.
// Included by CustomGUIActionHandlers.h.
#include <cfloat>
#include <climits>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <Quillet/Quillet.h>
#include <boost/regex.hpp>
#include <wx/arrstr.h>
#include <wx/button.h>
#include <wx/datetime.h>
#include <wx/eventfilter.h>
#include <wx/sizer.h>

#include <custom_control/ModalSeam.h>

#include "Adapter/ServerInfoAdapter.h"
#include "Adapter/TicketTypes.h"
#include "Event/ViewEvents.h"
#include "HelperClass/RemoteCommand.h"
#include "Login/LoginApp.h"
#include "PrinterSpecial/ChosenPathsFileDialog.h"

namespace CustomGuiActionDetail {

// This lies in the range that starts at kPortSyncCommandBase: 220000 + 18 = 220018, so handler 9
// with the number 18 would send the same code.
inline constexpr int kProfilePairCommand = 220018;
inline constexpr int kPortSyncCommandBase = 220000;
inline constexpr const char* kPrinterRequest = "remote.prn.request";

// An update of exactly that key of the connected printer's options ticket.
template <class Manager>
bool IsMessageFor(Manager* manager, const UpdateViewEvent& event, const wxString& key) {
  // The ticket id is asked for at each event and not stored, so the test follows the id the
  // adapter reports at that moment. A key of the same name in another ticket type is turned away
  // before the adapter is needed.
  if (event.GetTicketType() != QorvikMediaSpecialSettingsAdapter::GetSpecialSettingsTicketType()) return false;
  if (event.GetKey() != key) return false;
  return event.GetTicketId() == Adapter(manager).GetSpecialSettingsTicketID();
}

// Binds the listener; with a server subscription of the options ticket when asked.
template <class Manager, class Handler>
void Listen(KeyChangeListener<Manager>& listener, const wxString& key, Handler* handler, Manager* manager,
            bool acknowledgeNow, bool serverSubscription = true) {
  // The subscription depends on listen returning true; when binding fails, none is added, whatever
  // serverSubscription says.
  if (listener.listen(key, handler, manager, nullptr, acknowledgeNow) && serverSubscription)
    listener.addServerSubscription();
}

// Accepts null and does nothing then. Enabling comes first because a disabled window cannot take
// the keyboard focus.
inline void EnableAndFocus(wxWindow* button) {
  if (!button) return;
  button->Enable();
  button->SetFocus();
}

// The remote printer command with its code in the result field, for the connected device.
template <class Manager>
int SendPrinterRequest(Manager* manager, int code) {
  // The block is zeroed and initialised before its two fields are set, so the initialisation
  // cannot wipe them. The result of SendCommand is passed on; both callers take 0 as sent and
  // everything else as failure.
  RemoteCommandBlock record{};
  InitRemoteCommandBlock(record);
  record.objectId = Adapter(manager).GetConnectedPrinterID();
  record.result = code;
  return CLoginApp::GetInstance()->SendCommand(kPrinterRequest, REMOTE_COMMAND_BLOCK_SIZE, &record);
}

}  // namespace CustomGuiActionDetail

// ---- 2: a key of the options ticket sets a control ------------------------------------------
template <class Manager>
class CustomGUIActionHandler<Manager, 2> : public ICustomGUIActionHandler<Manager> {
 public:
  // Hands its own address to the manager through addInitialRun, under the id of the control. No
  // key is listened to yet; that waits for Reset.
  CustomGUIActionHandler(Manager* manager, const wxString& ctrlId, const wxString& /*targetctrlID*/,
                         const wxString& key, bool runControlActions)
      : m_runControlActions(runControlActions), m_ctrlId(ctrlId), m_manager(manager), m_key(key) {
    manager->addInitialRun(ctrlId, this);
  }

  // Changes nothing on screen: it learns the ticket key that belongs to the control. An empty
  // answer keeps the key learned earlier. Until a key is known, mirror saves nothing and
  // isControlInSync cannot compare numbers.
  void Execute(Manager* manager, int id) override {
    const wxString own = manager->gui()->GetTicketKeyOf(id);
    if (!own.empty()) m_ownKey = own;
  }
  bool IsExecutable(Manager*, int) override { return false; }
  void Reset(Manager* manager) override {
    // The sync test is evaluated before binding, and its result becomes the acknowledgeNow
    // argument: a message whose value the control's own key already holds needs no further work.
    CustomGuiActionDetail::Listen(m_listener, m_key, this, manager, isControlInSync());
  }
  bool OnKeyChanged(UpdateViewEvent& event, Manager* manager) override {
    if (!manager) return false;
    if (!CustomGuiActionDetail::IsMessageFor(manager, event, m_key) || event.GetTextValue().empty()) return false;
    return setControlFromValue(event.GetTextValue());
  }

 private:
  // True means there is nothing left to apply: no such control, no message, a type that cannot be
  // set, or an own key that already holds the value. With the message "3" on a type 4 control that
  // is not text valued, an own key holding 3 gives true and one holding 5 gives false. Labels (1
  // and 53) have no stored value to compare, so a waiting text makes them false.
  bool isControlInSync() {
    auto adapter = CustomGuiActionDetail::Adapter(m_manager);
    const int b = m_manager->findConstrainedControl(m_ctrlId);
    const int type = b == -1 ? 0 : m_manager->gui()->GetGuiTypeOf(b);
    if (b == -1 || type == 0) return true;
    const wxString text = adapter.GetSpecialSettingsString(m_key, wxString());
    if (text.empty()) return true;
    if (type == 1 || type == 53) return false;
    // These numbers must stay in step with the switch in setControlFromValue. There 8 to 13 are
    // treated like 2 to 7 in the same order: check box, radio button, choice, slider, whole-number
    // spin, decimal spin.
    const bool integer = (type >= 2 && type <= 6) || (type >= 8 && type <= 12) || type == 14;
    const bool decimal = type == 7 || type == 13 || type == 52;
    if (!integer && !decimal) return true;
    if (m_ownKey.empty()) return false;
    // Compared as strings because mirror stores the text itself for text-valued controls, not a
    // number.
    if (integer && m_manager->isTextValued(b)) return adapter.GetStringByKey(m_ownKey, wxString()) == text;
    if (integer) return m_manager->parseInt(text, 0) == adapter.GetIntByKey(m_ownKey, -1);
    return m_manager->parseDouble(text, 0) == adapter.GetDoubleByKey(m_ownKey, -1);
  }

  // Selects which typed getter and setter mirror uses for the control's own key.
  enum class Form { Text, Int, Double };

  // Sets the widget, copies the value to the control's own key, updates dependent groups or the
  // partner control, then runs the control's actions if asked and acknowledges the message. The
  // result says whether the own key held a different value before, so it is false for labels,
  // which never reach mirror.
  bool setControlFromValue(const wxString& text) {
    using namespace CustomGuiActionDetail;
    if (text.empty()) return false;
    Manager* const manager = m_manager;
    auto* const gui = manager->gui();
    const int b = manager->findConstrainedControl(m_ctrlId);
    const int type = b == -1 ? 0 : gui->GetGuiTypeOf(b);
    if (b == -1 || type == 0) return false;
    const bool textValued = manager->isTextValued(b);
    const int iv = manager->parseInt(text, 0);
    const double dv = manager->parseDouble(text, 0);
    // Cleared for each message because some paths skip mirror; the answer of the previous message
    // would otherwise be returned again.
    m_changed = false;
    wxWindow* const window = Window(manager, b);
    {
      // The filter lives until the inner block closes, so it covers the widget and group updates
      // but is gone before executeActions runs. Moving executeActions into the block would run the
      // actions while events of this window are still held back.
      const std::unique_ptr<wxEventFilter> quiet = window ? gui->BlockAllEvents(window) : nullptr;
      const Form form = textValued ? Form::Text : Form::Int;
      // Without a window the type becomes 0 and falls to default: nothing is set or mirrored, yet
      // the actions and the acknowledgement below still take place.
      switch (window ? type : 0) {
        case 1:
        case 53: window->SetLabel(manager->translateText(text)); break;
        case 2:
        case 8:
          if (auto* const box = dynamic_cast<wxCheckBox*>(window)) {
            // Non-zero client data carries in its low 16 bits the value that means checked. With
            // 0x00020005 that value is 5, so the message "5" checks the box and "4" clears it.
            // Client data of zero makes it a plain on/off box, where anything other than 0 checks
            // it.
            const auto d = static_cast<uint32_t>(ClientValue(box->GetClientData()));
            bool checked = false;
            bool known = true;
            if (d != 0) {
              int v = iv;
              if (textValued) known = manager->findValueId(text, v);
              checked = v != static_cast<int>(d & 0xFFFF);
            } else {
              checked = textValued ? text != "0" : iv != 0;
            }
            // Leaves the switch, not the method: a text without a known id keeps the box, its own
            // key and its groups as they were, but the message is still acknowledged below.
            if (!known) break;
            box->SetValue(checked);
            mirror(text, iv, dv, form);
            gui->UpdateDisableGroup(b, checked ? 1 : 0);
            gui->UpdateHideGroupByState(b, checked);
          }
          break;
        case 3:
        case 9:
          // The value does not choose the button: any non-empty message selects this one, and the
          // value itself goes to the own key. The siblings are then cleared one by one, and the
          // dependent groups are told 1 whatever the message was.
          SetRadio(window, true);
          mirror(text, iv, dv, form);
          for (const int sibling : gui->GetRadioSiblings(b)) SetRadio(Window(manager, sibling), false);
          gui->UpdateDisableGroup(b, 1);
          gui->UpdateHideGroupByValue(b, 1);
          break;
        case 4:
        case 10:
          if (auto* const choice = dynamic_cast<wxChoice*>(window)) {
            int wanted = iv;
            const bool known = !textValued || manager->findValueId(text, wanted);
            int found = -1;
            // Runs from the last entry to the first and stops at a hit, so among entries with
            // equal client data the highest index wins: with 7, 9, 9 and wanted 9, entry 2 is
            // selected. A text without a known id skips the search.
            for (int i = static_cast<int>(choice->GetCount()) - 1; known && i >= 0 && found == -1; --i)
              if (static_cast<int>(ClientValue(choice->GetClientData(i))) == wanted) found = i;
            // The own key takes the value whether or not an entry matched; the selection and the
            // dependent groups change only on a match.
            mirror(text, iv, dv, form);
            if (found != -1) {
              choice->SetSelection(found);
              gui->UpdateDisableGroup(b, wanted);
              gui->UpdateHideGroupByValue(b, wanted);
            }
          }
          break;
        case 5:
        case 11:
          if (auto* const slider = dynamic_cast<wxSlider*>(window)) slider->SetValue(iv);
          mirror(text, iv, dv, form);
          gui->SyncPartnerControl(b, iv);
          break;
        case 6:
        case 12:
          if (auto* const spin = dynamic_cast<wxSpinCtrlDbl*>(window)) spin->SetValue(static_cast<double>(iv));
          mirror(text, iv, dv, form);
          gui->SyncPartnerControl(b, iv);
          break;
        case 7:
        case 13:
        case 52:
          if (auto* const spin = dynamic_cast<wxSpinCtrlDbl*>(window)) spin->SetValue(dv);
          // The form is fixed by the control type here, as it is for type 14; textValued decides
          // it for types 2 to 6 and 8 to 12.
          mirror(text, iv, dv, Form::Double);
          break;
        case 14:
          if (auto* const field = dynamic_cast<wxTextCtrl*>(window)) field->SetValue(text);
          mirror(text, iv, dv, Form::Text);
          break;
        default: break;
      }
    }
    if (m_runControlActions) manager->executeActions(b);
    // A label's text is mirrored nowhere, so its message stays in the key, and the next Reset
    // finds it there and reports the label as not in sync. Other types have had their turn by now
    // and the message can go.
    if (!(window && (type == 1 || type == 53))) m_listener.acknowledge(manager);
    return m_changed;
  }

  // The control's own key takes the value straight on the server.
  void mirror(const wxString& text, int iv, double dv, Form form) {
    // Each branch reads the old value before saving, since afterwards the two would be equal and
    // m_changed could not become true. With no own key, m_changed stays false.
    if (m_ownKey.empty()) return;
    auto adapter = CustomGuiActionDetail::Adapter(m_manager);
    if (form == Form::Text) {
      m_changed = adapter.GetStringByKey(m_ownKey, wxString()) != text;
      adapter.SaveMediaPresetKey(m_ownKey, text);
    } else if (form == Form::Double) {
      // DBL_MIN is the smallest positive normal double, not the most negative one. It serves as a
      // fallback that a real setting is unlikely to equal, so a missing key counts as changed;
      // INT_MIN plays the same part below.
      m_changed = adapter.GetDoubleByKey(m_ownKey, DBL_MIN) != dv;
      adapter.SaveMediaPresetDoubleKey(m_ownKey, dv);
    } else {
      m_changed = adapter.GetIntByKey(m_ownKey, INT_MIN) != iv;
      adapter.SaveMediaPresetIntKey(m_ownKey, iv);
    }
  }

  bool m_runControlActions;
  wxString m_ctrlId;
  Manager* m_manager;
  wxString m_key;
  wxString m_ownKey;
  bool m_changed = false;
  KeyChangeListener<Manager> m_listener;
};

// ---- 8: uploads an EPL and ICC profile pair and asks the printer side to take them ----------
template <class Manager>
class CustomGUIActionHandler<Manager, 8> : public ICustomGUIActionHandler<Manager> {
 public:
  // Two keys are in play: m_key receives the list of uploaded paths, and m_enableKey brings the
  // answer back. A targetctrlID of "Abc" gives the options prefix followed by "AbcCustAct".
  CustomGUIActionHandler(Manager* /*manager*/, const wxString& ctrlId, const wxString& targetctrlID,
                         const wxString& key)
      : m_ctrlId(ctrlId),
        m_key(key),
        m_enableKey(wxString(CustomGuiActionDetail::kOptionsKeyPrefix) + targetctrlID + "CustAct") {}

  // Ignores ids other than that of its own control. The button is disabled before the file dialog
  // opens, and each failure or cancel inside uploadAndSend gives it back with the focus. After
  // success it stays disabled until OnKeyChanged sees "Enable".
  void Execute(Manager* manager, int id) override {
    using namespace CustomGuiActionDetail;
    if (id != manager->findConstrainedControl(m_ctrlId)) return;
    wxWindow* const button = Window(manager, id);
    if (!button) return;
    button->Disable();
    if (!uploadAndSend(manager, button)) EnableAndFocus(button);
  }
  void Reset(Manager* manager) override { CustomGuiActionDetail::Listen(m_listener, m_enableKey, this, manager, false); }
  bool OnKeyChanged(UpdateViewEvent& event, Manager* manager) override {
    using namespace CustomGuiActionDetail;
    if (!manager || !IsMessageFor(manager, event, m_enableKey) || event.GetTextValue() != "Enable") return false;
    wxWindow* const button = Window(manager, manager->findConstrainedControl(m_ctrlId));
    if (!button) return false;
    const bool wasEnabled = button->IsEnabled();
    button->Enable();
    // Writing "Disable" back lets the next "Enable" count as a new value. Should this write come
    // round as an update, the test for "Enable" above drops it.
    Adapter(manager).SaveSpecialSettingsStringKey(m_enableKey, "Disable");
    return !wasEnabled;
  }

 private:
  // True when the command went out: the button then waits for the server's answer.
  bool uploadAndSend(Manager* manager, wxWindow* button) {
    using namespace CustomGuiActionDetail;
    ChosenPathsFileDialog dialog(button, manager->translateText("kUploader_MediaProfilesExpn"), wxString(), wxString(),
                                 "(*.icc), (*.epl)|*.icc;*.epl", wxFD_OPEN | wxFD_MULTIPLE);
    if (ShowModalDialog(dialog) != wxID_OK) return false;
    wxArrayString paths;
    dialog.GetPaths(paths);
    // Too few files are refused with the same message as too many.
    if (paths.size() != 2) {
      manager->showMessage("Only one pair of EPL and ICC can be selected", true);
      return false;
    }
    wxString temp = CServerInfoAdapter().GetTempFolder();
    std::vector<wxString> remote;
    wxString previousExt;
    for (const wxString& path : paths) {
      size_t cut = path.rfind('\\');
      if (cut == wxString::npos) cut = path.rfind('/');
      if (cut == wxString::npos) {
        manager->showMessage("Selected profile is invalid", true);
        return false;
      }
      // The part kept includes its separator, which then joins it to the temp folder: "C:\a\x.icc"
      // is cut to "\x.icc". Cutting one character later would glue the file name to the folder
      // name.
      const wxString filePart = path.Mid(cut);
      const wxString ext = filePart.AfterLast('.');
      // With exactly two paths, a comparison with the previous extension is enough to find a
      // double: a.icc followed by b.icc is refused on the second pass, before that file is
      // uploaded.
      if ((ext == "epl" && previousExt == "epl") || (ext == "icc" && previousExt == "icc")) {
        manager->showMessage("Only one pair of EPL and ICC can be selected", true);
        return false;
      }
      previousExt = ext;
      const wxString target = temp + filePart;
      if (CLoginApp::GetInstance()->PutFileInSync(path, target) != 0) {
        QLOG(1, "FAILED to put file in sync for upload to server");
        manager->showMessage("kUploader_PartialSuccess", true);
        return false;
      }
      remote.push_back(target);
    }
    auto adapter = Adapter(manager);
    // The paths must be stored before the command goes out, because the command block is given
    // just the printer id and a code, not the files. The list holds the upload targets, not the
    // local paths.
    adapter.SaveSpecialSettingsStringArray(m_key, remote);
    // A true answer is handled as busy: no command is sent, and the false result makes Execute
    // enable the button again.
    if (adapter.IsPortRequestSucceeded()) {
      manager->showMessage("Driver is busy. Try again after sometime.", false);
      return false;
    }
    if (SendPrinterRequest(manager, kProfilePairCommand) != 0) {
      manager->showMessage("kUploader_PartialSuccess", true);
      return false;
    }
    return true;
  }

  wxString m_ctrlId;
  wxString m_key;
  wxString m_enableKey;
  KeyChangeListener<Manager> m_listener;
};

// ---- 9: a button sends a numbered port command ----------------------------------------------
template <class Manager>
class CustomGUIActionHandler<Manager, 9> : public ICustomGUIActionHandler<Manager> {
 public:
  CustomGUIActionHandler(Manager* /*manager*/, const wxString& ctrlId, const wxString& targetctrlID,
                         const wxString& key)
      : m_number(CustomGuiActionDetail::LeadingInt(targetctrlID)), m_ctrlId(ctrlId), m_key(key) {}

  // A number of 0, such as from a targetctrlID that starts with "0", makes the button do nothing.
  // Otherwise the button is disabled first and handed back on each path where no command went out.
  void Execute(Manager* manager, int id) override {
    using namespace CustomGuiActionDetail;
    if (m_number == 0 || id != manager->findConstrainedControl(m_ctrlId)) return;
    wxWindow* const button = Window(manager, id);
    if (!button) return;
    button->Disable();
    if (Adapter(manager).IsPortRequestSucceeded()) {
      manager->showMessage("Driver is busy. Try again after sometime.", false);
      EnableAndFocus(button);
      return;
    }
    // The number is added to the base, so 16 sends 220016.
    if (SendPrinterRequest(manager, kPortSyncCommandBase + m_number) != 0) {
      QLOG(1, "FAILED to send command for port sync");
      EnableAndFocus(button);
    }
  }
  void Reset(Manager* manager) override { CustomGuiActionDetail::Listen(m_listener, m_key, this, manager, false); }
  // Reacts to "Enable" alone. The result tells whether the button was really disabled before,
  // except for number 16, which leaves the refresh to a reload.
  bool OnKeyChanged(UpdateViewEvent& event, Manager* manager) override {
    using namespace CustomGuiActionDetail;
    if (!manager || !IsMessageFor(manager, event, m_key) || event.GetTextValue() != "Enable") return false;
    wxWindow* const button = Window(manager, manager->findConstrainedControl(m_ctrlId));
    if (!button) return false;
    const bool wasEnabled = button->IsEnabled();
    button->Enable();
    Adapter(manager).SaveSpecialSettingsStringKey(m_key, "Disable");
    // "Disable" has been written by this point, so the answer is already used up when the reload
    // is requested. False is returned because the reload takes the place of a reported change.
    if (m_number == 16) {
      manager->requestReload();
      return false;
    }
    return !wasEnabled;
  }

 private:
  int m_number;
  wxString m_ctrlId;
  wxString m_key;
  KeyChangeListener<Manager> m_listener;
};

// ---- 11: shows a message the server writes into a key ---------------------------------------
template <class Manager>
class CustomGUIActionHandler<Manager, 11> : public ICustomGUIActionHandler<Manager> {
 public:
  // The start time is now, but the first message does not have to wait: m_lastText is still empty,
  // so any non-empty text differs from it and passes.
  CustomGUIActionHandler(Manager* /*manager*/, const wxString& /*ctrlId*/, const wxString& /*targetctrlID*/,
                         const wxString& key)
      : m_key(key), m_lastTime(std::chrono::steady_clock::now()) {}

  void Execute(Manager*, int) override {}
  bool IsExecutable(Manager*, int) override { return false; }
  void Reset(Manager* manager) override { CustomGuiActionDetail::Listen(m_listener, m_key, this, manager, false); }
  // Shows a new text at once and the same text again only after the repeat time. If
  // messageRepeatMs gave 5000, the same text would be dropped after 3 seconds and shown after 6. A
  // dropped repeat returns before the acknowledgement.
  bool OnKeyChanged(UpdateViewEvent& event, Manager* manager) override {
    using namespace CustomGuiActionDetail;
    if (!manager || !IsMessageFor(manager, event, m_key)) return false;
    const wxString text = event.GetTextValue();
    if (text.empty()) return false;
    const auto now = std::chrono::steady_clock::now();
    const bool repeatDue = !m_busy.load() && now - m_lastTime >= std::chrono::milliseconds(Manager::messageRepeatMs());
    if (text == m_lastText && !repeatDue) return false;
    // Raised before the message is shown and lowered after the acknowledgement, so the same text
    // arriving in between is dropped however long showMessage takes. A different text is not held
    // back by it. Time and text are also stored first, for the same reason.
    m_busy.exchange(true);
    m_lastTime = now;
    m_lastText = text;
    const wxString when = wxDateTime::Now().Format(wxDefaultDateTimeFormat);
    manager->showMessage("[" + Adapter(manager).GetConnectedPrinterName() + "] [" + when + "]\n\n" + text, false);
    m_listener.acknowledge(manager);
    m_busy.exchange(false);
    return true;
  }

 private:
  std::atomic<bool> m_busy{false};
  wxString m_key;
  wxString m_lastText;
  std::chrono::steady_clock::time_point m_lastTime;
  KeyChangeListener<Manager> m_listener;
};

// ---- 12 and 14: a button or a key shows/hides or enables/disables a named group -------------
template <class Manager, bool Hide>
class CustomGUIActionGroupSwitch : public ICustomGUIActionHandler<Manager> {
 public:
  // The last segment of the key fixes the direction of Execute: "a/b/HideTray" hides the group in
  // the Hide variant, while "a/b/Tray", or a key without a slash, shows it. The other variant
  // looks for "Disable" in the same way.
  CustomGUIActionGroupSwitch(Manager* manager, const wxString& ctrlId, const wxString& targetctrlID, const wxString& key,
                             bool initialRun)
      : m_initialRun(initialRun), m_ctrlId(ctrlId), m_group(targetctrlID), m_key(key) {
    const size_t slash = key.rfind('/');
    m_negative = slash != wxString::npos && key.Mid(slash + 1).StartsWith(Hide ? "Hide" : "Disable");
    if (initialRun) manager->addInitialRun(ctrlId, this);
  }

  // The button always switches in the one direction given by m_negative; it does not toggle. The
  // text of a message plays no part here, just as m_negative plays none in OnKeyChanged.
  void Execute(Manager* manager, int id) override {
    if (id != manager->findConstrainedControl(m_ctrlId)) return;
    if (Hide) manager->showGroup(-1, m_group, !m_negative);
    else manager->gui()->SetGroupEnabled(-1, m_group, !m_negative);
  }
  void Reset(Manager* manager) override {
    // A handler registered for an initial run does not ask for immediate acknowledgement; one
    // without does.
    CustomGuiActionDetail::Listen(m_listener, m_key, this, manager, !m_initialRun);
  }
  bool OnKeyChanged(UpdateViewEvent& event, Manager* manager) override {
    if (!manager || !CustomGuiActionDetail::IsMessageFor(manager, event, m_key)) return false;
    const wxString text = event.GetTextValue();
    if (text.empty()) return false;
    if (Hide) {
      // Any text other than "Unhide" hides the group, just as any text other than "Enable"
      // disables it further down. The old state is read before the switch, so the result reports a
      // real change.
      const bool show = text == "Unhide";
      const bool was = manager->isGroupShown(m_group);
      manager->showGroup(-1, m_group, show);
      m_listener.acknowledge(manager);
      return was != show;
    }
    const bool enable = text == "Enable";
    const bool was = isGroupEnabled(manager);
    manager->gui()->SetGroupEnabled(-1, m_group, enable);
    m_listener.acknowledge(manager);
    return was != enable;
  }

 private:
  // One disabled member makes the whole group count as disabled, so enabling a half-disabled group
  // is reported as a change. Members without a window are skipped, a group with no members counts
  // as enabled, and an unknown group as disabled.
  bool isGroupEnabled(Manager* manager) const {
    if (!manager->gui()->HasGroup(m_group)) return false;
    for (const int member : manager->gui()->GetGroupMembers(m_group))
      if (wxWindow* const window = CustomGuiActionDetail::Window(manager, member))
        if (!window->IsEnabled()) return false;
    return true;
  }

  bool m_initialRun;
  bool m_negative = false;
  wxString m_ctrlId;
  wxString m_group;
  wxString m_key;
  KeyChangeListener<Manager> m_listener;
};

// True selects showing and hiding; the constructor and all behaviour come from the shared base.
template <class Manager>
class CustomGUIActionHandler<Manager, 12> : public CustomGUIActionGroupSwitch<Manager, true> {
 public:
  using CustomGUIActionGroupSwitch<Manager, true>::CustomGUIActionGroupSwitch;
};

// False selects enabling and disabling through the same base.
template <class Manager>
class CustomGUIActionHandler<Manager, 14> : public CustomGUIActionGroupSwitch<Manager, false> {
 public:
  using CustomGUIActionGroupSwitch<Manager, false>::CustomGUIActionGroupSwitch;
};

// ---- 18: re-reads every value of the GUI when its key says "Enable" -------------------------
template <class Manager>
class CustomGUIActionHandler<Manager, 18> : public ICustomGUIActionHandler<Manager> {
 public:
  CustomGUIActionHandler(Manager* /*manager*/, const wxString& /*ctrlId*/, const wxString& /*targetctrlID*/,
                         const wxString& key)
      : m_key(key) {}

  void Execute(Manager*, int) override {}
  bool IsExecutable(Manager*, int) override { return false; }
  void Reset(Manager* manager) override { CustomGuiActionDetail::Listen(m_listener, m_key, this, manager, true); }
  bool OnKeyChanged(UpdateViewEvent& event, Manager* manager) override {
    if (!manager || !CustomGuiActionDetail::IsMessageFor(manager, event, m_key)) return false;
    const wxString text = event.GetTextValue();
    if (text.empty()) return false;
    // Acknowledged before the reload is queued, and for every non-empty text, though just "Enable"
    // reloads. The queued call captures the GUI pointer and not this handler, which may no longer
    // exist when it runs.
    const bool result = m_listener.acknowledge(manager);
    // The rebuild replaces every handler, this one too: it runs once this call has returned.
    if (text == "Enable") manager->gui()->CallAfter([gui = manager->gui()] { gui->ReloadFromServer(); });
    return result;
  }

 private:
  wxString m_key;
  KeyChangeListener<Manager> m_listener;
};

// ---- 21: maps the value of a media-preset key to sets of printer settings --------------------
template <class Manager>
class CustomGUIActionHandler<Manager, 21> : public ICustomGUIActionHandler<Manager> {
 public:
  // Reads the pattern table for the target, compiles it and applies the present value at once, so
  // settings may be written during construction, before Reset binds the listener.
  CustomGUIActionHandler(Manager* manager, const wxString& /*ctrlId*/, const wxString& targetctrlID,
                         const wxString& key, bool triples)
      : m_triples(triples), m_target(targetctrlID), m_key(key), m_manager(manager) {
    using namespace CustomGuiActionDetail;
    // The target is kept without the prefix and the flag remembers that it had one. The
    // last-matching key is built afterwards, so both spellings of a target lead to the same key.
    if (m_target.StartsWith(kOptionsKeyPrefix)) {
      m_optionsTarget = true;
      m_target = m_target.Mid(wxString(kOptionsKeyPrefix).length());
    }
    m_lastMatchingKey = wxString(kOptionsKeyPrefix) + m_target +
                        "/CustomGUIActionRegisterMediaORJobKeyNotification/LastMatchingKey";
    const std::vector<wxString> list = Adapter(manager).GetCustomGuiConstraint(m_target, wxString());
    // Compiled once; a pattern that is not a valid expression makes the entry fail.
    for (size_t i = 0; i + 1 < list.size(); i += 2) {
      // The list holds pairs of pattern and set name. "A.*", "setA", "", "setB" gives setA for
      // values starting with A and setB as the default; an odd last entry is ignored. The empty
      // pattern stays uncompiled, as it merely marks the default.
      Pattern pattern;
      pattern.text = list[i];
      pattern.name = list[i + 1];
      if (!pattern.text.empty()) pattern.compiled = boost::regex(pattern.text.utf8_string(), boost::regex::perl);
      m_patterns.push_back(std::move(pattern));
    }
    // Must stay last: it needs the patterns, the stripped target and the last-matching key.
    applyCurrentValue();
  }

  void Execute(Manager*, int) override {}
  bool IsExecutable(Manager*, int) override { return false; }
  void Reset(Manager* manager) override {
    // This key holds a preset value and not a one-shot message, so it is neither acknowledged nor
    // given an options-ticket subscription.
    CustomGuiActionDetail::Listen(m_listener, m_key, this, manager, false, false);
  }
  bool OnKeyChanged(UpdateViewEvent& event, Manager* manager) override {
    if (!manager || event.GetTicketType() != TT_MEDIAPRESET ||
        event.GetTicketId() != manager->gui()->GetTicketId() || event.GetKey() != m_key)
      return false;
    return applyValue(TextOf(event.GetValueType(), event.GetIntValue(), event.GetDoubleValue(), event.GetTextValue()));
  }

 private:
  struct Pattern {
    wxString text;
    wxString name;
    boost::regex compiled;
  };

  // Gives every value type one text form for the patterns. A double has four decimals and a point
  // even where the locale writes a comma, so 0.5 becomes "0.5000" and a pattern has to match that.
  // Other types give an empty text, which applyValue ignores.
  static wxString TextOf(int valueType, int intValue, double doubleValue, const wxString& text) {
    if (valueType == 2) return wxString::Format("%d", intValue);
    if (valueType == 3) {
      wxString formatted = wxString::Format("%.4lf", doubleValue);
      formatted.Replace(",", ".");
      return formatted;
    }
    return valueType == 4 ? text : wxString();
  }

  void applyCurrentValue() {
    auto adapter = CustomGuiActionDetail::Adapter(m_manager);
    const int type = adapter.GetValueType(m_key);
    applyValue(TextOf(type, adapter.GetIntByKey(m_key, -1), adapter.GetDoubleByKey(m_key, -1),
                      adapter.GetStringByKey(m_key, wxString())));
  }

  // The name of the first pattern the whole text matches, else the default name.
  wxString matchValue(const wxString& text, bool& noMatch) const {
    // Filled in passing, so a default listed early does not stop later patterns from being tried;
    // with several empty patterns the last one counts.
    wxString fallback;
    const std::string value = text.utf8_string();
    for (const Pattern& pattern : m_patterns) {
      if (pattern.text.empty()) {
        fallback = pattern.name;
        continue;
      }
      try {
        // The whole text has to match: the pattern "Gloss" does not accept "Glossy". Matching can
        // throw when an expression gets too complex; that pattern is then logged and the search
        // goes on.
        if (boost::regex_match(value, pattern.compiled)) return pattern.name;
      } catch (const std::exception& e) {
        QLOG(1, "CustomGUIActionRegisterMediaORJobKeyNotification: pattern %s not applied: %s",
             pattern.text.utf8_string().c_str(), e.what());
      }
    }
    noMatch = true;
    return fallback;
  }

  // Works in up to three steps: copy the value to the options key if the target had the prefix,
  // find the set name for it, then write that set. A value with neither match nor default ends
  // after the first step.
  bool applyValue(const wxString& text) {
    using namespace CustomGuiActionDetail;
    if (text.empty()) return false;
    auto adapter = Adapter(m_manager);
    bool changed = false;
    if (m_optionsTarget) {
      const wxString optionKey = wxString(kOptionsKeyPrefix) + m_target;
      const wxString old = adapter.GetSpecialSettingsString(optionKey, wxString());
      adapter.SaveSpecialSettingsStringKey(optionKey, text);
      changed = old != text;
    }
    bool noMatch = false;
    const wxString name = matchValue(text, noMatch);
    if (name.empty()) return changed;
    const std::vector<wxString> list = adapter.GetCustomGuiConstraint(name, m_target);
    // Triples are kind, key and value, with the same kind numbers as in TextOf: "2", "Copies", "3"
    // saves the integer 3 under Copies. Unknown kinds are skipped, as is an incomplete group at
    // the end.
    if (m_triples) {
      if (list.size() <= 2) return changed;
      for (size_t i = 0; i + 2 < list.size(); i += 3) {
        const int kind = m_manager->parseInt(list[i], 0);
        if (kind == 2) adapter.SaveMediaPresetIntKey(list[i + 1], m_manager->parseInt(list[i + 2], 0));
        else if (kind == 3) adapter.SaveMediaPresetDoubleKey(list[i + 1], m_manager->parseDouble(list[i + 2], 0));
        else if (kind == 4) adapter.SaveMediaPresetKey(list[i + 1], list[i + 2]);
        else continue;
        changed = true;
      }
      return changed;
    }
    if (list.size() <= 1) return changed;
    // A set that matched last time is not written again, so options altered since then survive a
    // repeated value. The default set is exempt from this and is written each time.
    if (!noMatch && adapter.GetStringByKey(m_lastMatchingKey, wxString()) == name) return changed;
    for (size_t i = 0; i + 1 < list.size(); i += 2) adapter.SaveSpecialSettingsStringKey(list[i], list[i + 1]);
    // Recorded after the whole set is written, for the comparison above at the next value. In this
    // pair mode the result covers just the copy to the options key, not the set.
    adapter.SaveMediaPresetKey(m_lastMatchingKey, name);
    return changed;
  }

  bool m_triples;
  bool m_optionsTarget = false;
  wxString m_target;
  wxString m_lastMatchingKey;
  wxString m_key;
  Manager* m_manager;
  KeyChangeListener<Manager> m_listener;
  std::vector<Pattern> m_patterns;
};
