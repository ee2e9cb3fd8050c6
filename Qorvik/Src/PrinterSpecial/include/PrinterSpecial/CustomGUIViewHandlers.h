/*
 * Two handlers that react to a key message by changing what the user sees. Each reads its settings
 * in the constructor, subscribes its key in Reset and works in OnKeyChanged, which drops an
 * unsuitable message with false. One writes the message's records into the cells of a fixed list
 * row; the other opens a modal dialog or a separate frame, and its control can start it through
 * Execute as well. Both look windows up by id when needed and stop if the lookup gives null.
 */
#pragma once
// The action handlers that change a view of the GUI from a key: a row of a data-view list
// rewritten from a record list, and a group of the description shown in a popup window.
// Included by CustomGUIActionHandlers.h.
#include <cstdlib>
#include <set>
#include <type_traits>
#include <utility>
#include <string>

#include <wx/datetime.h>
#include <wx/dialog.h>
#include <wx/frame.h>

#include "HelperClass/DriverHelpers.h"
#include "PrinterSpecial/CustomActionPopupWindow.h"
#include "PrinterSpecial/DataViewListCtrlTarvo.h"

// ---- 23: writes a record list from a key into one row of a data-view list -------------------
template <class Manager>
class CustomGUIActionHandler<Manager, 23> : public ICustomGUIActionHandler<Manager> {
 public:
  // The target is a record list (0, ...), (1, row), (2, "0" to acknowledge each update), ...
  CustomGUIActionHandler(Manager* manager, const wxString& ctrlId, const wxString& targetctrlID, const wxString& key)
      : m_key(key) {
    const auto records = SplitIdValueList(targetctrlID.utf8_string());
    // At least three records are required because indexes 1 and 2 are read below; the thrown
    // wxString ends the construction.
    if (records.size() <= 2 || !IdsAreSequential(records))
      throw wxString::Format("CustomGUIActionRegisterDataViewListRowUpdate(%s): targetCtrlGUID(%s) is invalid", key,
                             targetctrlID);
    m_listWindowId = manager->getWindowId(ctrlId);
    if (m_listWindowId == -1)
      throw wxString::Format("CustomGUIActionRegisterDataViewListRowUpdate(%s): control id not available for ctrlGUID(%s)",
                             key, ctrlId);
    // std::atoi yields 0 for text that is not a number, so such a record selects the first row;
    // the range is checked only when an update arrives.
    m_row = std::atoi(records[1].second.c_str());
    m_acknowledgeAfterUpdate = records[2].second == "0";
  }

  void Execute(Manager*, int) override {}
  bool IsExecutable(Manager*, int) override { return false; }
  void Reset(Manager* manager) override {
    CustomGuiActionDetail::Listen(m_listener, m_key, this, manager, m_acknowledgeAfterUpdate);
  }
  bool OnKeyChanged(UpdateViewEvent& event, Manager* manager) override {
    if (!manager || !CustomGuiActionDetail::IsMessageFor(manager, event, m_key) || event.GetTextValue().empty())
      return false;
    const bool result = updateRow(manager, event.GetTextValue());
    // Acknowledged whether or not the row changed, so a rejected update is confirmed too; an empty
    // text has already returned above without an acknowledgement.
    if (m_acknowledgeAfterUpdate) m_listener.acknowledge(manager);
    return result;
  }

 private:
  static wxDataViewColumn* ColumnOfModel(wxDataViewListCtrlTarvo& list, unsigned modelColumn) {
    for (unsigned i = 0; i < list.GetColumnCount(); ++i)
      if (list.GetColumn(i)->GetModelColumn() == modelColumn) return list.GetColumn(i);
    return nullptr;
  }

  bool updateRow(Manager* manager, const wxString& text) {
    const auto records = SplitIdValueList(text.utf8_string());
    if (records.empty()) return false;
    auto* const list = dynamic_cast<wxDataViewListCtrlTarvo*>(CustomGuiActionDetail::Window(manager, m_listWindowId));
    // The record count must equal the column count, date and time columns included: four records
    // for a five-column list change nothing.
    if (!list || list->GetColumnCount() != records.size()) return false;
    // A row the list does not have takes nothing.
    if (m_row < 0 || m_row >= list->GetItemCount()) return false;
    const auto& kinds = list->ColumnRecords();
    const auto row = static_cast<unsigned>(m_row);
    std::set<unsigned> received;
    for (unsigned i = 0; i < records.size() && i < kinds.size(); ++i) {
      // The record id doubles as the cell colour, and 0 marks a cell to leave alone: it keeps its
      // value and colour and does not count as received.
      if (records[i].first == 0) continue;
      const wxString value = wxString::FromUTF8(records[i].second);
      wxVariant cell;
      switch (kinds[i].kind) {
        case 11: cell = manager->translateText(value); break;
        case 12: cell = std::atoi(records[i].second.c_str()) != 0; break;
        case 13: cell = value; break;
        case 14: cell = static_cast<long>(std::atoi(records[i].second.c_str())); break;
        default: continue;
      }
      // A hidden column becomes visible once it gets a value and is remembered, so that a later
      // update without it can hide it again.
      if (wxDataViewColumn* const column = ColumnOfModel(*list, i); column && column->IsHidden()) {
        column->SetHidden(false);
        m_shownColumns.insert(i);
      }
      auto& colours = list->CellColours();
      if (row < colours.size() && i < colours[row].size()) colours[row][i] = MakeCellColour(records[i].first);
      // By model column: a column the user moved keeps its own values.
      list->SetValue(cell, row, i);
      received.insert(i);
    }
    // With every record skipped, the shown columns and the time stamps stay as they were.
    if (received.empty()) return false;
    // With 2 and 5 remembered and 0 and 2 received, 2 stays visible while 5 is hidden and
    // forgotten; erase returns the next iterator, so only the kept branch increments.
    for (auto it = m_shownColumns.begin(); it != m_shownColumns.end();) {
      if (received.count(*it)) {
        ++it;
        continue;
      }
      if (wxDataViewColumn* const column = ColumnOfModel(*list, *it)) column->SetHidden(true);
      it = m_shownColumns.erase(it);
    }
    for (unsigned i = 0; i < kinds.size() && i < list->GetColumnCount(); ++i) {
      if (kinds[i].kind == 15) list->SetValue(wxDateTime::Now().FormatDate(), row, i);
      if (kinds[i].kind == 16) list->SetValue(wxDateTime::Now().FormatTime(), row, i);
    }
    return true;
  }

  bool m_acknowledgeAfterUpdate = false;
  int m_row = 0;
  int m_listWindowId = -1;
  wxString m_key;
  KeyChangeListener<Manager> m_listener;
  std::set<unsigned> m_shownColumns;
};

// ---- 24: a button or a key opens a group of the GUI in a popup window -----------------------
template <class Manager>
class CustomGUIActionHandler<Manager, 24> : public ICustomGUIActionHandler<Manager> {
 public:
  CustomGUIActionHandler(Manager* manager, const wxString& ctrlId, const wxString& targetctrlID, const wxString& key,
                         bool dialog, bool stayOnTop)
      : m_stayOnTop(stayOnTop),
        m_dialog(dialog),
        m_layoutName(targetctrlID),
        m_ctrlId(ctrlId),
        m_key(key),
        m_showKey(wxString(CustomGuiActionDetail::kOptionsKeyPrefix) + ctrlId + "/ShowLayoutInPopupWindow") {
    // A dialog's group is always left out of the tab, while a frame's group is left out only if
    // its frame is found open.
    if (m_dialog) {
      manager->gui()->SkipGroup(m_layoutName);
    } else {
      // A frame of an earlier build may still be open: the tab then leaves its group out.
      m_popupId = CustomGuiActionDetail::Adapter(manager).GetSpecialSettingsInt(m_showKey, -1);
      if (m_popupId != -1 && isPopupShown(manager))
        manager->gui()->SkipGroup(m_layoutName);
      else
        m_popupId = -1;
    }
    manager->addInitialRun(ctrlId, this);
  }

  void Execute(Manager* manager, int id) override {
    using namespace CustomGuiActionDetail;
    if (id != manager->findConstrainedControl(m_ctrlId)) return;
    if (m_firstRun) {
      m_firstRun = false;
      // Control id 300 and ticket id 2 give 300 | (3 << 10) = 3372. Ids below 1024 stay intact in
      // the low ten bits, and the added 1 keeps the result apart from the control's own id for
      // ticket 0.
      if (m_popupId == -1) m_popupId = id | ((manager->gui()->GetTicketId() + 1) << 10);
      if (!m_dialog)
        if (wxWindow* const button = Window(manager, id)) {
          button->Enable(!isPopupShown(manager));
          // The next build's constructor reads this id to find a frame that is still open.
          Adapter(manager).SaveSpecialSettingsIntKey(m_showKey, m_popupId);
        }
      return;
    }
    if (isPopupShown(manager)) return;
    showPopup(manager, id, false);
    // The frame's reload rebuilds the GUI: the control's own processing must not follow.
    if (!m_dialog) throw std::string("Stop execution");
  }
  void Reset(Manager* manager) override { CustomGuiActionDetail::Listen(m_listener, m_key, this, manager, false); }
  bool OnKeyChanged(UpdateViewEvent& event, Manager* manager) override {
    using namespace CustomGuiActionDetail;
    if (!manager || isPopupShown(manager)) return false;
    if (!IsMessageFor(manager, event, m_key) || event.GetTextValue() != "Enable") return false;
    // A non-zero setting keeps messages from opening the dialog; the button still opens it, and
    // showPopup then offers the check box.
    if (m_dialog && Adapter(manager).GetSpecialSettingsInt(m_showKey, 0) != 0) return false;
    const int button = manager->findConstrainedControl(m_ctrlId);
    if (button == -1) return false;
    return showPopup(manager, button, true);
  }

 private:
  using Gui = std::remove_pointer_t<decltype(std::declval<Manager&>().gui())>;
  class ModalPopupGuard {
   public:
    explicit ModalPopupGuard(Gui* gui) : m_gui(gui) { m_gui->BeginModalPopup(); }
    // Runs on an exception too, so each BeginModalPopup gets its EndModalPopup.
    ~ModalPopupGuard() { m_gui->EndModalPopup(); }
    ModalPopupGuard(const ModalPopupGuard&) = delete;
    ModalPopupGuard& operator=(const ModalPopupGuard&) = delete;

   private:
    Gui* m_gui;
  };

  // More than a query: a popup found open is raised and focused, and the control's button is
  // disabled. The id is tested first because -1 means any id to wxWidgets.
  bool isPopupShown(Manager* manager) {
    wxWindow* const popup = m_popupId == -1 ? nullptr : wxWindow::FindWindowById(m_popupId);
    if (!popup || !popup->IsShown()) return false;
    popup->Raise();
    popup->SetFocus();
    if (wxWindow* const button = CustomGuiActionDetail::Window(manager, manager->findConstrainedControl(m_ctrlId)))
      button->Disable();
    return true;
  }

  bool showPopup(Manager* manager, int buttonId, bool fromMessage) {
    using namespace CustomGuiActionDetail;
    wxWindow* const button = Window(manager, buttonId);
    if (!button) return false;
    button->Disable();
    const bool showCheckBox = m_dialog && (fromMessage || Adapter(manager).GetSpecialSettingsInt(m_showKey, 0) != 0);
    const std::set<wxString> groups{m_layoutName};
    if (m_dialog) {
      {
        // A rebuild of the GUI during the dialog's loop would take this handler and the control
        // whose event is being handled: the GUI holds it back until the dialog has ended.
        const ModalPopupGuard guard(manager->gui());
        // Declared after the guard, so the dialog is destroyed before EndModalPopup runs.
        CustomActionPopupWindow<wxDialog, Manager> popup(manager, m_popupId, button, m_showKey, true, m_stayOnTop);
        popup.SetLayoutContent(groups, showCheckBox);
        popup.ShowPopup(fromMessage);
      }
      if (fromMessage) m_listener.acknowledge(manager);
      EnableAndFocus(Window(manager, buttonId));
      return true;
    }
    // The frame lives on after this call and this handler keeps no pointer to it; later calls find
    // it through m_popupId.
    auto* const frame = new CustomActionPopupWindow<wxFrame, Manager>(manager, m_popupId, button, m_showKey, false, false);
    frame->SetLayoutContent(groups, showCheckBox);
    frame->ShowPopup(fromMessage);
    if (fromMessage) m_listener.acknowledge(manager);
    return true;
  }

  // Used for the dialog only; a frame is created with false.
  bool m_stayOnTop;
  bool m_firstRun = true;
  bool m_dialog;
  int m_popupId = -1;
  wxString m_layoutName;
  wxString m_ctrlId;
  wxString m_key;
  // Holds the popup's window id in frame mode, and the setting tested against 0 in dialog mode.
  wxString m_showKey;
  KeyChangeListener<Manager> m_listener;
};
