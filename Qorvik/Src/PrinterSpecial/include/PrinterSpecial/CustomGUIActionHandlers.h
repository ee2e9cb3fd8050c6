/*
 * Carries out the declared actions of a custom printer GUI: values go to ticket keys, lists are
 * refilled, and controls are enabled, shown or kept in range. The manager builds a handler from
 * two GUIDs and a key, then calls Execute for initial runs and for control events. The Execute
 * methods that do work look their GUIDs up anew on each call and return when the window id does
 * not concern them; handler 4 skips that test on its first run. Ticket access goes through an
 * adapter made for the GUI's current ticket. A handler that has dealt with an event completely
 * calls suppressControlEvent, so that the GUI does not process it a second time.
 */
#pragma once
// The action handlers, one class per handler number N. Included by the manager's definitions;
// the GUI's class must be complete where they are instantiated.
#include <atomic>
#include <cstdlib>
#include <chrono>
#include <cstdint>
#include <future>
#include <memory>
#include <thread>
#include <vector>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/slider.h>
#include <wx/textctrl.h>
#include <wx/window.h>

#include "Adapter/QorvikMediaPrinterOptionsAdapter.h"
#include "PrinterSpecial/CustomGUIActionManager.h"
#include "SpinControl/SpinCtrlDbl.h"

template <class Manager, int N>
class CustomGUIActionHandler;

namespace CustomGuiActionDetail {

// A millisecond setting of the environment within [0, 600000], else the fallback.
inline int DelaySetting(const char* name, int fallback) {
  if (const char* text = std::getenv(name)) {
    char* end = nullptr;
    const long ms = std::strtol(text, &end, 10);
    // strtol leaves end at text when it reads no number, so an empty value or "abc" gives the
    // fallback and not 0. Trailing characters are accepted: "250ms" gives 250.
    if (end != text && ms >= 0 && ms <= 600000) return static_cast<int>(ms);
  }
  return fallback;
}

// atoi of the text: leading blanks, a sign and the digits that follow; 0 without digits.
inline int LeadingInt(const wxString& text) { return std::atoi(text.utf8_str().data()); }

inline constexpr const char* kCustomGuiKeyPrefix = "Output/Prn/Specific/CustomGui/";
inline constexpr const char* kOptionsKeyPrefix = "Output/Prn/Specific/Options/";
inline constexpr const char* kConstraintsPrefix = "Output/Prn/Specific/CustomGui/Meta/Constraints/";

// The text without a fixed ending or beginning; a text not longer than the cut gives an empty
// result (the description writes these names with the ending or beginning in place).
inline wxString CutEnd(const wxString& text, size_t count) {
  // Both lengths are unsigned, so the test also keeps the subtraction from wrapping. Cutting 7
  // from 10 characters leaves 3, cutting 7 from 7 leaves none.
  return text.length() > count ? text.Left(text.length() - count) : wxString();
}
inline wxString CutStart(const wxString& text, size_t count) {
  return text.length() > count ? text.Mid(count) : wxString();
}

// Reads the pointer itself as a number and never dereferences it: the controls carry an integer in
// place of client data, as the items handler 10 appends do.
inline intptr_t ClientValue(void* data) { return reinterpret_cast<intptr_t>(data); }

template <class Manager>
QorvikMediaSpecialSettingsAdapter Adapter(Manager* manager) {
  // Made anew for each use, so a handler never keeps the id of an earlier ticket. The manager must
  // have a GUI here.
  return QorvikMediaSpecialSettingsAdapter(manager->gui()->GetTicketId());
}

template <class Manager>
wxWindow* Window(Manager* manager, int windowId) {
  // Lookup results can be passed in untested, since -1 (not found) gives null. The search starts
  // at the GUI, so an equal id elsewhere in the program is not picked up.
  if (windowId == -1 || windowId == 0 || !manager->gui()) return nullptr;
  return wxWindow::FindWindowById(windowId, manager->gui());
}

// Selects or clears a radio button of either kind the builder makes.
inline void SetRadio(wxWindow* window, bool value) {
  // wxWidgets sends no event for SetValue, so clearing a sibling does not start that sibling's
  // actions. A null or other window matches neither cast and is left alone.
  if (auto* const radio = dynamic_cast<wxRadioButton*>(window)) radio->SetValue(value);
  else if (auto* const box = dynamic_cast<wxCheckBox*>(window)) box->SetValue(value);
}
inline void* RadioClientData(wxWindow* window) { return window ? window->GetClientData() : nullptr; }

}  // namespace CustomGuiActionDetail

// ---- 1: keeps a second spin control at or above a first one ---------------------------------
template <class Manager>
class CustomGUIActionHandler<Manager, 1> : public ICustomGUIActionHandler<Manager> {
 public:
  CustomGUIActionHandler(Manager* /*manager*/, const wxString& ctrlId, const wxString& targetctrlID,
                         const wxString& /*key*/)
      : m_ctrlId(ctrlId), m_targetctrlID(targetctrlID) {}
  // Waits for a pending step; its hand-off to the UI thread is dropped once this is gone.
  ~CustomGUIActionHandler() override {
    // The token goes first, so a step that the task queues during the wait already finds it
    // expired. The wait can last for the rest of the action delay.
    m_alive.reset();
    if (m_task.valid()) m_task.wait();
  }

  // Reacts to either control. A change of the first is applied at once, one of the second only
  // after the delay: with the first at 8, typing 12 passes through 1, which an immediate step
  // would raise to 8.
  void Execute(Manager* manager, int id) override {
    using namespace CustomGuiActionDetail;
    // Stays set until adjustRange ends, so events that arrive during the delay, and those that the
    // adjustment itself raises, end here instead of starting another round.
    if (m_busy.load()) return;
    const int t = manager->findConstrainedControl(m_targetctrlID);
    const int c = manager->findConstrainedControl(m_ctrlId);
    if (t == -1 || c == -1 || (id != c && id != t)) return;
    auto* const first = dynamic_cast<wxSpinCtrlDbl*>(Window(manager, c));
    auto* const second = dynamic_cast<wxSpinCtrlDbl*>(Window(manager, t));
    if (!first || !second) return;
    m_busy.exchange(true);
    // The value before the delay; adjustRange compares it with the later one to see whether typing
    // went on.
    const double second0 = second->GetValue();
    if (id != t) {
      adjustRange(manager, c, t, id, second0);
      return;
    }
    // Typing into the second control: the GUI ignores its control events for the delay.
    manager->gui()->SetControlEventsEnabled(false);
    // A weak copy tells the queued step whether the handler still exists without keeping it alive.
    // The step has to test it before it touches any member.
    const std::weak_ptr<int> alive = m_alive;
    auto* const gui = manager->gui();
    // Fixed before the thread starts, so the time the thread needs to start counts as part of the
    // delay.
    const auto due = std::chrono::steady_clock::now() + std::chrono::milliseconds(Manager::actionDelayMs());
    m_task = std::async(std::launch::async, [this, manager, gui, alive, c, t, id, second0, due] {
      std::this_thread::sleep_until(due);
      // The worker only sleeps and queues; the controls are read and changed on the UI thread, as
      // wxWidgets requires.
      gui->CallAfter([this, manager, gui, alive, c, t, id, second0] {
        if (alive.expired()) return;
        gui->SetControlEventsEnabled(true);
        adjustRange(manager, c, t, id, second0);
      });
    });
  }

 private:
  // On the UI thread.
  void adjustRange(Manager* manager, int c, int t, int id, double second0) {
    using namespace CustomGuiActionDetail;
    // Looked up again and not passed in, because a rebuild during the delay may have destroyed the
    // windows Execute found.
    auto* const first = dynamic_cast<wxSpinCtrlDbl*>(Window(manager, c));
    auto* const second = dynamic_cast<wxSpinCtrlDbl*>(Window(manager, t));
    if (first && second) {
      const double firstValue = first->GetValue(), firstMax = first->GetMax(), secondValue = second->GetValue();
      // With the first at 12 and the second at 8, the second is raised to 12. The first is never
      // lowered.
      if (firstValue > secondValue && firstMax > secondValue) {
        second->SetValue(firstValue);
        if (id == t) Text(first);
      } else if (id == t) {
        const double now = second->GetValue();
        // The second control's events were ignored during the delay. If its value moved on
        // meanwhile, say from 9 to 95, a text event is sent now to stand in for them.
        if (!(now == second0)) Text(second);
        Text(first);
      }
    }
    // Also reached when a window is gone; otherwise the handler would ignore every later event.
    m_busy.exchange(false);
  }
  static void Text(wxWindow* control) {
    wxCommandEvent event(wxEVT_TEXT, control->GetId());
    event.SetEventObject(control);
    // ProcessEvent runs the event's handlers before it returns, so m_busy is still set while they
    // run.
    control->GetEventHandler()->ProcessEvent(event);
  }

  std::future<void> m_task;
  std::atomic<bool> m_busy{false};
  wxString m_ctrlId;
  wxString m_targetctrlID;
  // Held by this handler alone, so weak copies expire with it; the number in it is not used.
  std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

// ---- 3: writes a control's value to the action key ------------------------------------------
template <class Manager>
class CustomGUIActionHandler<Manager, 3> : public ICustomGUIActionHandler<Manager> {
 public:
  // direct makes the handler save the values itself and take over the GUI's part of the event.
  // initialRun lists it for a first Execute after the build, which sets the visibility of the
  // target group and writes nothing.
  CustomGUIActionHandler(Manager* manager, const wxString& ctrlId, const wxString& targetctrlID, const wxString& key,
                         bool direct, bool initialRun)
      : m_initialRun(initialRun),
        m_direct(direct),
        m_ctrlId(ctrlId),
        m_targetctrlID(targetctrlID),
        m_targetOptionsKey(wxString(CustomGuiActionDetail::kOptionsKeyPrefix) + targetctrlID),
        m_key(key) {
    // A key that merely names the target's own custom-GUI entry is dropped. writeValue then skips
    // the action key but still handles the control's own key, the group and the constraint values.
    if (m_key == wxString(CustomGuiActionDetail::kCustomGuiKeyPrefix) + targetctrlID) m_key.clear();
    if (m_initialRun) {
      m_firstRunPending = true;
      manager->addInitialRun(ctrlId, this);
    }
  }

  // Turns the control's state into text according to its GUI type and passes it to writeValue.
  // Types listed together are read the same way; a text-valued control holds a value id that
  // GetValueText resolves.
  void Execute(Manager* manager, int id) override {
    using namespace CustomGuiActionDetail;
    const int c = manager->findConstrainedControl(m_ctrlId);
    if (c == -1 || id != c) return;
    auto* const gui = manager->gui();
    const int type = gui->GetGuiTypeOf(c);
    if (type == 0) return;
    // Kept for writeValue, which needs the window id to suppress the event and the own key to save
    // the value in the direct form.
    m_c = c;
    m_ownKey = gui->GetTicketKeyOf(c);
    const bool textValued = manager->isTextValued(c);
    wxWindow* const window = Window(manager, c);
    if (!window) return;
    switch (type) {
      case 2:
      case 8: {
        auto* const box = dynamic_cast<wxCheckBox*>(window);
        if (!box) return;
        const bool checked = box->GetValue();
        // Client data other than 0 packs two values: the upper 16 bits for checked, the lower 16
        // for unchecked. 0x00050003 gives 5 when checked and 3 when not; 0 stands for the plain
        // pair 1 and 0. The unsigned type keeps the shift from bringing in sign bits.
        const auto d = static_cast<uint32_t>(ClientValue(box->GetClientData()));
        wxString text;
        if (d != 0) {
          const int v = static_cast<int>(checked ? (d >> 16) : (d & 0xFFFF));
          text = textValued ? gui->GetValueText(v) : wxString::Format("%d", v);
        } else {
          text = textValued ? wxString(checked ? "1" : "0") : wxString::Format("%d", checked ? 1 : 0);
        }
        // Without a text for the value id nothing is written, and the GUI is told to leave the
        // event alone too.
        if (text.empty()) {
          manager->suppressControlEvent(c);
          return;
        }
        writeValue(manager, text, false);
        // The direct form suppresses the GUI's own processing, so the dependent groups have to be
        // updated here.
        if (m_direct) {
          gui->UpdateDisableGroup(c, checked ? 1 : 0);
          gui->UpdateHideGroupByState(c, checked);
        }
        return;
      }
      case 3:
      case 9: {
        const int v = static_cast<int>(ClientValue(RadioClientData(window)));
        const wxString text = textValued ? gui->GetValueText(v) : wxString::Format("%d", v);
        if (text.empty()) {
          manager->suppressControlEvent(c);
          return;
        }
        writeValue(manager, text, false);
        if (m_direct) {
          // For the same reason the other buttons of the radio group are cleared here.
          for (const int sibling : gui->GetRadioSiblings(c)) SetRadio(Window(manager, sibling), false);
          gui->UpdateDisableGroup(c, 1);
          gui->UpdateHideGroupByValue(c, 1);
        }
        return;
      }
      case 4:
      case 10: {
        auto* const choice = dynamic_cast<wxChoice*>(window);
        if (!choice) return;
        const int s = choice->GetSelection();
        // Without a selection GetSelection gives -1, and there is no client data to read.
        if (s < 0 || s >= static_cast<int>(choice->GetCount())) return;
        const int v = static_cast<int>(ClientValue(choice->GetClientData(s)));
        // Type 4 is the one case that asks for the integer form. Type 10 resolves the value id to
        // text and writes nothing when there is none.
        if (type == 4) {
          writeValue(manager, wxString::Format("%d", v), true);
        } else {
          const wxString text = gui->GetValueText(v);
          if (text.empty()) return;
          writeValue(manager, text, false);
        }
        if (m_direct) {
          // The groups depend on the item's value v, not on its position in the list.
          gui->UpdateDisableGroup(c, v);
          gui->UpdateHideGroupByValue(c, v);
        }
        return;
      }
      case 5:
      case 11:
        if (auto* const slider = dynamic_cast<wxSlider*>(window))
          writeValue(manager, wxString::Format("%d", slider->GetValue()), false);
        return;
      case 6:
      case 12:
        // The cast cuts the fraction off: 2.9 is written as 2.
        if (auto* const spin = dynamic_cast<wxSpinCtrlDbl*>(window))
          writeValue(manager, wxString::Format("%d", static_cast<int>(spin->GetValue())), false);
        return;
      case 7:
      case 13:
      case 52:
        // %g keeps up to six significant digits and drops trailing zeros, so 2.50 is written as
        // 2.5.
        if (auto* const spin = dynamic_cast<wxSpinCtrlDbl*>(window))
          writeValue(manager, wxString::Format("%g", spin->GetValue()), false);
        return;
      case 14:
        if (auto* const field = dynamic_cast<wxTextCtrl*>(window)) writeValue(manager, field->GetValue(), false);
        return;
      default: return;
    }
  }

 private:
  // asInt: the integer form, which writes integer keys.
  void writeValue(Manager* manager, const wxString& text, bool asInt) {
    using namespace CustomGuiActionDetail;
    // Must run before the flag is cleared: while the first run is pending the group is set even if
    // it seems right already. That run then stops, so that building the GUI does not write to the
    // ticket.
    updateTargetGroup(manager, text);
    if (m_firstRunPending) {
      m_firstRunPending = false;
      return;
    }
    auto adapter = Adapter(manager);
    const int number = manager->parseInt(text, 0);
    if (m_direct) {
      if (!m_key.empty()) {
        if (asInt) adapter.SaveSpecialSettingsIntKey(m_key, number);
        else adapter.SaveSpecialSettingsStringKey(m_key, text);
      }
      // The GUI will skip this event, so the control's own ticket key is saved here as well. In
      // the other form that key is not touched.
      if (!m_ownKey.empty()) {
        if (asInt) adapter.SaveMediaPresetIntKey(m_ownKey, number);
        else adapter.SaveMediaPresetKey(m_ownKey, text);
      }
      manager->suppressControlEvent(m_c);
    } else if (!m_key.empty()) {
      if (asInt) adapter.SetSpecialSettingsInt(m_key, number);
      else adapter.SetSpecialSettingsString(m_key, text);
    }
    applyConstraintValues(manager, text);
  }

  void updateTargetGroup(Manager* manager, const wxString& text) {
    // Shows the target group when the text is in the option list for the current media type, and
    // hides it otherwise, also when no list is found.
    if (m_targetctrlID.empty()) return;
    auto adapter = CustomGuiActionDetail::Adapter(manager);
    const int m = adapter.GetMediaTypeIDOrEPL();
    const wxString typeDigits = wxString::Format("%d", m);
    const wxString typeUniqueId = adapter.GetMediaTypeUniqueIDByID(m);
    std::vector<wxString> list;
    // The list is looked up under the media type's unique id first and under its number only if
    // that gave nothing; for media type 12 the second key ends in "/12".
    if (!typeUniqueId.empty()) adapter.GetPortStatusStrings(m_targetOptionsKey + "/" + typeUniqueId, list);
    if (list.empty() && !typeDigits.empty()) adapter.GetPortStatusStrings(m_targetOptionsKey + "/" + typeDigits, list);
    bool found = false;
    for (const wxString& item : list) found = found || item == text;
    // After the first run the group is touched only when its state has to change.
    if (m_firstRunPending || found != manager->isGroupShown(m_targetctrlID))
      manager->showGroup(-1, m_targetctrlID, found);
  }

  void applyConstraintValues(Manager* manager, const wxString& text) {
    auto adapter = CustomGuiActionDetail::Adapter(manager);
    // The constraint for this value is a flat list of triples: kind, key, value. Kind 2 is an
    // integer, 3 a double and 4 a text; other kinds are passed over.
    const std::vector<wxString> list =
        adapter.GetCustomGuiConstraint(text, m_targetctrlID);
    auto* const gui = manager->gui();
    // The bound leaves out an incomplete triple at the end: of 7 entries the first 6 are used as
    // two triples.
    for (size_t i = 0; i + 2 < list.size(); i += 3) {
      const int kind = manager->parseInt(list[i], 0);
      const wxString& key = list[i + 1];
      const wxString& value = list[i + 2];
      if (kind == 2) {
        const int v = manager->parseInt(value, 0);
        // The direct form saves to the media preset through the adapter; the other form hands the
        // value to the GUI.
        if (m_direct) adapter.SaveMediaPresetIntKey(key, v);
        else gui->SetIntValue(key, v);
      } else if (kind == 3) {
        const double v = manager->parseDouble(value, 0);
        if (m_direct) adapter.SaveMediaPresetDoubleKey(key, v);
        else gui->SetDoubleValue(key, v);
      } else if (kind == 4) {
        if (m_direct) adapter.SaveMediaPresetKey(key, value);
        else gui->SetStringValue(key, value);
      }
    }
  }

  // True from construction until the first value reaches writeValue. An Execute that returns
  // earlier leaves it set.
  bool m_firstRunPending = false;
  bool m_initialRun;
  bool m_direct;
  wxString m_ctrlId;
  wxString m_targetctrlID;
  wxString m_targetOptionsKey;
  wxString m_key;
  wxString m_ownKey;
  int m_c = -1;
};

// ---- 4: a control switches which of two controls is enabled ---------------------------------
template <class Manager>
class CustomGUIActionHandler<Manager, 4> : public ICustomGUIActionHandler<Manager> {
 public:
  // The first control's GUID is cut out of the key: 7 characters go from the end, then 28 from the
  // start, as many as kOptionsKeyPrefix has. A key of 45 characters leaves a GUID of 10. A key too
  // short leaves an empty GUID.
  CustomGUIActionHandler(Manager* manager, const wxString& ctrlId, const wxString& targetctrlID, const wxString& key)
      : m_ctrlId(ctrlId),
        m_secondGuid(targetctrlID),
        m_firstGuid(CustomGuiActionDetail::CutStart(CustomGuiActionDetail::CutEnd(key, 7), 28)),
        m_key(key) {
    manager->addInitialRun(m_firstGuid, this);
  }

  void Execute(Manager* manager, int id) override {
    using namespace CustomGuiActionDetail;
    auto* const gui = manager->gui();
    wxWindow* const first = Window(manager, manager->findConstrainedControl(m_firstGuid));
    wxWindow* const second = Window(manager, manager->getWindowId(m_secondGuid));
    // The first run only sets up the state and does not look at the id. A stored value that is
    // neither empty nor the control's own GUID means the second control is the enabled one.
    if (m_state == -1) {
      m_state = 0;
      const wxString stored = Adapter(manager).GetStringByKey(wxString(kCustomGuiKeyPrefix) + m_ctrlId, wxString());
      if (!stored.empty() && stored != m_ctrlId) m_state = 1;
      if (first) {
        first->Enable(m_state != 1);
        first->SetFocus();
      }
      if (second) {
        second->SetFocus();
        second->Enable(m_state == 1);
      }
      return;
    }
    const int own = manager->findConstrainedControl(m_ctrlId);
    bool applies = own != -1 && id == own;
    // A click on another button of the same radio group counts as well.
    if (own != -1 && !applies)
      for (const int sibling : gui->GetRadioSiblings(own)) applies = applies || sibling == id;
    if (!applies || !first || !second) return;
    // m_state still holds the old state here. At 0 the first control is disabled and the second
    // enabled, and the last line then sets 1; the next event swaps them back.
    first->Enable(m_state == 1);
    second->Enable(m_state != 1);
    wxWindow* const control = Window(manager, id);
    // Taken from the control that raised the event, which may be a sibling of the named one.
    // Without client data the value is 0.
    const int data = static_cast<int>(ClientValue(RadioClientData(control)));
    auto adapter = Adapter(manager);
    if (manager->isTextValued(id)) {
      const wxString text = gui->GetValueText(data);
      if (!text.empty()) adapter.SetSpecialSettingsString(m_key, text);
    } else {
      adapter.SetSpecialSettingsInt(m_key, data);
    }
    m_state = m_state == 1 ? 0 : 1;
  }

 private:
  // -1 before the first run, 0 while the first control is enabled, 1 while the second is.
  signed char m_state = -1;
  wxString m_ctrlId;
  wxString m_secondGuid;
  wxString m_firstGuid;
  wxString m_key;
};

// ---- 5: a choice of "label [port name]" items names the printer's port ----------------------
template <class Manager>
class CustomGUIActionHandler<Manager, 5> : public ICustomGUIActionHandler<Manager> {
 public:
  // The key without its last 7 characters names the entry that holds the supported values and
  // labels.
  CustomGUIActionHandler(Manager* /*manager*/, const wxString& ctrlId, const wxString& /*targetctrlID*/,
                         const wxString& key)
      : m_ctrlId(ctrlId), m_key(key), m_listKey(CustomGuiActionDetail::CutEnd(key, 7)) {}

  void Execute(Manager* manager, int id) override {
    using namespace CustomGuiActionDetail;
    if (id != manager->findConstrainedControl(m_ctrlId)) return;
    auto* const choice = dynamic_cast<wxChoice*>(Window(manager, id));
    if (!choice) return;
    const int selection = choice->GetSelection();
    const wxString s = selection == wxNOT_FOUND ? wxString() : choice->GetString(selection);
    // "Left [USB1]" has the bracket at 5. The text before it loses its blank and gives "Left"; the
    // text after it loses the closing bracket and gives "USB1".
    const size_t bracket = s.find('[');
    if (s.empty() || bracket == wxString::npos) {
      manager->suppressControlEvent(id);
      return;
    }
    const wxString label = CutEnd(s.Left(bracket), 1);
    const wxString portName = CutEnd(s.Mid(bracket + 1), 1);
    if (label.empty() || portName.empty()) {
      manager->suppressControlEvent(id);
      return;
    }
    auto adapter = Adapter(manager);
    // The port is set before anything is saved. If that fails the user gets a message and both
    // keys keep their values.
    if (!adapter.SetPortNameIfAvailable(portName)) {
      manager->showMessage("sDeviceExists", true);
      manager->suppressControlEvent(id);
      return;
    }
    // Values and labels belong together by position, so the index of the matching label picks the
    // value to save.
    const std::vector<wxString> values = adapter.GetCustomGuiSupportedValues(m_listKey);
    const std::vector<wxString> labels = adapter.GetCustomGuiSupportedLabels(m_listKey);
    size_t index = 0;
    while (index < labels.size() && labels[index] != label) ++index;
    if (index == labels.size() || index >= values.size()) {
      manager->suppressControlEvent(id);
      return;
    }
    adapter.SaveSpecialSettingsIntKey(m_key, LeadingInt(values[index]));
    const wxString ownKey = manager->gui()->GetTicketKeyOf(id);
    // The action key got the value from the list; the control's own key gets the position of the
    // selection.
    if (!ownKey.empty()) adapter.SaveMediaPresetIntKey(ownKey, selection);
    // Every path from the missing selection onwards suppresses the event, so the GUI does not
    // process the choice itself.
    manager->suppressControlEvent(id);
  }

 private:
  wxString m_ctrlId;
  wxString m_key;
  wxString m_listKey;
};

// ---- 6 and 16: groups one client hides or disables; they live only while registered ---------
template <class Manager>
class CustomGUIActionHandler<Manager, 6> : public ICustomGUIActionHandler<Manager> {
 public:
  CustomGUIActionHandler(Manager* manager, const wxString& /*ctrlId*/, const wxString& targetctrlID,
                         const wxString& /*key*/, bool forClient) {
    // All the work is done here: the group is recorded if the client it is meant for is the
    // running one, and the object is not needed afterwards.
    if (forClient == manager->mode()) manager->addHiddenGroup(targetctrlID);
  }
  void Execute(Manager*, int) override {}
};

template <class Manager>
class CustomGUIActionHandler<Manager, 16> : public ICustomGUIActionHandler<Manager> {
 public:
  CustomGUIActionHandler(Manager* manager, const wxString& /*ctrlId*/, const wxString& targetctrlID,
                         const wxString& /*key*/, bool forClient) {
    // Same test as in handler 6, but the group goes to the disabled ones.
    if (forClient == manager->mode()) manager->addDisabledGroup(targetctrlID);
  }
  void Execute(Manager*, int) override {}
};

// ---- 10: refills a second choice from the value of a first one ------------------------------
template <class Manager>
class CustomGUIActionHandler<Manager, 10> : public ICustomGUIActionHandler<Manager> {
 public:
  // The target text without its last 25 characters is the second control's GUID; the full text
  // names the constraint. The key without its last 7 characters is the second control's value key.
  CustomGUIActionHandler(Manager* manager, const wxString& ctrlId, const wxString& targetctrlID, const wxString& key,
                         bool runTarget)
      : m_runTarget(runTarget),
        m_ctrlId(ctrlId),
        m_secondGuid(CustomGuiActionDetail::CutEnd(targetctrlID, 25)),
        m_constraintName(targetctrlID),
        m_valueKey(CustomGuiActionDetail::CutEnd(key, 7)) {
    manager->addInitialRun(ctrlId, this);
  }

  void Execute(Manager* manager, int id) override {
    using namespace CustomGuiActionDetail;
    const int s = manager->getWindowId(m_secondGuid);
    const int f = manager->findConstrainedControl(m_ctrlId);
    if (s == -1 || f == -1 || id != f) return;
    auto* const first = dynamic_cast<wxChoice*>(Window(manager, f));
    auto* const second = dynamic_cast<wxChoice*>(Window(manager, s));
    if (!first || !second) return;
    // Emptied before the constraints are read, so a group without allowed values leaves the second
    // choice empty.
    second->Clear();
    auto* const gui = manager->gui();
    const int selected = first->GetSelection();
    // Without a selection group 0 is used.
    const int g = selected >= 0 && selected < static_cast<int>(first->GetCount())
                      ? static_cast<int>(ClientValue(first->GetClientData(selected)))
                      : 0;
    wxString group = wxString::Format("%d", g);
    if (manager->isTextValued(f)) {
      const wxString text = gui->GetValueText(g);
      if (!text.empty()) group = text;
    }
    auto adapter = Adapter(manager);
    // The adapter reads "<constraints>/<second>/<first>", or "<constraints>/<first>" without a second.
    std::vector<wxString> allowed = adapter.GetCustomGuiConstraint(group, m_constraintName);
    // A constraint named for this second control comes first; the general one for the first
    // control is the fallback.
    if (allowed.empty()) allowed = adapter.GetCustomGuiConstraint(group, wxString());
    if (allowed.empty()) return;
    const bool textValued2 = manager->isTextValued(s);
    const std::vector<wxString> values = adapter.GetCustomGuiSupportedValues(m_valueKey);
    const std::vector<wxString> labels = adapter.GetCustomGuiSupportedLabels(m_valueKey);
    const int currentInt = adapter.GetIntByKey(m_valueKey, -1);
    const wxString currentText = adapter.GetStringByKey(m_valueKey, wxString());
    // counter is the position of the item last added, so values that were skipped do not count.
    // With 1, 2 and 3 allowed, 2 not supported and 3 current, the selection is 1. If the current
    // value is not offered, the first item is selected.
    int selection = 0, counter = -1;
    for (const wxString& a : allowed) {
      size_t index = 0;
      while (index < values.size() && values[index] != a) ++index;
      if (index == values.size() || index >= labels.size()) continue;
      const wxString label = gui->PlainText(labels[index]);  // as the build filled the items
      if (textValued2) {
        int valueId = 0;
        // The item can only carry a number, so a text without a value id is left out.
        if (!manager->findValueId(a, valueId)) continue;
        second->Append(label, reinterpret_cast<void*>(static_cast<intptr_t>(valueId)));
      } else {
        second->Append(label, reinterpret_cast<void*>(static_cast<intptr_t>(LeadingInt(a))));
      }
      ++counter;
      if ((textValued2 && a == currentText) || (!textValued2 && LeadingInt(a) == currentInt)) selection = counter;
    }
    if (second->GetCount() > 0) second->SetSelection(selection);
    // SetSelection sends no event, so the second control's own actions have to be started by hand.
    if (m_runTarget) manager->executeActions(s);
  }

 private:
  bool m_runTarget;
  wxString m_ctrlId;
  wxString m_secondGuid;
  wxString m_constraintName;
  wxString m_valueKey;
};

#include "PrinterSpecial/CustomGUIKeyHandlers.h"
#include "PrinterSpecial/CustomGUIViewHandlers.h"
